// The series base: its defaults, its points in point-object, optimized and
// history mode, moving points, value ranges by chart type and the binding of
// its axes.
#include <windows.h>

#include <float.h>
#include <gtest/gtest.h>
#include <math.h>

#include "CQelPBarChartImpl.h"
#include "CQelPChartAdvancedFormula.h"
#include "CQelPChartAxis.h"
#include "CQelPChartAxisX.h"
#include "CQelPChartAxisY.h"
#include "CQelPChartBarSeries.h"
#include "CQelPChartLineSeries.h"
#include "CQelPChartSeries.h"
#include "CQelPChartShape3D.h"
#include "CQelPChartVirtualFormula.h"
#include "CQelPChartVisualObject.h"
#include "CQelPLineChartImpl.h"
#include "ChartPlotAxes.h"

namespace {

// A 3-D shape that counts its live objects.
class CountedShape : public CQelPChartShape3DCube {
    DECLARE_DYNCREATE(CountedShape)

public:
    CountedShape() { ++live; }
    ~CountedShape() override { --live; }
    static int live;
};
int CountedShape::live = 0;
IMPLEMENT_DYNCREATE(CountedShape, CQelPChartShape3DCube)

// The Y values a series holds, NAN for an empty or missing point.
std::vector<double> YValues(const CQelPChartSeries& series) {
    std::vector<double> values;
    for (int i = 0; i < series.GetDataPointCount(); ++i) {
        const CQelPChartValue v = series.GetDataPointValue(i, 0);
        values.push_back(v.empty ? NAN : v.value);
    }
    return values;
}

TEST(ChartSeries, ANewSeriesHasTheDefaultsOfItsFields) {
    CQelPChartSeries series;
    EXPECT_EQ(0, series.GetChartCategory());
    EXPECT_EQ(0, series.GetChartType());
    EXPECT_EQ(nullptr, series.GetChart());
    EXPECT_TRUE(series.m_bInLegend);
    EXPECT_TRUE(series.IsVisible());
    EXPECT_EQ(32, series.m_nIntervalWidth);
    EXPECT_EQ(1, series.m_nValuesPerInterval);
    EXPECT_EQ(DBL_MAX, series.GetMinimalXStep());
    EXPECT_EQ(0, series.GetColorIndex());
    EXPECT_FALSE(series.IsOptimizedMode());
    EXPECT_FALSE(series.IsHistoryMode());
    EXPECT_EQ(0, series.GetDataPointCount());
    EXPECT_TRUE(series.GetMinValue(0).empty);
    // Without a chart there is no implementation, so no ranges.
    EXPECT_EQ(nullptr, series.GetChartImpl());
    series.AddDataPoint(5.0);
    EXPECT_TRUE(series.GetMaxValue(0).empty);
}

TEST(ChartSeries, TypeZeroTakesTheChartsChartType) {
    CQelPChartVisualObject chart;
    chart.m_nChartType = 3;
    CQelPChartSeries series(&chart, 1);
    EXPECT_EQ(3, series.GetChartType());
    CQelPChartSeries typed(&chart, 1, 2);
    EXPECT_EQ(2, typed.GetChartType());
}

TEST(ChartSeries, OutOfRangeIndexesGiveEmptyAnswers) {
    CQelPChartVisualObject chart;
    CQelPChartSeries series(&chart, 1, 1);
    series.AddDataPoint(1.0);
    const int bad[] = {-1, 1, 100};
    for (int i : bad) {
        EXPECT_EQ(nullptr, series.GetDataPointAt(i)) << i;
        EXPECT_TRUE(series.GetDataPointValue(i, 0).empty) << i;
        EXPECT_EQ(0, series.GetDataPointValues(i).GetSize()) << i;
        EXPECT_FALSE(series.SetDataPointValue(i, 2.0, 0)) << i;
        EXPECT_EQ(nullptr, series.SetDataPointBounds(i, CQelPRect(0, 0, 1, 1))) << i;
        EXPECT_TRUE(series.GetDataPointBounds(i).IsRectEmpty()) << i;
        EXPECT_FALSE(series.SetDataPointTag(1, i)) << i;
        EXPECT_TRUE(series.IsDataPointHidden(i)) << i;
    }
    EXPECT_EQ(nullptr, series.GetRelatedAxis(3));
}

TEST(ChartSeries, HistoryOfFiveKeepsTheLastFivePointsInOrder) {
    CQelPChartVisualObject chart;
    CQelPChartSeries series(&chart, 1, 1);
    series.SetDefaultAxes(TRUE);
    ASSERT_TRUE(series.EnableHistoryMode(TRUE, 5));
    for (int i = 1; i <= 7; ++i) series.AddDataPoint((double)i);
    EXPECT_EQ((std::vector<double>{3, 4, 5, 6, 7}), YValues(series));
    EXPECT_TRUE(series.IsIndexMode());
    EXPECT_EQ(&series, chart.GetChartAxis(2)->GetIndexSeries());
    EXPECT_EQ(CQelPChartAxis::CrossMinimumOrEnd, chart.GetChartAxis(2)->m_nCrossing);
}

// Each point added to a history fixes the X axis: its unit the history step,
// its maximum the buffer's last slot, its scroll range the buffer; the Y
// axis' stored range widens to take in the values.
TEST(ChartSeries, EachHistoryPointFixesTheXAxisToTheBuffer) {
    for (BOOL atPosition : {FALSE, TRUE}) {
        CQelPChartVisualObject chart;
        CQelPChartSeries series(&chart, 1, 1);
        series.SetDefaultAxes(TRUE);
        ASSERT_TRUE(series.EnableHistoryMode(TRUE, 5, atPosition));
        CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
        CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
        x->m_bFixedMaximum = FALSE;
        x->m_dblMaxDisplayedValue = 100.0;
        for (double v : {-3.0, 8.0, 2.0}) series.AddDataPoint(v);
        EXPECT_TRUE(x->m_bFixedMajorUnit) << atPosition;
        EXPECT_EQ(1.0, x->m_dblMajorUnit) << atPosition;
        EXPECT_TRUE(x->m_bFixedMaximum) << atPosition;
        EXPECT_EQ(4.0, x->m_dblMaxDisplayedValue) << atPosition;
        EXPECT_EQ(0.0, x->m_dblScrollMin) << atPosition;
        EXPECT_EQ(4.0, x->m_dblScrollMax) << atPosition;
        EXPECT_LE(y->m_dblScrollMin, -3.0) << atPosition;
        EXPECT_GE(y->m_dblScrollMax, 8.0) << atPosition;
    }
}

TEST(ChartSeries, HistoryAtAPositionFillsTheSlotsThenPushesOutTheFirst) {
    CQelPChartVisualObject chart;
    CQelPChartSeries series(&chart, 1, 1);
    series.SetDefaultAxes(TRUE);
    ASSERT_TRUE(series.EnableHistoryMode(TRUE, 5, TRUE));
    for (int i = 1; i <= 3; ++i) series.AddDataPoint((double)i);
    EXPECT_EQ(5, series.GetDataPointCount());
    std::vector<double> partly = YValues(series);
    EXPECT_EQ(1.0, partly[0]);
    EXPECT_EQ(3.0, partly[2]);
    EXPECT_TRUE(isnan(partly[3]) && isnan(partly[4]));
    for (int i = 4; i <= 7; ++i) series.AddDataPoint((double)i);
    EXPECT_EQ((std::vector<double>{3, 4, 5, 6, 7}), YValues(series));
}

// Values added in one call (or through the optimized form, which a history
// hands to it) go into the history as the same values added one by one: the
// last five, in order, in exactly five slots.
TEST(ChartSeries, ValuesAddedAtOnceKeepTheHistoryAtItsSize) {
    const struct {
        BOOL atPosition;
        BOOL optimized;
    } cases[] = {{FALSE, FALSE}, {TRUE, FALSE}, {FALSE, TRUE}};
    for (const auto& c : cases) {
        CQelPChartVisualObject chart;
        CQelPChartSeries series(&chart, 1, 1);
        series.SetDefaultAxes(TRUE);
        ASSERT_TRUE(series.EnableHistoryMode(TRUE, 5, c.atPosition));
        CArray<double, double> y;
        for (int i = 1; i <= 7; ++i) y.Add((double)i);
        if (c.optimized)
            series.AddDataPointsOptimized(y);
        else
            series.AddDataPoints(y);
        EXPECT_FALSE(series.IsOptimizedMode());
        EXPECT_EQ((std::vector<double>{3, 4, 5, 6, 7}), YValues(series))
            << "at position " << c.atPosition << " optimized " << c.optimized;
    }
}

// A history whose points were all removed takes new points in its empty
// slots: the last slot, or the slot at the position.
TEST(ChartSeries, AHistoryEmptiedOfItsPointsTakesNewOnesInItsSlots) {
    const struct {
        BOOL atPosition;
        std::vector<double> values;
    } cases[] = {
        {FALSE, {NAN, NAN, NAN, NAN, 8}},
        {TRUE, {NAN, NAN, NAN, 8, NAN}},
    };
    for (const auto& c : cases) {
        CQelPChartVisualObject chart;
        CQelPChartSeries series(&chart, 1, 1);
        series.SetDefaultAxes(TRUE);
        ASSERT_TRUE(series.EnableHistoryMode(TRUE, 5, c.atPosition));
        for (int i = 1; i <= 3; ++i) series.AddDataPoint((double)i);
        series.RemoveAllDataPoints();
        EXPECT_EQ(0, series.GetDataPointCount());
        series.AddDataPoint(8.0);
        const std::vector<double> values = YValues(series);
        ASSERT_EQ(c.values.size(), values.size()) << "at position " << c.atPosition;
        for (size_t i = 0; i < values.size(); ++i) {
            EXPECT_EQ(isnan(c.values[i]), isnan(values[i])) << "at position " << c.atPosition << " slot " << i;
            if (!isnan(c.values[i])) {
                EXPECT_EQ(c.values[i], values[i]) << "at position " << c.atPosition;
            }
        }
    }
}

TEST(ChartSeries, HistoryModeIsRefusedWithoutAnXAxisInOptimizedModeAndTwice) {
    CQelPChartVisualObject chart;
    CQelPChartSeries loose(&chart, 1, 1);
    EXPECT_FALSE(loose.EnableHistoryMode(TRUE, 5));
    CQelPChartSeries optimized(&chart, 1, 1);
    optimized.SetDefaultAxes(TRUE);
    CArray<double, double> y;
    y.Add(1.0);
    optimized.AddDataPointsOptimized(y);
    EXPECT_FALSE(optimized.EnableHistoryMode(TRUE, 5));
    CQelPChartSeries twice(&chart, 1, 1);
    twice.SetDefaultAxes(TRUE);
    EXPECT_TRUE(twice.EnableHistoryMode(TRUE, 5));
    EXPECT_FALSE(twice.EnableHistoryMode(TRUE, 6));
    EXPECT_EQ(5, twice.GetHistorySize());
}

TEST(ChartSeries, AnOptimizedSeriesAnswersAsItsPointObjectTwin) {
    const double values[] = {4.0, 0.0, -2.5, 7.0};
    const double xs[] = {1.0, 2.0, 3.0, 4.0};
    const BOOL ignoreEmpty[] = {FALSE, TRUE};
    for (BOOL ignore : ignoreEmpty) {
        CQelPChartVisualObject chart;
        CQelPChartSeries plain(&chart, 1, 1);
        CQelPChartSeries points(&chart, 1, 1);
        plain.SetIgnoreEmptyPoints(ignore, FALSE);
        points.SetIgnoreEmptyPoints(ignore, FALSE);
        CArray<double, double> y, x;
        for (int i = 0; i < 4; ++i) {
            y.Add(values[i]);
            x.Add(xs[i]);
            // The twin leaves the Y out where the optimized series reads it as
            // empty (its empty value 0 with ignore-empty on), and a drawn point
            // has a screen point.
            const BOOL empty = ignore && values[i] == 0.0;
            CQelPChartDataPoint* point = new CQelPChartDataPoint(xs[i], 1);
            if (!empty) point->values.SetAtGrow(0, NULL, FALSE, values[i]);
            points.AddDataPoint(point);
            if (!empty) points.SetDataPointScreenPoint(i, 0, CQelPPoint(i, i));
        }
        plain.AddDataPointsOptimized(y, &x);
        ASSERT_TRUE(plain.IsOptimizedMode());
        ASSERT_EQ(points.GetDataPointCount(), plain.GetDataPointCount());
        for (int i = 0; i < 4; ++i) {
            for (int component = 0; component < 2; ++component) {
                const CQelPChartValue a = plain.GetDataPointValue(i, component);
                const CQelPChartValue b = points.GetDataPointValue(i, component);
                EXPECT_EQ(b.empty, a.empty) << i << "/" << component << " ignore " << ignore;
                if (!b.empty) {
                    EXPECT_EQ(b.value, a.value) << i << "/" << component;
                }
            }
            EXPECT_EQ(points.IsDataPointHidden(i), plain.IsDataPointHidden(i)) << i << " ignore " << ignore;
            EXPECT_EQ(points.GetDataPointScreenPointCount(i), plain.GetDataPointScreenPointCount(i)) << i;
        }
        EXPECT_EQ(nullptr, plain.GetDataPointAt(4));
    }
}

// An X value written into an optimized series that keeps only Y values, or
// an X array sized shorter than the Y values: every point still reads, and
// the Y values stay as they were.
TEST(ChartSeries, AnOptimizedSeriesReadsEveryPointWhateverItsXArrayHolds) {
    struct Case {
        const char* name;
        BOOL setX;    // SetDataPointValue(1, 9.0, X), else SetValueArraySize(2, X)
        double x[4];  // the X each point reads, NAN for none
    } const cases[] = {
        {"one X set", TRUE, {0.0, 9.0, 0.0, 0.0}},
        {"X array of two", FALSE, {0.0, 0.0, NAN, NAN}},
    };
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        CQelPChartSeries series(&chart, 1, 1);
        CArray<double, double> y;
        for (double v : {4.0, 5.0, 6.0, 7.0}) y.Add(v);
        series.AddDataPointsOptimized(y);
        ASSERT_TRUE(series.IsOptimizedMode());
        if (c.setX) {
            EXPECT_TRUE(series.SetDataPointValue(1, 9.0, CQelPChartValue::ComponentX)) << c.name;
        } else {
            EXPECT_EQ(2, series.SetValueArraySize(2, FALSE, CQelPChartValue::ComponentX)) << c.name;
        }
        ASSERT_EQ(4, series.GetDataPointCount()) << c.name;
        for (int i = 0; i < 4; ++i) {
            ASSERT_NE(nullptr, series.GetDataPointAt(i)) << c.name << " " << i;
            EXPECT_EQ(4.0 + i, series.GetDataPointValue(i, 0).value) << c.name << " " << i;
            const CQelPChartValue x = series.GetDataPointValue(i, CQelPChartValue::ComponentX);
            EXPECT_EQ(isnan(c.x[i]) != 0, x.empty != 0) << c.name << " " << i;
            if (!isnan(c.x[i])) {
                EXPECT_EQ(c.x[i], x.value) << c.name << " " << i;
            }
        }
    }
}

