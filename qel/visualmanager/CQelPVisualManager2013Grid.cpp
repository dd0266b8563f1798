// CQelPVisualManager2013, grid control: headers, row headers, the group-by
// box and group rows on the theme face with separator lines and a grey
// bottom line, the select-all area with a separator-coloured corner
// triangle, rows parted by separator lines, selections in the light accent
// (the theme face while the grid has no focus) with accent or contrasting
// text, a disabled grid's text in the theme shadow, and the colour set in
// the look's greys. Without the flat colours each row is the VS2012 look's,
// or the base look's where that is the rule below.
#include <algorithm>

#include "CQelPDrawManager.h"
#include "CQelPGridCtrl.h"
#include "CQelPVisualManager2013.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelLookStyles.h"
#include "QelNoColor.h"
#include "QelP_GRID_COLOR_DATA.h"

namespace {

BOOL Grid2013HasFocus(CQelPGridCtrl* pGrid) { return pGrid != NULL && pGrid->IsFocused(); }

// A grid window that exists and is disabled.
BOOL IsDisabledGrid2013(CQelPGridCtrl* pGrid) {
    return pGrid != NULL && pGrid->GetSafeHwnd() != NULL && !::IsWindowEnabled(pGrid->GetSafeHwnd());
}

// Black on a light accent (every channel above 128), else white.
COLORREF TextOnAccent2013(COLORREF clrAccent) {
    const BOOL bLight = GetRValue(clrAccent) > 128 && GetGValue(clrAccent) > 128 && GetBValue(clrAccent) > 128;
    return bLight ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

// The header item's vertical separator is drawn only below the first half
// of the item's height in the grid's client area; above it the column is
// shaded instead.
BOOL IsLowerHeaderRow2013(CQelPGridCtrl* pGrid, const CRect& rect) {
    if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL) return FALSE;
    CRect rectClient;
    ::GetClientRect(pGrid->GetSafeHwnd(), &rectClient);
    return rect.top - rectClient.top > rect.Height() / 2;
}

// The grey of the header items' bottom line.
const COLORREF kHeaderBottomLine2013 = RGB(171, 171, 171);

}  // namespace

BOOL CQelPVisualManager2013::IsThemedLookGrid(CQelPGridCtrl* pGrid) {
    return pGrid != NULL && pGrid->GetColorTheme().m_bTheme;
}

void CQelPVisualManager2013::OnFillGridHeaderBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2012::OnFillGridHeaderBackground(pGrid, pDC, rect);
        return;
    }
    if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
}

// A pressed item on the pressed brush, the hot one on the highlight brush;
// the separator at right - 1 in the lower header rows (and along the top
// where the grid draws lines between header rows), else a one-pixel column
// shading from the separator to the face; a grey line along the bottom.
BOOL CQelPVisualManager2013::OnDrawGridHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) {
    if (pDC == NULL || !IsFlatColorDisplay())
        return CQelPVisualManagerVS2012::OnDrawGridHeaderItemBorder(pGrid, pDC, rect, bPressed);
    if (bPressed)
        pDC->FillRect(rect, &brHighlightPressed);
    else if (pGrid != NULL && pGrid->IsHeaderCellHighlighted())
        pDC->FillRect(rect, &brHighlight);
    CQelPDrawManager dm(*pDC);
    if (IsLowerHeaderRow2013(pGrid, rect)) {
        CPen* pOldPen = pDC->SelectObject(&penSeparator);
        pDC->MoveTo(rect.right - 1, rect.top);
        pDC->LineTo(rect.right - 1, rect.bottom);
        if (pGrid->HasHeaderRowLines()) {
            pDC->MoveTo(rect.left, rect.top);
            pDC->LineTo(rect.right - 1, rect.top);
        }
        pDC->SelectObject(pOldPen);
    } else {
        dm.FillGradient(CRect(rect.right - 1, rect.top, rect.right, rect.bottom - 2), clrSeparator,
                        g_QelGlobalData.clrThemeFace, TRUE);
    }
    dm.DrawLine(rect.left, rect.bottom - 1, rect.right, rect.bottom - 1, kHeaderBottomLine2013);
    return FALSE;
}

COLORREF CQelPVisualManager2013::GetGridHeaderTextColor(CQelPGridCtrl* pGrid, BOOL bFlag1, BOOL bFlag2) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2012::GetGridHeaderTextColor(pGrid, bFlag1, bFlag2);
    return g_QelGlobalData.clrThemeText;
}

