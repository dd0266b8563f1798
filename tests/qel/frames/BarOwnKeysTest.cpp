// Keys pressed while a bar window itself has the focus, taken as the thread's
// message loop takes them: Tab moves the focus into the bar's controls
// through the dialog manager, every other key (and a Tab the bar asks for)
// goes to the bar and is never turned into a command for its owner.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "DockingFixture.h"
#include "MessagePump.h"

namespace bar_own_keys {

// A window that records the commands it is sent.
class CommandOwner : public CWnd {
public:
    std::vector<WPARAM> commands;
    // The dialog manager's commands (the edits' own notices not counted).
    bool SentOkOrCancel() const {
        return std::count(commands.begin(), commands.end(), (WPARAM)IDOK) +
                   std::count(commands.begin(), commands.end(), (WPARAM)IDCANCEL) !=
               0;
    }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        commands.push_back(wParam);
        return TRUE;
    }
};

// A bar that answers WM_GETDLGCODE with a chosen code.
class KeyBar : public FakeBar {
public:
    KeyBar() : FakeBar(200, 150) {}
    UINT nDlgCode = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_GETDLGCODE && nDlgCode != 0) return nDlgCode;
        return FakeBar::WindowProc(message, wParam, lParam);
    }
};

// An owner window with a bar in it; the bar has the focus.
class BarOwnKeys : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            owner.CreateEx(0, AfxRegisterWndClass(0), L"Owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), NULL, 0));
    }
    void TearDown() override {
        if (bar.GetSafeHwnd() != NULL) bar.DestroyWindow();
        owner.DestroyWindow();
        FlushEvents();
    }
    // The bar, with two edit boxes that are tab stops.
    void MakeBarWithEdits() {
        ASSERT_TRUE(bar.Make(&owner, 3));
        bar.MoveWindow(0, 0, 200, 150);
        const DWORD dwEdit = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
        ASSERT_TRUE(first.Create(dwEdit, CRect(5, 5, 150, 25), &bar, 11));
        ASSERT_TRUE(second.Create(dwEdit, CRect(5, 30, 150, 50), &bar, 12));
        bar.SetFocus();
        ASSERT_EQ(bar.GetSafeHwnd(), ::GetFocus());
    }
    // A key pressed and released in the window, each message taken from the
    // queue as the thread's loop takes it: translated by the thread, else
    // dispatched.
    static void Press(HWND hwnd, UINT nKey) {
        ::PostMessageW(hwnd, WM_KEYDOWN, nKey, 1);
        Take(hwnd, WM_KEYDOWN);
        ::PostMessageW(hwnd, WM_KEYUP, nKey, 0xC0000001);
        Take(hwnd, WM_KEYUP);
        FlushEvents();
    }
    static void Take(HWND hwnd, UINT message) {
        MSG msg = {};
        ASSERT_TRUE(::PeekMessageW(&msg, hwnd, message, message, PM_REMOVE));
        if (!AfxGetThread()->PreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }

    CommandOwner owner;
    KeyBar bar;
    CEdit first, second;
};

TEST_F(BarOwnKeys, TabInTheFocusedBarMovesTheFocusToItsFirstControl) {
    MakeBarWithEdits();
    Press(bar.GetSafeHwnd(), VK_TAB);
    EXPECT_EQ(first.GetSafeHwnd(), ::GetFocus());
    EXPECT_FALSE(owner.SentOkOrCancel());
}

// Every other key of the bar window, and a Tab the bar asks for, reaches the
// bar once; the focus stays and the owner is sent no IDOK or IDCANCEL.
TEST_F(BarOwnKeys, TheBarsOtherKeysAndATabItAsksForReachItOnce) {
    struct Case {
        UINT nKey;
        UINT nDlgCode;
    };
    const Case cases[] = {
        {VK_RETURN, 0},
        {VK_ESCAPE, 0},
        {'A', 0},
        {VK_DOWN, 0},
        {VK_RETURN, DLGC_WANTARROWS | DLGC_WANTCHARS},
        {VK_TAB, DLGC_WANTTAB},
        {VK_TAB, DLGC_WANTALLKEYS},
    };
    MakeBarWithEdits();
    for (const Case& c : cases) {
        bar.nDlgCode = c.nDlgCode;
        bar.SetFocus();
        MessageRecorder keys(bar.GetSafeHwnd());
        Press(bar.GetSafeHwnd(), c.nKey);
        EXPECT_EQ(std::vector<WPARAM>({c.nKey}), keys.WParamsOf(WM_KEYDOWN))
            << "key " << c.nKey << ", code " << c.nDlgCode;
        EXPECT_EQ(bar.GetSafeHwnd(), ::GetFocus()) << "key " << c.nKey << ", code " << c.nDlgCode;
    }
    EXPECT_FALSE(owner.SentOkOrCancel());
}

}  // namespace bar_own_keys
