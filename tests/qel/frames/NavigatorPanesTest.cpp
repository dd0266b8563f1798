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
#include "MessagePump.h"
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

// Ctrl+Tab on the frame; the navigator it opened, or NULL.
CQelPWindowsNavigator* OpenNavigatorWithCtrlTab(CQelPMDIFrameWnd* pFrame) {
    if (!pFrame->m_Impl.ProcessKeyboard(VK_TAB)) return NULL;
    CQelPPopupWindow* pHost =
        DYNAMIC_DOWNCAST(CQelPPopupWindow, CWnd::FromHandlePermanent(pFrame->m_Impl.m_hwndNavigator));
    return pHost != NULL ? DYNAMIC_DOWNCAST(CQelPWindowsNavigator, pHost->GetContentDialog()) : NULL;
}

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
        CQelPWindowsNavigator* pNavigator = OpenNavigatorWithCtrlTab(pFrame);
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

TEST(NavigatorPanes, TheFocusedPaneIsSelectedFirstAndUpAndDownCrossBetweenTheLists) {
    CQelPMDIFrameWnd* pFrame = new CQelPMDIFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(30, 30, 830, 630)));
    pFrame->EnableDocking(CBRS_ALIGN_ANY);
    pFrame->m_dockManager.EnabledDockAlignment = CBRS_ALIGN_ANY;
    pFrame->EnableWindowsNavigator();
    pFrame->ShowWindow(SW_SHOW);
    pFrame->RecalcLayout();
    std::vector<CQelPMDIChildWnd*> children;
    for (const wchar_t* title : {L"B", L"A"}) {
        children.insert(children.begin(), new CQelPMDIChildWnd);
        ASSERT_TRUE(children.front()->Create(NULL, title, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                             CRect(0, 0, 300, 200), pFrame));
    }
    std::vector<std::unique_ptr<TestPane>> panes;
    for (int i = 0; i < 2; i++) {
        panes.push_back(std::make_unique<TestPane>());
        ASSERT_TRUE(panes[i]->Make(pFrame, 770 + i, CRect(0, 0, 200, 300)));
        ASSERT_TRUE(panes[i]->DockToFrameWindow(i == 0 ? CBRS_ALIGN_LEFT : CBRS_ALIGN_RIGHT));
    }
    pFrame->RecalcLayout();
    panes[1]->SetFocus();
    ASSERT_EQ(panes[1]->GetSafeHwnd(), ::GetFocus());
    {
        CtrlScope ctrl;
        CQelPWindowsNavigator* pNavigator = OpenNavigatorWithCtrlTab(pFrame);
        ASSERT_NE(nullptr, pNavigator);
        ASSERT_EQ(2, pNavigator->GetPaneCount());
        ASSERT_EQ(2, pNavigator->GetDocumentCount());
        auto selected = [&] { return pNavigator->GetSelected()->m_hwnd; };
        EXPECT_EQ(panes[1]->GetSafeHwnd(), selected()) << "the pane with the focus";
        // A pane is listed under its window text, without a description.
        CString strPaneText;
        panes[1]->GetWindowText(strPaneText);
        EXPECT_FALSE(strPaneText.IsEmpty());
        EXPECT_EQ(strPaneText, pNavigator->GetPane(1)->m_strLabel);
        EXPECT_EQ(L"", pNavigator->GetPane(1)->m_strDescription);
        // A pane's description line cuts at its end.
        EXPECT_EQ((DWORD)SS_ENDELLIPSIS, pNavigator->GetDlgItem(17281)->GetStyle() & SS_ELLIPSISMASK);
        // Down from the last pane: the first document; Up back to the last pane.
        ASSERT_EQ(pNavigator->GetPane(1), pNavigator->GetSelected());
        EXPECT_TRUE(pFrame->m_Impl.ProcessKeyboard(VK_DOWN));
        EXPECT_EQ(children[0]->GetSafeHwnd(), selected());
        EXPECT_TRUE(pFrame->m_Impl.ProcessKeyboard(VK_UP));
        EXPECT_EQ(pNavigator->GetPane(1), pNavigator->GetSelected());
        // Tab stays among the panes: from the last to the first.
        EXPECT_TRUE(pFrame->m_Impl.ProcessKeyboard(VK_TAB));
        EXPECT_EQ(pNavigator->GetPane(0), pNavigator->GetSelected());
        // Right goes to the document column beside it.
        EXPECT_TRUE(pFrame->m_Impl.ProcessKeyboard(VK_RIGHT));
        EXPECT_EQ(children[0]->GetSafeHwnd(), selected());
        // Choosing the active child moves the focus out of the pane into it.
        ASSERT_EQ(children[0], pFrame->MDIGetActive());
        EXPECT_TRUE(pFrame->m_Impl.ProcessKeyboard(VK_RETURN));
        FlushEvents();
        EXPECT_EQ(nullptr, pFrame->m_Impl.m_hwndNavigator);
        EXPECT_TRUE(::GetFocus() == children[0]->GetSafeHwnd() || ::IsChild(children[0]->GetSafeHwnd(), ::GetFocus()));
    }
    pFrame->DestroyWindow();
}
