#include "QelPChartFormatArea.h"

QelPChartFormatArea::QelPChartFormatArea() { SetDefaults(); }

void QelPChartFormatArea::SetScaleRatio(const CQelPSize& ratio) {
    line1.scaleRatio = ratio;
    scaleRatio = ratio;
}

void QelPChartFormatArea::SetDefaults() {
    scaleRatio = CQelPSize(1.0, 1.0);
    innerMargin = CQelPSize(3.0, 3.0);
    for (CQelPBrush& brush : brushes) brush.Empty();
    line1.Reset();
    line2.Reset();
    line3.Reset();
    shadow.SetDefaults();
}

namespace {
void CopyAreaLine(QelPChartFormatLine& dst, const QelPChartFormatLine& src) {
    dst.brush.CopyFrom(src.brush);
    dst.strokeStyle.CopyFrom(src.strokeStyle);
    dst.scaleRatio = src.scaleRatio;
    dst.width = src.width;
}
}  // namespace

void QelPChartFormatArea::CopyFrom(const QelPChartFormatArea& src) {
    for (int i = 0; i < BrushCount; ++i) brushes[i].CopyFrom(src.brushes[i]);
    CopyAreaLine(line1, src.line1);
    CopyAreaLine(line2, src.line2);
    CopyAreaLine(line3, src.line3);
    shadow = src.shadow;
    innerMargin = src.innerMargin;
    scaleRatio = src.scaleRatio;
}
