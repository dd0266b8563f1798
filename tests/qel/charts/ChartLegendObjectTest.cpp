// The stand-alone chart legend: its rows and columns built from the related
// charts' series, the title widening the columns, the scroll buttons of rows
// that do not fit (pressed, held and refused by the host), its drawing with
// no chart, its notifications, and the pairing with charts that die.
#include <windows.h>

#include <algorithm>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <vector>

#include "CQelPBaseVisualCtrl.h"
#include "CQelPChartLegendEntry.h"
#include "CQelPChartLegendVisualObject.h"
#include "CQelPChartSeries.h"
#include "CQelPChartTheme.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPVisualContainer.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelChartFonts.h"
#include "QelRegisteredMessages.h"
#include "TestWindow.h"

// A canvas with a GDI manager bound to it.
struct LegendCanvas {
    LegendCanvas(int cx, int cy, COLORREF fill = RGB(0, 0, 0)) : dib(cx, cy, fill), gm(NULL, FALSE) {
        gm.BindDC(&dib.cdc(), FALSE);
    }
    void Draw(CQelPBaseVisualObject& object, DWORD dwFlags = 1) {
        ASSERT_TRUE(gm.BeginDraw());
        object.OnDraw(&gm, object.GetRect(), dwFlags);
        gm.EndDraw();
    }
    DibCanvas dib;
    CQelPGraphicsManagerGDI gm;
};

