// CQelPPlannerViewDay: the date range, the selection snapped to rows, the
// activation, the geometry and the current-time timer of the day view.
#include <algorithm>
#include <cmath>
#include <vector>

#include "CQelPAppointment.h"
#include "CQelPAppointmentDSExMap.h"
#include "CQelPAppointmentStorage.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerViewDay.h"
#include "CQelPVisualManager.h"
#include "QelPlannerClock.h"
#include "QelPlannerDates.h"
#include "QelPlannerLocale.h"

IMPLEMENT_DYNCREATE(CQelPPlannerViewDay, CQelPPlannerView)

namespace {
// The last second of a day: 23:59:59.
const COleDateTimeSpan kDayViewLastSecond(0, 23, 59, 59);

// The date with its time of day replaced.
COleDateTime DayViewAtTime(const COleDateTime& date, int hour, int minute, int second) {
    COleDateTime result;
    result.SetDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), hour, minute, second);
    return result;
}
}  // namespace

CQelPPlannerViewDay::CQelPPlannerViewDay()
    : m_rectTimeBar(0, 0, 0, 0), m_nHeaderHeight(0), m_nAllDayHeight(0), m_bTimeLineTimer(FALSE) {
    m_DateEnd = m_DateStart + kDayViewLastSecond;
}

CQelPPlannerViewDay::~CQelPPlannerViewDay() { StopTimeLineTimer(FALSE); }

int CQelPPlannerViewDay::GetMinutesPerRow() const { return GetTimeDeltaInMinutes(GetTimeScale()); }

int CQelPPlannerViewDay::GetTimeScale() const { return GetPlanner() != NULL ? GetPlanner()->GetTimeScale() : 0; }

int CQelPPlannerViewDay::GetFirstViewHour() const {
    return GetPlanner() != NULL ? (int)GetPlanner()->GetFirstViewHourValue() : 0;
}

int CQelPPlannerViewDay::GetLastViewHour() const {
    return GetPlanner() != NULL ? (int)GetPlanner()->GetLastViewHourValue() : 23;
}

int CQelPPlannerViewDay::GetViewHours() const { return GetLastViewHour() - GetFirstViewHour() + 1; }

int CQelPPlannerViewDay::GetRowsPerDay() const { return GetViewHours() * 60 / GetMinutesPerRow(); }

int CQelPPlannerViewDay::GetFirstVisibleRow() const {
    return GetFirstViewHour() * 60 / GetMinutesPerRow() + m_nScrollOffset;
}

COleDateTimeSpan CQelPPlannerViewDay::GetMinimumSpan() const { return COleDateTimeSpan(0, 0, GetMinutesPerRow(), 0); }

// ---- range -------------------------------------------------------------------------

COleDateTime CQelPPlannerViewDay::CalculateDateStart(const COleDateTime& /*date*/) const {
    if (!(m_Date < m_DateStart) && !(m_Date > m_DateEnd)) return m_DateStart;
    return QelAddDays(m_DateStart, m_Date < m_DateStart ? -1 : 1);
}

COleDateTime CQelPPlannerViewDay::GetNextDate() const { return QelAddDays(m_DateStart, 1); }

COleDateTime CQelPPlannerViewDay::GetPrevDate() const { return QelAddDays(m_DateStart, -1); }

void CQelPPlannerViewDay::SetDate(const COleDateTime& date) {
    const int days = QelDayCount(m_DateStart, m_DateEnd);
    m_DateStart = QelDateOnly(date);
    m_DateEnd = QelAddDays(m_DateStart, days) + kDayViewLastSecond;
    CQelPPlannerView::SetDate(m_DateStart);
}

void CQelPPlannerViewDay::SetDateInterval(const COleDateTime& date1, const COleDateTime& date2) {
    // Counted from day to day, so that an end earlier in its day than the
    // start still shows the end's day; dates given the wrong way round show
    // the same days, never a range of no days.
    const BOOL bReversed = date2 < date1;
    const COleDateTime& first = bReversed ? date2 : date1;
    const COleDateTime& last = bReversed ? date1 : date2;
    m_DateStart = QelDateOnly(first);
    m_DateEnd = QelDateOnly(last);
    SetDate(first);
}

void CQelPPlannerViewDay::OnDeactivate(CQelPPlannerView* pNewView) {
    StopTimeLineTimer(FALSE);
    CQelPPlannerView::OnDeactivate(pNewView);
}

void CQelPPlannerViewDay::OnActivate(CQelPPlannerManagerCtrl* pPlanner, const CQelPPlannerView* pOldView) {
    if (pOldView != NULL) m_Date = pOldView->GetDate();
    m_DateStart = QelDateOnly(m_Date);
    m_DateEnd = m_DateStart + kDayViewLastSecond;
    CQelPPlannerView::OnActivate(pPlanner, NULL);
    const COleDateTime start = GetFirstWorkingRow(m_DateStart);
    SetSelection(start, start + GetMinimumSpan() - COleDateTimeSpan(0, 0, 0, 1), TRUE);
}

COleDateTime CQelPPlannerViewDay::GetFirstWorkingRow(const COleDateTime& day) const {
    const int minutes = GetMinutesPerRow();
    const CQelPPlannerManagerCtrl* pPlanner = GetPlanner();
    if (pPlanner == NULL) return QelDateOnly(day);
    // The stored hours compare with their minutes in the fraction (9.30 > 9.0).
    const double first = std::max(pPlanner->GetFirstViewHourValue(), pPlanner->GetFirstWorkingHourValue());
    const int hour = (int)first;
    const int minute = (int)((first - hour) * 100 + 0.05);
    return DayViewAtTime(day, hour, minute / minutes * minutes, 0);
}

// ---- selection -------------------------------------------------------------------

void CQelPPlannerViewDay::SnapSelectionToRows(COleDateTime& start, COleDateTime& end, int minutes) {
    const COleDateTimeSpan lastSecond(0, 0, minutes - 1, 59);
    if (!(start == end)) {
        for (COleDateTime* pEnd : {&start, &end}) {
            COleDateTime& d = *pEnd;
            if (d.GetSecond() == 59)
                d = DayViewAtTime(d, d.GetHour(), (d.GetMinute() / minutes + 1) * minutes - 1, 59);
            else
                d = DayViewAtTime(d, d.GetHour(), d.GetMinute() / minutes * minutes, 0);
        }
    }
    // The earlier end starts its row and the later one ends its row; a
    // selection made upward keeps its anchor where the mouse went down.
    COleDateTime& lower = !(start > end) ? start : end;
    COleDateTime& upper = !(start > end) ? end : start;
    if (lower.GetSecond() == 59) lower -= lastSecond;
    if (upper.GetSecond() == 0) upper += lastSecond;
}

void CQelPPlannerViewDay::SetSelection(const COleDateTime& sel1, const COleDateTime& sel2, BOOL bRedraw) {
    if (!IsActive()) return;
    COleDateTime start = sel1;
    COleDateTime end = sel2;
    SnapSelectionToRows(start, end, GetMinutesPerRow());
    const int days = GetViewDuration();
    if (m_DayFullySelected.GetSize() == days) {
        const COleDateTime& lo = start < end ? start : end;
        const COleDateTime& hi = start < end ? end : start;
        for (int i = 0; i < days; i++) {
            const COleDateTime day = QelAddDays(m_DateStart, i);
            m_DayFullySelected[i] = !(day < lo) && !(hi < day + kDayViewLastSecond);
        }
    }
    CQelPPlannerView::SetSelection(start, end, bRedraw);
}

