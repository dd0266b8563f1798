// 3-D charts against projections worked out by hand: the diagram's rotation
// and perspective matrix and its fit into the diagram rectangle written out
// here from their formulas, points at known model places compared with the
// diagram's screen points, and charts of each 3-D kind painted by the
// software engine with their series' colour checked at projected points.
#include <windows.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <math.h>
#include <vector>

#include "CQelPBrush.h"
#include "CQelPChartAxis.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartSeries.h"
#include "CQelPChartSurfaceSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGraphicsManagerGDI.h"
#include "DibCanvas.h"
#include "QelPChartFormatSeries.h"

namespace {

const double kPi = 3.14159265358979323846;

// The projection by hand. Points are row vectors, p' = p M, divided by
// w = x m03 + y m13 + z m23 + m33. M0 = R_Y(X + 90) R_Z(Y) R_Y(270), with
// R_Y(a): m00 = cos a, m02 = -sin a, m20 = sin a, m22 = cos a and R_Z(a):
// m00 = cos a, m01 = sin a, m10 = -sin a, m11 = cos a; perspective
// p = perspective / 3.6: m03 = cos(X + 90) p, m13 = -sin(Y) p,
// m23 = cos(X) p cos(Y), divided by the depth factor f when f > 1. A model
// point's z is multiplied by f first. The fit: the box of the rotated
// corners (+-1, +-1, +-thickness); sx = width / box width, sy = height /
// box height, s = min; sx = s when the rectangle is taller than wide, else
// min(sx, width s / height); screen x = middle x + (x - box middle x) sx,
// screen y = middle y - (y - box middle y) s.
struct HandProjection {
    double m[4][4];
    double f;
    double boxMidX = 0.0, boxMidY = 0.0, sx = 1.0, s = 1.0;
    double midX, midY;

    HandProjection(double xRotation, double yRotation, double perspective, double depthFactor, double thickness,
                   const CQelPRect& rect)
        : f(depthFactor) {
        const double X = (fmod(fmod(xRotation, 360.0) + 360.0, 360.0) + 90.0) * kPi / 180.0;
        const double Y = yRotation * kPi / 180.0, Z = 270.0 * kPi / 180.0;
        double a[4][4], b[4][4], c[4][4];
        RotationY(X, a);
        RotationZ(Y, b);
        RotationY(Z, c);
        double ab[4][4];
        Multiply(a, b, ab);
        Multiply(ab, c, m);
        const double p = perspective / 3.6;
        m[0][3] = cos(X) * p;
        m[1][3] = -sin(Y) * p;
        m[2][3] = cos(X - kPi / 2.0) * p * cos(Y);
        if (f > 1.0) m[2][3] /= f;
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (int i = 0; i < 8; ++i) {
            const CQelPPoint q =
                Rotate(CQelPPoint((i & 1) ? 1.0 : -1.0, (i & 2) ? 1.0 : -1.0, (i & 4) ? thickness : -thickness));
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        }
        boxMidX = (x0 + x1) / 2.0, boxMidY = (y0 + y1) / 2.0;
        const double w = rect.right - rect.left, h = rect.bottom - rect.top;
        sx = w / (x1 - x0);
        const double sy = h / (y1 - y0);
        s = std::min(sx, sy);
        sx = h > w ? s : std::min(sx, w * s / h);
        midX = (rect.left + rect.right) / 2.0, midY = (rect.top + rect.bottom) / 2.0;
    }
    static void Identity(double r[4][4]) {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) r[i][j] = i == j ? 1.0 : 0.0;
    }
    static void RotationY(double t, double r[4][4]) {
        Identity(r);
        r[0][0] = cos(t), r[0][2] = -sin(t), r[2][0] = sin(t), r[2][2] = cos(t);
    }
    static void RotationZ(double t, double r[4][4]) {
        Identity(r);
        r[0][0] = cos(t), r[0][1] = sin(t), r[1][0] = -sin(t), r[1][1] = cos(t);
    }
    static void Multiply(const double a[4][4], const double b[4][4], double r[4][4]) {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                r[i][j] = 0.0;
                for (int k = 0; k < 4; ++k) r[i][j] += a[i][k] * b[k][j];
            }
    }
    // The model point (z times f) rotated, with perspective.
    CQelPPoint Rotate(const CQelPPoint& pt) const {
        const double v[4] = {pt.x, pt.y, pt.z * f, 1.0};
        double r[4] = {0.0, 0.0, 0.0, 0.0};
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) r[j] += v[i] * m[i][j];
        return CQelPPoint(r[0] / r[3], r[1] / r[3], r[2] / r[3]);
    }
    CQelPPoint Screen(const CQelPPoint& pt) const {
        const CQelPPoint q = Rotate(pt);
        return CQelPPoint(midX + (q.x - boxMidX) * sx, midY - (q.y - boxMidY) * s);
    }
};

