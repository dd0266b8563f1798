#include <algorithm>
#include <math.h>

#include "CQelPChartAxisX.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"

IMPLEMENT_DYNCREATE(CQelPChartAxisX, CQelPChartAxis)

namespace {
// The interval hint of an axis whose labels are not one per category.
const int kAxisXUnlimitedHint = 65534;
const double kAxisXMinPixelsPerCategory = 2.0;
}  // namespace

CQelPChartAxisX::CQelPChartAxisX() : CQelPChartAxisX(-1, PositionNone, NULL) {}

CQelPChartAxisX::CQelPChartAxisX(int nAxisId, int nPosition, CQelPChartVisualObject* pChart)
    : CQelPChartAxis(nAxisId, nPosition, pChart), m_bCategoryFallback(TRUE) {
    CQelPChartAxisX::ResetToDefaults();
}

void CQelPChartAxisX::ResetCategoryState() {
    m_nCategoryCount = 0;
    m_bIsNumeric = FALSE;
    m_bAllComputed = FALSE;
    m_bTooManyCategories = FALSE;
}

void CQelPChartAxisX::ResetXDefaults() {
    m_nMinorCount = 2;
    m_nMaxIntervalHint = 1;
    m_bFixedRange = FALSE;
    m_bValuesBetweenTicks = TRUE;
    ResetCategoryState();
}

void CQelPChartAxisX::ResetToDefaults() {
    CQelPChartAxis::ResetToDefaults();
    ResetXDefaults();
}

void CQelPChartAxisX::ClearScaleState() {
    // The base turns values between ticks off; an X axis places its
    // categories between ticks again.
    CQelPChartAxis::ClearScaleState();
    ResetXDefaults();
    m_arCategories.RemoveAll();
}

BOOL CQelPChartAxisX::IsLogarithmic() const { return m_bLogScale && IsNumericScale() && !m_bDateTime; }

CQelPChartAxis* CQelPChartAxisX::GetCounterpartAxis() const {
    if (m_pChart == NULL) return NULL;
    return m_pChart->GetChartAxis(m_nAxisPosition == PositionBottom ? CQelPChartVisualObject::AxisSecondaryX
                                                                    : CQelPChartVisualObject::AxisPrimaryX);
}

CQelPChartAxis* CQelPChartAxisX::GetCrossAxis() const {
    if (m_pCrossAxis != NULL) return m_pCrossAxis;
    if (m_pChart == NULL) return NULL;
    return m_pChart->GetChartAxis(m_nAxisPosition == PositionTop ? CQelPChartVisualObject::AxisSecondaryY
                                                                 : CQelPChartVisualObject::AxisPrimaryY);
}

void CQelPChartAxisX::GetCrossAxes(CQelPChartAxis*& pFirst, CQelPChartAxis*& pSecond) const {
    pFirst = m_pChart != NULL ? m_pChart->GetChartAxis(CQelPChartVisualObject::AxisPrimaryY) : NULL;
    pSecond = m_pChart != NULL ? m_pChart->GetChartAxis(CQelPChartVisualObject::AxisSecondaryY) : NULL;
}

BOOL CQelPChartAxisX::IsBetweenTicks() const {
    if (m_bLabelsAtLowEdge) return TRUE;
    return m_bValuesBetweenTicks && !m_bIsNumeric && !m_bTooManyCategories && !IsIndexMode();
}

void CQelPChartAxisX::UpdateNumericMode() {
    m_bIsNumeric = FALSE;
    if (IsIndexMode() || m_pChart == NULL) return;
    m_bAllComputed = TRUE;
    for (int i = 0; i < m_pChart->GetSeriesCount(TRUE); ++i) {
        const CQelPChartSeries* pSeries = m_pChart->GetSeries(i, FALSE);
        if (pSeries == NULL || !pSeries->IsRelatedAxis(this)) continue;
        if (!pSeries->HasFormula() && !pSeries->IsVirtualMode()) m_bAllComputed = FALSE;
        if (pSeries->HasComponent(GetDimension())) {
            m_bIsNumeric = TRUE;
            return;
        }
    }
}

