#include <algorithm>
#include <math.h>

#include "CQelPChartAxis.h"
#include "CQelPChartStockSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGraphicsManager.h"
#include "CQelPGraphicsManagerD2D.h"
#include "CQelPStockChartImpl.h"
#include "ChartSeriesAnimationScope.h"
#include "QelPChartFormatLegendTable.h"
#include "QelPChartFormatSeries.h"

IMPLEMENT_DYNCREATE(CQelPStockChartImpl, CQelPLineChartImpl)

namespace {
const double kStockKeySide = 20.0;

BOOL IsBarOrCandle(const CQelPChartStockSeries* pSeries) {
    return pSeries->m_nStockStyle == 0 || pSeries->m_nStockStyle == 1;
}

// The value the rise test reads: the display value while one is set.
double StockRiseValue(CQelPChartSeries* pSeries, int nIndex) {
    const CQelPChartDataPoint* pPoint = pSeries->GetDataPointAt(nIndex);
    if (pPoint == NULL) return 0.0;
    const CQelPChartValueArray& values =
        pPoint->displayValues.AreChartValuesEmpty() ? pPoint->values : pPoint->displayValues;
    const CQelPChartValue v = values.GetChartValue(CQelPChartValue::ComponentY);
    return v.empty ? 0.0 : v.value;
}

double StockLineScale(const QelPChartFormatLine& line) {
    return std::max(line.scaleRatio.width, line.scaleRatio.height);
}

// A falling item's brush: the falling format's own, else, while that is
// empty, the series' alternate colour from the theme (the same fallback every
// other chart format gets).
const CQelPBrush* StockFallingBrush(const CQelPBrush& own, const QelPSeriesColorsPtr& colors,
                                    QelPSeriesColors::Role role) {
    return own.IsEmpty() ? colors.brushes[role] : &own;
}

CQelPRect StockNormalized(double l, double t, double r, double b) {
    return CQelPRect(std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b));
}
}  // namespace

CQelPSize CQelPStockChartImpl::GetLegendKeySize(CQelPChartSeries* pSeries, int nIndex) const {
    const CQelPChartStockSeries* pStock = DYNAMIC_DOWNCAST(CQelPChartStockSeries, pSeries);
    if (pStock != NULL && !IsBarOrCandle(pStock)) return CQelPLineChartImpl::GetLegendKeySize(pSeries, nIndex);
    if (m_pChart == NULL) return CQelPSize(kStockKeySide, kStockKeySide);
    const CQelPSize& r = m_pChart->GetScaleRatio();
    return CQelPSize(kStockKeySide * r.width, kStockKeySide * r.height);
}

CQelPSize CQelPStockChartImpl::GetLegendCellKeySize(const CQelPSize& cellScaleRatio, CQelPChartSeries* pSeries) const {
    const CQelPChartStockSeries* pStock = DYNAMIC_DOWNCAST(CQelPChartStockSeries, pSeries);
    if (pStock != NULL && !IsBarOrCandle(pStock))
        return CQelPLineChartImpl::GetLegendCellKeySize(cellScaleRatio, pSeries);
    return CQelPSize(kStockKeySide * cellScaleRatio.width, kStockKeySide * cellScaleRatio.height);
}

double CQelPStockChartImpl::CalcHalfWidth(int nWidthPercent, double dblCategoryWidth) {
    const double h = floor(nWidthPercent * dblCategoryWidth / 100.0 * 0.5);
    return h < 0.0 ? 0.0 : h;
}

double CQelPStockChartImpl::CalcCategoryWidth(const CQelPChartAxis& axisX) {
    if (axisX.m_bFixedIntervalMode && axisX.m_nValuesPerInterval > 0)
        return axisX.GetScaledAlong(axisX.m_nIntervalWidth) / axisX.m_nValuesPerInterval;
    // A date-time axis that no series indexes steps by its unit of dates:
    // half that step is an item's room.
    if (axisX.m_bDateTime && !axisX.IsIndexMode()) return axisX.GetScaleUnitSize() * axisX.GetValueStep() * 0.5;
    return axisX.GetScaleUnitSize();
}

