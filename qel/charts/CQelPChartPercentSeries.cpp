#include "CQelPChartPercentSeries.h"

IMPLEMENT_DYNAMIC(CQelPChartPercentSeries, CQelPChartSeries)

CQelPChartPercentSeries::CQelPChartPercentSeries(CQelPChartVisualObject* pChart, int nCategory)
    : CQelPChartSeries(pChart, nCategory, TypeDefault), m_nCaptionPosition(CaptionAbove) {}
