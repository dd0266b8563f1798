// Month view look benchmark: a month view of six weeks (42 days) holding
// 2,000 appointments (about 48 a day, each an hour long), in a 1000 x 800
// planner, painted into a memory DC in the console's theme 25 (the 2016
// look, style 0) and in theme 1 (the base look). It times one paint of the
// view in each look. A program, not a test: run it with
// tools/benchmark/run.sh monthlookbench.
#include <windows.h>

#include <afxwin.h>

#include <cstdio>

#include "BenchSupport.h"
#include "CQelPAppointment.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerView.h"
#include "CQelPVisualManager2016.h"

namespace {

const int kMonthBenchDays = 42;
const int kMonthBenchAppointments = 2000;
const int kMonthBenchPasses = 10;

// Milliseconds of one paint of the planner in the look installed.
double MonthPaintMs(CQelPPlannerManagerCtrl& planner) {
    CClientDC window(&planner);
    CDC dc;
    dc.CreateCompatibleDC(&window);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&window, 1000, 800);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    planner.DoPaint(&dc);  // the first paint builds the look's brushes and fonts
    const double t0 = Now();
    for (int pass = 0; pass < kMonthBenchPasses; pass++) planner.DoPaint(&dc);
    const double t1 = Now();
    dc.SelectObject(pOld);
    return (t1 - t0) * 1000.0 / kMonthBenchPasses;
}

}  // namespace

int main() {
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    CWnd host;
    host.CreateEx(0, AfxRegisterWndClass(0), L"monthlookbench", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 800, NULL, NULL);
    CQelPPlannerManagerCtrl planner;
    planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 800), &host, 1);
    planner.SetNotifyParent(FALSE);
    const COleDateTime first(2024, 2, 26, 0, 0, 0);  // a Monday: six weeks to 7 April
    for (int i = 0; i < kMonthBenchAppointments; i++) {
        const COleDateTime start =
            first + COleDateTimeSpan(i % kMonthBenchDays, 8 + (i / kMonthBenchDays) % 10, (i * 7) % 60, 0);
        CString text;
        text.Format(L"Appointment %d", i);
        planner.AddAppointment(new CQelPAppointment(start, start + COleDateTimeSpan(0, 1, 0, 0), text), FALSE, FALSE);
    }
    planner.SetType(QelPlannerViewMonth, FALSE);
    planner.SetDate(COleDateTime(2024, 3, 1, 0, 0, 0), FALSE);
    planner.QueryAppointments();
    planner.AdjustLayout(FALSE);

    CQelPVisualManager2016::SetStyle(0);
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2016));
    const double ms25 = MonthPaintMs(planner);
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    const double ms1 = MonthPaintMs(planner);

    std::printf("%d appointments over %d days (%d shown)\n", kMonthBenchAppointments, kMonthBenchDays,
                planner.GetQueryAppointmentsCount());
    std::printf("theme 25 (2016 look, style 0): %.1f ms a paint (%d passes)\n", ms25, kMonthBenchPasses);
    std::printf("theme 1 (base look): %.1f ms a paint (%d passes)\n", ms1, kMonthBenchPasses);
    planner.DestroyWindow();
    host.DestroyWindow();
    return 0;
}
