// The grid's selection: a list of ranges of items, the active item (where
// moves and extensions start) and the last selected item (the moving end of
// the last range). Every change goes through SetCurSel; items and rows carry
// a selected flag that the selection writes and painting reads, and the
// owner hears of each range marked or unmarked (WM_NOTIFY -100 and -101) and
// of each change (QelM_GRID_SEL_CHANGED).
//
// A range may hold its columns in either order: membership is decided on the
// display positions of its two columns, so a range from column 5 to column 2
// holds every column shown between them.
#include <afxwin.h>

#include <algorithm>

#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridMergedCells.h"
#include "CQelPGridRow.h"
#include "QelP_GRID_SEL_RANGE_NOTIFY.h"
#include "QelRegisteredMessages.h"

namespace {

// The end-of-edit reason of an edit that a selection change ends.
const DWORD SelectionEndsEditReason = 0x20002;

// The bits that make a repeated selection of the last selected item count.
const DWORD SelectionChangeBits = 0x46F;

// The row range of a range, top first.
int RangeTopRow(const CQelPGridRange& range) { return std::min(range.m_nTop, range.m_nBottom); }
int RangeBottomRow(const CQelPGridRange& range) { return std::max(range.m_nTop, range.m_nBottom); }

}  // namespace

// ---- Bounds and cached pointers --------------------------------------------------------------

int CQelPGridCtrl::GetLastRowId() const {
    if (m_bVirtualMode) return m_nVirtualRows - 1;
    return (int)(IsSortedOrGrouped() ? m_lstTerminalItems : m_lstItems).GetCount() - 1;
}

CQelPGridCtrl::SelectionBounds CQelPGridCtrl::GetSelectionBounds() {
    SelectionBounds bounds;
    bounds.nFirstColumn = m_Columns.GetFirstVisibleColumn();
    bounds.nLastColumn = m_Columns.GetLastVisibleColumn();
    bounds.nLastRow = GetLastRowId();
    return bounds;
}

CQelPGridRow* CQelPGridCtrl::SelectionRowOf(const CQelPGridCellId& id, BOOL bLastEnd) {
    if (id.IsAll()) return GetRow(bLastEnd ? GetLastRowId() : 0);
    return id.m_nRow >= 0 ? GetRow(id.m_nRow) : NULL;
}

CQelPGridItem* CQelPGridCtrl::SelectionItemOf(CQelPGridRow* pRow, const CQelPGridCellId& id, BOOL bLastEnd) {
    if (pRow == NULL) return NULL;
    if (id.IsAll()) {
        if (m_bWholeRowSel) return NULL;
        return pRow->GetItem(bLastEnd ? m_Columns.GetLastVisibleColumn() : m_Columns.GetFirstVisibleColumn());
    }
    return id.m_nColumn >= 0 && id.m_nColumn < pRow->GetItemCount() ? pRow->GetItem(id.m_nColumn) : NULL;
}

void CQelPGridCtrl::RefreshSelectionPointers() {
    if (m_bVirtualMode) {
        m_pSelRow = m_pLastSelRow = NULL;
        m_pSelItem = m_pLastSelItem = NULL;
        return;
    }
    m_pSelRow = SelectionRowOf(m_idActive, FALSE);
    m_pSelItem = SelectionItemOf(m_pSelRow, m_idActive, FALSE);
    m_pLastSelRow = SelectionRowOf(m_idLastSel, TRUE);
    m_pLastSelItem = SelectionItemOf(m_pLastSelRow, m_idLastSel, TRUE);
}

// ---- The selection change --------------------------------------------------------------------------

void CQelPGridCtrl::ClearRanges(BOOL bUnmark, BOOL bRedraw) {
    while (!m_lstSel.IsEmpty()) {
        CQelPGridRange* pRange = m_lstSel.RemoveTail();
        if (bUnmark) SelectRange(*pRange, FALSE, bRedraw);
        delete pRange;
    }
}

