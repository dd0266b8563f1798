// The axis' drawing through the chart's hooks: tick marks, grid lines and
// their hit rectangles, label skipping, logarithmic minor marks, stripes.
#include <windows.h>

#include <gtest/gtest.h>
#include <math.h>
#include <vector>

#include "CQelPChartAxis.h"
#include "CQelPChartAxisY.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "RecordingGraphicsManager.h"

namespace {

// A chart whose hooks log what the axes hand them.
class AxisHookChart : public CQelPChartVisualObject {
public:
    struct Mark {
        CQelPPoint p1, p2;
        double value;
        BOOL major;
    };
    void OnDrawTickMark(CQelPGraphicsManager*, const CQelPPoint& p1, const CQelPPoint& p2, const QelPChartFormatLine&,
                        double dblValue, BOOL bMajor) override {
        ticks.push_back({p1, p2, dblValue, bMajor});
    }
    void OnDrawGridLine(CQelPGraphicsManager*, const CQelPPoint& p1, const CQelPPoint& p2, CQelPChartAxis*,
                        double dblValue, const QelPChartFormatLine&, BOOL bMajor) override {
        grid.push_back({p1, p2, dblValue, bMajor});
    }
    void OnDrawAxisLabel(CQelPGraphicsManager*, double dblValue, const CString&, CQelPChartAxis*, const CQelPRect&,
                         const CQelPRect&, DWORD) override {
        labels.push_back(dblValue);
    }
    void OnFillRect(CQelPGraphicsManager*, const CQelPRect& rect, const CQelPBrush& brush) override {
        fills.push_back(rect);
        fillColors.push_back((COLORREF)brush.GetColor());
    }
    std::vector<Mark> ticks, grid;
    std::vector<double> labels;
    std::vector<CQelPRect> fills;
    std::vector<COLORREF> fillColors;
};

// X from (0, 400) to (1000, 400) over 0-10 in steps of 2; Y from (0, 400) up
// to (0, 100) over 0-100 in steps of 10.
class ChartAxisDraw : public ::testing::Test {
protected:
    void SetUp() override {
        x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
        y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
        Set(x, CQelPPoint(0.0, 400.0), CQelPPoint(1000.0, 400.0), 0.0, 10.0, 2.0);
        Set(y, CQelPPoint(0.0, 400.0), CQelPPoint(0.0, 100.0), 0.0, 100.0, 10.0);
        x->m_bValuesBetweenTicks = FALSE;
        x->m_rectLabels = CQelPRect(0.0, 410.0, 1000.0, 430.0);
        chart.m_rectPlotArea = CQelPRect(0.0, 100.0, 1000.0, 400.0);
    }
    static void Set(CQelPChartAxis* a, const CQelPPoint& start, const CQelPPoint& end, double dblMin, double dblMax,
                    double dblUnit) {
        a->m_bAlwaysVisible = TRUE;
        a->m_ptAxisStart = start;
        a->m_ptAxisEnd = end;
        a->m_dblMinDisplayedValue = dblMin;
        a->m_dblMaxDisplayedValue = dblMax;
        a->m_dblMajorUnit = dblUnit;
        a->m_dblMinorUnit = dblUnit / a->m_nMinorCount;
        a->m_nMajorIntervals = (int)((dblMax - dblMin) / dblUnit + 0.5);
    }
    AxisHookChart chart;
    RecordingGraphicsManager gm;
    CQelPChartAxis* x = NULL;
    CQelPChartAxis* y = NULL;
};

TEST_F(ChartAxisDraw, DefaultTicksAreOutsideSixPixelsWithoutMinorOnesAndSecondaryAxesHaveNoGrid) {
    EXPECT_EQ(2, y->m_nMajorTickType);
    EXPECT_EQ(0, y->m_nMinorTickType);
    EXPECT_EQ(6, y->m_nMajorTickLength);
    EXPECT_EQ(3, y->m_nMinorTickLength);
    EXPECT_TRUE(y->m_bShowMajorGrid);
    EXPECT_TRUE(x->m_bShowMajorGrid);
    EXPECT_FALSE(chart.GetChartAxis(CQelPChartVisualObject::AxisSecondaryY)->m_bShowMajorGrid);
    EXPECT_FALSE(chart.GetChartAxis(CQelPChartVisualObject::AxisSecondaryX)->m_bShowMajorGrid);
    y->DrawTickMarks(&gm, CQelPRect());
    ASSERT_EQ(11u, chart.ticks.size());
    for (const auto& t : chart.ticks) {
        EXPECT_TRUE(t.major);
        EXPECT_DOUBLE_EQ(-6.0, t.p1.x);  // away from the plot, left of a left axis
        EXPECT_DOUBLE_EQ(0.0, t.p2.x);
    }
}

TEST_F(ChartAxisDraw, InsideTicksOfTheBottomAxisPointUpAndDownWithAReversedCrossAxis) {
    x->m_nMajorTickType = 1;
    x->DrawTickMarks(&gm, CQelPRect());
    ASSERT_EQ(6u, chart.ticks.size());
    EXPECT_DOUBLE_EQ(394.0, chart.ticks[0].p1.y);
    EXPECT_DOUBLE_EQ(400.0, chart.ticks[0].p2.y);
    chart.ticks.clear();
    y->m_bReverseOrder = TRUE;
    x->DrawTickMarks(&gm, CQelPRect());
    ASSERT_EQ(6u, chart.ticks.size());
    EXPECT_DOUBLE_EQ(406.0, chart.ticks[0].p1.y);
}

TEST_F(ChartAxisDraw, AHorizontalScrollBarLengthensOutsideTicksBySeven) {
    x->m_bEnableScroll = TRUE;
    x->m_bAlwaysShowScrollBar = TRUE;
    x->m_bShowScrollBar = TRUE;
    x->SetMinMaxValues(0.0, 20.0, TRUE);
    ASSERT_TRUE(x->IsScrollBarShown());
    x->DrawTickMarks(&gm, CQelPRect());
    ASSERT_FALSE(chart.ticks.empty());
    EXPECT_DOUBLE_EQ(400.0 + 6.0 + 7.0, chart.ticks[0].p1.y);
}

TEST_F(ChartAxisDraw, CrowdedLabelsAreDrawnEveryNthAndAllWithThreeIntervalsOrFewer) {
    Set(x, CQelPPoint(0.0, 400.0), CQelPPoint(1000.0, 400.0), 0.0, 10.0, 1.0);
    x->m_szMaxLabelSize = CQelPSize(250.0, 12.0);  // S 100: N = 250 / 100 + 1 = 3
    x->DrawLabels(&gm, CQelPRect());
    EXPECT_EQ((std::vector<double>{0.0, 3.0, 6.0, 9.0}), chart.labels);

    chart.labels.clear();
    Set(x, CQelPPoint(0.0, 400.0), CQelPPoint(1000.0, 400.0), 0.0, 3.0, 1.0);
    x->m_szMaxLabelSize = CQelPSize(700.0, 12.0);
    x->DrawLabels(&gm, CQelPRect());
    EXPECT_EQ((std::vector<double>{0.0, 1.0, 2.0, 3.0}), chart.labels);
}

TEST_F(ChartAxisDraw, LogarithmicMinorMarksDivideEachDecadeIntoFive) {
    y->m_bLogScale = TRUE;
    y->m_dblLogBase = 10.0;
    Set(y, CQelPPoint(0.0, 400.0), CQelPPoint(0.0, 100.0), 1.0, 1000.0, 10.0);
    y->m_nMajorIntervals = 3;
    y->m_nMinorCount = 5;
    y->m_nMinorTickType = 2;
    y->DrawTickMarks(&gm, CQelPRect());
    std::vector<double> minor;
    for (const auto& t : chart.ticks)
        if (!t.major) minor.push_back(t.value);
    // The maximum itself starts no more minor marks.
    const double expected[] = {1, 2.8, 4.6, 6.4, 8.2, 10, 28, 46, 64, 82, 100, 280, 460, 640, 820};
    ASSERT_EQ(sizeof(expected) / sizeof(expected[0]), minor.size());
    for (size_t i = 0; i < minor.size(); ++i) EXPECT_NEAR(expected[i], minor[i], 1e-9) << i;
}

// A logarithmic sequence starts at the minimum itself: a minimum of 2 on
// base 10 walks 2, 20, 200, 2000.
TEST_F(ChartAxisDraw, LogarithmicValuesStartAtTheMinimumItself) {
    y->m_bLogScale = TRUE;
    y->m_dblLogBase = 10.0;
    Set(y, CQelPPoint(0.0, 400.0), CQelPPoint(0.0, 100.0), 2.0, 2000.0, 10.0);
    y->m_nMajorIntervals = 3;
    y->DrawTickMarks(&gm, CQelPRect());
    std::vector<double> major;
    for (const auto& t : chart.ticks)
        if (t.major) major.push_back(t.value);
    const double expected[] = {2.0, 20.0, 200.0, 2000.0};
    ASSERT_EQ(4u, major.size());
    for (size_t i = 0; i < major.size(); ++i) EXPECT_NEAR(expected[i], major[i], 1e-9) << i;
}

// A scale that thins its labels to a power of the base (a major unit of
// base^k) walks the powers of that unit, starting at unit^(log min / log
// base): ticks, grid lines and labels every k decades, not every decade.
TEST_F(ChartAxisDraw, AThinnedLogarithmicScaleStepsByItsMajorUnit) {
    struct Case {
        double min, max, unit;
        std::vector<double> expected;
    } const cases[] = {
        {1.0, 1e6, 100.0, {1.0, 1e2, 1e4, 1e6}},
        {10.0, 1e6, 100.0, {1e2, 1e4, 1e6}},
        {1.0, 1e6, 1000.0, {1.0, 1e3, 1e6}},
    };
    y->m_bLogScale = TRUE;
    y->m_dblLogBase = 10.0;
    for (const Case& c : cases) {
        chart.ticks.clear();
        chart.grid.clear();
        chart.labels.clear();
        Set(y, CQelPPoint(0.0, 400.0), CQelPPoint(0.0, 100.0), c.min, c.max, c.unit);
        y->m_nMajorIntervals = 3;
        y->m_rectLabels = CQelPRect(-40.0, 100.0, -8.0, 400.0);
        y->m_bAutoLabelSkip = FALSE;
        y->DrawTickMarks(&gm, CQelPRect());
        y->DrawMajorGridLines(&gm, chart.m_rectPlotArea);
        y->DrawLabels(&gm, chart.m_rectPlotArea);
        std::vector<double> major;
        for (const auto& t : chart.ticks)
            if (t.major) major.push_back(t.value);
        std::vector<double> grid;
        for (const auto& g : chart.grid) grid.push_back(g.value);
        for (const std::vector<double>* drawn : {&major, &grid, &chart.labels}) {
            ASSERT_EQ(c.expected.size(), drawn->size()) << c.min << " " << c.unit;
            for (size_t i = 0; i < drawn->size(); ++i)
                EXPECT_NEAR(c.expected[i], (*drawn)[i], c.expected[i] * 1e-9) << c.min << " " << c.unit << " " << i;
        }
    }
}

// A value axis that shows every fifth unit whatever its major unit.
class FifthUnitAxis : public CQelPChartAxisY {
public:
    FifthUnitAxis(CQelPChartVisualObject* pChart) : CQelPChartAxisY(-1, PositionLeft, pChart) {}
    double GetDisplayedMajorUnit() const override { return 5.0 * m_dblMajorUnit; }
};

// The drawing takes its step from the displayed major unit, which a derived
// axis may replace.
TEST_F(ChartAxisDraw, ADerivedAxisChangesTheStepItDrawsBy) {
    FifthUnitAxis axis(&chart);
    Set(&axis, CQelPPoint(0.0, 400.0), CQelPPoint(0.0, 100.0), 0.0, 100.0, 10.0);
    axis.m_bAlignLabelsToUnit = FALSE;
    axis.DrawTickMarks(&gm, CQelPRect());
    std::vector<double> major;
    for (const auto& t : chart.ticks)
        if (t.major) major.push_back(t.value);
    EXPECT_EQ((std::vector<double>{0.0, 50.0, 100.0}), major);
}

TEST_F(ChartAxisDraw, StripesFillEveryStepthBandFromTheFirst) {
    y->m_bInterlaced = TRUE;
    y->m_nFirstInterlace = 0;
    struct Case {
        int step;
        double tops[3];  // the first three bands' upper edges (3 pixels a unit)
    } const cases[] = {{2, {370.0, 310.0, 250.0}}, {3, {370.0, 280.0, 190.0}}};
    for (const Case& c : cases) {
        chart.fills.clear();
        y->m_nInterlaceStep = c.step;
        y->DrawInterlaceStripes(&gm, CQelPRect());
        ASSERT_GE(chart.fills.size(), 3u) << c.step;
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(c.tops[i], chart.fills[i].top) << c.step << " " << i;
            EXPECT_DOUBLE_EQ(30.0, chart.fills[i].Height()) << c.step << " " << i;
        }
    }
}

