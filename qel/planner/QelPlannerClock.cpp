#include "QelPlannerClock.h"
#include "QelPlannerDates.h"

namespace {
QelPlannerClockSource g_plannerClock = NULL;  // NULL: the system clock
}  // namespace

COleDateTime QelPlannerNow() { return g_plannerClock != NULL ? g_plannerClock() : COleDateTime::GetCurrentTime(); }

COleDateTime QelPlannerToday() { return QelDateOnly(QelPlannerNow()); }

QelPlannerClockSource QelSetPlannerClock(QelPlannerClockSource source) {
    const QelPlannerClockSource previous = g_plannerClock;
    g_plannerClock = source;
    return previous;
}
