// Pie, doughnut, pyramid and funnel layouts: shares of the total, the grouped
// small slices, sweeps, plot cells and captions, nested rings, tooltips and
// the stacking of pyramid and funnel segments.
#include <windows.h>

#include <gtest/gtest.h>
#include <math.h>

#include "CQelPChartDoughnutSeries.h"
#include "CQelPChartFunnelSeries.h"
#include "CQelPChartPieSeries.h"
#include "CQelPChartPyramidSeries.h"
#include "CQelPChartVisualObject.h"
#include "ChartPlotAxes.h"
#include "QelPChartFormatSeries.h"
#include "RecordingGraphicsManager.h"

namespace {

const double kPercentPi = 3.14159265358979323846;

class ChartPercentSeries : public ::testing::Test {
protected:
    void SetUp() override {
        PlacePlotAxes(chart);
        PlacePlotArea(chart, CQelPRect(0.0, 0.0, 400.0, 400.0));
    }
    template <class T>
    T* Add(int category, std::initializer_list<double> values) {
        T* series = dynamic_cast<T*>(chart.CreateSeries(category, 0));
        EXPECT_TRUE(series != NULL);
        chart.AddSeries(series);
        for (double v : values) series->AddDataPoint(v);
        return series;
    }
    // The layout as the implementation's position pass runs it, with a
    // graphics manager to measure labels with.
    static void LayOut(CQelPChartPercentSeries* series) {
        RecordingGraphicsManager gm;
        series->m_pMeasureGM = &gm;
        series->OnCalcScreenPoints();
        series->m_pMeasureGM = NULL;
    }
    // A slice's sweep in degrees (screen point 2 holds start and end in radians).
    static double Sweep(CQelPChartSeries* series, int index) {
        const CQelPPoint a = series->GetDataPointScreenPoint(index, 2);
        return (a.y - a.x) * 180.0 / kPercentPi;
    }
    CQelPChartVisualObject chart;
};

TEST_F(ChartPercentSeries, NegativeValuesAreLeftOutOfTheTotalAndTheSlices) {
    CQelPChartPieSeries* pie = Add<CQelPChartPieSeries>(2, {10.0, 20.0, -5.0});
    pie->OnCalcScreenPoints();
    EXPECT_NEAR(100.0 / 3.0, pie->GetDataPointValue(0, 1).value, 1e-9);
    EXPECT_NEAR(200.0 / 3.0, pie->GetDataPointValue(1, 1).value, 1e-9);
    EXPECT_NEAR(120.0, Sweep(pie, 0), 1e-9);
    EXPECT_NEAR(240.0, Sweep(pie, 1), 1e-9);
    EXPECT_NEAR(360.0, Sweep(pie, 0) + Sweep(pie, 1), 1e-9);
    EXPECT_EQ(0, pie->GetDataPointScreenPointCount(2));
    EXPECT_TRUE(pie->IsLegendEntryVisible(0));
    EXPECT_FALSE(pie->IsLegendEntryVisible(2));
}

TEST_F(ChartPercentSeries, SmallSlicesGroupIntoOneOthersSlice) {
    for (BOOL merge : {FALSE, TRUE}) {
        CQelPChartVisualObject own;
        PlacePlotArea(own, CQelPRect(0.0, 0.0, 400.0, 400.0));
        CQelPChartPieSeries* pie = DYNAMIC_DOWNCAST(CQelPChartPieSeries, own.CreateSeries(2, 0));
        own.AddSeries(pie);
        for (double v : {50.0, 45.0, 3.0, 2.0}) pie->AddDataPoint(v);
        pie->m_bGroupSmallSlices = TRUE;
        pie->m_bMergeSmallSlices = merge;
        pie->m_dblSmallThreshold = 10.0;
        pie->OnCalcScreenPoints();
        SCOPED_TRACE(merge ? "merged" : "grouped");
        EXPECT_EQ(2, pie->m_nOthersIndex);
        EXPECT_NEAR(5.0, pie->GetDataPointValue(2, 9).value, 1e-9);
        EXPECT_NEAR(5.0, pie->GetDataPointValue(2, 0).value, 1e-9);
        EXPECT_NEAR(5.0, pie->GetDataPointValue(2, 1).value, 1e-9);
        EXPECT_NEAR(18.0, Sweep(pie, 2), 1e-9);  // 5 % of the turn
        EXPECT_EQ(0, pie->GetDataPointScreenPointCount(3));
        EXPECT_NEAR(360.0, Sweep(pie, 0) + Sweep(pie, 1) + Sweep(pie, 2), 1e-9);
        EXPECT_EQ(!merge, pie->IsLegendEntryVisible(3));
        // Only merging takes the later small point's share; grouped, it
        // keeps its 2 % and its legend entry, with no slice.
        if (merge)
            EXPECT_TRUE(pie->GetDataPointValue(3, 1).empty);
        else
            EXPECT_NEAR(2.0, pie->GetDataPointValue(3, 1).value, 1e-9);
        // The others slice's label and tooltip name the threshold.
        CString text;
        pie->FormatDataPointText(2, 10, text);
        EXPECT_STREQ(_T("(< 10%)"), (LPCTSTR)text);
        CString title, tip;
        pie->OnGetDataPointTooltip(2, title, tip);
        EXPECT_STREQ(_T("(< 10%)"), (LPCTSTR)title);
    }
}

TEST_F(ChartPercentSeries, AZeroShareStillSweepsATinyAngle) {
    CQelPChartPieSeries* pie = Add<CQelPChartPieSeries>(2, {10.0, 0.0});
    pie->OnCalcScreenPoints();
    const CQelPPoint a = pie->GetDataPointScreenPoint(1, 2);
    EXPECT_EQ(a.x + 1.0 / 8388608.0, a.y);
    EXPECT_NEAR(360.0, Sweep(pie, 0), 1e-9);
}

TEST_F(ChartPercentSeries, RimPointsLieAtTheSliceEndsClockwiseFromTwelve) {
    CQelPChartPieSeries* pie = Add<CQelPChartPieSeries>(2, {25.0, 75.0});
    pie->OnCalcScreenPoints();
    // The plot 400 x 400 less 5 % each side: centre (200, 200), radius 180.
    const CQelPPoint c = pie->GetDataPointScreenPoint(0, 6);
    EXPECT_NEAR(200.0, c.x, 1e-9);
    EXPECT_NEAR(200.0, c.y, 1e-6);
    EXPECT_NEAR(180.0, pie->GetDataPointScreenPoint(0, 3).x, 1e-9);
    // The first slice runs from twelve to three o'clock.
    EXPECT_NEAR(200.0, pie->GetDataPointScreenPoint(0, 0).x, 1e-9);
    EXPECT_NEAR(20.0, pie->GetDataPointScreenPoint(0, 0).y, 1e-6);
    EXPECT_NEAR(380.0, pie->GetDataPointScreenPoint(0, 1).x, 1e-9);
    EXPECT_NEAR(200.0, pie->GetDataPointScreenPoint(0, 1).y, 1e-6);
    // A start angle of 90 turns every slice a quarter clockwise.
    pie->m_nStartAngle = 90;
    pie->OnCalcScreenPoints();
    EXPECT_NEAR(380.0, pie->GetDataPointScreenPoint(0, 0).x, 1e-9);
    EXPECT_NEAR(200.0, pie->GetDataPointScreenPoint(0, 1).x, 1e-9);
    EXPECT_NEAR(380.0, pie->GetDataPointScreenPoint(0, 1).y, 1e-6);
    // The hit test agrees: the first slice now fills the lower right quarter.
    ChartHitInfo hit;
    EXPECT_TRUE(pie->HitTest(CQelPPoint(260.0, 260.0), hit));
    EXPECT_EQ(0, hit.index2);
    EXPECT_EQ(512, hit.hitKind);
    EXPECT_TRUE(pie->HitTest(CQelPPoint(140.0, 140.0), hit));
    EXPECT_EQ(1, hit.index2);
    EXPECT_FALSE(pie->HitTest(CQelPPoint(390.0, 390.0), hit));  // outside the rim
}

TEST_F(ChartPercentSeries, TwoPiesSitInTwoSquareCellsUnderTheirCaptions) {
    PlacePlotArea(chart, CQelPRect(0.0, 0.0, 800.0, 400.0));
    CQelPChartPieSeries* first = Add<CQelPChartPieSeries>(2, {1.0});
    CQelPChartPieSeries* second = Add<CQelPChartPieSeries>(2, {1.0});
    first->SetName(_T("East"));
    second->SetName(_T("West"));
    RecordingGraphicsManager gm;
    first->OnCalcCaptionSize(&gm);
    second->OnCalcCaptionSize(&gm);
    // The recording manager measures 8 per character and 12 high; the title's
    // margin comes twice.
    const QelPChartFormatLabel& title = chart.m_titleFormat;
    const double h = 12.0 + 2.0 * title.innerMargin.height * title.scaleRatio.height;
    ASSERT_DOUBLE_EQ(h, second->m_szCaption.height);
    EXPECT_EQ(CQelPRect(0.0, h, 400.0, 400.0), first->GetPlotAreaRect());
    EXPECT_EQ(CQelPRect(400.0, h, 800.0, 400.0), second->GetPlotAreaRect());
    EXPECT_EQ(CQelPRect(400.0, 0.0, 800.0, h), second->GetCaptionRect());
    second->m_nCaptionPosition = CQelPChartPercentSeries::CaptionBelow;
    EXPECT_EQ(CQelPRect(400.0, 400.0 - h, 800.0, 400.0), second->GetCaptionRect());
    // A chart of one series: no caption, the whole plot area.
    CQelPChartVisualObject single;
    PlacePlotArea(single, CQelPRect(0.0, 0.0, 800.0, 400.0));
    CQelPChartPieSeries* only = DYNAMIC_DOWNCAST(CQelPChartPieSeries, single.CreateSeries(2, 0));
    single.AddSeries(only);
    only->SetName(_T("Only"));
    only->OnCalcCaptionSize(&gm);
    EXPECT_EQ(0.0, only->m_szCaption.height);
    EXPECT_EQ(CQelPRect(0.0, 0.0, 800.0, 400.0), only->GetPlotAreaRect());
}

// A percent series lays out in the part of the plot area its axes span,
// not in the whole of it: here the X axis runs over the left half only.
TEST_F(ChartPercentSeries, APieLaysOutInThePartOfThePlotAreaItsAxesSpan) {
    PlacePlotArea(chart, CQelPRect(0.0, 0.0, 800.0, 400.0));
    chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX)->m_ptAxisEnd = CQelPPoint(400.0, 400.0);
    CQelPChartPieSeries* pie = Add<CQelPChartPieSeries>(2, {1.0, 3.0});
    EXPECT_EQ(CQelPRect(0.0, 0.0, 400.0, 400.0), pie->GetPlotAreaRect());
    pie->OnCalcScreenPoints();
    EXPECT_DOUBLE_EQ(200.0, pie->GetDataPointScreenPoint(0, 4).x);
    EXPECT_DOUBLE_EQ(200.0, pie->GetDataPointScreenPoint(0, 4).y);
    // Without axes there is no part of the plot area to lay out in.
    CQelPChartPieSeries* loose = Add<CQelPChartPieSeries>(2, {1.0});
    loose->SetRelatedAxes(NULL, NULL, NULL);
    EXPECT_TRUE(loose->GetPlotAreaRect().IsRectEmpty());
}

