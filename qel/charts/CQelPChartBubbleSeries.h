// CQelPChartBubbleSeries: the series of bubble charts (category 13); value
// component 3 is the bubble size. A negative size is left out of the ranges
// and the legend while negative values are ignored. The screen pass stores
// each bubble's centre (screen point 0) and radius (screen point 1, the same
// in x and y), the largest bubble as wide as 0.95 of the smaller unit of the
// two axes times the bubble scale. Drawing is the bubble chart
// implementation's.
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
    void OnCalcScreenPoints() override;
    // Bubbles keep data points of their own: the plain arrays carry no size.
    void AddDataPointsOptimized(const CArray<double, double>& arY, const CArray<double, double>* pX = NULL,
                                const CArray<double, double>* pY2 = NULL, BOOL bRecalc = TRUE) override;
    // Not for a negative size while negative values are ignored.
    BOOL IsLegendEntryVisible(int nIndex) const override;
    // The X value for types 4 and 5, else the size.
    // Growth and the reveals all grow the animated component: the values of
    // every step, the real values again at the end.
    void OnAnimationValueChanged(double dblOldValue, double dblNewValue) override;
    void OnAnimationFinished() override;
    int GetAnimatedComponent(int nStyle) const override {
        return nStyle == 4 || nStyle == 5 ? CQelPChartValue::ComponentX : CQelPChartValue::ComponentSecond;
    }

    double m_dblBubbleScale;  // percent
};
