// CQelPBoxPlotChartImpl: the chart implementation of box-plot series
// (category 27), drawn against rectangular axes. Each point's box stands
// across its category like a column (width from the gap and overlap, side by
// side with the other box series, or of a custom width and offset); its
// bounds span the whisker ends of child 1. It draws the box between child
// 0's quartiles (with a notch around the median from child 3 when the notch
// depth is set), the median line, the whiskers with their caps and the
// mean's marker (child 2), and a small box plot as the legend key. It gives
// no marker point, so the base marker pass draws none.
#pragma once
#include "CQelPBaseChartImpl.h"

class CQelPBoxPlotChartImpl : public CQelPBaseChartImpl {
    DECLARE_DYNCREATE(CQelPBoxPlotChartImpl)

public:
    CQelPBoxPlotChartImpl() : CQelPBoxPlotChartImpl(NULL) {}
    explicit CQelPBoxPlotChartImpl(CQelPChartVisualObject* pChart) : CQelPBaseChartImpl(pChart) {}

    int GetAxesKind() const override { return AxesRectangular; }
    // The box count of the series, then the base pass.
    void OnCalcScreenPositions(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                               CQelPChartSeries* pSeries) override;
    void OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries,
                               int nIndex) override;
    void OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries) override;
    void OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatSeries& format,
                         CQelPChartSeries* pSeries, int nIndex) override;
    CQelPPoint GetMarkerPoint(CQelPChartDataPoint* pPoint, CQelPChartSeries* pSeries, int nIndex) override {
        (void)pPoint, (void)pSeries, (void)nIndex;
        return CQelPPoint();
    }
};
