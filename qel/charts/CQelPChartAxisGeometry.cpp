// Where an axis lies in the plot area of a 2-D chart: its line and where it
// crosses its cross axis, the label area, the room it takes from the plot
// rectangle, its title, its bounds and the plot pieces it frames, and the hit
// test of its parts.
#include <algorithm>
#include <math.h>

#include "CQelPChartAxis.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartVisualObject.h"

namespace {
const double kGeometryTitleOffset = 1.0;       // pixels between the plot and a title
const double kGeometryExtentTolerance = 0.01;  // of IsPointInAxisExtent
const double kGeometryLabelEdgeRoom = 10.0;    // pixels a label needs before the axis end

CQelPRect NormalizedAxisRect(const CQelPRect& r) {
    return CQelPRect(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                     std::max(r.top, r.bottom));
}

CQelPRect UnitedAxisRects(const CQelPRect& a, const CQelPRect& b) {
    return CQelPRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                     std::max(a.bottom, b.bottom));
}

// Both edges of a range, lower first.
void SortedAxisRange(double a, double b, double& dblLow, double& dblHigh) {
    dblLow = std::min(a, b);
    dblHigh = std::max(a, b);
}
}  // namespace

double CQelPChartAxis::GetScaledAcross(double dblSize) const {
    if (m_pChart == NULL) return dblSize;
    const CQelPSize& ratio = m_pChart->GetScaleRatio();
    return dblSize * (IsVertical() ? ratio.width : ratio.height);
}

double CQelPChartAxis::GetScaledOffset(BOOL bMajor) const {
    const double dblLength = GetScaledAcross(bMajor ? m_nMajorTickLength : m_nMinorTickLength);
    return m_bCompactMode ? dblLength / 2.0 : dblLength;
}

double CQelPChartAxis::GetLabelOffset() const {
    if (m_pChart == NULL) return m_nMajorTickLength + m_dblLabelGap;
    const CQelPChartDiagram3D* pDiagram = m_pChart->GetDiagram3D();
    if (m_pChart->IsChart3D() && pDiagram != NULL && pDiagram->m_bWallsAsShapes)
        return GetScaledAcross(m_dblLabelGap + (m_bCompactMode ? 0.0 : 6.0));
    return GetScaledOffset(TRUE) + GetScaledAcross(m_dblLabelGap);
}

// --- crossing ------------------------------------------------------------------

double CQelPChartAxis::GetCrossingValue(BOOL bScreen) const {
    const CQelPChartAxis* pCross = GetCrossAxis();
    if (pCross == NULL) return 0.0;
    const BOOL b3D = m_pChart != NULL && m_pChart->IsChart3D();
    const double dblMin = pCross->m_dblMinDisplayedValue, dblMax = pCross->m_dblMaxDisplayedValue;
    const BOOL bFixedInterval = pCross->m_bFixedIntervalMode;
    const double dblAtStart = bFixedInterval ? pCross->PositionToValue(pCross->m_ptAxisStart) : dblMin;
    const double dblAtEnd = bFixedInterval ? pCross->PositionToValue(pCross->m_ptAxisEnd) : dblMax;
    double dblValue = 0.0;
    if (m_nCrossing == CrossMinimumOrEnd || b3D) {
        const BOOL bNear =
            m_nAxisPosition == PositionLeft || m_nAxisPosition == PositionBottom || m_nAxisPosition == PositionDepth;
        dblValue = bNear ? dblMin : pCross->PositionToValue(pCross->m_ptAxisEnd);
    } else if (m_nCrossing == CrossAuto) {
        if (dblMin < 0.0 && dblMax > 0.0)
            dblValue = pCross->IsNumericScale() ? 0.0 : 1.0;
        else if (dblMin >= 0.0)
            dblValue = dblAtStart;
        else
            dblValue = dblAtEnd;
    } else if (m_nCrossing == CrossMaximum) {
        dblValue = dblAtEnd;
    } else if (m_nCrossing == CrossMinimum) {
        dblValue = dblAtStart;
    } else if (m_nCrossing == CrossCustom) {
        dblValue = m_dblCrossValue;
    }
    return bScreen ? pCross->ValueToPosition(dblValue, TRUE, TRUE) : dblValue;
}

