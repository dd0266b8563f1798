// The application's own message pump (CWinApp::Run): idle passes send
// WM_IDLEUPDATECMDUI to the main window and its descendants, every message
// walks the PreTranslateMessage chain from the target up to the main window,
// and WM_QUIT ends the loop with ExitInstance's code.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "TestWindow.h"

namespace {

const UINT kKeysToQuit = 2;

// A control that takes F7 in PreTranslateMessage; the second one ends the
// application with code 3.
class KeyChild : public CWnd {
public:
    int keysSeen = 0;
    int keysDispatched = 0;
    int idleUpdates = 0;
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F7) {
            if (++keysSeen == (int)kKeysToQuit) AfxPostQuitMessage(3);
            return TRUE;
        }
        return CWnd::PreTranslateMessage(pMsg);
    }

protected:
    afx_msg void OnKeyDown(UINT, UINT, UINT) { keysDispatched++; }
    afx_msg LRESULT OnIdleUpdate(WPARAM, LPARAM) {
        idleUpdates++;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(KeyChild, CWnd)
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &KeyChild::OnIdleUpdate)
END_MESSAGE_MAP()

// The main window: its first idle update posts the keys to the control.
class RunMainWnd : public CWnd {
public:
    KeyChild* pChild = nullptr;
    int idleUpdates = 0;

protected:
    afx_msg LRESULT OnIdleUpdate(WPARAM, LPARAM) {
        if (idleUpdates++ == 0)
            for (UINT i = 0; i < kKeysToQuit; ++i) ::PostMessageW(pChild->m_hWnd, WM_KEYDOWN, VK_F7, 0);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(RunMainWnd, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &RunMainWnd::OnIdleUpdate)
END_MESSAGE_MAP()

void CALLBACK GiveUpAppRun(HWND, UINT, UINT_PTR, DWORD) { AfxPostQuitMessage(99); }

class RunApp : public CWinApp {
public:
    RunApp() : CWinApp(L"runapp") {}
};

TEST(CWinAppRun, IdleUpdatesPreTranslateChainAndQuit) {
    TestWindow host(0, true);
    RunApp app;
    RunMainWnd main;
    KeyChild child;
    main.pChild = &child;
    ASSERT_TRUE(main.CreateEx(0, AfxRegisterWndClass(0), L"main", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 80),
                              CWnd::FromHandle(host.Hwnd()), 1));
    ASSERT_TRUE(
        child.CreateEx(0, AfxRegisterWndClass(0), L"child", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), &main, 2));
    app.m_pMainWnd = &main;
    const UINT_PTR safety = ::SetTimer(NULL, 0, 10000, GiveUpAppRun);  // no test may hang

    EXPECT_EQ(app.Run(), 3) << "WM_QUIT's code through ExitInstance";

    ::KillTimer(NULL, safety);
    app.m_pMainWnd = NULL;
    EXPECT_GE(main.idleUpdates, 1);
    EXPECT_GE(child.idleUpdates, 1) << "descendants get the idle update too";
    EXPECT_EQ(child.keysSeen, (int)kKeysToQuit) << "each key passed the control's PreTranslateMessage";
    EXPECT_EQ(child.keysDispatched, 0) << "keys taken there are not dispatched";
    child.DestroyWindow();
    main.DestroyWindow();
}

}  // namespace
