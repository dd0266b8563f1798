// The grid's column state in the registry: one key per grid id and profile
// below the workspace's "QelPGrids" section, holding the columns'
// visibility, widths, display order, sort priority, groups and sort
// directions, and the column chooser's rectangle and flags. Loading checks
// every entry before it changes anything, so a key written for another
// column set (or damaged) leaves the grid as it was.
#include <afxtempl.h>

#include "CQelPGridColumnChooser.h"
#include "CQelPGridCtrl.h"
#include "CQelPRegistry.h"
#include "CQelPWorkspace.h"

namespace {

// Value names of the key (their spelling is that of keys already written).
const TCHAR kColumns[] = _T("Columns");
const TCHAR kColumnWidth[] = _T("ColumnWidth");
const TCHAR kColumnOrder[] = _T("ColumnOrder");
const TCHAR kSortingPriority[] = _T("ColumnSortingPriority");
const TCHAR kGroupping[] = _T("Groupping");
const TCHAR kChooserPos[] = _T("LastFieldChooserPos");
const TCHAR kChooserVisible[] = _T("IsFieldChooserVisible");
const TCHAR kChooserThemed[] = _T("IsFieldChooserThemed");
const TCHAR kSortColumns[] = _T("SortColumns");

// Every entry names a column of the table, none twice.
template <class Walk>
BOOL AreDistinctColumns(int nColumns, Walk walk) {
    CArray<BYTE, BYTE> arrSeen;
    arrSeen.SetSize(nColumns);
    for (int i = 0; i < nColumns; i++) arrSeen[i] = 0;
    BOOL bValid = TRUE;
    walk([&](int nColumn) {
        if (nColumn < 0 || nColumn >= nColumns || arrSeen[nColumn] != 0)
            bValid = FALSE;
        else
            arrSeen[nColumn] = 1;
    });
    return bValid;
}

BOOL IsColumnArray(int nColumns, const CArray<int, int>& arr) {
    return AreDistinctColumns(nColumns, [&](auto visit) {
        for (INT_PTR i = 0; i < arr.GetSize(); i++) visit(arr[i]);
    });
}

BOOL IsColumnList(int nColumns, const CList<int, int>& lst) {
    return AreDistinctColumns(nColumns, [&](auto visit) {
        for (POSITION pos = lst.GetHeadPosition(); pos != NULL;) visit(lst.GetNext(pos));
    });
}

// Keys name columns and every direction is 1 or -1.
BOOL IsSortMap(int nColumns, const CMap<int, int, int, int>& map) {
    for (POSITION pos = map.GetStartPosition(); pos != NULL;) {
        int nColumn = 0, nDirection = 0;
        map.GetNextAssoc(pos, nColumn, nDirection);
        if (nColumn < 0 || nColumn >= nColumns || (nDirection != 1 && nDirection != -1)) return FALSE;
    }
    return TRUE;
}

}  // namespace

void CQelPGridCtrl::GetRegistrySection(CString& strSection, LPCTSTR lpszProfile, int nId) {
    strSection.Empty();
    CQelPWorkspace* pWorkspace = GetWorkspace();
    if (pWorkspace == NULL || AfxGetApp() == NULL) return;
    // Without the application's registry key the workspace has no path of
    // its own, and the section name alone would sit below the user's root.
    if (pWorkspace->GetRegSectionPath(NULL).IsEmpty()) return;
    const CString strPath = pWorkspace->GetRegSectionPath(_T("QelPGrids"));
    strSection.Format(_T("%sQelPGrid-%d"), (LPCTSTR)(strPath + (lpszProfile != NULL ? lpszProfile : _T(""))), nId);
}