BOOL CQelPPlannerViewDay::IsDateInSelection(const COleDateTime& date) const {
    const COleDateTime& first = m_Selection[0] < m_Selection[1] ? m_Selection[0] : m_Selection[1];
    if (IsSameDay(m_Selection[0], date) && IsSameDay(m_Selection[1], date) && date.GetHour() == first.GetHour() &&
        date.GetMinute() == first.GetMinute() && date.GetSecond() == first.GetSecond())
        return TRUE;
    return CQelPPlannerView::IsDateInSelection(date);
}

BOOL CQelPPlannerViewDay::IsDayFullySelected(int index) const {
    return index >= 0 && index < m_DayFullySelected.GetSize() && m_DayFullySelected[index];
}

// ---- captions and names ------------------------------------------------------------

void CQelPPlannerViewDay::GetCaptionFormatStrings(CStringArray& formats) {
    formats.RemoveAll();
    const DWORD flags = GetDrawFlags();
    if (flags & (QelPlannerDrawTwoLineCaptions | QelPlannerDrawTallCaptions)) {
        formats.Add(L"d\ndddd");
        formats.Add(L"d\nddd");
        formats.Add(L"d");
        return;
    }
    if (IsDayBeforeMonth()) {
        formats.Add(L"dddd d MMMM");
        formats.Add(L"dddd d MMM");
        formats.Add(L"ddd d MMM");
        formats.Add(L"d" + GetDateSeparator() + L"M");
    } else {
        formats.Add(L"dddd MMMM d");
        formats.Add(L"dddd MMM d");
        formats.Add(L"ddd MMM d");
        formats.Add(L"M" + GetDateSeparator() + L"d");
    }
}

CString CQelPPlannerViewDay::GetAccName() const { return L"Day View"; }

// ---- geometry -------------------------------------------------------------------------

namespace {
// Whole days from one date to another, as the range's day count takes them.
int DayViewWholeDays(const COleDateTime& from, const COleDateTime& to) { return QelDayCount(from, to); }

// Whether an appointment lies in the all-day area: all-day or over a day long.
BOOL DayViewIsAllDayClass(const CQelPAppointment& app) { return app.IsAllDay() || app.IsMultiDay(); }
}  // namespace

int CQelPPlannerViewDay::GetAllDayRowCount() const {
    const CQelPAppointmentArray* pQuery = GetQueryAppointments();
    const CQelPAppointmentArray* pDraged = IsDragedIncluded() ? &m_DragedApps : NULL;
    return CountAllDayRows(pQuery, 0, pQuery != NULL ? pQuery->GetSize() : 0, pDraged, 0,
                           pDraged != NULL ? pDraged->GetSize() : 0);
}

int CQelPPlannerViewDay::CountAllDayRows(const CQelPAppointmentArray* pQuery, INT_PTR queryFrom, INT_PTR queryTo,
                                         const CQelPAppointmentArray* pDraged, INT_PTR dragFrom, INT_PTR dragTo) const {
    const int days = GetViewDuration();
    if (days <= 0) return 1;
    std::vector<int> counters(days, 0);
    const CQelPAppointmentArray* lists[2] = {pQuery, pDraged};
    const INT_PTR froms[2] = {queryFrom, dragFrom};
    const INT_PTR tos[2] = {queryTo, dragTo};
    for (int l = 0; l < 2; l++) {
        const CQelPAppointmentArray* pList = lists[l];
        if (pList == NULL) continue;
        for (INT_PTR i = std::max<INT_PTR>(froms[l], 0); i < tos[l] && i < pList->GetSize(); i++) {
            const CQelPAppointment* pApp = pList->GetAt(i);
            if (pApp == NULL || !DayViewIsAllDayClass(*pApp)) continue;
            if (days == 1) {
                counters[0]++;
                continue;
            }
            COleDateTime spanStart = QelDateOnly(pApp->GetStart());
            const COleDateTime finish = pApp->GetFinish();
            COleDateTime spanEnd;
            if (pApp->IsAllDay())
                spanEnd = QelAddDays(finish, 1);
            else if (finish.GetHour() == 0 && finish.GetMinute() == 0 && finish.GetSecond() == 0)
                spanEnd = finish;
            else
                spanEnd = QelAddDays(QelDateOnly(finish), 1);
            if (spanStart.GetStatus() == COleDateTime::valid && m_DateStart.GetStatus() == COleDateTime::valid &&
                m_DateStart > spanStart)
                spanStart = m_DateStart;
            const int from = DayViewWholeDays(m_DateStart, spanStart);
            const int count = DayViewWholeDays(spanStart, spanEnd);
            for (int d = std::max(from, 0); d < from + count && d < days; d++) counters[d]++;
        }
    }
    const int most = *std::max_element(counters.begin(), counters.end());
    return most > 0 ? most : 1;
}

int CQelPPlannerViewDay::AdjustLayout(CDC* /*pDC*/, const CRect& rectClient) {
    AdjustDayLayout(rectClient, GetAllDayRowCount(), 0);
    return 0;
}

void CQelPPlannerViewDay::AdjustDayLayout(const CRect& rectClient, int allDayRows, int extraHeaderRows) {
    if (IsCurrentTimeInView())
        StartTimeLineTimer(FALSE);
    else
        StopTimeLineTimer(FALSE);

    const DWORD flags = GetDrawFlags();
    const int h = std::max(m_nRowHeight, 1);
    const int minutes = GetMinutesPerRow();
    const int rows = std::max(GetRowsPerDay(), 1);
    // Captions of two lines or large ones have heights of their own; else
    // the header is one row, whatever height the rows get.
    const BOOL bOwnHeader = (flags & (QelPlannerDrawTwoLineCaptions | QelPlannerDrawBigRows)) != 0;
    int header = 1 + extraHeaderRows;
    if (bOwnHeader) {
        header = (flags & QelPlannerDrawBigRows) ? h * 5 / 4 : h;
        if (flags & QelPlannerDrawTwoLineCaptions) header += (flags & QelPlannerDrawBigSecondLine) ? h * 5 / 4 : h;
    }

    m_rectTimeBar = rectClient;
    const double barRows = (minutes == 60 || (flags & QelPlannerDrawNarrowTimeBar)) ? 2.5 : 3.0;
    m_rectTimeBar.right = m_rectTimeBar.left + 5 + (int)(h * barRows);
    m_rectApps = rectClient;
    m_rectApps.left = m_rectTimeBar.right;

    // A tall window grows the rows so that the day fills it.
    const int avail = bOwnHeader ? rectClient.Height() - header : rectClient.Height();
    const int units = bOwnHeader ? allDayRows + extraHeaderRows + rows : allDayRows + header + rows;
    if (avail / units > h) m_nRowHeight = avail / units;
    m_nRowHeight = std::max(m_nRowHeight, 1);
    if (!bOwnHeader)
        header *= m_nRowHeight;
    else
        header += extraHeaderRows * m_nRowHeight;
    m_nHeaderHeight = header;

    m_nHeaderScrollTotal = 0;
    m_nHeaderScrollPage = 1;
    m_rectApps.top += header;
    const int pitch = m_nRowHeight + 2;
    int allDay = allDayRows * pitch;
    // Many all-day rows take at most half the view; the header scroll bar
    // reaches the others.
    if (GetPlanner() != NULL && GetPlanner()->IsHeaderScrollingEnabled() && allDay > m_rectApps.Height() / 2) {
        const int fit = std::max(std::min(m_rectApps.Height() / (pitch * 2), allDayRows), 1);
        if (fit != allDayRows) {
            m_nHeaderScrollPage = fit;
            m_nHeaderScrollTotal = allDayRows - 1;
        }
        allDay = fit * pitch;
    }
    if ((m_rectApps.Height() - allDay) / rows > h) m_nRowHeight = (m_rectApps.Height() - allDay) / rows;

    // The pixels the rows leave go to the all-day area.
    const int rest = m_rectApps.Height() - allDay;
    if (rest < 0) {
        allDay = m_rectApps.Height();
    } else {
        const int whole = rest / m_nRowHeight;
        if (whole >= rows)
            allDay = m_rectApps.Height() - rows * m_nRowHeight;
        else
            allDay += rest - whole * m_nRowHeight;
    }
    m_nAllDayHeight = allDay;
    m_rectApps.top += allDay;
    AdjustScrollSizes();
    SetSelection(m_Selection[0], m_Selection[1], FALSE);
}

