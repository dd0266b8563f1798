// Error bars and ternary series: the range rules of the two kinds, the
// values an error-bars series answers and the shares of a ternary point.
#include <windows.h>

#include <gtest/gtest.h>
#include <math.h>

#include "CQelPChartAxis.h"
#include "CQelPChartErrorBarsSeries.h"
#include "CQelPChartSeries.h"
#include "CQelPChartTernarySeries.h"
#include "CQelPChartTrendFormula.h"
#include "CQelPChartVisualObject.h"
#include "CQelPLineChartImpl.h"
#include "CQelPPieChartImpl.h"

namespace {

// A point with component 0 and, when not NAN, component 3.
CQelPChartDataPoint* BarPoint(double lower, double upper) {
    CQelPChartDataPoint* point = new CQelPChartDataPoint(lower);
    if (!isnan(upper)) point->values.SetAtGrow(3, NULL, FALSE, upper);
    return point;
}

// A parent series holding one point of value 8 with error bars attached.
struct ErrorBarsFixture {
    CQelPChartVisualObject chart;
    CQelPChartSeries parent;
    CQelPChartErrorBarsSeries* bars;

    ErrorBarsFixture() : parent(&chart, 1, 1), bars(NULL) {
        parent.AddDataPoint(8.0, 3.0);
        parent.SetErrorBars(NULL);
        bars = parent.GetErrorBarsSeries();
    }
};

// Asked for an implementation, a series replaces its own (deleted) and
// keeps the new one: error bars always a line implementation, another series
// that of the category asked for.
TEST(ChartErrorBars, CreatingAnImplementationReplacesTheSeriesOwn) {
    CQelPChartVisualObject chart;
    CQelPChartErrorBarsSeries bars(&chart);
    ASSERT_NE(nullptr, bars.GetChartImpl());
    CQelPBaseChartImpl* made = bars.CreateChartImpl(8);
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(made, bars.GetChartImpl());
    EXPECT_EQ(RUNTIME_CLASS(CQelPLineChartImpl), made->GetRuntimeClass());
    CQelPChartSeries* column = chart.CreateSeries(8, 1);
    chart.AddSeries(column);
    ASSERT_NE(nullptr, column->GetChartImpl());
    CQelPBaseChartImpl* pie = column->CreateChartImpl(2);
    ASSERT_NE(nullptr, pie);
    EXPECT_EQ(pie, column->GetChartImpl());
    EXPECT_EQ(RUNTIME_CLASS(CQelPPieChartImpl), pie->GetRuntimeClass());
    CQelPChartSeries loose;
    EXPECT_EQ(nullptr, loose.CreateChartImpl(8));
}

TEST(ChartErrorBars, ANewSeriesIsARangeOfCategoryThirteenWithEveryPartOn) {
    CQelPChartVisualObject chart;
    CQelPChartErrorBarsSeries bars(&chart);
    EXPECT_EQ(13, bars.GetChartCategory());
    EXPECT_EQ(CQelPChartSeries::TypeRange, bars.GetChartType());
    EXPECT_EQ(7, bars.GetBarFlags());
    EXPECT_FALSE(bars.IsShadowVisible());
    // A bubble category, but error bars are drawn by a line implementation.
    ASSERT_NE(nullptr, bars.GetChartImpl());
    EXPECT_TRUE(bars.GetChartImpl()->IsKindOf(RUNTIME_CLASS(CQelPLineChartImpl)));
    EXPECT_TRUE(bars.GetCommonValue().values.AreChartValuesEmpty());
}

// SetErrorBars: bars of the kind with the series as parent, its axes, its
// ignore-empty setting and index mode, and their own copy of the formula
// reading the series; a second call replaces them.
TEST(ChartErrorBars, SetErrorBarsMakesBarsBoundToTheSeries) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    ASSERT_NE(nullptr, series);
    chart.AddSeries(series);
    series->AddDataPoint(8.0);
    series->AddDataPoint(9.0);
    series->SetIgnoreEmptyPoints(TRUE, FALSE);
    series->SetIndexMode(TRUE);
    CQelPChartSeries other(&chart, 1, 1);
    CQelPChartTrendFormula formula;
    formula.SetInputSeries(&other);
    ASSERT_TRUE(series->SetErrorBars(&formula, 2));
    CQelPChartErrorBarsSeries* bars = series->GetErrorBarsSeries();
    ASSERT_NE(nullptr, bars);
    EXPECT_EQ(series, bars->m_pParentSeries);
    for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(series->GetRelatedAxis(axis), bars->GetRelatedAxis(axis)) << axis;
    EXPECT_NE(nullptr, bars->GetRelatedAxis(0));
    EXPECT_TRUE(bars->IsIgnoreEmptyPoints());
    EXPECT_TRUE(bars->IsIndexMode());
    EXPECT_EQ(2, bars->GetBarFlags());
    // The X axis keeps the series as its index series.
    EXPECT_EQ(series, bars->GetRelatedAxis(0)->GetIndexSeries());
    CQelPChartBaseFormula* copy = bars->GetFormula();
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(&formula, copy);
    EXPECT_EQ(bars, copy->GetParentSeries());
    ASSERT_EQ(1, copy->GetInputSeriesCount());
    EXPECT_EQ(series, copy->GetInputSeries(0));

