// CQelPChartPyramidSeries: the series of pyramid (4) and 3-D pyramid (5)
// charts: stacked segments whose heights are the points' shares. This class
// carries its fields, constructors and defaults and the segment layout: the
// shape rectangle, the gap and each segment's height and place, the smallest
// segment at the apex. Screen points per segment: 0 (height, height), 1 (top,
// bottom) from the shape's top, 2 the shape's top-left, 3 its bottom-right.
// The pyramid and funnel implementations draw the segments.
#pragma once
#include "CQelPChartPercentSeries.h"

class CQelPChartPyramidSeries : public CQelPChartPercentSeries {
    DECLARE_DYNCREATE(CQelPChartPyramidSeries)

public:
    CQelPChartPyramidSeries();
    explicit CQelPChartPyramidSeries(CQelPChartVisualObject* pChart, int nCategory = 4);

    // 17 with a circular base, else 3.
    int GetDefaultGradientType() const override;
    int GetDefaultLegendLabelContent() const override { return QelPChartDataLabelOptions::ContentCategory; }
    void AddDataPointsOptimized(const CArray<double, double>& arY, const CArray<double, double>* pX = NULL,
                                const CArray<double, double>* pY2 = NULL, BOOL bRecalc = TRUE) override;
    // Component 1 is the share.
    CQelPChartValue GetDataPointValue(int nIndex, int nComponent) const override;
    BOOL IsLegendEntryVisible(int nIndex) const override;
    void ResetComputedValues() override;
    int GetDefaultAnimationType() const override { return CanAnimate() ? 3 : 1; }
    void OnCalcPercentLayout(CQelPGraphicsManager* pGM) override;

    // A chart, a graphics manager to measure labels with and a pyramid (or
    // funnel) implementation: what the layout needs.
    BOOL CanLayOut(CQelPGraphicsManager* pGM);
    // Shares, segment heights, the shape rectangle and the effective gap;
    // FALSE without what CanLayOut asks for.
    virtual BOOL CalcLayout(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot, double& dblTotal, int& nCount,
                            CQelPRect& rectShape);
    // The points with screen points in the slot, ascending by the first
    // coordinate of that screen point (the segment's height for slot 0); of
    // equal keys the later point comes first.
    void GetSortedPoints(int nComponent, CArray<CQelPChartDataPoint*, CQelPChartDataPoint*>& arPoints) const;
    // The same as point indexes.
    void GetSortedPointIndexes(int nComponent, CArray<int, int>& arIndexes) const;

    BOOL m_bLabelsAtEdge;    // outside labels aligned at the shape's edge
    int m_nGap;              // between segments, at scale 1
    int m_nDepth3DPercent;   // of the shape's width
    double m_dblRotation3D;  // degrees, square 3-D pyramids
    BOOL m_bCircularBase;    // a cone
    int m_nEffectiveGap;     // of the last layout
    // The widest and tallest data label of the last layout: the width is the
    // column aligned labels take beside the figure.
    CQelPSize m_szLabelExtent;

protected:
    // The plot cell, shrunk while the series grows in.
    CQelPRect GetAnimatedPlotRect() const;
    // Skipped by the layout: no value, or negative and ignored.
    BOOL IsSkippedSegment(int nIndex) const;
};
