// QelPChartTooltipOptions: the value text of a point in tooltips and data
// table cells: content bits, separator and value format, and the scale ratio.
#pragma once
#include <afx.h>

#include "CQelPSize.h"

struct QelPChartTooltipOptions {
    enum Content {
        ContentYValue = 0x1,
        ContentPointNumber = 0x2,
    };

    QelPChartTooltipOptions() : content(0), separator(_T(", ")), scaleRatio(1.0, 1.0) {}

    int content;           // Content bits; 0 shows the Y value
    CString separator;     // joins the parts
    CString valueFormat;   // printf format of values, empty: "%.9G"
    CQelPSize scaleRatio;  // the owner's scale ratio
};
