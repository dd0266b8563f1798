// CQelPChartAdvancedFormula: the base of formulas that compute a series from
// the whole of their input series rather than point by point. A series whose
// formula is one draws no points past the last one the X axis shows: its
// index window keeps no upper margin (CQelPChartSeries::GetMaxDataPointIndex).
#pragma once
#include "CQelPChartBaseFormula.h"

class CQelPChartAdvancedFormula : public CQelPChartBaseFormula {
    DECLARE_DYNCREATE(CQelPChartAdvancedFormula)

public:
    CQelPChartAdvancedFormula() {}
};
