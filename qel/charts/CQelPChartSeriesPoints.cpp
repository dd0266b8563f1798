// The series' points: adding them in every storage mode, reading their values
// and the geometry the chart implementations store in them, removing and
// moving them.
#include <algorithm>
#include <math.h>
#include <vector>

#include "CQelPChartAxis.h"
#include "CQelPChartAxisX.h"
#include "CQelPChartSeries.h"
#include "CQelPChartShape3D.h"
#include "CQelPChartTrendFormula.h"
#include "CQelPChartVirtualFormula.h"
#include "CQelPChartVisualObject.h"

CQelPChartDataPoint* CQelPChartSeries::GetStoredPoint(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_arDataPoints.GetSize()) return NULL;
    return m_arDataPoints[nIndex];
}

// --- adding -----------------------------------------------------------------

int CQelPChartSeries::AddDataPoint(double dblY, double dblX, const QelPChartFormatSeries* pFormat,
                                   DWORD_PTR dwUserData) {
    CQelPChartDataPoint* pPoint = new CQelPChartDataPoint(dblY, CQelPChartValue::ComponentY, dwUserData, pFormat);
    pPoint->values.SetAtGrow(CQelPChartValue::ComponentX, NULL, FALSE, dblX);
    return AddDataPoint(pPoint);
}

int CQelPChartSeries::AddDataPoint(double dblY, const QelPChartFormatSeries* pFormat, DWORD_PTR dwUserData) {
    return AddDataPoint(new CQelPChartDataPoint(dblY, CQelPChartValue::ComponentY, dwUserData, pFormat));
}

int CQelPChartSeries::AddDataPoint(const CString& strCategory, double dblY, const QelPChartFormatSeries* pFormat,
                                   DWORD_PTR dwUserData) {
    return AddDataPoint(new CQelPChartDataPoint(strCategory, dblY, CQelPChartValue::ComponentY, dwUserData, pFormat));
}

int CQelPChartSeries::AddDataPoint(const CQelPChartDataPoint& point) {
    return AddDataPoint(new CQelPChartDataPoint(point));
}

int CQelPChartSeries::AddEmptyDataPoint(double dblX, DWORD_PTR dwUserData, const QelPChartFormatSeries* pFormat) {
    CQelPChartDataPoint* pPoint = new CQelPChartDataPoint(dblX, CQelPChartValue::ComponentX, dwUserData, pFormat);
    return AddDataPoint(pPoint);
}

int CQelPChartSeries::AddEmptyDataPoint(DWORD_PTR dwUserData, const QelPChartFormatSeries* pFormat) {
    CQelPChartDataPoint* pPoint = new CQelPChartDataPoint;
    pPoint->userData = dwUserData;
    pPoint->SetFormat(pFormat);
    return AddDataPoint(pPoint);
}

int CQelPChartSeries::AddEmptyDataPoint(const CString& strCategory, DWORD_PTR dwUserData,
                                        const QelPChartFormatSeries* pFormat) {
    CQelPChartDataPoint* pPoint = new CQelPChartDataPoint;
    pPoint->userData = dwUserData;
    pPoint->SetFormat(pFormat);
    pPoint->SetCategoryText(strCategory);
    return AddDataPoint(pPoint);
}

int CQelPChartSeries::AddDataPoint(CQelPChartDataPoint* pPoint) {
    if (pPoint == NULL) return -1;
    if (IsVirtualMode()) {
        // The formula computes the points of a virtual series.
        delete pPoint;
        return -1;
    }
    if (IsOptimizedMode()) return AddPlainValues(pPoint);
    int nIndex;
    if (m_bHistoryMode) {
        nIndex = AddHistoryPoint(pPoint);
    } else {
        nIndex = (int)m_arDataPoints.Add(pPoint);
        CQelPChartAxisX* pAxisX = DYNAMIC_DOWNCAST(CQelPChartAxisX, m_pXAxis);
        if (!pPoint->GetCategoryText().IsEmpty() && pAxisX != NULL) {
            pAxisX->m_arCategories.SetAtGrow(nIndex, pPoint->GetCategoryText());
        }
    }
    OnPointAdded(pPoint, nIndex);
    return nIndex;
}

