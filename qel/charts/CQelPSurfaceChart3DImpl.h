// CQelPSurfaceChart3DImpl: the chart implementation of surface series
// (category 25). This class carries its members (the rotations of the last
// drawing order, the X axis' unit size and the order entries), construction
// and GetAxesKind; the triangle ordering and drawing are completed with the
// chart implementations.
#pragma once
#include "CQelPBaseChartImpl.h"

class CQelPChartSeries;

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

    double m_dblRotationA;  // the diagram's other rotation minus 90 at the last ordering, -1000 before
    double m_dblRotationB;  // the diagram's X rotation at the last ordering, -1000 before
    double m_dblUnitSize;   // the X axis' scale unit size of the last position pass
    CArray<OrderEntry*, OrderEntry*> m_arOrder;  // owned
};
