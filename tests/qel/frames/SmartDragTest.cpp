// Dragging floating frames in smart-docking mode: the markers start with the
// first real move, the highlighted marker holds the frame and shows where it
// would dock, the release docks by that marker (side markers at the frame
// edge, the central group beside the pane under it or as its tab) or leaves
// the frame floating; cancelling takes the markers away. Also the drag
// outline's tab previews: a preview tab (the placeholder pane, id -2) in a
// tabbed pane that shows its tabs, a tab outline over one that hides a
// single tab.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPBaseTabWnd.h"
#include "CQelPDockManager.h"
#include "CQelPDragFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPSDCentralGroup.h"
#include "CQelPSmartDockingManager.h"
#include "CQelPSmartDockingMarker.h"
#include "CQelPTabbedControlBar.h"
#include "PaneFixture.h"
#include "QelGlobalData.h"
#include "QelThemeTable.h"

namespace {

DWORD g_dwDragNow = 0;
DWORD FakeDragClock() { return g_dwDragNow; }

// Desktop outlines drawn while dragging.
std::vector<CRect> g_drawnDragRects;
void RecordDragRect(LPCRECT lpRect, int, LPCRECT, int) { g_drawnDragRects.push_back(CRect(lpRect)); }

CRect DragWindowRect(CWnd* pWnd) {
    CRect rect;
    pWnd->GetWindowRect(&rect);
    return rect;
}

class SmartDragTest : public ::testing::Test {
protected:
    SmartDragTest()
        : frame(TRUE),
          savedMode(CQelPDockManager::GetDockingMode()),
          savedStyle(CQelPDockManager::GetSmartDockingStyle()) {}
    void SetUp() override {
        frame.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
        frame.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
        frame.Frame()->RecalcLayout();
        CQelPDockManager::SetDockingMode(QelDockingSmart, 1);
        CQelPDockManager::HoverClock = FakeDragClock;
        CQelPDragFrameImpl::DrawRectSink = RecordDragRect;
        g_drawnDragRects.clear();
        g_dwDragNow = 1000;
    }
    void TearDown() override {
        if (::GetCapture() != NULL) ::ReleaseCapture();
        CQelPDragFrameImpl::DrawRectSink = NULL;
        CQelPDockManager::SetDockingMode(QelDockingSmart, savedStyle);
        if (savedMode != QelDockingSmartStored) CQelPDockManager::SetDockingMode(savedMode);
    }
    CQelPDockManager& Manager() { return frame.Manager(); }
    CQelPSmartDockingManager* Smart() { return Manager().GetSmartDockingManagerPermanent(); }

    TestPane* NewPane(LPCTSTR lpszTitle = L"Pane") {
        panes.push_back(std::make_unique<TestPane>());
        TestPane* p = panes.back().get();
        p->Make(frame.Frame(), 500 + (UINT)panes.size(), CRect(0, 0, 200, 300));
        p->SetWindowText(lpszTitle);
        return p;
    }
    TestPane* DockedPane(DWORD dwAlignment) {
        TestPane* p = NewPane(L"Docked");
        p->DockToFrameWindow(dwAlignment);
        return p;
    }
    // A pane floating alone in its frame, away from the frame's edges.
    CQelPMiniFrameWnd* FloatingPane(TestPane** ppPane) {
        TestPane* p = NewPane(L"Floating");
        p->DockToFrameWindow(CBRS_ALIGN_LEFT);
        EXPECT_TRUE(p->FloatControlBar(CRect(420, 200, 620, 460), 0, true));
        *ppPane = p;
        return p->GetParentMiniFrame(TRUE);
    }

