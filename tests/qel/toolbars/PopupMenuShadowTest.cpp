// The popup menu's drawn shadow, its opening animation, its scroll buttons
// and wheel, and resizing with the resize bar, through real menu windows.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>

#include "CQelPDrawManager.h"
#include "CQelPDropDownList.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPPopupWindow.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "MessagePump.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

HMENU ShadowMenuItems(int n) {
    HMENU h = CreatePopupMenu();
    for (int i = 0; i < n; i++) AppendMenuW(h, MF_STRING, 100 + i, L"Item");
    return h;
}

// Keeps the class-wide animation and shadow options of the popup menus.
struct MenuOptionsScope {
    int type = CQelPPopupMenu::m_nAnimationType;
    BOOL beyond = CQelPPopupMenu::m_bShadowBeyondTopWindow;
    BOOL shadows = QelMenuShadows;
    BOOL anim = g_QelGlobalData.bMenuAnimation, fade = g_QelGlobalData.bMenuFadeEffect;
    BOOL remote = g_QelGlobalData.bIsRemoteSession;
    MenuOptionsScope() {
        CQelPPopupMenu::m_nAnimationType = 0;
        g_QelGlobalData.nBitsPerPixel = 32;
    }
    ~MenuOptionsScope() {
        CQelPPopupMenu::m_nAnimationType = type;
        CQelPPopupMenu::m_bShadowBeyondTopWindow = beyond;
        QelMenuShadows = shadows;
        g_QelGlobalData.bMenuAnimation = anim;
        g_QelGlobalData.bMenuFadeEffect = fade;
        g_QelGlobalData.bIsRemoteSession = remote;
        QelCustomizeMode = NULL;
    }
    DisplayRecordScope display;
};

// Records the arguments of the look's menu shadow.
class ShadowLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(ShadowLook)
public:
    void OnDrawMenuShadow(CDC* pDC, const RECT& rectMenu, const RECT& rectExclude, int nDepth, int nMin, int nMax,
                          CBitmap* pBottom, CBitmap* pRight, BOOL bRTL) override {
        RecordingVisualManager::OnDrawMenuShadow(pDC, rectMenu, rectExclude, nDepth, nMin, nMax, pBottom, pRight, bRTL);
        s_menu = rectMenu;
        s_exclude = rectExclude;
        s_depth = nDepth;
        s_min = nMin;
        s_max = nMax;
    }
    static CRect s_menu, s_exclude;
    static int s_depth, s_min, s_max;
};
IMPLEMENT_DYNCREATE(ShadowLook, RecordingVisualManager)
CRect ShadowLook::s_menu, ShadowLook::s_exclude;
int ShadowLook::s_depth, ShadowLook::s_min, ShadowLook::s_max;

// A visible toolbar with one menu button.
struct BarWithMenuButton {
    TestWindow host{0, true};
    CQelPToolBar bar;
    CQelPToolbarMenuButton* button = nullptr;
    HMENU menu = ShadowMenuItems(4);
    BarWithMenuButton() {
        EXPECT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 5));
        bar.SetWindowPos(NULL, 0, 0, 300, 30, SWP_NOZORDER);
        bar.InsertButton(new CQelPToolbarMenuButton(0, menu, -1, L"File"));
        button = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar.GetButton(0));
        button->SetRect(CRect(10, 2, 60, 24));
    }
    ~BarWithMenuButton() {
        if (button->m_pPopupMenu != NULL) button->OnCancelMode();
        DestroyMenu(menu);
    }
};

TEST(MenuShadow, TheFirstMenuOfABarCastsNoShadowOnItsButton) {
    RecordingLookScope look(RUNTIME_CLASS(ShadowLook));
    MenuOptionsScope options;
    ToolbarTestState state;
    BarWithMenuButton b;
    ASSERT_TRUE(b.button->OpenPopupMenu(&b.bar));
    CQelPPopupMenu* menu = b.button->m_pPopupMenu;
    ASSERT_NE(nullptr, menu);
    ShadowLook::s_depth = 0;
    menu->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(6, ShadowLook::s_depth);
    EXPECT_EQ(100, ShadowLook::s_min);
    EXPECT_EQ(65, ShadowLook::s_max);
    CRect client;
    menu->GetClientRect(&client);
    EXPECT_EQ(CRect(0, 0, client.right - 6, client.bottom - 6), ShadowLook::s_menu);
    CRect exclude(10, 2, 59, 23);
    b.bar.MapWindowPoints(menu, &exclude);
    EXPECT_EQ(exclude, ShadowLook::s_exclude);
}

