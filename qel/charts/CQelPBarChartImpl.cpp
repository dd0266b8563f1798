#include <algorithm>
#include <math.h>

#include "CQelPAreaChartImpl.h"
#include "CQelPBarChartImpl.h"
#include "CQelPChartAxis.h"
#include "CQelPChartBarSeries.h"
#include "CQelPChartDataPoint.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGraphicsManager.h"
#include "ChartSeriesAnimationScope.h"
#include "QelPChartFormatLegendTable.h"
#include "QelPChartFormatSeries.h"

IMPLEMENT_DYNCREATE(CQelPBarChartImpl, CQelPBaseChartImpl)

namespace {
CQelPRect Normalized(const CQelPRect& r) {
    return CQelPRect(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                     std::max(r.top, r.bottom));
}

// The point's first value: from its second value array when that holds any
// value, else from its values; none counts as 0.
double FirstValue(const CQelPChartDataPoint* pPoint) {
    if (pPoint == NULL) return 0.0;
    const CQelPChartValueArray& values =
        pPoint->displayValues.AreChartValuesEmpty() ? pPoint->values : pPoint->displayValues;
    const CQelPChartValue v = values.GetChartValue(CQelPChartValue::ComponentY);
    return v.empty ? 0.0 : v.value;
}
}  // namespace

CQelPRect CQelPBarChartImpl::CalcBarRect(double x, double y, double c, int d, int e, double f, BOOL bHorizontal) {
    const double g = d * c - e * c * 0.5;
    CQelPRect r;
    if (bHorizontal) {
        r.top = y + g;
        r.bottom = r.top + c;
        r.left = std::max(x, f);
        r.right = std::min(x, f);
    } else {
        r.left = x + g;
        r.right = r.left + c;
        r.top = std::max(f, y);
        r.bottom = std::min(f, y);
    }
    return Normalized(r);
}

void CQelPBarChartImpl::OnCalcScreenPositions(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                              CQelPChartSeries* pSeries) {
    CQelPChartBarSeries* pBar = DYNAMIC_DOWNCAST(CQelPChartBarSeries, pSeries);
    if (pBar != NULL) pBar->UpdateBarsCount();
    CQelPBaseChartImpl::OnCalcScreenPositions(pGM, rectDiagram, pSeries);
}

