// The quick customize menus as a user opens them: the chevron of a docked bar
// clicked, its "添加或删除按钮" sub-menu and a bar's list below it opened
// with the keys; and the options button of a floating bar's mini frame.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CCustomizeButton.h"
#include "CQelPCustomizeMenuButton.h"
#include "CQelPFrameWnd.h"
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

}  // namespace quick_customize_menus
