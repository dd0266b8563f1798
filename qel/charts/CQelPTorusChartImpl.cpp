#include "CQelPTorusChartImpl.h"

IMPLEMENT_DYNCREATE(CQelPTorusChartImpl, CQelPPieChartImpl)
