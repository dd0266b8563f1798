// The series' value ranges: the minimum and maximum of every value component,
// folded value by value by the rule of the chart type (simple, stacked,
// 100 % stacked, range) and rebuilt from the points in the X axis' displayed
// range by RecalcMinMaxValues.
#include <algorithm>
#include <math.h>

#include "CQelPBarChartImpl.h"
#include "CQelPBoxPlotChartImpl.h"
#include "CQelPChartAdvancedFormula.h"
#include "CQelPChartAxis.h"
#include "CQelPChartErrorBarsSeries.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"

namespace {
const int kCategory3DArea = 24;

BOOL IsFiniteChartValue(double dblValue) { return !isnan(dblValue) && !isinf(dblValue); }
}  // namespace

double CQelPChartSeries::GetStackedValue(double dblValue) const {
    return (m_nCategory == kCategory3DArea && dblValue < 0.0) ? -dblValue : dblValue;
}

CQelPChartValue CQelPChartSeries::GetMinValue(int nComponent) const { return m_arMinValues.GetChartValue(nComponent); }

CQelPChartValue CQelPChartSeries::GetMaxValue(int nComponent) const { return m_arMaxValues.GetChartValue(nComponent); }

void CQelPChartSeries::ResetMinMaxValues() {
    m_arMinValues.SetChartValuesEmpty(TRUE);
    m_arMaxValues.SetChartValuesEmpty(TRUE);
    m_nVisibleFirst = GetDataPointCount();
    m_nVisibleLast = 0;
    m_bHasXValues = FALSE;
    if (m_pErrorBars != NULL) m_pErrorBars->ResetMinMaxValues();
}

void CQelPChartSeries::SetMinValue(double dblValue, int nComponent) {
    if (nComponent < 0) return;
    if (nComponent == CQelPChartValue::ComponentY && m_pErrorBars != NULL) {
        const CQelPChartValue bars = m_pErrorBars->GetMinValue(CQelPChartValue::ComponentY);
        if (!bars.empty && bars.value < dblValue) dblValue = bars.value;
    }
    m_arMinValues.SetAtGrow(nComponent, NULL, FALSE, dblValue);
}

void CQelPChartSeries::SetMaxValue(double dblValue, int nComponent) {
    if (nComponent < 0) return;
    if (nComponent == CQelPChartValue::ComponentY && m_pErrorBars != NULL) {
        const CQelPChartValue bars = m_pErrorBars->GetMaxValue(CQelPChartValue::ComponentY);
        if (!bars.empty && bars.value > dblValue) dblValue = bars.value;
    }
    m_arMaxValues.SetAtGrow(nComponent, NULL, FALSE, dblValue);
}

void CQelPChartSeries::UpdateMinMaxValues(const CQelPChartValue& value, int nComponent, int nPointIndex) {
    if (!IsFiniteChartValue(value.value)) return;
    if (GetChartImpl() == NULL) return;
    if (value.empty && m_bIgnoreEmpty) return;
    // An empty value that counts counts as 0.
    const double dblValue = value.empty ? 0.0 : value.value;
    switch (m_nChartType) {
    case TypeSimple: UpdateMinMaxSimple(dblValue, nComponent, nPointIndex); break;
    case TypeStacked: UpdateMinMaxStacked(dblValue, nComponent, nPointIndex); break;
    case TypeStacked100: UpdateMinMax100Stacked(dblValue, nComponent, nPointIndex); break;
    case TypeRange: UpdateMinMaxRange(dblValue, nComponent, nPointIndex); break;
    default: break;
    }
}

void CQelPChartSeries::UpdateMinMaxSimple(double dblValue, int nComponent, int nPointIndex) {
    if (!IsFiniteChartValue(dblValue) || nComponent < 0) return;
    if (m_bIndexMode && nComponent == CQelPChartValue::ComponentX) dblValue = nPointIndex;
    const CQelPChartValue vMin = GetMinValue(nComponent);
    const CQelPChartValue vMax = GetMaxValue(nComponent);
    SetMinValue(vMin.empty ? dblValue : std::min(vMin.value, dblValue), nComponent);
    SetMaxValue(vMax.empty ? dblValue : std::max(vMax.value, dblValue), nComponent);
    if (nComponent == CQelPChartValue::ComponentX) m_bHasXValues = TRUE;
    if (nComponent == CQelPChartValue::ComponentZ) m_bHasZValues = TRUE;
}

