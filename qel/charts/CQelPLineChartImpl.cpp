#include <algorithm>

#include "CQelPChartAxis.h"
#include "CQelPChartDataPoint.h"
#include "CQelPChartLineSeries.h"
#include "CQelPChartSeries.h"
#include "CQelPChartStockSeries.h"
#include "CQelPChartTrendFormula.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGeometry.h"
#include "CQelPGraphicsManager.h"
#include "CQelPGraphicsManagerD2D.h"
#include "CQelPLineChartImpl.h"
#include "ChartSeriesAnimationScope.h"
#include "QelPChartFormatLegendTable.h"
#include "QelPChartFormatSeries.h"

IMPLEMENT_DYNCREATE(CQelPLineChartImpl, CQelPBaseChartImpl)

namespace {
const double kLineKeyWidth = 28.0;
const int kLineKeyMarkerLimit = 9;

// Clears the Direct2D manager's straight-line snapping for a line pass and
// puts it back whichever way the pass ends.
class SnapLinesScope {
public:
    SnapLinesScope() : m_bOld(g_bSnapStraightLines) { g_bSnapStraightLines = FALSE; }
    ~SnapLinesScope() { g_bSnapStraightLines = m_bOld; }
    SnapLinesScope(const SnapLinesScope&) = delete;
    SnapLinesScope& operator=(const SnapLinesScope&) = delete;

private:
    BOOL m_bOld;
};

double ClampMarker(int nSize) { return (double)std::min(std::max(nSize, -kLineKeyMarkerLimit), kLineKeyMarkerLimit); }

const CQelPChartLineSeries* AsLineSeries(const CQelPChartSeries* pSeries) {
    return DYNAMIC_DOWNCAST(CQelPChartLineSeries, const_cast<CQelPChartSeries*>(pSeries));
}

// The screen point of a value slot; an optimized series keeps no screen
// points of its own, so its points are mapped here.
CQelPPoint ScreenPointOf(CQelPChartVisualObject* pChart, CQelPChartSeries* pSeries, int nIndex, int nPoint) {
    // A stock series picks the value of its line style itself, records or not.
    if (!pSeries->IsOptimizedMode() || pSeries->IsKindOf(RUNTIME_CLASS(CQelPChartStockSeries)))
        return pSeries->GetDataPointScreenPoint(nIndex, nPoint);
    if (nPoint != 0) return CQelPPoint();
    BOOL bEmpty = FALSE;
    return pChart->ScreenPointFromChartData(pSeries->GetDataPointValues(nIndex), nIndex, bEmpty, pSeries);
}

// A trend line: the series draws its formula's points.
BOOL HasTrendLine(const CQelPChartSeries* pSeries) {
    const CQelPChartBaseFormula* pFormula = pSeries->GetFormula();
    return pFormula != NULL && pFormula->HasPointsArray();
}
}  // namespace

CQelPSize CQelPLineChartImpl::GetLegendKeySize(CQelPChartSeries* pSeries, int nIndex) const {
    (void)nIndex;
    if (m_pChart == NULL || pSeries == NULL) return CQelPSize();
    const CQelPSize& ratio = m_pChart->GetScaleRatio();
    return CQelPSize(kLineKeyWidth * ratio.width, ClampMarker(pSeries->GetSeriesFormat().marker.size) * ratio.height);
}

CQelPSize CQelPLineChartImpl::GetLegendCellKeySize(const CQelPSize& cellScaleRatio, CQelPChartSeries* pSeries) const {
    const int nMarker = pSeries != NULL ? pSeries->GetSeriesFormat().marker.size : 7;
    return CQelPSize(kLineKeyWidth * cellScaleRatio.width, ClampMarker(nMarker) * cellScaleRatio.height);
}

