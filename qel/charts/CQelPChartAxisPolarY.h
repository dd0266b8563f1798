// CQelPChartAxisPolarY: the radial axis of a polar chart (id 6), from the
// centre of the circle outwards; always vertical, without zoom, scroll or
// intervals. Its line runs from the centre of the plot rectangle up to the
// circle (the room for the angular axis' labels left out); it maps distances
// from the centre to values and draws its grid as circles (or category
// polygons) and its stripes as rings.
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
    BOOL IsScrollBarShown() const override { return FALSE; }
    BOOL IsScaleBreakMode() const override { return FALSE; }
    BOOL Zoom(int nSteps, const CQelPPoint& pt = CQelPPoint()) override { return FALSE; }
    BOOL ScrollBy(double d, BOOL bInValues = FALSE) override { return FALSE; }
    void AdjustPlotArea(CQelPRect& rectPlot, const CQelPRect& rectOuter) override {}
    void CalcTitleRect(CQelPGraphicsManager* pGM, CQelPRect& rectPlot, const CQelPRect& rectOuter,
                       BOOL bKeep) override {}
    void CalcAxisExtent(const CQelPRect& rectPlot) override { CalcAxisLine(rectPlot, FALSE); }
    // From the centre of the rectangle up to the radius: half the smaller
    // side less the angular axis' label room.
    void CalcAxisLine(const CQelPRect& rectPlot, BOOL bRemember) override;
    // One label width beside the line (left for positions 1 and 3, right of
    // the rectangle for 2).
    void CalcLabelArea(const CQelPRect& rectPlot) override;
    // The value at the point's distance from the centre; 0 beyond the radius.
    double PositionToValue(const CQelPPoint& pt, int nRounding = 0) const override;
    // The square round the circle.
    CQelPRect GetPlotBounds() const override;
    CQelPRect GetPlotRects(CArray<CQelPRect, const CQelPRect&>& arRects) const override;
    void DrawTickMarks(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) override;
    void DrawMajorGridLines(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) override {
        DrawCircularGridLines(pGM, TRUE);
    }
    // Nothing on a logarithmic scale.
    void DrawMinorGridLines(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) override {
        if (!IsLogarithmic()) DrawCircularGridLines(pGM, FALSE);
    }
    // Rings (or bands between category polygons) every interlace step.
    void DrawInterlaceStripes(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) override;
    // The chart's angular axis (id 7), unless one was set.
    CQelPChartAxis* GetCrossAxis() const override;
    // A circle (or, without circular grids, the polygon through the angular
    // axis' categories) at every major (minor) grid value, the centre left
    // out on a linear axis running outwards.
    void DrawCircularGridLines(CQelPGraphicsManager* pGM, BOOL bMajor);

    BOOL m_bCircularGrid;  // grid lines and stripes are circles, else polygons
};
