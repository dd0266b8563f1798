// Image strips: changing their pixels and size. Premultiplying, 3-D colour
// mapping, depth upgrades, recolouring, grey and brightness effects, the
// faded, shadow and grey variants, resampling for the DPI scale and
// mirroring.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "CDibHelper.h"
#include "CQelPDrawManager.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolBarImagesInternal.h"
#include "CQelPZoomKernel.h"
#include "QelGlobalData.h"
#include "QelImageLook.h"
#include "QelImageProcessing.h"
#include "QelNoColor.h"

using namespace QelStrip;

namespace {

// The straight colour of a pre-multiplied pixel colour of alpha a (> 0); a
// channel above its alpha (not a valid pre-multiplied pixel) gives 255.
COLORREF StraightColor(COLORREF c, int a) {
    return RGB(std::min(255, GetRValue(c) * 255 / a), std::min(255, GetGValue(c) * 255 / a),
               std::min(255, GetBValue(c) * 255 / a));
}

// The 3-D colour map: bitmap colour -> system colour index.
struct Map3d {
    COLORREF clr;
    int nSysColor;
};
const Map3d kMap3d[] = {{RGB(0, 0, 0), COLOR_BTNTEXT},
                        {RGB(128, 128, 128), COLOR_BTNSHADOW},
                        {RGB(192, 192, 192), COLOR_BTNFACE},
                        {RGB(255, 255, 255), COLOR_BTNHIGHLIGHT}};

COLORREF SwapRB(COLORREF c) { return RGB(GetBValue(c), GetGValue(c), GetRValue(c)); }

// Replaces colours of a bitmap: every pixel for which map answers true gets the
// new colour. DIB sections of 24 and 32 bits are edited in place; any other
// bitmap is replaced by an edited copy compatible with the screen.
template <class MapFn>
BOOL MapBitmapPixels(HBITMAP& hbm, MapFn map) {
    if (QelForEachDibPixel(hbm, [&](BYTE* p, int bpp) {
            if (bpp == 4 && p[3] == 0) return;
            COLORREF out;
            if (map(RGB(p[2], p[1], p[0]), out)) p[0] = GetBValue(out), p[1] = GetGValue(out), p[2] = GetRValue(out);
        }))
        return TRUE;
    CSize size = BitmapSize(hbm);
    if (size.cx <= 0) return FALSE;
    // A 24-bit copy: a copy compatible with a 32-bit screen would carry
    // alpha bytes of 0 and be drawn as if it were transparent everywhere.
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = size.cx;
    bmi.bmiHeader.biHeight = -size.cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 24;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* pBits = NULL;
    HBITMAP copy = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    if (!copy) return FALSE;
    BlitBitmap(copy, 0, 0, hbm, size);
    if (!QelForEachDibPixel(copy, [&](BYTE* p, int) {
            COLORREF out;
            if (map(RGB(p[2], p[1], p[0]), out)) p[0] = GetBValue(out), p[1] = GetGValue(out), p[2] = GetRValue(out);
        }))
        QelForEachBitmapPixelGdi(copy, map);
    ::DeleteObject(hbm);
    hbm = copy;
    return TRUE;
}

// A 32-bit DIB section with the strip copied onto it by GDI: the base of the
// grey, faded and shadow variants. NULL when it cannot be made.
HBITMAP CopyStripTo32Bits(HBITMAP hbmStrip, CSize size) {
    HBITMAP dib = CQelPDrawManager::CreateBitmap32(size, NULL);
    if (dib) BlitBitmap(dib, 0, 0, hbmStrip, size);
    return dib;
}

// Runs fn with a draw manager on a memory DC that holds hbm.
template <class Fn>
void DrawOnBitmap(HBITMAP hbm, Fn fn) {
    CDC dc;
    dc.CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), hbm);
    CQelPDrawManager dm(dc);
    fn(dm);
    ::SelectObject(dc.GetSafeHdc(), old);
}

