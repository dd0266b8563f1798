// CQelPChartTernarySeries: the series of ternary charts (category 20): each
// point three shares (components 0, 3 and 4) drawn against the three ternary
// axes. It keeps the shares and their ranges, places every point in the
// triangle through the ternary axes' mapping and formats labels, legend
// texts and tooltips with values or shares. Drawn by CQelPLineChartImpl.
#pragma once
#include "CQelPChartLineSeries.h"

class CQelPChartTernarySeries : public CQelPChartLineSeries {
    DECLARE_DYNCREATE(CQelPChartTernarySeries)

public:
    CQelPChartTernarySeries();
    explicit CQelPChartTernarySeries(CQelPChartVisualObject* pChart);

    // The chart's three ternary axes (8, 9, 10).
    void SetDefaultAxes(BOOL bPrimary) override;
    // Category, the share of component 0, of component 3, of component 4.
    int GetDefaultLegendLabelContent() const override { return 778; }
    // The simple rule; component 4 also folds the point's three shares into
    // the share ranges.
    void UpdateMinMaxValues(const CQelPChartValue& value, int nComponent, int nPointIndex) override;
    // The value ranges and the share ranges emptied.
    void ResetMinMaxValues() override;
    // Screen point 0 of every point through the X axis' triangle; a point
    // without any of the three components is placed at the zero point, or,
    // with empty points ignored, loses its legend entry.
    void OnCalcScreenPoints() override;
    // Series name (1), category (2), component 0 (4) and its share (8),
    // component 3 (0x40) and its share (0x100), component 4 (0x80) and its
    // share (0x200); 0 is 778.
    BOOL FormatDataPointText(int nIndex, DWORD dwContent, CString& strText) override;
    // The series name (or "Series") over the three axis titles with the
    // shares (or the values); nothing, and TRUE, without the chart's three
    // ternary axes.
    BOOL OnGetDataPointTooltip(int nIndex, CString& strTitle, CString& strText) override;
    // The point of a value set in the X axis' triangle; (0, 0) without one.
    CQelPPoint ScreenPointFromChartData(const CQelPChartValueArray& values, int nIndex) const override;

    // |v_k| / (|v_0| + |v_3| + |v_4|) x 100 of component k (0, 3 or 4) of
    // the point; 0 when the sum is 0 or the point does not exist.
    double GetComponentPercent(int nIndex, int nComponent) const;
    // The smallest and largest share of component 0, 3 or 4 seen; empty
    // before any.
    CQelPChartValue GetPercentMinValue(int nComponent) const { return m_arPercentMin.GetChartValue(nComponent); }
    CQelPChartValue GetPercentMaxValue(int nComponent) const { return m_arPercentMax.GetChartValue(nComponent); }

    BOOL m_bValuesAsPercent;  // tooltips show shares

protected:
    CQelPChartValueArray m_arPercentMin;  // by component
    CQelPChartValueArray m_arPercentMax;
};