TEST_F(ChartPercentSeries, NestedRingsShareTheHoleInnermostFirst) {
    CQelPChartDoughnutSeries* rings[3];
    for (auto& ring : rings) ring = Add<CQelPChartDoughnutSeries>(26, {1.0, 1.0});
    ASSERT_TRUE(rings[0]->IsNestedSeries());
    EXPECT_EQ(75, rings[0]->GetHolePercent());
    EXPECT_EQ(83, rings[2]->GetHolePercent());
    for (auto& ring : rings) ring->OnCalcScreenPoints();
    const double outer = rings[2]->GetDataPointScreenPoint(0, 3).x;
    EXPECT_NEAR(180.0, outer, 1e-9);
    EXPECT_NEAR(outer * 2.0 / 3.0, rings[0]->GetDataPointScreenPoint(0, 3).x, 1e-9);
    // The innermost ring's hole is half the full radius.
    EXPECT_NEAR(outer / 2.0, rings[0]->GetDataPointScreenPoint(0, 3).x * 0.75, 1e-9);
    // A plain doughnut keeps its own hole.
    CQelPChartVisualObject plain;
    CQelPChartDoughnutSeries* one = DYNAMIC_DOWNCAST(CQelPChartDoughnutSeries, plain.CreateSeries(17, 0));
    plain.AddSeries(one);
    EXPECT_FALSE(one->IsNestedSeries());
    EXPECT_EQ(50, one->GetHolePercent());
}

