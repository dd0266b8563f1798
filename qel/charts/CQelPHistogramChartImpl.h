// CQelPHistogramChartImpl: the chart implementation of histogram series (category 10). This class
// carries its members, construction and GetAxesKind; its positions and drawing
// are completed with the chart implementations.
#pragma once
#include "CQelPBarChartImpl.h"

class CQelPHistogramChartImpl : public CQelPBarChartImpl {
    DECLARE_DYNCREATE(CQelPHistogramChartImpl)

public:
    CQelPHistogramChartImpl() : CQelPHistogramChartImpl(NULL) {}
    explicit CQelPHistogramChartImpl(CQelPChartVisualObject* pChart) : CQelPBarChartImpl(pChart) {}

    int GetAxesKind() const override { return AxesRectangular; }
};
