// Full-screen mode and tabbed panes: the tabs of a tabbed pane leave it one
// by one and float hidden, and come back when the mode ends.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "AppRegistryScope.h"
#include "CQelPBaseTabWnd.h"
#include "CQelPFullScreenImpl.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPTabbedControlBar.h"
#include "CQelPWorkspace.h"
#include "FullScreenMonitor.h"
#include "PaneFixture.h"

namespace {

CRect WindowRectOf(CWnd* pWnd) {
    CRect rect;
    pWnd->GetWindowRect(&rect);
    return rect;
}

}  // namespace

TEST(FullScreenTabs, TheTabsOfATabbedPaneLeaveItOneByOneFloatHiddenAndComeBack) {
    AppRegistryScope registry(L"FullScreenTabsOut");
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    MonitorScope monitor(CRect(0, 0, 1024, 768));
    DockingFrame f;
    f.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
    f.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
    TestPane first, second, third;
    ASSERT_TRUE(first.Make(f.Frame(), 631, CRect(0, 0, 200, 300)));
    ASSERT_TRUE(second.Make(f.Frame(), 632, CRect(0, 0, 200, 300)));
    ASSERT_TRUE(third.Make(f.Frame(), 633, CRect(0, 0, 200, 300)));
    first.SetWindowText(L"First");
    second.SetWindowText(L"Second");
    third.SetWindowText(L"Third");
    first.DockToFrameWindow(CBRS_ALIGN_LEFT);
    CQelPDockingControlBar* pTabbedBar = NULL;
    second.AttachToTabWnd(&first, 0, TRUE, &pTabbedBar);
    CQelPTabbedControlBar* pTabbed = DYNAMIC_DOWNCAST(CQelPTabbedControlBar, pTabbedBar);
    ASSERT_NE(nullptr, pTabbed);
    third.AttachToTabWnd(pTabbed, 0, TRUE, NULL);
    ASSERT_EQ(3, pTabbed->GetTabWindow()->GetTabsNum());
    ASSERT_EQ(3, pTabbed->GetTabWindow()->GetVisibleTabsNum());
    f.Frame()->RecalcLayout();
    const HWND hwndTabbed = pTabbed->GetSafeHwnd();

    f.Frame()->EnableFullScreenMode(kFullScreenCmd);
    f.Frame()->ShowFullScreen();
    ASSERT_TRUE(f.Frame()->IsFullScreen());
    int nLeft = 0;
    for (TestPane* pTab : {&first, &second, &third}) {
        EXPECT_EQ(nullptr, pTab->GetParentTabbedBar()) << "tab " << nLeft << " left the tabbed pane";
        CQelPMiniFrameWnd* pMiniFrame = pTab->GetParentMiniFrame(TRUE);
        ASSERT_NE(nullptr, pMiniFrame) << "tab " << nLeft << " floats";
        const CRect rectFloat = WindowRectOf(pMiniFrame);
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
