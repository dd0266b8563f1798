// The library frames' side of open popup menus: the mouse hook held while a
// menu is open, presses outside the menus, moves outside them, the keys the
// frame passes to the deepest menu, and the accessibility events on close.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"

namespace {

HMENU Menu(std::initializer_list<std::pair<UINT, const wchar_t*>> items, HMENU sub = NULL) {
    HMENU h = CreatePopupMenu();
    for (const auto& it : items) {
        if (it.first == 0 && sub != NULL)
            AppendMenuW(h, MF_POPUP, (UINT_PTR)sub, it.second);
        else
            AppendMenuW(h, MF_STRING, it.first, it.second);
    }
    return h;
}

// A library frame with one menu opened for it at (100, 100).
struct FrameWithMenu {
    CQelPFrameWnd* frame = new CQelPFrameWnd;
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    HWND hwndMenu = NULL;
    explicit FrameWithMenu(HMENU h = NULL) {
        EXPECT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW, CRect(400, 400, 700, 600)));
        EXPECT_TRUE(menu->Create(frame, 100, 100, h != NULL ? h : Menu({{1, L"&One"}, {2, L"&Two"}}), FALSE, TRUE));
        hwndMenu = menu->GetSafeHwnd();
    }
    ~FrameWithMenu() {
        if (IsWindow(hwndMenu)) DestroyWindow(hwndMenu);
        frame->DestroyWindow();
    }
    bool Open() const { return IsWindow(hwndMenu) != FALSE; }
    CPoint Inside() const {
        CRect r;
        GetWindowRect(hwndMenu, &r);
        return CPoint(r.left + 10, r.top + 10);
    }
    // A key as the message loop hands it to the frame.
    BOOL Key(UINT message, WPARAM key) {
        MSG msg = {frame->GetSafeHwnd(), message, key, 0};
        return frame->PreTranslateMessage(&msg);
    }
    // Whether the open menus take the key (the frame's own routing aside).
    BOOL MenuKey(UINT message, WPARAM key) {
        MSG msg = {frame->GetSafeHwnd(), message, key, 0};
        return frame->m_Impl.ProcessMenuMessage(&msg);
    }
};

// Records the accessibility events raised through the display record.
struct WinEventSeam {
    static std::vector<std::pair<DWORD, HWND>>& Events() {
        static std::vector<std::pair<DWORD, HWND>> events;
        return events;
    }
    static void WINAPI Record(DWORD event, HWND hwnd, LONG, LONG) { Events().push_back({event, hwnd}); }
    void(WINAPI* saved)(DWORD, HWND, LONG, LONG) = g_QelGlobalData.pfnNotifyWinEvent;
    BOOL savedSupport = g_QelGlobalData.bAccessibilitySupport;
    WinEventSeam() {
        Events().clear();
        g_QelGlobalData.pfnNotifyWinEvent = Record;
        g_QelGlobalData.bAccessibilitySupport = TRUE;
    }
    ~WinEventSeam() {
        g_QelGlobalData.pfnNotifyWinEvent = saved;
        g_QelGlobalData.bAccessibilitySupport = savedSupport;
    }
    int Count(DWORD event, HWND hwnd) const {
        int n = 0;
        for (const auto& e : Events()) n += e.first == event && e.second == hwnd;
        return n;
    }
};

TEST(FrameMenuHook, TheHookIsHeldWhileAMenuIsOpenAndTheMenuEndsAreAnnounced) {
    RecordingLookScope look;
    WinEventSeam events;
    EXPECT_FALSE(CQelPFrameImpl::IsMenuMouseHookHeld());
    {
        FrameWithMenu f(Menu({{0, L"&Sub"}}, Menu({{7, L"Seven"}})));
        ASSERT_TRUE(f.Open());
        EXPECT_TRUE(CQelPFrameImpl::IsMenuMouseHookHeld());
        EXPECT_EQ(f.menu, CQelPPopupMenu::GetActiveMenu());

        auto* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, f.menu->GetMenuItem(0));
        ASSERT_NE(nullptr, item);
        ASSERT_TRUE(item->OpenPopupMenu(f.menu->GetMenuBar()));
        HWND hwndSub = item->m_pPopupMenu->GetSafeHwnd();
        // Escape closes the sub-menu only: its popup ends, the menu does not.
        EXPECT_TRUE(f.Key(WM_KEYDOWN, VK_ESCAPE));
        EXPECT_FALSE(IsWindow(hwndSub));
        EXPECT_EQ(1, events.Count(EVENT_SYSTEM_MENUPOPUPEND, hwndSub));
        EXPECT_EQ(0, events.Count(EVENT_SYSTEM_MENUEND, hwndSub));
        EXPECT_TRUE(f.Open());
        EXPECT_TRUE(CQelPFrameImpl::IsMenuMouseHookHeld());

        EXPECT_TRUE(f.Key(WM_KEYDOWN, VK_ESCAPE));
        EXPECT_FALSE(f.Open());
        // The menu opened by no button ends the menu mode only.
        EXPECT_EQ(0, events.Count(EVENT_SYSTEM_MENUPOPUPEND, f.hwndMenu));
        EXPECT_EQ(1, events.Count(EVENT_SYSTEM_MENUEND, f.hwndMenu));
        EXPECT_FALSE(CQelPFrameImpl::IsMenuMouseHookHeld());
    }
    EXPECT_FALSE(CQelPFrameImpl::IsMenuMouseHookHeld());
}

