// Planner print benchmark: the day print of 500 overlapping timed
// appointments (each an hour long, starting a minute and a half after the one
// before from 08:00) and the month print of 35 days holding 3,000
// appointments (every third over two to four days), each on a page of
// 2,480 x 3,508 pixels at 300 pixels per inch (a DIB with the printing flag:
// the machine has no printer). It times the job's beginning (query and
// fonts), the first page (layout and drawing) and a page drawn again as a
// preview repaints it. A program, not a test: run it with
// tools/benchmark/run.sh plannerprintbench.
#include <windows.h>

#include <afxdlgs.h>
#include <afxwin.h>

#include <cstdio>

#include "BenchSupport.h"
#include "CQelPAppointment.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerPrintDay.h"
#include "CQelPPlannerPrintMonth.h"

namespace {

const int kPrintBenchAppointments = 500;
const int kPrintBenchPageWidth = 2480;
const int kPrintBenchPageHeight = 3508;
const int kPrintBenchPasses = 5;
const int kPrintBenchMonthAppointments = 3000;
const int kPrintBenchMonthDays = 35;

int PrintBenchPrinterPixels(HDC, int) { return 300; }

struct PrintBenchTimes {
    double begin = 0, first = 0, again = 0;
};

// Prints the planner's current view with a fresh print object of the class
// on the page, pass after pass.
PrintBenchTimes TimePrint(CRuntimeClass* pClass, CQelPPlannerManagerCtrl& planner, CDC& dc) {
    PrintBenchTimes times;
    for (int pass = 0; pass < kPrintBenchPasses; pass++) {
        CPrintInfo info;
        info.m_rectDraw.SetRect(100, 100, kPrintBenchPageWidth - 100, kPrintBenchPageHeight - 100);
        info.m_nCurPage = 1;
        dc.PatBlt(0, 0, kPrintBenchPageWidth, kPrintBenchPageHeight, WHITENESS);
        CQelPPlannerPrint* pPrint = static_cast<CQelPPlannerPrint*>(pClass->CreateObject());
        const double t0 = Now();
        pPrint->OnBeginPrinting(&dc, &info, &planner);
        const double t1 = Now();
        pPrint->OnPrint(&dc, &info);
        ::GdiFlush();
        const double t2 = Now();
        pPrint->OnPrint(&dc, &info);
        ::GdiFlush();
        const double t3 = Now();
        delete pPrint;
        times.begin += (t1 - t0) * 1000.0 / kPrintBenchPasses;
        times.first += (t2 - t1) * 1000.0 / kPrintBenchPasses;
        times.again += (t3 - t2) * 1000.0 / kPrintBenchPasses;
    }
    return times;
}

}  // namespace

int main() {
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    CWnd host;
    host.CreateEx(0, AfxRegisterWndClass(0), L"plannerprintbench", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, NULL, NULL);
    CQelPPlannerManagerCtrl planner;
    planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 600), &host, 1);
    planner.SetNotifyParent(FALSE);
    const COleDateTime day(2024, 3, 5, 0, 0, 0);
    planner.SetDateInterval(day, day, FALSE);
    for (int i = 0; i < kPrintBenchAppointments; i++) {
        const COleDateTime start = day + COleDateTimeSpan(0, 8, 0, 90 * i);
        CString text;
        text.Format(L"Appointment %d", i);
        planner.AddAppointment(new CQelPAppointment(start, start + COleDateTimeSpan(0, 1, 0, 0), text), FALSE, FALSE);
    }
    planner.QueryAppointments();
    CQelPPlannerPrint::SetLogPixelsSource(PrintBenchPrinterPixels);

    CClientDC window(&planner);
    CDC dc;
    dc.CreateCompatibleDC(&window);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = kPrintBenchPageWidth;
    bmi.bmiHeader.biHeight = kPrintBenchPageHeight;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = NULL;
    HBITMAP hPage = ::CreateDIBSection(window.GetSafeHdc(), &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hPage);
    dc.m_bPrinting = TRUE;

    const PrintBenchTimes dayTimes = TimePrint(RUNTIME_CLASS(CQelPPlannerPrintDay), planner, dc);

    // The month: 3,000 appointments over 35 days from Monday 26 February
    // 2024, every third lasting two to four days.
    planner.RemoveAllAppointments(FALSE);
    const COleDateTime monthStart(2024, 2, 26, 0, 0, 0);
    for (int i = 0; i < kPrintBenchMonthAppointments; i++) {
        const COleDateTime start = monthStart + COleDateTimeSpan(i % kPrintBenchMonthDays, 7 + i % 11, (i * 7) % 60, 0);
        const COleDateTimeSpan length =
            i % 3 == 0 ? COleDateTimeSpan(2 + (i / 3) % 3, 0, 0, 0) : COleDateTimeSpan(0, 1, 0, 0);
        CString text;
        text.Format(L"Appointment %d", i);
        planner.AddAppointment(new CQelPAppointment(start, start + length, text), FALSE, FALSE);
    }
    // The day view shows one day: the month print takes the five weeks of its month.
    planner.QueryAppointments();
    const PrintBenchTimes monthTimes = TimePrint(RUNTIME_CLASS(CQelPPlannerPrintMonth), planner, dc);

    dc.m_bPrinting = FALSE;
    ::SelectObject(dc.GetSafeHdc(), hOld);
    ::DeleteObject(hPage);

    std::printf("day print of %d overlapping appointments on %d x %d pixels\n", kPrintBenchAppointments,
                kPrintBenchPageWidth, kPrintBenchPageHeight);
    std::printf("begin: %.1f ms, first page (layout and drawing): %.1f ms, page again: %.1f ms (%d passes)\n",
                dayTimes.begin, dayTimes.first, dayTimes.again, kPrintBenchPasses);
    std::printf("month print of %d days holding %d appointments (a third over several days)\n", kPrintBenchMonthDays,
                kPrintBenchMonthAppointments);
    std::printf("begin: %.1f ms, first page (layout and drawing): %.1f ms, page again: %.1f ms (%d passes)\n",
                monthTimes.begin, monthTimes.first, monthTimes.again, kPrintBenchPasses);
    planner.DestroyWindow();
    host.DestroyWindow();
    return 0;
}
