// The application desktop bar on a stand-in shell (the display record's
// SHAppBarMessage seam): defaults and run-time class, the registry state,
// the sides the allowed states refuse, docking, auto-hide with its 2-pixel
// reservation and the edge taken by another bar, sliding on timer 1, the
// drag's docking decision, hit testing, the taskbar's state followed, and
// the shell records; one smoke test on Wine's own shell.
#include <afxpriv.h>
#include <afxwin.h>

#include <gtest/gtest.h>
#include <map>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPAppBarWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPRegistry.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

// A shell that keeps application bars as the system's does, as far as the
// bar asks: registration, reserved rectangles (answered as asked), one
// auto-hide bar per edge and the taskbar's state. Every call is recorded.
class AppBarStandInShell {
public:
    struct Call {
        DWORD dwMessage;
        APPBARDATA data;
    };
    AppBarStandInShell() : saved_(QelGlobalData::s_queries.pfnAppBarMessage) {
        s_pShell = this;
        QelGlobalData::s_queries.pfnAppBarMessage = &AppBarStandInShell::Message;
    }
    ~AppBarStandInShell() {
        QelGlobalData::s_queries.pfnAppBarMessage = saved_;
        s_pShell = NULL;
    }
    AppBarStandInShell(const AppBarStandInShell&) = delete;
    AppBarStandInShell& operator=(const AppBarStandInShell&) = delete;

    std::vector<Call> calls;
    std::map<HWND, CRect> reserved;   // ABM_SETPOS answers, per bar
    std::map<HWND, bool> registered;  // ABM_NEW / ABM_REMOVE
    HWND autoHideBars[4] = {NULL, NULL, NULL, NULL};
    UINT_PTR taskbarState = 0;

    int Count(DWORD dwMessage) const {
        int n = 0;
        for (const Call& call : calls) n += call.dwMessage == dwMessage;
        return n;
    }
    bool IsRegistered(HWND hWnd) const {
        auto it = registered.find(hWnd);
        return it != registered.end() && it->second;
    }

private:
    static UINT_PTR Message(DWORD dwMessage, APPBARDATA* pData) { return s_pShell->Answer(dwMessage, *pData); }
    UINT_PTR Answer(DWORD dwMessage, APPBARDATA& data) {
        calls.push_back({dwMessage, data});
        switch (dwMessage) {
        case ABM_NEW:
            if (IsRegistered(data.hWnd)) return FALSE;
            registered[data.hWnd] = true;
            return TRUE;
        case ABM_REMOVE:
            registered[data.hWnd] = false;
            reserved.erase(data.hWnd);
            return TRUE;
        case ABM_QUERYPOS: return TRUE;
        case ABM_SETPOS: reserved[data.hWnd] = data.rc; return TRUE;
        case ABM_GETAUTOHIDEBAR: return data.uEdge < 4 ? (UINT_PTR)autoHideBars[data.uEdge] : 0;
        case ABM_SETAUTOHIDEBAR: {
            if (data.uEdge >= 4) return FALSE;
            HWND& hBar = autoHideBars[data.uEdge];
            if (data.lParam) {
                if (hBar != NULL && hBar != data.hWnd) return FALSE;
                hBar = data.hWnd;
            } else if (hBar == data.hWnd) {
                hBar = NULL;
            }
            return TRUE;
        }
        case ABM_GETSTATE: return taskbarState;
        default: return TRUE;
        }
    }
    static AppBarStandInShell* s_pShell;
    UINT_PTR (*saved_)(DWORD, APPBARDATA*);
};
AppBarStandInShell* AppBarStandInShell::s_pShell = NULL;

// A bar on a 1920 x 1080 screen.
class WideScreenBar : public CQelPAppBarWnd {
public:
    void GetScreenRect(RECT& rect) override { ::SetRect(&rect, 0, 0, 1920, 1080); }
    using CQelPAppBarWnd::m_bAlwaysOnTop;
};

namespace {

CRect WindowRectOf(const CWnd& wnd) {
    CRect rect;
    wnd.GetWindowRect(rect);
    return rect;
}

}  // namespace

class AppBarFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bar.CreateBar(L"Bar", CRect(300, 300, 500, 400)));
        bar.SetNoSlideAnimation(TRUE);
        bar.ShowWindow(SW_SHOWNOACTIVATE);
    }
    void TearDown() override {
        if (bar.GetSafeHwnd() != NULL) {
            const HWND hWnd = bar.GetSafeHwnd();
            bar.DestroyWindow();
            EXPECT_FALSE(shell.IsRegistered(hWnd)) << "the bar unregisters with its window";
        }
    }
    // Drags the bar from a client point to a screen point and drops it there.
    void DragTo(CPoint ptScreen, UINT nFlags = 0) {
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        CPoint pt = ptScreen;
        bar.ScreenToClient(&pt);
        bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON | nFlags, MAKELPARAM(pt.x, pt.y));
        pt = ptScreen;
        bar.ScreenToClient(&pt);
        bar.SendMessage(WM_LBUTTONUP, nFlags, MAKELPARAM(pt.x, pt.y));
    }

    RecordingLookScope look;
    AppBarStandInShell shell;
    WideScreenBar bar;
};

