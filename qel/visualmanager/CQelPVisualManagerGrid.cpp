// CQelPVisualManager, grid control (slots 276-312 and 350): the classic
// button colours for headers, the group-by box and selections; a grid that
// follows the look (its visual-manager flag) takes the theme colours
// instead. A greyed grid's text, the sorted column's colour and the caption
// row's lines follow the grid's own state and colours where it has them.
#include "CQelPDrawManager.h"
#include "CQelPGridCtrl.h"
#include "CQelPVisualManager.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelP_GRID_COLOR_DATA.h"

namespace {

// A grid that takes the look's theme colours instead of the button colours.
BOOL FollowsLookColors(CQelPGridCtrl* pGrid) { return pGrid != NULL && pGrid->IsVisualManagerStyle(); }

BOOL GridHasFocus(CQelPGridCtrl* pGrid) { return pGrid != NULL && pGrid->IsFocused(); }

// A raised cell border in the button colours.
BOOL DrawRaisedGridCell(CDC* pDC, const CRect& rect) {
    if (pDC == NULL) return FALSE;
    pDC->Draw3dRect(rect, g_QelGlobalData.clrBtnHilite, g_QelGlobalData.clrBtnDkShadow);
    return TRUE;
}

}  // namespace

void QelBaseLook::DrawGridCaptionRowLines(CDC* pDC, const CRect& rect, CQelPGridCtrl* pGrid, COLORREF clrLine) {
    COLORREF clrVert = clrLine, clrHorz = clrLine;
    if (pGrid != NULL && pGrid->GetCaptionRowVertLineColor() != QelNoColor)
        clrVert = pGrid->GetCaptionRowVertLineColor();
    if (pGrid != NULL && pGrid->GetCaptionRowHorzLineColor() != QelNoColor)
        clrHorz = pGrid->GetCaptionRowHorzLineColor();
    CQelPDrawManager dm(*pDC);
    dm.DrawLine(rect.right - 1, rect.top, rect.right - 1, rect.bottom, clrVert);
    dm.DrawLine(rect.left, rect.top, rect.right - 1, rect.top, clrHorz);
    dm.DrawLine(rect.left, rect.bottom - 1, rect.right - 1, rect.bottom - 1, clrHorz);
}

void CQelPVisualManager::OnFillGridBackground(CDC* pDC, CRect rect) {
    if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brWindow);
}

void CQelPVisualManager::OnDrawGridExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF clrBox) {
    OnDrawExpandingBox(pDC, rect, bIsOpened, clrBox);
}

void CQelPVisualManager::OnFillGridHeaderBackground(CQelPGridCtrl* /*pGrid*/, CDC* pDC, CRect rect) {
    if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brBtnFace);
}

BOOL CQelPVisualManager::OnDrawGridHeaderItemBorder(CQelPGridCtrl* /*pGrid*/, CDC* pDC, CRect rect, BOOL /*bPressed*/) {
    return DrawRaisedGridCell(pDC, rect);
}

COLORREF CQelPVisualManager::GetGridHeaderTextColor(CQelPGridCtrl* /*pGrid*/, BOOL /*bFlag1*/, BOOL /*bFlag2*/) {
    return QelNoColor;
}

void CQelPVisualManager::OnFillGridRowHeaderBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    CQelPVisualManager::OnFillGridHeaderBackground(pGrid, pDC, rect);
}

BOOL CQelPVisualManager::OnDrawGridRowHeaderItemBorder(CQelPGridCtrl* /*pGrid*/, CDC* pDC, CRect rect,
                                                       BOOL /*bPressed*/) {
    return DrawRaisedGridCell(pDC, rect);
}

BOOL CQelPVisualManager::OnFillGridSelectAllAreaBackground(CQelPGridCtrl* /*pGrid*/, CDC* pDC, CRect rect,
                                                           BOOL /*bPressed*/) {
    if (pDC == NULL) return FALSE;
    pDC->FillRect(rect, &g_QelGlobalData.brBtnFace);
    return TRUE;
}

