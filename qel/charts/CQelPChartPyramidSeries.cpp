#include <algorithm>
#include <math.h>
#include <vector>

#include "CQelPChartPyramidSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPPyramidChartImpl.h"

IMPLEMENT_DYNCREATE(CQelPChartPyramidSeries, CQelPChartPercentSeries)

namespace {
const int kPyramidLabelContent = QelPChartDataLabelOptions::ContentCategory | QelPChartDataLabelOptions::ContentPercent;
const int kPyramidLabelPosition = 4;
const int kPyramidDepthPercent = 10;
const double kPyramidTinyTotal = 2.220446049250313e-16;  // 2^-52
}  // namespace

CQelPChartPyramidSeries::CQelPChartPyramidSeries() : CQelPChartPyramidSeries(NULL, 4) {}

CQelPChartPyramidSeries::CQelPChartPyramidSeries(CQelPChartVisualObject* pChart, int nCategory)
    : CQelPChartPercentSeries(pChart, nCategory),
      m_bLabelsAtEdge(TRUE),
      m_nGap(0),
      m_nDepth3DPercent(kPyramidDepthPercent),
      m_dblRotation3D(0.0),
      m_bCircularBase(FALSE),
      m_nEffectiveGap(0) {
    m_bPointsInLegend = TRUE;
    m_bLegendPerPoint = TRUE;
    m_format.dataLabel.options.content = kPyramidLabelContent;
    m_format.dataLabel.options.position = kPyramidLabelPosition;
    m_format.labelOption = QelPChartDataLabelOptions::ContentCategory;
    m_nThemeGradientType = CQelPChartPyramidSeries::GetDefaultGradientType();
}

int CQelPChartPyramidSeries::GetDefaultGradientType() const {
    return m_bCircularBase ? CQelPBrush::GradientBandLeftRight : CQelPBrush::GradientDiagonalTopLeft;
}

void CQelPChartPyramidSeries::AddDataPointsOptimized(const CArray<double, double>& arY,
                                                     const CArray<double, double>* pX,
                                                     const CArray<double, double>* pY2, BOOL bRecalc) {
    AddDataPoints(arY, pX, pY2, bRecalc);
}

CQelPChartValue CQelPChartPyramidSeries::GetDataPointValue(int nIndex, int nComponent) const {
    return CQelPChartPercentSeries::GetDataPointValue(
        nIndex, nComponent == CQelPChartValue::ComponentX ? (int)CQelPChartValue::ComponentPercent : nComponent);
}

BOOL CQelPChartPyramidSeries::IsLegendEntryVisible(int nIndex) const {
    if (!CQelPChartPercentSeries::IsLegendEntryVisible(nIndex)) return FALSE;
    const CQelPChartValue v = CQelPChartSeries::GetDataPointValue(nIndex, CQelPChartValue::ComponentY);
    return !(IsIgnoreNegativeValues() && !v.empty && v.value < 0.0);
}

void CQelPChartPyramidSeries::ResetComputedValues() { CutComputedValues(); }

BOOL CQelPChartPyramidSeries::IsSkippedSegment(int nIndex) const {
    if (!HasAnyValue(nIndex)) return TRUE;
    const CQelPChartValue v = GetDataPointAt(nIndex)->GetValue(CQelPChartValue::ComponentY);
    return v.value < 0.0 && IsIgnoreNegativeValues();
}

