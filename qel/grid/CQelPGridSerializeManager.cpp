// The grid's transfer object: selected ranges to archived data blocks and
// back (see CQelPGridSerializeManager.h for the block layout and the checks
// made on data that comes from outside).
#include <afxwin.h>

#include <algorithm>
#include <climits>
#include <new>
#include <set>

#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "CQelPGridSerializeManager.h"

namespace {

const LPCTSTR RowsFormatName = _T("QelPGridCtrlFmt1");
const LPCTSTR ItemsFormatName = _T("QelPGridCtrlFmt2");
const int ArchiveBufferSize = 4096;
const UINT DataBlockGrowth = 1024;
// Bytes of the block's head and of each range's head.
const ULONGLONG BlockHeadBytes = 16;
const ULONGLONG RangeHeadBytes = 20;

// Runs a transfer step; archive, file, memory and not-supported exceptions
// (and a failed allocation) answer FALSE.
template <typename Step>
BOOL GuardedTransfer(Step step) {
    try {
        return step();
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
}

// Appends every descendant of a row, depth first.
void CollectSubRows(CQelPGridRow* pRow, CList<CQelPGridRow*, CQelPGridRow*>& lst) {
    for (int i = 0; i < pRow->GetSubItemsCount(FALSE); i++) {
        CQelPGridRow* pChild = pRow->GetSubItem(i);
        if (pChild == NULL) continue;
        lst.AddTail(pChild);
        CollectSubRows(pChild, lst);
    }
}

}  // namespace

CLIPFORMAT CQelPGridSerializeManager::s_cfRowsFormat = 0;
CLIPFORMAT CQelPGridSerializeManager::s_cfItemsFormat = 0;

// ---- Marked ranges ---------------------------------------------------------------------------

void CMarkedGridRange::SetRows(int nStart, int nCount, BOOL bRowsMode) {
    Set(0, nStart, 0, nStart + nCount - 1);
    m_nShift = 0;
    m_bRowsMode = bRowsMode;
}

void CMarkedGridRange::OnRowsInserted(int nStart, int nCount) {
    if (m_nTop == -1 || nStart < 0 || nCount <= 0) return;
    if (m_nTop + m_nShift >= nStart) m_nShift += nCount;
}

void CMarkedGridRange::OnRowsRemoved(int nStart, int nCount) {
    if (m_nBottom == -1 || nStart < 0 || nCount <= 0) return;
    const int nReference = m_bRowsMode ? m_nTop : m_nBottom;
    if (nStart < nReference + m_nShift) m_nShift -= nCount;
}

// ---- Construction and format -----------------------------------------------------------------

CQelPGridSerializeManager::CQelPGridSerializeManager(CQelPGridCtrl* pGrid) : m_pGrid(pGrid) {
    if (s_cfRowsFormat == 0) s_cfRowsFormat = (CLIPFORMAT)::RegisterClipboardFormat(RowsFormatName);
    if (s_cfItemsFormat == 0) s_cfItemsFormat = (CLIPFORMAT)::RegisterClipboardFormat(ItemsFormatName);
}

CQelPGridSerializeManager::~CQelPGridSerializeManager() {
    CleanUp();
    ClearMoveState();
}

BOOL CQelPGridSerializeManager::SetClipboardFormatType(DWORD dwFlags) {
    if ((dwFlags & 1) != 0) {
        m_nFormatType = FormatRows;
    } else if ((dwFlags & 2) != 0) {
        m_nFormatType = FormatItems;
    } else {
        return FALSE;
    }
    return TRUE;
}

CLIPFORMAT CQelPGridSerializeManager::GetClipboardFormat() {
    return m_nFormatType == FormatRows ? s_cfRowsFormat : s_cfItemsFormat;
}

LPCTSTR CQelPGridSerializeManager::GetClipboardFormatName() {
    return m_nFormatType == FormatRows ? RowsFormatName : ItemsFormatName;
}

// ---- Ranges ----------------------------------------------------------------------------------------

void CQelPGridSerializeManager::TakeGridBounds() {
    m_nLastColumn = m_pGrid->GetColumnsInfo().GetColumnCount(TRUE) - 1;
    m_nLastRow = m_pGrid->GetRowCount(FALSE) - 1;
    if (m_pGrid->IsVirtualMode()) m_nLastRow = m_pGrid->GetVirtualRowCount() - 1;
}

BOOL CQelPGridSerializeManager::IndexesToPositions(CQelPGridRange& range) {
    const CQelPGridColumnsInfo& columns = m_pGrid->GetColumnsInfo();
    const int nLeft = columns.GetColumnPos(range.m_nLeft);
    const int nRight = columns.GetColumnPos(range.m_nRight);
    if (nLeft < 0 || nRight < 0) return FALSE;
    range.Set(std::min(nLeft, nRight), std::min(range.m_nTop, range.m_nBottom), std::max(nLeft, nRight),
              std::max(range.m_nTop, range.m_nBottom));
    return TRUE;
}

BOOL CQelPGridSerializeManager::PositionsToIndexes(CQelPGridRange& range) {
    const CQelPGridColumnsInfo& columns = m_pGrid->GetColumnsInfo();
    const int nLeft = columns.GetColumnAtPos(range.m_nLeft);
    const int nRight = columns.GetColumnAtPos(range.m_nRight);
    if (nLeft < 0 || nRight < 0) return FALSE;
    range.m_nLeft = nLeft;
    range.m_nRight = nRight;
    return TRUE;
}

int CQelPGridSerializeManager::CellIdToPosition(const CQelPGridCellId& id) {
    return id.m_nColumn >= 0 ? m_pGrid->GetColumnsInfo().GetColumnPos(id.m_nColumn) : -1;
}

void CQelPGridSerializeManager::AddRange(const CQelPGridRange& range, BYTE* pData, int nSize) {
    m_lstRanges.AddTail(new SerializedRange(range, pData, nSize));
}

BOOL CQelPGridSerializeManager::GetRange(int nIndex, CQelPGridRange& range) {
    const POSITION pos = nIndex >= 0 ? m_lstRanges.FindIndex(nIndex) : NULL;
    if (pos == NULL) return FALSE;
    range = m_lstRanges.GetAt(pos)->m_range;
    return TRUE;
}

BOOL CQelPGridSerializeManager::GetRangesBounds(CQelPGridRange& range, const CQelPGridCellId& idOffset) {
    if (m_lstRanges.IsEmpty()) return FALSE;
    CQelPGridRange bounds;
    for (POSITION pos = m_lstRanges.GetHeadPosition(); pos != NULL;)
        CQelPGridCtrl::UnionRange(&bounds, &m_lstRanges.GetNext(pos)->m_range);
    if (idOffset.m_nRow != -1 && idOffset.m_nColumn != -1) {
        bounds.m_nTop += idOffset.m_nRow;
        bounds.m_nBottom += idOffset.m_nRow;
        bounds.m_nLeft += idOffset.m_nColumn;
        bounds.m_nRight += idOffset.m_nColumn;
    }
    TakeGridBounds();
    if (bounds.m_nBottom > m_nLastRow || bounds.m_nRight > m_nLastColumn) return FALSE;
    if (!PositionsToIndexes(bounds)) return FALSE;
    range = bounds;
    return TRUE;
}

void CQelPGridSerializeManager::CleanUp() {
    while (!m_lstRanges.IsEmpty()) delete m_lstRanges.RemoveHead();
    while (!m_lstPendingRows.IsEmpty()) delete m_lstPendingRows.RemoveHead();
    m_nRowOrigin = 0;
    m_nColumnOrigin = 0;
    m_bWholeColumns = FALSE;
    m_bWholeRows = FALSE;
}

void CQelPGridSerializeManager::ClearMoveState() {
    m_arrMarkedRanges.RemoveAll();
    while (!m_lstPendingRows.IsEmpty()) delete m_lstPendingRows.RemoveHead();
}

// ---- Storing the selection ------------------------------------------------------------------------

BOOL CQelPGridSerializeManager::WriteItemsToArchive(CArchive& ar, const CQelPGridRange& range) {
    const CQelPGridColumnsInfo& columns = m_pGrid->GetColumnsInfo();
    for (int nRow = range.m_nTop; nRow <= range.m_nBottom; nRow++) {
        CQelPGridRow* pRow = m_pGrid->GetRow(nRow);
        if (pRow == NULL) return FALSE;
        const int nCount = std::min(range.m_nRight - range.m_nLeft + 1, pRow->GetItemCount());
        ar << (LONG)nCount;
        for (int j = 0; j < nCount; j++) {
            const int nColumn = columns.GetColumnAtPos(range.m_nLeft + j);
            CQelPGridItem* pItem = nColumn >= 0 ? pRow->GetItem(nColumn) : NULL;
            if (pItem == NULL) return FALSE;
            ar.WriteObject(pItem);
        }
    }
    return TRUE;
}

BOOL CQelPGridSerializeManager::WriteRowsToArchive(CArchive& ar, const CQelPGridRange& range) {
    const int nColumns = m_pGrid->GetColumnsInfo().GetColumnCount(FALSE);
    for (int nRow = range.m_nTop; nRow <= range.m_nBottom; nRow++) {
        CQelPGridRow* pRow = m_pGrid->GetRow(nRow);
        if (pRow == NULL) return FALSE;
        ar.WriteObject(pRow);
        const int nCount = std::min(pRow->GetItemCount(), nColumns);
        ar << (LONG)nCount;
        for (int i = 0; i < nCount; i++) {
            CQelPGridItem* pItem = pRow->GetItem(i);
            if (pItem == NULL) return FALSE;
            ar.WriteObject(pItem);
        }
    }
    return TRUE;
}

BOOL CQelPGridSerializeManager::PrepareDataFromSelection() {
    CleanUp();
    TakeGridBounds();
    if (m_nFormatType == FormatRows && (!m_pGrid->IsWholeRowSel() || !m_pGrid->NormalizeSelectionRanges()))
        return FALSE;

    // The origin: the smallest top and the smallest left position.
    BOOL bAny = FALSE;
    int nRowOrigin = INT_MAX;
    int nColumnOrigin = INT_MAX;
    const int nCount = m_pGrid->GetSelectionCount();
    for (int i = 0; i < nCount; i++) {
        CQelPGridRange range;
        if (!m_pGrid->GetSelection(i, range) || !IndexesToPositions(range)) continue;
        bAny = TRUE;
        nRowOrigin = std::min(nRowOrigin, std::max(range.m_nTop, 0));
        nColumnOrigin = std::min(nColumnOrigin, std::max(range.m_nLeft, 0));
    }
    if (!bAny) return FALSE;
    m_nRowOrigin = nRowOrigin;
    m_nColumnOrigin = nColumnOrigin;

    const BOOL bStored = GuardedTransfer([&]() -> BOOL {
        for (int i = 0; i < nCount; i++) {
            CQelPGridRange range;
            if (!m_pGrid->GetSelection(i, range) || !IndexesToPositions(range)) continue;
            CQelPGridRange relative;
            relative.m_nLeft = range.m_nLeft < 0 ? 0 : range.m_nLeft - m_nColumnOrigin;
            relative.m_nTop = range.m_nTop < 0 ? 0 : range.m_nTop - m_nRowOrigin;
            relative.m_nRight = range.m_nRight - range.m_nLeft + relative.m_nLeft;
            relative.m_nBottom = range.m_nBottom - range.m_nTop + relative.m_nTop;

            CMemFile file(DataBlockGrowth);
            {
                CArchive ar(&file, CArchive::store, ArchiveBufferSize);
                const BOOL bWritten =
                    m_nFormatType == FormatRows ? WriteRowsToArchive(ar, range) : WriteItemsToArchive(ar, range);
                if (!bWritten) {
                    ar.Abort();
                    return FALSE;
                }
                ar.Close();
            }
            const ULONGLONG nLength = file.GetLength();
            if (nLength == 0 || nLength > INT_MAX) return FALSE;
            BYTE* pData = new BYTE[(size_t)nLength];
            file.SeekToBegin();
            if (file.Read(pData, (UINT)nLength) != (UINT)nLength) {
                delete[] pData;
                return FALSE;
            }
            AddRange(relative, pData, (int)nLength);
        }
        return TRUE;
    });
    if (!bStored || m_lstRanges.IsEmpty()) {
        CleanUp();
        return FALSE;
    }
    return TRUE;
}

// ---- The clipboard block -----------------------------------------------------------------------------

BOOL CQelPGridSerializeManager::WriteToArchive(CArchive& ar) {
    if (m_lstRanges.IsEmpty()) return FALSE;
    for (POSITION pos = m_lstRanges.GetHeadPosition(); pos != NULL;) {
        const SerializedRange* pRange = m_lstRanges.GetNext(pos);
        const CQelPGridRange& r = pRange->m_range;
        if (r.m_nTop < 0 || r.m_nLeft < 0 || r.m_nBottom < r.m_nTop || r.m_nRight < r.m_nLeft ||
            pRange->m_pData == NULL || pRange->m_nDataSize <= 0)
            return FALSE;
    }
    ar << (LONG)m_nFormatType << (LONG)m_nRowOrigin << (LONG)m_nColumnOrigin << (LONG)m_lstRanges.GetCount();
    for (POSITION pos = m_lstRanges.GetHeadPosition(); pos != NULL;) {
        const SerializedRange* pRange = m_lstRanges.GetNext(pos);
        const CQelPGridRange& r = pRange->m_range;
        ar << (LONG)r.m_nTop << (LONG)r.m_nLeft << (LONG)(r.m_nBottom - r.m_nTop + 1)
           << (LONG)(r.m_nRight - r.m_nLeft + 1) << (LONG)pRange->m_nDataSize;
        ar.Write(pRange->m_pData, (UINT)pRange->m_nDataSize);
    }
    return TRUE;
}

BOOL CQelPGridSerializeManager::ReadFromArchive(CArchive& ar, ULONGLONG nBytes) {
    CleanUp();
    TakeGridBounds();
    if (nBytes < BlockHeadBytes) return FALSE;
    LONG nType = 0, nRowOrigin = 0, nColumnOrigin = 0, nRanges = 0;
    ar >> nType >> nRowOrigin >> nColumnOrigin >> nRanges;
    ULONGLONG nLeft = nBytes - BlockHeadBytes;
    if (nType != m_nFormatType || nRanges <= 0 || nRowOrigin < 0 || nColumnOrigin < 0) return FALSE;
    // Every range takes its head and at least one byte of data.
    if ((ULONGLONG)nRanges * (RangeHeadBytes + 1) > nLeft) return FALSE;

    for (LONG i = 0; i < nRanges; i++) {
        LONG nTop = 0, nLeftPos = 0, nRows = 0, nColumns = 0, nSize = 0;
        ar >> nTop >> nLeftPos >> nRows >> nColumns >> nSize;
        nLeft -= RangeHeadBytes;
        if (nTop < 0 || nLeftPos < 0 || nRows <= 0 || nColumns <= 0 || nSize <= 0) return FALSE;
        if ((ULONGLONG)nSize > nLeft) return FALSE;
        if ((LONGLONG)nTop + nRows - 1 > INT_MAX || (LONGLONG)nLeftPos + nColumns - 1 > INT_MAX) return FALSE;
        // Each row of a block holds at least its item count.
        if ((ULONGLONG)nRows * 4 > (ULONGLONG)nSize) return FALSE;
        // An items block wider or taller than the grid shows could never be
        // placed. A rows block brings every item of its rows, whatever
        // columns this grid shows: its rows are checked as they are read.
        if (m_nFormatType == FormatItems && (nColumns > m_nLastColumn + 1 || nRows > m_nLastRow + 1)) return FALSE;

        BYTE* pData = new BYTE[(size_t)nSize];
        if (ar.Read(pData, (UINT)nSize) != (UINT)nSize) {
            delete[] pData;
            return FALSE;
        }
        nLeft -= (ULONGLONG)nSize;
        AddRange(CQelPGridRange(nLeftPos, nTop, nLeftPos + nColumns - 1, nTop + nRows - 1), pData, nSize);
        if (nTop == 0 && nRows == m_nLastRow + 1) m_bWholeRows = TRUE;
        if (nLeftPos == 0 && nColumns == m_nLastColumn + 1) m_bWholeColumns = TRUE;
    }
    m_nRowOrigin = nRowOrigin;
    m_nColumnOrigin = nColumnOrigin;
    return TRUE;
}

BOOL CQelPGridSerializeManager::SerializeTo(CFile* pFile) {
    if (pFile == NULL) return FALSE;
    return GuardedTransfer([&]() -> BOOL {
        CArchive ar(pFile, CArchive::store, ArchiveBufferSize);
        if (!WriteToArchive(ar)) {
            ar.Abort();
            return FALSE;
        }
        ar.Close();
        return TRUE;
    });
}

BOOL CQelPGridSerializeManager::SerializeFrom(CFile* pFile) {
    if (pFile == NULL) return FALSE;
    const BOOL bRead = GuardedTransfer([&]() -> BOOL {
        const ULONGLONG nLength = pFile->GetLength();
        const ULONGLONG nPosition = pFile->GetPosition();
        if (nPosition > nLength) return FALSE;
        CArchive ar(pFile, CArchive::load, ArchiveBufferSize);
        const BOOL bOk = ReadFromArchive(ar, nLength - nPosition);
        ar.Abort();
        return bOk;
    });
    if (!bRead) CleanUp();
    return bRead;
}

// ---- Placing --------------------------------------------------------------------------------------------

CQelPGridCellId CQelPGridSerializeManager::GetPasteOffset(const CQelPGridCellId& idSource,
                                                          const CQelPGridCellId& idTarget) {
    if (!idSource.IsValid()) {
        const int nPos = CellIdToPosition(idTarget);
        return CQelPGridCellId(std::max(idTarget.m_nRow, 0), std::max(nPos, 0));
    }
    int nRow = 0;
    if (idSource.m_nRow != -1 && idTarget.m_nRow != -1 && !m_bWholeRows) nRow = idTarget.m_nRow - idSource.m_nRow;
    nRow += m_nRowOrigin;
    int nColumn = 0;
    const int nSourcePos = CellIdToPosition(idSource);
    const int nTargetPos = CellIdToPosition(idTarget);
    if (idSource.m_nColumn != -1 && idTarget.m_nColumn != -1 && nSourcePos >= 0 && nTargetPos >= 0 && !m_bWholeColumns)
        nColumn = nTargetPos - nSourcePos;
    nColumn += m_nColumnOrigin;
    return CQelPGridCellId(std::max(nRow, 0), std::max(nColumn, 0));
}

BOOL CQelPGridSerializeManager::PreviewPaste(int nRow, int nColumn, BOOL bCut) {
    m_bPreview = TRUE;
    return m_nFormatType == FormatRows ? PasteRows(nRow, nColumn, -1, -1, bCut, FALSE)
                                       : PasteItems(nRow, nColumn, -1, -1, bCut);
}

BOOL CQelPGridSerializeManager::Paste(int nRow, int nColumn, BOOL bCut) {
    m_bPreview = FALSE;
    return m_nFormatType == FormatRows ? PasteRows(nRow, nColumn, -1, -1, bCut, FALSE)
                                       : PasteItems(nRow, nColumn, -1, -1, bCut);
}

BOOL CQelPGridSerializeManager::PreviewDrop(int nRow, int nColumn, int nSourceRow, int nSourceColumn, BOOL bMove,
                                            BOOL bAfter) {
    m_bPreview = TRUE;
    return m_nFormatType == FormatRows ? PasteRows(nRow, nColumn, nSourceRow, nSourceColumn, bMove, bAfter)
                                       : PasteItems(nRow, nColumn, nSourceRow, nSourceColumn, bMove);
}

BOOL CQelPGridSerializeManager::Drop(int nRow, int nColumn, int nSourceRow, int nSourceColumn, BOOL bMove,
                                     BOOL bAfter) {
    m_bPreview = FALSE;
    return m_nFormatType == FormatRows ? PasteRows(nRow, nColumn, nSourceRow, nSourceColumn, bMove, bAfter)
                                       : PasteItems(nRow, nColumn, nSourceRow, nSourceColumn, bMove);
}

BOOL CQelPGridSerializeManager::CanPasteToTargets(int nRowOffset, int nColumnOffset, BOOL bAsk) {
    BOOL bAnswered = FALSE;
    for (POSITION pos = m_lstRanges.GetHeadPosition(); pos != NULL;) {
        CQelPGridRange range = m_lstRanges.GetNext(pos)->m_range;
        range.m_nTop += nRowOffset;
        range.m_nBottom += nRowOffset;
        range.m_nLeft += nColumnOffset;
        range.m_nRight += nColumnOffset;
        if (range.m_nBottom > m_nLastRow || range.m_nRight > m_nLastColumn || !PositionsToIndexes(range)) return FALSE;
        if (!m_pGrid->CanClearRange(range, bAsk, &bAnswered, TRUE)) return FALSE;
    }
    return TRUE;
}

BOOL CQelPGridSerializeManager::CheckItemsBlock(const SerializedRange& stored, const CQelPGridRange& range) {
    const CQelPGridColumnsInfo& columns = m_pGrid->GetColumnsInfo();
    const int nVisible = columns.GetColumnCount(TRUE);
    // Every object read stays alive until the end, so that a second
    // reference to one of them is seen as such and never names freed memory.
    CList<CQelPGridItem*, CQelPGridItem*> lstRead;
    std::set<CQelPGridItem*> read;
    const BOOL bSound = GuardedTransfer([&]() -> BOOL {
        CMemFile file(stored.m_pData, (UINT)stored.m_nDataSize);
        CArchive ar(&file, CArchive::load, ArchiveBufferSize);
        BOOL bOk = TRUE;
        for (int i = 0; bOk && range.m_nTop + i <= range.m_nBottom; i++) {
            LONG nCount = 0;
            ar >> nCount;
            if (nCount < 0 || nCount > nVisible || nCount > range.m_nRight - range.m_nLeft + 1) bOk = FALSE;
            CQelPGridRow* pRow = bOk ? m_pGrid->GetRow(range.m_nTop + i) : NULL;
            if (pRow == NULL) bOk = FALSE;
            for (int j = 0; bOk && j < nCount; j++) {
                const int nColumn = columns.GetColumnAtPos(range.m_nLeft + j);
                CQelPGridItem* pItem = nColumn >= 0 && pRow->GetItem(nColumn) != NULL
                                           ? m_pGrid->LoadItem(ar, pRow->GetRowId(), nColumn)
                                           : NULL;
                if (pItem == NULL || !read.insert(pItem).second) {
                    bOk = FALSE;
                } else {
                    lstRead.AddTail(pItem);
                }
            }
        }
        ar.Abort();
        return bOk;
    });
    while (!lstRead.IsEmpty()) delete lstRead.RemoveHead();
    return bSound;
}

BOOL CQelPGridSerializeManager::ReadItemsFromArchive(CArchive& ar, const CQelPGridRange& range) {
    const CQelPGridColumnsInfo& columns = m_pGrid->GetColumnsInfo();
    const int nVisible = columns.GetColumnCount(TRUE);
    for (int i = 0; range.m_nTop + i <= range.m_nBottom; i++) {
        LONG nCount = 0;
        ar >> nCount;
        if (nCount < 0 || nCount > nVisible || nCount > range.m_nRight - range.m_nLeft + 1) return FALSE;
        CQelPGridRow* pRow = m_pGrid->GetRow(range.m_nTop + i);
        if (pRow == NULL) return FALSE;
        for (int j = 0; j < nCount; j++) {
            const int nColumn = columns.GetColumnAtPos(range.m_nLeft + j);
            if (nColumn < 0 || pRow->GetItem(nColumn) == NULL) return FALSE;
            if (!m_pGrid->LoadRowItem(ar, pRow, nColumn, m_bPreview)) return FALSE;
        }
    }
    return TRUE;
}

BOOL CQelPGridSerializeManager::PasteItems(int nRow, int nColumn, int nSourceRow, int nSourceColumn, BOOL bMove) {
    if (m_lstRanges.IsEmpty()) return FALSE;
    TakeGridBounds();
    const CQelPGridCellId idOffset =
        GetPasteOffset(CQelPGridCellId(nSourceRow, nSourceColumn), CQelPGridCellId(nRow, nColumn));
    if (!m_bPreview && !CanPasteToTargets(idOffset.m_nRow, idOffset.m_nColumn, TRUE)) return FALSE;
    if (!m_bPreview && bMove && !ClearSourceRanges(FALSE)) return FALSE;

    // Range by range, each item loaded into its place as it is read: a range
    // that fails stops the paste and the ranges before it stay pasted.
    for (POSITION pos = m_lstRanges.GetHeadPosition(); pos != NULL;) {
        const SerializedRange* pStored = m_lstRanges.GetNext(pos);
        CQelPGridRange range = pStored->m_range;
        range.m_nTop += idOffset.m_nRow;
        range.m_nBottom += idOffset.m_nRow;
        range.m_nLeft += idOffset.m_nColumn;
        range.m_nRight += idOffset.m_nColumn;
        if (range.m_nBottom > m_nLastRow || range.m_nRight > m_nLastColumn) return FALSE;
        if (!CheckItemsBlock(*pStored, range)) return FALSE;
        const BOOL bRead = GuardedTransfer([&]() -> BOOL {
            CMemFile file(pStored->m_pData, (UINT)pStored->m_nDataSize);
            CArchive ar(&file, CArchive::load, ArchiveBufferSize);
            const BOOL bOk = ReadItemsFromArchive(ar, range);
            ar.Abort();
            return bOk;
        });
        if (!bRead) return FALSE;
    }
    if (m_bPreview) return TRUE;

    // The pasted ranges become the selection.
    InvalidateRanges(CQelPGridCellId(m_nRowOrigin, m_nColumnOrigin));
    BOOL bFirst = TRUE;
    for (POSITION pos = m_lstRanges.GetHeadPosition(); pos != NULL;) {
        CQelPGridRange range = m_lstRanges.GetNext(pos)->m_range;
        range.m_nTop += idOffset.m_nRow;
        range.m_nBottom += idOffset.m_nRow;
        range.m_nLeft += idOffset.m_nColumn;
        range.m_nRight += idOffset.m_nColumn;
        if (!PositionsToIndexes(range)) continue;
        m_pGrid->SetCurSel(CQelPGridCellId(range.m_nTop, range.m_nLeft),
                           bFirst ? (GRID_SEL_NEW | GRID_SEL_BY_CLICK) : (GRID_SEL_ADD | GRID_SEL_BY_CLICK), FALSE);
        m_pGrid->SetCurSel(CQelPGridCellId(range.m_nBottom, range.m_nRight), GRID_SEL_BY_DRAG | GRID_SEL_EXTEND, FALSE);
        bFirst = FALSE;
    }
    InvalidateRanges(idOffset);
    return TRUE;
}

BOOL CQelPGridSerializeManager::ClearSourceRanges(BOOL bAsk) {
    TakeGridBounds();
    BOOL bAnswered = FALSE;
    for (POSITION pos = m_lstRanges.GetHeadPosition(); pos != NULL;) {
        CQelPGridRange range = m_lstRanges.GetNext(pos)->m_range;
        range.m_nTop += m_nRowOrigin;
        range.m_nBottom += m_nRowOrigin;
        range.m_nLeft += m_nColumnOrigin;
        range.m_nRight += m_nColumnOrigin;
        if (range.m_nBottom > m_nLastRow || range.m_nRight > m_nLastColumn || !PositionsToIndexes(range)) return FALSE;
        if (!m_pGrid->ClearRange(range, TRUE, bAsk, &bAnswered)) return FALSE;
    }
    return TRUE;
}

void CQelPGridSerializeManager::InvalidateRanges(const CQelPGridCellId& idOffset) {
    if (m_pGrid->GetSafeHwnd() == NULL) return;
    CQelPGridRange bounds;
    if (!GetRangesBounds(bounds, idOffset)) return;
    CRect rect = m_pGrid->GetRangeRect(bounds);
    if (rect.IsRectEmpty()) return;
    rect.InflateRect(2, 1, 2, 2);
    m_pGrid->InvalidateRect(rect, TRUE);
}

// ---- Rows ------------------------------------------------------------------------------------------------

void CQelPGridSerializeManager::MarkSourceRows() {
    m_arrMarkedRanges.RemoveAll();
    for (POSITION pos = m_lstRanges.GetHeadPosition(); pos != NULL;) {
        CQelPGridRange range = m_lstRanges.GetNext(pos)->m_range;
        range.m_nTop += m_nRowOrigin;
        range.m_nBottom += m_nRowOrigin;
        m_arrMarkedRanges.Add(CMarkedGridRange(range));
    }
}

BOOL CQelPGridSerializeManager::ReadRowsFromArchive(CArchive& ar, const CQelPGridRange& range) {
    const int nColumns = m_pGrid->GetColumnsInfo().GetColumnCount(FALSE);
    if (nColumns <= 0) return FALSE;
    for (int nIndex = range.m_nTop; nIndex <= range.m_nBottom; nIndex++) {
        if (nIndex > m_pGrid->GetRowCount(FALSE) + (int)m_lstPendingRows.GetCount()) return FALSE;
        CQelPGridRow* pRow = m_pGrid->LoadRow(ar, nIndex);
        // A second reference to a row the block read already is refused.
        if (pRow == NULL || m_lstPendingRows.Find(pRow) != NULL) return FALSE;
        LONG nCount = 0;
        try {
            ar >> nCount;
            if (nCount < 0 || nCount > nColumns) {
                delete pRow;
                return FALSE;
            }
            for (LONG i = 0; i < nCount; i++) {
                if (!m_pGrid->LoadNewRowItem(ar, pRow, (int)i, m_bPreview)) {
                    delete pRow;
                    return FALSE;
                }
            }
        } catch (...) {
            delete pRow;
            throw;
        }
        m_lstPendingRows.AddTail(pRow);
    }
    return TRUE;
}

int CQelPGridSerializeManager::InsertPendingRows(int nStart) {
    int nInserted = 0;
    int j = nStart;
    while (!m_lstPendingRows.IsEmpty()) {
        CQelPGridRow* pRow = m_lstPendingRows.RemoveHead();
        const int nRows = m_pGrid->GetRowCount(FALSE);
        const int nResult =
            j < nRows ? m_pGrid->InsertRowBefore(j, pRow, FALSE) : m_pGrid->InsertRowAfter(nRows, pRow, FALSE);
        if (nResult < 0) {
            delete pRow;
            continue;
        }
        nInserted++;
        j++;
    }
    if (nInserted > 0) {
        m_PastedRange.SetRows(nStart, nInserted, TRUE);
        for (INT_PTR i = 0; i < m_arrMarkedRanges.GetSize(); i++)
            m_arrMarkedRanges[i].OnRowsInserted(nStart, nInserted);
    }
    return nInserted;
}

BOOL CQelPGridSerializeManager::RemoveMovedRows() {
    if (m_arrMarkedRanges.IsEmpty()) MarkSourceRows();
    int nRemovedAll = 0;
    for (INT_PTR i = 0; i < m_arrMarkedRanges.GetSize(); i++) {
        const CMarkedGridRange marked = m_arrMarkedRanges[i];
        const int nStart = marked.m_nTop + marked.m_nShift;
        const int nCount = marked.m_nBottom - marked.m_nTop + 1;
        CList<CQelPGridRow*, CQelPGridRow*> lstRows;
        CList<POSITION, POSITION> lstPositions;
        for (int nIndex = nStart; nIndex < nStart + nCount; nIndex++) {
            CQelPGridRow* pRow = m_pGrid->GetRowAtIndex(nIndex);
            if (pRow == NULL) continue;
            lstRows.AddTail(pRow);
            CollectSubRows(pRow, lstRows);
        }
        const int nRemoved = m_pGrid->RemoveRows(lstPositions, lstRows);
        nRemovedAll += nRemoved;
        m_PastedRange.OnRowsRemoved(nStart, nCount);
        for (INT_PTR k = 0; k < m_arrMarkedRanges.GetSize(); k++) m_arrMarkedRanges[k].OnRowsRemoved(nStart, nCount);
    }
    return nRemovedAll > 0;
}

BOOL CQelPGridSerializeManager::PasteRows(int nRow, int nColumn, int nSourceRow, int nSourceColumn, BOOL bMove,
                                          BOOL bAfter) {
    if (m_lstRanges.IsEmpty()) return FALSE;
    TakeGridBounds();
    const BOOL bFromOutside = !CQelPGridCellId(nSourceRow, nSourceColumn).IsValid();
    const int nTarget = bAfter ? nRow + 1 : nRow;
    const CQelPGridCellId idOffset = GetPasteOffset(CQelPGridCellId(), CQelPGridCellId(nTarget, nColumn));

    ClearMoveState();
    if (!bFromOutside) {
        MarkSourceRows();
        for (INT_PTR i = 0; i < m_arrMarkedRanges.GetSize(); i++) {
            if (m_arrMarkedRanges[i].m_nTop < nTarget && nTarget <= m_arrMarkedRanges[i].m_nBottom) {
                ClearMoveState();
                return FALSE;
            }
        }
    }
    BOOL bRead = TRUE;
    for (POSITION pos = m_lstRanges.GetHeadPosition(); pos != NULL && bRead;) {
        const SerializedRange* pStored = m_lstRanges.GetNext(pos);
        const CQelPGridRange& stored = pStored->m_range;
        if (stored.m_nTop < 0 || stored.m_nBottom < stored.m_nTop) {
            bRead = FALSE;
            break;
        }
        const int nPlace = idOffset.m_nRow + (int)m_lstPendingRows.GetCount();
        const CQelPGridRange range(0, nPlace, 0, nPlace + stored.m_nBottom - stored.m_nTop);
        bRead = GuardedTransfer([&]() -> BOOL {
            CMemFile file(pStored->m_pData, (UINT)pStored->m_nDataSize);
            CArchive ar(&file, CArchive::load, ArchiveBufferSize);
            const BOOL bOk = ReadRowsFromArchive(ar, range);
            ar.Abort();
            return bOk;
        });
    }
    if (!bRead || m_bPreview) {
        ClearMoveState();
        return bRead;
    }

    m_pGrid->SetCurSel(CQelPGridCellId(), 0, FALSE);
    InsertPendingRows(idOffset.m_nRow);
    if (bMove && !RemoveMovedRows()) {
        ClearMoveState();
        m_pGrid->AdjustLayout();
        return FALSE;
    }
    m_pGrid->AdjustLayout();
    InvalidateRanges(idOffset);
    const CMarkedGridRange& pasted = m_PastedRange;
    if (pasted.m_nLeft >= 0 && pasted.m_nTop + pasted.m_nShift >= 0 && pasted.m_nRight >= pasted.m_nLeft &&
        pasted.m_nBottom >= pasted.m_nTop) {
        m_pGrid->SetCurSel(CQelPGridCellId(pasted.m_nTop + pasted.m_nShift, -1), GRID_SEL_NEW | GRID_SEL_BY_CLICK,
                           FALSE);
        m_pGrid->SetCurSel(CQelPGridCellId(pasted.m_nBottom + pasted.m_nShift, -1), GRID_SEL_BY_DRAG | GRID_SEL_EXTEND,
                           TRUE);
    }
    ClearMoveState();
    return TRUE;
}
