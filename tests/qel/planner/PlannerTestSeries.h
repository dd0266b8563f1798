// Recurring appointments of the planner tests.
#pragma once
#include <afxdisp.h>

#include <memory>
#include <vector>

#include "CQelPAppointment.h"
#include "CQelPRecurrence.h"
#include "CQelPRecurrenceRuleDaily.h"
#include "PlannerTestDates.h"

// A master of a daily series from `firstDay` whose occurrences start at
// `startHours` after their day's midnight and finish `finishHours` after it
// (more than 24 for occurrences that span days); recurrence id `id`.
inline CQelPAppointment* NewDailyMaster(const COleDateTime& firstDay, double startHours, double finishHours,
                                        DWORD id = 1, const wchar_t* description = L"Daily") {
    CQelPRecurrenceRuleDaily rule;
    rule.SetDateStart(firstDay);
    rule.SetTimeStart(COleDateTimeSpan(startHours / 24));
    rule.SetTimeFinish(COleDateTimeSpan(finishHours / 24));
    CQelPRecurrence* pRecurrence = new CQelPRecurrence;
    pRecurrence->SetRule(&rule);
    CQelPAppointment* pMaster = new CQelPAppointment(firstDay, firstDay, description);
    pMaster->SetRecurrence(pRecurrence);
    pMaster->SetRecurrenceID(id);
    return pMaster;
}

// Owns the appointments of a query result that the caller must delete.
struct OwnedAppointments {
    CArray<CQelPAppointment*, CQelPAppointment*> items;
    ~OwnedAppointments() {
        for (INT_PTR i = 0; i < items.GetSize(); i++) delete items[i];
    }
    // "start - finish" of each, for readable comparisons.
    std::vector<std::string> Intervals() const {
        std::vector<std::string> out;
        for (INT_PTR i = 0; i < items.GetSize(); i++)
            out.push_back(DateText(items[i]->GetStart()) + " - " + DateText(items[i]->GetFinish()));
        return out;
    }
};
