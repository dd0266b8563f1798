#include <algorithm>
#include <math.h>

#include "CQelPChartTernarySeries.h"
#include "CQelPChartVisualObject.h"

IMPLEMENT_DYNCREATE(CQelPChartTernarySeries, CQelPChartLineSeries)

namespace {
const int kTernaryCategory = 20;
}

CQelPChartTernarySeries::CQelPChartTernarySeries() : CQelPChartTernarySeries(NULL) {}

CQelPChartTernarySeries::CQelPChartTernarySeries(CQelPChartVisualObject* pChart)
    : CQelPChartLineSeries(pChart, 1, TypeDefault), m_bValuesAsPercent(TRUE) {
    m_nCategory = kTernaryCategory;
    m_bPointsInLegend = TRUE;
    m_bLegendPerPoint = TRUE;
    m_bClosedLine = TRUE;
    m_bFillArea = FALSE;
    m_format.drawLine = 0;
    m_format.marker.show = TRUE;
    m_format.labelOption = 0;
}

void CQelPChartTernarySeries::SetDefaultAxes(BOOL bPrimary) {
    if (m_pChart == NULL) return;
    SetRelatedAxes(m_pChart->GetChartAxis(CQelPChartVisualObject::AxisTernary1),
                   m_pChart->GetChartAxis(CQelPChartVisualObject::AxisTernary2),
                   m_pChart->GetChartAxis(CQelPChartVisualObject::AxisTernary3));
}

void CQelPChartTernarySeries::UpdateMinMaxValues(const CQelPChartValue& value, int nComponent, int nPointIndex) {
    if (isnan(value.value) || isinf(value.value)) return;
    if (GetChartImpl() == NULL) return;
    if (value.empty && m_bIgnoreEmpty) return;
    UpdateMinMaxSimple(value.empty ? 0.0 : value.value, nComponent, nPointIndex);
    if (nComponent != CQelPChartValue::ComponentThird || GetStoredPoint(nPointIndex) == NULL) return;
    const int arShares[] = {CQelPChartValue::ComponentY, CQelPChartValue::ComponentSecond,
                            CQelPChartValue::ComponentThird};
    for (int nShare : arShares) {
        const double dblShare = GetComponentPercent(nPointIndex, nShare);
        const CQelPChartValue vMin = m_arPercentMin.GetChartValue(nShare);
        const CQelPChartValue vMax = m_arPercentMax.GetChartValue(nShare);
        m_arPercentMin.SetAtGrow(nShare, NULL, FALSE, vMin.empty ? dblShare : std::min(vMin.value, dblShare));
        m_arPercentMax.SetAtGrow(nShare, NULL, FALSE, vMax.empty ? dblShare : std::max(vMax.value, dblShare));
    }
}

void CQelPChartTernarySeries::ResetMinMaxValues() {
    CQelPChartLineSeries::ResetMinMaxValues();
    m_arPercentMin.SetChartValuesEmpty(TRUE);
    m_arPercentMax.SetChartValuesEmpty(TRUE);
}

double CQelPChartTernarySeries::GetComponentPercent(int nIndex, int nComponent) const {
    const CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    if (pPoint == NULL) return 0.0;
    const auto magnitude = [pPoint](int nPart) {
        const CQelPChartValue v = pPoint->GetValue(nPart);
        return v.empty ? 0.0 : fabs(v.value);
    };
    const double dblSum = magnitude(CQelPChartValue::ComponentY) + magnitude(CQelPChartValue::ComponentSecond) +
                          magnitude(CQelPChartValue::ComponentThird);
    if (dblSum == 0.0) return 0.0;
    return magnitude(nComponent) / dblSum * 100.0;
}
