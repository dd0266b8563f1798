// Surface charts: the grid learned from the points, the level count and
// labels, the cutting of triangles into level bands, and the order and
// edges the surface implementation draws through the 3-D engine.
#include <windows.h>

#include <float.h>
#include <gtest/gtest.h>
#include <math.h>
#include <utility>
#include <vector>

#include "CQelPBrush.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartSurfaceSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPDrawManager.h"
#include "CQelPEngine3D.h"
#include "CQelPSurfaceChart3DImpl.h"
#include "QelPChartFormatSeries.h"
#include "RecordingGraphicsManager.h"

namespace {

TEST(SurfaceSeries, TheRowLengthIsLearnedWhereXFallsBackAndEveryCellMakesTwoTriangles) {
    CQelPChartVisualObject chart;
    CQelPChartSurfaceSeries* series = DYNAMIC_DOWNCAST(CQelPChartSurfaceSeries, chart.CreateSeries(25, 1));
    ASSERT_NE(nullptr, series);
    chart.AddSeries(series);
    series->SetRelatedAxes(chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX),
                           chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY),
                           chart.GetChartAxis(CQelPChartVisualObject::AxisDepth));
    const double xs[] = {0, 1, 2, 0, 1, 2, 0, 1, 2};
    for (int i = 0; i < 9; ++i) {
        CQelPChartDataPoint* point = new CQelPChartDataPoint(i * 0.5, CQelPChartValue::ComponentY, 0, NULL);
        point->values.SetAtGrow(CQelPChartValue::ComponentX, CQelPChartValue(xs[i]));
        point->values.SetAtGrow(CQelPChartValue::ComponentZ, CQelPChartValue(i / 3));
        series->AddDataPoint(point);
        EXPECT_EQ(i < 3 ? -1 : 3, series->m_nPointsPerRow) << i;
    }
    series->OnCalcScreenPoints();
    ASSERT_EQ(8, series->GetTriangleCount());
    // The cells' halves: (A, C, B) then (A, D, C), A the cell's first point.
    const CQelPChartSurfaceTriangle* first = series->GetTriangle(0);
    const CQelPChartSurfaceTriangle* second = series->GetTriangle(1);
    EXPECT_TRUE(first->m_bFirstOfCell);
    EXPECT_FALSE(second->m_bFirstOfCell);
    EXPECT_EQ(0, first->m_nCellIndex);
    EXPECT_EQ(1, series->GetTriangle(2)->m_nCellIndex);
    EXPECT_EQ(3, series->GetTriangle(4)->m_nCellIndex);
    EXPECT_EQ(series->GetDataPointScreenPoint(0, 0), first->m_vertices[0]);
    EXPECT_EQ(series->GetDataPointScreenPoint(4, 0), first->m_vertices[1]);
    EXPECT_EQ(series->GetDataPointScreenPoint(3, 0), first->m_vertices[2]);
    EXPECT_EQ(series->GetDataPointScreenPoint(1, 0), second->m_vertices[1]);
}

TEST(SurfaceSeries, TheLevelCountStaysWithin1And256) {
    CQelPChartVisualObject chart;  // the theme gives the level colours
    CQelPChartSurfaceSeries series(&chart);
    EXPECT_EQ(16, series.GetLevelCount());
    const int cases[][2] = {{0, 1}, {-5, 1}, {300, 256}, {256, 256}, {7, 7}};
    for (const auto& c : cases) {
        series.SetLevelCount(c[0]);
        EXPECT_EQ(c[1], series.GetLevelCount()) << c[0];
        // One brush per level bound.
        EXPECT_NE(nullptr, series.GetLevelFillBrush(c[1]));
        EXPECT_EQ(nullptr, series.GetLevelFillBrush(c[1] + 1));
    }
}

TEST(SurfaceSeries, LevelLabelsShowATinyBoundNearZeroAsZero) {
    CQelPChartSurfaceSeries series;
    series.m_nLevelRangeMode = 2;
    series.m_dblCustomRangeMin = -0.001;
    series.m_dblCustomRangeMax = 1.0;
    series.SetLevelCount(3);
    CString text;
    series.GetLevelLabel(0, text);
    EXPECT_EQ(CString(_T("0")), text);
    series.GetLevelLabel(1, text);
    EXPECT_EQ(CString(_T("0.33")), text);
    series.m_bLevelRangeLabel = TRUE;
    series.GetLevelLabel(0, text);
    EXPECT_EQ(CString(_T("0 - 0.33")), text);
    // Away from zero the bounds stay.
    series.m_dblCustomRangeMin = 10.0;
    series.m_dblCustomRangeMax = 40.0;
    series.GetLevelLabel(1, text);
    EXPECT_EQ(CString(_T("20 - 30")), text);
    // Below 1 but far above a small step a bound is no noise: 0.5 stays 0.5.
    series.m_dblCustomRangeMin = 0.5;
    series.m_dblCustomRangeMax = 0.503;
    series.m_bLevelRangeLabel = FALSE;
    series.GetLevelLabel(0, text);
    EXPECT_EQ(CString(_T("0.5")), text);
}

