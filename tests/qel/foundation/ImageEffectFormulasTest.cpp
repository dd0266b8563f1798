// Image effects checked against their formulas: the colourizing of a lookup
// table, grey lookups, the limit of the grey factor and brightness scaling of
// eligible pixels only.
#include <afx.h>

#include <gtest/gtest.h>

#include "CQelPDrawManager.h"
#include "QelColorLookupTable.h"
#include "QelImageProcessing.h"
#include "QelNoColor.h"

namespace {

// A one-row top-down DIB section of 24 or 32 bits; pixels are read and set
// as blue, green, red (and alpha) bytes.
class RowDib {
public:
    RowDib(int w, int bpp) : bpp_(bpp) {
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = -1;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = (WORD)bpp;
        bi.bmiHeader.biCompression = BI_RGB;
        hbm = ::CreateDIBSection(NULL, &bi, DIB_RGB_COLORS, (void**)&bits_, NULL, 0);
    }
    ~RowDib() {
        if (hbm != NULL) ::DeleteObject(hbm);
    }
    BYTE* At(int x) {
        ::GdiFlush();
        return bits_ + x * (bpp_ / 8);
    }
    void Set(int x, BYTE r, BYTE g, BYTE b, BYTE a = 255) {
        BYTE* p = At(x);
        p[0] = b, p[1] = g, p[2] = r;
        if (bpp_ == 32) p[3] = a;
    }
    COLORREF Rgb(int x) {
        const BYTE* p = At(x);
        return RGB(p[2], p[1], p[0]);
    }
    HBITMAP hbm = NULL;

private:
    int bpp_;
    BYTE* bits_ = NULL;
};

void ExpectNearRgb(COLORREF expected, COLORREF actual, const char* what) {
    EXPECT_NEAR(GetRValue(expected), GetRValue(actual), 1) << what;
    EXPECT_NEAR(GetGValue(expected), GetGValue(actual), 1) << what;
    EXPECT_NEAR(GetBValue(expected), GetBValue(actual), 1) << what;
}

// Colourizing with pure red: d = 0.299; entry i of the identity table has
// e = i / 127.5, lightness e x d up to e = 1 and (e - 1)(1 - d) + d above.
TEST(ImageEffectFormulas, ColorizeFollowsTheLightnessFormula) {
    const struct {
        int percent;
        int entry;
        COLORREF expected;
        const char* what;
    } cases[] = {
        {100, 0, RGB(0, 0, 0), "black stays black"},
        {100, 64, RGB(77, 0, 0), "e 0.502: lightness 0.150"},
        {100, 128, RGB(154, 0, 0), "e 1.004: lightness 0.302"},
        {100, 255, RGB(255, 255, 255), "e 2: lightness 1"},
        {50, 128, RGB(115, 38, 38), "half the saturation"},
        {200, 128, RGB(154, 0, 0), "percent above 100 counts as 100"},
    };
    for (const auto& c : cases) {
        QelColorLookupTable table;
        table.Colorize(RGB(255, 0, 0), c.percent);
        const COLORREF got = RGB(table.m_planes[2][c.entry], table.m_planes[1][c.entry], table.m_planes[0][c.entry]);
        ExpectNearRgb(c.expected, got, c.what);
    }
}

// With the grey flag all three channels look up the grey value
// (299 red + 587 green + 114 blue) / 1000 in their own plane.
TEST(ImageEffectFormulas, GreyFlagLooksUpTheGreyValueInEachPlane) {
    QelColorLookupTable table;
    for (int i = 0; i < 256; ++i) {
        table.m_planes[2][i] = (BYTE)(255 - i);
        table.m_planes[1][i] = (BYTE)i;
        table.m_planes[0][i] = (BYTE)(i / 2);
    }
    RowDib dib(2, 24);
    dib.Set(0, 30, 20, 10);
    dib.Set(1, 30, 20, 10);
    ASSERT_TRUE(MapBitmapColors(dib.hbm, QelNoColor, FALSE, table, TRUE));
    // Grey (8970 + 11740 + 1140) / 1000 = 21.
    EXPECT_EQ(RGB(234, 21, 10), dib.Rgb(0));

    RowDib plain(1, 24);
    plain.Set(0, 30, 20, 10);
    ASSERT_TRUE(MapBitmapColors(plain.hbm, QelNoColor, FALSE, table, FALSE));
    EXPECT_EQ(RGB(225, 20, 5), plain.Rgb(0));
}

// The grey factor scales the weights 0.299, 0.587, 0.114 and is limited to 2.
TEST(ImageEffectFormulas, GreyFactorIsLimitedToTwo) {
    const struct {
        double factor;
        int grey;
    } cases[] = {{0.5, 50}, {2.0, 200}, {3.0, 200}};
    for (const auto& c : cases) {
        RowDib dib(1, 24);
        dib.Set(0, 100, 100, 100);
        ASSERT_TRUE(GrayBitmap(dib.hbm, QelNoColor, FALSE, c.factor));
        const BYTE* p = dib.At(0);
        EXPECT_NEAR(c.grey, p[0], 1) << c.factor;
        EXPECT_EQ(p[0], p[1]) << c.factor;
        EXPECT_EQ(p[0], p[2]) << c.factor;
    }
}

// A factor above 1 lightens by factor - 1; the transparent colour of a 24-bit
// bitmap and 32-bit pixels of alpha 0 are left alone.
TEST(ImageEffectFormulas, BrightnessLightensOnlyEligiblePixels) {
    const COLORREF accent = RGB(43, 87, 154);
    RowDib dib(2, 24);
    dib.Set(0, 43, 87, 154);
    dib.Set(1, 255, 0, 255);
    ASSERT_TRUE(ScaleBitmapBrightness(dib.hbm, RGB(255, 0, 255), 1.5));
    EXPECT_EQ(CQelPDrawManager::LightenColor(accent, 0.5, TRUE), dib.Rgb(0));
    EXPECT_NE(accent, dib.Rgb(0));
    EXPECT_EQ(RGB(255, 0, 255), dib.Rgb(1));

    RowDib alpha(2, 32);
    alpha.Set(0, 43, 87, 154, 255);
    alpha.Set(1, 43, 87, 154, 0);
    ASSERT_TRUE(ScaleBitmapBrightness(alpha.hbm, QelNoColor, 0.5));
    EXPECT_EQ(CQelPDrawManager::DarkenColor(accent, 0.5, TRUE), alpha.Rgb(0));
    EXPECT_EQ(accent, alpha.Rgb(1));
    EXPECT_EQ(0, alpha.At(1)[3]);
}

}  // namespace
