#include <algorithm>
#include <cmath>

#include "CQelPChartTernaryAxis.h"
#include "CQelPChartVisualObject.h"

IMPLEMENT_DYNCREATE(CQelPChartTernaryAxis, CQelPChartAxis)

namespace {
const double kTernaryPi = 3.14159265358979323846;

struct TernarySide {
    int position;
    const TCHAR* title;
    double direction;  // radians clockwise from screen-up
};
const TernarySide kTernarySides[] = {
    {CQelPChartAxis::PositionLeft, _T("B Component"), -kTernaryPi / 3.0},
    {CQelPChartAxis::PositionBottom, _T("C Component"), kTernaryPi},
    {CQelPChartAxis::PositionRight, _T("A Component"), kTernaryPi / 3.0},
};
const int kTernaryIntervalHint = 100;
const double kTernaryMajorUnit = 25.0;
}  // namespace

CQelPChartTernaryAxis::CQelPChartTernaryAxis() : CQelPChartTernaryAxis(-1, PositionNone, NULL) {}

CQelPChartTernaryAxis::CQelPChartTernaryAxis(int nAxisId, int nPosition, CQelPChartVisualObject* pChart)
    : CQelPChartAxis(nAxisId, nPosition, pChart), m_dblDirection(0.0) {
    CQelPChartTernaryAxis::ResetToDefaults();
}

void CQelPChartTernaryAxis::ResetToDefaults() {
    CQelPChartAxis::ResetToDefaults();
    m_nMaxIntervalHint = kTernaryIntervalHint;
    m_bGridSpansCrossAxis = FALSE;
    for (const TernarySide& side : kTernarySides) {
        if (side.position != m_nAxisPosition) continue;
        m_strTitle = side.title;
        m_dblDirection = side.direction;
    }
    if (m_titleFormat.textFormat.GetDrawingAngle() != 0.0) {
        m_titleFormat.textFormat.SetDrawingAngle(0.0);
        m_titleFormat.textFormat.SetRecreate();
    }
    m_bShowTitle = TRUE;
    m_bShowMajorGrid = TRUE;
    m_nMinorTickType = TickOutside;
    m_nMinorCount = 5;
    SetFixedMajorUnit(kTernaryMajorUnit, TRUE);
    m_nLabelMode = 0;
    m_dblSlope = 0.0;
    m_dblIntercept = 0.0;
}

BOOL CQelPChartTernaryAxis::HitTestAxisLine(const CQelPPoint& pt) const {
    return std::fabs(pt.y - (m_dblSlope * pt.x + m_dblIntercept)) < m_nMajorTickLength;
}

// --- layout ----------------------------------------------------------------------------

namespace {
const double kTernarySin60 = 0.86602540378443864676;
const double kTernaryTan60 = 1.73205080756887729353;

// The chart's ternary axis of a position (2 A, 0 B, 1 C), else NULL.
CQelPChartTernaryAxis* TernaryAxisOfPosition(CQelPChartVisualObject* pChart, int nPosition) {
    if (pChart == NULL) return NULL;
    const int nId = nPosition == CQelPChartAxis::PositionRight  ? CQelPChartVisualObject::AxisTernary1
                    : nPosition == CQelPChartAxis::PositionLeft ? CQelPChartVisualObject::AxisTernary2
                                                                : CQelPChartVisualObject::AxisTernary3;
    return DYNAMIC_DOWNCAST(CQelPChartTernaryAxis, pChart->GetChartAxis(nId));
}

double TernaryTitleWidth(const CQelPChartTernaryAxis* p) { return p != NULL ? p->m_rectTitle.Width() : 0.0; }
double TernaryTitleHeight(const CQelPChartTernaryAxis* p) { return p != NULL ? p->m_rectTitle.Height() : 0.0; }
// The label offset plus the tallest label.
double TernaryLabelBand(const CQelPChartTernaryAxis* p) {
    return p != NULL ? p->GetLabelOffset() + p->m_szMaxLabelSize.height : 0.0;
}
}  // namespace

CQelPChartAxis* CQelPChartTernaryAxis::GetCrossAxis() const {
    if (m_pChart == NULL) return NULL;
    switch (m_nAxisPosition) {
    case PositionLeft: return m_pChart->GetChartAxis(CQelPChartVisualObject::AxisTernary3);
    case PositionBottom: return m_pChart->GetChartAxis(CQelPChartVisualObject::AxisTernary1);
    case PositionRight: return m_pChart->GetChartAxis(CQelPChartVisualObject::AxisTernary2);
    default: return NULL;
    }
}

