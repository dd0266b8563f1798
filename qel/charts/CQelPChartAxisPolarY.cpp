#include <algorithm>
#include <math.h>

#include "CQelPChartAxisPolarX.h"
#include "CQelPChartAxisPolarY.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEllipse.h"
#include "CQelPGeometry.h"
#include "CQelPGraphicsManager.h"

IMPLEMENT_DYNCREATE(CQelPChartAxisPolarY, CQelPChartAxisY)

CQelPChartAxisPolarY::CQelPChartAxisPolarY() : CQelPChartAxisPolarY(-1, PositionNone, NULL) {}

CQelPChartAxisPolarY::CQelPChartAxisPolarY(int nAxisId, int nPosition, CQelPChartVisualObject* pChart)
    : CQelPChartAxisY(nAxisId, nPosition, pChart) {
    CQelPChartAxisPolarY::ResetToDefaults();
}

void CQelPChartAxisPolarY::ResetToDefaults() {
    CQelPChartAxisY::ResetToDefaults();
    m_bCircularGrid = TRUE;
    m_bAlignLabelsToUnit = FALSE;
}

CQelPChartAxis* CQelPChartAxisPolarY::GetCrossAxis() const {
    if (m_pCrossAxis != NULL) return m_pCrossAxis;
    return m_pChart != NULL ? m_pChart->GetChartAxis(CQelPChartVisualObject::AxisPolarX) : NULL;
}

void CQelPChartAxisPolarY::DrawCircularGridLines(CQelPGraphicsManager* pGM, BOOL bMajor) {
    if (m_pChart == NULL || pGM == NULL || !IsAxisVisible() || !(bMajor ? m_bShowMajorGrid : m_bShowMinorGrid)) return;
    CQelPChartAxisPolarX* pAngular = DYNAMIC_DOWNCAST(CQelPChartAxisPolarX, GetCrossAxis());
    if (pAngular == NULL) return;
    const double dblStep = bMajor ? m_dblMajorUnit : m_dblMinorUnit;
    const double dblMin = m_dblMinDisplayedValue, dblMax = m_dblMaxDisplayedValue;
    if (!(dblStep > 0.0) || !(dblMax > dblMin)) return;
    const BOOL bLog = IsLogarithmic();
    if (bLog && (!bMajor || !(dblMin > 0.0) || !(m_dblLogBase > 1.0))) return;
    const CQelPPoint ptOrigin = m_bReverseOrder ? m_ptAxisEnd : m_ptAxisStart;
    const QelPChartFormatLine& format = bMajor ? m_majorGridFormat : m_minorGridFormat;
    const double dblLimit = dblMax + dblStep * 1e-9;
    // Values by whole steps from the minimum; on a logarithmic axis the
    // values of the axis' own walk from the minimum (those its ticks and
    // labels stand at).
    const int nFirst = (!bLog && !m_bReverseOrder) ? 1 : 0;
    double dblLogValue = bLog ? GetFirstDrawValue() : 0.0;
    for (int i = nFirst; i < 100000; ++i) {
        const double dblValue = bLog ? dblLogValue : dblMin + i * dblStep;
        if (bLog) dblLogValue = GetNextDrawValue(dblLogValue);  // a factor above 1: the walk grows
        if (dblValue > dblLimit * (bLog ? 1.0 + 1e-9 : 1.0)) break;
        // A power of a thinned unit below a minimum under 1 lies inside the
        // centre: no circle.
        if (bLog && dblValue < dblMin * (1.0 - 1e-9)) continue;
        const double r = fabs(ValueToPosition(dblValue, TRUE, TRUE) - ptOrigin.y);
        if (m_bCircularGrid) {
            m_pChart->OnDrawCircularGridLine(pGM, CQelPEllipse(ptOrigin, r, r), this, dblValue, format, bMajor);
            continue;
        }
        if (pAngular->IsNumericScale()) {
            const double dblUnit = pAngular->m_dblMajorUnit;
            if (!(dblUnit > 0.0)) return;
            for (int k = 0;; ++k) {
                const double a = pAngular->m_dblMinDisplayedValue + k * dblUnit;
                if (!(a < pAngular->m_dblMaxDisplayedValue)) break;
                m_pChart->OnDrawGridLine(pGM, CQelPChartAxisPolarX::PointAtAngle(ptOrigin, r, a),
                                         CQelPChartAxisPolarX::PointAtAngle(ptOrigin, r, a + dblUnit), this, dblValue,
                                         format, bMajor);
            }
        } else {
            for (int k = 0; k < pAngular->m_nCategoryCount; ++k)
                m_pChart->OnDrawGridLine(
                    pGM, CQelPChartAxisPolarX::PointAtAngle(ptOrigin, r, pAngular->GetAngleFromIndex(k)),
                    CQelPChartAxisPolarX::PointAtAngle(ptOrigin, r, pAngular->GetAngleFromIndex(k + 1)), this, dblValue,
                    format, bMajor);
        }
    }
}

