// CQelPChartAxisPolarX: the angular axis of a polar chart (id 7), running
// around the circle of the radial axis from 0 to 360 degrees. This class
// carries its members, defaults and the answers of the options a circle does
// not have (no zoom, scroll, fixed range or intervals); its geometry, value
// mapping and drawing are completed with the chart's axis subsystems.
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
    double GetLabelAngle(double dblAngle) const override { return 90.0 - dblAngle; }

    BOOL m_bLabelAngles;  // every label rotated along its angle
    BOOL m_bGridFormat;   // circle and angular ticks in the major grid format
};
