// Daily rule: every N days (type 0) or every weekday, Monday to Friday (type 1).
// Archive after the base: daily type, day span. Properties 106 daily type,
// 107 day span. A day span below 1 is kept as given and ends the series after
// its first day.
#pragma once
#include "CQelPRecurrenceBaseRule.h"

class CQelPRecurrenceRuleDaily : public CQelPRecurrenceBaseRule {
    DECLARE_SERIAL(CQelPRecurrenceRuleDaily)
public:
    enum DailyType { EveryNDays = 0, EveryWeekday = 1 };

    CQelPRecurrenceRuleDaily();

    void CorrectStart() override;
    COleDateTime GetNextEventDay(const COleDateTime& day) const override;

    void SetType(int type) { m_Type = type; }
    int GetType() const { return m_Type; }
    void SetSpan(int span) { m_Span = span; }
    int GetSpan() const { return m_Span; }

protected:
    int GetClassID() const override { return QelRuleIdDaily; }
    int GetClassFields(int* fields[kMaxClassFields]) override;

private:
    // Whether the occurrence `result` lies beyond the count limit.
    BOOL IsPastLimitCount(const COleDateTime& result) const;

    int m_Type;  // DailyType
    int m_Span;  // days between occurrences (type 0)
};
