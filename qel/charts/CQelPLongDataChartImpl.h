// CQelPLongDataChartImpl: the chart implementation of long-data and historical line series (categories 14 and 15). This
// class carries its members, construction and GetAxesKind; its positions and drawing are completed with the chart
// implementations.
#pragma once
#include "CQelPBaseChartImpl.h"

class CQelPLongDataChartImpl : public CQelPBaseChartImpl {
    DECLARE_DYNCREATE(CQelPLongDataChartImpl)

public:
    CQelPLongDataChartImpl() : CQelPLongDataChartImpl(NULL) {}
    explicit CQelPLongDataChartImpl(CQelPChartVisualObject* pChart) : CQelPBaseChartImpl(pChart) {}

    int GetAxesKind() const override { return AxesRectangular; }
};
