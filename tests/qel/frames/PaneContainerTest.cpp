// The split tree of docking panes, its container manager and the sliders:
// resizing with the panes' shares, removing panes, splitting a target's
// place, slider ids, drag limits and dragging, and their archive parts.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>

#include "CQelPBarContainer.h"
#include "CQelPBarContainerManager.h"
#include "CQelPDockManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPSlider.h"
#include "PaneFixture.h"
#include "QelRegisteredMessages.h"

namespace {

// A frame, a manager on it and panes made for the test.
class TreeTest : public ::testing::Test {
protected:
    void SetUp() override { mgr.Create(frame.Frame(), NULL); }
    TestPane* NewPane(const CRect& rect, BOOL bCaption = FALSE) {
        panes.push_back(std::make_unique<TestPane>());
        TestPane* p = panes.back().get();
        p->Make(frame.Frame(), 200 + (UINT)panes.size(), rect, bCaption);
        return p;
    }
    // Two panes stacked in the root: upper (0..upper), slider 6, lower to 300.
    void StackInRoot(int nUpper) {
        upper = NewPane(CRect(0, 0, 200, nUpper));
        lower = NewPane(CRect(0, nUpper + 6, 200, 300));
        slider = mgr.CreateSlider(CRect(0, nUpper, 200, nUpper + 6), QelSS_HORZ);
        mgr.RootContainer->SetBar(upper, TRUE);
        mgr.RootContainer->SetBar(lower, FALSE);
        mgr.RootContainer->SetSlider(slider);
        mgr.AddBarToList(upper);
        mgr.AddBarToList(lower);
    }

