// Graphics benchmark: the time the GDI and the Direct2D graphics managers take
// for 10,000 primitives of each kind (thin anti-aliased lines, opaque and
// transparent gradient rectangles, filled ellipses, texts, a mix of all, a
// text-heavy scene), drawn into an 800 x 600 32-bit DIB section. A program,
// not a test: run it with tools/benchmark/run.sh graphicsbench.
//   graphicsbench [count]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "BenchSupport.h"
#include "CQelPGraphicsManagerD2D.h"
#include "CQelPGraphicsManagerGDI.h"
#include "DibCanvas.h"

namespace {

struct Kind {
    const char* name;
    std::function<void(CQelPGraphicsManager&, int)> draw;  // draws primitive i
};

// Milliseconds per 10,000 primitives of one kind on a fresh manager; -1 when
// Direct2D is not available.
double Measure(const Kind& kind, int count, bool d2d) {
    DibCanvas canvas(800, 600);
    double ms = 0.0;
    {
        std::unique_ptr<CQelPGraphicsManager> owner;
        if (d2d) {
            CQelPGraphicsManagerD2D* p = new CQelPGraphicsManagerD2D();
            owner.reset(p);
            if (!p->IsValid()) return -1.0;
            p->BindDC(&canvas.cdc(), CRect(0, 0, 800, 600));
            if (!p->BeginDraw()) return -1.0;
            p->Clear(CQelPColor(RGB(255, 255, 255)));
        } else {
            owner.reset(new CQelPGraphicsManagerGDI(&canvas.cdc(), FALSE));
        }
        CQelPGraphicsManager& manager = *owner;
        kind.draw(manager, 0);  // realise the resources outside the timing
        const double t0 = Now();
        for (int i = 0; i < count; i++) kind.draw(manager, i);
        manager.EndDraw();
        ::GdiFlush();
        ms = (Now() - t0) * 1000.0 * 10000.0 / count;
    }
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::max(100, atoi(argv[1])) : 10000;
    CQelPBrush line(CQelPColor(RGB(20, 60, 160)));
    CQelPBrush opaque(CQelPColor(RGB(200, 40, 40)), CQelPColor(RGB(40, 40, 200)), CQelPBrush::GradientTopBottom, 1.0);
    CQelPBrush transparent(CQelPColor(RGB(200, 40, 40)), CQelPColor(RGB(40, 40, 200)), CQelPBrush::GradientRadialCenter,
                           0.5);
    CQelPBrush fill(CQelPColor(RGB(30, 150, 60)));
    CQelPBrush text(CQelPColor(RGB(0, 0, 0)));
    // A host family: Wine's DirectWrite knows only those.
    CQelPTextFormat format(_T("DejaVu Sans"), 14);
    CQelPTextFormat small(_T("WenQuanYi Zen Hei"), 11);

    const Kind kinds[] = {
        {"thin anti-aliased lines",
         [&](CQelPGraphicsManager& m, int i) { m.DrawLine(i % 700, 10, i % 700 + 90, 580, line, 1.0); }},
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
        {"mixed primitives",
         [&](CQelPGraphicsManager& m, int i) {
             switch (i % 4) {
             case 0: m.DrawLine(i % 700, 10, i % 700 + 90, 580, line, 1.0); break;
             case 1: m.FillRectangle(CQelPRect(i % 600, i % 400, i % 600 + 120, i % 400 + 80), opaque); break;
             case 2: m.FillEllipse(CQelPEllipse(CQelPPoint(60 + i % 680, 60 + i % 480), 40, 30), fill); break;
             default: m.DrawRectangle(CQelPRect(i % 600, i % 400, i % 600 + 60, i % 400 + 40), line, 2.0); break;
             }
         }},
        {"text-heavy scene",
         [&](CQelPGraphicsManager& m, int i) {
             // A table of short labels, Chinese and Latin, as on the traffic page.
             const int row = i % 40, col = (i / 40) % 6;
             m.DrawText((i & 1) ? CString(L"\u5165\u7AD9 1.2 MB/s") : CString(_T("eth0 10.0.0.1")),
                        CQelPRect(col * 130, row * 15, col * 130 + 128, row * 15 + 15), small, text);
         }},
    };

    printf("%-34s %14s %14s\n", "primitive (ms per 10,000)", "GDI", "Direct2D");
    for (const Kind& k : kinds)
        printf("%-34s %14.1f %14.1f\n", k.name, Measure(k, count, false), Measure(k, count, true));
    return 0;
}
