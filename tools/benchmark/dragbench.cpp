// Customization drag benchmark: a toolbar of 500 image buttons wrapped into
// rows of 800 pixels, in customize mode, receives drag-over calls for one
// archived button (a COleDataObject over a COleDataSource, as the OLE drag
// loop hands it to the bar's drop target) at points that walk over every row;
// each call reads the button from the data, finds the insertion index and
// marker and repaints the marker. Reported: drag-over calls per second through
// the drop target, and the insertion-index search alone. A program, not a
// test: run it with tools/benchmark/run.sh dragbench.
//   dragbench [calls]
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ole2.h>
#include <vector>

#include "BenchFrames.h"
#include "BenchSupport.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarDropTarget.h"

namespace {

const int kButtons = 500;
const int kRowWidth = 800;

}  // namespace

int main(int argc, char** argv) {
    const int calls = argc > 1 ? std::max(100, atoi(argv[1])) : 5000;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    const HRESULT hr = ::OleInitialize(NULL);
    CWnd host;
    if (!CreateBenchHost(host, "dragbench", CRect(0, 0, kRowWidth + 40, 600), WS_POPUP | WS_VISIBLE)) return 1;
    CQelPToolBar bar;
    if (!bar.Create(&host, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC, 100)) {
        printf("dragbench: the toolbar cannot be created\n");
        return 1;
    }
    for (int i = 0; i < kButtons; i++) bar.InsertButton(new CQelPToolbarButton(20000 + i, i % 32, NULL, FALSE, TRUE));
    const CSize size = bar.CalcSize(kRowWidth, 0);
    bar.SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    bar.AdjustLocations();
    CQelPToolBar::SetCustomizeMode(TRUE);

    CQelPToolbarButton dragged(29999, 3, L"dragged", FALSE, TRUE);
    COleDataSource source;
    dragged.WriteToDataSource(&source);
    COleDataObject data;
    data.Attach(source.GetDataObject(TRUE));
    CQelPToolbarDropTarget target;
    target.Register(&bar);

    // Points on a grid over the bar, every row visited.
    std::vector<CPoint> points;
    for (int y = 2; y < size.cy; y += 7)
        for (int x = 3; x < size.cx; x += 37) points.push_back(CPoint(x, y));

    target.OnDragEnter(&bar, &data, MK_LBUTTON, points[0]);
    double t0 = Now();
    int nMoves = 0;
    for (int i = 0; i < calls; i++)
        if (target.OnDragOver(&bar, &data, MK_LBUTTON, points[i % points.size()]) != DROPEFFECT_NONE) nMoves++;
    const double dragOver = Now() - t0;
    target.OnDragLeave(&bar);

    t0 = Now();
    int nFound = 0;
    for (int i = 0; i < calls; i++) {
        CRect marker;
        if (bar.FindDropIndex(points[i % points.size()], marker) >= 0) nFound++;
    }
    const double findIndex = Now() - t0;

    printf("%d buttons wrapped into rows of %d pixels (%ld x %ld), %d calls over %d points\n", kButtons, kRowWidth,
           (long)size.cx, (long)size.cy, calls, (int)points.size());
    printf("%-28s %12s %12s %10s\n", "", "calls/s", "us/call", "accepted");
    printf("%-28s %12.0f %12.2f %10d\n", "drag-over (drop target)", calls / dragOver, dragOver * 1e6 / calls, nMoves);
    printf("%-28s %12.0f %12.2f %10d\n", "insertion index alone", calls / findIndex, findIndex * 1e6 / calls, nFound);

    CQelPToolBar::SetCustomizeMode(FALSE);
    bar.DestroyWindow();
    host.DestroyWindow();
    if (SUCCEEDED(hr)) ::OleUninitialize();
    return 0;
}