int CQelPPlannerViewDay::AdjustRects() {
    const int days = GetViewDuration();
    if (days <= 0) {
        m_ViewRects.RemoveAll();
        m_DayFullySelected.RemoveAll();
        return 0;
    }
    const int width = CQelPGraphicsManagerGDI::RoundToInt((double)m_rectApps.Width() / days);
    if (m_ViewRects.GetSize() != days) m_ViewRects.SetSize(days);
    if (m_DayFullySelected.GetSize() != days) m_DayFullySelected.SetSize(days);
    for (int i = 0; i < days; i++) {
        CRect& r = m_ViewRects[i];
        r.SetRect(m_rectApps.left + i * width, m_rectApps.top, m_rectApps.left + (i + 1) * width, m_rectApps.bottom);
        if (i == days - 1) r.right = m_rectApps.right;
        m_DayFullySelected[i] = FALSE;
    }
    return 0;
}

void CQelPPlannerViewDay::AdjustScrollSizes() {
    const int rows = GetRowsPerDay();
    m_nScrollPage = m_rectApps.Height() / std::max(m_nRowHeight, 1);
    m_nScrollTotal = rows - 1;
    m_nScrollOffset = std::max(std::min(m_nScrollOffset, rows - m_nScrollPage), 0);
    m_nHeaderScrollOffset =
        std::max(std::min(m_nHeaderScrollOffset, m_nHeaderScrollTotal - m_nHeaderScrollPage + 1), 0);
    CQelPPlannerView::AdjustScrollSizes();
}

CRect CQelPPlannerViewDay::GetRect() const {
    CRect rect = m_rectApps;
    rect.left = m_rectTimeBar.left;
    return rect;
}

COleDateTime CQelPPlannerViewDay::GetDateFromPoint(const CPoint& point) const {
    const int days = std::max(GetViewDuration(), 1);
    const int x0 = m_rectTimeBar.IsRectEmpty() ? m_rectApps.left : m_rectTimeBar.right;
    const int width = CQelPGraphicsManagerGDI::RoundToInt((double)(m_rectApps.right - x0) / days);
    const int index = width < 1 ? 0 : (point.x - x0) / width;
    COleDateTime date = QelAddDays(m_DateStart, index);
    if (date > m_DateEnd) date = m_DateEnd;
    if (point.y <= m_rectApps.top) return QelDateOnly(date);
    const int h = std::max(m_nRowHeight, 1);
    const int row = (GetFirstVisibleRow() * h + point.y - m_rectApps.top) / h;
    const COleDateTimeSpan time(0, 0, row * GetMinutesPerRow(), 0);
    if (!m_rectTimeBar.IsRectEmpty() && m_rectTimeBar.PtInRect(point)) return QelDateOnly(m_Date) + time;
    return QelDateOnly(date) + time;
}

CRect CQelPPlannerViewDay::GetDayRect(const COleDateTime& date) const {
    const int days = GetViewDuration();
    if (date < m_DateStart || date > m_DateEnd || m_ViewRects.GetSize() != days) return CRect(0, 0, 0, 0);
    const int index = DayViewWholeDays(m_DateStart, QelDateOnly(date));
    if (index < 0 || index >= days) return CRect(0, 0, 0, 0);
    CRect rect = m_ViewRects[index];
    const int row = (date.GetHour() * 60 + date.GetMinute()) / GetMinutesPerRow();
    rect.top += (row - GetFirstVisibleRow()) * m_nRowHeight;
    rect.bottom = rect.top + m_nRowHeight;
    return rect;
}

// ---- the current-time timer ------------------------------------------------------------

BOOL CQelPPlannerViewDay::IsCurrentTimeInView() const {
    const COleDateTime now = QelPlannerNow();
    const COleDateTime from = DayViewAtTime(m_DateStart, GetFirstViewHour(), 0, 0);
    const COleDateTime to = DayViewAtTime(m_DateEnd, GetLastViewHour(), 59, 59);
    return !(now < from) && !(now > to);
}

void CQelPPlannerViewDay::StartTimeLineTimer(BOOL bNow) {
    if (GetPlanner() == NULL || GetPlanner()->GetSafeHwnd() == NULL) return;
    if (!m_bTimeLineTimer) {
        m_dtTimeLine = QelPlannerNow();
        GetPlanner()->SetTimer(QelPlannerTimeLineTimerID, QelPlannerTimeLinePeriod, NULL);
        m_bTimeLineTimer = TRUE;
    }
    if (bNow) OnTimer(QelPlannerTimeLineTimerID);
}

void CQelPPlannerViewDay::StopTimeLineTimer(BOOL bNow) {
    if (!bNow && !m_bTimeLineTimer) return;
    if (GetPlanner() == NULL || GetPlanner()->GetSafeHwnd() == NULL) return;
    GetPlanner()->KillTimer(QelPlannerTimeLineTimerID);
    m_bTimeLineTimer = FALSE;
    if (bNow) OnTimer(QelPlannerTimeLineTimerID);
}

// ---- placement of the appointments ------------------------------------------------------

