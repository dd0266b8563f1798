// The axis' displayed range inside its scroll range: fixed ends, zoom and
// un-zoom with the saved scale state, scrolling, the scroll bar's thumb, and
// splitting one axis into several along the same side.
#include <algorithm>
#include <math.h>

#include "CQelPChartAxis.h"
#include "CQelPChartVisualObject.h"

namespace {
const double kZoomEqualEndsStep = 0.1;  // the span of equal ends without a minor unit
const double kZoomGripSize = 5.0;       // pixels of a thumb grip
const double kZoomMinSplitPercent = 1.0;
const double kZoomMaxSplitPercent = 99.0;

BOOL IsUnlimitedScrollRange(double dblMin, double dblMax) { return dblMin == -DBL_MAX && dblMax == DBL_MAX; }

// Index and fixed interval scrolling moves by whole values: nothing below
// half a value.
double WholeScrollDistance(double d) {
    if (fabs(d) < 0.5) return 0.0;
    return d > 0.0 ? ceil(d) : floor(d);
}
}  // namespace

// --- saved state -------------------------------------------------------------------

void CQelPChartAxis::SaveZoomState() {
    if (m_zoomState.valid) return;
    m_zoomState.valid = TRUE;
    m_zoomState.fixedRange = m_bFixedRange;
    m_zoomState.fixedMinimum = m_bFixedMinimum;
    m_zoomState.fixedMaximum = m_bFixedMaximum;
    m_zoomState.dataMin = m_dblDataMin;
    m_zoomState.dataMax = m_dblDataMax;
    m_zoomState.scaleMin = m_dblMinDisplayedValue;
    m_zoomState.scaleMax = m_dblMaxDisplayedValue;
    m_zoomState.intervalWidth = m_nIntervalWidth;
    m_zoomState.valuesPerInterval = m_nValuesPerInterval;
}

void CQelPChartAxis::NotifyZoomed() {
    if (m_pChart != NULL) m_pChart->OnAxisZoomed(this);
}

void CQelPChartAxis::NotifyScrolled() {
    if (m_pChart != NULL) m_pChart->OnAxisScrolled(this);
}

// --- fixed ends and display range -------------------------------------------------

void CQelPChartAxis::SetDisplayRange(double dblMin, double dblMax, double dblMajorUnit) {
    OnBeforeSetRange(dblMin, dblMax);
    const double dblGivenMin = dblMin;
    if (dblMin == dblMax) dblMin = dblMax - (m_dblMinorUnit > 0.0 ? m_dblMinorUnit : kZoomEqualEndsStep);
    if (dblMin > dblMax) std::swap(dblMin, dblMax);
    if (CanScroll()) {
        dblMin = std::max(dblMin, m_dblScrollMin);
        dblMax = std::min(dblMax, m_dblScrollMax);
    }
    if (IsIndexMode()) dblMin = std::max(0.0, floor(dblGivenMin));
    m_dblDataMin = dblMin;
    m_dblDataMax = dblMax;
    m_bFixedRange = m_bFixedMinimum = m_bFixedMaximum = TRUE;
    m_dblMinDisplayedValue = dblMin;
    m_dblMaxDisplayedValue = dblMax;
    if (dblMajorUnit > 0.0) SetFixedMajorUnit(dblMajorUnit, TRUE);
}

void CQelPChartAxis::SetFixedMinimum(double dblValue, BOOL bZooming) {
    if (bZooming) SaveZoomState();
    if (CanScroll()) {
        if (bZooming)
            dblValue = std::min(std::max(dblValue, m_dblScrollMin), m_dblScrollMax);
        else if (dblValue < m_dblScrollMin)
            m_dblScrollMin = dblValue;
    }
    m_dblDataMin = m_dblMinDisplayedValue = dblValue;
    m_bFixedMinimum = TRUE;
    if (m_bFixedMaximum) m_bFixedRange = TRUE;
}

