// A floating frame of several panes as a group: the focus when a pane is
// dropped in, floated or sent back into the frame, or the frame gets the
// focus; panes left hidden when the group docks at the frame's edge or merges
// into another floating frame; the side of a docked pane the group lands on;
// what a pane remembers of a frame that went.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPBarContainer.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPDockManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPRecentDockInfo.h"
#include "CQelPSlider.h"
#include "MultiPaneFixture.h"
#include "PaneFixture.h"

namespace {

// A pane that may refuse the focus.
class FocusPane : public TestPane {
public:
    BOOL CanFocus() const override { return m_bCanFocus; }
    BOOL m_bCanFocus = TRUE;
};

class MultiFrameGroupTest : public MultiPaneFixture<FocusPane> {
protected:
    MultiFrameGroupTest() : MultiPaneFixture(760) {}
    // Puts the cursor on the inner right edge strip of a pane.
    static void CursorAtRightEdge(CWnd* pPane) {
        CRect rect;
        pPane->GetWindowRect(&rect);
        ::SetCursorPos(rect.right - 4, rect.CenterPoint().y);
    }
    // A pane floated on its own, then dropped at the right edge of pNeighbour
    // in pFrame; NULL when the frame did not take it.
    FocusPane* DropBeside(CQelPMultiMiniFrameWnd* pFrame, CWnd* pNeighbour, LPCTSTR lpszTitle) {
        FocusPane* p = FloatingPane(lpszTitle, CRect(60, 60, 200, 260));
        if (p == NULL) return NULL;
        CursorAtRightEdge(pNeighbour);
        if (pFrame->DockBarAtCursor(p)) return NULL;
        Pump();
        return FrameOf(p) == pFrame ? p : NULL;
    }
    // Hides a pane of its frame as the pane's close does.
    static void HidePane(CQelPMultiMiniFrameWnd* pFrame, FocusPane* pPane) {
        pPane->ShowWindow(SW_HIDE);
        pFrame->ShowControlBar(pPane, FALSE);
    }
    static BOOL HoldsFocus(CWnd* pWnd) {
        const HWND hFocus = ::GetFocus();
        return hFocus != NULL && (hFocus == pWnd->GetSafeHwnd() || ::IsChild(pWnd->GetSafeHwnd(), hFocus));
    }
};

// A pane dropped into the frame takes the focus only when it accepts it.
TEST_F(MultiFrameGroupTest, ADroppedPaneTakesTheFocusOnlyWhenItAcceptsIt) {
    for (BOOL bCanFocus : {TRUE, FALSE}) {
        SCOPED_TRACE(bCanFocus ? "accepts the focus" : "refuses the focus");
        FocusPane* a = FloatingPane(L"First", CRect(300, 200, 600, 500));
        ASSERT_NE(nullptr, a);
        CQelPMultiMiniFrameWnd* pFrame = FrameOf(a);
        ASSERT_NE(nullptr, pFrame);
        FocusPane* b = FloatingPane(L"Second", CRect(60, 60, 200, 260));
        ASSERT_NE(nullptr, b);
        b->m_bCanFocus = bCanFocus;
        frame.Frame()->SetFocus();
        ASSERT_FALSE(HoldsFocus(b));
        CursorAtRightEdge(a);
        EXPECT_FALSE(pFrame->DockBarAtCursor(b));
        Pump();
        ASSERT_EQ(pFrame, FrameOf(b));
        EXPECT_EQ(bCanFocus, HoldsFocus(b));
        pFrame->DestroyWindow();
        Pump();
    }
}

// Given the focus with no remembered pane, the frame hands it to its first
// visible pane when that pane accepts it, and keeps it otherwise.
TEST_F(MultiFrameGroupTest, TheFrameHandsTheFocusToItsFirstPaneOnlyWhenThePaneAcceptsIt) {
    for (BOOL bCanFocus : {TRUE, FALSE}) {
        SCOPED_TRACE(bCanFocus ? "accepts the focus" : "refuses the focus");
        FocusPane* a = FloatingPane(L"First", CRect(300, 200, 600, 500));
        ASSERT_NE(nullptr, a);
        CQelPMultiMiniFrameWnd* pFrame = FrameOf(a);
        ASSERT_NE(nullptr, pFrame);
        a->m_bCanFocus = bCanFocus;
        pFrame->SetLastFocusedBar(NULL);
        frame.Frame()->SetFocus();
        pFrame->SetFocus();
        Pump();
        EXPECT_EQ(bCanFocus, HoldsFocus(a));
        if (!bCanFocus) {
            EXPECT_EQ(pFrame->GetSafeHwnd(), ::GetFocus());
        }
        pFrame->DestroyWindow();
        Pump();
    }
}

// Docked at the frame's outer edge, the group takes its visible panes and
// their slider into a default slider there; a hidden pane stays behind in the
// floating frame, which hides instead of going.
TEST_F(MultiFrameGroupTest, AtTheOuterEdgeTheVisiblePanesDockAndAHiddenOneStaysInTheHiddenFrame) {
    FocusPane* a = FloatingPane(L"First", CRect(300, 200, 600, 500));
    ASSERT_NE(nullptr, a);
    CQelPMultiMiniFrameWnd* pFrame = FrameOf(a);
    ASSERT_NE(nullptr, pFrame);
    FocusPane* b = DropBeside(pFrame, a, L"Second");
    ASSERT_NE(nullptr, b);
    FocusPane* c = DropBeside(pFrame, b, L"Third");
    ASSERT_NE(nullptr, c);
    ASSERT_EQ(3, pFrame->HasBar());
    ASSERT_EQ(2, pFrame->GetContainerManager().Sliders.GetCount());
    HidePane(pFrame, c);
    ASSERT_EQ(2, pFrame->IsBarVisible());
    CQelPSlider* pInner = DYNAMIC_DOWNCAST(CQelPSlider, pFrame->GetContainerManager().Sliders.GetHead());
    ASSERT_NE(nullptr, pInner);
    if (!(pInner->GetStyle() & WS_VISIBLE))
        pInner = DYNAMIC_DOWNCAST(CQelPSlider, pFrame->GetContainerManager().Sliders.GetTail());
    ASSERT_TRUE(pInner->GetStyle() & WS_VISIBLE);

    // The cursor just outside the outer dock area at the left: the outer edge.
    CRect rectOuter = frame.Manager().OuterDockRect;
    frame.Frame()->ClientToScreen(&rectOuter);
    const CPoint ptEdge(rectOuter.left - 2, rectOuter.CenterPoint().y);
    ::SetCursorPos(ptEdge.x, ptEdge.y);
    DWORD dwAlignment = 0;
    BOOL bOuter = FALSE;
    ASSERT_TRUE(frame.Manager().IsPointNearDockSite(ptEdge, dwAlignment, bOuter));
    ASSERT_TRUE(bOuter);
    ASSERT_EQ((DWORD)CBRS_ALIGN_LEFT, dwAlignment & CBRS_ALIGN_ANY);
    const HWND hwndFrame = pFrame->GetSafeHwnd();
    EXPECT_FALSE(pFrame->SetPreDockState(1, NULL, 0));
    Pump();

    EXPECT_EQ(nullptr, a->GetParentMiniFrame(TRUE));
    EXPECT_EQ(nullptr, b->GetParentMiniFrame(TRUE));
    ASSERT_NE(nullptr, a->GetDefaultSlider());
    EXPECT_EQ(a->GetDefaultSlider(), b->GetDefaultSlider()) << "one group at the edge";
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, a->GetCurrentAlignment());
    EXPECT_EQ(frame.Frame()->GetSafeHwnd(), ::GetParent(pInner->GetSafeHwnd())) << "the inner slider moved along";
    EXPECT_EQ(a->GetDefaultSlider()->GetContainerManager(), pInner->GetContainerManager());

