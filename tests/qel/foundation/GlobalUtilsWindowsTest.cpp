// Global utilities on real windows: where the mouse wheel goes, the caption
// button size a window reports, switching a window's drop shadow, and moving
// windows to another parent.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <map>

#include "CQelPCalendar.h"
#include "CQelPDialog.h"
#include "CQelPGlobalUtils.h"
#include "MessagePump.h"
#include "QelGlobalData.h"

namespace {

// Counts the wheel messages each window gets, through a procedure put in
// front of the window's own.
std::map<HWND, WNDPROC> g_oldProcs;
std::map<HWND, int> g_wheels;

LRESULT CALLBACK CountingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_MOUSEWHEEL) ++g_wheels[hwnd];
    return CallWindowProcW(g_oldProcs[hwnd], hwnd, msg, wp, lp);
}

void CountWheels(HWND hwnd) {
    g_oldProcs[hwnd] = (WNDPROC)SetWindowLongPtrW(hwnd, GWLP_WNDPROC, (LONG_PTR)CountingProc);
}

void StopCounting(HWND hwnd) {
    if (g_oldProcs.count(hwnd)) SetWindowLongPtrW(hwnd, GWLP_WNDPROC, (LONG_PTR)g_oldProcs[hwnd]);
    g_oldProcs.erase(hwnd);
}

// A library window under the cursor, and beside it a calendar and a drop-down
// list that can hold the focus.
class WheelRouting : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(under_.CreateEx(WS_EX_TOPMOST, AfxRegisterWndClass(0), L"under", WS_POPUP | WS_VISIBLE, 300, 300,
                                    100, 100, NULL, NULL));
        ASSERT_TRUE(
            host_.CreateEx(0, AfxRegisterWndClass(0), L"host", WS_POPUP | WS_VISIBLE, 20, 20, 250, 250, NULL, NULL));
        ASSERT_TRUE(calendar_.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 200, 160), &host_, 1));
        combo_ = CreateWindowW(L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 0, 170, 120, 120,
                               host_.GetSafeHwnd(), (HMENU)2, GetModuleHandleW(NULL), NULL);
        ASSERT_NE(nullptr, combo_);
        SendMessageW(combo_, CB_ADDSTRING, 0, (LPARAM)L"one");
        SendMessageW(combo_, CB_ADDSTRING, 0, (LPARAM)L"two");
        for (HWND h : {under_.GetSafeHwnd(), calendar_.GetSafeHwnd(), combo_}) CountWheels(h);
        g_wheels.clear();
        SetCursorPos(350, 350);
        FlushEvents();
    }
    void TearDown() override {
        for (HWND h : {under_.GetSafeHwnd(), calendar_.GetSafeHwnd(), combo_}) StopCounting(h);
        calendar_.m_bPopup = FALSE;  // a popup calendar deletes itself with its window
        host_.DestroyWindow();
        under_.DestroyWindow();
    }
    // Sends one wheel turn through the router; answers who got it.
    HWND Route() {
        g_wheels.clear();
        EXPECT_TRUE(g_QelGlobalUtils.ProcessMouseWheel(MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(350, 350)));
        for (auto& w : g_wheels)
            if (w.second > 0) return w.first;
        return NULL;
    }

    CWnd under_;
    CWnd host_;
    CQelPCalendar calendar_;
    HWND combo_ = NULL;
};