void CQelPChartAxis::SetFixedMaximum(double dblValue, BOOL bZooming) {
    if (bZooming) SaveZoomState();
    if (CanScroll()) {
        if (bZooming)
            dblValue = std::min(std::max(dblValue, m_dblScrollMin), m_dblScrollMax);
        else if (dblValue > m_dblScrollMax)
            m_dblScrollMax = dblValue;
    }
    m_dblDataMax = m_dblMaxDisplayedValue = dblValue;
    m_bFixedMaximum = TRUE;
    if (m_bFixedMinimum) m_bFixedRange = TRUE;
}

// --- zoom -----------------------------------------------------------------------------

BOOL CQelPChartAxis::Zoom(int nSteps, const CQelPPoint& pt) {
    if (!CanZoom()) return FALSE;
    if (m_bFixedIntervalMode) {
        const int nOld = m_nValuesPerInterval;
        m_nValuesPerInterval = std::min(std::max(1, nOld - nSteps), std::max(1, m_nIntervalWidth));
        if (m_bFixedRange) m_bFixedRange = m_bFixedMinimum = FALSE;
        if (m_nValuesPerInterval != nOld) NotifyZoomed();
        return TRUE;
    }
    if (nSteps == 0) return FALSE;
    double f = nSteps >= 1 ? nSteps : 1.0 / nSteps;
    if (nSteps == 1) f = 2.0;
    if (nSteps == -1) f = 0.5;
    f = fabs(f);
    const double dblScaleMin = m_dblMinDisplayedValue, dblScaleMax = m_dblMaxDisplayedValue;
    const double dblSpan = dblScaleMax - dblScaleMin;
    if (!IsNumericScale() && dblSpan <= 1.0 && f > 1.0) return FALSE;

    double c = dblScaleMin + dblSpan / 2.0;
    double dblNewMin = c - dblSpan / 2.0 / f;
    if (pt.x != 0.0 && pt.y != 0.0) {
        c = PositionToValue(pt);
        dblNewMin = c - fabs(c - dblScaleMin) / f;
    }
    double dblNewMax = dblNewMin + dblSpan / f;
    const double dblNewSpan = dblNewMax - dblNewMin;
    if (m_dblScrollMax - m_dblScrollMin > dblNewSpan * m_dblMaxZoomRatio) return FALSE;

    if (m_bFixedMajorUnit || !IsNumericScale()) {
        const double t = m_nMinorCount > 0 ? m_dblMajorUnit * fabs(GetAxisLength()) / m_nMinorCount : 0.0;
        if (t > 0.0 && dblNewSpan > t) {
            dblNewMin = c - t / 2.0;
            dblNewMax = c + t / 2.0;
        }
    }
    if (!IsNumericScale() && dblNewMin < 0.0 && m_dblScrollMin >= 0.0) {
        dblNewMax -= dblNewMin;
        dblNewMin = 0.0;
    }
    double dblStart = std::max(dblNewMin, m_dblScrollMin);
    double dblEnd = std::min(dblNewMax, m_dblScrollMax);
    if (!(dblStart < dblEnd)) {
        // Nothing left of the range after clipping: one major unit.
        if (dblStart - m_dblScrollMin < m_dblMajorUnit)
            dblEnd = dblStart + m_dblMajorUnit;
        else
            dblStart = dblEnd - m_dblMajorUnit;
    }
    if (IsIndexMode()) dblStart = std::max(1.0, floor(dblStart));

    if (dblStart <= m_dblScrollMin && dblEnd >= m_dblScrollMax) {
        UnZoom();
        return TRUE;
    }
    SaveZoomState();
    SetDisplayRange(dblStart, dblEnd);
    NotifyZoomed();
    return TRUE;
}

void CQelPChartAxis::UnZoom() {
    RestoreZoomState();
    NotifyZoomed();
}

// --- scroll ---------------------------------------------------------------------------

