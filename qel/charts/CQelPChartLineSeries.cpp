#include "CQelPChartLineSeries.h"

IMPLEMENT_DYNCREATE(CQelPChartLineSeries, CQelPChartSeries)

CQelPChartLineSeries::CQelPChartLineSeries() : CQelPChartLineSeries(NULL, 1, TypeDefault) {}

CQelPChartLineSeries::CQelPChartLineSeries(CQelPChartVisualObject* pChart, int nCategory, int nType)
    : CQelPChartSeries(pChart, nCategory, nType), m_bColorEachPoint(FALSE), m_bClosedLine(FALSE), m_bFillArea(FALSE) {
    m_nThemeGradientType = CQelPChartLineSeries::GetDefaultGradientType();
}
