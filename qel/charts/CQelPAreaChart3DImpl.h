// CQelPAreaChart3DImpl: the chart implementation of 3-D area series (category 24). This class
// carries its members, construction and GetAxesKind; its positions and drawing
// are completed with the chart implementations.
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

    double m_dblAreaDepth;      // DBL_MAX until computed
    int m_nFirstNonEmpty;       // first non-empty point
    int m_nLastButOneNonEmpty;  // the last-but-one non-empty point
    int m_nLastNonEmpty;        // the last non-empty point
};
