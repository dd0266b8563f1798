// The axis' scale: the data range of the bound series, the number of major
// intervals, the nice major unit, the scale range around the data, the label
// size, format and text; and the mapping between values and pixels along
// the axis line.
#include <afxdisp.h>

#include <algorithm>
#include <limits.h>
#include <math.h>

#include "CQelPBaseChartImpl.h"
#include "CQelPChartAxis.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "QelChartValueFormat.h"

namespace {
const double kScaleMachineEpsilon = 2.220446049250313e-16;
const double kScaleLabelZeroTolerance = 6.661338147750939e-16;  // 3 x the machine epsilon
const double kScaleMarginFactor = 1.06;                         // a maximum reaches about 6 % above the data
const double kScaleFewIntervalsMargin = 1.01;                   // below 4 intervals
const double kScaleNiceStepTolerance = 1.05;
const double kScaleLabelSpacing = 1.2;        // label extents per interval
const double kScaleHintLabelSpacing = 1.1;    // label extents per interval of the automatic hint
const double kScaleNearRangeShare = 0.83333;  // data nearer to each other than to 0
const double kScaleDataRangeMargin = 1.04;
const int kScaleNiceStepIntervals = 10;
const double kScaleDefaultLabelSize = 16.0;  // pixels, before labels are measured
const int kScaleMaxMeasuredLabels = 100000;  // a scale with more labels shows no more than these
// Above this magnitude a value no longer fits the 63 bits of the exact
// rounding.
const double kScaleExactRoundingLimit = 9.0e18;

const int kScaleMaxStepDigits = 15;

// Whether the step times the scale is a whole number, up to the rounding of
// the product.
BOOL IsWholeScaledStep(double dblStep, double dblScale) {
    const double dblScaled = dblStep * dblScale;
    return fabs(dblScaled - (double)llround(dblScaled)) <= 1e-9 * dblScaled;
}

// The logarithm to the base; 0 for a value at or below 0.
double AxisLogToBase(double dblValue, double dblBase) { return dblValue <= 0.0 ? 0.0 : log(dblValue) / log(dblBase); }

// The rounding of RoundUpToStep on 64-bit integers: from the multiple of the
// step at or below x, steps up until above x, then once more while below
// the margin.
double RoundUpOnIntegers(__int64 nX, __int64 nStep, __int64 nStart, __int64 nMargin) {
    __int64 nResult = nStart;
    while (nResult <= nX) nResult += nStep;
    if (nResult < nMargin) nResult += nStep;
    return (double)nResult;
}

// The same in floating point, for values too large for 63 bits.
double RoundUpOnDoubles(double x, double dblStep, double dblMargin) {
    double dblResult = (floor(x / dblStep) + 1.0) * dblStep;
    if (dblResult < dblMargin) dblResult += dblStep;
    return dblResult;
}
}  // namespace

// --- visibility ---------------------------------------------------------------

BOOL CQelPChartAxis::IsAxisVisible() const {
    if (m_pChart == NULL || !m_bVisible) return FALSE;
    return m_bAlwaysVisible || IsUsedBySeries();
}

BOOL CQelPChartAxis::IsUsedBySeries() const {
    if (m_pChart == NULL) return FALSE;
    const int nCount = m_pChart->GetSeriesCount(TRUE);
    for (int i = 0; i < nCount; ++i) {
        CQelPChartSeries* pSeries = m_pChart->GetSeries(i, FALSE);
        if (pSeries == NULL || !pSeries->IsVisible() || !pSeries->IsRelatedAxis(this)) continue;
        if (pSeries->GetDataPointCount() == 0 && !pSeries->HasFormula() && !pSeries->IsVirtualMode()) continue;
        CQelPBaseChartImpl* pImpl = pSeries->GetChartImpl();
        if (pImpl != NULL && pImpl->GetAxesKind() != CQelPBaseChartImpl::AxesNone) return TRUE;
    }
    return FALSE;
}

BOOL CQelPChartAxis::IsScaleBreakMode() const {
    return m_bScaleBreaks && !IsLogarithmic() && !CanScroll() && (m_pChart == NULL || !m_pChart->IsChart3D());
}

double CQelPChartAxis::GetScaledAlong(double dblSize) const {
    if (m_pChart == NULL) return dblSize;
    const CQelPSize& ratio = m_pChart->GetScaleRatio();
    return dblSize * (IsVertical() ? ratio.height : ratio.width);
}

// --- nice steps -----------------------------------------------------------------

double CQelPChartAxis::CalcNiceStep(int nIntervals, double dblRange, double dblTolerance) const {
    if (dblTolerance == 0.0 || !(dblRange > 0.0)) return 1.0;
    if (m_nPixelStep != 0) return dblRange / nIntervals;
    const double dblLog = log10(dblRange);
    const double dblPower = floor(dblLog);
    const double dblFraction = dblLog - dblPower;
    const double dblScale = pow(10.0, dblPower);
    // Step k fits when R / step <= n / c, that is when the fraction of
    // log10 R is at most log10(n x factor / c).
    const double arSteps[] = {0.1, 0.2, 0.5, 1.0, 2.0, 5.0};
    const double arFactors[] = {0.1, 0.2, 0.5, 1.0, 2.0, 5.0};
    for (int i = 0; i < 6; ++i) {
        if (dblFraction <= log10(nIntervals * arFactors[i] / dblTolerance)) return arSteps[i] * dblScale;
    }
    return 10.0 * dblScale;
}

