// The tab window's records: styles, inserting, removing, showing and moving
// tabs, the active tab and its notifications, colours, images, fonts and the
// heights that follow from them.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>

#include "CQelPGlobalUtils.h"
#include "CQelPVisualManager.h"
#include "MDITestFrames.h"
#include "QelGlobalData.h"
#include "TabWndFixture.h"

using namespace tabtest;

namespace {

struct StyleCase {
    int style;
    const char* query;  // the style query that answers TRUE
    bool navButtons;
};

BOOL AnswersQuery(CQelPTabWnd& tab, const char* query) {
    const std::string q = query;
    if (q == "3d") return tab.Is3DTab();
    if (q == "flat") return tab.IsFlatTab();
    if (q == "slanted") return tab.IsSlantedTab();
    if (q == "compact") return tab.IsCompactSlantedTab();
    if (q == "rounded") return tab.IsRoundedTab();
    if (q == "pointer") return tab.IsPointerTab();
    return tab.IsCenteredTab();
}

}  // namespace

TEST(TabWndStyles, EachStyleSetsItsQueryAndButtons) {
    const StyleCase cases[] = {
        {0, "3d", false},     {1, "flat", true},      {2, "flat", true},     {3, "3d", true},
        {4, "slanted", true}, {5, "compact", true},   {6, "rounded", false}, {7, "rounded", true},
        {8, "pointer", true}, {9, "centered", false}, {10, "3d", false},     {-1, "3d", false},
    };
    for (const StyleCase& c : cases) {
        TabFixture f;
        ASSERT_TRUE(f.Create(c.style)) << c.style;
        EXPECT_TRUE(AnswersQuery(f.tab, c.query)) << c.style;
        const char* queries[] = {"3d", "flat", "slanted", "compact", "rounded", "pointer", "centered"};
        int nTrue = 0;
        for (const char* q : queries) nTrue += AnswersQuery(f.tab, q) ? 1 : 0;
        EXPECT_EQ(1, nTrue) << c.style;
        EXPECT_EQ(c.navButtons, f.tab.HasNavButtons() == TRUE) << c.style;
        EXPECT_EQ(c.navButtons, f.tab.GetButtonWindows().GetCount() > 0) << c.style;
        // Hot tabs are tracked by the slanted style only.
        EXPECT_EQ(c.style == 4, f.tab.m_bHighLightTabs == TRUE) << c.style;
    }
}

TEST(TabWndStyles, WindowClassAndStyle) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    wchar_t szClass[128] = {};
    ::GetClassNameW(f.tab.GetSafeHwnd(), szClass, 127);
    EXPECT_EQ(0, wcsncmp(szClass, L"QelPTabWnd:", 11)) << szClass;
    const DWORD dwStyle = f.tab.GetStyle();
    EXPECT_EQ((DWORD)(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN),
              dwStyle & (WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN));
    // The concrete window destroys its tabs' windows; the base does not.
    EXPECT_TRUE(f.tab.m_bAutoDestroyWindow);
    EXPECT_TRUE(f.tab.m_bHideInactiveWnd);
}

// ---- Inserting and removing -----------------------------------------------------------------

TEST(TabWndRecords, FirstTabBecomesActiveAndNotifies) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(1);
    EXPECT_EQ(0, f.tab.GetActiveTab());
    EXPECT_TRUE(f.tab.GetTabWnd(0)->IsWindowVisible());
    EXPECT_EQ(1, f.parent.Count(QelM_ONCHANGE_ACTIVE_TAB));
    EXPECT_EQ(0u, f.parent.Last(QelM_ONCHANGE_ACTIVE_TAB).wParam);
    EXPECT_EQ((LPARAM)&f.tab, f.parent.Last(QelM_ONCHANGE_ACTIVE_TAB).lParam);
}

