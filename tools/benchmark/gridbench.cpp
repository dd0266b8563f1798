// Grid benchmark: paging a virtual grid of 1,000,000 rows beside one of 1,000
// rows (SB_PAGEDOWN, then every row shown asked for, as painting asks), with
// the rows the page cache keeps alive and the heap memory in use after the
// first page, once the cache is full and after the last page (the cache
// grows to its five pages and then no further); and, over 100,000 plain rows, looking up the last
// row id beside the first; and one painted screen of the virtual grids and
// the first and last screens of the 100,000 plain rows; sorting and grouping
// 100,000 rows beside 10,000; select-all of 1,000,000 virtual rows beside
// 1,000, and the End and Home keys on them; the cells a second that the console's look (theme 25) fills
// through its item fill, selected and not, with and without the grid's focus; and exporting 100,000 rows of
// five columns as text and as HTML and finding a text in the last row beside 10,000 rows (each the best of three
// runs), with the rows a
// virtual grid of 1,000,000 rows holds while it exports them all; a filter-bar text and the sorted value list of a
// column over 100,000 rows beside 10,000; and printed pages of a virtual grid of 1,000,000 rows beside one of
// 1,000 (into a memory DC of an A4 page's pixels: no printer exists under Wine).
// A program, not a test: run it with
// tools/benchmark/run.sh gridbench.
//   gridbench [pages] [all|keys|transfer|filter|print]
// (keys: only the End and Home keys; transfer: only the exports and the search; filter: only the filter bar and
// the value list; print: only the printed pages).
#include <afxdlgs.h>
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchSupport.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "CQelPVisualManager2016.h"
#include "QelLookStyles.h"

namespace {

const int kColumns = 4;

// The rows' data: the row's index, and per column a number or a text.
BOOL CALLBACK AnswerRow(QelP_GRID_VIRTUAL_DATA* pData, LPARAM) {
    if (pData->nColumn < 0) {
        pData->dwData = (DWORD_PTR)pData->nRow;
    } else if (pData->nColumn % 2 == 0) {
        pData->varValue.vt = VT_I4;
        pData->varValue.lVal = pData->nRow * kColumns + pData->nColumn;
    } else {
        wchar_t text[32];
        swprintf(text, 32, L"10.%d.%d.%d", (pData->nRow >> 16) & 255, (pData->nRow >> 8) & 255, pData->nRow & 255);
        pData->varValue.vt = VT_BSTR;
        pData->varValue.bstrVal = ::SysAllocString(text);
    }
    return TRUE;
}

struct PagingFigures {
    double perPageUs;   // one page down with its rows asked for
    double scrollUs;    // of which the scroll message
    double askUs;       // the rows shown asked for
    double pumpUs;      // the messages the page left (the repaint)
    int pages;          // pages paged
    int mostLiveRows;   // the most rows the cache held after a page
    double firstBytes;  // heap bytes in use after the first page
    double fullBytes;   // after the first page that found the cache at its most pages
    double lastBytes;   // after the last page
};

// The grid asks for the rows it shows.
void AskShownRows(CQelPGridCtrl& grid) {
    const int nHeight = std::max(1, grid.GetRowHeight());
    const int nFirst = grid.GetVertScrollPos() / nHeight;
    const int nShown = grid.GetListArea().Height() / nHeight + 1;
    for (int i = nFirst; i < nFirst + nShown && i < grid.GetVirtualRowCount(); i++) grid.GetRow(i);
}

// Pages a virtual grid of `rows` rows down `pages` times, back to the top
// whenever the end is reached; the active row stays on the first page.
PagingFigures Page(CWnd* pParent, int rows, int pages) {
    CQelPGridCtrl grid;
    grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), pParent, 100);
    for (int i = 0; i < kColumns; i++) grid.InsertColumn(i, L"column", 120);
    grid.EnableVirtualMode(TRUE, AnswerRow, 0);
    grid.SetVirtualRowCount(rows);
    AskShownRows(grid);

    PagingFigures f = {};
    double t0 = Now();
    for (int i = 0; i < pages; i++) {
        const double tScroll = Now();
        const int nBefore = grid.GetVertScrollPos();
        grid.SendMessage(WM_VSCROLL, SB_PAGEDOWN);
        if (grid.GetVertScrollPos() == nBefore) grid.SendMessage(WM_VSCROLL, SB_TOP);
        const double tAsk = Now();
        AskShownRows(grid);
        const double tPump = Now();
        Pump();
        f.scrollUs += (tAsk - tScroll) * 1e6;
        f.askUs += (tPump - tAsk) * 1e6;
        f.pumpUs += (Now() - tPump) * 1e6;
        f.mostLiveRows = std::max(f.mostLiveRows, grid.GetCache().GetRowCount());
        if (i == 0) f.firstBytes = HeapBytesInUse();
        if (f.fullBytes == 0 && grid.GetCache().GetPages().GetCount() >= grid.GetCache().m_nMaxPages)
            f.fullBytes = HeapBytesInUse();
        f.pages++;
    }
    f.perPageUs = (Now() - t0) * 1e6 / f.pages;
    f.scrollUs /= f.pages;
    f.askUs /= f.pages;
    f.pumpUs /= f.pages;
    f.lastBytes = HeapBytesInUse();
    grid.DestroyWindow();
    return f;
}

