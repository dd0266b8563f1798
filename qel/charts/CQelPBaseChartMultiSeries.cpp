#include <algorithm>
#include <math.h>
#include <vector>

#include "CQelPBaseChartMultiSeries.h"

IMPLEMENT_DYNAMIC(CQelPBaseChartMultiSeries, CQelPChartSeries)

void CQelPChartSeries::CopyHistorySettings(const CQelPChartSeries& source) {
    m_bHistoryMode = source.m_bHistoryMode;
    m_nHistorySize = source.m_nHistorySize;
    m_bInsertAtPosition = source.m_bInsertAtPosition;
    m_nHistoryPosition = source.m_nHistoryPosition;
    m_bIndexMode = source.m_bIndexMode;
}

std::vector<CQelPChartSeries*> CQelPBaseChartMultiSeries::Children() const {
    std::vector<CQelPChartSeries*> v;
    for (INT_PTR i = 0; i < m_arChildren.GetSize(); ++i)
        if (m_arChildren[i] != NULL) v.push_back(m_arChildren[i]);
    return v;
}

CQelPBaseChartMultiSeries::CQelPBaseChartMultiSeries(CQelPChartVisualObject* pChart, int nCategory, int nType)
    : CQelPChartSeries(pChart, nCategory, nType), m_bTypedRanges(FALSE) {}

CQelPBaseChartMultiSeries::~CQelPBaseChartMultiSeries() {
    for (INT_PTR i = 0; i < m_arChildren.GetSize(); ++i) delete m_arChildren[i];
    m_arChildren.RemoveAll();
}

int CQelPBaseChartMultiSeries::AddChildSeries(CQelPChartSeries* pChild) {
    if (pChild == NULL) return -1;
    pChild->m_pParentSeries = this;
    return (int)m_arChildren.Add(pChild);
}

void CQelPBaseChartMultiSeries::RecalcMinMaxValues() {
    CQelPChartSeries::RecalcMinMaxValues();
    for (CQelPChartSeries* pChild : Children())
        if (pChild != NULL) pChild->RecalcMinMaxValues();
}

void CQelPBaseChartMultiSeries::ResetMinMaxValues() {
    CQelPChartSeries::ResetMinMaxValues();
    for (CQelPChartSeries* pChild : Children())
        if (pChild != NULL) pChild->ResetMinMaxValues();
}

void CQelPBaseChartMultiSeries::OnCalcScreenPoints() {
    CQelPChartSeries::OnCalcScreenPoints();
    for (CQelPChartSeries* pChild : Children())
        if (pChild != NULL) pChild->OnCalcScreenPoints();
}

void CQelPBaseChartMultiSeries::SetScaleRatio(const CQelPSize& ratio, BOOL bRedraw) {
    CQelPChartSeries::SetScaleRatio(ratio, bRedraw);
    for (CQelPChartSeries* pChild : Children())
        if (pChild != NULL) pChild->SetScaleRatio(ratio, bRedraw);
}

void CQelPBaseChartMultiSeries::SetRelatedAxes(CQelPChartAxis* pX, CQelPChartAxis* pY, CQelPChartAxis* pZ) {
    CQelPChartSeries::SetRelatedAxes(pX, pY, pZ);
    for (CQelPChartSeries* pChild : Children())
        if (pChild != NULL) pChild->SetRelatedAxes(pX, pY, pZ);
}

void CQelPBaseChartMultiSeries::SetRelatedAxis(CQelPChartAxis* pAxis, int nIndex) {
    CQelPChartSeries::SetRelatedAxis(pAxis, nIndex);
    for (CQelPChartSeries* pChild : Children())
        if (pChild != NULL) pChild->SetRelatedAxis(pAxis, nIndex);
}

void CQelPBaseChartMultiSeries::SetIgnoreEmptyPoints(BOOL bIgnore, BOOL bRecalc) {
    CQelPChartSeries::SetIgnoreEmptyPoints(bIgnore, FALSE);
    for (CQelPChartSeries* pChild : Children())
        if (pChild != NULL) pChild->SetIgnoreEmptyPoints(bIgnore, FALSE);
    if (bRecalc) RecalcMinMaxValues();
}

CQelPChartValue CQelPBaseChartMultiSeries::GetMinValue(int nComponent) const {
    CQelPChartValue v = CQelPChartSeries::GetMinValue(nComponent);
    if (nComponent == CQelPChartValue::ComponentX) return v;
    for (const CQelPChartSeries* pChild : Children()) {
        if (pChild == NULL || !pChild->IsVisible()) continue;
        const CQelPChartValue c = pChild->GetMinValue(nComponent);
        if (c.empty) {
            // A child without a value counts as 0 unless empty points are
            // ignored, as an empty point of this series does.
            if (m_bIgnoreEmpty) continue;
            if (v.empty || v.value > 0.0) v = CQelPChartValue(0.0);
            continue;
        }
        if (v.empty || c.value < v.value) v = c;
    }
    return v;
}

