// Finding tabs: the first visible tab from a start (wrapping to the front),
// the last visible one, the n-th visible one, and the tab of a control id or
// a tooltip id.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "TabWndFixture.h"

using namespace tabtest;

TEST(TabLookups, VisibleTabsAreFoundFromAStartWrappingToTheFront) {
    TabFixture f;
    ASSERT_TRUE(f.Create(CQelPTabWnd::STYLE_3D));
    f.AddTabs(5);
    for (const int hidden : {0, 3, 4}) ASSERT_TRUE(f.tab.ShowTab(hidden, FALSE));
    // Visible now: tabs 1 and 2.
    const struct {
        int start;
        int found;
    } firsts[] = {{0, 1}, {2, 2}, {3, 1}, {4, 1}};
    for (const auto& c : firsts) {
        int index = -5;
        EXPECT_EQ(f.tab.GetTabWnd(c.found), f.tab.GetFirstVisibleTab(c.start, index)) << c.start;
        EXPECT_EQ(c.found, index) << c.start;
    }
    int index = -5;
    EXPECT_EQ(f.tab.GetTabWnd(2), f.tab.GetLastVisibleTab(index));
    EXPECT_EQ(2, index);
    const int nth[] = {-1, 1, 2, -1};  // counted from 1
    for (int n = 0; n < 4; n++) EXPECT_EQ(nth[n], f.tab.GetNthVisibleTab(n)) << n;

    // With no tab visible every search answers -1 and no window.
    ASSERT_TRUE(f.tab.ShowTab(1, FALSE));
    ASSERT_TRUE(f.tab.ShowTab(2, FALSE));
    index = -5;
    EXPECT_EQ(nullptr, f.tab.GetFirstVisibleTab(3, index));
    EXPECT_EQ(-1, index);
    index = -5;
    EXPECT_EQ(nullptr, f.tab.GetLastVisibleTab(index));
    EXPECT_EQ(-1, index);
    EXPECT_EQ(-1, f.tab.GetNthVisibleTab(1));
}

TEST(TabLookups, TabsAreFoundByTheirWindowsControlIdAndByTheirToolId) {
    TabFixture f;
    ASSERT_TRUE(f.Create(CQelPTabWnd::STYLE_3D));
    f.AddTabs(4);  // pages 101..104
    CQelPTabInfo* pTab = NULL;
    EXPECT_EQ(2, f.tab.FindTabByCtrlID(103, pTab));
    ASSERT_NE(nullptr, pTab);
    EXPECT_EQ(f.tab.GetTabWnd(2), pTab->m_pWnd);
    // No match answers 0, as a match on the first tab would, with no record.
    pTab = (CQelPTabInfo*)1;
    EXPECT_EQ(0, f.tab.FindTabByCtrlID(999, pTab));
    EXPECT_EQ(nullptr, pTab);

    f.tab.RemoveTab(0);  // the ids stay with their tabs as the indexes move
    for (int i = 0; i < 3; i++) EXPECT_EQ(i, f.tab.GetTabByID(f.tab.GetTabID(i))) << i;
    EXPECT_NE(f.tab.GetTabID(0), f.tab.GetTabID(1));
    EXPECT_EQ(-1, f.tab.GetTabByID(12345));
}