int CQelPChartSeries::AddPlainValues(CQelPChartDataPoint* pPoint) {
    const int nIndex = (int)m_arPlainY.GetSize();
    const CQelPChartValue y = pPoint->GetValue(CQelPChartValue::ComponentY);
    m_arPlainY.Add(y.value);
    UpdateMinMaxValues(y, CQelPChartValue::ComponentY, nIndex);
    if (m_arPlainY2.GetSize() > 0) {
        const CQelPChartValue y2 = pPoint->GetValue(CQelPChartValue::ComponentSecond);
        m_arPlainY2.SetAtGrow(nIndex, y2.value);
        UpdateMinMaxValues(y2, CQelPChartValue::ComponentSecond, nIndex);
    }
    if (m_arPlainX.GetSize() > 0) m_arPlainX.SetAtGrow(nIndex, pPoint->GetValue(CQelPChartValue::ComponentX).value);
    delete pPoint;
    m_bRangesComputed = FALSE;
    return nIndex;
}

int CQelPChartSeries::AddHistoryPoint(CQelPChartDataPoint* pPoint) {
    const int nLast = m_nHistorySize - 1;
    if (m_nHistorySize <= 0) {
        delete pPoint;
        return -1;
    }
    // The history's slots come back empty after its points were removed
    // (RemoveAllDataPoints, RemoveDataPoints): the new point needs its slot.
    if (m_arDataPoints.GetSize() < m_nHistorySize) m_arDataPoints.SetSize(m_nHistorySize);
    int nIndex = nLast;
    if (m_bInsertAtPosition && m_nHistoryPosition <= nLast) {
        nIndex = m_nHistoryPosition;
        delete m_arDataPoints[nIndex];
        m_arDataPoints[nIndex] = pPoint;
        ++m_nHistoryPosition;
    } else {
        if (m_bInsertAtPosition) m_nHistoryPosition = nLast;
        delete m_arDataPoints[0];
        m_arDataPoints.RemoveAt(0);
        m_arDataPoints.SetAtGrow(nLast, pPoint);
        if (m_bInsertAtPosition) ++m_nHistoryPosition;
    }
    if (m_bUpdateHistoryAxis) UpdateHistoryAxis();
    return nIndex;
}

void CQelPChartSeries::OnPointAdded(CQelPChartDataPoint* pPoint, int nIndex) {
    if (nIndex < 0) return;
    if (pPoint->values.AreChartValuesEmpty()) {
        if (!m_bIgnoreEmpty) UpdateMinMaxValues(CQelPChartValue(0.0), CQelPChartValue::ComponentY, nIndex);
    } else {
        FoldPointValues(pPoint, GetDataPointCount() - 1);
    }
    if (IsDataPointsInLegend() && m_pChart != NULL) m_pChart->UpdateSeriesColorIndexes(FALSE);
    if (m_pChart != NULL) m_pChart->SetDirty(TRUE, FALSE);
    TrackMinimalXStep(pPoint, nIndex);
    m_bRangesComputed = FALSE;
}

void CQelPChartSeries::FoldPointValues(const CQelPChartDataPoint* pPoint, int nIndex) {
    for (INT_PTR i = 0; i < pPoint->values.GetSize(); ++i) {
        const CQelPChartValue& v = pPoint->values[i];
        const int nComponent = (int)i;
        if (nComponent == CQelPChartValue::ComponentX || nComponent == CQelPChartValue::ComponentZ) {
            if (v.empty) continue;
            if (nComponent == CQelPChartValue::ComponentX)
                m_bHasXValues = TRUE;
            else
                m_bHasZValues = TRUE;
        } else if (v.empty && m_bIgnoreEmpty) {
            continue;
        }
        UpdateMinMaxValues(v, nComponent, nIndex);
    }
}

