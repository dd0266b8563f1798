// What binding an axis does for the stock and historical line series: a
// stock Y axis becomes a value axis that does not scroll, the three price
// children follow; a historical line's X axis crosses at its minimum
// (mode 4).
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPChartAxis.h"
#include "CQelPChartHistoricalLineSeries.h"
#include "CQelPChartStockSeries.h"
#include "CQelPChartVisualObject.h"

namespace {

TEST(ChartSeriesBinding, AStockSeriesMakesItsYAxisAStockValueAxisAndItsChildrenFollow) {
    CQelPChartVisualObject chart;
    CQelPChartStockSeries* stock = new CQelPChartStockSeries(&chart, 1);
    chart.AddSeries(stock);
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    ASSERT_EQ(x, stock->GetRelatedAxis(CQelPChartSeries::AxisX));
    EXPECT_TRUE(y->GetStockOption());
    EXPECT_TRUE(y->m_bStockMouseOption);
    EXPECT_TRUE(y->m_bDataRangeScale);
    EXPECT_FALSE(y->CanScroll());
    // The children follow, to a secondary axis too.
    CQelPChartAxis* y2 = chart.GetChartAxis(CQelPChartVisualObject::AxisSecondaryY);
    stock->SetRelatedAxis(y2, CQelPChartSeries::AxisY);
    for (int i = 0; i < stock->GetChildCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(x, stock->GetChild(i)->GetRelatedAxis(CQelPChartSeries::AxisX));
        EXPECT_EQ(y2, stock->GetChild(i)->GetRelatedAxis(CQelPChartSeries::AxisY));
    }
    EXPECT_TRUE(y2->GetStockOption());
    EXPECT_FALSE(y2->CanScroll());
}

// A stock's X axis places its items on the ticks: values and labels
// between them and stripes are switched off, whatever they were before.
TEST(ChartSeriesBinding, AStockSeriesSwitchesItsXAxisDrawingOptionsOff) {
    CQelPChartVisualObject chart;
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    x->m_bValuesBetweenTicks = TRUE;
    x->m_bLabelsAtLowEdge = TRUE;
    x->m_bInterlaced = TRUE;
    CQelPChartStockSeries* stock = new CQelPChartStockSeries(&chart, 1);
    chart.AddSeries(stock);
    ASSERT_EQ(x, stock->GetRelatedAxis(CQelPChartSeries::AxisX));
    EXPECT_FALSE(x->m_bValuesBetweenTicks);
    EXPECT_FALSE(x->m_bLabelsAtLowEdge);
    EXPECT_FALSE(x->m_bInterlaced);
    EXPECT_TRUE(stock->IsIndexMode());
}

// Binding an axis that has scale breaks rebuilds them with the series'
// values: here the secondary Y axis breaks between 10 and 1000.
TEST(ChartSeriesBinding, AnAxisWithScaleBreaksRebuildsThemForANewSeries) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    for (double v : {1.0, 5.0, 10.0, 1000.0, 1005.0, 1010.0}) series->AddDataPoint(v);
    CQelPChartAxis* y2 = chart.GetChartAxis(CQelPChartVisualObject::AxisSecondaryY);
    y2->m_bScaleBreaks = TRUE;
    y2->m_bAutoBreaks = TRUE;
    y2->m_bEnableScroll = FALSE;
    ASSERT_TRUE(y2->IsScaleBreakMode());
    ASSERT_EQ(0, y2->m_lstScaleParts.GetCount());
    series->SetRelatedAxis(y2, CQelPChartSeries::AxisY);
    EXPECT_EQ(2, y2->m_lstScaleParts.GetCount());
}

// Whichever X axis a series is bound to, the chart's primary X axis takes
// the series' values-between-ticks option: off for areas, on for columns.
TEST(ChartSeriesBinding, ThePrimaryXAxisTakesTheBetweenTicksOption) {
    CQelPChartVisualObject chart;
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    CQelPChartAxis* x2 = chart.GetChartAxis(CQelPChartVisualObject::AxisSecondaryX);
    CQelPChartSeries* area = chart.CreateSeries(11, 1);
    chart.AddSeries(area);
    x->m_bValuesBetweenTicks = TRUE;
    x2->m_bValuesBetweenTicks = TRUE;
    area->SetRelatedAxis(x2, CQelPChartSeries::AxisX);
    EXPECT_FALSE(x->m_bValuesBetweenTicks);
    EXPECT_TRUE(x2->m_bValuesBetweenTicks);
    CQelPChartSeries* column = chart.CreateSeries(8, 1);
    chart.AddSeries(column);
    column->SetRelatedAxis(x2, CQelPChartSeries::AxisX);
    EXPECT_TRUE(x->m_bValuesBetweenTicks);
}

TEST(ChartSeriesBinding, AHistoricalLinesXAxisCrossesAtItsMinimum) {
    CQelPChartVisualObject chart;
    CQelPChartHistoricalLineSeries* history = new CQelPChartHistoricalLineSeries(&chart, 5, 0.0);
    chart.AddSeries(history);
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    EXPECT_EQ(4, x->m_nCrossing);
    // Bound again after the crossing changed.
    x->m_nCrossing = CQelPChartAxis::CrossMaximum;
    history->SetRelatedAxis(x, CQelPChartSeries::AxisX);
    EXPECT_EQ(4, x->m_nCrossing);
    // A secondary X axis bound later gets the same crossing and the history's
    // range 0-4.
    CQelPChartAxis* x2 = chart.GetChartAxis(CQelPChartVisualObject::AxisSecondaryX);
    history->SetRelatedAxes(x2, chart.GetChartAxis(CQelPChartVisualObject::AxisSecondaryY), NULL);
    EXPECT_EQ(4, x2->m_nCrossing);
    EXPECT_EQ(0.0, x2->m_dblScrollMin);
    EXPECT_EQ(4.0, x2->m_dblScrollMax);
}

}  // namespace