BOOL CQelPGridCtrl::SetCurSel(CQelPGridCellId id, DWORD dwSelMode, BOOL bRedraw) {
    if (id.m_nRow == -2 && id.m_nColumn != -2) id.m_nRow = 0;
    if (id.m_nColumn == -2 && id.m_nRow != -2) id.m_nColumn = 0;

    CQelPGridRow* pOldRow = GetCurSel();
    if (id == m_idLastSel && dwSelMode != 0 && (dwSelMode & SelectionChangeBits) == 0) return FALSE;
    if (pOldRow != NULL && pOldRow->IsInPlaceEditing()) {
        // An end reason already waiting (the first one asked for) stands.
        SetEndEditReason(SelectionEndsEditReason);
        EndEditItem(FALSE);
    }

    const SelectionBounds bounds = GetSelectionBounds();
    if (!bounds.IsSet()) dwSelMode = 0;
    OnSelChangingHook();

    if ((dwSelMode & GRID_SEL_ALL) != 0 || id.IsAll()) {
        id = CQelPGridCellId(-2, -2);
        if (!m_idActive.IsValid()) m_idActive = id;
        m_idLastSel = id;
        ClearRanges(FALSE, FALSE);
        m_lstSel.AddTail(new CQelPGridRange(bounds.nFirstColumn, 0, bounds.nLastColumn, bounds.nLastRow));
    } else if (dwSelMode != 0 && id.IsValid()) {
        if ((dwSelMode & GRID_SEL_ACTIVE_ONLY) != 0) {
            if (IsItemSelected(id)) m_idActive = id;
        } else if ((dwSelMode & (GRID_SEL_TOGGLE | GRID_SEL_BY_CLICK | GRID_SEL_BY_KEY)) != 0) {
            if ((dwSelMode & GRID_SEL_TOGGLE) != 0 && IsItemSelected(id)) {
                UnselectItemFromRanges(id, dwSelMode, bRedraw, bounds);
            } else if ((dwSelMode & GRID_SEL_NEW) != 0) {
                ClearRanges(TRUE, bRedraw);
                AddOrExtendRange(id, dwSelMode, TRUE, bRedraw, bounds);
            } else if ((dwSelMode & GRID_SEL_EXTEND) != 0) {
                AddOrExtendRange(id, dwSelMode, FALSE, bRedraw, bounds);
            } else if ((dwSelMode & GRID_SEL_ADD) != 0) {
                if (!AddOrExtendRange(id, dwSelMode, TRUE, bRedraw, bounds)) return FALSE;
            } else {
                return FALSE;
            }
        } else if ((dwSelMode & GRID_SEL_BY_DRAG) != 0) {
            AddOrExtendRange(id, dwSelMode, FALSE, bRedraw, bounds);
        } else {
            return FALSE;
        }
    } else {
        m_idActive.SetNull();
        m_idLastSel.SetNull();
        ClearRanges(TRUE, bRedraw);
    }

    if (m_bWholeRowSel && !m_lstSel.IsEmpty()) {
        m_lstSel.GetTail()->m_nLeft = bounds.nFirstColumn;
        m_lstSel.GetTail()->m_nRight = bounds.nLastColumn;
    }

    CQelPGridItem* pOldItem = GetCurSelItem(pOldRow);
    RefreshSelectionPointers();
    CQelPGridRow* pNewRow = GetCurSel();

    if (bRedraw && pOldRow != NULL && pOldRow != pNewRow && !pOldRow->IsSelected() && GetSafeHwnd() != NULL)
        InvalidateRect(pOldRow->GetRect());
    const CRect rectOldFrame = m_rectSelFrame;
    m_rectSelFrame = GetSelectionBorderRect();
    if (bRedraw && GetSafeHwnd() != NULL) {
        InvalidateRect(rectOldFrame);
        InvalidateRect(m_rectSelFrame);
    }

    if (m_bWholeRowSel && m_bSingleSel) {
        OnCurRowChanged(pNewRow, pOldRow);
        if (pOldRow != NULL) {
            pOldRow->OnLoseCurrent(pNewRow);
            if (bRedraw && GetSafeHwnd() != NULL) InvalidateRect(pOldRow->GetRect());
        }
        if (pNewRow != NULL) {
            pNewRow->OnBecomeCurrent(pOldRow);
            if (bRedraw && GetSafeHwnd() != NULL) InvalidateRect(pNewRow->GetRect());
        }
    }

    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != NULL;) SelectRange(*m_lstSel.GetNext(pos), TRUE, bRedraw);

    // The drop-down or browse button shows on the active item only.
    if (pOldItem != NULL && pOldItem != GetCurSelItem()) {
        const CRect rectButton = pOldItem->m_rectButton;
        pOldItem->m_rectButton.SetRectEmpty();
        if (GetSafeHwnd() != NULL) InvalidateRect(rectButton);
    }
    CQelPGridItem* pNewItem = GetCurSelItem();
    if (pNewItem != NULL && pNewItem->HasButton()) {
        pNewItem->AdjustButtonRect();
        if (GetSafeHwnd() != NULL) InvalidateRect(pNewItem->m_rectButton);
    }
    if (m_bGroupByBox && GetSafeHwnd() != NULL) {
        CRect rectClient;
        GetClientRect(rectClient);
        InvalidateRect(GetGroupByBoxRect(NULL, rectClient));
    }
    if (bRedraw && !m_bNoUpdateWindow && GetSafeHwnd() != NULL) UpdateWindow();

    if (GetSafeHwnd() != NULL) {
        NotifyOwner(QelM_GRID_SEL_CHANGED, 0, (LPARAM)this);
        // Accessibility clients hear of the new active row and cell.
        NotifyAccessibleFocus(pNewRow, pNewItem);
    }
    return TRUE;
}

