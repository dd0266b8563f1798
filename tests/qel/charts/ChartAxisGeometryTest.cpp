// Where an axis lies in a 2-D chart: the crossing with its cross axis, the
// label area, the room it takes from the plot rectangle, and the hit test of
// its line.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPChartAxis.h"
#include "CQelPChartAxisX.h"
#include "CQelPChartVisualObject.h"
#include "DisplayRecordScope.h"

namespace {

// A chart whose plot rectangle runs from (50, 20) to (550, 380), with the
// primary axes on its edges.
class ChartAxisGeometry : public ::testing::Test {
protected:
    void SetUp() override {
        g_QelGlobalData.bDpiScaling = FALSE;
        x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
        y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
        chart.m_rectPlotArea = plot;
        x->m_ptAxisStart = CQelPPoint(plot.left, plot.bottom);
        x->m_ptAxisEnd = CQelPPoint(plot.right, plot.bottom);
        y->m_ptAxisStart = CQelPPoint(plot.left, plot.bottom);
        y->m_ptAxisEnd = CQelPPoint(plot.left, plot.top);
    }
    static void SetScale(CQelPChartAxis* axis, double dblMin, double dblMax) {
        axis->m_dblMinDisplayedValue = dblMin;
        axis->m_dblMaxDisplayedValue = dblMax;
    }
    DisplayRecordScope display_;
    CQelPChartVisualObject chart;
    const CQelPRect plot = CQelPRect(50.0, 20.0, 550.0, 380.0);
    CQelPChartAxis* x = NULL;
    CQelPChartAxis* y = NULL;
};

TEST_F(ChartAxisGeometry, AutomaticCrossingMeetsZeroOrTheNearerEnd) {
    struct Case {
        double min, max, crossing, lineY;
    };
    // The Y axis is 360 pixels long.
    const Case cases[] = {
        {-5.0, 5.0, 0.0, 200.0},
        {2.0, 10.0, 2.0, 380.0},
        {-10.0, -2.0, -2.0, 20.0},
    };
    for (const Case& c : cases) {
        SetScale(y, c.min, c.max);
        EXPECT_DOUBLE_EQ(c.crossing, x->GetCrossingValue(FALSE)) << c.min;
        x->CalcAxisLine(plot, TRUE);
        EXPECT_DOUBLE_EQ(c.lineY, x->m_ptAxisStart.y) << c.min;
        EXPECT_DOUBLE_EQ(c.lineY, x->m_ptAxisEnd.y) << c.min;
        EXPECT_DOUBLE_EQ(plot.left, x->m_ptAxisStart.x) << c.min;
        EXPECT_DOUBLE_EQ(plot.right, x->m_ptAxisEnd.x) << c.min;
    }
}

TEST_F(ChartAxisGeometry, ACategoryCrossAxisSpanningZeroIsCrossedAtOne) {
    x->m_bValuesBetweenTicks = FALSE;
    SetScale(x, -1.0, 3.0);
    ASSERT_FALSE(x->IsNumericScale());
    EXPECT_DOUBLE_EQ(1.0, y->GetCrossingValue(FALSE));
    y->CalcAxisLine(plot, TRUE);
    EXPECT_DOUBLE_EQ(300.0, y->m_ptAxisStart.x);  // 50 + 2 x 500 / 4
    EXPECT_DOUBLE_EQ(380.0, y->m_ptAxisStart.y);
    EXPECT_DOUBLE_EQ(20.0, y->m_ptAxisEnd.y);
}

TEST_F(ChartAxisGeometry, FixedCrossingModesAndTheReversedExtent) {
    SetScale(y, 0.0, 10.0);
    x->m_nCrossing = CQelPChartAxis::CrossMaximum;
    EXPECT_DOUBLE_EQ(10.0, x->GetCrossingValue(FALSE));
    x->m_nCrossing = CQelPChartAxis::CrossCustom;
    x->m_dblCrossValue = 2.5;
    EXPECT_DOUBLE_EQ(290.0, x->GetCrossingValue(TRUE));
    EXPECT_DOUBLE_EQ(290.0, x->GetCrossPosition());
    x->m_nCrossing = CQelPChartAxis::CrossPlotEdge;
    x->CalcAxisLine(plot, TRUE);
    EXPECT_DOUBLE_EQ(380.0, x->m_ptAxisStart.y);

    y->m_bReverseOrder = TRUE;
    y->CalcAxisExtent(plot);
    EXPECT_DOUBLE_EQ(20.0, y->m_ptAxisStart.y);
    EXPECT_DOUBLE_EQ(380.0, y->m_ptAxisEnd.y);
    EXPECT_DOUBLE_EQ(-360.0, y->GetAxisLength());
    EXPECT_DOUBLE_EQ(200.0, y->ValueToPosition(5.0));
}

// A zoomed fixed-interval axis keeps its range while the end of its line
// stays; when the end moves the range gives way to a fixed maximum. A
// vertical axis compares its remembered end too: its remembered start
// against the new end differ on every line of some length, and the zoom
// would be lost at every layout.
TEST_F(ChartAxisGeometry, AZoomedFixedIntervalAxisKeepsItsRangeWhileItsLineEndStays) {
    struct Case {
        const char* what;
        BOOL vertical;
        CQelPRect plot;
        BOOL kept;
    } const cases[] = {
        {"same plot, vertical", TRUE, plot, TRUE},
        {"top raised, vertical", TRUE, CQelPRect(50.0, 10.0, 550.0, 380.0), FALSE},
        {"bottom raised, vertical", TRUE, CQelPRect(50.0, 20.0, 550.0, 360.0), TRUE},
        {"same plot, horizontal", FALSE, plot, TRUE},
        {"left moved, horizontal", FALSE, CQelPRect(80.0, 20.0, 550.0, 380.0), TRUE},
        {"right moved, horizontal", FALSE, CQelPRect(50.0, 20.0, 520.0, 380.0), FALSE},
    };
    for (const Case& c : cases) {
        CQelPChartVisualObject fresh;
        CQelPChartAxis* axis = fresh.GetChartAxis(c.vertical ? CQelPChartVisualObject::AxisPrimaryY
                                                             : CQelPChartVisualObject::AxisPrimaryX);
        CQelPChartAxis* cross = fresh.GetChartAxis(c.vertical ? CQelPChartVisualObject::AxisPrimaryX
                                                              : CQelPChartVisualObject::AxisPrimaryY);
        SetScale(cross, 0.0, 10.0);
        cross->m_ptAxisStart = CQelPPoint(plot.left, plot.bottom);
        cross->m_ptAxisEnd = c.vertical ? CQelPPoint(plot.right, plot.bottom) : CQelPPoint(plot.left, plot.top);
        axis->SetFixedIntervalWidth(10, 1);
        axis->SetDisplayRange(2.0, 8.0);
        axis->SaveZoomState();
        // Laid out twice, so that the line remembered is this plot's.
        axis->CalcAxisLine(plot, TRUE);
        axis->CalcAxisLine(plot, TRUE);
        axis->CalcAxisLine(c.plot, FALSE);
        EXPECT_EQ(c.kept, axis->IsFixedRange()) << c.what;
        EXPECT_TRUE(axis->IsFixedMaximum()) << c.what;
    }
}

TEST_F(ChartAxisGeometry, SplitOffsetsShortenTheLine) {
    x->m_dblStartOffsetPercent = 10.0;
    x->m_dblEndOffsetPercent = 20.0;
    x->CalcAxisExtent(plot);
    EXPECT_DOUBLE_EQ(100.0, x->m_ptAxisStart.x);
    EXPECT_DOUBLE_EQ(550.0 - 100.0 - 10.0, x->m_ptAxisEnd.x);  // less the split spacing
}

TEST_F(ChartAxisGeometry, TheBottomAxisLabelsGoBelowItsLine) {
    SetScale(y, 0.0, 10.0);
    x->m_bAlwaysVisible = TRUE;
    x->m_szMaxLabelSize = CQelPSize(30.0, 12.0);
    x->CalcLabelArea(plot);
    // Tick 6 and gap 2 below the line at the plot's bottom.
    EXPECT_DOUBLE_EQ(388.0, x->m_rectLabels.top);
    EXPECT_DOUBLE_EQ(400.0, x->m_rectLabels.bottom);
    EXPECT_DOUBLE_EQ(50.0, x->m_rectLabels.left);
    EXPECT_DOUBLE_EQ(550.0, x->m_rectLabels.right);
    // Crossing at the maximum puts them above it.
    x->m_nCrossing = CQelPChartAxis::CrossMaximum;
    x->CalcLabelArea(plot);
    EXPECT_DOUBLE_EQ(20.0 - 8.0 - 12.0, x->m_rectLabels.top);
    x->m_nLabelPosition = CQelPChartAxis::LabelsNone;
    x->CalcLabelArea(plot);
    EXPECT_TRUE(x->m_rectLabels.IsRectEmpty());
}

TEST_F(ChartAxisGeometry, LabelsShortOfRoomMoveTheLeftEdgeUnlessTheDataTableHeaderCovers) {
    SetScale(x, 0.0, 10.0);
    y->m_bAlwaysVisible = TRUE;
    y->m_szMaxLabelSize = CQelPSize(40.0, 12.0);     // with tick and gap 48 pixels
    const CQelPRect outer(12.0, 0.0, 600.0, 400.0);  // 38 pixels of room
    struct Case {
        double header, left;
    };
    const Case cases[] = {{0.0, 60.0}, {20.0, 50.0}, {9.0, 60.0}};
    for (const Case& c : cases) {
        chart.m_dblDataTableHeaderWidth = c.header;
        CQelPRect rect = plot;
        y->AdjustPlotArea(rect, outer);
        EXPECT_DOUBLE_EQ(c.left, rect.left) << c.header;
        EXPECT_DOUBLE_EQ(plot.right, rect.right) << c.header;
    }
    // The bottom axis takes its room from the bottom edge.
    chart.m_dblDataTableHeaderWidth = 0.0;
    x->m_bAlwaysVisible = TRUE;
    x->m_szMaxLabelSize = CQelPSize(30.0, 22.0);  // 30 pixels where 20 are left
    CQelPRect rect = plot;
    x->AdjustPlotArea(rect, outer);
    EXPECT_DOUBLE_EQ(370.0, rect.bottom);
    EXPECT_DOUBLE_EQ(plot.left, rect.left);
}

TEST_F(ChartAxisGeometry, TheLineIsHitUpToTheEdgesOfItsTicks) {
    x->m_bAlwaysVisible = TRUE;
    ChartHitInfo hit;
    EXPECT_TRUE(x->HitTest(CQelPPoint(550.0, 386.0), hit, CQelPChartAxis::HitAxis));
    EXPECT_EQ(CQelPChartAxis::HitAxis, hit.hitKind);
    EXPECT_EQ(2, hit.index1);
    ChartHitInfo miss;
    EXPECT_FALSE(x->HitTest(CQelPPoint(550.0, 386.5), miss, CQelPChartAxis::HitAxis));
    EXPECT_FALSE(x->HitTest(CQelPPoint(300.0, 380.0), miss, CQelPChartAxis::HitAxisTitle));
    x->m_bVisible = FALSE;
    EXPECT_FALSE(x->HitTest(CQelPPoint(300.0, 380.0), miss, CQelPChartAxis::HitAxis));
}

TEST_F(ChartAxisGeometry, PlotBoundsLieBetweenTheLines) {
    const CQelPRect bounds = x->GetPlotBounds();
    EXPECT_EQ(plot, bounds);
    CArray<CQelPRect, const CQelPRect&> rects;
    EXPECT_EQ(plot, y->GetPlotRects(rects));
    EXPECT_LE(1, rects.GetSize());
    y->m_ptAxisEnd = y->m_ptAxisStart;
    EXPECT_TRUE(x->GetPlotBounds().IsRectNull());
}

}  // namespace
