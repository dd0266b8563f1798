// MDI tab benchmark: a library MDI frame with 50 document children spread
// over four tab groups side by side. Measured: one synchronisation of the
// groups with the children (labels renamed between passes so that every tab
// changes), one save of the tab layout to the registry, the children closed,
// and one load of the layout (every child reopened into its group). The layout goes below
// HKCU\Software\VarnholdBench\mditabs, removed at the end. A program, not a
// test: run it with tools/benchmark/run.sh mdibench.
//   mdibench [passes]
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "BenchSupport.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPTabWnd.h"
#include "MDITestFrames.h"

namespace {

const int kChildren = 50;
const int kGroups = 4;

class CBenchApp : public CWinApp {
public:
    CBenchApp() : CWinApp(L"mdibench") {}
};
CBenchApp g_app;

// A document child with a label that changes from pass to pass.
class PassChild : public DocumentChild {
public:
    int m_nPass = 0;
    void GetTabInfo(CString& strLabel, CString& strToolTip, HICON& hIcon, BOOL& bOwnIcon) override {
        CQelPMDIChildWnd::GetTabInfo(strLabel, strToolTip, hIcon, bOwnIcon);
        strLabel.Format(L"%s (%d)", (LPCTSTR)m_strDocument, m_nPass);
    }
};

// A frame that reopens a document by making a child for it.
using BenchFrame = DocumentFrame<PassChild>;

}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    g_app.m_pszRegistryKey = L"VarnholdBench";
    g_app.m_pszProfileName = L"mditabs";

    BenchFrame* pFrame = new BenchFrame;
    if (!pFrame->Create(NULL, L"mdibench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1200, 800))) {
        printf("mdibench: the frame cannot be created\n");
        return 1;
    }
    CQelPMainClientAreaWnd& client = pFrame->m_wndClientArea;
    pFrame->EnableMDITabbedGroups(TRUE, MDITabDefaults());
    for (int i = 0; i < kChildren; i++) {
        CString strName;
        strName.Format(L"document%02d.txt", i);
        if (pFrame->Make(strName) == NULL) {
            printf("mdibench: child %d cannot be created\n", i);
            return 1;
        }
    }
    // Four groups side by side: the last third, quarter and so on of the
    // first group's tabs move into new groups at its right.
    for (int g = 1; g < kGroups; g++) {
        CQelPTabWnd* pFirst = MDITabGroup(pFrame, 0);
        CQelPTabWnd* pLast = MDITabGroup(pFrame, g - 1);
        if (pFirst == NULL || pLast == NULL) {
            printf("mdibench: the children got no tab group\n");
            return 1;
        }
        CQelPTabWnd* pNew = AddMDIGroupBeside(client, pLast);
        if (pNew == NULL) {
            printf("mdibench: group %d cannot be made\n", g + 1);
            return 1;
        }
        const int nMove = kChildren / kGroups;
        for (int i = 0; i < nMove && pFirst->GetTabsNum() > 1; i++) {
            pFirst->SetActiveTab(pFirst->GetTabsNum() - 1);
            client.MoveTabsToGroup(pFirst, pNew, -1);
        }
    }
    Pump();
    printf("mdibench: %d children in %d groups (%d tabs)\n", kChildren, (int)client.Groups.GetCount(),
           MDITabCount(pFrame));

    double tSync = 0, tSyncBest = 1e9, tSave = 0, tSaveBest = 1e9, tLoad = 0, tLoadBest = 1e9, tClose = 0,
           tCloseBest = 1e9;
    for (int p = 0; p < passes; p++) {
        for (CQelPMDIChildWnd* pChild : MDIChildren(pFrame)) static_cast<PassChild*>(pChild)->m_nPass = p;
        // The frame's record of the documents it reopened starts empty.
        pFrame->m_opened.clear();
        pFrame->m_newWindows.clear();
        double t0 = Now();
        client.UpdateMDITabbedGroups(FALSE);
        double t = Now() - t0;
        tSync += t;
        tSyncBest = std::min(tSyncBest, t);

        t0 = Now();
        const BOOL bSaved = pFrame->SaveMDIState(NULL);
        t = Now() - t0;
        tSave += t;
        tSaveBest = std::min(tSaveBest, t);

        // The children are closed first (the load would close them).
        t0 = Now();
        client.CloseAllChildren(NULL);
        Pump();
        t = Now() - t0;
        tClose += t;
        tCloseBest = std::min(tCloseBest, t);

        t0 = Now();
        const BOOL bLoaded = pFrame->LoadMDIState(NULL);
        Pump();
        t = Now() - t0;
        tLoad += t;
        tLoadBest = std::min(tLoadBest, t);
        if (!bSaved || !bLoaded || MDITabCount(pFrame) != kChildren) {
            printf("mdibench: pass %d: saved %d, loaded %d, %d tabs\n", p, bSaved, bLoaded, MDITabCount(pFrame));
            return 1;
        }
    }
    printf("synchronise %d children in %d groups: %.3f ms mean, %.3f ms best\n", kChildren,
           (int)client.Groups.GetCount(), tSync * 1000 / passes, tSyncBest * 1000);
    printf("save the tab layout: %.3f ms mean, %.3f ms best\n", tSave * 1000 / passes, tSaveBest * 1000);
    printf("close the 50 children: %.3f ms mean, %.3f ms best\n", tClose * 1000 / passes, tCloseBest * 1000);
    printf("load the tab layout (children reopened): %.3f ms mean, %.3f ms best\n", tLoad * 1000 / passes,
           tLoadBest * 1000);
    pFrame->DestroyWindow();
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\VarnholdBench\\mditabs");
    ::RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\VarnholdBench\\mditabs");
    return 0;
}