    DockingFrame frame{FALSE};
    CQelPBarContainerManager mgr;
    std::vector<std::unique_ptr<TestPane>> panes;
    TestPane* upper = NULL;
    TestPane* lower = NULL;
    CQelPSlider* slider = NULL;
};

// ---- The tree ----------------------------------------------------------------------------------------

TEST_F(TreeTest, AHorizontalNodeSplitsAChangeByTheUpperSideShare) {
    StackInRoot(100);
    HDWP hdwp = NULL;
    mgr.RootContainer->ResizeContainer(CRect(0, 0, 200, 360), hdwp);
    EXPECT_EQ(140, InParent(upper).Height());  // takes (100 - 33.3) % of the growth
    EXPECT_EQ(CRect(0, 140, 200, 146), InParent(slider));
    EXPECT_EQ(CRect(0, 146, 200, 360), InParent(lower));
    EXPECT_EQ(33, upper->m_nContainerPercent);
    EXPECT_EQ(66, lower->m_nContainerPercent);
}

TEST_F(TreeTest, ShrinkingTakesTheUpperShareTruncatedAndIgnoresMinimumSizes) {
    StackInRoot(100);
    upper->SetMinSize(CSize(10, 95));
    HDWP hdwp = NULL;
    mgr.RootContainer->ResizeContainer(CRect(0, 0, 200, 240), hdwp);
    EXPECT_EQ(81, InParent(upper).Height());  // 100 - 19 (33.3 % of 60, truncated)
    EXPECT_EQ(240, InParent(lower).bottom);
}

TEST_F(TreeTest, ASideFillingTheNodeGetsItsStoredShareBackAndSharesZeroOrHundredCountAsHalf) {
    struct Case {
        int nLowerShare;
        int nUpperHeight;
    } cases[] = {{100, 150}, {0, 150}, {30, 210}};
    for (const Case& c : cases) {
        panes.clear();
        mgr.Sliders.RemoveAll();
        mgr.ControlBars.RemoveAll();
        StackInRoot(100);
        upper->MoveWindow(CRect(0, 0, 200, 300));  // the upper side fills the node
        lower->m_nContainerPercent = c.nLowerShare;
        HDWP hdwp = NULL;
        mgr.RootContainer->ResizeContainer(CRect(0, 0, 200, 300), hdwp);
        EXPECT_EQ(c.nUpperHeight, InParent(upper).Height()) << c.nLowerShare;
        slider->DestroyWindow();
    }
}

TEST_F(TreeTest, MovingTheSplitterKeepsBothMinimumLengths) {
    StackInRoot(100);
    lower->SetMinSize(CSize(10, 150));
    HDWP hdwp = NULL;
    EXPECT_EQ(80, mgr.RootContainer->MoveSplitter(80, hdwp));
    EXPECT_EQ(180, InParent(upper).bottom);
    EXPECT_EQ(150, InParent(lower).Height());
}

TEST_F(TreeTest, RemovingTheLastPaneOfANodeLetsTheNearestNonEmptyAncestorCloseTheGap) {
    TestPane* a = NewPane(CRect(0, 0, 200, 300));
    mgr.AddControlBar(a);
    TestPane* b = NewPane(CRect(0, 0, 200, 100));
    ASSERT_TRUE(mgr.InsertControlBar(b, a, CBRS_ALIGN_BOTTOM));  // a 0..194, slider, b 200..300
    TestPane* c = NewPane(CRect(0, 0, 80, 100));
    ASSERT_TRUE(mgr.InsertControlBar(c, b, CBRS_ALIGN_RIGHT));  // b | c in the lower node
    ASSERT_EQ(3, mgr.GetContainerCount());
    const int nHeightA = InParent(a).Height();
    const int nExtent = InParent(c).Height();

    ASSERT_TRUE(mgr.RemoveControlBarFromContainer(b));
    EXPECT_EQ(InParent(c).Width(), 200);  // c takes its node's place
    ASSERT_TRUE(mgr.RemoveControlBarFromContainer(c));
    // The amount is the slider thickness + 2 x the removed pane's extent
    // across the slider + 2; both sides could take it alike, so the slider
    // moves by half of it plus one and a follows it.
    EXPECT_EQ(nHeightA + (6 + 2 * nExtent + 2) / 2 + 1, InParent(a).Height());
    EXPECT_EQ(1, mgr.ControlBars.GetCount());
}

// A change across the slider moves the slider: by half of it plus one when
// both sides can take it alike, so that both sides share it; else by all of
// it, the side at the far end keeping its length.
TEST_F(TreeTest, AChangeAcrossTheSliderMovesTheSlider) {
    StackInRoot(100);  // upper 0..100, slider 100..106, lower 106..300
    HDWP hdwp = ::BeginDeferWindowPos(4);
    EXPECT_EQ(60, mgr.RootContainer->StretchContainer(60, FALSE, TRUE, TRUE, hdwp));
    ::EndDeferWindowPos(hdwp);
    EXPECT_EQ(CRect(0, 0, 200, 131), InParent(upper));
    EXPECT_EQ(CRect(0, 131, 200, 137), InParent(slider));
    EXPECT_EQ(CRect(0, 137, 200, 360), InParent(lower));
    // Shrinking at the end when the lower side is at its minimum: the sides
    // cannot take it alike and the slider moves by the whole change.
    lower->SetMinSize(CSize(10, 223));
    hdwp = ::BeginDeferWindowPos(4);
    EXPECT_EQ(-20, mgr.RootContainer->StretchContainer(-20, FALSE, TRUE, TRUE, hdwp));
    ::EndDeferWindowPos(hdwp);
    EXPECT_EQ(CRect(0, 0, 200, 111), InParent(upper));
    EXPECT_EQ(CRect(0, 111, 200, 117), InParent(slider));
    EXPECT_EQ(CRect(0, 117, 200, 340), InParent(lower));
}

TEST_F(TreeTest, ArchivesRefuseTheWrongDirection) {
    StackInRoot(100);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        try {
            mgr.RootContainer->Load(ar);
            ADD_FAILURE() << "no exception";
        } catch (CArchiveException* e) {
            EXPECT_EQ(CArchiveException::writeOnly, e->m_cause);
            EXPECT_EQ(4, e->m_cause);
            e->Delete();
        }
        mgr.RootContainer->Store(ar);
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    try {
        mgr.RootContainer->Store(ar);
        ADD_FAILURE() << "no exception";
    } catch (CArchiveException* e) {
        EXPECT_EQ(2, e->m_cause);  // readOnly
        e->Delete();
    }
}

TEST_F(TreeTest, ACollapsedNodeIsHandedToItsManager) {
    TestPane* a = NewPane(CRect(0, 0, 200, 300));
    mgr.AddControlBar(a);
    TestPane* b = NewPane(CRect(0, 0, 200, 100));
    ASSERT_TRUE(mgr.InsertControlBar(b, a, CBRS_ALIGN_BOTTOM));
    TestPane* c = NewPane(CRect(0, 0, 80, 100));
    ASSERT_TRUE(mgr.InsertControlBar(c, b, CBRS_ALIGN_RIGHT));
    BOOL bLeft = FALSE;
    CQelPBarContainer* pNode = mgr.FindContainer(c, bLeft);
    ASSERT_NE(nullptr, pNode);
    pNode->AddRef();
    mgr.RemoveControlBarFromContainer(c);
    EXPECT_EQ(3, mgr.GetContainerCount());  // still referenced
    EXPECT_EQ(0, pNode->Release());         // the last reference collapses it
    EXPECT_EQ(2, mgr.GetContainerCount());
    EXPECT_EQ(1, mgr.DisposedContainers.GetCount());
    EXPECT_TRUE(CQelPBarContainer::IsLive(pNode));  // freed with the manager
    BOOL bLeftB = FALSE;
    EXPECT_NE(nullptr, mgr.FindContainer(b, bLeftB));
}

TEST_F(TreeTest, ASideWhosePaneHasNoIdIsWrittenEmpty) {
    StackInRoot(100);
    upper->SetDlgCtrlID(-1);  // a tabbed pane made at run time, with nothing to name
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        mgr.RootContainer->Serialize(ar);
        mgr.Serialize(ar);
    }
    file.SeekToBegin();
    int v[2] = {};
    file.Read(v, sizeof(v));
    EXPECT_EQ(0, v[0]);  // empty side, not a record a reader cannot take
    EXPECT_EQ((int)lower->GetDlgCtrlID(), v[1]);
}

