// CQelPBaseChartStockSeries: one value series of a stock chart (category 12):
// the main series holds the open values and owns the data, its children the
// high, low and close values. It gets its stock implementation at once. This
// class carries its fields and constructors; the stock records and drawing
// are completed with the multi-value series and the stock chart
// implementation.
#pragma once
#include "CQelPBaseChartMultiSeries.h"

class CQelPBaseChartStockSeries : public CQelPBaseChartMultiSeries {
    DECLARE_DYNCREATE(CQelPBaseChartStockSeries)

public:
    enum ValueKind { ValueOpen = 1, ValueHigh = 2, ValueLow = 3, ValueClose = 4 };

    CQelPBaseChartStockSeries();
    CQelPBaseChartStockSeries(CQelPChartVisualObject* pChart, int nStyle);

    BOOL m_bOwnsData;                          // the main series
    int m_nStockStyle;                         // 0 bars, 1 candles, 2-5 a line of one value, 6 a custom value
    int m_nValueKind;                          // ValueKind
    CQelPBaseChartStockSeries* m_pMainSeries;  // a child's main series
};
