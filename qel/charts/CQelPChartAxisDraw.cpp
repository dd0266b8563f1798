// The axis' drawing: ticks, grid lines with their hit rectangles, labels with
// skipping, stripes, the scroll bar, scale breaks, the 3-D title and the
// walls. Every line, label and fill goes to a hook of the chart.
// Ticks, grid lines and stripes mark the values themselves, without the
// offset of the values' points (GetValueOffset): on a category axis they
// stand between the categories, and the labels (moved half a step) under the
// points; labels of other axes stand at the points.
#include <algorithm>
#include <float.h>
#include <math.h>
#include <vector>

#include "CQelPChartAxis.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartShape3D.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEngine3D.h"
#include "CQelPGeometry.h"
#include "CQelPGraphicsManager.h"
#include "QelGeometryMath.h"

namespace {
// The loops' end beyond the maximum: three machine epsilons.
const double kAxisDrawTolerance = 6.661338147750939e-16;
const double kAxisDrawTinyUnit = 2.220446049250313e-16;
// Half the height (width) of a grid line's hit rectangle.
const double kAxisGridHitHalf = 4.0;
// No scale walks further than this many values.
const int kAxisDrawMaxValues = 100000;
// The length of an axis of the 3-D diagram's model box (-1 to 1).
const double kAxisModelSpan = 2.0;

CQelPRect NormalizedDrawRect(const CQelPRect& r) {
    return CQelPRect(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                     std::max(r.top, r.bottom));
}

CRect TruncatedRect(const CQelPRect& r) { return CRect((int)r.left, (int)r.top, (int)r.right, (int)r.bottom); }

BOOL RectsIntersect(const CQelPRect& a, const CQelPRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
}  // namespace

// --- the value sequence ---------------------------------------------------------------

double CQelPChartAxis::GetDrawInterval() const {
    const double d = m_bFixedIntervalMode ? (double)m_nValuesPerInterval : GetDisplayedMajorUnit();
    return d > 0.0 ? d : 1.0;
}

int CQelPChartAxis::GetInterlaceThemeBrush(const CQelPGraphicsManager* pGM) {
    return pGM != NULL && (pGM->m_dwFlags & CQelPGraphicsManager::kFlagInterlacePair1) != 0 ? 18 : 20;
}

double CQelPChartAxis::GetDrawEnd() const {
    return m_dblMaxDisplayedValue + (m_dblMajorUnit > kAxisDrawTinyUnit ? kAxisDrawTolerance : m_dblMinorUnit);
}

namespace {
double LogBaseOf(const CQelPChartAxis& axis) {
    if (axis.m_dblLogBase > 1.0) return axis.m_dblLogBase;
    return axis.m_dblMajorUnit > 1.0 ? axis.m_dblMajorUnit : 10.0;
}

// The factor between two major values of a logarithmic scale: the major
// unit, a power of the base (the base itself, or base^k when the scale
// thins its labels out).
double LogUnitOf(const CQelPChartAxis& axis) {
    return axis.m_dblMajorUnit > 1.0 ? axis.m_dblMajorUnit : LogBaseOf(axis);
}
}  // namespace

double CQelPChartAxis::GetFirstDrawValue() const {
    const double dblMin = m_dblMinDisplayedValue;
    if (IsLogarithmic()) {
        // The major unit to the power log(min) / log(base): the minimum
        // itself while the unit is the base (a minimum of 2 on base 10 walks
        // 2, 20, 200); with a unit of base^k the values are its powers. A
        // minimum without a logarithm starts at unit^0.
        if (!(dblMin > 0.0)) return 1.0;
        const double dblBase = LogBaseOf(*this), dblUnit = LogUnitOf(*this);
        return dblUnit == dblBase ? dblMin : pow(dblUnit, log(dblMin) / log(dblBase));
    }
    // Aligned: the minimum rounded up to the major unit, less one major unit
    // (the grid value at or below the minimum); the walk then adds the drawn
    // interval.
    if (m_bAlignLabelsToUnit && m_dblMajorUnit > 0.0)
        return RoundUpToStep(dblMin, m_dblMajorUnit, 1.0) - m_dblMajorUnit;
    return dblMin;
}

double CQelPChartAxis::GetNextDrawValue(double dblValue) const {
    if (IsLogarithmic()) return dblValue * LogUnitOf(*this);
    return dblValue + GetDrawInterval();
}

void CQelPChartAxis::GetEffectiveTickTypes(int& nMajor, int& nMinor) const {
    nMajor = m_nMajorTickType, nMinor = m_nMinorTickType;
    BOOL bSwap = FALSE;
    if (m_pChart != NULL && !m_pChart->IsChart3D()) {
        const CQelPChartAxis* pCross = GetCrossAxis();
        bSwap = pCross != NULL && pCross->m_bReverseOrder;
    } else if (m_pChart != NULL && IsVertical() && m_pChart->GetDiagram3D() != NULL) {
        const double r = NormalizeAngle360(m_pChart->GetDiagram3D()->m_dblXRotation - 90.0);
        bSwap = r >= 90.0 && r < 270.0;
    }
    if (!bSwap) return;
    auto swap = [](int& t) { t = t == 1 ? 2 : (t == 2 ? 1 : t); };
    swap(nMajor), swap(nMinor);
}

namespace {
// With scale breaks: each part's major values in its own unit, from its
// first label value to its last label limit.
std::vector<double> PartMajorValues(const CQelPChartAxis& axis) {
    std::vector<double> values;
    POSITION pos = axis.m_lstScaleParts.GetHeadPosition();
    CQelPChartAxisScalePart part;
    double u = 0.0, dblFirst = 0.0, dblLast = 0.0;
    while (axis.GetNextPart(part, pos, u, dblFirst, dblLast)) {
        if (!(u > 0.0)) continue;
        for (int i = 0; (int)values.size() < kAxisDrawMaxValues; ++i) {
            const double v = dblFirst + i * u;
            if (v > dblLast) break;
            values.push_back(v);
        }
    }
    return values;
}

// The major values of the scale in order, one interval further in the
// fixed interval mode; part by part across scale breaks.
std::vector<double> MajorValues(const CQelPChartAxis& axis) {
    if (axis.AreScaleBreaksActive()) return PartMajorValues(axis);
    std::vector<double> values;
    const double dblEnd = axis.GetDrawEnd() + (axis.m_bFixedIntervalMode ? axis.GetDrawInterval() : 0.0);
    for (double v = axis.GetFirstDrawValue(); v <= dblEnd && (int)values.size() < kAxisDrawMaxValues;) {
        values.push_back(v);
        const double next = axis.GetNextDrawValue(v);
        if (!(next > v)) break;
        // Linear values are min + i x step, not summed, so a step like 0.1 reaches the end.
        v = axis.IsLogarithmic() ? next : axis.GetFirstDrawValue() + values.size() * axis.GetDrawInterval();
    }
    return values;
}

// The minor values from a major value up to the next one; across scale
// breaks in the unit of the value's part and within that part. Minor tick
// marks of a category axis leave out the major value itself (bAtMajor
// clear); minor grid lines stand on it on every axis.
std::vector<double> MinorValues(const CQelPChartAxis& axis, double v, BOOL bAtMajor) {
    std::vector<double> values;
    const int n = std::max(1, axis.m_nMinorCount);
    const int nFirst = bAtMajor || axis.IsNumericScale() ? 0 : 1;
    CQelPChartAxisScalePart part;
    if (axis.AreScaleBreaksActive()) {
        if (!axis.FindPartByValue(v, part) || !(part.majorUnit > 0.0)) return values;
        const double step = part.majorUnit / n;
        for (int k = nFirst; k < n; ++k)
            if (v + k * step <= part.GetScaleMaximum()) values.push_back(v + k * step);
        return values;
    }
    // A logarithmic step divides the power of the base that starts at v.
    const double step = axis.IsLogarithmic() ? (v * LogBaseOf(axis) - v) / n : axis.GetDrawInterval() / n;
    for (int k = nFirst; k < n; ++k) values.push_back(v + k * step);
    return values;
}
}  // namespace

// --- ticks and the axis line --------------------------------------------------------------

void CQelPChartAxis::DrawAxisLine(CQelPGraphicsManager* pGM) {
    (void)pGM;
    if (m_pChart == NULL || m_pChart->GetDiagram3D() == NULL) return;
    CQelPEngine3D* pEngine = m_pChart->GetDiagram3D()->GetEngine();
    if (pEngine == NULL) return;
    const CQelPBrush& brush =
        m_axisLineFormat.brush.IsEmpty() ? m_pChart->GetColorTheme().brushes[15] : m_axisLineFormat.brush;
    pEngine->DrawLine(m_ptAxisStart, m_ptAxisEnd, brush, m_axisLineFormat.GetDrawnWidth(),
                      &m_axisLineFormat.strokeStyle);
}

void CQelPChartAxis::DrawTickMarks(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) {
    (void)rectPlot;
    if (m_pChart == NULL || !IsAxisVisible()) return;
    if (m_nMajorIntervals <= 0) {
        DrawScrollBarRect(pGM, m_rectScrollBar);
        DrawAxisLine(pGM);
        return;
    }
    if (m_dblMajorUnit == 0.0) {
        DrawAxisLine(pGM);
        return;
    }
    const double e = IsScrollBarShown() ? GetScaledAcross(m_dblScrollBarSize) - 1.0 : 0.0;
    int nMajor, nMinor;
    GetEffectiveTickTypes(nMajor, nMinor);
    const BOOL bPrimary = !IsOppositeSide();
    // The scroll bar lies outside a primary axis, inside a secondary one.
    const BOOL bScrollOutside = bPrimary != (m_bScrollBarFarSide != FALSE);
    // The unit step across the axis towards the plot.
    const double inX = IsVertical() ? (bPrimary ? 1.0 : -1.0) : 0.0;
    const double inY = IsVertical() ? 0.0 : (bPrimary ? -1.0 : 1.0);
    auto mark = [&](const CQelPPoint& p, int nType, double L, double dblValue, BOOL bMajorMark) {
        CQelPPoint p1 = p, p2 = p;
        if (nType == 1 || nType == 2) {
            const double dir = nType == 1 ? 1.0 : -1.0;
            double len = L;
            if ((nType == 2) == bScrollOutside) len += e;
            p1.x += dir * inX * len, p1.y += dir * inY * len;
        } else if (nType == 3) {
            if (IsVertical())
                p1.x -= L, p2.x += L;
            else
                p1.y -= L, p2.y += L;
        } else {
            return;
        }
        m_pChart->OnDrawTickMark(pGM, p1, p2, m_axisLineFormat, dblValue, bMajorMark);
    };
    const double Lmajor = GetScaledOffset(TRUE), Lminor = GetScaledOffset(FALSE);
    const double dblEnd = GetDrawEnd();
    for (double v : MajorValues(*this)) {
        const CQelPPoint p = ValueToPoint(v, TRUE);
        if (nMajor != 0 && IsPointInAxisExtent(p)) mark(p, nMajor, Lmajor, v, TRUE);
        if (nMinor != 0 && v < dblEnd)
            for (double m : MinorValues(*this, v, FALSE)) {
                const CQelPPoint pm = ValueToPoint(m, TRUE);
                if (IsPointInAxisExtent(pm)) mark(pm, nMinor, Lminor, m, FALSE);
            }
    }
    DrawAxisLine(pGM);
}

// --- grid lines ------------------------------------------------------------------------

namespace {
// The grid extent across the axis: the cross axis' line, or the plot's edges.
void GridExtent(const CQelPChartAxis& axis, const CQelPRect& rectPlot, double& from, double& to) {
    const CQelPChartAxis* pCross = axis.GetCrossAxis();
    if (axis.m_bGridSpansCrossAxis && pCross != NULL) {
        from = axis.IsVertical() ? pCross->m_ptAxisStart.x : pCross->m_ptAxisStart.y;
        to = axis.IsVertical() ? pCross->m_ptAxisEnd.x : pCross->m_ptAxisEnd.y;
    } else {
        from = axis.IsVertical() ? rectPlot.left : rectPlot.bottom;
        to = axis.IsVertical() ? rectPlot.right : rectPlot.top;
    }
}
}  // namespace

namespace {
// The projected lines of the visible primary X, Y and depth axes when the
// chart's engine keeps a depth buffer (it draws in any order): grid lines
// drawn over them would cover them.
// Start and end of each, one after the other.
CQelPPointsArray CoveredAxisLines(const CQelPChartVisualObject& chart) {
    CQelPPointsArray lines;
    const CQelPChartDiagram3D* pDiagram = chart.GetDiagram3D();
    if (pDiagram == NULL || pDiagram->GetEngine() == NULL || pDiagram->GetEngine()->PaintsInOrder()) return lines;
    const int kAxes[] = {CQelPChartVisualObject::AxisPrimaryX, CQelPChartVisualObject::AxisPrimaryY,
                         CQelPChartVisualObject::AxisDepth};
    for (int nId : kAxes) {
        const CQelPChartAxis* pAxis = chart.GetChartAxis(nId);
        if (pAxis != NULL && pAxis->IsAxisVisible()) lines.Add(pAxis->m_ptAxisStart), lines.Add(pAxis->m_ptAxisEnd);
    }
    return lines;
}

// Both ends of the segment lie on one of the lines (within half a pixel and
// half the axis line's width).
BOOL LiesOnAxisLine(const CQelPPointsArray& lines, const CQelPPoint& p1, const CQelPPoint& p2, double dblTolerance) {
    for (INT_PTR i = 0; i + 1 < lines.GetSize(); i += 2) {
        if (HitTestSegment(lines[i], lines[i + 1], p1, dblTolerance) &&
            HitTestSegment(lines[i], lines[i + 1], p2, dblTolerance))
            return TRUE;
    }
    return FALSE;
}
}  // namespace

BOOL CQelPChartAxis::IsGridValueOffWalls(double dblValue) const {
    if (m_pChart == NULL || !m_pChart->IsChart3D() || m_pChart->GetDiagram3D() == NULL ||
        !m_pChart->GetDiagram3D()->m_bWallsAsShapes)
        return FALSE;
    // The walls' edges stand at the scale's ends.
    if (dblValue <= m_dblMinDisplayedValue || dblValue >= m_dblMaxDisplayedValue) return TRUE;
    return !IsInAxis3DExtent(ValueToPosition(dblValue, TRUE));
}

BOOL CQelPChartAxis::IsGridValueAtBreak(double dblValue) const {
    if (!AreScaleBreaksActive()) return FALSE;
    for (POSITION pos = m_lstScaleParts.GetHeadPosition(); pos != NULL;) {
        const CQelPChartAxisScalePart& part = m_lstScaleParts.GetNext(pos);
        if (!part.valid) return FALSE;
        const double dblEnd = part.GetScaleMaximum();
        if (dblValue < part.GetScaleMinimum() || dblValue > dblEnd) continue;
        // Only a part followed by a break has its end at one.
        const BOOL bBreakAfter = pos != NULL && m_lstScaleParts.GetAt(pos).valid && part.style != 0;
        return bBreakAfter && dblEnd + kAxisDrawTolerance - dblValue <= part.minorUnit;
    }
    return FALSE;
}

void CQelPChartAxis::DrawGridLine3D(CQelPGraphicsManager* pGM, double dblValue, const QelPChartFormatLine& format,
                                    BOOL bMajor, const CQelPPointsArray& covered) {
    CQelPPoint b, c;
    if (!Get3DGridLine(dblValue, b, c)) return;
    const CQelPPoint a = ValueToPoint(dblValue, TRUE);
    const CQelPChartAxis* pCross = GetCrossAxis();
    const double dblTolerance = std::max(0.5, m_axisLineFormat.GetDrawnWidth() / 2.0);
    if (m_bGridOnWall1 && !LiesOnAxisLine(covered, a, b, dblTolerance))
        m_pChart->OnDrawGridLine(pGM, a, b, this, dblValue, format, bMajor);
    if (pCross != NULL && pCross->IsAxisVisible() && m_bGridOnWall2 && !LiesOnAxisLine(covered, b, c, dblTolerance))
        m_pChart->OnDrawGridLine(pGM, b, c, this, dblValue, format, bMajor);
}

void CQelPChartAxis::DrawMajorGridLines(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) {
    if (m_nMajorIntervals <= 0 || m_pChart == NULL || !IsAxisVisible() || !m_bShowMajorGrid || GetCrossAxis() == NULL)
        return;
    m_arMajorGridHitRects.RemoveAll();
    CArray<CQelPRect, const CQelPRect&> pieces;
    GetPlotRects(pieces);
    double from, to;
    GridExtent(*this, rectPlot, from, to);
    const BOOL b3D = m_pChart->IsChart3D();
    const CQelPPointsArray covered = b3D ? CoveredAxisLines(*m_pChart) : CQelPPointsArray();
    for (double v : MajorValues(*this)) {
        const CQelPPoint p = ValueToPoint(v, TRUE);
        if (!IsPointInAxisExtent(p)) continue;
        if (b3D) {
            if (!IsGridValueOffWalls(v)) DrawGridLine3D(pGM, v, m_majorGridFormat, TRUE, covered);
            continue;
        }
        // A line at the end of a part would stand against its break.
        const BOOL bAtBreak = IsGridValueAtBreak(v);
        for (INT_PTR i = 0; i < pieces.GetSize() && !bAtBreak; ++i) {
            const CQelPRect& r = pieces[i];
            if (r.IsRectEmpty()) continue;  // an axis that spans no plot (the depth axis of a 2-D chart)
            if (IsVertical())
                m_pChart->OnDrawGridLine(pGM, CQelPPoint(r.left, p.y), CQelPPoint(r.right, p.y), this, v,
                                         m_majorGridFormat, TRUE);
            else
                m_pChart->OnDrawGridLine(pGM, CQelPPoint(p.x, r.top), CQelPPoint(p.x, r.bottom), this, v,
                                         m_majorGridFormat, TRUE);
        }
        const CQelPRect hit =
            IsVertical()
                ? CQelPRect(std::min(from, to), p.y - kAxisGridHitHalf, std::max(from, to), p.y + kAxisGridHitHalf)
                : CQelPRect(p.x - kAxisGridHitHalf, std::min(from, to), p.x + kAxisGridHitHalf, std::max(from, to));
        m_arMajorGridHitRects.Add(TruncatedRect(hit));
    }
}

void CQelPChartAxis::DrawMinorGridLines(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) {
    if (m_nMajorIntervals <= 0 || m_pChart == NULL || !IsAxisVisible() || !m_bShowMinorGrid || GetCrossAxis() == NULL)
        return;
    m_arMinorGridHitRects.RemoveAll();
    double from, to;
    GridExtent(*this, rectPlot, from, to);
    const BOOL b3D = m_pChart->IsChart3D();
    const CQelPPointsArray covered = b3D ? CoveredAxisLines(*m_pChart) : CQelPPointsArray();
    for (double major : MajorValues(*this)) {
        for (double v : MinorValues(*this, major, TRUE)) {
            const CQelPPoint p = ValueToPoint(v, TRUE);
            if (!IsPointInAxisExtent(p)) continue;
            if (b3D) {
                if (!IsGridValueOffWalls(v)) DrawGridLine3D(pGM, v, m_minorGridFormat, FALSE, covered);
                continue;
            }
            CQelPPoint p1, p2;
            if (IsVertical())
                p1 = CQelPPoint(from, p.y), p2 = CQelPPoint(to, p.y);
            else
                p1 = CQelPPoint(p.x, from), p2 = CQelPPoint(p.x, to);
            m_pChart->OnDrawGridLine(pGM, p1, p2, this, v, m_minorGridFormat, FALSE);
            const CQelPRect hit =
                IsVertical()
                    ? CQelPRect(std::min(from, to), p.y - kAxisGridHitHalf, std::max(from, to), p.y + kAxisGridHitHalf)
                    : CQelPRect(p.x - kAxisGridHitHalf, std::min(from, to), p.x + kAxisGridHitHalf, std::max(from, to));
            m_arMinorGridHitRects.Add(TruncatedRect(hit));
        }
    }
}

// --- labels ---------------------------------------------------------------------------

void CQelPChartAxis::DrawLabels(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot, DWORD dwFlags) {
    (void)rectPlot;
    if (m_nMajorIntervals <= 0 || m_pChart == NULL || !IsAxisVisible() ||
        (m_nLabelPosition == 0 && !m_bLabelsAtLowEdge))
        return;
    const BOOL b3D = m_pChart->IsChart3D();
    const double dblInterval = GetDrawInterval();
    const double S = fabs(ValueToLength(dblInterval));
    const double M = IsVertical() ? m_szMaxLabelSize.height : m_szMaxLabelSize.width;
    const int N = S > 0.0 ? (int)(M / S) + 1 : 1;
    const BOOL bSkipping = M > S && m_bAutoLabelSkip && !b3D;
    const BOOL bBetween = IsBetweenTicks();
    double dx = 0.0, dy = 0.0, dblValueOffset = 0.0;
    if (bBetween) {
        if (b3D) {
            dblValueOffset = m_dblMajorUnit / 2.0;
        } else {
            double h = (int)(S / 2.0);
            if (m_bReverseOrder) h = -h;
            if (IsVertical())
                dy = -h;
            else
                dx = h;
        }
    }
    const double px = m_labelsFormat.innerMargin.width * m_labelsFormat.scaleRatio.width;
    const double py = m_labelsFormat.innerMargin.height * m_labelsFormat.scaleRatio.height;
    const double dblEnd = GetDrawEnd();
    const BOOL bAllShown = m_nMajorIntervals <= m_nAlwaysShownLabels && !m_bFixedMajorUnit;
    const BOOL bWalls = b3D && m_pChart->GetDiagram3D() != NULL && m_pChart->GetDiagram3D()->m_bWallsAsShapes;
    const BOOL bParts = !b3D && AreScaleBreaksActive();
    CQelPRect prev;
    int nIndex = 0;
    for (double v : MajorValues(*this)) {
        const double dblAt = v + dblValueOffset;
        CQelPPoint p = ValueToPoint(dblAt, bBetween);
        p.x += dx, p.y += dy;
        if (!IsPointInAxisExtent(p)) continue;
        if (b3D && bWalls && !IsInAxis3DExtent(ValueToPosition(dblAt, bBetween))) continue;
        const BOOL bBeyond = IsVertical() ? p.y < std::min(m_ptAxisStart.y, m_ptAxisEnd.y)
                                          : p.x > std::max(m_ptAxisStart.x, m_ptAxisEnd.x);
        if (bBeyond && v > dblEnd) break;
        if (bBetween && v >= m_dblMaxDisplayedValue) break;
        CString strText;
        GetLabelText(v, strText);
        CString strHook;
        if (m_pChart->OnGetAxisLabelText(this, v, strHook) != 0) strText = strHook;
        const CQelPSize size = m_pChart->GetAxisLabelSize(pGM, this, strText, m_labelsFormat.textFormat);
        CQelPRect rect;
        if (b3D)
            rect = CalcLabelRect3D(p, size);
        else if (IsVertical())
            rect = CQelPRect(m_rectLabels.left, p.y - size.height / 2.0 - py, m_rectLabels.right,
                             p.y + size.height / 2.0 + py);
        else
            rect = CQelPRect(p.x - size.width / 2.0 - px, m_rectLabels.top, p.x + size.width / 2.0 + px,
                             m_rectLabels.bottom);
        const int nThis = nIndex++;
        // A label over the previous one is left out (3-D, and across the
        // parts of a broken 2-D scale before the skipping).
        if ((b3D || bParts) && !prev.IsRectEmpty() &&
            RectsIntersect(NormalizedDrawRect(rect), NormalizedDrawRect(prev)))
            continue;
        if (!b3D && !(!bSkipping || nThis % N == 0 || bAllShown)) continue;
        if (IsVertical() && m_dblEndOffsetPercent != 0.0) {
            const double dblTopEnd = m_bReverseOrder ? m_ptAxisStart.y : m_ptAxisEnd.y;
            if (rect.top < dblTopEnd) rect = QelShiftedRect(rect, 0.0, dblTopEnd - rect.top);
        }
        m_pChart->OnDrawAxisLabel(pGM, v, strText, this, rect, m_rectLabels, dwFlags);
        prev = rect.left == rect.right || rect.top == rect.bottom ? CQelPRect() : rect;
    }
}

// --- stripes --------------------------------------------------------------------------

void CQelPChartAxis::DrawInterlaceStripes(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) {
    if (m_nMajorIntervals <= 0 || m_pChart == NULL || !IsAxisVisible() || !m_bInterlaced) return;
    const int nTheme = GetInterlaceThemeBrush(pGM);
    const CQelPBrush& brNear = m_brInterlace1.IsEmpty() ? m_pChart->GetColorTheme().brushes[nTheme] : m_brInterlace1;
    const CQelPBrush& brFar =
        !m_brInterlace1.IsEmpty() ? m_brInterlace2 : m_pChart->GetColorTheme().brushes[nTheme + 1];
    CArray<CQelPRect, const CQelPRect&> pieces;
    GetPlotRects(pieces);
    double from, to;
    GridExtent(*this, rectPlot, from, to);
    const BOOL b3D = m_pChart->IsChart3D();
    const CQelPChartAxis* pCross = GetCrossAxis();
    const int nStep = std::max(1, m_nInterlaceStep);
    BOOL bHavePrev = FALSE;
    CQelPPoint prevA, prevB, prevC;
    int nBand = -1, nLastFilled = -1;
    for (double v : MajorValues(*this)) {
        const CQelPPoint a = ValueToPoint(v, TRUE);
        if (!m_bFixedIntervalMode && !IsPointInAxisExtent(a)) continue;
        CQelPPoint b, c;
        if (b3D && !Get3DGridLine(v, b, c)) continue;
        if (bHavePrev) {
            ++nBand;
            const BOOL bFill = nBand >= m_nFirstInterlace && (nLastFilled < 0 || nBand - nLastFilled == nStep);
            if (bFill) {
                nLastFilled = nBand;
                if (b3D) {
                    if (m_bInterlaceOnWall1) FillStripe3D(pGM, prevA, prevB, b, a, brNear);
                    if (pCross != NULL && pCross->IsAxisVisible() && m_bInterlaceOnWall2)
                        FillStripe3D(pGM, prevB, prevC, c, b, brFar);
                } else {
                    const CQelPRect band = IsVertical() ? NormalizedDrawRect(CQelPRect(from, prevA.y, to, a.y))
                                                        : NormalizedDrawRect(CQelPRect(prevA.x, from, a.x, to));
                    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
                        CQelPRect part;
                        if (part.IntersectRect(band, pieces[i])) m_pChart->OnFillRect(pGM, part, brNear);
                    }
                }
            }
        }
        prevA = a, prevB = b, prevC = c;
        bHavePrev = TRUE;
    }
}