double CQelPChartAxis::RoundUpToStep(double x, double dblStep, double b) const {
    if (IsLogarithmic() || dblStep == 0.0) return x;
    const double dblWhole = floor(dblStep);
    if (dblStep == dblWhole) {
        if (log10(fabs(x)) > 19.0 || log10(fabs(dblStep)) > 19.0) return x >= 0.0 ? x + dblStep : x - dblStep;
        if (fabs(x) * std::max(b, 1.0) + 1.0 >= kScaleExactRoundingLimit) {
            return RoundUpOnDoubles(x, dblStep, trunc(x * b + 0.5));
        }
        const __int64 nX = (__int64)x;
        const __int64 nStep = (__int64)dblStep;
        return RoundUpOnIntegers(nX, nStep, (__int64)(x / dblStep) * nStep, (__int64)(x * b + 0.5));
    }
    // A fractional step: both scaled by the power of ten that makes the
    // step's fraction whole (one digit more than its leading zeros, more for
    // a step of several digits such as 0.29).
    int nDigits = (int)fabs(log10(dblStep - dblWhole)) + 1;
    while (nDigits < kScaleMaxStepDigits && !IsWholeScaledStep(dblStep, pow(10.0, nDigits))) ++nDigits;
    const double dblScale = pow(10.0, nDigits);
    const double dblX = x * dblScale;
    if (fabs(dblX) * std::max(b, 1.0) >= kScaleExactRoundingLimit || dblStep * dblScale >= kScaleExactRoundingLimit) {
        return RoundUpOnDoubles(x, dblStep, x * b);
    }
    const __int64 nX = (__int64)dblX;
    // The scaled step is whole by construction; rounding keeps 0.29 x 100
    // at 29 where the product falls just short.
    const __int64 nStep = std::max<__int64>(1, llround(dblStep * dblScale));
    return RoundUpOnIntegers(nX, nStep, nX - nX % nStep, (__int64)(dblX * b)) / dblScale;
}

// --- data range -----------------------------------------------------------------

BOOL CQelPChartAxis::CalcDataRange() {
    if (m_pChart == NULL || m_pChart->GetVisibleSeriesCount() == 0 || GetCrossAxis() == NULL) return FALSE;
    m_dblMinPointDistance = DBL_MAX;
    if (IsIndexMode()) {
        m_dblDataMin = 0.0;
        m_dblDataMax = m_pIndexSeries->GetDataPointCount() - 1;
        if (!m_pIndexSeries->IsHistoryMode()) m_dblDataMax += m_pIndexSeries->m_nIndexOffset;
        m_dblMinPointDistance = 1.0;
        m_bMirrorsCounterpart = FALSE;
        return TRUE;
    }
    const CQelPChartAxis* pCross = GetCrossAxis();
    const int nComponent = GetDimension() == 0   ? CQelPChartValue::ComponentY
                           : GetDimension() == 1 ? CQelPChartValue::ComponentX
                                                 : CQelPChartValue::ComponentZ;
    BOOL bBound = FALSE, bFound = FALSE;
    double dblMin = 0.0, dblMax = 0.0;
    const int nCount = m_pChart->GetSeriesCount(TRUE);
    for (int i = 0; i < nCount; ++i) {
        CQelPChartSeries* pSeries = m_pChart->GetSeries(i, FALSE);
        if (pSeries == NULL || !pSeries->IsVisible() || !pSeries->IsRelatedAxis(this)) continue;
        bBound = TRUE;
        if (pCross->IsIndexMode() && pCross->m_bFixedIntervalMode) pSeries->RecalcMinMaxValues();
        const CQelPChartValue vMin = pSeries->GetMinValue(nComponent);
        const CQelPChartValue vMax = pSeries->GetMaxValue(nComponent);
        if (vMin.empty || vMax.empty) continue;
        dblMin = bFound ? std::min(dblMin, vMin.value) : vMin.value;
        dblMax = bFound ? std::max(dblMax, vMax.value) : vMax.value;
        bFound = TRUE;
        m_dblMinPointDistance = std::min(m_dblMinPointDistance, pSeries->GetMinimalXStep());
    }
    if (bBound) m_bMirrorsCounterpart = FALSE;
    if (bFound && IsLogarithmic() && dblMin <= 0.0 &&
        pow(m_dblLogBase, ceil(AxisLogToBase(dblMax, m_dblLogBase))) <= 1.0) {
        // Values at or below 0 start a logarithmic scale at 1; when the data
        // stay at or below 1 that would put the minimum on or above the
        // maximum and every value off the scale: it starts from the smallest
        // positive value instead.
        double dblPositive = 0.0;
        if (FindSmallestPositiveValue(nComponent, dblPositive)) dblMin = dblPositive;
    }
    if (bFound && dblMin == 0.0 && dblMax == 0.0) {
        // All values 0: a scale of 0 to 1 rather than none at all.
        dblMax = 1.0;
    }
    if (m_pChart->OnGetAxisRange(this, dblMin, dblMax)) {
        m_dblDataMin = dblMin;
        m_dblDataMax = dblMax;
        return TRUE;
    }
    if (bFound) {
        if (!m_bFixedMinimum) m_dblDataMin = dblMin;
        if (!m_bFixedMaximum) m_dblDataMax = dblMax;
        return TRUE;
    }
    if (bBound) return FALSE;
    const CQelPChartAxis* pCounterpart = GetCounterpartAxis();
    if (pCounterpart == NULL) return FALSE;
    MirrorCounterpartScale(*pCounterpart);
    return FALSE;
}

