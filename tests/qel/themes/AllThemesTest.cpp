// Every theme 0 to 28 applied through the application's theme switch to a
// visible MDI frame and the theme sweep's elements (tests/support/
// ThemeSweep.h): the look installed is the class the theme table names, the
// bitmap themes have their style loaded, no window keeps a pixel of the
// sentinel at 32 bits, 8 bits and in high contrast, a hot ribbon button
// differs from an idle one, and the order in which themes are applied
// changes nothing: each paints, forward and backward, what it painted
// before, with the same display-record colours and menu glyphs.
#include <afxwin.h>
#include <afxwinstate.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPMenuImages.h"
#include "CQelPRibbonButton.h"
#include "CQelPVisualManager.h"
#include "CQelPVisualManager2007.h"
#include "CQelPVisualManager2010.h"
#include "CQelPVisualManagerScenic.h"
#include "CQelPWinApp.h"
#include "CQelPWinXPVisualManager.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "MDITestFrames.h"
#include "QelFoundationNeighbours.h"
#include "QelGlobalData.h"
#include "QelThemeTable.h"
#include "ThemeSweep.h"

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

// The number of pixels of the colour in a window printed with its
// children over the colour.
int SentinelPixelsOfWindow(CWnd* pWnd) {
    CRect rect;
    pWnd->GetWindowRect(rect);
    DibCanvas canvas(rect.Width(), rect.Height(), kWindowSentinel);
    pWnd->SendMessage(WM_PRINT, (WPARAM)canvas.dc(), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
    ::GdiFlush();
    return canvas.Count(kWindowSentinel);
}

// A ribbon button whose state a test sets.
class AllThemesButton : public CQelPRibbonButton {
public:
    AllThemesButton() : CQelPRibbonButton(1, _T("Button")) {}
};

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

// Each theme installs the look its table row names (or keeps the active one
// when the program lacks that class); the bitmap themes load their style at
// 32 bits; nothing keeps the sentinel, at 32 bits, at 8 bits and in high
// contrast; a hot ribbon button is drawn otherwise than an idle one.
TEST_F(AllThemes, EveryThemeDrawsEveryElement) {
    AllThemesApp app;
    MDIFrameHolder<DocumentFrame<>> frame(CRect(0, 0, 640, 420));
    ASSERT_TRUE(frame.IsMade());
    frame->Make(L"one");
    frame->Make(L"two");
    app.m_pMainWnd = frame.get();
    ThemeSweep sweep;

    enum Display { Full, EightBits, HighContrast };
    for (Display display : {Full, EightBits, HighContrast}) {
        g_QelGlobalData.nBitsPerPixel = display == EightBits ? 8 : 32;
        g_QelGlobalData.bIsHighContrastBlack = display == HighContrast;
        for (int nTheme = 0; nTheme < kThemeCount; nTheme++) {
            SCOPED_TRACE(::testing::Message() << "theme " << nTheme << " display " << display);
            CRuntimeClass* pNamed = NamedLookClass(nTheme);
            ASSERT_NE(nullptr, pNamed) << "the program has every theme's look";
            app.ApplyThemeByNumber(nTheme);
            EXPECT_EQ(pNamed, CQelPVisualManager::GetInstance()->GetRuntimeClass());
            if (display == Full && IsBitmapTheme(nTheme)) EXPECT_TRUE(StyleLoaded());

            DibCanvas sweepCanvas(ThemeSweep::kWidth, ThemeSweep::kHeight);
            const std::vector<std::string> kept = sweep.Paint(sweepCanvas);
            for (const std::string& area : kept) ADD_FAILURE() << "kept the sentinel: " << area;
            EXPECT_EQ(0, SentinelPixelsOfWindow(frame.get())) << "the MDI frame";

            if (display != Full) continue;
            AllThemesButton button;
            button.SetRect(CRect(0, 0, 40, 22));
            DibCanvas idle(40, 22, kWindowSentinel), hot(40, 22, kWindowSentinel);
            CQelPVisualManager::GetInstance()->OnFillRibbonButton(&idle.cdc(), &button);
            button.SetHighlighted(TRUE);
            CQelPVisualManager::GetInstance()->OnFillRibbonButton(&hot.cdc(), &button);
            ::GdiFlush();
            EXPECT_FALSE(idle.SameColors(hot)) << "a hot ribbon button looks as an idle one";
        }
    }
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