TEST_F(TreeTest, CollapsedNodesAreFreedWithTheirManager) {
    CQelPBarContainer* pNode = NULL;
    {
        CQelPBarContainerManager local;
        local.Create(frame.Frame(), NULL);
        TestPane* a = NewPane(CRect(0, 0, 200, 300));
        local.AddControlBar(a);
        TestPane* b = NewPane(CRect(0, 0, 200, 100));
        ASSERT_TRUE(local.InsertControlBar(b, a, CBRS_ALIGN_BOTTOM));
        TestPane* c = NewPane(CRect(0, 0, 80, 100));
        ASSERT_TRUE(local.InsertControlBar(c, b, CBRS_ALIGN_RIGHT));
        BOOL bLeft = FALSE;
        pNode = local.FindContainer(c, bLeft);
        local.RemoveControlBarFromContainer(c);
        local.RootContainer->CollapseEmptyNodes();
        EXPECT_EQ(1, local.DisposedContainers.GetCount());
        EXPECT_TRUE(CQelPBarContainer::IsLive(pNode));
    }
    EXPECT_FALSE(CQelPBarContainer::IsLive(pNode));
}

// ---- The manager -------------------------------------------------------------------------------------

TEST_F(TreeTest, InsertingBesideATargetSplitsItsPlace) {
    struct Case {
        int nPaneWidth;
        CRect rectPane, rectSlider, rectTarget;
    } cases[] = {
        {300, CRect(0, 0, 100, 300), CRect(100, 0, 106, 300), CRect(106, 0, 200, 300)},  // cut to half
        {60, CRect(0, 0, 60, 300), CRect(60, 0, 66, 300), CRect(66, 0, 200, 300)},       // keeps its width
    };
    for (const Case& c : cases) {
        CQelPBarContainerManager local;
        local.Create(frame.Frame(), NULL);
        TestPane* target = NewPane(CRect(0, 0, 200, 300));
        local.AddControlBar(target);
        TestPane* pane = NewPane(CRect(0, 0, c.nPaneWidth, 50));
        ASSERT_TRUE(local.InsertControlBar(pane, target, CBRS_ALIGN_LEFT));
        EXPECT_EQ(c.rectPane, InParent(pane)) << c.nPaneWidth;
        EXPECT_EQ(c.rectTarget, InParent(target)) << c.nPaneWidth;
        ASSERT_EQ(1, local.Sliders.GetCount());
        EXPECT_EQ(c.rectSlider, InParent((CWnd*)local.Sliders.GetHead()));
        EXPECT_EQ(pane, local.ControlBars.GetHead());  // before the target
    }
}

TEST_F(TreeTest, AnAlignmentWithoutASideChangesNothing) {
    TestPane* target = NewPane(CRect(0, 0, 200, 300));
    mgr.AddControlBar(target);
    TestPane* pane = NewPane(CRect(0, 0, 50, 50));
    EXPECT_FALSE(mgr.InsertControlBar(pane, target, CBRS_BORDER_ANY));
    EXPECT_EQ(1, mgr.ControlBars.GetCount());
    EXPECT_EQ(0, mgr.Sliders.GetCount());
    EXPECT_FALSE(mgr.InsertControlBar(pane, pane, CBRS_ALIGN_LEFT));  // target not listed
}

