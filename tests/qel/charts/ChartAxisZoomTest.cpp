// Zoom, scroll and split of an axis, and the scale parts of scale breaks.
#include <windows.h>

#include <algorithm>
#include <float.h>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPChartAxis.h"
#include "CQelPChartAxisY.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"
#include "RecordingGraphicsManager.h"
#include "TestWindow.h"

namespace {

// A vertical axis of a chart, 300 pixels from (0, 400) up to (0, 100), whose
// scale and scroll range run from 0 to 100 in units of 10.
class ChartAxisZoom : public ::testing::Test {
protected:
    void SetUp() override {
        axis = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
        axis->m_ptAxisStart = CQelPPoint(0.0, 400.0);
        axis->m_ptAxisEnd = CQelPPoint(0.0, 100.0);
        SetRange(0.0, 100.0);
    }
    void SetRange(double dblMin, double dblMax) {
        axis->m_dblDataMin = axis->m_dblMinDisplayedValue = dblMin;
        axis->m_dblDataMax = axis->m_dblMaxDisplayedValue = dblMax;
        axis->m_dblMajorUnit = 10.0;
        axis->m_dblMinorUnit = 2.0;
        axis->SetMinMaxValues(dblMin, dblMax, TRUE);
    }
    CQelPChartVisualObject chart;
    CQelPChartAxis* axis = NULL;
};

TEST_F(ChartAxisZoom, OneStepInHalvesTheSpanAndOneStepOutRestoresIt) {
    TestWindow parent;
    HWND hOwner = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, parent.Hwnd(), NULL, NULL, NULL);
    ASSERT_NE(nullptr, hOwner);
    MessageRecorder messages(parent.Hwnd());
    chart.SetID(5);
    chart.SetOwner(CWnd::FromHandle(hOwner));

    EXPECT_TRUE(axis->Zoom(1));
    EXPECT_DOUBLE_EQ(25.0, axis->m_dblMinDisplayedValue);
    EXPECT_DOUBLE_EQ(75.0, axis->m_dblMaxDisplayedValue);
    EXPECT_TRUE(axis->IsFixedRange());
    EXPECT_TRUE(axis->m_zoomState.valid);
    EXPECT_EQ(std::vector<WPARAM>{5}, messages.WParamsOf(QelM_ON_CHART_AXIS_ZOOMED));

    EXPECT_TRUE(axis->Zoom(-1));
    EXPECT_DOUBLE_EQ(0.0, axis->m_dblMinDisplayedValue);
    EXPECT_DOUBLE_EQ(100.0, axis->m_dblMaxDisplayedValue);
    EXPECT_FALSE(axis->IsFixedRange());
    EXPECT_FALSE(axis->m_zoomState.valid);
    EXPECT_EQ(2, messages.Count(QelM_ON_CHART_AXIS_ZOOMED));
    chart.SetOwner(NULL);
    DestroyWindow(hOwner);
}

TEST_F(ChartAxisZoom, ZoomIsRefusedBeyondTheRatioForZeroStepsAndWhenDisabled) {
    SetRange(0.0, 0.15);
    axis->SetMinMaxValues(0.0, 100.0, TRUE);
    // 100 over a span of 0.075 is more than 1000 times.
    EXPECT_FALSE(axis->Zoom(1));
    EXPECT_DOUBLE_EQ(0.15, axis->m_dblMaxDisplayedValue);
    EXPECT_FALSE(axis->m_zoomState.valid);
    EXPECT_FALSE(axis->Zoom(0));
    axis->m_bEnableZoom = FALSE;
    EXPECT_FALSE(axis->Zoom(-1));
}

TEST_F(ChartAxisZoom, FixedIntervalZoomChangesTheValuesPerInterval) {
    struct Case {
        int width, values, steps, result;
    };
    const Case cases[] = {{10, 2, 3, 1}, {10, 2, -20, 10}, {10, 4, 1, 3}};
    for (const Case& c : cases) {
        axis->SetFixedIntervalWidth(c.width, c.values);
        EXPECT_TRUE(axis->Zoom(c.steps));
        EXPECT_EQ(c.result, axis->m_nValuesPerInterval) << c.steps;
    }
}

TEST_F(ChartAxisZoom, AZoomClippedToNothingKeepsOneMajorUnit) {
    SetRange(0.0, 100.0);
    axis->SetMinMaxValues(200.0, 300.0, TRUE);
    axis->m_dblMaxZoomRatio = 1e9;
    // 25 to 75 lies wholly below the scroll range.
    EXPECT_TRUE(axis->Zoom(2));
    EXPECT_DOUBLE_EQ(200.0, axis->m_dblMinDisplayedValue);
    EXPECT_DOUBLE_EQ(210.0, axis->m_dblMaxDisplayedValue);
}

