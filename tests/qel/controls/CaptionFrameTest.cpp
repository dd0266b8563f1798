// The owner-drawn caption and frame of a library dialog, with a recording look
// that says it owner-draws frames: which caption buttons exist and where they
// sit, what the non-client hit test answers, what a press and a release on a
// button post, the border that comes back when the look stops drawing, the
// stay-active flag, the drop shadow, a maximized dialog whose frame changed
// and an iconic dialog's caption band.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPDialog.h"
#include "CQelPFrameCaptionButton.h"
#include "CQelPShadowManager.h"
#include "DialogTemplate.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

const CSize kButtonSize(20, 16);

// A recording look that owner-draws frames with buttons of kButtonSize.
struct OwnerDrawnButtonsLook : RecordingLookScope {
    OwnerDrawnButtonsLook() {
        Set(QelVMSlot_IsOwnerDrawnFrame, TRUE);
        Set<CSize>(QelVMSlot_GetNcButtonSize, kButtonSize);
    }
};

// A hidden, themed, top-level dialog of a style.
struct CaptionDialog {
    DialogTemplate t;
    CQelPDialog dlg;
    CaptionDialog(DWORD style, DWORD exStyle = 0) : t(L"caption", 200, 100, style) {
        dlg.EnableThemedDrawing(TRUE, TRUE);
        EXPECT_TRUE(dlg.CreateIndirect(t.get(), NULL));
        if (exStyle) {
            dlg.ModifyStyleEx(0, exStyle);
            while (!dlg.Impl.CaptionButtons.IsEmpty()) delete dlg.Impl.CaptionButtons.RemoveHead();
            dlg.Impl.UpdateCaptionButtons();
        }
    }
    ~CaptionDialog() {
        if (dlg.GetSafeHwnd()) dlg.DestroyWindow();
    }
    std::vector<UINT> Hits() {
        std::vector<UINT> hits;
        for (POSITION pos = dlg.Impl.CaptionButtons.GetHeadPosition(); pos;)
            hits.push_back(((CQelPFrameCaptionButton*)dlg.Impl.CaptionButtons.GetNext(pos))->GetHit());
        return hits;
    }
    CQelPFrameCaptionButton* Button(UINT hit) { return dlg.Impl.FindCaptionButton(hit); }
    // The screen point at the centre of a caption button.
    CPoint ScreenCentre(UINT hit) {
        CRect rectWindow;
        dlg.GetWindowRect(&rectWindow);
        return Button(hit)->GetRect().CenterPoint() + rectWindow.TopLeft();
    }
};

const DWORD kPopup = DS_MODALFRAME | WS_POPUP | WS_CAPTION;

TEST(OwnerDrawnCaption, ButtonsFollowTheWindowStyle) {
    OwnerDrawnButtonsLook look;
    const struct {
        DWORD style;
        DWORD exStyle;
        std::vector<UINT> hits;
    } cases[] = {
        {kPopup | WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX, 0, {19, 26, 27}},
        {kPopup | WS_SYSMENU | WS_MINIMIZEBOX, 0, {19, 27}},
        {kPopup | WS_SYSMENU, WS_EX_CONTEXTHELP, {19, 28}},
        {kPopup | WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX, WS_EX_TOOLWINDOW, {19}},
        {kPopup, 0, {}},
    };
    for (const auto& c : cases) {
        CaptionDialog d(c.style, c.exStyle);
        EXPECT_EQ(c.hits, d.Hits()) << "style 0x" << std::hex << c.style << " ex 0x" << c.exStyle;
    }
}

