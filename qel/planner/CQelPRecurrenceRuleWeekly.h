// Weekly rule: the days of a mask every N weeks. Mask bits: Monday 1, Tuesday
// 2, Wednesday 4, Thursday 8, Friday 16, Saturday 32, Sunday 64; the first day,
// last day and days count always follow the mask (SetDays). Archive after the
// base: week span, day mask. Properties 106 week span, 107 day mask. A week
// span below 1 is kept as given and ends the series after its first day.
//
// The series starts on the first day of the mask on or after the start date
// (CorrectStart), which may be any day of the mask; the periods of N weeks are
// counted from the week of that first day, and a count limit counts the
// occurrences themselves, so a series that starts in the middle of its week
// still has exactly the number of occurrences asked for.
#pragma once
#include "CQelPRecurrenceBaseRule.h"

class CQelPRecurrenceRuleWeekly : public CQelPRecurrenceBaseRule {
    DECLARE_SERIAL(CQelPRecurrenceRuleWeekly)
public:
    CQelPRecurrenceRuleWeekly();

    void SetProperties(const CQelPAppointmentPropertyList& props) override;
    void CorrectStart() override;
    COleDateTime GetNextEventDay(const COleDateTime& day) const override;

    void SetSpan(int span) { m_Span = span; }
    int GetSpan() const { return m_Span; }
    // Ignored for 0 or the current mask.
    void SetDays(DWORD mask);
    DWORD GetDays() const { return m_Days; }
    DWORD GetFirstDay() const { return m_FirstDay; }
    DWORD GetLastDay() const { return m_LastDay; }
    DWORD GetDaysCount() const { return m_DaysCount; }

    // Calendar weekday (1 Sunday .. 7 Saturday) to its mask bit; 1 outside 1-7.
    static DWORD GetDayMask(int calendarDay);
    // A single mask bit to its calendar weekday; 0 for anything else.
    static int GetDayOfWeek(DWORD bit);
    // The next bit of the mask above `bit`, or 1 when there is none.
    DWORD GetNextDay(DWORD bit) const;

protected:
    int GetClassID() const override { return QelRuleIdWeekly; }
    int GetClassFields(int* fields[kMaxClassFields]) override;
    void SerializeClassFields(CArchive& ar) override;

private:
    // The mask just read into the day mask goes through SetDays, so that a
    // mask of 0 keeps `previous` and the first, last and count follow it.
    void ApplyReadDays(DWORD previous);
    // The mask's days with a week number from `from` to `to`, both included.
    int CountDays(int from, int to) const;
    // The number of the occurrence on `day`, counted from the start date:
    // the mask's days of every whole period between the start's week and
    // the day's week, less those before the start in its week.
    int GetOccurrenceNumber(const COleDateTime& day) const;

    int m_Span;         // weeks between the weeks that hold occurrences
    DWORD m_Days;       // the day mask
    DWORD m_FirstDay;   // lowest bit of the mask
    DWORD m_LastDay;    // highest bit of the mask
    DWORD m_DaysCount;  // bits set in the mask
};