    // The mouse on a floating frame: cursor and message.
    static void Send(CWnd* p, UINT message, CPoint pt) {
        ::SetCursorPos(pt.x, pt.y);
        CPoint ptClient = pt;
        p->ScreenToClient(&ptClient);
        p->SendMessage(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(ptClient.x, ptClient.y));
    }
    // Presses the frame's caption and moves the cursor a little: the drag runs.
    CPoint StartDrag(CQelPMiniFrameWnd* p) {
        const CRect rect = DragWindowRect(p);
        CPoint pt(rect.left + 40, rect.top + 8);
        Send(p, WM_LBUTTONDOWN, pt);
        pt.Offset(12, 6);
        Send(p, WM_MOUSEMOVE, pt);
        return pt;
    }
    // A point of the central group's marker (screen), found by its own hit test.
    CPoint PointOnGroupMarker(int nMarker) {
        const CPoint pt = PointOnCentralMarker(Smart(), nMarker);
        if (!Smart()->GetCentralGroup()->GetMarker(nMarker)->ContainsPoint(pt))
            ADD_FAILURE() << "no point on marker " << nMarker;
        return pt;
    }
    static void Pump() {
        MSG msg;
        while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
    }

    DockingFrame frame;
    int savedMode, savedStyle;
    std::vector<std::unique_ptr<TestPane>> panes;
};

// ---- Side markers ---------------------------------------------------------------------------------------

TEST_F(SmartDragTest, TheMarkersStartAtTheFirstMoveAndTheFrameDocksAtTheHighlightedEdge) {
    TestPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatingPane(&pPane);
    ASSERT_NE(nullptr, p);
    HWND hwnd = p->GetSafeHwnd();
    const CRect rectStart = DragWindowRect(p);
    const CPoint ptPress(rectStart.left + 40, rectStart.top + 8);
    Send(p, WM_LBUTTONDOWN, ptPress);
    Send(p, WM_MOUSEMOVE, ptPress);  // no movement yet: nothing starts
    EXPECT_FALSE(Manager().IsSmartDockingShown());
    EXPECT_EQ(rectStart, DragWindowRect(p));

    Send(p, WM_MOUSEMOVE, ptPress + CSize(12, 6));
    ASSERT_TRUE(Manager().IsSmartDockingShown());
    CQelPSmartDockingManager* pSmart = Smart();
    for (int i = 0; i < 4; i++) EXPECT_TRUE(pSmart->GetSideMarker(i)->GetWindow().IsWindowVisible()) << i;
    EXPECT_EQ(QelSDNone, pSmart->GetHighlightedMarker());
    // Without a highlight the frame follows the cursor and nothing is drawn.
    const CRect rectMoved = DragWindowRect(p);
    EXPECT_EQ(rectStart.TopLeft() + CSize(12, 6), rectMoved.TopLeft());
    EXPECT_FALSE(pSmart->GetPlaceMarker().IsShown());

    // On the left marker the frame waits and the place marker shows the left strip.
    const CPoint ptMarker = DragWindowRect(&pSmart->GetSideMarker(QelSDLeft)->GetWindow()).CenterPoint();
    Send(p, WM_MOUSEMOVE, ptMarker);
    EXPECT_EQ(QelSDLeft, pSmart->GetHighlightedMarker());
    EXPECT_EQ(rectMoved, DragWindowRect(p));
    ASSERT_TRUE(pSmart->GetPlaceMarker().IsShown());
    const CRect rectOuter = Manager().ScreenRect(Manager().OuterDockRect);
    const CRect rectPlace = pSmart->GetPlaceMarker().GetPlaceRect();
    EXPECT_EQ(rectOuter.left, rectPlace.left);
    EXPECT_EQ(rectOuter.top, rectPlace.top);
    EXPECT_EQ(rectOuter.bottom, rectPlace.bottom);
    EXPECT_LT(rectPlace.Width(), rectOuter.Width());
    EXPECT_TRUE(g_drawnDragRects.empty());  // never an outline on the desktop

    Send(p, WM_LBUTTONUP, ptMarker);
    Pump();
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(nullptr, pPane->GetParentMiniFrame(TRUE));
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, pPane->GetCurrentAlignment());
    EXPECT_FALSE(Manager().IsSmartDockingShown());
    EXPECT_FALSE(pSmart->GetPlaceMarker().IsShown());
    for (int i = 0; i < 4; i++) EXPECT_FALSE(pSmart->GetSideMarker(i)->GetWindow().IsWindowVisible()) << i;
}

