#include "CQelPHistogramChartImpl.h"

IMPLEMENT_DYNCREATE(CQelPHistogramChartImpl, CQelPBarChartImpl)
