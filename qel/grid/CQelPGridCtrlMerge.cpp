// Merged blocks: rectangles of items that share one record and show as one
// cell. Rows place and draw their items one by one, so the grid turns those
// per-item events into per-block work with two queues: while rows are
// placed, the first item of each block inside the data area anchors it and
// the block's rectangle is computed once after all rows are placed; while
// rows are drawn, items of blocks are queued instead of drawn, and after the
// rows each block is drawn once, over its whole rectangle, by its main item.
// The selection grows over blocks, so a range never holds part of one.
#include <afxwin.h>

#include <algorithm>
#include <set>

#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridMergedCells.h"
#include "CQelPGridRow.h"

// ---- Making and taking apart blocks --------------------------------------------------------

BOOL CQelPGridCtrl::MergeRange(const CQelPGridRange& range, BOOL bRedraw) {
    if (m_bVirtualMode || !range.IsValid()) return FALSE;
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    const int nPosA = columns.GetColumnPos(range.m_nLeft);
    const int nPosB = columns.GetColumnPos(range.m_nRight);
    if (nPosA < 0 || nPosB < 0) return FALSE;
    const int nPosLeft = std::min(nPosA, nPosB);
    const int nPosRight = std::max(nPosA, nPosB);
    const int nTop = std::min(range.m_nTop, range.m_nBottom);
    const int nBottom = std::max(range.m_nTop, range.m_nBottom);
    if (nPosLeft == nPosRight && nTop == nBottom) return FALSE;

    // Every item must exist and be free before any is merged.
    for (int nRow = nTop; nRow <= nBottom; nRow++) {
        CQelPGridRow* pRow = GetRow(nRow);
        if (pRow == NULL) return FALSE;
        for (int nPos = nPosLeft; nPos <= nPosRight; nPos++) {
            CQelPGridItem* pItem = pRow->GetItem(columns.GetColumnAtPos(nPos));
            if (pItem == NULL || pItem->GetMergedRange() != NULL) return FALSE;
        }
    }

    CQelPGridMergedCells* pMerged = new CQelPGridMergedCells(
        CQelPGridRange(columns.GetColumnAtPos(nPosLeft), nTop, columns.GetColumnAtPos(nPosRight), nBottom));
    for (int nRow = nTop; nRow <= nBottom; nRow++) {
        CQelPGridRow* pRow = GetRow(nRow);
        for (int nPos = nPosLeft; nPos <= nPosRight; nPos++)
            pRow->GetItem(columns.GetColumnAtPos(nPos))->SetMergedRange(pMerged);
    }
    m_bHasMergedCells = TRUE;
    if (GetSafeHwnd() != NULL) {
        AdjustLayout();
        if (bRedraw) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE);
    }
    return TRUE;
}

BOOL CQelPGridCtrl::UnmergeRange(const CQelPGridRange& range, BOOL bRedraw) {
    if (m_bVirtualMode || !range.IsValid()) return FALSE;
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    const int nPosA = columns.GetColumnPos(range.m_nLeft);
    const int nPosB = columns.GetColumnPos(range.m_nRight);
    if (nPosA < 0 || nPosB < 0) return FALSE;

    std::set<CQelPGridMergedCells*> blocks;
    for (int nRow = std::min(range.m_nTop, range.m_nBottom); nRow <= std::max(range.m_nTop, range.m_nBottom); nRow++) {
        CQelPGridRow* pRow = GetRow(nRow);
        if (pRow == NULL) continue;
        for (int nPos = std::min(nPosA, nPosB); nPos <= std::max(nPosA, nPosB); nPos++) {
            CQelPGridItem* pItem = pRow->GetItem(columns.GetColumnAtPos(nPos));
            if (pItem != NULL && pItem->GetMergedRange() != NULL) blocks.insert(pItem->GetMergedRange());
        }
    }
    for (CQelPGridMergedCells* pMerged : blocks) {
        // The record goes with its last item: keep what is needed first.
        const CQelPGridRange block = pMerged->m_range;
        const CRect rectBlock = pMerged->m_rect;
        for (int nRow = block.m_nTop; nRow <= block.m_nBottom; nRow++) {
            CQelPGridRow* pRow = GetRow(nRow);
            if (pRow == NULL) continue;
            for (int nColumn = 0; nColumn < pRow->GetItemCount(); nColumn++) {
                CQelPGridItem* pItem = pRow->GetItem(nColumn);
                if (pItem != NULL && pItem->GetMergedRange() == pMerged) pItem->SetMergedRange(NULL);
            }
        }
        if (bRedraw && GetSafeHwnd() != NULL) InvalidateRect(rectBlock);
    }
    if (!blocks.empty() && GetSafeHwnd() != NULL) AdjustLayout();
    return !blocks.empty();
}

