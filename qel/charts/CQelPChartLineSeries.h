// CQelPChartLineSeries: the series of line charts (category 1) and 3-D line
// charts (category 23); also the base of the polar and ternary series. It adds
// whether every point takes its own theme colour, whether the line is closed
// and whether the area inside it is filled. CQelPLineChartImpl draws it (3-D
// lines CQelPLineChart3DImpl).
#pragma once
#include "CQelPChartSeries.h"

class CQelPChartLineSeries : public CQelPChartSeries {
    DECLARE_DYNCREATE(CQelPChartLineSeries)

public:
    CQelPChartLineSeries();
    CQelPChartLineSeries(CQelPChartVisualObject* pChart, int nCategory = 1, int nType = TypeDefault);

    BOOL IsColorEachPoint() const override { return m_bColorEachPoint; }
    BOOL IsFillArea() const override { return m_bFillArea; }
    // 0 for lines, 3 for 3-D lines.
    int GetDefaultGradientType() const override { return m_nCategory == 1 ? 0 : 3; }
    int GetDefaultAnimationType() const override { return m_nCategory == 23 ? 2 : 4; }
    virtual BOOL IsClosedLine() const { return m_bClosedLine; }

    BOOL m_bColorEachPoint;  // every point its own theme colour
    BOOL m_bClosedLine;      // back to the first point
    BOOL m_bFillArea;        // the inside filled (polar and ternary kinds)
};
