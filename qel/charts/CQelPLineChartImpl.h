// CQelPLineChartImpl: the chart implementation of line series (categories 1, 12 and 20). This class
// carries its members, construction and GetAxesKind; its positions and drawing
// are completed with the chart implementations.
#pragma once
#include "CQelPBaseChartImpl.h"
#include "CQelPPointsArray.h"

class CQelPLineChartImpl : public CQelPBaseChartImpl {
    DECLARE_DYNCREATE(CQelPLineChartImpl)

public:
    CQelPLineChartImpl() : CQelPLineChartImpl(NULL) {}
    explicit CQelPLineChartImpl(CQelPChartVisualObject* pChart) : CQelPBaseChartImpl(pChart) {}

    int GetAxesKind() const override { return AxesRectangular; }

    CQelPPointsArray m_arLinePoints;  // the line points collected for drawing
};
