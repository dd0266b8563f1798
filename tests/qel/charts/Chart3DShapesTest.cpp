// The 3-D shapes: cube and wall corners, the side colours, facing, the draw
// order through the draw-before lists, hit tests, copies; and the small
// matrix of the side table.
#include <windows.h>

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "CQelPBrush.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartSeries.h"
#include "CQelPChartShape3D.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEngine3D.h"
#include "CQelPMatrix.h"
#include "QelPChartFormatLine.h"
#include "RecordingGraphicsManager.h"

namespace {

TEST(ChartMatrix, ASizeOfNothingKeepsTheMatrixAndFillReachesEveryElement) {
    CQelPMatrix m;
    EXPECT_EQ(0, m.GetRows());
    EXPECT_FALSE(m.HasRows());
    m.Fill(1.0);  // no rows: nothing
    m.SetSize(2, 3);
    m.Fill(4.5);
    m[1][2] = 7.0;
    m.SetSize(0, 5);
    m.SetSize(3, -1);
    ASSERT_EQ(2, m.GetRows());
    ASSERT_EQ(3, m.GetColumns());
    EXPECT_EQ(4.5, m[0][0]);
    EXPECT_EQ(7.0, m[1][2]);
    m.FreeRows();
    EXPECT_FALSE(m.HasRows());
    EXPECT_EQ(2, m.GetRows());
}

TEST(ChartShape3D, CubesPutTheirCornersOnTwoDepthPlanes) {
    // Rectangle left 0, right 2, top 3, bottom 1; centre 0; a negative
    // depth takes the width.
    CQelPChartShape3DCube rect(CQelPRect(0, 3, 2, 1), 0.0, -1.0);
    ASSERT_EQ(8, rect.m_ptsModel.GetSize());
    EXPECT_EQ(CQelPPoint(0, 3, -1), rect.m_ptsModel[0]);
    EXPECT_EQ(CQelPPoint(0, 1, -1), rect.m_ptsModel[1]);
    EXPECT_EQ(CQelPPoint(2, 1, 1), rect.m_ptsModel[6]);
    EXPECT_EQ(CQelPPoint(2, 3, 1), rect.m_ptsModel[7]);

    CQelPChartShape3DCube quad(CQelPPoint(0, 0), CQelPPoint(4, 0), CQelPPoint(0, 5), CQelPPoint(4, 5), 1.0, 0.5);
    const CQelPPoint q[4] = {CQelPPoint(0, 0), CQelPPoint(0, 5), CQelPPoint(4, 5), CQelPPoint(4, 0)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(CQelPPoint(q[i].x, q[i].y, 0.75), quad.m_ptsModel[i]) << i;
        EXPECT_EQ(CQelPPoint(q[i].x, q[i].y, 1.25), quad.m_ptsModel[i + 4]) << i;
    }

    CQelPChartShape3DCube bar(CQelPPoint(1, 2), CQelPPoint(5, 2), 2.0, 0.0, -1.0);  // depth 4
    EXPECT_EQ(CQelPPoint(1, 3, -2), bar.m_ptsModel[0]);
    EXPECT_EQ(CQelPPoint(1, 1, -2), bar.m_ptsModel[1]);
    EXPECT_EQ(CQelPPoint(5, 1, 2), bar.m_ptsModel[6]);

    CQelPChartShape3DCube empty;
    EXPECT_EQ(0, empty.m_ptsModel.GetSize());
    EXPECT_EQ(6, empty.GetSideCount());
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(i, empty.m_sides[i].m_nSideId);
        EXPECT_EQ(&empty, empty.m_sides[i].m_pShape);
    }
    // The side table of every cube.
    CQelPPointsArray side;
    rect.GetSidePoints(side, 2, 0);  // corners 1, 5, 4, 0
    ASSERT_EQ(4, side.GetSize());
    EXPECT_EQ(rect.m_ptsModel[1], side[0]);
    EXPECT_EQ(rect.m_ptsModel[5], side[1]);
    EXPECT_EQ(rect.m_ptsModel[4], side[2]);
    EXPECT_EQ(rect.m_ptsModel[0], side[3]);
    rect.GetSidePoints(side, 0, 2);  // nothing projected yet: zero points
    ASSERT_EQ(4, side.GetSize());
    EXPECT_EQ(CQelPPoint(), side[0]);
    ASSERT_NE(nullptr, rect.GetEdges());
    EXPECT_EQ(12, rect.GetEdges()->GetSize());
    EXPECT_EQ(2, (*rect.GetEdges())[11].corner1);
    EXPECT_EQ(6, (*rect.GetEdges())[11].corner2);
}

