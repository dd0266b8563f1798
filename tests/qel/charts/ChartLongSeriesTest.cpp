// Long-data and historical line series: storage, the per-pixel reduction of
// a million values, column averaging, the history window and its refills,
// and the long-data drawing.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

#include "CQelPChartAxis.h"
#include "CQelPChartHistoricalLineSeries.h"
#include "CQelPChartLongSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGraphicsManagerD2D.h"
#include "CQelPLongDataChartImpl.h"
#include "RecordingGraphicsManager.h"

namespace {

// X from (0, 400) to (800, 400) over the values' X range, Y from (0, height)
// up to (0, 0) over 0 to the largest value.
void PlaceLongAxes(CQelPChartVisualObject& chart, double xMax, double yMax, double height = 400.0) {
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    x->m_ptAxisStart = CQelPPoint(0.0, height);
    x->m_ptAxisEnd = CQelPPoint(800.0, height);
    x->m_dblMinDisplayedValue = 0.0;
    x->m_dblMaxDisplayedValue = xMax;
    x->m_bValuesBetweenTicks = FALSE;
    y->m_ptAxisStart = CQelPPoint(0.0, height);
    y->m_ptAxisEnd = CQelPPoint(0.0, 0.0);
    y->m_dblMinDisplayedValue = 0.0;
    y->m_dblMaxDisplayedValue = yMax;
}

// A recorder that notes the snapping flag at every polyline.
class SnapRecorder : public RecordingGraphicsManager {
public:
    void DrawLines(const CQelPPointsArray& arPoints, const CQelPBrush& brush, double lineWidth = 1.0,
                   const CQelPStrokeStyle* pStrokeStyle = NULL) override {
        snapping.push_back(g_bSnapStraightLines);
        RecordingGraphicsManager::DrawLines(arPoints, brush, lineWidth, pStrokeStyle);
    }
    std::vector<BOOL> snapping;
};

class ChartLongSeries : public ::testing::Test {
protected:
    CQelPChartLongSeries* AddLong() {
        CQelPChartLongSeries* series = DYNAMIC_DOWNCAST(CQelPChartLongSeries, chart.CreateSeries(14, 0));
        EXPECT_TRUE(series != NULL);
        chart.AddSeries(series);
        return series;
    }
    CQelPChartVisualObject chart;
};

TEST_F(ChartLongSeries, AMillionValuesGiveAtMostTwoPointsPerPixelColumn) {
    CQelPChartLongSeries* series = AddLong();
    const int n = 1000000;
    CArray<double, double> y;
    y.SetSize(n);
    for (int i = 0; i < n; ++i) y[i] = i;
    series->AddDataPoints(y);
    ASSERT_EQ(n, series->GetDataPointCount());
    // 2000 pixels high: every column's values span more than a pixel.
    PlaceLongAxes(chart, n - 1.0, n - 1.0, 2000.0);
    series->m_bAveragePerColumn = FALSE;
    series->OnCalcScreenPoints();
    const CQelPPointsArray& points = series->GetScreenPoints();
    std::map<int, int> perColumn;
    for (INT_PTR i = 0; i < points.GetSize(); ++i) ++perColumn[(int)points[i].x];
    for (const auto& column : perColumn) EXPECT_LE(column.second, 2) << column.first;
    EXPECT_GE(perColumn.size(), 799u);
    EXPECT_NEAR(1600.0, (double)points.GetSize(), 10.0);
}

TEST_F(ChartLongSeries, AveragingGivesOneMidPointPerColumn) {
    CQelPChartLongSeries* series = AddLong();
    // Ten values per pixel column, alternating 0 and 9.
    CArray<double, double> y;
    for (int i = 0; i < 8000; ++i) y.Add(i % 2 == 0 ? 0.0 : 9.0);
    series->AddDataPoints(y);
    PlaceLongAxes(chart, 8000.0, 400.0);
    series->m_bAveragePerColumn = TRUE;
    series->OnCalcScreenPoints();
    const CQelPPointsArray& points = series->GetScreenPoints();
    std::set<int> columns;
    for (INT_PTR i = 0; i + 1 < points.GetSize(); ++i) {
        EXPECT_TRUE(columns.insert((int)points[i].x).second) << points[i].x;
        // Values 0 and 9 lie at y 400 and 391: the mid point 395.5.
        EXPECT_DOUBLE_EQ(395.5, points[i].y);
    }
    EXPECT_GE(columns.size(), 799u);
}

TEST_F(ChartLongSeries, StorageRefusesEmptyPointsAndRemoveAllEmptiesIt) {
    CQelPChartLongSeries* series = AddLong();
    series->AddDataPoint(5.0);
    series->AddDataPoint(7.0, 3.5);
    EXPECT_EQ(-1, series->AddEmptyDataPoint());
    EXPECT_EQ(-1, series->AddEmptyDataPoint(2.0));
    EXPECT_EQ(2, series->GetDataPointCount());
    EXPECT_EQ(0.0, series->GetDataPointValue(0, 1).value);
    EXPECT_EQ(3.5, series->GetDataPointValue(1, 1).value);
    EXPECT_EQ(7.0, series->GetDataPointValue(1, 0).value);
    EXPECT_TRUE(series->GetDataPointValue(2, 0).empty);
    EXPECT_FALSE(series->SetDataPointValue(-1, 1.0, 0));
    EXPECT_FALSE(series->SetValue(1.0, 1.0, -3));
    // Removing all points empties the series' own arrays: left in place,
    // every value would still be counted and drawn after a remove-all that
    // answered as done (and a formula set on the series would draw over
    // them).
    series->RemoveAllDataPoints();
    EXPECT_EQ(0, series->GetDataPointCount());
    EXPECT_TRUE(series->GetDataPointValue(0, 0).empty);
    EXPECT_EQ(0, series->m_arLongY.GetSize());
    // Adding past the old capacity grows the arrays.
    CQelPChartLongSeries small(&chart, 2, 1);
    EXPECT_TRUE(small.AddData(9.0, 9.0, 10));
    EXPECT_EQ(11, small.GetDataPointCount());
    EXPECT_EQ(9.0, small.GetDataPointValue(10, 0).value);
}

// A window of the X axis that lies past the used values (its end fixed at
// the capacity) gives no screen points.
TEST_F(ChartLongSeries, AWindowPastTheUsedValuesHasNoScreenPoints) {
    CQelPChartLongSeries* series = AddLong();
    series->Reset(1000, TRUE, 1.0);
    series->m_nValueCount = 700;
    PlaceLongAxes(chart, 1000.0, 10.0);
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    x->m_bFixedMajorUnit = TRUE;
    x->m_dblMinDisplayedValue = 975.0;
    series->OnCalcScreenPoints();
    EXPECT_EQ(0, series->GetScreenPoints().GetSize());
    // A window over the values shows them.
    x->m_dblMinDisplayedValue = 600.0;
    series->OnCalcScreenPoints();
    EXPECT_GT(series->GetScreenPoints().GetSize(), 0);
}

TEST_F(ChartLongSeries, AddedDataWidensTheXAndYRanges) {
    CQelPChartLongSeries* series = AddLong();
    EXPECT_TRUE(series->AddData(5.0, 20.0, 0));
    EXPECT_TRUE(series->AddData(-2.0, 30.0, 3));
    EXPECT_EQ(4, series->GetDataPointCount());
    EXPECT_EQ(20.0, series->GetMinValue(1).value);
    EXPECT_EQ(30.0, series->GetMaxValue(1).value);
    EXPECT_EQ(-2.0, series->GetMinValue(0).value);
    EXPECT_EQ(5.0, series->GetMaxValue(0).value);
}

// A value appended to a history scrolled to the end brings the X axis' start
// up to date (20 values, 9 steps displayed, no window: 20 - 1 - 9); without
// scrolling the axis is left alone.
TEST_F(ChartLongSeries, AppendingScrollsTheXAxisOnlyWhenTheHistoryScrolls) {
    for (BOOL scrollToEnd : {TRUE, FALSE}) {
        CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
        CQelPChartHistoricalLineSeries history(&chart, 20, 0.0);
        history.m_bScrollToEnd = scrollToEnd;
        history.SetRelatedAxis(x, CQelPChartSeries::AxisX);
        PlaceLongAxes(chart, 9.0, 10.0);
        x->m_bFixedMinimum = x->m_bFixedMaximum = x->m_bFixedRange = FALSE;
        EXPECT_EQ(19, history.AppendData(3.0, FALSE));
        EXPECT_EQ(scrollToEnd, x->m_bFixedMinimum) << scrollToEnd;
        EXPECT_EQ(scrollToEnd ? 10.0 : 0.0, x->m_dblMinDisplayedValue) << scrollToEnd;
        history.SetRelatedAxis(NULL, CQelPChartSeries::AxisX);
    }
}

TEST_F(ChartLongSeries, TheNearestScreenPointIsFoundAlongXOrByDistance) {
    CQelPChartLongSeries* series = AddLong();
    PlaceLongAxes(chart, 8.0, 4.0);  // 100 pixels per unit on both axes
    CQelPPointsArray& points = series->GetScreenPointsArray();
    points.RemoveAll();
    points.Add(CQelPPoint(100.0, 300.0));
    points.Add(CQelPPoint(200.0, 200.0));
    points.Add(CQelPPoint(300.0, 100.0));
    struct Case {
        BOOL everyPoint;
        CQelPPoint at;
        double x, y;  // the values of the point found
    } cases[] = {
        {FALSE, CQelPPoint(140.0, 0.0), 1.0, 1.0},    // between two: the nearer
        {FALSE, CQelPPoint(150.0, 390.0), 2.0, 2.0},  // a tie: the later one
        {FALSE, CQelPPoint(50.0, 0.0), 1.0, 1.0},     // before all: the first at or past it
        {FALSE, CQelPPoint(200.0, 0.0), 2.0, 2.0},   {FALSE, CQelPPoint(500.0, 0.0), 3.0, 3.0},  // past all: the last
        {TRUE, CQelPPoint(290.0, 290.0), 2.0, 2.0},  // by distance, both coordinates
        {TRUE, CQelPPoint(150.0, 250.0), 1.0, 1.0},  // equal distances: the first
    };
    for (const Case& c : cases) {
        series->m_bDrawEveryPoint = c.everyPoint;
        CQelPPoint found;
        double x = -1.0, y = -1.0;
        ASSERT_TRUE(series->FindNearestScreenPoint(c.at, found, x, y)) << c.at.x;
        EXPECT_DOUBLE_EQ(c.x, x) << c.everyPoint << " " << c.at.x;
        EXPECT_DOUBLE_EQ(c.y, y) << c.everyPoint << " " << c.at.x;
    }
    points.SetSize(1);
    CQelPPoint found;
    double x = 0.0, y = 0.0;
    EXPECT_FALSE(series->FindNearestScreenPoint(CQelPPoint(100.0, 300.0), found, x, y)) << "one point";
}

TEST_F(ChartLongSeries, ScatterDrawsCrossesOfThePointSizeTimesTheScale) {
    CQelPChartLongSeries* series = AddLong();
    for (double v : {1.0, 2.0, 3.0, 4.0}) series->AddDataPoint(v);
    PlaceLongAxes(chart, 4.0, 4.0);
    series->OnCalcScreenPoints();
    series->m_bScatter = TRUE;
    series->m_dblScatterSize = 3.0;
    chart.SetScaleRatio(CQelPSize(2.0, 1.5));
    RecordingGraphicsManager gm;
    CQelPLongDataChartImpl impl(&chart);
    impl.OnDrawSeries(&gm, CQelPRect(0, 0, 800, 400), series);
    const RecordingGraphicsManager::Call* scatter = gm.Find("DrawScatter");
    ASSERT_TRUE(scatter != nullptr);
    EXPECT_DOUBLE_EQ(6.0, scatter->args.back());
    EXPECT_EQ(CQelPSize(56.0, 13.5), impl.GetLegendKeySize(series, 0));
    // As a line the snapping is off for the call and given back.
    series->m_bScatter = FALSE;
    SnapRecorder lines;
    for (BOOL before : {TRUE, FALSE}) {
        g_bSnapStraightLines = before;
        lines.snapping.clear();
        impl.OnDrawSeries(&lines, CQelPRect(0, 0, 800, 400), series);
        EXPECT_EQ(std::vector<BOOL>{FALSE}, lines.snapping) << before;
        EXPECT_EQ(before, g_bSnapStraightLines);
    }
    g_bSnapStraightLines = TRUE;
}

TEST_F(ChartLongSeries, AHistoryPushesValuesInAtTheRightEnd) {
    CQelPChartHistoricalLineSeries history(&chart, 5, 0.0);
    for (double v : {1.0, 2.0, 3.0}) history.AddDataPoint(v);
    const double expected[] = {0.0, 0.0, 1.0, 2.0, 3.0};
    ASSERT_EQ(5, history.GetDataPointCount());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(expected[i], history.GetDataPointValue(i, 0).value) << i;
        EXPECT_EQ(i, history.GetDataPointValue(i, 1).value) << i;
    }
    EXPECT_EQ(4, history.AppendData(8.0, FALSE));
    EXPECT_EQ(8.0, history.GetDataPointValue(4, 0).value);
    EXPECT_EQ(0.0, history.GetDataPointValue(0, 0).value);  // the first 0 dropped out
    EXPECT_EQ(1.0, history.GetDataPointValue(1, 0).value);
    EXPECT_EQ(5, history.GetDataPointCount());
}