BOOL CQelPChartAxis::FindSmallestPositiveValue(int nComponent, double& dblValue) const {
    BOOL bFound = FALSE;
    const int nCount = m_pChart->GetSeriesCount(TRUE);
    for (int i = 0; i < nCount; ++i) {
        CQelPChartSeries* pSeries = m_pChart->GetSeries(i, FALSE);
        if (pSeries == NULL || !pSeries->IsVisible() || !pSeries->IsRelatedAxis(this)) continue;
        const int nPoints = pSeries->GetDataPointCount();
        for (int k = 0; k < nPoints; ++k) {
            const CQelPChartValue v = pSeries->GetDataPointValue(k, nComponent);
            if (v.empty || !(v.value > 0.0)) continue;
            dblValue = bFound ? std::min(dblValue, v.value) : v.value;
            bFound = TRUE;
        }
    }
    return bFound;
}

void CQelPChartAxis::MirrorCounterpartScale(const CQelPChartAxis& src) {
    m_dblDataMin = src.m_dblDataMin;
    m_dblDataMax = src.m_dblDataMax;
    m_dblMinDisplayedValue = src.m_dblMinDisplayedValue;
    m_dblMaxDisplayedValue = src.m_dblMaxDisplayedValue;
    m_dblMajorUnit = src.m_dblMajorUnit;
    m_dblMinorUnit = src.m_dblMinorUnit;
    m_dblMinimalMajorUnit = src.m_dblMinimalMajorUnit;
    m_bDataRangeScale = src.m_bDataRangeScale;
    m_nMaxIntervalHint = src.m_nMaxIntervalHint;
    m_nPixelStep = src.m_nPixelStep;
    m_nMajorIntervals = src.m_nMajorIntervals;
    m_bValuesBetweenTicks = src.IsBetweenTicks();
    m_bFixedRange = src.IsFixedRange();
    m_bFixedMinimum = src.IsFixedMinimum();
    m_bFixedMaximum = src.IsFixedMaximum();
    m_bAlignLabelsToUnit = src.m_bAlignLabelsToUnit;
    m_bDateTime = src.m_bDateTime;
    m_strLabelFormat = src.m_strLabelFormat;
    m_bMirrorsCounterpart = TRUE;
}

// --- intervals and units --------------------------------------------------------

int CQelPChartAxis::CalcIntervalCount(int nHint) {
    if (m_bMirrorsCounterpart) {
        CQelPChartAxis* pCounterpart = GetCounterpartAxis();
        return (pCounterpart == NULL || pCounterpart->m_bMirrorsCounterpart) ? 0
                                                                             : pCounterpart->CalcIntervalCount(nHint);
    }
    if (m_bFixedIntervalCount) return m_nIntervalCount;
    if (m_szMaxLabelSize.width == 0.0) m_szMaxLabelSize = CQelPSize(kScaleDefaultLabelSize, kScaleDefaultLabelSize);
    const double dblLength = fabs(GetAxisLength());
    if (m_bFixedIntervalMode) {
        const double dblWidth = GetScaledSize();
        const int nValues = m_nValuesPerInterval;
        if (dblWidth <= 0.0) return 1;
        if (m_bIntervalSpacing) return nValues * (int)(dblLength / dblWidth);
        const int nFull = (int)(dblLength / dblWidth);
        const int nPitch = std::max(1, (int)(dblWidth / nValues));
        return (int)((dblLength - nFull * dblWidth) / nPitch) + nValues * nFull - 1;
    }
    if (nHint == -1) {
        const double dblExtent = IsVertical() ? m_szMaxLabelSize.height : m_szMaxLabelSize.width;
        // Labels without extent set no limit of their own (the division
        // would be infinite); the kind's hint below still does.
        const double dblFit = dblExtent > 0.0 ? dblLength / (dblExtent * kScaleHintLabelSpacing) : (double)INT_MAX;
        nHint = (int)std::min(dblFit, (double)INT_MAX);
    }
    int nCount = GetMaxIntervalHint();
    if (m_nPixelStep == 0) nCount = std::min(nCount, nHint);
    return std::max(1, nCount);
}

