// Charts of several kinds painted end to end by the GDI manager into a
// 32-bit DIB, as an application shows them: stock candles falling with their
// default formats, the first candle whole inside the plot, category labels
// under their points, and a 3-D bar chart's value labels and category names.
#include <windows.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "CQelPChartAxis.h"
#include "CQelPChartSeries.h"
#include "CQelPChartStockSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGraphicsManagerGDI.h"
#include "DibCanvas.h"
#include "QelPChartFormatSeries.h"

namespace painted_kinds {

const COLORREF kArea = RGB(255, 255, 255);
const COLORREF kPlot = RGB(200, 230, 255);

// The colour appears in the square of half size d around (x, y).
bool ColorNear(const DibCanvas& canvas, int x, int y, COLORREF color, int d = 1) {
    for (int dy = -d; dy <= d; ++dy)
        for (int dx = -d; dx <= d; ++dx)
            if (canvas.Pixel(x + dx, y + dy) == color) return true;
    return false;
}

// A chart without title and legend, its area and plot in known colours.
void PlainChart(CQelPChartVisualObject& chart, int cx, int cy) {
    chart.SetRect(CQelPRect(0.0, 0.0, cx, cy));
    chart.m_bShowTitle = FALSE;
    chart.m_nLegendPosition = CQelPChartVisualObject::LegendNone;
    chart.m_bAntialiasing = FALSE;
    chart.m_chartAreaFormat.brushes[0] = CQelPBrush(CQelPColor(kArea));
    chart.m_plotAreaFormat.brushes[0] = CQelPBrush(CQelPColor(kPlot));
}

void Paint(CQelPChartVisualObject& chart, DibCanvas& canvas) {
    CQelPGraphicsManagerGDI gm(NULL, FALSE);
    gm.BindDC(&canvas.cdc(), FALSE);
    ASSERT_TRUE(gm.BeginDraw());
    chart.OnDraw(&gm, CQelPRect(0.0, 0.0, canvas.width(), canvas.height()), 1);
    gm.EndDraw();
}

CQelPChartStockSeries* AddCandles(CQelPChartVisualObject& chart) {
    CQelPChartStockSeries* stock = new CQelPChartStockSeries(&chart, 1);
    chart.AddSeries(stock);
    // Rising, falling, rising: open, high, low, close.
    stock->AddStockData(CQelPChartStockData(50.0, 60.0, 40.0, 58.0, 1.0));
    stock->AddStockData(CQelPChartStockData(58.0, 70.0, 30.0, 42.0, 2.0));
    stock->AddStockData(CQelPChartStockData(42.0, 56.0, 38.0, 52.0, 3.0));
    return stock;
}

TEST(ChartPaintedKinds, AFallingCandleWithEmptyFormatsTakesTheSeriesAlternateColours) {
    CQelPChartVisualObject chart;
    PlainChart(chart, 500, 360);
    CQelPChartStockSeries* stock = AddCandles(chart);
    ASSERT_TRUE(stock->m_secondArea.brushes[0].IsEmpty());
    ASSERT_TRUE(stock->m_secondArea.line1.brush.IsEmpty());
    DibCanvas canvas(500, 360, RGB(0, 0, 0));
    Paint(chart, canvas);

    QelPSeriesColorsPtr colors;
    ASSERT_TRUE(stock->PrepareColors(colors, -1) != NULL);
    ASSERT_TRUE(colors.brushes[QelPSeriesColors::AlternateOutline] != NULL);
    const COLORREF outline = colors.brushes[QelPSeriesColors::AlternateOutline]->GetColor();
    // The falling item's bounds: its body across, its high to its low down.
    const CQelPRect b = stock->GetDataPointBounds(1);
    ASSERT_GT(b.Width(), 4.0);
    ASSERT_GT(b.Height(), 20.0);
    const CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    const int cx = (int)((b.left + b.right) / 2.0);
    // The wick between the high (70) and the open (58).
    const int wickY = (int)y->ValueToPoint(64.0).y;
    EXPECT_TRUE(ColorNear(canvas, cx, wickY, outline)) << wickY;
    // The body between the open (58) and the close (42), off its middle
    // where the wick runs: filled, neither plot nor area.
    const int bodyY = (int)y->ValueToPoint(50.0).y;
    const int bodyX = (int)((b.left + cx) / 2.0);
    EXPECT_NE(kPlot, canvas.Pixel(bodyX, bodyY));
    EXPECT_NE(kArea, canvas.Pixel(bodyX, bodyY));
    // and the body's outline at its left edge.
    EXPECT_TRUE(ColorNear(canvas, (int)b.left, bodyY, outline)) << b.left;
}

TEST(ChartPaintedKinds, AFallingBarWithAnEmptyLineTakesTheSeriesAlternateOutline) {
    CQelPChartVisualObject chart;
    PlainChart(chart, 500, 360);
    CQelPChartStockSeries* stock = AddCandles(chart);
    stock->m_nStockStyle = 0;
    ASSERT_TRUE(stock->m_secondLine.brush.IsEmpty());
    DibCanvas canvas(500, 360, RGB(0, 0, 0));
    Paint(chart, canvas);

    QelPSeriesColorsPtr colors;
    ASSERT_TRUE(stock->PrepareColors(colors, -1) != NULL);
    const COLORREF outline = colors.brushes[QelPSeriesColors::AlternateOutline]->GetColor();
    const CQelPRect b = stock->GetDataPointBounds(1);
    ASSERT_GT(b.Height(), 20.0);
    const CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    const int cx = (int)((b.left + b.right) / 2.0);
    // The high-low line, the open tick on the left and the close tick on the right.
    EXPECT_TRUE(ColorNear(canvas, cx, (int)y->ValueToPoint(64.0).y, outline));
    EXPECT_TRUE(ColorNear(canvas, (int)((b.left + cx) / 2.0), (int)y->ValueToPoint(58.0).y, outline));
    EXPECT_TRUE(ColorNear(canvas, (int)((b.right + cx) / 2.0), (int)y->ValueToPoint(42.0).y, outline));
}

// The columns of the rectangle holding any colour but `back`, as runs
// [first, last] from left to right; gaps of up to 3 columns (between the
// letters of a word) do not end a run.
std::vector<std::pair<int, int>> InkRuns(const DibCanvas& canvas, const CRect& rect, COLORREF back) {
    std::vector<std::pair<int, int>> runs;
    for (int x = rect.left; x < rect.right; ++x) {
        bool ink = false;
        for (int y = rect.top; y < rect.bottom && !ink; ++y) ink = canvas.Pixel(x, y) != back;
        if (!ink) continue;
        if (!runs.empty() && runs.back().second >= x - 4)
            runs.back().second = x;
        else
            runs.push_back(std::make_pair(x, x));
    }
    return runs;
}

TEST(ChartPaintedKinds, CategoryLabelsStandUnderTheirPointsAndTicksBetweenThem) {
    const COLORREF kTicks = RGB(255, 0, 0);
    CQelPChartVisualObject chart;
    PlainChart(chart, 600, 300);
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    const LPCTSTR names[] = {_T("AA"), _T("BB"), _T("CC"), _T("DD")};
    const double values[] = {20.0, 65.0, 40.0, 90.0};
    for (int i = 0; i < 4; ++i) series->AddDataPoint(CString(names[i]), values[i]);
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    x->m_axisLineFormat.brush = CQelPBrush(CQelPColor(kTicks));
    x->m_bShowMajorGrid = FALSE;
    DibCanvas canvas(600, 300, RGB(0, 0, 0));
    Paint(chart, canvas);

    ASSERT_TRUE(x->IsBetweenTicks());
    double px[4];
    for (int i = 0; i < 4; ++i) px[i] = series->GetDataPointScreenPoint(i, 0).x;
    const double step = px[1] - px[0];
    ASSERT_GT(step, 60.0);
    // One label under each point, centred on it.
    const std::vector<std::pair<int, int>> runs = InkRuns(canvas, (CRect)x->m_rectLabels, kArea);
    ASSERT_EQ(4u, runs.size());
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(px[i], (runs[i].first + runs[i].second) / 2.0, 3.0) << i;
    // The outside ticks below the axis line stand half a step either side
    // of the points, none under a point.
    const int tickY = (int)x->m_ptAxisStart.y + 3;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(ColorNear(canvas, (int)(px[i] + step / 2.0), tickY, kTicks)) << i;
        EXPECT_FALSE(ColorNear(canvas, (int)px[i], tickY, kTicks, 2)) << i;
    }
}