// Every change of values marks the chart dirty: a chart computes its screen
// points only when dirty, and a new value must be drawn at the next paint.
TEST_F(ChartLongSeries, EveryChangeOfValuesMarksTheChartDirty) {
    CQelPChartHistoricalLineSeries* history = new CQelPChartHistoricalLineSeries(&chart, 5, 0.0);
    chart.AddSeries(history);
    CQelPChartLongSeries* longData = AddLong();
    CQelPChartSeries* line = chart.CreateSeries(1, 1);
    chart.AddSeries(line);
    line->AddDataPoint(1.0);
    CArray<double, double> values;
    values.Add(4.0), values.Add(5.0);
    struct Step {
        const char* what;
        std::function<void()> act;
    } const steps[] = {
        {"history value", [&] { history->AddHistoryValue(2.0, FALSE); }},
        {"history append", [&] { history->AppendData(3.0, FALSE); }},
        {"long value", [&] { longData->SetValue(2.0, 1.0, 0); }},
        {"long point value", [&] { longData->SetDataPointValue(0, 3.0, 0); }},
        {"point value", [&] { line->SetDataPointValue(0, 7.0, 0); }},
        {"points", [&] { line->AddDataPoints(values); }},
    };
    for (const Step& step : steps) {
        chart.SetDirty(FALSE, FALSE);
        step.act();
        EXPECT_TRUE(chart.IsDirty()) << step.what;
    }
}

