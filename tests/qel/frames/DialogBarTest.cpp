// The dialog bar: a docking pane made from a dialog template whose content
// scrolls when the pane is smaller than the template.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "AppRegistryScope.h"
#include "CQelPControlsLayout.h"
#include "CQelPDialogBar.h"
#include "CQelPWorkspace.h"
#include "PaneFixture.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"

namespace {

class DialogBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
        ASSERT_TRUE(bar.Create(L"Dialog", frame.Frame(), TRUE, 2101u, (UINT)(WS_CHILD | WS_VISIBLE | CBRS_LEFT), 501u));
        content = bar.GetContentSize();
    }
    // The client area takes cx x cy (the caption stays above it).
    void SizeClient(int cx, int cy) {
        CRect rectWindow, rectClient;
        bar.GetWindowRect(&rectWindow);
        bar.GetClientRect(&rectClient);
        bar.MoveWindow(0, 0, cx + rectWindow.Width() - rectClient.Width(),
                       cy + rectWindow.Height() - rectClient.Height());
    }
    DockingFrame frame{FALSE};
    CQelPDialogBar bar;
    CSize content;
};

TEST_F(DialogBarTest, TheTemplateGivesTheContentAndThePaneSize) {
    EXPECT_GT(content.cx, 100);
    EXPECT_GT(content.cy, 100);
    EXPECT_EQ(501, bar.GetDlgCtrlID());
    EXPECT_NE(nullptr, bar.GetDlgItem(1002));
    CRect rectWindow;
    bar.GetWindowRect(&rectWindow);
    EXPECT_EQ(content.cy + bar.GetCaptionHeight(), rectWindow.Height());
    EXPECT_EQ(0x80000001u, (UINT)RUNTIME_CLASS(CQelPDialogBar)->m_wSchema);
}

TEST_F(DialogBarTest, APaneLargerThanItsTemplateShowsNoScrollButtonsAndIgnoresTheWheel) {
    SizeClient(content.cx + 40, content.cy + 40);
    for (UINT nHit = 29; nHit <= 32; nHit++) EXPECT_TRUE(bar.GetScrollButton(nHit)->m_bHidden) << nHit;
    bar.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-120), 0);
    EXPECT_EQ(CPoint(0, 0), bar.GetScrollOffset());
}

// A wheel turn the content cannot follow (up, at the top) is kept by the pane
// only when the workspace routes the wheel; otherwise it goes on by default.
TEST_F(DialogBarTest, AWheelPastTheTopIsKeptOnlyWhenTheWorkspaceRoutesTheWheel) {
    SizeClient(content.cx + 40, content.cy - 60);
    ASSERT_TRUE(bar.CanScrollVert(FALSE));
    ASSERT_FALSE(bar.CanScrollVert(TRUE));
    const WPARAM wUp = MAKEWPARAM(0, (WORD)(short)120);
    EXPECT_EQ(0, bar.SendMessage(WM_MOUSEWHEEL, wUp, 0)) << "no workspace";
    AppRegistryScope registry(L"DialogBarWheel");
    CQelPWorkspace workspace;
    workspace.m_bRouteMouseWheel = TRUE;
    EXPECT_EQ(1, bar.SendMessage(WM_MOUSEWHEEL, wUp, 0));
    workspace.m_bRouteMouseWheel = FALSE;
    EXPECT_EQ(0, bar.SendMessage(WM_MOUSEWHEEL, wUp, 0));
    EXPECT_EQ(CPoint(0, 0), bar.GetScrollOffset());
}

TEST_F(DialogBarTest, ScrollingDownFromTheTopMovesALineAndTheButtonSize) {
    SizeClient(content.cx + 40, content.cy - 60);
    ASSERT_TRUE(bar.CanScrollVert(FALSE));
    EXPECT_FALSE(bar.GetScrollButton(30)->m_bHidden);
    CRect rectButton;
    bar.GetDlgItem(1002)->GetWindowRect(&rectButton);
    const int s = bar.GetScrollButtonSize();
    bar.OnScrollClient(0x01FF);
    EXPECT_EQ(CPoint(0, 5 + s), bar.GetScrollOffset());
    CRect rectMoved;
    bar.GetDlgItem(1002)->GetWindowRect(&rectMoved);
    EXPECT_EQ(rectButton.top - (5 + s), rectMoved.top);
    // Back to the top: within the button's room the room is given back.
    bar.OnScrollClient(0x00FF);
    EXPECT_EQ(CPoint(0, 0), bar.GetScrollOffset());
}

