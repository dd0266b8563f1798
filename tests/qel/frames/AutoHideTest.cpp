// Auto-hide mode of docking panes: pinning a pane away onto the strip of its
// edge, the toolbars and buttons of the strip, sliding out and in on the
// pane's timers (sent as WM_TIMER), the hover and click of the buttons, the
// strips' layout and corner offsets, and giving the pane back.
#include <afxwin.h>

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <memory>

#include "CQelPAutoHideButton.h"
#include "CQelPAutoHideDockBar.h"
#include "CQelPAutoHideToolBar.h"
#include "CQelPBaseTabWnd.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPDockManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "DibCanvas.h"
#include "HeldKeys.h"
#include "MessagePump.h"
#include "PaneFixture.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"

namespace {

const int kSlotOverlapped = 206;
const int kSlotMargin = 211;

class AutoHideTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame.ShowWithAutoHide();
        ::SetCursorPos(0, 0);
    }
    void TearDown() override {
        CQelPDockingControlBar::m_bDisableAnimation = FALSE;
        g_QelGlobalData.bIsRemoteSession = savedRemote;
        CQelPDockManager::SlideOnClick = FALSE;
        // A test that stopped part-way leaves the look flag as it found it.
        CQelPAutoHideButton::m_bOverlappedStyle = savedOverlapped;
    }
    TestPane* NewPane(const CRect& rect, LPCTSTR lpszText = L"Pane") {
        panes.push_back(std::make_unique<TestPane>());
        TestPane* p = panes.back().get();
        p->Make(frame.Frame(), 500 + (UINT)panes.size(), rect);
        p->SetWindowText(lpszText);
        return p;
    }
    TestPane* DockedPane(DWORD dwAlignment = CBRS_ALIGN_LEFT, int cx = 60, int cy = 300, LPCTSTR lpszText = L"Pane") {
        TestPane* p = NewPane(CRect(0, 0, cx, cy), lpszText);
        p->DockToFrameWindow(dwAlignment);
        return p;
    }
    // Pins the pane away without animation.
    CQelPAutoHideToolBar* Pin(TestPane* p) { return p->SetAutoHideMode(TRUE, p->GetCurrentAlignment(), NULL, FALSE); }
    // Sends the pane's slide timer until the slide ends; answers the steps.
    static int RunSlide(TestPane* p, UINT_PTR nTimer) {
        int nSteps = 0;
        while (p->IsSliding() && nSteps < 1000) {
            p->SendMessage(WM_TIMER, nTimer, 0);
            nSteps++;
        }
        return nSteps;
    }
    CQelPAutoHideDockBar* Strip(DWORD dwAlignment) { return frame.Manager().FindAutoHideDockBar(dwAlignment); }

    BOOL savedRemote = g_QelGlobalData.bIsRemoteSession;
    BOOL savedOverlapped = CQelPAutoHideButton::m_bOverlappedStyle;
    DockingFrame frame;
    std::vector<std::unique_ptr<TestPane>> panes;
};

// ---- Pinning --------------------------------------------------------------------------------------------------

TEST_F(AutoHideTest, PinningPutsTheButtonOnAToolbarOfTheEdgeStrip) {
    TestPane* p = DockedPane();
    CQelPAutoHideToolBar* pToolBar = Pin(p);
    ASSERT_NE(nullptr, pToolBar);
    EXPECT_EQ(1, pToolBar->GetDlgCtrlID());
    EXPECT_EQ((DWORD)0xF000, pToolBar->GetEnabledAlignment());
    EXPECT_EQ((CQelPDockBar*)Strip(CBRS_ALIGN_LEFT), pToolBar->GetParentDockBar());
    EXPECT_TRUE(Strip(CBRS_ALIGN_LEFT)->GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(p->IsAutoHideMode());
    EXPECT_FALSE(p->IsVisible());
    EXPECT_FALSE(p->GetStyle() & WS_VISIBLE);
    ASSERT_NE(nullptr, p->GetAutoHideButton());
    EXPECT_EQ(p, p->GetAutoHideButton()->GetAutoHideWindow());
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, p->GetAutoHideButton()->GetAlignment());
    EXPECT_EQ(pToolBar, p->GetAutoHideToolBar());
    // The pane's group slider is an auto-hide slider of the manager.
    ASSERT_NE(nullptr, p->GetDefaultSlider());
    EXPECT_TRUE(p->GetDefaultSlider()->AutoHideMode);
    EXPECT_NE(nullptr, frame.Manager().AutoHideBars.Find(p->GetDefaultSlider()));
}

namespace {
// Presses and releases the pane's pin with the mouse's messages.
void ClickPin(TestPane* p) {
    p->SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    CRect rectWindow;
    p->GetWindowRect(&rectWindow);
    CRect r = p->FindCaptionButton(QelHTPIN)->GetRect();
    r.OffsetRect(rectWindow.TopLeft());
    const CPoint pt = r.CenterPoint();
    p->SendMessage(WM_NCMOUSEMOVE, HTCAPTION, MAKELPARAM(pt.x, pt.y));
    p->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    p->SendMessage(WM_LBUTTONUP, 0, 0);
}
}  // namespace

