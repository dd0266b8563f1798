#include <algorithm>

#include "CQelPChartAxis.h"
#include "CQelPChartDataPoint.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartSeries.h"
#include "CQelPChartShape3D.h"
#include "CQelPChartVisualObject.h"
#include "CQelPLineChart3DImpl.h"
#include "QelPChartFormatSeries.h"

IMPLEMENT_DYNCREATE(CQelPLineChart3DImpl, CQelPLineChartImpl)

void CQelPLineChart3DImpl::OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram,
                                                 CQelPChartSeries* pSeries, int nIndex) {
    (void)rectDiagram;
    if (pPoint == NULL || pSeries == NULL || m_pChart == NULL) return;
    CQelPChartDiagram3D* pDiagram = m_pChart->GetDiagram3D();
    const CQelPChartAxis* pX = pSeries->GetRelatedAxis(CQelPChartSeries::AxisX);
    const CQelPChartAxis* pZ = pSeries->GetRelatedAxis(CQelPChartSeries::AxisZ);
    if (pDiagram == NULL || pX == NULL || pZ == NULL) return;
    const CQelPRect rectPrev = pSeries->GetDataPointBounds(nIndex);
    pSeries->SetDataPointShape3D(NULL, nIndex);
    const BOOL bEmpty = pSeries->IsDataPointEmpty(nIndex);
    const int nCount = pSeries->GetDataPointCount();
    int j = nIndex + 1;
    BOOL bAttach = TRUE;
    if (j < nCount && pSeries->IsDataPointEmpty(j)) {
        if (pSeries->m_nEmptyPointMode == 2)
            bAttach = FALSE;
        else
            while (j < nCount && pSeries->IsDataPointEmpty(j)) ++j;
    }
    const CQelPPoint P = pSeries->GetDataPointScreenPoint(nIndex, 0);
    const CQelPPoint Q = pSeries->GetDataPointScreenPoint(std::min(j, nCount - 1), 0);
    const double z = m_pChart->IsGrouped3D() ? 0.0 : P.z;
    const double dblDepth = GetDepthOffset3D(pZ->GetScaleUnitSize() * 0.5);
    m_pChart->SetThickness3D(pX->GetScaleUnitSize() * 0.5);
    const QelPChartFormatSeries* pFormat = pSeries->GetDataPointFormat(nIndex);
    const double dblHeight = -0.01 * (pFormat != NULL ? pFormat->line3DWidth : 0.0);
    CQelPChartShape3DCube* pCube = new CQelPChartShape3DCube(P, Q, dblHeight, z, dblDepth);
    pCube->m_pSeries = pSeries;
    pCube->m_nDataPointIndex = nIndex;
    pDiagram->TransformShape(pCube, TRUE);
    CQelPRect r;
    if (pCube->m_sides.GetSize() > 2) r = pCube->m_sides[2].m_rectBounds;
    const double dblAngle = pDiagram->GetXRotation();
    if (dblAngle > 90.0 && dblAngle < 270.0) {
        r.left = rectPrev.right;
        r.top = rectPrev.bottom;
    } else {
        r.right = rectPrev.left;
        r.bottom = rectPrev.top;
    }
    pSeries->SetDataPointBounds(nIndex, r);
    if (!bEmpty && j != nCount && bAttach)
        pSeries->SetDataPointShape3D(pCube, nIndex);
    else
        delete pCube;
}
