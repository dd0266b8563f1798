// Polar and ternary charts: the angular axis' scale, labels and angles, the
// polar series' points on their rays, the polar implementation's sectors and
// lines; the ternary triangle, its mapping, label texts, shares and
// tooltips.
#include <windows.h>

#include <gtest/gtest.h>
#include <math.h>
#include <string>
#include <vector>

#include "CQelPChartAxisPolarX.h"
#include "CQelPChartAxisPolarY.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartPolarSeries.h"
#include "CQelPChartTernaryAxis.h"
#include "CQelPChartTernarySeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEngine3D.h"
#include "CQelPGeometry.h"
#include "CQelPLineChartImpl.h"
#include "CQelPPolarChartImpl.h"
#include "QelPChartFormatSeries.h"
#include "RecordingGraphicsManager.h"

namespace {

// A chart that keeps the labels and series paths it is asked to draw.
class RecordingChart : public CQelPChartVisualObject {
public:
    struct Label {
        double value;
        CString text;
        CQelPRect rect;
    };
    struct Path {
        std::string geometry;
        std::vector<CQelPPoint> points;  // of a polygon
        int element;
        BOOL noFill;
    };
    void OnDrawAxisLabel(CQelPGraphicsManager*, double dblValue, const CString& strText, CQelPChartAxis*,
                         const CQelPRect& rect, const CQelPRect&, DWORD) override {
        labels.push_back({dblValue, strText, rect});
    }
    void OnDrawChartSeriesPath(CQelPGraphicsManager*, const CQelPGeometry& geometry, CQelPChartSeries*, int,
                               int nElement, BOOL bNoFill, BOOL) override {
        Path path{geometry.GetRuntimeClass()->m_lpszClassName, {}, nElement, bNoFill};
        if (const CQelPPolygonGeometry* polygon = DYNAMIC_DOWNCAST(CQelPPolygonGeometry, &geometry))
            for (INT_PTR i = 0; i < polygon->GetPoints().GetSize(); ++i) path.points.push_back(polygon->GetPoints()[i]);
        paths.push_back(path);
    }
    std::vector<Label> labels;
    std::vector<Path> paths;
};

// A polar chart whose radial axis runs 100 pixels up from (200, 200) and
// is scaled 0 to 100.
class Polar : public ::testing::Test {
protected:
    void SetUp() override {
        radial = DYNAMIC_DOWNCAST(CQelPChartAxisPolarY, chart.GetChartAxis(CQelPChartVisualObject::AxisPolarY));
        angular = DYNAMIC_DOWNCAST(CQelPChartAxisPolarX, chart.GetChartAxis(CQelPChartVisualObject::AxisPolarX));
        ASSERT_NE(nullptr, radial);
        ASSERT_NE(nullptr, angular);
        series = DYNAMIC_DOWNCAST(CQelPChartPolarSeries, chart.CreateSeries(16, 1));
        ASSERT_NE(nullptr, series);
        chart.AddSeries(series);
        series->SetDefaultAxes(TRUE);
        radial->m_ptAxisStart = CQelPPoint(200, 200);
        radial->m_ptAxisEnd = CQelPPoint(200, 100);
        radial->m_dblMinDisplayedValue = 0.0;
        radial->m_dblMaxDisplayedValue = 100.0;
        radial->m_dblMajorUnit = 25.0;
        for (CQelPChartAxis* axis : {(CQelPChartAxis*)radial, (CQelPChartAxis*)angular}) axis->m_bAlwaysVisible = TRUE;
    }
    // Labels of the angular axis after its scale pass.
    void DrawAngularLabels() {
        angular->CalcDataRange();
        angular->CalcMajorUnit(&gm);
        chart.labels.clear();
        angular->DrawLabels(&gm, CQelPRect(0, 0, 400, 400));
    }
    RecordingChart chart;
    CQelPChartAxisPolarY* radial = NULL;
    CQelPChartAxisPolarX* angular = NULL;
    CQelPChartPolarSeries* series = NULL;
    RecordingGraphicsManager gm;
};

TEST_F(Polar, ANumericScaleLabelsEvery15DegreesUpTo345ButNot360) {
    for (double x : {0.0, 100.0, 200.0}) series->AddDataPoint(50.0, x);
    DrawAngularLabels();
    EXPECT_EQ(15.0, angular->m_dblMajorUnit);
    EXPECT_EQ(0.0, angular->m_dblMinDisplayedValue);
    EXPECT_EQ(360.0, angular->m_dblMaxDisplayedValue);
    ASSERT_EQ(24u, chart.labels.size());
    for (size_t i = 0; i < chart.labels.size(); ++i) EXPECT_EQ(15.0 * i, chart.labels[i].value);
    EXPECT_EQ(CString(_T("0")), chart.labels.front().text);
    EXPECT_EQ(CString(_T("345")), chart.labels.back().text);
    // The label of 90 sits right of the circle, centred on its height.
    const CQelPRect& r90 = chart.labels[6].rect;
    EXPECT_GT(r90.left, 300.0);
    EXPECT_DOUBLE_EQ(200.0, (r90.top + r90.bottom) / 2.0);
}

TEST_F(Polar, EightCategoriesAreLabelled1To8ClockwiseFromTheTop) {
    for (int i = 0; i < 8; ++i) series->AddDataPoint(10.0 * (i + 1));
    DrawAngularLabels();
    ASSERT_EQ(8, angular->m_nCategoryCount);
    ASSERT_EQ(8u, chart.labels.size());
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(i + 1.0, chart.labels[i].value);
        EXPECT_EQ(45.0 * i, angular->GetAngleFromIndex(i));
    }
    const auto centre = [](const CQelPRect& r) { return CQelPPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); };
    EXPECT_NEAR(200.0, centre(chart.labels[0].rect).x, 1e-9);  // 1 at the top
    EXPECT_LT(centre(chart.labels[0].rect).y, 100.0);
    EXPECT_GT(centre(chart.labels[2].rect).x, 300.0);  // 3 at the right
    EXPECT_NEAR(200.0, centre(chart.labels[2].rect).y, 1e-9);
    EXPECT_LT(centre(chart.labels[6].rect).x, 100.0);  // 7 at the left

    // A point just right of the top is in the first category; angles grow
    // clockwise.
    EXPECT_EQ(0.0, angular->PositionToValue(CQelPPoint(201, 150)));
    EXPECT_EQ(2.0, angular->PositionToValue(CQelPPoint(260, 200)));  // 90 degrees
    EXPECT_EQ(7.0, angular->PositionToValue(CQelPPoint(199, 150)));  // just left of the top
    angular->m_bIsNumeric = TRUE;
    EXPECT_DOUBLE_EQ(90.0, angular->PositionToValue(CQelPPoint(260, 200)));
    EXPECT_DOUBLE_EQ(180.0, angular->PositionToValue(CQelPPoint(200, 260)));
}

