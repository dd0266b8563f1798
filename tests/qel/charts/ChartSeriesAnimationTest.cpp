// The series animation: the default types and animated components, growth
// values and their end, and the scope fading and revealing series draw in.
#include <windows.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <math.h>
#include <vector>

#include "CQelPAnimationManager.h"
#include "CQelPBaseChartMultiSeries.h"
#include "CQelPChartAxis.h"
#include "CQelPChartAxisY.h"
#include "CQelPChartDataPoint.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "ChartSeriesAnimationScope.h"
#include "RecordingGraphicsManager.h"

namespace {

// A series whose animation state a test sets without running a timer.
class SteppedSeries : public CQelPChartSeries {
public:
    SteppedSeries(CQelPChartVisualObject* pChart, int nCategory) : CQelPChartSeries(pChart, nCategory, 1) {}
    void Freeze(int nStyle, double dblValue) {
        m_nAnimationStyle = nStyle;
        m_bIsRunning = TRUE;
        m_dblCurrValue = dblValue;
    }
    void Thaw() { m_bIsRunning = FALSE; }
};

TEST(ChartSeriesAnimation, TypeZeroTakesTheKindsDefaultAndTypeOneStartsNothing) {
    CQelPChartVisualObject chart;
    struct Case {
        int category;
        int type;
    } const cases[] = {{1, 4}, {23, 2}, {11, 4}, {8, 2}, {20, 4}, {2, 4}, {17, 4}, {13, 2}, {16, 2}};
    for (const Case& c : cases) {
        CQelPChartSeries* series = chart.CreateSeries(c.category, 1);
        ASSERT_NE(nullptr, series);
        EXPECT_EQ(c.type, series->GetDefaultAnimationType()) << c.category;
        delete series;
    }
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    series->AddDataPoint(10.0);
    EXPECT_FALSE(series->StartAnimation(0.5, 1, 0));
    EXPECT_FALSE(series->IsRunning());
    EXPECT_TRUE(series->GetDataPointAt(0)->displayValues.AreChartValuesEmpty());
}

// Option -1 takes the default component of the style as passed: style 0
// before it becomes the series' default style.
TEST(ChartSeriesAnimation, StyleZeroTakesTheComponentOfStyleZero) {
    CQelPChartVisualObject chart;
    // A stock series: component 1 for reveals (its default style 4), else 0.
    CQelPChartSeries* stock = chart.CreateSeries(12, 1);
    ASSERT_NE(nullptr, stock);
    chart.AddSeries(stock);
    stock->AddDataPoint(10.0);
    ASSERT_EQ(4, stock->GetDefaultAnimationType());
    ASSERT_EQ(1, stock->GetAnimatedComponent(4));
    ASSERT_TRUE(stock->StartAnimation(10.0, 0, 0));
    stock->StopAnimation(FALSE);
    EXPECT_EQ(4, stock->m_nAnimationStyle);
    EXPECT_EQ(0, stock->m_nAnimatedComponent);
    // A component given is taken as it is.
    ASSERT_TRUE(stock->StartAnimation(10.0, 0, 0, 2));
    stock->StopAnimation(FALSE);
    EXPECT_EQ(2, stock->m_nAnimatedComponent);
}

// Option -1: a bubble animates its X (component 1) in a reveal from either
// side and its size (component 3) otherwise; a 3-D line its depth
// (component 2) in a reveal; a 2-D line its value (component 0).
TEST(ChartSeriesAnimation, TheDefaultComponentFollowsTheKindAndTheStyle) {
    struct Case {
        int chartCategory, category, style, component;
    } const cases[] = {
        {13, 13, 4, 1}, {13, 13, 5, 1}, {13, 13, 2, 3}, {1, 1, 4, 0},
        {1, 1, 5, 0},   {1, 1, 2, 0},   {23, 23, 4, 2}, {23, 23, 2, 0},
    };
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        chart.m_nChartCategory = c.chartCategory;
        CQelPChartSeries* series = chart.CreateSeries(c.category, 1);
        ASSERT_NE(nullptr, series);
        chart.AddSeries(series);
        series->AddDataPoint(10.0);
        ASSERT_TRUE(series->StartAnimation(10.0, c.style, 0)) << c.category << " " << c.style;
        series->StopAnimation(FALSE);
        EXPECT_EQ(c.component, series->m_nAnimatedComponent) << c.category << " " << c.style;
    }
}

