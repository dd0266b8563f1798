// Trend fits against hand-computed least squares, and their equations.
#include <windows.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <math.h>
#include <string>
#include <vector>

#include "CQelPChartAxis.h"
#include "CQelPChartSeries.h"
#include "CQelPChartTrendFormula.h"
#include "CQelPChartVisualObject.h"
#include "ChartPlotAxes.h"

namespace {

// A trend over an input series of the given (x, y) points.
class ChartTrendFit : public ::testing::Test {
protected:
    void Input(const std::vector<std::pair<double, double>>& points) {
        for (const auto& p : points) input.AddDataPoint(p.second, p.first);
        trend.SetInputSeries(&input);
    }
    void Fit(int type, int order = 0) {
        trend.SetTrendType(type);
        trend.SetPolynomialOrder(order);
        trend.Calculate();
    }
    const CArray<double, double>& C() const { return trend.GetCoefficients(); }
    CString Text(int type, std::vector<double> coefficients) {
        CArray<double, double> c;
        for (double v : coefficients) c.Add(v);
        trend.SetTrendType(type);
        trend.SetCoefficients(c);
        return trend.GetFormulaText();
    }
    CQelPChartVisualObject chart;
    CQelPChartSeries input{&chart, 1, 1};
    CQelPChartTrendFormula trend;
};

TEST_F(ChartTrendFit, ALinearFitOfFivePoints) {
    Input({{1, 2}, {2, 3}, {3, 5}, {4, 4}, {5, 6}});
    Fit(CQelPChartTrendFormula::TrendLinear);
    ASSERT_EQ(2, C().GetSize());
    EXPECT_NEAR(0.9, C()[0], 1e-12);
    EXPECT_NEAR(1.3, C()[1], 1e-12);
    EXPECT_EQ(CString(_T("y = 0.9 x + 1.3")), trend.GetFormulaText());
}

// Ordinary data keeps the usual six significant digits: the rounding of
// 2/3 is 2.2e-7 of the data's scale, well within the agreement an equation
// is held to.
TEST_F(ChartTrendFit, OrdinaryDataShowsTheUsualSixDigits) {
    Input({{1, 1}, {2, 2}, {3, 2}});
    Fit(CQelPChartTrendFormula::TrendLinear);
    EXPECT_EQ(CString(_T("y = 0.5 x + 0.666667")), trend.GetFormulaText());
}

// Ordinary fits of every kind are written with the usual %G digits (%.5G
// for a polynomial): those draw the curve the chart shows to far less than
// a pixel. A power fit through two points, (1, 205.2206) and (10, 33.85),
// reads "y = 205.221 x^-0.782777".
TEST_F(ChartTrendFit, OrdinaryFitsOfEveryKindReadInTheUsualDigits) {
    const double a = 205.2206, b = -0.7827773;
    struct Case {
        int type;
        int order;
        std::vector<std::pair<double, double>> points;
    } const cases[] = {
        {CQelPChartTrendFormula::TrendPower, 0, {{1.0, a}, {10.0, a * pow(10.0, b)}}},
        {CQelPChartTrendFormula::TrendLinear, 0, {{1, 3.1}, {2, 4.7}, {3, 7.3}, {4, 8.2}, {5, 11.9}}},
        {CQelPChartTrendFormula::TrendExponential, 0, {{1, 2.9}, {2, 8.3}, {3, 19.6}, {4, 61.0}, {5, 147.2}}},
        {CQelPChartTrendFormula::TrendLogarithmic, 0, {{1, 0.4}, {2, 3.1}, {3, 4.0}, {4, 5.3}, {5, 5.7}}},
        {CQelPChartTrendFormula::TrendPolynomial, 3, {{1, 2.0}, {2, 7.7}, {3, 9.1}, {4, 6.6}, {5, 8.8}, {6, 17.3}}},
    };
    for (const Case& c : cases) {
        input.RemoveAllDataPoints();
        Input(c.points);
        Fit(c.type, c.order);
        ASSERT_GE(C().GetSize(), 2) << c.type;
        CString expected;
        switch (c.type) {
        case CQelPChartTrendFormula::TrendPower: expected.Format(_T("y = %G x^%G"), C()[0], C()[1]); break;
        case CQelPChartTrendFormula::TrendLinear: expected.Format(_T("y = %G x + %G"), C()[0], C()[1]); break;
        case CQelPChartTrendFormula::TrendExponential: expected.Format(_T("y = %G e^%Gx"), C()[0], C()[1]); break;
        case CQelPChartTrendFormula::TrendLogarithmic: expected.Format(_T("y = %G ln(x) + %G"), C()[0], C()[1]); break;
        default: {
            // Highest power first: x^3, x^2, x and the constant, here all
            // of them non-zero.
            ASSERT_EQ(4, C().GetSize());
            expected.Format(_T("y = %.5G x^3"), C()[0]);
            const TCHAR* const suffixes[] = {_T(" x^2"), _T(" x"), _T("")};
            for (int i = 1; i < 4; ++i) {
                CString term;
                term.Format(_T(" %c %.5G%s"), C()[i] < 0.0 ? _T('-') : _T('+'), fabs(C()[i]), suffixes[i - 1]);
                expected += term;
            }
        }
        }
        EXPECT_EQ(expected, trend.GetFormulaText()) << c.type;
    }
    input.RemoveAllDataPoints();
    Input({{1.0, a}, {10.0, a * pow(10.0, b)}});
    Fit(CQelPChartTrendFormula::TrendPower);
    EXPECT_EQ(CString(_T("y = 205.221 x^-0.782777")), trend.GetFormulaText());
}

TEST_F(ChartTrendFit, AnExponentialFitLeavesOutValuesNotAboveZero) {
    Input({{1, 2 * exp(0.5)}, {2, 2 * exp(1.0)}, {3, 2 * exp(1.5)}, {4, 2 * exp(2.0)}, {5, 0.0}, {6, -3.0}});
    Fit(CQelPChartTrendFormula::TrendExponential);
    ASSERT_EQ(2, C().GetSize());
    EXPECT_NEAR(2.0, C()[0], 1e-9);
    EXPECT_NEAR(0.5, C()[1], 1e-9);
    EXPECT_EQ(CString(_T("y = 2 e^0.5x")), trend.GetFormulaText());
}

TEST_F(ChartTrendFit, ALogarithmicFitIsEmptyAtZeroAndBelow) {
    Input({{1, 1}, {2, 2 * log(2.0) + 1}, {4, 2 * log(4.0) + 1}, {8, 2 * log(8.0) + 1}});
    Fit(CQelPChartTrendFormula::TrendLogarithmic);
    ASSERT_EQ(2, C().GetSize());
    EXPECT_NEAR(2.0, C()[0], 1e-9);
    EXPECT_NEAR(1.0, C()[1], 1e-9);
    EXPECT_EQ(CString(_T("y = 2 ln(x) + 1")), trend.GetFormulaText());
    EXPECT_TRUE(trend.GetValue(0.0).empty);
    EXPECT_TRUE(trend.GetValue(-1.0).empty);
}

TEST_F(ChartTrendFit, APowerFitOfThreeXSquared) {
    Input({{1, 3}, {2, 12}, {3, 27}, {4, 48}});
    Fit(CQelPChartTrendFormula::TrendPower);
    ASSERT_EQ(2, C().GetSize());
    EXPECT_NEAR(3.0, C()[0], 1e-9);
    EXPECT_NEAR(2.0, C()[1], 1e-9);
    EXPECT_EQ(CString(_T("y = 3 x^2")), trend.GetFormulaText());
}

TEST_F(ChartTrendFit, APolynomialOfOrderTwoFindsItsCoefficients) {
    std::vector<std::pair<double, double>> points;
    for (int x = 1; x <= 6; ++x) points.push_back({x, 3.0 * x * x - 2.0 * x + 1.0});
    Input(points);
    Fit(CQelPChartTrendFormula::TrendPolynomial, 2);
    ASSERT_EQ(3, C().GetSize());
    EXPECT_NEAR(3.0, C()[0], 1e-9);
    EXPECT_NEAR(-2.0, C()[1], 1e-9);
    EXPECT_NEAR(1.0, C()[2], 1e-9);
}

TEST_F(ChartTrendFit, ThePolynomialDegreeIsCappedBySixAndByThePoints) {
    struct Case {
        int points;
        INT_PTR coefficients;  // degree + 1, 0 for no fit
    } const cases[] = {{20, 7}, {3, 3}, {1, 0}};
    for (const Case& c : cases) {
        input.RemoveAllDataPoints();
        std::vector<std::pair<double, double>> points;
        for (int x = 1; x <= c.points; ++x) points.push_back({x, sin((double)x)});
        Input(points);
        Fit(CQelPChartTrendFormula::TrendPolynomial, 9);
        EXPECT_EQ(c.coefficients, C().GetSize()) << c.points;
    }
}

TEST_F(ChartTrendFit, FitsWithAZeroDenominatorDrawNoCurve) {
    Input({{2, 5}});
    const int kTypes[] = {CQelPChartTrendFormula::TrendLinear, CQelPChartTrendFormula::TrendExponential,
                          CQelPChartTrendFormula::TrendLogarithmic, CQelPChartTrendFormula::TrendPower};
    for (int type : kTypes) {
        Fit(type);
        EXPECT_EQ(0, C().GetSize()) << type;
        EXPECT_TRUE(trend.GetValue(2.0).empty) << type;
    }
    // Equal X values.
    input.RemoveAllDataPoints();
    Input({{2, 5}, {2, 7}});
    Fit(CQelPChartTrendFormula::TrendLinear);
    EXPECT_EQ(0, C().GetSize());
    // Nothing left after the points a type leaves out.
    input.RemoveAllDataPoints();
    Input({{1, -1}, {2, -2}});
    Fit(CQelPChartTrendFormula::TrendExponential);
    EXPECT_EQ(0, C().GetSize());
}

// X values far from 0 (time stamps, sample numbers): the fit keeps the
// digits the offset would cancel.
TEST_F(ChartTrendFit, ALinearFitOverTimeStampsKeepsItsDigits) {
    const double kSlope = 0.125 / 60.0;
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < 50; ++i) points.push_back({1.7e9 + 60.0 * i, 2.5 + 0.125 * i});
    Input(points);
    Fit(CQelPChartTrendFormula::TrendLinear);
    ASSERT_EQ(2, C().GetSize());
    EXPECT_NEAR(kSlope, C()[0], kSlope * 1e-9);
    for (int i : {0, 17, 49, 80}) {
        const double x = 1.7e9 + 60.0 * i, y = 2.5 + 0.125 * i;
        const CQelPChartValue v = trend.GetValue(x);
        ASSERT_FALSE(v.empty) << i;
        EXPECT_NEAR(y, v.value, fabs(y) * 1e-9) << i;
    }
}

