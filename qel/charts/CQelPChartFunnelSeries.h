// CQelPChartFunnelSeries: the series of funnel (6) and 3-D funnel (7) charts:
// a pyramid with a circular base turned over, ending in a neck. This class
// carries its fields, constructors and defaults and the neck and segment
// layout: the largest segment at the top.
#pragma once
#include "CQelPChartPyramidSeries.h"

class CQelPChartFunnelSeries : public CQelPChartPyramidSeries {
    DECLARE_DYNCREATE(CQelPChartFunnelSeries)

public:
    CQelPChartFunnelSeries();
    explicit CQelPChartFunnelSeries(CQelPChartVisualObject* pChart, int nCategory = 6);

    void OnCalcPercentLayout(CQelPGraphicsManager* pGM) override;

    double m_dblNeckHeight;  // percent of the height, or a value limit by value
    BOOL m_bNeckByValue;
    int m_nNeckWidthPercent;
    double m_dblNeckWidth;     // computed by the layout
    double m_dblNeckHeightPx;  // computed by the layout
};