TEST(AppBarWnd, ANewBarIsTopDockedInIntentWithEveryStateAllowed) {
    CQelPAppBarWnd bar;
    EXPECT_EQ(1, bar.GetSide());
    const int sizes[4] = {80, 60, 80, 60};
    for (int nSide = 0; nSide < 4; nSide++) EXPECT_EQ(sizes[nSide], bar.GetDockedSize(nSide)) << "side " << nSide;
    EXPECT_EQ(0x37u, bar.GetAllowedStates());
    EXPECT_EQ(CString(L"SideBar"), bar.GetBarName());
    EXPECT_EQ(g_QelGlobalData.nTextHeightHorz + g_QelGlobalUtils.ScaleByDPI(4), bar.GetCaptionHeight());
    EXPECT_FALSE(bar.IsRegistered());
    EXPECT_TRUE(bar.IsFloating()) << "floating while not registered";
    EXPECT_FALSE(bar.IsAutoHide());
    EXPECT_FALSE(bar.IsAlwaysOnTop());
    EXPECT_TRUE(bar.GetFloatRect().IsRectEmpty());

    CRuntimeClass* pClass = RUNTIME_CLASS(CQelPAppBarWnd);
    EXPECT_EQ((UINT)(VERSIONABLE_SCHEMA | 2), pClass->m_wSchema);
    CObject* pMade = pClass->CreateObject();
    ASSERT_NE(nullptr, pMade);
    EXPECT_TRUE(pMade->IsKindOf(RUNTIME_CLASS(CQelPAppBarWnd)));
    delete pMade;
}