TEST_F(ChartTrendFit, PolynomialFitsOverOffsetXHoldTheirValues) {
    struct Case {
        double offset, spacing;
        int order;
    } const cases[] = {{474040.0, 0.5, 3}, {474040.0, 0.5, 6}, {1.7e9, 60.0, 4}, {1e6, 3.0, 5}, {-2.5e5, 1.0, 6}};
    // y = sum of k-th coefficient times u^k, u = (x - offset) / (20 spacing).
    const double kCoefficients[] = {1.5, -2.0, 0.75, 3.0, -1.25, 0.5, 2.0};
    for (const Case& c : cases) {
        input.RemoveAllDataPoints();
        auto truth = [&](double x) {
            const double u = (x - c.offset) / (20.0 * c.spacing);
            double y = 0.0;
            for (int k = c.order; k >= 0; --k) y = y * u + kCoefficients[k];
            return y;
        };
        std::vector<std::pair<double, double>> points;
        for (int i = 0; i < 41; ++i) {
            const double x = c.offset + c.spacing * i;
            points.push_back({x, truth(x)});
        }
        Input(points);
        Fit(CQelPChartTrendFormula::TrendPolynomial, c.order);
        ASSERT_EQ(c.order + 1, C().GetSize()) << c.offset << " order " << c.order;
        for (int i : {0, 7, 20, 33, 40}) {
            const double x = c.offset + c.spacing * i;
            const CQelPChartValue v = trend.GetValue(x);
            ASSERT_FALSE(v.empty);
            EXPECT_NEAR(truth(x), v.value, 1e-6 * std::max(1.0, fabs(truth(x))))
                << c.offset << " order " << c.order << " at " << i;
        }
    }
}

