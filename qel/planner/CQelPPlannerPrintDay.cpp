// CQelPPlannerPrintDay: the layout of the time scale, bands and rows, the
// placement of appointments in layers, and the drawing of the day print.
#include <afxdlgs.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "CQelPAppointment.h"
#include "CQelPAppointmentDrawStruct.h"
#include "CQelPPlannerPrintDay.h"
#include "CQelPPlannerView.h"
#include "QelGlobalData.h"
#include "QelPlannerDates.h"

IMPLEMENT_DYNCREATE(CQelPPlannerPrintDay, CQelPPlannerPrint)

namespace {
const COLORREF kDayPrintNoColor = 0xFF000000;  // an appointment colour not set
const double kDayPrintLastSecond = 0.999988425925926;
const double kDayPrintHalfSecond = 5.787037037037037e-6;
const int kDayPrintStrip = 6;         // units of the duration strip
const int kDayPrintMinuteMarks = 18;  // units of the marks and minute labels of an hour

typedef std::vector<CQelPAppointment*> DayPrintList;

BOOL DayPrintLong(const CQelPAppointment& app) { return app.IsAllDay() || app.IsMultiDay(); }

BOOL DayPrintSameMoment(const COleDateTime& a, const COleDateTime& b) {
    return std::fabs(a.m_dt - b.m_dt) < kDayPrintHalfSecond;
}

int DayPrintMinuteOfDay(const COleDateTime& date) { return date.GetHour() * 60 + date.GetMinute(); }

void DayPrintLine(CDC* pDC, int x1, int y1, int x2, int y2) {
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

BOOL DayPrintOverlap(const CRect& a, const CRect& b) {
    CRect both;
    return both.IntersectRect(a, b);
}

// The first print piece of an appointment, or its whole print rectangle.
CRect DayPrintFirstPiece(const CQelPAppointment* pApp) {
    const CQelPAppointmentDSMap& pieces = pApp->GetPrintPieces();
    return pieces.GetCount() > 0 ? pieces.GetAt(0).pDS->GetRect() : pApp->GetRectPrint();
}

void DayPrintSetFirstPiece(CQelPAppointment* pApp, const CRect& rect) {
    const CQelPAppointmentDSMap& pieces = pApp->GetPrintPieces();
    if (pieces.GetCount() > 0)
        pieces.GetAt(0).pDS->SetRect(rect);
    else
        pApp->SetRectPrint(rect, COleDateTime());
}
}  // namespace

CQelPPlannerPrintDay::CQelPPlannerPrintDay() : m_nCaptionHeight(0), m_nAllDayHeight(0), m_nTimeScale(0) {}

int CQelPPlannerPrintDay::GetMinutesPerRow() const { return CQelPPlannerView::GetTimeDeltaInMinutes(m_nTimeScale); }

int CQelPPlannerPrintDay::GetHoursCount() const { return (int)m_dLastHour - (int)m_dFirstHour + 1; }

int CQelPPlannerPrintDay::GetFirstTimeRow() const { return (int)m_dFirstHour * 60 / GetMinutesPerRow(); }

void CQelPPlannerPrintDay::AdjustRange(const COleDateTime& date) {
    m_dtRangeStart = QelDateOnly(date);
    m_dtRangeEnd = m_dtRangeStart + COleDateTimeSpan(kDayPrintLastSecond);
}

void CQelPPlannerPrintDay::GetCaptionFormats(CStringArray& formats) {
    formats.RemoveAll();
    if (m_dwDrawFlags & QelPlannerPrintCompactCaptions) {
        formats.Add(L"d\ndddd");
        formats.Add(L"d\nddd");
        formats.Add(L"d");
    } else if (CQelPPlannerView::IsDayBeforeMonth()) {
        formats.Add(L"dddd d MMMM");
        formats.Add(L"dddd d MMM");
        formats.Add(L"ddd d MMM");
        formats.Add(L"d" + CQelPPlannerView::GetDateSeparator() + L"M");
    } else {
        formats.Add(L"dddd MMMM d");
        formats.Add(L"dddd MMM d");
        formats.Add(L"ddd MMM d");
        formats.Add(L"M" + CQelPPlannerView::GetDateSeparator() + L"d");
    }
}

// ---- layout ------------------------------------------------------------------------------

void CQelPPlannerPrintDay::AdjustBodyLayout(CDC* /*pDC*/, CRect& body) {
    const int ux = m_szPixelUnit.cx;
    const int uy = m_szPixelUnit.cy;
    const int n = std::max(QelDayCount(QelDateOnly(m_dtRangeStart), QelDateOnly(m_dtRangeEnd)), 0);
    const int captionRows = n >= 1 ? 1 : 0;
    int allDayRows = 1;
    const int rows = std::max(GetHoursCount() * 60 / GetMinutesPerRow(), 1);

    m_rectTimeScale = body;
    m_rectTimeScale.right = body.left + 5 * ux + 3 * m_nRowHeight;
    body.left = m_rectTimeScale.right;

    std::vector<int> counters(n + 1, 0);
    const COleDateTime first = QelDateOnly(m_dtRangeStart);
    for (INT_PTR i = 0; i < m_arApps.GetSize(); i++) {
        const CQelPAppointment* pApp = m_arApps[i];
        if (pApp == NULL || !DayPrintLong(*pApp)) continue;
        if (n == 0) {
            counters[0]++;
            continue;
        }
        const COleDateTime finish = pApp->GetFinish();
        int from = std::max(QelDayCount(first, QelDateOnly(pApp->GetStart())), 0);
        int to = QelDayCount(first, QelDateOnly(finish));
        if (!pApp->IsAllDay() && DayPrintMinuteOfDay(finish) == 0 && finish.GetSecond() == 0) to--;
        for (int d = from; d <= to && d <= n; d++) counters[d]++;
    }
    const int most = *std::max_element(counters.begin(), counters.end());
    if (most > 0) allDayRows = most;

    const int rowBefore = m_nRowHeight;
    const int fill = body.Height() / (allDayRows + captionRows + rows);
    if (fill > m_nRowHeight) m_nRowHeight = fill;
    m_nCaptionHeight = captionRows * m_nRowHeight;
    body.top += m_nCaptionHeight;
    m_nAllDayHeight = allDayRows * (m_nRowHeight + 2 * uy);
    if ((body.Height() - m_nAllDayHeight) / rows > rowBefore) m_nRowHeight = (body.Height() - m_nAllDayHeight) / rows;
    m_nRowHeight = std::max(m_nRowHeight, 1);
    const int rest = body.Height() - m_nAllDayHeight;
    if (rest < 0) {
        m_nAllDayHeight = body.Height();
    } else {
        const int whole = rest / m_nRowHeight;
        if (whole >= rows)
            m_nAllDayHeight = body.Height() - rows * m_nRowHeight;
        else
            m_nAllDayHeight += rest - whole * m_nRowHeight;
    }
    body.top += m_nAllDayHeight;
}

void CQelPPlannerPrintDay::AdjustDayRects() {
    const int columns = std::max(QelDayCount(QelDateOnly(m_dtRangeStart), QelDateOnly(m_dtRangeEnd)), 0) + 1;
    const int w = (int)std::floor((double)m_rectBody.Width() / columns + 0.5);
    for (int i = 0; i < columns; i++) {
        CRect r(m_rectBody.left + i * w, m_rectBody.top, m_rectBody.left + (i + 1) * w, m_rectBody.bottom);
        if (i == columns - 1) r.right = m_rectBody.right;
        m_DayRects.Add(r);
    }
}

void CQelPPlannerPrintDay::AdjustAppointments() {
    const int days = GetDaysCount();
    if (m_arApps.GetSize() == 0 || m_DayRects.GetSize() != days) return;
    const int ux = m_szPixelUnit.cx;
    const int uy = m_szPixelUnit.cy;
    const int m = GetMinutesPerRow();
    const int h = m_nRowHeight;
    for (INT_PTR i = 0; i < m_arApps.GetSize(); i++)
        if (m_arApps[i] != NULL) m_arApps[i]->ResetPrint();

    DayPrintList allDay;
    const COleDateTime first = QelDateOnly(m_dtRangeStart);
    for (int d = 0; d < days; d++) {
        const COleDateTime date = QelAddDays(first, d);
        const CRect& col = m_DayRects[d];
        const int y0 = col.top - GetFirstTimeRow() * h;
        DayPrintList column;
        for (INT_PTR i = 0; i < m_arApps.GetSize(); i++) {
            CQelPAppointment* pApp = m_arApps[i];
            if (pApp == NULL || !CQelPPlannerView::IsAppointmentInDate(*pApp, date)) continue;
            if (DayPrintLong(*pApp)) {
                if (std::find(allDay.begin(), allDay.end(), pApp) == allDay.end()) allDay.push_back(pApp);
                continue;
            }
            const COleDateTime& start = pApp->GetStart();
            const COleDateTime& finish = pApp->GetFinish();
            const int finishMinutes = DayPrintMinuteOfDay(finish);
            CRect r(col.left, 0, col.right - 6 * ux, 0);
            r.top = (DayPrintMinuteOfDay(start) / m) * h + y0 - uy;
            if (DayPrintSameMoment(start, finish)) {
                r.bottom = r.top + h;
            } else if (CQelPPlannerView::IsSameDay(start, finish)) {
                r.bottom = (finishMinutes + m - 1) / m * h + y0 - uy;
                // Ends within the row of the start: one row, as a moment.
                if (r.bottom <= r.top) r.bottom = r.top + h;
            } else if (CQelPPlannerView::IsSameDay(date, start)) {
                r.bottom = (24 * 60 + m - 1) / m * h + y0 - uy;
            } else {
                r.top = y0 - uy;
                r.bottom = (finishMinutes + m - 1) / m * h + y0 - uy;
                if (!CQelPPlannerView::IsSameDay(date, finish)) r.bottom = (24 * 60 + m - 1) / m * h + y0 - uy;
            }
            pApp->SetRectPrint(r, date);
            column.push_back(pApp);
        }
        if (column.size() < 2) continue;
        // Layers: each holds a chain of items that do not meet the last one kept.
        std::vector<DayPrintList> layers(1, column);
        for (size_t l = 0; l < layers.size(); l++) {
            DayPrintList kept(1, layers[l].front());
            DayPrintList moved;
            CQelPAppointment* pReference = layers[l].front();
            for (size_t k = 1; k < layers[l].size(); k++) {
                CQelPAppointment* pApp = layers[l][k];
                if (DayPrintOverlap(pApp->GetRectPrint(date), pReference->GetRectPrint(date))) {
                    moved.push_back(pApp);
                } else {
                    kept.push_back(pApp);
                    pReference = pApp;
                }
            }
            layers[l] = kept;
            if (!moved.empty()) layers.push_back(moved);
        }
        const int count = (int)layers.size();
        if (count < 2) continue;
        const int u = col.Width() / count;
        for (int l = 0; l < count; l++) {
            for (CQelPAppointment* pApp : layers[l]) {
                CRect r = pApp->GetRectPrint(date);
                r.left = col.left + l * u;
                pApp->SetRectPrint(r, date);
            }
        }
        for (int l = 0; l < count; l++) {
            for (CQelPAppointment* pApp : layers[l]) {
                CRect r = pApp->GetRectPrint(date);
                BOOL bMet = FALSE;
                for (int k = l + 1; k < count && !bMet; k++) {
                    for (CQelPAppointment* pOther : layers[k]) {
                        if (!DayPrintOverlap(pOther->GetRectPrint(date), r)) continue;
                        r.right = col.left + k * u - 3 * ux;
                        bMet = TRUE;
                        break;
                    }
                }
                pApp->SetRectPrint(r, date);
            }
        }
    }

    if (!allDay.empty()) {
        const int top = m_rectBody.top - m_nAllDayHeight + uy;
        for (CQelPAppointment* pApp : allDay) {
            for (int d = 0; d < days; d++) {
                const COleDateTime date = QelAddDays(first, d);
                if (!CQelPPlannerView::IsAppointmentInDate(*pApp, date)) continue;
                pApp->SetRectPrint(CRect(m_DayRects[d].left, top, m_DayRects[d].right, top + h), date);
            }
        }
        const int pitch = h + 2 * uy;
        for (size_t k = 1; k < allDay.size(); k++) {
            CRect piece = DayPrintFirstPiece(allDay[k]);
            for (size_t j = 0; j < k; j++) {
                const CRect other = DayPrintFirstPiece(allDay[j]);
                if (!DayPrintOverlap(other, piece)) continue;
                piece.top = other.top + pitch;
                piece.bottom = other.bottom + pitch;
                DayPrintSetFirstPiece(allDay[k], piece);
                j = (size_t)-1;  // from the first again
            }
        }
    }
    for (int d = 0; d < days; d++) CheckVisibleAppointments(QelAddDays(first, d), m_rectBody, FALSE);
}

void CQelPPlannerPrintDay::CheckVisibleAppointments(const COleDateTime& date, const CRect& rect, BOOL bFullVisible) {
    const BOOL bDate = !QelIsEmptyDate(date);
    for (INT_PTR i = 0; i < m_arApps.GetSize(); i++) {
        CQelPAppointment* pApp = m_arApps[i];
        if (pApp == NULL || (bDate && !CQelPPlannerView::IsAppointmentInDate(*pApp, date))) continue;
        CRect clip = rect;
        if (DayPrintLong(*pApp)) {
            clip.bottom = rect.top;
            clip.top = rect.top - m_nAllDayHeight;
        }
        const CRect r = pApp->GetRectPrint(date);
        CRect in;
        in.IntersectRect(r, clip);
        const BOOL visible = bFullVisible ? (in.Height() == r.Height() && in.bottom < clip.bottom) : in.Height() >= 2;
        pApp->SetVisiblePrint(visible, date);
    }
}

// ---- drawing -------------------------------------------------------------------------------

void CQelPPlannerPrintDay::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || pInfo == NULL) return;
    CQelPPlannerPrint::OnPrint(pDC, pInfo);
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(&m_fontRegular);
    OnDrawClient(pDC);
    OnDrawDurationBars(pDC);
    const CRect band(m_rectBody.left, m_rectBody.top - m_nAllDayHeight, m_rectBody.right, m_rectBody.top);
    if (m_nAllDayHeight != 0) OnDrawAllDayArea(pDC, band);
    OnDrawAppointments(pDC, m_rectBody, COleDateTime(0.0));
    if (!m_rectTimeScale.IsRectEmpty()) OnDrawTimeLine(pDC, m_rectTimeScale);
    if (m_nCaptionHeight != 0)
        OnDrawDayCaptions(pDC, CRect(band.left, band.top - m_nCaptionHeight, band.right, band.top));
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(oldMode);

    CRect frame(m_rectTimeScale.left, m_rectBody.top - m_nAllDayHeight - m_nCaptionHeight, m_rectBody.right,
                m_rectBody.bottom);
    if (!m_rectTimeScale.IsRectEmpty()) frame.top = std::min(frame.top, m_rectTimeScale.top);
    frame.InflateRect(m_szPixelUnit.cx, m_szPixelUnit.cy);
    CPen* pOldPen = pDC->SelectObject(&m_penFrame);
    CBrush* pOldBrush = static_cast<CBrush*>(pDC->SelectStockObject(NULL_BRUSH));
    pDC->Rectangle(frame);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CQelPPlannerPrintDay::OnDrawClient(CDC* pDC) {
    const int ux = m_szPixelUnit.cx;
    const int h = std::max(m_nRowHeight, 1);
    const int perHour = 60 / GetMinutesPerRow();
    const int firstRow = GetFirstTimeRow();
    const int rows = std::min(24 * perHour, firstRow + m_rectBody.Height() / h) - firstRow;
    CPen* pOldPen = pDC->SelectObject(&m_penFrame);
    for (INT_PTR d = 0; d < m_DayRects.GetSize(); d++) {
        const CRect& col = m_DayRects[d];
        for (int r = 1; r <= rows; r++) {
            const int y = col.top + r * h - m_szPixelUnit.cy;
            DayPrintLine(pDC, col.left + 7 * ux, y, col.right, y);
        }
        pDC->FillRect(CRect(col.left, col.top, col.left + kDayPrintStrip * ux, col.bottom),
                      const_cast<CBrush*>(&g_QelGlobalData.brWindow));
        if (d > 0) DayPrintLine(pDC, col.left, col.top, col.left, col.bottom);
        DayPrintLine(pDC, col.left + kDayPrintStrip * ux, col.top, col.left + kDayPrintStrip * ux, col.bottom);
    }
    pDC->SelectObject(pOldPen);
}