namespace {
typedef std::vector<CQelPAppointment*> DayViewAppList;

// Rows needed to reach a minute of the day (a part of a row counts whole).
int DayViewRowsTo(int minutes, int rowMinutes) { return (minutes + rowMinutes - 1) / rowMinutes; }

BOOL DayViewSameMoment(const COleDateTime& a, const COleDateTime& b) {
    if (a.GetStatus() != b.GetStatus()) return FALSE;
    return a.GetStatus() != COleDateTime::valid || std::fabs(a.m_dt - b.m_dt) < OLE_DATETIME_HALFSECOND;
}

BOOL DayViewOverlap(const CRect& a, const CRect& b) {
    CRect both;
    return both.IntersectRect(a, b);
}

BOOL DayViewOverlapsAny(const DayViewAppList& group, const CRect& rect, const COleDateTime& date) {
    for (CQelPAppointment* pOther : group)
        if (DayViewOverlap(pOther->GetRectDraw(date), rect)) return TRUE;
    return FALSE;
}

// The rectangle of an all-day row: the first piece's, or the one-piece one.
CRect DayViewFirstPieceRect(CQelPAppointment* pApp) {
    const CQelPAppointmentDSExMap& pieces = pApp->GetDrawPieces();
    return pieces.GetCount() > 0 ? pieces.GetAt(0).pDS->GetRect() : pApp->GetRectDraw();
}

void DayViewSetFirstPieceRect(CQelPAppointment* pApp, const CRect& rect) {
    CQelPAppointmentDSExMap& pieces = pApp->GetDrawPieces();
    if (pieces.GetCount() > 0)
        pieces.GetAt(0).pDS->SetRect(rect);
    else
        pApp->SetRectDraw(rect, COleDateTime());
}

// Puts overlapping timed appointments of a day side by side: each column a
// chain of appointments that do not overlap the last one kept, in list
// order; an appointment widens over the free columns to its right and stops
// `gap` pixels before the first column that overlaps it.
void DayViewAssignColumns(const DayViewAppList& dayList, const COleDateTime& date, const CRect& col, int gap) {
    std::vector<DayViewAppList> groups(1, dayList);
    for (size_t g = 0; g < groups.size(); g++) {
        DayViewAppList kept(1, groups[g].front());
        DayViewAppList next;
        CQelPAppointment* pLast = groups[g].front();
        for (size_t i = 1; i < groups[g].size(); i++) {
            CQelPAppointment* pApp = groups[g][i];
            if (DayViewOverlap(pApp->GetRectDraw(date), pLast->GetRectDraw(date))) {
                next.push_back(pApp);
            } else {
                kept.push_back(pApp);
                pLast = pApp;
            }
        }
        groups[g] = kept;
        if (!next.empty()) groups.push_back(next);
    }
    const int n = (int)groups.size();
    if (n <= 1) return;
    const int w = col.Width() / n;
    for (int c = 0; c < n; c++) {
        for (CQelPAppointment* pApp : groups[c]) {
            CRect r = pApp->GetRectDraw(date);
            r.left = col.left + c * w;
            pApp->SetRectDraw(r, date);
        }
    }
    for (int c = 0; c < n; c++) {
        for (CQelPAppointment* pApp : groups[c]) {
            CRect r = pApp->GetRectDraw(date);
            for (int k = c + 1; k < n; k++) {
                if (!DayViewOverlapsAny(groups[k], r, date)) continue;
                r.right = col.left + k * w - gap;
                pApp->SetRectDraw(r, date);
            }
        }
    }
}

// Stacks the all-day area's appointments: each lands in the highest row in
// which no earlier one overlaps its days.
void DayViewStackAllDayRows(const DayViewAppList& allDay, int pitch) {
    for (size_t k = 1; k < allDay.size(); k++) {
        CRect ra = DayViewFirstPieceRect(allDay[k]);
        for (size_t m = 0; m < k; m++) {
            const CRect rm = DayViewFirstPieceRect(allDay[m]);
            if (!DayViewOverlap(rm, ra)) continue;
            ra.top = rm.top + pitch;
            ra.bottom = rm.bottom + pitch;
            DayViewSetFirstPieceRect(allDay[k], ra);
            m = (size_t)-1;  // from the first row again
        }
    }
}
}  // namespace

BOOL CQelPPlannerViewDay::PlaceTimedAppointment(CQelPAppointment* pApp, const COleDateTime& date, const CRect& col,
                                                int rowMinutes) {
    const int h = m_nRowHeight;
    const COleDateTime start = pApp->GetStart();
    const COleDateTime finish = pApp->GetFinish();
    CRect r(col.left, 0, col.right - 6, 0);
    r.top = ((start.GetHour() * 60 + start.GetMinute()) / rowMinutes) * h + col.top - 1;
    const int endMinutes = finish.GetHour() * 60 + finish.GetMinute();
    if (DayViewSameMoment(start, finish)) {
        r.bottom = r.top + h;
    } else if (IsSameDay(start, finish)) {
        r.bottom = DayViewRowsTo(endMinutes, rowMinutes) * h + col.top - 1;
        // Ends a few seconds apart within one row: one row, as a moment.
        if (r.bottom <= r.top) r.bottom = r.top + h;
    } else if (IsSameDay(date, start)) {
        r.bottom = DayViewRowsTo(24 * 60, rowMinutes) * h + col.top - 1;
    } else if (endMinutes != 0) {
        r.top = col.top - 1;
        r.bottom = DayViewRowsTo(endMinutes, rowMinutes) * h + col.top - 1;
    } else {
        // Ends at midnight: the day before holds all of it.
        CQelPAppointmentDSExMap& pieces = pApp->GetDrawPieces();
        if (pieces.GetCount() == 1) {
            pieces.SetFinishAt(0, date);
            return FALSE;
        }
        r.top = r.bottom = col.top - 1;
    }
    pApp->SetRectDraw(r, date);
    return TRUE;
}

void CQelPPlannerViewDay::PlaceTimedInColumn(const std::vector<CQelPAppointment*>& timed, const COleDateTime& date,
                                             const CRect& col) {
    const int rowMinutes = GetMinutesPerRow();
    DayViewAppList placed;
    for (CQelPAppointment* pApp : timed)
        if (PlaceTimedAppointment(pApp, date, col, rowMinutes)) placed.push_back(pApp);
    if (placed.size() > 1) DayViewAssignColumns(placed, date, col, IsDrawDuration() ? 3 : 0);
}

BOOL CQelPPlannerViewDay::IsAllDayClass(const CQelPAppointment& app) { return DayViewIsAllDayClass(app); }

void CQelPPlannerViewDay::AdjustAppointments() {
    const CQelPAppointmentArray* pQuery = GetQueryAppointments();
    const CQelPAppointmentArray* lists[2] = {pQuery, IsDragedIncluded() ? &m_DragedApps : NULL};
    const BOOL bEmpty = (pQuery == NULL || pQuery->GetSize() == 0) && lists[1] == NULL;
    const int days = GetViewDuration();
    if (bEmpty || days <= 0 || m_ViewRects.GetSize() != days) {
        ClearVisibleUpDownIcons();
        return;
    }
    for (const CQelPAppointmentArray* pList : lists) {
        if (pList == NULL) continue;
        for (INT_PTR i = 0; i < pList->GetSize(); i++)
            if (pList->GetAt(i) != NULL) pList->GetAt(i)->ResetDraw();
    }

    const int h = m_nRowHeight;
    const int offset = GetFirstVisibleRow() * h;
    const int allDayOffset = (h + 2) * m_nHeaderScrollOffset;
    const BOOL bBump = (GetDrawFlags() & QelPlannerDrawNoDuration) != 0;

    DayViewAppList allDay;
    for (int d = 0; d < days; d++) {
        const COleDateTime date = QelAddDays(m_DateStart, d);
        CRect col = m_ViewRects[d];
        col.top -= offset;
        if (bBump && d > 0) col.left += 1;
        DayViewAppList timed;
        for (const CQelPAppointmentArray* pList : lists) {
            if (pList == NULL) continue;
            for (INT_PTR i = 0; i < pList->GetSize(); i++) {
                CQelPAppointment* pApp = pList->GetAt(i);
                if (pApp == NULL || !IsAppointmentInDate(*pApp, date)) continue;
                if (DayViewIsAllDayClass(*pApp)) {
                    if (std::find(allDay.begin(), allDay.end(), pApp) == allDay.end()) allDay.push_back(pApp);
                    continue;
                }
                timed.push_back(pApp);
            }
        }
        PlaceTimedInColumn(timed, date, col);
    }

    if (!allDay.empty()) {
        CRect row(0, m_nHeaderHeight - allDayOffset + 1, 0, 0);
        row.bottom = row.top + h;
        for (CQelPAppointment* pApp : allDay) {
            for (int d = 0; d < days; d++) {
                const COleDateTime date = QelAddDays(m_DateStart, d);
                if (!IsAppointmentInDate(*pApp, date)) continue;
                pApp->SetRectDraw(CRect(m_ViewRects[d].left, row.top, m_ViewRects[d].right, row.bottom), date);
            }
        }
        DayViewStackAllDayRows(allDay, h + 2);
    }

    for (int d = 0; d < days; d++) CheckVisibleAppointments(QelAddDays(m_DateStart, d), m_rectApps, FALSE);
    CheckVisibleUpDownIcons(FALSE);
    SetUpdateToolTips();
}

