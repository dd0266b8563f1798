#include <algorithm>

#include "CQelPAreaChartImpl.h"
#include "CQelPChartAreaSeries.h"
#include "CQelPChartAxis.h"
#include "CQelPChartDataPoint.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGeometry.h"
#include "CQelPGraphicsManager.h"
#include "CQelPLineChartImpl.h"
#include "ChartSeriesAnimationScope.h"
#include "QelPChartFormatLegendTable.h"

IMPLEMENT_DYNCREATE(CQelPAreaChartImpl, CQelPBaseChartImpl)

namespace {
const double kAreaKeyWidth = 28.0;
const double kAreaKeyHeight = 9.0;

// The points of one edge walked over the run's non-empty indexes (backwards
// when asked), with the corner of a step between neighbours.
void CollectEdge(CQelPChartSeries* pSeries, int f, int g, int nComponent, BOOL bBackward, int nCurveType,
                 BOOL bVerticalX, CQelPPointsArray& points) {
    const int nStep = bBackward ? -1 : 1;
    const int nEnd = bBackward ? f - 1 : g + 1;
    for (int i = bBackward ? g : f; i != nEnd; i += nStep) {
        if (pSeries->IsDataPointEmpty(i)) continue;
        const CQelPPoint P = pSeries->GetDataPointScreenPoint(i, nComponent);
        points.Add(P);
        if (nCurveType != 4 && nCurveType != 5) continue;
        int j = i + nStep;
        while (j != nEnd && pSeries->IsDataPointEmpty(j)) j += nStep;
        if (j == nEnd) break;
        const CQelPPoint N = pSeries->GetDataPointScreenPoint(j, nComponent);
        const BOOL bFirstKind = nCurveType == 4;
        // Type 4 moves along the X axis first, type 5 along the values.
        const BOOL bAlongX = bFirstKind != (bVerticalX == TRUE);
        points.Add(bAlongX ? CQelPPoint(N.x, P.y) : CQelPPoint(P.x, N.y));
    }
}

void AddSplineTo(CQelPComplexGeometry& geometry, const CQelPPointsArray& points, int nCurveType) {
    CQelPSplineGeometry spline(points, nCurveType == 3 ? 1 : 0, FALSE);
    const CQelPPointsArray& c = spline.GetPoints();
    geometry.AddLine(c[0]);
    for (INT_PTR i = 1; i + 2 < c.GetSize(); i += 3) geometry.AddBezier(c[i], c[i + 1], c[i + 2]);
}
}  // namespace

CQelPSize CQelPAreaChartImpl::GetLegendKeySize(CQelPChartSeries* pSeries, int nIndex) const {
    (void)pSeries, (void)nIndex;
    if (m_pChart == NULL) return CQelPSize();
    const CQelPSize& ratio = m_pChart->GetScaleRatio();
    return CQelPSize(kAreaKeyWidth * ratio.width, kAreaKeyHeight * ratio.height);
}

CQelPSize CQelPAreaChartImpl::GetLegendCellKeySize(const CQelPSize& cellScaleRatio, CQelPChartSeries* pSeries) const {
    (void)pSeries;
    return CQelPSize(kAreaKeyWidth * cellScaleRatio.width, kAreaKeyHeight * cellScaleRatio.height);
}

void CQelPAreaChartImpl::OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                         const QelPChartFormatSeries& format, CQelPChartSeries* pSeries, int nIndex) {
    (void)format;
    if (m_pChart == NULL) return;
    m_pChart->OnDrawChartSeriesRect(pGM, rect, pSeries, nIndex, CQelPChartVisualObject::SeriesElementArea);
}

void CQelPAreaChartImpl::OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram,
                                               CQelPChartSeries* pSeries, int nIndex) {
    (void)rectDiagram;
    if (pPoint == NULL || pSeries == NULL) return;
    pSeries->SetDataPointBounds(nIndex, CQelPRect());
    if (pSeries->IsDataPointEmpty(nIndex)) return;
    const CQelPPoint pt = pSeries->GetDataPointScreenPoint(nIndex, 0);
    CQelPRect rect(pt.x, pt.y, pt.x, pt.y);
    if (pSeries->GetDataPointScreenPointCount(nIndex) > 1) {
        const CQelPPoint pt2 = pSeries->GetDataPointScreenPoint(nIndex, 1);
        rect.right = pt2.x;
        rect.bottom = pt2.y;
    }
    pSeries->SetDataPointBounds(nIndex, rect);
}

BOOL CQelPAreaChartImpl::GetBaseline(CQelPChartSeries* pSeries, double& dblBase) const {
    const CQelPChartAxis* pX = pSeries->GetRelatedAxis(CQelPChartSeries::AxisX);
    const CQelPChartAxis* pY = pSeries->GetRelatedAxis(CQelPChartSeries::AxisY);
    if (pX == NULL || pY == NULL) return FALSE;
    // Only an area series has an origin to fill from.
    const CQelPChartAreaSeries* pArea = DYNAMIC_DOWNCAST(CQelPChartAreaSeries, pSeries);
    if (pArea == NULL) return FALSE;
    dblBase = pY->ValueToPosition(pArea->m_dblOrigin);
    // Never past the X axis line, away from the plot.
    if (pX->IsVertical())
        dblBase = std::max(dblBase, std::min(pX->m_ptAxisStart.x, pX->m_ptAxisEnd.x));
    else
        dblBase = std::min(dblBase, std::max(pX->m_ptAxisStart.y, pX->m_ptAxisEnd.y));
    return TRUE;
}