// Windows 95/98 and NT 4 switch the menu-shadows option off for good.
TEST(MenuShadow, AnOldSystemSwitchesTheOptionOff) {
    RecordingLookScope look(RUNTIME_CLASS(ShadowLook));
    MenuOptionsScope options;
    ToolbarTestState state;
    const BOOL nt4 = g_QelGlobalData.bIsNT4, win9x = g_QelGlobalData.bIsWin9x;
    for (int sys : {0, 1, 2}) {
        SCOPED_TRACE(sys);
        QelMenuShadows = TRUE;
        g_QelGlobalData.bIsNT4 = sys == 1;
        g_QelGlobalData.bIsWin9x = sys == 2;
        BarWithMenuButton b;
        ASSERT_TRUE(b.button->OpenPopupMenu(&b.bar));
        ShadowLook::s_depth = 0;
        b.button->m_pPopupMenu->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_EQ(sys == 0, QelMenuShadows);
        EXPECT_EQ(sys == 0 ? 6 : 0, ShadowLook::s_depth);
    }
    g_QelGlobalData.bIsNT4 = nt4;
    g_QelGlobalData.bIsWin9x = win9x;
}

// The shadow look that joins sub-menus to their items.
class ConnectedShadowLook : public ShadowLook {
    DECLARE_DYNCREATE(ConnectedShadowLook)
public:
    BOOL UsesConnectedSubMenus() override { return TRUE; }
};
IMPLEMENT_DYNCREATE(ConnectedShadowLook, ShadowLook)

TEST(MenuShadow, ASubMenuJoinedToItsItemOnTheLeftLeavesTheItemUnshaded) {
    RecordingLookScope look(RUNTIME_CLASS(ConnectedShadowLook));
    MenuOptionsScope options;
    ToolbarTestState state;
    TestWindow owner{0, true};
    HMENU sub = ShadowMenuItems(2);
    HMENU top = CreatePopupMenu();
    AppendMenuW(top, MF_POPUP, (UINT_PTR)sub, L"Sub");
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    menu->EnterQuickCustomize();
    ASSERT_TRUE(menu->Create(owner.Wnd(), 400, 100, top, FALSE, TRUE));
    auto* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, menu->GetMenuItem(0));
    ASSERT_NE(nullptr, item);
    item->m_bDownGlyph = TRUE;
    ASSERT_TRUE(item->OpenPopupMenu(menu->GetMenuBar()));
    CQelPPopupMenu* child = item->m_pPopupMenu;
    ASSERT_NE(nullptr, child);
    ASSERT_GT(child->GetShadowDepth(), 0);
    CRect expected = item->Rect();
    expected.bottom += 2;
    menu->GetMenuBar()->MapWindowPoints(child, &expected);
    for (int dir : {3, 4}) {
        child->m_iDropDirection = dir;
        ShadowLook::s_exclude = CRect(1, 1, 2, 2);
        child->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_EQ(dir == 4 ? expected : CRect(0, 0, 0, 0), ShadowLook::s_exclude) << dir;
    }
    // An item whose arrow does not point down (every sub-menu item draws an
    // arrow) is not joined.
    ASSERT_TRUE(item->m_bDrawDownArrow);
    item->m_bDownGlyph = FALSE;
    ShadowLook::s_exclude = CRect(1, 1, 2, 2);
    child->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(CRect(0, 0, 0, 0), ShadowLook::s_exclude);
    menu->DestroyWindow();
}

TEST(MenuShadow, BeyondTheTopWindowOffDropsTheShadowOfAMenuOutsideIt) {
    RecordingLookScope look;
    MenuOptionsScope options;
    ToolbarTestState state;
    CQelPPopupMenu::m_bShadowBeyondTopWindow = FALSE;
    PopupHost top(100, 100, 300, 200);
    for (CPoint pt : {CPoint(120, 120), CPoint(380, 250)}) {
        SCOPED_TRACE(pt.x);
        CQelPPopupMenu* menu = new CQelPPopupMenu;
        ASSERT_TRUE(menu->Create(&top, pt.x, pt.y, ShadowMenuItems(2), FALSE, TRUE));
        CRect rect;
        menu->GetWindowRect(&rect);
        const bool inside = pt.x == 120;
        EXPECT_EQ(inside ? 6 : 0, menu->GetShadowDepth());
        EXPECT_EQ(menu->GetMenuSize() + CSize(menu->GetShadowDepth(), menu->GetShadowDepth()), rect.Size());
        menu->DestroyWindow();
    }
}