// e^(bx) overflows and a = e^(intercept) underflows for time stamps: the
// curve is evaluated around the mean.
TEST_F(ChartTrendFit, AnExponentialFitOverTimeStampsHasValues) {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < 40; ++i) points.push_back({1.7e9 + 60.0 * i, 2.0 * exp(0.001 * i)});
    Input(points);
    Fit(CQelPChartTrendFormula::TrendExponential);
    ASSERT_EQ(2, C().GetSize());
    EXPECT_NEAR(0.001 / 60.0, C()[1], 1e-9 * 0.001 / 60.0);
    for (int i : {0, 13, 39, 60}) {
        const CQelPChartValue v = trend.GetValue(1.7e9 + 60.0 * i);
        ASSERT_FALSE(v.empty) << i;
        const double y = 2.0 * exp(0.001 * i);
        EXPECT_NEAR(y, v.value, y * 1e-9) << i;
    }
}

// Coefficients set by hand are the curve, whatever was fitted before.
TEST_F(ChartTrendFit, SetCoefficientsReplaceAFittedCurve) {
    Input({{1, 2}, {2, 3}, {3, 5}, {4, 4}, {5, 6}});
    Fit(CQelPChartTrendFormula::TrendLinear);
    CArray<double, double> c;
    c.Add(2.0);
    c.Add(-1.0);
    trend.SetCoefficients(c);
    EXPECT_DOUBLE_EQ(9.0, trend.GetValue(5.0).value);
}

