// The chart's interaction in a 600 x 400 chart of a visual container control:
// hit tests with masks, the mouse notifications and a host that takes over,
// selection, click and wheel zoom, panning, scroll-bar, thumb and splitter
// drags, tooltips, gestures and cursors.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <vector>

#include "AsyncKeyState.h"
#include "CQelPBaseVisualCtrl.h"
#include "CQelPChartAxis.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartSeries.h"
#include "CQelPChartStockSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGestureConfig.h"
#include "CQelPGraphicsManagerGDI.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "TestWindow.h"

namespace {

// A chart that records the zoom steps it is asked for and may give its own
// tooltip titles.
class TestChart : public CQelPChartVisualObject {
public:
    void ZoomAt(int nSteps, const CQelPPoint& pt) override {
        zoomSteps.push_back(nSteps);
        CQelPChartVisualObject::ZoomAt(nSteps, pt);
    }
    int OnGetDataPointTooltipTitle(CString& strTitle, CQelPChartSeries* pSeries, int nIndex) override {
        if (!emptyTooltipTitle) return 0;
        strTitle.Empty();
        return 1;
    }
    std::vector<int> zoomSteps;
    bool emptyTooltipTitle = false;
};

// The host window: records the chart's mouse and axis messages (with a copy
// of the mouse record) and answers them with `reply`.
struct Host {
    struct Entry {
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
        ChartMouseNotification record;
    };
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR ref) {
        Host* host = reinterpret_cast<Host*>(ref);
        if (msg == QelM_ON_CHART_MOUSE_DOWN || msg == QelM_ON_CHART_MOUSE_UP || msg == QelM_ON_CHART_MOUSE_TRACK) {
            host->entries.push_back({msg, wp, lp, *reinterpret_cast<ChartMouseNotification*>(lp)});
            return host->reply;
        }
        if (msg == QelM_ON_CHART_AXIS_SCROLLED || msg == QelM_ON_CHART_AXIS_ZOOMED) {
            host->entries.push_back({msg, wp, lp, ChartMouseNotification()});
            return 0;
        }
        return DefSubclassProc(hwnd, msg, wp, lp);
    }
    int Count(UINT msg) const {
        int n = 0;
        for (const Entry& e : entries) n += e.msg == msg ? 1 : 0;
        return n;
    }
    std::vector<Entry> entries;
    LRESULT reply = 0;
};

class ChartInteraction : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ctrl.Create(CRect(0, 0, 600, 400), parent.Wnd(), 100));
        ctrl.SetGraphicsManager(new CQelPGraphicsManagerGDI(NULL, FALSE));
        chart = new TestChart;
        chart->SetRect(CQelPRect(0.0, 0.0, 600.0, 400.0));
        chart->SetID(7);
        chart->m_bAntialiasing = FALSE;
        ctrl.GetVisualContainer()->Add(chart);
        ASSERT_EQ(&ctrl, chart->GetOwner());
        SetWindowSubclass(parent.Hwnd(), Host::Proc, 1, reinterpret_cast<DWORD_PTR>(&host));
    }
    void TearDown() override {
        if (::GetCapture() != NULL) ::ReleaseCapture();
        RemoveWindowSubclass(parent.Hwnd(), Host::Proc, 1);
    }
    // Two line series of ten points, the first low (10-19), the second high
    // (80-89), so that their points never overlap.
    void AddSeries(int category = 1) {
        chart->SetChartType(category, 1);
        const char* names[] = {"Inbound", "Outbound"};
        for (int s = 0; s < 2; ++s) {
            CQelPChartSeries* series = chart->CreateSeries(category, 1);
            chart->AddSeries(series);
            series->SetName(CString(names[s]));
            for (int i = 0; i < 10; ++i) series->AddDataPoint((s == 0 ? 10.0 : 80.0) + i);
            QelPChartFormatMarker marker;
            marker.show = 1;
            marker.size = 7;
            series->SetMarkerOptions(marker);
        }
    }
    // Lays the chart out by painting it (a 3-D chart may ask for a second
    // layout pass, so that it need not end clean).
    void Paint(bool requireClean = true) {
        DibCanvas canvas(600, 400);
        CQelPGraphicsManagerGDI gm(NULL, FALSE);
        gm.BindDC(&canvas.cdc(), FALSE);
        ASSERT_TRUE(gm.BeginDraw());
        chart->OnDraw(&gm, CQelPRect(0.0, 0.0, 600.0, 400.0), 1);
        gm.EndDraw();
        if (requireClean) ASSERT_FALSE(chart->IsDirty());
    }
    ChartHitInfo Hit(const CQelPPoint& pt, UINT mask) {
        ChartHitInfo hit;
        EXPECT_TRUE(chart->HitTestWithMask(pt, hit, mask));
        return hit;
    }
    CQelPChartAxis* Axis(int id) { return chart->GetChartAxis(id); }
    CQelPPoint PlotMiddle() const { return CQelPBaseVisualObject::Normalized(chart->m_rectDiagram).CenterPoint(); }
    // A drag with the button: press, a captured move, release.
    void Drag(int button, const CQelPPoint& from, const CQelPPoint& to) {
        chart->OnMouseDown(button, from);
        ::SetCapture(ctrl.GetSafeHwnd());
        chart->OnMouseMove(to);
        chart->OnMouseUp(button, to);
        if (::GetCapture() != NULL) ::ReleaseCapture();
    }

    TestWindow parent;
    CQelPVisualContainerCtrl ctrl;
    TestChart* chart = nullptr;  // owned by the container
    Host host;
};

// --- hit tests ------------------------------------------------------------------------------

