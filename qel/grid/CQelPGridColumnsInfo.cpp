// The grid's column table: records, display walk, widths (zoomed and
// stretched), sort directions and groups, and the header geometry.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CQelPGridColumnsInfo.h"
#include "CQelPGridCtrl.h"

namespace {
// The index a kept column index becomes when the columns from nFrom on move
// by nDelta.
int ShiftedColumnIndex(int nColumn, int nFrom, int nDelta) { return nColumn >= nFrom ? nColumn + nDelta : nColumn; }
}  // namespace

CQelPGridColumnsInfo::CQelPGridColumnsInfo()
    : m_mapSortColumn(10),
      m_lstGroupingColumns(10),
      m_bHeaderCheckBox(FALSE),
      m_nHeaderCheckState(0),
      m_bAutoSize(FALSE),
      m_nTotalWidth(0),
      m_bMultipleSort(FALSE),
      m_nFreezeColumns(-1),
      m_nFrozenWidth(0),
      m_bGroupByBoxLook(FALSE),
      m_nHighlightedItem(-1),
      m_nHighlightedItemBtn(-1),
      m_pWndList(NULL),
      m_bDrawingBorder(TRUE) {}

CQelPGridColumnsInfo::~CQelPGridColumnsInfo() {
    for (INT_PTR i = m_arrColumns.GetSize() - 1; i >= 0; i--) delete m_arrColumns[i];
    m_arrColumns.RemoveAll();
}

// ---- Columns ----------------------------------------------------------------------

int CQelPGridColumnsInfo::InsertColumn(int nPos, LPCTSTR lpszName, int nWidth, int iImage, int nItemAlign,
                                       int nHeaderAlign, BOOL bVisible, BOOL bFixedWidth, BOOL bMultiLineHeader,
                                       BOOL bOwnWidth) {
    const int nCount = (int)m_arrColumns.GetSize();
    if (nPos < 0 || nPos >= nCount)
        nPos = nCount;
    else
        ShiftColumnIndexes(nPos, 1);
    m_arrColumns.InsertAt(nPos, new CQelPGridColumnsItem(lpszName, nWidth, iImage, nItemAlign, nHeaderAlign, bVisible,
                                                         bFixedWidth, bMultiLineHeader, bOwnWidth));
    // A display order lists every visible column: a new visible one joins it at the end.
    if (bVisible && m_arrColumnOrder.GetSize() > 0) m_arrColumnOrder.Add(nPos);
    OnColumnsChanged();
    return nPos;
}

BOOL CQelPGridColumnsInfo::DeleteColumn(int nColumn) {
    if (!IsValidColumn(nColumn)) return FALSE;
    delete m_arrColumns[nColumn];
    m_arrColumns.RemoveAt(nColumn);

    m_mapSortColumn.RemoveKey(nColumn);
    POSITION pos = m_lstGroupingColumns.Find(nColumn);
    if (pos != NULL) m_lstGroupingColumns.RemoveAt(pos);
    for (CArray<int, int>* pArray : {&m_arrColumnOrder, &m_arrSortPriority})
        for (INT_PTR i = pArray->GetSize() - 1; i >= 0; i--)
            if ((*pArray)[i] == nColumn) pArray->RemoveAt(i);
    ShiftColumnIndexes(nColumn + 1, -1);
    OnColumnsChanged();
    return TRUE;
}

