// CQelPStockChartImpl: the chart implementation of stock series (category 12). This class
// carries its members, construction and GetAxesKind; its positions and drawing
// are completed with the chart implementations.
#pragma once
#include "CQelPLineChartImpl.h"

class CQelPStockChartImpl : public CQelPLineChartImpl {
    DECLARE_DYNCREATE(CQelPStockChartImpl)

public:
    CQelPStockChartImpl() : CQelPStockChartImpl(NULL) {}
    explicit CQelPStockChartImpl(CQelPChartVisualObject* pChart) : CQelPLineChartImpl(pChart) {}

    int GetAxesKind() const override { return AxesRectangular; }
};
