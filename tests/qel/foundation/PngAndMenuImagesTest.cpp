// PNG images (through GDI+) and the menu and caption glyphs.
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CDibHelper.h"
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPPngImage.h"
#include "CQelPToolBarImages.h"
#include "CQelPVisualManager.h"
#include "CQelPVisualManagerVS2010.h"
#include "CQelPWinXPVisualManager.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "qel/QelGlyphResources.h"

namespace {

uint32_t DibPixel(HBITMAP hbm, int x, int y) {
    CDibHelper d;
    if (!d.AttachBitmap(hbm)) return 0xDEADBEEF;
    ::GdiFlush();
    return d.BytesPerPixel() == 4 ? ((uint32_t*)d.RowAt(y))[x] : 0xDEADBEEF;
}

TEST(PngImage, LoadsStraightAlphaFromResource) {
    CQelPPngImage png;
    ASSERT_TRUE(png.Load(30001));
    BITMAP bm;
    png.GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 8);
    EXPECT_EQ(bm.bmHeight, 4);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    EXPECT_EQ(DibPixel((HBITMAP)png.GetSafeHandle(), 0, 0), 0xFFFF0000u);
    EXPECT_EQ(DibPixel((HBITMAP)png.GetSafeHandle(), 6, 3), 0x800000FFu);  // not premultiplied
}

TEST(PngImage, MissingResourceLeavesTheObjectAlone) {
    CQelPPngImage png;
    ASSERT_TRUE(png.Load(30001));
    HGDIOBJ before = png.GetSafeHandle();
    EXPECT_FALSE(png.Load(30002));  // a bitmap, not a PNG resource
    EXPECT_FALSE(png.LoadFromResource(L"NO_SUCH_IMAGE"));
    EXPECT_EQ(png.GetSafeHandle(), before);
    BYTE junk[16] = {1, 2, 3};
    EXPECT_FALSE(png.LoadFromBuffer(junk, sizeof junk));
    EXPECT_FALSE(png.LoadFromBuffer(NULL, 10));
    EXPECT_EQ(png.GetSafeHandle(), before);
}

TEST(PngImage, SaveKeepsSizeAndAlpha) {
    CQelPPngImage png;
    ASSERT_TRUE(png.Load(30001));
    BYTE* bytes = NULL;
    DWORD size = png.SaveToBuffer(bytes);
    ASSERT_GT(size, 8u);
    EXPECT_EQ(bytes[1], 'P');
    CQelPPngImage again;
    ASSERT_TRUE(again.LoadFromBuffer(bytes, size));
    delete[] bytes;
    EXPECT_EQ(DibPixel((HBITMAP)again.GetSafeHandle(), 6, 3), 0x800000FFu);

    wchar_t dir[MAX_PATH];
    ::GetTempPathW(MAX_PATH, dir);
    std::wstring path = std::wstring(dir) + L"varnhold_png_test.png";
    ASSERT_TRUE(again.SaveToFile(path.c_str()));
    CQelPPngImage fromFile;
    ASSERT_TRUE(fromFile.LoadFromFile(path.c_str()));
    BITMAP bm;
    fromFile.GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 8);
    EXPECT_EQ(DibPixel((HBITMAP)fromFile.GetSafeHandle(), 0, 0), 0xFFFF0000u);
    ::DeleteFileW(path.c_str());
    EXPECT_FALSE(fromFile.LoadFromFile(L"Z:\\no\\such\\file.png"));
    CQelPPngImage empty;
    BYTE* none = NULL;
    EXPECT_EQ(empty.SaveToBuffer(none), 0u);
}

// Runs a test at a DPI scale and screen depth, with the glyphs rebuilt.
class GlyphScope {
public:
    GlyphScope(double scale, int bpp = 32) : scale_(g_QelGlobalData.dblDpiScale), bpp_(g_QelGlobalData.nBitsPerPixel) {
        g_QelGlobalData.dblDpiScale = scale;
        g_QelGlobalData.nBitsPerPixel = bpp;
        CQelPMenuImages::CleanUp(FALSE);
    }
    ~GlyphScope() {
        g_QelGlobalData.dblDpiScale = scale_;
        g_QelGlobalData.nBitsPerPixel = bpp_;
        CQelPMenuImages::CleanUp(FALSE);
    }

private:
    double scale_;
    int bpp_;
};

TEST(MenuImages, ResourceByDpiScale) {
    struct {
        double scale;
        int bpp;
        UINT id;
        int size;
        double factor;
    } cases[] = {
        {1.0, 32, IDB_QELP_MENU_IMAGES, 9, 1.0},
        {1.1, 32, IDB_QELP_MENU_IMAGES, 9, 1.1},
        {1.11, 32, IDB_QELP_MENU_IMAGES_125, 11, 1.11 / 1.25},
        {1.25, 32, IDB_QELP_MENU_IMAGES_125, 11, 1.0},
        {1.5, 32, IDB_QELP_MENU_IMAGES_150, 13, 1.0},
        {2.0, 32, IDB_QELP_MENU_IMAGES_200, 18, 1.0},
        {1.5, 8, IDB_QELP_MENU_IMAGES_LOW, 9, 1.5},  // 256 colours: the low-colour strip, full scale
    };
    for (const auto& c : cases) {
        GlyphScope scope(c.scale, c.bpp);
        CSize size;
        UINT id = 0;
        double factor = 0;
        CQelPMenuImages::GetResourceId(&size, &id, &factor);
        EXPECT_EQ(id, c.id) << c.scale;
        EXPECT_EQ(size, CSize(c.size, c.size)) << c.scale;
        EXPECT_DOUBLE_EQ(factor, c.factor) << c.scale;
    }
}

