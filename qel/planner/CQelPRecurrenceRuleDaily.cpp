#include "CQelPAppointmentProperty.h"
#include "CQelPAppointmentPropertyList.h"
#include "CQelPRecurrenceRuleDaily.h"
#include "QelPlannerDates.h"

IMPLEMENT_SERIAL(CQelPRecurrenceRuleDaily, CQelPRecurrenceBaseRule, VERSIONABLE_SCHEMA | 2)

namespace {
// Days from `date` to the next weekday after it.
int DaysToNextWeekday(const COleDateTime& date) {
    switch (date.GetDayOfWeek()) {
    case 6: return 3;  // Friday: Monday
    case 7: return 2;  // Saturday: Monday
    default: return 1;
    }
}
}  // namespace

CQelPRecurrenceRuleDaily::CQelPRecurrenceRuleDaily() : m_Type(EveryNDays), m_Span(1) { SetID(QelRuleIdDaily); }

int CQelPRecurrenceRuleDaily::GetClassFields(int* fields[kMaxClassFields]) {
    fields[0] = &m_Type;
    fields[1] = &m_Span;
    return 2;
}

void CQelPRecurrenceRuleDaily::CorrectStart() {
    if (m_Type != EveryWeekday) return;
    const COleDateTime& start = GetDateStart();
    const int dayOfWeek = start.GetDayOfWeek();
    const int shift = dayOfWeek == 1 ? 1 : dayOfWeek == 7 ? 2 : 0;
    if (shift != 0) SetDateStart(QelAddDays(start, shift));
}

BOOL CQelPRecurrenceRuleDaily::IsPastLimitCount(const COleDateTime& result) const {
    if (GetLimitType() != QelRuleLimitCount) return FALSE;
    if (m_Type == EveryWeekday) {
        const int days = QelDayCount(GetDateStart(), result);
        const int fromMonday = QelDayCount(QelMondayOnOrBefore(GetDateStart()), result);
        return days + 1 - 2 * (fromMonday / 7) > GetLimitCount();
    }
    return !(QelAddDays(GetDateStart(), m_Span * GetLimitCount()) > result);
}

COleDateTime CQelPRecurrenceRuleDaily::GetNextEventDay(const COleDateTime& day) const {
    if (day < GetDateStart()) return COleDateTime();
    if (m_Type != EveryWeekday && m_Span < 1) return COleDateTime();
    const COleDateTime result = QelAddDays(day, m_Type == EveryWeekday ? DaysToNextWeekday(day) : m_Span);
    if (IsPastLimitCount(result) || IsPastLimitDate(result)) return COleDateTime();
    return result;
}
