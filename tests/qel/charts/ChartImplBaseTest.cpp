// The implementation base: legend keys, data label placement and connectors,
// and error bars, on a chart whose X axis runs from (0, 400) to (1000, 400)
// and whose Y axis from (0, 400) up to (0, 0) over 0-100.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPBaseChartImpl.h"
#include "CQelPChartAxis.h"
#include "CQelPChartDataPoint.h"
#include "CQelPChartErrorBarsSeries.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "ChartPlotAxes.h"
#include "QelPChartFormatSeries.h"
#include "RecordingGraphicsManager.h"

namespace {

class ChartImplBase : public ::testing::Test {
protected:
    void SetUp() override {
        PlacePlotAxes(chart);
        series = chart.CreateSeries(1, 1);
        chart.AddSeries(series);
        series->AddDataPoint(25.0);
        series->SetDataPointScreenPoint(0, 0, anchor);
        series->SetDataPointBounds(0, CQelPRect(anchor.x, anchor.y, anchor.x, anchor.y));
        series->SetDataLabelsVisible(TRUE);
        impl = series->GetChartImpl();
    }
    CQelPRect PlaceLabel() {
        impl->OnCalcDataLabelRect(&gm, series->GetDataPointAt(0), diagram, series, 0);
        return series->GetDataLabelRect(0);
    }
    CQelPChartVisualObject chart;
    RecordingGraphicsManager gm;
    CQelPChartSeries* series = NULL;
    CQelPBaseChartImpl* impl = NULL;
    const CQelPPoint anchor = CQelPPoint(500.0, 300.0);
    const CQelPRect diagram = CQelPRect(0.0, 0.0, 1000.0, 400.0);
};

TEST_F(ChartImplBase, TheLegendKeyIsSevenByEightTimesTheScale) {
    CQelPBaseChartImpl plain(&chart);
    EXPECT_EQ(CQelPSize(7.0, 8.0), plain.GetLegendKeySize(series, -1));
    chart.SetScaleRatio(CQelPSize(2.0, 2.0));
    EXPECT_EQ(CQelPSize(14.0, 16.0), plain.GetLegendKeySize(series, -1));
    EXPECT_EQ(CQelPSize(14.0, 16.0), plain.GetLegendCellKeySize(CQelPSize(2.0, 2.0), series));
}

TEST_F(ChartImplBase, ALabelAtNinetyDegreesSitsRightOfTheMarkerAndAtZeroAbove) {
    series->SetDataLabelAngle(90.0);
    series->GetSeriesFormat().dataLabel.options.distance = 15.0;
    series->GetSeriesFormat().marker.size = 7;
    const CQelPRect right = PlaceLabel();
    ASSERT_FALSE(right.IsRectEmpty());
    // Distance 15 and half the marker 3.5 between the anchor and the label.
    EXPECT_DOUBLE_EQ(anchor.x + 18.5 + right.Width() / 2.0, right.CenterPoint().x);
    EXPECT_DOUBLE_EQ(anchor.y, right.CenterPoint().y);

    series->SetDataLabelAngle(0.0);
    const CQelPRect above = PlaceLabel();
    EXPECT_DOUBLE_EQ(anchor.x, above.CenterPoint().x);
    EXPECT_DOUBLE_EQ(anchor.y - 18.5 - above.Height() / 2.0, above.CenterPoint().y);
}

TEST_F(ChartImplBase, ALabelCentredOnItsAnchorHasAZeroConnector) {
    series->SetDataLabelLeaderLine(TRUE);
    series->SetDataPointShapePoints(0, CQelPPoint(1, 2), CQelPPoint(3, 4), CQelPPoint(5, 6));
    series->GetSeriesFormat().dataLabel.options.position = 1;
    const CQelPRect rect = PlaceLabel();
    ASSERT_TRUE(rect.PtInRect(anchor));
    CQelPPoint p1, p2, p3;
    EXPECT_FALSE(series->GetDataPointShapePoints(0, p1, p2, p3));  // no connector
    EXPECT_EQ(CQelPPoint(), p1);
    EXPECT_EQ(CQelPPoint(), p2);
    EXPECT_EQ(CQelPPoint(), p3);

    // Off the anchor, the leader line starts at the label's near edge.
    series->GetSeriesFormat().dataLabel.options.position = 0;
    series->SetDataLabelAngle(90.0);
    const CQelPRect beside = PlaceLabel();
    ASSERT_TRUE(series->GetDataPointShapePoints(0, p1, p2, p3));
    EXPECT_EQ(CQelPPoint(beside.left, (beside.top + beside.bottom) / 2.0), p1);
    EXPECT_EQ(anchor, p2);
}

TEST_F(ChartImplBase, ErrorBarsWithEveryPartDrawBothBarsWithCaps) {
    CQelPChartErrorBarsSeries* bars = new CQelPChartErrorBarsSeries(&chart);
    CQelPChartDataPoint* point = new CQelPChartDataPoint(6.0);
    point->values.SetAtGrow(3, NULL, FALSE, 11.0);
    bars->AddDataPoint(point);
    series->m_pErrorBars = bars;  // owned by the series from here on
    bars->m_pParentSeries = series;
    impl->OnDrawErrorBars(&gm, diagram, series);
    ASSERT_EQ(4, gm.Count("DrawLine"));
    // The lower bar to 6 (y 376) with its cap, then the upper one to 11 (y 356).
    EXPECT_EQ((std::vector<double>{500.0, 300.0, 500.0, 376.0}),
              std::vector<double>(gm.Find("DrawLine", 0)->args.begin(), gm.Find("DrawLine", 0)->args.begin() + 4));
    EXPECT_EQ((std::vector<double>{496.5, 376.0, 503.5, 376.0}),
              std::vector<double>(gm.Find("DrawLine", 1)->args.begin(), gm.Find("DrawLine", 1)->args.begin() + 4));
    EXPECT_EQ((std::vector<double>{500.0, 300.0, 500.0, 356.0}),
              std::vector<double>(gm.Find("DrawLine", 2)->args.begin(), gm.Find("DrawLine", 2)->args.begin() + 4));

    gm.calls.clear();
    bars->SetBarFlags(CQelPChartErrorBarsSeries::BarUpper);
    impl->OnDrawErrorBars(&gm, diagram, series);
    EXPECT_EQ(1, gm.Count("DrawLine"));  // no lower bar and no caps
}

TEST_F(ChartImplBase, MarkersInsideTheDiagramGoToTheChart) {
    series->GetSeriesFormat().marker.show = 1;
    series->GetSeriesFormat().marker.shape = 2;
    series->GetSeriesFormat().marker.size = 7;
    impl->OnDrawMarkers(&gm, series, diagram);
    EXPECT_EQ(1, gm.Count("FillRectangle"));
    gm.calls.clear();
    impl->OnDrawMarkers(&gm, series, CQelPRect(0.0, 0.0, 100.0, 100.0));
    EXPECT_EQ(0, gm.Count("FillRectangle"));
}

}  // namespace
