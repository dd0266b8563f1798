// The toolbox in a tasks pane: its metrics, pages as groups as tall as their
// tools need, one selection for the whole pane, the search filter with its
// empty-result text and Escape, the pane's scrolling handed to the pages,
// its accessible children and the frame it paints around itself.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "DibCanvas.h"
#include "MessagePump.h"
#include "RecordingVisualManager.h"
#include "ToolBoxFixture.h"

using namespace toolboxtest;

TEST_F(ToolBoxExFixture, TheConstructorZeroesFiveMetricsAndKeepsWindowTasksOffTheMetrics) {
    CQelPToolBoxEx fresh;
    const QelTasksMetric zeroed[] = {QelTasksVertMargin, QelTasksHorzMargin, QelTasksGroupGap,
                                     QelTasksCaptionTextIndent, QelTasksCaptionVertOffset};
    for (QelTasksMetric nMetric : zeroed) EXPECT_EQ(0, fresh.GetOwnMetric(nMetric)) << "metric " << nMetric;
    const QelTasksMetric kept[] = {QelTasksCaptionHeight,   QelTasksTaskMinHeight, QelTasksTaskExtraGap,
                                   QelTasksTasksHorzOffset, QelTasksIconTextGap,   QelTasksTaskGap};
    for (QelTasksMetric nMetric : kept) EXPECT_EQ(-1, fresh.GetOwnMetric(nMetric)) << "metric " << nMetric;
    EXPECT_FALSE(fresh.GetWindowTasksUseMetrics());
    EXPECT_TRUE(fresh.IsAnimationEnabled());
    EXPECT_TRUE(fresh.IsToolBox());
    EXPECT_FALSE(pane.IsScrollButtonsEnabled()) << "the pane scrolls with its scroll bar";
}

TEST_F(ToolBoxExFixture, AGroupIsAsTallAsItsToolsNeed) {
    CStringArray tools;
    NumberedLabels(5, tools);
    CQelPToolBoxPage* pList = AddPage(L"List", tools, QelToolBoxModeList, CSize(16, 20));
    ASSERT_NE(nullptr, pList);
    const int S = Unit();
    const int R = pList->GetRowHeight();
    EXPECT_EQ(R * 5 + 2 * S, pList->GetRequiredHeight());
    EXPECT_EQ(R * 5 + 2 * S, pane.GetTask(0, 0)->m_nWindowHeight);
    CRect rectPage;
    pList->GetClientRect(rectPage);
    EXPECT_EQ(R * 5 + 2 * S, rectPage.Height());

    // Icon mode: cells of 16 + 3S in the page's width less S at both sides.
    CQelPToolBoxPage* pIcons = AddPage(L"Icons", tools, QelToolBoxModeIcon, CSize(16, 16));
    ASSERT_NE(nullptr, pIcons);
    CRect rectIcons;
    pIcons->GetClientRect(rectIcons);
    const int nCell = 16 + 3 * S;
    const int nPerRow = (rectIcons.Width() - 2 * S) / nCell;
    ASSERT_GT(nPerRow, 0);
    const int nRows = (5 + nPerRow - 1) / nPerRow;
    EXPECT_EQ(nCell * nRows + 2 * S, pIcons->GetRequiredHeight());
    EXPECT_FALSE(pIcons->GetButton(4)->m_Rect.IsRectEmpty()) << "the last tool shows inside its page";
    EXPECT_LE(pIcons->GetButton(4)->m_Rect.bottom, rectIcons.bottom);
}

TEST_F(ToolBoxExFixture, AClickInOnePageClearsTheSelectionOfEveryOtherPage) {
    CStringArray tools;
    NumberedLabels(3, tools);
    CQelPToolBoxPage* pFirst = AddPage(L"One", tools);
    CQelPToolBoxPage* pSecond = AddPage(L"Two", tools);
    FlushEvents();
    LeftClickTool(pFirst, 2);
    EXPECT_EQ(2, pFirst->GetSelected());
    EXPECT_EQ(0, pane.GetSelectedPage());
    MSG msg;
    ASSERT_TRUE(TakeCommand(host.Hwnd(), msg));
    EXPECT_EQ((WPARAM)kToolBoxId, msg.wParam);
    EXPECT_EQ((LPARAM)pane.GetSafeHwnd(), msg.lParam);

    LeftClickTool(pSecond, 0);
    EXPECT_EQ(0, pSecond->GetSelected());
    EXPECT_EQ(-1, pFirst->GetSelected()) << "one tool of the pane is selected";
    EXPECT_FALSE(pFirst->GetButton(2)->m_bIsSelected);
    EXPECT_EQ(1, pane.GetSelectedPage());
    EXPECT_EQ(2, pane.DeselectOtherPages(1)) << "answers the page count";

    // A right click clears the other pages too, without a command.
    DrainCommands(host.Hwnd());
    RightClickTool(pFirst, 1);
    EXPECT_EQ(1, pFirst->GetSelected());
    EXPECT_EQ(-1, pSecond->GetSelected());
    EXPECT_FALSE(TakeCommand(host.Hwnd(), msg));
}

