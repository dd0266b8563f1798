// A floating frame moves only as its owner frame lets it: the owner's own
// move query answers, so a frame class that overrides the query decides,
// both for a system move (WM_MOVING) and for a caption drag.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPDockManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "DockingFixture.h"

namespace {

// A library frame whose answer to its floating frames' moves is set by the test.
class MoveDecidingFrame : public CQelPFrameWnd {
public:
    BOOL OnMoveMiniFrame(CWnd* pMiniFrame) override {
        m_pAsked = pMiniFrame;
        m_nAsked++;
        return m_bAllow;
    }
    BOOL m_bAllow = FALSE;
    CWnd* m_pAsked = NULL;
    int m_nAsked = 0;
};

class MiniFrameMoveQuery : public ::testing::Test {
protected:
    void SetUp() override {
        m_nSavedMode = CQelPDockManager::GetDockingMode();
        CQelPDockManager::SetDockingMode(QelDockImmediate);
        mini = new CQelPMiniFrameWnd;
        ASSERT_TRUE(mini->Create(L"", WS_POPUP, CRect(100, 100, 300, 300), owner));
        mini->ShowWindow(SW_SHOWNOACTIVATE);
    }
    void TearDown() override {
        if (::GetCapture() != NULL) ::ReleaseCapture();
        if (mini->GetSafeHwnd() != NULL) mini->DestroyWindow();  // deletes itself
        CQelPDockManager::SetDockingMode(m_nSavedMode);
    }
    CRect WindowRect() const {
        CRect rect;
        mini->GetWindowRect(&rect);
        return rect;
    }
    // Presses the caption 30 pixels in, then moves the mouse by (dx, dy).
    void DragCaption(int dx, int dy) {
        const CRect rect = WindowRect();
        const CPoint ptPress(rect.left + 30, rect.top + 8);
        ::SetCursorPos(ptPress.x, ptPress.y);
        mini->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, -2));
        ::SetCursorPos(ptPress.x + dx, ptPress.y + dy);
        mini->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, 0);
        mini->SendMessage(WM_LBUTTONUP, 0, 0);
    }

    MoveDecidingFrame* owner = new MoveDecidingFrame;
    DockingFrame frame{TRUE, owner};
    CQelPMiniFrameWnd* mini = NULL;
    int m_nSavedMode = 0;
};

TEST_F(MiniFrameMoveQuery, TheOwnersOwnQueryDecidesWhetherTheFrameMoves) {
    const struct { BOOL bAllow; } cases[] = {{FALSE}, {TRUE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bAllow ? "the owner lets it move" : "the owner holds it");
        owner->m_bAllow = c.bAllow;
        owner->m_pAsked = NULL;
        EXPECT_EQ(c.bAllow, mini->CanMove());
        EXPECT_EQ(mini, owner->m_pAsked);

        // A system move: a refused one keeps the frame's rectangle.
        const CRect rectBefore = WindowRect();
        CRect rectMoving = rectBefore;
        rectMoving.OffsetRect(40, 25);
        mini->SendMessage(WM_MOVING, WMSZ_TOP, (LPARAM)(LPRECT)&rectMoving);
        EXPECT_EQ(c.bAllow ? CRect(rectBefore + CPoint(40, 25)) : rectBefore, rectMoving);

        // A caption drag in immediate mode follows the mouse only when allowed.
        owner->m_nAsked = 0;
        DragCaption(40, 25);
        EXPECT_LT(0, owner->m_nAsked);
        EXPECT_EQ(c.bAllow ? rectBefore.TopLeft() + CPoint(40, 25) : rectBefore.TopLeft(), WindowRect().TopLeft());
        mini->SetWindowPos(NULL, rectBefore.left, rectBefore.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace
