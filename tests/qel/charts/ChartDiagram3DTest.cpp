// The 3-D diagram's defaults, the limits of its rotation, thickness and zoom,
// and its box corners and edges.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPChartDiagram3D.h"

namespace {

TEST(ChartDiagram3D, ANewDiagramLooksAtTheBoxFrom15DegreesWithPerspectiveHalfAndThickness0_1) {
    CQelPChartDiagram3D d;
    EXPECT_EQ(15.0, d.GetXRotation());
    EXPECT_EQ(105.0, d.m_dblXRotation);  // stored plus 90
    EXPECT_EQ(15.0, d.m_dblYRotation);
    EXPECT_EQ(270.0, d.m_dblZRotation);
    EXPECT_EQ(0.5, d.m_dblPerspective);
    EXPECT_EQ(0.1, d.m_dblThickness);
    EXPECT_EQ(1.0, d.m_dblZoom);
    EXPECT_EQ(0x3F, d.m_nVisibleParts);
    EXPECT_TRUE(d.m_bWallsAsShapes);
    EXPECT_TRUE(d.m_bXHorizontal);
    EXPECT_TRUE(d.m_bRecalc);
    EXPECT_EQ(-1, d.m_nSideWall1);
    EXPECT_EQ(-1, d.m_nSideWall2);
    const double corners[8][3] = {{1, 1, 0.1},   {1, -1, 0.1},   {-1, -1, 0.1}, {-1, 1, 0.1},
                                  {-1, 1, -0.1}, {-1, -1, -0.1}, {1, -1, -0.1}, {1, 1, -0.1}};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(CQelPPoint(corners[i][0], corners[i][1], corners[i][2]), d.m_corners[i]) << i;
}

TEST(ChartDiagram3D, RotationIsNormalisedAndClamped) {
    struct Case {
        double x, y, perspective;
        double storedX, storedY, storedPerspective;
    };
    const Case cases[] = {
        {-30, 120, 1.5, 420, 90, 1},
        {370, -100, -0.2, 100, -90, 0},
        {0, 0, 0.25, 90, 0, 0.25},
    };
    for (const Case& c : cases) {
        CQelPChartDiagram3D d;
        d.m_bRecalc = FALSE;
        d.SetRotation(c.x, c.y, c.perspective);
        EXPECT_EQ(c.storedX, d.m_dblXRotation) << c.x;
        EXPECT_EQ(c.storedY, d.m_dblYRotation) << c.y;
        EXPECT_EQ(c.storedPerspective, d.m_dblPerspective) << c.perspective;
        EXPECT_TRUE(d.m_bRecalc);
    }
}

TEST(ChartDiagram3D, ThicknessAndZoomStayInTheirRanges) {
    struct Case {
        double value;
        double thickness;
        double zoom;
    };
    const Case cases[] = {{5.0, 1.0, 5.0}, {0.001, 0.01, 0.1}, {0.5, 0.5, 0.5}, {20.0, 1.0, 10.0}};
    for (const Case& c : cases) {
        CQelPChartDiagram3D d;
        d.SetThickness(c.value);
        EXPECT_EQ(c.thickness, d.m_dblThickness) << c.value;
        EXPECT_EQ(c.thickness, d.m_corners[0].z) << c.value;  // the corners take the new depth
        EXPECT_EQ(-c.thickness, d.m_corners[4].z) << c.value;
        d.SetZoom(c.value);
        EXPECT_EQ(c.zoom, d.m_dblZoom) << c.value;
    }
}

TEST(ChartDiagram3D, EdgesLeadToTheCornersOfTheWallBehindAnAxis) {
    CQelPChartDiagram3D d;
    EXPECT_EQ(1, d.m_edges[1].corner1);
    EXPECT_EQ(2, d.m_edges[1].corner2);
    EXPECT_EQ(7, d.m_edges[1].neighbour1);
    EXPECT_EQ(9, d.m_edges[1].neighbour2);
    EXPECT_EQ(-1, d.FindEdge(2));
    EXPECT_EQ(CQelPPoint(), d.GetEdgeCorner(2, 0));

    d.m_edges[6].axisKey = 2;  // edge (5, 2) with neighbours 8 and 11
    EXPECT_EQ(6, d.FindEdge(2));
    EXPECT_EQ(CQelPPoint(-1, -1, -0.1), d.GetEdgeCorner(2, 0));  // corner 5
    EXPECT_EQ(CQelPPoint(1, -1, -0.1), d.GetEdgeCorner(2, 1));   // edge 8 starts at corner 6
    EXPECT_EQ(CQelPPoint(1, 1, 0.1), d.GetEdgeCorner(2, 2));     // edge 11 starts at corner 0

    d.m_edges[0].axisKey = 0;  // an edge without neighbours
    EXPECT_EQ(CQelPPoint(), d.GetEdgeCorner(0, 1));
}

}  // namespace
