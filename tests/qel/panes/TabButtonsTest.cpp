// The tab window's navigation buttons (glyphs, auto-repeat, tooltips, their
// enabling and their clicks), the tab list menu (its items, order, icons and
// choice) and the shared horizontal scroll bar of style 2.
#include <afxwin.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPContextMenuManager.h"
#include "CQelPMenuImages.h"
#include "MDITestFrames.h"
#include "TabWndFixture.h"

using namespace tabtest;

namespace {

// The text of a button's tooltip.
CString TooltipOf(CQelPButton& button) {
    CToolTipCtrl* pTip = button.GetToolTipCtrl();
    if (pTip == NULL || pTip->GetSafeHwnd() == NULL) return CString();
    wchar_t szText[256] = {};
    TTTOOLINFOW ti = {};
    ti.cbSize = sizeof(ti);
    ti.hwnd = button.GetSafeHwnd();
    ti.uId = (UINT_PTR)button.GetDlgCtrlID();
    ti.lpszText = szText;
    pTip->SendMessage(TTM_GETTEXTW, 255, (LPARAM)&ti);
    return CString(szText);
}

// A context menu manager that records the tracked menu and picks an item.
class MenuPicker : public CQelPContextMenuManager {
public:
    std::vector<std::wstring> texts;
    std::vector<UINT> commands;
    std::vector<HICON> icons;  // the tab window's icon for each item while the menu is open
    CPoint at{0, 0};
    int pick = -1;  // index of the item chosen, -1 none

    UINT TrackPopupMenu(HMENU hMenu, int x, int y, CWnd* /*pWndOwner*/, BOOL /*bRightAlign*/) override {
        at = CPoint(x, y);
        const int n = ::GetMenuItemCount(hMenu);
        for (int i = 0; i < n; i++) {
            wchar_t sz[128] = {};
            ::GetMenuStringW(hMenu, i, sz, 127, MF_BYPOSITION);
            texts.push_back(sz);
            commands.push_back(::GetMenuItemID(hMenu, i));
            icons.push_back(CQelPTabWnd::GetTabListMenuIcon(commands.back()));
        }
        return pick >= 0 && pick < n ? commands[pick] : 0;
    }
};

// An MDI child whose frame icon is its own choice, not the icon it was set.
class OwnIconChild : public DocumentChild {
public:
    HICON m_hOwnIcon = NULL;
    HICON GetFrameIcon() const override { return m_hOwnIcon; }
};

void Click(CQelPTabWnd& tab, CWnd& button) {
    tab.SendMessage(WM_COMMAND, MAKEWPARAM(button.GetDlgCtrlID(), BN_CLICKED), (LPARAM)button.GetSafeHwnd());
}

}  // namespace

TEST(TabButtons, GlyphsAtCreationAndAfterward) {
    TabFixture f;
    ASSERT_TRUE(f.Create(1));
    CQelTabButton& left = f.tab.GetLeftButton();
    CQelTabButton& right = f.tab.GetRightButton();
    EXPECT_EQ(CQelPMenuImages::IdArrowLeftLarge, left.m_nMenuGlyph);    // 17
    EXPECT_EQ(CQelPMenuImages::IdArrowRightLarge, right.m_nMenuGlyph);  // 14
    EXPECT_EQ(0, left.m_nDisabledMenuGlyph);
    EXPECT_EQ(CQelPMenuImages::IdArrowFirst, f.tab.GetFirstButton().m_nMenuGlyph);
    EXPECT_EQ(CQelPMenuImages::IdArrowLast, f.tab.GetLastButton().m_nMenuGlyph);
    EXPECT_EQ(CQelPMenuImages::IdClose, f.tab.GetCloseButton().m_nMenuGlyph);
    EXPECT_EQ(5, (int)f.tab.GetButtonWindows().GetCount());
    // Placement order: first, left, right, last, close.
    EXPECT_EQ(f.tab.GetFirstButton().GetSafeHwnd(), f.tab.GetButtonWindows().GetHead());
    EXPECT_EQ(f.tab.GetCloseButton().GetSafeHwnd(), f.tab.GetButtonWindows().GetTail());

    f.tab.SetNavButtonsImages();
    EXPECT_EQ(CQelPMenuImages::IdArrowLeftTab3d, left.m_nMenuGlyph);                 // 21
    EXPECT_EQ(CQelPMenuImages::IdArrowLeftDsbldTab3d, left.m_nDisabledMenuGlyph);    // 23
    EXPECT_EQ(CQelPMenuImages::IdArrowRightTab3d, right.m_nMenuGlyph);               // 20
    EXPECT_EQ(CQelPMenuImages::IdArrowRightDsbldTab3d, right.m_nDisabledMenuGlyph);  // 22

    // A right-to-left layout exchanges the arrows.
    f.tab.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    f.tab.SetNavButtonsImages();
    EXPECT_EQ(CQelPMenuImages::IdArrowRightTab3d, left.m_nMenuGlyph);
    EXPECT_EQ(CQelPMenuImages::IdArrowLast, f.tab.GetFirstButton().m_nMenuGlyph);
}

