// Chart lines whose ends lie far outside what is drawn (a trend curve that
// runs off the plot) through the GDI graphics manager: the visible part is
// drawn, nothing of an unseen line is.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPBrush.h"
#include "CQelPGeometry.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPPointsArray.h"
#include "CQelPStrokeStyle.h"
#include "DibCanvas.h"

namespace {

const COLORREF kPaper = RGB(255, 255, 255);
const COLORREF kInk = RGB(0, 0, 0);

class ChartLineClip : public ::testing::Test {
protected:
    void SetUp() override {
        gm.BindDC(&canvas.cdc(), FALSE);
        ASSERT_TRUE(gm.BeginDraw());
    }
    // Pixels other than the paper within 2 of (x, y).
    int InkNear(int x, int y) {
        gm.EndDraw();
        const RECT r = {x - 2, y - 2, x + 3, y + 3};
        return canvas.CountOther(kPaper, r);
    }
    DibCanvas canvas{200, 150, kPaper};
    CQelPGraphicsManagerGDI gm{NULL, FALSE};
    CQelPBrush ink{CQelPColor(kInk)};
};

// The antialiased line once asked for a bitmap of the whole segment's bounds
// (here terabytes) and drew nothing when it could not have one.
TEST_F(ChartLineClip, ALineRunningFarOutIsDrawnWhereItCanBeSeen) {
    gm.DrawLine(CQelPPoint(10.0, 50.0), CQelPPoint(10.0 + 2e6, 50.0 + 1e6), ink);
    EXPECT_GT(InkNear(110, 100), 0);
}

TEST_F(ChartLineClip, ASteepLineFromFarAboveIsDrawn) {
    // Through (100, 75) with slope 1000: from y = -1e9 to y = 1e9.
    gm.DrawLine(CQelPPoint(100.0 - 1e6, 75.0 - 1e9), CQelPPoint(100.0 + 1e6, 75.0 + 1e9), ink);
    EXPECT_GT(InkNear(100, 75), 0);
}

TEST_F(ChartLineClip, APathOfSamplesFarOffThePlotDrawsItsVisiblePart) {
    // Samples of a steep curve: each segment crosses the canvas from far
    // above to far below.
    CQelPPointsArray points;
    points.Add(CQelPPoint(0.0, 75.0 - 1e8));
    points.Add(CQelPPoint(100.0, 75.0 + 1e8));
    points.Add(CQelPPoint(200.0, 75.0 - 1e8));
    gm.DrawGeometry(CQelPPolygonGeometry(points, FALSE), ink);
    EXPECT_GT(InkNear(50, 75), 0);
    EXPECT_GT(canvas.CountOther(kPaper, RECT{145, 70, 156, 81}), 0);
}

TEST_F(ChartLineClip, AThickPathWithPointsBeyondGdiCoordinatesDrawsItsVisiblePart) {
    CQelPPointsArray points;
    points.Add(CQelPPoint(-5e9, 75.0));
    points.Add(CQelPPoint(100.0, 75.0));
    points.Add(CQelPPoint(100.0, 3e12));
    gm.DrawGeometry(CQelPPolygonGeometry(points, FALSE), ink, 3.0);
    EXPECT_GT(InkNear(50, 75), 0);
    EXPECT_GT(canvas.CountOther(kPaper, RECT{98, 100, 103, 140}), 0);
}

// A dashed line whose start was cut away keeps its dashes where the whole
// line puts them: the cut start moves back by whole dash periods.
TEST_F(ChartLineClip, ADashedLineCutAtItsStartKeepsItsDashes) {
    CQelPStrokeStyle dashed;
    dashed.SetDashStyle(1);
    gm.DrawLine(CQelPPoint(10.0, 20.0), CQelPPoint(190.0, 110.0), ink, 1.0, &dashed);
    gm.EndDraw();
    DibCanvas distant(200, 150, kPaper);
    {
        CQelPGraphicsManagerGDI farGm(NULL, FALSE);
        farGm.BindDC(&distant.cdc(), FALSE);
        ASSERT_TRUE(farGm.BeginDraw());
        // The same line from 1200 pixels further back (ten periods of 120).
        farGm.DrawLine(CQelPPoint(10.0 - 1200.0, 20.0 - 600.0), CQelPPoint(190.0, 110.0), ink, 1.0, &dashed);
        farGm.EndDraw();
    }
    int gaps = 0, differing = 0;
    for (int x = 12; x <= 185; ++x) {
        for (int y = 0; y < 150; ++y)
            if (canvas.Pixel(x, y) != distant.Pixel(x, y)) ++differing;
        const int y = 20 + (x - 10) / 2;
        if (canvas.CountOther(kPaper, RECT{x, y - 1, x + 1, y + 3}) == 0) ++gaps;
    }
    EXPECT_GT(gaps, 10);  // the line is dashed
    EXPECT_EQ(0, differing);
}

TEST_F(ChartLineClip, ALineThatMissesTheCanvasDrawsNothing) {
    gm.DrawLine(CQelPPoint(-1e7, -10.0), CQelPPoint(1e7, -9e6), ink);
    gm.DrawLine(CQelPPoint(300.0, -1e9), CQelPPoint(300.5, 1e9), ink);
    gm.EndDraw();
    EXPECT_EQ(0, canvas.CountOther(kPaper));
}

}  // namespace