// ---- Placement --------------------------------------------------------------------------------------

void CQelPGridCtrl::OnMergedItemPlaced(RECT rectItem, CQelPGridItem* pItem) {
    if (pItem == NULL) return;
    m_bHasMergedCells = TRUE;
    const CRect& rectArea = m_bIsPrinting ? m_rectPrintList : m_rectList;
    if (rectItem.top >= rectArea.bottom || rectItem.bottom < rectArea.top) return;
    CQelPGridMergedCells* pMerged = pItem->GetMergedRange();
    if (pMerged == NULL) return;

    // An identifier whose two values are both negative is valid only as
    // -2,-2: an item of no row and no column anchors nothing.
    const CQelPGridCellId id = pItem->GetId();
    if (!::IsRectEmpty(&rectItem) && id.IsValid()) {
        if (!pMerged->m_bAnchored) {
            pMerged->m_nAnchorRow = id.m_nRow;
            pMerged->m_nAnchorColumn = id.m_nColumn;
        }
        pMerged->m_bAnchored = TRUE;
        pMerged->m_bToDraw = TRUE;
    }
    if (id.m_nRow == pMerged->m_nAnchorRow && id.m_nColumn == pMerged->m_nAnchorColumn)
        m_lstMergedPending.AddTail(pItem);
}

void CQelPGridCtrl::UpdateMergedRects() {
    while (!m_lstMergedPending.IsEmpty()) {
        CQelPGridItem* pItem = m_lstMergedPending.RemoveHead();
        CQelPGridMergedCells* pMerged = pItem->GetMergedRange();
        if (pMerged == NULL) continue;
        const CRect rectOld = pItem->GetRect();
        const CQelPGridCellId idAnchor(pMerged->m_nAnchorRow, pMerged->m_nAnchorColumn);
        if (pMerged->m_bAnchored && idAnchor.IsValid()) {
            CalcMergedRect(pMerged->m_rect, pMerged->m_range, idAnchor);
            pMerged->m_bAnchored = FALSE;
            pItem->OnPosSizeChanged(rectOld);
        }
    }
}

CRect CQelPGridCtrl::CalcMergedRect(CRect& rectOut, const CQelPGridRange& range, const CQelPGridCellId& idAnchor) {
    rectOut.SetRectEmpty();
    CQelPGridRow* pAnchorRow = GetRow(idAnchor.m_nRow);
    CQelPGridItem* pAnchor = pAnchorRow != NULL ? pAnchorRow->GetItem(idAnchor.m_nColumn) : NULL;
    if (pAnchor == NULL || pAnchor->GetRect().IsRectEmpty()) return rectOut;
    CRect rect = pAnchor->GetRect();

    // Rows: each row of the block adds its own height (a multi-line row or a
    // group row is not as high as the anchor's).
    auto rowHeight = [this](int nRowId) {
        CQelPGridRow* pRow = GetRow(nRowId);
        if (pRow == NULL) return 0;
        // A row off the printed page keeps its screen rectangle.
        return m_bIsPrinting ? PrintRowHeight(pRow) : pRow->GetRect().Height();
    };
    const int nTop = std::min(range.m_nTop, range.m_nBottom);
    const int nBottom = std::max(range.m_nTop, range.m_nBottom);
    for (int nRow = nTop; nRow < idAnchor.m_nRow; nRow++) rect.top -= rowHeight(nRow);
    for (int nRow = idAnchor.m_nRow + 1; nRow <= nBottom; nRow++) rect.bottom += rowHeight(nRow);

    // Columns, in display order, as the rows lay their items out.
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    // Without a tree column of its own the grid counts column 0 as the one
    // that carries the row indent.
    int nTreeColumn = GetTreeColumn();
    if (nTreeColumn == -1) nTreeColumn = 0;
    auto columnWidth = [&](int nColumn) {
        if (m_bIsPrinting) return PrintColumnWidth(nColumn);
        int nWidth = columns.GetColumnWidth(nColumn);
        if (nColumn == nTreeColumn) nWidth += GetGroupsIndent() + GetRowIndent();
        return nWidth;
    };
    const int nPosA = columns.GetColumnPos(range.m_nLeft);
    const int nPosB = columns.GetColumnPos(range.m_nRight);
    const int nPosAnchor = columns.GetColumnPos(idAnchor.m_nColumn);
    if (nPosA >= 0 && nPosB >= 0 && nPosAnchor >= 0) {
        for (int nPos = std::min(nPosA, nPosB); nPos < nPosAnchor; nPos++)
            rect.left -= columnWidth(columns.GetColumnAtPos(nPos));
        for (int nPos = nPosAnchor + 1; nPos <= std::max(nPosA, nPosB); nPos++)
            rect.right += columnWidth(columns.GetColumnAtPos(nPos));
    }
    rectOut = rect;
    return rectOut;
}

