// Gradients and shapes of the draw manager, checked pixel by pixel in 32-bit
// DIB sections.
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

#include "CQelPDrawManager.h"
#include "CQelPToolBarImages.h"
#include "DibCanvas.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kStart = RGB(0, 40, 200);
const COLORREF kFinish = RGB(255, 140, 8);

COLORREF Band(int i) {
    return RGB((GetRValue(kStart) * (64 - i) + GetRValue(kFinish) * i) >> 6,
               (GetGValue(kStart) * (64 - i) + GetGValue(kFinish) * i) >> 6,
               (GetBValue(kStart) * (64 - i) + GetBValue(kFinish) * i) >> 6);
}

TEST(DrawManagerGradient, VerticalBandsFollowTheFormula) {
    DibCanvas c(128, 8);
    CQelPDrawManager dm(c.cdc());
    dm.FillGradient(CRect(0, 0, 128, 8), kStart, kFinish, FALSE);
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(c.Pixel(2 * i, 3), Band(i)) << "band " << i;
        EXPECT_EQ(c.Pixel(2 * i + 1, 7), Band(i)) << "band " << i;
    }
    EXPECT_NE(c.Pixel(127, 0), kFinish);  // band 63 is one 64th short of the finish colour
}

TEST(DrawManagerGradient, HorizontalRunsFromBottomToTop) {
    DibCanvas c(4, 64);
    CQelPDrawManager dm(c.cdc());
    dm.FillGradient(CRect(0, 0, 4, 64), kStart, kFinish, TRUE);
    EXPECT_EQ(c.Pixel(0, 63), Band(0));
    EXPECT_EQ(c.Pixel(0, 0), Band(63));
    EXPECT_EQ(c.Pixel(2, 63 - 20), Band(20));
}

TEST(DrawManagerGradient, FlatBandsOnly) {
    // 60 % flat at the start and 50 % of the rest at the end: nothing between.
    DibCanvas c(4, 100);
    CQelPDrawManager dm(c.cdc());
    dm.FillGradient(CRect(0, 0, 4, 100), kStart, kFinish, TRUE, 60, 50);
    EXPECT_EQ(c.Pixel(1, 0), kFinish);  // the start band is the top band, in the finish colour
    EXPECT_EQ(c.Pixel(1, 59), kFinish);
    EXPECT_EQ(c.Pixel(1, 60), kWhite);  // unpainted
    EXPECT_EQ(c.Pixel(1, 79), kWhite);
    EXPECT_EQ(c.Pixel(1, 80), kStart);
    EXPECT_EQ(c.Pixel(1, 99), kStart);
}

TEST(DrawManagerGradient, EqualColoursAreOneSolidFill) {
    DibCanvas c(10, 10);
    CQelPDrawManager dm(c.cdc());
    dm.FillGradient(CRect(1, 1, 9, 9), kStart, kStart, FALSE, 10, 10);
    for (int y = 1; y < 9; ++y)
        for (int x = 1; x < 9; ++x) EXPECT_EQ(c.Pixel(x, y), kStart);
    EXPECT_EQ(c.Pixel(0, 0), kWhite);
}

TEST(DrawManagerGradient, AngleNinetyEqualsHorizontal) {
    DibCanvas a(30, 70), b(30, 70);
    CQelPDrawManager(a.cdc()).FillGradientByAngle(CRect(0, 0, 30, 70), kStart, kFinish, 90);
    CQelPDrawManager(b.cdc()).FillGradient(CRect(0, 0, 30, 70), kStart, kFinish, TRUE);
    EXPECT_TRUE(a.SameColors(b));
    DibCanvas d(30, 70), e(30, 70);
    CQelPDrawManager(d.cdc()).FillGradientByAngle(CRect(0, 0, 30, 70), kStart, kFinish, 180);
    CQelPDrawManager(e.cdc()).FillGradient(CRect(0, 0, 30, 70), kFinish, kStart, FALSE);
    EXPECT_TRUE(d.SameColors(e));
}

TEST(DrawManagerGradient, SlantedBandsCoverTheRectangle) {
    DibCanvas c(80, 40);
    CQelPDrawManager(c.cdc()).FillGradientByAngle(CRect(0, 0, 80, 40), kStart, kFinish, 45);
    std::set<COLORREF> bands;
    for (int i = 0; i < 64; ++i) bands.insert(Band(i));
    std::set<COLORREF> seen;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            ASSERT_TRUE(bands.count(c.Pixel(x, y))) << x << "," << y;
            seen.insert(c.Pixel(x, y));
        }
    EXPECT_GT(seen.size(), 40u);
    // Slanted: along one line the colour changes, and a band moves between lines.
    EXPECT_NE(c.Pixel(40, 0), c.Pixel(40, 39));
}

