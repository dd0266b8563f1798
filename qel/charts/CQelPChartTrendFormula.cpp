#include <algorithm>
#include <float.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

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
      m_dblScaleX(1.0),
      m_dblFitFirstX(0.0),
      m_dblFitLastX(0.0),
      m_dblFitScaleY(0.0),
      m_dblFitLowY(0.0),
      m_dblFitHighY(0.0) {}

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
    m_dblFitFirstX = pTrend->m_dblFitFirstX;
    m_dblFitLastX = pTrend->m_dblFitLastX;
    m_dblFitScaleY = pTrend->m_dblFitScaleY;
    m_dblFitLowY = pTrend->m_dblFitLowY;
    m_dblFitHighY = pTrend->m_dblFitHighY;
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
    m_dblFitScaleY = 0.0;
    m_dblFitLowY = m_dblFitHighY = 0.0;
    switch (m_nTrendType) {
    case TrendLinear: CalcLinear(); break;
    case TrendExponential: CalcExponential(); break;
    case TrendLogarithmic: CalcLogarithmic(); break;
    case TrendPolynomial: CalcPolynomial(); break;
    case TrendPower: CalcPower(); break;
    default: break;
    }
    // What the equation text is checked against.
    CArray<double, double> arX, arY;
    if (m_arCoefficients.GetSize() == 0 || !CollectInput(arX, arY)) return;
    double dblFirst = 0.0, dblLast = 0.0, dblScale = 0.0, dblLow = 0.0, dblHigh = 0.0;
    for (INT_PTR i = 0; i < arX.GetSize(); ++i) {
        dblFirst = i == 0 ? arX[i] : std::min(dblFirst, arX[i]);
        dblLast = i == 0 ? arX[i] : std::max(dblLast, arX[i]);
        dblLow = i == 0 ? arY[i] : std::min(dblLow, arY[i]);
        dblHigh = i == 0 ? arY[i] : std::max(dblHigh, arY[i]);
        dblScale = std::max(dblScale, fabs(arY[i]));
    }
    if (!isfinite(dblScale) || !isfinite(dblLast - dblFirst) || !isfinite(dblHigh - dblLow)) return;
    m_dblFitFirstX = dblFirst;
    m_dblFitLastX = dblLast;
    m_dblFitScaleY = dblScale;
    m_dblFitLowY = dblLow;
    m_dblFitHighY = dblHigh;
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
    // Equal values are fitted by their constant; the reflections would leave
    // rounding noise in the higher powers.
    BOOL bFlat = TRUE;
    for (int k = 1; k < n && bFlat; ++k) bFlat = arY[k] == arY[0];
    if (bFlat) {
        centred[0] = arY[0];
        for (int i = 1; i < m; ++i) centred[i] = 0.0;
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

namespace {
// A number as an equation shows it with the given significant digits, read back.
double Shown(double dblValue, int nDigits) {
    char sz[48];
    snprintf(sz, sizeof sz, "%.*G", nDigits, dblValue);
    return strtod(sz, NULL);
}
// The digits the usual equation of a type shows.
int UsualDigits(int nType) { return nType == CQelPChartTrendFormula::TrendPolynomial ? 5 : 6; }
// The places where an equation is compared with its curve.
const int kEquationProbes = 65;
// An equation draws the curve the chart shows where it is this close to it,
// relative to the larger of the shown extent (the least height of the value
// axis, which takes in the data and the curve) and the value there: a tenth
// of a pixel on a plot 1000 pixels high.
const long double kEquationTolerance = 1e-4L;
// A flat curve through flat data has no extent to be seen against: the
// axis spans some units round the level, so its equation gives the level to
// 1e-7 of it, every digit the data state.
const long double kFlatEquationTolerance = 1e-7L;
// A fitted polynomial's term that adds less than this part of the data's
// scale is rounding left over from the fit, and not shown.
const double kNegligibleTerm = 1e-12;
}  // namespace

double CQelPChartTrendFormula::EquationX0() const {
    if (m_dblFitScaleY == 0.0) return 0.0;
    const double dblMean = (m_dblFitFirstX + m_dblFitLastX) / 2.0;
    const double dblSpan = m_dblFitLastX - m_dblFitFirstX;
    if (dblSpan <= 0.0) return Shown(dblMean, 6);
    // The mean rounded to a power of ten at most a tenth of the span.
    const double dblUnit = pow(10.0, floor(log10(dblSpan / 10.0)));
    return Shown(floor(dblMean / dblUnit + 0.5) * dblUnit, 15);
}

void CQelPChartTrendFormula::ShiftedPolynomial(double dblX0, CArray<long double, long double>& arShifted) const {
    // Horner's scheme over t = (x - centre) / scale = u / scale + (x0 - centre) / scale, u = x - x0.
    const INT_PTR m = m_arCentred.GetSize();
    arShifted.SetSize(m);
    if (m == 0) return;
    const long double c0 = ((long double)dblX0 - m_dblCentreX) / m_dblScaleX, c1 = 1.0L / m_dblScaleX;
    for (INT_PTR i = 0; i < m; ++i) arShifted[i] = 0.0L;
    arShifted[0] = m_arCentred[m - 1];
    for (INT_PTR i = m - 2; i >= 0; --i) {
        for (INT_PTR p = m - 1; p >= 1; --p) arShifted[p] = arShifted[p] * c0 + arShifted[p - 1] * c1;
        arShifted[0] = arShifted[0] * c0 + m_arCentred[i];
    }
}

double CQelPChartTrendFormula::ShownTerm(double dblCoefficient, int nPower, int nDigits, double dblX0) const {
    if (m_dblFitScaleY > 0.0 && nPower > 0) {
        // What the term adds at most where the equation is checked.
        const double dblSpan = m_dblFitLastX - m_dblFitFirstX;
        const double dblReach =
            std::max(fabs(m_dblFitFirstX - dblSpan / 2.0 - dblX0), fabs(m_dblFitLastX + dblSpan / 2.0 - dblX0));
        if (fabs(dblCoefficient) * pow(dblReach, nPower) <= kNegligibleTerm * m_dblFitScaleY) return 0.0;
    }
    return Shown(dblCoefficient, nDigits);
}

long double CQelPChartTrendFormula::EquationValue(long double x, int nDigits, BOOL bAroundX0) const {
    const INT_PTR nCount = m_arCoefficients.GetSize();
    const long double a = Shown(nCount > 0 ? m_arCoefficients[0] : 0.0, nDigits);
    const long double b = Shown(nCount > 1 ? m_arCoefficients[1] : 0.0, nDigits);
    switch (m_nTrendType) {
    case TrendLinear: return a * x + b;
    case TrendLogarithmic: return a * logl(x) + b;
    case TrendPower: return a * powl(x, b);
    case TrendExponential:
        if (bAroundX0 && m_arCentred.GetSize() == 2) {
            const double x0 = EquationX0();
            const long double factor = expl(m_arCentred[0] + (long double)m_arCentred[1] * (x0 - m_dblCentreX));
            return Shown((double)factor, nDigits) * expl(Shown(m_arCentred[1], nDigits) * (x - x0));
        }
        return a * expl(b * x);
    case TrendPolynomial: {
        long double y = 0.0L;
        if (bAroundX0 && m_arCentred.GetSize() > 0) {
            const double x0 = EquationX0();
            CArray<long double, long double> arShifted;
            ShiftedPolynomial(x0, arShifted);
            for (INT_PTR i = arShifted.GetSize() - 1; i >= 0; --i)
                y = y * (x - x0) + ShownTerm((double)arShifted[i], (int)i, nDigits, x0);
            return y;
        }
        for (INT_PTR i = 0; i < nCount; ++i)
            y = y * x + ShownTerm(m_arCoefficients[i], (int)(nCount - 1 - i), nDigits, 0.0);
        return y;
    }
    default: return 0.0L;
    }
}

double CQelPChartTrendFormula::ShownExtent() const {
    double dblLow = m_dblFitLowY, dblHigh = m_dblFitHighY;
    const double dblSpan = m_dblFitLastX - m_dblFitFirstX;
    for (int k = 0; k < kEquationProbes; ++k) {
        const CQelPChartValue curve = GetValue(m_dblFitFirstX + dblSpan * k / (kEquationProbes - 1));
        if (curve.empty || !isfinite(curve.value)) continue;
        dblLow = std::min(dblLow, curve.value);
        dblHigh = std::max(dblHigh, curve.value);
    }
    return dblHigh - dblLow;
}

BOOL CQelPChartTrendFormula::EquationHolds(int nDigits, BOOL bAroundX0, double dblExtent,
                                           long double dblTolerance) const {
    const double dblSpan = m_dblFitLastX - m_dblFitFirstX;
    const double dblFirst = m_dblFitFirstX - dblSpan / 2.0;
    for (int k = 0; k < kEquationProbes; ++k) {
        const double x = dblFirst + 2.0 * dblSpan * k / (kEquationProbes - 1);
        const CQelPChartValue curve = GetValue(x);
        if (curve.empty) continue;
        const long double dblError = fabsl(EquationValue(x, nDigits, bAroundX0) - curve.value);
        // A comparison that is not a number fails too.
        if (!(dblError <= dblTolerance * std::max(dblExtent, fabs(curve.value)))) return FALSE;
    }
    return TRUE;
}

CString CQelPChartTrendFormula::GetFormulaText() const {
    const int nUsual = UsualDigits(m_nTrendType);
    if (m_dblFitScaleY == 0.0 || m_arCoefficients.GetSize() == 0) return FormatEquation(nUsual, FALSE);
    double dblExtent = ShownExtent();
    long double dblTolerance = kEquationTolerance;
    if (!(dblExtent > 0.0)) dblExtent = m_dblFitScaleY, dblTolerance = kFlatEquationTolerance;
    for (int nDigits = nUsual; nDigits <= DBL_DECIMAL_DIG; ++nDigits)
        if (EquationHolds(nDigits, FALSE, dblExtent, dblTolerance)) return FormatEquation(nDigits, FALSE);
    const BOOL bAround = (m_nTrendType == TrendExponential && m_arCentred.GetSize() == 2) ||
                         (m_nTrendType == TrendPolynomial && m_arCentred.GetSize() > 0);
    if (bAround)
        for (int nDigits = nUsual; nDigits <= DBL_DECIMAL_DIG; ++nDigits)
            if (EquationHolds(nDigits, TRUE, dblExtent, dblTolerance)) return FormatEquation(nDigits, TRUE);
    return FormatEquation(DBL_DECIMAL_DIG, bAround);
}

CString CQelPChartTrendFormula::FormatEquation(int nDigits, BOOL bAroundX0) const {
    const INT_PTR nCount = m_arCoefficients.GetSize();
    const double a = nCount > 0 ? m_arCoefficients[0] : 0.0;
    const double b = nCount > 1 ? m_arCoefficients[1] : 0.0;
    const int d = nDigits;
    CString s;
    switch (m_nTrendType) {
    case TrendLinear:
        if (b > 0.0) {
            if (a == 1.0)
                s.Format(_T("y = x + %.*G"), d, b);
            else if (a == 0.0)
                s.Format(_T("y = %.*G"), d, b);
            else
                s.Format(_T("y = %.*G x + %.*G"), d, a, d, b);
        } else if (b == 0.0) {
            if (a == 0.0)
                s = _T("y = 0");
            else
                s.Format(_T("y = %.*G x"), d, a);
        } else {
            if (a == 1.0)
                s.Format(_T("y = x - %.*G"), d, -b);
            else if (a == 0.0)
                s.Format(_T("y = %.*G"), d, b);
            else
                s.Format(_T("y = %.*G x - %.*G"), d, a, d, -b);
        }
        break;
    case TrendExponential:
        if (bAroundX0) {
            // y = A e^(b (x - x0)), A the curve's value at x0.
            const double x0 = EquationX0();
            const double dblFactor = exp(m_arCentred[0] + m_arCentred[1] * (x0 - m_dblCentreX));
            if (m_arCentred[1] == 0.0)
                s.Format(_T("y = %.*G"), d, dblFactor);
            else
                s.Format(_T("y = %.*G e^%.*G(x %c %.15G)"), d, dblFactor, d, m_arCentred[1], x0 < 0.0 ? '+' : '-',
                         fabs(x0));
        } else if (b == 0.0)
            s.Format(_T("y = %.*G"), d, a);
        else if (a == 1.0)
            s.Format(_T("y = e^%.*Gx"), d, b);
        else
            s.Format(_T("y = %.*G e^%.*Gx"), d, a, d, b);
        break;
    case TrendLogarithmic:
        if (b > 0.0) {
            if (a == 0.0)
                s.Format(_T("y = %.*G"), d, b);
            else if (a == 1.0)
                s.Format(_T("y = ln(x) + %.*G"), d, b);
            else
                s.Format(_T("y = %.*G ln(x) + %.*G"), d, a, d, b);
        } else if (b == 0.0) {
            if (a == 1.0)
                s = _T("y = ln(x)");
            else
                s.Format(_T("y = %.*G ln(x)"), d, a);
        } else {
            if (a == 0.0)
                s.Format(_T("y = -%.*G"), d, -b);
            else if (a == 1.0)
                s.Format(_T("y = ln(x) - %.*G"), d, -b);
            else
                s.Format(_T("y = %.*G ln(x) - %.*G"), d, a, d, -b);
        }
        break;
    case TrendPolynomial: {
        // Around x0 each power is of "(x - x0)"; the terms are those of the
        // usual form, highest power first, zero coefficients left out.
        CArray<double, double> arTerms;
        CString strX = _T("x");
        const double x0 = bAroundX0 ? EquationX0() : 0.0;
        if (bAroundX0) {
            CArray<long double, long double> arShifted;
            ShiftedPolynomial(x0, arShifted);
            for (INT_PTR i = arShifted.GetSize() - 1; i >= 0; --i) arTerms.Add((double)arShifted[i]);
            strX.Format(_T("(x %c %.15G)"), x0 < 0.0 ? '+' : '-', fabs(x0));
        } else
            arTerms.Copy(m_arCoefficients);
        s = _T("y = ");
        BOOL bFirst = TRUE;
        for (INT_PTR i = 0; i < arTerms.GetSize(); ++i) {
            const double c = arTerms[i];
            const int p = (int)(arTerms.GetSize() - 1 - i);
            if (ShownTerm(c, p, d, x0) == 0.0) continue;
            CString term;
            const TCHAR* sign = bFirst ? _T("") : (c > 0.0 ? _T(" + ") : _T(" - "));
            const double v = bFirst ? c : fabs(c);
            if (p >= 2)
                term.Format(_T("%s%.*G %s^%d"), sign, d, v, (LPCTSTR)strX, p);
            else if (p == 1)
                term.Format(_T("%s%.*G %s"), sign, d, v, (LPCTSTR)strX);
            else
                term.Format(_T("%s%.*G"), sign, d, v);
            s += term;
            bFirst = FALSE;
        }
        if (bFirst) s += _T("0");
        break;
    }
    case TrendPower:
        if (a == 1.0) {
            if (b == 1.0)
                s = _T("y = x");
            else if (b == 0.0)
                s = _T("y = 1");
            else
                s.Format(_T("y = x^%.*G"), d, b);
        } else {
            if (b == 1.0)
                s.Format(_T("y = %.*G x"), d, a);
            else if (b == 0.0)
                s.Format(_T("y = %.*G"), d, a);
            else
                s.Format(_T("y = %.*G x^%.*G"), d, a, d, b);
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