void CQelPChartSeries::TrackMinimalXStep(const CQelPChartDataPoint* pPoint, int nIndex) {
    const CQelPChartDataPoint* pPrev = GetStoredPoint(nIndex - 1);
    if (pPrev == NULL) return;
    const CQelPChartValue xPrev = pPrev->GetValue(CQelPChartValue::ComponentX);
    const CQelPChartValue xNew = pPoint->GetValue(CQelPChartValue::ComponentX);
    if (xPrev.empty || xNew.empty) return;
    const double d = fabs(xNew.value) - fabs(xPrev.value);
    if (d != 0.0) m_dblMinimalXStep = std::min(m_dblMinimalXStep, d);
}

int CQelPChartSeries::AddDataPoints(const CArray<double, double>& arY, const CArray<double, double>* pX,
                                    const CArray<double, double>* pY2, BOOL bRecalc) {
    const INT_PTR nCount = arY.GetSize();
    // The formula computes the points of a virtual series.
    if (nCount == 0 || IsVirtualMode()) return 0;
    if (m_bHistoryMode) {
        // A history keeps exactly its size of slots: appended at the end the
        // values would lie past it, and the next history point would
        // overwrite one of them without deleting it. Each goes in as a
        // history point instead, the oldest dropping out.
        for (INT_PTR i = 0; i < nCount; ++i) {
            CQelPChartDataPoint* pPoint = new CQelPChartDataPoint(arY[i]);
            if (pX != NULL && i < pX->GetSize())
                pPoint->values.SetAtGrow(CQelPChartValue::ComponentX, NULL, FALSE, pX->GetAt(i));
            if (pY2 != NULL && i < pY2->GetSize())
                pPoint->values.SetAtGrow(CQelPChartValue::ComponentSecond, NULL, FALSE, pY2->GetAt(i));
            AddDataPoint(pPoint);
        }
        if (bRecalc) RecalcMinMaxValues();
        MarkChartDirty();
        return 0;
    }
    const INT_PTR nFirst = m_arDataPoints.GetSize();
    // Every point is in the array before the next one is made.
    m_arDataPoints.SetSize(nFirst + nCount);
    for (INT_PTR i = 0; i < nCount; ++i) {
        CQelPChartDataPoint* pPoint = new CQelPChartDataPoint(arY[i]);
        m_arDataPoints[nFirst + i] = pPoint;
        if (pX != NULL && i < pX->GetSize()) {
            pPoint->values.SetAtGrow(CQelPChartValue::ComponentX, NULL, FALSE, pX->GetAt(i));
        }
        if (pY2 != NULL && i < pY2->GetSize()) {
            pPoint->values.SetAtGrow(CQelPChartValue::ComponentSecond, NULL, FALSE, pY2->GetAt(i));
        }
        pPoint->displayValues.SetChartValuesEmpty(TRUE);
    }
    if (bRecalc) RecalcMinMaxValues();
    MarkChartDirty();
    return 0;
}

void CQelPChartSeries::AddDataPointsOptimized(const CArray<double, double>& arY, const CArray<double, double>* pX,
                                              const CArray<double, double>* pY2, BOOL bRecalc) {
    if (IsVirtualMode()) return;
    if (CQelPChartVisualObject::IsChart3DCategory(m_nCategory) || m_bHistoryMode) {
        AddDataPoints(arY, pX, pY2, bRecalc);
        return;
    }
    if (arY.GetSize() == 0) return;
    const INT_PTR nOld = m_arPlainY.GetSize();
    m_arPlainY.Append(arY);
    const INT_PTR nNew = m_arPlainY.GetSize();
    if (pX != NULL) {
        m_arPlainX.SetSize(nOld);
        m_arPlainX.Append(*pX);
        m_arPlainX.SetSize(nNew);
    }
    if (pY2 != NULL) {
        m_arPlainY2.SetSize(nOld);
        m_arPlainY2.Append(*pY2);
        m_arPlainY2.SetSize(nNew);
    }
    if (bRecalc) RecalcMinMaxValues();
    MarkChartDirty();
    if (m_pXAxis != NULL) {
        m_pXAxis->SetFixedIntervalWidth(m_nIntervalWidth, m_nValuesPerInterval);
        SetIndexMode(TRUE);
    }
    if (m_pYAxis != NULL) {
        m_pYAxis->m_bEnableZoom = FALSE;
        m_pYAxis->m_bEnableScroll = FALSE;
    }
}

