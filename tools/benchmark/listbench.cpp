// List benchmark: 100,000 rows inserted into a report list, then 500 pages
// scrolled down and 100 jumps spread over all the rows, each painted: as a
// plain list view of the system, as the library's themed list (the 2016 look
// of the console's theme 25, visual-manager mode, the library's own scroll
// bars), and as the themed list with the system's scroll bars. A program, not
// a test: run it with tools/benchmark/run.sh listbench.
//   listbench [rows]
#include <afxcmn.h>
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "BenchSupport.h"
#include "CQelPListCtrl.h"
#include "CQelPVisualManager2016.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

namespace {

struct Figures {
    double insertMs;  // all rows inserted
    double scrollMs;  // the pages and jumps, each painted
    int pages;        // pages scrolled down plus jumps
};

const int kPages = 500;  // pages scrolled down from the top
const int kJumps = 100;  // jumps spread over the whole list

// Fills a report list of two columns with `rows` rows, then pages through it.
Figures Run(HWND hwndParent, int rows, bool themed) {
    HWND hwnd = ::CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 400,
                                  300, hwndParent, (HMENU)100, NULL, NULL);
    CQelPListCtrl themedList;
    if (themed) {
        themedList.SubclassWindow(hwnd);
        ::SendMessageW(hwnd, QelM_ONSETCONTROLVMMODE, TRUE, 0);
    }
    ::SendMessageW(hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    LVCOLUMNW col = {LVCF_TEXT | LVCF_WIDTH};
    col.cx = 180;
    col.pszText = (LPWSTR)L"地址";
    ::SendMessageW(hwnd, LVM_INSERTCOLUMNW, 0, (LPARAM)&col);
    col.pszText = (LPWSTR)L"位置";
    ::SendMessageW(hwnd, LVM_INSERTCOLUMNW, 1, (LPARAM)&col);

    Figures f = {};
    double t0 = Now();
    ::SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
    wchar_t text[64];
    for (int i = 0; i < rows; i++) {
        swprintf(text, 64, L"10.%d.%d.%d", (i >> 16) & 255, (i >> 8) & 255, i & 255);
        LVITEMW item = {LVIF_TEXT};
        item.iItem = i;
        item.pszText = text;
        ::SendMessageW(hwnd, LVM_INSERTITEMW, 0, (LPARAM)&item);
        item.iSubItem = 1;
        item.pszText = (LPWSTR)L"本地局域网";
        ::SendMessageW(hwnd, LVM_SETITEMTEXTW, i, (LPARAM)&item);
    }
    ::SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
    ::RedrawWindow(hwnd, NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    f.insertMs = (Now() - t0) * 1000.0;

    t0 = Now();
    f.pages += PageDown(hwnd, kPages);
    for (int i = 0; i < kJumps; i++) {
        ::SendMessageW(hwnd, LVM_ENSUREVISIBLE, (WPARAM)((long long)rows * i / kJumps), FALSE);
        ::UpdateWindow(hwnd);
        Pump();
        f.pages++;
    }
    f.scrollMs = (Now() - t0) * 1000.0;

    if (themed)
        themedList.DestroyWindow();
    else
        ::DestroyWindow(hwnd);
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    const int rows = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), 0);
    INITCOMMONCONTROLSEX icc = {sizeof(icc), 0xFF};
    ::InitCommonControlsEx(&icc);
    CQelPVisualManager2016::SetStyle(0);
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2016));

    HWND host =
        ::CreateWindowExW(0, L"STATIC", L"listbench", WS_POPUP | WS_VISIBLE, 0, 0, 420, 320, NULL, NULL, NULL, NULL);
    printf("list benchmark: %d rows, 400 x 300 report list\n", rows);
    printf("%-8s %14s %14s %8s %14s\n", "list", "insert ms", "scroll ms", "views", "ms per view");
    // The themed list once more with the system's scroll bars (the internal
    // scroll-bar mask off) shows what the library's own bars cost.
    const struct {
        const char* name;
        bool themed;
        DWORD mask;
    } kinds[] = {{"plain", false, g_QelGlobalData.dwThemedScrollBars},
                 {"themed", true, g_QelGlobalData.dwThemedScrollBars},
                 {"sysbars", true, 0}};
    const DWORD mask = g_QelGlobalData.dwThemedScrollBars;
    for (const auto& kind : kinds) {
        g_QelGlobalData.dwThemedScrollBars = kind.mask;
        const Figures f = Run(host, rows, kind.themed);
        printf("%-8s %14.1f %14.1f %8d %14.3f\n", kind.name, f.insertMs, f.scrollMs, f.pages,
               f.pages > 0 ? f.scrollMs / f.pages : 0.0);
    }
    g_QelGlobalData.dwThemedScrollBars = mask;
    ::DestroyWindow(host);
    CQelPVisualManager::DestroyInstance();
    return 0;
}
