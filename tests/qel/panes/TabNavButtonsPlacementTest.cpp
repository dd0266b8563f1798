// Where the tab window's buttons show: the strip close button only while the
// tabs carry no close buttons of their own, the left button given up to the
// tab list menu; and the shared scroll bar disabled while the active window
// has nothing to scroll.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "TabWndFixture.h"

using namespace tabtest;

namespace {

// A button placed by the layout has a size; a hidden one has none.
bool IsPlaced(CWnd& button) {
    CRect rect;
    button.GetWindowRect(rect);
    return !rect.IsRectEmpty();
}

}  // namespace

TEST(TabNavButtonsPlacement, TheStripCloseButtonShowsOnlyWithoutCloseButtonsOnTheTabs) {
    struct Case {
        const char* name;
        BOOL stripClose;
        int tabCloseMode;
        bool placed;
    } cases[] = {
        {"strip close button", TRUE, CQelPTabWnd::CLOSE_NONE, true},
        {"strip close button and close buttons on tabs", TRUE, CQelPTabWnd::CLOSE_ACTIVE, false},
        {"no strip close button", FALSE, CQelPTabWnd::CLOSE_NONE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TabFixture f;
        ASSERT_TRUE(f.Create(CQelPTabWnd::STYLE_3D_SCROLLED, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 500, 200),
                             c.stripClose));
        f.AddTabs(3);
        f.tab.SetCloseButtonMode(c.tabCloseMode);
        f.tab.RecalcLayout();
        ASSERT_NE(nullptr, f.tab.GetCloseButton().GetSafeHwnd());
        EXPECT_EQ(c.placed, IsPlaced(f.tab.GetCloseButton()));
        EXPECT_TRUE(IsPlaced(f.tab.GetRightButton()));
    }
}

TEST(TabNavButtonsPlacement, TheTabListMenuTakesTheLeftButtonsPlace) {
    TabFixture f;
    ASSERT_TRUE(f.Create(CQelPTabWnd::STYLE_3D_SCROLLED, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 500, 200)));
    f.AddTabs(3);
    f.tab.RecalcLayout();
    ASSERT_TRUE(IsPlaced(f.tab.GetLeftButton()));
    f.tab.EnableTabListMenu(TRUE);
    EXPECT_FALSE(IsPlaced(f.tab.GetLeftButton()));
    EXPECT_TRUE(IsPlaced(f.tab.GetRightButton()));
    f.tab.EnableTabListMenu(FALSE);
    EXPECT_TRUE(IsPlaced(f.tab.GetLeftButton()));
}

TEST(TabNavButtonsPlacement, TheSharedScrollBarIsDisabledWhileTheActiveWindowHasNothingToScroll) {
    TabFixture f;
    ASSERT_TRUE(
        f.Create(CQelPTabWnd::STYLE_FLAT_SHARED_HORZ_SCROLL, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 500, 200)));
    f.AddTabs(2);
    CScrollBar& bar = f.tab.GetScrollBar();
    ASSERT_NE(nullptr, bar.GetSafeHwnd());

    SCROLLINFO wide = {sizeof(SCROLLINFO), SIF_ALL, 0, 100, 10, 30, 0};
    EXPECT_TRUE(f.tab.UpdateScrollBar(&wide));
    EXPECT_TRUE(bar.IsWindowEnabled());
    EXPECT_EQ(30, bar.GetScrollPos());

    // The page covers the range: nothing to scroll.
    SCROLLINFO narrow = {sizeof(SCROLLINFO), SIF_ALL, 0, 100, 101, 0, 0};
    EXPECT_TRUE(f.tab.UpdateScrollBar(&narrow));
    EXPECT_FALSE(bar.IsWindowEnabled());

    // Another style has no shared scroll bar to update.
    TabFixture other;
    ASSERT_TRUE(other.Create(CQelPTabWnd::STYLE_3D));
    other.AddTabs(1);
    EXPECT_FALSE(other.tab.UpdateScrollBar(&wide));
}