TEST_F(ChartInteraction, HitTestsFindTheChartsElementsUnderTheirMasks) {
    AddSeries();
    chart->SetTitle(_T("Traffic"));
    chart->m_bShowDataTable = TRUE;
    Paint();
    // Outside the chart: kind 0 and still TRUE.
    EXPECT_EQ(0, Hit(CQelPPoint(700.0, 100.0), 0xFFFFFFFF).hitKind);
    // The chart area's corner lies outside every element.
    ChartHitInfo area = Hit(CQelPPoint(2.0, 2.0), 0xFFFFFFFF);
    EXPECT_EQ(2, area.hitKind);
    EXPECT_EQ(-1, area.index1);
    EXPECT_EQ(-1, area.index2);
    // The title with its mask; without it the title's room is chart area.
    const CQelPPoint title = chart->m_rectTitle.CenterPoint();
    EXPECT_EQ(0x40, Hit(title, 0x40).hitKind);
    EXPECT_EQ(2, Hit(title, 0x20).hitKind);

    // The second series' legend entry, its key and label moved by the
    // legend's inner corner.
    CQelPChartSeries* second = chart->GetSeries(1);
    const CQelPPoint corner(chart->m_rectLegend.left + chart->m_legendFormat.innerMargin.width,
                            chart->m_rectLegend.top + chart->m_legendFormat.innerMargin.height);
    const CQelPPoint key(corner.x + second->m_rectLegendKey.CenterPoint().x,
                         corner.y + second->m_rectLegendKey.CenterPoint().y);
    ChartHitInfo entry = Hit(key, 0x30);
    EXPECT_EQ(0x20, entry.hitKind);
    EXPECT_EQ(1, entry.index1);
    EXPECT_EQ(-1, entry.index2);
    // The legend's own edge is the legend; without mask 0x10 no legend at all.
    const CQelPPoint legendEdge(chart->m_rectLegend.left + 1.0, chart->m_rectLegend.top + 1.0);
    EXPECT_EQ(0x10, Hit(legendEdge, 0x30).hitKind);
    EXPECT_EQ(0, Hit(key, 0x20).hitKind & 0x30);

    // A data point of the first series.
    const CQelPPoint point = chart->GetSeries(0)->GetDataPointScreenPoint(4, 0);
    ChartHitInfo onPoint = Hit(point, 0x200);
    EXPECT_EQ(0x200, onPoint.hitKind);
    EXPECT_EQ(0, onPoint.index1);
    EXPECT_EQ(4, onPoint.index2);

    // A data table cell: the second row is the second series, the column
    // under point 3.
    ASSERT_FALSE(chart->m_rectDataTable.IsRectEmpty());
    ASSERT_GT(chart->m_dblDataTableRowHeight, 0.0);
    const CQelPPoint cell(second->GetDataPointScreenPoint(3, 0).x,
                          chart->m_rectDataTable.top + 1.5 * chart->m_dblDataTableRowHeight);
    ChartHitInfo onCell = Hit(cell, 0x10000);
    EXPECT_EQ(0x10000, onCell.hitKind);
    EXPECT_EQ(1, onCell.index1);
    EXPECT_EQ(3, onCell.index2);
}

// A legend entry is its key united with its label by the chart's union
// rule: an empty label leaves the key alone, not the key stretched to the
// label's zero corner at the legend's inner corner.
TEST_F(ChartInteraction, ALegendEntryWithAnEmptyLabelIsItsKey) {
    AddSeries();
    Paint();
    CQelPChartSeries* first = chart->GetSeries(0);
    CQelPChartSeries* second = chart->GetSeries(1);
    first->m_rectLegendKey = first->m_rectLegendText = CQelPRect();
    second->m_rectLegendKey = CQelPRect(20.0, 10.0, 30.0, 20.0);
    second->m_rectLegendText = CQelPRect();
    const CQelPPoint corner(chart->m_rectLegend.left + chart->m_legendFormat.innerMargin.width,
                            chart->m_rectLegend.top + chart->m_legendFormat.innerMargin.height);
    const CQelPPoint between(corner.x + 10.0, corner.y + 5.0), onTheKey(corner.x + 25.0, corner.y + 15.0);
    ASSERT_TRUE(chart->m_rectLegend.PtInRect(between));
    ASSERT_TRUE(chart->m_rectLegend.PtInRect(onTheKey));
    EXPECT_EQ(0x10, Hit(between, 0x30).hitKind);
    const ChartHitInfo onKey = Hit(onTheKey, 0x30);
    EXPECT_EQ(0x20, onKey.hitKind);
    EXPECT_EQ(1, onKey.index1);
}

// Looking for data points under the pointer (a hit test, a tooltip) reads
// the chart's series and never adds one, 2-D or 3-D.
TEST_F(ChartInteraction, LookingForDataPointsInAChartWithoutSeriesAddsNone) {
    for (int category : {1, 21}) {
        chart->SetChartType(category, 1);
        Paint(false);
        Paint(false);
        ASSERT_FALSE(chart->IsDirty()) << category;
        EXPECT_NE(0x200, Hit(PlotMiddle(), 0x600).hitKind) << category;
        CString title, text;
        chart->OnGetToolTip(PlotMiddle(), title, text);
        EXPECT_EQ(0, chart->GetSeriesCount(TRUE)) << category;
        EXPECT_FALSE(chart->IsDirty()) << category;
    }
}

TEST_F(ChartInteraction, ADirtyChartFindsNothingAndHitTestUsesTheNotificationMask) {
    AddSeries();
    chart->SetTitle(_T("Traffic"));
    Paint();
    const CQelPPoint title = chart->m_rectTitle.CenterPoint();
    ChartHitInfo hit;
    // The notification mask starts empty: the title is chart area.
    ASSERT_TRUE(chart->HitTest(title, hit));
    EXPECT_EQ(2, hit.hitKind);
    chart->m_nNotificationHitMask = 0x40;
    ASSERT_TRUE(chart->HitTest(title, hit));
    EXPECT_EQ(0x40, hit.hitKind);
    // HitTestWithMask puts the notification mask back.
    Hit(title, 0x200);
    EXPECT_EQ(0x40u, chart->m_nNotificationHitMask);

    chart->SetDirty(TRUE, FALSE);
    ChartHitInfo untouched;
    untouched.hitKind = 12345;
    EXPECT_FALSE(chart->HitTest(title, untouched));
    EXPECT_EQ(12345, untouched.hitKind);
}

// --- notifications and defaults -------------------------------------------------------------

TEST_F(ChartInteraction, WithTheDefaultsAPressOnlyTellsTheHost) {
    AddSeries();
    Paint();
    const CQelPPoint pt = PlotMiddle();
    EXPECT_FALSE(chart->OnMouseDown(0, pt));
    ASSERT_EQ(1u, host.entries.size());
    const Host::Entry& e = host.entries[0];
    EXPECT_EQ(QelM_ON_CHART_MOUSE_DOWN, e.msg);
    EXPECT_EQ(7u, e.wParam);
    EXPECT_EQ(0x2, e.record.hit.hitKind);  // the default notification mask finds the chart area
    EXPECT_EQ(pt, e.record.point);
    EXPECT_EQ(0, e.record.button);
    EXPECT_FALSE(chart->m_bSelecting);
    EXPECT_FALSE(chart->m_bPanning);
    EXPECT_FALSE(chart->m_bScrollBarDrag);
    EXPECT_FALSE(chart->m_bThumbDrag);
    EXPECT_TRUE(chart->zoomSteps.empty());
}

