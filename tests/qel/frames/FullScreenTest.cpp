// Full-screen mode of the library frames: the frame grows so that its
// document area covers the monitor, the bars hide and come back, the restore
// toolbar carries the one command, and Esc, closing and the size limits go
// through the mode.
#include <afxres.h>
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelFullScreenToolbar.h"
#include "CQelPAutoHideDockBar.h"
#include "CQelPBaseTabWnd.h"
#include "CQelPFullScreenImpl.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPTabbedControlBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPWorkspace.h"
#include "DockingFixture.h"
#include "FullScreenMonitor.h"
#include "MDITestFrames.h"
#include "PaneFixture.h"
#include "QelGlobalData.h"

namespace {

// The shell's application-bar answers: an auto-hide bar on one edge and the
// taskbar state.
struct AppBarAnswers {
    UINT uAutoHideEdge = (UINT)-1;
    UINT_PTR uState = 0;
};
AppBarAnswers& FakeAppBar() {
    static AppBarAnswers answers;
    return answers;
}
UINT_PTR FakeAppBarMessage(DWORD dwMessage, APPBARDATA* pData) {
    if (dwMessage == ABM_GETAUTOHIDEBAR) return pData->uEdge == FakeAppBar().uAutoHideEdge ? 0x777 : 0;
    if (dwMessage == ABM_GETSTATE) return FakeAppBar().uState;
    return 0;
}

class AppBarScope {
public:
    AppBarScope(UINT uEdge, UINT_PTR uState) : saved_(QelGlobalData::s_queries.pfnAppBarMessage) {
        FakeAppBar().uAutoHideEdge = uEdge;
        FakeAppBar().uState = uState;
        QelGlobalData::s_queries.pfnAppBarMessage = FakeAppBarMessage;
    }
    ~AppBarScope() { QelGlobalData::s_queries.pfnAppBarMessage = saved_; }

private:
    UINT_PTR (*saved_)(DWORD, APPBARDATA*);
};

CRect WindowRect(CWnd* pWnd) {
    CRect rect;
    pWnd->GetWindowRect(&rect);
    return rect;
}

CRect ClientInScreen(CWnd* pWnd) {
    CRect rect;
    pWnd->GetClientRect(&rect);
    pWnd->ClientToScreen(&rect);
    return rect;
}

// A library toolbar docked at the top of the frame.
CQelPToolBar* DockedFullScreenToolbar(DockingFrame& f, UINT nID, std::vector<std::unique_ptr<CQelPToolBar>>& keep) {
    keep.push_back(std::make_unique<CQelPToolBar>());
    CQelPToolBar* pBar = keep.back().get();
    pBar->Create(f.Frame(), WS_CHILD | WS_VISIBLE | CBRS_TOP, nID);
    pBar->InsertButton(CQelPToolbarButton(40001, -1, L"One"));
    pBar->SetEnabledAlignment(CBRS_ALIGN_ANY);
    f.Frame()->DockControlBar(pBar);
    return pBar;
}

// A full-screen companion standing beside the frame's own that records where
// it floats the restore toolbar.
class FloatRecorder : public CQelPFullScreenImpl {
public:
    using CQelPFullScreenImpl::CQelPFullScreenImpl;
    BOOL FloatRestoreToolbar(CQelFullScreenToolbar* pBar, const CRect& rectFloat) override {
        m_rectFloat = rectFloat;
        return CQelPFullScreenImpl::FloatRestoreToolbar(pBar, rectFloat);
    }
    CRect m_rectFloat;
};

// A command user interface that records its state.
class StateRecorder : public CCmdUI {
public:
    int nCheck = -1;
    BOOL bEnabled = -1;
    void SetCheck(int n) override { nCheck = n; }
    void Enable(BOOL bOn) override { bEnabled = bOn; }
    void SetText(LPCTSTR) override {}
};

}  // namespace

