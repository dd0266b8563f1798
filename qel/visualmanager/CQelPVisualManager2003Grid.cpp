// CQelPVisualManager2003, grid control: headers on the button face (the
// HEADER visual style's item while that is open), row headers lined in the
// theme shadow, the select-all marker in the sort-arrow colour, the expand
// box in the toolbar gradient, the group underline of a grid drawn in the
// look's colours in the toolbar's bottom line, the data border and caption
// row in the toolbar colours, and a colour set of the toolbar and highlight
// gradients while the HEADER style is open. In the XP fallback the expand
// box and the colour set are the XP look's; the header items are the base
// look's frames whenever the HEADER style is closed.
#include <vssym32.h>

#include "CQelPDrawManager.h"
#include "CQelPGridCtrl.h"
#include "CQelPVisualManager2003.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelP_GRID_COLOR_DATA.h"

namespace {

// A grid drawn in the look's colours (its visual-manager flag).
BOOL Is2003LookColoredGrid(CQelPGridCtrl* pGrid) { return pGrid != NULL && pGrid->IsVisualManagerStyle(); }

// White text on a highlight with any channel of 100 or less, else black.
COLORREF TextOn2003Highlight(COLORREF clrHighlight) {
    const BOOL bDark =
        GetRValue(clrHighlight) <= 100 || GetGValue(clrHighlight) <= 100 || GetBValue(clrHighlight) <= 100;
    return bDark ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

}  // namespace

// The box is made even-sized, so that its sign is centred, and drawn as a
// diagonal gradient from white with a light top-left and a dark
// bottom-right edge; the minus sign, with a vertical stroke when closed.
void CQelPVisualManager2003::OnDrawGridExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF clrBox) {
    // In the XP fallback the base look's box, not the themed glyph of the
    // look's own expanding box.
    if (IsXPFallback()) {
        CQelPVisualManager::OnDrawExpandingBox(pDC, rect, bIsOpened, clrBox);
        return;
    }
    if (pDC == NULL) return;
    if ((rect.right - rect.left) % 2 != 0) rect.right++;
    if ((rect.bottom - rect.top) % 2 != 0) rect.bottom++;
    {
        CQelPDrawManager dm(*pDC);
        dm.FillGradientByAngle(CRect(rect.left + 1, rect.top + 1, rect.right, rect.bottom), RGB(255, 255, 255),
                               clrToolBarGradientDark, 45);
    }
    CPen* pOldPen = pDC->SelectObject(&penGridExpandBoxLight);
    pDC->MoveTo(rect.left + 1, rect.top);
    pDC->LineTo(rect.right, rect.top);
    pDC->MoveTo(rect.left, rect.top + 1);
    pDC->LineTo(rect.left, rect.bottom);
    pDC->SelectObject(&penGridExpandBoxDark);
    pDC->MoveTo(rect.left + 1, rect.bottom);
    pDC->LineTo(rect.right, rect.bottom);
    pDC->MoveTo(rect.right, rect.top + 1);
    pDC->LineTo(rect.right, rect.bottom);

    const int nHalfWidth = rect.Width() / 2 - 3;
    const int nHalfHeight = rect.Height() / 2 - 3;
    const CPoint center((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    pDC->MoveTo(center.x - nHalfWidth, center.y);
    pDC->LineTo(center.x + nHalfWidth + 1, center.y);
    if (!bIsOpened) {
        pDC->MoveTo(center.x, center.y - nHalfHeight);
        pDC->LineTo(center.x, center.y + nHalfHeight + 1);
    }
    pDC->SelectObject(pOldPen);
}

// The Windows-theme look's body: the button face, with or without the
// HEADER style.
void CQelPVisualManager2003::OnFillGridHeaderBackground(CQelPGridCtrl* /*pGrid*/, CDC* pDC, CRect rect) {
    if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brBtnFace);
}

BOOL CQelPVisualManager2003::OnDrawGridHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) {
    if (!IsXPFallback() && IsThemeClassOpen(QelThemeColorSource::Header) && DrawThemedHeaderItem(pDC, rect))
        return TRUE;
    return CQelPVisualManager::OnDrawGridHeaderItemBorder(pGrid, pDC, rect, bPressed);
}

// Lines in the theme shadow along the left, the right and the top edge.
BOOL CQelPVisualManager2003::OnDrawGridRowHeaderItemBorder(CQelPGridCtrl* /*pGrid*/, CDC* pDC, CRect rect,
                                                           BOOL /*bPressed*/) {
    if (pDC == NULL) return FALSE;
    CPen* pOldPen = pDC->SelectObject(&g_QelGlobalData.penThemeShadow);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.left, rect.bottom);
    pDC->MoveTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.right - 1, rect.top);
    pDC->SelectObject(pOldPen);
    return TRUE;
}