TEST_F(ChartTrendFit, EquationTextsOfEveryKind) {
    EXPECT_EQ(CString(_T("y = x - 2")), Text(CQelPChartTrendFormula::TrendLinear, {1, -2}));
    EXPECT_EQ(CString(_T("y = 2 x")), Text(CQelPChartTrendFormula::TrendLinear, {2, 0}));
    EXPECT_EQ(CString(_T("y = 3")), Text(CQelPChartTrendFormula::TrendLinear, {0, 3}));
    EXPECT_EQ(CString(_T("y = 2 x^2 - 3")), Text(CQelPChartTrendFormula::TrendPolynomial, {2, 0, -3}));
    EXPECT_EQ(CString(_T("y = x")), Text(CQelPChartTrendFormula::TrendPower, {1, 1}));
    EXPECT_EQ(CString(_T("")), Text(7, {1, 1}));
    EXPECT_EQ(CString(_T("y = ln(x) - 4")), Text(CQelPChartTrendFormula::TrendLogarithmic, {1, -4}));
    EXPECT_EQ(CString(_T("y = e^0.25x")), Text(CQelPChartTrendFormula::TrendExponential, {1, 0.25}));
}

// --- accuracy against an independent least-squares fit ---------------------------

// The value of an equation text at x: "y = " followed by sums of products of
// numbers ("%G", with 'E' for the decimal exponent), x, e (Euler's number),
// ln(...), parenthesised sums and powers; "e^0.5x" and "e^0.5(x - 3)" read as
// e raised to the product that follows the caret.
class EquationValue {
public:
    EquationValue(const CString& text, long double x) : m_x(x), m_ok(TRUE) {
        CStringA narrow(text);
        m_text = (LPCSTR)narrow;
        m_pos = 0;
        if (m_text.compare(0, 4, "y = ") != 0) {
            m_ok = FALSE;
            return;
        }
        m_pos = 4;
        m_value = Sum();
        if (m_pos != m_text.size()) m_ok = FALSE;
    }
    BOOL ok() const { return m_ok; }
    long double value() const { return m_value; }

private:
    char Peek() const { return m_pos < m_text.size() ? m_text[m_pos] : '\0'; }
    void SkipBlanks() {
        while (Peek() == ' ') ++m_pos;
    }
    long double Sum() {
        long double v = Product();
        for (;;) {
            const size_t at = m_pos;
            SkipBlanks();
            const char c = Peek();
            if ((c == '+' || c == '-') && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == ' ') {
                m_pos += 2;
                const long double r = Product();
                v = c == '+' ? v + r : v - r;
            } else {
                m_pos = at;
                return v;
            }
        }
    }
    // Factors side by side, separated by one blank or none.
    long double Product() {
        long double v = Power();
        for (;;) {
            const size_t at = m_pos;
            if (Peek() == ' ') ++m_pos;
            const char c = Peek();
            if (c == 'x' || c == 'e' || c == '(' || c == 'l' || isdigit((unsigned char)c) || c == '.')
                v *= Power();
            else {
                m_pos = at;
                return v;
            }
        }
    }
    long double Power() {
        const long double base = Primary();
        if (Peek() != '^') return base;
        ++m_pos;
        // The exponent: a signed number and what stands right after it.
        long double exponent = Primary();
        while (Peek() == 'x' || Peek() == '(') exponent *= Primary();
        return powl(base, exponent);
    }
    long double Primary() {
        const char c = Peek();
        if (c == '-') {
            ++m_pos;
            return -Primary();
        }
        if (c == 'x') {
            ++m_pos;
            return m_x;
        }
        if (c == 'e') {
            ++m_pos;
            return expl(1.0L);
        }
        if (c == '(') {
            ++m_pos;
            const long double v = Sum();
            if (Peek() != ')') m_ok = FALSE;
            ++m_pos;
            return v;
        }
        if (m_text.compare(m_pos, 3, "ln(") == 0) {
            m_pos += 2;
            return logl(Primary());
        }
        const char* start = m_text.c_str() + m_pos;
        char* end = NULL;
        const long double v = strtold(start, &end);
        if (end == start) {
            m_ok = FALSE;
            m_pos = m_text.size();
            return 0.0L;
        }
        m_pos += end - start;
        return v;
    }
    std::string m_text;
    size_t m_pos;
    long double m_x;
    BOOL m_ok;
    long double m_value = 0.0L;
};

