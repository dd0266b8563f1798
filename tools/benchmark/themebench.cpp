// Theme benchmark: the bitmap looks' loads and cached drawing. For each of
// the Office 2007 look's four styles (resources/qelstyles) one load of its
// description and images (the look installed and its colour set-up run), and
// a three-part draw of a 16 x 48 renderer of three frames across 600 x 48
// pixels: stretched from the nine-grid at every draw, and cut from the bitmap
// cache's pre-rendered frame. Then, for each style, the first paint of the
// theme sweep's window (tests/support/ThemeSweep.h: tab windows, grid,
// planner, calendar, calculator, push button) after the load, with the
// look's caches empty, and a later paint with them warm. The same for the
// Office 2010 look's three styles (loads) and theme 13 (the sweep), and the
// two paints in the Windows-theme look (theme 0), and the Carbon skin's load
// against one recolouring (theme 9). A program, not a
// test: run it with
// tools/benchmark/run.sh themebench.
//   themebench [passes] [folder]
// The theme switch: the sweep with each of the 29 themes applied in turn by
// the application's theme switch, each switch (the look made, its style
// loaded and the sweep painted whole) as a ratio to one later full repaint
// in that theme; with a folder, themes.png written there: the sweep in every
// theme, one tile per theme, its number in the corner.
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

#include "BenchSupport.h"
#include "CQelPBitmapCache.h"
#include "CQelPControlRenderer.h"
#include "CQelPPngImage.h"
#include "CQelPVisualManager2007.h"
#include "CQelPVisualManager2010.h"
#include "CQelPVisualManagerCarbon.h"
#include "CQelPWinApp.h"
#include "CQelPWinXPVisualManager.h"
#include "DibCanvas.h"
#include "ThemeSweep.h"

namespace {

const CRect kDrawRect(0, 0, 600, 48);

// Milliseconds of one load of a style: the look made anew and its colour
// set-up run; false when the style is not loaded.
bool MeasureStyleLoad(int nStyle, double& ms) {
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    CQelPVisualManager2007::ReleaseStyleResources();
    CQelPVisualManager2007::SetStyle(nStyle);
    const double t0 = Now();
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2007));
    CQelPVisualManager2007* pLook = DYNAMIC_DOWNCAST(CQelPVisualManager2007, CQelPVisualManager::GetInstance());
    ms = (Now() - t0) * 1000.0;
    return pLook != NULL && pLook->IsStyleLoaded();
}

// The mean milliseconds of a draw, over the passes.
template <class Draw>
double MeasureDraw(int passes, Draw draw) {
    draw();
    const double t0 = Now();
    for (int p = 0; p < passes; p++) draw();
    ::GdiFlush();
    return (Now() - t0) * 1000.0 / passes;
}

}  // namespace

// ---------------------------------------------------------------------------
// The theme switch over every theme

