// The planner's locale (and with it the calendar's) set to one LCID for a
// scope, so that date and time texts do not depend on the machine's locale.
#pragma once
#include "QelPlannerLocale.h"

class PlannerLocaleScope {
public:
    explicit PlannerLocaleScope(LCID lcid) : previous_(QelSetPlannerLocale(lcid)) {}
    ~PlannerLocaleScope() { QelSetPlannerLocale(previous_); }
    PlannerLocaleScope(const PlannerLocaleScope&) = delete;
    PlannerLocaleScope& operator=(const PlannerLocaleScope&) = delete;

private:
    LCID previous_;
};
