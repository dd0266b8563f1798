// The chart's axes: lookup by orientation, free ids and adding axes, the
// operations on every axis, and the screen point of a series value.
#include <windows.h>

#include <float.h>
#include <gtest/gtest.h>

#include "CQelPChartAxis.h"
#include "CQelPChartAxisX.h"
#include "CQelPChartAxisY.h"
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

}  // namespace
