// Panes in floating frames of several panes: closing one pane of the frame
// gives its room (and its slider) to the others, showing it again splits the
// room again; a new floating frame knows its bar's floating rectangle from
// the start; a tab dragged off the strip of a floating tabbed pane ends the
// drag in that pane's frame too.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPBarContainerManager.h"
#include "CQelPBaseTabWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPSlider.h"
#include "MessagePump.h"
#include "MultiPaneFixture.h"
#include "PaneFixture.h"

namespace {

class PaneShowInFloatingFrame : public MultiPaneFixture<TestPane> {
protected:
    PaneShowInFloatingFrame() : MultiPaneFixture(940) {}
    // A pane floated on its own, then dropped at the right edge of pNeighbour
    // in pFrame, as a drag of its frame over that edge drops it; NULL when
    // the frame did not take it.
    TestPane* DropBeside(CQelPMultiMiniFrameWnd* pFrame, CWnd* pNeighbour, LPCTSTR lpszTitle) {
        TestPane* p = FloatingPane(lpszTitle, CRect(60, 60, 200, 260));
        if (p == NULL) return NULL;
        CRect rect;
        pNeighbour->GetWindowRect(&rect);
        ::SetCursorPos(rect.right - 4, rect.CenterPoint().y);
        if (pFrame->DockBarAtCursor(p)) return NULL;
        Pump();
        return FrameOf(p) == pFrame ? p : NULL;
    }
    // Presses and releases a caption button of a pane with the mouse's messages.
    static void ClickCaptionButton(TestPane* p, UINT nHit) {
        CRect rectWindow;
        p->GetWindowRect(&rectWindow);
        CRect r = p->FindCaptionButton(nHit)->GetRect();
        r.OffsetRect(rectWindow.TopLeft());
        const CPoint pt = r.CenterPoint();
        p->SendMessage(WM_NCMOUSEMOVE, HTCAPTION, MAKELPARAM(pt.x, pt.y));
        p->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
        p->SendMessage(WM_LBUTTONUP, 0, 0);
    }
    // The frame's client area in screen coordinates.
    static CRect ClientOnScreen(CWnd* pWnd) {
        CRect rect;
        pWnd->GetClientRect(&rect);
        pWnd->ClientToScreen(&rect);
        return rect;
    }
    static CRect WindowOf(CWnd* pWnd) {
        CRect rect;
        pWnd->GetWindowRect(&rect);
        return rect;
    }
    // The frame's shown sliders.
    static int VisibleSliders(CQelPMultiMiniFrameWnd* pFrame) {
        int n = 0;
        CObList& sliders = pFrame->GetContainerManager().Sliders;
        for (POSITION pos = sliders.GetHeadPosition(); pos != NULL;) {
            CWnd* pSlider = (CWnd*)sliders.GetNext(pos);
            if (pSlider->GetStyle() & WS_VISIBLE) n++;
        }
        return n;
    }
};

// The close button of one of two panes side by side in a floating frame: the
// frame lays the other pane out over the whole client area without the
// slider between them; shown again, the two share the area once more.
TEST_F(PaneShowInFloatingFrame, ClosingOnePaneGivesItsRoomToTheOtherAndShowingItSplitsItAgain) {
    TestPane* a = FloatingPane(L"Left", CRect(300, 200, 700, 500));
    ASSERT_NE(nullptr, a);
    CQelPMultiMiniFrameWnd* pFrame = FrameOf(a);
    ASSERT_NE(nullptr, pFrame);
    TestPane* b = DropBeside(pFrame, a, L"Right");
    ASSERT_NE(nullptr, b);
    ASSERT_EQ(2, pFrame->IsBarVisible());
    ASSERT_EQ(1, VisibleSliders(pFrame));
    const CRect rectClient = ClientOnScreen(pFrame);
    ASSERT_LT(WindowOf(a).Width(), rectClient.Width()) << "the two panes share the frame";
    ASSERT_FALSE(b->FindCaptionButton(QelHTCLOSE)->m_bHidden) << "a pane beside another has its caption";

    ClickCaptionButton(b, QelHTCLOSE);
    Pump();
    EXPECT_FALSE(b->GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(pFrame->IsWindowVisible()) << "the other pane still floats in the frame";
    EXPECT_EQ(1, pFrame->IsBarVisible());
    EXPECT_EQ(0, VisibleSliders(pFrame)) << "no slider stands beside a single pane";
    EXPECT_EQ(ClientOnScreen(pFrame), WindowOf(a)) << "the remaining pane fills the frame";

    b->ShowControlBar(TRUE, FALSE, FALSE);
    Pump();
    EXPECT_TRUE(b->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(2, pFrame->IsBarVisible());
    EXPECT_EQ(1, VisibleSliders(pFrame));
    const CRect rectA = WindowOf(a), rectB = WindowOf(b);
    EXPECT_LT(rectA.Width(), ClientOnScreen(pFrame).Width());
    EXPECT_GT(rectB.Width(), 0);
    CRect rectCommon;
    EXPECT_FALSE(rectCommon.IntersectRect(rectA, rectB)) << "the panes stand beside each other again";
}

// A bar floated into a new frame gives the frame its floating rectangle, the
// rectangle the frame comes back to when it is laid out alone again.
TEST_F(PaneShowInFloatingFrame, ANewFloatingFrameKnowsTheBarsFloatingRectangle) {
    TestPane* p = DockedPane(CBRS_ALIGN_TOP, L"Pane");
    const CRect rectFloat(320, 220, 620, 470);
    p->m_recentDockInfo.m_rectRecentFloatingRect = rectFloat;
    ASSERT_TRUE(p->FloatControlBar(rectFloat, 0, true));
    CQelPMiniFrameWnd* pFrame = p->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pFrame);
    EXPECT_EQ(rectFloat, pFrame->GetRecentFloatingRect());
}

// A tab dragged off the strip of a tabbed pane that floats: the bar floats in
// a frame of its own, which carries the drag on, and the frame of the tabbed
// pane is told once that the button went up for the drag (wParam 0xFFFF), as
// the bar itself is (the bar's button-up hands it on).
TEST_F(PaneShowInFloatingFrame, ATabDraggedOffAFloatingTabbedPaneTellsItsFrameTheButtonWentUp) {
    std::vector<TestPane*> tabs;
    CQelPBaseTabbedBar* pTabbed = FloatingTabbed(tabs, {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CBRS_ALIGN_BOTTOM});
    ASSERT_NE(nullptr, pTabbed);
    CQelPMiniFrameWnd* pOldFrame = pTabbed->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pOldFrame);
    MessageRecorder frameMessages(pOldFrame->GetSafeHwnd());
    MessageRecorder barMessages(tabs[1]->GetSafeHwnd());
    CQelPBaseTabWnd* pTabWnd = pTabbed->GetTabWindow();
    pTabWnd->SetActiveTab(1);
    CRect rectTab;
    ASSERT_TRUE(pTabWnd->GetTabRect(1, rectTab));
    // Press on the second tab, then leave the strip upwards.
    const CPoint ptTab = rectTab.CenterPoint();
    CPoint ptScreen = ptTab;
    pTabWnd->ClientToScreen(&ptScreen);
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    pTabWnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptTab.x, ptTab.y));
    ASSERT_TRUE(pTabWnd->IsDragging());
    ::SetCursorPos(ptScreen.x, ptScreen.y - 80);
    pTabWnd->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptTab.x, ptTab.y - 80));

    CQelPMiniFrameWnd* pNewFrame = tabs[1]->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pNewFrame);
    ASSERT_NE(pOldFrame, pNewFrame);
    ASSERT_TRUE(::IsWindow(pOldFrame->GetSafeHwnd())) << "two tabs stay in the old frame";
    EXPECT_EQ((std::vector<WPARAM>{0xFFFF}), barMessages.WParamsOf(WM_LBUTTONUP));
    EXPECT_EQ((std::vector<WPARAM>{0xFFFF}), frameMessages.WParamsOf(WM_LBUTTONUP));
    if (CWnd* pCapture = CWnd::GetCapture()) pCapture->SendMessage(WM_CANCELMODE);
}

