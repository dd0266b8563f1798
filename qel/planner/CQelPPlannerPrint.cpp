// CQelPPlannerPrint: the range, appointments, fonts and units of a print
// job, the page header and footer, the caption cells and one appointment
// piece of the week, month and dual prints.
#include <afxdlgs.h>

#include <algorithm>
#include <cmath>

#include "CQelPAppointment.h"
#include "CQelPAppointmentDrawStruct.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerPrint.h"
#include "CQelPPlannerView.h"
#include "QelGlobalData.h"
#include "QelPlannerClock.h"
#include "QelPlannerDates.h"
#include "QelPlannerLocale.h"

IMPLEMENT_DYNCREATE(CQelPPlannerPrint, CObject)

namespace {
const COLORREF kPrintCaption = RGB(0xE4, 0xE4, 0xE4);
const COLORREF kPrintCaptionDark = RGB(0xC0, 0xC0, 0xC0);
const COLORREF kPrintNoColor = 0xFF000000;  // an appointment colour not set
const int kPrintDateTextLength = 260;       // GetDateFormatW buffer
const int kPrintBodyGap = 6;                // units between the body and the header or footer
const int kPrintRowPadding = 4;             // units added to the bold height of a row
const double kPrintHalfSecond = 5.787037037037037e-6;

// a / b rounded to the nearest whole number, halves up (1 when b is not positive).
int PrintRoundedRatio(int a, int b) { return b > 0 ? (int)std::floor((double)a / b + 0.5) : 1; }

BOOL PrintSameMoment(const COleDateTime& a, const COleDateTime& b) {
    return std::fabs(a.m_dt - b.m_dt) < kPrintHalfSecond;
}

void PrintLine(CDC* pDC, int x1, int y1, int x2, int y2) {
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

// The time of a date as the appointments write theirs.
CString PrintTimeText(const COleDateTime& date) {
    CString text = CQelPPlannerView::FormatTime(date, TIME_NOSECONDS);
    text.MakeLower();
    return text;
}
}  // namespace

QelPlannerPrintLogPixels CQelPPlannerPrint::s_pfnLogPixels = NULL;
QelPlannerPrintLogPixels CQelPPlannerPrint::s_pfnScreenLogPixels = NULL;

CQelPPlannerPrint::CQelPPlannerPrint()
    : m_nRowHeight(0),
      m_dtCurrent(0.0),
      m_dtRangeStart(0.0),
      m_dtRangeEnd(0.0),
      m_clrFrame(RGB(0, 0, 0)),
      m_clrText(RGB(0, 0, 0)),
      m_szPixelUnit(0, 0),
      m_bShowPageHeader(TRUE),
      m_bShowPageFooter(TRUE),
      m_dtPrintTime(0.0),
      m_nPageNumber(0),
      m_bLayoutPending(TRUE),
      m_dwDrawFlags(0),
      m_dFirstHour(0.0),
      m_dLastHour(23.0) {
    m_brWhite.CreateSolidBrush(RGB(255, 255, 255));
    m_brCaption.CreateSolidBrush(kPrintCaption);
    m_brCaptionDark.CreateSolidBrush(kPrintCaptionDark);
    m_penFrame.CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
}

CQelPPlannerPrint::~CQelPPlannerPrint() { ReleaseAppointments(); }

void CQelPPlannerPrint::ReleaseAppointments() {
    for (INT_PTR i = 0; i < m_arApps.GetSize(); i++) {
        CQelPAppointment* pApp = m_arApps[i];
        if (pApp == NULL) continue;
        if (pApp->IsRecurrenceClone()) {
            delete pApp;
        } else {
            pApp->ResetPrint();
            pApp->SetPrint(NULL);
        }
    }
    m_arApps.RemoveAll();
}

void CQelPPlannerPrint::ForgetAppointment(CQelPAppointment* pAppointment) {
    if (pAppointment == NULL) return;
    for (INT_PTR i = 0; i < m_arParts.GetSize(); i++) m_arParts[i]->ForgetAppointment(pAppointment);
    for (INT_PTR i = m_arApps.GetSize() - 1; i >= 0; i--) {
        if (m_arApps[i] != pAppointment) continue;
        m_arApps.RemoveAt(i);
        if (pAppointment->IsRecurrenceClone()) {
            delete pAppointment;
            return;
        }
        pAppointment->ResetPrint();
        pAppointment->SetPrint(NULL);
    }
}

void CQelPPlannerPrint::ForgetStorageAppointments() {
    for (INT_PTR i = 0; i < m_arParts.GetSize(); i++) m_arParts[i]->ForgetStorageAppointments();
    for (INT_PTR i = m_arApps.GetSize() - 1; i >= 0; i--) {
        CQelPAppointment* pApp = m_arApps[i];
        if (pApp != NULL && pApp->IsRecurrenceClone()) continue;
        m_arApps.RemoveAt(i);
        if (pApp == NULL) continue;
        pApp->ResetPrint();
        pApp->SetPrint(NULL);
    }
}

QelPlannerPrintLogPixels CQelPPlannerPrint::SetLogPixelsSource(QelPlannerPrintLogPixels source) {
    const QelPlannerPrintLogPixels previous = s_pfnLogPixels;
    s_pfnLogPixels = source;
    return previous;
}

int CQelPPlannerPrint::PrinterLogPixels(HDC hdc, int index) {
    return s_pfnLogPixels != NULL ? s_pfnLogPixels(hdc, index) : ::GetDeviceCaps(hdc, index);
}

QelPlannerPrintLogPixels CQelPPlannerPrint::SetScreenLogPixelsSource(QelPlannerPrintLogPixels source) {
    const QelPlannerPrintLogPixels previous = s_pfnScreenLogPixels;
    s_pfnScreenLogPixels = source;
    return previous;
}

int CQelPPlannerPrint::ScreenLogPixels(int index) {
    if (s_pfnScreenLogPixels != NULL) return s_pfnScreenLogPixels(NULL, index);
    // The display record's seam answers for the screen's width in tests.
    if (index == LOGPIXELSX && QelGlobalData::s_queries.pfnLogPixelsX != NULL)
        return QelGlobalData::s_queries.pfnLogPixelsX();
    const HDC hdc = ::GetDC(NULL);
    const int pixels = ::GetDeviceCaps(hdc, index);
    ::ReleaseDC(NULL, hdc);
    return pixels;
}

CString CQelPPlannerPrint::FormatDateText(const COleDateTime& date, LPCTSTR format) {
    SYSTEMTIME st = {};
    if (date.GetStatus() != COleDateTime::valid || !date.GetAsSystemTime(st)) return CString();
    WCHAR buffer[kPrintDateTextLength] = {};
    if (::GetDateFormatW(QelPlannerLocale(), 0, &st, format, buffer, kPrintDateTextLength) == 0) return CString();
    return CString(buffer);
}

int CQelPPlannerPrint::GetDaysCount() const { return QelDayCount(m_dtRangeStart, m_dtRangeEnd) + 1; }

// ---- the job ---------------------------------------------------------------------------

void CQelPPlannerPrint::OnPreparePrinting(CPrintInfo* pInfo) {
    if (pInfo == NULL || pInfo->m_pPD == NULL) return;
    pInfo->SetMinPage(1);
    pInfo->SetMaxPage(1);
    pInfo->m_pPD->m_pd.Flags |= PD_NOSELECTION | PD_NOPAGENUMS;
}

void CQelPPlannerPrint::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo, CQelPPlannerManagerCtrl* pPlanner) {
    if (pPlanner == NULL || pPlanner->GetSafeHwnd() == NULL || pInfo == NULL || pDC == NULL ||
        pDC->GetSafeHdc() == NULL)
        return;
    m_bLayoutPending = TRUE;
    m_dtCurrent = pPlanner->GetDate();
    m_dtRangeStart = pPlanner->GetDateStart();
    m_dtRangeEnd = pPlanner->GetDateEnd();
    m_dFirstHour = (double)(int)pPlanner->GetFirstPrintHourValue();
    m_dLastHour = (double)(int)pPlanner->GetLastPrintHourValue();
    // The view's weekend first: the month print's range starts its weeks by it.
    SetCompressWeekend(pPlanner->IsCompressWeekend());
    AdjustRange(m_dtCurrent);

    ReleaseAppointments();
    pPlanner->QueryAppointments(m_arApps, m_dtRangeStart, m_dtRangeEnd);

    // The planner's font at the printer's resolution.
    LOGFONT lf = {};
    CFont* pFont = pPlanner->GetFont();
    if (pFont == NULL || pFont->GetLogFont(&lf) == 0) ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
    const HDC hAttrib = pDC->m_hAttribDC != NULL ? pDC->m_hAttribDC : pDC->GetSafeHdc();
    const int printerX = PrinterLogPixels(hAttrib, LOGPIXELSX);
    const int printerY = PrinterLogPixels(hAttrib, LOGPIXELSY);
    const int screenX = ScreenLogPixels(LOGPIXELSX);
    const int screenY = ScreenLogPixels(LOGPIXELSY);
    lf.lfHeight = ::MulDiv(lf.lfHeight, printerY, screenY);
    lf.lfWidth = ::MulDiv(lf.lfWidth, printerX, screenX);
    m_szPixelUnit.cx = PrintRoundedRatio(printerX, screenX);
    m_szPixelUnit.cy = PrintRoundedRatio(printerY, screenY);

    m_fontRegular.DeleteObject();
    m_fontRegular.CreateFontIndirect(&lf);
    LOGFONT bold = lf;
    bold.lfWeight = FW_BOLD;
    m_fontBold.DeleteObject();
    m_fontBold.CreateFontIndirect(&bold);
    LOGFONT vertical = lf;
    vertical.lfEscapement = vertical.lfOrientation = 900;
    m_fontVertical.DeleteObject();
    m_fontVertical.CreateFontIndirect(&vertical);

    m_rectBody.SetRectEmpty();
    m_rectPageHeader.SetRectEmpty();
    m_rectPageFooter.SetRectEmpty();
    m_dtPrintTime = QelPlannerNow();
    m_nPageNumber = 0;
}

