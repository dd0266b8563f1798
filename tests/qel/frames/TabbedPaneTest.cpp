// Tabbed panes: a pane dropped onto a pane makes a tabbed pane in the
// target's place, tabbed panes merge, tabs are detached, shown, hidden,
// closed and removed, the tab ids of the docking layout, the shared look of
// tabbed panes, and the docking wrapper around a plain window.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <type_traits>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPBaseTabWnd.h"
#include "CQelPContextMenuManager.h"
#include "CQelPDockManager.h"
#include "CQelPDockingCBWrapper.h"
#include "CQelPFrameWnd.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPRegistry.h"
#include "CQelPSlider.h"
#include "CQelPTabWnd.h"
#include "CQelPTabbedControlBar.h"
#include "CQelPVisualManager2003.h"
#include "MessagePump.h"
#include "MultiPaneFixture.h"
#include "PaneFixture.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"

namespace {

// A pane that records where it was asked to float (floating frames are not
// part of this program's library build).
class TabbedFloatingPane : public TestPane {
public:
    BOOL FloatControlBar(CRect rect, int nDockMethod, bool bShow) override {
        m_rectFloat = rect;
        m_nFloatMethod = nDockMethod;
        m_bFloatShow = bShow;
        m_nFloats++;
        return FALSE;
    }
    CRect m_rectFloat;
    int m_nFloatMethod = -1;
    bool m_bFloatShow = false;
    int m_nFloats = 0;
};

// A tabbed pane that keeps itself when its last tab leaves.
class KeptTabbedPane : public CQelPTabbedControlBar {
public:
    BOOL CanDestroyWhenEmpty() const override { return FALSE; }
};

class TabbedPaneTest : public ::testing::Test {
protected:
    TabbedPaneTest() : frame(TRUE) {}
    void SetUp() override {
        frame.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
        frame.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
        frame.Frame()->RecalcLayout();
    }
    TabbedFloatingPane* NewPane(LPCTSTR lpszTitle = L"Pane", UINT nID = 0) {
        panes.push_back(std::make_unique<TabbedFloatingPane>());
        TabbedFloatingPane* p = panes.back().get();
        p->Make(frame.Frame(), nID != 0 ? nID : 600 + (UINT)panes.size(), CRect(0, 0, 200, 300));
        p->SetWindowText(lpszTitle);
        return p;
    }
    TabbedFloatingPane* DockedPane(DWORD dwAlignment = CBRS_ALIGN_LEFT, LPCTSTR lpszTitle = L"Pane") {
        TabbedFloatingPane* p = NewPane(lpszTitle);
        p->DockToFrameWindow(dwAlignment);
        return p;
    }
    // A docked tabbed pane made by dropping two panes onto a third.
    CQelPTabbedControlBar* Tabbed(TabbedFloatingPane*& p1, TabbedFloatingPane*& p2) {
        p1 = DockedPane(CBRS_ALIGN_LEFT, L"First");
        p2 = NewPane(L"Second");
        CQelPDockingControlBar* pTabbed = NULL;
        p2->AttachToTabWnd(p1, 0, TRUE, &pTabbed);
        return DYNAMIC_DOWNCAST(CQelPTabbedControlBar, pTabbed);
    }
    BOOL Listed(CWnd* pBar) { return frame.Manager().Bars.Find(pBar) != NULL; }

