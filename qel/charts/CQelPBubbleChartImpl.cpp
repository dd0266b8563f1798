#include <algorithm>
#include <math.h>

#include "CQelPBubbleChartImpl.h"
#include "CQelPChartDataPoint.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "ChartSeriesAnimationScope.h"
#include "QelPChartFormatLegendTable.h"
#include "QelPChartFormatSeries.h"

IMPLEMENT_DYNCREATE(CQelPBubbleChartImpl, CQelPBaseChartImpl)

namespace {
// A marker format to draw with: the given one at another size.
QelPChartFormatMarker MarkerOfSize(const QelPChartFormatMarker& src, int nSize) {
    QelPChartFormatMarker marker;
    marker.CopyFrom(src);
    marker.shape = src.shape;
    marker.show = src.show;
    marker.size = nSize;
    return marker;
}
}  // namespace

void CQelPBubbleChartImpl::OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram,
                                                 CQelPChartSeries* pSeries, int nIndex) {
    (void)rectDiagram;
    if (pPoint == NULL || pSeries == NULL) return;
    const CQelPPoint P = pSeries->GetDataPointScreenPoint(nIndex, 0);
    const int r = (int)pSeries->GetDataPointScreenPoint(nIndex, 1).x / 2;
    pSeries->SetDataPointBounds(nIndex, CQelPRect(P.x - r, P.y - r, P.x + r, P.y + r));
}

void CQelPBubbleChartImpl::OnCalcDataLabelRect(CQelPGraphicsManager* pGM, CQelPChartDataPoint* pPoint,
                                               const CQelPRect& rectDiagram, CQelPChartSeries* pSeries, int nIndex) {
    QelPChartFormatSeries* pFormat = NULL;
    CQelPPoint ptAnchor;
    CQelPRect rectBounds;
    CString strText;
    CQelPSize size;
    if (!PrepareDataLabel(pGM, pPoint, rectDiagram, pSeries, nIndex, pFormat, ptAnchor, rectBounds, strText, size))
        return;
    CQelPPoint c = ptAnchor;
    if (pFormat->dataLabel.options.position != 1) {
        const double r = pSeries->GetDataPointScreenPoint(nIndex, 1).x * 0.5;
        double d = pSeries->GetDataLabelDistance(nIndex);
        const double dblScale = m_pChart->GetScaleRatioMid();
        if (dblScale != 0.0) d /= dblScale;
        const double B = d * r / 100.0 + r;
        double dblAngle = pSeries->GetDataLabelAngle(nIndex);
        if (dblAngle == -1.0) dblAngle = 0.0;  // unset: straight up
        const double a = dblAngle * M_PI / 180.0;
        c = CQelPPoint(ptAnchor.x + (B + size.width / 2.0) * sin(a), ptAnchor.y - (B + size.height / 2.0) * cos(a));
    }
    const CQelPRect rect(c.x - size.width / 2.0, c.y - size.height / 2.0, c.x + size.width / 2.0,
                         c.y + size.height / 2.0);
    SetDataLabelRect(pSeries, nIndex, rect, ptAnchor);
}

void CQelPBubbleChartImpl::OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                           const QelPChartFormatSeries& format, CQelPChartSeries* pSeries, int nIndex) {
    if (m_pChart == NULL || pSeries == NULL) return;
    const QelPChartFormatSeries* pFormat =
        pSeries->GetDataPointAt(nIndex) != NULL ? pSeries->GetDataPointFormat(nIndex) : &format;
    const double dblScale = m_pChart->GetScaleRatio().height;
    const int nSize = (int)(rect.Height() / (dblScale != 0.0 ? dblScale : 1.0));
    m_pChart->OnDrawChartSeriesMarker(pGM, rect.CenterPoint(), MarkerOfSize(pFormat->marker, nSize), pSeries, nIndex,
                                      TRUE);
}

void CQelPBubbleChartImpl::OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                        CQelPChartSeries* pSeries) {
    if (m_pChart == NULL || pSeries == NULL || pGM == NULL) return;
    ChartSeriesAnimationScope scope(pGM, pSeries, rectDiagram, m_rectClip);
    const int nCount = pSeries->GetDataPointCount();
    const int nFirst = std::max(0, pSeries->GetMinDataPointIndex() - 1);
    const int nLast = std::min(nCount - 1, pSeries->GetMaxDataPointIndex() + 1);
    const double dblScale = m_pChart->GetScaleRatio().height;
    for (int i = nFirst; i <= nLast; ++i) {
        if (pSeries->GetDataPointAt(i) == NULL) continue;
        const CQelPRect r = pSeries->GetDataPointBounds(i);
        if (r.Width() == 0.0 || r.Height() == 0.0) continue;
        const QelPChartFormatSeries* pFormat = pSeries->GetDataPointFormat(i);
        if (pFormat == NULL) continue;
        const double D = pSeries->GetDataPointScreenPoint(i, 1).x;
        const int nSize = (int)(D / (dblScale != 0.0 ? dblScale : 1.0));
        m_pChart->OnDrawChartSeriesMarker(pGM, r.CenterPoint(), MarkerOfSize(pFormat->marker, nSize), pSeries, i, TRUE);
    }
}

// --- stand-alone legend cell keys -------------------------------------------

void CQelPBubbleChartImpl::OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                               const QelPChartFormatLegendCell& cell, CQelPChartSeries* pSeries) {
    if (m_pChart == NULL || pGM == NULL || pSeries == NULL || rect.Height() <= 0.0) return;
    m_pChart->OnDrawLegendMarker(pGM, rect.CenterPoint(), CQelPSize(rect.Height(), rect.Height()), cell.seriesFill,
                                 cell.markerLine, cell.marker.shape);
}
