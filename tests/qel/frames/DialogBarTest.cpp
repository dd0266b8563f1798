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

TEST_F(DialogBarTest, ARightToLeftPaneNeverScrollsSideways) {
    bar.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    SizeClient(content.cx - 80, content.cy + 40);
    EXPECT_FALSE(bar.CanScrollHorz(FALSE));
    EXPECT_FALSE(bar.CanScrollHorz(TRUE));
    bar.OnScrollClient(0xFF01);
    EXPECT_EQ(0, bar.GetScrollOffset().x);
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

// With the look's style on, the background is the look's dialog fill, or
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
    bar.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    ASSERT_TRUE(bar.IsVisualManagerStyle());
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

}  // namespace
