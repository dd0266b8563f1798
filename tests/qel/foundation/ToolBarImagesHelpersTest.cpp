// The image strips' bitmap helpers and strip conversions: regions from an
// image, copies, packed DIBs, mirroring, conversion to 32 bits, depth
// upgrades, single images and image updates.
#include <afxwin.h>

#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

#include "CQelPToolBarImages.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"

namespace {

const COLORREF kMagenta = RGB(255, 0, 255);

// A top-down DIB section of the given depth (24 or 32) whose pixels are
// `colors`, row by row; 32-bit pixels are opaque.
HBITMAP MakeDib(int bits, int cx, int cy, std::initializer_list<COLORREF> colors) {
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = (WORD)bits;
    void* pv = NULL;
    HBITMAP hbm = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pv, NULL, 0);
    const int stride = ((cx * bits + 31) / 32) * 4;
    int i = 0;
    for (COLORREF c : colors) {
        BYTE* p = (BYTE*)pv + (i / cx) * stride + (i % cx) * (bits / 8);
        p[0] = GetBValue(c), p[1] = GetGValue(c), p[2] = GetRValue(c);
        if (bits == 32) p[3] = 255;
        ++i;
    }
    return hbm;
}

COLORREF PixelOf(HBITMAP hbm, int x, int y) {
    HDC dc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(dc, hbm);
    COLORREF c = ::GetPixel(dc, x, y);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    return c;
}

int Depth(HBITMAP hbm) {
    BITMAP bm = {};
    ::GetObjectW(hbm, sizeof(bm), &bm);
    return bm.bmBitsPixel;
}

const COLORREF R = RGB(255, 0, 0), G = RGB(0, 255, 0), B = RGB(0, 0, 255), W = RGB(255, 255, 255), K = RGB(0, 0, 0),
               M = kMagenta;

TEST(ToolBarImagesHelpers, ARegionFromAnImageLeavesOutThePixelsOfTheColour) {
    HBITMAP hbm = MakeDib(24, 4, 3, {R, M, R, R, R, R, R, M, M, R, R, R});
    HRGN rgn = CQelPToolBarImages::CreateRegionFromImage(hbm, kMagenta);
    ASSERT_NE(nullptr, rgn);
    const struct {
        int x, y;
        bool in;
    } cases[] = {{0, 0, true}, {1, 0, false}, {2, 0, true},  {3, 1, false}, {0, 2, false},
                 {1, 2, true}, {3, 2, true},  {4, 0, false}, {0, 3, false}};
    for (const auto& c : cases) EXPECT_EQ(c.in, ::PtInRegion(rgn, c.x, c.y) != FALSE) << c.x << "," << c.y;
    ::DeleteObject(rgn);
    ::DeleteObject(hbm);
    EXPECT_EQ(nullptr, CQelPToolBarImages::CreateRegionFromImage(NULL, kMagenta));
}

TEST(ToolBarImagesHelpers, ACopyIsAnotherBitmapWithTheSamePixels) {
    HBITMAP hbm = MakeDib(24, 3, 2, {R, G, B, W, K, M});
    HBITMAP copy = CQelPToolBarImages::CopyBitmap(hbm);
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(hbm, copy);
    const COLORREF expected[] = {R, G, B, W, K, M};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(expected[i], PixelOf(copy, i % 3, i / 3)) << i;
    ::DeleteObject(hbm);
    EXPECT_EQ(RGB(0, 0, 255), PixelOf(copy, 2, 0)) << "the copy outlives its source";
    ::DeleteObject(copy);
    EXPECT_EQ(nullptr, CQelPToolBarImages::CopyBitmap(NULL));
}

TEST(ToolBarImagesHelpers, APackedDibHoldsTheHeaderThenTheBitsAndRefusesBitFields) {
    HBITMAP hbm = MakeDib(24, 3, 2, {R, G, B, W, K, M});
    HANDLE block = CQelPToolBarImages::BitmapToDIB(hbm);
    ASSERT_NE(nullptr, block);
    const BITMAPINFOHEADER* bih = (const BITMAPINFOHEADER*)::GlobalLock(block);
    ASSERT_NE(nullptr, bih);
    EXPECT_EQ(sizeof(BITMAPINFOHEADER), bih->biSize);
    EXPECT_EQ(3, bih->biWidth);
    EXPECT_EQ(2, labs(bih->biHeight));
    EXPECT_EQ(24, bih->biBitCount);
    EXPECT_EQ((DWORD)BI_RGB, bih->biCompression);
    // 24-bit lines of 3 pixels take 12 bytes; the bottom line comes first
    // in a bottom-up DIB.
    EXPECT_GE(::GlobalSize(block), sizeof(BITMAPINFOHEADER) + 24);
    const BYTE* bitsStart = (const BYTE*)(bih + 1);
    const BYTE* topLine = bih->biHeight > 0 ? bitsStart + 12 : bitsStart;
    EXPECT_EQ(255, topLine[2]) << "red first in the top line";
    EXPECT_EQ(0, topLine[0]);
    ::GlobalUnlock(block);
    ::GlobalFree(block);
    EXPECT_EQ(nullptr, CQelPToolBarImages::BitmapToDIB(hbm, BI_BITFIELDS));
    ::DeleteObject(hbm);
}

