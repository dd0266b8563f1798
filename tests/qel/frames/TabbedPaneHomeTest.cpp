// A floating tabbed pane sent home by a double click on its frame: a tab that
// may not be detached stays in the tabbed pane, which shows it.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPBaseTabWnd.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPMiniFrameWnd.h"
#include "MultiPaneFixture.h"
#include "PaneFixture.h"

namespace {

class TabbedPaneHomeTest : public MultiPaneFixture<TestPane> {
protected:
    TabbedPaneHomeTest() : MultiPaneFixture(840) {}
};

TEST_F(TabbedPaneHomeTest, ATabThatMayNotBeDetachedStaysWhileTheOthersGoHome) {
    std::vector<TestPane*> tabs;
    CQelPBaseTabbedBar* pTabbed = FloatingTabbed(tabs, {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CBRS_ALIGN_BOTTOM});
    ASSERT_NE(nullptr, pTabbed);
    CQelPMiniFrameWnd* pFrame = pTabbed->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pFrame);
    CQelPBaseTabWnd* pTabWnd = pTabbed->GetTabWindow();
    ASSERT_NE(nullptr, pTabWnd);
    const int nFixed = pTabWnd->GetTabFromHwnd(tabs[2]->GetSafeHwnd());
    ASSERT_GE(nFixed, 0);
    pTabWnd->EnableTabDetach(nFixed, FALSE);
    const HWND hTabbed = pTabbed->GetSafeHwnd();

    pFrame->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(10, 5));
    Pump();

    const DWORD edges[] = {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(nullptr, tabs[i]->GetParentTabbedBar()) << i;
        EXPECT_NE(nullptr, tabs[i]->GetDefaultSlider()) << i;
        EXPECT_EQ(edges[i], tabs[i]->GetCurrentAlignment()) << i;
    }
    ASSERT_TRUE(::IsWindow(hTabbed));
    EXPECT_EQ(pTabbed, tabs[2]->GetParentTabbedBar());
    EXPECT_EQ(1, pTabbed->GetTabCount());
    EXPECT_EQ(0, pTabWnd->GetActiveTab());
    EXPECT_TRUE(pTabbed->GetStyle() & WS_VISIBLE);
}

}  // namespace