TEST(TabWndRecords, InsertingAtTheActivePositionShowsTheNewWindow) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(3);
    ASSERT_TRUE(f.tab.SetActiveTab(1));
    CWnd* pOld = f.tab.GetTabWnd(1);
    f.parent.notices.clear();

    CWnd* pNew = f.MakePage(200);
    f.tab.InsertTab(pNew, L"New", 1, (UINT)-1, FALSE);

    EXPECT_EQ(4, f.tab.GetTabsNum());
    EXPECT_EQ(1, f.tab.GetActiveTab());  // the index does not move
    EXPECT_EQ(pNew, f.tab.GetTabWnd(1));
    EXPECT_TRUE(pNew->IsWindowVisible());
    EXPECT_FALSE(pOld->IsWindowVisible());
    EXPECT_EQ(0, f.parent.Count(QelM_ONCHANGE_ACTIVE_TAB));
    // Inserting elsewhere keeps the new window hidden.
    CWnd* pOther = f.MakePage(201);
    f.tab.InsertTab(pOther, L"Other", 3, (UINT)-1, FALSE);
    EXPECT_FALSE(pOther->IsWindowVisible());
}

TEST(TabWndRecords, WindowsWithoutAControlIdAreRefused) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    CWnd* pPage = f.MakePage((UINT)-1);
    f.tab.AddTab(pPage, L"Bad", (UINT)-1, FALSE);
    EXPECT_EQ(0, f.tab.GetTabsNum());
}

struct RemoveCase {
    const char* name;
    int active;  // active tab before the removal (of A..E)
    int removed;
    int expectActive;  // index after the removal
    const char* expectLabel;
};

TEST(TabWndRecords, RemovingChoosesTheNextActiveTab) {
    const RemoveCase cases[] = {
        // Removing a tab before the active one activates the first visible
        // tab at the removed position: with A..E, E active, removing C
        // activates D.
        {"before the active", 4, 2, 2, "Tab3"},
        // Removing a tab after the active one keeps the active tab.
        {"after the active", 1, 3, 1, "Tab1"},
        // Removing the active tab activates the first visible tab at its
        // position, else the nearest before it.
        {"the active in the middle", 2, 2, 2, "Tab3"},
        {"the active at the end", 4, 4, 3, "Tab3"},
    };
    for (const RemoveCase& c : cases) {
        TabFixture f;
        ASSERT_TRUE(f.Create(0));
        f.AddTabs(5);
        ASSERT_TRUE(f.tab.SetActiveTab(c.active));
        f.parent.notices.clear();
        ASSERT_TRUE(f.tab.RemoveTab(c.removed)) << c.name;
        EXPECT_EQ(c.expectActive, f.tab.GetActiveTab()) << c.name;
        CString strLabel;
        f.tab.GetTabLabel(f.tab.GetActiveTab(), strLabel);
        EXPECT_EQ(CString(c.expectLabel), strLabel) << c.name;
        EXPECT_TRUE(f.tab.GetActiveWnd()->IsWindowVisible()) << c.name;
        EXPECT_EQ((WPARAM)c.expectActive, f.parent.Last(QelM_ONCHANGE_ACTIVE_TAB).wParam) << c.name;
    }
}

// With the activate-previous flag a removal before the active tab keeps it
// active, and the remembered previous tab follows the removal.
TEST(TabWndRecords, WithActivatePreviousARemovalBeforeTheActiveTabKeepsIt) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(5);
    f.tab.m_bActivatePrevOnRemove = TRUE;
    f.Click(f.InTab(3));  // D, remembering A
    f.Click(f.InTab(4));  // E, remembering D
    ASSERT_EQ(4, f.tab.GetActiveTab());
    ASSERT_TRUE(f.tab.RemoveTab(2));  // C
    EXPECT_EQ(3, f.tab.GetActiveTab());
    CString strLabel;
    f.tab.GetTabLabel(f.tab.GetActiveTab(), strLabel);
    EXPECT_EQ(CString(L"Tab4"), strLabel);
    // Removing E now returns to D, which moved to index 2.
    ASSERT_TRUE(f.tab.RemoveTab(3));
    EXPECT_EQ(2, f.tab.GetActiveTab());
    f.tab.GetTabLabel(f.tab.GetActiveTab(), strLabel);
    EXPECT_EQ(CString(L"Tab3"), strLabel);
}

TEST(TabWndRecords, RemovingTheActiveTabReturnsToThePreviousOne) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(4);
    f.tab.m_bActivatePrevOnRemove = TRUE;
    // A user click from A to C remembers A.
    f.Click(f.InTab(2));
    ASSERT_EQ(2, f.tab.GetActiveTab());
    ASSERT_TRUE(f.tab.RemoveTab(2));
    EXPECT_EQ(0, f.tab.GetActiveTab());
}

