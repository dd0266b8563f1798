#include <algorithm>
#include <math.h>

#include "CQelPBrush.h"
#include "CQelPChartPyramidSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGraphicsManager.h"
#include "CQelPPyramidChartImpl.h"
#include "ChartSeriesAnimationScope.h"
#include "QelPChartFormatSeries.h"
#include "QelPSeriesColors.h"

IMPLEMENT_DYNCREATE(CQelPPyramidChartImpl, CQelPBaseChartImpl)

namespace {
const double kPyramidImplPi = 3.14159265358979323846;
const double kPyramidFrontDarker = 0.3;
const double kPyramidTopDarker = 0.1;

// A label angle on the right of the figure.
BOOL PyramidLabelOnRight(double dblAngle, BOOL bClosed) {
    return dblAngle >= 0.0 && (bClosed ? dblAngle <= 180.0 : dblAngle < 180.0);
}
}  // namespace

CQelPChartPyramidSeries* CQelPPyramidChartImpl::GetOwnSeries(CQelPChartSeries* pSeries) const {
    return DYNAMIC_DOWNCAST(CQelPChartPyramidSeries, pSeries);
}

double CQelPPyramidChartImpl::GetDepth(CQelPChartPyramidSeries* pSeries, double dblHeight) const {
    return (Is3D() && pSeries != NULL) ? dblHeight * pSeries->m_nDepth3DPercent / 100.0 : 0.0;
}

void CQelPPyramidChartImpl::GetFigure(CQelPChartSeries* pSeries, int nIndex, CQelPRect& rectFigure, double& dblBandTop,
                                      double& dblBandBottom) {
    const CQelPPoint band = pSeries->GetDataPointScreenPoint(nIndex, 1);
    const CQelPPoint lt = pSeries->GetDataPointScreenPoint(nIndex, 2);
    const CQelPPoint rb = pSeries->GetDataPointScreenPoint(nIndex, 3);
    rectFigure = CQelPRect(lt.x, lt.y, rb.x, rb.y);
    dblBandTop = band.x;
    dblBandBottom = band.y;
}

void CQelPPyramidChartImpl::OnCalcScreenPositions(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                                  CQelPChartSeries* pSeries) {
    CQelPChartPercentSeries* pPercent = DYNAMIC_DOWNCAST(CQelPChartPercentSeries, pSeries);
    if (pPercent != NULL) pPercent->m_pMeasureGM = pGM;
    CQelPBaseChartImpl::OnCalcScreenPositions(pGM, rectDiagram, pSeries);
    if (pPercent != NULL) pPercent->m_pMeasureGM = NULL;
}

void CQelPPyramidChartImpl::OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram,
                                                  CQelPChartSeries* pSeries, int nIndex) {
    (void)rectDiagram;
    if (pPoint == NULL || pSeries == NULL || pSeries->GetDataPointScreenPointCount(nIndex) < 4) return;
    CQelPRect F;
    double c = 0.0, d = 0.0;
    GetFigure(pSeries, nIndex, F, c, d);
    pSeries->SetDataPointBounds(nIndex, CQelPRect(F.left, F.top + c, F.right, F.top + d));
}

void CQelPPyramidChartImpl::OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                         CQelPChartSeries* pSeries) {
    CQelPChartPyramidSeries* pOwn = GetOwnSeries(pSeries);
    if (pGM == NULL || pOwn == NULL) return;
    ChartSeriesAnimationScope scope(pGM, pSeries, rectDiagram, m_rectClip);
    CArray<int, int> arSorted;
    pOwn->GetSortedPointIndexes(0, arSorted);
    for (INT_PTR k = arSorted.GetSize() - 1; k >= 0; --k) OnDrawPyramidDataPoint(pGM, pSeries, arSorted[k]);
}

void CQelPPyramidChartImpl::OnDrawPyramidDataPoint(CQelPGraphicsManager* pGM, CQelPChartSeries* pSeries, int nIndex) {
    CQelPChartPyramidSeries* pOwn = GetOwnSeries(pSeries);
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
        pGM->DrawPyramid(F, *pFill, *pLine, c, d);
        return;
    }
    const double D = GetDepth(pOwn, F.Height());
    const double g = sin(pOwn->m_dblRotation3D * kPyramidImplPi / 180.0) * F.Width() * 0.5;
    CQelPBrush brFront(*pFill), brTop(*pFill);
    brFront.MakeDarker(kPyramidFrontDarker);
    brTop.MakeDarker(kPyramidTopDarker);
    pGM->Draw3DPyramid(F, D, brFront, *pFill, *pLine, g, c, d, pOwn->m_bCircularBase, brTop);
}

