// The display record: DPI scale, the font set and its face rule, the colour
// table, work area, window classes and the run-time bound entry points.
// Display conditions come from the record's system-query seams; every test
// puts the live record back afterwards.
#include <afxwin.h>

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "CQelPGestureManager.h"
#include "CQelPToolBarImages.h"
#include "CQelPVisualManager.h"
#include "CQelPVisualManager2007.h"
#include "CQelPVisualManager2010.h"
#include "QelGlobalData.h"

namespace {

// What a fake system answers.
struct FakeSystem {
    int logPixelsX = 96;
    int bitsPerPixel = 32;
    std::set<std::wstring> faces;  // installed font families
    bool fakeMetrics = false;      // answer SPI_GETNONCLIENTMETRICS from menuFont
    LOGFONT menuFont = {};
    UINT metricsSize = 0;  // cbSize of the last SPI_GETNONCLIENTMETRICS
    int monitors = -1;     // -1: enumeration fails
    RECT monitorAreas[24] = {};
    RECT spiWorkArea = {0, 0, 800, 600};
    COLORREF colors[COLOR_MENUBAR + 1] = {};
    bool fakeColors = false;
    std::set<std::wstring> missingModules;
};
FakeSystem* g_fake = nullptr;

int FakeLogPixels() { return g_fake->logPixelsX; }
int FakeBitsPerPixel() { return g_fake->bitsPerPixel; }
BOOL FakeFaceInstalled(LPCTSTR face) { return g_fake->faces.count(face) != 0; }
COLORREF FakeSysColor(int n) {
    return g_fake->fakeColors && n >= 0 && n <= COLOR_MENUBAR ? g_fake->colors[n] : ::GetSysColor(n);
}
BOOL FakeSystemParametersInfo(UINT action, UINT param, PVOID pv, UINT winIni) {
    if (action == SPI_GETNONCLIENTMETRICS) {
        g_fake->metricsSize = param;
        BOOL ok = ::SystemParametersInfo(action, param, pv, winIni);
        if (g_fake->fakeMetrics) {
            NONCLIENTMETRICS* ncm = static_cast<NONCLIENTMETRICS*>(pv);
            ncm->lfMenuFont = g_fake->menuFont;
        }
        return ok;
    }
    if (action == SPI_GETWORKAREA) {
        *static_cast<RECT*>(pv) = g_fake->spiWorkArea;
        return TRUE;
    }
    return ::SystemParametersInfo(action, param, pv, winIni);
}
int FakeMonitors(RECT* areas, int max) {
    for (int i = 0; i < g_fake->monitors && i < max; ++i) areas[i] = g_fake->monitorAreas[i];
    return g_fake->monitors;
}
HMODULE FakeLoadLibrary(LPCTSTR module) { return g_fake->missingModules.count(module) ? NULL : ::LoadLibrary(module); }

LOGFONT FontOf(CFont& font) {
    LOGFONT lf = {};
    font.GetLogFont(&lf);
    return lf;
}

class GlobalData : public testing::Test {
protected:
    void SetUp() override {
        g_fake = &fake_;
        saved_ = QelGlobalData::s_queries;
        savedCjk_ = g_QelGlobalData.bCjkLocale;
    }
    void TearDown() override {
        QelGlobalData::s_queries = saved_;
        g_QelGlobalData.bCjkLocale = savedCjk_;
        g_QelGlobalData.bDpiScaling = TRUE;
        g_QelGlobalData.RefreshSystemColors();
        g_QelGlobalData.RebuildFonts();
        g_QelGlobalData.UpdateSysMetrics();
        g_fake = nullptr;
    }
    // Routes every query through the fake.
    void UseFake() {
        QelGlobalData::SystemQueries& q = QelGlobalData::s_queries;
        q.pfnSysColor = FakeSysColor;
        q.pfnLogPixelsX = FakeLogPixels;
        q.pfnBitsPerPixel = FakeBitsPerPixel;
        q.pfnIsFaceInstalled = FakeFaceInstalled;
        q.pfnSystemParametersInfo = FakeSystemParametersInfo;
        q.pfnMonitorWorkAreas = FakeMonitors;
        q.pfnLoadLibrary = FakeLoadLibrary;
    }
    FakeSystem fake_;
    QelGlobalData::SystemQueries saved_;
    BOOL savedCjk_ = FALSE;
};

TEST_F(GlobalData, DpiScaleFollowsLogPixelsInSinglePrecision) {
    UseFake();
    const struct {
        int dpi;
        double scale;
    } cases[] = {
        {96, 1.0},   {100, 1.0}, {105, 1.0}, {106, static_cast<double>(106.0f / 96.0f)},
        {120, 1.25}, {144, 1.5}, {72, 0.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        fake_.logPixelsX = c.dpi;
        g_QelGlobalData.RebuildFonts();
        EXPECT_EQ(c.scale, g_QelGlobalData.dblDpiScale);
        EXPECT_EQ(c.scale, g_QelGlobalData.GetRibbonImageScale());
        g_QelGlobalData.bDpiScaling = FALSE;
        EXPECT_EQ(1.0, g_QelGlobalData.GetRibbonImageScale());
        g_QelGlobalData.bDpiScaling = TRUE;
    }
    // At 106 the single-precision quotient is not the double one.
    fake_.logPixelsX = 106;
    g_QelGlobalData.RebuildFonts();
    EXPECT_NE(106.0 / 96.0, g_QelGlobalData.dblDpiScale);
}

TEST_F(GlobalData, FontHeightsDeriveFromTheMenuFont) {
    UseFake();
    fake_.fakeMetrics = true;
    fake_.faces = {L"Tahoma", L"Segoe UI Light"};
    g_QelGlobalData.bCjkLocale = FALSE;
    const struct {
        LONG menu;
        LONG regular;
    } cases[] = {{-12, -11}, {-13, -12}, {15, 14}, {-9, -11}, {-20, -19}, {9, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        fake_.menuFont = {};
        fake_.menuFont.lfHeight = c.menu;
        fake_.menuFont.lfWeight = FW_NORMAL;
        lstrcpy(fake_.menuFont.lfFaceName, L"Tahoma");
        g_QelGlobalData.RebuildFonts();

        const LONG r = std::labs(c.regular);
        const LONG sign = c.regular < 0 ? -1 : 1;
        EXPECT_EQ(c.regular, FontOf(g_QelGlobalData.fontRegular).lfHeight);
        EXPECT_EQ(sign * static_cast<LONG>((r + 1) * 2.0 / 3.0), FontOf(g_QelGlobalData.fontSmall).lfHeight);
        EXPECT_EQ(sign * static_cast<LONG>((r + 2) * 3 * 0.5), FontOf(g_QelGlobalData.fontLarge).lfHeight);
        EXPECT_EQ(sign * (r + 2) * 3, FontOf(g_QelGlobalData.fontHuge).lfHeight);
        EXPECT_STREQ(L"Segoe UI Light", FontOf(g_QelGlobalData.fontHuge).lfFaceName);
        EXPECT_EQ(sign * (r * 5 / 4), FontOf(g_QelGlobalData.fontMedium).lfHeight);
        EXPECT_EQ(FW_BOLD, FontOf(g_QelGlobalData.fontMediumBold).lfWeight);
        EXPECT_EQ(FW_BOLD, FontOf(g_QelGlobalData.fontBold).lfWeight);
        EXPECT_FALSE(FontOf(g_QelGlobalData.fontBold).lfUnderline);
        EXPECT_TRUE(FontOf(g_QelGlobalData.fontUnderline).lfUnderline);
        EXPECT_EQ(c.regular, FontOf(g_QelGlobalData.fontUnderline).lfHeight);

        LOGFONT marlett = FontOf(g_QelGlobalData.fontMarlett);
        EXPECT_STREQ(L"Marlett", marlett.lfFaceName);
        EXPECT_EQ(SYMBOL_CHARSET, marlett.lfCharSet);
        EXPECT_EQ(0, marlett.lfWeight);
        EXPECT_EQ(GetSystemMetrics(SM_CYMENUCHECK) - 1, marlett.lfHeight);
        EXPECT_STREQ(L"Wingdings", FontOf(g_QelGlobalData.fontWingdings).lfFaceName);

        LOGFONT v270 = FontOf(g_QelGlobalData.fontVert270), v90 = FontOf(g_QelGlobalData.fontVert90);
        EXPECT_STREQ(L"Arial", v270.lfFaceName);
        EXPECT_EQ(c.menu, v270.lfHeight);
        EXPECT_EQ(2700, v270.lfEscapement);
        EXPECT_EQ(900, v270.lfOrientation);
        EXPECT_EQ(900, v90.lfEscapement);
        EXPECT_EQ(900, v90.lfOrientation);
    }
    LOGFONT gui = {};
    GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof(gui), &gui);
    EXPECT_EQ(gui.lfHeight, FontOf(g_QelGlobalData.fontDefaultGuiBold).lfHeight);
    EXPECT_EQ(FW_BOLD, FontOf(g_QelGlobalData.fontDefaultGuiBold).lfWeight);
    EXPECT_TRUE(FontOf(g_QelGlobalData.fontDefaultGuiUnderline).lfUnderline);
}

TEST_F(GlobalData, FaceRuleKeepsCjkMenuFacesElsePrefersSegoeThenTahoma) {
    UseFake();
    fake_.fakeMetrics = true;
    const struct {
        BOOL cjkLocale;
        BYTE menuCharset;
        std::set<std::wstring> faces;
        const wchar_t* face;
        BYTE quality;
    } cases[] = {
        {FALSE, ANSI_CHARSET, {L"Segoe UI", L"Tahoma"}, L"Segoe UI", CLEARTYPE_QUALITY},
        {FALSE, DEFAULT_CHARSET, {L"Segoe UI"}, L"Segoe UI", CLEARTYPE_QUALITY},
        {FALSE, ANSI_CHARSET, {L"Tahoma"}, L"Tahoma", 0},
        {FALSE, ANSI_CHARSET, {}, L"MS Sans Serif", 0},
        {FALSE, GB2312_CHARSET, {L"Segoe UI"}, L"MenuFace", 0},
        {TRUE, ANSI_CHARSET, {L"Segoe UI"}, L"MenuFace", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        g_QelGlobalData.bCjkLocale = c.cjkLocale;
        fake_.faces = c.faces;
        fake_.menuFont = {};
        fake_.menuFont.lfHeight = -12;
        fake_.menuFont.lfCharSet = c.menuCharset;
        lstrcpy(fake_.menuFont.lfFaceName, L"MenuFace");
        g_QelGlobalData.RebuildFonts();
        LOGFONT lf = FontOf(g_QelGlobalData.fontRegular);
        EXPECT_STREQ(c.face, lf.lfFaceName);
        EXPECT_EQ(c.quality, lf.lfQuality);
        // Without "Segoe UI Light" the huge font keeps the regular face.
        EXPECT_STREQ(c.face, FontOf(g_QelGlobalData.fontHuge).lfFaceName);
    }
}

TEST_F(GlobalData, FaceRuleOnTheLiveMenuFont) {
    // The live non-client metrics, with a font enumeration that knows only Tahoma.
    QelGlobalData::s_queries.pfnIsFaceInstalled = FakeFaceInstalled;
    fake_.faces = {L"Tahoma"};
    g_QelGlobalData.bCjkLocale = FALSE;
    g_QelGlobalData.RebuildFonts();
    NONCLIENTMETRICS ncm;
    ASSERT_TRUE(g_QelGlobalData.GetNonClientMetrics(ncm));
    const wchar_t* expected = ncm.lfMenuFont.lfCharSet > 2 ? ncm.lfMenuFont.lfFaceName : L"Tahoma";
    EXPECT_STREQ(expected, FontOf(g_QelGlobalData.fontRegular).lfFaceName);

    g_QelGlobalData.bCjkLocale = TRUE;
    g_QelGlobalData.RebuildFonts();
    EXPECT_STREQ(ncm.lfMenuFont.lfFaceName, FontOf(g_QelGlobalData.fontRegular).lfFaceName);

    // The real enumeration compares names ignoring case.
    QelGlobalData::s_queries.pfnIsFaceInstalled = nullptr;
    EXPECT_EQ(QelGlobalData::IsFaceInstalled(L"Tahoma"), QelGlobalData::IsFaceInstalled(L"tAHOMA"));
    EXPECT_FALSE(QelGlobalData::IsFaceInstalled(L"No Such Face Anywhere"));
}

TEST_F(GlobalData, TextMarginsFollowTheFontHeight) {
    CClientDC dc(nullptr);
    CFont* old = dc.SelectObject(&g_QelGlobalData.fontRegular);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(old);
    const int m = tm.tmHeight < 15 ? 2 : 5;
    EXPECT_EQ(m, g_QelGlobalData.nTextMarginsHorz);
    EXPECT_EQ(tm.tmHeight + m, g_QelGlobalData.nTextHeightHorz);
    EXPECT_EQ(tm.tmMaxCharWidth + m, g_QelGlobalData.nTextWidthHorz);
}

TEST_F(GlobalData, SysColorTableCoversNineteenIndices) {
    QelGlobalData& gd = g_QelGlobalData;
    const struct {
        int index;
        COLORREF* member;
    } table[] = {
        {COLOR_ACTIVECAPTION, &gd.clrActiveCaption},
        {COLOR_INACTIVECAPTION, &gd.clrInactiveCaption},
        {COLOR_WINDOW, &gd.clrWindow},
        {COLOR_WINDOWFRAME, &gd.clrWindowFrame},
        {COLOR_MENUTEXT, &gd.clrMenuText},
        {COLOR_WINDOWTEXT, &gd.clrWindowText},
        {COLOR_CAPTIONTEXT, &gd.clrCaptionText},
        {COLOR_ACTIVEBORDER, &gd.clrActiveBorder},
        {COLOR_INACTIVEBORDER, &gd.clrInactiveBorder},
        {COLOR_HIGHLIGHT, &gd.clrHilite},
        {COLOR_HIGHLIGHTTEXT, &gd.clrTextHilite},
        {COLOR_BTNFACE, &gd.clrBtnFace},
        {COLOR_BTNSHADOW, &gd.clrBtnShadow},
        {COLOR_GRAYTEXT, &gd.clrGrayedText},
        {COLOR_BTNTEXT, &gd.clrBtnText},
        {COLOR_INACTIVECAPTIONTEXT, &gd.clrInactiveCaptionText},
        {COLOR_BTNHIGHLIGHT, &gd.clrBtnHilite},
        {COLOR_3DDKSHADOW, &gd.clrBtnDkShadow},
        {COLOR_3DLIGHT, &gd.clrBtnLight},
    };
    ASSERT_EQ(19u, sizeof(table) / sizeof(table[0]));
    for (size_t i = 0; i < 19; ++i) *table[i].member = RGB(1, 2, static_cast<BYTE>(i));
    for (size_t i = 0; i < 19; ++i) EXPECT_EQ(RGB(1, 2, static_cast<BYTE>(i)), gd.GetSysColor(table[i].index)) << i;

    // A look's theme colours are not what the table answers.
    gd.clrThemeFace = RGB(9, 9, 9);
    EXPECT_EQ(gd.clrBtnFace, gd.GetSysColor(COLOR_3DFACE));
    // Indices outside the table ask the system.
    for (int index : {COLOR_SCROLLBAR, COLOR_BACKGROUND, COLOR_MENU, COLOR_APPWORKSPACE, COLOR_INFOBK, COLOR_HOTLIGHT})
        EXPECT_EQ(::GetSysColor(index), gd.GetSysColor(index)) << index;
}

TEST_F(GlobalData, RefreshTakesTheSystemColoursAndMixesTheLightBrush) {
    UseFake();
    fake_.fakeColors = true;
    for (int i = 0; i <= COLOR_MENUBAR; ++i) fake_.colors[i] = ::GetSysColor(i);
    fake_.colors[COLOR_BTNFACE] = RGB(200, 100, 11);
    fake_.colors[COLOR_BTNHIGHLIGHT] = RGB(255, 51, 0);
    fake_.colors[COLOR_WINDOWTEXT] = RGB(0, 0, 0);
    g_QelGlobalData.RefreshSystemColors();

    QelGlobalData& gd = g_QelGlobalData;
    const struct {
        COLORREF value;
        int index;
    } themes[] = {{gd.clrThemeFace, COLOR_BTNFACE},        {gd.clrThemeShadow, COLOR_BTNSHADOW},
                  {gd.clrThemeHilite, COLOR_BTNHIGHLIGHT}, {gd.clrThemeDkShadow, COLOR_3DDKSHADOW},
                  {gd.clrThemeLight, COLOR_3DLIGHT},       {gd.clrThemeText, COLOR_BTNTEXT}};
    for (const auto& t : themes) EXPECT_EQ(fake_.colors[t.index], t.value) << t.index;
    EXPECT_EQ(gd.clrWindow, gd.clrWindowCopy);
    // Black text lightened by 0.45 is the grey 0.45 * 255 rounded.
    EXPECT_EQ(RGB(115, 115, 115), gd.clrDisabledText);

    // Each channel half way from face to highlight, truncated toward zero.
    LOGBRUSH lb = {};
    gd.brLight.GetLogBrush(&lb);
    EXPECT_EQ(static_cast<UINT>(BS_SOLID), lb.lbStyle);
    EXPECT_EQ(RGB(227, 76, 6), lb.lbColor);
    gd.brThemeFace.GetLogBrush(&lb);
    EXPECT_EQ(RGB(200, 100, 11), lb.lbColor);
    LOGPEN lp = {};
    gd.penThemeShadow.GetLogPen(&lp);
    EXPECT_EQ(fake_.colors[COLOR_BTNSHADOW], lp.lopnColor);
    EXPECT_FALSE(gd.IsHighContrastScheme());
}

TEST_F(GlobalData, EightBitsPerPixelUseGrayedTextAndACheckerboard) {
    UseFake();
    fake_.bitsPerPixel = 8;
    g_QelGlobalData.RefreshSystemColors();
    EXPECT_EQ(8, g_QelGlobalData.nBitsPerPixel);
    EXPECT_EQ(g_QelGlobalData.clrGrayedText, g_QelGlobalData.clrDisabledText);
    LOGBRUSH lb = {};
    g_QelGlobalData.brLight.GetLogBrush(&lb);
    EXPECT_EQ(static_cast<UINT>(BS_PATTERN), lb.lbStyle);
}

TEST_F(GlobalData, HighContrastSchemesAreRecognised) {
    UseFake();
    fake_.fakeColors = true;
    for (int i = 0; i <= COLOR_MENUBAR; ++i) fake_.colors[i] = ::GetSysColor(i);
    fake_.colors[COLOR_3DLIGHT] = RGB(255, 255, 255);
    fake_.colors[COLOR_BTNFACE] = RGB(0, 0, 0);
    fake_.colors[COLOR_WINDOWTEXT] = RGB(0, 255, 0);
    g_QelGlobalData.RefreshSystemColors();
    EXPECT_TRUE(g_QelGlobalData.bIsHighContrastBlack);
    EXPECT_FALSE(g_QelGlobalData.bIsHighContrastWhite);
    EXPECT_TRUE(g_QelGlobalData.IsHighContrastScheme());
    EXPECT_EQ(RGB(0, 255, 0), g_QelGlobalData.clrHotText);
    EXPECT_EQ(RGB(0, 255, 0), g_QelGlobalData.clrHotLinkText);

    fake_.colors[COLOR_3DDKSHADOW] = RGB(0, 0, 0);
    fake_.colors[COLOR_BTNFACE] = RGB(255, 255, 255);
    g_QelGlobalData.RefreshSystemColors();
    EXPECT_FALSE(g_QelGlobalData.bIsHighContrastBlack);
    EXPECT_TRUE(g_QelGlobalData.bIsHighContrastWhite);
    EXPECT_EQ(fake_.colors[COLOR_HOTLIGHT], g_QelGlobalData.clrHotText);
    EXPECT_EQ(RGB(0, 0, 255), g_QelGlobalData.clrHotLinkText);
}

TEST_F(GlobalData, DitherBitmapIsAnEightByEightCheckerboard) {
    CClientDC dc(nullptr);
    HBITMAP hbm = g_QelGlobalData.CreateDitherBitmap(dc);
    ASSERT_NE(nullptr, hbm);
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[2];
    } info = {};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    ASSERT_TRUE(GetDIBits(dc, hbm, 0, 0, nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS));
    EXPECT_EQ(8, info.header.biWidth);
    EXPECT_EQ(8, info.header.biHeight);
    // Read back as 32-bit pixels: alternate colours along rows and columns.
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = 8;
    bmi.bmiHeader.biHeight = -8;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    DWORD pixels[64] = {};
    ASSERT_EQ(8, GetDIBits(dc, hbm, 0, 8, pixels, &bmi, DIB_RGB_COLORS));
    auto rgb = [](COLORREF c) { return static_cast<DWORD>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c); };
    const DWORD face = rgb(g_QelGlobalData.clrBtnFace), hilite = rgb(::GetSysColor(COLOR_BTNHIGHLIGHT));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Bit 7 of a row byte is the leftmost pixel; 0xAA and 0x55 alternate.
            const BYTE row = ((7 - y) % 2 == 0) ? 0xAA : 0x55;
            const bool set = (row >> (7 - x)) & 1;
            EXPECT_EQ(set ? hilite : face, pixels[y * 8 + x] & 0xFFFFFF) << x << "," << y;
        }
    DeleteObject(hbm);
}