void CQelPChartAxis::CalcMajorUnit(CQelPGraphicsManager* pGM, int nHint) {
    const double dblLength = GetAxisLength();
    if (dblLength == 0.0 || (m_dblDataMin == 0.0 && m_dblDataMax == 0.0)) return;
    int nIntervals = CalcIntervalCount(nHint);
    m_nMajorIntervals = nIntervals == 0 ? 1 : nIntervals;

    if (m_bFixedMajorUnit) {
        if (m_dblMajorUnit == 0.0) m_dblMajorUnit = fabs(m_dblDataMax - m_dblDataMin) / m_nMajorIntervals;
        CalcScaleRange(TRUE, kScaleMarginFactor);
        m_bScaleComputed = TRUE;
        if (IsIndexMode()) {
            const int nPoints = m_pIndexSeries->GetDataPointCount();
            if (nPoints > 0) SetMinMaxValues(0.0, nPoints - 1, TRUE);
            return;
        }
        SetMinMaxValues(m_dblMinDisplayedValue, m_dblMaxDisplayedValue, FALSE);
        return;
    }

    if (IsLogarithmic()) {
        CalcLogarithmicUnit(pGM, dblLength);
        return;
    }

    const double dblSpan = fabs(m_dblDataMax - m_dblDataMin);
    const BOOL bBothSides = (m_dblDataMax > 0.0 && m_dblDataMin < 0.0) || (m_dblDataMax <= 0.0 && m_dblDataMin >= 0.0);
    BOOL bAwayFromZero = FALSE;
    double dblRange = dblSpan;
    if (bBothSides || m_bFixedRange) {
        bAwayFromZero = TRUE;
    } else {
        dblRange = m_dblDataMax > 0.0 ? m_dblDataMax : fabs(m_dblDataMin);
        const double dblOffset = m_dblDataMax > 0.0 ? m_dblDataMin : fabs(m_dblDataMax);
        // Data far from 0 compared with their spread keep the scale off 0.
        if ((kScaleNearRangeShare * fabs(dblRange) < dblOffset ||
             dblSpan < CalcNiceStep(kScaleNiceStepIntervals, dblRange, kScaleNiceStepTolerance)) &&
            dblSpan > 0.0) {
            dblRange = dblSpan;
            bAwayFromZero = TRUE;
        }
        if (m_bDataRangeScale) {
            dblRange = dblSpan;
            bAwayFromZero = TRUE;
        }
    }

    double dblMajor = CalcNiceStep(nIntervals, dblRange, kScaleNiceStepTolerance);
    if (dblRange < dblMajor && m_bFixedRange && nIntervals <= 2) dblMajor = dblRange;
    if (!m_bFixedIntervalMode && m_nPixelStep == 0 && nIntervals > 2) {
        // Fewer intervals of the same step cover the range as well.
        while (nIntervals - 1 > 0 && CalcNiceStep(nIntervals - 1, dblRange, kScaleNiceStepTolerance) == dblMajor) {
            --nIntervals;
        }
        m_nMajorIntervals = nIntervals;
    }
    if (m_dblMinimalMajorUnit != 0.0) {
        const double dblMinimal = m_dblMinimalMajorUnit;
        dblMajor = std::max(dblMajor, dblMinimal);
        if (dblMajor != dblMinimal) dblMajor = (floor(dblMajor / dblMinimal) + 1.0) * dblMinimal;
    }
    if (dblMajor < kScaleMachineEpsilon && dblRange > kScaleMachineEpsilon) dblMajor = kScaleMachineEpsilon;
    m_dblMajorUnit = dblMajor;
    m_dblMinorUnit = m_nMinorCount > 0 ? dblMajor / m_nMinorCount : dblMajor;

    CalcScaleRange(bAwayFromZero && !m_bFixedMinimum, kScaleMarginFactor);
    CalcLabelSize(pGM);
    const double dblExtent = IsVertical() ? m_szMaxLabelSize.height : m_szMaxLabelSize.width;
    const double dblRoom = fabs(dblLength) - dblExtent;
    if (m_nMajorIntervals > 3 && nHint == -1 && !m_bFixedIntervalMode && m_nPixelStep == 0 &&
        dblRoom < kScaleLabelSpacing * dblExtent * m_nMajorIntervals - 1.0) {
        // The labels do not fit: one interval less.
        int nBefore = m_nMajorIntervals;
        CalcMajorUnit(pGM, nBefore - 1);
        while (m_nMajorIntervals > nBefore && dblRoom <= dblExtent * kScaleLabelSpacing * m_nMajorIntervals) {
            nBefore = m_nMajorIntervals;
            CalcMajorUnit(pGM, nBefore - 1);
        }
        return;
    }
    if (IsScaleBreakMode() && !m_lstScaleBreaks.IsEmpty()) CalcPartScales(pGM);
    m_bScaleComputed = TRUE;
    SetMinMaxValues(m_dblMinDisplayedValue, m_dblMaxDisplayedValue, FALSE);
}

void CQelPChartAxis::CalcLogarithmicUnit(CQelPGraphicsManager* pGM, double dblLength) {
    m_dblMajorUnit = m_dblMinorUnit = m_dblLogBase;
    m_nMinorCount = (int)(m_dblLogBase - 1.0);
    CalcScaleRange(FALSE, kScaleMarginFactor);
    CalcLabelSize(pGM);
    const double dblExtent = IsVertical() ? m_szMaxLabelSize.height : m_szMaxLabelSize.width;
    const double dblLabelRoom = kScaleLabelSpacing * dblExtent;
    if (dblLabelRoom > 0.0) {
        double dblAvailable = fabs(dblLength) - dblExtent;
        if (dblAvailable < 0.0) dblAvailable = 1.0;
        const double dblDecades =
            AxisLogToBase(m_dblMaxDisplayedValue, m_dblLogBase) - AxisLogToBase(m_dblMinDisplayedValue, m_dblLogBase);
        const double dblPower = ceil(dblDecades * dblLabelRoom / dblAvailable);
        m_dblMajorUnit = m_dblMinorUnit = pow(m_dblLogBase, dblPower);
    }
    m_bScaleComputed = TRUE;
}