void CQelPPlannerPrintDay::OnDrawDurationBars(CDC* pDC) {
    const int ux = m_szPixelUnit.cx;
    const int uy = m_szPixelUnit.cy;
    const int m = GetMinutesPerRow();
    const int h = m_nRowHeight;
    const int rows = GetHoursCount() * 60 / m;
    const COleDateTime rangeStart = QelDateOnly(m_dtRangeStart);
    const COleDateTime rangeEnd = QelDateOnly(m_dtRangeEnd);
    const int days = (int)m_DayRects.GetSize();
    for (INT_PTR i = 0; i < m_arApps.GetSize(); i++) {
        const CQelPAppointment* pApp = m_arApps[i];
        if (pApp == NULL || !DayPrintLong(*pApp) || pApp->GetDurationColor() == kDayPrintNoColor) continue;
        COleDateTime from = QelDateOnly(pApp->GetStart());
        COleDateTime to = QelDateOnly(pApp->GetFinish());
        const BOOL bClippedStart = from < rangeStart;
        const BOOL bClippedEnd = to > rangeEnd;
        if (bClippedStart) from = rangeStart;
        if (bClippedEnd) to = rangeEnd;
        const int i0 = QelDayCount(rangeStart, from);
        const int i1 = QelDayCount(rangeStart, to);
        CBrush brush(pApp->GetDurationColor());
        for (int j = std::max(i0, 0); j <= i1 && j < days; j++) {
            const CRect& col = m_DayRects[j];
            CRect bar(col.left + (j == 0 ? 0 : ux), col.top - uy, col.left + kDayPrintStrip * ux,
                      col.top - uy + rows * h);
            if (!pApp->IsAllDay()) {
                bar.OffsetRect(0, -GetFirstTimeRow() * h);
                if (j == i1 && !bClippedEnd)
                    bar.bottom =
                        bar.top + (int)std::floor(h * (double)DayPrintMinuteOfDay(pApp->GetFinish()) / m + 0.5);
                if (j == i0 && !bClippedStart)
                    bar.top += (int)std::floor(h * (double)DayPrintMinuteOfDay(pApp->GetStart()) / m + 0.5);
                bar.IntersectRect(bar, col);
            }
            if (!bar.IsRectEmpty()) pDC->FillRect(bar, &brush);
        }
    }
}