// The base shape has no topology and no drawing order of its own: a kind
// that leaves out its edges, side table, side count or side drawing does
// not build, and only the cube and the wall are made by class.
TEST(ChartShape3D, OnlyTheKindsOfShapeGiveTopologyAndDrawing) {
    EXPECT_TRUE(std::is_abstract<CQelPChartShape3D>::value);
    EXPECT_FALSE(std::is_abstract<CQelPChartShape3DCube>::value);
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CQelPChartShape3D)->m_pfnCreateObject);
    EXPECT_EQ(0xFFFFu, RUNTIME_CLASS(CQelPChartShape3D)->m_wSchema);
    std::unique_ptr<CObject> cube(RUNTIME_CLASS(CQelPChartShape3DCube)->CreateObject());
    std::unique_ptr<CObject> wall(RUNTIME_CLASS(CQelPChartShape3DWall)->CreateObject());
    ASSERT_NE(nullptr, cube.get());
    ASSERT_NE(nullptr, wall.get());
    EXPECT_EQ(6, static_cast<CQelPChartShape3D*>(cube.get())->GetSideCount());
    EXPECT_EQ(-1, static_cast<CQelPChartShape3DWall*>(wall.get())->m_nWallKind);
}

TEST(ChartShape3D, SideTwoTakesTheTopFillOverTheDarkOne) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(21, 1);
    ASSERT_NE(nullptr, series);
    chart.AddSeries(series);
    CQelPChartShape3DCube cube(CQelPRect(0, 1, 1, 0), 0.0, 1.0);
    cube.m_pSeries = series;
    CQelPBrush* fills[6] = {};
    for (int i = 0; i < 6; ++i) {
        CQelPBrush* outline = NULL;
        QelPChartFormatLine* format = NULL;
        cube.GetSideColors(i, fills[i], outline, format);
        ASSERT_NE(nullptr, fills[i]) << i;
        EXPECT_NE(nullptr, outline) << i;
        EXPECT_EQ(&series->GetSeriesFormat().seriesArea.line1, format) << i;
    }
    QelPSeriesColorsPtr colors;
    series->PrepareColors(colors, -1);
    EXPECT_EQ(colors.brushes[QelPSeriesColors::SeriesFill], fills[0]);
    EXPECT_EQ(colors.brushes[QelPSeriesColors::DarkestFill], fills[1]);
    EXPECT_EQ(colors.brushes[QelPSeriesColors::SideFill], fills[2]);
    EXPECT_EQ(colors.brushes[QelPSeriesColors::SideFill], fills[3]);
    EXPECT_EQ(colors.brushes[QelPSeriesColors::TopFill], fills[4]);
    EXPECT_EQ(colors.brushes[QelPSeriesColors::SeriesFill], fills[5]);

    CQelPBrush *fill = NULL, *outline = NULL;
    QelPChartFormatLine* format = NULL;
    cube.m_bSide2Dark = TRUE;
    cube.GetSideColors(2, fill, outline, format);
    EXPECT_EQ(colors.brushes[QelPSeriesColors::DarkestFill], fill);
    cube.m_bSide2Top = TRUE;
    cube.GetSideColors(2, fill, outline, format);
    EXPECT_EQ(colors.brushes[QelPSeriesColors::TopFill], fill);
}

