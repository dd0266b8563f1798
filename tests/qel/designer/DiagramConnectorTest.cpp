// Diagram connectors: the arrows of every type, the line between them, the
// elbow and shelf routing, hit codes, bounds, copies and the point drag.
#include <windows.h>

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "DiagramTestSupport.h"

using namespace diagramtest;

namespace {

::testing::AssertionResult PointsNear(const std::vector<CQelPPoint>& expected, const std::vector<CQelPPoint>& actual) {
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure() << expected.size() << " points expected, " << actual.size() << " drawn";
    for (size_t i = 0; i < expected.size(); i++)
        if (std::fabs(expected[i].x - actual[i].x) > 1e-9 || std::fabs(expected[i].y - actual[i].y) > 1e-9)
            return ::testing::AssertionFailure() << "point " << i << ": (" << actual[i].x << "," << actual[i].y
                                                 << ") instead of (" << expected[i].x << "," << expected[i].y << ")";
    return ::testing::AssertionSuccess();
}

std::vector<CQelPPoint> Positions(const CQelPDiagramConnector& c) {
    CQelPPointsArray ar;
    c.GetPointPositions(ar);
    std::vector<CQelPPoint> v;
    for (INT_PTR i = 0; i < ar.GetSize(); i++) v.push_back(ar[i]);
    return v;
}

}  // namespace

// Of all visual objects only a connector answers the reserved query with no.
TEST(DiagramConnector, OnlyAConnectorAnswersTheReservedQueryWithNo) {
    CQelPDiagramConnector connector;
    CQelPDiagramElbowConnector elbow;
    CQelPDiagramShape shape;
    CQelPBaseVisualObject* objects[] = {&connector, &elbow, &shape};
    EXPECT_FALSE(objects[0]->ReservedObjectQuery());
    EXPECT_FALSE(objects[1]->ReservedObjectQuery());
    EXPECT_TRUE(objects[2]->ReservedObjectQuery());
}

TEST(DiagramConnector, ArrowGeometryByType) {
    // Tip at (100, 50), line along +x; L = 11, W = 3.
    struct Case {
        int type;
        std::string kind;
        bool closed, filled;
        std::vector<CQelPPoint> points;
        double lineStartX;  // where the line begins
    } cases[] = {
        {1, "CQelPComplexGeometry", false, false, {{111, 47}, {100, 50}, {111, 53}}, 100},
        {2, "CQelPComplexGeometry", true, true, {{100, 50}, {111, 47}, {102, 50}, {111, 53}}, 102},
        {3, "CQelPComplexGeometry", true, false, {{100, 50}, {111, 47}, {111, 53}}, 111},
        {4, "CQelPComplexGeometry", true, true, {{100, 50}, {111, 47}, {111, 53}}, 111},
        {5, "CQelPEllipseGeometry", true, false, {{105.5, 50}, {5.5, 5.5}}, 111},
        {6, "CQelPEllipseGeometry", true, true, {{105.5, 50}, {5.5, 5.5}}, 111},
        {7, "CQelPComplexGeometry", true, false, {{100, 50}, {105.5, 47}, {111, 50}, {105.5, 53}}, 111},
        {8, "CQelPComplexGeometry", true, true, {{100, 50}, {105.5, 47}, {111, 50}, {105.5, 53}}, 111},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CQelPDiagramConnector line;
        line.InsertPoint(0, CQelPPoint(100, 50));
        line.InsertPoint(1, CQelPPoint(200, 50));
        line.SetStartArrow(c.type);
        CapturingManager gm;
        line.OnDraw(&gm, CQelPRect(0, 0, 400, 300), 1);
        ASSERT_EQ(c.filled ? 2u : 1u, gm.shapes.size());
        const Shape& outline = gm.shapes.back();
        EXPECT_FALSE(outline.filled);
        EXPECT_EQ(c.kind, outline.kind);
        EXPECT_EQ(c.closed, outline.closed);
        EXPECT_TRUE(PointsNear(c.points, outline.points));
        if (c.filled) {
            EXPECT_TRUE(PointsNear(c.points, gm.shapes[0].points));
        }
        const RecordingGraphicsManager::Call* lines = gm.Find("DrawLines");
        ASSERT_NE(nullptr, lines);
        EXPECT_DOUBLE_EQ(c.lineStartX, lines->args[0]);
        EXPECT_DOUBLE_EQ(200, lines->args[2]);
    }
}

TEST(DiagramConnector, CoincidentFirstPointsPointTheArrowAlongX) {
    CQelPDiagramConnector line;
    line.InsertPoint(0, CQelPPoint(100, 50));
    line.InsertPoint(1, CQelPPoint(100, 50));
    line.SetStartArrow(3);
    CapturingManager gm;
    line.OnDraw(&gm, CQelPRect(0, 0, 400, 300), 1);
    ASSERT_EQ(1u, gm.shapes.size());
    EXPECT_TRUE(PointsNear({{100, 50}, {111, 47}, {111, 53}}, gm.shapes[0].points));
}

