// The implementations' shared 3-D pass: the legend key size, depth ordering
// of overlapping sides and the sides collected from walls and data points.
#include <windows.h>

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

#include "CQelPBaseChartImpl.h"
#include "CQelPBrush.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartSeries.h"
#include "CQelPChartShape3D.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEngine3D.h"
#include "QelPChartFormatLine.h"
#include "RecordingGraphicsManager.h"

namespace {

TEST(ChartImpl3D, TheLegendKeyIsSevenByEightScaled) {
    CQelPBaseChartImpl detached;
    EXPECT_EQ(CQelPSize(7, 8), detached.GetLegendKeySize(NULL, -1));
    CQelPChartVisualObject chart;
    CQelPBaseChartImpl impl(&chart);
    EXPECT_EQ(CQelPSize(7, 8), impl.GetLegendKeySize(NULL, -1));
    chart.SetScaleRatio(CQelPSize(2, 2));
    EXPECT_EQ(CQelPSize(14, 16), impl.GetLegendKeySize(NULL, 3));
}

// The position pass of a 3-D chart has each point's shape rebuild its sides
// from its corners as they lie.
TEST(ChartImpl3D, ThePositionPassRebuildsThePointsSides) {
    CQelPChartVisualObject chart;
    chart.SetChartType(21, 1);
    CQelPChartSeries* series = chart.CreateSeries(21, 1);
    chart.AddSeries(series);
    series->AddDataPoint(1.0);
    CQelPChartShape3DCube* cube = new CQelPChartShape3DCube(CQelPRect(0, 2, 2, 0), 0.0, 1.0);
    cube->SetProjectedPoints(cube->m_ptsModel);
    series->SetDataPointShape3D(cube, 0);
    ASSERT_TRUE(cube->m_sides[0].m_rectBounds.IsRectEmpty());
    CQelPBaseChartImpl impl(&chart);
    RecordingGraphicsManager gm;
    impl.OnCalcScreenPositions(&gm, CQelPRect(0, 0, 600, 400), series);
    EXPECT_FALSE(cube->m_sides[0].m_rectBounds.IsRectEmpty());
}

// Two thin boxes one behind the other on a parallel view: every side of the
// front box that overlaps a side of the back one on screen must be drawn
// after it.
TEST(ChartImpl3D, OfTwoOverlappingBoxesTheNearerSidesAreDrawnLast) {
    CQelPChartVisualObject chart;
    CQelPChartDiagram3D* d = chart.GetDiagram3D();
    d->SetThickness(1.0);
    d->SetRotation(15, 15, 0);
    d->AdjustLayout(NULL, CQelPRect(0, 0, 600, 400));
    CQelPBaseChartImpl impl(&chart);

    CQelPChartShape3DCube front(CQelPRect(-0.5, 0.5, 0.5, -0.5), -0.5, 0.2);
    CQelPChartShape3DCube back(CQelPRect(-0.5, 0.5, 0.5, -0.5), 0.5, 0.2);
    std::vector<CQelPBrush> fills;
    for (int i = 0; i < 12; ++i) fills.emplace_back(CQelPColor(RGB(10 * i + 5, 0, 0)));
    CQelPBrush outline(CQelPColor(0.0, 0.0, 0.0));
    QelPChartFormatLine line;
    std::map<COLORREF, const CQelPChartSide3D*> byColour;
    CQelPChartSideList sides;
    int k = 0;
    // The back box is listed first so that list order alone would be wrong.
    for (CQelPChartShape3DCube* cube : {&back, &front}) {
        d->TransformShape(cube, TRUE);
        cube->BuildHitPolygons(2);
        for (int i = 0; i < 6; ++i) {
            CQelPChartSide3D& side = cube->m_sides[i];
            side.m_pFill = &fills[k];
            side.m_pOutline = &outline;
            side.m_pOutlineFormat = &line;
            byColour[RGB(10 * k + 5, 0, 0)] = &side;
            ++k;
        }
        cube->CollectSides(sides, TRUE);
    }
    ASSERT_GE(sides.GetCount(), 4);
    impl.SortSides3D(sides);

    RecordingGraphicsManager gm;
    CQelPEngine3D* engine = d->GetEngine();
    engine->BeginDraw(&gm);
    for (POSITION pos = sides.GetHeadPosition(); pos != NULL;) sides.GetNext(pos)->Draw(engine, TRUE, TRUE);
    engine->EndDraw(CQelPRect(), &gm);
    std::map<const CQelPChartSide3D*, int> order;
    for (const auto& call : gm.calls)
        if (call.name == "FillGeometry") order[byColour[call.colors[0]]] = (int)order.size();
    EXPECT_EQ(sides.GetCount(), (INT_PTR)order.size());

    int pairs = 0;
    for (int i = 0; i < 6; ++i) {
        const CQelPChartSide3D& f = front.m_sides[i];
        if (!f.m_bFrontFacing) continue;
        for (int j = 0; j < 6; ++j) {
            const CQelPChartSide3D& b = back.m_sides[j];
            CQelPPoint pt;
            if (!b.m_bFrontFacing || !f.Intersect(b, pt)) continue;
            ++pairs;
            EXPECT_GT(order[&f], order[&b]) << "front side " << f.m_nSideId << ", back side " << b.m_nSideId;
        }
    }
    EXPECT_GT(pairs, 0);
}

TEST(ChartImpl3D, APassDrawsTheWallsAndThePointShapesFrontSides) {
    CQelPChartVisualObject chart;
    chart.SetChartType(21, 1);
    CQelPChartSeries* series = chart.CreateSeries(21, 1);
    ASSERT_NE(nullptr, series);
    chart.AddSeries(series);
    series->AddDataPoint(1.0);
    series->AddDataPoint(2.0);
    CQelPChartDiagram3D* d = chart.GetDiagram3D();
    d->AdjustLayout(NULL, CQelPRect(0, 0, 600, 400));
    for (int i = 0; i < 2; ++i) {
        CQelPChartShape3DCube* cube = new CQelPChartShape3DCube(CQelPRect(-0.8 + i, 0.5, -0.4 + i, -1), 0.0, 0.1);
        cube->m_pSeries = series;
        cube->m_nDataPointIndex = i;
        d->TransformShape(cube, TRUE);
        series->SetDataPointShape3D(cube, i);
    }
    CQelPBaseChartImpl impl(&chart);
    CQelPChartSideList all, ordered;
    impl.CollectSides3D(all, ordered);
    // Three visible walls and two boxes of six sides.
    EXPECT_EQ(30, all.GetCount() + ordered.GetCount());
    for (POSITION pos = ordered.GetHeadPosition(); pos != NULL;) EXPECT_TRUE(ordered.GetNext(pos)->m_bFrontFacing);
    for (POSITION pos = all.GetHeadPosition(); pos != NULL;) EXPECT_FALSE(all.GetNext(pos)->m_bFrontFacing);

    RecordingGraphicsManager gm;
    d->BeginDraw3D(&gm);
    impl.OnDraw3D(&gm);
    d->EndDraw3D(&gm);
    // Every front side once: a filled quadrangle for each box side, a wall
    // fill for each wall side.
    EXPECT_EQ(ordered.GetCount(), gm.Count("FillGeometry"));
    EXPECT_GT(gm.Count("DrawLine"), 0);  // the walls' edges
    // A second pass draws the same again: the drawn flags start clear.
    const int first = gm.Count("FillGeometry");
    d->BeginDraw3D(&gm);
    impl.OnDraw3D(&gm);
    d->EndDraw3D(&gm);
    EXPECT_EQ(2 * first, gm.Count("FillGeometry"));
}

TEST(ChartImpl3D, DrawingWithoutASeriesDrawsEverySeriesOnce) {
    CQelPChartVisualObject chart;
    const CQelPRect rect(0.0, 0.0, 600.0, 400.0);
    chart.SetRect(rect);
    chart.SetChartType(21, 1);
    CQelPChartSeries* series[2];
    for (CQelPChartSeries*& s : series) {
        s = chart.CreateSeries(21, 1);
        chart.AddSeries(s);
        for (double v : {3.0, 5.0, 2.0}) s->AddDataPoint(v);
    }
    RecordingGraphicsManager layout;
    layout.BeginDraw();
    chart.OnDraw(&layout, rect, 1);
    layout.EndDraw();

    RecordingGraphicsManager gm;
    CQelPChartDiagram3D* d = chart.GetDiagram3D();
    CQelPBaseChartImpl* impl = series[0]->GetChartImpl();
    d->BeginDraw3D(&gm);
    impl->OnDrawSeries(&gm, rect, NULL);
    d->EndDraw3D(&gm);
    int shapes = 0;
    for (CQelPChartSeries* s : series) {
        for (int i = 0; i < s->GetDataPointCount(); ++i) {
            const CQelPChartShape3D* shape = s->GetDataPointShape3D(i);
            ASSERT_NE(nullptr, shape) << i;
            ++shapes;
            for (int k = 0; k < shape->m_sides.GetSize(); ++k) {
                const CQelPChartSide3D& side = shape->m_sides[k];
                if (side.m_bFrontFacing && !side.m_bHidden) EXPECT_TRUE(side.m_bDrawn) << i << " side " << k;
            }
        }
    }
    EXPECT_EQ(6, shapes);
    // Each collected side filled once: no series drawn twice.
    EXPECT_EQ(impl->m_lstOrderedSides.GetCount(), gm.Count("FillGeometry"));
}

// An engine that does not order what it draws and notes, per quadrangle,
// whether it was filled and whether it was outlined.
class UnorderedEngine : public CQelPEngine3D {
public:
    UnorderedEngine() { m_bInitialized = TRUE; }
    int GetEngineKind() const override { return KindOpenGL; }
    BOOL PaintsInOrder() const override { return FALSE; }
    void DrawQuadrangle(const CQelPPoint&, const CQelPPoint&, const CQelPPoint&, const CQelPPoint&,
                        const CQelPBrush& brFill, const CQelPBrush& brLine, double) override {
        quads.push_back({!brFill.IsEmpty(), !brLine.IsEmpty()});
    }
    std::vector<std::pair<bool, bool>> quads;  // filled, outlined
};

TEST(ChartImpl3D, OnAnUnorderedEngineSeeThroughSidesAreDrawnWholeAndOpaqueOnesFillsFirst) {
    CQelPChartVisualObject chart;
    chart.SetChartType(21, 1);
    CQelPChartSeries* series = chart.CreateSeries(21, 1);
    chart.AddSeries(series);
    series->AddDataPoint(1.0);
    series->AddDataPoint(2.0);
    CQelPChartDiagram3D* d = chart.GetDiagram3D();
    d->m_bWallsAsShapes = FALSE;
    d->AdjustLayout(NULL, CQelPRect(0, 0, 600, 400));
    CQelPBrush fill(CQelPColor(RGB(200, 0, 0)));
    CQelPBrush outline(CQelPColor(RGB(0, 0, 0)));
    QelPChartFormatLine line;
    for (int i = 0; i < 2; ++i) {
        CQelPChartShape3DCube* cube = new CQelPChartShape3DCube(CQelPRect(-0.8 + i, 0.5, -0.4 + i, -1), 0.0, 0.1);
        cube->m_pSeries = series;
        cube->m_nDataPointIndex = i;
        d->TransformShape(cube, TRUE);
        for (int k = 0; k < 6; ++k) {
            cube->m_sides[k].m_pFill = &fill;
            cube->m_sides[k].m_pOutline = &outline;
            cube->m_sides[k].m_pOutlineFormat = &line;
        }
        series->SetDataPointShape3D(cube, i);
    }
    UnorderedEngine engine;
    CQelPEngine3D* saved = d->m_pEngine;
    d->m_pEngine = &engine;
    CQelPBaseChartImpl impl(&chart);
    RecordingGraphicsManager gm;
    impl.OnDraw3D(&gm);
    // Opaque: every side filled first, then every side outlined.
    const size_t n = impl.m_lstOrderedSides.GetCount();
    ASSERT_GT(n, 0u);
    ASSERT_EQ(2 * n, engine.quads.size());
    for (size_t i = 0; i < n; ++i) {
        EXPECT_EQ(std::make_pair(true, false), engine.quads[i]) << i;
        EXPECT_EQ(std::make_pair(false, true), engine.quads[n + i]) << i;
    }
    // The wall mode that asks for sorting: each side once, filled and
    // outlined, and still only the front sides.
    engine.quads.clear();
    d->m_nOptions[1] = 1;
    impl.OnDraw3D(&gm);
    ASSERT_EQ(n, impl.m_lstOrderedSides.GetCount());
    ASSERT_EQ(n, engine.quads.size());
    for (size_t i = 0; i < n; ++i) EXPECT_EQ(std::make_pair(true, true), engine.quads[i]) << i;
    d->m_nOptions[1] = 0;
    // A chart opacity below 1: the back sides, seen through the front ones,
    // join them, and each side is drawn once and outlined; only the front
    // ones are filled (a side facing away is never filled).
    engine.quads.clear();
    chart.GetColorTheme().opacity = 0.5;
    impl.OnDraw3D(&gm);
    const size_t m = impl.m_lstOrderedSides.GetCount();
    EXPECT_EQ(12u, m);  // two boxes of six sides
    ASSERT_EQ(m, engine.quads.size());
    size_t filled = 0;
    for (size_t i = 0; i < m; ++i) {
        EXPECT_TRUE(engine.quads[i].second) << i;
        if (engine.quads[i].first) ++filled;
    }
    EXPECT_EQ(n, filled);
    // Unless the diagram keeps the back sides out.
    engine.quads.clear();
    d->m_nOptions[0] = 0;
    impl.OnDraw3D(&gm);
    EXPECT_EQ(n, impl.m_lstOrderedSides.GetCount());
    EXPECT_EQ(n, engine.quads.size());
    d->m_pEngine = saved;
}

// On the software engine too, the back sides of see-through boxes are drawn
// (outlined, as sides facing away are never filled): without them a
// see-through box shows nothing behind its front faces.
TEST(ChartImpl3D, SeeThroughBoxesShowTheirBackSides) {
    CQelPChartVisualObject chart;
    chart.SetChartType(21, 1);
    CQelPChartSeries* series = chart.CreateSeries(21, 1);
    chart.AddSeries(series);
    series->AddDataPoint(1.0);
    CQelPChartDiagram3D* d = chart.GetDiagram3D();
    d->m_bWallsAsShapes = FALSE;
    d->AdjustLayout(NULL, CQelPRect(0, 0, 600, 400));
    CQelPChartShape3DCube* cube = new CQelPChartShape3DCube(CQelPRect(-0.5, 0.5, 0.5, -1), 0.0, 0.1);
    cube->m_pSeries = series;
    cube->m_nDataPointIndex = 0;
    d->TransformShape(cube, TRUE);
    CQelPBrush fill(CQelPColor(RGB(200, 0, 0)));
    CQelPBrush outline(CQelPColor(RGB(0, 0, 0)));
    QelPChartFormatLine line;
    for (int k = 0; k < 6; ++k) {
        cube->m_sides[k].m_pFill = &fill;
        cube->m_sides[k].m_pOutline = &outline;
        cube->m_sides[k].m_pOutlineFormat = &line;
    }
    series->SetDataPointShape3D(cube, 0);
    CQelPBaseChartImpl impl(&chart);
    RecordingGraphicsManager gm;
    struct Case {
        double opacity;
        int sides;  // drawn, each outlined
    } const cases[] = {{1.0, 3}, {0.5, 6}};
    for (const Case& c : cases) {
        chart.GetColorTheme().opacity = c.opacity;
        gm.calls.clear();
        d->BeginDraw3D(&gm);
        impl.OnDraw3D(&gm);
        d->EndDraw3D(&gm);
        EXPECT_EQ(c.sides, impl.m_lstOrderedSides.GetCount()) << c.opacity;
        EXPECT_EQ(3, gm.Count("FillGeometry")) << c.opacity;        // the front sides
        EXPECT_EQ(4 * c.sides, gm.Count("DrawLine")) << c.opacity;  // four edges each
    }
}

}  // namespace