TEST(ChartSeries, AShapeHandedToAMissingPointIsFreed) {
    CQelPChartVisualObject chart;
    CQelPChartSeries series(&chart, 1, 1);
    series.AddDataPoint(1.0);
    CountedShape::live = 0;
    EXPECT_EQ(nullptr, series.SetDataPointShape3D(new CountedShape, 5));
    EXPECT_EQ(nullptr, series.SetDataPointShape3D(new CountedShape, -1));
    EXPECT_EQ(0, CountedShape::live);
    EXPECT_EQ(nullptr, series.GetDataPointShape3D(0));
}

// In a 3-D chart the shapes look their side colours up again: a new look
// or format reaches them.
TEST(ChartSeries, Updating3DShapesMakesTheirSidesLookTheirBrushesUpAgain) {
    CQelPChartVisualObject chart;
    chart.SetChartType(23, 1);
    ASSERT_TRUE(chart.IsChart3D());
    CQelPChartSeries* series = chart.CreateSeries(23, 1);
    chart.AddSeries(series);
    series->AddDataPoint(1.0);
    CQelPChartShape3DCube* shape = new CQelPChartShape3DCube;
    CQelPBrush brush;
    QelPChartFormatLine line;
    CQelPChartSide3D& side = shape->m_sides[0];
    side.m_pFill = side.m_pOutline = &brush;
    side.m_pOutlineFormat = &line;
    series->SetDataPointShape3D(shape, 0);
    series->Update3DShapes();
    EXPECT_EQ(nullptr, shape->m_sides[0].m_pFill);
    EXPECT_EQ(nullptr, shape->m_sides[0].m_pOutline);
    EXPECT_EQ(nullptr, shape->m_sides[0].m_pOutlineFormat);
}

