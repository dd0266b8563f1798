// The Window menu of a library MDI frame with more documents than the
// system lists: the frame's own windows-dialog item takes the place of the
// system's "more windows" entry.
#include <afxres.h>
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPMDIFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "MDITestFrames.h"

namespace {

const UINT kWindowsDialogCommand = 0x7E51;

// The commands of the popup's items, separators as 0.
std::vector<UINT> Commands(CQelPPopupMenu* pMenu) {
    std::vector<UINT> ids;
    for (int i = 0; i < pMenu->GetMenuItemCount(); i++) {
        const CQelPToolbarButton* pItem = pMenu->GetMenuItem(i);
        ids.push_back(pItem == NULL || pItem->IsSeparator() ? 0 : pItem->m_nID);
    }
    return ids;
}

}  // namespace

TEST(MDIWindowList, WithTenDocumentsTheWindowsDialogItemReplacesTheMoreWindowsEntry) {
    MDIFrameHolder<DocumentFrame<>> holder(CRect(0, 0, 800, 600), FALSE);
    ASSERT_TRUE(holder.IsMade());
    DocumentFrame<>* pFrame = holder.get();
    for (int i = 0; i < 10; i++) {
        CString strName;
        strName.Format(L"doc%d", i);
        ASSERT_NE(nullptr, pFrame->Make(strName));
    }
    HMENU hWindow = ::CreatePopupMenu();
    ::AppendMenuW(hWindow, MF_STRING, ID_WINDOW_NEW, L"&New Window");
    HMENU hBar = ::CreateMenu();
    ::AppendMenuW(hBar, MF_POPUP, (UINT_PTR)hWindow, L"&Window");
    pFrame->MDISetMenu(CMenu::FromHandle(hBar), CMenu::FromHandle(pFrame->GetWindowMenuPopup(hBar)));
    pFrame->SendMessage(WM_MDIREFRESHMENU);
    ASSERT_EQ(hWindow, pFrame->m_hmenuWindow);
    // The system lists nine documents and its "more windows" entry.
    BOOL bMore = FALSE;
    for (int i = 0; i < ::GetMenuItemCount(hWindow); i++)
        bMore = bMore || ::GetMenuItemID(hWindow, i) == AFX_IDM_FIRST_MDICHILD + 9;
    ASSERT_TRUE(bMore);

    const struct {
        UINT nDialogCommand;
        UINT nLast;  // the last item of the popup
    } cases[] = {
        {0, AFX_IDM_FIRST_MDICHILD + 9},                 // the system's entry stays
        {kWindowsDialogCommand, kWindowsDialogCommand},  // the frame's item instead
    };
    for (const auto& c : cases) {
        pFrame->EnableWindowsDialog(c.nDialogCommand, L"&Windows...");
        HMENU hPopup = ::CreatePopupMenu();
        ::AppendMenuW(hPopup, MF_STRING, ID_WINDOW_NEW, L"&New Window");
        CQelPPopupMenu* pMenu = new CQelPPopupMenu;
        ASSERT_TRUE(pMenu->Create(pFrame, 10, 10, hPopup, FALSE, TRUE));
        const std::vector<UINT> ids = Commands(pMenu);
        pMenu->DestroyWindow();
        // New Window, a separator, nine documents and the last item.
        ASSERT_EQ(12u, ids.size()) << "dialog command " << c.nDialogCommand;
        EXPECT_EQ(0u, ids[1]);
        for (int i = 0; i < 9; i++) EXPECT_EQ(AFX_IDM_FIRST_MDICHILD + i, ids[2 + i]);
        EXPECT_EQ(c.nLast, ids[11]);
    }
    // With recently used menus on, the frame's item is always shown in short
    // menus. The list outlives the frame: later menus of this program must not
    // be personalized by it.
    EXPECT_TRUE(CQelPToolBar::IsAlwaysShownCommand(kWindowsDialogCommand));
    if (POSITION pos = QelAlwaysShownCommands.Find(kWindowsDialogCommand)) QelAlwaysShownCommands.RemoveAt(pos);
    pFrame->EnableWindowsDialog(0, NULL);
    pFrame->MDISetMenu(CMenu::FromHandle(pFrame->m_hMenuDefault), NULL);
    ::DestroyMenu(hBar);
}
