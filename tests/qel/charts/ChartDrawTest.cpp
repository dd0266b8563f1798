// The chart's paint: the order of its hooks, what it skips, the image cache,
// the data table's cells, scale break marks and the shadow pass.
#include <windows.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <math.h>
#include <string>
#include <vector>

#include "CQelPChartAxis.h"
#include "CQelPChartAxisY.h"
#include "CQelPChartDataPoint.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartErrorBarsSeries.h"
#include "CQelPChartPercentSeries.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEngine3D.h"
#include "CQelPGeometry.h"
#include "CQelPGraphicsManagerD2D.h"
#include "CQelPGraphicsManagerGDI.h"
#include "MessagePump.h"
#include "QelPChartFormatSeries.h"
#include "QelRegisteredMessages.h"
#include "RecordingGraphicsManager.h"
#include "TestWindow.h"

namespace {

// A chart that logs its drawing hooks in order and may squeeze its diagram.
class RecordingChart : public CQelPChartVisualObject {
public:
    void RecalcLayout(CQelPGraphicsManager* pGM) override {
        CQelPChartVisualObject::RecalcLayout(pGM);
        if (squeezeDiagram) m_rectDiagram.bottom = m_rectDiagram.top + 2.0;
    }
    void OnDrawChartArea(CQelPGraphicsManager* pGM, const CQelPRect& rect) override {
        log.push_back("area");
        areaRect = rect;
        CQelPChartVisualObject::OnDrawChartArea(pGM, rect);
    }
    void OnDrawPlotArea(CQelPGraphicsManager* pGM, const CQelPRect& r1, const CQelPRect& r2) override {
        log.push_back("plot");
        CQelPChartVisualObject::OnDrawPlotArea(pGM, r1, r2);
    }
    void OnDrawDiagram(CQelPGraphicsManager* pGM, const CQelPRect& r1, const CQelPRect& r2) override {
        log.push_back("diagram");
        CQelPChartVisualObject::OnDrawDiagram(pGM, r1, r2);
    }
    void OnDrawSelection(CQelPGraphicsManager* pGM) override {
        log.push_back("selection");
        CQelPChartVisualObject::OnDrawSelection(pGM);
    }
    void OnDrawChartTitle(CQelPGraphicsManager* pGM, const CString& s, const CQelPRect& r,
                          const QelPChartFormatLabel& f) override {
        log.push_back("title");
        CQelPChartVisualObject::OnDrawChartTitle(pGM, s, r, f);
    }
    void OnDrawChartObjects(CQelPGraphicsManager* pGM, BOOL bForeground) override {
        log.push_back(bForeground ? "objects" : "background objects");
    }
    void OnDrawDataTable(CQelPGraphicsManager* pGM, const CQelPRect& r, double header) override {
        log.push_back("table");
        CQelPChartVisualObject::OnDrawDataTable(pGM, r, header);
    }
    void OnDrawChartLegend(CQelPGraphicsManager* pGM, const CQelPRect& r, const QelPChartFormatArea& f) override {
        log.push_back("legend");
        CQelPChartVisualObject::OnDrawChartLegend(pGM, r, f);
    }
    void OnDrawGridLines(CQelPGraphicsManager* pGM, const CQelPRect& r) override {
        log.push_back("grid");
        CQelPChartVisualObject::OnDrawGridLines(pGM, r);
    }
    void OnDrawAxes(CQelPGraphicsManager* pGM, const CQelPRect& r) override {
        log.push_back("axes");
        CQelPChartVisualObject::OnDrawAxes(pGM, r);
    }
    void OnDrawChartSeries(CQelPGraphicsManager* pGM, const CQelPRect& r) override {
        log.push_back("series");
        CQelPChartVisualObject::OnDrawChartSeries(pGM, r);
    }
    std::vector<std::string> log;
    CQelPRect areaRect;
    BOOL squeezeDiagram = FALSE;
};

class ChartDraw : public ::testing::Test {
protected:
    void SetUp() override {
        chart.SetRect(CQelPRect(0.0, 0.0, 600.0, 400.0));
        chart.SetTitle(_T("Sessions"));
    }
    CQelPChartSeries* AddLine() {
        CQelPChartSeries* series = chart.CreateSeries(1, 1);
        chart.AddSeries(series);
        series->SetName(_T("In"));
        series->AddDataPoint(10.0);
        series->AddDataPoint(30.0);
        series->AddDataPoint(20.0);
        return series;
    }
    int Index(const char* name) const {
        for (size_t i = 0; i < chart.log.size(); ++i)
            if (chart.log[i] == name) return (int)i;
        return -1;
    }
    RecordingChart chart;
    RecordingGraphicsManager gm;
};

TEST_F(ChartDraw, WithoutTheStaticBitOnlyTheHostHearsOfThePaint) {
    TestWindow parent;
    HWND hOwner = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, parent.Hwnd(), NULL, NULL, NULL);
    ASSERT_NE(nullptr, hOwner);
    MessageRecorder messages(parent.Hwnd());
    chart.SetID(3);
    chart.SetOwner(CWnd::FromHandle(hOwner));
    AddLine();
    chart.OnDraw(&gm, CQelPRect(), 0);
    chart.OnDraw(&gm, CQelPRect(), 2);
    EXPECT_TRUE(gm.calls.empty());
    EXPECT_TRUE(chart.log.empty());
    const std::vector<WPARAM> expected = {3, (2 << 16) | 3};
    EXPECT_EQ(expected, messages.WParamsOf(QelM_ON_CHART_AFTER_DRAW));
    chart.SetOwner(NULL);
}