void CQelPPlannerPrint::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || pInfo == NULL) return;
    if (m_bLayoutPending) {
        AdjustLayout(pDC, pInfo);
        m_bLayoutPending = FALSE;
    }
    m_nPageNumber = (int)pInfo->m_nCurPage;
    OnDrawPageHeader(pDC);
    OnDrawPageFooter(pDC);
}

// ---- layout --------------------------------------------------------------------------------

void CQelPPlannerPrint::AdjustLayout(CDC* pDC, CPrintInfo* pInfo) {
    const int ux = m_szPixelUnit.cx;
    const int uy = m_szPixelUnit.cy;
    m_rectBody = pInfo->m_rectDraw;
    if (m_bShowPageHeader) {
        CalcPageHeaderRect(pDC);
        if (!m_rectPageHeader.IsRectEmpty()) m_rectBody.top = m_rectPageHeader.bottom + kPrintBodyGap * uy;
    }
    if (m_bShowPageFooter) {
        CalcPageFooterRect(pDC);
        if (!m_rectPageFooter.IsRectEmpty()) m_rectBody.bottom = m_rectPageFooter.top - kPrintBodyGap * uy;
    }
    CFont* pOldFont = pDC->SelectObject(&m_fontBold);
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    m_nRowHeight = tm.tmHeight + kPrintRowPadding * uy;
    m_rectBody.DeflateRect(ux, uy);

    AdjustBodyLayout(pDC, m_rectBody);
    m_DayRects.RemoveAll();
    AdjustDayRects();
    ChooseCaptionFormat(pDC);
    AdjustAppointments();
    pDC->SelectObject(pOldFont);
}

