// CQelPVisualManager, planner area (slots 253-275): the captions, cells,
// appointment colours, time bar, header and all-day band of the planner's
// views, and the queries the views make of the look. The views forward their
// own drawing operations here with themselves as the view argument. The
// flat looks answer the planner in their own colours.
#include "CQelPAppointment.h"
#include "CQelPDrawManager.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerView.h"
#include "CQelPToolBarImages.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

namespace {
const int kPlannerCaptionTextInset = 2;  // caption text from the left and right edges
const int kPlannerHighlightExtra = 4;    // a highlighted caption box is this much wider than its text
const COLORREF kPlannerCellNonWorking = RGB(128, 128, 128);
const int kPlannerLightPercent = 25;               // second fill: the back colour towards white
const int kPlannerFramePercent = 75;               // frame: the back colour towards black
const DWORD kPlannerFillFromBackground = 0x20000;  // draw flag: default fills take the planner's background

// The view's type: its index in its planner control, or -1 when it has none.
int PlannerViewTypeOf(const CQelPPlannerView* pView) {
    if (pView == NULL || pView->GetPlanner() == NULL) return -1;
    for (int type = 0; type < QelPlannerViewCount; type++)
        if (pView->GetPlanner()->GetView(type) == pView) return type;
    return -1;
}

// Day views are the day view and the views built on it (work week, multi-resource).
BOOL IsPlannerDayView(const CQelPPlannerView* pView) {
    const int type = PlannerViewTypeOf(pView);
    return type == QelPlannerViewDay || type == QelPlannerViewWorkWeek || type == QelPlannerViewMulti;
}

// The planner control's cell background, QelPlannerNoColor when it has none.
COLORREF PlannerBackgroundOf(const CQelPPlannerView* pView) {
    if (pView == NULL || pView->GetPlanner() == NULL) return QelPlannerNoColor;
    return pView->GetPlanner()->GetBackgroundColor();
}

// A line along the bottom edge of the rectangle.
void DrawPlannerBottomLine(CDC* pDC, const CRect& rect, COLORREF clr) {
    CPen pen(PS_SOLID, 1, clr);
    CPen* pOld = pDC->SelectObject(&pen);
    pDC->MoveTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.right, rect.bottom - 1);
    pDC->SelectObject(pOld);
}
}  // namespace

BOOL CQelPVisualManager::IsPlannerFlatCaption() { return FALSE; }

COLORREF CQelPVisualManager::OnFillPlannerCaption(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bIsToday,
                                                  BOOL bIsSelected, BOOL bNoLine, BOOL /*bFlag*/) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (PlannerViewTypeOf(pView) == QelPlannerViewMonth && !bIsToday && !bIsSelected) return gd.clrBtnText;
    if (pDC == NULL) return gd.clrBtnText;
    rect.DeflateRect(1, 1);
    COLORREF clrText = gd.clrBtnText;
    if (bIsToday) {
        pDC->FillRect(rect, const_cast<CBrush*>(&gd.brBtnFace));
        CQelPToolBarImages::FillDitheredRect(pDC, rect);
    } else if (bIsSelected) {
        pDC->FillRect(rect, const_cast<CBrush*>(&gd.brHilite));
        clrText = gd.clrTextHilite;
    } else {
        pDC->FillRect(rect, const_cast<CBrush*>(&gd.brBtnFace));
    }
    if (bIsSelected) clrText = gd.clrTextHilite;
    if (!bIsToday && bNoLine) return clrText;
    DrawPlannerBottomLine(pDC, rect, bIsToday ? gd.clrThemeShadow : gd.clrBtnShadow);
    return clrText;
}