TEST_F(ChartDraw, APaintRunsTheHooksInOrderAndGdiDrawsTheSelectionBeforeTheDiagram) {
    AddLine();
    chart.OnDraw(&gm, CQelPRect(), 1);
    const std::vector<std::string> expected = {
        "area",   "plot",   "selection", "diagram", "grid",  "axes", "background objects",
        "series", "series", "title",     "objects", "legend"};
    EXPECT_EQ(expected, chart.log);
    EXPECT_EQ(CQelPRect(0.0, 0.0, 600.0, 400.0), chart.areaRect);
}

TEST_F(ChartDraw, Direct2DDrawsTheSelectionAfterTheTitleOnTheAreaLessOnePixel) {
    gm.SetType(2);
    AddLine();
    chart.OnDraw(&gm, CQelPRect(), 1);
    EXPECT_GT(Index("selection"), Index("objects"));
    EXPECT_GT(Index("selection"), Index("title"));
    EXPECT_GT(Index("diagram"), 0);
    EXPECT_LT(Index("diagram"), Index("selection"));
    EXPECT_EQ(CQelPRect(0.0, 0.0, 599.0, 399.0), chart.areaRect);
}

TEST_F(ChartDraw, ADiagramUnderThreePixelsLeavesOnlyAreaTitleTableAndLegend) {
    chart.squeezeDiagram = TRUE;
    AddLine();
    chart.OnDraw(&gm, CQelPRect(), 1);
    const std::vector<std::string> expected = {"area", "title", "objects", "legend"};
    EXPECT_EQ(expected, chart.log);
}

TEST_F(ChartDraw, ACleanCachedChartPaintsOneImage) {
    chart.SetDrawOption(1);
    AddLine();
    chart.OnDraw(&gm, CQelPRect(), 1);
    ASSERT_FALSE(chart.m_cachedImage.IsNull());
    EXPECT_FALSE(chart.IsDirty());
    gm.calls.clear();
    chart.log.clear();
    chart.OnDraw(&gm, CQelPRect(), 1);
    ASSERT_EQ(1u, gm.calls.size());
    EXPECT_EQ("DrawImage", gm.calls[0].name);
    EXPECT_TRUE(chart.log.empty());
}

// Screen points are computed by the paint of a dirty chart only: a clean
// chart draws the points its last layout placed.
TEST_F(ChartDraw, ACleanChartKeepsTheScreenPointsOfItsLastLayout) {
    CQelPChartSeries* series = AddLine();
    chart.OnDraw(&gm, CQelPRect(), 1);
    ASSERT_FALSE(chart.IsDirty());
    const CQelPPoint laid = series->GetDataPointScreenPoint(1, 0);
    ASSERT_NE(CQelPPoint(), laid);
    series->SetDataPointScreenPoint(1, 0, CQelPPoint(-7.0, -7.0));
    chart.OnDraw(&gm, CQelPRect(), 1);
    EXPECT_EQ(CQelPPoint(-7.0, -7.0), series->GetDataPointScreenPoint(1, 0));
    chart.SetDirty(TRUE, FALSE);
    chart.OnDraw(&gm, CQelPRect(), 1);
    EXPECT_EQ(laid, series->GetDataPointScreenPoint(1, 0));
}

// An engine that notes the rectangles its passes end with.
class EndNotingEngine : public CQelPEngine3D {
public:
    EndNotingEngine() { m_bInitialized = TRUE; }
    void EndDraw(const CQelPRect& rect, CQelPGraphicsManager* pGM) override {
        ends.push_back(rect);
        CQelPEngine3D::EndDraw(rect, pGM);
    }
    std::vector<CQelPRect> ends;
};

// A chart that notes which axis each label came from.
class LabelOrderChart : public CQelPChartVisualObject {
public:
    void OnDrawAxisLabel(CQelPGraphicsManager*, double, const CString&, CQelPChartAxis* pAxis, const CQelPRect&,
                         const CQelPRect&, DWORD) override {
        if (axes.empty() || axes.back() != pAxis) axes.push_back(pAxis);
    }
    std::vector<CQelPChartAxis*> axes;
};

// A 3-D paint ends the diagram's pass on the plot rectangle less a pixel,
// then draws the labels of the vertical axis, the horizontal one and the
// vertical one again; the host hears of the pass with the low word of the
// chart id.
TEST(ChartDraw3D, ThePassEndsOnThePlotLessAPixelAndTheLabelsFollowIt) {
    TestWindow parent;
    HWND hOwner = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, parent.Hwnd(), NULL, NULL, NULL);
    ASSERT_NE(nullptr, hOwner);
    MessageRecorder messages(parent.Hwnd());
    LabelOrderChart chart;
    const CQelPRect rect(0.0, 0.0, 600.0, 400.0);
    chart.SetRect(rect);
    chart.SetChartType(21, 1);
    CQelPChartSeries* series = chart.CreateSeries(21, 1);
    chart.AddSeries(series);
    for (double v : {3.0, 5.0, 2.0}) series->AddDataPoint(v);
    chart.SetID(0x12345);
    RecordingGraphicsManager gm;
    chart.OnDraw(&gm, rect, 1);
    chart.SetOwner(CWnd::FromHandle(hOwner));
    EndNotingEngine engine;
    CQelPChartDiagram3D* d = chart.GetDiagram3D();
    CQelPEngine3D* saved = d->m_pEngine;
    d->m_pEngine = &engine;
    chart.axes.clear();
    chart.OnDraw(&gm, rect, 1);
    d->m_pEngine = saved;
    chart.SetOwner(NULL);
    const CQelPRect& plot = chart.m_rectPlotArea;
    ASSERT_EQ(1u, engine.ends.size());
    EXPECT_EQ(CQelPRect(plot.left + 1.0, plot.top + 1.0, plot.right - 1.0, plot.bottom - 1.0), engine.ends[0]);
    CQelPChartAxis* v = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    CQelPChartAxis* h = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    ASSERT_GE(chart.axes.size(), 3u);
    EXPECT_EQ(v, chart.axes[0]);
    EXPECT_EQ(h, chart.axes[1]);
    EXPECT_EQ(v, chart.axes[2]);
    EXPECT_EQ((std::vector<WPARAM>{0x2345}), messages.WParamsOf(QelM_ON_CHART_AFTER_BEGIN_3DDRAW));
    EXPECT_EQ((std::vector<WPARAM>{0x2345}), messages.WParamsOf(QelM_ON_CHART_BEFORE_END_3DDRAW));
}

