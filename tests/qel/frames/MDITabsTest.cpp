// The library MDI frame with its client area: MDI tabs and tab groups kept in
// step with the children, the group layout, the MDI messages across groups,
// dragging tabs between groups, the window list of the Window menu and the
// keys of a tab drag.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPDragRectWnd.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPTabWnd.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManagerVS2005.h"
#include "CQelPVisualManagerVS2008.h"
#include "MDITestFrames.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"

namespace {

// A child whose tab label is its own field, and which may refuse its tab.
class LabelChild : public CQelPMDIChildWnd {
public:
    CString m_strLabel;
    BOOL m_bTabbable = TRUE;
    void GetTabInfo(CString& strLabel, CString& strToolTip, HICON& hIcon, BOOL& bOwnIcon) override {
        CQelPMDIChildWnd::GetTabInfo(strLabel, strToolTip, hIcon, bOwnIcon);
        if (!m_strLabel.IsEmpty()) strLabel = m_strLabel;
        if (m_hTabIcon != NULL) hIcon = m_hTabIcon;
    }
    HICON m_hTabIcon = NULL;  // the tab icon when set
    BOOL CanShowOnMDITabs() override { return m_bTabbable; }
    // The tab's colours; QelNoColor: the tab window's own.
    COLORREF m_clrTabBk = QelNoColor;
    COLORREF m_clrTabText = QelNoColor;
    COLORREF GetMDITabBkColor() const override { return m_clrTabBk; }
    COLORREF GetMDITabTextColor() const override { return m_clrTabText; }
};

// A frame that records the tab group menu instead of showing one.
class MenuRecordingFrame : public CQelPMDIFrameWnd {
public:
    int m_nMenus = 0;
    DWORD m_dwItems = 0;
    BOOL OnShowMDITabContextMenu(CPoint, DWORD dwAllowedItems, BOOL) override {
        m_nMenus++;
        m_dwItems = dwAllowedItems;
        return TRUE;
    }
    // The client area's layout hook in MDI-tabs mode.
    int m_nClientMoves = 0;
    CRect m_rectClientOld, m_rectClientNew;
    void AdjustClientArea(const CRect& rectOld, const CRect& rectNew) override {
        m_nClientMoves++;
        m_rectClientOld = rectOld;
        m_rectClientNew = rectNew;
    }
    using CQelPMDIFrameWnd::AdjustClientArea;
};

class MDITabs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(holder_.IsMade());
        ASSERT_NE(nullptr, client().GetSafeHwnd()) << "the client area subclassed the MDI client";
        ASSERT_EQ(frame_->m_hWndMDIClient, client().GetSafeHwnd());
    }
    void TearDown() override {
        if (::GetCapture() != NULL) ::ReleaseCapture();
        holder_.Destroy();
    }
    CQelPMainClientAreaWnd& client() { return holder_.client(); }
    LabelChild* NewChild(LPCTSTR lpszTitle, BOOL bTabbable = TRUE) {
        LabelChild* pChild = new LabelChild;
        pChild->m_bTabbable = bTabbable;
        EXPECT_TRUE(pChild->Create(NULL, lpszTitle, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
                                   frame_));
        return pChild;
    }
    CQelPTabWnd* Group(int i) { return holder_.Group(i); }
    void EnableGroups() {
        MDITabDefaults options;
        frame_->EnableMDITabbedGroups(TRUE, options);
    }
    // Splits group 0 side by side and moves its active tab into the new group.
    CQelPTabWnd* SplitFirstGroup() {
        CQelPTabWnd* pNew = holder_.Split();
        EXPECT_NE(nullptr, pNew);
        return pNew;
    }
    static int Width(CWnd* pWnd) {
        CRect rect;
        pWnd->GetWindowRect(&rect);
        return rect.Width();
    }
    CWnd* Active() { return frame_->MDIGetActive(); }
    MDIFrameHolder<MenuRecordingFrame> holder_{CRect(0, 0, 800, 600), FALSE};
    MenuRecordingFrame* frame_ = holder_.get();
};

}  // namespace

TEST(MDITabDefaultsRecord, StartsWithTheLibrarysTabOptions) {
    MDITabDefaults o;
    EXPECT_EQ(1, o.Location);
    EXPECT_EQ(3, o.Style);
    EXPECT_EQ(1, o.CloseButton);
    EXPECT_EQ(1, o.TabSwap);
    EXPECT_EQ(1, o.PaintOption);
    EXPECT_EQ(1, o.BoldActiveTab);
    const int zeroes[] = {o.TabButtonMode,   o.ShowIcons,   o.OwnerToolTips, o.AutoColor,  o.TabListMenu,
                          o.ActiveTabButton, o.ReuseGroups, o.LargeFont,     o.MultiSelect};
    for (int v : zeroes) EXPECT_EQ(0, v);
}

