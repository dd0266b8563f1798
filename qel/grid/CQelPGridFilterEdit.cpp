// The filter bar's search edit: its text changes, focus and keys reach the grid.
#include "CQelPGridCtrl.h"
#include "CQelPGridFilterEdit.h"

BEGIN_MESSAGE_MAP(CQelPGridFilterEdit, CQelPEdit)
    ON_CONTROL_REFLECT_EX(EN_CHANGE, &CQelPGridFilterEdit::OnChange)
    ON_WM_SETFOCUS()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

BOOL CQelPGridFilterEdit::OnChange() {
    const BOOL bResult = CQelPEdit::OnChange();
    if (m_pGrid != NULL && m_pGrid->GetSafeHwnd() != NULL) {
        CString strText;
        GetWindowText(strText);
        m_pGrid->SetColumnFilterText(m_nColumn, strText);
    }
    return bResult;
}

void CQelPGridFilterEdit::OnSetFocus(CWnd* pOldWnd) {
    CQelPEdit::OnSetFocus(pOldWnd);
    if (m_pGrid != NULL && m_pGrid->GetSafeHwnd() != NULL) m_pGrid->SetFilterBarFocus(m_nColumn);
}

void CQelPGridFilterEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (m_pGrid != NULL && m_pGrid->GetSafeHwnd() != NULL) {
        if (nChar == VK_ESCAPE) {
            if (GetWindowTextLength() > 0)
                SetWindowText(_T(""));
            else
                m_pGrid->ClearFilterBar();
        } else if (nChar == VK_TAB) {
            m_pGrid->MoveFilterBarFocus((::GetKeyState(VK_SHIFT) & 0x8000) != 0);
        }
    }
    CQelPEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}