void CQelPLineChartImpl::OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                         const QelPChartFormatSeries& format, CQelPChartSeries* pSeries, int nIndex) {
    if (m_pChart == NULL || pGM == NULL || pSeries == NULL) return;
    QelPChartFormatLine& line = pSeries->GetSeriesFormat().seriesArea.line1;
    const double dblOldWidth = line.width;
    const double dblScale = std::max(line.scaleRatio.width, line.scaleRatio.height);
    if (dblScale > 0.0 && dblScale * line.width >= rect.Height()) line.width = rect.Height() / dblScale - 2.0;
    const CQelPChartLineSeries* pLine = AsLineSeries(pSeries);
    const double y = (rect.top + rect.bottom) / 2.0;
    if (pLine != NULL && pLine->IsFillArea() && pSeries->GetDataPointCount() > 2) {
        m_pChart->OnDrawChartSeriesRect(pGM, rect, pSeries, -1, CQelPChartVisualObject::SeriesElementLine);
    } else {
        m_pChart->OnDrawChartSeriesLine(pGM, CQelPPoint(rect.left, y), CQelPPoint(rect.right, y), pSeries, -1);
        if (format.marker.show && !HasTrendLine(pSeries) && !m_pChart->IsChart3D()) {
            QelPChartFormatMarker marker;
            marker.CopyFrom(format.marker);
            marker.shape = format.marker.shape;
            marker.show = format.marker.show;
            marker.size = format.marker.size;
            const double dblOutline =
                std::max(marker.line1.scaleRatio.width, marker.line1.scaleRatio.height) * marker.line1.width;
            const double dblSize =
                std::max(marker.size * marker.scaleRatio.width, marker.size * marker.scaleRatio.height);
            if (dblOutline + dblSize >= rect.Height()) {
                marker.line1.width = 1.0;
                if (marker.scaleRatio.height > 0.0) marker.size = (int)(rect.Height() / marker.scaleRatio.height);
            }
            m_pChart->OnDrawChartSeriesMarker(pGM, rect.CenterPoint(), marker, pSeries, nIndex, FALSE);
        }
    }
    line.width = dblOldWidth;
}

void CQelPLineChartImpl::GetRuns(CQelPChartSeries* pSeries, CArray<CPoint, CPoint>& arRuns) {
    arRuns.RemoveAll();
    const int nFirst = std::max(0, pSeries->GetMinDataPointIndex());
    const int nLast = std::min(pSeries->GetMaxDataPointIndex(), pSeries->GetDataPointCount() - 1);
    if (nFirst > nLast) return;
    if (pSeries->m_nEmptyPointMode != 2) {
        arRuns.Add(CPoint(nFirst, nLast));
        return;
    }
    int nStart = -1;
    for (int i = nFirst; i <= nLast; ++i) {
        const BOOL bEmpty = pSeries->IsDataPointEmpty(i);
        if (!bEmpty && nStart < 0) nStart = i;
        if (bEmpty && nStart >= 0) {
            arRuns.Add(CPoint(nStart, i - 1));
            nStart = -1;
        }
    }
    if (nStart >= 0) arRuns.Add(CPoint(nStart, nLast));
}

