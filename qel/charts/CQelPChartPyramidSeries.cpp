#include "CQelPChartPyramidSeries.h"

IMPLEMENT_DYNCREATE(CQelPChartPyramidSeries, CQelPChartPercentSeries)

namespace {
const int kPyramidLabelContent = QelPChartDataLabelOptions::ContentCategory | QelPChartDataLabelOptions::ContentPercent;
const int kPyramidLabelPosition = 4;
const int kPyramidDepthPercent = 10;
}  // namespace

CQelPChartPyramidSeries::CQelPChartPyramidSeries() : CQelPChartPyramidSeries(NULL, 4) {}

CQelPChartPyramidSeries::CQelPChartPyramidSeries(CQelPChartVisualObject* pChart, int nCategory)
    : CQelPChartPercentSeries(pChart, nCategory),
      m_bLabelsAtEdge(TRUE),
      m_nGap(0),
      m_nDepth3DPercent(kPyramidDepthPercent),
      m_dblRotation3D(0.0),
      m_bCircularBase(FALSE),
      m_nEffectiveGap(0) {
    m_bPointsInLegend = TRUE;
    m_bLegendPerPoint = TRUE;
    m_format.dataLabel.options.content = kPyramidLabelContent;
    m_format.dataLabel.options.position = kPyramidLabelPosition;
    m_format.labelOption = QelPChartDataLabelOptions::ContentCategory;
    m_nThemeGradientType = CQelPChartPyramidSeries::GetDefaultGradientType();
}

int CQelPChartPyramidSeries::GetDefaultGradientType() const {
    return m_bCircularBase ? CQelPBrush::GradientBandLeftRight : CQelPBrush::GradientDiagonalTopLeft;
}