TEST(ChartShape3D, TiltingPastUprightTurnsTheFacingOfEverySide) {
    CQelPChartDiagram3D diagram;
    CQelPChartShape3DCube cube(CQelPRect(-1, 1, 1, -1), 0.0, 2.0);
    cube.SetRotatedPoints(cube.m_ptsModel);
    cube.SetProjectedPoints(cube.m_ptsModel);
    diagram.m_dblYRotation = 80;
    cube.RecalcSides(&diagram);
    BOOL upright[6];
    for (int i = 0; i < 6; ++i) upright[i] = cube.m_sides[i].m_bFrontFacing;
    diagram.m_dblYRotation = 100;
    cube.RecalcSides(&diagram);
    for (int i = 0; i < 6; ++i) {
        const double c = cube.m_sides[i].m_plane[2];
        if (c == 0.0) {
            EXPECT_FALSE(upright[i]) << i;  // seen edge-on: never in front
            EXPECT_FALSE(cube.m_sides[i].m_bFrontFacing) << i;
        } else {
            EXPECT_NE(upright[i], cube.m_sides[i].m_bFrontFacing) << i;
        }
    }
    // Sides 0 (z = 1) and 5 (z = -1) face along z; one faces the viewer.
    EXPECT_NE(cube.m_sides[0].m_bFrontFacing, cube.m_sides[5].m_bFrontFacing);
    EXPECT_EQ(1.0, cube.m_sides[0].m_dblMeanDepth);
    EXPECT_EQ(-1.0, cube.m_sides[5].m_dblMeanDepth);
    EXPECT_EQ(-1.0, cube.m_dblMinDepth);
    EXPECT_EQ(1.0, cube.m_dblMaxDepth);
    EXPECT_EQ(1.0, cube.m_sides[0].GetDepthAt(0.3, -0.7));
    EXPECT_EQ(cube.m_sides[1].m_dblMeanDepth, cube.m_sides[1].GetDepthAt(5, 5));  // edge-on plane
    // Bounds of the projected corners.
    EXPECT_EQ(-1.0, cube.m_sides[0].m_rectBounds.left);
    EXPECT_EQ(1.0, cube.m_sides[0].m_rectBounds.right);
}

// Sides drawn with the recording manager: a filled side is a quadrangle the
// manager fills as one geometry, whose start x tells which shape was drawn.
class ChartSideDrawing : public ::testing::Test {
protected:
    void SetUp() override { engine.BeginDraw(&gm); }
    void TearDown() override { engine.EndDraw(CQelPRect(), &gm); }
    // A cube at x = n, its sides facing the viewer, with their own colours.
    CQelPChartShape3DCube* AddCube(int n) {
        cubes.emplace_back(new CQelPChartShape3DCube(CQelPRect(n, 1, n + 0.5, 0), 0.0, 1.0));
        CQelPChartShape3DCube* cube = cubes.back().get();
        cube->SetProjectedPoints(cube->m_ptsModel);
        for (int i = 0; i < 6; ++i) {
            CQelPChartSide3D& side = cube->m_sides[i];
            side.m_bFrontFacing = TRUE;
            side.m_pFill = &fill;
            side.m_pOutline = &outline;
            side.m_pOutlineFormat = &line;
        }
        return cube;
    }
    std::vector<double> DrawnXs() const {
        std::vector<double> xs;
        for (const auto& call : gm.calls)
            if (call.name == "FillGeometry") xs.push_back(call.args[0]);
        return xs;
    }
    RecordingGraphicsManager gm;
    CQelPEngine3D engine;
    CQelPBrush fill = CQelPBrush(CQelPColor(0.5, 0.5, 0.5));
    CQelPBrush outline = CQelPBrush(CQelPColor(0.0, 0.0, 0.0));
    QelPChartFormatLine line;
    std::vector<std::unique_ptr<CQelPChartShape3DCube>> cubes;
};

