// A bar docks to a frame from code through its dock site: with a dock site
// it docks in the frame it lies in; a bar made without a dock site (its
// parent no frame and in none) stays where it is, even once its window has
// been moved into a frame, as every forwarder to the dock site does nothing
// without one.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "DockingFixture.h"

TEST(BarDockSite, DockingToTheFrameNeedsADockSite) {
    DockingFrame frame(TRUE);
    frame.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
    frame.Frame()->RecalcLayout();

    // Made in the frame: the frame is its dock site and it docks there.
    FakeBar* pHomed = frame.NewBar(80, 24);
    ASSERT_NE(nullptr, pHomed);
    ASSERT_NE(nullptr, pHomed->GetDockSiteFrameWnd());
    pHomed->DockToFrame(FALSE);
    EXPECT_NE(nullptr, pHomed->GetParentDockBar()) << "a bar with a dock site docks";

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
