// CQelPChartDoughnutSeries: the series of doughnut (17), 3-D doughnut (18)
// and nested doughnut (26) charts: a pie with a hole; nested rings share one
// centre. This class carries its field, constructors and the nesting query;
// the ring layout and drawing are completed with the percent series layouts
// and the doughnut chart implementation.
#pragma once
#include "CQelPChartPieSeries.h"

class CQelPChartDoughnutSeries : public CQelPChartPieSeries {
    DECLARE_DYNCREATE(CQelPChartDoughnutSeries)

public:
    CQelPChartDoughnutSeries();
    explicit CQelPChartDoughnutSeries(CQelPChartVisualObject* pChart, int nCategory = 17);

    // The implementation was made for the nested category.
    BOOL IsNestedSeries() const override;

    int m_nHolePercent;  // of the outer diameter
};
