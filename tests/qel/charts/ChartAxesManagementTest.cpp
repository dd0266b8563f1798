// The chart's axes: lookup by orientation, free ids and adding axes, the
// operations on every axis, and the screen point of a series value.
#include <windows.h>

#include <float.h>
#include <gtest/gtest.h>

#include "CQelPChartAxis.h"
#include "CQelPChartAxisX.h"
#include "CQelPChartAxisY.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"

namespace {

TEST(ChartAxes, FreeIdsStartPastTheBuiltInAxesAndReuseEmptySlots) {
    CQelPChartVisualObject chart;
    EXPECT_EQ(11, chart.GetFreeAxisId());
    CQelPChartAxisY* added = new CQelPChartAxisY(-1, CQelPChartAxis::PositionLeft, &chart);
    EXPECT_EQ(11, chart.AddAxis(added));
    EXPECT_EQ(11, added->GetAxisId());
    EXPECT_EQ(added, chart.GetChartAxis(11));
    EXPECT_EQ(12, chart.GetFreeAxisId());
    for (int id = 12; id <= 14; ++id) chart.AddAxis(new CQelPChartAxisY(id, CQelPChartAxis::PositionLeft, &chart));
    delete chart.m_arAxes[12];
    chart.m_arAxes[12] = NULL;
    EXPECT_EQ(12, chart.GetFreeAxisId());
    EXPECT_EQ(-1, chart.AddAxis(NULL));
    EXPECT_EQ(NULL, chart.GetChartAxis(-1));
    EXPECT_EQ(NULL, chart.GetChartAxis(99));
}

TEST(ChartAxes, AnAxisAddedOverAnotherTakesItsSeriesAndLinks) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    CQelPChartAxisY* replacement = new CQelPChartAxisY(0, CQelPChartAxis::PositionLeft, &chart);
    x->m_pCrossAxis = chart.GetChartAxis(0);
    EXPECT_EQ(0, chart.AddAxis(replacement));
    EXPECT_EQ(replacement, chart.GetChartAxis(0));
    EXPECT_EQ(replacement, series->GetRelatedAxis(CQelPChartSeries::AxisY));
    EXPECT_EQ(replacement, x->m_pCrossAxis);
    // Adding the same axis again keeps it.
    EXPECT_EQ(0, chart.AddAxis(replacement));
    EXPECT_EQ(replacement, chart.GetChartAxis(0));
}

// An axis that reports its deletion.
class CountedAxis : public CQelPChartAxisY {
public:
    CountedAxis(int nId, CQelPChartVisualObject* pChart, int* pDeleted)
        : CQelPChartAxisY(nId, CQelPChartAxis::PositionLeft, pChart), deleted(pDeleted) {}
    ~CountedAxis() override { ++*deleted; }
    int* deleted;
};

TEST(ChartAxes, AnAxisOverwrittenByAnotherIsLeftToWhoeverHoldsIt) {
    int deleted = 0;
    CountedAxis* first = new CountedAxis(12, NULL, &deleted);
    {
        CQelPChartVisualObject chart;
        first->m_pChart = &chart;
        EXPECT_EQ(12, chart.AddAxis(first));
        CQelPChartAxisY* second = new CQelPChartAxisY(12, CQelPChartAxis::PositionLeft, &chart);
        EXPECT_EQ(12, chart.AddAxis(second));
        EXPECT_EQ(second, chart.GetChartAxis(12));
        EXPECT_EQ(0, deleted);  // the holder may still use it
        EXPECT_EQ(12, first->GetAxisId());
        first->m_pChart = NULL;
    }
    EXPECT_EQ(0, deleted);  // the chart deletes only the axes in its array
    delete first;
    EXPECT_EQ(1, deleted);
}