// The pin with Ctrl held puts every shown pane of the container that allows
// it away at the slider's edge; on an auto-hidden pane it brings every pane
// of that edge's strip back. Without Ctrl the pin toggles its own pane only.
TEST_F(AutoHideTest, CtrlWithThePinPutsEveryPaneOfTheContainerAwayAndBringsTheStripBack) {
    TestPane* a = DockedPane(CBRS_ALIGN_LEFT, 120, 300, L"a");
    TestPane* b = NewPane(CRect(0, 0, 120, 150), L"b");
    TestPane* hidden = NewPane(CRect(0, 0, 120, 150), L"hidden");
    TestPane* keeps = NewPane(CRect(0, 0, 120, 150), L"keeps");
    for (TestPane* p : {b, hidden, keeps}) ASSERT_TRUE(p->DockToWindow(a, CBRS_ALIGN_BOTTOM));
    keeps->EnableAutoHideAll(FALSE);
    hidden->ShowControlBar(FALSE, FALSE, FALSE);
    TestPane* right = DockedPane(CBRS_ALIGN_RIGHT, 80, 300, L"right");
    ASSERT_EQ(a->GetDefaultSlider(), b->GetDefaultSlider());
    ASSERT_FALSE(a->FindCaptionButton(QelHTPIN)->m_bHidden);
    {
        HeldKeys ctrl({VK_CONTROL});
        ClickPin(a);
    }

    for (TestPane* p : {a, b}) {
        EXPECT_TRUE(p->IsAutoHideMode()) << p->GetDlgCtrlID();
        ASSERT_NE(nullptr, p->GetAutoHideButton());
        EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, p->GetAutoHideButton()->GetAlignment());
        EXPECT_FALSE(p->IsSliding()) << "no animation";
    }
    // A hidden pane of the container stays out: put into auto-hide mode it
    // would come back as a button on the strip although it was closed.
    for (TestPane* p : {hidden, keeps, right}) EXPECT_FALSE(p->IsAutoHideMode());
    EXPECT_FALSE(hidden->GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(keeps->GetStyle() & WS_VISIBLE);

    // Ctrl with the pin of an auto-hidden pane: the whole strip comes back.
    {
        HeldKeys ctrl({VK_CONTROL});
        ClickPin(b);
    }
    for (TestPane* p : {a, b}) EXPECT_FALSE(p->IsAutoHideMode()) << p->GetDlgCtrlID();
    EXPECT_TRUE(Strip(CBRS_ALIGN_LEFT)->GetControlBars().IsEmpty());

    // Without Ctrl only the pane itself goes.
    ClickPin(a);
    EXPECT_TRUE(a->IsAutoHideMode());
    EXPECT_FALSE(b->IsAutoHideMode());
}

// A button that counts the panes it is asked to give back.
class CountingAutoHideButton : public CQelPAutoHideButton {
    DECLARE_DYNCREATE(CountingAutoHideButton)
public:
    static int s_nLeaves;
    void LeaveAutoHide(CQelPDockingControlBar* pFirstBarInGroup) override {
        s_nLeaves++;
        CQelPAutoHideButton::LeaveAutoHide(pFirstBarInGroup);
    }
};
int CountingAutoHideButton::s_nLeaves = 0;
IMPLEMENT_DYNCREATE(CountingAutoHideButton, CQelPAutoHideButton)

// Unpinning gives the pane back through its button, so that a button class
// of the application has its say.
TEST_F(AutoHideTest, UnpinningGoesThroughTheButton) {
    CRuntimeClass* pSaved = CQelPAutoHideToolBar::m_pButtonClass;
    CQelPAutoHideToolBar::m_pButtonClass = RUNTIME_CLASS(CountingAutoHideButton);
    CountingAutoHideButton::s_nLeaves = 0;
    TestPane* p = DockedPane();
    ASSERT_NE(nullptr, Pin(p));
    ASSERT_TRUE(p->GetAutoHideButton()->IsKindOf(RUNTIME_CLASS(CountingAutoHideButton)));
    p->SetAutoHideMode(FALSE, CBRS_ALIGN_LEFT);
    CQelPAutoHideToolBar::m_pButtonClass = pSaved;
    EXPECT_EQ(1, CountingAutoHideButton::s_nLeaves);
    EXPECT_FALSE(p->IsAutoHideMode());
}

// A message to every bar reaches auto-hidden panes too; print preview hides
// a slid-out pane's group with the bars and brings it back.
TEST_F(AutoHideTest, AutoHiddenPanesHearTheBroadcastAndHideWithTheBars) {
    TestPane* p = DockedPane();
    ASSERT_NE(nullptr, Pin(p));
    const UINT uMessage = ::RegisterWindowMessageW(L"AutoHideTestBroadcast");
    {
        MessageRecorder pane(p->GetSafeHwnd());
        frame.Manager().BroadcastToBars(uMessage, 5, 6);
        EXPECT_EQ(std::vector<WPARAM>{5}, pane.WParamsOf(uMessage));
    }
    p->Slide(TRUE, TRUE);
    RunSlide(p, CQelPDockingControlBar::SlideOutTimerId);
    CQelPSlider* pSlider = p->GetDefaultSlider();
    ASSERT_NE(nullptr, pSlider);
    ASSERT_TRUE(pSlider->GetStyle() & WS_VISIBLE);
    frame.Manager().ShowFloatingFrames(TRUE);
    EXPECT_FALSE(pSlider->GetStyle() & WS_VISIBLE);
    frame.Manager().ShowFloatingFrames(FALSE);
    EXPECT_TRUE(pSlider->GetStyle() & WS_VISIBLE);
}

// A pane is "hiding" only while a slide that hides it runs: once the slide
// back in has finished, it is not hiding any more.
TEST_F(AutoHideTest, APaneIsHidingOnlyWhileItsSlideInRuns) {
    TestPane* p = DockedPane();
    ASSERT_NE(nullptr, Pin(p));
    EXPECT_TRUE(p->IsNotHiding());
    p->Slide(TRUE, TRUE);
    RunSlide(p, CQelPDockingControlBar::SlideOutTimerId);
    EXPECT_TRUE(p->IsNotHiding()) << "slid out";
    p->Slide(FALSE, TRUE);
    ASSERT_TRUE(p->IsSliding());
    p->SendMessage(WM_TIMER, CQelPDockingControlBar::SlideInTimerId, 0);
    ASSERT_TRUE(p->IsSliding()) << "one step of twelve";
    EXPECT_FALSE(p->IsNotHiding()) << "while the slide in runs";
    RunSlide(p, CQelPDockingControlBar::SlideInTimerId);
    ASSERT_FALSE(p->IsSliding());
    EXPECT_TRUE(p->IsNotHiding()) << "the slide in has finished";
}

TEST_F(AutoHideTest, WithoutAStripForItsEdgeThePaneStaysDocked) {
    DockingFrame other;
    other.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
    other.Manager().EnableAutoHidePanes(CBRS_ALIGN_RIGHT);
    other.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
    TestPane pane;
    ASSERT_TRUE(pane.Make(other.Frame(), 600, CRect(0, 0, 80, 200)));
    pane.DockToFrameWindow(CBRS_ALIGN_LEFT);
    EXPECT_EQ(nullptr, other.Manager().AutoHideBar(&pane, NULL));
    EXPECT_EQ(nullptr, pane.SetAutoHideMode(TRUE, CBRS_ALIGN_LEFT, NULL, FALSE));
    EXPECT_FALSE(pane.IsAutoHideMode());
    EXPECT_TRUE(pane.GetStyle() & WS_VISIBLE);
    ASSERT_NE(nullptr, pane.GetDefaultSlider());
    EXPECT_FALSE(pane.GetDefaultSlider()->AutoHideMode);
    EXPECT_TRUE(other.Manager().AutoHideBars.IsEmpty());
    pane.DestroyWindow();
}