TEST(TabWndRecords, RemovingTheOnlyTabEmptiesTheWindow) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(1);
    CWnd* pPage = f.tab.GetTabWnd(0);
    f.parent.notices.clear();
    ASSERT_TRUE(f.tab.RemoveTab(0));
    EXPECT_EQ(0, f.tab.GetTabsNum());
    EXPECT_EQ(-1, f.tab.GetActiveTab());
    EXPECT_EQ((WPARAM)-1, f.parent.Last(QelM_ONCHANGE_ACTIVE_TAB).wParam);
    // Auto-destroy took the page's window.
    EXPECT_EQ(NULL, pPage->GetSafeHwnd());
    EXPECT_FALSE(f.tab.RemoveTab(0));
}

namespace {

// Whether a handle still names an icon.
bool IsLiveIcon(HICON hIcon) {
    ICONINFO info = {};
    if (!::GetIconInfo(hIcon, &info)) return false;
    if (info.hbmMask != NULL) ::DeleteObject(info.hbmMask);
    if (info.hbmColor != NULL) ::DeleteObject(info.hbmColor);
    return true;
}

}  // namespace

TEST(TabWndRecords, DestroyingTheWindowDeletesEveryRecordWithItsIconCopies) {
    for (const BOOL bAutoDestroy : {TRUE, FALSE}) {
        SCOPED_TRACE(bAutoDestroy ? "auto-destroy" : "windows kept");
        TabFixture f;
        ASSERT_TRUE(f.Create(0));
        f.tab.m_bAutoDestroyWindow = bAutoDestroy;
        f.AddTabs(1);
        // A page destroyed behind its object: attached, not subclassed, so
        // the object still holds the handle when the tab window goes.
        const HWND hGone = ::CreateWindowExW(0, L"STATIC", L"gone", WS_CHILD, 0, 0, 10, 10, f.tab.GetSafeHwnd(),
                                             (HMENU)(UINT_PTR)150, NULL, NULL);
        ASSERT_NE(nullptr, hGone);
        CWnd gone;
        gone.Attach(hGone);
        f.tab.AddTab(&gone, L"Gone", (UINT)-1, FALSE);
        f.tab.InsertTab(NULL, L"No window", -1, (UINT)-1, FALSE);
        ASSERT_EQ(3, f.tab.GetTabsNum());
        HICON copies[3];
        for (int i = 0; i < 3; i++) {
            ASSERT_TRUE(f.tab.SetTabHicon(i, ::LoadIcon(NULL, IDI_APPLICATION)));
            copies[i] = f.tab.GetTabInfo(i)->m_hIcon;
            ASSERT_TRUE(IsLiveIcon(copies[i]));
        }
        ::DestroyWindow(hGone);
        ASSERT_EQ(hGone, gone.m_hWnd);

        f.tab.DestroyWindow();
        const char* labels[] = {"live page", "page destroyed behind its object", "tab without a window"};
        for (int i = 0; i < 3; i++) EXPECT_FALSE(IsLiveIcon(copies[i])) << labels[i];
        gone.Detach();
    }
}

TEST(TabWndRecords, NewTabPlaceholderStaysLastAndSurvivesRemoveAll) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.tab.m_strNewTabLabel = L"+";
    f.AddTabs(2);
    f.tab.EnableNewTab(TRUE);
    ASSERT_EQ(3, f.tab.GetTabsNum());
    const int nPlaceholderId = f.tab.GetTabID(2);
    EXPECT_TRUE(f.tab.IsNewTabPlaceholder(2));
    // Appending inserts before the placeholder.
    f.AddTabs(1);
    EXPECT_TRUE(f.tab.IsNewTabPlaceholder(3));
    // It is neither removed nor activated.
    EXPECT_FALSE(f.tab.RemoveTab(3));
    ASSERT_TRUE(f.tab.SetActiveTab(3));
    EXPECT_EQ(2, f.tab.GetActiveTab());

    f.tab.RemoveAllTabs();
    ASSERT_EQ(1, f.tab.GetTabsNum());
    EXPECT_TRUE(f.tab.IsNewTabPlaceholder(0));
    EXPECT_EQ(nPlaceholderId, f.tab.GetTabID(0));
    // With only the placeholder nothing can be activated.
    EXPECT_FALSE(f.tab.SetActiveTab(0));
    f.tab.EnableNewTab(FALSE);
    EXPECT_EQ(0, f.tab.GetTabsNum());
}

