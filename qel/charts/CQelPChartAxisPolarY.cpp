#include <math.h>

#include "CQelPChartAxisPolarX.h"
#include "CQelPChartAxisPolarY.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEllipse.h"

IMPLEMENT_DYNCREATE(CQelPChartAxisPolarY, CQelPChartAxisY)

CQelPChartAxisPolarY::CQelPChartAxisPolarY() : CQelPChartAxisPolarY(-1, PositionNone, NULL) {}

CQelPChartAxisPolarY::CQelPChartAxisPolarY(int nAxisId, int nPosition, CQelPChartVisualObject* pChart)
    : CQelPChartAxisY(nAxisId, nPosition, pChart) {
    CQelPChartAxisPolarY::ResetToDefaults();
}

void CQelPChartAxisPolarY::ResetToDefaults() {
    CQelPChartAxisY::ResetToDefaults();
    m_bCircularGrid = TRUE;
    m_bAlignLabelsToUnit = FALSE;
}

CQelPChartAxis* CQelPChartAxisPolarY::GetCrossAxis() const {
    if (m_pCrossAxis != NULL) return m_pCrossAxis;
    return m_pChart != NULL ? m_pChart->GetChartAxis(CQelPChartVisualObject::AxisPolarX) : NULL;
}

void CQelPChartAxisPolarY::DrawCircularGridLines(CQelPGraphicsManager* pGM, BOOL bMajor) {
    if (m_pChart == NULL || pGM == NULL || !IsAxisVisible() || !(bMajor ? m_bShowMajorGrid : m_bShowMinorGrid)) return;
    CQelPChartAxisPolarX* pAngular = DYNAMIC_DOWNCAST(CQelPChartAxisPolarX, GetCrossAxis());
    if (pAngular == NULL) return;
    const double dblStep = bMajor ? m_dblMajorUnit : m_dblMinorUnit;
    const double dblMin = m_dblMinDisplayedValue, dblMax = m_dblMaxDisplayedValue;
    if (!(dblStep > 0.0) || !(dblMax > dblMin)) return;
    const BOOL bLog = IsLogarithmic();
    if (bLog && (!bMajor || !(dblMin > 0.0) || !(m_dblLogBase > 1.0))) return;
    const CQelPPoint ptOrigin = m_bReverseOrder ? m_ptAxisEnd : m_ptAxisStart;
    const QelPChartFormatLine& format = bMajor ? m_majorGridFormat : m_minorGridFormat;
    const double dblLimit = dblMax + dblStep * 1e-9;
    // Values by whole steps from the minimum; on a logarithmic axis the
    // powers of the unit from the minimum's.
    const int nFirst = (!bLog && !m_bReverseOrder) ? 1 : 0;
    const double dblFirstPower = bLog ? floor(log(dblMin) / log(dblStep > 1.0 ? dblStep : m_dblLogBase) + 1e-9) : 0.0;
    for (int i = nFirst; i < 100000; ++i) {
        const double dblValue =
            bLog ? pow(dblStep > 1.0 ? dblStep : m_dblLogBase, dblFirstPower + i) : dblMin + i * dblStep;
        if (dblValue > dblLimit * (bLog ? 1.0 + 1e-9 : 1.0)) break;
        const double r = fabs(ValueToPosition(dblValue, TRUE, TRUE) - ptOrigin.y);
        if (m_bCircularGrid) {
            m_pChart->OnDrawCircularGridLine(pGM, CQelPEllipse(ptOrigin, r, r), this, dblValue, format, bMajor);
            continue;
        }
        if (pAngular->IsNumericScale()) {
            const double dblUnit = pAngular->m_dblMajorUnit;
            if (!(dblUnit > 0.0)) return;
            for (int k = 0;; ++k) {
                const double a = pAngular->m_dblMinDisplayedValue + k * dblUnit;
                if (!(a < pAngular->m_dblMaxDisplayedValue)) break;
                m_pChart->OnDrawGridLine(pGM, CQelPChartAxisPolarX::PointAtAngle(ptOrigin, r, a),
                                         CQelPChartAxisPolarX::PointAtAngle(ptOrigin, r, a + dblUnit), this, dblValue,
                                         format, bMajor);
            }
        } else {
            for (int k = 0; k < pAngular->m_nCategoryCount; ++k)
                m_pChart->OnDrawGridLine(
                    pGM, CQelPChartAxisPolarX::PointAtAngle(ptOrigin, r, pAngular->GetAngleFromIndex(k)),
                    CQelPChartAxisPolarX::PointAtAngle(ptOrigin, r, pAngular->GetAngleFromIndex(k + 1)), this, dblValue,
                    format, bMajor);
        }
    }
}