TEST(MenuShadow, UpdateShadowTouchesOnlyTheStripsItIsGiven) {
    RecordingLookScope look;
    MenuOptionsScope options;
    ToolbarTestState state;
    PopupHost top(0, 0, 600, 500);
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    ASSERT_TRUE(menu->Create(&top, 100, 100, ShadowMenuItems(3), FALSE, TRUE));
    CRect before;
    menu->GetWindowRect(&before);
    // The saved strips stand for what the shadow captured.
    menu->m_bmpShadowRight.CreateBitmap(1, 1, 1, 1, NULL);
    menu->m_bmpShadowBottom.CreateBitmap(1, 1, 1, 1, NULL);
    CRect inner(before.left + 1, before.top + 1, before.left + 5, before.top + 5);
    menu->UpdateShadow(&inner);
    EXPECT_NE(nullptr, menu->m_bmpShadowRight.GetSafeHandle()) << "a rectangle off both strips changes nothing";
    CRect right(before.right - 3, before.top, before.right + 10, before.top + 10);
    menu->UpdateShadow(&right);
    EXPECT_EQ(nullptr, menu->m_bmpShadowRight.GetSafeHandle());
    CRect after;
    menu->GetWindowRect(&after);
    EXPECT_EQ(before, after) << "the window gets its full size back";
    EXPECT_EQ(6, menu->GetShadowDepth());
    menu->DestroyWindow();
}

// ---- Opening animation ----------------------------------------------------------------------