// Every release ends a thumb drag, which marks the chart dirty for its next
// paint, a drag or not.
TEST_F(ChartInteraction, AReleaseMarksTheChartDirty) {
    AddSeries();
    Paint();
    ASSERT_FALSE(chart->m_bThumbDrag);
    chart->OnMouseUp(0, PlotMiddle());
    EXPECT_TRUE(chart->IsDirty());
}

TEST_F(ChartInteraction, ANonZeroReplyStopsTheChartsOwnHandling) {
    AddSeries();
    Paint();
    chart->m_bZoomEnabled = TRUE;
    chart->m_mouseConfig.selectionButton = 0;
    chart->m_mouseConfig.zoomKey = 0;
    const CQelPPoint from = PlotMiddle();
    const CQelPPoint to(from.x + 60.0, from.y + 40.0);

    // Down: no selection starts.
    host.reply = 1;
    EXPECT_FALSE(chart->OnMouseDown(0, from));
    EXPECT_FALSE(chart->m_bSelecting);

    // Track: a selection does not follow the move.
    host.reply = 0;
    ASSERT_TRUE(chart->OnMouseDown(0, from));
    ASSERT_TRUE(chart->m_bSelecting);
    chart->m_nNotificationHitMask = 0xFFFFFFFF;
    ::SetCapture(ctrl.GetSafeHwnd());
    host.reply = 1;
    const CQelPPoint endBefore = chart->m_ptSelectionEnd;
    chart->OnMouseMove(to);
    EXPECT_EQ(1, host.Count(QelM_ON_CHART_MOUSE_TRACK));
    EXPECT_EQ(endBefore, chart->m_ptSelectionEnd);

    // Up: the selection is neither applied nor ended.
    const double xMin = Axis(2)->m_dblMinDisplayedValue, xMax = Axis(2)->m_dblMaxDisplayedValue;
    chart->OnMouseUp(0, to);
    EXPECT_TRUE(chart->m_bSelecting);
    EXPECT_EQ(xMin, Axis(2)->m_dblMinDisplayedValue);
    EXPECT_EQ(xMax, Axis(2)->m_dblMaxDisplayedValue);
}

// --- zoom -----------------------------------------------------------------------------------------

TEST_F(ChartInteraction, ASelectionZoomsTheAxesToItsValues) {
    AddSeries();
    Paint();
    chart->m_bZoomEnabled = TRUE;
    chart->m_mouseConfig.selectionButton = 0;
    chart->m_mouseConfig.zoomKey = 0;
    const CQelPPoint from(chart->m_rectDiagram.left + 100.0, chart->m_rectDiagram.top + 60.0);
    const CQelPPoint to(from.x + 150.0, from.y + 120.0);
    CQelPChartAxis* x = Axis(CQelPChartVisualObject::AxisPrimaryX);
    CQelPChartAxis* y = Axis(CQelPChartVisualObject::AxisPrimaryY);
    const double x1 = x->PositionToValue(from), x2 = x->PositionToValue(to);
    // The corners' y swap: the lower edge gives the minimum.
    const double y1 = y->PositionToValue(to), y2 = y->PositionToValue(from);
    ASSERT_LT(x1, x2);
    ASSERT_LT(y1, y2);
    Drag(0, from, to);
    EXPECT_FALSE(chart->m_bSelecting);
    EXPECT_NEAR(x1, x->m_dblMinDisplayedValue, 1e-9);
    EXPECT_NEAR(x2, x->m_dblMaxDisplayedValue, 1e-9);
    EXPECT_NEAR(y1, y->m_dblMinDisplayedValue, 1e-9);
    EXPECT_NEAR(y2, y->m_dblMaxDisplayedValue, 1e-9);
}

TEST_F(ChartInteraction, DirectionZeroSpansTheDiagramsHeightAndARefusingAxisKeepsItsScale) {
    AddSeries();
    Paint();
    chart->m_bZoomEnabled = TRUE;
    chart->m_mouseConfig.selectionButton = 0;
    chart->m_mouseConfig.zoomKey = 0;
    chart->m_nZoomDirection = 0;
    const CQelPPoint from(chart->m_rectDiagram.left + 100.0, chart->m_rectDiagram.top + 150.0);
    ASSERT_TRUE(chart->OnMouseDown(0, from));
    EXPECT_EQ(chart->m_rectDiagram.top, chart->m_ptSelectionStart.y);
    EXPECT_EQ(chart->m_rectDiagram.bottom, chart->m_ptSelectionEnd.y);
    ::SetCapture(ctrl.GetSafeHwnd());
    chart->OnMouseMove(CQelPPoint(from.x + 80.0, from.y + 5.0));
    EXPECT_EQ(chart->m_rectDiagram.top, chart->m_ptSelectionStart.y);
    EXPECT_EQ(chart->m_rectDiagram.bottom, chart->m_ptSelectionEnd.y);
    EXPECT_EQ(from.x + 80.0, chart->m_ptSelectionEnd.x);
    chart->OnMouseUp(0, CQelPPoint(from.x + 80.0, from.y + 5.0));

    // Both directions: the Y axis' maximum zoom ratio refuses a thin band.
    CQelPChartAxis* x = Axis(CQelPChartVisualObject::AxisPrimaryX);
    CQelPChartAxis* y = Axis(CQelPChartVisualObject::AxisPrimaryY);
    x->UnZoom();
    chart->m_nZoomDirection = 2;
    chart->RecalcMinMaxValues();
    Paint();
    y->m_dblMaxZoomRatio = 2.0;
    const double yMin = y->m_dblMinDisplayedValue, yMax = y->m_dblMaxDisplayedValue;
    const double xMin = x->m_dblMinDisplayedValue, xMax = x->m_dblMaxDisplayedValue;
    const CQelPPoint a(chart->m_rectDiagram.left + 100.0, chart->m_rectDiagram.top + 100.0);
    Drag(0, a, CQelPPoint(a.x + 150.0, a.y + 3.0));
    EXPECT_EQ(yMin, y->m_dblMinDisplayedValue);
    EXPECT_EQ(yMax, y->m_dblMaxDisplayedValue);
    EXPECT_TRUE(x->m_dblMinDisplayedValue != xMin || x->m_dblMaxDisplayedValue != xMax);
    EXPECT_LT(x->m_dblMaxDisplayedValue - x->m_dblMinDisplayedValue, xMax - xMin);
}

