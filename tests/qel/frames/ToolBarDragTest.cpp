// Real toolbars on the top dock bar dragged by their grippers: along the row,
// across into a row of their own, off the dock bar into a floating frame, and
// a press on a button that drags nothing.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPMiniFrameWnd.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "DockingFixture.h"
#include "ToolbarTestState.h"

namespace {

// Two toolbars of three buttons each, side by side in one row of the top
// dock bar of a library frame.
struct TwoToolBars {
    ToolbarTestState state;
    DockingFrame f;
    std::vector<std::unique_ptr<CQelPToolBar>> bars;
    CQelPDockBar* top = NULL;

    TwoToolBars() {
        top = f.DockBar(CBRS_ALIGN_TOP);
        for (UINT n = 0; n < 2; n++) {
            bars.push_back(std::make_unique<CQelPToolBar>());
            CQelPToolBar* pBar = bars.back().get();
            EXPECT_TRUE(pBar->Create(f.Frame(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE900 + 0x20 + n));
            for (UINT i = 0; i < 3; i++) pBar->InsertButton(CQelPToolbarButton(0x9700 + 0x10 * n + i, 0));
            pBar->SetDockingMode(1);
            pBar->SetEnabledAlignment(CBRS_ALIGN_ANY);
            const CSize size = pBar->CalcFixedLayout(FALSE, TRUE);
            CRect rect(CPoint(n == 0 ? 0 : 300, 0), size);
            top->ClientToScreen(&rect);
            f.Manager().AttachBarToDockSite(pBar, top->GetDockBarID(), &rect);
        }
    }
    CQelPToolBar* Bar(int n) { return bars[n].get(); }

    // The middle of the gripper in screen coordinates.
    static CPoint Gripper(CQelPToolBar* pBar) {
        CRect rectWindow, rectClient;
        pBar->GetWindowRect(&rectWindow);
        pBar->GetClientRect(&rectClient);
        pBar->ClientToScreen(&rectClient);
        return CPoint((rectWindow.left + rectClient.left) / 2, rectClient.CenterPoint().y);
    }
    // Presses at a screen point, moves the cursor by the steps, releases;
    // the moves and the release go to the window that holds the capture, as
    // the mouse's would.
    static void Drag(CQelPToolBar* pBar, CPoint ptStart, const std::vector<CSize>& steps) {
        SetCursorPos(ptStart.x, ptStart.y);
        ASSERT_EQ(HTCLIENT, pBar->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptStart.x, ptStart.y)));
        CPoint pt = ptStart;
        pBar->ScreenToClient(&pt);
        pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        CPoint ptCursor = ptStart;
        const auto send = [&](UINT message, WPARAM wParam) {
            const HWND hwndCapture = ::GetCapture();
            const HWND hwnd = hwndCapture != NULL ? hwndCapture : pBar->GetSafeHwnd();
            POINT ptClient = ptCursor;
            ::ScreenToClient(hwnd, &ptClient);
            ::SendMessage(hwnd, message, wParam, MAKELPARAM(ptClient.x, ptClient.y));
        };
        for (const CSize& step : steps) {
            ptCursor += step;
            SetCursorPos(ptCursor.x, ptCursor.y);
            send(WM_MOUSEMOVE, MK_LBUTTON);
        }
        send(WM_LBUTTONUP, 0);
    }
};

TEST(ToolBarDrag, TheGripperDragsTheBarAlongItsRow) {
    TwoToolBars t;
    CQelPToolBar* a = t.Bar(0);
    CQelPToolBar* b = t.Bar(1);
    ASSERT_TRUE(a->CanFloat());
    ASSERT_EQ(a->GetDockBarRow(), b->GetDockBarRow());
    const CRect rectA = DockingFrame::InParent(a);
    const CRect rectB = DockingFrame::InParent(b);
    ASSERT_GT(rectB.left, rectA.right);

    // B's gripper dragged 40 px to the right: B follows, A stays.
    const CPoint ptStart = TwoToolBars::Gripper(b);
    TwoToolBars::Drag(b, ptStart, {CSize(10, 0), CSize(10, 0), CSize(20, 0)});
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_FALSE(b->GetDragMode());
    EXPECT_EQ(rectB.left + 40, DockingFrame::InParent(b).left);
    EXPECT_EQ(rectA, DockingFrame::InParent(a));
    EXPECT_EQ(a->GetDockBarRow(), b->GetDockBarRow());
    // No button was pressed and no command went anywhere.
    for (int i = 0; i < b->GetCount(); i++) EXPECT_FALSE(b->GetButton(i)->m_nStyle & TBBS_PRESSED);
}

