#include <algorithm>

#include "CQelPChartAxis.h"
#include "CQelPChartDataPoint.h"
#include "CQelPChartHistogramSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPHistogramChartImpl.h"
#include "QelPChartFormatLegendTable.h"
#include "QelPChartFormatSeries.h"

IMPLEMENT_DYNCREATE(CQelPHistogramChartImpl, CQelPBarChartImpl)

void CQelPHistogramChartImpl::OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram,
                                                    CQelPChartSeries* pSeries, int nIndex) {
    (void)rectDiagram;
    if (pPoint == NULL || pSeries == NULL) return;
    pSeries->SetDataPointBounds(nIndex, CQelPRect());
    const CQelPChartHistogramSeries* pHistogram = DYNAMIC_DOWNCAST(CQelPChartHistogramSeries, pSeries);
    if (pHistogram == NULL || m_pChart == NULL || m_pChart->GetVisibleSeriesCount() == 0 ||
        pSeries->IsDataPointEmpty(nIndex))
        return;
    CQelPChartAxis* pX = pSeries->GetRelatedAxis(CQelPChartSeries::AxisX);
    CQelPChartAxis* pY = pSeries->GetRelatedAxis(CQelPChartSeries::AxisY);
    if (pX == NULL || pY == NULL) return;
    double dblBase;
    if (pX->GetCrossAxis() == pY && pX->m_nCrossing != CQelPChartAxis::CrossPlotEdge && pHistogram->m_bAutoOrigin)
        dblBase = pX->GetCrossingValue(TRUE);
    else
        dblBase = pY->ValueToPosition(pHistogram->m_dblOrigin);
    const CQelPPoint P = pSeries->GetDataPointScreenPoint(nIndex, 0);
    if ((pSeries->IsStacked() || pSeries->GetChartType() == CQelPChartSeries::TypeRange) &&
        pSeries->GetDataPointScreenPointCount(nIndex) > 1) {
        const CQelPPoint B = pSeries->GetDataPointScreenPoint(nIndex, 1);
        dblBase = pX->IsVertical() ? B.x : B.y;
    }
    // Stored as drawn: from the baseline to the point.
    pSeries->SetDataPointBounds(
        nIndex, pX->IsVertical() ? CQelPRect(dblBase, P.y, P.x, P.y) : CQelPRect(P.x, dblBase, P.x, P.y));
}

void CQelPHistogramChartImpl::OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                           CQelPChartSeries* pSeries) {
    (void)rectDiagram;
    if (m_pChart == NULL || pSeries == NULL || pGM == NULL) return;
    const int nLast = std::min(pSeries->GetMaxDataPointIndex(), pSeries->GetDataPointCount() - 1);
    for (int i = std::max(0, pSeries->GetMinDataPointIndex()); i <= nLast; ++i) {
        const CQelPRect r = pSeries->GetDataPointBounds(i);
        if (r.left == 0.0 && r.top == 0.0 && r.right == 0.0 && r.bottom == 0.0) continue;
        if (r.right != r.left)
            m_pChart->OnDrawChartSeriesLine(pGM, CQelPPoint(r.left, r.top), CQelPPoint(r.right, r.top), pSeries, i);
        else
            m_pChart->OnDrawChartSeriesLine(pGM, CQelPPoint(r.left, r.top), CQelPPoint(r.left, r.bottom), pSeries, i);
    }
}

void CQelPHistogramChartImpl::OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                              const QelPChartFormatSeries& format, CQelPChartSeries* pSeries,
                                              int nIndex) {
    (void)format, (void)nIndex;
    if (m_pChart == NULL || pSeries == NULL) return;
    QelPChartFormatLine& line = pSeries->GetSeriesFormat().seriesArea.line1;
    const double dblOldWidth = line.width;
    const double dblScale = std::max(line.scaleRatio.width, line.scaleRatio.height);
    if (dblScale > 0.0 && dblScale * line.width >= rect.Height()) line.width = rect.Height() / dblScale - 2.0;
    const double y = (rect.top + rect.bottom) / 2.0;
    m_pChart->OnDrawChartSeriesLine(pGM, CQelPPoint(rect.left, y), CQelPPoint(rect.right, y), pSeries, -1);
    line.width = dblOldWidth;
}

// --- stand-alone legend cell keys -------------------------------------------

void CQelPHistogramChartImpl::OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                                  const QelPChartFormatLegendCell& cell, CQelPChartSeries* pSeries) {
    if (pGM == NULL || pSeries == NULL) return;
    const QelPChartFormatLine& line = cell.seriesLine;
    const double dblLimit = 7.0 * std::max(line.scaleRatio.width, line.scaleRatio.height);
    const double dblWidth = line.width < 1.0 ? 1.0 : std::min(line.width, dblLimit);
    const double y = (rect.top + rect.bottom) / 2.0;
    pGM->DrawLine(CQelPPoint(rect.left, y), CQelPPoint(rect.right, y), line.brush, dblWidth, &line.strokeStyle);
}