// A child that notes its start and refuses it.
class RefusingChild : public CQelPChartSeries {
public:
    RefusingChild(CQelPChartVisualObject* pChart, int* pStarts) : CQelPChartSeries(pChart, 1, 1), starts(pStarts) {}
    BOOL StartAnimation(double, int, int, int) override {
        ++*starts;
        return FALSE;
    }
    int* starts;
};

// A multi-value series starts its children first; a child that refuses ends
// the start with FALSE before the series itself runs.
TEST(ChartSeriesAnimation, AMultiValueSeriesStartsItsChildrenFirst) {
    CQelPChartVisualObject chart;
    CQelPBaseChartMultiSeries* box = DYNAMIC_DOWNCAST(CQelPBaseChartMultiSeries, chart.CreateSeries(27, 1));
    ASSERT_NE(nullptr, box);
    chart.AddSeries(box);
    box->AddDataPoint(50.0);
    ASSERT_GT(box->GetChildCount(), 0);
    for (int i = 0; i < box->GetChildCount(); ++i) box->GetChild(i)->AddDataPoint(10.0);
    ASSERT_TRUE(box->StartAnimation(10.0, 2, 0));
    for (int i = 0; i < box->GetChildCount(); ++i) {
        EXPECT_TRUE(box->GetChild(i)->IsRunning()) << i;
        box->GetChild(i)->StopAnimation(FALSE);
    }
    EXPECT_TRUE(box->IsRunning());
    box->StopAnimation(FALSE);
    int starts = 0;
    box->AddChildSeries(new RefusingChild(&chart, &starts));
    EXPECT_FALSE(box->StartAnimation(10.0, 2, 0));
    EXPECT_EQ(1, starts);
    EXPECT_FALSE(box->IsRunning());
    for (int i = 0; i < box->GetChildCount() - 1; ++i) box->GetChild(i)->StopAnimation(FALSE);
}

// A chart that counts its redraws and keeps no window.
class CountingChart : public CQelPChartVisualObject {
public:
    void Redraw() override { ++redraws; }
    int redraws = 0;
};

// A started animation of a series on a chart redraws the chart as its values
// arrive: a 2-D reveal redraws at every value and at its end, a growth marks
// the chart dirty (the points move) and redraws.
TEST(ChartSeriesAnimation, ARunningAnimationRedrawsTheChartAtEveryValue) {
    CountingChart chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    series->AddDataPoint(40.0);
    ASSERT_TRUE(series->StartAnimation(10.0, 4, 0));
    series->StopAnimation(FALSE);
    EXPECT_TRUE(series->m_bAnimationRedraw);
    chart.redraws = 0;
    series->OnAnimationValueChanged(0.0, 0.5);
    EXPECT_EQ(1, chart.redraws);
    series->OnAnimationFinished();
    EXPECT_EQ(2, chart.redraws);
    EXPECT_FALSE(series->m_bAnimationRedraw);

    ASSERT_TRUE(series->StartAnimation(10.0, 2, 0));
    series->StopAnimation(FALSE);
    chart.SetDirty(FALSE, FALSE);
    chart.redraws = 0;
    series->OnAnimationValueChanged(0.0, 0.5);
    EXPECT_EQ(1, chart.redraws);
    EXPECT_TRUE(chart.IsDirty());
    EXPECT_DOUBLE_EQ(20.0, series->GetDataPointDisplayValue(0, 0).value);
    // Refused: nothing to redraw.
    EXPECT_FALSE(series->StartAnimation(10.0, 1, 0));
    EXPECT_FALSE(series->m_bAnimationRedraw);
}