void CQelPPlannerPrintDay::OnDrawAllDayArea(CDC* pDC, const CRect& rect) {
    const int uy = m_szPixelUnit.cy;
    pDC->FillRect(rect, &m_brCaption);
    CPen* pOldPen = pDC->SelectObject(&m_penFrame);
    for (INT_PTR d = 1; d < m_DayRects.GetSize(); d++)
        DayPrintLine(pDC, m_DayRects[d].left, rect.top, m_DayRects[d].left, rect.bottom - uy);
    DayPrintLine(pDC, rect.left, rect.bottom - uy, rect.right, rect.bottom - uy);
    pDC->SelectObject(pOldPen);
}

void CQelPPlannerPrintDay::OnDrawDayCaptions(CDC* pDC, const CRect& rect) {
    OnFillCaption(pDC, rect, rect.Width());
    const COleDateTime first = QelDateOnly(m_dtRangeStart);
    for (INT_PTR d = 0; d < m_DayRects.GetSize(); d++) {
        const CRect cell(m_DayRects[d].left, rect.top, m_DayRects[d].right, rect.bottom);
        OnDrawCaptionDate(pDC, cell, QelAddDays(first, (int)d), TRUE, TRUE, &m_brCaption);
    }
}

void CQelPPlannerPrintDay::OnDrawTimeLine(CDC* pDC, const CRect& rect) {
    const int ux = m_szPixelUnit.cx;
    const int uy = m_szPixelUnit.cy;
    const int m = GetMinutesPerRow();
    const int perHour = 60 / m;
    const int h = m_nRowHeight;
    const BOOL b24 = CQelPPlannerView::Is24Hours();
    const CString am = b24 ? CString() : CQelPPlannerView::GetAMPMText(TRUE);
    const CString pm = b24 ? CString() : CQelPPlannerView::GetAMPMText(FALSE);

    pDC->FillRect(rect, &m_brCaption);
    CPen* pOldPen = pDC->SelectObject(&m_penFrame);
    const int bands = m_nCaptionHeight + m_nAllDayHeight;
    int y = rect.top + bands - uy;
    LOGFONT lf = {};
    m_fontRegular.GetLogFont(&lf);
    lf.lfHeight *= 2;
    CFont large;
    large.CreateFontIndirect(&lf);
    const int firstHour = (int)m_dFirstHour;
    for (int hour = firstHour; hour <= (int)m_dLastHour; hour++) {
        const CRect cell(rect.left + 5 * ux, y, rect.right - 5 * ux, y + perHour * h);
        if (perHour > 2)
            for (int r = 1; r < perHour; r++)
                DayPrintLine(pDC, cell.right - kDayPrintMinuteMarks * ux, cell.top + r * h, cell.right,
                             cell.top + r * h);
        DayPrintLine(pDC, cell.left, cell.bottom, cell.right, cell.bottom);
        y = cell.bottom;

        const int shown = b24 ? hour : (hour == 0 || hour == 12 ? 12 : (hour > 12 ? hour - 12 : hour));
        CString text;
        if (perHour == 1) {
            if (!b24 && shown == 12)
                text.Format(L"12 %s", (LPCTSTR)(hour < 12 ? am : pm));
            else
                text.Format(L"%2d:00", shown);
            pDC->DrawText(text, CRect(cell), DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        } else {
            CString small = L"00";
            if (!b24 && (shown == 12 || hour == firstHour)) small = hour >= 12 ? pm : am;
            pDC->DrawText(small, CRect(cell.right - kDayPrintMinuteMarks * ux, cell.top, cell.right, cell.top + h),
                          DT_CENTER | DT_SINGLELINE);
            text.Format(L"%d", shown);
            pDC->SelectObject(&large);
            pDC->DrawText(text, CRect(cell.left, cell.top, cell.right - kDayPrintMinuteMarks * ux, cell.bottom),
                          DT_RIGHT | DT_TOP | DT_SINGLELINE);
            pDC->SelectObject(&m_fontRegular);
        }
    }
    const CRect beside(rect.left, rect.top, rect.right, rect.top + bands);
    pDC->FillRect(beside, &m_brCaption);
    DayPrintLine(pDC, rect.left, beside.bottom - uy, rect.right - 5 * ux, beside.bottom - uy);
    DayPrintLine(pDC, rect.right - ux, rect.top, rect.right - ux, rect.bottom);
    pDC->SelectObject(pOldPen);
}

void CQelPPlannerPrintDay::OnDrawPageHeader(CDC* pDC) {
    if (m_rectPageHeader.IsRectEmpty()) return;
    const int ux = m_szPixelUnit.cx;
    const int uy = m_szPixelUnit.cy;
    CBrush* pOldBrush = pDC->SelectObject(&m_brCaption);
    CPen* pOldPen = pDC->SelectObject(&m_penFrame);
    pDC->Rectangle(m_rectPageHeader);
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);

    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    CRect rect = m_rectPageHeader;
    rect.DeflateRect(4 * ux, uy);
    CFont* pOldFont = pDC->SelectObject(&m_fontHeader);
    const CString date =
        FormatDateText(m_dtCurrent, CQelPPlannerView::IsDayBeforeMonth() ? L"d MMMM yyyy" : L"MMMM d yyyy");
    pDC->DrawText(date, rect, DT_LEFT | DT_TOP | DT_NOPREFIX);
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    LOGFONT lf = {};
    m_fontHeader.GetLogFont(&lf);
    lf.lfWeight = FW_NORMAL;
    lf.lfHeight = lf.lfHeight * 2 / 3;
    CFont weekday;
    weekday.CreateFontIndirect(&lf);
    pDC->SelectObject(&weekday);
    rect.top += tm.tmHeight;
    pDC->DrawText(FormatDateText(m_dtCurrent, L"dddd"), rect, DT_LEFT | DT_TOP | DT_NOPREFIX);
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(oldMode);
}

