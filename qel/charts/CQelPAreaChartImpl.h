// CQelPAreaChartImpl: the chart implementation of area series (category 11):
// the region between the series line and the origin value (never below the
// X axis line), or between the series' two values for stacked, 100% stacked
// and range charts, with straight, spline or step edges and gaps at empty
// points (empty-point mode 2). A point's bounds are its screen point, widened
// to its second screen point when it has one. The 3-D segments are
// CQelPAreaChart3DImpl's.
#pragma once
#include "CQelPBaseChartImpl.h"

class CQelPAreaChartImpl : public CQelPBaseChartImpl {
    DECLARE_DYNCREATE(CQelPAreaChartImpl)

public:
    CQelPAreaChartImpl() : CQelPAreaChartImpl(NULL) {}
    explicit CQelPAreaChartImpl(CQelPChartVisualObject* pChart) : CQelPBaseChartImpl(pChart) {}

    int GetAxesKind() const override { return AxesRectangular; }
    // 28 x 9 times the scale.
    CQelPSize GetLegendKeySize(CQelPChartSeries* pSeries, int nIndex) const override;
    CQelPSize GetLegendCellKeySize(const CQelPSize& cellScaleRatio, CQelPChartSeries* pSeries) const override;
    // The key rectangle as the series area.
    void OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatSeries& format,
                         CQelPChartSeries* pSeries, int nIndex) override;
    void OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries,
                               int nIndex) override;
    void OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries) override;
    // Per run of points, as the line kind.
    void OnDrawErrorBars(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries) override;

    // --- stand-alone legend cell keys ---
    using CQelPBaseChartImpl::GetLegendCellKeySize;
    using CQelPBaseChartImpl::OnDrawLegendCellKey;
    // 28 x 9 times the cell's scale.
    CQelPSize GetLegendCellKeySize(const QelPChartFormatLegendCell& cell, CQelPChartSeries* pSeries) const override;
    // The key rectangle in the cell's colours (DrawCellRectKey).
    void OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatLegendCell& cell,
                             CQelPChartSeries* pSeries) override;
    // The rectangle filled with the cell's series fill and outlined with its
    // line (brush, stroke style, width times the larger line scale); the bar
    // kinds' cell keys too.
    static void DrawCellRectKey(CQelPChartVisualObject* pChart, CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                const QelPChartFormatLegendCell& cell);

    // The screen coordinate of the area's origin value across the X axis,
    // kept on the plot side of the X axis line; FALSE without axes.
    BOOL GetBaseline(CQelPChartSeries* pSeries, double& dblBase) const;
};
