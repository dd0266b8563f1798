// Yearly rule: a day of a month (type 0) or a day given by position and kind
// in a month (type 1), every year. A day beyond the month's end falls on its
// last day (29 February gives 28 February in other years). Both types end by
// count when asked (occurrences numbered by years from the start).
// Archive after the base: type, month of type 0, day of type 0, position, day
// kind, month of type 1 (properties 106 to 111 in that order).
#pragma once
#include "CQelPRecurrenceBaseRule.h"

class CQelPRecurrenceRuleYearly : public CQelPRecurrenceBaseRule {
    DECLARE_SERIAL(CQelPRecurrenceRuleYearly)
public:
    enum YearlyType { DayOfMonth = 0, DayByPosition = 1 };

    CQelPRecurrenceRuleYearly();

    void CorrectStart() override;
    COleDateTime GetNextEventDay(const COleDateTime& day) const override;

    // The rule's day in its month of `year` (may lie past the month's end).
    int GetDay(int year) const;
    // The rule's month: that of its type.
    int GetRuleMonth() const { return m_Type == DayOfMonth ? m_Month : m_MonthByPosition; }

    void SetType(int type) { m_Type = type; }
    int GetType() const { return m_Type; }
    void SetMonth(int month) { m_Month = month; }
    int GetMonth() const { return m_Month; }
    void SetDay(int day) { m_Day = day; }
    int GetDayNumber() const { return m_Day; }
    void SetDayTypePosition(int position) { m_Position = position; }
    int GetDayTypePosition() const { return m_Position; }
    void SetDayType(int kind) { m_Kind = kind; }
    int GetDayType() const { return m_Kind; }
    void SetMonthByPosition(int month) { m_MonthByPosition = month; }
    int GetMonthByPosition() const { return m_MonthByPosition; }

protected:
    int GetClassID() const override { return QelRuleIdYearly; }
    int GetClassFields(int* fields[kMaxClassFields]) override;

private:
    // The rule's day of `year` at 00:00, clipped to its month.
    COleDateTime GetDayOfYear(int year) const;

    int m_Type;             // YearlyType
    int m_Month;            // month (type 0)
    int m_Day;              // day of the month (type 0)
    int m_Position;         // QelRulePosition (type 1)
    int m_Kind;             // QelRuleDayKind (type 1)
    int m_MonthByPosition;  // month (type 1)
};
