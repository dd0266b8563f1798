// CQelPVisualManagerXP, grid control: the select-all marker in the theme
// shadow (the pressed fill while its flag is set), the active selection
// frame on the hot fill, the caption row on the bar colour, the colour set
// in the look's bar, menu and highlight colours, column-chooser items on the
// hot fill, and the themed grid flag. At 8 bits per pixel and in high
// contrast the marker, the colour set and the chooser items are the base
// look's.
#include "CQelPGridCtrl.h"
#include "CQelPVisualManagerXP.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelP_GRID_COLOR_DATA.h"

void CQelPVisualManagerXP::OnDrawGridSortArrow(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bAscending,
                                               BOOL bFlag) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManager::OnDrawGridSortArrow(pGrid, pDC, rect, bAscending, bFlag);
        return;
    }
    if (rect.IsRectEmpty()) return;
    QelBaseLook::ScopedClipRegion keepClip(pDC);
    POINT pts[3] = {{rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
    CRgn rgn;
    rgn.CreatePolygonRgn(pts, 3, WINDING);
    pDC->SelectClipRgn(&rgn, RGN_AND);
    if (bFlag) {
        OnFillHighlightedArea(pDC, rect, &brHighlightPressed, NULL);
    } else {
        pDC->FillSolidRect(rect, g_QelGlobalData.clrThemeShadow);
    }
}

BOOL CQelPVisualManagerXP::OnDrawGridSelectionBorder(CQelPGridCtrl* /*pGrid*/, CDC* pDC, CRect rect, BOOL bActive) {
    if (pDC == NULL) return FALSE;
    rect.DeflateRect(1, 1);
    if (bActive) {
        OnFillHighlightedArea(pDC, rect, &brHighlight, NULL);
        FrameHighlight(pDC, rect);
    }
    return TRUE;
}

CBrush* CQelPVisualManagerXP::GetGridCaptionBrush(CQelPGridCtrl* /*pGrid*/) { return &brBarBackground; }

BOOL CQelPVisualManagerXP::GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) {
    if (!IsFlatColorDisplay()) return CQelPVisualManager::GetGridColorTheme(pGrid, colors);
    const QelGlobalData& gd = g_QelGlobalData;
    colors.m_EvenColors.m_clrBackground = clrBarBackground;
    colors.m_EvenColors.m_clrText = gd.clrThemeText;
    colors.m_OddColors.m_clrBackground = clrMenuLight;
    colors.m_OddColors.m_clrText = gd.clrThemeText;
    colors.m_GroupColors.m_clrBackground = GetGridGroupBackColor(pGrid);
    colors.m_GroupColors.m_clrText = gd.clrThemeText;
    colors.m_SelColors.m_clrBackground = clrHighlight;
    const BOOL bDarkHighlight =
        GetRValue(clrHighlight) <= 100 || GetGValue(clrHighlight) <= 100 || GetBValue(clrHighlight) <= 100;
    colors.m_SelColors.m_clrText = bDarkHighlight ? RGB(255, 255, 255) : RGB(0, 0, 0);
    colors.m_SelColors.m_clrBorder = clrHighlightBorder;
    return TRUE;
}

COLORREF CQelPVisualManagerXP::OnDrawGridColumnChooserItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected) {
    if (!IsFlatColorDisplay()) return CQelPVisualManager::OnDrawGridColumnChooserItem(pGrid, pDC, rect, bSelected);
    OnDrawGridGroupByBoxItemBorder(pGrid, pDC, rect);
    if (!bSelected) return QelNoColor;
    if (pDC != NULL) OnFillHighlightedArea(pDC, rect, &brHighlight, NULL);
    return GetHighlightedMenuItemTextColor(NULL);
}

BOOL CQelPVisualManagerXP::GetGridThemeFlag() { return TRUE; }