namespace {

// A line chart whose series carry the names.
void AddLineSeries(CQelPChartVisualObject& chart, std::initializer_list<const wchar_t*> names) {
    for (const wchar_t* name : names) {
        CQelPChartSeries* pSeries = chart.CreateSeries(1, 1);
        pSeries->SetName(name);
        pSeries->AddDataPoint(10.0);
        pSeries->AddDataPoint(20.0);
        chart.AddSeries(pSeries);
    }
}

// The text width of a label cell's text, as the cell measures it.
double TextWidth(CQelPGraphicsManager& gm, const CQelPChartLegendCell& cell, const CString& strText) {
    return gm.GetTextSize(strText, cell.GetFormat().textFormat).width;
}

// Answers every legend press with a refusal.
LRESULT CALLBACK RefusePresses(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (msg == QelM_ON_CHART_LEGEND_MOUSE_DOWN) return 1;
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

}  // namespace

TEST(ChartLegendObject, ThreeSeriesMakeThreeRowsOfKeyAndNameAsWideAsTheWidestName) {
    CQelPChartVisualObject chart;
    AddLineSeries(chart, {L"In", L"Dropped packets", L"Out"});
    CQelPChartLegendVisualObject legend;
    legend.SetRect(CQelPRect(0.0, 0.0, 300.0, 300.0));
    ASSERT_TRUE(chart.AddRelatedLegend(&legend));
    EXPECT_FALSE(chart.AddRelatedLegend(&legend)) << "a legend is paired once";
    EXPECT_EQ(&chart, legend.GetRelatedChart(0));

    LegendCanvas canvas(300, 300);
    CQelPSize size;
    legend.CalcSize(size, &canvas.gm);
    ASSERT_EQ(3, legend.GetEntryCount());
    const wchar_t* names[] = {L"In", L"Dropped packets", L"Out"};
    for (int i = 0; i < 3; i++) {
        const CQelPChartLegendEntry* pEntry = legend.GetEntry(i);
        ASSERT_EQ(2, pEntry->GetCellCount());
        EXPECT_EQ(CQelPChartLegendCell::KindKey, pEntry->GetCell(0)->GetKind());
        EXPECT_EQ(CQelPChartLegendCell::KindLabel, pEntry->GetCell(1)->GetKind());
        EXPECT_EQ(chart.GetSeries(i), pEntry->GetCell(1)->GetSeries());
        EXPECT_EQ(CString(names[i]), pEntry->GetCell(1)->GetText());
    }
    ASSERT_EQ(2, legend.GetColumnCount());
    // The name column: the widest name with the cell's padding of 6 on both sides.
    const CQelPChartLegendCell& widest = *legend.GetEntry(1)->GetCell(1);
    EXPECT_DOUBLE_EQ(TextWidth(canvas.gm, widest, L"Dropped packets") + 12.0, legend.GetColumnWidth(1));
    EXPECT_GT(legend.GetColumnWidth(1), TextWidth(canvas.gm, widest, L"Out") + 12.0);
    // Every row's name cell is as wide as the column, rows one below the other.
    for (int i = 0; i < 3; i++) EXPECT_DOUBLE_EQ(legend.GetColumnWidth(1), legend.GetEntry(i)->GetCellWidth(1));
    EXPECT_DOUBLE_EQ(legend.GetColumnWidth(0) + legend.GetColumnWidth(1), size.width);
    EXPECT_DOUBLE_EQ(legend.GetEntry(0)->GetPosition().y + legend.GetEntry(0)->GetSize().height,
                     legend.GetEntry(1)->GetPosition().y);
    // Centred in the rectangle less the padding of 10.
    EXPECT_DOUBLE_EQ(10.0 + (280.0 - size.width) / 2.0, legend.GetContentRect().left);
    EXPECT_EQ(0.0, legend.GetColumnWidth(2)) << "a column past the last is 0 wide";
}

TEST(ChartLegendObject, APieGivesOneRowPerVisiblePointWithItsTextOrTheSeriesName) {
    CQelPChartVisualObject chart;
    chart.SetChartType(2, 1);
    CQelPChartSeries* pSeries = chart.CreateSeries(2, 1);
    pSeries->SetName(L"Traffic");
    chart.AddSeries(pSeries);
    for (double v : {30.0, 50.0, 20.0, 40.0}) pSeries->AddDataPoint(v);
    pSeries->GetDataPointAt(0)->legendText = L"TCP";
    pSeries->GetDataPointAt(1)->legendText = L"UDP";
    pSeries->GetDataPointAt(2)->visible = FALSE;
    pSeries->GetDataPointAt(3)->legendText = L"ICMP";

    CQelPChartLegendVisualObject legend;
    legend.SetRect(CQelPRect(0.0, 0.0, 200.0, 300.0));
    chart.AddRelatedLegend(&legend);
    LegendCanvas canvas(200, 300);
    CQelPSize size;
    legend.CalcSize(size, &canvas.gm);
    ASSERT_EQ(3, legend.GetEntryCount()) << "the hidden point has no row";
    EXPECT_EQ(L"TCP", legend.GetEntry(0)->GetCell(1)->GetText());
    EXPECT_EQ(0, legend.GetEntry(0)->GetCell(1)->GetDataPointIndex());
    EXPECT_EQ(L"UDP", legend.GetEntry(1)->GetCell(1)->GetText());
    EXPECT_EQ(L"ICMP", legend.GetEntry(2)->GetCell(1)->GetText());
    EXPECT_EQ(3, legend.GetEntry(2)->GetCell(1)->GetDataPointIndex());
}

TEST(ChartLegendObject, AWiderTitleWidensEveryColumnEquallyUpToTheInnerWidthWhenItMayNotExceed) {
    CQelPChartVisualObject chart;
    AddLineSeries(chart, {L"A", L"B"});
    CQelPChartLegendVisualObject legend;
    legend.SetRect(CQelPRect(0.0, 0.0, 500.0, 300.0));
    chart.AddRelatedLegend(&legend);
    LegendCanvas canvas(500, 300);
    CQelPSize size;
    legend.CalcSize(size, &canvas.gm);
    const double key = legend.GetColumnWidth(0), name = legend.GetColumnWidth(1);

    const CString strTitle = L"Traffic of every interface of the firewall";
    legend.GetFormat().showTitle = 1;
    legend.SetTitle(strTitle);
    legend.CalcSize(size, &canvas.gm);
    const QelPChartFormatLabel& t = legend.GetFormat().title;
    const CQelPSize text = canvas.gm.GetTextSize(strTitle, t.textFormat);
    // The title's padding (3 by default) on both sides.
    const double title = text.width + 6.0;
    ASSERT_GT(title, key + name);
    EXPECT_DOUBLE_EQ(text.height + 6.0, legend.GetTitleSize().height);
    const double more = (title - key - name) / 2.0;
    EXPECT_DOUBLE_EQ(key + more, legend.GetColumnWidth(0));
    EXPECT_DOUBLE_EQ(name + more, legend.GetColumnWidth(1));
    EXPECT_DOUBLE_EQ(title, size.width);

    // A legend narrower than the title: the columns stop at its inner width
    // (120 less twice the padding of 10).
    legend.GetFormat().titleMayExceed = 0;
    legend.SetRect(CQelPRect(0.0, 0.0, 120.0, 300.0));
    legend.CalcSize(size, &canvas.gm);
    const double inner = 100.0;
    ASSERT_GT(inner, key + name);
    EXPECT_DOUBLE_EQ(key + (inner - key - name) / 2.0, legend.GetColumnWidth(0));
    EXPECT_DOUBLE_EQ(name + (inner - key - name) / 2.0, legend.GetColumnWidth(1));
    EXPECT_DOUBLE_EQ(inner, size.width);
}

// Twelve rows in a legend 120 high, in a container window whose parent
// records the notifications.
class ChartLegendScroll : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ctrl.Create(CRect(0, 0, 600, 400), parent.Wnd(), 100));
        ctrl.SetGraphicsManager(new CQelPGraphicsManagerGDI(NULL, FALSE));
        chart = new CQelPChartVisualObject;
        chart->SetRect(CQelPRect(0.0, 0.0, 400.0, 400.0));
        AddLineSeries(*chart, {L"s1", L"s2", L"s3", L"s4", L"s5", L"s6", L"s7", L"s8", L"s9", L"s10", L"s11", L"s12"});
        legend = new CQelPChartLegendVisualObject;
        legend->SetRect(CQelPRect(400.0, 0.0, 600.0, 120.0));
        legend->SetID(9);
        ctrl.GetVisualContainer()->Add(chart);
        ctrl.GetVisualContainer()->Add(legend);
        chart->AddRelatedLegend(legend);
        canvas.reset(new LegendCanvas(600, 400));
        canvas->Draw(*legend);
    }
    void TearDown() override { ctrl.DestroyWindow(); }
    CQelPPoint Middle(const CQelPRect& r) const {
        return CQelPPoint((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
    }

    TestWindow parent;
    CQelPVisualContainerCtrl ctrl;
    CQelPChartVisualObject* chart = nullptr;
    CQelPChartLegendVisualObject* legend = nullptr;
    std::unique_ptr<LegendCanvas> canvas;
};

TEST_F(ChartLegendScroll, TheSecondButtonScrollsByHalfTheVisibleHeightAndVanishesAtTheEnd) {
    // The rows fill the height less the padding of 10; the columns are
    // centred across the width.
    const CQelPRect content = legend->GetContentRect();
    const double width = legend->GetColumnWidth(0) + legend->GetColumnWidth(1);
    const double left = 410.0 + (180.0 - width) / 2.0, right = left + width;
    EXPECT_EQ(CQelPRect(left, 10.0, right, 110.0), content);
    const CQelPLegendScrollButton& first = legend->GetScrollButton(TRUE);
    const CQelPLegendScrollButton& second = legend->GetScrollButton(FALSE);
    EXPECT_FALSE(first.IsVisible()) << "nothing to scroll back to at the top";
    ASSERT_TRUE(second.IsVisible());
    EXPECT_EQ(CQelPRect(right - 16.0, 94.0, right, 110.0), second.m_rect) << "16 x 16 at the right bottom corner";

    CQelPChartLegendVisualObject::HitInfo hit;
    legend->HitTest(Middle(second.m_rect), &hit);
    EXPECT_EQ(CQelPChartLegendVisualObject::HitSecondButton | CQelPChartLegendVisualObject::HitCell, hit.hitKind);

    EXPECT_TRUE(legend->OnMouseDown(0, Middle(second.m_rect)));
    EXPECT_DOUBLE_EQ(-50.0, legend->GetScrollOffset());
    EXPECT_EQ(1001, legend->GetAutoRepeatID()) << "a held button repeats";
    EXPECT_EQ(second.m_rect, legend->GetAutoRepeatRect());
    legend->OnMouseUp(0, Middle(second.m_rect));
    EXPECT_TRUE(legend->GetAutoRepeatRect().IsRectEmpty());
    canvas->Draw(*legend);
    ASSERT_TRUE(first.IsVisible());
    EXPECT_EQ(CQelPRect(right - 16.0, 10.5, right, 26.5), first.m_rect) << "at the top right, below half the outline";

    const double end = content.Height() - legend->GetMeasuredContentSize().height;
    ASSERT_LT(end, -100.0);
    for (int i = 0; i < 20 && second.IsVisible(); i++) {
        legend->OnScrollButtonClick(Middle(second.m_rect));
        canvas->Draw(*legend);
    }
    EXPECT_DOUBLE_EQ(end, legend->GetScrollOffset());
    EXPECT_FALSE(second.IsVisible());
    // The first button takes the rows back.
    EXPECT_TRUE(legend->OnScrollButtonClick(Middle(first.m_rect)));
    EXPECT_DOUBLE_EQ(end + 50.0, legend->GetScrollOffset());
}

TEST_F(ChartLegendScroll, AHeldButtonRepeatsThroughTheContainersTimer) {
    const CQelPRect button = legend->GetScrollButton(FALSE).m_rect;
    const CQelPPoint pt = Middle(button);
    MSG down = {ctrl.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM((int)pt.x, (int)pt.y)};
    ctrl.PreTranslateMessage(&down);
    EXPECT_DOUBLE_EQ(-50.0, legend->GetScrollOffset());
    MSG tick;
    ASSERT_TRUE(TakeTimerMessage(ctrl.GetSafeHwnd(), 2000, tick));
    EXPECT_EQ(1001u, tick.wParam);
    // The timer scrolls again while the cursor stays on the button.
    POINT ptScreen = {(LONG)pt.x, (LONG)pt.y};
    ::ClientToScreen(ctrl.GetSafeHwnd(), &ptScreen);
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    ctrl.PreTranslateMessage(&tick);
    EXPECT_DOUBLE_EQ(-100.0, legend->GetScrollOffset());
    MSG up = {ctrl.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM((int)pt.x, (int)pt.y)};
    ctrl.PreTranslateMessage(&up);
    EXPECT_FALSE(legend->IsCaptured());
}

TEST_F(ChartLegendScroll, ANonZeroAnswerToThePressStopsScrolling) {
    MessageRecorder messages(parent.Hwnd());
    const CQelPPoint pt = Middle(legend->GetScrollButton(FALSE).m_rect);
    EXPECT_TRUE(legend->OnMouseDown(0, pt));
    ASSERT_EQ(std::vector<WPARAM>{9}, messages.WParamsOf(QelM_ON_CHART_LEGEND_MOUSE_DOWN));
    const CQelPChartLegendVisualObject::HitInfo& hit = legend->GetHitInfo();
    EXPECT_EQ(0, hit.button);
    EXPECT_EQ(pt.y, hit.y);
    legend->OnMouseUp(0, pt);
    EXPECT_EQ(1, messages.Count(QelM_ON_CHART_LEGEND_MOUSE_UP));
    canvas->Draw(*legend);
    const double before = legend->GetScrollOffset();

    ASSERT_TRUE(SetWindowSubclass(parent.Hwnd(), RefusePresses, 1, 0));
    EXPECT_FALSE(legend->OnMouseDown(0, Middle(legend->GetScrollButton(FALSE).m_rect)));
    EXPECT_EQ(before, legend->GetScrollOffset());
    EXPECT_FALSE(legend->IsCaptured());
    RemoveWindowSubclass(parent.Hwnd(), RefusePresses, 1);
    // Another button than the left one scrolls nothing either.
    EXPECT_FALSE(legend->OnMouseDown(1, Middle(legend->GetScrollButton(FALSE).m_rect)));
    EXPECT_EQ(before, legend->GetScrollOffset());
}

TEST_F(ChartLegendScroll, TheAfterDrawMessageCarriesTheIdAndTheDrawFlags) {
    MessageRecorder messages(parent.Hwnd());
    canvas->Draw(*legend, 3);
    canvas->Draw(*legend, 2);
    const std::vector<WPARAM> expected = {MAKEWPARAM(9, 3), MAKEWPARAM(9, 2)};
    EXPECT_EQ(expected, messages.WParamsOf(QelM_ON_CHART_LEGEND_AFTER_DRAW));
    for (const MessageRecorder::Entry& e : messages.entries()) {
        if (e.msg == QelM_ON_CHART_LEGEND_AFTER_DRAW) {
            EXPECT_EQ((LPARAM)&canvas->gm, e.lParam);
        }
    }
}

TEST_F(ChartLegendScroll, TheTitleBandHitsAsTitleOnlyAndOutsideIsNothing) {
    legend->GetFormat().showTitle = 1;
    legend->SetTitle(L"Series");
    canvas->Draw(*legend);
    const CQelPRect content = legend->GetContentRect();
    CQelPChartLegendVisualObject::HitInfo hit;
    legend->HitTest(CQelPPoint(content.right - 2.0, content.top + 1.0), &hit);
    EXPECT_EQ(CQelPChartLegendVisualObject::HitTitle, hit.hitKind);
    EXPECT_EQ(nullptr, hit.cell);
    legend->HitTest(CQelPPoint(content.left + 30.0, content.top + legend->GetTitleSize().height + 5.0), &hit);
    EXPECT_EQ(CQelPChartLegendVisualObject::HitCell, hit.hitKind);
    ASSERT_NE(nullptr, hit.cell);
    EXPECT_EQ(chart->GetSeries(0), hit.cell->GetSeries());
    legend->HitTest(CQelPPoint(5.0, 5.0), &hit);
    EXPECT_EQ(0, hit.hitKind);
}

TEST(ChartLegendObject, WithoutAChartItDrawsAWhiteRectangleAndSendsNoAfterDraw) {
    TestWindow parent;
    CQelPVisualContainerCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(CRect(0, 0, 200, 200), parent.Wnd(), 100));
    CQelPChartLegendVisualObject* legend = new CQelPChartLegendVisualObject;
    legend->SetRect(CQelPRect(20.0, 20.0, 120.0, 100.0));
    ctrl.GetVisualContainer()->Add(legend);
    MessageRecorder messages(parent.Hwnd());
    LegendCanvas canvas(200, 200);
    canvas.Draw(*legend);
    EXPECT_EQ(RGB(255, 255, 255), canvas.dib.Pixel(21, 21));
    EXPECT_EQ(RGB(255, 255, 255), canvas.dib.Pixel(118, 98));
    EXPECT_EQ(RGB(0, 0, 0), canvas.dib.Pixel(10, 10));
    EXPECT_EQ(0, messages.Count(QelM_ON_CHART_LEGEND_AFTER_DRAW));
    CQelPSize size(1.0, 1.0);
    legend->GetContentSize(size, TRUE, &canvas.gm);
    EXPECT_EQ(CQelPSize(), size);
    ctrl.DestroyWindow();
}

