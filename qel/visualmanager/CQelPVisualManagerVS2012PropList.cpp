// CQelPVisualManagerVS2012, property list: a list drawn through the look
// (either of its look flags set) lies on the control background with groups
// on the theme face, items on the shadow (the light colour in a dark look)
// or, selected, on the light accent, captions and the commands area on the
// dialog colour. Other lists, and every list without the flat colours, are
// drawn as the VS2010 look draws them; the blue style keeps the VS2010
// background and a plain selection.
#include "CQelPVisualManagerVS2012.h"
#include "QelGlobalData.h"
#include "QelVisualManagerRecords.h"

namespace {

// A list that the library draws through the look.
BOOL IsVS2012DrawnPropList(const QelPropertyList* pPropList) {
    return pPropList != NULL && QelPropListFollowsLook(pPropList);
}

// Whether the light accent needs light text (any byte of 128 or less).
BOOL IsVS2012AccentLightDark(COLORREF clr) {
    return GetRValue(clr) <= 128 || GetGValue(clr) <= 128 || GetBValue(clr) <= 128;
}

}  // namespace

COLORREF CQelPVisualManagerVS2012::OnFillPropListBackground(CDC* pDC, QelPropertyList* pPropList, CRect rect,
                                                            COLORREF* pclrBackground) {
    if (!IsFlatColorDisplay() || !IsVS2012DrawnPropList(pPropList) || m_Style == QelVS2012Blue)
        return CQelPVisualManagerVS2010::OnFillPropListBackground(pDC, pPropList, rect, pclrBackground);
    if (pDC != NULL) pDC->FillRect(rect, &m_brControlBack);
    if (pclrBackground != NULL) *pclrBackground = m_clrControlBack;
    return g_QelGlobalData.clrThemeText;
}

void CQelPVisualManagerVS2012::OnFillPropListGroup(CDC* pDC, QelPropertyList* pPropList, CRect rect) {
    if (!IsFlatColorDisplay() || !IsVS2012DrawnPropList(pPropList)) {
        CQelPVisualManagerVS2010::OnFillPropListGroup(pDC, pPropList, rect);
        return;
    }
    if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
}

// A selected item on the light accent (the hot brush in the blue style), its
// text light or dark against the accent; an idle one on the shadow colour
// (the light colour in a dark look) with the theme text, dark shadow for a
// disabled item.
COLORREF CQelPVisualManagerVS2012::OnFillPropListItem(CDC* pDC, QelProperty* pProp, QelPropertyList* pPropList,
                                                      const RECT* pRect, BOOL bSelected) {
    if (!IsFlatColorDisplay() || !IsVS2012DrawnPropList(pPropList))
        return CQelPVisualManagerVS2010::OnFillPropListItem(pDC, pProp, pPropList, pRect, bSelected);
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bEnabled = pProp == NULL || pProp->bEnabled;
    const BOOL bDraw = pDC != NULL && pRect != NULL;
    if (bSelected && m_Style == QelVS2012Blue) {
        if (bDraw) pDC->FillRect(pRect, &brHighlight);
        return bEnabled ? gd.clrThemeText : m_clrTextDisabled;
    }
    if (bSelected) {
        if (bDraw) pDC->FillRect(pRect, &m_brAccentLight);
        const BOOL bDarkAccent = IsVS2012AccentLightDark(m_clrAccentLight);
        if (bEnabled) return bDarkAccent ? RGB(241, 241, 241) : RGB(30, 30, 30);
        return bDarkAccent ? RGB(192, 192, 192) : RGB(82, 82, 82);
    }
    if (bDraw) pDC->FillSolidRect(pRect, IsDarkTheme() ? gd.clrThemeLight : gd.clrThemeShadow);
    return bEnabled ? gd.clrThemeText : gd.clrThemeDkShadow;
}

COLORREF CQelPVisualManagerVS2012::GetPropListGroupColor(QelPropertyList* pPropList) {
    if (!IsFlatColorDisplay() || !IsVS2012DrawnPropList(pPropList))
        return CQelPVisualManagerVS2010::GetPropListGroupColor(pPropList);
    return m_clrDlgBack;
}

COLORREF CQelPVisualManagerVS2012::GetPropListGroupTextColor(QelPropertyList* pPropList) {
    if (!IsFlatColorDisplay() || !IsVS2012DrawnPropList(pPropList))
        return CQelPVisualManagerVS2010::GetPropListGroupTextColor(pPropList);
    return m_Style == QelVS2012Dark ? g_QelGlobalData.clrThemeText : RGB(30, 30, 30);
}

COLORREF CQelPVisualManagerVS2012::GetPropListDisabledTextColor(QelPropertyList* pPropList) {
    if (!IsFlatColorDisplay() || !IsVS2012DrawnPropList(pPropList))
        return CQelPVisualManagerVS2010::GetPropListDisabledTextColor(pPropList);
    return g_QelGlobalData.clrThemeDkShadow;
}

COLORREF CQelPVisualManagerVS2012::GetPropListLinkColor(QelPropertyList* pPropList) {
    if (!IsFlatColorDisplay() || !IsVS2012DrawnPropList(pPropList))
        return CQelPVisualManagerVS2010::GetPropListLinkColor(pPropList);
    return m_clrAccentText;
}

COLORREF CQelPVisualManagerVS2012::OnFillPropListCaption(CDC* pDC, QelPropertyList* pPropList, CRect rect) {
    if (!IsFlatColorDisplay() || !IsVS2012DrawnPropList(pPropList))
        return CQelPVisualManagerVS2010::OnFillPropListCaption(pDC, pPropList, rect);
    return FillVS2012PropListBar(pDC, rect);
}

COLORREF CQelPVisualManagerVS2012::OnFillPropListCommandsArea(CDC* pDC, QelPropertyList* pPropList, CRect rect) {
    if (!IsFlatColorDisplay() || !IsVS2012DrawnPropList(pPropList))
        return CQelPVisualManagerVS2010::OnFillPropListCommandsArea(pDC, pPropList, rect);
    return FillVS2012PropListBar(pDC, rect);
}

COLORREF CQelPVisualManagerVS2012::FillVS2012PropListBar(CDC* pDC, CRect rect) {
    if (pDC != NULL) pDC->FillRect(rect, &m_brDlgBack);
    return clrMenuBorder;
}