void CQelPChartAxis::FillStripe3D(CQelPGraphicsManager* pGM, const CQelPPoint& p1, const CQelPPoint& p2,
                                  const CQelPPoint& p3, const CQelPPoint& p4, const CQelPBrush& brush) {
    const CQelPChartDiagram3D* pDiagram = m_pChart->GetDiagram3D();
    // The engine lights the face by its plane when the diagram asks for it.
    if (pDiagram != NULL && pDiagram->m_bFloorPlaneMode && pDiagram->GetEngine() != NULL) {
        const CQelPPoint n = ComputePlaneFromPoints(p1, p2, p3);
        pDiagram->GetEngine()->SetNormal(n.x, n.y, n.z);
    }
    CQelPPointsArray quad;
    quad.Add(p1), quad.Add(p2), quad.Add(p3), quad.Add(p4);
    m_pChart->OnFillGeometry(pGM, CQelPPolygonGeometry(quad, TRUE), brush);
}

// --- scroll bar and breaks ------------------------------------------------------------

void CQelPChartAxis::DrawScrollBarRect(CQelPGraphicsManager* pGM, const CQelPRect& rectBand) {
    if (pGM == NULL || m_pChart == NULL || !IsScrollBarShown()) return;
    CalcScrollBar();
    const CQelPChartTheme& theme = m_pChart->GetColorTheme();
    const CQelPBrush& brLine = m_axisLineFormat.brush.IsEmpty() ? theme.brushes[15] : m_axisLineFormat.brush;
    pGM->FillRectangle(rectBand, theme.brushes[0]);
    pGM->DrawRectangle(rectBand, brLine, 1.0);
    pGM->FillRectangle(m_rectThumb, theme.brushes[IsVertical() ? 40 : 41]);
    pGM->DrawRectangle(m_rectThumb, brLine, 1.0);
}

