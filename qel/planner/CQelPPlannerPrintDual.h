// The print of two or more days side by side, which the planner control chooses by its view type.
// This build carries the class as the control creates it; its page layout and
// drawing belong to the planner's printing subsystem, which completes it.
#pragma once
#include "CQelPPlannerPrint.h"

class CQelPPlannerPrintDual : public CQelPPlannerPrint {
    DECLARE_DYNCREATE(CQelPPlannerPrintDual)
public:
    CQelPPlannerPrintDual() = default;
    ~CQelPPlannerPrintDual() override = default;
};