void CQelPGridColumnsInfo::ShiftColumnIndexes(int nFrom, int nDelta) {
    CMap<int, int, int, int> mapShifted(10);
    for (POSITION pos = m_mapSortColumn.GetStartPosition(); pos != NULL;) {
        int nColumn = 0;
        int nState = 0;
        m_mapSortColumn.GetNextAssoc(pos, nColumn, nState);
        mapShifted.SetAt(ShiftedColumnIndex(nColumn, nFrom, nDelta), nState);
    }
    m_mapSortColumn.RemoveAll();
    for (POSITION pos = mapShifted.GetStartPosition(); pos != NULL;) {
        int nColumn = 0;
        int nState = 0;
        mapShifted.GetNextAssoc(pos, nColumn, nState);
        m_mapSortColumn.SetAt(nColumn, nState);
    }
    for (POSITION pos = m_lstGroupingColumns.GetHeadPosition(); pos != NULL;) {
        int& nColumn = m_lstGroupingColumns.GetNext(pos);
        nColumn = ShiftedColumnIndex(nColumn, nFrom, nDelta);
    }
    for (CArray<int, int>* pArray : {&m_arrColumnOrder, &m_arrSortPriority})
        for (INT_PTR i = 0; i < pArray->GetSize(); i++) (*pArray)[i] = ShiftedColumnIndex((*pArray)[i], nFrom, nDelta);
}

void CQelPGridColumnsInfo::DeleteAllColumns() {
    for (INT_PTR i = m_arrColumns.GetSize() - 1; i >= 0; i--) delete m_arrColumns[i];
    m_arrColumns.RemoveAll();
    m_mapSortColumn.RemoveAll();
    m_lstGroupingColumns.RemoveAll();
    m_arrColumnOrder.RemoveAll();
    m_arrSortPriority.RemoveAll();
    OnColumnsChanged();
}

int CQelPGridColumnsInfo::GetColumnCount(BOOL bVisibleOnly) const {
    if (!bVisibleOnly) return (int)m_arrColumns.GetSize();
    int nCount = 0;
    for (INT_PTR i = 0; i < m_arrColumns.GetSize(); i++) nCount += m_arrColumns[i]->m_bVisible ? 1 : 0;
    return nCount;
}

CQelPGridColumnsItem* CQelPGridColumnsInfo::GetColumn(int nColumn) const {
    return IsValidColumn(nColumn) ? m_arrColumns[nColumn] : NULL;
}

// ---- Display walk ---------------------------------------------------------------------

int CQelPGridColumnsInfo::GetNextColumn(int& nCursor) const {
    if (m_arrColumnOrder.GetSize() > 0) {
        // Entries outside the table (a stale order) are stepped over.
        while (nCursor < m_arrColumnOrder.GetSize()) {
            const int nColumn = m_arrColumnOrder[nCursor++];
            if (IsValidColumn(nColumn)) return nColumn;
        }
        return -1;
    }
    while (nCursor < m_arrColumns.GetSize()) {
        const int nColumn = nCursor++;
        if (m_arrColumns[nColumn]->m_bVisible) return nColumn;
    }
    return -1;
}

int CQelPGridColumnsInfo::GetEndPos() const {
    return m_arrColumnOrder.GetSize() > 0 ? (int)m_arrColumnOrder.GetSize() : (int)m_arrColumns.GetSize();
}

int CQelPGridColumnsInfo::GetFirstVisibleColumn() const {
    int nCursor = 0;
    return nCursor != GetEndPos() ? GetNextColumn(nCursor) : -1;
}

int CQelPGridColumnsInfo::GetLastVisibleColumn() const {
    int nLast = -1;
    for (int nCursor = 0; nCursor != GetEndPos();) {
        const int nColumn = GetNextColumn(nCursor);
        if (nColumn < 0) break;
        nLast = nColumn;
    }
    return nLast;
}

int CQelPGridColumnsInfo::GetColumnPos(int nColumn) const {
    if (!IsColumnVisible(nColumn)) return -1;
    int nPos = 0;
    for (int nCursor = 0; nCursor != GetEndPos(); nPos++) {
        const int nWalked = GetNextColumn(nCursor);
        if (nWalked < 0) break;
        if (nWalked == nColumn) return nPos;
    }
    return -1;
}

int CQelPGridColumnsInfo::GetColumnAtPos(int nPos) const {
    if (nPos < 0 || nPos >= GetColumnCount(TRUE)) return -1;
    int nIndex = 0;
    for (int nCursor = 0; nCursor != GetEndPos(); nIndex++) {
        const int nColumn = GetNextColumn(nCursor);
        if (nColumn < 0) break;
        if (nIndex == nPos) return nColumn;
    }
    return -1;
}