// Resamples one image (sw x sh at sx, sy of the source) into the target at
// (tx, ty) with size tw x th, through two kernel tables.
void ResampleOne(const CDibHelper& src, int sx, int sy, int sw, int sh, const CDibHelper& dst, int tx, int ty, int tw,
                 int th, int nFilter) {
    CQelPZoomKernel kx, ky;
    kx.Create(sw, tw, 0, sw, nFilter);
    ky.Create(sh, th, 0, sh, nFilter);
    std::vector<double> tmp((size_t)sh * tw * 4);
    for (int y = 0; y < sh; ++y) {
        const BYTE* row = src.RowAt(sy + y) + sx * 4;
        for (int x = 0; x < tw; ++x) {
            double acc[4] = {0, 0, 0, 0};
            for (const auto& c : kx[x].contributions)
                for (int ch = 0; ch < 4; ++ch) acc[ch] += row[c.nIndex * 4 + ch] * c.dblWeight;
            for (int ch = 0; ch < 4; ++ch) tmp[((size_t)y * tw + x) * 4 + ch] = acc[ch];
        }
    }
    for (int y = 0; y < th; ++y) {
        BYTE* row = dst.RowAt(ty + y) + tx * 4;
        for (int x = 0; x < tw; ++x) {
            double acc[4] = {0, 0, 0, 0};
            for (const auto& c : ky[y].contributions)
                for (int ch = 0; ch < 4; ++ch) acc[ch] += tmp[((size_t)c.nIndex * tw + x) * 4 + ch] * c.dblWeight;
            BYTE* p = row + x * 4;
            for (int ch = 0; ch < 4; ++ch) p[ch] = (BYTE)(acc[ch] < 0 ? 0 : acc[ch] > 255 ? 255 : (int)acc[ch]);
            if (p[3] < 255) ClampColorToLimit(p, p[3]);
        }
    }
}

}  // namespace

BOOL QelStrip::MapBitmapTo3dColors(HBITMAP& hbm, BOOL bRgbQuad, COLORREF clrSrc, COLORREF clrDest) {
    if (!hbm) return FALSE;
    if (clrSrc != QelNoColor && clrDest == QelNoColor) return FALSE;
    return MapBitmapPixels(hbm, [&](COLORREF c, COLORREF& out) {
        if (clrSrc != QelNoColor) {
            if (c != clrSrc) return false;
            out = clrDest;
            return true;
        }
        for (const Map3d& m : kMap3d)
            if (c == m.clr) {
                out = g_QelGlobalData.GetSysColor(m.nSysColor);
                if (bRgbQuad) out = SwapRB(out);
                return true;
            }
        return false;
    });
}

// ---------------------------------------------------------------------------
// Conversion

BOOL CQelPToolBarImages::PreMultiplyBitmap(HBITMAP hbmp) { return PreMultiplyAlpha(hbmp, m_bPremultiplyCheck); }

BOOL CQelPToolBarImages::PreMultiplyAlpha(HBITMAP hbmp, BOOL bCheck) {
    DIBSECTION ds = {};
    if (!Dib32(hbmp, ds)) return FALSE;
    if (bCheck) {
        bool premultiplied = true;
        QelForEachDibPixel32(hbmp, [&](uint32_t& px) {
            const BYTE* p = reinterpret_cast<const BYTE*>(&px);
            if (p[0] > p[3] || p[1] > p[3] || p[2] > p[3]) premultiplied = false;
        });
        if (premultiplied) return TRUE;
    }
    QelForEachDibPixel32(hbmp, [](uint32_t& px) {
        BYTE* p = reinterpret_cast<BYTE*>(&px);
        int a = p[3];
        for (int c = 0; c < 3; ++c) p[c] = (BYTE)std::min(a, (int)std::floor(p[c] * a / 255.0 + 0.5));
    });
    return TRUE;
}

BOOL CQelPToolBarImages::UnPreMultiplyAlpha(HBITMAP hbmp) {
    DIBSECTION ds = {};
    if (!Dib32(hbmp, ds)) return FALSE;
    QelForEachDibPixel32(hbmp, [](uint32_t& px) {
        BYTE* p = reinterpret_cast<BYTE*>(&px);
        int a = p[3];
        if (a == 0 || a == 255) return;
        for (int c = 0; c < 3; ++c) p[c] = (BYTE)std::min(255, (int)std::floor(p[c] * 255.0 / a + 0.5));
    });
    return TRUE;
}

BOOL CQelPToolBarImages::MapTo3dColors(BOOL bRgbQuad, COLORREF clrSrc, COLORREF clrDest) {
    if (!m_hbmStrip || m_bBorrowed) return FALSE;
    if (!MapBitmapTo3dColors(m_hbmStrip, bRgbQuad, clrSrc, clrDest)) return FALSE;
    DeleteStateBitmaps();
    return TRUE;
}

