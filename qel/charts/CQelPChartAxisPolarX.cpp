#include <algorithm>
#include <math.h>

#include "CQelPChartAxisPolarX.h"
#include "CQelPChartAxisPolarY.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEllipse.h"
#include "CQelPEngine3D.h"
#include "CQelPGeometry.h"
#include "CQelPGraphicsManager.h"

IMPLEMENT_DYNCREATE(CQelPChartAxisPolarX, CQelPChartAxisX)

CQelPChartAxisPolarX::CQelPChartAxisPolarX() : CQelPChartAxisPolarX(-1, PositionNone, NULL) {}

CQelPChartAxisPolarX::CQelPChartAxisPolarX(int nAxisId, int nPosition, CQelPChartVisualObject* pChart)
    : CQelPChartAxisX(nAxisId, nPosition, pChart) {
    CQelPChartAxisPolarX::ResetToDefaults();
}

void CQelPChartAxisPolarX::ResetToDefaults() {
    CQelPChartAxisX::ResetToDefaults();
    m_dblMajorUnit = 15.0;
    m_dblMinorUnit = 3.0;
    m_nMinorCount = 5;
    m_dblMinDisplayedValue = 0.0;
    m_dblMaxDisplayedValue = 360.0;
    m_bLabelAngles = FALSE;
    m_bGridFormat = FALSE;
}

CQelPChartAxis* CQelPChartAxisPolarX::GetCrossAxis() const {
    if (m_pCrossAxis != NULL) return m_pCrossAxis;
    return m_pChart != NULL ? m_pChart->GetChartAxis(CQelPChartVisualObject::AxisPolarY) : NULL;
}

void CQelPChartAxisPolarX::GetCenterAndRadius(CQelPPoint& ptCenter, double& dblRadius) const {
    ptCenter = CQelPPoint();
    dblRadius = 0.0;
    const CQelPChartAxis* pRadial = GetCrossAxis();
    if (pRadial == NULL) return;
    ptCenter = pRadial->m_bReverseOrder ? pRadial->m_ptAxisEnd : pRadial->m_ptAxisStart;
    dblRadius = fabs(pRadial->GetAxisLength());
}

double CQelPChartAxisPolarX::GetAngleFromIndex(int nIndex) const {
    if (IsNumericScale()) return nIndex * m_dblMajorUnit;
    return m_nCategoryCount > 0 ? nIndex * 360.0 / m_nCategoryCount : 0.0;
}

CQelPPoint CQelPChartAxisPolarX::PointAtAngle(const CQelPPoint& ptCenter, double dblRadius, double dblAngle) {
    const double a = dblAngle * 3.14159265358979323846 / 180.0;
    return CQelPPoint(ptCenter.x + dblRadius * sin(a), ptCenter.y - dblRadius * cos(a));
}

void CQelPChartAxisPolarX::DrawRadialGridLines(CQelPGraphicsManager* pGM, BOOL bMajor) {
    if (m_pChart == NULL || pGM == NULL) return;
    CQelPPoint ptCenter;
    double dblRadius = 0.0;
    GetCenterAndRadius(ptCenter, dblRadius);
    const BOOL bNumeric = IsNumericScale();
    if (dblRadius == 0.0 || !(bMajor ? m_bShowMajorGrid : m_bShowMinorGrid) || !IsAxisVisible()) return;
    if (!bNumeric && (!bMajor || m_nCategoryCount <= 0)) return;
    const double dblStep = bNumeric ? (bMajor ? m_dblMajorUnit : m_dblMinorUnit) : 360.0 / m_nCategoryCount;
    if (!(dblStep > 0.0)) return;
    const double dblStart = bNumeric ? m_dblMinDisplayedValue : 0.0;
    const double dblEnd = bNumeric ? m_dblMaxDisplayedValue : 360.0;
    const QelPChartFormatLine& format = bMajor ? m_majorGridFormat : m_minorGridFormat;
    // Angles from the start by whole steps, so that no sum drifts past the end.
    for (int i = 0;; ++i) {
        const double dblAngle = dblStart + i * dblStep;
        if (!(dblAngle < dblEnd)) break;
        m_pChart->OnDrawGridLine(pGM, ptCenter, PointAtAngle(ptCenter, dblRadius, dblAngle), this,
                                 bNumeric ? dblAngle : (double)i, format, bMajor);
    }
}