TEST_F(TreeTest, SliderIdsFollowTheNextIdAndSkipOnesInUse) {
    CQelPSlider::NextSliderId = 3;
    CQelPSlider* p10 = mgr.CreateSlider(CRect(0, 0, 6, 100), QelSS_VERT, 10);
    ASSERT_NE(nullptr, p10);
    EXPECT_EQ(10, p10->GetDlgCtrlID());
    EXPECT_EQ(11, CQelPSlider::NextSliderId);
    CQelPSlider::NextSliderId = 10;  // the next id is taken by p10
    CQelPSlider* pNext = mgr.CreateSlider(CRect(0, 0, 6, 100), QelSS_VERT);
    ASSERT_NE(nullptr, pNext);
    EXPECT_EQ(11, pNext->GetDlgCtrlID());
    EXPECT_EQ(12, CQelPSlider::NextSliderId);
    EXPECT_EQ(6, pNext->Width);
}

TEST_F(TreeTest, DragLimitsOfInnerSliders) {
    TestPane* a = NewPane(CRect(0, 0, 100, 300));
    TestPane* b = NewPane(CRect(106, 0, 200, 300));
    a->SetMinSize(CSize(30, 10));
    b->SetMinSize(CSize(40, 10));
    CQelPSlider* s = mgr.CreateSlider(CRect(100, 0, 106, 300), QelSS_VERT);
    mgr.RootContainer->SetBar(a, TRUE);
    mgr.RootContainer->SetBar(b, FALSE);
    mgr.RootContainer->SetSlider(s);
    int nMin = 0, nMax = 0, nStep = 0;
    mgr.GetMinMaxOffset(s, nMin, nMax, nStep);
    EXPECT_EQ(0 + 30 - 100, nMin);  // a vertical slider's minimum has no + 1
    EXPECT_EQ(200 - 40 - 106 - 1, nMax);
    EXPECT_EQ(-1, nStep);

    CQelPSlider* pUnused = mgr.CreateSlider(CRect(0, 0, 6, 6), QelSS_VERT);
    nMin = nMax = 7;
    nStep = 7;
    mgr.GetMinMaxOffset(pUnused, nMin, nMax, nStep);
    EXPECT_EQ(0, nMin);
    EXPECT_EQ(0, nMax);
    EXPECT_EQ(-1, nStep);
}

TEST_F(TreeTest, DragLimitsOfAHorizontalInnerSliderKeepTheOnePixel) {
    StackInRoot(100);
    upper->SetMinSize(CSize(10, 30));
    lower->SetMinSize(CSize(10, 50));
    int nMin = 0, nMax = 0, nStep = 0;
    mgr.GetMinMaxOffset(slider, nMin, nMax, nStep);
    EXPECT_EQ(0 + 30 - 100 + 1, nMin);
    EXPECT_EQ(300 - 50 - 106 - 1, nMax);
}

// ---- Default sliders, docking and re-docking ---------------------------------------------------------------

class DockedGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
        frame.Frame()->RecalcLayout();
    }
    TestPane* NewPane(const CRect& rect) {
        panes.push_back(std::make_unique<TestPane>());
        TestPane* p = panes.back().get();
        p->Make(frame.Frame(), 300 + (UINT)panes.size(), rect, TRUE);
        return p;
    }
    DockingFrame frame{FALSE};
    std::vector<std::unique_ptr<TestPane>> panes;
};

TEST_F(DockedGroupTest, ADefaultSliderLosingItsLastPaneGoesUnlessThePaneRemembersIt) {
    TestPane* a = NewPane(CRect(0, 0, 150, 200));
    ASSERT_TRUE(a->DockToFrameWindow(CBRS_ALIGN_LEFT));
    CQelPSlider* s = a->GetDefaultSlider();
    ASSERT_NE(nullptr, s);
    EXPECT_TRUE(s->IsDefault);
    const HWND hSlider = s->GetSafeHwnd();
    a->UndockControlBar(FALSE);
    EXPECT_FALSE(::IsWindow(hSlider));

    TestPane* b = NewPane(CRect(0, 0, 150, 200));
    ASSERT_TRUE(b->DockToFrameWindow(CBRS_ALIGN_RIGHT));
    CQelPSlider* s2 = b->GetDefaultSlider();
    const HWND hSlider2 = s2->GetSafeHwnd();
    b->m_recentDockInfo.m_hRecentDefaultSlider = hSlider2;
    s2->RemoveControlBar(b);
    EXPECT_TRUE(::IsWindow(hSlider2));
}

