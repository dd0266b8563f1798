// CQelPVisualManager, outlook bar area (slots 90-96): the scroll buttons,
// page buttons, pane and splitter of the outlook bar.
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

COLORREF CQelPVisualManager::OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL /*bHighlighted*/, BOOL /*bPressed*/,
                                                       COLORREF& clrText) {
    if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    clrText = g_QelGlobalData.clrThemeText;
    return clrText;
}

// Sunken when highlighted and pressed, raised with a dark outer frame when
// only one of them, a plain raised frame otherwise; the rectangle ends inside
// the last frame.
void CQelPVisualManager::OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    if (bHighlighted && bPressed) {
        pDC->Draw3dRect(rect, gd.clrThemeDkShadow, gd.clrThemeFace);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeHilite);
    } else if (bHighlighted || bPressed) {
        pDC->Draw3dRect(rect, gd.clrThemeFace, gd.clrThemeDkShadow);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeShadow);
    } else {
        pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeShadow);
    }
    rect.DeflateRect(1, 1);
}

void CQelPVisualManager::OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL /*bHighlighted*/, BOOL /*bPressed*/,
                                                 COLORREF& /*clrText*/) {
    if (pDC == NULL) return;
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    pDC->Draw3dRect(rect, g_QelGlobalData.clrThemeHilite, g_QelGlobalData.clrThemeShadow);
}

void CQelPVisualManager::OnFillOutlookBarPane(CDC* pDC, CRect rect, int /*nValue1*/, int /*nValue2*/,
                                              COLORREF* pclrText) {
    QelGlobalData& gd = g_QelGlobalData;
    if (pDC != NULL) {
        rect.InflateRect(1, 0);
        pDC->FillRect(rect, &gd.brThemeFace);
        pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeShadow);
    }
    if (pclrText != NULL) *pclrText = gd.clrThemeText;
}

BOOL CQelPVisualManager::QueryButtonFrameLook(int /*nValue*/) { return TRUE; }

void CQelPVisualManager::OnDrawOutlookPageButtonBorder(CDC* pDC, CRect rect, BOOL /*bHighlighted*/, BOOL /*bPressed*/) {
    if (pDC != NULL) pDC->Draw3dRect(rect, g_QelGlobalData.clrThemeShadow, g_QelGlobalData.clrThemeShadow);
}

COLORREF CQelPVisualManager::OnDrawOutlookBarSplitter(CDC* pDC, CRect rect, int /*nValue1*/, BOOL bPressed,
                                                      int /*nValue2*/) {
    QelGlobalData& gd = g_QelGlobalData;
    if (pDC != NULL) {
        pDC->FillRect(rect, &gd.brThemeFace);
        if (bPressed)
            pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeHilite);
        else
            pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeShadow);
    }
    return gd.clrThemeText;
}
