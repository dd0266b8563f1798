#include <algorithm>
#include <math.h>
#include <vector>

#include "CQelPChartPieSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGraphicsManager.h"
#include "CQelPPieChartImpl.h"
#include "QelPChartFormatLegendTable.h"
#include "QelPChartFormatSeries.h"

IMPLEMENT_DYNCREATE(CQelPPieChartImpl, CQelPBaseChartImpl)

namespace {
const double kPieImplPi = 3.14159265358979323846;
const double kPieKeySide = 26.0;
const double kTorusTubeRatio = 2.0 / 3.0;
const double kPieSideDarker = 0.2;

double PieDegrees(double a) { return a * 180.0 / kPieImplPi; }

double PieNormalizeDegrees(double d) {
    d = fmod(d, 360.0);
    return d < 0.0 ? d + 360.0 : d;
}

double PieShare(CQelPChartSeries* pSeries, int nIndex) {
    const CQelPChartValue v = pSeries->GetDataPointValue(nIndex, CQelPChartValue::ComponentPercent);
    return v.empty ? 0.0 : v.value;
}

BOOL PieHasSlice(CQelPChartSeries* pSeries, int nIndex) {
    const CQelPChartDataPoint* pPoint = pSeries->GetDataPointAt(nIndex);
    return pPoint != NULL && pPoint->screenPoints.GetSize() >= 6;
}
}  // namespace

CQelPSize CQelPPieChartImpl::GetLegendKeySize(CQelPChartSeries* pSeries, int nIndex) const {
    (void)pSeries, (void)nIndex;
    if (m_pChart == NULL) return CQelPSize(kPieKeySide, kPieKeySide);
    const CQelPSize& r = m_pChart->GetScaleRatio();
    return CQelPSize(kPieKeySide * r.width, kPieKeySide * r.height);
}

CQelPSize CQelPPieChartImpl::GetLegendCellKeySize(const CQelPSize& cellScaleRatio, CQelPChartSeries* pSeries) const {
    (void)pSeries;
    return CQelPSize(kPieKeySide * cellScaleRatio.width, kPieKeySide * cellScaleRatio.height);
}

void CQelPPieChartImpl::OnCalcScreenPositions(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                              CQelPChartSeries* pSeries) {
    CQelPChartPercentSeries* pPercent = DYNAMIC_DOWNCAST(CQelPChartPercentSeries, pSeries);
    if (pPercent != NULL) pPercent->m_pMeasureGM = pGM;
    CQelPBaseChartImpl::OnCalcScreenPositions(pGM, rectDiagram, pSeries);
    if (pPercent != NULL) pPercent->m_pMeasureGM = NULL;
}

void CQelPPieChartImpl::OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram,
                                              CQelPChartSeries* pSeries, int nIndex) {
    if (pSeries != NULL) pSeries->SetDataPointBounds(nIndex, CQelPRect());
    CQelPBaseChartImpl::OnCalcDataPointBounds(pPoint, rectDiagram, pSeries, nIndex);
}

CQelPPoint CQelPPieChartImpl::GetMarkerPoint(CQelPChartDataPoint* pPoint, CQelPChartSeries* pSeries, int nIndex) {
    (void)pPoint;
    if (DYNAMIC_DOWNCAST(CQelPChartPieSeries, pSeries) == NULL) return CQelPPoint();
    const CQelPPoint c = pSeries->GetDataPointScreenPoint(nIndex, 4);
    const CQelPPoint r = pSeries->GetDataPointScreenPoint(nIndex, 3);
    const CQelPPoint a = pSeries->GetDataPointScreenPoint(nIndex, 2);
    const double m = a.x + fabs(a.y - a.x) * 0.5;
    return CQelPPoint(c.x + sin(m) * r.x, c.y - cos(m) * r.y, 0.0);
}

double CQelPPieChartImpl::GetKeyOutlineWidth(const QelPChartFormatSeries& format) {
    const QelPChartFormatLine& line = format.seriesArea.line1;
    return std::max(line.width * line.scaleRatio.width, line.width * line.scaleRatio.height);
}

