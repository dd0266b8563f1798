// Going back into a tabbed pane: a pane taken out of a docked tabbed pane
// rejoins it when it docks back (a floating frame's double click, the dock
// command, restoring), a pane taken out of a tabbed pane of a multi-pane
// floating frame goes back into that frame as a tab on a double click, and a
// pane destroyed while it floats leaves its frame's lists.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPBaseTabWnd.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPDockManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPRecentDockInfo.h"
#include "CQelPSlider.h"
#include "MultiPaneFixture.h"
#include "PaneFixture.h"
#include "QelRegisteredMessages.h"

namespace {

// A pane that can refuse to join other panes.
class RecentPane : public TestPane {
public:
    BOOL CanBeAttached() const override { return m_bAttachable; }
    BOOL m_bAttachable = TRUE;
};

class RecentTabTest : public MultiPaneFixture<RecentPane> {
protected:
    RecentTabTest() : MultiPaneFixture(700) {}
    // A docked tabbed pane at the left edge with one tab per title.
    CQelPBaseTabbedBar* DockedTabbed(std::vector<RecentPane*>& tabs, int nTabs) {
        tabs.push_back(DockedPane(CBRS_ALIGN_LEFT, L"Tab0"));
        CQelPDockingControlBar* pTabbed = NULL;
        for (int i = 1; i < nTabs; i++) {
            CString strTitle;
            strTitle.Format(L"Tab%d", i);
            RecentPane* p = NewPane(strTitle);
            if (p->AttachToTabWnd(tabs[0], 0, TRUE, i == 1 ? &pTabbed : NULL) == NULL) return NULL;
            tabs.push_back(p);
        }
        return DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pTabbed);
    }
    // A pane floated into a multi-pane frame of its own, then dropped at the
    // right edge of a pane of pFrame.
    RecentPane* DropBeside(CQelPMultiMiniFrameWnd* pFrame, CWnd* pNeighbour, LPCTSTR lpszTitle) {
        RecentPane* p = DockedPane(CBRS_ALIGN_TOP, lpszTitle);
        if (!p->FloatControlBar(CRect(100, 100, 250, 300), 0, true)) return NULL;
        CRect rect;
        pNeighbour->GetWindowRect(&rect);
        ::SetCursorPos(rect.right - 4, rect.CenterPoint().y);
        pFrame->DockBarAtCursor(p);
        Pump();
        return p;
    }
    // The double click on a tab: the tab window sends the active tab home.
    static void DoubleClickTab(CQelPBaseTabbedBar* pTabbed, int nTab) {
        CQelPBaseTabWnd* pTabWnd = pTabbed->GetTabWindow();
        pTabWnd->SetActiveTab(nTab);
        pTabWnd->DetachTab(2, nTab, FALSE);
    }
    static int TabOf(CQelPBaseTabbedBar* pTabbed, CWnd* pPane) {
        for (int i = 0; i < pTabbed->GetTabCount(); i++)
            if (pTabbed->GetTabPane(i) == pPane) return i;
        return -1;
    }
    BOOL Listed(CWnd* pBar) { return frame.Manager().Bars.Find(pBar) != NULL; }
};

// ---- A docked tabbed pane ---------------------------------------------------------------------------------