void CQelPPlannerPrint::CalcPageHeaderRect(CDC* pDC) {
    LOGFONT lf = {};
    if (m_fontRegular.GetSafeHandle() == NULL || m_fontRegular.GetLogFont(&lf) == 0) return;
    lf.lfWeight = FW_BOLD;
    lf.lfHeight *= 3;
    m_fontHeader.DeleteObject();
    m_fontHeader.CreateFontIndirect(&lf);
    CFont* pOldFont = pDC->SelectObject(&m_fontHeader);
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    pDC->SelectObject(pOldFont);
    m_rectPageHeader = m_rectBody;
    m_rectPageHeader.bottom = m_rectPageHeader.top + 2 * (tm.tmHeight + 2 * m_szPixelUnit.cy);
}

void CQelPPlannerPrint::CalcPageFooterRect(CDC* pDC) {
    LOGFONT lf = {};
    if (m_fontRegular.GetSafeHandle() == NULL || m_fontRegular.GetLogFont(&lf) == 0) return;
    m_fontFooter.DeleteObject();
    m_fontFooter.CreateFontIndirect(&lf);
    CFont* pOldFont = pDC->SelectObject(&m_fontFooter);
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    pDC->SelectObject(pOldFont);
    m_rectPageFooter = m_rectBody;
    m_rectPageFooter.top = m_rectPageFooter.bottom - (tm.tmHeight + 4 * m_szPixelUnit.cy);
}