TEST_F(GlobalData, WorkAreaIsTheUnionOfMonitorsAndContainsTheOrigin) {
    UseFake();
    const struct {
        int monitors;
        RECT areas[2];
        RECT expected;
    } cases[] = {
        {1, {{0, 30, 1280, 1024}}, {0, 0, 1280, 1024}},
        {2, {{-1280, 10, 0, 1000}, {0, 30, 1280, 1024}}, {-1280, 0, 1280, 1024}},
        {1, {{100, 100, 900, 700}}, {0, 0, 900, 700}},
        {-1, {}, {0, 0, 800, 600}},  // enumeration fails: SPI_GETWORKAREA
    };
    for (const auto& c : cases) {
        fake_.monitors = c.monitors;
        for (int i = 0; i < 2; ++i) fake_.monitorAreas[i] = c.areas[i];
        g_QelGlobalData.UpdateSysMetrics();
        EXPECT_EQ(CRect(c.expected), CRect(g_QelGlobalData.rcWorkArea));
        EXPECT_FALSE(g_QelGlobalData.bUpdatingMetrics);
        EXPECT_FALSE(g_QelGlobalData.bTaskbarAutoHideKnown);
    }
}

// A wall of twenty monitors: the last ones count as much as the first.
TEST_F(GlobalData, WorkAreaTakesEveryMonitorOfAWall) {
    UseFake();
    fake_.monitors = 20;
    for (int i = 0; i < 20; ++i) fake_.monitorAreas[i] = {i * 1000, 0, i * 1000 + 1000, 800 + (i == 19 ? 400 : 0)};
    g_QelGlobalData.UpdateSysMetrics();
    EXPECT_EQ(CRect(0, 0, 20000, 1200), CRect(g_QelGlobalData.rcWorkArea));
}

