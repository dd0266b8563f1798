// CQelPChartHistogramSeries: the series of histogram charts (category 10),
// columns from an origin value. Without the automatic origin the origin value
// is part of the range (not for stacked, 100% stacked or range types);
// histogram columns cast no shadow. Drawing is the histogram chart
// implementation's.
#pragma once
#include "CQelPChartSeries.h"

class CQelPChartHistogramSeries : public CQelPChartSeries {
    DECLARE_DYNCREATE(CQelPChartHistogramSeries)

public:
    CQelPChartHistogramSeries();
    explicit CQelPChartHistogramSeries(CQelPChartVisualObject* pChart, int nType = TypeDefault);

    void ResetMinMaxValues() override;
    BOOL IsShadowVisible() const override { return FALSE; }

    BOOL m_bSecondOrigin;  // cleared together with the automatic origin
    BOOL m_bAutoOrigin;    // FALSE: columns start at the origin value
    double m_dblOrigin;
};