TEST(FullScreenGeometry, TheFrameGrowsByTheDistancesFromTheDocumentAreaToTheMonitorEdges) {
    const struct {
        CRect frame, document, monitor, expected;
    } cases[] = {
        {{40, 40, 640, 480}, {48, 70, 632, 472}, {0, 0, 1024, 768}, {-8, -30, 1032, 776}},
        // A secondary monitor to the right and above the primary one.
        {{2000, 100, 2600, 500}, {2004, 130, 2596, 496}, {1920, -200, 3200, 824}, {1916, -230, 3204, 828}},
        // A document area that already covers the monitor leaves the frame.
        {{-8, -30, 1032, 776}, {0, 0, 1024, 768}, {0, 0, 1024, 768}, {-8, -30, 1032, 776}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, CQelPFullScreenImpl::GetFullScreenFrameRect(c.frame, c.document, c.monitor))
            << c.monitor.left << "," << c.monitor.top;
}

TEST(FullScreenGeometry, TheRestoreToolbarFloatsAHundredPixelsInOnEveryMonitor) {
    const struct {
        CRect monitor, expected;
    } cases[] = {
        {{0, 0, 1024, 768}, {100, 100, 200, 200}},
        {{1920, 0, 3200, 1024}, {2020, 100, 2120, 200}},
        {{0, 900, 1280, 1924}, {100, 1000, 200, 1100}},
        {{-1280, -200, 0, 824}, {-1180, -100, -1080, 0}},
    };
    for (const auto& c : cases) {
        const CRect rect = CQelPFullScreenImpl::GetToolbarFloatRect(c.monitor);
        EXPECT_EQ(c.expected, rect) << c.monitor.left << "," << c.monitor.top;
        EXPECT_FALSE(rect.IsRectEmpty());
    }
}

TEST(FullScreenMode, WithoutTheCommandTogglingDoesNothing) {
    MonitorScope monitor(CRect(0, 0, 1024, 768));
    DockingFrame f;
    const CRect before = WindowRect(f.Frame());
    f.Frame()->ShowFullScreen();
    EXPECT_FALSE(f.Frame()->IsFullScreen());
    EXPECT_EQ(before, WindowRect(f.Frame()));
    EXPECT_EQ(nullptr, f.Frame()->m_Impl.m_FullScreenMgr.GetToolbar());
    EXPECT_EQ(nullptr, f.Frame()->GetDlgItem(AFX_IDW_TOOLBAR));
    // Esc is the frame's as ever.
    MSG msg = {f.Frame()->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0};
    EXPECT_FALSE(f.Frame()->m_Impl.ProcessFullScreenEscape());
    f.Frame()->PreTranslateMessage(&msg);
    EXPECT_EQ(before, WindowRect(f.Frame()));
}

// Restoring a frame that is not in full-screen mode has no rectangle from
// before to go back to: the frame stays where it is.
TEST(FullScreenMode, RestoringOutsideTheModeLeavesTheFrameWhereItIs) {
    MonitorScope monitor(CRect(0, 0, 1024, 768));
    DockingFrame f;
    f.Frame()->EnableFullScreenMode(kFullScreenCmd);
    f.Frame()->MoveWindow(120, 90, 500, 400);
    const CRect before = WindowRect(f.Frame());
    f.Frame()->m_Impl.m_FullScreenMgr.RestoreState(f.Frame());
    EXPECT_FALSE(f.Frame()->IsFullScreen());
    EXPECT_EQ(before, WindowRect(f.Frame()));
}

TEST(FullScreenMode, EnteringOnASecondaryMonitorCoversItAndEscLeavesToTheExactRectangle) {
    const CRect rectMonitor(1000, 50, 1800, 650);
    MonitorScope monitor(rectMonitor);
    DockingFrame f;
    f.Frame()->EnableFullScreenMode(kFullScreenCmd);
    f.Frame()->MoveWindow(1100, 120, 500, 400);
    const CRect before = WindowRect(f.Frame());

    f.Frame()->SendMessage(WM_COMMAND, kFullScreenCmd);
    ASSERT_TRUE(f.Frame()->IsFullScreen());
    EXPECT_EQ(rectMonitor, ClientInScreen(f.Frame())) << "the document area (no view: the client area)";
    EXPECT_EQ(f.Frame()->m_Impl.m_FullScreenMgr.GetFullScreenRect(), WindowRect(f.Frame()));

    // The size limits let the frame be that large.
    MINMAXINFO mmi = {};
    f.Frame()->SendMessage(WM_GETMINMAXINFO, 0, (LPARAM)&mmi);
    EXPECT_EQ(WindowRect(f.Frame()).Width(), mmi.ptMaxTrackSize.x);
    EXPECT_EQ(WindowRect(f.Frame()).Height(), mmi.ptMaxTrackSize.y);

    // The command's update shows the mode.
    StateRecorder ui;
    ui.m_nID = kFullScreenCmd;
    ui.DoUpdate(f.Frame(), TRUE);
    EXPECT_EQ(1, ui.nCheck);
    EXPECT_EQ(TRUE, ui.bEnabled);

    MSG msg = {f.Frame()->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0};
    EXPECT_TRUE(f.Frame()->PreTranslateMessage(&msg));
    EXPECT_FALSE(f.Frame()->IsFullScreen());
    EXPECT_EQ(before, WindowRect(f.Frame()));
    EXPECT_EQ(nullptr, f.Frame()->m_Impl.m_FullScreenMgr.GetToolbar());
    EXPECT_EQ(nullptr, f.Frame()->GetDlgItem(AFX_IDW_TOOLBAR));
    ui.DoUpdate(f.Frame(), TRUE);
    EXPECT_EQ(0, ui.nCheck);
}

TEST(FullScreenMode, TheRestoreToolbarHasOneLockedButtonThatSendsTheCommand) {
    MonitorScope monitor(CRect(0, 0, 1024, 768));
    DockingFrame f;
    f.Frame()->EnableFullScreenMode(kFullScreenCmd);
    f.Frame()->ShowFullScreen();
    CQelFullScreenToolbar* pBar = f.Frame()->m_Impl.m_FullScreenMgr.GetToolbar();
    ASSERT_NE(nullptr, pBar);
    EXPECT_EQ(AFX_IDW_TOOLBAR, (UINT)pBar->GetDlgCtrlID());
    const DWORD dwBits = CBRS_GRIPPER | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_HIDE_INPLACE;
    EXPECT_EQ(dwBits, pBar->GetBarStyle() & dwBits);
    EXPECT_NE(0u, pBar->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(0u, pBar->GetEnabledAlignment()) << "it docks nowhere";
    CString strTitle;
    pBar->GetWindowText(strTitle);
    EXPECT_EQ(CString(L"全屏显示"), strTitle);
    ASSERT_EQ(1, pBar->GetCount());
    CQelPToolbarButton* pButton = pBar->GetButton(0);
    EXPECT_EQ(kFullScreenCmd, pButton->m_nID);
    EXPECT_EQ(CString(L"关闭全屏显示"), pButton->m_strText);
    EXPECT_TRUE(pButton->m_bLocked);
    EXPECT_FALSE(pButton->m_bUserButton);
    EXPECT_EQ(-1, pButton->GetImage());
    f.Frame()->ShowFullScreen();
    EXPECT_FALSE(f.Frame()->IsFullScreen());
}

TEST(FullScreenMode, TheRestoreToolbarFloatsOnTheFramesMonitor) {
    const struct {
        CRect monitor, expected;
    } cases[] = {
        {{0, 0, 1024, 768}, {100, 100, 200, 200}},
        {{1920, 0, 3200, 1024}, {2020, 100, 2120, 200}},
    };
    for (const auto& c : cases) {
        MonitorScope monitor(c.monitor);
        DockingFrame f;
        FloatRecorder mode(&f.Frame()->m_Impl);
        mode.SetFullScreenID(kFullScreenCmd);
        mode.EnterFullScreen(f.Frame());
        ASSERT_TRUE(mode.IsFullScreen());
        EXPECT_EQ(c.expected, mode.m_rectFloat);
        mode.RestoreState(f.Frame());
        EXPECT_EQ(nullptr, mode.GetToolbar());
    }
}

TEST(FullScreenMode, AnAutoHiddenTaskbarKeepsTwoPixelsFreeOnlyWithTheCheck) {
    const CRect rectMonitor(0, 0, 1024, 768);
    const struct {
        BOOL bCheck;
        UINT uEdge;
        UINT_PTR uState;
        CRect inset;  // how far each side of the full-screen rectangle moves in
    } cases[] = {
        {TRUE, ABE_BOTTOM, ABS_AUTOHIDE, {0, 0, 0, 2}},
        {TRUE, ABE_LEFT, ABS_AUTOHIDE, {2, 0, 0, 0}},
        {TRUE, ABE_TOP, ABS_AUTOHIDE, {0, 2, 0, 0}},
        {TRUE, ABE_BOTTOM, ABS_AUTOHIDE | ABS_ALWAYSONTOP, {0, 0, 0, 0}},
        {TRUE, (UINT)-1, ABS_AUTOHIDE, {0, 0, 0, 0}},
        {FALSE, ABE_BOTTOM, ABS_AUTOHIDE, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        MonitorScope monitor(rectMonitor);
        AppBarScope appBar(c.uEdge, c.uState);
        DockingFrame f;
        f.Frame()->EnableFullScreenMode(kFullScreenCmd);
        CQelPFullScreenImpl& mode = f.Frame()->m_Impl.m_FullScreenMgr;
        mode.EnableTaskbarCheck(c.bCheck);
        const CRect expected =
            CQelPFullScreenImpl::GetFullScreenFrameRect(WindowRect(f.Frame()), ClientInScreen(f.Frame()), rectMonitor);
        f.Frame()->ShowFullScreen();
        const CRect rect = mode.GetFullScreenRect();
        EXPECT_EQ(CRect(expected.left + c.inset.left, expected.top + c.inset.top, expected.right - c.inset.right,
                        expected.bottom - c.inset.bottom),
                  rect)
            << c.bCheck << " edge " << c.uEdge << " state " << c.uState;
        f.Frame()->ShowFullScreen();
    }
}

TEST(FullScreenMode, TheBarsHideAndComeBackFromTheSavedState) {
    AppRegistryScope registry(L"FullScreenBars");
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    MonitorScope monitor(CRect(0, 0, 1024, 768));
    DockingFrame f;
    std::vector<std::unique_ptr<CQelPToolBar>> keep;
    CQelPToolBar* pToolbar = DockedFullScreenToolbar(f, 0xE800 + 20, keep);
    FakeBar* pStatus = f.DockNewRow(CBRS_ALIGN_BOTTOM, 300, 20);
    f.Frame()->RecalcLayout();
    ASSERT_TRUE(pToolbar->IsVisible());
    ASSERT_TRUE(pStatus->IsVisible());

    f.Frame()->EnableFullScreenMode(kFullScreenCmd);
    f.Frame()->ShowFullScreen();
    ASSERT_TRUE(f.Frame()->IsFullScreen());
    EXPECT_FALSE(pToolbar->IsVisible());
    EXPECT_FALSE(pStatus->IsVisible());

    f.Frame()->ShowFullScreen();
    EXPECT_FALSE(f.Frame()->IsFullScreen());
    EXPECT_TRUE(pToolbar->IsVisible());
    EXPECT_TRUE(pStatus->IsVisible());
    EXPECT_FALSE(workspace.m_bLoadUserToolbars) << "leaving does not make user-defined toolbars again";
}

TEST(FullScreenMode, AFrameClosedInFullScreenStoresItsRectangleFromBefore) {
    AppRegistryScope registry(L"FullScreenClose");
    CQelPWorkspace workspace;
    MonitorScope monitor(CRect(0, 0, 1024, 768));
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(70, 80, 570, 480)));
    pFrame->EnableDocking(CBRS_ALIGN_ANY);
    pFrame->EnableFullScreenMode(kFullScreenCmd);
    pFrame->ShowFullScreen();
    ASSERT_TRUE(pFrame->IsFullScreen());
    pFrame->SendMessage(WM_CLOSE);  // the frame is destroyed and deletes itself
    CRect rect;
    int nFlags = 0, nShow = 0;
    ASSERT_TRUE(workspace.ReadWindowPlacement(rect, nFlags, nShow));
    EXPECT_EQ(CRect(70, 80, 570, 480), rect);
}

TEST(FullScreenMode, AnMdiFrameGrowsUntilItsClientCoversTheMonitor) {
    const CRect rectMonitor(-1280, 0, 0, 1024);
    MonitorScope monitor(rectMonitor);
    CQelPMDIFrameWnd* pFrame = new CQelPMDIFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(-1200, 100, -500, 600)));
    pFrame->EnableFullScreenMode(kFullScreenCmd);
    const CRect before = WindowRect(pFrame);

    // An active child without a view or a tabbed pane keeps the frame as it is.
    CMDIChildWnd* pChild = new CMDIChildWnd;
    ASSERT_TRUE(
        pChild->Create(NULL, L"Empty", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), pFrame));
    pFrame->MDIActivate(pChild);
    pFrame->ShowFullScreen();
    EXPECT_FALSE(pFrame->IsFullScreen());
    EXPECT_EQ(before, WindowRect(pFrame));
    pChild->DestroyWindow();

    pFrame->ShowFullScreen();
    ASSERT_TRUE(pFrame->IsFullScreen());
    EXPECT_EQ(rectMonitor, WindowRect(CWnd::FromHandle(pFrame->m_hWndMDIClient)));
    MSG msg = {pFrame->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0};
    EXPECT_TRUE(pFrame->PreTranslateMessage(&msg));
    EXPECT_FALSE(pFrame->IsFullScreen());
    EXPECT_EQ(before, WindowRect(pFrame));
    pFrame->DestroyWindow();
}

