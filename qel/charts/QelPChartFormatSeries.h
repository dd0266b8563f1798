// QelPChartFormatSeries: the complete look of a series, or of one data point
// that has a format of its own: markers, the series area (fills and outline),
// the shadow series drawing uses, the name label, the data labels, the
// tooltip text options, the connecting line and the opacity.
#pragma once
#include "QelPChartFormatDataLabel.h"
#include "QelPChartFormatLabel.h"
#include "QelPChartFormatMarker.h"
#include "QelPChartTooltipOptions.h"

struct QelPChartFormatSeries {
    QelPChartFormatSeries();
    virtual ~QelPChartFormatSeries() {}

    // Into the marker, area, label and data label, then the tooltip options.
    virtual void SetScaleRatio(const CQelPSize& ratio);

    // The series defaults (markers hidden, size 7; labels in the chart font).
    void SetDefaults();
    // Everything; data label angle and content and tooltip content are kept
    // where the source leaves them unset.
    void CopyFrom(const QelPChartFormatSeries& src);
    // The opacity this series or point draws with: its own when in [0, 1],
    // else the chart's.
    double GetDrawnOpacity(double dblChartOpacity) const;

    QelPChartFormatMarker marker;            // markers
    QelPChartFormatArea seriesArea;          // fills and outline (its shadow is not drawn)
    QelPChartFormatShadow seriesShadow;      // the shadow series drawing uses
    QelPChartFormatLabel label;              // texts naming the series
    int labelOption;                         // kept and copied; set by the series kinds
    QelPChartFormatDataLabel dataLabel;      // data labels
    QelPChartTooltipOptions tooltipOptions;  // value text of tooltips and data table cells
    int drawLine;                            // 0: no connecting line
    double line3DWidth;                      // connecting line width in 3-D charts
    double opacity;                          // in [0, 1]: replaces the chart's
};
