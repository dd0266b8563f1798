// CQelPChartHistogramSeries: the series of histogram charts (category 10),
// columns from an origin value. This class carries its fields, constructors
// and defaults; its ranges and drawing are completed with the histogram
// chart implementation.
#pragma once
#include "CQelPChartSeries.h"

class CQelPChartHistogramSeries : public CQelPChartSeries {
    DECLARE_DYNCREATE(CQelPChartHistogramSeries)

public:
    CQelPChartHistogramSeries();
    explicit CQelPChartHistogramSeries(CQelPChartVisualObject* pChart, int nType = TypeDefault);

    BOOL m_bSecondOrigin;  // cleared together with the automatic origin
    BOOL m_bAutoOrigin;    // FALSE: columns start at the origin value
    double m_dblOrigin;
};
