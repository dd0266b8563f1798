// Where a popup menu opens: one table of owner rectangle, menu size, work
// area and layout direction against location, size, drop direction and
// anchors; then the placement through a real menu window with a work-area
// provider standing in for a monitor.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPMenuBar.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "DisplayRecordScope.h"
#include "QelMenuPlacement.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

const CRect kWork(0, 0, 1024, 768);

QelMenuPlacementInput Base() {
    QelMenuPlacementInput in;
    in.rectWork = kWork;
    in.nBorder = 2;
    in.nItemHeight = 20;
    in.cxVScroll = 17;
    in.sizeBar = CSize(150, 100);
    return in;
}

// A menu opened from a horizontal menu-bar button whose bottom is at y.
QelMenuPlacementInput FromMenuBar(int x, int yButtonTop, int cy) {
    QelMenuPlacementInput in = Base();
    in.pt = in.ptInitial = CPoint(x, yButtonTop + 20);
    in.rectButton = in.rectOwner = CRect(x, yButtonTop, x + 50, yButtonTop + 20);
    in.sizeBar = CSize(150, cy);
    in.bHasParentButton = in.bHasOwnerWindow = TRUE;
    in.nParentBar = QelParentBarMenuBar;
    in.iDropDirection = 1;
    return in;
}

// A sub-menu opened at the right edge of its item in a parent menu.
QelMenuPlacementInput SubMenu(CRect rectParent, BOOL bRTL) {
    QelMenuPlacementInput in = Base();
    in.bRTL = bRTL;
    in.pt = in.ptInitial = CPoint(bRTL ? rectParent.left : rectParent.right, rectParent.top + 20);
    in.rectParentMenu = rectParent;
    in.rectOwner = CRect(rectParent.left, rectParent.top + 20, rectParent.right, rectParent.top + 40);
    in.bHasParentButton = in.bHasParentMenu = in.bHasOwnerWindow = TRUE;
    in.nParentBar = QelParentBarOther;
    in.iDropDirection = 3;
    return in;
}

struct Case {
    const char* name;
    QelMenuPlacementInput in;
    CPoint pt;
    CSize size;
    int dir;
    BOOL anchorLeft, anchorTop, scrollable;
};

