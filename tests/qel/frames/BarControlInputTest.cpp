// The input of a bar's controls passes the dialog manager after the bar's
// owner chain: a click on a control of the bar is handed on to the control
// there (the message is then taken), while the bar window's own input stays
// the bar's.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "DockingFixture.h"

TEST(BarControlInput, AClickOnAControlOfTheBarReachesItThroughTheDialogManager) {
    CWnd owner;
    ASSERT_TRUE(
        owner.CreateEx(0, AfxRegisterWndClass(0), L"Owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), NULL, 0));
    FakeBar bar(200, 150);
    ASSERT_TRUE(bar.Make(&owner, 3));
    bar.MoveWindow(0, 0, 200, 150);
    const DWORD dwEdit = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
    CEdit first, second;
    ASSERT_TRUE(first.Create(dwEdit, CRect(5, 5, 150, 25), &bar, 11));
    ASSERT_TRUE(second.Create(dwEdit, CRect(5, 30, 150, 50), &bar, 12));
    first.SetFocus();
    ASSERT_EQ(first.GetSafeHwnd(), ::GetFocus());

    // A press on the second edit: the edit gets it and takes the focus.
    const LPARAM lPoint = MAKELPARAM(10, 8);
    MSG msg = {second.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, lPoint};
    EXPECT_TRUE(bar.PreTranslateMessage(&msg));
    EXPECT_EQ(second.GetSafeHwnd(), ::GetFocus());
    msg = {second.GetSafeHwnd(), WM_LBUTTONUP, 0, lPoint};
    EXPECT_TRUE(bar.PreTranslateMessage(&msg));

    // The bar window's own click is left to the bar.
    msg = {bar.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(180, 120)};
    EXPECT_FALSE(bar.PreTranslateMessage(&msg));
    if (::GetCapture() != NULL) ::ReleaseCapture();
    bar.DestroyWindow();
    owner.DestroyWindow();
}