TEST_F(ToolBoxExFixture, TheFilterKeepsMatchingToolsAndDropsPagesWithoutOne) {
    CStringArray controls, shapes;
    Labels({L"Button", L"Tab Control", L"Label"}, controls);
    Labels({L"Circle", L"Square"}, shapes);
    CQelPToolBoxPage* pControls = AddPage(L"Controls", controls);
    CQelPToolBoxPage* pShapes = AddPage(L"Shapes", shapes);
    ASSERT_TRUE(pane.CollapseGroup(1, TRUE, FALSE));

    pane.SetFilterText(L"  ab ");
    EXPECT_EQ(CString(L"AB"), pane.GetFilterText()) << "upper-cased and trimmed";
    EXPECT_FALSE(pControls->GetButton(0)->m_bVisible) << "Button";
    EXPECT_TRUE(pControls->GetButton(1)->m_bVisible) << "Tab Control";
    EXPECT_TRUE(pControls->GetButton(2)->m_bVisible) << "Label";
    EXPECT_TRUE(pControls->GetButton(0)->m_Rect.IsRectEmpty()) << "a hidden tool takes no cell";
    EXPECT_EQ(Unit(), pControls->GetButton(1)->m_Rect.top) << "the first match moves up";
    EXPECT_TRUE(pane.GetGroup(0)->m_bIsVisible);
    EXPECT_FALSE(pane.GetGroup(1)->m_bIsVisible) << "Shapes has no match";
    EXPECT_TRUE(pane.GetGroup(1)->m_bIsCollapsed) << "and its group stays collapsed";
    EXPECT_EQ(1, pane.GetPageCount(TRUE));
    EXPECT_EQ(2, pane.GetPageCount(FALSE));
    EXPECT_EQ(pControls, pane.GetPage(0, TRUE));
    EXPECT_EQ(pControls->GetRowHeight() * 2 + 2 * Unit(), pControls->GetRequiredHeight());

    // A match in a collapsed group opens it.
    pane.SetFilterText(L"sq");
    EXPECT_TRUE(pane.GetGroup(1)->m_bIsVisible);
    EXPECT_FALSE(pane.GetGroup(1)->m_bIsCollapsed);
    EXPECT_EQ(pShapes, pane.GetPage(0, TRUE));

    pane.SetFilterText(NULL);
    for (int i = 0; i < 3; i++) EXPECT_TRUE(pControls->GetButton(i)->m_bVisible);
    EXPECT_TRUE(pane.GetGroup(0)->m_bIsVisible);
    EXPECT_TRUE(pane.GetGroup(1)->m_bIsVisible);
}

TEST_F(ToolBoxExFixture, TheSearchBoxFiltersAsItsTextChangesAndEscapeClearsIt) {
    CStringArray controls;
    Labels({L"Button", L"Tab Control"}, controls);
    CQelPToolBoxPage* pControls = AddPage(L"Controls", controls);
    ASSERT_TRUE(pane.EnableSearchBox(TRUE, L"Search", L"No tools match"));
    CQelPEdit& box = pane.GetSearchBox();
    ASSERT_NE(nullptr, box.GetSafeHwnd());
    EXPECT_EQ(1, box.GetDlgCtrlID());
    EXPECT_EQ(box.GetSafeHwnd(), pane.GetHeaderWindow());

    box.SetWindowText(L"tab");
    EXPECT_EQ(CString(L"TAB"), pane.GetFilterText());
    EXPECT_FALSE(pControls->GetButton(0)->m_bVisible);

    box.SetFocus();
    MSG msg = {};
    msg.hwnd = box.GetSafeHwnd();
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_ESCAPE;
    EXPECT_TRUE(pane.PreTranslateMessage(&msg)) << "Escape is swallowed";
    EXPECT_EQ(0, box.GetWindowTextLength());
    EXPECT_TRUE(pane.GetFilterText().IsEmpty());
    EXPECT_TRUE(pControls->GetButton(0)->m_bVisible);
    EXPECT_EQ(pane.GetSafeHwnd(), ::GetFocus());

    // Other keys reach the box once, whoever hands them on.
    MessageRecorder keys(box.GetSafeHwnd());
    msg.wParam = 'A';
    if (!pane.PreTranslateMessage(&msg)) ::DispatchMessageW(&msg);
    EXPECT_EQ(std::vector<WPARAM>({'A'}), keys.WParamsOf(WM_KEYDOWN)) << "other keys go on";
}

