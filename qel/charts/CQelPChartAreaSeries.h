// CQelPChartAreaSeries: the series of area charts (category 11) and 3-D area
// charts (category 24), filled from an origin value. This class carries its
// fields, constructors and defaults; its origin range rules and drawing are
// completed with the area chart implementation.
#pragma once
#include "CQelPChartSeries.h"

class CQelPChartAreaSeries : public CQelPChartSeries {
    DECLARE_DYNCREATE(CQelPChartAreaSeries)

public:
    CQelPChartAreaSeries();
    CQelPChartAreaSeries(CQelPChartVisualObject* pChart, int nCategory = 11, int nType = TypeDefault);
    // Revealed from the left; grown in 3-D area charts.
    int GetDefaultAnimationType() const override { return m_nCategory == 24 ? 2 : 4; }

    BOOL m_bSecondOrigin;  // cleared together with the automatic origin
    BOOL m_bAutoOrigin;    // FALSE: the origin value is part of the range
    double m_dblOrigin;    // the value the shape is filled from
};
