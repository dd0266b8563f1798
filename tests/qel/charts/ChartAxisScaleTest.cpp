// The axis scale: nice steps and rounding, the major unit, interval count and
// scale range of a 500-pixel vertical axis, the data range of the bound
// series, label sizes, formats and texts, and the mapping between values and
// pixels.
#include <windows.h>

#include <float.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <math.h>
#include <vector>

#include "CQelPChartAxis.h"
#include "CQelPChartAxisX.h"
#include "CQelPChartAxisY.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "DisplayRecordScope.h"
#include "RecordingGraphicsManager.h"

namespace {

class ChartAxisScale : public ::testing::Test {
protected:
    void SetUp() override { g_QelGlobalData.bDpiScaling = FALSE; }
    DisplayRecordScope display_;
};

// A vertical axis without a chart whose line runs from (0, start) up to
// (0, end).
struct VerticalAxis {
    CQelPChartAxis axis;
    VerticalAxis(double start, double end) : axis(-1, CQelPChartAxis::PositionLeft, NULL) {
        axis.SetVerticalLabels(TRUE);
        axis.m_ptAxisStart = CQelPPoint(0.0, start);
        axis.m_ptAxisEnd = CQelPPoint(0.0, end);
    }
};

TEST_F(ChartAxisScale, TheNiceStepIsTheFirstOfOneTwoFiveThatFits) {
    struct Case {
        int n;
        double range, tolerance, step;
    };
    const Case cases[] = {
        {10, 97.0, 1.05, 20.0}, {5, 1.0, 1.05, 0.5},  {10, 1.0, 1.05, 0.2},   {6, 0.037, 1.05, 0.01},
        {10, 10.0, 1.05, 2.0},  {5, 10.0, 1.05, 5.0}, {1, 97.0, 1.05, 100.0}, {10, 0.0, 1.05, 1.0},
        {10, -3.0, 1.05, 1.0},  {10, 97.0, 0.0, 1.0},
    };
    CQelPChartAxis axis;
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.step, axis.CalcNiceStep(c.n, c.range, c.tolerance)) << c.n << " " << c.range;
    }
    axis.m_nPixelStep = 40;
    EXPECT_DOUBLE_EQ(9.7, axis.CalcNiceStep(10, 97.0, 1.05));
}

TEST_F(ChartAxisScale, RoundingUpGivesTheNextMultipleThatReachesTheMargin) {
    struct Case {
        double x, step, margin, result;
    };
    const Case cases[] = {
        {97.0, 20.0, 1.06, 120.0},  // 100 is below 103
        {0.37, 0.05, 1.0, 0.4},    {1010.0, 2.0, 1.06, 1014.0}, {100.0, 20.0, 1.0, 120.0},    {-7.0, 5.0, 1.0, -5.0},
        {0.5, 0.29, 1.0, 0.58},    {7.0, 0.0, 1.06, 7.0},       {1e20, 5.0, 1.0, 1e20 + 5.0},
    };
    CQelPChartAxis axis;
    for (const Case& c : cases) {
        EXPECT_NEAR(c.result, axis.RoundUpToStep(c.x, c.step, c.margin), 1e-9 * fabs(c.result)) << c.x << " " << c.step;
    }
    // Far beyond 63 bits once scaled: still a value at or above x.
    const double big = axis.RoundUpToStep(1e16, 0.001, 1.0);
    EXPECT_TRUE(isfinite(big));
    EXPECT_GE(big, 1e16);
    const double bigWhole = axis.RoundUpToStep(9.5e18, 4.0, 1.0);
    EXPECT_GE(bigWhole, 9.5e18);
    axis.m_bLogScale = TRUE;
    EXPECT_EQ(97.0, axis.RoundUpToStep(97.0, 20.0, 1.06));
}