void CQelPPieChartImpl::OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                        const QelPChartFormatSeries& format, CQelPChartSeries* pSeries, int nIndex) {
    if (pGM == NULL || m_pChart == NULL || pSeries == NULL) return;
    const double w = GetKeyOutlineWidth(format);
    const CQelPEllipse ellipse(rect.CenterPoint(), rect.Width() / 2.0 - w, rect.Height() / 2.0 - w);
    m_pChart->OnDrawChartSeriesEllipse(pGM, ellipse, pSeries, nIndex, CQelPChartVisualObject::SeriesElementArea);
}

void CQelPPieChartImpl::OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const CQelPBrush& brFill,
                                            CQelPChartSeries* pSeries) {
    if (pGM == NULL || m_pChart == NULL || pSeries == NULL) return;
    const QelPChartFormatSeries& format = pSeries->GetSeriesFormat();
    const double w = GetKeyOutlineWidth(format);
    const CQelPEllipse ellipse(rect.CenterPoint(), rect.Width() / 2.0 - w, rect.Height() / 2.0 - w);
    m_pChart->DrawEllipse(pGM, ellipse, brFill, format.seriesArea.line1.brush, w, NULL);
}

void CQelPPieChartImpl::OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                            const QelPChartFormatLegendCell& cell, CQelPChartSeries* pSeries) {
    if (pGM == NULL || m_pChart == NULL || pSeries == NULL) return;
    // The cell's own fill, line brush and stroke, with the series' outline
    // width.
    const double w = GetKeyOutlineWidth(pSeries->GetSeriesFormat());
    const CQelPEllipse ellipse(rect.CenterPoint(), rect.Width() / 2.0 - w, rect.Height() / 2.0 - w);
    m_pChart->DrawEllipse(pGM, ellipse, cell.seriesFill, cell.seriesLine.brush, w, &cell.seriesLine.strokeStyle);
}

void CQelPPieChartImpl::OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                     CQelPChartSeries* pSeries) {
    (void)rectDiagram;
    CQelPChartPieSeries* pPie = DYNAMIC_DOWNCAST(CQelPChartPieSeries, pSeries);
    if (pGM == NULL || pPie == NULL) return;
    const int n = pSeries->GetDataPointCount();
    if (!Is3D()) {
        for (int i = 0; i < n; ++i)
            if (PieHasSlice(pSeries, i)) OnDrawPieDataPoint(pGM, pSeries->GetDataPointAt(i), pSeries, i, FALSE, 0);
        return;
    }
    const int kPassParts[2] = {PartsFirstPass, PartsSecondPass};
    for (int e : kPassParts) {
        BOOL bAnyExploded = pPie->GetExplode() > 0.0;
        int nBig = -1, nFirst = -1, nBack = -1, nFront = -1;
        BOOL bBigCrossing = FALSE;
        std::vector<std::pair<double, int>> left, right;
        for (int i = 0; i < n; ++i) {
            if (!PieHasSlice(pSeries, i)) continue;
            if (pPie->GetDataPointExplode(i) > 0.0) bAnyExploded = TRUE;
            const double share = PieShare(pSeries, i);
            if (share > 50.0) {
                nBig = i;
                if (share < 100.0 && bAnyExploded) nFirst = i;
            }
            const CQelPPoint c = pSeries->GetDataPointScreenPoint(i, 4);
            const CQelPPoint p0 = pSeries->GetDataPointScreenPoint(i, 0);
            const CQelPPoint p1 = pSeries->GetDataPointScreenPoint(i, 1);
            const BOOL bCrossing = (p0.x <= c.x && c.x <= p1.x) || (p1.x <= c.x && c.x <= p0.x);
            if (bCrossing) {
                if (share > 50.0) bBigCrossing = TRUE;
                const BOOL bAbove = GetMarkerPoint(NULL, pSeries, i).y < c.y;
                if (bAbove && nBack < 0) {
                    nBack = i;
                    continue;
                }
                if (!bAbove && nFront < 0) {
                    nFront = i;
                    continue;
                }
            }
            const double dblStart = PieNormalizeDegrees(PieDegrees(pSeries->GetDataPointScreenPoint(i, 2).x));
            if (c.x > p0.x) {
                auto it = std::find_if(left.begin(), left.end(),
                                       [&](const std::pair<double, int>& entry) { return entry.first < dblStart; });
                left.insert(it, std::make_pair(dblStart, i));
            } else {
                auto it = std::find_if(right.begin(), right.end(),
                                       [&](const std::pair<double, int>& entry) { return entry.first > dblStart; });
                right.insert(it, std::make_pair(dblStart, i));
            }
        }
        auto Draw = [&](int i, int nParts) {
            if (i >= 0) OnDrawPieDataPoint(pGM, pSeries->GetDataPointAt(i), pSeries, i, bAnyExploded, nParts);
        };
        Draw(nFirst, e);
        if (nBack != nFirst) Draw(nBack, e);
        for (const auto& entry : left)
            if (entry.second != nFirst) Draw(entry.second, e);
        for (const auto& entry : right)
            if (entry.second != nFirst) Draw(entry.second, e);
        if (nFront != nFirst) Draw(nFront, e);
        if (nBig != nFront && nBig != nFirst) Draw(nBig, e);
        if (nFirst < 0) continue;
        const CQelPPoint c = pSeries->GetDataPointScreenPoint(nFirst, 4);
        const CQelPPoint p0 = pSeries->GetDataPointScreenPoint(nFirst, 0);
        const CQelPPoint p1 = pSeries->GetDataPointScreenPoint(nFirst, 1);
        int nLast = e | 24;
        if (p0.y >= c.y && p1.y >= c.y) nLast = p0.y < p1.y ? (e | 28) : (e | 26);
        if (!bBigCrossing || (p0.y <= c.y && p1.y <= c.y) || nFirst == nFront) Draw(nFirst, nLast);
    }
}

