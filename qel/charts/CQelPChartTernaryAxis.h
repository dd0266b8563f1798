// CQelPChartTernaryAxis: one side of the triangle of a ternary chart (ids 8,
// 9 and 10: "A Component" at position 2, "B Component" at 0, "C Component" at
// 1), a percentage scale from 0 to 100 with a major unit of 25. The three
// axes lay out one equilateral triangle in the plot rectangle (CalcAxisLine),
// map a point's three components into it (ValueToPoint) and draw their side,
// tick marks, the grid lines of equal share and the labels beside the side.
#pragma once
#include "CQelPChartAxis.h"
#include "CQelPChartValueArray.h"

class CQelPChartTernaryAxis : public CQelPChartAxis {
    DECLARE_DYNCREATE(CQelPChartTernaryAxis)

public:
    CQelPChartTernaryAxis();
    CQelPChartTernaryAxis(int nAxisId, int nPosition, CQelPChartVisualObject* pChart);

    void ResetToDefaults() override;
    // Within the unscaled major tick length of the side's line.
    BOOL HitTestAxisLine(const CQelPPoint& pt) const;
    BOOL HitTestLabelArea(const CQelPPoint& pt) const override { return FALSE; }
    BOOL IsVertical() const override { return FALSE; }
    // Ids 10, 8 and 9 for positions 0, 1 and 2.
    CQelPChartAxis* GetCrossAxis() const override;
    CQelPRect GetPlotBounds() const override { return m_rectTriangle; }
    BOOL IsScaleBreakMode() const override { return FALSE; }
    void AdjustPlotArea(CQelPRect& rectPlot, const CQelPRect& rectOuter) override {}
    void CalcAxisExtent(const CQelPRect& rectPlot) override {}
    void CalcLabelArea(const CQelPRect& rectPlot) override {}
    void DrawInterlaceStripes(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) override {}
    // Always 0 to 100.
    void CalcScaleRange(BOOL bAwayFromZero, double b) override;
    BOOL CalcDataRange() override;
    // The triangle in the rectangle (all three axes' boxes alike) and this
    // axis' side with its line equation.
    void CalcAxisLine(const CQelPRect& rectPlot, BOOL bRemember) override;
    // Without bKeep only the size; with it the title beside its corner.
    void CalcTitleRect(CQelPGraphicsManager* pGM, CQelPRect& rectPlot, const CQelPRect& rectOuter, BOOL bKeep) override;
    // Mode 0 the base text, 1 "v/100-v", 2 v / 100, others nothing.
    void GetLabelText(double dblValue, CString& strText) const override;
    // A share has no position of its own on one side: 0.
    double ValueToPosition(double dblValue, BOOL bNoBetweenTicks = FALSE, BOOL bLogValue = TRUE) const override {
        return 0.0;
    }
    double PositionToValue(const CQelPPoint& pt, int nRounding = 0) const override;
    void DrawTickMarks(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) override;
    void DrawMajorGridLines(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) override;
    void DrawMinorGridLines(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) override;
    void DrawLabels(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot, DWORD dwFlags = 0) override;

    // Right minus left of the triangle's box.
    virtual double GetSideLength() const { return m_rectTriangle.right - m_rectTriangle.left; }
    // The segment of equal share (this axis' component at the value) across
    // the triangle, through the chart's grid line hook.
    virtual void DrawGridLine(CQelPGraphicsManager* pGM, double dblValue, BOOL bMajor);

    using CQelPChartAxis::ValueToPoint;
    // The point of components 0 (A), 3 (B) and 4 (C) in the triangle: 100 %
    // of A the apex, of B the bottom-left corner, of C the bottom-right one;
    // (0, 0) when all are zero or the triangle has no size.
    CQelPPoint ValueToPoint(const CQelPChartValueArray& values) const;
    // The point of a value on this axis' own side (the first end of its grid
    // line).
    CQelPPoint GetSidePoint(double dblValue) const;

    CQelPRect m_rectTriangle;  // the square's sides left and right, apex and base lines top and bottom
    double m_dblDirection;     // outward direction, radians clockwise from screen-up
    double m_dblSlope;         // the side's line y = slope x + intercept
    double m_dblIntercept;
    int m_nLabelMode;
};
