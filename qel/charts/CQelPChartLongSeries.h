// CQelPChartLongSeries: the series of long-data charts (category 14): plain
// arrays of Y and X values with a capacity, of which the first value count
// are in use, drawn through a per-pixel reduction: each pixel column of the X
// axis gives at most two screen points (its lowest and highest value), or one
// mid point with column averaging, so drawing costs the plot's width rather
// than the value count.
//
// This class carries the storage (adding, reading, moving and removing
// values; an index past the capacity grows the arrays, a negative one is
// refused), the ranges, the reduction, the nearest screen point, Reset and
// the scrolling of the X axis over the values (UpdateAxisRanges). Empty
// points are not stored: AddEmptyDataPoint answers -1.
#pragma once
#include "CQelPChartSeries.h"

class CQelPChartLongSeries : public CQelPChartSeries {
    DECLARE_DYNCREATE(CQelPChartLongSeries)

public:
    CQelPChartLongSeries();
    CQelPChartLongSeries(CQelPChartVisualObject* pChart, int nSize, int nGrowBy);

    void OnCalcScreenPoints() override;
    void GetDataPointLegendLabel(int nIndex, CString& strText) override {
        (void)nIndex;
        (void)strText;
    }
    void SetScaleRatio(const CQelPSize& ratio, BOOL bRedraw = FALSE) override;
    int AddDataPoint(double dblY, double dblX, const QelPChartFormatSeries* pFormat = NULL,
                     DWORD_PTR dwUserData = 0) override;
    int AddDataPoint(double dblY, const QelPChartFormatSeries* pFormat = NULL, DWORD_PTR dwUserData = 0) override;
    int AddDataPoint(const CString& strCategory, double dblY, const QelPChartFormatSeries* pFormat = NULL,
                     DWORD_PTR dwUserData = 0) override;
    int AddDataPoint(const CQelPChartDataPoint& point) override;
    // Reads the point's values and deletes it.
    int AddDataPoint(CQelPChartDataPoint* pPoint) override;
    int AddEmptyDataPoint(double dblX, DWORD_PTR dwUserData = 0, const QelPChartFormatSeries* pFormat = NULL) override;
    int AddEmptyDataPoint(DWORD_PTR dwUserData = 0, const QelPChartFormatSeries* pFormat = NULL) override;
    int AddEmptyDataPoint(const CString& strCategory, DWORD_PTR dwUserData = 0,
                          const QelPChartFormatSeries* pFormat = NULL) override;
    int AddDataPoints(const CArray<double, double>& arY, const CArray<double, double>* pX = NULL,
                      const CArray<double, double>* pY2 = NULL, BOOL bRecalc = TRUE) override;
    void AddDataPointsOptimized(const CArray<double, double>& arY, const CArray<double, double>* pX = NULL,
                                const CArray<double, double>* pY2 = NULL, BOOL bRecalc = TRUE) override;
    CQelPChartValue GetDataPointValue(int nIndex, int nComponent) const override;
    BOOL SetDataPointValue(int nIndex, double dblValue, int nComponent = CQelPChartValue::ComponentY) override;
    int GetDataPointCount() const override { return m_nValueCount; }
    // The scratch point holding the index' values; NULL outside the arrays.
    CQelPChartDataPoint* GetDataPointAt(int nIndex) const override;
    int FindDataPointIndex(const CQelPChartDataPoint* pPoint) const override {
        (void)pPoint;
        return -1;
    }
    void RemoveDataPoints(int nFirst, int nCount, BOOL bCompact = FALSE) override;
    void MoveDataPoints(int nFrom, int nTo, int nCount) override;
    // The base's clearing, then the value arrays and the count emptied.
    void RemoveAllDataPoints() override;
    BOOL IsDataPointsInLegend() const override { return FALSE; }
    void SetDataPointsInLegend(BOOL bSet, BOOL bRedraw = FALSE) override {
        (void)bSet;
        (void)bRedraw;
    }
    BOOL IsShadowVisible() const override { return FALSE; }
    void OnXAxisChanged() override {}
    // The base binding; then the X axis takes the series' interval width and
    // values per interval, and the Y axis neither zooms nor scrolls.
    void SetRelatedAxis(CQelPChartAxis* pAxis, int nIndex) override;
    BOOL CanAnimate() const override { return FALSE; }
    // The values live in the series' own arrays.
    BOOL HasPlainValueArrays() const override { return TRUE; }
    CQelPPointsArray& GetScreenPointsArray() override { return m_screenPoints; }

    // Both values at the index (arrays grown, count raised to index + 1),
    // folded into the ranges; FALSE for a negative index.
    virtual BOOL SetValue(double dblY, double dblX, int nIndex);
    virtual const CQelPPointsArray& GetScreenPoints() const { return m_screenPoints; }
    // The screen point nearest the point (along the X axis unless every
    // point is drawn) and its values on the axes.
    virtual BOOL FindNearestScreenPoint(const CQelPPoint& pt, CQelPPoint& ptFound, double& dblX, double& dblY) const;
    virtual BOOL IsHistoricalLine() const { return FALSE; }

    // The arrays at the capacity, X at each index, Y at the fill value when
    // filling, every slot in use; the X axis' range 0 to capacity - 1.
    void Reset(int nCapacity, BOOL bFill, double dblFillValue);
    // The values at the index as SetValue stores them.
    BOOL AddData(double dblY, double dblX, int nIndex) { return SetValue(dblY, dblX, nIndex); }
    // The X axis takes the X step as its major unit and the range over the
    // capacity; scrolled to the end its displayed start follows the newest
    // values, else its displayed end is the capacity plus the window's room;
    // the Y axis widened to the values.
    void UpdateAxisRanges();
    // Where the X axis starts when scrolled to the end, D value steps shown
    // and w the window's room after the newest value (-1: none): 0 while
    // the used values and the room fit.
    static int CalcDisplayStart(int nUsed, int nCapacity, int w, int D);

    int m_nValueCount;                 // values in use
    CArray<double, double> m_arLongX;  // capacity slots
    CArray<double, double> m_arLongY;  // capacity slots
    BOOL m_bAveragePerColumn;
    BOOL m_bDrawEveryPoint;
    int m_nReservedLong;        // kept (0)
    BOOL m_bFillOnResetLong;    // Reset's fill flag
    double m_dblFillValueLong;  // Reset's fill value
    BOOL m_bScrollToEnd;        // UpdateAxisRanges keeps the newest values in view
    int m_nWindowSize;          // |n|: free slots after the newest value; 0: it ends the axis
    BOOL m_bScatter;            // drawn as crosses instead of a line
    double m_dblScatterSize;    // the crosses' size at scale 1

protected:
    // The same storage under another category (the historical line).
    CQelPChartLongSeries(CQelPChartVisualObject* pChart, int nCategory, int nSize, int nGrowBy);
    // Grows both arrays to hold the index.
    void EnsureCapacity(int nIndex);
    // The number of value steps the X axis displays (its span over the step).
    int GetDisplayedCount() const;
};