TEST(ChartLegendObject, ADestroyedChartLeavesBothLegendsThatShowedIt) {
    CQelPChartLegendVisualObject first, second;
    LegendCanvas canvas(200, 200);
    {
        CQelPChartVisualObject other;
        std::unique_ptr<CQelPChartVisualObject> chart(new CQelPChartVisualObject);
        AddLineSeries(*chart, {L"a", L"b"});
        AddLineSeries(other, {L"c"});
        chart->AddRelatedLegend(&first);
        chart->AddRelatedLegend(&second);
        other.AddRelatedLegend(&second);
        first.SetRect(CQelPRect(0.0, 0.0, 200.0, 200.0));
        second.SetRect(CQelPRect(0.0, 0.0, 200.0, 200.0));
        canvas.Draw(second);
        EXPECT_EQ(3, second.GetEntryCount());
        EXPECT_EQ(2, chart->GetRelatedLegendCount());
        chart.reset();
        EXPECT_EQ(0, first.GetRelatedChartCount());
        ASSERT_EQ(1, second.GetRelatedChartCount());
        EXPECT_EQ(&other, second.GetRelatedChart(0));
        canvas.Draw(second);
        EXPECT_EQ(1, second.GetEntryCount()) << "only the other chart's series is left";
        // The pairing undone from the chart's side.
        EXPECT_TRUE(other.RemoveRelatedLegend(&second));
        EXPECT_EQ(0, second.GetRelatedChartCount());
        EXPECT_EQ(0, other.GetRelatedLegendCount());
        EXPECT_FALSE(second.RemoveRelatedChart(&other));
        other.AddRelatedLegend(&first);
    }
    EXPECT_EQ(0, first.GetRelatedChartCount());
    // A legend dying first leaves its chart's list.
    CQelPChartVisualObject chart;
    {
        CQelPChartLegendVisualObject legend;
        chart.AddRelatedLegend(&legend);
        EXPECT_EQ(1, chart.GetRelatedLegendCount());
    }
    EXPECT_EQ(0, chart.GetRelatedLegendCount());
}