// The slider answers for its group: the shown panes (no sliders), and where
// a window dragged over the group would dock (the global utility's answer).
TEST_F(DockedGroupTest, TheSliderCollectsItsShownPanesAndForwardsTheDockingTarget) {
    TestPane* a = NewPane(CRect(0, 0, 150, 300));
    ASSERT_TRUE(a->DockToFrameWindow(CBRS_ALIGN_LEFT));
    TestPane* b = NewPane(CRect(0, 0, 150, 100));
    ASSERT_TRUE(b->DockToWindow(a, CBRS_ALIGN_BOTTOM));
    TestPane* c = NewPane(CRect(0, 0, 150, 80));
    ASSERT_TRUE(c->DockToWindow(b, CBRS_ALIGN_BOTTOM));
    c->ShowControlBar(FALSE, FALSE, FALSE);
    CQelPSlider* s = a->GetDefaultSlider();
    CObList lstBars;
    s->CollectVisibleBars(lstBars);
    ASSERT_EQ(2, lstBars.GetCount());
    EXPECT_EQ(a, lstBars.GetHead());
    EXPECT_EQ(b, lstBars.GetTail());

    TestPane* d = NewPane(CRect(0, 0, 100, 100));
    CRect rectA;
    a->GetWindowRect(&rectA);
    const CPoint pt(rectA.left + 5, rectA.CenterPoint().y);
    CRect rectSlider(1, 1, 2, 2), rectUtility(3, 3, 4, 4);
    DWORD dwSlider = 7, dwUtility = 9;
    CQelPDockingControlBar *pSliderTarget = NULL, *pUtilityTarget = NULL;
    BOOL bSliderTab = 2, bUtilityTab = 3;
    const BOOL bSlider = s->GetDockingTargetRect(d, pt, rectSlider, dwSlider, pSliderTarget, bSliderTab);
    const BOOL bUtility = g_QelGlobalUtils.GetDockingTargetRect(s->GetContainerManager(), d, pt, rectUtility, dwUtility,
                                                                pUtilityTarget, bUtilityTab);
    EXPECT_EQ(bUtility, bSlider);
    EXPECT_EQ(rectUtility, rectSlider);
    EXPECT_EQ(dwUtility, dwSlider);
    EXPECT_EQ(pUtilityTarget, pSliderTarget);
    EXPECT_EQ(bUtilityTab, bSliderTab);
    EXPECT_EQ(a, pSliderTarget) << "the pane under the point";
}

TEST_F(DockedGroupTest, ARePaneWhoseRecentSiblingsAreGoneReturnsAtTheHead) {
    TestPane* a = NewPane(CRect(0, 0, 150, 300));
    ASSERT_TRUE(a->DockToFrameWindow(CBRS_ALIGN_LEFT));
    TestPane* b = NewPane(CRect(0, 0, 150, 100));
    ASSERT_TRUE(b->DockToWindow(a, CBRS_ALIGN_BOTTOM));
    TestPane* c = NewPane(CRect(0, 0, 150, 80));
    ASSERT_TRUE(c->DockToWindow(b, CBRS_ALIGN_BOTTOM));
    CQelPBarContainerManager* pManager = a->GetDefaultSlider()->GetContainerManager();
    ASSERT_EQ(3, pManager->ControlBars.GetCount());

    BOOL bLeft = FALSE;
    CQelPBarContainer* pNode = pManager->FindContainer(c, bLeft);
    ASSERT_NE(nullptr, pNode);
    pNode->StoreRecentDockInfo(c);
    ASSERT_TRUE(pManager->RemoveControlBarFromContainer(c));
    EXPECT_EQ(3, c->m_recentDockInfo.GetRecentNeighbours(TRUE)->GetCount());
    // Its siblings leave the list; a pane it never stood beside is listed.
    TestPane* d = NewPane(CRect(0, 0, 50, 50));
    pManager->ControlBars.RemoveAll();
    pManager->ControlBars.AddTail(d);
    EXPECT_EQ(c, pManager->AddControlBarToRecentContainer(c, pNode));
    EXPECT_EQ(c, pManager->ControlBars.GetHead());
    EXPECT_EQ(2, pManager->ControlBars.GetCount());
}

