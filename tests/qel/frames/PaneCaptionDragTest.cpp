// Dragging a docked pane by its caption in the immediate docking mode: past
// the drag threshold a tab leaves its tabbed pane.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPBaseTabWnd.h"
#include "CQelPDockManager.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPTabbedControlBar.h"
#include "PaneFixture.h"

namespace {

class PaneCaptionDrag : public ::testing::Test {
protected:
    void SetUp() override {
        f.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
        f.Frame()->MoveWindow(100, 100, 700, 500);
        f.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
        f.Frame()->RecalcLayout();
    }
    void TearDown() override {
        if (::GetCapture() != NULL) ::ReleaseCapture();
    }
    DockingFrame f;
};

}  // namespace

TEST_F(PaneCaptionDrag, ATabDraggedPastTheThresholdLeavesItsTabbedPane) {
    TestPane first, second;
    ASSERT_TRUE(first.Make(f.Frame(), 751, CRect(0, 0, 200, 300)));
    ASSERT_TRUE(second.Make(f.Frame(), 752, CRect(0, 0, 200, 300)));
    ASSERT_TRUE(first.DockToFrameWindow(CBRS_ALIGN_LEFT));
    CQelPDockingControlBar* pTabbedBar = NULL;
    ASSERT_NE(nullptr, second.AttachToTabWnd(&first, 0, TRUE, &pTabbedBar));
    CQelPTabbedControlBar* pTabbed = DYNAMIC_DOWNCAST(CQelPTabbedControlBar, pTabbedBar);
    ASSERT_NE(nullptr, pTabbed);
    f.Frame()->RecalcLayout();
    ASSERT_TRUE(second.IsWindowVisible());
    const HWND hwndTabbed = pTabbed->GetSafeHwnd();
    second.SetDockingMode(QelDockImmediate);

    CRect rect;
    second.GetWindowRect(&rect);
    ::ClipCursor(NULL);
    ::SetCursorPos(rect.left + 20, rect.top + 40);
    ASSERT_TRUE(second.EnterDragMode(TRUE));
    const int nStep = 3 * ::GetSystemMetrics(SM_CXDRAG) + 4;
    ::SetCursorPos(rect.left + 20 + nStep, rect.top + 40);
    CPoint pt(rect.left + 20 + nStep, rect.top + 40);
    second.ScreenToClient(&pt);
    second.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));

    EXPECT_EQ(nullptr, second.GetParentTabbedBar()) << "the tab left its tabbed pane";
    EXPECT_NE(nullptr, second.GetParentMiniFrame(TRUE)) << "and floats";
    // The tabbed pane no longer lists it (a tabbed pane left with one tab
    // may give its place to that pane).
    ASSERT_TRUE(::IsWindow(first.GetSafeHwnd()));
    EXPECT_EQ(nullptr, first.GetParentMiniFrame(TRUE)) << "the other tab stays docked";
    if (::IsWindow(hwndTabbed)) {
        EXPECT_EQ(nullptr, pTabbed->FindPaneByID(752));
    } else {
        // The tabbed pane gave its place to its last tab: that pane stands
        // docked on its own.
        EXPECT_EQ(nullptr, first.GetParentTabbedBar());
        EXPECT_NE(nullptr, first.GetDefaultSlider());
    }
}