// --- access -----------------------------------------------------------------

int CQelPChartSeries::GetDataPointCount() const {
    if (IsVirtualMode()) return (int)static_cast<const CQelPChartTrendFormula*>(m_pFormula)->GetPoints().GetSize();
    return IsOptimizedMode() ? (int)m_arPlainY.GetSize() : (int)m_arDataPoints.GetSize();
}

CQelPChartDataPoint* CQelPChartSeries::GetDataPointAt(int nIndex) const {
    if (IsVirtualMode()) return NULL;
    if (!IsOptimizedMode()) return GetStoredPoint(nIndex);
    if (!IsPlainIndex(nIndex)) return NULL;
    const double y = m_arPlainY[nIndex];
    m_scratchPoint.values.RemoveAll();
    m_scratchPoint.values.SetAtGrow(CQelPChartValue::ComponentY, NULL, y == GetEmptyValue() && m_bIgnoreEmpty, y);
    // An array sized shorter than the Y array (SetValueArraySize) holds no
    // value for the points past its end: they read as having none.
    if (nIndex < m_arPlainY2.GetSize()) {
        m_scratchPoint.values.SetAtGrow(CQelPChartValue::ComponentSecond, NULL, FALSE, m_arPlainY2[nIndex]);
    }
    if (nIndex < m_arPlainX.GetSize()) {
        m_scratchPoint.values.SetAtGrow(CQelPChartValue::ComponentX, NULL, FALSE, m_arPlainX[nIndex]);
    }
    return &m_scratchPoint;
}

int CQelPChartSeries::FindDataPointIndex(const CQelPChartDataPoint* pPoint) const {
    if (IsVirtualMode() || pPoint == NULL) return -1;
    for (INT_PTR i = 0; i < m_arDataPoints.GetSize(); ++i) {
        if (m_arDataPoints[i] == pPoint) return (int)i;
    }
    return -1;
}

CQelPChartValueArray CQelPChartSeries::GetDataPointValues(int nIndex) const {
    const CQelPChartDataPoint* pPoint = GetDataPointAt(nIndex);
    return pPoint != NULL ? pPoint->values : CQelPChartValueArray();
}

CQelPChartValue CQelPChartSeries::GetDataPointValue(int nIndex, int nComponent) const {
    const CQelPChartDataPoint* pPoint = GetDataPointAt(nIndex);
    return pPoint != NULL ? pPoint->GetValue(nComponent) : CQelPChartValue();
}

CQelPChartValue CQelPChartSeries::GetDataPointDisplayValue(int nIndex, int nComponent) const {
    const CQelPChartDataPoint* pPoint = GetDataPointAt(nIndex);
    if (pPoint == NULL) return CQelPChartValue();
    if (!pPoint->displayValues.AreChartValuesEmpty()) return pPoint->displayValues.GetChartValue(nComponent);
    return pPoint->GetValue(nComponent);
}