namespace {
const double kPolarPi = 3.14159265358979323846;
// Labels stop short of a full turn so that 360 does not repeat 0.
const double kPolarLabelLimit = 359.9999998807907;
const double kPolarNumericUnit = 15.0;
}  // namespace

void CQelPChartAxisPolarX::CalcMajorUnit(CQelPGraphicsManager* pGM, int nHint) {
    UpdateNumericMode();
    if (IsNumericScale()) {
        m_dblMajorUnit = kPolarNumericUnit;
    } else {
        m_dblMajorUnit = 1.0;
    }
    CalcScaleRange(FALSE, 0.0);
    m_dblMinorUnit = m_nMinorCount > 0 ? m_dblMajorUnit / m_nMinorCount : m_dblMajorUnit;
    m_nMajorIntervals = std::max(1, (int)((m_dblMaxDisplayedValue - m_dblMinDisplayedValue) / m_dblMajorUnit));
    m_bScaleComputed = TRUE;
}

BOOL CQelPChartAxisPolarX::CalcDataRange() {
    const BOOL bBound = CQelPChartAxisX::CalcDataRange();
    // The X axis counts one category more for values between tick marks.
    if (bBound && !IsNumericScale() && m_nCategoryCount > 0) --m_nCategoryCount;
    return bBound;
}

void CQelPChartAxisPolarX::CalcScaleRange(BOOL bAwayFromZero, double b) {
    m_dblMinDisplayedValue = 0.0;
    m_dblMaxDisplayedValue = IsNumericScale() ? 360.0 : std::max(0, m_nCategoryCount - 1);
}

void CQelPChartAxisPolarX::SetFixedMajorUnit(double dblMajorUnit, BOOL bFixed) {
    UpdateNumericMode();
    if (!IsNumericScale()) return;
    m_dblMajorUnit = bFixed ? std::min(360.0, std::max(1.0, dblMajorUnit)) : kPolarNumericUnit;
    m_dblMinorUnit = m_nMinorCount > 0 ? m_dblMajorUnit / m_nMinorCount : m_dblMajorUnit;
}

double CQelPChartAxisPolarX::PositionToValue(const CQelPPoint& pt, int nRounding) const {
    CQelPPoint c;
    double r = 0.0;
    GetCenterAndRadius(c, r);
    double a = 0.0;
    if (pt.y == c.y)
        a = pt.x > c.x ? -kPolarPi : 0.0;
    else
        a = atan2(c.y - pt.y, c.x - pt.x);
    double d = fmod(a - kPolarPi / 2.0, 2.0 * kPolarPi);
    if (d < 0.0) d += 2.0 * kPolarPi;
    d = d * 180.0 / kPolarPi;
    if (IsNumericScale()) return d;
    if (m_nCategoryCount <= 0) return 0.0;
    return (double)(int)(d / (360.0 / m_nCategoryCount));
}

double CQelPChartAxisPolarX::GetCircumference() const {
    CQelPPoint c;
    double r = 0.0;
    GetCenterAndRadius(c, r);
    return 2.0 * kPolarPi * r;
}

CQelPRect CQelPChartAxisPolarX::GetPlotBounds() const {
    const CQelPChartAxis* pCross = GetCrossAxis();
    if (pCross != NULL) return pCross->GetPlotBounds();
    return m_pChart != NULL ? m_pChart->m_rectPlotArea : CQelPRect();
}

CQelPRect CQelPChartAxisPolarX::GetPlotRects(CArray<CQelPRect, const CQelPRect&>& arRects) const {
    const CQelPRect rect = GetPlotBounds();
    arRects.Add(rect);
    return rect;
}

