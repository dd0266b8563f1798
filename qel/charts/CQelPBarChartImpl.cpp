#include "CQelPBarChartImpl.h"

IMPLEMENT_DYNCREATE(CQelPBarChartImpl, CQelPBaseChartImpl)