// Binding an axis brings the axis ranges up to date: scrolled to the end,
// the X axis shows the window over the newest values.
TEST_F(ChartLongSeries, BindingAHistorysXAxisScrollsItToTheNewestValues) {
    PlaceLongAxes(chart, 9.0, 10.0);  // 9 value steps displayed
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    CQelPChartHistoricalLineSeries history(&chart, 100, 0.0);
    history.m_bScrollToEnd = TRUE;
    history.m_nWindowSize = 5;
    history.SetRelatedAxis(x, CQelPChartSeries::AxisX);
    // w = min(9, 5) - 1 = 4; the window starts at 100 + 4 - 9; the axis'
    // interval count gives its end at the next layout.
    EXPECT_EQ(95.0, x->m_dblMinDisplayedValue);
    EXPECT_TRUE(x->m_bFixedMinimum);
    EXPECT_FALSE(x->m_bFixedMaximum);
    history.SetRelatedAxis(NULL, CQelPChartSeries::AxisX);
}

TEST_F(ChartLongSeries, TheFactorysHistoryIsTheDesktopsWidth) {
    // The tests' Xvfb screen is 1280 pixels wide (tools/wine-env.sh).
    CQelPChartSeries* history = chart.CreateSeries(15, 0);
    chart.AddSeries(history);
    ASSERT_TRUE(history->IsKindOf(RUNTIME_CLASS(CQelPChartHistoricalLineSeries)));
    EXPECT_EQ(1280, history->GetDataPointCount());
    EXPECT_EQ(1279.0, history->GetDataPointValue(1279, 1).value);
    EXPECT_EQ(0.0, history->GetDataPointValue(1279, 0).value);
}