    DockingFrame frame;
    std::vector<std::unique_ptr<TabbedFloatingPane>> panes;
};

// ---- Joining panes --------------------------------------------------------------------------------------

TEST_F(TabbedPaneTest, APaneDroppedOnADockedPaneMakesATabbedPaneInItsPlace) {
    TabbedFloatingPane* pTarget = DockedPane(CBRS_ALIGN_LEFT, L"Target");
    CQelPSlider* pSlider = pTarget->GetDefaultSlider();
    ASSERT_NE(nullptr, pSlider);
    const CRect rectPlace = InParent(pTarget);
    TabbedFloatingPane* pDropped = NewPane(L"Dropped");

    CQelPDockingControlBar* pOut = NULL;
    EXPECT_EQ(pDropped, pDropped->AttachToTabWnd(pTarget, 5, TRUE, &pOut));
    CQelPTabbedControlBar* pTabbed = DYNAMIC_DOWNCAST(CQelPTabbedControlBar, pOut);
    ASSERT_NE(nullptr, pTabbed);

    // Style | 0x40, control-bar style 15, the tab window id 101.
    EXPECT_EQ(0x40u, pTabbed->GetStyle() & 0x40u);
    EXPECT_EQ(15u, pTabbed->GetControlBarStyle());
    ASSERT_NE(nullptr, pTabbed->GetTabWindow());
    EXPECT_EQ(101, pTabbed->GetTabWindow()->GetDlgCtrlID());
    // Target first, dropped pane second, the dropped one active.
    ASSERT_EQ(2, pTabbed->GetTabCount());
    EXPECT_EQ(pTarget, pTabbed->GetTabPane(0));
    EXPECT_EQ(pDropped, pTabbed->GetTabPane(1));
    EXPECT_EQ(1, pTabbed->GetTabWindow()->GetActiveTab());
    EXPECT_TRUE(pTarget->IsTabbed());
    EXPECT_TRUE(pDropped->IsTabbed());
    EXPECT_EQ(pTabbed, pTarget->GetParentTabbedBar());
    // The tabbed pane stands where the target stood, in its group and list.
    EXPECT_EQ(rectPlace, InParent(pTabbed));
    EXPECT_EQ(pSlider, pTabbed->GetDefaultSlider());
    BOOL bLeft = FALSE;
    EXPECT_NE(nullptr, pSlider->FindContainer(pTabbed, bLeft));
    EXPECT_EQ(nullptr, pSlider->FindContainer(pTarget, bLeft));
    EXPECT_TRUE(Listed(pTabbed));
    EXPECT_FALSE(Listed(pTarget));
    EXPECT_EQ(pTarget->GetCurrentAlignment(), pTabbed->GetCurrentAlignment());
    // The tabs lose their captions; the pane's caption follows the active tab.
    EXPECT_EQ(0, pTarget->GetCaptionHeight());
    EXPECT_EQ(0, pDropped->GetCaptionHeight());
    CString strText;
    pTabbed->GetWindowText(strText);
    EXPECT_EQ(L"Dropped", strText);
    EXPECT_TRUE(CQelPTabbedControlBar::AllTabbedBars.Find(pTabbed->GetSafeHwnd()) != NULL);
}

TEST_F(TabbedPaneTest, ASecondDropJoinsTheTabbedPaneOfTheTarget) {
    TabbedFloatingPane *p1 = NULL, *p2 = NULL;
    CQelPTabbedControlBar* pTabbed = Tabbed(p1, p2);
    ASSERT_NE(nullptr, pTabbed);
    TabbedFloatingPane* p3 = NewPane(L"Third");
    CQelPDockingControlBar* pOut = NULL;
    // Dropped onto a tab: the tab's tabbed pane takes it.
    EXPECT_EQ(p3, p3->AttachToTabWnd(p1, 5, FALSE, &pOut));
    EXPECT_EQ(pTabbed, pOut);
    EXPECT_EQ(3, pTabbed->GetTabCount());
    EXPECT_EQ(1, pTabbed->GetTabWindow()->GetActiveTab());
}

TEST_F(TabbedPaneTest, APaneTheTabWindowRefusesIsNotCountedAsAttached) {
    TabbedFloatingPane* pTarget = DockedPane();
    // The tab window takes no window without a control id.
    TabbedFloatingPane* pNoId = NewPane(L"No id", (UINT)-1);
    CQelPDockingControlBar* pOut = NULL;
    EXPECT_EQ(nullptr, pNoId->AttachToTabWnd(pTarget, 0, TRUE, &pOut));
    CQelPTabbedControlBar* pTabbed = DYNAMIC_DOWNCAST(CQelPTabbedControlBar, pOut);
    ASSERT_NE(nullptr, pTabbed);
    EXPECT_EQ(1, pTabbed->GetTabCount());
    EXPECT_EQ(pTarget, pTabbed->GetTabPane(0));
}

TEST_F(TabbedPaneTest, MergingTabbedPanesMovesEveryTabWithItsState) {
    TabbedFloatingPane *p1 = NULL, *p2 = NULL;
    CQelPTabbedControlBar* pFirst = Tabbed(p1, p2);
    TabbedFloatingPane* p3 = DockedPane(CBRS_ALIGN_RIGHT, L"Third");
    TabbedFloatingPane* p4 = NewPane(L"Fourth");
    TabbedFloatingPane* p5 = NewPane(L"Fifth");
    CQelPDockingControlBar* pOut = NULL;
    p4->AttachToTabWnd(p3, 0, TRUE, &pOut);
    p5->AttachToTabWnd(p3, 0, TRUE, NULL);
    CQelPTabbedControlBar* pSecond = DYNAMIC_DOWNCAST(CQelPTabbedControlBar, pOut);
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    // Third not detachable, fifth hidden.
    pSecond->GetTabWindow()->EnableTabDetach(0, FALSE);
    pSecond->GetTabWindow()->ShowTab(2, FALSE, TRUE, FALSE);
    const HWND hSecond = pSecond->GetSafeHwnd();

    EXPECT_FALSE(pFirst->AddTab(pSecond, TRUE, TRUE, TRUE));
    EXPECT_FALSE(::IsWindow(hSecond));
    CQelPBaseTabWnd* pTabs = pFirst->GetTabWindow();
    ASSERT_EQ(5, pTabs->GetTabsNum());
    EXPECT_EQ(p3, pTabs->GetTabWnd(2));
    EXPECT_EQ(p4, pTabs->GetTabWnd(3));
    EXPECT_EQ(p5, pTabs->GetTabWnd(4));
    EXPECT_FALSE(pTabs->IsTabDetachable(2));
    EXPECT_TRUE(pTabs->IsTabDetachable(3));
    EXPECT_TRUE(pTabs->IsTabVisible(3));
    EXPECT_FALSE(pTabs->IsTabVisible(4));
    // Each visible tab was activated as it came: the last visible one is active.
    EXPECT_EQ(3, pTabs->GetActiveTab());
}

// ---- Detaching, showing, closing, removing ----------------------------------------------------------------

TEST_F(TabbedPaneTest, ADraggedOutTabFloatsAtThePaneGrownByTheBorderAndOne) {
    TabbedFloatingPane *p1 = NULL, *p2 = NULL;
    CQelPTabbedControlBar* pTabbed = Tabbed(p1, p2);
    ASSERT_NE(nullptr, pTabbed);
    CRect rectPane;
    pTabbed->GetWindowRect(&rectPane);
    p2->SetWindowText(L"");
    EXPECT_TRUE(pTabbed->DetachControlBar(p2, 1, 1, FALSE));
    EXPECT_EQ(1, p2->m_nFloats);
    EXPECT_EQ(1, p2->m_nFloatMethod);
    EXPECT_TRUE(p2->m_bFloatShow);
    CRect rectExpected = rectPane;
    rectExpected.InflateRect(1, 1);
    EXPECT_EQ(rectExpected, p2->m_rectFloat);
    // A pane without text takes its tab's label.
    CString strText;
    p2->GetWindowText(strText);
    EXPECT_EQ(L"Second", strText);
    EXPECT_EQ(1, pTabbed->GetTabCount());
}

TEST_F(TabbedPaneTest, ATabFloatedByTheProgramUsesItsRecentFloatingRectangle) {
    TabbedFloatingPane *p1 = NULL, *p2 = NULL;
    CQelPTabbedControlBar* pTabbed = Tabbed(p1, p2);
    ASSERT_NE(nullptr, pTabbed);
    p1->m_recentDockInfo.m_rectRecentFloatingRect = CRect(70, 80, 270, 380);
    EXPECT_TRUE(pTabbed->DetachControlBar(p1, 0, 0, TRUE));
    EXPECT_EQ(CRect(70, 80, 270, 380), p1->m_rectFloat);
    EXPECT_FALSE(p1->m_bFloatShow);
    // Detaching needs two tabs; a window that is no tab cannot float.
    EXPECT_FALSE(pTabbed->DetachControlBar(p2, 0, 0, FALSE));
    EXPECT_EQ(0, p2->m_nFloats);
    EXPECT_FALSE(pTabbed->FloatTab(p1));
}

// Showing a tab of a tabbed pane that is hidden because none of its tabs is
// visible shows the tabbed pane too. Leaving it hidden would leave the pane
// asked for invisible, with no way back: the bars menu lists the tabs, not
// the tabbed pane.
TEST_F(TabbedPaneTest, TheTabbedPaneShowsWhileAnyTabIsVisible) {
    TabbedFloatingPane *p1 = NULL, *p2 = NULL;
    CQelPTabbedControlBar* pTabbed = Tabbed(p1, p2);
    ASSERT_NE(nullptr, pTabbed);
    p1->ShowControlBar(FALSE, FALSE, FALSE);
    EXPECT_FALSE(pTabbed->GetTabWindow()->IsTabVisible(0));
    EXPECT_TRUE(pTabbed->IsWindowVisible());
    p2->ShowControlBar(FALSE, FALSE, FALSE);
    EXPECT_EQ(0, pTabbed->GetVisibleTabCount());
    EXPECT_FALSE(pTabbed->IsWindowVisible());
    p1->ShowControlBar(TRUE, FALSE, FALSE);
    EXPECT_TRUE(pTabbed->IsWindowVisible());
    EXPECT_TRUE(pTabbed->GetTabWindow()->IsTabVisible(0));
}

// A tabbed pane hidden as a whole (its tabs still visible) stays hidden
// when one of its hidden tabs is shown: only that tab comes back.
TEST_F(TabbedPaneTest, ATabShownInAHiddenTabbedPaneOfVisibleTabsKeepsThePaneHidden) {
    TabbedFloatingPane *p1 = NULL, *p2 = NULL;
    CQelPTabbedControlBar* pTabbed = Tabbed(p1, p2);
    ASSERT_NE(nullptr, pTabbed);
    p2->ShowControlBar(FALSE, FALSE, FALSE);
    ASSERT_TRUE(pTabbed->GetTabWindow()->IsTabVisible(0));
    ASSERT_FALSE(pTabbed->GetTabWindow()->IsTabVisible(1));
    pTabbed->ShowControlBar(FALSE, FALSE, FALSE);
    ASSERT_FALSE(pTabbed->IsWindowVisible());
    p2->ShowControlBar(TRUE, FALSE, FALSE);
    EXPECT_TRUE(pTabbed->GetTabWindow()->IsTabVisible(1));
    EXPECT_FALSE(pTabbed->GetStyle() & WS_VISIBLE) << "the tabbed pane stays hidden";
    EXPECT_EQ(2, pTabbed->GetVisibleTabCount());
}

TEST_F(TabbedPaneTest, ClosingTheOnlyVisibleTabHidesThePane) {
    TabbedFloatingPane *p1 = NULL, *p2 = NULL;
    CQelPTabbedControlBar* pTabbed = Tabbed(p1, p2);
    ASSERT_NE(nullptr, pTabbed);
    // Two visible tabs: the close button hides the active one only.
    pTabbed->OnPressCloseButton();
    EXPECT_FALSE(pTabbed->GetTabWindow()->IsTabVisible(1));
    EXPECT_TRUE(pTabbed->IsWindowVisible());
    // The last visible tab closes the whole pane.
    pTabbed->GetTabWindow()->SetActiveTab(0);
    pTabbed->OnPressCloseButton();
    EXPECT_FALSE(pTabbed->GetTabWindow()->IsTabVisible(0));
    EXPECT_FALSE(pTabbed->IsWindowVisible());
    EXPECT_TRUE(::IsWindow(pTabbed->GetSafeHwnd()));
}

TEST_F(TabbedPaneTest, RemovingTheLastTabDestroysThePaneUnlessItKeepsItself) {
    TabbedFloatingPane *p1 = NULL, *p2 = NULL;
    CQelPTabbedControlBar* pTabbed = Tabbed(p1, p2);
    ASSERT_NE(nullptr, pTabbed);
    const HWND hTabbed = pTabbed->GetSafeHwnd();
    EXPECT_FALSE(pTabbed->RemovePane(frame.Frame()));
    EXPECT_TRUE(pTabbed->RemovePane(p2));
    p2->SetParent(frame.Frame());
    p1->SetParent(frame.Frame());
    EXPECT_FALSE(pTabbed->RemovePane(p1));
    EXPECT_FALSE(::IsWindow(hTabbed));
    EXPECT_FALSE(Listed(CWnd::FromHandlePermanent(hTabbed)));

    KeptTabbedPane kept;
    ASSERT_TRUE(kept.Create(L"Kept", frame.Frame(), CRect(0, 0, 200, 200), TRUE, 700, WS_CHILD | WS_VISIBLE));
    TabbedFloatingPane* p3 = NewPane(L"Third");
    EXPECT_TRUE(kept.AddTab(p3));
    EXPECT_TRUE(kept.RemovePane(p3));
    EXPECT_TRUE(::IsWindow(kept.GetSafeHwnd()));
    EXPECT_FALSE(kept.GetTabWindow()->IsWindowVisible());
    p3->SetParent(frame.Frame());
    kept.DestroyWindow();
}

TEST_F(TabbedPaneTest, ADestroyedTabLeavesItsTabbedPaneWhichClosesWhenEmpty) {
    TabbedFloatingPane *p1 = NULL, *p2 = NULL;
    CQelPTabbedControlBar* pTabbed = Tabbed(p1, p2);
    ASSERT_NE(nullptr, pTabbed);
    const HWND hTabbed = pTabbed->GetSafeHwnd();
    p2->DestroyWindow();
    ASSERT_EQ(1, pTabbed->GetTabCount());
    EXPECT_EQ(p1, pTabbed->GetTabPane(0));
    p1->DestroyWindow();
    EXPECT_EQ(0, pTabbed->GetTabCount());
    EXPECT_TRUE(::IsWindow(hTabbed)) << "not inside its tab's destruction";
    MSG msg;
    while (::PeekMessageW(&msg, hTabbed, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
    EXPECT_FALSE(::IsWindow(hTabbed));
}

TEST_F(TabbedPaneTest, TheCaptionFollowsTheActiveTabOnlyWhenAsked) {
    TabbedFloatingPane *p1 = NULL, *p2 = NULL;
    CQelPTabbedControlBar* pTabbed = Tabbed(p1, p2);
    ASSERT_NE(nullptr, pTabbed);
    pTabbed->GetTabWindow()->SetActiveTab(0);
    CString strText;
    pTabbed->GetWindowText(strText);
    EXPECT_EQ(L"First", strText);
    pTabbed->SetCaptionFollowsTab(FALSE);
    pTabbed->GetTabWindow()->SetActiveTab(1);
    pTabbed->GetWindowText(strText);
    EXPECT_EQ(L"First", strText);
    EXPECT_EQ(p2, pTabbed->FindPaneByID((UINT)p2->GetDlgCtrlID()));
    EXPECT_EQ(nullptr, pTabbed->FindPaneByID(12345));
    EXPECT_EQ(nullptr, pTabbed->GetTabPane(2));
}

TEST_F(TabbedPaneTest, TheTabWindowFollowsThePanesActiveCaption) {
    TabbedFloatingPane *p1 = NULL, *p2 = NULL;
    CQelPTabbedControlBar* pTabbed = Tabbed(p1, p2);
    ASSERT_NE(nullptr, pTabbed);
    frame.Frame()->SetActiveWindow();
    p2->SetFocus();
    pTabbed->OnUpdateCmdUI(frame.Frame(), FALSE);
    EXPECT_TRUE(pTabbed->GetTabWindow()->m_bActiveCaption);
    frame.Frame()->SetFocus();
    pTabbed->OnUpdateCmdUI(frame.Frame(), FALSE);
    EXPECT_FALSE(pTabbed->GetTabWindow()->m_bActiveCaption);
}

TEST_F(TabbedPaneTest, TheTabIdsOfTheLayoutAreWrittenOnlyForTabs) {
    TabbedFloatingPane *p1 = NULL, *p2 = NULL;
    CQelPTabbedControlBar* pTabbed = Tabbed(p1, p2);
    ASSERT_NE(nullptr, pTabbed);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        pTabbed->WriteTabIDs(ar);
        KeptTabbedPane empty;
        ASSERT_TRUE(empty.Create(L"Empty", frame.Frame(), CRect(0, 0, 50, 50), TRUE, 701, WS_CHILD));
        empty.WriteTabIDs(ar);
        empty.DestroyWindow();
    }
    ASSERT_EQ(12u, (UINT)file.GetLength());
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    int nCount = 0, nFirst = 0, nSecond = 0;
    ar >> nCount >> nFirst >> nSecond;
    EXPECT_EQ(2, nCount);
    EXPECT_EQ(p1->GetDlgCtrlID(), nFirst);
    EXPECT_EQ(p2->GetDlgCtrlID(), nSecond);
}

// The base of the tabbed panes has no tab area of its own: only a concrete
// tabbed pane, which makes the tab window, can be made.
TEST(BaseTabbedBar, IsAbstractAndTheConcreteTabbedPanesAreNot) {
    EXPECT_TRUE(std::is_abstract<CQelPBaseTabbedBar>::value);
    EXPECT_FALSE(std::is_abstract<CQelPTabbedControlBar>::value);
}

TEST_F(TabbedPaneTest, ATabHasNoGroupAndStandsInNoListOfTheDockManager) {
    TabbedFloatingPane* p1 = DockedPane(CBRS_ALIGN_LEFT, L"First");
    TabbedFloatingPane* p2 = DockedPane(CBRS_ALIGN_RIGHT, L"Second");
    CQelPDockingControlBar* pOut = NULL;
    ASSERT_EQ(p2, p2->AttachToTabWnd(p1, 0, TRUE, &pOut));
    EXPECT_EQ(nullptr, p2->GetDefaultSlider());
    EXPECT_EQ(nullptr, p1->GetDefaultSlider());
    EXPECT_FALSE(Listed(p2));
    EXPECT_FALSE(Listed(p1));
    EXPECT_TRUE(Listed(pOut));
}

TEST_F(TabbedPaneTest, APaneReturningToATakenSideJoinsThatPaneAsATab) {
    TabbedFloatingPane* p1 = DockedPane(CBRS_ALIGN_LEFT, L"First");
    CQelPSlider* pSlider = p1->GetDefaultSlider();
    ASSERT_NE(nullptr, pSlider);
    TabbedFloatingPane* p2 = NewPane(L"Second");
    BOOL bLeft = FALSE;
    CQelPBarContainer* pNode = pSlider->FindContainer(p1, bLeft);
    ASSERT_NE(nullptr, pNode);
    // The returning pane's record names p1's side.
    p2->m_recentDockInfo.m_recentSliderInfo.m_bIsRecentLeftBar = bLeft;
    CQelPDockingControlBar* pResult = pNode->AddRecentControlBar(p2);
    CQelPTabbedControlBar* pTabbed = DYNAMIC_DOWNCAST(CQelPTabbedControlBar, pResult);
    ASSERT_NE(nullptr, pTabbed);
    EXPECT_EQ(pTabbed, bLeft ? pNode->m_pBarLeftTop : pNode->m_pBarRightBottom);
    EXPECT_TRUE(pSlider->GetContainerManager()->ListsBar(pTabbed));
    EXPECT_FALSE(pSlider->GetContainerManager()->ListsBar(p1));
    EXPECT_EQ(2, pTabbed->GetTabCount());
    EXPECT_EQ(p2, pTabbed->GetTabPane(1));
}

// ---- Shared look ------------------------------------------------------------------------------------------

// The shared look reaches every tabbed pane: the tab style, automatic
// colouring and the look's framing of docking tabs (slot 122).
TEST_F(TabbedPaneTest, ResetTabsAppliesTheSharedLookAndTheLooksDockingTabOptions) {
    TabbedFloatingPane *p1 = NULL, *p2 = NULL;
    CQelPTabbedControlBar* pTabbed = Tabbed(p1, p2);
    ASSERT_NE(nullptr, pTabbed);
    CQelPTabWnd* pTabs = DYNAMIC_DOWNCAST(CQelPTabWnd, pTabbed->GetTabWindow());
    ASSERT_NE(nullptr, pTabs);
    for (BOOL bFramed : {FALSE, TRUE}) {
        SCOPED_TRACE(bFramed ? "framed" : "unframed");
        RecordingLookScope look;
        look.Set(QelVMSlot_QueryTabbedPaneOption, bFramed);
        pTabs->SetDrawFrame(!bFramed);
        CQelPTabbedControlBar::TabStyle = bFramed ? CQelPTabWnd::STYLE_FLAT : 0;
        CQelPTabbedControlBar::AutoColor = bFramed;
        CQelPTabbedControlBar::ResetTabs();
        EXPECT_EQ(bFramed, pTabs->IsDrawFrame());
        EXPECT_EQ(bFramed ? CQelPTabWnd::STYLE_FLAT : 0, pTabs->GetTabStyle());
        EXPECT_EQ(bFramed, pTabs->IsAutoColor());
    }
    CQelPTabbedControlBar::TabStyle = 0;
    CQelPTabbedControlBar::AutoColor = FALSE;
}

// A tabbed pane's tab window frames its page area as the installed look
// asks: not under the 2003 look, framed under the base look, at creation
// and again when the look changes.
TEST_F(TabbedPaneTest, TheTabWindowsFrameFollowsTheLookAtCreationAndOnALookChange) {
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2003));
    TabbedFloatingPane *p1 = NULL, *p2 = NULL;
    CQelPTabbedControlBar* pTabbed = Tabbed(p1, p2);
    ASSERT_NE(nullptr, pTabbed);
    CQelPTabWnd* pTabs = DYNAMIC_DOWNCAST(CQelPTabWnd, pTabbed->GetTabWindow());
    ASSERT_NE(nullptr, pTabs);
    EXPECT_FALSE(pTabs->IsDrawFrame()) << "created under the 2003 look";
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    EXPECT_TRUE(pTabs->IsDrawFrame()) << "after the change to the base look";
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2003));
    EXPECT_FALSE(pTabs->IsDrawFrame()) << "after the change back to the 2003 look";
    CQelPVisualManager::SetDefaultManager(NULL);
    CQelPVisualManager::DestroyInstance();
}