TEST_F(DockedGroupTest, DraggingAVerticalSliderShowsTheTrackerAndReleasingMovesThePanes) {
    TestPane* a = NewPane(CRect(0, 0, 300, 300));
    ASSERT_TRUE(a->DockToFrameWindow(CBRS_ALIGN_LEFT));
    TestPane* b = NewPane(CRect(0, 0, 150, 300));
    ASSERT_TRUE(b->DockToWindow(a, CBRS_ALIGN_RIGHT));
    CQelPBarContainerManager* pManager = a->GetDefaultSlider()->GetContainerManager();
    ASSERT_EQ(1, pManager->Sliders.GetCount());
    CQelPSlider* s = (CQelPSlider*)pManager->Sliders.GetHead();
    CRect rectSlider;
    s->GetWindowRect(&rectSlider);
    ASSERT_EQ(6, rectSlider.Width());
    wchar_t szSliderClass[64] = {};
    ::GetClassNameW(s->GetSafeHwnd(), szSliderClass, 64);
    EXPECT_EQ(0, wcsncmp(szSliderClass, L"QelPSlider", 10)) << szSliderClass;
    const int nWidthA = InParent(a).Width();

    // Press in the slider, move 10 pixels right: the tracker stands centred at the cursor.
    ::SetCursorPos(rectSlider.CenterPoint().x, rectSlider.CenterPoint().y);
    s->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    ASSERT_NE(nullptr, s->TrackingWnd);
    EXPECT_EQ(0x80000100u, (UINT)s->TrackingWnd->GetStyle() & 0x80000100u);
    EXPECT_EQ((DWORD)(WS_EX_TOOLWINDOW | WS_EX_TOPMOST),
              s->TrackingWnd->GetExStyle() & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST));
    wchar_t szClass[64] = {};
    ::GetClassNameW(s->TrackingWnd->GetSafeHwnd(), szClass, 64);
    EXPECT_EQ(0, wcsncmp(szClass, L"QelPTrackingWnd", 15)) << szClass;
    const int x = rectSlider.left + 3 + 10;
    ::SetCursorPos(x, rectSlider.CenterPoint().y);
    s->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, 0);
    CRect rectTracker;
    s->TrackingWnd->GetWindowRect(&rectTracker);
    EXPECT_EQ(x - 3, rectTracker.left);
    EXPECT_EQ(x + 3, rectTracker.right);

    // Far to the left: clamped into the bounds shrunk by 25.
    ::SetCursorPos(rectSlider.left - 1000, rectSlider.CenterPoint().y);
    s->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, 0);
    EXPECT_EQ(s->DragBounds.left + 25, s->LastDragRect.left);
    ::SetCursorPos(x, rectSlider.CenterPoint().y);
    s->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, 0);

    s->SendMessage(WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(nullptr, s->TrackingWnd);
    EXPECT_FALSE(s->Captured);
    EXPECT_EQ(nWidthA + 10, InParent(a).Width());
    s->GetWindowRect(&rectSlider);
    EXPECT_EQ(x - 3, rectSlider.left);
}

TEST_F(DockedGroupTest, CancellingADragMovesNothing) {
    TestPane* a = NewPane(CRect(0, 0, 300, 300));
    ASSERT_TRUE(a->DockToFrameWindow(CBRS_ALIGN_LEFT));
    TestPane* b = NewPane(CRect(0, 0, 150, 300));
    ASSERT_TRUE(b->DockToWindow(a, CBRS_ALIGN_RIGHT));
    CQelPSlider* s = (CQelPSlider*)a->GetDefaultSlider()->GetContainerManager()->Sliders.GetHead();
    CRect rectSlider;
    s->GetWindowRect(&rectSlider);
    const CRect rectA = InParent(a);
    ::SetCursorPos(rectSlider.CenterPoint().x, rectSlider.CenterPoint().y);
    s->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    ::SetCursorPos(rectSlider.CenterPoint().x + 20, rectSlider.CenterPoint().y);
    s->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, 0);
    s->SendMessage(WM_CANCELMODE);
    EXPECT_FALSE(s->Captured);
    EXPECT_EQ(nullptr, s->TrackingWnd);
    EXPECT_EQ(rectA, InParent(a));
    EXPECT_TRUE(s->LastDragRect.IsRectEmpty());
}

TEST_F(DockedGroupTest, MovingASliderInARightToLeftParentNegatesTheOffset) {
    TestPane* a = NewPane(CRect(0, 0, 300, 300));
    ASSERT_TRUE(a->DockToFrameWindow(CBRS_ALIGN_LEFT));
    TestPane* b = NewPane(CRect(0, 0, 150, 300));
    ASSERT_TRUE(b->DockToWindow(a, CBRS_ALIGN_RIGHT));
    CQelPSlider* s = (CQelPSlider*)a->GetDefaultSlider()->GetContainerManager()->Sliders.GetHead();
    const int nWidthA = InParent(a).Width();
    frame.Frame()->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    CSize offset(10, 0);
    s->MoveSlider(offset);
    frame.Frame()->ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
    EXPECT_EQ(nWidthA - 10, InParent(a).Width());
}