TEST(AppBarWnd, TheTitleWindowNamesTheBar) {
    CWnd title;
    ASSERT_TRUE(title.CreateEx(0, L"STATIC", L"Tools", WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    CQelPAppBarWnd bar;
    bar.SetTitleWindow(title.GetSafeHwnd());
    EXPECT_EQ(CString(L"Tools"), bar.GetBarName());
    title.DestroyWindow();
}

TEST(AppBarWnd, TheStateRoundTripsThroughItsRegistryKey) {
    AppRegistryScope scope(L"AppBarState");
    CQelPAppBarWnd saved;
    ASSERT_TRUE(saved.SetAutoHide(TRUE));
    saved.SetAlwaysOnTop(TRUE);
    saved.SetDockedSize(0, 120);
    saved.SetDockedSize(3, 44);
    ASSERT_TRUE(saved.SaveState(NULL, 4));

    // The values as written, read past the bar.
    const CString strKey = BuildRegistryPath(L"QelPAppBars") + L"QelPAppBar-4";
    CQelPRegistry reg(FALSE, TRUE);
    ASSERT_TRUE(reg.Open(strKey)) << (LPCTSTR)strKey;
    const struct {
        LPCTSTR name;
        int value;
    } values[] = {{L"IsAutoHide", 1}, {L"IsAlwaysOnTop", 1}, {L"Side", 1},      {L"DimsDock0", 120},
                  {L"DimsDock1", 60}, {L"DimsDock2", 80},    {L"DimsDock3", 44}};
    for (const auto& v : values) {
        int n = -1;
        EXPECT_TRUE(reg.ReadInt(v.name, n)) << (LPCTSTR)v.name;
        EXPECT_EQ(v.value, n) << (LPCTSTR)v.name;
    }
    CRect rectFloat(1, 2, 3, 4);
    EXPECT_TRUE(reg.ReadRect(L"RectFloat", rectFloat));
    EXPECT_TRUE(rectFloat.IsRectNull());

    CQelPAppBarWnd loaded;
    ASSERT_TRUE(loaded.LoadState(NULL, 4));
    EXPECT_TRUE(loaded.IsAutoHide());
    EXPECT_TRUE(loaded.IsAlwaysOnTop());
    EXPECT_EQ(120, loaded.GetDockedSize(0));
    EXPECT_EQ(44, loaded.GetDockedSize(3));

    CQelPAppBarWnd untouched;
    untouched.SetDockedSize(2, 99);
    EXPECT_FALSE(untouched.LoadState(NULL, 5)) << "no key for index 5";
    EXPECT_EQ(99, untouched.GetDockedSize(2));
    EXPECT_FALSE(untouched.IsAutoHide());
}

// The bar keeps the shell's masked bits as they are: following the taskbar,
// its always-on-top flag holds the bit 2, and so does the registry, and a
// bar loaded from there holds it again.
TEST(AppBarWnd, TheTaskbarsStateIsKeptAsTheShellsBits) {
    AppRegistryScope scope(L"AppBarTaskbar");
    WideScreenBar bar;
    // The shell's bits: ABS_AUTOHIDE 1, ABS_ALWAYSONTOP 2.
    bar.OnStateChange(ABS_AUTOHIDE, ABS_ALWAYSONTOP);
    EXPECT_EQ(TRUE, bar.IsAutoHide());
    EXPECT_EQ(ABS_ALWAYSONTOP, (UINT)bar.m_bAlwaysOnTop);
    ASSERT_TRUE(bar.SaveState(NULL, 1));
    CQelPRegistry reg(FALSE, TRUE);
    ASSERT_TRUE(reg.Open(BuildRegistryPath(L"QelPAppBars") + L"QelPAppBar-1"));
    int n = -1;
    EXPECT_TRUE(reg.ReadInt(L"IsAlwaysOnTop", n));
    EXPECT_EQ(2, n);
    WideScreenBar loaded;
    ASSERT_TRUE(loaded.LoadState(NULL, 1));
    EXPECT_EQ(ABS_ALWAYSONTOP, (UINT)loaded.m_bAlwaysOnTop);
    bar.OnStateChange(0, 0);
    EXPECT_FALSE(bar.IsAutoHide());
    EXPECT_FALSE(bar.IsAlwaysOnTop());
}

TEST_F(AppBarFixture, SidesAreRefusedThatTheAllowedStatesDoNotHold) {
    const struct {
        DWORD dwAllowed;
        int nSide;
        BOOL bDone;
    } cases[] = {
        {0x02, ABE_LEFT, FALSE},  {0x02, ABE_RIGHT, FALSE}, {0x01, ABE_TOP, FALSE}, {0x01, ABE_BOTTOM, FALSE},
        {0x33, -2, FALSE},        {0x37, 7, FALSE},         {0x37, -1, FALSE},      {0x01, ABE_RIGHT, TRUE},
        {0x02, ABE_BOTTOM, TRUE}, {0x04, -2, TRUE},
    };
    for (const auto& c : cases) {
        bar.SetAllowedStates(c.dwAllowed);
        EXPECT_EQ(c.bDone, bar.SetSide(c.nSide)) << "allowed " << c.dwAllowed << " side " << c.nSide;
        if (c.bDone && c.nSide >= 0) {
            EXPECT_EQ(c.nSide, bar.GetSide());
        }
    }
    bar.SetAllowedStates(0x33);
    EXPECT_FALSE(bar.Float());
}

TEST_F(AppBarFixture, DockingReservesTheSidesStripWithTheShell) {
    ASSERT_TRUE(bar.SetSide(ABE_RIGHT));
    EXPECT_TRUE(bar.IsRegistered());
    EXPECT_TRUE(bar.IsDocked());
    EXPECT_FALSE(bar.IsFloating());
    EXPECT_EQ(CRect(1840, 0, 1920, 1080), shell.reserved[bar.GetSafeHwnd()]);
    EXPECT_EQ(CRect(1840, 0, 1920, 1080), WindowRectOf(bar));
    EXPECT_EQ(CRect(1840, 0, 1920, 1080), bar.GetDockedRect());
    CRect rectBorders;
    bar.GetBorderSizes(rectBorders);
    EXPECT_EQ(CRect(::GetSystemMetrics(SM_CXFRAME), 0, 0, 0), rectBorders) << "a border on the free side only";

    ASSERT_TRUE(bar.Float());
    EXPECT_EQ(-2, bar.GetSide());
    EXPECT_FALSE(bar.IsRegistered());
    EXPECT_EQ(CRect(300, 300, 500, 400), WindowRectOf(bar));
    EXPECT_EQ(0u, shell.reserved.count(bar.GetSafeHwnd()));
}

TEST_F(AppBarFixture, EveryShellRecordHasThePlatformsSizeAndTheBarsWindow) {
    ASSERT_TRUE(bar.SetAutoHide(TRUE));
    ASSERT_TRUE(bar.SetSide(ABE_TOP));
    bar.SendMessage(QelM_APPBAR_CALLBACK, ABN_STATECHANGE, 0);
    ASSERT_TRUE(bar.Float());
    ASSERT_GE(shell.calls.size(), 6u);
    // 36 bytes for a 32-bit program, 48 for a 64-bit one: 36 bytes in a
    // 64-bit record end inside its rectangle, so the shell would read the
    // rectangle's bottom and lParam from beyond what the bar says it sent.
    const DWORD cbExpected = sizeof(void*) == 4 ? 36 : 48;
    for (const auto& call : shell.calls) {
        EXPECT_EQ(cbExpected, call.data.cbSize) << "message " << call.dwMessage;
        EXPECT_EQ(bar.GetSafeHwnd(), call.data.hWnd) << "message " << call.dwMessage;
    }
    EXPECT_EQ((UINT)QelM_APPBAR_CALLBACK, shell.calls.front().data.uCallbackMessage);
    EXPECT_EQ((DWORD)ABM_NEW, shell.calls.front().dwMessage);
    EXPECT_EQ(1, shell.Count(ABM_GETSTATE));
    EXPECT_EQ(1, shell.Count(ABM_REMOVE));
}

TEST_F(AppBarFixture, AnAutoHideBarReservesTwoPixelsAndSlidesOutOnTimer1) {
    ASSERT_TRUE(bar.SetAutoHide(TRUE));
    ASSERT_TRUE(bar.SetSide(ABE_TOP));
    EXPECT_TRUE(bar.IsAutoHideRegistered());
    EXPECT_EQ(bar.GetSafeHwnd(), shell.autoHideBars[ABE_TOP]);
    EXPECT_EQ(CRect(0, 0, 1920, 2), shell.reserved[bar.GetSafeHwnd()]) << "2 pixels reserved";
    EXPECT_EQ(CRect(0, 0, 1920, 60), WindowRectOf(bar)) << "shown at its full size";
    MSG tick = {};
    ASSERT_TRUE(TakeTimerMessage(bar.GetSafeHwnd(), 2000, tick));
    EXPECT_EQ((WPARAM)CQelPAppBarWnd::AutoHideTimerId, tick.wParam);

    // The pointer over the bar: it stays.
    ASSERT_TRUE(::SetCursorPos(100, 30));
    bar.SendMessage(WM_TIMER, CQelPAppBarWnd::AutoHideTimerId, 0);
    EXPECT_FALSE(bar.IsHidden());
    // The pointer away: it slides out to its strip.
    ASSERT_TRUE(::SetCursorPos(600, 700));
    bar.SendMessage(WM_TIMER, CQelPAppBarWnd::AutoHideTimerId, 0);
    EXPECT_TRUE(bar.IsHidden());
    EXPECT_EQ(CRect(0, 0, 1920, 2), WindowRectOf(bar));
    // The pointer on the strip: back in.
    bar.SendMessage(WM_NCMOUSEMOVE, HTCLIENT, MAKELPARAM(100, 1));
    EXPECT_FALSE(bar.IsHidden());
    EXPECT_EQ(CRect(0, 0, 1920, 60), WindowRectOf(bar));
}

TEST_F(AppBarFixture, AnEdgeWithAnotherAutoHideBarGetsTheFullStrip) {
    const HWND hOther = (HWND)(UINT_PTR)0x4242;
    shell.autoHideBars[ABE_TOP] = hOther;
    ASSERT_TRUE(bar.SetAutoHide(TRUE));
    ASSERT_TRUE(bar.SetSide(ABE_TOP));
    EXPECT_FALSE(bar.IsAutoHideRegistered());
    EXPECT_EQ(hOther, shell.autoHideBars[ABE_TOP]);
    EXPECT_EQ(CRect(0, 0, 1920, 60), shell.reserved[bar.GetSafeHwnd()]) << "the full strip reserved";
    EXPECT_TRUE(bar.IsDocked());
}

TEST_F(AppBarFixture, ADragDocksAtTheNearestEdgeOrFloatsInTheMiddle) {
    // The work area is the test screen's (1280 x 1024), whose middle holds
    // (960, 540) and whose edges hold the other points, as on the wide screen.
    const struct {
        CPoint pt;
        UINT nFlags;
        int nSide;
        CRect rectDocked;
    } cases[] = {
        {CPoint(10, 540), 0, ABE_LEFT, CRect(0, 0, 80, 1080)},
        {CPoint(960, 5), 0, ABE_TOP, CRect(0, 0, 1920, 60)},
        {CPoint(960, 540), 0, -2, CRect()},
        {CPoint(10, 540), MK_CONTROL, -2, CRect()},
    };
    for (const auto& c : cases) {
        bar.Float();
        shell.reserved.clear();
        DragTo(c.pt, c.nFlags);
        EXPECT_EQ(c.nSide, bar.GetSide()) << c.pt.x << ", " << c.pt.y << (c.nFlags ? " with Ctrl" : "");
        EXPECT_FALSE(bar.IsDragging());
        if (c.nSide >= 0) {
            EXPECT_TRUE(bar.IsRegistered());
            EXPECT_EQ(c.rectDocked, shell.reserved[bar.GetSafeHwnd()]);
            EXPECT_EQ(c.rectDocked, WindowRectOf(bar));
        } else {
            EXPECT_FALSE(bar.IsRegistered());
            EXPECT_TRUE(WindowRectOf(bar).PtInRect(c.pt)) << "the floating bar follows the pointer";
        }
    }
}

// A drag that starts floating records side -2, so that a cancel after a
// docking preview floats again: moving the bar to the docked rectangle of
// the preview, which it never had, would leave it at an empty rectangle and
// registered with the shell.
TEST_F(AppBarFixture, ACancelledDragOfAFloatingBarFloatsAgainUnregistered) {
    ASSERT_TRUE(bar.Float());
    const CRect rectBefore = WindowRectOf(bar);
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    CPoint pt(10, 540);
    bar.ScreenToClient(&pt);
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    ASSERT_TRUE(bar.IsRegistered()) << "the docking preview registers";
    bar.SendMessage(WM_CANCELMODE);
    EXPECT_FALSE(bar.IsDragging());
    EXPECT_FALSE(bar.IsRegistered());
    EXPECT_FALSE(bar.IsDocked());
    EXPECT_EQ(-2, bar.GetSide());
    EXPECT_EQ(rectBefore, WindowRectOf(bar));
}

TEST_F(AppBarFixture, ADockedBarIsSizedOnlyAtItsFreeEdge) {
    ASSERT_TRUE(bar.SetSide(ABE_TOP));
    const CRect rect = WindowRectOf(bar);
    const int cyFrame = ::GetSystemMetrics(SM_CYFRAME);
    ASSERT_GT(cyFrame, 0);
    const LRESULT nBottom = bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(400, rect.bottom - 1));
    EXPECT_EQ(HTBOTTOM, nBottom);
    const LRESULT nCaption = bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(400, rect.top + 3));
    EXPECT_EQ(HTCLIENT, nCaption) << "the caption drags through the client";

    ASSERT_TRUE(bar.Float());
    const CRect rectFloat = WindowRectOf(bar);
    EXPECT_EQ((UINT)HTTOPLEFT, bar.HitTest(rectFloat.TopLeft(), TRUE));
    EXPECT_EQ((UINT)HTBOTTOMRIGHT, bar.HitTest(CPoint(rectFloat.right - 1, rectFloat.bottom - 1), TRUE));
    EXPECT_EQ((UINT)HTNOWHERE, bar.HitTest(CPoint(rectFloat.right + 5, rectFloat.top), TRUE));
    CRect rectCaption;
    bar.GetCaptionRect(rectCaption);
    const CPoint ptCaption(rectFloat.left + rectCaption.CenterPoint().x, rectFloat.top + rectCaption.CenterPoint().y);
    EXPECT_EQ((UINT)HTCAPTION, bar.HitTest(ptCaption, TRUE));
    EXPECT_EQ((UINT)HTCLIENT, bar.HitTest(ptCaption, FALSE));
}

