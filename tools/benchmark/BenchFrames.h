// The windows the benchmarks measure in: a plain host window for controls,
// the docking benchmarks' library frame of 1200 x 900 with docking at every
// edge, and docking panes laid in four groups, one at each edge behind its
// default slider.
#pragma once
#include <afxwin.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPFrameWnd.h"

// A top-level window (WS_POPUP and the styles given) titled with the
// program's name, to host the controls measured; false, said on the output,
// if it cannot be made.
inline bool CreateBenchHost(CWnd& host, const char* pszProgram, const CRect& rect, DWORD dwStyle = WS_POPUP) {
    if (host.CreateEx(0, AfxRegisterWndClass(0), CString(pszProgram), dwStyle, rect, NULL, 0)) return true;
    printf("%s: the host window cannot be created\n", pszProgram);
    return false;
}

// A hidden library frame of 1200 x 900 titled with the program's name,
// docking enabled at every edge; NULL, said on the output, if it cannot be
// made.
inline CQelPFrameWnd* CreateBenchFrame(const char* pszProgram) {
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    if (!pFrame->Create(NULL, CString(pszProgram), WS_OVERLAPPEDWINDOW, CRect(0, 0, 1200, 900))) {
        printf("%s: the frame cannot be created\n", pszProgram);
        return NULL;
    }
    pFrame->EnableDocking(CBRS_ALIGN_ANY);
    return pFrame;
}

// Docking panes in four groups, left, top, right and bottom: pane i (id
// 2000 + i) belongs to group i % 4. The first pane of a group docks at its
// edge, each next one below the group's last (left and right) or right of it
// (top and bottom). The panes live as long as this object.
class BenchPaneGroups {
public:
    static DWORD Alignment(int i) {
        static const DWORD alignments[] = {CBRS_ALIGN_LEFT, CBRS_ALIGN_TOP, CBRS_ALIGN_RIGHT, CBRS_ALIGN_BOTTOM};
        return alignments[i % 4];
    }
    // Pane i made on the frame, not docked yet.
    CQelPDockingControlBar* Create(CFrameWnd* pFrame, int i) {
        const DWORD dwAlignment = Alignment(i);
        const BOOL bVertGroup = (dwAlignment & CBRS_ORIENT_VERT) != 0;
        panes.push_back(std::make_unique<CQelPDockingControlBar>());
        CQelPDockingControlBar* pPane = panes.back().get();
        pPane->Create(L"Pane", pFrame, bVertGroup ? CRect(0, 0, 180, 60) : CRect(0, 0, 90, 120), TRUE, 2000 + i,
                      WS_CHILD | WS_VISIBLE | dwAlignment);
        pPane->SetEnabledAlignment(CBRS_ALIGN_ANY);
        return pPane;
    }
    // Docks pane i into its group, whose last pane it becomes.
    void Dock(CQelPDockingControlBar* pPane, int i) {
        CQelPDockingControlBar*& pLast = last[i % 4];
        if (pLast == NULL)
            pPane->DockToFrameWindow(Alignment(i));
        else
            pPane->DockToWindow(pLast, (Alignment(i) & CBRS_ORIENT_VERT) != 0 ? CBRS_ALIGN_BOTTOM : CBRS_ALIGN_RIGHT);
        pLast = pPane;
    }
    // Panes 0 to nPanes - 1 made and docked in turn.
    void Fill(CFrameWnd* pFrame, int nPanes) {
        for (int i = 0; i < nPanes; i++) Dock(Create(pFrame, i), i);
    }

    std::vector<std::unique_ptr<CQelPDockingControlBar>> panes;  // in the order made
    CQelPDockingControlBar* last[4] = {NULL, NULL, NULL, NULL};  // each group's last pane
};
