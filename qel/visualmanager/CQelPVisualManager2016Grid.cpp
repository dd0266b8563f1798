// CQelPVisualManager2016, grid control and property list: over the 2013
// look's grid, the dark styles' pressed headers and bottom lines, the
// select-all area of a grid drawn in the look's theme, the group-by box on
// the dialog buttons' colour, rows and row headers on the caption brush,
// selections on the hot colour, the data border in the accent, the caption
// row with the grid's own line colours, and the colour set with every
// gradient cleared. Property lists drawn through the look lie on the bar
// colour. The white style leaves most rows to the 2013 look; without the
// flat colours every row is the 2013 (or VS2012) look's.
#include "CQelPDrawManager.h"
#include "CQelPGridCtrl.h"
#include "CQelPVisualManager2016.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelLookStyles.h"
#include "QelNoColor.h"
#include "QelP_GRID_COLOR_DATA.h"
#include "QelVisualManagerRecords.h"

namespace {

BOOL Grid2016HasFocus(CQelPGridCtrl* pGrid) { return pGrid != NULL && pGrid->IsFocused(); }

// Clears one colour set of the record: no fill, text or gradient, the
// gradient angle back at 90.
void ClearGrid2016Colors(QelP_GRID_COLOR_DATA::ColorData& data) {
    data.m_clrBackground = QelNoColor;
    data.m_clrText = QelNoColor;
    data.m_clrGradient = QelNoColor;
    data.m_nGradientAngle = 90;
}

}  // namespace

BOOL CQelPVisualManager2016::OnDrawGridHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) {
    BOOL bResult = CQelPVisualManager2013::OnDrawGridHeaderItemBorder(pGrid, pDC, rect, bPressed);
    if (pDC == NULL || !IsFlatColorDisplay() || !IsDarkTheme()) return bResult;
    if (bPressed && IsThemedLookGrid(pGrid)) {
        CBrush brush(g_QelGlobalData.clrThemeLight);
        pDC->FillRect(rect, &brush);
        bResult = FALSE;
    }
    CQelPDrawManager dm(*pDC);
    dm.DrawLine(rect.left, rect.bottom - 1, rect.right, rect.bottom - 1, g_QelGlobalData.clrThemeShadow);
    return bResult;
}

BOOL CQelPVisualManager2016::OnDrawGridRowHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) {
    const BOOL bResult = CQelPVisualManagerVS2012::OnDrawGridRowHeaderItemBorder(pGrid, pDC, rect, bPressed);
    if (pDC == NULL || !IsFlatColorDisplay() || !IsThemedLookGrid(pGrid) || !IsDarkTheme()) return bResult;
    if (bPressed) {
        CBrush brush(g_QelGlobalData.clrThemeDkShadow);
        pDC->FillRect(rect, &brush);
    }
    return FALSE;
}

BOOL CQelPVisualManager2016::OnFillGridSelectAllAreaBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                               BOOL bPressed) {
    if (!IsFlatColorDisplay() || !IsThemedLookGrid(pGrid))
        return CQelPVisualManager2013::OnFillGridSelectAllAreaBackground(pGrid, pDC, rect, bPressed);
    if (pDC == NULL) return FALSE;
    if (bPressed) {
        CBrush brush(g_QelGlobalData.clrThemeDkShadow);
        pDC->FillRect(rect, &brush);
    } else {
        pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    }
    return TRUE;
}

// With its flag set outside the white style the marker is the base look's;
// otherwise the 2003 look's.
void CQelPVisualManager2016::OnDrawGridSortArrow(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bAscending,
                                                 BOOL bFlag) {
    if (m_Style2016 != Qel2016White && bFlag) {
        CQelPVisualManager::OnDrawGridSortArrow(pGrid, pDC, rect, bAscending, bFlag);
        return;
    }
    CQelPVisualManager2003::OnDrawGridSortArrow(pGrid, pDC, rect, bAscending, bFlag);
}

// A pressed select-all area keeps its fill without a frame.
BOOL CQelPVisualManager2016::OnDrawGridSelectAllAreaBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) {
    if (IsFlatColorDisplay() && bPressed) return TRUE;
    return CQelPVisualManagerVS2012::OnDrawGridSelectAllAreaBorder(pGrid, pDC, rect, bPressed);
}

