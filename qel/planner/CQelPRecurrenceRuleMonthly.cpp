#include <algorithm>

#include "CQelPAppointmentProperty.h"
#include "CQelPAppointmentPropertyList.h"
#include "CQelPCalendar.h"
#include "CQelPRecurrenceRuleMonthly.h"
#include "QelPlannerDates.h"

IMPLEMENT_SERIAL(CQelPRecurrenceRuleMonthly, CQelPRecurrenceBaseRule, VERSIONABLE_SCHEMA | 2)

namespace {
// The weekday kind: the weekday Monday to Friday at a position, counted from
// D, the first or last day of the month, whose week number is w.
int PositionedWeekday(int position, int D, int w) {
    if (position == QelRuleLast) return (w == 6 || w == 7) ? D - w + 5 : D;
    const int first = w < 6 ? D : D - w + 8;
    const int firstWeekNumber = w < 6 ? w : 1;
    return firstWeekNumber + position < 6 ? first + position : first + position + 2;
}

// The weekend-day kind, Saturday or Sunday at a position.
int PositionedWeekendDay(int position, int D, int w) {
    if (position == QelRuleLast) return w < 6 ? D - w : D;
    const int saturday = (w == 6 || w == 7) ? D : D - w + 6;
    static const int kAfterSunday[] = {0, 6, 7, 13};  // day 1 a Sunday
    static const int kOtherwise[] = {0, 1, 7, 8};
    const int p = std::min(std::max(position, 0), 3);
    return saturday + (w == 7 ? kAfterSunday[p] : kOtherwise[p]);
}

// A named weekday (week number a) at a position.
int PositionedNamedDay(int position, int a, int D, int w) {
    if (position == QelRuleLast) return D + a - w - (w < a ? 7 : 0);
    return 1 + a - w + 7 * position + (a < w ? 7 : 0);
}
}  // namespace

int QelRuleDayByPosition(int position, int kind, int month, int year) {
    if (kind == QelRuleKindDay) return position == QelRuleLast ? 32 : position + 1;
    const int D = position == QelRuleLast ? CQelPCalendar::GetDaysInMonth(month, year) : 1;
    const int w = QelWeekNumber(QelMakeDate(year, month, D));
    if (kind == QelRuleKindWeekday) return PositionedWeekday(position, D, w);
    if (kind == QelRuleKindWeekendDay) return PositionedWeekendDay(position, D, w);
    return PositionedNamedDay(position, kind - 2, D, w);
}

COleDateTime QelRuleClippedDay(int day, int month, int year) {
    return QelMakeDate(year, month, std::min(day, CQelPCalendar::GetDaysInMonth(month, year)));
}

CQelPRecurrenceRuleMonthly::CQelPRecurrenceRuleMonthly()
    : m_Type(DayNumber), m_Day(1), m_Span(1), m_Position(QelRuleFirst), m_Kind(QelRuleKindDay), m_SpanByPosition(1) {
    SetID(QelRuleIdMonthly);
}

int CQelPRecurrenceRuleMonthly::GetDay(int month, int year) const {
    return m_Type == DayNumber ? m_Day : QelRuleDayByPosition(m_Position, m_Kind, month, year);
}

int CQelPRecurrenceRuleMonthly::GetClassFields(int* fields[kMaxClassFields]) {
    fields[0] = &m_Type;
    fields[1] = &m_Day;
    fields[2] = &m_Span;
    fields[3] = &m_Position;
    fields[4] = &m_Kind;
    fields[5] = &m_SpanByPosition;
    return 6;
}

void CQelPRecurrenceRuleMonthly::CorrectStart() {
    const COleDateTime& start = GetDateStart();
    if (start.GetStatus() != COleDateTime::valid) return;
    int month = start.GetMonth();
    int year = start.GetYear();
    int day = GetDay(month, year);
    if (day < start.GetDay()) {
        QelNextMonth(month, year);
        day = GetDay(month, year);
    }
    const COleDateTime corrected = QelRuleClippedDay(day, month, year);
    if (corrected != start) SetDateStart(corrected);
}

COleDateTime CQelPRecurrenceRuleMonthly::GetNextEventDay(const COleDateTime& day) const {
    const int span = GetTypeSpan();
    if (day < GetDateStart() || span < 1 || day.GetStatus() != COleDateTime::valid) return COleDateTime();
    int month = day.GetMonth();
    int year = day.GetYear();
    for (int i = 0; i < span; i++) QelNextMonth(month, year);
    const COleDateTime result = QelRuleClippedDay(GetDay(month, year), month, year);
    if (GetLimitType() == QelRuleLimitCount) {
        const COleDateTime& start = GetDateStart();
        const int months = (year - start.GetYear()) * 12 + month - start.GetMonth();
        if (GetLimitCount() < (months + span) / span) return COleDateTime();
    }
    if (IsPastLimitDate(result)) return COleDateTime();
    return result;
}
