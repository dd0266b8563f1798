// Keys a library frame hands on to an open menu or a ribbon: Alt+letter
// reaches a shown ribbon before the menu bar (the letter disarms the ribbon's
// Alt timer for its key tips, whatever its case), and a drop-down list
// opened under a focused edit lets the edit have its typing keys only while
// the list stays open after the key.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPDropDownList.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPPopupDlg.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupWindow.h"
#include "ListUnderEditFixture.h"
#include "MessagePump.h"
#include "RecordingVisualManager.h"
#include "TestRibbonBar.h"

namespace frame_menu_keys {

// Alt pressed in the frame, as the message loop hands it over.
BOOL PressAlt(CFrameWnd* pFrame) {
    MSG msg = {pFrame->GetSafeHwnd(), WM_SYSKEYDOWN, VK_MENU, (LPARAM)0x20380001};
    return pFrame->PreTranslateMessage(&msg);
}

// Alt+letter that no menu of the window knows: the system asks the frame
// with WM_MENUCHAR and the typed character.
TEST(FrameMenuKeys, AltAndALetterReachTheShownRibbonFirstWhateverTheLettersCase) {
    const struct {
        wchar_t ch;
        const char* what;
    } cases[] = {
        {L'b', "a lower-case letter"},
        {L'y', "lower-case y, whose code is that of F10"},
        {L'Y', "an upper-case letter"},
    };
    for (const auto& c : cases) {
        RibbonFrame f;
        ASSERT_TRUE(f.IsMade());
        CQelPFrameWnd* pFrame = f.frame();
        ASSERT_EQ(&f.bar(), pFrame->m_Impl.m_pRibbonBar);
        ASSERT_TRUE(f.bar().IsKeyTipsEnabled());
        pFrame->SetFocus();
        PressAlt(pFrame);
        ASSERT_TRUE(f.bar().IsAltTimerArmed()) << "Alt arms the ribbon's key-tip timer";
        const LRESULT lAnswer = pFrame->SendMessage(WM_MENUCHAR, MAKEWPARAM(c.ch, MF_POPUP), 0);
        EXPECT_FALSE(f.bar().IsAltTimerArmed()) << c.what << ": the letter disarms the timer";
        EXPECT_NE((LRESULT)(DWORD)0xFFFF0002, lAnswer) << c.what << ": no bar took the letter";
        EXPECT_NE(f.bar().GetSafeHwnd(), ::GetFocus()) << c.what << ": the ribbon does not take the focus";
        EXPECT_EQ(-1, f.bar().GetKeyTipLevel()) << c.what;
    }
}

using frame_lists::ListUnderEdit;

TEST(FrameMenuKeys, AListUnderAFocusedEditPassesATypingKeyOnOnlyWhileItStaysOpen) {
    const struct {
        bool highlighted;  // Down moved to the first entry before the key
        WPARAM key;
        bool goesOn;
        bool listStays;
        const char* what;
    } cases[] = {
        {false, 'A', true, true, "a letter goes on to the edit, the list stays"},
        {false, VK_BACK, true, true, "Backspace goes on to the edit, the list stays"},
        {false, VK_DOWN, false, true, "Down moves in the list only"},
        {false, VK_LEFT, false, true, "Left reaches the edit through the list only"},
        {false, VK_HOME, false, true, "Home reaches the edit through the list only"},
        {false, VK_RETURN, true, true, "Enter with no entry highlighted leaves the list open and goes on"},
        {false, VK_ESCAPE, false, false, "Esc closes the list and ends there"},
        {true, VK_RETURN, false, false, "Enter chooses the entry, closes the list and ends there"},
    };
    for (const auto& c : cases) {
        RecordingLookScope look;
        ListUnderEdit w;
        ASSERT_TRUE(w.IsMade()) << c.what;
        ASSERT_EQ(w.Edit(), ::GetFocus()) << c.what;
        ASSERT_TRUE(w.ListOpen()) << c.what;
        if (c.highlighted) ASSERT_TRUE(w.Key(VK_DOWN)) << c.what;
        int nListKeys = 0;
        {
            MessageRecorder rec(w.List());
            const BOOL bTaken = w.Key(c.key);
            nListKeys = rec.Count(WM_KEYDOWN);
            EXPECT_EQ(!c.goesOn, bTaken != FALSE) << c.what;
        }
        FlushEvents();
        EXPECT_EQ(1, nListKeys) << c.what << ": the list has the key once";
        EXPECT_EQ(c.listStays, w.ListOpen()) << c.what;
    }
}

// Left and Home move the edit's caret once: the list hands them to the edit,
// and the message loop does not deliver them again.
TEST(FrameMenuKeys, CaretKeysUnderAnOpenListMoveTheEditsCaretOnce) {
    const struct {
        WPARAM key;
        DWORD caret;
    } cases[] = {{VK_LEFT, 3}, {VK_HOME, 0}, {VK_END, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        RecordingLookScope look;
        ListUnderEdit w;
        ASSERT_TRUE(w.IsMade());
        ::SetWindowTextW(w.Edit(), L"abcd");
        ::SendMessageW(w.Edit(), EM_SETSEL, c.key == VK_END ? 2 : 4, c.key == VK_END ? 2 : 4);
        ASSERT_TRUE(w.ListOpen());
        // The message loop: what the frame does not take is dispatched.
        MSG msg = {w.Edit(), WM_KEYDOWN, c.key, 1};
        if (!w.Key(c.key)) ::DispatchMessageW(&msg);
        FlushEvents();
        DWORD start = 0, end = 0;
        ::SendMessageW(w.Edit(), EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
        EXPECT_EQ(c.caret, start);
        EXPECT_EQ(c.caret, end);
    }
}

}  // namespace frame_menu_keys

namespace frame_menu_keys {

// A frame's menu with an edit inside it, and a drop-down list opened for
// that edit (the list's window is owned by the menu).
class ListInMenu {
public:
    ListInMenu() {
        if (!frame_->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 460, 360))) return;
        hwndFrame_ = frame_->GetSafeHwnd();
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenuW(hMenu, MF_STRING, 1, L"&One");
        ::AppendMenuW(hMenu, MF_STRING, 2, L"&Two");
        CQelPPopupMenu* pMenu = new CQelPPopupMenu;
        if (!pMenu->Create(frame_, 100, 100, hMenu, FALSE, TRUE)) return;
        menu_ = pMenu;
        hwndMenu_ = pMenu->GetSafeHwnd();
        if (!edit_.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(2, 2, 80, 20), pMenu, 101)) return;
        edit_.SetFocus();
        CQelPDropDownList* pList = new CQelPDropDownList(&edit_);
        for (const wchar_t* item : {L"apple", L"apricot"}) pList->AddString(item);
        CRect rect;
        edit_.GetWindowRect(&rect);
        if (!pList->Track(rect.left, rect.bottom, &edit_)) {
            delete pList;
            return;
        }
        list_ = pList;
        hwndList_ = pList->GetSafeHwnd();
    }
    ~ListInMenu() {
        if (::IsWindow(hwndList_)) ::DestroyWindow(hwndList_);
        if (::IsWindow(hwndMenu_)) ::DestroyWindow(hwndMenu_);
        if (::IsWindow(hwndFrame_)) frame_->DestroyWindow();
    }
    ListInMenu(const ListInMenu&) = delete;
    ListInMenu& operator=(const ListInMenu&) = delete;