// Pies and doughnuts take the animation value in their layout: growth and
// the reveals mark the chart dirty and redraw it, and so does the end; no
// display values are made. Bubbles grow their animated component in every
// one of these styles and draw their real values at the end.
TEST(ChartSeriesAnimation, PiesRelayOutAndBubblesGrowInEveryGrowingStyle) {
    struct Case {
        int category, style;
        bool displayValues;  // the step leaves display values
        int component;       // the component grown by half (bubbles)
    } const cases[] = {
        {2, 2, false, -1}, {2, 4, false, -1}, {17, 5, false, -1}, {3, 4, false, -1},
        {13, 2, true, 3},  {13, 4, true, 1},  {13, 5, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.category << " style " << c.style);
        CountingChart chart;
        chart.SetChartType(c.category, 1);
        CQelPChartSeries* series = chart.CreateSeries(c.category, 1);
        ASSERT_NE(nullptr, series);
        chart.AddSeries(series);
        CQelPChartDataPoint* point = new CQelPChartDataPoint(40.0);
        point->values.SetAtGrow(1, NULL, FALSE, 6.0);
        point->values.SetAtGrow(3, NULL, FALSE, 8.0);
        series->AddDataPoint(point);
        series->m_nAnimationStyle = c.style;
        series->m_nAnimatedComponent = c.component < 0 ? 0 : c.component;
        series->m_bAnimationRedraw = TRUE;
        chart.SetDirty(FALSE, FALSE);
        chart.redraws = 0;
        series->OnAnimationValueChanged(0.0, 0.5);
        EXPECT_EQ(1, chart.redraws);
        EXPECT_TRUE(chart.IsDirty());
        const CQelPChartDataPoint* stored = series->GetDataPointAt(0);
        ASSERT_NE(nullptr, stored);
        EXPECT_EQ(c.displayValues, !stored->displayValues.AreChartValuesEmpty());
        if (c.component >= 0) {
            EXPECT_DOUBLE_EQ(stored->values[c.component].value / 2.0,
                             series->GetDataPointDisplayValue(0, c.component).value);
        }
        chart.SetDirty(FALSE, FALSE);
        series->OnAnimationFinished();
        EXPECT_EQ(2, chart.redraws);
        EXPECT_TRUE(chart.IsDirty());
        EXPECT_TRUE(stored->displayValues.AreChartValuesEmpty());
        EXPECT_FALSE(series->m_bAnimationRedraw);
    }
}

TEST(ChartSeriesAnimation, AFadeIsRefusedWithoutSystemAnimationSupport) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    const int nOld = CQelPAnimationManager::SetAnimationSupport(0);
    EXPECT_FALSE(series->StartAnimation(0.5, 3, 0));
    EXPECT_FALSE(series->IsRunning());
    CQelPAnimationManager::SetAnimationSupport(nOld);
}

TEST(ChartSeriesAnimation, GrowthScalesTheValueAndTheEndDrawsTheRealOnes) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(8, 1);
    chart.AddSeries(series);
    series->AddDataPoint(40.0);
    series->AddEmptyDataPoint();
    series->m_nAnimationStyle = 2;
    series->m_nAnimatedComponent = 0;
    series->OnAnimationValueChanged(0.0, 0.25);
    EXPECT_DOUBLE_EQ(10.0, series->GetDataPointDisplayValue(0, 0).value);
    EXPECT_TRUE(series->GetDataPointAt(1)->displayValues.AreChartValuesEmpty());
    series->OnAnimationFinished();
    EXPECT_TRUE(series->GetDataPointAt(0)->displayValues.AreChartValuesEmpty());
    EXPECT_DOUBLE_EQ(40.0, series->GetDataPointDisplayValue(0, 0).value);
}