// 100,000 plain rows laid out, then the first and the last id looked up.
void LookUp(CWnd* pParent, double& firstUs, double& lastUs) {
    CQelPGridCtrl grid;
    grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), pParent, 101);
    for (int i = 0; i < kColumns; i++) grid.InsertColumn(i, L"column", 120);
    const int kRows = 100000;
    for (int i = 0; i < kRows; i++) grid.AddRow(grid.CreateRow(kColumns), FALSE);
    grid.AdjustLayout();

    const int kLookUps = 20000;
    volatile CQelPGridRow* pSink = NULL;
    double t0 = Now();
    for (int i = 0; i < kLookUps; i++) pSink = grid.GetRow(0);
    firstUs = (Now() - t0) * 1e6 / kLookUps;
    t0 = Now();
    for (int i = 0; i < kLookUps; i++) pSink = grid.GetRow(kRows - 1);
    lastUs = (Now() - t0) * 1e6 / kLookUps;
    (void)pSink;
    grid.DestroyWindow();
}

// Microseconds per paint of the grid's client area through WM_PRINTCLIENT
// into a bitmap of its size (the whole pass: background, header, rows).
double PaintUs(CQelPGridCtrl& grid, int nPaints) {
    CRect rectClient;
    grid.GetClientRect(rectClient);
    CClientDC dcScreen(&grid);
    CDC dcMem;
    dcMem.CreateCompatibleDC(&dcScreen);
    CBitmap bmp;
    bmp.CreateCompatibleBitmap(&dcScreen, rectClient.Width(), rectClient.Height());
    CBitmap* pOld = dcMem.SelectObject(&bmp);
    grid.SendMessage(WM_PRINTCLIENT, (WPARAM)dcMem.GetSafeHdc(), PRF_CLIENT);
    const double t0 = Now();
    for (int i = 0; i < nPaints; i++) grid.SendMessage(WM_PRINTCLIENT, (WPARAM)dcMem.GetSafeHdc(), PRF_CLIENT);
    const double us = (Now() - t0) * 1e6 / nPaints;
    dcMem.SelectObject(pOld);
    return us;
}

// One screen of a virtual grid of `rows` rows, painted in its middle.
double PaintVirtualScreen(CWnd* pParent, int rows, int nPaints) {
    CQelPGridCtrl grid;
    grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), pParent, 102);
    for (int i = 0; i < kColumns; i++) grid.InsertColumn(i, L"column", 120);
    grid.EnableVirtualMode(TRUE, AnswerRow, 0);
    grid.SetVirtualRowCount(rows);
    grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0));
    for (int i = 0; i < 3; i++) grid.SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    const double us = PaintUs(grid, nPaints);
    grid.DestroyWindow();
    return us;
}

