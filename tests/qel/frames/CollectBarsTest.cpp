// The list of a frame's bars that the dock manager gives its callers: docked,
// tabbed, auto-hidden and floating panes, as each caller asks for them (the
// bars menu, hiding the panes, the window navigator).
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPBaseTabWnd.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPDockManager.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPTabbedControlBar.h"
#include "PaneFixture.h"

namespace {

std::vector<CObject*> Collect(CQelPDockManager& m, BOOL bAutoHide, BOOL bTabs, CRuntimeClass* pRTC = NULL) {
    CObList lst;
    m.CollectBars(lst, bAutoHide, pRTC, bTabs);
    std::vector<CObject*> bars;
    for (POSITION pos = lst.GetHeadPosition(); pos != NULL;) bars.push_back(lst.GetNext(pos));
    return bars;
}

int IndexOf(const std::vector<CObject*>& bars, CObject* p) {
    for (size_t i = 0; i < bars.size(); i++)
        if (bars[i] == p) return (int)i;
    return -1;
}

// A shown frame with: a tabbed pane of two tabs docked at the left, a pane
// auto-hidden at the right, a single floating pane, and a tabbed pane of
// two tabs floating in a multi-pane frame.
class FrameWithEveryKindOfPane : public ::testing::Test {
protected:
    void SetUp() override {
        f.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
        f.Manager().EnableAutoHidePanes(CBRS_ALIGN_ANY);
        f.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
        f.Frame()->RecalcLayout();

        docked1 = Pane(L"Docked1");
        docked2 = Pane(L"Docked2");
        ASSERT_TRUE(docked1->DockToFrameWindow(CBRS_ALIGN_LEFT));
        CQelPDockingControlBar* pOut = NULL;
        ASSERT_NE(nullptr, docked2->AttachToTabWnd(docked1, 0, TRUE, &pOut));
        dockedTabbed = DYNAMIC_DOWNCAST(CQelPTabbedControlBar, pOut);
        ASSERT_NE(nullptr, dockedTabbed);

        autoHidden = Pane(L"AutoHidden");
        ASSERT_TRUE(autoHidden->DockToFrameWindow(CBRS_ALIGN_RIGHT));
        ASSERT_NE(nullptr, autoHidden->SetAutoHideMode(TRUE, CBRS_ALIGN_RIGHT, NULL, FALSE));
        ASSERT_TRUE(autoHidden->IsAutoHideMode());

        floating = Pane(L"Floating", 0);
        ASSERT_TRUE(floating->FloatControlBar(CRect(500, 100, 700, 300), 0, true));

        floating1 = Pane(L"Floating1");
        floating2 = Pane(L"Floating2");
        ASSERT_TRUE(floating1->DockToFrameWindow(CBRS_ALIGN_TOP));
        ASSERT_TRUE(floating2->DockToFrameWindow(CBRS_ALIGN_BOTTOM));
        ASSERT_TRUE(floating1->FloatControlBar(CRect(300, 200, 560, 480), 0, true));
        floating2->StoreRecentDockInfo();
        floating2->UndockControlBar(FALSE);
        pOut = NULL;
        ASSERT_NE(nullptr, floating2->AttachToTabWnd(floating1, 0, TRUE, &pOut));
        floatingTabbed = DYNAMIC_DOWNCAST(CQelPTabbedControlBar, pOut);
        ASSERT_NE(nullptr, floatingTabbed);
        ASSERT_NE(nullptr, DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, floatingTabbed->GetParentMiniFrame(TRUE)));
    }

    // A pane of the frame; floating panes of several panes need CBRS_FLOAT_MULTI.
    TestPane* Pane(LPCTSTR lpszTitle, DWORD dwMulti = CBRS_FLOAT_MULTI) {
        panes.push_back(std::make_unique<TestPane>());
        TestPane* p = panes.back().get();
        p->Make(f.Frame(), 700 + (UINT)panes.size(), CRect(0, 0, 200, 300), TRUE,
                WS_CHILD | WS_VISIBLE | CBRS_LEFT | dwMulti);
        p->SetWindowText(lpszTitle);
        return p;
    }

    DockingFrame f;
    std::vector<std::unique_ptr<TestPane>> panes;
    TestPane *docked1 = nullptr, *docked2 = nullptr, *autoHidden = nullptr, *floating = nullptr;
    TestPane *floating1 = nullptr, *floating2 = nullptr;
    CQelPTabbedControlBar* dockedTabbed = nullptr;
    CQelPTabbedControlBar* floatingTabbed = nullptr;
};

}  // namespace

