// CQelPLongDataChartImpl: the chart implementation of long-data and historical line series (categories 14 and 15):
// the series' reduced screen points drawn in one call, as one polyline (axis-parallel snapping off for the call) or
// as crosses of the series' point size times the chart's scale; no per-point markers, labels or bounds. Legend keys
// are a line across a 28 x 9 key.
#pragma once
#include "CQelPBaseChartImpl.h"

class CQelPLongDataChartImpl : public CQelPBaseChartImpl {
    DECLARE_DYNCREATE(CQelPLongDataChartImpl)

public:
    CQelPLongDataChartImpl() : CQelPLongDataChartImpl(NULL) {}
    explicit CQelPLongDataChartImpl(CQelPChartVisualObject* pChart) : CQelPBaseChartImpl(pChart) {}

    int GetAxesKind() const override { return AxesRectangular; }
    CQelPSize GetLegendKeySize(CQelPChartSeries* pSeries, int nIndex) const override;
    CQelPSize GetLegendCellKeySize(const CQelPSize& cellScaleRatio, CQelPChartSeries* pSeries) const override;
    // The series' reduction only; no per-point work.
    void OnCalcScreenPositions(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                               CQelPChartSeries* pSeries) override;
    void OnDrawMarkers(CQelPGraphicsManager* pGM, CQelPChartSeries* pSeries, const CQelPRect& rectDiagram) override {}
    void OnDrawDataLabels(CQelPGraphicsManager* pGM, CQelPChartSeries* pSeries) override {}
    void OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatSeries& format,
                         CQelPChartSeries* pSeries, int nIndex) override;
    void OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const CQelPBrush& brFill,
                             CQelPChartSeries* pSeries) override;
    // A stand-alone legend's cell: the same line drawn with the cell's own
    // line brush, stroke style and width.
    void OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatLegendCell& cell,
                             CQelPChartSeries* pSeries) override;
    void OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries) override;
};