void CQelPLineChartImpl::OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                      CQelPChartSeries* pSeries) {
    if (m_pChart == NULL || pSeries == NULL || pGM == NULL) return;
    ChartSeriesAnimationScope scope(pGM, pSeries, rectDiagram, m_rectClip);
    const CQelPChartLineSeries* pLine = AsLineSeries(pSeries);
    const BOOL bClosed = pLine != NULL && pLine->IsClosedLine();
    const BOOL bFilled = pLine != NULL && pLine->IsFillArea();
    CQelPChartTrendFormula* pTrend = DYNAMIC_DOWNCAST(CQelPChartTrendFormula, pSeries->GetFormula());
    if (HasTrendLine(pSeries) || (pSeries->IsVirtualMode() && pSeries->GetScreenPointsArray().GetSize() > 0)) {
        const CQelPPointsArray& points = pTrend != NULL ? pTrend->GetPoints() : pSeries->GetScreenPointsArray();
        if (pLine == NULL || points.GetSize() == 0) return;
        CQelPPolygonGeometry path(points, bClosed);
        m_pChart->OnDrawChartSeriesPath(pGM, path, pSeries, -1, CQelPChartVisualObject::SeriesElementLine, !bFilled,
                                        FALSE);
        return;
    }
    SnapLinesScope snap;
    const int nCurveType = pSeries->GetIntProperty();
    const int nVisibleLast = std::min(pSeries->GetMaxDataPointIndex(), pSeries->GetDataPointCount() - 1);
    const BOOL bJoin = pSeries->m_nEmptyPointMode == 1;
    CArray<CPoint, CPoint> arRuns;
    GetRuns(pSeries, arRuns);
    for (int r = 0; r < arRuns.GetSize(); ++r) {
        const int f = arRuns[r].x, l = arRuns[r].y;
        m_arLinePoints.RemoveAll();
        if (nCurveType == 2 || nCurveType == 3) {
            CQelPPointsArray points;
            for (int i = f; i <= l; ++i)
                if (!pSeries->IsDataPointEmpty(i)) points.Add(ScreenPointOf(m_pChart, pSeries, i, 0));
            if (points.GetSize() == 0) continue;
            if (points.GetSize() < 3) {
                CQelPPolygonGeometry path(points, bClosed);
                m_pChart->OnDrawChartSeriesPath(pGM, path, pSeries, -1, CQelPChartVisualObject::SeriesElementLine, TRUE,
                                                FALSE);
                continue;
            }
            if (bClosed && !(points[0] == points[points.GetSize() - 1])) points.Add(points[0]);
            CQelPSplineGeometry spline(points, nCurveType == 3 ? 1 : 0, bClosed);
            m_pChart->OnDrawChartSeriesPath(pGM, spline, pSeries, -1, CQelPChartVisualObject::SeriesElementLine,
                                            !bFilled, FALSE);
            continue;
        }
        int k = -1, nFirstDrawn = -1, nLastDrawn = -1;
        for (int i = f; i <= l; ++i) {
            const BOOL bEmpty = pSeries->IsDataPointEmpty(i);
            if (i + 1 <= nVisibleLast && pSeries->GetDataPointAt(i) != NULL && pSeries->GetDataPointAt(i + 1) != NULL) {
                if (bJoin && !bEmpty && k >= 0 && k < i - 1)
                    OnDrawSegment(pGM, pSeries, k, i, pSeries->GetDataPointAt(k), pSeries->GetDataPointAt(i),
                                  nCurveType);
                if (!bEmpty && !pSeries->IsDataPointEmpty(i + 1) && i + 1 <= l) {
                    OnDrawSegment(pGM, pSeries, i, i + 1, pSeries->GetDataPointAt(i), pSeries->GetDataPointAt(i + 1),
                                  nCurveType);
                    nLastDrawn = i + 1;
                }
            } else if (i == nVisibleLast && bJoin && !bEmpty && k >= 0 && k < i - 1) {
                OnDrawSegment(pGM, pSeries, k, i, pSeries->GetDataPointAt(k), pSeries->GetDataPointAt(i), nCurveType);
                nLastDrawn = i;
            }
            if (!bEmpty) {
                k = i;
                if (nFirstDrawn < 0) nFirstDrawn = i;
                if (bJoin) nLastDrawn = std::max(nLastDrawn, i);
            }
        }
        if (!bClosed || nFirstDrawn < 0 || nLastDrawn < 0 || nLastDrawn == nFirstDrawn) continue;
        OnDrawSegment(pGM, pSeries, nLastDrawn, nFirstDrawn, pSeries->GetDataPointAt(nLastDrawn),
                      pSeries->GetDataPointAt(nFirstDrawn), nCurveType);
        if (bFilled && l > 1 && m_arLinePoints.GetSize() > 2) {
            CQelPPolygonGeometry area(m_arLinePoints, TRUE);
            m_pChart->OnDrawChartSeriesPath(pGM, area, pSeries, -1, CQelPChartVisualObject::SeriesElementLine, FALSE,
                                            TRUE);
        }
    }
    m_arLinePoints.RemoveAll();
}

void CQelPLineChartImpl::OnDrawSegment(CQelPGraphicsManager* pGM, CQelPChartSeries* pSeries, int a, int b,
                                       CQelPChartDataPoint* pPointA, CQelPChartDataPoint* pPointB, int nCurveType) {
    if (m_pChart == NULL || pSeries == NULL || pPointA == NULL || pPointB == NULL) return;
    if (pSeries->IsDataPointEmpty(a) || pSeries->IsDataPointEmpty(b)) return;
    const CQelPChartLineSeries* pLine = AsLineSeries(pSeries);
    const BOOL bFilled = pLine != NULL && pLine->IsFillArea();
    const CQelPPoint P = ScreenPointOf(m_pChart, pSeries, a, 0);
    const CQelPPoint Q = ScreenPointOf(m_pChart, pSeries, b, 0);
    if (nCurveType == 4 || nCurveType == 5) {
        const CQelPChartAxis* pX = pSeries->GetRelatedAxis(CQelPChartSeries::AxisX);
        if (pX == NULL) return;
        const BOOL bVertical = pX->IsVertical();
        const CQelPPoint C = (!bVertical && nCurveType == 4) || (bVertical && nCurveType == 5) ? CQelPPoint(Q.x, P.y)
                                                                                               : CQelPPoint(P.x, Q.y);
        m_pChart->OnDrawChartSeriesLine(pGM, P, C, pSeries, b);
        m_pChart->OnDrawChartSeriesLine(pGM, C, Q, pSeries, b);
        if (bFilled) {
            m_arLinePoints.Add(P);
            m_arLinePoints.Add(C);
            m_arLinePoints.Add(Q);
        }
        return;
    }
    if (pSeries->GetChartType() == CQelPChartSeries::TypeRange) {
        CQelPPoint P2 = ScreenPointOf(m_pChart, pSeries, a, 1);
        CQelPPoint Q2 = ScreenPointOf(m_pChart, pSeries, b, 1);
        if (P2.x == 0.0 && P2.y == 0.0) P2 = P;
        if (Q2.x == 0.0 && Q2.y == 0.0) Q2 = Q;
        CQelPPointsArray band;
        band.Add(P);
        band.Add(P2);
        band.Add(Q2);
        band.Add(Q);
        CQelPPolygonGeometry quad(band, TRUE);
        m_pChart->OnDrawChartSeriesPath(pGM, quad, pSeries, b, CQelPChartVisualObject::SeriesElementArea);
        m_pChart->OnDrawChartSeriesLine(pGM, P2, Q2, pSeries, b);
    }
    m_pChart->OnDrawChartSeriesLine(pGM, P, Q, pSeries, b);
    if (bFilled) {
        m_arLinePoints.Add(P);
        m_arLinePoints.Add(Q);
    }
}