namespace {

class ThemeBenchApp : public CQelPWinApp {
public:
    ThemeBenchApp() : CQelPWinApp(TRUE) {}
};

// Applies the 29 themes in turn; prints each switch and its ratio to a full
// repaint; writes themes.png into the folder when one is given. 1 when a
// sheet could not be written or an area kept the sentinel.
int SweepAllThemes(const char* pszFolder) {
    const int kThemes = 29, kColumns = 6, kRows = 5;
    const int kTileWidth = ThemeSweep::kWidth / 4, kTileHeight = ThemeSweep::kHeight / 4;
    int nResult = 0;
    ThemeBenchApp app;
    ThemeSweep sweep;
    // The sweep's window is the one the switch redraws.
    app.m_pMainWnd = &sweep.Host();
    DibCanvas canvas(ThemeSweep::kWidth, ThemeSweep::kHeight);
    DibCanvas sheet(kColumns * kTileWidth, kRows * kTileHeight, RGB(255, 255, 255));
    ::SetStretchBltMode(sheet.dc(), HALFTONE);
    ::SetBkMode(sheet.dc(), OPAQUE);
    for (int nTheme = 0; nTheme < kThemes; nTheme++) {
        double t0 = Now();
        app.ApplyThemeByNumber(nTheme);
        const size_t nKept = sweep.Paint(canvas).size();
        ::GdiFlush();
        const double msSwitch = (Now() - t0) * 1000.0;
        t0 = Now();
        sweep.Paint(canvas);
        ::GdiFlush();
        const double msPaint = (Now() - t0) * 1000.0;
        printf("  theme %2d (%s): switch %.2f ms, %.1fx one full repaint (%.2f ms)%s\n", nTheme,
               CQelPVisualManager::GetInstance()->GetRuntimeClass()->m_lpszClassName, msSwitch,
               msPaint > 0 ? msSwitch / msPaint : 0.0, msPaint, nKept != 0 ? ", areas kept the sentinel" : "");
        if (nKept != 0) nResult = 1;
        const int x = (nTheme % kColumns) * kTileWidth, y = (nTheme / kColumns) * kTileHeight;
        ::StretchBlt(sheet.dc(), x, y, kTileWidth, kTileHeight, canvas.dc(), 0, 0, ThemeSweep::kWidth,
                     ThemeSweep::kHeight, SRCCOPY);
        wchar_t szNumber[8];
        swprintf(szNumber, 8, L"%d", nTheme);
        ::SetTextColor(sheet.dc(), RGB(255, 255, 255));
        ::SetBkColor(sheet.dc(), RGB(0, 0, 0));
        ::TextOutW(sheet.dc(), x + 2, y + 2, szNumber, (int)wcslen(szNumber));
    }
    app.m_pMainWnd = NULL;
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    CQelPVisualManager2007::ReleaseStyleResources();
    CQelPVisualManager2010::ReleaseStyleResources();
    if (pszFolder == NULL) return nResult;

    // The sheet as a 24-bit bitmap: the PNG keeps no alpha channel.
    void* pBits = NULL;
    HBITMAP hSheet = TopDownDib(sheet.width(), sheet.height(), 24, &pBits);
    HDC hdc = ::CreateCompatibleDC(NULL);
    HGDIOBJ hOld = ::SelectObject(hdc, hSheet);
    ::BitBlt(hdc, 0, 0, sheet.width(), sheet.height(), sheet.dc(), 0, 0, SRCCOPY);
    ::SelectObject(hdc, hOld);
    ::DeleteDC(hdc);
    CQelPPngImage png;
    png.Attach(hSheet);
    CString strPath(pszFolder);
    strPath.TrimRight(L"\\/");
    strPath += L"\\themes.png";
    if (png.SaveToFile(strPath)) {
        printf("  wrote %ls\n", (LPCWSTR)strPath);
    } else {
        printf("  could not write %ls\n", (LPCWSTR)strPath);
        nResult = 1;
    }
    return nResult;
}

}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    printf("themebench: %d passes\n", passes);
    int nResult = 0;

    static const char* const kStyles[] = {"blue", "black", "aqua", "silver"};
    for (int nStyle = 0; nStyle < 4; nStyle++) {
        double ms = 0;
        if (!MeasureStyleLoad(nStyle, ms)) {
            printf("  2007 style %d (%s): not loaded\n", nStyle, kStyles[nStyle]);
            nResult = 1;
            continue;
        }
        printf("  2007 style %d (%s): one load %.2f ms\n", nStyle, kStyles[nStyle], ms);
    }
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    CQelPVisualManager2007::ReleaseStyleResources();

    for (int nStyle = 0; nStyle < 4; nStyle++) {
        double msLoad = 0;
        if (!MeasureStyleLoad(nStyle, msLoad)) continue;
        ThemeSweep sweep;
        DibCanvas sweepCanvas(ThemeSweep::kWidth, ThemeSweep::kHeight);
        double t0 = Now();
        const size_t nKept = sweep.Paint(sweepCanvas).size();
        const double msCold = (Now() - t0) * 1000.0;
        const int nWarmPasses = std::max(1, passes / 20);
        t0 = Now();
        for (int p = 0; p < nWarmPasses; p++) sweep.Paint(sweepCanvas);
        const double msWarm = (Now() - t0) * 1000.0 / nWarmPasses;
        printf("  2007 style %d (%s): sweep paint first %.2f ms, later %.2f ms (mean of %d)%s\n", nStyle,
               kStyles[nStyle], msCold, msWarm, nWarmPasses, nKept != 0 ? ", areas kept the sentinel" : "");
        if (nKept != 0) nResult = 1;
    }
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    CQelPVisualManager2007::ReleaseStyleResources();

    // The Office 2010 look: one load of each of its three styles, and the
    // sweep painted first and later in theme 13 (style 0).
    static const char* const kStyles2010[] = {"blue", "silver", "black"};
    for (int nStyle = 0; nStyle < 3; nStyle++) {
        CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
        CQelPVisualManager2010::ReleaseStyleResources();
        CQelPVisualManager2010::SetStyle(nStyle);
        double t0 = Now();
        CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2010));
        CQelPVisualManager2010* pLook = DYNAMIC_DOWNCAST(CQelPVisualManager2010, CQelPVisualManager::GetInstance());
        const double msLoad = (Now() - t0) * 1000.0;
        if (pLook == NULL || !pLook->IsStyleLoaded()) {
            printf("  2010 style %d (%s): not loaded\n", nStyle, kStyles2010[nStyle]);
            nResult = 1;
            continue;
        }
        printf("  2010 style %d (%s): one load %.2f ms\n", nStyle, kStyles2010[nStyle], msLoad);
        if (nStyle != 0) continue;
        ThemeSweep sweep;
        DibCanvas sweepCanvas(ThemeSweep::kWidth, ThemeSweep::kHeight);
        t0 = Now();
        const size_t nKept = sweep.Paint(sweepCanvas).size();
        const double msCold = (Now() - t0) * 1000.0;
        const int nWarmPasses = std::max(1, passes / 20);
        t0 = Now();
        for (int p = 0; p < nWarmPasses; p++) sweep.Paint(sweepCanvas);
        const double msWarm = (Now() - t0) * 1000.0 / nWarmPasses;
        printf("  theme 13 (2010 blue): sweep paint first %.2f ms, later %.2f ms (mean of %d)%s\n", msCold, msWarm,
               nWarmPasses, nKept != 0 ? ", areas kept the sentinel" : "");
        if (nKept != 0) nResult = 1;
    }
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    CQelPVisualManager2010::ReleaseStyleResources();

    // Theme 0: the Windows-theme look over the running visual style (Wine's
    // UxTheme here), its theme classes opened at the look's making.
    {
        CQelPWinXPVisualManager::s_bThemedTabs = TRUE;
        double t0 = Now();
        CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPWinXPVisualManager));
        const double msMake = (Now() - t0) * 1000.0;
        ThemeSweep sweep;
        DibCanvas sweepCanvas(ThemeSweep::kWidth, ThemeSweep::kHeight);
        t0 = Now();
        const size_t nKept = sweep.Paint(sweepCanvas).size();
        const double msFirst = (Now() - t0) * 1000.0;
        const int nLaterPasses = std::max(1, passes / 20);
        t0 = Now();
        for (int p = 0; p < nLaterPasses; p++) sweep.Paint(sweepCanvas);
        const double msLater = (Now() - t0) * 1000.0 / nLaterPasses;
        printf(
            "  Windows theme (theme 0): look made in %.2f ms; sweep paint first %.2f ms, later %.2f ms (mean of "
            "%d)%s\n",
            msMake, msFirst, msLater, nLaterPasses, nKept != 0 ? ", areas kept the sentinel" : "");
        if (nKept != 0) nResult = 1;
        CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    }

    // Theme 9: the Carbon skin, one full load (the black style, then the
    // skin's description over it) against one recolouring of every linked
    // image and colour by SetColorization, as a ratio.
    {
        CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
        CQelPVisualManager2007::ReleaseStyleResources();
        double t0 = Now();
        CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManagerCarbon));
        CQelPVisualManagerCarbon* pCarbon =
            DYNAMIC_DOWNCAST(CQelPVisualManagerCarbon, CQelPVisualManager::GetInstance());
        const double msLoad = (Now() - t0) * 1000.0;
        if (pCarbon == NULL || !pCarbon->IsStyleLoaded()) {
            printf("  Carbon (theme 9): not loaded\n");
            nResult = 1;
        } else {
            const int nPasses = std::max(1, passes / 10);
            t0 = Now();
            for (int p = 0; p < nPasses; p++) pCarbon->SetColorization(p % 2 ? 120.0 : 60.0, p % 2 ? 0.3 : -0.2);
            const double msColorize = (Now() - t0) * 1000.0 / nPasses;
            printf(
                "  Carbon (theme 9): one load %.2f ms, one SetColorization %.2f ms (mean of %d), load / "
                "colourization %.1fx\n",
                msLoad, msColorize, nPasses, msColorize > 0 ? msLoad / msColorize : 0.0);
        }
        CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
        CQelPVisualManager2007::ReleaseStyleResources();
    }

    // A renderer of three stacked 16 x 16 frames with 4-pixel corners.
    HBITMAP hBitmap = OpaqueBitmap(16, 48, [](int x, int y) { return RGB(x * 15, y * 5, 120); });
    CQelPControlRenderer renderer;
    renderer.Create(CQelPControlRendererInfo(hBitmap, 0xFF000000, CRect(0, 0, 16, 16), CRect(4, 4, 4, 4)));
    DibCanvas canvas(kDrawRect.Width(), kDrawRect.Height());

    const double msRenderer = MeasureDraw(passes, [&]() { renderer.Draw(&canvas.cdc(), kDrawRect, 1); });
    CQelPBitmapCache cache;
    const int nIndex = cache.AddCachedSize(kDrawRect.Height(), renderer);
    CQelPBitmapCache::CBitmapCacheItem* pItem = cache.GetItem(nIndex);
    if (pItem == NULL) {
        printf("  the renderer could not be cached\n");
        nResult = 1;
    } else {
        const double msCached =
            MeasureDraw(passes, [&]() { pItem->DrawThreePart(&canvas.cdc(), kDrawRect, CSize(4, 4), 1); });
        printf("  three-part draw of %d x %d: uncached %.4f ms, cached %.4f ms (%.1fx)\n", kDrawRect.Width(),
               kDrawRect.Height(), msRenderer, msCached, msCached > 0 ? msRenderer / msCached : 0.0);
    }
    ::DeleteObject(hBitmap);

    // Every theme in turn, through the application's theme switch.
    if (SweepAllThemes(argc > 2 ? argv[2] : NULL) != 0) nResult = 1;
    return nResult;
}