TEST_F(RecentTabTest, ATabSentOutOfADockedTabbedPaneRejoinsItWhenItsFrameDocksItBack) {
    std::vector<RecentPane*> tabs;
    CQelPBaseTabbedBar* pTabbed = DockedTabbed(tabs, 3);
    ASSERT_NE(nullptr, pTabbed);
    ASSERT_EQ(3, pTabbed->GetTabCount());
    const HWND hTabbed = pTabbed->GetSafeHwnd();

    DoubleClickTab(pTabbed, 2);
    CQelPMultiMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, tabs[2]->GetParentMiniFrame(TRUE));
    ASSERT_NE(nullptr, pFrame);
    EXPECT_EQ(nullptr, tabs[2]->GetParentTabbedBar());
    EXPECT_EQ(2, pTabbed->GetTabCount());
    // The pane remembers the node of the tabbed pane it was a tab of.
    BOOL bLeft = FALSE;
    CQelPBarContainer* pNode = pTabbed->GetDefaultSlider()->FindContainer(pTabbed, bLeft);
    ASSERT_NE(nullptr, pNode);
    EXPECT_EQ(pNode, tabs[2]->m_recentDockInfo.GetRecentTabbedBar(TRUE));
    EXPECT_EQ(pTabbed, tabs[2]->m_recentDockInfo.GetRecentTabbedPane(TRUE));

    // The frame's double click docks it back: as a tab of that pane, active.
    // The frame, which the pane remembers as its floating place, hides.
    const HWND hFrame = pFrame->GetSafeHwnd();
    pFrame->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(10, 5));
    Pump();
    ASSERT_TRUE(::IsWindow(hFrame));
    EXPECT_FALSE(::IsWindowVisible(hFrame));
    EXPECT_EQ(0, pFrame->HasBar());
    ASSERT_TRUE(::IsWindow(hTabbed));
    EXPECT_EQ(pTabbed, tabs[2]->GetParentTabbedBar());
    EXPECT_EQ(3, pTabbed->GetTabCount());
    EXPECT_EQ(TabOf(pTabbed, tabs[2]), pTabbed->GetTabWindow()->GetActiveTab());
    EXPECT_TRUE(tabs[2]->IsWindowVisible());
    EXPECT_EQ(nullptr, tabs[2]->GetParentMiniFrame(TRUE));
    EXPECT_EQ(nullptr, tabs[2]->GetDefaultSlider());
    EXPECT_FALSE(Listed(tabs[2]));
    EXPECT_EQ(0, tabs[2]->GetCaptionHeight());
}

TEST_F(RecentTabTest, DockingBackOrRestoringRejoinsTheTabbedPaneAndCountsAsDocked) {
    // 0: the pane menu's dock item (through the floating frame); method 2
    // (going back) and 3 (restoring).
    for (int nMethod : {0, 2, 3}) {
        std::vector<RecentPane*> tabs;
        CQelPBaseTabbedBar* pTabbed = DockedTabbed(tabs, 3);
        ASSERT_NE(nullptr, pTabbed) << nMethod;
        DoubleClickTab(pTabbed, 1);
        CQelPMiniFrameWnd* pFrame = tabs[1]->GetParentMiniFrame(TRUE);
        ASSERT_NE(nullptr, pFrame) << nMethod;
        if (nMethod == 0)
            pFrame->DockToRecentPos();
        else if (nMethod == 2)
            EXPECT_TRUE(tabs[1]->DockControlBar(tabs[1], NULL, 2)) << nMethod;
        else
            tabs[1]->RestoreRecentDocking();
        Pump();
        EXPECT_EQ(pTabbed, tabs[1]->GetParentTabbedBar()) << nMethod;
        EXPECT_EQ(3, pTabbed->GetTabCount()) << nMethod;
        EXPECT_TRUE(tabs[1]->IsWindowVisible()) << nMethod;
        for (RecentPane* p : tabs) p->DestroyWindow();
        Pump();
    }
}

TEST_F(RecentTabTest, APaneThatTookTheTabbedPanesPlaceTakesTheReturningPaneAsATab) {
    std::vector<RecentPane*> tabs;
    CQelPBaseTabbedBar* pTabbed = DockedTabbed(tabs, 2);
    ASSERT_NE(nullptr, pTabbed);
    CQelPSlider* pSlider = pTabbed->GetDefaultSlider();
    ASSERT_NE(nullptr, pSlider);
    const HWND hTabbed = pTabbed->GetSafeHwnd();
    // One tab left with single tabs hidden: that pane takes the tabbed pane's place.
    DoubleClickTab(pTabbed, 1);
    Pump();
    ASSERT_FALSE(::IsWindow(hTabbed));
    EXPECT_EQ(pSlider, tabs[0]->GetDefaultSlider());
    EXPECT_EQ(nullptr, tabs[0]->GetParentTabbedBar());

    EXPECT_TRUE(tabs[1]->DockControlBar(tabs[1], NULL, 2));
    Pump();
    CQelPBaseTabbedBar* pNew = tabs[1]->GetParentTabbedBar();
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(pNew, tabs[0]->GetParentTabbedBar());
    EXPECT_EQ(pSlider, pNew->GetDefaultSlider());
    EXPECT_EQ(0, TabOf(pNew, tabs[0]));
    EXPECT_EQ(1, TabOf(pNew, tabs[1]));
    EXPECT_TRUE(Listed(pNew));
}

