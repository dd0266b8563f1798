#include "CQelPBarChart3DImpl.h"

IMPLEMENT_DYNCREATE(CQelPBarChart3DImpl, CQelPBarChartImpl)