CQelPPoint CQelPPyramidChartImpl::GetMarkerPoint(CQelPChartDataPoint* pPoint, CQelPChartSeries* pSeries, int nIndex) {
    (void)pPoint;
    CQelPChartPyramidSeries* pOwn = GetOwnSeries(pSeries);
    if (pOwn == NULL || pSeries->GetDataPointScreenPointCount(nIndex) < 4) return CQelPPoint();
    const QelPChartFormatSeries* pFormat = pSeries->GetDataPointFormat(nIndex);
    if (pFormat == NULL) return CQelPPoint();
    const int nPosition = pFormat->dataLabel.options.position;
    if (nPosition != 0 && nPosition != 4) return pSeries->GetDataPointBounds(nIndex).CenterPoint();
    const BOOL bRight = PyramidLabelOnRight(pSeries->GetDataLabelAngle(nIndex), TRUE);
    CQelPRect F;
    double c = 0.0, d = 0.0;
    GetFigure(pSeries, nIndex, F, c, d);
    const double L = F.left, R = F.right, T = F.top, Bm = F.bottom;
    const double D = GetDepth(pOwn, Bm - T);
    const double l = (R - D - (L + D)) / 2.0;
    double g = 0.0;
    if (Is3D() && !pOwn->m_bCircularBase) g = sin(pOwn->m_dblRotation3D * kPyramidImplPi / 180.0) * (R - L) * 0.5;
    const double lAbs = fabs(l);
    g = std::max(-lAbs, std::min(lAbs, g));
    const double m = (g == 0.0 || l == 0.0) ? D : (l - fabs(g)) / l * D;
    const double B = Bm - D;
    const double o = d < 0.0 ? B : T + d;
    const double cc = std::max(0.0, c) + T;
    const double k = (B == T) ? 0.0 : tan(atan2(B - T, l));
    double v = 0.0;
    if (k == 0.0) {
        // A flat figure: the band is the whole width.
        v = lAbs;
    } else {
        const double u = fabs((o - cc) / k);
        // The half width at the band's top; a band of no height keeps it.
        const double w0 = (o != cc) ? (cc - T) * u / (o - cc) : (cc - T) / fabs(k);
        v = (2.0 * w0 + u) / 2.0;
    }
    double y = (cc + o) / 2.0;
    if (T < cc && B != T)
        y = ((cc - (1.0 - (B - cc) / (B - T)) * m / 2.0) + (o - (1.0 - (B - o) / (B - T)) * m / 2.0)) / 2.0;
    const double x = (L + R) / 2.0;
    return bRight ? CQelPPoint(x + v, y) : CQelPPoint(x - v, y);
}

void CQelPPyramidChartImpl::OnCalcDataLabelRect(CQelPGraphicsManager* pGM, CQelPChartDataPoint* pPoint,
                                                const CQelPRect& rectDiagram, CQelPChartSeries* pSeries, int nIndex) {
    CQelPChartPyramidSeries* pOwn = GetOwnSeries(pSeries);
    if (pOwn == NULL) return;
    QelPChartFormatSeries* pFormat = NULL;
    CQelPPoint ptAnchor;
    CQelPRect B;
    CString strText;
    CQelPSize size;
    if (!PrepareDataLabel(pGM, pPoint, rectDiagram, pSeries, nIndex, pFormat, ptAnchor, B, strText, size)) return;
    const double p = pSeries->GetDataLabelDistance(nIndex);
    const BOOL bRight = PyramidLabelOnRight(pSeries->GetDataLabelAngle(nIndex), FALSE);
    const double w = size.width, h = size.height;
    CQelPRect rect;
    switch (pFormat->dataLabel.options.position) {
    case 2:
    case 3: {
        const double cx = (B.left + B.right) / 2.0;
        if (pFormat->dataLabel.options.position == 2) {
            const double top = B.top + B.Height() * p / 100.0;
            rect = CQelPRect(cx - w / 2.0, top, cx + w / 2.0, top + h);
        } else {
            const double bottom = B.bottom - B.Height() * p / 100.0;
            rect = CQelPRect(cx - w / 2.0, bottom - h, cx + w / 2.0, bottom);
        }
        KeepRectInside(rect, B, TRUE, TRUE);
        ptAnchor = rect.CenterPoint();
        break;
    }
    case 0:
    case 4: {
        double left = 0.0;
        if (pOwn->m_bLabelsAtEdge)
            left = bRight ? rectDiagram.right - p - pOwn->m_szLabelExtent.width : rectDiagram.left + p;
        else
            left = bRight ? ptAnchor.x + p : ptAnchor.x - p - w;
        rect = CQelPRect(left, ptAnchor.y - h / 2.0, left + w, ptAnchor.y + h / 2.0);
        break;
    }
    default: CQelPBaseChartImpl::OnCalcDataLabelRect(pGM, pPoint, rectDiagram, pSeries, nIndex); return;
    }
    SetDataLabelRect(pSeries, nIndex, rect, ptAnchor);
}
