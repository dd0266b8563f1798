// Outlook pane benchmark: a pane of 1,000 buttons (a 32 x 32 image over a
// label each) in a window 200 x 600: adding the buttons (and, for the ratio,
// 100 buttons to a pane of their own), one layout pass of all the buttons
// (AdjustLocations), the walk through the whole pane one button at a time
// (ScrollDown to the end, each step laid out and painted), the same walk by
// wheel notches (ScrollBy one row), and one paint of the pane into a 32-bit
// DIB section. A program, not a test: run it with
// tools/benchmark/run.sh outlookbench.
//   outlookbench [passes]
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ole2.h>

#include "BenchFrames.h"
#include "BenchSupport.h"
#include "CQelPOutlookBarPane.h"
#include "DibCanvas.h"

namespace {

const int kOutlookButtons = 1000;
const int kOutlookImage = 32;
const CSize kOutlookPaneSize(200, 600);

// A solid image of the button size.
HBITMAP MakeOutlookImage() {
    HDC hdc = ::GetDC(NULL);
    HBITMAP hbm = ::CreateCompatibleBitmap(hdc, kOutlookImage, kOutlookImage);
    ::ReleaseDC(NULL, hdc);
    return hbm;
}

// A pane of nButtons buttons filled (the time of adding them) and laid out
// passes times (the mean of one layout).
bool FillPane(CWnd& host, CQelPOutlookBarPane& pane, int nButtons, int passes, double& addMs, double& layoutMs) {
    if (!pane.Create(&host, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 100)) return false;
    pane.SetWindowPos(NULL, 0, 0, kOutlookPaneSize.cx, kOutlookPaneSize.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    pane.EnableLocalImages(TRUE);
    pane.EnableTextLabels(TRUE);
    HBITMAP hbm = MakeOutlookImage();
    const int iImage = pane.AddBitmapImage(hbm);
    ::DeleteObject(hbm);
    double t0 = Now();
    for (int i = 0; i < nButtons; i++) {
        CString strLabel;
        strLabel.Format(L"Shortcut %d", i + 1);
        pane.InternalAddButton(iImage, strLabel, 20000 + i);
    }
    addMs = (Now() - t0) * 1000.0;
    t0 = Now();
    for (int i = 0; i < passes; i++) pane.AdjustLocations();
    layoutMs = (Now() - t0) * 1000.0 / passes;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(3, atoi(argv[1])) : 20;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    const HRESULT hr = ::OleInitialize(NULL);
    CWnd host;
    if (!CreateBenchHost(host, "outlookbench", CRect(CPoint(0, 0), kOutlookPaneSize))) return 1;

    // A tenth of the buttons first, in a pane of their own.
    double fillTenth = 0, layoutTenth = 0;
    {
        CQelPOutlookBarPane paneTenth;
        if (!FillPane(host, paneTenth, kOutlookButtons / 10, passes, fillTenth, layoutTenth)) return 1;
        paneTenth.DestroyWindow();
    }
    CQelPOutlookBarPane pane;
    double fill = 0, layout = 0;
    if (!FillPane(host, pane, kOutlookButtons, passes, fill, layout)) return 1;

    // Button by button to the end; each step lays out and paints the pane.
    double t0 = Now();
    int steps = 0;
    while (pane.CanScrollDown() && steps < kOutlookButtons) {
        pane.ScrollDown();
        steps++;
    }
    const double walk = (Now() - t0) * 1000.0;
    while (pane.GetScrollOffset() > 0) pane.ScrollUp();

    // Wheel notch by wheel notch to the end.
    t0 = Now();
    int notches = 0;
    CSize sizeOverPan(0, 0);
    while (pane.CanScrollDown() && notches < 100 * kOutlookButtons) {
        pane.ScrollBy(-pane.GetRowHeight(), &sizeOverPan);
        notches++;
    }
    const double wheel = (Now() - t0) * 1000.0;

    DibCanvas canvas(kOutlookPaneSize.cx, kOutlookPaneSize.cy);
    pane.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    t0 = Now();
    for (int i = 0; i < passes; i++) pane.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    ::GdiFlush();
    const double paint = (Now() - t0) * 1000.0 / passes;

    printf("outlook pane of %d buttons in %d x %d, %d passes\n", kOutlookButtons, (int)kOutlookPaneSize.cx,
           (int)kOutlookPaneSize.cy, passes);
    printf("add %d buttons %.1f ms; layout %.3f ms mean\n", kOutlookButtons, fill, layout);
    printf("add %d buttons %.1f ms; layout %.3f ms mean\n", kOutlookButtons / 10, fillTenth, layoutTenth);
    // The layout only moves the buttons' rectangles, while each added button
    // also adds its tooltip tool, which costs one message to the pane; once
    // the tooltip has subclassed the pane, Wine makes that message dear
    // (about 0.1 ms), so adding stays far above one layout there.
    printf("  adding %d buttons: %.1fx adding %d (goal: within 15x), %.1fx one layout of %d\n", kOutlookButtons,
           fillTenth > 0 ? fill / fillTenth : 0.0, kOutlookButtons / 10, layout > 0 ? fill / layout : 0.0,
           kOutlookButtons);
    printf("walk by buttons: %4d steps     %10.1f ms (%.3f ms a step)\n", steps, walk, steps ? walk / steps : 0.0);
    printf("walk by wheel:  %5d notches   %10.1f ms (%.3f ms a notch)\n", notches, wheel,
           notches ? wheel / notches : 0.0);
    printf("one paint                       %10.3f ms\n", paint);

    pane.DestroyWindow();
    host.DestroyWindow();
    if (SUCCEEDED(hr)) ::OleUninitialize();
    return 0;
}