int CQelPGridColumnsInfo::GetColumnOrderArray(int* pArray, int nCount) const {
    if (pArray == NULL) return 0;
    if (nCount == -1) nCount = GetColumnCount();
    int nWritten = 0;
    if (m_arrColumnOrder.GetSize() > 0) {
        for (INT_PTR i = 0; i < m_arrColumnOrder.GetSize() && nWritten < nCount; i++)
            if (IsColumnVisible(m_arrColumnOrder[i])) pArray[nWritten++] = m_arrColumnOrder[i];
    } else {
        for (int nColumn = 0; nColumn < m_arrColumns.GetSize() && nWritten < nCount; nColumn++)
            if (m_arrColumns[nColumn]->m_bVisible) pArray[nWritten++] = nColumn;
    }
    return nWritten;
}

BOOL CQelPGridColumnsInfo::MoveColumn(int nPos, int nColumn) {
    if (!IsColumnVisible(nColumn) || nPos < 0) return FALSE;
    const int nVisible = GetColumnCount(TRUE);
    CArray<int, int> arrOld;
    arrOld.SetSize(nVisible);
    for (int i = 0; i < nVisible; i++) arrOld[i] = 0;
    const int nOld = GetColumnOrderArray(arrOld.GetData(), nVisible);
    if (nOld == 0) return FALSE;
    // A place at or beyond the end is the last place.
    nPos = std::min(nPos, nVisible - 1);

    m_arrColumnOrder.SetSize(nVisible);
    int nFrom = 0;
    for (int nSlot = 0; nSlot < nVisible; nSlot++) {
        if (nSlot == nPos) {
            m_arrColumnOrder[nSlot] = nColumn;
            continue;
        }
        while (nFrom < nOld && arrOld[nFrom] == nColumn) nFrom++;
        m_arrColumnOrder[nSlot] = nFrom < nOld ? arrOld[nFrom++] : nColumn;
    }
    OnColumnsChanged();
    return TRUE;
}

BOOL CQelPGridColumnsInfo::IsColumnVisible(int nColumn) const {
    return IsValidColumn(nColumn) && m_arrColumns[nColumn]->m_bVisible;
}

BOOL CQelPGridColumnsInfo::SetColumnVisible(int nColumn, BOOL bVisible) {
    if (!IsValidColumn(nColumn)) return FALSE;
    CQelPGridColumnsItem* pColumn = m_arrColumns[nColumn];
    if (pColumn->m_bVisible != bVisible) {
        pColumn->m_bVisible = bVisible;
        if (m_arrColumnOrder.GetSize() > 0) {
            if (bVisible) {
                m_arrColumnOrder.Add(nColumn);
            } else {
                for (INT_PTR i = m_arrColumnOrder.GetSize() - 1; i >= 0; i--)
                    if (m_arrColumnOrder[i] == nColumn) m_arrColumnOrder.RemoveAt(i);
            }
        }
    }
    OnColumnsChanged();
    return TRUE;
}

// ---- Widths ---------------------------------------------------------------------------------

double CQelPGridColumnsInfo::Zoom() const { return m_pWndList != NULL ? m_pWndList->GetZoomScale() : 1.0; }

int CQelPGridColumnsInfo::Zoomed(int nValue) const {
    const double dblZoom = Zoom();
    return dblZoom == 1.0 ? nValue : (int)std::ceil(nValue * dblZoom);
}

int CQelPGridColumnsInfo::Indent() const {
    return m_pWndList != NULL ? m_pWndList->GetGroupsIndent() + m_pWndList->GetRowIndent() : 0;
}

int CQelPGridColumnsInfo::GetColumnBaseWidth(int nColumn) const {
    if (!IsValidColumn(nColumn)) return 0;
    if (m_pWndList != NULL) {
        const int nOverride = m_pWndList->GetColumnWidthOverride(nColumn);
        if (nOverride >= 0) return nOverride;
    }
    return m_arrColumns[nColumn]->m_nWidth;
}

