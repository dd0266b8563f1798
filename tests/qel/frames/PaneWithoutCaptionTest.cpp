// A docking pane made without a caption keeps none wherever it docks: at a
// frame edge, beside another pane, or when its caption is switched on; a
// pane made with one gets it back after it was switched off. The pane's
// active-state hook runs when the focus comes in or goes.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPDockManager.h"
#include "PaneFixture.h"

namespace {

class PaneWithoutCaption : public ::testing::Test {
protected:
    PaneWithoutCaption() : frame(TRUE) {}
    void SetUp() override {
        frame.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
        frame.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
        frame.Frame()->RecalcLayout();
    }
    TestPane* NewPane(BOOL bCaption) {
        panes.push_back(std::make_unique<TestPane>());
        TestPane* p = panes.back().get();
        p->Make(frame.Frame(), 980 + (UINT)panes.size(), CRect(0, 0, 200, 300), bCaption);
        return p;
    }
    // The caption strip: the distance from the window's top to the client area's.
    static int CaptionStrip(CWnd* pPane) {
        CRect rectWindow, rectClient;
        pPane->GetWindowRect(&rectWindow);
        pPane->GetClientRect(&rectClient);
        pPane->ClientToScreen(&rectClient);
        return rectClient.top - rectWindow.top;
    }
    // Every caption button is hidden.
    static BOOL NoButtonShown(TestPane* p) {
        for (int i = 0; p->GetCaptionButton(i) != NULL; i++)
            if (!p->GetCaptionButton(i)->m_bHidden) return FALSE;
        return TRUE;
    }

    DockingFrame frame;
    std::vector<std::unique_ptr<TestPane>> panes;
};

// Docking switches the caption on; a pane that has none stays without one,
// with no caption strip and no caption button.
TEST_F(PaneWithoutCaption, ItKeepsNoCaptionWhereverItDocks) {
    TestPane* a = NewPane(FALSE);
    ASSERT_TRUE(a->DockToFrameWindow(CBRS_ALIGN_LEFT));
    EXPECT_EQ(0, a->GetCaptionHeight()) << "docked at the frame's edge";
    EXPECT_TRUE(NoButtonShown(a));

    TestPane* b = NewPane(FALSE);
    ASSERT_TRUE(b->DockToWindow(a, CBRS_ALIGN_BOTTOM));
    EXPECT_EQ(0, b->GetCaptionHeight()) << "docked beside another pane";
    EXPECT_TRUE(NoButtonShown(b));

    b->EnableGripper(TRUE);
    EXPECT_EQ(0, b->GetCaptionHeight()) << "caption switched on";
    EXPECT_EQ(0, CaptionStrip(b));
    EXPECT_TRUE(NoButtonShown(b));
}

// A pane made with a caption loses it while it is switched off and has it
// again when it is switched on.
TEST_F(PaneWithoutCaption, APaneMadeWithACaptionGetsItBack) {
    TestPane* p = NewPane(TRUE);
    ASSERT_TRUE(p->DockToFrameWindow(CBRS_ALIGN_LEFT));
    const int nCaption = p->GetCaptionHeight();
    ASSERT_GT(nCaption, 0);
    p->EnableGripper(FALSE);
    EXPECT_EQ(0, p->GetCaptionHeight());
    EXPECT_EQ(0, CaptionStrip(p));
    p->EnableGripper(TRUE);
    EXPECT_EQ(nCaption, p->GetCaptionHeight());
    EXPECT_EQ(nCaption, CaptionStrip(p));
    EXPECT_FALSE(p->FindCaptionButton(QelHTCLOSE)->m_bHidden);
}

// A pane that counts the changes of its active state.
class ActiveStatePane : public TestPane {
public:
    void OnChangeActiveState() override { m_states.push_back(IsPaneActive()); }
    std::vector<BOOL> m_states;
};

// The command-update pass tells the pane when the focus came into it and when
// it left, once each.
TEST_F(PaneWithoutCaption, TheActiveStateHookRunsWhenTheFocusComesAndGoes) {
    ActiveStatePane pane;
    ASSERT_TRUE(pane.Make(frame.Frame(), 990, CRect(0, 0, 200, 300), TRUE));
    ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT));
    pane.SetFocus();
    pane.OnUpdateCmdUI(frame.Frame(), FALSE);
    pane.OnUpdateCmdUI(frame.Frame(), FALSE);
    frame.Frame()->SetFocus();
    pane.OnUpdateCmdUI(frame.Frame(), FALSE);
    EXPECT_EQ((std::vector<BOOL>{TRUE, FALSE}), pane.m_states);
    pane.DestroyWindow();
}

}  // namespace