TEST_F(Polar, AValueWithX90LiesRightOfThePoleAtItsRadius) {
    series->AddDataPoint(50.0, 90.0);
    series->AddDataPoint(25.0, 180.0);
    series->OnCalcScreenPoints();
    const CQelPPoint a = series->GetDataPointScreenPoint(0, 0), b = series->GetDataPointScreenPoint(1, 0);
    EXPECT_NEAR(250.0, a.x, 1e-9);
    EXPECT_NEAR(200.0, a.y, 1e-9);
    EXPECT_NEAR(200.0, b.x, 1e-9);  // 180: straight down
    EXPECT_NEAR(225.0, b.y, 1e-9);
}

TEST_F(Polar, WithoutXValuesTheAnglesAreTheCategories) {
    for (double v : {100.0, 100.0, 100.0, 100.0}) series->AddDataPoint(v);
    angular->CalcDataRange();
    angular->CalcMajorUnit(&gm);
    series->OnCalcScreenPoints();
    const CQelPPoint expected[] = {{200, 100}, {300, 200}, {200, 300}, {100, 200}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(expected[i].x, series->GetDataPointScreenPoint(i, 0).x, 1e-9) << i;
        EXPECT_NEAR(expected[i].y, series->GetDataPointScreenPoint(i, 0).y, 1e-9) << i;
    }
}