// The first and the last screen of 100,000 plain rows.
void PaintPlainScreens(CWnd* pParent, int nPaints, double& firstUs, double& lastUs) {
    CQelPGridCtrl grid;
    grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), pParent, 103);
    for (int i = 0; i < kColumns; i++) grid.InsertColumn(i, L"column", 120);
    const int kRows = 100000;
    for (int i = 0; i < kRows; i++) {
        CQelPGridRow* pRow = grid.CreateRow(kColumns);
        for (int c = 0; c < kColumns; c++) pRow->GetItem(c)->SetValue(COleVariant((long)(i * kColumns + c)), FALSE);
        grid.AddRow(pRow, FALSE);
    }
    grid.AdjustLayout();
    firstUs = PaintUs(grid, nPaints);
    grid.SendMessage(WM_VSCROLL, SB_BOTTOM);
    lastUs = PaintUs(grid, nPaints);
    grid.DestroyWindow();
}

// Cells a second that theme 25 (the 2016 look, style 0) fills through its
// item fill on a screen-sized memory bitmap: every fourth cell selected, the
// grid's focus switched every other screen.
double FillCellsPerSecond(CWnd* pParent, int nScreens) {
    CQelPVisualManager2016::SetStyle(Qel2016Colorful);
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2016));
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    CQelPGridCtrl grid;
    grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), pParent, 104);
    CClientDC dcScreen(pParent);
    CDC dc;
    dc.CreateCompatibleDC(&dcScreen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dcScreen, 600, 400);
    CBitmap* pOldBitmap = dc.SelectObject(&bitmap);
    const int kCellWidth = 120, kCellHeight = 20;
    long long nCells = 0;
    const double start = Now();
    for (int screen = 0; screen < nScreens; screen++) {
        if (screen % 2 == 0) {
            grid.SetFocus();
        } else {
            pParent->SetFocus();
        }
        for (int y = 0; y + kCellHeight <= 400; y += kCellHeight) {
            for (int x = 0; x + kCellWidth <= 600; x += kCellWidth) {
                const BOOL bSelected = ((x / kCellWidth + y / kCellHeight) % 4) == 0;
                pLook->OnFillGridItem(&grid, &dc, CRect(x, y, x + kCellWidth, y + kCellHeight), bSelected, FALSE,
                                      FALSE);
                nCells++;
            }
        }
    }
    const double seconds = Now() - start;
    dc.SelectObject(pOldBitmap);
    grid.DestroyWindow();
    CQelPVisualManager::DestroyInstance();
    return seconds > 0 ? nCells / seconds : 0;
}

// Sorting then grouping `rows` plain rows (1,000 group values in the first
// column, a scrambled number in the second): microseconds of the rebuild
// that sorts and of the one that groups as well.
void SortAndGroup(CWnd* pParent, int rows, double& sortUs, double& groupUs) {
    CQelPGridCtrl grid;
    grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), pParent, 104);
    for (int i = 0; i < kColumns; i++) grid.InsertColumn(i, L"column", 120);
    for (int i = 0; i < rows; i++) {
        CQelPGridRow* pRow = grid.CreateRow(kColumns);
        pRow->GetItem(0)->SetValue(COleVariant((long)(i % 1000)), FALSE);
        pRow->GetItem(1)->SetValue(COleVariant((long)((i * 7919L) % 100003L)), FALSE);
        grid.AddRow(pRow, FALSE);
    }
    grid.AdjustLayout();
    double t0 = Now();
    grid.SetSortColumn(1, TRUE);
    sortUs = (Now() - t0) * 1e6;
    t0 = Now();
    grid.InsertGroupColumn(0, 0);
    groupUs = (Now() - t0) * 1e6;
    grid.DestroyWindow();
}

// Microseconds of one select-all of a virtual grid of `rows` rows whose
// first screen is in the cache.
double SelectAllVirtual(CWnd* pParent, int rows, int nTimes) {
    CQelPGridCtrl grid;
    grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), pParent, 105);
    for (int i = 0; i < kColumns; i++) grid.InsertColumn(i, L"column", 120);
    grid.EnableVirtualMode(TRUE, AnswerRow, 0);
    grid.SetVirtualRowCount(rows);
    AskShownRows(grid);
    const double t0 = Now();
    for (int i = 0; i < nTimes; i++) {
        grid.SelectAll(FALSE);
        grid.SetCurSel(CQelPGridCellId(), 0, FALSE);
    }
    const double us = (Now() - t0) * 1e6 / nTimes;
    grid.DestroyWindow();
    return us;
}

