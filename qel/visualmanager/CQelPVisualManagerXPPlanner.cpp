// CQelPVisualManagerXP, planner rows (slots 254, 262): today's caption and
// the current-time line take the hot fill, as a hot toolbar button does.
#include "CQelPVisualManagerXP.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"

using namespace QelBaseLook;

COLORREF CQelPVisualManagerXP::OnFillPlannerCaption(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bIsToday,
                                                    BOOL bIsSelected, BOOL bNoLine, BOOL bFlag) {
    if (pDC == NULL || !bIsToday)
        return CQelPVisualManager::OnFillPlannerCaption(pDC, pView, rect, bIsToday, bIsSelected, bNoLine, bFlag);
    rect.DeflateRect(1, 1);
    OnFillHighlightedArea(pDC, rect, &brHighlight, NULL);
    DrawPenLine(pDC, rect.left, rect.bottom - 1, rect.right, rect.bottom - 1, clrHighlightBorder);
    return g_QelGlobalData.clrBtnText;
}

void CQelPVisualManagerXP::OnDrawPlannerTimeLine(CDC* pDC, CQelPPlannerView* pView, CRect rect) {
    if (pDC == NULL) {
        CQelPVisualManager::OnDrawPlannerTimeLine(pDC, pView, rect);
        return;
    }
    OnFillHighlightedArea(pDC, rect, &brHighlight, NULL);
    CPen* pOldPen = pDC->SelectObject(&penSeparator);
    pDC->MoveTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.right, rect.bottom - 1);
    pDC->SelectObject(pOldPen);
}