TEST(ChartSeriesAnimation, RevealIn3DGrowsDepthAndRangeBarsGrowTheirHeight) {
    CQelPChartVisualObject chart;
    chart.SetChartType(23, 1);
    CQelPChartSeries* line = chart.CreateSeries(23, 1);
    chart.AddSeries(line);
    ASSERT_TRUE(chart.IsChart3D());
    EXPECT_EQ(2, line->GetAnimatedComponent(4));
    CQelPChartDataPoint* point = new CQelPChartDataPoint(5.0);
    point->values.SetAtGrow(2, NULL, FALSE, 8.0);
    line->AddDataPoint(point);
    line->m_nAnimationStyle = 4;
    line->m_nAnimatedComponent = 2;
    line->OnAnimationValueChanged(0.0, 0.5);
    EXPECT_DOUBLE_EQ(4.0, line->GetDataPointDisplayValue(0, 2).value);
    EXPECT_DOUBLE_EQ(5.0, line->GetDataPointDisplayValue(0, 0).value);

    CQelPChartVisualObject flat;
    CQelPChartSeries* bars = flat.CreateSeries(8, CQelPChartSeries::TypeRange);
    flat.AddSeries(bars);
    EXPECT_EQ(3, bars->GetAnimatedComponent(2));
}

TEST(ChartSeriesAnimation, ARevealFromTheRightClipsToItsShareOfTheDiagram) {
    CQelPChartVisualObject chart;
    SteppedSeries series(&chart, 1);
    RecordingGraphicsManager gm;
    series.Freeze(5, 0.25);
    {
        ChartSeriesAnimationScope scope(&gm, &series, CQelPRect(100.0, 50.0, 500.0, 350.0), CQelPRect());
        ASSERT_TRUE(scope.IsClipSet());
        EXPECT_EQ(CQelPRect(400.0, 50.0, 500.0, 350.0), scope.GetClipRect());
    }
    EXPECT_EQ(1, gm.Count("ReleaseClipArea"));
    {
        ChartSeriesAnimationScope scope(&gm, &series, CQelPRect(), CQelPRect());
        EXPECT_FALSE(scope.IsClipSet());
    }
    // An empty diagram neither clips nor releases.
    EXPECT_EQ(1, gm.Count("ReleaseClipArea"));
    EXPECT_EQ(1, gm.Count("SetClipRect") + gm.Count("SetClipArea"));
    series.Freeze(4, 0.25);
    {
        ChartSeriesAnimationScope left(&gm, &series, CQelPRect(100.0, 50.0, 500.0, 350.0), CQelPRect());
        EXPECT_EQ(CQelPRect(100.0, 50.0, 200.0, 350.0), left.GetClipRect());
    }
    // A reveal that has ended keeps its style but clips no more: each later
    // paint would otherwise cut the markers on the diagram's edge in half.
    series.Freeze(4, 1.0);
    series.Thaw();
    ChartSeriesAnimationScope ended(&gm, &series, CQelPRect(100.0, 50.0, 500.0, 350.0), CQelPRect());
    EXPECT_FALSE(ended.IsClipSet());
}

// An easing curve may carry the animation value a little before 0 or past 1.
// The reveal stays within its diagram: a share past 1 would show markers
// beyond the diagram's far edge, and one below 0 would turn the clip round to
// a strip outside the diagram's near edge.
TEST(ChartSeriesAnimation, ARevealOvershootingItsEndsStaysWithinTheDiagram) {
    struct Case {
        int style;
        double value;
        CQelPRect clip;
    };
    const Case cases[] = {
        {4, 1.25, CQelPRect(100.0, 50.0, 500.0, 350.0)},
        {5, 1.25, CQelPRect(100.0, 50.0, 500.0, 350.0)},
        {4, -0.25, CQelPRect(100.0, 50.0, 100.0, 350.0)},
        {5, -0.25, CQelPRect(500.0, 50.0, 500.0, 350.0)},
    };
    CQelPChartVisualObject chart;
    SteppedSeries series(&chart, 1);
    RecordingGraphicsManager gm;
    for (const Case& c : cases) {
        series.Freeze(c.style, c.value);
        ChartSeriesAnimationScope scope(&gm, &series, CQelPRect(100.0, 50.0, 500.0, 350.0), CQelPRect());
        ASSERT_TRUE(scope.IsClipSet());
        EXPECT_EQ(c.clip, scope.GetClipRect()) << c.style << " at " << c.value;
    }
}

