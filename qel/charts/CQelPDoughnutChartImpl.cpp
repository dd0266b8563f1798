#include "CQelPDoughnutChartImpl.h"

IMPLEMENT_DYNCREATE(CQelPDoughnutChartImpl, CQelPPieChartImpl)
