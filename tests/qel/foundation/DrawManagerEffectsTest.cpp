// Per-pixel effects of the draw manager on a device context, and the alpha
// helpers on 32-bit bitmaps.
#include <cstdint>
#include <gtest/gtest.h>

#include "CQelPDrawManager.h"
#include "CQelPToolBarImages.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

TEST(DrawManagerEffects, MirrorRectReversesLinesOrColumns) {
    DibCanvas c(4, 2);
    const uint32_t abcd[4] = {0xFF0000AA, 0xFF0000BB, 0xFF0000CC, 0xFF0000DD};
    for (int x = 0; x < 4; ++x) c.SetRaw(x, 0, abcd[x]), c.SetRaw(x, 1, 0xFF000011);
    CQelPDrawManager dm(c.cdc());
    dm.MirrorRect(CRect(0, 0, 4, 1), TRUE);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(c.Raw(x, 0) & 0xFFFFFF, abcd[3 - x] & 0xFFFFFF);
    dm.MirrorRect(CRect(0, 0, 4, 2), FALSE);
    EXPECT_EQ(c.Raw(0, 0) & 0xFFFFFF, 0x11u);
    EXPECT_EQ(c.Raw(0, 1) & 0xFFFFFF, 0xDDu);
    dm.MirrorRect(CRect(2, 0, 6, 1), TRUE);  // not wholly inside the DC: nothing
    EXPECT_EQ(c.Raw(2, 1) & 0xFFFFFF, 0xBBu);
}

TEST(DrawManagerEffects, HighlightRect) {
    DibCanvas c(4, 1);
    c.SetRaw(0, 0, 0xFF646464);  // (100, 100, 100)
    c.SetRaw(1, 0, 0xFFC0C0C0);  // the transparent colour
    c.SetRaw(2, 0, 0xFF000000);
    c.SetRaw(3, 0, 0xFF0A1428);
    CQelPDrawManager dm(c.cdc());
    EXPECT_TRUE(dm.HighlightRect(CRect(0, 0, 4, 1), 100));  // 100 %: nothing
    EXPECT_EQ(c.Pixel(0, 0), RGB(100, 100, 100));
    ASSERT_TRUE(dm.HighlightRect(CRect(0, 0, 4, 1), 150, RGB(192, 192, 192)));
    EXPECT_EQ(c.Pixel(0, 0), RGB(150, 150, 150));
    EXPECT_EQ(c.Pixel(1, 0), RGB(192, 192, 192));  // transparent colour kept
    EXPECT_EQ(c.Pixel(2, 0), RGB(128, 128, 128));  // a zero channel grows with the factor
    // Blending towards a colour; a blend with more than 100 % is refused.
    ASSERT_TRUE(dm.HighlightRect(CRect(3, 0, 4, 1), 50, QelNoColor, 0, RGB(110, 120, 140)));
    EXPECT_EQ(c.Pixel(3, 0), RGB(63, 75, 100));  // (15, 30, 60) after the 150 % pass; MulDiv rounds
    EXPECT_FALSE(dm.HighlightRect(CRect(0, 0, 4, 1), 150, QelNoColor, 0, RGB(1, 1, 1)));
    // With a tolerance, pixels near the transparent colour stay.
    DibCanvas t(2, 1);
    t.SetRaw(0, 0, 0xFFFAFAFA), t.SetRaw(1, 0, 0xFF808080);
    CQelPDrawManager(t.cdc()).HighlightRect(CRect(0, 0, 2, 1), 50, QelNoColor, 10);
    EXPECT_EQ(t.Pixel(0, 0), RGB(250, 250, 250));
    EXPECT_EQ(t.Pixel(1, 0), RGB(64, 64, 64));
}

TEST(DrawManagerEffects, LowColourHighlightIsDithered) {
    int saved = g_QelGlobalData.nBitsPerPixel;
    g_QelGlobalData.nBitsPerPixel = 8;
    DibCanvas c(4, 4), expected(4, 4);
    EXPECT_TRUE(CQelPDrawManager(c.cdc()).HighlightRect(CRect(0, 0, 4, 4), 150));
    ::FillRect(expected.cdc().GetSafeHdc(), CRect(0, 0, 4, 4), (HBRUSH)g_QelGlobalData.brLight.GetSafeHandle());
    g_QelGlobalData.nBitsPerPixel = saved;
    EXPECT_TRUE(c.SameColors(expected));
}