TEST(DrawManagerGradient, DrawOnGlassMakesTheFillOpaque) {
    DibCanvas c(16, 16, DibCanvas::Argb(0));
    g_bDrawOnGlass = TRUE;
    CQelPDrawManager(c.cdc()).FillGradient(CRect(0, 0, 16, 16), kStart, kFinish, FALSE);
    g_bDrawOnGlass = FALSE;
    EXPECT_EQ(c.Raw(0, 0) >> 24, 255u);
    EXPECT_EQ(c.Raw(15, 15) >> 24, 255u);
    EXPECT_EQ(c.Pixel(0, 0), Band(3));  // 16 pixels: bands 0 to 2 are empty
}

TEST(DrawManagerGradient, TwoPartGradientAndFrame) {
    DibCanvas c(6, 20), f(6, 20);
    CQelPDrawManager::FillTwoPartGradient(&c.cdc(), CRect(0, 0, 6, 20), RGB(0, 0, 0), RGB(100, 100, 100),
                                          RGB(200, 0, 0), RGB(0, 0, 200));
    EXPECT_EQ(c.Pixel(3, 0), RGB(0, 0, 0));
    EXPECT_EQ(c.Pixel(3, 5), RGB(50, 50, 50));  // fraction 5 * 2 / 20
    EXPECT_EQ(c.Pixel(3, 10), RGB(200, 0, 0));  // second half starts at the middle
    EXPECT_EQ(c.Pixel(3, 15), RGB(100, 0, 100));
    CQelPDrawManager::DrawTwoPartGradientFrame(&f.cdc(), CRect(0, 0, 6, 20), RGB(0, 0, 0), RGB(100, 100, 100),
                                               RGB(200, 0, 0), RGB(0, 0, 200));
    EXPECT_EQ(f.Pixel(3, 0), RGB(0, 0, 0));
    EXPECT_EQ(f.Pixel(3, 19), RGB(0, 0, 200));
    EXPECT_EQ(f.Pixel(0, 5), RGB(50, 50, 50));
    EXPECT_EQ(f.Pixel(5, 15), RGB(100, 0, 100));
    EXPECT_EQ(f.Pixel(3, 5), kWhite);
}

std::string Row(DibCanvas& c, int y, int x0, int x1, COLORREF on) {
    std::string s;
    for (int x = x0; x <= x1; ++x) s += c.Pixel(x, y) == on ? '#' : (c.Pixel(x, y) == kWhite ? '.' : '?');
    return s;
}

TEST(DrawManagerShape, DashedLine) {
    DibCanvas c(16, 3);
    CQelPDrawManager(c.cdc()).DrawLine(0, 1, 10, 1, RGB(0, 0, 0), 2);
    EXPECT_EQ(Row(c, 1, 0, 12, RGB(0, 0, 0)), "##...##...#..");
    EXPECT_EQ(Row(c, 0, 0, 12, RGB(0, 0, 0)), ".............");
}

TEST(DrawManagerShape, BresenhamPoints) {
    DibCanvas c(8, 4);
    CQelPDrawManager(c.cdc()).DrawLine(0, 0, 4, 2, RGB(10, 20, 30));
    EXPECT_EQ(Row(c, 0, 0, 5, RGB(10, 20, 30)), "##....");
    EXPECT_EQ(Row(c, 1, 0, 5, RGB(10, 20, 30)), "..##..");
    EXPECT_EQ(Row(c, 2, 0, 5, RGB(10, 20, 30)), "....#.");
    // The same line drawn backwards covers the same end points.
    DibCanvas d(8, 4);
    CQelPDrawManager(d.cdc()).DrawLine(4, 2, 0, 0, RGB(10, 20, 30));
    EXPECT_EQ(d.Pixel(0, 0), RGB(10, 20, 30));
    EXPECT_EQ(d.Pixel(4, 2), RGB(10, 20, 30));
}