TEST_F(ChartSideDrawing, SidesToDrawBeforeComeFirstAndEverySideOnlyOnce) {
    CQelPChartSide3D& a = AddCube(0)->m_sides[0];
    CQelPChartSide3D& b = AddCube(10)->m_sides[0];
    CQelPChartSide3D& c = AddCube(20)->m_sides[0];
    a.m_lstDrawBefore.AddTail(&b);
    a.m_lstDrawBefore.AddTail(&c);
    b.m_lstDrawBefore.AddTail(&c);
    b.m_lstDrawBefore.AddTail(&a);  // a cycle back to a
    a.Draw(&engine, TRUE, TRUE);
    EXPECT_EQ((std::vector<double>{20, 10, 0}), DrawnXs());
    EXPECT_TRUE(a.m_lstDrawBefore.IsEmpty());
    EXPECT_TRUE(b.m_lstDrawBefore.IsEmpty());
    // Drawn already: nothing until the flags are reset.
    a.Draw(&engine, TRUE, TRUE);
    EXPECT_EQ(3u, DrawnXs().size());
    a.ResetDrawn();
    a.Draw(&engine, TRUE, TRUE);
    EXPECT_EQ(4u, DrawnXs().size());
    // A hidden side is not drawn, nor what it would have drawn first.
    c.ResetDrawn();
    b.ResetDrawn();
    b.m_lstDrawBefore.AddTail(&c);
    b.m_bHidden = TRUE;
    b.Draw(&engine, TRUE, TRUE);
    EXPECT_EQ(4u, DrawnXs().size());
}

TEST_F(ChartSideDrawing, ALongChainOfSidesDrawsWithoutRunningOutOfStack) {
    CQelPChartShape3DCube* cube = AddCube(0);
    const int count = 200000;
    std::vector<CQelPChartSide3D> chain(count, cube->m_sides[0]);
    for (int i = 1; i < count; ++i) chain[i].m_lstDrawBefore.AddTail(&chain[i - 1]);
    chain[count - 1].Draw(&engine, TRUE, TRUE);
    EXPECT_EQ((size_t)count, DrawnXs().size());
    for (const CQelPChartSide3D& side : chain) EXPECT_TRUE(side.m_bDrawn);
}

TEST_F(ChartSideDrawing, BackSidesAreOutlinedOnlyAndDrawFirst) {
    CQelPChartShape3DCube* cube = AddCube(0);
    cube->m_sides[0].m_bFrontFacing = FALSE;
    cube->m_sides[3].m_bFrontFacing = FALSE;
    cube->DrawSides(&engine);
    // The two back sides come first, four outline edges each and no fill;
    // then each front side is filled and outlined.
    const std::vector<std::string> names = gm.Names();
    ASSERT_EQ(8u + 4u * 5u, names.size());
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ("DrawLine", names[i]) << i;
    for (size_t i = 8; i < names.size(); i += 5) EXPECT_EQ("FillGeometry", names[i]) << i;
    EXPECT_EQ(4, gm.Count("FillGeometry"));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(RGB(128, 128, 128), gm.Find("FillGeometry", i)->colors[0]) << i;
    for (int i = 0; i < 24; ++i) EXPECT_EQ(RGB(0, 0, 0), gm.Find("DrawLine", i)->colors[0]) << i;
    gm.calls.clear();
    for (int i = 0; i < 6; ++i) cube->m_sides[i].ResetDrawn();
    cube->m_bVisible = FALSE;
    cube->DrawSides(&engine);
    EXPECT_EQ(0u, gm.calls.size());
}

TEST_F(ChartSideDrawing, AHitOnASideOrOnASideDrawnBeforeIt) {
    CQelPChartShape3DCube* nearCube = AddCube(0);
    CQelPChartShape3DCube* farCube = AddCube(10);
    nearCube->m_sides[0].m_lstDrawBefore.AddTail(&farCube->m_sides[0]);
    farCube->m_sides[0].m_lstDrawBefore.AddTail(&nearCube->m_sides[0]);
    CQelPChartShape3D* hit = NULL;
    EXPECT_TRUE(nearCube->m_sides[0].HitTest(CQelPPoint(0.25, 0.5), hit));
    EXPECT_EQ(nearCube, hit);
    EXPECT_TRUE(nearCube->m_sides[0].HitTest(CQelPPoint(10.5, 1.0), hit));  // edges count
    EXPECT_EQ(farCube, hit);
    hit = NULL;
    EXPECT_FALSE(nearCube->m_sides[0].HitTest(CQelPPoint(5, 0.5), hit));
    EXPECT_EQ(nullptr, hit);
}

