#include <algorithm>

#include "CQelPChartAxis.h"
#include "CQelPChartStockSeries.h"
#include "CQelPChartVisualObject.h"
#include "qel/QelLibraryStrings.h"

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

void CQelPChartStockSeries::RecalcMinMaxValues() {
    if (!m_bOwnsData) return;
    CQelPChartSeries::RecalcMinMaxValues();
    const int n = GetDataPointCount();
    const int nFirst = std::max(0, GetMinDataPointIndex()), nLast = std::min(n - 1, GetMaxDataPointIndex());
    for (int i = nFirst; i <= nLast; ++i) {
        const CQelPChartStockData data = GetStockData(i);
        const double kValues[] = {data.low, data.high};
        for (double v : kValues) {
            if (v == 0.0 && m_bIgnoreEmpty) continue;
            UpdateMinMaxValues(CQelPChartValue(v), CQelPChartValue::ComponentY, i);
        }
    }
    // The step from the first point to the second, whatever the later ones.
    // One that does not advance (the points out of X order) is left out: a
    // date-time X axis takes the step as its major unit and widens its scale
    // by it on either side, so a negative step would narrow the scale past
    // the data, its minimum above its maximum.
    if (n < 2) return;
    const CQelPChartValue x0 = GetDataPointValue(0, CQelPChartValue::ComponentX);
    const CQelPChartValue x1 = GetDataPointValue(1, CQelPChartValue::ComponentX);
    if (!x0.empty && !x1.empty && x1.value - x0.value > 0.0) m_dblMinimalXStep = x1.value - x0.value;
}

void CQelPChartStockSeries::SetIgnoreEmptyPoints(BOOL bIgnore, BOOL bRecalc) {
    (void)bRecalc;
    if (m_bOwnsData) CQelPBaseChartMultiSeries::SetIgnoreEmptyPoints(bIgnore, FALSE);
}

void CQelPChartStockSeries::SetScaleRatio(const CQelPSize& ratio, BOOL bRedraw) {
    CQelPBaseChartMultiSeries::SetScaleRatio(ratio, bRedraw);
    m_secondArea.SetScaleRatio(ratio);
    m_secondLine.scaleRatio = ratio;
}

BOOL CQelPChartStockSeries::EnableHistoryMode(BOOL bEnable, int nSize, BOOL bInsertAtPosition, BOOL bFill,
                                              double dblFillValue) {
    (void)bFill, (void)dblFillValue;
    return CQelPBaseChartMultiSeries::EnableHistoryMode(bEnable, nSize, bInsertAtPosition, FALSE, 0.0);
}

void CQelPChartStockSeries::SetDataPointArraySize(int nSize) {
    if (m_arStockData.GetSize() == 0) {
        CQelPBaseChartMultiSeries::SetDataPointArraySize(nSize);
        return;
    }
    m_arStockData.SetSize(std::max(0, nSize));
}

CQelPChartValue CQelPChartStockSeries::GetCustomValue(int nIndex) {
    return m_pfnCustomValue != NULL ? m_pfnCustomValue(this, nIndex) : CQelPChartValue();
}

CQelPPoint CQelPChartStockSeries::GetDataPointScreenPoint(int nIndex, int nPoint) const {
    // The first screen point of the series' point (stored, or computed from
    // the record in optimized mode).
    auto FirstPoint = [nIndex](const CQelPChartSeries* pSeries) {
        const CQelPChartDataPoint* pPoint = pSeries != NULL ? pSeries->GetDataPointAt(nIndex) : NULL;
        return pPoint != NULL && pPoint->screenPoints.GetSize() > 0 ? pPoint->screenPoints[0] : CQelPPoint();
    };
    switch (m_nStockStyle) {
    case 0:
    case 1: return CQelPBaseChartStockSeries::GetDataPointScreenPoint(nIndex, nPoint);
    case 2: return FirstPoint(this);
    case 3:
    case 4:
    case 5: return FirstPoint(GetChild(m_nStockStyle - 3));
    case 6: {
        if (m_pChart == NULL) return CQelPPoint();
        const CQelPChartValue v = const_cast<CQelPChartStockSeries*>(this)->GetCustomValue(nIndex);
        if (v.empty) return CQelPPoint();
        CQelPChartValueArray values;
        values.SetAtGrow(CQelPChartValue::ComponentY, v);
        values.SetAtGrow(CQelPChartValue::ComponentX, GetDataPointValue(nIndex, CQelPChartValue::ComponentX));
        BOOL bEmpty = FALSE;
        const CQelPPoint pt = m_pChart->ScreenPointFromChartData(values, nIndex, bEmpty, this);
        return bEmpty ? CQelPPoint() : pt;
    }
    default: return CQelPPoint();
    }
}