// A new tab group's border size comes from the look installed when its
// options are made: 1 under the VS2005 look, 4 under the VS2008 look, the
// tab window's own 2 under the base look.
TEST_F(MDITabs, ANewTabGroupsBorderSizeComesFromTheLook) {
    struct Case {
        CRuntimeClass* pLook;
        int nBorder;
    };
    const Case cases[] = {{RUNTIME_CLASS(CQelPVisualManagerVS2005), 1},
                          {RUNTIME_CLASS(CQelPVisualManagerVS2008), 4},
                          {RUNTIME_CLASS(CQelPVisualManager), 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pLook->m_lpszClassName);
        CQelPVisualManager::SetDefaultManager(c.pLook);
        frame_->EnableMDITabbedGroups(TRUE, MDITabDefaults());
        NewChild(L"alpha");
        ASSERT_LE(1, client().Groups.GetCount());
        EXPECT_EQ(c.nBorder, Group(0)->GetTabBorderSize());
        frame_->EnableMDITabbedGroups(FALSE, MDITabDefaults());
        if (CWnd* pChild = Active()) pChild->DestroyWindow();
    }
    CQelPVisualManager::DestroyInstance();
    CQelPVisualManager::SetDefaultManager(NULL);
}

// The client area serves the MDI client through the library's internal
// scroll-bar wrapper, which draws the client's bars with the MDI client bit
// of the global mask.
TEST_F(MDITabs, TheClientsScrollBarsGoThroughTheInternalScrollBarWrapper) {
    CQelPInternalScrollBarWrapper* pWrapper = &client();
    EXPECT_EQ(&client(), pWrapper->m_pOwner);
    const DWORD dwSaved = g_QelGlobalData.dwThemedScrollBars;
    g_QelGlobalData.dwThemedScrollBars = 0xFFFF & ~(DWORD)QelScrollBarMask_MDIClient;
    EXPECT_FALSE(pWrapper->IsInternalScrollBarEnabled());
    g_QelGlobalData.dwThemedScrollBars = QelScrollBarMask_MDIClient;
    EXPECT_TRUE(pWrapper->IsInternalScrollBarEnabled());
    g_QelGlobalData.dwThemedScrollBars = dwSaved;
    // The wrapper sees the client's messages: its scroll styles are recorded.
    const LONG_PTR style = ::GetWindowLongPtrW(client().GetSafeHwnd(), GWL_STYLE);
    ::SetWindowLongPtrW(client().GetSafeHwnd(), GWL_STYLE, style | WS_VSCROLL);
    client().SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    EXPECT_TRUE(pWrapper->m_dwScrollStyles & WS_VSCROLL);
    ::SetWindowLongPtrW(client().GetSafeHwnd(), GWL_STYLE, style);
}

TEST_F(MDITabs, AChildKnowsItsFrameAndAnswersItsTab) {
    LabelChild* pChild = NewChild(L"report");
    EXPECT_EQ(frame_, pChild->GetOwnerFrame());
    EXPECT_NE(nullptr, QelFrameList.Find(pChild)) << "the child is a library frame";
    CString strLabel, strTip;
    HICON hIcon = NULL;
    BOOL bOwn = TRUE;
    pChild->GetTabInfo(strLabel, strTip, hIcon, bOwn);
    EXPECT_EQ(CString(L"report"), strLabel);
    EXPECT_TRUE(strTip.IsEmpty());
    EXPECT_FALSE(bOwn);
    EXPECT_EQ(nullptr, pChild->GetDocumentName(NULL));
    EXPECT_TRUE(pChild->IsDocumentChild());
    pChild->DestroyWindow();
    EXPECT_EQ(nullptr, QelFrameList.Find(pChild));
}