TEST(MenuAnimation, TheSystemSettingResolvesTheType) {
    RecordingLookScope look;
    MenuOptionsScope options;
    ToolbarTestState state;
    TestWindow owner;
    CQelPPopupMenu::m_nAnimationType = 999;
    const struct {
        BOOL anim, fade;
        int bpp;
        BOOL remote;
        bool customize;
        int type;
    } cases[] = {
        {FALSE, TRUE, 32, FALSE, false, 0}, {TRUE, TRUE, 32, FALSE, false, 3}, {TRUE, FALSE, 32, FALSE, false, 2},
        {TRUE, TRUE, 8, FALSE, false, 0},   {TRUE, FALSE, 8, FALSE, false, 2}, {TRUE, TRUE, 32, TRUE, false, 0},
        {TRUE, TRUE, 32, FALSE, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        g_QelGlobalData.bMenuAnimation = c.anim;
        g_QelGlobalData.bMenuFadeEffect = c.fade;
        g_QelGlobalData.nBitsPerPixel = c.bpp;
        g_QelGlobalData.bIsRemoteSession = c.remote;
        QelCustomizeMode = c.customize ? owner.Wnd() : NULL;
        CQelPPopupMenu menu;
        EXPECT_EQ(c.type, menu.GetMenuAnimationType());
        menu.m_bNoAnimation = TRUE;
        EXPECT_EQ(0, menu.GetMenuAnimationType());
    }
}

// A drop-down list opens at once whatever the menus' animation.
TEST(MenuAnimation, ADropDownListOpensWithoutTheAnimation) {
    RecordingLookScope look;
    MenuOptionsScope options;
    ToolbarTestState state;
    TestWindow owner;
    for (int type : {1, 2, 3}) {
        SCOPED_TRACE(type);
        CQelPPopupMenu::m_nAnimationType = type;
        g_QelGlobalData.nBitsPerPixel = 32;
        g_QelGlobalData.bIsRemoteSession = FALSE;
        CQelPDropDownList* list = new CQelPDropDownList;  // deletes itself with its window
        list->AddString(L"One");
        list->AddString(L"Two");
        EXPECT_EQ(0, list->GetMenuAnimationType());
        ASSERT_TRUE(list->Track(100, 100, owner.Wnd()));
        EXPECT_TRUE(list->m_bAnimationComplete);
        EXPECT_TRUE(list->GetMenuBar()->IsWindowVisible()) << "the items show at once";
        list->DestroyWindow();
    }
}

TEST(MenuAnimation, StepsAndCompletion) {
    EXPECT_EQ(0, CQelPPopupMenu::AnimationSteps(7, 15));
    EXPECT_EQ(1, CQelPPopupMenu::AnimationSteps(8, 15));
    EXPECT_EQ(3, CQelPPopupMenu::AnimationSteps(45, 15));
    const CSize menu(100, 80);
    // Unfold ends as soon as either side is complete.
    CSize anim(20, 20);
    int fade = 0;
    EXPECT_FALSE(CQelPPopupMenu::AdvanceAnimation(1, 1, 30, 20, menu, 6, anim, fade));
    EXPECT_EQ(CSize(50, 40), anim);
    EXPECT_TRUE(CQelPPopupMenu::AdvanceAnimation(1, 2, 30, 20, menu, 6, anim, fade));
    EXPECT_EQ(CSize(110, 80), anim) << "the width is complete, the height not yet";
    // Slide grows by rows at full width.
    anim = CSize(106, 20);
    EXPECT_FALSE(CQelPPopupMenu::AdvanceAnimation(2, 3, 30, 20, menu, 6, anim, fade));
    EXPECT_TRUE(CQelPPopupMenu::AdvanceAnimation(2, 1, 30, 20, menu, 6, anim, fade));
    EXPECT_EQ(CSize(106, 100), anim);
    // Fade: +10 a tick whatever the steps; past 2 x (5 x steps + 50) it is 101.
    fade = 0;
    EXPECT_FALSE(CQelPPopupMenu::AdvanceAnimation(3, 0, 30, 20, menu, 6, anim, fade));
    EXPECT_EQ(10, fade);
    fade = 95;
    EXPECT_TRUE(CQelPPopupMenu::AdvanceAnimation(3, 0, 30, 20, menu, 6, anim, fade));
    EXPECT_EQ(101, fade) << "0 steps: the bound is 100, and 105 is past it";
    fade = 85;
    EXPECT_FALSE(CQelPPopupMenu::AdvanceAnimation(3, 1, 30, 20, menu, 6, anim, fade));
    EXPECT_EQ(95, fade);
    EXPECT_TRUE(CQelPPopupMenu::AdvanceAnimation(3, 1, 30, 20, menu, 6, anim, fade));
    EXPECT_EQ(105, fade) << "1 step: the bound is 110, and 105 completes";
}

clock_t g_now = 0;
clock_t FakeClock() { return g_now; }

TEST(MenuAnimation, TwoMenusKeepTheirOwnPace) {
    RecordingLookScope look;
    MenuOptionsScope options;
    ToolbarTestState state;
    PopupHost top(0, 0, 600, 500);
    clock_t (*saved)() = CQelPPopupWindow::ClockFunction;
    CQelPPopupWindow::ClockFunction = &FakeClock;
    CQelPPopupMenu::m_nAnimationType = 2;
    g_now = 1000;
    CQelPPopupMenu* a = new CQelPPopupMenu;
    ASSERT_TRUE(a->Create(&top, 50, 50, ShadowMenuItems(10), FALSE, TRUE));
    g_now = 1030;
    CQelPPopupMenu* b = new CQelPPopupMenu;
    ASSERT_TRUE(b->Create(&top, 300, 50, ShadowMenuItems(10), FALSE, TRUE));
    EXPECT_FALSE(a->m_bAnimationComplete);
    EXPECT_FALSE(a->GetMenuBar()->IsWindowVisible()) << "the item bar shows at the end";
    const int rowsA = a->m_AnimSize.cy;
    const int rowsB = b->m_AnimSize.cy;
    g_now = 1045;
    b->SendMessage(WM_TIMER, 1);  // 15 ms after b started: one row
    a->SendMessage(WM_TIMER, 1);  // 45 ms after a started: three rows
    const int rh = a->GetItemHeight();
    EXPECT_EQ(rowsB + rh, b->m_AnimSize.cy);
    EXPECT_EQ(rowsA + 3 * rh, a->m_AnimSize.cy);
    // Far later: complete, the item bar shown.
    g_now = 5000;
    a->SendMessage(WM_TIMER, 1);
    EXPECT_TRUE(a->m_bAnimationComplete);
    EXPECT_TRUE(a->GetMenuBar()->IsWindowVisible());
    CQelPPopupWindow::ClockFunction = saved;
    a->DestroyWindow();
    b->DestroyWindow();
}

// Notes whether its item bar was visible while the menu's own window got
// messages, from the bar's creation on, as long as the test watches.
class BarWatchingMenu : public CQelPPopupMenu {
public:
    bool watching = true;
    bool barSeenVisible = false;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        HWND hBar = GetMenuBar()->GetSafeHwnd();
        if (watching && hBar != NULL && (::GetWindowLongW(hBar, GWL_STYLE) & WS_VISIBLE) != 0) barSeenVisible = true;
        return CQelPPopupMenu::WindowProc(message, wParam, lParam);
    }
};

