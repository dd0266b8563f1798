// Tasks pane benchmark: one page of 200 groups of 20 links each in a pane of
// 260 x 600 pixels (a child of a hidden host window) in the base look. It
// times the layout of the whole page (RecalcAll without a redraw: the areas,
// the measuring pass of the scroll range and the storing pass), the paint of
// the pane into a 32-bit DIB section (its off-screen pass over every group),
// and scrolling 100 lines down with the scroll buttons' row steps (each a
// WM_VSCROLL line step: the areas, the layout and a redraw). A
// program, not a test: run it with tools/benchmark/run.sh taskspanebench.
//   taskspanebench [passes]
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "BenchSupport.h"
#include "CQelPTasksPane.h"
#include "DibCanvas.h"

namespace {

const int kGroups = 200;
const int kTasksPerGroup = 20;
const int kScrollLines = 100;
const int kPaneWidth = 260;
const int kPaneHeight = 600;

}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    CWnd host;
    if (!host.CreateEx(0, AfxRegisterWndClass(0), L"taskspanebench", WS_POPUP, CRect(0, 0, kPaneWidth, kPaneHeight),
                       NULL, 0)) {
        printf("taskspanebench: no host window\n");
        return 1;
    }
    CQelPTasksPane pane;
    if (!pane.Create(L"Tasks", &host, CRect(0, 0, kPaneWidth, kPaneHeight), FALSE, 1,
                     WS_CHILD | WS_VISIBLE | CBRS_LEFT)) {
        printf("taskspanebench: the pane was not created\n");
        return 1;
    }
    for (int g = 0; g < kGroups; g++) {
        CString strGroup;
        strGroup.Format(L"Group %d", g);
        const int nGroup = pane.AddGroup(strGroup);
        for (int t = 0; t < kTasksPerGroup; t++) pane.AddTask(nGroup, L"Block the address range", -1, 1000 + t);
    }
    pane.RecalcAll(FALSE);
    printf("%d groups x %d tasks, %d rows of %d px to scroll; %d passes\n", kGroups, kTasksPerGroup,
           pane.GetScrollMax(), pane.GetRowHeight(), passes);
    fflush(stdout);

    double start = Now();
    for (int i = 0; i < passes; i++) pane.RecalcAll(FALSE);
    const double layout = (Now() - start) * 1000.0 / passes;

    DibCanvas canvas(kPaneWidth, kPaneHeight);
    CDC* pDC = CDC::FromHandle(canvas.dc());
    start = Now();
    for (int i = 0; i < passes; i++) pane.DoPaint(pDC);
    const double paint = (Now() - start) * 1000.0 / passes;

    start = Now();
    for (int n = 0; n < kScrollLines; n++) pane.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    const double scroll = (Now() - start) * 1000.0;
    const int nOffset = pane.GetScrollRowOffset();

    printf("%-36s %10.3f ms\n", "layout of the page", layout);
    printf("%-36s %10.3f ms\n", "paint of the pane", paint);
    printf("%-36s %10.3f ms (%.3f ms a line; offset %d rows)\n", "scrolling 100 lines", scroll, scroll / kScrollLines,
           nOffset);
    pane.DestroyWindow();
    host.DestroyWindow();
    return 0;
}
