// CQelPChartAxisY: the vertical value axis of a chart (ids 0 and 1). This
// class carries its defaults, the queries that need no chart and its
// counterpart and cross axes; its own data range, interval rules and label
// hook are completed with the chart's axis kinds.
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
};