COLORREF CQelPToolBarImages::MapToSysColor(COLORREF color, BOOL bUseRGBQUAD) {
    for (const Map3d& m : kMap3d) {
        if ((bUseRGBQUAD ? SwapRB(m.clr) : m.clr) == color) {
            COLORREF c = g_QelGlobalData.GetSysColor(m.nSysColor);
            return bUseRGBQUAD ? SwapRB(c) : c;
        }
    }
    return color;
}

COLORREF CQelPToolBarImages::MapFromSysColor(COLORREF color, BOOL bUseRGBQUAD) {
    for (const Map3d& m : kMap3d) {
        COLORREF sys = g_QelGlobalData.GetSysColor(m.nSysColor);
        if ((bUseRGBQUAD ? SwapRB(sys) : sys) == color) return bUseRGBQUAD ? SwapRB(m.clr) : m.clr;
    }
    return color;
}

BOOL CQelPToolBarImages::ConvertTo32Bits(COLORREF clrTransparent) {
    if (!m_hbmStrip || m_bBorrowed) return FALSE;
    if (m_nBitsPerPixel == 32) return TRUE;
    HBITMAP copy = CQelPDrawManager::CreateBitmap32FromBitmap(
        m_hbmStrip, clrTransparent == QelNoColor ? m_clrTransparent : clrTransparent);
    if (!copy) return FALSE;
    DeleteStrip();
    m_hbmStrip = copy;
    m_clrTransparent = QelNoColor;
    m_nBitsPerPixel = 32;
    DeleteStateBitmaps();
    return TRUE;
}

BOOL CQelPToolBarImages::UpgradeBitDepth(HBITMAP hbmModel) {
    int depth = BitmapDepth(hbmModel);
    if (!m_hbmStrip || depth <= m_nBitsPerPixel) return FALSE;
    if (depth == 32) return ConvertTo32Bits(QelNoColor);
    CSize size = StripSize();
    HBITMAP copy = CreateStripBitmap(depth, size.cx, size.cy);
    if (!copy) return FALSE;
    BlitBitmap(copy, 0, 0, m_hbmStrip, size);
    DeleteStrip();
    m_hbmStrip = copy;
    m_nBitsPerPixel = depth;
    DeleteStateBitmaps();
    return TRUE;
}

void CQelPToolBarImages::RecolorImages(COLORREF clrFrom, COLORREF clrTo, BOOL bKeepLightness) {
    if (!m_hbmStrip || m_bBorrowed) return;
    double Hf, Sf, Lf, Ht, St, Lt;
    CQelPDrawManager::RgbToHls(clrFrom, &Hf, &Sf, &Lf);
    CQelPDrawManager::RgbToHls(clrTo, &Ht, &St, &Lt);
    double dH = Ht - Hf, dS = St - Sf, dL = Lt - Lf;
    bool keep = bKeepLightness && Ht > 0.5;
    auto recolor = [&](COLORREF c, COLORREF& out) {
        double H, S, L;
        CQelPDrawManager::RgbToHls(c, &H, &S, &L);
        if (std::fabs(H - Hf) >= QelHueTolerance) return false;
        double H2 = CQelPDrawManager::FractionalPart(H + dH);
        double S2 = std::min(1.0, std::max(0.0, S + dS));
        double L2 = keep ? L : std::min(1.0, std::max(0.0, L + dL));
        out = CQelPDrawManager::HlsToRgb(H2, L2, S2);
        return true;
    };
    COLORREF transparent = OrFace(m_clrTransparent);
    // 32-bit pixels are recoloured in straight colour and premultiplied again.
    BOOL walked = QelForEachDibPixel(m_hbmStrip, [&](BYTE* p, int bpp) {
        COLORREF out;
        if (bpp == 4) {
            int a = p[3];
            if (a == 0) return;
            if (!recolor(StraightColor(RGB(p[2], p[1], p[0]), a), out)) return;
            p[0] = (BYTE)(GetBValue(out) * a / 255);
            p[1] = (BYTE)(GetGValue(out) * a / 255);
            p[2] = (BYTE)(GetRValue(out) * a / 255);
        } else {
            COLORREF c = RGB(p[2], p[1], p[0]);
            if (c == transparent || !recolor(c, out)) return;
            p[0] = GetBValue(out), p[1] = GetGValue(out), p[2] = GetRValue(out);
        }
    });
    if (!walked)
        MapBitmapPixels(m_hbmStrip, [&](COLORREF c, COLORREF& out) { return c != transparent && recolor(c, out); });
    DeleteStateBitmaps();
}

