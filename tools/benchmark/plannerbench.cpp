// Planner storage benchmark: 100 and 10,000 recurring appointments, each a
// daily series over five years (2024-2028), queried for a 35-day range in the
// first month and in the last month of the series. A query expands every
// series for the range, so its cost grows with the masters and with the days
// the rules walk from their start to the range. A program, not a test: run it
// with tools/benchmark/run.sh plannerbench.
#include <windows.h>

#include <cstdio>

#include "BenchSupport.h"
#include "CQelPAppointment.h"
#include "CQelPAppointmentStorage.h"
#include "PlannerBenchSeries.h"

namespace {

// Milliseconds per query of the range and the occurrences it made.
double TimeQuery(CQelPAppointmentStorage& storage, const COleDateTime& from, int& found) {
    const COleDateTime to = from + COleDateTimeSpan(35, 0, 0, 0);
    int runs = 0;
    const double t0 = Now();
    do {
        CQelPAppointmentArray result;
        storage.Query(result, from, to);
        found = static_cast<int>(result.GetSize());
        for (INT_PTR i = 0; i < result.GetSize(); i++) delete result[i];
        runs++;
    } while (Now() - t0 < 1.0 && runs < 1000);
    return (Now() - t0) * 1000.0 / runs;
}

}  // namespace

int main() {
    const COleDateTime first(2024, 1, 1, 0, 0, 0);
    const COleDateTime last(2028, 11, 26, 0, 0, 0);
    for (int masters : {100, 10000}) {
        CQelPAppointmentStorage storage;
        for (int i = 0; i < masters; i++) storage.Add(NewBenchDailySeries(i, COleDateTime(2028, 12, 31, 0, 0, 0)));
        int foundFirst = 0, foundLast = 0;
        const double msFirst = TimeQuery(storage, first, foundFirst);
        const double msLast = TimeQuery(storage, last, foundLast);
        std::printf(
            "%5d masters: first month %.2f ms (%d occurrences), last month %.2f ms (%d occurrences), "
            "last/first %.1f\n",
            masters, msFirst, foundFirst, msLast, foundLast, msLast / msFirst);
    }
    return 0;
}
