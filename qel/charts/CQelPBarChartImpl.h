// CQelPBarChartImpl: the chart implementation of column and bar series
// (categories 8 and 9): one rectangle per point, side by side with the other
// bar series of the X axis (gap and overlap percent of the axis), stacked,
// ranges, or of a custom width and offset; a bar never covers the baseline
// line. Labels sit centred, inside at either end or outside the value end.
// The 3-D boxes are CQelPBarChart3DImpl's, the histogram lines
// CQelPHistogramChartImpl's.
#pragma once
#include "CQelPBaseChartImpl.h"

class CQelPBarChartImpl : public CQelPBaseChartImpl {
    DECLARE_DYNCREATE(CQelPBarChartImpl)

public:
    CQelPBarChartImpl() : CQelPBarChartImpl(NULL) {}
    explicit CQelPBarChartImpl(CQelPChartVisualObject* pChart) : CQelPBaseChartImpl(pChart) {}

    int GetAxesKind() const override { return AxesRectangular; }
    // The bar series counts its positions first.
    void OnCalcScreenPositions(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                               CQelPChartSeries* pSeries) override;
    void OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries,
                               int nIndex) override;
    void OnCalcDataLabelRect(CQelPGraphicsManager* pGM, CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram,
                             CQelPChartSeries* pSeries, int nIndex) override;
    // The middle of the bar's outer edge.
    CQelPPoint GetMarkerPoint(CQelPChartDataPoint* pPoint, CQelPChartSeries* pSeries, int nIndex) override;
    // The point moved to the middle of the bar across the category.
    CQelPPoint GetErrorBarOrigin(const CQelPPoint& pt, CQelPChartSeries* pSeries, int nIndex) override;
    // The key rectangle as the series area.
    void OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatSeries& format,
                         CQelPChartSeries* pSeries, int nIndex) override;
    void OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries) override;

    // --- stand-alone legend cell keys ---
    using CQelPBaseChartImpl::OnDrawLegendCellKey;
    // The key rectangle in the cell's colours, as the area kind's.
    void OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatLegendCell& cell,
                             CQelPChartSeries* pSeries) override;

    // A bar c wide at (x, y), the d-th of e centred on the point, from the
    // baseline f; normalised.
    static CQelPRect CalcBarRect(double x, double y, double c, int d, int e, double f, BOOL bHorizontal);

protected:
    // The 2-D bar rectangle of a point (zero when it has none).
    CQelPRect CalcBarBounds(CQelPChartSeries* pSeries, int nIndex, const CQelPRect& rectDiagram, BOOL b3D);
};
