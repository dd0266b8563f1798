// CQelPBarChart3DImpl: the chart implementation of 3-D column and bar series
// (categories 21 and 22): the bar rectangle of the 2-D kind in the diagram's
// model space, turned into a box (a cube shape the point keeps) as deep as it
// is thick when the series are grouped, else half an X unit deep at the
// series' depth; the point's bounds are the projected front or top side.
// Drawn through the shared 3-D pass.
#pragma once
#include "CQelPBarChartImpl.h"

class CQelPBarChart3DImpl : public CQelPBarChartImpl {
    DECLARE_DYNCREATE(CQelPBarChart3DImpl)

public:
    CQelPBarChart3DImpl() : CQelPBarChart3DImpl(NULL) {}
    explicit CQelPBarChart3DImpl(CQelPChartVisualObject* pChart) : CQelPBarChartImpl(pChart) {}

    int GetAxesKind() const override { return AxesRectangular; }
    void OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries,
                               int nIndex) override;
    // The point's screen point projected by the diagram.
    CQelPPoint GetMarkerPoint(CQelPChartDataPoint* pPoint, CQelPChartSeries* pSeries, int nIndex) override;
    void OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries) override {
        OnDraw3D(pGM);
    }
};