HandProjection ProjectionOf(const CQelPChartDiagram3D& d) {
    return HandProjection(d.GetXRotation(), d.m_dblYRotation, d.m_dblPerspective, d.GetDepthScale(), d.m_dblThickness,
                          d.m_rectDiagram);
}

TEST(Chart3DProjection, TheDiagramPutsModelPointsWhereTheFormulasDo) {
    struct Case {
        double x, y, perspective, thickness, depthFactor;
        CQelPRect rect;
    } const cases[] = {
        {15, 15, 0.5, 0.1, 0, CQelPRect(0, 0, 400, 300)},      // the defaults
        {30, 20, 0.0, 0.1, 0, CQelPRect(0, 0, 400, 300)},      // parallel
        {120, -10, 1.0, 0.5, 0, CQelPRect(10, 20, 410, 320)},  // from below, strongest perspective
        {250, 45, 0.3, 1.0, 2.0, CQelPRect(0, 0, 300, 420)},   // taller than wide, doubled depth
        {330, 80, 0.8, 0.25, 3.0, CQelPRect(50, 0, 650, 200)},
    };
    for (const Case& c : cases) {
        CQelPChartDiagram3D d;
        d.SetRotation(c.x, c.y, c.perspective);
        d.SetThickness(c.thickness);
        d.m_dblDepthFactor = c.depthFactor;
        d.AdjustLayout(NULL, c.rect);
        const double f = c.depthFactor > 0.0 ? c.depthFactor : 1.0;
        const HandProjection hand(c.x, c.y, c.perspective, f, c.thickness, c.rect);
        const double t = c.thickness;
        const CQelPPoint points[] = {{0, 0, 0}, {1, 1, t}, {-1, -1, -t}, {0.3, -0.7, 0.05}, {-0.8, 0.4, -t / 2}};
        for (const CQelPPoint& p : points) {
            const CQelPPoint got = d.TransformPoint(p);
            const CQelPPoint want = hand.Screen(p);
            EXPECT_NEAR(want.x, got.x, 1e-6) << c.x << "/" << c.y << " at " << p.x << ", " << p.y << ", " << p.z;
            EXPECT_NEAR(want.y, got.y, 1e-6) << c.x << "/" << c.y << " at " << p.x << ", " << p.y << ", " << p.z;
        }
        // The fitted box touches the rectangle on one pair of sides.
        const CQelPRect bounds = d.m_ptsProjected.GetBoundsRect();
        EXPECT_TRUE(fabs(bounds.Width() - c.rect.Width()) < 1e-6 || fabs(bounds.Height() - c.rect.Height()) < 1e-6)
            << c.x << "/" << c.y;
    }
}

// ---- charts of the 3-D kinds -------------------------------------------------------------------

const COLORREF kSeriesColour = RGB(200, 60, 20);