void CQelPChartAxisX::IncludeCrossValue(double& dblMin, double& dblMax) const {
    const CQelPChartAxis* pCross = GetCrossAxis();
    if (pCross == NULL || pCross->m_nCrossing != CrossCustom || m_pChart == NULL || m_pChart->IsChart3D()) return;
    dblMin = std::min(dblMin, pCross->m_dblCrossValue);
    dblMax = std::max(dblMax, pCross->m_dblCrossValue);
}

void CQelPChartAxisX::CalcValueDataRange() {
    UpdateNumericMode();
    if (!m_bFixedRange) {
        const double dblStart = m_bIsNumeric ? 0.0 : 1.0;
        if (!m_bFixedMinimum) m_dblDataMin = dblStart;
        if (!m_bFixedMaximum) m_dblDataMax = dblStart;
    }
    if (CQelPChartAxis::CalcDataRange() && !m_bFixedRange && !m_bIsNumeric && !m_bFixedMinimum) {
        m_dblDataMin = std::min(m_dblDataMin, 1.0);
    }
}

BOOL CQelPChartAxisX::CalcDataRange() {
    CalcValueDataRange();
    m_nCategoryCount = 0;
    int nSeries = 0;
    const int nCount = m_pChart != NULL ? m_pChart->GetSeriesCount(TRUE) : 0;
    for (int i = 0; i < nCount; ++i) {
        const CQelPChartSeries* pSeries = m_pChart->GetSeries(i, FALSE);
        if (pSeries == NULL || !pSeries->IsRelatedAxis(this)) continue;
        ++nSeries;
        if (pSeries->IsVirtualMode()) continue;
        if (pSeries->IsIndexMode()) {
            m_nMaxIntervalHint = kAxisXUnlimitedHint;
            break;
        }
        m_nCategoryCount = std::max(m_nCategoryCount, pSeries->GetDataPointCount());
        if (!m_bIsNumeric && !m_bFixedRange) {
            if (!m_bFixedMaximum) m_dblDataMax = std::max(m_dblDataMax, (double)pSeries->GetDataPointCount());
            m_nMaxIntervalHint = std::max(m_nMaxIntervalHint, m_nCategoryCount);
        } else if (m_nMaxIntervalHint < 3) {
            m_nMaxIntervalHint = kAxisXUnlimitedHint;
        }
    }
    if (m_nMaxIntervalHint < 3 && (m_bAllComputed || (nSeries > 0 && m_bIsNumeric)))
        m_nMaxIntervalHint = kAxisXUnlimitedHint;
    if (nSeries == 0) {
        const CQelPChartAxisX* pCounterpart = DYNAMIC_DOWNCAST(CQelPChartAxisX, GetCounterpartAxis());
        if (pCounterpart != NULL) m_bIsNumeric = pCounterpart->m_bIsNumeric;
        return FALSE;
    }
    if (IsBetweenTicks()) {
        ++m_nMaxIntervalHint;
        ++m_nCategoryCount;
        if (!m_bFixedMaximum) m_dblDataMax = std::max(m_dblDataMax, (double)m_nCategoryCount);
    } else if (m_bIsNumeric) {
        return TRUE;
    } else if (!m_bFixedMaximum) {
        m_dblDataMax = std::max(m_dblDataMax, (double)m_nCategoryCount);
    }
    return TRUE;
}

int CQelPChartAxisX::CalcIntervalCount(int nHint) {
    if (m_bFixedIntervalCount) return m_nIntervalCount;
    if (m_bTooManyCategories && !m_bFixedIntervalMode && m_bCategoryFallback)
        return CQelPChartAxis::CalcIntervalCount(nHint);
    int n = CQelPChartAxis::CalcIntervalCount(nHint);
    if (m_bFixedRange && m_dblMinPointDistance > 0.0 && m_dblMinPointDistance != DBL_MAX && m_zoomState.valid &&
        m_bDateTime && n < m_nCategoryCount) {
        n = (int)((m_dblDataMax - m_dblDataMin) / m_dblMinPointDistance);
    }
    const BOOL bOwnCount = (m_bIsNumeric && !(m_bDateTime && n < m_nCategoryCount)) || m_bMirrorsCounterpart ||
                           m_bFixedMajorUnit || m_zoomState.valid || m_bAllComputed;
    if (bOwnCount) return n;
    return m_nCategoryCount + (IsBetweenTicks() ? 1 : 0);
}

