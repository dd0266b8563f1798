// CQelPChartPolarSeries: the series of polar charts (category 16): a closed
// line around the pole, drawn against the radial and angular axes: the value
// is a radius on the radial axis, the angle the X value in degrees or the
// category's angle on the angular axis. Drawn by CQelPPolarChartImpl. The
// ends of a linked error bars series lie on the rays of their points.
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
    // 1 (the angle) with X values, else 0.
    int GetAnimatedComponent(int nStyle) const override { return HasXValues() ? 1 : 0; }
    // Screen point 0 of every shown point: on its angle's ray (0 up,
    // clockwise) at the radius of its value.
    void OnCalcScreenPoints() override;
    // One value set at a point index; (0, 0) without a polar X axis or a Y
    // axis.
    CQelPPoint ScreenPointFromChartData(const CQelPChartValueArray& values, int nIndex) const override;
    // Polar points keep data points of their own (the plain arrays keep no
    // screen points for the polar mapping): the values are added as points.
    void AddDataPointsOptimized(const CArray<double, double>& arY, const CArray<double, double>* pX = NULL,
                                const CArray<double, double>* pY2 = NULL, BOOL bRecalc = TRUE) override {
        AddDataPoints(arY, pX, pY2, bRecalc);
    }
    // Screen point 0; with error bars holding a common value, the point on
    // the same ray at the radius of the point's error value (where the
    // polar implementation starts the point's error bars).
    CQelPPoint GetDataLabelScreenPoint(int nIndex) const override;

    int m_nPointsPerSector;  // above 1: runs closed at the pole
    BOOL m_bSectorOption;    // the line is clipped to the circle

private:
    // The linked error bars' ends of a point on its ray.
    void CalcErrorBarPoints(int nIndex);
};
