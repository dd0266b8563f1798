// CQelPStockChartImpl: the chart implementation of stock series (category 12): only the main series draws, each
// item as a bar (a high-low line with an open tick left and a close tick right) or a candle (a body from open to
// close on a high-low wick), rising items (close above open) in the series' colours, the others in the falling
// formats. Antialiasing is off for the pass and given back. Legend keys are 20 x 20. The line styles (2 to 6) are
// drawn by the line kind.
#pragma once
#include "CQelPLineChartImpl.h"

class CQelPChartAxis;
class CQelPChartStockSeries;

class CQelPStockChartImpl : public CQelPLineChartImpl {
    DECLARE_DYNCREATE(CQelPStockChartImpl)

public:
    CQelPStockChartImpl() : CQelPStockChartImpl(NULL) {}
    explicit CQelPStockChartImpl(CQelPChartVisualObject* pChart) : CQelPLineChartImpl(pChart) {}

    int GetAxesKind() const override { return AxesRectangular; }
    CQelPSize GetLegendKeySize(CQelPChartSeries* pSeries, int nIndex) const override;
    CQelPSize GetLegendCellKeySize(const CQelPSize& cellScaleRatio, CQelPChartSeries* pSeries) const override;
    // The drawing sets the bounds.
    void OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries,
                               int nIndex) override {}
    void OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries) override;
    void OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatSeries& format,
                         CQelPChartSeries* pSeries, int nIndex) override;

    // The half width of a bar's ticks or a candle's body for a category
    // width: floor(percent x width / 100 x 0.5), at least 0.
    static double CalcHalfWidth(int nWidthPercent, double dblCategoryWidth);
    // The width of one category on the X axis: its unit size, or with fixed
    // intervals the interval width scaled along the axis over the values an
    // interval holds.
    static double CalcCategoryWidth(const CQelPChartAxis& axisX);
    // One item from the first screen points of open, high, low and close.
    virtual void OnDrawStockPoint(CQelPGraphicsManager* pGM, const CQelPPoint pts[4], BOOL bUp,
                                  CQelPChartStockSeries* pSeries, int nIndex, double dblHalfWidth, BOOL bVerticalX);
    virtual void DrawStockBar(CQelPGraphicsManager* pGM, const CQelPPoint pts[4], BOOL bUp,
                              CQelPChartStockSeries* pSeries, int nIndex, double dblHalfWidth, BOOL bVerticalX);
    virtual void DrawStockCandle(CQelPGraphicsManager* pGM, const CQelPPoint pts[4], BOOL bUp,
                                 CQelPChartStockSeries* pSeries, int nIndex, double dblHalfWidth, BOOL bVerticalX);

    // --- stand-alone legend cell keys ---
    using CQelPLineChartImpl::GetLegendCellKeySize;
    using CQelPLineChartImpl::OnDrawLegendCellKey;
    // 20 x 20 times the cell's scale; the line kind's for the line styles.
    CQelPSize GetLegendCellKeySize(const QelPChartFormatLegendCell& cell, CQelPChartSeries* pSeries) const override;
    // One rising item across the whole key height (DrawBarKey or
    // DrawCandleKey) with antialiasing off and given back; the line kind's
    // key for the line styles.
    void OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatLegendCell& cell,
                             CQelPChartSeries* pSeries) override;
    // The high-low line at the key's centre, the open tick from a quarter
    // width left at a quarter height down, the close tick to a quarter width
    // right at a quarter height up, in the cell's line.
    virtual void DrawBarKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatLegendCell& cell);
    // The wick over the whole key height in the cell's line, then (when more
    // than 1 pixel wide) the body, half the key wide and half the key tall,
    // filled with the cell's series fill and outlined with its line.
    virtual void DrawCandleKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatLegendCell& cell);
};