TEST(ChartPaintedKinds, TheFirstAndLastCandlesStandWholeInsideThePlot) {
    CQelPChartVisualObject chart;
    PlainChart(chart, 500, 360);
    CQelPChartStockSeries* stock = AddCandles(chart);
    // A rising first item with a filled body in a colour of its own.
    const COLORREF kBody = RGB(0, 0, 255);
    stock->GetSeriesFormat().seriesArea.brushes[0] = CQelPBrush(CQelPColor(kBody));
    stock->GetSeriesFormat().seriesArea.line1.brush = CQelPBrush(CQelPColor(kBody));
    DibCanvas canvas(500, 360, RGB(0, 0, 0));
    Paint(chart, canvas);

    const CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    const CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    const double left = std::min(x->m_ptAxisStart.x, x->m_ptAxisEnd.x);
    const double right = std::max(x->m_ptAxisStart.x, x->m_ptAxisEnd.x);
    for (int i : {0, 2}) {
        const CQelPRect b = stock->GetDataPointBounds(i);
        ASSERT_GT(b.Width(), 4.0) << i;
        EXPECT_GT(b.left, left + 1.0) << i;
        EXPECT_LT(b.right, right - 1.0) << i;
    }
    // The first body is painted across its whole width, its left half too.
    const CQelPRect b = stock->GetDataPointBounds(0);
    const int row = (int)y->ValueToPoint(54.0).y;
    for (int px = (int)b.left + 2; px <= (int)b.right - 2; ++px) EXPECT_EQ(kBody, canvas.Pixel(px, row)) << px;
}

