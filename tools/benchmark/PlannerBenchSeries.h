// The daily series the planner benchmarks fill their storages with: one hour
// a day from 1 January 2024 to a last day, starting between 08:00 and 17:00
// by its index.
#pragma once
#include <afxdisp.h>

#include "CQelPAppointment.h"
#include "CQelPRecurrence.h"
#include "CQelPRecurrenceRuleDaily.h"

inline CQelPAppointment* NewBenchDailySeries(int index, const COleDateTime& lastDay) {
    CQelPRecurrenceRuleDaily rule;
    rule.SetDateStart(COleDateTime(2024, 1, 1, 0, 0, 0));
    rule.SetTimeStart(COleDateTimeSpan(0, 8 + index % 10, 0, 0));
    rule.SetTimeFinish(COleDateTimeSpan(0, 9 + index % 10, 0, 0));
    rule.SetLimitType(QelRuleLimitDate);
    rule.SetLimitDate(lastDay);
    CQelPRecurrence* pRecurrence = new CQelPRecurrence;
    pRecurrence->SetRule(&rule);
    CQelPAppointment* pMaster = new CQelPAppointment;
    pMaster->SetRecurrence(pRecurrence);
    return pMaster;
}
