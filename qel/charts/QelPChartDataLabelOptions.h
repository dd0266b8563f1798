// QelPChartDataLabelOptions: what a series' data labels show and where: the
// content bits, the separator and value format of the text, the angle and
// distance from the point, the legend key, connector and label box, wrapping,
// and the owner's scale ratio.
#pragma once
#include <afx.h>

#include "CQelPSize.h"

struct QelPChartDataLabelOptions {
    // Content bits of the label text.
    enum Content {
        ContentSeriesName = 0x1,
        ContentCategory = 0x2,
        ContentYValue = 0x4,
        ContentPercent = 0x8,
        ContentXValue = 0x10,
        ContentSecondValue = 0x20,
        ContentPointNumber = 0x400,
    };

    QelPChartDataLabelOptions() : scaleRatio(1.0, 1.0) { SetDefaults(); }

    // The defaults below; the value format and the scale ratio are kept.
    void SetDefaults();
    // Every member, but the angle only when the source's is set (not -1) and
    // the content only when the source shows something (not 0).
    void CopyFrom(const QelPChartDataLabelOptions& src);

    int show;              // BOOL: the series draws data labels
    int position;          // placement code of the series kind, 0 default
    double angle;          // degrees from the point; -1 unset
    int content;           // Content bits; 0 shows the Y value
    double distance;       // point to label, times max(scale cx, cy)
    int showLegendKey;     // BOOL: a legend key before the text
    int keyGap;            // key to text, times max(scale cx, cy)
    int drawConnector;     // BOOL: a line from the point to the label (2-D)
    int bentConnector;     // BOOL: the connector in two segments (no label box)
    int labelBox;          // BOOL: the label's rectangle filled and outlined
    int wordWrap;          // BOOL: long labels measured again wrapped
    double maxAspect;      // wrap when width / height exceeds it (above 0)
    double wrapDivisor;    // wrapped width = single-line width / divisor
    CString separator;     // joins the parts of the text
    CString valueFormat;   // printf format of values, empty: "%.9G"
    int optionH;           // BOOL in the chart's defaults: labels not clipped to the plot
    CQelPSize scaleRatio;  // the owner's scale ratio
};