TEST(ChartSeries, MovedPointsAreHeldOnceAndOverwrittenOnesDeleted) {
    CQelPChartVisualObject chart;
    CQelPChartSeries series(&chart, 1, 1);
    for (int i = 0; i < 6; ++i) series.AddDataPoint((double)i);
    CountedShape::live = 0;
    series.SetDataPointShape3D(new CountedShape, 0);
    series.SetDataPointShape3D(new CountedShape, 3);
    ASSERT_EQ(2, CountedShape::live);
    CQelPChartDataPoint* moved = series.GetDataPointAt(0);
    series.MoveDataPoints(0, 3, 2);
    EXPECT_EQ(1, CountedShape::live);  // the point at 3 was overwritten and deleted
    EXPECT_EQ(moved, series.GetDataPointAt(3));
    EXPECT_EQ(nullptr, series.GetDataPointAt(0));
    EXPECT_EQ(nullptr, series.GetDataPointAt(1));
    EXPECT_EQ(1.0, series.GetDataPointValue(4, 0).value);
    EXPECT_EQ(5.0, series.GetDataPointValue(5, 0).value);
    // A run cut at the end of the array moves what fits.
    series.MoveDataPoints(4, 0, 5);
    EXPECT_EQ(1.0, series.GetDataPointValue(0, 0).value);
    EXPECT_EQ(5.0, series.GetDataPointValue(1, 0).value);
    EXPECT_EQ(nullptr, series.GetDataPointAt(4));
    EXPECT_EQ(nullptr, series.GetDataPointAt(5));
}

// Runs that overlap move as a whole, forwards and backwards: every point of
// the run arrives, the one overwritten outside it is deleted, and the slots
// the run left are cleared.
TEST(ChartSeries, OverlappingRunsMoveAsAWhole) {
    struct Case {
        int from, to;
        double values[5];  // NAN for a cleared slot
        int deletedValue;  // the point deleted
    } const cases[] = {
        {0, 1, {NAN, 0, 1, 2, 4}, 3},
        {2, 1, {0, 2, 3, 4, NAN}, 1},
    };
    for (const Case& c : cases) {
        CountedShape::live = 0;
        {
            CQelPChartVisualObject chart;
            CQelPChartSeries series(&chart, 1, 1);
            for (int i = 0; i < 5; ++i) {
                series.AddDataPoint((double)i);
                series.SetDataPointShape3D(new CountedShape, i);
            }
            series.MoveDataPoints(c.from, c.to, 3);
            EXPECT_EQ(4, CountedShape::live)
                << c.from << " to " << c.to << ": only point " << c.deletedValue << " goes";
            for (int i = 0; i < 5; ++i) {
                const CQelPChartDataPoint* point = series.GetDataPointAt(i);
                if (isnan(c.values[i])) {
                    EXPECT_EQ(nullptr, point) << c.from << " to " << c.to << " slot " << i;
                } else {
                    ASSERT_NE(nullptr, point) << c.from << " to " << c.to << " slot " << i;
                    EXPECT_EQ(c.values[i], point->GetValue(0).value) << c.from << " to " << c.to << " slot " << i;
                }
            }
        }
        EXPECT_EQ(0, CountedShape::live) << c.from << " to " << c.to;
    }
}

TEST(ChartSeries, AShapeIsTakenDeletedOrCopiedByItsClass) {
    CQelPChartVisualObject chart;
    CQelPChartSeries series(&chart, 1, 1);
    series.AddDataPoint(1.0);
    CountedShape::live = 0;
    series.SetDataPointShape3D(new CountedShape, 0);
    EXPECT_EQ(1, CountedShape::live);
    EXPECT_EQ(nullptr, series.SetDataPointShape3D(NULL, 0));
    EXPECT_EQ(0, CountedShape::live);
    CountedShape source;
    series.CopyDataPointShape3D(&source, 0);
    EXPECT_EQ(2, CountedShape::live);
    EXPECT_TRUE(series.GetDataPointShape3D(0)->IsKindOf(RUNTIME_CLASS(CountedShape)));
    EXPECT_NE(&source, series.GetDataPointShape3D(0));
    CObArray notAShape;
    series.CopyDataPointShape3D(&notAShape, 0);
    EXPECT_EQ(nullptr, series.GetDataPointShape3D(0));
    EXPECT_EQ(1, CountedShape::live);
}

TEST(ChartSeries, TheMinimalXStepFollowsTheAbsoluteXDifferences) {
    CQelPChartVisualObject chart;
    CQelPChartSeries series(&chart, 1, 1);
    series.AddDataPoint(1.0, 3.0);
    series.AddDataPoint(1.0, -3.0);
    EXPECT_EQ(DBL_MAX, series.GetMinimalXStep());
    series.AddDataPoint(1.0, 5.0);
    series.AddDataPoint(1.0, 5.5);
    EXPECT_EQ(0.5, series.GetMinimalXStep());
}