void CQelPVisualManager::OnDrawPlannerCaptionText(CDC* pDC, CQelPPlannerView* /*pView*/, CRect rect, CString strText,
                                                  COLORREF clrText, int nAlign, BOOL bHighlight) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    if (bHighlight) {
        const int needed = pDC->GetTextExtent(strText).cx + kPlannerHighlightExtra;
        CRect box = rect;
        box.DeflateRect(1, 1);
        // The box never leaves the (deflated) rectangle: a text wider than it fills it.
        if (needed < box.Width()) {
            if (nAlign == DT_CENTER) {
                box.left = box.CenterPoint().x - needed / 2;
                box.right = box.left + needed;
            } else if (nAlign == DT_RIGHT) {
                box.left = box.right - needed;
            } else {
                box.right = box.left + needed;
            }
        }
        pDC->FillRect(box, const_cast<CBrush*>(&gd.brHilite));
        clrText = gd.clrTextHilite;
        // The text stands in its highlight box.
        rect = box;
    }
    rect.DeflateRect(kPlannerCaptionTextInset, 0);
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    pDC->DrawText(strText, rect, nAlign | DT_VCENTER | DT_SINGLELINE);
    pDC->SetTextColor(clrOld);
}

void CQelPVisualManager::OnFillPlannerCell(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bFlag) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    if (m_brThemeFill.GetSafeHandle() == NULL) {
        // An 8 x 8 checkerboard: rows alternate 0xAA and 0x55.
        const WORD rows[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
        CBitmap pattern;
        pattern.CreateBitmap(8, 8, 1, 1, rows);
        m_brThemeFill.CreatePatternBrush(&pattern);
    }
    const COLORREF clrBack = gd.IsHighContrastScheme() ? QelPlannerNoColor : PlannerBackgroundOf(pView);
    const COLORREF clrCell = clrBack == QelPlannerNoColor ? m_clrPlannerToday : clrBack;
    if (PlannerViewTypeOf(pView) > QelPlannerViewWorkWeek) {
        if (clrBack != QelPlannerNoColor && bFlag)
            pDC->FillSolidRect(rect, clrCell);
        else
            pDC->FillRect(rect, const_cast<CBrush*>(bFlag ? &gd.brWindow : &gd.brBtnFace));
        return;
    }
    const COLORREF clrOldText = pDC->SetTextColor(clrCell);
    const COLORREF clrOldBack = pDC->SetBkColor(bFlag ? RGB(255, 255, 255) : kPlannerCellNonWorking);
    pDC->FillRect(rect, &m_brThemeFill);
    pDC->SetTextColor(clrOldText);
    pDC->SetBkColor(clrOldBack);
}

void CQelPVisualManager::GetPlannerAppointmentColors(CQelPPlannerView* pView, BOOL bSelected, BOOL bShort,
                                                     DWORD dwDrawFlags, COLORREF& clrFill, COLORREF& clrFill2,
                                                     COLORREF& clrFrame, COLORREF& clrFrame2, COLORREF& clrText) {
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bEffects = (dwDrawFlags & QelPlannerDrawGradient) && gd.nBitsPerPixel > 8 && !gd.IsHighContrastScheme();
    const BOOL bDrawSelected = bSelected && !(dwDrawFlags & QelPlannerDrawFrameAll);
    const BOOL bDayView = IsPlannerDayView(pView);
    if (bDrawSelected) {
        if (bDayView) {
            clrFill = gd.clrHilite;
            clrText = gd.clrTextHilite;
        } else if (!bShort) {
            clrFill = gd.clrBtnFace;
            clrText = gd.clrBtnText;
        }
    }
    BOOL bTodayTaken = FALSE;
    if (clrFill == QelPlannerNoColor) {
        if (bEffects || (dwDrawFlags & kPlannerFillFromBackground)) {
            clrFill = PlannerBackgroundOf(pView);
            if (clrFill == QelPlannerNoColor) {
                clrFill = m_clrPlannerToday;
                bTodayTaken = TRUE;
            }
        } else if (bDayView || !bShort) {
            clrFill = gd.clrWindow;
        }
    }
    clrFill2 = clrFill;
    if (clrText == QelPlannerNoColor) clrText = (bTodayTaken && !bEffects) ? gd.clrThemeText : gd.clrWindowText;
    clrFrame = clrFrame2 = gd.clrWindowFrame;
    if (bEffects && clrFill != QelPlannerNoColor) {
        if (!bSelected)
            clrFill2 = bTodayTaken ? RGB(255, 255, 255)
                                   : CQelPDrawManager::MixColors(clrFill, RGB(255, 255, 255), kPlannerLightPercent);
        clrFrame = CQelPDrawManager::MixColors(clrFill, RGB(0, 0, 0), kPlannerFramePercent);
        if (!bSelected) clrFrame2 = clrFrame;
    }
}