TEST_F(RecentTabTest, WithoutItsTabbedPaneAPaneDocksAtItsRecentEdge) {
    std::vector<RecentPane*> tabs;
    CQelPBaseTabbedBar* pTabbed = DockedTabbed(tabs, 3);
    ASSERT_NE(nullptr, pTabbed);
    DoubleClickTab(pTabbed, 2);
    ASSERT_NE(nullptr, tabs[2]->GetParentMiniFrame(TRUE));
    // The tabbed pane and its slider go.
    CQelPSlider* pSlider = pTabbed->GetDefaultSlider();
    pTabbed->DestroyWindow();
    if (pSlider != NULL && ::IsWindow(pSlider->GetSafeHwnd())) pSlider->DestroyWindow();
    Pump();
    EXPECT_EQ(nullptr, tabs[2]->m_recentDockInfo.GetRecentTabbedPane(TRUE));

    EXPECT_TRUE(tabs[2]->DockControlBar(tabs[2], NULL, 2));
    Pump();
    EXPECT_EQ(nullptr, tabs[2]->GetParentTabbedBar());
    EXPECT_EQ(nullptr, tabs[2]->GetParentMiniFrame(TRUE));
    EXPECT_NE(nullptr, tabs[2]->GetDefaultSlider());
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, tabs[2]->GetCurrentAlignment());
    EXPECT_TRUE(tabs[2]->IsWindowVisible());
}

// ---- A tabbed pane of a multi-pane floating frame -----------------------------------------------------

TEST_F(RecentTabTest, ATabSentHomeFromAFloatingTabbedPaneComesBackIntoItOnADoubleClick) {
    std::vector<RecentPane*> tabs;
    CQelPBaseTabbedBar* pTabbed = FloatingTabbed(tabs, {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CBRS_ALIGN_BOTTOM});
    ASSERT_NE(nullptr, pTabbed);
    CQelPMultiMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pTabbed->GetParentMiniFrame(TRUE));
    ASSERT_NE(nullptr, pFrame);
    BOOL bLeft = FALSE;
    CQelPBarContainer* pNode = pFrame->GetContainerManager().FindContainer(pTabbed, bLeft);
    ASSERT_NE(nullptr, pNode);

    // The tab goes home (its docked edge); it remembers the frame and the
    // node of the tabbed pane there.
    DoubleClickTab(pTabbed, 1);
    Pump();
    EXPECT_EQ(nullptr, tabs[1]->GetParentMiniFrame(TRUE));
    EXPECT_NE(nullptr, tabs[1]->GetDefaultSlider());
    EXPECT_EQ((DWORD)CBRS_ALIGN_RIGHT, tabs[1]->GetCurrentAlignment());
    EXPECT_EQ(pFrame->GetSafeHwnd(), tabs[1]->m_recentDockInfo.m_hRecentMiniFrame);
    EXPECT_EQ(pNode, tabs[1]->m_recentDockInfo.GetRecentTabbedBar(FALSE));
    EXPECT_EQ(nullptr, tabs[1]->m_recentDockInfo.GetRecentContainer(FALSE));
    EXPECT_EQ(bLeft, tabs[1]->m_recentDockInfo.IsRecentLeftBar(FALSE));
    ASSERT_EQ(2, pTabbed->GetTabCount());

    // A double click on the docked pane takes it back into the frame as a tab.
    tabs[1]->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 40));
    Pump();
    EXPECT_EQ(pTabbed, tabs[1]->GetParentTabbedBar());
    EXPECT_EQ(3, pTabbed->GetTabCount());
    EXPECT_EQ(TabOf(pTabbed, tabs[1]), pTabbed->GetTabWindow()->GetActiveTab());
    EXPECT_EQ((CQelPMiniFrameWnd*)pFrame, tabs[1]->GetParentMiniFrame(TRUE));
    EXPECT_EQ(nullptr, tabs[1]->GetDefaultSlider());
    EXPECT_FALSE(Listed(tabs[1]));
    EXPECT_EQ(1, pFrame->HasBar());
    EXPECT_TRUE(tabs[1]->IsWindowVisible());
    EXPECT_EQ(tabs[1], CQelPMiniFrameWnd::FindFloatingBarById(tabs[1]->GetDlgCtrlID()));
}