TEST(ChartSeries, TheThemeSuppliesTheBrushesTheFormatLeavesEmpty) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    chart.AddSeries(chart.CreateSeries(1, 1));
    CQelPChartSeries* second = chart.GetSeries(1);
    const CQelPColor own(RGB(10, 20, 30));
    second->GetSeriesFormat().seriesArea.brushes[0].SetColor(own);
    QelPSeriesColorsPtr colors;
    EXPECT_EQ(&series->GetSeriesFormat(), series->PrepareColors(colors, -1));
    // Theme 0's first set has the main colour royal blue (4169E1).
    EXPECT_EQ(RGB(0x41, 0x69, 0xE1), (COLORREF)colors.brushes[QelPSeriesColors::SeriesFill]->GetColor());
    second->PrepareColors(colors, -1);
    EXPECT_EQ(&second->GetSeriesFormat().seriesArea.brushes[0], colors.brushes[QelPSeriesColors::SeriesFill]);
    // The rest of the second series' brushes come from the theme's second set.
    const CQelPBrush& marker = chart.m_theme.sets[1].brushes[QelPSeriesColors::MarkerFill];
    EXPECT_EQ((COLORREF)marker.GetColor(), (COLORREF)colors.brushes[QelPSeriesColors::MarkerFill]->GetColor());
    EXPECT_NE((COLORREF)marker.GetColor(),
              (COLORREF)chart.m_theme.sets[0].brushes[QelPSeriesColors::MarkerFill].GetColor());
    CQelPChartSeries loose;
    EXPECT_EQ(nullptr, loose.PrepareColors(colors, -1));
}

// A series' or point's own opacity (0 to 1) takes the chart's place in the
// theme's fills it draws with, for every kind that draws from the prepared
// colours; the theme's sets and the format's own brushes keep theirs.
TEST(ChartSeries, AnOwnOpacityReachesTheThemesFills) {
    const int kFills[] = {QelPSeriesColors::SeriesFill, QelPSeriesColors::TopFill, QelPSeriesColors::SideFill,
                          QelPSeriesColors::DarkestFill, QelPSeriesColors::AlternateFill};
    CQelPChartVisualObject chart;
    CQelPChartSeries* pie = chart.CreateSeries(2, 1);
    chart.AddSeries(pie);
    pie->AddDataPoint(1.0);
    pie->AddDataPoint(2.0);
    QelPSeriesColorsPtr colors;
    pie->PrepareColors(colors, 0);
    EXPECT_EQ(1.0, colors.opacity);
    EXPECT_EQ(1.0, colors.brushes[QelPSeriesColors::SeriesFill]->GetOpacity());

    pie->GetDataPointFormat(0, TRUE)->opacity = 0.5;
    ASSERT_NE(nullptr, pie->PrepareColors(colors, 0));
    EXPECT_EQ(0.5, colors.opacity);
    for (int role : kFills) EXPECT_EQ(0.5, colors.brushes[role]->GetOpacity()) << role;
    EXPECT_EQ(1.0, colors.brushes[QelPSeriesColors::SeriesOutline]->GetOpacity());
    // The same brushes each time: 3-D sides keep pointers to them.
    const CQelPBrush* pFill = colors.brushes[QelPSeriesColors::SeriesFill];
    pie->PrepareColors(colors, 0);
    EXPECT_EQ(pFill, colors.brushes[QelPSeriesColors::SeriesFill]);
    for (int i = 0; i < chart.m_theme.cache.GetSize(); ++i) {
        const QelPSeriesColors* set = chart.m_theme.cache.GetAt(i);
        if (set != NULL) {
            EXPECT_EQ(1.0, set->brushes[QelPSeriesColors::SeriesFill].GetOpacity()) << i;
        }
    }
    // Point 1 draws at the chart's opacity.
    pie->PrepareColors(colors, 1);
    EXPECT_EQ(1.0, colors.opacity);
    EXPECT_EQ(1.0, colors.brushes[QelPSeriesColors::SeriesFill]->GetOpacity());

    // An opacity outside 0 to 1 is the chart's; a fill of the format's own
    // keeps its opacity.
    chart.m_theme.SetOpacity(0.25);
    CQelPChartSeries* line = chart.CreateSeries(1, 1);
    chart.AddSeries(line);
    line->GetSeriesFormat().opacity = 1.5;
    line->PrepareColors(colors, -1);
    EXPECT_EQ(0.25, colors.opacity);
    EXPECT_EQ(0.25, colors.brushes[QelPSeriesColors::SeriesFill]->GetOpacity());
    line->GetSeriesFormat().opacity = 0.75;
    line->GetSeriesFormat().seriesArea.brushes[0].SetColor(CQelPColor(RGB(10, 20, 30)), 0.9);
    line->PrepareColors(colors, -1);
    EXPECT_EQ(0.75, colors.opacity);
    EXPECT_EQ(0.9, colors.brushes[QelPSeriesColors::SeriesFill]->GetOpacity());
    EXPECT_EQ(0.75, colors.brushes[QelPSeriesColors::TopFill]->GetOpacity());
}

// Asked for display values, a stack takes them only from the series whose
// animation runs; the others count with their values.
TEST(ChartSeries, StacksTakeDisplayValuesOnlyFromSeriesThatAnimate) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* first = chart.CreateSeries(1, 2);
    chart.AddSeries(first);
    CQelPChartSeries* second = chart.CreateSeries(1, 2);
    chart.AddSeries(second);
    first->AddDataPoint(10.0);
    second->AddDataPoint(5.0);
    first->GetDataPointAt(0)->displayValues.SetAtGrow(0, NULL, FALSE, 4.0);
    ASSERT_FALSE(first->IsRunning());
    double sum = 0.0, positive = 0.0, negative = 0.0;
    second->CalcStackBase(0, sum, positive, negative, TRUE);
    EXPECT_EQ(10.0, sum);
    EXPECT_EQ(10.0, positive);
    ASSERT_TRUE(first->StartAnimation(10.0, 2, 0, -1));
    ASSERT_TRUE(first->IsRunning());
    first->GetDataPointAt(0)->displayValues.SetAtGrow(0, NULL, FALSE, 4.0);
    second->CalcStackBase(0, sum, positive, negative, TRUE);
    EXPECT_EQ(4.0, sum);
    first->StopAnimation(FALSE);
}

TEST(ChartSeries, APointHasALegendEntryWhenTheSeriesListsItsPoints) {
    CQelPChartVisualObject chart;
    CQelPChartSeries series(&chart, 1, 1);
    series.AddDataPoint(1.0);
    series.AddEmptyDataPoint(2.0);  // an X without a Y
    EXPECT_FALSE(series.IsLegendEntryVisible(0));
    series.SetDataPointsInLegend(TRUE);
    EXPECT_TRUE(series.IsLegendEntryVisible(0));
    EXPECT_TRUE(series.IsLegendEntryVisible(1));
    series.SetIgnoreEmptyPoints(TRUE, FALSE);
    EXPECT_FALSE(series.IsLegendEntryVisible(1));
    series.GetDataPointAt(0)->visible = FALSE;
    EXPECT_FALSE(series.IsLegendEntryVisible(0));
    EXPECT_FALSE(series.IsLegendEntryVisible(2));
}

// --- ranges -------------------------------------------------------------------

