#include <algorithm>
#include <float.h>
#include <math.h>
#include <vector>

#include "CQelPBaseChartImpl.h"
#include "CQelPChartAxis.h"
#include "CQelPChartDataPoint.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartErrorBarsSeries.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEngine3D.h"
#include "CQelPGraphicsManager.h"
#include "CQelPTextFormat.h"
#include "ChartSeriesAnimationScope.h"
#include "QelGeometryMath.h"
#include "QelPChartFormatLegendTable.h"
#include "QelPChartFormatSeries.h"
#include "QelPSeriesColors.h"

IMPLEMENT_DYNCREATE(CQelPBaseChartImpl, CObject)

namespace {
const int kChartImplSideBlockSize = 10;
// Depths closer than this (2^-22) do not order two sides.
const double kChartImplDepthTolerance = 2.384185791015625e-7;
}  // namespace

CQelPBaseChartImpl::CQelPBaseChartImpl() : CQelPBaseChartImpl(NULL) {}

CQelPBaseChartImpl::CQelPBaseChartImpl(CQelPChartVisualObject* pChart)
    : m_pChart(pChart), m_lstAllSides(kChartImplSideBlockSize), m_lstOrderedSides(kChartImplSideBlockSize) {}

CQelPBaseChartImpl::~CQelPBaseChartImpl() {
    // The sides belong to the data points' 3-D shapes.
    m_pChart = NULL;
    m_lstAllSides.RemoveAll();
    m_lstOrderedSides.RemoveAll();
}

CQelPSize CQelPBaseChartImpl::GetLegendKeySize(CQelPChartSeries* pSeries, int nIndex) const {
    (void)pSeries, (void)nIndex;
    if (m_pChart == NULL) return CQelPSize(7.0, 8.0);
    const CQelPSize& ratio = m_pChart->GetScaleRatio();
    return CQelPSize(7.0 * ratio.width, 8.0 * ratio.height);
}

double CQelPBaseChartImpl::GetDepthOffset3D(double dblHalfDepth) const {
    const CQelPChartDiagram3D* pDiagram = m_pChart != NULL ? m_pChart->GetDiagram3D() : NULL;
    if (pDiagram == NULL) return 0.0;
    const double r = pDiagram->GetDepthScale();
    return r >= 1.0 ? dblHalfDepth / r : 2.0 * (1.0 - r);
}

void CQelPBaseChartImpl::CollectSides3D(CQelPChartSideList& lstAll, CQelPChartSideList& lstOrdered) {
    if (m_pChart == NULL) return;
    CQelPChartDiagram3D* pDiagram = m_pChart->GetDiagram3D();
    if (pDiagram != NULL && pDiagram->m_bWallsAsShapes) pDiagram->CollectWallSides(lstAll, lstOrdered);
    const int nCount = m_pChart->GetSeriesCount(TRUE);
    for (int i = 0; i < nCount; ++i) {
        CQelPChartSeries* pSeries = m_pChart->GetSeries(i);
        if (pSeries == NULL || !pSeries->IsVisible() || pSeries->GetDataPointCount() == 0) continue;
        for (int j = 0; j < pSeries->GetDataPointCount(); ++j) {
            CQelPChartShape3D* pShape = pSeries->GetDataPointShape3D(j);
            if (pShape == NULL) continue;
            pShape->CollectSides(lstAll, FALSE);
            pShape->CollectSides(lstOrdered, TRUE);
        }
    }
}