TEST_F(ChartAxisZoom, ScrollingStopsAtTheEndOfTheScrollRange) {
    SetRange(0.0, 100.0);
    axis->SetMinMaxValues(0.0, 105.0, TRUE);
    EXPECT_TRUE(axis->ScrollBy(2.0));
    EXPECT_DOUBLE_EQ(5.0, axis->m_dblMinDisplayedValue);
    EXPECT_DOUBLE_EQ(105.0, axis->m_dblMaxDisplayedValue);
    EXPECT_FALSE(axis->ScrollBy(2.0));
    EXPECT_DOUBLE_EQ(105.0, axis->m_dblMaxDisplayedValue);
    EXPECT_TRUE(axis->ScrollBy(-50.0, TRUE));
    EXPECT_DOUBLE_EQ(0.0, axis->m_dblMinDisplayedValue);
    axis->m_bEnableScroll = FALSE;
    EXPECT_FALSE(axis->ScrollBy(-1.0));
}

// A scroll under half a step in index mode moves nothing; the zoom state is
// saved all the same.
TEST_F(ChartAxisZoom, ARefusedIndexScrollStillSavesTheZoomState) {
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    series->SetRelatedAxes(chart.GetChartAxis(2), chart.GetChartAxis(0), NULL);
    series->AddDataPoint(1.0);
    axis->SetIndexSeries(series);
    series->SetIndexMode(TRUE);
    ASSERT_TRUE(axis->IsIndexMode());
    SetRange(0.0, 100.0);
    axis->SetMinMaxValues(-50.0, 150.0, TRUE);
    EXPECT_FALSE(axis->ScrollBy(0.4));
    EXPECT_DOUBLE_EQ(0.0, axis->m_dblMinDisplayedValue);
    EXPECT_TRUE(axis->m_zoomState.valid);
    // A whole step still scrolls.
    EXPECT_TRUE(axis->ScrollBy(0.6));
    EXPECT_DOUBLE_EQ(10.0, axis->m_dblMinDisplayedValue);
    EXPECT_TRUE(axis->m_zoomState.valid);
}

TEST_F(ChartAxisZoom, ScrollingToAValueKeepsTheSpanInsideTheScrollRange) {
    axis->SetMinMaxValues(0.0, 400.0, TRUE);
    EXPECT_TRUE(axis->ScrollTo(200.0));
    EXPECT_DOUBLE_EQ(150.0, axis->m_dblMinDisplayedValue);
    EXPECT_DOUBLE_EQ(250.0, axis->m_dblMaxDisplayedValue);
    EXPECT_TRUE(axis->ScrollTo(30.0));
    EXPECT_DOUBLE_EQ(0.0, axis->m_dblMinDisplayedValue);
    EXPECT_DOUBLE_EQ(100.0, axis->m_dblMaxDisplayedValue);
    EXPECT_TRUE(axis->ScrollTo(390.0));
    EXPECT_DOUBLE_EQ(300.0, axis->m_dblMinDisplayedValue);
    EXPECT_DOUBLE_EQ(400.0, axis->m_dblMaxDisplayedValue);
    EXPECT_FALSE(axis->ScrollTo(390.0));
}

