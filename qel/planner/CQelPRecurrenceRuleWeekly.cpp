#include "CQelPAppointmentProperty.h"
#include "CQelPAppointmentPropertyList.h"
#include "CQelPRecurrenceRuleWeekly.h"
#include "QelPlannerDates.h"

IMPLEMENT_SERIAL(CQelPRecurrenceRuleWeekly, CQelPRecurrenceBaseRule, VERSIONABLE_SCHEMA | 2)

namespace {
const DWORD kWeeklySunday = 64;  // the highest day bit

// The week number (Monday 1 .. Sunday 7) of a mask bit.
int WeekNumberOfDayBit(DWORD bit) { return QelWeekNumberOfCalendarDay(CQelPRecurrenceRuleWeekly::GetDayOfWeek(bit)); }
}  // namespace

CQelPRecurrenceRuleWeekly::CQelPRecurrenceRuleWeekly()
    : m_Span(1), m_Days(1), m_FirstDay(1), m_LastDay(1), m_DaysCount(1) {
    SetID(QelRuleIdWeekly);
}

DWORD CQelPRecurrenceRuleWeekly::GetDayMask(int calendarDay) {
    if (calendarDay < 1 || calendarDay > 7) return 1;
    return calendarDay == 1 ? kWeeklySunday : 1u << (calendarDay - 2);
}

int CQelPRecurrenceRuleWeekly::GetDayOfWeek(DWORD bit) {
    for (int calendarDay = 1; calendarDay <= 7; calendarDay++)
        if (GetDayMask(calendarDay) == bit) return calendarDay;
    return 0;
}

DWORD CQelPRecurrenceRuleWeekly::GetNextDay(DWORD bit) const {
    for (DWORD next = bit << 1; next != 0 && next <= kWeeklySunday; next <<= 1)
        if (m_Days & next) return next;
    return 1;
}

void CQelPRecurrenceRuleWeekly::SetDays(DWORD mask) {
    if (mask == 0 || mask == m_Days) return;
    m_Days = mask;
    m_FirstDay = 1;
    m_LastDay = 1;
    m_DaysCount = 0;
    BOOL first = TRUE;
    for (DWORD bit = 1; bit <= kWeeklySunday; bit <<= 1) {
        if (!(mask & bit)) continue;
        if (first) m_FirstDay = bit;
        first = FALSE;
        m_LastDay = bit;
        m_DaysCount++;
    }
}

static_assert(sizeof(DWORD) == sizeof(int), "the day mask is archived as a 32-bit field");

int CQelPRecurrenceRuleWeekly::GetClassFields(int* fields[kMaxClassFields]) {
    fields[0] = &m_Span;
    fields[1] = reinterpret_cast<int*>(&m_Days);
    return 2;
}

void CQelPRecurrenceRuleWeekly::ApplyReadDays(DWORD previous) {
    const DWORD read = m_Days;
    m_Days = previous;
    SetDays(read);
}

void CQelPRecurrenceRuleWeekly::SerializeClassFields(CArchive& ar) {
    const DWORD previous = m_Days;
    CQelPRecurrenceBaseRule::SerializeClassFields(ar);
    if (ar.IsLoading()) ApplyReadDays(previous);
}

void CQelPRecurrenceRuleWeekly::SetProperties(const CQelPAppointmentPropertyList& props) {
    const DWORD previous = m_Days;
    CQelPRecurrenceBaseRule::SetProperties(props);
    ApplyReadDays(previous);
}

void CQelPRecurrenceRuleWeekly::CorrectStart() {
    const COleDateTime& start = GetDateStart();
    if (start.GetStatus() != COleDateTime::valid) return;
    // The first day of the mask on or after the start, the start itself when
    // the mask holds its weekday.
    const int startWeekNumber = QelWeekNumber(start);
    for (int shift = 0; shift < 7; shift++) {
        const int weekNumber = (startWeekNumber - 1 + shift) % 7 + 1;
        if (!(m_Days & (1u << (weekNumber - 1)))) continue;
        if (shift != 0) SetDateStart(QelAddDays(start, shift));
        return;
    }
}

int CQelPRecurrenceRuleWeekly::CountDays(int from, int to) const {
    int count = 0;
    for (int weekNumber = from; weekNumber <= to; weekNumber++)
        if (m_Days & (1u << (weekNumber - 1))) count++;
    return count;
}

int CQelPRecurrenceRuleWeekly::GetOccurrenceNumber(const COleDateTime& day) const {
    const COleDateTime& start = GetDateStart();
    const int weeks = QelDayCount(QelMondayOnOrBefore(start), QelMondayOnOrBefore(day)) / 7;
    const int periods = m_Span < 1 ? 0 : weeks / m_Span;
    return periods * static_cast<int>(m_DaysCount) + CountDays(1, QelWeekNumber(day)) -
           CountDays(1, QelWeekNumber(start) - 1);
}

COleDateTime CQelPRecurrenceRuleWeekly::GetNextEventDay(const COleDateTime& day) const {
    if (day < GetDateStart() || m_Span < 1) return COleDateTime();
    const int weekNumber = QelWeekNumber(day);
    COleDateTime result;
    if (weekNumber == WeekNumberOfDayBit(m_LastDay)) {
        result = QelAddDays(QelMondayOnOrBefore(day), m_Span * 7 + WeekNumberOfDayBit(m_FirstDay) - 1);
    } else {
        const int nextWeekNumber = WeekNumberOfDayBit(GetNextDay(GetDayMask(day.GetDayOfWeek())));
        result = QelAddDays(day, ((nextWeekNumber - weekNumber) % 7 + 7) % 7);
    }
    if (GetLimitType() == QelRuleLimitCount && GetOccurrenceNumber(result) > GetLimitCount()) return COleDateTime();
    if (IsPastLimitDate(result)) return COleDateTime();
    return result;
}
