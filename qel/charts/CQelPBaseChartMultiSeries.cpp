#include "CQelPBaseChartMultiSeries.h"

IMPLEMENT_DYNAMIC(CQelPBaseChartMultiSeries, CQelPChartSeries)

CQelPBaseChartMultiSeries::CQelPBaseChartMultiSeries(CQelPChartVisualObject* pChart, int nCategory, int nType)
    : CQelPChartSeries(pChart, nCategory, nType), m_bTypedRanges(FALSE) {}

CQelPBaseChartMultiSeries::~CQelPBaseChartMultiSeries() {
    for (INT_PTR i = 0; i < m_arChildren.GetSize(); ++i) delete m_arChildren[i];
    m_arChildren.RemoveAll();
}

int CQelPBaseChartMultiSeries::AddChildSeries(CQelPChartSeries* pChild) {
    if (pChild == NULL) return -1;
    pChild->m_pParentSeries = this;
    return (int)m_arChildren.Add(pChild);
}
