#include "CQelPBaseChartStockSeries.h"
#include "CQelPStockChartImpl.h"

IMPLEMENT_DYNCREATE(CQelPBaseChartStockSeries, CQelPBaseChartMultiSeries)

namespace {
const int kStockCategory = 12;
}

CQelPBaseChartStockSeries::CQelPBaseChartStockSeries() : CQelPBaseChartStockSeries(NULL, 0) {}

CQelPBaseChartStockSeries::CQelPBaseChartStockSeries(CQelPChartVisualObject* pChart, int nStyle)
    : CQelPBaseChartMultiSeries(pChart, kStockCategory, TypeDefault),
      m_bOwnsData(FALSE),
      m_nStockStyle(nStyle),
      m_nValueKind(ValueOpen),
      m_pMainSeries(NULL) {
    if (pChart != NULL) m_pChartImpl = new CQelPStockChartImpl(pChart);
}