BOOL CQelPChartAxis::ScrollBy(double d, BOOL bInValues) {
    if (!CanScroll()) return FALSE;
    if (IsIndexMode() || m_bFixedIntervalMode) d = WholeScrollDistance(d);
    // Saved before the distance is known: a scroll that moves nothing keeps
    // the state saved all the same.
    SaveZoomState();
    if (!bInValues) d *= m_dblMajorUnit;
    const double dblMin = m_dblMinDisplayedValue, dblMax = m_dblMaxDisplayedValue;
    if (d < 0.0) d = std::max(d, m_dblScrollMin - dblMin);
    if (d > 0.0 && dblMax + d > m_dblScrollMax) d = std::max(0.0, m_dblScrollMax - dblMax);
    if (d == 0.0 || (dblMin + d == dblMin && dblMax + d == dblMax)) return FALSE;
    SetDisplayRange(dblMin + d, dblMax + d);
    NotifyScrolled();
    return TRUE;
}

BOOL CQelPChartAxis::ScrollTo(double dblValue) {
    if (!CanScroll()) return FALSE;
    SaveZoomState();
    const double w = m_dblMaxDisplayedValue - m_dblMinDisplayedValue;
    double dblMin = dblValue - w / 2.0, dblMax = dblValue + w / 2.0;
    if (IsIndexMode() || m_bFixedIntervalMode) {
        dblMin = floor(dblMin);
        dblMax = floor(dblMax);
    }
    if (dblMin < m_dblScrollMin) {
        dblMin = m_dblScrollMin;
        dblMax = dblMin + w;
    }
    if (dblMax > m_dblScrollMax) {
        dblMax = m_dblScrollMax;
        dblMin = std::max(m_dblScrollMin, m_dblScrollMax - w);
    }
    if (dblMin == m_dblMinDisplayedValue && dblMax == m_dblMaxDisplayedValue) return FALSE;
    SetDisplayRange(dblMin, dblMax);
    NotifyScrolled();
    return TRUE;
}

// --- scroll bar -------------------------------------------------------------------------

BOOL CQelPChartAxis::IsThumbDragged() const {
    return m_pChart != NULL && m_pChart->m_bThumbDrag && m_pChart->m_pThumbDragAxis == this;
}

BOOL CQelPChartAxis::IsScrollBarShown() const {
    if (IsThumbDragged()) return TRUE;
    const BOOL bCovers = m_dblMinDisplayedValue <= m_dblScrollMin && m_dblMaxDisplayedValue >= m_dblScrollMax;
    if ((IsUnlimitedScrollRange(m_dblScrollMin, m_dblScrollMax) || bCovers) && !m_bAlwaysShowScrollBar) return FALSE;
    if (m_pChart != NULL && m_pChart->IsChart3D()) return FALSE;
    return !AreScaleBreaksActive() && (m_bShowScrollBar || m_bAlwaysShowScrollBar) && CanScroll() && !IsLogarithmic();
}

void CQelPChartAxis::FitThumb(CQelPRect& rectThumb) const {
    const double dblMin = GetScaledAlong(m_dblMinThumbSize);
    double& a = IsVertical() ? rectThumb.top : rectThumb.left;
    double& b = IsVertical() ? rectThumb.bottom : rectThumb.right;
    if (a > b) std::swap(a, b);
    if (b - a < dblMin) {
        const double dblMiddle = (a + b) / 2.0;
        a = dblMiddle - dblMin / 2.0;
        b = dblMiddle + dblMin / 2.0;
    }
    const double dblBandLow = IsVertical() ? m_rectScrollBar.top : m_rectScrollBar.left;
    const double dblBandHigh = IsVertical() ? m_rectScrollBar.bottom : m_rectScrollBar.right;
    if (a < dblBandLow) {
        b += dblBandLow - a;
        a = dblBandLow;
    }
    if (b > dblBandHigh) {
        a = std::max(dblBandLow, a - (b - dblBandHigh));
        b = dblBandHigh;
    }
}