// The frame: a sizing border on the free side of a docked bar, on all four
// sides of a floating one, and the caption at the top; the client area is
// what they leave.
TEST_F(AppBarFixture, TheFrameIsABorderOnTheFreeSidesAndTheCaptionAtTheTop) {
    const int cx = ::GetSystemMetrics(SM_CXFRAME), cy = ::GetSystemMetrics(SM_CYFRAME);
    const struct {
        int nSide;
        CRect borders;
    } cases[] = {
        {ABE_LEFT, CRect(0, 0, cx, 0)},   {ABE_TOP, CRect(0, 0, 0, cy)}, {ABE_RIGHT, CRect(cx, 0, 0, 0)},
        {ABE_BOTTOM, CRect(0, cy, 0, 0)}, {-2, CRect(cx, cy, cx, cy)},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(bar.SetSide(c.nSide)) << c.nSide;
        CRect rectBorders;
        bar.GetBorderSizes(rectBorders);
        EXPECT_EQ(c.borders, rectBorders) << c.nSide;
        const CRect rectWindow = WindowRectOf(bar);
        CRect rectClient;
        bar.GetClientRect(rectClient);
        bar.ClientToScreen(rectClient);
        EXPECT_EQ(c.borders.left, rectClient.left - rectWindow.left) << c.nSide;
        EXPECT_EQ(c.borders.top + bar.GetCaptionHeight(), rectClient.top - rectWindow.top) << c.nSide;
        EXPECT_EQ(c.borders.right, rectWindow.right - rectClient.right) << c.nSide;
        EXPECT_EQ(c.borders.bottom, rectWindow.bottom - rectClient.bottom) << c.nSide;
    }
}

