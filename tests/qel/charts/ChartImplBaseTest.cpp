// The implementation base: legend keys, data label placement and connectors,
// and error bars, on a chart whose X axis runs from (0, 400) to (1000, 400)
// and whose Y axis from (0, 400) up to (0, 0) over 0-100.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPAreaChartImpl.h"
#include "CQelPBarChartImpl.h"
#include "CQelPBaseChartImpl.h"
#include "CQelPBubbleChartImpl.h"
#include "CQelPChartAxis.h"
#include "CQelPChartDataPoint.h"
#include "CQelPChartErrorBarsSeries.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPLineChartImpl.h"
#include "CQelPPieChartImpl.h"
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

    // A negative angle turns the other way: -90 to the left.
    series->SetDataLabelAngle(-90.0);
    const CQelPRect left = PlaceLabel();
    EXPECT_DOUBLE_EQ(anchor.x - 18.5 - left.Width() / 2.0, left.CenterPoint().x);
    EXPECT_NEAR(anchor.y, left.CenterPoint().y, 1e-9);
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

// The screen pass places the bars' ends with the points; the bars are drawn
// from the point (or the bars' common value) to those ends through the
// chart's series line.
TEST_F(ChartImplBase, TheScreenPassPlacesTheErrorBarsEnds) {
    ASSERT_TRUE(series->SetErrorBars(NULL));
    CQelPChartErrorBarsSeries* bars = series->GetErrorBarsSeries();
    CQelPChartDataPoint* point = new CQelPChartDataPoint(10.0);
    point->values.SetAtGrow(3, NULL, FALSE, 40.0);
    bars->AddDataPoint(point);
    series->OnCalcScreenPoints();
    ASSERT_EQ(2, bars->GetDataPointScreenPointCount(0));
    const CQelPPoint at = series->GetDataPointScreenPoint(0, 0);
    // The Y axis maps 0-100 onto 400-0.
    EXPECT_EQ(CQelPPoint(at.x, 360.0), bars->GetDataPointScreenPoint(0, 0));
    EXPECT_EQ(CQelPPoint(at.x, 240.0), bars->GetDataPointScreenPoint(0, 1));
    EXPECT_EQ(0, bars->GetScreenPointsArray().GetSize());
    // A common value is placed once as the bars' first point.
    bars->GetCommonValue().values.SetAtGrow(0, NULL, FALSE, 50.0);
    series->OnCalcScreenPoints();
    ASSERT_EQ(1, bars->GetScreenPointsArray().GetSize());
    EXPECT_EQ(200.0, bars->GetScreenPointsArray()[0].y);
    // The bars start at the common value's height.
    bars->SetErrorBarFlags(CQelPChartErrorBarsSeries::BarUpper);
    series->OnCalcScreenPoints();
    impl->OnDrawErrorBars(&gm, diagram, series);
    ASSERT_EQ(1, gm.Count("DrawLine"));
    EXPECT_EQ((std::vector<double>{at.x, 200.0, at.x, 240.0}),
              std::vector<double>(gm.Find("DrawLine", 0)->args.begin(), gm.Find("DrawLine", 0)->args.begin() + 4));
}

