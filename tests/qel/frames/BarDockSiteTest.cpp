// A bar made without a dock site (its parent no frame and in none) does not
// dock to a frame from code, even once its window has been moved into a
// frame: like every forwarder to the dock site, DockToFrame does nothing
// without one.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "DockingFixture.h"

TEST(BarDockSite, DockingToTheFrameNeedsADockSite) {
    DockingFrame frame(TRUE);
    frame.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
    frame.Frame()->RecalcLayout();

    // Made in a plain pop-up window: no dock site, and none later.
    CWnd popup;
    ASSERT_TRUE(popup.CreateEx(0, AfxRegisterWndClass(0), L"Popup", WS_POPUP, CRect(0, 0, 200, 100), NULL, 0));
    FakeBar stray(80, 24);
    ASSERT_TRUE(stray.Make(&popup, 0xE901));
    ASSERT_EQ(nullptr, stray.GetDockSiteFrameWnd());
    stray.SetParent(frame.Frame());
    for (BOOL bUseStoredDockSite : {TRUE, FALSE}) {
        SCOPED_TRACE(bUseStoredDockSite ? "the stored dock site" : "the frame it lies in");
        stray.DockToFrame(bUseStoredDockSite);
        EXPECT_EQ(nullptr, stray.GetParentDockBar());
        EXPECT_EQ(NULL, frame.Manager().Bars.Find(&stray));
        EXPECT_EQ(frame.Frame()->GetSafeHwnd(), ::GetParent(stray.GetSafeHwnd()));
    }
    stray.DestroyWindow();
    popup.DestroyWindow();
}
