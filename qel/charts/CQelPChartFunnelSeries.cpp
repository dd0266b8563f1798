#include <algorithm>
#include <math.h>

#include "CQelPChartFunnelSeries.h"
#include "CQelPChartVisualObject.h"

IMPLEMENT_DYNCREATE(CQelPChartFunnelSeries, CQelPChartPyramidSeries)

namespace {
const double kFunnelNeckHeight = 50.0;
const int kFunnelNeckWidthPercent = 50;
const double kFunnelMinNeckWidth = 10.0;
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

void CQelPChartFunnelSeries::OnCalcPercentLayout(CQelPGraphicsManager* pGM) {
    // What cannot be laid out keeps the screen points it had.
    if (!CanLayOut(pGM)) return;
    m_dblNeckWidth = m_dblNeckHeightPx = 0.0;
    for (int i = 0; i < GetDataPointCount(); ++i) ClearDataPointScreenPoints(i);
    double T = 0.0;
    int n = 0;
    CQelPRect Q;
    if (!CalcLayout(pGM, GetAnimatedPlotRect(), T, n, Q)) return;
    m_dblNeckHeightPx = m_bNeckByValue ? 0.0 : Q.Height() * m_dblNeckHeight / 100.0;
    m_dblNeckWidth = std::max(kFunnelMinNeckWidth, Q.Width() / 2.0 * m_nNeckWidthPercent / 100.0);
    CArray<int, int> arSorted;
    GetSortedPointIndexes(0, arSorted);
    double y = 0.0;
    for (INT_PTR k = arSorted.GetSize() - 1; k >= 0; --k) {
        const int i = arSorted[k];
        const double h = GetDataPointScreenPoint(i, 0).y;
        SetDataPointScreenPoint(i, 1, CQelPPoint(y, y + h));
        SetDataPointScreenPoint(i, 2, CQelPPoint(Q.left, Q.top));
        SetDataPointScreenPoint(i, 3, CQelPPoint(Q.right, Q.bottom));
        y += h + m_nEffectiveGap;
        if (m_bNeckByValue && fabs(GetDataPointAt(i)->GetValue(CQelPChartValue::ComponentY).value) <= m_dblNeckHeight)
            m_dblNeckHeightPx += h + m_nEffectiveGap;
    }
}
