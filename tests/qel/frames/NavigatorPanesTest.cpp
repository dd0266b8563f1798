// The window navigator lists the panes of its frame as the user sees them:
// the panes in tabs one by one (never their tabbed pane), and the
// auto-hidden panes.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

#include "CQelPFrameImpl.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPPopupWindow.h"
#include "CQelPTabbedControlBar.h"
#include "CQelPWindowsNavigator.h"
#include "PaneFixture.h"

namespace {

SHORT WINAPI CtrlHeld(int nKey) { return nKey == VK_CONTROL ? (SHORT)0x8000 : 0; }

// Ctrl held for the frame's and the navigator's key-state seams.
class CtrlScope {
public:
    CtrlScope()
        : savedFrame_(CQelPFrameImpl::s_pfnGetAsyncKeyState),
          savedNavigator_(CQelPWindowsNavigator::s_pfnGetAsyncKeyState) {
        CQelPFrameImpl::s_pfnGetAsyncKeyState = CtrlHeld;
        CQelPWindowsNavigator::s_pfnGetAsyncKeyState = CtrlHeld;
    }
    ~CtrlScope() {
        CQelPFrameImpl::s_pfnGetAsyncKeyState = savedFrame_;
        CQelPWindowsNavigator::s_pfnGetAsyncKeyState = savedNavigator_;
    }

private:
    SHORT(WINAPI* savedFrame_)(int);
    SHORT(WINAPI* savedNavigator_)(int);
};

}  // namespace

TEST(NavigatorPanes, TheTabsAndTheAutoHiddenPanesAreListedButNoTabbedPane) {
    CQelPMDIFrameWnd* pFrame = new CQelPMDIFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(30, 30, 830, 630)));
    pFrame->EnableDocking(CBRS_ALIGN_ANY);
    pFrame->m_dockManager.EnabledDockAlignment = CBRS_ALIGN_ANY;
    pFrame->m_dockManager.EnableAutoHidePanes(CBRS_ALIGN_ANY);
    pFrame->EnableWindowsNavigator();
    pFrame->ShowWindow(SW_SHOWNOACTIVATE);
    pFrame->RecalcLayout();
    CQelPMDIChildWnd* pChild = new CQelPMDIChildWnd;
    ASSERT_TRUE(
        pChild->Create(NULL, L"Doc", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), pFrame));

    std::vector<std::unique_ptr<TestPane>> panes;
    for (int i = 0; i < 3; i++) {
        panes.push_back(std::make_unique<TestPane>());
        ASSERT_TRUE(panes[i]->Make(pFrame, 760 + i, CRect(0, 0, 200, 300)));
    }
    ASSERT_TRUE(panes[0]->DockToFrameWindow(CBRS_ALIGN_LEFT));
    CQelPDockingControlBar* pOut = NULL;
    ASSERT_NE(nullptr, panes[1]->AttachToTabWnd(panes[0].get(), 0, TRUE, &pOut));
    CQelPTabbedControlBar* pTabbed = DYNAMIC_DOWNCAST(CQelPTabbedControlBar, pOut);
    ASSERT_NE(nullptr, pTabbed);
    ASSERT_TRUE(panes[2]->DockToFrameWindow(CBRS_ALIGN_RIGHT));
    ASSERT_NE(nullptr, panes[2]->SetAutoHideMode(TRUE, CBRS_ALIGN_RIGHT, NULL, FALSE));

    {
        CtrlScope ctrl;
        ASSERT_TRUE(pFrame->m_Impl.ProcessKeyboard(VK_TAB));
        CQelPPopupWindow* pHost =
            DYNAMIC_DOWNCAST(CQelPPopupWindow, CWnd::FromHandlePermanent(pFrame->m_Impl.m_hwndNavigator));
        ASSERT_NE(nullptr, pHost);
        CQelPWindowsNavigator* pNavigator = DYNAMIC_DOWNCAST(CQelPWindowsNavigator, pHost->GetContentDialog());
        ASSERT_NE(nullptr, pNavigator);
        std::set<HWND> listed;
        for (int i = 0; i < pNavigator->GetPaneCount(); i++) listed.insert(pNavigator->GetPane(i)->m_hwnd);
        EXPECT_FALSE(listed.count(pTabbed->GetSafeHwnd())) << "the tabbed pane is listed through its tabs";
        EXPECT_TRUE(listed.count(panes[2]->GetSafeHwnd())) << "the auto-hidden pane";
        // The shown tab is listed (a tab hidden behind another is not visible).
        const int nShownTabs = (int)listed.count(panes[0]->GetSafeHwnd()) + (int)listed.count(panes[1]->GetSafeHwnd());
        EXPECT_GE(nShownTabs, 1);
        EXPECT_EQ((size_t)(nShownTabs + 1), listed.size());
        ::DestroyWindow(pFrame->m_Impl.m_hwndNavigator);
    }
    pFrame->DestroyWindow();
}
