#include "CQelPChartTernarySeries.h"
#include "CQelPChartVisualObject.h"

IMPLEMENT_DYNCREATE(CQelPChartTernarySeries, CQelPChartLineSeries)

namespace {
const int kTernaryCategory = 20;
}

CQelPChartTernarySeries::CQelPChartTernarySeries() : CQelPChartTernarySeries(NULL) {}

CQelPChartTernarySeries::CQelPChartTernarySeries(CQelPChartVisualObject* pChart)
    : CQelPChartLineSeries(pChart, 1, TypeDefault), m_bValuesAsPercent(TRUE) {
    m_nCategory = kTernaryCategory;
    m_bPointsInLegend = TRUE;
    m_bLegendPerPoint = TRUE;
    m_bClosedLine = TRUE;
    m_bFillArea = FALSE;
    m_format.drawLine = 0;
    m_format.marker.show = TRUE;
    m_format.labelOption = 0;
}

void CQelPChartTernarySeries::SetDefaultAxes(BOOL bPrimary) {
    if (m_pChart == NULL) return;
    SetRelatedAxes(m_pChart->GetChartAxis(CQelPChartVisualObject::AxisTernary1),
                   m_pChart->GetChartAxis(CQelPChartVisualObject::AxisTernary2),
                   m_pChart->GetChartAxis(CQelPChartVisualObject::AxisTernary3));
}
