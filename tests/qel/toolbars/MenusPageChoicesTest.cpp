// The menus page as the user drives it: a frame menu or a context menu chosen
// in its list (the list's selection change reaches the page), a name the
// context-menu manager does not know, and the context menu's reset.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPContextMenuManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPMenuHash.h"
#include "CQelPMenuPage.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolbarCustomize.h"
#include "MessageBoxAnswerer.h"
#include "ToolbarTestState.h"

namespace menus_page_choices {

// A library frame with a menu bar showing its default menu (31700), the
// context menu 31701 registered, and the customization sheet open on the
// menus page.
struct OpenMenusPage {
    ToolbarTestState state;
    CQelPContextMenuManager contextMenus;
    CQelPFrameWnd* frame = new CQelPFrameWnd;  // deletes itself with its window
    CQelPMenuBar bar;
    CQelPToolbarCustomize* sheet = nullptr;
    CQelPMenuPage* page = nullptr;
    int savedAnimation = CQelPPopupMenu::m_nAnimationType;
    BOOL savedShadows = QelMenuShadows;
    OpenMenusPage() {
        CQelPMenuPage::m_nContextMenuX = CQelPMenuPage::m_nContextMenuY = 100;
        EXPECT_TRUE(contextMenus.AddMenu(L"编辑菜单", 31701));
        EXPECT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 300)));
        frame->m_hMenuDefault = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(31700));
        EXPECT_TRUE(bar.Create(frame));
        bar.SetDefaultMenuResId(31700);
        sheet = new CQelPToolbarCustomize(frame, FALSE, 0);
        page = sheet->GetMenuPage();
        sheet->SetActivePage(page);
        EXPECT_TRUE(sheet->Create());
    }
    ~OpenMenusPage() {
        if (QelCustomizeSheet == sheet && sheet->GetSafeHwnd()) sheet->DestroyWindow();
        QelMenuHash.RemoveMenu(bar.GetMenu());
        bar.DestroyWindow();
        frame->DestroyWindow();
        CQelPPopupMenu::m_nAnimationType = savedAnimation;
        QelMenuShadows = savedShadows;
    }
    // The user picks entry i of a list (-1: none): the list selects it and
    // tells the page of the change.
    static void Choose(CComboBox& list, int i) {
        list.SetCurSel(i);
        list.GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(list.GetDlgCtrlID(), CBN_SELCHANGE),
                                      (LPARAM)list.GetSafeHwnd());
    }
    CString Description() {
        CString s;
        page->GetDlgItemText(16506, s);
        return s;
    }
};

TEST(MenusPageChoices, AFrameMenuChosenInTheListIsShownAndNoChoiceShowsNothing) {
    OpenMenusPage m;
    ASSERT_NE(nullptr, m.page);
    ASSERT_EQ(1, m.page->m_wndMenuesList.GetCount());
    OpenMenusPage::Choose(m.page->m_wndMenuesList, -1);
    EXPECT_EQ(CString(), m.Description());
    EXPECT_EQ(nullptr, m.page->m_wndIcon.GetIcon());
    OpenMenusPage::Choose(m.page->m_wndMenuesList, 0);
    EXPECT_EQ(CString(L"默认应用程序菜单。在未打开任何文档时显示。"), m.Description());
    EXPECT_EQ(m.bar.GetDefaultMenu(), m.bar.GetMenu());
    // The page's own operation, by its name.
    m.page->OnSelChangeFrameMenu();
    EXPECT_EQ(m.bar.GetDefaultMenu(), m.bar.GetMenu());
}

TEST(MenusPageChoices, AContextMenuChosenInTheListOpensAndTheLineClosesIt) {
    OpenMenusPage m;
    ASSERT_EQ(2, m.page->m_wndContextMenus.GetCount());
    OpenMenusPage::Choose(m.page->m_wndContextMenus, 1);
    CQelPPopupMenu* pPopup = m.page->GetContextPopup();
    ASSERT_NE(nullptr, pPopup);
    EXPECT_TRUE(::IsWindowVisible(pPopup->GetSafeHwnd()));
    EXPECT_TRUE(m.page->m_wndResetMenuButton.IsWindowEnabled());
    {
        MessageBoxAnswerer answers;
        answers.Answer(L"是否确实要重置菜单“编辑菜单”?", IDYES);
        m.page->OnResetContextMenu();
        EXPECT_EQ(1u, answers.AnsweredWith(L"所有更改都将丢失!").size());
    }
    ASSERT_NE(nullptr, m.page->GetContextPopup()) << "reopened after the reset";
    OpenMenusPage::Choose(m.page->m_wndContextMenus, 0);
    EXPECT_EQ(nullptr, m.page->GetContextPopup());
    EXPECT_FALSE(m.page->m_wndResetMenuButton.IsWindowEnabled());
    // The page's own operation, by its name: the line stays chosen, nothing opens.
    m.page->OnSelChangeContextMenu();
    EXPECT_EQ(nullptr, m.page->GetContextPopup());
}

TEST(MenusPageChoices, ANameTheManagerDoesNotKnowOpensNothing) {
    OpenMenusPage m;
    const int i = m.page->m_wndContextMenus.AddString(L"未注册的菜单");
    ASSERT_GT(i, 0);
    OpenMenusPage::Choose(m.page->m_wndContextMenus, i);
    EXPECT_EQ(nullptr, m.page->GetContextPopup());
    EXPECT_FALSE(m.page->m_wndResetMenuButton.IsWindowEnabled());
}

}  // namespace menus_page_choices
