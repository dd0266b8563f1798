// QelPChartFormatDataTable: the look of a chart's data table: fill, outline
// and grid lines, an optional second (alternating) fill, the cell text, which
// lines and keys show, precision fitting, the cell margin and the scale ratio.
#pragma once
#include "QelPChartFormatLabel.h"
#include "QelPChartFormatLine.h"

struct QelPChartFormatDataTable {
    QelPChartFormatDataTable();
    virtual ~QelPChartFormatDataTable() {}

    // Into the three lines and the text, then stored.
    virtual void SetScaleRatio(const CQelPSize& ratio);

    void SetDefaults();

    CQelPBrush fill;                     // empty: the theme's
    QelPChartFormatLine outline;         // table outline
    QelPChartFormatLine verticalLine;    // vertical grid lines
    QelPChartFormatLine horizontalLine;  // horizontal grid lines
    int secondFillEnabled;               // BOOL: alternate rows take the second fill
    CQelPBrush secondFill;               // alternate row fill
    QelPChartFormatLabel text;           // cell text (label defaults)
    int showHorizontalLines;             // BOOL
    int showVerticalLines;               // BOOL
    int showOutline;                     // BOOL
    int showLegendKeys;                  // BOOL
    int keepSecondFill;                  // BOOL: kept when the theme is applied again
    int fitByPrecision;                  // BOOL: wide values retried with fewer decimals
    CQelPSize cellMargin;                // text to cell edge, times the scale ratio
    CQelPSize scaleRatio;                // the owner's scale ratio
};
