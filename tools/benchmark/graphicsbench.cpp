// Graphics benchmark: the time the GDI graphics manager takes for 10,000
// primitives of each kind (thin anti-aliased lines, opaque and transparent
// gradient rectangles, filled ellipses, texts), drawn into an 800 x 600
// 32-bit DIB section. A program, not a test: run it with
// tools/benchmark/run.sh graphicsbench. The Direct2D back end adds its column.
//   graphicsbench [count]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "CQelPGraphicsManagerGDI.h"
#include "DibCanvas.h"

namespace {

double Now()
{
    LARGE_INTEGER f, c;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&c);
    return static_cast<double>(c.QuadPart) / static_cast<double>(f.QuadPart);
}

struct Kind {
    const char* name;
    std::function<void(CQelPGraphicsManager&, int)> draw;  // draws primitive i
};

// Milliseconds per 10,000 primitives of one kind on a fresh manager.
double Measure(const Kind& kind, int count)
{
    DibCanvas canvas(800, 600);
    double ms = 0.0;
    {
        CQelPGraphicsManagerGDI manager(&canvas.cdc(), FALSE);
        kind.draw(manager, 0);  // realise the resources outside the timing
        const double t0 = Now();
        for (int i = 0; i < count; i++)
            kind.draw(manager, i);
        manager.EndDraw();
        ::GdiFlush();
        ms = (Now() - t0) * 1000.0 * 10000.0 / count;
    }
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::max(100, atoi(argv[1])) : 10000;
    CQelPBrush line(CQelPColor(RGB(20, 60, 160)));
    CQelPBrush opaque(CQelPColor(RGB(200, 40, 40)), CQelPColor(RGB(40, 40, 200)), CQelPBrush::GradientTopBottom, 1.0);
    CQelPBrush transparent(CQelPColor(RGB(200, 40, 40)), CQelPColor(RGB(40, 40, 200)),
                           CQelPBrush::GradientRadialCenter, 0.5);
    CQelPBrush fill(CQelPColor(RGB(30, 150, 60)));
    CQelPBrush text(CQelPColor(RGB(0, 0, 0)));
    CQelPTextFormat format(_T("Liberation Sans"), 14);

    const Kind kinds[] = {
        {"thin anti-aliased lines",
         [&](CQelPGraphicsManager& m, int i) {
             m.DrawLine(i % 700, 10, i % 700 + 90, 580, line, 1.0);
         }},
        {"opaque gradient rectangles",
         [&](CQelPGraphicsManager& m, int i) {
             m.FillRectangle(CQelPRect(i % 600, i % 400, i % 600 + 120, i % 400 + 80), opaque);
         }},
        {"transparent gradient rectangles",
         [&](CQelPGraphicsManager& m, int i) {
             CQelPGraphicsManagerGDI::EnableTransparency(TRUE);
             m.FillRectangle(CQelPRect(i % 600, i % 400, i % 600 + 120, i % 400 + 80), transparent);
             CQelPGraphicsManagerGDI::EnableTransparency(FALSE);
         }},
        {"filled ellipses",
         [&](CQelPGraphicsManager& m, int i) {
             m.FillEllipse(CQelPEllipse(CQelPPoint(60 + i % 680, 60 + i % 480), 40, 30), fill);
         }},
        {"texts",
         [&](CQelPGraphicsManager& m, int i) {
             m.DrawText(_T("Traffic 12345"), CQelPRect(i % 600, i % 500, i % 600 + 200, i % 500 + 30), format, text);
         }},
    };

    printf("%-34s %14s\n", "primitive (ms per 10,000)", "GDI");
    for (const Kind& k : kinds)
        printf("%-34s %14.1f\n", k.name, Measure(k, count));
    return 0;
}