TEST(SurfaceSeries, AFlatRangePutsEveryPointInLevel0AndOneSpectrumLevelHasHue0) {
    CQelPChartVisualObject chart;  // the theme gives the level colours
    CQelPChartSurfaceSeries series(&chart);
    series.m_nLevelRangeMode = 2;
    series.m_dblCustomRangeMin = series.m_dblCustomRangeMax = 4.0;
    series.AddDataPoint(4.0);
    EXPECT_EQ(0, series.GetLevelIndex(0));
    series.CalcLevelPositions();
    CQelPChartSurfaceTriangle t;
    t.m_vertices[0] = CQelPPoint(0, 4, 0), t.m_vertices[1] = CQelPPoint(1, 4, 0), t.m_vertices[2] = CQelPPoint(0, 4, 1);
    series.CutTriangleIntoLevels(t, 0.0, NULL, 0.0);
    ASSERT_EQ(1u, t.m_arLevels.size());
    EXPECT_EQ(0, t.m_arLevels[0].m_nLevel);

    series.m_nColorMode = 2;
    series.SetLevelCount(1);
    for (int i = 0; i <= 1; ++i) {
        const CQelPBrush* brush = series.GetLevelFillBrush(i);
        ASSERT_NE(nullptr, brush);
        EXPECT_EQ(CQelPDrawManager::HlsToRgb(0.0, 0.75, 0.5), (COLORREF)brush->GetColor()) << i;
    }
}

// A series whose levels lie at heights 0, 1, 2 and 3, cutting triangles
// without a diagram (points keep their coordinates).
class Bands : public ::testing::Test {
protected:
    void SetUp() override {
        series.m_nLevelRangeMode = 2;
        series.m_dblCustomRangeMin = 0.0;
        series.m_dblCustomRangeMax = 3.0;
        series.SetLevelCount(3);
        series.CalcLevelPositions();
    }
    const CQelPChartSurfaceTriangle& Cut(CQelPPoint a, CQelPPoint b, CQelPPoint c) {
        t = CQelPChartSurfaceTriangle();
        t.m_vertices[0] = a, t.m_vertices[1] = b, t.m_vertices[2] = c;
        series.CutTriangleIntoLevels(t, 1.0, NULL, series.GetFloorPosition());
        return t;
    }
    static int CountOf(const CQelPPointsArray& points, const CQelPPoint& p) {
        int n = 0;
        for (INT_PTR i = 0; i < points.GetSize(); ++i)
            if (fabs(points[i].x - p.x) < 1e-12 && fabs(points[i].y - p.y) < 1e-12 && fabs(points[i].z - p.z) < 1e-12)
                ++n;
        return n;
    }
    CQelPChartSurfaceSeries series;
    CQelPChartSurfaceTriangle t;
};

TEST_F(Bands, ATriangleWithinOneBandHasOnePolygonAndOneOverThreeHasThree) {
    Cut(CQelPPoint(0, 0.2, 0), CQelPPoint(1, 0.5, 0), CQelPPoint(0, 0.8, 1));
    ASSERT_EQ(1u, t.m_arLevels.size());
    EXPECT_EQ(0, t.m_arLevels[0].m_nLevel);
    EXPECT_EQ(3, t.m_arLevels[0].m_arPoints.GetSize());
    Cut(CQelPPoint(0, 0.5, 0), CQelPPoint(1, 1.5, 0), CQelPPoint(0, 2.5, 1));
    ASSERT_EQ(3u, t.m_arLevels.size());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(i, t.m_arLevels[i].m_nLevel);
    // The bands' points stay within their heights.
    for (int i = 0; i < 3; ++i)
        for (INT_PTR k = 0; k < t.m_arLevels[i].m_arPoints.GetSize(); ++k) {
            EXPECT_GE(t.m_arLevels[i].m_arPoints[k].y, i - 1e-12);
            EXPECT_LE(t.m_arLevels[i].m_arPoints[k].y, i + 1 + 1e-12);
        }
    // The middle band holds the middle vertex and two crossings each side:
    // five points, convex in their order.
    const CQelPPointsArray& mid = t.m_arLevels[1].m_arPoints;
    ASSERT_EQ(5, mid.GetSize());
    int positive = 0, negative = 0;
    for (int k = 0; k < 5; ++k) {
        const CQelPPoint &p = mid[k], &q = mid[(k + 1) % 5], &r = mid[(k + 2) % 5];
        const double cross = (q.x - p.x) * (r.y - q.y) - (q.y - p.y) * (r.x - q.x);
        (cross > 0 ? positive : negative)++;
    }
    EXPECT_TRUE(positive == 5 || negative == 5) << positive << " " << negative;
    EXPECT_EQ(1, CountOf(mid, CQelPPoint(1, 1.5, 0)));
}