    ASSERT_TRUE(::IsWindow(hwndFrame)) << "the frame still holds the hidden pane";
    EXPECT_FALSE(::IsWindowVisible(hwndFrame));
    EXPECT_EQ(pFrame, FrameOf(c));
    EXPECT_EQ(1, pFrame->HasBar());
    EXPECT_TRUE(pFrame->GetContainerManager().ListsBar(c));
}

// A floating group docked at an edge of the frame takes a strip of the dock
// area there: as wide as the group, within the share of the inner dock area
// that docked panes may take, and as high as the dock area.
TEST_F(MultiFrameGroupTest, AGroupDockedAtAnEdgeTakesAStripOfTheDockArea) {
    FocusPane* a = FloatingPane(L"Wide", CRect(100, 100, 560, 260));
    ASSERT_NE(nullptr, a);
    CQelPMultiMiniFrameWnd* pFrame = FrameOf(a);
    ASSERT_NE(nullptr, pFrame);
    CRect rectOuter = frame.Manager().OuterDockRect;
    const int nLimit = frame.Manager().InnerDockRect.Width() * 50 / 100;
    CRect rectGroup;
    pFrame->GetContainerManager().GetWindowRect(rectGroup);
    ASSERT_GT(rectGroup.Width(), nLimit) << "the group is wider than docked panes may be";
    frame.Frame()->ClientToScreen(&rectOuter);
    ::SetCursorPos(rectOuter.left - 2, rectOuter.CenterPoint().y);
    EXPECT_FALSE(pFrame->SetPreDockState(1, NULL, 0));
    Pump();
    ASSERT_EQ(nullptr, a->GetParentMiniFrame(TRUE));
    ASSERT_NE(nullptr, a->GetDefaultSlider());
    CRect rectPane = InParent(a);
    EXPECT_EQ(nLimit, rectPane.Width());
    EXPECT_EQ(frame.Manager().OuterDockRect.Height(), rectPane.Height());
}

