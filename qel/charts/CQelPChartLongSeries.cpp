#include <algorithm>
#include <math.h>

#include "CQelPChartAxis.h"
#include "CQelPChartLongSeries.h"
#include "CQelPChartVisualObject.h"

IMPLEMENT_DYNCREATE(CQelPChartLongSeries, CQelPChartSeries)

namespace {
const int kLongDataCategory = 14;
const double kLongScatterSize = 3.0;
}  // namespace

CQelPChartLongSeries::CQelPChartLongSeries() : CQelPChartLongSeries(NULL, kLongDataCategory, 0, -1) {
    m_bAveragePerColumn = TRUE;
}

CQelPChartLongSeries::CQelPChartLongSeries(CQelPChartVisualObject* pChart, int nSize, int nGrowBy)
    : CQelPChartLongSeries(pChart, kLongDataCategory, nSize, nGrowBy) {}

CQelPChartLongSeries::CQelPChartLongSeries(CQelPChartVisualObject* pChart, int nCategory, int nSize, int nGrowBy)
    : CQelPChartSeries(pChart, nCategory, TypeDefault),
      m_nValueCount(0),
      m_bAveragePerColumn(FALSE),
      m_bDrawEveryPoint(FALSE),
      m_nReservedLong(0),
      m_bFillOnResetLong(FALSE),
      m_dblFillValueLong(0.0),
      m_bScrollToEnd(FALSE),
      m_nWindowSize(0),
      m_bScatter(FALSE),
      m_dblScatterSize(kLongScatterSize) {
    if (nSize < 0) nSize = 0;
    m_arLongX.SetSize(nSize, nGrowBy);
    m_arLongY.SetSize(nSize, nGrowBy);
    for (int i = 0; i < nSize; ++i) m_arLongX[i] = m_arLongY[i] = 0.0;
}

void CQelPChartLongSeries::SetScaleRatio(const CQelPSize& ratio, BOOL bRedraw) {
    (void)bRedraw;
    m_format.SetScaleRatio(ratio);
}

void CQelPChartLongSeries::EnsureCapacity(int nIndex) {
    if (nIndex < m_arLongY.GetSize() && nIndex < m_arLongX.GetSize()) return;
    const INT_PTR nOld = m_arLongY.GetSize();
    m_arLongY.SetSize(nIndex + 1);
    m_arLongX.SetSize(nIndex + 1);
    for (INT_PTR i = nOld; i <= nIndex; ++i) m_arLongX[i] = m_arLongY[i] = 0.0;
}

BOOL CQelPChartLongSeries::SetValue(double dblY, double dblX, int nIndex) {
    if (nIndex < 0) return FALSE;
    EnsureCapacity(nIndex);
    m_arLongY[nIndex] = dblY;
    m_arLongX[nIndex] = dblX;
    if (m_nValueCount < nIndex + 1) m_nValueCount = nIndex + 1;
    UpdateMinMaxSimple(dblX, CQelPChartValue::ComponentX, nIndex);
    UpdateMinMaxSimple(dblY, CQelPChartValue::ComponentY, nIndex);
    MarkChartDirty();
    return TRUE;
}

int CQelPChartLongSeries::AddDataPoint(double dblY, double dblX, const QelPChartFormatSeries* pFormat,
                                       DWORD_PTR dwUserData) {
    (void)pFormat, (void)dwUserData;
    const int nIndex = m_nValueCount;
    return SetValue(dblY, dblX, nIndex) ? nIndex : -1;
}

int CQelPChartLongSeries::AddDataPoint(double dblY, const QelPChartFormatSeries* pFormat, DWORD_PTR dwUserData) {
    (void)pFormat, (void)dwUserData;
    m_scratchPoint.values.RemoveAll();
    m_scratchPoint.values.SetAtGrow(CQelPChartValue::ComponentY, NULL, FALSE, dblY);
    m_scratchPoint.values.SetAtGrow(CQelPChartValue::ComponentX, NULL, FALSE, m_nValueCount);
    return AddDataPoint(m_scratchPoint);
}

int CQelPChartLongSeries::AddDataPoint(const CString& strCategory, double dblY, const QelPChartFormatSeries* pFormat,
                                       DWORD_PTR dwUserData) {
    (void)strCategory;
    return AddDataPoint(dblY, pFormat, dwUserData);
}

int CQelPChartLongSeries::AddDataPoint(const CQelPChartDataPoint& point) {
    const CQelPChartValue x = point.GetValue(CQelPChartValue::ComponentX);
    const CQelPChartValue y = point.GetValue(CQelPChartValue::ComponentY);
    const int nIndex = m_nValueCount;
    return SetValue(y.value, x.empty ? (double)nIndex : x.value, nIndex) ? nIndex : -1;
}