TEST(MenuAnimation, TheItemBarStaysHiddenFromItsCreationUntilTheAnimationEnds) {
    RecordingLookScope look;
    MenuOptionsScope options;
    ToolbarTestState state;
    PopupHost top(0, 0, 600, 500);
    TestWindow customizer;
    clock_t (*saved)() = CQelPPopupWindow::ClockFunction;
    CQelPPopupWindow::ClockFunction = &FakeClock;
    const struct {
        int type;
        bool customize;
        bool animates;
    } cases[] = {
        {1, false, true}, {2, false, true}, {3, false, true}, {0, false, false}, {2, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << (c.customize ? ", customizing" : ""));
        CQelPPopupMenu::m_nAnimationType = c.type;
        QelCustomizeMode = c.customize ? customizer.Wnd() : NULL;
        g_now = 1000;
        BarWatchingMenu* menu = new BarWatchingMenu;
        ASSERT_TRUE(menu->Create(&top, 50, 50, ShadowMenuItems(6), FALSE, TRUE));
        CQelPPopupMenuBar* bar = menu->GetMenuBar();
        ASSERT_NE(nullptr, bar->GetSafeHwnd());
        if (!c.animates) {
            EXPECT_TRUE(menu->m_bAnimationComplete);
            EXPECT_TRUE(bar->IsWindowVisible()) << "without an animation the items show at once";
            menu->DestroyWindow();
            continue;
        }
        menu->watching = false;
        EXPECT_FALSE(menu->barSeenVisible) << "the bar was visible while the menu was created and shown";
        EXPECT_FALSE(menu->m_bAnimationComplete);
        EXPECT_FALSE(bar->IsWindowVisible());
        // Steps of the animation, far apart: the bar stays hidden until the last.
        int ticks = 0;
        while (!menu->m_bAnimationComplete && ticks < 20) {
            EXPECT_FALSE(bar->IsWindowVisible()) << "after " << ticks << " steps";
            g_now += 15;
            menu->SendMessage(WM_TIMER, 1);
            ++ticks;
        }
        EXPECT_TRUE(menu->m_bAnimationComplete);
        EXPECT_GT(ticks, 1) << "the animation took more than one step";
        EXPECT_TRUE(bar->IsWindowVisible()) << "the end of the animation shows the items";
        menu->DestroyWindow();
    }
    QelCustomizeMode = NULL;
    CQelPPopupWindow::ClockFunction = saved;
}

TEST(MenuAnimation, AFadeFrameBlendsTheMenuOverTheBackground) {
    RecordingLookScope look;
    MenuOptionsScope options;
    ToolbarTestState state;
    PopupHost top(0, 0, 600, 500);
    CQelPPopupMenu::m_nAnimationType = 3;
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    ASSERT_TRUE(menu->Create(&top, 50, 50, ShadowMenuItems(3), FALSE, TRUE));
    ASSERT_FALSE(menu->m_bAnimationComplete);
    menu->m_iFadePercent = 30;
    CClientDC dc(menu);
    menu->PaintAnimationFrame(&dc);
    ASSERT_NE(nullptr, menu->m_pAnimBlend);
    // Plant known pixels and paint again: each is MixColors(back, menu, 70).
    menu->m_pAnimBack[0] = RGB(200, 100, 0);
    menu->m_pAnimMenu[0] = RGB(0, 200, 100);
    menu->PaintAnimationFrame(&dc);
    EXPECT_EQ(CQelPDrawManager::MixColors(RGB(200, 100, 0), RGB(0, 200, 100), 70), menu->m_pAnimBlend[0]);
    menu->DestroyWindow();
}

// ---- Scrolling -------------------------------------------------------------------------------

// A menu of 20 items cut to 100 pixels, with scroll buttons; tracked, as
// the context-menu manager opens menus, so that it is the active menu.
struct ScrollingMenu {
    RecordingLookScope look;
    MenuOptionsScope options;
    ToolbarTestState state;
    PopupHost top{0, 0, 600, 500};
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    bool created = false;
    ScrollingMenu() {
        menu->m_iMaxHeight = 100;
        menu->SetTrackMode(TRUE);
        created = menu->Create(&top, 50, 50, ShadowMenuItems(20), FALSE, TRUE) != FALSE;
    }
    ~ScrollingMenu() {
        if (created) menu->DestroyWindow();
    }
};

