// The drop-down lists of the tasks pane's Back and Forward buttons follow
// the history position, a Forward entry beyond the list takes one step, and
// the pages menu button shows the active page's name.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPCommandManager.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPTasksPaneHistoryButton.h"
#include "CQelPTasksPaneMenuButton.h"
#include "TasksPaneFixture.h"

using namespace taskstest;

namespace {

// The item texts of a history button's menu, each checked to carry the
// button's command.
std::vector<CString> HistoryMenuItems(CQelPTasksPaneHistoryButton* pButton) {
    std::vector<CString> items;
    HMENU hMenu = pButton->CreateMenu();
    if (hMenu == NULL) return items;
    CMenu menu;
    menu.Attach(hMenu);
    for (int i = 0; i < menu.GetMenuItemCount(); i++) {
        CString strItem;
        menu.GetMenuString(i, strItem, MF_BYPOSITION);
        EXPECT_EQ(pButton->m_nID, menu.GetMenuItemID(i)) << i;
        items.push_back(strItem);
    }
    return items;
}

CQelPTasksPaneMenuButton* PagesMenuButton(CQelPToolBar& bar) {
    for (int i = 0; i < bar.GetCount(); i++)
        if (CQelPTasksPaneMenuButton* p = DYNAMIC_DOWNCAST(CQelPTasksPaneMenuButton, bar.GetButton(i))) return p;
    return NULL;
}

}  // namespace

TEST(TasksPaneHistoryMenus, BackAndForwardListTheirPagesNearestFirstAsThePositionMoves) {
    TasksPaneFixture f;
    f.pane.EnableHistoryMenuButtons(TRUE);
    ASSERT_TRUE(f.Create(L"P0"));
    for (LPCTSTR name : {L"P1", L"P2", L"P3", L"P4"}) f.pane.AddPage(name);
    for (int page : {1, 2, 3, 4}) f.pane.SetActivePage(page);
    CQelPTasksPaneHistoryButton* pBack = f.pane.GetNavigationToolBar().m_pBtnBack;
    CQelPTasksPaneHistoryButton* pForward = f.pane.GetNavigationToolBar().m_pBtnForward;
    ASSERT_NE(nullptr, pBack);
    ASSERT_NE(nullptr, pForward);
    CQelPTasksPaneMenuButton* pPages = PagesMenuButton(f.pane.GetNavigationToolBar());
    ASSERT_NE(nullptr, pPages);

    const struct {
        UINT command;  // 0: none
        int position;
        std::vector<CString> back, forward;
        LPCTSTR page;
    } steps[] = {
        {0, 4, {L"P3", L"P2", L"P1", L"P0"}, {}, L"P4"},   {17020, 3, {L"P2", L"P1", L"P0"}, {L"P4"}, L"P3"},
        {17020, 2, {L"P1", L"P0"}, {L"P3", L"P4"}, L"P2"}, {17020, 1, {L"P0"}, {L"P2", L"P3", L"P4"}, L"P1"},
        {17021, 2, {L"P1", L"P0"}, {L"P3", L"P4"}, L"P2"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.position);
        if (s.command != 0) f.pane.SendMessage(WM_COMMAND, s.command);
        ASSERT_EQ(s.position, f.pane.GetHistoryPosition());
        EXPECT_EQ(s.back, HistoryMenuItems(pBack));
        EXPECT_EQ(s.forward, HistoryMenuItems(pForward));
        EXPECT_EQ(CString(s.page), pPages->m_strText);
    }

    // Forward's drop-down: an index at or beyond the pages ahead takes one step.
    pForward->m_bClickedOnMenu = TRUE;
    QelLastMenuCommandIndex = 2;
    f.pane.SendMessage(WM_COMMAND, 17021);
    EXPECT_EQ(3, f.pane.GetHistoryPosition());
}

// A history button keeps its image in the toolbar's own strip: making one
// leaves the process-wide command images alone (an image index of the
// pane's strip written there would give menus and toolbars that show the
// Back and Forward commands an unrelated image of the shared strip).
TEST(TasksPaneHistoryButton, MakingOneLeavesTheSharedCommandImagesAlone) {
    const UINT uiCommand = QelTasksCmdBack;
    const int nBefore = GetCommandManager()->GetCommandImage(uiCommand);
    CQelPTasksPaneHistoryButton button(uiCommand, nBefore + 3, L"后退");
    EXPECT_EQ(nBefore + 3, button.GetImage());
    EXPECT_EQ(nBefore, GetCommandManager()->GetCommandImage(uiCommand));
}
