#include "QelPChartFormatShadow.h"

void QelPChartFormatShadow::SetDefaults() {
    enabled = 0;
    colorLight = CQelPColor::FromBytes(169, 169, 169);
    colorDark = CQelPColor::FromBytes(50, 50, 50);
    transparency = 35;
    angle = -1;
    distance = 3;
    optionA = 1;
    optionB = 0;
    optionC = 0;
    optionD = 0;
    optionE = 0;
    optionF = 100;
    optionG = 0;
}

namespace {
// Truncation of a percent whose exact value is whole must not fall to the
// integer below through binary rounding (35 at opacity 1 is 35, not 34).
const double kShadowPercentSlack = 1e-9;
}  // namespace

int QelPChartFormatShadow::GetDrawnTransparency(double dblOpacity) const {
    return static_cast<int>((1.0 - (100 - transparency) * 0.01 * dblOpacity) * 100.0 + kShadowPercentSlack);
}