// The draw-before lists are searched depth first: the whole chain of the
// list's first side before its second side.
TEST_F(ChartSideDrawing, AHitFollowsTheFirstSidesChainBeforeTheNextSide) {
    CQelPChartShape3DCube* start = AddCube(0);
    CQelPChartShape3DCube* first = AddCube(10);
    CQelPChartShape3DCube* second = AddCube(20);
    CQelPChartShape3DCube* behindFirst = AddCube(20);
    start->m_sides[0].m_lstDrawBefore.AddTail(&first->m_sides[0]);
    start->m_sides[0].m_lstDrawBefore.AddTail(&second->m_sides[0]);
    first->m_sides[0].m_lstDrawBefore.AddTail(&behindFirst->m_sides[0]);
    CQelPChartShape3D* hit = NULL;
    ASSERT_TRUE(start->m_sides[0].HitTest(CQelPPoint(20.25, 0.5), hit));
    EXPECT_EQ(behindFirst, hit);
}

TEST(ChartShape3D, OverlapOfTwoSidesIsTakenFromTheirHitPolygons) {
    CQelPChartShape3DCube a(CQelPRect(0, 2, 2, 0), 0.0, 1.0);
    CQelPChartShape3DCube b(CQelPRect(1, 3, 3, 1), 0.0, 1.0);
    for (CQelPChartShape3DCube* cube : {&a, &b}) {
        cube->SetProjectedPoints(cube->m_ptsModel);
        cube->BuildHitPolygons(2);
    }
    ASSERT_EQ(6, a.m_hitPolygons.GetSize());
    EXPECT_EQ(CQelPPoint(0, 200, 0), a.m_hitPolygons[0][0]);  // corner 4 (0, 2) times 100
    CQelPPoint pt;
    ASSERT_TRUE(a.m_sides[0].Intersect(b.m_sides[0], pt));
    EXPECT_NEAR(1.5, pt.x, 1e-9);
    EXPECT_NEAR(1.5, pt.y, 1e-9);
    b.m_sides[0].m_bHidden = TRUE;
    EXPECT_FALSE(a.m_sides[0].Intersect(b.m_sides[0], pt));
    // Two sides of one shape facing alike never meet.
    EXPECT_FALSE(a.m_sides[0].Intersect(a.m_sides[5], pt));
    CQelPChartShape3DCube c(CQelPRect(5, 7, 7, 5), 0.0, 1.0);
    c.SetProjectedPoints(c.m_ptsModel);
    c.BuildHitPolygons(2);
    EXPECT_FALSE(a.m_sides[0].Intersect(c.m_sides[0], pt));
}

TEST(ChartShape3D, ACopyTakesCornersSidesAndFlagsButNoDrawOrder) {
    CQelPChartShape3DCube src(CQelPRect(0, 2, 2, 0), 0.5, 1.0);
    CQelPChartShape3DCube other;
    src.m_bSide2Top = TRUE;
    src.m_nDataPointIndex = 4;
    src.m_sides[3].m_bHidden = TRUE;
    src.m_sides[3].m_nAxisLine = 2;
    src.m_sides[3].m_lstDrawBefore.AddTail(&other.m_sides[0]);
    src.m_sides[3].m_bDrawn = TRUE;
    std::unique_ptr<CQelPChartShape3D> copy(static_cast<CQelPChartShape3D*>(src.GetRuntimeClass()->CreateObject()));
    ASSERT_NE(nullptr, copy.get());
    copy->CopyFrom(src);
    CQelPChartShape3DCube* cube = DYNAMIC_DOWNCAST(CQelPChartShape3DCube, copy.get());
    ASSERT_NE(nullptr, cube);
    EXPECT_TRUE(cube->m_bSide2Top);
    EXPECT_EQ(4, cube->m_nDataPointIndex);
    EXPECT_EQ(src.m_ptsModel[6], cube->m_ptsModel[6]);
    EXPECT_TRUE(cube->m_sides[3].m_bHidden);
    EXPECT_EQ(2, cube->m_sides[3].m_nAxisLine);
    EXPECT_EQ(cube, cube->m_sides[3].m_pShape);
    EXPECT_TRUE(cube->m_sides[3].m_lstDrawBefore.IsEmpty());
    EXPECT_FALSE(cube->m_sides[3].m_bDrawn);
    cube->ResetSideAxes();
    EXPECT_EQ(-1, cube->m_sides[3].m_nAxisLine);
}