void CQelPChartTernaryAxis::CalcScaleRange(BOOL bAwayFromZero, double b) {
    m_dblMinDisplayedValue = 0.0;
    m_dblMaxDisplayedValue = 100.0;
}

BOOL CQelPChartTernaryAxis::CalcDataRange() {
    m_dblDataMin = 0.0;
    m_dblDataMax = 100.0;
    return TRUE;
}

void CQelPChartTernaryAxis::CalcAxisLine(const CQelPRect& rectPlot, BOOL bRemember) {
    const CQelPChartTernaryAxis* pA = TernaryAxisOfPosition(m_pChart, PositionRight);
    const CQelPChartTernaryAxis* pB = TernaryAxisOfPosition(m_pChart, PositionLeft);
    const CQelPChartTernaryAxis* pC = TernaryAxisOfPosition(m_pChart, PositionBottom);
    if (m_pChart == NULL) pA = pB = pC = this;
    const double top = rectPlot.top + TernaryTitleHeight(pA) + std::max(TernaryLabelBand(pA), TernaryLabelBand(pB));
    const double bottom =
        rectPlot.bottom - std::max(TernaryTitleHeight(pC), TernaryTitleHeight(pB)) - TernaryLabelBand(pC);
    const double t = std::max(TernaryTitleWidth(pC), TernaryTitleWidth(pB));
    const double left = rectPlot.left + t / 2.0, right = rectPlot.right - t / 2.0;
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    const double h = std::max(0.0, std::min(bottom - top, right - left) / 2.0);
    CQelPRect box(cx - h, cy - h, cx + h, cy + h);
    // The triangle on the square's base, then moved up to sit centred in it.
    const double dblApex = box.bottom - box.Width() * kTernarySin60;
    const double dblShift = (dblApex - box.top) / 2.0;
    box.top = dblApex - dblShift;
    box.bottom -= dblShift;
    m_rectTriangle = box;
    const CQelPPoint ptApex(cx, box.top), ptLeft(box.left, box.bottom), ptRight(box.right, box.bottom);
    if (bRemember) {
        m_ptPrevAxisStart = m_ptAxisStart;
        m_ptPrevAxisEnd = m_ptAxisEnd;
    }
    switch (m_nAxisPosition) {
    case PositionLeft: m_ptAxisStart = ptApex, m_ptAxisEnd = ptLeft; break;
    case PositionBottom: m_ptAxisStart = ptLeft, m_ptAxisEnd = ptRight; break;
    default: m_ptAxisStart = ptRight, m_ptAxisEnd = ptApex; break;
    }
    const double dx = m_ptAxisEnd.x - m_ptAxisStart.x;
    m_dblSlope = dx != 0.0 ? (m_ptAxisEnd.y - m_ptAxisStart.y) / dx : 0.0;
    m_dblIntercept = m_ptAxisEnd.y - m_dblSlope * m_ptAxisEnd.x;
}

void CQelPChartTernaryAxis::CalcTitleRect(CQelPGraphicsManager* pGM, CQelPRect& rectPlot, const CQelPRect& rectOuter,
                                          BOOL bKeep) {
    if (m_pChart == NULL) return;
    // A hidden title or an invisible axis keeps the rectangle as it is.
    if (!bKeep) {
        if (!m_bShowTitle || !IsAxisVisible()) return;
        const CQelPSize size = m_pChart->CalcAxisTitleSize(pGM, this);
        m_rectTitle = CQelPRect(0.0, 0.0, size.width, size.height);
        return;
    }
    if (!m_bShowTitle || !IsAxisVisible()) return;
    const double w = m_rectTitle.Width(), h = m_rectTitle.Height();
    const CQelPRect& box = m_rectTriangle;
    double left = 0.0, top = 0.0;
    switch (m_nAxisPosition) {
    case PositionLeft: {
        const CQelPChartTernaryAxis* pC = TernaryAxisOfPosition(m_pChart, PositionBottom);
        left = box.left - w / 2.0;
        top = box.bottom + (pC != NULL ? pC->m_szMaxLabelSize.height + pC->GetLabelOffset() : 0.0);
        break;
    }
    case PositionBottom:
        left = box.right - w / 2.0;
        top = box.bottom + m_szMaxLabelSize.height + GetLabelOffset();
        break;
    default:
        left = (box.left + box.right) / 2.0 - w / 2.0;
        top = box.top - m_szMaxLabelSize.height - h;
        break;
    }
    m_rectTitle = CQelPRect(left, top, left + w, top + h);
}

