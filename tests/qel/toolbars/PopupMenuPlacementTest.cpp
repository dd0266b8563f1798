// Where a popup menu opens: one table of owner rectangle, menu size, work
// area and layout direction against location, size, drop direction and
// anchors; then the placement through a real menu window with a work-area
// provider standing in for a monitor.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPPopupMenu.h"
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

}  // namespace
