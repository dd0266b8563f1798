// CQelPVisualManager2013, outlook bar and item strip texts: scroll buttons filled without a
// frame (the highlight while hot, the checked highlight while pressed, the
// light colour otherwise), the caption in the face, and the theme text
// colour for scroll buttons, caption and caption buttons. The 2016 look
// inherits these. Without the flat colours each row leaves the drawing to
// the VS2012 look. An item strip's texts and arrows take the XP look's
// colours, except in a dark look.
#include "CQelPDrawManager.h"
#include "CQelPVisualManager2013.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

COLORREF CQelPVisualManager2013::OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                           COLORREF& clrText) {
    if (pDC == NULL || !IsFlatColorDisplay())
        return CQelPVisualManagerVS2012::OnFillOutlookScrollButton(pDC, rect, bHighlighted, bPressed, clrText);
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF clrFill = bHighlighted ? clrHighlight : (bPressed ? clrHighlightChecked : gd.clrThemeLight);
    CQelPDrawManager dm(*pDC);
    dm.DrawRect(rect, clrFill, QelNoColor);
    clrText = gd.clrThemeText;
    return clrText;
}

void CQelPVisualManager2013::OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed) {
    if (!IsFlatColorDisplay())
        CQelPVisualManagerVS2012::OnDrawOutlookScrollButtonBorder(pDC, rect, bHighlighted, bPressed);
}

void CQelPVisualManager2013::OnFillOutlookCaption(CDC* pDC, CRect rect, COLORREF& clrText) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2012::OnFillOutlookCaption(pDC, rect, clrText);
        return;
    }
    if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    clrText = g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManager2013::OnDrawOutlookCaptionButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                            BOOL bEnabled) {
    const COLORREF clrText =
        CQelPVisualManagerVS2012::OnDrawOutlookCaptionButton(pDC, rect, bHighlighted, bPressed, bEnabled);
    return IsFlatColorDisplay() ? g_QelGlobalData.clrThemeText : clrText;
}

void CQelPVisualManager2013::OnDrawItemStripItemText(CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect, UINT nState,
                                                     COLORREF clrText) {
    if (IsDarkTheme()) {
        CQelPVisualManagerVS2012::OnDrawItemStripItemText(pDC, pStrip, pItem, rect, nState, clrText);
        return;
    }
    CQelPVisualManagerXP::OnDrawItemStripItemText(pDC, pStrip, pItem, rect, nState, clrText);
}

void CQelPVisualManager2013::OnDrawItemStripArrow(CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect, UINT nState,
                                                  COLORREF clr) {
    if (IsDarkTheme()) {
        CQelPVisualManagerVS2012::OnDrawItemStripArrow(pDC, pStrip, pItem, rect, nState, clr);
        return;
    }
    CQelPVisualManagerXP::OnDrawItemStripArrow(pDC, pStrip, pItem, rect, nState, clr);
}
