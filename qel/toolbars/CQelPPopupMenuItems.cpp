// The popup menu's item operations and its quick customize state (see
// CQelPPopupMenu.h).
#include "CQelPMenuBar.h"
#include "CQelPPopupMenu.h"

BOOL CQelPPopupMenu::m_bSavedRecentlyUsedMenus = TRUE;

int CQelPPopupMenu::InsertItem(const CQelPToolbarButton& button, int iInsertAt) {
    return GetMenuBar()->InsertButton(button, iInsertAt);
}

int CQelPPopupMenu::InsertSeparator(int iInsertAt) { return GetMenuBar()->InsertSeparator(iInsertAt); }

BOOL CQelPPopupMenu::RemoveItem(int iIndex) { return GetMenuBar()->RemoveButton(iIndex); }

void CQelPPopupMenu::RemoveAllItems() { GetMenuBar()->RemoveAllButtons(); }

void CQelPPopupMenu::EnterQuickCustomize() {
    m_bSavedRecentlyUsedMenus = CQelPMenuBar::IsRecentlyUsedMenus();
    CQelPMenuBar::SetRecentlyUsedMenus(FALSE);
    m_bQuickCustomize = TRUE;
}