void CQelPStockChartImpl::OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                       CQelPChartSeries* pSeries) {
    CQelPChartStockSeries* pStock = DYNAMIC_DOWNCAST(CQelPChartStockSeries, pSeries);
    if (pGM == NULL || pStock == NULL || !pStock->m_bOwnsData) return;
    if (!IsBarOrCandle(pStock)) {
        CQelPLineChartImpl::OnDrawSeries(pGM, rectDiagram, pSeries);
        return;
    }
    CQelPChartAxis* pX = pSeries->GetRelatedAxis(CQelPChartSeries::AxisX);
    if (pX == NULL) return;
    ChartSeriesAnimationScope scope(pGM, pSeries, rectDiagram, m_rectClip);
    const double c = CalcCategoryWidth(*pX);
    const double dblRaw = floor(pStock->m_nCandleWidthPercent * c / 100.0 * 0.5);
    const double h = CalcHalfWidth(pStock->m_nCandleWidthPercent, c);
    const BOOL bOldSnap = g_bSnapStraightLines;
    if (dblRaw < 0.0) g_bSnapStraightLines = FALSE;
    const BOOL bOldAntialias = pGM->IsAntialiasingEnabled();
    pGM->EnableAntialiasing(FALSE);
    CQelPChartSeries* items[4] = {pSeries, pStock->GetChild(0), pStock->GetChild(1), pStock->GetChild(2)};
    const int nFirst = std::max(0, pSeries->GetMinDataPointIndex());
    const int nLast = std::min(pSeries->GetDataPointCount() - 1, pSeries->GetMaxDataPointIndex());
    for (int i = nFirst; i <= nLast; ++i) {
        CQelPPoint pts[4];
        BOOL bComplete = TRUE;
        for (int k = 0; k < 4 && bComplete; ++k) {
            const CQelPChartDataPoint* pPoint = items[k] != NULL ? items[k]->GetDataPointAt(i) : NULL;
            if (pPoint == NULL || pPoint->screenPoints.GetSize() == 0) {
                bComplete = FALSE;
                break;
            }
            pts[k] = pPoint->screenPoints[0];
        }
        if (!bComplete) continue;
        const BOOL bUp = StockRiseValue(items[3], i) > StockRiseValue(items[0], i);
        OnDrawStockPoint(pGM, pts, bUp, pStock, i, h, pX->IsVertical());
    }
    pGM->EnableAntialiasing(bOldAntialias);
    g_bSnapStraightLines = bOldSnap;
}

void CQelPStockChartImpl::OnDrawStockPoint(CQelPGraphicsManager* pGM, const CQelPPoint pts[4], BOOL bUp,
                                           CQelPChartStockSeries* pSeries, int nIndex, double dblHalfWidth,
                                           BOOL bVerticalX) {
    if (pSeries->m_nStockStyle == 0)
        DrawStockBar(pGM, pts, bUp, pSeries, nIndex, dblHalfWidth, bVerticalX);
    else
        DrawStockCandle(pGM, pts, bUp, pSeries, nIndex, dblHalfWidth, bVerticalX);
}

