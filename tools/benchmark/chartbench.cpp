// Chart benchmark. Case "points": 1,000,000 values added to a chart series and
// read back, in each storage mode the series has: point objects (one data
// point object a value, added one by one) and optimized (plain value arrays,
// added in one call); time per point for adding and for reading back, and the
// heap bytes per point while the series holds them. A series in virtual mode
// holds no points (adding answers -1): its values are computed at each X by
// the series' own hook, asked through its virtual formula, so its reading is
// the formula asked once per value. A program, not a test: run it with
// tools/benchmark/run.sh chartbench.
// Case "mapping": a series of 1,000,000 optimized values on a 1,000-pixel X
// axis and a 600-pixel Y axis: the time of one pass of the series' ranges
// (RecalcMinMaxValues) and of one pass of its screen points (every value set
// mapped through both axes by the chart).
// Case "bars3d": 10 rows of 100 3-D columns (each a data point's cube) on a
// 3-D column chart, projected by the chart's 3-D diagram and painted by the
// software engine through the GDI graphics manager into an 800 x 600 DIB:
// the time of one whole 3-D pass (sides collected, ordered by depth, drawn),
// the same with the manager's antialiasing off, and of the depth ordering
// (SortSides3D) alone.
// Case "line": a line chart of 1,000,000 optimized values laid out and
// painted into an 800 x 600 DIB, by the GDI manager and by the Direct2D
// manager: the time of one whole paint with its layout (the chart marked
// dirty before each), after a first paint that realises the resources.
// Case "longdata": a long-data series of 1,000,000 values whose X axis shows
// a 10,000-value window scrolled on each frame, reduced to screen points and
// drawn as one polyline into an 800 x 600 DIB, against a 10,000-value series
// drawn whole; the time of a frame of each and their ratio (near 1 when the
// work is bounded by the window, not the value count).
// Case "hover": a line chart of 100,000 points (point objects) laid out in an
// 800 x 600 DIB, then what one mouse move over it costs: the hit test of the
// mouse notifications (every kind) and the tooltip, at 200 points across the
// plot area, half on the line and half beside it.
// Case "surface": a 200 x 200 surface (79,202 triangles, 16 levels) on a 3-D
// chart laid out in 800 x 600, drawn by the software engine through the GDI
// manager: the time of the triangles' cutting and projection, of the drawing
// order after a rotation (the dependency pass), and of a steady repaint (the
// order kept, every triangle drawn); then the same through the OpenGL engine
// in bitmap mode (opaque levels: no order, the triangles drawn from the last;
// each paint from its begin, which clears, to its end, which hands the
// picture to the GDI manager).
// Case "trend": a line chart of 20 points with X values spread from 1e6 to
// 1.95e7 and a trend series of the given order (default 6) over them, drawn
// into an 800 x 600 DIB by the GDI manager with antialiasing: the time of a
// paint with its layout. The curve runs far above and below the plot, so
// this measures what the lines cut to the visible area cost.
//   chartbench [points|mapping|bars3d|line|longdata|hover|surface|trend] [values]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <math.h>
#include <vector>

#include "BenchSupport.h"
#include "CQelPBaseChartImpl.h"
#include "CQelPChartAxis.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartLongSeries.h"
#include "CQelPChartSeries.h"
#include "CQelPChartShape3D.h"
#include "CQelPChartSurfaceSeries.h"
#include "CQelPChartTrendFormula.h"
#include "CQelPChartVirtualFormula.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEngine3D.h"
#include "CQelPGraphicsManagerD2D.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPLongDataChartImpl.h"
#include "CQelPSurfaceChart3DImpl.h"
#include "DibCanvas.h"