// Values added the optimized way become points of their own, mapped onto
// their rays; the series' mapping is the polar one through its base.
TEST_F(Polar, OptimizedValuesBecomePointsOnTheirRays) {
    CArray<double, double> y, x;
    y.Add(50.0), y.Add(25.0);
    x.Add(90.0), x.Add(180.0);
    series->AddDataPointsOptimized(y, &x);
    EXPECT_FALSE(series->IsOptimizedMode());
    ASSERT_EQ(2, series->GetDataPointCount());
    series->OnCalcScreenPoints();
    const CQelPPoint a = series->GetDataPointScreenPoint(0, 0), b = series->GetDataPointScreenPoint(1, 0);
    EXPECT_NEAR(250.0, a.x, 1e-9);
    EXPECT_NEAR(200.0, a.y, 1e-9);
    EXPECT_NEAR(200.0, b.x, 1e-9);
    EXPECT_NEAR(225.0, b.y, 1e-9);
    const CQelPChartSeries* base = series;
    CQelPChartValueArray values;
    values.SetAtGrow(CQelPChartValue::ComponentY, CQelPChartValue(50.0));
    values.SetAtGrow(CQelPChartValue::ComponentX, CQelPChartValue(90.0));
    const CQelPPoint p = base->ScreenPointFromChartData(values, 0);
    EXPECT_NEAR(250.0, p.x, 1e-9);
    EXPECT_NEAR(200.0, p.y, 1e-9);
}

// The polar implementation drawing a series of 4 points at 90-degree steps.
class PolarDrawing : public Polar {
protected:
    void SetUp() override {
        Polar::SetUp();
        for (double x : {0.0, 90.0, 180.0, 270.0}) series->AddDataPoint(50.0, x);
        series->OnCalcScreenPoints();
        impl = DYNAMIC_DOWNCAST(CQelPPolarChartImpl, series->GetChartImpl());
        ASSERT_NE(nullptr, impl);
        chart.GetDiagram3D()->GetEngine()->BeginDraw(&gm);
    }
    void TearDown() override { chart.GetDiagram3D()->GetEngine()->EndDraw(CQelPRect(), &gm); }
    void Draw() {
        gm.calls.clear();
        chart.paths.clear();
        impl->OnDrawSeries(&gm, CQelPRect(0, 0, 400, 400), series);
    }
    CQelPPolarChartImpl* impl = NULL;
};

TEST_F(PolarDrawing, SectorsFanOutFromTheCentreGroupByGroup) {
    series->SetIntProperty(1);
    series->m_nPointsPerSector = 2;
    Draw();
    ASSERT_EQ(2u, chart.paths.size());
    for (const auto& path : chart.paths) {
        EXPECT_EQ("CQelPPolygonGeometry", path.geometry);
        ASSERT_EQ(3u, path.points.size());
        EXPECT_EQ(CQelPPoint(200, 200), path.points[0]);  // the centre first
        EXPECT_EQ(CQelPChartVisualObject::SeriesElementArea, path.element);
        EXPECT_TRUE(path.noFill);  // the series is not filled
    }
    EXPECT_NEAR(250.0, chart.paths[0].points[2].x, 1e-9);  // 90 degrees
    // With a fill the sectors are filled; a spline curve makes splines.
    series->m_bFillArea = TRUE;
    series->SetIntProperty(2);
    Draw();
    ASSERT_EQ(2u, chart.paths.size());
    EXPECT_EQ("CQelPSplineGeometry", chart.paths[0].geometry);
    EXPECT_FALSE(chart.paths[0].noFill);
}

TEST_F(PolarDrawing, AGroupWithOneNonEmptyPointIsTheTwoPointPolygonNeverASpline) {
    series->SetIntProperty(3);
    series->m_nPointsPerSector = 3;
    series->AddDataPoint(50.0, 300.0);  // 5 points: groups of 3 and 2
    series->OnCalcScreenPoints();
    // Point 4 empty: the group (3, 4) keeps point 3 only.
    CQelPChartDataPoint* p4 = series->GetDataPointAt(4);
    ASSERT_NE(nullptr, p4);
    p4->values.SetAtGrow(CQelPChartValue::ComponentY, CQelPChartValue(NULL, TRUE, 0.0));
    Draw();
    ASSERT_EQ(2u, chart.paths.size());
    EXPECT_EQ("CQelPSplineGeometry", chart.paths[0].geometry);
    EXPECT_EQ("CQelPPolygonGeometry", chart.paths[1].geometry);
    ASSERT_EQ(2u, chart.paths[1].points.size());
    EXPECT_EQ(CQelPPoint(200, 200), chart.paths[1].points[0]);
}