// Stripes without a brush of their own take the colour theme's brush 18
// when the manager's options ask for the first pair (bit 0), else brush 20.
TEST_F(ChartAxisDraw, StripesTakeTheThemeBrushPairTheManagerChooses) {
    chart.GetColorTheme().brushes[18] = CQelPBrush(CQelPColor(RGB(1, 2, 3)));
    chart.GetColorTheme().brushes[20] = CQelPBrush(CQelPColor(RGB(4, 5, 6)));
    y->m_bInterlaced = TRUE;
    for (DWORD flags : {0x0u, 0x1u}) {
        chart.fillColors.clear();
        gm.m_dwFlags = flags;
        y->DrawInterlaceStripes(&gm, CQelPRect());
        ASSERT_FALSE(chart.fillColors.empty()) << flags;
        for (COLORREF c : chart.fillColors) EXPECT_EQ(flags != 0 ? RGB(1, 2, 3) : RGB(4, 5, 6), c) << flags;
    }
}

// The minor grid steps by the minor step from every major value, so that a
// minor line stands on each major position too, on a category axis as on a
// numeric one (the minor tick marks of a category axis leave them out).
TEST_F(ChartAxisDraw, MinorGridLinesOfACategoryAxisStandOnTheMajorPositionsToo) {
    ASSERT_FALSE(x->IsNumericScale());
    ASSERT_EQ(2, x->m_nMinorCount);
    x->m_bShowMinorGrid = TRUE;
    x->DrawMinorGridLines(&gm, CQelPRect());
    std::vector<double> values;
    for (const auto& g : chart.grid) values.push_back(g.value);
    EXPECT_EQ((std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), values);
    x->m_nMinorTickType = CQelPChartAxis::TickOutside;
    x->DrawTickMarks(&gm, CQelPRect());
    std::vector<double> minorTicks;
    for (const auto& t : chart.ticks)
        if (!t.major) minorTicks.push_back(t.value);
    EXPECT_EQ((std::vector<double>{1, 3, 5, 7, 9}), minorTicks);
}

