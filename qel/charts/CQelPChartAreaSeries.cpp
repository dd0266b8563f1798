#include "CQelPChartAreaSeries.h"

IMPLEMENT_DYNCREATE(CQelPChartAreaSeries, CQelPChartSeries)

namespace {
const int kAreaThemeGradient = 3;
}

CQelPChartAreaSeries::CQelPChartAreaSeries() : CQelPChartAreaSeries(NULL, 11, TypeDefault) {}

CQelPChartAreaSeries::CQelPChartAreaSeries(CQelPChartVisualObject* pChart, int nCategory, int nType)
    : CQelPChartSeries(pChart, nCategory, nType), m_bSecondOrigin(FALSE), m_bAutoOrigin(TRUE), m_dblOrigin(0.0) {
    m_nThemeGradientType = kAreaThemeGradient;
}