// Microseconds of one End and one Home key on a virtual grid of `rows` rows
// whose active item is on the first row (each key moves the selection and
// scrolls to the end it names, asking for the rows shown there).
double EndKeyVirtual(CWnd* pParent, int rows, int nTimes) {
    CQelPGridCtrl grid;
    grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), pParent, 106);
    for (int i = 0; i < kColumns; i++) grid.InsertColumn(i, L"column", 120);
    grid.EnableVirtualMode(TRUE, AnswerRow, 0);
    grid.SetVirtualRowCount(rows);
    grid.SetCurSel(CQelPGridCellId(0, 0), GRID_SEL_BY_KEY | GRID_SEL_NEW, FALSE);
    AskShownRows(grid);
    const double t0 = Now();
    for (int i = 0; i < nTimes; i++) {
        grid.SendMessage(WM_KEYDOWN, VK_END);
        AskShownRows(grid);
        grid.SendMessage(WM_KEYDOWN, VK_HOME);
        AskShownRows(grid);
    }
    const double us = (Now() - t0) * 1e6 / nTimes;
    grid.DestroyWindow();
    return us;
}

// Microseconds of a whole-grid text export, an HTML export and a search
// for a text that only the last row holds, over `rows` rows of five columns.
void ExportAndFind(CWnd* pParent, int rows, double& textUs, double& htmlUs, double& findUs) {
    CQelPGridCtrl grid;
    grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), pParent, 107);
    const int nColumns = 5;
    for (int i = 0; i < nColumns; i++) grid.InsertColumn(i, L"column", 100);
    for (int i = 0; i < rows; i++) {
        CQelPGridRow* pRow = grid.CreateRow(nColumns);
        for (int c = 0; c < nColumns; c++) {
            wchar_t text[32];
            swprintf(text, 32, L"r%d c%d <%d>", i, c, i % 97);
            pRow->GetItem(c)->SetValue(COleVariant(i == rows - 1 && c == 3 ? L"needle" : text), FALSE);
        }
        grid.AddRow(pRow, FALSE);
    }
    grid.AdjustLayout();
    CString strText;
    double t0 = Now();
    grid.ExportToText(strText, 0x1001);
    textUs = (Now() - t0) * 1e6;
    CString strHTML;
    t0 = Now();
    grid.ExportToHTML(strHTML, 0x300);
    htmlUs = (Now() - t0) * 1e6;
    grid.SetCurSel(CQelPGridCellId(0, 0), GRID_SEL_BY_KEY | GRID_SEL_NEW, FALSE);
    t0 = Now();
    const BOOL bFound = grid.Search(L"needle", 1 /* FR_DOWN */, 0x10);
    findUs = (Now() - t0) * 1e6;
    if (!bFound) printf("find: the text in the last row was not found\n");
    grid.DestroyWindow();
}

// Exports a virtual grid of `rows` rows as text; answers the characters
// made and the most rows its cache held at any 10,000th row.
int ExportVirtual(CWnd* pParent, int rows, int& mostRows, double& us) {
    CQelPGridCtrl grid;
    grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), pParent, 108);
    for (int i = 0; i < kColumns; i++) grid.InsertColumn(i, L"column", 120);
    grid.EnableVirtualMode(TRUE, AnswerRow, 0);
    grid.SetVirtualRowCount(rows);
    mostRows = 0;
    int nLength = 0;
    const double t0 = Now();
    for (int nFrom = 0; nFrom < rows; nFrom += 10000) {
        CString strText;
        grid.ExportRangeToText(strText, CQelPGridRange(0, nFrom, kColumns - 1, std::min(rows, nFrom + 10000) - 1), 0x1);
        nLength += strText.GetLength();
        mostRows = std::max(mostRows, grid.GetCache().GetRowCount());
    }
    us = (Now() - t0) * 1e6;
    grid.DestroyWindow();
    return nLength;
}