// Theme 22 (white background, first series colour 5B9BD5, plain fills): the
// legend takes the chart's background and each key shows its series' colour.
TEST(ChartLegendObject, ItDrawsWithTheChartsBackgroundAndEachKeyInItsSeriesColour) {
    CQelPChartVisualObject chart;
    CQelPChartTheme theme(22);
    chart.m_theme.CopyFrom(theme);
    // Area series: their keys are rectangles in the series fill (a line
    // series' key is its line and marker).
    for (const wchar_t* name : {L"first", L"second"}) {
        CQelPChartSeries* pSeries = chart.CreateSeries(11, 1);
        pSeries->SetName(name);
        pSeries->AddDataPoint(10.0);
        pSeries->AddDataPoint(20.0);
        chart.AddSeries(pSeries);
    }
    CQelPChartLegendVisualObject legend;
    legend.SetRect(CQelPRect(0.0, 0.0, 200.0, 150.0));
    chart.AddRelatedLegend(&legend);
    LegendCanvas canvas(200, 150);
    canvas.Draw(legend);
    EXPECT_EQ(RGB(255, 255, 255), canvas.dib.Pixel(2, 2)) << "the padding shows the chart's background";
    const CQelPRect key = legend.GetEntry(0)->GetCell(0)->GetDrawnRect();
    ASSERT_FALSE(key.IsRectEmpty());
    EXPECT_EQ(RGB(0x5B, 0x9B, 0xD5),
              canvas.dib.Pixel((int)((key.left + key.right) / 2.0), (int)((key.top + key.bottom) / 2.0)));
    const CQelPRect key2 = legend.GetEntry(1)->GetCell(0)->GetDrawnRect();
    EXPECT_EQ(RGB(0xED, 0x7D, 0x31),
              canvas.dib.Pixel((int)((key2.left + key2.right) / 2.0), (int)((key2.top + key2.bottom) / 2.0)))
        << "the second series takes the theme's second colour";
}

