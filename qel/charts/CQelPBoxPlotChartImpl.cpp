#include <algorithm>
#include <math.h>

#include "CQelPBoxPlotChartImpl.h"
#include "CQelPChartAxis.h"
#include "CQelPChartBoxPlotSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGeometry.h"
#include "ChartSeriesAnimationScope.h"
#include "QelPChartFormatSeries.h"

IMPLEMENT_DYNCREATE(CQelPBoxPlotChartImpl, CQelPBaseChartImpl)

namespace {
enum BoxChild { ChildBox = 0, ChildWhiskers = 1, ChildMean = 2, ChildNotch = 3 };

CQelPRect BoxNormalized(CQelPRect r) {
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    return r;
}

BOOL BoxIsZero(const CQelPRect& r) { return r.left == 0.0 && r.top == 0.0 && r.right == 0.0 && r.bottom == 0.0; }

// The child's screen point, or FALSE when it has no point at the index.
BOOL BoxChildPoint(const CQelPChartBoxPlotSeries* pBox, int nChild, int nIndex, int nSlot, CQelPPoint& pt) {
    const CQelPChartSeries* pChild = pBox->GetSeriesAt(nChild);
    if (pChild == NULL || pChild->GetDataPointScreenPointCount(nIndex) <= nSlot) return FALSE;
    pt = pChild->GetDataPointScreenPoint(nIndex, nSlot);
    return TRUE;
}
}  // namespace

void CQelPBoxPlotChartImpl::OnCalcScreenPositions(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                                  CQelPChartSeries* pSeries) {
    CQelPChartBoxPlotSeries* pBox = DYNAMIC_DOWNCAST(CQelPChartBoxPlotSeries, pSeries);
    if (pBox != NULL) pBox->UpdateBoxesCount();
    CQelPBaseChartImpl::OnCalcScreenPositions(pGM, rectDiagram, pSeries);
}