TEST_F(Bands, ACrossingOnAVertexAppearsOnce) {
    Cut(CQelPPoint(0, 0.5, 0), CQelPPoint(1, 1.0, 0), CQelPPoint(0, 1.5, 1));
    ASSERT_EQ(2u, t.m_arLevels.size());
    for (const CQelPChartSurfaceLevel& level : t.m_arLevels) {
        EXPECT_EQ(1, CountOf(level.m_arPoints, CQelPPoint(1, 1.0, 0)));
        EXPECT_EQ(3, level.m_arPoints.GetSize());
    }
}

TEST_F(Bands, AnEdgeOnALevelPutsBothEndsInBothBands) {
    Cut(CQelPPoint(0, 1.0, 0), CQelPPoint(1, 1.0, 0), CQelPPoint(0.5, 0.5, 1));
    ASSERT_EQ(2u, t.m_arLevels.size());
    for (const CQelPChartSurfaceLevel& level : t.m_arLevels) {
        EXPECT_EQ(1, CountOf(level.m_arPoints, CQelPPoint(0, 1.0, 0))) << level.m_nLevel;
        EXPECT_EQ(1, CountOf(level.m_arPoints, CQelPPoint(1, 1.0, 0))) << level.m_nLevel;
    }
}

TEST_F(Bands, FlatProjectionPutsEveryPolygonOnTheFloor) {
    series.m_bFlatProjection = TRUE;
    series.m_dblBaseValue = -2.0;  // below the floor's limit
    EXPECT_DOUBLE_EQ(-0.985, series.GetFloorPosition());
    Cut(CQelPPoint(0, 0.5, 0), CQelPPoint(1, 1.5, 0), CQelPPoint(0, 2.5, 1));
    ASSERT_EQ(3u, t.m_arLevels.size());
    for (const CQelPChartSurfaceLevel& level : t.m_arLevels)
        for (INT_PTR k = 0; k < level.m_arPoints.GetSize(); ++k) EXPECT_EQ(-0.985, level.m_arPoints[k].y);
    // The bounds come from the flattened vertices.
    EXPECT_EQ(-0.985, t.m_rectBounds.top);
    EXPECT_EQ(-0.985, t.m_rectBounds.bottom);
}

TEST(SurfaceGeometry, ANewTriangleAndLevelStartUnset) {
    const CQelPChartSurfaceTriangle t;
    EXPECT_FALSE(t.m_bEmpty);
    EXPECT_TRUE(t.m_bFirstOfCell);
    EXPECT_EQ(1.0, t.m_dblReserved);
    EXPECT_EQ(-1, t.m_nCellIndex);
    EXPECT_EQ(-1, t.m_nTriangleIndex);
    EXPECT_EQ(DBL_MAX, t.m_dblMinDepth);
    EXPECT_EQ(-DBL_MAX, t.m_dblMaxDepth);
    EXPECT_TRUE(t.m_arLevels.empty());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(0.0, t.m_edges[i].slope);
        EXPECT_EQ(0.0, t.m_edges[i].intercept);
        EXPECT_FALSE(t.m_edges[i].vertical);
    }
    const CQelPChartSurfaceLevel level;
    EXPECT_EQ(1.0, level.m_dblScale);
    EXPECT_EQ(0, level.m_nReserved);
    const CQelPChartSurfaceTriangleID id;
    EXPECT_EQ(-1, id.m_nTriangle);
    EXPECT_EQ(nullptr, id.m_pSeries);
    EXPECT_EQ(-1, id.m_nSeriesIndex);
}

TEST(SurfaceGeometry, EdgeLinesAreSlopeAndInterceptOrUprightAtTheirEnd) {
    CQelPChartSurfaceTriangle t;
    t.m_projected[0] = CQelPPoint(2.0, 0.0, 0.0);
    t.m_projected[1] = CQelPPoint(2.0 + 1e-8, 5.0, 0.0);  // closer than 2^-23 in x
    t.m_projected[2] = CQelPPoint(6.0, 1.0, 0.0);
    t.CalcEdgeLines();
    EXPECT_TRUE(t.m_edges[0].vertical);
    EXPECT_EQ(0.0, t.m_edges[0].slope);
    EXPECT_EQ(2.0 + 1e-8, t.m_edges[0].intercept);  // the x of the end point
    EXPECT_FALSE(t.m_edges[1].vertical);
    EXPECT_NEAR(-4.0 / (4.0 - 1e-8), t.m_edges[1].slope, 1e-12);
    EXPECT_NEAR(1.0 + 4.0 / (4.0 - 1e-8) * 6.0, t.m_edges[1].intercept, 1e-9);
    EXPECT_FALSE(t.m_edges[2].vertical);
    EXPECT_DOUBLE_EQ(0.25, t.m_edges[2].slope);  // (6, 1) to (2, 0)
    EXPECT_DOUBLE_EQ(-0.5, t.m_edges[2].intercept);
    // A dx of 2^-22 is not upright.
    t.m_projected[1] = CQelPPoint(2.0 + 1.0 / 4194304.0, 5.0, 0.0);
    t.CalcEdgeLines();
    EXPECT_FALSE(t.m_edges[0].vertical);
    // An empty triangle keeps its lines.
    t.m_bEmpty = TRUE;
    t.m_projected[2] = CQelPPoint(100.0, 100.0, 0.0);
    t.CalcEdgeLines();
    EXPECT_DOUBLE_EQ(0.25, t.m_edges[2].slope);
}