// The least-squares fits the trend types make, taken in extended precision
// by the normal equations in X centred and scaled into [-1, 1]: an exponential
// fit is the line through (x, ln y) for y > 0, a polynomial the fit of its
// degree.
class ReferenceFit {
public:
    ReferenceFit(int type, int degree, const std::vector<std::pair<double, double>>& points) : m_type(type) {
        std::vector<long double> xs, ys;
        for (const auto& p : points) {
            if (type == CQelPChartTrendFormula::TrendExponential && p.second <= 0.0) continue;
            xs.push_back(p.first);
            ys.push_back(type == CQelPChartTrendFormula::TrendExponential ? logl(p.second) : p.second);
        }
        const size_t n = xs.size();
        m_mean = 0.0L;
        for (long double x : xs) m_mean += x;
        m_mean /= n;
        m_scale = 0.0L;
        for (long double x : xs) m_scale = std::max(m_scale, fabsl(x - m_mean));
        const int m = type == CQelPChartTrendFormula::TrendExponential ? 2 : degree + 1;
        std::vector<std::vector<long double>> a(m, std::vector<long double>(m + 1, 0.0L));
        for (size_t k = 0; k < n; ++k) {
            const long double t = (xs[k] - m_mean) / m_scale;
            std::vector<long double> powers(2 * m, 1.0L);
            for (int j = 1; j < 2 * m; ++j) powers[j] = powers[j - 1] * t;
            for (int i = 0; i < m; ++i) {
                for (int j = 0; j < m; ++j) a[i][j] += powers[i + j];
                a[i][m] += powers[i] * ys[k];
            }
        }
        // Gauss-Jordan with partial pivoting.
        for (int c = 0; c < m; ++c) {
            int pivot = c;
            for (int r = c + 1; r < m; ++r)
                if (fabsl(a[r][c]) > fabsl(a[pivot][c])) pivot = r;
            std::swap(a[c], a[pivot]);
            for (int r = 0; r < m; ++r) {
                if (r == c) continue;
                const long double f = a[r][c] / a[c][c];
                for (int j = c; j <= m; ++j) a[r][j] -= f * a[c][j];
            }
        }
        for (int i = 0; i < m; ++i) m_coefficients.push_back(a[i][m] / a[i][i]);
    }
    long double At(long double x) const {
        const long double t = (x - m_mean) / m_scale;
        long double v = 0.0L;
        for (size_t i = m_coefficients.size(); i-- > 0;) v = v * t + m_coefficients[i];
        return m_type == CQelPChartTrendFormula::TrendExponential ? expl(v) : v;
    }

private:
    int m_type;
    long double m_mean = 0.0L, m_scale = 1.0L;
    std::vector<long double> m_coefficients;  // in t, lowest power first
};

// A series of the kinds whose fits lose digits in plain double arithmetic:
// time stamps as X, flat Y, high polynomial orders. Its points, and the
// largest error allowed against the reference as a fraction of the data's
// scale (the largest |y|).
struct TrendSeries {
    const char* name;
    int type;
    int order;
    std::vector<std::pair<double, double>> points;
};

// A small deterministic wobble in [-1, 1].
double Wobble(int i) { return sin(i * 12.9898) * 0.5 + sin(i * 4.1414) * 0.5; }