BOOL CQelPChartSeries::SetDataPointValue(int nIndex, double dblValue, int nComponent) {
    if (!IsValidIndex(nIndex) || nComponent < 0) return FALSE;
    if (IsOptimizedMode()) {
        CArray<double, double>* pArray = nComponent == CQelPChartValue::ComponentY        ? &m_arPlainY
                                         : nComponent == CQelPChartValue::ComponentX      ? &m_arPlainX
                                         : nComponent == CQelPChartValue::ComponentSecond ? &m_arPlainY2
                                                                                          : NULL;
        if (pArray == NULL) return FALSE;
        // An X or component-3 array starts at the Y array's length, as
        // AddDataPointsOptimized sizes it: every point then has its entry.
        if (pArray->GetSize() < m_arPlainY.GetSize()) pArray->SetSize(m_arPlainY.GetSize());
        pArray->SetAt(nIndex, dblValue);
        MarkChartDirty();
        return TRUE;
    }
    CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    if (pPoint == NULL) return FALSE;
    pPoint->SetValue(NULL, FALSE, dblValue, nComponent);
    UpdateMinMaxValues(CQelPChartValue(dblValue), nComponent, nIndex);
    if (nComponent == CQelPChartValue::ComponentX) m_bHasXValues = TRUE;
    if (nComponent == CQelPChartValue::ComponentZ) m_bHasZValues = TRUE;
    MarkChartDirty();
    return TRUE;
}

// --- removing and moving ----------------------------------------------------

void CQelPChartSeries::RemoveDataPoints(int nFirst, int nCount, BOOL bCompact) {
    if (IsVirtualMode() || nFirst < 0 || nCount <= 0 || nFirst + nCount > m_arDataPoints.GetSize()) return;
    for (int i = nFirst; i < nFirst + nCount; ++i) delete m_arDataPoints[i];
    m_arDataPoints.RemoveAt(nFirst, nCount);
    if (bCompact) m_arDataPoints.FreeExtra();
}

void CQelPChartSeries::RemoveAllDataPoints() {
    DeletePoints();
    m_arPlainY.RemoveAll();
    m_arPlainY2.RemoveAll();
    m_arPlainX.RemoveAll();
    m_mapBounds.RemoveAll();
    m_mapLabelRects.RemoveAll();
    m_mapShapeRects.RemoveAll();
    m_mapThirdPoints.RemoveAll();
    ResetMinMaxValues();
}

void CQelPChartSeries::MoveDataPoints(int nFrom, int nTo, int nCount) {
    const int nSize = (int)m_arDataPoints.GetSize();
    if (nFrom < 0 || nTo < 0 || nCount <= 0 || nFrom == nTo) return;
    const int nMoved = std::min(nCount, std::min(nSize - nFrom, nSize - nTo));
    if (nMoved <= 0) return;
    // The run is taken out first, so that runs that overlap move as they
    // would one after the other: a point of the run is never deleted, and
    // none is held twice.
    std::vector<CQelPChartDataPoint*> arMoved(m_arDataPoints.GetData() + nFrom,
                                              m_arDataPoints.GetData() + nFrom + nMoved);
    for (int i = 0; i < nMoved; ++i) {
        CQelPChartDataPoint* pTarget = m_arDataPoints[nTo + i];
        if (std::find(arMoved.begin(), arMoved.end(), pTarget) == arMoved.end()) delete pTarget;
    }
    // A source slot left with its pointer would hold a point twice.
    for (int i = 0; i < nMoved; ++i) {
        const int nSource = nFrom + i;
        if (nSource < nTo || nSource >= nTo + nMoved) m_arDataPoints[nSource] = NULL;
    }
    for (int i = 0; i < nMoved; ++i) m_arDataPoints[nTo + i] = arMoved[i];
}

void CQelPChartSeries::SetDataPointArraySize(int nSize) {
    if (nSize < 0) return;
    for (INT_PTR i = nSize; i < m_arDataPoints.GetSize(); ++i) delete m_arDataPoints[i];
    m_arDataPoints.SetSize(nSize);
}

