// CQelPPolarChartImpl: the chart implementation of polar series (category
// 16). A series whose points per sector (above 1, below the point count)
// group its points draws each group as a shape closed at the centre of the
// radial axis (a polygon, or a spline for curve types 2 and 3); any other
// series is drawn as a line by CQelPLineChartImpl, clipped to the circle
// when the series asks for it.
#pragma once
#include "CQelPLineChartImpl.h"

class CQelPPolarChartImpl : public CQelPLineChartImpl {
    DECLARE_DYNCREATE(CQelPPolarChartImpl)

public:
    CQelPPolarChartImpl() : CQelPPolarChartImpl(NULL) {}
    explicit CQelPPolarChartImpl(CQelPChartVisualObject* pChart) : CQelPLineChartImpl(pChart) {}

    int GetAxesKind() const override { return AxesPolar; }
    // Sectors from the centre, or the line; nothing for sectors without a
    // radial axis.
    void OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries) override;
};
