#include <math.h>

#include "CQelPChartBubbleSeries.h"

IMPLEMENT_DYNCREATE(CQelPChartBubbleSeries, CQelPChartSeries)

namespace {
const int kBubbleCategory = 13;
const double kBubbleLabelDistance = 40.0;
const double kBubbleDefaultScale = 100.0;
}  // namespace

CQelPChartBubbleSeries::CQelPChartBubbleSeries() : CQelPChartBubbleSeries(NULL) {}

CQelPChartBubbleSeries::CQelPChartBubbleSeries(CQelPChartVisualObject* pChart)
    : CQelPChartSeries(pChart, kBubbleCategory, TypeDefault), m_dblBubbleScale(kBubbleDefaultScale) {
    m_format.labelOption = QelPChartDataLabelOptions::ContentCategory;
    QelPChartDataLabelOptions& options = m_format.dataLabel.options;
    options.content = QelPChartDataLabelOptions::ContentSecondValue;
    options.position = 0;
    options.distance = kBubbleLabelDistance;
    options.drawConnector = FALSE;
}

void CQelPChartBubbleSeries::UpdateMinMaxValues(const CQelPChartValue& value, int nComponent, int nPointIndex) {
    if (nComponent == CQelPChartValue::ComponentSecond && GetDataPointAt(nPointIndex) != NULL && !value.empty &&
        value.value < 0.0) {
        if (IsIgnoreNegativeValues()) return;
        CQelPChartSeries::UpdateMinMaxValues(CQelPChartValue(value.axis, FALSE, fabs(value.value)), nComponent,
                                             nPointIndex);
        return;
    }
    CQelPChartSeries::UpdateMinMaxValues(value, nComponent, nPointIndex);
}
