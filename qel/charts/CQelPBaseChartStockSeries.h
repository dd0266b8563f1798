// CQelPBaseChartStockSeries: one value series of a stock chart (category 12):
// the main series holds the open values and owns the data, its children the
// high, low and close values. It gets its stock implementation at once. This
// class carries its fields and constructors and the optimized mode: the main
// series holds open-high-low-close records and every value series answers
// its own price of them (an all-zero record empty, its X kept).
#pragma once
#include "CQelPBaseChartMultiSeries.h"
#include "CQelPChartStockData.h"

class CQelPBaseChartStockSeries : public CQelPBaseChartMultiSeries {
    DECLARE_DYNCREATE(CQelPBaseChartStockSeries)

public:
    enum ValueKind { ValueOpen = 1, ValueHigh = 2, ValueLow = 3, ValueClose = 4 };

    CQelPBaseChartStockSeries();
    CQelPBaseChartStockSeries(CQelPChartVisualObject* pChart, int nStyle);

    // The main series does the work.
    void RecalcMinMaxValues() override {}
    CQelPChartValue GetDataPointValue(int nIndex, int nComponent) const override;
    int GetDataPointCount() const override;
    CQelPChartDataPoint* GetDataPointAt(int nIndex) const override;
    // The main series while it holds records; a child asks its main series.
    BOOL IsOptimizedMode() const override;
    int GetDefaultAnimationType() const override { return CanAnimate() ? 4 : 1; }
    int GetAnimatedComponent(int nStyle) const override { return nStyle == 4 || nStyle == 5 ? 1 : 0; }

    // The record at a valid index of the main series' records.
    virtual CQelPChartStockData GetStockData(int nIndex) const;
    // The main series' records (this series' own when it holds them).
    virtual CArray<CQelPChartStockData, CQelPChartStockData&>& GetStockDataArray();
    const CArray<CQelPChartStockData, CQelPChartStockData&>& GetStockDataArray() const;
    // Appends a record to the main series' records; its index.
    int AddStockData(const CQelPChartStockData& data);

    BOOL m_bOwnsData;                          // the main series
    int m_nStockStyle;                         // 0 bars, 1 candles, 2-5 a line of one value, 6 a custom value
    int m_nValueKind;                          // ValueKind
    CQelPBaseChartStockSeries* m_pMainSeries;  // a child's main series
    CArray<CQelPChartStockData, CQelPChartStockData&> m_arStockData;  // the main series' records

protected:
    // The series holding the records.
    const CQelPBaseChartStockSeries* GetOwner() const {
        return (m_bOwnsData || m_pMainSeries == NULL) ? this : m_pMainSeries;
    }
};
