// The library frames and their menu bar: a frame with a window menu makes its
// own bar, which takes the menu off the window; an MDI frame feeds its bar
// the menus of its updates and the maximized child's buttons.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPFrameWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPMenuHash.h"
#include "CQelPToolbarSystemMenuButton.h"
#include "TestWindow.h"

namespace {

HMENU MakeFrameMenu(LPCTSTR lpszPopup) {
    HMENU hPopup = ::CreatePopupMenu();
    ::AppendMenu(hPopup, MF_STRING, 0xE100, _T("&New"));
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hPopup, lpszPopup);
    ::AppendMenu(hMenu, MF_STRING, 0xE146, _T("&Help"));
    return hMenu;
}

}  // namespace

TEST(FrameMenuBar, AFrameWithAWindowMenuMakesItsOwnMenuBar) {
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, _T("frame"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
    // Without a window menu there is nothing to make.
    EXPECT_EQ(nullptr, pFrame->m_Impl.CreateAutoMenuBar());
    HMENU hMenu = MakeFrameMenu(_T("&File"));
    ::SetMenu(pFrame->GetSafeHwnd(), hMenu);
    CQelPMenuBar* pBar = pFrame->m_Impl.CreateAutoMenuBar();
    ASSERT_NE(nullptr, pBar);
    EXPECT_EQ(pBar, pFrame->m_Impl.m_pMenuBar) << "the bar registered itself";
    EXPECT_EQ(0xE806, pBar->GetDlgCtrlID());
    EXPECT_EQ((DWORD)(WS_CHILD | WS_VISIBLE), pBar->GetStyle() & (WS_CHILD | WS_VISIBLE));
    EXPECT_EQ((DWORD)(CBRS_GRIPPER | CBRS_TOP | CBRS_HIDE_INPLACE),
              pBar->GetBarStyle() & (CBRS_GRIPPER | CBRS_TOP | CBRS_HIDE_INPLACE));
    EXPECT_EQ(0x34u, pBar->GetControlBarStyle() & 0x34);
    EXPECT_EQ(nullptr, ::GetMenu(pFrame->GetSafeHwnd())) << "the window menu left the frame";
    EXPECT_EQ(hMenu, pBar->GetMenu());
    EXPECT_EQ(hMenu, pBar->GetDefaultMenu());
    EXPECT_EQ(2, pBar->GetCount());
    // A second call makes no second bar.
    EXPECT_EQ(nullptr, pFrame->m_Impl.CreateAutoMenuBar());
    QelMenuHash.RemoveMenu(hMenu);
    pFrame->DestroyWindow();
}

TEST(FrameMenuBar, AnMDIFrameFeedsItsBarMenusAndTheMaximizedChildsButtons) {
    TestWindow host(0, true);
    CQelPMDIFrameWnd* pFrame = new CQelPMDIFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, _T("mdi"), WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 340), host.Wnd()));
    HMENU hDefault = MakeFrameMenu(_T("&File"));
    HMENU hDoc = MakeFrameMenu(_T("&Document"));
    pFrame->m_hMenuDefault = hDefault;
    CQelPMenuBar* pBar = new CQelPMenuBar;
    ASSERT_TRUE(pBar->Create(pFrame));
    EXPECT_EQ(pBar, pFrame->m_Impl.m_pMenuBar);
    EXPECT_EQ(hDefault, pBar->GetMenu());

    pFrame->OnUpdateFrameMenu(hDoc);
    EXPECT_EQ(hDoc, pBar->GetMenu());
    EXPECT_EQ(CString(_T("&Document")), pBar->GetButton(0)->m_strText);
    pFrame->OnUpdateFrameMenu(NULL);
    EXPECT_EQ(hDefault, pBar->GetMenu());

    CMDIChildWnd* pChild = new CMDIChildWnd;
    ASSERT_TRUE(
        pChild->Create(NULL, _T("child"), WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, pFrame));
    pFrame->MDIMaximize(pChild);
    pFrame->m_Impl.OnChangeMDIMaximize();
    ASSERT_TRUE(pBar->IsMaximizeMode());
    ASSERT_EQ(2 + 4, pBar->GetCount());
    EXPECT_TRUE(pBar->GetButton(0)->IsKindOf(RUNTIME_CLASS(CQelPToolbarSystemMenuButton)));
    EXPECT_EQ(3, pBar->GetSystemButtonsCount());

    pFrame->MDIRestore(pChild);
    pFrame->m_Impl.OnChangeMDIMaximize();
    EXPECT_FALSE(pBar->IsMaximizeMode());
    EXPECT_EQ(2, pBar->GetCount());

    pChild->DestroyWindow();
    pBar->DestroyWindow();
    delete pBar;
    QelMenuHash.RemoveMenu(hDoc);
    QelMenuHash.RemoveMenu(hDefault);
    pFrame->m_hMenuDefault = NULL;
    pFrame->DestroyWindow();
    ::DestroyMenu(hDoc);
}