TEST(DrawManagerShape, DegenerateShapesDrawNothing) {
    DibCanvas c(20, 20), blank(20, 20);
    CQelPDrawManager dm(c.cdc());
    dm.DrawEllipse(CRect(2, 2, 4, 12), RGB(0, 0, 0), RGB(0, 0, 0));  // 2 wide
    dm.DrawLine(3, 3, 3, 3, RGB(0, 0, 0));
    dm.DrawLineAntiAliased(3.5, 3.5, 3.5, 3.5, RGB(0, 0, 0));
    dm.DrawRect(CRect(5, 5, 5, 9), RGB(0, 0, 0), RGB(0, 0, 0));
    dm.DrawRect(CRect(5, 5, 9, 9), QelNoColor, QelNoColor);
    dm.DrawArc(CRect(1, 1, 1, 9), 0, 90, FALSE, RGB(0, 0, 0));
    dm.DrawLine(1, 1, 5, 5, QelNoColor);
    EXPECT_TRUE(c.SameColors(blank));
    EXPECT_EQ(CQelPDrawManager::CreateBitmap32(CSize(0, 5), NULL), (HBITMAP)NULL);
    EXPECT_EQ(CQelPDrawManager::CreateBitmap32(CSize(5, 0), NULL), (HBITMAP)NULL);
}

TEST(DrawManagerShape, FlatArcIsAHorizontalLine) {
    DibCanvas c(14, 4);
    CQelPDrawManager(c.cdc()).DrawArc(CRect(0, 0, 10, 2), 0, 180, FALSE, RGB(0, 0, 0));
    EXPECT_EQ(Row(c, 1, 0, 11, RGB(0, 0, 0)), "###########.");
    EXPECT_EQ(Row(c, 0, 0, 11, RGB(0, 0, 0)), "............");
}

TEST(DrawManagerShape, RectangleFillAndFrame) {
    DibCanvas c(8, 8);
    CQelPDrawManager dm(c.cdc());
    dm.DrawRect(CRect(1, 1, 6, 5), RGB(0, 200, 0), RGB(200, 0, 0));
    EXPECT_EQ(c.Pixel(1, 1), RGB(200, 0, 0));
    EXPECT_EQ(c.Pixel(5, 4), RGB(200, 0, 0));
    EXPECT_EQ(c.Pixel(3, 2), RGB(0, 200, 0));
    EXPECT_EQ(c.Pixel(6, 5), kWhite);
    // Frame only: the inside keeps what was there.
    DibCanvas f(8, 8);
    CQelPDrawManager(f.cdc()).DrawRect(CRect(6, 5, 1, 1), QelNoColor, RGB(200, 0, 0));  // normalised
    EXPECT_EQ(f.Pixel(1, 1), RGB(200, 0, 0));
    EXPECT_EQ(f.Pixel(3, 2), kWhite);
}

TEST(DrawManagerShape, FocusRectPattern) {
    DibCanvas c(8, 6);
    CQelPDrawManager(c.cdc()).DrawFocusRect(CRect(0, 0, 7, 5), RGB(0, 0, 0));
    const COLORREF k = RGB(0, 0, 0);
    // Odd x on the top and bottom lines; the sides at odd distances from the bottom line.
    EXPECT_EQ(Row(c, 0, 0, 7, k), ".#.#.#..");
    EXPECT_EQ(Row(c, 1, 0, 7, k), "#.....#.");
    EXPECT_EQ(Row(c, 2, 0, 7, k), "........");
    EXPECT_EQ(Row(c, 3, 0, 7, k), "#.....#.");
    EXPECT_EQ(Row(c, 4, 0, 7, k), ".#.#.#..");
}

TEST(DrawManagerShape, AntiAliasedLineCoverage) {
    DibCanvas c(16, 8);
    CQelPDrawManager dm(c.cdc());
    dm.DrawLineAntiAliased(1.0, 2.0, 12.0, 2.0, RGB(0, 0, 0));
    EXPECT_EQ(c.Pixel(6, 2), RGB(0, 0, 0));  // full coverage
    EXPECT_EQ(c.Pixel(6, 3), kWhite);        // none
    DibCanvas h(16, 8);
    CQelPDrawManager(h.cdc()).DrawLineAntiAliased(1.0, 2.5, 12.0, 2.5, RGB(0, 0, 0));
    // Half coverage on the two lines across: alpha 128 and 127 over white.
    EXPECT_TRUE(NearColor(h.Pixel(6, 2), RGB(127, 127, 127))) << std::hex << h.Raw(6, 2);
    EXPECT_TRUE(NearColor(h.Pixel(6, 3), RGB(128, 128, 128))) << std::hex << h.Raw(6, 3);
}