void CQelPAreaChartImpl::OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                      CQelPChartSeries* pSeries) {
    if (m_pChart == NULL || pSeries == NULL || pGM == NULL) return;
    const CQelPChartAxis* pX = pSeries->GetRelatedAxis(CQelPChartSeries::AxisX);
    double dblBase = 0.0;
    if (pX == NULL || !GetBaseline(pSeries, dblBase)) return;
    ChartSeriesAnimationScope scope(pGM, pSeries, rectDiagram, m_rectClip);
    const BOOL bVerticalX = pX->IsVertical();
    const int nType = pSeries->GetChartType();
    const BOOL bBand = pSeries->IsStacked() || nType == CQelPChartSeries::TypeRange;
    const int nCurveType = pSeries->GetIntProperty();
    CArray<CPoint, CPoint> arRuns;
    CQelPLineChartImpl::GetRuns(pSeries, arRuns);
    for (int r = 0; r < arRuns.GetSize(); ++r) {
        const int f = arRuns[r].x, g = arRuns[r].y;
        CQelPPointsArray upper, lower;
        CollectEdge(pSeries, f, g, 0, FALSE, nCurveType, bVerticalX, upper);
        if (upper.GetSize() == 0) continue;
        if (bBand) {
            CollectEdge(pSeries, f, g, 1, TRUE, nCurveType, bVerticalX, lower);
        } else {
            const CQelPPoint& S = upper[0];
            const CQelPPoint& E = upper[upper.GetSize() - 1];
            lower.Add(bVerticalX ? CQelPPoint(dblBase, E.y) : CQelPPoint(E.x, dblBase));
            lower.Add(bVerticalX ? CQelPPoint(dblBase, S.y) : CQelPPoint(S.x, dblBase));
        }
        const BOOL bSpline = (nCurveType == 2 || nCurveType == 3) && upper.GetSize() > 2;
        CQelPComplexGeometry region(upper[0], TRUE);
        if (bSpline) {
            AddSplineTo(region, upper, nCurveType);
            if (bBand && lower.GetSize() > 2)
                AddSplineTo(region, lower, nCurveType);
            else
                for (INT_PTR i = 0; i < lower.GetSize(); ++i) region.AddLine(lower[i]);
        } else {
            for (INT_PTR i = 1; i < upper.GetSize(); ++i) region.AddLine(upper[i]);
            for (INT_PTR i = 0; i < lower.GetSize(); ++i) region.AddLine(lower[i]);
        }
        m_pChart->OnDrawChartSeriesPath(pGM, region, pSeries, -1, CQelPChartVisualObject::SeriesElementArea, FALSE,
                                        TRUE);
        const BOOL bLowerLine = nType == CQelPChartSeries::TypeRange && lower.GetSize() > 1;
        if (bSpline) {
            CQelPSplineGeometry edge(upper, nCurveType == 3 ? 1 : 0, FALSE);
            m_pChart->OnDrawChartSeriesPath(pGM, edge, pSeries, -1, CQelPChartVisualObject::SeriesElementLine, TRUE);
            if (bLowerLine && lower.GetSize() > 2) {
                CQelPSplineGeometry edge2(lower, nCurveType == 3 ? 1 : 0, FALSE);
                m_pChart->OnDrawChartSeriesPath(pGM, edge2, pSeries, -1, CQelPChartVisualObject::SeriesElementLine,
                                                TRUE);
            }
        } else {
            CQelPPolygonGeometry edge(upper, FALSE);
            m_pChart->OnDrawChartSeriesPath(pGM, edge, pSeries, -1, CQelPChartVisualObject::SeriesElementLine, TRUE);
            if (bLowerLine) {
                CQelPPolygonGeometry edge2(lower, FALSE);
                m_pChart->OnDrawChartSeriesPath(pGM, edge2, pSeries, -1, CQelPChartVisualObject::SeriesElementLine,
                                                TRUE);
            }
        }
    }
}

void CQelPAreaChartImpl::OnDrawErrorBars(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                         CQelPChartSeries* pSeries) {
    if (m_pChart == NULL || pSeries == NULL) return;
    ChartSeriesAnimationScope scope(pGM, pSeries, rectDiagram, m_rectClip);
    CArray<CPoint, CPoint> arRuns;
    CQelPLineChartImpl::GetRuns(pSeries, arRuns);
    for (int r = 0; r < arRuns.GetSize(); ++r)
        OnDrawErrorBarsRange(pGM, rectDiagram, pSeries, arRuns[r].x, arRuns[r].y);
}

// --- stand-alone legend cell keys -------------------------------------------

CQelPSize CQelPAreaChartImpl::GetLegendCellKeySize(const QelPChartFormatLegendCell& cell,
                                                   CQelPChartSeries* pSeries) const {
    return GetLegendCellKeySize(cell.scaleRatio, pSeries);
}

void CQelPAreaChartImpl::OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                             const QelPChartFormatLegendCell& cell, CQelPChartSeries* pSeries) {
    if (pSeries != NULL) DrawCellRectKey(m_pChart, pGM, rect, cell);
}

void CQelPAreaChartImpl::DrawCellRectKey(CQelPChartVisualObject* pChart, CQelPGraphicsManager* pGM,
                                         const CQelPRect& rect, const QelPChartFormatLegendCell& cell) {
    if (pChart == NULL || pGM == NULL) return;
    const QelPChartFormatLine& line = cell.seriesLine;
    const double dblWidth = line.width * std::max(line.scaleRatio.width, line.scaleRatio.height);
    pChart->DrawRect(pGM, rect, cell.seriesFill, line.brush, dblWidth, &line.strokeStyle);
}
