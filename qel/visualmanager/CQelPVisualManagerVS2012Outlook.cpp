// CQelPVisualManagerVS2012, outlook bar: flat scroll buttons (the accent
// while pressed, the menu background while hot), their frame, the caption,
// the window frame left out, and the caption buttons' text colour. The blue
// style and every row without the flat colours leave these to the VS2010
// look.
#include "CQelPVisualManagerVS2012.h"
#include "QelGlobalData.h"

COLORREF CQelPVisualManagerVS2012::OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                             COLORREF& clrText) {
    if (pDC == NULL || !IsFlatColorDisplay() || m_Style == QelVS2012Blue)
        return CQelPVisualManagerVS2010::OnFillOutlookScrollButton(pDC, rect, bHighlighted, bPressed, clrText);
    clrText = g_QelGlobalData.clrThemeText;
    if (bPressed) {
        pDC->FillRect(rect, &m_brAccent);
        clrText = RGB(255, 255, 255);
    } else if (bHighlighted) {
        pDC->FillRect(rect, &brMenuLight);
    } else {
        pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    }
    return clrText;
}

void CQelPVisualManagerVS2012::OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted,
                                                               BOOL bPressed) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManager2003::OnDrawOutlookScrollButtonBorder(pDC, rect, bHighlighted, bPressed);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF clr = (bHighlighted && bPressed) ? gd.clrThemeHilite : gd.clrThemeShadow;
    pDC->Draw3dRect(rect, clr, clr);
}

void CQelPVisualManagerVS2012::OnFillOutlookCaption(CDC* pDC, CRect rect, COLORREF& clrText) {
    if (!IsFlatColorDisplay() || m_Style == QelVS2012Blue) {
        CQelPVisualManagerVS2010::OnFillOutlookCaption(pDC, rect, clrText);
        return;
    }
    if (pDC != NULL) {
        rect.right++;
        pDC->FillRect(rect, &brMenuLight);
    }
    clrText = g_QelGlobalData.clrThemeText;
}

void CQelPVisualManagerVS2012::OnDrawOutlookWndBorder(CDC* pDC, CRect rect) {
    if (!IsFlatColorDisplay()) CQelPVisualManagerVS2010::OnDrawOutlookWndBorder(pDC, rect);
}

COLORREF CQelPVisualManagerVS2012::OnDrawOutlookCaptionButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                              BOOL bEnabled) {
    const COLORREF clrText =
        CQelPVisualManagerVS2010::OnDrawOutlookCaptionButton(pDC, rect, bHighlighted, bPressed, bEnabled);
    if (!IsFlatColorDisplay() || m_Style != QelVS2012Light) return clrText;
    return (bHighlighted && bPressed) ? g_QelGlobalData.clrThemeHilite : g_QelGlobalData.clrThemeText;
}
