// CQelPChartBoxPlotSeries: the series of box-plot charts (category 27), with
// four line child series for the box's values. This class carries its
// fields, constructors and children; the ranges, box positions and drawing
// are completed with the multi-value series and the box-plot chart
// implementation.
#pragma once
#include "CQelPBaseChartMultiSeries.h"

class CQelPChartBoxPlotSeries : public CQelPBaseChartMultiSeries {
    DECLARE_DYNCREATE(CQelPChartBoxPlotSeries)

public:
    CQelPChartBoxPlotSeries();
    explicit CQelPChartBoxPlotSeries(CQelPChartVisualObject* pChart);

    int GetDefaultLegendLabelContent() const override { return QelPChartDataLabelOptions::ContentCategory; }

    BOOL m_bCustomWidth;
    int m_nWidthPercent;
    BOOL m_bCustomOffset;
    int m_nOffsetPercent;
    int m_nWhiskerWidthPercent;  // of the box width
    int m_nMarkerSizePercent;    // of the box width
    int m_nBoxesCount;           // computed by the layout
};