BOOL CQelPGridCtrl::SaveState(LPCTSTR lpszProfile, int nId) {
    CString strSection;
    GetRegistrySection(strSection, lpszProfile, nId);
    if (strSection.IsEmpty()) return FALSE;

    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
    if (pReg == NULL || !pReg->CreateKey(strSection)) return FALSE;

    CQelPGridColumnsInfo& columns = GetColumnsInfo();
    CArray<int, int> arrVisible, arrWidths;
    for (int i = 0; i < columns.GetColumnCount(); i++) {
        const CQelPGridColumnsItem* pColumn = columns.GetColumn(i);
        arrVisible.Add(pColumn->m_bVisible ? 1 : 0);
        arrWidths.Add(pColumn->m_nWidth);
    }
    CArray<int, int> arrOrder, arrPriority;
    arrOrder.Copy(columns.GetColumnOrder());
    arrPriority.Copy(columns.GetSortPriority());
    CList<int, int> lstGroups;
    const CList<int, int>& lstSource = columns.GetGroupColumns();
    for (POSITION pos = lstSource.GetHeadPosition(); pos != NULL;) lstGroups.AddTail(lstSource.GetNext(pos));
    CMap<int, int, int, int> mapSort;
    const CMap<int, int, int, int>& mapSource = columns.GetSortColumns();
    for (POSITION pos = mapSource.GetStartPosition(); pos != NULL;) {
        int nColumn = 0, nDirection = 0;
        mapSource.GetNextAssoc(pos, nColumn, nDirection);
        mapSort.SetAt(nColumn, nDirection);
    }
    CRect rectChooser = m_rectColumnChooser;

    // Every value is written even after a failed one; the answer reports
    // whether all of them landed.
    BOOL bWritten = pReg->WriteSerializable(kColumns, arrVisible);
    bWritten &= pReg->WriteSerializable(kColumnWidth, arrWidths);
    bWritten &= pReg->WriteSerializable(kColumnOrder, arrOrder);
    bWritten &= pReg->WriteSerializable(kSortingPriority, arrPriority);
    bWritten &= pReg->WriteSerializable(kGroupping, lstGroups);
    bWritten &= pReg->WriteRect(kChooserPos, rectChooser);
    bWritten &= pReg->WriteInt(kChooserVisible, m_bColumnChooserVisible ? 1 : 0);
    bWritten &= pReg->WriteInt(kChooserThemed, m_bColumnChooserThemed);
    bWritten &= pReg->WriteSerializable(kSortColumns, mapSort);
    return bWritten ? TRUE : FALSE;
}

BOOL CQelPGridCtrl::LoadState(LPCTSTR lpszProfile, int nId) {
    CString strSection;
    GetRegistrySection(strSection, lpszProfile, nId);
    if (strSection.IsEmpty()) return FALSE;

    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, TRUE);
    if (pReg == NULL || !pReg->Open(strSection)) return FALSE;

    CQelPGridColumnsInfo& columns = GetColumnsInfo();
    const int nColumns = columns.GetColumnCount();
    CArray<int, int> arrVisible, arrWidths;
    pReg->ReadSerializable(kColumns, arrVisible);
    pReg->ReadSerializable(kColumnWidth, arrWidths);
    if (arrVisible.GetSize() != nColumns || arrWidths.GetSize() != nColumns) return FALSE;
    for (int i = 0; i < nColumns; i++)
        if (arrWidths[i] < 0) return FALSE;

    // A missing value leaves its collection empty, the rectangle and the
    // flags as they are.
    CArray<int, int> arrOrder, arrPriority;
    CList<int, int> lstGroups;
    CMap<int, int, int, int> mapSort;
    CRect rectChooser = m_rectColumnChooser;
    int nVisible = m_bColumnChooserVisible, nThemed = m_bColumnChooserThemed;
    pReg->ReadSerializable(kColumnOrder, arrOrder);
    pReg->ReadSerializable(kSortingPriority, arrPriority);
    pReg->ReadSerializable(kGroupping, lstGroups);
    pReg->ReadRect(kChooserPos, rectChooser);
    pReg->ReadInt(kChooserVisible, nVisible);
    pReg->ReadInt(kChooserThemed, nThemed);
    pReg->ReadSerializable(kSortColumns, mapSort);

    // An entry that names no column, a column named twice or a direction
    // other than 1 or -1 would leave the table inconsistent: refuse the key.
    if (!IsColumnArray(nColumns, arrOrder) || !IsColumnArray(nColumns, arrPriority) ||
        !IsColumnList(nColumns, lstGroups) || !IsSortMap(nColumns, mapSort))
        return FALSE;
    // The display order lists shown columns only: a hidden one in it would
    // be drawn.
    for (INT_PTR i = 0; i < arrOrder.GetSize(); i++)
        if (arrVisible[arrOrder[i]] == 0) return FALSE;

    columns.SetState(arrVisible, arrWidths, arrOrder, arrPriority, lstGroups, mapSort);
    m_rectColumnChooser = rectChooser;
    m_bColumnChooserVisible = nVisible != 0;
    m_bColumnChooserThemed = nThemed;
    // A chooser that is open already takes the themed look read back.
    if (m_bColumnChooserThemed && m_pColumnChooser != NULL) {
        m_pColumnChooser->GetListBox().SetThemed(TRUE);
        if (m_pColumnChooser->GetListBox().GetSafeHwnd() != NULL) m_pColumnChooser->GetListBox().Invalidate();
    }
    // The column table's after-load hook.
    columns.OnColumnsChanged();
    RebuildAfterSortChange();
    return TRUE;
}
