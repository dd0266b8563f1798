// The 3-D diagram's defaults, the limits of its rotation, thickness and zoom,
// its box corners and edges, the axes on the edges, the walls, the matrices
// and the engine it draws through.
#include <windows.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <math.h>

#include "CQelPChartAxis.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEngine3D.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"
#include "RecordingGraphicsManager.h"
#include "TestWindow.h"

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
    for (CQelPChartEdge3D& edge : d.m_edges) edge.axisKey = -1;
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

TEST(ChartDiagram3D, SettersOfAChartsDiagramMarkTheChartDirtyButAnEqualThicknessDoesNot) {
    CQelPChartVisualObject chart;
    CQelPChartDiagram3D* d = chart.GetDiagram3D();
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(&chart, d->GetChart());

    chart.SetDirty(FALSE);
    d->SetRotation(400, 100, 2);
    EXPECT_EQ(130.0, d->m_dblXRotation);
    EXPECT_EQ(40.0, d->GetXRotation());
    EXPECT_EQ(90.0, d->m_dblYRotation);
    EXPECT_EQ(1.0, d->m_dblPerspective);
    EXPECT_TRUE(chart.IsDirty());

    chart.SetDirty(FALSE);
    d->SetRotation(-30, -100, -1);
    EXPECT_EQ(330.0, d->GetXRotation());
    EXPECT_EQ(-90.0, d->m_dblYRotation);
    EXPECT_EQ(0.0, d->m_dblPerspective);
    EXPECT_TRUE(chart.IsDirty());

    chart.SetDirty(FALSE);
    d->m_bRecalc = FALSE;
    d->SetThickness(0.1 + 1e-17);
    EXPECT_FALSE(chart.IsDirty());
    EXPECT_FALSE(d->m_bRecalc);
    d->SetThickness(0.3);
    EXPECT_TRUE(chart.IsDirty());
    EXPECT_EQ(0.3, d->m_corners[0].z);
}

TEST(ChartDiagram3D, TheAxesTakeTheEdgesOfTheQuadrantOfTheXAngle) {
    struct Case {
        double angle;
        int yEdge, xEdge, zEdge;
        int yNeighbour;  // first neighbour of the value axis' edge
    };
    const Case cases[] = {
        {45, 5, 7, 8, 2},
        {135, 2, 1, 8, 5},
        {200, 5, 1, 6, 10},
        {300, 2, 7, 6, 0},
    };
    for (const Case& c : cases) {
        CQelPChartDiagram3D d;
        d.SetRotation(c.angle, 15, 0.5);
        EXPECT_EQ(c.yEdge, d.FindEdge(0)) << c.angle;
        EXPECT_EQ(c.xEdge, d.FindEdge(2)) << c.angle;
        EXPECT_EQ(c.zEdge, d.FindEdge(4)) << c.angle;
        EXPECT_EQ(c.yNeighbour, d.m_edges[c.yEdge].neighbour1) << c.angle;
    }
    CQelPChartDiagram3D d;
    d.SetRotation(135, 15, 0.5);
    EXPECT_EQ(2, d.m_edges[1].corner1);
    EXPECT_EQ(1, d.m_edges[1].corner2);
    // Back in the first quadrant the edge runs as built again.
    d.SetRotation(45, 15, 0.5);
    EXPECT_EQ(1, d.m_edges[1].corner1);
    EXPECT_EQ(-1, d.m_edges[1].axisKey);

    // Bar charts swap the X and value axes.
    d.SetXHorizontal(FALSE);
    EXPECT_EQ(7, d.FindEdge(0));
    EXPECT_EQ(5, d.FindEdge(2));
}