struct RangeCase {
    const char* what;
    double value;
    BOOL ignoreEmpty;
    BOOL empty;
    double min, max;  // NAN: no range
};

TEST(ChartSeriesRanges, NonFiniteAndIgnoredEmptyValuesLeaveTheRangesAlone) {
    const RangeCase cases[] = {
        {"NaN", NAN, FALSE, FALSE, 1.0, 1.0},
        {"+inf", INFINITY, FALSE, FALSE, 1.0, 1.0},
        {"-inf", -INFINITY, FALSE, FALSE, 1.0, 1.0},
        {"empty, ignored", 9.0, TRUE, TRUE, 1.0, 1.0},
        {"empty, counts as 0", 9.0, FALSE, TRUE, 0.0, 1.0},
        {"a value", -4.0, FALSE, FALSE, -4.0, 1.0},
    };
    for (const RangeCase& c : cases) {
        CQelPChartVisualObject chart;
        CQelPChartSeries series(&chart, 1, 1);
        series.AddDataPoint(1.0);
        series.SetIgnoreEmptyPoints(c.ignoreEmpty, FALSE);
        series.UpdateMinMaxValues(CQelPChartValue(NULL, c.empty, c.value), 0, 0);
        EXPECT_EQ(c.min, series.GetMinValue(0).value) << c.what;
        EXPECT_EQ(c.max, series.GetMaxValue(0).value) << c.what;
    }
}

TEST(ChartSeriesRanges, APointWithoutValuesWidensTheYRangeToZeroUnlessEmptyIsIgnored) {
    CQelPChartVisualObject chart;
    CQelPChartSeries counts(&chart, 1, 1);
    counts.AddDataPoint(5.0);
    counts.AddEmptyDataPoint((DWORD_PTR)0);
    EXPECT_EQ(0.0, counts.GetMinValue(0).value);
    EXPECT_EQ(5.0, counts.GetMaxValue(0).value);
    CQelPChartSeries ignores(&chart, 1, 1);
    ignores.SetIgnoreEmptyPoints(TRUE, FALSE);
    ignores.AddDataPoint(5.0);
    ignores.AddEmptyDataPoint((DWORD_PTR)0);
    EXPECT_EQ(5.0, ignores.GetMinValue(0).value);
}

// Adds series of the type with one value each at point 0, all on the
// chart's primary axes, to the chart.
std::vector<CQelPChartSeries*> AddStackedSeries(CQelPChartVisualObject& chart, int category, int type,
                                                const std::vector<double>& values) {
    std::vector<CQelPChartSeries*> series;
    for (double v : values) {
        CQelPChartSeries* s = chart.CreateSeries(category, type);
        chart.AddSeries(s);
        s->AddDataPoint(v);
        series.push_back(s);
    }
    for (CQelPChartSeries* s : series) s->RecalcMinMaxValues();
    return series;
}

TEST(ChartSeriesRanges, AStackAddsTheSeriesOfOneGroupOnOneYAxis) {
    struct Case {
        const char* what;
        int groupOfSecond;
        BOOL secondaryAxesOfSecond;
        double maxOfFirst;
    };
    const Case cases[] = {
        {"one group, one axis", 0, FALSE, 5.0},
        {"another group", 1, FALSE, 2.0},
        {"another Y axis", 0, TRUE, 2.0},
    };
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        std::vector<CQelPChartSeries*> s = AddStackedSeries(chart, 1, 2, {2.0, 3.0});
        s[1]->SetStackGroup(c.groupOfSecond);
        if (c.secondaryAxesOfSecond) s[1]->SetDefaultAxes(FALSE);
        s[0]->RecalcMinMaxValues();
        // 0, the series' own top 2 and the sum of its stack.
        EXPECT_EQ(0.0, s[0]->GetMinValue(0).value) << c.what;
        EXPECT_EQ(c.maxOfFirst, s[0]->GetMaxValue(0).value) << c.what;
    }
}

// Each stacked series' range holds 0, the top of its own segment and the sum
// of the whole stack, so every top of a stack with values of both signs lies
// on the axis; bars stack positives up and negatives down from 0.
TEST(ChartSeriesRanges, AStackedSeriesRangeHoldsZeroItsTopAndTheStackSum) {
    struct Case {
        int category;
        std::vector<double> values;
        std::vector<double> mins, maxs;
    };
    const Case cases[] = {
        {1, {10.0, -5.0}, {0.0, 0.0}, {10.0, 5.0}},  // the sum 5 lies below the first top
        {1, {-4.0, -6.0}, {-10.0, -10.0}, {0.0, 0.0}},
        {1, {3.0, 4.0}, {0.0, 0.0}, {7.0, 7.0}},
        {1, {10.0, 10.0, -15.0}, {0.0, 0.0, 0.0}, {10.0, 20.0, 5.0}},  // tops 10, 20, 5
        {8, {10.0, -5.0, 3.0}, {0.0, -5.0, 0.0}, {10.0, 8.0, 13.0}},   // bar tops 10, -5, 13
    };
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        std::vector<CQelPChartSeries*> s = AddStackedSeries(chart, c.category, 2, c.values);
        for (size_t i = 0; i < s.size(); ++i) {
            SCOPED_TRACE(testing::Message()
                         << "category " << c.category << " case " << c.values[0] << ", series " << i);
            EXPECT_EQ(c.mins[i], s[i]->GetMinValue(0).value);
            EXPECT_EQ(c.maxs[i], s[i]->GetMaxValue(0).value);
        }
    }
}

TEST(ChartSeriesRanges, HundredPercentBarsStackNegativesDownAndPositivesUp) {
    CQelPChartVisualObject chart;
    std::vector<CQelPChartSeries*> s = AddStackedSeries(chart, 8, 3, {-10.0, -5.0, 25.0});
    ASSERT_TRUE(s[1]->GetChartImpl()->IsKindOf(RUNTIME_CLASS(CQelPBarChartImpl)));
    // The absolute total is 40: -10 x 100 / 40, (-10 - 5) x 100 / 40, 25 x 100 / 40.
    EXPECT_EQ(-25.0, s[0]->GetMinValue(0).value);
    EXPECT_EQ(-37.5, s[1]->GetMinValue(0).value);
    EXPECT_EQ(0.0, s[1]->GetMaxValue(0).value);
    EXPECT_EQ(0.0, s[2]->GetMinValue(0).value);
    EXPECT_EQ(62.5, s[2]->GetMaxValue(0).value);
}

TEST(ChartSeriesRanges, HundredPercentLinesStackFromThePrecedingSum) {
    CQelPChartVisualObject chart;
    std::vector<CQelPChartSeries*> s = AddStackedSeries(chart, 1, 3, {-10.0, -5.0, 25.0});
    EXPECT_EQ(-37.5, s[1]->GetMinValue(0).value);
    EXPECT_EQ(25.0, s[2]->GetMaxValue(0).value);  // (-15 + 25) x 100 / 40
}