TEST(ChartAxes, ResettingRangesCanBeLimitedToTheZoomedAxes) {
    CQelPChartVisualObject chart;
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    for (CQelPChartAxis* a : {x, y}) {
        a->m_bEnableZoom = TRUE;
        a->m_bFixedMinimum = TRUE;
        a->m_bFixedRange = TRUE;
    }
    y->m_zoomState.valid = TRUE;
    y->m_zoomState.fixedMinimum = FALSE;
    y->m_zoomState.fixedRange = FALSE;
    chart.ResetAxesRanges(FALSE, TRUE);
    EXPECT_TRUE(x->IsFixedMinimum());  // no saved zoom: left alone
    EXPECT_FALSE(y->IsFixedMinimum());
    EXPECT_FALSE(y->m_bFixedRange);
    EXPECT_FALSE(y->m_zoomState.valid);

    // An axis that cannot zoom keeps its range even with a saved state.
    x->m_zoomState.valid = TRUE;
    x->m_bEnableZoom = FALSE;
    chart.ResetAxesRanges(FALSE, TRUE);
    EXPECT_TRUE(x->IsFixedMinimum());
    // Without the limit every axis resets.
    chart.ResetAxesRanges(FALSE, FALSE);
    EXPECT_FALSE(x->IsFixedMinimum());
    EXPECT_FALSE(x->m_bFixedRange);
}

TEST(ChartAxes, A3DChartSwapsOnlyItsThreeAxesAndGradientsTurnOnRequest) {
    CQelPChartVisualObject chart;
    chart.SetChartType(21, 1);
    ASSERT_TRUE(chart.IsChart3D());
    CQelPChartSeries* series = chart.CreateSeries(21, 1);
    chart.AddSeries(series);
    BOOL before[11];
    for (int id = 0; id <= 10; ++id)
        before[id] = chart.GetChartAxis(id) != NULL && chart.GetChartAxis(id)->IsVertical();
    series->GetSeriesFormat().seriesArea.brushes[0].SetColors(CQelPColor(RGB(255, 0, 0)), CQelPColor(RGB(0, 0, 255)),
                                                              CQelPBrush::GradientLeftRight, 1.0);
    chart.SwapAxesDirection(FALSE);
    for (int id = 0; id <= 10; ++id) {
        const CQelPChartAxis* a = chart.GetChartAxis(id);
        if (a == NULL) continue;
        if (id == 4) continue;  // the depth axis keeps its orientation
        const BOOL swapped = id == 0 || id == 2;
        EXPECT_EQ(swapped ? !before[id] : before[id], a->IsVertical()) << id;
    }
    EXPECT_EQ(CQelPBrush::GradientLeftRight, series->GetSeriesFormat().seriesArea.brushes[0].GetGradientType());
    chart.SwapAxesDirection(TRUE);
    EXPECT_EQ(CQelPBrush::GradientTopBottom, series->GetSeriesFormat().seriesArea.brushes[0].GetGradientType());
    for (int id = 0; id <= 10; ++id) {
        if (chart.GetChartAxis(id) != NULL) EXPECT_EQ(before[id], chart.GetChartAxis(id)->IsVertical()) << id;
    }
}

TEST(ChartAxes, SwappingTheAxesSwapsThePrimaryAxisOfEachOrientation) {
    CQelPChartVisualObject chart;
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    EXPECT_EQ(x, chart.GetPrimaryAxis(TRUE));
    EXPECT_EQ(y, chart.GetPrimaryAxis(FALSE));
    EXPECT_EQ(chart.GetChartAxis(3), chart.GetSecondaryAxis(TRUE));
    chart.SwapAxesDirection(FALSE);
    EXPECT_EQ(y, chart.GetPrimaryAxis(TRUE));
    EXPECT_EQ(x, chart.GetPrimaryAxis(FALSE));
    EXPECT_EQ(chart.GetChartAxis(1), chart.GetSecondaryAxis(TRUE));
    chart.SwapAxesDirection(FALSE);
    EXPECT_EQ(x, chart.GetPrimaryAxis(TRUE));
    EXPECT_EQ(y, chart.GetPrimaryAxis(FALSE));
}

TEST(ChartAxes, RangeOperationsActOnEveryAxis) {
    CQelPChartVisualObject chart;
    CQelPChartAxis* y = chart.GetChartAxis(0);
    y->m_dblDataMin = 9.0;
    y->m_dblDataMax = 2.0;
    chart.NormalizeAxisRanges();
    EXPECT_EQ(2.0, y->m_dblDataMin);
    EXPECT_EQ(9.0, y->m_dblDataMax);
    EXPECT_EQ(2.0, y->m_dblMinDisplayedValue);
    EXPECT_EQ(9.0, y->m_dblMaxDisplayedValue);

    EXPECT_EQ(6.0, chart.GetMaxAxisExtent());
    chart.GetChartAxis(4)->m_nMajorTickLength = 11;
    chart.GetChartAxis(1)->m_nMajorTickLength = 20;  // not among 0, 2 and 4
    EXPECT_EQ(11.0, chart.GetMaxAxisExtent());

    y->m_bFixedMinimum = TRUE;
    chart.ClearAxesScaleState();
    EXPECT_FALSE(y->IsFixedMinimum());
    EXPECT_EQ(0.0, y->m_dblDataMax);
}

