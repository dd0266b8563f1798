// CQelPChartTernarySeries: the series of ternary charts (category 20): each
// point three shares (components 0, 3 and 4) drawn against the three ternary
// axes. This class carries its fields, constructors, defaults, its default
// axes, the shares and their ranges; the screen points, labels and drawing
// are completed with the ternary axes' mapping.
#pragma once
#include "CQelPChartLineSeries.h"

class CQelPChartTernarySeries : public CQelPChartLineSeries {
    DECLARE_DYNCREATE(CQelPChartTernarySeries)

public:
    CQelPChartTernarySeries();
    explicit CQelPChartTernarySeries(CQelPChartVisualObject* pChart);

    // The chart's three ternary axes (8, 9, 10).
    void SetDefaultAxes(BOOL bPrimary) override;
    // Category, the share of component 0, of component 3, of component 4.
    int GetDefaultLegendLabelContent() const override { return 778; }
    int GetDefaultAnimationType() const override { return 2; }
    // The simple rule; component 4 also folds the point's three shares into
    // the share ranges.
    void UpdateMinMaxValues(const CQelPChartValue& value, int nComponent, int nPointIndex) override;
    // The value ranges and the share ranges emptied.
    void ResetMinMaxValues() override;

    // |v_k| / (|v_0| + |v_3| + |v_4|) x 100 of component k (0, 3 or 4) of
    // the point; 0 when the sum is 0 or the point does not exist.
    double GetComponentPercent(int nIndex, int nComponent) const;
    // The smallest and largest share of component 0, 3 or 4 seen; empty
    // before any.
    CQelPChartValue GetPercentMinValue(int nComponent) const { return m_arPercentMin.GetChartValue(nComponent); }
    CQelPChartValue GetPercentMaxValue(int nComponent) const { return m_arPercentMax.GetChartValue(nComponent); }

    BOOL m_bValuesAsPercent;  // tooltips show shares

protected:
    CQelPChartValueArray m_arPercentMin;  // by component
    CQelPChartValueArray m_arPercentMax;
};
