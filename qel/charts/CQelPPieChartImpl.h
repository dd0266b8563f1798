// CQelPPieChartImpl: the chart implementation of pie series (category 2, and 3
// drawn in 3-D); drawn against no axes. It lays the slices out with a
// graphics manager to measure labels with, draws them flat or, in 3-D, in two
// passes ordered so that far slices go first and the slice crossing the
// front goes last, places their labels around the rim and draws elliptic
// legend keys 26 x 26.
//
// Angles are the pie series' (0 at twelve o'clock, clockwise); a slice from s
// to f goes to the graphics manager as the degrees (pi/2 - f) to (pi/2 - s).
#pragma once
#include "CQelPBaseChartImpl.h"

class CQelPBrush;

class CQelPPieChartImpl : public CQelPBaseChartImpl {
    DECLARE_DYNCREATE(CQelPPieChartImpl)

public:
    // Parts of a 3-D slice excluded in the first and second pass, and the
    // all-parts mask of an exploded or growing pie.
    enum { PartsFirstPass = 7, PartsSecondPass = 56, PartsDefault = 39, PartsAll = 0xFFFF };

    CQelPPieChartImpl() : CQelPPieChartImpl(NULL, FALSE) {}
    CQelPPieChartImpl(CQelPChartVisualObject* pChart, BOOL b3D) : CQelPBaseChartImpl(pChart), m_b3D(b3D) {}

    int GetAxesKind() const override { return AxesNone; }
    CQelPSize GetLegendKeySize(CQelPChartSeries* pSeries, int nIndex) const override;
    CQelPSize GetLegendCellKeySize(const CQelPSize& cellScaleRatio, CQelPChartSeries* pSeries) const override;
    // The series' layout with this manager measuring labels, then the base
    // pass.
    void OnCalcScreenPositions(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                               CQelPChartSeries* pSeries) override;
    void OnCalcDataLabelRect(CQelPGraphicsManager* pGM, CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram,
                             CQelPChartSeries* pSeries, int nIndex) override;
    void OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatSeries& format,
                         CQelPChartSeries* pSeries, int nIndex) override;
    void OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatLegendCell& cell,
                             CQelPChartSeries* pSeries) override;
    void OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const CQelPBrush& brFill,
                             CQelPChartSeries* pSeries) override;
    void OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries) override;
    void OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries,
                               int nIndex) override;
    // The rim point at the slice's middle angle; the zero point for a series
    // outside the pie kinds.
    CQelPPoint GetMarkerPoint(CQelPChartDataPoint* pPoint, CQelPChartSeries* pSeries, int nIndex) override;

    // One slice; parts in excluded are left out of a 3-D slice.
    virtual void OnDrawPieDataPoint(CQelPGraphicsManager* pGM, CQelPChartDataPoint* pPoint, CQelPChartSeries* pSeries,
                                    int nIndex, BOOL bAnyExploded, int nExcludedParts);
    // Drawn in 3-D (the 3-D pie, the 3-D doughnut, the torus).
    virtual BOOL Is3D() const { return m_b3D; }
    // The hole in percent of the outer diameter: 0 for a pie and a torus.
    virtual int GetHolePercent(CQelPChartSeries* pSeries) const {
        (void)pSeries;
        return 0;
    }
    virtual BOOL IsTorus() const { return FALSE; }

    BOOL m_b3D;  // drawn in 3-D

protected:
    // The outline width a key's ellipse is inset by.
    static double GetKeyOutlineWidth(const QelPChartFormatSeries& format);
};
