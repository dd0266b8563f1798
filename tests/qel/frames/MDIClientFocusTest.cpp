// Whether an MDI client area shows its tabs focused: the focus is inside
// it, or its frame is the detached frame the main frame's commands are for.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPMDIFrameWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "MDITestFrames.h"

TEST(MDIClientFocus, TheRememberedDetachedFramesTabsStayFocusedWithoutTheFocus) {
    MDIFrameHolder<DocumentFrame<>> holder(CRect(0, 0, 600, 400));
    ASSERT_TRUE(holder.IsMade());
    ASSERT_NE(nullptr, holder->Make(L"a.txt"));
    CQelPMainClientAreaWnd& client = holder.client();
    // The focus lies outside the client area.
    CWnd other;
    ASSERT_TRUE(
        other.CreateEx(0, AfxRegisterWndClass(0), L"other", WS_POPUP | WS_VISIBLE, CRect(700, 0, 760, 40), NULL, 0));
    other.SetFocus();
    ASSERT_FALSE(::GetFocus() == client.GetSafeHwnd() || ::IsChild(client.GetSafeHwnd(), ::GetFocus()));

    const HWND hwndSaved = CQelPMDIFrameWnd::s_hwndRememberedDetached;
    const struct {
        HWND hwndRemembered;
        BOOL bExpected;
    } cases[] = {
        {NULL, FALSE},
        {other.GetSafeHwnd(), FALSE},  // another frame is remembered
        {holder->GetSafeHwnd(), TRUE},
        {NULL, FALSE},
    };
    for (const auto& c : cases) {
        CQelPMDIFrameWnd::s_hwndRememberedDetached = c.hwndRemembered;
        client.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        EXPECT_EQ(c.bExpected, client.AreaFocused) << "remembered " << c.hwndRemembered;
    }
    CQelPMDIFrameWnd::s_hwndRememberedDetached = hwndSaved;
    other.DestroyWindow();
}
