#include <algorithm>
#include <math.h>

#include "CQelPChartAxis.h"
#include "CQelPChartBubbleSeries.h"
#include "CQelPChartDataPoint.h"
#include "CQelPChartVisualObject.h"

IMPLEMENT_DYNCREATE(CQelPChartBubbleSeries, CQelPChartSeries)

namespace {
const int kBubbleCategory = 13;
const double kBubbleLabelDistance = 40.0;
const double kBubbleDefaultScale = 100.0;
}  // namespace

CQelPChartBubbleSeries::CQelPChartBubbleSeries() : CQelPChartBubbleSeries(NULL) {}

CQelPChartBubbleSeries::CQelPChartBubbleSeries(CQelPChartVisualObject* pChart)
    : CQelPChartSeries(pChart, kBubbleCategory, TypeDefault), m_dblBubbleScale(kBubbleDefaultScale) {
    m_format.labelOption = QelPChartDataLabelOptions::ContentCategory;
    QelPChartDataLabelOptions& options = m_format.dataLabel.options;
    options.content = QelPChartDataLabelOptions::ContentSecondValue;
    options.position = 0;
    options.distance = kBubbleLabelDistance;
    options.drawConnector = FALSE;
}

namespace {
BOOL IsGrowingStyle(int nStyle) { return nStyle == 2 || nStyle == 4 || nStyle == 5; }
}  // namespace

void CQelPChartBubbleSeries::OnAnimationValueChanged(double dblOldValue, double dblNewValue) {
    if (IsGrowingStyle(m_nAnimationStyle))
        OnAnimationValue(dblNewValue, FALSE);
    else
        CQelPChartSeries::OnAnimationValueChanged(dblOldValue, dblNewValue);
}

void CQelPChartBubbleSeries::OnAnimationFinished() {
    if (!IsGrowingStyle(m_nAnimationStyle)) {
        CQelPChartSeries::OnAnimationFinished();
        return;
    }
    OnAnimationValue(0.0, TRUE);
    m_bAnimationRedraw = FALSE;
}

void CQelPChartBubbleSeries::UpdateMinMaxValues(const CQelPChartValue& value, int nComponent, int nPointIndex) {
    if (nComponent == CQelPChartValue::ComponentSecond && GetDataPointAt(nPointIndex) != NULL && !value.empty &&
        value.value < 0.0) {
        if (IsIgnoreNegativeValues()) return;
        CQelPChartSeries::UpdateMinMaxValues(CQelPChartValue(value.axis, FALSE, fabs(value.value)), nComponent,
                                             nPointIndex);
        return;
    }
    CQelPChartSeries::UpdateMinMaxValues(value, nComponent, nPointIndex);
}

void CQelPChartBubbleSeries::AddDataPointsOptimized(const CArray<double, double>& arY, const CArray<double, double>* pX,
                                                    const CArray<double, double>* pY2, BOOL bRecalc) {
    AddDataPoints(arY, pX, pY2, bRecalc);
}

BOOL CQelPChartBubbleSeries::IsLegendEntryVisible(int nIndex) const {
    if (!CQelPChartSeries::IsLegendEntryVisible(nIndex)) return FALSE;
    const CQelPChartValue size = GetDataPointValue(nIndex, CQelPChartValue::ComponentSecond);
    return !(IsIgnoreNegativeValues() && !size.empty && size.value < 0.0);
}

void CQelPChartBubbleSeries::OnCalcScreenPoints() {
    const CQelPChartValue maxSize = GetMaxValue(CQelPChartValue::ComponentSecond);
    const double M = maxSize.empty ? 1.0 : maxSize.value;
    const CQelPChartAxis* pX = GetRelatedAxis(AxisX);
    const CQelPChartAxis* pY = GetRelatedAxis(AxisY);
    if (pX == NULL || pY == NULL || m_pChart == NULL) return;
    const double dblXUnit = pX->m_dblMajorUnit;
    const double dblYUnit = pY->m_dblMajorUnit;
    double ux = pX->GetScaleUnitSize();
    if (dblXUnit != 0.0) ux = pX->m_bDateTime ? ux * dblXUnit : ux / dblXUnit;
    double uy = pY->GetScaleUnitSize();
    if (dblYUnit != 0.0) uy /= dblYUnit;
    const double e = std::min(ux, uy);
    const double D = e * 2.0 * 0.95 * m_dblBubbleScale / 100.0;
    const int nCount = GetDataPointCount();
    for (int i = 0; i < nCount; ++i) {
        ClearDataPointScreenPoints(i);
        const CQelPChartDataPoint* pPoint = GetDataPointAt(i);
        if (pPoint == NULL || pPoint->values.AreChartValuesEmpty()) continue;
        const CQelPChartValue size = GetDataPointDisplayValue(i, CQelPChartValue::ComponentSecond);
        double r;
        if (size.empty) {
            r = maxSize.empty ? 1.0 : 0.0;
        } else if (size.value < 0.0 && IsIgnoreNegativeValues()) {
            continue;
        } else {
            r = M != 0.0 ? fabs(size.value) / M : 0.0;
        }
        BOOL bEmpty = FALSE;
        const CQelPChartValueArray& values =
            pPoint->displayValues.AreChartValuesEmpty() ? pPoint->values : pPoint->displayValues;
        SetDataPointScreenPoint(i, 0, m_pChart->ScreenPointFromChartData(values, i, bEmpty, this));
        SetDataPointScreenPoint(i, 1, CQelPPoint(r * D / 2.0, r * D / 2.0));
    }
}