COLORREF CQelPVisualManager2016::OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect) {
    if (!IsFlat2016()) return CQelPVisualManagerVS2012::OnFillGridGroupByBoxBackground(pDC, rect);
    if (pDC != NULL) pDC->FillSolidRect(rect, IsDarkTheme() ? m_clrControlBack : m_clrDlgButtonsArea);
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManager2016::GetGridGroupByBoxLineColor() {
    if (!IsFlat2016()) return CQelPVisualManager2013::GetGridGroupByBoxLineColor();
    return g_QelGlobalData.clrThemeShadow;
}

BOOL CQelPVisualManager2016::OnDrawGridGroupByBoxItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (pDC == NULL || !IsFlat2016()) return CQelPVisualManager2013::OnDrawGridGroupByBoxItemBorder(pGrid, pDC, rect);
    const QelGlobalData& gd = g_QelGlobalData;
    if (IsDarkTheme()) {
        pDC->FillSolidRect(rect, CQelPDrawManager::LightenColor(m_clrControlBack, 0.1));
        pDC->Draw3dRect(rect, gd.clrThemeFace, gd.clrThemeFace);
    } else {
        pDC->FillRect(rect, const_cast<CBrush*>(&gd.brThemeFace));
        pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeShadow);
    }
    return TRUE;
}

// Rows on the bar background (a grid in the look's theme) or the caption
// brush, reaching a pixel below the row; the white style draws none.
BOOL CQelPVisualManager2016::OnFillGridRowBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (!IsFlatColorDisplay()) return CQelPVisualManager2013::OnFillGridRowBackground(pGrid, pDC, rect);
    if (pDC == NULL || m_Style2016 == Qel2016White) return FALSE;
    rect.bottom++;
    pDC->FillRect(rect, IsThemedLookGrid(pGrid) ? &brBarBackground : GetGridCaptionBrush(pGrid));
    return TRUE;
}

// Selected cells on the hot colour, the focused cell of an unfocused grid on
// the face, both in the theme text; the black style lights the others.
COLORREF CQelPVisualManager2016::OnFillGridItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                BOOL bFocusedCell, BOOL bSortedColumn) {
    COLORREF clrText = CQelPVisualManager2013::OnFillGridItem(pGrid, pDC, rect, bSelected, bFocusedCell, bSortedColumn);
    if (!IsFlatColorDisplay()) return clrText;
    const QelGlobalData& gd = g_QelGlobalData;
    if (m_Style2016 == Qel2016White) return gd.clrThemeText;
    const BOOL bGridFocused = Grid2016HasFocus(pGrid);
    if (bSelected && !bFocusedCell) {
        if (pDC != NULL) pDC->FillSolidRect(rect, m_clrHotGradient1);
        clrText = gd.clrThemeText;
    } else if (bSelected && !bGridFocused) {
        if (pDC != NULL) pDC->FillSolidRect(rect, gd.clrThemeFace);
        clrText = gd.clrThemeText;
    }
    if (m_Style2016 != Qel2016Black) return clrText;
    if (!bFocusedCell) return bSelected ? clrText : (bGridFocused ? gd.clrThemeHilite : gd.clrThemeLight);
    return bGridFocused ? gd.clrThemeHilite : gd.clrThemeText;
}

BOOL CQelPVisualManager2016::OnDrawGridDataBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay()) return CQelPVisualManager2013::OnDrawGridDataBorder(pGrid, pDC, rect);
    const COLORREF clr =
        !IsThemedLookGrid(pGrid) && m_Style2016 == Qel2016DarkGray ? clrHighlightPressed : m_clrAccentHilite;
    pDC->Draw3dRect(rect, clr, clr);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, clr, clr);
    return TRUE;
}