TEST_F(ToolBoxExFixture, WithNoMatchThePaneWritesItsEmptyResultText) {
    CStringArray controls;
    Labels({L"Button"}, controls);
    AddPage(L"Controls", controls);
    ASSERT_TRUE(pane.EnableSearchBox(TRUE, L"Search", L"No tools match"));
    CRect rectClient;
    pane.GetClientRect(rectClient);
    const COLORREF clrText = RGB(200, 0, 0);
    const COLORREF clrSaved = g_QelGlobalData.clrThemeText;
    g_QelGlobalData.clrThemeText = clrText;

    DibCanvas before(rectClient.Width(), rectClient.Height());
    pane.OnFillBackground(&before.cdc(), rectClient);
    EXPECT_EQ(0, before.Count(clrText)) << "a page shows: no text";

    pane.SetFilterText(L"zz");
    DibCanvas after(rectClient.Width(), rectClient.Height());
    pane.OnFillBackground(&after.cdc(), rectClient);
    g_QelGlobalData.clrThemeText = clrSaved;
    const CRect rectAbove(rectClient.left, rectClient.top, rectClient.right, rectClient.Height() / 3);
    const CRect rectBelow(rectClient.left, rectClient.Height() / 3, rectClient.right, rectClient.bottom);
    EXPECT_GT(after.Count(clrText, rectBelow), 0) << "the text below the first third";
    EXPECT_EQ(0, after.Count(clrText, rectAbove));
    const CRect rectMargin(rectClient.left, rectClient.top, rectClient.left + 10, rectClient.bottom);
    EXPECT_EQ(0, after.Count(clrText, rectMargin)) << "10 pixels kept at the left";
}

TEST_F(ToolBoxExFixture, ThePanesScrollingMovesTheToolsOfItsPages) {
    CStringArray tools;
    NumberedLabels(40, tools);
    CQelPToolBoxPage* pPage = AddPage(L"Many", tools);
    ASSERT_GT(pane.GetScrollMax(), 0) << "40 tools overflow the pane";
    for (int i = 0; i < 4; i++) pane.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    ASSERT_GT(pane.GetScrollRowOffset(), 0);
    ASSERT_GT(pPage->GetPixelOffset(), 0) << "the page is told the pixels hidden above";
    // The first tools are above the visible part: not shown.
    EXPECT_TRUE(pPage->GetButton(0)->m_Rect.IsRectEmpty());
    int nFirstShown = -1;
    for (int i = 0; i < 40 && nFirstShown < 0; i++)
        if (!pPage->GetButton(i)->m_Rect.IsRectEmpty()) nFirstShown = i;
    ASSERT_GT(nFirstShown, 0);
    EXPECT_GE(pPage->GetButton(nFirstShown)->m_Rect.bottom, 0);
}

TEST_F(ToolBoxExFixture, TheSearchBoxIsAnAccessibleChildBeforeTheGroups) {
    CStringArray tools;
    NumberedLabels(2, tools);
    AddPage(L"One", tools);
    AddPage(L"Two", tools);
    long nCount = 0;
    EXPECT_EQ(S_OK, pane.get_accChildCount(&nCount));
    EXPECT_EQ(2, nCount) << "the two groups";
    ASSERT_TRUE(pane.EnableSearchBox(TRUE, L"Search", L"None"));
    EXPECT_EQ(S_OK, pane.get_accChildCount(&nCount));
    EXPECT_EQ(3, nCount) << "the search box, then the groups";
    VARIANT child;
    ::VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = 1;
    IDispatch* pDispatch = NULL;
    EXPECT_EQ(S_OK, pane.get_accChild(child, &pDispatch));
    ASSERT_NE(nullptr, pDispatch);
    pDispatch->Release();
    child.lVal = 3;
    pDispatch = NULL;
    EXPECT_EQ(S_OK, pane.get_accChild(child, &pDispatch)) << "the second group";
    if (pDispatch != NULL) pDispatch->Release();
}

namespace {

// A recording look that keeps the rectangle of the tasks pane border.
class ToolBoxBorderLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(ToolBoxBorderLook)
public:
    static std::vector<CRect> borders;
    void OnDrawTasksPaneBorder(CDC* pDC, const RECT* pRect) override {
        borders.push_back(pRect != NULL ? CRect(*pRect) : CRect(-1, -1, -1, -1));
        RecordingVisualManager::OnDrawTasksPaneBorder(pDC, pRect);
    }
};
IMPLEMENT_DYNCREATE(ToolBoxBorderLook, RecordingVisualManager)
std::vector<CRect> ToolBoxBorderLook::borders;

}  // namespace

// The toolbox frames its whole client area through the look, once a paint.
TEST_F(ToolBoxExFixture, ThePaintFramesTheWholeClientArea) {
    RecordingLookScope border(RUNTIME_CLASS(ToolBoxBorderLook));
    CStringArray tools;
    NumberedLabels(3, tools);
    ASSERT_NE(nullptr, AddPage(L"One", tools));
    CRect rectClient;
    pane.GetClientRect(rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height());
    ToolBoxBorderLook::borders.clear();
    pane.DoPaint(&canvas.cdc());
    ASSERT_EQ(1u, ToolBoxBorderLook::borders.size());
    EXPECT_EQ(rectClient, ToolBoxBorderLook::borders[0]);
}