// A frame merged into another one goes; one that keeps a hidden pane stays,
// hidden, and moves back to its last floating rectangle.
TEST_F(MultiFrameGroupTest, AMergedFrameThatKeepsAHiddenPaneReturnsToItsLastFloatingRectangle) {
    FocusPane* t = FloatingPane(L"Target", CRect(420, 200, 700, 500));
    ASSERT_NE(nullptr, t);
    CQelPMultiMiniFrameWnd* pTarget = FrameOf(t);
    ASSERT_NE(nullptr, pTarget);
    FocusPane* a = FloatingPane(L"First", CRect(60, 60, 260, 360));
    ASSERT_NE(nullptr, a);
    CQelPMultiMiniFrameWnd* pSource = FrameOf(a);
    ASSERT_NE(nullptr, pSource);
    FocusPane* b = DropBeside(pSource, a, L"Second");
    ASSERT_NE(nullptr, b);
    HidePane(pSource, b);
    ASSERT_EQ(1, pSource->IsBarVisible());

    // The frame remembers where it floated, then the drag took it elsewhere.
    pSource->StoreRecentRect();
    const CRect rectRecent = pSource->GetRecentFloatingRect();
    pSource->SetWindowPos(NULL, rectRecent.left + 90, rectRecent.top + 70, 0, 0,
                          SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rectMoved;
    pSource->GetWindowRect(&rectMoved);
    ASSERT_NE(rectRecent, rectMoved);

    CursorAtRightEdge(t);
    EXPECT_FALSE(pTarget->DockFrame(pSource, 5));
    Pump();
    EXPECT_EQ(pTarget, FrameOf(a));
    EXPECT_EQ(2, pTarget->HasBar());
    ASSERT_TRUE(::IsWindow(pSource->GetSafeHwnd()));
    EXPECT_EQ(pSource, FrameOf(b));
    EXPECT_FALSE(pSource->IsWindowVisible());
    CRect rectAfter;
    pSource->GetWindowRect(&rectAfter);
    EXPECT_EQ(rectRecent, rectAfter);
}

// A frame whose first pane is a tabbed pane, merged by the mouse over a
// pane's caption: its tabs join that pane as tabs and the drag goes on with
// its first visible tab.
TEST_F(MultiFrameGroupTest, AMergedTabbedPanesFirstVisibleTabCarriesTheDragOn) {
    FocusPane* t1 = FloatingPane(L"Target", CRect(420, 200, 720, 500));
    ASSERT_NE(nullptr, t1);
    CQelPMultiMiniFrameWnd* pTarget = FrameOf(t1);
    ASSERT_NE(nullptr, pTarget);
    FocusPane* t2 = DropBeside(pTarget, t1, L"Beside");
    ASSERT_NE(nullptr, t2);
    FocusPane* a = FloatingPane(L"First", CRect(60, 60, 260, 360));
    ASSERT_NE(nullptr, a);
    CQelPMultiMiniFrameWnd* pSource = FrameOf(a);
    ASSERT_NE(nullptr, pSource);
    FocusPane* b = NewPane(L"Second");
    CQelPDockingControlBar* pTabbed = NULL;
    ASSERT_NE(nullptr, b->AttachToTabWnd(a, 0, TRUE, &pTabbed));
    CQelPBaseTabbedBar* pSourceTabs = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pTabbed);
    ASSERT_NE(nullptr, pSourceTabs);
    ASSERT_EQ(pSource, pSourceTabs->GetParentMiniFrame(TRUE));
    int nFirst = -1;
    ASSERT_TRUE(pSourceTabs->GetFirstVisibleTab(nFirst));
    CWnd* pFirstTab = pSourceTabs->GetTabPane(nFirst);
    ASSERT_TRUE(pFirstTab == a || pFirstTab == b);

    // The cursor on the target pane's caption.
    CRect rect;
    t1->GetWindowRect(&rect);
    const CPoint ptCaption(rect.left + 20, rect.top + t1->GetCaptionHeight() / 2);
    ::SetCursorPos(ptCaption.x, ptCaption.y);
    BOOL bTabArea = FALSE, bCaption = FALSE;
    ASSERT_EQ(t1, pTarget->GetContainerManager().ControlBarFromPoint(ptCaption, 0, TRUE, bTabArea, bCaption));
    ASSERT_TRUE(bCaption);

    EXPECT_FALSE(pTarget->DockFrame(pSource, 1));
    EXPECT_EQ(pTarget, FrameOf(a));
    EXPECT_EQ(pTarget, FrameOf(b));
    EXPECT_EQ(pFirstTab->GetSafeHwnd(), ::GetCapture());
}