// Activating the placeholder activates the tab before it, with the changing
// and changed notifications, also when that tab is already the active one.
TEST(TabWndRecords, ActivatingThePlaceholderNextToTheActiveTabStillNotifies) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.tab.m_strNewTabLabel = L"+";
    f.AddTabs(2);
    f.tab.EnableNewTab(TRUE);
    ASSERT_TRUE(f.tab.SetActiveTab(1));
    f.parent.notices.clear();
    ASSERT_TRUE(f.tab.SetActiveTab(2));
    EXPECT_EQ(1, f.tab.GetActiveTab());
    ASSERT_EQ(1, f.parent.Count(QelM_ON_CHANGING_ACTIVE_TAB));
    EXPECT_EQ(1u, f.parent.Last(QelM_ON_CHANGING_ACTIVE_TAB).wParam);
    ASSERT_EQ(1, f.parent.Count(QelM_ONCHANGE_ACTIVE_TAB));
    EXPECT_EQ(1u, f.parent.Last(QelM_ONCHANGE_ACTIVE_TAB).wParam);
    EXPECT_TRUE(f.tab.GetTabWnd(1)->IsWindowVisible()) << "the active window is shown again";
}

TEST(TabWndRecords, HidingTheActiveTabActivatesANeighbour) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(3);
    ASSERT_TRUE(f.tab.SetActiveTab(1));
    ASSERT_TRUE(f.tab.ShowTab(1, FALSE));
    EXPECT_EQ(2, f.tab.GetActiveTab());  // the next visible to the right
    EXPECT_EQ(2, f.tab.GetVisibleTabsNum());
    ASSERT_TRUE(f.tab.ShowTab(2, FALSE));
    EXPECT_EQ(0, f.tab.GetActiveTab());  // none to the right: the nearest to the left
    ASSERT_TRUE(f.tab.ShowTab(0, FALSE));
    EXPECT_EQ(-1, f.tab.GetActiveTab());
    // Showing a tab while none is visible activates it.
    ASSERT_TRUE(f.tab.ShowTab(2, TRUE));
    EXPECT_EQ(2, f.tab.GetActiveTab());
    EXPECT_FALSE(f.tab.ShowTab(7, TRUE));
}

TEST(TabWndRecords, MovingInMDIModeChangesOnlyTheDisplayOrder) {
    TabFixture f;  // no window: the layout keeps the display order
    f.tab.m_bIsMDITabs = TRUE;
    for (int i = 0; i < 3; i++) f.tab.InsertTab(NULL, L"Doc", -1, (UINT)-1, FALSE);
    f.tab.SetActiveTab(0);
    f.tab.MoveTab(2, 0);
    EXPECT_TRUE(f.tab.IsFirstTab(2));
    EXPECT_FALSE(f.tab.IsFirstTab(0));
    EXPECT_EQ(2, f.tab.GetFirstShownTab());
    // Adding a tab forgets the display order.
    f.tab.InsertTab(NULL, L"Doc", -1, (UINT)-1, FALSE);
    EXPECT_TRUE(f.tab.IsFirstTab(0));
}

TEST(TabWndRecords, MovingAndSwappingKeepTheActiveRecord) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(4);
    ASSERT_TRUE(f.tab.SetActiveTab(1));
    CWnd* pActive = f.tab.GetActiveWnd();
    f.tab.MoveTab(1, 3);
    EXPECT_EQ(3, f.tab.GetActiveTab());
    EXPECT_EQ(pActive, f.tab.GetActiveWnd());
    CWnd* pFirst = f.tab.GetTabWnd(0);
    f.tab.SwapTabs(0, 2);
    EXPECT_EQ(pFirst, f.tab.GetTabWnd(2));
    // A negative index is the class library's invalid-argument error.
    EXPECT_THROW(f.tab.SwapTabs(-1, 0), CInvalidArgException*);
}

// ---- Activation ---------------------------------------------------------------------------------