TEST(DrawManagerEffects, GrayRect) {
    DibCanvas c(3, 1);
    c.SetRaw(0, 0, 0xFFFF0000);  // red: lightness 0.5
    c.SetRaw(1, 0, 0xFFFF00FF);  // transparent
    c.SetRaw(2, 0, 0xFF00FF00);
    CQelPDrawManager dm(c.cdc());
    ASSERT_TRUE(dm.GrayRect(CRect(0, 0, 3, 1), -1, RGB(255, 0, 255), RGB(255, 255, 255)));
    EXPECT_EQ(c.Pixel(0, 0), RGB(191, 191, 191));  // 127 + (255 - 127) / 2
    EXPECT_EQ(c.Pixel(1, 0), RGB(255, 0, 255));
    ASSERT_TRUE(dm.GrayRect(CRect(2, 0, 3, 1), 50, QelNoColor));
    EXPECT_EQ(c.Pixel(2, 0), RGB(96, 96, 96));  // grey 191 at half: trunc(95.5 + 0.5)
}

TEST(DrawManagerEffects, FillAlphaAndRotation) {
    DibCanvas c(3, 2, DibCanvas::Argb(0x00102030));
    CQelPDrawManager(c.cdc()).FillAlpha(CRect(0, 0, 2, 2), 0x80);
    EXPECT_EQ(c.Raw(0, 0), 0x80102030u);
    EXPECT_EQ(c.Raw(2, 0), 0x00102030u);

    DibCanvas src(2, 3), dst(3, 2);  // source holds the image with width and height exchanged
    src.SetRaw(0, 0, 0xFF0000FF);
    src.SetRaw(1, 2, 0xFF00FF00);
    CQelPDrawManager dm(dst.cdc());
    dm.DrawRotated(CRect(0, 0, 3, 2), src.cdc(), FALSE);  // mirror about the diagonal
    EXPECT_EQ(dst.Pixel(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(dst.Pixel(2, 1), RGB(0, 255, 0));
    dm.DrawRotated(CRect(0, 0, 3, 2), src.cdc(), TRUE);  // a quarter turn
    EXPECT_EQ(dst.Pixel(2, 0), RGB(0, 0, 255));
    EXPECT_EQ(dst.Pixel(0, 1), RGB(0, 255, 0));
}

TEST(DrawManagerEffects, BitmapAlphaHelpers) {
    uint32_t* bits = NULL;
    HBITMAP hbm = CQelPDrawManager::CreateBitmap32(CSize(4, 4), (void**)&bits);
    for (int i = 0; i < 16; ++i) bits[i] = 0xFF123456;
    bits[15] = 0xFF00FF00;  // row 0 (top), x 3: stored last in a bottom-up DIB
    CQelPDrawManager::SetBitmapAlpha(hbm, CRect(0, 0, 2, 2), 0x40);
    EXPECT_EQ(bits[12] >> 24, 0x40u);  // top-left pixel
    EXPECT_EQ(bits[0] >> 24, 0xFFu);   // bottom-left: outside the rectangle
    CQelPDrawManager::MakeBitmapColorTransparent(hbm, CRect(0, 0, 4, 4), RGB(0, 255, 0));
    EXPECT_EQ(bits[15], 0u);
    EXPECT_EQ(bits[14], 0xFF123456u);
    CQelPDrawManager::SetBitmapAlpha(NULL, CRect(0, 0, 2, 2), 0);
    ::DeleteObject(hbm);

    // A copy of a device bitmap: the transparent colour becomes alpha 0, the rest opaque.
    HDC screen = ::GetDC(NULL);
    HBITMAP ddb = ::CreateCompatibleBitmap(screen, 2, 1);
    ::ReleaseDC(NULL, screen);
    HDC hdc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(hdc, ddb);
    ::SetPixel(hdc, 0, 0, RGB(255, 0, 255));
    ::SetPixel(hdc, 1, 0, RGB(1, 2, 3));
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
    uint32_t* copyBits = NULL;
    HBITMAP copy = CQelPDrawManager::CreateBitmap32FromBitmap(ddb, RGB(255, 0, 255));
    DIBSECTION ds;
    ::GetObjectW(copy, sizeof(ds), &ds);
    copyBits = (uint32_t*)ds.dsBm.bmBits;
    EXPECT_EQ(copyBits[0], 0u);
    EXPECT_EQ(copyBits[1], 0xFF010203u);
    ::DeleteObject(copy);
    ::DeleteObject(ddb);
}

TEST(ToolBarImagesDraw, ShadowOnALowColourScreenDrawsNothing) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(4, 4));
    ASSERT_TRUE(strip.Load(30001));
    int saved = g_QelGlobalData.nBitsPerPixel;
    DibCanvas c(8, 8), blank(8, 8);
    QelImagePassState ps;
    ASSERT_TRUE(strip.PrepareDrawImage(ps));
    g_QelGlobalData.nBitsPerPixel = 8;
    EXPECT_TRUE(strip.Draw(&c.cdc(), 0, 0, 0, FALSE, FALSE, FALSE, TRUE));
    g_QelGlobalData.nBitsPerPixel = saved;
    strip.EndDrawImage(ps);
    EXPECT_TRUE(c.SameColors(blank));
}

}  // namespace
