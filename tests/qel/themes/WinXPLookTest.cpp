// The Windows-theme look: created by name as theme 0 needs it, the plain
// look's tasks-pane metrics, and the colour refresh that re-opens the theme
// classes and reads the theme's colours into the display record. The theme
// entry points are replaced by spies, so the colours a Windows theme would
// give are chosen by the test; with UxTheme absent every query answers as
// the flat look expects.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

#include "CQelPGlobalUtils.h"
#include "CQelPWinXPVisualManager.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

std::set<std::wstring> g_missingClasses;  // classes the spy theme cannot open
std::map<HTHEME, std::wstring> g_openedClasses;
std::set<int> g_missingProps;  // colour properties the spy theme does not hold

HTHEME WINAPI SpyOpen(HWND, LPCWSTR name) {
    if (g_missingClasses.count(name) != 0) return NULL;
    HTHEME h = (HTHEME)(UINT_PTR)(0x2000 + g_openedClasses.size());
    g_openedClasses[h] = name;
    return h;
}

HRESULT WINAPI SpyClose(HTHEME) { return S_OK; }

HRESULT WINAPI SpyDraw(HTHEME, HDC, int, int, const RECT*, const RECT*) { return S_OK; }

// A colour that tells the class, part and property it was read from.
COLORREF SpyColor(const std::wstring& cls, int nPart, int nProp) {
    const int nClass = cls == L"TOOLBAR" ? 1 : cls == L"BUTTON" ? 2 : cls == L"EXPLORERBAR" ? 3 : 9;
    return RGB(nClass * 10 + nPart, nProp / 100, nProp % 100);
}

HRESULT WINAPI SpyColorQuery(HTHEME h, int nPart, int nState, int nProp, COLORREF* pColor) {
    if (g_missingProps.count(nProp) != 0 || nState != 0 || g_openedClasses.count(h) == 0) return E_FAIL;
    *pColor = SpyColor(g_openedClasses[h], nPart, nProp);
    return S_OK;
}

// The look with the theme entry points replaced by the spies; the handles
// are fake values only the spies see.
class SpyLook : public CQelPWinXPVisualManager {
public:
    explicit SpyLook(bool bColorQuery = true) : CQelPWinXPVisualManager(TRUE) {
        CloseThemes();
        m_pfOpenThemeData = SpyOpen;
        m_pfCloseThemeData = SpyClose;
        m_pfDrawThemeBackground = SpyDraw;
        m_pfGetThemeColor = bColorQuery ? SpyColorQuery : NULL;
    }
    BOOL ShadowsHighlightedImages() const { return m_bImageShadowOnHighlight; }
};

// Reads the look with UxTheme missing.
CQelPWinXPVisualManager* MakeWithoutThemes() {
    LPCTSTR saved = CQelPWinXPThemeManager::m_lpszUxThemeModule;
    CQelPWinXPThemeManager::m_lpszUxThemeModule = _T("qel-no-such-uxtheme.dll");
    CQelPWinXPVisualManager* p = new CQelPWinXPVisualManager(TRUE);
    CQelPWinXPThemeManager::m_lpszUxThemeModule = saved;
    return p;
}

// Every test leaves the display record's colours as the system has them.
class WinXPLook : public ::testing::Test {
protected:
    void SetUp() override {
        g_missingClasses.clear();
        g_openedClasses.clear();
        g_missingProps.clear();
    }
    void TearDown() override { g_QelGlobalData.RefreshSystemColors(); }
};

}  // namespace