TEST(DrawManagerShape, EllipseFillAndSoftEdge) {
    DibCanvas c(21, 21);
    CQelPDrawManager(c.cdc()).DrawEllipse(CRect(0, 0, 21, 21), RGB(0, 0, 255), QelNoColor);
    EXPECT_EQ(c.Pixel(10, 10), RGB(0, 0, 255));
    EXPECT_EQ(c.Pixel(0, 0), kWhite);
    EXPECT_EQ(c.Pixel(20, 20), kWhite);
    // The edge is drawn in the fill colour, partly covered: blue over white only.
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x) {
            COLORREF p = c.Pixel(x, y);
            ASSERT_TRUE(GetBValue(p) == 255 && GetRValue(p) == GetGValue(p)) << x << "," << y;
        }
    // Symmetric about both axes.
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x) ASSERT_TRUE(NearColor(c.Pixel(x, y), c.Pixel(20 - x, 20 - y))) << x << "," << y;
}

TEST(DrawManagerShape, ArcKeepsOnlyItsQuarter) {
    DibCanvas c(21, 21);
    // Counter-clockwise from 3 o'clock to 12 o'clock: the upper right quarter.
    CQelPDrawManager(c.cdc()).DrawArc(CRect(0, 0, 21, 21), 0, 90, FALSE, RGB(0, 0, 0));
    bool upperRight = false;
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x) {
            if (c.Pixel(x, y) == kWhite) continue;
            if (x >= 10 && y <= 10)
                upperRight = true;
            else
                ADD_FAILURE() << "pixel outside the arc at " << x << "," << y;
        }
    EXPECT_TRUE(upperRight);
    // Clockwise from 0 to 90 is the other three quarters.
    DibCanvas d(21, 21);
    CQelPDrawManager(d.cdc()).DrawArc(CRect(0, 0, 21, 21), 0, 90, TRUE, RGB(0, 0, 0));
    EXPECT_NE(d.Pixel(0, 10), kWhite);
    EXPECT_NE(d.Pixel(10, 20), kWhite);
}

TEST(DrawManagerShape, CheckMarkOnGlassUsesAlphaLines) {
    DibCanvas c(16, 16);
    g_bDrawOnGlass = TRUE;
    CQelPDrawManager(c.cdc()).DrawCheckMark(CRect(2, 2, 12, 12), RGB(0, 0, 0), 2);
    g_bDrawOnGlass = FALSE;
    EXPECT_EQ(c.Pixel(2, 7), RGB(0, 0, 0));   // start of the short stroke
    EXPECT_EQ(c.Pixel(12, 2), RGB(0, 0, 0));  // end of the long stroke
    EXPECT_EQ(c.Pixel(14, 14), kWhite);
    DibCanvas d(16, 16), blank(16, 16);
    CQelPDrawManager(d.cdc()).DrawCheckMark(CRect(2, 2, 12, 12), RGB(0, 0, 0), 0);
    EXPECT_TRUE(d.SameColors(blank));
}

TEST(DrawManagerShape, AlphaBlendOrCopyWithoutBlending) {
    // Without AlphaBlend the shapes composite over a copy of the destination.
    QEL_ALPHABLEND saved = g_pfnAlphaBlend;
    CQelPDrawManager::IsAlphaBlendAvailable();
    saved = g_pfnAlphaBlend;
    g_pfnAlphaBlend = NULL;
    DibCanvas c(16, 8, DibCanvas::Argb(0xFF00FF00));
    CQelPDrawManager(c.cdc()).DrawLineAntiAliased(1.0, 2.5, 12.0, 2.5, RGB(0, 0, 0));
    CQelPDrawManager(c.cdc()).DrawLine(0, 6, 10, 6, RGB(255, 0, 0), 2);
    g_pfnAlphaBlend = saved;
    EXPECT_TRUE(NearColor(c.Pixel(6, 2), RGB(0, 127, 0)));
    EXPECT_EQ(c.Pixel(0, 6), RGB(255, 0, 0));
    EXPECT_EQ(c.Pixel(2, 6), RGB(0, 255, 0));  // dash gap keeps the destination
}

}  // namespace

#include "QelNoColor.h"
#include "QelScopedBrush.h"
#include "QelScopedPen.h"

