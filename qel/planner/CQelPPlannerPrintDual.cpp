#include "CQelPPlannerPrintDual.h"

IMPLEMENT_DYNCREATE(CQelPPlannerPrintDual, CQelPPlannerPrint)