TEST(SurfaceGeometry, TheWindingDecidesWhichWayATriangleFacesAndEmptyOnesAreLeftAlone) {
    CQelPChartSurfaceSeries series;
    series.CalcLevelPositions();
    CQelPChartSurfaceTriangle a, b;
    a.m_vertices[0] = b.m_vertices[0] = CQelPPoint(0, 0, 0);
    a.m_vertices[1] = b.m_vertices[2] = CQelPPoint(1, 0, 0);
    a.m_vertices[2] = b.m_vertices[1] = CQelPPoint(0, 1, 0);
    series.CutTriangleIntoLevels(a, 1.0, NULL, 0.0);
    series.CutTriangleIntoLevels(b, 1.0, NULL, 0.0);
    EXPECT_NE(a.m_bBackFacing, b.m_bBackFacing);
    EXPECT_EQ(CQelPRect(0, 0, 1, 1), a.m_rectBounds);
    EXPECT_EQ(0.0, a.m_dblMinDepth);
    EXPECT_EQ(0.0, a.m_dblMaxDepth);

    CQelPChartSurfaceTriangle empty;
    empty.m_bEmpty = TRUE;
    empty.m_vertices[1] = CQelPPoint(1, 0, 0);
    series.CutTriangleIntoLevels(empty, 1.0, NULL, 0.0);
    EXPECT_TRUE(empty.m_arLevels.empty());
    EXPECT_EQ(DBL_MAX, empty.m_dblMinDepth);
}

TEST(SurfaceSeries, ClearingTheLevelBrushesEmptiesAllFourLists) {
    CQelPChartVisualObject chart;  // the theme gives the level colours
    CQelPChartSurfaceSeries series(&chart);
    series.m_nColorMode = 2;
    series.SetLevelCount(3);
    ASSERT_NE(nullptr, series.GetLevelFillBrush(0));
    ASSERT_NE(nullptr, series.GetLevelDarkFillBrush(0));
    series.ClearLevelBrushes();
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(nullptr, series.GetLevelFillBrush(i)) << i;
        EXPECT_EQ(nullptr, series.GetLevelDarkFillBrush(i)) << i;
        EXPECT_EQ(nullptr, series.GetLevelLineBrush(i)) << i;
        EXPECT_EQ(nullptr, series.GetLevelDarkLineBrush(i)) << i;
    }
}

TEST(SurfaceGeometry, AnglesOrderPointsAllTheWayRoundAndEdgeOnTrianglesTakeTheirMeanDepth) {
    // Points round the origin, given out of order: by angle they come out
    // in one turn, the largest angle first.
    CQelPPointsArray points;
    const double angles[] = {200, 10, 300, 100, 45};
    for (double a : angles) points.Add(CQelPPoint(5 + cos(a * M_PI / 180), 7 + sin(a * M_PI / 180)));
    SortPointsAroundCentroid(points);
    double previous = 1e9;
    double cx = 0, cy = 0;
    for (INT_PTR i = 0; i < points.GetSize(); ++i) cx += points[i].x / 5, cy += points[i].y / 5;
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const double a = atan2(points[i].y - cy, points[i].x - cx);
        EXPECT_LT(a, previous);
        previous = a;
    }
    // The sign of b.y a.x - a.y b.x for points less than half a turn apart.
    EXPECT_EQ(1, CompareAngles(CQelPPoint(1, 0), CQelPPoint(0, 1)));
    EXPECT_EQ(-1, CompareAngles(CQelPPoint(0, 1), CQelPPoint(1, 0)));
    EXPECT_EQ(-1, CompareAngles(CQelPPoint(-1, 0.001), CQelPPoint(1, 0)));
    EXPECT_EQ(0, CompareAngles(CQelPPoint(2, 2), CQelPPoint(1, 1)));

    CQelPChartSurfaceTriangle t;
    t.m_projected[0] = CQelPPoint(0, 0, 1), t.m_projected[1] = CQelPPoint(0, 5, 2),
    t.m_projected[2] = CQelPPoint(0, 9, 6);
    t.m_plane[0] = 1.0;  // the plane x = 0: seen edge-on
    EXPECT_DOUBLE_EQ(3.0, t.GetDepthAt(0, 4));
}

// An engine that logs what it is given; it paints in order or not.
class LoggingEngine : public CQelPEngine3D {
public:
    explicit LoggingEngine(BOOL bInOrder) : inOrder(bInOrder) { m_bInitialized = TRUE; }
    int GetEngineKind() const override { return inOrder ? KindSoftware : KindOpenGL; }
    BOOL PaintsInOrder() const override { return inOrder; }
    void FillPolygon(const CQelPPointsArray& arPoints, const CQelPBrush& brush) override {
        fills.push_back((COLORREF)brush.GetColor());
    }
    int DrawLine(const CQelPPoint& pt1, const CQelPPoint& pt2, const CQelPBrush& brush, double dblWidth,
                 const CQelPStrokeStyle*) override {
        lines.push_back({pt1, pt2});
        widths.push_back(dblWidth);
        return 1;
    }
    BOOL inOrder;
    std::vector<COLORREF> fills;
    std::vector<std::pair<CQelPPoint, CQelPPoint>> lines;
    std::vector<double> widths;
};

