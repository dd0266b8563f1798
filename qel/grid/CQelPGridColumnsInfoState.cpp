// The column table's filter-bar edits and the state the grid's registry
// operations write and read back.
#include "CQelPGridColumnsInfo.h"

BOOL CQelPGridColumnsInfo::SetFilterEdit(int nColumn, CWnd* pEdit) {
    if (!IsValidColumn(nColumn)) return FALSE;
    CQelPGridColumnsItem* pColumn = m_arrColumns[nColumn];
    if (pColumn->m_pFilterEdit == pEdit) return TRUE;
    if (pColumn->m_pFilterEdit != NULL) {
        if (pColumn->m_pFilterEdit->GetSafeHwnd() != NULL) pColumn->m_pFilterEdit->DestroyWindow();
        delete pColumn->m_pFilterEdit;
    }
    pColumn->m_pFilterEdit = pEdit;
    return TRUE;
}

void CQelPGridColumnsInfo::SetState(const CArray<int, int>& arrVisible, const CArray<int, int>& arrWidths,
                                    const CArray<int, int>& arrOrder, const CArray<int, int>& arrPriority,
                                    const CList<int, int>& lstGroups, const CMap<int, int, int, int>& mapSort) {
    for (INT_PTR i = 0; i < m_arrColumns.GetSize() && i < arrVisible.GetSize() && i < arrWidths.GetSize(); i++) {
        m_arrColumns[i]->m_bVisible = arrVisible[i] != 0;
        m_arrColumns[i]->m_nWidth = arrWidths[i];
    }
    m_arrColumnOrder.Copy(arrOrder);
    m_arrSortPriority.Copy(arrPriority);
    m_lstGroupingColumns.RemoveAll();
    for (POSITION pos = lstGroups.GetHeadPosition(); pos != NULL;) m_lstGroupingColumns.AddTail(lstGroups.GetNext(pos));
    m_mapSortColumn.RemoveAll();
    for (POSITION pos = mapSort.GetStartPosition(); pos != NULL;) {
        int nColumn = 0, nDirection = 0;
        mapSort.GetNextAssoc(pos, nColumn, nDirection);
        m_mapSortColumn.SetAt(nColumn, nDirection);
    }
}
