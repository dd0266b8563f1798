#include <math.h>

#include "CQelPChartAxis.h"
#include "CQelPChartPieSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPPieChartImpl.h"
#include "QelGeometryMath.h"

IMPLEMENT_DYNCREATE(CQelPChartPieSeries, CQelPChartPercentSeries)

namespace {
const int kPercentLabelContent = QelPChartDataLabelOptions::ContentCategory | QelPChartDataLabelOptions::ContentPercent;
const int kPieLabelPosition = 4;
const double kPieLabelDistance = 20.0;
const double kPieDefaultTilt = 45.0;
const int kPieDefaultHeightPercent = 100;
const double kPiePi = 3.14159265358979323846;
const double kPieTinyTotal = 2.220446049250313e-16;  // 2^-52
const double kPieTinySweep = 1.0 / 8388608.0;        // 2^-23
const double kMinStretched3DThickness = 5.0;
const TCHAR kPieTooltipTitle[] = _T("Pie Series");
const TCHAR kPieTooltipText[] = _T("%d: %s (%3.1f%%)");
const TCHAR kOthersFormat[] = _T("(< %.0f%%)");

CString PieAxisText(const CQelPChartAxis* pAxis, double dblValue) {
    CString strText;
    if (pAxis != NULL) pAxis->GetLabelText(dblValue, strText);
    return strText;
}
}  // namespace

CQelPChartPieSeries::CQelPChartPieSeries() : CQelPChartPieSeries(NULL, 2) {}

void CQelPChartPieSeries::OnAnimationValueChanged(double dblOldValue, double dblNewValue) {
    if (m_nAnimationStyle != 2 && m_nAnimationStyle != 4 && m_nAnimationStyle != 5) {
        CQelPChartPercentSeries::OnAnimationValueChanged(dblOldValue, dblNewValue);
        return;
    }
    if (m_pChart != NULL) m_pChart->SetDirty(TRUE, TRUE);
}

void CQelPChartPieSeries::OnAnimationFinished() {
    if (m_pChart != NULL) m_pChart->SetDirty(TRUE, TRUE);
    m_bAnimationRedraw = FALSE;
}

CQelPChartPieSeries::CQelPChartPieSeries(CQelPChartVisualObject* pChart, int nCategory)
    : CQelPChartPercentSeries(pChart, nCategory),
      m_dblExplodeOffset(0.0),
      m_nStartAngle(0),
      m_dblTilt3D(kPieDefaultTilt),
      m_nHeight3DPercent(kPieDefaultHeightPercent),
      m_bStretch(FALSE),
      m_bGroupSmallSlices(FALSE),
      m_bMergeSmallSlices(FALSE),
      m_dblSmallThreshold(0.0),
      m_nOthersIndex(-1) {
    m_bPointsInLegend = TRUE;
    m_bLegendPerPoint = TRUE;
    m_format.dataLabel.options.content = kPercentLabelContent;
    m_format.dataLabel.options.position = kPieLabelPosition;
    m_format.dataLabel.options.distance = kPieLabelDistance;
    m_format.labelOption = QelPChartDataLabelOptions::ContentCategory;
    m_nThemeGradientType = CQelPChartPieSeries::GetDefaultGradientType();
}

void CQelPChartPieSeries::AddDataPointsOptimized(const CArray<double, double>& arY, const CArray<double, double>* pX,
                                                 const CArray<double, double>* pY2, BOOL bRecalc) {
    AddDataPoints(arY, pX, pY2, bRecalc);
}

BOOL CQelPChartPieSeries::IsOthersSlice(int nIndex) const {
    return nIndex >= 0 && nIndex == m_nOthersIndex && m_bGroupSmallSlices && m_dblSmallThreshold > 0.0;
}