// A long-data series keeps its values in plain arrays: asked for a kind
// that cannot draw them (a pie) it refuses with NULL; asked for a line, a
// kind it keeps its own structure against, it stays as it is.
TEST_F(ChartLongSeries, AChangeOfKindIsRefusedOrLeavesTheSeriesAsItIs) {
    CQelPChartLongSeries* series = AddLong();
    series->AddDataPoint(5.0);
    ASSERT_TRUE(series->HasPlainValueArrays());
    ASSERT_FALSE(series->IsOptimizedMode());
    EXPECT_EQ(nullptr, series->SetChartType(2, 1, TRUE, FALSE));
    EXPECT_EQ(series, series->SetChartType(1, 1, TRUE, FALSE));
    EXPECT_EQ(14, series->GetChartCategory());
    EXPECT_EQ(series, chart.GetSeries(0));
}

TEST_F(ChartLongSeries, RemoveAllRefillsTheHistory) {
    struct Case {
        BOOL fillOnReset;
        double expected;
    } cases[] = {{TRUE, 4.0}, {FALSE, 0.0}};
    for (const Case& c : cases) {
        CQelPChartHistoricalLineSeries history(&chart, 3, 0.0);
        history.SetHistorySize(3, TRUE, 4.0);
        history.AddDataPoint(9.0);
        history.m_bFillOnReset = c.fillOnReset;
        history.RemoveAllDataPoints();
        ASSERT_EQ(3, history.GetDataPointCount());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(c.expected, history.GetDataPointValue(i, 0).value) << i;
        // The refill is the series' fill from then on.
        EXPECT_TRUE(history.m_bFillOnReset) << c.fillOnReset;
        EXPECT_EQ(c.expected, history.m_dblFillValue) << c.fillOnReset;
    }
}

