// The Cartesian axis kinds: categories and their names on the X axis, the
// numeric fallback of crowded categories, the 100 % ends of the Y axis and
// the depth axis' visibility and labels.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPChartAxis.h"
#include "CQelPChartAxisX.h"
#include "CQelPChartAxisY.h"
#include "CQelPChartAxisZ.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "DisplayRecordScope.h"

namespace {

class ChartAxisKindsAt96Dpi : public ::testing::Test {
protected:
    void SetUp() override { g_QelGlobalData.bDpiScaling = FALSE; }
    DisplayRecordScope display_;
};

TEST_F(ChartAxisKindsAt96Dpi, CategoryNamesLabelTheRoundedValue) {
    CQelPChartAxisX x(2, CQelPChartAxis::PositionBottom, NULL);
    x.m_arCategories.Add(_T("Alpha"));
    x.m_arCategories.Add(_T("Beta"));
    x.m_arCategories.Add(_T("Gamma"));
    x.m_bScaleComputed = TRUE;
    x.m_dblMajorUnit = 1.0;
    struct Case {
        double value;
        const TCHAR* text;
    };
    const Case cases[] = {{2.5, _T("Gamma")}, {1.0, _T("Alpha")}, {0.4, _T("0")}, {4.0, _T("4")}, {1.49, _T("Alpha")}};
    for (const Case& c : cases) {
        CString text;
        x.GetLabelText(c.value, text);
        EXPECT_EQ(CString(c.text), text) << c.value;
    }
    // A numeric axis shows its values.
    x.m_bIsNumeric = TRUE;
    x.m_dblMajorUnit = 0.5;
    CString text;
    x.GetLabelText(2.5, text);
    EXPECT_EQ(CString(_T("2.5")), text);
}

TEST_F(ChartAxisKindsAt96Dpi, CategoriesCountThePointsAndSitBetweenTicks) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    for (int i = 0; i < 4; ++i) series->AddDataPoint(i * 2.0);
    CQelPChartAxisX* x = DYNAMIC_DOWNCAST(CQelPChartAxisX, chart.GetChartAxis(2));
    ASSERT_NE(nullptr, x);
    EXPECT_TRUE(x->CalcDataRange());
    EXPECT_FALSE(x->IsNumeric());
    EXPECT_TRUE(x->IsBetweenTicks());
    EXPECT_EQ(5, x->m_nCategoryCount);  // 4 points and one more between ticks
    EXPECT_EQ(1.0, x->m_dblDataMin);
    EXPECT_EQ(5.0, x->m_dblDataMax);
    EXPECT_EQ(6, x->CalcIntervalCount(-1));

    // Points with X values make the axis numeric.
    CQelPChartSeries* withX = chart.CreateSeries(1, 1);
    chart.AddSeries(withX);
    withX->AddDataPoint(1.0, 40.0);
    withX->AddDataPoint(2.0, 70.0);
    x->CalcDataRange();
    EXPECT_TRUE(x->IsNumeric());
    EXPECT_FALSE(x->IsBetweenTicks());
    EXPECT_EQ(40.0, x->m_dblDataMin);
    EXPECT_EQ(70.0, x->m_dblDataMax);
}

TEST_F(ChartAxisKindsAt96Dpi, SixHundredCategoriesOnAThousandPixelsFallBackToANumericScale) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    for (int i = 0; i < 600; ++i) series->AddDataPoint(i % 7);
    chart.m_rectPlotArea = CQelPRect(0.0, 0.0, 1000.0, 400.0);
    CQelPChartAxis* x = chart.GetChartAxis(2);
    CQelPChartAxis* y = chart.GetChartAxis(0);
    x->m_ptAxisStart = CQelPPoint(0.0, 400.0);
    x->m_ptAxisEnd = CQelPPoint(1000.0, 400.0);
    y->m_ptAxisStart = CQelPPoint(0.0, 400.0);
    y->m_ptAxisEnd = CQelPPoint(0.0, 0.0);
    x->CalcDataRange();
    x->CalcMajorUnit(NULL);
    CQelPChartAxisX* axisX = static_cast<CQelPChartAxisX*>(x);
    EXPECT_TRUE(axisX->m_bTooManyCategories);
    EXPECT_FALSE(x->IsBetweenTicks());
    EXPECT_GT(x->m_dblMajorUnit, 1.0);  // a nice step, not one category a label

    // 300 categories leave more than 2 pixels each.
    series->RemoveDataPoints(300, 300, TRUE);
    x->CalcDataRange();
    x->CalcMajorUnit(NULL);
    EXPECT_FALSE(axisX->m_bTooManyCategories);
    EXPECT_EQ(1.0, x->m_dblMajorUnit);
    EXPECT_EQ(1.0, x->m_dblMinDisplayedValue);
}