TEST_F(PolarDrawing, SectorSize1AndStepCurvesDrawTheLine) {
    // What the line implementation draws of the series.
    CQelPLineChartImpl line(&chart);
    gm.calls.clear();
    chart.paths.clear();
    line.OnDrawSeries(&gm, CQelPRect(0, 0, 400, 400), series);
    const std::vector<std::string> lineCalls = gm.Names();
    ASSERT_FALSE(lineCalls.empty());
    series->SetIntProperty(1);
    series->m_nPointsPerSector = 1;
    Draw();
    EXPECT_EQ(lineCalls, gm.Names());
    // Curve type 4 is a step line although sectors are set.
    series->SetIntProperty(4);
    series->m_nPointsPerSector = 2;
    Draw();
    for (const auto& path : chart.paths)
        EXPECT_TRUE(path.points.empty() || !(path.points[0] == CQelPPoint(200, 200))) << "a sector was drawn";
    gm.calls.clear();
    CQelPLineChartImpl step(&chart);
    step.OnDrawSeries(&gm, CQelPRect(0, 0, 400, 400), series);
    const std::vector<std::string> stepCalls = gm.Names();
    Draw();
    EXPECT_EQ(stepCalls, gm.Names());
}

TEST_F(PolarDrawing, SectorsWithoutARadialAxisDrawNothing) {
    series->SetIntProperty(1);
    series->m_nPointsPerSector = 2;
    CQelPChartAxis* saved = chart.m_arAxes[CQelPChartVisualObject::AxisPolarY];
    chart.m_arAxes[CQelPChartVisualObject::AxisPolarY] = NULL;
    Draw();
    chart.m_arAxes[CQelPChartVisualObject::AxisPolarY] = saved;
    EXPECT_TRUE(chart.paths.empty());
    EXPECT_TRUE(gm.calls.empty());
}

TEST_F(PolarDrawing, TheLineIsClippedToTheCircleWhenAsked) {
    series->SetIntProperty(1);
    series->m_bSectorOption = TRUE;
    impl->m_rectClip = CQelPRect(100, 120, 300, 280);
    Draw();
    const RecordingGraphicsManager::Call* clip = gm.Find("SetClipArea");
    ASSERT_NE(nullptr, clip);
    EXPECT_EQ(5, clip->mode);
    EXPECT_EQ("CQelPEllipseGeometry", clip->geometry);
    EXPECT_EQ("SetClipArea", gm.Names().front());
    series->m_bSectorOption = FALSE;
    Draw();
    EXPECT_EQ(0, gm.Count("SetClipArea"));
}

// --- ternary ----------------------------------------------------------------------------

// A ternary chart laid out in a 300 x 300 rectangle, labels and titles of
// no size.
class Ternary : public ::testing::Test {
protected:
    void SetUp() override {
        for (int id = CQelPChartVisualObject::AxisTernary1; id <= CQelPChartVisualObject::AxisTernary3; ++id) {
            axes[id - CQelPChartVisualObject::AxisTernary1] =
                DYNAMIC_DOWNCAST(CQelPChartTernaryAxis, chart.GetChartAxis(id));
            ASSERT_NE(nullptr, axes[id - CQelPChartVisualObject::AxisTernary1]);
        }
        // No tick marks or gaps: the triangle fills the square.
        for (CQelPChartTernaryAxis* axis : axes) axis->m_nMajorTickLength = 0, axis->m_dblLabelGap = 0.0;
        for (CQelPChartTernaryAxis* axis : axes) axis->CalcAxisLine(CQelPRect(0, 0, 300, 300), TRUE);
        for (CQelPChartTernaryAxis* axis : axes) axis->m_nMajorTickLength = 6;
        a = axes[0];
    }
    CQelPPoint Map(double v0, double v3, double v4) {
        CQelPChartValueArray values;
        values.SetAtGrow(CQelPChartValue::ComponentY, CQelPChartValue(v0));
        values.SetAtGrow(CQelPChartValue::ComponentSecond, CQelPChartValue(v3));
        values.SetAtGrow(CQelPChartValue::ComponentThird, CQelPChartValue(v4));
        return a->ValueToPoint(values);
    }
    RecordingChart chart;
    RecordingGraphicsManager gm;
    CQelPChartTernaryAxis* axes[3] = {};
    CQelPChartTernaryAxis* a = NULL;
};