TEST_F(ChartPercentSeries, TooltipsNameTheShareAndAFallbackTitle) {
    CQelPChartPieSeries* pie = Add<CQelPChartPieSeries>(2, {10.0, 30.0});
    pie->OnCalcScreenPoints();
    CString title, tip;
    ASSERT_TRUE(pie->OnGetDataPointTooltip(1, title, tip));
    CString y;
    chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY)->GetLabelText(30.0, y);
    CString expected;
    expected.Format(_T("2: %s (75.0%%)"), (LPCTSTR)y);
    EXPECT_STREQ(expected, tip);
    CString x;
    chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX)->GetLabelText(2.0, x);
    EXPECT_STREQ(x.IsEmpty() ? _T("Pie Series") : (LPCTSTR)x, title);
}

TEST_F(ChartPercentSeries, PyramidPutsTheSmallestAtTheApexAndFunnelTheLargestOnTop) {
    CQelPChartPyramidSeries* pyramid = Add<CQelPChartPyramidSeries>(4, {1.0, 2.0, 3.0});
    LayOut(pyramid);
    // The shape: 5 % off top and bottom, 3 % off the sides.
    EXPECT_EQ(CQelPPoint(12.0, 20.0), pyramid->GetDataPointScreenPoint(0, 2));
    EXPECT_EQ(CQelPPoint(388.0, 380.0), pyramid->GetDataPointScreenPoint(0, 3));
    EXPECT_DOUBLE_EQ(0.0, pyramid->GetDataPointScreenPoint(0, 1).x);
    EXPECT_DOUBLE_EQ(60.0, pyramid->GetDataPointScreenPoint(0, 1).y);
    EXPECT_DOUBLE_EQ(60.0, pyramid->GetDataPointScreenPoint(1, 1).x);
    EXPECT_DOUBLE_EQ(180.0, pyramid->GetDataPointScreenPoint(2, 1).x);
    EXPECT_DOUBLE_EQ(360.0, pyramid->GetDataPointScreenPoint(2, 1).y);
    EXPECT_NEAR(50.0, pyramid->GetDataPointValue(2, 1).value, 1e-9);

    CQelPChartVisualObject other;
    PlacePlotArea(other, CQelPRect(0.0, 0.0, 400.0, 400.0));
    CQelPChartFunnelSeries* funnel = DYNAMIC_DOWNCAST(CQelPChartFunnelSeries, other.CreateSeries(6, 0));
    other.AddSeries(funnel);
    for (double v : {1.0, 2.0, 3.0}) funnel->AddDataPoint(v);
    LayOut(funnel);
    EXPECT_DOUBLE_EQ(0.0, funnel->GetDataPointScreenPoint(2, 1).x);
    EXPECT_DOUBLE_EQ(180.0, funnel->GetDataPointScreenPoint(2, 1).y);
    EXPECT_DOUBLE_EQ(300.0, funnel->GetDataPointScreenPoint(0, 1).x);
    EXPECT_DOUBLE_EQ(180.0, funnel->m_dblNeckHeightPx);  // 50 % of 360
    EXPECT_DOUBLE_EQ(94.0, funnel->m_dblNeckWidth);      // half of 376, times 50 %
}

