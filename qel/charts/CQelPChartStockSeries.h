// CQelPChartStockSeries: the series of stock charts (category 12): the open
// values, with three child series for the high, low and close values. This
// class carries its fields, constructors and children; the stock records,
// ranges and drawing are completed with the multi-value series and the stock
// chart implementation.
#pragma once
#include "CQelPBaseChartStockSeries.h"
#include "QelPChartFormatArea.h"
#include "QelPChartFormatLine.h"

class CQelPChartStockSeries : public CQelPBaseChartStockSeries {
    DECLARE_DYNCREATE(CQelPChartStockSeries)

public:
    CQelPChartStockSeries();
    CQelPChartStockSeries(CQelPChartVisualObject* pChart, int nStyle);

    int m_nCandleWidthPercent;         // of the X axis' unit width
    QelPChartFormatArea m_secondArea;  // falling candles
    QelPChartFormatLine m_secondLine;
    void* m_pfnCustomValue;  // the application's value of style 6, NULL none
};
