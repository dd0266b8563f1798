// Desktop-alert window benchmark: the time of one fade frame of a 400 x 200
// popup (every pixel blended from the screen snapshot and the window image,
// then copied out), beside the first frame, which also takes the snapshots
// and prints the window. The frames are painted into a 32-bit DIB section
// standing for the screen. A program, not a test: run it with
// tools/benchmark/run.sh popupbench.
//   popupbench [frames]
#include <windows.h>

#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "BenchSupport.h"
#include "CQelPPopupWindow.h"
#include "DibCanvas.h"

namespace {}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(5, atoi(argv[1])) : 200;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    const int W = 400, H = 200;
    CQelPPopupWindow popup;
    QelPopupWindowColors colors;
    colors.clrFill = RGB(40, 60, 120);
    colors.clrText = RGB(250, 250, 250);
    colors.clrBorder = RGB(10, 10, 10);
    popup.SetCustomColors(colors);
    popup.AnimationType = CQelPPopupWindow::AnimationFade;
    popup.m_nFullWidth = W;
    popup.m_nFullHeight = H;
    if (!popup.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, 0, 0, W, H, NULL, 0)) {
        printf("popupbench: the window cannot be created\n");
        return 1;
    }
    DibCanvas screen(W, H, RGB(200, 200, 200));
    popup.m_nFadePercent = 0;
    double t0 = Now();
    popup.DrawAnimationFrame(&screen.cdc());
    ::GdiFlush();
    const double first = (Now() - t0) * 1000.0;
    t0 = Now();
    for (int i = 0; i < frames; i++) {
        popup.m_nFadePercent = (i * 5) % 105;
        popup.DrawAnimationFrame(&screen.cdc());
    }
    ::GdiFlush();
    const double each = (Now() - t0) * 1000.0 / frames;
    printf("%-44s %10s\n", "fade frame of a 400 x 200 popup", "ms");
    printf("%-44s %10.3f\n", "first frame (snapshots and window print)", first);
    printf("%-44s %10.3f\n", "later frame (blend and copy)", each);
    popup.DestroyWindow();
    return 0;
}
