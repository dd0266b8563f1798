#include "CQelPPieChartImpl.h"

IMPLEMENT_DYNCREATE(CQelPPieChartImpl, CQelPBaseChartImpl)