void CQelPChartAxis::CalcScaleRange(BOOL bAwayFromZero, double b) {
    const int n = m_nMajorIntervals;
    const double dblMajor = m_dblMajorUnit;
    const double dblDataMin = m_dblDataMin, dblDataMax = m_dblDataMax;
    double& dblMin = m_dblMinDisplayedValue;
    double& dblMax = m_dblMaxDisplayedValue;
    if (m_bFixedRange && !m_bFixedIntervalMode) {
        dblMin = dblDataMin;
        dblMax = dblDataMax;
    } else if (IsLogarithmic() && (m_bFixedMinimum || m_bFixedMaximum)) {
        // One fixed end on a logarithmic axis: the other end follows the
        // logarithmic rule below. Adding or taking n major units (a base of
        // 10 read as a step of 10) would leave the values above a fixed
        // minimum of 2 beyond a maximum of 92, or put a fixed maximum's
        // minimum below zero, where no logarithm exists.
        if (m_bFixedMinimum) {
            dblMin = dblDataMin;
            dblMax = pow(m_dblLogBase, ceil(AxisLogToBase(dblDataMax, m_dblLogBase)));
            if (!(dblMax > dblMin)) dblMax = dblMin * m_dblLogBase;
        } else {
            dblMax = dblDataMax;
            dblMin = dblDataMin <= 0.0 ? 1.0 : pow(m_dblLogBase, floor(AxisLogToBase(dblDataMin, m_dblLogBase)) - 1.0);
            if (dblMin >= dblMax) dblMin = dblMax / m_dblLogBase;
        }
    } else if (m_bFixedMaximum) {
        dblMax = dblDataMax;
        dblMin = dblMax - n * dblMajor;
        if (!AllowsNegativeValues() && m_bFixedIntervalMode && dblMin < 0.0) {
            dblMin = 0.0;
            dblMax = n * dblMajor;
        }
    } else if (m_bFixedMinimum) {
        dblMin = dblDataMin;
        dblMax = dblMin + n * dblMajor;
    } else if (IsLogarithmic()) {
        dblMax = pow(m_dblLogBase, ceil(AxisLogToBase(dblDataMax, m_dblLogBase)));
        dblMin = dblDataMin <= 0.0 ? 1.0 : pow(m_dblLogBase, floor(AxisLogToBase(dblDataMin, m_dblLogBase)) - 1.0);
        // The minimum never passes the maximum (data at or below 1 with no
        // positive minimum known).
        if (dblMin >= dblMax) dblMin = dblMax / m_dblLogBase;
    } else {
        if (n < 4) b = kScaleFewIntervalsMargin;
        const BOOL bPositive = dblDataMax > 0.0;
        const double dblFar = bPositive ? dblDataMax : fabs(dblDataMin);
        if (bAwayFromZero && m_bFixedMajorUnit) {
            if (AllowsNegativeValues()) {
                const double dblCentre = dblDataMin + (dblDataMax - dblDataMin) / 2.0;
                const double dblHalf = (n / 2) * dblMajor;
                dblMin = dblCentre - dblHalf;
                dblMax = dblCentre + dblHalf;
            } else {
                dblMin = dblDataMin;
                dblMax = n * dblMajor;
            }
        } else if (bAwayFromZero && dblDataMax > 0.0 && dblDataMin < 0.0) {
            dblMax = RoundUpToStep(dblDataMax, dblMajor, b);
            dblMin = dblMax - (n + 1) * dblMajor;
            if (dblDataMin * b > dblMin + dblMajor) dblMin += dblMajor;
        } else if (bAwayFromZero) {
            const double dblEnd = RoundUpToStep(dblFar, dblMajor, b);
            const int nSteps = n + 1 + (n > 2 ? 1 : 0);
            if (bPositive) {
                dblMax = dblEnd;
                dblMin = std::max(0.0, dblMax - nSteps * dblMajor);
            } else {
                dblMin = -dblEnd;
                dblMax = std::min(0.0, dblMin + nSteps * dblMajor);
            }
        } else {
            const double dblEnd = RoundUpToStep(dblFar, dblMajor, b);
            dblMax = bPositive ? dblEnd : 0.0;
            dblMin = bPositive ? 0.0 : -dblEnd;
            if (m_bDataRangeScale) {
                if (dblDataMin >= 0.0) {
                    dblMin =
                        dblDataMin - dblMajor > 2.0 * dblMajor
                            ? std::max(0.0, RoundUpToStep(dblDataMin, dblMajor, kScaleDataRangeMargin) - 2.0 * dblMajor)
                            : 0.0;
                }
                if (dblDataMax < 0.0) {
                    dblMax =
                        fabs(dblDataMax) - dblMajor > 2.0 * dblMajor
                            ? std::min(0.0, RoundUpToStep(dblDataMax, dblMajor, kScaleDataRangeMargin) + 2.0 * dblMajor)
                            : 0.0;
                }
            }
        }
    }
    if (!AllowsNegativeValues() && m_bFixedIntervalMode && dblMin < 0.0) dblMin = 0.0;
}

// --- labels -----------------------------------------------------------------------

