// Menu and caption glyphs: loading by DPI scale, tinted copies and drawing.
#include "CQelPDrawManager.h"
#include "CQelPLocalResource.h"
#include "CQelPMenuImages.h"
#include "CQelPToolBarImages.h"
#include "QelGlobalData.h"
#include "QelImageLook.h"
#include "QelNoColor.h"
#include "QelStartup.h"
#include "qel/QelGlyphResources.h"

namespace {

const COLORREF kGlyphBackground = RGB(255, 0, 255);

// The six strips, built at static start-up in the glyphs' slot (after the
// display record) and empty until first used.
struct GlyphStrips {
    GlyphStrips() { QelStartupTrace("+menuimages"); }
    ~GlyphStrips() { QelStartupTrace("-menuimages"); }
    CQelPToolBarImages strips[6];  // 0 as loaded, 1..4 tinted, 5 black
};
GlyphStrips g_glyphStrips QEL_STARTUP(QelStartupMenuImages);
GlyphStrips& Strips() { return g_glyphStrips; }

BOOL g_bLoading = FALSE;   // the strips are being built
BOOL g_bDisabled = FALSE;  // no glyphs at all
// The colour of the glyphs in the base strip as it was loaded (see
// LoadedInk); the tinted copies recolour this colour.
COLORREF g_clrInk = RGB(0, 0, 0);

// The tint of each variant's strip (variant 0 is the strip as loaded).
COLORREF VariantTint(int nVariant) {
    switch (nVariant) {
    case CQelPMenuImages::ImageGray: return RGB(128, 128, 128);
    case CQelPMenuImages::ImageLtGray: return RGB(192, 192, 192);
    case CQelPMenuImages::ImageWhite: return RGB(255, 255, 255);
    case CQelPMenuImages::ImageDkGray: return RGB(72, 72, 72);
    default: return RGB(0, 0, 0);
    }
}

// The colour a glyph strip just loaded holds where its artwork is black. The
// artwork is black glyphs on magenta in bitmaps below 32 bits; the load maps
// their black to the button text colour when it maps the 3-D colours (above
// 8 bits: the glyph strips keep the default mapping) and in the black
// high-contrast scheme at any depth (the mapped strip may come out at the
// screen's depth). 32-bit artwork would keep its colours.
COLORREF LoadedInk(const CQelPToolBarImages& strip) {
    const int bpp = strip.GetBitsPerPixel();
    const BOOL mapped = g_QelGlobalData.bIsHighContrastBlack || (bpp > 8 && bpp < 32);
    return mapped ? g_QelGlobalData.GetSysColor(COLOR_BTNTEXT) : RGB(0, 0, 0);
}

// Turns the glyphs of a strip, whose glyph colour is clrInk, into clr.
void TintGlyphs(CQelPToolBarImages& strip, COLORREF clrInk, COLORREF clr) {
    if (strip.GetBitsPerPixel() == 32)
        strip.RecolorImages(clrInk, clr, FALSE);
    else
        strip.MapTo3dColors(FALSE, clrInk, clr);
}

int StripIndex(int nVariant) { return nVariant >= 0 && nVariant <= 4 ? nVariant : 5; }

// Loads the glyph strip for the display into `strip`; answers the factor of
// scaling still to apply. A missing larger strip falls back to the 9-pixel
// one scaled by the whole DPI scale.
BOOL LoadGlyphStrip(CQelPToolBarImages& strip, double& factor) {
    CSize size;
    UINT id;
    CQelPMenuImages::GetResourceId(&size, &id, &factor);
    strip.SetImageSize(size);
    if (strip.Load(id)) return TRUE;
    if (id == IDB_QELP_MENU_IMAGES || id == IDB_QELP_MENU_IMAGES_LOW) return FALSE;
    factor = g_QelGlobalData.bDpiScaling ? g_QelGlobalData.dblDpiScale : 1.0;
    strip.SetImageSize(CSize(9, 9));
    return strip.Load(IDB_QELP_MENU_IMAGES);
}

// Scales a glyph strip by the factor still to apply. Resampling needs 24
// bits or more, so the low-colour strip (4 bits, used on 256-colour screens
// and in high contrast) first becomes 32-bit with its magenta left out;
// otherwise it would keep its 9 pixels at every DPI scale.
void ResampleGlyphs(CQelPToolBarImages& strip, double factor) {
    if (!strip.IsValid()) return;
    if (strip.GetBitsPerPixel() < 24 && !strip.ConvertTo32Bits(kGlyphBackground)) return;
    strip.ResampleImages(factor);
}

}  // namespace

CQelPToolBarImages& CQelPMenuImages::Strip(int nVariant) { return Strips().strips[StripIndex(nVariant)]; }

void CQelPMenuImages::GetResourceId(CSize* pSize, UINT* pId, double* pFactor) {
    CSize size(9, 9);
    UINT id;
    double s = g_QelGlobalData.bDpiScaling ? g_QelGlobalData.dblDpiScale : 1.0;
    double factor = s;
    if (!g_QelGlobalData.bHighColorEffects || g_QelGlobalData.nBitsPerPixel < 16 ||
        g_QelGlobalData.bIsHighContrastBlack || g_QelGlobalData.bIsHighContrastWhite) {
        id = IDB_QELP_MENU_IMAGES_LOW;
    } else if (s > 1.51) {
        id = IDB_QELP_MENU_IMAGES_200, size = CSize(18, 18), factor = s * 0.5;
    } else if (s > 1.26) {
        id = IDB_QELP_MENU_IMAGES_150, size = CSize(13, 13), factor = s / 1.5;
    } else if (s > 1.1) {
        id = IDB_QELP_MENU_IMAGES_125, size = CSize(11, 11), factor = s / 1.25;
    } else {
        id = IDB_QELP_MENU_IMAGES;
    }
    if (pSize) *pSize = size;
    if (pId) *pId = id;
    if (pFactor) *pFactor = factor;
}