    // Again without a formula, every part: new bars in place of the old.
    ASSERT_TRUE(series->SetErrorBars(NULL, -1));
    bars = series->GetErrorBarsSeries();
    ASSERT_NE(nullptr, bars);
    EXPECT_EQ(7, bars->GetBarFlags());
    EXPECT_EQ(nullptr, bars->GetFormula());
    series->RemoveErrorBars();
    EXPECT_EQ(nullptr, series->GetErrorBarsSeries());
}

// TestErrorBars: whether the present bars' formula computes for a kind; the
// present bars stay as they are.
TEST(ChartErrorBars, TestErrorBarsAsksThePresentBarsFormula) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    ASSERT_NE(nullptr, series);
    chart.AddSeries(series);
    series->AddDataPoint(8.0);
    series->AddDataPoint(9.0);
    EXPECT_FALSE(series->TestErrorBars(2)) << "no error bars";
    ASSERT_TRUE(series->SetErrorBars(NULL, 1));
    EXPECT_FALSE(series->TestErrorBars(2)) << "error bars without a formula";
    CQelPChartTrendFormula formula;
    ASSERT_TRUE(series->SetErrorBars(&formula, 1));
    CQelPChartErrorBarsSeries* bars = series->GetErrorBarsSeries();
    EXPECT_TRUE(series->TestErrorBars(2));
    EXPECT_EQ(bars, series->GetErrorBarsSeries());
    EXPECT_EQ(1, bars->GetBarFlags());
    EXPECT_NE(nullptr, bars->GetFormula());
}

TEST(ChartErrorBars, MinusOneFlagsStandForEveryPart) {
    CQelPChartErrorBarsSeries bars;
    bars.SetErrorBarFlags(2);
    EXPECT_EQ(2, bars.GetBarFlags());
    bars.SetErrorBarFlags(-1);
    EXPECT_EQ(7, bars.GetBarFlags());
}