void CQelPChartAxis::CalcLabelSize(CQelPGraphicsManager* pGM) {
    m_szMaxLabelSize = CQelPSize();
    if (m_pChart == NULL || !IsAxisVisible()) return;
    if (m_nLabelPosition == LabelsNone && !m_bLabelsAtLowEdge) return;
    CQelPSize size;
    if (m_pChart->OnCalcAxisLabelSize(this, size)) {
        m_szMaxLabelSize = size;
        return;
    }
    if (m_dblMajorUnit == 0.0) return;
    if (m_szFixedLabelSize.width != 0.0 || m_szFixedLabelSize.height != 0.0) {
        m_szMaxLabelSize = m_szFixedLabelSize;
        return;
    }
    CQelPSize largest;
    if (!m_strSampleLabel.IsEmpty()) {
        largest = m_pChart->CalcTextSize(pGM, m_strSampleLabel, m_labelsFormat.textFormat);
    } else if (AreScaleBreaksActive()) {
        // Every part's labels instead of the scale's, without the margins.
        CalcPartLabelSizes(pGM);
        return;
    } else {
        const auto measure = [&](double dblValue) {
            CString strText;
            GetLabelText(dblValue, strText);
            if (strText.IsEmpty()) return;
            const double dblOldAngle = m_labelsFormat.textFormat.GetDrawingAngle();
            const BOOL bTurn = HasLabelAngles() && GetLabelAngle(dblValue) != dblOldAngle;
            if (bTurn) m_labelsFormat.textFormat.SetDrawingAngle(GetLabelAngle(dblValue));
            const CQelPSize sz = m_pChart->GetAxisLabelSize(pGM, this, strText, m_labelsFormat.textFormat);
            if (bTurn) m_labelsFormat.textFormat.SetDrawingAngle(dblOldAngle);
            largest.width = std::max(largest.width, sz.width);
            largest.height = std::max(largest.height, sz.height);
        };
        ForEachScaleLabel(measure);
    }
    const CQelPSize& margin = m_labelsFormat.innerMargin;
    const CQelPSize& ratio = m_labelsFormat.scaleRatio;
    m_szMaxLabelSize = CQelPSize(largest.width + 2.0 * margin.width * ratio.width,
                                 largest.height + 2.0 * margin.height * ratio.height);
}

template <class Visit>
void CQelPChartAxis::ForEachScaleLabel(Visit visit) const {
    const double dblMin = m_dblMinDisplayedValue, dblMax = m_dblMaxDisplayedValue;
    int nLabels = 0;
    if (IsLogarithmic()) {
        // The minimum, then major unit^k for k = log_base(minimum) + 1, + 2,
        // ...: the values the labels show after the first. While the unit is
        // the base they are the minimum times its powers; a unit of base^k
        // (labels thinned out) steps through its own powers.
        visit(dblMin);
        if (!(m_dblMajorUnit > 1.0)) return;
        const double dblUnit = m_dblMajorUnit;
        const BOOL bUnitIsBase = dblUnit == m_dblLogBase && dblMin > 0.0;
        const double dblExponent = AxisLogToBase(dblMin, m_dblLogBase);
        for (int k = 1; nLabels < kScaleMaxMeasuredLabels; ++k, ++nLabels) {
            const double dblValue = bUnitIsBase ? dblMin * pow(dblUnit, k) : pow(dblUnit, dblExponent + k);
            if (!(dblValue <= dblMax)) break;
            visit(dblValue);
        }
        return;
    }
    double dblValue = m_bAlignLabelsToUnit ? RoundUpToStep(dblMin, m_dblMajorUnit, 1.0) - m_dblMajorUnit : dblMin;
    for (; dblValue <= dblMax && nLabels < kScaleMaxMeasuredLabels; dblValue += m_dblMajorUnit, ++nLabels) {
        visit(dblValue);
        if (dblValue + m_dblMajorUnit == dblValue) break;
    }
}

void CQelPChartAxis::GetLabelFormat(CString& strFormat, double dblValue) const {
    if (!m_strLabelFormat.IsEmpty()) {
        strFormat = m_strLabelFormat;
        return;
    }
    if (!m_bScaleComputed || m_dblMajorUnit == 0.0 || dblValue == 0.0) {
        strFormat = _T("%.f");
        return;
    }
    const double dblDigits = fabs(log10(fabs(dblValue)));
    const double dblUnitDigits = fabs(log10(m_dblMajorUnit));
    if (dblDigits == 0.0)
        strFormat = _T("%.f");
    else if (dblDigits >= 8.0 && fabs(dblDigits - dblUnitDigits) < 6.0)
        strFormat = _T("%.3G");
    else
        strFormat = _T("%.9G");
}

void CQelPChartAxis::FormatValue(double dblValue, CString& strText) const {
    CString strFormat;
    GetLabelFormat(strFormat, dblValue);
    strText = QelFormatChartValue(strFormat, dblValue);
}

