// The context-menu manager showing menus: who destroys the menu handle when
// the popup closes, and the presses that end the tracking loop.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPContextMenuManager.h"
#include "CQelPPopupMenu.h"
#include "MessagePump.h"
#include "QelGlobalData.h"

namespace ctxmenu_showing {

// A menu bar with one popup of two commands (4001, 4002).
HMENU MakeContextMenu() {
    HMENU bar = ::CreateMenu();
    HMENU popup = ::CreatePopupMenu();
    ::AppendMenuW(popup, MF_STRING, 4001, L"Open");
    ::AppendMenuW(popup, MF_STRING, 4002, L"Close");
    ::AppendMenuW(bar, MF_POPUP, (UINT_PTR)popup, L"Context");
    return bar;
}

// A plain top-level window that owns the menus.
struct Owner {
    CWnd wnd;
    Owner() { wnd.CreateEx(0, AfxRegisterWndClass(0), L"owner", WS_OVERLAPPEDWINDOW, 40, 40, 300, 200, NULL, NULL); }
    ~Owner() { wnd.DestroyWindow(); }
};

// Runs the display record as if on NT4 (or not) for one scope.
struct NT4Scope {
    BOOL bOld;
    explicit NT4Scope(BOOL bNT4) : bOld(g_QelGlobalData.bIsNT4) { g_QelGlobalData.bIsNT4 = bNT4; }
    ~NT4Scope() { g_QelGlobalData.bIsNT4 = bOld; }
};

// What the tracking loop is sent once it runs: a message posted to the
// owner, then (when the loop goes on) the pick of command 4001.
struct TrackingScript {
    static HWND s_hwndOwner;
    static UINT s_nMessage;
    static void CALLBACK Run(HWND, UINT, UINT_PTR id, DWORD) {
        ::KillTimer(NULL, id);
        ::PostMessageW(s_hwndOwner, s_nMessage, s_nMessage == WM_NCLBUTTONDOWN ? HTCAPTION : MK_RBUTTON,
                       MAKELPARAM(60, 60));
        if (CQelPPopupMenu* p = CQelPPopupMenu::GetActiveMenu()) p->PostMessage(WM_COMMAND, 4001);
    }
};
HWND TrackingScript::s_hwndOwner = NULL;
UINT TrackingScript::s_nMessage = 0;

}  // namespace ctxmenu_showing

using namespace ctxmenu_showing;

// The popup leaves the menu handle alone when it closes, except on NT4 for a
// call that does not ask for auto-destruction: there the popup destroys it.
TEST(ContextMenuShowing, TheMenuHandleOutlivesItsPopupExceptOnNT4WithoutAutoDestroy) {
    const struct {
        BOOL bNT4;
        BOOL bAutoDestroy;
        bool bMenuAlive;
    } cases[] = {
        {FALSE, TRUE, true},
        {FALSE, FALSE, true},
        {TRUE, TRUE, true},
        {TRUE, FALSE, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "NT4 " << c.bNT4 << ", auto-destroy " << c.bAutoDestroy);
        CQelPContextMenuManager mgr;
        Owner owner;
        HMENU menu = MakeContextMenu();
        HMENU sub = ::GetSubMenu(menu, 0);
        ::RemoveMenu(menu, 0, MF_BYPOSITION);
        ::DestroyMenu(menu);
        CQelPPopupMenu* popup = NULL;
        {
            NT4Scope nt4(c.bNT4);
            popup = mgr.ShowPopupMenu(sub, 20, 20, &owner.wnd, FALSE, c.bAutoDestroy);
        }
        ASSERT_NE(nullptr, popup);
        const HWND hwndPopup = popup->GetSafeHwnd();
        popup->SendMessage(WM_CLOSE);
        FlushEvents();
        ASSERT_FALSE(::IsWindow(hwndPopup));
        EXPECT_EQ(c.bMenuAlive, ::IsMenu(sub) != FALSE);
        if (::IsMenu(sub)) ::DestroyMenu(sub);
    }
}

// A press on a non-client area ends tracking, and so does a right press when
// the manager is set to close on it: the menu closes, the press is posted
// again to its window and nothing is chosen. Otherwise the right press is an
// ordinary message and the loop goes on to the pick that follows it.
TEST(ContextMenuShowing, PressesThatEndTrackingArePostedAgain) {
    const struct {
        UINT nMessage;
        BOOL bCloseOnRightButton;
        bool bEnds;
    } cases[] = {
        {WM_NCLBUTTONDOWN, FALSE, true},
        {WM_RBUTTONDOWN, TRUE, true},
        {WM_RBUTTONDOWN, FALSE, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "message " << c.nMessage << ", close on right " << c.bCloseOnRightButton);
        CQelPContextMenuManager mgr;
        mgr.SetCloseOnRightButton(c.bCloseOnRightButton);
        Owner owner;
        HMENU menu = MakeContextMenu();
        mgr.AddMenu(L"Edit", 77, menu);
        TrackingScript::s_hwndOwner = owner.wnd.GetSafeHwnd();
        TrackingScript::s_nMessage = c.nMessage;
        ::SetTimer(NULL, 0, 20, TrackingScript::Run);

        const UINT nChosen = mgr.TrackPopupMenu(::GetSubMenu(menu, 0), 20, 20, &owner.wnd);

        EXPECT_EQ(c.bEnds ? 0u : 4001u, nChosen);
        EXPECT_FALSE(mgr.IsTracking());
        EXPECT_EQ(nullptr, CQelPPopupMenu::GetActiveMenu());
        MSG msg;
        const BOOL bPostedAgain = ::PeekMessageW(&msg, owner.wnd.GetSafeHwnd(), c.nMessage, c.nMessage, PM_REMOVE);
        EXPECT_EQ(c.bEnds, bPostedAgain != FALSE);
        FlushEvents();
    }
}
