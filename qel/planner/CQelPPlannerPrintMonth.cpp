// CQelPPlannerPrintMonth: the month's range and header, its week rows and
// day cells, the appointments one per line, the captions and the week bar.
#include <afxdlgs.h>

#include <cmath>
#include <vector>

#include "CQelPAppointment.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerPrintMonth.h"
#include "CQelPPlannerView.h"
#include "QelPlannerDates.h"

IMPLEMENT_DYNCREATE(CQelPPlannerPrintMonth, CQelPPlannerPrint)

namespace {
const double kMonthPrintLastSecond = 34.99998842592593;  // the 35th day at 23:59:59
const double kMonthPrintDayLastSecond = 0.9999884259259259;
const int kMonthPrintMinimumDays = 14;
const int kMonthPrintCaptionSlack = 4;  // pixels a caption keeps beside its text
const double kMonthPrintBarTextFactor = 1.5;

// a / b rounded to the nearest whole number, halves up (0 when b is not positive).
int MonthPrintRounded(int a, int b) { return b > 0 ? (int)std::floor((double)a / b + 0.5) : 0; }

void MonthPrintLine(CDC* pDC, int x1, int y1, int x2, int y2) {
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}
}  // namespace

CQelPPlannerPrintMonth::CQelPPlannerPrintMonth()
    : m_nWeekdayCaptionHeight(0), m_nWeekBarWidth(0), m_bViewOption(TRUE), m_bCompressWeekend(TRUE) {}

COleDateTime CQelPPlannerPrintMonth::GetFirstWeekDay(const COleDateTime& date, int firstWeekDay) const {
    if (m_bCompressWeekend && firstWeekDay == 1) firstWeekDay = 2;
    return CQelPPlannerView::GetStartOfWeek(date, firstWeekDay);
}

void CQelPPlannerPrintMonth::AdjustRange(const COleDateTime& date) {
    const int firstWeekDay = CQelPPlannerManagerCtrl::GetFirstDayOfWeek() + 1;
    if (!QelIsEmptyDate(m_dtRangeStart) && !QelIsEmptyDate(m_dtRangeEnd) &&
        m_dtRangeStart.GetStatus() == COleDateTime::valid && m_dtRangeEnd.GetStatus() == COleDateTime::valid &&
        QelDayCount(m_dtRangeStart, m_dtRangeEnd) + 1 >= kMonthPrintMinimumDays) {
        // The view's range stays, widened to whole weeks from the week's
        // first day: the rows hold seven days each.
        const COleDateTime start = GetFirstWeekDay(QelDateOnly(m_dtRangeStart), firstWeekDay);
        const int weeks = (QelDayCount(start, m_dtRangeEnd) + 1 + 6) / 7;
        const COleDateTime end = QelAddDays(start, 7 * weeks - 1) + COleDateTimeSpan(kMonthPrintDayLastSecond);
        if (start != m_dtRangeStart || QelDayCount(start, m_dtRangeEnd) + 1 != 7 * weeks) {
            m_dtRangeStart = start;
            m_dtRangeEnd = end;
        }
        return;
    }
    const COleDateTime day = QelDateOnly(date);
    if (day.GetStatus() != COleDateTime::valid) return;
    const COleDateTime first = QelMakeDate(day.GetYear(), day.GetMonth(), 1);
    m_dtRangeStart = GetFirstWeekDay(first, firstWeekDay);
    m_dtRangeEnd = m_dtRangeStart + COleDateTimeSpan(kMonthPrintLastSecond);
}

void CQelPPlannerPrintMonth::GetCaptionFormats(CStringArray& formats) {
    formats.RemoveAll();
    formats.Add(L"dddd");
    formats.Add(L"ddd");
}

CString CQelPPlannerPrintMonth::GetPageHeaderText() const {
    COleDateTime start = m_dtRangeStart;
    const COleDateTime startWeekLater = QelAddDays(start, 7);
    if (startWeekLater.GetMonth() != start.GetMonth()) start = startWeekLater;
    COleDateTime end = m_dtRangeEnd;
    const COleDateTime endWeekEarlier = QelAddDays(end, -7);
    if (endWeekEarlier.GetMonth() != end.GetMonth()) end = endWeekEarlier;
    CString text = FormatDateText(start, L"MMMM yyyy");
    if (end.GetMonth() != start.GetMonth()) text += L" -\r" + FormatDateText(end, L"MMMM yyyy");
    return text;
}

