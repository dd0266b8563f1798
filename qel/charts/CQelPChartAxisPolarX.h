// CQelPChartAxisPolarX: the angular axis of a polar chart (id 7), running
// around the circle of the radial axis from 0 to 360 degrees (0 at the top,
// clockwise). It has no zoom, scroll, fixed range or intervals; it maps
// points to angles or categories and draws the circle with its tick marks,
// the spokes, the labels around the circle and the sectors of its stripes.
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
    BOOL IsScrollBarShown() const override { return FALSE; }
    BOOL IsScaleBreakMode() const override { return FALSE; }
    BOOL Zoom(int nSteps, const CQelPPoint& pt = CQelPPoint()) override { return FALSE; }
    BOOL ScrollBy(double d, BOOL bInValues = FALSE) override { return FALSE; }
    // In numeric mode 15 degrees from 0 to 360, else 1 from 0 to the last
    // category; the minor unit the major unit over the minor count.
    void CalcMajorUnit(CQelPGraphicsManager* pGM, int nHint = -1) override;
    void CalcScaleRange(BOOL bAwayFromZero, double b) override;
    // As the X axis, but one category a point: the circle has no extra
    // interval at its end.
    BOOL CalcDataRange() override;
    // The angle of the point around the centre (degrees), or its category.
    double PositionToValue(const CQelPPoint& pt, int nRounding = 0) const override;
    // In numeric mode: the unit clamped to [1, 360] when fixed, else 15.
    void SetFixedMajorUnit(double dblMajorUnit, BOOL bFixed) override;
    // The cross axis' plot bounds, else the chart's plot area.
    CQelPRect GetPlotBounds() const override;
    CQelPRect GetPlotRects(CArray<CQelPRect, const CQelPRect&>& arRects) const override;
    // Axes asked for: a point within the scaled major tick length of the
    // circle.
    BOOL HitTest(const CQelPPoint& pt, ChartHitInfo& hit, UINT nMask) const override;
    // Tick marks round the circle (numeric mode, circular grid), then the
    // circle.
    void DrawTickMarks(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) override;
    void DrawMajorGridLines(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) override {
        DrawRadialGridLines(pGM, TRUE);
    }
    void DrawMinorGridLines(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) override {
        DrawRadialGridLines(pGM, FALSE);
    }
    // A label per angle below 360, outside the circle.
    void DrawLabels(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot, DWORD dwFlags = 0) override;
    // Sectors from the centre, every interlace step.
    void DrawInterlaceStripes(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) override;
    // 2 pi times the radius.
    virtual double GetCircumference() const;
    // One tick mark at an angle, of the major (else the minor) type.
    void DrawTickMarkAt(CQelPGraphicsManager* pGM, double dblAngle, BOOL bMajor);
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