// An axis whose drawn step (7) is not its major unit (10).
class SeventhStepAxis : public CQelPChartAxisY {
public:
    SeventhStepAxis(CQelPChartVisualObject* pChart) : CQelPChartAxisY(-1, PositionLeft, pChart) {}
    double GetDisplayedMajorUnit() const override { return 7.0; }
};

// The walk starts on the major-unit grid, at the minimum rounded up to the
// major unit less one major unit (20 - 10 for a minimum of 12 and a unit of
// 10), then steps by the drawn interval: 17, 24, ... on the axis.
TEST_F(ChartAxisDraw, TheDrawnValuesStartOnTheMajorUnitGrid) {
    SeventhStepAxis axis(&chart);
    Set(&axis, CQelPPoint(0.0, 400.0), CQelPPoint(0.0, 100.0), 12.0, 100.0, 10.0);
    ASSERT_TRUE(axis.m_bAlignLabelsToUnit);
    axis.DrawTickMarks(&gm, CQelPRect());
    std::vector<double> major;
    for (const auto& t : chart.ticks)
        if (t.major) major.push_back(t.value);
    EXPECT_EQ((std::vector<double>{17, 24, 31, 38, 45, 52, 59, 66, 73, 80, 87, 94}), major);
    // In the fixed interval mode as well: a minimum of 2.5 on a unit of 1
    // starts the walk at 3 - 1, which goes on by the values per interval.
    struct Case {
        double min, unit;
        BOOL align;
        double first;
    } const cases[] = {{2.5, 1.0, TRUE, 2.0}, {2.5, 1.0, FALSE, 2.5}, {0.0, 1.0, TRUE, 0.0}, {-3.5, 2.0, TRUE, -4.0}};
    for (const Case& c : cases) {
        CQelPChartAxisY fixed(-1, CQelPChartAxis::PositionLeft, &chart);
        Set(&fixed, CQelPPoint(0.0, 400.0), CQelPPoint(0.0, 100.0), c.min, 20.0, c.unit);
        fixed.SetFixedIntervalWidth(20, 2);
        fixed.m_bAlignLabelsToUnit = c.align;
        EXPECT_DOUBLE_EQ(c.first, fixed.GetFirstDrawValue()) << c.min << " " << c.align;
        EXPECT_DOUBLE_EQ(c.first + 2.0, fixed.GetNextDrawValue(c.first)) << c.min << " " << c.align;
    }
}