BOOL CQelPChartAxisPolarX::HitTest(const CQelPPoint& pt, ChartHitInfo& hit, UINT nMask) const {
    // A chart of another kind keeps its angular axis unshown: nothing hits it.
    if ((nMask & HitAxis) == 0 || !IsAxisVisible()) return FALSE;
    CQelPPoint c;
    double r = 0.0;
    GetCenterAndRadius(c, r);
    const double d = sqrt((pt.x - c.x) * (pt.x - c.x) + (pt.y - c.y) * (pt.y - c.y));
    if (!(fabs(d - r) < GetScaledOffset(TRUE))) return FALSE;
    hit.hitKind = HitAxis;
    hit.index1 = m_nAxisId;
    return TRUE;
}

void CQelPChartAxisPolarX::DrawTickMarkAt(CQelPGraphicsManager* pGM, double dblAngle, BOOL bMajor) {
    if (m_pChart == NULL) return;
    CQelPPoint c;
    double r = 0.0;
    GetCenterAndRadius(c, r);
    const double a = dblAngle * kPolarPi / 180.0;
    const CQelPPoint P = PointAtAngle(c, r, dblAngle);
    const double ux = sin(a), uy = -cos(a);
    const double L = GetScaledOffset(bMajor);
    const int nType = bMajor ? m_nMajorTickType : m_nMinorTickType;
    const CQelPPoint ptIn(P.x - ux * L, P.y - uy * L), ptOut(P.x + ux * L, P.y + uy * L);
    QelPChartFormatLine format = m_axisLineFormat;
    if (m_bGridFormat) {
        format = m_majorGridFormat;
        if (format.brush.IsEmpty()) format.brush = m_pChart->GetColorTheme().brushes[16];
    }
    switch (nType) {
    case TickInside: m_pChart->OnDrawTickMark(pGM, ptIn, P, format, dblAngle, bMajor); break;
    case TickOutside: m_pChart->OnDrawTickMark(pGM, ptOut, P, format, dblAngle, bMajor); break;
    case TickCross: m_pChart->OnDrawTickMark(pGM, ptIn, ptOut, format, dblAngle, bMajor); break;
    default: break;
    }
}

void CQelPChartAxisPolarX::DrawTickMarks(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) {
    if (m_pChart == NULL || pGM == NULL || !IsAxisVisible()) return;
    CQelPPoint c;
    double r = 0.0;
    GetCenterAndRadius(c, r);
    // Marks and the circle belong to a numeric angle scale inside round
    // grids; a category (radar) axis or polygon grids show neither, nor
    // does a circle of no radius.
    const CQelPChartAxisPolarY* pRadial = DYNAMIC_DOWNCAST(CQelPChartAxisPolarY, GetCrossAxis());
    if (r == 0.0 || !IsNumericScale() || pRadial == NULL || !pRadial->m_bCircularGrid || !(m_dblMajorUnit > 0.0))
        return;
    for (int i = 0; i < 100000; ++i) {
        const double a = m_dblMinDisplayedValue + i * m_dblMajorUnit;
        if (!(a < m_dblMaxDisplayedValue)) break;
        if (m_nMajorTickType != TickNone || m_nMinorTickType != TickNone)
            DrawTickMarkAt(pGM, a, m_nMajorTickType != TickNone);
        if (m_nMinorTickType == TickNone || m_nMinorCount < 2 || !(m_dblMinorUnit > 0.0)) continue;
        if (a + m_dblMinorUnit > m_dblMaxDisplayedValue) continue;
        for (int k = 1; k < m_nMinorCount; ++k) DrawTickMarkAt(pGM, a + k * m_dblMinorUnit, FALSE);
    }
    const QelPChartFormatLine& format = m_bGridFormat ? m_majorGridFormat : m_axisLineFormat;
    const CQelPBrush& brush =
        format.brush.IsEmpty() ? m_pChart->GetColorTheme().brushes[m_bGridFormat ? 16 : 15] : format.brush;
    pGM->DrawEllipse(CQelPEllipse(c, r, r), brush, format.GetDrawnWidth(), &format.strokeStyle);
}