// ---- Drawing ------------------------------------------------------------------------------------------

void CQelPGridCtrl::QueueMergedItem(CQelPGridItem* pItem) {
    CQelPGridMergedCells* pMerged = pItem != NULL ? pItem->GetMergedRange() : NULL;
    if (pMerged == NULL) return;
    if (!m_lstMergedToDraw.IsEmpty() && m_lstMergedToDraw.GetTail()->GetMergedRange() == pMerged) return;
    pMerged->m_bToDraw = TRUE;
    m_lstMergedToDraw.AddTail(pItem);
}

void CQelPGridCtrl::DrawMergedBlocks(CDC* pDC) {
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    const int xFrozenEdge = m_rectList.left + columns.GetFrozenWidth();
    while (!m_lstMergedToDraw.IsEmpty()) {
        CQelPGridItem* pItem = m_lstMergedToDraw.RemoveHead();
        CQelPGridMergedCells* pMerged = pItem->GetMergedRange();
        if (pMerged == NULL || !pMerged->m_bToDraw) continue;
        pMerged->m_bToDraw = FALSE;

        CQelPGridItem* pMain = pItem;
        const CQelPGridCellId id = pItem->GetId();
        if (id.m_nRow != pMerged->m_range.m_nTop || id.m_nColumn != pMerged->m_range.m_nLeft) {
            CQelPGridRow* pRow = GetRow(pMerged->m_range.m_nTop);
            pMain = pRow != NULL ? pRow->GetItem(pMerged->m_range.m_nLeft) : NULL;
            if (pMain == NULL) continue;
        }
        CRect rectBlock = pMerged->m_rect;
        rectBlock.NormalizeRect();
        if (rectBlock.IsRectEmpty() || pDC == NULL) continue;
        if (m_bIsPrinting) {
            // Paper: the main item's print operations over the block, cut
            // to the page's data area.
            CRect rectVisible;
            if (!rectVisible.IntersectRect(rectBlock, CRect(m_PrintInfo.rectPage))) continue;
            CRect rectDevice = rectVisible;
            pDC->LPtoDP(rectDevice);
            CRgn rgnBlock;
            rgnBlock.CreateRectRgnIndirect(rectDevice);
            pDC->SelectClipRgn(&rgnBlock);
            pMain->OnPrintValue(pDC, rectBlock);
            pMain->OnPrintBorders(pDC, rectBlock);
            pDC->SelectClipRgn(NULL);
            continue;
        }

        CRect rectVisible = rectBlock;
        if (m_bGridItemBorders) {
            CRect rectLines;
            pMain->GetGridLinesRect(rectLines);
            rectVisible.InflateRect(rectLines.left, rectLines.top, rectLines.right, rectLines.bottom);
        }
        rectVisible.IntersectRect(rectVisible, m_rectClip);
        rectVisible.IntersectRect(rectVisible, m_rectList);
        if (m_bFilterBar) rectVisible.top = std::max<LONG>(rectVisible.top, m_rectFilterBar.bottom + 1);
        // Only a block that starts right of the frozen columns hides under
        // them; one that starts in a frozen column keeps its frozen part.
        if (columns.GetFrozenColumns() > 0 && !columns.IsColumnFrozen(pMerged->m_range.m_nLeft)) {
            if (xFrozenEdge < rectBlock.right)
                rectVisible.left = std::max<LONG>(rectVisible.left, xFrozenEdge);
            else
                rectVisible.SetRectEmpty();
        }
        if (rectVisible.IsRectEmpty()) continue;

        CRect rectDevice = rectVisible;
        pDC->LPtoDP(rectDevice);
        CRgn rgnBlock;
        rgnBlock.CreateRectRgnIndirect(rectDevice);
        pDC->SelectClipRgn(&rgnBlock);
        pMain->OnDrawValue(pDC, rectBlock);
        if (m_bGridItemBorders) pMain->OnDrawBorders(pDC, rectBlock);
        if (!pMain->GetButtonRect().IsRectEmpty()) pMain->OnDrawButton(pDC, pMain->GetButtonRect());
        SelectListClip(pDC);
    }
}