TEST_F(GlobalData, CommonControlsVersionDecidesStructureSizes) {
    const DWORD live = g_QelGlobalData.GetComCtlVersion();
    EXPECT_EQ(live, g_QelGlobalData.GetComCtlVersion());
    EXPECT_GE(live, 0x40000u);
    UseFake();
    const struct {
        DWORD version;
        UINT metrics;
        UINT bandInfo;
    } cases[] = {{0x40000, 500, 80}, {0x60000, 500, 80}, {0x60001, 504, 100}, {0x6000A, 504, 100}};
    for (const auto& c : cases) {
        g_QelGlobalData.nComCtlVersion = c.version;
        NONCLIENTMETRICS ncm;
        g_QelGlobalData.GetNonClientMetrics(ncm);
        EXPECT_EQ(c.metrics, fake_.metricsSize);
        EXPECT_EQ(c.bandInfo, g_QelGlobalData.GetRebarBandInfoSize());
    }
    g_QelGlobalData.nComCtlVersion = static_cast<DWORD>(-1);
    EXPECT_EQ(live, g_QelGlobalData.GetComCtlVersion());
}

TEST_F(GlobalData, WindowClassIsRegisteredOnceUnderAFormattedName) {
    CString first = g_QelGlobalData.RegisterWindowClass(_T("QelTest"));
    CString second = g_QelGlobalData.RegisterWindowClass(_T("QelTest"));
    EXPECT_EQ(first, second);
    CString expected;
    expected.Format(_T("QelTest:%x:8:%x:10"), static_cast<UINT>(reinterpret_cast<UINT_PTR>(AfxGetInstanceHandle())),
                    static_cast<UINT>(reinterpret_cast<UINT_PTR>(::LoadCursor(NULL, IDC_ARROW))));
    EXPECT_STREQ(expected, first);
    WNDCLASS wc = {};
    ASSERT_TRUE(GetClassInfo(AfxGetInstanceHandle(), first, &wc));
    EXPECT_EQ(static_cast<UINT>(CS_DBLCLKS), wc.style);
    EXPECT_EQ(reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), wc.hbrBackground);
    HWND hwnd = CreateWindow(first, L"", WS_POPUP, 0, 0, 10, 10, NULL, NULL, AfxGetInstanceHandle(), NULL);
    EXPECT_NE(nullptr, hwnd);
    DestroyWindow(hwnd);
}

