// Find in the grid: one search from the cell after the active one, row after
// row (or column after column) in display order, each item's label tested
// with the rules of the request (match case, whole word, whole cell); the
// match is selected and reported to the owner with QelM_GRID_FIND_RESULT. The
// last search text, flags and scope are kept for the whole process, so that
// a search repeated from any grid finds what the last one looked for.
//
// A grid without an active item searches from its very first cell: that cell
// is tested too, where a search from an active item starts after it.
#include <afxwin.h>

#include <commdlg.h>

#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "QelRegisteredMessages.h"

namespace {

// Scope bits.
const DWORD FindScopeByColumns = 0x01;
const DWORD FindScopeWholeCell = 0x02;
const DWORD FindTargetItems = 0x10;
const DWORD FindTargetPreview = 0x20;

// The characters that end a word.
const WCHAR FindWordDelimiters[] = L" \t\n,./?<>;:\"'{[}]~`%^&*()-+=!";

BOOL IsFindDelimiter(WCHAR c) { return c != 0 && wcschr(FindWordDelimiters, c) != NULL; }

}  // namespace

// ---- The process-wide search memory ------------------------------------------------------------

CString& CQelPGridCtrl::LastSearchText() {
    static CString s_strText;
    return s_strText;
}

DWORD& CQelPGridCtrl::LastFindFlags() {
    static DWORD s_dwFlags = FR_DOWN;
    return s_dwFlags;
}

DWORD& CQelPGridCtrl::LastSearchScope() {
    static DWORD s_dwScope = FindTargetItems;
    return s_dwScope;
}

void CQelPGridCtrl::ResetSearchMemory() {
    LastSearchText().Empty();
    LastFindFlags() = FR_DOWN;
    LastSearchScope() = FindTargetItems;
}

// ---- One search ---------------------------------------------------------------------------------

BOOL CQelPGridCtrl::GetSearchFlags(QelP_GRID_SEARCH_PARAMS* pParams, DWORD dwFindFlags, DWORD dwScope) {
    pParams->bForward = (dwFindFlags & FR_DOWN) != 0;
    pParams->bMatchCase = (dwFindFlags >> 2) & 1;
    pParams->bWholeWord = (dwFindFlags >> 1) & 1;
    pParams->nReserved2 = 0;
    pParams->bWholeCell = (dwScope >> 1) & 1;
    pParams->bByColumns = dwScope & FindScopeByColumns;
    pParams->dwTargets = dwScope & 0xF0;
    return pParams->bByColumns;
}

BOOL CQelPGridCtrl::Search(const CString& strText, DWORD dwFindFlags, DWORD dwScope) {
    if (m_bVirtualMode) return FALSE;
    QelP_GRID_SEARCH_PARAMS params = {strText, 0, TRUE, TRUE, FALSE, FALSE, TRUE, FALSE, FindTargetItems, 0};
    GetSearchFlags(&params, dwFindFlags, dwScope);
    if ((dwFindFlags & (FR_REPLACE | FR_REPLACEALL)) != 0) return FALSE;
    BeginWaitCursor();
    CQelPGridCellId found(-1, -1);
    const BOOL bFound = Find(&found, -1, -1, &params);
    EndWaitCursor();
    if (!bFound) return FALSE;
    OnFindItemFound(strText, found.m_nRow, found.m_nColumn);
    return TRUE;
}

void CQelPGridCtrl::OnFindItemFound(LPCTSTR lpszText, int nRow, int nColumn) {
    SetCurSel(CQelPGridCellId(nRow, nColumn), GRID_SEL_BY_KEY | GRID_SEL_NEW, TRUE);
    if (CQelPGridRow* pRow = GetCurSel()) EnsureVisible(pRow, FALSE);
    if (nColumn >= 0) EnsureColumnVisible(nColumn);
    QelP_GRID_FIND_RESULT_INFO info = {0, nRow, nColumn, lpszText};
    NotifyOwner(QelM_GRID_FIND_RESULT, (WPARAM)GetDlgCtrlIdOrZero(), (LPARAM)&info);
}

void CQelPGridCtrl::OnFindResult(LPCTSTR lpszText) {
    QelP_GRID_FIND_RESULT_INFO info = {0, -1, -1, lpszText};
    NotifyOwner(QelM_GRID_FIND_RESULT, (WPARAM)GetDlgCtrlIdOrZero(), (LPARAM)&info);
}

// ---- The walk -----------------------------------------------------------------------------------

BOOL CQelPGridCtrl::IsCellInGrid(const CQelPGridCellId& id) {
    return id.m_nColumn >= 0 && id.m_nColumn < GetColumnsInfo().GetColumnCount(FALSE) && id.m_nRow >= 0 &&
           id.m_nRow < GetVisibleRowCount(FALSE);
}