BOOL CQelPChartSeries::StacksWith(const CQelPChartSeries* pOther) const {
    return pOther != NULL && pOther->IsStacked() && pOther->m_bVisible && pOther->m_nStackGroup == m_nStackGroup &&
           m_pYAxis != NULL && pOther->IsRelatedAxis(m_pYAxis);
}

void CQelPChartSeries::CalcStackBase(int nIndex, double& dblSum, double& dblPositive, double& dblNegative,
                                     BOOL bDisplayValues) const {
    double dblTotal = 0.0;
    CalcPercentSums(nIndex, dblSum, dblPositive, dblNegative, dblTotal, bDisplayValues);
}

void CQelPChartSeries::CalcPercentSums(int nIndex, double& dblSum, double& dblPositive, double& dblNegative,
                                       double& dblTotal, BOOL bDisplayValues) const {
    dblSum = dblPositive = dblNegative = dblTotal = 0.0;
    if (m_pChart == NULL) return;
    BOOL bBefore = TRUE;
    const int nCount = m_pChart->GetSeriesCount(TRUE);
    for (int i = 0; i < nCount; ++i) {
        const CQelPChartSeries* pSeries = m_pChart->GetSeries(i, FALSE);
        if (pSeries == this) bBefore = FALSE;
        if (!StacksWith(pSeries) && pSeries != this) continue;
        // Display values only of a series whose animation runs; a series at
        // rest stacks with its values.
        const CQelPChartValue v = bDisplayValues && pSeries->IsRunning() ? pSeries->GetDataPointDisplayValue(nIndex, 0)
                                                                         : pSeries->GetDataPointValue(nIndex, 0);
        if (v.empty) continue;
        const double dblValue = pSeries->GetStackedValue(v.value);
        dblTotal += fabs(dblValue);
        if (!bBefore) continue;
        dblSum += dblValue;
        if (dblValue >= 0.0)
            dblPositive += dblValue;
        else
            dblNegative += dblValue;
    }
}

void CQelPChartSeries::UpdateMinMaxStacked(double dblValue, int nComponent, int nPointIndex) {
    if (m_pYAxis == NULL) return;
    if (nComponent != CQelPChartValue::ComponentY || m_pChart == NULL || !IsValidIndex(nPointIndex)) {
        UpdateMinMaxSimple(dblValue, nComponent, nPointIndex);
        return;
    }
    // The full stack at the index, this series and those after it included.
    double dblStack = 0.0;
    const int nCount = m_pChart->GetSeriesCount(TRUE);
    for (int i = 0; i < nCount; ++i) {
        const CQelPChartSeries* pSeries = m_pChart->GetSeries(i, FALSE);
        if (pSeries != this && !StacksWith(pSeries)) continue;
        const CQelPChartValue v = pSeries->GetDataPointValue(nPointIndex, 0);
        if (!v.empty) dblStack += pSeries->GetStackedValue(v.value);
    }
    // The top of this series' own segment, on the base its screen points
    // stand on: with values of both signs a segment can end beyond the sum of
    // the whole stack (10, 10 and -15 end at 10, 20 and 5), and every top of
    // the stack lies in the range of the series it belongs to.
    double dblSum, dblPositive, dblNegative;
    CalcStackBase(nPointIndex, dblSum, dblPositive, dblNegative);
    const double dblBase = IsBarLikeImpl() ? (dblValue < 0.0 ? dblNegative : dblPositive) : dblSum;
    UpdateMinMaxSimple(0.0, nComponent, nPointIndex);
    UpdateMinMaxSimple(dblBase + GetStackedValue(dblValue), nComponent, nPointIndex);
    UpdateMinMaxSimple(dblStack, nComponent, nPointIndex);
}

BOOL CQelPChartSeries::IsBarLikeImpl() {
    CQelPBaseChartImpl* pImpl = GetChartImpl();
    return pImpl != NULL &&
           (pImpl->IsKindOf(RUNTIME_CLASS(CQelPBarChartImpl)) || pImpl->IsKindOf(RUNTIME_CLASS(CQelPBoxPlotChartImpl)));
}

