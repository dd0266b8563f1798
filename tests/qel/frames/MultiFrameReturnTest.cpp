// A floating frame of panes whose panes have all gone home to the dock site:
// it stays hidden while a pane's recent place names one of its nodes, takes
// its panes back into their old places when they are double-clicked, and goes
// once no pane remembers a place in it.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "AppRegistryScope.h"
#include "CQelPBarContainer.h"
#include "CQelPDockManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPRecentDockInfo.h"
#include "CQelPWorkspace.h"
#include "MultiPaneFixture.h"
#include "PaneFixture.h"

namespace {

class MultiFrameReturnTest : public MultiPaneFixture<TestPane> {
protected:
    MultiFrameReturnTest() : MultiPaneFixture(820) {}
    void SetUp() override {
        MultiPaneFixture::SetUp();
        // Two panes side by side in one floating frame, both then sent home
        // by a double click on their captions.
        a = DockedPane(CBRS_ALIGN_TOP, L"First");
        ASSERT_TRUE(a->FloatControlBar(CRect(300, 200, 600, 500), 0, true));
        pFrame = FrameOf(a);
        ASSERT_NE(nullptr, pFrame);
        hwndFrame = pFrame->GetSafeHwnd();
        b = DockedPane(CBRS_ALIGN_TOP, L"Second");
        ASSERT_TRUE(b->FloatControlBar(CRect(60, 60, 200, 260), 0, true));
        CRect rect;
        a->GetWindowRect(&rect);
        ::SetCursorPos(rect.right - 4, rect.CenterPoint().y);
        ASSERT_FALSE(pFrame->DockBarAtCursor(b));
        Pump();
        ASSERT_EQ(pFrame, FrameOf(b));
        ASSERT_EQ(2, pFrame->HasBar());
        a->GetWindowRect(&rectA);
        b->GetWindowRect(&rectB);
        ASSERT_LT(rectA.left, rectB.left);

        DoubleClick(b);
        DoubleClick(a);
        ASSERT_EQ(nullptr, a->GetParentMiniFrame(TRUE));
        ASSERT_EQ(nullptr, b->GetParentMiniFrame(TRUE));
    }
    void TearDown() override {
        if (::IsWindow(hwndFrame)) pFrame->DestroyWindow();
        MultiPaneFixture::TearDown();
    }
    // A double click on the pane's caption, as the user sends a pane home.
    static void DoubleClick(CWnd* pPane) {
        pPane->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 8));
        Pump();
    }

    TestPane* a = nullptr;
    TestPane* b = nullptr;
    CQelPMultiMiniFrameWnd* pFrame = nullptr;
    HWND hwndFrame = NULL;
    CRect rectA, rectB;
};

// Left by its last pane, the frame stays, hidden and holding no pane, owned
// by the main frame (which takes it along when it goes); no saved layout
// takes it for a frame that holds a bar.
TEST_F(MultiFrameReturnTest, TheFrameLeftByItsLastPaneStaysHidden) {
    ASSERT_TRUE(::IsWindow(hwndFrame));
    EXPECT_FALSE(pFrame->IsWindowVisible());
    EXPECT_EQ(0, pFrame->HasBar());
    EXPECT_EQ(nullptr, pFrame->GetControlBar());
    EXPECT_EQ(frame.Frame()->GetSafeHwnd(), ::GetWindow(hwndFrame, GW_OWNER));
    CQelPBarContainer* pNode = b->m_recentDockInfo.GetRecentContainer(FALSE);
    ASSERT_NE(nullptr, pNode);
    EXPECT_EQ(pNode, pFrame->GetContainerManager().RootContainer->FindContainer(pNode, 3));
}