// A setting change docks a registered bar again at its side and a floating
// one floats again; a bar never placed stays unregistered: docking it would
// register it and reserve a strip at the top of the screen on any setting
// change.
TEST_F(AppBarFixture, ASettingChangeDocksAgainButLeavesABarNeverPlaced) {
    bar.SendMessage(WM_SETTINGCHANGE, 0, 0);
    EXPECT_FALSE(bar.IsRegistered()) << "a bar never placed is not docked by a setting change";
    EXPECT_EQ(0, shell.Count(ABM_NEW));

    ASSERT_TRUE(bar.SetSide(ABE_BOTTOM));
    shell.reserved.clear();
    bar.SendMessage(WM_SETTINGCHANGE, 0, 0);
    EXPECT_EQ(CRect(0, 1020, 1920, 1080), shell.reserved[bar.GetSafeHwnd()]) << "the strip reserved again";
    EXPECT_EQ(ABE_BOTTOM, bar.GetSide());
}

// Inside a move or size loop the reservation waits; when the loop ends with
// another rectangle it follows the window, and a loop that ends without a
// change leaves later sizes handled again. A floating bar keeps the
// rectangle a loop leaves as its float rectangle.
TEST_F(AppBarFixture, AMoveOrSizeLoopSettlesTheReservationWhenItEnds) {
    ASSERT_TRUE(bar.SetSide(ABE_TOP));
    const HWND hWnd = bar.GetSafeHwnd();
    ASSERT_EQ(CRect(0, 0, 1920, 60), shell.reserved[hWnd]);
    const UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE;

    bar.SendMessage(WM_ENTERSIZEMOVE);
    bar.SetWindowPos(NULL, 0, 0, 1920, 90, nFlags);
    EXPECT_EQ(CRect(0, 0, 1920, 60), shell.reserved[hWnd]) << "nothing reserved inside the loop";
    bar.SendMessage(WM_EXITSIZEMOVE);
    EXPECT_EQ(CRect(0, 0, 1920, 90), shell.reserved[hWnd]);
    EXPECT_EQ(90, bar.GetDockedSize(ABE_TOP));

    bar.SendMessage(WM_ENTERSIZEMOVE);
    bar.SendMessage(WM_EXITSIZEMOVE);
    bar.SetWindowPos(NULL, 0, 0, 1920, 70, nFlags);
    EXPECT_EQ(CRect(0, 0, 1920, 70), shell.reserved[hWnd]) << "a size after an unchanged loop";
    EXPECT_EQ(70, bar.GetDockedSize(ABE_TOP));

    ASSERT_TRUE(bar.Float());
    bar.SendMessage(WM_ENTERSIZEMOVE);
    bar.SetWindowPos(NULL, 250, 260, 230, 140, SWP_NOZORDER | SWP_NOACTIVATE);
    bar.SendMessage(WM_EXITSIZEMOVE);
    EXPECT_EQ(CRect(250, 260, 480, 400), bar.GetFloatRect());
    EXPECT_FALSE(bar.IsRegistered());
}