void CQelPChartAxis::DrawScrollBar(CQelPGraphicsManager* pGM) {
    if (IsAxisVisible()) DrawScrollBarRect(pGM, m_rectScrollBar);
}

void CQelPChartAxis::DrawScaleBreaks(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) {
    if (m_pChart == NULL || !IsScaleBreakMode() || m_lstScaleParts.GetCount() < 2) return;
    if (m_lstScaleParts.GetHead().majorUnit == 0.0) return;
    const CQelPRect bounds = NormalizedDrawRect(GetPlotBounds());
    const CQelPChartTheme& theme = m_pChart->GetColorTheme();
    POSITION pos = m_lstScaleParts.GetHeadPosition();
    CQelPChartAxisScalePart part = m_lstScaleParts.GetNext(pos);
    while (pos != NULL) {
        const CQelPChartAxisScalePart next = m_lstScaleParts.GetNext(pos);
        if (!part.valid || !next.valid) break;
        const double a = std::min(part.screenEnd, next.screenStart), b = std::max(part.screenEnd, next.screenStart);
        const CQelPRect band =
            IsVertical() ? CQelPRect(bounds.left, a, bounds.right, b) : CQelPRect(a, bounds.top, b, bounds.bottom);
        CQelPBrush brFill = part.format.brushes[0];
        if (brFill.IsEmpty()) brFill = m_breakFormat.brushes[0];
        if (brFill.IsEmpty()) brFill = m_pChart->m_chartAreaFormat.brushes[0];
        if (brFill.IsEmpty()) brFill = theme.brushes[0];
        CQelPBrush brLine = part.format.line1.brush;
        if (brLine.IsEmpty()) brLine = m_breakFormat.line1.brush;
        if (brLine.IsEmpty()) brLine = theme.brushes[15];
        const double dblWidth =
            part.format.line1.width >= 0.0 ? part.format.line1.width : m_breakFormat.line1.GetDrawnWidth();
        const CQelPStrokeStyle& style =
            !part.format.line1.strokeStyle.IsEmpty() ? part.format.line1.strokeStyle : m_breakFormat.line1.strokeStyle;
        m_pChart->OnDrawScaleBreak(pGM, band, part.style, brFill, brLine, dblWidth, style, part.GetScaleMaximum(),
                                   next.GetScaleMinimum(), this, bounds);
        part = next;
    }
    (void)rectPlot;
}