// A look whose menu border is 3 pixels wide and that records the hot state
// it is asked to draw the tear-off caption in.
std::vector<BOOL> g_captionHot;
class MenuFrameLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(MenuFrameLook)
public:
    int GetPopupMenuBorderSize() override { return 3; }
    void OnDrawTearOffCaption(CDC*, CRect, BOOL bIsActive) override {
        Record<void>(QelVMSlot_OnDrawTearOffCaption);
        g_captionHot.push_back(bIsActive);
    }
};
IMPLEMENT_DYNCREATE(MenuFrameLook, RecordingVisualManager)

// The frame of a menu that scrolls: scroll buttons a glyph and the look's
// menu border above and below high, the gap above the down button in the
// bar's background, the tear-off caption in its hot state; the menu is shown
// once painted and no longer once hidden. Height-only resizing has no
// minimum width.
TEST(MenuScroll, TheFrameOfAScrollingMenu) {
    RecordingLookScope look(RUNTIME_CLASS(MenuFrameLook));
    MenuOptionsScope options;
    ToolbarTestState state;
    PopupHost top(0, 0, 600, 500);
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    menu->m_iMaxHeight = 100;
    ASSERT_TRUE(menu->Create(&top, 50, 50, ShadowMenuItems(20), FALSE, TRUE));
    ASSERT_TRUE(menu->IsScrollable());
    EXPECT_EQ(CQelPMenuImages::Size().cy + 2 * 3, menu->m_rectScrollDn.Height());
    menu->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(menu->m_bShown);
    g_captionHot.clear();
    menu->m_rectTearOffCaption.SetRect(3, 3, 60, 9);
    menu->m_bTearOffCaptionHot = TRUE;
    CRect client;
    menu->GetClientRect(&client);
    DibCanvas canvas(client.Width(), client.Height());
    look.ClearLog();
    menu->PaintFrame(&canvas.cdc());
    ASSERT_EQ(1u, g_captionHot.size());
    EXPECT_TRUE(g_captionHot[0]) << "the caption is drawn hot";
    EXPECT_EQ(1, look.Count(QelVMSlot_OnFillBarBackground)) << "the gap above the down button";
    menu->m_rectTearOffCaption.SetRectEmpty();
    menu->ShowWindow(SW_HIDE);
    EXPECT_FALSE(menu->m_bShown);
    menu->EnableResize(50, 60);
    menu->EnableHeightResize(30);
    EXPECT_EQ(0, menu->m_iMinResizeWidth);
    menu->DestroyWindow();
}

TEST(MenuScroll, TheWheelScrollsRowsAndStopsAtTheEnds) {
    ScrollingMenu m;
    ASSERT_TRUE(m.created);
    CQelPPopupMenu* menu = m.menu;
    ASSERT_TRUE(menu->IsScrollable());
    CQelPPopupMenuBar* bar = menu->GetMenuBar();
    EXPECT_TRUE(menu->GetResizeBarRect().IsRectEmpty());
    EXPECT_TRUE(menu->m_rectScrollUp.IsRectEmpty()) << "at the top there is no up button";
    EXPECT_FALSE(menu->m_rectScrollDn.IsRectEmpty());
    menu->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-240), MAKELPARAM(60, 60));
    EXPECT_EQ(2, bar->m_iOffset);
    EXPECT_FALSE(menu->m_rectScrollUp.IsRectEmpty());
    menu->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)(120 * 50)), MAKELPARAM(60, 60));
    EXPECT_EQ(0, bar->m_iOffset) << "stops at the top";
    menu->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)(-120 * 50)), MAKELPARAM(60, 60));
    const int bottom = bar->m_iOffset;
    EXPECT_GT(bottom, 0);
    EXPECT_FALSE(menu->CanScrollDown()) << "stops at the end";
    // A wheel over a menu that is not the active one is eaten.
    CQelPPopupMenu* other = new CQelPPopupMenu;
    other->SetTrackMode(TRUE);
    ASSERT_TRUE(other->Create(&m.top, 300, 50, ShadowMenuItems(2), FALSE, TRUE));
    menu->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(60, 60));
    EXPECT_EQ(bottom, bar->m_iOffset);
    other->DestroyWindow();
}

