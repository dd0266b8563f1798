// A grid row's part in in-place editing: it finds the item that edits and
// passes the start and the end to it; the row's hit test and its double
// click.
#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "QelRegisteredMessages.h"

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

BOOL CQelPGridRow::OnUpdateValue() {
    for (INT_PTR i = 0; i < m_arrRowItems.GetSize(); i++) {
        CQelPGridItem* pItem = m_arrRowItems[i];
        if (!pItem->IsInPlaceEditing()) continue;
        if (!pItem->OnUpdateValue()) return FALSE;
        m_nUpdateState = 1;
    }
    return TRUE;
}

BOOL CQelPGridRow::OnEndEdit() {
    for (INT_PTR i = 0; i < m_arrRowItems.GetSize(); i++)
        if (m_arrRowItems[i]->IsInPlaceEditing()) m_arrRowItems[i]->OnEndEdit();
    m_bInPlaceEdit = FALSE;
    return TRUE;
}

CQelPGridRow* CQelPGridRow::HitTest(CPoint point, int& nColumn, CQelPGridItem*& pItem, int& nArea) {
    nColumn = -1;
    pItem = NULL;
    if (!m_Rect.PtInRect(point)) return NULL;
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL) {
        nArea = 1;
        return this;
    }
    const int nIndent = GetHierarchyLevel() * pGrid->GetLevelIndent();
    // The expand and check boxes sit left of the first displayed column's end.
    BOOL bBeyondTree = FALSE;
    const CQelPGridColumnsInfo& columns = pGrid->GetColumnsInfo();
    const int nFirst = columns.GetFirstVisibleColumn();
    if ((m_dwFlags & QelGridRowAutoGroup) == 0 && nFirst >= 0) {
        CRect rectFirst;
        columns.GetColumnRect(nFirst, rectFirst);
        bBeyondTree = point.x > rectFirst.right;
    }
    CRect rect;
    if (m_bGroup && pGrid->IsExpandBoxShown()) {
        GetExpandBoxRect(rect, nIndent);
        if (rect.PtInRect(point) && !bBeyondTree) {
            nArea = 0;
            return this;
        }
    }
    if (pGrid->HasRowCheckBoxes() && HasCheckBox()) {
        GetCheckBoxRect(rect, nIndent);
        if (rect.PtInRect(point) && !bBeyondTree) {
            nArea = 4;
            return this;
        }
    }
    if (HasValueField()) {
        for (INT_PTR i = 0; i < m_arrRowItems.GetSize(); i++) {
            int nItemArea = 2;
            if (m_arrRowItems[i]->HitTest(point, &nItemArea) == NULL) continue;
            pItem = m_arrRowItems[i];
            nColumn = (int)i;
            nArea = nItemArea;
            return this;
        }
    }
    nArea = 1;
    return this;
}

BOOL CQelPGridRow::OnDblClick(CPoint point) {
    int nColumn = -1;
    int nArea = 0;
    CQelPGridItem* pItem = NULL;
    HitTest(point, nColumn, pItem, nArea);
    if (m_pWndList != NULL && m_pWndList->NotifyOwner(QelM_GRID_ITEM_DBLCLICK, 0, (LPARAM)pItem) != 0) return TRUE;
    return pItem != NULL ? pItem->OnDblClk(point) : FALSE;
}