int CQelPGridColumnsInfo::NaturalWidth(const CQelPGridColumnsItem* pColumn, int nColumn) const {
    return pColumn->m_bOwnWidth ? pColumn->m_nWidth : GetColumnBaseWidth(nColumn);
}

int CQelPGridColumnsInfo::GetColumnWidth(int nColumn) const {
    if (!IsValidColumn(nColumn)) return 0;
    const CQelPGridColumnsItem* pColumn = m_arrColumns[nColumn];
    if (m_bAutoSize) return pColumn->m_nComputedWidth;
    if (!pColumn->m_bVisible) return 0;
    return Zoomed(NaturalWidth(pColumn, nColumn));
}

BOOL CQelPGridColumnsInfo::SetColumnWidth(int nColumn, int nWidth) {
    if (!IsValidColumn(nColumn)) return FALSE;
    const double dblUnzoom = 1.0 / Zoom();
    if (dblUnzoom != 1.0) nWidth = (int)std::ceil(nWidth * dblUnzoom);
    if (!m_bAutoSize) {
        m_arrColumns[nColumn]->m_nWidth = nWidth;
        return TRUE;
    }
    // Stretch mode: the widths shown become the stored ones, so that only the
    // columns shown after this one give or take the room.
    auto storeComputedWidths = [this]() {
        for (INT_PTR i = 0; i < m_arrColumns.GetSize(); i++)
            if (m_arrColumns[i]->m_bVisible) m_arrColumns[i]->m_nWidth = m_arrColumns[i]->m_nComputedWidth;
    };
    storeComputedWidths();
    m_arrColumns[nColumn]->m_nWidth = nWidth;
    if (m_arrColumns[nColumn]->m_bVisible) {
        RecalcLayout(m_nTotalWidth, nColumn);
        storeComputedWidths();
    }
    return TRUE;
}

int CQelPGridColumnsInfo::GetMinColumnWidth(int nColumn) const {
    return m_pWndList != NULL ? m_pWndList->GetBaseHeight(nColumn) : 0;
}

BOOL CQelPGridColumnsInfo::IsColumnFixedWidth(int nColumn) const {
    return !IsValidColumn(nColumn) || m_arrColumns[nColumn]->m_bFixedWidth;
}

BOOL CQelPGridColumnsInfo::GetStretchWidthRange(int nColumn, int& nMinWidth, int& nMaxWidth) const {
    if (!m_bAutoSize || !IsValidColumn(nColumn)) return FALSE;
    if (IsColumnFixedWidth(nColumn)) {
        nMinWidth = nMaxWidth = m_arrColumns[nColumn]->m_nWidth;
        return FALSE;
    }
    const int nColumnPos = GetColumnPos(nColumn);
    int nOthers = 0;
    int nPos = 0;
    for (int nCursor = 0; nCursor != GetEndPos(); nPos++) {
        const int nWalked = GetNextColumn(nCursor);
        if (nWalked < 0) break;
        if (nWalked == nColumn) continue;
        nOthers += nPos > nColumnPos && CanResizeColumn(nWalked) ? GetMinColumnWidth(nWalked)
                                                                 : m_arrColumns[nWalked]->m_nWidth;
    }
    nMinWidth = GetMinColumnWidth(nColumn);
    nMaxWidth = m_nTotalWidth - nOthers;
    if (nMinWidth < nMaxWidth) return TRUE;
    nMaxWidth = nMinWidth;
    return FALSE;
}

BOOL CQelPGridColumnsInfo::CheckColumnWidth(int nColumn, int& nWidth) const {
    if (!m_bAutoSize) {
        nWidth = std::max(nWidth, GetMinColumnWidth(nColumn));
        return TRUE;
    }
    int nMin = 0;
    int nMax = 0;
    if (!GetStretchWidthRange(nColumn, nMin, nMax)) return FALSE;
    nWidth = std::max(std::min(nWidth, nMax), nMin);
    return TRUE;
}

