// The 3-D geometry of axes: lines on the diagram's box, points along them,
// grid lines on the walls, label rectangles, label offset and hit tests.
#include <windows.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <math.h>
#include <string>
#include <vector>

#include "CQelPChartAxis.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEngine3D.h"
#include "RecordingGraphicsManager.h"

namespace {

// A 3-D column chart whose diagram is laid out in 600 x 400 with flat walls:
// the axes lie on the box's edges.
// A chart that notes the grid lines, labels and stripes its axes hand it.
class NotingChart : public CQelPChartVisualObject {
public:
    void OnDrawGridLine(CQelPGraphicsManager*, const CQelPPoint& p1, const CQelPPoint& p2, CQelPChartAxis*,
                        double dblValue, const QelPChartFormatLine&, BOOL) override {
        gridValues.push_back(dblValue);
        gridLines.push_back(std::make_pair(p1, p2));
    }
    void OnDrawAxisLabel(CQelPGraphicsManager*, double dblValue, const CString&, CQelPChartAxis*, const CQelPRect&,
                         const CQelPRect&, DWORD) override {
        labels.push_back(dblValue);
    }
    void OnFillGeometry(CQelPGraphicsManager*, const CQelPGeometry&, const CQelPBrush&) override { ++stripes; }
    std::vector<double> gridValues;
    std::vector<std::pair<CQelPPoint, CQelPPoint>> gridLines;
    std::vector<double> labels;
    int stripes = 0;
};

class ChartAxis3D : public ::testing::Test {
protected:
    void SetUp() override {
        chart.SetChartType(21, 1);
        d = chart.GetDiagram3D();
        d->m_bWallsAsShapes = FALSE;
        d->SetRotation(45, 15, 0);
        d->AdjustLayout(NULL, CQelPRect(0, 0, 600, 400));
        x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
        y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
        for (CQelPChartAxis* axis : {x, y}) {
            axis->m_dblMinDisplayedValue = 0.0;
            axis->m_dblMaxDisplayedValue = 10.0;
            axis->m_dblMajorUnit = 2.0;
            axis->Calc3DAxisLine(chart.m_rectPlotArea, FALSE);
        }
    }
    NotingChart chart;
    CQelPChartDiagram3D* d = NULL;
    CQelPChartAxis* x = NULL;
    CQelPChartAxis* y = NULL;
};

TEST_F(ChartAxis3D, TheLineIsTheProjectedEdgeOfTheAxis) {
    // At 45 degrees the X axis is on edge 7, corners 5 (-1, -1, -t) and 6.
    const double t = d->m_dblThickness;
    EXPECT_EQ(CQelPPoint(-1, -1, -t), x->m_ptAxisStart3D);
    EXPECT_EQ(CQelPPoint(1, -1, -t), x->m_ptAxisEnd3D);
    const CQelPPoint start = d->TransformPoint(x->m_ptAxisStart3D);
    const CQelPPoint end = d->TransformPoint(x->m_ptAxisEnd3D);
    EXPECT_NEAR(start.x, x->m_ptAxisStart.x, 1e-9);
    EXPECT_NEAR(end.y, x->m_ptAxisEnd.y, 1e-9);
    EXPECT_NEAR(hypot(end.x - start.x, end.y - start.y), x->GetAxisLength(), 1e-9);
    // Along the model x: from -1 to 1 over the scale 0 to 10.
    EXPECT_EQ(2.0, x->GetAxisLength(TRUE));
    EXPECT_DOUBLE_EQ(0.0, x->ValueToPosition(5.0, TRUE));
    // The value's point is the projected model point on the edge.
    const CQelPPoint p = x->ValueToPoint(5.0, TRUE, TRUE);
    const CQelPPoint q = d->TransformPoint(CQelPPoint(0, -1, -t));
    EXPECT_NEAR(q.x, p.x, 1e-9);
    EXPECT_NEAR(q.y, p.y, 1e-9);
    EXPECT_EQ(CQelPPoint(0.25, -1, -t), x->ValueTo3DPoint(0.25, TRUE));
    EXPECT_EQ(CQelPPoint(-1, 0.5, -t), y->ValueTo3DPoint(0.5, FALSE));  // y on edge 5 from corner 5

    // With the crossing the ends move across the axis to the crossing
    // coordinate: the value axis' minimum, -1.
    x->m_ptAxisStart3D.y = x->m_ptAxisEnd3D.y = 0.3;
    x->Calc3DAxisLine(chart.m_rectPlotArea, TRUE);
    EXPECT_DOUBLE_EQ(-1.0, x->m_ptAxisStart3D.y);
    EXPECT_DOUBLE_EQ(-1.0, x->m_ptAxisEnd3D.y);
}

TEST_F(ChartAxis3D, AGridLineRunsAlongTheWallBehindTheAxis) {
    // The value axis on edge 5 (neighbours 2 and 0 here): its grid line of 5
    // joins corners 2 (-1, y, t) and 1 (1, y, t) at the middle height.
    CQelPPoint a, b;
    ASSERT_TRUE(y->Get3DGridLine(5.0, a, b));
    const double t = d->m_dblThickness;
    const CQelPPoint pa = d->TransformPoint(CQelPPoint(-1, 0, t));
    const CQelPPoint pb = d->TransformPoint(CQelPPoint(1, 0, t));
    EXPECT_NEAR(pa.x, a.x, 1e-9);
    EXPECT_NEAR(pa.y, a.y, 1e-9);
    EXPECT_NEAR(pb.x, b.x, 1e-9);
    EXPECT_NEAR(pb.y, b.y, 1e-9);
    CQelPChartVisualObject flat;
    EXPECT_FALSE(flat.GetChartAxis(0)->Get3DGridLine(5.0, a, b));
}

TEST_F(ChartAxis3D, LabelRectanglesSitBesideTheLine) {
    const double o = y->GetLabelOffset();
    const CQelPSize size(40, 12);
    const double my = y->m_labelsFormat.innerMargin.height * y->m_labelsFormat.scaleRatio.height;
    // X rotation 45: the value axis' labels on the left.
    CQelPRect r = y->CalcLabelRect3D(CQelPPoint(100, 200), size);
    EXPECT_DOUBLE_EQ(100 - 40 - o, r.left);
    EXPECT_DOUBLE_EQ(100 - o, r.right);
    EXPECT_DOUBLE_EQ(200 - 6 - my, r.top);
    d->SetRotation(120, 15, 0);
    r = y->CalcLabelRect3D(CQelPPoint(100, 200), size);
    EXPECT_DOUBLE_EQ(100 + o, r.left);

    // A level line across the centre: centred below the anchor.
    const double mx = x->m_labelsFormat.innerMargin.width * x->m_labelsFormat.scaleRatio.width;
    x->m_ptAxisStart = CQelPPoint(100, 300);
    x->m_ptAxisEnd = CQelPPoint(500, 300);
    const double ox = x->GetLabelOffset();
    r = x->CalcLabelRect3D(CQelPPoint(250, 300), size);
    EXPECT_DOUBLE_EQ(250 - 20 - mx, r.left);
    EXPECT_DOUBLE_EQ(250 + 20 + mx, r.right);
    EXPECT_DOUBLE_EQ(300 + ox, r.top);
    EXPECT_DOUBLE_EQ(300 + 12 + ox, r.bottom);
    // Wholly left of the centre: left of the anchor, lowered by o cos 0.
    x->m_ptAxisStart = CQelPPoint(100, 300);
    x->m_ptAxisEnd = CQelPPoint(200, 300);
    r = x->CalcLabelRect3D(CQelPPoint(150, 300), size);
    EXPECT_DOUBLE_EQ(150 - 40 - ox - mx, r.left);
    EXPECT_DOUBLE_EQ(300 - 6 + ox, r.top);
    EXPECT_EQ(CQelPRect(), CQelPChartVisualObject().GetChartAxis(2)->CalcLabelRect3D(CQelPPoint(1, 1), size));
}

TEST_F(ChartAxis3D, WallsAsShapesWidenTheLabelOffsetAndLongLinesHitWithinATick) {
    d->m_bWallsAsShapes = TRUE;
    EXPECT_DOUBLE_EQ(x->m_dblLabelGap + 6.0, x->GetLabelOffset());
    // Compact: the gap alone, where flat walls add half a tick.
    x->SetCompactMode(TRUE);
    EXPECT_DOUBLE_EQ(x->m_dblLabelGap, x->GetLabelOffset());
    d->m_bWallsAsShapes = FALSE;
    EXPECT_DOUBLE_EQ(x->m_dblLabelGap + x->m_nMajorTickLength / 2.0, x->GetLabelOffset());
    x->SetCompactMode(FALSE);

    // A long sloping line: a point exactly one tick length above it misses.
    x->m_ptAxisStart = CQelPPoint(100, 300);
    x->m_ptAxisEnd = CQelPPoint(500, 340);
    const double tick = x->m_nMajorTickLength;
    EXPECT_TRUE(x->HitTestAxisLine(CQelPPoint(300, 320 - tick + 0.5)));
    EXPECT_FALSE(x->HitTestAxisLine(CQelPPoint(300, 320 - tick)));
    EXPECT_FALSE(x->HitTestAxisLine(CQelPPoint(300, 320 + tick)));
}

// The 3-D extent of an axis is the range of its 3-D line in its own
// direction; ValueToPosition3D maps over a given length from the 3-D start
// and leaves a point without a scale where it is.
TEST_F(ChartAxis3D, TheWallRangeIsTheLinesExtentInItsOwnDirection) {
    for (double c : {-1.0, 0.0, 1.0}) {
        EXPECT_TRUE(x->IsInAxis3DExtent(c)) << c;
        EXPECT_TRUE(y->IsInAxis3DExtent(c)) << c;
    }
    EXPECT_FALSE(x->IsInAxis3DExtent(1.01));
    EXPECT_FALSE(y->IsInAxis3DExtent(-1.5));
    EXPECT_DOUBLE_EQ(0.0, x->ValueToPosition3D(5.0, CQelPPoint(), 2.0, TRUE, 0));
    EXPECT_DOUBLE_EQ(-0.5, x->ValueToPosition3D(5.0, CQelPPoint(), 1.0, TRUE, 0));
    EXPECT_DOUBLE_EQ(0.0, y->ValueToPosition3D(5.0, CQelPPoint(), 2.0, TRUE, 1));
    y->m_dblMaxDisplayedValue = y->m_dblMinDisplayedValue;
    EXPECT_DOUBLE_EQ(0.7, y->ValueToPosition3D(5.0, CQelPPoint(0.3, 0.7, 0.2), 2.0, TRUE, 1));
    EXPECT_DOUBLE_EQ(0.2, y->ValueToPosition3D(5.0, CQelPPoint(0.3, 0.7, 0.2), 2.0, TRUE, 2));
}

// With walls, grid lines leave out the scale's ends (the walls' edges) and
// labels the values outside the walls; flat walls keep both.
TEST_F(ChartAxis3D, WallsLeaveOutGridLinesAtTheEndsAndLabelsOffTheWalls) {
    y->m_bAlwaysVisible = TRUE;
    y->m_nMajorIntervals = 5;
    x->m_bAlwaysVisible = TRUE;
    RecordingGraphicsManager gm;
    // Each value's line on the near wall and on the far one.
    const auto values = [&] {
        std::vector<double> v = chart.gridValues;
        v.erase(std::unique(v.begin(), v.end()), v.end());
        return v;
    };
    y->DrawMajorGridLines(&gm, chart.m_rectPlotArea);
    EXPECT_EQ((std::vector<double>{0.0, 2.0, 4.0, 6.0, 8.0, 10.0}), values());
    chart.gridValues.clear();
    d->m_bWallsAsShapes = TRUE;
    y->DrawMajorGridLines(&gm, chart.m_rectPlotArea);
    EXPECT_EQ((std::vector<double>{2.0, 4.0, 6.0, 8.0}), values());

    // The screen line reaches far past the walls: only the walls' range
    // keeps a label of -2 (a unit below the first value) off them.
    y->m_dblMinDisplayedValue = 1.0;
    y->m_ptAxisStart = CQelPPoint(y->m_ptAxisStart.x, 2000.0);
    y->m_ptAxisEnd = CQelPPoint(y->m_ptAxisEnd.x, -2000.0);
    y->m_szMaxLabelSize = CQelPSize(10.0, 10.0);
    y->DrawLabels(&gm, chart.m_rectPlotArea);
    ASSERT_FALSE(chart.labels.empty());
    EXPECT_GE(chart.labels.front(), 1.0);
    chart.labels.clear();
    d->m_bWallsAsShapes = FALSE;
    y->DrawLabels(&gm, chart.m_rectPlotArea);
    ASSERT_FALSE(chart.labels.empty());
    EXPECT_LT(chart.labels.front(), 1.0);
}

// An engine that keeps a depth buffer (it does not need its primitives in
// order) and notes the normals handed to it.
class DepthBufferEngine : public CQelPEngine3D {
public:
    DepthBufferEngine() { m_bInitialized = TRUE; }
    BOOL PaintsInOrder() const override { return FALSE; }
    void SetNormal(double, double, double) override { ++normals; }
    int normals = 0;
};

// Both ends of the segment on the axis line.
bool OnLine(const CQelPChartAxis* axis, const std::pair<CQelPPoint, CQelPPoint>& line) {
    for (const CQelPPoint& p : {line.first, line.second}) {
        const CQelPPoint a = axis->m_ptAxisStart, b = axis->m_ptAxisEnd;
        const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (fabs(cross) / hypot(b.x - a.x, b.y - a.y) > 0.5) return false;
        const double t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) /
                         ((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
        if (t < -1e-6 || t > 1 + 1e-6) return false;
    }
    return true;
}

// On an engine with a depth buffer a grid line lying on an axis line would
// cover it: such lines are left out; an engine that draws in order keeps
// them (the axis line is drawn after).
TEST_F(ChartAxis3D, ADepthBufferedEngineLeavesOutGridLinesOnTheAxisLines) {
    d->SetGrouping(CQelPChartDiagram3D::GroupingSeparate);
    CQelPChartAxis* z = chart.GetChartAxis(CQelPChartVisualObject::AxisDepth);
    z->m_dblMinDisplayedValue = 0.0;
    z->m_dblMaxDisplayedValue = 1.0;
    z->m_dblMajorUnit = 1.0;
    z->Calc3DAxisLine(chart.m_rectPlotArea, FALSE);
    for (CQelPChartAxis* axis : {x, y, z}) {
        axis->m_bAlwaysVisible = TRUE;
        axis->m_nMajorIntervals = 5;
        axis->m_bShowMajorGrid = TRUE;
    }
    ASSERT_TRUE(z->IsAxisVisible());
    RecordingGraphicsManager gm;
    const auto onAxes = [&] {
        int n = 0;
        for (const auto& line : chart.gridLines)
            if (OnLine(x, line) || OnLine(y, line) || OnLine(z, line)) ++n;
        return n;
    };
    x->DrawMajorGridLines(&gm, chart.m_rectPlotArea);
    y->DrawMajorGridLines(&gm, chart.m_rectPlotArea);
    const size_t ordered = chart.gridLines.size();
    ASSERT_GT(onAxes(), 0);
    chart.gridLines.clear();
    DepthBufferEngine engine;
    CQelPEngine3D* saved = d->m_pEngine;
    d->m_pEngine = &engine;
    x->DrawMajorGridLines(&gm, chart.m_rectPlotArea);
    y->DrawMajorGridLines(&gm, chart.m_rectPlotArea);
    d->m_pEngine = saved;
    EXPECT_EQ(0, onAxes());
    EXPECT_LT(chart.gridLines.size(), ordered);
}

// In floor plane mode every stripe on a wall hands its face's normal to the
// engine before it is filled.
TEST_F(ChartAxis3D, StripesOnWallsHandTheirNormalToTheEngineInFloorPlaneMode) {
    y->m_bAlwaysVisible = TRUE;
    x->m_bAlwaysVisible = TRUE;
    y->m_nMajorIntervals = 5;
    y->m_bInterlaced = TRUE;
    DepthBufferEngine engine;
    CQelPEngine3D* saved = d->m_pEngine;
    d->m_pEngine = &engine;
    RecordingGraphicsManager gm;
    y->DrawInterlaceStripes(&gm, chart.m_rectPlotArea);
    ASSERT_GT(chart.stripes, 0);
    EXPECT_EQ(0, engine.normals);
    chart.stripes = 0;
    d->m_bFloorPlaneMode = TRUE;
    y->DrawInterlaceStripes(&gm, chart.m_rectPlotArea);
    d->m_pEngine = saved;
    ASSERT_GT(chart.stripes, 0);
    EXPECT_EQ(chart.stripes, engine.normals);
}

// Long 3-D lines are hit within a tick length measured upright or across.
TEST_F(ChartAxis3D, ASteepLongLineIsHitAcrossItWithinATick) {
    x->m_ptAxisStart = CQelPPoint(100, 100);
    x->m_ptAxisEnd = CQelPPoint(200, 500);
    const double tick = x->m_nMajorTickLength;
    // At y 300 the line is at x 150: 4 pixels right of it, but 16 below.
    EXPECT_TRUE(x->HitTestAxisLine(CQelPPoint(150 + tick - 2, 300)));
    EXPECT_FALSE(x->HitTestAxisLine(CQelPPoint(150 + tick, 300)));
}

}  // namespace