TEST_F(SmartDragTest, NoBarIsFoundUnderAnEdgeMarkerAndThePaneDocksOutsideTheDockedOne) {
    TestPane* pDocked = DockedPane(CBRS_ALIGN_LEFT);
    TestPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatingPane(&pPane);
    ASSERT_NE(nullptr, p);
    StartDrag(p);
    ASSERT_TRUE(Manager().IsSmartDockingShown());
    const CPoint ptMarker = DragWindowRect(&Smart()->GetSideMarker(QelSDLeft)->GetWindow()).CenterPoint();
    ASSERT_TRUE(DragWindowRect(pDocked).PtInRect(ptMarker));  // the marker lies over the docked pane
    Send(p, WM_MOUSEMOVE, ptMarker);
    ASSERT_EQ(QelSDLeft, Smart()->GetHighlightedMarker());
    EXPECT_EQ(nullptr, Manager().ControlBarAtPoint(ptMarker, 0, TRUE));
    CQelPBaseControlBar* pTarget = pDocked;
    EXPECT_EQ(2, Manager().DetermineDockTarget(ptMarker, -1, CBRS_ALIGN_ANY, &pTarget, pPane, pPane));
    EXPECT_EQ(nullptr, pTarget);

    Send(p, WM_LBUTTONUP, ptMarker);
    Pump();
    EXPECT_EQ(nullptr, pPane->GetParentMiniFrame(TRUE));
    EXPECT_NE(pDocked->GetDefaultSlider(), pPane->GetDefaultSlider());
    // The outer edge: the dropped pane stands left of the docked one.
    EXPECT_LT(DragWindowRect(pPane).left, DragWindowRect(pDocked).left);
    // Without a smart drag the docked pane is found again.
    EXPECT_EQ(pDocked, Manager().ControlBarAtPoint(DragWindowRect(pDocked).CenterPoint(), 0, TRUE));
}

// ---- The central group ---------------------------------------------------------------------------------

TEST_F(SmartDragTest, TheCentralGroupOverAPaneDocksBesideItByItsMarker) {
    TestPane* pDocked = DockedPane(CBRS_ALIGN_LEFT);
    TestPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatingPane(&pPane);
    ASSERT_NE(nullptr, p);
    StartDrag(p);
    const CRect rectDocked = DragWindowRect(pDocked);
    // Over the docked pane (below its caption): the group stands at its centre.
    Send(p, WM_MOUSEMOVE, CPoint(rectDocked.CenterPoint().x, rectDocked.bottom - 20));
    CQelPSmartDockingManager* pSmart = Smart();
    ASSERT_TRUE(pSmart->IsCentralGroupShown());
    CQelPSDCentralGroup* pGroup = pSmart->GetCentralGroup();
    EXPECT_TRUE(pGroup->GetWindow().IsWindowVisible());
    const CPoint ptGroup = DragWindowRect(&pGroup->GetWindow()).CenterPoint();
    EXPECT_LE(abs(ptGroup.x - rectDocked.CenterPoint().x), 1);
    EXPECT_LE(abs(ptGroup.y - rectDocked.CenterPoint().y), 1);
    EXPECT_TRUE(pGroup->IsCentreOn());  // both may be tabs of one another

    const CRect rectFrame = DragWindowRect(p);
    const CPoint ptRight = PointOnGroupMarker(QelSDCentralRight);
    Send(p, WM_MOUSEMOVE, ptRight);
    ASSERT_EQ(QelSDCentralRight, pSmart->GetHighlightedMarker());
    EXPECT_EQ(rectFrame, DragWindowRect(p));
    ASSERT_TRUE(pSmart->GetPlaceMarker().IsShown());
    const CRect rectPlace = pSmart->GetPlaceMarker().GetPlaceRect();
    EXPECT_EQ(rectDocked.right, rectPlace.right);
    EXPECT_EQ(rectDocked.top, rectPlace.top);
    EXPECT_GT(rectPlace.left, rectDocked.left);

    Send(p, WM_LBUTTONUP, ptRight);
    Pump();
    EXPECT_EQ(nullptr, pPane->GetParentMiniFrame(TRUE));
    EXPECT_EQ(pDocked->GetDefaultSlider(), pPane->GetDefaultSlider());
    EXPECT_GE(DragWindowRect(pPane).left, DragWindowRect(pDocked).right);
    EXPECT_FALSE(pGroup->GetWindow().IsWindowVisible());
}