TEST_F(RecentTabTest, ATabSentHomeFromADockedTabbedPaneGoesBackIntoTheFloatingTabbedPaneItCameFrom) {
    std::vector<RecentPane*> tabs;
    CQelPBaseTabbedBar* pFloating = FloatingTabbed(tabs, {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CBRS_ALIGN_BOTTOM});
    ASSERT_NE(nullptr, pFloating);
    CQelPMiniFrameWnd* pFrame = pFloating->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pFrame);
    // The tab goes home to the right edge, where another pane joins it.
    DoubleClickTab(pFloating, 1);
    Pump();
    ASSERT_NE(nullptr, tabs[1]->GetDefaultSlider());
    RecentPane* pOther = DockedPane(CBRS_ALIGN_TOP, L"Other");
    CQelPDockingControlBar* pOut = NULL;
    ASSERT_NE(nullptr, pOther->AttachToTabWnd(tabs[1], 0, TRUE, &pOut));
    CQelPBaseTabbedBar* pDocked = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pOut);
    ASSERT_NE(nullptr, pDocked);
    ASSERT_EQ(pDocked, tabs[1]->GetParentTabbedBar());
    ASSERT_NE(nullptr, pDocked->GetDefaultSlider());

    // Its tab's double click in the docked tabbed pane sends it back into
    // the floating tabbed pane.
    DoubleClickTab(pDocked, TabOf(pDocked, tabs[1]));
    Pump();
    EXPECT_EQ(pFloating, tabs[1]->GetParentTabbedBar());
    EXPECT_EQ(pFrame, tabs[1]->GetParentMiniFrame(TRUE));
    EXPECT_EQ(3, pFloating->GetTabCount());
    // And it remembers the docked tabbed pane for the way home.
    EXPECT_NE(nullptr, tabs[1]->m_recentDockInfo.GetRecentTabbedBar(TRUE));
}

TEST_F(RecentTabTest, ADoubleClickInATabActsForItsFloatingTabbedPane) {
    std::vector<RecentPane*> tabs;
    CQelPBaseTabbedBar* pTabbed = FloatingTabbed(tabs, {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT});
    ASSERT_NE(nullptr, pTabbed);
    const HWND hFrame = pTabbed->GetParentMiniFrame(TRUE)->GetSafeHwnd();
    const HWND hTabbed = pTabbed->GetSafeHwnd();
    // The tabbed pane goes back to its docked place: its tabs go home one by
    // one; the frame they remember as their floating place hides.
    tabs[0]->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 40));
    Pump();
    EXPECT_FALSE(::IsWindow(hTabbed));
    ASSERT_TRUE(::IsWindow(hFrame));
    EXPECT_FALSE(::IsWindowVisible(hFrame));
    const DWORD edges[] = {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(nullptr, tabs[i]->GetParentMiniFrame(TRUE)) << i;
        EXPECT_NE(nullptr, tabs[i]->GetDefaultSlider()) << i;
        EXPECT_EQ(edges[i], tabs[i]->GetCurrentAlignment()) << i;
    }
}