// ---- Ranges ----------------------------------------------------------------------------------------

CQelPGridRange CQelPGridCtrl::MakeItemRange(const CQelPGridCellId& id, BOOL bRowWide, BOOL bColumnWide,
                                            const SelectionBounds& bounds) const {
    return CQelPGridRange(bRowWide ? bounds.nFirstColumn : id.m_nColumn, bColumnWide ? 0 : id.m_nRow,
                          bRowWide ? bounds.nLastColumn : id.m_nColumn, bColumnWide ? bounds.nLastRow : id.m_nRow);
}

BOOL CQelPGridCtrl::AddOrExtendRange(const CQelPGridCellId& id, DWORD dwMode, BOOL bNew, BOOL bRedraw,
                                     const SelectionBounds& bounds) {
    // An id names a whole row by its column -1 (or, without a row, by the
    // whole-row option).
    auto namesWholeRow = [this](const CQelPGridCellId& cell) {
        return cell.m_nRow < 0 ? m_bWholeRowSel : (cell.m_nColumn == -1 || m_bWholeRowSel);
    };
    if (bNew) {
        const BOOL bRowWide = (dwMode & GRID_SEL_ROW) != 0 || namesWholeRow(id);
        const BOOL bColumnWide = (dwMode & GRID_SEL_COLUMN) != 0 || id.IsColumn();
        CQelPGridRange range = MakeItemRange(id, bRowWide, bColumnWide, bounds);
        // The range grows over the block of its item (the hint's when the
        // caller found one) and over every block it then reaches.
        CQelPGridMergedCells* pTargetBlock =
            m_pSetSelItem != NULL ? m_pSetSelItem->GetMergedRange() : MergedCellsAt(id);
        if (pTargetBlock != NULL) UniteWithBlock(range, pTargetBlock->m_range);
        ExtendRangeToMergedCells(range);
        // A range already listed is refused with both ends left where they
        // were: the cached rows and items still name them.
        for (POSITION pos = m_lstSel.GetHeadPosition(); pos != NULL;)
            if (*m_lstSel.GetNext(pos) == range) return FALSE;
        m_idActive = id;
        m_idLastSel = id;
        m_lstSel.AddTail(new CQelPGridRange(range));
        return TRUE;
    }

    if (!m_idActive.IsValid()) m_idActive = id;
    if (m_idActive.IsAll()) m_idActive = CQelPGridCellId(0, bounds.nFirstColumn);
    m_idLastSel = id;
    if (m_lstSel.IsEmpty()) {
        const BOOL bRowWide = (dwMode & GRID_SEL_ROW) != 0 || m_idActive.IsRow();
        const BOOL bColumnWide = (dwMode & GRID_SEL_COLUMN) != 0 || m_idActive.IsColumn();
        CQelPGridRange first = MakeItemRange(m_idActive, bRowWide, bColumnWide, bounds);
        if (CQelPGridMergedCells* pActiveBlock = MergedCellsAt(m_idActive))
            UniteWithBlock(first, pActiveBlock->m_range);
        m_lstSel.AddTail(new CQelPGridRange(first));
    }
    CQelPGridRange* pRange = m_lstSel.GetTail();
    SelectRange(*pRange, FALSE, bRedraw);

    const BOOL bRowWide = (dwMode & GRID_SEL_ROW) != 0 || m_idActive.IsRow() || namesWholeRow(id);
    const BOOL bColumnWide = (dwMode & GRID_SEL_COLUMN) != 0 || m_idActive.IsColumn() || id.IsColumn();
    if (bRowWide) {
        pRange->m_nLeft = bounds.nFirstColumn;
        pRange->m_nRight = bounds.nLastColumn;
    } else if (id.m_nRow < 0 || id.m_nColumn != -1) {
        pRange->m_nLeft = std::min(m_idActive.m_nColumn, id.m_nColumn);
        pRange->m_nRight = std::max(m_idActive.m_nColumn, id.m_nColumn);
    }
    if (bColumnWide) {
        pRange->m_nTop = 0;
        pRange->m_nBottom = bounds.nLastRow;
    } else {
        pRange->m_nTop = std::min(m_idActive.m_nRow, id.m_nRow);
        pRange->m_nBottom = std::max(m_idActive.m_nRow, id.m_nRow);
    }
    // Both ends' blocks, and every block the range then reaches, lie inside.
    if (CQelPGridMergedCells* pActiveBlock = MergedCellsAt(m_idActive)) UniteWithBlock(*pRange, pActiveBlock->m_range);
    CQelPGridMergedCells* pTargetBlock = m_pSetSelItem != NULL ? m_pSetSelItem->GetMergedRange() : MergedCellsAt(id);
    if (pTargetBlock != NULL) UniteWithBlock(*pRange, pTargetBlock->m_range);
    ExtendRangeToMergedCells(*pRange);
    return TRUE;
}