// Sent back by a double click, the panes come back into that frame, side by
// side as they were, and the frame shows again.
TEST_F(MultiFrameReturnTest, PanesSentBackReturnIntoTheirFrameBesideEachOther) {
    ASSERT_TRUE(::IsWindow(hwndFrame));
    DoubleClick(b);
    ASSERT_EQ(pFrame, FrameOf(b));
    EXPECT_TRUE(pFrame->IsWindowVisible());
    EXPECT_EQ(1, pFrame->HasBar());
    DoubleClick(a);
    ASSERT_EQ(pFrame, FrameOf(a));
    EXPECT_EQ(2, pFrame->HasBar());
    EXPECT_TRUE(pFrame->IsWindowVisible());
    EXPECT_TRUE(a->IsWindowVisible());
    EXPECT_TRUE(b->IsWindowVisible());
    CRect rectNowA, rectNowB;
    a->GetWindowRect(&rectNowA);
    b->GetWindowRect(&rectNowB);
    EXPECT_LE(rectNowA.right, rectNowB.left);
    EXPECT_EQ(rectNowA.top, rectNowB.top);
    EXPECT_EQ(rectNowA.bottom, rectNowB.bottom);
}

// The frame goes once no pane remembers a place in it: here the first pane
// is floated elsewhere and sent home from there, and the second one goes.
TEST_F(MultiFrameReturnTest, TheFrameGoesWhenTheLastPaneForgetsItsPlaceThere) {
    ASSERT_TRUE(::IsWindow(hwndFrame));
    ASSERT_TRUE(b->FloatControlBar(CRect(60, 60, 260, 300), 0, true));
    Pump();
    CQelPMultiMiniFrameWnd* pOther = FrameOf(b);
    ASSERT_NE(nullptr, pOther);
    ASSERT_NE(pFrame, pOther);
    const HWND hwndOther = pOther->GetSafeHwnd();
    DoubleClick(b);
    ASSERT_EQ(nullptr, b->GetParentMiniFrame(TRUE));
    EXPECT_TRUE(::IsWindow(hwndFrame));
    EXPECT_FALSE(pFrame->IsWindowVisible());

    for (auto& p : panes)
        if (p.get() == a) p.reset();
    a = nullptr;
    Pump();
    EXPECT_FALSE(::IsWindow(hwndFrame));
    // The frame the second pane was sent home from stays, hidden, for it.
    EXPECT_TRUE(::IsWindow(hwndOther));
    DoubleClick(b);
    EXPECT_EQ(hwndOther, FrameOf(b) != NULL ? FrameOf(b)->GetSafeHwnd() : NULL);
}

// A layout saved while the frame is hidden holds no floating frame: read
// back into a frame with the same panes, both stay docked and no floating
// frame appears.
TEST_F(MultiFrameReturnTest, ASavedLayoutLeavesTheHiddenFrameOut) {
    ASSERT_TRUE(::IsWindow(hwndFrame));
    AppRegistryScope registry(L"MultiFrameReturnLayout");
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    ASSERT_TRUE(workspace.SaveFrameState(frame.Frame()));
    Pump();

    DockingFrame loaded(TRUE);
    loaded.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
    loaded.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
    loaded.Frame()->RecalcLayout();
    TestPane panesLoaded[2];
    for (int i = 0; i < 2; i++) {
        CWnd* pSaved = i == 0 ? (CWnd*)a : (CWnd*)b;
        panesLoaded[i].Make(loaded.Frame(), pSaved->GetDlgCtrlID(), CRect(0, 0, 200, 300), TRUE,
                            WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_FLOAT_MULTI);
        panesLoaded[i].DockToFrameWindow(CBRS_ALIGN_TOP);
    }
    ASSERT_TRUE(workspace.LoadFrameState(loaded.Frame()));
    Pump();
    EXPECT_EQ(0, loaded.Manager().MiniFrames.GetCount());
    for (TestPane& p : panesLoaded) {
        EXPECT_EQ(nullptr, p.GetParentMiniFrame(TRUE));
        EXPECT_TRUE(p.IsWindowVisible());
    }
}

}  // namespace