TEST_F(MDITabs, MDITabsGiveEveryTabbableChildATabAndFollowTheActiveChild) {
    frame_->EnableMDITabs(TRUE);
    EXPECT_TRUE(client().AreMDITabs());
    EXPECT_EQ(0u, client().GetExStyle() & WS_EX_CLIENTEDGE) << "the tabs replace the sunken edge";
    CQelPTabWnd& tabs = client().DefaultTabWnd;
    EXPECT_TRUE(tabs.IsWindowVisible());
    LabelChild* pA = NewChild(L"alpha");
    LabelChild* pRefused = NewChild(L"refused", FALSE);
    LabelChild* pB = NewChild(L"beta");
    ASSERT_EQ(2, tabs.GetTabsNum());
    EXPECT_EQ(-1, tabs.GetTabFromHwnd(pRefused->GetSafeHwnd())) << "a child that may not be tabbed gets no tab";
    EXPECT_EQ(pB, tabs.GetActiveWnd());
    frame_->MDIActivate(pA);
    EXPECT_EQ(pA, tabs.GetActiveWnd()) << "activation selects the child's tab";
    // A tab click activates its child.
    tabs.SetActiveTab(tabs.GetTabFromHwnd(pB->GetSafeHwnd()));
    EXPECT_EQ(pB, Active());
    // The tab strip lies above the client.
    CRect rectTabs, rectClient;
    tabs.GetWindowRect(&rectTabs);
    client().GetWindowRect(&rectClient);
    EXPECT_GT(rectClient.top, rectTabs.top);
    // Switching off gives the sunken edge back: the client takes the edge off
    // a style change only while tabs are shown (taking it off every change
    // while no maximized child is active, the edge could never come back).
    frame_->EnableMDITabs(FALSE);
    EXPECT_NE(0u, client().GetExStyle() & WS_EX_CLIENTEDGE);
}

TEST_F(MDITabs, TheUpdateMessageRefreshesLabelsAndDropsHiddenChildren) {
    frame_->EnableMDITabs(TRUE);
    LabelChild* pA = NewChild(L"alpha");
    LabelChild* pB = NewChild(L"beta");
    CQelPTabWnd& tabs = client().DefaultTabWnd;
    pA->m_strLabel = L"renamed";
    client().SendMessage(WM_USER + 101);
    CString strLabel;
    tabs.GetTabLabel(tabs.GetTabFromHwnd(pA->GetSafeHwnd()), strLabel);
    EXPECT_EQ(CString(L"renamed"), strLabel);
    pB->ShowWindow(SW_HIDE);
    client().SendMessage(WM_USER + 101);
    EXPECT_EQ(-1, tabs.GetTabFromHwnd(pB->GetSafeHwnd())) << "a hidden child's tab goes";
    EXPECT_EQ(1, tabs.GetTabsNum());
    // Closing a child removes its tab.
    pA->SendMessage(WM_CLOSE);
    EXPECT_EQ(0, tabs.GetTabsNum());
}

// A child's tab colours follow it, back to the tab window's own colours
// when the child gives none any more.
TEST_F(MDITabs, TheUpdateMessageGivesTheTabsTheirChildsColoursAndTakesThemBack) {
    frame_->EnableMDITabs(TRUE);
    LabelChild* pA = NewChild(L"alpha");
    CQelPTabWnd& tabs = client().DefaultTabWnd;
    const int iTab = tabs.GetTabFromHwnd(pA->GetSafeHwnd());
    ASSERT_GE(iTab, 0);
    pA->m_clrTabBk = RGB(200, 30, 30);
    pA->m_clrTabText = RGB(255, 255, 0);
    client().SendMessage(WM_USER + 101);
    EXPECT_EQ(RGB(200, 30, 30), tabs.GetTabBkColor(iTab));
    EXPECT_EQ(RGB(255, 255, 0), tabs.GetTabTextColor(iTab));
    pA->m_clrTabBk = QelNoColor;
    pA->m_clrTabText = QelNoColor;
    client().SendMessage(WM_USER + 101);
    EXPECT_EQ(QelNoColor, tabs.GetTabBkColor(iTab)) << "back to the tab window's own";
    EXPECT_EQ(QelNoColor, tabs.GetTabTextColor(iTab));
}

TEST_F(MDITabs, TabGroupsHoldTheChildrenWithoutCaptions) {
    EnableGroups();
    EXPECT_TRUE(client().IsMDITabbedGroup());
    NewChild(L"refused", FALSE);
    LabelChild* pA = NewChild(L"alpha");
    LabelChild* pB = NewChild(L"beta");
    ASSERT_EQ(1, client().Groups.GetCount());
    CQelPTabWnd* pGroup = Group(0);
    EXPECT_EQ(2, pGroup->GetTabsNum());
    EXPECT_EQ(pGroup, pA->GetRelatedTabGroup());
    EXPECT_EQ(0u, pA->GetStyle() & (WS_CAPTION | WS_SYSMENU)) << "tabbed children lose their captions";
    EXPECT_EQ(pGroup, client().GetGroupOfActiveChild());
    EXPECT_TRUE(pGroup->IsActiveInMDITabGroup());
    // The active child fills the group's window area.
    CRect rectArea, rectChild;
    pGroup->GetWndArea(rectArea);
    pGroup->MapWindowPoints(&client(), &rectArea);
    pB->GetWindowRect(&rectChild);
    client().ScreenToClient(&rectChild);
    EXPECT_EQ(rectArea, rectChild);
    // Leaving groups gives the captions back.
    frame_->EnableMDITabbedGroups(FALSE, MDITabDefaults());
    EXPECT_NE(0u, pA->GetStyle() & WS_SYSMENU);
}