// --- mapping ---------------------------------------------------------------------------

CQelPPoint CQelPChartTernaryAxis::ValueToPoint(const CQelPChartValueArray& values) const {
    const auto magnitude = [&values](int nComponent) {
        const CQelPChartValue v = values.GetChartValue(nComponent);
        return v.empty || std::isnan(v.value) ? 0.0 : std::fabs(v.value);
    };
    const double a = magnitude(CQelPChartValue::ComponentY);
    const double b = magnitude(CQelPChartValue::ComponentSecond);
    const double c = magnitude(CQelPChartValue::ComponentThird);
    const double s = a + b + c;
    const CQelPRect& box = m_rectTriangle;
    // The A side's line; a triangle without size has none (its slope would
    // divide by zero), so everything lies at the zero point.
    const CQelPChartTernaryAxis* pA = TernaryAxisOfPosition(m_pChart, PositionRight);
    if (pA == NULL) pA = this;
    const double k = pA->m_dblSlope, q = pA->m_dblIntercept;
    if (!(s > 0.0) || std::isinf(s) || box.Width() == 0.0 || box.Height() == 0.0 || k == 0.0 || !std::isfinite(k))
        return CQelPPoint();
    const double y = box.bottom - (box.bottom - box.top) * (a / s * 100.0) / 100.0;
    const double x = (y - q - (b / s * 100.0) * box.Width() / 100.0 * kTernaryTan60) / k;
    return CQelPPoint(x, y);
}

double CQelPChartTernaryAxis::PositionToValue(const CQelPPoint& pt, int nRounding) const {
    return std::min(100.0, std::fabs(CQelPChartAxis::PositionToValue(pt, nRounding)));
}

void CQelPChartTernaryAxis::GetLabelText(double dblValue, CString& strText) const {
    strText.Empty();
    switch (m_nLabelMode) {
    case 0: CQelPChartAxis::GetLabelText(dblValue, strText); break;
    case 1: strText.Format(_T("%.3G/%.3G"), dblValue, 100.0 - dblValue); break;
    case 2: strText.Format(_T("%.3G"), dblValue / 100.0); break;
    default: break;
    }
}

// --- drawing ---------------------------------------------------------------------------

namespace {
// The two value sets of equal share of a side's component at a value.
void TernaryGridLineValues(int nPosition, double v, CQelPChartValueArray& first, CQelPChartValueArray& second) {
    int own = CQelPChartValue::ComponentThird, other1 = CQelPChartValue::ComponentSecond,
        other2 = CQelPChartValue::ComponentY;
    if (nPosition == CQelPChartAxis::PositionLeft)
        own = CQelPChartValue::ComponentSecond, other1 = CQelPChartValue::ComponentY,
        other2 = CQelPChartValue::ComponentThird;
    else if (nPosition == CQelPChartAxis::PositionRight)
        own = CQelPChartValue::ComponentY, other1 = CQelPChartValue::ComponentThird,
        other2 = CQelPChartValue::ComponentSecond;
    first.SetAtGrow(own, CQelPChartValue(v));
    first.SetAtGrow(other1, CQelPChartValue(100.0 - v));
    second.SetAtGrow(own, CQelPChartValue(v));
    second.SetAtGrow(other2, CQelPChartValue(100.0 - v));
}

// Values 0, step, 2 step ... up to the end, by whole steps.
template <class Visit>
void ForEachTernaryStep(double dblStep, double dblEnd, Visit visit) {
    if (!(dblStep > 0.0)) return;
    for (int k = 0; k < 100000; ++k) {
        const double v = k * dblStep;
        if (v > dblEnd + dblStep * 1e-9) break;
        visit(k, v);
    }
}
}  // namespace

CQelPPoint CQelPChartTernaryAxis::GetSidePoint(double dblValue) const {
    CQelPChartValueArray first, second;
    TernaryGridLineValues(m_nAxisPosition, dblValue, first, second);
    return ValueToPoint(first);
}

void CQelPChartTernaryAxis::DrawGridLine(CQelPGraphicsManager* pGM, double dblValue, BOOL bMajor) {
    if (m_pChart == NULL) return;
    CQelPChartValueArray first, second;
    TernaryGridLineValues(m_nAxisPosition, dblValue, first, second);
    m_pChart->OnDrawGridLine(pGM, ValueToPoint(first), ValueToPoint(second), this, dblValue,
                             bMajor ? m_majorGridFormat : m_minorGridFormat, bMajor);
}