TEST(MenuPlacement, Table) {
    QelMenuPlacementInput rtlWide = Base();
    rtlWide.bRTL = TRUE;
    rtlWide.pt = rtlWide.ptInitial = CPoint(50, 100);
    rtlWide.nParentBar = QelParentBarToolbar;
    QelMenuPlacementInput wide = Base();
    wide.pt = wide.ptInitial = CPoint(950, 100);
    wide.nParentBar = QelParentBarToolbar;
    wide.bHasParentButton = TRUE;
    wide.nAnimationType = 1;
    QelMenuPlacementInput fadeWide = wide;
    fadeWide.nAnimationType = 3;
    QelMenuPlacementInput maxHeight = Base();
    maxHeight.pt = maxHeight.ptInitial = CPoint(10, 10);
    maxHeight.sizeBar = CSize(150, 400);
    maxHeight.nMaxHeight = 150;
    // A monitor above the primary one: the work area has negative coordinates.
    QelMenuPlacementInput upper = FromMenuBar(100, -100, 400);
    upper.rectWork = CRect(0, -768, 1024, 0);
    QelMenuPlacementInput underTopBar = FromMenuBar(100, 600, 900);
    underTopBar.rectWork = CRect(0, 40, 1024, 768);
    QelMenuPlacementInput tall = Base();
    tall.pt = tall.ptInitial = CPoint(10, 10);
    tall.sizeBar = CSize(150, 900);
    QelMenuPlacementInput context = Base();
    context.pt = context.ptInitial = CPoint(10, 700);

    const Case cases[] = {
        // no room below a horizontal menu-bar button: above it
        {"above menu bar", FromMenuBar(100, 680, 200), {100, 476}, {154, 204}, 2, TRUE, FALSE, FALSE},
        {"fits below", FromMenuBar(100, 100, 200), {100, 120}, {154, 204}, 1, TRUE, TRUE, FALSE},
        // more room below than above, none above the top: cut to the work area
        {"cut below", FromMenuBar(100, 100, 900), {100, 120}, {154, 648}, 1, TRUE, TRUE, TRUE},
        // more room above than below, none above the top: the top is cut
        {"cut above", FromMenuBar(100, 600, 900), {100, 0}, {154, 600}, 0, TRUE, FALSE, TRUE},
        {"upper monitor", upper, {100, -504}, {154, 404}, 2, TRUE, FALSE, FALSE},
        // the room above is measured from the screen's top edge, 0, not from
        // the work area below a bar at the top of the screen
        {"cut above, bar at the top", underTopBar, {100, 40}, {154, 600}, 0, TRUE, FALSE, TRUE},
        // a sub-menu without room on the right opens left of its parent
        {"sub-menu left", SubMenu(CRect(800, 100, 1000, 300), FALSE), {646, 120}, {154, 104}, 4, TRUE, TRUE, FALSE},
        {"sub-menu right", SubMenu(CRect(100, 100, 300, 300), FALSE), {300, 120}, {154, 104}, 3, TRUE, TRUE, FALSE},
        {"rtl sub-menu right", SubMenu(CRect(24, 100, 224, 300), TRUE), {378, 120}, {154, 104}, 3, TRUE, TRUE, FALSE},
        // a menu too wide for the room ends 1 pixel inside the work area
        {"too wide", wide, {869, 100}, {154, 104}, 0, FALSE, TRUE, FALSE},
        {"too wide, fade", fadeWide, {869, 100}, {154, 104}, 0, FALSE, FALSE, FALSE},
        {"rtl too wide", rtlWide, {155, 100}, {154, 104}, 0, TRUE, TRUE, FALSE},
        // maximum height: 2b + a - (a mod item height) + 2 with a = maximum - 2b
        {"maximum height", maxHeight, {10, 10}, {154, 146}, 0, TRUE, TRUE, TRUE},
        {"taller than the work area", tall, {10, 0}, {154, 768}, 0, TRUE, FALSE, TRUE},
        // a context menu without room below opens upward from the point
        {"context menu", context, {10, 596}, {154, 104}, 0, TRUE, FALSE, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelMenuPlacementResult r = QelPlaceMenu(c.in);
        EXPECT_EQ(c.pt, r.pt);
        EXPECT_EQ(c.size, r.size);
        EXPECT_EQ(c.dir, r.iDropDirection);
        EXPECT_EQ(c.anchorLeft, r.bAnchorLeft);
        EXPECT_EQ(c.anchorTop, r.bAnchorTop);
        EXPECT_EQ(c.scrollable, r.bScrollable);
    }
}

TEST(MenuPlacement, FloatingMenuBarDirections) {
    QelMenuPlacementInput in = Base();
    in.nParentBar = QelParentBarMenuBar;
    in.bParentBarHorizontal = FALSE;
    in.bHasParentButton = TRUE;
    in.rectButton = CRect(500, 380, 550, 400);
    in.pt = in.ptInitial = CPoint(500, 400);
    const struct {
        int nFloat;
        CPoint pt;
        int dir;
    } cases[] = {{2, {500, 277}, 2}, {3, {550, 381}, 3}, {4, {346, 381}, 4}, {1, {500, 400}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nFloat);
        in.nFloatDirection = c.nFloat;
        QelMenuPlacementResult r = QelPlaceMenu(in);
        EXPECT_EQ(c.pt, r.pt);
        EXPECT_EQ(c.dir, r.iDropDirection);
    }
    // Beside a button at the left edge of the work area: held at the edge.
    in.rectButton = CRect(50, 380, 100, 400);
    in.pt = in.ptInitial = CPoint(50, 400);
    in.nFloatDirection = 4;
    QelMenuPlacementResult r = QelPlaceMenu(in);
    EXPECT_EQ(0, r.pt.x);
    EXPECT_EQ(0, r.iDropDirection);
}

TEST(MenuPlacement, TearOffCaptionAndResizeBar) {
    QelMenuPlacementInput in = Base();
    in.pt = in.ptInitial = CPoint(10, 10);
    in.bTearOff = TRUE;
    in.cyTearOff = 10;
    QelMenuPlacementResult r = QelPlaceMenu(in);
    EXPECT_EQ(CRect(2, 2, 152, 12), r.rectTearOff);
    EXPECT_EQ(CSize(154, 114), r.size);

    // The resize bar stands at the bottom, and on top once the menu opens upward.
    in = Base();
    in.pt = in.ptInitial = CPoint(10, 10);
    in.bResizable = TRUE;
    in.cyResizeBar = 12;
    r = QelPlaceMenu(in);
    EXPECT_EQ(CRect(2, 102, 152, 114), r.rectResize);
    EXPECT_FALSE(r.bResizeBarOnTop);
    EXPECT_EQ(116, r.size.cy);
    in.pt.y = 700;
    r = QelPlaceMenu(in);
    EXPECT_TRUE(r.bResizeBarOnTop);
    EXPECT_EQ(CRect(2, 2, 152, 14), r.rectResize);
    EXPECT_EQ(700 - 116, r.pt.y);

    // A scrollable list gets its scroll bar's width, the resize bar with it.
    in = Base();
    in.pt = in.ptInitial = CPoint(10, 10);
    in.bListMode = TRUE;
    in.sizeBar = CSize(150, 400);
    in.nMaxHeight = 150;
    in.bResizable = TRUE;
    in.cyResizeBar = 9;
    r = QelPlaceMenu(in);
    EXPECT_EQ(154 + 17, r.size.cx);
    EXPECT_EQ(154 + 17 - 2, r.rectResize.right);
    EXPECT_EQ(146 + 9, r.size.cy);
    // Laid out again while it scrolls already: the same width, and the
    // resize bar, laid out from that width, still ends at the border.
    in.bScrollable = r.bScrollable;
    r = QelPlaceMenu(in);
    EXPECT_EQ(154 + 17, r.size.cx);
    EXPECT_EQ(154 + 17 - 2, r.rectResize.right);
}

TEST(MenuPlacement, ResizingKeepsTheUserSizeInsideTheWorkArea) {
    QelMenuPlacementInput in = Base();
    in.pt = in.ptInitial = CPoint(900, 600);
    in.bResizing = TRUE;
    in.sizeUser = CSize(400, 400);
    in.bResizable = TRUE;
    in.cyResizeBar = 12;
    QelMenuPlacementResult r = QelPlaceMenu(in);
    EXPECT_EQ(CSize(1024 - 900 - 4, 768 - 600 - 4 - 12), r.sizeUser);
}

// ---- Through a menu window -----------------------------------------------------------------

CRect g_work;
CRect FakePlacementWorkArea(CPoint) { return g_work; }

struct WorkAreaScope {
    explicit WorkAreaScope(CRect rect) {
        g_work = rect;
        CQelPPopupMenu::s_pfnWorkArea = &FakePlacementWorkArea;
    }
    ~WorkAreaScope() { CQelPPopupMenu::s_pfnWorkArea = NULL; }
};

HMENU PlacementMenuItems(int n) {
    HMENU h = CreatePopupMenu();
    for (int i = 0; i < n; i++) AppendMenuW(h, MF_STRING, 100 + i, L"Item");
    return h;
}

TEST(MenuPlacementWindow, ShadowDepthAndWindowSize) {
    RecordingLookScope look;
    DisplayRecordScope display;
    ToolbarTestState state;
    TestWindow owner;
    WorkAreaScope work(CRect(0, 0, 1024, 768));
    const struct {
        BOOL shadows;
        int bpp;
        bool customize;
        int depth;
    } cases[] = {{TRUE, 32, false, 6}, {FALSE, 32, false, 0}, {TRUE, 8, false, 0}, {TRUE, 32, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        QelMenuShadows = c.shadows;
        g_QelGlobalData.nBitsPerPixel = c.bpp;
        QelCustomizeMode = c.customize ? owner.Wnd() : NULL;
        CQelPPopupMenu* menu = new CQelPPopupMenu;
        ASSERT_TRUE(menu->Create(owner.Wnd(), 100, 100, PlacementMenuItems(3), FALSE, TRUE));
        EXPECT_EQ(c.depth, menu->GetShadowDepth());
        CRect rect;
        menu->GetWindowRect(&rect);
        CSize size = menu->GetMenuSize();
        EXPECT_EQ(CSize(size.cx + c.depth, size.cy + c.depth), rect.Size());
        menu->DestroyWindow();
        QelCustomizeMode = NULL;
    }
    QelMenuShadows = TRUE;
}

TEST(MenuPlacementWindow, NoRoomBelowOpensAboveInsideTheProvidedWorkArea) {
    RecordingLookScope look;
    ToolbarTestState state;
    TestWindow owner;
    // A work area with negative coordinates, as on a monitor left of the primary.
    WorkAreaScope work(CRect(-1024, 0, 0, 300));
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    ASSERT_TRUE(menu->Create(owner.Wnd(), -100, 290, PlacementMenuItems(5), FALSE, TRUE));
    CRect rect;
    menu->GetWindowRect(&rect);
    EXPECT_LE(rect.right, 0);
    EXPECT_GE(rect.left, -1024);
    EXPECT_LE(rect.bottom - menu->GetShadowDepth(), 300);
    EXPECT_FALSE(menu->m_bAnchorTop);
    menu->DestroyWindow();
}

// The placement runs whenever the menu's window is sized: a window sized
// from outside takes the menu's size (and its shadow) again. While the user
// resizes it, sizing cancels the item bar's open sub-menu and highlight.
TEST(MenuPlacementWindow, SizingTheWindowPlacesTheMenuAgain) {
    RecordingLookScope look;
    ToolbarTestState state;
    TestWindow owner;
    WorkAreaScope work(CRect(0, 0, 1024, 768));
    HMENU sub = PlacementMenuItems(2);
    HMENU h = PlacementMenuItems(3);
    AppendMenuW(h, MF_POPUP, (UINT_PTR)sub, L"Sub");
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    ASSERT_TRUE(menu->Create(owner.Wnd(), 100, 100, h, FALSE, TRUE));
    const CSize sizePlaced(menu->GetMenuSize().cx + menu->GetShadowDepth(),
                           menu->GetMenuSize().cy + menu->GetShadowDepth());
    menu->SetWindowPos(NULL, 0, 0, sizePlaced.cx + 40, sizePlaced.cy + 30, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rect;
    menu->GetWindowRect(&rect);
    EXPECT_EQ(sizePlaced, rect.Size());
    EXPECT_EQ(CPoint(100, 100), rect.TopLeft());

    // An open sub-menu and the highlight go when the user resizes the menu.
    CQelPPopupMenuBar* bar = menu->GetMenuBar();
    auto* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar->GetButton(3));
    ASSERT_NE(nullptr, item);
    menu->SendMessage(WM_KEYDOWN, VK_END);
    ASSERT_EQ(3, bar->GetHighlightedIndex());
    ASSERT_TRUE(item->OpenPopupMenu(bar));
    menu->EnableHeightResize(20);
    menu->m_bResizing = TRUE;
    menu->m_sizeUser = CSize(sizePlaced.cx - menu->GetShadowDepth(), sizePlaced.cy - menu->GetShadowDepth() + 20);
    menu->SetWindowPos(NULL, 0, 0, sizePlaced.cx, sizePlaced.cy + 20, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_FALSE(item->IsMenuOpen());
    EXPECT_EQ(-1, bar->GetHighlightedIndex());
    menu->m_bResizing = FALSE;
    menu->DestroyWindow();  // destroys the menu handle with its sub-menu
}

// The animation the placement anchors for is the type in force for the
// screen: on a remote display menus do not animate, so a menu moved left
// off the right edge keeps its left anchor even with unfolding chosen.
TEST(MenuPlacementWindow, OnARemoteDisplayTheAnchorsAreThoseOfNoAnimation) {
    RecordingLookScope look;
    ToolbarTestState state;
    TestWindow owner;
    WorkAreaScope work(CRect(0, 0, 1024, 768));
    const int savedType = CQelPPopupMenu::m_nAnimationType;
    const BOOL savedRemote = g_QelGlobalData.bIsRemoteSession;
    for (const BOOL bRemote : {FALSE, TRUE}) {
        SCOPED_TRACE(bRemote);
        CQelPPopupMenu::m_nAnimationType = 1;  // unfold
        g_QelGlobalData.bIsRemoteSession = bRemote;
        CQelPPopupMenu* menu = new CQelPPopupMenu;
        ASSERT_TRUE(menu->Create(owner.Wnd(), 1010, 100, PlacementMenuItems(3), FALSE, TRUE));
        CRect rect;
        menu->GetWindowRect(&rect);
        ASSERT_LT(rect.left, 1010) << "moved left off the edge";
        EXPECT_EQ(bRemote, menu->m_bAnchorLeft);
        menu->DestroyWindow();
    }
    CQelPPopupMenu::m_nAnimationType = savedType;
    g_QelGlobalData.bIsRemoteSession = savedRemote;
}

TEST(MenuPlacementWindow, ARightToLeftMenuEndsAtItsPointAndCastsItsShadowLeft) {
    RecordingLookScope look;
    ToolbarTestState state;
    TestWindow owner(WS_EX_LAYOUTRTL);
    WorkAreaScope work(CRect(0, 0, 1024, 768));
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    ASSERT_TRUE(menu->Create(owner.Wnd(), 500, 100, PlacementMenuItems(3), FALSE, TRUE));
    EXPECT_TRUE(menu->GetExStyle() & WS_EX_LAYOUTRTL);
    EXPECT_TRUE(menu->m_bNoAnimation) << "a right-to-left parent: no animation";
    CRect rect;
    menu->GetWindowRect(&rect);
    EXPECT_EQ(500, rect.right);
    EXPECT_EQ(100, rect.top);
    EXPECT_EQ(menu->GetMenuSize().cx + menu->GetShadowDepth(), rect.Width());
    menu->DestroyWindow();
}

// A menu bar that floats in several rows.
class FloatingMenuBar : public CQelPMenuBar {
public:
    using CQelPMenuBar::m_bFloating;
};

TEST(MenuPlacementWindow, AFloatingMenuBarOpensItsMenusWhereItsRowsLeaveRoom) {
    RecordingLookScope look;
    ToolbarTestState state;
    TestWindow host;
    WorkAreaScope work(CRect(-3000, -3000, 3000, 3000));
    FloatingMenuBar bar;
    ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE806));
    HMENU items = PlacementMenuItems(3);
    for (const wchar_t* name : {L"A", L"B", L"C"}) bar.InsertButton(new CQelPToolbarMenuButton(0, items, -1, name));
    DestroyMenu(items);
    // Two rows: A | B C; B is first in its row and does not end it.
    bar.GetButton(0)->m_bWrap = TRUE;
    bar.GetButton(0)->SetRect(CRect(0, 0, 50, 20));
    bar.GetButton(1)->SetRect(CRect(0, 20, 50, 40));
    bar.GetButton(2)->SetRect(CRect(50, 20, 100, 40));
    bar.m_bFloating = TRUE;
    ASSERT_EQ(4, bar.GetFloatPopupDirection(DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar.GetButton(1))));
    auto* button = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar.GetButton(1));
    ASSERT_TRUE(button->OpenPopupMenu(&bar));
    CQelPPopupMenu* menu = button->m_pPopupMenu;
    ASSERT_NE(nullptr, menu);
    CRect rectButton = button->Rect();
    bar.ClientToScreen(&rectButton);
    CRect rect;
    menu->GetWindowRect(&rect);
    EXPECT_EQ(4, menu->m_iDropDirection) << "beside the first button of a row: to its left";
    EXPECT_EQ(rectButton.left - menu->GetMenuSize().cx, rect.left);
    EXPECT_EQ(rectButton.top, rect.top);
    button->OnCancelMode();
    bar.m_bFloating = FALSE;
}

