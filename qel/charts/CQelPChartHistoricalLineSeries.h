// CQelPChartHistoricalLineSeries: the series of historical line charts
// (category 15): a long-data series of a fixed history size whose new values
// push out the oldest. This class carries its fields, constructors and
// defaults (the history size, X values 0 to size - 1 and Y values at the fill
// value); appending values, scrolling and drawing are completed with the
// long-data series.
#pragma once
#include "CQelPChartLongSeries.h"

class CQelPChartHistoricalLineSeries : public CQelPChartLongSeries {
    DECLARE_DYNCREATE(CQelPChartHistoricalLineSeries)

public:
    CQelPChartHistoricalLineSeries();
    CQelPChartHistoricalLineSeries(CQelPChartVisualObject* pChart, int nSize, double dblFillValue);

    double GetHistoryAxisStep() const override { return m_dblHistoryAxisStep; }

    double m_dblHistoryAxisStep;
    double m_dblFillValue;
    BOOL m_bFillOnReset;
};