namespace {

struct PointsResult {
    double addSeconds;
    double readSeconds;
    double bytes;
    double sum;  // of the values read back, so the reads are not optimised away
};

// The value of point i: a saw wave that never repeats a neighbour.
double PointValue(int i) { return (i % 1000) * 0.5 - 100.0; }

PointsResult MeasurePoints(bool optimized, int count) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    CArray<double, double> values;
    if (optimized) {
        values.SetSize(count);
        for (int i = 0; i < count; i++) values[i] = PointValue(i);
    }
    PointsResult r = {};
    const double heapBefore = HeapBytesInUse();
    double t0 = Now();
    if (optimized) {
        series->AddDataPointsOptimized(values);
    } else {
        for (int i = 0; i < count; i++) series->AddDataPoint(PointValue(i));
    }
    r.addSeconds = Now() - t0;
    values.RemoveAll();
    r.bytes = HeapBytesInUse() - heapBefore;
    t0 = Now();
    for (int i = 0; i < count; i++) r.sum += series->GetDataPointValue(i, 0).value;
    r.readSeconds = Now() - t0;
    return r;
}

// A series whose virtual values are the same saw wave, computed at each X.
class SawSeries : public CQelPChartSeries {
public:
    explicit SawSeries(CQelPChartVisualObject* chart) : CQelPChartSeries(chart, 1, 1) {}
    BOOL OnCalculateVirtualValue(double x, CQelPChartValue& value, LPARAM) override {
        value = CQelPChartValue(PointValue((int)x));
        return TRUE;
    }
};

PointsResult MeasureVirtual(int count) {
    CQelPChartVisualObject chart;
    SawSeries* series = new SawSeries(&chart);
    chart.AddSeries(series);
    PointsResult r = {};
    const double heapBefore = HeapBytesInUse();
    double t0 = Now();
    CQelPChartVirtualFormula formula;
    series->SetFormula(&formula);
    int refused = 0;
    for (int i = 0; i < count; i++) refused += series->AddDataPoint(PointValue(i)) == -1 ? 1 : 0;
    r.addSeconds = Now() - t0;
    r.bytes = HeapBytesInUse() - heapBefore;
    if (refused != count) std::printf("virtual: %d of %d points were taken\n", count - refused, count);
    // The values as the formula reads them for drawing.
    formula.SetParentSeries(series);
    t0 = Now();
    for (int i = 0; i < count; i++) r.sum += formula.GetValue(i).value;
    r.readSeconds = Now() - t0;
    return r;
}

void PrintPoints(const char* mode, const PointsResult& r, int count) {
    std::printf("%-14s add %7.3f us/point, read %7.3f us/point, %6.1f bytes/point (sum %.0f)\n", mode,
                r.addSeconds * 1e6 / count, r.readSeconds * 1e6 / count, r.bytes / count, r.sum);
}

struct MappingResult {
    double rangeSeconds;   // per pass
    double pointsSeconds;  // per pass
    double sum;            // of the screen coordinates, so the passes are not optimised away
};

// The line of an axis and its scale.
void PlaceBenchAxis(CQelPChartAxis* axis, const CQelPPoint& start, const CQelPPoint& end) {
    axis->m_ptAxisStart = start;
    axis->m_ptAxisEnd = end;
    axis->CalcDataRange();
    axis->CalcMajorUnit(NULL);
}

MappingResult MeasureMapping(int count, int passes) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    CArray<double, double> values;
    values.SetSize(count);
    for (int i = 0; i < count; i++) values[i] = PointValue(i);
    series->AddDataPointsOptimized(values);
    values.RemoveAll();
    chart.m_rectPlotArea = CQelPRect(0.0, 0.0, 1000.0, 600.0);
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    PlaceBenchAxis(x, CQelPPoint(0.0, 600.0), CQelPPoint(1000.0, 600.0));
    PlaceBenchAxis(y, CQelPPoint(0.0, 600.0), CQelPPoint(0.0, 0.0));

    MappingResult r = {};
    double t0 = Now();
    for (int pass = 0; pass < passes; ++pass) series->RecalcMinMaxValues();
    r.rangeSeconds = (Now() - t0) / passes;
    t0 = Now();
    for (int pass = 0; pass < passes; ++pass) {
        for (int i = 0; i < count; i++) {
            BOOL empty = FALSE;
            const CQelPPoint pt = chart.ScreenPointFromChartData(series->GetDataPointValues(i), i, empty, series);
            r.sum += pt.x + pt.y;
        }
    }
    r.pointsSeconds = (Now() - t0) / passes;
    return r;
}