TEST_F(Ternary, TheSidesAreTitledAndFacedByPosition) {
    EXPECT_EQ(CString(_T("A Component")), axes[0]->m_strTitle);
    EXPECT_EQ(CString(_T("B Component")), axes[1]->m_strTitle);
    EXPECT_EQ(CString(_T("C Component")), axes[2]->m_strTitle);
    EXPECT_EQ(25.0, a->m_dblMajorUnit);
    EXPECT_EQ(axes[1], axes[0]->GetCrossAxis());
    EXPECT_EQ(axes[2], axes[1]->GetCrossAxis());
    EXPECT_EQ(axes[0], axes[2]->GetCrossAxis());
}

// Measured without placing, a title is sized from the chart; a hidden title
// or an invisible axis leaves the rectangle it has as it is.
TEST_F(Ternary, AHiddenTitleKeepsItsRectangle) {
    CQelPRect plot(0, 0, 300, 300);
    const CQelPRect outer = plot;
    const CQelPRect kept(5.0, 6.0, 50.0, 20.0);
    a->m_bShowTitle = FALSE;
    a->m_rectTitle = kept;
    a->CalcTitleRect(&gm, plot, outer, FALSE);
    EXPECT_EQ(kept, a->m_rectTitle);
    a->m_bShowTitle = TRUE;
    a->m_bVisible = FALSE;
    a->CalcTitleRect(&gm, plot, outer, FALSE);
    EXPECT_EQ(kept, a->m_rectTitle);
    a->m_bVisible = TRUE;
    a->m_bAlwaysVisible = TRUE;
    a->CalcTitleRect(&gm, plot, outer, FALSE);
    const CQelPSize size = chart.CalcAxisTitleSize(&gm, a);
    ASSERT_GT(size.width, 0.0);
    EXPECT_EQ(CQelPRect(0.0, 0.0, size.width, size.height), a->m_rectTitle);
}

TEST_F(Ternary, TheTriangleIsEquilateralAndCentredInTheSquare) {
    const CQelPRect& box = a->m_rectTriangle;
    EXPECT_DOUBLE_EQ(0.0, box.left);
    EXPECT_DOUBLE_EQ(300.0, box.right);
    EXPECT_NEAR(300.0 * sqrt(3.0) / 2.0, box.Height(), 1e-9);
    EXPECT_NEAR(150.0, (box.top + box.bottom) / 2.0, 1e-9);
    for (CQelPChartTernaryAxis* axis : axes) EXPECT_EQ(box, axis->m_rectTriangle);
    // B from the apex down to the left, C along the base, A back up.
    EXPECT_EQ(CQelPPoint(150, box.top), axes[1]->m_ptAxisStart);
    EXPECT_EQ(CQelPPoint(0, box.bottom), axes[1]->m_ptAxisEnd);
    EXPECT_EQ(CQelPPoint(300, box.bottom), axes[2]->m_ptAxisEnd);
    EXPECT_EQ(CQelPPoint(150, box.top), axes[0]->m_ptAxisEnd);
    EXPECT_TRUE(axes[0]->HitTestAxisLine(CQelPPoint(225, (box.top + box.bottom) / 2.0)));
    EXPECT_FALSE(axes[0]->HitTestAxisLine(CQelPPoint(150, (box.top + box.bottom) / 2.0)));
}

TEST_F(Ternary, EachComponentAloneIsItsCornerAndNothingIsTheZeroPoint) {
    const CQelPRect& box = a->m_rectTriangle;
    struct Case {
        double v0, v3, v4;
        CQelPPoint expected;
    } cases[] = {
        {100, 0, 0, CQelPPoint(150, box.top)},
        {0, 100, 0, CQelPPoint(0, box.bottom)},
        {0, 0, 100, CQelPPoint(300, box.bottom)},
        {-7, 0, 0, CQelPPoint(150, box.top)},  // magnitudes count
        {1, 1, 2, CQelPPoint(0, box.bottom - box.Height() / 4.0)},
        {0, 0, 0, CQelPPoint(0, 0)},
    };
    // (1, 1, 2): a quarter up; the A side's x there less a quarter side.
    cases[4].expected.x = 300.0 - 300.0 / 8.0 - 300.0 / 4.0;
    for (const Case& c : cases) {
        const CQelPPoint p = Map(c.v0, c.v3, c.v4);
        EXPECT_NEAR(c.expected.x, p.x, 1e-9) << c.v0 << " " << c.v3 << " " << c.v4;
        EXPECT_NEAR(c.expected.y, p.y, 1e-9) << c.v0 << " " << c.v3 << " " << c.v4;
    }
}