void CQelPChartAxis::GetLabelText(double dblValue, CString& strText) const {
    strText.Empty();
    if (m_pIndexSeries != NULL && m_pIndexSeries->IsIndexMode() && m_pIndexSeries->HasXValues()) {
        const CQelPChartValue x = m_pIndexSeries->GetDataPointValue((int)dblValue, CQelPChartValue::ComponentX);
        dblValue = x.empty ? 0.0 : x.value;
        if (dblValue == 0.0) return;
    }
    if (m_bDateTime) {
        if (dblValue == 0.0) return;
        const COleDateTime date(dblValue);
        strText = m_strLabelFormat.IsEmpty() ? date.Format(LOCALE_NOUSEROVERRIDE, LOCALE_USER_DEFAULT)
                                             : date.Format((LPCTSTR)m_strLabelFormat);
        return;
    }
    if (m_dblDisplayUnits != 0.0) dblValue /= m_dblDisplayUnits;
    const double dblTolerance = m_dblMajorUnit > kScaleMachineEpsilon ? kScaleLabelZeroTolerance : m_dblMinorUnit;
    if (fabs(dblValue) < dblTolerance && m_dblMajorUnit > 0.0) {
        if (IsLogarithmic()) {
            strText = QelFormatChartValue(_T("%.2G"), dblValue);
            return;
        }
        // A value far below the unit is the rounding rest of 0; on a broken
        // scale the unit of the value's own part.
        double dblUnit = m_dblMajorUnit;
        CQelPChartAxisScalePart part;
        if (IsScaleBreakMode() && FindPartByValue(dblValue, part) && part.majorUnit != 0.0) dblUnit = part.majorUnit;
        if (log10(dblUnit) > log10(fabs(dblValue))) dblValue = 0.0;
    }
    FormatValue(dblValue, strText);
}

double CQelPChartAxis::GetDisplayedMajorUnit() const {
    if (m_nPixelStep == 0) return m_dblMajorUnit;
    const double dblStep = GetScaledAlong(m_nPixelStep);
    const BOOL bReversed = GetAxisLength() < 0.0;
    CQelPPoint pt = m_ptAxisStart;
    const double dblDirection = bReversed ? -1.0 : 1.0;
    if (IsVertical())
        pt.y -= dblStep * dblDirection;
    else
        pt.x += dblStep * dblDirection;
    double dblUnit = fabs(PositionToValue(pt) - PositionToValue(m_ptAxisStart));
    const double dblMinimal = m_dblMinimalMajorUnit;
    if (dblMinimal > 0.0) {
        dblUnit = std::max(dblUnit, dblMinimal);
        if (dblUnit != dblMinimal) dblUnit = (floor(dblUnit / dblMinimal) + 1.0) * dblMinimal;
    }
    return dblUnit;
}

double CQelPChartAxis::GetScaleUnitSize() const {
    if (m_dblMajorUnit == 0.0) return 0.0;
    if (m_nMajorIntervals != 0) {
        const double dblLength = fabs(GetAxisLength(TRUE));
        double dblSize = m_nMajorIntervals == 1 ? dblLength / m_dblMajorUnit : dblLength / m_nMajorIntervals;
        if (m_bDateTime) dblSize /= m_dblMajorUnit;
        return dblSize;
    }
    return fabs(ValueToPosition(m_dblMajorUnit) - ValueToPosition(0.0)) / m_dblMajorUnit;
}

// --- mapping ------------------------------------------------------------------------

double CQelPChartAxis::GetAxisLength(BOOL bDimension) const {
    if (m_pChart != NULL && m_pChart->IsChart3D()) {
        if (!bDimension) return m_dblAxisLength3D;
        if (GetDimension() == 2) return m_ptAxisEnd3D.z - m_ptAxisStart3D.z;
        return IsVertical() ? m_ptAxisEnd3D.y - m_ptAxisStart3D.y : m_ptAxisEnd3D.x - m_ptAxisStart3D.x;
    }
    return IsVertical() ? m_ptAxisStart.y - m_ptAxisEnd.y : m_ptAxisEnd.x - m_ptAxisStart.x;
}

double CQelPChartAxis::ValueToPosition(double dblValue, BOOL bNoBetweenTicks, BOOL bLogValue) const {
    if (AreScaleBreaksActive()) return ValueToPositionInParts(dblValue, bNoBetweenTicks);
    const BOOL b3D = m_pChart != NULL && m_pChart->IsChart3D();
    const BOOL bReversed = GetAxisLength(TRUE) < 0.0;
    double dblStart = IsVertical() ? m_ptAxisStart.y : m_ptAxisStart.x;
    if (b3D) {
        const CQelPPoint& pt = bReversed ? m_ptAxisEnd3D : m_ptAxisStart3D;
        dblStart = GetDimension() == 2 ? pt.z : IsVertical() ? pt.y : pt.x;
    }
    double dblMin = m_dblMinDisplayedValue, dblMax = m_dblMaxDisplayedValue;
    if (IsLogarithmic() && dblMin == 0.0) dblMin = 1.0;
    double dblOffset;
    if (m_bFixedIntervalMode && !m_bIntervalSpacing) {
        dblOffset = (dblValue - dblMin) * GetScaledSize() / std::max(1, m_nValuesPerInterval);
    } else {
        if (dblMax - dblMin == 0.0) return dblStart;
        if (!bNoBetweenTicks) dblValue += GetValueOffset();
        // A value at or below 0 has no logarithm: then nothing is replaced.
        if (IsLogarithmic() && !(bLogValue && dblValue <= 0.0)) {
            dblMin = AxisLogToBase(dblMin, m_dblLogBase);
            dblMax = AxisLogToBase(dblMax, m_dblLogBase);
            if (bLogValue) dblValue = AxisLogToBase(dblValue, m_dblLogBase);
        }
        dblOffset = (dblValue - dblMin) * GetAxisLength(b3D) / (dblMax - dblMin);
    }
    if (b3D) return bReversed ? dblStart - dblOffset : dblStart + dblOffset;
    return IsVertical() ? dblStart - dblOffset : dblStart + dblOffset;
}