// The select-all marker: the lower right half of the rectangle in the button
// shadow. The caller's clip region is given back.
void CQelPVisualManager::OnDrawGridSortArrow(CQelPGridCtrl* /*pGrid*/, CDC* pDC, CRect rect, BOOL /*bAscending*/,
                                             BOOL /*bFlag*/) {
    if (pDC == NULL || rect.IsRectEmpty()) return;
    QelBaseLook::ScopedClipRegion keepClip(pDC);
    const POINT pts[3] = {{rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
    CRgn rgn;
    rgn.CreatePolygonRgn(const_cast<POINT*>(pts), 3, WINDING);
    pDC->SelectClipRgn(&rgn, RGN_AND);
    pDC->FillSolidRect(rect, g_QelGlobalData.clrBtnShadow);
}

BOOL CQelPVisualManager::OnDrawGridSelectAllAreaBorder(CQelPGridCtrl* /*pGrid*/, CDC* pDC, CRect rect,
                                                       BOOL /*bPressed*/) {
    return DrawRaisedGridCell(pDC, rect);
}

BOOL CQelPVisualManager::OnDrawGridHeaderSortArrow(CQelPGridCtrl* /*pGrid*/, CDC* pDC, CRect rect, BOOL bAscending,
                                                   BOOL /*bFlag*/) {
    return DrawHeaderSortArrow(pDC, rect, bAscending);
}

COLORREF CQelPVisualManager::OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect) {
    if (pDC != NULL) {
        CBrush brush(g_QelGlobalData.clrBtnShadow);
        pDC->FillRect(rect, &brush);
    }
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManager::OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect) {
    if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brBtnFace);
    return g_QelGlobalData.clrBtnShadow;
}

COLORREF CQelPVisualManager::GetGridGroupByBoxLineColor() { return g_QelGlobalData.clrThemeText; }

// A column of the group-by box: a face with a double raised frame, the
// inner one a pixel smaller at the right and bottom.
BOOL CQelPVisualManager::OnDrawGridGroupByBoxItemBorder(CQelPGridCtrl* /*pGrid*/, CDC* pDC, CRect rect) {
    if (pDC == NULL) return FALSE;
    const QelGlobalData& gd = g_QelGlobalData;
    pDC->FillRect(rect, const_cast<CBrush*>(&gd.brBtnFace));
    pDC->Draw3dRect(rect, gd.clrWindowCopy, gd.clrBtnText);
    rect.right--;
    rect.bottom--;
    pDC->Draw3dRect(rect, gd.clrWindowCopy, gd.clrBtnShadow);
    return TRUE;
}

COLORREF CQelPVisualManager::GetGridGroupBackColor(CQelPGridCtrl* pGrid) {
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bTheme = FollowsLookColors(pGrid);
    if (gd.nBitsPerPixel > 8) return CQelPDrawManager::ScaleColorPercent(bTheme ? gd.clrThemeFace : gd.clrBtnFace, 94);
    return bTheme ? gd.clrThemeShadow : gd.clrBtnShadow;
}

// The grid's own sorted-column colour (the window colour without one), a
// shade darker above 8 bits per pixel.
COLORREF CQelPVisualManager::GetGridSortedColumnColor(CQelPGridCtrl* pGrid) {
    const QelGlobalData& gd = g_QelGlobalData;
    COLORREF clr = pGrid != NULL ? pGrid->GetOwnSortedColumnColor() : QelNoColor;
    if (clr == QelNoColor) clr = gd.clrWindow;
    if (gd.nBitsPerPixel <= 8) return clr;
    return CQelPDrawManager::ScaleColorChannels(clr, 0.97, 0.97, 0.97);
}

BOOL CQelPVisualManager::OnFillGridRowBackground(CQelPGridCtrl* /*pGrid*/, CDC* pDC, CRect rect) {
    if (pDC == NULL) return FALSE;
    pDC->FillRect(rect, &g_QelGlobalData.brWindow);
    return TRUE;
}

