#include <algorithm>

#include "CQelPAreaChart3DImpl.h"
#include "CQelPChartAreaSeries.h"
#include "CQelPChartAxis.h"
#include "CQelPChartDataPoint.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartSeries.h"
#include "CQelPChartShape3D.h"
#include "CQelPChartVisualObject.h"

IMPLEMENT_DYNCREATE(CQelPAreaChart3DImpl, CQelPAreaChartImpl)

namespace {
// Moves an upper corner that coincides across the axis with the lower one.
const double kAreaNudge = 1.1920928955078125e-7;

CQelPRect NormalizedRect(const CQelPRect& r) {
    return CQelPRect(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                     std::max(r.top, r.bottom));
}
}  // namespace

void CQelPAreaChart3DImpl::OnCalcScreenPositions(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                                 CQelPChartSeries* pSeries) {
    m_nFirstNonEmpty = m_nLastButOneNonEmpty = m_nLastNonEmpty = -1;
    if (pSeries != NULL) {
        for (int i = 0; i < pSeries->GetDataPointCount(); ++i) {
            if (pSeries->IsDataPointEmpty(i)) continue;
            if (m_nFirstNonEmpty < 0) m_nFirstNonEmpty = i;
            m_nLastButOneNonEmpty = m_nLastNonEmpty;
            m_nLastNonEmpty = i;
        }
    }
    CQelPAreaChartImpl::OnCalcScreenPositions(pGM, rectDiagram, pSeries);
}

void CQelPAreaChart3DImpl::OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram,
                                                 CQelPChartSeries* pSeries, int nIndex) {
    (void)rectDiagram;
    if (pPoint == NULL || pSeries == NULL || m_pChart == NULL) return;
    if (nIndex == 0) m_dblAreaDepth = DBL_MAX;
    pSeries->SetDataPointShape3D(NULL, nIndex);
    CQelPChartDiagram3D* pDiagram = m_pChart->GetDiagram3D();
    const CQelPChartAxis* pX = pSeries->GetRelatedAxis(CQelPChartSeries::AxisX);
    const CQelPChartAxis* pY = pSeries->GetRelatedAxis(CQelPChartSeries::AxisY);
    const CQelPChartAxis* pZ = pSeries->GetRelatedAxis(CQelPChartSeries::AxisZ);
    if (pDiagram == NULL || pX == NULL || pY == NULL) return;
    const int nCount = pSeries->GetDataPointCount();
    if (nIndex == m_nLastNonEmpty) {
        const CQelPChartShape3D* pPrev =
            m_nLastButOneNonEmpty >= 0 ? pSeries->GetDataPointShape3D(m_nLastButOneNonEmpty) : NULL;
        if (pPrev != NULL && pPrev->m_sides.GetSize() > 3)
            pSeries->SetDataPointBounds(nIndex, NormalizedRect(pPrev->m_sides[3].m_rectBounds));
        return;
    }
    if (nIndex >= nCount - 1) return;
    const BOOL bEmpty = pSeries->IsDataPointEmpty(nIndex);
    int n = nIndex + 1;
    BOOL bAttach = !bEmpty;
    if (pSeries->m_nEmptyPointMode != 0) {
        while (n < nCount && pSeries->IsDataPointEmpty(n)) ++n;
        if (n >= nCount) n = nCount - 1, bAttach = FALSE;
    }
    const BOOL bVertical = pX->IsVertical();
    const CQelPPoint P = pSeries->GetDataPointScreenPoint(nIndex, 0);
    CQelPPoint Q = pSeries->GetDataPointScreenPoint(n, 0);
    const CQelPChartAreaSeries* pArea = DYNAMIC_DOWNCAST(CQelPChartAreaSeries, pSeries);
    const double dblBase = pY->ValueToPosition(pArea != NULL ? pArea->m_dblOrigin : 0.0);
    const double z = m_pChart->IsGrouped3D() ? 0.0 : P.z;
    const double dblDepth = GetDepthOffset3D((pZ != NULL ? pZ->GetScaleUnitSize() : 0.0) * 0.5);
    m_pChart->SetThickness3D(pX->GetScaleUnitSize() * 0.5);
    const BOOL bBand = pSeries->IsStacked() || pSeries->GetChartType() == CQelPChartSeries::TypeRange;
    CQelPPoint L1, L2;
    if (bBand) {
        L1 = pSeries->GetDataPointScreenPoint(nIndex, 1);
        L2 = pSeries->GetDataPointScreenPoint(std::min(nIndex + 1, nCount - 1), 1);
    } else {
        L1 = L2 = bVertical ? CQelPPoint(dblBase, P.y, P.z) : CQelPPoint(P.x, dblBase, P.z);
        if (bVertical)
            L2.y = Q.y;
        else
            L2.x = Q.x;
    }
    CQelPPoint lowStart = bVertical ? CQelPPoint(L1.x, P.y, L1.z) : CQelPPoint(P.x, L1.y, L1.z);
    CQelPPoint lowEnd = bVertical ? CQelPPoint(L2.x, Q.y, L2.z) : CQelPPoint(Q.x, L2.y, L2.z);
    CQelPPoint upStart = P;
    CQelPPoint upEnd = Q;
    // A face of no height would have no plane.
    const auto Across = [bVertical](CQelPPoint& pt) -> double& { return bVertical ? pt.x : pt.y; };
    if (Across(lowStart) == Across(upEnd)) Across(upEnd) += kAreaNudge;
    if (Across(lowStart) == Across(upStart)) Across(upStart) += kAreaNudge;
    const BOOL bReversed = (pX->m_bReverseOrder != 0) != (pY->m_bReverseOrder != 0);
    if (pSeries->GetChartType() == CQelPChartSeries::TypeRange || bReversed) {
        std::swap(lowStart, upStart);
        std::swap(lowEnd, upEnd);
    }
    CQelPChartShape3DCube* pCube = new CQelPChartShape3DCube(lowStart, lowEnd, upStart, upEnd, z, dblDepth);
    pCube->m_pSeries = pSeries;
    pCube->m_nDataPointIndex = nIndex;
    // Faces where neighbouring segments meet.
    const BOOL bSeveral = m_nFirstNonEmpty >= 0 && m_nLastButOneNonEmpty > m_nFirstNonEmpty;
    if (bSeveral && pCube->m_sides.GetSize() >= 6) {
        const BOOL bFirst = nIndex == m_nFirstNonEmpty;
        const BOOL bLast = nIndex == m_nLastButOneNonEmpty;
        const int nStartSide = bVertical ? (bReversed ? 1 : 4) : 3;
        const int nEndSide = bVertical ? (bReversed ? 4 : 1) : 2;
        if (!bLast) pCube->m_sides[nStartSide].m_bHidden = TRUE;
        if (!bFirst) pCube->m_sides[nEndSide].m_bHidden = TRUE;
    }
    pDiagram->TransformShape(pCube, TRUE);
    CQelPRect r = pCube->m_sides.GetSize() > 2 ? NormalizedRect(pCube->m_sides[2].m_rectBounds) : CQelPRect();
    if (pSeries->IsStacked()) r.top = r.bottom = (r.top + r.bottom) / 2.0;
    pSeries->SetDataPointBounds(nIndex, r);
    if (bAttach)
        pSeries->SetDataPointShape3D(pCube, nIndex);
    else
        delete pCube;
}
