// The software 3-D engine and the engine factory: what each primitive hands
// the graphics manager, the opacity and antialiasing switches, and the
// fallback from an engine that does not start.
#include <windows.h>

#include <gtest/gtest.h>
#include <math.h>
#include <vector>

#include "CQelPBrush.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEngine3D.h"
#include "CQelPEngine3DOpenGL.h"
#include "CQelPGeometry.h"
#include "RecordingGraphicsManager.h"

namespace {

// Keeps the points and the closed flag of each filled polygon geometry.
class PolygonCapture : public RecordingGraphicsManager {
public:
    void FillGeometry(const CQelPGeometry& geometry, const CQelPBrush& brush) override {
        if (const CQelPPolygonGeometry* p = dynamic_cast<const CQelPPolygonGeometry*>(&geometry)) {
            closed.push_back(p->IsClosed());
            points.push_back(p->GetPoints());
            notListed.push_back(p->IsNotListed());
        }
        RecordingGraphicsManager::FillGeometry(geometry, brush);
    }
    std::vector<BOOL> closed;
    std::vector<BOOL> notListed;
    std::vector<CQelPPointsArray> points;
};

CQelPPointsArray Triangle() {
    CQelPPointsArray pts;
    pts.Add(CQelPPoint(2.4, 1.6));
    pts.Add(CQelPPoint(20.5, 3.49));
    pts.Add(CQelPPoint(6.7, 17.2, 5.0));
    return pts;
}

// Kind 1 gives the OpenGL engine where the library starts
// (ChartEngineOpenGLTest.cpp, with the fallback without it).
TEST(ChartEngine3D, EveryOtherKindComesBackAsAStartedSoftwareEngine) {
    for (int kind : {0, 2, 7, -1}) {
        CQelPEngine3D* engine = CreateEngine3D(kind, 1);
        ASSERT_NE(nullptr, engine) << kind;
        EXPECT_EQ(0, engine->GetEngineKind()) << kind;
        EXPECT_TRUE(engine->IsSoftware()) << kind;
        EXPECT_TRUE(engine->PaintsInOrder()) << kind;
        EXPECT_TRUE(engine->IsInitialized()) << kind;
        EXPECT_EQ(0, engine->GetWindowMode()) << kind;
        EXPECT_TRUE(engine->IsKindOf(RUNTIME_CLASS(CQelPEngine3D)));
        EXPECT_FALSE(engine->IsKindOf(RUNTIME_CLASS(CQelPEngine3DOpenGL)));
        engine->Release();
        EXPECT_FALSE(engine->IsInitialized());
        delete engine;
    }
    // The depth-buffered engine says what it is before it starts.
    CQelPEngine3DOpenGL gl;
    EXPECT_FALSE(gl.IsInitialized());
    EXPECT_EQ(1, gl.GetEngineKind());
    EXPECT_FALSE(gl.PaintsInOrder());
    EXPECT_FALSE(gl.IsSoftware());
}

TEST(ChartEngine3D, OnGdiATriangleIsOneClosedPolygonAtItsPoints) {
    PolygonCapture gm;
    CQelPEngine3D engine;
    engine.BeginDraw(&gm);
    const CQelPBrush brush(CQelPColor(1.0, 0.0, 0.0));
    engine.FillPolygon(Triangle(), brush);
    ASSERT_EQ(1, gm.Count("FillGeometry"));
    EXPECT_EQ(1u, gm.calls.size());
    EXPECT_EQ("CQelPPolygonGeometry", gm.Find("FillGeometry")->geometry);
    EXPECT_EQ(RGB(255, 0, 0), gm.Find("FillGeometry")->colors[0]);
    ASSERT_EQ(1u, gm.closed.size());
    EXPECT_TRUE(gm.closed[0]);
    EXPECT_TRUE(gm.notListed[0]);
    ASSERT_EQ(3, gm.points[0].GetSize());
    EXPECT_EQ(20.5, gm.points[0][1].x);
    EXPECT_EQ(3.49, gm.points[0][1].y);
    // No points, nothing drawn.
    engine.FillPolygon(CQelPPointsArray(), brush);
    EXPECT_EQ(1u, gm.calls.size());
}

TEST(ChartEngine3D, OnOtherManagersATriangleIsTheRectanglesOfItsAlternateRegion) {
    RecordingGraphicsManager gm;
    gm.SetType(2);
    CQelPEngine3D engine;
    engine.BeginDraw(&gm);
    CQelPPointsArray pts = Triangle();
    // A fourth point makes the outline cross itself.
    pts.Add(CQelPPoint(14.6, 16.5));
    engine.FillPolygon(pts, CQelPBrush(CQelPColor(0.0, 0.0, 1.0)));
    ASSERT_GT(gm.Count("FillRectangle"), 1);
    EXPECT_EQ((int)gm.calls.size(), gm.Count("FillRectangle"));

    // The region of the points rounded half up, in alternate mode.
    const POINT rounded[] = {{2, 2}, {21, 3}, {7, 17}, {15, 17}};
    HRGN expected = CreatePolygonRgn(rounded, 4, ALTERNATE);
    ASSERT_NE(nullptr, expected);
    std::vector<int> cover(30 * 30, 0);
    for (const auto& call : gm.calls) {
        for (int y = (int)call.args[1]; y < (int)call.args[3]; ++y)
            for (int x = (int)call.args[0]; x < (int)call.args[2]; ++x) ++cover[y * 30 + x];
        EXPECT_EQ(RGB(0, 0, 255), call.colors[0]);
    }
    int inside = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const BOOL in = PtInRegion(expected, x, y);
            inside += in ? 1 : 0;
            EXPECT_EQ(in ? 1 : 0, cover[y * 30 + x]) << x << ", " << y;
        }
    EXPECT_GT(inside, 100);
    DeleteObject(expected);
}