TEST_F(ChartAxisZoom, AScrollBarPointMapsOverTheWholeScrollRange) {
    // Scroll range 0-400 over the 300-pixel line: 4/3 of a value a pixel,
    // whatever the shown scale 0-100.
    axis->SetMinMaxValues(0.0, 400.0, TRUE);
    struct Case {
        double y;
        int rounding;
        double value;
    };
    const Case cases[] = {
        {400.0, 0, 0.0},  {325.0, 0, 100.0}, {100.0, 0, 400.0}, {370.0, 0, 40.0},
        {370.0, 1, 40.0}, {362.5, 1, 50.0},  {362.5, 2, 60.0},  {362.5, 3, 60.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.value, axis->ScrollPositionToValue(CQelPPoint(0.0, c.y), c.rounding))
            << c.y << " " << c.rounding;
    // A reversed line runs the range from the other end.
    std::swap(axis->m_ptAxisStart, axis->m_ptAxisEnd);
    EXPECT_DOUBLE_EQ(100.0, axis->ScrollPositionToValue(CQelPPoint(0.0, 175.0)));
}

TEST_F(ChartAxisZoom, AScrollRangeWithoutWidthOrWithoutAStartMapsSafely) {
    axis->SetMinMaxValues(30.0, 30.0, TRUE);
    EXPECT_DOUBLE_EQ(0.0, axis->ScrollPositionToValue(CQelPPoint(0.0, 325.0)));
    // An unlimited start: the scale's own mapping, 0-100 over 300 pixels.
    axis->m_dblScrollMin = -DBL_MAX;
    axis->m_dblScrollMax = 400.0;
    EXPECT_DOUBLE_EQ(25.0, axis->ScrollPositionToValue(CQelPPoint(0.0, 325.0)));
    EXPECT_DOUBLE_EQ(20.0, axis->ScrollPositionToValue(CQelPPoint(0.0, 325.0), 1));
}

TEST_F(ChartAxisZoom, InIndexModeAScrollValueIsAlwaysAWholeStep) {
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    series->SetRelatedAxes(chart.GetChartAxis(2), chart.GetChartAxis(0), NULL);
    series->AddDataPoint(1.0);
    axis->SetIndexSeries(series);
    series->SetIndexMode(TRUE);
    ASSERT_TRUE(axis->IsIndexMode());
    SetRange(0.0, 100.0);
    axis->SetMinMaxValues(0.0, 400.0, TRUE);
    EXPECT_DOUBLE_EQ(50.0, axis->ScrollPositionToValue(CQelPPoint(0.0, 356.0)));
}

TEST_F(ChartAxisZoom, TheThumbCoversTheShownPartOfTheScrollRange) {
    axis->SetMinMaxValues(0.0, 200.0, TRUE);
    axis->m_bShowScrollBar = TRUE;
    ASSERT_TRUE(axis->IsScrollBarShown());
    axis->m_rectScrollBar = CQelPRect(-8.0, 100.0, 0.0, 400.0);
    axis->CalcScrollBar();
    EXPECT_DOUBLE_EQ(250.0, axis->m_rectThumb.top);
    EXPECT_DOUBLE_EQ(400.0, axis->m_rectThumb.bottom);
    EXPECT_DOUBLE_EQ(-8.0, axis->m_rectThumb.left);
    EXPECT_TRUE(axis->m_rectThumbGrip1.IsRectNull());
    axis->SetMinMaxValues(0.0, 100.0, TRUE);
    EXPECT_FALSE(axis->IsScrollBarShown());  // the scale covers all
    axis->m_bAlwaysShowScrollBar = TRUE;
    EXPECT_TRUE(axis->IsScrollBarShown());
}

TEST_F(ChartAxisZoom, SplittingAtTheEndGivesTheNewAxisTheLastPart) {
    struct Case {
        double percent, end, newStart;
    };
    const Case cases[] = {{30.0, 30.0, 70.0}, {150.0, 99.0, 1.0}, {-5.0, 1.0, 99.0}};
    for (const Case& c : cases) {
        CQelPChartVisualObject fresh;
        CQelPChartAxis* y = fresh.GetChartAxis(0);
        CQelPChartAxis* added = y->Split(c.percent, 12);
        ASSERT_NE(nullptr, added) << c.percent;
        EXPECT_TRUE(added->IsKindOf(RUNTIME_CLASS(CQelPChartAxisY)));
        EXPECT_EQ(11, added->GetAxisId());
        EXPECT_EQ(added, fresh.GetChartAxis(11));
        EXPECT_EQ(CQelPChartAxis::PositionLeft, added->GetAxisPosition());
        EXPECT_FALSE(added->CanZoom());
        EXPECT_DOUBLE_EQ(c.end, y->m_dblEndOffsetPercent) << c.percent;
        EXPECT_DOUBLE_EQ(c.newStart, added->m_dblStartOffsetPercent) << c.percent;
        EXPECT_DOUBLE_EQ(0.0, added->m_dblEndOffsetPercent) << c.percent;
        EXPECT_EQ(12, y->m_nSplitSpacing);
        EXPECT_EQ(12, added->m_nSplitSpacing);
        EXPECT_EQ(added, y->m_pSplitNext);
        EXPECT_EQ(y, added->m_pSplitPrev);
    }
}

TEST_F(ChartAxisZoom, SplittingAtTheStartKeepsTheOldStartForTheNewAxis) {
    CQelPChartAxis* added = axis->Split(30.0, 10, NULL, FALSE);
    ASSERT_NE(nullptr, added);
    EXPECT_DOUBLE_EQ(70.0, axis->m_dblStartOffsetPercent);
    EXPECT_DOUBLE_EQ(30.0, added->m_dblEndOffsetPercent);
    EXPECT_DOUBLE_EQ(0.0, added->m_dblStartOffsetPercent);
    EXPECT_EQ(added, axis->m_pSplitPrev);
    EXPECT_EQ(axis, added->m_pSplitNext);

    CQelPChartAxis* offset = chart.GetChartAxis(1);
    offset->m_dblStartOffsetPercent = 20.0;
    CQelPChartAxis* second = offset->Split(30.0, 10, NULL, FALSE);
    ASSERT_NE(nullptr, second);
    EXPECT_DOUBLE_EQ(76.0, offset->m_dblStartOffsetPercent);  // 20 + 80 x 70 %
    EXPECT_DOUBLE_EQ(24.0, second->m_dblEndOffsetPercent);
    EXPECT_DOUBLE_EQ(20.0, second->m_dblStartOffsetPercent);

    CQelPChartAxis loose;
    EXPECT_EQ(nullptr, loose.Split(30.0, 10));
    EXPECT_EQ(nullptr, axis->Split(30.0, 10, RUNTIME_CLASS(CQelPChartSeries)));
}

// --- scale breaks ------------------------------------------------------------------

// A vertical axis of 400 pixels from (0, 400) up to (0, 0) on data 0 to 100
// with one custom break from 10 to 90 at 50 %.
class ChartAxisBreaks : public ::testing::Test {
protected:
    void SetUp() override {
        axis.SetVerticalLabels(TRUE);
        axis.m_ptAxisStart = CQelPPoint(0.0, 400.0);
        axis.m_ptAxisEnd = CQelPPoint(0.0, 0.0);
        axis.m_dblDataMin = 0.0;
        axis.m_dblDataMax = 100.0;
        axis.m_bAutoBreaks = FALSE;
        AddBreak(10.0, 90.0, 50.0);
    }
    void AddBreak(double dblStart, double dblEnd, double dblPercent) {
        CQelPChartAxisScaleBreak brk;
        brk.startValue = dblStart;
        brk.endValue = dblEnd;
        brk.positionPercent = dblPercent;
        brk.gap = 0;
        axis.m_lstScaleBreaks.AddTail(brk);
    }
    const CQelPChartAxisScalePart& Part(int i) { return axis.m_lstScaleParts.GetAt(axis.m_lstScaleParts.FindIndex(i)); }
    CQelPChartAxisY axis;
};

TEST_F(ChartAxisBreaks, OneCustomBreakMakesTwoParts) {
    axis.BuildPartsFromBreaks();
    ASSERT_EQ(2, axis.m_lstScaleParts.GetCount());
    EXPECT_EQ(0.0, Part(0).minValue);
    EXPECT_EQ(10.0, Part(0).maxValue);
    EXPECT_EQ(0.0, Part(0).startPercent);
    EXPECT_EQ(50.0, Part(0).endPercent);
    EXPECT_EQ(90.0, Part(1).minValue);
    EXPECT_EQ(100.0, Part(1).maxValue);
    EXPECT_EQ(50.0, Part(1).startPercent);
    EXPECT_EQ(100.0, Part(1).endPercent);
    EXPECT_EQ(0, Part(1).gap);

    axis.CalcPartPositions();
    EXPECT_DOUBLE_EQ(400.0, Part(0).screenStart);
    EXPECT_DOUBLE_EQ(200.0, Part(0).screenEnd);
    EXPECT_DOUBLE_EQ(200.0, Part(1).screenStart);
    EXPECT_DOUBLE_EQ(0.0, Part(1).screenEnd);
    struct Case {
        double value, position;
    };
    // Values cut out sit at the nearer end of the break, the part before on
    // a tie.
    const Case cases[] = {{5.0, 300.0}, {30.0, 200.0}, {50.0, 200.0}, {70.0, 200.0}, {95.0, 100.0}, {120.0, 400.0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.position, axis.ValueToPositionInParts(c.value, TRUE)) << c.value;
    EXPECT_DOUBLE_EQ(5.0, axis.PositionToValueInParts(CQelPPoint(0.0, 300.0), 0));
    EXPECT_DOUBLE_EQ(0.0, axis.PositionToValueInParts(CQelPPoint(0.0, 450.0), 0));
}

TEST_F(ChartAxisBreaks, TheGapOfABreakShiftsTheStartOfTheNextPart) {
    axis.m_lstScaleBreaks.GetHead().gap = 8;
    axis.BuildPartsFromBreaks();
    axis.CalcPartPositions();
    EXPECT_DOUBLE_EQ(192.0, Part(1).screenStart);  // upward on a vertical axis
    EXPECT_DOUBLE_EQ(0.0, Part(1).screenEnd);
    CQelPChartAxisScaleBreak brk;
    int index = -1;
    EXPECT_TRUE(axis.FindBreakAtPoint(CQelPPoint(0.0, 196.0), brk, index));
    EXPECT_EQ(0, index);
    EXPECT_EQ(90.0, brk.endValue);
    EXPECT_FALSE(axis.FindBreakAtPoint(CQelPPoint(0.0, 200.0), brk, index));
}

TEST_F(ChartAxisBreaks, PositionsThatDoNotIncreaseAreSpreadOverTheRoomLeft) {
    axis.m_lstScaleBreaks.RemoveAll();
    AddBreak(10.0, 20.0, 60.0);
    AddBreak(30.0, 40.0, 50.0);
    axis.BuildPartsFromBreaks();
    EXPECT_EQ(60.0, axis.m_lstScaleBreaks.GetHead().positionPercent);
    EXPECT_EQ(80.0, axis.m_lstScaleBreaks.GetTail().positionPercent);
    ASSERT_EQ(3, axis.m_lstScaleParts.GetCount());
    EXPECT_EQ(60.0, Part(1).startPercent);
    EXPECT_EQ(80.0, Part(1).endPercent);
}

// A chart that counts the redraws its layout state asks for.
class RedrawCountingChart : public CQelPChartVisualObject {
public:
    void SetDirty(BOOL bSet = TRUE, BOOL bRedraw = FALSE) override {
        if (bRedraw) ++redraws;
        CQelPChartVisualObject::SetDirty(bSet, bRedraw);
    }
    int redraws = 0;
};

// The part scales of one custom break on data 0 to 100, labels of 16 pixels
// on 200-pixel parts: at most 9 intervals (the value axis' hint), cut to 6
// while the step stays 2. The first part starts at 0 in steps of 2; the last
// ends one step above its rounded maximum (104 + 2), starts a step below its
// minimum (88) and steps by 5 over that span.
TEST_F(ChartAxisBreaks, EachPartGetsItsOwnScaleAndTheOuterPartsSetTheAxisEnds) {
    axis.m_dblMinDisplayedValue = 0.0;
    axis.m_dblMaxDisplayedValue = 100.0;
    axis.BuildPartsFromBreaks();
    axis.CalcPartPositions();
    axis.CalcPartScales(NULL);
    ASSERT_TRUE(Part(0).valid);
    ASSERT_TRUE(Part(1).valid);
    EXPECT_EQ(0.0, Part(0).GetScaleMinimum());
    EXPECT_EQ(10.0, Part(0).GetScaleMaximum());
    EXPECT_EQ(2.0, Part(0).majorUnit);
    EXPECT_DOUBLE_EQ(0.4, Part(0).minorUnit);
    EXPECT_EQ(88.0, Part(1).GetScaleMinimum());
    EXPECT_EQ(106.0, Part(1).GetScaleMaximum());
    EXPECT_EQ(5.0, Part(1).majorUnit);
    EXPECT_EQ(1.0, Part(1).minorUnit);
    EXPECT_EQ(0.0, axis.m_dblMinDisplayedValue);
    EXPECT_EQ(106.0, axis.m_dblMaxDisplayedValue);
}

// A second part beyond the scale is not valid: the first becomes the last,
// reaching to the end of the line, and with one valid part the axis keeps
// its scale.
TEST_F(ChartAxisBreaks, AnInvalidPartMakesThePartBeforeItTheLast) {
    axis.m_dblMinDisplayedValue = 0.0;
    axis.m_dblMaxDisplayedValue = 80.0;
    axis.BuildPartsFromBreaks();
    axis.CalcPartPositions();
    axis.CalcPartScales(NULL);
    EXPECT_TRUE(Part(0).valid);
    EXPECT_FALSE(Part(1).valid);
    EXPECT_EQ(0.0, Part(0).screenEnd);
    EXPECT_EQ(0.0, axis.m_dblMinDisplayedValue);
    EXPECT_EQ(80.0, axis.m_dblMaxDisplayedValue);
}

// Parts 0-10 (0 % to 25 %), 40-60 (25 % to 95 %) and 150-100 (beyond the
// scale, so not valid) on data 0 to 100. The middle part, taken up again as
// the last, is finished with its own interval count: 280 pixels of 16-pixel
// labels allow the cap of 9, cut to 5 while the step over 40-60 stays 5. Its
// scale runs from a step below its minimum (35) to a step above the rounded
// data maximum (105 + 5 = 110), and 5 intervals over that span of 75 step by
// 20 (the 20 pixels of the invalid part would allow 1 interval, a step of 100).
TEST_F(ChartAxisBreaks, APartTakenUpAsTheLastKeepsItsOwnIntervalCount) {
    axis.m_lstScaleBreaks.RemoveAll();
    AddBreak(10.0, 40.0, 25.0);
    AddBreak(60.0, 150.0, 95.0);
    axis.m_dblMinDisplayedValue = 0.0;
    axis.m_dblMaxDisplayedValue = 100.0;
    axis.BuildPartsFromBreaks();
    axis.CalcPartPositions();
    axis.CalcPartScales(NULL);
    ASSERT_EQ(3, axis.m_lstScaleParts.GetCount());
    EXPECT_TRUE(Part(0).valid);
    EXPECT_EQ(5.0, Part(0).majorUnit);
    ASSERT_TRUE(Part(1).valid);
    EXPECT_FALSE(Part(2).valid);
    EXPECT_EQ(0.0, Part(1).screenEnd);
    EXPECT_EQ(35.0, Part(1).GetScaleMinimum());
    EXPECT_EQ(110.0, Part(1).GetScaleMaximum());
    EXPECT_EQ(20.0, Part(1).majorUnit);
    EXPECT_EQ(4.0, Part(1).minorUnit);
    EXPECT_EQ(0.0, axis.m_dblMinDisplayedValue);
    EXPECT_EQ(110.0, axis.m_dblMaxDisplayedValue);
}

// Custom breaks on a data range without width (7 to 7) compute the range
// first, as they do on an empty one.
TEST(ChartAxisAutoBreaks, CustomBreaksOnAFlatDataRangeComputeItFirst) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    series->AddDataPoint(0.0);
    series->AddDataPoint(100.0);
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    y->m_dblDataMin = y->m_dblDataMax = 7.0;
    CQelPChartAxisScaleBreak brk;
    brk.startValue = 10.0;
    brk.endValue = 90.0;
    brk.positionPercent = 50.0;
    y->m_lstScaleBreaks.AddTail(brk);
    y->BuildPartsFromBreaks();
    ASSERT_EQ(2, y->m_lstScaleParts.GetCount());
    EXPECT_EQ(0.0, y->m_lstScaleParts.GetHead().minValue);
    EXPECT_EQ(100.0, y->m_lstScaleParts.GetTail().maxValue);
}

// A series that starts or stops ignoring empty values has the breaks of its
// axes in scale-break mode rebuilt from the values now counted.
TEST(ChartAxisAutoBreaks, IgnoringEmptyValuesRebuildsTheAxisBreaks) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    for (double v : {1.0, 5.0, 10.0, 1000.0, 1005.0, 1010.0}) series->AddDataPoint(v);
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    y->m_bScaleBreaks = TRUE;
    y->m_bAutoBreaks = TRUE;
    y->m_bEnableScroll = FALSE;
    ASSERT_TRUE(y->IsScaleBreakMode());
    ASSERT_EQ(0, y->m_lstScaleParts.GetCount());
    series->SetIgnoreEmptyPoints(TRUE, TRUE);
    EXPECT_EQ(2, y->m_lstScaleParts.GetCount());
}

