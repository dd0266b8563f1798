// CQelPBaseChartMultiSeries: a series with child series, one per extra value
// of its points (the stock and box-plot series). It owns its children and
// forwards the series operations to them: ranges, screen points, scale,
// axes, empty-point handling, empty points, history and index mode, the
// point array's size and animation. Its ranges take in the visible
// children's (but for the X values).
#pragma once
#include <vector>

#include "CQelPChartSeries.h"

class CQelPBaseChartMultiSeries : public CQelPChartSeries {
    DECLARE_DYNAMIC(CQelPBaseChartMultiSeries)

public:
    CQelPBaseChartMultiSeries(CQelPChartVisualObject* pChart, int nCategory, int nType);
    virtual ~CQelPBaseChartMultiSeries();

    // Takes the child and makes this series its parent; its index, -1 for none.
    int AddChildSeries(CQelPChartSeries* pChild);
    int GetChildCount() const { return (int)m_arChildren.GetSize(); }
    CQelPChartSeries* GetChild(int nIndex) const {
        return nIndex >= 0 && nIndex < m_arChildren.GetSize() ? m_arChildren[nIndex] : NULL;
    }
    CQelPChartSeries* GetSeriesAt(int nIndex) const { return GetChild(nIndex); }

    // This series, then every child.
    void RecalcMinMaxValues() override;
    void ResetMinMaxValues() override;
    void OnCalcScreenPoints() override;
    void SetScaleRatio(const CQelPSize& ratio, BOOL bRedraw = FALSE) override;
    void SetRelatedAxes(CQelPChartAxis* pX, CQelPChartAxis* pY, CQelPChartAxis* pZ) override;
    void SetRelatedAxis(CQelPChartAxis* pAxis, int nIndex) override;
    // The flag on this series and every child, then the ranges when asked.
    void SetIgnoreEmptyPoints(BOOL bIgnore, BOOL bRecalc = TRUE) override;
    // This series' value, then (but for the X values) the smaller or larger
    // value of every visible child that has one.
    CQelPChartValue GetMinValue(int nComponent) const override;
    CQelPChartValue GetMaxValue(int nComponent) const override;
    // NaN, infinite and ignored empty values are left out; with typed ranges
    // the rule of the chart type, else the simple rule.
    void UpdateMinMaxValues(const CQelPChartValue& value, int nComponent, int nPointIndex) override;
    // Added here, then an empty point to every child.
    int AddEmptyDataPoint(double dblX, DWORD_PTR dwUserData = 0, const QelPChartFormatSeries* pFormat = NULL) override;
    int AddEmptyDataPoint(DWORD_PTR dwUserData = 0, const QelPChartFormatSeries* pFormat = NULL) override;
    int AddEmptyDataPoint(const CString& strCategory, DWORD_PTR dwUserData = 0,
                          const QelPChartFormatSeries* pFormat = NULL) override;
    // The history mode here; the children take its settings without filling.
    BOOL EnableHistoryMode(BOOL bEnable, int nSize, BOOL bInsertAtPosition = FALSE, BOOL bFill = FALSE,
                           double dblFillValue = 0.0) override;
    // With typed ranges the base (which binds the X axis), else only stored;
    // every child takes the flag.
    void SetIndexMode(BOOL bIndexMode) override;
    void SetDataPointArraySize(int nSize) override;
    // Every child first; FALSE at the first child that refuses.
    BOOL StartAnimation(double dblDuration, int nType, int nTransition, int nComponent = -1) override;

    BOOL m_bTypedRanges;  // values folded by the chart type, else as simple

protected:
    // The children present, in order.
    std::vector<CQelPChartSeries*> Children() const;

    CArray<CQelPChartSeries*, CQelPChartSeries*> m_arChildren;  // owned
};
