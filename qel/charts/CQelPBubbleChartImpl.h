// CQelPBubbleChartImpl: the chart implementation of bubble series (category
// 13): every point a circle centred on its screen point, as wide as its
// second screen point's x (the series' size conversion), with its neighbours
// outside the visible range drawn too; labels placed from the bubble's rim.
// The bubble and its legend key are drawn from a copy of the marker format,
// so painting leaves the stored marker size alone.
#pragma once
#include "CQelPBaseChartImpl.h"

class CQelPBubbleChartImpl : public CQelPBaseChartImpl {
    DECLARE_DYNCREATE(CQelPBubbleChartImpl)

public:
    CQelPBubbleChartImpl() : CQelPBubbleChartImpl(NULL) {}
    explicit CQelPBubbleChartImpl(CQelPChartVisualObject* pChart) : CQelPBaseChartImpl(pChart) {}

    int GetAxesKind() const override { return AxesRectangular; }
    // The square round the bubble (the diameter truncated before halving).
    void OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries,
                               int nIndex) override;
    void OnCalcDataLabelRect(CQelPGraphicsManager* pGM, CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram,
                             CQelPChartSeries* pSeries, int nIndex) override;
    // A bubble has no separate marker.
    void OnDrawMarker(CQelPGraphicsManager* pGM, CQelPChartSeries* pSeries, int nIndex, CQelPChartDataPoint* pPoint,
                      const QelPChartFormatSeries& format, const CQelPRect& rectDiagram) override {}
    void OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatSeries& format,
                         CQelPChartSeries* pSeries, int nIndex) override;
    void OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries) override;

    // --- stand-alone legend cell keys ---
    using CQelPBaseChartImpl::OnDrawLegendCellKey;
    // The cell's marker shape at the key centre, as tall as the key, filled
    // with the cell's series fill and outlined with its marker line.
    void OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatLegendCell& cell,
                             CQelPChartSeries* pSeries) override;
};
