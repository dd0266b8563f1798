// A menu torn off into a floating toolbar of an MDI frame and then cancelled:
// the toolbar leaves the MDI frame's list of torn-off toolbars and goes, and
// the menu shows again.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPMDIFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"

namespace {

TEST(MDITearOffCancel, ACancelledTearOffTakesTheToolbarOutOfTheMDIFramesList) {
    CQelPMDIFrameWnd* pMain = new CQelPMDIFrameWnd;
    ASSERT_TRUE(pMain->Create(NULL, L"Main", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 480)));
    pMain->ShowWindow(SW_SHOWNOACTIVATE);

    CQelPToolBar* pBar = new CQelPToolBar;
    ASSERT_TRUE(pBar->Create(pMain, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE900 + 41));
    pBar->SetWindowText(L"Torn");
    pBar->InsertButton(CQelPToolbarButton(0x8001, -1, L"Cmd"));
    CQelPMiniFrameWnd* pMini = new CQelPMiniFrameWnd;
    ASSERT_TRUE(pMini->Create(L"", WS_POPUP, CRect(300, 300, 460, 360), pMain));
    pBar->SetParent(pMini);
    pMini->AddControlBar(pBar);
    pMini->ShowWindow(SW_SHOWNOACTIVATE);
    pMain->m_Impl.AddTearOffToolbar(pBar);
    const HWND hwndBar = pBar->GetSafeHwnd();

    CQelPPopupMenu* pMenu = new CQelPPopupMenu;
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuW(hMenu, MF_STRING, 0x8002, L"Item");
    ASSERT_TRUE(pMenu->Create(pMain, 120, 120, hMenu, FALSE, TRUE));
    pMenu->ShowWindow(SW_SHOWNOACTIVATE);

    // The right button inside the tear-off loop cancels it.
    ::PostMessageW(hwndBar, WM_RBUTTONDOWN, MK_RBUTTON, 0);
    EXPECT_FALSE(pMini->StartTearOff(pMenu));
    EXPECT_FALSE(::IsWindow(hwndBar));
    EXPECT_EQ(nullptr, pMain->m_Impl.GetTearOffBars().Find(pBar));
    EXPECT_TRUE(pMenu->IsWindowVisible());

    pMenu->DestroyWindow();
    MSG msg;
    while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
    if (::IsWindow(pMini->GetSafeHwnd())) pMini->DestroyWindow();
    pMain->DestroyWindow();  // deletes itself
}

}  // namespace
