#include "CQelPChartSeries.h"
#include "CQelPChartVirtualFormula.h"

IMPLEMENT_DYNCREATE(CQelPChartVirtualFormula, CQelPChartTrendFormula)

void CQelPChartVirtualFormula::CopyFrom(const CQelPChartBaseFormula& src) {
    if (!src.IsKindOf(RUNTIME_CLASS(CQelPChartVirtualFormula))) return;
    const CQelPChartVirtualFormula* pVirtual = static_cast<const CQelPChartVirtualFormula*>(&src);
    CQelPChartTrendFormula::CopyFrom(src);
    m_pfnCallback = pVirtual->m_pfnCallback;
}

CQelPChartValue CQelPChartVirtualFormula::GetValue(double dblX) const {
    if (m_pParentSeries == NULL) return CQelPChartValue();
    CQelPChartValue value;
    if (m_pParentSeries->OnCalculateVirtualValue(dblX, value, m_lUserData)) return value;
    if (m_pfnCallback != NULL) return m_pfnCallback(dblX, m_pParentSeries, m_lUserData);
    return CQelPChartValue();
}
