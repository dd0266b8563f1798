#include "QelPChartFormatDataLabel.h"

QelPChartFormatDataLabel::QelPChartFormatDataLabel() { SetDataLabelDefaults(); }

void QelPChartFormatDataLabel::SetScaleRatio(const CQelPSize& ratio) {
    QelPChartFormatLabel::SetScaleRatio(ratio);
    options.scaleRatio = ratio;
}

void QelPChartFormatDataLabel::SetDataLabelDefaults() {
    SetDefaults();
    options.SetDefaults();
    innerMargin = CQelPSize(3.0, 1.0);
    brushes[0].Empty();
    line1.Reset();
    line1.width = 1.0;
}