CQelPChartValue CQelPChartPieSeries::GetDataPointValue(int nIndex, int nComponent) const {
    int nAsked = nComponent;
    if (IsOthersSlice(nIndex) && !(m_bLegendText && m_bMergeSmallSlices)) {
        if (nComponent == CQelPChartValue::ComponentY) return CQelPChartSeries::GetDataPointValue(nIndex, 8);
        if (nComponent == CQelPChartValue::ComponentX) return CQelPChartSeries::GetDataPointValue(nIndex, 9);
    }
    if (nComponent == CQelPChartValue::ComponentX) nAsked = CQelPChartValue::ComponentPercent;
    return CQelPChartSeries::GetDataPointValue(nIndex, nAsked);
}

LPCTSTR CQelPChartPieSeries::GetDataPointCategoryName(int nIndex) const {
    if (IsOthersSlice(nIndex) && (!m_bLegendText || m_bMergeSmallSlices) && m_strOthersLabel.IsEmpty() &&
        !m_strOthersCategory.IsEmpty())
        return m_strOthersCategory;
    return CQelPChartPercentSeries::GetDataPointCategoryName(nIndex);
}

CString CQelPChartPieSeries::GetOthersTitle() const {
    if (!m_strOthersLabel.IsEmpty()) return m_strOthersLabel;
    if (!m_strOthersCategory.IsEmpty()) return m_strOthersCategory;
    CString strText;
    strText.Format(kOthersFormat, m_dblSmallThreshold);
    return strText;
}

BOOL CQelPChartPieSeries::FormatDataPointText(int nIndex, DWORD dwContent, CString& strText) {
    if (IsOthersSlice(nIndex) && (!m_bLegendText || m_bMergeSmallSlices)) {
        CString strOthers = m_strOthersLabel;
        if (m_strOthersLabel.IsEmpty() && m_strOthersCategory.IsEmpty())
            strOthers.Format(kOthersFormat, m_dblSmallThreshold);
        if (!strOthers.IsEmpty()) {
            strText = strOthers;
            return TRUE;
        }
    }
    return CQelPChartPercentSeries::FormatDataPointText(nIndex, dwContent, strText);
}

BOOL CQelPChartPieSeries::OnGetDataPointTooltip(int nIndex, CString& strTitle, CString& strText) {
    if (m_pXAxis == NULL || m_pYAxis == NULL) return TRUE;
    const CQelPChartValue y = CQelPChartSeries::GetDataPointValue(nIndex, CQelPChartValue::ComponentY);
    if (y.empty) return TRUE;
    strTitle = IsOthersSlice(nIndex) ? GetOthersTitle() : PieAxisText(m_pXAxis, nIndex + 1.0);
    if (strTitle.IsEmpty()) strTitle = kPieTooltipTitle;
    if (IsNestedSeries() && !m_strName.IsEmpty()) strTitle = m_strName + _T(": ") + strTitle;
    strText.Format(kPieTooltipText, nIndex + 1, (LPCTSTR)PieAxisText(m_pYAxis, y.value),
                   GetDataPointValue(nIndex, CQelPChartValue::ComponentX).value);
    return TRUE;
}

BOOL CQelPChartPieSeries::IsLegendEntryVisible(int nIndex) const {
    if (!CQelPChartPercentSeries::IsLegendEntryVisible(nIndex)) return FALSE;
    const CQelPChartValue v = CQelPChartSeries::GetDataPointValue(nIndex, CQelPChartValue::ComponentY);
    return !(IsIgnoreNegativeValues() && !v.empty && v.value < 0.0);
}

void CQelPChartPieSeries::ResetComputedValues() {
    CutComputedValues();
    if (!m_bGroupSmallSlices || !m_bMergeSmallSlices) return;
    for (int i = 0; i < m_arDataPoints.GetSize(); ++i) {
        if (m_arDataPoints[i] != NULL) m_arDataPoints[i]->visible = m_bLegendPerPoint;
    }
}

double CQelPChartPieSeries::GetExplode() const { return IsNestedSeries() ? 0.0 : m_dblExplodeOffset; }

double CQelPChartPieSeries::GetDataPointExplode(int nIndex) const {
    if (IsNestedSeries()) return 0.0;
    const CQelPChartDataPoint* pPoint = GetDataPointAt(nIndex);
    return pPoint != NULL ? pPoint->GetValue(CQelPChartValue::ComponentSecond).value : 0.0;
}