TEST_F(AutoHideTest, UnpinningRemovesTheLastButtonWithItsToolbarAndDocksThePaneBack) {
    TestPane* p = DockedPane();
    CQelPAutoHideToolBar* pToolBar = Pin(p);
    ASSERT_NE(nullptr, pToolBar);
    const HWND hToolBar = pToolBar->GetSafeHwnd();
    p->SetAutoHideMode(FALSE, CBRS_ALIGN_LEFT);
    EXPECT_FALSE(::IsWindow(hToolBar));
    EXPECT_TRUE(Strip(CBRS_ALIGN_LEFT)->GetControlBars().IsEmpty());
    EXPECT_FALSE(p->IsAutoHideMode());
    EXPECT_EQ(nullptr, p->GetAutoHideToolBar());
    ASSERT_NE(nullptr, p->GetDefaultSlider());
    EXPECT_FALSE(p->GetDefaultSlider()->AutoHideMode);
    EXPECT_TRUE(frame.Manager().AutoHideBars.IsEmpty());
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, p->GetCurrentAlignment());
}

TEST_F(AutoHideTest, ADestroyedPinnedPaneTakesItsButtonAlongAndAFrameDestroyedAroundOneLeavesNoPointer) {
    // Two panes pinned into one toolbar's strip; the slid-out one is destroyed.
    TestPane* p1 = DockedPane(CBRS_ALIGN_LEFT, 60, 300, L"One");
    TestPane* p2 = DockedPane(CBRS_ALIGN_LEFT, 60, 300, L"Two");
    CQelPAutoHideToolBar* pToolBar1 = Pin(p1);
    ASSERT_NE(nullptr, pToolBar1);
    ASSERT_NE(nullptr, Pin(p2));
    const HWND hToolBar1 = pToolBar1->GetSafeHwnd();
    p1->Slide(TRUE, TRUE);
    ASSERT_NE((UINT_PTR)0, p1->GetSlideTimer());
    p1->DestroyWindow();
    EXPECT_FALSE(::IsWindow(hToolBar1));
    ASSERT_EQ(1, (int)Strip(CBRS_ALIGN_LEFT)->GetControlBars().GetCount());
    EXPECT_EQ(p2->GetAutoHideToolBar(), Strip(CBRS_ALIGN_LEFT)->GetControlBars().GetHead());
    EXPECT_EQ(1, (int)frame.Manager().AutoHideBars.GetCount());
    EXPECT_EQ(nullptr, p1->GetAutoHideToolBar());

    // A frame destroyed with a pane still pinned away: whichever window goes
    // first, the pane is left pointing at no toolbar or button.
    TestPane pane;
    {
        DockingFrame other;
        other.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
        other.Manager().EnableAutoHidePanes(CBRS_ALIGN_ANY);
        other.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
        ASSERT_TRUE(pane.Make(other.Frame(), 600, CRect(0, 0, 80, 200)));
        pane.DockToFrameWindow(CBRS_ALIGN_RIGHT);
        ASSERT_NE(nullptr, pane.SetAutoHideMode(TRUE, CBRS_ALIGN_RIGHT, NULL, FALSE));
    }  // the frame is destroyed around the pinned pane
    EXPECT_EQ(nullptr, pane.GetSafeHwnd());
    EXPECT_EQ(nullptr, pane.GetAutoHideToolBar());
    EXPECT_EQ(nullptr, pane.GetAutoHideButton());
}

