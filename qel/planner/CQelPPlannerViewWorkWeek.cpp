// CQelPPlannerViewWorkWeek: the work week's range and its activation.
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerViewWorkWeek.h"
#include "QelPlannerDates.h"

IMPLEMENT_DYNCREATE(CQelPPlannerViewWorkWeek, CQelPPlannerViewDay)

namespace {
const COleDateTimeSpan kWorkWeekLastSecond(0, 23, 59, 59);
const int kWorkWeekDefaultDays = 5;
const int kWorkWeekStep = 7;  // days of one step forward or back
}  // namespace

CQelPPlannerViewWorkWeek::CQelPPlannerViewWorkWeek() {
    m_DateEnd = QelAddDays(m_DateStart, kWorkWeekDefaultDays - 1) + kWorkWeekLastSecond;
}

COleDateTime CQelPPlannerViewWorkWeek::GetWorkWeekEnd(const COleDateTime& start,
                                                      const CQelPPlannerManagerCtrl* pPlanner) {
    const int days = pPlanner != NULL ? pPlanner->GetWorkWeekDays() : kWorkWeekDefaultDays;
    return QelAddDays(start, days - 1) + kWorkWeekLastSecond;
}

COleDateTime CQelPPlannerViewWorkWeek::CalculateDateStart(const COleDateTime& date) const {
    return QelMondayOnOrBefore(QelDateOnly(date));
}

COleDateTime CQelPPlannerViewWorkWeek::GetNextDate() const { return QelAddDays(m_DateStart, kWorkWeekStep); }

COleDateTime CQelPPlannerViewWorkWeek::GetPrevDate() const { return QelAddDays(m_DateStart, -kWorkWeekStep); }

void CQelPPlannerViewWorkWeek::SetDate(const COleDateTime& date) {
    const COleDateTime day = QelDateOnly(date);
    m_DateStart = CalculateDateStart(day);
    m_DateEnd = GetWorkWeekEnd(m_DateStart, GetPlanner());
    CQelPPlannerView::SetDate(day);
}

void CQelPPlannerViewWorkWeek::OnActivate(CQelPPlannerManagerCtrl* pPlanner, const CQelPPlannerView* pOldView) {
    if (pOldView != NULL) m_Date = pOldView->GetDate();
    m_DateStart = CalculateDateStart(m_Date);
    m_DateEnd = GetWorkWeekEnd(m_DateStart, pPlanner);
    CQelPPlannerView::OnActivate(pPlanner, NULL);
    const int minutes = GetMinutesPerRow();
    COleDateTime start;
    const int minute = pPlanner != NULL ? pPlanner->GetFirstViewWorkingMinute() : 0;
    start.SetDateTime(m_DateStart.GetYear(), m_DateStart.GetMonth(), m_DateStart.GetDay(),
                      pPlanner != NULL ? pPlanner->GetFirstViewWorkingHour() : 0, minute / minutes * minutes, 0);
    SetSelection(start, start + COleDateTimeSpan(0, 0, minutes, 0) - COleDateTimeSpan(0, 0, 0, 1), TRUE);
}

CString CQelPPlannerViewWorkWeek::GetAccName() const { return L"Work Week View"; }