// Handles in the list that are no tabbed pane are passed over: a live window
// of another kind is left as it is, and a tabbed pane that went has left the
// list.
TEST_F(TabbedPaneTest, ResetTabsPassesOverWindowsThatAreNoTabbedPane) {
    TabbedFloatingPane *p1 = NULL, *p2 = NULL;
    CQelPTabbedControlBar* pTabbed = Tabbed(p1, p2);
    ASSERT_NE(nullptr, pTabbed);
    const HWND hTabbed = pTabbed->GetSafeHwnd();
    // A docking pane (not a tabbed one) whose handle stands in the list.
    TabbedFloatingPane* pOther = NewPane(L"Other");
    CQelPTabbedControlBar::AllTabbedBars.AddTail(pOther->GetSafeHwnd());
    CQelPTabbedControlBar::ResetTabs();
    EXPECT_TRUE(::IsWindow(pOther->GetSafeHwnd()));
    CQelPTabbedControlBar::AllTabbedBars.RemoveAt(CQelPTabbedControlBar::AllTabbedBars.Find(pOther->GetSafeHwnd()));
    // A tabbed pane that is destroyed leaves the list.
    pTabbed->DestroyWindow();
    FlushEvents();
    EXPECT_EQ(nullptr, CQelPTabbedControlBar::AllTabbedBars.Find(hTabbed));
    CQelPTabbedControlBar::ResetTabs();
}

