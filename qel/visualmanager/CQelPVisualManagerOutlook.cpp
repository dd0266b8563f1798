// CQelPVisualManager, outlook bar area (slots 90-96): the page and scroll
// buttons of the outlook window, and the splitter, caption, frame and
// caption buttons of its navigation-pane form.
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

// The splitter above the large page buttons of a navigation pane: a face
// band with a raised frame.
void CQelPVisualManager::OnDrawOutlookBarSplitter(CDC* pDC, CRect rect) {
    if (pDC == NULL) return;
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    pDC->Draw3dRect(rect, g_QelGlobalData.clrThemeHilite, g_QelGlobalData.clrThemeShadow);
}

// The caption of a navigation pane, one pixel wider at each side, framed in
// the shadow colour; its text is drawn in the theme text colour.
void CQelPVisualManager::OnFillOutlookCaption(CDC* pDC, CRect rect, COLORREF& clrText) {
    QelGlobalData& gd = g_QelGlobalData;
    if (pDC != NULL) {
        rect.InflateRect(1, 0);
        pDC->FillRect(rect, &gd.brThemeFace);
        pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeShadow);
    }
    clrText = gd.clrThemeText;
}

BOOL CQelPVisualManager::HasOutlookWndBorder() { return TRUE; }

void CQelPVisualManager::OnDrawOutlookWndBorder(CDC* pDC, CRect rect) {
    if (pDC != NULL) pDC->Draw3dRect(rect, g_QelGlobalData.clrThemeShadow, g_QelGlobalData.clrThemeShadow);
}

// A caption button of a navigation pane: a face fill in a raised frame,
// sunken while pressed; its glyph or text takes the theme text colour.
COLORREF CQelPVisualManager::OnDrawOutlookCaptionButton(CDC* pDC, CRect rect, BOOL /*bHighlighted*/, BOOL bPressed,
                                                        BOOL /*bEnabled*/) {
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
