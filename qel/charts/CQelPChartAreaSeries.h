// CQelPChartAreaSeries: the series of area charts (category 11) and 3-D area
// charts (category 24), filled from an origin value. Without the automatic
// origin the origin value is part of the range; a 3-D area of simple or range
// type with negative values moves its origin down to its lowest value (a new
// point, a value set and every range pass). Drawing is the area chart
// implementations'.
#pragma once
#include "CQelPChartSeries.h"

class CQelPChartAreaSeries : public CQelPChartSeries {
    DECLARE_DYNCREATE(CQelPChartAreaSeries)

public:
    CQelPChartAreaSeries();
    CQelPChartAreaSeries(CQelPChartVisualObject* pChart, int nCategory = 11, int nType = TypeDefault);
    // Revealed from the left; grown in 3-D area charts.
    int GetDefaultAnimationType() const override { return m_nCategory == 24 ? 2 : 4; }
    int GetDefaultShadowAngle() const override { return 45; }
    void RecalcMinMaxValues() override;
    // Unless stacked, 100% stacked, range or automatic: the range of the
    // values starts as the origin value alone.
    void ResetMinMaxValues() override;
    using CQelPChartSeries::AddDataPoint;
    int AddDataPoint(CQelPChartDataPoint* pPoint) override;
    BOOL SetDataPointValue(int nIndex, double dblValue, int nComponent = CQelPChartValue::ComponentY) override;

    // A 3-D area of simple or range type lowers its origin to the value when
    // that lies below it and stops choosing it automatically; its callers
    // hand it negative values and minima below the origin.
    void LowerOrigin3D(double dblValue);

    BOOL m_bSecondOrigin;  // cleared together with the automatic origin
    BOOL m_bAutoOrigin;    // FALSE: the origin value is part of the range
    double m_dblOrigin;    // the value the shape is filled from
};