namespace {

TEST(DrawManagerScopes, BrushAndPenComeBack) {
    DibCanvas c(8, 8);
    HDC hdc = c.cdc().GetSafeHdc();
    HGDIOBJ brushBefore = ::GetCurrentObject(hdc, OBJ_BRUSH), penBefore = ::GetCurrentObject(hdc, OBJ_PEN);
    {
        QelScopedBrush brush(&c.cdc(), RGB(1, 2, 3));
        QelScopedPen pen(&c.cdc(), RGB(4, 5, 6), 1, PS_SOLID);
        LOGBRUSH lb;
        ::GetObjectW(::GetCurrentObject(hdc, OBJ_BRUSH), sizeof(lb), &lb);
        EXPECT_EQ(lb.lbColor, RGB(1, 2, 3));
        ::Rectangle(hdc, 0, 0, 8, 8);
    }
    EXPECT_EQ(::GetCurrentObject(hdc, OBJ_BRUSH), brushBefore);
    EXPECT_EQ(::GetCurrentObject(hdc, OBJ_PEN), penBefore);
    EXPECT_EQ(c.Pixel(0, 0), RGB(4, 5, 6));
    EXPECT_EQ(c.Pixel(3, 3), RGB(1, 2, 3));
    {
        QelScopedPen none(&c.cdc(), (CPen*)NULL);  // selects nothing
        EXPECT_EQ(::GetCurrentObject(hdc, OBJ_PEN), penBefore);
    }
}

}  // namespace

namespace {

TEST(DrawManagerGradient, SplitGradientPutsOnePairOnEachSide) {
    const COLORREF a1 = RGB(0, 0, 0), a2 = RGB(128, 64, 0), b1 = RGB(0, 200, 0), b2 = RGB(200, 0, 200);
    auto band = [](COLORREF s, COLORREF f, int i) {
        return RGB((GetRValue(s) * (64 - i) + GetRValue(f) * i) >> 6, (GetGValue(s) * (64 - i) + GetGValue(f) * i) >> 6,
                   (GetBValue(s) * (64 - i) + GetBValue(f) * i) >> 6);
    };
    // Split at 30 % of 128 lines (y = 38): each part runs bottom to top.
    DibCanvas h(4, 128);
    CQelPDrawManager(h.cdc()).FillSplitGradient(CRect(0, 0, 4, 128), a1, a2, b1, b2, TRUE, 30);
    EXPECT_EQ(h.Pixel(1, 37), band(a1, a2, 1));  // bottom line of the upper part (band 0 is empty at 38 lines)
    EXPECT_EQ(h.Pixel(1, 0), band(a1, a2, 63));
    EXPECT_EQ(h.Pixel(1, 127), b1);  // bottom line of the lower part
    EXPECT_EQ(h.Pixel(1, 38), band(b1, b2, 63));
    // Without bHorz the split is at x = 64 of 128 and each part runs left to right.
    DibCanvas v(128, 3);
    CQelPDrawManager(v.cdc()).FillSplitGradient(CRect(0, 0, 128, 3), a1, a2, b1, b2, FALSE, 50);
    EXPECT_EQ(v.Pixel(0, 1), a1);
    EXPECT_EQ(v.Pixel(63, 1), band(a1, a2, 63));
    EXPECT_EQ(v.Pixel(64, 1), b1);
    EXPECT_EQ(v.Pixel(127, 1), band(b1, b2, 63));
    // The percentage is held within 0..100: 150 gives the whole rectangle to the first pair.
    DibCanvas w(64, 2);
    CQelPDrawManager(w.cdc()).FillSplitGradient(CRect(0, 0, 64, 2), a1, a2, b1, b2, FALSE, 150);
    EXPECT_EQ(w.Pixel(63, 0), band(a1, a2, 63));
}

TEST(DrawManagerShape, NarrowArcIsAVerticalLine) {
    DibCanvas c(8, 14);
    CQelPDrawManager(c.cdc()).DrawArc(CRect(3, 1, 5, 11), 0, 180, FALSE, RGB(0, 0, 0));
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(c.Pixel(x, y), (x == 4 && y >= 1 && y <= 11) ? RGB(0, 0, 0) : kWhite) << x << "," << y;
    // A box below one pixel in either direction draws nothing.
    DibCanvas d(8, 14), blank(8, 14);
    CQelPDrawManager(d.cdc()).DrawArc(CRect(3, 1, 3, 11), 0, 180, FALSE, RGB(0, 0, 0));
    EXPECT_TRUE(d.SameColors(blank));
}

TEST(DrawManagerShape, EllipseEdgePixelsFollowTheCurve) {
    // Premultiplied pixels of a 9 x 7 ellipse, fill blue and line red, worked
    // out from the curve: outer edge pixels carry the line colour at their
    // coverage, inner ones mix fill and line, the rest is the opaque fill.
    const uint32_t kEllipse[7][9] = {
        {0x00000000, 0x00000000, 0x99990000, 0xE7E70000, 0xFFFF0000, 0xE7E70000, 0x99990000, 0x00000000, 0x00000000},
        {0x00000000, 0xFBFB0000, 0xFF660098, 0xFF1800E6, 0xFF0000FF, 0xFF1800E6, 0xFF660098, 0xFBFB0000, 0x00000000},
        {0xC5C50000, 0xFF3A00C4, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF3A00C4, 0xC5C50000},
        {0xFFFF0000, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFFFF0000},
        {0xC5C50000, 0xFF3A00C4, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF3A00C4, 0xC5C50000},
        {0x00000000, 0xFBFB0000, 0xFF660098, 0xFF1800E6, 0xFF0000FF, 0xFF1800E6, 0xFF660098, 0xFBFB0000, 0x00000000},
        {0x00000000, 0x00000000, 0x99990000, 0xE7E70000, 0xFFFF0000, 0xE7E70000, 0x99990000, 0x00000000, 0x00000000},
    };
    DibCanvas c(11, 9);
    CQelPDrawManager(c.cdc()).DrawEllipse(CRect(1, 1, 10, 8), RGB(0, 0, 255), RGB(255, 0, 0));
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) {
            // Over white: each channel is the premultiplied channel plus 255 - alpha.
            uint32_t p = kEllipse[y][x];
            int a = p >> 24;
            COLORREF expected = RGB(((p >> 16) & 0xFF) + 255 - a, ((p >> 8) & 0xFF) + 255 - a, (p & 0xFF) + 255 - a);
            EXPECT_TRUE(NearColor(c.Pixel(x + 1, y + 1), expected))
                << x << "," << y << " " << std::hex << c.Raw(x + 1, y + 1);
        }
    EXPECT_EQ(c.Pixel(0, 4), kWhite);
    EXPECT_EQ(c.Pixel(10, 4), kWhite);
}

