// The grid's sorting and grouping: the sort and group state changes, the
// comparisons of items and rows, and the rebuild of the display list.
//
// A rebuild either sorts an array of the rows stably on the key set and then
// heads every run of equal group values with group rows (the default), or
// places the rows one by one (CQelPGridRowPlace.cpp). Both keep rows that
// compare equal on every key in the order of the row list, so the two paths
// show the same order. Without any key the rows keep their own order.
#include <afxwin.h>

#include <algorithm>
#include <cwchar>

#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "CQelPSortableArray.h"

namespace {

// -1, 0 or 1 as a is below, equal to or above b.
template <typename T>
int CompareSortValues(T a, T b) {
    return a < b ? -1 : (a == b ? 0 : 1);
}

// Orders two values of one VARIANT type; FALSE when the type is not ordered
// by value. Unsigned types compare as unsigned, so 0x80000000 sorts after 1.
BOOL CompareSortVariants(const VARIANT& a, const VARIANT& b, int& nResult) {
    switch (a.vt) {
    case VT_I2: nResult = CompareSortValues(a.iVal, b.iVal); return TRUE;
    case VT_UI2: nResult = CompareSortValues(a.uiVal, b.uiVal); return TRUE;
    case VT_I4: nResult = CompareSortValues(a.lVal, b.lVal); return TRUE;
    case VT_INT: nResult = CompareSortValues(a.intVal, b.intVal); return TRUE;
    case VT_UI4: nResult = CompareSortValues(a.ulVal, b.ulVal); return TRUE;
    case VT_UINT: nResult = CompareSortValues(a.uintVal, b.uintVal); return TRUE;
    case VT_R4: nResult = CompareSortValues(a.fltVal, b.fltVal); return TRUE;
    case VT_R8: nResult = CompareSortValues(a.dblVal, b.dblVal); return TRUE;
    case VT_DATE: nResult = CompareSortValues(a.date, b.date); return TRUE;
    // TRUE is stored as -1: as an unsigned byte it sorts after FALSE.
    case VT_BOOL: nResult = CompareSortValues((BYTE)a.boolVal, (BYTE)b.boolVal); return TRUE;
    case VT_UI1: nResult = CompareSortValues(a.bVal, b.bVal); return TRUE;
    case VT_I8: nResult = CompareSortValues(a.llVal, b.llVal); return TRUE;
    case VT_UI8: nResult = CompareSortValues(a.ullVal, b.ullVal); return TRUE;
    case VT_BSTR: {
        const HRESULT hr = ::VarBstrCmp(a.bstrVal, b.bstrVal, LOCALE_USER_DEFAULT, 0);
        nResult = hr == VARCMP_LT ? -1 : (hr == VARCMP_EQ ? 0 : 1);
        return TRUE;
    }
    default: return FALSE;
    }
}

}  // namespace

// ---- Sort and group state ----------------------------------------------------------------

void CQelPGridCtrl::RebuildAfterSortChange() {
    m_bRebuildTerminalItems = TRUE;
    m_bRowIndexValid = FALSE;
    if (GetSafeHwnd() == NULL) return;
    RepositionRows();
    AdjustLayout();
}

void CQelPGridCtrl::SetSortColumn(int nColumn, BOOL bAscending, BOOL bAdd) {
    BeginWaitCursor();
    SetCurSel(CQelPGridCellId(), 0, TRUE);
    m_Columns.SetSortColumn(nColumn, bAscending, bAdd);
    RebuildAfterSortChange();
    EndWaitCursor();
}

void CQelPGridCtrl::ToggleSortColumn(int nColumn) {
    if ((m_dwHeaderFlags & QelGridHeaderSort) == 0) return;
    const int nState = m_Columns.GetSortState(nColumn);
    if (m_Columns.IsMultipleSort() && nState == -1) {
        RemoveSortColumn(nColumn);
        RebuildAfterSortChange();
        return;
    }
    SetSortColumn(nColumn, nState < 1, m_Columns.IsMultipleSort());
}

void CQelPGridCtrl::RemoveSortColumn(int nColumn) {
    m_Columns.RemoveSortColumn(nColumn);
    m_bRebuildTerminalItems = TRUE;
    m_bRowIndexValid = FALSE;
}

int CQelPGridCtrl::InsertGroupColumn(int nPos, int nColumn) {
    const int nResult = m_Columns.InsertGroupColumn(nPos, nColumn);
    if (nResult < 0) return nResult;
    m_bRebuildTerminalItems = TRUE;
    m_bRowIndexValid = FALSE;
    if (GetSafeHwnd() != NULL) AdjustLayout();
    return nResult;
}