TEST(MenuPlacementWindow, AnUnfinishedOpeningWithoutAnimationKeepsTheWindowWhereItIs) {
    RecordingLookScope look;
    ToolbarTestState state;
    TestWindow owner;
    WorkAreaScope work(CRect(0, 0, 1024, 768));
    const int savedType = CQelPPopupMenu::m_nAnimationType;
    CQelPPopupMenu::m_nAnimationType = 0;
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    ASSERT_TRUE(menu->Create(owner.Wnd(), 100, 100, PlacementMenuItems(3), FALSE, TRUE));
    CRect before;
    menu->GetWindowRect(&before);
    ASSERT_EQ(100, before.left);
    // The work area now starts right of the menu: a placement moves it there.
    g_work = CRect(300, 0, 1024, 768);
    menu->m_bAnimationComplete = FALSE;
    menu->RecalcLayout(TRUE);
    CRect rect;
    menu->GetWindowRect(&rect);
    EXPECT_EQ(before, rect) << "type 0, opening not finished: left unchanged";
    CQelPPopupMenu::m_nAnimationType = 2;
    menu->RecalcLayout(TRUE);
    menu->GetWindowRect(&rect);
    EXPECT_EQ(300, rect.left) << "another type places the window while it opens";
    CQelPPopupMenu::m_nAnimationType = 0;
    menu->m_bAnimationComplete = TRUE;
    menu->DestroyWindow();
    CQelPPopupMenu::m_nAnimationType = savedType;
}

