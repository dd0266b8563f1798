// The formats of the stand-alone chart legend (CQelPChartLegendVisualObject):
// QelPChartFormatLegendCell, the look of one cell of a legend entry (its key
// colours taken from the series, its text format and padding), and
// QelPChartFormatLegendTable, the look of the whole legend table (fills,
// grid lines, title, the drawing switches and the padding around the
// content). An empty brush stands for one not set yet: the legend fills it
// from its first chart before drawing.
#pragma once
#include "CQelPBrush.h"
#include "CQelPSize.h"
#include "CQelPTextFormat.h"
#include "QelPChartFormatLabel.h"
#include "QelPChartFormatLine.h"
#include "QelPChartFormatMarker.h"

struct QelPChartFormatLegendCell {
    QelPChartFormatLegendCell();
    virtual ~QelPChartFormatLegendCell() {}

    // Keeps the ratio and passes it to the line formats, the marker and the
    // text format.
    virtual void SetScaleRatio(const CQelPSize& ratio);

    // Brushes empty, lines reset, marker size 7, the chart font at 12
    // points, padding (6, 3), ratio (1, 1).
    void SetDefaults();
    void CopyFrom(const QelPChartFormatLegendCell& src);
    // Releases every realised brush and the text format.
    void ReleaseResources();

    CQelPBrush background;           // the cell's fill, empty: none
    CQelPBrush seriesFill;           // the key's fill
    QelPChartFormatLine seriesLine;  // the key's line sample
    CQelPBrush markerFill;
    QelPChartFormatLine markerLine;
    QelPChartFormatMarker marker;  // shape, show flag and size (7) of the key's marker
    CQelPBrush textBrush;
    CQelPTextFormat textFormat;  // 12 points
    CQelPSize padding;           // around the content, times the scale ratio
    CQelPSize scaleRatio;
};

struct QelPChartFormatLegendTable {
    QelPChartFormatLegendTable();
    virtual ~QelPChartFormatLegendTable() {}

    // Keeps the ratio and passes it to the grid line format and the title.
    virtual void SetScaleRatio(const CQelPSize& ratio);

    // The defaults listed with the members.
    void SetDefaults();
    void CopyFrom(const QelPChartFormatLegendTable& src);
    // Releases every realised brush and the title's text format.
    void ReleaseResources();

    CQelPBrush backgroundFill;     // the whole legend rectangle; empty
    CQelPBrush contentFill;        // the content rectangle and the scroll arrows; empty
    QelPChartFormatLine gridLine;  // outline, row and column lines, title separator; width 1
    int reserved1;                 // 0
    CQelPBrush furtherBrush;       // kept with the format, not drawn
    QelPChartFormatLabel title;    // 12 points, weight 400; fill, text, padding
    int showTitle;                 // 0
    int drawOutline;               // 1
    int drawRowLines;              // 1: a line under every entry (vertical layout)
    int drawColumnLines;           // 1: between cells, or after every entry side by side
    int drawTitleSeparator;        // 1
    int equalEntryHeights;         // 0: every entry as tall as the tallest (always side by side)
    int chartTitleCells;           // 0: every entry starts with its chart's title
    int titleMayExceed;            // 1; 0 limits the title's widening to the inner width
    CQelPSize padding;             // (10, 10): legend rectangle to content
    CQelPSize scaleRatio;          // (1, 1)
};
