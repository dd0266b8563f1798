// CQelPChartPolarSeries: the series of polar charts (category 16): a closed
// line around the pole, drawn against the radial and angular axes. This class
// carries its fields, constructors, defaults and its default axes; its
// drawing is completed with the polar chart implementation.
#pragma once
#include "CQelPChartLineSeries.h"

class CQelPChartPolarSeries : public CQelPChartLineSeries {
    DECLARE_DYNCREATE(CQelPChartPolarSeries)

public:
    CQelPChartPolarSeries();
    explicit CQelPChartPolarSeries(CQelPChartVisualObject* pChart);

    // The chart's angular (7) and radial (6) axes.
    void SetDefaultAxes(BOOL bPrimary) override;
    BOOL IsIndexMode() const override { return FALSE; }
    int GetDefaultAnimationType() const override { return 2; }

    int m_nPointsPerSector;  // above 1: runs closed at the pole
    BOOL m_bSectorOption;
};