CQelPRect CQelPBarChartImpl::CalcBarBounds(CQelPChartSeries* pSeries, int nIndex, const CQelPRect& rectDiagram,
                                           BOOL b3D) {
    if (m_pChart == NULL || pSeries == NULL || m_pChart->GetVisibleSeriesCount() == 0) return CQelPRect();
    const CQelPChartDataPoint* pPoint = pSeries->GetDataPointAt(nIndex);
    CQelPChartAxis* pX = pSeries->GetRelatedAxis(CQelPChartSeries::AxisX);
    if (pPoint == NULL || pSeries->IsDataPointEmpty(nIndex) || pX == NULL) return CQelPRect();
    const BOOL bVertical = pX->IsVertical();
    const CQelPChartBarSeries* pBar = DYNAMIC_DOWNCAST(CQelPChartBarSeries, pSeries);

    // Category width.
    const double dblStep = pX->GetValueStep();
    double W = dblStep != 0.0 ? pX->GetScaleUnitSize() / dblStep : pX->GetScaleUnitSize();
    if (pX->m_bFixedIntervalMode && pX->m_nValuesPerInterval > 0)
        W = pX->GetScaledAlong(pX->m_nIntervalWidth) / pX->m_nValuesPerInterval;

    // Baseline across the category direction.
    const CQelPChartAxis* pCross = pX->GetCrossAxis();
    const CQelPChartAxis* pY = pSeries->GetRelatedAxis(CQelPChartSeries::AxisY);
    double dblCross = pCross != NULL ? pX->GetCrossingValue(TRUE) : (pY != NULL ? pY->ValueToPosition(0.0) : 0.0);
    double dblBase = dblCross;
    BOOL bStacked = pSeries->IsStacked();
    BOOL bRange = pSeries->GetChartType() == CQelPChartSeries::TypeRange;
    if ((bStacked || bRange) && pSeries->GetDataPointScreenPointCount(nIndex) > 1) {
        const CQelPPoint B = pSeries->GetDataPointScreenPoint(nIndex, 1);
        dblBase = bVertical ? B.x : B.y;
    }

    const BOOL bGrouped = m_pChart->IsGrouped3D();
    const BOOL bCustomWidth = pBar != NULL && pBar->m_bCustomWidth;
    const BOOL bCustomOffset = pBar != NULL && pBar->m_bCustomOffset;
    int n = pBar != NULL ? std::max(1, pBar->m_nBarsCount) : 1;
    int k = pSeries->m_nBarPosition;
    if (bCustomWidth || bCustomOffset || !bGrouped) n = 1;
    const int nGap = pSeries->GetColumnDistancePercent();
    const int nOverlap = pSeries->GetColumnOverlapPercent();
    double w = W * 100.0 / (nGap + n * 100.0);
    const double o = nOverlap / 100.0 * w * 0.5;
    if (bCustomWidth) {
        n = 1, k = 0;
        bStacked = bRange = FALSE;
        w = pBar->m_nWidthPercent * W / 100.0;
    }
    k = std::min(std::max(k, 0), n - 1);

    const CQelPPoint P = pSeries->GetDataPointScreenPoint(nIndex, 0);
    double A = bVertical ? P.y : P.x;
    const BOOL bFull = (bStacked || bRange) && nOverlap == 100 && !bCustomOffset;
    if (bCustomOffset) {
        const double u = pBar->m_nOffsetPercent * (W * 0.5) / 100.0;
        if (bVertical)
            A -= u + w * 0.5;
        else
            A += u - w * 0.5;
    } else if (bFull || !bGrouped) {
        n = 1;
        w = W / (nGap / 100.0 + 1.0);
    } else {
        A += k * w - (n * w) * 0.5;
    }
    const BOOL bValueAxis = pX->IsValueAxis();
    const double a1 = bValueAxis ? A - w : A, a2 = bValueAxis ? A : A + w;
    const double v1 = bVertical ? P.x : P.y;
    CQelPRect r = bVertical ? CQelPRect(v1, a1, dblBase, a2) : CQelPRect(a1, v1, a2, dblBase);
    r = Normalized(r);
    if (bRange && !b3D) {
        if (bVertical && r.Width() == 0.0 && r.left != 0.0) r.right += 1.0;
        if (!bVertical && r.Height() == 0.0 && r.top != 0.0) r.top -= 1.0;
    }
    const auto Shift = [&](double d) {
        if (bVertical)
            r.top += d, r.bottom += d;
        else
            r.left += d, r.right += d;
    };
    if (bFull || !bGrouped) {
        Shift(-w * 0.5);
    } else if (!bCustomOffset && n > 1) {
        // Overlap widens the bars towards their neighbours.
        double dNear = 0.0, dFar = 0.0;
        if (k == 0)
            dFar = o;
        else if (k == n - 1)
            dNear = o;
        else
            dNear = dFar = o * 0.5;
        if (bVertical)
            r.top -= dNear, r.bottom += dFar;
        else
            r.left -= dNear, r.right += dFar;
    }
    if (!b3D && r.Width() != 0.0 && r.Height() != 0.0) {
        r.left = std::max(r.left, std::min(rectDiagram.left, rectDiagram.right));
        r.right = std::min(r.right, std::max(rectDiagram.left, rectDiagram.right));
        r.top = std::max(r.top, std::min(rectDiagram.top, rectDiagram.bottom));
        r.bottom = std::min(r.bottom, std::max(rectDiagram.top, rectDiagram.bottom));
        // A bar does not cover the baseline line.
        const double v = FirstValue(pPoint);
        if (bVertical) {
            if (r.right == dblCross && v < 0.0)
                r.right -= 1.0;
            else if (r.left == dblCross && v > 0.0)
                r.left += 1.0;
        } else {
            if (r.bottom == dblCross && v > 0.0)
                r.bottom -= 1.0;
            else if (r.top == dblCross && v < 0.0)
                r.top += 1.0;
        }
    }
    return r;
}