void CQelPChartPieSeries::DeflatePieRect(CQelPRect& rect, BOOL bLabelsOutside, double dblLabelExtent) const {
    if (bLabelsOutside) {
        double w = 0.0, h = 0.0;
        GetSavedOffset(w, h);
        rect.left += w + dblLabelExtent;
        rect.right -= w + dblLabelExtent;
        rect.top += h + dblLabelExtent;
        rect.bottom -= h + dblLabelExtent;
    } else {
        const double dx = rect.Width() * 0.05, dy = rect.Height() * 0.05;
        rect.left += dx;
        rect.right -= dx;
        rect.top += dy;
        rect.bottom -= dy;
    }
}

BOOL CQelPChartPieSeries::IsSkippedSlice(int nIndex) const {
    const CQelPChartDataPoint* pPoint = GetDataPointAt(nIndex);
    if (pPoint == NULL) return TRUE;
    const CQelPChartValue v = pPoint->GetValue(CQelPChartValue::ComponentY);
    if (v.value < 0.0 && IsIgnoreNegativeValues()) return TRUE;
    // A small slice other than the others slice gets none while grouping: it
    // has no share (merged) or a share below the threshold.
    if (!m_bGroupSmallSlices || m_dblSmallThreshold <= 0.0 || nIndex == m_nOthersIndex) return FALSE;
    const CQelPChartValue share = pPoint->GetValue(CQelPChartValue::ComponentPercent);
    return share.empty || share.value < m_dblSmallThreshold;
}

BOOL CQelPChartPieSeries::IsImpl3D() {
    const CQelPPieChartImpl* pImpl = DYNAMIC_DOWNCAST(CQelPPieChartImpl, GetChartImpl());
    return pImpl != NULL && pImpl->Is3D();
}