TEST(ChartDiagram3D, WithoutPerspectiveTheProjectionIsParallelAndScreenPointsMapBack) {
    CQelPChartDiagram3D d;
    d.SetRotation(30, 20, 0);
    d.AdjustLayout(NULL, CQelPRect(0, 0, 400, 300));
    for (int row = 0; row < 3; ++row) EXPECT_EQ(0.0, d.m_matRotation.At(row, 3)) << row;
    EXPECT_EQ(1.0, d.m_matRotation.At(3, 3));
    EXPECT_FALSE(d.m_bRecalc);
    ASSERT_EQ(8, d.m_ptsProjected.GetSize());
    // The fitted box fills the rectangle in one direction and stays inside
    // it in both.
    const CQelPRect bounds = d.m_ptsProjected.GetBoundsRect();
    EXPECT_GE(bounds.left, -1e-9);
    EXPECT_LE(bounds.right, 400 + 1e-9);
    EXPECT_GE(bounds.top, -1e-9);
    EXPECT_LE(bounds.bottom, 300 + 1e-9);
    EXPECT_TRUE(fabs(bounds.bottom - bounds.top - 300) < 1e-9 || fabs(bounds.right - bounds.left - 400) < 1e-9);
    // The screen point of a corner maps back to its rotated model point.
    const CQelPPoint centre(200, 150);
    const CQelPPoint rotated = d.TransformPoint(d.m_corners[3], centre, FALSE);
    const CQelPPoint screen = d.ProjectToScreen(rotated, centre);
    EXPECT_NEAR(d.m_ptsProjected[3].x, screen.x, 1e-9);
    const CQelPPoint back = d.ScreenToModel(screen, centre);
    EXPECT_NEAR(rotated.x, back.x, 1e-9);
    EXPECT_NEAR(rotated.y, back.y, 1e-9);
    // Screen y grows downward: the top corners lie above the bottom ones.
    EXPECT_LT(d.m_ptsProjected[0].y, d.m_ptsProjected[1].y);
}

TEST(ChartDiagram3D, ThreeDAreasDoubleTheDepth) {
    CQelPChartVisualObject chart;
    CQelPChartDiagram3D* d = chart.GetDiagram3D();
    d->SetRotation(30, 20, 0);
    d->RebuildRotation();
    EXPECT_EQ(1.0, d->GetDepthScale());
    const CQelPPoint deep = d->TransformPoint(CQelPPoint(0.5, 0.25, 1.0), CQelPPoint(), FALSE);
    chart.SetChartType(24, 1);
    EXPECT_EQ(2.0, d->GetDepthScale());
    const CQelPPoint half = d->TransformPoint(CQelPPoint(0.5, 0.25, 0.5), CQelPPoint(), FALSE);
    EXPECT_NEAR(deep.x, half.x, 1e-12);
    EXPECT_NEAR(deep.y, half.y, 1e-12);
    EXPECT_NEAR(deep.z, half.z, 1e-12);
    d->m_dblDepthFactor = 3.0;
    EXPECT_EQ(3.0, d->GetDepthScale());
}

TEST(ChartDiagram3D, WallsFollowTheXAngle) {
    struct Case {
        double angle;
        int hidden1, hidden2, side1, side2;
    };
    const Case cases[] = {{45, 3, 4, 1, 2}, {135, 2, 3, 4, 1}, {200, 2, 1, 3, 4}, {300, 1, 4, 2, 3}};
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        CQelPChartDiagram3D* d = chart.GetDiagram3D();
        d->SetRotation(c.angle, 15, 0.5);
        d->AdjustLayout(NULL, CQelPRect(0, 0, 600, 400));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(i != c.hidden1 && i != c.hidden2, d->IsWallVisible(i)) << c.angle << " wall " << i;
        EXPECT_EQ(c.side1, d->m_nSideWall1) << c.angle;
        EXPECT_EQ(c.side2, d->m_nSideWall2) << c.angle;
        // The floor carries the X axis' grid and the depth axis'.
        const CQelPChartSide3D& side = d->GetWall(0)->m_sides[4];
        EXPECT_EQ(2, side.m_nGridAxes[0]) << c.angle;
        EXPECT_EQ(4, side.m_nGridAxes[1]) << c.angle;
        CQelPChartSideList back, front;
        d->CollectWallSides(back, front);
        EXPECT_EQ(18, back.GetCount() + front.GetCount()) << c.angle;  // three visible walls of six sides
        EXPECT_FALSE(d->IsWallVisible(5));
    }
}

TEST(ChartDiagram3D, TheFloorLiesBelowTheBoxAndCarriesTheXAxisLine) {
    CQelPChartVisualObject chart;
    CQelPChartDiagram3D* d = chart.GetDiagram3D();
    d->SetRotation(45, 15, 0.5);
    d->AdjustLayout(NULL, CQelPRect(0, 0, 600, 400));
    const CQelPChartShape3DWall* floor = d->GetWall(0);
    ASSERT_NE(nullptr, floor);
    ASSERT_EQ(8, floor->m_ptsModel.GetSize());
    for (int i = 0; i < 8; ++i) {
        EXPECT_LE(floor->m_ptsModel[i].y, -1.0) << i;
        EXPECT_LE(fabs(floor->m_ptsModel[i].z), d->m_dblThickness + 1e-12) << i;
    }
    // Side 5 of the floor carries the X axis at this angle: its line runs
    // along the floor's lower front edge from x -1 to 1.
    const double t = d->m_dblWallThickness;
    EXPECT_GT(t, 0.0);
    CQelPPoint a, b;
    ASSERT_TRUE(d->GetAxisLine(2, a, b));
    EXPECT_EQ(CQelPPoint(-1, -1 - t, -d->m_dblThickness), a);
    EXPECT_EQ(CQelPPoint(1, -1 - t, -d->m_dblThickness), b);
    EXPECT_FALSE(d->GetAxisLine(7, a, b));
}