// The breaks laid out by the chart's own layout ask no redraw (the layout
// runs inside a paint); asked from outside they do.
TEST(ChartAxisAutoBreaks, BreaksLaidOutInsideTheLayoutAskNoRedraw) {
    RedrawCountingChart chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    for (int i = 1; i <= 10; ++i) series->AddDataPoint(i);
    for (int i = 1000; i <= 1010; ++i) series->AddDataPoint(i);
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    y->EnableScaleBreaks(TRUE);
    y->m_bEnableScroll = FALSE;
    ASSERT_TRUE(y->IsScaleBreakMode());
    chart.SetRect(CQelPRect(0.0, 0.0, 600.0, 400.0));
    RecordingGraphicsManager gm;
    chart.redraws = 0;
    chart.RecalcLayout(&gm);
    EXPECT_FALSE(chart.IsInLayout());
    EXPECT_EQ(2, y->m_lstScaleParts.GetCount());
    EXPECT_EQ(0, chart.redraws);
    y->UpdateScaleBreaks();
    EXPECT_EQ(1, chart.redraws);
}

// The chart's layout gives every part its scale, then raises the axis'
// label size to the largest label of the parts, then scales them again: the
// labels of the part in tenths around 1000 (8 pixels a character) are wider
// than any label of the unbroken scale up to 1200 measured before.
TEST(ChartAxisAutoBreaks, TheLayoutMeasuresTheLabelsOfThePartsItScaled) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    for (int i = 1; i <= 10; ++i) series->AddDataPoint(i);
    for (int i = 0; i <= 10; ++i) series->AddDataPoint(1000.5 + i / 10.0);
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    y->EnableScaleBreaks(TRUE);
    y->m_bEnableScroll = FALSE;
    chart.SetRect(CQelPRect(0.0, 0.0, 600.0, 400.0));
    RecordingGraphicsManager gm;
    chart.RecalcLayout(&gm);
    ASSERT_TRUE(y->AreScaleBreaksActive());
    double dblWidest = 0.0;
    for (POSITION pos = y->m_lstScaleParts.GetHeadPosition(); pos != NULL;) {
        const CQelPChartAxisScalePart& part = y->m_lstScaleParts.GetNext(pos);
        ASSERT_GT(part.majorUnit, 0.0);
        for (double v = part.GetScaleMinimum(); v <= part.GetScaleMaximum(); v += part.majorUnit) {
            CString strText;
            y->GetLabelText(v, strText);
            dblWidest = std::max(dblWidest, 8.0 * strText.GetLength());
        }
    }
    EXPECT_GE(dblWidest, 48.0);
    EXPECT_GE(y->m_szMaxLabelSize.width, dblWidest);
}