TEST(OwnerDrawnCaption, ButtonsAreLaidFromTheCaptionsRightEdgeAndCentred) {
    OwnerDrawnButtonsLook look;
    CaptionDialog d(kPopup | WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX);
    CRect caption = d.dlg.Impl.GetCaptionRect();
    CRect rectWindow;
    d.dlg.GetWindowRect(&rectWindow);
    CPoint client(0, 0);
    d.dlg.ClientToScreen(&client);
    caption.OffsetRect(client - rectWindow.TopLeft());  // window coordinates
    int h = std::min<int>(kButtonSize.cy, caption.Height() - 2);
    int top = caption.top + std::max(0, (caption.Height() - h) / 2);
    int left = caption.right - kButtonSize.cx;
    for (UINT hit : {19u, 26u, 27u}) {
        EXPECT_EQ(CRect(left, top, left + kButtonSize.cx, top + h), d.Button(hit)->GetRect()) << hit;
        left -= kButtonSize.cx;
    }
    EXPECT_GT(caption.Height(), 0);
}

TEST(OwnerDrawnCaption, HitTestAnswersGripSystemMenuCaptionAndButtons) {
    OwnerDrawnButtonsLook look;
    CaptionDialog d(kPopup | WS_SYSMENU | WS_MINIMIZEBOX);
    CRect client;
    d.dlg.GetClientRect(&client);
    d.dlg.Impl.SizeGripRect = CRect(client.right - 16, client.bottom - 16, client.right, client.bottom);
    CPoint grip(client.right - 4, client.bottom - 4);
    d.dlg.ClientToScreen(&grip);
    EXPECT_EQ((UINT)HTBOTTOMRIGHT, d.dlg.Impl.OnNcHitTest(grip));
    d.dlg.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    grip = CPoint(client.right - 4, client.bottom - 4);
    d.dlg.ClientToScreen(&grip);
    EXPECT_EQ((UINT)HTBOTTOMLEFT, d.dlg.Impl.OnNcHitTest(grip));
    d.dlg.ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
    d.dlg.Impl.SizeGripRect.SetRectEmpty();

    CRect caption = d.dlg.Impl.GetCaptionRect();
    CPoint sysMenu(caption.left + 2, caption.CenterPoint().y), middle(caption.CenterPoint());
    d.dlg.ClientToScreen(&sysMenu);
    d.dlg.ClientToScreen(&middle);
    EXPECT_EQ((UINT)HTSYSMENU, d.dlg.Impl.OnNcHitTest(sysMenu));
    EXPECT_EQ((UINT)HTCAPTION, d.dlg.Impl.OnNcHitTest(middle));
    EXPECT_EQ(19u, d.dlg.Impl.OnNcHitTest(d.ScreenCentre(19)));
    EXPECT_EQ(27u, d.dlg.Impl.OnNcHitTest(d.ScreenCentre(27)));
    CPoint inside(client.CenterPoint());
    d.dlg.ClientToScreen(&inside);
    EXPECT_EQ(0u, d.dlg.Impl.OnNcHitTest(inside)) << "the client area is the system's";
}

// The system command posted to a window, 0 when none.
UINT PostedSysCommand(HWND hwnd) {
    MSG msg;
    UINT cmd = 0;
    while (PeekMessageW(&msg, hwnd, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE)) cmd = (UINT)msg.wParam;
    return cmd;
}

TEST(OwnerDrawnCaption, PressAndReleaseOnCloseTheCloseCommandAndElsewhereNothing) {
    OwnerDrawnButtonsLook look;
    CaptionDialog d(kPopup | WS_SYSMENU | WS_MINIMIZEBOX);
    PostedSysCommand(d.dlg);
    d.dlg.Impl.TrackCaptionButtons(d.ScreenCentre(19));
    EXPECT_EQ(19, d.dlg.Impl.HotCaptionButton);
    d.dlg.Impl.OnLButtonDown(CPoint(0, 0));
    EXPECT_EQ(19, d.dlg.Impl.PressedCaptionButton);
    d.dlg.Impl.OnLButtonUp(CPoint(-100, -100));
    EXPECT_EQ((UINT)SC_CLOSE, PostedSysCommand(d.dlg));
    EXPECT_EQ(0, d.dlg.Impl.PressedCaptionButton);

    // Pressed on close, released over minimize: nothing.
    d.dlg.Impl.TrackCaptionButtons(d.ScreenCentre(19));
    d.dlg.Impl.OnLButtonDown(CPoint(0, 0));
    d.dlg.Impl.TrackCaptionButtons(d.ScreenCentre(27));
    d.dlg.Impl.OnLButtonUp(CPoint(-100, -100));
    EXPECT_EQ(0u, PostedSysCommand(d.dlg));

    d.dlg.Impl.TrackCaptionButtons(d.ScreenCentre(27));
    d.dlg.Impl.OnLButtonDown(CPoint(0, 0));
    d.dlg.Impl.OnLButtonUp(CPoint(-100, -100));
    EXPECT_EQ((UINT)SC_MINIMIZE, PostedSysCommand(d.dlg));
}