TEST_F(ChartLongSeries, ResetFillsEverySlotAndFixesTheXRange) {
    CQelPChartLongSeries* series = AddLong();
    series->Reset(5, TRUE, 2.0);
    ASSERT_EQ(5, series->GetDataPointCount());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(i, series->GetDataPointValue(i, 1).value);
        EXPECT_EQ(2.0, series->GetDataPointValue(i, 0).value);
    }
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    EXPECT_EQ(0.0, x->m_dblScrollMin);
    EXPECT_EQ(4.0, x->m_dblScrollMax);
}

// The X axis over 100 values with 9 value steps displayed: scrolled to the
// end its start is fixed at min(used, capacity) + w - 9 (0 while used + w is
// below 9), else its end at capacity + w, w = min(9, |window|) - 1; the axis
// takes the series' X step and the scroll range over the capacity.
TEST(ChartLongScroll, TheXAxisWindowFollowsTheScrollModeAndTheWindowSize) {
    struct Case {
        BOOL scrollToEnd;
        int window, used;
        double fixedEnd;  // the start when scrolled to the end, else the end
    } cases[] = {
        {TRUE, 5, 100, 95.0},    // w = 4
        {TRUE, 0, 100, 90.0},    // w = -1: the newest value ends the axis
        {TRUE, 0, 5, 0.0},       // 5 - 1 is below 9
        {TRUE, 20, 100, 99.0},   // w = 8
        {FALSE, 0, 100, 99.0},   // w = -1
        {FALSE, 3, 100, 102.0},  // w = 2
        {FALSE, -3, 100, 102.0},
    };
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        CQelPChartLongSeries* series = DYNAMIC_DOWNCAST(CQelPChartLongSeries, chart.CreateSeries(14, 0));
        ASSERT_TRUE(series != NULL);
        chart.AddSeries(series);
        series->Reset(100, TRUE, 1.0);
        PlaceLongAxes(chart, 9.0, 10.0);
        CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
        x->m_bFixedMajorUnit = FALSE;
        x->m_dblMajorUnit = 5.0;
        series->m_nValueCount = c.used;
        series->m_bScrollToEnd = c.scrollToEnd;
        series->m_nWindowSize = c.window;
        series->UpdateAxisRanges();
        EXPECT_EQ(c.scrollToEnd, x->m_bFixedMinimum) << c.window << " " << c.used;
        EXPECT_EQ(!c.scrollToEnd, x->m_bFixedMaximum) << c.window << " " << c.used;
        EXPECT_EQ(c.fixedEnd, c.scrollToEnd ? x->m_dblMinDisplayedValue : x->m_dblMaxDisplayedValue)
            << c.window << " " << c.used;
        EXPECT_TRUE(x->m_bFixedMajorUnit);
        EXPECT_EQ(1.0, x->m_dblMajorUnit);
        EXPECT_EQ(0.0, x->m_dblScrollMin);
        EXPECT_EQ(99.0, x->m_dblScrollMax);
    }
}

