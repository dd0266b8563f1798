// Chart formulas as a series holds them: the copy SetFormula takes, virtual
// mode (no points of its own, values asked of the series or a callback) and
// the value of a trend curve from its coefficients.
#include <windows.h>

#include <gtest/gtest.h>
#include <math.h>

#include "CQelPChartSeries.h"
#include "CQelPChartTrendFormula.h"
#include "CQelPChartVirtualFormula.h"
#include "CQelPChartVisualObject.h"

namespace {

// A series that computes twice the X as its virtual value.
class DoublingSeries : public CQelPChartSeries {
public:
    DoublingSeries(CQelPChartVisualObject* chart) : CQelPChartSeries(chart, 1, 1) {}
    BOOL OnCalculateVirtualValue(double x, CQelPChartValue& value, LPARAM userData) override {
        lastUserData = userData;
        value = CQelPChartValue(2.0 * x);
        return TRUE;
    }
    LPARAM lastUserData = 0;
};

CQelPChartValue MinusX(double x, CQelPChartSeries*, LPARAM userData) { return CQelPChartValue(userData - x); }

TEST(ChartFormula, AVirtualFormulaPutsTheSeriesInVirtualMode) {
    CQelPChartVisualObject chart;
    CQelPChartSeries series(&chart, 1, 1);
    series.AddDataPoint(4.0);
    series.AddDataPoint(6.0);
    CQelPChartVirtualFormula formula;
    series.SetFormula(&formula);
    EXPECT_TRUE(series.IsVirtualMode());
    EXPECT_FALSE(series.HasFormula());
    EXPECT_EQ(nullptr, series.GetFormula());
    // The points were removed, with their ranges, and none can be added.
    EXPECT_EQ(0, series.GetDataPointCount());
    EXPECT_TRUE(series.GetMinValue(0).empty);
    EXPECT_EQ(-1, series.AddDataPoint(1.0));
    CArray<double, double> values;
    values.Add(1.0);
    series.AddDataPoints(values);
    series.AddDataPointsOptimized(values);
    EXPECT_EQ(0, series.GetDataPointCount());
    EXPECT_FALSE(series.IsOptimizedMode());
    EXPECT_EQ(nullptr, series.GetDataPointAt(0));
    // One legend entry for the computed points.
    EXPECT_TRUE(series.IsLegendEntryVisible(0));
    EXPECT_FALSE(series.IsLegendEntryVisible(1));
}

TEST(ChartFormula, TheSeriesHoldsACopyOfTheFormulaAsItsParent) {
    CQelPChartVisualObject chart;
    CQelPChartSeries input(&chart, 1, 1);
    // y = 2 x + 1 at x = 1 to 4.
    for (double y : {3.0, 5.0, 7.0, 9.0}) input.AddDataPoint(y);
    CQelPChartSeries series(&chart, 1, 1);
    CQelPChartTrendFormula formula;
    formula.SetTrendType(CQelPChartTrendFormula::TrendPolynomial);
    formula.SetPolynomialOrder(3);
    formula.SetRange(1.0, 5.0);
    formula.SetUserData(77);
    formula.SetInputSeries(&input);
    CArray<double, double> coefficients;
    coefficients.Add(1.0);
    coefficients.Add(2.0);
    formula.SetCoefficients(coefficients);
    series.SetFormula(&formula);
    EXPECT_FALSE(series.IsVirtualMode());
    EXPECT_TRUE(series.HasFormula());
    CQelPChartTrendFormula* held = DYNAMIC_DOWNCAST(CQelPChartTrendFormula, series.GetFormula());
    ASSERT_NE(nullptr, held);
    EXPECT_NE(&formula, held);
    EXPECT_EQ(&series, held->GetParentSeries());
    EXPECT_EQ(nullptr, formula.GetParentSeries());
    EXPECT_EQ(CQelPChartTrendFormula::TrendPolynomial, held->GetTrendType());
    EXPECT_EQ(3, held->GetPolynomialOrder());
    double start = 0.0, end = 0.0;
    held->GetRange(start, end);
    EXPECT_EQ(1.0, start);
    EXPECT_EQ(5.0, end);
    EXPECT_EQ(77, held->GetUserData());
    EXPECT_EQ(1, held->GetInputSeriesCount());
    EXPECT_EQ(&input, held->GetInputSeries(0));
    EXPECT_EQ(nullptr, held->GetInputSeries(1));
    EXPECT_EQ(0, held->FindInputSeries(&input));
    EXPECT_EQ(-1, held->FindInputSeries(&series));
    // The copy is fitted to its input at once: the cubic through the four
    // points of a line, highest power first.
    const double fitted[] = {0.0, 0.0, 2.0, 1.0};
    ASSERT_EQ(4, held->GetCoefficients().GetSize());
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(fitted[i], held->GetCoefficients()[i], 1e-9) << i;
    // The formula given keeps the coefficients it was given.
    ASSERT_EQ(2, formula.GetCoefficients().GetSize());
    EXPECT_EQ(2.0, formula.GetCoefficients()[1]);
    // Points can be added beside a trend formula.
    EXPECT_EQ(0, series.AddDataPoint(3.0));
    series.SetFormula(NULL);
    EXPECT_FALSE(series.HasFormula());
    EXPECT_EQ(0, series.GetDataPointCount());
}

TEST(ChartFormula, VirtualValuesComeFromTheSeriesElseTheCallback) {
    CQelPChartVisualObject chart;
    DoublingSeries doubling(&chart);
    CQelPChartSeries plain(&chart, 1, 1);
    CQelPChartVirtualFormula held;
    held.SetUserData(10);
    held.SetCallback(MinusX);
    // The series' own hook answers first, with the formula's user data.
    held.SetParentSeries(&doubling);
    EXPECT_EQ(6.0, held.GetValue(3.0).value);
    EXPECT_EQ(10, doubling.lastUserData);
    // A series without a hook leaves the value to the callback.
    held.SetParentSeries(&plain);
    EXPECT_EQ(7.0, held.GetValue(3.0).value);
    held.SetCallback(NULL);
    EXPECT_TRUE(held.GetValue(3.0).empty);
    // Without a parent there is no value.
    held.SetCallback(MinusX);
    held.SetParentSeries(NULL);
    EXPECT_TRUE(held.GetValue(3.0).empty);
}

TEST(ChartFormula, AFormulaCopiesOnlyFromItsOwnKind) {
    CQelPChartVirtualFormula source;
    source.SetCallback(MinusX);
    source.SetTrendType(CQelPChartTrendFormula::TrendLinear);
    CQelPChartTrendFormula trend;
    trend.CopyFrom(source);
    EXPECT_EQ(CQelPChartTrendFormula::TrendLinear, trend.GetTrendType());
    CQelPChartVirtualFormula target;
    target.CopyFrom(trend);  // a trend formula is no virtual source
    EXPECT_EQ(CQelPChartTrendFormula::TrendNone, target.GetTrendType());
    EXPECT_EQ(nullptr, target.GetCallback());
    target.CopyFrom(source);
    EXPECT_EQ(MinusX, target.GetCallback());
}

TEST(ChartFormula, ATrendCurvesValueFollowsItsTypeAndCoefficients) {
    struct Case {
        const char* what;
        int type;
        std::vector<double> coefficients;
        double x;
        double value;  // NAN: the empty value
    };
    const Case cases[] = {
        {"linear 2x + 1", 0, {2.0, 1.0}, 3.0, 7.0},
        {"linear without b", 0, {2.0}, 3.0, 6.0},
        {"exponential 3e^(0x)", 1, {3.0, 0.0}, 5.0, 3.0},
        {"exponential e^(ln 2 x)", 1, {1.0, log(2.0)}, 3.0, 8.0},
        {"logarithmic at e", 2, {2.0, 1.0}, exp(1.0), 3.0},
        {"logarithmic at 0", 2, {2.0, 1.0}, 0.0, NAN},
        {"logarithmic below 0", 2, {2.0, 1.0}, -1.0, NAN},
        {"polynomial 2x^2 - 3 at 2", 3, {2.0, 0.0, -3.0}, 2.0, 5.0},
        {"power 2x^0.5 at 4", 4, {2.0, 0.5}, 4.0, 4.0},
        {"power 2x^0.5 below 0", 4, {2.0, 0.5}, -4.0, NAN},
        {"no coefficients", 0, {}, 1.0, NAN},
        {"an unknown type", 7, {1.0, 1.0}, 1.0, NAN},
        {"no type", -1, {1.0, 1.0}, 1.0, NAN},
    };
    for (const Case& c : cases) {
        CQelPChartTrendFormula formula;
        formula.SetTrendType(c.type);
        CArray<double, double> coefficients;
        for (double v : c.coefficients) coefficients.Add(v);
        formula.SetCoefficients(coefficients);
        const CQelPChartValue value = formula.GetValue(c.x);
        if (isnan(c.value)) {
            EXPECT_TRUE(value.empty) << c.what;
        } else {
            ASSERT_FALSE(value.empty) << c.what;
            EXPECT_NEAR(c.value, value.value, 1e-12) << c.what;
        }
    }
}

}  // namespace
