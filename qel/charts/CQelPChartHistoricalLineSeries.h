// CQelPChartHistoricalLineSeries: the series of historical line charts
// (category 15): a long-data series of a fixed history size over the X
// positions 0 to size - 1 whose new values enter at the right end and push
// out the oldest. This class carries its fields, constructors and defaults,
// the history size, pushing values, refilling on RemoveAllDataPoints and the
// X axis' fixed range over the history.
#pragma once
#include "CQelPChartLongSeries.h"

class CQelPChartHistoricalLineSeries : public CQelPChartLongSeries {
    DECLARE_DYNCREATE(CQelPChartHistoricalLineSeries)

public:
    CQelPChartHistoricalLineSeries();
    CQelPChartHistoricalLineSeries(CQelPChartVisualObject* pChart, int nSize, double dblFillValue);

    double GetHistoryAxisStep() const override { return m_dblHistoryAxisStep; }
    // X is ignored: the value enters at the right end.
    int AddDataPoint(double dblY, double dblX, const QelPChartFormatSeries* pFormat = NULL,
                     DWORD_PTR dwUserData = 0) override;
    int AddDataPoint(double dblY, const QelPChartFormatSeries* pFormat = NULL, DWORD_PTR dwUserData = 0) override;
    int AddDataPoint(const CQelPChartDataPoint& point) override;
    int AddDataPoint(CQelPChartDataPoint* pPoint) override;
    int AddDataPoints(const CArray<double, double>& arY, const CArray<double, double>* pX = NULL,
                      const CArray<double, double>* pY2 = NULL, BOOL bRecalc = TRUE) override;
    // Every slot refilled: the fill value with fill on reset, else 0.0.
    void RemoveAllDataPoints() override;
    // The X axis also takes the series' interval width and the history's
    // fixed range; then the axis ranges follow the values (UpdateAxisRanges).
    void SetRelatedAxes(CQelPChartAxis* pX, CQelPChartAxis* pY, CQelPChartAxis* pZ) override;
    // After the binding an X axis crosses at its minimum (or the 3-D end,
    // crossing mode 4); then, whatever the index, the axis ranges follow the
    // values (UpdateAxisRanges).
    void SetRelatedAxis(CQelPChartAxis* pAxis, int nIndex) override;
    BOOL EnableHistoryMode(BOOL bEnable, int nSize, BOOL bInsertAtPosition = FALSE, BOOL bFill = FALSE,
                           double dblFillValue = 0.0) override;
    // The oldest value drops out, the new one lands at size - 1.
    BOOL SetValue(double dblY, double dblX, int nIndex) override;
    BOOL IsHistoricalLine() const override { return TRUE; }

    // SetValue, then the history axis when the series keeps it up to date,
    // then the chart redrawn when asked.
    virtual void AddHistoryValue(double dblY, BOOL bRedraw);
    // The history of the size: X 0 to size - 1, Y at the fill value when
    // filling.
    virtual void SetHistorySize(int nSize, BOOL bFill, double dblFillValue);
    // The value pushed in, the axes scrolled and the chart redrawn when
    // asked; the index the value landed at.
    int AppendData(double dblValue, BOOL bRedraw);

    double m_dblHistoryAxisStep;
    double m_dblFillValue;
    BOOL m_bFillOnReset;
};