void CQelPVisualManager2013::OnFillGridRowHeaderBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2012::OnFillGridRowHeaderBackground(pGrid, pDC, rect);
        return;
    }
    if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
}

// The face with a separator-coloured triangle in the bottom right corner,
// five pixels in and at most the grid's corner size less five; the
// caller's clip region is given back.
BOOL CQelPVisualManager2013::OnFillGridSelectAllAreaBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                               BOOL bPressed) {
    if (!IsFlatColorDisplay()) return CQelPVisualManager::OnFillGridSelectAllAreaBackground(pGrid, pDC, rect, bPressed);
    if (pDC == NULL) return FALSE;
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    rect.DeflateRect(5, 5);
    // The triangle is a corner mark: no larger than the grid's corner size
    // allows, so none before the grid's first layout gave it a size.
    int nSide = std::min(rect.Width(), rect.Height());
    if (pGrid != NULL) nSide = std::min(nSide, pGrid->GetCornerSize() - 5);
    if (nSide <= 0) return TRUE;
    QelBaseLook::ScopedClipRegion keepClip(pDC);
    POINT pts[3] = {{rect.right, rect.bottom - nSide}, {rect.right, rect.bottom}, {rect.right - nSide, rect.bottom}};
    CRgn rgn;
    rgn.CreatePolygonRgn(pts, 3, WINDING);
    pDC->SelectClipRgn(&rgn, RGN_AND);
    CBrush brush(clrSeparator);
    pDC->FillRect(rect, &brush);
    return TRUE;
}

COLORREF CQelPVisualManager2013::OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect) {
    if (!IsFlatColorDisplay()) return CQelPVisualManager::OnFillGridGroupByBoxTitleBackground(pDC, rect);
    if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManager2013::GetGridGroupByBoxLineColor() {
    if (!IsFlatColorDisplay()) return CQelPVisualManager::GetGridGroupByBoxLineColor();
    return g_QelGlobalData.clrThemeDkShadow;
}

BOOL CQelPVisualManager2013::OnDrawGridGroupByBoxItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay())
        return CQelPVisualManager::OnDrawGridGroupByBoxItemBorder(pGrid, pDC, rect);
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    pDC->Draw3dRect(rect, g_QelGlobalData.clrThemeDkShadow, g_QelGlobalData.clrThemeDkShadow);
    return TRUE;
}

COLORREF CQelPVisualManager2013::GetGridGroupBackColor(CQelPGridCtrl* pGrid) {
    if (!IsFlatColorDisplay()) return CQelPVisualManager::GetGridGroupBackColor(pGrid);
    return IsThemedLookGrid(pGrid) || !IsDarkTheme() ? g_QelGlobalData.clrThemeLight : g_QelGlobalData.clrBtnShadow;
}

// A row taller than the grid's rows gets a face band above; the rest is the
// separator line between rows.
BOOL CQelPVisualManager2013::OnFillGridRowBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (!IsFlatColorDisplay()) return CQelPVisualManager::OnFillGridRowBackground(pGrid, pDC, rect);
    if (pDC == NULL) return FALSE;
    if (pGrid != NULL && pGrid->GetRowHeight() < rect.Height()) {
        pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
        rect.top++;
    }
    CBrush brush(clrSeparator);
    pDC->FillRect(rect, &brush);
    return TRUE;
}

COLORREF CQelPVisualManager2013::GetGridItemTextColor(CQelPGridCtrl* pGrid, BOOL bSelected) {
    if (!IsFlatColorDisplay()) return CQelPVisualManager::GetGridItemTextColor(pGrid, bSelected);
    if (IsDisabledGrid2013(pGrid)) return g_QelGlobalData.clrThemeShadow;
    if (!bSelected) return g_QelGlobalData.clrThemeText;
    return Grid2013HasFocus(pGrid) ? TextOnAccent2013(m_clrAccentLight) : m_clrAccentText;
}

void CQelPVisualManager2013::OnDrawGridGroupUnderline(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManager::OnDrawGridGroupUnderline(pGrid, pDC, rect);
        return;
    }
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
}

// An idle group row on the shadow, a selected one of a focused grid on the
// light accent; the text as for items.
COLORREF CQelPVisualManager2013::OnFillGridGroupBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected) {
    if (!IsFlatColorDisplay()) return CQelPVisualManager::OnFillGridGroupBackground(pGrid, pDC, rect, bSelected);
    if (pDC != NULL) {
        if (!bSelected) {
            CBrush brush(g_QelGlobalData.clrThemeShadow);
            pDC->FillRect(rect, &brush);
        } else if (Grid2013HasFocus(pGrid)) {
            pDC->FillRect(rect, &m_brAccentLight);
        }
    }
    return GetGridItemTextColor(pGrid, bSelected);
}