// Without a graphics manager to measure the labels with, or with an
// implementation of another kind, a pyramid or funnel keeps the screen
// points it had.
TEST_F(ChartPercentSeries, APyramidThatCannotBeLaidOutKeepsItsScreenPoints) {
    for (int category : {4, 6}) {
        CQelPChartVisualObject own;
        PlacePlotArea(own, CQelPRect(0.0, 0.0, 400.0, 400.0));
        CQelPChartPyramidSeries* series = DYNAMIC_DOWNCAST(CQelPChartPyramidSeries, own.CreateSeries(category, 0));
        ASSERT_NE(nullptr, series);
        own.AddSeries(series);
        for (double v : {1.0, 2.0, 3.0}) series->AddDataPoint(v);
        LayOut(series);
        ASSERT_EQ(4, series->GetDataPointScreenPointCount(0)) << category;
        const CQelPPoint top = series->GetDataPointScreenPoint(0, 1);
        const CQelPPoint corner = series->GetDataPointScreenPoint(0, 3);
        // A plot area half as high: a layout would move every point.
        PlacePlotArea(own, CQelPRect(0.0, 0.0, 400.0, 200.0));
        series->OnCalcScreenPoints();  // no graphics manager
        EXPECT_EQ(4, series->GetDataPointScreenPointCount(0)) << category;
        EXPECT_EQ(top, series->GetDataPointScreenPoint(0, 1)) << category;
        EXPECT_EQ(corner, series->GetDataPointScreenPoint(0, 3)) << category;
        series->CreateChartImpl(2);  // a pie implementation in place of its own
        LayOut(series);
        EXPECT_EQ(4, series->GetDataPointScreenPointCount(0)) << category;
        EXPECT_EQ(top, series->GetDataPointScreenPoint(0, 1)) << category;
        EXPECT_EQ(corner, series->GetDataPointScreenPoint(0, 3)) << category;
    }
}