TEST_F(ChartInteraction, ClickZoomZoomsInAndOutByTheZoomStep) {
    AddSeries();
    Paint();
    chart->m_bZoomEnabled = TRUE;
    chart->m_bClickZoomEnabled = TRUE;
    chart->m_mouseConfig.clickZoomInButton = 0;
    chart->m_mouseConfig.clickZoomOutButton = 1;
    chart->m_mouseConfig.clickZoomInKey = -1;
    chart->m_mouseConfig.clickZoomOutKey = 0;
    const CQelPPoint pt = PlotMiddle();
    {
        AsyncKeyState keys(CQelPChartVisualObject::s_pfnGetAsyncKeyState, {-1});
        chart->OnMouseUp(0, pt);  // the zoom-in key is unassigned and so never held
    }
    chart->OnMouseUp(1, pt);
    EXPECT_EQ(std::vector<int>{-2}, chart->zoomSteps);
    chart->m_mouseConfig.clickZoomInKey = VK_CONTROL;
    {
        AsyncKeyState keys(CQelPChartVisualObject::s_pfnGetAsyncKeyState, {VK_CONTROL});
        chart->OnMouseUp(0, pt);
    }
    EXPECT_EQ((std::vector<int>{-2, 2}), chart->zoomSteps);
}

TEST_F(ChartInteraction, TheWheelZoomsInModeOneAndScrollsInModeTwo) {
    AddSeries();
    Paint();
    chart->m_bZoomEnabled = TRUE;
    chart->m_bScrollBarsEnabled = TRUE;
    chart->m_mouseConfig.wheelMode = 1;
    chart->m_mouseConfig.zoomStep = 2;
    const CQelPPoint pt = PlotMiddle();
    EXPECT_TRUE(chart->OnMouseWheel(pt, -240));
    EXPECT_EQ(std::vector<int>{-4}, chart->zoomSteps);

    // Mode 2: horizontal axes move by two major units; vertical ones with the
    // wheel key held.
    CQelPChartAxis* x = Axis(CQelPChartVisualObject::AxisPrimaryX);
    CQelPChartAxis* y = Axis(CQelPChartVisualObject::AxisPrimaryY);
    chart->UnZoom();
    Paint();
    x->SetMinMaxValues(-100.0, 100.0, TRUE);
    y->SetMinMaxValues(-1000.0, 1000.0, TRUE);
    x->SetDisplayRange(3.0, 7.0, 1.0);
    y->SetDisplayRange(20.0, 60.0, 10.0);
    Paint();
    chart->m_mouseConfig.wheelMode = 2;
    chart->m_mouseConfig.wheelAltKey = VK_SHIFT;
    const double xMin = x->m_dblMinDisplayedValue, yMin = y->m_dblMinDisplayedValue;
    EXPECT_TRUE(chart->OnMouseWheel(pt, -240));
    EXPECT_DOUBLE_EQ(xMin - 2.0, x->m_dblMinDisplayedValue);
    EXPECT_DOUBLE_EQ(yMin, y->m_dblMinDisplayedValue);
    Paint();
    {
        AsyncKeyState keys(CQelPChartVisualObject::s_pfnGetAsyncKeyState, {VK_SHIFT});
        EXPECT_TRUE(chart->OnMouseWheel(pt, 120));
    }
    EXPECT_DOUBLE_EQ(xMin - 2.0, x->m_dblMinDisplayedValue);
    EXPECT_DOUBLE_EQ(yMin + 10.0, y->m_dblMinDisplayedValue);
    // Wheel mode 0 does nothing.
    chart->m_mouseConfig.wheelMode = 0;
    EXPECT_FALSE(chart->OnMouseWheel(pt, -240));
}

// --- pan --------------------------------------------------------------------------------------------

TEST_F(ChartInteraction, APanIn2DScrollsTheAxesByTheValueDistance) {
    AddSeries();
    Paint();
    CQelPChartAxis* x = Axis(CQelPChartVisualObject::AxisPrimaryX);
    CQelPChartAxis* y = Axis(CQelPChartVisualObject::AxisPrimaryY);
    x->SetMinMaxValues(-100.0, 100.0, TRUE);
    y->SetMinMaxValues(-1000.0, 1000.0, TRUE);
    x->SetDisplayRange(3.0, 7.0, 1.0);
    y->SetDisplayRange(20.0, 60.0, 10.0);
    Paint();
    chart->m_bPanEnabled = TRUE;
    chart->m_bScrollBarsEnabled = TRUE;
    chart->m_mouseConfig.panButton = 1;
    chart->m_mouseConfig.panKey = 0;
    const CQelPPoint from = PlotMiddle();
    const CQelPPoint to(from.x + 50.0, from.y + 30.0);
    const double dx = x->PositionToValue(from) - x->PositionToValue(to);
    const double dy = y->PositionToValue(from) - y->PositionToValue(to);
    ASSERT_LT(dx, 0.0);
    ASSERT_GT(dy, 0.0);
    const double xMin = x->m_dblMinDisplayedValue, yMin = y->m_dblMinDisplayedValue;
    ASSERT_TRUE(chart->OnMouseDown(1, from));
    EXPECT_TRUE(chart->m_bPanning);
    // Without the capture a move does nothing.
    chart->OnMouseMove(to);
    EXPECT_EQ(xMin, x->m_dblMinDisplayedValue);
    ::SetCapture(ctrl.GetSafeHwnd());
    chart->OnMouseMove(to);
    EXPECT_NEAR(xMin + dx, x->m_dblMinDisplayedValue, 1e-9);
    EXPECT_NEAR(yMin + dy, y->m_dblMinDisplayedValue, 1e-9);
    EXPECT_GE(host.Count(QelM_ON_CHART_AXIS_SCROLLED), 2);
    chart->OnMouseUp(1, to);
    EXPECT_FALSE(chart->m_bPanning);
}

