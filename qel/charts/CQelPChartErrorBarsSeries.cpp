#include <math.h>

#include "CQelPChartErrorBarsSeries.h"
#include "CQelPLineChartImpl.h"

IMPLEMENT_DYNCREATE(CQelPChartErrorBarsSeries, CQelPChartSeries)

namespace {
const int kErrorBarsCategory = 13;
}

CQelPChartErrorBarsSeries::CQelPChartErrorBarsSeries() : CQelPChartErrorBarsSeries(NULL) {}

CQelPChartErrorBarsSeries::CQelPChartErrorBarsSeries(CQelPChartVisualObject* pChart)
    : CQelPChartSeries(pChart, kErrorBarsCategory, TypeRange), m_nBarFlags(BarAll) {}

void CQelPChartErrorBarsSeries::UpdateMinMaxValues(const CQelPChartValue& value, int nComponent, int nPointIndex) {
    if (isnan(value.value) || isinf(value.value)) return;
    if (GetChartImpl() == NULL) return;
    if (value.empty && m_bIgnoreEmpty) return;
    const CQelPChartDataPoint* pPoint = GetStoredPoint(nPointIndex);
    if (nComponent != CQelPChartValue::ComponentY || pPoint == NULL || (m_nBarFlags & (BarUpper | BarLower)) == 0) {
        UpdateMinMaxSimple(value.empty ? 0.0 : value.value, nComponent, nPointIndex);
        return;
    }
    const INT_PTR nValues = pPoint->values.GetSize();
    if ((m_nBarFlags & BarLower) != 0 && nValues >= 1 && !pPoint->values[0].empty) {
        UpdateMinMaxSimple(pPoint->values[0].value, CQelPChartValue::ComponentY, nPointIndex);
    }
    const int nUpper = CQelPChartValue::ComponentSecond;
    if ((m_nBarFlags & BarUpper) != 0 && nValues > nUpper && !pPoint->values[nUpper].empty) {
        UpdateMinMaxSimple(pPoint->values[nUpper].value, CQelPChartValue::ComponentY, nPointIndex);
    }
}

CQelPChartValue CQelPChartErrorBarsSeries::GetDataPointValue(int nIndex, int nComponent) const {
    if (m_pParentSeries == NULL || !IsValidIndex(nIndex)) return CQelPChartValue();
    if (nComponent == CQelPChartValue::ComponentY || nComponent == CQelPChartValue::ComponentSecond) {
        return CQelPChartSeries::GetDataPointValue(nIndex, nComponent);
    }
    return m_pParentSeries->GetDataPointValueForErrors(nIndex, nComponent);
}

CQelPBaseChartImpl* CQelPChartErrorBarsSeries::CreateChartImpl(int /*nCategory*/) {
    return new CQelPLineChartImpl(m_pChart);
}
