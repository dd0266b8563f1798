// A bar made in a frame has that frame as its dock site and docks there from
// code (DockToFrame), through the stored dock site or the frame it lies in.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "DockingFixture.h"

TEST(BarDockFrame, ABarWithADockSiteDocksInTheFrameItLiesIn) {
    for (BOOL bUseStoredDockSite : {TRUE, FALSE}) {
        SCOPED_TRACE(bUseStoredDockSite ? "the stored dock site" : "the frame it lies in");
        DockingFrame frame(TRUE);
        frame.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
        frame.Frame()->RecalcLayout();
        FakeBar* pBar = frame.NewBar(80, 24);
        ASSERT_NE(nullptr, pBar);
        ASSERT_EQ(frame.Frame(), pBar->GetDockSiteFrameWnd());
        pBar->DockToFrame(bUseStoredDockSite);
        EXPECT_NE(nullptr, pBar->GetParentDockBar()) << "on a dock bar of the frame";
    }
}