// A look that joins sub-menus to their items.
class ConnectedLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(ConnectedLook)
public:
    BOOL UsesConnectedSubMenus() override { return TRUE; }
};
IMPLEMENT_DYNCREATE(ConnectedLook, RecordingVisualManager)

TEST(MenuPlacementWindow, ASubMenuOfAQuickCustomizeListJoinsItsItem) {
    RecordingLookScope look(RUNTIME_CLASS(ConnectedLook));
    ToolbarTestState state;
    TestWindow owner;
    WorkAreaScope work(CRect(0, 0, 1024, 768));
    HMENU sub = PlacementMenuItems(2);
    HMENU top = CreatePopupMenu();
    AppendMenuW(top, MF_POPUP, (UINT_PTR)sub, L"Sub");
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    menu->EnterQuickCustomize();
    ASSERT_TRUE(menu->Create(owner.Wnd(), 100, 100, top, FALSE, TRUE));
    auto* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, menu->GetMenuItem(0));
    ASSERT_NE(nullptr, item);
    item->m_bDownGlyph = TRUE;
    ASSERT_TRUE(item->OpenPopupMenu(menu->GetMenuBar()));
    ASSERT_NE(nullptr, item->m_pPopupMenu);
    CRect rectItem = item->Rect();
    menu->GetMenuBar()->ClientToScreen(&rectItem);
    CRect rect;
    item->m_pPopupMenu->GetWindowRect(&rect);
    EXPECT_EQ(rectItem.top, rect.top);
    EXPECT_EQ(rectItem.right, rect.left);
    menu->DestroyWindow();
}