// Over a pane the central group offers the sides the dragged bar may dock to,
// or every side with the library-wide option.
TEST_F(SmartDragTest, TheCentralGroupOffersTheBarsSidesOrEverySideWithTheOption) {
    for (BOOL bAllSides : {FALSE, TRUE}) {
        SCOPED_TRACE(bAllSides);
        CQelPDockManager::SmartDockingAllSides = bAllSides;
        TestPane* pDocked = DockedPane(CBRS_ALIGN_LEFT);
        TestPane* pPane = NULL;
        CQelPMiniFrameWnd* p = FloatingPane(&pPane);
        ASSERT_NE(nullptr, p);
        pPane->SetEnabledAlignment(CBRS_ALIGN_LEFT);
        StartDrag(p);
        const CRect rectDocked = DragWindowRect(pDocked);
        Send(p, WM_MOUSEMOVE, CPoint(rectDocked.CenterPoint().x, rectDocked.bottom - 20));
        ASSERT_TRUE(Smart()->IsCentralGroupShown());
        CQelPSDCentralGroup* pGroup = Smart()->GetCentralGroup();
        EXPECT_TRUE(pGroup->GetMarker(QelSDCentralLeft)->IsVisible());
        for (int nMarker : {QelSDCentralRight, QelSDCentralTop, QelSDCentralBottom})
            EXPECT_EQ(bAllSides != FALSE, pGroup->GetMarker(nMarker)->IsVisible() != FALSE) << nMarker;
        p->SendMessage(WM_CANCELMODE);
        Pump();
    }
    CQelPDockManager::SmartDockingAllSides = FALSE;
}

// While the markers show, the frame's updates are not locked (the markers
// and the dragged frame go on painting); afterwards they are.
TEST_F(SmartDragTest, NoUpdateLockWhileTheMarkersShow) {
    TestPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatingPane(&pPane);
    ASSERT_NE(nullptr, p);
    StartDrag(p);
    ASSERT_TRUE(Manager().IsSmartDockingShown());
    Manager().LockFrameUpdates(TRUE);
    EXPECT_FALSE(Manager().UpdatesLocked);
    p->SendMessage(WM_CANCELMODE);
    Pump();
    ASSERT_FALSE(Manager().IsSmartDockingShown());
    Manager().LockFrameUpdates(TRUE);
    EXPECT_TRUE(Manager().UpdatesLocked);
    Manager().LockFrameUpdates(FALSE);
}

TEST_F(SmartDragTest, TheCentreMarkerShowsATabShapedPlaceAndJoinsThePaneAsATab) {
    TestPane* pDocked = DockedPane(CBRS_ALIGN_LEFT);
    TestPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatingPane(&pPane);
    ASSERT_NE(nullptr, p);
    StartDrag(p);
    const CRect rectDocked = DragWindowRect(pDocked);
    Send(p, WM_MOUSEMOVE, CPoint(rectDocked.CenterPoint().x, rectDocked.bottom - 20));
    const CPoint ptCentre = PointOnGroupMarker(QelSDCentralCentre);
    Send(p, WM_MOUSEMOVE, ptCentre);
    CQelPSmartDockingManager* pSmart = Smart();
    ASSERT_EQ(QelSDCentralCentre, pSmart->GetHighlightedMarker());
    CQelPSDPlaceMarkerWnd& place = pSmart->GetPlaceMarker();
    ASSERT_TRUE(place.IsShown());
    EXPECT_TRUE(place.IsTabbed());
    // The tab runs from the pane's left + 10 to its left + 50.
    EXPECT_EQ(10, place.GetTabRect().left);
    EXPECT_EQ(50, place.GetTabRect().right);
    EXPECT_EQ(g_QelGlobalData.nTextHeightHorz, place.GetTabRect().Height());
    EXPECT_EQ(rectDocked.left, place.GetPlaceRect().left);

    Send(p, WM_LBUTTONUP, ptCentre);
    Pump();
    EXPECT_TRUE(pPane->IsTabbed());
    CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pPane->GetParent()->GetParent());
    ASSERT_NE(nullptr, pTabbed);
    EXPECT_EQ(2, pTabbed->GetTabWindow()->GetTabsNum());
    EXPECT_FALSE(place.IsShown());
}

