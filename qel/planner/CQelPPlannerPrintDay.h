// The print of one day with its time rows, which the planner control chooses by its view type.
// This build carries the class as the control creates it; its page layout and
// drawing belong to the planner's printing subsystem, which completes it.
#pragma once
#include "CQelPPlannerPrint.h"

class CQelPPlannerPrintDay : public CQelPPlannerPrint {
    DECLARE_DYNCREATE(CQelPPlannerPrintDay)
public:
    CQelPPlannerPrintDay() = default;
    ~CQelPPlannerPrintDay() override = default;
};