TEST(MenuImages, EveryStripIsThereAndSized) {
    struct {
        double scale;
        int size;
    } cases[] = {{1.0, 9}, {1.25, 11}, {1.5, 13}, {2.0, 18}, {1.11, 10}};
    for (const auto& c : cases) {
        GlyphScope scope(c.scale);
        ASSERT_TRUE(CQelPMenuImages::Initialize()) << c.scale;
        EXPECT_EQ(CQelPMenuImages::Size(), CSize(c.size, c.size)) << c.scale;
        EXPECT_GE(CQelPMenuImages::Strip(CQelPMenuImages::ImageBlack).GetCount(), 36) << c.scale;
    }
    GlyphScope low(1.0, 8);
    ASSERT_TRUE(CQelPMenuImages::Initialize());
    EXPECT_EQ(CQelPMenuImages::Strip(CQelPMenuImages::ImageBlack).GetCount(), 41);
}

// The bounding box of the pixels that are not the background.
CRect InkBox(DibCanvas& c, COLORREF background) {
    CRect box(1000, 1000, -1, -1);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.Pixel(x, y) != background) {
                box.left = std::min((int)box.left, x), box.top = std::min((int)box.top, y);
                box.right = std::max((int)box.right, x + 1), box.bottom = std::max((int)box.bottom, y + 1);
            }
    return box;
}

TEST(MenuImages, GlyphsAppearWithoutTheirBackground) {
    GlyphScope scope(1.0);
    const int glyphs[] = {CQelPMenuImages::IdCheck, CQelPMenuImages::IdArrowDown, CQelPMenuImages::IdClose,
                          CQelPMenuImages::IdArrowRight, CQelPMenuImages::IdPinVert};
    for (int g : glyphs) {
        DibCanvas c(9, 9);
        ASSERT_TRUE(CQelPMenuImages::Draw(&c.cdc(), g, CPoint(0, 0)));
        int ink = 0;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                COLORREF p = c.Pixel(x, y);
                ASSERT_NE(p, RGB(255, 0, 255)) << "glyph " << g;
                if (p != RGB(255, 255, 255)) ++ink;
            }
        EXPECT_GE(ink, 5) << "glyph " << g;
    }
    // The close cross touches all four corners of its cell; the check mark is
    // lower on the left than on the right.
    DibCanvas x(9, 9);
    CQelPMenuImages::Draw(&x.cdc(), CQelPMenuImages::IdClose, CPoint(0, 0));
    EXPECT_NE(x.Pixel(1, 1), RGB(255, 255, 255));
    EXPECT_NE(x.Pixel(7, 7), RGB(255, 255, 255));
    EXPECT_NE(x.Pixel(7, 1), RGB(255, 255, 255));
    EXPECT_EQ(x.Pixel(4, 0), RGB(255, 255, 255));
}

TEST(MenuImages, VariantsAreTinted) {
    GlyphScope scope(1.0);
    DibCanvas c(9, 9, DibCanvas::Argb(0xFF000000));
    ASSERT_TRUE(CQelPMenuImages::Draw(&c.cdc(), CQelPMenuImages::IdCheck, CPoint(0, 0), CQelPMenuImages::ImageWhite));
    int white = 0;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            COLORREF p = c.Pixel(x, y);
            ASSERT_TRUE(p == RGB(0, 0, 0) || p == RGB(255, 255, 255)) << std::hex << p;
            white += p == RGB(255, 255, 255);
        }
    EXPECT_GT(white, 5);
    DibCanvas g(9, 9);
    CQelPMenuImages::Draw(&g.cdc(), CQelPMenuImages::IdCheck, CPoint(0, 0), CQelPMenuImages::ImageGray);
    bool grey = false;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) grey |= g.Pixel(x, y) == RGB(128, 128, 128);
    EXPECT_TRUE(grey);
}

TEST(MenuImages, CentredPlacement) {
    GlyphScope scope(1.0);
    struct {
        int side, offset;
    } cases[] = {{16, 4}, {17, 4}, {18, 5}, {9, 0}};
    DibCanvas ref(30, 30);
    CQelPMenuImages::Draw(&ref.cdc(), CQelPMenuImages::IdClose, CPoint(0, 0));
    CRect refBox = InkBox(ref, RGB(255, 255, 255));
    for (const auto& c : cases) {
        DibCanvas canvas(30, 30);
        ASSERT_TRUE(CQelPMenuImages::DrawCentered(&canvas.cdc(), CQelPMenuImages::IdClose,
                                                  CRect(2, 3, 2 + c.side, 3 + c.side)));
        CRect box = InkBox(canvas, RGB(255, 255, 255));
        EXPECT_EQ(box.left - refBox.left, 2 + c.offset) << c.side;
        EXPECT_EQ(box.top - refBox.top, 3 + c.offset) << c.side;
    }
}