TEST(DrawManagerShape, CheckMarkWithAGeometricPen) {
    DibCanvas c(16, 16);
    CQelPDrawManager(c.cdc()).DrawCheckMark(CRect(2, 2, 12, 12), RGB(0, 0, 0), 3);
    EXPECT_EQ(c.Pixel(4, 9), RGB(0, 0, 0));  // on the short stroke from (2, 7) to (7, 12)
    EXPECT_EQ(c.Pixel(9, 6), RGB(0, 0, 0));  // on the long stroke from (7, 12) to (12, 2)
    EXPECT_EQ(c.Pixel(3, 3), kWhite);
    EXPECT_EQ(c.Pixel(12, 12), kWhite);
}

}  // namespace

namespace {

TEST(DrawManagerShape, ArcAcrossThreeOClock) {
    // Counter-clockwise from 270 to 90 degrees runs through 0: the right half.
    struct {
        double start, finish;
        BOOL clockwise;
        bool rightHalf;  // else the left half
    } cases[] = {{270, 90, FALSE, true}, {90, 270, FALSE, false}, {90, 270, TRUE, true}, {-90, 450, FALSE, true}};
    for (const auto& a : cases) {
        DibCanvas c(21, 21);
        CQelPDrawManager(c.cdc()).DrawArc(CRect(0, 0, 21, 21), a.start, a.finish, a.clockwise, RGB(0, 0, 0));
        int inside = 0;
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 21; ++x) {
                if (c.Pixel(x, y) == kWhite) continue;
                if (a.rightHalf ? x >= 10 : x <= 10)
                    ++inside;
                else
                    ADD_FAILURE() << a.start << ".." << a.finish << " pixel at " << x << "," << y;
            }
        EXPECT_GT(inside, 20) << a.start << ".." << a.finish;
        // Both ends of the half circle are reached.
        EXPECT_NE(c.Pixel(10, 0), kWhite) << a.start << ".." << a.finish;
        EXPECT_NE(c.Pixel(10, 20), kWhite) << a.start << ".." << a.finish;
    }
}

}  // namespace

