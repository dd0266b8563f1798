// The quick customize menus as a user opens them: the chevron of a docked bar
// clicked, its "添加或删除按钮" sub-menu and a bar's list below it opened
// with the keys; and the options button of a floating bar's mini frame.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CCustomizeButton.h"
#include "CQelPContextMenuManager.h"
#include "CQelPCustomizeMenuButton.h"
#include "CQelPFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "MessagePump.h"
#include "ToolbarTestState.h"

namespace quick_customize_menus {

std::vector<CString> ItemTexts(CQelPPopupMenu* pMenu) {
    std::vector<CString> texts;
    for (int i = 0; pMenu != nullptr && i < pMenu->GetMenuItemCount(); i++) {
        CQelPToolbarButton* pItem = pMenu->GetMenuItem(i);
        texts.push_back(pItem->IsSeparator() ? CString(L"-") : pItem->m_strText);
    }
    return texts;
}

// The sub-menu of the first item, highlighted with Down (a sub-menu opened
// with the keys starts on its first item) and opened with Right.
CQelPPopupMenu* OpenFirstSubMenu(CQelPPopupMenu* pMenu) {
    if (pMenu == nullptr) return nullptr;
    if (pMenu->GetMenuBar()->GetHighlightedIndex() != 0) pMenu->SendMessage(WM_KEYDOWN, VK_DOWN);
    pMenu->SendMessage(WM_KEYDOWN, VK_RIGHT);
    auto* pItem = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pMenu->GetMenuItem(0));
    return pItem != nullptr ? pItem->m_pPopupMenu : nullptr;
}

// A library frame with one docked bar (30201, 30202, separator, 30203) that
// has a chevron with quick customization.
struct DockedQuickBar {
    ToolbarTestState state;
    CQelPFrameWnd* frame = new CQelPFrameWnd;  // deletes itself with its window
    CQelPToolBar bar;
    DockedQuickBar() {
        EXPECT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 500)));
        EXPECT_TRUE(frame->EnableDocking(CBRS_ALIGN_ANY));
        EXPECT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER, 7));
        EXPECT_TRUE(bar.LoadToolBar(30100));
        bar.SetWindowText(L"标准");
        bar.EnableCustomizeButton(TRUE, 0x9AFF, L"自定义...", TRUE);
        bar.SetEnabledAlignment(CBRS_ALIGN_ANY);
        frame->DockControlBar(&bar);
        frame->ShowWindow(SW_SHOWNOACTIVATE);
        frame->RecalcLayout();
        FlushEvents();
    }
    ~DockedQuickBar() {
        if (frame->GetSafeHwnd() != NULL) frame->DestroyWindow();
    }
    // The chevron pressed with the mouse; its menu.
    CQelPPopupMenu* ClickChevron() {
        CCustomizeButton* pChevron = bar.GetCustomizeButton();
        if (pChevron == nullptr) return nullptr;
        const CPoint pt = pChevron->Rect().CenterPoint();
        bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        return pChevron->m_pPopupMenu;
    }
};

TEST(QuickCustomizeMenus, TheAddOrRemoveSubMenuListsTheBarsAndTheBarsSubMenuItsButtons) {
    DockedQuickBar d;
    ASSERT_TRUE(d.bar.IsDocked());
    CQelPPopupMenu* pChevronMenu = d.ClickChevron();
    ASSERT_NE(nullptr, pChevronMenu);
    EXPECT_EQ((std::vector<CString>{L"添加或删除按钮(&A)"}), ItemTexts(pChevronMenu));

    CQelPPopupMenu* pBars = OpenFirstSubMenu(pChevronMenu);
    ASSERT_NE(nullptr, pBars);
    EXPECT_EQ((std::vector<CString>{L"标准", L"自定义..."}), ItemTexts(pBars))
        << "one sub-menu per bar of the row, then the customize item";

    CQelPPopupMenu* pList = OpenFirstSubMenu(pBars);
    ASSERT_NE(nullptr, pList);
    EXPECT_EQ((std::vector<CString>{L"Open", L"S&ave && close", L"Print", L"-", L"重置工具栏(&R)"}), ItemTexts(pList));
    EXPECT_EQ(&d.bar, CQelPCustomizeMenuButton::GetTargetToolbar());
    pChevronMenu->SendMessage(WM_CLOSE);
}

// A docked bar shows its chevron; floating, the bar has the options button
// of its mini frame instead and the chevron measures 0 x 0.
TEST(QuickCustomizeMenus, TheChevronOfAFloatingBarMeasuresNothing) {
    DockedQuickBar d;
    CCustomizeButton* pChevron = d.bar.GetCustomizeButton();
    ASSERT_NE(nullptr, pChevron);
    CClientDC dc(&d.bar);
    EXPECT_NE(CSize(0, 0), pChevron->OnCalculateSize(&dc, CSize(23, 22), TRUE));
    ASSERT_TRUE(d.bar.FloatControlBar(CRect(200, 150, 400, 250), 0, true));
    ASSERT_FALSE(d.bar.IsDocked());
    for (BOOL bHorz : {TRUE, FALSE}) EXPECT_EQ(CSize(0, 0), pChevron->OnCalculateSize(&dc, CSize(23, 22), bHorz));
    EXPECT_EQ(CSize(0, 0), pChevron->Rect().Size()) << "the layout gives it no room";
}

