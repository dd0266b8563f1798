// The keys of a library main frame that serves a detached MDI frame (an
// iconic frame passes them on only then; Alt or F10 in the main frame
// remembers the detached frame they came from) and the menu bar in hidden
// mode that Alt, F10 or a mnemonic shows for the keyboard.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <set>

#include "CQelPFrameImpl.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPPopupMenu.h"
#include "MessagePump.h"

namespace {

std::set<int>& HeldKeys() {
    static std::set<int> keys;
    return keys;
}
SHORT WINAPI HeldKeyState(int nKey) { return HeldKeys().count(nKey) ? (SHORT)0x8000 : 0; }

// The frame's key-state seam with the given keys held (none: no key).
class HeldKeysScope {
public:
    explicit HeldKeysScope(std::initializer_list<int> keys) : saved_(CQelPFrameImpl::s_pfnGetAsyncKeyState) {
        HeldKeys() = keys;
        CQelPFrameImpl::s_pfnGetAsyncKeyState = HeldKeyState;
    }
    ~HeldKeysScope() {
        CQelPFrameImpl::s_pfnGetAsyncKeyState = saved_;
        HeldKeys().clear();
    }

private:
    SHORT(WINAPI* saved_)(int);
};

// The release of Alt (or F10) as the main frame's filter sees it.
MSG SysKeyUp(HWND hwnd, WPARAM wKey) {
    MSG msg = {hwnd, WM_SYSKEYUP, wKey, (LPARAM)0xC0000001};
    return msg;
}

// A shown main MDI frame with tab groups and tear-off on, and one document
// torn off into a detached frame.
class ServedDetachedFrame : public ::testing::Test {
protected:
    void SetUp() override {
        main_ = new CQelPMDIFrameWnd;
        ASSERT_TRUE(main_->Create(NULL, L"main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400)));
        main_->m_wndClientArea.TearOffEnabled = TRUE;
        main_->EnableMDITabbedGroups(TRUE, MDITabDefaults());
        CQelPMDIChildWnd* pChild = new CQelPMDIChildWnd;
        ASSERT_TRUE(
            pChild->Create(NULL, L"doc", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 150), main_));
        detached_ = main_->CreateDetachedFrame(pChild, CRect(620, 10, 1000, 400));
        ASSERT_NE(nullptr, detached_);
        FlushEvents();
    }
    void TearDown() override {
        if (detached_ != nullptr && ::IsWindow(hwndDetached())) detached_->DestroyWindow();
        if (main_->GetSafeHwnd() != NULL) main_->DestroyWindow();
        CQelPMDIFrameWnd::s_hwndRememberedDetached = NULL;
        CQelPMDIFrameWnd::s_hwndActiveDetached = NULL;
    }
    HWND hwndDetached() const { return detached_->GetSafeHwnd(); }

    CQelPMDIFrameWnd* main_ = nullptr;
    CQelPMDIFrameWnd* detached_ = nullptr;
};

}  // namespace

TEST_F(ServedDetachedFrame, AnIconicFramePassesKeysOnOnlyWhileADetachedFrameIsRememberedOrActive) {
    HeldKeysScope keys({});
    HWND hwndGone = ::CreateWindowExW(0, L"Static", L"gone", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    ::DestroyWindow(hwndGone);
    main_->ShowWindow(SW_SHOWMINNOACTIVE);
    ASSERT_TRUE(main_->IsIconic());
    const struct {
        const char* name;
        HWND hwndRemembered, hwndActive;
        BOOL bTaken;
    } cases[] = {
        {"none", NULL, NULL, TRUE},
        {"remembered", hwndDetached(), NULL, FALSE},
        {"active", NULL, hwndDetached(), FALSE},
        {"a remembered frame that is gone", hwndGone, NULL, TRUE},
        {"the main frame is no detached frame", main_->GetSafeHwnd(), main_->GetSafeHwnd(), TRUE},
    };
    for (const auto& c : cases) {
        CQelPMDIFrameWnd::s_hwndRememberedDetached = c.hwndRemembered;
        CQelPMDIFrameWnd::s_hwndActiveDetached = c.hwndActive;
        EXPECT_EQ(c.bTaken, main_->m_Impl.ProcessKeyboard('Q')) << c.name;
        MSG msg = {main_->GetSafeHwnd(), WM_KEYDOWN, 'Q', 1};
        EXPECT_EQ(c.bTaken, main_->PreTranslateMessage(&msg)) << c.name << ": through the frame's filter";
    }
    // A frame that is not iconic passes a plain key on in any case.
    main_->ShowWindow(SW_RESTORE);
    CQelPMDIFrameWnd::s_hwndRememberedDetached = NULL;
    CQelPMDIFrameWnd::s_hwndActiveDetached = NULL;
    EXPECT_FALSE(main_->m_Impl.ProcessKeyboard('Q'));
}

TEST_F(ServedDetachedFrame, AltOrF10InTheMainFrameRemembersTheDetachedFrameTheKeysCameFrom) {
    HeldKeysScope keys({});
    CQelPMenuBar* pBar = new CQelPMenuBar;
    ASSERT_TRUE(pBar->Create(main_));
    ASSERT_TRUE(pBar->GetStyle() & WS_VISIBLE);
    for (WPARAM wKey : {(WPARAM)VK_MENU, (WPARAM)VK_F10}) {
        // The menu bar gives the focus back first (it holds it after the last key).
        main_->SetFocus();
        FlushEvents();
        detached_->SetActiveWindow();
        FlushEvents();
        ASSERT_EQ(hwndDetached(), ::GetActiveWindow());
        CQelPMDIFrameWnd::s_hwndRememberedDetached = NULL;

        // The keys of the detached frame pass the main frame's filter too.
        MSG msg = SysKeyUp(hwndDetached(), wKey);
        EXPECT_TRUE(main_->PreTranslateMessage(&msg)) << wKey;
        EXPECT_EQ(pBar->GetSafeHwnd(), ::GetFocus()) << wKey << ": the menu bar took the focus";
        EXPECT_EQ(main_->GetSafeHwnd(), ::GetActiveWindow()) << wKey;
        EXPECT_EQ(hwndDetached(), CQelPMDIFrameWnd::s_hwndRememberedDetached)
            << wKey << ": the menu bar's commands are for the detached frame";
        EXPECT_FALSE(main_->m_bInSysKeyUp) << wKey << ": only while the key is handled";
    }
    // An activation outside the key's handling remembers nothing.
    detached_->SetActiveWindow();
    FlushEvents();
    CQelPMDIFrameWnd::s_hwndRememberedDetached = NULL;
    main_->SetActiveWindow();
    EXPECT_EQ(nullptr, CQelPMDIFrameWnd::s_hwndRememberedDetached);
    pBar->DestroyWindow();
}

namespace {
// A shown library MDI frame whose menu bar (one File popup) is in hidden mode.
class HiddenMenuBar : public ::testing::Test {
protected:
    void SetUp() override {
        hMenu_ = ::CreateMenu();
        HMENU hFile = ::CreatePopupMenu();
        ::AppendMenuW(hFile, MF_STRING, 0xE101, L"&Open");
        ::AppendMenuW(hMenu_, MF_POPUP, (UINT_PTR)hFile, L"&File");
        frame_ = new CQelPMDIFrameWnd;
        ASSERT_TRUE(frame_->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400)));
        frame_->m_hMenuDefault = hMenu_;
        bar_ = new CQelPMenuBar;
        ASSERT_TRUE(bar_->Create(frame_));
        bar_->SetHiddenMode(TRUE);
        frame_->SetActiveWindow();
        frame_->SetFocus();
        FlushEvents();
        ASSERT_FALSE(bar_->GetStyle() & WS_VISIBLE);
    }
    void TearDown() override {
        if (CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu()) pMenu->SendMessage(WM_CLOSE);
        FlushEvents();
        if (bar_->GetSafeHwnd() != NULL) bar_->DestroyWindow();
        frame_->m_hMenuDefault = NULL;
        frame_->DestroyWindow();
        ::DestroyMenu(hMenu_);
    }
    BOOL Shown() const { return (bar_->GetStyle() & WS_VISIBLE) != 0; }

    HMENU hMenu_ = NULL;
    CQelPMDIFrameWnd* frame_ = nullptr;
    CQelPMenuBar* bar_ = nullptr;
};
}  // namespace

