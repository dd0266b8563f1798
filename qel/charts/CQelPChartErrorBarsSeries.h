// CQelPChartErrorBarsSeries: the error bars of another series (its parent,
// m_pParentSeries, which owns it as m_pErrorBars): a range series (category
// 13, type 4) whose points hold the lower end of each bar in component 0 and
// the upper end in component 3, drawn at the parent's X positions. Its other
// components are the parent's values. Its Y range reaches the parent's
// component 0 range (CQelPChartSeries::SetMinValue, SetMaxValue).
//
// This class carries the fields, the bar flags, the range rule, the values
// it answers and the bars' screen points (0 the lower end, 1 the upper end,
// each only with its flag, mapped on behalf of the parent at the parent's X;
// the parent's screen pass asks for them point by point, and a polar parent
// places them on its rays itself); it grows with its parent's animation.
#pragma once
#include "CQelPChartSeries.h"

class CQelPChartErrorBarsSeries : public CQelPChartSeries {
    DECLARE_DYNCREATE(CQelPChartErrorBarsSeries)

public:
    // Which ends are drawn: the upper end (component 3), the lower end
    // (component 0).
    enum BarFlags { BarUpper = 1, BarLower = 2, BarAll = 7 };

    CQelPChartErrorBarsSeries();
    explicit CQelPChartErrorBarsSeries(CQelPChartVisualObject* pChart);

    // -1 stands for every part (7).
    void SetErrorBarFlags(int nFlags) { m_nBarFlags = nFlags == -1 ? BarAll : nFlags; }
    int GetBarFlags() const { return m_nBarFlags; }
    // One value set for every point; the parent draws at its component 0
    // when it is set (CQelPChartSeries::GetDataPointValueForErrors).
    CQelPChartDataPoint& GetCommonValue() { return m_commonValue; }
    const CQelPChartDataPoint& GetCommonValue() const { return m_commonValue; }

    // Component 0 folds the point's own ends (lower with BarLower, upper with
    // BarUpper) by the simple rule; other components (and every component
    // without parts or point) fold the parent's value at the point.
    void UpdateMinMaxValues(const CQelPChartValue& value, int nComponent, int nPointIndex) override;
    // Components 0 and 3 are the bar's own; the others the parent's.
    CQelPChartValue GetDataPointValue(int nIndex, int nComponent) const override;
    BOOL IsShadowVisible() const override { return FALSE; }
    BOOL IsLegendEntryVisible(int /*nIndex*/) const override { return FALSE; }
    // The bar ends through the chart's mapping at the parent's X, for every
    // point the parent shows.
    void OnCalcScreenPoints() override;
    // The bar ends of one point (emptied first); nothing for a point without
    // values.
    void CalcBarScreenPoints(int nIndex);
    // A line implementation, whatever the category, in place of the present
    // one (deleted).
    CQelPBaseChartImpl* CreateChartImpl(int nCategory) override;
    // Grows with the parent: the parent's animated component when it is not
    // 0, else the bar ends (components 0 and 3, by the flags); the end of the
    // animation draws the values again.
    void OnAnimationValue(double dblValue, BOOL bFinished) override;

protected:
    int m_nBarFlags;
    CQelPChartDataPoint m_commonValue;
};
