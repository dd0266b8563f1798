// CQelPChartAxisScaleBreak: one custom break of an axis scale: the value range
// it cuts out, where along the axis it sits, its gap and style and its fill
// (the fill's outline width -1 means the default width).
#pragma once
#include "QelPChartFormatArea.h"

struct CQelPChartAxisScaleBreak {
    CQelPChartAxisScaleBreak() : startValue(0.0), endValue(0.0), positionPercent(60.0), gap(8), style(2) {
        format.line1.width = -1.0;
    }

    double startValue;           // first value cut out
    double endValue;             // last value cut out
    double positionPercent;      // place along the axis, percent
    int gap;                     // pixels
    int style;                   // break line style
    QelPChartFormatArea format;  // the break's fill
};