TEST(DiagramConnector, ArrowWithoutLengthLeavesTheLineWhole) {
    CQelPDiagramConnector line;
    line.InsertPoint(0, CQelPPoint(100, 50));
    line.InsertPoint(1, CQelPPoint(200, 50));
    line.SetFinishArrow(4, 0.0, 3.0);
    CapturingManager gm;
    line.OnDraw(&gm, CQelPRect(0, 0, 400, 300), 1);
    EXPECT_TRUE(gm.shapes.empty());
    EXPECT_DOUBLE_EQ(200, gm.Find("DrawLines")->args[2]);
}

TEST(DiagramConnector, TwoPointsALineThreeASplineOrSegments) {
    struct Case {
        int points, curve;
        const char* call;
        std::string geometry;
    } cases[] = {
        {2, 1, "DrawLines", ""},
        {3, 1, "DrawGeometry", "CQelPSplineGeometry"},
        {3, 0, "DrawGeometry", "CQelPComplexGeometry"},
    };
    for (const Case& c : cases) {
        CQelPDiagramConnector line;
        for (int i = 0; i < c.points; i++) line.InsertPoint(i, CQelPPoint(10 + 40 * i, 10 + 20 * (i % 2)));
        line.SetCurveType(c.curve);
        CapturingManager gm;
        line.OnDraw(&gm, CQelPRect(0, 0, 400, 300), 1);
        ASSERT_EQ(1, gm.Count(c.call)) << c.points << " " << c.curve;
        EXPECT_EQ(c.geometry, gm.Find(c.call)->geometry);
    }
    CQelPDiagramConnector line;
    line.InsertPoint(0, CQelPPoint(0, 0));
    line.InsertPoint(1, CQelPPoint(10, 0));
    CapturingManager gm;
    line.OnDraw(&gm, CQelPRect(0, 0, 400, 300), 2);  // the dynamic pass draws nothing
    EXPECT_TRUE(gm.calls.empty());
}

TEST(DiagramConnector, ElbowRoutesByItsOrientation) {
    struct Case {
        CQelPPoint start, end;
        int orientation;
        CQelPPoint p1, p2;
    } cases[] = {
        {{0, 0}, {10, 10}, 0, {5, 0}, {5, 10}},  // a tie resolves to horizontal first
        {{0, 0}, {4, 10}, 0, {0, 5}, {4, 5}},
        {{0, 0}, {10, 4}, 2, {0, 5}, {10, 5}},
    };
    for (const Case& c : cases) {
        CQelPDiagramElbowConnector elbow;
        elbow.InsertPoint(0, c.start);
        elbow.InsertPoint(1, c.start);
        elbow.InsertPoint(2, c.end);
        elbow.InsertPoint(3, c.end);
        elbow.SetOrientation(c.orientation);
        elbow.SetMiddlePoint(CQelPPoint(5, 5));
        const std::vector<CQelPPoint> v = Positions(elbow);
        EXPECT_TRUE(PointsNear({c.start, c.p1, c.p2, c.end}, v)) << c.end.x << "," << c.end.y;
    }
    CQelPDiagramElbowConnector three;  // fewer than four points: no routing
    three.InsertPoint(0, CQelPPoint(0, 0));
    three.InsertPoint(1, CQelPPoint(3, 7));
    three.InsertPoint(2, CQelPPoint(10, 10));
    three.SetMiddlePoint(CQelPPoint(5, 5));
    EXPECT_TRUE(PointsNear({{0, 0}, {3, 7}, {10, 10}}, Positions(three)));
}

TEST(DiagramConnector, ShelfRunsOutwardOnTheSideOfItsEnd) {
    struct Case {
        CQelPPoint start, end, p1, p2;
    } cases[] = {
        {{0, 0}, {100, 50}, {10, 0}, {90, 50}},
        {{100, 0}, {0, 50}, {90, 0}, {10, 50}},
    };
    for (const Case& c : cases) {
        CQelPDiagramShelfConnector shelf;
        shelf.InsertPoint(0, c.start);
        shelf.InsertPoint(1, c.start);
        shelf.InsertPoint(2, c.end);
        shelf.InsertPoint(3, c.end);
        EXPECT_TRUE(PointsNear({c.start, c.p1, c.p2, c.end}, Positions(shelf))) << c.start.x;
    }
}