TEST_F(ChartDraw, AntialiasingAndLineSnappingComeBackAfterThePaint) {
    gm.EnableAntialiasing(TRUE);
    chart.m_bAntialiasing = FALSE;
    g_bSnapStraightLines = TRUE;
    const BOOL bTransparency = CQelPGraphicsManagerGDI::IsTransparencyEnabled();
    AddLine();
    chart.OnDraw(&gm, CQelPRect(), 1);
    EXPECT_TRUE(gm.IsAntialiasingEnabled());
    EXPECT_TRUE(g_bSnapStraightLines);
    EXPECT_EQ(bTransparency, CQelPGraphicsManagerGDI::IsTransparencyEnabled());
}

TEST_F(ChartDraw, AShadowPassEndsWithTheShadowTurnedOff) {
    CQelPChartSeries* series = AddLine();
    chart.RecalcLayout(&gm);
    // Without a shadow the pass leaves the manager's shadow state alone.
    gm.m_bShadow = TRUE;
    chart.OnDrawChartSeries(&gm, chart.m_rectDiagram);
    EXPECT_TRUE(gm.m_bShadow);
    series->GetSeriesFormat().seriesShadow.enabled = TRUE;
    chart.OnDrawChartSeries(&gm, chart.m_rectDiagram);
    EXPECT_FALSE(gm.m_bShadow);
}

// The clip of a series' drawing pass is its own part of the plot area widened
// by a pixel (not widened while an axis of the series is zoomed): for a
// series on an added Y axis that part is the added axis' share of the plot,
// not the whole span of the X axis.
TEST_F(ChartDraw, ASeriesIsClippedToItsOwnPartOfThePlotArea) {
    CQelPChartSeries* series = AddLine();
    chart.RecalcLayout(&gm);
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    const double left = std::min(x->m_ptAxisStart.x, x->m_ptAxisEnd.x);
    const double right = std::max(x->m_ptAxisStart.x, x->m_ptAxisEnd.x);
    const double top = std::min(y->m_ptAxisStart.y, y->m_ptAxisEnd.y);
    const double bottom = std::max(y->m_ptAxisStart.y, y->m_ptAxisEnd.y);
    ASSERT_GT(bottom - top, 100.0);
    // An added Y axis over the upper half of the primary one's extent.
    CQelPChartAxisY* added = new CQelPChartAxisY(-1, CQelPChartAxis::PositionLeft, &chart);
    ASSERT_GE(chart.AddAxis(added), 11);
    const double middle = floor((top + bottom) / 2.0);
    struct Case {
        BOOL onAdded;
        BOOL zoomed;
        double top, bottom, grow;
    };
    const Case cases[] = {
        {FALSE, FALSE, top, bottom, 1.0},
        {TRUE, FALSE, top, middle, 1.0},
        {TRUE, TRUE, top, middle, 0.0},
    };
    for (const Case& c : cases) {
        series->SetRelatedAxis(c.onAdded ? (CQelPChartAxis*)added : y, CQelPChartSeries::AxisY);
        added->m_ptAxisStart = CQelPPoint(left, middle);
        added->m_ptAxisEnd = CQelPPoint(left, top);
        x->m_zoomState.valid = c.zoomed;
        gm.calls.clear();
        chart.OnDrawChartSeries(&gm, chart.m_rectDiagram);
        const RecordingGraphicsManager::Call* clip = gm.Find("SetClipArea");
        ASSERT_NE(nullptr, clip) << c.onAdded << c.zoomed;
        const std::vector<double> expected = {left - c.grow, c.top - c.grow, right + c.grow, c.bottom + c.grow};
        EXPECT_EQ(expected, clip->args) << c.onAdded << c.zoomed;
        EXPECT_EQ(1, gm.Count("ReleaseClipArea")) << c.onAdded << c.zoomed;
    }
    // Its error bars are clipped as the series is.
    series->SetErrorBars(NULL);
    series->GetErrorBarsSeries()->AddDataPoint(new CQelPChartDataPoint(15.0));
    gm.calls.clear();
    chart.OnDrawSeriesErrorBars(&gm, chart.m_rectDiagram);
    ASSERT_NE(nullptr, gm.Find("SetClipArea"));
    EXPECT_EQ((std::vector<double>{left, top, right, middle}), gm.Find("SetClipArea")->args);
    EXPECT_EQ(1, gm.Count("ReleaseClipArea"));
    x->m_zoomState.valid = FALSE;
    // Its markers and labels keep to the added axis' part as well, unwidened.
    gm.calls.clear();
    chart.OnDrawSeriesMarkers(&gm, chart.m_rectDiagram);
    const std::vector<double> part = {left, top, right, middle};
    ASSERT_NE(nullptr, gm.Find("SetClipArea"));
    EXPECT_EQ(part, gm.Find("SetClipArea")->args);
    gm.calls.clear();
    chart.OnDrawSeriesDataLabels(&gm, chart.m_rectDiagram);
    ASSERT_NE(nullptr, gm.Find("SetClipArea"));
    EXPECT_EQ(part, gm.Find("SetClipArea")->args);
}