// --- 3-D title and walls --------------------------------------------------------------

void CQelPChartAxis::DrawTitle3D(CQelPGraphicsManager* pGM) {
    if (pGM == NULL || m_pChart == NULL || !m_pChart->IsChart3D() || !IsAxisVisible() || m_bCompactMode) return;
    const CQelPChartDiagram3D* pDiagram = m_pChart->GetDiagram3D();
    if (pDiagram == NULL) return;
    const double ex = m_ptAxisEnd.x - m_ptAxisStart.x, ey = m_ptAxisEnd.y - m_ptAxisStart.y;
    double a = 0.0;
    if (ex != 0.0 || ey != 0.0) a = ey == 0.0 && ex < 0.0 ? -M_PI : atan2(ey, ex);
    const double o = GetLabelOffset();
    const double dx = 1.2 * m_szMaxLabelSize.width + 2.0 * o + m_dblTitleGap;
    const double dy = 1.2 * m_szMaxLabelSize.height + 2.0 * o + m_dblTitleGap;
    const double r = NormalizeAngle360(pDiagram->m_dblXRotation - 90.0);
    BOOL bFar;
    switch (GetDimension()) {
    case 1: bFar = r >= 90.0 && r <= 270.0; break;
    case 2: bFar = r > 180.0; break;
    default: bFar = r < 90.0 || r > 270.0; break;
    }
    const CQelPPoint mid((m_ptAxisStart.x + m_ptAxisEnd.x) / 2.0, (m_ptAxisStart.y + m_ptAxisEnd.y) / 2.0);
    const CQelPPoint c = bFar ? CQelPPoint(mid.x + sin(a) * dx, mid.y - cos(a) * dy)
                              : CQelPPoint(mid.x - sin(a) * dx, mid.y + cos(a) * dy);
    const double w = m_rectTitle.Width(), h = m_rectTitle.Height();
    const CQelPRect rect(c.x - w / 2.0, c.y - h / 2.0, c.x + w / 2.0, c.y + h / 2.0);
    double t = 360.0 - NormalizeAngle2Pi(a) * 180.0 / M_PI;
    if (t > 90.0) t -= 180.0;
    if (t > 90.0) t -= 180.0;
    const double dblOld = m_titleFormat.textFormat.GetDrawingAngle();
    m_titleFormat.textFormat.SetDrawingAngle(t);
    pGM->DrawText(m_strTitle, rect, m_titleFormat.textFormat,
                  m_titleFormat.textBrush.IsEmpty() ? m_pChart->GetColorTheme().brushes[39] : m_titleFormat.textBrush);
    m_titleFormat.textFormat.SetDrawingAngle(dblOld);
}

