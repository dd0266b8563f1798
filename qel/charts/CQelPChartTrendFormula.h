// CQelPChartTrendFormula: a trend curve over the first input series: its type
// (0 linear, 1 exponential, 2 logarithmic, 3 polynomial, 4 power), its
// coefficients (a and b; for a polynomial from the highest power down), an
// own X range, the polynomial order and the points generated for drawing.
//
// This class carries the formula's data, its copy, the least-squares fits,
// the equation text, the value of the curve at an X and the generation of
// the drawn points through the chart's axes.
#pragma once
#include "CQelPChartBaseFormula.h"
#include "CQelPChartValue.h"
#include "CQelPPointsArray.h"

class CQelPChartTrendFormula : public CQelPChartBaseFormula {
    DECLARE_DYNCREATE(CQelPChartTrendFormula)

public:
    enum TrendType {
        TrendNone = -1,
        TrendLinear = 0,
        TrendExponential = 1,
        TrendLogarithmic = 2,
        TrendPolynomial = 3,
        TrendPower = 4,
    };

    CQelPChartTrendFormula();

    // The drawn points in the parent's axes, the parent's ranges following
    // the values: a linear curve on a linear Y axis as its two ends, other
    // curves sampled one pixel apart, the last point exactly at the range's
    // end. The X range is the X axis' scale, the own range when it is set,
    // or 1 to the point count of an input series without X values. While
    // the parent grows, a two-point linear curve scales its value at the end
    // and a sampled curve every value.
    void Generate() override;
    BOOL HasPointsArray() const override { return TRUE; }
    // A trend source adds its type, X range, order and coefficients.
    void CopyFrom(const CQelPChartBaseFormula& src) override;
    // The curve's equation ("y = 0.9 x + 1.3"); empty for an unknown type.
    // A fitted curve's coefficients are shown with the usual %G digits (six,
    // five for a polynomial) whenever that equation draws the curve the
    // chart shows: within 1e-4 of the height the data and the curve take
    // (a tenth of a pixel on a plot 1000 pixels high; 1e-7 of the level for
    // a flat curve through flat data) over the data's X range and half that
    // range beyond either end. Otherwise the usual text would describe
    // another curve than the one drawn: more digits are shown, as few as
    // keep it within that, and where no number of digits does (a
    // polynomial over X far from 0, an exponential whose factor a is out of
    // the range of a double) the equation is written around a round X near
    // the data's mean: "y = 3 (x - 190000)^2 + 1", "y = 2.5 e^0.01(x - 56000)".
    virtual CString GetFormulaText() const;
    // A value the formula supplies itself, asked before the curve; none here.
    virtual BOOL GetCustomValue(double dblX, CQelPChartValue& value) const;
    // The least-squares fit of the type over the first input series (x its
    // point's X value when it has X values, else index + 1). A fit whose
    // denominator is 0 (one usable point, equal X values, none left after
    // the points a type leaves out) keeps no coefficients: no curve.
    // The sums are taken around the mean of the X values, so X values far
    // from 0 (time stamps) keep their digits; linear and polynomial curves
    // and exponential curves are also evaluated around that mean.
    virtual void Calculate();
    virtual void CalcLinear();
    virtual void CalcLogarithmic();
    virtual void CalcExponential();
    virtual void CalcPower();
    // Degree min(order, n - 1, 6) (1 for an order of 0 or less), fitted by
    // an orthogonal (Householder) factorisation in x scaled to [-1, 1]
    // around the mean; none below 2 points or for a singular system.
    virtual void CalcPolynomial();
    // The curve at x; empty without coefficients, for an unknown type, for
    // x = 0 on a logarithmic curve and where the result is not a number.
    virtual CQelPChartValue GetValue(double dblX) const;

