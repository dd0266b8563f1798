// QelPChartFormatLabel: the look of a chart text: the area around it, its
// text format and text brush (empty: the theme's), and the small-font flag
// (8 points, not DPI-scaled, by the label defaults).
#pragma once
#include "CQelPTextFormat.h"
#include "QelPChartFormatArea.h"

struct QelPChartFormatLabel : public QelPChartFormatArea {
    QelPChartFormatLabel() : smallFont(0) {}

    // As the area's, then the text scaled by the vertical ratio.
    void SetScaleRatio(const CQelPSize& ratio) override;

    // The defaults of every label-like record (data labels, series names, axis
    // labels, data table and legend texts): area defaults, text and fill
    // brushes empty, the chart font at 8 points with the small-font flag or
    // at 12 (DPI-scaled while chart fonts scale), centred both ways.
    void SetDefaults();

    CQelPTextFormat textFormat;  // the text's font
    CQelPBrush textBrush;        // empty: the theme's
    int smallFont;               // BOOL: 8-point text
};