// A greyed grid's text is the shadow, whatever its selection.
COLORREF CQelPVisualManager::GetGridItemTextColor(CQelPGridCtrl* pGrid, BOOL bSelected) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (pGrid != NULL && pGrid->IsGreyed()) return FollowsLookColors(pGrid) ? gd.clrThemeShadow : gd.clrBtnShadow;
    if (!bSelected) return gd.clrWindowText;
    return GridHasFocus(pGrid) ? gd.clrTextHilite : gd.clrHotText;
}

BOOL CQelPVisualManager::UsesGridGroupLine() { return TRUE; }

void CQelPVisualManager::OnDrawGridGroupUnderline(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF clrOldBack = pDC->GetBkColor();
    pDC->FillSolidRect(rect, FollowsLookColors(pGrid) ? gd.clrThemeShadow : gd.clrBtnShadow);
    pDC->SetBkColor(clrOldBack);
}

COLORREF CQelPVisualManager::OnFillGridGroupBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (pDC != NULL) {
        const CBrush* pBrush = GridHasFocus(pGrid)        ? &gd.brHilite
                               : FollowsLookColors(pGrid) ? &gd.brThemeFace
                                                          : &gd.brBtnFace;
        pDC->FillRect(rect, const_cast<CBrush*>(pBrush));
    }
    return GetGridItemTextColor(pGrid, bSelected);
}

// A selected item lies on the highlight (the grid has the focus) or the face;
// an unselected item of the sorted column on the sorted-column colour the
// grid took from this look; an item in the window colour on the window.
COLORREF CQelPVisualManager::OnFillGridItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                            BOOL bWindowColor, BOOL bSortedColumn) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (bWindowColor) {
        if (pDC != NULL) pDC->FillRect(rect, const_cast<CBrush*>(&gd.brWindow));
        return QelNoColor;
    }
    if (!bSelected) {
        if (bSortedColumn && pDC != NULL && pGrid != NULL) {
            const COLORREF clrSorted = pGrid->GetSortedColumnColor();
            if (clrSorted != QelNoColor) {
                const COLORREF clrOldBack = pDC->GetBkColor();
                pDC->FillSolidRect(rect, clrSorted);
                pDC->SetBkColor(clrOldBack);
            }
        }
        return QelNoColor;
    }
    const CBrush* pBrush = &gd.brBtnFace;
    COLORREF clrText = gd.clrBtnText;
    if (GridHasFocus(pGrid)) {
        pBrush = &gd.brHilite;
        clrText = gd.clrTextHilite;
    } else if (FollowsLookColors(pGrid)) {
        pBrush = &gd.brThemeFace;
        clrText = gd.clrThemeText;
    }
    if (pDC != NULL) pDC->FillRect(rect, const_cast<CBrush*>(pBrush));
    return clrText;
}

BOOL CQelPVisualManager::OnDrawGridSelectionBorder(CQelPGridCtrl* /*pGrid*/, CDC* pDC, CRect rect, BOOL bActive) {
    if (pDC == NULL) return FALSE;
    rect.DeflateRect(1, 1);
    if (bActive) pDC->Draw3dRect(rect, g_QelGlobalData.clrBtnHilite, g_QelGlobalData.clrBtnDkShadow);
    return TRUE;
}

BOOL CQelPVisualManager::OnDrawGridDataBorder(CQelPGridCtrl* /*pGrid*/, CDC* pDC, CRect rect) {
    if (pDC == NULL) return FALSE;
    const COLORREF clr = g_QelGlobalData.clrBtnDkShadow;
    pDC->Draw3dRect(rect, clr, clr);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, clr, clr);
    return TRUE;
}

// The caption row on the caption brush, a line at its right end and lines
// along its top and bottom, in the face (the theme shadow in high contrast)
// or the grid's own caption-row line colours.
COLORREF CQelPVisualManager::OnDrawGridCaptionRow(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (pDC != NULL) {
        CBrush* pBrush = GetGridCaptionBrush(pGrid);
        if (pBrush != NULL) pDC->FillRect(rect, pBrush);
        const COLORREF clrLine = gd.IsHighContrastScheme() ? gd.clrThemeShadow : gd.clrBtnFace;
        QelBaseLook::DrawGridCaptionRowLines(pDC, rect, pGrid, clrLine);
    }
    return gd.clrThemeText;
}