namespace {

// A cell class of the application's own, made by its run-time class.
class CMarkedLegendCell : public CQelPChartLegendCell {
    DECLARE_DYNCREATE(CMarkedLegendCell)
};
IMPLEMENT_DYNCREATE(CMarkedLegendCell, CQelPChartLegendCell)

}  // namespace

TEST(ChartLegendObject, ChartTitleCellsLeadEveryRowAndACustomCellClassMakesTheCells) {
    CQelPChartVisualObject chart;
    chart.SetTitle(L"Firewall");
    AddLineSeries(chart, {L"In", L"Out"});
    CQelPChartLegendVisualObject legend;
    legend.SetRect(CQelPRect(0.0, 0.0, 300.0, 200.0));
    legend.GetFormat().chartTitleCells = 1;
    legend.SetCustomCellClass(RUNTIME_CLASS(CMarkedLegendCell));
    chart.AddRelatedLegend(&legend);
    LegendCanvas canvas(300, 200);
    CQelPSize size;
    legend.CalcSize(size, &canvas.gm);
    ASSERT_EQ(2, legend.GetEntryCount());
    ASSERT_EQ(3, legend.GetColumnCount());
    for (int i = 0; i < 2; i++) {
        const CQelPChartLegendEntry* pEntry = legend.GetEntry(i);
        ASSERT_EQ(3, pEntry->GetCellCount());
        EXPECT_EQ(CQelPChartLegendCell::KindChartTitle, pEntry->GetCell(0)->GetKind());
        EXPECT_EQ(L"Firewall", pEntry->GetCell(0)->GetText());
        EXPECT_EQ(nullptr, pEntry->GetCell(0)->GetSeries());
        EXPECT_EQ(CQelPChartLegendCell::KindKey, pEntry->GetCell(1)->GetKind());
        EXPECT_EQ(CQelPChartLegendCell::KindLabel, pEntry->GetCell(2)->GetKind());
        for (int c = 0; c < 3; c++) EXPECT_TRUE(pEntry->GetCell(c)->IsKindOf(RUNTIME_CLASS(CMarkedLegendCell)));
    }
    EXPECT_EQ(L"Out", legend.GetEntry(1)->GetCell(2)->GetText());
}