// Part places along the line: an axis on the opposite side places only the
// parts of its own custom breaks, an axis on the primary side any parts.
TEST(ChartAxisAutoBreaks, AnOppositeSideAxisPlacesOnlyThePartsOfItsCustomBreaks) {
    CQelPChartVisualObject chart;
    const CQelPRect plot(50.0, 0.0, 550.0, 400.0);
    struct Case {
        int axis;
        BOOL customBreak;
        BOOL placed;
    } const cases[] = {
        {CQelPChartVisualObject::AxisSecondaryY, FALSE, FALSE},
        {CQelPChartVisualObject::AxisSecondaryY, TRUE, TRUE},
        {CQelPChartVisualObject::AxisPrimaryY, FALSE, TRUE},
    };
    for (const Case& c : cases) {
        CQelPChartAxis* axis = chart.GetChartAxis(c.axis);
        axis->EnableScaleBreaks(TRUE);
        axis->m_bEnableScroll = FALSE;
        ASSERT_TRUE(axis->IsScaleBreakMode());
        axis->m_lstScaleBreaks.RemoveAll();
        if (c.customBreak) axis->m_lstScaleBreaks.AddTail(CQelPChartAxisScaleBreak());
        axis->m_lstScaleParts.RemoveAll();
        CQelPChartAxisScalePart part;
        part.screenStart = part.screenEnd = -1.0;
        part.endPercent = 100.0;
        axis->m_lstScaleParts.AddTail(part);
        chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY)->CalcAxisExtent(plot);
        axis->CalcAxisExtent(plot);
        const CQelPChartAxisScalePart& placed = axis->m_lstScaleParts.GetHead();
        EXPECT_EQ(c.placed ? 400.0 : -1.0, placed.screenStart) << c.axis << c.customBreak;
        EXPECT_EQ(c.placed ? 0.0 : -1.0, placed.screenEnd) << c.axis << c.customBreak;
    }
}

