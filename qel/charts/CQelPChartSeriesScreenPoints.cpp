// The series' screen points: every point's working values (its display values
// while an animation sets them, else its values) mapped through the series'
// axes by the chart, by the rule of the chart type.
#include <math.h>

#include "CQelPChartBaseFormula.h"
#include "CQelPChartErrorBarsSeries.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPLineChartImpl.h"

namespace {
const int kScreenCategory3DArea = 24;

// The display values while any is set, else the point's values.
CQelPChartValueArray WorkingValues(const CQelPChartDataPoint& point) {
    return point.displayValues.AreChartValuesEmpty() ? point.values : point.displayValues;
}

// The values with component 0 replaced.
CQelPChartValueArray WithY(const CQelPChartValueArray& values, double dblY) {
    CQelPChartValueArray result(values);
    result.SetAtGrow(0, CQelPChartValue(dblY));
    return result;
}
}  // namespace

void CQelPChartSeries::CalcErrorBarPoints(int nIndex) {
    if (m_pErrorBars == NULL) return;
    // The point's error values as one value set: its value (or the bars'
    // common value) at its X.
    CQelPChartValueArray pair;
    pair.SetAtGrow(CQelPChartValue::ComponentY, GetDataPointErrorValue(nIndex, CQelPChartValue::ComponentY));
    pair.SetAtGrow(CQelPChartValue::ComponentX, GetDataPointErrorValue(nIndex, CQelPChartValue::ComponentX));
    // A common value is placed once, as the bars' first point.
    CQelPPointsArray& arPoints = m_pErrorBars->GetScreenPointsArray();
    if (!m_pErrorBars->GetCommonValue().values.AreChartValuesEmpty() && arPoints.GetSize() == 0)
        arPoints.Add(ScreenPointFromChartData(pair, nIndex));
    m_pErrorBars->CalcBarScreenPoints(nIndex);
}

void CQelPChartSeries::OnCalcScreenPoints() {
    if (m_pChart == NULL) return;
    // A formula with a point array of its own makes the points drawn.
    if (m_pFormula != NULL && m_pFormula->HasPointsArray()) {
        m_pFormula->Generate();
        return;
    }
    const BOOL bBarLike = IsBarLikeImpl();
    CQelPBaseChartImpl* pImpl = GetChartImpl();
    const BOOL bLine = pImpl != NULL && pImpl->IsKindOf(RUNTIME_CLASS(CQelPLineChartImpl));
    const BOOL bAnimating = m_nAnimationStyle != 0;
    const BOOL bAllPoints = m_nChartType == TypeStacked100;
    const int nFirst = bAllPoints ? 0 : GetMinDataPointIndex();
    const int nLast = bAllPoints ? GetDataPointCount() - 1 : GetMaxDataPointIndex();
    if (m_pErrorBars != NULL) m_pErrorBars->GetScreenPointsArray().RemoveAll();
    for (int i = nFirst; i <= nLast; ++i) {
        const CQelPChartDataPoint* pPoint = GetDataPointAt(i);
        if (pPoint == NULL) continue;
        ClearDataPointScreenPoints(i);
        if (m_nChartType != TypeRange) CalcErrorBarPoints(i);
        const CQelPChartValueArray values = WorkingValues(*pPoint);
        const CQelPChartValue y = values.GetChartValue(CQelPChartValue::ComponentY);
        BOOL bEmpty = FALSE;
        switch (m_nChartType) {
        case TypeStacked: {
            if (y.empty && m_bIgnoreEmpty) break;
            double dblSum, dblPositive, dblNegative;
            CalcStackBase(i, dblSum, dblPositive, dblNegative, bAnimating);
            const double dblY = GetStackedValue(y.value);
            const double dblBase = bBarLike ? (y.value < 0.0 ? dblNegative : dblPositive) : dblSum;
            SetDataPointScreenPoint(i, 1, m_pChart->ScreenPointFromChartData(WithY(values, dblBase), i, bEmpty, this));
            SetDataPointScreenPoint(i, 0,
                                    m_pChart->ScreenPointFromChartData(WithY(values, dblY + dblBase), i, bEmpty, this));
            break;
        }
        case TypeStacked100: {
            if (y.empty && m_bIgnoreEmpty) break;
            double dblSum, dblPositive, dblNegative, dblTotal;
            CalcPercentSums(i, dblSum, dblPositive, dblNegative, dblTotal, bAnimating);
            const double dblY = GetStackedValue(y.value);
            double dblBottom = 0.0, dblTop = 0.0;
            if (dblTotal != 0.0) {
                if (bBarLike) {
                    dblBottom = y.value < 0.0 ? dblNegative * 100.0 / fabs(dblTotal) : dblPositive * 100.0 / dblTotal;
                    dblTop = y.value < 0.0 ? (dblY + dblNegative) * 100.0 / fabs(dblTotal)
                                           : (dblY + dblPositive) * 100.0 / dblTotal;
                } else {
                    dblBottom = bLine ? (dblY + dblSum) * 100.0 / dblTotal : dblSum * 100.0 / dblTotal;
                    dblTop = (dblY + dblSum) * 100.0 / dblTotal;
                }
            }
            SetDataPointScreenPoint(i, 1,
                                    m_pChart->ScreenPointFromChartData(WithY(values, dblBottom), i, bEmpty, this));
            SetDataPointScreenPoint(i, 0, m_pChart->ScreenPointFromChartData(WithY(values, dblTop), i, bEmpty, this));
            break;
        }
        case TypeRange: {
            if (values.AreChartValuesEmpty()) break;
            const CQelPChartValue dy = GetDataPointDisplayValue(i, CQelPChartValue::ComponentY);
            const CQelPChartValue d1 = GetDataPointDisplayValue(i, CQelPChartValue::ComponentX);
            const CQelPChartValue d3 = GetDataPointDisplayValue(i, CQelPChartValue::ComponentSecond);
            // With a second value component 1 is the X value; without it,
            // component 1 is the height and the point sits at its index.
            double dblHeight = d3.empty ? d1.value : d3.value;
            if (!d3.empty && m_nCategory == kScreenCategory3DArea) dblHeight = fabs(dblHeight);
            CQelPChartValueArray range;
            range.Add(CQelPChartValue(dy.value + dblHeight));
            range.Add(d3.empty ? CQelPChartValue() : d1);
            SetDataPointScreenPoint(i, 1, m_pChart->ScreenPointFromChartData(range, i, bEmpty, this));
            range[0] = CQelPChartValue(dy.value);
            SetDataPointScreenPoint(i, 0, m_pChart->ScreenPointFromChartData(range, i, bEmpty, this));
            break;
        }
        default: {
            const CQelPPoint pt = m_pChart->ScreenPointFromChartData(values, i, bEmpty, this);
            if (!bEmpty) SetDataPointScreenPoint(i, 0, pt);
            break;
        }
        }
    }
}