TEST_F(ChartAxisScale, AFiveHundredPixelAxisOfTenIntervalsFindsItsScale) {
    struct Case {
        const char* what;
        double dataMin, dataMax;
        double major;
        int intervals;
        double min, max;
    };
    const Case cases[] = {
        {"0 to 97: 20 a step, fewer intervals of it", 0.0, 97.0, 20.0, 6, 0.0, 120.0},
        {"1000 to 1010: off 0", 1000.0, 1010.0, 2.0, 6, 998.0, 1014.0},
        {"-97 to 0: below 0", -97.0, 0.0, 20.0, 6, -120.0, 0.0},
    };
    for (const Case& c : cases) {
        VerticalAxis v(500.0, 0.0);
        v.axis.m_bFixedIntervalCount = TRUE;
        v.axis.m_nIntervalCount = 10;
        v.axis.m_dblDataMin = c.dataMin;
        v.axis.m_dblDataMax = c.dataMax;
        v.axis.CalcMajorUnit(NULL);
        EXPECT_DOUBLE_EQ(c.major, v.axis.m_dblMajorUnit) << c.what;
        EXPECT_DOUBLE_EQ(c.major / 5, v.axis.m_dblMinorUnit) << c.what;
        EXPECT_EQ(c.intervals, v.axis.m_nMajorIntervals) << c.what;
        EXPECT_DOUBLE_EQ(c.min, v.axis.m_dblMinDisplayedValue) << c.what;
        EXPECT_DOUBLE_EQ(c.max, v.axis.m_dblMaxDisplayedValue) << c.what;
        EXPECT_TRUE(v.axis.m_bScaleComputed) << c.what;
        // The scroll range grew to the scale.
        EXPECT_DOUBLE_EQ(c.min, v.axis.m_dblScrollMin) << c.what;
        EXPECT_DOUBLE_EQ(c.max, v.axis.m_dblScrollMax) << c.what;
    }
}

TEST_F(ChartAxisScale, AFixedMaximumWithAFixedUnitCountsDownFromIt) {
    VerticalAxis v(500.0, 0.0);
    v.axis.m_bFixedIntervalCount = TRUE;
    v.axis.m_nIntervalCount = 4;
    v.axis.m_dblDataMin = -5.0;
    v.axis.m_dblDataMax = 10.0;
    v.axis.m_bFixedMaximum = TRUE;
    v.axis.SetFixedMajorUnit(5.0, TRUE);
    v.axis.CalcMajorUnit(NULL);
    EXPECT_EQ(5.0, v.axis.m_dblMajorUnit);
    EXPECT_EQ(-10.0, v.axis.m_dblMinDisplayedValue);
    EXPECT_EQ(10.0, v.axis.m_dblMaxDisplayedValue);
}

// Without negative values in fixed interval mode the scale never starts
// below 0: a fixed maximum counting down past 0 becomes 0 to n units; the
// centred range of a fixed unit starts at the data minimum instead and runs
// to n units.
TEST_F(ChartAxisScale, WithoutNegativeValuesAFixedIntervalScaleStartsAtZeroOrAbove) {
    struct Case {
        BOOL allowNegative, fixedMaximum;
        double min, max;
    } const cases[] = {
        {FALSE, TRUE, 0.0, 20.0},   // 10 - 4 x 5 = -10 below 0
        {TRUE, TRUE, -10.0, 10.0},  // negative values allowed
        {FALSE, FALSE, 2.0, 20.0},  // from the data minimum to 4 x 5
        {TRUE, FALSE, -4.0, 16.0},  // centred on 6: 6 -/+ 2 x 5
    };
    for (const Case& c : cases) {
        VerticalAxis v(500.0, 0.0);
        v.axis.m_bAllowNegative = c.allowNegative;
        v.axis.m_bFixedIntervalMode = TRUE;
        v.axis.m_nMajorIntervals = 4;
        v.axis.m_dblMajorUnit = 5.0;
        v.axis.m_bFixedMajorUnit = TRUE;
        v.axis.m_dblDataMin = 2.0;
        v.axis.m_dblDataMax = 10.0;
        v.axis.m_bFixedMaximum = c.fixedMaximum;
        v.axis.CalcScaleRange(TRUE, 1.06);
        EXPECT_EQ(c.min, v.axis.m_dblMinDisplayedValue) << c.allowNegative << " " << c.fixedMaximum;
        EXPECT_EQ(c.max, v.axis.m_dblMaxDisplayedValue) << c.allowNegative << " " << c.fixedMaximum;
    }
}

TEST_F(ChartAxisScale, ALogarithmicScaleRunsFromPowerToPowerOfTheBase) {
    struct Case {
        double dataMin, dataMax, min, max;
    };
    const Case cases[] = {{3.0, 700.0, 0.1, 1000.0}, {0.0, 700.0, 1.0, 1000.0}, {20.0, 20000.0, 1.0, 100000.0}};
    for (const Case& c : cases) {
        VerticalAxis v(500.0, 0.0);
        v.axis.m_bLogScale = TRUE;
        v.axis.m_dblDataMin = c.dataMin;
        v.axis.m_dblDataMax = c.dataMax;
        v.axis.CalcMajorUnit(NULL);
        EXPECT_DOUBLE_EQ(c.min, v.axis.m_dblMinDisplayedValue) << c.dataMin;
        EXPECT_DOUBLE_EQ(c.max, v.axis.m_dblMaxDisplayedValue) << c.dataMin;
        EXPECT_EQ(10.0, v.axis.m_dblMajorUnit) << c.dataMin;
        EXPECT_EQ(9, v.axis.m_nMinorCount) << c.dataMin;
    }
}