TEST(ChartEngine3D, OpacityAntialiasingAndLinesNeedABeginDraw) {
    RecordingGraphicsManager gm;
    gm.m_dblOpacity = 0.8;
    CQelPEngine3D engine;
    const CQelPBrush brush(CQelPColor(0.0, 0.5, 0.0));
    EXPECT_EQ(0, engine.DrawLine(CQelPPoint(0, 0), CQelPPoint(5, 5), brush));
    EXPECT_FALSE(engine.EnableAntialiasing(TRUE));

    engine.BeginDraw(&gm);  // opacity -1: the manager's stays
    EXPECT_EQ(0.8, gm.m_dblOpacity);
    gm.EnableAntialiasing(TRUE);
    EXPECT_TRUE(engine.EnableAntialiasing(FALSE));
    EXPECT_FALSE(gm.IsAntialiasingEnabled());
    EXPECT_EQ(1, engine.DrawLine(CQelPPoint(1, 2, 9), CQelPPoint(3, 4, -9), brush, 2.0));
    const RecordingGraphicsManager::Call* line = gm.Find("DrawLine");
    ASSERT_NE(nullptr, line);
    EXPECT_EQ((std::vector<double>{1, 2, 3, 4, 2}), std::vector<double>(line->args.begin(), line->args.begin() + 5));
    EXPECT_EQ(1, engine.DrawLines(Triangle(), brush, 1.0));
    EXPECT_EQ(0, engine.DrawLines(CQelPPointsArray(), brush, 1.0));
    EXPECT_EQ(1, gm.Count("DrawLines"));
    engine.EndDraw(CQelPRect(), &gm);
    EXPECT_EQ(0, engine.DrawLine(CQelPPoint(0, 0), CQelPPoint(5, 5), brush));
    EXPECT_EQ(1, gm.Count("DrawLine"));

    engine.m_dblOpacity = 0.3;
    engine.BeginDraw(&gm);
    EXPECT_EQ(0.3, gm.m_dblOpacity);
    engine.m_dblOpacity = 0.0;
    engine.BeginDraw(&gm);
    EXPECT_EQ(0.0, gm.m_dblOpacity);
}

// A chart that counts its redraws and keeps no window.
class EngineSwitchChart : public CQelPChartVisualObject {
public:
    void Redraw() override { ++redraws; }
    int redraws = 0;
};

// An engine of another kind that the diagram does not own.
class ForeignEngine : public CQelPEngine3D {
public:
    int GetEngineKind() const override { return KindOpenGL; }
};

// A switch of engines rebuilds the diagram's box and redraws the chart; a
// request for the engine it has changes nothing.
TEST(ChartEngine3D, SwitchingEnginesRedrawsTheChart) {
    EngineSwitchChart chart;
    CQelPChartDiagram3D* d = chart.GetDiagram3D();
    ForeignEngine foreign;
    d->ReleaseEngine();
    d->m_pEngine = &foreign;
    d->m_bOwnsEngine = FALSE;
    d->m_bRecalc = FALSE;
    chart.SetDirty(FALSE, FALSE);
    d->SetEngine(CQelPEngine3D::KindSoftware, 0);
    ASSERT_NE(&foreign, d->GetEngine());
    EXPECT_EQ(1, chart.redraws);
    EXPECT_TRUE(chart.IsDirty());
    EXPECT_TRUE(d->m_bRecalc);
    d->SetEngine(CQelPEngine3D::KindSoftware, 0);
    EXPECT_EQ(1, chart.redraws);
}

}  // namespace