void CQelPGridColumnsInfo::RecalcLayout(int nAvailableWidth, int nFromColumn) {
    const int nStart = nFromColumn == -1 ? -1 : GetColumnPos(nFromColumn);
    // A column stretches when it can be resized and is shown after the start.
    auto stretches = [this, nStart](int nColumn, int nPos) { return CanResizeColumn(nColumn) && nPos > nStart; };

    int nNatural = 0;
    int nMinimum = 0;
    int nFixed = 0;
    int nFirstStretching = -1;
    int nLastStretching = -1;
    int nPos = 0;
    for (int nCursor = 0; nCursor != GetEndPos(); nPos++) {
        const int nColumn = GetNextColumn(nCursor);
        if (nColumn < 0) break;
        const CQelPGridColumnsItem* pColumn = m_arrColumns[nColumn];
        nNatural += NaturalWidth(pColumn, nColumn);
        if (stretches(nColumn, nPos)) {
            nMinimum += GetMinColumnWidth(nColumn);
            nLastStretching = nColumn;
            if (nFirstStretching < 0) nFirstStretching = nColumn;
        } else {
            nMinimum += pColumn->m_nWidth;
            nFixed += pColumn->m_nWidth;
        }
    }
    const int nIndent = Indent();
    nNatural = Zoomed(nNatural);
    nMinimum = Zoomed(nMinimum);
    nFixed = Zoomed(nFixed);

    if (!m_bAutoSize) {
        m_nTotalWidth = nNatural + nIndent;
        RecalcFrozenWidth();
        return;
    }

    const int nAvail = nAvailableWidth - nIndent;
    m_nTotalWidth = nAvail;
    if (nMinimum >= nAvail || nMinimum > nNatural) {
        nPos = 0;
        for (int nCursor = 0; nCursor != GetEndPos(); nPos++) {
            const int nColumn = GetNextColumn(nCursor);
            if (nColumn < 0) break;
            CQelPGridColumnsItem* pColumn = m_arrColumns[nColumn];
            pColumn->m_nComputedWidth = stretches(nColumn, nPos) ? GetMinColumnWidth(nColumn) : pColumn->m_nWidth;
        }
    } else if (nNatural != nFixed) {
        const float fRatio = (float)(nAvail - nFixed) / (float)(nNatural - nFixed);
        int nSum = 0;
        nPos = 0;
        for (int nCursor = 0; nCursor != GetEndPos(); nPos++) {
            const int nColumn = GetNextColumn(nCursor);
            if (nColumn < 0) break;
            CQelPGridColumnsItem* pColumn = m_arrColumns[nColumn];
            if (stretches(nColumn, nPos)) {
                const int nMin = GetMinColumnWidth(nColumn);
                const int nComputed = (int)(std::max(NaturalWidth(pColumn, nColumn), nMin) * fRatio);
                pColumn->m_nComputedWidth = std::max(nComputed, nMin);
            } else {
                pColumn->m_nComputedWidth = pColumn->m_nWidth;
            }
            nSum += pColumn->m_nComputedWidth;
        }
        // The rounding rest goes to one column: the last stretching one when
        // the columns grow, the first when they shrink.
        const int nRest = m_nTotalWidth - nSum;
        const int nRestColumn = nAvail >= nNatural ? nLastStretching : nFirstStretching;
        if (nRest > 0 && nRestColumn >= 0) m_arrColumns[nRestColumn]->m_nComputedWidth += nRest;
    }
    m_nTotalWidth += nIndent;
    RecalcFrozenWidth();
}

void CQelPGridColumnsInfo::RecalcFrozenWidth() {
    m_nFrozenWidth = 0;
    if (m_pWndList == NULL || m_nFreezeColumns <= 0) return;
    int nPos = 0;
    for (int nCursor = 0; nCursor != GetEndPos() && nPos < m_nFreezeColumns; nPos++) {
        const int nColumn = GetNextColumn(nCursor);
        if (nColumn < 0) break;
        m_nFrozenWidth += GetColumnWidth(nColumn) + (nPos == 0 ? Indent() : 0);
    }
}

