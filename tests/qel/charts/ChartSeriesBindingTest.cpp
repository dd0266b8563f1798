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
