#include "CQelPChartDoughnutSeries.h"
#include "CQelPChartVisualObject.h"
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

int CQelPChartDoughnutSeries::GetHolePercent() const {
    const int N = m_pChart != NULL ? m_pChart->GetSeriesCount(TRUE) : 0;
    if (!IsNestedSeries() || N <= 1 || m_nHolePercent >= 100) return m_nHolePercent;
    const int k = m_pChart->FindSeriesIndex(this);
    const double x = (100.0 - m_nHolePercent) / 100.0 / N;
    return (int)((1.0 - x / (1.0 - (N - k - 1) * x)) * 100.0 + 0.5);
}

void CQelPChartDoughnutSeries::AdjustNestedRadius(double& rx, double& ry) const {
    const int N = m_pChart != NULL ? m_pChart->GetSeriesCount(TRUE) : 0;
    if (!IsNestedSeries() || N <= 1 || m_nHolePercent >= 100) return;
    const double e = (100.0 - m_nHolePercent) / 100.0;
    const double f = N - m_pChart->FindSeriesIndex(this) - 1;
    rx -= rx * e / N * f;
    ry -= ry * e / N * f;
}