void CQelPPlannerPrintDay::OnDrawAppointment(CDC* pDC, CQelPAppointment* pApp, CQelPAppointmentDrawStruct* pDS) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || pApp == NULL || pDS == NULL) return;
    const int ux = m_szPixelUnit.cx;
    const int uy = m_szPixelUnit.cy;
    const int m = GetMinutesPerRow();
    const DWORD flags = pDS->GetFlags() & QelDrawStructWhole;
    const BOOL bAllDay = DayPrintLong(*pApp);
    COleDateTime start = pApp->GetStart();
    COleDateTime finish = pApp->GetFinish();
    BOOL bZero = DayPrintSameMoment(start, finish) && !bAllDay;
    CRect rect = pDS->GetRect();
    const CRect column = m_DayRects.GetSize() > 0 ? m_DayRects[0] : m_rectBody;
    if (!bAllDay) {
        rect.top = std::max(rect.top, column.top);
        rect.bottom = std::min(rect.bottom, column.bottom);
    }
    const CString& startText = pApp->GetStartText();
    const CString& finishText = pApp->GetFinishText();
    BOOL bTimeText = FALSE;
    CRect content = rect;
    if (bAllDay) {
        rect.DeflateRect(4 * ux, 0);
        content = rect;
    } else {
        const CRect strip(rect.left, rect.top, rect.left + kDayPrintStrip * ux, rect.bottom);
        pDC->FillRect(strip, &m_brWhite);
        const BOOL bOvernight = !CQelPPlannerView::IsSameDay(start, finish);
        if (bOvernight) {
            const COleDateTime midnight = QelDateOnly(pApp->GetFinish());
            if (flags == QelDrawStructStart) finish = midnight;
            if (flags == QelDrawStructFinish) start = midnight;
        }
        double t = DayPrintMinuteOfDay(start) / (double)m;
        double e = CQelPPlannerView::IsSameDay(start, finish) ? DayPrintMinuteOfDay(finish) / (double)m : 24.0 * 60 / m;
        const COLORREF duration = pApp->GetDurationColor() != kDayPrintNoColor ? pApp->GetDurationColor() : m_clrFrame;
        // Ends on one row position (seconds apart): drawn as a moment.
        if (!bZero && std::ceil(e) - std::floor(t) <= 0) bZero = TRUE;
        CBrush brush(duration);
        if (bZero) {
            const POINT triangle[3] = {
                {strip.left, strip.top}, {strip.right, strip.top}, {strip.right, strip.top + strip.Width()}};
            CPen pen(PS_SOLID, 0, duration);
            CPen* pOldPen = pDC->SelectObject(&pen);
            CBrush* pOldBrush = pDC->SelectObject(&brush);
            pDC->Polygon(triangle, 3);
            pDC->SelectObject(pOldBrush);
            pDC->SelectObject(pOldPen);
        } else {
            const double p = strip.Height() / (std::ceil(e) - std::floor(t));
            CRect bar = strip;
            bar.top = std::max(strip.top + (int)std::floor((t - std::floor(t)) * p), column.top);
            bar.bottom = std::min(strip.bottom - (int)std::floor((std::ceil(e) - e) * p), column.bottom);
            if (!bar.IsRectEmpty()) pDC->FillRect(bar, &brush);
        }
        if (bOvernight) {
            t = DayPrintMinuteOfDay(pApp->GetStart()) / (double)m;
            e = 24.0 * 60 / m;
        }
        bTimeText = t != std::floor(t) || e != std::floor(e);
        CPen pen(PS_SOLID, 0, m_clrFrame);
        CPen* pOldPen = pDC->SelectObject(&pen);
        DayPrintLine(pDC, strip.right, strip.top, strip.right, strip.bottom);
        pDC->SelectObject(pOldPen);
        content.left = strip.right + ux;
    }

    const COLORREF background = pApp->GetBackgroundColor();
    if (background != kDayPrintNoColor)
        pDC->FillSolidRect(content, background);
    else
        pDC->FillRect(content, &m_brWhite);
    const COLORREF foreground = pApp->GetForegroundColor();
    const COLORREF oldColor = pDC->SetTextColor(foreground != kDayPrintNoColor ? foreground : m_clrText);
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    // Time and description break lines where their texts do, never at word
    // boundaries.
    CRect room(content.left + 4 * ux, content.top + uy, content.right - ux, content.bottom);
    if (bTimeText) {
        CString text = startText;
        if (!finishText.IsEmpty() && !bZero) text += L"-" + finishText;
        pDC->DrawText(text, room, DT_LEFT | DT_TOP | DT_NOPREFIX);
        room.left += pDC->GetTextExtent(text).cx + pDC->GetTextExtent(L" ").cx;
    }
    const CString& description = pApp->GetDescription();
    if (!description.IsEmpty()) {
        const int width = pDC->GetTextExtent(description).cx;
        UINT format = DT_LEFT | DT_TOP | DT_NOPREFIX;
        TEXTMETRIC tm = {};
        pDC->GetTextMetrics(&tm);
        if (bAllDay && width < room.Width()) {
            format = DT_CENTER | DT_TOP | DT_NOPREFIX;
        } else if (bTimeText && width + 4 * ux > room.Width() && content.Height() > 2 * tm.tmHeight) {
            room.left = rect.left + 7 * ux;
            room.top += tm.tmHeight;
        }
        pDC->DrawText(description, room, format);
    }
    pDC->SetBkMode(oldMode);
    pDC->SetTextColor(oldColor);

    CPen pen(PS_SOLID, 0, m_clrFrame);
    CPen* pOldPen = pDC->SelectObject(&pen);
    if (bAllDay && flags != QelDrawStructWhole) {
        DayPrintLine(pDC, rect.left, rect.top, rect.right, rect.top);
        DayPrintLine(pDC, rect.left, rect.bottom - uy, rect.right, rect.bottom - uy);
        if (flags & QelDrawStructStart) DayPrintLine(pDC, rect.left, rect.top, rect.left, rect.bottom);
        if (flags & QelDrawStructFinish) DayPrintLine(pDC, rect.right - ux, rect.top, rect.right - ux, rect.bottom);
    } else {
        CBrush* pOldBrush = static_cast<CBrush*>(pDC->SelectStockObject(NULL_BRUSH));
        pDC->Rectangle(rect);
        pDC->SelectObject(pOldBrush);
    }
    pDC->SelectObject(pOldPen);
}
