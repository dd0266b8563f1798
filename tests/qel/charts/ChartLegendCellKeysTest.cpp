// The keys a stand-alone legend's cells show for the line, area, column,
// histogram, bubble, stock and long-data kinds: sizes from the cell's scale ratio and
// marker size, and the keys painted by the GDI manager into a 32-bit DIB in
// the cell's own colours (series fill, series line, marker fill).
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPBaseChartImpl.h"
#include "CQelPChartLegendEntry.h"
#include "CQelPChartLineSeries.h"
#include "CQelPChartSeries.h"
#include "CQelPChartStockSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGraphicsManagerGDI.h"
#include "DibCanvas.h"
#include "QelPChartFormatLegendTable.h"
#include "QelPChartFormatSeries.h"

namespace {

const COLORREF kBack = RGB(255, 255, 255);
const COLORREF kFill = RGB(200, 0, 0);
const COLORREF kLine = RGB(0, 0, 200);
const COLORREF kCellKeyMarker = RGB(0, 160, 0);

// A chart with one series of the category, a key cell for it in the test
// colours, and a canvas the key is drawn on through the chart's hook.
struct CellKey {
    // A stock style of 0 or more makes the main series of a stock chart.
    explicit CellKey(int nCategory, int nStockStyle = -1) : canvas(120, 80, kBack) {
        chart.m_bAntialiasing = FALSE;
        if (nStockStyle >= 0) {
            series = new CQelPChartStockSeries(&chart, nStockStyle);
            chart.AddSeries(series);
        } else {
            if (CQelPChartVisualObject::IsChart3DCategory(nCategory)) chart.SetChartType(nCategory, 1);
            series = chart.CreateSeries(nCategory, 1);
            chart.AddSeries(series);
            for (double v : {10.0, 30.0, 20.0}) series->AddDataPoint(v);
        }
        cell = new CQelPChartLegendCell(&chart, series, -1, CQelPChartLegendCell::KindKey);
        QelPChartFormatLegendCell& f = cell->GetFormat();
        f.seriesFill = CQelPBrush(CQelPColor(kFill));
        f.seriesLine.brush = CQelPBrush(CQelPColor(kLine));
        f.seriesLine.width = 3.0;
        f.seriesLine.scaleRatio = CQelPSize(1.0, 1.0);
        f.markerFill = CQelPBrush(CQelPColor(kCellKeyMarker));
        f.markerLine.brush = CQelPBrush(CQelPColor(kCellKeyMarker));
        f.markerLine.width = 1.0;
        f.markerLine.scaleRatio = CQelPSize(1.0, 1.0);
        f.marker.show = FALSE;
        f.marker.shape = 2;
    }
    ~CellKey() { delete cell; }
    QelPChartFormatLegendCell& Format() { return cell->GetFormat(); }
    void Draw(const CQelPRect& rect) {
        CQelPGraphicsManagerGDI gm(NULL, FALSE);
        gm.BindDC(&canvas.cdc(), FALSE);
        ASSERT_TRUE(gm.BeginDraw());
        gm.EnableAntialiasing(TRUE);
        chart.OnDrawLegendCellKey(&gm, rect, cell);
        antialiasAfter = gm.IsAntialiasingEnabled();
        gm.EndDraw();
    }
    COLORREF At(double x, double y) const { return canvas.Pixel((int)x, (int)y); }