namespace {
// A frame in full screen's reach with a tabbed pane of three panes docked at
// the left, every tab shown.
class FullScreenTabbedPane : public ::testing::Test {
protected:
    void SetUp() override {
        workspace.m_bRestorePlacementAfterLoad = FALSE;
        f.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
        f.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
        ASSERT_TRUE(first.Make(f.Frame(), 601, CRect(0, 0, 200, 300)));
        ASSERT_TRUE(second.Make(f.Frame(), 602, CRect(0, 0, 200, 300)));
        ASSERT_TRUE(third.Make(f.Frame(), 603, CRect(0, 0, 200, 300)));
        first.SetWindowText(L"First");
        second.SetWindowText(L"Second");
        third.SetWindowText(L"Third");
        first.DockToFrameWindow(CBRS_ALIGN_LEFT);
        CQelPDockingControlBar* pTabbedBar = NULL;
        second.AttachToTabWnd(&first, 0, TRUE, &pTabbedBar);
        pTabbed = DYNAMIC_DOWNCAST(CQelPTabbedControlBar, pTabbedBar);
        ASSERT_NE(nullptr, pTabbed);
        third.AttachToTabWnd(pTabbed, 0, TRUE, NULL);
        ASSERT_EQ(3, pTabbed->GetTabWindow()->GetTabsNum());
        ASSERT_EQ(3, pTabbed->GetTabWindow()->GetVisibleTabsNum());
        f.Frame()->EnableFullScreenMode(kFullScreenCmd);
    }