// ---- Staying afloat ----------------------------------------------------------------------------------

TEST_F(SmartDragTest, AReleaseWithoutAHighlightLeavesTheFrameFloatingWhereTheCursorTookIt) {
    TestPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatingPane(&pPane);
    ASSERT_NE(nullptr, p);
    const CRect rectStart = DragWindowRect(p);
    const CPoint pt = StartDrag(p);
    Send(p, WM_MOUSEMOVE, pt + CSize(30, 20));
    Send(p, WM_LBUTTONUP, pt + CSize(30, 20));
    Pump();
    ASSERT_TRUE(::IsWindow(p->GetSafeHwnd()));
    EXPECT_EQ(p, pPane->GetParentMiniFrame(TRUE));
    EXPECT_EQ(rectStart.TopLeft() + CSize(42, 26), DragWindowRect(p).TopLeft());
    EXPECT_FALSE(Manager().IsSmartDockingShown());
    EXPECT_FALSE(p->IsDragging());
}

TEST_F(SmartDragTest, CancellingTheDragTakesTheMarkersAwayAndTheFrameStaysAfloat) {
    TestPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatingPane(&pPane);
    ASSERT_NE(nullptr, p);
    StartDrag(p);
    const CPoint ptMarker = DragWindowRect(&Smart()->GetSideMarker(QelSDTop)->GetWindow()).CenterPoint();
    Send(p, WM_MOUSEMOVE, ptMarker);
    ASSERT_EQ(QelSDTop, Smart()->GetHighlightedMarker());
    ASSERT_TRUE(Smart()->GetPlaceMarker().IsShown());
    p->SendMessage(WM_CANCELMODE);
    EXPECT_FALSE(Manager().IsSmartDockingShown());
    EXPECT_FALSE(Smart()->GetPlaceMarker().IsShown());
    EXPECT_FALSE(Smart()->GetSideMarker(QelSDTop)->GetWindow().IsWindowVisible());
    EXPECT_FALSE(p->IsDragging());
    EXPECT_EQ(p, pPane->GetParentMiniFrame(TRUE));
    // The button going up afterwards docks nothing.
    Send(p, WM_LBUTTONUP, ptMarker);
    Pump();
    EXPECT_EQ(p, pPane->GetParentMiniFrame(TRUE));
}

// A floating frame destroyed in the middle of its drag ends the drag as a
// cancel does: the markers go with it and the capture is released.
TEST_F(SmartDragTest, AFrameDestroyedDuringTheDragTakesTheMarkersAway) {
    TestPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatingPane(&pPane);
    ASSERT_NE(nullptr, p);
    StartDrag(p);
    const CPoint ptMarker = DragWindowRect(&Smart()->GetSideMarker(QelSDTop)->GetWindow()).CenterPoint();
    Send(p, WM_MOUSEMOVE, ptMarker);
    ASSERT_TRUE(Manager().IsSmartDockingShown());
    ASSERT_TRUE(Smart()->GetPlaceMarker().IsShown());
    // The pane stays: it goes back to the main frame before its frame goes.
    pPane->SetParent(frame.Frame());
    p->DestroyWindow();
    Pump();
    EXPECT_FALSE(Manager().IsSmartDockingShown());
    EXPECT_FALSE(Smart()->GetPlaceMarker().IsShown());
    EXPECT_FALSE(Smart()->GetSideMarker(QelSDTop)->GetWindow().IsWindowVisible());
    EXPECT_EQ(nullptr, ::GetCapture());
}