std::vector<TrendSeries> TrendSeriesTable() {
    std::vector<TrendSeries> table;
    // Day numbers (a date's serial number) with a daily growth near 1 %:
    // y from about 2 to 300.
    const struct {
        const char* name;
        double first, rate;
        int days;
    } exponentials[] = {{"days from 48000, 1 %", 48000.0, 0.01, 500},
                        {"days from 56000, 1.1 %", 56000.0, 0.011, 450},
                        {"days from 63500, 1.2 %", 63500.0, 0.012, 410}};
    for (const auto& e : exponentials) {
        TrendSeries s{e.name, CQelPChartTrendFormula::TrendExponential, 0, {}};
        for (int i = 0; i < e.days; i += 3)
            s.points.push_back({e.first + i, 2.0 * exp(e.rate * i) * (1.0 + 0.05 * Wobble(i))});
        table.push_back(s);
    }
    // Flat data: every Y equal.
    for (int order : {5, 6}) {
        for (double level : {37.5, 1234567.0}) {
            TrendSeries s{"flat", CQelPChartTrendFormula::TrendPolynomial, order, {}};
            for (int x = -10; x <= 62; x += 2) s.points.push_back({(double)x, level});
            table.push_back(s);
        }
    }
    // X far from 0.
    for (int order : {5, 6}) {
        TrendSeries s{"near 190000", CQelPChartTrendFormula::TrendPolynomial, order, {}};
        for (int i = 0; i <= 72; ++i) {
            const double u = (i - 36) / 36.0;
            s.points.push_back({190000.0 + i, 120.0 + 40.0 * u - 25.0 * u * u * u + 3.0 * Wobble(i)});
        }
        table.push_back(s);
        TrendSeries flat{"flat near 190000", CQelPChartTrendFormula::TrendPolynomial, order, {}};
        for (int i = 0; i <= 72; ++i) flat.points.push_back({190000.0 + i, 42.0});
        table.push_back(flat);
    }
    // As many points as the degree needs, far from 0 and flat.
    TrendSeries exact{"seven points from 190000", CQelPChartTrendFormula::TrendPolynomial, 6, {}};
    for (int i = 0; i <= 6; ++i) exact.points.push_back({190000.0 + 12.0 * i, 50.0 + 10.0 * Wobble(i)});
    table.push_back(exact);
    TrendSeries few{"seven flat points", CQelPChartTrendFormula::TrendPolynomial, 6, {}};
    for (int i = 0; i <= 6; ++i) few.points.push_back({-10.0 + 12.0 * i, 0.3});
    table.push_back(few);
    // A high order over a plain range, where the equation keeps its usual form.
    TrendSeries plain{"plain order 6", CQelPChartTrendFormula::TrendPolynomial, 6, {}};
    for (int x = 1; x <= 30; ++x) plain.points.push_back({(double)x, 10.0 + sin(x / 4.0) * 5.0});
    table.push_back(plain);
    return table;
}

class ChartTrendAccuracy : public ::testing::Test {
protected:
    void Fit(const TrendSeries& s) {
        input.RemoveAllDataPoints();
        for (const auto& p : s.points) input.AddDataPoint(p.second, p.first);
        trend.SetInputSeries(&input);
        trend.SetTrendType(s.type);
        trend.SetPolynomialOrder(s.order);
        trend.Calculate();
    }
    // The X values the curve is compared at: the data's range and a tenth
    // beyond either end, in 200 steps.
    static std::vector<double> Probes(const TrendSeries& s) {
        double lo = s.points.front().first, hi = lo;
        for (const auto& p : s.points) lo = std::min(lo, p.first), hi = std::max(hi, p.first);
        const double margin = (hi - lo) / 10.0;
        std::vector<double> xs;
        for (int k = 0; k <= 200; ++k) xs.push_back(lo - margin + (hi - lo + 2.0 * margin) * k / 200.0);
        return xs;
    }
    static double Scale(const TrendSeries& s) {
        double scale = 0.0;
        for (const auto& p : s.points) scale = std::max(scale, fabs(p.second));
        return scale;
    }
    const CArray<double, double>& C() const { return trend.GetCoefficients(); }
    CQelPChartVisualObject chart;
    CQelPChartSeries input{&chart, 1, 1};
    CQelPChartTrendFormula trend;
};

// The fitted values follow the least-squares fit.
TEST_F(ChartTrendAccuracy, ValuesFollowTheFit) {
    for (const TrendSeries& s : TrendSeriesTable()) {
        Fit(s);
        const ReferenceFit reference(s.type, std::min(s.order, 6), s.points);
        const double scale = Scale(s);
        double worst = 0.0;
        for (double x : Probes(s)) {
            const CQelPChartValue v = trend.GetValue(x);
            ASSERT_FALSE(v.empty) << s.name << " order " << s.order << " at " << x;
            worst = std::max(worst, (double)(fabsl(v.value - reference.At(x)) / scale));
        }
        EXPECT_LT(worst, 1e-6) << s.name << " order " << s.order;
    }
}