// A menu a toolbar's button opened ends as a popup of that button.
TEST(FrameMenuHook, AMenuAButtonOpenedEndsAsAPopup) {
    RecordingLookScope look;
    WinEventSeam events;
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW, CRect(400, 400, 700, 600)));
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800 - 11));
    HMENU hMenu = Menu({{1, L"&One"}});
    bar.InsertButton(CQelPToolbarMenuButton((UINT)-1, hMenu, -1, L"&More"));
    auto* pButton = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar.GetButton(0));
    ASSERT_NE(nullptr, pButton);
    ASSERT_TRUE(pButton->OpenPopupMenu(&bar));
    const HWND hwndMenu = pButton->m_pPopupMenu->GetSafeHwnd();
    ::SendMessage(hwndMenu, WM_CLOSE, 0, 0);
    ASSERT_FALSE(::IsWindow(hwndMenu));
    EXPECT_EQ(1, events.Count(EVENT_SYSTEM_MENUPOPUPEND, hwndMenu));
    EXPECT_EQ(0, events.Count(EVENT_SYSTEM_MENUEND, hwndMenu));
    bar.DestroyWindow();
    pFrame->DestroyWindow();
    ::DestroyMenu(hMenu);
}

TEST(FrameMenuHook, TheFramePassesTheKeysOfAnOpenMenu) {
    RecordingLookScope look;
    FrameWithMenu f;
    ASSERT_TRUE(f.Open());
    CQelPPopupMenuBar* bar = f.menu->GetMenuBar();
    EXPECT_TRUE(f.Key(WM_KEYDOWN, VK_DOWN));
    EXPECT_EQ(0, bar->GetHighlightedIndex());
    EXPECT_TRUE(f.Key(WM_KEYDOWN, VK_DOWN));
    EXPECT_EQ(1, bar->GetHighlightedIndex());
    // Other system keys go on; Alt closes the menus.
    EXPECT_FALSE(f.MenuKey(WM_SYSKEYDOWN, 'X'));
    EXPECT_TRUE(f.Open());
    EXPECT_TRUE(f.Key(WM_SYSKEYDOWN, VK_MENU));
    EXPECT_FALSE(f.Open());
    // Without a menu the frame takes nothing.
    EXPECT_FALSE(f.Key(WM_KEYDOWN, VK_DOWN));
}

// A list-mode menu whose child edit has the focus.
class EditListMenu : public CQelPPopupMenu {
public:
    BOOL IsListMode() const override { return TRUE; }
    BOOL IsChildEditFocused() override { return TRUE; }
};

TEST(FrameMenuHook, AListWithAFocusedEditKeepsOnlyTheArrows) {
    RecordingLookScope look;
    CQelPFrameWnd* frame = new CQelPFrameWnd;
    ASSERT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW));
    EditListMenu* menu = new EditListMenu;
    ASSERT_TRUE(menu->Create(frame, 100, 100, Menu({{1, L"One"}, {2, L"Two"}}), FALSE, TRUE));
    MSG down = {frame->GetSafeHwnd(), WM_KEYDOWN, VK_DOWN, 0};
    EXPECT_TRUE(frame->PreTranslateMessage(&down));
    MSG letter = {frame->GetSafeHwnd(), WM_KEYDOWN, 'A', 0};
    EXPECT_FALSE(frame->m_Impl.ProcessMenuMessage(&letter)) << "the edit gets it too";
    menu->DestroyWindow();
    frame->DestroyWindow();
}

// A menu that eats the press that closes it.
class KeepingMenu : public CQelPPopupMenu {
public:
    BOOL PassesClosingClick() override { return FALSE; }
};