// The chart's layout has a 100 % stacked series rebuild its ranges once
// (until its points change); other types are left to themselves.
TEST(ChartSeriesRanges, AHundredPercentSeriesRecalculatesOncePerLayout) {
    CQelPChartVisualObject chart;
    std::vector<CQelPChartSeries*> s = AddStackedSeries(chart, 8, 3, {-10.0, -5.0, 25.0});
    CQelPChartSeries* simple = chart.CreateSeries(8, 1);
    chart.AddSeries(simple);
    simple->AddDataPoint(4.0);
    simple->RecalcMinMaxValues();
    s[2]->SetMaxValue(500.0, 0);
    simple->SetMaxValue(500.0, 0);
    s[2]->RecalcOnceFor100Stacked();
    simple->RecalcOnceFor100Stacked();
    EXPECT_EQ(62.5, s[2]->GetMaxValue(0).value);  // 25 x 100 / 40 again
    EXPECT_EQ(500.0, simple->GetMaxValue(0).value);
    s[2]->SetMaxValue(500.0, 0);
    s[2]->RecalcOnceFor100Stacked();  // done for this layout
    EXPECT_EQ(500.0, s[2]->GetMaxValue(0).value);
}

TEST(ChartSeriesRanges, TheRangeRuleFoldsOffsetsOntoTheY) {
    struct Case {
        const char* what;
        BOOL withSecond;
        double min, max;
        BOOL hasX;
    };
    // A point (y 10, component 1 = 4), with or without component 3 = 7.
    const Case cases[] = {
        {"component 1 without component 3: y + x as Y", FALSE, 10.0, 14.0, FALSE},
        {"component 1 with component 3: x as X, y + 7 as Y", TRUE, 10.0, 17.0, TRUE},
    };
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        CQelPChartSeries series(&chart, 1, 4);
        CQelPChartDataPoint* point = new CQelPChartDataPoint(10.0);
        point->values.SetAtGrow(1, NULL, FALSE, 4.0);
        if (c.withSecond) point->values.SetAtGrow(3, NULL, FALSE, 7.0);
        series.AddDataPoint(point);
        series.RecalcMinMaxValues();
        EXPECT_EQ(c.min, series.GetMinValue(0).value) << c.what;
        EXPECT_EQ(c.max, series.GetMaxValue(0).value) << c.what;
        EXPECT_EQ(c.hasX, series.HasXValues()) << c.what;
        EXPECT_EQ(c.withSecond, !series.GetMinValue(1).empty) << c.what;
    }
}

TEST(ChartSeriesRanges, APointBeyondAFixedXMaximumLeavesOutOnlyItself) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    // X out of order: 1, 20 (beyond the window), 5, 7.
    series->AddDataPoint(1.0, 1.0);
    series->AddDataPoint(100.0, 20.0);
    series->AddDataPoint(3.0, 5.0);
    series->AddDataPoint(4.0, 7.0);
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    x->m_bFixedMinimum = x->m_bFixedMaximum = TRUE;
    x->m_dblMinDisplayedValue = 0.0;
    x->m_dblMaxDisplayedValue = 10.0;
    x->m_dblMajorUnit = 2.0;
    series->RecalcMinMaxValues();
    EXPECT_EQ(1.0, series->GetMinValue(0).value);
    EXPECT_EQ(4.0, series->GetMaxValue(0).value);
    EXPECT_EQ(7.0, series->GetMaxValue(1).value);
    // The visible range reaches one point past the last inside on each side.
    int first = -1, last = -1;
    series->GetVisibleIndexRange(first, last);
    EXPECT_EQ(0, first);
    EXPECT_EQ(3, last);
    // Every point beyond the window: the visible range is the first of them.
    x->m_dblMinDisplayedValue = -10.0;
    x->m_dblMaxDisplayedValue = 0.0;
    series->RecalcMinMaxValues();
    EXPECT_TRUE(series->GetMinValue(0).empty);
    series->GetVisibleIndexRange(first, last);
    EXPECT_EQ(0, first);
    EXPECT_EQ(0, last);
}

// --- axes -----------------------------------------------------------------------

TEST(ChartSeriesAxes, DefaultAxesArePrimaryOrSecondaryAndTheDepthAxisIn3D) {
    struct Case {
        int category;
        BOOL primary;
        int x, y, z;  // -1: none
    };
    const Case cases[] = {
        {1, TRUE, 2, 0, -1},
        {1, FALSE, 3, 1, -1},
        {21, TRUE, 2, 0, 4},
        {21, FALSE, 2, 0, 4},  // a 3-D chart always binds the primary axes
    };
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        chart.m_nChartCategory = c.category;
        CQelPChartSeries series(&chart, c.category, 1);
        series.SetDefaultAxes(c.primary);
        EXPECT_EQ(chart.GetChartAxis(c.x), series.GetRelatedAxis(0)) << c.category << " " << c.primary;
        EXPECT_EQ(chart.GetChartAxis(c.y), series.GetRelatedAxis(1)) << c.category << " " << c.primary;
        EXPECT_EQ(c.z < 0 ? nullptr : chart.GetChartAxis(c.z), series.GetRelatedAxis(2)) << c.category;
    }
}

// A polar series binds the angular axis (7) as X and the radial one (6) as
// Y; a ternary series the three ternary axes 8, 9 and 10; primary or not.
TEST(ChartSeriesAxes, PolarAndTernarySeriesBindTheirOwnAxes) {
    struct Case {
        int category;
        BOOL primary;
        int x, y, z;  // -1: none
    };
    const Case cases[] = {
        {16, TRUE, 7, 6, -1},
        {16, FALSE, 7, 6, -1},
        {20, TRUE, 8, 9, 10},
        {20, FALSE, 8, 9, 10},
    };
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        CQelPChartSeries* series = chart.CreateSeries(c.category, 1);
        ASSERT_NE(nullptr, series);
        series->SetDefaultAxes(c.primary);
        EXPECT_EQ(chart.GetChartAxis(c.x), series->GetRelatedAxis(0)) << c.category << " " << c.primary;
        EXPECT_EQ(chart.GetChartAxis(c.y), series->GetRelatedAxis(1)) << c.category << " " << c.primary;
        EXPECT_EQ(c.z < 0 ? nullptr : chart.GetChartAxis(c.z), series->GetRelatedAxis(2)) << c.category;
        delete series;
    }
}

TEST(ChartSeriesAxes, PointNamesReachTheXAxisLabelsForAtMostFiveHundredPoints) {
    const int counts[] = {500, 501};
    for (int count : counts) {
        CQelPChartVisualObject chart;
        CQelPChartSeries series(&chart, 1, 1);
        for (int i = 0; i < count; ++i) {
            CQelPChartDataPoint point;
            point.SetCategoryText(L"p");
            point.values.SetAtGrow(0, NULL, FALSE, i);
            series.AddDataPoint(point);
        }
        CQelPChartAxisX* axis = static_cast<CQelPChartAxisX*>(chart.GetChartAxis(2));
        series.SetDefaultAxes(TRUE);
        EXPECT_EQ(count == 500 ? 500 : 0, axis->m_arCategories.GetSize()) << count;
    }
}

TEST(ChartSeriesAxes, ANamedPointAddedToABoundSeriesNamesItsXAxisLabel) {
    CQelPChartVisualObject chart;
    CQelPChartSeries series(&chart, 1, 1);
    series.SetDefaultAxes(TRUE);
    series.AddDataPoint(L"Mon", 1.0);
    series.AddDataPoint(2.0);
    series.AddDataPoint(L"Wed", 3.0);
    CQelPChartAxisX* axis = static_cast<CQelPChartAxisX*>(chart.GetChartAxis(2));
    ASSERT_EQ(3, axis->m_arCategories.GetSize());
    EXPECT_EQ(CString(L"Mon"), axis->m_arCategories[0]);
    EXPECT_EQ(CString(L"Wed"), axis->m_arCategories[2]);
}

