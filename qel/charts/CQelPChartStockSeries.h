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

class CQelPChartStockSeries;

// The application's value of a stock point for the custom line style (6):
// called with the series and the point's index.
typedef CQelPChartValue (*QelPStockCustomValueFunc)(CQelPChartStockSeries* pSeries, int nIndex);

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
    // Only the main series passes the flag on, without recalculation.
    void SetIgnoreEmptyPoints(BOOL bIgnore, BOOL bRecalc = TRUE) override;
    // The multi-value form, then the falling formats take the ratio.
    void SetScaleRatio(const CQelPSize& ratio, BOOL bRedraw = FALSE) override;
    // The multi-value form, never filling.
    BOOL EnableHistoryMode(BOOL bEnable, int nSize, BOOL bInsertAtPosition = FALSE, BOOL bFill = FALSE,
                           double dblFillValue = 0.0) override;
    // The records' count while there are records, else the multi-value form.
    void SetDataPointArraySize(int nSize) override;
    // By stock style: bars and candles (0, 1) the stored points; 2 the open
    // value's point; 3, 4 and 5 the point of the high, low or close child;
    // 6 the custom value at the point's X; any other style a zero point.
    CQelPPoint GetDataPointScreenPoint(int nIndex, int nPoint) const override;
    // The custom value function's answer; empty without a function.
    virtual CQelPChartValue GetCustomValue(int nIndex);
    // The stock's own screen points: none for records (optimized mode,
    // answering TRUE: the implementation maps the records itself), else the
    // points' screen points by the simple rule (FALSE).
    virtual BOOL OnCalcStockScreenPoints(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    // After the binding an X axis becomes an index of this series' records
    // (index mode on, the axis' index series when it has none) in fixed
    // intervals of the series' interval width and values per interval, with
    // its values-between-ticks, labels-at-low-edge and stripe options off,
    // and a Y axis becomes a stock value axis (both stock flags and the
    // data-range scale set, no scrolling); every child is bound to the same
    // axis.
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
    QelPStockCustomValueFunc m_pfnCustomValue;  // the application's value of style 6, NULL none
};