void CQelPChartTernaryAxis::DrawMajorGridLines(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) {
    if (m_pChart == NULL || !IsAxisVisible() || !m_bShowMajorGrid || m_dblMajorUnit == 0.0) return;
    ForEachTernaryStep(m_dblMajorUnit, m_dblDataMax, [&](int, double v) { DrawGridLine(pGM, v, TRUE); });
}

void CQelPChartTernaryAxis::DrawMinorGridLines(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) {
    if (m_pChart == NULL || !m_bShowMinorGrid || m_dblMajorUnit == 0.0) return;
    int i = 0;
    ForEachTernaryStep(m_dblMinorUnit, m_dblDataMax, [&](int, double v) {
        if (m_nMinorTickType == TickNone) i = 0;
        if (i != 0 || !m_bShowMajorGrid) DrawGridLine(pGM, v, FALSE);
        if (++i >= m_nMinorCount) i = 0;
    });
}

void CQelPChartTernaryAxis::DrawTickMarks(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) {
    if (m_pChart == NULL || !IsAxisVisible() || m_dblMajorUnit == 0.0) return;
    if (m_nMajorTickType != TickNone || m_nMinorTickType != TickNone) {
        const double ux = std::sin(m_dblDirection), uy = -std::cos(m_dblDirection);
        const double dblStep = m_nMinorTickType != TickNone ? m_dblMinorUnit : m_dblMajorUnit;
        int i = 0;
        ForEachTernaryStep(dblStep, m_dblDataMax, [&](int, double v) {
            if (m_nMinorTickType == TickNone) i = 0;
            int nType = m_nMinorTickType;
            double L = m_nMinorTickLength;
            if (i == 0 && m_nMajorTickType != TickNone) nType = m_nMajorTickType, L = m_nMajorTickLength;
            if (++i >= m_nMinorCount) i = 0;
            if (nType == TickNone) return;
            const CQelPPoint P = GetSidePoint(v);
            const CQelPPoint ptIn(P.x - ux * L, P.y - uy * L), ptOut(P.x + ux * L, P.y + uy * L);
            const BOOL bMajor = L == m_nMajorTickLength;
            if (nType == TickInside)
                m_pChart->OnDrawTickMark(pGM, ptIn, P, m_axisLineFormat, v, bMajor);
            else if (nType == TickOutside)
                m_pChart->OnDrawTickMark(pGM, ptOut, P, m_axisLineFormat, v, bMajor);
            else
                m_pChart->OnDrawTickMark(pGM, ptIn, ptOut, m_axisLineFormat, v, bMajor);
        });
    }
    DrawAxisLine(pGM);
}

void CQelPChartTernaryAxis::DrawLabels(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot, DWORD dwFlags) {
    if (m_pChart == NULL || (m_nLabelPosition == LabelsNone && !m_bLabelsAtLowEdge) || !IsAxisVisible() ||
        m_dblMajorUnit == 0.0)
        return;
    m_rectLabels = CQelPRect();
    const double W = m_szMaxLabelSize.width, H = m_szMaxLabelSize.height, g = GetLabelOffset();
    const double ux = std::sin(m_dblDirection), uy = -std::cos(m_dblDirection);
    BOOL bFirst = TRUE;
    ForEachTernaryStep(m_dblMajorUnit, m_dblDataMax, [&](int, double v) {
        CString strText;
        GetLabelText(v, strText);
        CString strHook;
        if (m_pChart->OnGetAxisLabelText(this, v, strHook) != 0) strText = strHook;
        const CQelPPoint P = GetSidePoint(v);
        const double cx = P.x + ux * (W / 2.0 + g), cy = P.y + uy * (H / 2.0 + g);
        const CQelPRect rect(cx - W / 2.0, cy - H / 2.0, cx + W / 2.0, cy + H / 2.0);
        m_pChart->OnDrawAxisLabel(pGM, v, strText, this, rect, m_rectLabels, dwFlags);
        if (bFirst)
            m_rectLabels = rect;
        else
            m_rectLabels =
                CQelPRect(std::min(m_rectLabels.left, rect.left), std::min(m_rectLabels.top, rect.top),
                          std::max(m_rectLabels.right, rect.right), std::max(m_rectLabels.bottom, rect.bottom));
        bFirst = FALSE;
    });
}