void CQelPChartPieSeries::OnCalcPercentLayout(CQelPGraphicsManager* pGM) {
    if (m_pChart == NULL || DYNAMIC_DOWNCAST(CQelPPieChartImpl, GetChartImpl()) == NULL) return;
    // 1. Nothing grouped yet; the largest label kept in the saved offset.
    m_nOthersIndex = -1;
    ResetSavedOffset();
    const CQelPRect P = GetPlotAreaRect();
    const double m = std::min(P.Width(), P.Height());
    const int n = GetDataPointCount();
    const BOOL bIgnoreNegative = IsIgnoreNegativeValues();
    // 3 and 4. The total and the small slices' sum.
    double T = 0.0;
    for (int i = 0; i < n; ++i) {
        if (!HasAnyValue(i)) continue;
        const double v = GetDataPointAt(i)->GetValue(CQelPChartValue::ComponentY).value;
        if (v == 0.0 || (v < 0.0 && bIgnoreNegative)) continue;
        T += fabs(v);
    }
    const BOOL bGroup = m_bGroupSmallSlices && m_dblSmallThreshold > 0.0;
    const double L = bGroup ? m_dblSmallThreshold * T / 100.0 : 0.0;
    double S = 0.0;
    if (bGroup)
        for (int i = 0; i < n; ++i) {
            if (!HasAnyValue(i)) continue;
            const double v = GetDataPointAt(i)->GetValue(CQelPChartValue::ComponentY).value;
            if (v == 0.0 || (v < 0.0 && bIgnoreNegative)) continue;
            if (fabs(v) < L) S += fabs(v);
        }
    // 5. Shares.
    for (int i = 0; i < n; ++i) {
        if (!HasAnyValue(i)) continue;
        CQelPChartDataPoint* pPoint = GetDataPointAt(i);
        ClearDataPointScreenPoints(i);
        pPoint->visible = m_bLegendPerPoint;
        // Shares of an earlier layout go; the slice's own offset (component 3) stays.
        const int kComputed[] = {CQelPChartValue::ComponentPercent, CQelPChartValue::ComponentGroupSum,
                                 CQelPChartValue::ComponentGroupPercent};
        for (int k : kComputed)
            if (k < pPoint->values.GetSize()) pPoint->values[k] = CQelPChartValue();
        const double v = pPoint->GetValue(CQelPChartValue::ComponentY).value;
        if (v < 0.0 && bIgnoreNegative) continue;
        double dblShown = v;
        if (bGroup && fabs(v) < L) {
            if (m_nOthersIndex < 0) {
                m_nOthersIndex = i;
                if (m_bMergeSmallSlices) dblShown = S;
            } else if (m_bMergeSmallSlices) {
                // Merged into the others slice: no share and no legend entry of
                // its own. Grouped only, it keeps its share and its entry, and
                // still gets no slice (IsSkippedSlice).
                pPoint->visible = FALSE;
                continue;
            }
        }
        const BOOL bTiny = T < kPieTinyTotal;
        pPoint->values.SetAtGrow(CQelPChartValue::ComponentPercent, NULL, FALSE,
                                 bTiny ? 0.0 : fabs(dblShown) * 100.0 / T);
        pPoint->values.SetAtGrow(CQelPChartValue::ComponentGroupSum, NULL, FALSE, S);
        pPoint->values.SetAtGrow(CQelPChartValue::ComponentGroupPercent, NULL, FALSE,
                                 bTiny ? 0.0 : fabs(S) * 100.0 / T);
        pPoint->displayValues.SetChartValuesEmpty(TRUE);
    }
    // 6. Room for the labels.
    double dblMaxW = 0.0, dblMaxH = 0.0, dblMaxExtent = 0.0, dblMaxExplode = 0.0;
    BOOL bOutside = FALSE;
    double dblScale = GetChartScale();
    for (int i = 0; i < n; ++i) {
        if (!HasAnyValue(i) || IsSkippedSlice(i)) continue;
        CQelPSize size;
        if (MeasureDataLabel(pGM, i, size)) {
            dblMaxW = std::max(dblMaxW, size.width);
            dblMaxH = std::max(dblMaxH, size.height);
        }
        if (IsDataLabelOutside(i)) {
            const QelPChartFormatDataLabel& label = GetDataPointFormat(i)->dataLabel;
            double dblDistance = GetDataLabelDistance(i) / 100.0;
            if (dblScale != 0.0) dblDistance /= dblScale;
            const double dblExtent = std::max(label.innerMargin.width * label.scaleRatio.width,
                                              label.innerMargin.height * label.scaleRatio.height) +
                                     dblDistance * m / 2.0;
            dblMaxExtent = std::max(dblMaxExtent, dblExtent);
            bOutside = TRUE;
        }
        dblMaxExplode = std::max(dblMaxExplode, GetDataPointExplode(i));
    }
    m_dblSavedOffsetX = dblMaxW;
    m_dblSavedOffsetY = dblMaxH;
    // 7 and 8. The pie's rectangle.
    const double X = GetExplode() + dblMaxExplode;
    CQelPRect R = P;
    DeflatePieRect(R, bOutside, dblMaxExtent);
    R.left += X;
    R.top += X;
    R.right -= X;
    R.bottom -= X;
    // 9. The centre.
    double cx = (R.left + R.right) / 2.0, cy = (R.top + R.bottom) / 2.0;
    if (IsRunning() && m_nAnimationStyle == 2) cy = R.top + (R.bottom - R.top) / 2.0 * GetAnimationValue();
    // 10 to 13. Radii and thickness.
    const BOOL b3D = IsImpl3D();
    const double d = m_nHeight3DPercent / 100.0 / 5.0;
    const double t = b3D ? m_dblTilt3D * kPiePi / 180.0 : kPiePi / 2.0;
    double rx, ry;
    if (!m_bStretch) {
        rx = std::min((R.bottom - R.top) / (cos(t) * d + 2.0 * sin(t)), (R.right - R.left) / 2.0);
        ry = sin(t) * rx;
    } else {
        rx = (R.right - R.left) / 2.0;
        ry = (R.bottom - R.top) / 2.0;
        if (b3D) rx *= 1.0 - d, ry *= 1.0 - d;
    }
    AdjustNestedRadius(rx, ry);
    double D;
    if (m_bStretch) {
        D = ry * d;
        if (b3D) D = std::max(D, kMinStretched3DThickness);
    } else {
        D = cos(t) * rx * d;
        cy -= D / 2.0;
    }
    if (ry <= 0.0) ry = 0.1;
    // 14. The start and the explode offset.
    double a = m_nStartAngle * kPiePi / 180.0;
    const double E = GetExplode();
    rx -= E;
    ry -= E;
    // 15. The slices, clockwise from twelve o'clock.
    for (int i = 0; i < n; ++i) {
        if (!HasAnyValue(i) || IsSkippedSlice(i)) continue;
        const CQelPChartDataPoint* pPoint = GetDataPointAt(i);
        const double o = GetDataPointExplode(i) + E;
        const CQelPChartValue share = pPoint->GetValue(IsOthersSlice(i) ? CQelPChartValue::ComponentGroupPercent
                                                                        : CQelPChartValue::ComponentPercent);
        const double p = share.empty ? 0.0 : share.value;
        double dblSweep = fabs(rx * kPiePi * ry) < kPieTinyTotal ? 0.0 : p / 100.0 * 2.0 * kPiePi;
        if (IsRunning() && (m_nAnimationStyle == 4 || m_nAnimationStyle == 5)) dblSweep *= GetAnimationValue();
        double b = a + dblSweep;
        if (b == a) b = a + kPieTinySweep;
        const double q = a + fabs(b - a) / 2.0;
        const double sx = cx + sin(q) * o, sy = cy - cos(q) * o;
        SetDataPointScreenPoint(i, 0, CQelPPoint(sx + sin(a) * rx, sy - cos(a) * ry));
        SetDataPointScreenPoint(i, 1, CQelPPoint(sx + sin(b) * rx, sy - cos(b) * ry));
        SetDataPointScreenPoint(i, 2, CQelPPoint(a, b));
        SetDataPointScreenPoint(i, 3, CQelPPoint(rx - E, ry - E));
        SetDataPointScreenPoint(i, 4, CQelPPoint(sx, sy));
        SetDataPointScreenPoint(i, 5, CQelPPoint(D, D));
        SetDataPointScreenPoint(i, 6, CQelPPoint(cx, cy));
        a = b;
    }
}