void CQelPPlannerViewDay::CheckVisibleAppointments(const COleDateTime& date, const CRect& rect, BOOL bFullVisible) {
    const CQelPAppointmentArray* pQuery = GetQueryAppointments();
    const CQelPAppointmentArray* lists[2] = {IsDragedIncluded() ? &m_DragedApps : NULL, pQuery};
    if ((pQuery == NULL || pQuery->GetSize() == 0) && lists[0] == NULL) return;
    const BOOL bDate = !QelIsEmptyDate(date);
    for (const CQelPAppointmentArray* pList : lists) {
        if (pList == NULL) continue;
        for (INT_PTR i = 0; i < pList->GetSize(); i++) {
            CQelPAppointment* pApp = pList->GetAt(i);
            if (pApp == NULL || (bDate && !IsAppointmentInDate(*pApp, date))) continue;
            CRect band = rect;
            BOOL bFull = bFullVisible;
            if (DayViewIsAllDayClass(*pApp)) {
                band.top -= m_nAllDayHeight;
                band.bottom = band.top + m_nAllDayHeight;
                bFull = TRUE;
            }
            const CRect r = pApp->GetRectDraw(date);
            CRect in;
            in.IntersectRect(r, band);
            const BOOL visible = bFull ? (in.Height() == r.Height() && in.bottom < band.bottom) : in.Height() >= 2;
            pApp->SetVisibleDraw(visible, date);
        }
    }
}

void CQelPPlannerViewDay::ClearVisibleUpDownIcons() {
    CQelPPlannerView::ClearVisibleUpDownIcons();
    m_AllDayUpRects.RemoveAll();
    m_AllDayDownRects.RemoveAll();
}

void CQelPPlannerViewDay::CheckVisibleUpDownIcons(BOOL /*bFullVisible*/) {
    ClearVisibleUpDownIcons();
    if (GetPlanner() == NULL) return;
    const CSize icon = GetPlanner()->GetImageSize();
    if (icon.cx == 0 && icon.cy == 0) return;
    const CQelPAppointmentArray* pQuery = GetQueryAppointments();
    const BOOL bDraged = IsDragedIncluded();
    if ((pQuery == NULL || pQuery->GetSize() == 0) && !bDraged) return;
    const CQelPAppointmentArray* lists[2] = {pQuery, bDraged ? &m_DragedApps : NULL};
    const int days = (int)std::min<INT_PTR>(GetViewDuration(), m_ViewRects.GetSize());
    const BYTE both = QelPlannerHiddenAbove | QelPlannerHiddenBelow;
    for (int pass = 0; pass < 2; pass++) {
        const BOOL bAllDayPass = pass == 0;
        for (int d = 0; d < days; d++) {
            const COleDateTime date = QelAddDays(m_DateStart, d);
            CRect area = m_ViewRects[d];
            if (bAllDayPass) {
                area.top -= m_nAllDayHeight;
                area.bottom = area.top + m_nAllDayHeight;
            }
            if (area.left == 0 && area.top == 0 && area.right == 0 && area.bottom == 0) continue;
            BYTE found = 0;
            for (int l = 0; l < 2 && found != both; l++) {
                const CQelPAppointmentArray* pList = lists[l];
                if (pList == NULL) continue;
                for (INT_PTR i = 0; i < pList->GetSize() && found != both; i++) {
                    const CQelPAppointment* pApp = pList->GetAt(i);
                    if (pApp == NULL || DayViewIsAllDayClass(*pApp) != bAllDayPass) continue;
                    if (!IsAppointmentInDate(*pApp, date) || pApp->IsVisibleDraw(date)) continue;
                    if (l == 0 && bDraged && IsReplacedByDragedCopy(pApp)) continue;
                    const CRect r = pApp->GetRectDraw(date);
                    if (bAllDayPass) {
                        if (r.top < area.top)
                            found |= QelPlannerHiddenAbove;
                        else if (area.bottom < r.bottom)
                            found |= QelPlannerHiddenBelow;
                    } else if (r.bottom <= area.top) {
                        found |= QelPlannerHiddenAbove;
                    } else if (area.bottom <= r.top + 1) {
                        // Below the grid. One squeezed out of its day by the
                        // columns beside it is not below: scrolling would not
                        // show it, so no icon points at it.
                        found |= QelPlannerHiddenBelow;
                    }
                }
            }
            if (found == 0) continue;
            if (bAllDayPass)
                AddAllDayUpDownRect(found, area);
            else
                AddUpDownRect(found, area);
        }
    }
}

BOOL CQelPPlannerViewDay::PlaceUpDownIcons(BYTE nType, const CRect& rectDay, int upTop, int downTop,
                                           CArray<CRect, CRect>& ups, CArray<CRect, CRect>& downs) {
    const CSize icon = GetPlanner() != NULL ? GetPlanner()->GetImageSize() : CSize(0, 0);
    const DWORD flags = GetDrawFlags();
    const BOOL bEdge = (flags & QelPlannerDrawIconsInEveryDay) != 0;
    const int dy = (flags & QelPlannerDrawIconsCentred) ? (m_nRowHeight - icon.cy) / 2 : 0;
    const int right = bEdge ? rectDay.right : m_rectTimeBar.right;
    if ((nType & QelPlannerHiddenAbove) && (bEdge || ups.GetSize() == 0)) {
        const int top = bEdge ? rectDay.top + dy : upTop;
        ups.Add(CRect(right - icon.cx, top, right, top + icon.cy));
    }
    if ((nType & QelPlannerHiddenBelow) && (bEdge || downs.GetSize() == 0)) {
        const int top = bEdge ? rectDay.bottom - icon.cy - dy - 1 : downTop;
        downs.Add(CRect(right - icon.cx, top, right, top + icon.cy));
    }
    return bEdge;
}

BOOL CQelPPlannerViewDay::AddUpDownRect(BYTE nType, const CRect& rectDay) {
    const int ih = GetPlanner() != NULL ? GetPlanner()->GetImageSize().cy : 0;
    return PlaceUpDownIcons(nType, rectDay, m_rectTimeBar.top + m_nHeaderHeight + m_nAllDayHeight + 1,
                            m_rectTimeBar.bottom - ih - 1, m_UpRects, m_DownRects);
}

