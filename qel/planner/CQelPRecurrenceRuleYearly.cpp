#include "CQelPAppointmentProperty.h"
#include "CQelPAppointmentPropertyList.h"
#include "CQelPRecurrenceRuleMonthly.h"
#include "CQelPRecurrenceRuleYearly.h"

IMPLEMENT_SERIAL(CQelPRecurrenceRuleYearly, CQelPRecurrenceBaseRule, VERSIONABLE_SCHEMA | 2)

CQelPRecurrenceRuleYearly::CQelPRecurrenceRuleYearly()
    : m_Type(DayOfMonth), m_Month(1), m_Day(1), m_Position(QelRuleFirst), m_Kind(QelRuleKindDay), m_MonthByPosition(1) {
    SetID(QelRuleIdYearly);
}

int CQelPRecurrenceRuleYearly::GetDay(int year) const {
    return m_Type == DayOfMonth ? m_Day : QelRuleDayByPosition(m_Position, m_Kind, m_MonthByPosition, year);
}

COleDateTime CQelPRecurrenceRuleYearly::GetDayOfYear(int year) const {
    return QelRuleClippedDay(GetDay(year), GetRuleMonth(), year);
}

int CQelPRecurrenceRuleYearly::GetClassFields(int* fields[kMaxClassFields]) {
    fields[0] = &m_Type;
    fields[1] = &m_Month;
    fields[2] = &m_Day;
    fields[3] = &m_Position;
    fields[4] = &m_Kind;
    fields[5] = &m_MonthByPosition;
    return 6;
}

void CQelPRecurrenceRuleYearly::CorrectStart() {
    const COleDateTime& start = GetDateStart();
    if (start.GetStatus() != COleDateTime::valid) return;
    COleDateTime corrected = GetDayOfYear(start.GetYear());
    if (corrected < start) corrected = GetDayOfYear(start.GetYear() + 1);
    if (corrected != start) SetDateStart(corrected);
}

COleDateTime CQelPRecurrenceRuleYearly::GetNextEventDay(const COleDateTime& day) const {
    if (day < GetDateStart() || day.GetStatus() != COleDateTime::valid) return COleDateTime();
    const int year = day.GetYear() + 1;
    const COleDateTime result = GetDayOfYear(year);
    if (GetLimitType() == QelRuleLimitCount && GetLimitCount() < year - GetDateStart().GetYear() + 1)
        return COleDateTime();
    if (IsPastLimitDate(result)) return COleDateTime();
    return result;
}
