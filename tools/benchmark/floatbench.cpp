// Floating pane benchmark: a library frame with 50 docked panes in four
// groups (one default slider at each edge) and one pane floating in its mini
// frame. It times one drag step of the floating frame (the frame moved by the
// cursor, the dock manager's hover check under the cursor over the docked
// panes), one expected-rectangle search of the drag outline and one drag
// step in smart-docking mode (markers and central group). A program,
// not a test: run it with tools/benchmark/run.sh floatbench.
//   floatbench [passes]
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchFrames.h"
#include "BenchSupport.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "QelThemeTable.h"

namespace {
const int kPanes = 50;
}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(3, atoi(argv[1])) : 200;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    CQelPFrameWnd* pFrame = CreateBenchFrame("floatbench");
    if (pFrame == NULL) return 1;
    pFrame->m_dockManager.EnabledDockAlignment = CBRS_ALIGN_ANY;
    pFrame->ShowWindow(SW_SHOWNOACTIVATE);
    pFrame->RecalcLayout();
    BenchPaneGroups groups;
    groups.Fill(pFrame, kPanes);
    CQelPDockingControlBar floating;
    floating.Create(L"Floating", pFrame, CRect(0, 0, 200, 200), TRUE, 3000, WS_CHILD | WS_VISIBLE | CBRS_LEFT);
    floating.SetEnabledAlignment(CBRS_ALIGN_ANY);
    floating.DockToFrameWindow(CBRS_ALIGN_LEFT);
    floating.FloatControlBar(CRect(500, 400, 700, 600), 0, true);
    CQelPMiniFrameWnd* pMiniFrame = floating.GetParentMiniFrame(TRUE);
    if (pMiniFrame == NULL) {
        printf("floatbench: the pane does not float\n");
        return 1;
    }
    printf("%d docked panes, one floating; %d passes\n", kPanes, passes);

    // One drag step: the cursor moves over the docked panes (away from every
    // edge strip, so that the frame keeps floating) and the frame follows.
    CRect rectInner = pFrame->m_dockManager.InnerDockRect;
    pFrame->ClientToScreen(&rectInner);
    const CPoint ptBase(rectInner.CenterPoint());
    double start = Now();
    for (int i = 0; i < passes; i++) {
        const CPoint pt(ptBase.x + ((i % 2) == 0 ? 7 : -7), ptBase.y);
        ::SetCursorPos(pt.x, pt.y);
        pMiniFrame->SetWindowPos(NULL, pt.x - 20, pt.y - 8, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        pFrame->m_dockManager.OnMoveMiniFrame(pMiniFrame);
    }
    const double step = (Now() - start) * 1000.0 / passes;

    // The outline's search for where the frame would land.
    start = Now();
    for (int i = 0; i < passes; i++) {
        CRect rect;
        BOOL bDrawTab = FALSE;
        CQelPDockingControlBar* pTarget = NULL;
        pFrame->m_dockManager.FindDockTargetWhileDragging(pMiniFrame, CPoint(rectInner.left + 3, ptBase.y), rect,
                                                          bDrawTab, &pTarget);
    }
    const double search = (Now() - start) * 1000.0 / passes;

    // The same step in smart-docking mode through the frame's own mouse
    // handling: the markers test the cursor and the central group follows
    // the docked pane under it (the frame moves, nothing is highlighted).
    CQelPDockManager::SetDockingMode(QelDockingSmart, 1);
    CRect rectPane;
    groups.last[0]->GetWindowRect(&rectPane);
    const CPoint ptPane(rectPane.CenterPoint().x, rectPane.bottom - 12);
    CRect rectFrame;
    pMiniFrame->GetWindowRect(&rectFrame);
    CPoint ptPress(rectFrame.left + 40, rectFrame.top + 8);
    ::SetCursorPos(ptPress.x, ptPress.y);
    pMiniFrame->ScreenToClient(&ptPress);
    pMiniFrame->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptPress.x, ptPress.y));
    start = Now();
    for (int i = 0; i < passes; i++) {
        const CPoint pt(ptPane.x + ((i % 2) == 0 ? 7 : -7), ptPane.y);
        ::SetCursorPos(pt.x, pt.y);
        pMiniFrame->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, 0);
    }
    const double smartStep = (Now() - start) * 1000.0 / passes;
    const BOOL bShown = pFrame->m_dockManager.IsSmartDockingShown();
    pMiniFrame->SendMessage(WM_CANCELMODE);

    printf("%-28s %10.3f ms\n", "drag step of the frame", step);
    printf("%-28s %10.3f ms\n", "expected-rectangle search", search);
    printf("%-28s %10.3f ms%s\n", "smart-docking drag step", smartStep, bShown ? "" : " (markers not shown!)");
    pFrame->DestroyWindow();
    return 0;
}