TEST(ChartAxes, OnlyA3DChartClampsValuesToAFixedEnd) {
    CQelPChartVisualObject chart;
    CQelPChartAxis* y = chart.GetChartAxis(0);
    y->m_bClampToFixedRange = TRUE;
    y->m_bFixedMaximum = TRUE;
    y->m_dblMaxDisplayedValue = 50.0;
    CQelPChartValue value(NULL, TRUE, 80.0);
    chart.ClampToFixedAxisRange(y, value);
    EXPECT_EQ(80.0, value.value);
    EXPECT_TRUE(value.empty);
    chart.m_nChartCategory = 22;
    chart.ClampToFixedAxisRange(y, value);
    EXPECT_EQ(50.0, value.value);
    EXPECT_FALSE(value.empty);
    y->m_bClampToFixedRange = FALSE;
    CQelPChartValue beyond(90.0);
    chart.ClampToFixedAxisRange(y, beyond);
    EXPECT_EQ(90.0, beyond.value);
}

// A line chart whose X axis runs from (0, 400) to (1000, 400) over 0 to 10
// and whose Y axis from (0, 400) up to (0, 0) over 0 to 10.
class ChartScreenPoints : public ::testing::Test {
protected:
    void SetUp() override {
        series = chart.CreateSeries(1, 1);
        chart.AddSeries(series);
        x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
        y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
        x->m_bValuesBetweenTicks = FALSE;
        x->m_ptAxisStart = CQelPPoint(0.0, 400.0);
        x->m_ptAxisEnd = CQelPPoint(1000.0, 400.0);
        y->m_ptAxisStart = CQelPPoint(0.0, 400.0);
        y->m_ptAxisEnd = CQelPPoint(0.0, 0.0);
        for (CQelPChartAxis* a : {x, y}) {
            a->m_dblMinDisplayedValue = 0.0;
            a->m_dblMaxDisplayedValue = 10.0;
        }
    }
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = NULL;
    CQelPChartAxis* x = NULL;
    CQelPChartAxis* y = NULL;
};

TEST_F(ChartScreenPoints, AValueWithoutXIsPlacedAtItsIndexPlusOne) {
    CQelPChartValueArray values;
    values.Add(CQelPChartValue(5.0));
    BOOL empty = TRUE;
    CQelPPoint pt = chart.ScreenPointFromChartData(values, 3, empty, series);
    EXPECT_FALSE(empty);
    EXPECT_DOUBLE_EQ(400.0, pt.x);  // X 4
    EXPECT_DOUBLE_EQ(200.0, pt.y);
    values.Add(CQelPChartValue(NULL, TRUE, 0.0));  // an empty X counts as none
    pt = chart.ScreenPointFromChartData(values, 3, empty, series);
    EXPECT_DOUBLE_EQ(400.0, pt.x);
    values[1] = CQelPChartValue(7.5);
    pt = chart.ScreenPointFromChartData(values, 3, empty, series);
    EXPECT_DOUBLE_EQ(750.0, pt.x);

    series->AddDataPoint(1.0);
    series->SetIndexMode(TRUE);
    ASSERT_TRUE(x->IsIndexMode());
    pt = chart.ScreenPointFromChartData(values, 3, empty, series);
    EXPECT_DOUBLE_EQ(300.0, pt.x);  // the index itself
}

