#include "CQelPPlannerPrintWeek.h"

IMPLEMENT_DYNCREATE(CQelPPlannerPrintWeek, CQelPPlannerPrint)