// A ribbon element's menu: the element in its parent window is the area of
// what opened it, the menu is named after the element (its tooltip when it
// has no text), and a menu deleted without a window leaves the element no
// link to it.
TEST(MenuPlacementWindow, ARibbonElementsMenuKnowsTheElementAndLeavesNoLinkBehind) {
    RecordingLookScope look;
    ToolbarTestState state;
    TestWindow owner;
    CQelPRibbonButton source(0x8400, L"Paste");
    CQelPRibbonElementArray elements;
    elements.Add(&source);
    CQelPRibbonPanelMenu* parent = new CQelPRibbonPanelMenu(owner.Wnd(), elements, TRUE);
    ASSERT_TRUE(parent->Create(owner.Wnd(), 100, 100, NULL, FALSE, TRUE));
    CQelPRibbonPanelMenuBar* bar = parent->GetPanelMenuBar();
    for (const wchar_t* text : {L"&Special", L""}) {
        SCOPED_TRACE(text);
        CQelPRibbonButton element(0x8401, text);
        element.SetToolTipText(L"Special tip");
        element.SetParentMenu(bar);
        element.SetRect(CRect(10, 4, 60, 24));
        CQelPPopupMenu* menu = new CQelPPopupMenu;
        element.SetDroppedDown(menu);
        ASSERT_EQ(menu, element.GetPopupMenu());
        CRect area;
        CWnd* pArea = menu->GetParentArea(area);
        ASSERT_NE(nullptr, pArea);
        ASSERT_NE(nullptr, element.GetParentWnd());
        EXPECT_EQ(element.GetParentWnd()->GetSafeHwnd(), pArea->GetSafeHwnd());
        EXPECT_EQ(CRect(10, 4, 60, 24), area);
        VARIANT self;
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR name = NULL;
        EXPECT_EQ(S_OK, menu->get_accName(self, &name));
        EXPECT_STREQ(text[0] != 0 ? L"Special" : L"Special tip", name);
        SysFreeString(name);
        delete menu;
        EXPECT_EQ(nullptr, element.GetPopupMenu()) << "no link to a deleted menu";
    }
    parent->DestroyWindow();
}

