// The primary axes the screen-point tests place by hand: X from (0, 400) to
// (1000, 400) over 0-10, Y from (0, 400) up to (0, 0) over 0-100, so that
// X value v is at 100 v and Y value w at 400 - 4 w.
#pragma once
#include "CQelPChartAxis.h"
#include "CQelPChartVisualObject.h"

inline void PlacePlotAxes(CQelPChartVisualObject& chart) {
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    x->m_ptAxisStart = CQelPPoint(0.0, 400.0);
    x->m_ptAxisEnd = CQelPPoint(1000.0, 400.0);
    x->m_dblMinDisplayedValue = 0.0;
    x->m_dblMaxDisplayedValue = 10.0;
    y->m_ptAxisStart = CQelPPoint(0.0, 400.0);
    y->m_ptAxisEnd = CQelPPoint(0.0, 0.0);
    y->m_dblMinDisplayedValue = 0.0;
    y->m_dblMaxDisplayedValue = 100.0;
}

// The chart's plot area with its primary axes along its edges, as the
// layout leaves them: X along the bottom, Y up the left side. Series that
// take their rectangle from their axes (percent kinds) lay out in it.
inline void PlacePlotArea(CQelPChartVisualObject& chart, const CQelPRect& rect) {
    chart.m_rectPlotArea = rect;
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    x->m_ptAxisStart = CQelPPoint(rect.left, rect.bottom);
    x->m_ptAxisEnd = CQelPPoint(rect.right, rect.bottom);
    y->m_ptAxisStart = CQelPPoint(rect.left, rect.bottom);
    y->m_ptAxisEnd = CQelPPoint(rect.left, rect.top);
}