TEST_F(WheelRouting, TheWheelGoesUnderTheCursorUnlessADroppedListOrAPopupCalendarHasTheFocus) {
    ASSERT_EQ(under_.GetSafeHwnd(), WindowFromPoint(CPoint(350, 350)));
    host_.SetActiveWindow();
    calendar_.SetFocus();
    ASSERT_EQ(calendar_.GetSafeHwnd(), GetFocus());
    EXPECT_EQ(under_.GetSafeHwnd(), Route()) << "a calendar that does not pop up";
    calendar_.m_bPopup = TRUE;
    EXPECT_EQ(calendar_.GetSafeHwnd(), Route()) << "a dropped-down calendar pages with the wheel";
    calendar_.m_bPopup = FALSE;

    SetFocus(combo_);
    ASSERT_EQ(combo_, GetFocus());
    EXPECT_EQ(under_.GetSafeHwnd(), Route()) << "a closed list";
    SendMessageW(combo_, CB_SHOWDROPDOWN, TRUE, 0);
    ASSERT_TRUE(SendMessageW(combo_, CB_GETDROPPEDSTATE, 0, 0));
    HWND got = Route();
    SendMessageW(combo_, CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_EQ(combo_, got) << "a dropped-down list scrolls with the wheel";
}

// A window that reports its caption buttons' rectangles as Vista does.
RECT g_titleRects[6];
LRESULT CALLBACK TitleBarProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_GETTITLEBARINFOEX) {
        TITLEBARINFOEX* info = (TITLEBARINFOEX*)lp;
        if (info->cbSize == 140) memcpy(info->rgrect, g_titleRects, sizeof(g_titleRects));
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

TEST(GlobalUtilsWindows, CaptionButtonSizesComeFromTheTitleBarWhenItAnswers) {
    ASSERT_TRUE(g_QelGlobalData.bIsVistaPlus);
    WNDCLASSW wc = {};
    wc.lpfnWndProc = TitleBarProc;
    wc.hInstance = GetModuleHandleW(NULL);
    wc.lpszClassName = L"QelTitleBarRects";
    RegisterClassW(&wc);
    HWND hwnd =
        CreateWindowW(L"QelTitleBarRects", L"t", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL, wc.hInstance, NULL);
    ASSERT_NE(nullptr, hwnd);
    CWnd wnd;
    wnd.Attach(hwnd);
    NONCLIENTMETRICS ncm;
    g_QelGlobalData.GetNonClientMetrics(ncm);
    const CSize metrics(ncm.iCaptionWidth, ncm.iCaptionHeight);

    memset(g_titleRects, 0, sizeof(g_titleRects));
    SetRect(&g_titleRects[2], 100, 2, 120, 20);  // minimize: 20 x 18
    SetRect(&g_titleRects[3], 120, 2, 142, 20);  // maximize: 22 x 18
    SetRect(&g_titleRects[5], 142, 1, 170, 21);  // close: 28 x 20
    const struct {
        UINT cmd;
        CSize expected;
    } cases[] = {{SC_MINIMIZE, CSize(20, 18)},
                 {SC_MAXIMIZE, CSize(22, 18)},
                 {SC_CLOSE, CSize(28, 20)},
                 {SC_RESTORE, CSize(28, 20)}};
    for (const auto& c : cases) EXPECT_EQ(c.expected, g_QelGlobalUtils.GetCaptionButtonSize(&wnd, c.cmd)) << c.cmd;

    // An empty rectangle (a button the window does not have) keeps the metrics.
    SetRectEmpty(&g_titleRects[3]);
    EXPECT_EQ(metrics, g_QelGlobalUtils.GetCaptionButtonSize(&wnd, SC_MAXIMIZE));
    EXPECT_EQ(metrics, g_QelGlobalUtils.GetCaptionButtonSize(NULL, SC_CLOSE));
    wnd.Detach();
    DestroyWindow(hwnd);
}

// Records what a window hears while its shadow is switched.
int g_hides;
int g_shows;
int g_frameChanges;
LRESULT CALLBACK ShadowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_WINDOWPOSCHANGING) {
        const UINT flags = ((WINDOWPOS*)lp)->flags;
        if (flags & SWP_HIDEWINDOW) ++g_hides;
        if (flags & SWP_SHOWWINDOW) ++g_shows;
        if (flags & SWP_FRAMECHANGED) ++g_frameChanges;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

TEST(GlobalUtilsWindows, SwitchingTheShadowChangesTheClassAndShowsAVisibleWindowAgainInItsState) {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = ShadowProc;
    wc.hInstance = GetModuleHandleW(NULL);
    wc.lpszClassName = L"QelShadowSwitch";
    RegisterClassW(&wc);
    HWND hwnd =
        CreateWindowW(L"QelShadowSwitch", L"s", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL, wc.hInstance, NULL);
    ASSERT_NE(nullptr, hwnd);
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    FlushEvents();
    CWnd wnd;
    wnd.Attach(hwnd);

    g_hides = g_shows = g_frameChanges = 0;
    g_QelGlobalUtils.EnableWindowShadow(&wnd, TRUE);
    EXPECT_NE(0u, GetClassLongPtrW(hwnd, GCL_STYLE) & CS_DROPSHADOW);
    EXPECT_EQ(1, g_hides) << "hidden and shown again";
    EXPECT_EQ(1, g_shows);
    EXPECT_GE(g_frameChanges, 1);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_TRUE(IsZoomed(hwnd)) << "shown again in its state";

    // Asking for what the class already has changes nothing.
    g_hides = g_shows = g_frameChanges = 0;
    g_QelGlobalUtils.EnableWindowShadow(&wnd, TRUE);
    EXPECT_EQ(0, g_hides);
    EXPECT_EQ(0, g_frameChanges);

    // A hidden window only has its class changed.
    ShowWindow(hwnd, SW_HIDE);
    g_shows = 0;
    g_QelGlobalUtils.EnableWindowShadow(&wnd, FALSE);
    EXPECT_EQ(0u, GetClassLongPtrW(hwnd, GCL_STYLE) & CS_DROPSHADOW);
    EXPECT_EQ(0, g_shows);
    EXPECT_FALSE(IsWindowVisible(hwnd));
    wnd.Detach();
    DestroyWindow(hwnd);
}

TEST(GlobalUtilsWindows, MovedChildrenTakeTheNewParentOutOfSightAndHiddenOnesCanStay) {
    CWnd oldParent, newParent;
    ASSERT_TRUE(
        oldParent.CreateEx(0, AfxRegisterWndClass(0), L"old", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, NULL, NULL));
    ASSERT_TRUE(
        newParent.CreateEx(0, AfxRegisterWndClass(0), L"new", WS_POPUP | WS_VISIBLE, 400, 0, 300, 200, NULL, NULL));
    CWnd shown, hidden;
    ASSERT_TRUE(shown.CreateEx(0, AfxRegisterWndClass(0), L"a", WS_CHILD | WS_VISIBLE, 10, 20, 60, 40, oldParent.m_hWnd,
                               (HMENU)1));
    ASSERT_TRUE(hidden.CreateEx(0, AfxRegisterWndClass(0), L"b", WS_CHILD, 30, 40, 50, 30, oldParent.m_hWnd, (HMENU)2));
    CObList windows;
    windows.AddTail(&shown);
    windows.AddTail(&hidden);

    g_QelGlobalUtils.MoveChildren(windows, &newParent, TRUE);
    EXPECT_EQ(newParent.m_hWnd, ::GetParent(shown.m_hWnd));
    CRect rect;
    shown.GetWindowRect(rect);
    newParent.ScreenToClient(rect);
    EXPECT_EQ(CRect(-60, -40, 0, 0), rect) << "placed at minus its own size";
    EXPECT_TRUE(shown.IsWindowVisible());
    EXPECT_EQ(oldParent.m_hWnd, ::GetParent(hidden.m_hWnd)) << "only visible windows with bVisibleOnly";

    g_QelGlobalUtils.MoveChildren(windows, &newParent, FALSE);
    EXPECT_EQ(newParent.m_hWnd, ::GetParent(hidden.m_hWnd));
    EXPECT_TRUE(hidden.IsWindowVisible()) << "shown again after the move";
    newParent.DestroyWindow();
    oldParent.DestroyWindow();
}

}  // namespace

