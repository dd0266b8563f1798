#include "CQelPFunnelChartImpl.h"

IMPLEMENT_DYNCREATE(CQelPFunnelChartImpl, CQelPPyramidChartImpl)
