// A planner of the library's own views under a recording owner, made under
// a locale (the first day of the week is read when it is built) with the
// planner clock at Tuesday 5 March 2024 14:20.
#pragma once
#include <afxdisp.h>

#include "CQelPAppointmentMultiStorage.h"
#include "CQelPPlannerManagerCtrl.h"
#include "MessagePump.h"
#include "PlannerLocaleScope.h"
#include "PlannerTestDates.h"
#include "PlannerTestOwner.h"
#include "QelPlannerClock.h"

inline COleDateTime FixedTuesday() { return At(2024, 3, 5, 14, 20); }

// The planner clock at Tuesday 5 March 2024 14:20 for a scope.
class ViewsTestClock {
public:
    ViewsTestClock() : previous_(QelSetPlannerClock(FixedTuesday)) {}
    ~ViewsTestClock() { QelSetPlannerClock(previous_); }

private:
    QelPlannerClockSource previous_;
};

// The planner clock at a moment a test sets (Moment()), for a scope.
class SettablePlannerClock {
public:
    explicit SettablePlannerClock(const COleDateTime& now) : previous_(QelSetPlannerClock(Now)) { Moment() = now; }
    ~SettablePlannerClock() { QelSetPlannerClock(previous_); }
    static COleDateTime& Moment() {
        static COleDateTime moment;
        return moment;
    }

private:
    static COleDateTime Now() { return Moment(); }
    QelPlannerClockSource previous_;
};

// A planner of the library's own views under a recording owner, made under
// the locale given (the first day of the week is read when it is built).
struct RealViewsPlanner {
    explicit RealViewsPlanner(LCID lcid = 0x0809, BOOL bMulti = FALSE, int width = 500, int height = 400)
        : locale(lcid) {
        if (bMulti) ctrl.SetStorageRTC(RUNTIME_CLASS(CQelPAppointmentMultiStorage));
        ctrl.SetDrawFlagsFromVisualManager(FALSE);
        ctrl.SetDrawFlags(0);
        ctrl.SetShowScrollBars(FALSE);
        created = ctrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &owner, 1);
        FlushEvents();
        owner.notes.clear();
    }
    CQelPPlannerView* View() const { return ctrl.GetCurrentView(); }

    PlannerLocaleScope locale;
    ViewsTestClock clock;
    PlannerTestOwner owner;
    CQelPPlannerManagerCtrl ctrl;
    BOOL created = FALSE;
};
