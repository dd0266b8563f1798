// The grid's Find dialog: one modeless dialog per grid, seeded with the
// process-wide last search text and flags, whose requests the grid answers
// with a search; closed when the grid goes.
#include <afxdlgs.h>
#include <afxwin.h>

#include <commdlg.h>

#include "CQelPGridCtrl.h"
#include "CQelPGridFindDlg.h"

BOOL CQelPGridCtrl::OpenFindDialog(BOOL bFindOnly) {
    if (m_pFindDlg != NULL) {
        if (m_pFindDlg->GetSafeHwnd() != NULL) m_pFindDlg->SetFocus();
        return TRUE;
    }
    if (GetSafeHwnd() == NULL) return FALSE;
    m_pFindDlg = new CQelPGridFindDlg(this);
    // The hook may change the process-wide last search text itself: the
    // dialog opens with it, and a later search without the dialog uses it.
    OnFindDialogCreated(LastSearchText());
    if (!m_pFindDlg->Create(bFindOnly, LastSearchText(), NULL, LastFindFlags(), this)) {
        // No window: the object does not delete itself.
        CQelPGridFindDlg* pDlg = m_pFindDlg;
        m_pFindDlg = NULL;
        pDlg->m_pGrid = NULL;
        delete pDlg;
        return FALSE;
    }
    return TRUE;
}

void CQelPGridCtrl::CloseFindDialog() {
    if (m_pFindDlg != NULL && m_pFindDlg->GetSafeHwnd() != NULL) m_pFindDlg->PostMessage(WM_CLOSE, 0, 0);
}

void CQelPGridCtrl::ForgetFindDialog(CQelPGridFindDlg* pDlg) {
    if (m_pFindDlg == pDlg) m_pFindDlg = NULL;
}

LRESULT CQelPGridCtrl::OnFindReplace(WPARAM, LPARAM) {
    if (m_pFindDlg != NULL) {
        if (m_pFindDlg->IsTerminating()) return 0;
        LastSearchText() = m_pFindDlg->GetFindString();
        LastFindFlags() = m_pFindDlg->m_fr.Flags;
        LastSearchScope() = 0x10 | (IsRowPreviewEnabled() ? 0x20 : 0);
        if (!Search(LastSearchText(), LastFindFlags(), LastSearchScope())) OnFindResult(LastSearchText());
        if (m_pFindDlg != NULL && m_pFindDlg->GetSafeHwnd() != NULL) m_pFindDlg->SetFocus();
        return 0;
    }
    if (!Search(LastSearchText(), LastFindFlags(), LastSearchScope())) OnFindResult(LastSearchText());
    if (GetSafeHwnd() != NULL) SetFocus();
    return 0;
}
