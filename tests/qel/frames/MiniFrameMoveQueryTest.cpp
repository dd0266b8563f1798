// A floating frame moves only as its owner frame lets it: the owner's own
// move query answers, so a frame class that overrides it decides, both for
// a system move (WM_MOVING) and for a caption drag; SDI and MDI owners alike.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPDockManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "DockingFixture.h"

namespace {

// The answer an owner gives to its floating frames' moves, set by the test,
// and the frame it was last asked about.
struct MoveAnswer {
    BOOL bAllow = FALSE;
    CWnd* pAsked = NULL;
    int nAsked = 0;
    BOOL Ask(CWnd* pMiniFrame) {
        pAsked = pMiniFrame;
        nAsked++;
        return bAllow;
    }
};

class MoveDecidingFrame : public CQelPFrameWnd {
public:
    BOOL OnMoveMiniFrame(CWnd* pMiniFrame) override { return answer.Ask(pMiniFrame); }
    MoveAnswer answer;
};

class MoveDecidingMDIFrame : public CQelPMDIFrameWnd {
public:
    BOOL OnMoveMiniFrame(CWnd* pMiniFrame) override { return answer.Ask(pMiniFrame); }
    MoveAnswer answer;
};

// Immediate docking while it lives.
struct ImmediateDocking {
    ImmediateDocking() { CQelPDockManager::SetDockingMode(QelDockImmediate); }
    ~ImmediateDocking() { CQelPDockManager::SetDockingMode(nSaved); }
    int nSaved = CQelPDockManager::GetDockingMode();
};

CRect WindowRectOf(CWnd* pWnd) {
    CRect rect;
    pWnd->GetWindowRect(&rect);
    return rect;
}

// Asks the frame's CanMove, sends it a system move and drags its caption by
// (40, 25), first with the owner refusing, then allowing.
void CheckTheOwnerDecides(CQelPMiniFrameWnd* pMini, MoveAnswer& answer) {
    for (const BOOL bAllow : {FALSE, TRUE}) {
        SCOPED_TRACE(bAllow ? "the owner lets it move" : "the owner holds it");
        answer.bAllow = bAllow;
        answer.pAsked = NULL;
        EXPECT_EQ(bAllow, pMini->CanMove());
        EXPECT_EQ(pMini, answer.pAsked);

        // A system move: a refused one keeps the frame's rectangle.
        const CRect rectBefore = WindowRectOf(pMini);
        CRect rectMoving = rectBefore;
        rectMoving.OffsetRect(40, 25);
        pMini->SendMessage(WM_MOVING, WMSZ_TOP, (LPARAM)(LPRECT)&rectMoving);
        EXPECT_EQ(bAllow ? CRect(rectBefore + CPoint(40, 25)) : rectBefore, rectMoving);

        // A caption drag in immediate mode follows the mouse only when allowed.
        answer.nAsked = 0;
        const CPoint ptPress(rectBefore.left + 30, rectBefore.top + 8);
        ::SetCursorPos(ptPress.x, ptPress.y);
        pMini->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, -2));
        ::SetCursorPos(ptPress.x + 40, ptPress.y + 25);
        pMini->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, 0);
        pMini->SendMessage(WM_LBUTTONUP, 0, 0);
        EXPECT_LT(0, answer.nAsked);
        EXPECT_EQ(bAllow ? rectBefore.TopLeft() + CPoint(40, 25) : rectBefore.TopLeft(), WindowRectOf(pMini).TopLeft());
        pMini->SetWindowPos(NULL, rectBefore.left, rectBefore.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (::GetCapture() != NULL) ::ReleaseCapture();
}

TEST(MiniFrameMoveQuery, TheSDIOwnersOwnQueryDecidesWhetherTheFrameMoves) {
    ImmediateDocking immediate;
    MoveDecidingFrame* pOwner = new MoveDecidingFrame;
    DockingFrame frame(TRUE, pOwner);
    CQelPMiniFrameWnd* pMini = new CQelPMiniFrameWnd;
    ASSERT_TRUE(pMini->Create(L"", WS_POPUP, CRect(100, 100, 300, 300), pOwner));
    pMini->ShowWindow(SW_SHOWNOACTIVATE);
    CheckTheOwnerDecides(pMini, pOwner->answer);
    pMini->DestroyWindow();  // deletes itself
}

TEST(MiniFrameMoveQuery, TheMDIOwnersOwnQueryDecidesWhetherTheFrameMoves) {
    ImmediateDocking immediate;
    MoveDecidingMDIFrame* pOwner = new MoveDecidingMDIFrame;
    ASSERT_TRUE(pOwner->Create(NULL, L"Main", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 480)));
    pOwner->ShowWindow(SW_SHOWNOACTIVATE);
    CQelPMiniFrameWnd* pMini = new CQelPMiniFrameWnd;
    ASSERT_TRUE(pMini->Create(L"", WS_POPUP, CRect(100, 100, 300, 300), pOwner));
    pMini->ShowWindow(SW_SHOWNOACTIVATE);
    CheckTheOwnerDecides(pMini, pOwner->answer);
    pMini->DestroyWindow();
    pOwner->DestroyWindow();  // deletes itself
}

}  // namespace
