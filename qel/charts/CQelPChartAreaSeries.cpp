#include <algorithm>

#include "CQelPChartAreaSeries.h"
#include "CQelPChartDataPoint.h"

IMPLEMENT_DYNCREATE(CQelPChartAreaSeries, CQelPChartSeries)

namespace {
const int kAreaThemeGradient = 3;
const int kArea3DCategory = 24;
}  // namespace

CQelPChartAreaSeries::CQelPChartAreaSeries() : CQelPChartAreaSeries(NULL, 11, TypeDefault) {}

CQelPChartAreaSeries::CQelPChartAreaSeries(CQelPChartVisualObject* pChart, int nCategory, int nType)
    : CQelPChartSeries(pChart, nCategory, nType), m_bSecondOrigin(FALSE), m_bAutoOrigin(TRUE), m_dblOrigin(0.0) {
    m_nThemeGradientType = kAreaThemeGradient;
}

void CQelPChartAreaSeries::LowerOrigin3D(double dblValue) {
    if (m_nCategory != kArea3DCategory || IsStacked()) return;
    m_dblOrigin = std::min(m_dblOrigin, dblValue);
    m_bAutoOrigin = FALSE;
    m_bSecondOrigin = FALSE;
}

void CQelPChartAreaSeries::RecalcMinMaxValues() {
    CQelPChartSeries::RecalcMinMaxValues();
    const CQelPChartValue minY = GetMinValue(CQelPChartValue::ComponentY);
    if (!minY.empty && minY.value < m_dblOrigin) LowerOrigin3D(minY.value);
}

void CQelPChartAreaSeries::ResetMinMaxValues() {
    CQelPChartSeries::ResetMinMaxValues();
    if (IsStacked() || m_nChartType == TypeRange || m_bAutoOrigin) return;
    SetMinValue(m_dblOrigin, CQelPChartValue::ComponentY);
    SetMaxValue(m_dblOrigin, CQelPChartValue::ComponentY);
}

int CQelPChartAreaSeries::AddDataPoint(CQelPChartDataPoint* pPoint) {
    if (pPoint != NULL && pPoint->values.GetSize() > 0) {
        const CQelPChartValue y = pPoint->GetValue(CQelPChartValue::ComponentY);
        if (!y.empty && y.value < 0.0) LowerOrigin3D(y.value);
    }
    return CQelPChartSeries::AddDataPoint(pPoint);
}

BOOL CQelPChartAreaSeries::SetDataPointValue(int nIndex, double dblValue, int nComponent) {
    if (nComponent == CQelPChartValue::ComponentY && dblValue < 0.0) LowerOrigin3D(dblValue);
    return CQelPChartSeries::SetDataPointValue(nIndex, dblValue, nComponent);
}