void CQelPChartAxisX::CalcMajorUnit(CQelPGraphicsManager* pGM, int nHint) {
    if (m_bDateTime && !m_bFixedMajorUnit && !IsIndexMode()) {
        CQelPChartAxis::CalcMajorUnit(pGM, nHint);
        if (m_dblMinimalMajorUnit != 0.0 || m_dblMinPointDistance == DBL_MAX) return;
        if (m_dblMinPointDistance != 0.0) m_dblMajorUnit = m_dblMinPointDistance;
        m_nMajorIntervals = std::max(1, CalcIntervalCount(nHint));
        m_dblMinorUnit = m_nMinorCount > 0 ? m_dblMajorUnit / m_nMinorCount : m_dblMajorUnit;
        if (!m_bFixedMinimum) m_dblMinDisplayedValue = m_dblDataMin - m_dblMajorUnit;
        if (!m_bFixedMaximum) m_dblMaxDisplayedValue = m_dblDataMax + m_dblMajorUnit;
        SetMinMaxValues(m_dblMinDisplayedValue, m_dblMaxDisplayedValue, FALSE);
        return;
    }
    const BOOL bCategories = (!m_bIsNumeric && !m_bAllComputed && !m_bDateTime && !m_bFixedMajorUnit) || IsIndexMode();
    if (!bCategories || m_bFixedIntervalMode) {
        CQelPChartAxis::CalcMajorUnit(pGM, nHint);
        return;
    }
    CalcLabelSize(pGM);
    m_dblMajorUnit = 1.0;
    m_dblMinorUnit = m_nMinorCount > 0 ? 1.0 / m_nMinorCount : 1.0;
    double dblMin = m_dblDataMin, dblMax = m_dblDataMax;
    m_bTooManyCategories = FALSE;
    const CQelPRect bounds = GetPlotBounds();
    if (!bounds.IsRectEmpty() && m_pChart != NULL && !m_pChart->IsChart3D() && m_bCategoryFallback) {
        const double dblExtent = fabs(IsVertical() ? bounds.Height() : bounds.Width());
        if (dblMax - dblMin > trunc(dblExtent / kAxisXMinPixelsPerCategory)) {
            m_bTooManyCategories = TRUE;
            CQelPChartAxis::CalcMajorUnit(pGM, nHint);
            return;
        }
    }
    IncludeCrossValue(dblMin, dblMax);
    m_dblMinDisplayedValue = dblMin;
    m_dblMaxDisplayedValue = dblMax;
    m_nMajorIntervals = std::max(1, (int)(dblMax - dblMin));
    SetMinMaxValues(dblMin, dblMax, FALSE);
    m_bScaleComputed = TRUE;
}

void CQelPChartAxisX::CalcLabelSize(CQelPGraphicsManager* pGM) {
    m_szMaxLabelSize = CQelPSize();
    if (m_nLabelPosition == LabelsNone && !m_bLabelsAtLowEdge) return;
    if (m_arCategories.GetSize() == 0 || m_bIsNumeric || m_pChart == NULL) {
        CQelPChartAxis::CalcLabelSize(pGM);
        return;
    }
    CQelPSize largest;
    for (INT_PTR i = 0; i < m_arCategories.GetSize(); ++i) {
        const CQelPSize size = m_pChart->GetAxisLabelSize(pGM, this, m_arCategories[i], m_labelsFormat.textFormat);
        largest.width = std::max(largest.width, size.width);
        largest.height = std::max(largest.height, size.height);
    }
    m_szMaxLabelSize = largest;
}

void CQelPChartAxisX::GetLabelText(double dblValue, CString& strText) const {
    strText.Empty();
    if (m_pChart != NULL && m_pChart->OnGetAxisLabelText(const_cast<CQelPChartAxisX*>(this), dblValue, strText) != 0)
        return;
    if (m_bIsNumeric) {
        CQelPChartAxis::GetLabelText(dblValue, strText);
        return;
    }
    // Halves round up to the next category.
    const double dblCategory = floor(dblValue + 0.5);
    const INT_PTR nName = (INT_PTR)dblCategory - 1;
    if (nName >= 0 && nName < m_arCategories.GetSize() && !m_arCategories[nName].IsEmpty()) {
        strText = m_arCategories[nName];
        return;
    }
    CQelPChartAxis::GetLabelText(dblCategory, strText);
}