void CQelPBarChartImpl::OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram,
                                              CQelPChartSeries* pSeries, int nIndex) {
    if (pPoint == NULL || pSeries == NULL) return;
    pSeries->SetDataPointBounds(nIndex, CQelPRect());
    const CQelPRect r = CalcBarBounds(pSeries, nIndex, rectDiagram, FALSE);
    pSeries->SetDataPointBounds(nIndex, r);
}

CQelPPoint CQelPBarChartImpl::GetMarkerPoint(CQelPChartDataPoint* pPoint, CQelPChartSeries* pSeries, int nIndex) {
    if (pSeries == NULL) return CQelPPoint();
    const CQelPChartAxis* pX = pSeries->GetRelatedAxis(CQelPChartSeries::AxisX);
    const BOOL bVertical = pX != NULL && pX->IsVertical();
    const CQelPRect B = pSeries->GetDataPointBounds(nIndex);
    const double midX = (B.left + B.right) / 2.0, midY = (B.top + B.bottom) / 2.0;
    if (FirstValue(pPoint != NULL ? pPoint : pSeries->GetDataPointAt(nIndex)) < 0.0)
        return bVertical ? CQelPPoint(B.left, midY) : CQelPPoint(midX, B.bottom);
    return bVertical ? CQelPPoint(B.right, midY) : CQelPPoint(midX, B.top);
}

CQelPPoint CQelPBarChartImpl::GetErrorBarOrigin(const CQelPPoint& pt, CQelPChartSeries* pSeries, int nIndex) {
    const CQelPChartAxis* pX = pSeries != NULL ? pSeries->GetRelatedAxis(CQelPChartSeries::AxisX) : NULL;
    if (pX == NULL) return CQelPPoint();
    const CQelPRect B = pSeries->GetDataPointBounds(nIndex);
    CQelPPoint r = pt;
    if (pX->IsVertical())
        r.y = (B.top + B.bottom) / 2.0;
    else
        r.x = (B.left + B.right) / 2.0;
    return r;
}

