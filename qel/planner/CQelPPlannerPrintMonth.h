// The print of the month, which the planner control chooses by its view type.
// This build carries the class as the control creates it; its page layout and
// drawing belong to the planner's printing subsystem, which completes it.
#pragma once
#include "CQelPPlannerPrint.h"

class CQelPPlannerPrintMonth : public CQelPPlannerPrint {
    DECLARE_DYNCREATE(CQelPPlannerPrintMonth)
public:
    CQelPPlannerPrintMonth() = default;
    ~CQelPPlannerPrintMonth() override = default;
};
