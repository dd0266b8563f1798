// CQelPVisualManagerVS2012, planner rows (slots 254-264, 266, 268-274 and the
// working and non-working colours): captions, the time bar, the week bar and
// the header in the theme face, today's caption in the planner today colours,
// the current-time line and the selection in the accent colours. Without the
// flat-colour condition every row draws or answers as the VS2010 look does.
#include "CQelPDrawManager.h"
#include "CQelPVisualManagerVS2012.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelPlannerLookParts.h"

using namespace QelBaseLook;
using namespace QelPlannerLook;

namespace {
const DWORD kVS2012PlannerDrawFlags = 0xCE76EB5C;  // the views' drawing options under this look
const int kVS2012PlannerRowExtra = 3;              // extra height of the header rows
const int kVS2012CaptionTextInset = 2;             // caption text from the left and right edges
const int kVS2012TimeLineHeight = 3;               // the current-time band at the bottom of its rectangle
const int kVS2012NonWorkMixLight = 15;             // non-working cells: percent of the hilite in style 0
const int kVS2012NonWorkMixOther = 50;             // ... in styles 1 and 2
const DWORD kVS2012AppointmentFrameAll = 0x4;      // draw flag: selected appointments drawn as the others

// Fills a rectangle with a temporary solid brush of a colour.
void FillPlannerSolidVS2012(CDC* pDC, const CRect& rect, COLORREF clr) {
    CBrush brush(clr);
    pDC->FillRect(rect, &brush);
}
}  // namespace

COLORREF CQelPVisualManagerVS2012::OnFillPlannerCaption(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bIsToday,
                                                        BOOL bIsSelected, BOOL bNoLine, BOOL bFlag) {
    if (pDC == NULL || !IsFlatColorDisplay())
        return CQelPVisualManagerVS2010::OnFillPlannerCaption(pDC, pView, rect, bIsToday, bIsSelected, bNoLine, bFlag);
    QelGlobalData& gd = g_QelGlobalData;
    if (IsMonthView(pView) || IsWeekView(pView)) {
        // Captions drawn at the bottom of the day cells take no fill of their own.
        if (m_nPlannerView != 0) return gd.clrThemeText;
        if (!bIsToday) rect.bottom--;
    } else if (IsDayView(pView) && !bIsToday) {
        if (IsMultiView(pView)) {
            rect.OffsetRect(1, 1);
            pDC->FillRect(rect, &gd.brThemeFace);
            return gd.clrThemeText;
        }
        rect.OffsetRect(1, 0);
    }
    if (!bIsToday) {
        pDC->FillRect(rect, &gd.brThemeFace);
        return gd.clrThemeText;
    }
    FillPlannerSolidVS2012(pDC, rect, m_clrPlannerTodayBack);
    if (m_clrPlannerTodayLine != QelPlannerNoColor && !bNoLine)
        pDC->Draw3dRect(rect, m_clrPlannerTodayLine, m_clrPlannerTodayLine);
    return RGB(255, 255, 255);
}

void CQelPVisualManagerVS2012::OnDrawPlannerCaptionText(CDC* pDC, CQelPPlannerView* pView, CRect rect, CString strText,
                                                        COLORREF clrText, int nAlign, BOOL bHighlight) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawPlannerCaptionText(pDC, pView, rect, strText, clrText, nAlign, bHighlight);
        return;
    }
    rect.DeflateRect(kVS2012CaptionTextInset, 0);
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    pDC->DrawText(strText, rect, nAlign | DT_SINGLELINE | DT_VCENTER);
    pDC->SetTextColor(clrOld);
}

void CQelPVisualManagerVS2012::OnFillPlannerCell(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bFlag) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnFillPlannerCell(pDC, pView, rect, bFlag);
        return;
    }
    if (m_nPlannerDrawState2)
        pDC->FillRect(rect, &m_brAccent);
    else
        CQelPVisualManager2003::OnFillPlannerCell(pDC, pView, rect, bFlag);
    if (m_nPlannerDrawState1 && !IsDayView(pView)) pDC->Draw3dRect(rect, m_clrPlannerTodayLine, m_clrPlannerTodayLine);
}