// With flat walls the diagram gives an axis the model corners of its edge,
// as the walls give theirs: the axis projects its 3-D line itself and keeps
// the model points for its values; corners handed over projected would be
// projected a second time and put the line, its ticks and grid lines off
// the box.
TEST(ChartDiagram3D, FlatWallsGiveAnAxisTheModelCornersOfItsEdge) {
    CQelPChartVisualObject chart;
    chart.SetChartType(21, 1);
    CQelPChartDiagram3D* d = chart.GetDiagram3D();
    d->m_bWallsAsShapes = FALSE;
    d->SetRotation(45, 15, 0.5);
    const CQelPRect rect(0, 0, 600, 400);
    d->AdjustLayout(NULL, rect);
    const int nEdge = d->FindEdge(2);
    ASSERT_EQ(7, nEdge);  // corners 5 and 6 at this angle
    CQelPPoint a, b;
    ASSERT_TRUE(d->GetAxisLine(2, a, b));
    const double t = d->m_dblThickness;
    EXPECT_EQ(CQelPPoint(-1, -1, -t), a);
    EXPECT_EQ(CQelPPoint(1, -1, -t), b);
    // The axis line is the projection of those corners.
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    x->Calc3DAxisLine(rect, FALSE);
    const CQelPPoint start = d->TransformPoint(a, CQelPPoint(-1, -1), TRUE);
    EXPECT_NEAR(start.x, x->m_ptAxisStart.x, 1e-9);
    EXPECT_NEAR(start.y, x->m_ptAxisStart.y, 1e-9);
}

// A chart whose axis labels grow with every measuring (up to 10000 pixels).
class GrowingLabelsChart : public CQelPChartVisualObject {
public:
    int OnCalcAxisLabelSize(CQelPChartAxis*, CQelPSize& size) override {
        ++measured;
        size = CQelPSize(std::min(measured, 10000), 12.0);
        return 1;
    }
    int measured = 0;
};

// The box's margins grow with the axes' labels and the layout runs again;
// labels that grow on every pass stop the layout after a bounded number of
// passes, where growing to the end would never stop.
TEST(ChartDiagram3D, MarginsThatKeepGrowingStopTheLayoutAfterBoundedPasses) {
    GrowingLabelsChart chart;
    RecordingGraphicsManager gm;
    chart.SetRect(CQelPRect(0, 0, 600, 400));
    chart.SetChartType(21, 1);
    CQelPChartSeries* series = chart.CreateSeries(21, 1);
    chart.AddSeries(series);
    series->AddDataPoint(3.0);
    series->AddDataPoint(5.0);
    chart.GetDiagram3D()->AdjustLayout(&gm, CQelPRect(0, 0, 600, 400));
    EXPECT_GT(chart.measured, 10);
    EXPECT_LT(chart.measured, 500);
}

TEST(ChartDiagram3D, BeginAndEndTellTheEngineAndTheChartsOwner) {
    TestWindow parent;
    HWND hOwner = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, parent.Hwnd(), NULL, NULL, NULL);
    ASSERT_NE(nullptr, hOwner);
    MessageRecorder messages(parent.Hwnd());
    CQelPChartVisualObject chart;
    chart.SetID(7);
    chart.SetOwner(CWnd::FromHandle(hOwner));
    CQelPChartDiagram3D* d = chart.GetDiagram3D();
    ASSERT_NE(nullptr, d->GetEngine());
    EXPECT_TRUE(d->GetEngine()->IsSoftware());
    RecordingGraphicsManager gm;
    d->BeginDraw3D(&gm);
    EXPECT_EQ(&gm, d->GetEngine()->GetGraphicsManager());
    EXPECT_EQ(std::vector<WPARAM>{7}, messages.WParamsOf(QelM_ON_CHART_AFTER_BEGIN_3DDRAW));
    EXPECT_EQ(0, messages.Count(QelM_ON_CHART_BEFORE_END_3DDRAW));
    d->EndDraw3D(&gm);
    EXPECT_EQ(nullptr, d->GetEngine()->GetGraphicsManager());
    EXPECT_EQ(std::vector<WPARAM>{7}, messages.WParamsOf(QelM_ON_CHART_BEFORE_END_3DDRAW));
    chart.SetOwner(NULL);
    DestroyWindow(hOwner);
}