BOOL CQelPChartPieSeries::HitTest(const CQelPPoint& pt, ChartHitInfo& hit) {
    const CQelPRect rectPlot = GetPlotAreaRect();
    if (pt.x < rectPlot.left || pt.x > rectPlot.right || pt.y < rectPlot.top || pt.y > rectPlot.bottom) return FALSE;
    if (m_pChart == NULL || DYNAMIC_DOWNCAST(CQelPPieChartImpl, GetChartImpl()) == NULL) return FALSE;
    const int nPasses = IsImpl3D() && m_nHeight3DPercent > 0 ? 2 : 1;
    const double dblHole = GetHolePercent() / 100.0;
    for (int nPass = 0; nPass < nPasses; ++nPass)
        for (int i = 0; i < GetDataPointCount(); ++i) {
            const CQelPChartDataPoint* pPoint = GetDataPointAt(i);
            if (pPoint == NULL || pPoint->screenPoints.GetSize() < 5) continue;
            CQelPPoint c = GetDataPointScreenPoint(i, 4);
            const CQelPPoint r = GetDataPointScreenPoint(i, 3);
            const CQelPPoint angles = GetDataPointScreenPoint(i, 2);
            if (nPass == 1) c.y += m_nHeight3DPercent * r.y / 100.0 / 5.0;
            const CQelPRect rect(c.x - r.x, c.y - r.y, c.x + r.x, c.y + r.y);
            if (PtInEllipseSector(rect, angles.x - kPiePi / 2.0, angles.y - kPiePi / 2.0, pt, dblHole)) {
                hit.hitKind = HitDataPoint;
                hit.index2 = i;
                hit.index1 = m_pChart->FindSeriesIndex(this);
                return TRUE;
            }
        }
    return FALSE;
}