void CQelPBaseChartImpl::SortSides3D(CQelPChartSideList& lstSides) {
    const CQelPChartDiagram3D* pDiagram = m_pChart != NULL ? m_pChart->GetDiagram3D() : NULL;
    if (pDiagram == NULL) return;
    const BOOL bReverse = pDiagram->m_dblYRotation < -90.0 || pDiagram->m_dblYRotation > 90.0;
    const CQelPRect& r = pDiagram->m_rectDiagram;
    const CQelPPoint ptCentre((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
    std::vector<CQelPChartSide3D*> sides;
    sides.reserve(lstSides.GetCount());
    for (POSITION pos = lstSides.GetHeadPosition(); pos != NULL;) sides.push_back(lstSides.GetNext(pos));
    for (CQelPChartSide3D* pSide : sides)
        if (pSide->m_pShape != NULL && pSide->m_pShape->m_hitPolygons.GetSize() != pSide->m_pShape->m_sides.GetSize())
            pSide->m_pShape->BuildHitPolygons(2);
    for (size_t i = 0; i < sides.size(); ++i) {
        CQelPChartSide3D* a = sides[i];
        for (size_t j = i + 1; j < sides.size(); ++j) {
            CQelPChartSide3D* b = sides[j];
            // Screen bounds first: most pairs lie apart.
            if (a->m_rectBounds.right < b->m_rectBounds.left || b->m_rectBounds.right < a->m_rectBounds.left ||
                a->m_rectBounds.bottom < b->m_rectBounds.top || b->m_rectBounds.bottom < a->m_rectBounds.top)
                continue;
            CQelPPoint pt;
            if (!a->Intersect(*b, pt)) continue;
            // The sides' planes are in rotated model space: compare there.
            const CQelPPoint ptModel = pDiagram->ScreenToModel(pt, ptCentre);
            const double da = a->GetDepthAt(ptModel.x, ptModel.y);
            const double db = b->GetDepthAt(ptModel.x, ptModel.y);
            if (fabs(da - db) < kChartImplDepthTolerance) continue;
            const BOOL bANearer = bReverse ? da > db : da < db;
            if (bANearer)
                a->m_lstDrawBefore.AddTail(b);
            else
                b->m_lstDrawBefore.AddTail(a);
        }
    }
}

void CQelPBaseChartImpl::OnDraw3D(CQelPGraphicsManager* pGM) {
    CQelPChartDiagram3D* pDiagram = m_pChart != NULL ? m_pChart->GetDiagram3D() : NULL;
    CQelPEngine3D* pEngine = pDiagram != NULL ? pDiagram->GetEngine() : NULL;
    if (pEngine == NULL) return;
    m_lstAllSides.RemoveAll();
    m_lstOrderedSides.RemoveAll();
    CollectSides3D(m_lstAllSides, m_lstOrderedSides);
    // Sides seen through: the back ones join the front ones.
    const BOOL bSeeThrough = m_pChart->GetColorTheme().opacity < 1.0;
    if ((bSeeThrough && pDiagram->MergesSeeThroughSides()) || MergeAllSides3D())
        m_lstOrderedSides.AddTail(&m_lstAllSides);
    for (POSITION pos = m_lstOrderedSides.GetHeadPosition(); pos != NULL;) m_lstOrderedSides.GetNext(pos)->ResetDrawn();
    // The fade of the chart's first series while it fades in, else -1.
    double c = -1.0;
    const CQelPChartSeries* pFirst = m_pChart->GetSeries(0);
    if (pFirst != NULL && pFirst->IsRunning() && pFirst->m_nAnimationStyle == 3 && pFirst->GetAnimationValue() != 1.0)
        c = pFirst->GetAnimationValue();
    if (pEngine->PaintsInOrder()) {
        SortSides3D(m_lstOrderedSides);
        for (POSITION pos = m_lstOrderedSides.GetHeadPosition(); pos != NULL;) {
            CQelPChartSide3D* pSide = m_lstOrderedSides.GetNext(pos);
            if (c >= 0.0) {
                pEngine->m_dblOpacity = pSide->m_bWallSide ? -1.0 : c;
                if (pGM != NULL) pGM->m_dblOpacity = pEngine->m_dblOpacity;
            }
            pSide->Draw(pEngine, TRUE, TRUE);
            if (c >= 0.0) {
                pEngine->m_dblOpacity = -1.0;
                if (pGM != NULL) pGM->m_dblOpacity = -1.0;
            }
        }
    } else if (bSeeThrough || pDiagram->SortsSidesForWalls()) {
        // See-through sides show what lies behind them, and the wall mode
        // asks for the same: the far ones go first, each side whole, as the
        // engine does not order them.
        SortSides3D(m_lstOrderedSides);
        for (POSITION pos = m_lstOrderedSides.GetHeadPosition(); pos != NULL;)
            m_lstOrderedSides.GetNext(pos)->Draw(pEngine, TRUE, TRUE);
    } else {
        for (POSITION pos = m_lstOrderedSides.GetHeadPosition(); pos != NULL;)
            m_lstOrderedSides.GetNext(pos)->Draw(pEngine, TRUE, FALSE);
        for (POSITION pos = m_lstOrderedSides.GetHeadPosition(); pos != NULL;) {
            CQelPChartSide3D* pSide = m_lstOrderedSides.GetNext(pos);
            pSide->ResetDrawn(TRUE);
            pSide->Draw(pEngine, FALSE, TRUE);
            pSide->ResetDrawn(TRUE);
        }
    }
}

// --- positions and data labels ------------------------------------------------

namespace {
// The rectangle the series' X and Y axis lines span; zero without them.
CQelPRect GetSeriesAxesRect(const CQelPChartSeries* pSeries) {
    const CQelPChartAxis* pX = pSeries->GetRelatedAxis(0);
    const CQelPChartAxis* pY = pSeries->GetRelatedAxis(1);
    if (pX == NULL || pY == NULL) return CQelPRect();
    const CQelPChartAxis* pH = pX->IsVertical() ? pY : pX;
    const CQelPChartAxis* pV = pX->IsVertical() ? pX : pY;
    return CQelPRect(std::min(pH->m_ptAxisStart.x, pH->m_ptAxisEnd.x), std::min(pV->m_ptAxisStart.y, pV->m_ptAxisEnd.y),
                     std::max(pH->m_ptAxisStart.x, pH->m_ptAxisEnd.x),
                     std::max(pV->m_ptAxisStart.y, pV->m_ptAxisEnd.y));
}

BOOL RectsMeet(const CQelPRect& a, const CQelPRect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

BOOL HasAnyValue(const CQelPChartDataPoint* pPoint) {
    for (int i = 0; i < pPoint->values.GetSize(); ++i)
        if (!pPoint->values[i].empty) return TRUE;
    return FALSE;
}

// No point, no values, or no Y value while the series skips empty values.
BOOL IsPointEmpty(const CQelPChartSeries* pSeries, int nIndex) {
    const CQelPChartDataPoint* pPoint = pSeries->GetDataPointAt(nIndex);
    if (pPoint == NULL || pPoint->values.GetSize() == 0) return TRUE;
    return pSeries->IsIgnoreEmptyPoints() && pPoint->GetValue(CQelPChartValue::ComponentY).empty;
}
}  // namespace

CQelPSize CQelPBaseChartImpl::GetLegendCellKeySize(const CQelPSize& cellScaleRatio, CQelPChartSeries* pSeries) const {
    (void)pSeries;
    return CQelPSize(7.0 * cellScaleRatio.width, 8.0 * cellScaleRatio.height);
}

void CQelPBaseChartImpl::OnCalcScreenPositions(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                               CQelPChartSeries* pSeries) {
    if (pSeries == NULL || m_pChart == NULL) return;
    pSeries->OnCalcScreenPoints();
    const int nLast = pSeries->GetMaxDataPointIndex();
    for (int i = std::max(0, pSeries->GetMinDataPointIndex()); i <= nLast; ++i) {
        CQelPChartDataPoint* pPoint = pSeries->GetDataPointAt(i);
        if (pPoint == NULL) continue;
        OnCalcDataPointBounds(pPoint, rectDiagram, pSeries, i);
        pSeries->SetDataLabelRect(i, CQelPRect());
        pPoint->dataLabelAngle = -1;
        pPoint->showDataLabel = TRUE;
        const QelPChartFormatSeries* pFormat = pSeries->GetDataPointFormat(i);
        if (pFormat != NULL && pFormat->dataLabel.options.show)
            OnCalcDataLabelRect(pGM, pPoint, rectDiagram, pSeries, i);
        // A 3-D shape's sides follow its corners as they now lie.
        if (m_pChart->IsChart3D() && pPoint->GetShape3D() != NULL)
            pPoint->GetShape3D()->RecalcSides(m_pChart->GetDiagram3D());
    }
}

void CQelPBaseChartImpl::OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram,
                                               CQelPChartSeries* pSeries, int nIndex) {
    (void)rectDiagram;
    if (pPoint == NULL || pSeries == NULL || IsPointEmpty(pSeries, nIndex)) return;
    const CQelPPoint pt = pSeries->GetDataPointScreenPoint(nIndex, 0);
    pSeries->SetDataPointBounds(nIndex, CQelPRect(pt.x, pt.y, pt.x, pt.y));
}

CQelPPoint CQelPBaseChartImpl::GetMarkerPoint(CQelPChartDataPoint* pPoint, CQelPChartSeries* pSeries, int nIndex) {
    (void)pPoint;
    return pSeries != NULL ? pSeries->GetDataPointScreenPoint(nIndex, 0) : CQelPPoint();
}

void CQelPBaseChartImpl::GetDataLabelText(CQelPChartSeries* pSeries, int nIndex, const QelPChartFormatSeries& format,
                                          CString& strText) {
    strText.Empty();
    if (pSeries->GetDataPointDataLabelText(nIndex, strText) && !strText.IsEmpty()) return;
    strText.Empty();
    const int nContent = format.dataLabel.options.content != 0 ? format.dataLabel.options.content
                                                               : QelPChartDataLabelOptions::ContentYValue;
    pSeries->FormatDataPointText(nIndex, (DWORD)nContent, strText);
}

CQelPSize CQelPBaseChartImpl::OnGetDataLabelSize(CQelPGraphicsManager* pGM, const CString& strText,
                                                 CQelPChartDataPoint* pPoint, CQelPChartSeries* pSeries, int nIndex) {
    if (pPoint == NULL || pSeries == NULL || pGM == NULL) return CQelPSize();
    const QelPChartFormatSeries* pFormat = pSeries->GetDataPointFormat(nIndex);
    if (pFormat == NULL) return CQelPSize();
    const QelPChartFormatDataLabel& label = pFormat->dataLabel;
    const QelPChartDataLabelOptions& options = label.options;
    const CQelPSize key = options.showLegendKey ? GetLegendKeySize(pSeries, nIndex) : CQelPSize();
    CQelPSize text = pGM->GetTextSize(strText, label.textFormat);
    BOOL bWrapped = FALSE;
    if (text.height != 0.0 && options.wordWrap && options.maxAspect > 0.0 &&
        options.maxAspect < text.width / text.height && options.wrapDivisor > 0.0) {
        CQelPTextFormat wrapped;
        wrapped.CopyFrom(label.textFormat);
        wrapped.SetWordWrap(TRUE);
        text = pGM->GetTextSize(strText, wrapped, text.width / options.wrapDivisor);
        bWrapped = TRUE;
    }
    pSeries->SetDataLabelWrapped(bWrapped, nIndex);
    const CQelPSize& ratio = label.scaleRatio;
    double w = key.width + text.width + 2.0 * label.innerMargin.width * ratio.width;
    if (key.width > 0.0) w += options.keyGap * std::max(ratio.width, ratio.height);
    const double h = std::max(key.height, text.height) + 2.0 * label.innerMargin.height * ratio.height;
    return CQelPSize(w, h);
}

BOOL CQelPBaseChartImpl::PrepareDataLabel(CQelPGraphicsManager* pGM, CQelPChartDataPoint* pPoint,
                                          const CQelPRect& rectDiagram, CQelPChartSeries* pSeries, int nIndex,
                                          QelPChartFormatSeries*& pFormat, CQelPPoint& ptMarker, CQelPRect& rectBounds,
                                          CString& strText, CQelPSize& size) {
    if (m_pChart == NULL || pSeries == NULL || pPoint == NULL || IsPointEmpty(pSeries, nIndex) || !HasAnyValue(pPoint))
        return FALSE;
    pFormat = pSeries->GetDataPointFormat(nIndex);
    if (pFormat == NULL || !pFormat->dataLabel.options.show || !pPoint->showDataLabel) return FALSE;
    ptMarker = GetMarkerPoint(pPoint, pSeries, nIndex);
    rectBounds = pSeries->GetDataPointBounds(nIndex);
    if (!m_pChart->IsChart3D()) {
        if (!rectDiagram.PtInRect(ptMarker)) return FALSE;
        if (!GetSeriesAxesRect(pSeries).PtInRect(rectBounds.TopLeft())) return FALSE;
    }
    GetDataLabelText(pSeries, nIndex, *pFormat, strText);
    if (!m_pChart->OnCalcDataLabelSize(pGM, pSeries, nIndex, strText, size))
        size = OnGetDataLabelSize(pGM, strText, pPoint, pSeries, nIndex);
    return TRUE;
}

void CQelPBaseChartImpl::OnCalcDataLabelRect(CQelPGraphicsManager* pGM, CQelPChartDataPoint* pPoint,
                                             const CQelPRect& rectDiagram, CQelPChartSeries* pSeries, int nIndex) {
    QelPChartFormatSeries* pFormat = NULL;
    CQelPPoint ptMarker;
    CQelPRect rectBounds;
    CString strText;
    CQelPSize size;
    if (!PrepareDataLabel(pGM, pPoint, rectDiagram, pSeries, nIndex, pFormat, ptMarker, rectBounds, strText, size))
        return;
    const BOOL b3D = m_pChart->IsChart3D();
    const CQelPPoint ptAnchor = b3D ? rectBounds.TopLeft() : ptMarker;
    const int nCategory = m_pChart->GetChartCategory();
    CQelPPoint c = ptAnchor;
    const BOOL bCentred = pFormat->dataLabel.options.position == 1 ||
                          (pSeries->IsStacked() && (nCategory == 21 || nCategory == 22 || nCategory == 24));
    if (!bCentred) {
        // An angle left unset (-1) points straight up; others as given, so
        // -45 points up and left.
        double dblAngle = pSeries->GetDataLabelAngle(nIndex);
        if (dblAngle == -1.0) dblAngle = 0.0;
        const double a = dblAngle * M_PI / 180.0;
        const QelPChartFormatMarker& marker = pFormat->marker;
        const double m = std::max(marker.scaleRatio.width, marker.scaleRatio.height) * marker.size * 0.5;
        const double b = pSeries->GetDataLabelDistance(nIndex) + m;
        c = CQelPPoint(ptAnchor.x + (b + size.width / 2.0) * sin(a), ptAnchor.y - (b + size.height / 2.0) * cos(a));
    }
    const CQelPRect rect(c.x - size.width / 2.0, c.y - size.height / 2.0, c.x + size.width / 2.0,
                         c.y + size.height / 2.0);
    SetDataLabelRect(pSeries, nIndex, rect, ptAnchor);
}

void CQelPBaseChartImpl::KeepRectInside(CQelPRect& rect, const CQelPRect& b, BOOL bForceHorizontal,
                                        BOOL bForceVertical) {
    if (bForceHorizontal || b.Width() >= rect.Width()) {
        if (rect.left < b.left) rect = QelShiftedRect(rect, b.left - rect.left, 0.0);
        if (rect.right > b.right) rect = QelShiftedRect(rect, b.right - rect.right, 0.0);
    }
    if (bForceVertical || b.Height() >= rect.Height()) {
        if (rect.top < b.top) rect = QelShiftedRect(rect, 0.0, b.top - rect.top);
        if (rect.bottom > b.bottom) rect = QelShiftedRect(rect, 0.0, b.bottom - rect.bottom);
    }
}

void CQelPBaseChartImpl::SetDataLabelRect(CQelPChartSeries* pSeries, int nIndex, CQelPRect rect,
                                          const CQelPPoint& ptAnchor) {
    if (m_pChart == NULL || pSeries == NULL) return;
    if (rect.left > rect.right) std::swap(rect.left, rect.right);
    if (rect.top > rect.bottom) std::swap(rect.top, rect.bottom);
    if (!m_pChart->IsChart3D()) {
        CQelPRect bounds = GetSeriesAxesRect(pSeries);
        bounds = CQelPRect(bounds.left - (rect.Width() + 1.0), bounds.top - rect.Height() / 2.0,
                           bounds.right + rect.Width() + 1.0, bounds.bottom + rect.Height() / 2.0);
        KeepRectInside(rect, bounds, FALSE, FALSE);
    }
    pSeries->SetDataLabelRect(nIndex, rect);
    if (rect.PtInRect(ptAnchor)) {
        pSeries->SetDataPointShapePoints(nIndex, CQelPPoint(), CQelPPoint(), CQelPPoint());
        return;
    }
    const QelPChartFormatSeries* pFormat = pSeries->GetDataPointFormat(nIndex);
    CQelPPoint ptStart, ptEnd;
    if (pFormat != NULL && CalcConnector(rect, ptAnchor, pFormat->dataLabel.options, ptStart, ptEnd))
        pSeries->SetDataPointShapePoints(nIndex, ptStart, ptAnchor, ptEnd);
}

BOOL CQelPBaseChartImpl::CalcConnector(const CQelPRect& r, const CQelPPoint& p,
                                       const QelPChartDataLabelOptions& options, CQelPPoint& s, CQelPPoint& e) const {
    const BOOL bLeader = options.drawConnector, bUnderline = options.bentConnector, bThird = options.labelBox;
    if ((p.x == 0.0 && p.y == 0.0) || r.PtInRect(p) || m_pChart == NULL || m_pChart->IsChart3D() ||
        !(bLeader || bUnderline || bThird))
        return FALSE;
    const double midX = (r.left + r.right) / 2.0, midY = (r.top + r.bottom) / 2.0;
    if (bUnderline && !bThird) {
        if (p.x >= r.right) {
            s = CQelPPoint(r.right, r.bottom), e = CQelPPoint(r.left, r.bottom);
        } else if (p.x <= r.left) {
            s = CQelPPoint(r.left, r.bottom), e = CQelPPoint(r.right, r.bottom);
        } else if (p.y > r.bottom) {
            const BOOL bLeft = r.right - p.x >= p.x - r.left;
            s = CQelPPoint(bLeft ? r.left : r.right, r.bottom), e = CQelPPoint(bLeft ? r.right : r.left, r.bottom);
        } else {
            const BOOL bLeft = fabs(r.right - p.x) >= fabs(p.x - r.left);
            const double cx = bLeft ? r.left : r.right;
            double x = cx;
            if (cx != p.x) {
                const double k = (r.top - p.y) / (cx - p.x);
                if (k != 0.0) x = (r.bottom - (r.top - cx * k)) / k;
            }
            s = CQelPPoint(x, r.bottom), e = CQelPPoint(bLeft ? r.right : r.left, r.bottom);
        }
        return TRUE;
    }
    if (p.x > r.right || p.x < r.left) {
        const double x = p.x > r.right ? r.right : r.left;
        s = CQelPPoint(x, p.y > r.bottom ? r.bottom : (p.y < r.top ? r.top : midY));
    } else {
        s = CQelPPoint(midX, p.y > r.bottom ? r.bottom : r.top);
    }
    e = s;
    return TRUE;
}

void CQelPBaseChartImpl::OnDrawDataLabels(CQelPGraphicsManager* pGM, CQelPChartSeries* pSeries) {
    if (m_pChart == NULL || pSeries == NULL) return;
    const int nLast = pSeries->GetMaxDataPointIndex();
    for (int i = std::max(0, pSeries->GetMinDataPointIndex()); i <= nLast; ++i) {
        CQelPChartDataPoint* pPoint = pSeries->GetDataPointAt(i);
        if (pPoint == NULL) continue;
        const QelPChartFormatSeries* pFormat = pSeries->GetDataPointFormat(i);
        if (pFormat == NULL || !pFormat->dataLabel.options.show || !pPoint->showDataLabel) continue;
        CString strText;
        GetDataLabelText(pSeries, i, *pFormat, strText);
        OnDrawDataLabel(pGM, strText, pSeries, i, pPoint, *pFormat);
    }
}

void CQelPBaseChartImpl::OnDrawDataLabel(CQelPGraphicsManager* pGM, const CString& strText, CQelPChartSeries* pSeries,
                                         int nIndex, CQelPChartDataPoint* pPoint, const QelPChartFormatSeries& format) {
    if (m_pChart == NULL || pSeries == NULL || pPoint == NULL || !format.dataLabel.options.show || strText.IsEmpty() ||
        !pPoint->showDataLabel)
        return;
    const CQelPRect rect = pSeries->GetDataLabelRect(nIndex);
    if (!m_pChart->IsChart3D()) {
        if (rect.IsRectEmpty()) return;
        CQelPRect bounds = GetSeriesAxesRect(pSeries);
        bounds = CQelPRect(bounds.left - (rect.Width() + 2.0), bounds.top - rect.Height() / 2.0,
                           bounds.right + rect.Width() + 2.0, bounds.bottom + rect.Height() / 2.0);
        if (!RectsMeet(rect, bounds)) return;
    }
    m_pChart->OnDrawDataLabel(pGM, rect, strText, pSeries, nIndex);
}

// --- markers, legend keys, error bars ------------------------------------------

void CQelPBaseChartImpl::OnDrawMarkers(CQelPGraphicsManager* pGM, CQelPChartSeries* pSeries,
                                       const CQelPRect& rectDiagram) {
    if (m_pChart == NULL || pSeries == NULL) return;
    ChartSeriesAnimationScope scope(pGM, pSeries, rectDiagram, m_rectClip);
    const int nLast = pSeries->GetMaxDataPointIndex();
    for (int i = std::max(0, pSeries->GetMinDataPointIndex()); i <= nLast; ++i) {
        CQelPChartDataPoint* pPoint = pSeries->GetDataPointAt(i);
        if (pPoint == NULL || IsPointEmpty(pSeries, i)) continue;
        const QelPChartFormatSeries* pFormat = pSeries->GetDataPointFormat(i);
        if (pFormat == NULL || !pFormat->marker.show) continue;
        OnDrawMarker(pGM, pSeries, i, pPoint, *pFormat, rectDiagram);
    }
}

void CQelPBaseChartImpl::OnDrawMarker(CQelPGraphicsManager* pGM, CQelPChartSeries* pSeries, int nIndex,
                                      CQelPChartDataPoint* pPoint, const QelPChartFormatSeries& format,
                                      const CQelPRect& rectDiagram) {
    if (m_pChart == NULL || pSeries == NULL) return;
    const CQelPPoint pt = GetMarkerPoint(pPoint, pSeries, nIndex);
    if (!rectDiagram.PtInRect(pt)) return;
    m_pChart->OnDrawMarker(pGM, pt, format.marker, pSeries, nIndex, FALSE);
}

void CQelPBaseChartImpl::OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                         const QelPChartFormatSeries& format, CQelPChartSeries* pSeries, int nIndex) {
    if (m_pChart == NULL || pGM == NULL) return;
    QelPSeriesColorsPtr colors;
    if (pSeries != NULL) pSeries->PrepareColors(colors, nIndex);
    const CQelPBrush* pFill = &format.marker.brushes[0];
    if (pFill->IsEmpty() && colors.brushes[QelPSeriesColors::MarkerFill] != NULL)
        pFill = colors.brushes[QelPSeriesColors::MarkerFill];
    m_pChart->DrawRect(pGM, rect, *pFill, CQelPBrush(), 0.0, NULL, FALSE, TRUE);
}

void CQelPBaseChartImpl::OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const CQelPBrush& brFill,
                                             CQelPChartSeries* pSeries) {
    (void)pSeries;
    if (m_pChart == NULL || pGM == NULL) return;
    m_pChart->DrawRect(pGM, rect, brFill, CQelPBrush(), 0.0, NULL, FALSE, TRUE);
}