TEST_F(ChartAxisDraw, AVerticalAxisGridLineIsHitEightPixelsHighAcrossTheCrossAxis) {
    y->DrawMajorGridLines(&gm, CQelPRect());
    ASSERT_EQ(11, y->m_arMajorGridHitRects.GetSize());
    const CRect r = y->m_arMajorGridHitRects[1];  // the value 10 at y 370
    EXPECT_EQ(CRect(0, 366, 1000, 374), r);
    EXPECT_EQ(11u, chart.grid.size());
    EXPECT_DOUBLE_EQ(370.0, chart.grid[1].p1.y);
    // The hit names the axis and, in index 2, a major line (1) or a minor
    // one (0).
    y->m_bShowMinorGrid = TRUE;
    y->DrawMinorGridLines(&gm, CQelPRect());
    struct Case {
        double y;
        int subPart;
    } const cases[] = {{371.0, 1}, {364.0, 0}};
    for (const Case& c : cases) {
        ChartHitInfo hit;
        ASSERT_TRUE(y->HitTestGridLines(CQelPPoint(500.0, c.y), hit)) << c.y;
        EXPECT_EQ(8, hit.hitKind) << c.y;
        EXPECT_EQ(CQelPChartVisualObject::AxisPrimaryY, hit.index1) << c.y;
        EXPECT_EQ(c.subPart, hit.index2) << c.y;
    }
}

