// CQelPTorusChartImpl: the chart implementation of torus series (category
// 19), always drawn in 3-D when built for a chart: each slice a piece of a
// tube 2/3 of the vertical radius thick.
#pragma once
#include "CQelPPieChartImpl.h"

class CQelPTorusChartImpl : public CQelPPieChartImpl {
    DECLARE_DYNCREATE(CQelPTorusChartImpl)

public:
    CQelPTorusChartImpl() : CQelPPieChartImpl(NULL, FALSE) {}
    explicit CQelPTorusChartImpl(CQelPChartVisualObject* pChart) : CQelPPieChartImpl(pChart, TRUE) {}

    BOOL IsTorus() const override { return TRUE; }
};
