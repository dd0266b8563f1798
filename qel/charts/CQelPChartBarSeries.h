// CQelPChartBarSeries: the series of column (8), bar (9), 3-D column (21) and
// 3-D bar (22) charts. A bar may have its own width and offset within a
// category instead of its place side by side with the other bar series. This
// class carries its fields, constructors, defaults, its axis binding (bars
// lie along the X axis, which turns vertical for horizontal bars), its copy
// and the count of bar positions side by side; the bar rectangles and their
// drawing are the bar chart implementations'.
#pragma once
#include "CQelPChartSeries.h"

class CQelPChartBarSeries : public CQelPChartSeries {
    DECLARE_DYNCREATE(CQelPChartBarSeries)

public:
    CQelPChartBarSeries();
    CQelPChartBarSeries(CQelPChartVisualObject* pChart, int nCategory = 8, int nType = TypeDefault);

    // 18 bars, 2 3-D columns, 1 3-D bars, 17 columns.
    int GetDefaultGradientType() const override;
    // Range bars grow their height (component 3).
    int GetAnimatedComponent(int nStyle) const override {
        return m_nChartType == TypeRange ? 3 : CQelPChartSeries::GetAnimatedComponent(nStyle);
    }
    int GetDefaultLegendLabelContent() const override { return QelPChartDataLabelOptions::ContentCategory; }
    // The X axis turns vertical for horizontal bars, the Y axis for columns.
    void SetRelatedAxis(CQelPChartAxis* pAxis, int nIndex) override;
    void CopyFrom(const CQelPChartSeries& src) override;
    // 280 for horizontal bars (a vertical X axis), else 350.
    int GetDefaultShadowAngle() const override;
    // The bar positions side by side on this series' X axis: every visible
    // bar series bound to that axis without a custom width or offset, once,
    // or on stacked charts every stack group of stacked ones once.
    virtual void UpdateBarsCount();

    BOOL m_bCustomWidth;  // the bar is width percent of a category wide, not side by side
    int m_nWidthPercent;
    BOOL m_bCustomOffset;  // the bar moves by the offset percent of half a category
    int m_nOffsetPercent;
    int m_nBarsCount;  // bar positions side by side, computed by the layout
};