    AppRegistryScope registry{L"FullScreenTabs"};
    CQelPWorkspace workspace;
    MonitorScope monitor{CRect(0, 0, 1024, 768)};
    DockingFrame f;
    TestPane first, second, third;
    CQelPTabbedControlBar* pTabbed = NULL;
};
}  // namespace

// A tabbed pane that already hides a tab hides its visible tabs; then every
// tab leaves it and floats hidden as the other panes do (the emptied pane
// goes), and the reloaded state brings them back with the user's hidden tab
// still hidden. On the way the hidden tab is shown once (its tabbed pane,
// left with it alone, hands it its place); leaving the mode must not show
// it again as a bar that was visible.
TEST_F(FullScreenTabbedPane, ATabbedPaneThatHidesATabHidesItsOtherTabsAndTheTabsLeaveIt) {
    CQelPBaseTabWnd* pTabs = pTabbed->GetTabWindow();
    third.ShowControlBar(FALSE, FALSE, FALSE);  // one tab hidden by the user
    f.Frame()->RecalcLayout();
    ASSERT_EQ(2, pTabs->GetVisibleTabsNum());
    const HWND hwndTabbed = pTabbed->GetSafeHwnd();

    f.Frame()->ShowFullScreen();
    ASSERT_TRUE(f.Frame()->IsFullScreen());
    int nLeft = 0;
    for (TestPane* pTab : {&first, &second, &third}) {
        EXPECT_EQ(nullptr, pTab->GetParentTabbedBar()) << "tab " << nLeft << " left the tabbed pane";
        CQelPMiniFrameWnd* pMiniFrame = pTab->GetParentMiniFrame(TRUE);
        ASSERT_NE(nullptr, pMiniFrame) << "tab " << nLeft << " floats";
        EXPECT_EQ(CRect(300, 200, 500, 500), WindowRect(pMiniFrame)) << "tab " << nLeft;
        EXPECT_FALSE(pTab->IsVisible()) << "tab " << nLeft;
        EXPECT_FALSE(pMiniFrame->IsWindowVisible()) << "tab " << nLeft;
        nLeft++;
    }
    EXPECT_FALSE(::IsWindow(hwndTabbed)) << "the emptied tabbed pane went";

    f.Frame()->ShowFullScreen();
    ASSERT_FALSE(f.Frame()->IsFullScreen());
    // The reloaded layout's tabbed pane takes the three tabs back, docked at
    // the left, with the tabs shown as before.
    CQelPBaseTabbedBar* pBack = first.GetParentTabbedBar();
    ASSERT_NE(nullptr, pBack);
    EXPECT_EQ(pBack, second.GetParentTabbedBar());
    EXPECT_EQ(pBack, third.GetParentTabbedBar());
    EXPECT_EQ(nullptr, pBack->GetParentMiniFrame(TRUE));
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, pBack->GetCurrentAlignment() & CBRS_ALIGN_ANY);
    pTabs = pBack->GetTabWindow();
    ASSERT_EQ(3, pTabs->GetTabsNum());
    EXPECT_TRUE(pTabs->IsTabVisible(pTabs->GetTabFromHwnd(first.GetSafeHwnd())));
    EXPECT_TRUE(pTabs->IsTabVisible(pTabs->GetTabFromHwnd(second.GetSafeHwnd())));
    EXPECT_FALSE(pTabs->IsTabVisible(pTabs->GetTabFromHwnd(third.GetSafeHwnd())))
        << "the tab the user hid stays hidden";
    EXPECT_TRUE(pBack->IsVisible());
}