// --- line -----------------------------------------------------------------------

void CQelPChartAxis::CalcAxisLine(const CQelPRect& rectPlot, BOOL bRemember) {
    if (m_pChart != NULL && m_pChart->IsChart3D()) return;
    const CQelPRect& P = rectPlot;
    CQelPPoint ptStart(P.left, P.bottom);
    CQelPPoint ptEnd = IsVertical() ? CQelPPoint(P.left, P.top) : CQelPPoint(P.right, P.bottom);
    if (m_pChart == NULL) {
        m_ptAxisStart = ptStart;
        m_ptAxisEnd = ptEnd;
        return;
    }
    const double c = GetCrossingValue(TRUE);
    if (IsVertical())
        ptStart.x = ptEnd.x = std::min(std::max(c, P.left), P.right);
    else
        ptStart.y = ptEnd.y = std::min(std::max(c, P.top), P.bottom);

    const CQelPChartAxis* pCounterpart = GetCounterpartAxis();
    if (m_bIsOpposite && pCounterpart != NULL && pCounterpart->IsAxisVisible()) {
        const double dblTick = GetScaledOffset(TRUE);
        const CQelPRect K = pCounterpart->m_rectLabels;
        const BOOL bLowThis = m_bLabelsAtLowEdge || m_nLabelPosition == LabelsLow;
        const BOOL bLowOther = pCounterpart->m_bLabelsAtLowEdge || pCounterpart->m_nLabelPosition == LabelsLow;
        if (!m_bLabelsAtLowEdge && !pCounterpart->m_bLabelsAtLowEdge && m_nLabelPosition == LabelsHigh &&
            pCounterpart->m_nLabelPosition == LabelsHigh) {
            if (IsVertical())
                ptStart.x = ptEnd.x = K.right + dblTick;
            else
                ptStart.y = ptEnd.y = K.top - dblTick;
        } else if (bLowThis && bLowOther) {
            if (IsVertical())
                ptStart.x = ptEnd.x = K.left - dblTick;
            else
                ptStart.y = ptEnd.y = K.bottom + dblTick;
        }
    }

    if (bRemember) {
        m_ptPrevAxisStart = m_ptAxisStart;
        m_ptPrevAxisEnd = m_ptAxisEnd;
    }
    m_ptAxisStart = CQelPPoint(ptStart.x, ptStart.y);
    m_ptAxisEnd = CQelPPoint(ptEnd.x, ptEnd.y);
    CalcAxisExtent(rectPlot);

    if (!bRemember) {
        // The line moved when its end moved along the axis. A vertical axis
        // compares its remembered end too: its remembered start against the
        // new end differ on every line that has a length, and a zoomed
        // fixed-interval axis would lose its range at every layout.
        const BOOL bMoved = IsVertical() ? m_ptPrevAxisEnd.y != m_ptAxisEnd.y : m_ptPrevAxisEnd.x != m_ptAxisEnd.x;
        if (bMoved && m_bFixedIntervalMode && m_bFixedRange && m_zoomState.valid) {
            m_bFixedRange = FALSE;
            m_bFixedMaximum = TRUE;
        }
    }

    m_rectScrollBar = CQelPRect();
    m_bScrollBarFarSide = FALSE;
    if (!IsScrollBarShown()) return;
    const double w = GetScaledAcross(m_dblScrollBarSize);
    CQelPRect band;
    if (IsVertical()) {
        const double x = m_ptAxisStart.x;
        band = CQelPRect(x - w, m_ptAxisEnd.y, x, m_ptAxisStart.y);
        if (!(x < P.right)) {
            band.left = x;
            band.right = x + w;
            m_bScrollBarFarSide = TRUE;
        }
    } else {
        const double y = m_ptAxisStart.y;
        band = CQelPRect(m_ptAxisStart.x, y, m_ptAxisEnd.x, y + w);
        if (!(y > P.top)) {
            band.top = y - w;
            band.bottom = y;
            m_bScrollBarFarSide = TRUE;
        }
    }
    m_rectScrollBar = NormalizedAxisRect(band);
}