TEST_F(DockedGroupTest, SliderArchiveFieldsAndAHiddenSliderComesBackHidden) {
    TestPane* a = NewPane(CRect(0, 0, 300, 300));
    ASSERT_TRUE(a->DockToFrameWindow(CBRS_ALIGN_LEFT));
    TestPane* b = NewPane(CRect(0, 0, 150, 300));
    ASSERT_TRUE(b->DockToWindow(a, CBRS_ALIGN_RIGHT));
    CQelPSlider* s = (CQelPSlider*)a->GetDefaultSlider()->GetContainerManager()->Sliders.GetHead();
    s->ShowWindow(SW_HIDE);
    const CRect rect = InParent(s);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        s->Serialize(ar);
    }
    ASSERT_EQ((ULONGLONG)(2 * 4 + 12 * 4), file.GetLength());  // base part, then fields 1-9 (no manager)
    file.SeekToBegin();
    int v[14] = {};
    file.Read(v, sizeof(v));
    EXPECT_EQ(s->SliderId, v[2]);
    EXPECT_EQ(-1, v[3]);  // step
    EXPECT_EQ(rect, CRect(v[4], v[5], v[6], v[7]));
    EXPECT_EQ(0, v[8]);  // hidden
    EXPECT_EQ((int)QelSS_VERT, v[9] & 0x3);
    EXPECT_EQ(6, v[10]);
    EXPECT_EQ(0, v[11]);  // not default

    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    CQelPSlider* pLoaded = new CQelPSlider(FALSE, frame.Frame());
    pLoaded->Serialize(ar);
    ASSERT_NE(nullptr, pLoaded->GetSafeHwnd());
    EXPECT_EQ(0u, pLoaded->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(rect, InParent(pLoaded));
    pLoaded->DestroyWindow();  // deletes itself
}

TEST_F(DockedGroupTest, LoadingAGroupSkipsUnknownPanes) {
    TestPane* a = NewPane(CRect(0, 0, 300, 300));
    ASSERT_TRUE(a->DockToFrameWindow(CBRS_ALIGN_LEFT));
    TestPane* b = NewPane(CRect(0, 0, 150, 300));
    ASSERT_TRUE(b->DockToWindow(a, CBRS_ALIGN_BOTTOM));
    CQelPSlider* s = a->GetDefaultSlider();
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        s->Serialize(ar);
    }
    const UINT nIDB = b->GetDlgCtrlID();
    ASSERT_NE(0u, nIDB) << "b was written by its id";
    b->DestroyWindow();  // gone before the layout comes back
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    CQelPSlider* pLoaded = new CQelPSlider(TRUE, frame.Frame());
    pLoaded->Serialize(ar);
    ASSERT_NE(nullptr, pLoaded->GetSafeHwnd());
    CQelPBarContainerManager* pManager = pLoaded->GetContainerManager();
    ASSERT_NE(nullptr, pManager);
    ASSERT_EQ(1, pManager->ControlBars.GetCount());
    EXPECT_EQ(a, pManager->ControlBars.GetHead());
    EXPECT_EQ(1, pManager->Sliders.GetCount());  // the inner slider was re-created
    pLoaded->DestroyWindow();
}

}  // namespace

// ---- Recent dock records ----------------------------------------------------------------------------------

namespace {

TEST(RecentDockInfo, FreshRecordsFloatAtTheirDefaultAndDockLeft) {
    CQelPRecentDockInfo info;
    EXPECT_EQ(CRect(10, 10, 110, 110), info.m_rectRecentFloatingRect);
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, info.m_dwRecentAlignment);
    EXPECT_EQ(0, info.m_nRecentRowIndex);
    EXPECT_EQ(NULL, info.m_hRecentDefaultSlider);
    EXPECT_EQ(CRect(0, 0, 30, 30), info.GetRecentRect(TRUE));
    EXPECT_EQ(50, info.GetRecentPercent(FALSE));
    EXPECT_TRUE(info.IsRecentLeftBar(TRUE));
}

