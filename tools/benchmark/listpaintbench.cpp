// List box paint benchmark: 10,000 strings in a 300 x 400 list box, then 500
// pages scrolled down and 100 jumps spread over all the items, each painted:
// as the system's plain list box, as the library's owner-drawn list box in
// its classic look, and in visual-manager mode (the 2016 look of the
// console's theme 25). A program, not a test: run it with
// tools/benchmark/run.sh listpaintbench.
//   listpaintbench [items]
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "BenchSupport.h"
#include "CQelPListBox.h"
#include "CQelPVisualManager2016.h"
#include "QelGlobalData.h"

namespace {

struct Figures {
    double insertMs;  // all items added
    double paintMs;   // the pages and jumps, each painted
    int views;        // pages scrolled down plus jumps
};

const int kPages = 500;  // pages scrolled down from the top
const int kJumps = 100;  // jumps spread over the whole list

enum Kind { Plain, OwnerDrawn, Themed };

Figures Run(CWnd& host, int items, Kind kind) {
    DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;
    if (kind != Plain) dwStyle |= LBS_OWNERDRAWFIXED;
    CQelPListBox list;
    list.m_bVisualManagerStyle = kind == Themed;
    list.Create(dwStyle, CRect(0, 0, 300, 400), &host, 100);
    HWND hwnd = list.GetSafeHwnd();

    Figures f = {};
    double t0 = Now();
    ::SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
    wchar_t text[64];
    for (int i = 0; i < items; i++) {
        swprintf(text, 64, L"10.%d.%d.%d\t本地局域网", (i >> 16) & 255, (i >> 8) & 255, i & 255);
        ::SendMessageW(hwnd, LB_ADDSTRING, 0, (LPARAM)text);
    }
    ::SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
    ::RedrawWindow(hwnd, NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    f.insertMs = (Now() - t0) * 1000.0;

    ::SendMessageW(hwnd, LB_SETCURSEL, 3, 0);
    t0 = Now();
    f.views += PageDown(hwnd, kPages);
    for (int i = 0; i < kJumps; i++) {
        ::SendMessageW(hwnd, LB_SETTOPINDEX, (WPARAM)((long long)items * i / kJumps), 0);
        ::RedrawWindow(hwnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        Pump();
        f.views++;
    }
    f.paintMs = (Now() - t0) * 1000.0;
    list.DestroyWindow();
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    const int items = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), 0);
    CQelPVisualManager2016::SetStyle(0);
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2016));

    CWnd host;
    host.CreateEx(0, AfxRegisterWndClass(0), L"listpaintbench", WS_POPUP | WS_VISIBLE, 0, 0, 320, 420, NULL, NULL);
    printf("list box paint benchmark: %d items, 300 x 400 list box\n", items);
    printf("%-12s %12s %12s %8s %14s\n", "list", "insert ms", "paint ms", "views", "ms per view");
    const struct {
        const char* name;
        Kind kind;
    } kinds[] = {{"plain", Plain}, {"owner-drawn", OwnerDrawn}, {"themed", Themed}};
    for (const auto& k : kinds) {
        const Figures f = Run(host, items, k.kind);
        printf("%-12s %12.1f %12.1f %8d %14.3f\n", k.name, f.insertMs, f.paintMs, f.views,
               f.views > 0 ? f.paintMs / f.views : 0.0);
    }
    host.DestroyWindow();
    CQelPVisualManager::DestroyInstance();
    return 0;
}