void CQelPGridCtrl::ForgetMergedItem(CQelPGridItem* pItem) {
    for (CList<CQelPGridItem*, CQelPGridItem*>* pList : {&m_lstMergedPending, &m_lstMergedToDraw}) {
        for (POSITION pos = pList->GetHeadPosition(); pos != NULL;) {
            const POSITION posThis = pos;
            if (pList->GetNext(pos) == pItem) pList->RemoveAt(posThis);
        }
    }
}

// ---- The selection over blocks ------------------------------------------------------------------------

BOOL CQelPGridCtrl::GetMergedRange(CQelPGridItem* pItem, CQelPGridRange& range) const {
    return pItem != NULL && pItem->GetMergedRangeBounds(range);
}

CQelPGridMergedCells* CQelPGridCtrl::MergedCellsAt(const CQelPGridCellId& id) {
    if (m_bVirtualMode || !m_bHasMergedCells || id.m_nRow < 0 || id.m_nColumn < 0) return NULL;
    CQelPGridRow* pRow = GetRow(id.m_nRow);
    CQelPGridItem* pItem = pRow != NULL ? pRow->GetItem(id.m_nColumn) : NULL;
    return pItem != NULL ? pItem->GetMergedRange() : NULL;
}

void CQelPGridCtrl::UniteWithBlock(CQelPGridRange& range, const CQelPGridRange& block) const {
    if (!range.IsValid() || !block.IsValid()) return;
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    const int arrPos[4] = {columns.GetColumnPos(range.m_nLeft), columns.GetColumnPos(range.m_nRight),
                           columns.GetColumnPos(block.m_nLeft), columns.GetColumnPos(block.m_nRight)};
    const int nLow = *std::min_element(arrPos, arrPos + 4);
    const int nHigh = *std::max_element(arrPos, arrPos + 4);
    const int nRangeLow = std::min(arrPos[0], arrPos[1]);
    const int nRangeHigh = std::max(arrPos[0], arrPos[1]);
    // Columns grow only where the block reaches past them (by display
    // position); a range keeps its own order of columns otherwise.
    if (nLow >= 0 && (nLow < nRangeLow || nHigh > nRangeHigh)) {
        range.m_nLeft = columns.GetColumnAtPos(nLow);
        range.m_nRight = columns.GetColumnAtPos(nHigh);
    }
    const int nTop = std::min(std::min(range.m_nTop, range.m_nBottom), std::min(block.m_nTop, block.m_nBottom));
    const int nBottom = std::max(std::max(range.m_nTop, range.m_nBottom), std::max(block.m_nTop, block.m_nBottom));
    if (nTop < std::min(range.m_nTop, range.m_nBottom) || nBottom > std::max(range.m_nTop, range.m_nBottom)) {
        range.m_nTop = nTop;
        range.m_nBottom = nBottom;
    }
}

BOOL CQelPGridCtrl::ExtendRangeToMergedCells(CQelPGridRange& range) {
    if (!range.IsValid()) return FALSE;
    if (m_bVirtualMode || !m_bHasMergedCells) return FALSE;
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    CQelPGridRange result = range;
    std::set<CQelPGridMergedCells*> seen;
    // Until no block with an item in the range reaches out of it: a block
    // reached only through another one's growth is found in the next round.
    for (BOOL bGrew = TRUE; bGrew;) {
        bGrew = FALSE;
        const int nPosA = columns.GetColumnPos(result.m_nLeft);
        const int nPosB = columns.GetColumnPos(result.m_nRight);
        if (nPosA < 0 || nPosB < 0) break;
        const int nTop = std::min(result.m_nTop, result.m_nBottom);
        const int nBottom = std::max(result.m_nTop, result.m_nBottom);
        for (int nRow = nTop; nRow <= nBottom; nRow++) {
            CQelPGridRow* pRow = GetRow(nRow);
            if (pRow == NULL) continue;
            for (int nPos = std::min(nPosA, nPosB); nPos <= std::max(nPosA, nPosB); nPos++) {
                CQelPGridItem* pItem = pRow->GetItem(columns.GetColumnAtPos(nPos));
                CQelPGridMergedCells* pMerged = pItem != NULL ? pItem->GetMergedRange() : NULL;
                if (pMerged == NULL || !seen.insert(pMerged).second) continue;
                const CQelPGridRange before = result;
                UniteWithBlock(result, pMerged->m_range);
                if (result != before) bGrew = TRUE;
            }
        }
    }
    if (result == range) return FALSE;
    range = result;
    return TRUE;
}
