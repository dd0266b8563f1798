// Chart benchmark. Case "points": 1,000,000 values added to a chart series and
// read back, in each storage mode the series has: point objects (one data
// point object a value, added one by one) and optimized (plain value arrays,
// added in one call); time per point for adding and for reading back, and the
// heap bytes per point while the series holds them. A series in virtual mode
// holds no points (adding answers -1): its values are computed at each X by
// the series' own hook, asked through its virtual formula, so its reading is
// the formula asked once per value. A program, not a test: run it with
// tools/benchmark/run.sh chartbench.
//   chartbench [points] [values]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BenchSupport.h"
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

}  // namespace

int main(int argc, char** argv) {
    const char* benchCase = argc > 1 ? argv[1] : "points";
    if (std::strcmp(benchCase, "points") != 0) {
        std::printf("chartbench: unknown case \"%s\" (known: points)\n", benchCase);
        return 2;
    }
    const int count = argc > 2 ? std::max(1000, atoi(argv[2])) : 1000000;
    std::printf("chart series, %d values added and read back\n", count);
    PrintPoints("point objects", MeasurePoints(false, count), count);
    PrintPoints("optimized", MeasurePoints(true, count), count);
    PrintPoints("virtual", MeasureVirtual(count), count);
    return 0;
}