// A chart with surface series whose triangles the test places by hand; the
// diagram draws through a logging engine.
class SurfaceDrawing : public ::testing::Test {
protected:
    void TearDown() override {
        if (diagram != NULL) diagram->m_pEngine = savedEngine;
        for (CQelPBrush* b : brushes) delete b;
    }
    void UseEngine(LoggingEngine* engine) {
        diagram = chart.GetDiagram3D();
        savedEngine = diagram->m_pEngine;
        diagram->m_pEngine = engine;
    }
    CQelPChartSurfaceSeries* AddSurface() {
        CQelPChartSurfaceSeries* s = DYNAMIC_DOWNCAST(CQelPChartSurfaceSeries, chart.CreateSeries(25, 1));
        chart.AddSeries(s);
        s->m_nFrameMode = 0;
        return s;
    }
    // A flat triangle at a depth, its single band filled with the colour.
    void AddTriangle(CQelPChartSurfaceSeries* s, double x, double depth, COLORREF fill, BOOL empty = FALSE) {
        CQelPChartSurfaceTriangle t;
        t.m_projected[0] = CQelPPoint(x, 0, depth);
        t.m_projected[1] = CQelPPoint(x + 10, 0, depth);
        t.m_projected[2] = CQelPPoint(x, 10, depth);
        t.m_rectBounds = CQelPRect(x, 0, x + 10, 10);
        t.m_dblMinDepth = t.m_dblMaxDepth = depth;
        t.m_plane[2] = 1.0, t.m_plane[3] = -depth;
        t.m_bEmpty = empty;
        t.m_nTriangleIndex = s->GetTriangleCount();
        t.CalcEdgeLines();
        CQelPChartSurfaceLevel level;
        for (const CQelPPoint& p : t.m_projected) level.m_arPoints.Add(p);
        brushes.push_back(new CQelPBrush(CQelPColor(fill)));
        level.m_pFill = level.m_pBackFill = brushes.back();
        t.m_arLevels.push_back(level);
        s->m_arTriangles.push_back(t);
    }
    CQelPSurfaceChart3DImpl* Impl(CQelPChartSurfaceSeries* s) {
        return DYNAMIC_DOWNCAST(CQelPSurfaceChart3DImpl, s->GetChartImpl());
    }
    CQelPChartVisualObject chart;
    CQelPChartDiagram3D* diagram = NULL;
    CQelPEngine3D* savedEngine = NULL;
    std::vector<CQelPBrush*> brushes;
    RecordingGraphicsManager gm;
};

TEST_F(SurfaceDrawing, OfTwoSeriesAtEqualDepthFacingAlikeTheEarlierIsDrawnFirst) {
    LoggingEngine engine(TRUE);
    UseEngine(&engine);
    CQelPChartSurfaceSeries* a = AddSurface();
    CQelPChartSurfaceSeries* b = AddSurface();
    AddTriangle(a, 0, 5, RGB(255, 0, 0));
    AddTriangle(b, 0, 5, RGB(0, 0, 255));
    ASSERT_NE(nullptr, Impl(a));
    Impl(a)->OnDrawSeries(&gm, CQelPRect(), NULL);
    ASSERT_EQ(2u, engine.fills.size());
    EXPECT_EQ(RGB(255, 0, 0), engine.fills[0]);
    EXPECT_EQ(RGB(0, 0, 255), engine.fills[1]);
    // Farther triangles go first whatever the series order.
    engine.fills.clear();
    a->m_arTriangles[0].m_dblMinDepth = a->m_arTriangles[0].m_dblMaxDepth = 4;
    a->m_arTriangles[0].m_plane[3] = -4;
    b->m_arTriangles[0].m_dblMinDepth = b->m_arTriangles[0].m_dblMaxDepth = 6;
    b->m_arTriangles[0].m_plane[3] = -6;
    Impl(a)->OnDrawSeries(&gm, CQelPRect(), NULL);
    ASSERT_EQ(2u, engine.fills.size());
    EXPECT_EQ(RGB(0, 0, 255), engine.fills[0]);
    // A steady repaint keeps the order and draws every triangle again.
    engine.fills.clear();
    Impl(a)->OnDrawSeries(&gm, CQelPRect(), NULL);
    EXPECT_EQ(2u, engine.fills.size());
}