// A pie among several takes its square cell with the caption band above it.
TEST_F(ChartDraw, APieAmongSeveralIsClippedToItsCellAndCaption) {
    chart.SetChartType(2, 1);
    CQelPChartPercentSeries* pies[2];
    for (int i = 0; i < 2; ++i) {
        pies[i] = DYNAMIC_DOWNCAST(CQelPChartPercentSeries, chart.CreateSeries(2, 1));
        ASSERT_NE(nullptr, pies[i]);
        chart.AddSeries(pies[i]);
        pies[i]->SetName(i == 0 ? _T("North") : _T("South"));
        pies[i]->AddDataPoint(1.0);
        pies[i]->AddDataPoint(3.0);
    }
    chart.RecalcLayout(&gm);
    const CQelPRect cell = pies[1]->GetPlotAreaRect();
    const CQelPRect caption = pies[1]->GetCaptionRect();
    ASSERT_FALSE(caption.IsRectEmpty());
    ASSERT_EQ(cell.top, caption.bottom);
    ASSERT_GT(cell.left, chart.m_rectPlotArea.left) << "the second cell is not the whole plot area";
    gm.calls.clear();
    chart.OnDrawChartSeries(&gm, chart.m_rectDiagram);
    ASSERT_EQ(2, gm.Count("SetClipArea"));
    const std::vector<double> expected = {cell.left - 1.0, caption.top - 1.0, cell.right + 1.0, cell.bottom + 1.0};
    EXPECT_EQ(expected, gm.Find("SetClipArea", 1)->args);
}

TEST_F(ChartDraw, ATooNarrowCellIsRedrawnWithFewerDecimalsThenLeftAligned) {
    CQelPChartSeries* series = chart.CreateSeries(8, 1);
    chart.AddSeries(series);
    series->AddDataPoint(1234.5678);
    chart.m_dataTableFormat.fitByPrecision = 1;
    chart.m_dataTableFormat.text.textFormat.SetTextAlignment(2);
    // Cell margins 3 at both sides: 48 pixels hold six characters.
    chart.OnDrawDataTableCell(&gm, CQelPRect(0.0, 0.0, 54.0, 16.0), series, 0);
    ASSERT_EQ(1, gm.Count("DrawText"));
    EXPECT_EQ(CString(_T("1234.6")), gm.Find("DrawText")->text);
    // The default text, then 5, 4, 3, 2 and 1 decimals.
    EXPECT_EQ(6u, gm.measureWidths.size());

    gm.calls.clear();
    gm.measureWidths.clear();
    chart.OnDrawDataTableCell(&gm, CQelPRect(0.0, 0.0, 30.0, 16.0), series, 0);
    ASSERT_EQ(1, gm.Count("DrawText"));
    EXPECT_EQ(CString(_T("1235")), gm.Find("DrawText")->text);
    EXPECT_EQ(7u, gm.measureWidths.size());  // down to 0 decimals
    EXPECT_EQ(0, chart.m_scratchTextFormat.GetTextAlignment());
}

// A chart that notes the point and the rectangle of every data table cell.
class CellChart : public CQelPChartVisualObject {
public:
    void OnDrawDataTableCell(CQelPGraphicsManager* pGM, const CQelPRect& rect, CQelPChartSeries* pSeries,
                             int nIndex) override {
        cells.push_back({nIndex, rect});
        CQelPChartVisualObject::OnDrawDataTableCell(pGM, rect, pSeries, nIndex);
    }
    struct Cell {
        int index;
        CQelPRect rect;
    };
    std::vector<Cell> cells;
};

// Each column of the data table shows the point that stands over it, left to
// right, on a reversed X axis too (there the last point stands at the left),
// and a click on the column names that point.
TEST(ChartDrawDataTable, EveryColumnShowsThePointOverItAlsoOnAReversedAxis) {
    for (BOOL bReversed : {FALSE, TRUE}) {
        CellChart chart;
        const CQelPRect rect(0.0, 0.0, 600.0, 400.0);
        chart.SetRect(rect);
        chart.m_bShowDataTable = TRUE;
        chart.SetChartType(8, 1);
        CQelPChartSeries* series = chart.CreateSeries(8, 1);
        chart.AddSeries(series);
        const LPCTSTR days[] = {_T("Mon"), _T("Tue"), _T("Wed"), _T("Thu")};
        for (int i = 0; i < 4; ++i) series->AddDataPoint(CString(days[i]), 10.0 * (i + 1));
        chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX)->m_bReverseOrder = bReversed;
        RecordingGraphicsManager gm;
        chart.OnDraw(&gm, rect, 1);
        ASSERT_FALSE(chart.IsDirty());
        ASSERT_EQ(4u, chart.cells.size()) << bReversed;
        for (size_t c = 0; c < chart.cells.size(); ++c) {
            const CellChart::Cell& cell = chart.cells[c];
            EXPECT_EQ(bReversed ? 3 - (int)c : (int)c, cell.index) << bReversed;
            const double x = series->GetDataPointScreenPoint(cell.index, 0).x;
            EXPECT_TRUE(x >= cell.rect.left && x <= cell.rect.right) << bReversed << " " << c;
            ChartHitInfo hit;
            ASSERT_TRUE(chart.HitTestWithMask(cell.rect.CenterPoint(), hit, 0x10000));
            EXPECT_EQ(0x10000, hit.hitKind);
            EXPECT_EQ(cell.index, hit.index2) << bReversed << " " << c;
        }
    }
}

