// CQelPLineChartImpl: the chart implementation of line series (categories 1,
// 12 and 20, and the error-bars series): straight, spline and step lines,
// range bands, closed and filled lines, gaps or joins at empty points (the
// series' empty-point mode), trend lines from their formula's points, error
// bars per run of points and the line legend keys (a line with the marker in
// 2-D). The 3-D ribbons are CQelPLineChart3DImpl's.
#pragma once
#include "CQelPBaseChartImpl.h"
#include "CQelPPointsArray.h"

class CQelPChartDataPoint;

class CQelPLineChartImpl : public CQelPBaseChartImpl {
    DECLARE_DYNCREATE(CQelPLineChartImpl)

public:
    CQelPLineChartImpl() : CQelPLineChartImpl(NULL) {}
    explicit CQelPLineChartImpl(CQelPChartVisualObject* pChart) : CQelPBaseChartImpl(pChart) {}

    int GetAxesKind() const override { return AxesRectangular; }
    // 28 wide, as high as the marker clamped to [-9, 9], times the scale.
    CQelPSize GetLegendKeySize(CQelPChartSeries* pSeries, int nIndex) const override;
    CQelPSize GetLegendCellKeySize(const CQelPSize& cellScaleRatio, CQelPChartSeries* pSeries) const override;
    void OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatSeries& format,
                         CQelPChartSeries* pSeries, int nIndex) override;
    void OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries) override;
    void OnDrawErrorBars(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries) override;
    BOOL MergeAllSides3D() const override { return FALSE; }
    // One segment from point a to point b: a step through its corner, else a
    // straight line (with the band to the second values of a range series).
    virtual void OnDrawSegment(CQelPGraphicsManager* pGM, CQelPChartSeries* pSeries, int a, int b,
                               CQelPChartDataPoint* pPointA, CQelPChartDataPoint* pPointB, int nCurveType);

    // The runs of the visible range: runs of non-empty points with empty-point
    // mode 2, else the whole range.
    static void GetRuns(CQelPChartSeries* pSeries, CArray<CPoint, CPoint>& arRuns);

    // --- stand-alone legend cell keys ---
    using CQelPBaseChartImpl::GetLegendCellKeySize;
    using CQelPBaseChartImpl::OnDrawLegendCellKey;
    // 28 wide, as high as the cell's marker size clamped to [-9, 9], times
    // the cell's scale.
    CQelPSize GetLegendCellKeySize(const QelPChartFormatLegendCell& cell, CQelPChartSeries* pSeries) const override;
    // The cell's line across the middle of the key (no thicker than the
    // key), or a filled line series' key rectangle; then in 2-D the cell's
    // marker at the centre, no taller than the key (none for a trend line).
    void OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatLegendCell& cell,
                             CQelPChartSeries* pSeries) override;

    CQelPPointsArray m_arLinePoints;  // the line points collected for filling
};