void CQelPChartAxis::DrawAxisOnWall(CQelPEngine3D* pEngine, CQelPChartSide3D* pSide) {
    if (pEngine == NULL || pSide == NULL || m_pChart == NULL || !m_pChart->IsChart3D() || !IsAxisVisible()) return;
    if (pSide->m_pShape == NULL || !pSide->m_pShape->IsKindOf(RUNTIME_CLASS(CQelPChartShape3DWall))) return;
    CQelPGraphicsManager* pGM = pEngine->GetGraphicsManager();
    DrawAxisLine(pGM);
    if (m_nMajorTickType == 0 && m_nMinorTickType == 0) return;
    const CQelPChartDiagram3D* pDiagram = m_pChart->GetDiagram3D();
    if (pDiagram == NULL) return;
    // The coordinate a mark runs along on the wall: y for a horizontal axis;
    // for a vertical one x on sides 0 and 5, else z.
    const int nAlong = !IsVertical() ? 1 : (pSide->m_nSideId == 0 || pSide->m_nSideId == 5 ? 0 : 2);
    auto coordinate = [nAlong](CQelPPoint& p) -> double& { return nAlong == 0 ? p.x : (nAlong == 1 ? p.y : p.z); };
    auto anchorOf = [&](const CQelPPoint& t) {
        CQelPPoint a = t;
        CQelPPoint start = m_ptAxisStart3D;
        coordinate(a) = coordinate(start);
        return a;
    };
    // The marks' lengths taken from pixels to the model's units along the
    // axis, added for y and z, subtracted for x and for z on side 2 of the
    // wall at z < -1. A major mark runs from the tick point moved by its
    // length back to the axis line (the tick point itself lies on the line,
    // so the mark would have no length); a minor mark from the axis line to
    // the point moved by its length.
    const CQelPChartShape3DWall* pWall = DYNAMIC_DOWNCAST(CQelPChartShape3DWall, pSide->m_pShape);
    const double dblScreenLength = hypot(m_ptAxisEnd.x - m_ptAxisStart.x, m_ptAxisEnd.y - m_ptAxisStart.y);
    const double dblToModel = dblScreenLength > 0.0 ? kAxisModelSpan / dblScreenLength : 0.0;
    double dblMajorLength = GetScaledOffset(TRUE) * dblToModel;
    double dblMinorLength = GetScaledOffset(FALSE) * dblToModel;
    if (nAlong == 0 ||
        (nAlong == 2 && pSide->m_nSideId == 2 && pWall->m_nWallKind == CQelPChartShape3DWall::KindFrontZ)) {
        dblMajorLength = -dblMajorLength;
        dblMinorLength = -dblMinorLength;
    }
    for (double v : MajorValues(*this)) {
        if (v > m_dblMaxDisplayedValue) break;
        if (v >= m_dblMinDisplayedValue && m_nMajorTickType != 0) {
            CQelPPoint t = ValueTo3DPoint(ValueToPosition(v, TRUE), FALSE);
            const CQelPPoint a = anchorOf(t);
            coordinate(t) += dblMajorLength;
            m_pChart->OnDrawTickMark(pGM, pDiagram->TransformPoint(t), pDiagram->TransformPoint(a), m_axisLineFormat, v,
                                     TRUE);
        }
        if (m_nMinorTickType == 0 || dblMinorLength == 0.0) continue;
        for (double m : MinorValues(*this, v, FALSE)) {
            if (m < m_dblMinDisplayedValue || m > m_dblMaxDisplayedValue) continue;
            CQelPPoint t = ValueTo3DPoint(ValueToPosition(m, TRUE), FALSE);
            const CQelPPoint a = anchorOf(t);
            coordinate(t) += dblMinorLength;
            m_pChart->OnDrawTickMark(pGM, pDiagram->TransformPoint(a), pDiagram->TransformPoint(t), m_axisLineFormat, m,
                                     FALSE);
        }
    }
}

