// The place a dragged floating frame would take over a docked pane, as the
// dock manager reports it for the drag outline: the pane's group decides, so
// that at an edge of the pane the outline is the part the split would cut off
// for the dragged window (its own width, at most half the pane's), the size
// the window gets when dropped there.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

#include "CQelPDockManager.h"
#include "CQelPMiniFrameWnd.h"
#include "PaneFixture.h"

namespace {

class DragOutlineTarget : public ::testing::Test {
protected:
    DragOutlineTarget() : frame(TRUE) {}
    void SetUp() override {
        frame.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
        frame.Frame()->SetWindowPos(NULL, 0, 0, 900, 700, SWP_NOZORDER | SWP_NOACTIVATE);
        frame.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
        frame.Frame()->RecalcLayout();
    }
    // A pane docked at the left edge of the frame, rect sized.
    TestPane* DockedPane(UINT nID, const CRect& rect) {
        panes.push_back(std::make_unique<TestPane>());
        TestPane* p = panes.back().get();
        EXPECT_TRUE(p->Make(frame.Frame(), nID, rect));
        EXPECT_TRUE(p->DockToFrameWindow(CBRS_ALIGN_LEFT));
        frame.Frame()->RecalcLayout();
        return p;
    }
    DockingFrame frame;
    std::vector<std::unique_ptr<TestPane>> panes;
};

}  // namespace

TEST_F(DragOutlineTarget, AtAPanesEdgeTheOutlineIsTheSplitsShareOfTheDraggedWindow) {
    TestPane* pDocked = DockedPane(601, CRect(0, 0, 320, 300));
    TestPane* pDragged = DockedPane(602, CRect(0, 0, 90, 200));
    ASSERT_TRUE(pDragged->FloatControlBar(CRect(600, 200, 690, 400), 0, true));
    CQelPMiniFrameWnd* pFrame = pDragged->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pFrame);
    ASSERT_NE(nullptr, pDocked->GetDefaultSlider());

    CRect rectDocked, rectDragged;
    pDocked->GetWindowRect(&rectDocked);
    pDragged->GetWindowRect(&rectDragged);
    ASSERT_LT(rectDragged.Width(), rectDocked.Width() / 2) << "the dragged pane is the narrower one";
    // The cursor on the docked pane's right edge strip, in its middle.
    const CPoint pt(rectDocked.right - 3, rectDocked.CenterPoint().y);
    CRect rect;
    BOOL bDrawTab = TRUE;
    CQelPDockingControlBar* pTarget = NULL;
    EXPECT_TRUE(frame.Manager().FindDockTargetWhileDragging(pFrame, pt, rect, bDrawTab, &pTarget));
    EXPECT_EQ(pDocked, pTarget);
    EXPECT_FALSE(bDrawTab);
    // The dragged pane's width at the right of the docked one, its full height.
    const int nCut = std::min((int)rectDocked.Width() / 2, (int)rectDragged.Width());
    EXPECT_EQ(CRect(rectDocked.right - nCut, rectDocked.top, rectDocked.right, rectDocked.bottom), rect);
}

// At the frame's left edge the outline is a strip of the dragged window's
// width along that edge; a right-to-left frame lays a pane docked at its
// left out at the right of the screen, and the strip stands there, where
// the drop puts the pane.
TEST_F(DragOutlineTarget, AtTheLeftEdgeTheOutlineStandsWhereTheDropPutsThePaneAlsoRightToLeft) {
    TestPane* pDragged = DockedPane(603, CRect(0, 0, 90, 200));
    ASSERT_TRUE(pDragged->FloatControlBar(CRect(600, 200, 690, 400), 0, true));
    CQelPMiniFrameWnd* pFrame = pDragged->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pFrame);
    CRect rectDragged;
    pFrame->GetWindowRect(&rectDragged);
    for (const BOOL bRTL : {FALSE, TRUE}) {
        SCOPED_TRACE(bRTL ? "right-to-left" : "left-to-right");
        if (bRTL) frame.Frame()->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
        frame.Frame()->RecalcLayout();
        CRect rectInner = frame.Manager().InnerDockRect;
        frame.Frame()->ClientToScreen(&rectInner);
        const CPoint pt(rectInner.left + 3, rectInner.CenterPoint().y);
        CRect rect;
        BOOL bDrawTab = TRUE;
        CQelPDockingControlBar* pTarget = NULL;
        ASSERT_TRUE(frame.Manager().FindDockTargetWhileDragging(pFrame, pt, rect, bDrawTab, &pTarget));
        EXPECT_EQ(nullptr, pTarget);
        EXPECT_EQ(rectDragged.Width(), rect.Width());
        EXPECT_EQ(rectInner.top, rect.top);
        EXPECT_EQ(rectInner.bottom, rect.bottom);
        if (bRTL)
            EXPECT_EQ(rectInner.right, rect.right) << "the frame's left side lies at the right of the screen";
        else
            EXPECT_EQ(rectInner.left, rect.left);
    }
    frame.Frame()->ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
}