    int GetTrendType() const { return m_nTrendType; }
    void SetTrendType(int nType) { m_nTrendType = nType; }
    int GetPolynomialOrder() const { return m_nPolynomialOrder; }
    void SetPolynomialOrder(int nOrder) { m_nPolynomialOrder = nOrder; }
    // The own X range; used only when start and end differ.
    void GetRange(double& dblStart, double& dblEnd) const {
        dblStart = m_dblRangeStart;
        dblEnd = m_dblRangeEnd;
    }
    void SetRange(double dblStart, double dblEnd) {
        m_dblRangeStart = dblStart;
        m_dblRangeEnd = dblEnd;
    }
    // The given coefficients replace the fitted curve.
    void SetCoefficients(const CArray<double, double>& arCoefficients) {
        m_arCoefficients.Copy(arCoefficients);
        m_arCentred.RemoveAll();
        m_dblFitScaleY = 0.0;
        m_dblFitLowY = m_dblFitHighY = 0.0;
    }
    const CArray<double, double>& GetCoefficients() const { return m_arCoefficients; }
    CQelPPointsArray& GetPoints() { return m_points; }
    const CQelPPointsArray& GetPoints() const { return m_points; }

protected:
    // The (x, y) pairs of the first input series; FALSE without one.
    BOOL CollectInput(CArray<double, double>& arX, CArray<double, double>& arY) const;
    // a and b of y = a g + b from the sums of the pairs kept; FALSE when the
    // denominator is 0 or nothing is kept.
    static BOOL FitLine(const CArray<double, double>& arG, const CArray<double, double>& arL, double& a, double& b);
    // The same fit as a slope and the means of both lists.
    static BOOL FitLineCentred(const CArray<double, double>& arG, const CArray<double, double>& arL, double& dblSlope,
                               double& dblMeanG, double& dblMeanL);
    // The equation with the given significant digits, in the usual form or
    // around a round X near the data's mean (exponential and polynomial).
    CString FormatEquation(int nDigits, BOOL bAroundX0) const;
    // How far the chart shows the curve and the data stretch up and down:
    // the data's Y extent with the curve's over the data's X range; 0 for a
    // flat curve through flat data.
    double ShownExtent() const;
    // Whether that equation, read back, draws the fitted curve as the chart
    // shows it: within the tolerance, relative to the larger of the shown
    // extent and the value.
    BOOL EquationHolds(int nDigits, BOOL bAroundX0, double dblExtent, long double dblTolerance) const;
    // The equation's value at x as a reader computes it from its text.
    long double EquationValue(long double x, int nDigits, BOOL bAroundX0) const;
    // A polynomial coefficient as the equation shows it (around x0): 0 for
    // a fitted term too small to change the curve.
    double ShownTerm(double dblCoefficient, int nPower, int nDigits, double dblX0) const;
    // The round X near the data's mean an equation is written around, as
    // shown, and the polynomial's coefficients in powers of (x - it).
    double EquationX0() const;
    void ShiftedPolynomial(double dblX0, CArray<long double, long double>& arShifted) const;

    int m_nTrendType;
    CQelPPointsArray m_points;  // screen points of the parent's axes
    CArray<double, double> m_arCoefficients;
    double m_dblRangeStart;
    double m_dblRangeEnd;
    int m_nPolynomialOrder;
    // The last linear or polynomial fit as coefficients of t = (x - centre) /
    // scale, lowest power first (an exponential fit: the mean of ln y and the
    // slope); GetValue uses them while they are kept, since the coefficients
    // of powers of x lose the digits of X values far from 0.
    CArray<double, double> m_arCentred;
    double m_dblCentreX;
    double m_dblScaleX;
    // The X range of the points the last fit used and the largest |y| among
    // them; a scale of 0 marks coefficients not fitted here (none, or given).
    double m_dblFitFirstX;
    double m_dblFitLastX;
    double m_dblFitScaleY;
    double m_dblFitLowY;   // the data's smallest Y
    double m_dblFitHighY;  // and its largest
};
