#include <algorithm>
#include <math.h>

#include "CQelPChartAxis.h"
#include "CQelPChartAxisPolarX.h"
#include "CQelPChartTrendFormula.h"
#include "CQelPChartVirtualFormula.h"
#include "CQelPChartVisualObject.h"
#include "CQelPMatrix.h"

IMPLEMENT_DYNCREATE(CQelPChartTrendFormula, CQelPChartBaseFormula)

CQelPChartTrendFormula::CQelPChartTrendFormula()
    : m_nTrendType(TrendNone),
      m_dblRangeStart(0.0),
      m_dblRangeEnd(0.0),
      m_nPolynomialOrder(0),
      m_dblCentreX(0.0),
      m_dblScaleX(1.0) {}

void CQelPChartTrendFormula::CopyFrom(const CQelPChartBaseFormula& src) {
    if (!src.IsKindOf(RUNTIME_CLASS(CQelPChartTrendFormula))) return;
    const CQelPChartTrendFormula* pTrend = static_cast<const CQelPChartTrendFormula*>(&src);
    CQelPChartBaseFormula::CopyFrom(src);
    m_nTrendType = pTrend->m_nTrendType;
    m_dblRangeStart = pTrend->m_dblRangeStart;
    m_dblRangeEnd = pTrend->m_dblRangeEnd;
    m_nPolynomialOrder = pTrend->m_nPolynomialOrder;
    m_arCoefficients.Copy(pTrend->m_arCoefficients);
    m_arCentred.Copy(pTrend->m_arCentred);
    m_dblCentreX = pTrend->m_dblCentreX;
    m_dblScaleX = pTrend->m_dblScaleX;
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
    if ((m_nTrendType == TrendLinear || m_nTrendType == TrendPolynomial) && m_arCentred.GetSize() > 0) {
        const double t = (dblX - m_dblCentreX) / m_dblScaleX;
        for (INT_PTR i = m_arCentred.GetSize() - 1; i >= 0; --i) y = y * t + m_arCentred[i];
        if (isnan(y)) return CQelPChartValue();
        return CQelPChartValue(y);
    }
    if (m_nTrendType == TrendExponential && m_arCentred.GetSize() == 2) {
        // e^(mean ln y + b (x - mean x)): a = e^(intercept) alone underflows
        // for X far from 0 while e^(bx) overflows.
        y = exp(m_arCentred[0] + m_arCentred[1] * (dblX - m_dblCentreX));
        if (isnan(y)) return CQelPChartValue();
        return CQelPChartValue(y);
    }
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

// --- fits -------------------------------------------------------------------------

namespace {
// The polynomial degree a fit never exceeds.
const int kTrendMaxDegree = 6;
}  // namespace

BOOL CQelPChartTrendFormula::CollectInput(CArray<double, double>& arX, CArray<double, double>& arY) const {
    CQelPChartSeries* pInput = GetInputSeries(0);
    if (pInput == NULL) return FALSE;
    const BOOL bHasX = pInput->HasXValues();
    const int n = pInput->GetDataPointCount();
    for (int i = 0; i < n; ++i) {
        const CQelPChartValue y = pInput->GetDataPointValue(i, CQelPChartValue::ComponentY);
        if (y.empty) continue;
        const CQelPChartValue x = pInput->GetDataPointValue(i, CQelPChartValue::ComponentX);
        arX.Add(bHasX && !x.empty ? x.value : i + 1.0);
        arY.Add(y.value);
    }
    return TRUE;
}

BOOL CQelPChartTrendFormula::FitLineCentred(const CArray<double, double>& arG, const CArray<double, double>& arL,
                                            double& dblSlope, double& dblMeanG, double& dblMeanL) {
    const INT_PTR n = arG.GetSize();
    if (n == 0) return FALSE;
    double sg = 0.0, sl = 0.0;
    for (INT_PTR i = 0; i < n; ++i) sg += arG[i], sl += arL[i];
    dblMeanG = sg / n, dblMeanL = sl / n;
    // The sums of products of the deviations: the raw sums n Sxx - Sx Sx
    // cancel to nothing for X values far from 0.
    double sgl = 0.0, sgg = 0.0;
    for (INT_PTR i = 0; i < n; ++i) {
        const double dg = arG[i] - dblMeanG;
        sgl += dg * (arL[i] - dblMeanL), sgg += dg * dg;
    }
    if (sgg == 0.0 || !isfinite(sgg)) return FALSE;
    dblSlope = sgl / sgg;
    return isfinite(dblSlope) && isfinite(dblMeanG) && isfinite(dblMeanL);
}

BOOL CQelPChartTrendFormula::FitLine(const CArray<double, double>& arG, const CArray<double, double>& arL, double& a,
                                     double& b) {
    double dblMeanG, dblMeanL;
    if (!FitLineCentred(arG, arL, a, dblMeanG, dblMeanL)) return FALSE;
    b = dblMeanL - a * dblMeanG;
    return isfinite(b);
}

void CQelPChartTrendFormula::Calculate() {
    if (GetInputSeriesCount() == 0 || GetInputSeries(0) == NULL) return;
    m_arCoefficients.RemoveAll();
    m_arCentred.RemoveAll();
    switch (m_nTrendType) {
    case TrendLinear: CalcLinear(); break;
    case TrendExponential: CalcExponential(); break;
    case TrendLogarithmic: CalcLogarithmic(); break;
    case TrendPolynomial: CalcPolynomial(); break;
    case TrendPower: CalcPower(); break;
    default: break;
    }
}

void CQelPChartTrendFormula::CalcLinear() {
    CArray<double, double> arX, arY;
    double a, dblMeanX, dblMeanY;
    if (!CollectInput(arX, arY) || !FitLineCentred(arX, arY, a, dblMeanX, dblMeanY)) return;
    const double b = dblMeanY - a * dblMeanX;
    if (!isfinite(b)) return;
    m_arCoefficients.Add(a);
    m_arCoefficients.Add(b);
    m_dblCentreX = dblMeanX;
    m_dblScaleX = 1.0;
    m_arCentred.Add(dblMeanY);
    m_arCentred.Add(a);
}

void CQelPChartTrendFormula::CalcExponential() {
    CArray<double, double> arX, arY, arG, arL;
    if (!CollectInput(arX, arY)) return;
    for (INT_PTR i = 0; i < arX.GetSize(); ++i)
        if (arY[i] > 0.0) arG.Add(arX[i]), arL.Add(log(arY[i]));
    double slope, dblMeanX, dblMeanL;
    if (!FitLineCentred(arG, arL, slope, dblMeanX, dblMeanL)) return;
    const double intercept = dblMeanL - slope * dblMeanX;
    if (!isfinite(intercept)) return;
    m_arCoefficients.Add(exp(intercept));  // a
    m_arCoefficients.Add(slope);           // b
    m_dblCentreX = dblMeanX;
    m_dblScaleX = 1.0;
    m_arCentred.Add(dblMeanL);
    m_arCentred.Add(slope);
}

void CQelPChartTrendFormula::CalcLogarithmic() {
    CArray<double, double> arX, arY, arG, arL;
    if (!CollectInput(arX, arY)) return;
    for (INT_PTR i = 0; i < arX.GetSize(); ++i)
        if (arX[i] > 0.0) arG.Add(log(arX[i])), arL.Add(arY[i]);
    double a, b;
    if (!FitLine(arG, arL, a, b)) return;
    m_arCoefficients.Add(a);
    m_arCoefficients.Add(b);
}

void CQelPChartTrendFormula::CalcPower() {
    CArray<double, double> arX, arY, arG, arL;
    if (!CollectInput(arX, arY)) return;
    for (INT_PTR i = 0; i < arX.GetSize(); ++i)
        if (arX[i] > 0.0 && arY[i] > 0.0) arG.Add(log(arX[i])), arL.Add(log(arY[i]));
    double slope, intercept;
    if (!FitLine(arG, arL, slope, intercept)) return;
    m_arCoefficients.Add(exp(intercept));  // a
    m_arCoefficients.Add(slope);           // b
}

void CQelPChartTrendFormula::CalcPolynomial() {
    CArray<double, double> arX, arY;
    if (!CollectInput(arX, arY)) return;
    const int n = (int)arX.GetSize();
    if (n < 2) return;
    const int d = m_nPolynomialOrder <= 0 ? 1 : std::min(m_nPolynomialOrder, std::min(n - 1, kTrendMaxDegree));
    const int m = d + 1;
    // Powers of x around the mean and scaled into [-1, 1]: the raw powers of
    // X values far from 0 agree in most of their digits, and the normal
    // equations square the conditioning of what is left.
    double dblMean = 0.0;
    for (int k = 0; k < n; ++k) dblMean += arX[k];
    dblMean /= n;
    double dblScale = 0.0;
    for (int k = 0; k < n; ++k) dblScale = std::max(dblScale, fabs(arX[k] - dblMean));
    if (dblScale == 0.0 || !isfinite(dblScale)) return;
    // The least-squares system [V | y], V[k][j] = t_k^j, reduced to upper
    // triangular form by Householder reflections.
    CQelPMatrix a;
    a.SetSize(n, m + 1);
    for (int k = 0; k < n; ++k) {
        const double t = (arX[k] - dblMean) / dblScale;
        a[k][0] = 1.0;
        for (int j = 1; j < m; ++j) a[k][j] = a[k][j - 1] * t;
        a[k][m] = arY[k];
    }
    double dblLargest = 0.0;
    for (int j = 0; j < m; ++j) {
        double dblNorm = 0.0;
        for (int k = j; k < n; ++k) dblNorm = hypot(dblNorm, a[k][j]);
        if (j == 0) dblLargest = dblNorm;
        // A column with nothing left of its own: the X values hold fewer
        // distinct values than the degree needs.
        if (dblNorm <= dblLargest * 1e-13) return;
        const double alpha = a[j][j] > 0.0 ? -dblNorm : dblNorm;
        a[j][j] -= alpha;  // v = x - alpha e1 in column j, rows j..n-1
        double vv = 0.0;
        for (int k = j; k < n; ++k) vv += a[k][j] * a[k][j];
        for (int c = j + 1; c <= m; ++c) {
            double dot = 0.0;
            for (int k = j; k < n; ++k) dot += a[k][j] * a[k][c];
            const double f = 2.0 * dot / vv;
            for (int k = j; k < n; ++k) a[k][c] -= f * a[k][j];
        }
        a[j][j] = alpha;
        for (int k = j + 1; k < n; ++k) a[k][j] = 0.0;
    }
    CArray<double, double> centred;
    centred.SetSize(m);
    for (int i = m - 1; i >= 0; --i) {
        double v = a[i][m];
        for (int c = i + 1; c < m; ++c) v -= a[i][c] * centred[c];
        centred[i] = v / a[i][i];
        if (!isfinite(centred[i])) return;
    }
    // The coefficients of powers of x: Horner's scheme over the polynomial
    // (x - mean) / scale, lowest power first.
    const double c0 = -dblMean / dblScale, c1 = 1.0 / dblScale;
    CArray<double, double> raw;
    raw.SetSize(m);
    for (int i = 0; i < m; ++i) raw[i] = 0.0;
    raw[0] = centred[m - 1];
    for (int i = m - 2; i >= 0; --i) {
        for (int p = m - 1; p >= 1; --p) raw[p] = raw[p] * c0 + raw[p - 1] * c1;
        raw[0] = raw[0] * c0 + centred[i];
    }
    for (int i = m - 1; i >= 0; --i) m_arCoefficients.Add(raw[i]);
    m_arCentred.Copy(centred);
    m_dblCentreX = dblMean;
    m_dblScaleX = dblScale;
}

// --- the equation ---------------------------------------------------------------

CString CQelPChartTrendFormula::GetFormulaText() const {
    const INT_PTR nCount = m_arCoefficients.GetSize();
    const double a = nCount > 0 ? m_arCoefficients[0] : 0.0;
    const double b = nCount > 1 ? m_arCoefficients[1] : 0.0;
    CString s;
    switch (m_nTrendType) {
    case TrendLinear:
        if (b > 0.0) {
            if (a == 1.0)
                s.Format(_T("y = x + %G"), b);
            else if (a == 0.0)
                s.Format(_T("y = %G"), b);
            else
                s.Format(_T("y = %G x + %G"), a, b);
        } else if (b == 0.0) {
            if (a == 0.0)
                s = _T("y = 0");
            else
                s.Format(_T("y = %G x"), a);
        } else {
            if (a == 1.0)
                s.Format(_T("y = x - %G"), -b);
            else if (a == 0.0)
                s.Format(_T("y = %G"), b);
            else
                s.Format(_T("y = %G x - %G"), a, -b);
        }
        break;
    case TrendExponential:
        if (b == 0.0)
            s.Format(_T("y = %G"), a);
        else if (a == 1.0)
            s.Format(_T("y = e^%Gx"), b);
        else
            s.Format(_T("y = %G e^%Gx"), a, b);
        break;
    case TrendLogarithmic:
        if (b > 0.0) {
            if (a == 0.0)
                s.Format(_T("y = %G"), b);
            else if (a == 1.0)
                s.Format(_T("y = ln(x) + %G"), b);
            else
                s.Format(_T("y = %G ln(x) + %G"), a, b);
        } else if (b == 0.0) {
            if (a == 1.0)
                s = _T("y = ln(x)");
            else
                s.Format(_T("y = %G ln(x)"), a);
        } else {
            if (a == 0.0)
                s.Format(_T("y = -%G"), -b);
            else if (a == 1.0)
                s.Format(_T("y = ln(x) - %G"), -b);
            else
                s.Format(_T("y = %G ln(x) - %G"), a, -b);
        }
        break;
    case TrendPolynomial: {
        s = _T("y = ");
        BOOL bFirst = TRUE;
        for (INT_PTR i = 0; i < nCount; ++i) {
            const double c = m_arCoefficients[i];
            const int p = (int)(nCount - 1 - i);
            if (c == 0.0) continue;
            CString term;
            const TCHAR* sign = bFirst ? _T("") : (c > 0.0 ? _T(" + ") : _T(" - "));
            const double v = bFirst ? c : fabs(c);
            if (p >= 2)
                term.Format(_T("%s%.5G x^%d"), sign, v, p);
            else if (p == 1)
                term.Format(_T("%s%.5G x"), sign, v);
            else
                term.Format(_T("%s%.5G"), sign, v);
            s += term;
            bFirst = FALSE;
        }
        break;
    }
    case TrendPower:
        if (a == 1.0) {
            if (b == 1.0)
                s = _T("y = x");
            else if (b == 0.0)
                s = _T("y = 1");
            else
                s.Format(_T("y = x^%G"), b);
        } else {
            if (b == 1.0)
                s.Format(_T("y = %G x"), a);
            else if (b == 0.0)
                s.Format(_T("y = %G"), a);
            else
                s.Format(_T("y = %G x^%G"), a, b);
        }
        break;
    default: break;
    }
    return s;
}

// --- the drawn points ------------------------------------------------------------

void CQelPChartTrendFormula::Generate() {
    m_points.RemoveAll();
    CQelPChartSeries* pParent = m_pParentSeries;
    if (pParent == NULL) return;
    CQelPChartAxis* pX = pParent->GetRelatedAxis(CQelPChartSeries::AxisX);
    CQelPChartAxis* pY = pParent->GetRelatedAxis(CQelPChartSeries::AxisY);
    CQelPChartVisualObject* pChart = pParent->GetChart();
    if (pX == NULL || pY == NULL || pChart == NULL) return;
    pParent->ResetMinMaxValues();
    Calculate();
    double dblMin = pX->m_dblMinDisplayedValue, dblMax = pX->m_dblMaxDisplayedValue;
    if (pX->IsBetweenTicks()) dblMin -= pX->GetValueStep();
    const BOOL bPolar = pX->IsKindOf(RUNTIME_CLASS(CQelPChartAxisPolarX));
    double dblSpan = bPolar && !pX->IsNumeric() ? 360.0 : dblMax - dblMin;
    const BOOL bOwnRange = m_dblRangeStart != m_dblRangeEnd;
    if (bOwnRange) {
        dblMin = m_dblRangeStart, dblMax = m_dblRangeEnd;
        pParent->UpdateMinMaxValues(CQelPChartValue(m_dblRangeStart), CQelPChartValue::ComponentX, -1);
        pParent->UpdateMinMaxValues(CQelPChartValue(m_dblRangeEnd), CQelPChartValue::ComponentX, -1);
        if (!bPolar) dblSpan = m_dblRangeEnd - m_dblRangeStart;
    } else {
        for (int i = 0; i < GetInputSeriesCount(); ++i) {
            CQelPChartSeries* pInput = GetInputSeries(i);
            if (pInput != NULL && !pInput->HasXValues()) {
                dblMin = 1.0, dblMax = pInput->GetDataPointCount();
                break;
            }
        }
    }
    const double dblLength = fabs(pX->GetAxisLength());
    const double dblStep = dblLength != 0.0 ? dblSpan / dblLength : (dblMax - dblMin) / 10.0;
    CQelPChartSeries* pMapper = GetInputSeries(0) != NULL ? GetInputSeries(0) : pParent;
    const BOOL bGrowing = pParent->IsRunning() && pParent->m_nAnimationStyle == 2;
    const double dblGrowth = pParent->GetAnimationValue();
    auto add = [&](double x, CQelPChartValue value, BOOL bScale) {
        pParent->UpdateMinMaxValues(value, CQelPChartValue::ComponentY, -1);
        if (value.empty) return;
        if (bGrowing && bScale) value.value *= dblGrowth;
        CQelPChartValueArray values;
        values.SetAtGrow(CQelPChartValue::ComponentY, NULL, FALSE, value.value);
        values.SetAtGrow(CQelPChartValue::ComponentX, NULL, FALSE, x);
        BOOL bEmpty = FALSE;
        const CQelPPoint pt = pChart->ScreenPointFromChartData(values, 0, bEmpty, pMapper);
        if (!bEmpty) m_points.Add(pt);
    };
    if (m_nTrendType == TrendLinear && !pY->IsLogarithmic() && !IsKindOf(RUNTIME_CLASS(CQelPChartVirtualFormula))) {
        add(dblMin, GetValue(dblMin), FALSE);
        add(dblMax, GetValue(dblMax), TRUE);
        return;
    }
    const double s = fabs(dblStep);
    if (s == 0.0 || !(dblMax >= dblMin)) return;
    const long long nSteps = (long long)((dblMax - dblMin) / s);
    for (long long k = 0; k <= nSteps; ++k) {
        const double x = dblMin + k * s;
        if (x >= dblMax) break;
        add(x, GetValue(x), TRUE);
    }
    add(dblMax, GetValue(dblMax), TRUE);
}
