// Whole-day arithmetic on wall-clock dates, shared by the planner's rules,
// recurrences, storages, appointments and views. Every date is a COleDateTime
// (days since 30 December 1899 and a status); nothing here goes through the C
// runtime's time zone, so a day is always 24 hours long.
//
// - The empty date is 0.0 with valid status: "no date" for the rules.
// - A day count between two dates is the difference of their day numbers,
//   moved half a second away from zero and then truncated toward zero.
// - Weekdays: the calendar number 1 Sunday .. 7 Saturday (COleDateTime), the
//   week number 1 Monday .. 7 Sunday.
#pragma once
#include <afxdisp.h>

// 0.0 with valid status.
inline COleDateTime QelEmptyDate() { return COleDateTime(); }
// Valid and within half a second of 0.0.
BOOL QelIsEmptyDate(const COleDateTime& date);
// Whole days from `from` to `to` (negative when `to` is earlier).
int QelDayCount(const COleDateTime& from, const COleDateTime& to);
// The date moved by `days` whole days, its time of day kept.
COleDateTime QelAddDays(const COleDateTime& date, int days);
// The date's year, month and day at 00:00:00 (invalid when the date is not valid).
COleDateTime QelDateOnly(const COleDateTime& date);
// Year, month and day at 00:00:00; invalid when they do not form a date.
COleDateTime QelMakeDate(int year, int month, int day);
// Both dates have the same year and day of the year (an invalid date counts
// as year and day -1).
BOOL QelIsSameDay(const COleDateTime& a, const COleDateTime& b);
// The date minus ((its calendar weekday - firstDay + 7) mod 7) days, time
// kept; firstDay is a calendar weekday (1 Sunday .. 7 Saturday).
COleDateTime QelStartOfWeek(const COleDateTime& date, int firstDay);
// The Monday on or before the date.
inline COleDateTime QelMondayOnOrBefore(const COleDateTime& date) { return QelStartOfWeek(date, 2); }
// Calendar weekday to week number (Sunday 7, any other n to n - 1).
int QelWeekNumberOfCalendarDay(int calendarDay);
// The week number of the date's weekday.
inline int QelWeekNumber(const COleDateTime& date) { return QelWeekNumberOfCalendarDay(date.GetDayOfWeek()); }
// The month after (month, year), December followed by January of the next year.
void QelNextMonth(int& month, int& year);