TEST_F(ChartPercentSeries, GapsThatDoNotFitCloseUpAndOneSegmentHasNone) {
    struct Case {
        int gap;
        int segments;
        int expected;
    } cases[] = {
        {10, 3, 10},    // 360 - 20 still leaves room
        {500, 3, 178},  // int((360 - 2 * 2) / 2)
        {500, 1, 0},    // one segment: no gap at all
    };
    for (const Case& c : cases) {
        CQelPChartVisualObject own;
        PlacePlotArea(own, CQelPRect(0.0, 0.0, 400.0, 400.0));
        CQelPChartPyramidSeries* pyramid = DYNAMIC_DOWNCAST(CQelPChartPyramidSeries, own.CreateSeries(4, 0));
        own.AddSeries(pyramid);
        for (int i = 0; i < c.segments; ++i) pyramid->AddDataPoint(1.0);
        pyramid->m_nGap = c.gap;
        LayOut(pyramid);
        SCOPED_TRACE(c.gap * 10 + c.segments);
        EXPECT_EQ(c.expected, pyramid->m_nEffectiveGap);
        const double h = pyramid->GetDataPointScreenPoint(0, 0).y;
        EXPECT_FALSE(_isnan(h));
        EXPECT_NEAR((360.0 - c.expected * (c.segments - 1)) / c.segments, h, 1e-9);
    }
}

// Only the points laid out (those with a screen point in the slot) are
// sorted: a point that is not empty but left out of the shape (a negative
// value while negatives are ignored) would otherwise stack one more gap and
// push the last segment past the shape's bottom.
TEST_F(ChartPercentSeries, APointLeftOutTakesNoPlaceInThePyramidsStack) {
    CQelPChartPyramidSeries* pyramid = Add<CQelPChartPyramidSeries>(4, {1.0, 2.0, -3.0});
    pyramid->m_nGap = 10;
    LayOut(pyramid);
    CArray<CQelPChartDataPoint*, CQelPChartDataPoint*> points;
    pyramid->GetSortedPoints(0, points);
    ASSERT_EQ(2, points.GetSize());
    EXPECT_EQ(pyramid->GetDataPointAt(0), points[0]);
    EXPECT_EQ(0, pyramid->GetDataPointScreenPointCount(2));
    // Two segments and one gap fill the shape's 360 pixels exactly.
    EXPECT_NEAR(350.0 / 3.0, pyramid->GetDataPointScreenPoint(0, 1).y, 1e-9);
    EXPECT_NEAR(360.0, pyramid->GetDataPointScreenPoint(1, 1).y, 1e-9);
}