BOOL CQelPGridColumnsInfo::IsColumnFrozen(int nColumn) const {
    if (!IsValidColumn(nColumn)) return FALSE;
    const int nPos = GetColumnPos(nColumn);
    return nPos >= 0 && nPos < m_nFreezeColumns;
}

// ---- Attributes ------------------------------------------------------------------------------

LPCTSTR CQelPGridColumnsInfo::GetColumnName(int nColumn) const {
    return IsValidColumn(nColumn) ? (LPCTSTR)m_arrColumns[nColumn]->m_strName : NULL;
}

int CQelPGridColumnsInfo::GetColumnImage(int nColumn) const {
    return IsValidColumn(nColumn) ? m_arrColumns[nColumn]->m_iImage : -1;
}

BOOL CQelPGridColumnsInfo::IsColumnTextHidden(int nColumn) const {
    return IsValidColumn(nColumn) && m_arrColumns[nColumn]->m_bTextHidden;
}

int CQelPGridColumnsInfo::GetColumnItemAlign(int nColumn) const {
    return IsValidColumn(nColumn) ? m_arrColumns[nColumn]->m_nItemAlign : 0;
}

int CQelPGridColumnsInfo::GetHeaderAlign(int nColumn) const {
    return IsValidColumn(nColumn) ? m_arrColumns[nColumn]->m_nHeaderAlign : 0;
}

BOOL CQelPGridColumnsInfo::IsHeaderMultiLine(int nColumn) const {
    return IsValidColumn(nColumn) && m_arrColumns[nColumn]->m_bMultiLineHeader;
}

BOOL CQelPGridColumnsInfo::IsHeaderTextCut(int nColumn) const {
    return IsValidColumn(nColumn) && m_arrColumns[nColumn]->m_bTextCut;
}

BOOL CQelPGridColumnsInfo::SetHeaderTextCut(int nColumn, BOOL bCut) {
    if (!IsValidColumn(nColumn)) return FALSE;
    m_arrColumns[nColumn]->m_bTextCut = bCut;
    return TRUE;
}

CWnd* CQelPGridColumnsInfo::GetFilterEdit(int nColumn) const {
    return IsValidColumn(nColumn) ? m_arrColumns[nColumn]->m_pFilterEdit : NULL;
}

// ---- Sort directions and groups -------------------------------------------------------------

int CQelPGridColumnsInfo::GetSortState(int nColumn) const {
    int nState = 0;
    return m_mapSortColumn.Lookup(nColumn, nState) ? nState : 0;
}

BOOL CQelPGridColumnsInfo::SetSortColumn(int nColumn, BOOL bAscending, BOOL bAdd) {
    if (!IsValidColumn(nColumn)) return FALSE;
    if (!bAdd || !m_bMultipleSort) m_mapSortColumn.RemoveAll();
    m_mapSortColumn.SetAt(nColumn, bAscending ? 1 : -1);
    return TRUE;
}

BOOL CQelPGridColumnsInfo::RemoveSortColumn(int nColumn) { return m_mapSortColumn.RemoveKey(nColumn); }

int CQelPGridColumnsInfo::GetSortColumnCount() const {
    int nCount = 0;
    for (POSITION pos = m_mapSortColumn.GetStartPosition(); pos != NULL;) {
        int nColumn = 0;
        int nState = 0;
        m_mapSortColumn.GetNextAssoc(pos, nColumn, nState);
        nCount += nState != 0 ? 1 : 0;
    }
    return nCount;
}

int CQelPGridColumnsInfo::GetSortColumn() const {
    if (m_bMultipleSort || m_mapSortColumn.IsEmpty()) return -1;
    POSITION pos = m_mapSortColumn.GetStartPosition();
    int nColumn = 0;
    int nState = 0;
    m_mapSortColumn.GetNextAssoc(pos, nColumn, nState);
    return nState != 0 ? nColumn : -1;
}