double CQelPChartAxis::ValueToPosition3D(double dblValue, const CQelPPoint& pt, double dblLength, BOOL bNoBetweenTicks,
                                         int nDimension, BOOL bLogValue) const {
    const BOOL bReversed = dblLength < 0.0;
    const auto coordinate = [&](const CQelPPoint& p) { return nDimension == 2 ? p.z : (IsVertical() ? p.y : p.x); };
    double dblMin = m_dblMinDisplayedValue, dblMax = m_dblMaxDisplayedValue;
    if (IsLogarithmic() && dblMin == 0.0) dblMin = 1.0;
    if (dblMax - dblMin == 0.0) return coordinate(pt);
    const double dblStart = coordinate(bReversed ? m_ptAxisEnd3D : m_ptAxisStart3D);
    if (!bNoBetweenTicks) dblValue += GetValueOffset();
    if (IsLogarithmic() && !(bLogValue && dblValue <= 0.0)) {
        dblMin = AxisLogToBase(dblMin, m_dblLogBase);
        dblMax = AxisLogToBase(dblMax, m_dblLogBase);
        if (bLogValue) dblValue = AxisLogToBase(dblValue, m_dblLogBase);
    }
    const double dblOffset = (dblValue - dblMin) * dblLength / (dblMax - dblMin);
    return bReversed ? dblStart - dblOffset : dblStart + dblOffset;
}

double CQelPChartAxis::PositionToValue(const CQelPPoint& pt, int nRounding) const {
    if (AreScaleBreaksActive()) return PositionToValueInParts(pt, nRounding);
    double dblMin = m_dblMinDisplayedValue, dblMax = m_dblMaxDisplayedValue;
    double dblUnit = m_dblMajorUnit;
    double dblMinimal = m_dblMinimalMajorUnit != 0.0 ? m_dblMinimalMajorUnit : m_dblMajorUnit;
    const BOOL bLog = IsLogarithmic();
    if (bLog) {
        dblMin = AxisLogToBase(dblMin, m_dblLogBase);
        dblMax = AxisLogToBase(dblMax, m_dblLogBase);
        dblUnit = AxisLogToBase(dblUnit, m_dblLogBase);
        dblMinimal = AxisLogToBase(dblMinimal, m_dblLogBase);
    }
    if (dblMax == dblMin) return 0.0;
    const double dblLength = GetAxisLength();
    double dblDistance = IsVertical() ? m_ptAxisStart.y - pt.y : pt.x - m_ptAxisStart.x;
    if (dblLength < 0.0) dblDistance = -dblDistance;
    double dblValue;
    if (m_bFixedIntervalMode && !m_bIntervalSpacing) {
        const double dblPitch = GetScaledSize() / std::max(1, m_nValuesPerInterval);
        dblValue = dblPitch != 0.0 ? dblDistance / dblPitch : 0.0;
    } else {
        if (dblLength == 0.0) return bLog ? pow(m_dblLogBase, dblMin) : dblMin;
        dblValue = dblDistance * (dblMax - dblMin) / fabs(dblLength);
        dblValue -= GetValueOffset();
        if (nRounding == 1 && dblUnit != 0.0) dblValue = trunc(dblValue / dblUnit) * dblUnit;
        if (nRounding == 2 && dblUnit != 0.0) dblValue = (floor(dblValue / dblUnit) + 1.0) * dblUnit;
        if (nRounding == 3 && dblMinimal != 0.0) dblValue = floor(dblValue / dblMinimal + 0.5) * dblMinimal;
    }
    return bLog ? pow(m_dblLogBase, dblMin + dblValue) : dblMin + dblValue;
}

double CQelPChartAxis::ScrollPositionToValue(const CQelPPoint& pt, int nRounding) const {
    // An unlimited end would make the span meaningless: map through the scale.
    if (m_dblScrollMin == -DBL_MAX || m_dblScrollMax == DBL_MAX) return PositionToValue(pt, nRounding);
    const double dblSpan = m_dblScrollMax - m_dblScrollMin;
    if (!(dblSpan > 0.0)) return 0.0;
    const double dblLength = GetAxisLength();
    if (dblLength == 0.0) return m_dblScrollMin;
    double dblDistance = IsVertical() ? m_ptAxisStart.y - pt.y : pt.x - m_ptAxisStart.x;
    if (dblLength < 0.0) dblDistance = -dblDistance;
    double dblValue = dblDistance * dblSpan / fabs(dblLength);
    dblValue -= GetValueOffset();
    const double dblUnit = m_dblMajorUnit;
    if (dblUnit != 0.0) {
        if (IsIndexMode() || nRounding == 1)
            dblValue = trunc(dblValue / dblUnit) * dblUnit;
        else if (nRounding != 0)
            dblValue = (floor(dblValue / dblUnit) + 1.0) * dblUnit;
    }
    return m_dblScrollMin + dblValue;
}
