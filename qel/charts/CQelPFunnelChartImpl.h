// CQelPFunnelChartImpl: the chart implementation of funnel series (category 6,
// and 7 drawn in 3-D). This class carries its construction; its bands and
// drawing are completed with the chart implementations.
#pragma once
#include "CQelPPyramidChartImpl.h"

class CQelPFunnelChartImpl : public CQelPPyramidChartImpl {
    DECLARE_DYNCREATE(CQelPFunnelChartImpl)

public:
    CQelPFunnelChartImpl() : CQelPPyramidChartImpl(NULL, FALSE) {}
    CQelPFunnelChartImpl(CQelPChartVisualObject* pChart, BOOL b3D) : CQelPPyramidChartImpl(pChart, b3D) {}
};
