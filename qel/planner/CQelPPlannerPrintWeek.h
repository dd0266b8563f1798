// The print of the week, or the work week, which the planner control chooses by its view type.
// This build carries the class as the control creates it; its page layout and
// drawing belong to the planner's printing subsystem, which completes it.
#pragma once
#include "CQelPPlannerPrint.h"

class CQelPPlannerPrintWeek : public CQelPPlannerPrint {
    DECLARE_DYNCREATE(CQelPPlannerPrintWeek)
public:
    CQelPPlannerPrintWeek() = default;
    ~CQelPPlannerPrintWeek() override = default;
};
