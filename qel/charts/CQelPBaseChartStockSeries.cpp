#include "CQelPBaseChartStockSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPStockChartImpl.h"

IMPLEMENT_DYNCREATE(CQelPBaseChartStockSeries, CQelPBaseChartMultiSeries)

namespace {
const int kStockCategory = 12;
}

CQelPBaseChartStockSeries::CQelPBaseChartStockSeries() : CQelPBaseChartStockSeries(NULL, 0) {}

CQelPBaseChartStockSeries::CQelPBaseChartStockSeries(CQelPChartVisualObject* pChart, int nStyle)
    : CQelPBaseChartMultiSeries(pChart, kStockCategory, TypeDefault),
      m_bOwnsData(FALSE),
      m_nStockStyle(nStyle),
      m_nValueKind(ValueOpen),
      m_pMainSeries(NULL) {
    if (pChart != NULL) m_pChartImpl = new CQelPStockChartImpl(pChart);
}

BOOL CQelPBaseChartStockSeries::IsOptimizedMode() const {
    const CQelPBaseChartStockSeries* pOwner = GetOwner();
    if (pOwner != this) return pOwner->IsOptimizedMode();
    return m_arStockData.GetSize() > 0;
}

CArray<CQelPChartStockData, CQelPChartStockData&>& CQelPBaseChartStockSeries::GetStockDataArray() {
    return const_cast<CQelPBaseChartStockSeries*>(GetOwner())->m_arStockData;
}

const CArray<CQelPChartStockData, CQelPChartStockData&>& CQelPBaseChartStockSeries::GetStockDataArray() const {
    return GetOwner()->m_arStockData;
}

CQelPChartStockData CQelPBaseChartStockSeries::GetStockData(int nIndex) const {
    const CArray<CQelPChartStockData, CQelPChartStockData&>& ar = GetStockDataArray();
    return nIndex >= 0 && nIndex < ar.GetSize() ? ar[nIndex] : CQelPChartStockData();
}

int CQelPBaseChartStockSeries::AddStockData(const CQelPChartStockData& data) {
    CQelPChartStockData copy = data;
    return (int)GetStockDataArray().Add(copy);
}

int CQelPBaseChartStockSeries::GetDataPointCount() const {
    if (!IsOptimizedMode()) return CQelPBaseChartMultiSeries::GetDataPointCount();
    return (int)GetStockDataArray().GetSize();
}

CQelPChartValue CQelPBaseChartStockSeries::GetDataPointValue(int nIndex, int nComponent) const {
    if (!IsOptimizedMode()) return CQelPBaseChartMultiSeries::GetDataPointValue(nIndex, nComponent);
    const CArray<CQelPChartStockData, CQelPChartStockData&>& ar = GetStockDataArray();
    if (nIndex < 0 || nIndex >= ar.GetSize()) return CQelPChartValue();
    const CQelPChartStockData& data = ar[nIndex];
    if (nComponent == CQelPChartValue::ComponentX) return CQelPChartValue(data.x);
    if (data.IsEmpty()) return CQelPChartValue();
    return CQelPChartValue(data.GetValue(m_nValueKind));
}

CQelPChartDataPoint* CQelPBaseChartStockSeries::GetDataPointAt(int nIndex) const {
    if (!IsOptimizedMode()) return CQelPBaseChartMultiSeries::GetDataPointAt(nIndex);
    if (nIndex < 0 || nIndex >= GetDataPointCount()) return NULL;
    m_scratchPoint.values.RemoveAll();
    const CQelPChartValue y = GetDataPointValue(nIndex, CQelPChartValue::ComponentY);
    m_scratchPoint.values.SetAtGrow(CQelPChartValue::ComponentY, y);
    m_scratchPoint.values.SetAtGrow(CQelPChartValue::ComponentX,
                                    GetDataPointValue(nIndex, CQelPChartValue::ComponentX));
    m_scratchPoint.screenPoints.RemoveAll();
    if (m_pChart != NULL && !y.empty) {
        BOOL bEmpty = FALSE;
        const CQelPPoint pt = m_pChart->ScreenPointFromChartData(m_scratchPoint.values, nIndex, bEmpty, this);
        if (!bEmpty) m_scratchPoint.screenPoints.Add(pt);
    }
    return &m_scratchPoint;
}
