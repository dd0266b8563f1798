#include "CQelPChartDoughnutSeries.h"
#include "CQelPDoughnutChartImpl.h"

IMPLEMENT_DYNCREATE(CQelPDoughnutChartImpl, CQelPPieChartImpl)

int CQelPDoughnutChartImpl::GetHolePercent(CQelPChartSeries* pSeries) const {
    const CQelPChartDoughnutSeries* pDoughnut = DYNAMIC_DOWNCAST(CQelPChartDoughnutSeries, pSeries);
    return pDoughnut != NULL ? pDoughnut->GetHolePercent() : 0;
}