CQelPGridCellId CQelPGridCtrl::GetNextSearchPosition(int nRow, int nColumn, BOOL bForward, BOOL bByColumns) {
    if (nRow < 0 && nColumn < 0 && !(nRow == -2 && nColumn == -2)) return CQelPGridCellId(nRow, nColumn);
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    const int nPos = nColumn >= 0 ? columns.GetColumnPos(nColumn) : -1;
    const int nLastPos = columns.GetColumnCount(TRUE) - 1;
    const int nLastRow = GetVisibleRowCount(FALSE) - 1;
    if (!bByColumns) {
        if (bForward) {
            if (nPos >= 0 && nPos < nLastPos) return CQelPGridCellId(nRow, columns.GetColumnAtPos(nPos + 1));
            return CQelPGridCellId(nRow >= 0 && nRow < nLastRow ? nRow + 1 : 0, columns.GetColumnAtPos(0));
        }
        if (nPos > 0 && nPos <= nLastPos) return CQelPGridCellId(nRow, columns.GetColumnAtPos(nPos - 1));
        return CQelPGridCellId(nRow > 0 && nRow <= nLastRow ? nRow - 1 : nLastRow, columns.GetColumnAtPos(nLastPos));
    }
    if (bForward) {
        if (nRow >= 0 && nRow < nLastRow) return CQelPGridCellId(nRow + 1, nColumn);
        return CQelPGridCellId(0, columns.GetColumnAtPos(nPos >= 0 && nPos < nLastPos ? nPos + 1 : 0));
    }
    if (nRow > 0 && nRow <= nLastRow) return CQelPGridCellId(nRow - 1, nColumn);
    return CQelPGridCellId(nLastRow, columns.GetColumnAtPos(nPos > 0 && nPos <= nLastPos ? nPos - 1 : nLastPos));
}

BOOL CQelPGridCtrl::Find(CQelPGridCellId* pFound, int nRow, int nColumn, QelP_GRID_SEARCH_PARAMS* pParams) {
    if (pFound == NULL || pParams == NULL || pParams->lpszText == NULL || pParams->lpszText[0] == 0 || m_bVirtualMode)
        return FALSE;
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    const int nRows = GetVisibleRowCount(FALSE);
    CQelPGridCellId next;
    CQelPGridCellId start(nRow, nColumn);
    if (nRow < 0 && nColumn < 0 && !(nRow == -2 && nColumn == -2)) start = GetCurSelItemID();
    if (start.m_nRow < 0 && start.m_nColumn < 0 && !(start.m_nRow == -2 && start.m_nColumn == -2)) {
        // No active item: the very first cell in search order is tested too.
        next = pParams->bForward ? CQelPGridCellId(0, columns.GetColumnAtPos(0))
                                 : CQelPGridCellId(nRows - 1, columns.GetColumnAtPos(columns.GetColumnCount(TRUE) - 1));
    } else {
        next = GetNextSearchPosition(start.m_nRow, start.m_nColumn, pParams->bForward, pParams->bByColumns);
        if (next.m_nRow < 0) next.m_nRow = pParams->bForward ? 0 : nRows - 1;
    }
    *pFound = next;
    if (!IsCellInGrid(next)) return FALSE;

    CList<CQelPGridRow*, CQelPGridRow*>& lst = PlacementList();
    if (!pParams->bByColumns) {
        int nStartColumn = next.m_nColumn;
        for (POSITION pos = lst.FindIndex(next.m_nRow); pos != NULL;) {
            CQelPGridRow* pRow = pParams->bForward ? lst.GetNext(pos) : lst.GetPrev(pos);
            if (pRow == NULL || !pRow->IsShownAfterFilter()) continue;
            if ((pParams->dwTargets & FindTargetItems) != 0) {
                pFound->m_nRow = pRow->GetRowId();
                if (SearchRows(pRow, &pFound->m_nColumn, nStartColumn, pParams)) return TRUE;
                nStartColumn = pParams->bForward ? columns.GetColumnAtPos(0)
                                                 : columns.GetColumnAtPos(columns.GetColumnCount(TRUE) - 1);
            }
            if ((pParams->dwTargets & FindTargetPreview) != 0) {
                int nPos = -1;
                if (MatchText(pRow, &nPos, 0, pParams)) {
                    *pFound = CQelPGridCellId(pRow->GetRowId(), -1);
                    return TRUE;
                }
            }
        }
        return FALSE;
    }

    if ((pParams->dwTargets & FindTargetItems) == 0) return FALSE;
    const int nVisible = columns.GetColumnCount(TRUE);
    // The walk starts at the cell's column: a column not shown is never
    // reached, so nothing is searched.
    const int nCellPos = columns.GetColumnPos(next.m_nColumn);
    if (nCellPos < 0) return FALSE;
    int nStartRow = next.m_nRow;
    for (int i = 0; i < nVisible; i++) {
        const int nPos = pParams->bForward ? i : nVisible - 1 - i;
        if (pParams->bForward ? nPos < nCellPos : nPos > nCellPos) continue;
        const int nCol = columns.GetColumnAtPos(nPos);
        pFound->m_nColumn = nCol;
        if (SearchColumn(nCol, &pFound->m_nRow, nStartRow, pParams)) return TRUE;
        nStartRow = pParams->bForward ? 0 : nRows - 1;
    }
    return FALSE;
}