struct Bars3DResult {
    double paintSeconds;  // per pass
    double sortSeconds;   // per pass
    double plainSeconds;  // per pass, without antialiasing
    int sides;            // front-facing sides ordered and drawn
};

Bars3DResult MeasureBars3D(int rows, int columns, int passes) {
    CQelPChartVisualObject chart;
    chart.SetChartType(21, 1);
    CQelPChartDiagram3D* diagram = chart.GetDiagram3D();
    diagram->SetThickness(1.0);
    diagram->SetRotation(20, 15, 0.5);
    diagram->AdjustLayout(NULL, CQelPRect(0.0, 0.0, 800.0, 600.0));
    const double width = 2.0 / columns, depth = 2.0 / rows;
    for (int r = 0; r < rows; ++r) {
        CQelPChartSeries* series = chart.CreateSeries(21, 1);
        chart.AddSeries(series);
        for (int c = 0; c < columns; ++c) {
            const double value = 0.2 + ((c * 37 + r * 11) % 17) / 10.0;
            series->AddDataPoint(value);
            const double left = -1.0 + c * width + width * 0.15;
            CQelPChartShape3DCube* cube = new CQelPChartShape3DCube(
                CQelPRect(left, -1.0 + value, left + width * 0.7, -1.0), -1.0 + (r + 0.5) * depth, depth * 0.6);
            cube->m_pSeries = series;
            cube->m_nDataPointIndex = c;
            diagram->TransformShape(cube, TRUE);
            cube->BuildHitPolygons(2);
            series->SetDataPointShape3D(cube, c);
        }
    }
    DibCanvas canvas(800, 600);
    CQelPGraphicsManagerGDI manager(&canvas.cdc(), FALSE);
    CQelPBaseChartImpl impl(&chart);
    Bars3DResult result = {};

    double t0 = Now();
    for (int pass = 0; pass < passes; ++pass) {
        CQelPChartSideList all, ordered;
        impl.CollectSides3D(all, ordered);
        for (POSITION pos = ordered.GetHeadPosition(); pos != NULL;) ordered.GetNext(pos)->ResetDrawn();
        result.sides = (int)ordered.GetCount();
        impl.SortSides3D(ordered);
    }
    result.sortSeconds = (Now() - t0) / passes;

    manager.BeginDraw();
    diagram->BeginDraw3D(&manager);
    impl.OnDraw3D(&manager);  // realise the brushes outside the timing
    t0 = Now();
    for (int pass = 0; pass < passes; ++pass) impl.OnDraw3D(&manager);
    diagram->EndDraw3D(&manager);
    manager.EndDraw();
    ::GdiFlush();
    result.paintSeconds = (Now() - t0) / passes;

    // The same passes with the manager's antialiasing off (plain GDI lines).
    manager.EnableAntialiasing(FALSE);
    manager.BeginDraw();
    diagram->BeginDraw3D(&manager);
    t0 = Now();
    for (int pass = 0; pass < passes; ++pass) impl.OnDraw3D(&manager);
    diagram->EndDraw3D(&manager);
    manager.EndDraw();
    ::GdiFlush();
    result.plainSeconds = (Now() - t0) / passes;
    return result;
}

// One paint with its layout of the line chart, in seconds per paint.
double MeasureLinePaints(CQelPChartVisualObject& chart, CQelPGraphicsManager& manager, DibCanvas& canvas, bool d2d,
                         int passes) {
    const CQelPRect rect(0.0, 0.0, 800.0, 600.0);
    double seconds = 0.0;
    for (int pass = -1; pass < passes; ++pass) {
        chart.SetDirty(TRUE, FALSE);
        const double t0 = Now();
        if (d2d) manager.BindDC(&canvas.cdc(), CRect(0, 0, 800, 600));
        if (!manager.BeginDraw()) return -1.0;
        chart.OnDraw(&manager, rect, 1);
        manager.EndDraw();
        ::GdiFlush();
        if (pass >= 0) seconds += Now() - t0;  // the first paint realises the resources
    }
    return seconds / passes;
}