    bool IsMade() const { return ::IsWindow(hwndList_) != FALSE; }
    bool ListOpen() const { return ::IsWindow(hwndList_) && ::IsWindowVisible(hwndList_); }
    bool MenuOpen() const { return ::IsWindow(hwndMenu_) && ::IsWindowVisible(hwndMenu_); }
    CQelPPopupMenu* Menu() const { return menu_; }
    CQelPPopupMenu* List() const { return list_; }
    HWND Edit() const { return edit_.GetSafeHwnd(); }
    // A key pressed in the edit, as the message loop hands it to the frame.
    BOOL Key(WPARAM key) {
        MSG msg = {edit_.GetSafeHwnd(), WM_KEYDOWN, key, 1};
        return frame_->PreTranslateMessage(&msg);
    }

private:
    CQelPFrameWnd* frame_ = new CQelPFrameWnd;  // deletes itself with its window
    HWND hwndFrame_ = NULL;
    CQelPPopupMenu* menu_ = NULL;  // deletes itself with its window
    HWND hwndMenu_ = NULL;
    CEdit edit_;
    CQelPPopupMenu* list_ = NULL;  // deletes itself with its window
    HWND hwndList_ = NULL;
};

// The open list is the shown menu; once it closes, the menu it was opened
// in is the shown menu again (its keys and outside clicks reach it).
TEST(FrameMenuKeys, AListClosedInsideAMenuLeavesThatMenuTheShownOne) {
    const struct {
        std::initializer_list<WPARAM> keys;
        const char* what;
    } cases[] = {
        {{VK_ESCAPE}, "Esc closes the list"},
        {{VK_DOWN, VK_RETURN}, "Enter chooses an entry and closes the list"},
    };
    for (const auto& c : cases) {
        RecordingLookScope look;
        ListInMenu w;
        ASSERT_TRUE(w.IsMade()) << c.what;
        ASSERT_EQ(w.Edit(), ::GetFocus()) << c.what;
        ASSERT_EQ(w.List(), CQelPPopupMenu::GetActiveMenu()) << c.what << ": the open list is the shown menu";
        for (WPARAM key : c.keys) EXPECT_TRUE(w.Key(key)) << c.what;
        FlushEvents();
        EXPECT_FALSE(w.ListOpen()) << c.what;
        ASSERT_TRUE(w.MenuOpen()) << c.what;
        EXPECT_EQ(w.Menu(), CQelPPopupMenu::GetActiveMenu()) << c.what;
    }
}

}  // namespace frame_menu_keys