void CQelPPlannerPrintMonth::AdjustBodyLayout(CDC* /*pDC*/, CRect& rectBody) {
    m_nWeekdayCaptionHeight = m_nRowHeight;
    rectBody.top += m_nWeekdayCaptionHeight;
    if (m_dwDrawFlags & QelPlannerPrintWeekBar) {
        m_nWeekBarWidth = m_nRowHeight;
        rectBody.left += m_nWeekBarWidth;
    } else {
        m_nWeekBarWidth = 0;
    }
}

void CQelPPlannerPrintMonth::AdjustDayRects() {
    const int weeks = GetDaysCount() / 7;
    if (weeks <= 0) return;
    const int ux = m_szPixelUnit.cx;
    const int uy = m_szPixelUnit.cy;
    const CRect& body = m_rectBody;
    const int columns = m_bCompressWeekend ? 6 : 7;
    const int cw = MonthPrintRounded(body.Width(), columns) - ux;
    const int ch = MonthPrintRounded(body.Height(), weeks) - uy;
    int first = CQelPPlannerManagerCtrl::GetFirstDayOfWeek();
    if (m_bCompressWeekend && first == 0) first = 1;
    for (int week = 0; week < weeks; week++) {
        const int top = body.top + week * (ch + uy);
        const int bottom = week == weeks - 1 ? body.bottom : top + ch;
        int left = body.left;
        CRect saturday;
        for (int j = 0; j < 7; j++) {
            const int v = first + j - 7;
            CRect cell(left, top, left + cw, bottom);
            if (m_bCompressWeekend && v == -1) {
                cell.bottom = top + ch / 2;
                if (j == 5) cell.right = body.right;
                saturday = cell;
                m_DayRects.Add(cell);
                continue;  // Sunday shares the column
            }
            if (m_bCompressWeekend && v == 0) {
                cell.SetRect(saturday.left, saturday.bottom + uy, saturday.right, bottom);
            } else if (!m_bCompressWeekend && j == 6) {
                cell.right = body.right;
            }
            m_DayRects.Add(cell);
            left += cw + ux;
        }
    }
}

void CQelPPlannerPrintMonth::AdjustAppointments() {
    const int days = GetDaysCount();
    if (m_arApps.GetSize() == 0 || m_DayRects.GetSize() != days) return;
    const int ux = m_szPixelUnit.cx;
    const int uy = m_szPixelUnit.cy;
    const int pitch = m_nRowHeight + 2 * uy;
    if (pitch <= 0) return;
    for (INT_PTR i = 0; i < m_arApps.GetSize(); i++)
        if (m_arApps[i] != NULL) m_arApps[i]->ResetPrint();
    const COleDateTime first = QelDateOnly(m_dtRangeStart);
    std::vector<bool> used;
    for (int d = 0; d < days; d++) {
        const COleDateTime date = QelAddDays(first, d);
        const COleDateTime dayBefore = QelAddDays(date, -1);
        CRect area = m_DayRects[d];
        area.top += pitch;
        area.DeflateRect(ux, 0);
        const BOOL bContinues = d > 0 && m_DayRects[d].top == m_DayRects[d - 1].top;
        used.assign(used.size(), false);
        for (INT_PTR i = 0; i < m_arApps.GetSize(); i++) {
            CQelPAppointment* pApp = m_arApps[i];
            if (pApp == NULL || !CQelPPlannerView::IsAppointmentInDate(*pApp, date)) continue;
            size_t line = 0;
            while (line < used.size() && used[line]) line++;
            CRect rect(area.left, area.top + (int)line * pitch, area.right,
                       area.top + (int)line * pitch + m_nRowHeight);
            if (bContinues && (pApp->IsAllDay() || pApp->IsMultiDay()) && !pApp->GetPrintPieces().IsEmpty()) {
                // Straight on across the week row at yesterday's height.
                const CRect before = pApp->GetRectPrint(dayBefore);
                if (!before.IsRectEmpty() && before.top != rect.top && before.top >= area.top) {
                    rect.top = before.top;
                    rect.bottom = before.bottom;
                    line = (size_t)((before.top - area.top) / pitch);
                }
            }
            pApp->SetRectPrint(rect, date);
            if (line >= used.size()) used.resize(line + 1, false);
            used[line] = true;
        }
        CheckVisibleAppointments(date, area, TRUE);
    }
}

