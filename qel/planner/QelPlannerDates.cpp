#include <cmath>

#include "QelPlannerDates.h"

BOOL QelIsEmptyDate(const COleDateTime& date) {
    return date.GetStatus() == COleDateTime::valid && std::fabs(date.m_dt) < OLE_DATETIME_HALFSECOND;
}

int QelDayCount(const COleDateTime& from, const COleDateTime& to) {
    const double days = (to - from).m_span;
    return static_cast<int>(days < 0 ? days - OLE_DATETIME_HALFSECOND : days + OLE_DATETIME_HALFSECOND);
}

COleDateTime QelAddDays(const COleDateTime& date, int days) { return date + COleDateTimeSpan(days, 0, 0, 0); }

COleDateTime QelDateOnly(const COleDateTime& date) {
    if (date.GetStatus() != COleDateTime::valid) {
        COleDateTime invalid;
        invalid.SetStatus(COleDateTime::invalid);
        return invalid;
    }
    return QelMakeDate(date.GetYear(), date.GetMonth(), date.GetDay());
}

COleDateTime QelMakeDate(int year, int month, int day) {
    COleDateTime date;
    date.SetDate(year, month, day);
    return date;
}

BOOL QelIsSameDay(const COleDateTime& a, const COleDateTime& b) {
    return a.GetYear() == b.GetYear() && a.GetDayOfYear() == b.GetDayOfYear();
}

COleDateTime QelStartOfWeek(const COleDateTime& date, int firstDay) {
    return QelAddDays(date, -((date.GetDayOfWeek() - firstDay + 7) % 7));
}

int QelWeekNumberOfCalendarDay(int calendarDay) { return calendarDay == 1 ? 7 : calendarDay - 1; }

void QelNextMonth(int& month, int& year) {
    if (++month > 12) {
        month = 1;
        year++;
    }
}
