// The grid passes of a polar chart: the angular axis' spokes and the radial
// axis' circles or category polygons, drawn through the chart's grid hooks.
#include <windows.h>

#include <gtest/gtest.h>
#include <math.h>
#include <vector>

#include "CQelPBrush.h"
#include "CQelPChartAxisPolarX.h"
#include "CQelPChartAxisPolarY.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEngine3D.h"
#include "RecordingGraphicsManager.h"

namespace {

// A polar chart whose radial axis runs 100 pixels up from (200, 200), scaled
// 0 to 100 in steps of 25 (minor 5); the angular axis is numeric, 0 to 360
// in steps of 90 (minor 45).
class PolarGrid : public ::testing::Test {
protected:
    void SetUp() override {
        radial = DYNAMIC_DOWNCAST(CQelPChartAxisPolarY, chart.GetChartAxis(CQelPChartVisualObject::AxisPolarY));
        angular = DYNAMIC_DOWNCAST(CQelPChartAxisPolarX, chart.GetChartAxis(CQelPChartVisualObject::AxisPolarX));
        ASSERT_NE(nullptr, radial);
        ASSERT_NE(nullptr, angular);
        radial->m_ptAxisStart = CQelPPoint(200, 200);
        radial->m_ptAxisEnd = CQelPPoint(200, 100);
        radial->m_dblMinDisplayedValue = 0.0;
        radial->m_dblMaxDisplayedValue = 100.0;
        radial->m_dblMajorUnit = 25.0;
        radial->m_dblMinorUnit = 5.0;
        angular->m_bIsNumeric = TRUE;
        angular->m_dblMinDisplayedValue = 0.0;
        angular->m_dblMaxDisplayedValue = 360.0;
        angular->m_dblMajorUnit = 90.0;
        angular->m_dblMinorUnit = 45.0;
        for (CQelPChartAxis* axis : {(CQelPChartAxis*)radial, (CQelPChartAxis*)angular}) {
            axis->m_bAlwaysVisible = TRUE;
            axis->m_bShowMajorGrid = TRUE;
            axis->m_bShowMinorGrid = FALSE;
        }
        chart.GetColorTheme().brushes[16] = CQelPBrush(CQelPColor(RGB(10, 20, 30)));
        chart.GetColorTheme().brushes[17] = CQelPBrush(CQelPColor(RGB(40, 50, 60)));
        chart.GetDiagram3D()->GetEngine()->BeginDraw(&gm);
    }
    void TearDown() override { chart.GetDiagram3D()->GetEngine()->EndDraw(CQelPRect(), &gm); }
    // The end points (x2, y2) of every line drawn, rounded to 1e-6.
    std::vector<std::pair<double, double>> LineEnds() const {
        std::vector<std::pair<double, double>> ends;
        for (const auto& call : gm.calls)
            if (call.name == "DrawLine")
                ends.push_back({round(call.args[2] * 1e6) / 1e6, round(call.args[3] * 1e6) / 1e6});
        return ends;
    }
    CQelPChartVisualObject chart;
    CQelPChartAxisPolarY* radial = NULL;
    CQelPChartAxisPolarX* angular = NULL;
    RecordingGraphicsManager gm;
};

TEST_F(PolarGrid, TheCircleIsTheRadialAxisAndAnglesRunClockwiseFromTheTop) {
    EXPECT_EQ(radial, angular->GetCrossAxis());
    EXPECT_EQ(angular, radial->GetCrossAxis());
    CQelPPoint centre;
    double radius = 0;
    angular->GetCenterAndRadius(centre, radius);
    EXPECT_EQ(CQelPPoint(200, 200), centre);
    EXPECT_EQ(100.0, radius);
    // Reversed, the circle's centre is the line's end.
    radial->m_bReverseOrder = TRUE;
    angular->GetCenterAndRadius(centre, radius);
    EXPECT_EQ(CQelPPoint(200, 100), centre);
    radial->m_bReverseOrder = FALSE;

    EXPECT_EQ(270.0, angular->GetAngleFromIndex(3));  // numeric: i x the major unit
    angular->m_bIsNumeric = FALSE;
    angular->m_nCategoryCount = 0;
    EXPECT_EQ(0.0, angular->GetAngleFromIndex(3));
    angular->m_nCategoryCount = 8;
    EXPECT_EQ(135.0, angular->GetAngleFromIndex(3));

    const CQelPPoint right = CQelPChartAxisPolarX::PointAtAngle(CQelPPoint(200, 200), 100, 90);
    EXPECT_NEAR(300.0, right.x, 1e-9);
    EXPECT_NEAR(200.0, right.y, 1e-9);
}

// The angular axis' marks (outside, every 90 degrees) and its circle come
// only with a numeric angle scale inside round grids.
TEST_F(PolarGrid, MarksAndTheCircleBelongToANumericScaleWithRoundGrids) {
    struct Case {
        BOOL numeric, round;
        int marks, circles;
    };
    const Case cases[] = {{TRUE, TRUE, 4, 1}, {FALSE, TRUE, 0, 0}, {TRUE, FALSE, 0, 0}};
    angular->m_nMajorTickType = CQelPChartAxis::TickOutside;
    angular->m_nMinorTickType = CQelPChartAxis::TickNone;
    angular->m_nCategoryCount = 8;
    for (const Case& c : cases) {
        angular->m_bIsNumeric = c.numeric;
        radial->m_bCircularGrid = c.round;
        gm.calls.clear();
        angular->DrawTickMarks(&gm, CQelPRect(0, 0, 400, 400));
        EXPECT_EQ(c.marks, gm.Count("DrawLine")) << c.numeric << c.round;
        ASSERT_EQ(c.circles, gm.Count("DrawEllipse")) << c.numeric << c.round;
        if (c.circles == 0) continue;
        // The circle of the radial axis' length around its start.
        const std::vector<double> circle = {200.0, 200.0, 100.0, 100.0};
        EXPECT_EQ(circle,
                  std::vector<double>(gm.Find("DrawEllipse")->args.begin(), gm.Find("DrawEllipse")->args.begin() + 4));
        // The first mark points up from the top of the circle: (200, 100 - L) to (200, 100).
        const RecordingGraphicsManager::Call* mark = gm.Find("DrawLine");
        EXPECT_NEAR(200.0, mark->args[0], 1e-9);
        EXPECT_NEAR(100.0 - angular->GetScaledOffset(TRUE), mark->args[1], 1e-9);
        EXPECT_NEAR(200.0, mark->args[2], 1e-9);
        EXPECT_NEAR(100.0, mark->args[3], 1e-9);
    }
}

// A radial axis of no length leaves the circle without a radius: the
// angular axis draws neither its marks nor its circle.
TEST_F(PolarGrid, ACircleOfNoRadiusDrawsNoMarks) {
    angular->m_nMajorTickType = CQelPChartAxis::TickOutside;
    angular->m_nMinorTickType = CQelPChartAxis::TickInside;
    radial->m_ptAxisEnd = radial->m_ptAxisStart;
    angular->DrawTickMarks(&gm, CQelPRect(0, 0, 400, 400));
    EXPECT_EQ(0, gm.Count("DrawLine"));
    EXPECT_EQ(0, gm.Count("DrawEllipse"));
}

// Sectors of the angular axis and rings of the radial one fill with their
// first stripe brush, else with the colour theme's brush 18 when the
// manager's options ask for the first pair (bit 0), else with brush 20.
TEST_F(PolarGrid, SectorsAndRingsTakeTheThemeStripeBrushTheManagerChooses) {
    chart.GetColorTheme().brushes[18] = CQelPBrush(CQelPColor(RGB(1, 2, 3)));
    chart.GetColorTheme().brushes[20] = CQelPBrush(CQelPColor(RGB(4, 5, 6)));
    radial->m_bInterlaced = angular->m_bInterlaced = TRUE;
    radial->m_nMajorIntervals = 4;
    for (DWORD flags : {0x0u, 0x1u}) {
        const COLORREF expected = flags != 0 ? RGB(1, 2, 3) : RGB(4, 5, 6);
        gm.m_dwFlags = flags;
        for (CQelPChartAxis* axis : {(CQelPChartAxis*)angular, (CQelPChartAxis*)radial}) {
            gm.calls.clear();
            axis->DrawInterlaceStripes(&gm, CQelPRect(0, 0, 400, 400));
            ASSERT_GE(gm.Count("FillGeometry"), 1) << flags;
            for (int i = 0; i < gm.Count("FillGeometry"); ++i)
                EXPECT_EQ(expected, gm.Find("FillGeometry", i)->colors[0]) << flags << " " << i;
        }
    }
    gm.m_dwFlags = 0;
}

// Every ring the radial axis fills is a geometry the manager combines from
// two circles (or polygons); each one is given back when its fill is done.
// One left realised stays on the manager's list after it is gone: a region
// lost at every paint, and the manager crashes when it lets go of its list.
TEST_F(PolarGrid, TheRingsOfTheStripesAreGivenBackToTheManager) {
    radial->m_bInterlaced = TRUE;
    radial->m_nMajorIntervals = 4;
    for (BOOL bCircles : {TRUE, FALSE}) {
        radial->m_bCircularGrid = bCircles;
        const int nCreated = gm.created[RecordingGraphicsManager::kGeometry];
        const int nDestroyed = gm.destroyed[RecordingGraphicsManager::kGeometry];
        gm.calls.clear();
        radial->DrawInterlaceStripes(&gm, CQelPRect(0, 0, 400, 400));
        ASSERT_EQ(2, gm.Count("CombineGeometry")) << bCircles;  // rings 0-25 and 50-75
        EXPECT_EQ(2, gm.Count("FillGeometry")) << bCircles;
        EXPECT_LT(nCreated, gm.created[RecordingGraphicsManager::kGeometry]) << bCircles;
        EXPECT_EQ(gm.created[RecordingGraphicsManager::kGeometry] - nCreated,
                  gm.destroyed[RecordingGraphicsManager::kGeometry] - nDestroyed)
            << bCircles;
    }
}

TEST_F(PolarGrid, SpokesGoFromTheCentreToEveryGridAngle) {
    angular->DrawRadialGridLines(&gm, TRUE);
    using Ends = std::vector<std::pair<double, double>>;
    EXPECT_EQ((Ends{{200, 100}, {300, 200}, {200, 300}, {100, 200}}), LineEnds());
    for (const auto& call : gm.calls) {
        EXPECT_EQ(200.0, call.args[0]);
        EXPECT_EQ(200.0, call.args[1]);
        EXPECT_EQ(RGB(10, 20, 30), call.colors[0]);
    }
    // Minor spokes need their switch, then come at every 45 degrees in the
    // minor colour.
    gm.calls.clear();
    angular->DrawRadialGridLines(&gm, FALSE);
    EXPECT_TRUE(gm.calls.empty());
    angular->m_bShowMinorGrid = TRUE;
    angular->DrawRadialGridLines(&gm, FALSE);
    EXPECT_EQ(8u, LineEnds().size());
    EXPECT_EQ(RGB(40, 50, 60), gm.calls[0].colors[0]);

    // Three categories: spokes at 0, 120 and 240 degrees, no minor ones.
    gm.calls.clear();
    angular->m_bIsNumeric = FALSE;
    angular->m_nCategoryCount = 3;
    angular->DrawRadialGridLines(&gm, FALSE);
    EXPECT_TRUE(gm.calls.empty());
    angular->DrawRadialGridLines(&gm, TRUE);
    const double s = 100.0 * sqrt(3.0) / 2.0;
    const auto r6 = [](double v) { return round(v * 1e6) / 1e6; };
    EXPECT_EQ((Ends{{200, 100}, {r6(200 + s), 250}, {r6(200 - s), 250}}), LineEnds());

    // No circle, no spokes.
    gm.calls.clear();
    radial->m_ptAxisEnd = radial->m_ptAxisStart;
    angular->DrawRadialGridLines(&gm, TRUE);
    EXPECT_TRUE(gm.calls.empty());
}

TEST_F(PolarGrid, CirclesAtEveryValueButTheCentre) {
    radial->DrawCircularGridLines(&gm, TRUE);
    ASSERT_EQ(4, gm.Count("DrawEllipse"));
    const double radii[] = {25, 50, 75, 100};
    for (int i = 0; i < 4; ++i) {
        const auto* call = gm.Find("DrawEllipse", i);
        EXPECT_EQ(200.0, call->args[0]);
        EXPECT_EQ(200.0, call->args[1]);
        EXPECT_NEAR(radii[i], call->args[2], 1e-9);
        EXPECT_NEAR(radii[i], call->args[3], 1e-9);
    }
    // A reversed axis keeps the circle at the first value: it is the rim.
    gm.calls.clear();
    radial->m_bReverseOrder = TRUE;
    radial->m_ptAxisStart = CQelPPoint(200, 100);
    radial->m_ptAxisEnd = CQelPPoint(200, 200);
    radial->DrawCircularGridLines(&gm, TRUE);
    EXPECT_EQ(5, gm.Count("DrawEllipse"));
    // A step of 0.1 over 0 to 1 still reaches the last value.
    gm.calls.clear();
    radial->m_bReverseOrder = FALSE;
    radial->m_ptAxisStart = CQelPPoint(200, 200);
    radial->m_ptAxisEnd = CQelPPoint(200, 100);
    radial->m_dblMaxDisplayedValue = 1.0;
    radial->m_dblMajorUnit = 0.1;
    radial->DrawCircularGridLines(&gm, TRUE);
    EXPECT_EQ(10, gm.Count("DrawEllipse"));
    EXPECT_NEAR(100.0, gm.Find("DrawEllipse", 9)->args[2], 1e-9);
}

// On a logarithmic radial axis the circles stand at the values of the
// axis' own walk, those its ticks and labels show: from a minimum of 2 on
// base 10 at 2, 20, 200 and 2000, a third of the radius apart (the first at
// the centre).
TEST_F(PolarGrid, LogarithmicCirclesStandAtTheAxisValues) {
    radial->m_bLogScale = TRUE;
    radial->m_dblLogBase = 10.0;
    radial->m_dblMinDisplayedValue = 2.0;
    radial->m_dblMaxDisplayedValue = 2000.0;
    radial->m_dblMajorUnit = radial->m_dblMinorUnit = 10.0;
    radial->DrawCircularGridLines(&gm, TRUE);
    const double radii[] = {0.0, 100.0 / 3.0, 200.0 / 3.0, 100.0};
    ASSERT_EQ(4, gm.Count("DrawEllipse"));
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(radii[i], gm.Find("DrawEllipse", i)->args[2], 1e-9) << i;
}

TEST_F(PolarGrid, RadarGridsArePolygonsThroughTheCategories) {
    radial->m_bCircularGrid = FALSE;
    angular->m_bIsNumeric = FALSE;
    angular->m_nCategoryCount = 4;
    radial->m_dblMajorUnit = 50.0;
    radial->DrawCircularGridLines(&gm, TRUE);
    // Radii 50 and 100, four sides each, closing back at the top.
    ASSERT_EQ(8, gm.Count("DrawLine"));
    const double expected[8][4] = {{200, 150, 250, 200}, {250, 200, 200, 250}, {200, 250, 150, 200},
                                   {150, 200, 200, 150}, {200, 100, 300, 200}, {300, 200, 200, 300},
                                   {200, 300, 100, 200}, {100, 200, 200, 100}};
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(expected[i][j], gm.Find("DrawLine", i)->args[j], 1e-9) << i << " " << j;
    EXPECT_EQ(0, gm.Count("DrawEllipse"));
}

}  // namespace
