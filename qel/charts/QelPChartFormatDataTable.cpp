#include "QelPChartFormatDataTable.h"

QelPChartFormatDataTable::QelPChartFormatDataTable() : scaleRatio(1.0, 1.0) { SetDefaults(); }

void QelPChartFormatDataTable::SetScaleRatio(const CQelPSize& ratio) {
    outline.scaleRatio = ratio;
    verticalLine.scaleRatio = ratio;
    horizontalLine.scaleRatio = ratio;
    text.SetScaleRatio(ratio);
    scaleRatio = ratio;
}

void QelPChartFormatDataTable::SetDefaults() {
    fill.Empty();
    outline.Reset();
    verticalLine.Reset();
    horizontalLine.Reset();
    text.SetDefaults();
    secondFillEnabled = 0;
    showHorizontalLines = 1;
    showVerticalLines = 1;
    showOutline = 1;
    showLegendKeys = 0;
    keepSecondFill = 0;
    fitByPrecision = 1;
    cellMargin = CQelPSize(3.0, 2.0);
}