void CQelPBarChartImpl::OnCalcDataLabelRect(CQelPGraphicsManager* pGM, CQelPChartDataPoint* pPoint,
                                            const CQelPRect& rectDiagram, CQelPChartSeries* pSeries, int nIndex) {
    QelPChartFormatSeries* pFormat = NULL;
    CQelPPoint ptAnchor;
    CQelPRect B;
    CString strText;
    CQelPSize size;
    if (!PrepareDataLabel(pGM, pPoint, rectDiagram, pSeries, nIndex, pFormat, ptAnchor, B, strText, size)) return;
    const CQelPChartAxis* pX = pSeries->GetRelatedAxis(CQelPChartSeries::AxisX);
    const BOOL bVertical = pX != NULL && pX->IsVertical();
    const BOOL b3D = m_pChart->IsChart3D();
    const double dblLength = bVertical ? B.Width() : B.Height();
    BOOL bNegative = bVertical ? ptAnchor.x == B.left : ptAnchor.y == B.bottom;
    if (dblLength == 0.0) bNegative = FALSE;
    int nPosition = pFormat->dataLabel.options.position;
    if (nPosition == 0) nPosition = pSeries->IsStacked() ? (b3D ? 1 : 3) : 4;
    if (b3D && bVertical) nPosition = 1;
    double m = pSeries->GetDataLabelDistance(nIndex);
    if (nPosition == 2 || nPosition == 3) m = dblLength * m * 0.5 / 100.0;
    const double w = size.width, h = size.height;
    CQelPRect rect;
    const CQelPPoint c = B.CenterPoint();
    switch (nPosition) {
    case 1: rect = CQelPRect(c.x - w / 2.0, c.y - h / 2.0, c.x + w / 2.0, c.y + h / 2.0); break;
    case 2:
    case 3:
    case 4: {
        // Along the bar: at its value end (2 inside, 4 outside) or its base (3).
        const BOOL bAtValueEnd = nPosition != 3;
        const BOOL bOutside = nPosition == 4;
        if (!bVertical) {
            rect.left = c.x - w / 2.0, rect.right = c.x + w / 2.0;
            const BOOL bTopEnd = bAtValueEnd != (bNegative == TRUE);  // the top edge is meant
            if (bOutside) {
                if (bTopEnd)
                    rect.bottom = B.top - m, rect.top = rect.bottom - h;
                else
                    rect.top = B.bottom + m, rect.bottom = rect.top + h;
            } else if (bTopEnd) {
                rect.top = B.top + m, rect.bottom = rect.top + h;
            } else {
                rect.bottom = B.bottom - m, rect.top = rect.bottom - h;
            }
        } else {
            rect.top = c.y - h / 2.0, rect.bottom = c.y + h / 2.0;
            const BOOL bRightEnd = bAtValueEnd != (bNegative == TRUE);
            if (bOutside) {
                if (bRightEnd)
                    rect.left = B.right + m, rect.right = rect.left + w;
                else
                    rect.right = B.left - m, rect.left = rect.right - w;
            } else if (bRightEnd) {
                rect.right = B.right - m, rect.left = rect.right - w;
            } else {
                rect.left = B.left + m, rect.right = rect.left + w;
            }
        }
        break;
    }
    default: CQelPBaseChartImpl::OnCalcDataLabelRect(pGM, pPoint, rectDiagram, pSeries, nIndex); return;
    }
    CQelPPoint ptStored = ptAnchor;
    if (nPosition == 2 || nPosition == 3) KeepRectInside(rect, B, bVertical, !bVertical);
    if (nPosition != 4) ptStored = rect.CenterPoint();
    SetDataLabelRect(pSeries, nIndex, rect, ptStored);
}

void CQelPBarChartImpl::OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                        const QelPChartFormatSeries& format, CQelPChartSeries* pSeries, int nIndex) {
    (void)format;
    if (m_pChart == NULL) return;
    m_pChart->OnDrawChartSeriesRect(pGM, rect, pSeries, nIndex, CQelPChartVisualObject::SeriesElementArea);
}

void CQelPBarChartImpl::OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                     CQelPChartSeries* pSeries) {
    if (m_pChart == NULL || pSeries == NULL || pGM == NULL) return;
    ChartSeriesAnimationScope scope(pGM, pSeries, rectDiagram, m_rectClip);
    const int nLast = std::min(pSeries->GetMaxDataPointIndex(), pSeries->GetDataPointCount() - 1);
    for (int i = std::max(0, pSeries->GetMinDataPointIndex()); i <= nLast; ++i) {
        const CQelPRect r = pSeries->GetDataPointBounds(i);
        if (r.left == 0.0 && r.top == 0.0 && r.right == 0.0 && r.bottom == 0.0) continue;
        m_pChart->OnDrawChartSeriesRect(pGM, r, pSeries, i, CQelPChartVisualObject::SeriesElementArea);
    }
}

// --- stand-alone legend cell keys -------------------------------------------

void CQelPBarChartImpl::OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                            const QelPChartFormatLegendCell& cell, CQelPChartSeries* pSeries) {
    if (pSeries != NULL) CQelPAreaChartImpl::DrawCellRectKey(m_pChart, pGM, rect, cell);
}