void MeasureLine(int count, int passes) {
    CQelPChartVisualObject chart;
    chart.SetRect(CQelPRect(0.0, 0.0, 800.0, 600.0));
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    CArray<double, double> values;
    values.SetSize(count);
    for (int i = 0; i < count; i++) values[i] = PointValue(i);
    series->AddDataPointsOptimized(values);
    values.RemoveAll();
    DibCanvas canvas(800, 600);
    {
        CQelPGraphicsManagerGDI gdi(NULL, FALSE);
        gdi.BindDC(&canvas.cdc(), FALSE);
        std::printf("GDI            %8.1f ms/paint\n", MeasureLinePaints(chart, gdi, canvas, false, passes) * 1e3);
    }
    {
        CQelPGraphicsManagerD2D d2d;
        const double seconds = MeasureLinePaints(chart, d2d, canvas, true, passes);
        if (seconds < 0.0)
            std::printf("Direct2D       not available\n");
        else
            std::printf("Direct2D       %8.1f ms/paint\n", seconds * 1e3);
    }
}

// --- trend: a polynomial curve running far off the plot ------------------------

void MeasureTrend(int order, int passes) {
    CQelPChartVisualObject chart;
    chart.SetRect(CQelPRect(0.0, 0.0, 800.0, 600.0));
    CQelPChartSeries* input = chart.CreateSeries(1, 1);
    chart.AddSeries(input);
    for (int i = 0; i < 20; i++) input->AddDataPoint(50.0 + 40.0 * sin(i * 0.7) + (i % 3) * 25.0, 1e6 + 9.75e5 * i);
    CQelPChartSeries* curve = chart.CreateSeries(1, 1);
    chart.AddSeries(curve);
    CQelPChartTrendFormula trend;
    trend.SetTrendType(CQelPChartTrendFormula::TrendPolynomial);
    trend.SetPolynomialOrder(order);
    trend.SetInputSeries(input);
    curve->SetFormula(&trend);
    DibCanvas canvas(800, 600);
    CQelPGraphicsManagerGDI gdi(NULL, FALSE);
    gdi.BindDC(&canvas.cdc(), FALSE);
    std::printf("GDI            %8.1f ms/paint\n", MeasureLinePaints(chart, gdi, canvas, false, passes) * 1e3);
}

// --- long data: a scrolled window over a million values ---------------------

struct LongDataResult {
    double windowSeconds;  // per frame: a 10,000-value window of the long series
    double wholeSeconds;   // per frame: a 10,000-value series drawn whole
    int windowPoints;      // screen points of the last window frame
    int wholePoints;
};

// The X axis over [first, last] on 800 pixels, the Y axis over 0-1000 on 600.
void PlaceLongBenchAxes(CQelPChartVisualObject& chart, double first, double last) {
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    x->m_ptAxisStart = CQelPPoint(0.0, 600.0);
    x->m_ptAxisEnd = CQelPPoint(800.0, 600.0);
    x->m_dblMinDisplayedValue = first;
    x->m_dblMaxDisplayedValue = last;
    x->m_bFixedMajorUnit = TRUE;
    x->m_bValuesBetweenTicks = FALSE;
    y->m_ptAxisStart = CQelPPoint(0.0, 600.0);
    y->m_ptAxisEnd = CQelPPoint(0.0, 0.0);
    y->m_dblMinDisplayedValue = 0.0;
    y->m_dblMaxDisplayedValue = 1000.0;
}

// Frames of one series: its reduction and its polyline on a GDI DIB.
double DrawLongFrames(CQelPChartVisualObject& chart, CQelPChartLongSeries* series, int frames, int window,
                      int& points) {
    DibCanvas canvas(800, 600);
    CQelPGraphicsManagerGDI manager(&canvas.cdc(), FALSE);
    CQelPLongDataChartImpl impl(&chart);
    const int count = series->GetDataPointCount();
    manager.BeginDraw();
    const double t0 = Now();
    for (int frame = 0; frame < frames; ++frame) {
        const int first = window >= count ? 0 : (int)((long long)frame * window % (count - window));
        PlaceLongBenchAxes(chart, first, first + window - 1);
        series->OnCalcScreenPoints();
        impl.OnDrawSeries(&manager, CQelPRect(0.0, 0.0, 800.0, 600.0), series);
    }
    manager.EndDraw();
    ::GdiFlush();
    points = (int)series->GetScreenPoints().GetSize();
    return (Now() - t0) / frames;
}