TEST(ChartErrorBars, TheYRangeHoldsTheEndsOfTheDrawnParts) {
    struct Case {
        const char* what;
        int flags;
        double upper;  // NAN: the point has no component 3
        double min, max;
    };
    // Every point: lower end 4 (component 0), upper end 12 (component 3).
    const Case cases[] = {
        {"both parts", 7, 12.0, 4.0, 12.0},
        {"lower part only", 2, 12.0, 4.0, 4.0},
        {"upper part only", 1, 12.0, 12.0, 12.0},
        {"upper part without an upper end", 1, NAN, DBL_MAX, -DBL_MAX},
        {"no part: the value itself", 4, 12.0, 4.0, 4.0},
    };
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        CQelPChartErrorBarsSeries bars(&chart);
        bars.SetErrorBarFlags(c.flags);
        bars.AddDataPoint(BarPoint(4.0, c.upper));
        bars.RecalcMinMaxValues();
        const CQelPChartValue min = bars.GetMinValue(0), max = bars.GetMaxValue(0);
        EXPECT_EQ(c.min, min.empty ? DBL_MAX : min.value) << c.what;
        EXPECT_EQ(c.max, max.empty ? -DBL_MAX : max.value) << c.what;
    }
}

TEST(ChartErrorBars, NonFiniteAndIgnoredEmptyValuesAreLeftOut) {
    CQelPChartVisualObject chart;
    CQelPChartErrorBarsSeries bars(&chart);
    bars.AddDataPoint(BarPoint(4.0, 12.0));
    bars.RecalcMinMaxValues();
    bars.SetIgnoreEmptyPoints(TRUE, FALSE);
    bars.UpdateMinMaxValues(CQelPChartValue(NAN), 1, 0);
    bars.UpdateMinMaxValues(CQelPChartValue(INFINITY), 1, 0);
    bars.UpdateMinMaxValues(CQelPChartValue(NULL, TRUE, 100.0), 1, 0);
    EXPECT_TRUE(bars.GetMinValue(1).empty);
    bars.UpdateMinMaxValues(CQelPChartValue(-6.0), 1, 0);
    EXPECT_EQ(-6.0, bars.GetMinValue(1).value);
}

// Bars stand at their parent's values: a component other than 0, or any
// component of bars without parts, folds the parent's value at the point.
TEST(ChartErrorBars, OtherComponentsFoldTheParentsValueAtThePoint) {
    ErrorBarsFixture f;
    f.bars->AddDataPoint(BarPoint(5.0, 11.0));
    f.bars->ResetMinMaxValues();
    f.bars->UpdateMinMaxValues(CQelPChartValue(-6.0), 1, 0);
    EXPECT_EQ(3.0, f.bars->GetMinValue(1).value);  // the parent's X
    f.bars->SetErrorBarFlags(4);
    f.bars->UpdateMinMaxValues(CQelPChartValue(-6.0), 0, 0);
    EXPECT_EQ(8.0, f.bars->GetMinValue(0).value);  // the parent's value
}

TEST(ChartErrorBars, TheParentsYRangeReachesTheBarsEnds) {
    ErrorBarsFixture f;
    f.bars->AddDataPoint(BarPoint(5.0, 11.0));
    // The parent's next value widens its Y range by the bars' range too.
    f.parent.AddDataPoint(9.0, 4.0);
    EXPECT_EQ(5.0, f.parent.GetMinValue(0).value);
    EXPECT_EQ(11.0, f.parent.GetMaxValue(0).value);
    // The X range is the parent's own.
    EXPECT_EQ(3.0, f.parent.GetMinValue(1).value);
    EXPECT_EQ(4.0, f.parent.GetMaxValue(1).value);
    // Resetting the parent resets its bars.
    f.parent.ResetMinMaxValues();
    EXPECT_TRUE(f.bars->GetMinValue(0).empty);
}

TEST(ChartErrorBars, TheBarsAnswerTheirEndsAndTheParentsOtherValues) {
    ErrorBarsFixture f;
    f.bars->AddDataPoint(BarPoint(5.0, 11.0));
    EXPECT_EQ(5.0, f.bars->GetDataPointValue(0, 0).value);
    EXPECT_EQ(11.0, f.bars->GetDataPointValue(0, 3).value);
    EXPECT_EQ(3.0, f.bars->GetDataPointValue(0, 1).value);
    EXPECT_TRUE(f.bars->GetDataPointValue(1, 0).empty);
    EXPECT_TRUE(f.bars->GetDataPointValue(-1, 1).empty);
    f.bars->m_pParentSeries = NULL;
    EXPECT_TRUE(f.bars->GetDataPointValue(0, 0).empty);
    f.bars->m_pParentSeries = &f.parent;
}