TEST(MenuImages, StateByBackground) {
    EXPECT_EQ(CQelPMenuImages::GetStateByColor(RGB(255, 255, 255), FALSE), 3);
    EXPECT_EQ(CQelPMenuImages::GetStateByColor(RGB(255, 255, 255), TRUE), 0);
    EXPECT_EQ(CQelPMenuImages::GetStateByColor(RGB(0, 0, 0), TRUE), 3);
    EXPECT_EQ(CQelPMenuImages::GetStateByColor(RGB(0, 0, 0), FALSE), 0);
    EXPECT_EQ(CQelPMenuImages::GetStateByColor(QelNoColor, TRUE), 0);
    g_bDrawOnGlass = TRUE;
    EXPECT_EQ(CQelPMenuImages::GetStateByColor(RGB(0, 0, 0), TRUE), 0);
    g_bDrawOnGlass = FALSE;
}

// The first glyph drawn before any look exists: the drawing pass of a strip
// below 32 bits (the low-colour one) asks the look for its image shadow, and
// the look's creation empties the glyph strips; the glyph still appears, the
// same as once the look is there.
TEST(MenuImages, TheFirstGlyphDrawnBeforeAnyLookAppears) {
    GlyphScope scope(1.0, 8);
    CRuntimeClass* pClass = g_pVisualManagerClass;
    CQelPVisualManager::DestroyInstance();
    g_pVisualManagerClass = NULL;
    ASSERT_TRUE(CQelPMenuImages::Initialize()) << "the strips are loaded while no look exists";
    ASSERT_LT(CQelPMenuImages::Strip(CQelPMenuImages::ImageBlack).GetBitsPerPixel(), 32);
    DibCanvas first(13, 13), again(13, 13);
    EXPECT_TRUE(CQelPMenuImages::DrawCentered(&first.cdc(), CQelPMenuImages::IdClose, CRect(0, 0, 13, 13)));
    ASSERT_TRUE(CQelPMenuImages::DrawCentered(&again.cdc(), CQelPMenuImages::IdClose, CRect(0, 0, 13, 13)));
    EXPECT_NE(first.Pixel(3, 3), RGB(255, 255, 255)) << "a glyph was drawn";
    EXPECT_TRUE(first.SameColors(again));
    CQelPVisualManager::DestroyInstance();
    g_pVisualManagerClass = pClass;
}

TEST(MenuImages, DisabledUntilCleanedUpAgain) {
    GlyphScope scope(1.0);
    ASSERT_TRUE(CQelPMenuImages::Initialize());
    CQelPMenuImages::CleanUp(TRUE);
    DibCanvas c(9, 9);
    EXPECT_FALSE(CQelPMenuImages::Draw(&c.cdc(), CQelPMenuImages::IdCheck, CPoint(0, 0)));
    EXPECT_EQ(CQelPMenuImages::Size(), CSize(0, 0));
    EXPECT_FALSE(CQelPMenuImages::Initialize());
    CQelPMenuImages::CleanUp(FALSE);
    EXPECT_TRUE(CQelPMenuImages::Draw(&c.cdc(), CQelPMenuImages::IdCheck, CPoint(0, 0)));
}

TEST(MenuImages, SetColorRetintsOneVariant) {
    GlyphScope scope(1.0);
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageDkGray, RGB(200, 0, 0));
    DibCanvas c(9, 9);
    CQelPMenuImages::Draw(&c.cdc(), CQelPMenuImages::IdClose, CPoint(0, 0), CQelPMenuImages::ImageDkGray);
    EXPECT_EQ(c.Pixel(1, 1), RGB(200, 0, 0));
}

}  // namespace

namespace {

TEST(MenuImages, SystemColourRefreshDropsTheGlyphs) {
    ASSERT_TRUE(CQelPMenuImages::Initialize());
    EXPECT_GT(CQelPMenuImages::Strip(CQelPMenuImages::ImageBlack).GetCount(), 0);
    g_QelGlobalData.RefreshSystemColors();
    EXPECT_EQ(CQelPMenuImages::Strip(CQelPMenuImages::ImageBlack).GetCount(), 0);
    EXPECT_EQ(CQelPMenuImages::Size(), CSize(9, 9));  // rebuilt on next use
}

TEST(ToolBarImages, AlphaBlendIsBoundAgainAfterAResume) {
    CQelPToolBarImages::BindMsImg32();
    HINSTANCE before = g_hinstMsImg32;
    ASSERT_NE(before, (HINSTANCE)NULL);
    g_QelGlobalData.Resume();
    EXPECT_NE(g_pfnAlphaBlend, (QEL_ALPHABLEND)NULL);
    EXPECT_NE(g_pfnTransparentBlt, (QEL_TRANSPARENTBLT)NULL);
    EXPECT_EQ(g_hinstMsImg32, before);  // the same module, one reference
}

}  // namespace

