// CQelPFunnelChartImpl: the chart implementation of funnel series (category
// 6, and 7 drawn in 3-D). It draws the segments from the smallest key (the
// top) down through the graphics manager's funnel composites (the 3-D side
// 20 % darker) and gives the marker point on the band's edge, at the neck's
// edge for a band in or reaching into the neck. Labels and bounds are the
// pyramid's.
#pragma once
#include "CQelPPyramidChartImpl.h"

class CQelPFunnelChartImpl : public CQelPPyramidChartImpl {
    DECLARE_DYNCREATE(CQelPFunnelChartImpl)

public:
    CQelPFunnelChartImpl() : CQelPPyramidChartImpl(NULL, FALSE) {}
    CQelPFunnelChartImpl(CQelPChartVisualObject* pChart, BOOL b3D) : CQelPPyramidChartImpl(pChart, b3D) {}

    void OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries) override;
    CQelPPoint GetMarkerPoint(CQelPChartDataPoint* pPoint, CQelPChartSeries* pSeries, int nIndex) override;

    // One segment drawn as a band of the whole funnel.
    virtual void OnDrawFunnelDataPoint(CQelPGraphicsManager* pGM, CQelPChartSeries* pSeries, int nIndex);

protected:
    CQelPChartPyramidSeries* GetOwnSeries(CQelPChartSeries* pSeries) const override;
};
