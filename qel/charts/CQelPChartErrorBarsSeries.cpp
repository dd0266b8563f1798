#include <algorithm>
#include <math.h>

#include "CQelPChartErrorBarsSeries.h"
#include "CQelPChartVisualObject.h"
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
        // The bars stand at the parent's values: its value at the point is
        // the one folded.
        const CQelPChartValue candidate =
            m_pParentSeries != NULL ? m_pParentSeries->GetDataPointValue(nPointIndex, nComponent) : value;
        if (candidate.empty && m_bIgnoreEmpty) return;
        UpdateMinMaxSimple(candidate.empty ? 0.0 : candidate.value, nComponent, nPointIndex);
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
    delete m_pChartImpl;
    m_pChartImpl = new CQelPLineChartImpl(m_pChart);
    return m_pChartImpl;
}

void CQelPChartErrorBarsSeries::OnCalcScreenPoints() {
    if (m_pParentSeries == NULL) return;
    const int nLast = std::min(GetDataPointCount() - 1, m_pParentSeries->GetMaxDataPointIndex());
    for (int i = std::max(0, m_pParentSeries->GetMinDataPointIndex()); i <= nLast; ++i) CalcBarScreenPoints(i);
}

void CQelPChartErrorBarsSeries::CalcBarScreenPoints(int nIndex) {
    if (m_pXAxis == NULL || m_pYAxis == NULL || m_pParentSeries == NULL || m_pChart == NULL) return;
    const CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    if (pPoint == NULL || pPoint->values.AreChartValuesEmpty()) return;
    const CQelPChartValue x = m_pParentSeries->GetDataPointDisplayValue(nIndex, CQelPChartValue::ComponentX);
    ClearDataPointScreenPoints(nIndex);
    const CQelPChartValueArray& values =
        pPoint->displayValues.AreChartValuesEmpty() ? pPoint->values : pPoint->displayValues;
    const int kEnds[2][2] = {{BarLower, CQelPChartValue::ComponentY}, {BarUpper, CQelPChartValue::ComponentSecond}};
    for (int k = 0; k < 2; ++k) {
        const CQelPChartValue end = values.GetChartValue(kEnds[k][1]);
        if ((m_nBarFlags & kEnds[k][0]) == 0 || end.empty) continue;
        CQelPChartValueArray at;
        at.SetAtGrow(CQelPChartValue::ComponentY, end);
        at.SetAtGrow(CQelPChartValue::ComponentX, x);
        BOOL bEmpty = FALSE;
        const CQelPPoint pt = m_pChart->ScreenPointFromChartData(at, nIndex, bEmpty, m_pParentSeries);
        SetDataPointScreenPoint(nIndex, k, pt);
    }
}

void CQelPChartErrorBarsSeries::OnAnimationValue(double dblValue, BOOL bFinished) {
    if (m_pParentSeries == NULL) return;
    const int nCount = GetDataPointCount();
    const int s = m_nAnimatedComponent;
    for (int i = 0; i < nCount; ++i) {
        CQelPChartDataPoint* pPoint = GetStoredPoint(i);
        if (pPoint == NULL) continue;
        if (bFinished) {
            pPoint->displayValues.SetChartValuesEmpty(TRUE);
            continue;
        }
        if (pPoint->values.AreChartValuesEmpty()) continue;
        CQelPChartValueArray& display = pPoint->displayValues;
        display.CopyValues(pPoint->values);
        if (s != 0) {
            if (s > 0 && s < display.GetSize() && !display[s].empty) display[s].value *= dblValue;
            continue;
        }
        if ((m_nBarFlags & BarLower) != 0 && display.GetSize() > 0 && !display[0].empty) display[0].value *= dblValue;
        if ((m_nBarFlags & BarUpper) != 0 && display.GetSize() > 3 && !display[3].empty) display[3].value *= dblValue;
    }
    if (m_pChart != NULL && m_bAnimationRedraw) m_pChart->SetDirty(TRUE, TRUE);
}
