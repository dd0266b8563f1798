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

void CQelPRecurrenceRuleYearly::SerializeClassFields(CArchive& ar) {
    if (ar.IsStoring())
        ar << m_Type << m_Month << m_Day << m_Position << m_Kind << m_MonthByPosition;
    else
        ar >> m_Type >> m_Month >> m_Day >> m_Position >> m_Kind >> m_MonthByPosition;
}

void CQelPRecurrenceRuleYearly::GetProperties(CQelPAppointmentPropertyList& props) const {
    CQelPRecurrenceBaseRule::GetProperties(props);
    const int fields[] = {m_Type, m_Month, m_Day, m_Position, m_Kind, m_MonthByPosition};
    for (int i = 0; i < 6; i++) props.Add(QelRulePropClassField1 + i, new CQelPAppointmentProperty(fields[i]));
}

void CQelPRecurrenceRuleYearly::SetProperties(const CQelPAppointmentPropertyList& props) {
    if (props.IsEmpty()) return;
    CQelPRecurrenceBaseRule::SetProperties(props);
    int* fields[] = {&m_Type, &m_Month, &m_Day, &m_Position, &m_Kind, &m_MonthByPosition};
    for (int i = 0; i < 6; i++) QelReadRuleInt(props, QelRulePropClassField1 + i, *fields[i]);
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