// Notes the diagram's visible parts each time a wall quadrangle is drawn.
class WallPartsEngine : public LoggingEngine {
public:
    WallPartsEngine(BOOL bInOrder, CQelPChartDiagram3D* d) : LoggingEngine(bInOrder), diagram(d) {}
    void DrawQuadrangle(const CQelPPoint&, const CQelPPoint&, const CQelPPoint&, const CQelPPoint&, const CQelPBrush&,
                        const CQelPBrush&, double) override {
        parts.push_back(diagram->m_nVisibleParts);
    }
    CQelPChartDiagram3D* diagram;
    std::vector<int> parts;
};

// The walls of a surface chart seen from below (a negative tilt) are drawn
// without the floor's fill by the engine that paints in order; the depth
// buffered engine, and any engine seen from above, keep every part. The
// parts are the diagram's own again after the wall pass.
TEST_F(SurfaceDrawing, SeenFromBelowTheInOrderEngineDrawsTheWallsWithoutTheFloorFill) {
    struct Case {
        BOOL inOrder;
        double tilt;
        int partsInWallPass;
    };
    const Case cases[] = {
        {TRUE, -15.0, 0x3F & ~CQelPChartDiagram3D::FloorFill},
        {TRUE, 15.0, 0x3F},
        {FALSE, -15.0, 0x3F},
    };
    CQelPChartSurfaceSeries* s = AddSurface();
    AddTriangle(s, 0, 5, RGB(255, 0, 0));
    for (const Case& c : cases) {
        WallPartsEngine engine(c.inOrder, chart.GetDiagram3D());
        UseEngine(&engine);
        diagram->m_bWallsAsShapes = TRUE;
        diagram->SetRotation(45.0, c.tilt, 0.5);
        diagram->AdjustLayout(NULL, CQelPRect(0, 0, 600, 400));
        Impl(s)->OnDrawSeries(&gm, CQelPRect(), NULL);
        diagram->m_pEngine = savedEngine;
        ASSERT_FALSE(engine.parts.empty()) << c.inOrder << " " << c.tilt;
        for (int parts : engine.parts) EXPECT_EQ(c.partsInWallPass, parts) << c.inOrder << " " << c.tilt;
        EXPECT_EQ(0x3F, diagram->m_nVisibleParts) << c.inOrder << " " << c.tilt;
    }
}

TEST_F(SurfaceDrawing, ADepthBufferedEngineWithOpaqueLevelsDrawsTheLastTriangleFirst) {
    LoggingEngine engine(FALSE);
    UseEngine(&engine);
    CQelPChartSurfaceSeries* s = AddSurface();
    AddTriangle(s, 0, 3, RGB(1, 0, 0));
    AddTriangle(s, 20, 1, RGB(2, 0, 0));
    AddTriangle(s, 40, 2, RGB(3, 0, 0));
    Impl(s)->OnDrawSeries(&gm, CQelPRect(), NULL);
    const std::vector<COLORREF> expected = {RGB(3, 0, 0), RGB(2, 0, 0), RGB(1, 0, 0)};
    EXPECT_EQ(expected, engine.fills);
}

TEST_F(SurfaceDrawing, TransparentLevelsSortOpaqueAfterTransparentSkippedLastThenByDepth) {
    LoggingEngine engine(FALSE);
    UseEngine(&engine);
    CQelPChartSurfaceSeries* opaque = AddSurface();
    CQelPChartSurfaceSeries* clear = AddSurface();
    clear->m_dblLevelOpacity = 0.5;
    AddTriangle(opaque, 0, 1, RGB(10, 0, 0));
    AddTriangle(opaque, 20, 0, RGB(11, 0, 0));
    AddTriangle(clear, 40, 5, RGB(20, 0, 0));
    AddTriangle(clear, 60, 9, RGB(21, 0, 0), TRUE);  // skipped
    AddTriangle(clear, 80, 4, RGB(22, 0, 0));
    CQelPSurfaceChart3DImpl* impl = Impl(opaque);
    impl->OnDrawSeries(&gm, CQelPRect(), NULL);
    ASSERT_EQ(5, impl->m_arOrder.GetSize());
    const int expectedTriangles[] = {2, 0, 1, 1, 0};
    const CQelPChartSeries* expectedSeries[] = {clear, clear, clear, opaque, opaque};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(expectedTriangles[i], impl->m_arOrder[i]->triangle) << i;
        EXPECT_EQ(expectedSeries[i], impl->m_arOrder[i]->series) << i;
    }
    // Drawn from the last entry: the opaque ones first; the skipped one never.
    const std::vector<COLORREF> expected = {RGB(10, 0, 0), RGB(11, 0, 0), RGB(20, 0, 0), RGB(22, 0, 0)};
    EXPECT_EQ(expected, engine.fills);
}

