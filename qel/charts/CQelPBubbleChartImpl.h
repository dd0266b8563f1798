// CQelPBubbleChartImpl: the chart implementation of bubble series and error bars (category 13). This class
// carries its members, construction and GetAxesKind; its positions and drawing
// are completed with the chart implementations.
#pragma once
#include "CQelPBaseChartImpl.h"

class CQelPBubbleChartImpl : public CQelPBaseChartImpl {
    DECLARE_DYNCREATE(CQelPBubbleChartImpl)

public:
    CQelPBubbleChartImpl() : CQelPBubbleChartImpl(NULL) {}
    explicit CQelPBubbleChartImpl(CQelPChartVisualObject* pChart) : CQelPBaseChartImpl(pChart) {}

    int GetAxesKind() const override { return AxesRectangular; }
};