// One fixed end on a logarithmic axis: the other end is a power of the base
// as without it, not the fixed end plus or minus n major units (which left
// the values above a fixed minimum of 2 beyond a maximum of 92).
TEST_F(ChartAxisScale, ALogarithmicScaleWithOneFixedEndTakesThePowersForTheOther) {
    struct Case {
        BOOL fixedMinimum;
        double dataMin, dataMax, min, max;
    } const cases[] = {
        {TRUE, 2.0, 1500.0, 2.0, 10000.0},        // fixed minimum 2
        {TRUE, 2000.0, 1000.0, 2000.0, 20000.0},  // the power not above the minimum: one base up
        {FALSE, 3.0, 700.0, 0.1, 700.0},          // fixed maximum 700
        {FALSE, 0.0, 700.0, 1.0, 700.0},          // data at 0: from 1
    };
    for (const Case& c : cases) {
        VerticalAxis v(500.0, 0.0);
        v.axis.m_bLogScale = TRUE;
        v.axis.m_bFixedMinimum = c.fixedMinimum;
        v.axis.m_bFixedMaximum = !c.fixedMinimum;
        v.axis.m_dblDataMin = c.dataMin;
        v.axis.m_dblDataMax = c.dataMax;
        v.axis.CalcMajorUnit(NULL);
        EXPECT_DOUBLE_EQ(c.min, v.axis.m_dblMinDisplayedValue) << c.fixedMinimum << " " << c.dataMin;
        EXPECT_DOUBLE_EQ(c.max, v.axis.m_dblMaxDisplayedValue) << c.fixedMinimum << " " << c.dataMin;
    }
}

TEST_F(ChartAxisScale, NoLengthOrNoDataLeavesTheScaleAlone) {
    VerticalAxis empty(500.0, 0.0);
    empty.axis.CalcMajorUnit(NULL);
    EXPECT_FALSE(empty.axis.m_bScaleComputed);
    VerticalAxis flat(300.0, 300.0);
    flat.axis.m_dblDataMax = 97.0;
    flat.axis.CalcMajorUnit(NULL);
    EXPECT_FALSE(flat.axis.m_bScaleComputed);
    EXPECT_EQ(0.0, flat.axis.m_dblMajorUnit);
}

TEST_F(ChartAxisScale, TheIntervalCountFollowsLabelsHintsAndFixedIntervals) {
    CQelPChartAxisY y;
    y.SetVerticalLabels(TRUE);
    y.m_ptAxisStart = CQelPPoint(0.0, 500.0);
    y.m_ptAxisEnd = CQelPPoint(0.0, 0.0);
    // Labels 12 high fit 37 times; the vertical kind allows 9.
    y.m_szMaxLabelSize = CQelPSize(30.0, 12.0);
    EXPECT_EQ(9, y.CalcIntervalCount(-1));
    EXPECT_EQ(4, y.CalcIntervalCount(4));
    EXPECT_EQ(1, y.CalcIntervalCount(0));
    // Labels without height (a fixed size of 30 by 0) put no limit of their
    // own on a vertical axis: the kind's 9.
    y.m_szMaxLabelSize = CQelPSize(30.0, 0.0);
    EXPECT_EQ(9, y.CalcIntervalCount(-1));
    y.m_szMaxLabelSize = CQelPSize(30.0, 12.0);
    y.m_bFixedIntervalCount = TRUE;
    y.m_nIntervalCount = 12;
    EXPECT_EQ(12, y.CalcIntervalCount(-1));
    y.m_bFixedIntervalCount = FALSE;
    // 50 intervals of 10 pixels with 2 values each.
    y.SetFixedIntervalWidth(10, 2);
    y.m_bIntervalSpacing = FALSE;
    EXPECT_EQ(99, y.CalcIntervalCount(-1));
    y.m_bIntervalSpacing = TRUE;
    EXPECT_EQ(100, y.CalcIntervalCount(-1));
}