// A 3-D chart's series is revealed as a 2-D one: clipped to the revealed
// share of its diagram rectangle.
TEST(ChartSeriesAnimation, ARevealIn3DClipsToItsShareOfTheDiagram) {
    CQelPChartVisualObject chart;
    chart.SetChartType(21, 1);
    ASSERT_TRUE(chart.IsChart3D());
    SteppedSeries series(&chart, 21);
    RecordingGraphicsManager gm;
    series.Freeze(4, 0.5);
    {
        ChartSeriesAnimationScope scope(&gm, &series, CQelPRect(100.0, 50.0, 500.0, 350.0), CQelPRect());
        ASSERT_TRUE(scope.IsClipSet());
        EXPECT_EQ(CQelPRect(100.0, 50.0, 300.0, 350.0), scope.GetClipRect());
    }
    EXPECT_EQ(1, gm.Count("ReleaseClipArea"));
}

// The chart's marker pass of a series on an added axis, revealed from the
// left to half: the markers are clipped to the revealed half of the diagram
// within the series' own part of the plot, by the chart's scope and by the
// implementation's, which the chart hands the same clip.
TEST(ChartSeriesAnimation, RevealedMarkersStayInTheirSeriesPartOfThePlot) {
    CQelPChartVisualObject chart;
    RecordingGraphicsManager gm;
    chart.SetRect(CQelPRect(0.0, 0.0, 600.0, 400.0));
    SteppedSeries* series = new SteppedSeries(&chart, 1);
    chart.AddSeries(series);
    for (double v : {10.0, 30.0, 20.0}) series->AddDataPoint(v);
    chart.RecalcLayout(&gm);
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    const double top = std::min(y->m_ptAxisStart.y, y->m_ptAxisEnd.y);
    const double bottom = std::max(y->m_ptAxisStart.y, y->m_ptAxisEnd.y);
    CQelPChartAxisY* added = new CQelPChartAxisY(-1, CQelPChartAxis::PositionLeft, &chart);
    ASSERT_GE(chart.AddAxis(added), 11);
    added->m_ptAxisStart = CQelPPoint(y->m_ptAxisStart.x, floor((top + bottom) / 2.0));
    added->m_ptAxisEnd = CQelPPoint(y->m_ptAxisStart.x, top);
    series->SetRelatedAxis(added, CQelPChartSeries::AxisY);
    ASSERT_TRUE(series->UsesAddedAxis());
    series->Freeze(4, 0.5);
    const CQelPRect diagram = chart.m_rectDiagram;
    CQelPRect revealed = diagram;
    revealed.right = diagram.left + diagram.Width() * 0.5;
    const CQelPRect part = CQelPBaseVisualObject::Normalized(series->GetPlotAreaRect());
    CQelPRect expected;
    ASSERT_TRUE(expected.IntersectRect(revealed, part));
    ASSERT_FALSE(expected == part);
    chart.OnDrawSeriesMarkers(&gm, diagram);
    ASSERT_GE(gm.Count("SetClipArea"), 1);
    for (int i = 0; i < gm.Count("SetClipArea"); ++i)
        EXPECT_EQ((std::vector<double>{expected.left, expected.top, expected.right, expected.bottom}),
                  gm.Find("SetClipArea", i)->args)
            << i;
    series->Thaw();
}

TEST(ChartSeriesAnimation, AFadeDrawsAtTheValueAndEndsWithoutOpacity) {
    CQelPChartVisualObject chart;
    SteppedSeries series(&chart, 1);
    RecordingGraphicsManager gm;
    gm.m_dblOpacity = 0.6;
    series.Freeze(3, 0.0);
    {
        ChartSeriesAnimationScope scope(&gm, &series, CQelPRect(0.0, 0.0, 400.0, 300.0), CQelPRect());
        EXPECT_DOUBLE_EQ(0.0, gm.m_dblOpacity);
        EXPECT_TRUE(scope.IsOpacitySet());
        EXPECT_FALSE(scope.IsClipSet());
    }
    EXPECT_DOUBLE_EQ(-1.0, gm.m_dblOpacity);
    // A fade stopped part way keeps its style and its last value; drawn at
    // that value it would stay see-through on every later paint.
    series.Freeze(3, 0.3);
    series.Thaw();
    gm.m_dblOpacity = -1.0;
    {
        ChartSeriesAnimationScope stopped(&gm, &series, CQelPRect(0.0, 0.0, 400.0, 300.0), CQelPRect());
        EXPECT_FALSE(stopped.IsOpacitySet());
        EXPECT_DOUBLE_EQ(-1.0, gm.m_dblOpacity);
    }
}

