// The popup menu's item operations and its quick customize state (see
// CQelPPopupMenu.h).
#include "CQelPMenuBar.h"
#include "CQelPPopupMenu.h"

BOOL CQelPPopupMenu::m_bSavedRecentlyUsedMenus = TRUE;

void CQelPPopupMenu::EnterQuickCustomize() {
    m_bSavedRecentlyUsedMenus = CQelPMenuBar::IsRecentlyUsedMenus();
    CQelPMenuBar::SetRecentlyUsedMenus(FALSE);
    m_bQuickCustomize = TRUE;
}