TEST_F(ChartAxisScale, LabelFormatsFollowTheValueAndTheUnit) {
    struct Case {
        const char* what;
        BOOL computed;
        double major, value;
        const TCHAR* format;
    };
    const Case cases[] = {
        {"0", TRUE, 0.5, 0.0, _T("%.f")},
        {"before the scale", FALSE, 0.5, 2.5, _T("%.f")},
        {"no unit", TRUE, 0.0, 2.5, _T("%.f")},
        {"1", TRUE, 0.5, 1.0, _T("%.f")},
        {"2.5", TRUE, 0.5, 2.5, _T("%.9G")},
        {"1.5e9 by 1e8", TRUE, 1e8, 1.5e9, _T("%.3G")},
        {"1.5e9 by 0.001", TRUE, 0.001, 1.5e9, _T("%.9G")},
    };
    for (const Case& c : cases) {
        CQelPChartAxis axis;
        axis.m_bScaleComputed = c.computed;
        axis.m_dblMajorUnit = c.major;
        CString format;
        axis.GetLabelFormat(format, c.value);
        EXPECT_EQ(CString(c.format), format) << c.what;
    }
    CQelPChartAxis axis;
    axis.m_strLabelFormat = _T("%.2f");
    CString format;
    axis.GetLabelFormat(format, 2.5);
    EXPECT_EQ(CString(_T("%.2f")), format);
}

TEST_F(ChartAxisScale, LabelTextsRoundNearZeroAndUseOnlyFloatingFormats) {
    struct Case {
        const char* what;
        double major;
        const TCHAR* labelFormat;
        double displayUnits;
        double value;
        const TCHAR* text;
    };
    const Case cases[] = {
        {"a rounding rest of 0", 0.5, _T(""), 0.0, 1e-17, _T("0")},
        {"0", 0.5, _T(""), 0.0, 0.0, _T("0")},
        {"2.5", 0.5, _T(""), 0.0, 2.5, _T("2.5")},
        {"display units", 500.0, _T(""), 1000.0, 2500.0, _T("2.5")},
        {"two decimals", 0.5, _T("%.2f"), 0.0, 2.5, _T("2.50")},
        {"with text", 0.5, _T("%5.1f%% up"), 0.0, 2.5, _T("  2.5% up")},
        {"a string conversion", 0.5, _T("%s"), 0.0, 2.5, _T("2.5")},
        {"a count conversion", 0.5, _T("x%n"), 0.0, 2.5, _T("2.5")},
        {"an integer", 0.5, _T("%d"), 0.0, 2.5, _T("2.5")},
        {"two values", 0.5, _T("%f %f"), 0.0, 2.5, _T("2.5")},
        {"a star width", 0.5, _T("%*f"), 0.0, 2.5, _T("2.5")},
        {"a lone percent", 0.5, _T("%"), 0.0, 2.5, _T("2.5")},
    };
    for (const Case& c : cases) {
        CQelPChartAxis axis;
        axis.m_bScaleComputed = TRUE;
        axis.m_dblMajorUnit = c.major;
        axis.m_strLabelFormat = c.labelFormat;
        axis.m_dblDisplayUnits = c.displayUnits;
        CString text;
        axis.GetLabelText(c.value, text);
        EXPECT_EQ(CString(c.text), text) << c.what;
    }
    // Large values in three digits, with the runtime's exponent.
    CQelPChartAxis axis;
    axis.m_bScaleComputed = TRUE;
    axis.m_dblMajorUnit = 1e8;
    CString text, expected;
    axis.GetLabelText(1.5e9, text);
    expected.Format(_T("%.3G"), 1.5e9);
    EXPECT_EQ(expected, text);
    EXPECT_EQ(0, text.Find(_T("1.5E+0")));
}

TEST_F(ChartAxisScale, DateLabelsUseTheLabelFormatAndLeaveZeroEmpty) {
    CQelPChartAxis axis;
    axis.m_bScaleComputed = TRUE;
    axis.m_dblMajorUnit = 1.0;
    axis.m_bDateTime = TRUE;
    CString text(_T("x"));
    axis.GetLabelText(0.0, text);
    EXPECT_TRUE(text.IsEmpty());
    axis.m_strLabelFormat = _T("%Y-%m-%d");
    axis.GetLabelText(38353.0, text);
    EXPECT_EQ(CString(_T("2005-01-01")), text);
    // Without a format, the user's locale.
    axis.m_strLabelFormat.Empty();
    axis.GetLabelText(38353.0, text);
    EXPECT_FALSE(text.IsEmpty());
    EXPECT_NE(-1, text.Find(_T("2005")));
}

