// CQelPChartBubbleSeries: the series of bubble charts (category 13); value
// component 3 is the bubble size. A negative size is left out of the ranges
// and the legend while negative values are ignored. This class carries its
// field, constructors, defaults and range rule; the bubble sizes and drawing
// are completed with the bubble chart implementation.
#pragma once
#include "CQelPChartSeries.h"

class CQelPChartBubbleSeries : public CQelPChartSeries {
    DECLARE_DYNCREATE(CQelPChartBubbleSeries)

public:
    CQelPChartBubbleSeries();
    explicit CQelPChartBubbleSeries(CQelPChartVisualObject* pChart);

    int GetDefaultGradientType() const override { return CQelPBrush::GradientRadialCenter; }
    int GetDefaultLegendLabelContent() const override { return QelPChartDataLabelOptions::ContentCategory; }
    BOOL IsIgnoreNegativeValues() const override { return m_bIgnoreNegativeValues; }
    // Every bubble counts, whatever the X axis' fixed ends.
    BOOL IsClippedByAxisRange() const override { return FALSE; }
    // A size (component 3) of an existing point: a negative one left out
    // while negative values are ignored, else its absolute value.
    void UpdateMinMaxValues(const CQelPChartValue& value, int nComponent, int nPointIndex) override;

    double m_dblBubbleScale;  // percent
};