void CQelPBoxPlotChartImpl::OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram,
                                                  CQelPChartSeries* pSeries, int nIndex) {
    (void)rectDiagram;
    CQelPChartBoxPlotSeries* pBox = DYNAMIC_DOWNCAST(CQelPChartBoxPlotSeries, pSeries);
    if (pBox == NULL || pPoint == NULL) return;
    pSeries->SetDataPointBounds(nIndex, CQelPRect());
    CQelPChartAxis* pX = pSeries->GetRelatedAxis(CQelPChartSeries::AxisX);
    if (m_pChart == NULL || m_pChart->GetVisibleSeriesCount() == 0 || pSeries->IsDataPointEmpty(nIndex) || pX == NULL)
        return;
    const BOOL bVertical = pX->IsVertical();

    // The category unit: the axis' pixels per major unit over that unit.
    const double dblMajor = pX->m_dblMajorUnit;
    double u = dblMajor != 0.0 ? pX->GetScaleUnitSize() / dblMajor : pX->GetScaleUnitSize();
    if (pX->m_bFixedIntervalMode && pX->m_nValuesPerInterval > 0)
        u = pX->GetScaledAlong(pX->m_nIntervalWidth) / pX->m_nValuesPerInterval;

    const BOOL bGrouped = m_pChart->IsGrouped3D();
    BOOL bStacked = pSeries->IsStacked();
    BOOL bRange = pSeries->GetChartType() == CQelPChartSeries::TypeRange;
    int n = std::max(1, pBox->m_nBoxesCount);
    int k = pSeries->m_nBarPosition;
    if (pBox->m_bCustomWidth || pBox->m_bCustomOffset || !bGrouped) n = 1;
    const int nGap = pSeries->GetColumnDistancePercent();
    const int nOverlap = pSeries->GetColumnOverlapPercent();
    double w = u * 100.0 / (nGap + n * 100.0);
    const double q = nOverlap / 100.0 * w / 2.0;
    if (pBox->m_bCustomWidth) {
        w = pBox->m_nWidthPercent * u / 100.0;
        k = 0, n = 1;
        bStacked = bRange = FALSE;
    }
    k = std::min(std::max(k, 0), n - 1);

    CQelPPoint P, Q;
    if (!BoxChildPoint(pBox, ChildWhiskers, nIndex, 0, P) || !BoxChildPoint(pBox, ChildWhiskers, nIndex, 1, Q)) return;
    double a = bVertical ? P.y : P.x;
    const BOOL bFull = (bStacked || bRange) && nOverlap == 100;
    if (pBox->m_bCustomOffset) {
        const double e = pBox->m_nOffsetPercent * (u / 2.0) / 100.0;
        if (bVertical)
            a -= e + w / 2.0;
        else
            a += e - w / 2.0;
    } else if (bFull) {
        w = u / (nGap / 100.0 + 1.0);
        n = 1;
    } else if (bGrouped) {
        a += k * w - n * w / 2.0;
    } else {
        w = u / (nGap / 100.0 + 1.0);
        n = 1;
    }
    const double a2 = pX->m_bReverseOrder ? a - w : a + w;
    CQelPRect r = bVertical ? CQelPRect(P.x, a, Q.x, a2) : CQelPRect(a, P.y, a2, Q.y);
    r = BoxNormalized(r);
    if (bRange && !m_pChart->IsChart3D()) {
        if (bVertical) {
            if (r.left == r.right && r.left != 0.0) r.right = r.left + 1.0;
        } else if (r.top == r.bottom && r.top != 0.0) {
            r.top -= 1.0;
        }
    }
    const auto Grow = [&](double dblBefore, double dblAfter) {
        // Along the category direction: before is the left (top), after the
        // right (bottom) side.
        if (bVertical)
            r.top -= dblBefore, r.bottom += dblAfter;
        else
            r.left -= dblBefore, r.right += dblAfter;
    };
    if ((bFull && !pBox->m_bCustomOffset) || !bGrouped) {
        Grow(w / 2.0, -w / 2.0);
    } else if (!pBox->m_bCustomOffset && n > 1) {
        if (k == 0)
            Grow(0.0, q);
        else if (k == n - 1)
            Grow(q, 0.0);
        else
            Grow(q / 2.0, q / 2.0);
    }
    pSeries->SetDataPointBounds(nIndex, r);
}