// A full-screen application sends the bar to the bottom of the z-order; when
// it closes, a bar that stays on top goes back to the top.
TEST_F(AppBarFixture, AFullScreenApplicationSendsTheBarToTheBottomUntilItCloses) {
    TestWindow other(0, true);
    bar.OnFullScreenApp(TRUE);
    EXPECT_EQ(nullptr, ::GetWindow(bar.GetSafeHwnd(), GW_HWNDNEXT)) << "the bar is the last window";
    bar.OnFullScreenApp(FALSE);
    EXPECT_EQ(0, bar.GetExStyle() & WS_EX_TOPMOST);

    bar.OnFullScreenApp(TRUE);
    bar.SetAlwaysOnTop(TRUE);
    ::SetWindowPos(bar.GetSafeHwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ASSERT_EQ(0, bar.GetExStyle() & WS_EX_TOPMOST);
    bar.OnFullScreenApp(FALSE);
    EXPECT_NE(0, bar.GetExStyle() & WS_EX_TOPMOST);
}

// A change of look measures the caption again: the large text height when
// the look draws captions of its own height, else the horizontal one, plus
// the scaled 4 pixels; the frame follows at once.
TEST_F(AppBarFixture, AChangeOfLookMeasuresTheCaptionAgain) {
    const int nExtra = g_QelGlobalUtils.ScaleByDPI(4);
    ASSERT_NE(g_QelGlobalData.nTextHeightLarge, g_QelGlobalData.nTextHeightHorz) << "the two heights tell apart";
    const struct {
        BOOL bOwnHeight;
        int nCaption;
    } cases[] = {{TRUE, g_QelGlobalData.nTextHeightLarge + nExtra}, {FALSE, g_QelGlobalData.nTextHeightHorz + nExtra}};
    for (const auto& c : cases) {
        look.Set(QelVMSlot_UsesOwnCaptionHeight, c.bOwnHeight);
        bar.SendMessage(QelM_CHANGEVISUALMANAGER);
        EXPECT_EQ(c.nCaption, bar.GetCaptionHeight()) << c.bOwnHeight;
        CRect rectBorders;
        bar.GetBorderSizes(rectBorders);
        CRect rectClient;
        bar.GetClientRect(rectClient);
        bar.ClientToScreen(rectClient);
        EXPECT_EQ(rectBorders.top + c.nCaption, rectClient.top - WindowRectOf(bar).top) << c.bOwnHeight;
    }
}

namespace {

const COLORREF kAppBarBorderFill = RGB(200, 30, 40);
const COLORREF kAppBarCaptionFill = RGB(20, 60, 210);

COLORREF RgbOf(COLORREF clr) { return clr & 0xFFFFFF; }

// A look that fills the bar's frame and caption in colours of its own and
// keeps the arguments it was given.
class AppBarPaintingLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(AppBarPaintingLook)
public:
    static CRect s_rectBorder, s_rectBorderSizes, s_rectCaption;
    static CString s_strCaption;
    void OnDrawAppBarBorder(CDC* pDC, CQelPAppBarWnd* pAppBarWnd, CRect rectBorder, CRect rectBorderSize) override {
        s_rectBorder = rectBorder;
        s_rectBorderSizes = rectBorderSize;
        pDC->FillSolidRect(rectBorder, kAppBarBorderFill);
        RecordingVisualManager::OnDrawAppBarBorder(pDC, pAppBarWnd, rectBorder, rectBorderSize);
    }
    void OnDrawAppBarCaption(CDC* pDC, CQelPAppBarWnd* pAppBarWnd, CRect rect, CString strCaption) override {
        s_rectCaption = rect;
        s_strCaption = strCaption;
        pDC->FillSolidRect(rect, kAppBarCaptionFill);
        RecordingVisualManager::OnDrawAppBarCaption(pDC, pAppBarWnd, rect, strCaption);
    }
};
IMPLEMENT_DYNCREATE(AppBarPaintingLook, RecordingVisualManager)
CRect AppBarPaintingLook::s_rectBorder, AppBarPaintingLook::s_rectBorderSizes, AppBarPaintingLook::s_rectCaption;
CString AppBarPaintingLook::s_strCaption;

// A child window that counts the messages it is sent of one kind.
class CountingChild : public CWnd {
public:
    explicit CountingChild(UINT nMessage) : m_nMessage(nMessage) {}
    int m_nCount = 0;
    WPARAM m_wLast = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == m_nMessage) {
            m_nCount++;
            m_wLast = wParam;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    UINT m_nMessage;
};

int g_nRawChildIdle = 0;
WNDPROC g_pfnRawChildProc = NULL;
LRESULT CALLBACK RawChildProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_IDLEUPDATECMDUI) g_nRawChildIdle++;
    return ::CallWindowProcW(g_pfnRawChildProc, hWnd, message, wParam, lParam);
}

}  // namespace

