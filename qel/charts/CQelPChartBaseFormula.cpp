#include "CQelPChartBaseFormula.h"

IMPLEMENT_DYNAMIC(CQelPChartBaseFormula, CObject)

CQelPChartBaseFormula::CQelPChartBaseFormula() : m_pParentSeries(NULL), m_lUserData(0) {}

CQelPChartSeries* CQelPChartBaseFormula::GetInputSeries(int nIndex) const {
    return (nIndex >= 0 && nIndex < m_arInputSeries.GetSize()) ? m_arInputSeries[nIndex] : NULL;
}

int CQelPChartBaseFormula::FindInputSeries(const CQelPChartSeries* pSeries) const {
    for (INT_PTR i = 0; i < m_arInputSeries.GetSize(); ++i) {
        if (m_arInputSeries[i] == pSeries) return (int)i;
    }
    return -1;
}

void CQelPChartBaseFormula::CopyFrom(const CQelPChartBaseFormula& src) {
    m_pParentSeries = src.m_pParentSeries;
    m_lUserData = src.m_lUserData;
    m_arInputSeries.Append(src.m_arInputSeries);
}

void CQelPChartBaseFormula::SetInputSeries(CQelPChartSeries* pSeries) {
    m_arInputSeries.RemoveAll();
    if (pSeries != NULL) m_arInputSeries.Add(pSeries);
}
