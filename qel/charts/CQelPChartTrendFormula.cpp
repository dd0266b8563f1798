#include <math.h>

#include "CQelPChartTrendFormula.h"

IMPLEMENT_DYNCREATE(CQelPChartTrendFormula, CQelPChartBaseFormula)

CQelPChartTrendFormula::CQelPChartTrendFormula()
    : m_nTrendType(TrendNone), m_dblRangeStart(0.0), m_dblRangeEnd(0.0), m_nPolynomialOrder(0) {}

void CQelPChartTrendFormula::CopyFrom(const CQelPChartBaseFormula& src) {
    if (!src.IsKindOf(RUNTIME_CLASS(CQelPChartTrendFormula))) return;
    const CQelPChartTrendFormula* pTrend = static_cast<const CQelPChartTrendFormula*>(&src);
    CQelPChartBaseFormula::CopyFrom(src);
    m_nTrendType = pTrend->m_nTrendType;
    m_dblRangeStart = pTrend->m_dblRangeStart;
    m_dblRangeEnd = pTrend->m_dblRangeEnd;
    m_nPolynomialOrder = pTrend->m_nPolynomialOrder;
    m_arCoefficients.Copy(pTrend->m_arCoefficients);
}

BOOL CQelPChartTrendFormula::GetCustomValue(double /*dblX*/, CQelPChartValue& /*value*/) const { return FALSE; }

CQelPChartValue CQelPChartTrendFormula::GetValue(double dblX) const {
    CQelPChartValue custom;
    if (GetCustomValue(dblX, custom)) return custom;
    const INT_PTR nCount = m_arCoefficients.GetSize();
    if (nCount == 0) return CQelPChartValue();
    const double a = m_arCoefficients[0];
    const double b = nCount > 1 ? m_arCoefficients[1] : 0.0;
    double y = 0.0;
    switch (m_nTrendType) {
    case TrendLinear: y = a * dblX + b; break;
    case TrendExponential: y = a * exp(b * dblX); break;
    case TrendLogarithmic:
        if (dblX == 0.0) return CQelPChartValue();
        y = a * log(dblX) + b;
        break;
    case TrendPolynomial:
        for (INT_PTR i = 0; i < nCount; ++i) y += m_arCoefficients[i] * pow(dblX, (double)(nCount - 1 - i));
        break;
    case TrendPower: y = a * pow(dblX, b); break;
    default: return CQelPChartValue();
    }
    if (isnan(y)) return CQelPChartValue();
    return CQelPChartValue(y);
}