void CQelPChartAxis::CalcAxisExtent(const CQelPRect& rectPlot) {
    const CQelPRect& P = rectPlot;
    const CQelPChartAxis* pCounterpart = m_bIsOpposite ? GetCounterpartAxis() : NULL;
    if (pCounterpart != NULL) {
        if (IsVertical()) {
            m_ptAxisStart.y = pCounterpart->m_ptAxisStart.y;
            m_ptAxisEnd.y = pCounterpart->m_ptAxisEnd.y;
        } else {
            m_ptAxisStart.x = pCounterpart->m_ptAxisStart.x;
            m_ptAxisEnd.x = pCounterpart->m_ptAxisEnd.x;
        }
    } else {
        const double s = m_dblStartOffsetPercent, e = m_dblEndOffsetPercent;
        const double g = e != 0.0 ? GetScaledAlong(m_nSplitSpacing) : 0.0;
        if (IsVertical()) {
            const double a = P.bottom - s * P.Height() / 100.0;
            const double b = P.top + e * P.Height() / 100.0 + g;
            m_ptAxisStart.y = m_bReverseOrder ? b : a;
            m_ptAxisEnd.y = m_bReverseOrder ? a : b;
        } else {
            const double a = P.left + s * P.Width() / 100.0;
            const double b = P.right - (e * P.Width() / 100.0 + g);
            m_ptAxisStart.x = m_bReverseOrder ? b : a;
            m_ptAxisEnd.x = m_bReverseOrder ? a : b;
        }
        if (m_nCrossing == CrossPlotEdge) {
            switch (m_nAxisPosition) {
            case PositionLeft: m_ptAxisStart.x = m_ptAxisEnd.x = P.left; break;
            case PositionBottom: m_ptAxisStart.y = m_ptAxisEnd.y = P.bottom; break;
            case PositionRight: m_ptAxisStart.x = m_ptAxisEnd.x = P.right; break;
            case PositionTop: m_ptAxisStart.y = m_ptAxisEnd.y = P.top; break;
            default: break;
            }
        }
    }
    m_ptAxisStart.z = m_ptAxisEnd.z = 0.0;
    // An opposite-side axis places parts only of its own custom breaks.
    if (IsScaleBreakMode() && !m_lstScaleParts.IsEmpty() && (!m_bIsOpposite || !m_lstScaleBreaks.IsEmpty()))
        CalcPartPositions();
}

// --- labels and room -------------------------------------------------------------