TEST_F(MDITabs, GroupsShareAGrowingClientInProportionAndNeverBelowTheMinimum) {
    EnableGroups();
    NewChild(L"alpha");
    NewChild(L"beta");
    SplitFirstGroup();
    ASSERT_EQ(2, client().Groups.GetCount());
    EXPECT_EQ(1, client().Orientation);
    struct Case {
        int first, second, clientWidth, expectFirst, expectSecond;
    } cases[] = {
        {300, 100, 800, 600, 200},  // the shares stay 3 : 1
        {390, 10, 400, 360, 40},    // the small group keeps its 40 pixels
        {10, 390, 400, 40, 360},    // so does a small first group
    };
    for (const Case& c : cases) {
        Group(0)->SetWindowPos(NULL, 0, 0, c.first, 300, SWP_NOZORDER | SWP_NOACTIVATE);
        Group(1)->SetWindowPos(NULL, c.first, 0, c.second, 300, SWP_NOZORDER | SWP_NOACTIVATE);
        CRect rect(0, 0, c.clientWidth, 300);
        client().CalcWindowRect(&rect, 0);
        EXPECT_EQ(c.expectFirst, Width(Group(0))) << c.first << "/" << c.second << " in " << c.clientWidth;
        EXPECT_EQ(c.expectSecond, Width(Group(1))) << c.first << "/" << c.second << " in " << c.clientWidth;
    }
}

TEST_F(MDITabs, MDINextWrapsAcrossTheGroups) {
    EnableGroups();
    LabelChild* pA = NewChild(L"alpha");
    LabelChild* pB = NewChild(L"beta");
    frame_->MDIActivate(pA);
    SplitFirstGroup();  // alpha moves to the second group
    LabelChild* pC = NewChild(L"gamma");
    ASSERT_EQ(pA->GetRelatedTabGroup(), pC->GetRelatedTabGroup()) << "a new child joins the active group";
    ASSERT_EQ(Group(1), pC->GetRelatedTabGroup());
    ASSERT_EQ(pC, Active());
    // gamma is the last tab of the last group: next is the first of the first.
    client().SendMessage(WM_MDINEXT, 0, 0);
    EXPECT_EQ(pB, Active());
    client().SendMessage(WM_MDINEXT, 0, 1);
    EXPECT_EQ(pC, Active()) << "and back again";
    client().SendMessage(WM_MDINEXT, 0, 1);
    EXPECT_EQ(pA, Active());
}

TEST_F(MDITabs, ClosingTheLastChildOfAGroupRemovesTheGroup) {
    EnableGroups();
    LabelChild* pA = NewChild(L"alpha");
    NewChild(L"beta");
    frame_->MDIActivate(pA);
    SplitFirstGroup();
    ASSERT_EQ(2, client().Groups.GetCount());
    CRect rectClient;
    client().GetClientRect(&rectClient);
    pA->SendMessage(WM_CLOSE);
    ASSERT_EQ(1, client().Groups.GetCount());
    EXPECT_EQ(0, client().Orientation);
    EXPECT_EQ(rectClient.Width(), Width(Group(0))) << "the neighbour takes the removed group's place";
}

// A client area that marks new tab windows makes them stay hidden when a tab
// goes in; a group window taken back from the spare ones is not made anew
// and keeps what it had.
TEST_F(MDITabs, OnlyTabWindowsMadeWhileMarkedStayHiddenOnInsert) {
    MDITabDefaults options;
    options.ReuseGroups = TRUE;
    frame_->EnableMDITabbedGroups(TRUE, options);
    LabelChild* pA = NewChild(L"alpha");
    NewChild(L"beta");
    NewChild(L"gamma");
    EXPECT_FALSE(Group(0)->m_bKeepHiddenOnInsert) << "made while unmarked";
    frame_->MDIActivate(pA);
    CQelPTabWnd* pUnmarked = SplitFirstGroup();
    ASSERT_NE(nullptr, pUnmarked);
    EXPECT_FALSE(pUnmarked->m_bKeepHiddenOnInsert) << "made while unmarked";
    pA->SendMessage(WM_CLOSE);
    ASSERT_EQ(1, client().Groups.GetCount());
    ASSERT_EQ(1, client().SparePool.GetCount());

    client().MarkNewTabWindows = TRUE;
    CQelPTabWnd* pReused = SplitFirstGroup();
    ASSERT_EQ(pUnmarked, pReused) << "the spare group window is taken back";
    EXPECT_FALSE(pReused->m_bKeepHiddenOnInsert) << "taken back, not made";
    CQelPTabWnd* pMarked = SplitFirstGroup();
    ASSERT_NE(nullptr, pMarked);
    EXPECT_NE(pReused, pMarked);
    EXPECT_TRUE(pMarked->m_bKeepHiddenOnInsert) << "made while marked";
}

