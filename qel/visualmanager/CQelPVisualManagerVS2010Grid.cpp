// CQelPVisualManagerVS2010, grid control: headers and the select-all area in
// the light face gradient with separator lines, the hot header item in the
// highlight gradient, row headers on the menu colour, the group-by box on
// the dialog colour, selections in the look's selection brushes by focus,
// the group underline in the accent, the data border in the separator
// colour, and the caption row on the theme face for a grid that is not
// drawn in the look's colours. Without the flat colours the other rows are
// the looks' below; the row headers, the group underline, the group-by items
// and the data border keep their drawing.
#include "CQelPDrawManager.h"
#include "CQelPGridCtrl.h"
#include "CQelPVisualManagerVS2010.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// A grid drawn in the look's colours (its visual-manager flag).
BOOL IsVS2010LookColoredGrid(CQelPGridCtrl* pGrid) { return pGrid != NULL && pGrid->IsVisualManagerStyle(); }

BOOL VS2010GridHasFocus(CQelPGridCtrl* pGrid) { return pGrid != NULL && pGrid->IsFocused(); }

}  // namespace

void CQelPVisualManagerVS2010::OnDrawGridExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF clrBox) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2008::OnDrawGridExpandingBox(pDC, rect, bIsOpened, clrBox);
        return;
    }
    OnDrawExpandingBox(pDC, rect, bIsOpened, clrBox);
}

void CQelPVisualManagerVS2010::OnFillGridHeaderBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2008::OnFillGridHeaderBackground(pGrid, pDC, rect);
        return;
    }
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(rect, clrMenuLight, clrLightFace, TRUE);
}

// A header item in the light face gradient, a pressed one in the highlight
// gradient, with separator lines at its right, top and bottom.
BOOL CQelPVisualManagerVS2010::OnDrawGridHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) {
    if (pDC == NULL || !IsFlatColorDisplay())
        return CQelPVisualManagerVS2008::OnDrawGridHeaderItemBorder(pGrid, pDC, rect, bPressed);
    CQelPDrawManager dm(*pDC);
    if (bPressed) {
        dm.FillGradient(rect, clrHighlightGradientDark, clrHighlightGradientLight, TRUE);
    } else {
        dm.FillGradient(rect, clrMenuLight, clrLightFace, TRUE);
    }
    CPen* pOldPen = pDC->SelectObject(&penSeparator);
    pDC->MoveTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.right, rect.top);
    pDC->MoveTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.right, rect.bottom - 1);
    pDC->SelectObject(pOldPen);
    return FALSE;
}

void CQelPVisualManagerVS2010::OnFillGridRowHeaderBackground(CQelPGridCtrl* /*pGrid*/, CDC* pDC, CRect rect) {
    if (pDC != NULL) pDC->FillRect(rect, &brMenuLight);
}

BOOL CQelPVisualManagerVS2010::OnDrawGridRowHeaderItemBorder(CQelPGridCtrl* /*pGrid*/, CDC* pDC, CRect rect,
                                                             BOOL /*bPressed*/) {
    if (pDC == NULL) return FALSE;
    CPen* pOldPen = pDC->SelectObject(&penSeparator);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.left, rect.bottom);
    pDC->MoveTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.right - 1, rect.top);
    pDC->SelectObject(pOldPen);
    return TRUE;
}

BOOL CQelPVisualManagerVS2010::OnFillGridSelectAllAreaBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                                 BOOL bPressed) {
    if (pDC == NULL || !IsFlatColorDisplay())
        return CQelPVisualManagerVS2008::OnFillGridSelectAllAreaBackground(pGrid, pDC, rect, bPressed);
    OnFillGridHeaderBackground(pGrid, pDC, rect);
    return TRUE;
}

BOOL CQelPVisualManagerVS2010::OnDrawGridSelectAllAreaBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                             BOOL bPressed) {
    if (!IsFlatColorDisplay()) return OnDrawGridHeaderItemBorder(pGrid, pDC, rect, bPressed);
    if (pDC != NULL) pDC->Draw3dRect(rect, clrSeparator, clrSeparator);
    return FALSE;
}

COLORREF CQelPVisualManagerVS2010::OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect) {
    if (!IsFlatColorDisplay() || brDialogBack.GetSafeHandle() == NULL)
        return CQelPVisualManagerVS2008::OnFillGridGroupByBoxBackground(pDC, rect);
    if (pDC != NULL) pDC->FillRect(rect, &brDialogBack);
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManagerVS2010::OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect) {
    if (!IsFlatColorDisplay() || brDialogBack.GetSafeHandle() == NULL)
        return CQelPVisualManagerVS2008::OnFillGridGroupByBoxTitleBackground(pDC, rect);
    if (pDC != NULL) pDC->FillRect(rect, &brDialogBack);
    return g_QelGlobalData.clrThemeText;
}

