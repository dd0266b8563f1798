// Gauge benchmark: repaints per second of a circular gauge of 300 x 300 with
// two coloured ranges and the default scale on the GDI graphics manager,
// drawn into a 32-bit DIB section: with its image cache (the static part is
// painted once, then each repaint draws the cached image and the pointer) and
// without it (every repaint draws the whole dial). The pointer moves on every
// repaint. A program, not a test: run it with tools/benchmark/run.sh gaugebench.
//   gaugebench [repaints]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "BenchSupport.h"
#include "CQelPCircularGaugeImpl.h"
#include "CQelPGraphicsManagerGDI.h"
#include "DibCanvas.h"

namespace {

// Repaints per second of one gauge.
double Measure(bool cached, int count) {
    DibCanvas canvas(300, 300);
    CQelPGraphicsManagerGDI manager(&canvas.cdc(), FALSE);
    CQelPCircularGaugeImpl gauge;
    gauge.SetRect(CQelPRect(0, 0, 300, 300));
    gauge.SetDrawOption(cached ? 1 : 0);
    gauge.AddColoredRange(60.0, 80.0, CQelPBrush(CQelPColor(RGB(255, 200, 0))), CQelPBrush());
    gauge.AddColoredRange(80.0, 100.0, CQelPBrush(CQelPColor(RGB(220, 0, 0))), CQelPBrush());
    gauge.OnDraw(&manager, gauge.GetRect(), 3);  // realise the resources (and the cache) outside the timing
    const double t0 = Now();
    for (int i = 0; i < count; i++) {
        gauge.SetValue((i * 7) % 101, 0, 0, FALSE);
        gauge.OnDraw(&manager, gauge.GetRect(), 3);
    }
    manager.EndDraw();
    ::GdiFlush();
    const double seconds = Now() - t0;
    return seconds > 0.0 ? count / seconds : 0.0;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::max(10, atoi(argv[1])) : 500;
    const double cached = Measure(true, count);
    const double direct = Measure(false, count);
    std::printf("circular gauge 300 x 300 on GDI, %d repaints\n", count);
    std::printf("cached:     %.1f repaints/s\n", cached);
    std::printf("not cached: %.1f repaints/s\n", direct);
    std::printf("cache gain: %.2fx\n", direct > 0.0 ? cached / direct : 0.0);
    return 0;
}