// A tab of a floating tabbed pane hidden with the layout delayed: the tabbed
// pane still lays its strip out, so the next tab moves into the hidden tab's
// place.
TEST_F(PaneShowInFloatingFrame, ATabHiddenWithTheLayoutDelayedLeavesNoGapInTheStrip) {
    std::vector<TestPane*> tabs;
    CQelPBaseTabbedBar* pTabbed = FloatingTabbed(tabs, {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CBRS_ALIGN_BOTTOM});
    ASSERT_NE(nullptr, pTabbed);
    CQelPBaseTabWnd* pTabWnd = pTabbed->GetTabWindow();
    ASSERT_EQ(3, pTabWnd->GetVisibleTabsNum());
    CRect rectMiddle, rectLast;
    ASSERT_TRUE(pTabWnd->GetTabRect(1, rectMiddle));
    ASSERT_TRUE(pTabWnd->GetTabRect(2, rectLast));
    ASSERT_LT(rectMiddle.left, rectLast.left);

    tabs[1]->ShowControlBar(FALSE, TRUE, FALSE);
    EXPECT_EQ(2, pTabWnd->GetVisibleTabsNum());
    ASSERT_TRUE(pTabWnd->GetTabRect(2, rectLast));
    EXPECT_EQ(rectMiddle.left, rectLast.left) << "the last tab stands where the hidden one was";
}

}  // namespace
