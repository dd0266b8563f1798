// The active toolbar of a group of auto-hide toolbars, asked through the
// control bar's own operation, and the class-wide values of the auto-hide
// toolbar (hover delay, button class).
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPAutoHideButton.h"
#include "CQelPAutoHideDockBar.h"
#include "CQelPAutoHideToolBar.h"
#include "CQelPBaseTabWnd.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPDockBarRow.h"
#include "CQelPDockManager.h"
#include "CQelPFrameWnd.h"
#include "PaneFixture.h"

namespace {

class AutoHideGroupActiveTest : public ::testing::Test {
protected:
    void SetUp() override { frame.ShowWithAutoHide(); }
    TestPane* NewPane(LPCTSTR lpszText) {
        panes.push_back(std::make_unique<TestPane>());
        TestPane* p = panes.back().get();
        p->Make(frame.Frame(), 700 + (UINT)panes.size(), CRect(0, 0, 120, 300));
        p->SetWindowText(lpszText);
        return p;
    }
    // Three panes tabbed together on the left edge, the tab given active,
    // pinned away as one group; the toolbars of the group in row order.
    std::vector<CQelPAutoHideToolBar*> PinnedGroup(int nActiveTab) {
        TestPane* p1 = NewPane(L"One");
        p1->DockToFrameWindow(CBRS_ALIGN_LEFT);
        TestPane* p2 = NewPane(L"Two");
        TestPane* p3 = NewPane(L"Three");
        CQelPDockingControlBar* pOut = NULL;
        p2->AttachToTabWnd(p1, 0, TRUE, &pOut);
        p3->AttachToTabWnd(p1, 0, TRUE, NULL);
        std::vector<CQelPAutoHideToolBar*> bars;
        CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pOut);
        if (pTabbed == NULL) return bars;
        pTabbed->GetTabWindow()->SetActiveTab(nActiveTab);
        pTabbed->SetAutoHideMode(TRUE, CBRS_ALIGN_LEFT, NULL, FALSE);
        CQelPDockBarRow* pRow = DockingFrame::Row(frame.Manager().FindAutoHideDockBar(CBRS_ALIGN_LEFT), 0);
        if (pRow == NULL) return bars;
        for (POSITION pos = pRow->GetControlBars().GetHeadPosition(); pos != NULL;)
            bars.push_back(DYNAMIC_DOWNCAST(CQelPAutoHideToolBar, pRow->GetControlBars().GetNext(pos)));
        return bars;
    }
    static std::vector<BOOL> ActiveFlags(const std::vector<CQelPAutoHideToolBar*>& bars) {
        std::vector<BOOL> flags;
        for (CQelPAutoHideToolBar* pBar : bars) flags.push_back(pBar != NULL && pBar->m_bActiveInGroup);
        return flags;
    }

    DockingFrame frame;
    std::vector<std::unique_ptr<TestPane>> panes;
};

// A plain control bar only stores the flag.
TEST(ControlBarGroupFlagTest, APlainBarStoresItsActiveInGroupFlag) {
    CQelPControlBar bar;
    ASSERT_TRUE(bar.m_bActiveInGroup);
    bar.SetActiveInGroup(FALSE);
    EXPECT_FALSE(bar.m_bActiveInGroup);
    bar.SetActiveInGroup(TRUE);
    EXPECT_TRUE(bar.m_bActiveInGroup);
}

