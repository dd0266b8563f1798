// The screen points of a series by chart type, and ranges that fixed axes
// keep.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPChartAxis.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "ChartPlotAxes.h"

namespace {

// A chart whose X axis runs from (0, 400) to (1000, 400) over 0 to 10 and
// whose Y axis from (0, 400) up to (0, 0) over 0 to 100, 4 pixels a value.
class ChartSeriesScreenPoints : public ::testing::Test {
protected:
    void SetUp() override {
        PlacePlotAxes(chart);
        x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
        y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    }
    CQelPChartSeries* Add(int category, int type) {
        CQelPChartSeries* series = chart.CreateSeries(category, type);
        chart.AddSeries(series);
        return series;
    }
    // The y of a value on the Y axis.
    static double At(double value) { return 400.0 - value * 4.0; }
    CQelPChartVisualObject chart;
    CQelPChartAxis* x = NULL;
    CQelPChartAxis* y = NULL;
};

TEST_F(ChartSeriesScreenPoints, ASimplePointSitsAtItsValue) {
    CQelPChartSeries* series = Add(1, 1);
    series->AddDataPoint(25.0);
    series->AddDataPoint(50.0, 3.0);
    x->m_bValuesBetweenTicks = FALSE;  // a category series turned it on
    series->OnCalcScreenPoints();
    EXPECT_DOUBLE_EQ(100.0, series->GetDataPointScreenPoint(0, 0).x);  // X 1
    EXPECT_DOUBLE_EQ(At(25.0), series->GetDataPointScreenPoint(0, 0).y);
    EXPECT_DOUBLE_EQ(300.0, series->GetDataPointScreenPoint(1, 0).x);
    EXPECT_DOUBLE_EQ(At(50.0), series->GetDataPointScreenPoint(1, 0).y);
}

TEST_F(ChartSeriesScreenPoints, StackedSegmentsStandOnThePrecedingSeries) {
    CQelPChartSeries* lower = Add(11, 2);
    CQelPChartSeries* upper = Add(11, 2);
    CQelPChartSeries* other = Add(11, 2);
    other->SetStackGroup(1);
    lower->AddDataPoint(20.0);
    upper->AddDataPoint(30.0);
    other->AddDataPoint(40.0);
    upper->OnCalcScreenPoints();
    EXPECT_DOUBLE_EQ(At(20.0), upper->GetDataPointScreenPoint(0, 1).y);
    EXPECT_DOUBLE_EQ(At(50.0), upper->GetDataPointScreenPoint(0, 0).y);
    other->OnCalcScreenPoints();  // a group of its own
    EXPECT_DOUBLE_EQ(At(0.0), other->GetDataPointScreenPoint(0, 1).y);
    EXPECT_DOUBLE_EQ(At(40.0), other->GetDataPointScreenPoint(0, 0).y);
}

TEST_F(ChartSeriesScreenPoints, HundredPercentSharesAndATotalOfZero) {
    CQelPChartSeries* first = Add(8, 3);
    CQelPChartSeries* second = Add(8, 3);
    first->AddDataPoint(25.0);
    second->AddDataPoint(75.0);
    first->AddDataPoint(0.0);
    second->AddDataPoint(0.0);
    second->OnCalcScreenPoints();
    EXPECT_DOUBLE_EQ(At(25.0), second->GetDataPointScreenPoint(0, 1).y);
    EXPECT_DOUBLE_EQ(At(100.0), second->GetDataPointScreenPoint(0, 0).y);
    EXPECT_DOUBLE_EQ(At(0.0), second->GetDataPointScreenPoint(1, 1).y);
    EXPECT_DOUBLE_EQ(At(0.0), second->GetDataPointScreenPoint(1, 0).y);
}

TEST_F(ChartSeriesScreenPoints, ARangePointSpansItsValueAndHeightAtItsIndex) {
    CQelPChartSeries* series = Add(8, 4);
    CQelPChartDataPoint* point = new CQelPChartDataPoint;
    point->values.Add(CQelPChartValue(20.0));
    point->values.Add(CQelPChartValue(15.0));  // the height
    series->AddDataPoint(point);
    x->m_bValuesBetweenTicks = FALSE;  // a category series turned it on
    series->OnCalcScreenPoints();
    EXPECT_DOUBLE_EQ(At(20.0), series->GetDataPointScreenPoint(0, 0).y);
    EXPECT_DOUBLE_EQ(At(35.0), series->GetDataPointScreenPoint(0, 1).y);
    EXPECT_DOUBLE_EQ(100.0, series->GetDataPointScreenPoint(0, 0).x);
    EXPECT_DOUBLE_EQ(100.0, series->GetDataPointScreenPoint(0, 1).x);
}

TEST_F(ChartSeriesScreenPoints, FixedRangesOnEveryAxisKeepTheSeriesRanges) {
    CQelPChartSeries* series = Add(1, 1);
    series->AddDataPoint(5.0);
    series->AddDataPoint(9.0);
    x->m_bFixedRange = TRUE;
    y->m_bFixedRange = TRUE;
    series->SetMaxValue(42.0, CQelPChartValue::ComponentY);
    series->RecalcMinMaxValues();
    EXPECT_EQ(42.0, series->GetMaxValue(0).value);  // kept, not recomputed
    y->m_bFixedRange = FALSE;
    series->RecalcMinMaxValues();
    EXPECT_EQ(9.0, series->GetMaxValue(0).value);
}

}  // namespace