void CQelPPieChartImpl::OnDrawPieDataPoint(CQelPGraphicsManager* pGM, CQelPChartDataPoint* pPoint,
                                           CQelPChartSeries* pSeries, int nIndex, BOOL bAnyExploded,
                                           int nExcludedParts) {
    if (pGM == NULL || pPoint == NULL || pSeries == NULL || m_pChart == NULL) return;
    const CQelPPoint c = pSeries->GetDataPointScreenPoint(nIndex, 4);
    CQelPPoint r = pSeries->GetDataPointScreenPoint(nIndex, 3);
    double h = pSeries->GetDataPointScreenPoint(nIndex, 5).x;
    BOOL bGrow = FALSE;
    const double v = pSeries->GetAnimationValue();
    if (pSeries->IsRunning()) {
        switch (pSeries->m_nAnimationStyle) {
        case 2: r.x *= v, r.y *= v, h *= v; break;
        case 3: pGM->m_dblOpacity = v; break;
        case 4:
        case 5:
            r.x *= v, r.y *= v, h *= v;
            bGrow = TRUE;
            break;
        default: break;
        }
    }
    const CQelPEllipse ellipse(CQelPPoint(c.x, c.y), r.x, r.y);
    const CQelPPoint a = pSeries->GetDataPointScreenPoint(nIndex, 2);
    const double dblStart = PieDegrees(kPieImplPi / 2.0 - a.y), dblFinish = PieDegrees(kPieImplPi / 2.0 - a.x);
    QelPSeriesColorsPtr colors;
    const QelPChartFormatSeries* pFormat = pSeries->PrepareColors(colors, nIndex);
    const CQelPBrush* pFill = colors.brushes[QelPSeriesColors::SeriesFill];
    const CQelPBrush* pLine = colors.brushes[QelPSeriesColors::SeriesOutline];
    if (pFormat != NULL && pFill != NULL && pLine != NULL) {
        const int nHole = GetHolePercent(pSeries);
        if (Is3D()) {
            CQelPBrush brSide(*pFill);
            brSide.MakeDarker(kPieSideDarker);
            const int nParts = (bAnyExploded || bGrow) ? PartsAll : PartsDefault;
            if (bGrow && !bAnyExploded && v > 1.0) nExcludedParts |= 8 | 16;
            const int nDrawn = nParts & ~nExcludedParts;
            if (IsTorus())
                pGM->Draw3DTorus(ellipse, r.y * kTorusTubeRatio, dblStart, dblFinish, *pFill, brSide, *pLine, 0.0,
                                 nDrawn);
            else if (nHole < 1)
                pGM->Draw3DPie(ellipse, h, dblStart, dblFinish, *pFill, brSide, *pLine, 0.0, nDrawn);
            else
                pGM->Draw3DDoughnut(ellipse, nHole * 0.01, h, dblStart, dblFinish, *pFill, brSide, *pLine, 0.0, nDrawn);
        } else if (nHole < 1) {
            pGM->DrawPie(ellipse, dblStart, dblFinish, *pFill, *pLine, 0.0);
        } else {
            pGM->DrawDoughnut(ellipse, nHole * 0.01, dblStart, dblFinish, *pFill, *pLine, 0.0);
        }
        if (pFormat->marker.show)
            m_pChart->OnDrawChartSeriesMarker(pGM, GetMarkerPoint(pPoint, pSeries, nIndex), pFormat->marker, pSeries,
                                              nIndex, FALSE);
    }
    pGM->m_dblOpacity = -1.0;
}

