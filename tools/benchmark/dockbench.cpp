// Docking benchmark: a library frame with 50 fixed bars (120 x 26 pixels,
// like small toolbars) docked on its four dock bars, three to a row. It
// times one layout pass of the dock manager (every edge entry sized, its rows
// refitted and moved in one deferred positioning), one RelayoutAll (every
// bar told, then the pass), and one step of an immediate drag of a bar along
// its row (5 pixels to and fro, its neighbours pushed and pulled back). A
// program, not a test: run it with tools/benchmark/run.sh dockbench.
//   dockbench [passes]
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchFrames.h"
#include "BenchSupport.h"
#include "CQelPControlBar.h"
#include "CQelPDockBar.h"
#include "CQelPDockBarRow.h"
#include "CQelPDockManager.h"
#include "CQelPFrameWnd.h"

namespace {

const int kBars = 50;
const int kBarsPerRow = 3;
const int kLength = 120;
const int kThickness = 26;

// A bar of a fixed size along and across its row.
class CFixedBar : public CQelPControlBar {
public:
    CSize CalcFixedLayout(BOOL, BOOL bHorz) override {
        return bHorz ? CSize(kLength, kThickness) : CSize(kThickness, kLength);
    }
    void GetMinSize(CSize& size) const override {
        size = IsHorizontal() ? CSize(30, kThickness) : CSize(kThickness, 30);
    }
    BOOL IsResizable() const override { return FALSE; }
};

}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(3, atoi(argv[1])) : 200;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    CQelPFrameWnd* pFrame = CreateBenchFrame("dockbench");
    if (pFrame == NULL) return 1;
    CQelPDockManager& manager = pFrame->m_dockManager;
    const DWORD alignments[] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};
    std::vector<std::unique_ptr<CFixedBar>> bars;
    for (int i = 0; i < kBars; i++) {
        bars.push_back(std::make_unique<CFixedBar>());
        CFixedBar* pBar = bars.back().get();
        pBar->Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), pFrame, 1000 + i);
        pBar->SetEnabledAlignment(CBRS_ALIGN_ANY);
        const DWORD dwAlignment = alignments[i % 4];
        CQelPDockBar* pDockBar = manager.FindDockBar(dwAlignment, TRUE);
        const int nOnBar = i / 4;
        if (nOnBar % kBarsPerRow == 0) {
            manager.AttachBarToDockSite(pBar, pDockBar->GetDockBarID(), NULL);  // a new row
            continue;
        }
        // Into the last row, behind the bars there.
        const int nRowOffset = pDockBar->GetThickness() - kThickness;
        const int nAlong = (nOnBar % kBarsPerRow) * (kLength + 8);
        CRect rect = pDockBar->IsHorizontal() ? CRect(CPoint(nAlong, nRowOffset + 1), CSize(kLength, kThickness))
                                              : CRect(CPoint(nRowOffset + 1, nAlong), CSize(kThickness, kLength));
        pDockBar->ClientToScreen(&rect);
        manager.AttachBarToDockSite(pBar, pDockBar->GetDockBarID(), &rect);
    }
    int nRows = 0;
    for (DWORD dwAlignment : alignments) nRows += (int)manager.FindDockBar(dwAlignment, TRUE)->GetRows().GetCount();
    printf("%d bars of %d x %d on 4 dock bars in %d rows; %d passes\n", kBars, kLength, kThickness, nRows, passes);

    double start = Now();
    for (int i = 0; i < passes; i++) manager.RecalcDockLayout(NULL);
    const double layout = (Now() - start) * 1000.0 / passes;

    start = Now();
    for (int i = 0; i < passes; i++) manager.RelayoutAll();
    const double relayout = (Now() - start) * 1000.0 / passes;

    // The first bar of the top dock bar's first row, dragged 5 pixels into its
    // neighbour and back.
    CQelPDockBar* pTop = manager.FindDockBar(CBRS_ALIGN_TOP, TRUE);
    CFixedBar* pDragged = bars[0].get();
    start = Now();
    for (int i = 0; i < passes; i++) pTop->MoveBarByOffset(pDragged, 0, (i % 2) == 0 ? 5 : -5, 0);
    const double drag = (Now() - start) * 1000.0 / passes;

    printf("%-24s %10.3f ms\n", "layout pass", layout);
    printf("%-24s %10.3f ms\n", "RelayoutAll", relayout);
    printf("%-24s %10.3f ms\n", "in-row drag step", drag);
    pFrame->DestroyWindow();
    return 0;
}
