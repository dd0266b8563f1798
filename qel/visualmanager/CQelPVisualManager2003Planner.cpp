// CQelPVisualManager2003, planner rows (slots 254, 256, 260, 262): today's
// caption and the current-time line in a gradient from the planner caption
// fill to the face colour, edged in the planner caption border; the cells in
// the working and non-working colours of the view (slots 495-497), and hour
// lines a shade darker than the cells they cross. In the XP fallback the XP
// rows draw.
#include "CQelPDrawManager.h"
#include "CQelPVisualManager2003.h"
#include "QelGlobalData.h"
#include "QelPlannerLookParts.h"

namespace {
// The planner colour a 2003 cell or hour line starts from: the working or the
// non-working colour of the view, its background where that gives none.
COLORREF PlannerCellColor2003(CQelPVisualManager2003& look, CQelPPlannerView* pView, BOOL bWorking) {
    const COLORREF clr = bWorking ? look.GetPlannerWorkingColor(pView) : look.GetPlannerNonWorkingColor(pView);
    return clr != QelPlannerNoColor ? clr : look.GetPlannerBackColor(pView);
}

// A line along the bottom edge in the planner caption border.
void DrawPlannerCaptionBorder2003(CDC* pDC, const CRect& rect, CPen& pen) {
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.right, rect.bottom - 1);
    pDC->SelectObject(pOldPen);
}
}  // namespace

COLORREF CQelPVisualManager2003::OnFillPlannerCaption(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bIsToday,
                                                      BOOL bIsSelected, BOOL bNoLine, BOOL bFlag) {
    if (pDC == NULL || !bIsToday || IsXPFallback())
        return CQelPVisualManagerXP::OnFillPlannerCaption(pDC, pView, rect, bIsToday, bIsSelected, bNoLine, bFlag);
    rect.DeflateRect(1, 1);
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(rect, clrPlannerCaptionFill, g_QelGlobalData.clrBtnFace, bFlag);
    DrawPlannerCaptionBorder2003(pDC, rect, penPlannerCaptionBorder);
    return g_QelGlobalData.clrBtnText;
}

void CQelPVisualManager2003::OnFillPlannerCell(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bFlag) {
    if (pDC == NULL || IsXPFallback()) {
        CQelPVisualManagerXP::OnFillPlannerCell(pDC, pView, rect, bFlag);
        return;
    }
    pDC->FillSolidRect(rect, PlannerCellColor2003(*this, pView, bFlag));
}

// The shade follows the non-working colour for a working hour and the
// working colour otherwise, so that the line stands apart from the cells
// beside it.
COLORREF CQelPVisualManager2003::GetPlannerHourLineColor(CQelPPlannerView* pView, BOOL bWorking, BOOL bHour) {
    if (IsXPFallback()) return CQelPVisualManagerXP::GetPlannerHourLineColor(pView, bWorking, bHour);
    return ShadePercent(PlannerCellColor2003(*this, pView, !bWorking), bHour);
}

void CQelPVisualManager2003::OnDrawPlannerTimeLine(CDC* pDC, CQelPPlannerView* pView, CRect rect) {
    if (pDC == NULL || IsXPFallback()) {
        CQelPVisualManagerXP::OnDrawPlannerTimeLine(pDC, pView, rect);
        return;
    }
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(rect, clrPlannerCaptionFill, g_QelGlobalData.clrBtnFace, TRUE);
    DrawPlannerCaptionBorder2003(pDC, rect, penPlannerCaptionBorder);
}