TEST(ChartAxisAutoBreaks, AnEmptyDataRangeMakesNoParts) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    for (int i = 0; i < 5; ++i) series->AddDataPoint(7.0);
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    y->EnableScaleBreaks(TRUE);
    y->m_dblDataMin = y->m_dblDataMax = 7.0;
    y->UpdateScaleBreaks();
    EXPECT_EQ(0, y->m_lstScaleParts.GetCount());
}

TEST(ChartAxisAutoBreaks, TheOptionSettersStoreTheirOptions) {
    CQelPChartVisualObject chart;
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    y->SetAutoScaleBreaks(FALSE, 3, 40.0);
    EXPECT_FALSE(y->m_bAutoBreaks);
    EXPECT_EQ(3, y->m_nMaxAutoBreaks);
    EXPECT_EQ(40.0, y->m_dblBreakThresholdPercent);
    y->SetScaleBreakMerging(FALSE, FALSE);
    EXPECT_FALSE(y->m_bBreaksClipToZero);
    EXPECT_FALSE(y->m_bMergeBreaksFromHigh);
    y->SetScaleBreakLayout(12, 1, 60.0);
    EXPECT_EQ(12, y->m_nBreakGap);
    EXPECT_EQ(1, y->m_nBreakStyle);
    EXPECT_EQ(60.0, y->m_dblFirstPartPercent);
    CQelPChartAxisScaleBreak b;
    b.startValue = 10.0;
    b.endValue = 90.0;
    y->AddScaleBreak(b);
    EXPECT_EQ(1, y->m_lstScaleBreaks.GetCount());
    y->RemoveAllScaleBreaks();
    EXPECT_EQ(0, y->m_lstScaleBreaks.GetCount());
    // The scroll bar: showing it allows scrolling, unless breaks are on.
    y->m_bEnableScroll = FALSE;
    y->ShowScrollBar(TRUE);
    EXPECT_TRUE(y->m_bShowScrollBar);
    EXPECT_TRUE(y->m_bEnableScroll);
    y->ShowScrollBar(FALSE);
    y->EnableScaleBreaks(TRUE);
    y->ShowScrollBar(TRUE);
    EXPECT_FALSE(y->m_bShowScrollBar);
    y->SetAlwaysShowScrollBar(TRUE);
    EXPECT_TRUE(y->IsScrollBarAlwaysShown());
}