TEST_F(AutoHideTest, TheCloseButtonOfAnAutoHiddenPaneUnpinsItFirst) {
    TestPane* p = DockedPane();
    ASSERT_NE(nullptr, Pin(p));
    p->OnPressCloseButton();
    EXPECT_FALSE(p->IsAutoHideMode());
    EXPECT_FALSE(p->GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(Strip(CBRS_ALIGN_LEFT)->GetControlBars().IsEmpty());
}

TEST_F(AutoHideTest, PinningATabbedPaneGivesOneGroupOfToolbarsInTabOrder) {
    TestPane* p1 = DockedPane(CBRS_ALIGN_LEFT, 120, 300, L"One");
    TestPane* p2 = NewPane(CRect(0, 0, 120, 300), L"Two");
    TestPane* p3 = NewPane(CRect(0, 0, 120, 300), L"Three");
    CQelPDockingControlBar* pOut = NULL;
    ASSERT_EQ(p2, p2->AttachToTabWnd(p1, 0, TRUE, &pOut));
    ASSERT_EQ(p3, p3->AttachToTabWnd(p1, 0, TRUE, NULL));
    CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pOut);
    ASSERT_NE(nullptr, pTabbed);
    ASSERT_EQ(3, pTabbed->GetTabCount());
    pTabbed->GetTabWindow()->SetActiveTab(1);

    pTabbed->SetAutoHideMode(TRUE, CBRS_ALIGN_LEFT, NULL, FALSE);
    TestPane* tabs[3] = {p1, p2, p3};
    CQelPDockBarRow* pRow = DockingFrame::Row(Strip(CBRS_ALIGN_LEFT), 0);
    ASSERT_NE(nullptr, pRow);
    ASSERT_EQ(3, pRow->GetControlBars().GetCount());
    POSITION pos = pRow->GetControlBars().GetHeadPosition();
    for (int i = 0; i < 3; i++) {
        CQelPAutoHideToolBar* pBar = DYNAMIC_DOWNCAST(CQelPAutoHideToolBar, pRow->GetControlBars().GetNext(pos));
        ASSERT_NE(nullptr, pBar) << i;
        EXPECT_EQ(tabs[i], pBar->GetFirstPane()) << i;
        EXPECT_TRUE(tabs[i]->IsAutoHideMode()) << i;
        EXPECT_EQ(i == 0, pBar->m_bFirstInGroup) << i;
        EXPECT_EQ(i == 2, pBar->m_bLastInGroup) << i;
        EXPECT_EQ(i == 1, pBar->m_bActiveInGroup) << i;
    }
    // The grouped toolbars touch one another.
    EXPECT_EQ(InParent(p1->GetAutoHideToolBar()).bottom - CQelPAutoHideButton::m_nBorderSize,
              InParent(p2->GetAutoHideToolBar()).top);
    // Every tab left: the tabbed pane stays hidden and empty.
    EXPECT_EQ(0, pTabbed->GetTabCount());
    EXPECT_FALSE(pTabbed->GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(pTabbed->IsAutoHideMode());

    // Unpinning one pane of the group gives the whole group back: the first
    // toolbar's pane to its place, the others as its tabs.
    p3->SetAutoHideMode(FALSE, CBRS_ALIGN_LEFT);
    for (int i = 0; i < 3; i++) EXPECT_FALSE(tabs[i]->IsAutoHideMode()) << i;
    EXPECT_TRUE(Strip(CBRS_ALIGN_LEFT)->GetControlBars().IsEmpty());
    CQelPBaseTabbedBar* pBack = p2->GetParentTabbedBar();
    ASSERT_NE(nullptr, pBack);
    EXPECT_EQ(pBack, p3->GetParentTabbedBar());
}

// ---- Sliding ----------------------------------------------------------------------------------------------

TEST_F(AutoHideTest, APaneSlidesInTwelfthsOfItsWidthAtLeastAPixelEach) {
    struct Case {
        int cx;
        int nStep;
        int nSteps;
    } cases[] = {{60, 5, 12}, {10, 1, 10}};
    for (const Case& c : cases) {
        TestPane* p = DockedPane(CBRS_ALIGN_LEFT, c.cx);
        ASSERT_EQ(c.cx, InParent(p).Width());
        ASSERT_NE(nullptr, Pin(p));
        p->Slide(TRUE, TRUE);
        EXPECT_EQ(CQelPDockingControlBar::SlideOutTimerId, p->GetSlideTimer());
        RunSlide(p, CQelPDockingControlBar::SlideOutTimerId);
        ASSERT_TRUE(p->GetStyle() & WS_VISIBLE) << c.cx;
        // Slid out: flush with the strip.
        CRect rectStrip = InParent(Strip(CBRS_ALIGN_LEFT));
        EXPECT_EQ(rectStrip.right, InParent(p).left) << c.cx;
        EXPECT_NE((UINT_PTR)0, p->GetCheckTimer());

        p->Slide(FALSE, TRUE);
        EXPECT_EQ(c.nStep, p->GetSlideStep()) << c.cx;
        EXPECT_EQ(c.nSteps, RunSlide(p, CQelPDockingControlBar::SlideInTimerId)) << c.cx;
        EXPECT_FALSE(p->GetStyle() & WS_VISIBLE) << c.cx;
        EXPECT_FALSE(p->GetDefaultSlider()->GetStyle() & WS_VISIBLE) << c.cx;
        EXPECT_EQ(rectStrip.right, InParent(p).right) << c.cx;
    }
}

TEST_F(AutoHideTest, WithoutAnimationOrRemotelyThePaneSlidesInOneStep) {
    for (int nCase = 0; nCase < 2; nCase++) {
        CQelPDockingControlBar::m_bDisableAnimation = nCase == 0;
        g_QelGlobalData.bIsRemoteSession = nCase == 1;
        TestPane* p = DockedPane(CBRS_ALIGN_LEFT, 60);
        ASSERT_NE(nullptr, Pin(p));
        p->Slide(TRUE, TRUE);
        EXPECT_EQ(60, p->GetSlideStep()) << nCase;
        EXPECT_EQ(1, RunSlide(p, CQelPDockingControlBar::SlideOutTimerId)) << nCase;
        p->Slide(FALSE, TRUE);
        EXPECT_EQ(1, RunSlide(p, CQelPDockingControlBar::SlideInTimerId)) << nCase;
        EXPECT_FALSE(p->GetStyle() & WS_VISIBLE) << nCase;
    }
}

TEST_F(AutoHideTest, TopAndBottomPanesSlideAcrossTheirHeight) {
    for (DWORD dwAlignment : {(DWORD)CBRS_ALIGN_TOP, (DWORD)CBRS_ALIGN_BOTTOM, (DWORD)CBRS_ALIGN_RIGHT}) {
        TestPane* p = DockedPane(dwAlignment, 120, 120);
        ASSERT_NE(nullptr, Pin(p)) << dwAlignment;
        p->Slide(TRUE, TRUE);
        EXPECT_EQ(10, p->GetSlideStep()) << dwAlignment;
        EXPECT_EQ(12, RunSlide(p, CQelPDockingControlBar::SlideOutTimerId)) << dwAlignment;
        const CRect rectStrip = InParent(Strip(dwAlignment));
        const CRect rectPane = InParent(p);
        switch (dwAlignment) {
        case CBRS_ALIGN_TOP: EXPECT_EQ(rectStrip.bottom, rectPane.top); break;
        case CBRS_ALIGN_BOTTOM: EXPECT_EQ(rectStrip.top, rectPane.bottom); break;
        default: EXPECT_EQ(rectStrip.left, rectPane.right); break;
        }
    }
}

TEST_F(AutoHideTest, AFocusedSlidOutPaneNeverSlidesIn) {
    TestPane* p = DockedPane();
    ASSERT_NE(nullptr, Pin(p));
    p->Slide(TRUE, TRUE);
    RunSlide(p, CQelPDockingControlBar::SlideOutTimerId);
    ::SetCursorPos(799, 599);
    p->SetFocus();
    EXPECT_EQ(0, p->CheckAutoHideSlideIn());
    p->SendMessage(WM_TIMER, CQelPDockingControlBar::AutoHideCheckTimerId, 0);
    EXPECT_FALSE(p->IsSliding());
    EXPECT_TRUE(p->GetStyle() & WS_VISIBLE);

    frame.Frame()->SetFocus();
    p->SetNoSlideIn(TRUE);
    EXPECT_EQ(0, p->CheckAutoHideSlideIn());
    p->SetNoSlideIn(FALSE);
    // Unfocused, the cursor far away: the check starts the slide in.
    p->SendMessage(WM_TIMER, CQelPDockingControlBar::AutoHideCheckTimerId, 0);
    EXPECT_TRUE(p->IsSliding());
    EXPECT_EQ(CQelPDockingControlBar::SlideInTimerId, p->GetSlideTimer());
    EXPECT_EQ((UINT_PTR)0, p->GetCheckTimer());
}

TEST_F(AutoHideTest, TheCursorOverThePaneKeepsItOut) {
    TestPane* p = DockedPane();
    ASSERT_NE(nullptr, Pin(p));
    p->Slide(TRUE, TRUE);
    RunSlide(p, CQelPDockingControlBar::SlideOutTimerId);
    frame.Frame()->SetFocus();
    CRect rect;
    p->GetWindowRect(&rect);
    ::SetCursorPos(rect.CenterPoint().x, rect.CenterPoint().y);
    EXPECT_EQ(0, p->CheckAutoHideSlideIn());
    EXPECT_FALSE(p->IsSliding());
}

TEST_F(AutoHideTest, SlidingOutHidesTheOtherSlidOutPanes) {
    TestPane* pLeft = DockedPane(CBRS_ALIGN_LEFT);
    TestPane* pRight = DockedPane(CBRS_ALIGN_RIGHT);
    ASSERT_NE(nullptr, Pin(pLeft));
    ASSERT_NE(nullptr, Pin(pRight));
    pLeft->Slide(TRUE, TRUE);
    RunSlide(pLeft, CQelPDockingControlBar::SlideOutTimerId);
    ASSERT_TRUE(pLeft->GetStyle() & WS_VISIBLE);
    pRight->Slide(TRUE, TRUE);
    EXPECT_TRUE(pLeft->IsSliding());
    EXPECT_EQ(CQelPDockingControlBar::SlideInTimerId, pLeft->GetSlideTimer());
}

// ---- The strip's buttons ---------------------------------------------------------------------------------

TEST_F(AutoHideTest, AButtonWithoutIconAndTextIsTheBorderMarginAndLookMargin) {
    RecordingLookScope look;
    look.Look();
    look.Set(kSlotMargin, 3);
    CQelPAutoHideButton::m_bOverlappedStyle = FALSE;
    TestPane* p = DockedPane(CBRS_ALIGN_LEFT, 60, 300, L"");
    CQelPAutoHideToolBar* pToolBar = Pin(p);
    ASSERT_NE(nullptr, pToolBar);
    // Across the strip 4 + M; along it 4 and the leading margin.
    EXPECT_EQ(CSize(4 + 3, 4 + 2), p->GetAutoHideButton()->GetSize(TRUE));

    // A second toolbar with a text makes the row thicker: the thin button
    // stretches to it.
    TestPane* pText = DockedPane(CBRS_ALIGN_LEFT, 60, 300, L"A long pane title");
    ASSERT_NE(nullptr, Pin(pText));
    const CSize sizeText = pText->GetAutoHideButton()->GetSize(TRUE);
    ASSERT_GT(sizeText.cx, 7);
    EXPECT_EQ(sizeText.cx, p->GetAutoHideButton()->GetSize(FALSE).cx);
    EXPECT_EQ(7, p->GetAutoHideButton()->GetSize(TRUE).cx);
    CQelPAutoHideButton::m_bOverlappedStyle = TRUE;
}

TEST_F(AutoHideTest, InTheOverlappedLookOnlyTheActiveToolbarOfAGroupShowsText) {
    RecordingLookScope look;
    look.Look();
    CQelPAutoHideButton::m_bOverlappedStyle = TRUE;
    TestPane* p = DockedPane(CBRS_ALIGN_TOP, 200, 80, L"Title");
    CQelPAutoHideToolBar* pToolBar = Pin(p);
    ASSERT_NE(nullptr, pToolBar);
    pToolBar->m_bActiveInGroup = TRUE;
    EXPECT_GT(p->GetAutoHideButton()->GetTextSize().cx, 0);
    pToolBar->m_bActiveInGroup = FALSE;
    EXPECT_EQ(0, p->GetAutoHideButton()->GetTextSize().cx);
    EXPECT_GT(p->GetAutoHideButton()->GetTextSize().cy, 0);
    // Side by side, every toolbar shows its text.
    CQelPAutoHideButton::m_bOverlappedStyle = FALSE;
    EXPECT_GT(p->GetAutoHideButton()->GetTextSize().cx, 0);
    CQelPAutoHideButton::m_bOverlappedStyle = TRUE;
}

TEST_F(AutoHideTest, APaneWithoutIconGetsTheLooksPlaceholderImageOnlyInTheOverlappedLook) {
    RecordingLookScope look;
    look.Look();
    TestPane* p = DockedPane(CBRS_ALIGN_TOP, 200, 80, L"");
    ASSERT_NE(nullptr, Pin(p));
    ASSERT_EQ(nullptr, p->GetIcon(FALSE));
    CQelPAutoHideButton* pButton = p->GetAutoHideButton();
    const COLORREF clrImage = g_QelGlobalData.clrBtnText;
    const COLORREF clrPaper = clrImage == RGB(255, 255, 255) ? RGB(0, 0, 0) : RGB(255, 255, 255);
    struct Case {
        BOOL bOverlapped;
        bool bImage;
    } cases[] = {{TRUE, true}, {FALSE, false}};
    for (const Case& c : cases) {
        CQelPAutoHideButton::m_bOverlappedStyle = c.bOverlapped;
        const CSize size = pButton->GetSize(FALSE);
        DibCanvas canvas(size.cx + 8, size.cy + 8, clrPaper);
        pButton->OnDraw(&canvas.cdc());
        // The recording look fills and frames nothing: the image is all there is.
        CRect rectImage(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
        for (int y = 0; y < canvas.height(); y++) {
            for (int x = 0; x < canvas.width(); x++) {
                if (canvas.Pixel(x, y) != clrImage) continue;
                rectImage.left = std::min<int>(rectImage.left, x);
                rectImage.top = std::min<int>(rectImage.top, y);
                rectImage.right = std::max<int>(rectImage.right, x + 1);
                rectImage.bottom = std::max<int>(rectImage.bottom, y + 1);
            }
        }
        if (!c.bImage) {
            EXPECT_EQ(0, canvas.Count(clrImage)) << c.bOverlapped;
            continue;
        }
        // A filled circle of radius 5 centred across the button.
        const int nDiameter = 2 * g_QelGlobalUtils.ScaleByDPI(5);
        EXPECT_EQ(nDiameter, rectImage.Width());
        EXPECT_EQ(nDiameter, rectImage.Height());
        EXPECT_EQ(clrImage, canvas.Pixel(rectImage.CenterPoint().x, rectImage.CenterPoint().y));
        EXPECT_LE(abs(rectImage.CenterPoint().y - size.cy / 2), 1);
    }
    CQelPAutoHideButton::m_bOverlappedStyle = TRUE;
}

TEST_F(AutoHideTest, VerticalButtonsSwapTheirTextExtent) {
    RecordingLookScope look;
    look.Look();
    CQelPAutoHideButton::m_bOverlappedStyle = FALSE;
    TestPane* pTop = DockedPane(CBRS_ALIGN_TOP, 200, 80, L"Title");
    TestPane* pLeft = DockedPane(CBRS_ALIGN_LEFT, 80, 200, L"Title");
    ASSERT_NE(nullptr, Pin(pTop));
    ASSERT_NE(nullptr, Pin(pLeft));
    const CSize sizeH = pTop->GetAutoHideButton()->GetTextSize();
    const CSize sizeV = pLeft->GetAutoHideButton()->GetTextSize();
    EXPECT_GT(sizeH.cx, sizeH.cy);
    EXPECT_EQ(sizeH.cx, sizeV.cy);
    CQelPAutoHideButton::m_bOverlappedStyle = TRUE;
}

TEST_F(AutoHideTest, AToolbarDockedTwiceIntoItsStripIsAddedOnce) {
    TestPane* p = DockedPane();
    CQelPAutoHideToolBar* pToolBar = Pin(p);
    ASSERT_NE(nullptr, pToolBar);
    CQelPAutoHideDockBar* pStrip = Strip(CBRS_ALIGN_LEFT);
    ASSERT_NE(nullptr, pStrip);
    ASSERT_NE(nullptr, pToolBar->GetDockBarRow());
    const INT_PTR nBars = pStrip->GetControlBars().GetCount();
    const INT_PTR nInRow = pToolBar->GetDockBarRow()->GetControlBars().GetCount();
    const INT_PTR nRows = pStrip->GetRows().GetCount();
    pStrip->DockControlBar(pToolBar, 4, NULL);
    EXPECT_EQ(nBars, pStrip->GetControlBars().GetCount());
    EXPECT_EQ(nInRow, pToolBar->GetDockBarRow()->GetControlBars().GetCount());
    EXPECT_EQ(nRows, pStrip->GetRows().GetCount());
}

TEST_F(AutoHideTest, HoverStartsTheTimerOnlyForAHiddenPaneOutsideSlideOnClick) {
    TestPane* p = DockedPane();
    CQelPAutoHideToolBar* pToolBar = Pin(p);
    ASSERT_NE(nullptr, pToolBar);
    const CPoint ptButton = p->GetAutoHideButton()->GetRect().CenterPoint();
    pToolBar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptButton.x, ptButton.y));
    EXPECT_TRUE(pToolBar->IsHoverPending());
    EXPECT_NE((UINT_PTR)0, pToolBar->GetHoverTimer());
    EXPECT_EQ(p->GetAutoHideButton(), pToolBar->GetHighlightedButton());

    // The timer after the cursor left every button slides nothing out.
    ::SetCursorPos(799, 599);
    pToolBar->SendMessage(WM_TIMER, CQelPAutoHideToolBar::HoverTimerId, 0);
    EXPECT_FALSE(pToolBar->IsHoverPending());
    EXPECT_FALSE(p->IsSliding());

    // Over the button when it fires: the pane slides out.
    pToolBar->SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(nullptr, pToolBar->GetHighlightedButton());
    pToolBar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptButton.x, ptButton.y));
    CPoint ptScreen = ptButton;
    pToolBar->ClientToScreen(&ptScreen);
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    pToolBar->SendMessage(WM_TIMER, CQelPAutoHideToolBar::HoverTimerId, 0);
    EXPECT_TRUE(p->IsSliding());
    EXPECT_EQ(CQelPDockingControlBar::SlideOutTimerId, p->GetSlideTimer());
    EXPECT_TRUE(pToolBar->m_bActiveInGroup);

    // The pane is out: moving over its button starts no timer.
    RunSlide(p, CQelPDockingControlBar::SlideOutTimerId);
    pToolBar->SendMessage(WM_MOUSELEAVE, 0, 0);
    pToolBar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptButton.x, ptButton.y));
    EXPECT_FALSE(pToolBar->IsHoverPending());
    EXPECT_EQ(p->GetAutoHideButton(), pToolBar->GetHighlightedButton());
}

