// CQelPHistogramChartImpl: the chart implementation of histogram series
// (category 10): every point a line from the baseline (the X axis crossing
// while the series' origin is automatic, else its origin value) to the value,
// drawn with the series line; line legend keys.
#pragma once
#include "CQelPBarChartImpl.h"

class CQelPHistogramChartImpl : public CQelPBarChartImpl {
    DECLARE_DYNCREATE(CQelPHistogramChartImpl)

public:
    CQelPHistogramChartImpl() : CQelPHistogramChartImpl(NULL) {}
    explicit CQelPHistogramChartImpl(CQelPChartVisualObject* pChart) : CQelPBarChartImpl(pChart) {}

    int GetAxesKind() const override { return AxesRectangular; }
    // The bounds are the line: from the baseline to the point.
    void OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries,
                               int nIndex) override;
    void OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries) override;
    // A line across the middle of the key, no thicker than the key.
    void OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatSeries& format,
                         CQelPChartSeries* pSeries, int nIndex) override;

    // --- stand-alone legend cell keys ---
    using CQelPBarChartImpl::OnDrawLegendCellKey;
    // The cell's line across the middle of the key: at least 1 wide, at most
    // 7 times the larger line scale.
    void OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatLegendCell& cell,
                             CQelPChartSeries* pSeries) override;
};