void CQelPVisualManagerVS2012::GetPlannerAppointmentColors(CQelPPlannerView* pView, BOOL bSelected, BOOL bShort,
                                                           DWORD dwDrawFlags, COLORREF& clrFill, COLORREF& clrFill2,
                                                           COLORREF& clrFrame, COLORREF& clrFrame2, COLORREF& clrText) {
    CQelPVisualManagerVS2010::GetPlannerAppointmentColors(pView, bSelected, bShort, dwDrawFlags, clrFill, clrFill2,
                                                          clrFrame, clrFrame2, clrText);
    if (!IsFlatColorDisplay()) return;
    clrFrame = m_clrPlannerTodayBack;
    // A selected appointment is edged in black on its second frame.
    clrFrame2 = bSelected ? RGB(0, 0, 0) : m_clrPlannerTodayBack;
}

COLORREF CQelPVisualManagerVS2012::GetAppointmentColor(CQelPPlannerView* pView, CQelPAppointment* pApp) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetAppointmentColor(pView, pApp);
    const COLORREF clr = pApp != NULL ? pApp->GetDurationColor() : QelPlannerNoColor;
    return clr != QelPlannerNoColor ? clr : m_clrPlannerTodayBack;
}

COLORREF CQelPVisualManagerVS2012::GetPlannerAppointmentTimeColor(CQelPPlannerView* pView, BOOL bSelected, BOOL bShort,
                                                                  DWORD dwDrawFlags) {
    if (!IsFlatColorDisplay() || (bSelected && !(dwDrawFlags & kVS2012AppointmentFrameAll)))
        return CQelPVisualManagerVS2010::GetPlannerAppointmentTimeColor(pView, bSelected, bShort, dwDrawFlags);
    return QelPlannerNoColor;
}

COLORREF CQelPVisualManagerVS2012::GetPlannerHourLineColor(CQelPPlannerView* pView, BOOL bWorking, BOOL bHour) {
    if (!IsFlatColorDisplay() || GetPlannerBackColor(pView) != m_clrPlannerToday)
        return CQelPVisualManagerVS2010::GetPlannerHourLineColor(pView, bWorking, bHour);
    if (bHour) return m_clrPlannerGrey;
    if (bWorking && m_Style != QelVS2012Dark) return GetPlannerNonWorkingColor(pView);
    return g_QelGlobalData.clrThemeShadow;
}

COLORREF CQelPVisualManagerVS2012::OnFillPlannerTimeBar(CDC* pDC, CQelPPlannerView* pView, CRect rect,
                                                        COLORREF& clrLine) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::OnFillPlannerTimeBar(pDC, pView, rect, clrLine);
    if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    clrLine = m_clrPlannerGrey;
    return g_QelGlobalData.clrThemeText;
}

void CQelPVisualManagerVS2012::OnDrawPlannerTimeLine(CDC* pDC, CQelPPlannerView* pView, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawPlannerTimeLine(pDC, pView, rect);
        return;
    }
    rect.top = rect.bottom - kVS2012TimeLineHeight;
    pDC->FillRect(rect, &m_brAccentLight);
    DrawPenLine(pDC, rect.left, rect.bottom - 2, rect.right, rect.bottom - 2, m_clrAccent);
}

void CQelPVisualManagerVS2012::OnFillPlannerWeekBar(CDC* pDC, CQelPPlannerView* pView, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnFillPlannerWeekBar(pDC, pView, rect);
        return;
    }
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
}

DWORD CQelPVisualManagerVS2012::GetPlannerDrawFlags() { return IsFlatColorDisplay() ? kVS2012PlannerDrawFlags : 0; }