TEST(ToolBarDrag, TheGripperDragsTheBarAcrossIntoARowOfItsOwn) {
    TwoToolBars t;
    CQelPToolBar* a = t.Bar(0);
    CQelPToolBar* b = t.Bar(1);
    ASSERT_EQ(1, DockingFrame::RowCount(t.top));
    const int nThickness = t.top->GetThickness();
    // A second row below, so that the drag stays on the dock bar.
    FakeBar* c = t.f.DockNewRow(CBRS_ALIGN_TOP, 100, nThickness);
    ASSERT_EQ(2, DockingFrame::RowCount(t.top));
    // Down by more than two thirds of the row: B gets a new row below A's.
    TwoToolBars::Drag(b, TwoToolBars::Gripper(b), {CSize(0, 10), CSize(0, nThickness - 4)});
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_FALSE(b->IsFloating());
    ASSERT_EQ(3, DockingFrame::RowCount(t.top));
    EXPECT_EQ(0, t.top->GetRowIndex(a->GetDockBarRow()));
    EXPECT_EQ(1, t.top->GetRowIndex(b->GetDockBarRow()));
    EXPECT_EQ(2, t.top->GetRowIndex(c->GetDockBarRow()));
    EXPECT_EQ(DockingFrame::VisibleRowsThickness(t.top), t.top->GetThickness());
    EXPECT_GT(DockingFrame::InParent(b).top, DockingFrame::InParent(a).top);
}

// Dragged off its dock bar a toolbar floats under the cursor and its floating
// frame carries the drag on until the button is released.
TEST(ToolBarDrag, DraggedOffItsDockBarTheBarFloatsUnderTheCursor) {
    TwoToolBars t;
    CQelPToolBar* a = t.Bar(0);
    CQelPToolBar* b = t.Bar(1);
    const int nThickness = t.top->GetThickness();
    const CPoint ptStart = TwoToolBars::Gripper(b);
    // Down by the row's thickness and more: the cursor leaves the dock bar.
    TwoToolBars::Drag(b, ptStart, {CSize(0, 10), CSize(0, nThickness)});
    EXPECT_EQ(nullptr, ::GetCapture());
    ASSERT_TRUE(b->IsFloating());
    CQelPMiniFrameWnd* pMiniFrame = b->GetParentMiniFrame();
    ASSERT_NE(nullptr, pMiniFrame);
    EXPECT_FALSE(pMiniFrame->IsDragging());
    EXPECT_TRUE(pMiniFrame->IsWindowVisible());
    CRect rectFrame;
    pMiniFrame->GetWindowRect(&rectFrame);
    EXPECT_TRUE(rectFrame.PtInRect(ptStart + CSize(0, 10 + nThickness))) << "the frame is under the cursor";
    // A keeps its row alone.
    ASSERT_EQ(1, DockingFrame::RowCount(t.top));
    EXPECT_EQ(a->GetDockBarRow(), DockingFrame::Row(t.top, 0));
    EXPECT_EQ(1, (int)a->GetDockBarRow()->GetControlBars().GetCount());
}

TEST(ToolBarDrag, APressOnAButtonDragsNothing) {
    TwoToolBars t;
    CQelPToolBar* b = t.Bar(1);
    const CRect rectB = DockingFrame::InParent(b);
    CPoint ptButton = b->GetButton(0)->Rect().CenterPoint();
    b->ClientToScreen(&ptButton);
    TwoToolBars::Drag(b, ptButton, {CSize(30, 0)});
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_FALSE(b->GetDragMode());
    EXPECT_EQ(rectB, DockingFrame::InParent(b));
}

}  // namespace