TEST(TabButtons, AutoRepeatAndTooltipsByStyle) {
    TabFixture f3d;
    ASSERT_TRUE(f3d.Create(3));
    EXPECT_EQ(50, f3d.tab.GetLeftButton().m_nAutoRepeatTimeDelay);
    EXPECT_EQ(L"向左滚动", TooltipOf(f3d.tab.GetLeftButton()));
    EXPECT_EQ(L"向右滚动", TooltipOf(f3d.tab.GetRightButton()));
    EXPECT_EQ(L"关闭", TooltipOf(f3d.tab.GetCloseButton()));
    f3d.tab.EnableTabListMenu(TRUE);
    EXPECT_EQ(L"活动文件", TooltipOf(f3d.tab.GetRightButton()));
    EXPECT_EQ(0, f3d.tab.GetRightButton().m_nAutoRepeatTimeDelay);
    EXPECT_EQ(CQelPMenuImages::IdArrowDownLarge, f3d.tab.GetRightButton().m_nMenuGlyph);

    TabFixture slanted;
    ASSERT_TRUE(slanted.Create(4));
    EXPECT_EQ(0, slanted.tab.GetLeftButton().m_nAutoRepeatTimeDelay);
    // Flat buttons have no tooltips.
    TabFixture flat;
    ASSERT_TRUE(flat.Create(1));
    EXPECT_TRUE(TooltipOf(flat.tab.GetLeftButton()).IsEmpty());
}

TEST(TabButtons, EnablingFollowsTheScroll) {
    TabFixture f;
    ASSERT_TRUE(f.Create(3, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 560, 200)));
    f.AddTabs(2);
    // Everything fits: both arrows are disabled.
    EXPECT_FALSE(f.tab.GetLeftButton().IsWindowEnabled());
    EXPECT_FALSE(f.tab.GetRightButton().IsWindowEnabled());
    // In tab list mode the list button is always enabled.
    f.tab.EnableTabListMenu(TRUE);
    EXPECT_TRUE(f.tab.GetRightButton().IsWindowEnabled());
    EXPECT_EQ(CQelPMenuImages::IdArrowDownLarge, f.tab.GetRightButton().m_nMenuGlyph);
    // The list button takes the left button's place: the left one is hidden.
    CRect rectLeft;
    f.tab.GetLeftButton().GetWindowRect(rectLeft);
    EXPECT_TRUE(rectLeft.IsRectEmpty());

    // Flat buttons stay enabled whatever the scroll.
    TabFixture flat;
    ASSERT_TRUE(flat.Create(1, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 560, 200)));
    flat.AddTabs(2);
    EXPECT_TRUE(flat.tab.GetLeftButton().IsWindowEnabled());
    EXPECT_TRUE(flat.tab.GetRightButton().IsWindowEnabled());
}

