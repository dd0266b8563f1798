// CQelPChartAxisPolarX: the angular axis of a polar chart (id 7), running
// around the circle of the radial axis from 0 to 360 degrees. This class
// carries its members, defaults, the answers of the options a circle does
// not have (no zoom, scroll, fixed range or intervals), the circle it runs
// round, the angles of its categories and its grid pass (the spokes). Its
// scale, labels, tick marks and stripes are completed with the chart's axis
// drawing.
#pragma once
#include "CQelPChartAxisX.h"

class CQelPChartAxisPolarX : public CQelPChartAxisX {
    DECLARE_DYNCREATE(CQelPChartAxisPolarX)

public:
    CQelPChartAxisPolarX();
    CQelPChartAxisPolarX(int nAxisId, int nPosition, CQelPChartVisualObject* pChart);

    void ResetToDefaults() override;
    void ToggleOrientation() override { m_bIsVertical = !IsVertical(); }
    BOOL IsVertical() const override { return FALSE; }
    BOOL IsLogarithmic() const override { return FALSE; }
    BOOL IsBetweenTicks() const override { return !IsNumericScale(); }
    BOOL CanZoom() const override { return FALSE; }
    BOOL IsScrolled() const override { return FALSE; }
    BOOL IsFixedRange() const override { return FALSE; }
    BOOL IsFixedMinimum() const override { return FALSE; }
    BOOL IsFixedMaximum() const override { return FALSE; }
    int SetFixedIntervalWidth(int nWidth, int nValuesPerInterval) override { return m_nIntervalWidth; }
    void SetIndexSeries(CQelPChartSeries* pSeries) override {}
    BOOL HasLabelAngles() const override { return m_bLabelAngles; }
    // The chart's radial axis (id 6), unless one was set.
    CQelPChartAxis* GetCrossAxis() const override;

    // The radial axis' origin (its end point when reversed) and its
    // |length|; radius 0 without a radial axis.
    void GetCenterAndRadius(CQelPPoint& ptCenter, double& dblRadius) const;
    // i x the major unit on a numeric axis, else i x 360 / category count
    // (0 without categories).
    double GetAngleFromIndex(int nIndex) const;
    // The point of an angle (degrees, 0 at the top, clockwise) at a radius.
    static CQelPPoint PointAtAngle(const CQelPPoint& ptCenter, double dblRadius, double dblAngle);
    // A spoke from the centre for every major (minor) grid angle, through the
    // chart's grid line hook; minor spokes only on a numeric axis.
    void DrawRadialGridLines(CQelPGraphicsManager* pGM, BOOL bMajor);
    double GetLabelAngle(double dblAngle) const override { return 90.0 - dblAngle; }

    BOOL m_bLabelAngles;  // every label rotated along its angle
    BOOL m_bGridFormat;   // circle and angular ticks in the major grid format
};