namespace frame_menu_keys {

SHORT WINAPI CtrlHeld(int nKey) { return nKey == VK_CONTROL ? (SHORT)0x8000 : 0; }

// Ctrl+Tab opens the pane navigator: its list shows at once. (A popup window
// kind other than none, unfold, slide and fade never ends its opening, and
// the list would stay hidden until the mouse passed over it.)
TEST(FrameMenuKeys, CtrlTabShowsTheNavigatorsListAtOnce) {
    SHORT(WINAPI * saved)(int) = CQelPFrameImpl::s_pfnGetAsyncKeyState;
    CQelPFrameImpl::s_pfnGetAsyncKeyState = CtrlHeld;
    CQelPMDIFrameWnd* pFrame = new CQelPMDIFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(30, 30, 630, 430)));
    pFrame->EnableWindowsNavigator();
    for (const wchar_t* title : {L"A", L"B"}) {
        CQelPMDIChildWnd* pChild = new CQelPMDIChildWnd;
        ASSERT_TRUE(
            pChild->Create(NULL, title, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), pFrame));
    }
    EXPECT_TRUE(pFrame->m_Impl.ProcessKeyboard(VK_TAB));
    CQelPPopupWindow* pHost =
        DYNAMIC_DOWNCAST(CQelPPopupWindow, CWnd::FromHandlePermanent(pFrame->m_Impl.m_hwndNavigator));
    ASSERT_NE(nullptr, pHost);
    EXPECT_TRUE(pHost->IsWindowVisible());
    ASSERT_NE(nullptr, pHost->GetContentDialog());
    EXPECT_TRUE(pHost->GetContentDialog()->IsWindowVisible()) << "no opening animation holds the list back";
    EXPECT_EQ(CQelPPopupWindow::AnimationNone, pHost->AnimationType);
    ::DestroyWindow(pFrame->m_Impl.m_hwndNavigator);
    pFrame->DestroyWindow();
    CQelPFrameImpl::s_pfnGetAsyncKeyState = saved;
}

}  // namespace frame_menu_keys