    CQelPChartVisualObject chart;
    CQelPChartSeries* series = nullptr;
    CQelPChartLegendCell* cell = nullptr;
    DibCanvas canvas;
    BOOL antialiasAfter = FALSE;
};

TEST(ChartLegendCellKeys, SizesComeFromTheCellsScaleAndMarker) {
    struct Case {
        int category;
        int marker;
        CQelPSize scale;
        CQelPSize expected;
    } cases[] = {
        {1, 7, CQelPSize(2.0, 1.0), CQelPSize(56.0, 7.0)},     // line: 28 x marker
        {1, 20, CQelPSize(1.0, 2.0), CQelPSize(28.0, 18.0)},   // marker clamped to 9
        {1, -20, CQelPSize(1.0, 1.0), CQelPSize(28.0, -9.0)},  // and to -9
        {11, 20, CQelPSize(2.0, 3.0), CQelPSize(56.0, 27.0)},  // area: 28 x 9
        {8, 20, CQelPSize(2.0, 3.0), CQelPSize(14.0, 24.0)},   // column: 7 x 8
        {10, 20, CQelPSize(2.0, 1.0), CQelPSize(14.0, 8.0)},   // histogram: 7 x 8
        {13, 20, CQelPSize(1.0, 2.0), CQelPSize(7.0, 16.0)},   // bubble: 7 x 8
    };
    for (const Case& c : cases) {
        CellKey k(c.category);
        k.Format().marker.size = c.marker;
        k.Format().scaleRatio = c.scale;
        EXPECT_EQ(c.expected, k.chart.GetLegendCellKeySize(k.Format(), k.series)) << c.category << " " << c.marker;
    }
    // The series' own marker size no longer decides a line cell's key.
    CellKey line(1);
    line.series->GetSeriesFormat().marker.size = 3;
    line.Format().marker.size = 9;
    EXPECT_EQ(CQelPSize(28.0, 9.0), line.chart.GetLegendCellKeySize(line.Format(), line.series));
}

TEST(ChartLegendCellKeys, ALineKeyIsTheCellsLineWithItsMarkerAtTheCentre) {
    CellKey k(1);
    k.Format().marker.show = TRUE;
    k.Format().marker.size = 7;
    const CQelPRect r(10.0, 10.0, 66.0, 30.0);
    k.Draw(r);
    EXPECT_EQ(kLine, k.At(r.left + 3, 20)) << "the line across the middle";
    EXPECT_EQ(kLine, k.At(r.right - 3, 20));
    EXPECT_EQ(kBack, k.At(r.left + 3, r.top + 2)) << "no fill above the line";
    EXPECT_EQ(kCellKeyMarker, k.At(38, 20)) << "the marker in the cell's marker fill";
    EXPECT_EQ(kCellKeyMarker, k.At(38, 22));
    EXPECT_EQ(kBack, k.At(38, r.top + 1)) << "the marker of 7 stays inside the key";
}

TEST(ChartLegendCellKeys, ALineTooThickForTheKeyIsNarrowedAndATallMarkerShrinks) {
    CellKey k(1);
    k.Format().seriesLine.width = 30.0;  // 30 >= 20: 20 / 1 - 2 = 18
    k.Format().marker.show = TRUE;
    k.Format().marker.size = 40;  // 40 + 1 >= 20: the sides become 20 - 1
    k.Format().markerFill = CQelPBrush(CQelPColor(kCellKeyMarker));
    const CQelPRect r(10.0, 10.0, 90.0, 30.0);
    k.Draw(r);
    EXPECT_EQ(kLine, k.At(r.left + 2, 20 - 8)) << "18 wide round the middle";
    EXPECT_EQ(kLine, k.At(r.left + 2, 20 + 7));
    EXPECT_EQ(kBack, k.At(r.left + 2, r.top)) << "not the whole key height";
    EXPECT_EQ(kCellKeyMarker, k.At(50 - 8, 20)) << "a marker of 19 round the centre";
    EXPECT_EQ(kLine, k.At(50 - 12, 20)) << "and not wider";
}

// The marker box follows the cell's two scales: a square marker of 6 at
// scales 2 and 1 is 12 wide and 6 high.
TEST(ChartLegendCellKeys, AMarkerBoxTakesEachOfTheCellsScales) {
    CellKey k(1);
    k.Format().seriesLine.width = 1.0;
    k.Format().marker.show = TRUE;
    k.Format().marker.size = 6;
    k.Format().scaleRatio = CQelPSize(2.0, 1.0);
    const CQelPRect r(10.0, 10.0, 90.0, 40.0);
    k.Draw(r);
    EXPECT_EQ(kCellKeyMarker, k.At(50 - 5, 25 - 2)) << "5 left of the centre";
    EXPECT_EQ(kCellKeyMarker, k.At(50 + 4, 25 + 1));
    EXPECT_EQ(kBack, k.At(50, 25 - 5)) << "no higher than 6";
}

TEST(ChartLegendCellKeys, AFilledLineOfMoreThanTwoPointsShowsTheFilledRectangle) {
    CellKey k(1);
    CQelPChartLineSeries* pLine = DYNAMIC_DOWNCAST(CQelPChartLineSeries, k.series);
    ASSERT_TRUE(pLine != NULL);
    pLine->m_bFillArea = TRUE;
    k.Format().marker.show = TRUE;
    const CQelPRect r(10.0, 10.0, 66.0, 30.0);
    k.Draw(r);
    EXPECT_EQ(kFill, k.At(38, 20)) << "filled with the cell's fill, no marker";
    EXPECT_EQ(kFill, k.At(r.left + 5, r.top + 5));
    EXPECT_EQ(kLine, k.At(38, r.top)) << "outlined with the cell's line";
}

TEST(ChartLegendCellKeys, A3DLineKeyHasNoMarker) {
    CellKey k(23);
    k.Format().marker.show = TRUE;
    k.Format().marker.size = 7;
    k.Draw(CQelPRect(10.0, 10.0, 66.0, 30.0));
    EXPECT_EQ(kLine, k.At(38, 20));
}

TEST(ChartLegendCellKeys, AreaAndColumnKeysAreTheRectangleFilledAndOutlined) {
    for (int category : {11, 8}) {
        CellKey k(category);
        k.Format().seriesLine.width = 2.0;
        k.Format().seriesLine.scaleRatio = CQelPSize(1.0, 2.0);  // outline 2 x 2
        const CQelPRect r(20.0, 20.0, 76.0, 47.0);
        k.Draw(r);
        EXPECT_EQ(kFill, k.At(48, 33)) << category;
        EXPECT_EQ(kLine, k.At(48, r.top)) << category << ": the outline in the cell's line";
        EXPECT_EQ(kLine, k.At(r.left, 33)) << category;
        EXPECT_EQ(kBack, k.At(48, r.top - 4)) << category;
    }
}

TEST(ChartLegendCellKeys, AHistogramKeyIsALineOfAtLeastOneAndAtMostSevenPixels) {
    {
        CellKey k(10);
        k.Format().seriesLine.width = 20.0;  // min(20, 7 x 1)
        const CQelPRect r(10.0, 10.0, 50.0, 40.0);
        k.Draw(r);
        EXPECT_EQ(kLine, k.At(30, 25 - 3));
        EXPECT_EQ(kLine, k.At(30, 25 + 2));
        EXPECT_EQ(kBack, k.At(30, 25 - 6)) << "not thicker than 7";
        EXPECT_EQ(kBack, k.At(30, 25 + 6));
    }
    {
        CellKey k(10);
        k.Format().seriesLine.width = 0.25;  // drawn 1 wide
        k.Draw(CQelPRect(10.0, 10.0, 50.0, 40.0));
        EXPECT_EQ(kLine, k.At(30, 25));
        EXPECT_EQ(kBack, k.At(30, 20)) << "no fill rectangle";
    }
}

TEST(ChartLegendCellKeys, ALongDataKeyIsTheCellsLineAcrossTheMiddle) {
    // Width 1 under 1, else at most 7 times the line's scale; the middle of
    // (10, 10, 50, 40) is y 25.
    struct Case {
        double width;
        double scale;
        int reach;  // rows of the line above and below the middle
        int clear;  // first row above and below left blank
    } cases[] = {{20.0, 1.0, 2, 6}, {0.25, 1.0, 0, 3}, {5.0, 2.0, 2, 5}};
    for (const Case& c : cases) {
        CellKey k(14);
        k.Format().seriesLine.width = c.width;
        k.Format().seriesLine.scaleRatio = CQelPSize(c.scale, c.scale);
        k.Draw(CQelPRect(10.0, 10.0, 50.0, 40.0));
        EXPECT_EQ(kLine, k.At(30, 25)) << c.width;
        EXPECT_EQ(kLine, k.At(12, 25 - c.reach)) << c.width;
        EXPECT_EQ(kLine, k.At(48, 25 + c.reach)) << c.width;
        EXPECT_EQ(kBack, k.At(30, 25 - c.clear)) << c.width;
        EXPECT_EQ(kBack, k.At(30, 25 + c.clear)) << c.width;
    }
}

TEST(ChartLegendCellKeys, ABubbleKeyIsTheCellsMarkerAsTallAsTheKeyInTheSeriesFill) {
    CellKey k(13);
    k.Format().marker.shape = 0;  // a circle
    const CQelPRect r(10.0, 10.0, 70.0, 30.0);
    k.Draw(r);
    EXPECT_EQ(kFill, k.At(40, 20));
    EXPECT_EQ(kFill, k.At(40 + 7, 20)) << "radius 10";
    EXPECT_EQ(kBack, k.At(40 + 13, 20));
    EXPECT_EQ(kBack, k.At(r.left + 2, 20));
}

TEST(ChartLegendCellKeys, StockKeysAreOneRisingItemWithAntialiasingGivenBack) {
    // 40 x 40 at (20, 10): centre x 40, quarters 10.
    const CQelPRect r(20.0, 10.0, 60.0, 50.0);
    {
        CellKey k(12, 0);
        k.Format().scaleRatio = CQelPSize(2.0, 1.5);
        EXPECT_EQ(CQelPSize(40.0, 30.0), k.chart.GetLegendCellKeySize(k.Format(), k.series)) << "20 x 20 scaled";
        k.Draw(r);
        EXPECT_TRUE(k.antialiasAfter);
        EXPECT_EQ(kLine, k.At(40, 12)) << "the high-low line over the whole height";
        EXPECT_EQ(kLine, k.At(40, 48));
        EXPECT_EQ(kLine, k.At(32, 20)) << "the open tick to the left a quarter down";
        EXPECT_EQ(kLine, k.At(48, 40)) << "the close tick to the right a quarter up";
        EXPECT_EQ(kBack, k.At(32, 40));
        EXPECT_EQ(kBack, k.At(48, 20));
        EXPECT_EQ(kBack, k.At(35, 30)) << "a bar has no body";
    }
    {
        CellKey k(12, 1);
        k.Draw(r);
        EXPECT_TRUE(k.antialiasAfter);
        EXPECT_EQ(kLine, k.At(40, 12)) << "the wick";
        EXPECT_EQ(kLine, k.At(40, 48));
        EXPECT_EQ(kFill, k.At(35, 30)) << "the body in the cell's series fill";
        EXPECT_EQ(kFill, k.At(45, 25));
        EXPECT_EQ(kLine, k.At(30, 30)) << "outlined with the cell's line";
        EXPECT_EQ(kBack, k.At(25, 30));
        EXPECT_EQ(kBack, k.At(35, 15)) << "the body half the key tall";
    }
}

TEST(ChartLegendCellKeys, KindsDrawingOnlyTheFillBrushKeepWorking) {
    CellKey k(2);  // a pie: its circle in the cell's series fill
    k.Draw(CQelPRect(10.0, 10.0, 36.0, 36.0));
    EXPECT_EQ(kFill, k.At(23, 23));
    EXPECT_EQ(kBack, k.At(11, 11));
}

// A pie's cell key is outlined with the cell's line brush.
TEST(ChartLegendCellKeys, APieKeyIsOutlinedWithTheCellsLine) {
    CellKey k(2);
    k.series->GetSeriesFormat().seriesArea.line1.width = 2.0;
    k.Draw(CQelPRect(10.0, 10.0, 50.0, 50.0));
    EXPECT_EQ(kFill, k.At(30, 30));
    // The rim at the left, two pixels in from the key's edge.
    int lines = 0;
    for (int x = 10; x < 20; ++x)
        if (k.At(x, 30) == kLine) ++lines;
    EXPECT_GT(lines, 0);
}

}  // namespace