TEST_F(AutoHideTest, InSlideOnClickModeAClickTogglesThePane) {
    CQelPDockManager::SlideOnClick = TRUE;
    TestPane* p = DockedPane();
    CQelPAutoHideToolBar* pToolBar = Pin(p);
    ASSERT_NE(nullptr, pToolBar);
    const CPoint ptButton = p->GetAutoHideButton()->GetRect().CenterPoint();
    pToolBar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptButton.x, ptButton.y));
    EXPECT_FALSE(pToolBar->IsHoverPending());
    EXPECT_EQ((UINT_PTR)0, pToolBar->GetHoverTimer());
    pToolBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptButton.x, ptButton.y));
    pToolBar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptButton.x, ptButton.y));
    EXPECT_EQ(CQelPDockingControlBar::SlideOutTimerId, p->GetSlideTimer());
    EXPECT_EQ(p->GetSafeHwnd(), ::GetFocus());
    RunSlide(p, CQelPDockingControlBar::SlideOutTimerId);
    pToolBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptButton.x, ptButton.y));
    pToolBar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptButton.x, ptButton.y));
    EXPECT_EQ(CQelPDockingControlBar::SlideInTimerId, p->GetSlideTimer());
}

TEST_F(AutoHideTest, ALookChangeMakesTheNextSizeIgnoreTheRow) {
    RecordingLookScope look;
    look.Look();
    CQelPAutoHideButton::m_bOverlappedStyle = FALSE;
    TestPane* pThin = DockedPane(CBRS_ALIGN_LEFT, 60, 300, L"");
    TestPane* pText = DockedPane(CBRS_ALIGN_LEFT, 60, 300, L"A long pane title");
    CQelPAutoHideToolBar* pToolBar = Pin(pThin);
    ASSERT_NE(nullptr, Pin(pText));
    const CSize sizeOwn = pThin->GetAutoHideButton()->GetSize(TRUE);
    ASSERT_NE(sizeOwn, pThin->GetAutoHideButton()->GetSize(FALSE));
    pToolBar->SendMessage(QelM_CHANGEVISUALMANAGER, 0, 0);
    EXPECT_EQ(sizeOwn, pToolBar->CalcSize(0, 0));
    EXPECT_NE(sizeOwn, pToolBar->CalcSize(0, 0));  // reset once
    CQelPAutoHideButton::m_bOverlappedStyle = TRUE;
}