BOOL CQelPGridCtrl::RemoveGroupColumn(int nColumn) {
    if (m_Columns.RemoveGroupColumn(nColumn)) RebuildAfterSortChange();
    return TRUE;
}

BOOL CQelPGridCtrl::IsGrouping() const { return GetColumnsInfo().GetSortColumnCount() > 0; }

BOOL CQelPGridCtrl::GetSortKeysCache(int*& pKeys, int& nCount, int& nGroupCount) const {
    if (m_pSortKeys == NULL) return FALSE;
    pKeys = m_pSortKeys;
    nCount = m_nSortKeys;
    nGroupCount = m_nGroupKeys;
    return TRUE;
}

int CQelPGridCtrl::CollectSortKeys(CArray<int, int>& arrKeys) const {
    const int nCount = m_Columns.GetSortColumnCount() + m_Columns.GetGroupColumnCount();
    arrKeys.SetSize(nCount);
    if (nCount == 0) return 0;
    for (int i = 0; i < nCount; i++) arrKeys[i] = 0;
    const int nKeys = m_Columns.GetSortColumnsArray(arrKeys.GetData(), nCount);
    arrKeys.SetSize(nKeys);
    return nKeys;
}

// ---- Comparisons ------------------------------------------------------------------------------

int CQelPGridCtrl::CompareItems(CQelPGridItem* pItem1, CQelPGridItem* pItem2) {
    const VARIANT& var1 = pItem1->GetValue();
    const VARIANT& var2 = pItem2->GetValue();
    int nResult = 0;
    if (var1.vt == var2.vt && CompareSortVariants(var1, var2, nResult)) return nResult;

    const CString strText1 = pItem1->GetLabel();
    const CString strText2 = pItem2->GetLabel();
    if (!strText1.IsEmpty() || !strText2.IsEmpty()) {
        // Ordinal and case-sensitive: code unit by code unit.
        const int nText = wcscmp((LPCWSTR)strText1, (LPCWSTR)strText2);
        return CompareSortValues(nText, 0);
    }
    return CompareSortValues(pItem1->GetImage(), pItem2->GetImage());
}

int CQelPGridCtrl::CompareRows(CQelPGridRow* pRow1, CQelPGridRow* pRow2, int nColumn) {
    // A hierarchy keeps its order: children stay under their parent.
    if (!HasGroupColumns() && (pRow1->GetParent() != pRow2->GetParent() || pRow1->IsGroup() || pRow2->IsGroup()))
        return pRow1->GetRowId() - pRow2->GetRowId();
    if (pRow1->GetItemCount() == 0 || pRow2->GetItemCount() == 0) return 0;

    const int nState = m_Columns.GetSortState(nColumn);
    if (nState == 0 && !m_Columns.IsGroupColumn(nColumn)) return 0;
    if (nColumn < 0 || nColumn >= pRow1->GetItemCount() || nColumn >= pRow2->GetItemCount()) return 0;
    CQelPGridItem* pItem1 = pRow1->GetItem(nColumn);
    CQelPGridItem* pItem2 = pRow2->GetItem(nColumn);
    if (pItem1 == NULL || pItem2 == NULL) return 0;
    const int nResult = CompareItems(pItem1, pItem2);
    return nState < 0 ? -nResult : nResult;
}

int CQelPGridCtrl::CompareRowsByColumn(CQelPGridRow* pRow1, CQelPGridRow* pRow2, int nColumn) {
    const int nKey1 = GetRowSortKey(pRow1, nColumn);
    const int nKey2 = GetRowSortKey(pRow2, nColumn);
    if (nKey1 == -1 && nKey2 == -1) return CompareRows(pRow1, pRow2, nColumn);
    const int nState = m_Columns.GetSortState(nColumn);
    if (nState == 0 && !m_Columns.IsGroupColumn(nColumn)) return 0;
    return nState < 0 ? nKey2 - nKey1 : nKey1 - nKey2;
}

int CQelPGridCtrl::CompareBySortColumns(CQelPGridRow* pRow1, CQelPGridRow* pRow2) {
    if (m_pSortKeys == NULL) return 0;
    for (int i = 0; i < m_nSortKeys; i++) {
        const int nResult = i < m_nGroupKeys ? CompareRowsByColumn(pRow1, pRow2, m_pSortKeys[i])
                                             : CompareRows(pRow1, pRow2, m_pSortKeys[i]);
        if (nResult != 0) return nResult;
    }
    return 0;
}

// ---- Group captions ------------------------------------------------------------------------------

