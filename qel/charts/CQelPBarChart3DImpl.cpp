#include <algorithm>

#include "CQelPBarChart3DImpl.h"
#include "CQelPChartAxis.h"
#include "CQelPChartDataPoint.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartSeries.h"
#include "CQelPChartShape3D.h"
#include "CQelPChartVisualObject.h"

IMPLEMENT_DYNCREATE(CQelPBarChart3DImpl, CQelPBarChartImpl)

namespace {
CQelPRect NormalizedSide(const CQelPChartShape3D& shape, int nSide) {
    if (nSide >= shape.m_sides.GetSize()) return CQelPRect();
    const CQelPRect& r = shape.m_sides[nSide].m_rectBounds;
    return CQelPRect(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                     std::max(r.top, r.bottom));
}
}  // namespace

void CQelPBarChart3DImpl::OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram,
                                                CQelPChartSeries* pSeries, int nIndex) {
    if (pPoint == NULL || pSeries == NULL || m_pChart == NULL) return;
    const CQelPRect rect = CalcBarBounds(pSeries, nIndex, rectDiagram, TRUE);
    pSeries->SetDataPointBounds(nIndex, rect);
    CQelPChartDiagram3D* pDiagram = m_pChart->GetDiagram3D();
    if (pDiagram == NULL) return;
    pSeries->SetDataPointShape3D(NULL, nIndex);
    const CQelPChartAxis* pX = pSeries->GetRelatedAxis(CQelPChartSeries::AxisX);
    if (pSeries->IsDataPointEmpty(nIndex) || pX == NULL) return;
    const BOOL bGrouped = m_pChart->IsGrouped3D();
    const double t = pX->IsVertical() ? rect.Height() : rect.Width();
    const double dblHalfUnit = pX->GetScaleUnitSize() * 0.5;
    if (pDiagram->m_dblDepthFactor == 0.0) {
        if (!bGrouped)
            m_pChart->SetThickness3D(dblHalfUnit);
        else
            pDiagram->SetThickness((t * pDiagram->GetDepthScale() + t) * 0.5);
    }
    const CQelPPoint P = pSeries->GetDataPointScreenPoint(nIndex, 0);
    CQelPChartShape3DCube* pCube = bGrouped ? new CQelPChartShape3DCube(rect, 0.0, t)
                                            : new CQelPChartShape3DCube(rect, P.z, GetDepthOffset3D(dblHalfUnit));
    pCube->m_pSeries = pSeries;
    pCube->m_nDataPointIndex = nIndex;
    pDiagram->TransformShape(pCube, TRUE);
    pSeries->SetDataPointShape3D(pCube, nIndex);
    const double dblAngle = pDiagram->GetXRotation();
    pSeries->SetDataPointBounds(nIndex, NormalizedSide(*pCube, dblAngle <= 90.0 || dblAngle >= 270.0 ? 5 : 0));
}

CQelPPoint CQelPBarChart3DImpl::GetMarkerPoint(CQelPChartDataPoint* pPoint, CQelPChartSeries* pSeries, int nIndex) {
    (void)pPoint;
    const CQelPChartDiagram3D* pDiagram = m_pChart != NULL ? m_pChart->GetDiagram3D() : NULL;
    if (pDiagram == NULL || pSeries == NULL) return CQelPPoint();
    return pDiagram->TransformPoint(pSeries->GetDataPointScreenPoint(nIndex, 0));
}