// In full screen the tabs leave their tabbed pane one by one and float
// hidden; the reloaded state brings them back into one tabbed pane.
TEST_F(FullScreenTabbedPane, TheTabsOfATabbedPaneLeaveItOneByOneFloatHiddenAndComeBack) {
    f.Frame()->RecalcLayout();
    const HWND hwndTabbed = pTabbed->GetSafeHwnd();

    f.Frame()->ShowFullScreen();
    ASSERT_TRUE(f.Frame()->IsFullScreen());
    int nLeft = 0;
    for (TestPane* pTab : {&first, &second, &third}) {
        EXPECT_EQ(nullptr, pTab->GetParentTabbedBar()) << "tab " << nLeft << " left the tabbed pane";
        CQelPMiniFrameWnd* pMiniFrame = pTab->GetParentMiniFrame(TRUE);
        ASSERT_NE(nullptr, pMiniFrame) << "tab " << nLeft << " floats";
        const CRect rectFloat = WindowRect(pMiniFrame);
        EXPECT_EQ(CRect(300, 200, 500, 500), rectFloat)
            << "tab " << nLeft << ": " << rectFloat.left << "," << rectFloat.top << "," << rectFloat.right << ","
            << rectFloat.bottom;
        EXPECT_FALSE(pTab->IsVisible()) << "tab " << nLeft;
        EXPECT_FALSE(pMiniFrame->IsWindowVisible()) << "tab " << nLeft;
        nLeft++;
    }
    EXPECT_FALSE(::IsWindow(hwndTabbed)) << "the emptied tabbed pane went";

    f.Frame()->ShowFullScreen();
    ASSERT_FALSE(f.Frame()->IsFullScreen());
    // The reloaded state brings the tabs back into a tabbed pane docked at
    // the left, every tab shown.
    CQelPBaseTabbedBar* pBack = first.GetParentTabbedBar();
    ASSERT_NE(nullptr, pBack);
    EXPECT_TRUE(pBack->IsVisible());
    EXPECT_EQ(nullptr, pBack->GetParentMiniFrame(TRUE));
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, pBack->GetCurrentAlignment() & CBRS_ALIGN_ANY);
    CQelPBaseTabWnd* pTabs = pBack->GetTabWindow();
    ASSERT_EQ(3, pTabs->GetTabsNum());
    EXPECT_EQ(3, pTabs->GetVisibleTabsNum());
    int nTab = 0;
    for (TestPane* pTab : {&first, &second, &third}) {
        EXPECT_EQ(pBack, pTab->GetParentTabbedBar()) << "tab " << nTab;
        EXPECT_EQ(nullptr, pTab->GetParentMiniFrame(TRUE)) << "tab " << nTab;
        nTab++;
    }
}