void CQelPPlannerPrintMonth::OnDrawClient(CDC* pDC) {
    const int days = GetDaysCount();
    if (days < 7 || m_DayRects.GetSize() != days) return;
    const int ux = m_szPixelUnit.cx;
    const int uy = m_szPixelUnit.cy;
    const int weeks = days / 7;

    // The Saturday half: the first of two cells of the first week sharing a right edge.
    int saturday = 0;
    for (int j = 0; j < 6; j++) {
        if (m_DayRects[j].right == m_DayRects[j + 1].right) {
            saturday = j;
            break;
        }
    }
    CPen* pOldPen = pDC->SelectObject(&m_penFrame);
    for (int j = 1; j < 7; j++)
        MonthPrintLine(pDC, m_DayRects[j].left - ux, m_rectBody.top, m_DayRects[j].left - ux, m_rectBody.bottom);
    for (int week = 0; week < weeks; week++) {
        const int bottom = m_DayRects[week * 7 + 6].bottom;
        MonthPrintLine(pDC, m_rectBody.left, bottom, m_rectBody.right, bottom);
        if (m_bCompressWeekend) {
            const CRect& half = m_DayRects[week * 7 + saturday];
            MonthPrintLine(pDC, half.left, half.bottom, half.right, half.bottom);
        }
    }
    pDC->SelectObject(pOldPen);

    CFont* pOldFont = (m_dwDrawFlags & QelPlannerPrintBoldCaptions) ? pDC->SelectObject(&m_fontBold) : NULL;
    const BOOL bDayFirst = CQelPPlannerView::IsDayBeforeMonth();
    const BOOL bCompact = (m_dwDrawFlags & QelPlannerPrintCompactCaptions) != 0;
    const COleDateTime first = QelDateOnly(m_dtRangeStart);
    for (int d = 0; d < days; d++) {
        const CRect& day = m_DayRects[d];
        if (day.Height() + 2 * uy < m_nRowHeight) continue;
        const CRect caption(day.left, day.top, day.right, day.top + uy + m_nRowHeight);
        const COleDateTime date = QelAddDays(first, d);
        const BOOL bThisMonth = date.GetMonth() == m_dtCurrent.GetMonth() && date.GetYear() == m_dtCurrent.GetYear();
        const int room = caption.Width() - kMonthPrintCaptionSlack;
        auto fits = [&](const CString& text) { return room >= pDC->GetTextExtent(text).cx; };
        const BOOL bMonth = d == 0 || date.GetDay() == 1;
        const BOOL bNewYear = date.GetDay() == 1 && date.GetMonth() == 1;
        CString text;
        if (!bMonth) {
            text = FormatDateText(date, L"d");
        } else if (!bCompact) {
            CString picture = bDayFirst ? L"d MMMM" : L"MMMM d";
            if (bNewYear) picture += L" yyyy";
            text = FormatDateText(date, picture);
            if (!fits(text)) {
                picture = bDayFirst ? L"d MMM" : L"MMM d";
                if (bNewYear) picture += L" yy";
                text = FormatDateText(date, picture);
            }
        } else {
            CString picture = bDayFirst ? L"d MMM" : L"MMM d";
            if (bNewYear) picture += L" yy";
            text = FormatDateText(date, picture);
            if (!fits(text)) {
                text = FormatDateText(date, L"d");
                if (bNewYear) {
                    const CString shorter = bDayFirst ? FormatDateText(date, L"d") + FormatDateText(date, L" MMM")
                                                      : FormatDateText(date, L"MMM ") + FormatDateText(date, L"d");
                    if (fits(shorter)) text = shorter;
                }
            }
        }
        OnDrawCaptionText(pDC, caption, text, FALSE, TRUE, bThisMonth ? &m_brCaption : &m_brCaptionDark);
    }
    if (pOldFont != NULL) pDC->SelectObject(pOldFont);
}

void CQelPPlannerPrintMonth::OnDrawWeekDayCaptions(CDC* pDC, const CRect& rect) {
    OnFillCaption(pDC, rect, rect.Width());
    if (m_DayRects.GetSize() == 0) return;
    const int ux = m_szPixelUnit.cx;
    const int width = m_DayRects[0].Width();
    CRect column(rect.left, rect.top, rect.left + width, rect.bottom);
    COleDateTime date = GetFirstWeekDay(QelDateOnly(m_dtCurrent), CQelPPlannerManagerCtrl::GetFirstDayOfWeek() + 1);
    const int columns = m_bCompressWeekend ? 6 : 7;
    for (int c = 0; c < columns; c++) {
        CString text;
        if (m_bCompressWeekend && date.GetDayOfWeek() == 7) {
            const COleDateTime sunday = QelAddDays(date, 1);
            text = FormatDateText(date, L"ddd") + L"/" + FormatDateText(sunday, L"ddd");
            date = QelAddDays(date, 2);
        } else {
            text = FormatDateText(date, m_strCaptionFormat);
            date = QelAddDays(date, 1);
        }
        OnDrawCaptionText(pDC, column, text, TRUE, TRUE, &m_brCaption);
        column.OffsetRect(width + ux, 0);
    }
}