void CQelPBoxPlotChartImpl::OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                         CQelPChartSeries* pSeries) {
    CQelPChartBoxPlotSeries* pBox = DYNAMIC_DOWNCAST(CQelPChartBoxPlotSeries, pSeries);
    if (pGM == NULL || pBox == NULL || m_pChart == NULL) return;
    const CQelPChartAxis* pX = pSeries->GetRelatedAxis(CQelPChartSeries::AxisX);
    if (pX == NULL) return;
    const BOOL bHorizontal = pX->IsVertical();  // boxes lying along the X axis' cross direction
    ChartSeriesAnimationScope scope(pGM, pSeries, rectDiagram, m_rectClip);
    const int nFirst = std::max(0, pSeries->GetMinDataPointIndex());
    const int nLast = std::min(pSeries->GetDataPointCount() - 1, pSeries->GetMaxDataPointIndex());
    for (int i = nFirst; i <= nLast; ++i) {
        const CQelPRect R = pSeries->GetDataPointBounds(i);
        const QelPChartFormatSeries* pFormat = pSeries->GetDataPointFormat(i);
        if (BoxIsZero(R) || pFormat == NULL) continue;
        CQelPPoint q0, q1;
        if (!BoxChildPoint(pBox, ChildBox, i, 0, q0) || !BoxChildPoint(pBox, ChildBox, i, 1, q1)) continue;
        const CQelPPoint median = pSeries->GetDataPointScreenPoint(i, 0);
        const double c = bHorizontal ? (R.top + R.bottom) / 2.0 : (R.left + R.right) / 2.0;
        CQelPRect B = R;
        CQelPPoint w1a, w1b, w2a, w2b, m1, m2;
        if (!bHorizontal) {
            B.bottom = q0.y, B.top = q1.y;
            w1a = CQelPPoint(c, R.bottom), w1b = CQelPPoint(c, q0.y);
            w2a = CQelPPoint(c, q1.y), w2b = CQelPPoint(c, R.top);
            m1 = CQelPPoint(B.left, median.y), m2 = CQelPPoint(B.right, median.y);
        } else {
            B.left = q0.x, B.right = q1.x;
            w1a = CQelPPoint(R.left, c), w1b = CQelPPoint(q0.x, c);
            w2a = CQelPPoint(q1.x, c), w2b = CQelPPoint(R.right, c);
            m1 = CQelPPoint(median.x, B.top), m2 = CQelPPoint(median.x, B.bottom);
        }
        const double dblBoxWidth = bHorizontal ? fabs(B.Height()) : fabs(B.Width());
        CQelPPoint n0, n1;
        const CQelPChartSeries* pNotch = pBox->GetSeriesAt(ChildNotch);
        const BOOL bNotch = pBox->m_nMarkerSizePercent > 0 && pNotch != NULL && !pNotch->IsDataPointEmpty(i) &&
                            BoxChildPoint(pBox, ChildNotch, i, 0, n0) && BoxChildPoint(pBox, ChildNotch, i, 1, n1);
        if (bNotch) {
            const double v = pBox->m_nMarkerSizePercent * dblBoxWidth / 100.0;
            CQelPPointsArray pts;
            if (!bHorizontal) {
                m1.x += v, m2.x -= v;
                const CQelPPoint kPts[] = {CQelPPoint(B.right, B.top),        CQelPPoint(B.right, n1.y),
                                           CQelPPoint(B.right - v, median.y), CQelPPoint(B.right, n0.y),
                                           CQelPPoint(B.right, B.bottom),     CQelPPoint(B.left, B.bottom),
                                           CQelPPoint(B.left, n0.y),          CQelPPoint(B.left + v, median.y),
                                           CQelPPoint(B.left, n1.y),          CQelPPoint(B.left, B.top)};
                for (const CQelPPoint& p : kPts) pts.Add(p);
            } else {
                m1.y += v, m2.y -= v;
                const CQelPPoint kPts[] = {
                    CQelPPoint(B.right, B.bottom), CQelPPoint(n1.x, B.bottom),      CQelPPoint(median.x, B.bottom - v),
                    CQelPPoint(n0.x, B.bottom),    CQelPPoint(B.left, B.bottom),    CQelPPoint(B.left, B.top),
                    CQelPPoint(n0.x, B.top),       CQelPPoint(median.x, B.top + v), CQelPPoint(n1.x, B.top),
                    CQelPPoint(B.right, B.top)};
                for (const CQelPPoint& p : kPts) pts.Add(p);
            }
            CQelPPolygonGeometry polygon(pts);
            m_pChart->OnDrawChartSeriesPath(pGM, polygon, pSeries, i, CQelPChartVisualObject::SeriesElementArea);
        } else {
            m_pChart->OnDrawChartSeriesRect(pGM, BoxNormalized(B), pSeries, i,
                                            CQelPChartVisualObject::SeriesElementArea);
        }
        m_pChart->OnDrawChartSeriesLine(pGM, m1, m2, pSeries, i);
        m_pChart->OnDrawChartSeriesLine(pGM, w1a, w1b, pSeries, i);
        m_pChart->OnDrawChartSeriesLine(pGM, w2a, w2b, pSeries, i);
        if (pBox->m_nWhiskerWidthPercent > 0) {
            const double l = pBox->m_nWhiskerWidthPercent * dblBoxWidth / 100.0;
            for (const CQelPPoint& e : {w1a, w2b}) {
                if (!bHorizontal)
                    m_pChart->OnDrawChartSeriesLine(pGM, CQelPPoint(e.x - l / 2.0, e.y), CQelPPoint(e.x + l / 2.0, e.y),
                                                    pSeries, i);
                else
                    m_pChart->OnDrawChartSeriesLine(pGM, CQelPPoint(e.x, e.y - l / 2.0), CQelPPoint(e.x, e.y + l / 2.0),
                                                    pSeries, i);
            }
        }
        const CQelPChartSeries* pMean = pBox->GetSeriesAt(ChildMean);
        CQelPPoint mean;
        if (pMean != NULL && !pMean->IsDataPointEmpty(i) && BoxChildPoint(pBox, ChildMean, i, 0, mean)) {
            if (!bHorizontal)
                mean.x = c;
            else
                mean.y = c;
            m_pChart->OnDrawChartSeriesMarker(pGM, mean, pFormat->marker, pSeries, i, FALSE);
        }
    }
}