TEST(TabButtons, SlantedStripsPutTheLeftButtonBeforeTheTabs) {
    TabFixture f;
    ASSERT_TRUE(f.Create(4, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 300, 200)));
    for (int i = 0; i < 8; i++) f.tab.AddTab(f.MakePage(101 + i), L"Document", (UINT)-1, FALSE);
    CRect rectLeft;
    f.tab.GetLeftButton().GetWindowRect(rectLeft);
    f.tab.ScreenToClient(rectLeft);
    EXPECT_EQ(f.tab.GetTabsArea().left - 1, rectLeft.right);
    // At the first tab the left button changes nothing.
    Click(f.tab, f.tab.GetLeftButton());
    EXPECT_EQ(0, f.tab.GetFirstShownTabField());
    EXPECT_EQ(0, f.tab.GetScrollOffset());
    // The right button scrolls one tab at a time.
    const int nAdvance = f.TabRect(0).Width() - f.tab.GetTabsArea().Height() + 4 + 1;
    Click(f.tab, f.tab.GetRightButton());
    EXPECT_EQ(1, f.tab.GetFirstShownTabField());
    EXPECT_EQ(nAdvance, f.tab.GetScrollOffset());
}

TEST(TabButtons, FirstLastAndCloseButtons) {
    TabFixture f;
    ASSERT_TRUE(f.Create(1, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 200, 200), TRUE));
    for (int i = 0; i < 8; i++) f.tab.AddTab(f.MakePage(101 + i), L"Document", (UINT)-1, FALSE);
    Click(f.tab, f.tab.GetLastButton());
    EXPECT_EQ(f.tab.GetMaxScrollOffset(), f.tab.GetScrollOffset());
    Click(f.tab, f.tab.GetFirstButton());
    EXPECT_EQ(0, f.tab.GetScrollOffset());
    MessageRecorder page(f.tab.GetActiveWnd()->GetSafeHwnd());
    Click(f.tab, f.tab.GetCloseButton());
    EXPECT_EQ(1, page.Count(WM_CLOSE));
}

TEST(TabButtons, TheTabListIsSortedEscapedAndChoosesATab) {
    MenuPicker picker;
    TabFixture f;
    ASSERT_TRUE(f.Create(3, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 560, 200)));
    const wchar_t* labels[] = {L"b", L"A&B", L"a&&c", L"B", L"x"};
    for (const wchar_t* label : labels) f.tab.AddTab(f.MakePage(101 + f.tab.GetTabsNum()), label, (UINT)-1, FALSE);
    f.tab.ShowTab(4, FALSE);
    HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    f.tab.GetTabWnd(0)->SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)hIcon);
    f.tab.EnableTabListMenu(TRUE);
    picker.pick = 0;

    Click(f.tab, f.tab.GetRightButton());

    // Hidden tabs are left out; a single '&' is doubled, "&&" kept; the order
    // ignores case and keeps equal texts in index order.
    const std::vector<std::wstring> expected = {L"A&&B", L"a&&c", L"b", L"B"};
    EXPECT_EQ(expected, picker.texts);
    ASSERT_EQ(4u, picker.commands.size());
    EXPECT_EQ((UINT) - (100 + 1), picker.commands[0]);
    EXPECT_EQ((UINT) - (100 + 0), picker.commands[2]);
    EXPECT_EQ((UINT) - (100 + 3), picker.commands[3]);
    // The menu opens under the button.
    CRect rectButton;
    f.tab.GetRightButton().GetWindowRect(rectButton);
    EXPECT_EQ(CPoint(rectButton.left, rectButton.bottom + 2), picker.at);
    // Icons are there while the menu is open, gone afterwards.
    EXPECT_EQ(hIcon, picker.icons[2]);
    EXPECT_EQ(nullptr, picker.icons[0]);
    EXPECT_EQ(nullptr, CQelPTabWnd::GetTabListMenuIcon(picker.commands[2]));
    // The chosen item's tab is active (moved to the front if it did not fit).
    CString strLabel;
    f.tab.GetTabLabel(f.tab.GetActiveTab(), strLabel);
    EXPECT_EQ(L"A&B", strLabel);
    EXPECT_FALSE(f.tab.GetRightButton().IsPushed());
}

