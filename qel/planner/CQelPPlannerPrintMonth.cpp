#include "CQelPPlannerPrintMonth.h"

IMPLEMENT_DYNCREATE(CQelPPlannerPrintMonth, CQelPPlannerPrint)
