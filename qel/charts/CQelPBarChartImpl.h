// CQelPBarChartImpl: the chart implementation of column and bar series (categories 8 and 9). This class
// carries its members, construction and GetAxesKind; its positions and drawing
// are completed with the chart implementations.
#pragma once
#include "CQelPBaseChartImpl.h"

class CQelPBarChartImpl : public CQelPBaseChartImpl {
    DECLARE_DYNCREATE(CQelPBarChartImpl)

public:
    CQelPBarChartImpl() : CQelPBarChartImpl(NULL) {}
    explicit CQelPBarChartImpl(CQelPChartVisualObject* pChart) : CQelPBaseChartImpl(pChart) {}

    int GetAxesKind() const override { return AxesRectangular; }
};