TEST(MenuScroll, HoveringTheUpButtonAtTheTopStartsNothing) {
    ScrollingMenu m;
    ASSERT_TRUE(m.created);
    CQelPPopupMenu* menu = m.menu;
    // Where an up button would stand at offset 0.
    menu->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(20, 3));
    EXPECT_EQ(0, menu->m_iScrollMode);
    CPoint down = menu->m_rectScrollDn.CenterPoint();
    menu->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(down.x, down.y));
    EXPECT_EQ(1, menu->m_iScrollMode);
    // The timer scrolls only while the cursor stays on the button; elsewhere it stops.
    SetCursorPos(0, 0);
    menu->SendMessage(WM_TIMER, 2);
    EXPECT_EQ(0, menu->m_iScrollMode);
}

TEST(MenuScroll, TheWheelStopsWhereTheLastItemIsInSightAlsoWithSeparators) {
    RecordingLookScope look;
    MenuOptionsScope options;
    ToolbarTestState state;
    PopupHost top(0, 0, 600, 500);
    // Separators are lower than a row: counting rows alone would scroll past the end.
    HMENU h = CreatePopupMenu();
    for (int i = 0; i < 24; i++) {
        AppendMenuW(h, MF_STRING, 100 + i, L"Item");
        if (i % 2 == 1 && i < 23) AppendMenuW(h, MF_SEPARATOR, 0, NULL);
    }
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    menu->m_iMaxHeight = 120;
    menu->SetTrackMode(TRUE);
    ASSERT_TRUE(menu->Create(&top, 50, 50, h, FALSE, TRUE));
    ASSERT_TRUE(menu->IsScrollable());
    CQelPPopupMenuBar* bar = menu->GetMenuBar();
    // The first offset at which the menu itself offers no more scrolling down.
    int last = 0;
    while (true) {
        bar->SetScrollOffset(last);
        menu->PlaceItemBar(FALSE);
        if (!menu->CanScrollDown()) break;
        ASSERT_LT(++last, 40);
    }
    ASSERT_GT(last, 0);
    bar->SetScrollOffset(0);
    menu->PlaceItemBar(FALSE);
    menu->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)(-120 * 50)), MAKELPARAM(60, 60));
    EXPECT_EQ(last, bar->m_iOffset);
    menu->DestroyWindow();
}

// A list whose frame border is wider than the look's menu border.
class WideBorderList : public CQelPPopupMenu {
public:
    using CQelPPopupMenu::GetBorderSize;
    using CQelPPopupMenu::m_wndScrollBarList;
    WideBorderList() { m_bListMode = TRUE; }
    int GetFrameBorderSize() const override { return 7; }
};

TEST(MenuScroll, TheListsScrollBarStandsInsideTheMenusOwnFrameBorder) {
    RecordingLookScope look;
    MenuOptionsScope options;
    ToolbarTestState state;
    PopupHost top(0, 0, 600, 500);
    WideBorderList* menu = new WideBorderList;
    menu->m_iMaxHeight = 100;
    ASSERT_TRUE(menu->Create(&top, 50, 50, ShadowMenuItems(20), FALSE, TRUE));
    ASSERT_NE(7, menu->GetBorderSize()) << "the look's border differs from the menu's";
    ASSERT_TRUE(menu->IsScrollable());
    ASSERT_NE(nullptr, menu->m_wndScrollBarList.GetSafeHwnd());
    CRect client, bar;
    menu->GetClientRect(&client);
    menu->m_wndScrollBarList.GetWindowRect(&bar);
    menu->ScreenToClient(&bar);
    EXPECT_EQ(7, bar.top);
    EXPECT_EQ(client.bottom - menu->GetShadowDepth() - 7, bar.bottom);
    EXPECT_EQ(::GetSystemMetrics(SM_CXVSCROLL), bar.Width());
    menu->DestroyWindow();
}

// A menu whose items are taller than its item bar's rows (as a ribbon panel
// menu's are), in list mode or not.
class TallItemsMenu : public CQelPPopupMenu {
public:
    using CQelPPopupMenu::m_wndScrollBarList;
    using CQelPPopupMenu::OnVScroll;
    explicit TallItemsMenu(BOOL bList) { m_bListMode = bList; }
    int GetItemHeight() override { return 2 * GetMenuBar()->GetRowHeight(); }
};

