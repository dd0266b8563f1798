#include "CQelPChartDoughnutSeries.h"
#include "CQelPDoughnutChartImpl.h"

IMPLEMENT_DYNCREATE(CQelPChartDoughnutSeries, CQelPChartPieSeries)

namespace {
const int kDoughnutHolePercent = 50;
}

CQelPChartDoughnutSeries::CQelPChartDoughnutSeries() : CQelPChartDoughnutSeries(NULL, 17) {}

CQelPChartDoughnutSeries::CQelPChartDoughnutSeries(CQelPChartVisualObject* pChart, int nCategory)
    : CQelPChartPieSeries(pChart, nCategory), m_nHolePercent(kDoughnutHolePercent) {}

BOOL CQelPChartDoughnutSeries::IsNestedSeries() const {
    const CQelPDoughnutChartImpl* pImpl = DYNAMIC_DOWNCAST(CQelPDoughnutChartImpl, m_pChartImpl);
    return pImpl != NULL && pImpl->IsNested();
}