void CQelPLineChartImpl::OnDrawErrorBars(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                         CQelPChartSeries* pSeries) {
    if (m_pChart == NULL || pSeries == NULL) return;
    ChartSeriesAnimationScope scope(pGM, pSeries, rectDiagram, m_rectClip);
    CArray<CPoint, CPoint> arRuns;
    GetRuns(pSeries, arRuns);
    for (int r = 0; r < arRuns.GetSize(); ++r)
        OnDrawErrorBarsRange(pGM, rectDiagram, pSeries, arRuns[r].x, arRuns[r].y);
}

// --- stand-alone legend cell keys -------------------------------------------

CQelPSize CQelPLineChartImpl::GetLegendCellKeySize(const QelPChartFormatLegendCell& cell,
                                                   CQelPChartSeries* pSeries) const {
    (void)pSeries;
    return CQelPSize(kLineKeyWidth * cell.scaleRatio.width, ClampMarker(cell.marker.size) * cell.scaleRatio.height);
}

void CQelPLineChartImpl::OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                             const QelPChartFormatLegendCell& cell, CQelPChartSeries* pSeries) {
    if (m_pChart == NULL || pGM == NULL || pSeries == NULL) return;
    const QelPChartFormatLine& line = cell.seriesLine;
    const double dblScale = std::max(line.scaleRatio.width, line.scaleRatio.height);
    double dblWidth = line.width;
    if (dblScale > 0.0 && dblScale * dblWidth >= rect.Height()) dblWidth = rect.Height() / dblScale - 2.0;
    dblWidth = std::max(dblWidth * dblScale, 0.0);
    const CQelPChartLineSeries* pLine = AsLineSeries(pSeries);
    if (pLine != NULL && pLine->IsFillArea() && pSeries->GetDataPointCount() > 2) {
        m_pChart->DrawRect(pGM, rect, cell.seriesFill, line.brush, dblWidth, &line.strokeStyle);
        return;
    }
    const double y = (rect.top + rect.bottom) / 2.0;
    pGM->DrawLine(CQelPPoint(rect.left, y), CQelPPoint(rect.right, y), line.brush, dblWidth, &line.strokeStyle);
    if (!cell.marker.show || HasTrendLine(pSeries) || m_pChart->IsChart3D()) return;
    const QelPChartFormatLine& outline = cell.markerLine;
    const double dblOutline = std::max(outline.scaleRatio.width, outline.scaleRatio.height) * outline.width;
    // The box follows the cell's two scales; too high for the key, both
    // sides become the key's height less the outline.
    CQelPSize box(cell.marker.size * cell.scaleRatio.width, cell.marker.size * cell.scaleRatio.height);
    if (std::max(box.width, box.height) + dblOutline >= rect.Height())
        box = CQelPSize(rect.Height() - dblOutline, rect.Height() - dblOutline);
    if (box.width <= 0.0 || box.height <= 0.0) return;
    const CQelPBrush& brFill = cell.markerFill.IsEmpty() ? cell.seriesFill : cell.markerFill;
    m_pChart->OnDrawLegendMarker(pGM, rect.CenterPoint(), box, brFill, outline, cell.marker.shape);
}
