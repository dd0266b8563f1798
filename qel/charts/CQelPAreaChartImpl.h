// CQelPAreaChartImpl: the chart implementation of area series (category 11). This class
// carries its members, construction and GetAxesKind; its positions and drawing
// are completed with the chart implementations.
#pragma once
#include "CQelPBaseChartImpl.h"

class CQelPAreaChartImpl : public CQelPBaseChartImpl {
    DECLARE_DYNCREATE(CQelPAreaChartImpl)

public:
    CQelPAreaChartImpl() : CQelPAreaChartImpl(NULL) {}
    explicit CQelPAreaChartImpl(CQelPChartVisualObject* pChart) : CQelPBaseChartImpl(pChart) {}

    int GetAxesKind() const override { return AxesRectangular; }
};