void CQelPChartAxis::CalcLabelArea(const CQelPRect& rectPlot) {
    CalcAxisLine(rectPlot, TRUE);
    m_rectLabels = CQelPRect();
    const CQelPChartAxis* pCross = GetCrossAxis();
    if (!IsAxisVisible() || (m_nLabelPosition == LabelsNone && !m_bLabelsAtLowEdge) || pCross == NULL) return;
    const CQelPRect& P = rectPlot;
    const BOOL bVertical = IsVertical();
    const double E = bVertical ? m_szMaxLabelSize.width : m_szMaxLabelSize.height;
    const double o = GetLabelOffset();
    const double dblLine = bVertical ? m_ptAxisStart.x : m_ptAxisStart.y;
    const BOOL R = pCross->m_bReverseOrder;
    const CQelPChartAxis* pCounterpart = GetCounterpartAxis();
    const BOOL bHasK =
        pCounterpart != NULL && pCounterpart->IsAxisVisible() && !pCounterpart->m_rectLabels.IsRectEmpty();
    const CQelPRect K = bHasK ? pCounterpart->m_rectLabels : CQelPRect();
    const int nPosition = m_bLabelsAtLowEdge ? LabelsLow : m_nLabelPosition;

    // The near edge of the area across the axis (top or left).
    double dblNear;
    if (nPosition == LabelsNextToAxis) {
        const BOOL bHighSide = (!R && m_nCrossing == CrossMaximum) || (R && !m_bIsOpposite);
        dblNear = bHighSide ? dblLine - o - E : dblLine + o;
        if (bVertical) dblNear = bHighSide ? dblLine + o : dblLine - o - E;
    } else if (nPosition == LabelsHigh) {
        if (m_bIsOpposite && bHasK && !bVertical && K.top < P.top)
            dblNear = K.top - 2.0 * o - E;
        else if (m_bIsOpposite && bHasK && bVertical && K.right > P.right)
            dblNear = K.right + 2.0 * o;
        else
            dblNear = bVertical ? P.right + o : P.top - o - E;
    } else {
        if (m_bIsOpposite && bHasK && !bVertical && K.bottom > P.bottom)
            dblNear = K.bottom + 2.0 * o;
        else if (m_bIsOpposite && bHasK && bVertical && K.left < P.left)
            dblNear = K.left - 2.0 * o - E;
        else
            dblNear = bVertical ? P.left - o - E : P.bottom + o;
    }
    CQelPRect area = bVertical ? CQelPRect(dblNear, m_ptAxisEnd.y, dblNear + E, m_ptAxisStart.y)
                               : CQelPRect(m_ptAxisStart.x, dblNear, m_ptAxisEnd.x, dblNear + E);
    area = NormalizedAxisRect(area);
    if (IsScrollBarShown() && !m_rectScrollBar.IsRectEmpty()) {
        const double w = GetScaledAcross(m_dblScrollBarSize);
        // Labels on the high side (above or right of the line) share it with
        // a band on the far side.
        const BOOL bLabelsHigh = bVertical ? area.left >= dblLine : area.bottom <= dblLine;
        if (bLabelsHigh == m_bScrollBarFarSide) {
            const double d = (bLabelsHigh == bVertical) ? w : -w;
            if (bVertical) {
                area.left += d;
                area.right += d;
            } else {
                area.top += d;
                area.bottom += d;
            }
        }
    }
    m_rectLabels = area;
    OnCalcLabelArea(m_rectLabels, rectPlot, m_labelsFormat);
}

void CQelPChartAxis::AdjustPlotArea(CQelPRect& rectPlot, const CQelPRect& rectOuter) {
    const CQelPChartAxis* pCross = GetCrossAxis();
    if (!IsAxisVisible() || pCross == NULL) return;
    const BOOL bLabels = m_nLabelPosition != LabelsNone || m_bLabelsAtLowEdge;
    const BOOL bScrollBar = IsScrollBarShown();
    if (!bLabels && !bScrollBar) return;
    const BOOL bVertical = IsVertical();
    double dblSpace = bLabels ? GetLabelOffset() + (bVertical ? m_szMaxLabelSize.width : m_szMaxLabelSize.height) : 0.0;
    if (bScrollBar) dblSpace += GetScaledAcross(m_dblScrollBarSize);

    enum { SideNone, SideLow, SideHigh } side = SideNone;
    const BOOL R = pCross->m_bReverseOrder;
    if (m_bLabelsAtLowEdge || m_nLabelPosition == LabelsLow) {
        side = SideLow;
    } else if (m_nLabelPosition == LabelsHigh) {
        side = SideHigh;
    } else if ((m_nCrossing == CrossMaximum && !R) || (R && !m_bIsOpposite)) {
        side = SideHigh;
    } else {
        const int nMode = (m_pChart != NULL && m_pChart->IsChart3D()) ? CrossMinimumOrEnd : m_nCrossing;
        if (nMode == CrossMaximum) {
            side = SideLow;
        } else if (nMode != CrossPlotEdge) {
            if (m_nAxisPosition == PositionLeft || m_nAxisPosition == PositionBottom)
                side = SideLow;
            else if (m_nAxisPosition == PositionRight || m_nAxisPosition == PositionTop)
                side = SideHigh;
        }
    }
    if (side == SideNone) return;
    CQelPRect& P = rectPlot;
    const CQelPRect& O = rectOuter;
    if (bVertical && side == SideLow) {
        const double dblShort = dblSpace - (P.left - O.left);
        const double dblHeader = m_pChart != NULL ? m_pChart->m_dblDataTableHeaderWidth : 0.0;
        if (dblShort > 0.0 && dblShort > dblHeader) P.left += dblShort;
    } else if (bVertical) {
        const double dblShort = dblSpace - (O.right - P.right);
        if (dblShort > 0.0) P.right -= dblShort;
    } else if (side == SideLow) {
        const double dblShort = dblSpace - (O.bottom - P.bottom);
        if (dblShort > 0.0) P.bottom -= dblShort;
    } else {
        const double dblShort = dblSpace - (P.top - O.top);
        if (dblShort > 0.0) P.top += dblShort;
    }
}