// The frame and the caption are the look's: it draws the border over the
// whole window rectangle (window coordinates) with the border sizes, then the
// caption with the bar's name; what it drew reaches the window everywhere
// but over the client area.
TEST_F(AppBarFixture, TheLookPaintsTheFrameAndCaptionAroundTheClientArea) {
    RecordingLookScope painting(RUNTIME_CLASS(AppBarPaintingLook));
    bar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    painting.ClearLog();
    bar.SendMessage(WM_NCPAINT, 1, 0);

    const std::vector<int> expectedOrder = {QelVMSlot_OnDrawAppBarBorder, QelVMSlot_OnDrawAppBarCaption};
    std::vector<int> drawn;
    for (int slot : painting.Log())
        if (slot == QelVMSlot_OnDrawAppBarBorder || slot == QelVMSlot_OnDrawAppBarCaption) drawn.push_back(slot);
    EXPECT_EQ(expectedOrder, drawn);
    const CRect rectWindow = WindowRectOf(bar);
    const int cx = rectWindow.Width(), cy = rectWindow.Height();
    CRect rectBorders, rectCaption, rectClient;
    bar.GetBorderSizes(rectBorders);
    bar.GetCaptionRect(rectCaption);
    EXPECT_EQ(CRect(0, 0, cx, cy), AppBarPaintingLook::s_rectBorder);
    EXPECT_EQ(rectBorders, AppBarPaintingLook::s_rectBorderSizes);
    EXPECT_EQ(rectCaption, AppBarPaintingLook::s_rectCaption);
    EXPECT_EQ(CString(L"SideBar"), AppBarPaintingLook::s_strCaption);
    ASSERT_GT(rectBorders.left, 0) << "a bar that floats has a border on every side";

    bar.GetClientRect(rectClient);
    bar.ClientToScreen(rectClient);
    rectClient.OffsetRect(-rectWindow.TopLeft());
    HDC hdc = ::GetWindowDC(bar.GetSafeHwnd());
    EXPECT_EQ(RgbOf(kAppBarBorderFill), RgbOf(::GetPixel(hdc, 0, cy / 2)));
    EXPECT_EQ(RgbOf(kAppBarBorderFill), RgbOf(::GetPixel(hdc, cx - 1, cy / 2)));
    EXPECT_EQ(RgbOf(kAppBarBorderFill), RgbOf(::GetPixel(hdc, cx / 2, cy - 1)));
    EXPECT_EQ(RgbOf(kAppBarCaptionFill), RgbOf(::GetPixel(hdc, cx / 2, rectCaption.CenterPoint().y)));
    EXPECT_EQ(RgbOf(::GetSysColor(COLOR_BTNFACE)),
              RgbOf(::GetPixel(hdc, rectClient.CenterPoint().x, rectClient.CenterPoint().y)))
        << "the client area keeps its own paint";
    ::ReleaseDC(bar.GetSafeHwnd(), hdc);
}