// What the user met in the options menu of a floating bar: the texts of the
// bar's sub-menu and of the list below its second item. It acts from a timer
// of this thread, inside the menu's own message loop, and closes the menu.
struct OptionsMenuWalk {
    std::vector<CString> barItems, listItems;
    CQelPToolBar* target = nullptr;
    bool listOpenAfterClick = false;
    static OptionsMenuWalk* current;
    static void CALLBACK Walk(HWND, UINT, UINT_PTR idEvent, DWORD) {
        ::KillTimer(NULL, idEvent);
        CQelPPopupMenu* pTop = CQelPPopupMenu::GetActiveMenu();
        if (pTop == nullptr) return;
        CQelPPopupMenu* pBarMenu = OpenFirstSubMenu(pTop);
        current->barItems = ItemTexts(pBarMenu);
        if (pBarMenu != nullptr && pBarMenu->GetMenuItemCount() > 1) {
            if (pBarMenu->GetMenuBar()->GetHighlightedIndex() != 1) pBarMenu->SendMessage(WM_KEYDOWN, VK_DOWN);
            pBarMenu->SendMessage(WM_KEYDOWN, VK_RIGHT);
            auto* pItem = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pBarMenu->GetMenuItem(1));
            CQelPPopupMenu* pList = pItem != nullptr ? pItem->m_pPopupMenu : nullptr;
            current->listItems = ItemTexts(pList);
            current->target = CQelPCustomizeMenuButton::GetTargetToolbar();
            // A click on the first item of the list.
            if (pList != nullptr && pList->GetMenuItemCount() > 0) {
                CWnd* pItemBar = pList->GetMenuBar();
                const CPoint pt = pList->GetMenuItem(0)->Rect().CenterPoint();
                pItemBar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
                pItemBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
                pItemBar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
                current->listOpenAfterClick = ::IsWindow(pList->GetSafeHwnd()) != FALSE;
            }
        }
        pTop->SendMessage(WM_CLOSE);
    }
};
OptionsMenuWalk* OptionsMenuWalk::current = nullptr;

TEST(QuickCustomizeMenus, TheOptionsMenuOfAFloatingBarListsItsButtonsBelowAddOrRemove) {
    DockedQuickBar d;
    CQelPContextMenuManager contextMenus;  // the options menu is the library's popup menu
    ASSERT_TRUE(d.bar.FloatControlBar(CRect(200, 150, 400, 250), 0, true));
    CQelPMiniFrameWnd* pMiniFrame = d.bar.GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pMiniFrame);
    pMiniFrame->SetCaptionButtons(QelMFB_CLOSE | QelMFB_OPTIONS);
    CQelPCaptionButton* pOptions = pMiniFrame->FindCaptionButton(QelMFHT_OPTIONS);
    ASSERT_NE(nullptr, pOptions);

    OptionsMenuWalk walk;
    OptionsMenuWalk::current = &walk;
    ::SetTimer(NULL, 0, 10, &OptionsMenuWalk::Walk);
    // A click on the options button of the caption: pressed, then released on it.
    CRect rectWindow;
    pMiniFrame->GetWindowRect(&rectWindow);
    const CPoint ptScreen = pOptions->GetRect().CenterPoint() + rectWindow.TopLeft();
    pMiniFrame->SendMessage(WM_NCMOUSEMOVE, QelMFHT_OPTIONS, MAKELPARAM(ptScreen.x, ptScreen.y));
    pMiniFrame->SendMessage(WM_NCLBUTTONDOWN, QelMFHT_OPTIONS, MAKELPARAM(ptScreen.x, ptScreen.y));
    CPoint ptClient = ptScreen;
    pMiniFrame->ScreenToClient(&ptClient);
    pMiniFrame->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptClient.x, ptClient.y));
    OptionsMenuWalk::current = nullptr;

    EXPECT_EQ((std::vector<CString>{L"自定义...", L"添加或删除按钮(&A)"}), walk.barItems);
    EXPECT_EQ((std::vector<CString>{L"Open", L"S&ave && close", L"Print", L"-", L"重置工具栏(&R)"}), walk.listItems)
        << "the list of the frame's bar, as below a chevron";
    EXPECT_EQ(&d.bar, walk.target);
    EXPECT_TRUE(walk.listOpenAfterClick) << "a click on an item leaves the list open";
    EXPECT_FALSE(d.bar.GetButton(0)->IsVisible()) << "the clicked item hid its button";
    EXPECT_TRUE(d.bar.GetButton(1)->IsVisible());
}

}  // namespace quick_customize_menus