// A 600 x 400 chart of the category with one series of the values on a
// value axis fixed to 0..100, every fill and outline of the series and its
// points solid kSeriesColour, the walls grey, painted by the software engine through
// the GDI manager without antialiasing.
void PaintKind(DibCanvas& canvas, CQelPChartVisualObject& chart, int category, const std::vector<double>& values,
               double xRotation = 15.0, double yRotation = 15.0, double perspective = 0.5) {
    chart.SetRect(CQelPRect(0.0, 0.0, 600.0, 400.0));
    chart.m_bShowTitle = FALSE;
    chart.m_nLegendPosition = CQelPChartVisualObject::LegendNone;
    chart.m_bAntialiasing = FALSE;
    chart.m_chartAreaFormat.brushes[0] = CQelPBrush(CQelPColor(RGB(255, 255, 255)));
    // Horizontal bars are columns turned: the chart switches its axes.
    const int first = category == 22 ? 21 : category;
    chart.SetChartType(first, 1);
    CQelPChartSeries* series = chart.CreateSeries(first, 1);
    chart.AddSeries(series);
    for (double v : values) series->AddDataPoint(v);
    if (category != first) {
        chart.SetChartType(category, 1);
        series = chart.GetSeries(0);
    }
    std::vector<QelPChartFormatSeries*> formats(1, &series->GetSeriesFormat());
    for (int p = 0; p < (int)values.size(); ++p) formats.push_back(series->GetDataPointFormat(p, TRUE));
    for (QelPChartFormatSeries* format : formats) {
        for (int i = 0; i < 4; ++i) format->seriesArea.brushes[i] = CQelPBrush(CQelPColor(kSeriesColour));
        format->seriesArea.line1.brush = CQelPBrush(CQelPColor(kSeriesColour));
    }
    for (int i = 0; i < 13; ++i) chart.GetDiagram3D()->m_wallFormat.brushes[i] = CQelPBrush(CQelPColor(0xC0C0C0));
    CQelPChartAxis* valueAxis = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    valueAxis->SetFixedMinimum(0.0, FALSE);
    valueAxis->SetFixedMaximum(100.0, FALSE);
    chart.GetDiagram3D()->SetRotation(xRotation, yRotation, perspective);
    CQelPGraphicsManagerGDI gm(NULL, FALSE);
    gm.BindDC(&canvas.cdc(), FALSE);
    ASSERT_TRUE(gm.BeginDraw());
    chart.OnDraw(&gm, CQelPRect(0.0, 0.0, 600.0, 400.0), 1);
    gm.EndDraw();
    ::GdiFlush();
}

TEST(Chart3DProjection, EachKindShowsItsColourWhereItsModelPointsProject) {
    // Three points of 40: the middle category lies at model x 0 (y 0 for
    // horizontal bars); 40 on the axis of 0..100 is model y (x) -0.2. A
    // point inside the drawn body shows the series' colour, a point 0.6
    // beyond its value end shows something else.
    struct Case {
        int category;
        const char* name;
        CQelPPoint inside, beyond;
    } const cases[] = {
        {21, "3-D column", {0.0, -0.6, 0.0}, {0.0, 0.4, 0.0}},
        {22, "3-D bar", {-0.6, 0.0, 0.0}, {0.4, 0.0, 0.0}},
        {23, "3-D line", {0.0, -0.2, 0.0}, {0.0, 0.4, 0.0}},
        {24, "3-D area", {0.0, -0.6, 0.0}, {0.0, 0.4, 0.0}},
    };
    struct Angle {
        double x, y, perspective;
    } const angles[] = {{15, 15, 0.5}, {40, 25, 0.0}, {300, 20, 0.9}};
    for (const Case& c : cases)
        for (const Angle& a : angles) {
            DibCanvas canvas(600, 400);
            CQelPChartVisualObject chart;
            PaintKind(canvas, chart, c.category, {40.0, 40.0, 40.0}, a.x, a.y, a.perspective);
            const CQelPChartDiagram3D& d = *chart.GetDiagram3D();
            if (c.category == 24) EXPECT_EQ(2.0, d.GetDepthScale()) << c.name;  // 3-D areas are twice as deep
            const HandProjection hand = ProjectionOf(d);
            const CQelPPoint in = hand.Screen(c.inside), out = hand.Screen(c.beyond);
            EXPECT_EQ(kSeriesColour, canvas.Pixel((int)floor(in.x), (int)floor(in.y)))
                << c.name << " at " << a.x << "/" << a.y << ": inside at " << in.x << ", " << in.y;
            EXPECT_NE(kSeriesColour, canvas.Pixel((int)floor(out.x), (int)floor(out.y)))
                << c.name << " at " << a.x << "/" << a.y << ": beyond at " << out.x << ", " << out.y;
        }
}