// ---- Filters ----

// A grid of `rows` plain rows with a distinct text per row in the first
// column ("row 0", "row 1", ...).
void FillTextRows(CQelPGridCtrl& grid, CWnd* pParent, int rows, UINT nID) {
    grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), pParent, nID);
    for (int i = 0; i < kColumns; i++) grid.InsertColumn(i, L"column", 120);
    wchar_t text[32];
    for (int i = 0; i < rows; i++) {
        CQelPGridRow* pRow = grid.CreateRow(kColumns);
        // Scrambled, so that the sorted list is not the insertion order.
        swprintf(text, 32, L"row %ld", (long)((i * 7919L) % 1000003L));
        pRow->GetItem(0)->SetValue(COleVariant(text), FALSE);
        grid.AddRow(pRow, FALSE);
    }
    grid.AdjustLayout();
}

// Microseconds of one filter-bar text over `rows` rows (the filtering pass
// and the layout it runs), and of the sorted value list of their distinct
// texts.
void FilterAndValues(CWnd* pParent, int rows, double& filterUs, double& valuesUs) {
    CQelPGridCtrl grid;
    FillTextRows(grid, pParent, rows, 107);
    grid.EnableFilterBar(TRUE);
    double t0 = Now();
    grid.SetColumnFilterText(0, L"7");
    filterUs = (Now() - t0) * 1e6;
    grid.SetColumnFilterText(0, L"");
    CStringList values;
    t0 = Now();
    grid.GetColumnValueList(0, values, TRUE, FALSE);
    valuesUs = (Now() - t0) * 1e6;
    grid.DestroyWindow();
}

// ---- Printing ----

// Microseconds of one printed page of a virtual grid of `rows` rows: the
// first `nPages` pages of a job, each printed once (every page makes its own
// rows), on a page of 1588 x 2245 pixels at the screen's resolution.
double PrintVirtualPages(CWnd* pParent, int rows, int nPages) {
    CQelPGridCtrl grid;
    grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), pParent, 108);
    for (int i = 0; i < kColumns; i++) grid.InsertColumn(i, L"column", 120);
    grid.EnableRowHeader(TRUE);
    grid.EnableVirtualMode(TRUE, &AnswerRow, 0);
    grid.SetVirtualRowCount(rows);

    HDC hScreen = ::GetDC(NULL);
    CDC dc;
    dc.Attach(::CreateCompatibleDC(hScreen));
    CBitmap bitmap;
    bitmap.Attach(::CreateCompatibleBitmap(hScreen, 1588, 2245));
    ::ReleaseDC(NULL, hScreen);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.m_bPrinting = TRUE;

    CPrintInfo info;
    grid.OnBeginPrinting(&info, 0, rows - 1);
    grid.BeginPrintJob(&dc);
    grid.CreatePrintFonts(&dc, &info);
    CRect rectMargins;
    grid.GetPageMargins(rectMargins, &dc, &info);
    info.m_rectDraw.SetRect(rectMargins.left, rectMargins.top, 1588 - rectMargins.right, 2245 - rectMargins.bottom);
    const int nJobPages = grid.OnPreparePrintLayout(&dc, &info);
    const int nPrinted = std::min(nPages, nJobPages);
    const double t0 = Now();
    for (int nPage = 1; nPage <= nPrinted; nPage++) {
        info.m_nCurPage = nPage;
        info.m_rectDraw.SetRect(rectMargins.left, rectMargins.top, 1588 - rectMargins.right, 2245 - rectMargins.bottom);
        grid.PrintPage(&dc, &info);
    }
    const double perPageUs = (Now() - t0) * 1e6 / std::max(1, nPrinted);
    grid.EndPrintJob();

    dc.SelectObject(pOld);
    grid.DestroyWindow();
    return perPageUs;
}

}  // namespace

