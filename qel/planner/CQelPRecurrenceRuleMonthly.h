// Monthly rule: a day number every N months (type 0) or a day given by
// position and kind every N months (type 1), e.g. the last weekday or the
// second Monday. A day beyond the month's end falls on its last day. Both types
// end by count when asked (occurrences numbered by months from the start).
// Archive after the base: type, day number, month span of type 0, position,
// day kind, month span of type 1 (properties 106 to 111 in that order).
// A month span below 1 is kept as given and ends the series after its first day.
#pragma once
#include "CQelPRecurrenceBaseRule.h"

// Positions and day kinds of the monthly and yearly rules of type 1.
enum QelRulePosition { QelRuleFirst = 0, QelRuleSecond = 1, QelRuleThird = 2, QelRuleFourth = 3, QelRuleLast = 4 };
enum QelRuleDayKind {
    QelRuleKindDay = 0,
    QelRuleKindWeekday = 1,
    QelRuleKindWeekendDay = 2,
    QelRuleKindMonday = 3,  // .. QelRuleKindSunday = 9, one a day
    QelRuleKindSunday = 9,
};

// The day of month `month` of `year` given by a position and a day kind; may
// lie past the month's end (the caller clips it).
int QelRuleDayByPosition(int position, int kind, int month, int year);
// The day `day`, clipped to the month's length, of the month at 00:00.
COleDateTime QelRuleClippedDay(int day, int month, int year);

class CQelPRecurrenceRuleMonthly : public CQelPRecurrenceBaseRule {
    DECLARE_SERIAL(CQelPRecurrenceRuleMonthly)
public:
    enum MonthlyType { DayNumber = 0, DayByPosition = 1 };

    CQelPRecurrenceRuleMonthly();

    void CorrectStart() override;
    COleDateTime GetNextEventDay(const COleDateTime& day) const override;

    // The rule's day in the month (may lie past its end).
    int GetDay(int month, int year) const;

    void SetType(int type) { m_Type = type; }
    int GetType() const { return m_Type; }
    void SetDay(int day) { m_Day = day; }
    int GetDayNumber() const { return m_Day; }
    void SetSpan(int span) { m_Span = span; }
    int GetSpan() const { return m_Span; }
    void SetDayTypePosition(int position) { m_Position = position; }
    int GetDayTypePosition() const { return m_Position; }
    void SetDayType(int kind) { m_Kind = kind; }
    int GetDayType() const { return m_Kind; }
    void SetSpanByPosition(int span) { m_SpanByPosition = span; }
    int GetSpanByPosition() const { return m_SpanByPosition; }

protected:
    int GetClassID() const override { return QelRuleIdMonthly; }
    int GetClassFields(int* fields[kMaxClassFields]) override;

private:
    // The month span of the rule's type.
    int GetTypeSpan() const { return m_Type == DayNumber ? m_Span : m_SpanByPosition; }

    int m_Type;            // MonthlyType
    int m_Day;             // day of the month (type 0)
    int m_Span;            // months between occurrences (type 0)
    int m_Position;        // QelRulePosition (type 1)
    int m_Kind;            // QelRuleDayKind (type 1)
    int m_SpanByPosition;  // months between occurrences (type 1)
};
