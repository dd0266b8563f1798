#include "CQelPLineChartImpl.h"

IMPLEMENT_DYNCREATE(CQelPLineChartImpl, CQelPBaseChartImpl)
