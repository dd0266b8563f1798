// Every theme 0 to 28 applied through the application's theme switch to one
// visible MDI frame holding every element kind (tests/support/
// ThemeSweepFrame.h), built once and kept while the themes change: the look
// installed is the class the theme table names, the bitmap themes have
// their style loaded, no window (the frame, its bars, panes and controls,
// the popup menu, tooltip and desktop alert) keeps a pixel of the fill
// colour it is printed over, at 32 bits, 8 bits and in high contrast, and
// every inner element drawn hot or selected differs in its rectangle from
// its idle paint, but for what a look draws so on purpose (kDrawnOnPurpose). And
// the order in which themes are applied changes nothing: each paints,
// forward and backward, what it painted before, with the same
// display-record colours and menu glyphs.
#include <afxwin.h>
#include <afxwinstate.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "CQelPMDIFrameWnd.h"
#include "CQelPMenuImages.h"
#include "CQelPVisualManager.h"
#include "CQelPVisualManager2007.h"
#include "CQelPVisualManager2010.h"
#include "CQelPVisualManagerScenic.h"
#include "CQelPWinApp.h"
#include "CQelPWinXPVisualManager.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "QelFoundationNeighbours.h"
#include "QelGlobalData.h"
#include "QelThemeTable.h"
#include "ThemeSweep.h"
#include "ThemeSweepFrame.h"

void AfxSetAppObject(CWinApp* pApp);