void CQelPChartAxis::CalcScrollBar() {
    if (m_rectScrollBar.IsRectEmpty()) return;
    const double dblScrollSpan = m_dblScrollMax - m_dblScrollMin;
    if (!(dblScrollSpan > 0.0) || IsUnlimitedScrollRange(m_dblScrollMin, m_dblScrollMax)) {
        m_rectThumb = m_rectThumbGrip1 = m_rectThumbGrip2 = CQelPRect();
        return;
    }
    if (IsThumbDragged()) {
        if (IsVertical()) {
            m_rectThumb.left = m_rectScrollBar.left;
            m_rectThumb.right = m_rectScrollBar.right;
        } else {
            m_rectThumb.top = m_rectScrollBar.top;
            m_rectThumb.bottom = m_rectScrollBar.bottom;
        }
        return;
    }
    const double L = fabs(GetAxisLength());
    const double dblStart = IsVertical() ? m_ptAxisStart.y : m_ptAxisStart.x;
    const double dblEnd = IsVertical() ? m_ptAxisEnd.y : m_ptAxisEnd.x;
    const double u = dblEnd >= dblStart ? 1.0 : -1.0;
    const double a = dblStart + u * L * (m_dblMinDisplayedValue - m_dblScrollMin) / dblScrollSpan;
    const double b = dblEnd - u * L * (m_dblScrollMax - m_dblMaxDisplayedValue) / dblScrollSpan;
    CQelPRect thumb = m_rectScrollBar;
    if (IsVertical()) {
        thumb.top = std::min(a, b);
        thumb.bottom = std::max(a, b);
    } else {
        thumb.left = std::min(a, b);
        thumb.right = std::max(a, b);
    }
    FitThumb(thumb);
    m_rectThumb = thumb;
    m_rectThumbGrip1 = m_rectThumbGrip2 = CQelPRect();
    if (!m_bResizableThumb) return;
    m_rectThumbGrip1 = m_rectThumbGrip2 = thumb;
    if (IsVertical()) {
        m_rectThumbGrip1.top = thumb.bottom - kZoomGripSize;
        m_rectThumbGrip2.bottom = thumb.top + kZoomGripSize;
    } else {
        m_rectThumbGrip1.right = thumb.left + kZoomGripSize;
        m_rectThumbGrip2.left = thumb.right - kZoomGripSize;
    }
}

BOOL CQelPChartAxis::DragScrollThumb(const CQelPPoint& pt, int nEnd, double dblOffset) {
    const double dblScrollSpan = m_dblScrollMax - m_dblScrollMin;
    if (m_rectScrollBar.IsRectEmpty() || !CanZoom() || !m_bResizableThumb || !(dblScrollSpan > 0.0)) return FALSE;
    const double L = fabs(GetAxisLength());
    if (!(L > 0.0)) return FALSE;
    CQelPRect thumb = m_rectThumb;
    if (IsVertical()) {
        if (nEnd == 1)
            thumb.bottom = pt.y + dblOffset;
        else
            thumb.top = pt.y - dblOffset;
    } else {
        if (nEnd == 1)
            thumb.left = pt.x - dblOffset;
        else
            thumb.right = pt.x + dblOffset;
    }
    const double dblLow =
        IsVertical() ? std::min(m_ptAxisStart.y, m_ptAxisEnd.y) : std::min(m_ptAxisStart.x, m_ptAxisEnd.x);
    const double dblHigh =
        IsVertical() ? std::max(m_ptAxisStart.y, m_ptAxisEnd.y) : std::max(m_ptAxisStart.x, m_ptAxisEnd.x);
    double& a = IsVertical() ? thumb.top : thumb.left;
    double& b = IsVertical() ? thumb.bottom : thumb.right;
    if (fabs(b - a) >= L) {
        a = dblLow;
        b = dblHigh;
    }
    FitThumb(thumb);
    const double dblThumbLow = std::min(a, b), dblThumbHigh = std::max(a, b);
    a = std::max(dblThumbLow, dblLow);
    b = std::max(a, std::min(dblThumbHigh, dblHigh));
    if (thumb.Width() == m_rectThumb.Width() && thumb.Height() == m_rectThumb.Height()) return FALSE;
    const double d1 = IsVertical() ? m_ptAxisStart.y - thumb.bottom : thumb.left - m_ptAxisStart.x;
    const double d2 = IsVertical() ? thumb.top - m_ptAxisEnd.y : m_ptAxisEnd.x - thumb.right;
    m_rectThumb = thumb;
    SaveZoomState();
    SetDisplayRange(m_dblScrollMin + d1 / L * dblScrollSpan, m_dblScrollMax - d2 / L * dblScrollSpan);
    NotifyZoomed();
    return TRUE;
}