// --- stand-alone legend cell keys -------------------------------------------

CQelPSize CQelPBaseChartImpl::GetLegendCellKeySize(const QelPChartFormatLegendCell& cell,
                                                   CQelPChartSeries* pSeries) const {
    return GetLegendCellKeySize(cell.scaleRatio, pSeries);
}

void CQelPBaseChartImpl::OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                             const QelPChartFormatLegendCell& cell, CQelPChartSeries* pSeries) {
    OnDrawLegendCellKey(pGM, rect, cell.seriesFill, pSeries);
}

void CQelPBaseChartImpl::OnDrawErrorBars(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                         CQelPChartSeries* pSeries) {
    if (m_pChart == NULL || pSeries == NULL) return;
    ChartSeriesAnimationScope scope(pGM, pSeries, rectDiagram, m_rectClip);
    OnDrawErrorBarsRange(pGM, rectDiagram, pSeries, std::max(0, pSeries->GetMinDataPointIndex()),
                         pSeries->GetMaxDataPointIndex());
}

void CQelPBaseChartImpl::OnDrawErrorBarsRange(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                              CQelPChartSeries* pSeries, int nFirst, int nLast) {
    (void)rectDiagram;
    if (m_pChart == NULL || pSeries == NULL || pGM == NULL) return;
    const CQelPChartSeries* pBars = pSeries->m_pErrorBars;
    if (pBars == NULL) return;
    const int nFlags = pBars->IsKindOf(RUNTIME_CLASS(CQelPChartErrorBarsSeries))
                           ? static_cast<const CQelPChartErrorBarsSeries*>(pBars)->GetBarFlags()
                           : 0xFFFF;
    const CQelPChartAxis* pX = pSeries->GetRelatedAxis(0);
    const CQelPChartAxis* pY = pSeries->GetRelatedAxis(1);
    if (pX == NULL || pY == NULL) return;
    const BOOL bVerticalX = pX->IsVertical();
    const BOOL bPolar = m_pChart->GetChartCategory() == 16;
    for (int i = std::max(0, nFirst); i <= nLast && i < pSeries->GetDataPointCount(); ++i) {
        if (pBars->GetDataPointAt(i) == NULL || IsPointEmpty(pSeries, i)) continue;
        const QelPChartFormatSeries* pFormat = pSeries->GetDataPointFormat(i);
        if (pFormat == NULL) continue;
        // From the point's value as the bars see it (their common value
        // where set) to the ends the screen pass placed.
        const CQelPPoint origin = GetErrorBarOrigin(pSeries->GetDataLabelScreenPoint(i), pSeries, i);
        const double hh = pFormat->marker.size * 0.5 * pFormat->marker.scaleRatio.width;
        const double hv = pFormat->marker.size * 0.5 * pFormat->marker.scaleRatio.height;
        struct Bar {
            int bit;
            int component;
        } const kBars[] = {{2, 0}, {1, 3}};
        for (const Bar& bar : kBars) {
            if ((nFlags & bar.bit) == 0) continue;
            const CQelPChartValue v = pBars->GetDataPointValue(i, bar.component);
            if (v.empty) continue;
            const int nSlot = bar.component == 0 ? 0 : 1;
            CQelPPoint end = origin;
            if (pBars->GetDataPointScreenPointCount(i) > nSlot) {
                end = pBars->GetDataPointScreenPoint(i, nSlot);
            } else if (bPolar) {
                continue;
            } else {
                // Bars the screen pass did not place (a plain series attached
                // as bars): the value's position on the Y axis.
                (bVerticalX ? end.x : end.y) = pY->ValueToPosition(v.value);
            }
            end = GetErrorBarOrigin(end, pSeries, i);
            m_pChart->OnDrawChartSeriesLine(pGM, origin, end, pSeries, i);
            if ((nFlags & 4) == 0) continue;
            CQelPPoint c1 = end, c2 = end;
            if (bPolar) {
                const double dx = end.x - origin.x, dy = origin.y - end.y;
                double a = dy == 0.0 ? (dx < 0.0 ? -M_PI : 0.0) : atan2(dy, dx);
                a += M_PI / 2.0;
                c1 = CQelPPoint(end.x + hh * cos(a), end.y - hh * sin(a));
                c2 = CQelPPoint(end.x - hh * cos(a), end.y + hh * sin(a));
            } else if (bVerticalX) {
                if (hv <= 0.0) continue;
                c1.y -= hv, c2.y += hv;
            } else {
                if (hh <= 0.0) continue;
                c1.x -= hh, c2.x += hh;
            }
            if (c1.x == c2.x && c1.y == c2.y) continue;
            m_pChart->OnDrawChartSeriesLine(pGM, c1, c2, pSeries, i);
        }
    }
}