TEST_F(TabbedPaneTest, ATabWindowClassThatIsNoTabWindowFailsTheCreation) {
    CRuntimeClass* pSaved = CQelPTabbedControlBar::TabWndRuntimeClass;
    CQelPTabbedControlBar::TabWndRuntimeClass = RUNTIME_CLASS(CQelPDockingCBWrapper);
    CQelPTabbedControlBar bar;
    EXPECT_FALSE(bar.Create(L"Bad", frame.Frame(), CRect(0, 0, 100, 100), TRUE, 702, WS_CHILD));
    CQelPTabbedControlBar::TabWndRuntimeClass = pSaved;
    EXPECT_EQ(nullptr, bar.GetTabWindow());
}

// ---- Docking wrapper -----------------------------------------------------------------------------------------

// A control bar that is a tab (inside its wrapper) and is destroyed takes
// its tab with it; a tabbed pane left without tabs closes afterwards.
TEST_F(TabbedPaneTest, ADestroyedWrappedBarLeavesItsTab) {
    for (const bool bWithPane : {true, false}) {
        SCOPED_TRACE(bWithPane ? "beside a pane" : "the only tab");
        CQelPTabbedControlBar* pTabbed = new CQelPTabbedControlBar;
        ASSERT_TRUE(pTabbed->Create(L"Tabs", frame.Frame(), CRect(0, 0, 300, 300), TRUE, 705, WS_CHILD | WS_VISIBLE));
        pTabbed->SetAutoDestroy(TRUE);
        const HWND hTabbed = pTabbed->GetSafeHwnd();
        CQelPBaseTabWnd* pTabs = pTabbed->GetTabWindow();
        pTabs->m_bEnableWrapping = TRUE;
        if (bWithPane) ASSERT_TRUE(pTabbed->AddTab(NewPane(L"Pane")));
        FakeBar* pBar = frame.NewBar(50, 20);
        pTabs->AddTab(pBar, L"Bar", (UINT)-1, TRUE);
        ASSERT_TRUE(pBar->IsTabbed());
        const int nBefore = pTabbed->GetTabCount();
        pBar->DestroyWindow();
        EXPECT_EQ(nBefore - 1, pTabbed->GetTabCount());
        EXPECT_TRUE(::IsWindow(hTabbed)) << "not inside its tab's destruction";
        FlushEvents();
        EXPECT_EQ(bWithPane, ::IsWindow(hTabbed) != FALSE);
        if (::IsWindow(hTabbed)) {
            pTabs->RemoveAllTabs();
            ::DestroyWindow(hTabbed);
        }
    }
}

// A pane's own tab label, not its window text, names its tab when it joins.
TEST_F(TabbedPaneTest, APanesOwnTabLabelNamesItsTabWhenItJoins) {
    for (const bool bOwnLabel : {true, false}) {
        SCOPED_TRACE(bOwnLabel ? "own label" : "window text");
        TabbedFloatingPane* pTarget = DockedPane(CBRS_ALIGN_LEFT, L"Target");
        TabbedFloatingPane* pDropped = NewPane(L"Label");
        if (bOwnLabel) pDropped->SetTabLabel(TRUE);
        pDropped->SetWindowText(L"Text");
        CQelPDockingControlBar* pOut = NULL;
        ASSERT_EQ(pDropped, pDropped->AttachToTabWnd(pTarget, 5, TRUE, &pOut));
        CQelPTabbedControlBar* pTabbed = DYNAMIC_DOWNCAST(CQelPTabbedControlBar, pOut);
        ASSERT_NE(nullptr, pTabbed);
        CString strLabel;
        ASSERT_TRUE(pTabbed->GetTabWindow()->GetTabLabel(1, strLabel));
        EXPECT_EQ(CString(bOwnLabel ? L"Label" : L"Text"), strLabel);
        pTabbed->GetTabWindow()->GetTabLabel(0, strLabel);
        EXPECT_EQ(CString(L"Target"), strLabel);
    }
}

// A bar that answers the pane menu's strings with words of its own.
class WordingBar : public FakeBar {
public:
    WordingBar() : FakeBar(50, 20) {}
    BOOL LoadBarString(UINT nID, CString& str) const override {
        str.Format(L"owner %u", nID);
        return TRUE;
    }
};

// The pane menu of a tab takes its strings from the control bar that owns
// the tabbed pane; without such an owner, from the library.
TEST_F(TabbedPaneTest, ATabTakesItsMenuStringsFromTheBarOwningItsTabbedPane) {
    TabbedFloatingPane *p1 = NULL, *p2 = NULL;
    CQelPTabbedControlBar* pTabbed = Tabbed(p1, p2);
    ASSERT_NE(nullptr, pTabbed);
    CString str;
    ASSERT_TRUE(p2->LoadBarString(17039, str));
    EXPECT_EQ(CString(L"浮动(&F)"), str);
    WordingBar owner;
    ASSERT_TRUE(owner.Make(frame.Frame(), 706));
    pTabbed->SetOwner(&owner);
    ASSERT_TRUE(p2->LoadBarString(17039, str));
    EXPECT_EQ(CString(L"owner 17039"), str);
    // A pane that is no tab keeps the library's strings.
    TabbedFloatingPane* pAlone = DockedPane(CBRS_ALIGN_RIGHT, L"Alone");
    pAlone->SetOwner(&owner);
    ASSERT_TRUE(pAlone->LoadBarString(17040, str));
    EXPECT_EQ(CString(L"停靠(&D)"), str);
    pTabbed->SetOwner(frame.Frame());
    pAlone->SetOwner(frame.Frame());
    owner.DestroyWindow();
}

