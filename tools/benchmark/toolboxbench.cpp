// Toolbox benchmark: a toolbox in a tasks pane with 50 pages of 100 tools
// each (list mode, labels of a few words): the filter set to one letter
// (every page's tools tested, the groups sized again and the pane laid out),
// the filter cleared again, and a two-letter filter that drops most pages. A
// program, not a test: run it with tools/benchmark/run.sh toolboxbench.
//   toolboxbench [passes]
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "BenchFrames.h"
#include "BenchSupport.h"
#include "CQelPAnimationManager.h"
#include "CQelPToolBoxEx.h"
#include "CQelPToolBoxPage.h"

namespace {

const int kBenchPages = 50;
const int kBenchToolsPerPage = 100;
const CSize kBenchClient(300, 900);

// "Tool <n> <word> <word>": words cycle so that letters match unevenly.
void BenchLabels(int nPage, CStringArray& tools) {
    static const LPCTSTR words[] = {L"Button", L"Edit", L"List", L"Combo", L"Slider", L"Progress", L"Tab", L"Tree"};
    tools.RemoveAll();
    for (int i = 0; i < kBenchToolsPerPage; i++) {
        CString strLabel;
        strLabel.Format(L"Tool %d %s %s", nPage * kBenchToolsPerPage + i, words[(nPage + i) % 8], words[i % 5]);
        tools.Add(strLabel);
    }
}

// Milliseconds per filter change, averaged over the passes.
double TimeFilter(CQelPToolBoxEx& pane, LPCTSTR lpszFilter, int passes) {
    const double t0 = Now();
    for (int i = 0; i < passes; i++) {
        pane.SetFilterText(lpszFilter);
        pane.SetFilterText(NULL);
    }
    return (Now() - t0) * 1000.0 / passes;
}

}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    CQelPAnimationManager::SetAnimationSupport(0);
    CWnd host;
    if (!CreateBenchHost(host, "toolboxbench", CRect(CPoint(0, 0), kBenchClient))) return 1;
    CQelPToolBoxEx pane;
    if (!pane.Create(L"Toolbox", &host, CRect(CPoint(0, 0), kBenchClient), FALSE, 1, WS_CHILD | WS_VISIBLE | CBRS_LEFT))
        return 1;

    double t0 = Now();
    CStringArray tools;
    for (int nPage = 0; nPage < kBenchPages; nPage++) {
        BenchLabels(nPage, tools);
        CString strTitle;
        strTitle.Format(L"Page %d", nPage + 1);
        if (pane.AddToolsPage(strTitle, 0, CSize(16, 16), tools) < 0) return 1;
    }
    const double build = (Now() - t0) * 1000.0;

    // One letter that most labels hold ("T" of "Tool") and one that few do.
    const double common = TimeFilter(pane, L"t", passes);
    const double rare = TimeFilter(pane, L"g", passes);
    pane.SetFilterText(L"xq");
    const int nLeft = pane.GetPageCount(TRUE);
    t0 = Now();
    pane.SetFilterText(L"g");
    const double one = (Now() - t0) * 1000.0;
    const int nMatching = pane.GetPageCount(TRUE);
    pane.SetFilterText(NULL);

    printf("toolbox ex of %d pages of %d tools in %d x %d, %d passes\n", kBenchPages, kBenchToolsPerPage,
           (int)kBenchClient.cx, (int)kBenchClient.cy, passes);
    printf("pages built                              %10.1f ms\n", build);
    printf("filter \"t\" set and cleared (all match)   %10.1f ms\n", common);
    printf("filter \"g\" set and cleared              %10.1f ms\n", rare);
    printf("filter \"g\" set alone (%2d pages match)   %10.1f ms\n", nMatching, one);
    printf("pages left by \"xq\"                      %10d\n", nLeft);

    pane.DestroyWindow();
    host.DestroyWindow();
    return 0;
}