// A button is enabled by its system-menu item: a grayed close disables the
// close button, help stays enabled; without a system menu the buttons go.
TEST(OwnerDrawnCaption, ButtonsFollowTheirSystemMenuItemsAndGoWithTheSystemMenu) {
    OwnerDrawnButtonsLook look;
    CaptionDialog d(kPopup | WS_SYSMENU | WS_MINIMIZEBOX);
    HMENU hSysMenu = ::GetSystemMenu(d.dlg.GetSafeHwnd(), FALSE);
    ASSERT_TRUE(::IsMenu(hSysMenu));
    ::EnableMenuItem(hSysMenu, SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    ::EnableMenuItem(hSysMenu, SC_MINIMIZE, MF_BYCOMMAND | MF_ENABLED);
    d.dlg.Impl.UpdateCaptionButtonsState();
    EXPECT_FALSE(d.Button(19)->m_bEnabled);
    EXPECT_TRUE(d.Button(27)->m_bEnabled);
    ::EnableMenuItem(hSysMenu, SC_CLOSE, MF_BYCOMMAND | MF_ENABLED);
    d.dlg.Impl.UpdateCaptionButtonsState();
    EXPECT_TRUE(d.Button(19)->m_bEnabled);

    CaptionDialog help(kPopup | WS_SYSMENU, WS_EX_CONTEXTHELP);
    ASSERT_NE(nullptr, help.Button(28));
    help.dlg.Impl.UpdateCaptionButtonsState();
    EXPECT_TRUE(help.Button(28)->m_bEnabled);

    d.dlg.ModifyStyle(WS_SYSMENU, 0);
    d.dlg.Impl.UpdateCaptionButtonsState();
    EXPECT_TRUE(d.Hits().empty());
}

// Hovering a button makes it hot and captures the mouse; leaving every
// button releases the capture; a disabled button never becomes hot.
TEST(OwnerDrawnCaption, AHotButtonHoldsTheMouseUntilNoButtonIsHot) {
    OwnerDrawnButtonsLook look;
    CaptionDialog d(kPopup | WS_SYSMENU | WS_MINIMIZEBOX);
    CRect caption = d.dlg.Impl.GetCaptionRect();
    CPoint middle(caption.CenterPoint());
    d.dlg.ClientToScreen(&middle);

    d.dlg.Impl.TrackCaptionButtons(d.ScreenCentre(27));
    EXPECT_EQ(27, d.dlg.Impl.HotCaptionButton);
    EXPECT_EQ(d.dlg.GetSafeHwnd(), ::GetCapture());
    d.dlg.Impl.TrackCaptionButtons(d.ScreenCentre(19));
    EXPECT_EQ(19, d.dlg.Impl.HotCaptionButton);
    EXPECT_EQ(d.dlg.GetSafeHwnd(), ::GetCapture());
    d.dlg.Impl.TrackCaptionButtons(middle);
    EXPECT_EQ(0, d.dlg.Impl.HotCaptionButton);
    EXPECT_EQ(nullptr, ::GetCapture());

    ::EnableMenuItem(::GetSystemMenu(d.dlg.GetSafeHwnd(), FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    d.dlg.Impl.UpdateCaptionButtonsState();
    d.dlg.Impl.TrackCaptionButtons(d.ScreenCentre(19));
    EXPECT_EQ(0, d.dlg.Impl.HotCaptionButton);
    EXPECT_EQ(nullptr, ::GetCapture());
}

TEST(OwnerDrawnCaption, TheBorderComesBackOnlyWhenTheStyleHadOne) {
    OwnerDrawnButtonsLook look;
    CaptionDialog d(kPopup | WS_SYSMENU);
    EXPECT_TRUE(d.dlg.Impl.HadBorder);
    EXPECT_EQ(0u, d.dlg.GetStyle() & WS_BORDER) << "the system caption goes";
    EXPECT_GE(look.Count(QelVMSlot_OnSetWindowRegion), 1);
    look.Set(QelVMSlot_IsOwnerDrawnFrame, FALSE);
    d.dlg.Impl.UpdateThemedFrame();
    EXPECT_NE(0u, d.dlg.GetStyle() & WS_BORDER);

    look.Set(QelVMSlot_IsOwnerDrawnFrame, TRUE);
    d.dlg.Impl.UpdateThemedFrame();
    d.dlg.Impl.HadBorder = FALSE;
    look.Set(QelVMSlot_IsOwnerDrawnFrame, FALSE);
    d.dlg.Impl.UpdateThemedFrame();
    EXPECT_EQ(0u, d.dlg.GetStyle() & WS_BORDER) << "no border that was not there before";
}

TEST(OwnerDrawnCaption, NonClientSizeKeepsACaptionBandAndSkipsTheDefaultOnlyWhenMaximized) {
    OwnerDrawnButtonsLook look;
    CaptionDialog d(kPopup | WS_SYSMENU);
    NCCALCSIZE_PARAMS params = {};
    params.rgrc[0] = CRect(100, 100, 400, 300);
    EXPECT_FALSE(d.dlg.Impl.OnNcCalcSize(TRUE, &params));
    int pad = GetSystemMetrics(SM_CXPADDEDBORDER) + GetSystemMetrics(SM_CXBORDER);
    EXPECT_EQ(100 + pad, params.rgrc[0].left);
    EXPECT_EQ(100 + pad + GetSystemMetrics(SM_CYCAPTION), params.rgrc[0].top);
}

}  // namespace

// Without the system border the maximized window takes the work area of its
// monitor, leaving 2 pixels free on an edge where the taskbar hides itself.
TEST(OwnerDrawnCaption, WithoutTheSystemBorderTheMaximizedSizeIsTheWorkArea) {
    OwnerDrawnButtonsLook look;
    CaptionDialog d(kPopup);
    d.dlg.ModifyStyle(WS_CAPTION, 0);
    const BOOL savedKnown = g_QelGlobalData.bTaskbarAutoHideKnown;
    const DWORD savedEdges = g_QelGlobalData.dwTaskbarAutoHideEdges;
    g_QelGlobalData.bTaskbarAutoHideKnown = TRUE;
    g_QelGlobalData.dwTaskbarAutoHideEdges = 8;  // the bottom edge
    CRect window;
    d.dlg.GetWindowRect(&window);
    MONITORINFO mi = {sizeof(mi)};
    ASSERT_TRUE(::GetMonitorInfo(::MonitorFromPoint(window.CenterPoint(), MONITOR_DEFAULTTONEAREST), &mi));
    const CRect work(mi.rcWork), monitor(mi.rcMonitor);
    MINMAXINFO mmi = {};
    d.dlg.Impl.OnGetMinMaxInfo(&mmi);
    EXPECT_EQ(work.left - monitor.left, mmi.ptMaxPosition.x);
    EXPECT_EQ(work.top - monitor.top, mmi.ptMaxPosition.y);
    EXPECT_EQ(work.Width(), mmi.ptMaxSize.x);
    EXPECT_EQ(work.Height() - 2, mmi.ptMaxSize.y) << "2 pixels for the hidden taskbar";
    d.dlg.ModifyStyle(0, WS_BORDER);
    MINMAXINFO untouched = {};
    d.dlg.Impl.OnGetMinMaxInfo(&untouched);
    EXPECT_EQ(0, untouched.ptMaxSize.x) << "with a system border the system decides";
    g_QelGlobalData.bTaskbarAutoHideKnown = savedKnown;
    g_QelGlobalData.dwTaskbarAutoHideEdges = savedEdges;
}

namespace {

// A library dialog that logs the WM_SIZE kinds it gets and counts the
// WM_NCPAINT messages that ask for the whole frame (wParam 1).
class LoggingDialog : public CQelPDialog {
public:
    std::vector<WPARAM> sizes;
    int wholeFramePaints = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SIZE) sizes.push_back(wParam);
        if (message == WM_NCPAINT && wParam == 1) wholeFramePaints++;
        return CQelPDialog::WindowProc(message, wParam, lParam);
    }
};

struct LoggingCaptionDialog {
    DialogTemplate t;
    LoggingDialog dlg;
    explicit LoggingCaptionDialog(DWORD style) : t(L"caption", 200, 100, style) {
        dlg.EnableThemedDrawing(TRUE, TRUE);
        EXPECT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    }
    ~LoggingCaptionDialog() {
        if (dlg.GetSafeHwnd()) dlg.DestroyWindow();
    }
    bool StaysActive() const { return (dlg.m_nFlags & WF_STAYACTIVE) != 0; }
};

// A window that answers WM_FLOATSTATUS with a set value and counts the asks.
class FloatStatusWindow : public PopupHost {
public:
    LRESULT answer = 0;
    int asked = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_FLOATSTATUS && wParam == FS_SYNCACTIVE) {
            asked++;
            return answer;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

}  // namespace

// The dialog keeps looking active while it is the window activated, or while
// the window activated instead syncs its activation with it; with no window
// activated at all the whole frame is repainted.
TEST(OwnerDrawnCaption, ActivationKeepsTheStayActiveFlagForItselfAndForWindowsThatSyncActivation) {
    OwnerDrawnButtonsLook look;
    LoggingCaptionDialog d(kPopup | WS_SYSMENU);
    FloatStatusWindow syncing, plain;
    syncing.answer = 1;
    d.dlg.m_nFlags &= ~WF_STAYACTIVE;
    d.dlg.Impl.OnActivate(WA_ACTIVE, &plain);
    EXPECT_TRUE(d.StaysActive()) << "the dialog itself becomes active";
    EXPECT_EQ(0, plain.asked);
    d.dlg.Impl.OnActivate(WA_INACTIVE, &syncing);
    EXPECT_TRUE(d.StaysActive()) << "the window activated syncs with the dialog";
    EXPECT_EQ(1, syncing.asked);
    d.dlg.Impl.OnActivate(WA_INACTIVE, &plain);
    EXPECT_FALSE(d.StaysActive()) << "the window activated does not sync";
    EXPECT_EQ(1, plain.asked);
    d.dlg.m_nFlags |= WF_STAYACTIVE;
    d.dlg.wholeFramePaints = 0;
    d.dlg.Impl.OnActivate(WA_INACTIVE, NULL);
    EXPECT_FALSE(d.StaysActive());
    EXPECT_EQ(1, d.dlg.wholeFramePaints) << "no window activated";
    d.dlg.wholeFramePaints = 0;
    d.dlg.Impl.OnActivate(WA_INACTIVE, &plain);
    EXPECT_EQ(0, d.dlg.wholeFramePaints);
}

// The drop shadow of an owner-drawn caption shows while the dialog is active
// or stays active, and only while it is enabled; minimizing hides it, and it
// goes when the look stops drawing the caption, unless theming keeps it.
TEST(OwnerDrawnCaption, TheShadowFollowsActivationEnablingAndMinimizing) {
    OwnerDrawnButtonsLook look;
    look.Set(QelVMSlot_UsesOwnerDrawnCaption, TRUE);
    ASSERT_FALSE(g_QelGlobalData.bIsNT4 || g_QelGlobalData.bIsWin9x);
    CaptionDialog d(kPopup | WS_SYSMENU);
    CQelPShadowManager* shadow = d.dlg.Impl.ShadowManager;
    ASSERT_NE(nullptr, shadow);
    EXPECT_EQ(CSize(6, 6), shadow->GetShadowSize());
    d.dlg.m_nFlags &= ~WF_STAYACTIVE;
    const struct {
        BOOL active, staysActive, enabled, shown;
    } cases[] = {
        {TRUE, FALSE, TRUE, TRUE},   {FALSE, FALSE, TRUE, FALSE}, {FALSE, TRUE, TRUE, TRUE},
        {TRUE, FALSE, FALSE, FALSE}, {FALSE, TRUE, FALSE, FALSE}, {TRUE, TRUE, TRUE, TRUE},
    };
    for (const auto& c : cases) {
        ::EnableWindow(d.dlg.GetSafeHwnd(), c.enabled);
        if (c.staysActive)
            d.dlg.m_nFlags |= WF_STAYACTIVE;
        else
            d.dlg.m_nFlags &= ~WF_STAYACTIVE;
        d.dlg.Impl.ShowShadow(c.active);
        EXPECT_EQ(!!c.shown, !!shadow->IsShown())
            << "active " << c.active << " stays active " << c.staysActive << " enabled " << c.enabled;
    }
    d.dlg.Impl.OnSysCommand(SC_MINIMIZE | 2);
    EXPECT_FALSE(shadow->IsShown()) << "minimizing hides it";
    d.dlg.Impl.ShowShadow(TRUE);
    d.dlg.Impl.OnSysCommand(SC_MAXIMIZE);
    EXPECT_TRUE(shadow->IsShown());

    d.dlg.Impl.KeepShadow = TRUE;
    look.Set(QelVMSlot_UsesOwnerDrawnCaption, FALSE);
    d.dlg.Impl.UpdateThemedFrame();
    EXPECT_EQ(shadow, d.dlg.Impl.ShadowManager) << "theming keeps the shadow";
    d.dlg.Impl.KeepShadow = FALSE;
    d.dlg.Impl.UpdateThemedFrame();
    EXPECT_EQ(nullptr, d.dlg.Impl.ShadowManager);
}

// A maximized dialog whose border goes when the look starts drawing its
// frame is restored (minimized when the look does not draw the caption) and
// maximized again, so that the new frame applies; with no style change it is
// left alone.
TEST(OwnerDrawnCaption, AMaximizedDialogWhoseFrameChangedIsShownMaximizedAgain) {
    for (BOOL lookDrawsCaption : {TRUE, FALSE}) {
        OwnerDrawnButtonsLook look;
        look.Set(QelVMSlot_IsOwnerDrawnCaption, lookDrawsCaption);
        LoggingCaptionDialog d(kPopup | WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX);
        d.dlg.ShowWindow(SW_MAXIMIZE);
        ASSERT_TRUE(d.dlg.IsZoomed());
        look.Set(QelVMSlot_IsOwnerDrawnFrame, FALSE);
        d.dlg.Impl.UpdateThemedFrame();
        ASSERT_NE(0u, d.dlg.GetStyle() & WS_BORDER);
        look.Set(QelVMSlot_IsOwnerDrawnFrame, TRUE);
        d.dlg.sizes.clear();
        d.dlg.Impl.UpdateThemedFrame();
        EXPECT_EQ(0u, d.dlg.GetStyle() & WS_BORDER);
        const WPARAM between = lookDrawsCaption ? SIZE_RESTORED : SIZE_MINIMIZED;
        const WPARAM other = lookDrawsCaption ? SIZE_MINIMIZED : SIZE_RESTORED;
        auto& sizes = d.dlg.sizes;
        EXPECT_NE(sizes.end(), std::find(sizes.begin(), sizes.end(), between))
            << "look draws caption " << lookDrawsCaption;
        EXPECT_EQ(sizes.end(), std::find(sizes.begin(), sizes.end(), other))
            << "look draws caption " << lookDrawsCaption;
        ASSERT_FALSE(sizes.empty());
        EXPECT_EQ((WPARAM)SIZE_MAXIMIZED, sizes.back());
        EXPECT_TRUE(d.dlg.IsZoomed());

        sizes.clear();
        d.dlg.Impl.UpdateThemedFrame();
        EXPECT_EQ(sizes.end(), std::find(sizes.begin(), sizes.end(), (WPARAM)SIZE_RESTORED)) << "no style change";
        EXPECT_EQ(sizes.end(), std::find(sizes.begin(), sizes.end(), (WPARAM)SIZE_MINIMIZED)) << "no style change";
    }
}

// An iconic dialog's caption band has no borders, is narrowed by the dialog
// frame width on each side and is centred vertically in the window.
TEST(OwnerDrawnCaption, AnIconicDialogsCaptionBandIsNarrowedAndCentred) {
    OwnerDrawnButtonsLook look;
    CaptionDialog d(kPopup | WS_SYSMENU | WS_MINIMIZEBOX);
    d.dlg.ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(d.dlg.IsIconic());
    CRect window;
    d.dlg.GetWindowRect(&window);
    d.dlg.ScreenToClient(&window);
    const int frame = ::GetSystemMetrics(SM_CXDLGFRAME), height = ::GetSystemMetrics(SM_CYCAPTION);
    ASSERT_GT(frame, 0);
    const int top = window.top + (window.Height() - height) / 2;
    EXPECT_EQ(CRect(window.left + frame, top, window.right - frame, top + height), d.dlg.Impl.GetCaptionRect());
}

// A maximized dialog whose border comes back when the look stops drawing its
// frame is placed at its window rectangle grown by the new frame, moved down
// by the caption height.
TEST(OwnerDrawnCaption, AMaximizedDialogGettingItsBorderBackIsPlacedByTheNewFrame) {
    OwnerDrawnButtonsLook look;
    LoggingCaptionDialog d(kPopup | WS_SYSMENU | WS_MAXIMIZEBOX);
    d.dlg.ShowWindow(SW_MAXIMIZE);
    ASSERT_TRUE(d.dlg.IsZoomed());
    ASSERT_EQ(0u, d.dlg.GetStyle() & WS_BORDER);
    CRect before;
    d.dlg.GetWindowRect(&before);
    look.Set(QelVMSlot_IsOwnerDrawnFrame, FALSE);
    d.dlg.Impl.UpdateThemedFrame();
    ASSERT_NE(0u, d.dlg.GetStyle() & WS_BORDER);
    CRect expected = before;
    d.dlg.CalcWindowRect(&expected);
    expected.top += d.dlg.Impl.GetCaptionHeight();
    CRect after;
    d.dlg.GetWindowRect(&after);
    EXPECT_EQ(expected, after);
}

// A child dialog updates its caption buttons as well: it is told of the
// update (and its frame is redrawn), though it has no caption of its own.
TEST(OwnerDrawnCaption, AChildOwnerIsToldOfTheCaptionUpdate) {
    OwnerDrawnButtonsLook look;
    CaptionDialog host(kPopup | WS_SYSMENU);
    DialogTemplate t(L"child", 100, 50, DS_CONTROL | WS_CHILD);
    CQelPDialog child;
    child.EnableThemedDrawing(TRUE);
    ASSERT_TRUE(child.CreateIndirect(t.get(), &host.dlg));
    MessageRecorder rec(child.GetSafeHwnd());
    child.Impl.UpdateThemedFrame();
    EXPECT_EQ(1, rec.Count(QelM_ONAFTERUPDATECAPTION));
    child.DestroyWindow();
}