namespace {

// One glyph of a strip as a grid of ink (true) and background (false).
struct Glyph {
    int n;
    std::vector<bool> ink;
    bool at(int x, int y) const { return ink[y * n + x]; }
    int Rows(int y0, int y1) const {  // ink in rows [y0, y1)
        int k = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < n; ++x) k += at(x, y);
        return k;
    }
    int Cols(int x0, int x1) const {
        int k = 0;
        for (int y = 0; y < n; ++y)
            for (int x = x0; x < x1; ++x) k += at(x, y);
        return k;
    }
};

TEST(MenuImages, GlyphArtworkOfEveryStrip) {
    const struct {
        UINT id;
        int size, count, bpp;
    } strips[] = {
        {IDB_QELP_MENU_IMAGES_LOW, 9, 41, 4},   {IDB_QELP_MENU_IMAGES, 9, 36, 24},
        {IDB_QELP_MENU_IMAGES_125, 11, 36, 24}, {IDB_QELP_MENU_IMAGES_150, 13, 36, 24},
        {IDB_QELP_MENU_IMAGES_200, 18, 36, 24},
    };
    for (const auto& s : strips) {
        CQelPToolBarImages strip;
        strip.SetMapTo3DColors(FALSE);
        strip.SetImageSize(CSize(s.size, s.size));
        ASSERT_TRUE(strip.Load(s.id)) << s.id;
        EXPECT_EQ(strip.GetCount(), s.count) << s.id;
        EXPECT_EQ(strip.GetBitsPerPixel(), s.bpp) << s.id;
        HDC hdc = ::CreateCompatibleDC(NULL);
        HGDIOBJ old = ::SelectObject(hdc, strip.GetImageWell());
        std::vector<Glyph> glyphs;
        for (int i = 0; i < s.count; ++i) {
            Glyph g{s.size, std::vector<bool>(s.size * s.size)};
            int ink = 0;
            for (int y = 0; y < s.size; ++y)
                for (int x = 0; x < s.size; ++x) {
                    COLORREF p = ::GetPixel(hdc, i * s.size + x, y);
                    ASSERT_TRUE(p == RGB(0, 0, 0) || p == RGB(255, 0, 255)) << s.id << " glyph " << i << std::hex << p;
                    g.ink[y * s.size + x] = p == RGB(0, 0, 0);
                    ink += p == RGB(0, 0, 0);
                }
            EXPECT_GE(ink, 3) << s.id << " glyph " << i;
            glyphs.push_back(g);
        }
        ::SelectObject(hdc, old);
        ::DeleteDC(hdc);
        const int n = s.size, h = n / 2, rest = n - h;
        // Solid arrows carry more ink on the side they point away from.
        for (int i : {CQelPMenuImages::IdArrowDown, CQelPMenuImages::IdArrowDownLarge})
            EXPECT_GT(glyphs[i].Rows(0, h), glyphs[i].Rows(rest, n)) << s.id << " glyph " << i << " points down";
        for (int i : {CQelPMenuImages::IdArrowUp, CQelPMenuImages::IdArrowUpLarge})
            EXPECT_LT(glyphs[i].Rows(0, h), glyphs[i].Rows(rest, n)) << s.id << " glyph " << i << " points up";
        for (int i :
             {CQelPMenuImages::IdArrowRight, CQelPMenuImages::IdArrowRightLarge, CQelPMenuImages::IdArrowRightTab3d})
            EXPECT_GT(glyphs[i].Cols(0, h), glyphs[i].Cols(rest, n)) << s.id << " glyph " << i << " points right";
        for (int i :
             {CQelPMenuImages::IdArrowLeft, CQelPMenuImages::IdArrowLeftLarge, CQelPMenuImages::IdArrowLeftTab3d})
            EXPECT_LT(glyphs[i].Cols(0, h), glyphs[i].Cols(rest, n)) << s.id << " glyph " << i << " points left";
        // The check mark: its lowest ink starts left of the middle, its highest ends right of it.
        const Glyph& check = glyphs[CQelPMenuImages::IdCheck];
        int lowX = -1, highX = -1;
        for (int y = n - 1; y >= 0 && lowX < 0; --y)
            for (int x = 0; x < n && lowX < 0; ++x)
                if (check.at(x, y)) lowX = x;
        for (int y = 0; y < n && highX < 0; ++y)
            for (int x = n - 1; x >= 0 && highX < 0; --x)
                if (check.at(x, y)) highX = x;
        EXPECT_LT(lowX, h) << s.id;
        EXPECT_GE(highX, rest) << s.id;
        // The caption cross is symmetric both ways and reaches every quadrant;
        // the maximise box is framed; the minimise bar lies in the lower half.
        const Glyph& cross = glyphs[CQelPMenuImages::IdClose];
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                EXPECT_EQ(cross.at(x, y), cross.at(n - 1 - x, y)) << s.id << " " << x << "," << y;
                EXPECT_EQ(cross.at(x, y), cross.at(x, n - 1 - y)) << s.id << " " << x << "," << y;
            }
        EXPECT_TRUE(cross.at(h, h)) << s.id;
        EXPECT_TRUE(cross.at(n / 4, n / 4)) << s.id;
        const Glyph& box = glyphs[CQelPMenuImages::IdMaximize];
        for (int k = 0; k < n; ++k) {
            EXPECT_TRUE(box.at(k, 0) && box.at(k, n - 1) && box.at(0, k) && box.at(n - 1, k)) << s.id << " " << k;
        }
        EXPECT_FALSE(box.at(h, h)) << s.id;
        EXPECT_EQ(glyphs[CQelPMenuImages::IdMinimize].Rows(0, h), 0) << s.id;
    }
}