BOOL CQelPPlannerViewDay::AddAllDayUpDownRect(BYTE nType, const CRect& rectDay) {
    const int ih = GetPlanner() != NULL ? GetPlanner()->GetImageSize().cy : 0;
    return PlaceUpDownIcons(nType, rectDay, m_rectTimeBar.top + m_nHeaderHeight + 1,
                            m_rectTimeBar.top + m_nHeaderHeight + m_nAllDayHeight - ih - 1, m_AllDayUpRects,
                            m_AllDayDownRects);
}

// ---- hit testing, mouse, scrolling and keys ---------------------------------------------

namespace {
BOOL DayViewInRects(const CArray<CRect, CRect>& rects, const CPoint& point) {
    for (INT_PTR i = 0; i < rects.GetSize(); i++)
        if (rects[i].PtInRect(point)) return TRUE;
    return FALSE;
}

// A selection end of second 59 taken back to the start of its row.
COleDateTime DayViewRowStart(const COleDateTime& date, int rowMinutes) {
    return date.GetSecond() == 59 ? date - COleDateTimeSpan(0, 0, rowMinutes - 1, 59) : date;
}
}  // namespace

int CQelPPlannerViewDay::HitTestArea(const CPoint& point) const {
    int hit = QelPlannerHitNone;
    const BOOL bInBar = m_rectTimeBar.PtInRect(point);
    if (bInBar) {
        if (point.y > m_rectTimeBar.top + m_nHeaderHeight + m_nAllDayHeight) hit = QelPlannerHitTimeBar;
    } else if (point.x >= m_rectApps.left && point.x <= m_rectApps.right) {
        if (point.y >= 0 && point.y < m_nHeaderHeight)
            hit = QelPlannerHitHeader;
        else if (point.y >= m_nHeaderHeight && point.y < m_nHeaderHeight + m_nAllDayHeight)
            hit = QelPlannerHitAllDay;
        else if (m_rectApps.PtInRect(point))
            hit = QelPlannerHitClient;
    }
    if (GetDrawFlags() & QelPlannerDrawNoUpDownIcons) return hit;
    if (hit == QelPlannerHitTimeBar || hit == QelPlannerHitClient) {
        if (DayViewInRects(m_UpRects, point)) return QelPlannerHitUpIcon;
        if (DayViewInRects(m_DownRects, point)) return QelPlannerHitDownIcon;
    } else if (hit == QelPlannerHitAllDay || (bInBar && hit == QelPlannerHitNone)) {
        if (DayViewInRects(m_AllDayUpRects, point)) return QelPlannerHitUpIcon;
        if (DayViewInRects(m_AllDayDownRects, point)) return QelPlannerHitDownIcon;
    }
    return hit;
}

int CQelPPlannerViewDay::HitTest(const CPoint& point) const {
    const int hit = HitTestArea(point);
    if (hit == QelPlannerHitClient || hit == QelPlannerHitAllDay) {
        const int app = HitTestAppointment(point);
        if (app != QelPlannerHitNone) return app;
    }
    return hit;
}

BOOL CQelPPlannerViewDay::OnLButtonDown(UINT nFlags, CPoint point) {
    const int hit = HitTest(point);
    if (hit < QelPlannerHitHeader || hit > QelPlannerHitResourceCaption)
        return CQelPPlannerView::OnLButtonDown(nFlags, point);
    CQelPAppointmentList* pSelected = GetSelectedAppointments();
    const BOOL bCleared = pSelected != NULL && !pSelected->IsEmpty();
    if (bCleared) ClearAppointmentSelection(FALSE);
    const UINT resource = GetResourceFromPoint(point);
    const COleDateTime day = QelDateOnly(GetDateFromPoint(point));
    if (day.GetStatus() != COleDateTime::valid || QelIsEmptyDate(day)) {
        if (bCleared) RedrawPlanner();
        return TRUE;
    }
    COleDateTime start = day;
    COleDateTime end = day + kDayViewLastSecond;
    const COleDateTime lo = m_Selection[0] < m_Selection[1] ? m_Selection[0] : m_Selection[1];
    const COleDateTime hi = m_Selection[0] < m_Selection[1] ? m_Selection[1] : m_Selection[0];
    if (IsSameDay(day, m_Date) && lo == start && hi == end && resource == GetCurrentResourceID()) {
        if (bCleared) RedrawPlanner();
        return TRUE;
    }
    if (nFlags & MK_SHIFT) {
        const COleDateTime from = QelDateOnly(m_Selection[0]);
        if (from > day)
            end = from + kDayViewLastSecond;
        else
            start = from;
    }
    m_Date = day;
    SetCurrentResourceID(resource, FALSE, TRUE);
    SetSelection(start, end, TRUE);
    if (bCleared) RedrawPlanner();
    return TRUE;
}

BOOL CQelPPlannerViewDay::OnMouseMove(UINT nFlags, CPoint point) {
    if (!IsCaptured() || IsDragDrop() || m_pCapturedApp != NULL) return CQelPPlannerView::OnMouseMove(nFlags, point);
    const int hit = HitTest(point);
    if (hit < QelPlannerHitHeader || hit > QelPlannerHitResourceCaption)
        return CQelPPlannerView::OnMouseMove(nFlags, point);
    const COleDateTime date = GetDateFromPoint(point);
    if (QelIsEmptyDate(date)) return TRUE;
    if (date == m_dtCaptureCurrent && hit == m_nCaptureArea) return TRUE;
    m_dtCaptureCurrent = date;
    m_nCaptureArea = hit;
    const COleDateTime from = QelDateOnly(m_Selection[0]);
    const COleDateTime day = QelDateOnly(date);
    if (from > day)
        SetSelection(day, from + kDayViewLastSecond, TRUE);
    else
        SetSelection(from, day + kDayViewLastSecond, TRUE);
    return TRUE;
}

int CQelPPlannerViewDay::ClampScroll(int position, int total, int page) {
    return std::max(std::min(position, total - page + 1), 0);
}

BOOL CQelPPlannerViewDay::ScrollTo(int position, BOOL bHeader) {
    int& offset = bHeader ? m_nHeaderScrollOffset : m_nScrollOffset;
    const int clamped = bHeader ? ClampScroll(position, m_nHeaderScrollTotal, m_nHeaderScrollPage)
                                : ClampScroll(position, m_nScrollTotal, m_nScrollPage);
    if (clamped == offset) return FALSE;
    offset = clamped;
    CScrollBar* pBar = bHeader && GetPlanner() != NULL ? GetPlanner()->GetHeaderScrollBarCtrl(SB_VERT) : NULL;
    return CQelPPlannerView::OnVScroll(SB_THUMBPOSITION, (UINT)clamped, pBar);
}

BOOL CQelPPlannerViewDay::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (nSBCode > SB_BOTTOM) return FALSE;
    const BOOL bHeader =
        pScrollBar != NULL && GetPlanner() != NULL && pScrollBar == GetPlanner()->GetHeaderScrollBarCtrl(SB_VERT);
    const int position = bHeader ? m_nHeaderScrollOffset : m_nScrollOffset;
    const int page = bHeader ? m_nHeaderScrollPage : m_nScrollPage;
    const int total = bHeader ? m_nHeaderScrollTotal : m_nScrollTotal;
    int target = position;
    switch (nSBCode) {
    case SB_LINEUP: target = position - 1; break;
    case SB_LINEDOWN: target = position + 1; break;
    case SB_PAGEUP: target = position - page; break;
    case SB_PAGEDOWN: target = position + page; break;
    case SB_TOP: target = 0; break;
    case SB_BOTTOM: target = total; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: target = (int)nPos; break;
    default: return FALSE;
    }
    return ScrollTo(target, bHeader);
}

