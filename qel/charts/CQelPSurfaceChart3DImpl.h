// CQelPSurfaceChart3DImpl: the chart implementation of surface series
// (category 25). It orders the triangles of every visible surface series of
// the chart and draws their level bands and edges through the diagram's 3-D
// engine: for an engine that paints in order (the software engine) each
// triangle after the triangles it depends on (those behind it where they
// overlap on screen), for a depth-buffered engine sorted only when a level
// is transparent. The order is kept while the rotation, the triangles and
// their depths stay the same.
#pragma once
#include <vector>

#include "CQelPBaseChartImpl.h"
#include "CQelPRect.h"

class CQelPChartSeries;
class CQelPChartSurfaceSeries;
class CQelPChartSurfaceTriangle;
class CQelPEngine3D;

class CQelPSurfaceChart3DImpl : public CQelPBaseChartImpl {
    DECLARE_DYNCREATE(CQelPSurfaceChart3DImpl)

public:
    // One triangle of a visible surface series in the drawing order.
    struct OrderEntry {
        int triangle;                // index in its series
        CQelPChartSeries* series;    // not owned
        int seriesPosition;          // of the series in the chart
        CArray<int, int> drawFirst;  // entries drawn before this one
    };

    CQelPSurfaceChart3DImpl() : CQelPSurfaceChart3DImpl(NULL) {}
    explicit CQelPSurfaceChart3DImpl(CQelPChartVisualObject* pChart);
    virtual ~CQelPSurfaceChart3DImpl();

    int GetAxesKind() const override { return AxesRectangular; }
    // The X axis' unit size, the diagram's thickness 1 and the series'
    // triangles.
    void OnCalcScreenPositions(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                               CQelPChartSeries* pSeries) override;
    void OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries,
                               int nIndex) override {}
    // The level's key (level -1 is level 0), one pixel taller at the top and
    // the bottom, filled and (unless the series says no) outlined.
    void OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatSeries& format,
                         CQelPChartSeries* pSeries, int nIndex) override;
    // Every visible surface series of the chart (the series passed is not
    // read): the walls, then the triangles in order.
    void OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries) override;
    // Only the diagram's walls.
    void CollectSides3D(CQelPChartSideList& lstAll, CQelPChartSideList& lstOrdered) override;
    BOOL MergeAllSides3D() const override { return TRUE; }

    // One entry's bands (fill pass) and edges; for the software engine its
    // dependencies first, each entry once a pass.
    virtual void OnDrawSurfaceTriangle(CQelPEngine3D* pEngine, int nEntry, BOOL bGdiManager, BOOL bFillPass);

    // The entries of the visible surface series and their order for the
    // engine; kept while nothing changed.
    void BuildTriangleOrder(CQelPEngine3D* pEngine, BOOL bTransparent, int nTotal);
    // The order of two entries for a depth-buffered engine with transparent
    // levels: transparent series first, skipped triangles last, then by
    // ascending minimum depth.
    static int CompareSurfaceEntries(const OrderEntry* pA, const OrderEntry* pB);

    double m_dblRotationA;  // the diagram's other rotation minus 90 at the last ordering, -1000 before
    double m_dblRotationB;  // the diagram's X rotation at the last ordering, -1000 before
    double m_dblUnitSize;   // the X axis' scale unit size of the last position pass
    CArray<OrderEntry*, OrderEntry*> m_arOrder;  // owned

private:
    // What the order was computed from besides the rotations: every
    // triangle's depth range and bounds.
    std::vector<double> m_arOrderKey;
    // The entry's triangle, NULL outside its series.
    static CQelPChartSurfaceTriangle* EntryTriangle(const OrderEntry* pEntry);
    void DrawTriangleNow(CQelPEngine3D* pEngine, const OrderEntry* pEntry, BOOL bFillPass);
};
