// A split menu button on a toolbar of a frame, as the user meets it: a click
// on its main part sends its own command to the frame; a click on its arrow
// opens its menu, and an item clicked there sends the item's command to the
// frame and closes the menu.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "MessagePump.h"
#include "ToolbarTestState.h"

namespace split_menu_button_use {

const UINT kSplitCmd = 0x8C01;
const UINT kFirstItem = 0x8C10;

// A library frame that handles the test's commands and records those it runs.
class CommandFrame : public CQelPFrameWnd {
public:
    std::vector<UINT> m_commands;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
        if (nID >= 0x8C00 && nID < 0x8D00 && nCode == CN_COMMAND) {
            if (pHandlerInfo == NULL) m_commands.push_back(nID);
            return TRUE;
        }
        return CQelPFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};

// A press and release of the left button at a client point of a window, with
// the cursor put there first (a bar's button reads the cursor's position).
void ClickAt(CWnd* pWnd, CPoint pt) {
    CPoint ptScreen = pt;
    pWnd->ClientToScreen(&ptScreen);
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    pWnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    if (::IsWindow(pWnd->GetSafeHwnd())) pWnd->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    FlushEvents();
}

TEST(SplitMenuButtonUse, TheMainPartSendsItsCommandAndAnItemOfTheArrowsMenuSendsTheItems) {
    ToolbarTestState state;
    CommandFrame* pFrame = new CommandFrame;
    ASSERT_TRUE(pFrame->Create(AfxRegisterWndClass(0), _T("frame"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 440)));
    pFrame->ShowWindow(SW_SHOW);
    {
        CQelPToolBar bar;
        ASSERT_TRUE(bar.Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800 - 30));
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenu(hMenu, MF_STRING, kFirstItem, _T("&One"));
        ::AppendMenu(hMenu, MF_STRING, kFirstItem + 1, _T("&Two"));
        bar.InsertButton(new CQelPToolbarMenuButton(kSplitCmd, hMenu, -1, _T("Split")));
        ::DestroyMenu(hMenu);
        bar.SetWindowPos(NULL, 0, 0, 400, 40, SWP_NOZORDER | SWP_NOACTIVATE);
        bar.AdjustLocations();
        bar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        FlushEvents();
        auto* pButton = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar.GetButton(0));
        ASSERT_NE(nullptr, pButton);
        ASSERT_FALSE(pButton->m_rectArrow.IsRectEmpty()) << "the painted button has its arrow";

        ClickAt(&bar, CPoint(pButton->Rect().left + 3, pButton->Rect().CenterPoint().y));
        EXPECT_FALSE(pButton->IsMenuOpen()) << "the main part opens nothing";
        EXPECT_EQ(std::vector<UINT>({kSplitCmd}), pFrame->m_commands) << "the main part sends the button's command";

        pFrame->m_commands.clear();
        ClickAt(&bar, pButton->m_rectArrow.CenterPoint());
        ASSERT_TRUE(pButton->IsMenuOpen()) << "the arrow opens the menu";
        EXPECT_TRUE(pFrame->m_commands.empty()) << "the arrow sends no command";
        CQelPPopupMenu* pMenu = pButton->m_pPopupMenu;
        ASSERT_EQ(2, pMenu->GetMenuItemCount());
        const HWND hwndMenu = pMenu->GetSafeHwnd();
        ClickAt(pMenu->GetMenuBar(), pMenu->GetMenuItem(1)->Rect().CenterPoint());
        PumpUntil([&] { return !pFrame->m_commands.empty(); }, 3000);
        EXPECT_EQ(std::vector<UINT>({kFirstItem + 1}), pFrame->m_commands) << "the item's command reached the frame";
        EXPECT_FALSE(::IsWindow(hwndMenu));
        EXPECT_FALSE(pButton->IsMenuOpen());
        bar.DestroyWindow();
    }
    pFrame->DestroyWindow();
}

}  // namespace split_menu_button_use
