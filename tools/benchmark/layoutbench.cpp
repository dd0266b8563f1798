// Docking layout benchmark: a library frame with 50 docking panes at its four
// edges, one group behind a default slider at each edge, where every third
// pane is joined to the pane before it as a tab (tabbed panes in the groups).
// It times saving the layout (every pane's own state and the archive value
// "DockingCBAndSliders"), loading it back (the archive read into the dock
// manager's loaded lists, with the groups' sliders and tabbed panes made) and
// applying it (the panes bound into their groups and tabs, the frame laid
// out). Of every ten panes one floats in a frame of its own and one is
// pinned away to the auto-hide strip of its edge; applying brings them back
// there. The layout goes below HKCU\Software\VarnholdBench\layout, which is
// removed at the end. A program, not a test: run it with
// tools/benchmark/run.sh layoutbench.
//   layoutbench [passes]
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchFrames.h"
#include "BenchSupport.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPFrameWnd.h"
#include "CQelPRegistry.h"

namespace {
const int kPanes = 50;
const wchar_t kProfile[] = L"Software\\VarnholdBench\\layout\\";
}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(3, atoi(argv[1])) : 50;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    CQelPFrameWnd* pFrame = CreateBenchFrame("layoutbench");
    if (pFrame == NULL) return 1;
    pFrame->m_dockManager.EnableAutoHidePanes(CBRS_ALIGN_ANY);
    pFrame->RecalcLayout();
    CQelPDockManager& manager = pFrame->m_dockManager;
    BenchPaneGroups groups;
    int nTabbed = 0, nFloating = 0, nPinned = 0;
    std::vector<CQelPDockingControlBar*> lstPinned;
    for (int i = 0; i < kPanes; i++) {
        CQelPDockingControlBar* pPane = groups.Create(pFrame, i);
        if (i % 10 == 9) {
            pPane->FloatControlBar(CRect(100 + 10 * i, 100 + 5 * i, 300 + 10 * i, 300 + 5 * i), 0, true);
            nFloating++;
            continue;
        }
        CQelPDockingControlBar*& pLast = groups.last[i % 4];
        if (pLast != NULL && (i / 4) % 3 == 2) {
            // Joined to the pane before it; the group goes on beside the tabbed pane.
            CQelPDockingControlBar* pTabbed = NULL;
            if (pPane->AttachToTabWnd(pLast, 0, TRUE, &pTabbed) != NULL) nTabbed++;
            if (pTabbed != NULL) pLast = pTabbed;
            continue;
        }
        groups.Dock(pPane, i);
        if (i % 10 == 4) lstPinned.push_back(pPane);
    }
    for (CQelPDockingControlBar* pPane : lstPinned)
        if (pPane->SetAutoHideMode(TRUE, pPane->GetCurrentAlignment(), NULL, FALSE) != NULL) nPinned++;
    printf("%d panes at 4 edges, %d of them joined as tabs, %d floating, %d pinned away; %d passes\n", kPanes, nTabbed,
           nFloating, nPinned, passes);

    double start = Now();
    BOOL bSaved = TRUE;
    for (int i = 0; i < passes; i++) bSaved = manager.SaveState(kProfile, 0) && bSaved;
    const double save = (Now() - start) * 1000.0 / passes;
    if (!bSaved) {
        printf("layoutbench: the layout was not saved\n");
        return 1;
    }

    double load = 0, apply = 0;
    for (int i = 0; i < passes; i++) {
        start = Now();
        const BOOL bLoaded = manager.LoadState(kProfile, 0);
        load += Now() - start;
        if (!bLoaded) {
            printf("layoutbench: the layout was not loaded\n");
            return 1;
        }
        start = Now();
        manager.ApplyLoadedState();
        apply += Now() - start;
        // The floating frames the panes left close on their posted check.
        MSG msg;
        while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
    }

    // The panes' own registry states alone, a part of the load.
    start = Now();
    for (int i = 0; i < passes; i++)
        for (auto& p : groups.panes) p->LoadState(kProfile, -1, (UINT)-1);
    const double own = (Now() - start) * 1000.0 / passes;

    printf("%-28s %10.3f ms\n", "save", save);
    printf("%-28s %10.3f ms\n", "panes' own states (of load)", own);
    printf("%-28s %10.3f ms\n", "load", load * 1000.0 / passes);
    printf("%-28s %10.3f ms\n", "apply", apply * 1000.0 / passes);
    {
        CQelPRegistryHolder holder;
        if (CQelPRegistry* pReg = holder.Create(FALSE, FALSE)) pReg->DeleteKey(L"Software\\VarnholdBench\\layout");
    }
    pFrame->DestroyWindow();
    return 0;
}