BOOL CQelPMenuImages::CreateColoredCopy(CQelPToolBarImages& target, COLORREF clr) {
    if (g_bDisabled) return FALSE;
    CQelPToolBarImages& base = Strip(ImageBlack);
    if (!base.CopyTo(target)) return FALSE;
    // The load may have turned the black glyphs into the button text colour:
    // the tint replaces the glyphs' colour as loaded, not black.
    TintGlyphs(target, g_clrInk, clr);
    return TRUE;
}

BOOL CQelPMenuImages::Initialize() {
    if (g_bLoading || g_bDisabled) return FALSE;
    CQelPToolBarImages& base = Strip(ImageBlack);
    if (base.IsValid()) return TRUE;
    g_bLoading = TRUE;
    CQelPLocalResource scope;
    double factor = 1.0;
    BOOL ok = LoadGlyphStrip(base, factor);
    if (ok) {
        g_clrInk = LoadedInk(base);
        // Right-to-left: the load mirrored the glyphs; mirroring the strip
        // again keeps them as drawn, for device contexts that mirror.
        if (CQelPToolBarImages::IsRTL()) base.Mirror();
        if (base.GetBitsPerPixel() < 32) base.SetTransparentColor(kGlyphBackground);
        for (int v = ImageGray; v <= ImageBlack2; ++v) CreateColoredCopy(Strips().strips[v], VariantTint(v));
        if (factor != 1.0)
            for (CQelPToolBarImages& s : Strips().strips) ResampleGlyphs(s, factor);
    }
    g_bLoading = FALSE;
    return ok;
}

void CQelPMenuImages::SetColor(int nVariant, COLORREF clr) {
    if (g_bDisabled) return;
    Initialize();
    CQelPLocalResource scope;
    CQelPToolBarImages tmp;
    double factor = 1.0;
    if (!LoadGlyphStrip(tmp, factor)) return;
    if (tmp.GetBitsPerPixel() < 32 && tmp.GetTransparentColor() != kGlyphBackground)
        tmp.SetTransparentColor(kGlyphBackground);
    // Mirrored once more in right-to-left mode, like the base strip.
    if (CQelPToolBarImages::IsRTL()) tmp.Mirror();
    // Tinted like the copies Initialize makes, from the glyphs' colour as loaded.
    if (clr != QelNoColor) TintGlyphs(tmp, LoadedInk(tmp), clr);
    if (!g_bLoading && factor != 1.0) ResampleGlyphs(tmp, factor);
    CQelPToolBarImages& target = Strip(nVariant);
    target.Clear();
    tmp.CopyTo(target);
}

void CQelPMenuImages::ResetColor(int nVariant) {
    const BOOL bBlack = StripIndex(nVariant) == ImageBlack2 || nVariant == ImageBlack;
    SetColor(nVariant, bBlack ? QelNoColor : VariantTint(nVariant));
}

BOOL CQelPMenuImages::Draw(CDC* pDC, int nGlyph, const CPoint& ptImage, int nVariant, const CSize& sizeImage) {
    if (!pDC || g_bDisabled) return FALSE;
    // The drawing pass asks the look for its image shadow: a look created
    // then would empty the strip that the pass holds.
    QelImageLook::EnsureActiveLook();
    if (!Initialize()) return FALSE;
    CQelPToolBarImages& strip = Strip(nVariant);
    QelImagePassState ps;
    if (!strip.PrepareDrawImage(ps, sizeImage)) return FALSE;
    BOOL ok = strip.Draw(pDC, ptImage.x, ptImage.y, nGlyph);
    strip.EndDrawImage(ps);
    return ok;
}

BOOL CQelPMenuImages::DrawCentered(CDC* pDC, int nGlyph, const CRect& rectImage, int nVariant, const CSize& sizeImage) {
    CSize size = (sizeImage.cx != 0 || sizeImage.cy != 0) ? sizeImage : Size();
    int dw = rectImage.Width() - size.cx, dh = rectImage.Height() - size.cy;
    CPoint pt(rectImage.left + dw / 2 + dw % 2, rectImage.top + dh / 2 + dh % 2);
    return Draw(pDC, nGlyph, pt, nVariant, sizeImage);
}

CSize CQelPMenuImages::Size() {
    if (g_bDisabled) return CSize(0, 0);
    if (g_bLoading) {
        CSize size;
        UINT id;
        double factor;
        GetResourceId(&size, &id, &factor);
        if (factor != 1.0) size = CSize((int)(size.cx * factor), (int)(size.cy * factor));
        return size;
    }
    Initialize();
    return Strip(ImageBlack).GetImageSize();
}

int CQelPMenuImages::GetStateByColor(COLORREF clrBack, BOOL bDarkGlyphs) {
    if (clrBack == QelNoColor || g_bDrawOnGlass) return ImageBlack;
    double H, S, L;
    CQelPDrawManager::RgbToHls(clrBack, &H, &S, &L);
    if (bDarkGlyphs) return L < 0.7 ? ImageWhite : ImageBlack;
    return L > 0.7 ? ImageWhite : ImageBlack;
}

void CQelPMenuImages::CleanUp(BOOL bDisable) {
    if (g_bLoading) return;
    if (Strip(ImageBlack).GetCount() > 0)
        for (CQelPToolBarImages& s : Strips().strips) s.Clear();
    g_bDisabled = bDisable;
}