// ---- The strip ------------------------------------------------------------------------------------------

TEST_F(AutoHideTest, TheStripKeepsOneRowOfSpacedToolbars) {
    TestPane* p1 = DockedPane(CBRS_ALIGN_LEFT, 60, 300, L"One");
    TestPane* p2 = DockedPane(CBRS_ALIGN_LEFT, 60, 300, L"Two");
    CQelPAutoHideToolBar* pBar1 = Pin(p1);
    CQelPAutoHideToolBar* pBar2 = Pin(p2);
    ASSERT_NE(nullptr, pBar1);
    ASSERT_NE(nullptr, pBar2);
    CQelPAutoHideDockBar* pStrip = Strip(CBRS_ALIGN_LEFT);
    ASSERT_EQ(1, DockingFrame::RowCount(pStrip));
    CQelPDockBarRow* pRow = DockingFrame::Row(pStrip, 0);
    EXPECT_EQ(2, pRow->m_nExtraSpace);
    EXPECT_EQ(0, pRow->m_nFarSide);
    EXPECT_EQ(2 + InParent(pBar1).Width(), pRow->GetRowHeight());
    const CRect r1 = InParent(pBar1), r2 = InParent(pBar2);
    EXPECT_EQ(pStrip->m_nStartOffset + 4, r1.top);
    EXPECT_EQ(r1.bottom + 14, r2.top);

    // A toolbar docked again is not added twice.
    pStrip->DockControlBar(pBar1, 4, NULL);
    EXPECT_EQ(2, pStrip->GetControlBars().GetCount());

    // The far side of right and bottom strips holds the extra space.
    TestPane* pRight = DockedPane(CBRS_ALIGN_RIGHT);
    ASSERT_NE(nullptr, Pin(pRight));
    EXPECT_EQ(1, DockingFrame::Row(Strip(CBRS_ALIGN_RIGHT), 0)->m_nFarSide);
}