void CQelPToolBarImages::ConvertToGrayScale(double dblFactor, BOOL bRemember) {
    if (!m_hbmStrip || m_bBorrowed) return;
    GrayBitmap(m_hbmStrip, OrFace(m_clrTransparent), FALSE, dblFactor);
    DeleteStateBitmaps();
    m_bGrayScale = bRemember;
    m_dblGrayScaleFactor = dblFactor;
}

BOOL CQelPToolBarImages::GrayImages(int nPercent) {
    m_bGrayed = TRUE;
    m_nGrayPercent = nPercent;
    if (!m_hbmStrip || m_bBorrowed || !ScreenAllowsEffects()) return TRUE;
    if (nPercent < 1) nPercent = 130;
    CSize size = StripSize();
    HBITMAP dib = CopyStripTo32Bits(m_hbmStrip, size);
    if (!dib) return FALSE;
    if (m_nBitsPerPixel == 32 && g_pfnAlphaBlend) {
        double f = nPercent / 100.0;
        QelForEachDibPixel32(dib, [&](uint32_t& px) {
            int a = px >> 24;
            if (a == 0) {
                px = 0;
                return;
            }
            // The lightness is that of the straight colour; the grey is
            // multiplied by the alpha once, below.
            double H, S, L;
            CQelPDrawManager::RgbToHls(StraightColor(CQelPDrawManager::ColorFromPixel(px), a), &H, &S, &L);
            COLORREF g = CQelPDrawManager::ScaleColorChannels(CQelPDrawManager::HlsToRgb(H, L, 0), f, f, f);
            px = ((uint32_t)a << 24) | ((uint32_t)(GetRValue(g) * a / 255) << 16) |
                 ((uint32_t)(GetGValue(g) * a / 255) << 8) | (uint32_t)(GetBValue(g) * a / 255);
        });
    } else {
        DrawOnBitmap(dib, [&](CQelPDrawManager& dm) {
            dm.GrayRect(CRect(0, 0, size.cx, size.cy), nPercent, OrFace(m_clrTransparent));
        });
    }
    DeleteStrip();
    m_hbmStrip = dib;
    DeleteStateBitmaps();
    return TRUE;
}

void CQelPToolBarImages::ScaleBrightness(double dblFactor) {
    if (!m_hbmStrip || m_bBorrowed) return;
    ScaleBitmapBrightness(m_hbmStrip, OrFace(m_clrTransparent), dblFactor);
    DeleteStateBitmaps();
}

void CQelPToolBarImages::IncreaseBrightness(double dblFactor) { ScaleBrightness(1 + dblFactor); }

BOOL CQelPToolBarImages::MakeWhiteSilhouette() {
    if (!m_hbmStrip || m_bBorrowed || m_nBitsPerPixel != 32 || !ScreenAllowsEffects() || !g_pfnAlphaBlend) return TRUE;
    HBITMAP copy = CQelPDrawManager::CreateBitmap32FromBitmap(m_hbmStrip, QelNoColor);
    DIBSECTION ds = {};
    if (!Dib32(copy, ds)) {
        if (copy) ::DeleteObject(copy);
        return FALSE;
    }
    QelForEachDibPixel32(copy, [](uint32_t& px) {
        uint32_t a = px >> 24;
        if (a == 0) return;
        double H, S, L;
        CQelPDrawManager::RgbToHls(StraightColor(CQelPDrawManager::ColorFromPixel(px), (int)a), &H, &S, &L);
        px = L >= 0.87 ? 0 : (a << 24) | (a << 16) | (a << 8) | a;
    });
    DeleteStrip();
    m_hbmStrip = copy;
    DeleteStateBitmaps();
    return TRUE;
}

