#include "CQelPLineChart3DImpl.h"

IMPLEMENT_DYNCREATE(CQelPLineChart3DImpl, CQelPLineChartImpl)