CBrush* CQelPVisualManager::GetGridCaptionBrush(CQelPGridCtrl* /*pGrid*/) { return &g_QelGlobalData.brThemeFace; }

// A selected item in the light selection blue framed darker; in a dark
// window or look the deep blue.
void CQelPVisualManager::OnFillGridItemSelection(CQelPGridCtrl* /*pGrid*/, CDC* pDC, CRect rect) {
    if (pDC == NULL) return;
    const BOOL bDark = CQelPDrawManager::IsDarkColor(g_QelGlobalData.clrWindow) || IsDarkTheme();
    CQelPDrawManager dm(*pDC);
    dm.DrawRect(rect, bDark ? RGB(20, 75, 175) : RGB(205, 221, 249), bDark ? RGB(76, 131, 233) : RGB(156, 187, 243));
}

void CQelPVisualManager::GetGridColorScaleColors(CQelPGridCtrl* /*pGrid*/, COLORREF& clrLow, COLORREF& clrMiddle,
                                                 COLORREF& clrHigh) {
    clrLow = RGB(250, 149, 150);
    clrMiddle = RGB(255, 235, 132);
    clrHigh = RGB(99, 190, 123);
}

COLORREF CQelPVisualManager::GetGridDefaultTextColor(CQelPGridCtrl* /*pGrid*/) {
    return g_QelGlobalData.clrThemeDkShadow;
}

COLORREF CQelPVisualManager::GetGridAuxTextColor(CWnd* /*pWnd*/) { return g_QelGlobalData.clrThemeText; }

COLORREF CQelPVisualManager::GetGridLineColor(CQelPGridCtrl* /*pGrid*/) {
    const QelGlobalData& gd = g_QelGlobalData;
    return gd.IsHighContrastScheme() ? gd.clrWindowText : gd.clrThemeShadow;
}

BOOL CQelPVisualManager::GetGridColorTheme(CQelPGridCtrl* /*pGrid*/, QelP_GRID_COLOR_DATA& /*colors*/) { return TRUE; }

COLORREF CQelPVisualManager::OnDrawGridColumnChooserItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected) {
    OnDrawGridGroupByBoxItemBorder(pGrid, pDC, rect);
    if (!bSelected) return QelNoColor;
    if (pDC != NULL) {
        rect.DeflateRect(1, 1);
        pDC->FillRect(rect, &g_QelGlobalData.brHilite);
    }
    return g_QelGlobalData.clrTextHilite;
}

BOOL CQelPVisualManager::GetGridThemeFlag() { return FALSE; }

COLORREF CQelPVisualManager::GetGridTreeLineColor() { return g_QelGlobalData.clrBtnLight; }

// A selected row header is filled (the highlight while the grid has the
// focus); a row that is only highlighted is reported, not drawn.
COLORREF CQelPVisualManager::OnFillGridRowHeaderItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                     BOOL bHighlighted) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (!bSelected) return bHighlighted ? m_clrGridHighlight : QelNoColor;
    if (GridHasFocus(pGrid)) {
        if (pDC != NULL) pDC->FillRect(rect, const_cast<CBrush*>(&gd.brHilite));
        return gd.clrTextHilite;
    }
    if (pDC != NULL)
        pDC->FillRect(rect, const_cast<CBrush*>(FollowsLookColors(pGrid) ? &gd.brThemeFace : &gd.brBtnFace));
    return m_clrGridHighlight;
}

COLORREF CQelPVisualManager::OnDrawGridGroupLine(CDC* pDC, int x1, int x2, int y) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (pDC != NULL) {
        CQelPDrawManager dm(*pDC);
        dm.DrawLine(x1, y, x2, y, gd.clrThemeShadow);
    }
    return gd.bIsHighContrastBlack ? gd.clrBtnText : QelNoColor;
}