BOOL CQelPChartPyramidSeries::CalcLayout(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot, double& T, int& n,
                                         CQelPRect& Q) {
    T = 0.0;
    n = 0;
    Q = CQelPRect();
    m_szLabelExtent = CQelPSize();
    if (!CanLayOut(pGM)) return FALSE;
    const int nPoints = GetDataPointCount();
    double dblMaxW = 0.0, dblMaxH = 0.0, dblMaxDistance = 0.0;
    BOOL bRight = FALSE, bLeft = FALSE;
    for (int i = 0; i < nPoints; ++i) {
        if (IsSkippedSegment(i)) continue;
        ++n;
        T += fabs(GetDataPointAt(i)->GetValue(CQelPChartValue::ComponentY).value);
    }
    // The shares first, so that labels showing them are measured as drawn.
    for (int i = 0; i < nPoints; ++i) {
        if (IsSkippedSegment(i)) continue;
        CQelPChartDataPoint* pPoint = GetDataPointAt(i);
        const double v = fabs(pPoint->GetValue(CQelPChartValue::ComponentY).value);
        pPoint->values.SetAtGrow(CQelPChartValue::ComponentPercent, NULL, FALSE,
                                 fabs(T) < kPyramidTinyTotal ? 0.0 : v * 100.0 / T);
    }
    for (int i = 0; i < nPoints; ++i) {
        if (IsSkippedSegment(i)) continue;
        CQelPSize size;
        if (MeasureDataLabel(pGM, i, size)) {
            dblMaxW = std::max(dblMaxW, size.width);
            dblMaxH = std::max(dblMaxH, size.height);
        }
        if (IsDataLabelOutside(i)) {
            dblMaxDistance = std::max(dblMaxDistance, GetDataLabelDistance(i));
            if (GetDataLabelAngle(i) >= 0.0)
                bRight = TRUE;
            else
                bLeft = TRUE;
        }
    }
    m_szLabelExtent = CQelPSize(dblMaxW, dblMaxH);
    // The shape: 5 % of the height off top and bottom, 3 % of the width off
    // the sides, or the labels' room on their side.
    Q = rectPlot;
    Q.top += rectPlot.Height() * 0.05;
    Q.bottom -= rectPlot.Height() * 0.05;
    Q.left += rectPlot.Width() * 0.03;
    Q.right -= rectPlot.Width() * 0.03;
    const double dblRoom = dblMaxW + dblMaxDistance;
    if (bRight && bLeft) {
        Q.left = rectPlot.left + dblRoom;
        Q.right = rectPlot.right - dblRoom;
    } else if (bRight) {
        Q.right -= dblRoom;
    } else if (bLeft) {
        Q.left += dblRoom;
    }
    // The gap; segments too tall for their gaps close them up. One segment
    // has none.
    const double H = Q.Height();
    const int g = (int)floor(m_nGap * GetChartScale() + 0.5);
    double A = H;
    if (n > 1) {
        A = H - (double)g * (n - 1);
        if (A < 0.0) {
            m_nEffectiveGap = (int)(H - 2.0 * (n - 1)) / (n - 1);
            A = H - (double)m_nEffectiveGap * (n - 1);
        } else {
            m_nEffectiveGap = g;
        }
    } else {
        m_nEffectiveGap = 0;
    }
    for (int i = 0; i < nPoints; ++i) {
        if (IsSkippedSegment(i)) continue;
        CQelPChartDataPoint* pPoint = GetDataPointAt(i);
        const double v = fabs(pPoint->GetValue(CQelPChartValue::ComponentY).value);
        const double s = fabs(T) < kPyramidTinyTotal ? 0.0 : v * 100.0 / T;
        pPoint->values.SetAtGrow(CQelPChartValue::ComponentPercent, NULL, FALSE, s);
        pPoint->displayValues.SetChartValuesEmpty(TRUE);
        SetDataPointScreenPoint(i, 0, CQelPPoint(s * A / 100.0, s * A / 100.0));
    }
    return TRUE;
}

void CQelPChartPyramidSeries::GetSortedPointIndexes(int nComponent, CArray<int, int>& arIndexes) const {
    std::vector<int> v;
    for (int i = GetDataPointCount() - 1; i >= 0; --i) {
        const CQelPChartDataPoint* pPoint = GetDataPointAt(i);
        if (pPoint != NULL && nComponent >= 0 && pPoint->screenPoints.GetSize() > nComponent) v.push_back(i);
    }
    // Walked from the last point, a stable sort keeps later points first
    // among equal keys.
    std::stable_sort(v.begin(), v.end(), [this, nComponent](int a, int b) {
        return GetDataPointScreenPoint(a, nComponent).x < GetDataPointScreenPoint(b, nComponent).x;
    });
    arIndexes.RemoveAll();
    for (int i : v) arIndexes.Add(i);
}

void CQelPChartPyramidSeries::GetSortedPoints(int nComponent,
                                              CArray<CQelPChartDataPoint*, CQelPChartDataPoint*>& arPoints) const {
    CArray<int, int> arIndexes;
    GetSortedPointIndexes(nComponent, arIndexes);
    arPoints.RemoveAll();
    for (INT_PTR k = 0; k < arIndexes.GetSize(); ++k) arPoints.Add(GetStoredPoint(arIndexes[k]));
}

CQelPRect CQelPChartPyramidSeries::GetAnimatedPlotRect() const {
    CQelPRect R = GetPlotAreaRect();
    if (IsRunning() && m_nAnimationStyle == 2) {
        const double t = GetAnimationValue();
        R.top = R.bottom - (R.bottom - R.top) * t;
        const double cx = (R.left + R.right) / 2.0, hw = R.Width() / 2.0 * (t / 2.0 + 0.5);
        R.left = cx - hw;
        R.right = cx + hw;
    }
    return R;
}

BOOL CQelPChartPyramidSeries::CanLayOut(CQelPGraphicsManager* pGM) {
    return m_pChart != NULL && pGM != NULL && DYNAMIC_DOWNCAST(CQelPPyramidChartImpl, GetChartImpl()) != NULL;
}

void CQelPChartPyramidSeries::OnCalcPercentLayout(CQelPGraphicsManager* pGM) {
    // What cannot be laid out keeps the screen points it had.
    if (!CanLayOut(pGM)) return;
    for (int i = 0; i < GetDataPointCount(); ++i) ClearDataPointScreenPoints(i);
    double T = 0.0;
    int n = 0;
    CQelPRect Q;
    if (!CalcLayout(pGM, GetAnimatedPlotRect(), T, n, Q)) return;
    CArray<int, int> arSorted;
    GetSortedPointIndexes(0, arSorted);
    double y = 0.0;
    for (INT_PTR k = 0; k < arSorted.GetSize(); ++k) {
        const int i = arSorted[k];
        const double h = GetDataPointScreenPoint(i, 0).y;
        SetDataPointScreenPoint(i, 1, CQelPPoint(y, y + h));
        SetDataPointScreenPoint(i, 2, CQelPPoint(Q.left, Q.top));
        SetDataPointScreenPoint(i, 3, CQelPPoint(Q.right, Q.bottom));
        y += h + m_nEffectiveGap;
    }
}
