#include "QelChartFonts.h"
#include "QelPChartFormatLabel.h"

namespace {
const float kLabelSmallFontSize = 8.0f;  // points, never DPI-scaled
const float kLabelFontSize = 12.0f;      // points
const int kLabelTextCentred = 2;         // both alignments
}  // namespace

void QelPChartFormatLabel::SetScaleRatio(const CQelPSize& ratio) {
    QelPChartFormatArea::SetScaleRatio(ratio);
    textFormat.Scale(static_cast<float>(ratio.height));
}

void QelPChartFormatLabel::SetDefaults() {
    QelPChartFormatArea::SetDefaults();
    textBrush.Empty();
    brushes[0].Empty();
    float fSize = smallFont ? kLabelSmallFontSize : QelChartScaledFontSize(kLabelFontSize);
    QelCreateChartTextFormat(textFormat, fSize);
    textFormat.SetTextAlignment(kLabelTextCentred);
    textFormat.SetTextVerticalAlignment(kLabelTextCentred);
}
