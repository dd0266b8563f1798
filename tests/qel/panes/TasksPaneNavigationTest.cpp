// The tasks pane's pages and their navigation: the pages menu, the history
// drop-down of Back, the navigation toolbar, the docked pane's caption
// buttons with their tooltips, and the pane's own floating frame.
#include <afxwin.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "CQelPFrameWnd.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPTaskPaneMiniFrameWnd.h"
#include "CQelPTasksPaneHistoryButton.h"
#include "CQelPTasksPaneMenuButton.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "TasksPaneFixture.h"

using namespace taskstest;

namespace {

// The tooltip text a window gives for tool nTool of its tooltip control.
CString TasksToolTipText(CWnd& wnd, CToolTipCtrl* pToolTip, UINT_PTR nTool) {
    NMTTDISPINFOW info = {};
    info.hdr.hwndFrom = pToolTip != NULL ? pToolTip->GetSafeHwnd() : NULL;
    info.hdr.idFrom = nTool;
    info.hdr.code = TTN_NEEDTEXTW;
    wnd.SendMessage(WM_NOTIFY, nTool, (LPARAM)&info);
    return info.lpszText != NULL ? CString(info.lpszText) : CString();
}

// The toolbar button of a command, or NULL.
CQelPToolbarButton* TasksToolbarButton(CQelPToolBar& bar, UINT nID) {
    for (int i = 0; i < bar.GetCount(); i++)
        if (bar.GetButton(i)->m_nID == nID) return bar.GetButton(i);
    return NULL;
}

// A library frame that refuses to let its docking panes close by their
// caption's close button.
class TasksRefusingFrame : public CQelPFrameWnd {
public:
    BOOL OnCloseDockingBar(CQelPDockingControlBar* /*pBar*/) override { return FALSE; }
};

// A library frame with docking, hidden, and a tasks pane docked at its left.
class TasksDockedFrame {
public:
    explicit TasksDockedFrame(DWORD dwPaneStyle = 0, CQelPFrameWnd* pFrame = new CQelPFrameWnd) : frame_(pFrame) {
        frame_->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(40, 40, 840, 640));
        frame_->EnableDocking(CBRS_ALIGN_ANY);
        frame_->RecalcLayout();
        created_ = pane.Create(L"Tasks", frame_, CRect(0, 0, 220, 400), TRUE, 601,
                               WS_CHILD | WS_VISIBLE | CBRS_LEFT | dwPaneStyle) != FALSE;
        if (!created_) return;
        pane.SetEnabledAlignment(CBRS_ALIGN_ANY);
        pane.DockToFrameWindow(CBRS_ALIGN_LEFT);
    }
    ~TasksDockedFrame() {
        if (pane.GetSafeHwnd() != NULL) pane.DestroyWindow();
        if (frame_->GetSafeHwnd() != NULL) frame_->DestroyWindow();  // the frame deletes itself
    }
    TasksDockedFrame(const TasksDockedFrame&) = delete;
    TasksDockedFrame& operator=(const TasksDockedFrame&) = delete;
    bool Created() const { return created_; }
    // Floats the pane; its floating frame, or NULL.
    CQelPMiniFrameWnd* Float() {
        if (!pane.FloatControlBar(CRect(300, 200, 520, 480), 0, true)) return NULL;
        return pane.GetParentMiniFrame(TRUE);
    }

    TestTasksPane pane;

private:
    CQelPFrameWnd* frame_;
    bool created_ = false;
};

}  // namespace

// The toolbar's Close command closes the pane itself: the frame that
// guards the caption's close button is not asked.
TEST(TasksPaneNavigation, TheCloseCommandClosesThePaneWhateverTheFrameSaysToTheCaptionButton) {
    TasksDockedFrame docked(0, new TasksRefusingFrame);
    ASSERT_TRUE(docked.Created());
    ASSERT_TRUE(docked.pane.IsWindowVisible() || (docked.pane.GetStyle() & WS_VISIBLE) != 0);
    docked.pane.SendMessage(WM_COMMAND, 17023);
    EXPECT_EQ(0u, docked.pane.GetStyle() & WS_VISIBLE) << "the pane is still shown";
}

