// CQelPChartPyramidSeries: the series of pyramid (4) and 3-D pyramid (5)
// charts: stacked segments whose heights are the points' shares. This class
// carries its fields, constructors and defaults; the segment layout and
// drawing are completed with the percent series layouts and the pyramid
// chart implementation.
#pragma once
#include "CQelPChartPercentSeries.h"

class CQelPChartPyramidSeries : public CQelPChartPercentSeries {
    DECLARE_DYNCREATE(CQelPChartPyramidSeries)

public:
    CQelPChartPyramidSeries();
    explicit CQelPChartPyramidSeries(CQelPChartVisualObject* pChart, int nCategory = 4);

    // 17 with a circular base, else 3.
    int GetDefaultGradientType() const override;
    int GetDefaultLegendLabelContent() const override { return QelPChartDataLabelOptions::ContentCategory; }

    BOOL m_bLabelsAtEdge;    // outside labels aligned at the shape's edge
    int m_nGap;              // between segments, at scale 1
    int m_nDepth3DPercent;   // of the shape's width
    double m_dblRotation3D;  // degrees, square 3-D pyramids
    BOOL m_bCircularBase;    // a cone
    int m_nEffectiveGap;     // of the last layout
};
