#include <vector>

#include "CQelPCalendar.h"
#include "QelPlannerLocale.h"

namespace {
LCID g_plannerLocale = LOCALE_USER_DEFAULT;  // the LCID of every planner query

// The calendar's source while the planner's locale is not the user's.
CString PlannerLocaleForCalendar(LCTYPE lcType) { return QelPlannerLocaleInfo(lcType, 80); }
}  // namespace

LCID QelPlannerLocale() { return g_plannerLocale; }

LCID QelSetPlannerLocale(LCID lcid) {
    const LCID previous = g_plannerLocale;
    g_plannerLocale = lcid;
    QelSetCalendarLocaleSource(lcid == LOCALE_USER_DEFAULT ? NULL : PlannerLocaleForCalendar);
    return previous;
}

CString QelPlannerLocaleInfo(LCTYPE lcType, int bufferLength) {
    std::vector<WCHAR> buffer(bufferLength > 0 ? bufferLength : 1, L'\0');
    if (GetLocaleInfoW(g_plannerLocale, lcType, buffer.data(), static_cast<int>(buffer.size())) == 0) return CString();
    return CString(buffer.data());
}

BOOL QelPlannerLocaleFlag(LCTYPE lcType) { return QelPlannerLocaleInfo(lcType) == L"1"; }