BOOL CQelPGridCtrl::UnselectItemFromRanges(const CQelPGridCellId& id, DWORD dwMode, BOOL bRedraw,
                                           const SelectionBounds& bounds) {
    const BOOL bRowWide = (id.m_nRow >= 0 && id.m_nColumn == -1) || (dwMode & GRID_SEL_ROW) != 0 || m_bWholeRowSel;
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != NULL;) {
        const POSITION posRange = pos;
        CQelPGridRange* pRange = m_lstSel.GetNext(pos);
        if (!pRange->HoldsRow(id.m_nRow)) continue;
        if (!bRowWide && !(std::min(pRange->m_nLeft, pRange->m_nRight) <= id.m_nColumn &&
                           id.m_nColumn <= std::max(pRange->m_nLeft, pRange->m_nRight)))
            continue;
        SelectRange(*pRange, FALSE, bRedraw);
        // The pieces around the item: rows above, columns left and right,
        // rows below; they may overlap.
        const CQelPGridRange whole = *pRange;
        if (whole.m_nTop < id.m_nRow && 0 < id.m_nRow) {
            CQelPGridRange above = whole;
            above.m_nBottom = id.m_nRow - 1;
            m_lstSel.InsertBefore(posRange, new CQelPGridRange(above));
        }
        if (!bRowWide) {
            if (whole.m_nLeft < id.m_nColumn && bounds.nFirstColumn < id.m_nColumn) {
                CQelPGridRange left = whole;
                left.m_nRight = id.m_nColumn - 1;
                m_lstSel.InsertBefore(posRange, new CQelPGridRange(left));
            }
            if (id.m_nColumn < whole.m_nRight && id.m_nColumn < bounds.nLastColumn) {
                CQelPGridRange right = whole;
                right.m_nLeft = id.m_nColumn + 1;
                m_lstSel.InsertBefore(posRange, new CQelPGridRange(right));
            }
        }
        if (id.m_nRow < whole.m_nBottom && id.m_nRow < bounds.nLastRow) {
            CQelPGridRange below = whole;
            below.m_nTop = id.m_nRow + 1;
            m_lstSel.InsertBefore(posRange, new CQelPGridRange(below));
        }
        m_lstSel.RemoveAt(posRange);
        delete pRange;
    }
    return TRUE;
}