// The paint option chooses who draws the border around a tab window's area:
// the look (TRUE, the default) or the classic three-dimensional border
// (FALSE). It leaves the border painting itself on, in both modes.
TEST_F(MDITabs, ThePaintOptionChoosesBetweenTheLooksBorderAndTheClassicOne) {
    NewChild(L"alpha");
    for (BOOL bPaint : {FALSE, TRUE, FALSE}) {
        SCOPED_TRACE(bPaint ? "look's border" : "classic border");
        MDITabDefaults options;
        options.PaintOption = bPaint;
        client().EnableMDITabs(TRUE, options);
        EXPECT_EQ(bPaint, client().DefaultTabWnd.IsVisualManagerBorder()) << "MDI tabs";
        EXPECT_TRUE(client().DefaultTabWnd.IsDrawFrame()) << "MDI tabs";
        frame_->EnableMDITabbedGroups(TRUE, options);
        ASSERT_EQ(1, client().Groups.GetCount());
        EXPECT_EQ(bPaint, Group(0)->IsVisualManagerBorder()) << "tab groups";
        EXPECT_TRUE(Group(0)->IsDrawFrame()) << "tab groups";
        frame_->EnableMDITabbedGroups(FALSE, options);
    }
}

TEST_F(MDITabs, TheBarBetweenGroupsStopsFortyPixelsFromTheFarEdges) {
    EnableGroups();
    LabelChild* pA = NewChild(L"alpha");
    NewChild(L"beta");
    frame_->MDIActivate(pA);
    SplitFirstGroup();
    CRect rectFirst, rectSecond, rectBounds;
    Group(0)->GetWindowRect(&rectFirst);
    Group(1)->GetWindowRect(&rectSecond);
    ASSERT_EQ(1, client().SendMessage(QelM_GETDRAGBOUNDS, (WPARAM)Group(0), (LPARAM)&rectBounds));
    EXPECT_EQ(rectFirst.left + 40, rectBounds.left);
    EXPECT_EQ(rectSecond.right - 40, rectBounds.right);
    EXPECT_EQ(0, client().SendMessage(QelM_GETDRAGBOUNDS, (WPARAM)Group(1), (LPARAM)&rectBounds))
        << "the last group has no bar";
    // A completed bar drag resizes both groups.
    CRect rectNew = rectFirst;
    rectNew.right = rectFirst.left + 150;
    client().SendMessage(QelM_ON_DRAGCOMPLETE, (WPARAM)Group(0), (LPARAM)&rectNew);
    EXPECT_EQ(150, Width(Group(0)));
    CRect rectAfter;
    Group(1)->GetWindowRect(&rectAfter);
    EXPECT_EQ(rectNew.right, rectAfter.left);
    EXPECT_EQ(rectSecond.right, rectAfter.right);
}

TEST_F(MDITabs, TheGroupMenuFlagsDescribeTheActiveChildsGroup) {
    EnableGroups();
    LabelChild* pA = NewChild(L"alpha");
    LabelChild* pB = NewChild(L"beta");
    EXPECT_EQ(3, client().GetGroupMenuFlags()) << "two tabs in the only group";
    LabelChild* pC = NewChild(L"gamma");
    frame_->MDIActivate(pA);
    SplitFirstGroup();  // beta, gamma | alpha
    frame_->MDIActivate(pB);
    EXPECT_EQ(1 | 8, client().GetGroupMenuFlags()) << "side by side, not the last group";
    frame_->MDIActivate(pA);
    EXPECT_EQ(0 | 4, client().GetGroupMenuFlags()) << "a single tab, not the first group";
    (void)pC;
}