TEST_F(ChartDraw, AWaveBreakInAThreePixelBandIsDrawnAsStyleTwo) {
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    CQelPBrush fill(CQelPColor(RGB(255, 255, 255))), line(CQelPColor(RGB(0, 0, 0)));
    const CQelPRect plot(0.0, 0.0, 200.0, 300.0);
    chart.OnDrawScaleBreak(&gm, CQelPRect(0.0, 100.0, 200.0, 103.0), 4, fill, line, 1.0, CQelPStrokeStyle(), 10.0, 90.0,
                           y, plot);
    EXPECT_EQ(0, gm.Count("FillGeometry"));
    ASSERT_EQ(1, gm.Count("FillRectangle"));
    // Widened by 2 across the axis.
    EXPECT_EQ((std::vector<double>{-2.0, 100.0, 202.0, 103.0}), gm.Find("FillRectangle")->args);
    EXPECT_EQ(2, gm.Count("DrawLine"));
    gm.calls.clear();
    chart.OnDrawScaleBreak(&gm, CQelPRect(0.0, 100.0, 200.0, 112.0), 4, fill, line, 1.0, CQelPStrokeStyle(), 10.0, 90.0,
                           y, plot);
    EXPECT_EQ(1, gm.Count("FillGeometry"));
    EXPECT_EQ(2, gm.Count("DrawGeometry"));
}

}  // namespace