LongDataResult MeasureLongData(int count, int window, int frames) {
    LongDataResult result = {};
    CArray<double, double> values;
    values.SetSize(count);
    for (int i = 0; i < count; ++i) values[i] = (i * 7919LL) % 1000;
    CQelPChartVisualObject longChart;
    CQelPChartLongSeries* longSeries = DYNAMIC_DOWNCAST(CQelPChartLongSeries, longChart.CreateSeries(14, 0));
    longChart.AddSeries(longSeries);
    longSeries->AddDataPoints(values);
    result.windowSeconds = DrawLongFrames(longChart, longSeries, frames, window, result.windowPoints);

    values.SetSize(window);
    CQelPChartVisualObject shortChart;
    CQelPChartLongSeries* shortSeries = DYNAMIC_DOWNCAST(CQelPChartLongSeries, shortChart.CreateSeries(14, 0));
    shortChart.AddSeries(shortSeries);
    shortSeries->AddDataPoints(values);
    result.wholeSeconds = DrawLongFrames(shortChart, shortSeries, frames, window, result.wholePoints);
    return result;
}

// --- hover: hit test and tooltip per mouse move ------------------------------

struct HoverResult {
    double hitSeconds;      // per move: the hit test with every kind
    double tooltipSeconds;  // per move: the tooltip
    int pointHits;          // moves that found a data point
};

HoverResult MeasureHover(int count, int moves) {
    HoverResult result = {};
    CQelPChartVisualObject chart;
    chart.SetRect(CQelPRect(0.0, 0.0, 800.0, 600.0));
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    for (int i = 0; i < count; i++) series->AddDataPoint(PointValue(i));
    DibCanvas canvas(800, 600);
    CQelPGraphicsManagerGDI gdi(NULL, FALSE);
    gdi.BindDC(&canvas.cdc(), FALSE);
    if (!gdi.BeginDraw()) return result;
    chart.OnDraw(&gdi, CQelPRect(0.0, 0.0, 800.0, 600.0), 1);
    gdi.EndDraw();
    std::vector<CQelPPoint> points;
    const CQelPRect plot = chart.m_rectDiagram;
    for (int m = 0; m < moves; ++m) {
        const int index = (int)((long long)m * (count - 1) / std::max(1, moves - 1));
        CQelPPoint pt = series->GetDataPointScreenPoint(index, 0);
        if (m % 2 == 1)
            pt = CQelPPoint(plot.left + (plot.right - plot.left) * m / moves, (plot.top + plot.bottom) / 2.0);
        points.push_back(pt);
    }
    double t0 = Now();
    for (const CQelPPoint& pt : points) {
        ChartHitInfo hit;
        chart.HitTestWithMask(pt, hit, 0xFFFFFFFF);
        if (hit.hitKind == CQelPChartVisualObject::HitDataPoint) ++result.pointHits;
    }
    result.hitSeconds = (Now() - t0) / moves;
    t0 = Now();
    for (const CQelPPoint& pt : points) {
        CString title, text;
        chart.OnGetToolTip(pt, title, text);
    }
    result.tooltipSeconds = (Now() - t0) / moves;
    return result;
}

// --- surface: a 200 x 200 grid -------------------------------------------------

struct SurfaceResult {
    double cutSeconds;      // the triangles cut and projected, per pass
    double orderSeconds;    // the order after a rotation
    double repaintSeconds;  // a paint with the order kept
    double firstSeconds;    // the first paint after the rotation (order and drawing)
    int triangles;
};

