// CQelPChartAxisY: the vertical value axis of a chart (ids 0 and 1). A
// 100 % stacked series fixes its ends at 100 % where the values come near.
#pragma once
#include "CQelPChartAxis.h"

class CQelPChartAxisY : public CQelPChartAxis {
    DECLARE_DYNCREATE(CQelPChartAxisY)

public:
    CQelPChartAxisY();
    CQelPChartAxisY(int nAxisId, int nPosition, CQelPChartVisualObject* pChart);

    void ResetToDefaults() override;
    BOOL CanPlaceBetweenTicks() const override { return FALSE; }
    // Axis 1 for the left axis, else axis 0.
    CQelPChartAxis* GetCounterpartAxis() const override;
    // The explicit cross axis, else axis 3 for the right axis, else axis 2.
    CQelPChartAxis* GetCrossAxis() const override;
    void GetCrossAxes(CQelPChartAxis*& pFirst, CQelPChartAxis*& pSecond) const override;
    // The base range, reset first and fixed at 0, 100 or -100 for 100 %
    // stacked series.
    BOOL CalcDataRange() override;
    // With a fixed major unit the units of the data range and 2 more.
    int CalcIntervalCount(int nHint) override;
    // The chart's hook first.
    void GetLabelText(double dblValue, CString& strText) const override;
    // From the pixel step or the minimal unit when set.
    int GetMaxIntervalHint() override;
};