// Selected cells on the light accent (the face while the grid has no focus),
// the focused cell of an unfocused grid on the shadow; every other cell as
// the base look fills it, in the theme text.
COLORREF CQelPVisualManager2013::OnFillGridItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                BOOL bFocusedCell, BOOL bSortedColumn) {
    if (!IsFlatColorDisplay())
        return CQelPVisualManager::OnFillGridItem(pGrid, pDC, rect, bSelected, bFocusedCell, bSortedColumn);
    const BOOL bGridFocused = Grid2013HasFocus(pGrid);
    if (bSelected && !bFocusedCell) {
        if (!bGridFocused) {
            if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
            return m_clrAccentText;
        }
        if (pDC != NULL) pDC->FillRect(rect, &m_brAccentLight);
        return TextOnAccent2013(m_clrAccentLight);
    }
    if (bSelected && !bGridFocused) {
        if (pDC != NULL) {
            CBrush brush(g_QelGlobalData.clrThemeShadow);
            pDC->FillRect(rect, &brush);
        }
        return m_clrAccentText;
    }
    CQelPVisualManager::OnFillGridItem(pGrid, pDC, rect, bSelected, bFocusedCell, bSortedColumn);
    return g_QelGlobalData.clrThemeText;
}

CBrush* CQelPVisualManager2013::GetGridCaptionBrush(CQelPGridCtrl* pGrid) {
    if (!IsFlatColorDisplay() || m_Style2013 != Qel2013White)
        return CQelPVisualManagerVS2012::GetGridCaptionBrush(pGrid);
    return m_brTabBack.GetSafeHandle() != NULL ? &m_brTabBack : &brBarBackground;
}

COLORREF CQelPVisualManager2013::GetGridLineColor(CQelPGridCtrl* pGrid) {
    if (!IsFlatColorDisplay()) return CQelPVisualManager::GetGridLineColor(pGrid);
    return clrSeparator;
}

// The VS2012 set with the look's greys: the background the theme light
// (the tree fill for a grid that looks like a tree control), even rows on the mixed face,
// odd rows on the theme light, grey frames for headers and the offset area,
// separator-coloured lines, no header fill.
BOOL CQelPVisualManager2013::GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) {
    const BOOL bResult = CQelPVisualManagerVS2012::GetGridColorTheme(pGrid, colors);
    if (!IsFlatColorDisplay()) return bResult;
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bTree = pGrid != NULL && pGrid->IsTreeLook();
    colors.m_clrBackground = bTree ? GetTreeControlFillColor(NULL, FALSE, FALSE, FALSE) : gd.clrThemeLight;
    colors.m_EvenColors.m_clrBackground =
        CQelPDrawManager::MixColorsWeighted(gd.clrThemeFace, gd.clrThemeHilite, 1.0, 1, 1);
    colors.m_OddColors.m_clrBackground = gd.clrThemeLight;
    colors.m_HeaderColors.m_clrBorder = kHeaderBottomLine2013;
    colors.m_HeaderSelColors.m_clrBorder = kHeaderBottomLine2013;
    colors.m_LeftOffsetColors.m_clrBorder = kHeaderBottomLine2013;
    colors.m_clrHorzLine = clrSeparator;
    colors.m_clrVertLine = clrSeparator;
    colors.m_HeaderColors.m_clrBackground = QelNoColor;
    return TRUE;
}

COLORREF CQelPVisualManager2013::GetGridTreeLineColor() {
    if (!IsFlatColorDisplay()) return CQelPVisualManager::GetGridTreeLineColor();
    return g_QelGlobalData.clrThemeShadow;
}

// A selected row header of a focused grid on the light accent, answering the
// grid highlight; of an unfocused grid only the accent text. A row header
// that is only highlighted reports the grid highlight; any other answers
// that the grid keeps its own colour.
COLORREF CQelPVisualManager2013::OnFillGridRowHeaderItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                         BOOL bHighlighted) {
    if (!IsFlatColorDisplay())
        return CQelPVisualManager::OnFillGridRowHeaderItem(pGrid, pDC, rect, bSelected, bHighlighted);
    if (!bSelected) return bHighlighted ? m_clrGridHighlight : QelNoColor;
    if (!Grid2013HasFocus(pGrid)) return m_clrAccentText;
    if (pDC != NULL) pDC->FillRect(rect, &m_brAccentLight);
    return m_clrGridHighlight;
}
