// The frame's menu bar in full-screen mode: hidden with the other bars unless
// the mode keeps the menu, and shown again on leaving when it was visible.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPMenuHash.h"
#include "FullScreenMonitor.h"

namespace {

HMENU MakeMenuForFullScreen() {
    HMENU hPopup = ::CreatePopupMenu();
    ::AppendMenu(hPopup, MF_STRING, 0xE100, _T("&New"));
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hPopup, _T("&File"));
    return hMenu;
}

TEST(FullScreenMenuBar, TheMenuBarComesBackOnLeavingUnlessTheModeKeptIt) {
    MonitorScope monitor(CRect(0, 0, 1024, 768));
    struct Case {
        BOOL bKeepMenu;
        bool bVisibleInMode;
    } cases[] = {{FALSE, false}, {TRUE, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bKeepMenu);
        CQelPFrameWnd* pFrame = new CQelPFrameWnd;
        ASSERT_TRUE(pFrame->Create(NULL, _T("frame"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 480)));
        pFrame->EnableDocking(CBRS_ALIGN_ANY);
        HMENU hMenu = MakeMenuForFullScreen();
        ::SetMenu(pFrame->GetSafeHwnd(), hMenu);
        CQelPMenuBar* pBar = pFrame->m_Impl.CreateAutoMenuBar();
        ASSERT_NE(nullptr, pBar);
        pFrame->ShowWindow(SW_SHOWNOACTIVATE);
        pFrame->RecalcLayout();
        ASSERT_TRUE(pBar->IsWindowVisible());

        pFrame->EnableFullScreenMode(kFullScreenCmd);
        pFrame->EnableFullScreenMainMenu(c.bKeepMenu);
        pFrame->ShowFullScreen();
        ASSERT_TRUE(pFrame->IsFullScreen());
        EXPECT_EQ(c.bVisibleInMode, (pBar->GetStyle() & WS_VISIBLE) != 0);

        pFrame->ShowFullScreen();
        ASSERT_FALSE(pFrame->IsFullScreen());
        EXPECT_TRUE((pBar->GetStyle() & WS_VISIBLE) != 0);
        QelMenuHash.RemoveMenu(hMenu);
        pFrame->DestroyWindow();
    }
}

}  // namespace