TEST(TabWndActivation, TheParentMayVetoAChange) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(3);
    f.parent.replies[QelM_ON_CHANGING_ACTIVE_TAB] = 1;
    f.parent.notices.clear();
    EXPECT_FALSE(f.tab.SetActiveTab(2));
    EXPECT_EQ(0, f.tab.GetActiveTab());
    EXPECT_EQ(1, f.parent.Count(QelM_ON_CHANGING_ACTIVE_TAB));
    EXPECT_EQ(2u, f.parent.Last(QelM_ON_CHANGING_ACTIVE_TAB).wParam);
    EXPECT_EQ(0, f.parent.Count(QelM_ONCHANGE_ACTIVE_TAB));
    EXPECT_FALSE(f.tab.SetActiveTab(3));
    EXPECT_FALSE(f.tab.SetActiveTab(-1));
}

TEST(TabWndActivation, ActivationShowsSizesAndFocusesTheWindow) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(2);
    f.parent.notices.clear();
    ASSERT_TRUE(f.tab.SetActiveTab(1));
    CRect rectArea, rectPage;
    f.tab.GetWndArea(rectArea);
    f.tab.GetTabWnd(1)->GetWindowRect(rectPage);
    f.tab.ScreenToClient(rectPage);
    EXPECT_EQ(rectArea.Size(), rectPage.Size());
    EXPECT_FALSE(f.tab.GetTabWnd(0)->IsWindowVisible());
    EXPECT_TRUE(f.tab.GetTabWnd(1)->IsWindowVisible());
    EXPECT_EQ(f.tab.GetTabWnd(1)->GetSafeHwnd(), ::GetFocus());
    EXPECT_EQ(1, f.parent.Count(QelM_ONCHANGE_ACTIVE_TAB));
}

TEST(TabWndActivation, ATabWithoutWindowTakesTheIndexButFails) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(1);
    f.tab.InsertTab(NULL, L"Empty", -1, (UINT)-1, FALSE);
    f.parent.notices.clear();
    EXPECT_FALSE(f.tab.SetActiveTab(1));
    EXPECT_EQ(1, f.tab.GetActiveTab());
    EXPECT_EQ(0, f.parent.Count(QelM_ONCHANGE_ACTIVE_TAB));
}

TEST(TabWndActivation, AViewTabBecomesItsFramesActiveView) {
    TestWindow host(0, true);
    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(
        pFrame->Create(NULL, L"frame", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), CWnd::FromHandle(host.Hwnd())));
    CQelPTabWnd* pTab = new CQelPTabWnd;
    ASSERT_TRUE(pTab->Create(0, CRect(0, 0, 400, 300), pFrame, 1000));
    BlankView* views[2];
    for (int i = 0; i < 2; i++) {
        views[i] = new BlankView;  // a view deletes itself with its window
        views[i]->Create(NULL, L"view", WS_CHILD, CRect(0, 0, 10, 10), pTab, 200 + i);
        pTab->AddTab(views[i], L"View", (UINT)-1, FALSE);
    }
    ASSERT_TRUE(pTab->SetActiveTab(1));
    EXPECT_EQ(views[1], pFrame->GetActiveView());
    // With view activation off the window only takes the focus.
    pTab->m_bDontActivateView = TRUE;
    ASSERT_TRUE(pTab->SetActiveTab(0));
    EXPECT_EQ(views[1], pFrame->GetActiveView());
    EXPECT_EQ(views[0]->GetSafeHwnd(), ::GetFocus());
    pTab->DestroyWindow();
    delete pTab;
    pFrame->DestroyWindow();  // a frame deletes itself with its window
}

TEST(TabWndActivation, TheStripCloseButtonFollowsTheSystemMenu) {
    TabFixture f;
    ASSERT_TRUE(f.Create(3, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 400, 200), TRUE));
    // Two framed windows with system menus, one with Close grayed.
    for (int i = 0; i < 2; i++) {
        f.pages.push_back(std::make_unique<CWnd>());
        CWnd* pPage = f.pages.back().get();
        pPage->CreateEx(0, AfxRegisterWndClass(0), L"doc", WS_CHILD | WS_CAPTION | WS_SYSMENU, CRect(0, 0, 50, 50),
                        &f.tab, 300 + i);
        f.tab.AddTab(pPage, L"Doc", (UINT)-1, FALSE);
    }
    CMenu* pMenu = f.tab.GetTabWnd(1)->GetSystemMenu(FALSE);
    ASSERT_NE(nullptr, pMenu);
    ::EnableMenuItem(pMenu->GetSafeHmenu(), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    ASSERT_TRUE(f.tab.SetActiveTab(1));
    EXPECT_FALSE(f.tab.GetCloseButton().IsWindowEnabled());
    ASSERT_TRUE(f.tab.SetActiveTab(0));
    EXPECT_TRUE(f.tab.GetCloseButton().IsWindowEnabled());
}

