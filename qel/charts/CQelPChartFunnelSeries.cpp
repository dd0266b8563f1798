#include "CQelPChartFunnelSeries.h"

IMPLEMENT_DYNCREATE(CQelPChartFunnelSeries, CQelPChartPyramidSeries)

namespace {
const double kFunnelNeckHeight = 50.0;
const int kFunnelNeckWidthPercent = 50;
}  // namespace

CQelPChartFunnelSeries::CQelPChartFunnelSeries() : CQelPChartFunnelSeries(NULL, 6) {}

CQelPChartFunnelSeries::CQelPChartFunnelSeries(CQelPChartVisualObject* pChart, int nCategory)
    : CQelPChartPyramidSeries(pChart, nCategory),
      m_dblNeckHeight(kFunnelNeckHeight),
      m_bNeckByValue(FALSE),
      m_nNeckWidthPercent(kFunnelNeckWidthPercent),
      m_dblNeckWidth(0.0),
      m_dblNeckHeightPx(0.0) {
    m_bCircularBase = TRUE;
    m_nThemeGradientType = GetDefaultGradientType();
}