// An MDI child in the list shows the icon its frame-icon query names.
TEST(TabButtons, TheTabListShowsAnMDIChildsOwnFrameIcon) {
    MenuPicker picker;
    MDIFrameHolder<DocumentFrame<OwnIconChild>> frame;
    ASSERT_TRUE(frame.IsMade());
    OwnIconChild* pChild = frame->Make(L"doc.txt");
    ASSERT_NE(nullptr, pChild);
    const HICON hSet = ::LoadIcon(NULL, IDI_APPLICATION);
    const HICON hOwn = ::LoadIcon(NULL, IDI_INFORMATION);
    ASSERT_NE(hSet, hOwn);
    pChild->SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)hSet);
    pChild->m_hOwnIcon = hOwn;
    CQelPTabWnd* pGroup = frame.Group(0);
    ASSERT_NE(nullptr, pGroup);
    ASSERT_EQ(1, pGroup->GetTabsNum());
    ASSERT_EQ(pChild, pGroup->GetTabWnd(0));

    pGroup->ShowTabListMenu(0, 0);

    ASSERT_EQ(1u, picker.icons.size());
    EXPECT_EQ(hOwn, picker.icons[0]);
}

TEST(TabButtons, TheSharedScrollBarScrollsTheActiveListView) {
    TabFixture f;
    ASSERT_TRUE(f.Create(2, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 500, 240)));
    // Scroll bar width: half of what the strip leaves, when that holds two arrows.
    const int nTwoArrows = 2 * ::GetSystemMetrics(SM_CXHSCROLL);
    const int w = 500 - 2 * (2 + 2 * ::GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(w / 2 > nTwoArrows ? w / 2 : w, f.tab.GetScrollBarWidth());

    f.pages.push_back(std::make_unique<CWnd>());
    CWnd* pList = f.pages.back().get();
    ASSERT_TRUE(
        pList->Create(WC_LISTVIEWW, L"", WS_CHILD | WS_HSCROLL | LVS_REPORT, CRect(0, 0, 100, 100), &f.tab, 301));
    LVCOLUMNW col = {};
    col.mask = LVCF_WIDTH | LVCF_TEXT;
    col.cx = 2000;
    col.pszText = (LPWSTR)L"Wide";
    pList->SendMessage(LVM_INSERTCOLUMNW, 0, (LPARAM)&col);
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    item.pszText = (LPWSTR)L"row";
    pList->SendMessage(LVM_INSERTITEMW, 0, (LPARAM)&item);
    f.tab.AddTab(pList, L"List", (UINT)-1, FALSE);
    ASSERT_EQ(0, f.tab.GetActiveTab());
    f.tab.UpdateScrollBar();

    // The list's own scroll bar is hidden; the strip's one is enabled.
    EXPECT_EQ(0u, pList->GetStyle() & WS_HSCROLL);
    EXPECT_TRUE(f.tab.GetScrollBar().IsWindowEnabled());

    MessageRecorder list(pList->GetSafeHwnd());
    f.parent.notices.clear();
    f.tab.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 50), (LPARAM)f.tab.GetScrollBar().GetSafeHwnd());
    ASSERT_EQ(1, list.Count(LVM_SCROLL));
    size_t nScroll = 0, nHScroll = 0;
    for (size_t i = 0; i < list.entries().size(); i++) {
        if (list.entries()[i].msg == LVM_SCROLL) nScroll = i;
        if (list.entries()[i].msg == WM_HSCROLL) nHScroll = i;
    }
    EXPECT_EQ(50, (int)list.entries()[nScroll].wParam);
    EXPECT_LT(nScroll, nHScroll);
    EXPECT_EQ(1, f.parent.Count(QelM_ON_HSCROLL));
    EXPECT_EQ(MAKEWPARAM(SB_THUMBTRACK, 50), f.parent.Last(QelM_ON_HSCROLL).wParam);
}
