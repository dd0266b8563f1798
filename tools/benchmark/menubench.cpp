// Popup menu benchmark: the time of one fade frame of a 300 x 600 menu (every
// pixel of the menu image blended with the captured background, then copied
// out) beside the first frame, which also captures the background and renders
// the menu; and the time of one scroll step (a wheel notch) of a menu of
// 1,000 items cut to 400 pixels; the time to open (fill, measure, place) and
// paint a 1,000-item menu, and to save and load its item bar in the menu
// hash. A program, not a test: run it with
// tools/benchmark/run.sh menubench.
//   menubench [frames]
#include <windows.h>

#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "BenchSupport.h"
#include "CQelPMenuHash.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "DibCanvas.h"

namespace {
// Gives the menu the size the frames are measured at.
class BenchMenu : public CQelPPopupMenu {
public:
    void SetMenuSize(CSize size) { m_FinalSize = size; }
};

HMENU Items(int n) {
    HMENU h = ::CreatePopupMenu();
    for (int i = 0; i < n; i++) {
        wchar_t text[32];
        swprintf(text, 32, L"Item %d", i);
        ::AppendMenuW(h, MF_STRING, 1000 + i, text);
    }
    return h;
}
}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(5, atoi(argv[1])) : 200;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    CWnd owner;
    owner.CreateEx(0, AfxRegisterWndClass(0), L"owner", WS_POPUP, 0, 0, 10, 10, NULL, 0);

    // Fade frames.
    CQelPPopupMenu::m_nAnimationType = 3;
    BenchMenu* menu = new BenchMenu;
    if (!menu->Create(&owner, 10, 10, Items(20), FALSE, TRUE)) {
        printf("menubench: the menu cannot be created\n");
        return 1;
    }
    menu->KillTimer(1);
    menu->SetMenuSize(CSize(300, 600));
    const int d = menu->GetShadowDepth();
    DibCanvas screen(300 + d, 600 + d, RGB(200, 200, 200));
    menu->m_iFadePercent = 0;
    double t0 = Now();
    menu->PaintAnimationFrame(&screen.cdc());
    ::GdiFlush();
    const double first = (Now() - t0) * 1000.0;
    t0 = Now();
    for (int i = 0; i < frames; i++) {
        menu->m_iFadePercent = (i * 10) % 101;
        menu->PaintAnimationFrame(&screen.cdc());
    }
    ::GdiFlush();
    const double each = (Now() - t0) * 1000.0 / frames;
    menu->DestroyWindow();

    // Scroll steps.
    CQelPPopupMenu::m_nAnimationType = 0;
    CQelPPopupMenu* list = new CQelPPopupMenu;
    list->m_iMaxHeight = 400;
    if (!list->Create(&owner, 10, 10, Items(1000), FALSE, TRUE)) {
        printf("menubench: the long menu cannot be created\n");
        return 1;
    }
    const int steps = 500;
    t0 = Now();
    for (int i = 0; i < steps; i++) {
        const short delta = (i / 100) % 2 == 0 ? -WHEEL_DELTA : WHEEL_DELTA;
        list->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)delta), MAKELPARAM(20, 20));
    }
    ::GdiFlush();
    const double scroll = (Now() - t0) * 1000.0 / steps;
    list->DestroyWindow();

    // Opening and painting a 1,000-item menu (it opens in columns).
    const int opens = 20;
    double open = 0, paint = 0, save = 0, load = 0;
    HMENU hHash = ::CreateMenu();
    for (int i = 0; i < opens; i++) {
        CQelPPopupMenu* big = new CQelPPopupMenu;
        t0 = Now();
        if (!big->Create(&owner, 10, 10, Items(1000), FALSE, TRUE)) {
            printf("menubench: the 1,000-item menu cannot be created\n");
            return 1;
        }
        open += Now() - t0;
        t0 = Now();
        big->GetMenuBar()->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        ::GdiFlush();
        paint += Now() - t0;
        t0 = Now();
        QelMenuHash.SaveMenuBar(hHash, big->GetMenuBar());
        save += Now() - t0;
        t0 = Now();
        QelMenuHash.LoadMenuBar(hHash, big->GetMenuBar());
        load += Now() - t0;
        big->DestroyWindow();
    }
    QelMenuHash.RemoveMenu(hHash);
    ::DestroyMenu(hHash);

    printf("%-48s %10s\n", "popup menu", "ms");
    printf("%-48s %10.3f\n", "open a 1,000-item menu (fill, measure, place)", open * 1000.0 / opens);
    printf("%-48s %10.3f\n", "paint a 1,000-item menu", paint * 1000.0 / opens);
    printf("%-48s %10.3f\n", "menu hash: save 1,000 items", save * 1000.0 / opens);
    printf("%-48s %10.3f\n", "menu hash: load 1,000 items", load * 1000.0 / opens);
    printf("%-48s %10.3f\n", "fade frame 300 x 600: first (capture, render)", first);
    printf("%-48s %10.3f\n", "fade frame 300 x 600: later (blend and copy)", each);
    printf("%-48s %10.3f\n", "one scroll step of a 1,000-item menu", scroll);
    owner.DestroyWindow();
    return 0;
}