TEST(ChartShape3D, WallsAreBoxesAroundThePlotBox) {
    CQelPChartVisualObject chart;
    CQelPChartDiagram3D* d = chart.GetDiagram3D();
    d->SetThickness(0.5);
    d->SetRotation(45, 15, 0.5);
    d->AdjustLayout(NULL, CQelPRect(0, 0, 600, 400));  // walls 1 and 2 shown at 45 degrees
    CQelPChartShape3DWall wall;
    wall.m_pChart = &chart;
    const double t = 0.25;
    wall.Build(CQelPChartShape3DWall::KindLeft, t);
    // Kind 1: x from -1.25 to -1, y from -1.25 to 1, z +-1 times 0.5;
    // pairs swapped: corner 0 is built corner 1.
    EXPECT_EQ(CQelPPoint(-1.25, -1.25, -0.5), wall.m_ptsModel[0]);
    EXPECT_EQ(CQelPPoint(-1.25, 1, -0.5), wall.m_ptsModel[1]);
    EXPECT_EQ(CQelPPoint(-1, 1, 0.5), wall.m_ptsModel[6]);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(wall.m_sides[i].m_bWallSide) << i;
    // Kind 2 reaches over the visible left wall only, t deep beyond z 1.
    wall.Build(CQelPChartShape3DWall::KindBackZ, t);
    const CQelPRect bounds = wall.m_ptsModel.GetBoundsRect();
    EXPECT_EQ(-1.25, bounds.left);
    EXPECT_EQ(1.0, bounds.right);
    double zMin = 10, zMax = -10;
    for (int i = 0; i < 8; ++i)
        zMin = std::min(zMin, wall.m_ptsModel[i].z), zMax = std::max(zMax, wall.m_ptsModel[i].z);
    EXPECT_DOUBLE_EQ(0.5, zMin);    // 1 times the thickness
    EXPECT_DOUBLE_EQ(0.625, zMax);  // 1.25 times the thickness
    EXPECT_EQ(CQelPChartShape3DWall::KindBackZ, wall.m_nWallKind);
}

TEST(ChartShape3D, AWallAnswersTheLineOfTheAxisOnOneOfItsSidesByKindAndSide) {
    CQelPChartVisualObject chart;
    chart.GetDiagram3D()->SetThickness(1.0);
    struct Case {
        int kind, side;
        int first, second;  // corners of the side, in side-table order
    };
    const Case cases[] = {
        {CQelPChartShape3DWall::KindFloor, 5, 1, 2}, {CQelPChartShape3DWall::KindFloor, 3, 0, 1},
        {CQelPChartShape3DWall::KindFloor, 0, 0, 3}, {CQelPChartShape3DWall::KindFloor, 2, 3, 2},
        {CQelPChartShape3DWall::KindFloor, 1, 1, 0}, {CQelPChartShape3DWall::KindLeft, 5, 1, 0},
        {CQelPChartShape3DWall::KindLeft, 0, 0, 1},  {CQelPChartShape3DWall::KindBackZ, 2, 2, 1},
        {CQelPChartShape3DWall::KindRight, 5, 2, 3}, {CQelPChartShape3DWall::KindFrontZ, 2, 3, 0},
        {CQelPChartShape3DWall::KindRight, 0, 1, 0},
    };
    for (const Case& c : cases) {
        CQelPChartShape3DWall wall;
        CQelPPoint a, b;
        wall.Build(c.kind, 0.1);
        wall.m_sides[c.side].m_nAxisLine = 2;
        EXPECT_FALSE(wall.GetAxisLine(2, a, b));  // no chart
        wall.m_pChart = &chart;
        ASSERT_TRUE(wall.GetAxisLine(2, a, b)) << c.kind << "/" << c.side;
        CQelPPointsArray corners;
        wall.GetSidePoints(corners, c.side, 0);
        ASSERT_EQ(4, corners.GetSize());
        EXPECT_EQ(corners[c.first], a) << c.kind << "/" << c.side;
        EXPECT_EQ(corners[c.second], b) << c.kind << "/" << c.side;
        EXPECT_FALSE(wall.GetAxisLine(0, a, b));  // no side carries axis 0
    }
}