TEST_F(GlobalData, WithoutDwmapiEveryDwmOperationAnswersItsDefault) {
    UseFake();
    fake_.missingModules = {L"dwmapi.dll"};
    ASSERT_TRUE(g_QelGlobalData.Resume());
    QelGlobalData& gd = g_QelGlobalData;
    EXPECT_EQ(nullptr, gd.hinstDwmApi);
    HWND hwnd = GetDesktopWindow();
    MARGINS margins = {1, 1, 1, 1};
    EXPECT_FALSE(gd.DwmExtendFrameIntoClientArea(hwnd, &margins));
    EXPECT_EQ(-1, gd.DwmDefWindowProc(hwnd, WM_NCHITTEST, 0, 0));
    EXPECT_FALSE(gd.IsDwmCompositionEnabled());
    DWORD value = 0;
    EXPECT_FALSE(gd.DwmSetWindowAttribute(hwnd, DWMWA_NCRENDERING_POLICY, &value, sizeof(value)));
    EXPECT_FALSE(gd.SetNcRenderingPolicy(hwnd, TRUE));
    EXPECT_FALSE(gd.DwmSetIconicThumbnail(hwnd, NULL, 0));
    EXPECT_FALSE(gd.DwmSetIconicLivePreviewBitmap(hwnd, NULL, NULL, 0));
    EXPECT_FALSE(gd.DwmInvalidateIconicBitmaps(hwnd));

    // Without UxTheme the themed helpers fall back to plain GDI drawing.
    fake_.missingModules = {L"UxTheme.dll"};
    ASSERT_TRUE(g_QelGlobalData.Resume());
    EXPECT_EQ(nullptr, gd.pfnBeginBufferedPaint);
    EXPECT_EQ(nullptr, gd.GetThemeBitmap(reinterpret_cast<HTHEME>(1), 0, 0, 0, 0));
    CClientDC dc(nullptr);
    EXPECT_FALSE(gd.DrawTextOnGlass(reinterpret_cast<HTHEME>(1), &dc, 0, 0, _T(""), CRect(0, 0, 0, 0), 0));

    // With dwmapi present, the composition switch still forces FALSE.
    fake_.missingModules.clear();
    ASSERT_TRUE(g_QelGlobalData.Resume());
    EXPECT_NE(nullptr, gd.pfnDwmIsCompositionEnabled);
    gd.bCompositionOff = TRUE;
    EXPECT_FALSE(gd.IsDwmCompositionEnabled());
    gd.bCompositionOff = FALSE;
}

