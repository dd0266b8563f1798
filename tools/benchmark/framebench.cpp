// Frame state benchmark: a library frame whose saved workspace state holds 20
// user-defined toolbars of 30 buttons each is created again and again: the
// window is made, the workspace state is loaded (the 20 toolbars are made,
// read from the registry and docked) and the frame is destroyed. The state
// goes below HKCU\Software\VarnholdBench\framestate, removed at the end. A
// program, not a test: run it with tools/benchmark/run.sh framebench.
//   framebench [passes]
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "BenchSupport.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPWorkspace.h"

namespace {

const int kBars = 20;
const int kButtons = 30;
const UINT kFirstId = 0xE900 - 100;

class CBenchApp : public CWinApp {
public:
    CBenchApp() : CWinApp(L"framebench") {}
};
CBenchApp g_app;

CQelPFrameWnd* MakeFrame() {
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    if (!pFrame->Create(NULL, L"framebench", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1200, 800))) return NULL;
    pFrame->EnableDocking(CBRS_ALIGN_ANY);
    pFrame->m_Impl.InitUserToolbars(NULL, kFirstId, kFirstId + kBars - 1);
    return pFrame;
}

}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    g_app.m_pszRegistryKey = L"VarnholdBench";
    g_app.m_pszProfileName = L"framestate";
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;

    // The saved state: 20 user toolbars with their buttons.
    CQelPFrameWnd* pFrame = MakeFrame();
    if (pFrame == NULL) {
        printf("framebench: the frame cannot be created\n");
        return 1;
    }
    for (int i = 0; i < kBars; i++) {
        CQelPToolBar* pBar = pFrame->m_Impl.CreateNewToolBar(L"User toolbar");
        if (pBar == NULL) {
            printf("framebench: user toolbar %d cannot be created\n", i);
            return 1;
        }
        for (int j = 0; j < kButtons; j++) pBar->InsertButton(CQelPToolbarButton(30000 + 100 * i + j, j % 16, L"Text"));
    }
    workspace.SaveFrameState(pFrame);
    pFrame->DestroyWindow();

    double tCreate = 0, tBest = 1e9;
    int nBars = 0;
    for (int p = 0; p < passes; p++) {
        const double t0 = Now();
        CQelPFrameWnd* pLoaded = MakeFrame();
        workspace.LoadFrameState(pLoaded);
        const double t = Now() - t0;
        nBars = (int)pLoaded->m_Impl.GetUserToolbars().GetCount();
        pLoaded->DestroyWindow();
        tCreate += t;
        tBest = std::min(tBest, t);
    }
    printf("framebench: %d passes, %d user toolbars of %d buttons restored per frame\n", passes, nBars, kButtons);
    printf("  create frame + load state: mean %.2f ms, best %.2f ms\n", 1000.0 * tCreate / passes, 1000.0 * tBest);
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\VarnholdBench\\framestate");
    ::RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\VarnholdBench\\framestate");
    return nBars == kBars ? 0 : 1;
}