TEST_F(WinXPLook, CreatedByItsClassWithThePlainTasksPaneMetrics) {
    CRuntimeClass* pClass = RUNTIME_CLASS(CQelPWinXPVisualManager);
    EXPECT_STREQ("CQelPWinXPVisualManager", pClass->m_lpszClassName);
    EXPECT_TRUE(pClass->IsDerivedFrom(RUNTIME_CLASS(CQelPVisualManagerXP)));
    CObject* pObject = pClass->CreateObject();
    ASSERT_NE(nullptr, pObject);
    ASSERT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CQelPWinXPVisualManager)));
    CQelPWinXPVisualManager* pLook = static_cast<CQelPWinXPVisualManager*>(pObject);

    const CQelPGlobalUtils& u = g_QelGlobalUtils;
    const int expected[] = {u.ScaleByDPI(12), u.ScaleByDPI(12), u.ScaleByDPI(15), u.ScaleByDPI(25), u.ScaleByDPI(13),
                            u.ScaleByDPI(7),  u.ScaleByDPI(12), u.ScaleByDPI(5),  u.ScaleByDPI(4)};
    const int actual[] = {pLook->m_nVertMargin,
                          pLook->m_nHorzMargin,
                          pLook->m_nGroupVertOffset,
                          pLook->m_nGroupCaptionHeight,
                          pLook->m_nGroupCaptionHorzOffset,
                          pLook->m_nGroupCaptionVertOffset,
                          pLook->m_nTasksIconHorzOffset,
                          pLook->m_nTasksIconVertOffset,
                          pLook->m_nTaskVertOffset};
    for (int i = 0; i < 9; i++) EXPECT_EQ(expected[i], actual[i]) << "metric " << i;
    EXPECT_TRUE(pLook->m_bRibbonAppButtonFlag);
    EXPECT_EQ(::GetSysColor(COLOR_MENU), pLook->GetMenuBackgroundColor());
    delete pLook;
}

TEST_F(WinXPLook, WithoutUxThemeEveryQueryAnswersAsTheFlatLook) {
    CQelPWinXPVisualManager* pLook = MakeWithoutThemes();
    EXPECT_FALSE(pLook->IsWindowsThemeUsed());
    EXPECT_FALSE(pLook->UsesMenuGutter());
    EXPECT_EQ(CSize(0, 0), pLook->GetCaptionButtonExtraBorder());
    EXPECT_EQ(CSize(0, 0), pLook->GetButtonExtraBorder());
    EXPECT_EQ(QelNoColor, pLook->GetGroupFillColor());
    EXPECT_EQ(QelNoColor, pLook->GetGroupTextColor());
    delete pLook;
}

TEST_F(WinXPLook, ColourRefreshReadsTheThemeColoursIntoTheDisplayRecord) {
    SpyLook look;
    g_missingProps = {1623};  // not in this theme: the light theme edge keeps its system colour
    const COLORREF clrSystemLight = g_QelGlobalData.clrThemeLight;
    look.OnUpdateSystemColors();

    ASSERT_TRUE(look.IsWindowsThemeUsed());
    EXPECT_FALSE(look.ShadowsHighlightedImages()) << "the theme draws highlighted images";
    const QelGlobalData& gd = g_QelGlobalData;
    const struct {
        COLORREF actual;
        const wchar_t* cls;
        int part, prop;
    } rows[] = {
        {gd.clrThemeText, L"TOOLBAR", 1, 3803},
        {gd.clrThemeFace, L"TOOLBAR", 1, 3802},
        {gd.clrThemeHilite, L"TOOLBAR", 1, 3805},
        {gd.clrThemeShadow, L"TOOLBAR", 1, 3806},
        {gd.clrThemeDkShadow, L"TOOLBAR", 1, 3807},
        {gd.clrBtnText, L"BUTTON", 1, 3803},
        {gd.clrBtnFace, L"BUTTON", 1, 3802},
        {gd.clrBtnLight, L"BUTTON", 1, 3804},
        {gd.clrBtnHilite, L"BUTTON", 1, 3805},
        {gd.clrBtnShadow, L"BUTTON", 1, 3806},
        {gd.clrBtnDkShadow, L"BUTTON", 1, 3807},
        {look.GetGroupFillColor(), L"EXPLORERBAR", 5, 3802},
        {look.GetGroupTextColor(), L"EXPLORERBAR", 5, 3803},
    };
    for (const auto& r : rows) EXPECT_EQ(SpyColor(r.cls, r.part, r.prop), r.actual) << r.prop;
    EXPECT_EQ(clrSystemLight, gd.clrThemeLight);
    // A theme that holds the light 3-D edge gives it to the display record.
    g_missingProps.clear();
    look.OnUpdateSystemColors();
    EXPECT_EQ(SpyColor(L"TOOLBAR", 1, 1623), gd.clrThemeLight);

    // Every class the theme access knows was opened again by the refresh.
    std::set<std::wstring> opened;
    for (const auto& entry : g_openedClasses) opened.insert(entry.second);
    for (const wchar_t* cls : {L"WINDOW", L"TOOLBAR", L"REBAR", L"BUTTON", L"STATUS", L"COMBOBOX", L"HEADER",
                               L"SCROLLBAR", L"EXPLORERBAR", L"TREEVIEW", L"SPIN", L"TAB", L"TOOLTIP", L"MENU"})
        EXPECT_EQ(1u, opened.count(cls)) << "not opened: " << std::string(cls, cls + wcslen(cls));
}