BOOL CQelPGridCtrl::SelectRange(const CQelPGridRange& range, BOOL bSelect, BOOL bRedraw) {
    OnSelectionChanging(range, bSelect);
    if (range.IsValid()) {
        const CQelPGridRange normal(std::min(range.m_nLeft, range.m_nRight), RangeTopRow(range),
                                    std::max(range.m_nLeft, range.m_nRight), RangeBottomRow(range));
        if (m_bVirtualMode) {
            // Only rows that exist can be marked: those of the cache.
            for (POSITION pos = m_CachedItems.GetPages().GetHeadPosition(); pos != NULL;) {
                const CQelPGridCachePageInfo& page = m_CachedItems.GetPages().GetNext(pos);
                const int nFrom = std::max(page.nFirst, normal.m_nTop);
                const int nTo = std::min(page.nFirst + page.nCount - 1, normal.m_nBottom);
                for (int nIndex = nFrom; nIndex <= nTo; nIndex++) {
                    CQelPGridRow* pRow = page.pRows->GetAt(nIndex - page.nFirst);
                    if (pRow != NULL) SelectRowItems(pRow, range, bSelect, bRedraw);
                }
            }
        } else if (m_bRowIndexValid && !m_bRebuildTerminalItems) {
            const int nTo = std::min<int>(normal.m_nBottom, (int)m_arrRowsById.GetSize() - 1);
            for (int nRow = normal.m_nTop; nRow <= nTo; nRow++)
                SelectRowItems(m_arrRowsById[nRow], range, bSelect, bRedraw);
        } else {
            CList<CQelPGridRow*, CQelPGridRow*>& lst = PlacementList();
            for (POSITION pos = lst.GetHeadPosition(); pos != NULL;) {
                CQelPGridRow* pRow = lst.GetNext(pos);
                if (pRow->GetRowId() >= normal.m_nTop && pRow->GetRowId() <= normal.m_nBottom)
                    SelectRowItems(pRow, range, bSelect, bRedraw);
            }
        }
    }
    return OnSelectionChanged(range, bSelect);
}