void CQelPPlannerPrintMonth::OnDrawWeekBar(CDC* pDC, const CRect& rect) {
    if (rect.IsRectEmpty() || m_DayRects.GetSize() < 7) return;
    const int ux = m_szPixelUnit.cx;
    const int uy = m_szPixelUnit.cy;
    CFont* pOldFont = pDC->SelectObject(&m_fontRegular);
    const int sample = pDC->GetTextExtent(L"AAA 00 - AAA 00").cx;
    const BOOL bShort = kMonthPrintBarTextFactor * sample > m_DayRects[0].Height() - m_nRowHeight - uy;
    const CString monthPart = bShort ? L"M" : L"MMM";
    const CString separator = bShort ? CQelPPlannerView::GetDateSeparator() : CString(L" ");
    CString sameFirst, sameLast, other;
    if (CQelPPlannerView::IsDayBeforeMonth()) {
        other = L"d" + separator + monthPart;
        sameFirst = L"d";
        sameLast = other;
    } else {
        other = monthPart + separator + L"d";
        sameFirst = other;
        sameLast = L"d";
    }

    pDC->SelectObject(&m_fontVertical);
    const COLORREF oldColor = pDC->SetTextColor(m_clrText);
    CPen* pOldPen = pDC->SelectObject(&m_penFrame);
    const int reference = (m_bCompressWeekend && m_DayRects[0].top != m_DayRects[1].top) ? 2 : 0;
    COleDateTime weekFirst = QelDateOnly(m_dtRangeStart);
    COleDateTime weekLast = QelAddDays(weekFirst, 6);
    const int weeks = (int)m_DayRects.GetSize() / 7;
    for (int week = 0; week < weeks; week++, weekFirst = QelAddDays(weekFirst, 7), weekLast = QelAddDays(weekLast, 7)) {
        const CRect& day = m_DayRects[week * 7 + reference];
        CRect cell(rect.left - ux, day.top + uy + m_nRowHeight, rect.right, day.bottom);
        if (cell.Height() <= 0) continue;
        pDC->FillRect(cell, &m_brCaption);
        MonthPrintLine(pDC, cell.left, cell.top, cell.right, cell.top);
        MonthPrintLine(pDC, cell.left, cell.top, cell.left, cell.bottom);
        MonthPrintLine(pDC, cell.left, cell.bottom, cell.right, cell.bottom);
        cell.DeflateRect(ux, uy);
        const BOOL bSameMonth = weekFirst.GetMonth() == weekLast.GetMonth();
        const CString text = FormatDateText(weekFirst, bSameMonth ? sameFirst : other) + L" - " +
                             FormatDateText(weekLast, bSameMonth ? sameLast : other);
        // The font runs bottom to top: the text's length goes up the cell,
        // its height across it.
        const CSize extent = pDC->GetTextExtent(text);
        const int across = cell.left + (cell.Width() - extent.cy) / 2;
        const int along = extent.cx < cell.Height() ? cell.bottom - (cell.Height() - extent.cx) / 2 : cell.bottom;
        const UINT oldAlign = pDC->SetTextAlign(TA_LEFT | TA_TOP | TA_NOUPDATECP);
        pDC->ExtTextOut(across, along, ETO_CLIPPED, cell, text, NULL);
        pDC->SetTextAlign(oldAlign);
    }
    pDC->SelectObject(pOldPen);
    pDC->SetTextColor(oldColor);
    pDC->SelectObject(pOldFont);
}

void CQelPPlannerPrintMonth::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || pInfo == NULL) return;
    CQelPPlannerPrint::OnPrint(pDC, pInfo);
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    if (m_nWeekBarWidth != 0)
        OnDrawWeekBar(pDC,
                      CRect(m_rectBody.left - m_nWeekBarWidth, m_rectBody.top, m_rectBody.left, m_rectBody.bottom));
    CFont* pOldFont = pDC->SelectObject(&m_fontRegular);
    OnDrawClient(pDC);
    if (m_nWeekdayCaptionHeight != 0)
        OnDrawWeekDayCaptions(
            pDC, CRect(m_rectBody.left, m_rectBody.top - m_nWeekdayCaptionHeight, m_rectBody.right, m_rectBody.top));
    OnDrawAppointments(pDC, CRect(), COleDateTime(0.0));
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(oldMode);
    CRect frame(m_rectBody.left, m_rectBody.top - m_nWeekdayCaptionHeight, m_rectBody.right, m_rectBody.bottom);
    frame.InflateRect(m_szPixelUnit.cx, m_szPixelUnit.cy);
    CPen* pOldPen = pDC->SelectObject(&m_penFrame);
    CBrush* pOldBrush = static_cast<CBrush*>(pDC->SelectStockObject(NULL_BRUSH));
    pDC->Rectangle(frame);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}