void CQelPChartAxis::DrawInterlaceOnWall(CQelPEngine3D* pEngine, CQelPChartSide3D* pSide, BOOL bNearWall) {
    (void)pSide;
    if (pEngine == NULL) return;
    const BOOL bOld1 = m_bInterlaceOnWall1, bOld2 = m_bInterlaceOnWall2;
    m_bInterlaceOnWall1 = bNearWall && bOld1;
    m_bInterlaceOnWall2 = !bNearWall && bOld2;
    if (m_bInterlaceOnWall1 || m_bInterlaceOnWall2) DrawInterlaceStripes(pEngine->GetGraphicsManager(), CQelPRect());
    m_bInterlaceOnWall1 = bOld1, m_bInterlaceOnWall2 = bOld2;
}

void CQelPChartAxis::DrawGridLinesOnWall(CQelPEngine3D* pEngine, CQelPChartSide3D* pSide, BOOL bNearWall) {
    (void)pSide;
    if (pEngine == NULL) return;
    const BOOL bOld1 = m_bGridOnWall1, bOld2 = m_bGridOnWall2;
    m_bGridOnWall1 = bNearWall && bOld1;
    m_bGridOnWall2 = !bNearWall && bOld2;
    if (m_bGridOnWall1 || m_bGridOnWall2) {
        DrawMajorGridLines(pEngine->GetGraphicsManager(), CQelPRect());
        DrawMinorGridLines(pEngine->GetGraphicsManager(), CQelPRect());
    }
    m_bGridOnWall1 = bOld1, m_bGridOnWall2 = bOld2;
}
