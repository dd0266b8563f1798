// Line and column charts painted end to end by the GDI manager into a 32-bit
// DIB: the line runs through the middle between its points, a column is
// filled in its series colour between the value and the baseline.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPChartAxis.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGraphicsManagerGDI.h"
#include "DibCanvas.h"
#include "QelPChartFormatSeries.h"

namespace {

const COLORREF kSeries = RGB(0, 0, 200);
const COLORREF kPlot = RGB(255, 255, 255);

// The colour appears in the square of half size d around (x, y).
bool ColorNear(const DibCanvas& canvas, int x, int y, COLORREF color, int d = 1) {
    for (int dy = -d; dy <= d; ++dy)
        for (int dx = -d; dx <= d; ++dx)
            if (canvas.Pixel(x + dx, y + dy) == color) return true;
    return false;
}

struct PaintedChart {
    explicit PaintedChart(int nCategory) : canvas(600, 400, RGB(0, 0, 0)) {
        chart.SetRect(CQelPRect(0.0, 0.0, 600.0, 400.0));
        chart.m_bShowTitle = FALSE;
        chart.m_nLegendPosition = CQelPChartVisualObject::LegendNone;
        chart.m_bAntialiasing = FALSE;
        chart.m_plotAreaFormat.brushes[0] = CQelPBrush(CQelPColor(kPlot));
        chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY)->m_bShowMajorGrid = FALSE;
        chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX)->m_bShowMajorGrid = FALSE;
        series = chart.CreateSeries(nCategory, 1);
        chart.AddSeries(series);
        for (double v : {20.0, 80.0, 40.0}) series->AddDataPoint(v);
        series->GetSeriesFormat().seriesArea.line1.brush = CQelPBrush(CQelPColor(kSeries));
        series->GetSeriesFormat().seriesArea.line1.width = 3.0;
        series->GetSeriesFormat().seriesArea.brushes[0] = CQelPBrush(CQelPColor(kSeries));
        CQelPGraphicsManagerGDI gm(NULL, FALSE);
        gm.BindDC(&canvas.cdc(), FALSE);
        gm.BeginDraw();
        chart.OnDraw(&gm, CQelPRect(0.0, 0.0, 600.0, 400.0), 1);
        gm.EndDraw();
    }
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = nullptr;
    DibCanvas canvas;
};

TEST(ChartXYPaintDib, TheLineRunsBetweenItsPoints) {
    PaintedChart p(1);
    for (int i = 0; i < 2; ++i) {
        const CQelPPoint a = p.series->GetDataPointScreenPoint(i, 0), b = p.series->GetDataPointScreenPoint(i + 1, 0);
        ASSERT_LT(a.x, b.x);
        EXPECT_TRUE(ColorNear(p.canvas, (int)((a.x + b.x) / 2.0), (int)((a.y + b.y) / 2.0), kSeries, 2)) << i;
    }
    // Away from the line the plot stays unpainted.
    const CQelPPoint a = p.series->GetDataPointScreenPoint(0, 0), b = p.series->GetDataPointScreenPoint(1, 0);
    EXPECT_EQ(kPlot, p.canvas.Pixel((int)((a.x + b.x) / 2.0), (int)(b.y + 5.0)));
}

TEST(ChartXYPaintDib, AColumnFillsFromItsValueToTheBaseline) {
    PaintedChart p(8);
    const CQelPRect bar = p.series->GetDataPointBounds(1);
    ASSERT_GT(bar.Height(), 20.0);
    const int x = (int)((bar.left + bar.right) / 2.0);
    EXPECT_EQ(kSeries, p.canvas.Pixel(x, (int)(bar.top + 3.0)));
    EXPECT_EQ(kSeries, p.canvas.Pixel(x, (int)(bar.bottom - 3.0)));
    // Above the column, the plot.
    EXPECT_EQ(kPlot, p.canvas.Pixel(x, (int)(bar.top - 5.0)));
}

}  // namespace
