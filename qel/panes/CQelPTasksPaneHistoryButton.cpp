// Back and Forward with the history lists (see the header).
#include "CQelPPopupMenuBar.h"
#include "CQelPTasksPane.h"
#include "CQelPTasksPaneHistoryButton.h"

IMPLEMENT_SERIAL(CQelPTasksPaneHistoryButton, CQelPToolbarMenuButton, 1)

CQelPTasksPaneHistoryButton::CQelPTasksPaneHistoryButton() : m_pPane(NULL), m_lstNames(10) {}

CQelPTasksPaneHistoryButton::CQelPTasksPaneHistoryButton(UINT uiID, int iImage, LPCTSTR lpszText, BOOL bUserButton)
    : CQelPTasksPaneHistoryButton() {
    m_nID = uiID;
    m_bUserButton = bUserButton;
    // The image is one of the toolbar's own strip, never the command manager's.
    m_bLocked = TRUE;
    SetImage(iImage);
    m_strText = lpszText != NULL ? lpszText : _T("");
}

CQelPTasksPaneHistoryButton::~CQelPTasksPaneHistoryButton() {}

void CQelPTasksPaneHistoryButton::RebuildMenu() {
    if (m_pPane == NULL) return;
    if (m_nID == QelTasksCmdBack)
        m_pPane->GetBackHistoryNames(m_lstNames);
    else
        m_pPane->GetForwardHistoryNames(m_lstNames);
    CMenu menu;
    if (!menu.CreatePopupMenu()) return;
    for (POSITION pos = m_lstNames.GetHeadPosition(); pos != NULL;)
        menu.AppendMenu(MF_STRING, m_nID, m_lstNames.GetNext(pos));
    CreateFromMenu(menu.GetSafeHmenu());
    menu.DestroyMenu();
}

void CQelPTasksPaneHistoryButton::OnParentChanged(CWnd* pWndParent) {
    CQelPToolbarMenuButton::OnParentChanged(pWndParent);
    m_pPane = CQelPTasksPane::FromToolbarWindow(pWndParent);
    if (pWndParent != NULL && !pWndParent->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar))) m_bDrawDownArrow = TRUE;
}
