// CQelPPlannerViewDay: the date range, the selection snapped to rows and the
// activation of the day view.
#include <algorithm>

#include "CQelPGraphicsManagerGDI.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerViewDay.h"
#include "CQelPVisualManager.h"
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

CQelPPlannerViewDay::CQelPPlannerViewDay() { m_DateEnd = m_DateStart + kDayViewLastSecond; }

int CQelPPlannerViewDay::GetMinutesPerRow() const {
    return GetTimeDeltaInMinutes(GetPlanner() != NULL ? GetPlanner()->GetTimeScale() : 0);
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
    // start still shows the end's day.
    m_DateStart = QelDateOnly(date1);
    m_DateEnd = QelDateOnly(date2);
    SetDate(date1);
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

// ---- layout, painting and keys of this build -----------------------------------------

void CQelPPlannerViewDay::AdjustLayout(CDC* /*pDC*/, const CRect& rectClient) { m_rectApps = rectClient; }

void CQelPPlannerViewDay::AdjustRects() {
    const int days = GetViewDuration();
    if (days <= 0) {
        m_ViewRects.RemoveAll();
        m_DayFullySelected.RemoveAll();
        return;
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
}

void CQelPPlannerViewDay::AdjustAppointments() { ClearVisibleUpDownIcons(); }

void CQelPPlannerViewDay::OnPaint(CDC* pDC, const CRect& rectClient) {
    OnDrawClient(pDC, rectClient);
    UpdateToolTips();
}

void CQelPPlannerViewDay::OnDrawClient(CDC* pDC, const CRect& /*rect*/) { FillDayCells(pDC); }

BOOL CQelPPlannerViewDay::OnKeyDown(UINT, UINT, UINT) { return FALSE; }