// The caption row on the caption brush, a line at its right end and lines
// along its top and bottom: the highlight for a grid in the look's theme,
// else the button light, each replaced by the grid's own line colour.
COLORREF CQelPVisualManager2016::OnDrawGridCaptionRow(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (!IsFlatColorDisplay()) return CQelPVisualManager2013::OnDrawGridCaptionRow(pGrid, pDC, rect);
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bThemed = IsThemedLookGrid(pGrid);
    if (pDC != NULL) {
        CBrush* pBrush = GetGridCaptionBrush(pGrid);
        if (pBrush != NULL) pDC->FillRect(rect, pBrush);
        QelBaseLook::DrawGridCaptionRowLines(pDC, rect, pGrid, bThemed ? clrHighlight : gd.clrBtnLight);
    }
    return bThemed ? gd.clrThemeText : gd.clrBtnText;
}

CBrush* CQelPVisualManager2016::GetGridCaptionBrush(CQelPGridCtrl* pGrid) {
    if (IsFlatColorDisplay() && IsDarkTheme() && !IsThemedLookGrid(pGrid)) return &g_QelGlobalData.brThemeFace;
    return CQelPVisualManager2013::GetGridCaptionBrush(pGrid);
}

// The 2013 set on the control background with its gradients cleared:
// groups on the darkened light colour, the selection on the highlight, the
// selected header on the shadow.
BOOL CQelPVisualManager2016::GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) {
    const BOOL bResult = CQelPVisualManager2013::GetGridColorTheme(pGrid, colors);
    if (!IsFlatColorDisplay()) return bResult;
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bDark = IsDarkTheme();
    colors.m_clrBackground = m_clrControlBack;
    if (m_Style2016 != Qel2016White) {
        colors.m_clrHeader = bDark ? gd.clrThemeLight : gd.clrThemeFace;
        ClearGrid2016Colors(colors.m_HeaderColors);
        colors.m_HeaderColors.m_clrBorder = QelNoColor;
        colors.m_HeaderSelColors.m_clrBackground = gd.clrThemeShadow;
        colors.m_HeaderSelColors.m_clrText = bDark ? RGB(255, 255, 255) : gd.clrThemeText;
        colors.m_SelColors.m_clrBackground = clrHighlight;
        colors.m_SelColors.m_clrText = gd.clrThemeText;
        const COLORREF clrGroup = bDark ? CQelPDrawManager::LightenColor(gd.clrThemeLight, 0.2)
                                        : CQelPDrawManager::DarkenColor(gd.clrThemeLight, 0.1);
        colors.m_GroupColors.m_clrBackground = clrGroup;
        colors.m_GroupSelColors.m_clrBackground = clrGroup;
        colors.m_GroupColors.m_clrGradient = QelNoColor;
        colors.m_GroupColors.m_clrBorder = QelNoColor;
        colors.m_GroupSelColors.m_clrGradient = QelNoColor;
        colors.m_GroupSelColors.m_clrBorder = QelNoColor;
        colors.m_GroupColors.m_clrText = gd.clrThemeText;
        colors.m_GroupSelColors.m_clrText = m_clrAccentText;
    }
    if (bDark) {
        colors.m_HeaderColors.m_clrBorder = QelNoColor;
        colors.m_HeaderSelColors.m_clrBorder = QelNoColor;
        colors.m_LeftOffsetColors.m_clrBackground = gd.clrThemeFace;
        colors.m_LeftOffsetColors.m_clrBorder = colors.m_clrVertLine;
    }
    ClearGrid2016Colors(colors.m_EvenColors);
    colors.m_EvenColors.m_clrBorder = QelNoColor;
    colors.m_OddColors.m_clrBackground = CQelPDrawManager::DarkenColor(colors.m_clrBackground, 0.04);
    return TRUE;
}

// Row headers reach a pixel below the row: a selected one on the hot colour,
// any other on the caption brush, in the theme text (the button text for an
// unselected row header of a grid outside the look's theme in a dark look).
COLORREF CQelPVisualManager2016::OnFillGridRowHeaderItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                         BOOL bHighlighted) {
    COLORREF clrText = CQelPVisualManager2013::OnFillGridRowHeaderItem(pGrid, pDC, rect, bSelected, bHighlighted);
    if (!IsFlat2016()) return clrText;
    rect.bottom++;
    if (pDC != NULL) {
        if (bSelected) {
            pDC->FillSolidRect(rect, m_clrHotGradient1);
        } else {
            pDC->FillRect(rect, GetGridCaptionBrush(pGrid));
        }
    }
    clrText = g_QelGlobalData.clrThemeText;
    if (!bSelected && !IsThemedLookGrid(pGrid) && IsDarkTheme()) clrText = g_QelGlobalData.clrBtnText;
    return clrText;
}

