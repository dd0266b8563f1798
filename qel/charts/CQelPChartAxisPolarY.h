// CQelPChartAxisPolarY: the radial axis of a polar chart (id 6), from the
// centre of the circle outwards; always vertical. This class carries its
// members, defaults and the answers of the options it does not have (no zoom,
// scroll or intervals); its geometry and drawing are completed with the
// chart's axis subsystems.
#pragma once
#include "CQelPChartAxisY.h"

class CQelPChartAxisPolarY : public CQelPChartAxisY {
    DECLARE_DYNCREATE(CQelPChartAxisPolarY)

public:
    CQelPChartAxisPolarY();
    CQelPChartAxisPolarY(int nAxisId, int nPosition, CQelPChartVisualObject* pChart);

    void ResetToDefaults() override;
    BOOL IsVertical() const override { return TRUE; }
    BOOL CanZoom() const override { return FALSE; }
    BOOL IsScrolled() const override { return FALSE; }
    BOOL CanPlaceBetweenTicks() const override { return FALSE; }
    int SetFixedIntervalWidth(int nWidth, int nValuesPerInterval) override { return m_nIntervalWidth; }

    BOOL m_bCircularGrid;  // grid lines and stripes are circles, else polygons
};
