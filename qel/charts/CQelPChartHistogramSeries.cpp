#include "CQelPChartHistogramSeries.h"

IMPLEMENT_DYNCREATE(CQelPChartHistogramSeries, CQelPChartSeries)

namespace {
const int kHistogramCategory = 10;
const int kHistogramLabelPositionSimple = 4;
const int kHistogramLabelPositionOther = 3;
}  // namespace

CQelPChartHistogramSeries::CQelPChartHistogramSeries() : CQelPChartHistogramSeries(NULL, TypeDefault) {}

CQelPChartHistogramSeries::CQelPChartHistogramSeries(CQelPChartVisualObject* pChart, int nType)
    : CQelPChartSeries(pChart, kHistogramCategory, nType),
      m_bSecondOrigin(FALSE),
      m_bAutoOrigin(TRUE),
      m_dblOrigin(0.0) {
    m_format.dataLabel.options.position =
        m_nChartType == TypeSimple ? kHistogramLabelPositionSimple : kHistogramLabelPositionOther;
}

void CQelPChartHistogramSeries::ResetMinMaxValues() {
    CQelPChartSeries::ResetMinMaxValues();
    if (IsStacked() || m_nChartType == TypeRange || m_bAutoOrigin) return;
    SetMinValue(m_dblOrigin, CQelPChartValue::ComponentY);
    SetMaxValue(m_dblOrigin, CQelPChartValue::ComponentY);
}