// The scroll limit is counted in the menu's own item height: the list's
// scroll bar range and page rows, and the bottom a scroll reaches.
TEST(MenuScroll, TheScrollLimitCountsInTheMenusOwnItemHeight) {
    RecordingLookScope look;
    MenuOptionsScope options;
    ToolbarTestState state;
    PopupHost top(0, 0, 600, 500);
    for (const BOOL bList : {TRUE, FALSE}) {
        SCOPED_TRACE(bList);
        TallItemsMenu* menu = new TallItemsMenu(bList);
        menu->m_iMaxHeight = 100;
        menu->SetTrackMode(TRUE);
        ASSERT_TRUE(menu->Create(&top, 50, 50, ShadowMenuItems(20), FALSE, TRUE));
        ASSERT_TRUE(menu->IsScrollable());
        CQelPPopupMenuBar* bar = menu->GetMenuBar();
        const int ih = menu->GetItemHeight();
        ASSERT_NE(bar->GetRowHeight(), ih);
        CRect rectBar;
        bar->GetClientRect(&rectBar);
        const int nMax = std::max(0, (20 * ih - rectBar.Height()) / ih + 1);
        if (bList) {
            ASSERT_NE(nullptr, menu->m_wndScrollBarList.GetSafeHwnd());
            SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE};
            ASSERT_TRUE(::GetScrollInfo(menu->m_wndScrollBarList.GetSafeHwnd(), SB_CTL, &si));
            EXPECT_EQ(nMax, si.nMax);
            EXPECT_EQ(1u, si.nPage);
            EXPECT_EQ(rectBar.Height() / ih, bar->m_iVisibleRows);
        } else {
            ASSERT_EQ(nullptr, menu->m_wndScrollBarList.GetSafeHwnd());
            menu->OnVScroll(SB_BOTTOM, 0, &menu->m_wndScrollBarList);
            EXPECT_EQ(nMax, bar->m_iOffset);
        }
        menu->DestroyWindow();
    }
}

// ---- Resizing ----------------------------------------------------------------------------------

TEST(MenuResize, HitTestsOfTheResizeBar) {
    RecordingLookScope look;
    MenuOptionsScope options;
    ToolbarTestState state;
    PopupHost top(0, 0, 600, 500);
    for (int minWidth : {0, 40}) {
        SCOPED_TRACE(minWidth);
        CQelPPopupMenu* menu = new CQelPPopupMenu;
        if (minWidth > 0)
            menu->EnableResize(minWidth, 30);
        else
            menu->EnableHeightResize(30);
        ASSERT_TRUE(menu->Create(&top, 50, 50, ShadowMenuItems(5), FALSE, TRUE));
        CRect bar = menu->GetResizeBarRect();
        ASSERT_FALSE(bar.IsRectEmpty());
        EXPECT_EQ(minWidth > 0 ? 12 : 9, bar.Height());
        CPoint left(bar.left + 2, bar.CenterPoint().y), right(bar.right - 2, bar.CenterPoint().y);
        menu->ClientToScreen(&left);
        menu->ClientToScreen(&right);
        const LRESULT atLeft = menu->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(left.x, left.y));
        const LRESULT atRight = menu->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(right.x, right.y));
        if (minWidth > 0) {
            EXPECT_NE(HTBOTTOM, atLeft) << "only the gripper counts";
            EXPECT_EQ(HTBOTTOMRIGHT, atRight);
        } else {
            EXPECT_EQ(HTBOTTOM, atLeft);
            EXPECT_EQ(HTBOTTOM, atRight);
        }
        menu->DestroyWindow();
    }
}

TEST(MenuResize, NeverBelowTheMinimumsAndNotWhileAnotherWindowHasTheCapture) {
    RecordingLookScope look;
    MenuOptionsScope options;
    ToolbarTestState state;
    PopupHost top(0, 0, 600, 500);
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    menu->EnableResize(80, 40);
    ASSERT_TRUE(menu->Create(&top, 50, 50, ShadowMenuItems(5), FALSE, TRUE));
    CRect before;
    menu->GetWindowRect(&before);
    // Another window holds the capture: nothing starts.
    top.SetCapture();
    menu->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(400, 400));
    menu->TrackResize();
    ReleaseCapture();
    FlushEvents();
    CRect rect;
    menu->GetWindowRect(&rect);
    EXPECT_EQ(before, rect);
    // Dragged far up and left: held at the minimums (the minimum height holds
    // the resize bar, once).
    menu->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-400, -400));
    menu->PostMessage(WM_LBUTTONUP, 0, 0);
    menu->TrackResize();
    const int d = menu->GetShadowDepth();
    EXPECT_EQ(CSize(80, 40 + 12), menu->GetMenuSize());
    menu->GetWindowRect(&rect);
    EXPECT_EQ(80 + d, rect.Width());
    EXPECT_EQ(40 + 12 + d, rect.Height());
    EXPECT_NE(menu->GetSafeHwnd(), GetCapture());
    menu->DestroyWindow();
}

}  // namespace