// A ternary series maps a value set through the triangle, also when asked
// through the series base.
TEST_F(Ternary, TheSeriesMapsThroughTheTriangleThroughItsBase) {
    CQelPChartSeries* series = chart.CreateSeries(20, 1);
    ASSERT_NE(nullptr, series);
    chart.AddSeries(series);
    series->SetDefaultAxes(TRUE);
    CQelPChartValueArray values;
    values.SetAtGrow(CQelPChartValue::ComponentY, CQelPChartValue(100.0));
    values.SetAtGrow(CQelPChartValue::ComponentSecond, CQelPChartValue(0.0));
    values.SetAtGrow(CQelPChartValue::ComponentThird, CQelPChartValue(0.0));
    const CQelPPoint p = series->ScreenPointFromChartData(values, 0);
    EXPECT_NEAR(150.0, p.x, 1e-9);
    EXPECT_NEAR(a->m_rectTriangle.top, p.y, 1e-9);
}

TEST_F(Ternary, ATriangleWithoutSizeMapsEverythingToTheZeroPoint) {
    for (CQelPChartTernaryAxis* axis : axes) axis->CalcAxisLine(CQelPRect(50, 50, 50, 50), TRUE);
    const CQelPPoint p = Map(100, 0, 0);
    EXPECT_EQ(CQelPPoint(0, 0), p);
    EXPECT_FALSE(isnan(Map(1, 2, 3).x));
}