TEST(FrameMenuHook, APressOutsideClosesTheMenuAndGoesOnWhenTheMenuPassesIt) {
    RecordingLookScope look;
    {
        FrameWithMenu f;
        CQelPFrameImpl& impl = f.frame->m_Impl;
        // Inside: the menu's own.
        EXPECT_FALSE(impl.OnMenuMouseDown(f.Inside()));
        EXPECT_TRUE(f.Open());
        // A locked menu stays open.
        f.menu->GetMenuBar()->SetLocked(TRUE);
        EXPECT_FALSE(impl.OnMenuMouseDown(CPoint(5, 5)));
        EXPECT_TRUE(f.Open());
        f.menu->GetMenuBar()->SetLocked(FALSE);
        // So does a menu that runs a command.
        f.menu->GetMenuBar()->SetExecutingCommand(TRUE);
        EXPECT_FALSE(impl.OnMenuMouseDown(CPoint(5, 5)));
        EXPECT_TRUE(f.Open());
        f.menu->GetMenuBar()->SetExecutingCommand(FALSE);
        // Outside: closed, and the press goes on to the window under it.
        EXPECT_FALSE(impl.OnMenuMouseDown(CPoint(5, 5)));
        EXPECT_FALSE(f.Open());
    }
    CQelPFrameWnd* frame = new CQelPFrameWnd;
    ASSERT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW));
    KeepingMenu* menu = new KeepingMenu;
    ASSERT_TRUE(menu->Create(frame, 100, 100, Menu({{1, L"One"}}), FALSE, TRUE));
    HWND hwnd = menu->GetSafeHwnd();
    EXPECT_TRUE(frame->m_Impl.OnMenuMouseDown(CPoint(5, 5)));
    EXPECT_FALSE(IsWindow(hwnd));
    frame->DestroyWindow();
}

TEST(FrameMenuHook, APressOnTheDrawnShadowClosesTheMenuAndAParentMenuKeepsItsSubMenu) {
    RecordingLookScope look;
    FrameWithMenu f(Menu({{0, L"&Sub"}, {2, L"Two"}}, Menu({{7, L"Seven"}})));
    auto* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, f.menu->GetMenuItem(0));
    ASSERT_TRUE(item->OpenPopupMenu(f.menu->GetMenuBar()));
    CQelPPopupMenu* sub = item->m_pPopupMenu;
    HWND hwndSub = sub->GetSafeHwnd();
    // A press in the parent menu is the parent's: the sub-menu stays.
    CRect rectTwo = f.menu->GetMenuItem(1)->Rect();
    f.menu->GetMenuBar()->ClientToScreen(&rectTwo);
    if (sub->HitTest(rectTwo.CenterPoint()) == CQelPPopupMenu::MENU_HIT_OUTSIDE) {
        EXPECT_FALSE(f.frame->m_Impl.OnMenuMouseDown(rectTwo.CenterPoint()));
        EXPECT_TRUE(IsWindow(hwndSub));
    }
    if (sub->GetShadowDepth() > 0) {
        CRect rectClient;
        sub->GetClientRect(&rectClient);
        sub->ClientToScreen(&rectClient);
        const CPoint ptShadow(rectClient.right - 1, rectClient.top + sub->GetShadowDepth() + 2);
        ASSERT_EQ(CQelPPopupMenu::MENU_HIT_SHADOW_RIGHT, sub->HitTest(ptShadow));
        EXPECT_TRUE(f.frame->m_Impl.OnMenuMouseDown(ptShadow));
        EXPECT_FALSE(IsWindow(hwndSub));
    }
}

TEST(FrameMenuHook, MovesOutsideTheMenusReachNoWindow) {
    RecordingLookScope look;
    FrameWithMenu f;
    CQelPFrameImpl& impl = f.frame->m_Impl;
    EXPECT_FALSE(impl.OnMenuMouseMove(f.Inside()));
    EXPECT_TRUE(impl.OnMenuMouseMove(CPoint(5, 5)));
    f.menu->DestroyWindow();
    EXPECT_FALSE(impl.OnMenuMouseMove(CPoint(5, 5)));
}

TEST(FrameMenuHook, TheMdiFramePassesTheKeysToo) {
    RecordingLookScope look;
    CQelPMDIFrameWnd* frame = new CQelPMDIFrameWnd;
    ASSERT_TRUE(frame->Create(NULL, L"mdi", WS_OVERLAPPEDWINDOW));
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    ASSERT_TRUE(menu->Create(frame, 100, 100, Menu({{1, L"One"}, {2, L"Two"}}), FALSE, TRUE));
    HWND hwnd = menu->GetSafeHwnd();
    MSG escape = {frame->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0};
    EXPECT_TRUE(frame->PreTranslateMessage(&escape));
    EXPECT_FALSE(IsWindow(hwnd));
    frame->DestroyWindow();
}

}  // namespace