TEST_F(SmartDragTest, WhileTheMarkersShowTheHoverAtAnEdgeDocksNothing) {
    TestPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatingPane(&pPane);
    ASSERT_NE(nullptr, p);
    StartDrag(p);
    ASSERT_TRUE(Manager().IsSmartDockingShown());
    // Near the left edge of the view, off every marker, far past the waits.
    const CRect rectInner = Manager().ScreenRect(Manager().InnerDockRect);
    const CPoint ptEdge(rectInner.left + 3, rectInner.top + 30);
    Send(p, WM_MOUSEMOVE, ptEdge);
    ASSERT_EQ(QelSDNone, Smart()->GetHighlightedMarker());
    g_dwDragNow += 1000;
    Send(p, WM_MOUSEMOVE, ptEdge + CSize(1, 0));
    g_dwDragNow += 1000;
    p->SendMessage(WM_TIMER, CQelPMiniFrameWnd::MoveTimerId);
    EXPECT_EQ(p, pPane->GetParentMiniFrame(TRUE));
    EXPECT_TRUE(p->IsDragging());
    p->SendMessage(WM_CANCELMODE);
}

TEST_F(SmartDragTest, EscDuringTheDragTakesTheMarkersAwayAndDocksATornOffPaneBack) {
    TestPane* pPane = DockedPane(CBRS_ALIGN_RIGHT);
    const CRect rectPane = DragWindowRect(pPane);
    const CPoint ptPress(rectPane.left + 30, rectPane.top + 5);
    Send(pPane, WM_LBUTTONDOWN, ptPress);
    Send(pPane, WM_MOUSEMOVE, ptPress + CSize(10, 30));
    CQelPMiniFrameWnd* p = pPane->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, p);
    Send(p, WM_MOUSEMOVE, ptPress + CSize(-70, 45));
    ASSERT_TRUE(Manager().IsSmartDockingShown());
    const CPoint ptMarker = DragWindowRect(&Smart()->GetSideMarker(QelSDTop)->GetWindow()).CenterPoint();
    Send(p, WM_MOUSEMOVE, ptMarker);
    ASSERT_TRUE(Smart()->GetPlaceMarker().IsShown());
    p->SendMessage(WM_CHAR, VK_ESCAPE, 0);
    Pump();
    EXPECT_FALSE(Manager().IsSmartDockingShown());
    EXPECT_FALSE(Smart()->GetPlaceMarker().IsShown());
    EXPECT_FALSE(Smart()->GetSideMarker(QelSDTop)->GetWindow().IsWindowVisible());
    EXPECT_EQ(nullptr, pPane->GetParentMiniFrame(TRUE));
    EXPECT_EQ((DWORD)CBRS_ALIGN_RIGHT, pPane->GetCurrentAlignment());
}

TEST_F(SmartDragTest, ADockedPaneTornOffByItsCaptionDragsWithTheMarkers) {
    TestPane* pPane = DockedPane(CBRS_ALIGN_RIGHT);
    const CRect rectPane = DragWindowRect(pPane);
    const CPoint ptPress(rectPane.left + 30, rectPane.top + 5);
    Send(pPane, WM_LBUTTONDOWN, ptPress);
    Send(pPane, WM_MOUSEMOVE, ptPress + CSize(10, 30));  // past the drag threshold, inside the pane
    CQelPMiniFrameWnd* p = pPane->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, p);
    ASSERT_TRUE(p->IsDragging());
    EXPECT_FALSE(Manager().IsSmartDockingShown());
    Send(p, WM_MOUSEMOVE, ptPress + CSize(-70, 45));
    ASSERT_TRUE(Manager().IsSmartDockingShown());
    const CPoint ptMarker = DragWindowRect(&Smart()->GetSideMarker(QelSDBottom)->GetWindow()).CenterPoint();
    Send(p, WM_MOUSEMOVE, ptMarker);
    EXPECT_EQ(QelSDBottom, Smart()->GetHighlightedMarker());
    Send(p, WM_LBUTTONUP, ptMarker);
    Pump();
    EXPECT_EQ(nullptr, pPane->GetParentMiniFrame(TRUE));
    EXPECT_EQ((DWORD)CBRS_ALIGN_BOTTOM, pPane->GetCurrentAlignment());
}