TEST_F(ChartAxisScale, AnIndexAxisLabelsTheIndexSeriesXValues) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    series->AddDataPoint(1.0, 0.0);
    series->AddDataPoint(2.0, 40.0);
    series->SetIndexMode(TRUE);
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    ASSERT_EQ(series, x->GetIndexSeries());
    x->m_bScaleComputed = TRUE;
    x->m_dblMajorUnit = 1.0;
    CString text;
    x->GetLabelText(1.0, text);
    EXPECT_EQ(CString(_T("40")), text);
    x->GetLabelText(0.0, text);  // an X of 0 has no label
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(ChartAxisScale, LabelSizesAreTheLargestLabelWithItsMargins) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    series->AddDataPoint(5.0);
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    ASSERT_TRUE(y->IsAxisVisible());
    y->m_bScaleComputed = TRUE;
    y->m_dblMinDisplayedValue = 0.0;
    y->m_dblMaxDisplayedValue = 120.0;
    y->m_dblMajorUnit = 20.0;
    RecordingGraphicsManager gm;
    // "120" is the widest label: 3 characters of 8 pixels, 12 high, margins 2.
    y->CalcLabelSize(&gm);
    EXPECT_EQ(28.0, y->m_szMaxLabelSize.width);
    EXPECT_EQ(16.0, y->m_szMaxLabelSize.height);
    y->m_strSampleLabel = _T("12345");
    y->CalcLabelSize(&gm);
    EXPECT_EQ(44.0, y->m_szMaxLabelSize.width);
    y->m_szFixedLabelSize = CQelPSize(30.0, 10.0);
    y->CalcLabelSize(&gm);
    EXPECT_EQ(30.0, y->m_szMaxLabelSize.width);
    EXPECT_EQ(10.0, y->m_szMaxLabelSize.height);
    y->m_nLabelPosition = CQelPChartAxis::LabelsNone;
    y->CalcLabelSize(&gm);
    EXPECT_EQ(0.0, y->m_szMaxLabelSize.width);
    // An axis no series uses measures nothing.
    CQelPChartAxis* y2 = chart.GetChartAxis(CQelPChartVisualObject::AxisSecondaryY);
    EXPECT_FALSE(y2->IsAxisVisible());
    y2->m_dblMaxDisplayedValue = 120.0;
    y2->m_dblMajorUnit = 20.0;
    y2->CalcLabelSize(&gm);
    EXPECT_EQ(0.0, y2->m_szMaxLabelSize.width);
}

// A chart that keeps the texts its axes measure.
class MeasuringChart : public CQelPChartVisualObject {
public:
    CQelPSize GetAxisLabelSize(CQelPGraphicsManager* pGM, CQelPChartAxis* pAxis, const CString& strText,
                               const CQelPTextFormat& format) override {
        measured.push_back(strText);
        return CQelPChartVisualObject::GetAxisLabelSize(pGM, pAxis, strText, format);
    }
    std::vector<CString> measured;
};

// A logarithmic scale measures its minimum, then the major unit to the
// powers log_base(minimum) + 1, + 2, ...: with labels thinned to a unit of
// 100 on base 10 from 10, the values 10, 10^4 and 10^6 that it shows.
TEST_F(ChartAxisScale, AThinnedLogarithmicScaleMeasuresThePowersOfItsUnit) {
    MeasuringChart chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    series->AddDataPoint(50.0);
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    ASSERT_TRUE(y->IsAxisVisible());
    y->m_bLogScale = TRUE;
    y->m_dblLogBase = 10.0;
    y->m_bScaleComputed = TRUE;
    y->m_dblMinDisplayedValue = 10.0;
    y->m_dblMaxDisplayedValue = 1e6;
    y->m_dblMajorUnit = y->m_dblMinorUnit = 100.0;
    RecordingGraphicsManager gm;
    y->CalcLabelSize(&gm);
    const std::vector<CString> expected = {_T("10"), _T("10000"), _T("1000000")};
    EXPECT_EQ(expected, chart.measured);
}

TEST_F(ChartAxisScale, AnAxisIsVisibleWhenAVisibleSeriesWithPointsUsesIt) {
    CQelPChartAxis alone;
    EXPECT_FALSE(alone.IsAxisVisible());
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    EXPECT_FALSE(y->IsAxisVisible());  // no points yet
    series->AddDataPoint(5.0);
    EXPECT_TRUE(y->IsAxisVisible());
    series->SetVisible(FALSE);
    EXPECT_FALSE(y->IsAxisVisible());
    y->m_bAlwaysVisible = TRUE;
    EXPECT_TRUE(y->IsAxisVisible());
    y->m_bVisible = FALSE;
    EXPECT_FALSE(y->IsAxisVisible());
}