CQelPChartValue CQelPBaseChartMultiSeries::GetMaxValue(int nComponent) const {
    CQelPChartValue v = CQelPChartSeries::GetMaxValue(nComponent);
    if (nComponent == CQelPChartValue::ComponentX) return v;
    for (const CQelPChartSeries* pChild : Children()) {
        if (pChild == NULL || !pChild->IsVisible()) continue;
        const CQelPChartValue c = pChild->GetMaxValue(nComponent);
        if (!c.empty && (v.empty || c.value > v.value)) v = c;
    }
    return v;
}

void CQelPBaseChartMultiSeries::UpdateMinMaxValues(const CQelPChartValue& value, int nComponent, int nPointIndex) {
    if (isnan(value.value) || isinf(value.value) || GetChartImpl() == NULL) return;
    if (value.empty && m_bIgnoreEmpty) return;
    if (m_bTypedRanges) {
        CQelPChartSeries::UpdateMinMaxValues(value, nComponent, nPointIndex);
        return;
    }
    UpdateMinMaxSimple(value.empty ? 0.0 : value.value, nComponent, nPointIndex);
}

int CQelPBaseChartMultiSeries::AddEmptyDataPoint(double dblX, DWORD_PTR dwUserData,
                                                 const QelPChartFormatSeries* pFormat) {
    const int nIndex = CQelPChartSeries::AddEmptyDataPoint(dblX, dwUserData, pFormat);
    for (CQelPChartSeries* pChild : Children())
        if (pChild != NULL) pChild->AddEmptyDataPoint(dblX, dwUserData, pFormat);
    return nIndex;
}

int CQelPBaseChartMultiSeries::AddEmptyDataPoint(DWORD_PTR dwUserData, const QelPChartFormatSeries* pFormat) {
    const int nIndex = CQelPChartSeries::AddEmptyDataPoint(dwUserData, pFormat);
    for (CQelPChartSeries* pChild : Children())
        if (pChild != NULL) pChild->AddEmptyDataPoint(dwUserData, pFormat);
    return nIndex;
}

int CQelPBaseChartMultiSeries::AddEmptyDataPoint(const CString& strCategory, DWORD_PTR dwUserData,
                                                 const QelPChartFormatSeries* pFormat) {
    const int nIndex = CQelPChartSeries::AddEmptyDataPoint(strCategory, dwUserData, pFormat);
    for (CQelPChartSeries* pChild : Children())
        if (pChild != NULL) pChild->AddEmptyDataPoint(strCategory, dwUserData, pFormat);
    return nIndex;
}

BOOL CQelPBaseChartMultiSeries::EnableHistoryMode(BOOL bEnable, int nSize, BOOL bInsertAtPosition, BOOL bFill,
                                                  double dblFillValue) {
    const BOOL bDone = CQelPChartSeries::EnableHistoryMode(bEnable, nSize, bInsertAtPosition, bFill, dblFillValue);
    if (!bDone) return FALSE;
    for (CQelPChartSeries* pChild : Children()) {
        if (pChild == NULL) continue;
        pChild->SetDataPointArraySize(bEnable ? nSize : pChild->GetDataPointCount());
        pChild->CopyHistorySettings(*this);
    }
    return TRUE;
}

void CQelPBaseChartMultiSeries::SetIndexMode(BOOL bIndexMode) {
    if (m_bTypedRanges)
        CQelPChartSeries::SetIndexMode(bIndexMode);
    else
        m_bIndexMode = bIndexMode;
    for (CQelPChartSeries* pChild : Children())
        if (pChild != NULL) pChild->SetIndexMode(bIndexMode);
}

void CQelPBaseChartMultiSeries::SetDataPointArraySize(int nSize) {
    for (CQelPChartSeries* pChild : Children())
        if (pChild != NULL) pChild->SetDataPointArraySize(nSize);
    CQelPChartSeries::SetDataPointArraySize(nSize);
}

BOOL CQelPBaseChartMultiSeries::StartAnimation(double dblDuration, int nType, int nTransition, int nComponent) {
    for (CQelPChartSeries* pChild : Children())
        if (pChild != NULL && !pChild->StartAnimation(dblDuration, nType, nTransition, nComponent)) return FALSE;
    return CQelPChartSeries::StartAnimation(dblDuration, nType, nTransition, nComponent);
}