TEST(ChartLegendObject, SideBySideEveryEntryIsAsTallAsTheTallestAndTheButtonsSitAtTheBottomCorners) {
    CQelPChartVisualObject chart;
    AddLineSeries(chart, {L"first series", L"second series", L"third series", L"fourth series"});
    QelCreateChartTextFormat(chart.GetSeries(1)->GetSeriesFormat().label.textFormat, 24.0f);
    CQelPChartLegendVisualObject legend;
    legend.SetRect(CQelPRect(0.0, 0.0, 200.0, 80.0));
    legend.SetVerticalLayout(FALSE);
    chart.AddRelatedLegend(&legend);
    LegendCanvas canvas(200, 80);
    canvas.Draw(legend);
    ASSERT_EQ(4, legend.GetEntryCount());
    const double tallest = legend.GetEntry(1)->GetSize().height;
    for (int i = 0; i < 4; i++) {
        EXPECT_DOUBLE_EQ(tallest, legend.GetEntry(i)->GetSize().height);
        EXPECT_DOUBLE_EQ(tallest, legend.GetEntry(i)->GetCell(1)->GetSize().height);
    }
    for (int i = 1; i < 4; i++)
        EXPECT_DOUBLE_EQ(legend.GetEntry(i - 1)->GetPosition().x + legend.GetEntry(i - 1)->GetSize().width,
                         legend.GetEntry(i)->GetPosition().x);
    const CQelPRect content = legend.GetContentRect();
    EXPECT_DOUBLE_EQ(10.0, content.left) << "wider than the legend: the content fills its inner width";
    EXPECT_DOUBLE_EQ(190.0, content.right);
    const CQelPLegendScrollButton& second = legend.GetScrollButton(FALSE);
    ASSERT_TRUE(second.IsVisible());
    EXPECT_EQ(CQelPRect(174.0, content.bottom - 16.0, 190.0, content.bottom), second.m_rect);
    EXPECT_TRUE(legend.OnScrollButtonClick(CQelPPoint(180.0, content.bottom - 8.0)));
    EXPECT_DOUBLE_EQ(-90.0, legend.GetScrollOffset()) << "half the visible width";
    canvas.Draw(legend);
    EXPECT_EQ(CQelPRect(10.0, content.bottom - 16.0, 26.0, content.bottom), legend.GetScrollButton(TRUE).m_rect);
    // The large label is taller than the others' own size.
    CQelPSize own;
    legend.GetEntry(0)->CalcSize(own, &canvas.gm);
    EXPECT_LT(own.height, tallest);
}