TEST_F(DialogBarTest, PageRightMovesTheClientWidthCappedAtTheRange) {
    SizeClient(content.cx - 80, content.cy + 40);
    ASSERT_TRUE(bar.CanScrollHorz(FALSE));
    CRect rectClient;
    bar.GetClientRect(&rectClient);
    const int s = bar.GetScrollButtonSize();
    bar.OnScrollClient(0xFF03);
    EXPECT_EQ(std::min((int)rectClient.Width() + s, (int)bar.GetScrollRange().cx), bar.GetScrollOffset().x);
    EXPECT_EQ(bar.GetScrollRange().cx, bar.GetScrollOffset().x);  // the page is wider than the range
    bar.OnScrollClient(0xFF06);                                   // to the start
    EXPECT_EQ(0, bar.GetScrollOffset().x);
}

// A right-to-left pane offers no sideways scrolling: no left or right
// button, no sideways pan. A program that asks for a sideways move still
// gets it.
TEST_F(DialogBarTest, ARightToLeftPaneOffersNoSidewaysScrolling) {
    bar.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    SizeClient(content.cx - 80, content.cy + 40);
    EXPECT_FALSE(bar.CanScrollHorz(FALSE));
    EXPECT_FALSE(bar.CanScrollHorz(TRUE));
    EXPECT_TRUE(bar.GetScrollButton(31)->m_bHidden);
    EXPECT_TRUE(bar.GetScrollButton(32)->m_bHidden);
    CSize sizeOver(0, 0);
    EXPECT_TRUE(bar.OnGesturePan(CPoint(50, 50), CPoint(30, 50), sizeOver));
    EXPECT_EQ(0, bar.GetScrollOffset().x);
    EXPECT_EQ(CSize(5, 0), sizeOver);
    ASSERT_GT(bar.GetScrollRange().cx, 0);
    bar.OnScrollClient(0xFF01);
    EXPECT_EQ(std::min(5 + bar.GetScrollButtonSize(), (int)bar.GetScrollRange().cx), bar.GetScrollOffset().x);
    // The layout direction a bar takes is process-wide: later bars are left-to-right again.
    bar.ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
}

TEST_F(DialogBarTest, APanScrollsALineOrReportsTheOverPan) {
    SizeClient(content.cx + 40, content.cy - 60);
    CSize sizeOver(0, 0);
    EXPECT_TRUE(bar.OnGesturePan(CPoint(50, 50), CPoint(50, 30), sizeOver));  // finger up: content down
    EXPECT_EQ(5 + bar.GetScrollButtonSize(), bar.GetScrollOffset().y);
    EXPECT_EQ(CSize(0, 0), sizeOver);
    bar.OnScrollClient(0x06FF);
    EXPECT_TRUE(bar.OnGesturePan(CPoint(50, 50), CPoint(50, 70), sizeOver));  // nothing above
    EXPECT_EQ(CSize(0, 5), sizeOver);
    // Sideways: a line right for a move to the left, nothing left of the start.
    SizeClient(content.cx - 80, content.cy + 40);
    sizeOver = CSize(0, 0);
    EXPECT_TRUE(bar.OnGesturePan(CPoint(50, 50), CPoint(30, 50), sizeOver));
    EXPECT_EQ(5 + bar.GetScrollButtonSize(), bar.GetScrollOffset().x);
    EXPECT_EQ(CSize(0, 0), sizeOver);
    bar.OnScrollClient(0xFF06);
    EXPECT_TRUE(bar.OnGesturePan(CPoint(50, 50), CPoint(70, 50), sizeOver));
    EXPECT_EQ(CSize(5, 0), sizeOver);
}

// The layout of a dialog bar lays its controls out over the scrolled content:
// its container is the client area shifted back by the scroll offset.
TEST_F(DialogBarTest, TheLayoutContainerFollowsTheScrollOffset) {
    bar.m_Impl.EnableLayout(TRUE, NULL, FALSE);
    ASSERT_NE(nullptr, bar.m_Impl.Layout);
    ASSERT_TRUE(bar.m_Impl.Layout->Create(&bar));
    SizeClient(content.cx + 40, content.cy - 60);
    CRect rectClient;
    bar.GetClientRect(&rectClient);
    CRect rectHost;
    bar.m_Impl.Layout->GetHostWndRect(rectHost);
    EXPECT_EQ(rectClient, rectHost) << "not scrolled";
    bar.OnScrollClient(0x01FF);
    const CPoint ptScroll = bar.GetScrollOffset();
    ASSERT_GT(ptScroll.y, 0);
    bar.m_Impl.Layout->GetHostWndRect(rectHost);
    EXPECT_EQ(CRect(-ptScroll.x, -ptScroll.y, rectClient.right, rectClient.bottom), rectHost);
    bar.m_Impl.EnableLayout(FALSE, NULL, FALSE);
}

