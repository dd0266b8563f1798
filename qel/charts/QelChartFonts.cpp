#include "CQelPGlobalUtils.h"
#include "CQelPTextFormat.h"
#include "QelChartFonts.h"
#include "QelStartup.h"

namespace {
const int kChartFontWeight = 400;  // regular
}

CString ChartFontFamily QEL_STARTUP(QelStartupChartFonts)(_T("Calibri"));
BOOL QelChartFontScaling = TRUE;

float QelChartScaledFontSize(float fPoints) {
    return QelChartFontScaling ? g_QelGlobalUtils.ScaleFloatByDPI(fPoints) : fPoints;
}

void QelCreateChartTextFormat(CQelPTextFormat& format, float fSize) {
    format.Create(ChartFontFamily, fSize, kChartFontWeight, 0, NULL, 1.0);
}