int CQelPChartSeries::SetValueArraySize(int nSize, BOOL bRelative, int nComponent) {
    CArray<double, double>* pArray = nComponent == CQelPChartValue::ComponentY        ? &m_arPlainY
                                     : nComponent == CQelPChartValue::ComponentX      ? &m_arPlainX
                                     : nComponent == CQelPChartValue::ComponentSecond ? &m_arPlainY2
                                                                                      : NULL;
    if (pArray == NULL) return nComponent - CQelPChartValue::ComponentSecond;
    const INT_PTR nNew = bRelative ? pArray->GetSize() + nSize : nSize;
    pArray->SetSize(std::max((INT_PTR)0, nNew));
    return (int)pArray->GetSize();
}

void CQelPChartSeries::CopyDataPointsTo(CArray<CQelPChartDataPoint*, CQelPChartDataPoint*>& arPoints) const {
    for (INT_PTR i = 0; i < m_arDataPoints.GetSize(); ++i) {
        CQelPChartDataPoint* pCopy = NULL;
        if (m_arDataPoints[i] != NULL) {
            pCopy = new CQelPChartDataPoint(*m_arDataPoints[i]);
            pCopy->SetShape3D(NULL);
        }
        arPoints.Add(pCopy);
    }
}

// --- per-point settings -----------------------------------------------------

BOOL CQelPChartSeries::SetDataPointColorIndex(int nIndex, int nColorIndex) {
    CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    if (pPoint == NULL) return FALSE;
    pPoint->SetColorIndex(nColorIndex);
    return TRUE;
}

int CQelPChartSeries::GetDataPointColorIndex(int nIndex) const {
    const CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    return pPoint != NULL ? pPoint->GetColorIndex() : m_nColorIndex;
}

BOOL CQelPChartSeries::SetDataPointTag(DWORD_PTR dwTag, int nIndex) {
    CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    if (pPoint == NULL) return FALSE;
    pPoint->SetTag(dwTag);
    return TRUE;
}

DWORD_PTR CQelPChartSeries::GetDataPointTag(int nIndex) const {
    const CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    return pPoint != NULL ? pPoint->GetTag() : 0;
}

BOOL CQelPChartSeries::SetDataPointUserData(int nIndex, DWORD_PTR dwUserData) {
    CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    if (pPoint == NULL) return FALSE;
    pPoint->userData = dwUserData;
    return TRUE;
}

double CQelPChartSeries::GetDataLabelAngle(int nIndex) const {
    const CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    if (pPoint != NULL && pPoint->dataLabelAngle != -1) return pPoint->dataLabelAngle;
    const QelPChartFormatSeries* pFormat =
        (pPoint != NULL && pPoint->GetFormat() != NULL) ? pPoint->GetFormat() : &m_format;
    return pFormat->dataLabel.options.angle;
}

double CQelPChartSeries::GetDataLabelDistance(int nIndex) const {
    const CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    const QelPChartFormatSeries* pFormat =
        (pPoint != NULL && pPoint->GetFormat() != NULL) ? pPoint->GetFormat() : &m_format;
    const QelPChartDataLabelOptions& options = pFormat->dataLabel.options;
    const double dblDistance =
        (pPoint != NULL && pPoint->dataLabelDistance != DBL_MAX) ? pPoint->dataLabelDistance : options.distance;
    return dblDistance * std::max(options.scaleRatio.width, options.scaleRatio.height);
}

LPCTSTR CQelPChartSeries::GetDataPointCategoryName(int nIndex) const {
    const CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    return pPoint != NULL ? (LPCTSTR)pPoint->GetCategoryText() : NULL;
}

BOOL CQelPChartSeries::SetDataPointCategory(const CString& strCategory, int nIndex) {
    CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    if (pPoint == NULL) return FALSE;
    CQelPChartAxisX* pAxisX = DYNAMIC_DOWNCAST(CQelPChartAxisX, m_pXAxis);
    if (pAxisX != NULL) pAxisX->m_arCategories.SetAtGrow(nIndex, strCategory);
    pPoint->SetCategoryText(strCategory);
    return TRUE;
}

BOOL CQelPChartSeries::SetDataPointDataLabelText(int nIndex, const CString& strText) {
    CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    if (pPoint == NULL) return FALSE;
    pPoint->dataLabelText = strText;
    return TRUE;
}