TEST_F(HiddenMenuBar, AltOrF10ShowsItFocusedForTheKeyboardOutsideFullScreen) {
    HeldKeysScope keys({});
    for (WPARAM wKey : {(WPARAM)VK_MENU, (WPARAM)VK_F10}) {
        MSG msg = SysKeyUp(frame_->GetSafeHwnd(), wKey);
        EXPECT_TRUE(frame_->PreTranslateMessage(&msg)) << wKey;
        EXPECT_TRUE(Shown()) << wKey;
        EXPECT_EQ(bar_->GetSafeHwnd(), ::GetFocus()) << wKey;
        EXPECT_TRUE(bar_->m_bShownTemporarily) << wKey;
        // The focus going back hides the bar again.
        frame_->SetFocus();
        FlushEvents();
        EXPECT_FALSE(Shown()) << wKey;
        EXPECT_FALSE(bar_->m_bShownTemporarily) << wKey;
    }

    // F10 with Ctrl held is no menu key.
    {
        HeldKeysScope ctrl({VK_CONTROL});
        MSG msg = SysKeyUp(frame_->GetSafeHwnd(), VK_F10);
        EXPECT_FALSE(frame_->PreTranslateMessage(&msg));
        EXPECT_FALSE(Shown());
    }

    // In full-screen mode the bar stays hidden.
    frame_->EnableFullScreenMode(0x8123);
    frame_->ShowFullScreen();
    ASSERT_TRUE(frame_->IsFullScreen());
    MSG msg = SysKeyUp(frame_->GetSafeHwnd(), VK_MENU);
    EXPECT_FALSE(frame_->PreTranslateMessage(&msg));
    EXPECT_FALSE(Shown());
    frame_->ShowFullScreen();
    EXPECT_FALSE(frame_->IsFullScreen());
}

TEST_F(HiddenMenuBar, AMnemonicItTakesShowsItAndOneItDoesNotTakeLeavesItHidden) {
    HeldKeysScope keys({VK_MENU});
    EXPECT_FALSE(frame_->m_Impl.ProcessKeyboard('Z'));
    EXPECT_FALSE(Shown()) << "no item has the mnemonic";
    EXPECT_FALSE(bar_->m_bShownTemporarily);

    EXPECT_TRUE(frame_->m_Impl.ProcessKeyboard('F'));
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(bar_->m_bShownTemporarily);
    EXPECT_NE(nullptr, CQelPPopupMenu::GetActiveMenu()) << "the File menu opened";
}