BOOL CQelPToolBarImages::CreateStateBitmap(int nKind) {
    if (nKind == 2) {
        if (m_hbmGrayed) ::DeleteObject(m_hbmGrayed);
        m_hbmGrayed = NULL;
        if (m_hbmStrip) {
            m_hbmGrayed = CopyBitmap(m_hbmStrip);
            if (m_hbmGrayed)
                GrayBitmap(m_hbmGrayed, OrFace(m_clrTransparent), FALSE, QelImageLook::DisabledImageLuminance());
        }
        return TRUE;
    }
    if (nKind == 0 && !((m_nBitsPerPixel >= 1 && m_nBitsPerPixel <= 4) || (m_bFadeAnyDepth && m_nBitsPerPixel > 0)))
        return FALSE;
    if (nKind != 0 && nKind != 1) return FALSE;
    HBITMAP& target = nKind == 0 ? m_hbmFaded : m_hbmShadowed;
    if (target) ::DeleteObject(target);
    target = NULL;
    if (!m_hbmStrip || !ScreenAllowsEffects()) return TRUE;

    CSize size = StripSize();
    HBITMAP dib = CopyStripTo32Bits(m_hbmStrip, size);
    if (!dib) return FALSE;
    COLORREF transparent = (m_nBitsPerPixel == 32 && g_pfnAlphaBlend) ? QelNoColor : m_clrTransparent;
    transparent = OrFace(transparent);
    if (nKind == 0) {
        DrawOnBitmap(dib, [&](CQelPDrawManager& dm) {
            dm.HighlightRect(CRect(0, 0, size.cx, size.cy), m_nFadePercent, transparent, 0, QelNoColor);
        });
    } else {
        COLORREF shadow = g_QelGlobalData.nBitsPerPixel > 8
                              ? CQelPDrawManager::ScaleColorPercent(QelImageLook::ImageShadowColor(), 67)
                              : g_QelGlobalData.clrBtnShadow;
        uint32_t key = CQelPDrawManager::PixelFromColor(transparent) & 0xFFFFFF;
        uint32_t shadowPx = CQelPDrawManager::PixelFromColor(shadow);
        QelForEachDibPixel32(dib, [&](uint32_t& px) {
            if ((px & 0xFFFFFF) != key) px = shadowPx;
        });
    }
    target = dib;
    return TRUE;
}

BOOL CQelPToolBarImages::ResampleImages(double dblScale) {
    if (!m_hbmStrip || m_nBitsPerPixel < 24 || dblScale == 0) return FALSE;
    if (dblScale == 1.0 || m_nCount <= 0) return TRUE;
    int w = m_sizeCell.cx, h = m_sizeCell.cy;
    int w2 = (int)(w * dblScale + 0.5), h2 = (int)(h * dblScale + 0.5);
    if (w <= 0 || h <= 0 || w2 <= 0 || h2 <= 0 || (w2 == w && h2 == h)) return TRUE;
    double oldScale = m_dblScale;
    m_dblScale *= dblScale;

    CSize strip = StripSize();
    bool column = m_nCount == 1 && strip.cy > h;
    int count = column ? strip.cy / h : m_nCount;
    HBITMAP src = CQelPDrawManager::CreateBitmap32FromBitmap(m_hbmStrip, m_clrTransparent);
    CDibHelper s;
    if (!src || !s.AttachBitmap(src)) {
        if (src) ::DeleteObject(src);
        m_dblScale = oldScale;
        return FALSE;
    }
    DIBSECTION ds = {};
    ::GetObjectW(src, sizeof(ds), &ds);
    bool topDown = ds.dsBmih.biHeight < 0;
    CSize target = column ? CSize(w2, h2 * count) : CSize(w2 * count, h2);
    HBITMAP dst = CQelPDrawManager::CreateBitmap32(CSize(target.cx, topDown ? -target.cy : target.cy), NULL);
    CDibHelper d;
    if (!dst || !d.AttachBitmap(dst)) {
        if (dst) ::DeleteObject(dst);
        ::DeleteObject(src);
        m_dblScale = oldScale;
        return FALSE;
    }
    ::GdiFlush();
    int filter = dblScale < 1 ? CQelPZoomKernel::FilterLanczos3 : CQelPZoomKernel::FilterMitchell;
    for (int i = 0; i < count; ++i) {
        if (column)
            ResampleOne(s, 0, i * h, w, h, d, 0, i * h2, w2, h2, filter);
        else
            ResampleOne(s, i * w, 0, w, h, d, i * w2, 0, w2, h2, filter);
    }
    ::DeleteObject(src);
    if (m_sizeCellUnscaled == CSize(0, 0)) m_sizeCellUnscaled = m_sizeCell;
    m_sizeCell = CSize(w2, h2);
    // The colour to give back on Reload is the one from before the first
    // resampling: a strip resampled again has none by now, and saving that
    // would lose the first one.
    if (oldScale == 1.0 || m_clrTransparent != QelNoColor) m_clrTransparentSaved = m_clrTransparent;
    m_clrTransparent = QelNoColor;
    if (m_bBorrowed) {
        // A borrowed strip only drops its reference and owns the new bitmap.
        DetachFromLender();
        m_bBorrowed = FALSE;
        m_hbmStrip = NULL;
    } else {
        DeleteStrip();
    }
    m_hbmStrip = dst;
    m_nBitsPerPixel = 32;
    if (!column) UpdateCount();
    DeleteStateBitmaps();
    return TRUE;
}