namespace {

const CQelPBrush kRed(CQelPColor(RGB(255, 0, 0)));
const CQelPBrush kBlack(CQelPColor(RGB(0, 0, 0)));

TEST(ChartElementDrawing, ARectOutlineOfWidthOneIsFourLinesElseOneRectangle) {
    CQelPChartVisualObject chart;
    RecordingGraphicsManager gm;
    const CQelPRect rect(10.0, 10.0, 50.0, 30.0);
    chart.DrawRect(&gm, rect, kRed, kBlack, 1.0, NULL, FALSE, FALSE);
    EXPECT_EQ(1, gm.Count("FillRectangle"));
    EXPECT_EQ(4, gm.Count("DrawLine"));
    EXPECT_EQ(0, gm.Count("DrawRectangle"));
    gm.calls.clear();
    chart.DrawRect(&gm, rect, kRed, kBlack, 2.0, NULL, FALSE, FALSE);
    EXPECT_EQ(0, gm.Count("DrawLine"));
    EXPECT_EQ(1, gm.Count("DrawRectangle"));
    // No fill and no outline asked, or empty brushes: nothing.
    gm.calls.clear();
    chart.DrawRect(&gm, rect, kRed, kBlack, 2.0, NULL, TRUE, TRUE);
    chart.DrawRect(&gm, rect, CQelPBrush(), CQelPBrush(), 2.0, NULL, FALSE, FALSE);
    EXPECT_TRUE(gm.calls.empty());
    // While a shadow is drawn only the fill goes out.
    gm.m_bShadow = TRUE;
    chart.DrawRect(&gm, rect, kRed, kBlack, 1.0, NULL, FALSE, FALSE);
    gm.m_bShadow = FALSE;
    EXPECT_EQ(1, gm.Count("FillRectangle"));
    EXPECT_EQ(0, gm.Count("DrawLine"));
}

TEST(ChartElementDrawing, AFilledEllipseIsRimmedOnePixelInsideWithItsFill) {
    CQelPChartVisualObject chart;
    RecordingGraphicsManager gm;
    chart.DrawEllipse(&gm, CQelPEllipse(CQelPPoint(20.0, 20.0), 6.0, 4.0), kRed, kBlack, 1.0, NULL, FALSE, FALSE);
    EXPECT_EQ(1, gm.Count("FillEllipse"));
    ASSERT_EQ(2, gm.Count("DrawEllipse"));
    EXPECT_EQ(RGB(0, 0, 0), gm.Find("DrawEllipse", 0)->colors[0]);
    const RecordingGraphicsManager::Call* rim = gm.Find("DrawEllipse", 1);
    EXPECT_EQ(RGB(255, 0, 0), rim->colors[0]);
    EXPECT_EQ((std::vector<double>{20.0, 20.0, 5.0, 3.0}),
              std::vector<double>(rim->args.begin(), rim->args.begin() + 4));
    // Under a shadow the fill ends it.
    gm.calls.clear();
    gm.m_bShadow = TRUE;
    chart.DrawEllipse(&gm, CQelPEllipse(CQelPPoint(20.0, 20.0), 6.0, 4.0), kRed, kBlack, 1.0, NULL, FALSE, FALSE);
    gm.m_bShadow = FALSE;
    EXPECT_EQ(1, gm.Count("FillEllipse"));
    EXPECT_EQ(0, gm.Count("DrawEllipse"));
}

TEST(ChartElementDrawing, AGeometryIsFilledWhateverItsBrushAndOutlinedUnlessAShadowFollowsAFill) {
    CQelPChartVisualObject chart;
    RecordingGraphicsManager gm;
    CQelPPointsArray pts;
    pts.Add(CQelPPoint(0, 0)), pts.Add(CQelPPoint(10, 0)), pts.Add(CQelPPoint(0, 10));
    const CQelPPolygonGeometry triangle(pts);
    chart.DrawGeometry(&gm, triangle, CQelPBrush(), kBlack, 1.0, NULL, FALSE, FALSE);
    EXPECT_EQ(1, gm.Count("FillGeometry"));
    EXPECT_EQ(1, gm.Count("DrawGeometry"));
    gm.calls.clear();
    gm.m_bShadow = TRUE;
    chart.DrawGeometry(&gm, triangle, kRed, kBlack, 1.0, NULL, FALSE, FALSE);
    EXPECT_EQ(1, gm.Count("FillGeometry"));
    EXPECT_EQ(0, gm.Count("DrawGeometry"));
    chart.DrawGeometry(&gm, triangle, kRed, kBlack, 1.0, NULL, TRUE, FALSE);  // no fill: the shadow's outline
    gm.m_bShadow = FALSE;
    EXPECT_EQ(1, gm.Count("DrawGeometry"));
}

// A chart that sends every element to its own overrides.
class OverridingChart : public CQelPChartVisualObject {
public:
    BOOL IsLegendHorizontal() const override { return TRUE; }
    void DrawRect(CQelPGraphicsManager* pGM, const CQelPRect& rect, const CQelPBrush& brFill, const CQelPBrush& brLine,
                  double dblWidth, const CQelPStrokeStyle* pStyle, BOOL bNoFill, BOOL bNoOutline) override {
        log.push_back("rect");
        fills.push_back(brFill.GetColor());
        CQelPChartVisualObject::DrawRect(pGM, rect, brFill, brLine, dblWidth, pStyle, bNoFill, bNoOutline);
    }
    void DrawEllipse(CQelPGraphicsManager* pGM, const CQelPEllipse& ellipse, const CQelPBrush& brFill,
                     const CQelPBrush& brLine, double dblWidth, const CQelPStrokeStyle* pStyle, BOOL bNoFill,
                     BOOL bNoOutline) override {
        log.push_back("ellipse");
        fills.push_back(brFill.GetColor());
        CQelPChartVisualObject::DrawEllipse(pGM, ellipse, brFill, brLine, dblWidth, pStyle, bNoFill, bNoOutline);
    }
    void DrawGeometry(CQelPGraphicsManager* pGM, const CQelPGeometry& geometry, const CQelPBrush& brFill,
                      const CQelPBrush& brLine, double dblWidth, const CQelPStrokeStyle* pStyle, BOOL bNoFill,
                      BOOL bNoOutline) override {
        log.push_back("geometry");
        fills.push_back(brFill.GetColor());
        CQelPChartVisualObject::DrawGeometry(pGM, geometry, brFill, brLine, dblWidth, pStyle, bNoFill, bNoOutline);
    }
    std::vector<std::string> log;
    std::vector<CQelPColor> fills;
};

// The element drawing and the legend's direction are the chart's virtual
// operations: a derived chart changes them by overriding one operation. The
// format operations take the theme's brush of the element kind where the
// format has none.
TEST(ChartElementDrawing, ADerivedChartDrawsEveryElementThroughItsOverrides) {
    OverridingChart chart;
    RecordingGraphicsManager gm;
    CQelPPointsArray pts;
    pts.Add(CQelPPoint(0, 0)), pts.Add(CQelPPoint(10, 0)), pts.Add(CQelPPoint(0, 10));
    QelPChartFormatArea format;
    format.SetDefaults();
    chart.DrawRectWithFormat(&gm, CQelPRect(0, 0, 10, 10), format, 1);
    chart.DrawEllipseWithFormat(&gm, CQelPEllipse(CQelPPoint(5, 5), 3, 3), format, 3);
    chart.DrawGeometryWithFormat(&gm, CQelPPolygonGeometry(pts), format, 2);
    EXPECT_EQ((std::vector<std::string>{"rect", "ellipse", "geometry"}), chart.log);
    const CQelPChartTheme& theme = chart.GetColorTheme();
    ASSERT_EQ(3u, chart.fills.size());
    EXPECT_EQ(theme.brushes[2].GetColor(), chart.fills[0]);   // plot area
    EXPECT_EQ(theme.brushes[10].GetColor(), chart.fills[1]);  // legend
    EXPECT_EQ(theme.brushes[5].GetColor(), chart.fills[2]);   // chart title
    // The format's own brush wins; kind 7 keeps an empty one.
    format.brushes[0].SetColor(CQelPColor(RGB(1, 2, 3)));
    chart.DrawGeometryWithFormat(&gm, CQelPPolygonGeometry(pts), format, 2);
    EXPECT_EQ(CQelPColor(RGB(1, 2, 3)), chart.fills.back());
    format.brushes[0].Empty();
    chart.DrawGeometryWithFormat(&gm, CQelPPolygonGeometry(pts), format, 7);
    EXPECT_TRUE(chart.fills.back().IsEmpty());

    // A marker drawn without fill goes to the override without one.
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    series->AddDataPoint(5.0);
    gm.calls.clear();
    chart.OnDrawMarkerRect(&gm, CQelPRect(0, 0, 8, 8), series->GetSeriesFormat().marker, series, 0, 9, TRUE, FALSE);
    EXPECT_EQ("rect", chart.log.back());
    EXPECT_EQ(0, gm.Count("FillRectangle"));

    // The legend of two series at the right lies in one row when the chart
    // says it is horizontal.
    chart.AddSeries(chart.CreateSeries(1, 1));
    chart.GetSeries(1)->AddDataPoint(6.0);
    chart.m_nLegendPosition = CQelPChartVisualObject::LegendRight;
    chart.CalcLegendSize(&gm);
    EXPECT_EQ(chart.GetSeries(0)->m_rectLegendKey.top, chart.GetSeries(1)->m_rectLegendKey.top);
    EXPECT_LT(chart.GetSeries(0)->m_rectLegendKey.left, chart.GetSeries(1)->m_rectLegendKey.left);
}

TEST_F(ChartDraw, ALegendWithoutItsBoxDrawsTheEntriesOnly) {
    AddLine();
    chart.m_nLegendPosition = CQelPChartVisualObject::LegendRight;
    chart.RecalcLayout(&gm);
    ASSERT_GT(chart.m_rectLegend.Width(), 2.0);
    chart.m_legendFormat.brushes[0].SetColor(CQelPColor(RGB(1, 2, 3)));
    const auto boxFills = [&] {
        int n = 0;
        for (const auto& c : gm.calls)
            if (c.name == "FillRectangle" && !c.colors.empty() && c.colors[0] == RGB(1, 2, 3)) ++n;
        return n;
    };
    gm.calls.clear();
    chart.OnDrawChartLegend(&gm, chart.m_rectLegend, chart.m_legendFormat);
    EXPECT_EQ(1, boxFills());
    const size_t withBox = gm.calls.size();
    gm.calls.clear();
    chart.m_bLegendBox = FALSE;
    chart.OnDrawChartLegend(&gm, chart.m_rectLegend, chart.m_legendFormat);
    EXPECT_EQ(0, boxFills());
    EXPECT_GT(gm.calls.size(), 0u);  // the entry still
    EXPECT_LT(gm.calls.size(), withBox);
}

}  // namespace