std::vector<UINT> g_askedEdges;
UINT_PTR FakeAppBarMessage(DWORD message, APPBARDATA* data) {
    if (message != ABM_GETAUTOHIDEBAR || data->cbSize != sizeof(APPBARDATA)) return 0;
    g_askedEdges.push_back(data->uEdge);
    // Auto-hide bars at the bottom and on the left.
    return data->uEdge == ABE_BOTTOM || data->uEdge == ABE_LEFT ? 1 : 0;
}

TEST_F(GlobalData, TaskbarAutoHideEdgesAreAskedBottomTopLeftRight) {
    QelGlobalData::s_queries.pfnAppBarMessage = FakeAppBarMessage;
    g_askedEdges.clear();
    g_QelGlobalData.dwTaskbarAutoHideEdges = 0xFF;
    g_QelGlobalData.UpdateTaskbarAutoHideEdges();
    EXPECT_EQ((std::vector<UINT>{ABE_BOTTOM, ABE_TOP, ABE_LEFT, ABE_RIGHT}), g_askedEdges);
    EXPECT_EQ(8u | 1u, g_QelGlobalData.dwTaskbarAutoHideEdges);
}

TEST_F(GlobalData, DpiAwarenessRefreshesTheRecord) {
    ASSERT_NE(nullptr, g_QelGlobalData.hinstUser32);
    g_QelGlobalData.clrBtnFace = RGB(1, 2, 3);
    EXPECT_TRUE(g_QelGlobalData.SetDPIAware());
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), g_QelGlobalData.clrBtnFace);
}