TEST_F(ChartScreenPoints, BarChartsPlaceXVerticallyAndYHorizontally) {
    x->SetVerticalLabels(TRUE);
    x->m_ptAxisStart = CQelPPoint(0.0, 400.0);
    x->m_ptAxisEnd = CQelPPoint(0.0, 0.0);
    y->SetVerticalLabels(FALSE);
    y->m_ptAxisStart = CQelPPoint(0.0, 400.0);
    y->m_ptAxisEnd = CQelPPoint(1000.0, 400.0);
    CQelPChartValueArray values;
    values.Add(CQelPChartValue(5.0));
    BOOL empty = TRUE;
    const CQelPPoint pt = chart.ScreenPointFromChartData(values, 1, empty, series);
    EXPECT_DOUBLE_EQ(500.0, pt.x);
    EXPECT_DOUBLE_EQ(320.0, pt.y);  // X 2
}

TEST_F(ChartScreenPoints, EmptyValuesAndMissingAxesGiveTheZeroPoint) {
    CQelPChartValueArray values;
    BOOL empty = FALSE;
    series->SetIgnoreEmptyPoints(TRUE, FALSE);
    CQelPPoint pt = chart.ScreenPointFromChartData(values, 0, empty, series);
    EXPECT_TRUE(empty);
    EXPECT_EQ(0.0, pt.x);
    EXPECT_EQ(0.0, pt.y);
    // Kept: an empty Y counts as 0.
    series->SetIgnoreEmptyPoints(FALSE, FALSE);
    pt = chart.ScreenPointFromChartData(values, 0, empty, series);
    EXPECT_FALSE(empty);
    EXPECT_DOUBLE_EQ(400.0, pt.y);

    series->SetRelatedAxes(NULL, y, NULL);
    empty = TRUE;
    pt = chart.ScreenPointFromChartData(values, 0, empty, series);
    EXPECT_TRUE(empty);  // left alone
    EXPECT_EQ(0.0, pt.x);
    EXPECT_EQ(0.0, pt.y);
}

// 3-D column series each in its own depth slot, the third stacked in stack
// group 4: the Z axis runs from 0 to 10 over model depth 0 to 10.
TEST(ChartScreenPoints3D, SeriesWithoutZTakeTheirDepthSlot) {
    CQelPChartVisualObject chart;
    chart.SetChartType(21, 1);
    CQelPChartSeries* series[3];
    for (int i = 0; i < 3; ++i) {
        series[i] = chart.CreateSeries(21, i == 2 ? CQelPChartSeries::TypeStacked : 1);
        chart.AddSeries(series[i]);
    }
    series[2]->SetStackGroup(4);
    ASSERT_TRUE(series[2]->IsStacked());
    ASSERT_NE(nullptr, chart.GetDiagram3D());
    chart.GetDiagram3D()->SetGrouping(CQelPChartDiagram3D::GroupingSeparate);
    ASSERT_FALSE(chart.IsGrouped3D());
    CQelPChartAxis* z = chart.GetChartAxis(CQelPChartVisualObject::AxisDepth);
    ASSERT_EQ(z, series[1]->GetRelatedAxis(CQelPChartSeries::AxisZ));
    z->m_bValuesBetweenTicks = FALSE;
    z->m_ptAxisStart3D = CQelPPoint(0.0, 0.0, 0.0);
    z->m_ptAxisEnd3D = CQelPPoint(0.0, 0.0, 10.0);
    z->m_dblMinDisplayedValue = 0.0;
    z->m_dblMaxDisplayedValue = 10.0;
    CQelPChartValueArray values;
    values.Add(CQelPChartValue(5.0));
    BOOL empty = TRUE;
    EXPECT_DOUBLE_EQ(1.0, chart.ScreenPointFromChartData(values, 0, empty, series[0]).z);
    EXPECT_DOUBLE_EQ(2.0, chart.ScreenPointFromChartData(values, 0, empty, series[1]).z);
    // A stacked series not grouped takes its stack group.
    EXPECT_DOUBLE_EQ(5.0, chart.ScreenPointFromChartData(values, 0, empty, series[2]).z);
    // A given Z stands.
    values.Add(CQelPChartValue(1.0));
    values.Add(CQelPChartValue(7.0));
    EXPECT_DOUBLE_EQ(7.0, chart.ScreenPointFromChartData(values, 0, empty, series[1]).z);
    values.SetSize(1);
    // Grouped, every series takes its own index.
    chart.GetDiagram3D()->SetGrouping(CQelPChartDiagram3D::GroupingShared);
    EXPECT_DOUBLE_EQ(3.0, chart.ScreenPointFromChartData(values, 0, empty, series[2]).z);
}

}  // namespace
