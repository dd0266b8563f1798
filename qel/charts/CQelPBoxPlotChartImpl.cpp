#include "CQelPBoxPlotChartImpl.h"

IMPLEMENT_DYNCREATE(CQelPBoxPlotChartImpl, CQelPBaseChartImpl)
