#include "CQelPBubbleChartImpl.h"

IMPLEMENT_DYNCREATE(CQelPBubbleChartImpl, CQelPBaseChartImpl)
