// CQelPVisualManagerVS2012, grid control: the grid background, the group-by
// box's title, rows, the group underline and group backgrounds, items and
// row headers follow the base look's rules, as do the sorted-column colour
// and the tree lines; the VS2010 look's gradients and selection brushes do
// not carry over into the flat looks. Under the flat colours headers lie on
// the theme face with separator and dark-shadow lines, the group-by box on
// the theme face with menu-coloured items, the selection frame, the data
// border, the filter row, the colour scale, grid lines and the colour set in
// the look's palette. The group band of a grid not in the look's colours is
// the base look's too. Without the flat colours the other rows are the VS2010
// look's.
#include "CQelPDrawManager.h"
#include "CQelPGridCtrl.h"
#include "CQelPVisualManagerVS2012.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelP_GRID_COLOR_DATA.h"

namespace {

// A grid with its visual-manager colours option.
BOOL IsVS2012LookColoredGrid(CQelPGridCtrl* pGrid) { return pGrid != NULL && pGrid->IsVisualManagerStyle(); }

// A grid that shows its rows as a tree.
BOOL IsVS2012TreeGrid(CQelPGridCtrl* pGrid) { return pGrid != NULL && pGrid->GetTreeColumn() >= 0; }

// White on an accent with any byte of 128 or less, else black.
COLORREF TextOnVS2012Accent(COLORREF clrAccent) {
    const BOOL bDark = GetRValue(clrAccent) <= 128 || GetGValue(clrAccent) <= 128 || GetBValue(clrAccent) <= 128;
    return bDark ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

// One colour set of the grid's record without a gradient.
void SetVS2012GridColors(QelP_GRID_COLOR_DATA::ColorData& data, COLORREF clrBack, COLORREF clrText) {
    data.m_clrBackground = clrBack;
    data.m_clrGradient = QelNoColor;
    data.m_clrText = clrText;
}

}  // namespace

void CQelPVisualManagerVS2012::OnFillGridBackground(CDC* pDC, CRect rect) {
    CQelPVisualManager::OnFillGridBackground(pDC, rect);
}

void CQelPVisualManagerVS2012::OnFillGridHeaderBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnFillGridHeaderBackground(pGrid, pDC, rect);
    } else if (!IsVS2012LookColoredGrid(pGrid)) {
        CQelPVisualManager::OnFillGridHeaderBackground(pGrid, pDC, rect);
    } else if (pDC != NULL) {
        pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    }
}

// A pressed item on the pressed brush (its right pixel left for the
// separator); the separator at right - 1, a fifth of the height short at
// either end unless the grid asks for full separators; dark-shadow lines
// along the top and bottom.
BOOL CQelPVisualManagerVS2012::OnDrawGridHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) {
    if (pDC == NULL || !IsFlatColorDisplay())
        return CQelPVisualManagerVS2010::OnDrawGridHeaderItemBorder(pGrid, pDC, rect, bPressed);
    if (bPressed) {
        CRect rectFill = rect;
        rectFill.right--;
        pDC->FillRect(rectFill, &brHighlightPressed);
    }
    const BOOL bFullSeparator = pGrid != NULL && (pGrid->GetHeaderFlags() & QelGridHeaderFullSeparators) != 0;
    const int nInset = bFullSeparator ? 0 : rect.Height() / 5;
    CPen* pOldPen = pDC->SelectObject(&penSeparator);
    pDC->MoveTo(rect.right - 1, rect.top + nInset);
    pDC->LineTo(rect.right - 1, rect.bottom - nInset);
    pDC->SelectObject(pOldPen);
    CQelPDrawManager dm(*pDC);
    const COLORREF clrLine = g_QelGlobalData.clrThemeDkShadow;
    dm.DrawLine(rect.left, rect.top, rect.right, rect.top, clrLine);
    dm.DrawLine(rect.left, rect.bottom - 1, rect.right, rect.bottom - 1, clrLine);
    return FALSE;
}

void CQelPVisualManagerVS2012::OnFillGridRowHeaderBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnFillGridRowHeaderBackground(pGrid, pDC, rect);
    } else if (!IsVS2012LookColoredGrid(pGrid)) {
        CQelPVisualManager::OnFillGridRowHeaderBackground(pGrid, pDC, rect);
    } else if (pDC != NULL) {
        pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    }
}

// Separator lines along the top and the bottom, dark-shadow lines at the
// left and at right - 1.
BOOL CQelPVisualManagerVS2012::OnDrawGridRowHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                             BOOL bPressed) {
    if (pDC == NULL || !IsFlatColorDisplay())
        return CQelPVisualManagerVS2010::OnDrawGridRowHeaderItemBorder(pGrid, pDC, rect, bPressed);
    CPen* pOldPen = pDC->SelectObject(&penSeparator);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.right - 1, rect.top);
    pDC->MoveTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.right - 1, rect.bottom - 1);
    pDC->SelectObject(pOldPen);
    CQelPDrawManager dm(*pDC);
    const COLORREF clrLine = g_QelGlobalData.clrThemeDkShadow;
    dm.DrawLine(rect.left, rect.top, rect.left, rect.bottom, clrLine);
    dm.DrawLine(rect.right - 1, rect.top, rect.right - 1, rect.bottom, clrLine);
    return FALSE;
}

