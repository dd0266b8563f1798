// The 3-D geometry of an axis: its line on the diagram's box, points along
// it, grid lines on the wall behind it and the rectangles of its labels.
#include <math.h>

#include "CQelPChartAxis.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartVisualObject.h"

namespace {
const double kAxis3DPi = 3.14159265358979323846;

CQelPPoint DiagramCentre(const CQelPChartDiagram3D* pDiagram) {
    const CQelPRect& r = pDiagram->m_rectDiagram;
    return CQelPPoint((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
}
}  // namespace

// The coordinate of the axis' own dimension in a 3-D point.
static double& AxisCoordinate(CQelPPoint& pt, int nDimension, BOOL bVertical) {
    if (nDimension == 2) return pt.z;
    return bVertical ? pt.y : pt.x;
}

void CQelPChartAxis::Calc3DAxisLine(const CQelPRect& rectPlot, BOOL bUseCrossing) {
    (void)rectPlot;
    if (m_pChart == NULL || !m_pChart->IsChart3D()) return;
    const CQelPChartDiagram3D* pDiagram = m_pChart->GetDiagram3D();
    if (pDiagram == NULL) return;
    if (!bUseCrossing) {
        pDiagram->GetAxisLine(m_nAxisId, m_ptAxisStart3D, m_ptAxisEnd3D);
    } else {
        const double c = GetCrossingValue(TRUE);
        if (IsVertical())
            m_ptAxisStart3D.x = m_ptAxisEnd3D.x = c;
        else
            m_ptAxisStart3D.y = m_ptAxisEnd3D.y = c;
    }
    const CQelPPoint ptCentre = DiagramCentre(pDiagram);
    m_ptAxisStart = pDiagram->TransformPoint(m_ptAxisStart3D, ptCentre, TRUE);
    m_ptAxisEnd = pDiagram->TransformPoint(m_ptAxisEnd3D, ptCentre, TRUE);
    const double dx = m_ptAxisEnd.x - m_ptAxisStart.x, dy = m_ptAxisEnd.y - m_ptAxisStart.y;
    m_dblAxisLength3D = sqrt(dx * dx + dy * dy);
}

CQelPPoint CQelPChartAxis::ValueTo3DPoint(double dblCoordinate, BOOL bFromEdge) const {
    const CQelPChartDiagram3D* pDiagram = m_pChart != NULL ? m_pChart->GetDiagram3D() : NULL;
    if (pDiagram == NULL) return CQelPPoint();
    CQelPPoint pt = bFromEdge ? pDiagram->GetEdgeCorner(m_nAxisId, 0) : m_ptAxisStart3D;
    AxisCoordinate(pt, GetDimension(), IsVertical()) = dblCoordinate;
    return pt;
}

BOOL CQelPChartAxis::Get3DGridLine(double dblValue, CQelPPoint& pt1, CQelPPoint& pt2) const {
    const CQelPChartDiagram3D* pDiagram = m_pChart != NULL ? m_pChart->GetDiagram3D() : NULL;
    if (pDiagram == NULL || !m_pChart->IsChart3D()) return FALSE;
    const double c = ValueToPosition(dblValue, TRUE, TRUE);
    CQelPPoint a = pDiagram->GetEdgeCorner(m_nAxisId, 1);
    CQelPPoint b = pDiagram->GetEdgeCorner(m_nAxisId, 2);
    AxisCoordinate(a, GetDimension(), IsVertical()) = c;
    AxisCoordinate(b, GetDimension(), IsVertical()) = c;
    const CQelPPoint ptCentre = DiagramCentre(pDiagram);
    pt1 = pDiagram->TransformPoint(a, ptCentre, TRUE);
    pt2 = pDiagram->TransformPoint(b, ptCentre, TRUE);
    return TRUE;
}

CQelPRect CQelPChartAxis::CalcLabelRect3D(const CQelPPoint& a, const CQelPSize& size) const {
    const CQelPChartDiagram3D* pDiagram = m_pChart != NULL ? m_pChart->GetDiagram3D() : NULL;
    if (pDiagram == NULL || !m_pChart->IsChart3D()) return CQelPRect();
    const double o = GetLabelOffset();
    const double w = size.width, h = size.height;
    const double mx = m_labelsFormat.innerMargin.width * m_labelsFormat.scaleRatio.width;
    const double my = m_labelsFormat.innerMargin.height * m_labelsFormat.scaleRatio.height;
    if (IsVertical()) {
        const double x = pDiagram->GetXRotation();
        const double top = a.y - h / 2.0 - my, bottom = a.y + h / 2.0 + my;
        if (x >= 90.0 && x < 270.0) return CQelPRect(a.x + o, top, a.x + w + o, bottom);
        return CQelPRect(a.x - w - o, top, a.x - o, bottom);
    }
    double dblAngle;
    if (m_ptAxisStart.x == m_ptAxisEnd.x)
        dblAngle = m_ptAxisStart.y > m_ptAxisEnd.y ? 90.0 : -90.0;
    else
        dblAngle = atan((m_ptAxisStart.y - m_ptAxisEnd.y) / (m_ptAxisStart.x - m_ptAxisEnd.x)) * 180.0 / kAxis3DPi;
    const CQelPRect& r = pDiagram->m_rectDiagram;
    const double c = (r.left + r.right) / 2.0 + pDiagram->m_ptScreenOffset.x;
    const BOOL bLeftOf = m_ptAxisStart.x < c && m_ptAxisEnd.x < c;
    const BOOL bRightOf = m_ptAxisStart.x > c && m_ptAxisEnd.x > c;
    if ((dblAngle >= 55.0 && dblAngle <= 90.0 && !bRightOf) || bLeftOf) {
        const double d = o * cos(dblAngle * kAxis3DPi / 180.0);
        return CQelPRect(a.x - w - o - mx, a.y - h / 2.0 + d, a.x - o + mx, a.y + h / 2.0 + d);
    }
    if ((dblAngle >= -90.0 && dblAngle < -55.0) || bRightOf) {
        const double d = o * cos(fabs(dblAngle) * kAxis3DPi / 180.0);
        return CQelPRect(a.x + o - mx, a.y - h / 2.0 + d, a.x + w + o + mx, a.y + h / 2.0 + d);
    }
    return CQelPRect(a.x - w / 2.0 - mx, a.y + o, a.x + w / 2.0 + mx, a.y + h + o);
}
