// CQelPChartAxisZ: the depth axis of a 3-D chart (id 4), a horizontal axis
// whose labels are the names of the chart's series. Its run-time class names
// CQelPChartAxis as base, so a kind-of test for the X axis class fails for it.
#pragma once
#include "CQelPChartAxisX.h"

class CQelPChartAxisZ : public CQelPChartAxisX {
    DECLARE_DYNCREATE(CQelPChartAxisZ)

public:
    CQelPChartAxisZ();
    CQelPChartAxisZ(int nAxisId, int nPosition, CQelPChartVisualObject* pChart);

    // Only the crossing (4) and the series-names flag; the X defaults come
    // from construction.
    void ResetToDefaults() override;
    // The depth axis keeps its scale state.
    void ClearScaleState() override {}
    int GetDimension() const override { return 2; }
    // The explicit cross axis, else axis 1 for the second depth position,
    // else axis 0.
    CQelPChartAxis* GetCrossAxis() const override;
    // Only in a 3-D chart whose series are not grouped.
    BOOL IsAxisVisible() const override;
    void CalcLabelSize(CQelPGraphicsManager* pGM) override;
    // One depth a series (a stack group for stacked series); 0 to 1 while
    // the series are grouped.
    BOOL CalcDataRange() override;
    // The chart's hook, else the name of the series at the value.
    void GetLabelText(double dblValue, CString& strText) const override;
    BOOL IsScaleBreakMode() const override { return FALSE; }

    BOOL m_bSeriesNames;  // labels are the names of the chart's series
};