namespace {

// The stored connector is its start at the label, the anchor and the end of
// the underline: the leader runs from the start to the anchor and, bent (the
// label box off; also without the plain connector), on from the anchor to the
// underline's end.
TEST(ChartDataLabelConnector, ABentConnectorRunsOnFromTheAnchorToTheUnderlinesEnd) {
    const CQelPPoint start(60.0, 30.0), anchor(80.0, 50.0), end(20.0, 30.0);
    const std::vector<double> leader = {start.x, start.y, anchor.x, anchor.y};
    const std::vector<double> bend = {anchor.x, anchor.y, end.x, end.y};
    struct Case {
        BOOL draw, bent, box;
        std::vector<std::vector<double>> lines;
    } const cases[] = {
        {TRUE, FALSE, FALSE, {leader}}, {TRUE, TRUE, FALSE, {leader, bend}}, {FALSE, TRUE, FALSE, {leader, bend}},
        {TRUE, TRUE, TRUE, {leader}},   {FALSE, FALSE, FALSE, {}},
    };
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        RecordingGraphicsManager gm;
        CQelPChartSeries* series = chart.CreateSeries(1, 1);
        chart.AddSeries(series);
        series->AddDataPoint(5.0);
        series->SetDataPointShapePoints(0, start, anchor, end);
        QelPChartDataLabelOptions& options = series->GetSeriesFormat().dataLabel.options;
        options.drawConnector = c.draw;
        options.bentConnector = c.bent;
        options.labelBox = c.box;
        chart.OnDrawDataLabel(&gm, CQelPRect(10.0, 10.0, 70.0, 30.0), _T("5"), series, 0);
        // The connector's lines, each with an end on the anchor (the label
        // box's outline has none).
        std::vector<std::vector<double>> lines;
        for (const auto& call : gm.calls) {
            if (call.name != "DrawLine") continue;
            const std::vector<double> ends(call.args.begin(), call.args.begin() + 4);
            if ((ends[0] == anchor.x && ends[1] == anchor.y) || (ends[2] == anchor.x && ends[3] == anchor.y))
                lines.push_back(ends);
        }
        EXPECT_EQ(c.lines, lines) << c.draw << c.bent << c.box;
    }
}

// A manager that keeps the geometries it is given to draw and fill.
class GeometryKeepingManager : public RecordingGraphicsManager {
public:
    struct Kept {
        std::string kind;
        std::vector<CQelPPoint> points;  // a polygon's points, a spline's points and control points
        CQelPPoint start;                // a complex geometry's start
        std::vector<std::string> segments;
        BOOL closed = FALSE;
    };
    void DrawGeometry(const CQelPGeometry& geometry, const CQelPBrush& brush, double lineWidth,
                      const CQelPStrokeStyle* pStrokeStyle) override {
        drawn.push_back(Keep(geometry));
        RecordingGraphicsManager::DrawGeometry(geometry, brush, lineWidth, pStrokeStyle);
    }
    void FillGeometry(const CQelPGeometry& geometry, const CQelPBrush& brush) override {
        filled.push_back(Keep(geometry));
        RecordingGraphicsManager::FillGeometry(geometry, brush);
    }
    static Kept Keep(const CQelPGeometry& geometry) {
        Kept k;
        k.kind = geometry.GetRuntimeClass()->m_lpszClassName;
        const CQelPPointsArray* pPoints = NULL;
        if (const CQelPPolygonGeometry* p = dynamic_cast<const CQelPPolygonGeometry*>(&geometry)) {
            pPoints = &p->GetPoints();
            k.closed = p->IsClosed();
        } else if (const CQelPSplineGeometry* p = dynamic_cast<const CQelPSplineGeometry*>(&geometry)) {
            pPoints = &p->GetPoints();
            k.closed = p->IsClosed();
        } else if (const CQelPComplexGeometry* p = dynamic_cast<const CQelPComplexGeometry*>(&geometry)) {
            k.start = p->GetStart();
            k.closed = p->IsClosed();
            for (INT_PTR i = 0; i < p->GetSegments().GetSize(); ++i)
                k.segments.push_back(p->GetSegments()[i]->GetRuntimeClass()->m_lpszClassName);
        }
        if (pPoints != NULL)
            for (INT_PTR i = 0; i < pPoints->GetSize(); ++i) k.points.push_back((*pPoints)[i]);
        return k;
    }
    std::vector<Kept> drawn, filled;
};