namespace {
// A pane that records where it is floated (and floats nowhere).
class FloatRecordingPane : public TestPane {
public:
    BOOL FloatControlBar(CRect rect, int nDockMethod, bool bShow) override {
        m_rectFloat = rect;
        m_bFloatShow = bShow;
        m_nFloats++;
        return FALSE;
    }
    CRect m_rectFloat;
    bool m_bFloatShow = true;
    int m_nFloats = 0;
};

}  // namespace

TEST(FullScreenMode, PanesFloatHiddenAtTheFixedRectangle) {
    AppRegistryScope registry(L"FullScreenPanes");
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    MonitorScope monitor(CRect(0, 0, 1024, 768));
    DockingFrame f;
    f.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
    f.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
    FloatRecordingPane pane;
    ASSERT_TRUE(pane.Make(f.Frame(), 611, CRect(0, 0, 200, 300)));
    pane.DockToFrameWindow(CBRS_ALIGN_LEFT);
    f.Frame()->RecalcLayout();
    ASSERT_TRUE(pane.IsVisible());

    f.Frame()->EnableFullScreenMode(kFullScreenCmd);
    f.Frame()->ShowFullScreen();
    ASSERT_TRUE(f.Frame()->IsFullScreen());
    EXPECT_EQ(1, pane.m_nFloats);
    EXPECT_EQ(CRect(300, 200, 500, 500), pane.m_rectFloat);
    EXPECT_FALSE(pane.m_bFloatShow) << "floated hidden";
    EXPECT_FALSE(pane.IsVisible());
    f.Frame()->ShowFullScreen();
    EXPECT_TRUE(pane.IsVisible());
}

