#include <math.h>

#include "CQelPBrush.h"
#include "CQelPChartFunnelSeries.h"
#include "CQelPFunnelChartImpl.h"
#include "CQelPGraphicsManager.h"
#include "ChartSeriesAnimationScope.h"
#include "QelPChartFormatSeries.h"
#include "QelPSeriesColors.h"

IMPLEMENT_DYNCREATE(CQelPFunnelChartImpl, CQelPPyramidChartImpl)

namespace {
const double kFunnelSideDarker = 0.2;
}  // namespace

CQelPChartPyramidSeries* CQelPFunnelChartImpl::GetOwnSeries(CQelPChartSeries* pSeries) const {
    return DYNAMIC_DOWNCAST(CQelPChartFunnelSeries, pSeries);
}

void CQelPFunnelChartImpl::OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                        CQelPChartSeries* pSeries) {
    CQelPChartPyramidSeries* pOwn = GetOwnSeries(pSeries);
    if (pGM == NULL || pOwn == NULL) return;
    ChartSeriesAnimationScope scope(pGM, pSeries, rectDiagram, m_rectClip);
    CArray<int, int> arSorted;
    pOwn->GetSortedPointIndexes(0, arSorted);
    for (INT_PTR k = 0; k < arSorted.GetSize(); ++k) OnDrawFunnelDataPoint(pGM, pSeries, arSorted[k]);
}

void CQelPFunnelChartImpl::OnDrawFunnelDataPoint(CQelPGraphicsManager* pGM, CQelPChartSeries* pSeries, int nIndex) {
    CQelPChartFunnelSeries* pOwn = DYNAMIC_DOWNCAST(CQelPChartFunnelSeries, pSeries);
    if (pGM == NULL || pOwn == NULL || nIndex < 0 || nIndex >= pSeries->GetDataPointCount()) return;
    if (pSeries->GetDataPointScreenPointCount(nIndex) < 4) return;
    CQelPRect F;
    double c = 0.0, d = 0.0;
    GetFigure(pSeries, nIndex, F, c, d);
    QelPSeriesColorsPtr colors;
    if (pSeries->PrepareColors(colors, nIndex) == NULL) return;
    const CQelPBrush* pFill = colors.brushes[QelPSeriesColors::SeriesFill];
    const CQelPBrush* pLine = colors.brushes[QelPSeriesColors::SeriesOutline];
    if (pFill == NULL || pLine == NULL) return;
    if (!Is3D()) {
        pGM->DrawFunnel(F, pOwn->m_dblNeckHeightPx, pOwn->m_dblNeckWidth, *pFill, *pLine, c, d);
        return;
    }
    CQelPBrush brSide(*pFill);
    brSide.MakeDarker(kFunnelSideDarker);
    pGM->Draw3DFunnel(F, GetDepth(pOwn, F.Height()), pOwn->m_dblNeckHeightPx, pOwn->m_dblNeckWidth, *pFill, *pLine, c,
                      d, pOwn->m_bCircularBase, brSide);
}

CQelPPoint CQelPFunnelChartImpl::GetMarkerPoint(CQelPChartDataPoint* pPoint, CQelPChartSeries* pSeries, int nIndex) {
    (void)pPoint;
    CQelPChartFunnelSeries* pOwn = DYNAMIC_DOWNCAST(CQelPChartFunnelSeries, pSeries);
    if (pOwn == NULL || pSeries->GetDataPointScreenPointCount(nIndex) < 4) return CQelPPoint();
    const QelPChartFormatSeries* pFormat = pSeries->GetDataPointFormat(nIndex);
    if (pFormat == NULL) return CQelPPoint();
    const int nPosition = pFormat->dataLabel.options.position;
    if (nPosition != 0 && nPosition != 4) return pSeries->GetDataPointBounds(nIndex).CenterPoint();
    const double dblAngle = pFormat->dataLabel.options.angle;
    const BOOL bRight = dblAngle >= 0.0 && dblAngle <= 180.0;
    CQelPRect F;
    double c = 0.0, d = 0.0;
    GetFigure(pSeries, nIndex, F, c, d);
    double T = F.top, Bm = F.bottom, neck = pOwn->m_dblNeckHeightPx;
    const double D = GetDepth(pOwn, Bm - T);
    if (D >= 1.0) {
        const double dblFull = Bm - T;
        T += D / 2.0;
        Bm -= D / 2.0;
        const double s = dblFull != 0.0 ? (Bm - T) / dblFull : 0.0;
        c *= s, d *= s, neck *= s;
    }
    const double e = T + d;
    const double y = (T + c + e) / 2.0;
    const double n = Bm - neck;
    const double r = (F.left + F.right) / 2.0;
    const double h = pOwn->m_dblNeckWidth / 2.0;
    if (y >= n) return bRight ? CQelPPoint(r + h, y) : CQelPPoint(r - h, y);
    if (e > n) return bRight ? CQelPPoint(r + h, n) : CQelPPoint(r - h, n);
    const double t = F.Width() / 2.0 - h;
    const double k = (n == T) ? 0.0 : tan(atan2(n - T, t));
    double v = F.Width() / 2.0;
    if (k != 0.0) {
        const double w = e - (T + c);
        const double A = w / k;
        // The half width at the band's bottom; a band of no height keeps it.
        const double q = (w != 0.0 ? (n - e) * A / w : (n - e) / k) + h;
        v = (2.0 * q + A) / 2.0;
    }
    return bRight ? CQelPPoint(r + v, y) : CQelPPoint(r - v, y);
}