void CQelPGridCtrl::SelectRowItems(CQelPGridRow* pRow, const CQelPGridRange& range, BOOL bSelect, BOOL bRedraw) {
    const BOOL bInvalidate = bRedraw && GetSafeHwnd() != NULL;
    BOOL bInside = FALSE;
    int nCursor = 0;
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    while (nCursor != columns.GetEndPos()) {
        const int nColumn = columns.GetNextColumn(nCursor);
        if (nColumn < 0) break;
        const BOOL bEdge = nColumn == range.m_nLeft || nColumn == range.m_nRight;
        if (!bInside && !bEdge) continue;
        CQelPGridItem* pItem = pRow->GetItem(nColumn);
        if (pItem != NULL) {
            pItem->m_bSelected = bSelect;
            if (bInvalidate) {
                // The rectangle widened by a pixel holds the rectangle as it
                // was placed.
                CRect rectItem = pItem->GetRect();
                rectItem.InflateRect(1, 1);
                InvalidateRect(rectItem);
            }
        }
        if (bInside && bEdge) break;
        if (bEdge && range.m_nLeft == range.m_nRight) break;
        bInside = TRUE;
    }
    if (!bSelect || pRow->CanSelect()) pRow->m_bSelected = bSelect;
    if (!bInvalidate) return;
    CRect rectRow = pRow->GetRect();
    if (pRow->IsGroup()) rectRow.InflateRect(1, 1);
    InvalidateRect(rectRow);
    if (!m_bRowMarker) return;
    // The row marker: in the row header, or else in the row's left offset.
    const CRect& rect = pRow->GetRect();
    if (m_bRowHeader && !m_bLineNumbers) {
        InvalidateRect(CRect(m_rectRowHeader.left, rect.top, m_rectRowHeader.right, rect.bottom));
    } else if (!pRow->IsGroup() && GetRowIndent() > 0) {
        const int x = m_nHorzScrollOffset > 0 && columns.GetFrozenColumns() > 0 ? m_rectList.left : rect.left;
        InvalidateRect(
            CRect(rect.left, rect.top, x + GetRowIndent() + pRow->GetHierarchyLevel() * GetLevelIndent(), rect.bottom));
    }
}

// ---- Notifications -----------------------------------------------------------------------------------

LRESULT CQelPGridCtrl::SendNotifyRecord(NMHDR* pHdr, int nCode) {
    if (GetSafeHwnd() == NULL || pHdr == NULL) return 0;
    pHdr->hwndFrom = GetSafeHwnd();
    pHdr->idFrom = (UINT_PTR)GetDlgCtrlID();
    pHdr->code = (UINT)nCode;
    CWnd* pOwner = GetOwner();
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL) return 0;
    return pOwner->SendMessage(WM_NOTIFY, (WPARAM)GetDlgCtrlID(), (LPARAM)pHdr);
}

namespace {

QelP_GRID_SEL_RANGE_NOTIFY RangeRecordOf(const CQelPGridRange& range, BOOL bSelect) {
    QelP_GRID_SEL_RANGE_NOTIFY record = {};
    record.nTop = range.m_nTop;
    record.nLeft = range.m_nLeft;
    record.nBottom = range.m_nBottom;
    record.nRight = range.m_nRight;
    record.bSelect = bSelect ? 1 : 0;
    return record;
}

}  // namespace

void CQelPGridCtrl::OnSelectionChanging(const CQelPGridRange& range, BOOL bSelect) {
    QelP_GRID_SEL_RANGE_NOTIFY record = RangeRecordOf(range, bSelect);
    SendNotifyRecord(&record.hdr, QelGridNotifyRangeChanging);
}

BOOL CQelPGridCtrl::OnSelectionChanged(const CQelPGridRange& range, BOOL bSelect) {
    QelP_GRID_SEL_RANGE_NOTIFY record = RangeRecordOf(range, bSelect);
    SendNotifyRecord(&record.hdr, QelGridNotifyRangeChanged);
    if (GetSafeHwnd() != NULL) {
        InvalidateRect(m_rectHeader);
        InvalidateRect(m_rectRowHeader);
    }
    return TRUE;
}

// ---- Shortcuts ------------------------------------------------------------------------------------------