namespace {

const int kThemeCount = 29;
const COLORREF kWindowSentinel = RGB(1, 2, 3);

// Puts back the application and thread objects, the look and its styles.
struct AllThemesScope {
    CWinApp* app = AfxGetApp();
    CWinThread* thread = AfxGetWinThreadState()->pThread;
    CRuntimeClass* pClass = g_pVisualManagerClass;
    int nScenicStyle = CQelPVisualManagerScenic::GetStyleNumber();
    ~AllThemesScope() {
        CQelPVisualManager2007::ReleaseStyleResources();
        CQelPVisualManager2010::ReleaseStyleResources();
        CQelPVisualManager::SetDefaultManager(pClass);
        g_QelGlobalData.RefreshSystemColors();
        AfxSetAppObject(app);
        AfxGetWinThreadState()->pThread = thread;
    }
};

class AllThemesApp : public CQelPWinApp {
public:
    AllThemesApp() : CQelPWinApp(TRUE) {}
};

// The class a theme's table row names.
CRuntimeClass* NamedLookClass(int nTheme) {
    QelThemeSettings settings;
    if (!QelGetThemeSettings(nTheme, settings, g_QelGlobalData.bIsWin8Plus)) return NULL;
    return QelFoundationNeighbours::FindLookClass(settings.lpszClassName);
}

// The themes drawn from a style description: 5 to 9 and 12 to 15.
bool IsBitmapTheme(int nTheme) { return (nTheme >= 5 && nTheme <= 9) || (nTheme >= 12 && nTheme <= 15); }

// Whether the active look has its style description loaded.
bool StyleLoaded() {
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    if (CQelPVisualManager2007* p2007 = DYNAMIC_DOWNCAST(CQelPVisualManager2007, pLook)) return p2007->IsStyleLoaded();
    if (CQelPVisualManagerScenic* pScenic = DYNAMIC_DOWNCAST(CQelPVisualManagerScenic, pLook))
        return pScenic->IsStyleLoaded();
    return false;
}

// What a look draws so on purpose, each with its reason: a window whose
// print keeps the fill colour, or an inner element whose hot or selected
// print equals its idle one. A theme of -1 stands for every theme.
struct DrawnOnPurpose {
    int nTheme;
    const char* pszName;
    const char* pszFault;
};
const DrawnOnPurpose kDrawnOnPurpose[] = {
    // A bar docked at the top has only its bottom border, one pixel shorter
    // than the bar (the right border's column would end it), and its
    // background stops above that row: the bottom right corner is left.
    {1, "toolbar", "the bottom border leaves the bottom right corner pixel unpainted"},
    {1, "menu bar", "the bottom border leaves the bottom right corner pixel unpainted"},
    // The base look draws an active 3-D tab with the outline of an inactive
    // one inside its rectangle; only the band below it, over the line to
    // the content, marks it.
    {1, "3-D tab", "the active tab differs only in the band below its rectangle"},
};

bool IsDrawnOnPurpose(int nTheme, const std::string& name) {
    for (const DrawnOnPurpose& fault : kDrawnOnPurpose)
        if ((fault.nTheme == -1 || fault.nTheme == nTheme) && name == fault.pszName) return true;
    return false;
}

// Whether the two prints of a window differ inside the rectangle.
bool DiffersIn(const DibCanvas& a, const DibCanvas& b, const CRect& rect) {
    for (int y = std::max(0L, rect.top); y < std::min((LONG)a.height(), rect.bottom); y++)
        for (int x = std::max(0L, rect.left); x < std::min((LONG)a.width(), rect.right); x++)
            if (a.Pixel(x, y) != b.Pixel(x, y)) return true;
    return false;
}

// A print of the window over the fill colour.
std::unique_ptr<DibCanvas> PrintOf(HWND hwnd) {
    CRect rect;
    ::GetWindowRect(hwnd, rect);
    std::unique_ptr<DibCanvas> canvas(
        new DibCanvas(std::max(1, rect.Width()), std::max(1, rect.Height()), kWindowSentinel));
    ThemeSweepFrame::Print(hwnd, *canvas);
    return canvas;
}

// What a theme leaves behind: the sweep's pixels, the display record's
// colours and the shared menu glyphs in their six colour variants.
struct ThemeTrace {
    std::vector<uint32_t> pixels;
    std::vector<COLORREF> colors;
    std::vector<uint32_t> glyphs;
};

ThemeTrace TraceOf(ThemeSweep& sweep) {
    ThemeTrace trace;
    DibCanvas canvas(ThemeSweep::kWidth, ThemeSweep::kHeight);
    sweep.Paint(canvas);
    for (int y = 0; y < canvas.height(); y += 3)
        for (int x = 0; x < canvas.width(); x += 3) trace.pixels.push_back(canvas.Raw(x, y));
    const QelGlobalData& gd = g_QelGlobalData;
    trace.colors = {gd.clrThemeFace,     gd.clrThemeShadow, gd.clrThemeHilite,     gd.clrThemeDkShadow,
                    gd.clrThemeLight,    gd.clrThemeText,   gd.clrHilite,          gd.clrTextHilite,
                    gd.clrActiveCaption, gd.clrCaptionText, gd.clrInactiveCaption, gd.clrInactiveCaptionText,
                    gd.clrGrayedText,    gd.clrBtnFace,     gd.clrBtnText,         gd.clrBtnShadow};
    DibCanvas glyphs(16 * 6, 16, RGB(255, 255, 255));
    for (int nVariant = 0; nVariant < 6; nVariant++)
        CQelPMenuImages::DrawCentered(&glyphs.cdc(), CQelPMenuImages::IdArrowDown,
                                      CRect(16 * nVariant, 0, 16 * nVariant + 16, 16),
                                      (CQelPMenuImages::IMAGE_STATE)nVariant);
    ::GdiFlush();
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16 * 6; x++) trace.glyphs.push_back(glyphs.Raw(x, y));
    return trace;
}

}  // namespace

class AllThemes : public ::testing::Test {
protected:
    AllThemesScope m_scope;
    DisplayRecordScope m_display;
};

