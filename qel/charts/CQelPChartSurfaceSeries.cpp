#include "CQelPChartSurfaceSeries.h"

IMPLEMENT_DYNCREATE(CQelPChartSurfaceSeries, CQelPChartSeries)

namespace {
const int kSurfaceCategory = 25;
}

CQelPChartSurfaceSeries::CQelPChartSurfaceSeries() : CQelPChartSurfaceSeries(NULL) {}

CQelPChartSurfaceSeries::CQelPChartSurfaceSeries(CQelPChartVisualObject* pChart)
    : CQelPChartSeries(pChart, kSurfaceCategory, TypeDefault),
      m_strLevelLabelFormat(_T("%.2G")),
      m_nPointsPerRow(-1),
      m_nLevelCount(DefaultLevelCount),
      m_nColorMode(1),
      m_bLevelRangeLabel(FALSE),
      m_nSurfaceMode(1),
      m_nSurfaceOption(1),
      m_nSurfaceOption2(0),
      m_dblBaseValue(0.0),
      m_bFlatProjection(FALSE),
      m_dblLevelOpacity(1.0),
      m_bLineLevelOpacity(FALSE),
      m_nLevelRangeMode(1),
      m_dblCustomRangeMin(0.0),
      m_dblCustomRangeMax(0.0),
      m_nLegendOption(1) {}
