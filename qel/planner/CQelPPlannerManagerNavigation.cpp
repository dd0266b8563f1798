// CQelPPlannerManagerCtrl: switching the view type, moving to a date or a
// date interval, and the linked month calendar, which selects the days the
// planner shows and marks the days that have appointments. Every move runs
// with the window's redrawing off and switches it on again on every path.
#include "CQelPAppointment.h"
#include "CQelPCalendar.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerView.h"
#include "QelPlannerDates.h"
#include "QelRegisteredMessages.h"

namespace {
// A week shown from its Monday ends 6 days 23:59:59 later.
const double kWeekSpanDays = 6.999988425925926;

// Whether the date lies in [first, last] (false for a date that is not valid).
BOOL IsDateInShownRange(const COleDateTime& date, const COleDateTime& first, const COleDateTime& last) {
    return !(date < first) && !(date > last) && date.GetStatus() == COleDateTime::valid;
}
}  // namespace

void CQelPPlannerManagerCtrl::SetRedraw(BOOL bRedraw) {
    if (GetSafeHwnd() != NULL) SendMessage(WM_SETREDRAW, bRedraw, 0);
}

BOOL CQelPPlannerManagerCtrl::IsDayLikeType(int nType) {
    return nType == QelPlannerViewDay || nType == QelPlannerViewWorkWeek || nType == QelPlannerViewMulti;
}

void CQelPPlannerManagerCtrl::MoveSelectionToViewDate(const COleDateTime& oldStart, const COleDateTime& oldEnd) {
    CQelPPlannerView* pView = m_pCurrentView;
    const BOOL bForward = oldStart < oldEnd;
    const COleDateTimeSpan length = bForward ? oldEnd - oldStart : oldStart - oldEnd;
    const COleDateTime day = pView->GetDate();
    COleDateTime start = oldStart;
    COleDateTime moved;
    moved.SetDateTime(day.GetYear(), day.GetMonth(), day.GetDay(), oldStart.GetHour(), oldStart.GetMinute(),
                      oldStart.GetSecond());
    if (!(moved == start)) start = moved;
    COleDateTime end = start;
    if (bForward)
        end = start + length;
    else
        start = start - length;
    if (!IsDateInShownRange(start, pView->GetDateStart(), pView->GetDateEnd()) ||
        !IsDateInShownRange(end, pView->GetDateStart(), pView->GetDateEnd())) {
        start = GetFirstWorkingSlot(QelDateOnly(start));
        end = start;
    }
    pView->SetSelection(start, end, FALSE);
}

// ---- view type ---------------------------------------------------------------------

