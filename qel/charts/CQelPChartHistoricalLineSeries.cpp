#include "CQelPChartHistoricalLineSeries.h"

IMPLEMENT_DYNCREATE(CQelPChartHistoricalLineSeries, CQelPChartLongSeries)

namespace {
const int kHistoricalLineCategory = 15;
const int kHistoricalGrowBy = -1;  // the array's default growth
}  // namespace

CQelPChartHistoricalLineSeries::CQelPChartHistoricalLineSeries() : CQelPChartHistoricalLineSeries(NULL, 0, 0.0) {}

CQelPChartHistoricalLineSeries::CQelPChartHistoricalLineSeries(CQelPChartVisualObject* pChart, int nSize,
                                                               double dblFillValue)
    : CQelPChartLongSeries(pChart, kHistoricalLineCategory, nSize, kHistoricalGrowBy),
      m_dblHistoryAxisStep(1.0),
      m_dblFillValue(0.0),
      m_bFillOnReset(TRUE) {
    m_nHistorySize = nSize;
    m_nValueCount = nSize;
    for (int i = 0; i < nSize; ++i) {
        m_arLongX[i] = i;
        m_arLongY[i] = dblFillValue;
    }
    m_bUpdateHistoryAxis = TRUE;
}
