// CQelPTorusChartImpl: the chart implementation of torus series (category
// 19), always drawn in 3-D when built for a chart. This class carries its
// construction; its drawing is completed with the chart implementations.
#pragma once
#include "CQelPPieChartImpl.h"

class CQelPTorusChartImpl : public CQelPPieChartImpl {
    DECLARE_DYNCREATE(CQelPTorusChartImpl)

public:
    CQelPTorusChartImpl() : CQelPPieChartImpl(NULL, FALSE) {}
    explicit CQelPTorusChartImpl(CQelPChartVisualObject* pChart) : CQelPPieChartImpl(pChart, TRUE) {}
};