// In fixed angle mode the edges are those of the X angle 10 whatever the
// rotation: the X axis on edge 7 and the Z axis on edge 8.
TEST(ChartDiagram3D, FixedAngleModeLaysTheAxesAsAtTenDegrees) {
    for (double angle : {135.0, 200.0, 300.0}) {
        CQelPChartDiagram3D d;
        d.m_bFixedAngleMode = TRUE;
        d.SetRotation(angle, 15, 0.5);
        EXPECT_EQ(5, d.FindEdge(0)) << angle;
        EXPECT_EQ(7, d.FindEdge(2)) << angle;
        EXPECT_EQ(8, d.FindEdge(4)) << angle;
    }
}

// The software engine fills the flat floor only when the box is seen from
// above (Y rotation above 0); its outline is drawn either way.
TEST(ChartDiagram3D, SeenFromBelowOrLevelTheSoftwareEngineLeavesTheFloorUnfilled) {
    struct Case {
        double yRotation;
        int fills;
    } const cases[] = {{15.0, 1}, {0.0, 0}, {-15.0, 0}};
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        CQelPChartDiagram3D* d = chart.GetDiagram3D();
        ASSERT_EQ(0, d->GetEngine()->GetEngineKind());
        d->m_bWallsAsShapes = FALSE;
        d->SetRotation(45, c.yRotation, 0.5);
        d->AdjustLayout(NULL, CQelPRect(0, 0, 600, 400));
        d->m_nVisibleParts = CQelPChartDiagram3D::FloorFill | CQelPChartDiagram3D::FloorOutline;
        RecordingGraphicsManager gm;
        d->BeginDraw3D(&gm);
        d->DrawWallsAndFloor(&gm, TRUE, TRUE);
        d->EndDraw3D(&gm);
        EXPECT_EQ(c.fills, gm.Count("FillGeometry")) << c.yRotation;
        EXPECT_EQ(4, gm.Count("DrawLine")) << c.yRotation;
    }
}

TEST(ChartDiagram3D, FlatWallsDrawThroughTheEngineByTheVisibleParts) {
    CQelPChartVisualObject chart;
    CQelPChartDiagram3D* d = chart.GetDiagram3D();
    d->m_bWallsAsShapes = FALSE;
    d->SetRotation(45, 15, 0.5);
    d->AdjustLayout(NULL, CQelPRect(0, 0, 600, 400));
    RecordingGraphicsManager gm;
    d->BeginDraw3D(&gm);
    d->DrawWallsAndFloor(&gm, TRUE, FALSE);
    // Floor and two walls, filled (each quadrangle one filled geometry).
    EXPECT_EQ(3, gm.Count("FillGeometry"));
    EXPECT_EQ(0, gm.Count("DrawLine"));
    gm.calls.clear();
    d->m_nVisibleParts = CQelPChartDiagram3D::FloorFill;
    d->DrawWallsAndFloor(&gm, TRUE, TRUE);
    EXPECT_EQ(1, gm.Count("FillGeometry"));
    EXPECT_EQ(0, gm.Count("DrawLine"));
    gm.calls.clear();
    d->m_nVisibleParts = CQelPChartDiagram3D::FloorOutline;
    d->DrawWallsAndFloor(&gm, TRUE, TRUE);
    EXPECT_EQ(0, gm.Count("FillGeometry"));
    EXPECT_EQ(4, gm.Count("DrawLine"));  // the axes lie elsewhere: all four edges
    d->EndDraw3D(&gm);
}

}  // namespace

namespace {

// An upright X axis of a 3-D chart tells the diagram to lay it along the
// side rather than the front edge; a value axis does not.
TEST(ChartDiagram3D, TurningTheXAxisUprightTurnsTheDiagram) {
    CQelPChartVisualObject chart;
    chart.SetChartType(23, 1);
    ASSERT_TRUE(chart.IsChart3D());
    CQelPChartDiagram3D* d = chart.GetDiagram3D();
    ASSERT_NE(nullptr, d);
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    x->SetVerticalLabels(TRUE);
    EXPECT_FALSE(d->m_bXHorizontal);
    x->SetVerticalLabels(FALSE);
    EXPECT_TRUE(d->m_bXHorizontal);
    chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY)->SetVerticalLabels(FALSE);
    EXPECT_TRUE(d->m_bXHorizontal);
}

}  // namespace
