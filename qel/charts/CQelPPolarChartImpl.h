// CQelPPolarChartImpl: the chart implementation of polar series (category 16). This class
// carries its members, construction and GetAxesKind; its positions and drawing
// are completed with the chart implementations.
#pragma once
#include "CQelPLineChartImpl.h"

class CQelPPolarChartImpl : public CQelPLineChartImpl {
    DECLARE_DYNCREATE(CQelPPolarChartImpl)

public:
    CQelPPolarChartImpl() : CQelPPolarChartImpl(NULL) {}
    explicit CQelPPolarChartImpl(CQelPChartVisualObject* pChart) : CQelPLineChartImpl(pChart) {}

    int GetAxesKind() const override { return AxesPolar; }
};