TEST(ChartErrorBars, ACommonValueMovesWhereTheParentsBarsAreDrawn) {
    ErrorBarsFixture f;
    f.bars->AddDataPoint(BarPoint(5.0, 11.0));
    EXPECT_EQ(8.0, f.parent.GetDataPointValueForErrors(0, 0).value);
    EXPECT_EQ(8.0, f.parent.GetDataPointErrorValue(0, 0).value);
    f.bars->GetCommonValue().values.SetAtGrow(0, NULL, FALSE, 20.0);
    EXPECT_EQ(20.0, f.parent.GetDataPointValueForErrors(0, 0).value);
    EXPECT_EQ(20.0, f.parent.GetDataPointErrorValue(0, 0).value);
    EXPECT_EQ(3.0, f.parent.GetDataPointValueForErrors(0, 1).value);
    EXPECT_TRUE(f.parent.GetDataPointValueForErrors(1, 0).empty);
    EXPECT_TRUE(f.parent.GetDataPointErrorValue(1, 0).empty);
}

// The bars grow with the parent: the parent's start hands them its animated
// component; component 0 scales both drawn ends.
TEST(ChartErrorBars, TheBarsGrowWithTheParent) {
    ErrorBarsFixture f;
    f.bars->AddDataPoint(BarPoint(5.0, 11.0));
    f.bars->AddDataPoint(BarPoint(6.0, 12.0));
    ASSERT_TRUE(f.parent.StartAnimation(10.0, 2, 0));
    f.parent.StopAnimation(FALSE);
    EXPECT_EQ(0, f.bars->m_nAnimatedComponent);
    f.parent.OnAnimationValue(0.5, FALSE);
    EXPECT_DOUBLE_EQ(2.5, f.bars->GetDataPointDisplayValue(0, 0).value);
    EXPECT_DOUBLE_EQ(5.5, f.bars->GetDataPointDisplayValue(0, 3).value);
    EXPECT_DOUBLE_EQ(6.0, f.bars->GetDataPointDisplayValue(1, 3).value);
    // Only the ends the flags draw.
    f.bars->SetErrorBarFlags(CQelPChartErrorBarsSeries::BarUpper);
    f.parent.OnAnimationValue(0.25, FALSE);
    EXPECT_DOUBLE_EQ(5.0, f.bars->GetDataPointDisplayValue(0, 0).value);
    EXPECT_DOUBLE_EQ(2.75, f.bars->GetDataPointDisplayValue(0, 3).value);
    // Another component scales only that one.
    f.bars->m_nAnimatedComponent = 3;
    f.bars->SetErrorBarFlags(-1);
    f.bars->OnAnimationValue(0.5, FALSE);
    EXPECT_DOUBLE_EQ(5.0, f.bars->GetDataPointDisplayValue(0, 0).value);
    EXPECT_DOUBLE_EQ(5.5, f.bars->GetDataPointDisplayValue(0, 3).value);
    // The end draws the values again.
    f.parent.OnAnimationValue(0.0, TRUE);
    EXPECT_TRUE(f.bars->GetDataPointAt(0)->displayValues.AreChartValuesEmpty());
    EXPECT_DOUBLE_EQ(11.0, f.bars->GetDataPointDisplayValue(0, 3).value);
}

