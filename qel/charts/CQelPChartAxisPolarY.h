// CQelPChartAxisPolarY: the radial axis of a polar chart (id 6), from the
// centre of the circle outwards; always vertical. This class carries its
// members, defaults, the answers of the options it does not have (no zoom,
// scroll or intervals) and its grid pass (circles or category polygons). Its
// line, label area, tick marks and stripes are completed with the chart's
// axis drawing.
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
    // The chart's angular axis (id 7), unless one was set.
    CQelPChartAxis* GetCrossAxis() const override;
    // A circle (or, without circular grids, the polygon through the angular
    // axis' categories) at every major (minor) grid value, the centre left
    // out on a linear axis running outwards.
    void DrawCircularGridLines(CQelPGraphicsManager* pGM, BOOL bMajor);

    BOOL m_bCircularGrid;  // grid lines and stripes are circles, else polygons
};