BOOL CQelPGridCtrl::SearchRows(CQelPGridRow* pRow, int* pnColumn, int nStartColumn, QelP_GRID_SEARCH_PARAMS* pParams) {
    if (pRow == NULL || !pRow->HasValueField()) return FALSE;
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    const int nVisible = columns.GetColumnCount(TRUE);
    BOOL bStarted = FALSE;
    for (int i = 0; i < nVisible; i++) {
        const int nCol = columns.GetColumnAtPos(pParams->bForward ? i : nVisible - 1 - i);
        if (!bStarted && nCol != nStartColumn) continue;
        bStarted = TRUE;
        if (nCol < 0 || nCol >= pRow->GetItemCount()) continue;
        CQelPGridItem* pItem = pRow->GetItem(nCol);
        if (pItem == NULL) continue;
        *pnColumn = nCol;
        if (MatchItem(pItem, pParams)) return TRUE;
    }
    return FALSE;
}

BOOL CQelPGridCtrl::SearchColumn(int nColumn, int* pnRow, int nStartRow, QelP_GRID_SEARCH_PARAMS* pParams) {
    if (nColumn < 0 || nColumn >= GetColumnsInfo().GetColumnCount(FALSE) || nStartRow < 0) return FALSE;
    CList<CQelPGridRow*, CQelPGridRow*>& lst = PlacementList();
    for (POSITION pos = lst.FindIndex(nStartRow); pos != NULL;) {
        CQelPGridRow* pRow = pParams->bForward ? lst.GetNext(pos) : lst.GetPrev(pos);
        if (pRow == NULL || !pRow->IsShownAfterFilter() || !pRow->HasValueField() || nColumn >= pRow->GetItemCount())
            continue;
        CQelPGridItem* pItem = pRow->GetItem(nColumn);
        if (pItem == NULL) continue;
        *pnRow = pRow->GetRowId();
        if (MatchItem(pItem, pParams)) return TRUE;
    }
    return FALSE;
}

// ---- Matching -----------------------------------------------------------------------------------

BOOL CQelPGridCtrl::MatchItem(CQelPGridItem* pItem, QelP_GRID_SEARCH_PARAMS* pParams) {
    if (pItem == NULL || pParams->lpszText == NULL) return FALSE;
    CString strLabel = pItem->GetLabel();
    CString strText = pParams->lpszText;
    if (pParams->bMatchCase && !pParams->bWholeWord && !pParams->bWholeCell) return strLabel.Find(strText) >= 0;
    if (!pParams->bMatchCase) {
        strLabel.MakeUpper();
        strText.MakeUpper();
    }
    if (pParams->bWholeCell) return strLabel == strText;
    if (!pParams->bWholeWord || pParams->bStartsWith) {
        const int nPos = strLabel.Find(strText);
        return pParams->bStartsWith ? nPos == 0 : nPos >= 0;
    }
    int nFrom = 0;
    for (;;) {
        const int nPos = strLabel.Find(strText, nFrom);
        if (nPos < 0) return FALSE;
        const int nEnd = nPos + strText.GetLength();
        const BOOL bStartsWord = nPos == 0 || IsFindDelimiter(strLabel[nPos - 1]);
        const BOOL bEndsWord = nEnd >= strLabel.GetLength() || IsFindDelimiter(strLabel[nEnd]);
        if (bStartsWord && bEndsWord) return TRUE;
        if (strText.IsEmpty() || nEnd >= strLabel.GetLength()) return FALSE;
        nFrom = nEnd;
    }
}

BOOL CQelPGridCtrl::MatchText(CQelPGridRow* pRow, int* pnPos, int nStart, QelP_GRID_SEARCH_PARAMS* pParams) {
    if (pRow == NULL || pParams->lpszText == NULL) return FALSE;
    CString strPreview;
    pRow->GetPreviewText(strPreview);
    CString strText = pParams->lpszText;
    if (pParams->bMatchCase) {
        if (nStart < 0 || nStart > strPreview.GetLength()) return FALSE;
        const int nPos = strPreview.Find(strText, nStart);
        if (pnPos != NULL) *pnPos = nPos;
        return nPos >= 0;
    }
    strPreview.MakeUpper();
    strText.MakeUpper();
    return strPreview.Find(strText) >= 0;
}