BOOL CQelPVisualManagerVS2012::OnFillGridSelectAllAreaBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                                 BOOL bPressed) {
    if (!IsFlatColorDisplay())
        return CQelPVisualManagerVS2010::OnFillGridSelectAllAreaBackground(pGrid, pDC, rect, bPressed);
    if (pDC == NULL) return FALSE;
    OnFillGridHeaderBackground(pGrid, pDC, rect);
    return TRUE;
}

BOOL CQelPVisualManagerVS2012::OnDrawGridSelectAllAreaBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                             BOOL bPressed) {
    if (pDC == NULL || !IsFlatColorDisplay())
        return CQelPVisualManagerVS2010::OnDrawGridSelectAllAreaBorder(pGrid, pDC, rect, bPressed);
    pDC->Draw3dRect(rect, g_QelGlobalData.clrThemeDkShadow, g_QelGlobalData.clrThemeDkShadow);
    return FALSE;
}

COLORREF CQelPVisualManagerVS2012::OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::OnFillGridGroupByBoxBackground(pDC, rect);
    if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManagerVS2012::OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect) {
    return CQelPVisualManager::OnFillGridGroupByBoxTitleBackground(pDC, rect);
}

COLORREF CQelPVisualManagerVS2012::GetGridGroupByBoxLineColor() {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetGridGroupByBoxLineColor();
    return clrSeparator;
}

BOOL CQelPVisualManagerVS2012::OnDrawGridGroupByBoxItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay())
        return CQelPVisualManagerVS2010::OnDrawGridGroupByBoxItemBorder(pGrid, pDC, rect);
    pDC->FillRect(rect, &brMenuLight);
    pDC->Draw3dRect(rect, clrSeparator, clrSeparator);
    return TRUE;
}

// A grid in the look's colours takes the dark shadow (dark style) or the
// highlight; any other grid keeps the base look's face-coloured band beside
// its window-coloured rows, whatever the style, so that its dark expand
// boxes stay readable under a dark frame.
COLORREF CQelPVisualManagerVS2012::GetGridGroupBackColor(CQelPGridCtrl* pGrid) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetGridGroupBackColor(pGrid);
    if (!IsVS2012LookColoredGrid(pGrid)) return CQelPVisualManager::GetGridGroupBackColor(pGrid);
    return m_Style == QelVS2012Dark ? g_QelGlobalData.clrThemeDkShadow : clrHighlight;
}

COLORREF CQelPVisualManagerVS2012::GetGridSortedColumnColor(CQelPGridCtrl* pGrid) {
    return CQelPVisualManager::GetGridSortedColumnColor(pGrid);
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

// The grid passes one state, whether its frame is the active one: the
// active frame lies on the hot fill, one pixel in, framed in the highlight
// border; an inactive one draws nothing.
BOOL CQelPVisualManagerVS2012::OnDrawGridSelectionBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bActive) {
    if (pDC == NULL || !IsFlatColorDisplay())
        return CQelPVisualManagerVS2010::OnDrawGridSelectionBorder(pGrid, pDC, rect, bActive);
    rect.DeflateRect(1, 1);
    if (bActive) {
        OnFillHighlightedArea(pDC, rect, &brHighlight, NULL);
        pDC->Draw3dRect(rect, clrHighlightBorder, clrHighlightBorder);
    }
    return TRUE;
}

BOOL CQelPVisualManagerVS2012::OnDrawGridDataBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay()) return CQelPVisualManagerVS2010::OnDrawGridDataBorder(pGrid, pDC, rect);
    const COLORREF clr = g_QelGlobalData.clrThemeDkShadow;
    pDC->Draw3dRect(rect, clr, clr);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, clr, clr);
    return TRUE;
}

// The filter row: dark blue in a dark look, blue-grey in a light one.
void CQelPVisualManagerVS2012::OnFillGridItemSelection(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnFillGridItemSelection(pGrid, pDC, rect);
        return;
    }
    CBrush brush(IsDarkTheme() ? RGB(62, 109, 171) : RGB(183, 203, 228));
    pDC->FillRect(rect, &brush);
}