TEST(Chart3DProjection, ASurfacesCornersProjectAsComputedByHand) {
    // A 3 x 3 grid with X and Z 0, 1, 2 on axes fixed to 0..2 and heights
    // 20, 50 and 80 on the value axis of 0..100: X 0, 1, 2 are model x -1,
    // 0, 1 and the heights model y -0.6, 0 and 0.6.
    DibCanvas canvas(600, 400);
    CQelPChartVisualObject chart;
    chart.SetRect(CQelPRect(0.0, 0.0, 600.0, 400.0));
    chart.m_bShowTitle = FALSE;
    chart.m_nLegendPosition = CQelPChartVisualObject::LegendNone;
    chart.SetChartType(25, 1);
    CQelPChartSurfaceSeries* series = DYNAMIC_DOWNCAST(CQelPChartSurfaceSeries, chart.CreateSeries(25, 1));
    ASSERT_NE(nullptr, series);
    chart.AddSeries(series);
    const double heights[] = {20, 50, 80};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            CQelPChartDataPoint* point = new CQelPChartDataPoint(heights[c], CQelPChartValue::ComponentY, 0, NULL);
            point->values.SetAtGrow(CQelPChartValue::ComponentX, CQelPChartValue(c));
            point->values.SetAtGrow(CQelPChartValue::ComponentZ, CQelPChartValue(r));
            series->AddDataPoint(point);
        }
    const int ids[] = {CQelPChartVisualObject::AxisPrimaryX, CQelPChartVisualObject::AxisPrimaryY,
                       CQelPChartVisualObject::AxisDepth};
    const double maxima[] = {2.0, 100.0, 2.0};
    for (int i = 0; i < 3; ++i) {
        CQelPChartAxis* axis = chart.GetChartAxis(ids[i]);
        ASSERT_NE(nullptr, axis);
        axis->SetFixedMinimum(0.0, FALSE);
        axis->SetFixedMaximum(maxima[i], FALSE);
    }
    chart.GetDiagram3D()->SetRotation(35, 25, 0.6);
    CQelPGraphicsManagerGDI gm(NULL, FALSE);
    gm.BindDC(&canvas.cdc(), FALSE);
    ASSERT_TRUE(gm.BeginDraw());
    chart.OnDraw(&gm, CQelPRect(0.0, 0.0, 600.0, 400.0), 1);
    gm.EndDraw();
    ASSERT_EQ(8, series->GetTriangleCount());
    const HandProjection hand = ProjectionOf(*chart.GetDiagram3D());
    for (int i = 0; i < 8; ++i) {
        const CQelPChartSurfaceTriangle* t = series->GetTriangle(i);
        for (int j = 0; j < 3; ++j) {
            const CQelPPoint& v = t->m_vertices[j];
            // x and height from the fixed scales.
            const double xs[] = {-1.0, 0.0, 1.0}, ys[] = {-0.6, 0.0, 0.6};
            bool onGrid = false;
            for (int k = 0; k < 3; ++k) onGrid = onGrid || (fabs(v.x - xs[k]) < 1e-9 && fabs(v.y - ys[k]) < 1e-9);
            EXPECT_TRUE(onGrid) << i << "/" << j << ": " << v.x << ", " << v.y;
            const CQelPPoint want = hand.Screen(v);
            EXPECT_NEAR(want.x, t->m_projected[j].x, 1e-6) << i << "/" << j;
            EXPECT_NEAR(want.y, t->m_projected[j].y, 1e-6) << i << "/" << j;
        }
    }
}

}  // namespace
