// CQelPVisualManager2013, planner rows: captions and the month header in a
// wash of the planner colour, today and appointment frames in its deepened
// form, cells, time bar, week bar and all-day band in the theme hilite. The
// planner colour is the look's today colour, or the planner control's own
// background colour where it has one. Without the flat-colour condition
// every row answers as the VS2012 look does.
#include "CQelPDrawManager.h"
#include "CQelPVisualManager2013.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelPlannerLookParts.h"

using namespace QelBaseLook;
using namespace QelPlannerLook;

namespace {
const DWORD kPlannerDrawFlags2013 = 0x30890000;  // options this look adds to the VS2012 ones
const int kPlannerWashDark2013 = 25;             // percent of white in the wash, dark looks
const int kPlannerWashLight2013 = 60;            // ... light looks
const int kTodayBand2013 = 3;                    // today's band at the top of a month or week caption
const COLORREF kNonWorking2013 = RGB(240, 240, 240);
const DWORD kAppointmentGradient2013 = 0x1;        // draw flag: gradient appointment fills
const DWORD kAppointmentFrameAll2013 = 0x4;        // draw flag: selected appointments drawn as the others
const DWORD kAppointmentBackground2013 = 0x20000;  // draw flag: default fills take the planner background

void FillSolid2013(CDC* pDC, const CRect& rect, COLORREF clr) {
    CBrush brush(clr);
    pDC->FillRect(rect, &brush);
}
}  // namespace

COLORREF CQelPVisualManager2013::WashColor(COLORREF clr, BOOL bDark) {
    return CQelPDrawManager::MixColors(RGB(255, 255, 255), clr, bDark ? kPlannerWashDark2013 : kPlannerWashLight2013);
}

COLORREF CQelPVisualManager2013::DeepenColor(COLORREF clr) {
    double H = 0, S = 0, V = 0;
    CQelPDrawManager::RgbToHsv(clr, &H, &S, &V);
    S = S + 0.13 > 1.0 ? 1.0 : S + 0.13;
    V = V - 0.07 < 0.0 ? 0.0 : V - 0.07;
    return CQelPDrawManager::HsvToRgb(H, S, V);
}

COLORREF CQelPVisualManager2013::OnFillPlannerCaption(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bIsToday,
                                                      BOOL bIsSelected, BOOL bNoLine, BOOL bFlag) {
    if (pDC == NULL || !IsFlatColorDisplay())
        return CQelPVisualManagerVS2012::OnFillPlannerCaption(pDC, pView, rect, bIsToday, bIsSelected, bNoLine, bFlag);
    const BOOL bMonthOrWeek = IsMonthView(pView) || IsWeekView(pView);
    if (bMonthOrWeek && !bIsToday) rect.bottom--;
    const COLORREF clrPlanner = PlannerColorOf(pView, m_clrPlannerToday);
    const COLORREF clrWash = WashColor(clrPlanner, IsDarkTheme());
    const COLORREF clrToday = DeepenColor(clrPlanner);

    if (m_nPlannerView != 0) {
        FillSolid2013(pDC, rect, bIsToday ? clrToday : clrWash);
        return bIsToday ? m_clrPlannerCaptionBarTextToday : m_clrPlannerCaptionBarText;
    }
    COLORREF clrText = m_clrPlannerCaptionText;
    if (bMonthOrWeek) {
        if (bIsToday) {
            CRect rectBand = rect;
            rectBand.bottom = rectBand.top + kTodayBand2013;
            FillSolid2013(pDC, rectBand, clrToday);
            rect.top = rectBand.bottom;
            clrText = clrToday;
        }
        if (bIsSelected) {
            FillSolid2013(pDC, rect, GetPlannerSelectionColor(pView));
            clrText = m_clrPlannerCaptionTextSel;
        }
        return clrText;
    }
    if (!StartsAtViewLeft(pView, rect)) rect.left++;
    if (bIsSelected) {
        FillSolid2013(pDC, rect, GetPlannerSelectionColor(pView));
        return m_clrPlannerCaptionTextSel;
    }
    FillSolid2013(pDC, rect, g_QelGlobalData.clrThemeHilite);
    return bIsToday ? clrToday : clrText;
}

void CQelPVisualManager2013::OnFillPlannerCell(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bFlag) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2012::OnFillPlannerCell(pDC, pView, rect, bFlag);
        return;
    }
    COLORREF clr = QelPlannerNoColor;
    if (m_nPlannerDrawState2)
        clr = GetPlannerSelectionColor(pView);
    else
        clr = bFlag ? GetPlannerWorkingColor(pView) : GetPlannerNonWorkingColor(pView);
    if (clr == QelPlannerNoColor) clr = GetPlannerBackColor(pView);
    pDC->FillSolidRect(rect, clr);
}