void CQelPPlannerPrint::ChooseCaptionFormat(CDC* pDC) {
    CStringArray formats;
    GetCaptionFormats(formats);
    const int days = GetDaysCount();
    for (INT_PTR f = 0; f < formats.GetSize(); f++) {
        m_strCaptionFormat = formats[f];
        BOOL fits = TRUE;
        for (int d = 0; d < days && fits; d++) {
            const CString text = FormatDateText(QelAddDays(m_dtRangeStart, d), m_strCaptionFormat);
            if (d >= m_DayRects.GetSize() || m_DayRects[d].Width() < pDC->GetTextExtent(text).cx) fits = FALSE;
        }
        if (fits) return;
    }
}

void CQelPPlannerPrint::CheckVisibleAppointments(const COleDateTime& date, const CRect& rect, BOOL bFullVisible) {
    const BOOL bDate = !QelIsEmptyDate(date);
    for (INT_PTR i = 0; i < m_arApps.GetSize(); i++) {
        CQelPAppointment* pApp = m_arApps[i];
        if (pApp == NULL || (bDate && !CQelPPlannerView::IsAppointmentInDate(*pApp, date))) continue;
        const CRect r = pApp->GetRectPrint(date);
        CRect in;
        in.IntersectRect(r, rect);
        const BOOL visible = bFullVisible ? (in.Height() == r.Height() && in.bottom < rect.bottom) : in.Height() >= 2;
        pApp->SetVisiblePrint(visible, date);
    }
}

// ---- drawing ------------------------------------------------------------------------------

void CQelPPlannerPrint::OnDrawPageHeader(CDC* pDC) {
    if (m_rectPageHeader.IsRectEmpty()) return;
    const int ux = m_szPixelUnit.cx;
    const int uy = m_szPixelUnit.cy;
    CBrush* pOldBrush = pDC->SelectObject(&m_brCaption);
    CPen* pOldPen = pDC->SelectObject(&m_penFrame);
    pDC->Rectangle(m_rectPageHeader);
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
    const CString text = GetPageHeaderText();
    if (!text.IsEmpty()) {
        CRect rect = m_rectPageHeader;
        rect.DeflateRect(4 * ux, uy);
        CFont* pOldFont = pDC->SelectObject(&m_fontHeader);
        const int oldMode = pDC->SetBkMode(TRANSPARENT);
        pDC->DrawText(text, rect, DT_LEFT | DT_TOP | DT_NOPREFIX);
        pDC->SetBkMode(oldMode);
        pDC->SelectObject(pOldFont);
    }
    CBrush frame(m_clrFrame);
    pDC->FrameRect(m_rectPageHeader, &frame);
}