// ---------------------------------------------------------------------------
// Property list (slots 172-176, 178, 181, 182)

BOOL CQelPVisualManager2016::IsFlat2016PropList(const QelPropertyList* pPropList, BOOL bNullPasses) {
    if (!IsFlat2016()) return FALSE;
    if (pPropList == NULL) return bNullPasses;
    return QelPropListFollowsLook(pPropList);
}

void CQelPVisualManager2016::OnFillPropListGroup(CDC* pDC, QelPropertyList* pPropList, CRect rect) {
    if (!IsFlat2016PropList(pPropList, TRUE)) {
        CQelPVisualManager2013::OnFillPropListGroup(pDC, pPropList, rect);
        return;
    }
    if (pDC != NULL) pDC->FillSolidRect(rect, m_clrBarGradient4);
}

// An enabled property on the hot brush (selected) or the bar colour (the
// shadow in the black style), in the theme text; a disabled one only framed,
// in the disabled text.
COLORREF CQelPVisualManager2016::OnFillPropListItem(CDC* pDC, QelProperty* pProp, QelPropertyList* pPropList,
                                                    const RECT* pRect, BOOL bSelected) {
    if (!IsFlat2016PropList(pPropList, TRUE))
        return CQelPVisualManager2013::OnFillPropListItem(pDC, pProp, pPropList, pRect, bSelected);
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bDraw = pDC != NULL && pRect != NULL;
    if (pProp != NULL && !pProp->bEnabled) {
        const COLORREF clrFrame = bSelected ? m_clrTextDisabled : gd.clrThemeFace;
        if (bDraw) pDC->Draw3dRect(pRect, clrFrame, clrFrame);
        return m_clrTextDisabled;
    }
    if (bDraw) {
        if (bSelected) {
            pDC->FillRect(pRect, &brHighlight);
        } else {
            pDC->FillSolidRect(pRect, m_Style2016 == Qel2016Black ? gd.clrThemeShadow : m_clrBarGradient4);
        }
    }
    return gd.clrThemeText;
}

COLORREF CQelPVisualManager2016::GetPropListGroupColor(QelPropertyList* pPropList) {
    if (!IsFlat2016PropList(pPropList, FALSE)) return CQelPVisualManager2013::GetPropListGroupColor(pPropList);
    return m_clrBarGradient4;
}

COLORREF CQelPVisualManager2016::GetPropListGroupTextColor(QelPropertyList* pPropList) {
    if (!IsFlat2016PropList(pPropList, FALSE)) return CQelPVisualManager2013::GetPropListGroupTextColor(pPropList);
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManager2016::GetPropListDisabledTextColor(QelPropertyList* pPropList) {
    if (!IsFlat2016PropList(pPropList, FALSE)) return CQelPVisualManager2013::GetPropListDisabledTextColor(pPropList);
    return m_clrTextDisabled;
}

COLORREF CQelPVisualManager2016::GetPropListLinkColor(QelPropertyList* pPropList) {
    if (!IsFlat2016PropList(pPropList, FALSE)) return CQelPVisualManager2013::GetPropListLinkColor(pPropList);
    return m_clrAccentText;
}

COLORREF CQelPVisualManager2016::OnFillPropListCaption(CDC* pDC, QelPropertyList* pPropList, CRect rect) {
    if (!IsFlat2016PropList(pPropList, FALSE))
        return CQelPVisualManager2013::OnFillPropListCaption(pDC, pPropList, rect);
    if (pDC != NULL) pDC->FillSolidRect(rect, m_clrBarGradient4);
    return clrMenuBorder;
}

COLORREF CQelPVisualManager2016::OnFillPropListCommandsArea(CDC* pDC, QelPropertyList* pPropList, CRect rect) {
    if (!IsFlat2016PropList(pPropList, FALSE))
        return CQelPVisualManager2013::OnFillPropListCommandsArea(pDC, pPropList, rect);
    if (pDC != NULL) pDC->FillSolidRect(rect, m_clrBarGradient4);
    return clrMenuBorder;
}