TEST(ChartSeriesAxes, IndexModeMakesTheSeriesTheXAxisIndexSupplier) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = new CQelPChartSeries(&chart, 1, 1);
    series->SetDefaultAxes(TRUE);
    CQelPChartAxis* axis = chart.GetChartAxis(2);
    series->SetIndexMode(TRUE);
    EXPECT_EQ(series, axis->GetIndexSeries());
    EXPECT_TRUE(axis->IsIndexMode());
    series->SetIndexMode(FALSE);
    EXPECT_EQ(nullptr, axis->GetIndexSeries());
    series->SetIndexMode(TRUE);
    delete series;  // the axis no longer names a deleted series
    EXPECT_EQ(nullptr, axis->GetIndexSeries());
}

TEST(ChartSeriesAxes, SeriesOnAnAddedAxisSayTheyUseOne) {
    CQelPChartVisualObject chart;
    CQelPChartSeries series(&chart, 1, 1);
    series.SetDefaultAxes(TRUE);
    EXPECT_FALSE(series.UsesAddedAxis());
    CQelPChartAxis added(11, CQelPChartAxis::PositionLeft, &chart);
    series.ReplaceRelatedAxis(chart.GetChartAxis(0), &added);
    EXPECT_EQ(&added, series.GetRelatedAxis(1));
    EXPECT_TRUE(series.UsesAddedAxis());
    series.SetRelatedAxis(NULL, 1);
}

}  // namespace

namespace {

// An optimized column series keeps no points: its screen points are mapped
// from its values when asked, the second one at Y plus the second value
// (a series that answered the zero point placed every column at the
// plot's corner).
TEST(ChartSeriesScreenPointQueries, AnOptimizedSeriesMapsItsValuesWhenAsked) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(8, 1);
    chart.AddSeries(series);
    CArray<double, double> y, x, y2;
    y.Add(20.0), y.Add(40.0);
    x.Add(2.0), x.Add(5.0);
    y2.Add(10.0), y2.Add(5.0);
    series->AddDataPointsOptimized(y, &x, &y2);
    ASSERT_TRUE(series->IsOptimizedMode());
    PlacePlotAxes(chart);
    CQelPChartAxis* xAxis = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    xAxis->m_bFixedIntervalMode = FALSE;
    xAxis->m_bValuesBetweenTicks = FALSE;
    // Plain arrays put the X axis in index mode: point i at X i (x 100 i).
    ASSERT_TRUE(xAxis->IsIndexMode());
    EXPECT_EQ(CQelPPoint(0.0, 320.0), series->GetDataPointScreenPoint(0, 0));
    EXPECT_EQ(CQelPPoint(100.0, 240.0), series->GetDataPointScreenPoint(1, 0));
    EXPECT_EQ(CQelPPoint(0.0, 280.0), series->GetDataPointScreenPoint(0, 1));    // 20 + 10
    EXPECT_EQ(CQelPPoint(100.0, 220.0), series->GetDataPointScreenPoint(1, 1));  // 40 + 5
    EXPECT_EQ(CQelPPoint(), series->GetDataPointScreenPoint(2, 0));              // no such point
    EXPECT_EQ(2, series->GetDataPointScreenPointCount(0));

    // The bar implementation lays the column out from the mapped point.
    series->GetChartImpl()->OnCalcDataPointBounds(series->GetDataPointAt(0), CQelPRect(0, 0, 1000, 400), series, 0);
    EXPECT_EQ(320.0, series->GetDataPointBounds(0).top);

    // Without an X axis the chart maps nothing and reports no value: the
    // second point is not moved to Y plus the second value either.
    series->SetRelatedAxis(NULL, CQelPChartSeries::AxisX);
    EXPECT_EQ(CQelPPoint(), series->GetDataPointScreenPoint(0, 0));
    EXPECT_EQ(CQelPPoint(), series->GetDataPointScreenPoint(0, 1));
}

TEST(ChartSeriesScreenPointQueries, AVirtualSeriesAnswersItsFormulasPoints) {
    CQelPChartVisualObject chart;
    CQelPChartSeries series(&chart, 1, 1);
    CQelPChartVirtualFormula formula;
    series.SetFormula(&formula);
    ASSERT_TRUE(series.IsVirtualMode());
    series.GetScreenPointsArray().Add(CQelPPoint(7.0, 8.0));
    series.GetScreenPointsArray().Add(CQelPPoint(9.0, 10.0));
    EXPECT_EQ(CQelPPoint(9.0, 10.0), series.GetDataPointScreenPoint(1, 0));
    EXPECT_EQ(CQelPPoint(), series.GetDataPointScreenPoint(2, 0));
    EXPECT_EQ(CQelPPoint(), series.GetDataPointScreenPoint(-1, 0));
}

}  // namespace

namespace {

// On a category X axis the index window reaches two points past the scale;
// a series whose formula is an advanced formula ends at the scale.
TEST(ChartSeriesIndexWindow, AnAdvancedFormulaKeepsNoUpperMargin) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    CQelPChartAdvancedFormula formula;
    for (int withFormula = 0; withFormula < 2; ++withFormula) {
        series->SetFormula(withFormula ? &formula : NULL);
        for (int i = 0; i < 10; ++i) series->AddDataPoint(i * 1.0);
        CQelPChartAxis* x = series->GetRelatedAxis(0);
        ASSERT_NE(nullptr, x);
        x->m_dblMinDisplayedValue = 1.0;
        x->m_dblMaxDisplayedValue = 3.0;
        EXPECT_EQ(withFormula ? 3 : 5, series->GetMaxDataPointIndex()) << withFormula;
    }
}

// Adding a point without values marks the chart dirty like any other: the
// X axis must grow to it at the next paint.
TEST(ChartSeriesIndexWindow, AnEmptyPointMarksTheChartDirty) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    chart.SetDirty(FALSE, FALSE);
    series->AddEmptyDataPoint();
    EXPECT_TRUE(chart.IsDirty());
}

