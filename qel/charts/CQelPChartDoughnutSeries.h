// CQelPChartDoughnutSeries: the series of doughnut (17), 3-D doughnut (18)
// and nested doughnut (26) charts: a pie with a hole; nested rings share one
// centre. This class carries its field, constructors, the nesting query and
// the rings: series 0 of a nested chart is the innermost ring, the last the
// outermost, each (100 - hole) / 100 / N of the radius wide.
#pragma once
#include "CQelPChartPieSeries.h"

class CQelPChartDoughnutSeries : public CQelPChartPieSeries {
    DECLARE_DYNCREATE(CQelPChartDoughnutSeries)

public:
    CQelPChartDoughnutSeries();
    explicit CQelPChartDoughnutSeries(CQelPChartVisualObject* pChart, int nCategory = 17);

    // The implementation was made for the nested category.
    BOOL IsNestedSeries() const override;
    // The hole as a percent of this ring's own outer diameter.
    int GetHolePercent() const override;
    void AdjustNestedRadius(double& rx, double& ry) const override;

    int m_nHolePercent;  // of the outer diameter
};
