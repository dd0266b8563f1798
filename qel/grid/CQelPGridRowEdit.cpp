// A grid row's part in in-place editing: it finds the item that edits and
// passes the start and the end to it; the row's hit test and its double
// click.
#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "QelRegisteredMessages.h"

BOOL CQelPGridRow::OnEdit(LPPOINT lptClick) {
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL || !HasValueField() || !pGrid->IsEditable()) return FALSE;
    if (lptClick != NULL) {
        // The search stops at the first enabled item under the point that
        // opens an editor.
        for (INT_PTR i = 0; i < m_arrRowItems.GetSize(); i++) {
            CQelPGridItem* pItem = m_arrRowItems[i];
            if (!pItem->GetRect().PtInRect(*lptClick) || !pItem->IsEnabled()) continue;
            m_bInPlaceEdit = pItem->OnEdit(lptClick);
            if (m_bInPlaceEdit) return TRUE;
        }
        return FALSE;
    }
    // The grid's current item of this row (in virtual mode the grid keeps
    // no item pointer: the item comes from the active identifier).
    CQelPGridItem* pItem = CurrentItemOfRow();
    if (pItem == NULL) return FALSE;
    if (pItem->GetValue().vt == VT_BOOL) return TRUE;
    if (pItem->IsCheckItem() || !pItem->IsAllowEdit()) return FALSE;
    m_bInPlaceEdit = pItem->OnEdit(NULL);
    m_nUpdateState = 0;
    return m_bInPlaceEdit;
}

BOOL CQelPGridRow::OnUpdateValue() {
    // Outside an edit the current item's value stands as it is: the grid
    // reports it as the item's change.
    if (!m_bInPlaceEdit) {
        CQelPGridItem* pItem = CurrentItemOfRow();
        if (pItem != NULL) OnItemChanged(pItem, m_nIdRow, pItem->GetColumnId());
        return TRUE;
    }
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

BOOL CQelPGridRow::IsEditTextChanged() {
    if (m_nUpdateState == 0) return TRUE;
    if (m_nUpdateState == 2 || !m_bInPlaceEdit) return FALSE;
    for (INT_PTR i = 0; i < m_arrRowItems.GetSize(); i++) {
        CQelPGridItem* pItem = m_arrRowItems[i];
        CWnd* pEdit = pItem->GetInPlaceWnd();
        if (pEdit == NULL || pEdit->GetSafeHwnd() == NULL) continue;
        CString strText;
        pEdit->GetWindowText(strText);
        if (strText == pItem->FormatItem()) continue;
        m_nUpdateState = 0;
        return TRUE;
    }
    return FALSE;
}

namespace {

// The first item window that GetWindow gives, while the row edits.
template <typename GetWindow>
CWnd* FirstItemWindow(const CArray<CQelPGridItem*, CQelPGridItem*>& arrItems, BOOL bEditing, GetWindow getWindow) {
    if (!bEditing) return NULL;
    for (INT_PTR i = 0; i < arrItems.GetSize(); i++) {
        CWnd* pWnd = getWindow(arrItems[i]);
        if (pWnd != NULL) return pWnd;
    }
    return NULL;
}

}  // namespace

CWnd* CQelPGridRow::GetInPlaceEdit() const {
    return FirstItemWindow(m_arrRowItems, m_bInPlaceEdit, [](CQelPGridItem* p) { return p->GetInPlaceWnd(); });
}

CWnd* CQelPGridRow::GetInPlaceCombo() const {
    return FirstItemWindow(m_arrRowItems, m_bInPlaceEdit, [](CQelPGridItem* p) { return p->GetComboWnd(); });
}

CWnd* CQelPGridRow::GetInPlaceSpin() const {
    return FirstItemWindow(m_arrRowItems, m_bInPlaceEdit, [](CQelPGridItem* p) { return p->GetSpinWnd(); });
}

BOOL CQelPGridRow::OnClickValue(UINT uiMsg, CPoint point) {
    if (!m_bInPlaceEdit) return FALSE;
    for (INT_PTR i = 0; i < m_arrRowItems.GetSize(); i++)
        if (m_arrRowItems[i]->GetRect().PtInRect(point)) return m_arrRowItems[i]->OnClickValue(uiMsg, point);
    return FALSE;
}

void CQelPGridRow::OnRClickValue(CPoint point, BOOL bSelChanged) {
    if (m_bInPlaceEdit) return;
    int nColumn = -1;
    int nArea = 0;
    CQelPGridItem* pItem = NULL;
    HitTest(point, nColumn, pItem, nArea);
    if (pItem != NULL) pItem->OnRClickValue(point, bSelChanged);
}

CQelPGridItem* CQelPGridRow::CurrentItemOfRow() const {
    if (m_pWndList == NULL) return NULL;
    CQelPGridItem* pItem = m_pWndList->GetCurSelItem(const_cast<CQelPGridRow*>(this));
    return pItem != NULL && pItem->GetOwnerRow() == this ? pItem : NULL;
}

void CQelPGridRow::OnSelectCombo() {
    CQelPGridItem* pItem = CurrentItemOfRow();
    if (pItem != NULL && pItem->IsInPlaceEditing() && pItem->GetComboWnd() != NULL) pItem->OnSelectCombo();
}

void CQelPGridRow::OnCloseCombo() {
    CQelPGridItem* pItem = CurrentItemOfRow();
    if (pItem != NULL && pItem->IsInPlaceEditing()) pItem->OnCloseCombo();
}

BOOL CQelPGridRow::PushChar(UINT nChar) {
    CQelPGridItem* pItem = CurrentItemOfRow();
    return pItem != NULL ? pItem->PushChar(nChar) : FALSE;
}

BOOL CQelPGridRow::OnKillFocus(CWnd* pNewWnd) {
    CQelPGridItem* pItem = CurrentItemOfRow();
    return pItem != NULL ? pItem->OnKillFocus(pNewWnd) : TRUE;
}

BOOL CQelPGridRow::CanEndEdit() {
    CQelPGridItem* pItem = CurrentItemOfRow();
    if (pItem == NULL || !pItem->IsInPlaceEditing() || pItem->GetInPlaceWnd() == NULL) return TRUE;
    return pItem->CanEndEdit();
}

HBRUSH CQelPGridRow::OnCtlColor(CDC* pDC, UINT nCtlColor) {
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid != NULL) {
        const QelP_GRID_COLOR_DATA& colors = pGrid->m_ColorData;
        if (colors.m_clrText != QelNoColor) pDC->SetTextColor(colors.m_clrText);
        if (m_bGroup && pGrid->m_brGroupBackground.GetSafeHandle() != NULL) {
            if (colors.m_GroupColors.HasFill()) pDC->SetBkColor(colors.m_GroupColors.m_clrBackground);
            return (HBRUSH)pGrid->m_brGroupBackground.GetSafeHandle();
        }
        if (pGrid->m_brBackground.GetSafeHandle() != NULL) {
            if (colors.m_clrBackground != QelNoColor) pDC->SetBkColor(colors.m_clrBackground);
            return (HBRUSH)pGrid->m_brBackground.GetSafeHandle();
        }
    }
    return m_arrRowItems.GetSize() > 0 ? m_arrRowItems[0]->OnCtlColor(pDC, nCtlColor) : NULL;
}