void CQelPVisualManagerVS2012::GetGridColorScaleColors(CQelPGridCtrl* pGrid, COLORREF& clrLow, COLORREF& clrMiddle,
                                                       COLORREF& clrHigh) {
    CQelPVisualManagerVS2010::GetGridColorScaleColors(pGrid, clrLow, clrMiddle, clrHigh);
    if (!IsFlatColorDisplay()) return;
    if (IsDarkTheme()) {
        clrLow = RGB(50, 0, 0);
        clrMiddle = RGB(174, 112, 0);
        clrHigh = RGB(0, 100, 0);
        return;
    }
    clrLow = CQelPDrawManager::LightenColor(clrLow, 0.2);
    clrMiddle = CQelPDrawManager::LightenColor(clrMiddle, 0.2);
    clrHigh = CQelPDrawManager::LightenColor(clrHigh, 0.2);
}

COLORREF CQelPVisualManagerVS2012::GetGridLineColor(CQelPGridCtrl* pGrid) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetGridLineColor(pGrid);
    if (IsDarkTheme() && pGrid != NULL && pGrid->CanShowSelectionFrame())
        return CQelPVisualManager::GetGridLineColor(pGrid);
    return g_QelGlobalData.clrThemeShadow;
}

// The VS2010 set, then rows, groups, headers, the selection and the offset
// area in the look's palette; the blue style keeps the VS2010 selection and
// header colours.
BOOL CQelPVisualManagerVS2012::GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) {
    const BOOL bResult = CQelPVisualManagerVS2010::GetGridColorTheme(pGrid, colors);
    if (!IsFlatColorDisplay()) return bResult;
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bTree = IsVS2012TreeGrid(pGrid);
    const COLORREF clrText = gd.clrThemeText;
    const COLORREF clrSelText = TextOnVS2012Accent(m_clrAccentLight);

    colors.m_clrBackground = bTree ? GetTreeControlFillColor(NULL, FALSE, FALSE, FALSE) : gd.clrThemeLight;
    colors.m_clrText = clrText;
    colors.m_clrHorzLine = gd.clrThemeShadow;
    colors.m_clrVertLine = gd.clrThemeShadow;

    const COLORREF clrEven = bTree ? colors.m_clrBackground
                                   : CQelPDrawManager::MixColorsWeighted(gd.clrThemeFace, gd.clrThemeHilite, 1.0, 1, 1);
    SetVS2012GridColors(colors.m_EvenColors, clrEven, clrText);
    COLORREF clrOdd = CQelPDrawManager::DarkenColor(clrEven, 0.01);
    if (bTree) {
        clrOdd = m_Style == QelVS2012Dark ? CQelPDrawManager::LightenColor(clrEven, 0.2)
                                          : CQelPDrawManager::DarkenColor(clrEven, 0.05);
    } else if (m_Style != QelVS2012Light) {
        clrOdd = gd.clrThemeLight;
    }
    SetVS2012GridColors(colors.m_OddColors, clrOdd, clrText);

    if (m_Style != QelVS2012Blue) SetVS2012GridColors(colors.m_SelColors, m_clrAccentLight, clrSelText);

    SetVS2012GridColors(colors.m_LeftOffsetColors, gd.clrThemeLight, clrText);
    colors.m_LeftOffsetColors.m_clrBorder = gd.clrThemeShadow;
    colors.m_HeaderColors.m_clrBackground = QelNoColor;
    if (m_Style != QelVS2012Blue) {
        colors.m_HeaderColors.m_clrBorder = gd.clrThemeShadow;
        colors.m_HeaderColors.m_clrGradient = QelNoColor;
        colors.m_HeaderColors.m_clrText = clrText;
        SetVS2012GridColors(colors.m_HeaderSelColors, m_clrAccentLight, clrSelText);
        colors.m_HeaderSelColors.m_clrBorder = gd.clrThemeShadow;
    }

    SetVS2012GridColors(colors.m_GroupColors, gd.clrThemeFace, clrText);
    colors.m_GroupColors.m_clrBorder = gd.clrThemeShadow;
    SetVS2012GridColors(colors.m_GroupSelColors, m_clrAccentLight, clrSelText);
    colors.m_GroupSelColors.m_clrBorder = gd.clrThemeShadow;
    return TRUE;
}

BOOL CQelPVisualManagerVS2012::GetGridThemeFlag() {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetGridThemeFlag();
    return m_Style == QelVS2012Dark || m_Style == QelVS2012Blue;
}

COLORREF CQelPVisualManagerVS2012::GetGridTreeLineColor() { return CQelPVisualManager::GetGridTreeLineColor(); }

COLORREF CQelPVisualManagerVS2012::OnFillGridRowHeaderItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                           BOOL bHighlighted) {
    return CQelPVisualManager::OnFillGridRowHeaderItem(pGrid, pDC, rect, bSelected, bHighlighted);
}

// Group rows get no separating line; the answer is the look's ribbon text.
COLORREF CQelPVisualManagerVS2012::OnDrawGridGroupLine(CDC* pDC, int x1, int x2, int y) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::OnDrawGridGroupLine(pDC, x1, x2, y);
    return m_clrRibbonText;
}