TEST(ChartAxisAutoBreaks, TwoClustersMakeTwoPartsTheFirstOnSeventyPercent) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    for (int i = 1; i <= 10; ++i) series->AddDataPoint(i);
    for (int i = 1000; i <= 1010; ++i) series->AddDataPoint(i);
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    y->EnableScaleBreaks(TRUE);
    y->m_bEnableScroll = FALSE;
    ASSERT_TRUE(y->IsScaleBreakMode());
    y->UpdateScaleBreaks();
    ASSERT_EQ(2, y->m_lstScaleParts.GetCount());
    const CQelPChartAxisScalePart first = y->m_lstScaleParts.GetHead();
    const CQelPChartAxisScalePart last = y->m_lstScaleParts.GetTail();
    EXPECT_EQ(0.0, first.startPercent);
    EXPECT_EQ(70.0, first.endPercent);
    EXPECT_EQ(70.0, last.startPercent);
    EXPECT_EQ(100.0, last.endPercent);
    EXPECT_EQ(10, first.valueCount);
    EXPECT_EQ(11, last.valueCount);
    // Rounded to steps of 2 around each cluster.
    EXPECT_LT(first.minValue, 1.0);
    EXPECT_GT(first.maxValue, 10.0);
    EXPECT_LT(last.minValue, 1000.0);
    EXPECT_GT(last.maxValue, 1010.0);
    EXPECT_EQ(8, first.gap);
    EXPECT_EQ(2, first.style);
}

