#include "CQelPChartPolarSeries.h"
#include "CQelPChartVisualObject.h"

IMPLEMENT_DYNCREATE(CQelPChartPolarSeries, CQelPChartLineSeries)

namespace {
const int kPolarCategory = 16;
}

CQelPChartPolarSeries::CQelPChartPolarSeries() : CQelPChartPolarSeries(NULL) {}

CQelPChartPolarSeries::CQelPChartPolarSeries(CQelPChartVisualObject* pChart)
    : CQelPChartLineSeries(pChart, 1, TypeDefault), m_nPointsPerSector(1), m_bSectorOption(FALSE) {
    m_nCategory = kPolarCategory;
    m_bClosedLine = TRUE;
    m_bFillArea = FALSE;
}

void CQelPChartPolarSeries::SetDefaultAxes(BOOL bPrimary) {
    if (m_pChart == NULL) return;
    SetRelatedAxes(m_pChart->GetChartAxis(CQelPChartVisualObject::AxisPolarX),
                   m_pChart->GetChartAxis(CQelPChartVisualObject::AxisPolarY), NULL);
}