TEST(TabWndActivation, PointerStyleSlidesThePointer) {
    TabFixture f;
    ASSERT_TRUE(f.Create(8, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 560, 200)));
    f.AddTabs(4);
    const int nDistance = f.TabRect(3).left - f.TabRect(0).left;
    ASSERT_GT(nDistance, 3);
    ASSERT_TRUE(f.tab.SetActiveTab(3));
    EXPECT_EQ(-nDistance, f.tab.GetPointerAnimationOffset());
    EXPECT_EQ(nDistance / 3, f.tab.GetPointerAnimationStep());
    MSG tick;
    ASSERT_TRUE(TakeTimerMessage(f.tab.GetSafeHwnd(), 2000, tick));
    EXPECT_EQ((WPARAM)CQelPTabWnd::TimerPointerSlide, tick.wParam);
    // Each tick moves the pointer by the step, which shrinks by one.
    ::DispatchMessage(&tick);
    EXPECT_EQ(-nDistance + nDistance / 3, f.tab.GetPointerAnimationOffset());
    EXPECT_EQ(nDistance / 3 - 1, f.tab.GetPointerAnimationStep());
    // It ends at the tab.
    PumpUntil([&] { return f.tab.GetPointerAnimationStep() == 0; }, 5000);
    EXPECT_EQ(0, f.tab.GetPointerAnimationOffset());
}

// ---- Colours -------------------------------------------------------------------------------------

TEST(TabWndColours, AutomaticColoursComeFromThePaletteAndStay) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(18);
    const int nSavedBits = g_QelGlobalData.nBitsPerPixel;
    g_QelGlobalData.nBitsPerPixel = 32;
    f.tab.SetAutoColoring(TRUE);
    EXPECT_EQ(RGB(197, 212, 242), f.tab.GetTabBkColor(0));
    EXPECT_EQ(RGB(255, 220, 120), f.tab.GetTabBkColor(1));
    EXPECT_EQ(RGB(202, 202, 213), f.tab.GetTabBkColor(15));
    EXPECT_EQ(RGB(255, 220, 120), f.tab.GetTabBkColor(17));  // index mod 16
    // Automatic colours rule out multi-selection.
    EXPECT_FALSE(f.tab.IsMultiSelectionAvailable());
    f.tab.SetAutoColoring(FALSE);
    EXPECT_EQ(QelNoColor, f.tab.GetTabBkColor(0));

    // A low-colour screen has five colours.
    g_QelGlobalData.nBitsPerPixel = 8;
    f.tab.SetAutoColoring(TRUE);
    EXPECT_EQ(RGB(0, 255, 0), f.tab.GetTabBkColor(0));
    EXPECT_EQ(RGB(0, 255, 0), f.tab.GetTabBkColor(5));
    f.tab.SetAutoColoring(FALSE);
    g_QelGlobalData.nBitsPerPixel = nSavedBits;

    CArray<COLORREF, COLORREF> own;
    own.Add(RGB(1, 2, 3));
    own.Add(RGB(4, 5, 6));
    f.tab.SetAutoColorList(own);
    f.tab.SetAutoColoring(TRUE);
    EXPECT_EQ(RGB(4, 5, 6), f.tab.GetTabBkColor(3));
    f.tab.SetAutoColoring(FALSE);
}

TEST(TabWndColours, ActiveTabColoursDefaultToTheWindowColours) {
    CQelPTabWnd tab;
    EXPECT_EQ(g_QelGlobalData.clrWindow, tab.GetActiveTabColor());
    EXPECT_EQ(g_QelGlobalData.clrWindowText, tab.GetActiveTabTextColor());
    tab.SetActiveTabColor(RGB(10, 20, 30));
    tab.SetActiveTabTextColor(RGB(40, 50, 60));
    EXPECT_EQ(RGB(10, 20, 30), tab.GetActiveTabColor());
    EXPECT_EQ(RGB(40, 50, 60), tab.GetActiveTabTextColor());
}