// At an edge the dragged pane must be allowed at that side, unless docking by
// any alignment is allowed process-wide.
TEST_F(DragOutlineTarget, AnEdgeTakesAPaneOfOtherSidesOnlyWithDockingByAnyAlignment) {
    TestPane* pDocked = DockedPane(611, CRect(0, 0, 320, 300));
    TestPane* pDragged = DockedPane(612, CRect(0, 0, 90, 200));
    ASSERT_TRUE(pDragged->FloatControlBar(CRect(600, 200, 690, 400), 0, true));
    CQelPMiniFrameWnd* pFrame = pDragged->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pFrame);
    pDragged->SetEnabledAlignment(CBRS_ALIGN_LEFT);
    CRect rectDocked;
    pDocked->GetWindowRect(&rectDocked);
    const CPoint ptRight(rectDocked.right - 3, rectDocked.CenterPoint().y);
    for (BOOL bAnyAlignment : {FALSE, TRUE}) {
        SCOPED_TRACE(bAnyAlignment);
        CQelPDockManager::SmartDockingAllSides = bAnyAlignment;
        CRect rect;
        BOOL bDrawTab = TRUE;
        CQelPDockingControlBar* pTarget = NULL;
        const BOOL bFound = frame.Manager().FindDockTargetWhileDragging(pFrame, ptRight, rect, bDrawTab, &pTarget);
        CQelPDockManager::SmartDockingAllSides = FALSE;
        EXPECT_EQ(bAnyAlignment, bFound);
        EXPECT_EQ(bAnyAlignment ? pDocked : nullptr, pTarget);
        EXPECT_EQ(bAnyAlignment, !rect.IsRectEmpty());
        if (bAnyAlignment) EXPECT_EQ(rectDocked.right, rect.right) << "the share at the right edge";
        EXPECT_FALSE(bDrawTab);
    }
}

// Over the caption of a pane docked at the left a floating pane becomes a tab
// there, the rectangle the whole pane. The floating pane has the floating
// alignment (top), the docked one its side: asking the two alignments to be
// equal would refuse a floating pane as a tab of any docked pane but those at
// the top. A caption hit finds no side either: asking the dragged pane's
// alignment to match it, or splitting the pane at it, would take the tab drop
// back.
TEST_F(DragOutlineTarget, OverACaptionTheFloatingPaneBecomesATabOfThePaneWhateverItsSide) {
    TestPane* pDocked = DockedPane(621, CRect(0, 0, 320, 300));
    TestPane* pDragged = DockedPane(622, CRect(0, 0, 90, 200));
    ASSERT_TRUE(pDragged->FloatControlBar(CRect(600, 200, 690, 400), 0, true));
    CQelPMiniFrameWnd* pFrame = pDragged->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pFrame);
    ASSERT_EQ((DWORD)CBRS_ALIGN_LEFT, pDocked->GetCurrentAlignment());
    ASSERT_NE(pDocked->GetCurrentAlignment(), pDragged->GetCurrentAlignment());
    CRect rectDocked;
    pDocked->GetWindowRect(&rectDocked);
    ASSERT_GT(pDocked->GetCaptionHeight(), 0);
    const CPoint ptCaption(rectDocked.CenterPoint().x, rectDocked.top + pDocked->GetCaptionHeight() / 2 + 1);
    CRect rect;
    BOOL bDrawTab = FALSE;
    CQelPDockingControlBar* pTarget = NULL;
    EXPECT_TRUE(frame.Manager().FindDockTargetWhileDragging(pFrame, ptCaption, rect, bDrawTab, &pTarget));
    EXPECT_EQ(pDocked, pTarget);
    EXPECT_TRUE(bDrawTab);
    EXPECT_EQ(rectDocked, rect) << "a tab takes the whole pane";
}