int CQelPChartLongSeries::AddDataPoint(CQelPChartDataPoint* pPoint) {
    if (pPoint == NULL) return -1;
    const int nIndex = AddDataPoint(*pPoint);
    if (pPoint != &m_scratchPoint) delete pPoint;
    return nIndex;
}

int CQelPChartLongSeries::AddEmptyDataPoint(double dblX, DWORD_PTR dwUserData, const QelPChartFormatSeries* pFormat) {
    (void)dblX, (void)dwUserData, (void)pFormat;
    return -1;
}

int CQelPChartLongSeries::AddEmptyDataPoint(DWORD_PTR dwUserData, const QelPChartFormatSeries* pFormat) {
    (void)dwUserData, (void)pFormat;
    return -1;
}

int CQelPChartLongSeries::AddEmptyDataPoint(const CString& strCategory, DWORD_PTR dwUserData,
                                            const QelPChartFormatSeries* pFormat) {
    (void)strCategory, (void)dwUserData, (void)pFormat;
    return -1;
}

int CQelPChartLongSeries::AddDataPoints(const CArray<double, double>& arY, const CArray<double, double>* pX,
                                        const CArray<double, double>* pY2, BOOL bRecalc) {
    (void)pY2, (void)bRecalc;
    const INT_PTR n = arY.GetSize();
    if (n > 0) EnsureCapacity((int)(m_nValueCount + n - 1));
    int nLast = -1;
    for (INT_PTR i = 0; i < n; ++i) {
        const int nIndex = m_nValueCount;
        const double x = (pX != NULL && i < pX->GetSize()) ? pX->GetAt(i) : (double)nIndex;
        if (SetValue(arY[i], x, nIndex)) nLast = nIndex;
    }
    return nLast;
}

void CQelPChartLongSeries::AddDataPointsOptimized(const CArray<double, double>& arY, const CArray<double, double>* pX,
                                                  const CArray<double, double>* pY2, BOOL bRecalc) {
    AddDataPoints(arY, pX, pY2, bRecalc);
}

void CQelPChartLongSeries::SetRelatedAxis(CQelPChartAxis* pAxis, int nIndex) {
    CQelPChartSeries::SetRelatedAxis(pAxis, nIndex);
    if (pAxis == NULL) return;
    if (nIndex == AxisX) {
        pAxis->SetFixedIntervalWidth(m_nIntervalWidth, m_nValuesPerInterval);
    } else if (nIndex == AxisY) {
        pAxis->m_bEnableZoom = FALSE;
        pAxis->m_bEnableScroll = FALSE;
    }
}

CQelPChartValue CQelPChartLongSeries::GetDataPointValue(int nIndex, int nComponent) const {
    if (nIndex < 0 || nIndex >= m_nValueCount || nIndex >= m_arLongY.GetSize()) return CQelPChartValue();
    if (nComponent == CQelPChartValue::ComponentX) return CQelPChartValue(m_arLongX[nIndex]);
    if (nComponent == CQelPChartValue::ComponentY) return CQelPChartValue(m_arLongY[nIndex]);
    return CQelPChartValue();
}

BOOL CQelPChartLongSeries::SetDataPointValue(int nIndex, double dblValue, int nComponent) {
    if (nIndex < 0 || (nComponent != CQelPChartValue::ComponentX && nComponent != CQelPChartValue::ComponentY))
        return FALSE;
    EnsureCapacity(nIndex);
    if (nComponent == CQelPChartValue::ComponentX)
        m_arLongX[nIndex] = dblValue;
    else
        m_arLongY[nIndex] = dblValue;
    if (m_nValueCount < nIndex + 1) m_nValueCount = nIndex + 1;
    UpdateMinMaxSimple(dblValue, nComponent, nIndex);
    MarkChartDirty();
    return TRUE;
}

CQelPChartDataPoint* CQelPChartLongSeries::GetDataPointAt(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_arLongY.GetSize()) return NULL;
    m_scratchPoint.values.RemoveAll();
    m_scratchPoint.values.SetAtGrow(CQelPChartValue::ComponentY, NULL, FALSE, m_arLongY[nIndex]);
    m_scratchPoint.values.SetAtGrow(CQelPChartValue::ComponentX, NULL, FALSE, m_arLongX[nIndex]);
    return &m_scratchPoint;
}

void CQelPChartLongSeries::RemoveDataPoints(int nFirst, int nCount, BOOL bCompact) {
    (void)bCompact;
    if (nFirst < 0 || nFirst >= m_nValueCount || nCount <= 0) return;
    nCount = std::min(nCount, m_nValueCount - nFirst);
    m_arLongX.RemoveAt(nFirst, nCount);
    m_arLongY.RemoveAt(nFirst, nCount);
    m_nValueCount -= nCount;
}

