// Day view benchmark: a five-day day view holding 200 overlapping timed
// appointments a day (each an hour long, starting three minutes after the
// one before from 08:00), in a 1000 x 800 planner. It times the layout pass
// (geometry, placement of the 1,000 appointments side by side, visibility
// and up and down icons) and one paint of the view into a memory DC. A
// program, not a test: run it with tools/benchmark/run.sh dayviewbench.
#include <windows.h>

#include <afxwin.h>

#include <cstdio>

#include "BenchSupport.h"
#include "CQelPAppointment.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerView.h"

namespace {

const int kDayBenchDays = 5;
const int kDayBenchPerDay = 200;
const int kDayBenchPasses = 10;

}  // namespace

int main() {
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    CWnd host;
    host.CreateEx(0, AfxRegisterWndClass(0), L"dayviewbench", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 800, NULL, NULL);
    CQelPPlannerManagerCtrl planner;
    planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 800), &host, 1);
    planner.SetNotifyParent(FALSE);
    const COleDateTime monday(2024, 3, 4, 0, 0, 0);
    planner.SetDateInterval(monday, monday + COleDateTimeSpan(kDayBenchDays - 1, 0, 0, 0), FALSE);

    for (int day = 0; day < kDayBenchDays; day++) {
        for (int i = 0; i < kDayBenchPerDay; i++) {
            const COleDateTime start = monday + COleDateTimeSpan(day, 8, 3 * i, 0);
            CString text;
            text.Format(L"Appointment %d of day %d", i, day);
            planner.AddAppointment(new CQelPAppointment(start, start + COleDateTimeSpan(0, 1, 0, 0), text), FALSE,
                                   FALSE);
        }
    }
    planner.QueryAppointments();

    const double tLayout0 = Now();
    for (int pass = 0; pass < kDayBenchPasses; pass++) planner.AdjustLayout(FALSE);
    const double tLayout = Now();

    CClientDC window(&planner);
    CDC dc;
    dc.CreateCompatibleDC(&window);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&window, 1000, 800);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    const double tPaint0 = Now();
    for (int pass = 0; pass < kDayBenchPasses; pass++) planner.DoPaint(&dc);
    const double tPaint = Now();
    dc.SelectObject(pOld);

    std::printf("%d appointments over %d days (%d shown)\n", kDayBenchDays * kDayBenchPerDay, kDayBenchDays,
                planner.GetQueryAppointmentsCount());
    std::printf("layout: %.1f ms a pass (%d passes)\n", (tLayout - tLayout0) * 1000.0 / kDayBenchPasses,
                kDayBenchPasses);
    std::printf("paint: %.1f ms a pass (%d passes)\n", (tPaint - tPaint0) * 1000.0 / kDayBenchPasses, kDayBenchPasses);
    planner.DestroyWindow();
    host.DestroyWindow();
    return 0;
}
