// CQelPLineChart3DImpl: the chart implementation of 3-D line series (category 23). This class
// carries its members, construction and GetAxesKind; its positions and drawing
// are completed with the chart implementations.
#pragma once
#include "CQelPLineChartImpl.h"

class CQelPLineChart3DImpl : public CQelPLineChartImpl {
    DECLARE_DYNCREATE(CQelPLineChart3DImpl)

public:
    CQelPLineChart3DImpl() : CQelPLineChart3DImpl(NULL) {}
    explicit CQelPLineChart3DImpl(CQelPChartVisualObject* pChart) : CQelPLineChartImpl(pChart) {}

    int GetAxesKind() const override { return AxesRectangular; }
};