TEST_F(SmartDragTest, AMultiPaneFrameOverATabbedPaneShowsThePlaceholderTabAndJoinsItsTabs) {
    // A tabbed pane with two tabs, docked at the left.
    TestPane* p1 = DockedPane(CBRS_ALIGN_LEFT);
    TestPane* p2 = NewPane(L"Second");
    CQelPDockingControlBar* pTabbedPane = NULL;
    p2->AttachToTabWnd(p1, 0, TRUE, &pTabbedPane);
    CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pTabbedPane);
    ASSERT_NE(nullptr, pTabbed);
    CQelPBaseTabWnd* pTabs = pTabbed->GetTabWindow();
    // A pane that may share a floating frame floats in a multi-pane frame.
    panes.push_back(std::make_unique<TestPane>());
    TestPane* pPane = panes.back().get();
    pPane->Make(frame.Frame(), 590, CRect(0, 0, 200, 300), TRUE, WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_FLOAT_MULTI);
    pPane->SetWindowText(L"Multi");
    pPane->DockToFrameWindow(CBRS_ALIGN_RIGHT);
    pPane->FloatControlBar(CRect(420, 200, 620, 460), 0, true);
    CQelPMiniFrameWnd* p = pPane->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, p);
    ASSERT_TRUE(p->IsKindOf(RUNTIME_CLASS(CQelPMultiMiniFrameWnd)));
    HWND hwnd = p->GetSafeHwnd();

    StartDrag(p);
    ASSERT_TRUE(Manager().IsSmartDockingShown());
    const CRect rectTabbed = DragWindowRect(pTabbed);
    const CPoint ptCaption(rectTabbed.left + 60, rectTabbed.top + pTabbed->GetCaptionHeight() / 2);
    Send(p, WM_MOUSEMOVE, ptCaption);
    // The preview tab carries the pane's title; the frame hides meanwhile.
    ASSERT_EQ(3, pTabs->GetTabsNum());
    EXPECT_EQ(-2, pTabs->GetTabWnd(2)->GetDlgCtrlID());
    CString strLabel;
    pTabs->GetTabLabel(2, strLabel);
    EXPECT_EQ(CString(L"Multi"), strLabel);
    EXPECT_FALSE(::IsWindowVisible(hwnd));

    Send(p, WM_LBUTTONUP, ptCaption);
    Pump();
    // The frame, whose node the pane remembers as its floating place, stays
    // hidden and empty.
    ASSERT_TRUE(::IsWindow(hwnd));
    EXPECT_FALSE(::IsWindowVisible(hwnd));
    EXPECT_EQ(0, p->HasBar());
    ASSERT_EQ(3, pTabs->GetTabsNum());
    EXPECT_EQ(pPane, pTabs->GetTabWnd(2));  // the placeholder left before the pane joined
}

// ---- Tab previews of the drag outline ----------------------------------------------------------------

class TabPreviewTest : public SmartDragTest {
protected:
    void SetUp() override {
        SmartDragTest::SetUp();
        CQelPDockManager::SetDockingMode(QelDockingStandard);
    }
    // A docked tabbed pane made by dropping a pane onto another.
    CQelPBaseTabbedBar* Tabbed() {
        TestPane* p1 = DockedPane(CBRS_ALIGN_LEFT);
        TestPane* p2 = NewPane(L"Second");
        CQelPDockingControlBar* pTabbed = NULL;
        p2->AttachToTabWnd(p1, 0, TRUE, &pTabbed);
        return DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pTabbed);
    }
};