int main(int argc, char** argv) {
    AfxWinInit(::GetModuleHandle(NULL), NULL, ::GetCommandLine(), 0);
    const int pages = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;
    const std::string part = argc > 2 ? argv[2] : "all";
    const bool all = part == "all";

    CWnd host;
    host.CreateEx(0, AfxRegisterWndClass(0), L"gridbench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, NULL,
                  NULL);

    if (all) {
        // A first run warms the code and the allocator up.
        Page(&host, 1000, 50);
        const PagingFigures small = Page(&host, 1000, pages);
        const PagingFigures large = Page(&host, 1000000, pages);
        printf("virtual 1,000 rows: %.1f us a page (%d pages), at most %d rows alive\n", small.perPageUs, small.pages,
               small.mostLiveRows);
        printf("virtual 1,000,000 rows: %.1f us a page (%d pages), at most %d rows alive\n", large.perPageUs,
               large.pages, large.mostLiveRows);
        printf("per page: %.2fx the 1,000-row grid's (goal: within 1.2x)\n", large.perPageUs / small.perPageUs);
        for (const PagingFigures* f : {&small, &large})
            printf("  %s rows: scroll %.1f us, rows asked for %.1f us, messages after the page %.1f us\n",
                   f == &small ? "1,000" : "1,000,000", f->scrollUs, f->askUs, f->pumpUs);
        printf("rows alive: %d (goal: at most 750 plus the active row's page of 150)\n", large.mostLiveRows);
        printf(
            "heap in use after the first page %.0f KB, once the cache held its five pages %.0f KB, after the last "
            "page %.0f KB: %.2fx the full cache's (goal: within 1.2x)\n",
            large.firstBytes / 1024, large.fullBytes / 1024, large.lastBytes / 1024, large.lastBytes / large.fullBytes);

        double firstUs = 0, lastUs = 0;
        LookUp(&host, firstUs, lastUs);
        printf("100,000 plain rows: GetRow of the first id %.3f us, of the last %.3f us: %.2fx (goal: within 2x)\n",
               firstUs, lastUs, lastUs / firstUs);

        const int kPaints = 200;
        PaintVirtualScreen(&host, 1000, 20);
        const double smallPaintUs = PaintVirtualScreen(&host, 1000, kPaints);
        const double largePaintUs = PaintVirtualScreen(&host, 1000000, kPaints);
        printf(
            "paint of one screen: virtual 1,000 rows %.0f us, virtual 1,000,000 rows %.0f us: %.2fx (goal: within "
            "1.2x)\n",
            smallPaintUs, largePaintUs, largePaintUs / smallPaintUs);
        double firstPaintUs = 0, lastPaintUs = 0;
        PaintPlainScreens(&host, kPaints, firstPaintUs, lastPaintUs);
        printf("100,000 plain rows painted: first screen %.0f us, last screen %.0f us: %.2fx (goal: within 2x)\n",
               firstPaintUs, lastPaintUs, lastPaintUs / firstPaintUs);

        FillCellsPerSecond(&host, 20);
        printf(
            "theme 25 item fill: %.0f cells a second (selected and idle cells, the grid focused every other screen)\n",
            FillCellsPerSecond(&host, 2000));

        double smallSortUs = 0, smallGroupUs = 0, largeSortUs = 0, largeGroupUs = 0;
        SortAndGroup(&host, 10000, smallSortUs, smallGroupUs);
        SortAndGroup(&host, 100000, largeSortUs, largeGroupUs);
        printf("sort of 10,000 rows %.0f us, of 100,000 rows %.0f us: %.2fx (goal: within 15x)\n", smallSortUs,
               largeSortUs, largeSortUs / smallSortUs);
        printf("grouping (1,000 groups) of 10,000 rows %.0f us, of 100,000 rows %.0f us: %.2fx (goal: within 15x)\n",
               smallGroupUs, largeGroupUs, largeGroupUs / smallGroupUs);

        SelectAllVirtual(&host, 1000, 20);
        const double smallSelectUs = SelectAllVirtual(&host, 1000, 2000);
        const double largeSelectUs = SelectAllVirtual(&host, 1000000, 2000);
        printf("select-all and clear: virtual 1,000 rows %.1f us, 1,000,000 rows %.1f us: %.2fx (goal: within 1.2x)\n",
               smallSelectUs, largeSelectUs, largeSelectUs / smallSelectUs);
    }

    if (all || part == "keys") {
        EndKeyVirtual(&host, 1000, 10);
        const double smallEndUs = EndKeyVirtual(&host, 1000, 200);
        const double largeEndUs = EndKeyVirtual(&host, 1000000, 200);
        printf("End and Home: virtual 1,000 rows %.1f us, 1,000,000 rows %.1f us: %.2fx (goal: within 1.2x)\n",
               smallEndUs, largeEndUs, largeEndUs / smallEndUs);
    }

    if (all || part == "transfer") {
        // Each figure is the best of three runs (after a warming run), so
        // that a busy machine's pauses do not decide the ratios.
        double smallTextUs = 1e300, smallHtmlUs = 1e300, smallFindUs = 1e300;
        double largeTextUs = 1e300, largeHtmlUs = 1e300, largeFindUs = 1e300;
        double textUs = 0, htmlUs = 0, findUs = 0;
        ExportAndFind(&host, 1000, textUs, htmlUs, findUs);
        for (int nRun = 0; nRun < 3; nRun++) {
            ExportAndFind(&host, 10000, textUs, htmlUs, findUs);
            smallTextUs = std::min(smallTextUs, textUs);
            smallHtmlUs = std::min(smallHtmlUs, htmlUs);
            smallFindUs = std::min(smallFindUs, findUs);
            ExportAndFind(&host, 100000, textUs, htmlUs, findUs);
            largeTextUs = std::min(largeTextUs, textUs);
            largeHtmlUs = std::min(largeHtmlUs, htmlUs);
            largeFindUs = std::min(largeFindUs, findUs);
        }
        printf("text export of 10,000 rows %.0f us, of 100,000 rows %.0f us: %.2fx (goal: within 12x)\n", smallTextUs,
               largeTextUs, largeTextUs / smallTextUs);
        printf("HTML export of 10,000 rows %.0f us, of 100,000 rows %.0f us: %.2fx (goal: within 12x)\n", smallHtmlUs,
               largeHtmlUs, largeHtmlUs / smallHtmlUs);
        printf("find in the last row of 10,000 rows %.0f us, of 100,000 rows %.0f us: %.2fx (goal: within 12x)\n",
               smallFindUs, largeFindUs, largeFindUs / smallFindUs);
        int mostRows = 0;
        double virtualUs = 0;
        const int nChars = ExportVirtual(&host, 1000000, mostRows, virtualUs);
        printf(
            "text export of 1,000,000 virtual rows: %d characters in %.0f ms, at most %d rows held (goal: at most "
            "750)\n",
            nChars, virtualUs / 1000, mostRows);
    }

    if (all || part == "filter") {
        double smallFilterUs = 0, smallValuesUs = 0, largeFilterUs = 0, largeValuesUs = 0;
        FilterAndValues(&host, 10000, smallFilterUs, smallValuesUs);
        FilterAndValues(&host, 100000, largeFilterUs, largeValuesUs);
        printf("filter-bar text over 10,000 rows %.0f us, over 100,000 rows %.0f us: %.2fx (goal: within 15x)\n",
               smallFilterUs, largeFilterUs, largeFilterUs / smallFilterUs);
        printf("sorted value list of 10,000 distinct texts %.0f us, of 100,000 %.0f us: %.2fx (goal: within 15x)\n",
               smallValuesUs, largeValuesUs, largeValuesUs / smallValuesUs);
    }

    if (all || part == "print") {
        PrintVirtualPages(&host, 1000, 2);
        const double smallPageUs = PrintVirtualPages(&host, 1000, 10);
        const double largePageUs = PrintVirtualPages(&host, 1000000, 10);
        printf(
            "one printed page: virtual 1,000 rows %.0f us, virtual 1,000,000 rows %.0f us: %.2fx (goal: within "
            "1.2x)\n",
            smallPageUs, largePageUs, largePageUs / smallPageUs);
    }

    host.DestroyWindow();
    return 0;
}
