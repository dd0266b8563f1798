// What a bar of the dock bar rows hears after it docked: the dock bar it
// ended on, also when the dock was asked without a target (back to the
// recent place from its floating frame).
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPMiniFrameWnd.h"
#include "DockingFixture.h"

namespace {

// A bar that records the targets its after-dock step is given.
class TargetRecordingBar : public FakeBar {
public:
    TargetRecordingBar() : FakeBar(100, 24) {}
    void OnAfterDock(CQelPBaseControlBar* pTarget, LPCRECT, int nDockMethod) override {
        m_targets.push_back(pTarget);
        m_methods.push_back(nDockMethod);
    }
    std::vector<CQelPBaseControlBar*> m_targets;
    std::vector<int> m_methods;
};

// Floated from the left dock bar, the bar is docked back through its floating
// frame (the pane menu's dock, a double click on the frame): the dock names
// no target, and the bar hears of the left dock bar it went back to.
TEST(ControlBarDockTarget, ABarDockedBackHearsOfTheDockBarItWentTo) {
    DockingFrame f;
    TargetRecordingBar bar;
    ASSERT_TRUE(bar.Make(f.Frame(), 930));
    f.DockAt(&bar, CBRS_ALIGN_LEFT, CPoint(0, 40));
    ASSERT_EQ(f.DockBar(CBRS_ALIGN_LEFT), bar.GetParentDockBar());
    ASSERT_TRUE(bar.FloatControlBar(CRect(200, 200, 300, 260), 0, true));
    CQelPMiniFrameWnd* pMiniFrame = bar.GetParentMiniFrame();
    ASSERT_NE(nullptr, pMiniFrame);
    bar.m_targets.clear();
    bar.m_methods.clear();

    pMiniFrame->DockToRecentPos();
    ASSERT_EQ(f.DockBar(CBRS_ALIGN_LEFT), bar.GetParentDockBar());
    ASSERT_EQ(1u, bar.m_targets.size());
    EXPECT_EQ(2, bar.m_methods[0]);
    EXPECT_EQ(f.DockBar(CBRS_ALIGN_LEFT), bar.m_targets[0]);
    bar.DestroyWindow();
}

// Docked by the program onto a given dock bar, the bar hears of that one.
TEST(ControlBarDockTarget, ABarDockedOntoADockBarHearsOfIt) {
    DockingFrame f;
    TargetRecordingBar bar;
    ASSERT_TRUE(bar.Make(f.Frame(), 931));
    f.DockAt(&bar, CBRS_ALIGN_TOP, CPoint(0, 0));
    ASSERT_TRUE(bar.FloatControlBar(CRect(200, 200, 300, 260), 0, true));
    bar.m_targets.clear();
    ASSERT_TRUE(bar.DockControlBar(f.DockBar(CBRS_ALIGN_BOTTOM), NULL, 4));
    ASSERT_EQ(1u, bar.m_targets.size());
    EXPECT_EQ(f.DockBar(CBRS_ALIGN_BOTTOM), bar.m_targets[0]);
    bar.DestroyWindow();
}

}  // namespace