TEST_F(DockedGroupTest, StoringTakesTheSliderAndCountsReferences) {
    TestPane* a = NewPane(CRect(0, 0, 150, 300));
    ASSERT_TRUE(a->DockToFrameWindow(CBRS_ALIGN_RIGHT));
    TestPane* b = NewPane(CRect(0, 0, 150, 100));
    ASSERT_TRUE(b->DockToWindow(a, CBRS_ALIGN_BOTTOM));
    CQelPSlider* s = a->GetDefaultSlider();
    BOOL bLeft = FALSE;
    CQelPBarContainer* pNode = s->FindContainer(b, bLeft);
    ASSERT_NE(nullptr, pNode);
    b->StoreRecentDockInfo();
    EXPECT_EQ(s->GetSafeHwnd(), b->m_recentDockInfo.m_hRecentDefaultSlider);
    EXPECT_EQ((DWORD)CBRS_ALIGN_RIGHT, b->m_recentDockInfo.m_dwRecentAlignment);
    EXPECT_EQ(pNode, b->m_recentDockInfo.GetRecentContainer(TRUE));
    EXPECT_FALSE(b->m_recentDockInfo.IsRecentLeftBar(TRUE));
    EXPECT_EQ(1, pNode->m_nRefCount);
    b->StoreRecentDockInfo();  // the same node again: one reference in, one out
    EXPECT_EQ(1, pNode->m_nRefCount);

    // A record whose node is gone forgets it without touching it.
    CQelPRecentContainerInfo other;
    other.StoreDockInfo(pNode, b, NULL);
    EXPECT_EQ(2, pNode->m_nRefCount);
    a->DestroyWindow();
    b->DestroyWindow();
    const HWND hSlider = s->GetSafeHwnd();
    ASSERT_TRUE(::IsWindow(hSlider));  // the records still name it
    s->DestroyWindow();                // its manager and the tree go with it
    EXPECT_FALSE(CQelPBarContainer::IsLive(pNode));
    EXPECT_EQ(nullptr, frame.Manager().Bars.Find((CObject*)s));
    EXPECT_EQ(nullptr, b->m_recentDockInfo.GetRecentContainer(TRUE));
    other.Init();  // no crash: the node is not live
}

TEST_F(DockedGroupTest, StoringWhileFloatingTellsTheFrameLeftBehind) {
    CQelPMiniFrameWnd miniFrame;
    ASSERT_TRUE(
        miniFrame.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(50, 60, 250, 360), NULL, 0));
    CWnd previous;
    ASSERT_TRUE(
        previous.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    TestPane pane;
    ASSERT_TRUE(pane.Make(&miniFrame, 390, CRect(0, 0, 200, 300)));
    pane.m_recentDockInfo.m_hRecentMiniFrame = previous.GetSafeHwnd();
    pane.m_recentDockInfo.StoreDockInfo(NULL, NULL);
    EXPECT_EQ(miniFrame.GetSafeHwnd(), pane.m_recentDockInfo.m_hRecentMiniFrame);
    EXPECT_EQ(CRect(50, 60, 250, 360), pane.m_recentDockInfo.m_rectRecentFloatingRect);
    MSG msg;
    EXPECT_TRUE(::PeekMessageW(&msg, previous.GetSafeHwnd(), QelPMSG_CHECKEMPTYMINIFRAME, QelPMSG_CHECKEMPTYMINIFRAME,
                               PM_REMOVE));
    pane.DestroyWindow();
    previous.DestroyWindow();
    miniFrame.DestroyWindow();
}

TEST_F(DockedGroupTest, DragLimitsOfADefaultSliderKeepOffTheInnerDockArea) {
    TestPane* a = NewPane(CRect(0, 0, 150, 300));
    a->SetMinSize(CSize(40, 20));
    ASSERT_TRUE(a->DockToFrameWindow(CBRS_ALIGN_LEFT));
    CQelPSlider* s = a->GetDefaultSlider();
    CRect rectSlider, rectPane, rectInner = frame.Manager().InnerDockRect;
    s->GetWindowRect(&rectSlider);
    a->GetWindowRect(&rectPane);
    frame.Frame()->ClientToScreen(&rectInner);
    int nMin = 0, nMax = 0, nStep = 0;
    s->GetContainerManager()->GetMinMaxOffset(s, nMin, nMax, nStep);
    EXPECT_EQ(rectPane.left + 40 - rectSlider.left + 1, nMin);
    EXPECT_EQ(rectInner.right - 4 - rectSlider.right - 1, nMax);
    EXPECT_EQ(-1, nStep);
}

}  // namespace