TEST_F(MDITabs, ADropInTheOwnGroupsZoneSplitsItAndAReleaseElsewhereAsksForTheMenu) {
    EnableGroups();
    NewChild(L"alpha");
    LabelChild* pB = NewChild(L"beta");
    CQelPTabWnd* pGroup = Group(0);
    CRect rectGroup;
    pGroup->GetClientRect(&rectGroup);
    // Inside the 40-pixel strip along the right edge, below the tabs.
    const CPoint ptZone(rectGroup.right - 10, rectGroup.CenterPoint().y);
    pGroup->SetCapture();
    EXPECT_EQ(1, client().SendMessage(QelM_ON_TABGROUPMOUSEMOVE, 0, MAKELPARAM(ptZone.x, ptZone.y)));
    ASSERT_FALSE(client().DropRect.IsRectEmpty()) << "the right half is offered";
    ASSERT_NE(nullptr, client().DragRectWnd);
    CRect rectScreen;
    pGroup->GetWindowRect(&rectScreen);
    EXPECT_EQ(rectScreen.CenterPoint().x, client().DropRect.left);
    EXPECT_EQ(rectScreen.right, client().DropRect.right);
    // The drop rectangle window: a layered top-most tool window at alpha 127.
    const DWORD dwExStyle = client().DragRectWnd->GetExStyle();
    EXPECT_EQ(0x88u, dwExStyle & 0x88u);
    if (CQelPDragRectWnd::IsLayered()) {
        EXPECT_EQ(0x80088u, dwExStyle & 0x80088u);
        BYTE bAlpha = 0;
        DWORD dwFlags = 0;
        if (::GetLayeredWindowAttributes(client().DragRectWnd->GetSafeHwnd(), NULL, &bAlpha, &dwFlags))
            EXPECT_EQ(127, bAlpha);
    }
    ::ReleaseCapture();
    client().SendMessage(QelM_ON_MOVETABCOMPLETE, (WPARAM)pGroup, MAKELPARAM(ptZone.x, ptZone.y));
    ASSERT_EQ(2, client().Groups.GetCount());
    EXPECT_EQ(Group(1), pB->GetRelatedTabGroup()) << "the dragged tab went into the new group";
    EXPECT_EQ(nullptr, client().DragRectWnd) << "the rectangle is gone";

    // A single tab offers no split of its own group.
    CQelPTabWnd* pSecond = Group(1);
    CRect rectSecond;
    pSecond->GetClientRect(&rectSecond);
    const CPoint ptOwn(rectSecond.right - 10, rectSecond.CenterPoint().y);
    pSecond->SetCapture();
    client().SendMessage(QelM_ON_TABGROUPMOUSEMOVE, 0, MAKELPARAM(ptOwn.x, ptOwn.y));
    EXPECT_TRUE(client().DropRect.IsRectEmpty());
    ::ReleaseCapture();
    // Released where nothing was offered: the group menu is asked for.
    client().SendMessage(QelM_ON_MOVETABCOMPLETE, (WPARAM)pSecond, MAKELPARAM(ptOwn.x, ptOwn.y));
    EXPECT_EQ(1, frame_->m_nMenus);
    EXPECT_EQ(DWORD(0 | 4), frame_->m_dwItems);
    EXPECT_EQ(2, client().Groups.GetCount());
}

TEST_F(MDITabs, TheOnlyTabOfTheOnlyGroupDoesNotDrag) {
    EnableGroups();
    NewChild(L"alpha");
    CQelPTabWnd* pGroup = Group(0);
    CRect rect;
    pGroup->GetClientRect(&rect);
    pGroup->SetCapture();
    EXPECT_EQ(0, client().SendMessage(QelM_ON_TABGROUPMOUSEMOVE, 0, MAKELPARAM(rect.right - 10, rect.bottom - 10)));
    EXPECT_TRUE(client().DropRect.IsRectEmpty());
    EXPECT_EQ(nullptr, client().DragRectWnd);
    ::ReleaseCapture();
    client().SendMessage(QelM_ON_MOVETABCOMPLETE, (WPARAM)pGroup, MAKELPARAM(rect.right - 10, rect.bottom - 10));
    EXPECT_EQ(1, client().Groups.GetCount());
    // The release asks for the group menu with no item allowed: nothing to show.
    if (frame_->m_nMenus > 0) EXPECT_EQ(0u, frame_->m_dwItems);
}