void CQelPChartAxis::CalcTitleRect(CQelPGraphicsManager* pGM, CQelPRect& rectPlot, const CQelPRect& rectOuter,
                                   BOOL bKeep) {
    if (!bKeep) m_rectTitle = CQelPRect();
    if (m_pChart == NULL) return;
    // A rectangle the hook answers for stays where the hook put it, in the
    // placing pass and in the passes that only move the title along.
    CQelPRect rectHook;
    if (m_pChart->OnGetAxisTitleRect(this, rectHook)) {
        m_rectTitle = rectHook;
        return;
    }
    if (!m_bShowTitle || !IsAxisVisible()) return;
    const CQelPSize size = m_pChart->CalcAxisTitleSize(pGM, this);
    const double w = size.width, h = size.height;
    CQelPRect& P = rectPlot;
    const CQelPRect& O = rectOuter;
    if (m_pChart->IsChart3D()) {
        if (GetDimension() != 2 && !IsVertical()) {
            double dblHeight = h;
            CQelPChartAxis* pDepth = m_pChart->GetChartAxis(CQelPChartVisualObject::AxisDepth);
            if (pDepth != NULL && pDepth != this)
                dblHeight = std::max(dblHeight, m_pChart->CalcAxisTitleSize(pGM, pDepth).height);
            P.bottom -= dblHeight + m_dblLabelGap + m_dblTitleGap;
        } else if (IsVertical()) {
            const double dblWidth = w + m_dblLabelGap + m_dblTitleGap;
            P.left += dblWidth;
            P.right -= dblWidth;
        }
        m_rectTitle = CQelPRect(0.0, 0.0, w, h);
        return;
    }
    CQelPRect title = m_rectTitle;
    if (!IsVertical()) {
        const BOOL bTop = m_bIsOpposite;
        if (!bKeep) {
            const double dblShort = h - (bTop ? P.top - O.top : O.bottom - P.bottom);
            if (dblShort > 0.0) {
                if (bTop)
                    P.top += dblShort;
                else
                    P.bottom -= dblShort;
            }
            title.top = bTop ? P.top - h + kGeometryTitleOffset : P.bottom + kGeometryTitleOffset;
            title.bottom = title.top + h;
        }
        const double dblMiddle = bKeep ? (m_ptAxisStart.x + m_ptAxisEnd.x) / 2.0 : (P.left + P.right) / 2.0;
        title.left = dblMiddle - w / 2.0;
        title.right = dblMiddle + w / 2.0;
    } else {
        const BOOL bRight = m_bIsOpposite;
        if (!bKeep) {
            const double dblShort = w - (bRight ? O.right - P.right : P.left - O.left);
            if (dblShort > 0.0) {
                if (bRight)
                    P.right -= dblShort;
                else
                    P.left += dblShort;
            }
            title.left = bRight ? P.right + kGeometryTitleOffset : P.left - w;
            title.right = bRight ? P.right + w + kGeometryTitleOffset : P.left - kGeometryTitleOffset;
        }
        const double dblMiddle = bKeep ? (m_ptAxisStart.y + m_ptAxisEnd.y) / 2.0 : (P.top + P.bottom) / 2.0;
        title.top = dblMiddle - h / 2.0;
        title.bottom = dblMiddle + h / 2.0;
    }
    m_rectTitle = NormalizedAxisRect(title);
}

