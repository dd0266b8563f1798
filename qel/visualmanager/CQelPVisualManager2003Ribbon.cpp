// CQelPVisualManager2003: the ribbon's panel captions in the bar gradient's
// dark colour, the rounded outline of a framed buttons group, the check
// colours of zoom buttons and the double separator line. The XP fallback
// keeps the rows of the looks below.
#include "CQelPDrawManager.h"
#include "CQelPRibbonButtonsGroup.h"
#include "CQelPRibbonPanel.h"
#include "CQelPVisualManager2003.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

// A solid caption, 8 % lighter while the panel is highlighted.
COLORREF CQelPVisualManager2003::OnFillRibbonPanelCaption(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectCaption) {
    if (IsXPFallback()) return CQelPVisualManagerXP::OnFillRibbonPanelCaption(pDC, pPanel, rectCaption);
    const BOOL bHighlighted = pPanel != NULL && pPanel->IsPanelHighlighted();
    if (pDC != NULL)
        pDC->FillSolidRect(rectCaption, bHighlighted ? CQelPDrawManager::ScaleColorPercent(clrBarGradientDark, 108)
                                                     : clrBarGradientDark);
    return g_QelGlobalData.clrThemeText;
}

// A group whose first element asks for a frame gets a rounded outline in
// the toolbar gradient's dark colour.
COLORREF CQelPVisualManager2003::OnDrawRibbonButtonsGroup(CDC* pDC, CQelPBaseRibbonElement* pGroup, CRect rect) {
    if (IsXPFallback()) return CQelPVisualManagerXP::OnDrawRibbonButtonsGroup(pDC, pGroup, rect);
    CQelPRibbonButtonsGroup* pButtons = DYNAMIC_DOWNCAST(CQelPRibbonButtonsGroup, pGroup);
    if (pDC == NULL || pButtons == NULL || pButtons->GetCount() == 0) return QelNoColor;
    CQelPBaseRibbonElement* pFirst = pButtons->GetButton(0);
    if (pFirst == NULL || !pFirst->IsAlwaysDrawBorder()) return QelNoColor;
    rect.DeflateRect(1, 1);
    CPen pen(PS_SOLID, 1, clrToolBarGradientDark);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = (CBrush*)pDC->SelectStockObject(NULL_BRUSH);
    pDC->RoundRect(rect, CPoint(2, 2));
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    return QelNoColor;
}

void CQelPVisualManager2003::GetRibbonCheckColors(CQelPBaseRibbonElement* pElement, BOOL bHighlighted, BOOL bPressed,
                                                  BOOL bDisabled, COLORREF& clrFrame, COLORREF& clrFill) {
    if (IsXPFallback()) {
        CQelPVisualManagerXP::GetRibbonCheckColors(pElement, bHighlighted, bPressed, bDisabled, clrFrame, clrFill);
        return;
    }
    if (!bHighlighted && !bPressed) {
        clrFrame = g_QelGlobalData.clrBtnDkShadow;
        clrFill = g_QelGlobalData.clrThemeFace;
        return;
    }
    clrFrame = g_QelGlobalData.clrThemeDkShadow;
    clrFill = bPressed ? clrHighlightDnGradientLight : clrHighlightDnGradientDark;
}

// Two lines at the centre: the separator colour, then the light one a pixel
// to the right and a pixel lower.
void CQelPVisualManager2003::OnDrawRibbonSeparator(CDC* pDC, CQelPBaseRibbonElement* pSeparator, CRect rect,
                                                   BOOL bHorz) {
    if (IsXPFallback() || pDC == NULL) {
        CQelPVisualManagerXP::OnDrawRibbonSeparator(pDC, pSeparator, rect, bHorz);
        return;
    }
    const int x = (rect.left + rect.right) / 2;
    if (g_bDrawOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawLine(x, rect.top, x, rect.bottom - 1, g_QelGlobalData.clrThemeDkShadow);
        dm.DrawLine(x + 1, rect.top + 1, x + 1, rect.bottom, g_QelGlobalData.clrThemeLight);
        return;
    }
    CPen* pOldPen = pDC->SelectObject(&penSeparator);
    pDC->MoveTo(x, rect.top);
    pDC->LineTo(x, rect.bottom - 1);
    pDC->SelectObject(&penSeparatorLight);
    pDC->MoveTo(x + 1, rect.top + 1);
    pDC->LineTo(x + 1, rect.bottom);
    pDC->SelectObject(pOldPen);
}
