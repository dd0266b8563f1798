// The planner's clock: "now" and "today" as wall-clock dates. Tests install a
// source of their own in place of the system clock.
#pragma once
#include <afxdisp.h>

typedef COleDateTime (*QelPlannerClockSource)();

// The current local time (or the installed source's).
COleDateTime QelPlannerNow();
// Today at 00:00:00.
COleDateTime QelPlannerToday();
// Installs a source (NULL: the system clock again); answers the previous one.
QelPlannerClockSource QelSetPlannerClock(QelPlannerClockSource source);