TEST_F(ChartImplBase, ErrorBarsWithEveryPartDrawBothBarsWithCaps) {
    ASSERT_TRUE(series->SetErrorBars(NULL));
    CQelPChartErrorBarsSeries* bars = series->GetErrorBarsSeries();
    CQelPChartDataPoint* point = new CQelPChartDataPoint(6.0);
    point->values.SetAtGrow(3, NULL, FALSE, 11.0);
    bars->AddDataPoint(point);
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
    bars->SetErrorBarFlags(CQelPChartErrorBarsSeries::BarUpper);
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

// The connector between the label L = (100, 100)-(200, 140) and the anchor P.
TEST_F(ChartImplBase, TheConnectorLeavesTheLabelOnTheSideOfTheAnchor) {
    const CQelPRect L(100.0, 100.0, 200.0, 140.0);
    struct Case {
        int leader, underline, box;
        double px, py;
        double sx, sy, ex, ey;
    };
    const Case cases[] = {
        // A leader line from the near edge: corners beside, middles level.
        {1, 0, 1, 300, 200, 200, 140, 200, 140},
        {1, 0, 1, 300, 50, 200, 100, 200, 100},
        {1, 0, 1, 300, 120, 200, 120, 200, 120},
        {1, 0, 1, 50, 200, 100, 140, 100, 140},
        {1, 0, 1, 50, 120, 100, 120, 100, 120},
        {1, 0, 1, 150, 200, 150, 140, 150, 140},
        {1, 0, 1, 150, 50, 150, 100, 150, 100},
        // An underline along the bottom edge, starting on the anchor's side.
        {0, 1, 0, 300, 120, 200, 140, 100, 140},
        {0, 1, 0, 200, 200, 200, 140, 100, 140},
        {0, 1, 0, 50, 120, 100, 140, 200, 140},
        {0, 1, 0, 130, 200, 100, 140, 200, 140},
        {0, 1, 0, 180, 200, 200, 140, 100, 140},
        // Above: where the line from P through the nearer top corner meets
        // the bottom edge's line.
        {0, 1, 0, 130, 50, 76, 140, 200, 140},
        {1, 1, 0, 170, 50, 224, 140, 100, 140},
        // The label box suppresses the underline.
        {0, 1, 1, 300, 120, 200, 120, 200, 120},
    };
    for (const Case& c : cases) {
        QelPChartDataLabelOptions options;
        options.drawConnector = c.leader;
        options.bentConnector = c.underline;
        options.labelBox = c.box;
        CQelPPoint start, end;
        ASSERT_TRUE(impl->CalcConnector(L, CQelPPoint(c.px, c.py), options, start, end)) << c.px << "," << c.py;
        EXPECT_NEAR(c.sx, start.x, 1e-9) << c.px << "," << c.py << " underline " << c.underline;
        EXPECT_NEAR(c.sy, start.y, 1e-9) << c.px << "," << c.py;
        if (c.underline && !c.box) {
            EXPECT_NEAR(c.ex, end.x, 1e-9) << c.px << "," << c.py;
            EXPECT_NEAR(c.ey, end.y, 1e-9) << c.px << "," << c.py;
        }
    }
}

TEST_F(ChartImplBase, NoConnectorWithoutAnOptionAnAnchorOutsideOrIn2D) {
    const CQelPRect L(100.0, 100.0, 200.0, 140.0);
    QelPChartDataLabelOptions options;
    CQelPPoint start, end;
    EXPECT_FALSE(impl->CalcConnector(L, CQelPPoint(0.0, 0.0), options, start, end));      // the origin
    EXPECT_FALSE(impl->CalcConnector(L, CQelPPoint(150.0, 120.0), options, start, end));  // inside
    options.drawConnector = options.bentConnector = options.labelBox = 0;
    EXPECT_FALSE(impl->CalcConnector(L, CQelPPoint(300.0, 120.0), options, start, end));
    options.drawConnector = 1;
    EXPECT_TRUE(impl->CalcConnector(L, CQelPPoint(300.0, 120.0), options, start, end));
    chart.m_nChartCategory = 21;
    ASSERT_TRUE(chart.IsChart3D());
    EXPECT_FALSE(impl->CalcConnector(L, CQelPPoint(300.0, 120.0), options, start, end));
}

TEST_F(ChartImplBase, ALabelIsShiftedOnlyWhereTheBoundsCanHoldIt) {
    // 100 x 20 into bounds 50 wide and 100 high: only the vertical shift.
    CQelPRect rect(0.0, -30.0, 100.0, -10.0);
    CQelPBaseChartImpl::KeepRectInside(rect, CQelPRect(20.0, 0.0, 70.0, 100.0), FALSE, FALSE);
    EXPECT_EQ(CQelPRect(0.0, 0.0, 100.0, 20.0), rect);
    // Forced, the shifts are made whatever the size: the left edge, then
    // the right edge, win in turn.
    CQelPBaseChartImpl::KeepRectInside(rect, CQelPRect(20.0, 0.0, 70.0, 100.0), TRUE, FALSE);
    EXPECT_EQ(CQelPRect(-30.0, 0.0, 70.0, 20.0), rect);
    CQelPRect tall(0.0, 90.0, 10.0, 150.0);
    CQelPBaseChartImpl::KeepRectInside(tall, CQelPRect(0.0, 0.0, 50.0, 50.0), FALSE, FALSE);
    EXPECT_EQ(CQelPRect(0.0, 90.0, 10.0, 150.0), tall);
    CQelPBaseChartImpl::KeepRectInside(tall, CQelPRect(0.0, 0.0, 50.0, 50.0), FALSE, TRUE);
    EXPECT_EQ(CQelPRect(0.0, -10.0, 10.0, 50.0), tall);

    // The store step: the axes rectangle (0, 0)-(1000, 400) widened by the
    // label's width + 1 and half its height brings a label far outside back
    // to the widened edges (right 1041, bottom 410).
    impl->SetDataLabelRect(series, 0, CQelPRect(1500.0, 500.0, 1540.0, 520.0), anchor);
    EXPECT_EQ(CQelPRect(1001.0, 390.0, 1041.0, 410.0), series->GetDataLabelRect(0));
    // A label given upside down is normalised first.
    impl->SetDataLabelRect(series, 0, CQelPRect(540.0, 220.0, 500.0, 200.0), anchor);
    EXPECT_EQ(CQelPRect(500.0, 200.0, 540.0, 220.0), series->GetDataLabelRect(0));
}

TEST_F(ChartImplBase, AConnectorThatComesToNothingLeavesTheStoredOne) {
    series->SetDataPointShapePoints(0, CQelPPoint(1, 2), CQelPPoint(3, 4), CQelPPoint(5, 6));
    series->GetSeriesFormat().dataLabel.options.drawConnector = 0;
    series->GetSeriesFormat().dataLabel.options.bentConnector = 0;
    series->GetSeriesFormat().dataLabel.options.labelBox = 0;
    impl->SetDataLabelRect(series, 0, CQelPRect(600.0, 280.0, 640.0, 300.0), anchor);
    CQelPPoint p1, p2, p3;
    series->GetDataPointShapePoints(0, p1, p2, p3);
    EXPECT_EQ(CQelPPoint(1, 2), p1);
    EXPECT_EQ(CQelPPoint(3, 4), p2);
    EXPECT_EQ(CQelPPoint(5, 6), p3);
}

TEST(ChartImplDetached, AnImplementationWithoutAChartDrawsNothing) {
    CQelPChartVisualObject chart;
    PlacePlotAxes(chart);
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    series->AddDataPoint(25.0);
    series->SetDataPointScreenPoint(0, 0, CQelPPoint(500.0, 300.0));
    series->SetDataLabelsVisible(TRUE);
    series->GetSeriesFormat().marker.show = 1;
    const CQelPRect diagram(0.0, 0.0, 1000.0, 400.0);
    RecordingGraphicsManager gm;
    CRuntimeClass* const classes[] = {RUNTIME_CLASS(CQelPLineChartImpl), RUNTIME_CLASS(CQelPBarChartImpl),
                                      RUNTIME_CLASS(CQelPAreaChartImpl), RUNTIME_CLASS(CQelPBubbleChartImpl),
                                      RUNTIME_CLASS(CQelPPieChartImpl),  RUNTIME_CLASS(CQelPBaseChartImpl)};
    for (CRuntimeClass* cls : classes) {
        const char* name = cls->m_lpszClassName;
        CQelPBaseChartImpl* impl = static_cast<CQelPBaseChartImpl*>(cls->CreateObject());
        ASSERT_NE(nullptr, impl) << name;
        impl->OnCalcScreenPositions(&gm, diagram, series);
        impl->OnDrawSeries(&gm, diagram, series);
        impl->OnDrawMarkers(&gm, series, diagram);
        impl->OnDrawDataLabels(&gm, series);
        impl->OnDrawLegendKey(&gm, CQelPRect(0, 0, 10, 10), series->GetSeriesFormat(), series, 0);
        EXPECT_TRUE(gm.calls.empty()) << name;
        EXPECT_TRUE(series->GetDataLabelRect(0).IsRectEmpty()) << name;
        delete impl;
    }
    // The legend key: 7 x 8 for the base, nothing for the line kind.
    CQelPBaseChartImpl base;
    EXPECT_EQ(CQelPSize(7.0, 8.0), base.GetLegendKeySize(series, 0));
    CObject* line = RUNTIME_CLASS(CQelPLineChartImpl)->CreateObject();
    EXPECT_EQ(CQelPSize(0.0, 0.0), static_cast<CQelPBaseChartImpl*>(line)->GetLegendKeySize(series, 0));
    delete line;
}

}  // namespace