TEST_F(Ternary, LabelModesShowTheValueItsComplementOrItsFraction) {
    CString text;
    a->m_nLabelMode = 1;
    a->GetLabelText(30.0, text);
    EXPECT_EQ(CString(_T("30/70")), text);
    a->m_nLabelMode = 2;
    a->GetLabelText(30.0, text);
    EXPECT_EQ(CString(_T("0.3")), text);
    a->m_nLabelMode = 3;
    a->GetLabelText(30.0, text);
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(Ternary, GridLinesJoinThePointsOfEqualShare) {
    chart.GetDiagram3D()->GetEngine()->BeginDraw(&gm);
    axes[2]->m_bAlwaysVisible = TRUE;
    axes[2]->CalcDataRange();
    gm.calls.clear();
    axes[2]->DrawMajorGridLines(&gm, CQelPRect());
    chart.GetDiagram3D()->GetEngine()->EndDraw(CQelPRect(), &gm);
    ASSERT_EQ(5, gm.Count("DrawLine"));  // 0, 25, 50, 75, 100
    // C at 50: from the middle of the base (B and C half each) to the
    // middle of A's side (A and C half each).
    const RecordingGraphicsManager::Call* line = gm.Find("DrawLine", 2);
    const CQelPRect& box = a->m_rectTriangle;
    const double ymid = (box.top + box.bottom) / 2.0;
    EXPECT_NEAR(150.0, line->args[0], 1e-9);
    EXPECT_NEAR(box.bottom, line->args[1], 1e-9);
    EXPECT_NEAR(225.0, line->args[2], 1e-9);
    EXPECT_NEAR(ymid, line->args[3], 1e-9);
}

// A point without any of the three components is placed (at the mapping of
// its empty values) while empty points count; once they are ignored it gets
// no screen point and leaves the legend.
TEST_F(Ternary, AnEmptyPointIsPlacedUnlessEmptyPointsAreIgnored) {
    for (BOOL ignore : {FALSE, TRUE}) {
        CQelPChartTernarySeries* series = DYNAMIC_DOWNCAST(CQelPChartTernarySeries, chart.CreateSeries(20, 1));
        ASSERT_NE(nullptr, series);
        chart.AddSeries(series);
        series->SetDefaultAxes(TRUE);
        ASSERT_EQ(0, series->AddEmptyDataPoint());
        series->SetIgnoreEmptyPoints(ignore, FALSE);
        series->OnCalcScreenPoints();
        const CQelPChartDataPoint* point = series->GetDataPointAt(0);
        ASSERT_NE(nullptr, point);
        EXPECT_EQ(ignore ? 0 : 1, point->screenPoints.GetSize()) << ignore;
        if (!ignore) {
            EXPECT_EQ(Map(0.0, 0.0, 0.0), point->screenPoints[0]);
        }
        EXPECT_EQ(!ignore, point->visible) << ignore;
    }
}

TEST_F(Ternary, ThePointsOfASeriesShowTheirSharesInLegendAndTooltip) {
    CQelPChartTernarySeries* series = DYNAMIC_DOWNCAST(CQelPChartTernarySeries, chart.CreateSeries(20, 1));
    ASSERT_NE(nullptr, series);
    chart.AddSeries(series);
    series->SetDefaultAxes(TRUE);
    CQelPChartDataPoint* point = new CQelPChartDataPoint(1.0, CQelPChartValue::ComponentY, 0, NULL);
    point->values.SetAtGrow(CQelPChartValue::ComponentSecond, CQelPChartValue(1.0));
    point->values.SetAtGrow(CQelPChartValue::ComponentThird, CQelPChartValue(2.0));
    ASSERT_EQ(0, series->AddDataPoint(point));
    EXPECT_DOUBLE_EQ(25.0, series->GetComponentPercent(0, CQelPChartValue::ComponentY));
    EXPECT_DOUBLE_EQ(25.0, series->GetComponentPercent(0, CQelPChartValue::ComponentSecond));
    EXPECT_DOUBLE_EQ(50.0, series->GetComponentPercent(0, CQelPChartValue::ComponentThird));
    EXPECT_EQ(778, series->GetDefaultLegendLabelContent());
    CString text;
    series->FormatDataPointText(0, 0, text);
    const CString& sep = series->GetSeriesFormat().dataLabel.options.separator;
    EXPECT_EQ(CString(_T("25.00%")) + sep + _T("25.00%") + sep + _T("50.00%"), text);
    text.Empty();
    series->FormatDataPointText(0, 0x4 | 0x80, text);
    EXPECT_EQ(CString(_T("1")) + sep + _T("2"), text);

    CString title, tip;
    series->OnGetDataPointTooltip(0, title, tip);
    EXPECT_EQ(CString(_T("Series")), title);
    EXPECT_EQ(CString(_T("A Component: 25.00%\nB Component: 25.00%\nC Component: 50.00%")), tip);
    series->m_bValuesAsPercent = FALSE;
    series->OnGetDataPointTooltip(0, title, tip);
    EXPECT_EQ(CString(_T("A Component: 1\nB Component: 1\nC Component: 2")), tip);

    // The screen point is the mapping of the three components.
    series->OnCalcScreenPoints();
    const CQelPPoint p = series->GetDataPointScreenPoint(0, 0);
    EXPECT_NEAR(300.0 - 300.0 / 8.0 - 300.0 / 4.0, p.x, 1e-9);
}

// A chart whose tooltip-title hook answers every point.
class TitleHookChart : public CQelPChartVisualObject {
public:
    int OnGetDataPointTooltipTitle(CString& strTitle, CQelPChartSeries*, int) override {
        strTitle = _T("Hooked");
        return 1;
    }
};

// A ternary tooltip is titled with the series' name whatever the chart's
// title hook says; without a chart and its ternary axes it is empty, which
// is no failure.
TEST(TernaryTooltip, TheTitleIsTheSeriesNameAndNoAxesGiveAnEmptyTooltip) {
    TitleHookChart chart;
    CQelPChartTernarySeries* series = DYNAMIC_DOWNCAST(CQelPChartTernarySeries, chart.CreateSeries(20, 1));
    ASSERT_NE(nullptr, series);
    chart.AddSeries(series);
    series->AddDataPoint(1.0);
    series->SetName(_T("Rocks"));
    CString title, tip;
    EXPECT_TRUE(series->OnGetDataPointTooltip(0, title, tip));
    EXPECT_EQ(CString(_T("Rocks")), title);
    series->SetName(_T(""));
    EXPECT_TRUE(series->OnGetDataPointTooltip(0, title, tip));
    EXPECT_EQ(CString(_T("Series")), title);

    CQelPChartTernarySeries loose;
    CString looseTitle, looseTip;
    EXPECT_TRUE(loose.OnGetDataPointTooltip(0, looseTitle, looseTip));
    EXPECT_TRUE(looseTitle.IsEmpty());
    EXPECT_TRUE(looseTip.IsEmpty());
}

}  // namespace