// A chart whose range hook answers for every axis.
class RangedChart : public CQelPChartVisualObject {
public:
    BOOL OnGetAxisRange(CQelPChartAxis*, double& min, double& max) override {
        if (!answer) return FALSE;
        min = -1.0;
        max = 1.0;
        return TRUE;
    }
    BOOL answer = FALSE;
};

TEST_F(ChartAxisScale, TheDataRangeSpansTheBoundSeries) {
    RangedChart chart;
    CQelPChartSeries* first = chart.CreateSeries(1, 1);
    chart.AddSeries(first);
    first->AddDataPoint(5.0);
    first->AddDataPoint(9.0);
    CQelPChartSeries* second = chart.CreateSeries(1, 1);
    chart.AddSeries(second);
    second->AddDataPoint(-2.0);
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    EXPECT_TRUE(y->CalcDataRange());
    EXPECT_EQ(-2.0, y->m_dblDataMin);
    EXPECT_EQ(9.0, y->m_dblDataMax);
    // A fixed end keeps its value.
    y->m_bFixedMinimum = TRUE;
    y->m_dblDataMin = -50.0;
    EXPECT_TRUE(y->CalcDataRange());
    EXPECT_EQ(-50.0, y->m_dblDataMin);
    // The chart's hook decides.
    chart.answer = TRUE;
    EXPECT_TRUE(y->CalcDataRange());
    EXPECT_EQ(-1.0, y->m_dblDataMin);
    EXPECT_EQ(1.0, y->m_dblDataMax);
}

// The Y axis of a chart with one series of the values, its line placed
// 500 pixels up, its data range and scale computed.
struct ScaledY {
    RangedChart chart;
    CQelPChartAxis* y = NULL;
    ScaledY(std::initializer_list<double> values, BOOL bLog, BOOL bEmptyInside = FALSE) {
        CQelPChartSeries* series = chart.CreateSeries(1, 1);
        chart.AddSeries(series);
        int i = 0;
        for (double v : values) {
            if (bEmptyInside && i++ == 1) series->AddEmptyDataPoint();
            series->AddDataPoint(v);
        }
        y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
        y->m_bLogScale = bLog;
        y->m_bFixedIntervalCount = TRUE;
        y->m_nIntervalCount = 5;
        y->m_ptAxisStart = CQelPPoint(0.0, 500.0);
        y->m_ptAxisEnd = CQelPPoint(0.0, 0.0);
        EXPECT_TRUE(y->CalcDataRange());
        y->CalcMajorUnit(NULL);
    }
};

// Values at or below 0 start a logarithmic scale at 1 (the data minimum is
// kept). Data that stay below 1 take the decade below their smallest
// positive value instead: from 1 the minimum would lie above the maximum
// (0.1 for 0.0004 to 0.044) and every value off the scale.
TEST_F(ChartAxisScale, ALogarithmicScaleOfDataReachingZeroStartsAtOneUnlessTheDataStayBelowIt) {
    struct Case {
        const char* what;
        std::initializer_list<double> values;
        BOOL emptyInside;
        double dataMin, min, max;
    } const cases[] = {
        {"0 to 40", {0.0, 5.0, 40.0}, FALSE, 0.0, 1.0, 100.0},
        {"0.5 with 0 and below", {0.5, 0.0, -3.0, 40.0}, FALSE, -3.0, 1.0, 100.0},
        {"0.0004 to 0.044 with a 0", {0.0004, 0.0, 0.044}, FALSE, 0.0004, 1e-5, 0.1},
        {"0.0004 to 0.044 with a gap", {0.0004, 0.044}, TRUE, 0.0004, 1e-5, 0.1},
    };
    for (const Case& c : cases) {
        ScaledY s(c.values, TRUE, c.emptyInside);
        EXPECT_DOUBLE_EQ(c.dataMin, s.y->m_dblDataMin) << c.what;
        EXPECT_NEAR(c.min, s.y->m_dblMinDisplayedValue, c.min * 1e-9) << c.what;
        EXPECT_NEAR(c.max, s.y->m_dblMaxDisplayedValue, c.max * 1e-9) << c.what;
        EXPECT_LT(s.y->m_dblMinDisplayedValue, s.y->m_dblMaxDisplayedValue) << c.what;
    }
}

