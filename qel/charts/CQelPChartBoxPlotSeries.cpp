
#include "CQelPChartAxis.h"
#include "CQelPChartBoxPlotSeries.h"
#include "CQelPChartLineSeries.h"
#include "CQelPChartVisualObject.h"
#include "QelChartSideBySide.h"

IMPLEMENT_DYNCREATE(CQelPChartBoxPlotSeries, CQelPBaseChartMultiSeries)

namespace {
const int kBoxPlotCategory = 27;
const int kBoxPlotWidthPercent = 50;
const int kBoxPlotWhiskerPercent = 50;
const int kBoxPlotMarkerPercent = 25;
const int kBoxPlotLabelPositionSimple = 4;
const int kBoxPlotLabelPositionOther = 3;
}  // namespace

CQelPChartBoxPlotSeries::CQelPChartBoxPlotSeries() : CQelPChartBoxPlotSeries(NULL) {}

CQelPChartBoxPlotSeries::CQelPChartBoxPlotSeries(CQelPChartVisualObject* pChart)
    : CQelPBaseChartMultiSeries(pChart, kBoxPlotCategory, TypeDefault),
      m_bCustomWidth(FALSE),
      m_nWidthPercent(kBoxPlotWidthPercent),
      m_bCustomOffset(FALSE),
      m_nOffsetPercent(0),
      m_nWhiskerWidthPercent(kBoxPlotWhiskerPercent),
      m_nMarkerSizePercent(kBoxPlotMarkerPercent),
      m_nBoxesCount(0) {
    m_bTypedRanges = TRUE;
    m_nThemeGradientType = GetDefaultGradientType();
    m_format.labelOption = QelPChartDataLabelOptions::ContentCategory;
    m_format.dataLabel.options.position =
        m_nChartType == TypeSimple ? kBoxPlotLabelPositionSimple : kBoxPlotLabelPositionOther;
    const int kChildTypes[] = {TypeRange, TypeRange, TypeDefault, TypeRange};
    for (int nType : kChildTypes) AddChildSeries(new CQelPChartLineSeries(pChart, 1, nType));
}

int CQelPChartBoxPlotSeries::GetDefaultShadowAngle() const {
    const CQelPChartAxis* pX = GetRelatedAxis(AxisX);
    return pX != NULL && pX->IsVertical() ? 280 : 350;
}

void CQelPChartBoxPlotSeries::UpdateBoxesCount() {
    CQelPChartAxis* pX = GetRelatedAxis(AxisX);
    if (pX == NULL || m_pChart == NULL) return;
    m_nBoxesCount = QelCountSideBySide(*this, RUNTIME_CLASS(CQelPChartBoxPlotSeries), pX);
}
