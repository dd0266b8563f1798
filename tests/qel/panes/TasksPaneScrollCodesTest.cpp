// The tasks pane's scroll codes by page and the codes it ignores, the wheel
// swallowed under an open library menu, the caption of a sole group hidden
// by the groups of every page, and the expanded height of a collapsed group
// measured without expanding it.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>

#include "CQelPPopupMenu.h"
#include "TasksPaneFixture.h"

using namespace taskstest;

TEST(TasksPaneScrollCodes, PagesMoveByThePageAndCodesPastTheBottomAreIgnored) {
    TasksPaneFixture f;
    f.pane.EnableScrollButtons(FALSE);
    ASSERT_TRUE(f.Create());
    f.AddLinks(L"Many", 60);
    f.pane.RecalcAll(TRUE);
    const int nPage = f.pane.GetScrollPage();
    const int nLast = f.pane.GetScrollMax() - nPage + 1;
    ASSERT_GT(nPage, 2);
    ASSERT_GT(nLast, nPage + 1);
    const struct {
        UINT code;
        int offset;
    } steps[] = {
        {SB_PAGEDOWN, nPage},
        {SB_PAGEDOWN, std::min(2 * nPage, nLast)},
        {SB_PAGEUP, std::min(2 * nPage, nLast) - nPage},
        {SB_LINEUP, std::min(2 * nPage, nLast) - nPage - 1},
        {SB_PAGEUP, 0},
        {SB_LINEDOWN, 1},
        {SB_ENDSCROLL, 1},  // 8: not a scroll code
        {9, 1},
    };
    for (const auto& s : steps) {
        f.pane.SendMessage(WM_VSCROLL, MAKEWPARAM(s.code, 0));
        EXPECT_EQ(s.offset, f.pane.GetScrollRowOffset()) << s.code;
    }
    EXPECT_EQ(1, f.pane.GetScrollBarCtrl(SB_VERT)->GetScrollPos());
}

TEST(TasksPaneScrollCodes, TheWheelIsSwallowedWhileALibraryMenuIsOpen) {
    TasksPaneFixture f;
    f.pane.EnableScrollButtons(FALSE);
    ASSERT_TRUE(f.Create());
    f.AddLinks(L"Many", 60);
    f.pane.RecalcAll(TRUE);
    ASSERT_GT(f.pane.GetScrollMax(), 0);
    CQelPPopupMenu menu;
    CQelPPopupMenu* pSaved = QelActivePopupMenu;
    QelActivePopupMenu = &menu;
    const LRESULT lSwallowed = f.pane.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-240), 0);
    QelActivePopupMenu = pSaved;
    EXPECT_TRUE(lSwallowed);
    EXPECT_EQ(0, f.pane.GetScrollRowOffset());
    // Without the menu the same wheel scrolls two lines.
    f.pane.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-240), 0);
    EXPECT_EQ(2, f.pane.GetScrollRowOffset());
}

// A sole group loses its caption only while no other group of any page is
// visible.
TEST(TasksPaneScrollCodes, ASoleGroupsCaptionCountsTheGroupsOfEveryPage) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    f.pane.SetHideSoleGroupCaption(TRUE);
    const int g = f.AddLinks(L"Only", 2);
    const int nPage = f.pane.AddPage(L"Second");
    const int gOther = f.AddLinks(L"Elsewhere", 1, 200, nPage);
    const struct {
        const char* name;
        BOOL otherShown;
        bool caption;
    } cases[] = {
        {"another page's group is visible", TRUE, true},
        {"no other group is visible", FALSE, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.pane.ShowGroup(gOther, c.otherShown);
        f.pane.RecalcAll(TRUE);
        EXPECT_EQ(c.caption, !f.pane.GetGroup(g)->m_rect.IsRectEmpty());
    }
    // Without the option the caption shows alone too.
    f.pane.SetHideSoleGroupCaption(FALSE);
    f.pane.RecalcAll(TRUE);
    EXPECT_FALSE(f.pane.GetGroup(g)->m_rect.IsRectEmpty());
}

TEST(TasksPaneScrollCodes, ACollapsedGroupsExpandedHeightIsMeasuredWithoutExpandingIt) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    const int g = f.AddLinks(L"Group", 3);
    f.AddLinks(L"Below", 1, 200);
    f.pane.RecalcAll(TRUE);
    CQelPTasksPaneGroup* pGroup = f.pane.GetGroup(g);
    const int nExpanded = pGroup->m_rectGroup.Height();
    ASSERT_GT(nExpanded, 0);
    EXPECT_EQ(nExpanded, f.pane.GetGroupExpandedHeight(pGroup));

    f.pane.CollapseGroup(g, TRUE);
    const CRect rectBelow = f.pane.GetGroup(g + 1)->m_rect;
    EXPECT_EQ(nExpanded, f.pane.GetGroupExpandedHeight(pGroup));
    EXPECT_TRUE(pGroup->m_bIsCollapsed);
    // The measuring left the stored layout alone.
    EXPECT_EQ(rectBelow, f.pane.GetGroup(g + 1)->m_rect);
    EXPECT_TRUE(f.pane.GetTask(g, 0)->m_rect.IsRectEmpty());
}
