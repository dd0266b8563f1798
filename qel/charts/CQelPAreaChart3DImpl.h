// CQelPAreaChart3DImpl: the chart implementation of 3-D area series (category
// 24): one shape per segment from a point to the next non-empty one, between
// the origin value (or the second values of stacked and range series) and the
// values, with the faces where neighbouring segments meet hidden; the last
// point's bounds come from the segment before it. The position pass notes the
// first, last-but-one and last non-empty points first. All sides are drawn
// (the kind is see-through) through the shared 3-D pass.
#pragma once
#include <float.h>

#include "CQelPAreaChartImpl.h"

class CQelPAreaChart3DImpl : public CQelPAreaChartImpl {
    DECLARE_DYNCREATE(CQelPAreaChart3DImpl)

public:
    CQelPAreaChart3DImpl() : CQelPAreaChart3DImpl(NULL) {}
    explicit CQelPAreaChart3DImpl(CQelPChartVisualObject* pChart)
        : CQelPAreaChartImpl(pChart),
          m_dblAreaDepth(DBL_MAX),
          m_nFirstNonEmpty(0),
          m_nLastButOneNonEmpty(0),
          m_nLastNonEmpty(0) {}

    int GetAxesKind() const override { return AxesRectangular; }
    void OnCalcScreenPositions(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                               CQelPChartSeries* pSeries) override;
    void OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries,
                               int nIndex) override;
    void OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries) override {
        OnDraw3D(pGM);
    }
    BOOL MergeAllSides3D() const override { return TRUE; }

    double m_dblAreaDepth;      // DBL_MAX: reset when point 0 is laid out
    int m_nFirstNonEmpty;       // first non-empty point, -1 none
    int m_nLastButOneNonEmpty;  // the last-but-one non-empty point, -1 none
    int m_nLastNonEmpty;        // the last non-empty point, -1 none
};
