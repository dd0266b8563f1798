#include "CQelPChartPieSeries.h"

IMPLEMENT_DYNCREATE(CQelPChartPieSeries, CQelPChartPercentSeries)

namespace {
const int kPercentLabelContent = QelPChartDataLabelOptions::ContentCategory | QelPChartDataLabelOptions::ContentPercent;
const int kPieLabelPosition = 4;
const double kPieLabelDistance = 20.0;
const double kPieDefaultTilt = 45.0;
const int kPieDefaultHeightPercent = 100;
}  // namespace

CQelPChartPieSeries::CQelPChartPieSeries() : CQelPChartPieSeries(NULL, 2) {}

CQelPChartPieSeries::CQelPChartPieSeries(CQelPChartVisualObject* pChart, int nCategory)
    : CQelPChartPercentSeries(pChart, nCategory),
      m_dblExplodeOffset(0.0),
      m_nStartAngle(0),
      m_dblTilt3D(kPieDefaultTilt),
      m_nHeight3DPercent(kPieDefaultHeightPercent),
      m_bStretch(FALSE),
      m_bGroupSmallSlices(FALSE),
      m_bMergeSmallSlices(FALSE),
      m_dblSmallThreshold(0.0),
      m_nOthersIndex(-1) {
    m_bPointsInLegend = TRUE;
    m_bLegendPerPoint = TRUE;
    m_format.dataLabel.options.content = kPercentLabelContent;
    m_format.dataLabel.options.position = kPieLabelPosition;
    m_format.dataLabel.options.distance = kPieLabelDistance;
    m_format.labelOption = QelPChartDataLabelOptions::ContentCategory;
    m_nThemeGradientType = CQelPChartPieSeries::GetDefaultGradientType();
}
