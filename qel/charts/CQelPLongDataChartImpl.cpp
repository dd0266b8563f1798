#include "CQelPLongDataChartImpl.h"

IMPLEMENT_DYNCREATE(CQelPLongDataChartImpl, CQelPBaseChartImpl)
