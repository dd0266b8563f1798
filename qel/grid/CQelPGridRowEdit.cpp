// A grid row's part in in-place editing: it finds the item that edits and
// passes the start and the end to it.
#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"

BOOL CQelPGridRow::OnEdit(LPPOINT lptClick) {
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL || !HasValueField() || pGrid->IsReadOnly()) return FALSE;
    if (lptClick != NULL) {
        for (INT_PTR i = 0; i < m_arrRowItems.GetSize(); i++) {
            CQelPGridItem* pItem = m_arrRowItems[i];
            if (!pItem->GetRect().PtInRect(*lptClick) || !pItem->IsEnabled()) continue;
            m_bInPlaceEdit = pItem->OnEdit(lptClick);
            return m_bInPlaceEdit;
        }
        return FALSE;
    }
    CQelPGridItem* pItem = pGrid->m_pSelItem;
    if (pItem == NULL || pItem->GetOwnerRow() != this) return FALSE;
    if (pItem->GetValue().vt == VT_BOOL) return TRUE;
    if (pItem->IsCheckItem() || !pItem->IsAllowEdit()) return FALSE;
    m_bInPlaceEdit = pItem->OnEdit(NULL);
    m_nUpdateState = 0;
    return m_bInPlaceEdit;
}

BOOL CQelPGridRow::OnEndEdit() {
    for (INT_PTR i = 0; i < m_arrRowItems.GetSize(); i++)
        if (m_arrRowItems[i]->IsInPlaceEditing()) m_arrRowItems[i]->OnEndEdit();
    m_bInPlaceEdit = FALSE;
    return TRUE;
}