void CQelPStockChartImpl::DrawStockBar(CQelPGraphicsManager* pGM, const CQelPPoint pts[4], BOOL bUp,
                                       CQelPChartStockSeries* pSeries, int nIndex, double h, BOOL bVerticalX) {
    const CQelPPoint ptOpen = bVerticalX ? CQelPPoint(pts[0].x, pts[0].y - h) : CQelPPoint(pts[0].x - h, pts[0].y);
    const CQelPPoint ptClose = bVerticalX ? CQelPPoint(pts[3].x, pts[3].y + h) : CQelPPoint(pts[3].x + h, pts[3].y);
    QelPSeriesColorsPtr colors;
    const QelPChartFormatSeries* pFormat = pSeries->PrepareColors(colors, -1);
    if (pFormat == NULL) return;
    const QelPChartFormatLine& line = bUp ? pFormat->seriesArea.line1 : pSeries->m_secondLine;
    const CQelPBrush* pBrush = bUp ? colors.brushes[QelPSeriesColors::SeriesOutline]
                                   : StockFallingBrush(line.brush, colors, QelPSeriesColors::AlternateOutline);
    if (pBrush == NULL) return;
    const CQelPBrush& brush = *pBrush;
    const double w = line.width * StockLineScale(line);
    pGM->DrawLine(pts[1], pts[2], brush, w, &line.strokeStyle);
    pGM->DrawLine(ptOpen, pts[0], brush, w, &line.strokeStyle);
    pGM->DrawLine(ptClose, pts[3], brush, w, &line.strokeStyle);
    if (nIndex >= 0) pSeries->SetDataPointBounds(nIndex, StockNormalized(ptOpen.x, pts[1].y, ptClose.x, pts[2].y));
}

void CQelPStockChartImpl::DrawStockCandle(CQelPGraphicsManager* pGM, const CQelPPoint pts[4], BOOL bUp,
                                          CQelPChartStockSeries* pSeries, int nIndex, double h, BOOL bVerticalX) {
    const CQelPRect body = bVerticalX ? StockNormalized(pts[0].x, pts[1].y - h, pts[3].x, pts[1].y + h)
                                      : StockNormalized(pts[0].x - h, pts[0].y, pts[0].x + h, pts[3].y);
    QelPSeriesColorsPtr colors;
    const QelPChartFormatSeries* pFormat = pSeries->PrepareColors(colors, -1);
    if (pFormat == NULL || m_pChart == NULL) return;
    const QelPChartFormatArea& area = bUp ? pFormat->seriesArea : pSeries->m_secondArea;
    const CQelPBrush* pFill = bUp ? colors.brushes[QelPSeriesColors::SeriesFill]
                                  : StockFallingBrush(area.brushes[0], colors, QelPSeriesColors::AlternateFill);
    const CQelPBrush* pLine = bUp ? colors.brushes[QelPSeriesColors::SeriesOutline]
                                  : StockFallingBrush(area.line1.brush, colors, QelPSeriesColors::AlternateOutline);
    if (pFill == NULL || pLine == NULL) return;
    const CQelPBrush& brFill = *pFill;
    const CQelPBrush& brLine = *pLine;
    const double w = area.line1.width * StockLineScale(area.line1);
    pGM->DrawLine(pts[1], pts[2], brLine, w, &area.line1.strokeStyle);
    if (nIndex >= 0) {
        const CQelPRect bounds = bVerticalX ? StockNormalized(pts[1].x, body.top, pts[2].x, body.bottom)
                                            : StockNormalized(body.left, pts[1].y, body.right, pts[2].y);
        pSeries->SetDataPointBounds(nIndex, bounds);
    }
    if (body.left == 0.0 && body.top == 0.0 && body.right == 0.0 && body.bottom == 0.0) return;
    if (body.Width() > 1.0) m_pChart->DrawRect(pGM, body, brFill, brLine, w, &area.line1.strokeStyle);
}

void CQelPStockChartImpl::OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                          const QelPChartFormatSeries& format, CQelPChartSeries* pSeries, int nIndex) {
    CQelPChartStockSeries* pStock = DYNAMIC_DOWNCAST(CQelPChartStockSeries, pSeries);
    if (pGM == NULL || pStock == NULL) return;
    if (!IsBarOrCandle(pStock)) {
        CQelPLineChartImpl::OnDrawLegendKey(pGM, rect, format, pSeries, nIndex);
        return;
    }
    const BOOL bOldAntialias = pGM->IsAntialiasingEnabled();
    pGM->EnableAntialiasing(FALSE);
    const double cx = (rect.left + rect.right) / 2.0, qh = rect.Height() / 4.0, qw = rect.Width() / 4.0;
    const CQelPPoint pts[4] = {CQelPPoint(cx, rect.top + qh), CQelPPoint(cx, rect.top), CQelPPoint(cx, rect.bottom),
                               CQelPPoint(cx, rect.bottom - qh)};
    OnDrawStockPoint(pGM, pts, TRUE, pStock, nIndex, qw, FALSE);
    pGM->EnableAntialiasing(bOldAntialias);
}