// After a captured move, a zoomed stock value axis gives its zoom up as soon
// as its series' values reach either end of the zoomed scale.
TEST_F(ChartInteraction, AZoomedStockValueAxisUnzoomsWhenItsSeriesReachesAScaleEnd) {
    chart->SetChartType(12, 1);
    // An empty series on the same axis comes first.
    CQelPChartSeries* other = chart->CreateSeries(1, 1);
    chart->AddSeries(other);
    CQelPChartStockSeries* stock = new CQelPChartStockSeries(chart, 1);
    chart->AddSeries(stock);
    ASSERT_EQ(other, chart->GetSeries(0));
    ASSERT_EQ(Axis(CQelPChartVisualObject::AxisPrimaryY), other->GetRelatedAxis(CQelPChartSeries::AxisY));
    // Lows 8 and 9, highs 15 and 14: the series spans 8 to 15.
    stock->AddStockData(CQelPChartStockData(10.0, 15.0, 8.0, 12.0, 1.0));
    stock->AddStockData(CQelPChartStockData(12.0, 14.0, 9.0, 11.0, 2.0));
    Paint();
    CQelPChartAxis* y = Axis(CQelPChartVisualObject::AxisPrimaryY);
    ASSERT_TRUE(y->m_bStockMouseOption);
    ASSERT_EQ(8.0, stock->GetMinValue(CQelPChartValue::ComponentY).value);
    ASSERT_EQ(15.0, stock->GetMaxValue(CQelPChartValue::ComponentY).value);
    struct Case {
        double low, high;
        BOOL stockFlag, captured;
        BOOL zoomedAfter;
    };
    const Case cases[] = {
        {0.0, 100.0, TRUE, TRUE, TRUE},   // the values lie inside the scale
        {9.0, 100.0, TRUE, TRUE, FALSE},  // the lowest value is below the scale minimum
        {8.0, 100.0, TRUE, TRUE, FALSE},  // ... or on it
        {0.0, 15.0, TRUE, TRUE, FALSE},   // the highest value on the scale maximum
        {9.0, 100.0, FALSE, TRUE, TRUE},  // not a stock-driven axis
        {9.0, 100.0, TRUE, FALSE, TRUE},  // a move without the capture
    };
    for (const Case& c : cases) {
        y->m_bStockMouseOption = c.stockFlag;
        y->SaveZoomState();
        y->SetDisplayRange(c.low, c.high);
        ASSERT_TRUE(y->m_zoomState.valid);
        if (c.captured) ::SetCapture(ctrl.GetSafeHwnd());
        chart->OnMouseMove(PlotMiddle());
        if (::GetCapture() != NULL) ::ReleaseCapture();
        EXPECT_EQ(c.zoomedAfter, y->m_zoomState.valid) << c.low << "-" << c.high << " " << c.stockFlag << c.captured;
        if (y->m_zoomState.valid) y->UnZoom();
    }
    // The look stops at the first series in the chart that is not bound to
    // the axis: the empty series ahead of the stock series, moved to the
    // secondary axis.
    other->SetRelatedAxis(Axis(CQelPChartVisualObject::AxisSecondaryY), CQelPChartSeries::AxisY);
    y->m_bStockMouseOption = TRUE;
    y->SaveZoomState();
    y->SetDisplayRange(9.0, 100.0);
    ::SetCapture(ctrl.GetSafeHwnd());
    chart->OnMouseMove(PlotMiddle());
    ::ReleaseCapture();
    EXPECT_TRUE(y->m_zoomState.valid);
}

TEST_F(ChartInteraction, APanIn3DMovesTheDiagramOffset) {
    AddSeries(21);
    ASSERT_TRUE(chart->IsChart3D());
    Paint(false);
    chart->m_bPanEnabled = TRUE;
    chart->m_bScrollBarsEnabled = TRUE;
    chart->m_mouseConfig.panButton = 1;
    chart->m_mouseConfig.panKey = 0;
    CQelPChartDiagram3D* diagram = chart->GetDiagram3D();
    const CQelPPoint offset = diagram->m_ptScreenOffset;
    const CQelPPoint from = PlotMiddle();
    ASSERT_TRUE(chart->OnMouseDown(1, from));
    ::SetCapture(ctrl.GetSafeHwnd());
    chart->OnMouseMove(CQelPPoint(from.x + 25.0, from.y - 10.0));
    chart->OnMouseMove(CQelPPoint(from.x + 30.0, from.y - 4.0));
    EXPECT_DOUBLE_EQ(offset.x + 30.0, diagram->m_ptScreenOffset.x);
    EXPECT_DOUBLE_EQ(offset.y - 4.0, diagram->m_ptScreenOffset.y);
}

// --- scroll bars and splitters -------------------------------------------------------------------

class ChartScrollBars : public ChartInteraction {
protected:
    // The X axis shows values -40 to 20 of -100 to 100 with its scroll bar.
    void ShowScrollBar(BOOL resizableThumb) {
        AddSeries();
        Paint();
        x = Axis(CQelPChartVisualObject::AxisPrimaryX);
        x->m_bShowScrollBar = TRUE;
        x->m_bResizableThumb = resizableThumb;
        x->SetMinMaxValues(-100.0, 100.0, TRUE);
        x->SetDisplayRange(-40.0, 20.0, 10.0);
        chart->m_bScrollBarsEnabled = TRUE;
        chart->m_bZoomEnabled = TRUE;
        chart->SetDirty(TRUE, FALSE);
        Paint();
        ASSERT_TRUE(x->IsScrollBarShown());
        ASSERT_FALSE(x->m_rectScrollBar.IsRectEmpty());
    }
    CQelPChartAxis* x = nullptr;
};

TEST_F(ChartScrollBars, ABandClickScrollsThere) {
    ShowScrollBar(FALSE);
    const CQelPRect band = CQelPBaseVisualObject::Normalized(x->m_rectScrollBar);
    const CQelPPoint pt(band.left + band.Width() * 0.8, (band.top + band.bottom) / 2.0);
    ASSERT_EQ(0x800, Hit(pt, 0xFFFF).hitKind);
    const double target = x->ScrollPositionToValue(pt);
    const double span = x->m_dblMaxDisplayedValue - x->m_dblMinDisplayedValue;
    EXPECT_TRUE(chart->OnMouseDown(0, pt));
    EXPECT_NEAR(target - span / 2.0, x->m_dblMinDisplayedValue, 1.0);
    EXPECT_NEAR(target + span / 2.0, x->m_dblMaxDisplayedValue, 1.0);
    EXPECT_GT(x->m_dblMinDisplayedValue, -40.0);
}

TEST_F(ChartScrollBars, AThumbGripDragResizesTheRange) {
    ShowScrollBar(TRUE);
    const CQelPRect grip = CQelPBaseVisualObject::Normalized(x->m_rectThumbGrip2);
    const CQelPPoint pt = grip.CenterPoint();
    ChartHitInfo hit = Hit(pt, 0xFFFF);
    ASSERT_EQ(0x1000, hit.hitKind);
    ASSERT_EQ(1, hit.index2);
    const double min = x->m_dblMinDisplayedValue, max = x->m_dblMaxDisplayedValue;
    ASSERT_TRUE(chart->OnMouseDown(0, pt));
    EXPECT_TRUE(chart->m_bThumbDrag);
    EXPECT_EQ(0, chart->m_nThumbDragEnd);
    ::SetCapture(ctrl.GetSafeHwnd());
    chart->OnMouseMove(CQelPPoint(pt.x + 40.0, pt.y));
    // The far end moved out; the near end stayed.
    EXPECT_NEAR(min, x->m_dblMinDisplayedValue, 1e-6);
    EXPECT_GT(x->m_dblMaxDisplayedValue, max + 5.0);
    chart->OnMouseUp(0, CQelPPoint(pt.x + 40.0, pt.y));
    EXPECT_FALSE(chart->m_bThumbDrag);
}