// ---- Labels, images, fonts ---------------------------------------------------------------------

TEST(TabWndRecords, LabelsRejectEmptyTextAndIconOnlyTabsReadEmpty) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(2);
    EXPECT_FALSE(f.tab.SetTabLabel(0, L""));
    CString strLabel;
    f.tab.GetTabLabel(0, strLabel);
    EXPECT_EQ(L"Tab0", strLabel);
    ASSERT_TRUE(f.tab.SetTabLabel(0, L"Renamed"));
    f.tab.GetTabLabel(0, strLabel);
    EXPECT_EQ(L"Renamed", strLabel);
    ASSERT_TRUE(f.tab.SetTabIconOnly(1, TRUE));
    f.tab.GetTabLabel(1, strLabel);
    EXPECT_TRUE(strLabel.IsEmpty());
    EXPECT_FALSE(f.tab.GetTabLabel(5, strLabel));
    EXPECT_EQ(-1, f.tab.GetTabID(5));
    EXPECT_EQ(nullptr, f.tab.GetTabWnd(5));
}

TEST(TabWndRecords, ImagesAreRefusedForMissingResourcesAndFlatStyles) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    EXPECT_FALSE(f.tab.SetImageList(61999u, 16, RGB(255, 0, 255)));
    EXPECT_EQ(CSize(0, 0), f.tab.GetImageSize());

    CImageList images;
    images.Create(20, 18, ILC_COLOR32, 2, 0);
    images.SetImageCount(2);
    ASSERT_TRUE(f.tab.SetImageList(images.GetSafeHandle()));
    EXPECT_EQ(CSize(20, 18), f.tab.GetImageSize());
    // The strip is at least the image height + 7.
    int nMargin = 0;
    const int nText = f.tab.GetTabTextHeight(nMargin) - nMargin + 7;
    EXPECT_EQ(std::max(18 + 7, nText) + CQelPVisualManager::GetInstance()->GetActiveTabExtraHeight(&f.tab),
              f.tab.GetTabsHeight());

    TabFixture flat;
    ASSERT_TRUE(flat.Create(1));
    EXPECT_FALSE(flat.tab.SetImageList(images.GetSafeHandle()));
}

// A caller's image list that is still empty is taken as it stands (with its
// image size) and its images show once the caller fills it.
TEST(TabWndRecords, AnEmptyImageListIsTakenAndItsImagesShowOnceFilled) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(1);
    CImageList images;
    images.Create(20, 18, ILC_COLOR32, 0, 2);
    ASSERT_EQ(0, images.GetImageCount());
    ASSERT_TRUE(f.tab.SetImageList(images.GetSafeHandle()));
    EXPECT_EQ(CSize(20, 18), f.tab.GetImageSize());
    ASSERT_NE(nullptr, f.tab.GetImageList());
    EXPECT_EQ(images.GetSafeHandle(), f.tab.GetImageList()->GetSafeHandle());
    images.Add(::LoadIcon(NULL, IDI_APPLICATION));
    EXPECT_EQ(1, f.tab.GetImageList()->GetImageCount()) << "the tabs draw from the caller's filled list";

    // A handle that is no image list is refused.
    EXPECT_FALSE(f.tab.SetImageList((HIMAGELIST)(INT_PTR)0x1234));
}

TEST(TabWndRecords, TabIconsGrowTheImageSize) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(1);
    HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    ASSERT_TRUE(f.tab.SetTabHicon(0, hIcon));
    EXPECT_NE(nullptr, f.tab.GetTabHicon(0));
    EXPECT_NE(hIcon, f.tab.GetTabHicon(0));  // an own copy
    EXPECT_GE(f.tab.GetImageSize().cx, g_QelGlobalData.cxSmIcon);
    EXPECT_EQ((UINT)-1, f.tab.GetTabIcon(0));
    EXPECT_TRUE(f.tab.HasImage(0));
    ASSERT_TRUE(f.tab.SetTabIcon(0, 3));
    EXPECT_EQ(nullptr, f.tab.GetTabHicon(0));
}

