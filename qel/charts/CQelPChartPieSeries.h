// CQelPChartPieSeries: the series of pie (2), 3-D pie (3) and torus (19)
// charts: every point a slice with its own theme colour and legend entry.
// This class carries its fields, constructors and defaults, the slice layout
// (shares, small-slice grouping into one "others" slice, label room, radii,
// 3-D thickness and each slice's screen points), its texts and tooltip and
// the slice hit test.
//
// Angles: 0 at twelve o'clock, growing clockwise; the start angle is in
// degrees on that scale. Screen points per slice: 0 and 1 the rim at the
// start and end angle, 2 (start, end) in radians, 3 the radii less the
// explode offset, 4 the slice's centre after its explode offset, 5 (3-D
// thickness, same), 6 the pie's centre.
#pragma once
#include "CQelPChartPercentSeries.h"

struct ChartHitInfo;

class CQelPChartPieSeries : public CQelPChartPercentSeries {
    DECLARE_DYNCREATE(CQelPChartPieSeries)

public:
    enum { HitDataPoint = 512 };

    CQelPChartPieSeries();
    explicit CQelPChartPieSeries(CQelPChartVisualObject* pChart, int nCategory = 2);

    int GetDefaultGradientType() const override { return CQelPBrush::GradientDiagonalTopLeft; }
    int GetDefaultLegendLabelContent() const override { return QelPChartDataLabelOptions::ContentCategory; }
    void AddDataPointsOptimized(const CArray<double, double>& arY, const CArray<double, double>* pX = NULL,
                                const CArray<double, double>* pY2 = NULL, BOOL bRecalc = TRUE) override;
    // Component 1 is the share; the others slice answers the grouped sum and
    // its share.
    CQelPChartValue GetDataPointValue(int nIndex, int nComponent) const override;
    LPCTSTR GetDataPointCategoryName(int nIndex) const override;
    BOOL FormatDataPointText(int nIndex, DWORD dwContent, CString& strText) override;
    BOOL OnGetDataPointTooltip(int nIndex, CString& strTitle, CString& strText) override;
    BOOL IsShadowVisible() const override { return FALSE; }
    BOOL IsLegendEntryVisible(int nIndex) const override;
    void ResetComputedValues() override;
    int GetDefaultAnimationType() const override { return 4; }
    // The slices take the animation value in their layout: growth and the
    // reveals re-lay out the chart and redraw it; so does the end.
    void OnAnimationValueChanged(double dblOldValue, double dblNewValue) override;
    void OnAnimationFinished() override;
    void OnCalcPercentLayout(CQelPGraphicsManager* pGM) override;

    // The slice under the point (top face, then the bottom face of a 3-D
    // pie): hit kind HitDataPoint and the index.
    virtual BOOL HitTest(const CQelPPoint& pt, ChartHitInfo& hit);
    // Every slice's push outwards; 0 for a nested ring.
    virtual double GetExplode() const;
    // The slice's own push outwards (its component 3); 0 for a nested ring.
    virtual double GetDataPointExplode(int nIndex) const;
    virtual int GetHolePercent() const { return 0; }
    virtual void AdjustNestedRadius(double& rx, double& ry) const {
        (void)rx;
        (void)ry;
    }
    // Room for outside labels (their size and extent), else 5 % of each side.
    virtual void DeflatePieRect(CQelPRect& rect, BOOL bLabelsOutside, double dblLabelExtent) const;
    // Whether the point is the grouped small slices' slice.
    BOOL IsOthersSlice(int nIndex) const;

    double m_dblExplodeOffset;  // every slice pushed out, screen units
    int m_nStartAngle;          // degrees, clockwise from twelve o'clock
    double m_dblTilt3D;         // degrees, 3-D only
    int m_nHeight3DPercent;
    BOOL m_bStretch;  // an ellipse filling the plot area
    BOOL m_bGroupSmallSlices;
    BOOL m_bMergeSmallSlices;    // one "others" slice
    double m_dblSmallThreshold;  // percent of the total
    CString m_strOthersLabel;
    CString m_strOthersCategory;
    int m_nOthersIndex;  // set by each layout, -1 none

protected:
    // Skipped by the layout: negative and ignored, or a small slice other
    // than the others slice while grouping.
    BOOL IsSkippedSlice(int nIndex) const;
    // Whether the pie implementation draws this series in 3-D.
    BOOL IsImpl3D();
    CString GetOthersTitle() const;
};