TEST_F(ChartInteraction, ASplitterDragResizesBothPartsAndEscapeRestoresThem) {
    AddSeries();
    CQelPChartAxis* y = Axis(CQelPChartVisualObject::AxisPrimaryY);
    CQelPChartAxis* part = y->Split(50.0, 10);
    ASSERT_NE(nullptr, part);
    chart->m_bAxisResizingEnabled = TRUE;
    chart->SetDirty(TRUE, FALSE);
    Paint();
    // The handle: scan the plot's middle column for the split handle.
    const CQelPPoint mid = PlotMiddle();
    CQelPPoint handle;
    ChartHitInfo hit;
    for (double yy = chart->m_rectDiagram.top; yy <= chart->m_rectDiagram.bottom && hit.hitKind != 0x2000; yy += 1.0) {
        for (double xx = chart->m_rectPlotArea.left; xx <= mid.x && hit.hitKind != 0x2000; xx += 2.0) {
            hit = Hit(CQelPPoint(xx, yy), 0x2000);
            handle = CQelPPoint(xx, yy);
        }
    }
    ASSERT_EQ(0x2000, hit.hitKind);
    CQelPChartAxis* dragged = chart->GetChartAxis(hit.index1);
    CQelPChartAxis* neighbour = hit.index2 == 1 ? dragged->m_pSplitNext : dragged->m_pSplitPrev;
    ASSERT_NE(nullptr, neighbour);
    const double s1 = dragged->m_dblStartOffsetPercent, e1 = dragged->m_dblEndOffsetPercent;
    const double s2 = neighbour->m_dblStartOffsetPercent, e2 = neighbour->m_dblEndOffsetPercent;
    ASSERT_TRUE(chart->OnMouseDown(0, handle));
    ::SetCapture(ctrl.GetSafeHwnd());
    chart->OnMouseMove(CQelPPoint(handle.x, handle.y - 30.0));
    EXPECT_TRUE(dragged->m_dblStartOffsetPercent != s1 || dragged->m_dblEndOffsetPercent != e1);
    EXPECT_TRUE(neighbour->m_dblStartOffsetPercent != s2 || neighbour->m_dblEndOffsetPercent != e2);
    EXPECT_TRUE(chart->OnKeyboardDown(27, 1, 0));
    EXPECT_EQ(s1, dragged->m_dblStartOffsetPercent);
    EXPECT_EQ(e1, dragged->m_dblEndOffsetPercent);
    EXPECT_EQ(s2, neighbour->m_dblStartOffsetPercent);
    EXPECT_EQ(e2, neighbour->m_dblEndOffsetPercent);
    EXPECT_FALSE(chart->m_bAxisResizing);
    // Escape with no resize running is not the chart's.
    EXPECT_FALSE(chart->OnKeyboardDown(27, 1, 0));
}

// --- tooltips --------------------------------------------------------------------------------------

TEST_F(ChartInteraction, TooltipsNameTheAxisAndValueOrThePointsSeries) {
    AddSeries();
    Paint();
    CQelPChartAxis* y = Axis(CQelPChartVisualObject::AxisPrimaryY);
    y->m_strTitle = _T("Packets");
    const CQelPRect labels = CQelPBaseVisualObject::Normalized(y->m_rectLabels);
    ASSERT_FALSE(labels.IsRectEmpty());
    const CQelPPoint onAxis = labels.CenterPoint();
    ASSERT_EQ(4, Hit(onAxis, 0x18204).hitKind);
    CString title, text, format, label;
    EXPECT_TRUE(chart->OnGetToolTip(onAxis, title, text));
    format.LoadString(17215);
    ASSERT_FALSE(format.IsEmpty());
    format.Replace(_T("%Ts"), _T("%s"));
    CString expected;
    expected.Format(format, _T("Packets"));
    EXPECT_EQ(expected, title);
    y->GetLabelText(y->PositionToValue(onAxis), label);
    format.LoadString(17240);
    ASSERT_FALSE(format.IsEmpty());
    format.Replace(_T("%Ts"), _T("%s"));
    expected.Format(format, (LPCTSTR)label);
    EXPECT_EQ(expected, text);

    // A point: the series' tooltip.
    const CQelPPoint point = chart->GetSeries(1)->GetDataPointScreenPoint(2, 0);
    CString seriesTitle, seriesText;
    chart->GetSeries(1)->OnGetDataPointTooltip(2, seriesTitle, seriesText);
    EXPECT_TRUE(chart->OnGetToolTip(point, title, text));
    EXPECT_EQ(CString(_T("Outbound")), title);
    EXPECT_EQ(seriesText, text);
    // An empty title becomes one blank.
    chart->emptyTooltipTitle = true;
    EXPECT_TRUE(chart->OnGetToolTip(point, title, text));
    EXPECT_EQ(CString(_T(" ")), title);

    // A dirty chart: nothing.
    chart->SetDirty(TRUE, FALSE);
    EXPECT_FALSE(chart->OnGetToolTip(point, title, text));
    EXPECT_TRUE(title.IsEmpty());
    EXPECT_TRUE(text.IsEmpty());
}

// A scale break's tooltip: "Axis Scale Break" over the labels of the
// break's two limits, "%s - %s".
TEST_F(ChartInteraction, AScaleBreaksTooltipNamesItsLimits) {
    AddSeries();  // two clusters, 10-19 and 80-89
    CQelPChartAxis* y = Axis(CQelPChartVisualObject::AxisPrimaryY);
    y->m_bScaleBreaks = TRUE;
    y->m_bEnableScroll = FALSE;
    chart->SetDirty(TRUE, FALSE);
    Paint();
    ASSERT_TRUE(y->AreScaleBreaksActive());
    const CQelPChartAxisScalePart first = y->m_lstScaleParts.GetHead();
    const CQelPChartAxisScalePart second = y->m_lstScaleParts.GetAt(y->m_lstScaleParts.FindIndex(1));
    const CQelPPoint onBreak(PlotMiddle().x, (first.screenEnd + second.screenStart) / 2.0);
    const ChartHitInfo hit = Hit(onBreak, CQelPChartAxis::HitScaleBreak);
    ASSERT_EQ(CQelPChartAxis::HitScaleBreak, hit.hitKind);
    EXPECT_LT(hit.value1, hit.value2);
    CString title, text, from, to;
    EXPECT_TRUE(chart->OnGetToolTip(onBreak, title, text));
    EXPECT_EQ(CString(_T("Axis Scale Break")), title);
    y->GetLabelText(hit.value1, from);
    y->GetLabelText(hit.value2, to);
    EXPECT_EQ(from + _T(" - ") + to, text);
}