TEST_F(TabbedPaneTest, APlainWindowIsWrappedToDockEverywhereAndFillsTheWrapper) {
    CQelPTabbedControlBar bar;
    ASSERT_TRUE(bar.Create(L"Tabs", frame.Frame(), CRect(0, 0, 300, 300), TRUE, 703, WS_CHILD | WS_VISIBLE));
    CQelPBaseTabWnd* pTabs = bar.GetTabWindow();
    pTabs->m_bEnableWrapping = TRUE;
    CWnd plain;
    ASSERT_TRUE(plain.Create(L"STATIC", L"plain", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame.Frame(), 200));
    pTabs->AddTab(&plain, L"Plain", (UINT)-1, TRUE);
    CQelPDockingCBWrapper* pWrapper = DYNAMIC_DOWNCAST(CQelPDockingCBWrapper, pTabs->GetTabWnd(0));
    ASSERT_NE(nullptr, pWrapper);
    EXPECT_EQ(&plain, pWrapper->GetWrappedWnd());
    EXPECT_EQ(&plain, bar.GetTabPane(0, TRUE));
    EXPECT_EQ(pWrapper, bar.GetTabPane(0, FALSE));
    EXPECT_EQ(0, pTabs->GetTabFromHwnd(plain.GetSafeHwnd()));
    EXPECT_EQ((DWORD)CBRS_ALIGN_ANY, pWrapper->GetEnabledAlignment());
    EXPECT_EQ(CRect(30, 30, 180, 180), pWrapper->m_recentDockInfo.m_rectRecentFloatingRect);
    EXPECT_EQ(200, pWrapper->GetDlgCtrlID());
    pWrapper->SetWindowPos(NULL, 0, 0, 260, 170, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rectClient;
    pWrapper->GetClientRect(&rectClient);
    EXPECT_EQ(rectClient, InParent(&plain));
    pTabs->RemoveAllTabs();
    bar.DestroyWindow();
}

TEST_F(TabbedPaneTest, AWrappedControlBarDocksOnlyWhereItMay) {
    CQelPDockingCBWrapper wrapper;
    ASSERT_TRUE(wrapper.Create(L"Wrapper", frame.Frame(), CRect(0, 0, 100, 100), TRUE, 704, WS_CHILD));
    FakeBar* pBar = frame.NewBar(50, 20);
    pBar->SetEnabledAlignment(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    pBar->SetRecentVisibleState(TRUE);
    pBar->SetRestoredFromRegistry(TRUE);
    ASSERT_NE(wrapper.m_rectSavedDockedRect, pBar->GetSavedRect());
    EXPECT_TRUE(wrapper.SetWrappedWnd(pBar));
    EXPECT_EQ((DWORD)(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM), wrapper.GetEnabledAlignment());
    // The wrapper takes over the bar's remembered state and its saved rectangle.
    EXPECT_TRUE(wrapper.GetRecentVisibleState());
    EXPECT_TRUE(wrapper.IsRestoredFromRegistry());
    EXPECT_EQ(pBar->GetSavedRect(), wrapper.m_rectSavedDockedRect) << "the pane's saved rectangle";
    EXPECT_EQ(&wrapper, pBar->GetParent());
    EXPECT_TRUE(pBar->IsTabbed() == FALSE);
    pBar->SetParent(frame.Frame());
    wrapper.DestroyWindow();
}

// No window to wrap: the wrapper answers FALSE and stays empty rather than
// re-parent a window that does not exist (a crash).
TEST_F(TabbedPaneTest, AWrapperGivenNoWindowAnswersFalseAndStaysEmpty) {
    CQelPDockingCBWrapper wrapper;
    ASSERT_TRUE(wrapper.Create(L"Wrapper", frame.Frame(), CRect(0, 0, 100, 100), TRUE, 707, WS_CHILD));
    EXPECT_FALSE(wrapper.SetWrappedWnd(NULL));
    EXPECT_EQ(nullptr, wrapper.GetWrappedWnd());
    EXPECT_EQ(nullptr, wrapper.GetWindow(GW_CHILD));
    wrapper.DestroyWindow();
}

// The wrapper's name and the docking pane's own state go under the keys of
// the wrapper's id (the argument, or its own id for -1), with the index in
// hexadecimal behind it only when one is given.
TEST_F(TabbedPaneTest, TheWrapperKeepsItsNameBesideThePaneState) {
    AppRegistryScope registry(L"TabbedPaneWrapper");
    CQelPDockingCBWrapper wrapper;
    ASSERT_TRUE(wrapper.Create(L"Named", frame.Frame(), CRect(0, 0, 100, 100), TRUE, 200, WS_CHILD));
    const CString strPath = BuildRegistryPath(L"QelControlBars", NULL);
    ASSERT_FALSE(strPath.IsEmpty());
    EXPECT_EQ(strPath + L"QelPDockingCBWrapper-200", wrapper.GetStateKey(NULL, -1, (UINT)-1));
    EXPECT_EQ(strPath + L"QelPDockingCBWrapper-200a", wrapper.GetStateKey(NULL, -1, 10));
    EXPECT_EQ(strPath + L"QelPDockingCBWrapper-10", wrapper.GetStateKey(NULL, 10, (UINT)-1));
    // The name stored under a key, empty when the key or the value is missing.
    auto storedName = [](const CString& strKey) {
        CQelPRegistryHolder holder;
        CQelPRegistry* pReg = holder.Create(FALSE, TRUE);
        CString strName;
        if (pReg != NULL && pReg->Open(strKey)) pReg->ReadString(L"BarName", strName);
        return strName;
    };
    auto keyExists = [](const CString& strKey) {
        CQelPRegistryHolder holder;
        CQelPRegistry* pReg = holder.Create(FALSE, TRUE);
        return pReg != NULL && pReg->Open(strKey);
    };
    struct Case {
        int nBarID;
        UINT uiIndex;
        const wchar_t* pszSuffix;  // behind the key prefixes
    } cases[] = {{-1, (UINT)-1, L"-200"}, {-1, 10, L"-200a"}, {11, (UINT)-1, L"-11"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszSuffix);
        EXPECT_FALSE(wrapper.LoadState(NULL, c.nBarID, c.uiIndex)) << "nothing stored";
        wrapper.SetWindowText(L"Named");
        EXPECT_TRUE(wrapper.SaveState(NULL, c.nBarID, c.uiIndex));
        EXPECT_EQ(L"Named", storedName(strPath + L"QelPDockingCBWrapper" + c.pszSuffix));
        EXPECT_TRUE(keyExists(strPath + L"QelPControlBar" + c.pszSuffix)) << "the pane's own state";
        wrapper.SetWindowText(L"Other");
        EXPECT_TRUE(wrapper.LoadState(NULL, c.nBarID, c.uiIndex));
        CString strText;
        wrapper.GetWindowText(strText);
        EXPECT_EQ(L"Named", strText);
    }
    // No key carries the id a second time.
    EXPECT_FALSE(keyExists(strPath + L"QelPDockingCBWrapper-200c8"));
    EXPECT_FALSE(keyExists(strPath + L"QelPControlBar-200c8"));
    wrapper.DestroyWindow();
}

// ---- The floating side ------------------------------------------------------------------------------------

// Real panes that may share a floating frame: they float in multi-pane frames.
class FloatingTabsTest : public MultiPaneFixture<TestPane> {
protected:
    FloatingTabsTest() : MultiPaneFixture(640) {}
};

TEST_F(FloatingTabsTest, APaneJoinsAPaneOfAMultiPaneFrameAsATabInItsPlace) {
    std::vector<TestPane*> tabs;
    CQelPBaseTabbedBar* pTabbed = FloatingTabbed(tabs, {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT});
    ASSERT_NE(nullptr, pTabbed);
    CQelPMultiMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pTabbed->GetParentMiniFrame(TRUE));
    ASSERT_NE(nullptr, pFrame);
    EXPECT_EQ(1, pFrame->HasBar());
    EXPECT_TRUE(pFrame->GetContainerManager().ListsBar(pTabbed));
    EXPECT_FALSE(pFrame->GetContainerManager().ListsBar(tabs[0]));
    ASSERT_EQ(2, pTabbed->GetTabCount());
    EXPECT_EQ(tabs[0], pTabbed->GetTabPane(0));
    EXPECT_EQ(tabs[1], pTabbed->GetTabPane(1));
}

TEST_F(FloatingTabsTest, ADraggedOutTabFloatsInAFrameThatCarriesTheDragAndTheOtherTakesThePlace) {
    std::vector<TestPane*> tabs;
    CQelPBaseTabbedBar* pTabbed = FloatingTabbed(tabs, {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT});
    ASSERT_NE(nullptr, pTabbed);
    CQelPMultiMiniFrameWnd* pOldFrame = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pTabbed->GetParentMiniFrame(TRUE));
    ASSERT_NE(nullptr, pOldFrame);
    CQelPBaseTabWnd* pTabWnd = pTabbed->GetTabWindow();
    pTabWnd->SetActiveTab(1);
    CRect rectPane, rectTab;
    pTabbed->GetWindowRect(&rectPane);
    const HWND hTabbed = pTabbed->GetSafeHwnd();
    ASSERT_TRUE(pTabWnd->GetTabRect(1, rectTab));
    // Press on the second tab, then leave the strip upwards.
    CPoint ptTab = rectTab.CenterPoint();
    CPoint ptScreen = ptTab;
    pTabWnd->ClientToScreen(&ptScreen);
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    pTabWnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptTab.x, ptTab.y));
    ASSERT_TRUE(pTabWnd->IsDragging());
    const CPoint ptAway(ptTab.x, ptTab.y - 80);
    ::SetCursorPos(ptScreen.x, ptScreen.y - 80);
    pTabWnd->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptAway.x, ptAway.y));

    // The dragged pane floats in a frame of its own, grown by the border and one.
    CQelPMiniFrameWnd* pNewFrame = tabs[1]->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pNewFrame);
    EXPECT_NE((CQelPMiniFrameWnd*)pOldFrame, pNewFrame);
    EXPECT_EQ(nullptr, tabs[1]->GetParentTabbedBar());
    CRect rectFrame;
    pNewFrame->GetWindowRect(&rectFrame);
    EXPECT_EQ(rectPane.Width() + 2, rectFrame.Width());
    EXPECT_EQ(rectPane.Height() + 2, rectFrame.Height());
    // The other tab takes the tabbed pane's place in the old frame.
    EXPECT_EQ((CQelPMiniFrameWnd*)pOldFrame, tabs[0]->GetParentMiniFrame(TRUE));
    EXPECT_EQ(nullptr, tabs[0]->GetParentTabbedBar());
    EXPECT_TRUE(pOldFrame->GetContainerManager().ListsBar(tabs[0]));
    EXPECT_FALSE(pOldFrame->GetContainerManager().ListsBar(pTabbed));
    // In outline mode the new frame carries the drag on; the emptied tabbed
    // pane goes when the drag ends.
    if (tabs[1]->GetDockingMode() & 2) {
        EXPECT_TRUE(pNewFrame->IsDragging());
        EXPECT_TRUE(::IsWindow(hTabbed));
        pNewFrame->SendMessage(WM_CANCELMODE);
        EXPECT_FALSE(pNewFrame->IsDragging());
    }
    Pump();
    EXPECT_FALSE(::IsWindow(hTabbed));
}