int CQelPVisualManagerVS2012::GetPlannerRowExtraHeight() { return IsFlatColorDisplay() ? kVS2012PlannerRowExtra : 0; }

void CQelPVisualManagerVS2012::OnDrawPlannerHeader(CDC* pDC, CQelPPlannerView* pView, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawPlannerHeader(pDC, pView, rect);
        return;
    }
    QelGlobalData& gd = g_QelGlobalData;
    FillPlannerSolidVS2012(pDC, rect, IsMonthView(pView) ? gd.clrThemeFace : GetPlannerSeparatorColor(pView));
    if (IsDayView(pView) && StartsAtViewLeft(pView, rect)) {
        CRect rectEdge = rect;
        rectEdge.right = rectEdge.left + (IsMultiView(pView) ? 2 : 1);
        pDC->FillRect(rectEdge, &gd.brThemeFace);
    }
}

void CQelPVisualManagerVS2012::OnDrawPlannerHeaderPane(CDC* pDC, CQelPPlannerView* pView, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawPlannerHeaderPane(pDC, pView, rect);
        return;
    }
    if (IsMonthView(pView))
        DrawPenLine(pDC, rect.right - 1, rect.top - 2, rect.right - 1, rect.bottom + 2, m_clrPlannerGrey);
}

void CQelPVisualManagerVS2012::OnFillPlannerHeaderAllDay(CDC* pDC, CQelPPlannerView* pView, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnFillPlannerHeaderAllDay(pDC, pView, rect);
        return;
    }
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
}

void CQelPVisualManagerVS2012::OnDrawPlannerHeaderAllDayItem(CDC* pDC, CQelPPlannerView* pView, CRect rect,
                                                             BOOL bIsToday, BOOL bIsSelected) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawPlannerHeaderAllDayItem(pDC, pView, rect, bIsToday, bIsSelected);
        return;
    }
    rect.left++;
    if (bIsSelected) FillPlannerSolidVS2012(pDC, rect, GetPlannerSelectionColor(pView));
    if (bIsToday) {
        rect.InflateRect(1, 1, 0, 0);
        pDC->Draw3dRect(rect, m_clrPlannerTodayLine, m_clrPlannerTodayLine);
    }
}

COLORREF CQelPVisualManagerVS2012::GetPlannerSelectionColor(CQelPPlannerView* pView) {
    return IsFlatColorDisplay() ? m_clrAccent : CQelPVisualManagerVS2010::GetPlannerSelectionColor(pView);
}

COLORREF CQelPVisualManagerVS2012::GetPlannerSeparatorColor(CQelPPlannerView* pView) {
    return IsFlatColorDisplay() ? m_clrPlannerGrey : CQelPVisualManagerVS2010::GetPlannerSeparatorColor(pView);
}

void CQelPVisualManagerVS2012::SetPlannerCellState(BOOL bIsToday, BOOL bIsSelected) {
    m_nPlannerDrawState1 = bIsToday;
    m_nPlannerDrawState2 = bIsSelected;
}

COLORREF CQelPVisualManagerVS2012::GetPlannerWorkingColor(CQelPPlannerView* pView) {
    if (!IsFlatColorDisplay() || GetPlannerBackColor(pView) != m_clrPlannerToday)
        return CQelPVisualManagerVS2010::GetPlannerWorkingColor(pView);
    return g_QelGlobalData.clrThemeHilite;
}

COLORREF CQelPVisualManagerVS2012::GetPlannerNonWorkingColor(CQelPPlannerView* pView) {
    if (!IsFlatColorDisplay() || GetPlannerBackColor(pView) != m_clrPlannerToday)
        return CQelPVisualManagerVS2010::GetPlannerNonWorkingColor(pView);
    const QelGlobalData& gd = g_QelGlobalData;
    return CQelPDrawManager::MixColors(gd.clrThemeHilite, gd.clrThemeFace,
                                       m_Style == QelVS2012Light ? kVS2012NonWorkMixLight : kVS2012NonWorkMixOther);
}
