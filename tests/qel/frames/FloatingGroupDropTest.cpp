// The drop at the end of an outline drag beside a pane that floats in a
// frame of several panes: the frame takes the dropped pane in when that pane
// may share a floating frame. A pane hidden alone in such a frame floats.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPMultiMiniFrameWnd.h"
#include "MultiPaneFixture.h"

namespace {

class FloatingGroupDrop : public MultiPaneFixture<TestPane> {
protected:
    FloatingGroupDrop() : MultiPaneFixture<TestPane>(760) {}

    // A pane floating alone in a frame of panes at a fixed place on the screen.
    CQelPMultiMiniFrameWnd* FloatAt(TestPane* pPane, const CRect& rect) {
        if (!pPane->FloatControlBar(rect, 0, true)) return NULL;
        CQelPMultiMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pPane->GetParentMiniFrame(TRUE));
        if (pFrame == NULL) return NULL;
        pFrame->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        pFrame->AdjustLayout();
        return pFrame;
    }
    // The cursor on the inner strip along the pane's right edge, where a drop
    // docks beside the pane; FALSE when the cursor could not be put there.
    static BOOL CursorBesideRightEdge(CWnd* pPane) {
        ::ClipCursor(NULL);
        CRect rect;
        pPane->GetWindowRect(&rect);
        const CPoint pt(rect.right - 4, rect.CenterPoint().y);
        ::SetCursorPos(pt.x, pt.y);
        CPoint ptNow;
        ::GetCursorPos(&ptNow);
        return ptNow == pt;
    }
};

}  // namespace

TEST_F(FloatingGroupDrop, APaneThatMayShareIsTakenInBesideTheTargetAndNamesItself) {
    TestPane* pTarget = NewPane(L"Target");
    ASSERT_TRUE(pTarget->DockToFrameWindow(CBRS_ALIGN_LEFT));
    CQelPMultiMiniFrameWnd* pFrame = FloatAt(pTarget, CRect(400, 200, 640, 480));
    ASSERT_NE(nullptr, pFrame);
    TestPane* pDropped = DockedPane(CBRS_ALIGN_BOTTOM, L"Dropped");
    ASSERT_EQ(nullptr, pDropped->GetParentMiniFrame(TRUE));
    // An outline drag, whatever the library-wide docking mode is.
    pTarget->SetDockingMode(QelDockOutline);
    pDropped->SetDockingMode(QelDockOutline);
    ASSERT_TRUE(CursorBesideRightEdge(pTarget));
    CQelPBaseControlBar* pUnder = NULL;
    ASSERT_EQ(2, pDropped->GetDockStatusAtCursor(15, &pUnder)) << "the cursor lies beside the target";
    ASSERT_EQ(pTarget, pUnder);

    int nStatus = -1;
    EXPECT_EQ(pDropped, pDropped->FindDockTarget(&nStatus)) << "the dropped pane names itself";
    EXPECT_EQ(TRUE, nStatus) << "taken in";
    EXPECT_EQ(pFrame, pDropped->GetParentMiniFrame(TRUE));
    EXPECT_EQ(2, pFrame->HasBar());
    EXPECT_EQ(nullptr, pDropped->GetDefaultSlider()) << "no longer docked at the frame's edge";
    // Beside the target, to its right.
    CRect rectTarget, rectDropped;
    pTarget->GetWindowRect(&rectTarget);
    pDropped->GetWindowRect(&rectDropped);
    EXPECT_GE(rectDropped.left, rectTarget.right);
}

// A pane of a frame of panes floats only while it is the frame's one
// visible pane: hidden alone there (no visible pane), it counts as docked;
// shown again, the frame comes back and the pane floats.
TEST_F(FloatingGroupDrop, AHiddenPaneAloneInAFrameOfPanesCountsAsDocked) {
    TestPane* pPane = NewPane(L"Alone");
    ASSERT_TRUE(pPane->DockToFrameWindow(CBRS_ALIGN_LEFT));
    CQelPMultiMiniFrameWnd* pFrame = FloatAt(pPane, CRect(400, 200, 640, 480));
    ASSERT_NE(nullptr, pFrame);
    EXPECT_FALSE(pPane->IsDocked());
    pPane->ShowControlBar(FALSE, FALSE, FALSE);
    ASSERT_EQ(pFrame, pPane->GetParentMiniFrame(TRUE));
    ASSERT_EQ(0, pFrame->IsBarVisible());
    EXPECT_TRUE(pPane->IsDocked());
    EXPECT_FALSE(pPane->IsFloating());
    pPane->ShowControlBar(TRUE, FALSE, FALSE);
    ASSERT_EQ(pFrame, pPane->GetParentMiniFrame(TRUE));
    EXPECT_TRUE(pFrame->IsWindowVisible());
    EXPECT_EQ(1, pFrame->IsBarVisible());
    EXPECT_TRUE(pPane->IsFloating());
}
