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
//   chartbench [points|mapping] [values]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BenchSupport.h"
#include "CQelPChartAxis.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVirtualFormula.h"
#include "CQelPChartVisualObject.h"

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
    if (std::strcmp(benchCase, "points") != 0) {
        std::printf("chartbench: unknown case \"%s\" (known: points, mapping)\n", benchCase);
        return 2;
    }
    std::printf("chart series, %d values added and read back\n", count);
    PrintPoints("point objects", MeasurePoints(false, count), count);
    PrintPoints("optimized", MeasurePoints(true, count), count);
    PrintPoints("virtual", MeasureVirtual(count), count);
    return 0;
}
