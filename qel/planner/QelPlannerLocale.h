// The locale of the planner: one LCID for every locale query and every date
// and time formatting of the planner (the user's locale unless a caller, or a
// test, sets another). Setting it also points the calendar control's locale
// source at the same LCID, so that a planner and its linked calendar agree.
#pragma once
#include <afx.h>

// LOCALE_USER_DEFAULT until set.
LCID QelPlannerLocale();
// Makes `lcid` the planner's locale and answers the previous one.
LCID QelSetPlannerLocale(LCID lcid);
// One locale value of the planner's locale, read into a buffer of
// `bufferLength` characters (empty when the query fails).
CString QelPlannerLocaleInfo(LCTYPE lcType, int bufferLength = 10);
// Whether a locale value is "1".
BOOL QelPlannerLocaleFlag(LCTYPE lcType);
