// CQelPChartTernarySeries: the series of ternary charts (category 20): each
// point three shares (components 0, 3 and 4) drawn against the three ternary
// axes. This class carries its fields, constructors, defaults and its default
// axes; the shares, labels and drawing are completed with the ternary series.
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

    BOOL m_bValuesAsPercent;  // tooltips show shares
};