TEST(MenuImages, LowColourStripForHighContrastAndPlainColours) {
    struct Flags {
        BOOL black, white, effects;
    } cases[] = {{TRUE, FALSE, TRUE}, {FALSE, TRUE, TRUE}, {FALSE, FALSE, FALSE}};
    for (const Flags& f : cases) {
        GlyphScope scope(1.25);
        BOOL black = g_QelGlobalData.bIsHighContrastBlack, white = g_QelGlobalData.bIsHighContrastWhite,
             effects = g_QelGlobalData.bHighColorEffects;
        g_QelGlobalData.bIsHighContrastBlack = f.black;
        g_QelGlobalData.bIsHighContrastWhite = f.white;
        g_QelGlobalData.bHighColorEffects = f.effects;
        CSize size;
        UINT id = 0;
        double factor = 0;
        CQelPMenuImages::GetResourceId(&size, &id, &factor);
        g_QelGlobalData.bIsHighContrastBlack = black;
        g_QelGlobalData.bIsHighContrastWhite = white;
        g_QelGlobalData.bHighColorEffects = effects;
        EXPECT_EQ(id, (UINT)IDB_QELP_MENU_IMAGES_LOW);
        EXPECT_EQ(size, CSize(9, 9));
        EXPECT_DOUBLE_EQ(factor, 1.25);  // the full scale still to apply
    }
}

}  // namespace

namespace {

// Ink in the left and right halves of one glyph of a strip.
void HalvesInk(CQelPToolBarImages& strip, int glyph, int& left, int& right) {
    CSize cell = strip.GetImageSize();
    HDC hdc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(hdc, strip.GetImageWell());
    left = right = 0;
    for (int y = 0; y < cell.cy; ++y)
        for (int x = 0; x < cell.cx; ++x) {
            COLORREF p = ::GetPixel(hdc, glyph * cell.cx + x, y);
            if (p == RGB(255, 0, 255) || p == CLR_INVALID) continue;
            if (x < cell.cx / 2) ++left;
            if (x >= cell.cx - cell.cx / 2) ++right;
        }
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
}

// In right-to-left mode the strips mirror the glyphs as they are loaded, and
// Initialize and SetColor mirror them once more: the strips hold the glyphs
// the way the artwork draws them, and a mirrored device context turns them.
TEST(MenuImages, RightToLeftStripsAreMirroredBackAfterTheLoad) {
    GlyphScope scope(1.0);
    struct Ink {
        int left = 0, right = 0, tintLeft = 0, tintRight = 0, setLeft = 0, setRight = 0;
        BOOL ok = FALSE;
    };
    auto measure = [](BOOL bRTL) {
        Ink ink;
        CQelPToolBarImages::EnableRTL(bRTL);
        CQelPMenuImages::CleanUp(FALSE);
        ink.ok = CQelPMenuImages::Initialize();
        if (ink.ok) {
            HalvesInk(CQelPMenuImages::Strip(CQelPMenuImages::ImageBlack), CQelPMenuImages::IdArrowRightLarge, ink.left,
                      ink.right);
            HalvesInk(CQelPMenuImages::Strip(CQelPMenuImages::ImageWhite), CQelPMenuImages::IdArrowRightLarge,
                      ink.tintLeft, ink.tintRight);
        }
        CQelPMenuImages::SetColor(CQelPMenuImages::ImageDkGray, RGB(200, 0, 0));
        HalvesInk(CQelPMenuImages::Strip(CQelPMenuImages::ImageDkGray), CQelPMenuImages::IdArrowRightLarge, ink.setLeft,
                  ink.setRight);
        CQelPToolBarImages::EnableRTL(FALSE);
        CQelPMenuImages::CleanUp(FALSE);
        return ink;
    };
    const Ink ltr = measure(FALSE);
    const Ink rtl = measure(TRUE);
    ASSERT_TRUE(ltr.ok);
    ASSERT_TRUE(rtl.ok);
    // The arrow that points right is lopsided, so a mirrored strip would
    // swap its halves.
    ASSERT_NE(ltr.left, ltr.right);
    EXPECT_EQ(ltr.left, rtl.left);
    EXPECT_EQ(ltr.right, rtl.right);
    EXPECT_EQ(ltr.tintLeft, rtl.tintLeft);
    EXPECT_EQ(ltr.tintRight, rtl.tintRight);
    EXPECT_EQ(ltr.setLeft, rtl.setLeft);
    EXPECT_EQ(ltr.setRight, rtl.setRight);
}

}  // namespace