TEST_F(GlobalData, ResumeKeepsTheOfficeStylesOnlyWithARegisteredLook) {
    CRuntimeClass* saved = g_pVisualManagerClass;
    g_pVisualManagerClass = NULL;
    CQelPVisualManager2007::SetStyle(2);
    CQelPVisualManager2010::SetStyle(1);
    ASSERT_TRUE(g_QelGlobalData.Resume());
    EXPECT_EQ(0, CQelPVisualManager2007::GetStyle());
    EXPECT_EQ(1, CQelPVisualManager2010::GetStyle());

    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    CQelPVisualManager2007::SetStyle(3);
    ASSERT_TRUE(g_QelGlobalData.Resume());
    EXPECT_EQ(3, CQelPVisualManager2007::GetStyle());
    EXPECT_EQ(1, CQelPVisualManager2010::GetStyle());
    EXPECT_NE(nullptr, CQelPVisualManager::GetInstance());

    CQelPVisualManager::DestroyInstance(FALSE);
    g_pVisualManagerClass = saved;
    CQelPVisualManager2007::SetStyle(0);
    CQelPVisualManager2010::SetStyle(0);
}

TEST_F(GlobalData, BoundUser32EntryPointsAndAccessibility) {
    QelGlobalData& gd = g_QelGlobalData;
    EXPECT_NE(nullptr, gd.hinstUser32);
    EXPECT_NE(nullptr, gd.pfnGetComboBoxInfo);
    EXPECT_NE(nullptr, gd.pfnUpdateLayeredWindow);
    EXPECT_TRUE(gd.bAccessibilitySupport);
    EXPECT_NE(nullptr, gd.pfnNotifyWinEvent);
    // Disabling keeps the entry point.
    EXPECT_TRUE(gd.EnableAccessibilitySupport(FALSE));
    EXPECT_FALSE(gd.bAccessibilitySupport);
    EXPECT_NE(nullptr, gd.pfnNotifyWinEvent);
    EXPECT_TRUE(gd.EnableAccessibilitySupport(TRUE));
}

