#include "CQelPAreaChart3DImpl.h"

IMPLEMENT_DYNCREATE(CQelPAreaChart3DImpl, CQelPAreaChartImpl)