// The order is kept while the view and the triangles stay, but not past a
// change of engine: the engine that paints in order needs dependencies, the
// depth-buffered one with transparent levels a sort by depth.
TEST_F(SurfaceDrawing, ANewEngineOrdersTheTrianglesAgain) {
    LoggingEngine inOrder(TRUE);
    UseEngine(&inOrder);
    CQelPChartSurfaceSeries* opaque = AddSurface();
    CQelPChartSurfaceSeries* clear = AddSurface();
    clear->m_dblLevelOpacity = 0.5;
    AddTriangle(opaque, 0, 1, RGB(10, 0, 0));
    AddTriangle(clear, 40, 5, RGB(20, 0, 0));
    AddTriangle(clear, 80, 4, RGB(22, 0, 0));
    CQelPSurfaceChart3DImpl* impl = Impl(opaque);
    impl->OnDrawSeries(&gm, CQelPRect(), NULL);
    ASSERT_EQ(3, impl->m_arOrder.GetSize());
    EXPECT_EQ(opaque, impl->m_arOrder[0]->series);  // chart order: nothing overlaps
    // The diagram makes a new engine (and flags it), then draws through a
    // depth-buffered one; the view and the triangles are as before.
    diagram->m_pEngine = savedEngine;
    diagram->ReleaseEngine();
    diagram->SetEngine(CQelPEngine3D::KindSoftware, 0, FALSE);
    savedEngine = diagram->m_pEngine;
    EXPECT_TRUE(diagram->m_bEngineCreated);
    LoggingEngine depthBuffered(FALSE);
    diagram->m_pEngine = &depthBuffered;
    impl->OnDrawSeries(&gm, CQelPRect(), NULL);
    EXPECT_FALSE(diagram->m_bEngineCreated);
    // Transparent entries by depth first, the opaque one last.
    const std::vector<COLORREF> expected = {RGB(10, 0, 0), RGB(20, 0, 0), RGB(22, 0, 0)};
    EXPECT_EQ(expected, depthBuffered.fills);
    ASSERT_EQ(3, impl->m_arOrder.GetSize());
    EXPECT_EQ(opaque, impl->m_arOrder[2]->series);
}

TEST_F(SurfaceDrawing, NoFillAndNoFrameDrawNothingAndASkippedTriangleIsNeverDrawn) {
    LoggingEngine engine(TRUE);
    UseEngine(&engine);
    CQelPChartSurfaceSeries* s = AddSurface();
    AddTriangle(s, 0, 1, RGB(1, 0, 0));
    AddTriangle(s, 5, 2, RGB(2, 0, 0), TRUE);
    s->m_bNoFill = TRUE;
    Impl(s)->OnDrawSeries(&gm, CQelPRect(), NULL);
    EXPECT_TRUE(engine.fills.empty());
    EXPECT_TRUE(engine.lines.empty());
    s->m_bNoFill = FALSE;
    s->m_nFrameMode = 3;
    Impl(s)->OnDrawSeries(&gm, CQelPRect(), NULL);
    EXPECT_EQ(std::vector<COLORREF>{RGB(1, 0, 0)}, engine.fills);
}

TEST_F(SurfaceDrawing, FrameModesPickGridOrLevelEdgesWithinTheTolerance) {
    LoggingEngine engine(TRUE);
    UseEngine(&engine);
    CQelPChartSurfaceSeries* s = AddSurface();
    s->m_brLine = CQelPBrush(CQelPColor(RGB(9, 9, 9)));
    // The first half of a cell: edge 0 the diagonal, 1 and 2 grid lines.
    // Two bands split at y = 5.
    const auto build = [&](double nudge) {
        s->m_arTriangles.clear();
        CQelPChartSurfaceTriangle t;
        t.m_projected[0] = CQelPPoint(0, 0, 1), t.m_projected[1] = CQelPPoint(10, 10, 1);
        t.m_projected[2] = CQelPPoint(0, 10, 1);
        t.m_rectBounds = CQelPRect(0, 0, 10, 10);
        t.m_dblMinDepth = t.m_dblMaxDepth = 1;
        t.m_bFirstOfCell = TRUE;
        t.CalcEdgeLines();
        CQelPChartSurfaceLevel low, high;
        const CQelPPoint lowPoints[] = {{0, 0}, {5, 5}, {nudge, 5}};
        const CQelPPoint highPoints[] = {{5, 5}, {10, 10}, {0, 10}, {0, 5}};
        for (const CQelPPoint& p : lowPoints) low.m_arPoints.Add(p);
        for (const CQelPPoint& p : highPoints) high.m_arPoints.Add(p);
        t.m_arLevels = {low, high};
        s->m_arTriangles.push_back(t);
    };
    const auto count = [&](int mode) {
        s->m_nFrameMode = mode;
        engine.lines.clear();
        Impl(s)->OnDrawSeries(&gm, CQelPRect(), NULL);
        return (int)engine.lines.size();
    };
    build(4.0e-7);  // within the tolerance: still on the grid line x = 0
    EXPECT_EQ(3, count(1));
    EXPECT_EQ(2, count(2));
    EXPECT_EQ(5, count(3));
    EXPECT_EQ(0, count(0));
    for (double w : engine.widths) EXPECT_EQ(1.0, w);
    build(6.0e-7);  // beyond it: a level edge
    EXPECT_EQ(2, count(1));
    EXPECT_EQ(3, count(2));
}