// --- gestures ---------------------------------------------------------------------------------------

TEST_F(ChartInteraction, GesturesAreAllowedByTheSwitchesAndZoomByTheFactor) {
    AddSeries();
    Paint();
    // From a configuration that blocks both: each switch asks for its gesture.
    struct Case {
        BOOL zoom, clickZoom, pan, scroll;
        bool zoomWanted, panWanted;
    };
    const Case cases[] = {
        {FALSE, FALSE, FALSE, FALSE, false, false}, {TRUE, FALSE, FALSE, FALSE, true, false},
        {FALSE, TRUE, FALSE, FALSE, true, false},   {FALSE, FALSE, TRUE, FALSE, false, true},
        {FALSE, FALSE, FALSE, TRUE, false, true},
    };
    for (const Case& c : cases) {
        CQelPGestureConfig config;
        config.AllowZoom(FALSE);
        config.AllowPan(FALSE, 0);
        chart->m_bZoomEnabled = c.zoom;
        chart->m_bClickZoomEnabled = c.clickZoom;
        chart->m_bPanEnabled = c.pan;
        chart->m_bScrollBarsEnabled = c.scroll;
        EXPECT_TRUE(chart->GetGestureConfig(&config));
        const GESTURECONFIG* zoom = config.GetEntry(GID_ZOOM);
        const GESTURECONFIG* pan = config.GetEntry(GID_PAN);
        ASSERT_NE(nullptr, zoom);
        ASSERT_NE(nullptr, pan);
        EXPECT_EQ(c.zoomWanted, (zoom->dwWant & GC_ZOOM) != 0) << c.zoom << c.clickZoom << c.pan << c.scroll;
        EXPECT_EQ(c.panWanted ? 30u : 0u, pan->dwWant & 30u) << c.zoom << c.clickZoom << c.pan << c.scroll;
    }
    chart->m_bClickZoomEnabled = FALSE;
    chart->m_bPanEnabled = FALSE;
    chart->m_bScrollBarsEnabled = FALSE;
    chart->m_bZoomEnabled = TRUE;
    const CQelPPoint pt = PlotMiddle();
    EXPECT_TRUE(chart->OnGestureZoom(pt, 1.6));
    EXPECT_TRUE(chart->OnGestureZoom(pt, 0.625));
    EXPECT_TRUE(chart->OnGestureZoom(pt, 1.0));
    EXPECT_TRUE(chart->OnGestureZoom(pt, 2.0));
    EXPECT_EQ((std::vector<int>{1, -1, 2}), chart->zoomSteps);
}

TEST_F(ChartInteraction, APanGestureWithNoAxisMovedGivesTheOverPan) {
    AddSeries();
    Paint();
    struct Case {
        CQelPPoint from, to;
        CQelPSize overPan;
    };
    const Case cases[] = {
        {CQelPPoint(100.0, 100.0), CQelPPoint(100.0, 130.0), CQelPSize(0.0, -30.0)},  // vertical
        {CQelPPoint(100.0, 100.0), CQelPPoint(140.0, 101.0), CQelPSize(-40.0, 0.0)},  // |dy| 1: horizontal
        {CQelPPoint(100.0, 100.0), CQelPPoint(80.0, 98.0), CQelPSize(0.0, 2.0)},      // |dy| 2: vertical
    };
    for (const Case& c : cases) {
        CQelPSize overPan(99.0, 99.0);
        EXPECT_TRUE(chart->OnGesturePan(c.from, c.to, overPan));
        EXPECT_EQ(c.overPan.width, overPan.width) << c.to.x;
        EXPECT_EQ(c.overPan.height, overPan.height) << c.to.x;
    }
}

// A pan moves only axes that show series: an axis no series uses could move
// while nothing on the screen does, and the gesture's over-pan would be lost.
TEST_F(ChartInteraction, APanGestureScrollsOnlyTheAxesThatShowSeries) {
    AddSeries();
    Paint();
    CQelPChartAxis* unused = Axis(CQelPChartVisualObject::AxisSecondaryY);
    CQelPChartAxis* y = Axis(CQelPChartVisualObject::AxisPrimaryY);
    ASSERT_FALSE(unused->IsUsedBySeries());
    ASSERT_TRUE(y->IsUsedBySeries());
    unused->SetMinMaxValues(-1000.0, 1000.0, TRUE);
    y->SetMinMaxValues(y->m_dblMinDisplayedValue, y->m_dblMaxDisplayedValue, TRUE);  // no room to scroll
    const double dblMin = unused->m_dblMinDisplayedValue, dblMax = unused->m_dblMaxDisplayedValue;
    ASSERT_TRUE(unused->CanScroll());
    CQelPSize overPan(99.0, 99.0);
    EXPECT_TRUE(chart->OnGesturePan(CQelPPoint(100.0, 100.0), CQelPPoint(100.0, 130.0), overPan));
    EXPECT_EQ(-30.0, overPan.height);
    EXPECT_EQ(dblMin, unused->m_dblMinDisplayedValue);
    EXPECT_EQ(dblMax, unused->m_dblMaxDisplayedValue);
}

// --- cursors ----------------------------------------------------------------------------------------

TEST_F(ChartInteraction, ClickZoomShowsTheZoomCursorKeptInTheGlobalData) {
    AddSeries();
    Paint();
    chart->m_bClickZoomEnabled = TRUE;
    EXPECT_TRUE(chart->OnSetMouseCursor(PlotMiddle()));
    HCURSOR zoom = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(30978));
    ASSERT_NE(nullptr, zoom);
    EXPECT_EQ(zoom, ::GetCursor());
    EXPECT_EQ(zoom, g_QelGlobalData.hcurChart);
    // Nothing on: the chart leaves the cursor alone.
    chart->m_bClickZoomEnabled = FALSE;
    EXPECT_FALSE(chart->OnSetMouseCursor(PlotMiddle()));
}