TEST_F(TabPreviewTest, ATabbedPaneShowingTwoTabsTakesThePlaceholderPaneAsATab) {
    CQelPBaseTabbedBar* pTabbed = Tabbed();
    ASSERT_NE(nullptr, pTabbed);
    CQelPBaseTabWnd* pTabs = pTabbed->GetTabWindow();
    ASSERT_EQ(2, pTabs->GetTabsNum());
    TestPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatingPane(&pPane);
    ASSERT_NE(nullptr, p);
    CQelPDragFrameImpl& drag = p->GetDragFrameImpl();
    const CRect rectTabbed = DragWindowRect(pTabbed);
    drag.m_ptLast = CPoint(rectTabbed.left + 60, rectTabbed.top + 3);
    ::SetCursorPos(drag.m_ptLast.x, drag.m_ptLast.y);  // on the tabbed pane's caption
    drag.OnDragMove(TRUE);
    ASSERT_EQ(3, pTabs->GetTabsNum());
    CWnd* pPlaceholder = pTabs->GetTabWnd(2);
    ASSERT_NE(nullptr, pPlaceholder);
    EXPECT_EQ(drag.GetPlaceholder(), pPlaceholder);
    EXPECT_EQ(-2, pPlaceholder->GetDlgCtrlID());
    EXPECT_TRUE(pPlaceholder->IsKindOf(RUNTIME_CLASS(CQelPDockingControlBar)));
    CString strLabel;
    pTabs->GetTabLabel(2, strLabel);
    EXPECT_EQ(CString(L"Floating"), strLabel);
    EXPECT_EQ(2, drag.m_nInsertedTabID);
    EXPECT_TRUE(g_drawnDragRects.empty());

    // Leaving the tabbed pane takes the preview tab away first.
    ::SetCursorPos(rectTabbed.right + 150, rectTabbed.top + 150);
    drag.OnDragMove(FALSE);
    EXPECT_EQ(2, pTabs->GetTabsNum());
    EXPECT_EQ(-1, drag.m_nInsertedTabID);
    drag.FinishDragFrame(TRUE);
}

TEST_F(TabPreviewTest, ATabbedPaneHidingItsSingleTabGetsATabOutline) {
    CQelPBaseTabbedBar* pTabbed = Tabbed();
    ASSERT_NE(nullptr, pTabbed);
    CQelPBaseTabWnd* pTabs = pTabbed->GetTabWindow();
    pTabs->ShowTab(1, FALSE);
    pTabs->SetHideSingleTab(TRUE);
    ASSERT_EQ(1, pTabbed->GetVisibleTabCount());
    TestPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatingPane(&pPane);
    ASSERT_NE(nullptr, p);
    CQelPDragFrameImpl& drag = p->GetDragFrameImpl();
    const CRect rectTabbed = DragWindowRect(pTabbed);
    for (BOOL bTop : {TRUE, FALSE}) {
        const BOOL bSaved = CQelPTabbedControlBar::TabLocation;
        CQelPTabbedControlBar::TabLocation = bTop;
        g_drawnDragRects.clear();
        drag.m_ptLast = CPoint(rectTabbed.left + 60, rectTabbed.top + 3);
        ::SetCursorPos(drag.m_ptLast.x, drag.m_ptLast.y);
        drag.OnDragMove(TRUE);
        EXPECT_EQ(2, pTabs->GetTabsNum());  // no preview tab
        EXPECT_EQ(1, drag.m_nInsertedTabID);
        // Tab, body and the joint between them.
        ASSERT_EQ(3u, g_drawnDragRects.size());
        const int t = g_QelGlobalData.nTextHeightHorz;
        const CRect rectTab = g_drawnDragRects[0];
        EXPECT_EQ(rectTabbed.left + 10, rectTab.left);
        EXPECT_EQ(rectTabbed.left + 50, rectTab.right);
        EXPECT_EQ(bTop ? rectTabbed.top : rectTabbed.bottom - t, rectTab.top);
        EXPECT_EQ(t, rectTab.Height());
        drag.FinishDragFrame(TRUE);
        EXPECT_EQ(6u, g_drawnDragRects.size());  // drawn again: taken away
        EXPECT_EQ(rectTab, g_drawnDragRects[3]);
        drag.ResetState();
        CQelPTabbedControlBar::TabLocation = bSaved;
    }
}

}  // namespace