// With the dialog implementation's style on, the background is the look's dialog fill, or
// with the owner's dialog-paint flag the bars' themed fill; the info tips
// are drawn over it either way.
TEST_F(DialogBarTest, TheBackgroundIsTheDialogFillOrTheBarsFillAndTheInfoTipsGoOverIt) {
    RecordingLookScope look;
    bar.m_Impl.AddInfoTip(1002, L"Tip");
    bar.m_Impl.UpdateToolTips();
    HWND hwndCtrl = ::GetDlgItem(bar.GetSafeHwnd(), 1002);
    ASSERT_NE(nullptr, hwndCtrl);
    CQelPControlInfoTip info;
    ASSERT_TRUE(bar.m_Impl.InfoTips.Lookup(hwndCtrl, info));
    EXPECT_TRUE(info.m_rectImage.IsRectEmpty());
    bar.m_Impl.EnableThemedDrawing(TRUE, FALSE, NULL);
    ASSERT_TRUE(bar.m_Impl.ThemedDrawing);
    CClientDC dc(&bar);
    look.ClearLog();
    bar.SendMessage(WM_ERASEBKGND, (WPARAM)dc.GetSafeHdc());
    EXPECT_EQ(1, look.Count(QelVMSlot_OnFillDialogBackground));
    EXPECT_EQ(0, look.Count(QelVMSlot_FillThemedBarBackground));
    ASSERT_TRUE(bar.m_Impl.InfoTips.Lookup(hwndCtrl, info));
    EXPECT_FALSE(info.m_rectImage.IsRectEmpty()) << "the info tip was drawn";
    bar.m_bDialogPaint = TRUE;
    look.ClearLog();
    bar.SendMessage(WM_ERASEBKGND, (WPARAM)dc.GetSafeHdc());
    EXPECT_EQ(0, look.Count(QelVMSlot_OnFillDialogBackground));
    EXPECT_EQ(1, look.Count(QelVMSlot_FillThemedBarBackground));
}

// Moving onto another info tip (or off one) pops the tooltip shown and
// remembers the tip under the cursor.
TEST_F(DialogBarTest, MovingOntoAnotherInfoTipRemembersIt) {
    bar.m_Impl.AddInfoTip(1002, L"Tip");
    bar.m_Impl.UpdateToolTips();
    ASSERT_NE(nullptr, bar.m_Impl.ToolTip);
    HWND hwndCtrl = ::GetDlgItem(bar.GetSafeHwnd(), 1002);
    CClientDC dc(&bar);
    bar.SendMessage(WM_ERASEBKGND, (WPARAM)dc.GetSafeHdc());
    CQelPControlInfoTip info;
    ASSERT_TRUE(bar.m_Impl.InfoTips.Lookup(hwndCtrl, info));
    ASSERT_FALSE(info.m_rectImage.IsRectEmpty());
    const CPoint ptTip = info.m_rectImage.CenterPoint();
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptTip.x, ptTip.y));
    EXPECT_EQ(hwndCtrl, bar.m_Impl.LastInfoTip);
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
    EXPECT_EQ(nullptr, bar.m_Impl.LastInfoTip);
}

// The text of an info tip comes from the dialog implementation; the pane's
// own caption-button tips stay answered too.
TEST_F(DialogBarTest, AnInfoTipsTextComesFromTheDialogImplementation) {
    bar.m_Impl.AddInfoTip(1002, L"Tip");
    bar.m_Impl.UpdateToolTips();
    ASSERT_NE(nullptr, bar.m_Impl.ToolTip);
    HWND hwndCtrl = ::GetDlgItem(bar.GetSafeHwnd(), 1002);
    CClientDC dc(&bar);
    bar.SendMessage(WM_ERASEBKGND, (WPARAM)dc.GetSafeHdc());
    CQelPControlInfoTip info;
    ASSERT_TRUE(bar.m_Impl.InfoTips.Lookup(hwndCtrl, info));
    ASSERT_FALSE(info.m_rectImage.IsRectEmpty());
    CPoint pt = info.m_rectImage.CenterPoint();
    bar.ClientToScreen(&pt);
    ::SetCursorPos(pt.x, pt.y);
    NMTTDISPINFOW disp = {};
    disp.hdr.hwndFrom = bar.m_Impl.ToolTip->GetSafeHwnd();
    disp.hdr.idFrom = 101;
    disp.hdr.code = TTN_GETDISPINFOW;
    bar.SendMessage(WM_NOTIFY, 0, (LPARAM)&disp);
    ASSERT_NE(nullptr, disp.lpszText);
    EXPECT_STREQ(L"Tip", disp.lpszText);
    ::SetCursorPos(0, 0);
}

