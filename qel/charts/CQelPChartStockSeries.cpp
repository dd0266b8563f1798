#include "CQelPChartStockSeries.h"

IMPLEMENT_DYNCREATE(CQelPChartStockSeries, CQelPBaseChartStockSeries)

namespace {
const int kStockCandleWidthPercent = 50;
const int kStockIntervalWidth = 16;
const int kStockIndexOffset = 2;
}  // namespace

CQelPChartStockSeries::CQelPChartStockSeries() : CQelPChartStockSeries(NULL, 0) {}

CQelPChartStockSeries::CQelPChartStockSeries(CQelPChartVisualObject* pChart, int nStyle)
    : CQelPBaseChartStockSeries(pChart, nStyle),
      m_nCandleWidthPercent(kStockCandleWidthPercent),
      m_pfnCustomValue(NULL) {
    m_secondArea.SetDefaults();
    m_secondLine.Reset();
    m_bTypedRanges = TRUE;
    m_bOwnsData = TRUE;
    m_nIntervalWidth = kStockIntervalWidth;
    m_nValuesPerInterval = 1;
    m_nIndexOffset = kStockIndexOffset;
    m_nValueKind = ValueOpen;
    const int kChildKinds[] = {ValueHigh, ValueLow, ValueClose};
    for (int nKind : kChildKinds) {
        CQelPBaseChartStockSeries* pChild = new CQelPBaseChartStockSeries(pChart, nStyle);
        pChild->m_nValueKind = nKind;
        pChild->m_pMainSeries = this;
        AddChildSeries(pChild);
    }
    SetIgnoreEmptyPoints(TRUE, FALSE);
}
