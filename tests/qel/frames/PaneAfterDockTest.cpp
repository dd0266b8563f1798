// What a docking pane does once it has docked: the hot point of a pane that
// docks while it is dragged, and the floating bars' id map.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPDockManager.h"
#include "CQelPMiniFrameWnd.h"
#include "PaneFixture.h"

namespace {

class HotPointPane : public TestPane {
public:
    using TestPane::m_ptClientHotSpot;
};

class PaneAfterDock : public ::testing::Test {
protected:
    void SetUp() override {
        f.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
        f.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
        f.Frame()->RecalcLayout();
    }
    DockingFrame f;
};

}  // namespace

TEST_F(PaneAfterDock, OnlyAPaneDockingImmediatelyTakesTheCursorAsItsHotPoint) {
    struct Case {
        int nDockingMode;
        BOOL bCursorIsHotPoint;
    };
    const Case cases[] = {{QelDockImmediate, TRUE}, {QelDockOutline, FALSE}, {QelDockImmediate | QelDockSmart, TRUE}};
    UINT nID = 731;
    for (const Case& c : cases) {
        HotPointPane pane;
        ASSERT_TRUE(pane.Make(f.Frame(), nID++, CRect(0, 0, 200, 300)));
        pane.SetDockingMode(c.nDockingMode);
        pane.m_ptClientHotSpot = CPoint(-77, -66);
        ::ClipCursor(NULL);
        ::SetCursorPos(123, 145);
        ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT));
        CPoint ptExpected(-77, -66);
        if (c.bCursorIsHotPoint) {
            ::GetCursorPos(&ptExpected);
            pane.ScreenToClient(&ptExpected);
        }
        EXPECT_EQ(ptExpected, pane.m_ptClientHotSpot) << "docking mode " << c.nDockingMode;
        pane.UndockControlBar(FALSE);
    }
}

TEST_F(PaneAfterDock, ADockedPaneIsNoLongerKnownAsAFloatingBar) {
    TestPane pane;
    ASSERT_TRUE(pane.Make(f.Frame(), 741, CRect(0, 0, 200, 300)));
    // Named in the id map as if it still floated.
    CQelPMiniFrameWnd::RegisterBarId(&pane, TRUE);
    ASSERT_EQ(&pane, CQelPMiniFrameWnd::FindFloatingBarById(741));
    ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_RIGHT));
    EXPECT_EQ(nullptr, CQelPMiniFrameWnd::FindFloatingBarById(741));
    EXPECT_EQ(&pane, f.Manager().FindBarById(741, TRUE)) << "found as a docked pane";
}
