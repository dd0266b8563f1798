// Visual container benchmark: the time one paint of a visual container control
// takes with 200 objects, with the cached image of the static pass on and off,
// through the GDI and the Direct2D managers (the control's own paint path:
// WM_PRINTCLIENT into an 800 x 600 32-bit DIB section). Each object draws a
// gradient panel and a label in the static pass and a needle line in the
// dynamic pass, as a gauge does. A program, not a test: run it with
// tools/benchmark/run.sh containerbench.
//   containerbench [paints]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "BenchSupport.h"
#include "CQelPBaseVisualCtrl.h"
#include "CQelPGraphicsManagerD2D.h"
#include "CQelPGraphicsManagerGDI.h"
#include "DibCanvas.h"

namespace {

class PanelObject : public CQelPBaseVisualObject {
public:
    explicit PanelObject(const CQelPRect& rect)
        : m_brFace(CQelPColor(RGB(220, 230, 245)), CQelPColor(RGB(120, 150, 200)), CQelPBrush::GradientTopBottom, 1.0),
          m_brInk(CQelPColor(RGB(20, 20, 20))),
          m_brNeedle(CQelPColor(RGB(200, 30, 30))),
          m_format(_T("DejaVu Sans"), 10) {
        m_rect = rect;
    }
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect&, DWORD dwFlags) override {
        if (dwFlags & 1) {
            pGM->FillRectangle(m_rect, m_brFace);
            pGM->DrawRectangle(m_rect, m_brInk, 1.0);
            pGM->DrawText(_T("eth0 1.2 MB/s"), m_rect, m_format, m_brInk);
        }
        if (dwFlags & 2) {
            const CQelPPoint c = m_rect.CenterPoint();
            pGM->DrawLine(c.x, c.y, m_rect.right - 4, m_rect.top + 4, m_brNeedle, 2.0);
        }
    }

private:
    CQelPBrush m_brFace, m_brInk, m_brNeedle;
    CQelPTextFormat m_format;
};

// Milliseconds per paint; -1 when the manager cannot be had.
double Measure(bool d2d, bool cache, int paints) {
    CQelPVisualContainerCtrl ctrl;
    HWND hwndParent = ::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 800, 600, NULL, NULL, NULL, NULL);
    if (!ctrl.Create(CRect(0, 0, 800, 600), CWnd::FromHandle(hwndParent), 1)) return -1.0;
    CQelPGraphicsManager* pGM = NULL;
    if (d2d) {
        CQelPGraphicsManagerD2D* p = new CQelPGraphicsManagerD2D();
        if (!p->IsValid()) {
            delete p;
            ctrl.DestroyWindow();
            ::DestroyWindow(hwndParent);
            return -1.0;
        }
        pGM = p;
    } else {
        pGM = new CQelPGraphicsManagerGDI(NULL, FALSE);
    }
    ctrl.SetGraphicsManager(pGM);
    CQelPVisualContainer* pContainer = ctrl.GetVisualContainer();
    for (int i = 0; i < 200; i++) {
        const double x = (i % 20) * 40.0, y = (i / 20) * 60.0;
        pContainer->Add(new PanelObject(CQelPRect(x + 1, y + 1, x + 39, y + 59)));
    }
    pContainer->EnableCacheImage(cache ? TRUE : FALSE);
    DibCanvas canvas(800, 600);
    // The first paint builds the cache and realises the resources.
    ::SendMessageW(ctrl.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    const double t0 = Now();
    for (int i = 0; i < paints; i++)
        ::SendMessageW(ctrl.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    ::GdiFlush();
    const double ms = (Now() - t0) * 1000.0 / paints;
    ctrl.DestroyWindow();
    ::DestroyWindow(hwndParent);
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    const int paints = argc > 1 ? std::max(5, atoi(argv[1])) : 100;
    printf("%-34s %14s %14s\n", "200 objects (ms per paint)", "GDI", "Direct2D");
    printf("%-34s %14.2f %14.2f\n", "cache off", Measure(false, false, paints), Measure(true, false, paints));
    printf("%-34s %14.2f %14.2f\n", "cache on", Measure(false, true, paints), Measure(true, true, paints));
    return 0;
}
