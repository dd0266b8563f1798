// Print preview benchmark: the print preview control over a document of 100
// pages whose length is not known in advance (the view ends it by the
// continue flag), on the stand-in printer of the tests (600 dpi, letter
// page): the preview started (the pass prepared and the pages counted), and
// one rendering of a 4 x 3 grid of pages (twelve pages printed into the page
// bitmap and stretched) into a 32-bit DIB section. A program, not a test:
// run it with tools/benchmark/run.sh printpreviewbench.
//   printpreviewbench [passes]
#include <afxpriv.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "BenchFrames.h"
#include "BenchSupport.h"
#include "CQelPPrintPreviewCtrl.h"
#include "DibCanvas.h"
#include "StandInPrinter.h"

namespace {

const UINT kBenchPages = 100;
const CSize kBenchClient(1200, 900);

// Each page: a frame, a heading and forty lines of text.
class BenchDocumentView : public CView {
public:
    void OnDraw(CDC*) override {}
    void OnPrepareDC(CDC*, CPrintInfo* pInfo) override {
        if (pInfo != NULL) pInfo->m_bContinuePrinting = pInfo->m_nCurPage <= kBenchPages;
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
        pDC->Rectangle(pInfo->m_rectDraw);
        CString strLine;
        strLine.Format(L"Page %u", pInfo->m_nCurPage);
        pDC->TextOut(300, 300, strLine);
        for (int i = 0; i < 40; i++) {
            strLine.Format(L"Line %d of page %u: the quick brown fox jumps over the lazy dog", i + 1,
                           pInfo->m_nCurPage);
            pDC->TextOut(300, 600 + 140 * i, strLine);
        }
    }
};

// The control with its layout's zoom and a fresh rendering on demand.
class BenchPreviewCtrl : public CQelPPrintPreviewCtrl {
public:
    void RenderAgain() { m_bNeedsRendering = TRUE; }
};

}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    StandInPrinter printer;
    CWnd host;
    if (!CreateBenchHost(host, "printpreviewbench", CRect(CPoint(0, 0), kBenchClient))) return 1;
    BenchDocumentView* pView = new BenchDocumentView;
    if (!pView->Create(NULL, L"document", WS_CHILD, CRect(0, 0, 10, 10), &host, 1)) return 1;
    BenchPreviewCtrl ctrl;
    if (!ctrl.Create(WS_VISIBLE, CRect(CPoint(0, 0), kBenchClient), &host, 2)) return 1;
    ctrl.SetMaxColumnsRows(4, 3);

    double t0 = Now();
    ctrl.SetPrintView(pView);
    const double start = (Now() - t0) * 1000.0;
    // A zoom at which at least 4 x 3 pages fit; the maximum columns and rows keep it at 4 x 3.
    ctrl.SetZoom(12, FALSE);

    DibCanvas canvas(kBenchClient.cx, kBenchClient.cy);
    t0 = Now();
    for (int i = 0; i < passes; i++) {
        ctrl.RenderAgain();
        ctrl.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    }
    ::GdiFlush();
    const double render = (Now() - t0) * 1000.0 / passes;
    t0 = Now();
    for (int i = 0; i < passes; i++) ctrl.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    ::GdiFlush();
    const double copy = (Now() - t0) * 1000.0 / passes;

    printf("print preview of %u pages (length found by counting) in %d x %d, %d passes\n", ctrl.GetMaxPage(),
           (int)kBenchClient.cx, (int)kBenchClient.cy, passes);
    printf("preview started, pages counted     %10.1f ms\n", start);
    printf("grid of %d x %d pages rendered      %10.1f ms\n", ctrl.GetColumns(), ctrl.GetRows(), render);
    printf("unchanged paint (back buffer)      %10.3f ms\n", copy);

    ctrl.DestroyWindow();
    pView->DestroyWindow();
    host.DestroyWindow();
    return 0;
}
