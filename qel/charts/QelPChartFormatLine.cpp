#include <algorithm>

#include "QelPChartFormatLine.h"

namespace {
// Caps and join 2 are round (the stroke style's numbering).
const int kRoundCapOrJoin = 2;
const FLOAT kLineMiterLimit = 10.0f;
}  // namespace

void QelPChartFormatLine::Reset() {
    width = 1.0;
    brush.Empty();
    strokeStyle.CopyFrom(
        CQelPStrokeStyle(kRoundCapOrJoin, kRoundCapOrJoin, kRoundCapOrJoin, kRoundCapOrJoin, kLineMiterLimit, 0, 0.0f));
}

double QelPChartFormatLine::GetDrawnWidth() const { return width * std::max(scaleRatio.width, scaleRatio.height); }
