// QelPChartFormatMarker: the markers of a series or point: the area (fill and
// outline) and shape, show flag and size (times the area's scale ratio).
#pragma once
#include "QelPChartFormatArea.h"

struct QelPChartFormatMarker : public QelPChartFormatArea {
    QelPChartFormatMarker() : shape(0), show(0), size(7) {}

    int shape;  // the drawing code's marker shape
    int show;   // BOOL: markers are drawn and hit-tested
    int size;   // unscaled size
};
