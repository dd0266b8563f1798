// Month and week view benchmark: 10,000 appointments in a 1,000 x 800
// planner, a fifth of them recurrence masters (half with a daily rule, half
// with a weekly rule on Monday, Wednesday and Friday) and the rest one-hour
// or, every tenth, three-day appointments spread over 2024. It times the
// query, the layout pass (placement of every appointment in its lines) and
// one paint into a memory DC of a 42-day month view and of a week view. A
// program, not a test: run it with tools/benchmark/run.sh monthviewbench.
#include <windows.h>

#include <afxwin.h>

#include <cstdio>

#include "BenchSupport.h"
#include "CQelPAppointment.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPRecurrence.h"
#include "CQelPRecurrenceRuleDaily.h"
#include "CQelPRecurrenceRuleWeekly.h"

namespace {

const int kMonthBenchAppointments = 10000;
const int kMonthBenchMasterEvery = 5;  // a fifth are masters
const int kMonthBenchPasses = 5;
const DWORD kMonthBenchMonWedFri = 1 | 4 | 16;

CQelPAppointment* NewBenchMaster(int index) {
    const COleDateTime first(2024, 1, 1, 0, 0, 0);
    const COleDateTime last(2024, 12, 31, 0, 0, 0);
    CQelPRecurrenceRuleDaily daily;
    CQelPRecurrenceRuleWeekly weekly;
    CQelPRecurrenceBaseRule* pRule = &daily;
    if (index % 2 != 0) {
        weekly.SetDays(kMonthBenchMonWedFri);
        pRule = &weekly;
    }
    pRule->SetDateStart(first + COleDateTimeSpan(index % 300, 0, 0, 0));
    pRule->SetTimeStart(COleDateTimeSpan(0, 8 + index % 10, 0, 0));
    pRule->SetTimeFinish(COleDateTimeSpan(0, 9 + index % 10, 0, 0));
    pRule->SetLimitType(QelRuleLimitDate);
    pRule->SetLimitDate(last);
    CQelPRecurrence* pRecurrence = new CQelPRecurrence;
    pRecurrence->SetRule(pRule);
    CQelPAppointment* pMaster = new CQelPAppointment;
    pMaster->SetRecurrence(pRecurrence);
    return pMaster;
}

// Query, layout and paint of the current view; prints the times.
void TimeView(CQelPPlannerManagerCtrl& planner, CDC& dc, const char* name) {
    const double t0 = Now();
    for (int pass = 0; pass < kMonthBenchPasses; pass++) planner.QueryAppointments();
    const double t1 = Now();
    for (int pass = 0; pass < kMonthBenchPasses; pass++) planner.AdjustLayout(FALSE);
    const double t2 = Now();
    for (int pass = 0; pass < kMonthBenchPasses; pass++) planner.DoPaint(&dc);
    const double t3 = Now();
    std::printf("%s (%d days, %d appointments shown): query %.1f ms, layout %.1f ms, paint %.1f ms a pass\n", name,
                planner.GetViewDuration(), planner.GetQueryAppointmentsCount(), (t1 - t0) * 1000.0 / kMonthBenchPasses,
                (t2 - t1) * 1000.0 / kMonthBenchPasses, (t3 - t2) * 1000.0 / kMonthBenchPasses);
}

}  // namespace

int main() {
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    CWnd host;
    host.CreateEx(0, AfxRegisterWndClass(0), L"monthviewbench", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 800, NULL, NULL);
    CQelPPlannerManagerCtrl planner;
    planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 800), &host, 1);
    planner.SetNotifyParent(FALSE);

    const COleDateTime year(2024, 1, 1, 0, 0, 0);
    const double tAdd0 = Now();
    for (int i = 0; i < kMonthBenchAppointments; i++) {
        if (i % kMonthBenchMasterEvery == 0) {
            planner.AddAppointment(NewBenchMaster(i / kMonthBenchMasterEvery), FALSE, FALSE);
            continue;
        }
        const COleDateTime start = year + COleDateTimeSpan(i % 366, 7 + i % 12, (i * 7) % 60, 0);
        const COleDateTimeSpan length = i % 10 == 1 ? COleDateTimeSpan(3, 0, 0, 0) : COleDateTimeSpan(0, 1, 0, 0);
        CString text;
        text.Format(L"Appointment %d", i);
        planner.AddAppointment(new CQelPAppointment(start, start + length, text), FALSE, FALSE);
    }
    const double tAdd = Now();
    std::printf("%d appointments added in %.1f ms\n", kMonthBenchAppointments, (tAdd - tAdd0) * 1000.0);

    CClientDC window(&planner);
    CDC dc;
    dc.CreateCompatibleDC(&window);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&window, 1000, 800);
    CBitmap* pOld = dc.SelectObject(&bitmap);

    planner.SetType(QelPlannerViewMonth, FALSE);
    planner.SetDateInterval(COleDateTime(2024, 3, 4, 0, 0, 0), COleDateTime(2024, 4, 14, 0, 0, 0), FALSE);
    TimeView(planner, dc, "month view");
    planner.SetType(QelPlannerViewWeek, FALSE);
    planner.SetDate(COleDateTime(2024, 3, 6, 0, 0, 0), FALSE);
    TimeView(planner, dc, "week view");

    dc.SelectObject(pOld);
    planner.DestroyWindow();
    host.DestroyWindow();
    return 0;
}
