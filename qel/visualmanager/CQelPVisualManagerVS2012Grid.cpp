// CQelPVisualManagerVS2012, grid control: the grid background, the group-by
// box's title, rows, the group underline and group backgrounds, items and
// row headers follow the base look's rules; the VS2010 look's gradients and
// selection brushes do not carry over into the flat looks.
#include "CQelPVisualManagerVS2012.h"

void CQelPVisualManagerVS2012::OnFillGridBackground(CDC* pDC, CRect rect) {
    CQelPVisualManager::OnFillGridBackground(pDC, rect);
}

COLORREF CQelPVisualManagerVS2012::OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect) {
    return CQelPVisualManager::OnFillGridGroupByBoxTitleBackground(pDC, rect);
}

BOOL CQelPVisualManagerVS2012::OnFillGridRowBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    return CQelPVisualManager::OnFillGridRowBackground(pGrid, pDC, rect);
}

void CQelPVisualManagerVS2012::OnDrawGridGroupUnderline(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    CQelPVisualManager::OnDrawGridGroupUnderline(pGrid, pDC, rect);
}

COLORREF CQelPVisualManagerVS2012::OnFillGridGroupBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                             BOOL bSelected) {
    return CQelPVisualManager::OnFillGridGroupBackground(pGrid, pDC, rect, bSelected);
}

COLORREF CQelPVisualManagerVS2012::OnFillGridItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                  BOOL bWindowColor, BOOL bSortedColumn) {
    return CQelPVisualManager::OnFillGridItem(pGrid, pDC, rect, bSelected, bWindowColor, bSortedColumn);
}

COLORREF CQelPVisualManagerVS2012::OnFillGridRowHeaderItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                           BOOL bHighlighted) {
    return CQelPVisualManager::OnFillGridRowHeaderItem(pGrid, pDC, rect, bSelected, bHighlighted);
}