void CQelPChartAxisPolarY::CalcAxisLine(const CQelPRect& rectPlot, BOOL bRemember) {
    const CQelPChartAxis* pAngular = GetCrossAxis();
    if (pAngular == NULL) return;
    if (bRemember) {
        m_ptPrevAxisStart = m_ptAxisStart;
        m_ptPrevAxisEnd = m_ptAxisEnd;
    }
    const double W = rectPlot.Width(), H = rectPlot.Height();
    const CQelPPoint c((rectPlot.left + rectPlot.right) / 2.0, (rectPlot.top + rectPlot.bottom) / 2.0);
    double b = GetLabelOffset() + pAngular->m_szMaxLabelSize.height;
    if (b == 0.0) b = (pAngular->GetScaledOffset(TRUE) + 1.0) * 2.0;
    const double w = pAngular->m_szMaxLabelSize.width;
    double e = 0.0;
    if (W >= H) {
        e = 2.0 * (m_pChart != NULL ? m_pChart->GetScaleRatio().height : 1.0);
        if (w > W - H) e += std::max(0.0, H - W + w);
    } else {
        e = w;
    }
    const double m = b + e;
    const CQelPPoint ptFar(c.x, c.y - std::min(W, H) / 2.0 + m);
    m_ptAxisStart = m_bReverseOrder ? ptFar : c;
    m_ptAxisEnd = m_bReverseOrder ? c : ptFar;
}

void CQelPChartAxisPolarY::CalcLabelArea(const CQelPRect& rectPlot) {
    CalcAxisLine(rectPlot, TRUE);
    m_rectLabels = CQelPRect();
    if (!IsAxisVisible() || (m_nLabelPosition == LabelsNone && !m_bLabelsAtLowEdge)) return;
    const double top = std::min(m_ptAxisStart.y, m_ptAxisEnd.y), bottom = std::max(m_ptAxisStart.y, m_ptAxisEnd.y);
    const double o = GetLabelOffset(), W = m_szMaxLabelSize.width;
    if (m_nLabelPosition == LabelsHigh && !m_bLabelsAtLowEdge)
        m_rectLabels = CQelPRect(rectPlot.right + o, top, rectPlot.right + o + W, bottom);
    else
        m_rectLabels = CQelPRect(m_ptAxisStart.x - o - W, top, m_ptAxisStart.x - o, bottom);
}

double CQelPChartAxisPolarY::PositionToValue(const CQelPPoint& pt, int nRounding) const {
    const CQelPPoint o = m_bReverseOrder ? m_ptAxisEnd : m_ptAxisStart;
    const double D = sqrt((pt.x - o.x) * (pt.x - o.x) + (pt.y - o.y) * (pt.y - o.y));
    if (D > fabs(GetAxisLength())) return 0.0;
    return CQelPChartAxisY::PositionToValue(CQelPPoint(o.x, o.y - D), nRounding);
}

CQelPRect CQelPChartAxisPolarY::GetPlotBounds() const {
    const CQelPPoint o = m_bReverseOrder ? m_ptAxisEnd : m_ptAxisStart;
    const double h = fabs(GetAxisLength());
    return CQelPRect(o.x - h, o.y - h, o.x + h, o.y + h);
}

CQelPRect CQelPChartAxisPolarY::GetPlotRects(CArray<CQelPRect, const CQelPRect&>& arRects) const {
    const CQelPRect rect = GetPlotBounds();
    arRects.Add(rect);
    return rect;
}

void CQelPChartAxisPolarY::DrawTickMarks(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) {
    if (m_pChart == NULL || !IsAxisVisible()) return;
    CQelPChartAxisY::DrawTickMarks(pGM, rectPlot);
}

void CQelPChartAxisPolarY::DrawInterlaceStripes(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot) {
    if (m_nMajorIntervals <= 0 || !m_bInterlaced || m_pChart == NULL || pGM == NULL || !IsAxisVisible() ||
        !m_bShowMajorGrid || IsLogarithmic())
        return;
    CQelPChartAxisPolarX* pAngular = DYNAMIC_DOWNCAST(CQelPChartAxisPolarX, GetCrossAxis());
    const double u = m_dblMajorUnit;
    if (pAngular == NULL || !(u > 0.0)) return;
    const CQelPPoint o = m_bReverseOrder ? m_ptAxisEnd : m_ptAxisStart;
    const CQelPBrush& brush =
        m_brInterlace1.IsEmpty() ? m_pChart->GetColorTheme().brushes[GetInterlaceThemeBrush(pGM)] : m_brInterlace1;
    const double dblLimit = m_dblMaxDisplayedValue + u * 1e-9 - u;
    const int nStep = std::max(1, m_nInterlaceStep);
    const auto radius = [&](double v) { return fabs(ValueToPosition(v, TRUE, TRUE) - o.y); };
    // The category polygon at a radius (the circle without categories).
    const auto polygon = [&](double r) {
        CQelPPointsArray points;
        const int nCount = pAngular->IsNumericScale() || pAngular->m_nCategoryCount <= 0
                               ? (pAngular->m_dblMajorUnit > 0.0 ? (int)(360.0 / pAngular->m_dblMajorUnit) : 0)
                               : pAngular->m_nCategoryCount;
        for (int k = 0; k < nCount && k < 3600; ++k)
            points.Add(CQelPChartAxisPolarX::PointAtAngle(o, r, pAngular->GetAngleFromIndex(k)));
        return CQelPPolygonGeometry(points, TRUE);
    };
    for (int i = 0; i < 100000; ++i) {
        const double v = m_dblMinDisplayedValue + (m_nFirstInterlace + i * nStep) * u;
        if (v > dblLimit) break;
        const double r1 = radius(v), r2 = radius(v + u);
        // A geometry of its own kind, so that the combined region it holds
        // goes back to the manager when it is gone.
        CQelPComplexGeometry ring;
        if (m_bCircularGrid)
            pGM->CombineGeometry(ring, CQelPEllipseGeometry(CQelPEllipse(o, r2, r2)),
                                 CQelPEllipseGeometry(CQelPEllipse(o, r1, r1)), 4);
        else
            pGM->CombineGeometry(ring, polygon(r2), polygon(r1), 4);
        m_pChart->OnFillGeometry(pGM, ring, brush);
    }
}
