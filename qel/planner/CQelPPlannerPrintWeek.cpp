// CQelPPlannerPrintWeek: the week's range, its six cells and seven days, the
// appointments one per line and the captions.
#include <afxdlgs.h>

#include "CQelPAppointment.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerPrintWeek.h"
#include "CQelPPlannerView.h"
#include "QelPlannerDates.h"

IMPLEMENT_DYNCREATE(CQelPPlannerPrintWeek, CQelPPlannerPrint)

namespace {
const double kWeekPrintLastSecond = 6.999988425925926;  // the seventh day at 23:59:59

void WeekPrintLine(CDC* pDC, int x1, int y1, int x2, int y2) {
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}
}  // namespace

int CQelPPlannerPrintWeek::GetFirstWeekDay() {
    const int first = CQelPPlannerManagerCtrl::GetFirstDayOfWeek();
    return first == 0 ? 1 : first;
}

void CQelPPlannerPrintWeek::AdjustRange(const COleDateTime& date) {
    const COleDateTime day = QelDateOnly(date);
    if (day.GetStatus() != COleDateTime::valid) return;
    const int back = (day.GetDayOfWeek() - 1 - GetFirstWeekDay() + 7) % 7;
    m_dtRangeStart = QelAddDays(day, -back);
    m_dtRangeEnd = m_dtRangeStart + COleDateTimeSpan(kWeekPrintLastSecond);
}

void CQelPPlannerPrintWeek::GetCaptionFormats(CStringArray& formats) {
    formats.RemoveAll();
    if (m_dwDrawFlags & QelPlannerPrintCompactCaptions) {
        formats.Add(L"d\ndddd");
        formats.Add(L"d\nddd");
        formats.Add(L"d");
    } else if (CQelPPlannerView::IsDayBeforeMonth()) {
        formats.Add(L"dddd d MMMM");
        formats.Add(L"dddd d MMM");
        formats.Add(L"ddd d MMM");
        formats.Add(L"ddd d");
    } else {
        formats.Add(L"dddd MMMM d");
        formats.Add(L"dddd MMM d");
        formats.Add(L"ddd MMM d");
        formats.Add(L"ddd d");
    }
}

CString CQelPPlannerPrintWeek::GetPageHeaderText() const {
    const LPCTSTR picture = CQelPPlannerView::IsDayBeforeMonth() ? L"d MMMM yyyy" : L"MMMM d yyyy";
    return FormatDateText(m_dtRangeStart, picture) + L" -\r" + FormatDateText(m_dtRangeEnd, picture);
}

void CQelPPlannerPrintWeek::AdjustDayRects() {
    const int ux = m_szPixelUnit.cx;
    const int uy = m_szPixelUnit.cy;
    const CRect& body = m_rectBody;
    const int half = body.Width() / 2;
    const int third = body.Height() / 3;
    const int first = GetFirstWeekDay();
    for (int i = 0; i < 6; i++) {
        const int column = i / 3, row = i % 3;
        CRect cell(column == 0 ? body.left : body.left + half + ux, body.top + row * (third + uy),
                   column == 0 ? body.left + half : body.right, body.top + row * (third + uy) + third);
        if (row == 2) cell.bottom = body.bottom;
        if (first + i == 6) {
            // Saturday above, Sunday below.
            const int middle = cell.top + cell.Height() / 2;
            m_DayRects.Add(CRect(cell.left, cell.top, cell.right, middle));
            m_DayRects.Add(CRect(cell.left, middle + uy, cell.right, cell.bottom));
        } else {
            m_DayRects.Add(cell);
        }
    }
}

void CQelPPlannerPrintWeek::AdjustAppointments() {
    const int days = GetDaysCount();
    if (m_arApps.GetSize() == 0 || m_DayRects.GetSize() != days) return;
    const int ux = m_szPixelUnit.cx;
    const int uy = m_szPixelUnit.cy;
    const int pitch = m_nRowHeight + 2 * uy;
    for (INT_PTR i = 0; i < m_arApps.GetSize(); i++)
        if (m_arApps[i] != NULL) m_arApps[i]->ResetPrint();
    const COleDateTime first = QelDateOnly(m_dtRangeStart);
    for (int d = 0; d < days; d++) {
        const COleDateTime date = QelAddDays(first, d);
        CRect area = m_DayRects[d];
        area.top += pitch;
        area.DeflateRect(ux, 0);
        int line = 0;
        for (INT_PTR i = 0; i < m_arApps.GetSize(); i++) {
            CQelPAppointment* pApp = m_arApps[i];
            if (pApp == NULL || !CQelPPlannerView::IsAppointmentInDate(*pApp, date)) continue;
            const int top = area.top + line * pitch;
            pApp->SetRectPrint(CRect(area.left, top, area.right, top + m_nRowHeight), date);
            line++;
        }
        CheckVisibleAppointments(date, area, TRUE);
    }
}

void CQelPPlannerPrintWeek::OnDrawClient(CDC* pDC) {
    const int days = GetDaysCount();
    if (m_DayRects.GetSize() != days) return;
    const int uy = m_szPixelUnit.cy;
    CFont* pOldFont = (m_dwDrawFlags & QelPlannerPrintBoldCaptions) ? pDC->SelectObject(&m_fontBold) : NULL;
    const COleDateTime first = QelDateOnly(m_dtRangeStart);
    for (int d = 0; d < days; d++) {
        const CRect& day = m_DayRects[d];
        OnDrawCaptionDate(pDC, CRect(day.left, day.top, day.right, day.top + m_nRowHeight), QelAddDays(first, d), FALSE,
                          TRUE, &m_brCaption);
    }
    if (pOldFont != NULL) pDC->SelectObject(pOldFont);
    CPen* pOldPen = pDC->SelectObject(&m_penFrame);
    WeekPrintLine(pDC, m_DayRects[0].right, m_rectBody.top, m_DayRects[0].right, m_rectBody.bottom);
    for (int d = 1; d < days; d++) {
        const CRect& day = m_DayRects[d];
        if (day.top != m_rectBody.top) WeekPrintLine(pDC, day.left, day.top - uy, day.right, day.top - uy);
    }
    pDC->SelectObject(pOldPen);
}

void CQelPPlannerPrintWeek::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || pInfo == NULL) return;
    CQelPPlannerPrint::OnPrint(pDC, pInfo);
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(&m_fontRegular);
    OnDrawClient(pDC);
    OnDrawAppointments(pDC, CRect(), COleDateTime(0.0));
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(oldMode);
    CRect frame = m_rectBody;
    frame.InflateRect(m_szPixelUnit.cx, m_szPixelUnit.cy);
    CPen* pOldPen = pDC->SelectObject(&m_penFrame);
    CBrush* pOldBrush = static_cast<CBrush*>(pDC->SelectStockObject(NULL_BRUSH));
    pDC->Rectangle(frame);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}
