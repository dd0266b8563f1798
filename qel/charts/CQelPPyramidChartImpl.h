// CQelPPyramidChartImpl: the chart implementation of pyramid series (category
// 4, and 5 drawn in 3-D); drawn against no axes. It lays the segments out
// with a graphics manager to measure labels with, draws them from the
// largest key (the base) up through the graphics manager's pyramid
// composites, flat or 3-D (depth in percent of the figure's height, the
// front fill 30 % and the top 10 % darker), places labels inside a band or
// beside the figure (aligned in one column when the series asks) and gives
// the marker point on the band's side edge at mid-height.
#pragma once
#include "CQelPBaseChartImpl.h"

class CQelPChartPyramidSeries;

class CQelPPyramidChartImpl : public CQelPBaseChartImpl {
    DECLARE_DYNCREATE(CQelPPyramidChartImpl)

public:
    CQelPPyramidChartImpl() : CQelPPyramidChartImpl(NULL, FALSE) {}
    CQelPPyramidChartImpl(CQelPChartVisualObject* pChart, BOOL b3D) : CQelPBaseChartImpl(pChart), m_b3D(b3D) {}

    int GetAxesKind() const override { return AxesNone; }
    // The series' layout with this manager measuring labels, then the base
    // pass.
    void OnCalcScreenPositions(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                               CQelPChartSeries* pSeries) override;
    // Inside the band (positions 2 and 3) or beside the figure (0 and 4).
    void OnCalcDataLabelRect(CQelPGraphicsManager* pGM, CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram,
                             CQelPChartSeries* pSeries, int nIndex) override;
    // The segments by their sort key, the largest first.
    void OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries) override;
    // The figure's width by the segment's band.
    void OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries,
                               int nIndex) override;
    // The band's centre for labels inside it, else the point on the band's
    // side edge at mid-height (right for a label angle in [0, 180]); the
    // zero point for a series of another kind.
    CQelPPoint GetMarkerPoint(CQelPChartDataPoint* pPoint, CQelPChartSeries* pSeries, int nIndex) override;

    // One segment drawn as a band of the whole figure.
    virtual void OnDrawPyramidDataPoint(CQelPGraphicsManager* pGM, CQelPChartSeries* pSeries, int nIndex);
    // Drawn in 3-D (the 3-D pyramid and funnel).
    virtual BOOL Is3D() const { return m_b3D; }

    BOOL m_b3D;  // drawn in 3-D

protected:
    // The series when it is of this implementation's kind.
    virtual CQelPChartPyramidSeries* GetOwnSeries(CQelPChartSeries* pSeries) const;
    // The 3-D depth of a figure of that height; 0 in 2-D.
    double GetDepth(CQelPChartPyramidSeries* pSeries, double dblHeight) const;
    // The figure rectangle (slots 2 and 3) and the band offsets (slot 1).
    static void GetFigure(CQelPChartSeries* pSeries, int nIndex, CQelPRect& rectFigure, double& dblBandTop,
                          double& dblBandBottom);
};
