#include "CQelPPyramidChartImpl.h"

IMPLEMENT_DYNCREATE(CQelPPyramidChartImpl, CQelPBaseChartImpl)