BOOL CQelPPlannerViewDay::ScrollToAppointment(CQelPAppointment* pApp, BOOL bPartialOK) {
    if (pApp == NULL) return FALSE;
    const BOOL bAllDay = DayViewIsAllDayClass(*pApp);
    if (bAllDay && (GetPlanner() == NULL || !GetPlanner()->IsHeaderScrollingEnabled())) return TRUE;
    const CQelPAppointmentDSExMap& pieces = pApp->GetDrawPieces();
    CRect rect = pieces.GetCount() > 0 ? pieces.GetAt(0).pDS->GetRect() : pApp->GetRectDraw();
    BOOL bVisible = pieces.GetCount() > 0 ? pieces.GetAt(0).pDS->IsVisible() : pApp->IsVisibleDraw();
    if (bPartialOK && pieces.GetCount() > 0) {
        for (INT_PTR i = 0; i < pieces.GetCount(); i++)
            if (pieces.GetAt(i).pDS->IsVisible()) return TRUE;
    }
    if (rect.IsRectEmpty() || m_ViewRects.GetSize() == 0) return FALSE;
    const CRect first = m_ViewRects[0];
    const int top = bAllDay ? first.top + 1 - m_nAllDayHeight : first.top;
    const int bottom = bAllDay ? first.top : first.bottom;
    const int pitch = std::max(bAllDay ? m_nRowHeight + 2 : m_nRowHeight, 1);
    const int page = bAllDay ? m_nHeaderScrollPage : m_nScrollPage;
    const int position = bAllDay ? m_nHeaderScrollOffset : m_nScrollOffset;
    rect.OffsetRect(0, 1);
    if (bVisible && (bPartialOK || (rect.top >= top && rect.bottom <= bottom))) return TRUE;
    const int rows = (rect.top < top || rect.Height() > bottom - top) ? (rect.top - top) / pitch
                                                                      : (rect.bottom - top) / pitch - page;
    return ScrollTo(position + rows, bAllDay);
}

BOOL CQelPPlannerViewDay::EditAppointment(CQelPAppointment* pApp) {
    if (pApp == NULL || GetPlanner() == NULL || GetPlanner()->GetSafeHwnd() == NULL) return FALSE;
    // All-day ones sit above the grid.
    if (pApp->GetRectEdit().top < m_rectApps.top && !DayViewIsAllDayClass(*pApp)) return FALSE;
    return pApp->BeginEdit(GetPlanner());
}

DROPEFFECT CQelPPlannerViewDay::OnDragScroll(DWORD, CPoint) { return DROPEFFECT_SCROLL; }

// ---- drag feedback ---------------------------------------------------------------------------

namespace {
// Two drag dates are the same place: both null, or both valid within half a
// second; invalid dates never match.
BOOL DayViewSameDragDate(const COleDateTime& a, const COleDateTime& b) {
    if (a.GetStatus() != b.GetStatus()) return FALSE;
    if (a.GetStatus() == COleDateTime::null) return TRUE;
    return a.GetStatus() == COleDateTime::valid && std::fabs(a.m_dt - b.m_dt) < OLE_DATETIME_HALFSECOND;
}
}  // namespace

BOOL CQelPPlannerViewDay::StoreDragPlace(const CPoint& point, DragPlaceChange& change) {
    const COleDateTime date = GetDateFromPoint(point);
    if (!QelIsEmptyDate(date) && !DayViewSameDragDate(date, m_dtCaptureCurrent)) {
        m_dtCaptureCurrent = date;
        change.date = TRUE;
    }
    const int area = HitTestArea(point);
    // The captions and the resource names above the all-day area count as it.
    const BOOL bStillAllDay =
        m_nCaptureArea == QelPlannerHitAllDay && (area == QelPlannerHitHeader || area == QelPlannerHitResourceCaption);
    if (area != m_nCaptureArea && !bStillAllDay) {
        m_nCaptureArea = area;
        change.area = TRUE;
    }
    const UINT resource = GetResourceFromPoint(point);
    if (resource != m_nCaptureResource) {
        m_nCaptureResource = resource;
        change.resource = TRUE;
    }
    return change.date || change.area || change.resource;
}

BOOL CQelPPlannerViewDay::DragChangeOf(const DragPlaceChange& change, int oldArea, DROPEFFECT effect,
                                       DROPEFFECT lastEffect) const {
    const BOOL bAllDayNow = m_nCaptureArea == QelPlannerHitAllDay;
    const BOOL bEffectChanged = effect != lastEffect;
    if ((change.area && (oldArea == QelPlannerHitAllDay || bAllDayNow)) ||
        (bEffectChanged && m_nCaptureAreaStart == QelPlannerHitAllDay && bAllDayNow) ||
        (bEffectChanged && lastEffect == DROPEFFECT_NONE && bAllDayNow) ||
        ((change.date || change.resource) && bAllDayNow))
        return QelPlannerDragChangedAllDay;
    return QelPlannerDragChanged;
}

DROPEFFECT CQelPPlannerViewDay::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    DROPEFFECT effect = GetDropEffect(dwKeyState, point);
    const DROPEFFECT lastEffect = GetDragDropEffect();
    const BOOL matched = IsCaptureMatched();
    const int oldArea = m_nCaptureArea;
    m_bDragChanged = FALSE;

    DragPlaceChange change;
    const BOOL bMoved = effect != DROPEFFECT_NONE && StoreDragPlace(point, change);
    if (effect == lastEffect && !bMoved) {
        if (IsCaptureMatched() != matched) m_bDragChanged = DragChangeOf(change, oldArea, effect, lastEffect);
        return effect;
    }

    EmptyDragAppointments();
    const BOOL noneChange = lastEffect != DROPEFFECT_NONE && oldArea == QelPlannerHitAllDay
                                ? QelPlannerDragChangedAllDay
                                : QelPlannerDragChanged;
    if (effect == DROPEFFECT_NONE) {
        m_bDragChanged = noneChange;
        return DROPEFFECT_NONE;
    }
    CFile* pFile = pDataObject != NULL && GetPlanner() != NULL
                       ? pDataObject->GetFileData(CQelPPlannerManagerCtrl::GetClipboardFormat())
                       : NULL;
    if (pFile == NULL) return DROPEFFECT_NONE;
    CQelPAppointmentArray loaded;
    const BOOL fromHere = IsDragDrop();
    GetPlanner()->LoadAppointments(pFile, loaded, GetPlanner()->GetType(),
                                   fromHere ? QelEmptyDate() : m_dtCaptureCurrent);
    delete pFile;
    if (loaded.GetSize() == 0) {
        m_bDragChanged = DragChangeOf(change, oldArea, effect, lastEffect);
        return effect;
    }
    if (fromHere) {
        if (m_dtCaptureStart < m_dtCaptureCurrent)
            CQelPPlannerManagerCtrl::ShiftAppointments(loaded, m_dtCaptureCurrent - m_dtCaptureStart, TRUE);
        else if (m_dtCaptureCurrent < m_dtCaptureStart)
            CQelPPlannerManagerCtrl::ShiftAppointments(loaded, m_dtCaptureStart - m_dtCaptureCurrent, FALSE);
    }
    const BOOL bOverAllDay = m_nCaptureArea == QelPlannerHitAllDay;
    for (INT_PTR i = 0; i < loaded.GetSize(); i++) {
        CQelPAppointment* pApp = loaded[i];
        pApp->SetSelected(TRUE);
        // Over the all-day area a timed appointment previews as all-day on
        // the hovered day; over the rows a long one as a moment there.
        if (pApp->IsLong() != bOverAllDay) {
            pApp->SetAllDay(bOverAllDay);
            pApp->SetInterval(m_dtCaptureCurrent, m_dtCaptureCurrent);
        }
        pApp->SetResourceID(m_nCaptureResource);
        m_pDragAppointments->Add(pApp);
    }
    m_pDragAppointments->Query(m_DragedApps, m_DateStart, m_DateEnd);

    const DROPEFFECT keys = GetDropEffect(dwKeyState);
    if (keys != effect) {
        if (keys == DROPEFFECT_NONE) {
            EmptyDragAppointments();
            m_bDragChanged = noneChange;
            return DROPEFFECT_NONE;
        }
        effect = keys;
    }
    m_bDragChanged = DragChangeOf(change, oldArea, effect, lastEffect);
    return effect;
}