BOOL CQelPToolBarImages::MirrorBitmap(HBITMAP& hbmp, int cxImage) {
    if (!hbmp || cxImage <= 0) return FALSE;
    CSize size = BitmapSize(hbmp);
    DIBSECTION ds = {};
    if (Dib32(hbmp, ds)) {
        CDibHelper dib;
        dib.AttachBitmap(hbmp);
        ::GdiFlush();
        for (int y = 0; y < dib.Rows(); ++y) {
            uint32_t* row = (uint32_t*)dib.RowAt(y);
            for (int x0 = 0; x0 + cxImage <= size.cx; x0 += cxImage)
                for (int j = 0; j < cxImage / 2; ++j) std::swap(row[x0 + j], row[x0 + cxImage - 1 - j]);
        }
        return TRUE;
    }
    HDC hdc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(hdc, hbmp);
    for (int y = 0; y < size.cy; ++y)
        for (int x0 = 0; x0 + cxImage <= size.cx; x0 += cxImage)
            for (int j = 0; j < cxImage / 2; ++j) {
                COLORREF a = ::GetPixel(hdc, x0 + j, y), b = ::GetPixel(hdc, x0 + cxImage - 1 - j, y);
                ::SetPixel(hdc, x0 + j, y, b);
                ::SetPixel(hdc, x0 + cxImage - 1 - j, y, a);
            }
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
    return TRUE;
}

BOOL CQelPToolBarImages::MirrorBitmapVert(HBITMAP& hbmp, int cyImage) {
    if (!hbmp || cyImage <= 0) return FALSE;
    CSize size = BitmapSize(hbmp);
    CDibHelper dib;
    if (dib.AttachBitmap(hbmp) && dib.BytesPerPixel() >= 2) {
        ::GdiFlush();
        std::vector<BYTE> tmp(dib.RowBytes());
        for (int y0 = 0; y0 + cyImage <= size.cy; y0 += cyImage)
            for (int j = 0; j < cyImage / 2; ++j) {
                BYTE* a = dib.RowAt(y0 + j);
                BYTE* b = dib.RowAt(y0 + cyImage - 1 - j);
                memcpy(tmp.data(), a, tmp.size());
                memcpy(a, b, tmp.size());
                memcpy(b, tmp.data(), tmp.size());
            }
        return TRUE;
    }
    HDC hdc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(hdc, hbmp);
    for (int y0 = 0; y0 + cyImage <= size.cy; y0 += cyImage)
        for (int j = 0; j < cyImage / 2; ++j)
            for (int x = 0; x < size.cx; ++x) {
                COLORREF a = ::GetPixel(hdc, x, y0 + j), b = ::GetPixel(hdc, x, y0 + cyImage - 1 - j);
                ::SetPixel(hdc, x, y0 + j, b);
                ::SetPixel(hdc, x, y0 + cyImage - 1 - j, a);
            }
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
    return TRUE;
}

namespace {
// Mirrors a strip and its faded and shadow variants image by image with one of
// the two mirror functions.
BOOL MirrorStripAndVariants(CQelPToolBarImages& s, BOOL (*mirror)(HBITMAP&, int), int nCell) {
    if (!s.m_hbmStrip || s.m_bBorrowed) return FALSE;
    if (!mirror(s.m_hbmStrip, nCell)) return FALSE;
    if (s.m_hbmFaded) mirror(s.m_hbmFaded, nCell);
    if (s.m_hbmShadowed) mirror(s.m_hbmShadowed, nCell);
    return TRUE;
}
}  // namespace

BOOL CQelPToolBarImages::Mirror() { return MirrorStripAndVariants(*this, MirrorBitmap, m_sizeCell.cx); }

BOOL CQelPToolBarImages::MirrorVert() { return MirrorStripAndVariants(*this, MirrorBitmapVert, m_sizeCell.cy); }
