// The axes drawn on the walls of a 3-D diagram: a wall side hands its axis
// line, stripes and grid lines to the axes named on it, and an axis on a
// wall draws its minor ticks across the wall.
#include <windows.h>

#include <gtest/gtest.h>
#include <math.h>
#include <vector>

#include "CQelPChartAxis.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartShape3D.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEngine3D.h"
#include "RecordingGraphicsManager.h"

namespace {

class WallHookChart : public CQelPChartVisualObject {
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
    std::vector<Mark> ticks, grid;
};

// A 3-D column chart laid out in 600 x 400 at 45 degrees; Y over 0-10 in
// steps of 2 with 2 minor intervals; a left wall around the box.
class ChartWallAxes : public ::testing::Test {
protected:
    void SetUp() override {
        chart.SetChartType(21, 1);
        d = chart.GetDiagram3D();
        d->SetRotation(45, 15, 0);
        d->AdjustLayout(NULL, CQelPRect(0, 0, 600, 400));
        y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
        y->m_bAlwaysVisible = TRUE;
        y->m_dblMinDisplayedValue = 0.0;
        y->m_dblMaxDisplayedValue = 10.0;
        y->m_dblMajorUnit = 2.0;
        y->m_nMinorCount = 2;
        y->m_dblMinorUnit = 1.0;
        y->m_nMajorIntervals = 5;
        y->Calc3DAxisLine(chart.m_rectPlotArea, FALSE);
        y->m_nMajorTickType = 2;
        y->m_nMinorTickType = 0;
        Build(left, CQelPChartShape3DWall::KindLeft);
        Build(front, CQelPChartShape3DWall::KindFrontZ);
        engine.BeginDraw(&gm);
    }
    void TearDown() override { engine.EndDraw(CQelPRect(), &gm); }
    void Build(CQelPChartShape3DWall& wall, int kind) {
        wall.m_pChart = &chart;
        wall.Build(kind, 0.1);
        wall.SetProjectedPoints(wall.m_ptsModel);
        for (int i = 0; i < 6; ++i) {
            wall.m_sides[i].m_bFrontFacing = TRUE;
            wall.m_sides[i].m_nAxisLine = -1;
            wall.m_sides[i].m_nGridAxes[0] = wall.m_sides[i].m_nGridAxes[1] = -1;
        }
    }
    std::vector<double> Values(const std::vector<WallHookChart::Mark>& marks, BOOL major) const {
        std::vector<double> values;
        for (const auto& m : marks)
            if (m.major == major) values.push_back(m.value);
        return values;
    }
    WallHookChart chart;
    CQelPChartDiagram3D* d = NULL;
    CQelPChartAxis* y = NULL;
    CQelPChartShape3DWall left, front;
    RecordingGraphicsManager gm;
    CQelPEngine3D engine;
};

TEST_F(ChartWallAxes, AWallSideDrawsItsAxisLineTicksAndGridThroughItsAxes) {
    CQelPChartSide3D& side = left.m_sides[3];
    side.m_nAxisLine = CQelPChartVisualObject::AxisPrimaryY;
    side.m_nGridAxes[0] = CQelPChartVisualObject::AxisPrimaryY;
    side.m_nGridFlags[0] = 1;
    side.Draw(&engine, TRUE, TRUE);
    // Every major value of 0-10 gets a tick; the grid lines lie inside the
    // scale (2 to 8) on the near wall.
    EXPECT_EQ((std::vector<double>{0, 2, 4, 6, 8, 10}), Values(chart.ticks, TRUE));
    EXPECT_EQ((std::vector<double>{2, 4, 6, 8}), Values(chart.grid, TRUE));
}

TEST_F(ChartWallAxes, ASideWithoutAxesDrawsNoneAndAFarGridFlagKeepsTheNearGridOff) {
    CQelPChartSide3D& side = left.m_sides[3];
    side.Draw(&engine, TRUE, TRUE);
    EXPECT_TRUE(chart.ticks.empty());
    EXPECT_TRUE(chart.grid.empty());
    // The grid axis named with flag 0 draws on the far wall only: the
    // axis' far-wall grid alone.
    side.ResetDrawn();
    side.m_nGridAxes[1] = CQelPChartVisualObject::AxisPrimaryY;
    side.m_nGridFlags[1] = 0;
    y->m_bGridOnWall2 = FALSE;
    side.Draw(&engine, TRUE, TRUE);
    EXPECT_TRUE(chart.grid.empty());
    // The axis' own wall flags come back after the side.
    EXPECT_TRUE(y->m_bGridOnWall1);
}

TEST_F(ChartWallAxes, MinorTicksOnAWallRunAcrossItInTheDepthDirection) {
    y->m_nMinorTickType = 2;
    y->DrawAxisOnWall(&engine, &left.m_sides[3]);
    // The 2-D rule: each major value and one step of 1 after it, within the
    // scale.
    std::vector<double> expected;
    for (int v = 0; v <= 10; ++v) expected.push_back(v);
    EXPECT_EQ(expected, Values(chart.ticks, FALSE));
    // On side 3 of the left wall a vertical axis' minor mark runs from the
    // axis line towards +z: the projected direction of a step in +z.
    const CQelPPoint o = d->TransformPoint(y->ValueTo3DPoint(y->ValueToPosition(3.0), FALSE));
    CQelPPoint dz = y->ValueTo3DPoint(y->ValueToPosition(3.0), FALSE);
    dz.z += 0.01;
    const CQelPPoint pz = d->TransformPoint(dz);
    for (const auto& m : chart.ticks) {
        if (m.major || m.value != 3.0) continue;
        EXPECT_NEAR(o.x, m.p1.x, 1e-9);
        EXPECT_NEAR(o.y, m.p1.y, 1e-9);
        const double ax = m.p2.x - m.p1.x, ay = m.p2.y - m.p1.y;
        EXPECT_GT(ax * (pz.x - o.x) + ay * (pz.y - o.y), 0.0);
        const double len = hypot(ax, ay);
        EXPECT_GT(len, 0.5);
        EXPECT_LT(len, 12.0);
    }
}

// A major mark ends on the axis line and reaches across the wall like the
// minor ones, further than they do (its tick point lies on the line itself:
// a mark from it to the line would have no length).
TEST_F(ChartWallAxes, MajorTicksOnAWallReachAcrossItFurtherThanMinorOnes) {
    y->m_nMinorTickType = 2;
    y->DrawAxisOnWall(&engine, &left.m_sides[3]);
    const CQelPPoint o = d->TransformPoint(y->ValueTo3DPoint(y->ValueToPosition(4.0), FALSE));
    CQelPPoint dz = y->ValueTo3DPoint(y->ValueToPosition(4.0), FALSE);
    dz.z += 0.01;
    const CQelPPoint pz = d->TransformPoint(dz);
    double dblMajor = 0.0, dblMinor = 0.0;
    for (const auto& m : chart.ticks) {
        if (m.value != 4.0) continue;
        const CQelPPoint& onLine = m.major ? m.p2 : m.p1;
        const CQelPPoint& across = m.major ? m.p1 : m.p2;
        EXPECT_NEAR(o.x, onLine.x, 1e-9);
        EXPECT_NEAR(o.y, onLine.y, 1e-9);
        const double ax = across.x - onLine.x, ay = across.y - onLine.y;
        EXPECT_GT(ax * (pz.x - o.x) + ay * (pz.y - o.y), 0.0) << (m.major ? "major" : "minor");
        (m.major ? dblMajor : dblMinor) = hypot(ax, ay);
    }
    EXPECT_GT(dblMajor, 0.5);
    EXPECT_GT(dblMinor, 0.5);
    EXPECT_GT(dblMajor, dblMinor);
}

TEST_F(ChartWallAxes, OnSideTwoOfTheFrontWallMinorTicksRunTowardsMinusZ) {
    y->m_nMinorTickType = 2;
    y->DrawAxisOnWall(&engine, &front.m_sides[2]);
    const CQelPPoint o = d->TransformPoint(y->ValueTo3DPoint(y->ValueToPosition(5.0), FALSE));
    CQelPPoint dz = y->ValueTo3DPoint(y->ValueToPosition(5.0), FALSE);
    dz.z -= 0.01;
    const CQelPPoint pz = d->TransformPoint(dz);
    int checked = 0;
    for (const auto& m : chart.ticks) {
        if (m.major || m.value != 5.0) continue;
        const double ax = m.p2.x - m.p1.x, ay = m.p2.y - m.p1.y;
        EXPECT_GT(ax * (pz.x - o.x) + ay * (pz.y - o.y), 0.0);
        ++checked;
    }
    EXPECT_EQ(1, checked);
    // Without minor ticks only the major marks.
    chart.ticks.clear();
    y->m_nMinorTickType = 0;
    y->DrawAxisOnWall(&engine, &front.m_sides[2]);
    EXPECT_TRUE(Values(chart.ticks, FALSE).empty());
}

}  // namespace