TEST_F(RecentTabTest, APaneDoubleClickedOutOfAMultiPaneFrameComesBackBesideItsNeighbour) {
    RecentPane* a = DockedPane(CBRS_ALIGN_LEFT, L"First");
    ASSERT_TRUE(a->FloatControlBar(CRect(300, 200, 560, 480), 0, true));
    CQelPMultiMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, a->GetParentMiniFrame(TRUE));
    ASSERT_NE(nullptr, pFrame);
    RecentPane* b = DropBeside(pFrame, a, L"Second");
    ASSERT_NE(nullptr, b);
    ASSERT_EQ(2, pFrame->HasBar());

    // In the frame, its double click sends it to its docked place; it
    // remembers the node it left.
    b->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 40));
    Pump();
    EXPECT_EQ(nullptr, b->GetParentMiniFrame(TRUE));
    EXPECT_NE(nullptr, b->GetDefaultSlider());
    EXPECT_EQ((DWORD)CBRS_ALIGN_TOP, b->GetCurrentAlignment());
    EXPECT_EQ(1, pFrame->HasBar());
    EXPECT_EQ(pFrame->GetSafeHwnd(), b->m_recentDockInfo.m_hRecentMiniFrame);
    EXPECT_NE(nullptr, b->m_recentDockInfo.GetRecentContainer(FALSE));

    // Docked, its double click takes it back beside the other pane.
    b->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 40));
    Pump();
    EXPECT_EQ((CQelPMiniFrameWnd*)pFrame, b->GetParentMiniFrame(TRUE));
    EXPECT_EQ(nullptr, b->GetDefaultSlider());
    EXPECT_FALSE(Listed(b));
    EXPECT_EQ(2, pFrame->HasBar());
    EXPECT_TRUE(pFrame->GetContainerManager().ListsBar(a));
    EXPECT_TRUE(pFrame->GetContainerManager().ListsBar(b));
    EXPECT_TRUE(b->IsWindowVisible());
    EXPECT_GT(b->GetCaptionHeight(), 0);  // two panes: each shows its caption
}

TEST_F(RecentTabTest, AFloatingTabGoesHomeEvenWhenItWasStoredFloating) {
    std::vector<RecentPane*> tabs;
    CQelPBaseTabbedBar* pTabbed = FloatingTabbed(tabs, {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CBRS_ALIGN_BOTTOM});
    ASSERT_NE(nullptr, pTabbed);
    // As loaded from a state saved while it floated.
    tabs[1]->m_bRecentFloatingState = TRUE;
    DoubleClickTab(pTabbed, 1);
    Pump();
    EXPECT_EQ(nullptr, tabs[1]->GetParentTabbedBar());
    EXPECT_EQ(nullptr, tabs[1]->GetParentMiniFrame(TRUE));
    EXPECT_EQ((DWORD)CBRS_ALIGN_RIGHT, tabs[1]->GetCurrentAlignment());
    EXPECT_EQ(2, pTabbed->GetTabCount());

    // Docked and stored floating, restoring takes it back into that tabbed pane.
    tabs[1]->RestoreRecentDocking();
    Pump();
    EXPECT_EQ(pTabbed, tabs[1]->GetParentTabbedBar());
    EXPECT_EQ(3, pTabbed->GetTabCount());
}