// Asked through the control bar's operation, a toolbar of a group becomes
// its active one and every other toolbar of the group becomes inactive.
TEST_F(AutoHideGroupActiveTest, AToolbarMadeActiveThroughTheControlBarTakesTheGroupsActivity) {
    const std::vector<CQelPAutoHideToolBar*> bars = PinnedGroup(1);
    ASSERT_EQ(3u, bars.size());
    ASSERT_EQ((std::vector<BOOL>{FALSE, TRUE, FALSE}), ActiveFlags(bars));

    struct Case {
        int nBar;
        std::vector<BOOL> expected;
    } cases[] = {
        {0, {TRUE, FALSE, FALSE}},
        {2, {FALSE, FALSE, TRUE}},
        {1, {FALSE, TRUE, FALSE}},
    };
    for (const Case& c : cases) {
        CQelPControlBar* pBar = bars[c.nBar];
        pBar->SetActiveInGroup(TRUE);
        EXPECT_EQ(c.expected, ActiveFlags(bars)) << c.nBar;
    }
    // Made inactive, a toolbar leaves the others as they are.
    CQelPControlBar* pActive = bars[1];
    pActive->SetActiveInGroup(FALSE);
    EXPECT_EQ((std::vector<BOOL>{FALSE, FALSE, FALSE}), ActiveFlags(bars));
}

// A pane that gives no auto-hide toolbar when it is pinned away.
class NoToolbarPane : public TestPane {
public:
    CQelPAutoHideToolBar* SetAutoHideMode(BOOL bMode, DWORD dwAlignment, CQelPAutoHideToolBar* pCurrAutoHideBar,
                                          BOOL bUseTimer) override {
        if (bMode) return NULL;
        return TestPane::SetAutoHideMode(bMode, dwAlignment, pCurrAutoHideBar, bUseTimer);
    }
};

// The group's last toolbar is made active (when no toolbar of the group is)
// only when the last pane of the group gave one: here the last, active tab
// gives none, and the toolbars of the other two stay inactive.
TEST_F(AutoHideGroupActiveTest, WhenTheLastPaneGivesNoToolbarNoOtherToolbarIsMadeActive) {
    TestPane* p1 = NewPane(L"One");
    p1->DockToFrameWindow(CBRS_ALIGN_LEFT);
    TestPane* p2 = NewPane(L"Two");
    NoToolbarPane last;
    last.Make(frame.Frame(), 790, CRect(0, 0, 120, 300));
    last.SetWindowText(L"Three");
    CQelPDockingControlBar* pOut = NULL;
    p2->AttachToTabWnd(p1, 0, TRUE, &pOut);
    last.AttachToTabWnd(p1, 0, TRUE, NULL);
    CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pOut);
    ASSERT_NE(nullptr, pTabbed);
    ASSERT_EQ(3, pTabbed->GetTabCount());
    pTabbed->GetTabWindow()->SetActiveTab(2);
    pTabbed->SetAutoHideMode(TRUE, CBRS_ALIGN_LEFT, NULL, FALSE);
    ASSERT_TRUE(p1->IsAutoHideMode());
    ASSERT_TRUE(p2->IsAutoHideMode());
    ASSERT_NE(nullptr, p1->GetAutoHideToolBar());
    ASSERT_NE(nullptr, p2->GetAutoHideToolBar());
    EXPECT_FALSE(p1->GetAutoHideToolBar()->m_bActiveInGroup);
    EXPECT_FALSE(p2->GetAutoHideToolBar()->m_bActiveInGroup);
    if (last.GetSafeHwnd() != NULL) last.DestroyWindow();
}

// The hover delay is 400 milliseconds and AddButton makes auto-hide buttons.
TEST_F(AutoHideGroupActiveTest, TheClassWideValuesOfTheToolbar) {
    EXPECT_EQ(400, CQelPAutoHideToolBar::m_nHoverDelay);
    EXPECT_EQ(RUNTIME_CLASS(CQelPAutoHideButton), CQelPAutoHideToolBar::m_pButtonClass);
    const std::vector<CQelPAutoHideToolBar*> bars = PinnedGroup(0);
    ASSERT_EQ(3u, bars.size());
    for (CQelPAutoHideToolBar* pBar : bars) {
        ASSERT_NE(nullptr, pBar);
        ASSERT_EQ(1, (int)pBar->GetButtons().GetCount());
        EXPECT_EQ(RUNTIME_CLASS(CQelPAutoHideButton), pBar->GetButtons().GetHead()->GetRuntimeClass());
    }
}

}  // namespace