// A size change takes the dialog implementation's tooltip area along: the
// whole client area.
TEST_F(DialogBarTest, TheDialogToolTipCoversTheClientAreaAfterASizeChange) {
    bar.m_Impl.UpdateToolTips();
    ASSERT_NE(nullptr, bar.m_Impl.ToolTip);
    SizeClient(content.cx - 30, content.cy - 20);
    TOOLINFOW ti = {};
    ti.cbSize = sizeof(ti);
    ti.hwnd = bar.GetSafeHwnd();
    ti.uId = 101;
    ASSERT_TRUE(bar.m_Impl.ToolTip->SendMessage(TTM_GETTOOLINFOW, 0, (LPARAM)&ti));
    CRect rectClient;
    bar.GetClientRect(&rectClient);
    EXPECT_EQ(rectClient, CRect(ti.rect));
}

// The pane is themed through its dialog implementation's visual-manager
// style: its background and its static controls' colours follow that style,
// and the pane window's own drawing flag alone themes nothing.
TEST_F(DialogBarTest, TheDialogImplementationsStyleThemesTheBackgroundAndTheControlColours) {
    RecordingLookScope look;
    CWnd* pStatic = bar.GetDlgItem(1001);
    ASSERT_NE(nullptr, pStatic);
    struct Case {
        const char* what;
        BOOL bImplStyle;   // the dialog implementation's style
        BOOL bWindowFlag;  // the pane window's own flag (QelM_ONSETCONTROLVMMODE)
    } cases[] = {
        {"the window's flag only", FALSE, TRUE},
        {"the dialog implementation's style", TRUE, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar.m_Impl.ThemedDrawing = c.bImplStyle;
        bar.SendMessage(QelM_ONSETCONTROLVMMODE, c.bWindowFlag);
        CClientDC dc(&bar);
        look.ClearLog();
        bar.SendMessage(WM_ERASEBKGND, (WPARAM)dc.GetSafeHdc());
        EXPECT_EQ(c.bImplStyle ? 1 : 0, look.Count(QelVMSlot_OnFillDialogBackground));
        const HBRUSH hbr = (HBRUSH)bar.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)dc.GetSafeHdc(), (LPARAM)pStatic->m_hWnd);
        const HBRUSH hbrThemed = bar.m_Impl.OnCtlColor(&dc, pStatic, CTLCOLOR_STATIC);
        ASSERT_NE(nullptr, hbrThemed);
        EXPECT_EQ(c.bImplStyle, hbr == hbrThemed);
    }
    bar.m_Impl.ThemedDrawing = FALSE;
    bar.SendMessage(QelM_ONSETCONTROLVMMODE, FALSE);
}

// A bar whose dialog implementation has its style on before the bar is made
// themes the template's controls when the dialog is initialised.
TEST_F(DialogBarTest, ABarMadeWithTheStyleOnThemesItsControlsAtInitialisation) {
    CQelPDialogBar themed;
    themed.m_Impl.EnableThemedDrawing(TRUE, FALSE, NULL);
    ASSERT_TRUE(themed.Create(L"Themed", frame.Frame(), TRUE, 2101u, (UINT)(WS_CHILD | CBRS_LEFT), 502u));
    EXPECT_GT(themed.m_Impl.ControlObjects.GetSize(), 0) << "the controls were not subclassed";
    themed.DestroyWindow();
}

// The pane is made through the bars' own creation: the tabbed style picks
// the class of the tabbed pane it forms with another pane, and the pane
// remembers its size as its floating size.
class TabbedStyleDialogBar : public CQelPDialogBar {
public:
    using CQelPDialogBar::m_pTabbedControlBarRTC;
};

TEST_F(DialogBarTest, TheTabbedStylePicksTheTabbedPaneClassAndThePaneFloatsAtItsOwnSize) {
    struct Case {
        DWORD dwTabbedStyle;
        const char* pszClass;
    } cases[] = {{0x40, "CQelPOutlookBar"}, {0x20, "CQelPTabbedControlBar"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszClass);
        TabbedStyleDialogBar tabbed;
        ASSERT_TRUE(
            tabbed.Create(L"Tabbed", frame.Frame(), TRUE, 2101u, (UINT)(WS_CHILD | CBRS_LEFT), 503u, c.dwTabbedStyle));
        ASSERT_NE(nullptr, tabbed.m_pTabbedControlBarRTC);
        EXPECT_STREQ(c.pszClass, tabbed.m_pTabbedControlBarRTC->m_lpszClassName);
        CRect rectPane;
        tabbed.GetWindowRect(&rectPane);
        EXPECT_EQ(rectPane.Size(), tabbed.m_recentDockInfo.m_rectRecentFloatingRect.Size());
        tabbed.DestroyWindow();
    }
}