TEST_F(RecentTabTest, APaneItsFloatingTabbedPaneDoesNotTakeFloatsOnItsOwn) {
    std::vector<RecentPane*> tabs;
    CQelPBaseTabbedBar* pTabbed = FloatingTabbed(tabs, {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CBRS_ALIGN_BOTTOM});
    ASSERT_NE(nullptr, pTabbed);
    CQelPMiniFrameWnd* pFrame = pTabbed->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pFrame);
    DoubleClickTab(pTabbed, 1);
    Pump();
    ASSERT_NE(nullptr, tabs[1]->GetDefaultSlider());
    const CRect rectFloat = tabs[1]->m_recentDockInfo.m_rectRecentFloatingRect;

    // The pane may join no pane now: it is not left out of every place.
    tabs[1]->m_bAttachable = FALSE;
    tabs[1]->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 40));
    Pump();
    EXPECT_EQ(2, pTabbed->GetTabCount());
    EXPECT_EQ(nullptr, tabs[1]->GetParentTabbedBar());
    CQelPMiniFrameWnd* pOwn = tabs[1]->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pOwn);
    EXPECT_NE(pFrame, pOwn);
    EXPECT_EQ(tabs[1], pOwn->GetControlBar());
    CRect rectOwn;
    pOwn->GetWindowRect(&rectOwn);
    EXPECT_EQ(rectFloat.Size(), rectOwn.Size());
    EXPECT_TRUE(tabs[1]->IsWindowVisible());
}

TEST_F(RecentTabTest, StoringTheTabPlaceOfAFloatingTabRecordsTheFramesNode) {
    std::vector<RecentPane*> tabs;
    CQelPBaseTabbedBar* pTabbed = FloatingTabbed(tabs, {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT});
    ASSERT_NE(nullptr, pTabbed);
    CQelPMultiMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pTabbed->GetParentMiniFrame(TRUE));
    ASSERT_NE(nullptr, pFrame);
    // A second pane beside the tabbed pane: the tabbed pane is no longer alone in its node.
    RecentPane* pBeside = DropBeside(pFrame, pTabbed, L"Beside");
    ASSERT_NE(nullptr, pBeside);
    ASSERT_EQ(2, pFrame->HasBar());
    BOOL bLeft = FALSE;
    CQelPBarContainer* pNode = pFrame->GetContainerManager().FindContainer(pTabbed, bLeft);
    ASSERT_NE(nullptr, pNode);
    const int nRefs = pNode->m_nRefCount;

    tabs[0]->StoreRecentTabInfo();
    EXPECT_EQ(pNode, tabs[0]->m_recentDockInfo.GetRecentTabbedBar(FALSE));
    EXPECT_EQ(bLeft, tabs[0]->m_recentDockInfo.IsRecentLeftBar(FALSE));
    EXPECT_EQ(pFrame->GetSafeHwnd(), tabs[0]->m_recentDockInfo.m_hRecentMiniFrame);
    EXPECT_EQ(pTabbed, tabs[0]->m_recentDockInfo.GetRecentTabbedPane(FALSE));
    EXPECT_EQ(nRefs + 1, pNode->m_nRefCount);
    // The docked record stays as it was.
    EXPECT_EQ(nullptr, tabs[0]->m_recentDockInfo.GetRecentTabbedBar(TRUE));
    // Storing the tabbed pane's place stores every tab's tab place too.
    tabs[1]->m_recentDockInfo.m_recentMiniFrameInfo.Init();
    pTabbed->StoreRecentDockInfo();
    EXPECT_EQ(pNode, tabs[1]->m_recentDockInfo.GetRecentTabbedBar(FALSE));
    EXPECT_EQ(pNode, pTabbed->m_recentDockInfo.GetRecentContainer(FALSE));
}

TEST_F(RecentTabTest, APaneThatTookTheFloatingTabbedPanesPlaceTakesTheReturningPaneAsATab) {
    std::vector<RecentPane*> tabs;
    CQelPBaseTabbedBar* pTabbed = FloatingTabbed(tabs, {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT});
    ASSERT_NE(nullptr, pTabbed);
    CQelPMultiMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pTabbed->GetParentMiniFrame(TRUE));
    ASSERT_NE(nullptr, pFrame);
    const HWND hTabbed = pTabbed->GetSafeHwnd();
    DoubleClickTab(pTabbed, 1);
    Pump();
    // The remaining tab took the tabbed pane's place in the frame.
    ASSERT_FALSE(::IsWindow(hTabbed));
    ASSERT_TRUE(pFrame->GetContainerManager().ListsBar(tabs[0]));
    ASSERT_NE(nullptr, tabs[1]->GetDefaultSlider());

    tabs[1]->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 40));
    Pump();
    CQelPBaseTabbedBar* pNew = tabs[1]->GetParentTabbedBar();
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(pNew, tabs[0]->GetParentTabbedBar());
    EXPECT_EQ((CQelPMiniFrameWnd*)pFrame, pNew->GetParentMiniFrame(TRUE));
    EXPECT_TRUE(pFrame->GetContainerManager().ListsBar(pNew));
    EXPECT_FALSE(pFrame->GetContainerManager().ListsBar(tabs[0]));
    EXPECT_EQ(1, TabOf(pNew, tabs[1]));
}