// The menu of a ribbon element that sits in a popup of elements rather than
// in a panel menu, with no room on the right: it opens to the left of the
// element's own rectangle, not of the whole parent menu.
TEST(MenuPlacementWindow, ARibbonElementsMenuWithoutRoomOpensLeftOfTheElement) {
    RecordingLookScope look;
    ToolbarTestState state;
    TestWindow owner;
    WorkAreaScope work(CRect(0, 0, 1024, 768));
    CQelPRibbonButton source(0x8400, L"Paste");
    CQelPRibbonElementArray elements;
    elements.Add(&source);
    CQelPRibbonButton element(0x8401, L"Special");
    CQelPRibbonPanelMenu* parent = new CQelPRibbonPanelMenu(owner.Wnd(), elements, TRUE);
    ASSERT_TRUE(parent->Create(owner.Wnd(), 950, 100, NULL, FALSE, TRUE));
    CQelPRibbonPanelMenuBar* bar = parent->GetPanelMenuBar();
    element.SetParentMenu(bar);
    element.SetRect(CRect(10, 4, 60, 24));
    ASSERT_EQ(0, element.GetMenuPanelMode()) << "not a panel menu";
    CRect rectParent;
    parent->GetWindowRect(&rectParent);
    CRect rectElement = element.GetRect();
    parent->ClientToScreen(&rectElement);

    CQelPPopupMenu* menu = new CQelPPopupMenu;
    menu->SetParentRibbonElement(&element);
    ASSERT_TRUE(menu->Create(bar, rectParent.right, rectParent.top, PlacementMenuItems(3), FALSE, TRUE));
    ASSERT_EQ(parent, menu->GetParentPopupMenu());
    const int w = menu->GetMenuSize().cx;
    ASSERT_GT(rectParent.right + w, 1024) << "no room on the right";
    ASSERT_NE(rectParent.left, rectElement.right);
    CRect rect;
    menu->GetWindowRect(&rect);
    EXPECT_EQ(rectElement.right - w, rect.left);
    EXPECT_EQ(4, menu->m_iDropDirection);
    // The element's menu may take its parent with it when it closes.
    const HWND hwndParent = parent->GetSafeHwnd();
    menu->DestroyWindow();
    if (::IsWindow(hwndParent)) parent->DestroyWindow();
}

}  // namespace