// --- bounds -------------------------------------------------------------------------

void CQelPChartAxis::GetAxisBounds(CQelPRect& rect, BOOL bLabels, BOOL bTicks, BOOL bScrollBar) const {
    rect = NormalizedAxisRect(CQelPRect(m_ptAxisStart.x, m_ptAxisStart.y, m_ptAxisEnd.x, m_ptAxisEnd.y));
    if (bTicks) {
        const double dblTick = GetScaledOffset(TRUE);
        if (IsVertical()) {
            rect.left -= dblTick;
            rect.right += dblTick;
        } else {
            rect.top -= dblTick;
            rect.bottom += dblTick;
        }
    }
    if (bLabels && (m_nLabelPosition != LabelsNone || m_bLabelsAtLowEdge)) {
        if (rect.IsRectEmpty())
            rect = m_rectLabels;
        else if (!m_rectLabels.IsRectEmpty())
            rect = UnitedAxisRects(rect, m_rectLabels);
    }
    if (bScrollBar && !m_rectScrollBar.IsRectEmpty()) {
        rect = rect.IsRectEmpty() ? m_rectScrollBar : UnitedAxisRects(rect, m_rectScrollBar);
    }
}

CQelPRect CQelPChartAxis::GetPlotBounds() const {
    const CQelPChartAxis* pCross = GetCrossAxis();
    if (pCross == NULL || m_pChart == NULL) return CQelPRect();
    double dblAlongLow, dblAlongHigh, dblAcrossLow, dblAcrossHigh;
    if (IsVertical()) {
        SortedAxisRange(m_ptAxisStart.y, m_ptAxisEnd.y, dblAlongLow, dblAlongHigh);
        SortedAxisRange(pCross->m_ptAxisStart.x, pCross->m_ptAxisEnd.x, dblAcrossLow, dblAcrossHigh);
    } else {
        SortedAxisRange(m_ptAxisStart.x, m_ptAxisEnd.x, dblAlongLow, dblAlongHigh);
        SortedAxisRange(pCross->m_ptAxisStart.y, pCross->m_ptAxisEnd.y, dblAcrossLow, dblAcrossHigh);
    }
    if (dblAlongLow == dblAlongHigh || dblAcrossLow == dblAcrossHigh) return CQelPRect();
    const CQelPRect bounds = IsVertical() ? CQelPRect(dblAcrossLow, dblAlongLow, dblAcrossHigh, dblAlongHigh)
                                          : CQelPRect(dblAlongLow, dblAcrossLow, dblAlongHigh, dblAcrossHigh);
    CQelPRect result;
    result.IntersectRect(bounds, NormalizedAxisRect(m_pChart->m_rectPlotArea));
    return result;
}

CQelPRect CQelPChartAxis::GetPlotRects(CArray<CQelPRect, const CQelPRect&>& arRects) const {
    if (m_pChart == NULL) return CQelPRect();
    const INT_PTR nBefore = arRects.GetSize();
    for (INT_PTR i = 0; i < m_pChart->m_arAxes.GetSize(); ++i) {
        const CQelPChartAxis* pAxis = m_pChart->m_arAxes[i];
        if (pAxis == NULL || pAxis->IsVertical() == IsVertical() || pAxis->GetCrossAxis() != this) continue;
        arRects.Add(NormalizedAxisRect(pAxis->GetPlotBounds()));
    }
    if (arRects.GetSize() == nBefore) arRects.Add(NormalizedAxisRect(GetPlotBounds()));
    CQelPRect result;
    for (INT_PTR i = 0; i < arRects.GetSize(); ++i) {
        const CQelPRect& r = arRects[i];
        if (r.IsRectEmpty()) continue;
        result = result.IsRectEmpty() ? r : UnitedAxisRects(result, r);
    }
    return result;
}

// --- mapping to points ---------------------------------------------------------------

