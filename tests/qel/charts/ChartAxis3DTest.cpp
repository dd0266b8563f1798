// The 3-D geometry of axes: lines on the diagram's box, points along them,
// grid lines on the walls, label rectangles, label offset and hit tests.
#include <windows.h>

#include <gtest/gtest.h>
#include <math.h>

#include "CQelPChartAxis.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartVisualObject.h"

namespace {

// A 3-D column chart whose diagram is laid out in 600 x 400 with flat walls:
// the axes lie on the box's edges.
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
    CQelPChartVisualObject chart;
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

}  // namespace
