#include "CQelPStockChartImpl.h"

IMPLEMENT_DYNCREATE(CQelPStockChartImpl, CQelPLineChartImpl)