double CQelPChartAxis::ValueToLength(double dblValue) const {
    const double dblMin = m_dblMinDisplayedValue, dblMax = m_dblMaxDisplayedValue;
    if (!(dblMax > dblMin)) return 0.0;
    const CQelPPoint a = ValueToPoint(dblMin, TRUE);
    const CQelPPoint b = ValueToPoint(dblMin + fabs(dblValue), TRUE);
    return IsVertical() ? fabs(a.y - b.y) : fabs(b.x - a.x);
}

CQelPPoint CQelPChartAxis::ValueToPoint(double dblValue, BOOL bNoBetweenTicks, BOOL bFromEdge, BOOL bLogValue) const {
    if (m_pChart == NULL) return CQelPPoint();
    const double dblPosition = ValueToPosition(dblValue, bNoBetweenTicks, bLogValue);
    const CQelPChartDiagram3D* pDiagram = m_pChart->GetDiagram3D();
    if (m_pChart->IsChart3D() && pDiagram != NULL)
        return pDiagram->TransformPoint(ValueTo3DPoint(dblPosition, bFromEdge));
    return IsVertical() ? CQelPPoint(m_ptAxisStart.x, dblPosition) : CQelPPoint(dblPosition, m_ptAxisStart.y);
}

// --- hit tests ------------------------------------------------------------------------

BOOL CQelPChartAxis::IsPointInAxisExtent(const CQelPPoint& pt) const {
    double dblLow, dblHigh;
    if (IsVertical())
        SortedAxisRange(m_ptAxisStart.y, m_ptAxisEnd.y, dblLow, dblHigh);
    else
        SortedAxisRange(m_ptAxisStart.x, m_ptAxisEnd.x, dblLow, dblHigh);
    const double v = IsVertical() ? pt.y : pt.x;
    return v >= dblLow - kGeometryExtentTolerance && v <= dblHigh + kGeometryExtentTolerance;
}

BOOL CQelPChartAxis::IsLabelAtEdge(const CQelPPoint& ptOffset, BOOL bSide) const {
    const double L = fabs(GetAxisLength());
    double dblMeasure;
    if (IsVertical())
        dblMeasure = bSide ? L - ptOffset.y : ptOffset.y + L;
    else
        dblMeasure = bSide ? ptOffset.x + L : L - ptOffset.x;
    return dblMeasure > kGeometryLabelEdgeRoom;
}

BOOL CQelPChartAxis::HitTestAxisLine(const CQelPPoint& pt) const {
    const double dx = m_ptAxisEnd.x - m_ptAxisStart.x, dy = m_ptAxisEnd.y - m_ptAxisStart.y;
    if (m_pChart != NULL && m_pChart->IsChart3D() && fabs(dx) > 4.0 * m_nMajorTickLength) {
        // A long projected line: within the tick length of the line through
        // its ends, measured upright or across.
        const double y = m_ptAxisStart.y + (pt.x - m_ptAxisStart.x) * dy / dx;
        if (fabs(pt.y - y) < m_nMajorTickLength) return TRUE;
        if (dy == 0.0) return FALSE;
        const double x = m_ptAxisStart.x + (pt.y - m_ptAxisStart.y) * dx / dy;
        return fabs(pt.x - x) < m_nMajorTickLength;
    }
    CQelPRect bounds;
    GetAxisBounds(bounds, FALSE, TRUE, FALSE);
    return bounds.PtInRect(pt);
}

BOOL CQelPChartAxis::IsInAxis3DExtent(double dblCoordinate) const {
    const int nDimension = GetDimension();
    const auto coordinate = [&](const CQelPPoint& p) { return nDimension == 2 ? p.z : (IsVertical() ? p.y : p.x); };
    const double a = coordinate(m_ptAxisStart3D), b = coordinate(m_ptAxisEnd3D);
    // The scale's ends map onto the walls' edges up to rounding.
    const double dblSlack = 1e-9 * std::max(1.0, fabs(b - a));
    return dblCoordinate >= std::min(a, b) - dblSlack && dblCoordinate <= std::max(a, b) + dblSlack;
}

