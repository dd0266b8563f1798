// CQelPChartPieSeries: the series of pie (2), 3-D pie (3) and torus (19)
// charts: every point a slice with its own theme colour and legend entry.
// This class carries its fields, constructors and defaults; the slice layout,
// small-slice grouping and drawing are completed with the percent series
// layouts and the pie chart implementation.
#pragma once
#include "CQelPChartPercentSeries.h"

class CQelPChartPieSeries : public CQelPChartPercentSeries {
    DECLARE_DYNCREATE(CQelPChartPieSeries)

public:
    CQelPChartPieSeries();
    explicit CQelPChartPieSeries(CQelPChartVisualObject* pChart, int nCategory = 2);

    int GetDefaultGradientType() const override { return CQelPBrush::GradientDiagonalTopLeft; }
    int GetDefaultLegendLabelContent() const override { return QelPChartDataLabelOptions::ContentCategory; }

    double m_dblExplodeOffset;  // every slice pushed out, screen units
    int m_nStartAngle;          // degrees, counter-clockwise from +X
    double m_dblTilt3D;         // degrees, 3-D only
    int m_nHeight3DPercent;
    BOOL m_bStretch;  // an ellipse filling the plot area
    BOOL m_bGroupSmallSlices;
    BOOL m_bMergeSmallSlices;    // one "others" slice
    double m_dblSmallThreshold;  // percent of the total
    CString m_strOthersLabel;
    CString m_strOthersCategory;
    int m_nOthersIndex;  // set by each layout, -1 none
};