// Two points 5 pixels apart: the later one is tried first, each inside its
// bounds widened by the marker size, or by the chart's hit margin when the
// markers are off.
TEST(ChartSeriesHitTest, TheLastPointWithinItsMarkerOrMarginWins) {
    CQelPChartVisualObject chart;
    PlacePlotAxes(chart);
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    series->AddDataPoint(50.0);
    series->AddDataPoint(50.0);
    PlacePlotAxes(chart);
    series->RecalcMinMaxValues();
    ASSERT_EQ(0, series->GetMinDataPointIndex());
    ASSERT_EQ(1, series->GetMaxDataPointIndex());
    series->SetDataPointBounds(0, CQelPRect(100.0, 200.0, 100.0, 200.0));
    series->SetDataPointBounds(1, CQelPRect(105.0, 200.0, 105.0, 200.0));
    chart.m_rectPlotArea = CQelPRect(0.0, 0.0, 1000.0, 400.0);
    QelPChartFormatMarker& marker = series->GetSeriesFormat().marker;
    marker.show = 1;
    marker.size = 4;
    marker.scaleRatio = CQelPSize(1.0, 1.0);
    struct Case {
        double x, y;
        BOOL hit;
        int index;
    };
    const Case withMarkers[] = {
        {103, 200, TRUE, 1}, {101, 203, TRUE, 1}, {97, 200, TRUE, 0}, {95, 200, FALSE, -1}, {104, 205, FALSE, -1}};
    for (const Case& c : withMarkers) {
        ChartHitInfo hit;
        EXPECT_EQ(c.hit, series->HitTest(CQelPPoint(c.x, c.y), hit)) << c.x << "," << c.y;
        if (c.hit) {
            EXPECT_EQ(CQelPChartVisualObject::HitDataPoint, hit.hitKind);
            EXPECT_EQ(c.index, hit.index2) << c.x << "," << c.y;
        }
    }
    marker.show = 0;
    chart.m_szHitMargin = CQelPSize(1.0, 1.0);
    ChartHitInfo hit;
    EXPECT_FALSE(series->HitTest(CQelPPoint(103.0, 200.0), hit));
    EXPECT_TRUE(series->HitTest(CQelPPoint(104.0, 201.0), hit));
    EXPECT_EQ(1, hit.index2);
    // Outside the plot area nothing is hit.
    chart.m_rectPlotArea = CQelPRect(0.0, 0.0, 50.0, 400.0);
    EXPECT_FALSE(series->HitTest(CQelPPoint(104.0, 201.0), hit));
}

// The series' plot rectangle is the plot bounds of its X axis, or of its Y
// axis when that is an added one; a point in the chart's plot area but
// outside the series' part of it hits nothing.
TEST(ChartSeriesHitTest, ASeriesOnAnAddedAxisIsHitOnlyInThatAxisPart) {
    CQelPChartVisualObject chart;
    PlacePlotAxes(chart);
    chart.m_rectPlotArea = CQelPRect(0.0, 0.0, 1000.0, 400.0);
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    series->AddDataPoint(50.0);
    series->AddDataPoint(50.0);
    series->RecalcMinMaxValues();
    series->SetDataPointBounds(0, CQelPRect(100.0, 100.0, 100.0, 100.0));
    series->SetDataPointBounds(1, CQelPRect(300.0, 300.0, 300.0, 300.0));
    chart.m_szHitMargin = CQelPSize(2.0, 2.0);
    EXPECT_EQ(CQelPRect(0.0, 0.0, 1000.0, 400.0), series->GetPlotAreaRect()) << "the primary X axis' bounds";
    ChartHitInfo hit;
    EXPECT_TRUE(series->HitTest(CQelPPoint(300.0, 300.0), hit));

    // An added Y axis over the upper half of the plot area.
    CQelPChartAxisY* added = new CQelPChartAxisY(-1, CQelPChartAxis::PositionLeft, &chart);
    ASSERT_EQ(11, chart.AddAxis(added));
    added->m_ptAxisStart = CQelPPoint(0.0, 200.0);
    added->m_ptAxisEnd = CQelPPoint(0.0, 0.0);
    series->SetRelatedAxis(added, CQelPChartSeries::AxisY);
    EXPECT_EQ(CQelPRect(0.0, 0.0, 1000.0, 200.0), series->GetPlotAreaRect());
    hit = ChartHitInfo();
    EXPECT_TRUE(series->HitTest(CQelPPoint(100.0, 101.0), hit));
    EXPECT_EQ(0, hit.index2);
    EXPECT_FALSE(series->HitTest(CQelPPoint(300.0, 300.0), hit)) << "below the added axis' part";

    CQelPChartSeries unbound;
    EXPECT_TRUE(unbound.GetPlotAreaRect().IsRectNull()) << "no axes, no plot rectangle";
}

TEST(ChartSeriesCopy, ACopyTakesTheDataSettingsAxesAndAnImplementationOfItsOwn) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* src = chart.CreateSeries(8, 1);
    chart.AddSeries(src);
    src->AddDataPoint(3.0);
    src->AddDataPoint(4.0);
    src->m_strName = _T("Load");
    src->SetStackGroup(2);
    src->SetIgnoreEmptyPoints(TRUE, FALSE);
    src->GetSeriesFormat().marker.size = 11;
    CQelPBaseChartImpl* srcImpl = src->GetChartImpl();
    ASSERT_NE(nullptr, srcImpl);
    CQelPChartSeries copy;
    copy.CopyFrom(*src);
    EXPECT_EQ(8, copy.GetChartCategory());
    EXPECT_EQ(2, copy.GetDataPointCount());
    EXPECT_EQ(4.0, copy.GetDataPointValue(1, 0).value);
    EXPECT_NE(src->GetDataPointAt(0), copy.GetDataPointAt(0));  // points of its own
    EXPECT_EQ(CString(_T("Load")), copy.m_strName);
    EXPECT_EQ(2, copy.GetStackGroup());
    EXPECT_TRUE(copy.IsIgnoreEmptyPoints());
    EXPECT_EQ(11, copy.GetSeriesFormat().marker.size);
    EXPECT_EQ(src->GetRelatedAxis(0), copy.GetRelatedAxis(0));
    EXPECT_EQ(src->GetRelatedAxis(1), copy.GetRelatedAxis(1));
    CQelPBaseChartImpl* impl = copy.GetChartImpl();
    ASSERT_NE(nullptr, impl);
    EXPECT_NE(srcImpl, impl);
    EXPECT_EQ(srcImpl->GetRuntimeClass(), impl->GetRuntimeClass());
    EXPECT_EQ(&chart, impl->GetChart());
}

TEST(ChartSeriesColours, ResettingAPointsColoursCopiesTheSeriesBrushesAndDarkensTheSecondFill) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(8, 1);
    chart.AddSeries(series);
    series->AddDataPoint(3.0);
    QelPChartFormatSeries& own = *series->GetDataPointFormat(0, TRUE);
    ASSERT_NE(&own, &series->GetSeriesFormat());
    QelPChartFormatSeries& f = series->GetSeriesFormat();
    f.seriesArea.brushes[0].SetColor(CQelPColor(RGB(200, 100, 50)));
    f.seriesArea.line1.brush.SetColor(CQelPColor(RGB(1, 2, 3)));
    f.marker.brushes[0].SetColor(CQelPColor(RGB(4, 5, 6)));
    f.dataLabel.line1.brush.SetColor(CQelPColor(RGB(7, 8, 9)));
    series->ResetDataPointColors(0);
    EXPECT_EQ(RGB(200, 100, 50), (COLORREF)own.seriesArea.brushes[0].GetColor());
    EXPECT_EQ(RGB(1, 2, 3), (COLORREF)own.seriesArea.line1.brush.GetColor());
    EXPECT_EQ(RGB(4, 5, 6), (COLORREF)own.marker.brushes[0].GetColor());
    EXPECT_EQ(RGB(7, 8, 9), (COLORREF)own.dataLabel.line1.brush.GetColor());
    CQelPColor darker(RGB(200, 100, 50));
    darker.MakeDarker(0.2);
    EXPECT_EQ((COLORREF)darker, (COLORREF)own.seriesArea.brushes[1].GetColor());
    // A point without a format of its own gets none.
    series->AddDataPoint(5.0);
    series->ResetDataPointColors(1);
    EXPECT_EQ(&series->GetSeriesFormat(), series->GetDataPointFormat(1));
}

}  // namespace