TEST(TasksPaneNavigation, ThePagesMenuListsThePagesUnderOneCommandWithTheActiveOneChecked) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create(L"Home"));
    f.pane.AddPage(L"Rules");
    f.pane.AddPage(L"Logs");
    f.pane.SetActivePage(1);
    CMenu menu;
    menu.Attach(f.pane.CreatePagesMenu());
    ASSERT_EQ(3, menu.GetMenuItemCount());
    const LPCTSTR names[] = {L"Home", L"Rules", L"Logs"};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(17024u, menu.GetMenuItemID(i)) << i;
        CString strName;
        menu.GetMenuString(i, strName, MF_BYPOSITION);
        EXPECT_EQ(CString(names[i]), strName) << i;
        EXPECT_EQ(i == 1 ? (UINT)MF_CHECKED : 0u, menu.GetMenuState(i, MF_BYPOSITION) & MF_CHECKED) << i;
    }
    // An item chosen from the menu shows its page.
    QelLastMenuCommandIndex = 2;
    f.pane.SendMessage(WM_COMMAND, 17024);
    EXPECT_EQ(2, f.pane.GetActivePage());
}

TEST(TasksPaneNavigation, TheThirdEntryOfTheBackListGoesThreeStepsBack) {
    TasksPaneFixture f;
    f.pane.EnableHistoryMenuButtons(TRUE);
    ASSERT_TRUE(f.Create(L"P0"));
    for (LPCTSTR name : {L"P1", L"P2", L"P3", L"P4"}) f.pane.AddPage(name);
    for (int page : {1, 2, 3, 4}) f.pane.SetActivePage(page);
    CQelPTasksPaneHistoryButton* pBack = f.pane.GetNavigationToolBar().m_pBtnBack;
    ASSERT_NE(nullptr, pBack);
    // The list holds the pages behind, nearest first.
    ASSERT_EQ(4, pBack->m_lstNames.GetCount());
    EXPECT_EQ(L"P3", pBack->m_lstNames.GetHead());
    EXPECT_EQ(L"P0", pBack->m_lstNames.GetTail());

    pBack->m_bClickedOnMenu = TRUE;
    QelLastMenuCommandIndex = 2;
    f.pane.SendMessage(WM_COMMAND, 17020);
    EXPECT_EQ(1, f.pane.GetHistoryPosition());
    EXPECT_EQ(1, f.pane.GetActivePage());
    // An index at or beyond the position: one step.
    pBack->m_bClickedOnMenu = TRUE;
    QelLastMenuCommandIndex = 1;
    f.pane.SendMessage(WM_COMMAND, 17020);
    EXPECT_EQ(0, f.pane.GetHistoryPosition());
    // Forward's list: the third entry ahead.
    CQelPTasksPaneHistoryButton* pForward = f.pane.GetNavigationToolBar().m_pBtnForward;
    ASSERT_NE(nullptr, pForward);
    pForward->m_bClickedOnMenu = TRUE;
    QelLastMenuCommandIndex = 2;
    f.pane.SendMessage(WM_COMMAND, 17021);
    EXPECT_EQ(3, f.pane.GetHistoryPosition());
    // A plain click on Forward: one step.
    f.pane.SendMessage(WM_COMMAND, 17021);
    EXPECT_EQ(4, f.pane.GetHistoryPosition());
}

