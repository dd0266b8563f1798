// MDI tabs brought to the front of a tab list strip move in the display
// order only; once every tab fits, the display order is given up and each
// tab stands at its index again. And the bold active tab of the flat styles.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "TabWndFixture.h"

using namespace tabtest;

TEST(TabDisplayOrder, ATabBroughtToTheFrontReturnsToItsPlaceOnceEveryTabFits) {
    TabFixture f;
    ASSERT_TRUE(f.Create(CQelPTabWnd::STYLE_3D_SCROLLED, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 260, 200)));
    f.tab.m_bIsMDITabs = TRUE;
    for (int i = 0; i < 8; i++) f.tab.AddTab(f.MakePage(101 + i), L"Document", (UINT)-1, FALSE);
    f.tab.EnableTabListMenu(TRUE);
    ASSERT_TRUE(f.tab.HasMoreTabs());
    CWnd* pLast = f.tab.GetTabWnd(7);
    ASSERT_TRUE(f.tab.SetActiveTab(7));
    // The record keeps its index; it is shown first.
    ASSERT_EQ(7, f.tab.GetActiveTab());
    ASSERT_EQ(pLast, f.tab.GetTabWnd(7));
    ASSERT_FALSE(f.TabRect(7).IsRectEmpty());
    EXPECT_EQ(f.tab.GetTabsArea().left, f.TabRect(7).left);
    EXPECT_EQ(7, f.tab.GetFirstShownTab());

    ::SetWindowPos(f.tab.GetSafeHwnd(), NULL, 0, 0, 2000, 200, SWP_NOZORDER | SWP_NOMOVE);
    ASSERT_FALSE(f.tab.HasMoreTabs());
    EXPECT_EQ(f.tab.GetTabsArea().left, f.TabRect(0).left);
    for (int i = 1; i < 8; i++) EXPECT_GT(f.TabRect(i).left, f.TabRect(i - 1).left) << i;
    EXPECT_EQ(0, f.tab.GetFirstShownTab());
}

// The flat styles draw no bold active tab: the option is refused there.
TEST(TabDisplayOrder, TheFlatStylesRefuseTheBoldActiveTab) {
    const struct {
        int style;
        bool bold;
    } cases[] = {{CQelPTabWnd::STYLE_3D, true},
                 {CQelPTabWnd::STYLE_FLAT, false},
                 {CQelPTabWnd::STYLE_FLAT_SHARED_HORZ_SCROLL, false}};
    for (const auto& c : cases) {
        TabFixture f;
        ASSERT_TRUE(f.Create(c.style));
        f.AddTabs(2);
        f.tab.EnableBoldActiveTab(TRUE);
        EXPECT_EQ(c.bold, f.tab.IsBoldActiveTab() != FALSE) << c.style;
    }
}