// The equation, read back as a formula, draws the fitted curve as the
// chart shows it: within 1e-4 of the height the data and the curve take (a
// tenth of a pixel on a plot 1000 pixels high), or, for a flat curve
// through flat data, within 1e-6 of its level.
TEST_F(ChartTrendAccuracy, TheEquationGivesTheFittedCurve) {
    for (const TrendSeries& s : TrendSeriesTable()) {
        Fit(s);
        const ReferenceFit reference(s.type, std::min(s.order, 6), s.points);
        const CString text = trend.GetFormulaText();
        double low = s.points.front().second, high = low;
        for (const auto& p : s.points) low = std::min(low, p.second), high = std::max(high, p.second);
        for (double x : Probes(s)) {
            low = std::min(low, (double)reference.At(x));
            high = std::max(high, (double)reference.At(x));
        }
        const double shown = high - low > 1e-9 * Scale(s) ? high - low : Scale(s);
        const double allowed = high - low > 1e-9 * Scale(s) ? 1e-4 : 1e-6;
        double worst = 0.0;
        for (double x : Probes(s)) {
            const EquationValue equation(text, x);
            ASSERT_TRUE(equation.ok()) << s.name << ": " << CStringA(text).GetString();
            worst = std::max(worst, (double)(fabsl(equation.value() - reference.At(x)) / shown));
        }
        EXPECT_LT(worst, allowed) << s.name << " order " << s.order << ": " << CStringA(text).GetString();
    }
}

// Flat data is fitted by its constant, with nothing left in the higher powers.
TEST_F(ChartTrendAccuracy, FlatDataIsFittedByItsConstant) {
    const struct {
        double level;
        const TCHAR* text;  // every digit the constant needs
    } cases[] = {{37.5, _T("y = 37.5")}, {-0.3, _T("y = -0.3")}, {1234567.0, _T("y = 1234567")}};
    for (const auto& c : cases) {
        TrendSeries s{"flat", CQelPChartTrendFormula::TrendPolynomial, 6, {}};
        for (int x = -10; x <= 62; x += 2) s.points.push_back({(double)x, c.level});
        Fit(s);
        ASSERT_EQ(7, C().GetSize()) << c.level;
        for (int i = 0; i < 6; ++i) EXPECT_EQ(0.0, C()[i]) << c.level << " power " << 6 - i;
        EXPECT_EQ(c.level, C()[6]);
        EXPECT_EQ(CString(c.text), trend.GetFormulaText());
    }
}

// Where the usual form cannot show the curve in any number of digits, the
// equation is written around a round X near the data.
TEST_F(ChartTrendAccuracy, EquationsAroundARoundXFarFromZero) {
    // The exponential's factor a = e^(intercept) underflows to 0.
    TrendSeries e{"days", CQelPChartTrendFormula::TrendExponential, 0, {}};
    for (int i = 0; i < 410; i += 3) e.points.push_back({63500.0 + i, 2.0 * exp(0.012 * i)});
    Fit(e);
    ASSERT_EQ(2, C().GetSize());
    EXPECT_EQ(0.0, C()[0]);
    const CString exponential = trend.GetFormulaText();
    EXPECT_EQ(0, exponential.Find(_T("y = "))) << CStringA(exponential).GetString();
    EXPECT_EQ(CString(_T("(x - 63700)")), exponential.Right(11)) << CStringA(exponential).GetString();
    // At the round X the curve is 2 e^(0.012 * 200).
    EXPECT_NEAR(2.0 * exp(0.012 * 200.0), (double)EquationValue(exponential, 63700.0).value(), 1e-4);

    // A quintic: its powers of x cancel in every digit a double has.
    TrendSeries p{"near 190000", CQelPChartTrendFormula::TrendPolynomial, 5, {}};
    for (int i = 0; i <= 72; ++i) {
        const double u = i - 36.0;
        p.points.push_back({190000.0 + i, 0.25 * u * u * u * u * u / 1e6 - 0.5 * u * u + 7.0});
    }
    Fit(p);
    EXPECT_EQ(CString(_T("y = 2.5E-007 (x - 190036)^5 - 0.5 (x - 190036)^2 + 7")), trend.GetFormulaText());
}

TEST_F(ChartTrendFit, APolynomialOfZerosWritesZero) {
    EXPECT_EQ(CString(_T("y = 0")), Text(CQelPChartTrendFormula::TrendPolynomial, {0, 0, 0}));
}

