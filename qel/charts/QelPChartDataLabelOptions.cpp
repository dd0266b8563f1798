#include "QelPChartDataLabelOptions.h"

namespace {
const double kDataLabelAngleUnset = -1.0;
}

void QelPChartDataLabelOptions::SetDefaults() {
    show = 0;
    position = 0;
    angle = 45.0;
    content = 0;
    distance = 15.0;
    showLegendKey = 0;
    keyGap = 3;
    drawConnector = 1;
    bentConnector = 0;
    labelBox = 1;
    wordWrap = 0;
    maxAspect = 6.0;
    wrapDivisor = 1.2;
    separator = _T(", ");
    optionH = 0;
}

void QelPChartDataLabelOptions::CopyFrom(const QelPChartDataLabelOptions& src) {
    double keptAngle = angle;
    int keptContent = content;
    *this = src;
    if (src.angle == kDataLabelAngleUnset) angle = keptAngle;
    if (src.content == 0) content = keptContent;
}
