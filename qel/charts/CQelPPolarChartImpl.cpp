#include "CQelPPolarChartImpl.h"

IMPLEMENT_DYNCREATE(CQelPPolarChartImpl, CQelPLineChartImpl)