// Parts listed by hand on a fresh value axis (defaults: at most 2 automatic
// breaks, threshold 25 %).
struct HandParts {
    HandParts(std::initializer_list<std::pair<double, double>> ranges) {
        y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
        y->m_lstScaleParts.RemoveAll();
        for (const auto& r : ranges) {
            CQelPChartAxisScalePart part;
            part.minValue = r.first;
            part.maxValue = r.second;
            y->m_lstScaleParts.AddTail(part);
        }
    }
    std::vector<std::pair<double, double>> Ranges() const {
        std::vector<std::pair<double, double>> out;
        for (POSITION pos = y->m_lstScaleParts.GetHeadPosition(); pos != NULL;) {
            const CQelPChartAxisScalePart& part = y->m_lstScaleParts.GetNext(pos);
            out.push_back({part.minValue, part.maxValue});
        }
        return out;
    }
    CQelPChartVisualObject chart;
    CQelPChartAxis* y = nullptr;
};

TEST(ChartAxisAutoBreaks, PartsRoundToNiceStepsAndTheOuterPartsSetTheDataRange) {
    // 1..10: step 1, the minimum lowered 1 step (to 1, not below) then 2
    // more (to -1), which becomes 0 for a positive part; the maximum 11 + 1.
    // 1000..1010: step 2, 1004 lowered to 1002 then 998; 1014 + 2.
    // -10..-1: step 1, -9 lowered to -10 then -12; the maximum 0 + 1 turns
    // to 0 for a negative part.
    HandParts h({{1.0, 10.0}, {1000.0, 1010.0}, {-10.0, -1.0}});
    h.y->m_bFixedMinimum = FALSE;
    h.y->m_bFixedMaximum = FALSE;
    h.y->RoundParts();
    const std::vector<std::pair<double, double>> expected = {{0.0, 12.0}, {998.0, 1016.0}, {-12.0, 0.0}};
    EXPECT_EQ(expected, h.Ranges());
    EXPECT_EQ(0.0, h.y->m_dblDataMin);
    EXPECT_EQ(0.0, h.y->m_dblDataMax);

    // Fixed ends: the outer parts take the axis' data range instead.
    HandParts f({{1.0, 10.0}, {1000.0, 1010.0}});
    f.y->m_bFixedMinimum = TRUE;
    f.y->m_bFixedMaximum = TRUE;
    f.y->m_dblDataMin = 0.5;
    f.y->m_dblDataMax = 1020.0;
    f.y->RoundParts();
    const std::vector<std::pair<double, double>> fixed = {{0.5, 12.0}, {998.0, 1020.0}};
    EXPECT_EQ(fixed, f.Ranges());
}

TEST(ChartAxisAutoBreaks, BeyondTwoBreaksTheOuterPartAbsorbsItsNeighbour) {
    struct Case {
        BOOL fromHigh;
        BOOL clipToZero;
        std::vector<std::pair<double, double>> expected;
    } cases[] = {
        {FALSE, FALSE, {{5.0, 101.0}, {200.0, 201.0}, {300.0, 301.0}}},
        {TRUE, FALSE, {{5.0, 6.0}, {100.0, 101.0}, {200.0, 301.0}}},
        {FALSE, TRUE, {{0.0, 101.0}, {200.0, 201.0}, {300.0, 301.0}}},
    };
    for (const Case& c : cases) {
        // Gaps of about 95 stay above 25 % of the span: only the limit merges.
        HandParts h({{5.0, 6.0}, {100.0, 101.0}, {200.0, 201.0}, {300.0, 301.0}});
        h.y->m_bMergeBreaksFromHigh = c.fromHigh;
        h.y->m_bBreaksClipToZero = c.clipToZero;
        h.y->MergeParts(1.0, TRUE);
        EXPECT_EQ(c.expected, h.Ranges()) << c.fromHigh << c.clipToZero;
        EXPECT_EQ(2,
                  c.fromHigh ? h.y->m_lstScaleParts.GetTail().valueCount : h.y->m_lstScaleParts.GetHead().valueCount);
    }
    // Without the limit, parts closer than 25 % of the span join.
    HandParts closeParts({{0.0, 10.0}, {30.0, 40.0}, {100.0, 110.0}});
    closeParts.y->MergeParts(1.0, FALSE);
    const std::vector<std::pair<double, double>> joined = {{0.0, 40.0}, {100.0, 110.0}};
    EXPECT_EQ(joined, closeParts.Ranges());
}

}  // namespace
