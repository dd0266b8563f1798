#include "CQelPPlannerPrintDay.h"

IMPLEMENT_DYNCREATE(CQelPPlannerPrintDay, CQelPPlannerPrint)