TEST_F(ChartPercentSeries, EqualSegmentsSortTheLaterPointFirst) {
    CQelPChartPyramidSeries* pyramid = Add<CQelPChartPyramidSeries>(4, {2.0, 1.0, 2.0});
    LayOut(pyramid);
    CArray<int, int> order;
    pyramid->GetSortedPointIndexes(0, order);
    ASSERT_EQ(3, order.GetSize());
    EXPECT_EQ(1, order[0]);
    EXPECT_EQ(2, order[1]);
    EXPECT_EQ(0, order[2]);
    // The points themselves in that order; by another slot's key (slot 3,
    // the shape's right and bottom, the same for every segment) the later
    // point first.
    CArray<CQelPChartDataPoint*, CQelPChartDataPoint*> points;
    pyramid->GetSortedPoints(0, points);
    ASSERT_EQ(3, points.GetSize());
    for (int k = 0; k < 3; ++k) EXPECT_EQ(pyramid->GetDataPointAt(order[k]), points[k]) << k;
    pyramid->GetSortedPoints(3, points);
    ASSERT_EQ(3, points.GetSize());
    EXPECT_EQ(pyramid->GetDataPointAt(2), points[0]);
    EXPECT_EQ(pyramid->GetDataPointAt(0), points[2]);
}

}  // namespace

namespace {

TEST(ChartPercentDefaults, EveryPointHasItsEntryAndLabelsShowCategoryAndShareOutside) {
    struct Case {
        int category;
        double distance;
        int gradient;
    };
    const Case cases[] = {{2, 20.0, 3}, {17, 20.0, 3}, {4, 15.0, 3}, {6, 15.0, 17}};
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        CQelPChartSeries* series = chart.CreateSeries(c.category, 1);
        ASSERT_NE(nullptr, series) << c.category;
        EXPECT_TRUE(series->IsDataPointsInLegend()) << c.category;
        EXPECT_TRUE(series->m_bLegendPerPoint) << c.category;
        const QelPChartFormatSeries& f = series->GetSeriesFormat();
        EXPECT_EQ(10, f.dataLabel.options.content) << c.category;
        EXPECT_EQ(4, f.dataLabel.options.position) << c.category;
        EXPECT_EQ(c.distance, f.dataLabel.options.distance) << c.category;
        EXPECT_EQ(2, f.labelOption) << c.category;
        EXPECT_EQ(c.gradient, series->m_nThemeGradientType) << c.category;
        EXPECT_EQ(1, DYNAMIC_DOWNCAST(CQelPChartPercentSeries, series)->m_nCaptionPosition) << c.category;
        delete series;
    }
    CQelPChartPieSeries pie;
    EXPECT_EQ(0.0, pie.m_dblExplodeOffset);
    EXPECT_EQ(0, pie.m_nStartAngle);
    EXPECT_EQ(45.0, pie.m_dblTilt3D);
    EXPECT_EQ(100, pie.m_nHeight3DPercent);
    EXPECT_FALSE(pie.m_bStretch);
    EXPECT_FALSE(pie.m_bGroupSmallSlices);
    EXPECT_FALSE(pie.m_bMergeSmallSlices);
    EXPECT_EQ(0.0, pie.m_dblSmallThreshold);
    EXPECT_EQ(-1, pie.m_nOthersIndex);
    EXPECT_FALSE(pie.IsShadowVisible());
    EXPECT_EQ(4, pie.GetDefaultAnimationType());
    CQelPChartDoughnutSeries doughnut;
    EXPECT_EQ(50, doughnut.m_nHolePercent);
    CQelPChartPyramidSeries pyramid;
    EXPECT_TRUE(pyramid.m_bLabelsAtEdge);
    EXPECT_EQ(0, pyramid.m_nGap);
    EXPECT_EQ(10, pyramid.m_nDepth3DPercent);
    EXPECT_EQ(0.0, pyramid.m_dblRotation3D);
    EXPECT_FALSE(pyramid.m_bCircularBase);
    pyramid.m_bCircularBase = TRUE;
    EXPECT_EQ(17, pyramid.GetDefaultGradientType());
    CQelPChartFunnelSeries funnel;
    EXPECT_TRUE(funnel.m_bCircularBase);
    EXPECT_EQ(50.0, funnel.m_dblNeckHeight);
    EXPECT_FALSE(funnel.m_bNeckByValue);
    EXPECT_EQ(50, funnel.m_nNeckWidthPercent);
}

}  // namespace
