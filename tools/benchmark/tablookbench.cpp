// Tab looks benchmark: one paint of a tab window of 100 tabs (windowless
// tabs, labels "Document NNN.txt", tab 0 active, tab 1 hot) in each of the
// ten tab styles, into a 32-bit DIB section through the window's own paint
// path (WM_PRINTCLIENT), under the base look and under theme 25 (the 2016
// look, style 0). A program, not a test: run it with
// tools/benchmark/run.sh tablookbench.
//   tablookbench [passes]
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "BenchFrames.h"
#include "BenchSupport.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManager2016.h"
#include "DibCanvas.h"

namespace {

const int kTabs = 100;
const CRect kTabRect(0, 0, 1000, 200);

// A tab window whose hot tab the benchmark sets.
class BenchTabWnd : public CQelPTabWnd {
public:
    void SetHotTab(int iTab) { m_iHighlighted = iTab; }
};

// The mean and best paint of one style, in milliseconds; false when the tab
// window cannot be made.
bool MeasureStyle(CWnd& host, int nStyle, int passes, double& mean, double& best) {
    BenchTabWnd tab;
    if (!tab.Create(nStyle, kTabRect, &host, 100, CQelPBaseTabWnd::LOCATION_TOP)) return false;
    for (int i = 0; i < kTabs; i++) {
        CString strLabel;
        strLabel.Format(L"Document %03d.txt", i);
        tab.InsertTab(NULL, strLabel, i, (UINT)-1, FALSE);
    }
    tab.SetActiveTab(0);
    tab.SetHotTab(1);
    tab.RecalcLayout();
    CRect rectClient;
    tab.GetClientRect(&rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height());
    tab.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);  // fonts and pens made once
    double total = 0;
    best = 1e9;
    for (int p = 0; p < passes; p++) {
        const double t0 = Now();
        tab.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
        ::GdiFlush();
        const double ms = (Now() - t0) * 1000.0;
        total += ms;
        best = std::min(best, ms);
    }
    mean = total / passes;
    tab.DestroyWindow();
    Pump();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    CWnd host;
    if (!CreateBenchHost(host, "tablookbench", CRect(0, 0, kTabRect.Width() + 40, kTabRect.Height() + 40),
                         WS_POPUP | WS_VISIBLE))
        return 1;
    printf("tablookbench: %d tabs in a %d x %d tab window, %d passes\n", kTabs, kTabRect.Width(), kTabRect.Height(),
           passes);
    int nResult = 0;
    for (int nLook = 0; nLook < 2; nLook++) {
        if (nLook == 0) {
            CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
        } else {
            CQelPVisualManager2016::SetStyle(0);
            CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2016));
        }
        CQelPVisualManager::GetInstance();
        printf("%s:\n", nLook == 0 ? "base look" : "theme 25");
        for (int nStyle = 0; nStyle <= CQelPTabWnd::STYLE_CENTERED; nStyle++) {
            double mean = 0, best = 0;
            if (!MeasureStyle(host, nStyle, passes, mean, best)) {
                printf("  style %d: the tab window cannot be created\n", nStyle);
                nResult = 1;
                continue;
            }
            printf("  style %d: paint %.3f ms mean, %.3f ms best\n", nStyle, mean, best);
        }
    }
    host.DestroyWindow();
    return nResult;
}