TEST(TasksPaneNavigation, TheToolbarIsAGripperlessTopBarOfTwelvePixelImagesOnAnEightBitScreen) {
    DisplayRecordScope display;
    TasksPaneFixture f;
    f.look().Look();  // a look made refreshes the display record
    g_QelGlobalData.nBitsPerPixel = 8;
    f.pane.EnableNavigationToolbar(TRUE);
    ASSERT_TRUE(f.Create());
    CQelPTasksPaneToolBar& bar = f.pane.GetNavigationToolBar();
    ASSERT_NE(nullptr, bar.GetSafeHwnd());
    EXPECT_EQ((DWORD)WS_CHILD, bar.GetStyle() & (WS_CHILD | WS_POPUP));
    EXPECT_EQ(0x2838u, bar.GetBarStyle() & 0x402838u) << "top, bottom border, fly-by, tooltips, hidden in place";
    CString strText;
    bar.GetWindowText(strText);
    EXPECT_EQ(L"TasksPane toolbar", strText);
    EXPECT_EQ(&f.pane, bar.GetOwner());
    EXPECT_EQ(CSize(12, 12), bar.GetImageSize());
    EXPECT_EQ(CSize(20, 20), bar.GetButtonSize());
    // Back, Forward, Home, a separator, the pages menu, Close.
    ASSERT_EQ(6, bar.GetCount());
    const UINT ids[] = {17020, 17021, 17022, 0, 0, 17023};
    const LPCTSTR texts[] = {L"后退", L"前进", L"主页", L"", L"Tasks", L"关闭"};
    for (int i = 0; i < 6; i++) {
        if (i == 4) continue;
        EXPECT_EQ(ids[i], bar.GetButton(i)->m_nID) << i;
        EXPECT_EQ(CString(texts[i]), bar.GetButton(i)->m_strText) << i;
    }

    // One page: no toolbar. Two: the toolbar on top, the menu button over the
    // rest of the row and Close hidden beside it.
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_TRUE(f.pane.GetToolbarRect().IsRectEmpty());
    f.pane.AddPage(L"Second");
    f.pane.RecalcAll(TRUE);
    EXPECT_TRUE(bar.IsWindowVisible());
    const CRect rectBar = f.pane.GetToolbarRect();
    EXPECT_EQ(rectBar.bottom, f.pane.GetTasksArea().top);
    EXPECT_GT(rectBar.Height(), 0);
    CQelPToolbarButton* pMenuButton = bar.GetButton(4);
    ASSERT_TRUE(pMenuButton->IsKindOf(RUNTIME_CLASS(CQelPTasksPaneMenuButton)));
    CRect client;
    bar.GetClientRect(&client);
    const CRect rectMenu = pMenuButton->Rect();
    EXPECT_EQ(std::max(client.right - 1, rectMenu.left + 3 * rectMenu.Height()), rectMenu.right);
    EXPECT_TRUE(TasksToolbarButton(bar, 17023)->IsHidden());
    // Tooltips: the pages menu has the string of the other panes.
    CString strTip;
    EXPECT_TRUE(bar.OnUserToolTip(pMenuButton, strTip));
    EXPECT_EQ(L"其他任务窗格", strTip);
    EXPECT_TRUE(bar.OnUserToolTip(bar.GetButton(0), strTip));
    EXPECT_EQ(L"后退", strTip);
}

TEST(TasksPaneNavigation, TheToolbarStripsHoldFourSquareImages) {
    const struct {
        UINT id;
        int size;
    } strips[] = {{17052, 16}, {17019, 12}};
    for (const auto& s : strips) {
        HBITMAP hbm = (HBITMAP)::LoadImageW(::GetModuleHandleW(NULL), MAKEINTRESOURCEW(s.id), IMAGE_BITMAP, 0, 0,
                                            LR_CREATEDIBSECTION);
        ASSERT_NE(nullptr, hbm) << s.id;
        BITMAP bm = {};
        ::GetObject(hbm, sizeof(bm), &bm);
        EXPECT_EQ(4 * s.size, bm.bmWidth) << s.id;
        EXPECT_EQ(s.size, bm.bmHeight) << s.id;
        ::DeleteObject(hbm);
    }
}

TEST(TasksPaneNavigation, TheHighColourToolbarHasSixteenPixelImages) {
    DisplayRecordScope display;
    TasksPaneFixture f;
    f.look().Look();  // a look made refreshes the display record
    g_QelGlobalData.nBitsPerPixel = 32;
    g_QelGlobalData.bHighColorEffects = TRUE;
    g_QelGlobalData.bIsHighContrastBlack = g_QelGlobalData.bIsHighContrastWhite = FALSE;
    ASSERT_TRUE(f.Create());
    EXPECT_EQ(CSize(16, 16), f.pane.GetNavigationToolBar().GetImageSize());
    EXPECT_EQ(CSize(24, 24), f.pane.GetNavigationToolBar().GetButtonSize());
}

