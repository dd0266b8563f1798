// Options of the tab window read back through the strip: the focus leaving
// the tabbed area drops the multiple selection, hidden navigation buttons
// give their room to the tabs, the tabs area is reported on the side the
// strip stands, and swapping tabs restarts a slanted strip at its first tab.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "HeldKeys.h"
#include "TabWndFixture.h"

using namespace tabtest;

TEST(TabAreaOptions, TheFocusLeavingTheAreaDropsTheSelection) {
    TabFixture f;
    ASSERT_TRUE(f.Create(CQelPTabWnd::STYLE_3D));
    f.AddTabs(3);
    f.tab.EnableMultipleSelection(TRUE);
    {
        HeldKeys ctrl({VK_CONTROL});
        f.Click(f.InTab(2));
    }
    ASSERT_EQ(2, f.tab.GetSelectedTabsCount());
    f.tab.SetAreaFocused(TRUE);
    EXPECT_TRUE(f.tab.IsAreaFocused());
    EXPECT_EQ(2, f.tab.GetSelectedTabsCount()) << "arriving keeps the selection";
    f.tab.SetAreaFocused(FALSE);
    EXPECT_FALSE(f.tab.IsAreaFocused());
    EXPECT_EQ(0, f.tab.GetSelectedTabsCount());
    EXPECT_EQ(2, f.tab.GetActiveTab());
}

TEST(TabAreaOptions, HiddenNavigationButtonsGiveTheirRoomToTheTabs) {
    TabFixture f;
    ASSERT_TRUE(f.Create(CQelPTabWnd::STYLE_3D_SCROLLED));
    f.AddTabs(2);
    const CRect withButtons = f.tab.GetTabsArea();
    f.tab.ShowNavButtons(FALSE);
    const CRect without = f.tab.GetTabsArea();
    EXPECT_GT(without.Width(), withButtons.Width());
    CRect rect;
    f.tab.GetRightButton().GetWindowRect(rect);
    EXPECT_TRUE(rect.IsRectEmpty() || !f.tab.GetRightButton().IsWindowVisible());
    f.tab.ShowNavButtons(TRUE);
    EXPECT_EQ(withButtons, f.tab.GetTabsArea());
}

TEST(TabAreaOptions, TheTabsAreaIsReportedOnTheSideOfTheStrip) {
    for (const int location : {CQelPBaseTabWnd::LOCATION_TOP, CQelPBaseTabWnd::LOCATION_BOTTOM}) {
        TabFixture f;
        ASSERT_TRUE(f.Create(CQelPTabWnd::STYLE_3D, location));
        f.AddTabs(2);
        CRect top(1, 1, 2, 2), bottom(1, 1, 2, 2);
        f.tab.GetTabArea(top, bottom);
        const CRect area = f.tab.GetTabsArea();
        ASSERT_FALSE(area.IsRectEmpty());
        const bool onTop = location == CQelPBaseTabWnd::LOCATION_TOP;
        EXPECT_EQ(onTop ? area : CRect(0, 0, 0, 0), top) << location;
        EXPECT_EQ(onTop ? CRect(0, 0, 0, 0) : area, bottom) << location;
    }
}

TEST(TabAreaOptions, SwappingTabsRestartsTheSlantedStripAtItsFirstTab) {
    const struct {
        int style;
        bool restarts;
    } cases[] = {{CQelPTabWnd::STYLE_3D_ONENOTE, true}, {CQelPTabWnd::STYLE_3D_SCROLLED, false}};
    for (const auto& c : cases) {
        TabFixture f;
        ASSERT_TRUE(f.Create(c.style, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 220, 200)));
        for (int i = 0; i < 8; i++) f.tab.AddTab(f.MakePage(101 + i), L"Document", (UINT)-1, FALSE);
        ASSERT_TRUE(f.tab.SetActiveTab(7));
        const int nOffset = f.tab.GetScrollOffset();
        ASSERT_GT(nOffset, 0) << c.style;
        f.tab.SwapTabs(0, 1);
        EXPECT_EQ(c.restarts ? 0 : nOffset, f.tab.GetScrollOffset()) << c.style;
        if (c.restarts) EXPECT_EQ(0, f.tab.GetFirstShownTabField());
    }
}