CString CQelPGridCtrl::GetGroupRowText(int nColumn, CQelPGridItem* pItem) {
    CString strText;
    strText.Format(_T("%s: %s"), (LPCTSTR)GetColumnName(nColumn), pItem != NULL ? (LPCTSTR)pItem->GetLabel() : _T(""));
    return strText;
}

BOOL CQelPGridCtrl::GetGroupRowValueText(CQelPGridRow* pRow, CString& strText) {
    if (pRow == NULL || !pRow->IsAutoGroup() || pRow->GetItemCount() == 0 || pRow->GetItem(0) == NULL) return FALSE;
    strText = pRow->GetItem(0)->GetLabel();
    return !strText.IsEmpty();
}

// ---- Rebuild ----------------------------------------------------------------------------------------

void CQelPGridCtrl::BuildGroups() {
    if (!IsSortedOrGrouped()) return;
    m_lstTerminalItems.RemoveAll();
    if (m_bUseQuickSort) {
        CArray<int, int> arrKeys;
        const int nKeys = CollectSortKeys(arrKeys);
        if (nKeys == 0)
            m_lstTerminalItems.AddTail(&m_lstItems);
        else
            BuildGroupsFromArray(arrKeys.GetData(), nKeys);
    } else {
        const BOOL bGrouped = HasGroupColumns();
        for (POSITION pos = m_lstItems.GetHeadPosition(); pos != NULL;) {
            CQelPGridRow* pRow = m_lstItems.GetNext(pos);
            pRow->m_nIdRow = -1;
            if (bGrouped)
                pRow->InsertGrouped(m_lstTerminalItems);
            else
                pRow->InsertSorted(m_lstTerminalItems);
        }
    }
    DeleteGroupRows(2);
}

int CQelPGridCtrl::FirstDifferingGroupLevel(CQelPGridRow* pPrev, CQelPGridRow* pRow) {
    for (int j = 0; j < m_nGroupKeys; j++)
        if (CompareRowsByColumn(pPrev, pRow, m_pSortKeys[j]) != 0) return j;
    return m_nGroupKeys;
}

void CQelPGridCtrl::BuildGroupsFromArray(int* pKeys, int nKeys) {
    CQelPSortableArray arrRows;
    arrRows.SetSize(0, std::max<INT_PTR>(16, m_lstItems.GetCount()));
    for (POSITION pos = m_lstItems.GetHeadPosition(); pos != NULL;) {
        CQelPGridRow* pRow = m_lstItems.GetNext(pos);
        // A group row without a value field is not placed, as on the
        // insertion path (else the sort-with-array option alone would decide
        // whether it shows): it keeps no place from an earlier layout.
        if (pRow->IsGroup() && !pRow->HasValueField()) {
            pRow->m_Rect.SetRectEmpty();
            continue;
        }
        arrRows.Add(pRow);
    }

    m_pSortKeys = pKeys;
    m_nSortKeys = nKeys;
    m_nGroupKeys = std::min(nKeys, m_Columns.GetGroupColumnCount());
    // Stable: rows equal on every key keep the order of the row list.
    CQelPGridRow** pFirst = arrRows.GetData();
    std::stable_sort(pFirst, pFirst + arrRows.GetSize(),
                     [this](CQelPGridRow* a, CQelPGridRow* b) { return CompareBySortColumns(a, b) < 0; });

    // The group rows of the current run, outermost first.
    CArray<CQelPGridRow*, CQelPGridRow*> arrRunGroups;
    arrRunGroups.SetSize(m_nGroupKeys);
    CQelPGridRow* pPrev = NULL;
    for (INT_PTR i = 0; i < arrRows.GetSize(); i++) {
        CQelPGridRow* pRow = arrRows[i];
        const POSITION posRow = m_lstTerminalItems.AddTail(pRow);
        const int nFirstNew = pPrev != NULL ? FirstDifferingGroupLevel(pPrev, pRow) : 0;
        for (int j = nFirstNew; j < m_nGroupKeys; j++) {
            const POSITION posGroup = CQelPGridRow::MakeGroupRow(this, m_lstTerminalItems, posRow, pRow, j,
                                                                 j > 0 ? arrRunGroups[j - 1] : NULL);
            arrRunGroups[j] = m_lstTerminalItems.GetAt(posGroup);
        }
        if (m_nGroupKeys > 0) pRow->JoinGroup(arrRunGroups[m_nGroupKeys - 1]);
        pPrev = pRow;
    }

    m_pSortKeys = NULL;
    m_nSortKeys = 0;
    m_nGroupKeys = 0;
}