TEST(TasksPaneNavigation, DockedCaptionButtonsOnceHiddenStayHiddenAndFollowTheHistory) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create(L"Tasks", CRect(0, 0, 260, 400), TRUE));
    DibCanvas canvas(260, 40);
    CDC* pDC = CDC::FromHandle(canvas.dc());
    auto hidden = [&](UINT nHit) { return f.pane.FindCaptionButton(nHit)->m_bHidden; };
    for (UINT nHit : {23u, 24u, 25u}) ASSERT_NE(nullptr, f.pane.FindCaptionButton(nHit)) << nHit;
    f.pane.DrawCaption(pDC, CRect(0, 0, 260, 20));
    EXPECT_TRUE(hidden(23) && hidden(24) && hidden(25));

    // Pages added later do not bring the docked pane's buttons back.
    f.pane.AddPage(L"Second");
    f.pane.DrawCaption(pDC, CRect(0, 0, 260, 20));
    EXPECT_TRUE(hidden(23) && hidden(24) && hidden(25));
    EXPECT_FALSE(f.pane.FindCaptionButton(23)->m_bEnabled);
    f.pane.SetActivePage(1);
    f.pane.DrawCaption(pDC, CRect(0, 0, 260, 20));
    EXPECT_TRUE(f.pane.FindCaptionButton(23)->m_bEnabled);
    EXPECT_FALSE(f.pane.FindCaptionButton(24)->m_bEnabled);

    // Shown by the program with two pages, they stay shown; the toolbar
    // option hides them all.
    for (UINT nHit : {23u, 24u, 25u}) f.pane.FindCaptionButton(nHit)->m_bHidden = FALSE;
    f.pane.DrawCaption(pDC, CRect(0, 0, 260, 20));
    EXPECT_FALSE(hidden(23) || hidden(24) || hidden(25));
    f.pane.EnableNavigationToolbar(TRUE);
    f.pane.DrawCaption(pDC, CRect(0, 0, 260, 20));
    EXPECT_TRUE(hidden(23) && hidden(24) && hidden(25));

    // Tooltips of tools 4 to 6: the library strings.
    CToolTipCtrl* pTip = f.pane.GetToolTip();
    ASSERT_NE(nullptr, pTip);
    EXPECT_EQ(L"后退", TasksToolTipText(f.pane, pTip, 4));
    EXPECT_EQ(L"前进", TasksToolTipText(f.pane, pTip, 5));
    EXPECT_EQ(L"其他任务窗格", TasksToolTipText(f.pane, pTip, 6));
    // Back and Forward as caption buttons walk the history.
    f.pane.OnPressCaptionButton(23);
    EXPECT_EQ(0, f.pane.GetActivePage());
    f.pane.OnPressCaptionButton(24);
    EXPECT_EQ(1, f.pane.GetActivePage());
}

TEST(TasksPaneNavigation, TheFloatingFrameCarriesTheNavigationButtonsWithItsOwnTooltips) {
    TasksDockedFrame f;
    ASSERT_TRUE(f.Created());
    CQelPMiniFrameWnd* pMini = f.Float();
    ASSERT_NE(nullptr, pMini);
    CQelPTaskPaneMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPTaskPaneMiniFrameWnd, pMini);
    ASSERT_NE(nullptr, pFrame);
    CRect border;
    pFrame->CalcBorderSize(border);
    EXPECT_EQ(CRect(3, 3, 3, 3), border);
    EXPECT_EQ(0x70u, pFrame->GetCaptionButtonFlags() & 0x70u);
    for (UINT nHit : {23u, 24u, 25u}) ASSERT_NE(nullptr, pFrame->FindCaptionButton(nHit)) << nHit;

    // One page: hidden; two pages: shown, Back disabled until there is history.
    pFrame->SendMessage(WM_NCPAINT);
    EXPECT_TRUE(pFrame->FindCaptionButton(23)->m_bHidden);
    f.pane.AddPage(L"Second");
    pFrame->SendMessage(WM_NCPAINT);
    EXPECT_FALSE(pFrame->FindCaptionButton(23)->m_bHidden);
    EXPECT_FALSE(pFrame->FindCaptionButton(25)->m_bHidden);
    EXPECT_FALSE(pFrame->FindCaptionButton(23)->m_bEnabled);
    f.pane.SetActivePage(1);
    pFrame->SendMessage(WM_NCPAINT);
    EXPECT_TRUE(pFrame->FindCaptionButton(23)->m_bEnabled);
    EXPECT_FALSE(pFrame->FindCaptionButton(24)->m_bEnabled);
    // Its own frame: no navigation toolbar.
    EXPECT_FALSE(f.pane.NeedsToolbarNavigation());

    // Tool n is the n-th button of the list, and each of the three went to
    // the head of the list in turn: the pages button first, then Forward, then Back.
    CToolTipCtrl* pTip = pFrame->GetToolTip();
    ASSERT_NE(nullptr, pTip);
    EXPECT_EQ(L"Other Tasks Pane", TasksToolTipText(*pFrame, pTip, 1));
    EXPECT_EQ(L"Forward", TasksToolTipText(*pFrame, pTip, 2));
    EXPECT_EQ(L"Back", TasksToolTipText(*pFrame, pTip, 3));
    // Back pressed in the floating caption.
    pFrame->OnPressButtons(23);
    EXPECT_EQ(0, f.pane.GetActivePage());
}

