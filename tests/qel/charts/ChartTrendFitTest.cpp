// Trend fits against hand-computed least squares, and their equations.
#include <windows.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <math.h>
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