// A docked pane floated by the program takes the focus along into its new
// frame only when it accepts the focus.
TEST_F(MultiFrameGroupTest, AFloatedPaneTakesTheFocusIntoItsFrameOnlyWhenItAcceptsIt) {
    for (BOOL bCanFocus : {TRUE, FALSE}) {
        SCOPED_TRACE(bCanFocus ? "accepts the focus" : "refuses the focus");
        FocusPane* p = DockedPane(CBRS_ALIGN_LEFT, L"Floated");
        p->m_bCanFocus = bCanFocus;
        frame.Frame()->SetFocus();
        ASSERT_FALSE(HoldsFocus(p));
        ASSERT_TRUE(p->FloatControlBar(CRect(300, 200, 560, 480), 0, true));
        Pump();
        CQelPMultiMiniFrameWnd* pFrame = FrameOf(p);
        ASSERT_NE(nullptr, pFrame);
        EXPECT_EQ(bCanFocus, HoldsFocus(pFrame));
        pFrame->DestroyWindow();
        Pump();
    }
}

// A docked pane double-clicked back into the floating frame it came from
// hands the focus to that frame only when it accepts the focus.
TEST_F(MultiFrameGroupTest, APaneSentBackIntoItsFrameGivesItTheFocusOnlyWhenItAcceptsIt) {
    for (BOOL bCanFocus : {TRUE, FALSE}) {
        SCOPED_TRACE(bCanFocus ? "accepts the focus" : "refuses the focus");
        FocusPane* a = FloatingPane(L"First", CRect(300, 200, 600, 500));
        ASSERT_NE(nullptr, a);
        CQelPMultiMiniFrameWnd* pFrame = FrameOf(a);
        ASSERT_NE(nullptr, pFrame);
        FocusPane* b = DropBeside(pFrame, a, L"Second");
        ASSERT_NE(nullptr, b);
        b->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 40));
        Pump();
        ASSERT_EQ(nullptr, b->GetParentMiniFrame(TRUE));
        ASSERT_NE(nullptr, b->m_recentDockInfo.GetRecentContainer(FALSE));

        b->m_bCanFocus = bCanFocus;
        frame.Frame()->SetFocus();
        ASSERT_FALSE(HoldsFocus(pFrame));
        b->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 40));
        Pump();
        ASSERT_EQ(pFrame, FrameOf(b));
        EXPECT_EQ(bCanFocus, HoldsFocus(pFrame));
        pFrame->DestroyWindow();
        Pump();
    }
}