TEST_F(ChartAxisScale, ALogarithmicMinimumNeverPassesTheMaximum) {
    // Nothing above 0 to start from: the decade below the maximum.
    ScaledY s({0.0, -2.0}, TRUE);
    EXPECT_LT(s.y->m_dblMinDisplayedValue, s.y->m_dblMaxDisplayedValue);
    EXPECT_GT(s.y->m_dblMinDisplayedValue, 0.0);
}

TEST_F(ChartAxisScale, AllZeroDataGetAScaleFromZero) {
    ScaledY s({0.0, 0.0, 0.0}, FALSE);
    EXPECT_TRUE(s.y->m_bScaleComputed);
    EXPECT_GT(s.y->m_dblMajorUnit, 0.0);
    EXPECT_DOUBLE_EQ(0.0, s.y->m_dblMinDisplayedValue);
    EXPECT_GE(s.y->m_dblMaxDisplayedValue, 1.0);
    // The values lie on the axis, not off it.
    EXPECT_DOUBLE_EQ(500.0, s.y->ValueToPosition(0.0));
}

TEST_F(ChartAxisScale, AnAxisNoSeriesBindsMirrorsItsCounterpart) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    series->AddDataPoint(5.0);
    series->AddDataPoint(9.0);
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    ASSERT_TRUE(y->CalcDataRange());
    y->m_dblMajorUnit = 2.0;
    y->m_nMajorIntervals = 3;
    CQelPChartAxis* y2 = chart.GetChartAxis(CQelPChartVisualObject::AxisSecondaryY);
    EXPECT_FALSE(y2->CalcDataRange());
    EXPECT_TRUE(y2->m_bMirrorsCounterpart);
    EXPECT_EQ(5.0, y2->m_dblDataMin);
    EXPECT_EQ(9.0, y2->m_dblDataMax);
    EXPECT_EQ(2.0, y2->m_dblMajorUnit);
    // Its interval count is the counterpart's.
    y->m_bFixedIntervalCount = TRUE;
    y->m_nIntervalCount = 7;
    EXPECT_EQ(7, y2->CalcIntervalCount(-1));
}

TEST_F(ChartAxisScale, AnIndexAxisSpansThePointIndexes) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    for (int i = 0; i < 4; i++) series->AddDataPoint(i * 3.0);
    series->SetIndexMode(TRUE);
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    EXPECT_TRUE(x->CalcDataRange());
    EXPECT_EQ(0.0, x->m_dblDataMin);
    EXPECT_EQ(3.0, x->m_dblDataMax);
    EXPECT_EQ(1.0, x->m_dblMinPointDistance);
    series->m_nIndexOffset = 2;
    EXPECT_TRUE(x->CalcDataRange());
    EXPECT_EQ(5.0, x->m_dblDataMax);
}

TEST_F(ChartAxisScale, TheKindsCrossThePerpendicularAxisOfTheirSide) {
    CQelPChartVisualObject chart;
    const struct { int id, counterpart, cross; } cases[] = {{0, 1, 2}, {1, 0, 3}, {2, 3, 0}, {3, 2, 1}};
    for (const auto& c : cases) {
        CQelPChartAxis* axis = chart.GetChartAxis(c.id);
        EXPECT_EQ(chart.GetChartAxis(c.counterpart), axis->GetCounterpartAxis()) << c.id;
        EXPECT_EQ(chart.GetChartAxis(c.cross), axis->GetCrossAxis()) << c.id;
    }
    CQelPChartAxis* y = chart.GetChartAxis(0);
    y->m_pCrossAxis = chart.GetChartAxis(3);
    EXPECT_EQ(chart.GetChartAxis(3), y->GetCrossAxis());
    EXPECT_EQ(chart.GetChartAxis(0), chart.GetChartAxis(4)->GetCrossAxis());
}