TEST(ChartLegendObject, ANewChartThemeGivesTheFirstChartsLegendItsColoursAgain) {
    CQelPChartVisualObject chart;
    AddLineSeries(chart, {L"a"});
    CQelPChartLegendVisualObject legend;
    legend.SetRect(CQelPRect(0.0, 0.0, 100.0, 100.0));
    chart.AddRelatedLegend(&legend);
    legend.UpdateDefaultColors(FALSE);
    // Theme 0's background is white.
    EXPECT_EQ(RGB(255, 255, 255), (COLORREF)legend.GetFormat().backgroundFill.GetColor());
    legend.GetFormat().backgroundFill = CQelPBrush(CQelPColor(RGB(1, 2, 3)));
    legend.UpdateDefaultColors(FALSE);
    EXPECT_EQ(RGB(1, 2, 3), (COLORREF)legend.GetFormat().backgroundFill.GetColor()) << "a set brush stays";

    CQelPChartTheme dark(7);
    chart.m_theme.CopyFrom(dark);
    chart.OnColorThemeChanged();
    // Theme 7's background is black.
    EXPECT_EQ(RGB(0, 0, 0), (COLORREF)legend.GetFormat().backgroundFill.GetColor());
    EXPECT_FALSE(legend.IsContentCreated());
}

TEST(ChartLegendObject, WithoutAManagerItMeasuresWithOneOfItsOwn) {
    CQelPChartVisualObject chart;
    AddLineSeries(chart, {L"a", L"b"});
    CQelPChartLegendVisualObject legend;
    legend.SetRect(CQelPRect(0.0, 0.0, 100.0, 100.0));
    chart.AddRelatedLegend(&legend);
    CQelPSize size;
    legend.GetContentSize(size, TRUE, NULL);
    EXPECT_GT(size.width, 20.0);
    EXPECT_GT(size.height, 20.0);
    EXPECT_EQ(2, legend.GetEntryCount());
}