// The drawn points: the X axis over the probes' range, the Y axis from 0 to
// 1.25 times the data's scale over 400 pixels.
TEST_F(ChartTrendAccuracy, TheDrawnCurveFollowsTheFit) {
    for (const TrendSeries& s : TrendSeriesTable()) {
        CQelPChartVisualObject plot;
        PlacePlotAxes(plot);
        CQelPChartSeries* parent = plot.CreateSeries(1, 1);
        plot.AddSeries(parent);
        CQelPChartSeries* source = plot.CreateSeries(1, 1);
        plot.AddSeries(source);
        for (const auto& p : s.points) source->AddDataPoint(p.second, p.first);
        const std::vector<double> probes = Probes(s);
        const double scale = Scale(s);
        CQelPChartAxis* x = plot.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
        CQelPChartAxis* y = plot.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
        x->m_bValuesBetweenTicks = FALSE;
        x->m_dblMinDisplayedValue = probes.front();
        x->m_dblMaxDisplayedValue = probes.back();
        y->m_dblMaxDisplayedValue = 1.25 * scale;
        CQelPChartTrendFormula curve;
        curve.SetParentSeries(parent);
        curve.SetInputSeries(source);
        curve.SetTrendType(s.type);
        curve.SetPolynomialOrder(s.order);
        curve.Generate();
        const ReferenceFit reference(s.type, std::min(s.order, 6), s.points);
        const CQelPPointsArray& pts = curve.GetPoints();
        ASSERT_GT(pts.GetSize(), 100) << s.name << " order " << s.order;
        double worst = 0.0;
        for (INT_PTR i = 0; i < pts.GetSize(); ++i) {
            const long double value = probes.front() + (probes.back() - probes.front()) * (pts[i].x / 1000.0L);
            const long double expected = 400.0L - 400.0L * reference.At(value) / (1.25L * scale);
            worst = std::max(worst, (double)fabsl(pts[i].y - expected));
        }
        // 1e-6 of the data's scale, in pixels.
        EXPECT_LT(worst, 1e-6 * 400.0 / 1.25) << s.name << " order " << s.order;
    }
}

}  // namespace

namespace {

// Trend points on a chart with the plot axes placed by hand.
class ChartTrendPoints : public ::testing::Test {
protected:
    void SetUp() override {
        PlacePlotAxes(chart);
        parent = chart.CreateSeries(1, 1);
        chart.AddSeries(parent);
        input = chart.CreateSeries(1, 1);
        chart.AddSeries(input);
        chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX)->m_bValuesBetweenTicks = FALSE;
        trend.SetParentSeries(parent);
        trend.SetInputSeries(input);
    }
    CQelPChartVisualObject chart;
    CQelPChartSeries* parent = NULL;
    CQelPChartSeries* input = NULL;
    CQelPChartTrendFormula trend;
};

TEST_F(ChartTrendPoints, ALinearTrendIsItsTwoEnds) {
    const double ys[] = {2, 3, 5, 4, 6};
    for (int i = 0; i < 5; ++i) input->AddDataPoint(ys[i], i + 1.0);
    chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX)->m_bValuesBetweenTicks = FALSE;
    trend.SetTrendType(CQelPChartTrendFormula::TrendLinear);
    trend.Generate();
    ASSERT_EQ(2, trend.GetPoints().GetSize());
    EXPECT_DOUBLE_EQ(0.0, trend.GetPoints()[0].x);
    EXPECT_NEAR(400.0 - 1.3 * 4.0, trend.GetPoints()[0].y, 1e-9);
    EXPECT_DOUBLE_EQ(1000.0, trend.GetPoints()[1].x);
    EXPECT_NEAR(400.0 - 10.3 * 4.0, trend.GetPoints()[1].y, 1e-9);
}

TEST_F(ChartTrendPoints, ASampledCurveStepsOnePixelAndEndsAtTheMaximum) {
    for (int i = 1; i <= 6; ++i) input->AddDataPoint(3.0 * i * i - 2.0 * i + 1.0, (double)i);
    chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX)->m_bValuesBetweenTicks = FALSE;
    trend.SetTrendType(CQelPChartTrendFormula::TrendPolynomial);
    trend.SetPolynomialOrder(2);
    trend.Generate();
    const CQelPPointsArray& pts = trend.GetPoints();
    ASSERT_EQ(1001, pts.GetSize());  // step 10 / 1000 pixels
    EXPECT_DOUBLE_EQ(0.0, pts[0].x);
    EXPECT_NEAR(1.0, pts[1].x, 1e-9);
    EXPECT_DOUBLE_EQ(1000.0, pts[1000].x);
}

TEST_F(ChartTrendPoints, WithoutXValuesTheRangeRunsFromOneToTheCount) {
    const double ys[] = {2, 3, 5, 4, 6};
    for (double y : ys) input->AddDataPoint(y);
    chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX)->m_bValuesBetweenTicks = FALSE;
    trend.SetTrendType(CQelPChartTrendFormula::TrendLinear);
    trend.Generate();
    ASSERT_EQ(2, trend.GetPoints().GetSize());
    EXPECT_DOUBLE_EQ(100.0, trend.GetPoints()[0].x);
    EXPECT_DOUBLE_EQ(500.0, trend.GetPoints()[1].x);
}

}  // namespace