namespace {

// A library dialog as a plain popup window, without a template.
class BorderedDialog : public CQelPDialog {
public:
    BOOL Make(DWORD dwStyle) {
        return CreateEx(0, AfxRegisterWndClass(0), L"borders", dwStyle, CRect(0, 0, 200, 150), NULL, 0);
    }
};

}  // namespace

// A library dialog whose caption was taken off for an owner-drawn one keeps
// the borders of a captioned window; one created without caption does not.
TEST(GlobalUtilsWindows, ADialogThatHadItsCaptionCountsTheCaptionBits) {
    for (DWORD dwStyle : {(DWORD)(WS_POPUP | WS_THICKFRAME), (DWORD)(WS_POPUP | WS_BORDER)}) {
        BorderedDialog dialog;
        ASSERT_TRUE(dialog.Make(dwStyle));
        const DWORD dwActual = dialog.GetStyle();
        ASSERT_NE((DWORD)WS_CAPTION, dwActual & WS_CAPTION);
        ASSERT_NE(g_QelGlobalUtils.GetSystemBorders(dwActual), g_QelGlobalUtils.GetSystemBorders(dwActual | WS_CAPTION))
            << std::hex << dwStyle << ": the caption changes these borders";

        dialog.Impl.HadCaption = TRUE;
        EXPECT_EQ(g_QelGlobalUtils.GetSystemBorders(dwActual | WS_CAPTION), g_QelGlobalUtils.GetWindowBorders(&dialog))
            << std::hex << dwStyle;
        dialog.Impl.HadCaption = FALSE;
        EXPECT_EQ(g_QelGlobalUtils.GetSystemBorders(dwActual), g_QelGlobalUtils.GetWindowBorders(&dialog))
            << std::hex << dwStyle;
        dialog.DestroyWindow();
    }
}