TEST_F(ChartAxisScale, ValuesMapToPixelsAndBack) {
    struct Case {
        const char* what;
        double start, end;
        BOOL log;
        double min, max;
        double value, position;
    };
    const Case cases[] = {
        {"linear", 400.0, 100.0, FALSE, 0.0, 120.0, 30.0, 325.0},
        {"reversed", 100.0, 400.0, FALSE, 0.0, 120.0, 30.0, 175.0},
        {"logarithmic", 400.0, 100.0, TRUE, 1.0, 1000.0, 10.0, 300.0},
        {"logarithmic from 0", 400.0, 100.0, TRUE, 0.0, 1000.0, 10.0, 300.0},
    };
    for (const Case& c : cases) {
        VerticalAxis v(c.start, c.end);
        v.axis.m_bLogScale = c.log;
        v.axis.m_dblMinDisplayedValue = c.min;
        v.axis.m_dblMaxDisplayedValue = c.max;
        v.axis.m_dblMajorUnit = c.log ? 10.0 : 20.0;
        EXPECT_DOUBLE_EQ(c.start - c.end, v.axis.GetAxisLength()) << c.what;
        EXPECT_DOUBLE_EQ(c.position, v.axis.ValueToPosition(c.value)) << c.what;
        EXPECT_NEAR(c.value, v.axis.PositionToValue(CQelPPoint(0.0, c.position)), 1e-9) << c.what;
    }
    // A value without a logarithm leaves the scale raw too: 0 on a scale of
    // 1 to 1000 lies 1 / 999 of the length below the start.
    VerticalAxis v(400.0, 100.0);
    v.axis.m_bLogScale = TRUE;
    v.axis.m_dblMinDisplayedValue = 1.0;
    v.axis.m_dblMaxDisplayedValue = 1000.0;
    v.axis.m_dblMajorUnit = 10.0;
    EXPECT_DOUBLE_EQ(400.0 + 300.0 / 999.0, v.axis.ValueToPosition(0.0));
}

TEST_F(ChartAxisScale, PositionsRoundToTheMajorUnit) {
    VerticalAxis v(400.0, 100.0);
    v.axis.m_dblMaxDisplayedValue = 120.0;
    v.axis.m_dblMajorUnit = 20.0;
    v.axis.m_dblMinimalMajorUnit = 15.0;
    const CQelPPoint at(0.0, 325.0);  // value 30
    EXPECT_DOUBLE_EQ(20.0, v.axis.PositionToValue(at, 1));
    EXPECT_DOUBLE_EQ(40.0, v.axis.PositionToValue(at, 2));
    EXPECT_DOUBLE_EQ(30.0, v.axis.PositionToValue(at, 3));
    EXPECT_DOUBLE_EQ(30.0, v.axis.PositionToValue(CQelPPoint(0.0, 322.0), 3));
    // An empty scale maps everything to the start and back to 0.
    v.axis.m_dblMaxDisplayedValue = 0.0;
    EXPECT_EQ(400.0, v.axis.ValueToPosition(30.0));
    EXPECT_EQ(0.0, v.axis.PositionToValue(at));
}

TEST_F(ChartAxisScale, AHorizontalAxisMapsAlongX) {
    CQelPChartAxis axis(-1, CQelPChartAxis::PositionBottom, NULL);
    axis.m_ptAxisStart = CQelPPoint(100.0, 50.0);
    axis.m_ptAxisEnd = CQelPPoint(400.0, 50.0);
    axis.m_dblMaxDisplayedValue = 120.0;
    EXPECT_DOUBLE_EQ(175.0, axis.ValueToPosition(30.0));
    EXPECT_DOUBLE_EQ(30.0, axis.PositionToValue(CQelPPoint(175.0, 0.0)));
    // Fixed intervals: 10 pixels for 2 values from the minimum.
    axis.SetFixedIntervalWidth(10, 2);
    axis.m_bIntervalSpacing = FALSE;
    EXPECT_DOUBLE_EQ(125.0, axis.ValueToPosition(5.0));
    EXPECT_DOUBLE_EQ(5.0, axis.PositionToValue(CQelPPoint(125.0, 0.0)));
}

TEST_F(ChartAxisScale, TheScaleUnitSizeIsPixelsPerValue) {
    VerticalAxis v(500.0, 0.0);
    v.axis.m_dblMaxDisplayedValue = 120.0;
    v.axis.m_dblMajorUnit = 20.0;
    v.axis.m_nMajorIntervals = 5;
    EXPECT_DOUBLE_EQ(100.0, v.axis.GetScaleUnitSize());
    v.axis.m_nMajorIntervals = 1;
    EXPECT_DOUBLE_EQ(25.0, v.axis.GetScaleUnitSize());
    v.axis.m_nMajorIntervals = 0;
    EXPECT_DOUBLE_EQ(500.0 / 120.0, v.axis.GetScaleUnitSize());
    EXPECT_EQ(20.0, v.axis.GetDisplayedMajorUnit());
}

}  // namespace