TEST_F(GlobalData, AnotherRecordCleansUpTwiceHarmlessly) {
    QelGlobalData record;
    EXPECT_NE(nullptr, record.fontRegular.GetSafeHandle());
    record.CleanUp();
    record.CleanUp();
    EXPECT_EQ(nullptr, record.fontRegular.GetSafeHandle());
    EXPECT_EQ(nullptr, record.brLight.GetSafeHandle());
    EXPECT_EQ(nullptr, record.hinstUxTheme);
    EXPECT_EQ(nullptr, record.hinstUser32);
    EXPECT_EQ(nullptr, record.hinstDwmApi);
    EXPECT_EQ(nullptr, record.pfnNotifyWinEvent);
    EXPECT_EQ(nullptr, record.pfnDwmIsCompositionEnabled);
    // Fonts that CleanUp leaves go with the record's destructor.
    EXPECT_NE(nullptr, record.fontLarge.GetSafeHandle());
}

}  // namespace

namespace {

// A parent whose background is red with a blue band at x 20..24 (its client
// coordinates), for the parent-background painting of a child.
LRESULT CALLBACK BandedParentProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_ERASEBKGND) {
        HDC dc = reinterpret_cast<HDC>(wp);
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0)), blue = CreateSolidBrush(RGB(0, 0, 255));
        RECT all = {0, 0, 200, 200}, band = {20, 0, 25, 200};
        FillRect(dc, &all, red);
        FillRect(dc, &band, blue);
        DeleteObject(red);
        DeleteObject(blue);
        return 1;
    }
    return DefWindowProc(hwnd, msg, wp, lp);
}

TEST(GlobalDataPainting, ParentBackgroundFallsBackToTheParentsEraseAtTheChildsOffset) {
    WNDCLASS wc = {};
    wc.lpfnWndProc = BandedParentProc;
    wc.hInstance = GetModuleHandle(NULL);
    wc.lpszClassName = L"QelBandedParent";
    RegisterClass(&wc);
    HWND parent = CreateWindow(L"QelBandedParent", L"", WS_POPUP, 0, 0, 200, 200, NULL, NULL, wc.hInstance, NULL);
    HWND child = CreateWindow(L"STATIC", L"", WS_CHILD | WS_VISIBLE, 20, 10, 50, 30, parent, NULL, wc.hInstance, NULL);
    ASSERT_NE(nullptr, child);

    auto saved = g_QelGlobalData.pfnDrawThemeParentBackground;
    g_QelGlobalData.pfnDrawThemeParentBackground = NULL;
    HDC screen = GetDC(NULL);
    HDC memDC = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, 50, 30);
    ReleaseDC(NULL, screen);
    HGDIOBJ old = SelectObject(memDC, bmp);
    CDC dc;
    dc.Attach(memDC);
    CWnd wnd;
    wnd.Attach(child);
    EXPECT_TRUE(g_QelGlobalData.PaintParentBackground(&wnd, &dc));
    EXPECT_EQ(RGB(0, 0, 255), dc.GetPixel(0, 5));
    EXPECT_EQ(RGB(0, 0, 255), dc.GetPixel(4, 5));
    EXPECT_EQ(RGB(255, 0, 0), dc.GetPixel(5, 5));
    POINT origin = {-1, -1};
    GetWindowOrgEx(memDC, &origin);
    EXPECT_EQ(0, origin.x);
    EXPECT_EQ(0, origin.y);
    EXPECT_FALSE(g_QelGlobalData.PaintParentBackground(NULL, &dc));
    wnd.Detach();
    dc.Detach();
    g_QelGlobalData.pfnDrawThemeParentBackground = saved;
    SelectObject(memDC, old);
    DeleteObject(bmp);
    DeleteDC(memDC);
    DestroyWindow(parent);
}

// What the taskbar list calls answer on a thread of their own, with or without
// COM or the class library's OLE started on it first; the thread leaves the
// shared record as it found it.
struct TaskbarProbe {
    bool startCom;          // the thread enters a single-threaded apartment first
    bool startOle = false;  // the thread starts OLE through the class library first
    bool list = false;      // GetTaskbarList made a list
    BOOL comInitialized = FALSE;
    BOOL registerTab = FALSE;
    BOOL setTabProperties = FALSE;
    bool comAfter = false;  // the thread is in an apartment after the calls

    static DWORD WINAPI Run(void* p) {
        TaskbarProbe* probe = static_cast<TaskbarProbe*>(p);
        if (probe->startCom) CoInitializeEx(NULL, COINIT_APARTMENTTHREADED);
        if (probe->startOle && !AfxOleInit()) return 1;
        probe->list = g_QelGlobalData.GetTaskbarList() != nullptr;
        probe->comInitialized = g_QelGlobalData.bComInitialized;
        if (!probe->startCom && !probe->startOle) {
            probe->registerTab = g_QelGlobalData.TaskbarRegisterTab(NULL, NULL);
            probe->setTabProperties = g_QelGlobalData.TaskbarSetTabProperties(NULL, STPF_NONE);
        }
        APTTYPE type;
        APTTYPEQUALIFIER qualifier;
        probe->comAfter = SUCCEEDED(CoGetApartmentType(&type, &qualifier));
        // Undo what the library did on this thread, as its clean-up would.
        g_QelGlobalData.ReleaseTaskbarList();
        if (g_QelGlobalData.bComInitialized) {
            CoUninitialize();
            g_QelGlobalData.bComInitialized = FALSE;
        }
        if (probe->startCom) CoUninitialize();
        if (probe->startOle) OleUninitialize();
        return 0;
    }
    void RunOnItsThread() {
        HANDLE thread = CreateThread(NULL, 0, Run, this, 0, NULL);
        ASSERT_NE(nullptr, thread);
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, 30000));
        CloseHandle(thread);
    }
};

