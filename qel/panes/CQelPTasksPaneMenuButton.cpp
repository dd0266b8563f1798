// The pages menu button of the tasks pane's navigation toolbar (see the header).
#include "CQelPPopupMenu.h"
#include "CQelPTasksPane.h"
#include "CQelPTasksPaneMenuButton.h"

IMPLEMENT_SERIAL(CQelPTasksPaneMenuButton, CQelPToolbarMenuButton, 1)

CQelPTasksPaneMenuButton::CQelPTasksPaneMenuButton() : m_pPane(NULL) {}

CQelPTasksPaneMenuButton::CQelPTasksPaneMenuButton(HMENU hMenu) : CQelPTasksPaneMenuButton() {
    m_nID = QelMenuSubMenuId;
    // A button of the toolbar's own: it takes nothing from the command manager.
    m_bLocked = TRUE;
    m_iImage = -1;
    CreateFromMenu(hMenu);
}

CQelPTasksPaneMenuButton::~CQelPTasksPaneMenuButton() {}

HMENU CQelPTasksPaneMenuButton::CreateMenu() const { return m_pPane != NULL ? m_pPane->CreatePagesMenu() : NULL; }

CQelPPopupMenu* CQelPTasksPaneMenuButton::CreatePopupMenu() {
    CQelPPopupMenu* pMenu = new CQelPPopupMenu;
    pMenu->SetRightAlign(TRUE);
    return pMenu;
}

void CQelPTasksPaneMenuButton::OnParentChanged(CWnd* pWndParent) {
    CQelPToolbarMenuButton::OnParentChanged(pWndParent);
    m_pPane = CQelPTasksPane::FromToolbarWindow(pWndParent);
}
