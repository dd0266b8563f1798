// CQelPBoxPlotChartImpl: the chart implementation of box-plot series (category 27). This class
// carries its members, construction and GetAxesKind; its positions and drawing
// are completed with the chart implementations.
#pragma once
#include "CQelPBaseChartImpl.h"

class CQelPBoxPlotChartImpl : public CQelPBaseChartImpl {
    DECLARE_DYNCREATE(CQelPBoxPlotChartImpl)

public:
    CQelPBoxPlotChartImpl() : CQelPBoxPlotChartImpl(NULL) {}
    explicit CQelPBoxPlotChartImpl(CQelPChartVisualObject* pChart) : CQelPBaseChartImpl(pChart) {}

    int GetAxesKind() const override { return AxesRectangular; }
};