int CQelPGridColumnsInfo::GetSortColumnsArray(int* pKeys, int nCount) const {
    if (nCount == -1) nCount = GetSortColumnCount() + GetGroupColumnCount();
    if (nCount <= 0 || pKeys == NULL) return 0;

    CMap<int, int, int, int> mapLeft(10);
    for (POSITION pos = m_mapSortColumn.GetStartPosition(); pos != NULL;) {
        int nColumn = 0;
        int nState = 0;
        m_mapSortColumn.GetNextAssoc(pos, nColumn, nState);
        mapLeft.SetAt(nColumn, nState);
    }
    int nWritten = 0;
    // A sorted column is written once, where it comes first.
    auto writeSorted = [&](int nColumn) {
        int nState = 0;
        if (nWritten >= nCount || !mapLeft.Lookup(nColumn, nState) || nState == 0) return;
        pKeys[nWritten++] = nColumn;
        mapLeft.RemoveKey(nColumn);
    };
    for (POSITION pos = m_lstGroupingColumns.GetHeadPosition(); pos != NULL && nWritten < nCount;)
        pKeys[nWritten++] = m_lstGroupingColumns.GetNext(pos);
    for (INT_PTR i = 0; i < m_arrSortPriority.GetSize(); i++) writeSorted(m_arrSortPriority[i]);
    for (INT_PTR i = 0; i < m_arrColumnOrder.GetSize(); i++) writeSorted(m_arrColumnOrder[i]);
    for (int nColumn = 0; nColumn < m_arrColumns.GetSize(); nColumn++) writeSorted(nColumn);
    return nWritten;
}

int CQelPGridColumnsInfo::GetGroupColumn(int nPos) const {
    if (nPos < 0 || nPos >= m_lstGroupingColumns.GetCount()) return -1;
    return m_lstGroupingColumns.GetAt(m_lstGroupingColumns.FindIndex(nPos));
}

int CQelPGridColumnsInfo::GetGroupColumnPos(int nColumn) const {
    int nPos = 0;
    for (POSITION pos = m_lstGroupingColumns.GetHeadPosition(); pos != NULL; nPos++)
        if (m_lstGroupingColumns.GetNext(pos) == nColumn) return nPos;
    return -1;
}

int CQelPGridColumnsInfo::InsertGroupColumn(int nPos, int nColumn) {
    if (!IsValidColumn(nColumn)) return -1;
    POSITION posNew = NULL;
    if (nPos == m_lstGroupingColumns.GetCount()) {
        posNew = m_lstGroupingColumns.AddTail(nColumn);
    } else {
        POSITION posAt = nPos >= 0 ? m_lstGroupingColumns.FindIndex(nPos) : NULL;
        if (posAt == NULL) return -1;
        posNew = m_lstGroupingColumns.InsertBefore(posAt, nColumn);
    }
    for (POSITION pos = m_lstGroupingColumns.GetHeadPosition(); pos != NULL;) {
        const POSITION posThis = pos;
        if (m_lstGroupingColumns.GetNext(pos) == nColumn && posThis != posNew) {
            m_lstGroupingColumns.RemoveAt(posThis);
            break;
        }
    }
    return nPos;
}

BOOL CQelPGridColumnsInfo::RemoveGroupColumn(int nColumn) {
    POSITION pos = m_lstGroupingColumns.Find(nColumn);
    if (pos == NULL) return FALSE;
    m_lstGroupingColumns.RemoveAt(pos);
    return TRUE;
}

// ---- Header geometry -------------------------------------------------------------------------