TEST_F(FloatingTabsTest, ADoubleClickSendsTheTabsOfAFloatingTabbedPaneHome) {
    std::vector<TestPane*> tabs;
    CQelPBaseTabbedBar* pTabbed = FloatingTabbed(tabs, {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CBRS_ALIGN_BOTTOM});
    ASSERT_NE(nullptr, pTabbed);
    CQelPMiniFrameWnd* pFrame = pTabbed->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pFrame);
    const HWND hTabbed = pTabbed->GetSafeHwnd();
    const HWND hFrame = pFrame->GetSafeHwnd();
    // A hidden tab stays where it is.
    tabs[2]->ShowControlBar(FALSE, FALSE, FALSE);
    pFrame->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(10, 5));
    Pump();
    const DWORD edges[] = {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(nullptr, tabs[i]->GetParentTabbedBar()) << i;
        EXPECT_EQ(nullptr, tabs[i]->GetParentMiniFrame(TRUE)) << i;
        EXPECT_NE(nullptr, tabs[i]->GetDefaultSlider()) << i;
        EXPECT_EQ(edges[i], tabs[i]->GetCurrentAlignment()) << i;
        EXPECT_TRUE(tabs[i]->IsWindowVisible()) << i;
    }
    // The tabbed pane keeps the hidden tab and stays hidden.
    ASSERT_TRUE(::IsWindow(hTabbed));
    EXPECT_EQ(pTabbed, tabs[2]->GetParentTabbedBar());
    EXPECT_EQ(1, pTabbed->GetTabCount());
    EXPECT_FALSE(pTabbed->IsWindowVisible());

    // Without a tab that stays, the tabbed pane goes; its frame, which the
    // tabs remember as their floating place, hides and holds no pane.
    tabs[2]->ShowControlBar(TRUE, FALSE, FALSE);
    EXPECT_TRUE(pTabbed->GetStyle() & WS_VISIBLE);
    pFrame->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(10, 5));
    Pump();
    EXPECT_FALSE(::IsWindow(hTabbed));
    ASSERT_TRUE(::IsWindow(hFrame));
    EXPECT_FALSE(::IsWindowVisible(hFrame));
    EXPECT_EQ(0, pFrame->HasBar());
    EXPECT_EQ((DWORD)CBRS_ALIGN_BOTTOM, tabs[2]->GetCurrentAlignment());
    EXPECT_NE(nullptr, tabs[2]->GetDefaultSlider());
}

// ---- Dragging a tab off the strip ----------------------------------------------------------------------------

// A program's tabbed pane that floats a dragged-out tab by itself: unlike the
// library's, it sends its tab window no button release on the way.
class QuietTabbedPane : public CQelPTabbedControlBar {
    DECLARE_DYNCREATE(QuietTabbedPane)
public:
    BOOL DetachControlBar(CWnd* pBar, int nTabNum, int nDockMethod, BOOL bHide) override {
        CQelPControlBar* pPane = DYNAMIC_DOWNCAST(CQelPControlBar, pBar);
        if (pPane == NULL || GetTabCount() < 2) return FALSE;
        CRect rect;
        GetWindowRect(&rect);
        GetTabWindow()->RemoveTab(nTabNum, TRUE);
        pPane->FloatControlBar(rect, FloatMethod(nDockMethod), !bHide);
        return TRUE;
    }

protected:
    virtual int FloatMethod(int nDockMethod) const { return nDockMethod; }
};
IMPLEMENT_DYNCREATE(QuietTabbedPane, CQelPTabbedControlBar)

// A program's tabbed pane that floats a dragged-out tab where the tabbed pane
// stands: its floating frame does not follow the mouse.
class InPlaceTabbedPane : public QuietTabbedPane {
    DECLARE_DYNCREATE(InPlaceTabbedPane)

protected:
    int FloatMethod(int) const override { return 0; }
};
IMPLEMENT_DYNCREATE(InPlaceTabbedPane, QuietTabbedPane)

// The tabbed pane that a drag-off case builds.
enum class DragOffTabbed { Library, Quiet, InPlace };

// A pane whose tabbed panes may be of a program's class.
class DragOffPane : public TestPane {
public:
    void UseTabbedPaneClass(CRuntimeClass* pClass) { m_pTabbedControlBarRTC = pClass; }
};

struct DragOffCase {
    const char* name;
    int nTabs;
    bool bFloating;    // the tabbed pane floats in a multi-pane frame; else it is docked
    int nDockingMode;  // of the panes: 1 immediate, 2 outline
    bool bHideSingle;  // the tab window hides a single tab (as every tabbed pane does by default)
    DragOffTabbed tabbed;
    bool bTabWndStays;  // the tab window still exists right after the detach
};

void PrintTo(const DragOffCase& c, std::ostream* os) { *os << c.name; }

// A tabbed pane of nTabs panes, the last tab active; its tab is dragged off the strip.
class TabDragOffTest : public MultiPaneFixture<DragOffPane>, public ::testing::WithParamInterface<DragOffCase> {
protected:
    TabDragOffTest() : MultiPaneFixture(680) {}
    CQelPBaseTabbedBar* MakeTabbed(const DragOffCase& c, std::vector<DragOffPane*>& tabs) {
        for (int i = 0; i < c.nTabs; i++) {
            CString strTitle;
            strTitle.Format(L"Tab%d", i);
            DragOffPane* p = NewPane(strTitle);
            p->SetDockingMode(c.nDockingMode);
            if (c.tabbed == DragOffTabbed::Quiet) p->UseTabbedPaneClass(RUNTIME_CLASS(QuietTabbedPane));
            if (c.tabbed == DragOffTabbed::InPlace) p->UseTabbedPaneClass(RUNTIME_CLASS(InPlaceTabbedPane));
            tabs.push_back(p);
        }
        const BOOL bPlaced = c.bFloating ? tabs[0]->FloatControlBar(CRect(300, 200, 560, 480), 0, true)
                                         : tabs[0]->DockToFrameWindow(CBRS_ALIGN_LEFT);
        if (!bPlaced) return NULL;
        CQelPDockingControlBar* pTabbed = NULL;
        for (size_t i = 1; i < tabs.size(); i++)
            if (tabs[i]->AttachToTabWnd(tabs[0], 0, TRUE, i == 1 ? &pTabbed : NULL) == NULL) return NULL;
        return DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pTabbed);
    }
    // Presses on the active tab, then leaves the strip upwards with the button held.
    static void DragActiveTabOff(CQelPBaseTabWnd* pTabWnd) {
        CRect rectTab;
        pTabWnd->GetTabRect(pTabWnd->GetActiveTab(), rectTab);
        const CPoint ptTab = rectTab.CenterPoint();
        CPoint ptScreen = ptTab;
        pTabWnd->ClientToScreen(&ptScreen);
        ::SetCursorPos(ptScreen.x, ptScreen.y);
        pTabWnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptTab.x, ptTab.y));
        ASSERT_TRUE(pTabWnd->IsDragging());
        ASSERT_EQ(pTabWnd, CWnd::GetCapture());
        ::SetCursorPos(ptScreen.x, ptScreen.y - 80);
        pTabWnd->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptTab.x, ptTab.y - 80));
    }
};