// A chart that keeps the rectangles of the labels it draws, by axis id.
class LabelChart : public CQelPChartVisualObject {
public:
    void OnDrawAxisLabel(CQelPGraphicsManager* pGM, double dblValue, const CString& strText, CQelPChartAxis* pAxis,
                         const CQelPRect& rect, const CQelPRect& rectArea, DWORD dwFlags) override {
        labels.push_back(Label{pAxis->GetAxisId(), strText, rect});
        CQelPChartVisualObject::OnDrawAxisLabel(pGM, dblValue, strText, pAxis, rect, rectArea, dwFlags);
    }
    struct Label {
        int axis;
        CString text;
        CQelPRect rect;
    };
    std::vector<Label> labels;
};

TEST(ChartPaintedKinds, A3DBarChartShowsItsValueLabelsAndWholeCategoryNames) {
    LabelChart chart;
    PlainChart(chart, 330, 340);
    chart.SetChartType(21, 1);
    const LPCTSTR names[] = {_T("TCP"), _T("UDP"), _T("ICMP"), _T("Other")};
    const double values[] = {820.0, 410.0, 95.0, 40.0};
    CQelPChartSeries* series = chart.CreateSeries(21, 1);
    chart.AddSeries(series);
    for (int i = 0; i < 4; ++i) series->AddDataPoint(CString(names[i]), values[i]);
    DibCanvas canvas(330, 340, RGB(0, 0, 0));
    Paint(chart, canvas);

    ASSERT_TRUE(chart.IsChart3D());
    // The labels stand in the margins the diagram keeps around its box,
    // outside the plot rectangle that the 3-D pass is clipped to: they are
    // drawn after that clip is released.
    const CQelPRect plot = CQelPBaseVisualObject::Normalized(chart.m_rectPlotArea);
    int nOutside = 0;
    for (const LabelChart::Label& label : chart.labels)
        if (label.rect.left < plot.left || label.rect.right > plot.right || label.rect.top < plot.top ||
            label.rect.bottom > plot.bottom)
            ++nOutside;
    EXPECT_GT(nOutside, 0);
    int nValueLabels = 0;
    for (const LabelChart::Label& label : chart.labels) {
        const CRect r((int)label.rect.left, (int)label.rect.top, (int)label.rect.right, (int)label.rect.bottom);
        if (label.axis == CQelPChartVisualObject::AxisPrimaryY) {
            ++nValueLabels;
            // The label's text is painted.
            EXPECT_GT(canvas.CountOther(kArea, r), 0) << (LPCSTR)CStringA(label.text);
        }
        if (label.axis == CQelPChartVisualObject::AxisPrimaryX) {
            // Every name whole: ink in both the left and the right quarter of its box.
            const int q = r.Width() / 4;
            EXPECT_GT(canvas.CountOther(kArea, CRect(r.left, r.top, r.left + q, r.bottom)), 0)
                << (LPCSTR)CStringA(label.text);
            EXPECT_GT(canvas.CountOther(kArea, CRect(r.right - q, r.top, r.right, r.bottom)), 0)
                << (LPCSTR)CStringA(label.text);
        }
    }
    EXPECT_GE(nValueLabels, 3);
}

}  // namespace painted_kinds
