// Docking pane benchmark: a library frame with 50 docked panes in four
// groups, one behind a default slider at each edge (13 + 12 + 13 + 12 panes,
// each group split by inner sliders). It times the re-layout of all panes
// after the frame is resized (the frame's layout pass, every group laid into
// its area by its tree), and one slider release (an inner slider moved by 5
// pixels and back, its two neighbours resized and the group re-laid). A
// program, not a test: run it with tools/benchmark/run.sh panebench.
//   panebench [passes]
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchFrames.h"
#include "BenchSupport.h"
#include "CQelPBarContainerManager.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPFrameWnd.h"
#include "CQelPSlider.h"

namespace {
const int kPanes = 50;
}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(3, atoi(argv[1])) : 200;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    CQelPFrameWnd* pFrame = CreateBenchFrame("panebench");
    if (pFrame == NULL) return 1;
    pFrame->RecalcLayout();
    BenchPaneGroups groups;
    groups.Fill(pFrame, kPanes);
    CQelPSlider* pDefault = groups.panes[0]->GetDefaultSlider();
    CQelPBarContainerManager* pManager = pDefault != NULL ? pDefault->GetContainerManager() : NULL;
    if (pManager == NULL || pManager->Sliders.IsEmpty()) {
        printf("panebench: the left group was not built\n");
        return 1;
    }
    printf("%d panes in 4 groups, %d nodes in the left group; %d passes\n", kPanes, pManager->GetContainerCount(),
           passes);

    // The frame resized by 20 pixels and back: every group laid out again.
    double start = Now();
    for (int i = 0; i < passes; i++) {
        pFrame->SetWindowPos(NULL, 0, 0, (i % 2) == 0 ? 1220 : 1200, (i % 2) == 0 ? 920 : 900,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        pFrame->RecalcLayout();
    }
    const double relayout = (Now() - start) * 1000.0 / passes;

    // One release of the first inner slider of the left group, 5 pixels down and back.
    CQelPSlider* pSlider = (CQelPSlider*)pManager->Sliders.GetHead();
    start = Now();
    for (int i = 0; i < passes; i++) {
        CSize offset(0, (i % 2) == 0 ? 5 : -5);
        pSlider->MoveSlider(offset);
    }
    const double release = (Now() - start) * 1000.0 / passes;

    printf("%-28s %10.3f ms\n", "re-layout after a resize", relayout);
    printf("%-28s %10.3f ms\n", "slider release", release);
    pFrame->DestroyWindow();
    return 0;
}
