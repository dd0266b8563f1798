// Creations that a CBT hook refuses after the class library's own hook has
// attached the object to the new window: the window dies without
// WM_NCDESTROY, and the object must not be left on the dead handle.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "DialogTemplate.h"

namespace {

// Refuses the creation of windows with one title while installed. Installed
// before the class library's hook, it runs after it in the chain.
class RefusingHook {
public:
    explicit RefusingHook(LPCWSTR lpszTitle) {
        s_lpszTitle = lpszTitle;
        s_hwndRefused = NULL;
        s_hHook = ::SetWindowsHookExW(WH_CBT, Hook, NULL, ::GetCurrentThreadId());
    }
    ~RefusingHook() { Remove(); }
    void Remove() {
        if (s_hHook != NULL) ::UnhookWindowsHookEx(s_hHook);
        s_hHook = NULL;
    }
    bool Installed() const { return s_hHook != NULL; }
    static HWND Refused() { return s_hwndRefused; }

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam) {
        if (nCode == HCBT_CREATEWND) {
            const CBT_CREATEWNDW* pCreate = reinterpret_cast<CBT_CREATEWNDW*>(lParam);
            LPCWSTR lpszName = pCreate->lpcs->lpszName;
            if (lpszName != NULL && !IS_INTRESOURCE(lpszName) && lstrcmpW(lpszName, s_lpszTitle) == 0) {
                s_hwndRefused = (HWND)wParam;
                return 1;
            }
        }
        return ::CallNextHookEx(s_hHook, nCode, wParam, lParam);
    }
    static HHOOK s_hHook;
    static LPCWSTR s_lpszTitle;
    static HWND s_hwndRefused;
};
HHOOK RefusingHook::s_hHook = NULL;
LPCWSTR RefusingHook::s_lpszTitle = L"";
HWND RefusingHook::s_hwndRefused = NULL;

// Counts the ends of its window's life; with bDeleteSelf it deletes itself
// then, as frames and modeless windows do.
class CountingWnd : public CWnd {
public:
    CountingWnd(int* pnEnds, bool* pbDeleted, bool bDeleteSelf)
        : m_pnEnds(pnEnds), m_pbDeleted(pbDeleted), m_bDeleteSelf(bDeleteSelf) {}
    ~CountingWnd() override {
        if (m_pbDeleted != nullptr) *m_pbDeleted = true;
    }
    void PostNcDestroy() override {
        ++*m_pnEnds;
        if (m_bDeleteSelf) delete this;
    }

private:
    int* m_pnEnds;
    bool* m_pbDeleted;
    bool m_bDeleteSelf;
};

// A child frame that reports its deletion.
class CountingChild : public CMDIChildWnd {
public:
    explicit CountingChild(bool* pbDeleted) : m_pbDeleted(pbDeleted) {}
    ~CountingChild() override { *m_pbDeleted = true; }

private:
    bool* m_pbDeleted;
};

}  // namespace

TEST(CWndCreateRefused, TheObjectLetsGoOfTheDeadHandleAndCanBeCreatedAgain) {
    int nEnds = 0;
    CountingWnd wnd(&nEnds, nullptr, false);
    {
        RefusingHook hook(L"refused");
        ASSERT_TRUE(hook.Installed());
        EXPECT_FALSE(wnd.CreateEx(0, NULL, L"refused", WS_POPUP, 0, 0, 40, 30, NULL, NULL));
    }
    const HWND hwndRefused = RefusingHook::Refused();
    ASSERT_NE((HWND)NULL, hwndRefused) << "the hook saw the window";
    EXPECT_FALSE(::IsWindow(hwndRefused));
    EXPECT_EQ((HWND)NULL, wnd.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hwndRefused)) << "no map entry names the dead handle";
    EXPECT_EQ(1, nEnds) << "the failed creation ends the object's window life once";

    // Nothing of the refused creation stays behind: the object makes a window
    // and the creation hook attaches it as usual.
    ASSERT_TRUE(wnd.CreateEx(0, NULL, L"refused", WS_POPUP, 0, 0, 40, 30, NULL, NULL));
    EXPECT_TRUE(::IsWindow(wnd.m_hWnd));
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(wnd.m_hWnd));
    const HWND hwnd = wnd.m_hWnd;
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hwnd));
    EXPECT_EQ(2, nEnds);

    // Another object of the thread is created and attached normally after it.
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, NULL, L"other", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    EXPECT_EQ(&other, CWnd::FromHandlePermanent(other.m_hWnd));
    other.DestroyWindow();
}

TEST(CWndCreateRefused, AnObjectThatDeletesItselfGoesAsOnAnyFailedCreation) {
    int nEnds = 0;
    bool bDeleted = false;
    CountingWnd* pWnd = new CountingWnd(&nEnds, &bDeleted, true);
    RefusingHook hook(L"self-deleting");
    ASSERT_TRUE(hook.Installed());
    EXPECT_FALSE(pWnd->CreateEx(0, NULL, L"self-deleting", WS_POPUP, 0, 0, 40, 30, NULL, NULL));
    hook.Remove();
    EXPECT_TRUE(bDeleted);
    EXPECT_EQ(1, nEnds);
    ASSERT_NE((HWND)NULL, RefusingHook::Refused());
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(RefusingHook::Refused()));
}

TEST(CWndCreateRefused, ARefusedMdiChildFrameIsDeletedAndLeavesNoEntry) {
    CMDIFrameWnd* pFrame = new CMDIFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
    ASSERT_NE((HWND)NULL, pFrame->m_hWndMDIClient);
    bool bDeleted = false;
    CountingChild* pChild = new CountingChild(&bDeleted);
    {
        RefusingHook hook(L"refused child");
        ASSERT_TRUE(hook.Installed());
        EXPECT_FALSE(pChild->Create(NULL, L"refused child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                    CFrameWnd::rectDefault, pFrame));
    }
    EXPECT_TRUE(bDeleted) << "a child frame deletes itself when it cannot be made";
    ASSERT_NE((HWND)NULL, RefusingHook::Refused());
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(RefusingHook::Refused()));
    EXPECT_EQ((HWND)NULL, ::GetWindow(pFrame->m_hWndMDIClient, GW_CHILD)) << "the client holds no child";

    // The frame makes children as before.
    bDeleted = false;
    CountingChild* pNext = new CountingChild(&bDeleted);
    ASSERT_TRUE(
        pNext->Create(NULL, L"next", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, pFrame));
    EXPECT_EQ(pNext, CWnd::FromHandlePermanent(pNext->m_hWnd));
    pFrame->DestroyWindow();
    EXPECT_TRUE(bDeleted);
}

TEST(CWndCreateRefused, ARefusedModelessDialogLetsGoOfItsHandleAndIsMadeOnTheNextTry) {
    DialogTemplate t(L"refused dialog", 120, 60, WS_POPUP | WS_CAPTION);
    CDialog dlg;
    {
        RefusingHook hook(L"refused dialog");
        ASSERT_TRUE(hook.Installed());
        EXPECT_FALSE(dlg.CreateIndirect(t.get(), NULL));
    }
    ASSERT_NE((HWND)NULL, RefusingHook::Refused());
    EXPECT_EQ((HWND)NULL, dlg.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(RefusingHook::Refused()));
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    EXPECT_EQ(&dlg, CWnd::FromHandlePermanent(dlg.m_hWnd));
    dlg.DestroyWindow();
}
