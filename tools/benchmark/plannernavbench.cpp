// Planner navigation benchmark: a planner of the library's own views over
// 10,000 appointments in 2024, a tenth of them daily series over the year,
// the rest single hours spread over its days. It times 52 week steps in the
// week view (each a new range, re-queried and sorted) and a switch to each
// of the five views (each re-queried and sorted for its range). A program,
// not a test: run it with tools/benchmark/run.sh plannernavbench.
#include <windows.h>

#include <afxwin.h>

#include <cstdio>

#include "BenchSupport.h"
#include "CQelPAppointment.h"
#include "CQelPAppointmentMultiStorage.h"
#include "CQelPAppointmentStorage.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerView.h"
#include "PlannerBenchSeries.h"

namespace {

const int kNavBenchAppointments = 10000;
const int kNavBenchSeriesEvery = 10;  // every tenth appointment is a daily series
const int kNavBenchWeeks = 52;
const int kNavBenchResource = 1;  // the one resource of the multi-resource storage

// One hour on a day of 2024.
CQelPAppointment* NewSingle(int index) {
    const COleDateTime start = COleDateTime(2024, 1, 1, 0, 0, 0) + COleDateTimeSpan(index % 366, 8 + index % 10, 0, 0);
    CString text;
    text.Format(L"Appointment %d", index);
    return new CQelPAppointment(start, start + COleDateTimeSpan(0, 1, 0, 0), text);
}

}  // namespace

int main() {
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    CWnd host;
    host.CreateEx(0, AfxRegisterWndClass(0), L"plannernavbench", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 800, NULL, NULL);
    // The multi-resource storage with one resource serves all five views.
    CQelPPlannerManagerCtrl planner(RUNTIME_CLASS(CQelPAppointmentMultiStorage));
    CQelPAppointmentBaseMultiStorage* pStorage = static_cast<CQelPAppointmentBaseMultiStorage*>(planner.GetStorage());
    pStorage->AddResource(kNavBenchResource, new CQelPAppointmentStorage, NULL);
    pStorage->SetCurrentResourceID(kNavBenchResource);
    planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 800), &host, 1);
    planner.SetNotifyParent(FALSE);

    const double t0 = Now();
    for (int i = 0; i < kNavBenchAppointments; i++)
        planner.AddAppointment(
            i % kNavBenchSeriesEvery == 0 ? NewBenchDailySeries(i, COleDateTime(2024, 12, 31, 0, 0, 0)) : NewSingle(i),
            FALSE, FALSE);
    const double tAdded = Now();

    planner.SetType(QelPlannerViewWeek, FALSE);
    planner.SetDate(COleDateTime(2024, 1, 1, 0, 0, 0), FALSE);
    int shown = 0;
    const double tWeeks0 = Now();
    for (int week = 1; week <= kNavBenchWeeks; week++) {
        planner.SetDate(COleDateTime(2024, 1, 1, 0, 0, 0) + COleDateTimeSpan(7 * week, 0, 0, 0), FALSE);
        shown += planner.GetQueryAppointmentsCount();
    }
    const double tWeeks = Now();

    std::printf("%d appointments (%d daily series) added in %.0f ms\n", kNavBenchAppointments,
                kNavBenchAppointments / kNavBenchSeriesEvery, (tAdded - t0) * 1000.0);
    std::printf("%d week steps: %.0f ms (%.1f ms a step, %d appointments shown in all)\n", kNavBenchWeeks,
                (tWeeks - tWeeks0) * 1000.0, (tWeeks - tWeeks0) * 1000.0 / kNavBenchWeeks, shown);
    static const wchar_t* const kNames[QelPlannerViewCount] = {L"day", L"work week", L"week", L"month",
                                                               L"multi-resource"};
    for (int type :
         {QelPlannerViewDay, QelPlannerViewWorkWeek, QelPlannerViewMonth, QelPlannerViewMulti, QelPlannerViewWeek}) {
        const double tType0 = Now();
        planner.SetType(type, FALSE);
        const double tType = Now();
        std::printf("%ls view: %.1f ms (%d appointments over %d days)\n", kNames[type], (tType - tType0) * 1000.0,
                    planner.GetQueryAppointmentsCount(), planner.GetViewDuration());
    }
    planner.DestroyWindow();
    host.DestroyWindow();
    return 0;
}