TEST_F(ChartLongSeries, AHistorysXAxisTakesTheHistoryStepAsItsMajorUnit) {
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    CQelPChartHistoricalLineSeries history(&chart, 10, 0.0);
    history.SetRelatedAxis(x, CQelPChartSeries::AxisX);
    history.m_dblHistoryAxisStep = 2.0;
    x->m_bFixedMajorUnit = FALSE;
    history.UpdateAxisRanges();
    EXPECT_TRUE(x->m_bFixedMajorUnit);
    EXPECT_EQ(2.0, x->m_dblMajorUnit);
    history.SetRelatedAxis(NULL, CQelPChartSeries::AxisX);
}

// Laid out: without a window the newest value sits on the X axis' end,
// scrolled or not; the axis holds the series' interval width and the Y axis
// neither zooms nor scrolls.
TEST(ChartLongScroll, LaidOutWithoutAWindowTheNewestValueEndsTheXAxis) {
    for (BOOL scrollToEnd : {TRUE, FALSE}) {
        CQelPChartVisualObject chart;
        chart.SetRect(CQelPRect(0.0, 0.0, 600.0, 400.0));
        RecordingGraphicsManager gm;
        CQelPChartLongSeries* series = DYNAMIC_DOWNCAST(CQelPChartLongSeries, chart.CreateSeries(14, 0));
        ASSERT_TRUE(series != NULL);
        chart.AddSeries(series);
        series->m_bScrollToEnd = scrollToEnd;
        series->Reset(1000, TRUE, 1.0);
        for (int i = 0; i < 1000; ++i) series->SetDataPointValue(i, i % 7);
        chart.RecalcLayout(&gm);
        series->UpdateAxisRanges();
        chart.RecalcLayout(&gm);
        CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
        CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
        EXPECT_TRUE(x->m_bFixedIntervalMode) << scrollToEnd;
        EXPECT_EQ(series->m_nIntervalWidth, x->m_nIntervalWidth) << scrollToEnd;
        EXPECT_EQ(999.0, x->m_dblMaxDisplayedValue) << scrollToEnd;
        EXPECT_LT(x->m_dblMinDisplayedValue, 999.0) << scrollToEnd;
        EXPECT_GT(x->m_dblMinDisplayedValue, 0.0) << scrollToEnd;
        EXPECT_FALSE(y->m_bEnableZoom) << scrollToEnd;
        EXPECT_FALSE(y->m_bEnableScroll) << scrollToEnd;
    }
}

TEST(ChartLongScroll, ScrolledToTheEndTheWindowStartsAtZeroUntilItFills) {
    struct Case {
        int used, capacity, w, D, start;
    } cases[] = {
        {10, 100, 9, 50, 0},    // 10 + 9 < 50
        {41, 100, 9, 50, 0},    // 41 + 9 = 50: the window reaches the end
        {90, 100, 9, 50, 49},   // 90 + 9 - 50
        {150, 100, 9, 50, 59},  // no more than the capacity is used
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.start, CQelPChartLongSeries::CalcDisplayStart(c.used, c.capacity, c.w, c.D)) << c.used;
    }
}