void CQelPPlannerPrint::OnDrawPageFooter(CDC* pDC) {
    if (m_rectPageFooter.IsRectEmpty()) return;
    CRect rect = m_rectPageFooter;
    rect.DeflateRect(0, m_szPixelUnit.cy);
    CFont* pOldFont = pDC->SelectObject(&m_fontFooter);
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    CString stamp;
    SYSTEMTIME st = {};
    if (m_dtPrintTime.GetStatus() == COleDateTime::valid && m_dtPrintTime.GetAsSystemTime(st)) {
        WCHAR date[kPrintDateTextLength] = {};
        WCHAR time[kPrintDateTextLength] = {};
        ::GetDateFormatW(QelPlannerLocale(), DATE_SHORTDATE, &st, NULL, date, kPrintDateTextLength);
        ::GetTimeFormatW(QelPlannerLocale(), TIME_NOSECONDS, &st, NULL, time, kPrintDateTextLength);
        stamp.Format(L"%s %s", date, time);
    }
    pDC->DrawText(stamp, rect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    CString page;
    page.Format(L"%d", m_nPageNumber);
    pDC->DrawText(page, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetBkMode(oldMode);
    pDC->SelectObject(pOldFont);
}

BYTE CQelPPlannerPrint::OnDrawAppointments(CDC* pDC, const CRect& rect, const COleDateTime& date) {
    BYTE hidden = 0;
    const BOOL bDate = !QelIsEmptyDate(date);
    for (INT_PTR i = 0; i < m_arApps.GetSize(); i++) {
        CQelPAppointment* pApp = m_arApps[i];
        if (pApp == NULL) continue;
        if (bDate) {
            if (!CQelPPlannerView::IsAppointmentInDate(*pApp, date)) continue;
            if (!pApp->IsVisiblePrint(date)) {
                hidden |= (rect.IsRectNull() || pApp->GetRectPrint(date).bottom <= rect.top) ? 1 : 2;
                continue;
            }
        }
        pApp->SetPrint(this);
        pApp->OnPrint(pDC, m_clrFrame, m_clrText, m_szPixelUnit, FALSE);
        pApp->SetPrint(NULL);
    }
    return hidden;
}

void CQelPPlannerPrint::OnFillCaption(CDC* pDC, const CRect& rect, int /*nWidth*/) {
    pDC->FillRect(rect, &m_brCaption);
}

void CQelPPlannerPrint::OnDrawCaptionDate(CDC* pDC, const CRect& rect, const COleDateTime& date, BOOL bCenter,
                                          BOOL bUnderline, CBrush* pBrush) {
    OnDrawCaptionText(pDC, rect, FormatDateText(date, m_strCaptionFormat), bCenter, bUnderline, pBrush);
}

void CQelPPlannerPrint::OnDrawCaptionText(CDC* pDC, const CRect& rect, const CString& text, BOOL bCenter,
                                          BOOL bUnderline, CBrush* pBrush) {
    if (pBrush != NULL) pDC->FillRect(rect, pBrush);
    CRect inner = rect;
    inner.DeflateRect(2 * m_szPixelUnit.cx, 0);
    const COLORREF oldColor = pDC->SetTextColor(m_clrText);
    const UINT line = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    const int split = text.Find(L'\n');
    if (!(m_dwDrawFlags & QelPlannerPrintCompactCaptions)) {
        pDC->DrawText(text, inner, line | (bCenter ? DT_CENTER : DT_RIGHT));
    } else if (split < 0) {
        pDC->DrawText(text, inner, line | DT_LEFT);
    } else {
        pDC->DrawText(text.Left(split), inner, line | DT_LEFT);
        pDC->DrawText(text.Mid(split + 1), inner, line | DT_CENTER);
    }
    pDC->SetTextColor(oldColor);
    if (bUnderline) {
        CPen* pOldPen = pDC->SelectObject(&m_penFrame);
        PrintLine(pDC, rect.left, rect.bottom, rect.right, rect.bottom);
        pDC->SelectObject(pOldPen);
    }
}

void CQelPPlannerPrint::OnDrawAppointment(CDC* pDC, CQelPAppointment* pApp, CQelPAppointmentDrawStruct* pDS) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || pApp == NULL || pDS == NULL) return;
    const int ux = m_szPixelUnit.cx;
    const int uy = m_szPixelUnit.cy;
    CRect rect = pDS->GetRect();
    const DWORD flags = pDS->GetFlags() & QelDrawStructWhole;
    const BOOL bAllDay = pApp->IsAllDay() || pApp->IsMultiDay();
    const COleDateTime& start = pApp->GetStart();
    const COleDateTime& finish = pApp->GetFinish();
    const BOOL bNoFinish = PrintSameMoment(start, finish) && !bAllDay;
    CString startText = pApp->GetStartText();
    CString finishText = pApp->GetFinishText();
    if (!bAllDay && !CQelPPlannerView::IsSameDay(start, finish)) {
        // A timed appointment over midnight: each day's piece ends or starts there.
        const COleDateTime midnight = QelDateOnly(finish);
        if (flags == QelDrawStructStart) finishText = PrintTimeText(midnight);
        if (flags == QelDrawStructFinish) startText = PrintTimeText(midnight);
    }
    rect.DeflateRect((bAllDay ? 3 : 5) * ux, 0);

    const COLORREF background = pApp->GetBackgroundColor();
    if (background != kPrintNoColor)
        pDC->FillSolidRect(rect, background);
    else if (bAllDay)
        pDC->FillRect(rect, &m_brWhite);
    const COLORREF foreground = pApp->GetForegroundColor();
    const COLORREF oldColor = pDC->SetTextColor(foreground != kPrintNoColor ? foreground : m_clrText);
    const int oldMode = pDC->SetBkMode(TRANSPARENT);

    if (bAllDay) {
        CPen pen(PS_SOLID, 0, m_clrFrame);
        CPen* pOldPen = pDC->SelectObject(&pen);
        if (flags == QelDrawStructWhole) {
            CBrush* pOldBrush = static_cast<CBrush*>(pDC->SelectStockObject(NULL_BRUSH));
            pDC->Rectangle(rect);
            pDC->SelectObject(pOldBrush);
        } else {
            PrintLine(pDC, rect.left, rect.top, rect.right, rect.top);
            PrintLine(pDC, rect.left, rect.bottom - uy, rect.right, rect.bottom - uy);
            if (flags & QelDrawStructStart) PrintLine(pDC, rect.left, rect.top, rect.left, rect.bottom);
            if (flags & QelDrawStructFinish) PrintLine(pDC, rect.right - ux, rect.top, rect.right - ux, rect.bottom);
        }
        pDC->SelectObject(pOldPen);
    } else if (!startText.IsEmpty()) {
        const COleDateTime latest(2005, 1, 1, 23, 59, 0);
        const CString sample = L" " + latest.Format(CQelPPlannerView::Is24Hours() ? L"%H:%M" : L"%H:%M%p");
        const int w = pDC->GetTextExtent(sample).cx;
        const int space = pDC->GetTextExtent(L" ").cx;
        if (rect.Width() >= 2 * w) {
            CRect box(rect.left, rect.top + uy, rect.left + w, rect.bottom);
            pDC->DrawText(startText, box, DT_RIGHT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
            rect.left += w + space;
            if (rect.Width() >= 3 * w) {
                box.SetRect(rect.left, rect.top + uy, rect.left + w, rect.bottom);
                if (!bNoFinish) pDC->DrawText(finishText, box, DT_RIGHT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
                rect.left += w + space;
            }
        }
    }

    const CString& description = pApp->GetDescription();
    if (!description.IsEmpty()) {
        CRect text(rect.left + 4 * ux, rect.top + uy, rect.right - ux, rect.bottom);
        // Lines break where the text breaks them, never at word boundaries.
        UINT format = DT_LEFT | DT_TOP | DT_NOPREFIX;
        if (bAllDay && pDC->GetTextExtent(description).cx < text.Width()) format = DT_CENTER | DT_TOP | DT_NOPREFIX;
        pDC->DrawText(description, text, format);
    }
    pDC->SetBkMode(oldMode);
    pDC->SetTextColor(oldColor);
}