TEST_F(RecentTabTest, APaneWhoseFloatingTabbedPaneIsGoneTakesItsSideInTheFrame) {
    std::vector<RecentPane*> tabs;
    CQelPBaseTabbedBar* pTabbed = FloatingTabbed(tabs, {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CBRS_ALIGN_BOTTOM});
    ASSERT_NE(nullptr, pTabbed);
    CQelPMultiMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pTabbed->GetParentMiniFrame(TRUE));
    ASSERT_NE(nullptr, pFrame);
    RecentPane* pBeside = DropBeside(pFrame, pTabbed, L"Beside");
    ASSERT_NE(nullptr, pBeside);
    ASSERT_EQ(2, pFrame->HasBar());
    DoubleClickTab(pTabbed, 2);
    Pump();
    ASSERT_NE(nullptr, tabs[2]->GetDefaultSlider());
    CQelPBarContainer* pNode = tabs[2]->m_recentDockInfo.GetRecentTabbedBar(FALSE);
    ASSERT_NE(nullptr, pNode);

    // The tabbed pane goes with its tabs; the frame keeps the other pane.
    pTabbed->DestroyWindow();
    Pump();
    ASSERT_EQ(1, pFrame->HasBar());
    EXPECT_EQ(nullptr, tabs[2]->m_recentDockInfo.GetRecentTabbedPane(FALSE));

    tabs[2]->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 40));
    Pump();
    EXPECT_EQ((CQelPMiniFrameWnd*)pFrame, tabs[2]->GetParentMiniFrame(TRUE));
    EXPECT_EQ(nullptr, tabs[2]->GetParentTabbedBar());
    EXPECT_TRUE(pFrame->GetContainerManager().ListsBar(tabs[2]));
    EXPECT_TRUE(pFrame->GetContainerManager().ListsBar(pBeside));
    EXPECT_EQ(2, pFrame->HasBar());
    EXPECT_TRUE(tabs[2]->IsWindowVisible());
}

// ---- Panes destroyed while they float ----------------------------------------------------------------------

TEST_F(RecentTabTest, APaneDestroyedInAMiniFrameLeavesItAndTheFrameCloses) {
    AppRegistryScope scope(L"RecentTabPlainFrame");
    RecentPane* p = DockedPane(CBRS_ALIGN_LEFT, L"Alone", FALSE);
    ASSERT_TRUE(p->FloatControlBar(CRect(200, 150, 400, 450), 0, true));
    CQelPMiniFrameWnd* pFrame = p->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pFrame);
    ASSERT_EQ(nullptr, DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pFrame));
    const UINT nID = p->GetDlgCtrlID();
    ASSERT_EQ(p, CQelPMiniFrameWnd::FindFloatingBarById(nID));
    const HWND hFrame = pFrame->GetSafeHwnd();

    p->DestroyWindow();
    panes.pop_back();  // the object goes too
    EXPECT_EQ(nullptr, pFrame->GetControlBar());
    EXPECT_EQ(0, pFrame->HasBar());
    EXPECT_EQ(nullptr, CQelPMiniFrameWnd::FindFloatingBarById(nID));
    // The frame still works, then closes itself.
    pFrame->AdjustLayout();
    pFrame->OnBarRecalcLayout();
    EXPECT_TRUE(pFrame->SaveState(NULL, 1));
    {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        pFrame->Serialize(ar);
    }
    ASSERT_TRUE(::IsWindow(hFrame));
    Pump();
    EXPECT_FALSE(::IsWindow(hFrame));
}