void CQelPChartAxisPolarX::DrawLabels(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot, DWORD dwFlags) {
    if (m_pChart == NULL || pGM == NULL || !IsAxisVisible() || (m_nLabelPosition == LabelsNone && !m_bLabelsAtLowEdge))
        return;
    CQelPPoint c;
    double R = 0.0;
    GetCenterAndRadius(c, R);
    const BOOL bNumeric = IsNumericScale();
    if (R == 0.0 || (bNumeric ? !(m_dblMajorUnit > 0.0) : m_nCategoryCount <= 0)) return;
    if (!(m_dblMinDisplayedValue < kPolarLabelLimit)) return;
    const double dblStep = bNumeric ? m_dblMajorUnit : 360.0 / m_nCategoryCount;
    const double px = m_labelsFormat.innerMargin.width * m_labelsFormat.scaleRatio.width;
    const double py = m_labelsFormat.innerMargin.height * m_labelsFormat.scaleRatio.height;
    const double g = GetLabelOffset();
    for (int i = 0; i < 100000; ++i) {
        const double dblAngle = m_dblMinDisplayedValue + i * dblStep;
        if (!(dblAngle < kPolarLabelLimit)) break;
        const double dblValue = bNumeric ? dblAngle : i + 1.0;
        CString strText;
        GetLabelText(dblValue, strText);
        CString strHook;
        if (m_pChart->OnGetAxisLabelText(this, dblValue, strHook) != 0) strText = strHook;
        CQelPTextFormat& textFormat = m_labelsFormat.textFormat;
        const double dblSavedAngle = textFormat.GetDrawingAngle();
        if (m_bLabelAngles) {
            textFormat.SetDrawingAngle(GetLabelAngle(dblAngle));
            textFormat.SetRecreate();
        }
        const CQelPSize size = pGM->GetTextSize(strText, textFormat);
        const double a = dblAngle * kPolarPi / 180.0;
        const double cx = c.x + sin(a) * (R + size.width / 2.0 + px + g);
        const double cy = c.y - cos(a) * (R + size.height / 2.0 + py + g);
        const CQelPRect rect(cx - size.width / 2.0, cy - size.height / 2.0, cx + size.width / 2.0,
                             cy + size.height / 2.0);
        m_pChart->OnDrawAxisLabel(pGM, dblValue, strText, this, rect, m_rectLabels, dwFlags);
        if (m_bLabelAngles) {
            textFormat.SetDrawingAngle(dblSavedAngle);
            textFormat.SetRecreate();
        }
    }
}

void CQelPChartAxisPolarX::DrawInterlaceStripes(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) {
    if (m_pChart == NULL || pGM == NULL || !m_bShowMajorGrid || !IsAxisVisible()) return;
    const CQelPChartAxisPolarY* pRadial = DYNAMIC_DOWNCAST(CQelPChartAxisPolarY, GetCrossAxis());
    if (pRadial == NULL) return;
    CQelPPoint c;
    double R = 0.0;
    GetCenterAndRadius(c, R);
    const BOOL bNumeric = IsNumericScale();
    if (R == 0.0 || (bNumeric ? !(m_dblMajorUnit > 0.0) : m_nCategoryCount <= 0)) return;
    const double s = bNumeric ? m_dblMajorUnit : 360.0 / m_nCategoryCount;
    const double dblEnd = bNumeric ? m_dblMaxDisplayedValue : 360.0;
    const int nStep = std::max(1, m_nInterlaceStep);
    const CQelPBrush& brush =
        m_brInterlace1.IsEmpty() ? m_pChart->GetColorTheme().brushes[GetInterlaceThemeBrush(pGM)] : m_brInterlace1;
    for (int k = 0; k < 100000; ++k) {
        const double dblStart = m_dblMinDisplayedValue + (m_nFirstInterlace + k * nStep) * s;
        if (!(dblStart < dblEnd)) break;
        CQelPComplexGeometry sector(c);
        sector.AddLine(PointAtAngle(c, R, dblStart));
        if (pRadial->m_bCircularGrid)
            sector.AddArc(PointAtAngle(c, R, dblStart + s), CQelPSize(R, R), TRUE, s > 180.0);
        else
            sector.AddLine(PointAtAngle(c, R, dblStart + s));
        m_pChart->OnFillGeometry(pGM, sector, brush);
    }
}