COLORREF CQelPVisualManager::GetAppointmentColor(CQelPPlannerView* /*pView*/, CQelPAppointment* pApp) {
    const COLORREF clr = pApp != NULL ? pApp->GetDurationColor() : QelPlannerNoColor;
    return clr == QelPlannerNoColor ? g_QelGlobalData.clrWindow : clr;
}

COLORREF CQelPVisualManager::GetPlannerAppointmentTimeColor(CQelPPlannerView*, BOOL, BOOL, DWORD) {
    return QelPlannerNoColor;
}

COLORREF CQelPVisualManager::GetPlannerHourLineColor(CQelPPlannerView*, BOOL, BOOL) { return m_clrPlannerGrey; }

COLORREF CQelPVisualManager::OnFillPlannerTimeBar(CDC* pDC, CQelPPlannerView*, CRect rect, COLORREF& clrLine) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (pDC != NULL) pDC->FillRect(rect, const_cast<CBrush*>(&gd.brBtnFace));
    clrLine = gd.clrBtnShadow;
    return gd.clrBtnText;
}

void CQelPVisualManager::OnDrawPlannerTimeLine(CDC* pDC, CQelPPlannerView*, CRect rect) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    pDC->FillRect(rect, const_cast<CBrush*>(&gd.brActiveCaption));
    CPen* pOld = pDC->SelectObject(const_cast<CPen*>(&gd.penThemeShadow));
    pDC->MoveTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.right, rect.bottom - 1);
    pDC->SelectObject(pOld);
}

void CQelPVisualManager::OnFillPlannerWeekBar(CDC* pDC, CQelPPlannerView*, CRect rect) {
    if (pDC != NULL) pDC->FillRect(rect, const_cast<CBrush*>(&g_QelGlobalData.brBtnFace));
}

DWORD CQelPVisualManager::GetPlannerDrawFlags() { return 0; }

int CQelPVisualManager::GetPlannerWeekBarType() { return 1; }

int CQelPVisualManager::GetPlannerRowExtraHeight() { return 0; }

COLORREF CQelPVisualManager::GetPlannerBackgroundColor() { return m_clrPlannerToday; }

void CQelPVisualManager::OnDrawPlannerHeader(CDC* pDC, CQelPPlannerView*, CRect rect) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    pDC->FillRect(rect, const_cast<CBrush*>(&gd.brBtnFace));
    pDC->Draw3dRect(rect, gd.clrBtnHilite, gd.clrBtnShadow);
}

void CQelPVisualManager::OnDrawPlannerHeaderPane(CDC* pDC, CQelPPlannerView*, CRect rect) {
    if (pDC != NULL) pDC->Draw3dRect(rect, g_QelGlobalData.clrBtnShadow, g_QelGlobalData.clrBtnHilite);
}

void CQelPVisualManager::OnFillPlannerHeaderAllDay(CDC* pDC, CQelPPlannerView*, CRect rect) {
    if (pDC != NULL) pDC->FillSolidRect(rect, g_QelGlobalData.clrBtnShadow);
}

void CQelPVisualManager::OnDrawPlannerHeaderAllDayItem(CDC* pDC, CQelPPlannerView*, CRect rect, BOOL /*bIsToday*/,
                                                       BOOL bIsSelected) {
    if (pDC != NULL && bIsSelected) pDC->FillRect(rect, const_cast<CBrush*>(&g_QelGlobalData.brWindow));
}

COLORREF CQelPVisualManager::GetPlannerSelectionColor(CQelPPlannerView*) { return g_QelGlobalData.clrHilite; }

COLORREF CQelPVisualManager::GetPlannerSeparatorColor(CQelPPlannerView*) { return g_QelGlobalData.clrWindowFrame; }

void CQelPVisualManager::SetPlannerCellState(BOOL, BOOL) {
    m_nPlannerDrawState1 = 0;
    m_nPlannerDrawState2 = 0;
}

void CQelPVisualManager::SetPlannerCaptionBottom(BOOL bBottom) { m_nPlannerView = bBottom; }
