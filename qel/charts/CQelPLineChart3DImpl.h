// CQelPLineChart3DImpl: the chart implementation of 3-D line series (category
// 23): every segment a flat ribbon (a cube shape one hundredth of the 3-D
// line width high) from a point to the next non-empty one, kept by the first
// point and drawn through the shared 3-D pass; with empty-point mode 2 no
// ribbon crosses an empty point.
#pragma once
#include "CQelPLineChartImpl.h"

class CQelPLineChart3DImpl : public CQelPLineChartImpl {
    DECLARE_DYNCREATE(CQelPLineChart3DImpl)

public:
    CQelPLineChart3DImpl() : CQelPLineChart3DImpl(NULL) {}
    explicit CQelPLineChart3DImpl(CQelPChartVisualObject* pChart) : CQelPLineChartImpl(pChart) {}

    int GetAxesKind() const override { return AxesRectangular; }
    void OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries,
                               int nIndex) override;
    void OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries) override {
        OnDraw3D(pGM);
    }
};