namespace {

TEST(PngImage, OpaqueImageRoundTripsAs24Bits) {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = 3;
    bi.bmiHeader.biHeight = 2;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    bi.bmiHeader.biCompression = BI_RGB;
    BYTE* bits = NULL;
    HBITMAP hbm = ::CreateDIBSection(NULL, &bi, DIB_RGB_COLORS, (void**)&bits, NULL, 0);
    ASSERT_NE(hbm, (HBITMAP)NULL);
    HDC hdc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(hdc, hbm);
    const COLORREF colours[2][3] = {{RGB(255, 0, 0), RGB(0, 128, 0), RGB(1, 2, 3)},
                                    {RGB(10, 20, 200), RGB(255, 255, 255), RGB(0, 0, 0)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) ::SetPixel(hdc, x, y, colours[y][x]);
    ::SelectObject(hdc, old);
    CQelPPngImage png;
    png.Attach(hbm);
    BYTE* bytes = NULL;
    DWORD size = png.SaveToBuffer(bytes);
    ASSERT_GT(size, 8u);
    CQelPPngImage again;
    ASSERT_TRUE(again.LoadFromBuffer(bytes, size));
    delete[] bytes;
    BITMAP bm = {};
    again.GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 3);
    EXPECT_EQ(bm.bmHeight, 2);
    EXPECT_EQ(bm.bmBitsPixel, 24);  // no alpha in the image: no alpha in the bitmap
    old = ::SelectObject(hdc, again.GetSafeHandle());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(::GetPixel(hdc, x, y), colours[y][x]) << x << "," << y;
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
}

// A palette image keeps its depth: an 8-bit palette PNG of three colours
// becomes an 8-bit DIB section whose pixels show the palette's colours.
TEST(PngImage, APaletteImageKeepsItsDepth) {
    static const BYTE kPalettePng[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52,
        0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x02, 0x08, 0x03, 0x00, 0x00, 0x00, 0x48, 0x76, 0x8D,
        0x51, 0x00, 0x00, 0x00, 0x09, 0x50, 0x4C, 0x54, 0x45, 0xFF, 0x00, 0x00, 0x00, 0x80, 0x00, 0x0A,
        0x14, 0xC8, 0xCD, 0x4C, 0x4D, 0x18, 0x00, 0x00, 0x00, 0x12, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C,
        0x63, 0x60, 0x60, 0x64, 0x62, 0x60, 0x60, 0x62, 0x62, 0x64, 0x00, 0x00, 0x00, 0x30, 0x00, 0x09,
        0xBC, 0x3A, 0xC0, 0x33, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    CQelPPngImage png;
    ASSERT_TRUE(png.LoadFromBuffer(const_cast<BYTE*>(kPalettePng), sizeof(kPalettePng)));
    DIBSECTION ds = {};
    ASSERT_EQ((int)sizeof(ds), ::GetObject(png.GetSafeHandle(), sizeof(ds), &ds));
    EXPECT_EQ(4, ds.dsBm.bmWidth);
    EXPECT_EQ(2, ds.dsBm.bmHeight);
    EXPECT_EQ(8, ds.dsBm.bmBitsPixel);
    const COLORREF colours[2][4] = {{RGB(255, 0, 0), RGB(0, 128, 0), RGB(10, 20, 200), RGB(255, 0, 0)},
                                    {RGB(10, 20, 200), RGB(10, 20, 200), RGB(0, 128, 0), RGB(255, 0, 0)}};
    HDC hdc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(hdc, png.GetSafeHandle());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(colours[y][x], ::GetPixel(hdc, x, y)) << x << "," << y;
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
}

}  // namespace

namespace {

TEST(MenuImages, LowColourGlyphsAreScaledByTheWholeDpiScale) {
    GlyphScope scope(1.5, 8);
    ASSERT_TRUE(CQelPMenuImages::Initialize());
    EXPECT_EQ(CQelPMenuImages::Size(), CSize(14, 14));  // trunc(9 x 1.5 + 0.5)
    EXPECT_EQ(CQelPMenuImages::Strip(CQelPMenuImages::ImageBlack).GetCount(), 41);
    EXPECT_EQ(CQelPMenuImages::Strip(CQelPMenuImages::ImageWhite).GetImageSize(), CSize(14, 14));
    // Drawn at the new size, without the magenta background.
    DibCanvas c(20, 20);
    ASSERT_TRUE(CQelPMenuImages::Draw(&c.cdc(), CQelPMenuImages::IdMaximize, CPoint(3, 3)));
    CRect box = InkBox(c, RGB(255, 255, 255));
    EXPECT_EQ(box.Size(), CSize(14, 14));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_FALSE(NearColor(c.Pixel(x, y), RGB(255, 0, 255), 40)) << x << "," << y;
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageDkGray, RGB(200, 0, 0));
    EXPECT_EQ(CQelPMenuImages::Strip(CQelPMenuImages::ImageDkGray).GetImageSize(), CSize(14, 14));
}

}  // namespace