BOOL CQelPChartSeries::GetDataPointDataLabelText(int nIndex, CString& strText) const {
    const CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    if (pPoint == NULL || pPoint->dataLabelText.IsEmpty()) return FALSE;
    strText = pPoint->dataLabelText;
    return TRUE;
}

// --- geometry ---------------------------------------------------------------

BOOL CQelPChartSeries::IsDataPointHidden(int nIndex) const {
    if (!IsOptimizedMode()) {
        const CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
        return pPoint == NULL || pPoint->screenPoints.GetSize() == 0;
    }
    if (nIndex < m_nFirstValidIndex || !IsPlainIndex(nIndex)) return TRUE;
    return m_bIgnoreEmpty && m_arPlainY[nIndex] == GetEmptyValue();
}

CQelPPoint CQelPChartSeries::ScreenPointFromChartData(const CQelPChartValueArray& values, int nIndex) const {
    if (m_pChart == NULL) return CQelPPoint();
    BOOL bEmpty = FALSE;
    return m_pChart->ScreenPointFromChartData(values, nIndex, bEmpty, this);
}

int CQelPChartSeries::GetDataPointScreenPointCount(int nIndex) const {
    if (!IsOptimizedMode()) {
        const CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
        return pPoint != NULL ? (int)pPoint->screenPoints.GetSize() : 1;
    }
    if (nIndex < m_nFirstValidIndex || !IsPlainIndex(nIndex)) return 0;
    if (m_bIgnoreEmpty && m_arPlainY[nIndex] == GetEmptyValue()) return 0;
    return m_arPlainY2.GetSize() > 0 ? 2 : 1;
}

CQelPPoint CQelPChartSeries::GetDataPointScreenPoint(int nIndex, int nPoint) const {
    if (IsVirtualMode()) {
        const CQelPPointsArray& arPoints = static_cast<const CQelPChartVirtualFormula*>(m_pFormula)->GetPoints();
        return nIndex >= 0 && nIndex < arPoints.GetSize() ? arPoints[nIndex] : CQelPPoint();
    }
    if (HasPlainValueArrays()) {
        // The plain arrays keep no screen points: the point is mapped from
        // its values, the second one at Y plus the second value.
        if (m_pChart == NULL || nIndex < m_nFirstValidIndex || !IsValidIndex(nIndex)) return CQelPPoint();
        const CQelPChartValueArray values = GetDataPointValues(nIndex);
        const BOOL bEmpty = values.GetChartValue(CQelPChartValue::ComponentY).empty && m_bIgnoreEmpty;
        if (bEmpty) return CQelPPoint();
        // The chart reports the value present once it has mapped it: without
        // axes it maps nothing, and the second point keeps the zero point.
        BOOL bAbsent = TRUE;
        CQelPPoint pt = m_pChart->ScreenPointFromChartData(values, nIndex, bAbsent, this);
        if (nPoint == 1 && !bAbsent && m_pYAxis != NULL && IsPlainIndex(nIndex) && nIndex < m_arPlainY2.GetSize()) {
            const double dblPos = m_pYAxis->ValueToPosition(m_arPlainY[nIndex] + m_arPlainY2[nIndex]);
            (m_pYAxis->IsVertical() ? pt.y : pt.x) = dblPos;
        }
        return pt;
    }
    const CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    if (pPoint == NULL || nPoint < 0 || nPoint >= pPoint->screenPoints.GetSize()) return CQelPPoint();
    return pPoint->screenPoints[nPoint];
}

void CQelPChartSeries::SetDataPointScreenPoint(int nIndex, int nPoint, const CQelPPoint& pt) {
    CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    if (pPoint == NULL || nPoint < 0) return;
    pPoint->screenPoints.SetAtGrow(nPoint, pt);
}

void CQelPChartSeries::ClearDataPointScreenPoints(int nIndex) {
    CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    if (pPoint != NULL) pPoint->screenPoints.RemoveAll();
}