TEST(ChartSeriesAnimation, ASeriesWithoutAChartDrawsUnchanged) {
    SteppedSeries series(NULL, 1);
    RecordingGraphicsManager gm;
    gm.m_dblOpacity = 0.6;
    for (int style : {3, 4, 5}) {
        series.Freeze(style, 0.25);
        {
            ChartSeriesAnimationScope scope(&gm, &series, CQelPRect(0.0, 0.0, 400.0, 300.0), CQelPRect());
            EXPECT_FALSE(scope.IsOpacitySet()) << style;
            EXPECT_FALSE(scope.IsClipSet()) << style;
            EXPECT_DOUBLE_EQ(0.6, gm.m_dblOpacity) << style;
        }
        EXPECT_DOUBLE_EQ(0.6, gm.m_dblOpacity) << style;
    }
    EXPECT_EQ(0, gm.Count("ReleaseClipArea"));
    series.Thaw();
}

TEST(ChartSeriesAnimation, ARevealed3DSeriesMapsItsIndexesInFromTheAxisStart) {
    CQelPChartVisualObject chart;
    chart.SetChartType(23, 1);
    SteppedSeries* series = new SteppedSeries(&chart, 23);
    chart.AddSeries(series);
    series->SetDefaultAxes(TRUE);
    CQelPChartDiagram3D* d = chart.GetDiagram3D();
    d->m_bWallsAsShapes = FALSE;
    d->SetRotation(45, 15, 0);
    d->AdjustLayout(NULL, CQelPRect(0, 0, 600, 400));
    CQelPChartAxis* x = series->GetRelatedAxis(0);
    CQelPChartAxis* y = series->GetRelatedAxis(1);
    ASSERT_NE(nullptr, x);
    ASSERT_NE(nullptr, y);
    for (CQelPChartAxis* axis : {x, y}) {
        axis->m_dblMinDisplayedValue = 1.0;
        axis->m_dblMaxDisplayedValue = 10.0;
        axis->m_dblMajorUnit = 1.0;
        axis->Calc3DAxisLine(chart.m_rectPlotArea, FALSE);
    }
    CQelPChartValueArray byIndex, byX;
    byIndex.SetAtGrow(0, NULL, FALSE, 5.0);
    byX.SetAtGrow(0, NULL, FALSE, 5.0);
    byX.SetAtGrow(1, NULL, FALSE, 2.0);
    BOOL bEmpty = FALSE;
    series->Freeze(4, 0.5);
    // Index 3 stands for X 4; half revealed it sits at X 2.
    const CQelPPoint revealed = chart.ScreenPointFromChartData(byIndex, 3, bEmpty, series);
    EXPECT_EQ(chart.ScreenPointFromChartData(byX, 3, bEmpty, series), revealed);
    // Never before the scale's start.
    series->Freeze(4, 0.1);
    byX.SetAtGrow(1, NULL, FALSE, 1.0);
    EXPECT_EQ(chart.ScreenPointFromChartData(byX, 3, bEmpty, series),
              chart.ScreenPointFromChartData(byIndex, 3, bEmpty, series));
    // Not revealing, the index maps as X 4.
    series->Thaw();
    byX.SetAtGrow(1, NULL, FALSE, 4.0);
    const CQelPPoint plain = chart.ScreenPointFromChartData(byIndex, 3, bEmpty, series);
    EXPECT_EQ(chart.ScreenPointFromChartData(byX, 3, bEmpty, series), plain);
    EXPECT_NE(revealed, plain);
}

}  // namespace