void CQelPChartSeries::UpdateMinMax100Stacked(double dblValue, int nComponent, int nPointIndex) {
    if (m_pYAxis == NULL) return;
    if (nComponent != CQelPChartValue::ComponentY || m_pChart == NULL || !IsValidIndex(nPointIndex)) {
        UpdateMinMaxSimple(dblValue, nComponent, nPointIndex);
        return;
    }
    double dblSum, dblPositive, dblNegative, dblTotal;
    CalcPercentSums(nPointIndex, dblSum, dblPositive, dblNegative, dblTotal, m_nAnimationStyle != 0);
    double dblPercent = 0.0;
    if (dblTotal != 0.0) {
        if (IsBarLikeImpl()) {
            dblPercent = dblValue < 0.0 ? (dblNegative + dblValue) * 100.0 / fabs(dblTotal)
                                        : (dblPositive + dblValue) * 100.0 / dblTotal;
        } else {
            dblPercent = (dblSum + GetStackedValue(dblValue)) * 100.0 / dblTotal;
        }
    }
    UpdateMinMaxSimple(0.0, nComponent, nPointIndex);
    UpdateMinMaxSimple(dblPercent, nComponent, nPointIndex);
}

void CQelPChartSeries::UpdateMinMaxRange(double dblValue, int nComponent, int nPointIndex) {
    const CQelPChartDataPoint* pPoint = GetDataPointAt(nPointIndex);
    if (nComponent == CQelPChartValue::ComponentY || pPoint == NULL) {
        UpdateMinMaxSimple(dblValue, nComponent, nPointIndex);
        return;
    }
    const CQelPChartValue y = pPoint->GetValue(CQelPChartValue::ComponentY);
    const double dblBase = pPoint->values.GetSize() > 0 ? y.value : 0.0;
    if (nComponent == CQelPChartValue::ComponentX) {
        const BOOL bNoSecond = pPoint->values.GetSize() < 4 || pPoint->GetValue(CQelPChartValue::ComponentSecond).empty;
        if (bNoSecond) {
            UpdateMinMaxSimple(dblBase + dblValue, CQelPChartValue::ComponentY, nPointIndex);
            m_bHasXValues = FALSE;
        } else {
            UpdateMinMaxSimple(dblValue, CQelPChartValue::ComponentX, nPointIndex);
        }
    } else if (nComponent == CQelPChartValue::ComponentSecond) {
        UpdateMinMaxSimple(dblBase + dblValue, CQelPChartValue::ComponentY, nPointIndex);
    }
}

void CQelPChartSeries::SetIgnoreEmptyPoints(BOOL bIgnore, BOOL bRecalc) {
    if (m_bIgnoreEmpty == bIgnore) return;
    m_bIgnoreEmpty = bIgnore;
    if (bRecalc) RecalcMinMaxValues();
    // The axes' breaks follow the values now counted.
    CQelPChartAxis* arAxes[] = {m_pXAxis, m_pYAxis};
    for (CQelPChartAxis* pAxis : arAxes) {
        if (pAxis != NULL && pAxis->IsScaleBreakMode()) pAxis->UpdateScaleBreaks();
    }
    if (m_pChart != NULL) m_pChart->SetDirty(TRUE, TRUE);
}

void CQelPChartSeries::RecalcOnceFor100Stacked() {
    if (m_nChartType != TypeStacked100 || m_bRangesComputed) return;
    RecalcMinMaxValues();
    m_bRangesComputed = TRUE;
}

namespace {
// Whether every axis of the series has a fixed range, so nothing is recomputed.
BOOL AreSeriesScalesFixed(const CQelPChartAxis* pX, const CQelPChartAxis* pY, const CQelPChartAxis* pZ,
                          BOOL bHasXValues) {
    if (pX == NULL) return FALSE;
    return !pX->m_bFixedIntervalMode && pX->IsFixedRange() && !bHasXValues && pY != NULL && pY->IsFixedRange() &&
           (pZ == NULL || pZ->IsFixedRange());
}
}  // namespace

