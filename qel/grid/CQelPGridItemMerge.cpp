// The item's side of merged blocks: the shared record it holds a reference
// to, the block's rectangle, range and main item, and the hand-over of its
// place to the grid's block anchoring when its row places or moves it.
#include <afxwin.h>

#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridMergedCells.h"
#include "CQelPGridRow.h"

void CQelPGridItem::SetMergedRange(CQelPGridMergedCells* pMergedCells) {
    if (pMergedCells == m_pMergedCells) return;
    CQelPGridMergedCells* pOld = m_pMergedCells;
    m_pMergedCells = NULL;
    if (pOld != NULL) {
        // The grid's pass queues must not keep an item that leaves its block.
        CQelPGridCtrl* pGrid = GetOwnerList();
        if (pGrid != NULL) pGrid->ForgetMergedItem(this);
        pOld->Release();
    }
    if (pMergedCells != NULL) pMergedCells->AddRef();
    m_pMergedCells = pMergedCells;
    m_bLabelStale = TRUE;
}

CRect CQelPGridItem::GetMergedRect() const {
    return m_pMergedCells != NULL ? m_pMergedCells->m_rect : CRect(0, 0, 0, 0);
}

BOOL CQelPGridItem::GetMergedRangeBounds(CQelPGridRange& range) const {
    if (m_pMergedCells == NULL) return FALSE;
    range = m_pMergedCells->m_range;
    return TRUE;
}

CQelPGridItem* CQelPGridItem::GetMergedMainItem() const {
    if (m_pMergedCells == NULL) return NULL;
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL) return NULL;
    CQelPGridRow* pRow = pGrid->GetRow(m_pMergedCells->m_range.m_nTop);
    return pRow != NULL ? pRow->GetItem(m_pMergedCells->m_range.m_nLeft) : NULL;
}

CQelPGridItem* CQelPGridItem::MergedSourceItem() {
    CQelPGridItem* pMain = m_pMergedCells != NULL ? GetMergedMainItem() : NULL;
    return pMain != NULL ? pMain : this;
}

void CQelPGridItem::OnMergedPosChanged() {
    if (m_pMergedCells == NULL) return;
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL) return;
    CQelPGridMergedCells* pMerged = m_pMergedCells;
    if (!m_Rect.IsRectEmpty()) pGrid->OnMergedItemPlaced(m_Rect, this);
    // The main item of a block that no item placed in this pass holds for the
    // grid's computing empties the block's rectangle: the grid computes it
    // again from the block's first item placed in the data area, or leaves it
    // empty when none is.
    const CQelPGridCellId id = GetId();
    if (id.m_nRow == pMerged->m_range.m_nTop && id.m_nColumn == pMerged->m_range.m_nLeft && !pMerged->m_bAnchored)
        pMerged->m_rect.SetRectEmpty();
}