TEST_F(ChartScrollBars, AResizableThumbsGripShowsTheApplicationsCursorAndPanAScrolledAxisTheHand) {
    ShowScrollBar(TRUE);
    // The application's cursor 30986 of a horizontal axis: this test program
    // supplies none (a second cursor script cannot be linked beside the
    // library's), so the chart sets the NULL its loading gives, in place of
    // the arrow set before.
    const CQelPPoint grip = CQelPBaseVisualObject::Normalized(x->m_rectThumbGrip1).CenterPoint();
    ASSERT_EQ(nullptr, ::LoadCursor(AfxGetInstanceHandle(), MAKEINTRESOURCE(30986)));
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    EXPECT_TRUE(chart->OnSetMouseCursor(grip));
    EXPECT_EQ(nullptr, ::GetCursor());
    // Beside the grip, on the thumb's body, the zoom switch gives no cursor.
    const CQelPRect thumb = CQelPBaseVisualObject::Normalized(x->m_rectThumb);
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    EXPECT_FALSE(chart->OnSetMouseCursor(thumb.CenterPoint()));
    EXPECT_EQ(::LoadCursor(NULL, IDC_ARROW), ::GetCursor());

    chart->m_bZoomEnabled = FALSE;
    chart->m_bPanEnabled = TRUE;
    ASSERT_TRUE(x->IsScrolled());
    EXPECT_TRUE(chart->OnSetMouseCursor(PlotMiddle()));
    EXPECT_EQ(g_QelGlobalData.GetHandCursor(), ::GetCursor());
}

TEST_F(ChartInteraction, ASplitHandleShowsTheSplitCursorOfItsAxis) {
    AddSeries();
    CQelPChartAxis* y = Axis(CQelPChartVisualObject::AxisPrimaryY);
    ASSERT_NE(nullptr, y->Split(50.0, 10));
    chart->m_bAxisResizingEnabled = TRUE;
    chart->SetDirty(TRUE, FALSE);
    Paint();
    const CQelPPoint mid = PlotMiddle();
    CQelPPoint handle;
    ChartHitInfo hit;
    for (double yy = chart->m_rectDiagram.top; yy <= chart->m_rectDiagram.bottom && hit.hitKind != 0x2000; yy += 1.0) {
        for (double xx = chart->m_rectPlotArea.left; xx <= mid.x && hit.hitKind != 0x2000; xx += 2.0) {
            hit = Hit(CQelPPoint(xx, yy), 0x2000);
            handle = CQelPPoint(xx, yy);
        }
    }
    ASSERT_EQ(0x2000, hit.hitKind);
    EXPECT_TRUE(chart->OnSetMouseCursor(handle));
    EXPECT_EQ(::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(30981)), ::GetCursor());
}

}  // namespace

namespace {

TEST(ChartRangeEnds, ValuesGoToTheirAxisOrTheAxisOfTheirPosition) {
    CQelPChartVisualObject chart;
    CQelPChartAxis* y = chart.GetChartAxis(0);
    CQelPChartAxis* x = chart.GetChartAxis(2);
    CQelPChartAxis* z = chart.GetChartAxis(4);
    CQelPChartAxis* y2 = chart.GetChartAxis(1);
    // All empty: nothing, and TRUE.
    CQelPChartValueArray none;
    none.SetAtGrow(1, NULL, TRUE, 7.0);
    EXPECT_TRUE(chart.SetAxesRangeEnds(none, TRUE));
    EXPECT_FALSE(x->IsFixedMinimum());

    // Positions 0, 1 and 2 reach the axes 0, 2 and 4; position 3 has none.
    CQelPChartValueArray values;
    values.SetAtGrow(0, NULL, FALSE, 5.0);
    values.SetAtGrow(1, NULL, FALSE, 2.0);
    values.SetAtGrow(3, NULL, FALSE, 9.0);
    values.SetAtGrow(4, y2, FALSE, 11.0);  // a value that names its axis
    EXPECT_TRUE(chart.SetAxesRangeEnds(values, TRUE));
    EXPECT_TRUE(y->IsFixedMinimum());
    EXPECT_EQ(5.0, y->m_dblMinDisplayedValue);
    EXPECT_TRUE(x->IsFixedMinimum());
    EXPECT_EQ(2.0, x->m_dblMinDisplayedValue);
    EXPECT_FALSE(z->IsFixedMinimum());  // position 2 is empty
    EXPECT_TRUE(y2->IsFixedMinimum());
    EXPECT_EQ(11.0, y2->m_dblMinDisplayedValue);
    EXPECT_TRUE(chart.IsDirty());

    // With an axis given, values without an axis are passed over; when
    // zooming, an axis that cannot zoom is left alone.
    CQelPChartVisualObject other;
    CQelPChartAxis* oy = other.GetChartAxis(0);
    CQelPChartAxis* oy2 = other.GetChartAxis(1);
    CQelPChartValueArray named;
    named.SetAtGrow(0, NULL, FALSE, 3.0);
    named.SetAtGrow(1, oy2, FALSE, 8.0);
    oy2->m_bEnableZoom = FALSE;
    EXPECT_TRUE(other.SetAxesRangeEnds(named, FALSE, oy, TRUE));
    EXPECT_FALSE(oy->IsFixedMaximum());
    EXPECT_FALSE(oy2->IsFixedMaximum());
    oy2->m_bEnableZoom = TRUE;
    EXPECT_TRUE(other.SetAxesRangeEnds(named, FALSE, oy, TRUE));
    EXPECT_FALSE(oy->IsFixedMaximum());
    EXPECT_TRUE(oy2->IsFixedMaximum());
    EXPECT_EQ(8.0, oy2->m_dblMaxDisplayedValue);
}

}  // namespace

namespace {

TEST_F(ChartInteraction, LeavingTellsTheHostOfNothingUnderThePointerOnlyWithAMask) {
    AddSeries();
    Paint();
    chart->m_mouseNotification.hit.hitKind = 0x200;
    chart->m_nNotificationHitMask = 0;
    chart->OnMouseLeave();
    EXPECT_EQ(0, host.Count(QelM_ON_CHART_MOUSE_TRACK));
    chart->m_nNotificationHitMask = 0x2;
    chart->OnMouseLeave();
    ASSERT_EQ(1, host.Count(QelM_ON_CHART_MOUSE_TRACK));
    const Host::Entry& e = host.entries.back();
    EXPECT_EQ(0, e.record.hit.hitKind);
    EXPECT_EQ(CQelPPoint(-1.0, -1.0), e.record.point);
    EXPECT_EQ(-1, e.record.button);
}

}  // namespace
