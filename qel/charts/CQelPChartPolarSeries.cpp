#include <math.h>

#include "CQelPChartAxisPolarX.h"
#include "CQelPChartBaseFormula.h"
#include "CQelPChartErrorBarsSeries.h"
#include "CQelPChartPolarSeries.h"
#include "CQelPChartVisualObject.h"

IMPLEMENT_DYNCREATE(CQelPChartPolarSeries, CQelPChartLineSeries)

namespace {
const int kPolarCategory = 16;

// A value set of a radius value and an angle (X) value.
CQelPChartValueArray RadiusAndAngle(const CQelPChartValue& radius, const CQelPChartValue& angle) {
    CQelPChartValueArray values;
    values.SetAtGrow(CQelPChartValue::ComponentY, radius);
    values.SetAtGrow(CQelPChartValue::ComponentX, angle);
    return values;
}
}  // namespace

CQelPChartPolarSeries::CQelPChartPolarSeries() : CQelPChartPolarSeries(NULL) {}

CQelPChartPolarSeries::CQelPChartPolarSeries(CQelPChartVisualObject* pChart)
    : CQelPChartLineSeries(pChart, 1, TypeDefault), m_nPointsPerSector(1), m_bSectorOption(FALSE) {
    m_nCategory = kPolarCategory;
    m_bClosedLine = TRUE;
    m_bFillArea = FALSE;
}

void CQelPChartPolarSeries::SetDefaultAxes(BOOL bPrimary) {
    if (m_pChart == NULL) return;
    SetRelatedAxes(m_pChart->GetChartAxis(CQelPChartVisualObject::AxisPolarX),
                   m_pChart->GetChartAxis(CQelPChartVisualObject::AxisPolarY), NULL);
}

CQelPPoint CQelPChartPolarSeries::ScreenPointFromChartData(const CQelPChartValueArray& values, int nIndex) const {
    const CQelPChartAxisPolarX* pAngular = DYNAMIC_DOWNCAST(CQelPChartAxisPolarX, m_pXAxis);
    if (pAngular == NULL || m_pYAxis == NULL) return CQelPPoint();
    const CQelPPoint P = m_pYAxis->m_bReverseOrder ? m_pYAxis->m_ptAxisEnd : m_pYAxis->m_ptAxisStart;
    const CQelPChartValue y = values.GetChartValue(CQelPChartValue::ComponentY);
    const CQelPChartValue x = values.GetChartValue(CQelPChartValue::ComponentX);
    const double dblPosition = m_pYAxis->ValueToPosition(y.empty ? 0.0 : y.value);
    const double r = m_pYAxis->IsVertical() ? P.y - dblPosition : dblPosition - P.x;
    const double dblAngle = (!x.empty ? x.value : pAngular->GetAngleFromIndex(nIndex)) * 3.14159265358979323846 / 180.0;
    return CQelPPoint(P.x + sin(dblAngle) * r, P.y - cos(dblAngle) * r, P.z);
}

void CQelPChartPolarSeries::OnCalcScreenPoints() {
    if (m_pChart == NULL) return;
    if (m_pFormula != NULL && m_pFormula->HasPointsArray()) {
        m_pFormula->Generate();
        return;
    }
    if (DYNAMIC_DOWNCAST(CQelPChartAxisPolarX, m_pXAxis) == NULL || m_pYAxis == NULL) return;
    const int nFirst = GetMinDataPointIndex(), nLast = GetMaxDataPointIndex();
    for (int i = nFirst; i <= nLast; ++i) {
        const CQelPChartDataPoint* pPoint = GetDataPointAt(i);
        if (pPoint == NULL) continue;
        ClearDataPointScreenPoints(i);
        const CQelPChartValueArray values = RadiusAndAngle(GetDataPointDisplayValue(i, CQelPChartValue::ComponentY),
                                                           GetDataPointDisplayValue(i, CQelPChartValue::ComponentX));
        if (values.GetChartValue(CQelPChartValue::ComponentY).empty && m_bIgnoreEmpty) continue;
        SetDataPointScreenPoint(i, 0, ScreenPointFromChartData(values, i));
        if (m_pErrorBars != NULL) CalcErrorBarPoints(i);
    }
}

void CQelPChartPolarSeries::CalcErrorBarPoints(int nIndex) {
    if (m_pErrorBars->GetDataPointAt(nIndex) == NULL) return;
    m_pErrorBars->ClearDataPointScreenPoints(nIndex);
    const CQelPChartErrorBarsSeries* pBars = DYNAMIC_DOWNCAST(CQelPChartErrorBarsSeries, m_pErrorBars);
    const int nFlags = pBars != NULL ? pBars->GetBarFlags() : CQelPChartErrorBarsSeries::BarAll;
    const CQelPChartValue angle = GetDataPointDisplayValue(nIndex, CQelPChartValue::ComponentX);
    // The lower end (component 0) in slot 0, the upper end (component 3) in
    // slot 1, each on the point's ray at the radius of its value.
    const int kEnds[2][2] = {{CQelPChartErrorBarsSeries::BarLower, CQelPChartValue::ComponentY},
                             {CQelPChartErrorBarsSeries::BarUpper, CQelPChartValue::ComponentSecond}};
    for (int k = 0; k < 2; ++k) {
        if ((nFlags & kEnds[k][0]) == 0) continue;
        const CQelPChartValue end = m_pErrorBars->GetDataPointDisplayValue(nIndex, kEnds[k][1]);
        if (end.empty) continue;
        m_pErrorBars->SetDataPointScreenPoint(nIndex, k, ScreenPointFromChartData(RadiusAndAngle(end, angle), nIndex));
    }
}

CQelPPoint CQelPChartPolarSeries::GetDataLabelScreenPoint(int nIndex) const {
    const CQelPPoint pt = GetDataPointScreenPoint(nIndex, 0);
    if (GetErrorBarsCommonValue().empty) return pt;
    const CQelPChartValue error = GetDataPointErrorValue(nIndex, CQelPChartValue::ComponentY);
    if (error.empty) return pt;
    return ScreenPointFromChartData(
        RadiusAndAngle(error, GetDataPointDisplayValue(nIndex, CQelPChartValue::ComponentX)), nIndex);
}