void CQelPPlannerManagerCtrl::SetType(int nType, BOOL bRedraw) {
    if (nType == m_nType || nType < 0 || nType >= QelPlannerViewCount || m_pViews[nType] == NULL) return;
    if (nType == QelPlannerViewMulti && !m_bMultiResourceStorage) return;
    SetRedraw(FALSE);
    CQelPAppointmentList kept;
    kept.AddTail(&m_lsSelectedApps);
    CQelPPlannerView* pOldView = m_pCurrentView;
    const int oldType = m_nType;
    COleDateTime selStart = pOldView != NULL ? pOldView->GetSelectionStart() : QelEmptyDate();
    COleDateTime selEnd = pOldView != NULL ? pOldView->GetSelectionEnd() : QelEmptyDate();
    const UINT resourceID = GetCurrentResourceID();

    if (pOldView != NULL) pOldView->OnDeactivate(m_pViews[nType]);
    m_nType = nType;
    m_pCurrentView = m_pViews[nType];
    SetCurrentResourceID(resourceID, FALSE);  // nothing for 0: the storage keeps its own
    m_pCurrentView->OnActivate(this, pOldView);

    if (IsDayLikeType(nType)) {
        CQelPPlannerView* pView = m_pCurrentView;
        if (oldType == QelPlannerViewWeek ||
            !IsDateInShownRange(selStart, pView->GetDateStart(), pView->GetDateEnd()) ||
            !IsDateInShownRange(selEnd, pView->GetDateStart(), pView->GetDateEnd())) {
            selStart = selEnd = GetFirstWorkingSlot(pView->GetDateStart());
        }
        const BOOL bDayAndMulti = (oldType == QelPlannerViewDay && nType == QelPlannerViewMulti) ||
                                  (oldType == QelPlannerViewMulti && nType == QelPlannerViewDay);
        if (bDayAndMulti && pOldView != NULL) pView->SetDateInterval(pOldView->GetDateStart(), pOldView->GetDateEnd());
        pView->SetSelection(selStart, selEnd, FALSE);
    }
    RestoreAppointmentSelection(kept, FALSE);
    SetRedraw(TRUE);
    if (bRedraw && GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    UpdateCalendarSelection();
    UpdateCalendarsState();
    if (m_bNotifyParent) NotifyParent(QelP_PLANNER_TYPE_CHANGED, oldType, nType);
}

// ---- dates -------------------------------------------------------------------------------

void CQelPPlannerManagerCtrl::SetDate(const COleDateTime& date, BOOL bRedraw) {
    CQelPPlannerView* pView = m_pCurrentView;
    if (pView == NULL) return;
    const COleDateTime day = QelDateOnly(date);
    if (day == pView->GetDate()) return;

    if (m_nType == QelPlannerViewWeek || m_nType == QelPlannerViewMonth) {
        if (IsDateInShownRange(day, pView->GetDateStart(), pView->GetDateEnd()) &&
            pView->CalculateDateStart(day) == pView->GetDateStart()) {
            ClearAppointmentSelection(FALSE);
            pView->m_Date = day;
            pView->SetSelection(day, day, TRUE);
        } else {
            pView->SetDate(day);
        }
    } else {
        SetRedraw(FALSE);
        const COleDateTime oldStart = pView->GetSelectionStart();
        const COleDateTime oldEnd = pView->GetSelectionEnd();
        if (GetViewDuration() >= 2 && IsDateInShownRange(day, pView->GetDateStart(), pView->GetDateEnd())) {
            pView->m_Date = day;
        } else {
            const COleDateTime weekEnd =
                QelAddDays(pView->GetDateStart(), m_nWorkWeekDays - 1) + COleDateTimeSpan(0, 23, 59, 59);
            if (m_nType == QelPlannerViewWorkWeek && IsDateInShownRange(day, pView->GetDateStart(), weekEnd)) {
                // The work week already shows the day.
                SetRedraw(TRUE);
                OnDateChanged();
                return;
            }
            pView->SetDate(day);
            if (m_nType == QelPlannerViewWorkWeek && pView->GetDateEnd() < day) pView->m_Date = pView->GetDateStart();
        }
        MoveSelectionToViewDate(oldStart, oldEnd);
        SetRedraw(TRUE);
        if (bRedraw && GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    OnDateChanged();
}

void CQelPPlannerManagerCtrl::SetDateInterval(const COleDateTime& start, const COleDateTime& end, BOOL bRedraw) {
    if (m_pCurrentView == NULL) return;
    const int days = QelDayCount(start, end);
    SetRedraw(FALSE);
    // Nothing below may touch the calendar: it is brought in step at the end.
    CQelPCalendar* pCalendar = m_pWndCalendar;
    m_pWndCalendar = NULL;

    const COleDateTime weekStart = QelStartOfWeek(QelDateOnly(start), GetFirstDayOfWeek() + 1);
    if (days == 6 && QelDateOnly(start) == weekStart && !m_bKeepWeekSelection) {
        SetType(QelPlannerViewWeek, FALSE);
        COleDateTime monday = weekStart;
        while (monday.GetDayOfWeek() != 2) monday = QelAddDays(monday, 1);
        m_pCurrentView->m_DateStart = monday;
        m_pCurrentView->m_DateEnd = monday + COleDateTimeSpan(kWeekSpanDays);
        m_pCurrentView->SetDate(monday);
    } else if (days > 6) {
        SetType(QelPlannerViewMonth, FALSE);
        m_pCurrentView->SetDateInterval(start, end);
    } else {
        const int typeBefore = m_nType;
        const COleDateTime oldStart = m_pCurrentView->GetSelectionStart();
        const COleDateTime oldEnd = m_pCurrentView->GetSelectionEnd();
        SetType(m_nType == QelPlannerViewMulti ? QelPlannerViewMulti : QelPlannerViewDay, FALSE);
        m_pCurrentView->SetDateInterval(start, end);
        if (IsDayLikeType(typeBefore)) MoveSelectionToViewDate(oldStart, oldEnd);
    }

    SetRedraw(TRUE);
    if (bRedraw && GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    m_pWndCalendar = pCalendar;
    OnDateChanged();
}

// ---- the linked calendar ---------------------------------------------------------------------

void CQelPPlannerManagerCtrl::SetCalendar(CQelPCalendar* pCalendar) {
    if (pCalendar == m_pWndCalendar) return;
    CQelPCalendar* pOld = m_pWndCalendar;
    m_pWndCalendar = pCalendar;
    m_dtCalendarFirst = m_dtCalendarLast = QelEmptyDate();
    if (pOld != NULL && pOld->GetPlanner() == this) pOld->SetPlanner(NULL);
    if (pCalendar != NULL) {
        pCalendar->SetPlanner(this);
        UpdateCalendar();
    }
}

CQelPCalendar* CQelPPlannerManagerCtrl::CalendarToUpdate(CQelPCalendar* pCalendar) const {
    if (pCalendar == NULL) pCalendar = m_pWndCalendar;
    return pCalendar != NULL && pCalendar->GetSafeHwnd() != NULL ? pCalendar : NULL;
}

void CQelPPlannerManagerCtrl::UpdateCalendar(CQelPCalendar* pCalendar) {
    pCalendar = CalendarToUpdate(pCalendar);
    if (pCalendar == NULL) return;
    UpdateCalendarSelection(pCalendar);
    if (pCalendar->m_FirstVisibleDay == m_dtCalendarFirst && pCalendar->m_LastVisibleDay == m_dtCalendarLast) return;
    m_dtCalendarFirst = pCalendar->m_FirstVisibleDay;
    m_dtCalendarLast = pCalendar->m_LastVisibleDay;
    UpdateCalendarsState(pCalendar);
}

void CQelPPlannerManagerCtrl::UpdateCalendarSelection(CQelPCalendar* pCalendar) {
    pCalendar = CalendarToUpdate(pCalendar);
    if (pCalendar == NULL || m_pCurrentView == NULL) return;
    CList<COleDateTime, COleDateTime&> selected;
    pCalendar->GetSelectedDates(selected);
    COleDateTime earliest, latest;
    for (POSITION pos = selected.GetHeadPosition(); pos != NULL;) {
        const COleDateTime day = selected.GetNext(pos);
        if (earliest.m_dt == 0 || day < earliest) earliest = day;
        if (latest.m_dt == 0 || day > latest) latest = day;
    }
    COleDateTime first = QelDateOnly(GetDateStart());
    const int count = GetViewDuration();
    if (m_nType == QelPlannerViewWeek || m_nType == QelPlannerViewMonth) {
        // The week and month views start their rows on Monday where the week
        // would start on Sunday (the month view only with a compressed weekend).
        int firstDay = GetFirstDayOfWeek() + 1;
        if (firstDay == 1 && (m_nType == QelPlannerViewWeek || IsCompressWeekend())) firstDay = 2;
        first = QelStartOfWeek(first, firstDay);
    }
    if (earliest == first && latest == QelAddDays(first, count - 1)) return;
    CList<COleDateTime, COleDateTime&> days;
    for (int i = 0; i < count; i++) {
        COleDateTime day = QelAddDays(first, i);
        days.AddTail(day);
    }
    pCalendar->SetSelectedDates(days, FALSE, TRUE);
}

void CQelPPlannerManagerCtrl::UpdateCalendarsState(CQelPCalendar* pCalendar) {
    pCalendar = CalendarToUpdate(pCalendar);
    if (pCalendar == NULL) return;
    CQelPAppointmentArray shown;
    // Through the end of the last displayed day, so that its occurrences,
    // which start later than its midnight, are marked too.
    QueryAppointments(shown, pCalendar->m_FirstVisibleDay,
                      QelDateOnly(pCalendar->m_LastVisibleDay) + COleDateTimeSpan(0, 23, 59, 59));
    CArray<COleDateTime, COleDateTime&> marks;
    for (INT_PTR i = 0; i < shown.GetSize(); i++) {
        const CQelPAppointment* pApp = shown[i];
        if (pApp == NULL || pApp->IsAllDay()) continue;
        COleDateTime day = QelDateOnly(pApp->GetStart());
        marks.Add(day);
        // A finish at midnight belongs to the day before.
        COleDateTime finish = pApp->GetFinish();
        if (finish == QelDateOnly(finish)) finish = finish - COleDateTimeSpan(0, 0, 0, 1);
        const COleDateTime lastDay = QelDateOnly(finish);
        for (day = QelAddDays(day, 1); !(day > lastDay); day = QelAddDays(day, 1)) marks.Add(day);
    }
    for (INT_PTR i = 0; i < shown.GetSize(); i++)
        if (shown[i] != NULL && shown[i]->IsRecurrenceClone()) delete shown[i];
    pCalendar->SetMarkedDates(marks, TRUE);
}