TEST_F(RecentTabTest, APaneDestroyedInAMultiPaneFrameLeavesItsListsAndTree) {
    AppRegistryScope scope(L"RecentTabMultiFrame");
    RecentPane* a = DockedPane(CBRS_ALIGN_LEFT, L"First");
    ASSERT_TRUE(a->FloatControlBar(CRect(300, 200, 560, 480), 0, true));
    CQelPMultiMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, a->GetParentMiniFrame(TRUE));
    ASSERT_NE(nullptr, pFrame);
    RecentPane* b = DropBeside(pFrame, a, L"Second");
    ASSERT_NE(nullptr, b);
    ASSERT_EQ(2, pFrame->HasBar());
    const UINT nIDa = a->GetDlgCtrlID();
    const HWND hFrame = pFrame->GetSafeHwnd();
    CQelPBarContainerManager& manager = pFrame->GetContainerManager();

    // The hosted pane goes: the other pane takes over.
    const CQelPDockingControlBar* pGone = a;
    a->DestroyWindow();
    panes.erase(panes.begin());
    BOOL bLeft = FALSE;
    EXPECT_FALSE(manager.ListsBar(pGone));
    EXPECT_EQ(nullptr, manager.FindContainer(const_cast<CQelPDockingControlBar*>(pGone), bLeft));
    EXPECT_EQ(1, pFrame->HasBar());
    EXPECT_EQ(b, pFrame->GetControlBar());
    EXPECT_NE(nIDa, 0u);
    EXPECT_EQ(nullptr, CQelPMiniFrameWnd::FindFloatingBarById(nIDa));
    // Lay out, save and write the frame: only the live pane is met.
    pFrame->AdjustLayout();
    pFrame->OnBarRecalcLayout();
    EXPECT_TRUE(pFrame->SaveState(NULL, 1));
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        pFrame->Serialize(ar);
    }
    EXPECT_GT(file.GetLength(), 0u);
    EXPECT_TRUE(b->IsWindowVisible());
    EXPECT_EQ(0, b->GetCaptionHeight());  // alone again: the frame's caption is its own
    // Closing hides the frame with the pane left in it.
    pFrame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(pFrame->IsWindowVisible());
    EXPECT_FALSE(b->IsWindowVisible());
    ASSERT_TRUE(::IsWindow(hFrame));

    // The last pane goes: the frame closes itself.
    b->DestroyWindow();
    EXPECT_EQ(0, pFrame->HasBar());
    Pump();
    EXPECT_FALSE(::IsWindow(hFrame));
}

TEST_F(RecentTabTest, AFloatingTabbedPaneWhoseLastTabIsDestroyedLeavesItsFrame) {
    std::vector<RecentPane*> tabs;
    CQelPBaseTabbedBar* pTabbed = FloatingTabbed(tabs, {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT});
    ASSERT_NE(nullptr, pTabbed);
    CQelPMultiMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pTabbed->GetParentMiniFrame(TRUE));
    ASSERT_NE(nullptr, pFrame);
    RecentPane* pBeside = DropBeside(pFrame, pTabbed, L"Beside");
    ASSERT_NE(nullptr, pBeside);
    ASSERT_EQ(2, pFrame->HasBar());
    const HWND hTabbed = pTabbed->GetSafeHwnd();
    const CQelPDockingControlBar* pGone = pTabbed;
    // Both tabs are destroyed: the emptied tabbed pane closes and leaves the frame.
    tabs[0]->DestroyWindow();
    tabs[1]->DestroyWindow();
    Pump();
    EXPECT_FALSE(::IsWindow(hTabbed));
    EXPECT_FALSE(pFrame->GetContainerManager().ListsBar(pGone));
    EXPECT_EQ(1, pFrame->HasBar());
    pFrame->AdjustLayout();
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        pFrame->Serialize(ar);
    }
    EXPECT_TRUE(pBeside->IsWindowVisible());
}

}  // namespace