// Waves and zigzags put a point every period p (8 t for a wave, 2 t for a
// zigzag, t half the band less 1) from 1 pixel before the band to one period
// after it, alternating between the edge and the edge moved inward by t:
// across a 200-pixel band 12 pixels thick (t 5), 7 and 22 points. The wave
// joins them by splines, the zigzag by straight segments; the area between
// the edges is filled along the same curves.
TEST(ChartScaleBreakMarks, WavesAndZigzagsPutAPointEveryPeriod) {
    CQelPChartVisualObject chart;
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    const CQelPBrush fill(CQelPColor(RGB(255, 255, 255))), line(CQelPColor(RGB(0, 0, 0)));
    struct Case {
        int style;
        int points;
        double period;
        const char* curve;  // the geometry of each edge
        size_t step;        // between two of its points through which the curve runs
        const char* area;
    } const cases[] = {
        {4, 7, 40.0, "CQelPSplineGeometry", 3, "CQelPComplexGeometry"},
        {5, 22, 10.0, "CQelPPolygonGeometry", 1, "CQelPPolygonGeometry"},
    };
    for (const Case& c : cases) {
        GeometryKeepingManager gm;
        chart.OnDrawScaleBreak(&gm, CQelPRect(0.0, 100.0, 200.0, 112.0), c.style, fill, line, 1.0, CQelPStrokeStyle(),
                               10.0, 90.0, y, CQelPRect(0.0, 0.0, 200.0, 300.0));
        ASSERT_EQ(2u, gm.drawn.size()) << c.style;
        for (int e = 0; e < 2; ++e) {
            const GeometryKeepingManager::Kept& edge = gm.drawn[e];
            EXPECT_EQ(c.curve, edge.kind) << c.style;
            EXPECT_FALSE(edge.closed) << c.style;
            ASSERT_EQ((c.points - 1) * c.step + 1, edge.points.size()) << c.style;
            // The first edge from the band's top, the second t above its
            // bottom; every other point t further down.
            const double dblEdge = e == 0 ? 100.0 : 107.0;
            for (int k = 0; k < c.points; ++k) {
                const CQelPPoint& pt = edge.points[k * c.step];
                EXPECT_EQ(-1.0 + k * c.period, pt.x) << c.style << " point " << k;
                EXPECT_EQ(dblEdge + (k % 2 != 0 ? 5.0 : 0.0), pt.y) << c.style << " point " << k;
            }
        }
        ASSERT_EQ(1u, gm.filled.size()) << c.style;
        const GeometryKeepingManager::Kept& area = gm.filled[0];
        EXPECT_EQ(c.area, area.kind) << c.style;
        EXPECT_TRUE(area.closed) << c.style;
        if (c.style == 4) {
            // Along the first curve, across to the end of the second and
            // back along it.
            EXPECT_EQ(CQelPPoint(-1.0, 100.0), area.start);
            std::vector<std::string> segments(c.points - 1, "CQelPBezierSegment");
            segments.push_back("CQelPLineSegment");
            segments.insert(segments.end(), c.points - 1, "CQelPBezierSegment");
            EXPECT_EQ(segments, area.segments);
        } else {
            EXPECT_EQ(2u * c.points, area.points.size());
        }
    }
}

// Everything of a chart is drawn inside a pass of its diagram's engine: a
// diagram without one draws nothing, and the paint makes none.
TEST(ChartDrawEngine, ADiagramWithoutAnEngineDrawsNothing) {
    CQelPChartVisualObject chart;
    RecordingGraphicsManager gm;
    chart.SetRect(CQelPRect(0.0, 0.0, 600.0, 400.0));
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    series->AddDataPoint(3.0);
    CQelPChartDiagram3D* diagram = chart.GetDiagram3D();
    diagram->ReleaseEngine();
    ASSERT_EQ(nullptr, diagram->GetEngine());
    diagram->m_bEngineCreated = FALSE;
    chart.OnDraw(&gm, CQelPRect(), 1);
    EXPECT_EQ(0, gm.Count("FillRectangle"));
    EXPECT_EQ(0, gm.Count("DrawText"));
    EXPECT_EQ(nullptr, diagram->GetEngine());
}

// A filled ellipse gets a rim in its fill one pixel inside unless the
// manager's options (bit 8) leave it out.
TEST(ChartDrawEngine, TheManagersOptionLeavesOutTheRimOfAFilledEllipse) {
    CQelPChartVisualObject chart;
    const CQelPBrush red(CQelPColor(RGB(255, 0, 0))), black(CQelPColor(RGB(0, 0, 0)));
    for (DWORD flags : {0x0u, 0x100u, 0x1u}) {
        RecordingGraphicsManager gm;
        gm.m_dwFlags = flags;
        chart.DrawEllipse(&gm, CQelPEllipse(CQelPPoint(20.0, 20.0), 6.0, 4.0), red, black, 1.0, NULL, FALSE, FALSE);
        EXPECT_EQ(1, gm.Count("FillEllipse")) << flags;
        EXPECT_EQ((flags & 0x100) != 0 ? 1 : 2, gm.Count("DrawEllipse")) << flags;
    }
}

// Whether the plot area is filled is the chart's own rule: a class derived
// from the chart cannot change it by an operation of that name.
class PlotAreaEverywhereChart : public CQelPChartVisualObject {
public:
    BOOL HasPlotArea() const { return TRUE; }
};

TEST(ChartDrawEngine, ThePlotAreaRuleIsTheChartsOwn) {
    PlotAreaEverywhereChart chart;
    RecordingGraphicsManager gm;
    chart.SetRect(CQelPRect(0.0, 0.0, 600.0, 400.0));
    chart.SetChartType(2, 1);
    chart.m_plotAreaFormat.brushes[0].SetColor(CQelPColor(RGB(7, 8, 9)));
    chart.OnDrawPlotArea(&gm, CQelPRect(10.0, 10.0, 300.0, 300.0), CQelPRect(10.0, 10.0, 300.0, 300.0));
    EXPECT_EQ(0, gm.Count("FillRectangle"));
}

}  // namespace