TEST(DiagramConnector, HitCodesOfPointsLineAndOutsideEditMode) {
    DiagramHost<> host;
    CQelPDiagramConnector* line = NewConnector({Free(10, 10), Free(50, 50), Free(90, 10)});
    line->SetCurveType(0);
    host.container.AddDiagramObject(line);
    host.container.SetEditMode(TRUE);
    struct Case {
        double x, y;
        int edit, view;
    } cases[] = {
        {10, 10, 13, 1}, {88, 12, 17, 1}, {50, 50, 33, 1}, {30, 30, 2, 1}, {30, 12, 0, 0}, {200, 200, 0, 0},
    };
    for (const Case& c : cases) {
        host.container.SetEditMode(TRUE);
        EXPECT_EQ(c.edit, line->HitTest(CQelPPoint(c.x, c.y))) << c.x << "," << c.y;
        host.container.SetEditMode(FALSE);
        EXPECT_EQ(c.view, line->HitTest(CQelPPoint(c.x, c.y))) << c.x << "," << c.y;
    }
    host.container.SetEditMode(TRUE);
    line->SetEditFlags(QelP_EDIT_NO_MOVE);
    EXPECT_EQ(1, line->HitTest(CQelPPoint(10, 10)));
    EXPECT_EQ(1, line->HitTest(CQelPPoint(30, 30)));
}

TEST(DiagramConnector, FlatBoundsAreWidenedAndGateTheSegmentTest) {
    DiagramHost<> host;
    host.container.SetEditMode(TRUE);
    CQelPDiagramConnector* line = NewConnector({Free(0, 50), Free(100, 50)});
    host.container.AddDiagramObject(line);
    EXPECT_EQ(CQelPRect(0, 49, 100, 51), line->GetPointsBounds());
    EXPECT_EQ(CQelPRect(0, 49, 100, 51), line->GetRect());
    EXPECT_EQ(0, line->HitTest(CQelPPoint(50, 45)));
    EXPECT_EQ(2, line->HitTest(CQelPPoint(50, 51)));
    CQelPDiagramConnector upright;
    upright.InsertPoint(0, CQelPPoint(20, 0));
    upright.InsertPoint(1, CQelPPoint(20, 40));
    EXPECT_EQ(CQelPRect(19, 0, 21, 40), upright.GetPointsBounds());
}

TEST(DiagramConnector, CopyOfATiedConnectorHasFreePointsAtTheSamePlaces) {
    DiagramHost<> host;
    CQelPDiagramVisualObject* a = NewItem(CQelPRect(10, 10, 60, 40));
    CQelPDiagramVisualObject* b = NewItem(CQelPRect(200, 10, 260, 40));
    host.container.AddDiagramObject(a);
    host.container.AddDiagramObject(b);
    CQelPDiagramConnector* line = NewConnector({Tie(a, 11), Free(130, 80), Tie(b, 10)});
    line->SetFinishArrow(4);
    host.container.AddDiagramObject(line);
    std::unique_ptr<CQelPBaseVisualObject> copy(line->CreateCopy());
    CQelPDiagramConnector* c = DYNAMIC_DOWNCAST(CQelPDiagramConnector, copy.get());
    ASSERT_NE(nullptr, c);
    EXPECT_FALSE(c->HasConnectedPoints());
    ASSERT_EQ(3, c->GetPointCount());
    EXPECT_EQ(CQelPPoint(60, 25), c->GetPoints()[0].m_ptNullAnchor);
    EXPECT_EQ(CQelPPoint(130, 80), c->GetPoints()[1].m_ptNullAnchor);
    EXPECT_EQ(CQelPPoint(200, 25), c->GetPoints()[2].m_ptNullAnchor);
    EXPECT_EQ(4, c->GetFinishArrow().nType);
    EXPECT_EQ(CQelPRect(60, 25, 200, 80), c->GetRect());
}

TEST(DiagramConnector, DeselectingDuringADragDiscardsIt) {
    DiagramHost<> host;
    host.container.SetEditMode(TRUE);
    CQelPDiagramConnector* line = NewConnector({Free(10, 10), Free(90, 10)});
    host.container.AddDiagramObject(line);
    host.container.Select(line);
    line->BeginAnchorDrag(Free(10, 10));
    ASSERT_EQ(0, line->GetDraggedIndex());
    EXPECT_TRUE(line->MoveDraggedPoint(Free(30, 60)));
    EXPECT_FALSE(line->MoveDraggedPoint(Free(30, 60)));
    EXPECT_EQ(CQelPPoint(30, 60), Positions(*line)[0]);  // the edit copy is in use
    host.container.ClearSelection();
    EXPECT_EQ(-1, line->GetDraggedIndex());
    EXPECT_EQ(0, (int)line->GetEditPoints().GetSize());
    line->EndAnchorDrag(TRUE);
    EXPECT_EQ(CQelPPoint(10, 10), line->GetPoints()[0].m_ptNullAnchor);
    EXPECT_EQ(CQelPPoint(10, 10), Positions(*line)[0]);
}