TEST_F(AutoHideTest, ToolbarsOfAGroupTouchAndShareOneActiveToolbar) {
    TestPane* p[3];
    CQelPAutoHideToolBar* pBar[3];
    for (int i = 0; i < 3; i++) {
        p[i] = DockedPane(CBRS_ALIGN_LEFT, 60, 300, L"Tab");
        pBar[i] = Pin(p[i]);
        ASSERT_NE(nullptr, pBar[i]);
    }
    // The second and third form a group.
    pBar[1]->m_bLastInGroup = FALSE;
    pBar[2]->m_bFirstInGroup = FALSE;
    CQelPAutoHideDockBar* pStrip = Strip(CBRS_ALIGN_LEFT);
    pStrip->RepositionBars(CRect(0, 0, 0, 0));
    EXPECT_EQ(InParent(pBar[0]).bottom + 14, InParent(pBar[1]).top);
    EXPECT_EQ(InParent(pBar[1]).bottom - CQelPAutoHideButton::m_nBorderSize, InParent(pBar[2]).top);

    CQelPDockBarRow* pRow = DockingFrame::Row(pStrip, 0);
    CObList group;
    EXPECT_NE(nullptr, pRow->GetGroupBars(pBar[2], group));
    ASSERT_EQ(2, group.GetCount());
    EXPECT_EQ(pBar[1], group.GetHead());
    EXPECT_EQ(pBar[2], group.GetTail());

    pBar[1]->SetActiveInGroup(TRUE);
    pBar[2]->SetActiveInGroup(TRUE);
    EXPECT_FALSE(pBar[1]->m_bActiveInGroup);
    EXPECT_TRUE(pBar[2]->m_bActiveInGroup);
    EXPECT_TRUE(pBar[0]->m_bActiveInGroup);
}

TEST_F(AutoHideTest, GroupBarsNeedAGroupStartBeforeTheBar) {
    TestPane* p1 = DockedPane();
    TestPane* p2 = DockedPane();
    CQelPAutoHideToolBar* pBar1 = Pin(p1);
    CQelPAutoHideToolBar* pBar2 = Pin(p2);
    ASSERT_NE(nullptr, pBar2);
    pBar1->m_bFirstInGroup = FALSE;
    pBar2->m_bFirstInGroup = FALSE;
    CObList group;
    EXPECT_EQ(nullptr, DockingFrame::Row(Strip(CBRS_ALIGN_LEFT), 0)->GetGroupBars(pBar2, group));
    EXPECT_TRUE(group.IsEmpty());
    FakeBar* pStranger = frame.NewBar(20, 20);
    EXPECT_EQ(nullptr, DockingFrame::Row(Strip(CBRS_ALIGN_LEFT), 0)->GetGroupBars(pStranger, group));
}

TEST_F(AutoHideTest, TheStripsOfNeighbouringEdgesSetTheirCornerOffsets) {
    TestPane* pTop = DockedPane(CBRS_ALIGN_TOP, 200, 80);
    TestPane* pLeft = DockedPane(CBRS_ALIGN_LEFT, 80, 200);
    TestPane* pBottom = DockedPane(CBRS_ALIGN_BOTTOM, 200, 80);
    ASSERT_NE(nullptr, Pin(pTop));
    ASSERT_NE(nullptr, Pin(pLeft));
    ASSERT_NE(nullptr, Pin(pBottom));
    frame.Manager().RecalcDockLayout();
    CQelPAutoHideDockBar* pStripTop = Strip(CBRS_ALIGN_TOP);
    CQelPAutoHideDockBar* pStripLeft = Strip(CBRS_ALIGN_LEFT);
    CQelPAutoHideDockBar* pStripBottom = Strip(CBRS_ALIGN_BOTTOM);
    CRect rectTop, rectLeft, rectBottom;
    pStripTop->GetWindowRect(&rectTop);
    pStripLeft->GetWindowRect(&rectLeft);
    pStripBottom->GetWindowRect(&rectBottom);
    ASSERT_EQ(rectTop.bottom, rectLeft.top);
    ASSERT_EQ(rectLeft.bottom, rectBottom.top);
    // Left and top: the top strip starts past the left strip's width; left
    // and bottom: the bottom strip too.
    EXPECT_EQ(rectLeft.Width(), pStripTop->m_nStartOffset);
    EXPECT_EQ(rectLeft.Width(), pStripBottom->m_nStartOffset);
    EXPECT_EQ(0, pStripLeft->m_nStartOffset);
    EXPECT_EQ(0, pStripLeft->m_nEndOffset);
}