void CQelPChartLongSeries::MoveDataPoints(int nFrom, int nTo, int nCount) {
    if (nFrom < 0 || nFrom >= m_nValueCount || nTo < 0 || nCount <= 0) return;
    nCount = std::min(nCount, m_nValueCount - nFrom);
    CArray<double, double> arX, arY;
    arX.SetSize(nCount);
    arY.SetSize(nCount);
    for (int i = 0; i < nCount; ++i) arX[i] = m_arLongX[nFrom + i], arY[i] = m_arLongY[nFrom + i];
    EnsureCapacity(nTo + nCount - 1);
    for (int i = 0; i < nCount; ++i) m_arLongX[nTo + i] = arX[i], m_arLongY[nTo + i] = arY[i];
    if (m_nValueCount < nTo + nCount) m_nValueCount = nTo + nCount;
}

void CQelPChartLongSeries::RemoveAllDataPoints() {
    CQelPChartSeries::RemoveAllDataPoints();
    m_arLongX.RemoveAll();
    m_arLongY.RemoveAll();
    m_nValueCount = 0;
    m_screenPoints.RemoveAll();
}

void CQelPChartLongSeries::OnCalcScreenPoints() {
    CQelPPointsArray& out = m_screenPoints;
    out.RemoveAll();
    out.rectBounds = CQelPRect();
    const int n = std::min(m_nValueCount, (int)m_arLongY.GetSize());
    if (n <= 0 || m_pXAxis == NULL || m_pYAxis == NULL) return;
    int nFirst = 0, nLast = n - 1;
    const BOOL bEvery = m_bDrawEveryPoint && HasComponent(CQelPChartValue::ComponentX);
    if (!bEvery && m_pXAxis->m_bFixedMajorUnit) {
        nFirst = std::max(0, (int)m_pXAxis->m_dblMinDisplayedValue - 1);
        nLast = std::min(n - 1, (int)m_pXAxis->m_dblMaxDisplayedValue);
        if (nLast - nFirst < 3 && n > 3) {
            nFirst = std::max(0, nFirst - 1);
            nLast = std::min(n - 1, nLast + 1);
        }
    }
    // The output has room for every value; a two-point column that would
    // start at or past n - 2 ends the loop. The array is cut to what was
    // emitted (and its spare room freed) at the end.
    out.SetSize(n);
    const BOOL bVerticalX = m_pXAxis->IsVertical();
    auto Make = [bVerticalX](double a, double v) { return bVerticalX ? CQelPPoint(v, a) : CQelPPoint(a, v); };
    int nOut = 0;
    BOOL bColumn = FALSE;
    double a0 = 0.0, vMin = 0.0, vMax = 0.0, vLast = 0.0;
    int nInColumn = 0;
    // Emits the column gathered so far; FALSE when the output is full.
    auto Emit = [&]() -> BOOL {
        if (!bColumn) return TRUE;
        if (m_bAveragePerColumn) {
            out[nOut++] = Make(a0, (vMax + vMin) / 2.0);
        } else if (nInColumn == 1 || vMin == vMax) {
            out[nOut++] = Make(a0, vLast);
        } else {
            if (nOut >= n - 2) return FALSE;
            out[nOut++] = Make(a0, vMax);
            out[nOut++] = Make(a0, vMin);
        }
        return TRUE;
    };
    double aSeen = 0.0, vSeen = 0.0;
    for (int i = nFirst; i <= nLast; ++i) {
        const double a = (double)(long long)m_pXAxis->ValueToPosition(m_arLongX[i]);
        const double v = (double)(long long)m_pYAxis->ValueToPosition(m_arLongY[i]);
        aSeen = a, vSeen = v;
        if (bColumn && !bEvery && a == a0) {
            vMin = std::min(vMin, v);
            vMax = std::max(vMax, v);
            vLast = v;
            ++nInColumn;
            continue;
        }
        if (!Emit()) break;
        bColumn = TRUE;
        a0 = a;
        vMin = vMax = vLast = v;
        nInColumn = 1;
    }
    // The last point seen.
    if (bColumn && aSeen != 0.0 && nOut < n) out[nOut++] = Make(aSeen, vSeen);
    out.SetSize(nOut);
    out.FreeExtra();
    out.rectBounds = CQelPRect();
    out.rectBounds = out.GetBoundsRect();
}