void CQelPVisualManager2013::GetPlannerAppointmentColors(CQelPPlannerView* pView, BOOL bSelected, BOOL bShort,
                                                         DWORD dwDrawFlags, COLORREF& clrFill, COLORREF& clrFill2,
                                                         COLORREF& clrFrame, COLORREF& clrFrame2, COLORREF& clrText) {
    const COLORREF clrCallerFill = clrFill;
    const COLORREF clrCallerText = clrText;
    CQelPVisualManagerVS2012::GetPlannerAppointmentColors(pView, bSelected, bShort, dwDrawFlags, clrFill, clrFill2,
                                                          clrFrame, clrFrame2, clrText);
    if (!IsFlatColorDisplay()) return;
    const QelGlobalData& gd = g_QelGlobalData;
    clrFrame = DeepenColor(PlannerColorOf(pView, m_clrPlannerToday));
    if ((dwDrawFlags & kAppointmentGradient2013) && !gd.bIsHighContrastBlack)
        clrFill2 = WashColor(clrFill, IsDarkTheme());
    const BOOL bDefaultColors = clrCallerFill == QelPlannerNoColor && clrCallerText == QelPlannerNoColor &&
                                OwnPlannerColorOf(pView) == QelPlannerNoColor;
    const BOOL bPlannerFill = (dwDrawFlags & (kAppointmentGradient2013 | kAppointmentBackground2013)) != 0;
    const BOOL bDrawnUnselected = !bSelected || (dwDrawFlags & kAppointmentFrameAll2013) != 0;
    if (bDefaultColors && bPlannerFill && (bDrawnUnselected || (IsDayView(pView) && bShort)))
        clrText = m_clrPlannerAppointmentText;
}

COLORREF CQelPVisualManager2013::GetAppointmentColor(CQelPPlannerView* pView, CQelPAppointment* pApp) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2012::GetAppointmentColor(pView, pApp);
    const COLORREF clr = pApp != NULL ? pApp->GetDurationColor() : QelPlannerNoColor;
    return clr != QelPlannerNoColor ? clr : DeepenColor(PlannerColorOf(pView, m_clrPlannerToday));
}

COLORREF CQelPVisualManager2013::OnFillPlannerTimeBar(CDC* pDC, CQelPPlannerView* pView, CRect rect,
                                                      COLORREF& clrLine) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2012::OnFillPlannerTimeBar(pDC, pView, rect, clrLine);
    if (pDC != NULL) FillSolid2013(pDC, rect, g_QelGlobalData.clrThemeHilite);
    clrLine = m_clrPlannerGrey;
    return g_QelGlobalData.clrThemeText;
}

void CQelPVisualManager2013::OnFillPlannerWeekBar(CDC* pDC, CQelPPlannerView* pView, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2012::OnFillPlannerWeekBar(pDC, pView, rect);
        return;
    }
    FillSolid2013(pDC, rect, g_QelGlobalData.clrThemeHilite);
}

DWORD CQelPVisualManager2013::GetPlannerDrawFlags() {
    const DWORD dwFlags = CQelPVisualManagerVS2012::GetPlannerDrawFlags();
    return IsFlatColorDisplay() ? dwFlags | kPlannerDrawFlags2013 : dwFlags;
}

void CQelPVisualManager2013::OnDrawPlannerHeader(CDC* pDC, CQelPPlannerView* pView, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2012::OnDrawPlannerHeader(pDC, pView, rect);
        return;
    }
    FillSolid2013(pDC, rect,
                  IsMonthView(pView) ? WashColor(PlannerColorOf(pView, m_clrPlannerToday), IsDarkTheme())
                                     : GetPlannerSeparatorColor(pView));
    if (IsDayView(pView) && StartsAtViewLeft(pView, rect))
        pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), m_clrAccentLight);
}

void CQelPVisualManager2013::OnDrawPlannerHeaderPane(CDC* pDC, CQelPPlannerView* pView, CRect rect) {
    if (!IsFlatColorDisplay()) CQelPVisualManagerVS2012::OnDrawPlannerHeaderPane(pDC, pView, rect);
}

void CQelPVisualManager2013::OnFillPlannerHeaderAllDay(CDC* pDC, CQelPPlannerView* pView, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2012::OnFillPlannerHeaderAllDay(pDC, pView, rect);
        return;
    }
    // The band in the hilite above a grey line on its last row; the day
    // cells drawn over it end above that line.
    rect.bottom--;
    FillSolid2013(pDC, rect, g_QelGlobalData.clrThemeHilite);
    DrawPenLine(pDC, rect.left, rect.bottom, rect.right, rect.bottom, m_clrPlannerGrey);
}

void CQelPVisualManager2013::OnDrawPlannerHeaderAllDayItem(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bIsToday,
                                                           BOOL bIsSelected) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2012::OnDrawPlannerHeaderAllDayItem(pDC, pView, rect, bIsToday, bIsSelected);
        return;
    }
    if (!bIsSelected) return;
    if (IsDayView(pView) && !StartsAtViewLeft(pView, rect)) rect.left++;
    FillSolid2013(pDC, rect, GetPlannerSelectionColor(pView));
}

COLORREF CQelPVisualManager2013::GetPlannerWorkingColor(CQelPPlannerView* pView) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2012::GetPlannerWorkingColor(pView);
    return IsDarkTheme() ? m_clrControlBack : g_QelGlobalData.clrThemeHilite;
}

COLORREF CQelPVisualManager2013::GetPlannerNonWorkingColor(CQelPPlannerView* pView) {
    if (!IsFlatColorDisplay() || IsDarkTheme()) return CQelPVisualManagerVS2012::GetPlannerNonWorkingColor(pView);
    return kNonWorking2013;
}
