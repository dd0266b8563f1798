// The series' formula and virtual mode, its error bars and the values they
// read.
#include "CQelPChartAxis.h"
#include "CQelPChartErrorBarsSeries.h"
#include "CQelPChartSeries.h"
#include "CQelPChartTrendFormula.h"
#include "CQelPChartVirtualFormula.h"
#include "CQelPChartVisualObject.h"

CQelPChartBaseFormula* CQelPChartSeries::GetFormula() const { return IsVirtualMode() ? NULL : m_pFormula; }

BOOL CQelPChartSeries::IsVirtualMode() const {
    return m_pFormula != NULL && m_pFormula->IsKindOf(RUNTIME_CLASS(CQelPChartVirtualFormula));
}

void CQelPChartSeries::SetFormula(const CQelPChartBaseFormula* pFormula, BOOL bRedraw) {
    RemoveAllDataPoints();
    delete m_pFormula;
    m_pFormula = NULL;
    if (pFormula != NULL) {
        m_pFormula = static_cast<CQelPChartBaseFormula*>(pFormula->GetRuntimeClass()->CreateObject());
        if (m_pFormula != NULL) {
            m_pFormula->CopyFrom(*pFormula);
            m_pFormula->SetParentSeries(this);
            // The copy fits its curve to its input at once.
            if (CQelPChartTrendFormula* pTrend = DYNAMIC_DOWNCAST(CQelPChartTrendFormula, m_pFormula))
                pTrend->Calculate();
        }
    }
    if (m_pChart != NULL) m_pChart->SetDirty(TRUE, bRedraw);
}

namespace {
// A copy of the formula reading the series (its only input series).
CQelPChartBaseFormula* BoundFormulaCopy(const CQelPChartBaseFormula& formula, CQelPChartSeries* pInput) {
    CQelPChartBaseFormula* pCopy = static_cast<CQelPChartBaseFormula*>(formula.GetRuntimeClass()->CreateObject());
    if (pCopy == NULL) return NULL;
    pCopy->CopyFrom(formula);
    pCopy->SetInputSeries(pInput);
    return pCopy;
}
}  // namespace

CQelPChartErrorBarsSeries* CQelPChartSeries::MakeErrorBars(const CQelPChartBaseFormula* pFormula, int nKind) {
    CQelPChartErrorBarsSeries* pBars = new CQelPChartErrorBarsSeries(m_pChart);
    pBars->m_pParentSeries = this;
    // The parent's axes as they are: binding them anew would hand the X axis
    // the settings of the bars' own category.
    pBars->m_pXAxis = m_pXAxis;
    pBars->m_pYAxis = m_pYAxis;
    pBars->m_pZAxis = m_pZAxis;
    pBars->m_bIgnoreEmpty = m_bIgnoreEmpty;
    pBars->m_bIndexMode = m_bIndexMode;
    pBars->SetErrorBarFlags(nKind);
    if (pFormula != NULL) {
        CQelPChartBaseFormula* pBound = BoundFormulaCopy(*pFormula, this);
        pBars->SetFormula(pBound);
        delete pBound;
    }
    return pBars;
}

BOOL CQelPChartSeries::SetErrorBars(const CQelPChartBaseFormula* pFormula, int nKind) {
    RemoveErrorBars();
    m_pErrorBars = MakeErrorBars(pFormula, nKind);
    if (m_pChart != NULL) m_pChart->SetDirty(TRUE, FALSE);
    return m_pErrorBars != NULL;
}

BOOL CQelPChartSeries::TestErrorBars(int nKind) {
    if (m_pErrorBars == NULL) return FALSE;
    CQelPChartErrorBarsSeries* pTrial = MakeErrorBars(m_pErrorBars->GetFormula(), nKind);
    CQelPChartBaseFormula* pFormula = pTrial->GetFormula();
    if (pFormula != NULL) pFormula->Generate();
    const BOOL bComputes = pFormula != NULL;
    delete pTrial;
    return bComputes;
}

BOOL CQelPChartSeries::OnCalculateVirtualValue(double /*dblX*/, CQelPChartValue& /*value*/, LPARAM /*lUserData*/) {
    return FALSE;
}

CQelPPointsArray& CQelPChartSeries::GetScreenPointsArray() {
    if (IsVirtualMode()) return static_cast<CQelPChartVirtualFormula*>(m_pFormula)->GetPoints();
    return m_screenPoints;
}

CQelPChartValue CQelPChartSeries::GetDataPointValueForErrors(int nIndex, int nComponent) const {
    if (!IsValidIndex(nIndex)) return CQelPChartValue();
    const CQelPChartValue common = GetErrorBarsCommonValue();
    if (nComponent == CQelPChartValue::ComponentY && !common.empty) return common;
    return GetDataPointValue(nIndex, nComponent);
}

CQelPChartValue CQelPChartSeries::GetDataPointErrorValue(int nIndex, int nComponent) const {
    if (!IsValidIndex(nIndex)) return CQelPChartValue();
    const CQelPChartValue common = GetErrorBarsCommonValue();
    if (nComponent == CQelPChartValue::ComponentY && !common.empty) return common;
    return GetDataPointDisplayValue(nIndex, nComponent);
}

CQelPChartValue CQelPChartSeries::GetErrorBarsCommonValue() const {
    if (m_pErrorBars == NULL) return CQelPChartValue();
    const CQelPChartDataPoint& common = m_pErrorBars->GetCommonValue();
    return common.values.GetSize() > 0 ? common.values[0] : CQelPChartValue();
}

CQelPPoint CQelPChartSeries::GetDataLabelScreenPoint(int nIndex) const {
    CQelPPoint pt = GetDataPointScreenPoint(nIndex, 0);
    const CQelPChartValue common = GetErrorBarsCommonValue();
    if (common.empty || m_pYAxis == NULL || m_pXAxis == NULL || !IsValidIndex(nIndex)) return pt;
    (m_pXAxis->IsVertical() ? pt.x : pt.y) = m_pYAxis->ValueToPosition(common.value);
    return pt;
}