// The process-wide docking mode set for a scope (the looks set their own).
class DialogBarDockingModeScope {
public:
    explicit DialogBarDockingModeScope(int nMode) : saved_(CQelPDockManager::GetDockingMode()) {
        CQelPDockManager::SetDockingMode(nMode);
    }
    ~DialogBarDockingModeScope() { CQelPDockManager::SetDockingMode(saved_); }

private:
    int saved_;
};

// A docked dialog bar dragged by its caption in the default (outline)
// docking mode shows the outline and floats where it is dropped.
TEST_F(DialogBarTest, TheCaptionDraggedInTheDefaultModeFloatsThePane) {
    DialogBarDockingModeScope mode(QelDockOutline);
    bar.SetEnabledAlignment(CBRS_ALIGN_ANY);
    ASSERT_TRUE(bar.DockToFrameWindow(CBRS_ALIGN_LEFT));
    ASSERT_EQ(QelDockOutline, bar.GetDockingMode());
    ASSERT_EQ(nullptr, bar.GetParentMiniFrame(TRUE));
    CRect rectPane;
    bar.GetWindowRect(&rectPane);
    CPoint ptCaption(rectPane.left + 40, rectPane.top + 5);
    ::SetCursorPos(ptCaption.x, ptCaption.y);
    bar.ScreenToClient(&ptCaption);
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptCaption.x, ptCaption.y));
    ASSERT_EQ(bar.GetSafeHwnd(), ::GetCapture()) << "the caption press did not start a drag";
    CRect rectClient = frame.Client();
    frame.Frame()->ClientToScreen(&rectClient);
    const CPoint ptDrop = rectClient.CenterPoint();
    ::SetCursorPos(ptDrop.x, ptDrop.y);
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, 0);
    bar.SendMessage(WM_LBUTTONUP, 0, 0);
    ::SetCursorPos(0, 0);
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_NE(nullptr, bar.GetParentMiniFrame(TRUE)) << "the pane did not float";
}

// A press goes to the pane where the point hits its caption, a caption button
// or a scroll button (even one not being tracked); anywhere else the
// controls have it and the pane starts nothing.
TEST_F(DialogBarTest, APressOnTheCaptionOrItsButtonsIsThePanesAndElsewhereTheControls) {
    DialogBarDockingModeScope mode(QelDockOutline);
    bar.SetEnabledAlignment(CBRS_ALIGN_ANY);
    ASSERT_TRUE(bar.DockToFrameWindow(CBRS_ALIGN_LEFT));
    CRect rectPane;
    bar.GetWindowRect(&rectPane);
    // The first screen point of the caption row whose hit test answers nHit.
    auto pointOf = [&](int nHit, CPoint& pt) {
        for (int y = rectPane.top; y < rectPane.top + bar.GetCaptionHeight() + 2; y++)
            for (int x = rectPane.left; x < rectPane.right; x++)
                if (bar.HitTest(CPoint(x, y), TRUE) == nHit) {
                    pt = CPoint(x, y);
                    return true;
                }
        return false;
    };
    struct Case {
        const char* what;
        int nHit;    // where the press lands (HTCLIENT: the client area)
        bool bPane;  // the pane's handler starts its drag
    } cases[] = {{"caption", HTCAPTION, true}, {"close button", QelHTCLOSE, true}, {"client area", HTCLIENT, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPoint pt;
        if (c.nHit == HTCLIENT) {
            CRect rectClient;
            bar.GetClientRect(&rectClient);
            pt = CPoint(rectClient.right - 2, rectClient.bottom - 2);
            bar.ClientToScreen(&pt);
        } else {
            ASSERT_TRUE(pointOf(c.nHit, pt));
        }
        ::SetCursorPos(pt.x, pt.y);
        bar.ScreenToClient(&pt);
        ASSERT_EQ(nullptr, ::GetCapture());
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        EXPECT_EQ(c.bPane ? bar.GetSafeHwnd() : nullptr, ::GetCapture());
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        if (::GetCapture() != NULL) ::ReleaseCapture();
        EXPECT_EQ(nullptr, bar.GetParentMiniFrame(TRUE)) << "a press without a move floats nothing";
    }
    ::SetCursorPos(0, 0);
}

}  // namespace