TEST(ToolBarImagesHelpers, MirroringTurnsEachImageWithinItself) {
    // Two 3-wide images side by side: R G B | W K M.
    for (int bits : {24, 32}) {
        HBITMAP hbm = MakeDib(bits, 6, 1, {R, G, B, W, K, M});
        ASSERT_TRUE(CQelPToolBarImages::MirrorBitmap(hbm, 3)) << bits;
        const COLORREF expected[] = {B, G, R, M, K, W};
        for (int x = 0; x < 6; ++x) EXPECT_EQ(expected[x], PixelOf(hbm, x, 0)) << bits << " x " << x;
        ::DeleteObject(hbm);
    }
    // Two 2-high images stacked: R / G | B / W.
    for (int bits : {24, 32}) {
        HBITMAP hbm = MakeDib(bits, 1, 4, {R, G, B, W});
        ASSERT_TRUE(CQelPToolBarImages::MirrorBitmapVert(hbm, 2)) << bits;
        const COLORREF expected[] = {G, R, W, B};
        for (int y = 0; y < 4; ++y) EXPECT_EQ(expected[y], PixelOf(hbm, 0, y)) << bits << " y " << y;
        ::DeleteObject(hbm);
    }
}

TEST(ToolBarImagesHelpers, ConvertingTo32BitsMakesTheTransparentColourClear) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(2, 2));
    ASSERT_EQ(0, strip.AddImage(MakeDib(24, 2, 2, {R, M, G, M}), TRUE));
    strip.SetTransparentColor(kMagenta);
    ASSERT_EQ(24, strip.GetBitsPerPixel());
    ASSERT_TRUE(strip.ConvertTo32Bits());
    EXPECT_EQ(32, strip.GetBitsPerPixel());
    EXPECT_EQ(32, Depth(strip.GetImageWell()));
    EXPECT_EQ(QelNoColor, strip.GetTransparentColor());
    DibCanvas c(4, 4, DibCanvas::Argb(0xFF0000FF));  // blue
    QelImagePassState ps;
    ASSERT_TRUE(strip.PrepareDrawImage(ps));
    strip.Draw(&c.cdc(), 0, 0, 0);
    strip.EndDrawImage(ps);
    EXPECT_EQ(R, c.Pixel(0, 0));
    EXPECT_EQ(B, c.Pixel(1, 0)) << "the magenta pixel is clear";
    EXPECT_EQ(G, c.Pixel(0, 1));
    EXPECT_TRUE(strip.ConvertTo32Bits()) << "a 32-bit strip stays as it is";
}

TEST(ToolBarImagesHelpers, TheDepthIsUpgradedOnlyToAHigherModel) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(2, 1));
    ASSERT_EQ(0, strip.AddImage(MakeDib(24, 2, 1, {R, G}), TRUE));
    HBITMAP model24 = MakeDib(24, 1, 1, {K});
    HBITMAP model32 = MakeDib(32, 1, 1, {K});
    EXPECT_FALSE(strip.UpgradeBitDepth(model24)) << "not above the strip's depth";
    EXPECT_EQ(24, strip.GetBitsPerPixel());
    EXPECT_TRUE(strip.UpgradeBitDepth(model32));
    EXPECT_EQ(32, strip.GetBitsPerPixel());
    EXPECT_EQ(32, Depth(strip.GetImageWell()));
    EXPECT_EQ(G, PixelOf(strip.GetImageWell(), 1, 0)) << "the pixels come along";
    ::DeleteObject(model24);
    ::DeleteObject(model32);
}

TEST(ToolBarImagesHelpers, ASingleImageIsTheWholeBitmapAndOnlyFileStripsTakeImageUpdates) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(2, 2));
    ASSERT_EQ(2, strip.AddImage(MakeDib(24, 6, 4, {}), TRUE)) << "the index of the last image added";
    EXPECT_EQ(3, strip.GetCount());
    strip.SetSingleImage();
    EXPECT_EQ(CSize(6, 4), strip.GetImageSize());
    EXPECT_EQ(1, strip.GetCount());
    HBITMAP patch = MakeDib(24, 6, 4, {});
    EXPECT_FALSE(strip.UpdateImage(0, patch)) << "the strip was not loaded from a file";
    ::DeleteObject(patch);
}

TEST(ToolBarImagesHelpers, SystemColoursMapBackToTheStandardColours) {
    const struct {
        int sys;
        COLORREF standard;
    } cases[] = {{COLOR_BTNTEXT, RGB(0, 0, 0)},
                 {COLOR_BTNSHADOW, RGB(128, 128, 128)},
                 {COLOR_BTNFACE, RGB(192, 192, 192)},
                 {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)}};
    auto swapRB = [](COLORREF c) { return RGB(GetBValue(c), GetGValue(c), GetRValue(c)); };
    for (const auto& c : cases) {
        const COLORREF sys = g_QelGlobalData.GetSysColor(c.sys);
        // The first entry of the map whose system colour matches answers.
        COLORREF first = QelNoColor;
        for (const auto& d : cases)
            if (first == QelNoColor && g_QelGlobalData.GetSysColor(d.sys) == sys) first = d.standard;
        EXPECT_EQ(first, CQelPToolBarImages::MapFromSysColor(sys, FALSE)) << c.sys;
        EXPECT_EQ(swapRB(first), CQelPToolBarImages::MapFromSysColor(swapRB(sys), TRUE)) << c.sys << " as RGBQUAD";
    }
    // A colour that is no system colour of the map comes back as it is.
    EXPECT_EQ(RGB(1, 2, 3), CQelPToolBarImages::MapFromSysColor(RGB(1, 2, 3), FALSE));
}

}  // namespace