// --- split --------------------------------------------------------------------------------

CQelPChartAxis* CQelPChartAxis::Split(double dblPercent, int nSpacing, CRuntimeClass* pClass, BOOL bAtEnd) {
    if (m_pChart == NULL) return NULL;
    if (pClass == NULL) pClass = GetRuntimeClass();
    CObject* pObject = pClass->CreateObject();
    CQelPChartAxis* pNew = DYNAMIC_DOWNCAST(CQelPChartAxis, pObject);
    if (pNew == NULL) {
        delete pObject;
        return NULL;
    }
    pNew->m_pChart = m_pChart;
    pNew->SetAxisPosition(m_nAxisPosition);
    pNew->m_nAxisId = m_pChart->GetFreeAxisId();
    pNew->ResetToDefaults();
    pNew->m_bEnableZoom = FALSE;
    m_pChart->AddAxis(pNew);

    m_nSplitSpacing = pNew->m_nSplitSpacing = nSpacing;
    const double s = m_dblStartOffsetPercent, e = m_dblEndOffsetPercent;
    const double p = std::min(std::max(dblPercent, kZoomMinSplitPercent), kZoomMaxSplitPercent);
    const double q = s + (100.0 - s - e) * (100.0 - p) / 100.0;
    if (bAtEnd) {
        m_dblEndOffsetPercent = 100.0 - q;
        pNew->m_dblStartOffsetPercent = q;
        pNew->m_dblEndOffsetPercent = e;
        pNew->m_pSplitNext = m_pSplitNext;
        if (m_pSplitNext != NULL) m_pSplitNext->m_pSplitPrev = pNew;
        pNew->m_pSplitPrev = this;
        m_pSplitNext = pNew;
    } else {
        m_dblStartOffsetPercent = q;
        pNew->m_dblEndOffsetPercent = 100.0 - q;
        // The new axis starts where this one started, not at the plot's start
        // (which another axis' offset may hold).
        pNew->m_dblStartOffsetPercent = s;
        pNew->m_pSplitPrev = m_pSplitPrev;
        if (m_pSplitPrev != NULL) m_pSplitPrev->m_pSplitNext = pNew;
        pNew->m_pSplitNext = this;
        m_pSplitPrev = pNew;
    }
    return pNew;
}

BOOL CQelPChartAxis::DragSplitter(const CQelPPoint& ptOffset, BOOL bEndGap, const CQelPRect& rectPlot) {
    const double dblOffset = IsVertical() ? ptOffset.y : ptOffset.x;
    if (dblOffset == 0.0) return FALSE;
    const double dblLength = IsVertical() ? rectPlot.Height() : rectPlot.Width();
    if (!(dblLength > 0.0)) return FALSE;
    CQelPRect B;
    GetAxisBounds(B, FALSE, TRUE, TRUE);
    const double g = m_dblEndOffsetPercent != 0.0 ? GetScaledAlong(m_nSplitSpacing) : 0.0;
    double dblDistance;
    if (bEndGap)
        dblDistance = IsVertical() ? B.top + dblOffset - g - rectPlot.top : rectPlot.right - (B.right + dblOffset + g);
    else
        dblDistance = IsVertical() ? rectPlot.bottom - (B.bottom + dblOffset) : B.left + dblOffset - rectPlot.left;
    const double dblPercent = dblDistance * 100.0 / dblLength;
    if (bEndGap)
        m_dblEndOffsetPercent = dblPercent;
    else
        m_dblStartOffsetPercent = dblPercent;
    return TRUE;
}