BOOL CQelPGridCtrl::SelectAll(BOOL bRedraw) {
    SetCurSel(CQelPGridCellId(), GRID_SEL_ALL, FALSE);
    if (bRedraw && GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return TRUE;
}

BOOL CQelPGridCtrl::SelectRow(int nRowId, BOOL bRedraw) {
    SetCurSel(CQelPGridCellId(nRowId, -1), GRID_SEL_NEW | GRID_SEL_BY_KEY, bRedraw);
    return TRUE;
}

BOOL CQelPGridCtrl::SelectColumn(int nColumn, BOOL bRedraw) {
    SetCurSel(CQelPGridCellId(-1, nColumn), GRID_SEL_NEW | GRID_SEL_BY_KEY, bRedraw);
    return TRUE;
}

BOOL CQelPGridCtrl::SetCurSelRow(CQelPGridRow* pRow, BOOL bRedraw) {
    if (pRow == NULL) return SetCurSel(CQelPGridCellId(), 0, bRedraw);
    return SetCurSel(CQelPGridCellId(pRow->GetRowId(), -1), GRID_SEL_NEW | GRID_SEL_BY_KEY | GRID_SEL_ROW, bRedraw);
}

BOOL CQelPGridCtrl::GetSelection(int nIndex, CQelPGridRange& range) const {
    const POSITION pos = nIndex >= 0 ? m_lstSel.FindIndex(nIndex) : NULL;
    if (pos == NULL) return FALSE;
    range = *m_lstSel.GetAt(pos);
    return TRUE;
}

// ---- Queries ----------------------------------------------------------------------------------------------

BOOL CQelPGridCtrl::IsItemInRange(const CQelPGridRange& range, const CQelPGridCellId& id) const {
    if (!id.IsValid()) return FALSE;
    const BOOL bInRows = RangeTopRow(range) <= id.m_nRow && id.m_nRow <= RangeBottomRow(range);
    const int nLeft = m_Columns.GetColumnPos(range.m_nLeft);
    const int nRight = m_Columns.GetColumnPos(range.m_nRight);
    if (id.m_nRow < 0 || id.m_nColumn != -1) {
        const int nPos = m_Columns.GetColumnPos(id.m_nColumn);
        if (nPos < 0 || nLeft < 0 || nRight < 0) return FALSE;
        return bInRows && std::min(nLeft, nRight) <= nPos && nPos <= std::max(nLeft, nRight);
    }
    return bInRows && std::min(nLeft, nRight) == 0 && std::max(nLeft, nRight) == m_Columns.GetColumnCount(TRUE) - 1;
}

BOOL CQelPGridCtrl::IsItemSelected(const CQelPGridCellId& id) const {
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != NULL;)
        if (IsItemInRange(*m_lstSel.GetNext(pos), id)) return TRUE;
    return FALSE;
}

BOOL CQelPGridCtrl::IsRowSelected(int nRowId, BOOL bAllColumns) const {
    const int nFirst = m_Columns.GetFirstVisibleColumn();
    const int nLast = m_Columns.GetLastVisibleColumn();
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != NULL;) {
        const CQelPGridRange* pRange = m_lstSel.GetNext(pos);
        if (!pRange->HoldsRow(nRowId)) continue;
        if (!bAllColumns || (pRange->m_nLeft == nFirst && pRange->m_nRight == nLast)) return TRUE;
    }
    return FALSE;
}

BOOL CQelPGridCtrl::IsColumnSelected(int nColumn, BOOL bAllRows) const {
    const int nPos = m_Columns.GetColumnPos(nColumn);
    if (nPos < 0) return FALSE;
    const int nLastRow = GetLastRowId();
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != NULL;) {
        const CQelPGridRange* pRange = m_lstSel.GetNext(pos);
        const int nLeft = m_Columns.GetColumnPos(pRange->m_nLeft);
        const int nRight = m_Columns.GetColumnPos(pRange->m_nRight);
        if (nLeft < 0 || nRight < 0 || nPos < std::min(nLeft, nRight) || nPos > std::max(nLeft, nRight)) continue;
        if (!bAllRows || (RangeTopRow(*pRange) == 0 && RangeBottomRow(*pRange) == nLastRow)) return TRUE;
    }
    return FALSE;
}