BOOL CQelPVisualManagerVS2010::OnDrawGridGroupByBoxItemBorder(CQelPGridCtrl* /*pGrid*/, CDC* pDC, CRect rect) {
    if (pDC == NULL) return FALSE;
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(rect, clrMenuLight, clrLightFace, TRUE);
    pDC->Draw3dRect(rect, g_QelGlobalData.clrWindow, g_QelGlobalData.clrBtnShadow);
    return TRUE;
}

void CQelPVisualManagerVS2010::OnDrawGridGroupUnderline(CQelPGridCtrl* /*pGrid*/, CDC* pDC, CRect rect) {
    if (pDC == NULL) return;
    const COLORREF clrOldBack = pDC->GetBkColor();
    pDC->FillSolidRect(rect, clrAccent);
    pDC->SetBkColor(clrOldBack);
}

// A group row on the selection brush while the grid has the focus, else on
// the base look's group brush; its text in the window text, or selected in
// the selection texts.
COLORREF CQelPVisualManagerVS2010::OnFillGridGroupBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                             BOOL bSelected) {
    if (!IsFlatColorDisplay() || brGridSelection.GetSafeHandle() == NULL ||
        brGridSelectionInactive.GetSafeHandle() == NULL)
        return CQelPVisualManagerVS2008::OnFillGridGroupBackground(pGrid, pDC, rect, bSelected);
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bFocused = VS2010GridHasFocus(pGrid);
    if (pDC != NULL) {
        const CBrush* pBrush = bFocused                         ? &brGridSelection
                               : IsVS2010LookColoredGrid(pGrid) ? &gd.brThemeFace
                                                                : &gd.brBtnFace;
        pDC->FillRect(rect, const_cast<CBrush*>(pBrush));
    }
    // A greyed grid's groups are written in the shadow of the colours it follows.
    if (pGrid != NULL && pGrid->IsGreyed()) return IsVS2010LookColoredGrid(pGrid) ? gd.clrThemeShadow : gd.clrBtnShadow;
    if (!bSelected) return gd.clrWindowText;
    return bFocused ? clrGridSelectionText : clrGridSelectionInactiveText;
}

COLORREF CQelPVisualManagerVS2010::OnFillGridItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                  BOOL bWindowColor, BOOL bSortedColumn) {
    if (!IsFlatColorDisplay() || !bSelected || bWindowColor || brGridSelection.GetSafeHandle() == NULL ||
        brGridSelectionInactive.GetSafeHandle() == NULL)
        return CQelPVisualManager::OnFillGridItem(pGrid, pDC, rect, bSelected, bWindowColor, bSortedColumn);
    const BOOL bFocused = VS2010GridHasFocus(pGrid);
    if (pDC != NULL) pDC->FillRect(rect, bFocused ? &brGridSelection : &brGridSelectionInactive);
    return bFocused ? clrGridSelectionText : clrGridSelectionInactiveText;
}

BOOL CQelPVisualManagerVS2010::OnDrawGridDataBorder(CQelPGridCtrl* /*pGrid*/, CDC* pDC, CRect rect) {
    if (pDC == NULL) return FALSE;
    pDC->Draw3dRect(rect, clrSeparator, clrSeparator);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, clrSeparator, clrSeparator);
    return TRUE;
}

COLORREF CQelPVisualManagerVS2010::OnDrawGridCaptionRow(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    const COLORREF clrText = CQelPVisualManagerVS2008::OnDrawGridCaptionRow(pGrid, pDC, rect);
    if (IsFlatColorDisplay() && pGrid != NULL && !IsVS2010LookColoredGrid(pGrid)) return g_QelGlobalData.clrThemeText;
    return clrText;
}

CBrush* CQelPVisualManagerVS2010::GetGridCaptionBrush(CQelPGridCtrl* pGrid) {
    if (IsFlatColorDisplay() && pGrid != NULL && !IsVS2010LookColoredGrid(pGrid)) return &g_QelGlobalData.brThemeFace;
    return brToolBarGradientLight.GetSafeHandle() != NULL ? &brToolBarGradientLight : &brBarBkgnd;
}

// A selected row header on the selection brushes by focus, its text in the
// accent; any other the base look's.
COLORREF CQelPVisualManagerVS2010::OnFillGridRowHeaderItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                           BOOL bHighlighted) {
    if (!IsFlatColorDisplay() || !bSelected)
        return CQelPVisualManagerVS2008::OnFillGridRowHeaderItem(pGrid, pDC, rect, bSelected, bHighlighted);
    if (pDC != NULL) pDC->FillRect(rect, VS2010GridHasFocus(pGrid) ? &brGridSelection : &brGridSelectionInactive);
    return clrAccent;
}