TEST(TabWndFonts, HeightsFollowTheFont) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    const int nExtra = CQelPVisualManager::GetInstance()->GetActiveTabExtraHeight(&f.tab);
    int nMargin = 0;
    const int nText = f.tab.GetTabTextHeight(nMargin);
    EXPECT_EQ(g_QelGlobalData.nTextHeightHorz, nText);
    EXPECT_EQ(nText - nMargin + 7 + nExtra, f.tab.GetTabsHeight());

    // A large own font: margin 5; then the font is deleted and the UI font used again.
    CFont* pFont = new CFont;
    pFont->CreatePointFont(240, L"Arial");
    f.tab.SendMessage(WM_SETFONT, (WPARAM)pFont->GetSafeHandle(), TRUE);
    EXPECT_EQ((LRESULT)pFont->GetSafeHandle(), f.tab.SendMessage(WM_GETFONT));
    TEXTMETRIC tm = {};
    {
        CClientDC dc(&f.tab);
        CFont* pOld = dc.SelectObject(pFont);
        dc.GetTextMetrics(&tm);
        dc.SelectObject(pOld);
    }
    EXPECT_EQ(tm.tmHeight + 5, f.tab.GetTabTextHeight(nMargin));
    EXPECT_EQ(5, nMargin);
    EXPECT_EQ(tm.tmHeight + 7 + nExtra, f.tab.GetTabsHeight());
    EXPECT_EQ(pFont->GetSafeHandle(), f.tab.GetTabFont()->GetSafeHandle());
    delete pFont;
    EXPECT_EQ(&g_QelGlobalData.fontRegular, f.tab.GetTabFont());
}

TEST(TabWndFonts, TheFlatFontShrinksToTheStripAndNeverToZero) {
    // A huge regular font: the flat font becomes smaller than it.
    LOGFONT lfSaved = {};
    g_QelGlobalData.fontRegular.GetLogFont(&lfSaved);
    LOGFONT lfHuge = lfSaved;
    lfHuge.lfHeight = -60;
    g_QelGlobalData.fontRegular.DeleteObject();
    g_QelGlobalData.fontRegular.CreateFontIndirect(&lfHuge);
    {
        TabFixture f;
        ASSERT_TRUE(f.Create(1));
        LOGFONT lfFlat = {};
        CFont* pFlat = f.tab.GetTabFont();
        ASSERT_NE(&g_QelGlobalData.fontRegular, pFlat);
        pFlat->GetLogFont(&lfFlat);
        EXPECT_NE(0, lfFlat.lfHeight);
        EXPECT_GT(lfFlat.lfHeight, -60);
        TEXTMETRIC tm = {};
        CClientDC dc(&f.tab);
        CFont* pOld = dc.SelectObject(pFlat);
        dc.GetTextMetrics(&tm);
        dc.SelectObject(pOld);
        const int nHalf = g_QelGlobalUtils.ScaleByDPI(CQelPBaseTabWnd::TabTextMargin) / 2;
        EXPECT_TRUE(tm.tmHeight + nHalf <= f.tab.GetTabsHeight() || abs(lfFlat.lfHeight) == 1);
        EXPECT_EQ(nHalf + ::GetSystemMetrics(SM_CYHSCROLL) +
                      CQelPVisualManager::GetInstance()->GetActiveTabExtraHeight(&f.tab),
                  f.tab.GetTabsHeight());
    }
    g_QelGlobalData.fontRegular.DeleteObject();
    g_QelGlobalData.fontRegular.CreateFontIndirect(&lfSaved);
}

TEST(TabWndRecords, SelectionNeedsMoreThanTheActiveTab) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(3);
    f.tab.EnableMultipleSelection(TRUE);
    CList<int, int> lst;
    EXPECT_EQ(0, f.tab.GetSelectedTabs(lst));
    EXPECT_TRUE(lst.IsEmpty());
}

TEST(TabWndRecords, TabsOrderRebuildsTheArray) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(3);
    ASSERT_TRUE(f.tab.SetActiveTab(2));
    CWnd* pActive = f.tab.GetActiveWnd();
    CArray<int, int> order;
    order.Add(2);
    order.Add(0);
    order.Add(1);
    ASSERT_TRUE(f.tab.SetTabsOrder(order));
    EXPECT_EQ(0, f.tab.GetActiveTab());
    EXPECT_EQ(pActive, f.tab.GetActiveWnd());
    order.RemoveAt(0);
    EXPECT_FALSE(f.tab.SetTabsOrder(order));
}