BOOL CQelPVisualManager2003::OnFillGridSelectAllAreaBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                               BOOL /*bPressed*/) {
    if (pDC == NULL) return FALSE;
    OnFillGridHeaderBackground(pGrid, pDC, rect);
    return TRUE;
}

// The lower right half of the rectangle, in the sort-arrow colour while its
// flag is set and in the separator colour otherwise; the caller's clip
// region is given back.
void CQelPVisualManager2003::OnDrawGridSortArrow(CQelPGridCtrl* /*pGrid*/, CDC* pDC, CRect rect, BOOL /*bAscending*/,
                                                 BOOL bFlag) {
    if (pDC == NULL || rect.IsRectEmpty()) return;
    QelBaseLook::ScopedClipRegion keepClip(pDC);
    POINT pts[3] = {{rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
    CRgn rgn;
    rgn.CreatePolygonRgn(pts, 3, WINDING);
    pDC->SelectClipRgn(&rgn, RGN_AND);
    pDC->FillSolidRect(rect, bFlag ? clrGridSortArrow : clrSeparator);
}

BOOL CQelPVisualManager2003::OnDrawGridSelectAllAreaBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) {
    return OnDrawGridHeaderItemBorder(pGrid, pDC, rect, bPressed);
}

void CQelPVisualManager2003::OnDrawGridGroupUnderline(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (pDC == NULL || !Is2003LookColoredGrid(pGrid)) {
        CQelPVisualManagerXP::OnDrawGridGroupUnderline(pGrid, pDC, rect);
        return;
    }
    const COLORREF clrOldBack = pDC->GetBkColor();
    pDC->FillSolidRect(rect, clrToolBarBottomLine);
    pDC->SetBkColor(clrOldBack);
}

BOOL CQelPVisualManager2003::OnDrawGridDataBorder(CQelPGridCtrl* /*pGrid*/, CDC* pDC, CRect rect) {
    if (pDC == NULL) return FALSE;
    pDC->Draw3dRect(rect, clrHighlightGradientDark, clrHighlightGradientDark);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, clrHighlightGradientDark, clrHighlightGradientDark);
    return TRUE;
}

CBrush* CQelPVisualManager2003::GetGridCaptionBrush(CQelPGridCtrl* /*pGrid*/) {
    return brToolBarGradientLight.GetSafeHandle() != NULL ? &brToolBarGradientLight : &brBarBkgnd;
}

// Rows in the toolbar colours, group rows and selected group rows in the
// toolbar and hot gradients, the selection in the menu-bar highlight; while
// the HEADER style is closed the XP look's set.
BOOL CQelPVisualManager2003::GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) {
    if (IsXPFallback() || !IsThemeClassOpen(QelThemeColorSource::Header))
        return CQelPVisualManagerXP::GetGridColorTheme(pGrid, colors);
    const COLORREF clrText = g_QelGlobalData.clrThemeText;
    colors.m_clrHorzLine = clrToolBarGradientDark;
    colors.m_clrVertLine = clrToolBarGradientDark;
    colors.m_EvenColors.m_clrBackground = clrToolBarGradientLight;
    colors.m_EvenColors.m_clrText = clrText;
    colors.m_OddColors.m_clrBackground =
        CQelPDrawManager::MixColorsWeighted(clrToolBarGradientDark, clrToolBarGradientLight, 1.0, 1, 1);
    colors.m_OddColors.m_clrText = clrText;
    colors.m_SelColors.m_clrBackground = clrMenuBarHighlight;
    colors.m_SelColors.m_clrText = TextOn2003Highlight(clrMenuBarHighlight);
    colors.m_GroupColors.m_clrBackground = clrToolBarGradientDark;
    colors.m_GroupColors.m_clrGradient = clrToolBarGradientLight;
    colors.m_GroupColors.m_clrText = clrText;
    colors.m_GroupSelColors.m_clrBackground = clrHighlightGradientDark;
    colors.m_GroupSelColors.m_clrGradient = clrHighlightGradientLight;
    colors.m_GroupSelColors.m_clrText = clrText;
    colors.m_LeftOffsetColors.m_clrBackground = GetGridGroupBackColor(pGrid);
    colors.m_LeftOffsetColors.m_clrBorder = colors.m_clrVertLine;
    return TRUE;
}

COLORREF CQelPVisualManager2003::GetGridTreeLineColor() { return clrMenuBarHighlight; }
