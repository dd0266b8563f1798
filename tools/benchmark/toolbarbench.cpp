// Toolbar benchmark: a bar of 500 image buttons, its layout wrapped into rows
// of 800 pixels (CalcSize: the rows and the bar's size), a resize that
// re-wraps it (rows of 800 and 640 pixels in turn: CalcSize, the window
// moved, every button and its tooltip tool placed), then the paint of the
// whole bar into a 32-bit DIB section (WM_PRINTCLIENT, the bar's own paint
// path), with nothing hot and with a hot, a pressed and some checked buttons.
// It runs in the base look and in the flat 2016 look, and once more in the
// 2016 look with buttons without images, which shows the bar's own share of a
// paint. The images are a generated strip of 32 images of 16 x 15. A program,
// not a test: run it with tools/benchmark/run.sh toolbarbench.
//   toolbarbench [passes]
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ole2.h>

#include "BenchFrames.h"
#include "BenchSupport.h"
#include "CQelPToolBar.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager2016.h"
#include "DibCanvas.h"

namespace {

const int kButtons = 500;
const int kImages = 32;
const int kRowWidth = 800;
const int kNarrowRowWidth = 640;

// Image i of the strip: a frame and a diagonal in colours of its own on the
// face colour.
void AddImages(CQelPToolBarImages& images) {
    images.SetImageSize(CSize(16, 15));
    for (int i = 0; i < kImages; i++) {
        DibCanvas image(16, 15, ::GetSysColor(COLOR_BTNFACE));
        const COLORREF clr = RGB((i * 37) % 256, (i * 73) % 256, (i * 131) % 256);
        CDC& dc = image.cdc();
        dc.Draw3dRect(1, 1, 14, 13, clr, clr);
        for (int k = 2; k < 13; k++) dc.SetPixel(k, k, clr);
        HBITMAP hbmp = ::CreateCompatibleBitmap(image.dc(), 16, 15);
        HDC hdcCopy = ::CreateCompatibleDC(image.dc());
        HGDIOBJ hOld = ::SelectObject(hdcCopy, hbmp);
        ::BitBlt(hdcCopy, 0, 0, 16, 15, image.dc(), 0, 0, SRCCOPY);
        ::SelectObject(hdcCopy, hOld);
        ::DeleteDC(hdcCopy);
        images.AddImage(hbmp);
        ::DeleteObject(hbmp);
    }
}

class CBenchBar : public CQelPToolBar {
public:
    void SetHot(int i) { m_iHighlighted = i; }
};

struct Timing {
    double wrap, resize, paint, paintStates;
};

Timing Measure(CWnd* pHost, int passes, bool bImages) {
    Timing t = {};
    CBenchBar bar;
    if (!bar.Create(pHost, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC, 100)) return t;
    for (int i = 0; i < kButtons; i++)
        bar.InsertButton(bImages ? new CQelPToolbarButton(20000 + i, i % kImages)
                                 : new CQelPToolbarButton(30000 + i, -1));  // commands without images

    double t0 = Now();
    CSize size;
    for (int i = 0; i < passes; i++) size = bar.CalcSize(kRowWidth, 0);
    t.wrap = (Now() - t0) * 1000.0 / passes;
    bar.SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    bar.AdjustLocations();

    t0 = Now();
    for (int i = 0; i < passes; i++) {
        const CSize sizeRows = bar.CalcSize(i % 2 == 0 ? kNarrowRowWidth : kRowWidth, 0);
        bar.SetWindowPos(NULL, 0, 0, sizeRows.cx, sizeRows.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        bar.AdjustLocations();
    }
    t.resize = (Now() - t0) * 1000.0 / passes;
    if (passes % 2 != 0) {
        size = bar.CalcSize(kRowWidth, 0);
        bar.SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        bar.AdjustLocations();
    }

    CRect rectClient;
    bar.GetClientRect(&rectClient);
    DibCanvas canvas(std::max(1, rectClient.Width()), std::max(1, rectClient.Height()));
    // The first paint scales and prepares the strips.
    bar.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    t0 = Now();
    for (int i = 0; i < passes; i++) bar.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    ::GdiFlush();
    t.paint = (Now() - t0) * 1000.0 / passes;

    for (int i = 0; i < kButtons; i += 7) bar.SetButtonStyle(i, bar.GetButtonStyle(i) | TBBS_CHECKED);
    bar.SetButtonStyle(3, bar.GetButtonStyle(3) | TBBS_PRESSED);
    bar.SetHot(250);
    t0 = Now();
    for (int i = 0; i < passes; i++) bar.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    ::GdiFlush();
    t.paintStates = (Now() - t0) * 1000.0 / passes;
    bar.DestroyWindow();
    return t;
}

void Print(const char* pszLook, const Timing& t) {
    printf("%-18s %10.3f %10.3f %10.3f %14.3f\n", pszLook, t.wrap, t.resize, t.paint, t.paintStates);
}

}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(3, atoi(argv[1])) : 50;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    const HRESULT hr = ::OleInitialize(NULL);
    CWnd host;
    if (!CreateBenchHost(host, "toolbarbench", CRect(0, 0, kRowWidth + 40, 600))) return 1;
    AddImages(CQelPToolBar::GetGlobalImages());

    printf("%d buttons, rows of %d pixels, %d images of 16 x 15; ms per pass, %d passes\n", kButtons, kRowWidth,
           kImages, passes);
    printf("%-18s %10s %10s %10s %14s\n", "look", "wrap", "resize", "paint", "paint states");
    Print("base", Measure(&host, passes, true));
    CQelPVisualManager2016::SetStyle(0);
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2016));
    Print("2016", Measure(&host, passes, true));
    Print("2016, no images", Measure(&host, passes, false));
    CQelPVisualManager::DestroyInstance();
    host.DestroyWindow();
    if (SUCCEEDED(hr)) ::OleUninitialize();
    return 0;
}