void CQelPPieChartImpl::OnCalcDataLabelRect(CQelPGraphicsManager* pGM, CQelPChartDataPoint* pPoint,
                                            const CQelPRect& rectDiagram, CQelPChartSeries* pSeries, int nIndex) {
    QelPChartFormatSeries* pFormat = NULL;
    CQelPPoint ptAnchor;
    CQelPRect rectBounds;
    CString strText;
    CQelPSize size;
    if (!PrepareDataLabel(pGM, pPoint, rectDiagram, pSeries, nIndex, pFormat, ptAnchor, rectBounds, strText, size))
        return;
    const CQelPPoint c = pSeries->GetDataPointScreenPoint(nIndex, 4);
    const CQelPPoint r = pSeries->GetDataPointScreenPoint(nIndex, 3);
    const CQelPPoint a = pSeries->GetDataPointScreenPoint(nIndex, 2);
    const double z = pSeries->GetDataPointScreenPoint(nIndex, 5).x;
    const double m = a.x + fabs(a.y - a.x) * 0.5;
    const double X = sin(m), Y = cos(m);
    double p = pSeries->GetDataLabelDistance(nIndex) / 100.0;
    if (m_pChart != NULL) {
        const CQelPSize& s = m_pChart->GetScaleRatio();
        const double dblScale = s.width == s.height ? s.width : (s.width + s.height) / 2.0;
        if (dblScale != 0.0) p /= dblScale;
    }
    const QelPChartFormatDataLabel& label = pFormat->dataLabel;
    const double w = size.width, h = size.height;
    double t = r.x * p * 0.5 + label.innerMargin.width * label.scaleRatio.width;
    double u = r.y * p * 0.5 + label.innerMargin.height * label.scaleRatio.height;
    const int nPosition = label.options.position;
    if (nPosition == 2) t += w / 2.0, u += h / 2.0;
    const double dblHole = 1.0 + GetHolePercent(pSeries) / 100.0;
    const CQelPPoint M(c.x + r.x * 0.5 * dblHole * X, c.y - r.y * 0.5 * dblHole * Y);
    CQelPRect rect;
    if (nPosition == 0 || nPosition == 4) {
        const CQelPPoint R(ptAnchor.x + X * t, ptAnchor.y - Y * u);
        const double d = PieNormalizeDegrees(PieDegrees(m));
        if (d > 0.0 && d <= 90.0)
            rect = CQelPRect(R.x, R.y - h, R.x + w, R.y);
        else if (d > 90.0 && d <= 180.0)
            rect = CQelPRect(R.x, R.y + z, R.x + w, R.y + z + h);
        else if (d > 180.0 && d <= 270.0)
            rect = CQelPRect(R.x - w, R.y + z, R.x, R.y + z + h);
        else
            rect = CQelPRect(R.x - w, R.y - h, R.x, R.y);
    } else {
        CQelPPoint centre;
        if (nPosition == 2)
            centre = CQelPPoint(ptAnchor.x - X * t, ptAnchor.y + Y * u);
        else if (nPosition == 1 || nPosition == 3)
            centre = M;
        if (nPosition >= 1 && nPosition <= 3)
            rect = CQelPRect(centre.x - w / 2.0, centre.y - h / 2.0, centre.x + w / 2.0, centre.y + h / 2.0);
        ptAnchor = rect.CenterPoint();
    }
    SetDataLabelRect(pSeries, nIndex, rect, ptAnchor);
}