int CQelPChartStockSeries::AddEmptyDataPoint(double dblX, DWORD_PTR dwUserData, const QelPChartFormatSeries* pFormat) {
    if (m_bOwnsData && m_arStockData.GetSize() > 0) {
        CQelPChartStockData data;
        data.x = dblX;
        return AddStockData(data);
    }
    return CQelPBaseChartStockSeries::AddEmptyDataPoint(dblX, dwUserData, pFormat);
}

int CQelPChartStockSeries::AddEmptyDataPoint(DWORD_PTR dwUserData, const QelPChartFormatSeries* pFormat) {
    (void)dwUserData, (void)pFormat;
    return -1;
}

int CQelPChartStockSeries::AddEmptyDataPoint(const CString& strCategory, DWORD_PTR dwUserData,
                                             const QelPChartFormatSeries* pFormat) {
    (void)strCategory, (void)dwUserData, (void)pFormat;
    return -1;
}

CQelPChartStockData CQelPChartStockSeries::GetStockData(int nIndex) const {
    if (IsOptimizedMode()) return CQelPBaseChartStockSeries::GetStockData(nIndex);
    if (!m_bOwnsData) return CQelPChartStockData();
    auto Value = [nIndex](const CQelPChartSeries* pSeries) {
        return pSeries != NULL ? pSeries->GetDataPointValue(nIndex, CQelPChartValue::ComponentY).value : 0.0;
    };
    CQelPChartStockData data(Value(this), Value(GetChild(0)), Value(GetChild(1)), Value(GetChild(2)),
                             GetDataPointValue(nIndex, CQelPChartValue::ComponentX).value);
    return data;
}

BOOL CQelPChartStockSeries::OnGetDataPointTooltip(int nIndex, CString& strTitle, CString& strText) {
    if (m_pXAxis == NULL || GetDataPointCount() == 0) return TRUE;
    GetName(strTitle);
    CString strValues[4];
    CQelPChartSeries* items[4] = {this, GetChild(0), GetChild(1), GetChild(2)};
    for (int k = 0; k < 4; ++k) {
        const CQelPChartValue v =
            items[k] != NULL ? items[k]->GetDataPointValue(nIndex, CQelPChartValue::ComponentY) : CQelPChartValue();
        if (!v.empty && m_pYAxis != NULL) m_pYAxis->GetLabelText(v.value, strValues[k]);
    }
    const double dblX =
        m_pXAxis->IsIndexMode() ? (double)nIndex : GetDataPointValue(nIndex, CQelPChartValue::ComponentX).value;
    CString strX;
    m_pXAxis->GetLabelText(dblX, strX);
    CString strFormat;
    if (!strFormat.LoadString(IDS_QELP_CHART_STOCK_TIP)) return TRUE;
    strFormat.Replace(_T("%Ts"), _T("%s"));
    strText.Format(strFormat, (LPCTSTR)strX, (LPCTSTR)strValues[0], (LPCTSTR)strValues[1], (LPCTSTR)strValues[2],
                   (LPCTSTR)strValues[3]);
    return TRUE;
}

void CQelPChartStockSeries::SetRelatedAxis(CQelPChartAxis* pAxis, int nIndex) {
    CQelPChartSeries::SetRelatedAxis(pAxis, nIndex);
    if (pAxis != NULL && nIndex == AxisX) {
        // The items stand on their ticks, the labels beside the axis line,
        // and no stripes run between them.
        pAxis->m_bValuesBetweenTicks = FALSE;
        pAxis->m_bLabelsAtLowEdge = FALSE;
        pAxis->m_bInterlaced = FALSE;
        // The records sit at their indexes, one interval of the series'
        // width each.
        SetIndexMode(TRUE);
        if (pAxis->GetIndexSeries() == NULL) pAxis->SetIndexSeries(this);
        pAxis->SetFixedIntervalWidth(m_nIntervalWidth, m_nValuesPerInterval);
    }
    if (pAxis != NULL && nIndex == AxisY) {
        pAxis->m_bStockOption = TRUE;
        pAxis->m_bStockMouseOption = TRUE;
        pAxis->m_bDataRangeScale = TRUE;
        pAxis->m_bEnableScroll = FALSE;
    }
    for (CQelPChartSeries* pChild : Children()) pChild->SetRelatedAxis(pAxis, nIndex);
}

BOOL CQelPChartStockSeries::OnCalcStockScreenPoints(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    (void)pGM, (void)rect;
    if (IsOptimizedMode()) return TRUE;
    // The simple rule whatever the series' chart type: a stock is never
    // stacked or a range of its own.
    const int nType = m_nChartType;
    m_nChartType = TypeSimple;
    CQelPChartSeries::OnCalcScreenPoints();
    m_nChartType = nType;
    return FALSE;
}