TEST(GlobalDataPainting, CursorsTaskbarAndComInitialisation) {
    EXPECT_EQ(LoadCursor(NULL, IDC_HAND), g_QelGlobalData.GetHandCursor());
    EXPECT_EQ(g_QelGlobalData.GetHandCursor(), g_QelGlobalData.hCursorHand);
    ASSERT_TRUE(g_QelGlobalData.bIsWin7Plus) << "the taskbar list needs Windows 7 or later";
    g_QelGlobalData.ReleaseTaskbarList();
    ASSERT_FALSE(g_QelGlobalData.bComInitialized);

    // The taskbar list is made only on a thread whose application started COM:
    // without COM there is none, and the library does not start COM itself.
    TaskbarProbe without{false};
    without.RunOnItsThread();
    EXPECT_FALSE(without.list);
    EXPECT_FALSE(without.comInitialized);
    EXPECT_FALSE(without.registerTab);
    EXPECT_FALSE(without.setTabProperties);
    EXPECT_FALSE(without.comAfter);

    // An apartment the application entered by itself is not enough: the list
    // is made only after the class library's OLE start.
    TaskbarProbe com{true};
    com.RunOnItsThread();
    EXPECT_FALSE(com.list);
    EXPECT_FALSE(com.comInitialized);
    EXPECT_TRUE(com.comAfter);

    // After the class library's OLE start the list is made, and the library
    // initialises COM once more for itself (balanced by its clean-up).
    TaskbarProbe with{false, true};
    with.RunOnItsThread();
    EXPECT_TRUE(with.list);
    EXPECT_TRUE(with.comInitialized);
    EXPECT_TRUE(with.comAfter);
    EXPECT_EQ(nullptr, g_QelGlobalData.pTaskbarList);
    EXPECT_FALSE(g_QelGlobalData.bComInitialized);
}

}  // namespace

TEST(GlobalDataResume, BindsTheGestureEntryPointsAgain) {
    CQelPGestureManager saved = g_gestureManager;
    g_gestureManager.m_pfnGetGestureInfo = NULL;
    g_gestureManager.m_pfnSetGestureConfig = NULL;
    g_gestureManager.m_pfnBeginPanningFeedback = NULL;
    g_gestureManager.m_hUxTheme = NULL;
    ASSERT_TRUE(g_QelGlobalData.Resume());
    HMODULE hUser32 = ::GetModuleHandleW(L"USER32.DLL");
    ASSERT_NE(nullptr, ::GetProcAddress(hUser32, "GetGestureInfo")) << "the system has gestures";
    EXPECT_EQ(::GetProcAddress(hUser32, "GetGestureInfo"), (FARPROC)g_gestureManager.m_pfnGetGestureInfo);
    EXPECT_EQ(::GetProcAddress(hUser32, "SetGestureConfig"), (FARPROC)g_gestureManager.m_pfnSetGestureConfig);
    // Wine's UxTheme has no panning feedback: the module binding shows the rebind.
    EXPECT_EQ(::GetModuleHandleW(L"UxTheme.dll"), g_gestureManager.m_hUxTheme);
    EXPECT_EQ(::GetProcAddress(g_gestureManager.m_hUxTheme, "BeginPanningFeedback"),
              (FARPROC)g_gestureManager.m_pfnBeginPanningFeedback);
    g_gestureManager = saved;
}

TEST(GlobalDataResume, BindsTheImageStripsAlphaBlendingOnlyWhenItWasBound) {
    CQelPToolBarImages::BindMsImg32(TRUE);
    ASSERT_NE(nullptr, (void*)g_pfnAlphaBlend) << "the system has msimg32";
    const HINSTANCE hMsImg32 = g_hinstMsImg32;

    // Bound before: bound again to the same module.
    ASSERT_TRUE(g_QelGlobalData.Resume());
    EXPECT_EQ(hMsImg32, g_hinstMsImg32);
    EXPECT_EQ(::GetProcAddress(hMsImg32, "AlphaBlend"), (FARPROC)g_pfnAlphaBlend);
    EXPECT_EQ(::GetProcAddress(hMsImg32, "TransparentBlt"), (FARPROC)g_pfnTransparentBlt);

    // Not bound: a resume leaves the entry points alone.
    QEL_ALPHABLEND savedBlend = g_pfnAlphaBlend;
    QEL_TRANSPARENTBLT savedTransparent = g_pfnTransparentBlt;
    g_pfnAlphaBlend = NULL;
    g_pfnTransparentBlt = NULL;
    ASSERT_TRUE(g_QelGlobalData.Resume());
    EXPECT_EQ(nullptr, (void*)g_pfnAlphaBlend);
    EXPECT_EQ(nullptr, (void*)g_pfnTransparentBlt);
    g_pfnAlphaBlend = savedBlend;
    g_pfnTransparentBlt = savedTransparent;
}