// When its frame goes, a pane's memory of the frame's node goes with it: the
// node is freed, and a later node may be given its address. The pane then
// floats in a new frame of its own. (A frame left by its last pane stays
// hidden while panes remember it; here the test destroys it.)
TEST_F(MultiFrameGroupTest, APaneForgetsTheNodeOfAFrameThatWent) {
    FocusPane* a = FloatingPane(L"First", CRect(300, 200, 600, 500));
    ASSERT_NE(nullptr, a);
    CQelPMultiMiniFrameWnd* pFrame = FrameOf(a);
    ASSERT_NE(nullptr, pFrame);
    const HWND hwndFrame = pFrame->GetSafeHwnd();
    FocusPane* b = DropBeside(pFrame, a, L"Second");
    ASSERT_NE(nullptr, b);
    b->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 40));
    Pump();
    ASSERT_EQ(nullptr, b->GetParentMiniFrame(TRUE));
    ASSERT_NE(nullptr, b->m_recentDockInfo.m_recentMiniFrameInfo.m_pRecentBarContainer);

    // The last pane goes home too: the frame, holding no pane, hides; then
    // it is destroyed.
    a->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 40));
    Pump();
    ASSERT_EQ(nullptr, a->GetParentMiniFrame(TRUE));
    ASSERT_TRUE(::IsWindow(hwndFrame));
    EXPECT_FALSE(::IsWindowVisible(hwndFrame));
    pFrame->DestroyWindow();
    Pump();
    EXPECT_FALSE(::IsWindow(hwndFrame));
    EXPECT_EQ(nullptr, b->m_recentDockInfo.m_recentMiniFrameInfo.m_pRecentBarContainer);
    EXPECT_EQ(nullptr, b->m_recentDockInfo.m_recentMiniFrameInfo.m_pRecentContainerOfTabWnd);

    b->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 40));
    Pump();
    CQelPMultiMiniFrameWnd* pNew = FrameOf(b);
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(1, pNew->HasBar());
    EXPECT_TRUE(pNew->IsWindowVisible());
}

// A node record keeps no address of a node that is freed while it names it.
TEST(RecentNodeRecord, ANodeFreedWhileNamedIsForgotten) {
    CQelPRecentContainerInfo first, second;
    CQelPBarContainer* pNode = new CQelPBarContainer();
    first.StoreDockInfo(pNode, NULL);
    second.CopyInfo(first);
    ASSERT_EQ(pNode, first.m_pRecentBarContainer);
    ASSERT_EQ(pNode, second.m_pRecentBarContainer);
    delete pNode;
    EXPECT_EQ(nullptr, first.m_pRecentBarContainer);
    EXPECT_EQ(nullptr, second.m_pRecentBarContainer);
}

// A record copied from another takes the other's node together with the
// side of it the other record names. Keeping its own side flag would pair
// the new node with the side of a node it no longer names, and the pane
// would go back to the wrong side of its recent node.
TEST(RecentNodeRecord, ACopyTakesTheNodeWithItsSide) {
    CQelPRecentContainerInfo first, second;
    CQelPBarContainer* pNode = new CQelPBarContainer();
    first.StoreDockInfo(pNode, NULL);
    first.m_bIsRecentLeftBar = FALSE;
    first.m_nRecentPercent = 30;
    second.m_bIsRecentLeftBar = TRUE;
    second.CopyInfo(first);
    EXPECT_EQ(pNode, second.m_pRecentBarContainer);
    EXPECT_EQ(30, second.m_nRecentPercent);
    EXPECT_FALSE(second.m_bIsRecentLeftBar) << "the side of the copied node";
    delete pNode;
}

