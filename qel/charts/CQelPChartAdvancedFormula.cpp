#include "CQelPChartAdvancedFormula.h"

IMPLEMENT_DYNCREATE(CQelPChartAdvancedFormula, CQelPChartBaseFormula)