// A long series and a historical line keep their values in their own arrays,
// not in point objects: a point's bounds, label rectangle and connector are
// kept by its index, and its screen point is mapped from its values.
TEST_F(ChartLongSeries, PointGeometryIsKeptByIndexAndScreenPointsFollowTheValues) {
    CQelPChartLongSeries* series = AddLong();
    CQelPChartHistoricalLineSeries history(&chart, 5, 0.0);
    history.SetRelatedAxes(chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX),
                           chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY), NULL);
    for (int i = 0; i < 5; ++i) series->AddData(1.0, i, i);
    series->AddData(2.0, 3.0, 2);
    for (double value : {1.0, 1.0, 2.0, 1.0, 1.0}) history.AppendData(value, FALSE);  // 2.0 now at index 2
    PlaceLongAxes(chart, 8.0, 4.0);  // 100 pixels per unit on both axes
    struct Case {
        CQelPChartLongSeries* series;
        double x;
    } cases[] = {{series, 3.0}, {&history, 2.0}};
    for (const Case& c : cases) {
        const char* name = c.series->IsHistoricalLine() ? "historical" : "long";
        CQelPChartLongSeries* s = c.series;
        CQelPRect* stored = s->SetDataPointBounds(2, CQelPRect(10.0, 20.0, 30.0, 40.0));
        ASSERT_TRUE(stored != NULL) << name;
        EXPECT_EQ(CQelPRect(10.0, 20.0, 30.0, 40.0), *stored) << name;
        EXPECT_EQ(CQelPRect(10.0, 20.0, 30.0, 40.0), s->GetDataPointBounds(2)) << name;
        EXPECT_EQ(CQelPRect(), s->GetDataPointBounds(1)) << name;
        EXPECT_TRUE(s->SetDataLabelRect(2, CQelPRect(50.0, 60.0, 90.0, 75.0))) << name;
        EXPECT_EQ(CQelPRect(50.0, 60.0, 90.0, 75.0), s->GetDataLabelRect(2)) << name;
        EXPECT_EQ(CQelPRect(), s->GetDataLabelRect(3)) << name;
        EXPECT_TRUE(s->SetDataPointShapePoints(2, CQelPPoint(1, 2), CQelPPoint(3, 4), CQelPPoint(5, 6))) << name;
        CQelPPoint p1, p2, p3;
        EXPECT_TRUE(s->GetDataPointShapePoints(2, p1, p2, p3)) << name;
        EXPECT_EQ(CQelPPoint(1, 2), p1) << name;
        EXPECT_EQ(CQelPPoint(3, 4), p2) << name;
        EXPECT_EQ(CQelPPoint(5, 6), p3) << name;
        // Outside the values nothing is kept.
        EXPECT_TRUE(s->SetDataPointBounds(5, CQelPRect(0.0, 0.0, 1.0, 1.0)) == NULL) << name;
        EXPECT_FALSE(s->SetDataLabelRect(-1, CQelPRect(0.0, 0.0, 1.0, 1.0))) << name;
        EXPECT_FALSE(s->SetDataPointShapePoints(5, CQelPPoint(1, 2), CQelPPoint(3, 4), CQelPPoint())) << name;
        EXPECT_EQ(CQelPRect(), s->GetDataPointBounds(5)) << name;
        // Y 2 at the index' X: 100 pixels a unit from (0, 400).
        EXPECT_EQ(CQelPPoint(c.x * 100.0, 200.0), s->GetDataPointScreenPoint(2, 0)) << name;
        EXPECT_EQ(CQelPPoint(), s->GetDataPointScreenPoint(5, 0)) << name;
        // Emptied, the series keeps no geometry.
        s->RemoveAllDataPoints();
        EXPECT_EQ(CQelPRect(), s->GetDataPointBounds(2)) << name;
        EXPECT_EQ(CQelPRect(), s->GetDataLabelRect(2)) << name;
    }
}

}  // namespace