BOOL CQelPGridCtrl::IsAllSelected() const {
    // The rows in use end at the last row shown, group rows counted.
    const int nLastRow = GetLastRowId();
    if (nLastRow < 0) return FALSE;
    const int nFirst = m_Columns.GetFirstVisibleColumn();
    const int nLast = m_Columns.GetLastVisibleColumn();
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != NULL;) {
        const CQelPGridRange* pRange = m_lstSel.GetNext(pos);
        if (pRange->m_nTop == 0 && pRange->m_nBottom == nLastRow && pRange->m_nLeft == nFirst &&
            pRange->m_nRight == nLast)
            return TRUE;
    }
    return FALSE;
}

// ---- Range arithmetic -------------------------------------------------------------------------------------

void CQelPGridCtrl::UnionRange(CQelPGridRange* pRange, const CQelPGridRange* pOther) {
    if (pRange == NULL || pOther == NULL) return;
    if (pRange->m_nLeft < 0 || pRange->m_nTop < 0 || pRange->m_nRight < 0 || pRange->m_nBottom < 0) {
        *pRange = *pOther;
        return;
    }
    if (pOther->m_nLeft != -1 && pOther->m_nRight != -1) {
        const int nOtherLeft = std::min(pOther->m_nLeft, pOther->m_nRight);
        const int nOtherRight = std::max(pOther->m_nLeft, pOther->m_nRight);
        if (pRange->m_nLeft != -1 && nOtherLeft < pRange->m_nLeft) pRange->m_nLeft = nOtherLeft;
        if (pRange->m_nRight != -1 && nOtherRight > pRange->m_nRight) pRange->m_nRight = nOtherRight;
    }
    pRange->m_nTop = std::min(pRange->m_nTop, RangeTopRow(*pOther));
    pRange->m_nBottom = std::max(pRange->m_nBottom, RangeBottomRow(*pOther));
}

BOOL CQelPGridCtrl::NormalizeSelectionRanges() {
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != NULL;) {
        const CQelPGridRange* pRange = m_lstSel.GetNext(pos);
        if (pRange->m_nTop < 0 || pRange->m_nBottom < pRange->m_nTop) return FALSE;
    }
    // From the last range to the first: each keeps only the rows no range
    // processed before it holds.
    CList<CQelPGridRange*, CQelPGridRange*> lstKept;
    for (POSITION pos = m_lstSel.GetTailPosition(); pos != NULL;) {
        CQelPGridRange* pRange = m_lstSel.GetPrev(pos);
        CList<CQelPGridRange*, CQelPGridRange*> lstPieces;
        lstPieces.AddTail(new CQelPGridRange(*pRange));
        for (POSITION posKept = lstKept.GetHeadPosition(); posKept != NULL;) {
            const CQelPGridRange* pKept = lstKept.GetNext(posKept);
            CList<CQelPGridRange*, CQelPGridRange*> lstCut;
            while (!lstPieces.IsEmpty()) {
                CQelPGridRange* pPiece = lstPieces.RemoveHead();
                if (pKept->m_nBottom < pPiece->m_nTop || pPiece->m_nBottom < pKept->m_nTop) {
                    lstCut.AddTail(pPiece);
                    continue;
                }
                if (pPiece->m_nTop < pKept->m_nTop)
                    lstCut.AddTail(
                        new CQelPGridRange(pPiece->m_nLeft, pPiece->m_nTop, pPiece->m_nRight, pKept->m_nTop - 1));
                if (pKept->m_nBottom < pPiece->m_nBottom)
                    lstCut.AddTail(
                        new CQelPGridRange(pPiece->m_nLeft, pKept->m_nBottom + 1, pPiece->m_nRight, pPiece->m_nBottom));
                delete pPiece;
            }
            lstPieces.AddTail(&lstCut);
        }
        lstKept.AddTail(&lstPieces);
    }
    while (!m_lstSel.IsEmpty()) delete m_lstSel.RemoveHead();
    m_lstSel.AddTail(&lstKept);
    return TRUE;
}