// A new rectangle for an unselected connector stretches its free points from
// their bounds into it, axis by axis; the same rectangle again moves nothing.
TEST(DiagramConnector, ANewRectangleStretchesTheFreePoints) {
    CQelPDiagramConnector c;
    c.SetCurveType(0);
    ASSERT_TRUE(c.InsertPoint(0, CQelPPoint(0, 0)));
    ASSERT_TRUE(c.InsertPoint(1, CQelPPoint(10, 20)));
    ASSERT_TRUE(c.InsertPoint(2, CQelPPoint(20, 10)));
    EXPECT_FALSE(c.InsertPoint(4, CQelPPoint(1, 1)));
    EXPECT_FALSE(c.InsertPoint(-1, CQelPPoint(1, 1)));
    EXPECT_EQ(CQelPRect(0, 0, 20, 20), c.GetRect());

    c.SetRect(CQelPRect(10, 10, 50, 30));
    CQelPPointsArray ar;
    ASSERT_EQ(3, c.GetPointPositions(ar));
    EXPECT_EQ(CQelPPoint(10, 10), ar[0]);
    EXPECT_EQ(CQelPPoint(30, 30), ar[1]);
    EXPECT_EQ(CQelPPoint(50, 20), ar[2]);
    EXPECT_EQ(CQelPRect(10, 10, 50, 30), c.GetPointsBounds());

    c.SetRect(CQelPRect(10, 10, 50, 30));
    c.GetPointPositions(ar);
    EXPECT_EQ(CQelPPoint(30, 30), ar[1]);
}

// Arrows are drawn before the line; an arrow without brushes of its own is
// drawn in the line's colour, one with an outline of its own in that.
TEST(DiagramConnector, ArrowsWithoutBrushesTakeTheLineColour) {
    CQelPDiagramConnector c;
    c.InsertPoint(0, CQelPPoint(0, 0));
    c.InsertPoint(1, CQelPPoint(100, 0));
    c.SetStartArrow(4);   // filled triangle
    c.SetFinishArrow(3);  // triangle outline
    c.SetFinishArrowBrushes(CQelPBrush(), CQelPBrush(CQelPColor(RGB(255, 0, 0))));
    RecordingGraphicsManager gm;
    c.OnDraw(&gm, CQelPRect(0, 0, 200, 200), 1);
    ASSERT_EQ((std::vector<std::string>{"FillGeometry", "DrawGeometry", "DrawGeometry", "DrawLines"}), gm.Names());
    const COLORREF grey = RGB(128, 128, 128);
    EXPECT_EQ(grey, gm.calls[0].colors[0]);
    EXPECT_EQ(grey, gm.calls[1].colors[0]);
    EXPECT_EQ(RGB(255, 0, 0), gm.calls[2].colors[0]);
    EXPECT_EQ(grey, gm.calls[3].colors[0]);
    // The line ends at the bases of both triangles (length 11).
    EXPECT_EQ(11.0, gm.calls[3].args[0]);
    EXPECT_EQ(89.0, gm.calls[3].args[2]);

    RecordingGraphicsManager none;
    c.OnDraw(&none, CQelPRect(0, 0, 200, 200), 2);
    EXPECT_TRUE(none.calls.empty());
}

// A paint leaves where the line ends behind each arrow; every setter of that
// arrow forgets it again, the brush setters among them.
TEST(DiagramConnector, EveryArrowSetterForgetsWhereTheLineEnded) {
    CQelPDiagramConnector c;
    c.InsertPoint(0, CQelPPoint(0, 0));
    c.InsertPoint(1, CQelPPoint(100, 0));
    c.SetStartArrow(4);
    c.SetFinishArrow(4);
    CapturingManager gm;
    c.OnDraw(&gm, CQelPRect(0, 0, 200, 200), 1);
    ASSERT_EQ(CQelPPoint(11, 0), c.GetStartArrow().ptLineOffset);
    ASSERT_EQ(CQelPPoint(-11, 0), c.GetFinishArrow().ptLineOffset);
    c.SetStartArrowBrushes(CQelPBrush(CQelPColor(RGB(255, 0, 0))), CQelPBrush());
    EXPECT_EQ(CQelPPoint(), c.GetStartArrow().ptLineOffset);
    EXPECT_EQ(CQelPPoint(-11, 0), c.GetFinishArrow().ptLineOffset);
    c.SetFinishArrowBrushes(CQelPBrush(), CQelPBrush(CQelPColor(RGB(0, 0, 255))));
    EXPECT_EQ(CQelPPoint(), c.GetFinishArrow().ptLineOffset);
}