void CQelPChartSeries::RecalcMinMaxValues() {
    if (AreSeriesScalesFixed(m_pXAxis, m_pYAxis, m_pZAxis, HasXValues())) return;
    if (HasFormula()) return;
    ResetMinMaxValues();
    const int n = GetDataPointCount();
    m_nVisibleFirst = n;
    m_nVisibleLast = 0;

    BOOL bUseMin = FALSE, bUseMax = FALSE;
    double dblWindowMin = -DBL_MAX, dblWindowMax = DBL_MAX;
    if (m_pXAxis != NULL) {
        bUseMin = m_pXAxis->IsFixedMinimum() && IsClippedByAxisRange();
        bUseMax = m_pXAxis->IsFixedMaximum() && IsClippedByAxisRange();
        dblWindowMin = m_pXAxis->m_dblMinDisplayedValue;
        dblWindowMax = m_pXAxis->m_dblMaxDisplayedValue;
        if (bUseMin && bUseMax && m_pXAxis->m_dblMajorUnit > dblWindowMax - dblWindowMin) {
            dblWindowMin -= m_pXAxis->m_dblMajorUnit;
            dblWindowMax += m_pXAxis->m_dblMajorUnit;
        }
    }
    int nFirst = 0, nLast = n - 1;
    BOOL bTrack = TRUE;
    if (m_pXAxis != NULL && m_pXAxis->IsIndexMode() && IsClippedByAxisRange()) {
        nFirst = (int)m_pXAxis->m_dblMinDisplayedValue;
        nLast = (int)std::min(m_pXAxis->m_dblMaxDisplayedValue + 1.0, (double)(n - 1));
        if (nFirst == nLast && nLast == 0) nLast = n - 1;
        m_nVisibleFirst = nFirst;
        m_nVisibleLast = nLast;
        bUseMin = bUseMax = FALSE;
        bTrack = FALSE;
    }
    int nFirstAbove = -1;  // the first point beyond the window's maximum
    for (int i = std::max(nFirst, 0); i <= nLast; ++i) {
        const CQelPChartDataPoint* pPoint = GetDataPointAt(i);
        if (pPoint == NULL) continue;
        const INT_PTR nValues = pPoint->values.GetSize();
        CQelPChartValue x = nValues >= 2 ? pPoint->GetValue(CQelPChartValue::ComponentX) : CQelPChartValue();
        if (nValues >= 2 && !x.empty) m_bHasXValues = TRUE;
        if (m_bIndexMode) x = CQelPChartValue(NULL, FALSE, i);
        const double dblX = x.empty ? 0.0 : x.value;
        if (bUseMin && dblX < dblWindowMin) continue;
        // Points need not come in X order: one beyond the window leaves out
        // only itself.
        if (bUseMax && dblX > dblWindowMax) {
            if (nFirstAbove < 0) nFirstAbove = i;
            continue;
        }
        if (nValues >= 2 && !x.empty) UpdateMinMaxValues(x, CQelPChartValue::ComponentX, i);
        if (bTrack) {
            m_nVisibleFirst = std::min(m_nVisibleFirst, i);
            m_nVisibleLast = i;
        }
        for (INT_PTR j = 0; j < nValues; ++j) {
            if (j == CQelPChartValue::ComponentX) continue;
            const CQelPChartValue& v = pPoint->values[j];
            if (v.empty && m_bIgnoreEmpty) continue;
            UpdateMinMaxValues(v, (int)j, i);
        }
        if (nValues == 0 && !m_bIgnoreEmpty) UpdateMinMaxValues(CQelPChartValue(0.0), CQelPChartValue::ComponentY, i);
    }
    if (bUseMax) {
        if (m_nVisibleLast < m_nVisibleFirst) {
            m_nVisibleFirst = m_nVisibleLast = nFirstAbove >= 0 ? nFirstAbove : nLast;
        } else {
            m_nVisibleFirst = std::max(m_nVisibleFirst - 1, 0);
            m_nVisibleLast = std::min(m_nVisibleLast + 1, n - 1);
        }
    }
    m_bRangesComputed = FALSE;
}

int CQelPChartSeries::GetMinDataPointIndex() const {
    if (m_pXAxis == NULL) return 0;
    if (m_pXAxis->m_bFixedMajorUnit && m_bIndexMode) return std::max(0, (int)(m_pXAxis->m_dblMinDisplayedValue - 1.0));
    if (m_pXAxis->IsNumericScale()) return 0;
    return std::max(0, (int)(m_pXAxis->m_dblMinDisplayedValue - 2.0));
}

int CQelPChartSeries::GetMaxDataPointIndex() const {
    const int nLast = GetDataPointCount() - 1;
    if (m_pXAxis == NULL) return nLast;
    if (m_pXAxis->m_bFixedMajorUnit && m_bIndexMode) return std::min(nLast, (int)m_pXAxis->m_dblMaxDisplayedValue);
    if (m_pXAxis->IsNumericScale()) return nLast;
    // An advanced formula's series ends at the last point shown.
    const BOOL bAdvanced = m_pFormula != NULL && m_pFormula->IsKindOf(RUNTIME_CLASS(CQelPChartAdvancedFormula));
    return std::min(nLast, (int)(m_pXAxis->m_dblMaxDisplayedValue + (bAdvanced ? 0.0 : 2.0)));
}