// Each theme installs the look its table row names; the bitmap themes load
// their style at 32 bits; no window of the frame keeps the fill colour, at
// 32 bits, at 8 bits and in high contrast; each inner element drawn hot or
// selected differs in its rectangle from its idle paint.
TEST_F(AllThemes, EveryThemeDrawsEveryElement) {
    AllThemesApp app;
    ThemeSweepFrame sweep;
    for (const std::string& missing : sweep.Missing()) ADD_FAILURE() << "not made: " << missing;
    ASSERT_NE(nullptr, sweep.Frame());
    app.m_pMainWnd = sweep.Frame();
    const std::vector<ThemeSweepFrame::Window> windows = sweep.Windows();

    enum Display { Full, EightBits, HighContrast };
    for (Display display : {Full, EightBits, HighContrast}) {
        g_QelGlobalData.nBitsPerPixel = display == EightBits ? 8 : 32;
        g_QelGlobalData.bIsHighContrastBlack = display == HighContrast;
        // The prints read the windows, not the screen: after the pass at full
        // colour the frame is hidden, which spares the switch its repaint.
        if (display != Full) sweep.Frame()->ShowWindow(SW_HIDE);
        for (int nTheme = 0; nTheme < kThemeCount; nTheme++) {
            SCOPED_TRACE(::testing::Message() << "theme " << nTheme << " display " << display);
            CRuntimeClass* pNamed = NamedLookClass(nTheme);
            ASSERT_NE(nullptr, pNamed) << "the program has every theme's look";
            app.ApplyThemeByNumber(nTheme);
            EXPECT_EQ(pNamed, CQelPVisualManager::GetInstance()->GetRuntimeClass());
            if (display == Full && IsBitmapTheme(nTheme)) EXPECT_TRUE(StyleLoaded());

            for (const ThemeSweepFrame::Window& window : windows) {
                ASSERT_TRUE(::IsWindow(window.hwnd)) << window.name << " is gone";
                if (IsDrawnOnPurpose(nTheme, window.name)) continue;
                EXPECT_EQ(0, sweep.PrintKeeping(window.hwnd, kWindowSentinel))
                    << window.name << " kept the fill colour";
            }

            if (display != Full) continue;
            for (const ThemeSweepFrame::Probe& probe : sweep.Probes()) {
                const CRect rect = probe.rect();
                EXPECT_FALSE(rect.IsRectEmpty()) << probe.name << " has no rectangle";
                probe.setHot(false);
                const std::unique_ptr<DibCanvas> idle = PrintOf(probe.hwnd);
                probe.setHot(true);
                const std::unique_ptr<DibCanvas> hot = PrintOf(probe.hwnd);
                probe.setHot(false);
                if (IsDrawnOnPurpose(nTheme, probe.name)) continue;
                EXPECT_TRUE(DiffersIn(*idle, *hot, rect)) << probe.name << " looks the same hot and idle";
            }
        }
    }
    app.m_pMainWnd = NULL;
}

// Forward from 0 to 28 and back from 28 to 0, each theme, applied after all
// the others, paints what it painted before and leaves the same display
// colours and menu glyphs: no tint and no colour of another look survives.
// (A theme whose look the program lacks keeps the look before it, which
// differs by direction.)
TEST_F(AllThemes, OrderOfSwitchingChangesNothing) {
    AllThemesApp app;
    ThemeSweep sweep;
    std::vector<ThemeTrace> forward(kThemeCount);
    for (int nTheme = 0; nTheme < kThemeCount; nTheme++) {
        app.ApplyThemeByNumber(nTheme);
        forward[nTheme] = TraceOf(sweep);
    }
    for (int nTheme = kThemeCount - 1; nTheme >= 0; nTheme--) {
        SCOPED_TRACE(::testing::Message() << "theme " << nTheme);
        app.ApplyThemeByNumber(nTheme);
        const ThemeTrace again = TraceOf(sweep);
        EXPECT_TRUE(forward[nTheme].pixels == again.pixels) << "the sweep's pixels";
        EXPECT_EQ(forward[nTheme].colors, again.colors) << "the display record's colours";
        EXPECT_TRUE(forward[nTheme].glyphs == again.glyphs) << "the menu glyphs";
    }
}