CQelPRect CQelPChartSeries::GetDataPointBounds(int nIndex) const {
    CQelPRect rect;
    if (HasPlainValueArrays()) {
        m_mapBounds.Lookup(nIndex, rect);
        return rect;
    }
    const CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    return pPoint != NULL ? pPoint->bounds : rect;
}

CQelPRect* CQelPChartSeries::SetDataPointBounds(int nIndex, const CQelPRect& rect) {
    if (!IsValidIndex(nIndex)) return NULL;
    if (HasPlainValueArrays()) {
        m_mapBounds.SetAt(nIndex, rect);
        return &m_mapBounds[nIndex];
    }
    CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    if (pPoint == NULL) return NULL;
    pPoint->bounds = rect;
    return &pPoint->bounds;
}

CQelPRect CQelPChartSeries::GetDataLabelRect(int nIndex) const {
    CQelPRect rect;
    if (HasPlainValueArrays()) {
        m_mapLabelRects.Lookup(nIndex, rect);
        return rect;
    }
    const CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    return (pPoint != NULL && pPoint->showDataLabel) ? pPoint->dataLabelRect : rect;
}

BOOL CQelPChartSeries::SetDataLabelRect(int nIndex, const CQelPRect& rect) {
    if (!IsValidIndex(nIndex)) return FALSE;
    if (HasPlainValueArrays()) {
        m_mapLabelRects.SetAt(nIndex, rect);
        return TRUE;
    }
    CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    if (pPoint == NULL) return FALSE;
    pPoint->dataLabelRect = rect;
    return TRUE;
}

BOOL CQelPChartSeries::GetDataPointShapePoints(int nIndex, CQelPPoint& pt1, CQelPPoint& pt2, CQelPPoint& pt3) const {
    if (HasPlainValueArrays()) {
        CQelPRect rect;
        m_mapShapeRects.Lookup(nIndex, rect);
        pt1 = CQelPPoint(rect.left, rect.top);
        pt2 = CQelPPoint(rect.right, rect.bottom);
        pt3 = CQelPPoint();
        m_mapThirdPoints.Lookup(nIndex, pt3);
    } else {
        const CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
        if (pPoint == NULL) return FALSE;
        pt1 = pPoint->shapePoints[0];
        pt2 = pPoint->shapePoints[1];
        pt3 = pPoint->shapePoints[2];
    }
    return !(pt1 == pt2);
}

BOOL CQelPChartSeries::SetDataPointShapePoints(int nIndex, const CQelPPoint& pt1, const CQelPPoint& pt2,
                                               const CQelPPoint& pt3) {
    if (!IsValidIndex(nIndex)) return FALSE;
    if (HasPlainValueArrays()) {
        m_mapShapeRects.SetAt(nIndex, CQelPRect(pt1.x, pt1.y, pt2.x, pt2.y));
        m_mapThirdPoints.SetAt(nIndex, pt3);
        return TRUE;
    }
    CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    if (pPoint == NULL) return FALSE;
    pPoint->shapePoints[0] = pt1;
    pPoint->shapePoints[1] = pt2;
    pPoint->shapePoints[2] = pt3;
    return TRUE;
}

CQelPChartShape3D* CQelPChartSeries::GetDataPointShape3D(int nIndex) const {
    const CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    return pPoint != NULL ? pPoint->GetShape3D() : NULL;
}

CQelPChartShape3D* CQelPChartSeries::SetDataPointShape3D(CQelPChartShape3D* pShape, int nIndex) {
    CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    if (pPoint == NULL) {
        // The shape was handed over: without a point to keep it, it goes.
        delete pShape;
        return NULL;
    }
    pPoint->SetShape3D(pShape);
    return pPoint->GetShape3D();
}

void CQelPChartSeries::CopyDataPointShape3D(const CObject* pShape, int nIndex) {
    CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    if (pPoint != NULL) pPoint->CopyShape3D(pShape);
}
