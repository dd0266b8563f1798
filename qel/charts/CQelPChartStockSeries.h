// CQelPChartStockSeries: the series of stock charts (category 12): the open
// values, with three child series for the high, low and close values. This
// class carries its fields, constructors and children, the ranges of the
// records (lows and highs, and the smallest positive step between
// consecutive X values), the records built from the four series' points and
// the binding of its axes.
#pragma once
#include "CQelPBaseChartStockSeries.h"
#include "QelPChartFormatArea.h"
#include "QelPChartFormatLine.h"

class CQelPChartStockSeries : public CQelPBaseChartStockSeries {
    DECLARE_DYNCREATE(CQelPChartStockSeries)

public:
    CQelPChartStockSeries();
    CQelPChartStockSeries(CQelPChartVisualObject* pChart, int nStyle);

    void RecalcMinMaxValues() override;
    // With records, a record of zero prices at X; its index.
    int AddEmptyDataPoint(double dblX, DWORD_PTR dwUserData = 0, const QelPChartFormatSeries* pFormat = NULL) override;
    int AddEmptyDataPoint(DWORD_PTR dwUserData = 0, const QelPChartFormatSeries* pFormat = NULL) override;
    int AddEmptyDataPoint(const CString& strCategory, DWORD_PTR dwUserData = 0,
                          const QelPChartFormatSeries* pFormat = NULL) override;
    BOOL HasXValues() const override { return TRUE; }
    // After the binding an X axis becomes an index of this series' records
    // (index mode on, the axis' index series when it has none) in fixed
    // intervals of the series' interval width and values per interval, and
    // a Y axis becomes a stock value axis (both stock flags and the
    // data-range scale set, no scrolling); every child is bound to the same
    // axis. The X axis keeps its other drawing options.
    void SetRelatedAxis(CQelPChartAxis* pAxis, int nIndex) override;
    // The series name over the X text and the four prices (string 17217);
    // nothing without data or an X axis.
    BOOL OnGetDataPointTooltip(int nIndex, CString& strTitle, CString& strText) override;
    // A record of the point: the main series' open, the children's high, low
    // and close and the X value; a zero record elsewhere.
    CQelPChartStockData GetStockData(int nIndex) const override;

    int m_nCandleWidthPercent;         // of the X axis' unit width
    QelPChartFormatArea m_secondArea;  // falling candles
    QelPChartFormatLine m_secondLine;
    void* m_pfnCustomValue;  // the application's value of style 6, NULL none
};
