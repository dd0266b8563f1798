// The shadow's side windows: their window styles, double clicks handed to the
// owner and the resizing cursors they show.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPShadowManager.h"
#include "CQelPShadowSideWnd.h"
#include "MessagePump.h"

namespace {

class ShadowOwner {
public:
    ShadowOwner() {
        hwnd = ::CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 10, 10, 100, 50, NULL, NULL,
                                 ::GetModuleHandleW(NULL), NULL);
        FlushEvents();
    }
    ~ShadowOwner() { ::DestroyWindow(hwnd); }
    CWnd* wnd() const { return CWnd::FromHandle(hwnd); }
    HWND hwnd;
};

TEST(ShadowSideWindow, PopupThatClipsSiblingsAndChildren) {
    ShadowOwner owner;
    CQelPShadowManager shadow(owner.wnd());
    SIZE size = {8, 8};
    ASSERT_TRUE(shadow.Create(&size));
    for (int i = 0; i < 4; ++i) {
        const DWORD style = (DWORD)::GetWindowLongW(shadow.GetSideWindow(i)->GetSafeHwnd(), GWL_STYLE);
        EXPECT_EQ(0x86000000u, style & 0x86000000u) << i;
        EXPECT_EQ(0u, style & (WS_CAPTION | WS_THICKFRAME | WS_CHILD)) << i;
    }
}

// A double click near the right end of the top window (client 112, 3 = screen
// 114, 5) asks the owner to start a double click on its top-right corner;
// without resizing the code is HTBORDER.
TEST(ShadowSideWindow, DoubleClickIsPostedToTheOwnerWithTheHitCode) {
    for (BOOL bResizable : {TRUE, FALSE}) {
        ShadowOwner owner;
        MessageRecorder recorder(owner.hwnd);
        CQelPShadowManager shadow(owner.wnd(), bResizable);
        SIZE size = {8, 8};
        ASSERT_TRUE(shadow.Create(&size));
        shadow.Reposition();
        FlushEvents();
        recorder.Clear();
        ::SendMessageW(shadow.GetSideWindow(1)->GetSafeHwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(112, 3));
        FlushEvents();
        int nFound = 0;
        for (const auto& e : recorder.entries()) {
            EXPECT_NE((UINT)WM_NCLBUTTONDOWN, e.msg);
            if (e.msg != WM_NCLBUTTONDBLCLK) continue;
            nFound++;
            EXPECT_EQ((WPARAM)(bResizable ? HTTOPRIGHT : HTBORDER), e.wParam);
            EXPECT_EQ(114, (short)LOWORD(e.lParam));
            EXPECT_EQ(5, (short)HIWORD(e.lParam));
        }
        EXPECT_EQ(1, nFound) << bResizable;
    }
}

// The cursor over a side window follows the hit code under the mouse.
TEST(ShadowSideWindow, CursorFollowsTheHitCode) {
    ShadowOwner owner;
    CQelPShadowManager shadow(owner.wnd());
    SIZE size = {8, 8};
    ASSERT_TRUE(shadow.Create(&size));
    shadow.Reposition();
    FlushEvents();
    const struct {
        int index;
        POINT pt;  // screen
        LPCWSTR cursor;
    } cases[] = {
        {3, {60, 64}, IDC_SIZENS},  {3, {5, 64}, IDC_SIZENESW}, {3, {115, 64}, IDC_SIZENWSE},
        {0, {5, 35}, IDC_SIZENWSE}, {1, {5, 5}, IDC_SIZENWSE},  {1, {115, 5}, IDC_SIZENESW},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(::SetCursorPos(c.pt.x, c.pt.y));
        POINT at;
        ASSERT_TRUE(::GetCursorPos(&at));
        ASSERT_EQ(c.pt.x, at.x);
        ASSERT_EQ(c.pt.y, at.y);
        ::SetCursor(NULL);
        HWND side = shadow.GetSideWindow(c.index)->GetSafeHwnd();
        ::SendMessageW(side, WM_SETCURSOR, (WPARAM)side, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(::LoadCursorW(NULL, c.cursor), ::GetCursor()) << c.index << " at " << c.pt.x << "," << c.pt.y;
    }
}

}  // namespace