// With no look alive, the first glyph drawn creates one; a look that re-tints
// the glyph variants as it is built must not empty the strip being drawn.
TEST(MenuImages, FirstDrawWithNoLookAliveCreatesTheLookAndStillDraws) {
    CRuntimeClass* pSaved = g_pVisualManagerClass;
    for (int bpp : {32, 8}) {
        GlyphScope scope(1.0, bpp);
        for (CRuntimeClass* pClass :
             {RUNTIME_CLASS(CQelPWinXPVisualManager), RUNTIME_CLASS(CQelPVisualManagerVS2010)}) {
            for (int variant :
                 {CQelPMenuImages::ImageBlack, CQelPMenuImages::ImageWhite, CQelPMenuImages::ImageBlack2}) {
                CQelPVisualManager::SetDefaultManager(pClass);  // no look alive until something draws
                ASSERT_EQ(nullptr, g_pActiveVisualManager);
                DibCanvas c(9, 9, DibCanvas::Argb(0xFF808080));
                EXPECT_TRUE(CQelPMenuImages::Draw(&c.cdc(), CQelPMenuImages::IdClose, CPoint(0, 0), variant))
                    << pClass->m_lpszClassName << " variant " << variant << " at " << bpp << " bits";
                EXPECT_NE(nullptr, g_pActiveVisualManager);
                EXPECT_NE(c.Pixel(1, 1), RGB(128, 128, 128))
                    << pClass->m_lpszClassName << " variant " << variant << " at " << bpp << " bits";
            }
        }
    }
    CQelPVisualManager::SetDefaultManager(pSaved);
}

namespace {

// A 2 x 3 opaque 32-bit DIB section, top-down or bottom-up, whose rows are
// red, green and blue from the top.
HBITMAP ThreeRowBitmap(BOOL bTopDown) {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = 2;
    bi.bmiHeader.biHeight = bTopDown ? -3 : 3;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    uint32_t* bits = NULL;
    HBITMAP hbm = ::CreateDIBSection(NULL, &bi, DIB_RGB_COLORS, (void**)&bits, NULL, 0);
    if (hbm == NULL) return NULL;
    const uint32_t rowsFromTop[3] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};
    for (int y = 0; y < 3; ++y) {
        const int nMemoryRow = bTopDown ? y : 2 - y;
        bits[nMemoryRow * 2] = bits[nMemoryRow * 2 + 1] = rowsFromTop[y];
    }
    return hbm;
}

}  // namespace

// A 32-bit bitmap saved as PNG and read back keeps its rows in order, whether
// its rows lie top-down or bottom-up in memory.
TEST(PngImage, ARoundTripKeepsTheRowOrderOfTopDownAndBottomUpBitmaps) {
    for (BOOL bTopDown : {TRUE, FALSE}) {
        SCOPED_TRACE(bTopDown ? "top-down" : "bottom-up");
        HBITMAP hbm = ThreeRowBitmap(bTopDown);
        ASSERT_NE(nullptr, hbm);
        CQelPPngImage png;
        png.Attach(hbm);
        BYTE* bytes = NULL;
        const DWORD size = png.SaveToBuffer(bytes);
        ASSERT_GT(size, 8u);
        CQelPPngImage again;
        ASSERT_TRUE(again.LoadFromBuffer(bytes, size));
        delete[] bytes;
        HBITMAP hLoaded = (HBITMAP)again.GetSafeHandle();
        HDC hdc = ::CreateCompatibleDC(NULL);
        HGDIOBJ old = ::SelectObject(hdc, hLoaded);
        EXPECT_EQ(RGB(255, 0, 0), ::GetPixel(hdc, 0, 0)) << "top row";
        EXPECT_EQ(RGB(0, 255, 0), ::GetPixel(hdc, 1, 1)) << "middle row";
        EXPECT_EQ(RGB(0, 0, 255), ::GetPixel(hdc, 0, 2)) << "bottom row";
        ::SelectObject(hdc, old);
        ::DeleteDC(hdc);
    }
}

