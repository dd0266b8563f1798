#include <algorithm>

#include "CQelPChartAxis.h"
#include "CQelPChartHistoricalLineSeries.h"
#include "CQelPChartVisualObject.h"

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
    SetHistorySize(nSize, TRUE, dblFillValue);
    m_dblHistoryAxisStep = 1.0;
    m_bUpdateHistoryAxis = TRUE;
    m_dblFillValue = 0.0;
    m_bFillOnReset = TRUE;
}

void CQelPChartHistoricalLineSeries::SetHistorySize(int nSize, BOOL bFill, double dblFillValue) {
    if (nSize < 0) nSize = 0;
    m_nHistorySize = nSize;
    Reset(nSize, bFill, dblFillValue);
    m_dblFillValue = dblFillValue;
    m_bFillOnReset = bFill;
    if (m_pXAxis != NULL) UpdateHistoryAxis();
}

BOOL CQelPChartHistoricalLineSeries::SetValue(double dblY, double dblX, int nIndex) {
    (void)dblX, (void)nIndex;
    const int nSize = (int)m_arLongY.GetSize();
    if (nSize <= 0) return FALSE;
    m_arLongY.RemoveAt(0);
    m_arLongY.Add(dblY);
    UpdateMinMaxValues(CQelPChartValue(dblY), CQelPChartValue::ComponentY, nSize - 1);
    MarkChartDirty();
    return TRUE;
}

void CQelPChartHistoricalLineSeries::AddHistoryValue(double dblY, BOOL bRedraw) {
    SetValue(dblY, 0.0, 0);
    if (m_bUpdateHistoryAxis && m_pXAxis != NULL) UpdateHistoryAxis();
    // The new value is laid out at the next paint.
    if (m_pChart != NULL) m_pChart->SetDirty(TRUE, bRedraw);
}

int CQelPChartHistoricalLineSeries::AppendData(double dblValue, BOOL bRedraw) {
    if (!SetValue(dblValue, 0.0, 0)) return -1;
    if (m_bScrollToEnd) UpdateAxisRanges();
    if (m_pChart != NULL) m_pChart->SetDirty(TRUE, bRedraw);
    return (int)m_arLongY.GetSize() - 1;
}

int CQelPChartHistoricalLineSeries::AddDataPoint(double dblY, double dblX, const QelPChartFormatSeries* pFormat,
                                                 DWORD_PTR dwUserData) {
    (void)dblX;
    return AddDataPoint(dblY, pFormat, dwUserData);
}

int CQelPChartHistoricalLineSeries::AddDataPoint(double dblY, const QelPChartFormatSeries* pFormat,
                                                 DWORD_PTR dwUserData) {
    (void)pFormat, (void)dwUserData;
    AddHistoryValue(dblY, FALSE);
    return m_nHistorySize - 1;
}

int CQelPChartHistoricalLineSeries::AddDataPoint(const CQelPChartDataPoint& point) {
    return AddDataPoint(point.GetValue(CQelPChartValue::ComponentY).value);
}

int CQelPChartHistoricalLineSeries::AddDataPoint(CQelPChartDataPoint* pPoint) {
    if (pPoint == NULL) return -1;
    const int nIndex = AddDataPoint(*pPoint);
    if (pPoint != &m_scratchPoint) delete pPoint;
    return nIndex;
}

int CQelPChartHistoricalLineSeries::AddDataPoints(const CArray<double, double>& arY, const CArray<double, double>* pX,
                                                  const CArray<double, double>* pY2, BOOL bRecalc) {
    (void)pX, (void)pY2, (void)bRecalc;
    for (INT_PTR i = 0; i < arY.GetSize(); ++i) AddHistoryValue(arY[i], FALSE);
    return m_nHistorySize - 1;
}

void CQelPChartHistoricalLineSeries::RemoveAllDataPoints() {
    const double dblFill = m_bFillOnReset ? m_dblFillValue : 0.0;
    CQelPChartSeries::RemoveAllDataPoints();
    // Every slot refilled, with 0.0 when the series did not fill on reset;
    // the refill is stored as the series' fill from then on.
    SetHistorySize(m_nHistorySize, TRUE, dblFill);
}

void CQelPChartHistoricalLineSeries::SetRelatedAxes(CQelPChartAxis* pX, CQelPChartAxis* pY, CQelPChartAxis* pZ) {
    CQelPChartLongSeries::SetRelatedAxes(pX, pY, pZ);
    if (m_pXAxis != NULL) {
        m_pXAxis->m_nCrossing = CQelPChartAxis::CrossMinimumOrEnd;
        if (m_nIntervalWidth != -1 && !m_pXAxis->m_bFixedIntervalMode)
            m_pXAxis->SetFixedIntervalWidth(m_nIntervalWidth, m_nValuesPerInterval);
        m_pXAxis->SetMinMaxValues(0.0, std::max(0, m_nHistorySize - 1), TRUE);
    }
    UpdateAxisRanges();
}

BOOL CQelPChartHistoricalLineSeries::EnableHistoryMode(BOOL bEnable, int nSize, BOOL bInsertAtPosition, BOOL bFill,
                                                       double dblFillValue) {
    const BOOL bResult =
        CQelPChartLongSeries::EnableHistoryMode(bEnable, nSize, bInsertAtPosition, bFill, dblFillValue);
    if (bEnable) SetHistorySize(nSize, bFill, dblFillValue);
    return bResult;
}

void CQelPChartHistoricalLineSeries::SetRelatedAxis(CQelPChartAxis* pAxis, int nIndex) {
    CQelPChartLongSeries::SetRelatedAxis(pAxis, nIndex);
    if (m_pXAxis != NULL && nIndex == AxisX) m_pXAxis->m_nCrossing = CQelPChartAxis::CrossMinimumOrEnd;
    UpdateAxisRanges();
}
