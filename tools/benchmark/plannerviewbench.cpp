// Planner view benchmark: a view of 5,000 appointments over seven days, laid
// out in a 1,000 x 800 planner window: the time of 1,000 hit tests spread
// over the view and of one drawing pass of every appointment into a memory
// bitmap. The view is a day view that places the appointments itself: each
// day column holds its appointments in rows of 16 pixels, scrolled so that
// every one is drawn. A program, not a
// test: run it with tools/benchmark/run.sh plannerviewbench.
#include <windows.h>

#include <afxwin.h>

#include <cstdio>

#include "BenchSupport.h"
#include "CQelPAppointment.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerView.h"
#include "CQelPPlannerViewDay.h"

namespace {

const int kBenchAppointments = 5000;
const int kBenchDays = 7;
const int kBenchHitTests = 1000;
const int kBenchRowHeight = 16;

// Days side by side; a day's appointments in rows of kBenchRowHeight, the
// column as tall as its rows need.
class BenchView : public CQelPPlannerViewDay {
public:
    COleDateTime CalculateDateStart(const COleDateTime& date) const override { return date; }
    void GetCaptionFormatStrings(CStringArray& formats) override { formats.Add(L"d"); }
    int AdjustLayout(CDC*, const CRect& rectClient) override {
        m_rectApps = rectClient;
        return 0;
    }
    int AdjustRects() override {
        const int width = m_rectApps.Width() / kBenchDays;
        for (int i = 0; i < kBenchDays; i++)
            m_ViewRects.Add(CRect(m_rectApps.left + i * width, m_rectApps.top, m_rectApps.left + (i + 1) * width,
                                  m_rectApps.bottom));
        return 0;
    }
    void AdjustAppointments() override {
        CQelPAppointmentArray* pApps = GetQueryAppointments();
        if (pApps == NULL || m_ViewRects.GetSize() != kBenchDays) return;
        int rows[kBenchDays] = {};
        for (INT_PTR i = 0; i < pApps->GetSize(); i++) {
            CQelPAppointment* pApp = pApps->GetAt(i);
            const int day = (int)(pApp->GetStart() - m_DateStart).GetDays();
            if (day < 0 || day >= kBenchDays) continue;
            const CRect& column = m_ViewRects[day];
            const int top = column.top + rows[day]++ * kBenchRowHeight;
            pApp->SetRectDraw(CRect(column.left, top, column.right, top + kBenchRowHeight));
            pApp->SetVisibleDraw(TRUE);
        }
    }
    void SetRange(const COleDateTime& first, const COleDateTime& last) {
        m_DateStart = first;
        m_DateEnd = last;
    }
    void OnPaint(CDC* pDC, const CRect& rect) override { OnDrawClient(pDC, rect); }
    void OnDrawClient(CDC* pDC, const CRect& rect) override { DrawAppointments(pDC, rect, COleDateTime()); }
    BOOL OnKeyDown(UINT, UINT, UINT) override { return FALSE; }
};

class BenchPlanner : public CQelPPlannerManagerCtrl {
public:
    CQelPPlannerView* CreateView(int nType) override {
        return nType == QelPlannerViewDay ? new BenchView : CQelPPlannerManagerCtrl::CreateView(nType);
    }
};

}  // namespace

int main() {
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    CWnd host;
    host.CreateEx(0, AfxRegisterWndClass(0), L"plannerviewbench", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 800, NULL, NULL);
    BenchPlanner planner;
    planner.SetDrawFlagsFromVisualManager(FALSE);
    planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 800), &host, 1);
    planner.SetShowScrollBars(FALSE);
    BenchView& view = *static_cast<BenchView*>(planner.GetCurrentView());
    const COleDateTime first(2024, 3, 4, 0, 0, 0);
    view.SetRange(first, first + COleDateTimeSpan(kBenchDays - 1, 0, 0, 0));

    const double t0 = Now();
    for (int i = 0; i < kBenchAppointments; i++) {
        const COleDateTime start = first + COleDateTimeSpan(i % kBenchDays, 8 + i % 10, (i * 7) % 60, 0);
        CString text;
        text.Format(L"Appointment %d", i);
        planner.AddAppointment(new CQelPAppointment(start, start + COleDateTimeSpan(0, 1, 0, 0), text), FALSE, FALSE);
    }
    planner.QueryAppointments();
    const double tAdded = Now();
    planner.AdjustLayout(FALSE);
    const double tLaidOut = Now();

    int hits = 0;
    for (int i = 0; i < kBenchHitTests; i++) {
        const CPoint point((i * 37) % 1000, (i * 53) % 800);
        if (view.HitTest(point) >= QelPlannerHitAppointment) hits++;
    }
    const double tHits = Now();

    // One drawing pass into a memory bitmap as tall as the tallest column.
    const int height = (kBenchAppointments / kBenchDays + 1) * kBenchRowHeight;
    CClientDC screen(&planner);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, 1000, height);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    const double tDraw0 = Now();
    view.OnPaint(&dc, CRect(0, 0, 1000, height));
    const double tDrawn = Now();
    dc.SelectObject(pOld);

    std::printf("%d appointments over %d days: added and queried %.0f ms, layout %.1f ms\n", kBenchAppointments,
                kBenchDays, (tAdded - t0) * 1000.0, (tLaidOut - tAdded) * 1000.0);
    std::printf("%d hit tests: %.1f ms (%.1f us each, %d on an appointment)\n", kBenchHitTests,
                (tHits - tLaidOut) * 1000.0, (tHits - tLaidOut) * 1e6 / kBenchHitTests, hits);
    std::printf("one drawing pass of every appointment: %.0f ms\n", (tDrawn - tDraw0) * 1000.0);
    planner.DestroyWindow();
    host.DestroyWindow();
    return 0;
}