TEST_P(TabDragOffTest, ADragThatDetachesATabEndsTheTabWindowsOwnDrag) {
    const DragOffCase& c = GetParam();
    std::vector<DragOffPane*> tabs;
    CQelPBaseTabbedBar* pTabbed = MakeTabbed(c, tabs);
    ASSERT_NE(nullptr, pTabbed);
    ASSERT_EQ(c.nTabs, pTabbed->GetTabCount());
    CQelPBaseTabWnd* pTabWnd = pTabbed->GetTabWindow();
    pTabWnd->SetHideSingleTab(c.bHideSingle);
    pTabWnd->SetActiveTab(c.nTabs - 1);
    const HWND hTabWnd = pTabWnd->GetSafeHwnd();
    const HWND hTabbed = pTabbed->GetSafeHwnd();
    CRect rectTabbed;
    pTabbed->GetWindowRect(&rectTabbed);

    DragActiveTabOff(pTabWnd);

    // The dragged pane floats in a frame of its own.
    DragOffPane* pDragged = tabs.back();
    CQelPMiniFrameWnd* pNewFrame = pDragged->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pNewFrame);
    EXPECT_EQ(nullptr, pDragged->GetParentTabbedBar());
    if (c.nTabs == 2 && c.bHideSingle) {
        // The other pane takes the tabbed pane's place on the screen.
        EXPECT_EQ(nullptr, tabs[0]->GetParentTabbedBar());
        CRect rectRemaining;
        tabs[0]->GetWindowRect(&rectRemaining);
        EXPECT_EQ(rectTabbed, rectRemaining);
        EXPECT_TRUE(tabs[0]->IsWindowVisible());
    } else {
        ASSERT_TRUE(::IsWindow(hTabbed));
        EXPECT_EQ(pTabbed, tabs[0]->GetParentTabbedBar());
        EXPECT_EQ(c.nTabs - 1, pTabbed->GetTabCount());
    }
    // The tab window's own drag is over and the floating frame carries it
    // on, unless it was floated where it stands; a tab window whose tabbed
    // pane went at once went with it.
    ASSERT_EQ(c.bTabWndStays, ::IsWindow(hTabWnd) != FALSE);
    if (c.bTabWndStays) {
        EXPECT_FALSE(pTabWnd->IsDragging());
    }
    EXPECT_NE(hTabWnd, ::GetCapture());
    const bool bFrameDrags = c.tabbed != DragOffTabbed::InPlace;
    EXPECT_EQ(bFrameDrags, pNewFrame->IsDragging() != FALSE);
    EXPECT_EQ(bFrameDrags ? pNewFrame->GetSafeHwnd() : NULL, ::GetCapture());

    if (pNewFrame->IsDragging()) pNewFrame->SendMessage(WM_CANCELMODE);
    Pump();
    EXPECT_EQ(c.nTabs != 2 || !c.bHideSingle, ::IsWindow(hTabbed) != FALSE);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TabDragOffTest,
    ::testing::Values(
        DragOffCase{"two tabs, docked, outline", 2, false, 2, true, DragOffTabbed::Library, true},
        DragOffCase{"two tabs, floating, outline", 2, true, 2, true, DragOffTabbed::Library, true},
        DragOffCase{"two tabs, docked, immediate", 2, false, 1, true, DragOffTabbed::Library, false},
        DragOffCase{"three tabs, docked, outline", 3, false, 2, true, DragOffTabbed::Library, true},
        DragOffCase{"three tabs, floating, immediate", 3, true, 1, true, DragOffTabbed::Library, true},
        DragOffCase{"two tabs shown singly, a program's tabbed pane, immediate", 2, false, 1, false,
                    DragOffTabbed::Quiet, true},
        DragOffCase{"two tabs, a program's tabbed pane, outline", 2, false, 2, true, DragOffTabbed::Quiet, true},
        DragOffCase{"two tabs shown singly, floated in place, immediate", 2, false, 1, false, DragOffTabbed::InPlace,
                    true},
        DragOffCase{"three tabs, floated in place, immediate", 3, false, 1, true, DragOffTabbed::InPlace, true}));

// ---- Tabbed documents ---------------------------------------------------------------------------------------

// A library MDI frame with a docked tabbed pane of three panes, the second active.
class TabbedDocumentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new CQelPMDIFrameWnd;
        ASSERT_TRUE(frame->Create(NULL, L"Documents", WS_OVERLAPPEDWINDOW, CRect(30, 30, 830, 630)));
        frame->EnableDocking(CBRS_ALIGN_ANY);
        frame->m_dockManager.EnabledDockAlignment = CBRS_ALIGN_ANY;
        frame->ShowWindow(SW_SHOWNOACTIVATE);
        frame->RecalcLayout();
        for (int i = 0; i < 3; i++) {
            panes.push_back(std::make_unique<TestPane>());
            CString strTitle;
            strTitle.Format(L"Doc%d", i);
            panes[i]->Make(frame, 660 + i, CRect(0, 0, 200, 300));
            panes[i]->SetWindowText(strTitle);
        }
        ASSERT_TRUE(panes[0]->DockToFrameWindow(CBRS_ALIGN_LEFT));
        ASSERT_NE(nullptr, panes[0]->GetDefaultSlider());
        ASSERT_TRUE(panes[0]->IsDocked());
        ASSERT_TRUE(panes[0]->CanAcceptBar(panes[1].get()));
        CQelPDockingControlBar* pOut = NULL;
        ASSERT_NE(nullptr, panes[1]->AttachToTabWnd(panes[0].get(), 0, TRUE, &pOut));
        ASSERT_NE(nullptr, panes[2]->AttachToTabWnd(panes[0].get(), 0, TRUE, NULL));
        tabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pOut);
        ASSERT_NE(nullptr, tabbed);
        tabbed->GetTabWindow()->SetActiveTab(1);
    }
    void TearDown() override {
        if (frame->GetSafeHwnd() != NULL) frame->DestroyWindow();
    }
    // The MDI child that hosts the pane as a tabbed document, or NULL.
    static CQelPMDIChildWnd* DocumentOf(CWnd* pPane) {
        CQelPMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, pPane->GetParent());
        return pChild != NULL && pChild->GetHostedPane() == pPane ? pChild : NULL;
    }

    CQelPMDIFrameWnd* frame = NULL;
    std::vector<std::unique_ptr<TestPane>> panes;
    CQelPBaseTabbedBar* tabbed = NULL;
};

TEST_F(TabbedDocumentsTest, TheActiveTabAloneBecomesADocument) {
    // A tab asks its tabbed pane.
    panes[0]->MoveToTabbedDocuments(TRUE);
    CQelPMDIChildWnd* pChild = DocumentOf(panes[1].get());
    ASSERT_NE(nullptr, pChild);
    CString strTitle;
    pChild->GetWindowText(strTitle);
    EXPECT_EQ(L"Doc1", strTitle);
    EXPECT_TRUE(panes[1]->IsWindowVisible());
    ASSERT_EQ(2, tabbed->GetTabCount());
    EXPECT_EQ(panes[0].get(), tabbed->GetTabPane(0));
    EXPECT_EQ(panes[2].get(), tabbed->GetTabPane(1));
    EXPECT_EQ(nullptr, DocumentOf(panes[0].get()));
    EXPECT_TRUE(tabbed->IsWindowVisible());
}