// Every corner row of the offsets: strip A against a strip B of the other
// orientation at its corner; the other two strips are empty and take no
// part. Each row sets exactly one offset.
TEST_F(AutoHideTest, EachCornerOfTwoStripsSetsItsOneOffset) {
    enum Offset { AStart, AEnd, BStart, BEnd };
    const struct {
        const char* what;
        DWORD dwA, dwB;
        CRect rectA, rectB;  // client coordinates of the frame
        Offset offset;
        int nValue;
    } rows[] = {
        {"left under top", CBRS_ALIGN_LEFT, CBRS_ALIGN_TOP, {0, 30, 20, 200}, {50, 0, 300, 30}, BStart, 20},
        {"left beside top", CBRS_ALIGN_LEFT, CBRS_ALIGN_TOP, {0, 30, 20, 200}, {20, 0, 300, 25}, AStart, 25},
        {"top beside right", CBRS_ALIGN_TOP, CBRS_ALIGN_RIGHT, {0, 0, 200, 25}, {200, 40, 230, 300}, BStart, 25},
        {"top above right", CBRS_ALIGN_TOP, CBRS_ALIGN_RIGHT, {0, 0, 200, 25}, {210, 25, 240, 300}, AEnd, 30},
        {"right above bottom", CBRS_ALIGN_RIGHT, CBRS_ALIGN_BOTTOM, {200, 0, 230, 200}, {0, 200, 190, 225}, BEnd, 30},
        {"right beside bottom", CBRS_ALIGN_RIGHT, CBRS_ALIGN_BOTTOM, {200, 0, 230, 190}, {0, 195, 200, 225}, AEnd, 30},
        {"left above bottom", CBRS_ALIGN_LEFT, CBRS_ALIGN_BOTTOM, {0, 0, 20, 200}, {30, 200, 300, 225}, BStart, 20},
        {"left beside bottom", CBRS_ALIGN_LEFT, CBRS_ALIGN_BOTTOM, {0, 0, 20, 190}, {20, 195, 300, 222}, AEnd, 27},
    };
    const DWORD edges[] = {CBRS_ALIGN_LEFT, CBRS_ALIGN_TOP, CBRS_ALIGN_RIGHT, CBRS_ALIGN_BOTTOM};
    // The strips stay where the rows put them: no layout pass runs meanwhile.
    struct LayoutHold {
        LayoutHold() { CQelPDockManager::LayoutSuspended = TRUE; }
        ~LayoutHold() { CQelPDockManager::LayoutSuspended = FALSE; }
    } hold;
    // A right-to-left frame lays its left strip out at the right of the
    // screen: the same rows in its (mirrored) client coordinates give the
    // same offsets, left and right being exchanged in the rules.
    for (const BOOL bRTL : {FALSE, TRUE}) {
        SCOPED_TRACE(bRTL ? "right-to-left" : "left-to-right");
        if (bRTL) frame.Frame()->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
        for (const auto& r : rows) {
            SCOPED_TRACE(r.what);
            for (DWORD dw : edges) {
                CQelPAutoHideDockBar* pStrip = Strip(dw);
                ASSERT_NE(nullptr, pStrip);
                pStrip->m_nStartOffset = pStrip->m_nEndOffset = 0;
                const CRect rect = dw == r.dwA ? r.rectA : dw == r.dwB ? r.rectB : CRect(0, 0, 0, 0);
                pStrip->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                                     SWP_NOZORDER | SWP_NOACTIVATE);
            }
            CQelPAutoHideDockBar* pA = Strip(r.dwA);
            CQelPAutoHideDockBar* pB = Strip(r.dwB);
            if (bRTL) {
                CRect rectA, rectB;
                pA->GetWindowRect(&rectA);
                pB->GetWindowRect(&rectB);
                ASSERT_EQ(rectA.left<rectB.left, r.rectA.left> r.rectB.left) << "the strips lie mirrored";
            }
            frame.Manager().CalcAutoHideDockBarOffsets(pA);
            const int got[4] = {pA->m_nStartOffset, pA->m_nEndOffset, pB->m_nStartOffset, pB->m_nEndOffset};
            for (int i = 0; i < 4; i++) EXPECT_EQ(i == r.offset ? r.nValue : 0, got[i]) << "offset " << i;
        }
    }
    frame.Frame()->ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
}

}  // namespace

namespace {
// A pane that records how it was last shown.
class ShowRecordingPane : public TestPane {
public:
    int m_nShows = 0;
    BOOL m_bLastActivate = -1;
    void ShowControlBar(BOOL bShow, BOOL bDelay, BOOL bActivate) override {
        if (bShow) {
            m_nShows++;
            m_bLastActivate = bActivate;
        }
        TestPane::ShowControlBar(bShow, bDelay, bActivate);
    }
};
}  // namespace

// Leaving auto-hide mode shows the pane again, activated as its auto-hide
// toolbar's activate-on-restore flag says (set by default).
TEST_F(AutoHideTest, UnpinningShowsThePaneActivatedAsItsToolbarSays) {
    for (BOOL bActivate : {TRUE, FALSE}) {
        ShowRecordingPane pane;
        ASSERT_TRUE(pane.Make(frame.Frame(), 700, CRect(0, 0, 60, 300)));
        pane.DockToFrameWindow(CBRS_ALIGN_LEFT);
        CQelPAutoHideToolBar* pToolBar = Pin(&pane);
        ASSERT_NE(nullptr, pToolBar);
        EXPECT_TRUE(pToolBar->GetActivateOnRestore()) << "on by default";
        if (!bActivate) pToolBar->SetActivateOnRestore(FALSE);
        pane.m_nShows = 0;
        pane.SetAutoHideMode(FALSE, CBRS_ALIGN_LEFT);
        EXPECT_FALSE(pane.IsAutoHideMode());
        EXPECT_EQ(1, pane.m_nShows) << "the pane is shown again";
        EXPECT_EQ(bActivate, pane.m_bLastActivate);
        EXPECT_TRUE(pane.GetStyle() & WS_VISIBLE);
        pane.DestroyWindow();
    }
}