// Index mode on makes the series the X axis' index series unless the axis
// has one; off takes it away only when it is this series; the error bars
// copy the state either way.
TEST(ChartErrorBars, IndexModeRegistersWithTheXAxisAndReachesTheBars) {
    ErrorBarsFixture f;
    CQelPChartSeries other(&f.chart, 1, 1);
    f.parent.SetDefaultAxes(TRUE);
    other.SetDefaultAxes(TRUE);
    CQelPChartAxis* x = f.chart.GetChartAxis(2);
    f.parent.SetIndexMode(TRUE);
    EXPECT_EQ(&f.parent, x->GetIndexSeries());
    EXPECT_TRUE(f.bars->IsIndexMode());
    other.SetIndexMode(TRUE);
    EXPECT_EQ(&f.parent, x->GetIndexSeries());
    other.SetIndexMode(FALSE);
    EXPECT_EQ(&f.parent, x->GetIndexSeries());
    f.parent.SetIndexMode(FALSE);
    EXPECT_EQ(nullptr, x->GetIndexSeries());
    EXPECT_FALSE(f.bars->IsIndexMode());
    other.SetIndexMode(TRUE);
    EXPECT_EQ(&other, x->GetIndexSeries());
    other.SetIndexMode(FALSE);
}

TEST(ChartErrorBars, ErrorBarsHaveNoLegendEntry) {
    CQelPChartVisualObject chart;
    CQelPChartErrorBarsSeries bars(&chart);
    bars.SetDataPointsInLegend(TRUE);
    bars.m_bLegendPerPoint = TRUE;
    bars.AddDataPoint(BarPoint(5.0, 11.0));
    EXPECT_FALSE(bars.IsLegendEntryVisible(0));
}

// A ternary point of three components.
CQelPChartDataPoint* TernaryPoint(double a, double b, double c) {
    CQelPChartDataPoint* point = new CQelPChartDataPoint(a);
    point->values.SetAtGrow(3, NULL, FALSE, b);
    point->values.SetAtGrow(4, NULL, FALSE, c);
    return point;
}

TEST(ChartTernarySeries, ASharesIsTheComponentsPartOfTheAbsoluteSum) {
    struct Case {
        const char* what;
        double a, b, c;
        double shares[3];  // of components 0, 3 and 4
    };
    const Case cases[] = {
        {"20, 30, 50", 20.0, 30.0, 50.0, {20.0, 30.0, 50.0}},
        {"a negative counts by its size", -10.0, 30.0, 0.0, {25.0, 75.0, 0.0}},
        {"a sum of 0", 0.0, 0.0, 0.0, {0.0, 0.0, 0.0}},
    };
    const int components[] = {0, 3, 4};
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        CQelPChartTernarySeries series(&chart);
        series.AddDataPoint(TernaryPoint(c.a, c.b, c.c));
        for (int i = 0; i < 3; i++) {
            EXPECT_DOUBLE_EQ(c.shares[i], series.GetComponentPercent(0, components[i])) << c.what << " " << i;
        }
    }
    CQelPChartTernarySeries series;
    EXPECT_EQ(0.0, series.GetComponentPercent(0, 0));
}

TEST(ChartTernarySeries, TheShareRangesHoldTheSmallestAndLargestShares) {
    CQelPChartVisualObject chart;
    CQelPChartTernarySeries series(&chart);
    series.AddDataPoint(TernaryPoint(20.0, 30.0, 50.0));
    series.AddDataPoint(TernaryPoint(-10.0, 30.0, 0.0));
    const struct {
        int component;
        double min, max;
    } cases[] = {{0, 20.0, 25.0}, {3, 30.0, 75.0}, {4, 0.0, 50.0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.min, series.GetPercentMinValue(c.component).value) << c.component;
        EXPECT_DOUBLE_EQ(c.max, series.GetPercentMaxValue(c.component).value) << c.component;
    }
    // The values themselves by the simple rule.
    EXPECT_EQ(-10.0, series.GetMinValue(0).value);
    EXPECT_EQ(50.0, series.GetMaxValue(4).value);
    series.ResetMinMaxValues();
    EXPECT_TRUE(series.GetPercentMinValue(0).empty);
    EXPECT_TRUE(series.GetPercentMaxValue(4).empty);
}

}  // namespace