BOOL CQelPChartAxis::HitTestGridLines(const CQelPPoint& pt, ChartHitInfo& hit) const {
    const CPoint ptInt((int)pt.x, (int)pt.y);
    const struct {
        BOOL shown;
        const CArray<CRect, CRect>* rects;
        int subPart;
    } kinds[] = {{m_bShowMajorGrid, &m_arMajorGridHitRects, 1}, {m_bShowMinorGrid, &m_arMinorGridHitRects, 0}};
    for (const auto& k : kinds) {
        if (!k.shown) continue;
        for (INT_PTR i = 0; i < k.rects->GetSize(); ++i) {
            const CRect& r = k.rects->GetAt(i);
            if (pt.x >= r.left && pt.x <= r.right && pt.y >= r.top && pt.y <= r.bottom) {
                hit.hitKind = HitGridLine;
                hit.index1 = m_nAxisId;
                hit.index2 = k.subPart;
                return TRUE;
            }
        }
    }
    return FALSE;
}

BOOL CQelPChartAxis::HitTest(const CQelPPoint& pt, ChartHitInfo& hit, UINT nMask) const {
    if ((nMask & HitScaleBreak) != 0 && HitTestScaleBreak(pt, hit)) return TRUE;
    if (!IsAxisVisible()) return FALSE;
    const auto answer = [&](int nKind, int nSubPart) {
        hit.hitKind = nKind;
        hit.index1 = m_nAxisId;
        hit.index2 = nSubPart;
        return TRUE;
    };
    if ((nMask & HitAxisTitle) != 0 && m_bShowTitle && NormalizedAxisRect(m_rectTitle).PtInRect(pt))
        return answer(HitAxisTitle, -1);
    if ((nMask & HitAxis) != 0 && HitTestLabelArea(pt)) return answer(HitAxis, -1);
    if (IsScrollBarShown()) {
        if ((nMask & HitScrollThumb) != 0 && NormalizedAxisRect(m_rectThumb).PtInRect(pt)) {
            answer(HitScrollThumb, -1);
            if (m_bResizableThumb && NormalizedAxisRect(m_rectThumbGrip1).PtInRect(pt)) {
                hit.index2 = 0;
                hit.value1 = IsVertical() ? m_rectThumbGrip1.bottom - pt.y : pt.x - m_rectThumbGrip1.left;
            } else if (m_bResizableThumb && NormalizedAxisRect(m_rectThumbGrip2).PtInRect(pt)) {
                hit.index2 = 1;
                hit.value1 = IsVertical() ? pt.y - m_rectThumbGrip2.top : m_rectThumbGrip2.right - pt.x;
            }
            return TRUE;
        }
        if ((nMask & HitScrollBand) != 0 && m_rectScrollBar.PtInRect(pt)) return answer(HitScrollBand, -1);
    }
    if ((nMask & HitAxis) != 0 && HitTestAxisLine(pt)) return answer(HitAxis, -1);
    if ((m_dblStartOffsetPercent != 0.0 || m_dblEndOffsetPercent != 0.0) && m_pChart != NULL &&
        m_pChart->m_bAxisResizingEnabled) {
        const CQelPRect bounds = GetPlotBounds();
        const double g = m_nSplitGap;
        const double v = IsVertical() ? pt.y : pt.x;
        // The end of the plot bounds is the top on a vertical axis, the
        // right on a horizontal one.
        const double dblEnd = IsVertical() ? bounds.top : bounds.right;
        const double dblStart = IsVertical() ? bounds.bottom : bounds.left;
        const double dblOut = IsVertical() ? -1.0 : 1.0;
        const BOOL bAcross = IsVertical() ? (pt.x >= bounds.left && pt.x <= bounds.right)
                                          : (pt.y >= bounds.top && pt.y <= bounds.bottom);
        if (bAcross && m_dblEndOffsetPercent != 0.0 && (v - dblEnd) * dblOut >= 0.0 && (v - dblEnd) * dblOut <= g)
            return answer(HitSplitter, 1);
        if (bAcross && m_dblStartOffsetPercent != 0.0 && (dblStart - v) * dblOut >= 0.0 && (dblStart - v) * dblOut <= g)
            return answer(HitSplitter, 0);
    }
    return FALSE;
}