TEST_F(FrameWithEveryKindOfPane, TheFlagsAddTheAutoHiddenPanesAndThePanesInTabs) {
    const struct { BOOL bAutoHide, bTabs; } cases[] = {{FALSE, FALSE}, {TRUE, FALSE}, {FALSE, TRUE}, {TRUE, TRUE}};
    for (const auto& c : cases) {
        const std::vector<CObject*> bars = Collect(f.Manager(), c.bAutoHide, c.bTabs);
        const auto listed = [&](CObject* p) { return IndexOf(bars, p) >= 0; };
        SCOPED_TRACE(testing::Message() << "auto-hide " << c.bAutoHide << ", tabs " << c.bTabs);
        EXPECT_TRUE(listed(dockedTabbed)) << "a docked tabbed pane is listed itself";
        EXPECT_TRUE(listed(floating));
        EXPECT_EQ(c.bAutoHide != FALSE, listed(autoHidden));
        EXPECT_EQ(c.bTabs != FALSE, listed(docked1));
        EXPECT_EQ(c.bTabs != FALSE, listed(docked2));
        EXPECT_EQ(c.bTabs != FALSE, listed(floating1));
        EXPECT_EQ(c.bTabs != FALSE, listed(floating2));
        EXPECT_EQ(c.bTabs == FALSE, listed(floatingTabbed)) << "a floating tabbed pane gives its tabs instead";
        if (c.bTabs) {
            EXPECT_LT(IndexOf(bars, docked1), IndexOf(bars, dockedTabbed)) << "the tabs come before their pane";
            EXPECT_LT(IndexOf(bars, docked2), IndexOf(bars, dockedTabbed));
        }
        for (size_t i = 0; i < bars.size(); i++) EXPECT_EQ((int)i, IndexOf(bars, bars[i])) << "listed twice: " << i;
    }
}

TEST_F(FrameWithEveryKindOfPane, TheClassFilterTakesTheExactClassWhereverTheBarIs) {
    const std::vector<CObject*> withTabs = Collect(f.Manager(), TRUE, TRUE, RUNTIME_CLASS(CQelPTabbedControlBar));
    ASSERT_EQ(1u, withTabs.size());
    EXPECT_EQ(dockedTabbed, withTabs[0]);
    const std::vector<CObject*> withoutTabs = Collect(f.Manager(), TRUE, FALSE, RUNTIME_CLASS(CQelPTabbedControlBar));
    ASSERT_EQ(2u, withoutTabs.size());
    EXPECT_EQ(dockedTabbed, withoutTabs[0]);
    EXPECT_EQ(floatingTabbed, withoutTabs[1]);
    EXPECT_TRUE(Collect(f.Manager(), TRUE, TRUE, RUNTIME_CLASS(CQelPBaseTabbedBar)).empty())
        << "a base class does not match";
}

TEST_F(FrameWithEveryKindOfPane, HidingThePanesHidesTheShownTabInItsPaneAndRestoringShowsItAgain) {
    CQelPBaseTabWnd* pTabs = dockedTabbed->GetTabWindow();
    TestPane* pShown = docked1->IsVisible() ? docked1 : docked2;  // the active tab's pane
    ASSERT_TRUE(pShown->IsVisible());
    const int iShown = pTabs->GetTabFromHwnd(pShown->GetSafeHwnd());
    ASSERT_GE(iShown, 0);
    f.Manager().HideOrRestorePanes(FALSE);
    EXPECT_FALSE(pTabs->IsTabVisible(iShown)) << "the shown tab is hidden in its pane";
    EXPECT_EQ(2, pTabs->GetTabsNum());
    EXPECT_FALSE(dockedTabbed->IsVisible());
    f.Manager().HideOrRestorePanes(TRUE);
    EXPECT_TRUE(pTabs->IsTabVisible(iShown));
    EXPECT_EQ(2, pTabs->GetVisibleTabsNum());
    EXPECT_TRUE(dockedTabbed->IsVisible());
}

TEST_F(FrameWithEveryKindOfPane, TheBarsMenuListsTheAutoHiddenPaneAndTheFloatingOnes) {
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    f.Manager().BuildBarsMenu(menu, FALSE);
    const auto listed = [&](CWnd* pBar) {
        return menu.GetMenuState((UINT)pBar->GetDlgCtrlID(), MF_BYCOMMAND) != (UINT)-1;
    };
    EXPECT_TRUE(listed(autoHidden)) << "an auto-hidden pane can be shown from the menu";
    EXPECT_TRUE(listed(floating));
}

// A tabbed pane that may be closed lists each tab that shows on the menu,
// whether or not the tab itself may be closed.
TEST_F(FrameWithEveryKindOfPane, TheBarsMenuListsATabThatCannotBeClosedItself) {
    docked2->SetControlBarStyle(docked2->GetControlBarStyle() & ~QelCBRS_CLOSE);
    ASSERT_TRUE(dockedTabbed->CanBeClosed());
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    f.Manager().BuildBarsMenu(menu, FALSE);
    EXPECT_NE((UINT)-1, menu.GetMenuState((UINT)docked1->GetDlgCtrlID(), MF_BYCOMMAND));
    EXPECT_NE((UINT)-1, menu.GetMenuState((UINT)docked2->GetDlgCtrlID(), MF_BYCOMMAND));
}

TEST_F(FrameWithEveryKindOfPane, TheFloatingPanesOfAnotherFrameAreNotThisFramesBars) {
    DockingFrame other;
    other.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
    other.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
    TestPane stranger;
    ASSERT_TRUE(stranger.Make(other.Frame(), 790, CRect(0, 0, 200, 300)));
    ASSERT_TRUE(stranger.FloatControlBar(CRect(600, 300, 800, 500), 0, true));
    ASSERT_NE(nullptr, stranger.GetParentMiniFrame(TRUE));
    const std::vector<CObject*> mine = Collect(f.Manager(), TRUE, TRUE);
    EXPECT_EQ(-1, IndexOf(mine, &stranger));
    EXPECT_GE(IndexOf(mine, floating), 0);
    const std::vector<CObject*> theirs = Collect(other.Manager(), TRUE, TRUE);
    EXPECT_GE(IndexOf(theirs, &stranger), 0);
    EXPECT_EQ(-1, IndexOf(theirs, floating));
}
