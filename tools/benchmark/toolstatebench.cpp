// Toolbar state benchmark: 20 toolbars of 100 buttons each (text and image
// buttons with separators) saved to the registry (SaveState: the archive of
// every bar, its name and keys) and loaded back into bars that were filled
// otherwise (LoadState: each archive read, the buttons rebuilt and laid out),
// the class-wide options saved and loaded, and a menu bar switching between
// two menus of 10 popups each (the layout of the menu left goes to the menu
// hash, the other comes back from it). The state goes below
// HKCU\Software\VarnholdBench\toolstate, which is removed at the end. A
// program, not a test: run it with tools/benchmark/run.sh toolstatebench.
//   toolstatebench [passes]
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ole2.h>

#include "BenchFrames.h"
#include "BenchSupport.h"
#include "CQelPMenuBar.h"
#include "CQelPMenuHash.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"

namespace {

const int kBars = 20;
const int kButtons = 100;
const wchar_t kProfile[] = L"Software\\VarnholdBench\\toolstate\\";

void Fill(CQelPToolBar& bar, UINT uiFirst) {
    for (int i = 0; i < kButtons; i++) {
        if (i % 10 == 9) {
            CQelPToolbarButton* pSeparator = new CQelPToolbarButton;
            pSeparator->m_nStyle = TBBS_SEPARATOR;
            bar.InsertButton(pSeparator);
            continue;
        }
        CQelPToolbarButton* pButton = new CQelPToolbarButton(uiFirst + i, i % 16, L"Button text", FALSE, TRUE);
        pButton->m_bText = (i % 3 == 0);
        bar.InsertButton(pButton);
    }
}

// A frame menu of 10 popups of 20 commands each.
HMENU MakeMenu(UINT uiFirst) {
    HMENU hMenu = ::CreateMenu();
    for (int i = 0; i < 10; i++) {
        HMENU hPopup = ::CreatePopupMenu();
        for (int j = 0; j < 20; j++) ::AppendMenuW(hPopup, MF_STRING, uiFirst + 20 * i + j, L"&Command");
        ::AppendMenuW(hMenu, MF_POPUP, (UINT_PTR)hPopup, L"&Menu");
    }
    return hMenu;
}

}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    const HRESULT hr = ::OleInitialize(NULL);
    CWnd host;
    if (!CreateBenchHost(host, "toolstatebench", CRect(0, 0, 1200, 800))) return 1;

    CQelPToolBar* bars = new CQelPToolBar[kBars];
    for (int i = 0; i < kBars; i++) {
        bars[i].Create(&host, WS_CHILD | WS_VISIBLE | CBRS_TOP, 1000 + i);
        Fill(bars[i], 20000 + 1000 * i);
        bars[i].SetWindowText(L"Toolbar");
    }

    double tSave = 0, tLoad = 0, tOptions = 0;
    BOOL bAll = TRUE;
    for (int p = 0; p < passes; p++) {
        double t0 = Now();
        for (int i = 0; i < kBars; i++) bAll &= bars[i].SaveState(kProfile);
        tSave += Now() - t0;
        // The bars hold other buttons before they load.
        for (int i = 0; i < kBars; i++) {
            bars[i].RemoveAllButtons();
            bars[i].InsertButton(new CQelPToolbarButton(1, 0, NULL, FALSE, TRUE));
        }
        t0 = Now();
        for (int i = 0; i < kBars; i++) bAll &= bars[i].LoadState(kProfile);
        tLoad += Now() - t0;
        t0 = Now();
        bAll &= CQelPToolBar::SaveGlobalOptions(kProfile) && CQelPToolBar::LoadGlobalOptions(kProfile);
        tOptions += Now() - t0;
    }
    // Menu switches: both layouts are in the hash after the first round.
    CQelPMenuBar* pMenuBar = new CQelPMenuBar;
    pMenuBar->Create(&host);
    HMENU hFirst = MakeMenu(30000), hSecond = MakeMenu(31000);
    pMenuBar->CreateFromMenu(hFirst, TRUE);
    pMenuBar->CreateFromMenu(hSecond);
    const int kSwitches = 50;
    double t0 = Now();
    for (int p = 0; p < passes * kSwitches; p++) pMenuBar->CreateFromMenu(p % 2 == 0 ? hFirst : hSecond);
    const double tSwitch = Now() - t0;
    bAll &= pMenuBar->GetCount() == 10;

    int nButtons = 0;
    for (int i = 0; i < kBars; i++) nButtons += bars[i].GetCount();

    printf("%d toolbars of %d buttons; ms per pass, %d passes%s\n", kBars, kButtons, passes,
           bAll && nButtons == kBars * kButtons ? "" : " (a save or load failed)");
    printf("%-28s %10.3f\n", "save all bars", tSave * 1000.0 / passes);
    printf("%-28s %10.3f\n", "load all bars", tLoad * 1000.0 / passes);
    printf("%-28s %10.3f\n", "save and load the options", tOptions * 1000.0 / passes);
    printf("%-28s %10.3f\n", "menu bar: one menu switch", tSwitch * 1000.0 / (passes * kSwitches));

    QelMenuHash.RemoveMenu(hFirst);
    QelMenuHash.RemoveMenu(hSecond);
    pMenuBar->DestroyWindow();
    delete pMenuBar;
    ::DestroyMenu(hFirst);

    delete[] bars;
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\VarnholdBench\\toolstate");
    host.DestroyWindow();
    if (SUCCEEDED(hr)) ::OleUninitialize();
    return 0;
}