SurfaceResult MeasureSurface(int side, int engineKind) {
    SurfaceResult result = {};
    CQelPChartVisualObject chart;
    chart.SetChartType(25, 1);
    chart.GetDiagram3D()->SetEngine(engineKind, 0);
    if (chart.GetDiagram3D()->GetEngine()->GetEngineKind() != engineKind) return result;
    const BOOL bSoftware = chart.GetDiagram3D()->GetEngine()->IsSoftware();
    chart.SetRect(CQelPRect(0.0, 0.0, 800.0, 600.0));
    CQelPChartSurfaceSeries* series = DYNAMIC_DOWNCAST(CQelPChartSurfaceSeries, chart.CreateSeries(25, 1));
    chart.AddSeries(series);
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c) {
            CQelPChartDataPoint* point =
                new CQelPChartDataPoint(sin(c * 0.07) * cos(r * 0.05) * 10.0, CQelPChartValue::ComponentY, 0, NULL);
            point->values.SetAtGrow(CQelPChartValue::ComponentX, CQelPChartValue(c));
            point->values.SetAtGrow(CQelPChartValue::ComponentZ, CQelPChartValue(r));
            series->AddDataPoint(point);
        }
    DibCanvas canvas(800, 600);
    CQelPGraphicsManagerGDI manager(&canvas.cdc(), FALSE);
    chart.RecalcLayout(&manager);
    CQelPSurfaceChart3DImpl* impl = DYNAMIC_DOWNCAST(CQelPSurfaceChart3DImpl, series->GetChartImpl());
    CQelPChartDiagram3D* diagram = chart.GetDiagram3D();
    if (impl == NULL || diagram == NULL) return result;
    const CQelPRect rect(0.0, 0.0, 800.0, 600.0);
    double t0 = Now();
    impl->OnCalcScreenPositions(&manager, chart.m_rectDiagram, series);
    result.cutSeconds = Now() - t0;
    result.triangles = series->GetTriangleCount();
    manager.BeginDraw();
    diagram->BeginDraw3D(&manager);
    impl->OnDrawSeries(&manager, rect, NULL);  // the first order and the brushes realised
    // A rotation: the triangles are projected again and ordered anew.
    diagram->SetRotation(40, 25, 0.3);
    chart.RecalcLayout(&manager);
    impl->OnCalcScreenPositions(&manager, chart.m_rectDiagram, series);
    t0 = Now();
    impl->BuildTriangleOrder(diagram->GetEngine(), FALSE, series->GetTriangleCount());
    result.orderSeconds = Now() - t0;
    diagram->SetRotation(45, 20, 0.3);
    chart.RecalcLayout(&manager);
    impl->OnCalcScreenPositions(&manager, chart.m_rectDiagram, series);
    // The software engine draws straight into the manager; the OpenGL
    // engine's picture is complete only at its end.
    const auto paint = [&]() {
        const double start = Now();
        if (!bSoftware) diagram->BeginDraw3D(&manager);
        impl->OnDrawSeries(&manager, rect, NULL);
        if (!bSoftware) diagram->EndDraw3D(&manager);
        ::GdiFlush();
        return Now() - start;
    };
    if (!bSoftware) diagram->EndDraw3D(&manager);
    result.firstSeconds = paint();
    result.repaintSeconds = paint();
    if (bSoftware) diagram->EndDraw3D(&manager);
    manager.EndDraw();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    const char* benchCase = argc > 1 ? argv[1] : "points";
    const int count = argc > 2 ? std::max(1000, atoi(argv[2])) : 1000000;
    if (std::strcmp(benchCase, "mapping") == 0) {
        const int passes = 5;
        std::printf("chart mapping, %d optimized values on a 1000-pixel axis, %d passes\n", count, passes);
        const MappingResult r = MeasureMapping(count, passes);
        std::printf("ranges         %8.2f ms/pass, %7.3f ns/point\n", r.rangeSeconds * 1e3,
                    r.rangeSeconds * 1e9 / count);
        std::printf("screen points  %8.2f ms/pass, %7.3f ns/point (sum %.0f)\n", r.pointsSeconds * 1e3,
                    r.pointsSeconds * 1e9 / count, r.sum);
        return 0;
    }
    if (std::strcmp(benchCase, "bars3d") == 0) {
        const int passes = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
        std::printf("chart bars3d, 10 x 100 3-D columns, software engine on GDI, 800 x 600, %d passes\n", passes);
        const Bars3DResult r = MeasureBars3D(10, 100, passes);
        std::printf("3-D pass       %8.2f ms/pass (%d sides)\n", r.paintSeconds * 1e3, r.sides);
        std::printf("without AA     %8.2f ms/pass\n", r.plainSeconds * 1e3);
        std::printf("SortSides3D    %8.2f ms/pass (collecting included)\n", r.sortSeconds * 1e3);
        return 0;
    }
    if (std::strcmp(benchCase, "line") == 0) {
        const int passes = 3;
        std::printf("chart line, %d optimized values, laid out and painted into 800 x 600, %d passes\n", count, passes);
        MeasureLine(count, passes);
        return 0;
    }
    if (std::strcmp(benchCase, "longdata") == 0) {
        const int frames = 50;
        std::printf("chart longdata, %d values scrolled through a 10,000-value window, 800 x 600 GDI, %d frames\n",
                    count, frames);
        const LongDataResult r = MeasureLongData(count, 10000, frames);
        std::printf("window frame   %8.3f ms (%d screen points)\n", r.windowSeconds * 1e3, r.windowPoints);
        std::printf("whole 10,000   %8.3f ms (%d screen points)\n", r.wholeSeconds * 1e3, r.wholePoints);
        std::printf("ratio          %8.2f\n", r.wholeSeconds > 0.0 ? r.windowSeconds / r.wholeSeconds : 0.0);
        return 0;
    }
    if (std::strcmp(benchCase, "hover") == 0) {
        const int values = argc > 2 ? count : 100000;
        const int moves = 200;
        std::printf("chart hover, %d points, 800 x 600, %d mouse moves\n", values, moves);
        const HoverResult r = MeasureHover(values, moves);
        std::printf("hit test       %8.3f ms/move (%d of %d on a point)\n", r.hitSeconds * 1e3, r.pointHits, moves);
        std::printf("tooltip        %8.3f ms/move\n", r.tooltipSeconds * 1e3);
        return 0;
    }
    if (std::strcmp(benchCase, "surface") == 0) {
        const char* names[] = {"software engine on GDI", "OpenGL engine, bitmap mode, on GDI"};
        for (int kind = 0; kind < 2; ++kind) {
            std::printf("chart surface, 200 x 200 points, %s, 800 x 600\n", names[kind]);
            const SurfaceResult r = MeasureSurface(200, kind);
            if (r.triangles == 0) {
                std::printf("(no such engine here)\n");
                continue;
            }
            std::printf("triangles      %8d\n", r.triangles);
            std::printf("cut, project   %8.1f ms\n", r.cutSeconds * 1e3);
            std::printf("order (rotate) %8.1f ms\n", r.orderSeconds * 1e3);
            std::printf("first paint    %8.1f ms (order included)\n", r.firstSeconds * 1e3);
            std::printf("steady repaint %8.1f ms\n", r.repaintSeconds * 1e3);
        }
        return 0;
    }
    if (std::strcmp(benchCase, "trend") == 0) {
        const int order = argc > 2 ? std::max(1, std::min(6, atoi(argv[2]))) : 6;
        const int passes = 3;
        std::printf("chart trend, order %d over X from 1e6 to 1.95e7, 800 x 600, %d passes\n", order, passes);
        MeasureTrend(order, passes);
        return 0;
    }
    if (std::strcmp(benchCase, "points") != 0) {
        std::printf(
            "chartbench: unknown case \"%s\" (known: points, mapping, bars3d, line, longdata, hover, surface, "
            "trend)\n",
            benchCase);
        return 2;
    }
    std::printf("chart series, %d values added and read back\n", count);
    PrintPoints("point objects", MeasurePoints(false, count), count);
    PrintPoints("optimized", MeasurePoints(true, count), count);
    PrintPoints("virtual", MeasureVirtual(count), count);
    return 0;
}