TEST(FullScreenMode, AnSdiFrameGrowsUntilItsActiveViewCoversTheMonitor) {
    const CRect rectMonitor(0, 0, 1024, 768);
    MonitorScope monitor(rectMonitor);
    DockingFrame f;
    f.Frame()->MoveWindow(100, 80, 600, 450);
    BlankView* pView = new BlankView;
    ASSERT_TRUE(
        pView->Create(NULL, L"view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), f.Frame(), AFX_IDW_PANE_FIRST));
    f.Frame()->SetActiveView(pView, FALSE);
    f.Frame()->RecalcLayout();
    const CRect before = WindowRect(f.Frame());
    f.Frame()->EnableFullScreenMode(kFullScreenCmd);
    f.Frame()->ShowFullScreen();
    ASSERT_TRUE(f.Frame()->IsFullScreen());
    EXPECT_EQ(rectMonitor, WindowRect(pView)) << "the view, not the frame's client area, covers the monitor";
    f.Frame()->ShowFullScreen();
    EXPECT_EQ(before, WindowRect(f.Frame()));
    f.Frame()->SetActiveView(NULL, FALSE);
    pView->DestroyWindow();
}

TEST(FullScreenMode, AnAutoHiddenPaneLeavesAutoHideModeAndIsPinnedAwayAgainAfterwards) {
    AppRegistryScope registry(L"FullScreenAutoHide");
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    MonitorScope monitor(CRect(0, 0, 1024, 768));
    DockingFrame f;
    f.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
    f.Manager().EnableAutoHidePanes(CBRS_ALIGN_ANY);
    f.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
    f.Frame()->RecalcLayout();
    FloatRecordingPane pane;
    ASSERT_TRUE(pane.Make(f.Frame(), 621, CRect(0, 0, 60, 300)));
    pane.DockToFrameWindow(CBRS_ALIGN_LEFT);
    ASSERT_NE(nullptr, pane.SetAutoHideMode(TRUE, CBRS_ALIGN_LEFT, NULL, FALSE));
    ASSERT_TRUE(pane.IsAutoHideMode());
    CQelPDockBar* pStrip = f.Manager().FindAutoHideDockBar(CBRS_ALIGN_LEFT);
    ASSERT_NE(nullptr, pStrip);

    f.Frame()->EnableFullScreenMode(kFullScreenCmd);
    f.Frame()->ShowFullScreen();
    ASSERT_TRUE(f.Frame()->IsFullScreen());
    EXPECT_FALSE(pane.IsAutoHideMode()) << "the pane left auto-hide mode";
    EXPECT_EQ(nullptr, pane.GetAutoHideToolBar());
    EXPECT_TRUE(pStrip->GetControlBars().IsEmpty()) << "its button went with it";
    EXPECT_EQ(CRect(300, 200, 500, 500), pane.m_rectFloat);
    EXPECT_FALSE(pane.m_bFloatShow);
    EXPECT_FALSE(pane.IsVisible());

    f.Frame()->ShowFullScreen();
    ASSERT_FALSE(f.Frame()->IsFullScreen());
    EXPECT_TRUE(pane.IsAutoHideMode()) << "pinned away again";
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, pane.GetCurrentAlignment() & CBRS_ALIGN_ANY);
    EXPECT_NE(nullptr, pane.GetAutoHideToolBar());
    EXPECT_FALSE(pStrip->GetControlBars().IsEmpty());
}

TEST(FullScreenMode, AnAutoHiddenPaneThatFloatedDocksAtItsEdgeBeforeItIsPinnedAgain) {
    AppRegistryScope registry(L"FullScreenAutoHideFloat");
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    MonitorScope monitor(CRect(0, 0, 1024, 768));
    DockingFrame f;
    f.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
    f.Manager().EnableAutoHidePanes(CBRS_ALIGN_ANY);
    f.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
    f.Frame()->RecalcLayout();
    TestPane pane;
    ASSERT_TRUE(pane.Make(f.Frame(), 622, CRect(0, 0, 60, 300)));
    pane.DockToFrameWindow(CBRS_ALIGN_RIGHT);
    ASSERT_NE(nullptr, pane.SetAutoHideMode(TRUE, CBRS_ALIGN_RIGHT, NULL, FALSE));

    f.Frame()->EnableFullScreenMode(kFullScreenCmd);
    f.Frame()->ShowFullScreen();
    ASSERT_TRUE(f.Frame()->IsFullScreen());
    EXPECT_FALSE(pane.IsAutoHideMode());
    EXPECT_NE(nullptr, pane.GetParentMiniFrame(TRUE)) << "it floats";
    EXPECT_FALSE(pane.IsVisible());

    f.Frame()->ShowFullScreen();
    ASSERT_FALSE(f.Frame()->IsFullScreen());
    EXPECT_TRUE(pane.IsAutoHideMode());
    EXPECT_EQ(nullptr, pane.GetParentMiniFrame(TRUE)) << "docked at its edge again";
    EXPECT_EQ((DWORD)CBRS_ALIGN_RIGHT, pane.GetCurrentAlignment() & CBRS_ALIGN_ANY);
    ASSERT_NE(nullptr, f.Manager().FindAutoHideDockBar(CBRS_ALIGN_RIGHT));
    EXPECT_FALSE(f.Manager().FindAutoHideDockBar(CBRS_ALIGN_RIGHT)->GetControlBars().IsEmpty());
}
