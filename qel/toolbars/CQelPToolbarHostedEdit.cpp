// CQelPToolbarHostedEdit: hover and context menu of the edits that toolbar
// buttons host (see the header).
#include "CQelPContextMenuManager.h"
#include "CQelPToolbarHostedEdit.h"

IMPLEMENT_DYNAMIC(CQelPToolbarHostedEdit, CQelPEdit)

BEGIN_MESSAGE_MAP(CQelPToolbarHostedEdit, CQelPEdit)
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, &CQelPToolbarHostedEdit::OnMouseLeave)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CQelPToolbarHostedEdit::CQelPToolbarHostedEdit() : m_bTracked(FALSE) {}

CQelPToolbarHostedEdit::~CQelPToolbarHostedEdit() {}

void CQelPToolbarHostedEdit::OnMouseMove(UINT nFlags, CPoint point) {
    SetButtonHot(TRUE);
    if (!m_bTracked) {
        TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, 0};
        m_bTracked = ::TrackMouseEvent(&tme);
    }
    CQelPEdit::OnMouseMove(nFlags, point);
}

LRESULT CQelPToolbarHostedEdit::OnMouseLeave(WPARAM, LPARAM) {
    m_bTracked = FALSE;
    if (::GetFocus() != m_hWnd) SetButtonHot(FALSE);
    return 0;
}

void CQelPToolbarHostedEdit::OnContextMenu(CWnd* /*pWnd*/, CPoint point) {
    const UINT uiMenu = GetButtonContextMenuID();
    if (uiMenu == 0) {
        Default();
        return;
    }
    CMenu menu;
    if (!menu.LoadMenu(uiMenu)) return;
    HMENU hPopup = ::GetSubMenu(menu.GetSafeHmenu(), 0);
    if (hPopup == NULL) return;
    if (g_pContextMenuManager != NULL) {
        g_pContextMenuManager->ShowPopupMenu(hPopup, point.x, point.y, this, TRUE);
        return;
    }
    ::TrackPopupMenu(hPopup, TPM_CENTERALIGN, point.x, point.y, 0, GetParent()->GetSafeHwnd(), NULL);
}
