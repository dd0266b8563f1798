#include "CQelPChartLongSeries.h"

IMPLEMENT_DYNCREATE(CQelPChartLongSeries, CQelPChartSeries)

namespace {
const int kLongDataCategory = 14;
}

CQelPChartLongSeries::CQelPChartLongSeries() : CQelPChartLongSeries(NULL, kLongDataCategory, 0, -1) {
    m_bAveragePerColumn = TRUE;
}

CQelPChartLongSeries::CQelPChartLongSeries(CQelPChartVisualObject* pChart, int nSize, int nGrowBy)
    : CQelPChartLongSeries(pChart, kLongDataCategory, nSize, nGrowBy) {}

CQelPChartLongSeries::CQelPChartLongSeries(CQelPChartVisualObject* pChart, int nCategory, int nSize, int nGrowBy)
    : CQelPChartSeries(pChart, nCategory, TypeDefault),
      m_nValueCount(0),
      m_bAveragePerColumn(FALSE),
      m_bDrawEveryPoint(FALSE),
      m_nReservedLong(0) {
    m_arLongX.SetSize(nSize, nGrowBy);
    m_arLongY.SetSize(nSize, nGrowBy);
    for (int i = 0; i < nSize; ++i) m_arLongX[i] = m_arLongY[i] = 0.0;
}