TEST_F(TabbedDocumentsTest, EveryVisibleTabBecomesADocumentAndHiddenTabsStayHidden) {
    panes[2]->ShowControlBar(FALSE, FALSE, FALSE);
    tabbed->MoveToTabbedDocuments(FALSE);
    EXPECT_NE(nullptr, DocumentOf(panes[0].get()));
    EXPECT_NE(nullptr, DocumentOf(panes[1].get()));
    EXPECT_EQ(nullptr, DocumentOf(panes[2].get()));
    ASSERT_EQ(1, tabbed->GetTabCount());
    EXPECT_EQ(panes[2].get(), tabbed->GetTabPane(0));
    EXPECT_FALSE(tabbed->GetStyle() & WS_VISIBLE);
}

TEST_F(TabbedDocumentsTest, ATabbedPaneWhoseTabsAllLeaveGoes) {
    const HWND hTabbed = tabbed->GetSafeHwnd();
    tabbed->MoveToTabbedDocuments(FALSE);
    for (int i = 0; i < 3; i++) EXPECT_NE(nullptr, DocumentOf(panes[i].get())) << i;
    EXPECT_FALSE(::IsWindow(hTabbed));
}

TEST_F(TabbedDocumentsTest, ATabMadeATabbedDocumentTakesItsWholeTabbedPaneAlong) {
    panes[1]->ConvertToTabbedDocument(TRUE);
    CQelPMDIChildWnd* pChild = DocumentOf(tabbed);
    ASSERT_NE(nullptr, pChild);
    EXPECT_EQ(nullptr, DocumentOf(panes[1].get()));
    EXPECT_EQ(3, tabbed->GetTabCount());
    EXPECT_EQ(tabbed, panes[1]->GetParentTabbedBar());
    EXPECT_TRUE(tabbed->IsWindowVisible());
}

TEST_F(TabbedDocumentsTest, APlainDockedPaneBecomesATabbedDocument) {
    // The fixture's panes go after the frame; this one with them.
    panes.push_back(std::make_unique<TestPane>());
    TestPane& pane = *panes.back();
    pane.Make(frame, 670, CRect(0, 0, 150, 200));
    pane.SetWindowText(L"Output");
    ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_RIGHT));
    pane.ConvertToTabbedDocument(TRUE);
    CQelPMDIChildWnd* pChild = DocumentOf(&pane);
    ASSERT_NE(nullptr, pChild);
    CString strTitle;
    pChild->GetWindowText(strTitle);
    EXPECT_EQ(L"Output", strTitle);
    EXPECT_TRUE(pane.IsWindowVisible());
    EXPECT_TRUE(pane.IsTabbedDocument());
    // Asked again, it stays in its document.
    pane.ConvertToTabbedDocument(TRUE);
    EXPECT_EQ(pChild, DocumentOf(&pane));
    // Back from the document, it is a pane again.
    EXPECT_TRUE(frame->TabbedDocumentToControlBar(pChild));
    EXPECT_FALSE(pane.IsTabbedDocument());
    EXPECT_EQ(nullptr, DocumentOf(&pane));
}

TEST_F(TabbedPaneTest, OutsideAnMDIFrameNoTabBecomesADocument) {
    TabbedFloatingPane *p1 = NULL, *p2 = NULL;
    CQelPTabbedControlBar* pTabbed = Tabbed(p1, p2);
    ASSERT_NE(nullptr, pTabbed);
    pTabbed->MoveToTabbedDocuments(FALSE);
    EXPECT_EQ(2, pTabbed->GetTabCount());
    EXPECT_EQ(pTabbed, p1->GetParentTabbedBar());
    p1->ConvertToTabbedDocument(TRUE);
    EXPECT_EQ(nullptr, DYNAMIC_DOWNCAST(CQelPMDIChildWnd, pTabbed->GetParent()));
    EXPECT_EQ(pTabbed, p1->GetParentTabbedBar());
}

// A tab shows its pane's new window text unless the pane has a tab label of
// its own.
TEST_F(TabbedPaneTest, ATabFollowsItsPanesTextUnlessThePaneKeepsItsOwnLabel) {
    TabbedFloatingPane *p1 = NULL, *p2 = NULL;
    CQelPTabbedControlBar* pTabbed = Tabbed(p1, p2);
    ASSERT_NE(nullptr, pTabbed);
    CQelPBaseTabWnd* pTabWnd = pTabbed->GetTabWindow();
    CString strLabel;
    p1->SetWindowText(L"Renamed");
    ASSERT_TRUE(pTabWnd->GetTabLabel(0, strLabel));
    EXPECT_EQ(L"Renamed", strLabel);
    p2->SetTabLabel(TRUE);
    EXPECT_EQ(L"Second", p2->GetTabLabel());
    p2->SetWindowText(L"Other");
    ASSERT_TRUE(pTabWnd->GetTabLabel(1, strLabel));
    EXPECT_EQ(L"Second", strLabel);
    p2->SetTabLabel(FALSE);
    p2->SetWindowText(L"Third");
    ASSERT_TRUE(pTabWnd->GetTabLabel(1, strLabel));
    EXPECT_EQ(L"Third", strLabel);
}

// A pane that replaces another takes its docking state as well.
TEST_F(TabbedPaneTest, CopyDockingStateTakesThePanesRectangleSlideModeShareAndAutoHideAll) {
    TabbedFloatingPane* from = NewPane(L"From");
    TabbedFloatingPane* to = NewPane(L"To");
    from->m_rectSavedDockedRect = CRect(1, 2, 301, 402);
    from->SetAutoHideSlideMode(2);
    from->m_nContainerPercent = 37;
    from->EnableAutoHideAll(FALSE);
    from->SetMinSize(CSize(44, 55));
    to->CopyDockingState(from);
    EXPECT_EQ(CRect(1, 2, 301, 402), to->m_rectSavedDockedRect);
    EXPECT_EQ(2, to->GetAutoHideSlideMode());
    EXPECT_EQ(37, to->m_nContainerPercent);
    EXPECT_FALSE(to->IsAutoHideAllEnabled());
    CSize sizeMin;
    to->GetMinSize(sizeMin);
    EXPECT_EQ(CSize(44, 55), sizeMin) << "the control bar's part";
}

// The pane menu's float item takes a tab out of its tabbed pane into a
// floating frame of its own; the other tab stays.
TEST_F(TabbedPaneTest, ThePaneMenusFloatTakesATabOutOfItsTabbedPane) {
    class AnswerMenus : public CQelPContextMenuManager {
    public:
        UINT TrackPopupMenu(HMENU, int, int, CWnd*, BOOL) override { return (UINT)-102; }
    };
    std::vector<std::unique_ptr<TestPane>> own;
    for (UINT i = 0; i < 2; i++) {
        own.push_back(std::make_unique<TestPane>());
        ASSERT_TRUE(own.back()->Make(frame.Frame(), 690 + i, CRect(0, 0, 200, 300)));
    }
    TestPane* p1 = own[0].get();
    TestPane* p2 = own[1].get();
    p1->DockToFrameWindow(CBRS_ALIGN_LEFT);
    CQelPDockingControlBar* pOut = NULL;
    p2->AttachToTabWnd(p1, 0, TRUE, &pOut);
    CQelPTabbedControlBar* pTabbed = DYNAMIC_DOWNCAST(CQelPTabbedControlBar, pOut);
    ASSERT_NE(nullptr, pTabbed);
    ASSERT_EQ(2, pTabbed->GetTabCount());
    const HWND hwndTabbed = pTabbed->GetSafeHwnd();
    p2->m_recentDockInfo.m_rectRecentFloatingRect = CRect(300, 200, 500, 500);
    CQelPContextMenuManager* pSaved = g_pContextMenuManager;
    {
        AnswerMenus menus;
        EXPECT_TRUE(p2->OnShowControlBarMenu(CPoint(10, 10)));
    }
    g_pContextMenuManager = pSaved;
    EXPECT_FALSE(p2->IsTabbed());
    EXPECT_NE(nullptr, p2->GetParentMiniFrame(TRUE));
    // The tabbed pane either keeps the other tab alone or gave way to it.
    if (::IsWindow(hwndTabbed) && CWnd::FromHandlePermanent(hwndTabbed) == pTabbed) {
        EXPECT_EQ(1, pTabbed->GetTabCount());
        EXPECT_EQ(p1, pTabbed->GetTabPane(0));
    } else {
        EXPECT_FALSE(p1->IsTabbed());
    }
}

}  // namespace