TEST_F(MDITabs, KeysAreSwallowedWhileATabDragsAndEscapeCancelsTheDrag) {
    EnableGroups();
    NewChild(L"alpha");
    NewChild(L"beta");
    CQelPTabWnd* pGroup = Group(0);
    CRect rectTab;
    ASSERT_TRUE(pGroup->GetTabRect(pGroup->GetActiveTab(), rectTab));
    pGroup->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rectTab.CenterPoint().x, rectTab.CenterPoint().y));
    ASSERT_EQ(pGroup->GetSafeHwnd(), ::GetCapture()) << "the press started a tab drag";
    ASSERT_EQ(pGroup, client().GetDraggingTabWnd());
    MSG key = {frame_->GetSafeHwnd(), WM_KEYDOWN, 'A', 0};
    EXPECT_TRUE(frame_->PreTranslateMessage(&key));
    MSG sysKey = {frame_->GetSafeHwnd(), WM_SYSKEYDOWN, VK_MENU, 0};
    EXPECT_TRUE(frame_->PreTranslateMessage(&sysKey));
    MSG escape = {frame_->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0};
    EXPECT_TRUE(frame_->PreTranslateMessage(&escape));
    EXPECT_EQ(nullptr, ::GetCapture()) << "Esc cancelled the drag";
    EXPECT_EQ(nullptr, client().GetDraggingTabWnd());
    EXPECT_FALSE(frame_->PreTranslateTabDrag(&key)) << "keys pass again";
}

TEST_F(MDITabs, TheWindowMenuListsTheChildrenAfterASeparator) {
    LabelChild* pA = NewChild(L"alpha");
    NewChild(L"beta");
    // The frame's window menu, which the MDI client fills with the children.
    HMENU hWindow = ::CreatePopupMenu();
    ::AppendMenuW(hWindow, MF_STRING, ID_WINDOW_NEW, L"&New Window");
    HMENU hBar = ::CreateMenu();
    ::AppendMenuW(hBar, MF_POPUP, (UINT_PTR)hWindow, L"&Window");
    frame_->MDISetMenu(CMenu::FromHandle(hBar), CMenu::FromHandle(frame_->GetWindowMenuPopup(hBar)));
    frame_->MDIActivate(pA);
    ASSERT_EQ(hWindow, frame_->m_hmenuWindow);
    ASSERT_GT(::GetMenuItemCount(hWindow), 1) << "the client listed the children";

    struct Case {
        bool windowCommand;
        int expectedItems;  // items of the popup after it opened
    } cases[] = {{true, 1 + 1 + 2}, {false, 0}};
    for (const Case& c : cases) {
        HMENU hPopup = ::CreatePopupMenu();
        if (c.windowCommand)
            ::AppendMenuW(hPopup, MF_STRING, ID_WINDOW_NEW, L"&New Window");
        else
            ::AppendMenuW(hPopup, MF_STRING, 0xE100, L"&New");
        CQelPPopupMenu* pMenu = new CQelPPopupMenu;
        ASSERT_TRUE(pMenu->Create(frame_, 10, 10, hPopup, FALSE, TRUE));
        if (c.windowCommand) {
            ASSERT_EQ(c.expectedItems, pMenu->GetMenuItemCount());
            EXPECT_TRUE(pMenu->GetMenuItem(1)->IsSeparator());
            EXPECT_GE(pMenu->GetMenuItem(2)->m_nID, (UINT)AFX_IDM_FIRST_MDICHILD);
            EXPECT_GE(pMenu->GetMenuItem(3)->m_nID, (UINT)AFX_IDM_FIRST_MDICHILD);
        } else {
            EXPECT_EQ(1, pMenu->GetMenuItemCount()) << "a menu without window commands gets no list";
        }
        pMenu->DestroyWindow();
    }
    frame_->MDISetMenu(CMenu::FromHandle(frame_->m_hMenuDefault), NULL);
    ::DestroyMenu(hBar);
}

// Each synchronisation finds the icons a group's image list holds already:
// the list holds one image per distinct icon however often the tabs update.
TEST_F(MDITabs, GroupIconsAreAddedOnceHoweverOftenTheTabsSynchronise) {
    MDITabDefaults options;
    options.ShowIcons = TRUE;
    frame_->EnableMDITabbedGroups(TRUE, options);
    const HICON hShared = ::LoadIconW(NULL, MAKEINTRESOURCEW(32512));  // IDI_APPLICATION
    const HICON hOther = ::LoadIconW(NULL, MAKEINTRESOURCEW(32516));   // IDI_INFORMATION
    LabelChild* pA = NewChild(L"alpha");
    pA->m_hTabIcon = hShared;
    LabelChild* pB = NewChild(L"beta");
    pB->m_hTabIcon = hShared;
    LabelChild* pC = NewChild(L"gamma");
    pC->m_hTabIcon = hOther;
    for (int i = 0; i < 4; i++) client().UpdateTabs(FALSE);
    ASSERT_EQ(1, client().Groups.GetCount());
    CQelPTabWnd* pGroup = Group(0);
    ASSERT_NE(nullptr, pGroup->GetImageList());
    EXPECT_EQ(2, ImageList_GetImageCount(pGroup->GetImageList()->GetSafeHandle()));
    EXPECT_EQ(pGroup->GetTabIcon(0), pGroup->GetTabIcon(1)) << "one image for the shared icon";
    EXPECT_NE(pGroup->GetTabIcon(0), pGroup->GetTabIcon(2));
}