void CQelPGridColumnsInfo::GetColumnRect(int nColumn, CRect& rect) const {
    if (m_pWndList == NULL) return;
    rect.SetRectEmpty();
    if (IsValidColumn(nColumn) && !m_arrColumns[nColumn]->m_bVisible) return;

    const CRect& rectHeader = m_pWndList->GetHeaderArea();
    const int nScroll = m_pWndList->GetHorzScrollPos();
    int x = rectHeader.left;
    int nPos = 0;
    for (int nCursor = 0; nCursor != GetEndPos(); nPos++) {
        const int nWalked = GetNextColumn(nCursor);
        if (nWalked < 0) break;
        const int nWidth = GetColumnWidth(nWalked) + (nPos == 0 ? Indent() : 0);
        if (nWalked == nColumn) {
            rect.SetRect(x, rectHeader.top, x + nWidth, rectHeader.bottom);
            if (nPos >= m_nFreezeColumns) rect.OffsetRect(-nScroll, 0);
            return;
        }
        x += nWidth;
    }
    rect.SetRect(x - nScroll, rectHeader.top, rectHeader.right + 2, rectHeader.bottom);
}

int CQelPGridColumnsInfo::HitTestColumn(int x, int y, BOOL bDividerOnly, int nTolerance, int* pnArea) const {
    if (m_pWndList == NULL) return -1;
    const CRect& rectHeader = m_pWndList->GetHeaderArea();
    if (!rectHeader.PtInRect(CPoint(x, y))) return -1;

    const int nIndent = Indent();
    int xFrozen = rectHeader.left;
    int xScrolled = rectHeader.left - m_pWndList->GetHorzScrollPos();
    int nPos = 0;
    for (int nCursor = 0; nCursor != GetEndPos(); nPos++) {
        const int nColumn = GetNextColumn(nCursor);
        if (nColumn < 0) break;
        const int nLeft = nPos < m_nFreezeColumns ? xFrozen : xScrolled;
        const int nWidth = GetColumnWidth(nColumn) + (nPos == 0 ? nIndent : 0);
        if (nPos == 0 && m_bHeaderCheckBox && pnArea != NULL && nLeft + nIndent <= x &&
            x <= nLeft + nIndent + m_pWndList->GetButtonWidth() && x <= nLeft + nWidth) {
            *pnArea = QelGridColumnAreaCheckBox;
            return nColumn;
        }
        const int nRight = nLeft + nWidth;
        if (x <= nRight + nTolerance) {
            if (std::abs(x - nRight) > nTolerance) {
                if (bDividerOnly) return -1;
                if (pnArea != NULL) {
                    const CRect rectItem(nLeft, rectHeader.top, nRight, rectHeader.bottom);
                    const CRect rectButton = m_pWndList->GetHeaderButtonRect(rectItem, nColumn);
                    *pnArea = rectButton.PtInRect(CPoint(x, y)) ? QelGridColumnAreaButton : QelGridColumnAreaItem;
                }
                return nColumn;
            }
            if (pnArea != NULL) *pnArea = QelGridColumnAreaBorder;
            return nColumn;
        }
        xFrozen += nWidth;
        xScrolled += nWidth;
    }
    return -1;
}

void CQelPGridColumnsInfo::SetHeaderCheckState(int nState) {
    m_nHeaderCheckState = nState;
    if (m_pWndList != NULL && m_pWndList->GetSafeHwnd() != NULL) m_pWndList->Invalidate(TRUE);
}

// ---- Owner-facing settings -------------------------------------------------------------------

void CQelPGridColumnsInfo::AdjustOwnerLayout() {
    if (m_pWndList != NULL && m_pWndList->GetSafeHwnd() != NULL) m_pWndList->AdjustLayout();
}

void CQelPGridColumnsInfo::EnableHeaderCheckBox(BOOL bEnable) {
    m_bHeaderCheckBox = bEnable;
    AdjustOwnerLayout();
}

void CQelPGridColumnsInfo::EnableAutoSize(BOOL bEnable) {
    m_bAutoSize = bEnable;
    AdjustOwnerLayout();
}

void CQelPGridColumnsInfo::EnableMultipleSort(BOOL bEnable) {
    m_bMultipleSort = bEnable;
    AdjustOwnerLayout();
}

void CQelPGridColumnsInfo::SetFrozenColumns(int nCount) {
    m_nFreezeColumns = nCount;
    AdjustOwnerLayout();
}