// --- stand-alone legend cell keys -------------------------------------------

CQelPSize CQelPStockChartImpl::GetLegendCellKeySize(const QelPChartFormatLegendCell& cell,
                                                    CQelPChartSeries* pSeries) const {
    const CQelPChartStockSeries* pStock = DYNAMIC_DOWNCAST(CQelPChartStockSeries, pSeries);
    if (pStock != NULL && !IsBarOrCandle(pStock)) return CQelPLineChartImpl::GetLegendCellKeySize(cell, pSeries);
    return CQelPSize(kStockKeySide * cell.scaleRatio.width, kStockKeySide * cell.scaleRatio.height);
}

void CQelPStockChartImpl::OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                              const QelPChartFormatLegendCell& cell, CQelPChartSeries* pSeries) {
    CQelPChartStockSeries* pStock = DYNAMIC_DOWNCAST(CQelPChartStockSeries, pSeries);
    if (pGM == NULL || pStock == NULL) return;
    if (!IsBarOrCandle(pStock)) {
        CQelPLineChartImpl::OnDrawLegendCellKey(pGM, rect, cell, pSeries);
        return;
    }
    const BOOL bOldAntialias = pGM->IsAntialiasingEnabled();
    pGM->EnableAntialiasing(FALSE);
    if (pStock->m_nStockStyle == 0)
        DrawBarKey(pGM, rect, cell);
    else
        DrawCandleKey(pGM, rect, cell);
    pGM->EnableAntialiasing(bOldAntialias);
}

void CQelPStockChartImpl::DrawBarKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                     const QelPChartFormatLegendCell& cell) {
    if (pGM == NULL) return;
    const double cx = (rect.left + rect.right) / 2.0;
    const double qh = rect.Height() / 4.0;
    const double qw = rect.Width() / 4.0;
    const QelPChartFormatLine& line = cell.seriesLine;
    const double w = line.width * StockLineScale(line);
    pGM->DrawLine(CQelPPoint(cx, rect.top), CQelPPoint(cx, rect.bottom), line.brush, w, &line.strokeStyle);
    pGM->DrawLine(CQelPPoint(cx - qw, rect.top + qh), CQelPPoint(cx, rect.top + qh), line.brush, w, &line.strokeStyle);
    pGM->DrawLine(CQelPPoint(cx + qw, rect.bottom - qh), CQelPPoint(cx, rect.bottom - qh), line.brush, w,
                  &line.strokeStyle);
}

void CQelPStockChartImpl::DrawCandleKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                        const QelPChartFormatLegendCell& cell) {
    if (pGM == NULL) return;
    const double cx = (rect.left + rect.right) / 2.0;
    const double qh = rect.Height() / 4.0;
    const double qw = rect.Width() / 4.0;
    const QelPChartFormatLine& line = cell.seriesLine;
    const double w = line.width * StockLineScale(line);
    pGM->DrawLine(CQelPPoint(cx, rect.top), CQelPPoint(cx, rect.bottom), line.brush, w, &line.strokeStyle);
    const CQelPRect body = StockNormalized(cx - qw, rect.top + qh, cx + qw, rect.bottom - qh);
    const BOOL bAllZero = body.left == 0.0 && body.top == 0.0 && body.right == 0.0 && body.bottom == 0.0;
    if (bAllZero || body.Width() <= 1.0 || m_pChart == NULL) return;
    m_pChart->DrawRect(pGM, body, cell.seriesFill, line.brush, w, &line.strokeStyle);
}
