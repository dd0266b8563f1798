// CQelPChartAxisY: the vertical value axis of a chart (ids 0 and 1). This
// class carries its defaults and the queries that need no chart; its data
// range, interval rules, labels and cross axes are completed with the chart's
// axis subsystems.
#pragma once
#include "CQelPChartAxis.h"

class CQelPChartAxisY : public CQelPChartAxis {
    DECLARE_DYNCREATE(CQelPChartAxisY)

public:
    CQelPChartAxisY();
    CQelPChartAxisY(int nAxisId, int nPosition, CQelPChartVisualObject* pChart);

    void ResetToDefaults() override;
    BOOL CanPlaceBetweenTicks() const override { return FALSE; }
};