void CQelPBoxPlotChartImpl::OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& K,
                                            const QelPChartFormatSeries& format, CQelPChartSeries* pSeries,
                                            int nIndex) {
    (void)format;
    if (pGM == NULL || m_pChart == NULL || pSeries == NULL) return;
    CQelPChartBoxPlotSeries* pBox = DYNAMIC_DOWNCAST(CQelPChartBoxPlotSeries, pSeries);
    const CQelPChartAxis* pX = pSeries->GetRelatedAxis(CQelPChartSeries::AxisX);
    if (pBox == NULL || pX == NULL) {
        m_pChart->OnDrawChartSeriesRect(pGM, K, pSeries, nIndex, CQelPChartVisualObject::SeriesElementArea);
        return;
    }
    // The whiskers run from an edge of the key across the box to its far
    // side: the lower one from the bottom to the box's top, the upper one
    // from the box's bottom to the top.
    const double l = pBox->m_nWhiskerWidthPercent >= 1 ? pBox->m_nWhiskerWidthPercent : 0.0;
    if (!pX->IsVertical()) {
        const double h = K.Height(), cx = (K.left + K.right) / 2.0, cy = (K.top + K.bottom) / 2.0;
        const CQelPRect box(K.left, K.top + h / 4.0, K.right, K.bottom - h / 4.0);
        m_pChart->OnDrawChartSeriesRect(pGM, box, pSeries, nIndex, CQelPChartVisualObject::SeriesElementArea);
        m_pChart->OnDrawChartSeriesLine(pGM, CQelPPoint(K.left, cy), CQelPPoint(K.right, cy), pSeries, nIndex);
        m_pChart->OnDrawChartSeriesLine(pGM, CQelPPoint(cx, K.bottom), CQelPPoint(cx, box.top), pSeries, nIndex);
        m_pChart->OnDrawChartSeriesLine(pGM, CQelPPoint(cx, box.bottom), CQelPPoint(cx, K.top), pSeries, nIndex);
        if (l > 0.0) {
            const double c = l * box.Width() / 100.0;
            for (double y : {K.top, K.bottom})
                m_pChart->OnDrawChartSeriesLine(pGM, CQelPPoint(cx - c / 2.0, y), CQelPPoint(cx + c / 2.0, y), pSeries,
                                                nIndex);
        }
        return;
    }
    const double w = K.Width(), cx = (K.left + K.right) / 2.0, cy = (K.top + K.bottom) / 2.0;
    const CQelPRect box(K.left + w / 4.0, K.top, K.right - w / 4.0, K.bottom);
    m_pChart->OnDrawChartSeriesRect(pGM, box, pSeries, nIndex, CQelPChartVisualObject::SeriesElementArea);
    m_pChart->OnDrawChartSeriesLine(pGM, CQelPPoint(cx, K.top), CQelPPoint(cx, K.bottom), pSeries, nIndex);
    m_pChart->OnDrawChartSeriesLine(pGM, CQelPPoint(K.left, cy), CQelPPoint(box.right, cy), pSeries, nIndex);
    m_pChart->OnDrawChartSeriesLine(pGM, CQelPPoint(box.left, cy), CQelPPoint(K.right, cy), pSeries, nIndex);
    if (l > 0.0) {
        const double c = l * box.Height() / 100.0;
        for (double x : {K.left, K.right})
            m_pChart->OnDrawChartSeriesLine(pGM, CQelPPoint(x, cy - c / 2.0), CQelPPoint(x, cy + c / 2.0), pSeries,
                                            nIndex);
    }
}