struct SideCase {
    const char* name;
    DWORD dwSide;  // side under the cursor; 0: the cursor in the middle
};

class GroupDropSideTest : public MultiFrameGroupTest, public ::testing::WithParamInterface<SideCase> {};

// A group dropped on a docked pane goes on the side of that pane under the
// cursor, whatever side of the frame the pane itself is docked at; with the
// cursor on no side nothing docks.
TEST_P(GroupDropSideTest, TheGroupDocksOnTheSideOfThePaneUnderTheCursor) {
    const SideCase& c = GetParam();
    FocusPane* t = DockedPane(CBRS_ALIGN_LEFT, L"Target");
    ASSERT_EQ((DWORD)CBRS_ALIGN_LEFT, t->GetCurrentAlignment());
    FocusPane* a = FloatingPane(L"First", CRect(500, 150, 700, 450));
    ASSERT_NE(nullptr, a);
    CQelPMultiMiniFrameWnd* pFrame = FrameOf(a);
    ASSERT_NE(nullptr, pFrame);
    FocusPane* b = DropBeside(pFrame, a, L"Second");
    ASSERT_NE(nullptr, b);

    CRect r;
    t->GetWindowRect(&r);
    CPoint pt = r.CenterPoint();
    switch (c.dwSide) {
    case CBRS_ALIGN_LEFT: pt.x = r.left + 4; break;
    case CBRS_ALIGN_RIGHT: pt.x = r.right - 4; break;
    case CBRS_ALIGN_TOP: pt.y = r.top + 4; break;
    case CBRS_ALIGN_BOTTOM: pt.y = r.bottom - 4; break;
    default: break;
    }
    ::SetCursorPos(pt.x, pt.y);
    DWORD dwAt = 0;
    const BOOL bSide = g_QelGlobalUtils.GetDockAlignmentAtPoint(pt, t, CQelPDockManager::DockSensitivity, NULL, FALSE,
                                                                dwAt, CBRS_ALIGN_ANY, NULL);
    ASSERT_EQ(c.dwSide != 0, bSide);
    if (bSide) ASSERT_EQ(c.dwSide, dwAt);

    const BOOL bResult = pFrame->SetPreDockState(1, t, 0);
    Pump();
    if (c.dwSide == 0) {
        EXPECT_TRUE(bResult);
        EXPECT_EQ(pFrame, FrameOf(a));
        EXPECT_EQ(pFrame, FrameOf(b));
        return;
    }
    EXPECT_FALSE(bResult);
    ASSERT_EQ(nullptr, a->GetParentMiniFrame(TRUE));
    ASSERT_EQ(nullptr, b->GetParentMiniFrame(TRUE));
    EXPECT_EQ(t->GetDefaultSlider(), a->GetDefaultSlider());
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, a->GetCurrentAlignment());
    CRect rt, ra, rb;
    t->GetWindowRect(&rt);
    a->GetWindowRect(&ra);
    b->GetWindowRect(&rb);
    CRect rg;
    rg.UnionRect(&ra, &rb);
    switch (c.dwSide) {
    case CBRS_ALIGN_LEFT: EXPECT_LE(rg.right, rt.left); break;
    case CBRS_ALIGN_RIGHT: EXPECT_GE(rg.left, rt.right); break;
    case CBRS_ALIGN_TOP: EXPECT_LE(rg.bottom, rt.top); break;
    default: EXPECT_GE(rg.top, rt.bottom); break;
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, GroupDropSideTest,
                         ::testing::Values(SideCase{"Left", CBRS_ALIGN_LEFT}, SideCase{"Right", CBRS_ALIGN_RIGHT},
                                           SideCase{"Top", CBRS_ALIGN_TOP}, SideCase{"Bottom", CBRS_ALIGN_BOTTOM},
                                           SideCase{"NoSide", 0}),
                         [](const ::testing::TestParamInfo<SideCase>& info) { return info.param.name; });

}  // namespace
