// CQelPChartTernaryAxis: one side of the triangle of a ternary chart (ids 8,
// 9 and 10: "A Component" at position 2, "B Component" at 0, "C Component" at
// 1), a percentage scale from 0 to 100 with a major unit of 25. This class
// carries its members, defaults and the line hit test; the triangle's layout,
// value mapping and drawing are completed with the chart's axis subsystems.
#pragma once
#include "CQelPChartAxis.h"

class CQelPChartTernaryAxis : public CQelPChartAxis {
    DECLARE_DYNCREATE(CQelPChartTernaryAxis)

public:
    CQelPChartTernaryAxis();
    CQelPChartTernaryAxis(int nAxisId, int nPosition, CQelPChartVisualObject* pChart);

    void ResetToDefaults() override;
    // Within the unscaled major tick length of the side's line.
    BOOL HitTestAxisLine(const CQelPPoint& pt) const;
    BOOL HitTestLabelArea(const CQelPPoint& pt) const override { return FALSE; }
    BOOL IsVertical() const override { return FALSE; }
    // Right minus left of the triangle's box.
    double GetSideLength() const { return m_rectTriangle.right - m_rectTriangle.left; }

    CQelPRect m_rectTriangle;  // the square's sides left and right, apex and base lines top and bottom
    double m_dblDirection;     // outward direction, radians clockwise from screen-up
    double m_dblSlope;         // the side's line y = slope x + intercept
    double m_dblIntercept;
    int m_nLabelMode;
};