// In MDI-tabs mode the layout tells the frame where the client moved from and
// to; with the tabs hidden the children keep their height on the screen.
TEST_F(MDITabs, TheLayoutReportsTheClientMoveAndHiddenTabsLeaveTheChildrenInPlace) {
    client().EnableMDITabs(TRUE, MDITabDefaults());
    LabelChild* pA = NewChild(L"alpha");
    NewChild(L"beta");
    frame_->RecalcLayout();
    CRect rectClient;
    client().GetWindowRect(&rectClient);
    frame_->ScreenToClient(&rectClient);
    ASSERT_GT(frame_->m_nClientMoves, 0);
    EXPECT_EQ(rectClient, frame_->m_rectClientNew);
    // The captioned child keeps its own place in the client.
    pA->MoveWindow(30, 20, 200, 150);
    CRect rectBefore;
    pA->GetWindowRect(&rectBefore);
    frame_->m_nClientMoves = 0;
    client().TabsShown = FALSE;
    frame_->RecalcLayout();
    EXPECT_EQ(1, frame_->m_nClientMoves);
    EXPECT_EQ(rectClient, frame_->m_rectClientOld);
    ASSERT_LT(frame_->m_rectClientNew.top, rectClient.top) << "the tab strip's room went to the client";
    CRect rectAfter;
    pA->GetWindowRect(&rectAfter);
    // The child stays at its height on the screen; sideways it goes with the
    // client, which loses the tab window's border.
    EXPECT_EQ(rectBefore.top, rectAfter.top);
    EXPECT_EQ(rectBefore.Size(), rectAfter.Size());
    EXPECT_EQ(rectBefore.left + frame_->m_rectClientNew.left - rectClient.left, rectAfter.left);
    client().TabsShown = TRUE;
}

// In MDI-tabs mode the layout sizes every tabbed child (no system menu) to
// the client, and the active one comes to the top of the children.
TEST_F(MDITabs, TheLayoutFitsTheTabbedChildrenAndRaisesTheActiveOne) {
    frame_->EnableMDITabs(TRUE);
    LabelChild* pChildren[2];
    for (int i = 0; i < 2; i++) {
        pChildren[i] = new LabelChild;
        ASSERT_TRUE(pChildren[i]->Create(NULL, i == 0 ? L"alpha" : L"beta", WS_CHILD | WS_VISIBLE,
                                         CFrameWnd::rectDefault, frame_));
        ASSERT_EQ(0u, pChildren[i]->GetStyle() & WS_SYSMENU);
    }
    // A child with a caption and a system menu is fitted as well: its client
    // area fills the client.
    pChildren[1]->ModifyStyle(0, WS_CAPTION | WS_SYSMENU, SWP_FRAMECHANGED);
    LabelChild* pActive = pChildren[0];
    frame_->MDIActivate(pActive);
    ASSERT_EQ(pActive, Active());
    ::SetWindowPos(pActive->GetSafeHwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    CRect rect;
    client().GetWindowRect(&rect);
    frame_->ScreenToClient(&rect);
    rect.right -= 40;
    client().CalcWindowRect(&rect, 0);

    CRect rectClient;
    client().GetClientRect(&rectClient);
    for (LabelChild* pChild : pChildren) {
        CRect rectChild;
        pChild->GetClientRect(&rectChild);
        EXPECT_EQ(rectClient.Size(), rectChild.Size());
    }
    HWND hwndFirst = ::GetWindow(client().GetSafeHwnd(), GW_CHILD);
    while (hwndFirst != NULL && hwndFirst != pChildren[0]->GetSafeHwnd() && hwndFirst != pChildren[1]->GetSafeHwnd())
        hwndFirst = ::GetWindow(hwndFirst, GW_HWNDNEXT);
    EXPECT_EQ(pActive->GetSafeHwnd(), hwndFirst) << "the active child lies above the other";
}

// The client's border is the look's: WM_NCPAINT of a client with an edge has
// the look draw a control border.
TEST_F(MDITabs, TheLookDrawsTheClientBorder) {
    client().ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED | SWP_NOZORDER);
    ASSERT_NE(0u, client().GetExStyle() & WS_EX_CLIENTEDGE);
    RecordingLookScope look;
    client().SendMessage(WM_NCPAINT, 1);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawControlBorder));
}
