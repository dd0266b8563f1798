#include <math.h>

#include "CQelPChartAxisPolarX.h"
#include "CQelPChartVisualObject.h"

IMPLEMENT_DYNCREATE(CQelPChartAxisPolarX, CQelPChartAxisX)

CQelPChartAxisPolarX::CQelPChartAxisPolarX() : CQelPChartAxisPolarX(-1, PositionNone, NULL) {}

CQelPChartAxisPolarX::CQelPChartAxisPolarX(int nAxisId, int nPosition, CQelPChartVisualObject* pChart)
    : CQelPChartAxisX(nAxisId, nPosition, pChart) {
    CQelPChartAxisPolarX::ResetToDefaults();
}

void CQelPChartAxisPolarX::ResetToDefaults() {
    CQelPChartAxisX::ResetToDefaults();
    m_dblMajorUnit = 15.0;
    m_dblMinorUnit = 3.0;
    m_nMinorCount = 5;
    m_dblMinDisplayedValue = 0.0;
    m_dblMaxDisplayedValue = 360.0;
    m_bLabelAngles = FALSE;
    m_bGridFormat = FALSE;
}

CQelPChartAxis* CQelPChartAxisPolarX::GetCrossAxis() const {
    if (m_pCrossAxis != NULL) return m_pCrossAxis;
    return m_pChart != NULL ? m_pChart->GetChartAxis(CQelPChartVisualObject::AxisPolarY) : NULL;
}

void CQelPChartAxisPolarX::GetCenterAndRadius(CQelPPoint& ptCenter, double& dblRadius) const {
    ptCenter = CQelPPoint();
    dblRadius = 0.0;
    const CQelPChartAxis* pRadial = GetCrossAxis();
    if (pRadial == NULL) return;
    ptCenter = pRadial->m_bReverseOrder ? pRadial->m_ptAxisEnd : pRadial->m_ptAxisStart;
    dblRadius = fabs(pRadial->GetAxisLength());
}

double CQelPChartAxisPolarX::GetAngleFromIndex(int nIndex) const {
    if (IsNumericScale()) return nIndex * m_dblMajorUnit;
    return m_nCategoryCount > 0 ? nIndex * 360.0 / m_nCategoryCount : 0.0;
}

CQelPPoint CQelPChartAxisPolarX::PointAtAngle(const CQelPPoint& ptCenter, double dblRadius, double dblAngle) {
    const double a = dblAngle * 3.14159265358979323846 / 180.0;
    return CQelPPoint(ptCenter.x + dblRadius * sin(a), ptCenter.y - dblRadius * cos(a));
}

void CQelPChartAxisPolarX::DrawRadialGridLines(CQelPGraphicsManager* pGM, BOOL bMajor) {
    if (m_pChart == NULL || pGM == NULL) return;
    CQelPPoint ptCenter;
    double dblRadius = 0.0;
    GetCenterAndRadius(ptCenter, dblRadius);
    const BOOL bNumeric = IsNumericScale();
    if (dblRadius == 0.0 || !(bMajor ? m_bShowMajorGrid : m_bShowMinorGrid) || !IsAxisVisible()) return;
    if (!bNumeric && (!bMajor || m_nCategoryCount <= 0)) return;
    const double dblStep = bNumeric ? (bMajor ? m_dblMajorUnit : m_dblMinorUnit) : 360.0 / m_nCategoryCount;
    if (!(dblStep > 0.0)) return;
    const double dblStart = bNumeric ? m_dblMinDisplayedValue : 0.0;
    const double dblEnd = bNumeric ? m_dblMaxDisplayedValue : 360.0;
    const QelPChartFormatLine& format = bMajor ? m_majorGridFormat : m_minorGridFormat;
    // Angles from the start by whole steps, so that no sum drifts past the end.
    for (int i = 0;; ++i) {
        const double dblAngle = dblStart + i * dblStep;
        if (!(dblAngle < dblEnd)) break;
        m_pChart->OnDrawGridLine(pGM, ptCenter, PointAtAngle(ptCenter, dblRadius, dblAngle), this,
                                 bNumeric ? dblAngle : (double)i, format, bMajor);
    }
}
