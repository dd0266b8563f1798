// CQelPChartBoxPlotSeries: the series of box-plot charts (category 27), with
// four line child series for the box's values: its own points are the
// medians; child 0 (range) holds the box's lower and upper quartiles, child
// 1 (range) the whisker ends, child 2 the means and child 3 (range) the
// notch ends. The ranges and screen points forward to the children (the
// multi-value series); the box-plot chart implementation places and draws
// the boxes, side by side like columns.
#pragma once
#include "CQelPBaseChartMultiSeries.h"

class CQelPChartBoxPlotSeries : public CQelPBaseChartMultiSeries {
    DECLARE_DYNCREATE(CQelPChartBoxPlotSeries)

public:
    CQelPChartBoxPlotSeries();
    explicit CQelPChartBoxPlotSeries(CQelPChartVisualObject* pChart);

    int GetDefaultLegendLabelContent() const override { return QelPChartDataLabelOptions::ContentCategory; }
    // 280 with a vertical X axis, else 350 (as columns).
    int GetDefaultShadowAngle() const override;
    // The number of box series side by side on this series' X axis: the
    // visible box-plot series bound to it without a custom width or offset;
    // of a stacked chart each stack group once.
    virtual void UpdateBoxesCount();

    BOOL m_bCustomWidth;
    int m_nWidthPercent;
    BOOL m_bCustomOffset;
    int m_nOffsetPercent;
    int m_nWhiskerWidthPercent;  // the whisker caps, of the box width
    int m_nMarkerSizePercent;    // the notch depth, of the box width
    int m_nBoxesCount;           // computed by the layout
};