// A recorder that keeps the text angle of every text drawn.
class AngleRecorder : public RecordingGraphicsManager {
public:
    void DrawText(const CString& strText, const CQelPRect& r, const CQelPTextFormat& tf,
                  const CQelPBrush& brush) override {
        angles.push_back(tf.GetDrawingAngle());
        RecordingGraphicsManager::DrawText(strText, r, tf, brush);
    }
    std::vector<double> angles;
};

TEST(ChartAxisDraw3D, A3DTitleRunsAlongItsAxisReadingUpright) {
    AxisHookChart chart;
    chart.SetRect(CQelPRect(0.0, 0.0, 400.0, 300.0));
    chart.SetChartType(21, 1);
    CQelPChartSeries* series = chart.CreateSeries(21, 1);
    chart.AddSeries(series);
    for (double v : {3.0, 5.0, 4.0}) series->AddDataPoint(v);
    RecordingGraphicsManager layout;
    chart.OnDraw(&layout, CQelPRect(0.0, 0.0, 400.0, 300.0), 1);
    ASSERT_TRUE(chart.IsChart3D());
    for (int id : {CQelPChartVisualObject::AxisPrimaryX, CQelPChartVisualObject::AxisPrimaryY}) {
        CQelPChartAxis* axis = chart.GetChartAxis(id);
        axis->m_titleFormat.textFormat.SetDrawingAngle(33.0);
        AngleRecorder gm;
        axis->DrawTitle3D(&gm);
        ASSERT_EQ(1u, gm.angles.size()) << id;
        const double t = gm.angles[0];
        EXPECT_GT(t, -90.0) << id;
        EXPECT_LE(t, 90.0) << id;
        // Along the projected line (screen y grows downwards, angles upwards).
        const double ex = axis->m_ptAxisEnd.x - axis->m_ptAxisStart.x;
        const double ey = axis->m_ptAxisEnd.y - axis->m_ptAxisStart.y;
        if (fabs(ex) > 1e-9)
            EXPECT_NEAR(-atan(ey / ex) * 180.0 / M_PI, t, 1e-6) << id;
        else
            EXPECT_EQ(90.0, t) << id;
        // The format keeps its own angle.
        EXPECT_EQ(33.0, axis->m_titleFormat.textFormat.GetDrawingAngle()) << id;
    }
}

}  // namespace