BOOL CQelPChartLongSeries::FindNearestScreenPoint(const CQelPPoint& pt, CQelPPoint& ptFound, double& dblX,
                                                  double& dblY) const {
    const CQelPPointsArray& arPoints = m_screenPoints;
    if (m_pXAxis == NULL || m_pYAxis == NULL || arPoints.GetSize() < 2) return FALSE;
    INT_PTR nFound = arPoints.GetSize() - 1;
    if (m_bDrawEveryPoint) {
        double dblBest = DBL_MAX;
        for (INT_PTR i = 0; i < arPoints.GetSize(); ++i) {
            const double dx = arPoints[i].x - pt.x, dy = arPoints[i].y - pt.y;
            const double d = dx * dx + dy * dy;
            if (d < dblBest) dblBest = d, nFound = i;
        }
    } else {
        const BOOL bVerticalX = m_pXAxis->IsVertical();
        const double c = bVerticalX ? pt.y : pt.x;
        for (INT_PTR i = 0; i < arPoints.GetSize(); ++i) {
            const double ci = bVerticalX ? arPoints[i].y : arPoints[i].x;
            if (ci < c) continue;
            nFound = i;
            if (i > 0) {
                const double cp = bVerticalX ? arPoints[i - 1].y : arPoints[i - 1].x;
                if (c - cp < ci - c) nFound = i - 1;
            }
            break;
        }
    }
    ptFound = arPoints[nFound];
    dblX = m_pXAxis->PositionToValue(ptFound);
    dblY = m_pYAxis->PositionToValue(ptFound);
    return TRUE;
}

void CQelPChartLongSeries::Reset(int nCapacity, BOOL bFill, double dblFillValue) {
    if (nCapacity < 0) nCapacity = 0;
    m_arLongX.SetSize(nCapacity);
    m_arLongY.SetSize(nCapacity);
    m_arLongX.FreeExtra();
    m_arLongY.FreeExtra();
    for (int i = 0; i < nCapacity; ++i) {
        m_arLongX[i] = i;
        if (bFill) m_arLongY[i] = dblFillValue;
    }
    m_nValueCount = nCapacity;
    m_bFillOnResetLong = bFill;
    m_dblFillValueLong = dblFillValue;
    if (bFill && nCapacity > 0) UpdateMinMaxSimple(dblFillValue, CQelPChartValue::ComponentY, nCapacity - 1);
    if (m_pXAxis != NULL) UpdateAxisRanges();
}

int CQelPChartLongSeries::CalcDisplayStart(int nUsed, int nCapacity, int w, int D) {
    if (nUsed + w < D) return 0;
    return std::min(nUsed, nCapacity) + w - D;
}

int CQelPChartLongSeries::GetDisplayedCount() const {
    if (m_pXAxis == NULL) return 0;
    const double dblStep = m_pXAxis->GetValueStep() > 0.0 ? m_pXAxis->GetValueStep() : 1.0;
    return (int)floor((m_pXAxis->m_dblMaxDisplayedValue - m_pXAxis->m_dblMinDisplayedValue) / dblStep + 0.5);
}

void CQelPChartLongSeries::UpdateAxisRanges() {
    const int nCapacity = (int)m_arLongY.GetSize();
    if (m_pXAxis != NULL) {
        const int D = GetDisplayedCount();
        // A window of 0 gives w = -1: the newest value sits on the axis' end.
        const int w = std::min(D, abs(m_nWindowSize)) - 1;
        m_pXAxis->SetFixedMajorUnit(GetHistoryAxisStep(), TRUE);
        m_pXAxis->ResetMinMaxValues();
        // One end is fixed; the axis' interval count gives the other.
        if (m_bScrollToEnd)
            m_pXAxis->SetFixedMinimum(CalcDisplayStart(m_nValueCount, nCapacity, w, D), FALSE);
        else
            m_pXAxis->SetFixedMaximum(nCapacity + w, FALSE);
        m_pXAxis->SetMinMaxValues(0.0, std::max(0, nCapacity - 1), TRUE);
    }
    if (m_pYAxis != NULL) {
        const CQelPChartValue mn = GetMinValue(CQelPChartValue::ComponentY);
        const CQelPChartValue mx = GetMaxValue(CQelPChartValue::ComponentY);
        if (mn.empty || mx.empty) return;
        const double dblMin = m_pYAxis->m_dblMinDisplayedValue, dblMax = m_pYAxis->m_dblMaxDisplayedValue;
        if (mn.value < dblMin || mx.value > dblMax) m_pYAxis->ResetMinMaxValues();
        if (mn.value > dblMin || mx.value < dblMax)
            m_pYAxis->SetMinMaxValues(std::min(m_pYAxis->m_dblDataMin, dblMin),
                                      std::max(m_pYAxis->m_dblDataMax, dblMax), FALSE);
    }
}