TEST_F(WinXPLook, ClosedClassesKeepTheSystemColoursAndFallBack) {
    SpyLook look;
    g_missingClasses = {L"WINDOW", L"TOOLBAR", L"EXPLORERBAR", L"MENU"};
    g_QelGlobalData.RefreshSystemColors();
    const COLORREF clrThemeText = g_QelGlobalData.clrThemeText, clrThemeFace = g_QelGlobalData.clrThemeFace;
    look.OnUpdateSystemColors();

    EXPECT_FALSE(look.IsWindowsThemeUsed());
    EXPECT_TRUE(look.ShadowsHighlightedImages());
    EXPECT_FALSE(look.UsesMenuGutter());
    EXPECT_EQ(CSize(0, 0), look.GetButtonExtraBorder());
    EXPECT_EQ(CSize(0, 0), look.GetCaptionButtonExtraBorder());
    EXPECT_EQ(QelNoColor, look.GetGroupFillColor());
    EXPECT_EQ(clrThemeText, g_QelGlobalData.clrThemeText);
    EXPECT_EQ(clrThemeFace, g_QelGlobalData.clrThemeFace);
    EXPECT_EQ(SpyColor(L"BUTTON", 1, 3802), g_QelGlobalData.clrBtnFace) << "BUTTON is still open";
}

TEST_F(WinXPLook, WithoutTheColourQueryTheGroupColoursAreCleared) {
    SpyLook look(false);
    g_QelGlobalData.RefreshSystemColors();
    const COLORREF clrFace = g_QelGlobalData.clrBtnFace;
    look.OnUpdateSystemColors();
    EXPECT_TRUE(look.IsWindowsThemeUsed());
    EXPECT_EQ(QelNoColor, look.GetGroupFillColor());
    EXPECT_EQ(QelNoColor, look.GetGroupTextColor());
    EXPECT_EQ(clrFace, g_QelGlobalData.clrBtnFace);
}

TEST_F(WinXPLook, ChromeMetricsFollowTheWindowsVersion) {
    SpyLook look;
    look.OnUpdateSystemColors();
    QelGlobalData& gd = g_QelGlobalData;
    const BOOL bVista = gd.bIsVistaPlus, bWin8 = gd.bIsWin8Plus;
    const struct {
        BOOL vista, win8;
        int captionExtra, buttonBorder;
    } rows[] = {{FALSE, FALSE, 3, 1}, {TRUE, FALSE, 0, 1}, {TRUE, TRUE, 0, 5}};
    for (const auto& r : rows) {
        gd.bIsVistaPlus = r.vista;
        gd.bIsWin8Plus = r.win8;
        EXPECT_EQ(r.captionExtra, look.GetDockingCaptionExtraHeight()) << r.vista << r.win8;
        EXPECT_EQ(CSize(r.buttonBorder, r.buttonBorder), look.GetCaptionButtonExtraBorder()) << r.vista << r.win8;
        EXPECT_EQ(CSize(2, 2), look.GetButtonExtraBorder());
    }
    gd.bIsVistaPlus = bVista;
    gd.bIsWin8Plus = bWin8;
    EXPECT_TRUE(look.UsesMenuGutter());
}

TEST_F(WinXPLook, PopupMenuBackgroundIsTheSystemMenuColour) {
    SpyLook look;
    DibCanvas canvas(8, 8, RGB(0, 0, 0));
    look.OnFillPopupMenuBackground(CDC::FromHandle(canvas.dc()), CRect(2, 2, 6, 6));
    EXPECT_EQ(::GetSysColor(COLOR_MENU), canvas.Pixel(3, 3));
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(1, 1));
    look.OnFillPopupMenuBackground(NULL, CRect(0, 0, 8, 8));  // no device context: nothing happens
}