TEST(ChartShape3D, DepthScalingHidingBrushesAndCollectingFollowTheShape) {
    CQelPChartShape3DCube cube(CQelPRect(0, 2, 2, 0), 0.5, 1.0);
    cube.ScaleDepth(2.0);
    EXPECT_EQ(CQelPPoint(0, 2, 0.0), cube.m_ptsModel[0]);  // 0.5 - 0.5, doubled
    EXPECT_EQ(CQelPPoint(2, 2, 2.0), cube.m_ptsModel[7]);  // 0.5 + 0.5, doubled
    cube.SetSideHidden(4, TRUE);
    EXPECT_TRUE(cube.m_sides[4].m_bHidden);
    CQelPBrush brush;
    QelPChartFormatLine line;
    cube.m_sides[2].m_pFill = cube.m_sides[2].m_pOutline = &brush;
    cube.m_sides[2].m_pOutlineFormat = &line;
    cube.ClearSideBrushes();
    EXPECT_EQ(nullptr, cube.m_sides[2].m_pFill);
    EXPECT_EQ(nullptr, cube.m_sides[2].m_pOutline);
    EXPECT_EQ(nullptr, cube.m_sides[2].m_pOutlineFormat);
    cube.m_sides[0].m_bFrontFacing = cube.m_sides[3].m_bFrontFacing = TRUE;
    CQelPChartSideList front, back;
    cube.CollectSides(front, TRUE);
    cube.CollectSides(back, FALSE);
    EXPECT_EQ(2, front.GetCount());
    EXPECT_EQ(4, back.GetCount());
    cube.m_bVisible = FALSE;
    CQelPChartSideList none;
    cube.CollectSides(none, TRUE);
    cube.CollectSides(none, FALSE);
    EXPECT_TRUE(none.IsEmpty());
}

TEST(ChartShape3D, WallColoursComeFromTheWallFormatElseTheTheme) {
    CQelPChartVisualObject chart;
    CQelPChartDiagram3D* d = chart.GetDiagram3D();
    CQelPChartTheme& theme = chart.GetColorTheme();
    CQelPChartShape3DWall floor, left, back;
    for (CQelPChartShape3DWall* w : {&floor, &left, &back}) w->m_pChart = &chart;
    floor.Build(0, 0.1);
    left.Build(1, 0.1);
    back.Build(2, 0.1);
    struct Case {
        CQelPChartShape3DWall* wall;
        int side, themeBrush;
    };
    const Case cases[] = {{&floor, 0, 22}, {&floor, 4, 25}, {&floor, 3, 26}, {&floor, 1, 27},
                          {&left, 5, 23},  {&left, 4, 28},  {&left, 2, 29},  {&left, 1, 30},
                          {&back, 0, 24},  {&back, 4, 31},  {&back, 3, 32},  {&back, 1, 33}};
    for (const Case& c : cases) {
        CQelPBrush *fill = NULL, *outline = NULL;
        QelPChartFormatLine* format = NULL;
        c.wall->GetSideColors(c.side, fill, outline, format);
        EXPECT_EQ(&theme.brushes[c.themeBrush], fill) << c.wall->m_nWallKind << " " << c.side;
        EXPECT_EQ(&theme.brushes[16], outline);
    }
    CQelPBrush *fill = NULL, *outline = NULL;
    QelPChartFormatLine* format = NULL;
    d->m_wallFormat.brushes[8] = CQelPBrush(CQelPColor(1.0, 0.0, 0.0));
    d->m_wallFormat.line3.brush = CQelPBrush(CQelPColor(0.0, 1.0, 0.0));
    left.GetSideColors(3, fill, outline, format);
    EXPECT_EQ(&d->m_wallFormat.brushes[8], fill);
    EXPECT_EQ(&d->m_wallFormat.line3.brush, outline);
    EXPECT_EQ(&d->m_wallFormat.line3, format);
    floor.GetSideColors(3, fill, outline, format);
    EXPECT_EQ(&d->m_wallFormat.line2, format);
    back.GetSideColors(3, fill, outline, format);
    EXPECT_EQ(&d->m_wallFormat.line1, format);
}

}  // namespace