namespace {

TEST(DrawManagerBitmaps, DibSectionsOfBothDepthsAndTheirOrientation) {
    const struct {
        bool b32;
        CSize size;
        bool made;
        LONG height;  // negative: a top-down section
    } cases[] = {
        {true, CSize(3, 2), true, 2},    {true, CSize(3, -2), true, -2}, {true, CSize(0, 2), false, 0},
        {true, CSize(3, 0), false, 0},   {false, CSize(5, 4), true, 4},  {false, CSize(5, -4), true, -4},
        {false, CSize(-1, 4), false, 0}, {false, CSize(5, 0), false, 0},
    };
    for (const auto& c : cases) {
        void* bits = NULL;
        HBITMAP hbm =
            c.b32 ? CQelPDrawManager::CreateBitmap32(c.size, &bits) : CQelPDrawManager::CreateBitmap24(c.size, &bits);
        EXPECT_EQ(c.made, hbm != NULL) << c.b32 << " " << c.size.cx << "x" << c.size.cy;
        if (!hbm) continue;
        DIBSECTION ds = {};
        ASSERT_EQ((int)sizeof(ds), ::GetObjectW(hbm, sizeof(ds), &ds));
        EXPECT_EQ(c.b32 ? 32 : 24, ds.dsBm.bmBitsPixel);
        EXPECT_EQ(c.size.cx, ds.dsBm.bmWidth);
        EXPECT_EQ(labs(c.height), ds.dsBm.bmHeight);
        EXPECT_EQ(ds.dsBm.bmBits, bits) << "the bits pointer is handed out";
        // The first bytes of the bits are the top line of a top-down section,
        // the bottom line otherwise: make that pixel red and look for it.
        BYTE* p = (BYTE*)bits;
        p[0] = 0, p[1] = 0, p[2] = 255;
        ::GdiFlush();
        HDC dc = ::CreateCompatibleDC(NULL);
        HGDIOBJ old = ::SelectObject(dc, hbm);
        const int yRed = c.height < 0 ? 0 : (int)labs(c.height) - 1;
        EXPECT_EQ(RGB(255, 0, 0), ::GetPixel(dc, 0, yRed)) << c.b32 << " " << c.size.cy;
        ::SelectObject(dc, old);
        ::DeleteDC(dc);
        ::DeleteObject(hbm);
    }
}

TEST(DrawManagerBitmaps, AlphaBlendOrCopyBlendsAtTheOpacityOrCopiesAndStretches) {
    // A 2 x 2 source: opaque red.
    DibCanvas src(2, 2, DibCanvas::Argb(0xFFFF0000));
    CQelPDrawManager::IsAlphaBlendAvailable();
    ASSERT_NE(nullptr, (void*)g_pfnAlphaBlend);
    {
        DibCanvas dst(4, 4, DibCanvas::Argb(0xFF0000FF));  // blue
        CQelPDrawManager::AlphaBlendOrCopy(dst.cdc(), CRect(0, 0, 2, 2), src.cdc(), CRect(0, 0, 2, 2), 128);
        EXPECT_TRUE(NearColor(dst.Pixel(1, 1), RGB(128, 0, 127))) << std::hex << dst.Raw(1, 1);
        EXPECT_EQ(dst.Pixel(3, 3), RGB(0, 0, 255));
    }
    QEL_ALPHABLEND saved = g_pfnAlphaBlend;
    g_pfnAlphaBlend = NULL;
    DibCanvas same(4, 4, DibCanvas::Argb(0xFF0000FF));
    CQelPDrawManager::AlphaBlendOrCopy(same.cdc(), CRect(1, 1, 3, 3), src.cdc(), CRect(0, 0, 2, 2), 128);
    DibCanvas stretched(4, 4, DibCanvas::Argb(0xFF0000FF));
    CQelPDrawManager::AlphaBlendOrCopy(stretched.cdc(), CRect(0, 0, 4, 4), src.cdc(), CRect(0, 0, 2, 2), 128);
    g_pfnAlphaBlend = saved;
    EXPECT_EQ(same.Pixel(1, 1), RGB(255, 0, 0)) << "copied whole, the opacity aside";
    EXPECT_EQ(same.Pixel(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(stretched.Pixel(0, 0), RGB(255, 0, 0)) << "stretched over the larger rectangle";
    EXPECT_EQ(stretched.Pixel(3, 3), RGB(255, 0, 0));
}

}  // namespace