// Clearing the scale state (a series removed, the axes cleared) gives an X
// axis its own settings again: values between ticks on, minor count 2,
// interval hint 1, no categories or names. The switch that lets too many
// categories fall back to a numeric scale is an option, not scale state: it
// stays as the application set it.
TEST_F(ChartAxisKindsAt96Dpi, ClearingTheScaleStateKeepsCategoriesBetweenTicks) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    for (int i = 0; i < 4; ++i) series->AddDataPoint(i * 2.0);
    CQelPChartAxisX* x = DYNAMIC_DOWNCAST(CQelPChartAxisX, chart.GetChartAxis(2));
    ASSERT_NE(nullptr, x);
    x->m_arCategories.Add(_T("Alpha"));
    x->m_nMinorCount = 5;
    x->m_nMaxIntervalHint = 9;
    x->m_bFixedRange = TRUE;
    x->m_bTooManyCategories = TRUE;
    x->m_bCategoryFallback = FALSE;
    x->CalcDataRange();
    chart.ClearAxesScaleState();
    EXPECT_FALSE(x->m_bCategoryFallback);
    x->ResetToDefaults();
    EXPECT_FALSE(x->m_bCategoryFallback);
    x->m_nMinorCount = 5;
    x->m_nMaxIntervalHint = 9;
    x->m_bFixedRange = TRUE;
    x->m_bTooManyCategories = TRUE;
    x->m_arCategories.Add(_T("Alpha"));
    chart.ClearAxesScaleState();
    EXPECT_TRUE(x->m_bValuesBetweenTicks);
    EXPECT_EQ(2, x->m_nMinorCount);
    EXPECT_EQ(1, x->m_nMaxIntervalHint);
    EXPECT_FALSE(x->m_bFixedRange);
    EXPECT_FALSE(x->m_bTooManyCategories);
    EXPECT_EQ(0, x->m_nCategoryCount);
    EXPECT_EQ(0, x->m_arCategories.GetSize());
    EXPECT_TRUE(x->IsBetweenTicks());
    // The categories sit between ticks again at the next range.
    EXPECT_TRUE(x->CalcDataRange());
    EXPECT_EQ(5, x->m_nCategoryCount);
}

TEST_F(ChartAxisKindsAt96Dpi, AHundredPercentSeriesFixesTheEndsNearAHundredAndAtZero) {
    struct Case {
        double low, high;
        BOOL fixedMax;
        double max;
        BOOL fixedMin;
        double min;
    };
    const Case cases[] = {
        {0.0, 93.0, TRUE, 100.0, TRUE, 0.0},
        {10.0, 70.0, FALSE, 70.0, FALSE, 10.0},
        {-93.0, -10.0, FALSE, -10.0, TRUE, -100.0},
    };
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        CQelPChartSeries* series = chart.CreateSeries(8, 3);
        chart.AddSeries(series);
        series->AddDataPoint(1.0);
        CQelPChartAxis* y = chart.GetChartAxis(0);
        // The rule holds for the Y axes of a chart with a visible 100 %
        // series: the secondary axis, bound to nothing, starts at a fixed 0.
        CQelPChartAxis* secondary = chart.GetChartAxis(1);
        EXPECT_FALSE(secondary->CalcDataRange()) << c.high;
        EXPECT_TRUE(secondary->IsFixedMinimum()) << c.high;
        // The series' own ranges stand in for its shares.
        series->ResetMinMaxValues();
        series->SetMinValue(c.low, CQelPChartValue::ComponentY);
        series->SetMaxValue(c.high, CQelPChartValue::ComponentY);
        EXPECT_TRUE(y->CalcDataRange()) << c.high;
        EXPECT_EQ(c.fixedMax, y->IsFixedMaximum()) << c.high;
        EXPECT_EQ(c.max, y->m_dblDataMax) << c.high;
        EXPECT_EQ(c.fixedMin, y->IsFixedMinimum()) << c.high;
        EXPECT_EQ(c.min, y->m_dblDataMin) << c.high;
    }
}

TEST_F(ChartAxisKindsAt96Dpi, AFixedUnitOnTheValueAxisCountsItsIntervals) {
    CQelPChartAxisY y(0, CQelPChartAxis::PositionLeft, NULL);
    y.m_dblDataMin = -5.0;
    y.m_dblDataMax = 10.0;
    y.SetFixedMajorUnit(5.0, TRUE);
    EXPECT_EQ(5, y.CalcIntervalCount(-1));
    y.SetFixedMajorUnit(5.0, FALSE);
    y.m_dblMinimalMajorUnit = 3.0;
    EXPECT_EQ(7, y.GetMaxIntervalHint());
}

TEST_F(ChartAxisKindsAt96Dpi, TheDepthAxisShowsOnlyUngroupedThreeDSeries) {
    CQelPChartVisualObject chart;
    CQelPChartAxis* z = chart.GetChartAxis(CQelPChartVisualObject::AxisDepth);
    z->m_bAlwaysVisible = TRUE;
    EXPECT_FALSE(z->IsAxisVisible());  // 2-D
    chart.SetChartType(23, 1);
    CQelPChartSeries* first = chart.CreateSeries(23, 1);
    chart.AddSeries(first);
    first->SetName(_T("North"));
    first->AddDataPoint(1.0);
    CQelPChartSeries* second = chart.CreateSeries(23, 1);
    chart.AddSeries(second);
    second->SetName(_T("South"));
    second->AddDataPoint(2.0);
    ASSERT_FALSE(chart.IsGrouped3D());
    EXPECT_TRUE(z->IsAxisVisible());
    EXPECT_FALSE(z->IsKindOf(RUNTIME_CLASS(CQelPChartAxisX)));
    EXPECT_FALSE(z->IsScaleBreakMode());
    CString text;
    z->GetLabelText(2.0, text);
    EXPECT_EQ(CString(_T("South")), text);
    z->GetLabelText(7.0, text);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_TRUE(z->CalcDataRange());
    EXPECT_EQ(3.0, z->m_dblDataMax);  // two series, between ticks

    first->SetChartType(23, 2);
    second->SetChartType(23, 2);
    ASSERT_TRUE(chart.IsGrouped3D());
    EXPECT_FALSE(z->IsAxisVisible());
    EXPECT_TRUE(z->CalcDataRange());
    EXPECT_EQ(0.0, z->m_dblDataMin);
    EXPECT_EQ(1.0, z->m_dblDataMax);
}

}  // namespace