// The idle update of command states reaches every descendant that has a
// window object of its own, always as an update of visible ones.
TEST_F(AppBarFixture, TheIdleUpdateIsSentOnToTheDescendantsWithWindowObjects) {
    CountingChild child(WM_IDLEUPDATECMDUI), grandChild(WM_IDLEUPDATECMDUI);
    ASSERT_TRUE(child.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), &bar, 1));
    ASSERT_TRUE(grandChild.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &child, 2));
    const HWND hRaw =
        ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 50, 0, 10, 10, bar.GetSafeHwnd(), (HMENU)3, NULL, NULL);
    ASSERT_NE(nullptr, hRaw);
    g_nRawChildIdle = 0;
    g_pfnRawChildProc = (WNDPROC)::SetWindowLongPtrW(hRaw, GWLP_WNDPROC, (LONG_PTR)&RawChildProc);

    EXPECT_EQ(0, bar.SendMessage(WM_IDLEUPDATECMDUI, FALSE, 0));
    EXPECT_EQ(1, child.m_nCount);
    EXPECT_EQ((WPARAM)TRUE, child.m_wLast);
    EXPECT_EQ(1, grandChild.m_nCount) << "descendants at every depth";
    EXPECT_EQ(0, g_nRawChildIdle) << "a window without a window object is left out";
    ::DestroyWindow(hRaw);
}

// A change of the system's theme refreshes the look's colours and repaints
// the bar with its children at once.
TEST_F(AppBarFixture, AThemeChangeRefreshesTheLooksColoursAndRepaintsAtOnce) {
    CountingChild child(WM_PAINT);
    ASSERT_TRUE(child.Create(L"STATIC", L"x", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), &bar, 1));
    FlushEvents();
    child.m_nCount = 0;
    look.ClearLog();
    bar.SendMessage(WM_THEMECHANGED);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnUpdateSystemColors));
    EXPECT_EQ(1, child.m_nCount) << "the child painted before the message returned";
}

TEST(AppBarWnd, WinesOwnShellRegistersAndRemovesTheBar) {
    RecordingLookScope look;
    ASSERT_EQ(nullptr, QelGlobalData::s_queries.pfnAppBarMessage) << "the system's shell is asked";
    CQelPAppBarWnd bar;
    ASSERT_TRUE(bar.CreateBar(L"Smoke", CRect(100, 100, 300, 200)));
    bar.SetNoSlideAnimation(TRUE);
    // Wine's desktop keeps application bars: the bar registers and takes the
    // top strip of the screen.
    ASSERT_TRUE(bar.SetSide(ABE_TOP));
    EXPECT_TRUE(bar.IsRegistered());
    EXPECT_TRUE(bar.IsDocked());
    EXPECT_EQ(CRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), 60), WindowRectOf(bar));
    bar.DestroyWindow();
    EXPECT_FALSE(bar.IsRegistered()) << "ABM_REMOVE at the window's end";
}
