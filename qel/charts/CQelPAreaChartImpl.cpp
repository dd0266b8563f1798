#include "CQelPAreaChartImpl.h"

IMPLEMENT_DYNCREATE(CQelPAreaChartImpl, CQelPBaseChartImpl)
