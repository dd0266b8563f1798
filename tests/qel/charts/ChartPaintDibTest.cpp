// A 2-D chart painted end to end by the GDI manager into a 32-bit DIB: the
// plot area's fill, grid rows at the major values, label ink inside the
// label area and a marker at every point.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPChartAxis.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGraphicsManagerGDI.h"
#include "DibCanvas.h"
#include "QelPChartFormatSeries.h"

namespace {

const COLORREF kPlot = RGB(200, 230, 255);
const COLORREF kGrid = RGB(255, 0, 0);
const COLORREF kPointMarker = RGB(0, 128, 0);
const COLORREF kArea = RGB(255, 255, 255);

// The colour appears in the square of half size d around (x, y).
bool ColorNear(const DibCanvas& canvas, int x, int y, COLORREF color, int d = 1) {
    for (int dy = -d; dy <= d; ++dy)
        for (int dx = -d; dx <= d; ++dx)
            if (canvas.Pixel(x + dx, y + dy) == color) return true;
    return false;
}

TEST(ChartPaintDib, APaintedChartShowsItsPlotGridLabelsAndMarkers) {
    CQelPChartVisualObject chart;
    chart.SetRect(CQelPRect(0.0, 0.0, 600.0, 400.0));
    chart.m_bShowTitle = FALSE;
    chart.m_nLegendPosition = CQelPChartVisualObject::LegendNone;
    chart.m_bAntialiasing = FALSE;
    chart.m_chartAreaFormat.brushes[0] = CQelPBrush(CQelPColor(kArea));
    chart.m_plotAreaFormat.brushes[0] = CQelPBrush(CQelPColor(kPlot));
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    y->m_majorGridFormat.brush = CQelPBrush(CQelPColor(kGrid));
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    x->m_bShowMajorGrid = FALSE;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    const double values[] = {20.0, 65.0, 40.0, 90.0};
    for (double v : values) series->AddDataPoint(v);
    QelPChartFormatMarker marker;
    marker.show = 1;
    marker.shape = 2;
    marker.size = 9;
    series->SetMarkerOptions(marker);
    series->GetSeriesFormat().marker.brushes[0] = CQelPBrush(CQelPColor(kPointMarker));
    series->GetSeriesFormat().marker.line1.brush = CQelPBrush(CQelPColor(kPointMarker));

    DibCanvas canvas(600, 400, RGB(0, 0, 0));
    CQelPGraphicsManagerGDI gm(NULL, FALSE);
    gm.BindDC(&canvas.cdc(), FALSE);
    ASSERT_TRUE(gm.BeginDraw());
    chart.OnDraw(&gm, CQelPRect(0.0, 0.0, 600.0, 400.0), 1);
    gm.EndDraw();

    const CQelPRect d = chart.m_rectDiagram;
    ASSERT_GT(d.Width(), 100.0);
    ASSERT_GT(d.Height(), 100.0);
    ASSERT_GT(y->m_nMajorIntervals, 1);
    // Grid rows at the major values, plot fill between them.
    // (The scale minimum's row lies under the X axis line.)
    for (double v = y->m_dblMinDisplayedValue + y->m_dblMajorUnit; v <= y->m_dblMaxDisplayedValue + 1e-9;
         v += y->m_dblMajorUnit) {
        const int row = (int)(y->ValueToPoint(v).y + 0.5);
        EXPECT_TRUE(ColorNear(canvas, (int)((d.left + d.right) / 2.0) + 17, row, kGrid)) << v;
    }
    const double between = y->ValueToPoint(y->m_dblMinDisplayedValue + y->m_dblMajorUnit / 2.0).y;
    EXPECT_EQ(kPlot, canvas.Pixel((int)(d.left + 5.0), (int)between));
    // Label ink in the vertical axis' label area, none of it outside the chart area's colours there.
    const CRect labels = (CRect)y->m_rectLabels;
    ASSERT_FALSE(labels.IsRectEmpty());
    EXPECT_GT(canvas.CountOther(kArea, labels), 0);
    // A marker at every point.
    for (int i = 0; i < 4; ++i) {
        const CQelPPoint pt = series->GetDataPointScreenPoint(i, 0);
        EXPECT_EQ(kPointMarker, canvas.Pixel((int)pt.x, (int)pt.y)) << i;
    }
}

}  // namespace
