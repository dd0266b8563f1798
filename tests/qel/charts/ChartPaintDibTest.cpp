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

// A data table whose rows carry a header (a legend key and the series name)
// stands under the X axis; the header column takes the room from the table's
// left to the diagram's left, inside the chart, and the table's left outline
// and row lines start at the table's left.
TEST(ChartPaintDib, ADataTableDrawsItsRowHeadersInsideTheChartLeftOfTheCells) {
    const COLORREF kOutline = RGB(0, 0, 255);
    const COLORREF kRowLine = RGB(255, 0, 255);
    const COLORREF kKeys[] = {RGB(0, 160, 0), RGB(200, 120, 0)};
    const COLORREF kOffChart = RGB(0, 0, 0);
    // The chart stands 100 pixels right of the canvas' left edge: nothing of
    // it may reach that strip.
    const CQelPRect rc(100.0, 20.0, 700.0, 420.0);
    CQelPChartVisualObject chart;
    chart.SetRect(rc);
    chart.m_bShowTitle = FALSE;
    chart.m_nLegendPosition = CQelPChartVisualObject::LegendNone;
    chart.m_bAntialiasing = FALSE;
    chart.m_chartAreaFormat.brushes[0] = CQelPBrush(CQelPColor(kArea));
    chart.m_plotAreaFormat.brushes[0] = CQelPBrush(CQelPColor(kPlot));
    chart.m_bShowDataTable = TRUE;
    chart.m_dataTableFormat.showLegendKeys = TRUE;
    chart.m_dataTableFormat.outline.brush = CQelPBrush(CQelPColor(kOutline));
    chart.m_dataTableFormat.horizontalLine.brush = CQelPBrush(CQelPColor(kRowLine));
    chart.SetChartType(8, 1);
    const LPCTSTR names[] = {_T("Inbound"), _T("Outbound")};
    const LPCTSTR days[] = {_T("Mon"), _T("Tue"), _T("Wed"), _T("Thu")};
    for (int s = 0; s < 2; ++s) {
        CQelPChartSeries* series = chart.CreateSeries(8, 1);
        chart.AddSeries(series);
        series->SetName(names[s]);
        for (int i = 0; i < 4; ++i) series->AddDataPoint(CString(days[i]), 10.0 * (i + 1) + 5.0 * s);
        series->GetSeriesFormat().seriesArea.brushes[0] = CQelPBrush(CQelPColor(kKeys[s]));
        series->GetSeriesFormat().seriesArea.line1.brush = CQelPBrush(CQelPColor(kKeys[s]));
    }

    DibCanvas canvas(800, 440, kOffChart);
    CQelPGraphicsManagerGDI gm(NULL, FALSE);
    gm.BindDC(&canvas.cdc(), FALSE);
    ASSERT_TRUE(gm.BeginDraw());
    chart.OnDraw(&gm, rc, 1);
    gm.EndDraw();

    const CQelPRect t = chart.m_rectDataTable;
    const double header = chart.m_dblDataTableHeaderWidth;
    const double row = chart.m_dblDataTableRowHeight;
    ASSERT_FALSE(t.IsRectEmpty());
    ASSERT_GT(header, 20.0);
    ASSERT_GT(row, 6.0);
    // With a header the table keeps the chart area's left; the header ends
    // where the diagram (and the first cell) begins.
    const double areaLeft = rc.left + chart.m_chartAreaFormat.innerMargin.width;
    EXPECT_NEAR(areaLeft, t.left, 0.5);
    EXPECT_NEAR(chart.m_rectDiagram.left, t.left + header, 0.5);
    // Nothing left of the chart.
    EXPECT_EQ(0, canvas.CountOther(kOffChart, CRect(0, 0, (int)rc.left, 440)));
    for (int s = 0; s < 2; ++s) {
        const int top = (int)(t.top + s * row), bottom = (int)(t.top + (s + 1) * row);
        // Each row's legend key stands in the header column, in its row.
        EXPECT_GT(canvas.Count(kKeys[s], CRect((int)t.left, top + 1, (int)(t.left + header), bottom - 1)), 0) << s;
        // The left outline runs down the table's left edge.
        EXPECT_GT(canvas.Count(kOutline, CRect((int)t.left, top + 2, (int)t.left + 2, bottom - 2)), 0) << s;
    }
    // The line under the first row starts at the table's left, under the header.
    const int lineY = (int)(t.top + row);
    EXPECT_GT(canvas.Count(kRowLine, CRect((int)t.left + 2, lineY - 1, (int)t.left + 8, lineY + 2)), 0);
}

}  // namespace