namespace {

// Plays a display whose button text is not black (the system colour query
// answers it, so a refresh of the record keeps it): the glyph strips take
// that colour for their black as they load. The record is refreshed and the
// glyphs are rebuilt on entry and on exit.
class ButtonTextScope {
public:
    explicit ButtonTextScope(COLORREF clr) : saved_(QelGlobalData::s_queries) {
        s_clrText = clr;
        QelGlobalData::s_queries.pfnSysColor = &SysColor;
        g_QelGlobalData.RefreshSystemColors();
        CQelPMenuImages::CleanUp(FALSE);
    }
    ~ButtonTextScope() {
        QelGlobalData::s_queries = saved_;
        g_QelGlobalData.RefreshSystemColors();
        CQelPMenuImages::CleanUp(FALSE);
    }

private:
    static COLORREF SysColor(int nIndex) { return nIndex == COLOR_BTNTEXT ? s_clrText : ::GetSysColor(nIndex); }
    static COLORREF s_clrText;
    QelGlobalData::SystemQueries saved_;
};
COLORREF ButtonTextScope::s_clrText = RGB(0, 0, 0);

// Makes the plain look the active one for a test (a look created later would
// refresh the display record), and puts the default look back after.
class PlainLookScope {
public:
    PlainLookScope() : saved_(g_pVisualManagerClass) {
        CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
        CQelPVisualManager::GetInstance();
    }
    ~PlainLookScope() { CQelPVisualManager::SetDefaultManager(saved_); }

private:
    CRuntimeClass* saved_;
};

// The displays the glyph strips are loaded for: the 24-bit strip, whose black
// becomes the button text colour, and the low-colour strip on a 256-colour
// screen, which keeps its black.
struct GlyphDisplay {
    const char* name;
    int bpp;
    BOOL highContrastBlack;
    UINT id;
    COLORREF loadedInk;  // what the load makes of the artwork's black
};
const COLORREF kButtonText = RGB(20, 20, 20);
const GlyphDisplay kGlyphDisplays[] = {
    {"24-bit strip", 32, FALSE, IDB_QELP_MENU_IMAGES, kButtonText},
    {"low-colour strip, 256 colours", 8, FALSE, IDB_QELP_MENU_IMAGES_LOW, RGB(0, 0, 0)},
    {"low-colour strip, black high contrast", 32, TRUE, IDB_QELP_MENU_IMAGES_LOW, kButtonText},
};

// Draws the close cross in one variant on a blue 32-bit canvas; answers the
// colours of the pixels the glyph covered and how many there were.
int GlyphInk(int nVariant, std::vector<COLORREF>& colors) {
    const COLORREF background = RGB(0, 0, 255);
    DibCanvas c(9, 9, background);
    if (!CQelPMenuImages::Draw(&c.cdc(), CQelPMenuImages::IdClose, CPoint(0, 0), nVariant)) return -1;
    colors.clear();
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (c.Pixel(x, y) != background) colors.push_back(c.Pixel(x, y));
    return (int)colors.size();
}

// How many of the colours differ from `expected`.
int OtherThan(const std::vector<COLORREF>& colors, COLORREF expected) {
    int n = 0;
    for (COLORREF c : colors) n += c != expected;
    return n;
}

TEST(MenuImages, VariantsKeepTheirTintWhateverTheButtonTextColour) {
    const struct {
        int variant;
        COLORREF color;  // RGB(1, 1, 1): the colour the load gave the black artwork
    } variants[] = {
        {CQelPMenuImages::ImageBlack, RGB(1, 1, 1)},        {CQelPMenuImages::ImageGray, RGB(128, 128, 128)},
        {CQelPMenuImages::ImageLtGray, RGB(192, 192, 192)}, {CQelPMenuImages::ImageWhite, RGB(255, 255, 255)},
        {CQelPMenuImages::ImageDkGray, RGB(72, 72, 72)},    {CQelPMenuImages::ImageBlack2, RGB(0, 0, 0)}};
    PlainLookScope look;
    for (const GlyphDisplay& d : kGlyphDisplays) {
        DisplayRecordScope display;
        ButtonTextScope text(kButtonText);
        g_QelGlobalData.bIsHighContrastBlack = d.highContrastBlack;
        g_QelGlobalData.bIsHighContrastWhite = FALSE;
        g_QelGlobalData.bHighColorEffects = TRUE;
        GlyphScope glyphs(1.0, d.bpp);
        UINT id = 0;
        CQelPMenuImages::GetResourceId(NULL, &id, NULL);
        ASSERT_EQ(id, d.id) << d.name;
        for (const auto& v : variants) {
            const COLORREF expected = v.color == RGB(1, 1, 1) ? d.loadedInk : v.color;
            std::vector<COLORREF> colors;
            EXPECT_GE(GlyphInk(v.variant, colors), 5) << d.name << ", variant " << v.variant;
            EXPECT_EQ(OtherThan(colors, expected), 0)
                << d.name << ", variant " << v.variant << ": " << std::hex << (colors.empty() ? 0 : colors[0]);
        }
    }
}

TEST(MenuImages, SetColorTintsWhateverTheButtonTextColour) {
    PlainLookScope look;
    for (const GlyphDisplay& d : kGlyphDisplays) {
        DisplayRecordScope display;
        ButtonTextScope text(kButtonText);
        g_QelGlobalData.bIsHighContrastBlack = d.highContrastBlack;
        g_QelGlobalData.bIsHighContrastWhite = FALSE;
        g_QelGlobalData.bHighColorEffects = TRUE;
        GlyphScope glyphs(1.0, d.bpp);
        CQelPMenuImages::SetColor(CQelPMenuImages::ImageDkGray, RGB(200, 0, 0));
        CQelPMenuImages::SetColor(CQelPMenuImages::ImageGray, QelNoColor);
        std::vector<COLORREF> colors;
        EXPECT_GE(GlyphInk(CQelPMenuImages::ImageDkGray, colors), 5) << d.name;
        EXPECT_EQ(OtherThan(colors, RGB(200, 0, 0)), 0)
            << d.name << ": " << std::hex << (colors.empty() ? 0 : colors[0]);
        // Without a colour the variant gets the glyphs as loaded.
        EXPECT_GE(GlyphInk(CQelPMenuImages::ImageGray, colors), 5) << d.name;
        EXPECT_EQ(OtherThan(colors, d.loadedInk), 0) << d.name << ": " << std::hex << (colors.empty() ? 0 : colors[0]);
    }
}

}  // namespace