int CQelPPlannerViewDay::MinutesOfHourValue(double value) { return (int)((value - (int)value) * 100 + 0.05); }

BOOL CQelPPlannerViewDay::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
    if (m_pCapturedApp != NULL) {
        if (GetPlanner() != NULL && GetPlanner()->GetSafeHwnd() != NULL) GetPlanner()->SendMessage(WM_CANCELMODE);
        return TRUE;
    }
    if (GetPlanner() == NULL) return FALSE;
    const BOOL bShift = ::GetKeyState(VK_SHIFT) < 0;
    const int m = GetMinutesPerRow();
    const COleDateTimeSpan row(0, 0, m, 0);
    COleDateTime anchor = DayViewRowStart(m_Selection[0], m);
    COleDateTime focus = DayViewRowStart(m_Selection[1], m);
    const COleDateTime lower = m_Selection[0] < m_Selection[1] ? m_Selection[0] : m_Selection[1];
    const COleDateTime upper = m_Selection[0] < m_Selection[1] ? m_Selection[1] : m_Selection[0];
    const COleDateTime firstVisible = DayViewAtTime(m_DateStart, GetFirstViewHour(), 0, 0);
    const COleDateTime lastVisible = DayViewAtTime(m_DateEnd, GetLastViewHour(), 59, 59);
    const int days = GetViewDuration();

    switch (nChar) {
    case VK_PRIOR:
    case VK_NEXT: {
        const int before = m_nScrollOffset;
        OnVScroll(nChar == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN, 0, NULL);
        if (m_nScrollOffset == before)
            focus = nChar == VK_PRIOR ? DayViewAtTime(m_Date, 0, 0, 0) : DayViewAtTime(m_Date, 23, 60 - m, 0);
        else
            focus += COleDateTimeSpan(0, 0, (nChar == VK_PRIOR ? -1 : 1) * m_nScrollPage * m, 0);
        if (!bShift) anchor = focus;
        break;
    }
    case VK_HOME:
    case VK_END: {
        if (nChar == VK_HOME) {
            focus = GetFirstWorkingRow(m_Date);
        } else {
            const double lastView = GetPlanner()->GetLastViewHourValue();
            const double lastWork = GetPlanner()->GetLastWorkingHourValue();
            int hour = lastView < lastWork ? (int)lastView + 1 : (int)lastWork;
            int minute = (lastView < lastWork ? MinutesOfHourValue(lastView) : MinutesOfHourValue(lastWork)) / m * m;
            if (minute < m) {
                hour--;
                minute = 60;
            }
            focus = QelDateOnly(m_Date) + COleDateTimeSpan(0, hour, minute - m, 0);
        }
        if (!bShift) anchor = focus;
        const int index = ((focus.GetHour() - GetFirstViewHour()) * 60 + focus.GetMinute()) / m;
        if (index < m_nScrollOffset || index > m_nScrollOffset + m_nScrollPage)
            OnVScroll(SB_THUMBPOSITION, (UINT)std::max(nChar == VK_HOME ? index : index + 1 - m_nScrollPage, 0), NULL);
        break;
    }
    case VK_LEFT:
    case VK_RIGHT: {
        const BOOL bLeft = nChar == VK_LEFT;
        COleDateTimeSpan step(1, 0, 0, 0);
        BOOL bFromEdge = FALSE;
        const COleDateTime& ref = bShift ? focus : (bLeft ? lower : upper);
        if (bLeft && IsSameDay(ref, m_DateStart)) {
            step = m_DateStart - GetPrevDate();
            bFromEdge = TRUE;
        } else if (!bLeft && IsSameDay(ref, m_DateEnd)) {
            step = GetNextDate() - m_DateStart;
            bFromEdge = TRUE;
        }
        focus = bLeft ? focus - step : focus + step;
        if (!bShift || bFromEdge) anchor = bLeft ? anchor - step : anchor + step;
        return FinishArrowKey(nChar, anchor, focus);
    }
    case VK_UP:
    case VK_DOWN: {
        const COleDateTime old = focus;
        if (nChar == VK_UP) {
            focus -= row;
            if (focus < firstVisible)
                focus =
                    days > 1 ? old - (m_DateStart - GetPrevDate()) : DayViewAtTime(m_Date, GetFirstViewHour(), 0, 0);
        } else {
            focus += row;
            if (focus > lastVisible)
                focus = days > 1 ? old + (GetNextDate() - m_DateStart)
                                 : DayViewAtTime(m_Date, GetLastViewHour(), 60 - m, 0);
        }
        if (!bShift || !IsSameDay(old, focus)) anchor = focus;
        return FinishArrowKey(nChar, anchor, focus);
    }
    default: return FALSE;
    }
    SetSelection(anchor, focus, TRUE);
    return TRUE;
}

BOOL CQelPPlannerViewDay::FinishArrowKey(UINT nChar, const COleDateTime& anchor, const COleDateTime& focus) {
    if (!IsSameDay(focus, m_Date)) {
        m_Date = QelDateOnly(focus);
        if (m_Date < m_DateStart || m_Date > m_DateEnd) {
            const int days = GetViewDuration();
            m_DateStart = CalculateDateStart(m_Date);
            m_DateEnd = QelAddDays(m_DateStart, days - 1) + kDayViewLastSecond;
            QueryAppointments();
            AdjustLayout(FALSE);
            SetSelection(anchor, focus, TRUE);
            return TRUE;
        }
    }
    if (m_nScrollTotal == 0) return TRUE;
    if (nChar == VK_LEFT || nChar == VK_RIGHT) {
        SetSelection(anchor, focus, TRUE);
        return TRUE;
    }
    const COleDateTime& lower = anchor < focus ? anchor : focus;
    const COleDateTime& upper = anchor < focus ? focus : anchor;
    const BOOL bOutside =
        nChar == VK_UP ? GetDayRect(lower).top < m_rectApps.top : GetDayRect(upper).bottom > m_rectApps.bottom;
    SetSelection(anchor, focus, !bOutside);
    if (bOutside) OnVScroll(nChar == VK_UP ? SB_LINEUP : SB_LINEDOWN, 0, NULL);
    return TRUE;
}