TEST_F(SurfaceDrawing, ALongChainOfDependenciesIsDrawnInOrderWithoutRecursion) {
    LoggingEngine engine(TRUE);
    UseEngine(&engine);
    CQelPChartSurfaceSeries* s = AddSurface();
    const int n = 60000;
    CQelPBrush brush(CQelPColor(RGB(1, 2, 3)));
    for (int i = 0; i < n; ++i) {
        CQelPChartSurfaceTriangle t;
        t.m_nTriangleIndex = i;
        CQelPChartSurfaceLevel level;
        level.m_arPoints.Add(CQelPPoint(i, 0));
        level.m_pFill = &brush;
        t.m_arLevels.push_back(level);
        s->m_arTriangles.push_back(t);
    }
    CQelPSurfaceChart3DImpl* impl = Impl(s);
    for (int i = 0; i < n; ++i) {
        auto* entry = new CQelPSurfaceChart3DImpl::OrderEntry;
        entry->triangle = i;
        entry->series = s;
        entry->seriesPosition = 0;
        if (i + 1 < n) entry->drawFirst.Add(i + 1);
        impl->m_arOrder.Add(entry);
    }
    impl->m_arOrder[n - 1]->drawFirst.Add(0);  // a cycle back to the start
    impl->OnDrawSurfaceTriangle(&engine, 0, FALSE, TRUE);
    EXPECT_EQ((size_t)n, engine.fills.size());
}

TEST_F(SurfaceDrawing, TheLegendKeyOfLevelMinus1IsLevel0OnePixelTallerEachSide) {
    CQelPChartSurfaceSeries* s = AddSurface();
    s->Update3DShapes();
    const COLORREF level0 = s->GetLevelFillBrush(0)->GetColor();
    ASSERT_NE(level0, (COLORREF)s->GetLevelFillBrush(1)->GetColor());
    QelPChartFormatSeries format;
    Impl(s)->OnDrawLegendKey(&gm, CQelPRect(10, 10, 20, 18), format, s, -1);
    const RecordingGraphicsManager::Call* fill = gm.Find("FillRectangle");
    ASSERT_NE(nullptr, fill);
    EXPECT_EQ((std::vector<double>{10, 9, 20, 19}), std::vector<double>(fill->args.begin(), fill->args.begin() + 4));
    EXPECT_EQ(level0, fill->colors[0]);
    EXPECT_EQ(0, gm.Count("DrawRectangle"));  // no outline by default
    s->m_bLegendNoOutline = FALSE;
    Impl(s)->OnDrawLegendKey(&gm, CQelPRect(10, 10, 20, 18), format, s, 2);
    EXPECT_EQ(1, gm.Count("DrawRectangle"));
    EXPECT_EQ((COLORREF)s->GetLevelFillBrush(2)->GetColor(), gm.Find("FillRectangle", 1)->colors[0]);
}

}  // namespace

namespace {

TEST(SurfaceLegend, ASurfaceChartsLegendListsTheLevelsOfItsFirstSurface) {
    CQelPChartVisualObject chart;
    chart.SetChartType(25, 1);
    CQelPChartSurfaceSeries* series = DYNAMIC_DOWNCAST(CQelPChartSurfaceSeries, chart.CreateSeries(25, 1));
    chart.AddSeries(series);
    series->m_nLevelRangeMode = 2;
    series->m_dblCustomRangeMin = 0.0;
    series->m_dblCustomRangeMax = 40.0;
    series->SetLevelCount(4);
    RecordingGraphicsManager gm;
    chart.m_nLegendPosition = CQelPChartVisualObject::LegendRight;
    chart.m_bLegendBox = FALSE;
    chart.CalcLegendSize(&gm);
    ASSERT_EQ(4, series->GetLevelLegendEntryCount());
    EXPECT_EQ(4, series->GetLegendEntryCount());
    const TCHAR* texts[] = {_T("0"), _T("10"), _T("20"), _T("30")};
    CQelPRect previousKey;
    for (int i = 0; i < 4; ++i) {
        CString text;
        series->GetLevelLegendText(i, text);
        EXPECT_EQ(CString(texts[i]), text);
        CQelPRect key, label;
        ASSERT_TRUE(series->GetLevelLegendEntryRects(i, key, label));
        EXPECT_LT(key.right, label.left);
        if (i > 0) {
            EXPECT_GT(key.top, previousKey.bottom);  // one under the other
        }
        previousKey = key;
    }
    CQelPRect key, label;
    EXPECT_FALSE(series->GetLevelLegendEntryRects(4, key, label));
    // Drawn: a key in each level's colour.
    gm.calls.clear();
    chart.OnDrawChartLegend(&gm, CQelPRect(0, 0, 200, 200), chart.m_legendFormat);
    ASSERT_EQ(4, gm.Count("FillRectangle"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ((COLORREF)series->GetLevelFillBrush(i)->GetColor(), gm.Find("FillRectangle", i)->colors[0]) << i;
    // With the flag off the legend lists the series.
    chart.m_bLegendShowsSurfaceLevels = FALSE;
    EXPECT_EQ(1, series->GetLegendEntryCount());
}

}  // namespace