TEST(TasksPaneNavigation, APaneFloatingInAMultiPaneFrameShowsTheToolbarForSeveralPages) {
    TasksDockedFrame f(CBRS_FLOAT_MULTI);
    ASSERT_TRUE(f.Created());
    ASSERT_NE(nullptr, f.Float());
    EXPECT_FALSE(f.pane.GetParentMiniFrame(TRUE)->IsKindOf(RUNTIME_CLASS(CQelPTaskPaneMiniFrameWnd)));
    EXPECT_TRUE(f.pane.NeedsToolbarNavigation());
    f.pane.AddPage(L"Second");
    f.pane.RecalcAll(TRUE);
    EXPECT_TRUE(f.pane.GetNavigationToolBar().IsWindowVisible());
}

// A change of page hides the window tasks of the page left, starts the new
// page at its top, moves a focus held on the old page to the new page's
// first item, and names the pane after its caption once it has two pages;
// going back shows the old page's window again.
TEST(TasksPaneNavigation, AChangeOfPageHidesTheOldWindowsAndStartsAtTheTop) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create(L"Tasks", CRect(0, 0, 260, 220)));
    // The window first, so that it is in view at the top of its page.
    const int g0 = f.pane.AddGroup(0, L"Zero");
    CWnd window;
    ASSERT_TRUE(window.Create(L"STATIC", L"", WS_CHILD, CRect(0, 0, 5, 5), &f.pane, 960));
    f.pane.AddWindow(g0, window.GetSafeHwnd(), 24);
    for (int i = 0; i < 20; i++) f.pane.AddTask(g0, L"Link", -1, 100 + i);
    const int nSecond = f.pane.AddPage(L"Second");
    const int g1 = f.AddLinks(L"One", 2, 300, nSecond);
    f.pane.RecalcAll(TRUE);
    ASSERT_GT(f.pane.GetScrollMax(), 0);
    f.pane.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 2));
    ASSERT_EQ(2, f.pane.m_nScrollOffset);
    f.pane.SetFocusedItem(f.pane.GetTask(g0, 5), NULL);
    CString strText;
    f.pane.GetWindowText(strText);
    EXPECT_EQ(L"Tasks", strText) << "two pages: the pane's caption";

    f.pane.SetActivePage(nSecond);
    EXPECT_EQ(nSecond, f.pane.GetActivePage());
    EXPECT_FALSE(window.IsWindowVisible());
    EXPECT_EQ(0, f.pane.m_nScrollOffset);
    EXPECT_EQ(nullptr, f.pane.GetFocusedTask());
    EXPECT_EQ(f.pane.GetGroup(g1), f.pane.GetFocusedGroup()) << "the new page's first caption";

    f.pane.GoBack();
    EXPECT_EQ(0, f.pane.GetActivePage());
    EXPECT_EQ(0, f.pane.m_nScrollOffset);
    EXPECT_TRUE(window.IsWindowVisible());
    window.DestroyWindow();
}
