// Windows theme access: with themes absent every themed slot answers as the
// plain fallback expects; with themes present the part and state handed to
// DrawThemeBackground are checked through spies put in place of the bound
// entry points (pixels of a Windows theme are not checked).
#include <afxwin.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPBaseControlBar.h"
#include "CQelPButton.h"
#include "CQelPDockBar.h"
#include "CQelPDrawManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPWinXPThemeManager.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "TestWindow.h"

namespace {

// One DrawThemeBackground call as the spy saw it.
struct DrawCall {
    HTHEME hTheme;
    int nPart;
    int nState;
    RECT rect;
    bool bClip;
    RECT clip;
};

std::vector<DrawCall> g_draws;
std::vector<HTHEME> g_closed;
std::vector<std::wstring> g_opened;
std::wstring g_themeFile, g_themeColor;
HRESULT g_themeNameResult = S_OK;
COLORREF g_accentHint = 0;

HRESULT WINAPI SpyDraw(HTHEME h, HDC, int part, int state, const RECT* r, const RECT* clip) {
    DrawCall c = {
        h, part, state, r != NULL ? *r : RECT{0, 0, 0, 0}, clip != NULL, clip != NULL ? *clip : RECT{0, 0, 0, 0}};
    g_draws.push_back(c);
    return S_OK;
}

HRESULT WINAPI SpyClose(HTHEME h) {
    g_closed.push_back(h);
    return S_OK;
}

HTHEME WINAPI SpyOpen(HWND, LPCWSTR name) {
    g_opened.push_back(name);
    return (HTHEME)(UINT_PTR)(0x1000 + g_opened.size());
}

HRESULT WINAPI SpyThemeName(LPWSTR file, int nFile, LPWSTR color, int nColor, LPWSTR, int) {
    if (FAILED(g_themeNameResult)) return g_themeNameResult;
    lstrcpynW(file, g_themeFile.c_str(), nFile);
    lstrcpynW(color, g_themeColor.c_str(), nColor);
    return S_OK;
}

HRESULT WINAPI SpyThemeColor(HTHEME, int, int, int, COLORREF* pColor) {
    *pColor = g_accentHint;
    return S_OK;
}

// Theme access with every theme class "open" and the entry points replaced by
// spies; the handles are fake values that only the spies ever see.
class SpyThemes : public CQelPWinXPThemeManager {
public:
    SpyThemes() {
        CloseThemes();  // real handles of the prefix's theme, if any
        m_pfDrawThemeBackground = SpyDraw;
        m_pfCloseThemeData = SpyClose;
        m_pfOpenThemeData = SpyOpen;
        m_pfGetCurrentThemeName = SpyThemeName;
        m_pfGetThemeColor = SpyThemeColor;
        HTHEME* all[] = {&m_hThemeWindow,    &m_hThemeToolBar,     &m_hThemeRebar,      &m_hThemeButton,
                         &m_hThemeStatusBar, &m_hThemeComboBox,    &m_hThemeProgress,   &m_hThemeHeader,
                         &m_hThemeScrollBar, &m_hThemeExplorerBar, &m_hThemeTree,       &m_hThemeStartPanel,
                         &m_hThemeTaskBand,  &m_hThemeTaskBar,     &m_hThemeTaskDialog, &m_hThemeTextStyle,
                         &m_hThemeSpin,      &m_hThemeTab,         &m_hThemeToolTip,    &m_hThemeTrackBar,
                         &m_hThemeMenu,      &m_hThemeNavigation};
        for (size_t i = 0; i < sizeof(all) / sizeof(all[0]); i++) *all[i] = (HTHEME)(UINT_PTR)(0x100 + i);
        g_draws.clear();
        g_closed.clear();
        g_opened.clear();
    }
    HTHEME Button() const { return m_hThemeButton; }
    HTHEME Progress() const { return m_hThemeProgress; }
    HTHEME Header() const { return m_hThemeHeader; }
    HTHEME Combo() const { return m_hThemeComboBox; }
    HTHEME Window() const { return m_hThemeWindow; }
    void SetCustomCheckMark(BOOL b) { m_bCustomCheckMark = b; }
    void SetCheckMarkWidth(double d) { m_dblCheckMarkWidth = d; }
    void DropHeader() { CloseThemeHandle(m_hThemeHeader); }
    BOOL HasStripRenderer() const { return m_pStripRenderer != NULL; }
};

// Theme access constructed with UxTheme missing.
class NoThemes : public CQelPWinXPThemeManager {
public:
    static CQelPWinXPThemeManager* Make() {
        LPCTSTR saved = m_lpszUxThemeModule;
        m_lpszUxThemeModule = _T("qel-no-such-uxtheme.dll");
        CQelPWinXPThemeManager* p = new NoThemes;
        m_lpszUxThemeModule = saved;
        return p;
    }
};

struct GlobalFlagsGuard {
    BOOL bVista = g_QelGlobalData.bIsVistaPlus;
    BOOL bWin7 = g_QelGlobalData.bIsWin7Plus;
    ~GlobalFlagsGuard() {
        g_QelGlobalData.bIsVistaPlus = bVista;
        g_QelGlobalData.bIsWin7Plus = bWin7;
    }
};

TEST(ThemeAccessAbsent, EverySlotTakesThePlainFallback) {
    CQelPWinXPThemeManager* pThemes = NoThemes::Make();
    DibCanvas canvas(40, 20);
    CDC* pDC = CDC::FromHandle(canvas.dc());
    const CRect rect(0, 0, 40, 20);
    canvas.Fill(RGB(1, 2, 3));

    EXPECT_FALSE(pThemes->DrawThemedStripButton(pDC, rect, FALSE, TRUE, TRUE, TRUE));
    EXPECT_FALSE(pThemes->DrawThemedPushButton(pDC, rect, NULL, 0));
    EXPECT_FALSE(pThemes->DrawThemedStatusBarProgress(pDC, NULL, rect, 10, 5, 0, 0, 0, TRUE));
    EXPECT_FALSE(pThemes->DrawThemedComboDropButton(pDC, rect, FALSE, TRUE, FALSE));
    EXPECT_FALSE(pThemes->DrawThemedComboBorder(pDC, rect, FALSE, TRUE, TRUE));
    EXPECT_FALSE(pThemes->DrawThemedCheckBox(pDC, rect, TRUE, 1, TRUE, FALSE));
    EXPECT_FALSE(pThemes->DrawThemedRadioButton(pDC, rect, TRUE, TRUE, TRUE, FALSE));
    EXPECT_FALSE(pThemes->DrawThemedProgress(pDC, rect, rect, FALSE, FALSE, 5, 0, 10));
    EXPECT_EQ(-1, pThemes->GetStandardWindowsTheme());
    // Nothing was drawn by any of them.
    EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(20, 10));
    EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(0, 0));

    // The bar background is filled with the theme face instead.
    pThemes->FillThemedBarBackground(pDC, NULL, CRect(0, 0, 10, 10));
    EXPECT_EQ(g_QelGlobalData.clrThemeFace, canvas.Pixel(5, 5));
    EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(15, 5));
    delete pThemes;
}

struct CheckCase {
    BOOL bHighlighted;
    int nCheck;
    BOOL bEnabled;
    BOOL bPressed;
    int nState;
};

TEST(ThemeAccessPresent, CheckBoxStates) {
    const CheckCase cases[] = {
        {FALSE, 0, TRUE, FALSE, 1}, {FALSE, 1, TRUE, FALSE, 5},  {FALSE, 2, TRUE, FALSE, 9},
        {TRUE, 0, FALSE, TRUE, 4},  {TRUE, 1, FALSE, FALSE, 8},  {FALSE, 2, FALSE, FALSE, 12},
        {TRUE, 0, TRUE, TRUE, 3},   {FALSE, 1, TRUE, TRUE, 7},   {TRUE, 2, TRUE, TRUE, 11},
        {TRUE, 0, TRUE, FALSE, 2},  {TRUE, 1, TRUE, FALSE, 6},   {TRUE, 2, TRUE, FALSE, 10},
        {FALSE, 5, TRUE, FALSE, 9}, {FALSE, -3, TRUE, FALSE, 1}, {TRUE, 99, FALSE, FALSE, 12},
    };
    SpyThemes themes;
    DibCanvas canvas(16, 16);
    CDC* pDC = CDC::FromHandle(canvas.dc());
    for (const CheckCase& c : cases) {
        g_draws.clear();
        EXPECT_TRUE(
            themes.DrawThemedCheckBox(pDC, CRect(0, 0, 13, 13), c.bHighlighted, c.nCheck, c.bEnabled, c.bPressed));
        ASSERT_EQ(1u, g_draws.size());
        EXPECT_EQ(themes.Button(), g_draws[0].hTheme);
        EXPECT_EQ(3, g_draws[0].nPart);
        EXPECT_EQ(c.nState, g_draws[0].nState)
            << "check " << c.nCheck << " hl " << c.bHighlighted << " en " << c.bEnabled << " pr " << c.bPressed;
    }
}

TEST(ThemeAccessPresent, CustomCheckMarkDrawsAnUncheckedBoxAndItsOwnMark) {
    SpyThemes themes;
    themes.SetCustomCheckMark(TRUE);
    DibCanvas canvas(16, 16);
    canvas.Fill(RGB(255, 255, 255));
    CDC* pDC = CDC::FromHandle(canvas.dc());
    EXPECT_TRUE(themes.DrawThemedCheckBox(pDC, CRect(0, 0, 16, 16), FALSE, 1, TRUE, FALSE));
    ASSERT_EQ(1u, g_draws.size());
    EXPECT_EQ(1, g_draws[0].nState);
    // The mark itself went onto the canvas in the theme text colour.
    int marked = 0;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) marked += canvas.Pixel(x, y) == g_QelGlobalData.clrThemeText;
    EXPECT_GT(marked, 0);
}

// The look's own mark sits in the box less a quarter of its size and one
// pixel on each side, drawn with the pen width rounded to the nearest pixel.
TEST(ThemeAccessPresent, CustomCheckMarkPlaceAndPenWidth) {
    struct Case {
        CRect rect;
        double dblWidth;
        CRect rectMark;
        int nPen;
    };
    const Case cases[] = {
        {CRect(0, 0, 16, 16), 1.0, CRect(5, 5, 11, 11), 1},
        {CRect(2, 1, 22, 13), 2.5, CRect(8, 5, 16, 9), 3},
        {CRect(0, 0, 16, 16), 1.4, CRect(5, 5, 11, 11), 1},
    };
    for (const Case& c : cases) {
        SpyThemes themes;
        themes.SetCustomCheckMark(TRUE);
        themes.SetCheckMarkWidth(c.dblWidth);
        DibCanvas drawn(24, 16, RGB(255, 255, 255)), expected(24, 16, RGB(255, 255, 255));
        EXPECT_TRUE(themes.DrawThemedCheckBox(CDC::FromHandle(drawn.dc()), c.rect, FALSE, 1, TRUE, FALSE));
        CQelPDrawManager dm(*CDC::FromHandle(expected.dc()));
        dm.DrawCheckMark(c.rectMark, g_QelGlobalData.clrThemeText, c.nPen);
        EXPECT_LT(drawn.Count(RGB(255, 255, 255)), 24 * 16) << c.dblWidth;
        EXPECT_TRUE(drawn.SameColors(expected)) << c.dblWidth;
    }
}

TEST(ThemeAccessPresent, RadioAndComboStates) {
    struct Case {
        BOOL hl, on, en, pr;
        int state;
    };
    const Case radios[] = {
        {FALSE, FALSE, TRUE, FALSE, 1}, {FALSE, TRUE, TRUE, FALSE, 5}, {TRUE, FALSE, FALSE, TRUE, 4},
        {TRUE, TRUE, FALSE, TRUE, 8},   {TRUE, FALSE, TRUE, TRUE, 3},  {FALSE, TRUE, TRUE, TRUE, 7},
        {TRUE, FALSE, TRUE, FALSE, 2},  {TRUE, TRUE, TRUE, FALSE, 6},
    };
    SpyThemes themes;
    for (const Case& c : radios) {
        g_draws.clear();
        EXPECT_TRUE(themes.DrawThemedRadioButton(NULL, CRect(0, 0, 13, 13), c.hl, c.on, c.en, c.pr));
        ASSERT_EQ(1u, g_draws.size());
        EXPECT_EQ(2, g_draws[0].nPart);
        EXPECT_EQ(c.state, g_draws[0].nState);
    }

    struct ComboCase {
        BOOL dis, pr, hot;
        int state;
    };
    const ComboCase combos[] = {
        {TRUE, TRUE, TRUE, 4},
        {FALSE, TRUE, TRUE, 3},
        {FALSE, FALSE, TRUE, 2},
        {FALSE, FALSE, FALSE, 1},
    };
    for (const ComboCase& c : combos) {
        g_draws.clear();
        EXPECT_TRUE(themes.DrawThemedComboDropButton(NULL, CRect(0, 0, 10, 10), c.dis, c.pr, c.hot));
        ASSERT_EQ(1u, g_draws.size());
        EXPECT_EQ(themes.Combo(), g_draws[0].hTheme);
        EXPECT_EQ(1, g_draws[0].nPart);
        EXPECT_EQ(c.state, g_draws[0].nState);
    }

    g_draws.clear();
    EXPECT_TRUE(themes.DrawThemedPushButton(NULL, CRect(0, 0, 10, 10), NULL, 0));
    ASSERT_EQ(1u, g_draws.size());
    EXPECT_EQ(1, g_draws[0].nPart);
    EXPECT_EQ(1, g_draws[0].nState);
}

// A push button with a window: disabled, then pressed (pushed while hot, or
// checked), then hot, then defaulted; a button pushed while not hot is idle.
TEST(ThemeAccessPresent, PushButtonStatesOfAButtonWindow) {
    TestWindow host(0, true);
    CQelPButton button;
    ASSERT_TRUE(button.Create(_T("OK"), WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), host.Wnd(), 1));
    struct Case {
        const char* name;
        BOOL bEnabled, bPushed, bHighlighted, bChecked, bDefault;
        int nState;
    };
    const Case cases[] = {
        {"idle", TRUE, FALSE, FALSE, FALSE, FALSE, 1},
        {"disabled while pushed, hot, checked", FALSE, TRUE, TRUE, TRUE, TRUE, 4},
        {"pushed while hot", TRUE, TRUE, TRUE, FALSE, FALSE, 3},
        {"pushed, not hot", TRUE, TRUE, FALSE, FALSE, FALSE, 1},
        {"checked", TRUE, FALSE, FALSE, TRUE, TRUE, 3},
        {"hot", TRUE, FALSE, TRUE, FALSE, TRUE, 2},
        {"default", TRUE, FALSE, FALSE, FALSE, TRUE, 5},
    };
    SpyThemes themes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button.EnableWindow(c.bEnabled);
        button.m_bPushed = c.bPushed;
        button.m_bHighlighted = c.bHighlighted;
        button.m_bCheckButton = c.bChecked;  // a check-style button answers BM_GETCHECK
        button.m_bChecked = c.bChecked;
        button.m_bDefaultButton = c.bDefault;
        g_draws.clear();
        EXPECT_TRUE(themes.DrawThemedPushButton(NULL, CRect(0, 0, 40, 20), &button, 0));
        ASSERT_EQ(1u, g_draws.size());
        EXPECT_EQ(themes.Button(), g_draws[0].hTheme);
        EXPECT_EQ(1, g_draws[0].nPart);
        EXPECT_EQ(c.nState, g_draws[0].nState);
    }
    button.DestroyWindow();
}

// Destroying the theme access closes every open handle.
TEST(ThemeAccessPresent, DestructionClosesEveryHandle) {
    {
        SpyThemes themes;
        g_closed.clear();
    }
    ASSERT_EQ(22u, g_closed.size());
    for (size_t i = 0; i < g_closed.size(); i++) EXPECT_LT((UINT_PTR)g_closed[i] - 0x100, 22u);
}

TEST(ThemeAccessPresent, ComboBorderFramesOnlyWhenHotOrPressed) {
    SpyThemes themes;
    DibCanvas canvas(20, 20);
    CDC* pDC = CDC::FromHandle(canvas.dc());
    canvas.Fill(RGB(9, 9, 9));
    EXPECT_TRUE(themes.DrawThemedComboBorder(pDC, CRect(0, 0, 20, 20), FALSE, FALSE, FALSE));
    EXPECT_EQ(RGB(9, 9, 9), canvas.Pixel(1, 1));
    EXPECT_TRUE(themes.DrawThemedComboBorder(pDC, CRect(0, 0, 20, 20), FALSE, FALSE, TRUE));
    EXPECT_EQ(g_QelGlobalData.clrHilite, canvas.Pixel(1, 1));
    EXPECT_EQ(g_QelGlobalData.clrHilite, canvas.Pixel(18, 18));
    EXPECT_EQ(RGB(9, 9, 9), canvas.Pixel(0, 0));
    EXPECT_TRUE(g_draws.empty());
}

TEST(ThemeAccessPresent, ProgressParts) {
    GlobalFlagsGuard guard;
    SpyThemes themes;
    const CRect bar(0, 0, 100, 10), chunk(0, 0, 50, 10);

    g_QelGlobalData.bIsVistaPlus = TRUE;
    EXPECT_TRUE(themes.DrawThemedProgress(NULL, bar, chunk, FALSE, FALSE, 5, 0, 10));
    ASSERT_EQ(2u, g_draws.size());
    EXPECT_EQ(11, g_draws[0].nPart);
    EXPECT_EQ(1, g_draws[0].nState);
    EXPECT_EQ(5, g_draws[1].nPart);
    EXPECT_EQ(1, g_draws[1].nState);
    EXPECT_EQ(1, g_draws[1].rect.left);  // the chunk loses one pixel
    EXPECT_TRUE(g_draws[1].bClip);
    EXPECT_TRUE(::EqualRect(&g_draws[1].clip, &bar));

    g_draws.clear();
    EXPECT_TRUE(themes.DrawThemedProgress(NULL, bar, chunk, FALSE, TRUE, 5, 0, 10));
    ASSERT_EQ(2u, g_draws.size());
    EXPECT_EQ(12, g_draws[0].nPart);
    EXPECT_EQ(6, g_draws[1].nPart);
    EXPECT_EQ(9, g_draws[1].rect.bottom);

    g_QelGlobalData.bIsVistaPlus = FALSE;
    g_draws.clear();
    EXPECT_TRUE(themes.DrawThemedProgress(NULL, bar, chunk, FALSE, FALSE, 5, 0, 10));
    ASSERT_EQ(2u, g_draws.size());
    EXPECT_EQ(1, g_draws[0].nPart);
    EXPECT_EQ(0, g_draws[0].nState);
    EXPECT_EQ(3, g_draws[1].nPart);
    EXPECT_EQ(0, g_draws[1].nState);
    EXPECT_EQ(1, g_draws[1].rect.top);  // deflated across the bar
    EXPECT_EQ(9, g_draws[1].rect.bottom);

    // No chunk at the lower end, none for an empty chunk, none for an empty marquee range.
    g_QelGlobalData.bIsVistaPlus = TRUE;
    g_draws.clear();
    themes.DrawThemedProgress(NULL, bar, chunk, FALSE, FALSE, 0, 0, 10);
    themes.DrawThemedProgress(NULL, bar, CRect(0, 0, 0, 10), FALSE, FALSE, 5, 0, 10);
    themes.DrawThemedProgress(NULL, bar, chunk, TRUE, FALSE, 5, 3, 3);
    EXPECT_EQ(3u, g_draws.size());

    // Status bar progress with an empty total: the bar only, and no division.
    g_draws.clear();
    EXPECT_TRUE(themes.DrawThemedStatusBarProgress(NULL, NULL, bar, 0, 0, 0, 0, 0, FALSE));
    EXPECT_EQ(1u, g_draws.size());
    g_draws.clear();
    DibCanvas canvas(100, 10);
    EXPECT_TRUE(themes.DrawThemedStatusBarProgress(CDC::FromHandle(canvas.dc()), NULL, bar, 0, 0, 0, 0, 0, TRUE));
    EXPECT_EQ(1u, g_draws.size());
    g_draws.clear();
    EXPECT_TRUE(themes.DrawThemedStatusBarProgress(NULL, NULL, bar, 4, 1, 0, 0, 0, FALSE));
    ASSERT_EQ(2u, g_draws.size());
    EXPECT_EQ(25, g_draws[1].rect.right);
}

TEST(ThemeAccessPresent, HeaderSortArrow) {
    GlobalFlagsGuard guard;
    g_QelGlobalData.bIsWin7Plus = TRUE;
    SpyThemes themes;
    EXPECT_TRUE(themes.DrawHeaderSortArrow(NULL, CRect(10, 0, 20, 10), TRUE));
    ASSERT_EQ(1u, g_draws.size());
    EXPECT_EQ(themes.Header(), g_draws[0].hTheme);
    EXPECT_EQ(4, g_draws[0].nPart);
    EXPECT_EQ(1, g_draws[0].nState);
    EXPECT_EQ(3, g_draws[0].rect.left);  // widened by (10 * 3 / 2) / 2 = 7 on each side
    EXPECT_EQ(27, g_draws[0].rect.right);
    g_draws.clear();
    EXPECT_TRUE(themes.DrawHeaderSortArrow(NULL, CRect(0, 0, 40, 10), FALSE));
    ASSERT_EQ(1u, g_draws.size());
    EXPECT_EQ(2, g_draws[0].nState);
    EXPECT_EQ(0, g_draws[0].rect.left);
}

TEST(ThemeAccessPresent, BarBackgroundUsesTheRebarTheme) {
    SpyThemes themes;
    themes.FillThemedBarBackground(NULL, NULL, CRect(0, 0, 5, 5));
    EXPECT_TRUE(g_draws.empty());  // no DC: nothing at all
    DibCanvas canvas(10, 10);
    CWnd wnd;
    HWND hWnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 50, 20, NULL, NULL, NULL, NULL);
    ASSERT_NE((HWND)NULL, hWnd);
    wnd.Attach(hWnd);
    themes.FillThemedBarBackground(CDC::FromHandle(canvas.dc()), &wnd, CRect(0, 0, 5, 5));
    ASSERT_EQ(1u, g_draws.size());
    EXPECT_EQ(0, g_draws[0].nPart);
    EXPECT_EQ(0, g_draws[0].nState);
    wnd.Detach();
    ::DestroyWindow(hWnd);
}

TEST(ThemeAccessPresent, DockedBarTextureStartsAtTheFrame) {
    SpyThemes themes;
    TestWindow frameWnd;
    HWND hBar =
        ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 10, 20, 50, 20, frameWnd.Hwnd(), NULL, NULL, NULL);
    ASSERT_NE((HWND)NULL, hBar);
    CWnd bar;
    bar.Attach(hBar);
    DibCanvas canvas(10, 10);
    themes.FillThemedBarBackground(CDC::FromHandle(canvas.dc()), &bar, CRect(0, 0, 5, 5));
    ASSERT_EQ(1u, g_draws.size());

    CRect rectFrame;
    ::GetWindowRect(frameWnd.Hwnd(), rectFrame);
    ::MapWindowPoints(NULL, hBar, (LPPOINT)(LPRECT)rectFrame, 2);
    CRect rectClient;
    ::GetClientRect(frameWnd.Hwnd(), rectClient);
    ::MapWindowPoints(frameWnd.Hwnd(), hBar, (LPPOINT)(LPRECT)rectClient, 2);
    EXPECT_EQ(rectFrame.left, g_draws[0].rect.left);
    EXPECT_EQ(rectFrame.right, g_draws[0].rect.right);
    EXPECT_EQ(rectFrame.bottom, g_draws[0].rect.bottom);
    EXPECT_EQ(rectClient.top, g_draws[0].rect.top);
    EXPECT_EQ(-20, rectClient.top);
    bar.Detach();
}

namespace {

// A control bar that answers its floating query as told, without a dock site.
class BarFloatingAsTold : public CQelPBaseControlBar {
public:
    explicit BarFloatingAsTold(BOOL bFloating) : m_bFloating(bFloating) {}
    BOOL IsFloating() const override { return m_bFloating; }

private:
    BOOL m_bFloating;
};

// A dock bar reporting itself docked, so that only its class keeps its place.
class DockedDockBar : public CQelPDockBar {
public:
    BOOL IsFloating() const override { return FALSE; }
};

// The rectangle the rebar texture of a bar at (10, 20) in a frame is drawn
// over, the bar's own left and top kept or not.
void ExpectBarTexture(CWnd& bar, HWND hBar, BOOL bKeepsOwnOrigin) {
    SpyThemes themes;
    DibCanvas canvas(10, 10);
    bar.Attach(hBar);
    themes.FillThemedBarBackground(CDC::FromHandle(canvas.dc()), &bar, CRect(0, 0, 5, 5));
    bar.Detach();
    ASSERT_EQ(1u, g_draws.size());
    CRect rectFrame;
    ::GetWindowRect(::GetParent(hBar), rectFrame);
    ::MapWindowPoints(NULL, hBar, (LPPOINT)(LPRECT)rectFrame, 2);
    EXPECT_EQ(bKeepsOwnOrigin ? 0 : rectFrame.left, g_draws[0].rect.left);
    EXPECT_EQ(bKeepsOwnOrigin ? 0 : -20, g_draws[0].rect.top);
    EXPECT_EQ(rectFrame.right, g_draws[0].rect.right);
    EXPECT_EQ(rectFrame.bottom, g_draws[0].rect.bottom);
}

}  // namespace

// A floating bar and a dock bar keep their own left and top; a docked
// control bar reaches back to the frame's left and client top.
TEST(ThemeAccessPresent, FloatingAndDockBarsKeepTheirOrigin) {
    TestWindow frameWnd;
    HWND hBar =
        ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 10, 20, 50, 20, frameWnd.Hwnd(), NULL, NULL, NULL);
    ASSERT_NE((HWND)NULL, hBar);
    {
        SCOPED_TRACE("floating");
        BarFloatingAsTold bar(TRUE);
        ExpectBarTexture(bar, hBar, TRUE);
    }
    {
        SCOPED_TRACE("docked");
        BarFloatingAsTold bar(FALSE);
        ExpectBarTexture(bar, hBar, FALSE);
    }
    {
        SCOPED_TRACE("dock bar");
        DockedDockBar bar;
        ExpectBarTexture(bar, hBar, TRUE);
    }
}

// With a top-level frame set for the application, a docked bar's texture
// starts at the top of that frame's client area.
TEST(ThemeAccessPresent, DockedBarTextureTopFollowsTheTopLevelOverride) {
    SpyThemes themes;
    TestWindow frameWnd;
    TestWindow overrideWnd;
    ::SetWindowPos(overrideWnd.Hwnd(), NULL, 300, 200, 200, 100, SWP_NOZORDER | SWP_NOACTIVATE);
    HWND hBar =
        ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 10, 20, 50, 20, frameWnd.Hwnd(), NULL, NULL, NULL);
    ASSERT_NE((HWND)NULL, hBar);
    CWnd over;
    over.Attach(overrideWnd.Hwnd());
    SetTopLevelFrameOverride(&over);
    CWnd bar;
    bar.Attach(hBar);
    DibCanvas canvas(10, 10);
    themes.FillThemedBarBackground(CDC::FromHandle(canvas.dc()), &bar, CRect(0, 0, 5, 5));
    SetTopLevelFrameOverride(NULL);
    bar.Detach();
    over.Detach();
    ASSERT_EQ(1u, g_draws.size());
    CRect rectClient;
    ::GetClientRect(overrideWnd.Hwnd(), rectClient);
    ::MapWindowPoints(overrideWnd.Hwnd(), hBar, (LPPOINT)(LPRECT)rectClient, 2);
    EXPECT_NE(-20, rectClient.top);
    EXPECT_EQ(rectClient.top, g_draws[0].rect.top);
}

// A bar floating in a mini frame continues the texture of the frame that owns
// the mini frame: its rectangle reaches that frame's right and bottom.
TEST(ThemeAccessPresent, FloatingBarTextureReachesTheOwnerFrame) {
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    CQelPMiniFrameWnd mini;
    ASSERT_TRUE(mini.CreateEx(0, AfxRegisterWndClass(0), _T("mini"), WS_POPUP, CRect(50, 50, 150, 100), NULL, 0));
    mini.SetOwner(pFrame);
    HWND hBar =
        ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 40, 20, mini.GetSafeHwnd(), NULL, NULL, NULL);
    ASSERT_NE((HWND)NULL, hBar);

    SpyThemes themes;
    DibCanvas canvas(10, 10);
    CWnd bar;
    bar.Attach(hBar);
    themes.FillThemedBarBackground(CDC::FromHandle(canvas.dc()), &bar, CRect(0, 0, 5, 5));
    bar.Detach();
    ASSERT_EQ(1u, g_draws.size());
    CRect rectFrame;
    pFrame->GetWindowRect(rectFrame);
    ::MapWindowPoints(NULL, hBar, (LPPOINT)(LPRECT)rectFrame, 2);
    CRect rectMini;
    mini.GetWindowRect(rectMini);
    ::MapWindowPoints(NULL, hBar, (LPPOINT)(LPRECT)rectMini, 2);
    ASSERT_GT(rectFrame.right, rectMini.right);
    ASSERT_GT(rectFrame.bottom, rectMini.bottom);
    EXPECT_EQ(rectFrame.right, g_draws[0].rect.right);
    EXPECT_EQ(rectFrame.bottom, g_draws[0].rect.bottom);
    EXPECT_EQ(0, g_draws[0].rect.left) << "a bar in a mini frame keeps its own left";

    mini.DestroyWindow();
    pFrame->DestroyWindow();
}

TEST(ThemeAccessPresent, OpenThemesClosesEveryHandleFirst) {
    SpyThemes themes;
    themes.OpenThemes();
    ASSERT_EQ(22u, g_closed.size());
    for (size_t i = 0; i < g_closed.size(); i++) EXPECT_LT((UINT_PTR)g_closed[i] - 0x100, 22u);
    const wchar_t* order[] = {L"WINDOW",   L"TOOLBAR",  L"BUTTON",     L"STATUS",      L"REBAR",    L"COMBOBOX",
                              L"PROGRESS", L"HEADER",   L"SCROLLBAR",  L"EXPLORERBAR", L"TREEVIEW", L"STARTPANEL",
                              L"TASKBAND", L"TASKBAR",  L"TASKDIALOG", L"TEXTSTYLE",   L"SPIN",     L"TAB",
                              L"TOOLTIP",  L"TRACKBAR", L"MENU",       L"NAVIGATION"};
    ASSERT_EQ(22u, g_opened.size());
    for (size_t i = 0; i < 22; i++) EXPECT_EQ(std::wstring(order[i]), g_opened[i]);
    EXPECT_EQ((HTHEME)(UINT_PTR)0x1001, themes.Window());
    EXPECT_EQ((HTHEME)(UINT_PTR)0x1003, themes.Button());

    // A closed handle: its slot answers FALSE without drawing.
    themes.DropHeader();
    g_draws.clear();
    EXPECT_FALSE(themes.DrawHeaderSortArrow(NULL, CRect(0, 0, 10, 10), TRUE));
    EXPECT_TRUE(g_draws.empty());
}

TEST(ThemeAccessPresent, StandardWindowsTheme) {
    struct Case {
        const wchar_t* file;
        const wchar_t* color;
        COLORREF hint;
        HRESULT hr;
        int result;
    };
    const Case cases[] = {
        {L"C:\\Windows\\Resources\\Themes\\Luna\\Luna.msstyles", L"NormalColor", 0, S_OK, 1},
        {L"C:\\Windows\\Resources\\Themes\\Luna\\Luna.msstyles", L"HomeStead", 0, S_OK, 2},
        {L"C:\\Themes\\aero.msstyles", L"Metallic", 0, S_OK, 3},
        {L"C:\\Themes\\Royale\\Aero.msstyles", L"Metallic", 0, S_OK, 0},
        {L"C:\\Themes\\Luna.msstyles", L"Other", 0, S_OK, 0},
        {L"C:\\Themes\\Luna.msstyles", L"NormalColor", 1, S_OK, 0},
        {L"C:\\Themes\\Zune.msstyles", L"NormalColor", 0, S_OK, 0},
        {L"", L"", 0, E_FAIL, -1},
    };
    SpyThemes themes;
    for (const Case& c : cases) {
        g_themeFile = c.file;
        g_themeColor = c.color;
        g_accentHint = c.hint;
        g_themeNameResult = c.hr;
        EXPECT_EQ(c.result, themes.GetStandardWindowsTheme()) << testing::PrintToString(std::wstring(c.file));
    }
    g_themeNameResult = S_OK;
}

// ---------------------------------------------------------------------------
// Drawing around the themed parts

// Without the header theme, or before Windows 7, the sort arrow is the shared
// menu glyph: 24 (up) for ascending, 13 (down) otherwise, centred.
TEST(ThemeAccessPresent, HeaderSortArrowFallsBackToTheMenuGlyph) {
    GlobalFlagsGuard guard;
    const CRect rect(3, 2, 23, 18);
    struct Case {
        BOOL bWin7, bDropHeader, bAscending;
        int nGlyph;
    };
    const Case cases[] = {
        {TRUE, TRUE, TRUE, 24}, {TRUE, TRUE, FALSE, 13}, {FALSE, FALSE, TRUE, 24}, {FALSE, FALSE, FALSE, 13}};
    for (const Case& c : cases) {
        g_QelGlobalData.bIsWin7Plus = c.bWin7;
        SpyThemes themes;
        if (c.bDropHeader) themes.DropHeader();
        DibCanvas drawn(26, 20, RGB(255, 255, 255)), expected(26, 20, RGB(255, 255, 255));
        EXPECT_TRUE(themes.DrawHeaderSortArrow(CDC::FromHandle(drawn.dc()), rect, c.bAscending));
        EXPECT_TRUE(g_draws.empty()) << "no theme part for the fallback";
        ASSERT_TRUE(
            CQelPMenuImages::DrawCentered(CDC::FromHandle(expected.dc()), c.nGlyph, rect, CQelPMenuImages::ImageBlack));
        EXPECT_LT(drawn.Count(RGB(255, 255, 255)), 26 * 20) << "the glyph was drawn";
        EXPECT_TRUE(drawn.SameColors(expected)) << "glyph " << c.nGlyph;
    }
}

// The percentage of the status-bar progress: "%d%%" of the current value,
// centred over the bar in the button text colour; the DC keeps its colour.
TEST(ThemeAccessPresent, StatusBarProgressPercentageText) {
    SpyThemes themes;
    const CRect bar(0, 0, 80, 16);
    DibCanvas drawn(80, 16, RGB(255, 255, 255)), expected(80, 16, RGB(255, 255, 255));
    CDC* pDC = CDC::FromHandle(drawn.dc());
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(1, 2, 3));
    EXPECT_TRUE(themes.DrawThemedStatusBarProgress(pDC, NULL, bar, 8, 3, 0, 0, 0, TRUE));
    ASSERT_EQ(2u, g_draws.size());
    EXPECT_EQ(30, g_draws[1].rect.right);  // 80 x 3 / 8
    EXPECT_EQ(RGB(1, 2, 3), pDC->GetTextColor());

    CDC* pExpected = CDC::FromHandle(expected.dc());
    pExpected->SetBkMode(TRANSPARENT);
    pExpected->SetTextColor(g_QelGlobalData.clrBtnText);
    CRect rectText = bar;
    pExpected->DrawText(_T("37%"), rectText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_GT(drawn.Count(g_QelGlobalData.clrBtnText), 0);
    EXPECT_TRUE(drawn.SameColors(expected));
}

// A progress counted in large units (bytes of a long copy): half of 100 million
// fills half the bar and reads 50%, the products of width and current value
// and of current value and 100 being far past 2^31.
TEST(ThemeAccessPresent, StatusBarProgressOfLargeTotals) {
    SpyThemes themes;
    const CRect bar(0, 0, 200, 16);
    DibCanvas drawn(200, 16, RGB(255, 255, 255)), expected(200, 16, RGB(255, 255, 255));
    CDC* pDC = CDC::FromHandle(drawn.dc());
    pDC->SetBkMode(TRANSPARENT);
    EXPECT_TRUE(themes.DrawThemedStatusBarProgress(pDC, NULL, bar, 100000000, 50000000, 0, 0, 0, TRUE));
    ASSERT_EQ(2u, g_draws.size());
    EXPECT_EQ(100, g_draws[1].rect.right);

    CDC* pExpected = CDC::FromHandle(expected.dc());
    pExpected->SetBkMode(TRANSPARENT);
    pExpected->SetTextColor(g_QelGlobalData.clrBtnText);
    CRect rectText = bar;
    pExpected->DrawText(_T("50%"), rectText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_TRUE(drawn.SameColors(expected));
}

// A disabled check box with the look's own mark draws the mark in the grayed
// text colour.
TEST(ThemeAccessPresent, DisabledCustomCheckMarkIsGrayed) {
    // Two colours the canvas tells apart, put back when the test ends.
    struct TextColorsScope {
        COLORREF clrGrayed = g_QelGlobalData.clrGrayedText, clrText = g_QelGlobalData.clrThemeText;
        ~TextColorsScope() {
            g_QelGlobalData.clrGrayedText = clrGrayed;
            g_QelGlobalData.clrThemeText = clrText;
        }
    } colorsScope;
    g_QelGlobalData.clrGrayedText = RGB(109, 109, 109);
    g_QelGlobalData.clrThemeText = RGB(20, 20, 20);
    SpyThemes themes;
    themes.SetCustomCheckMark(TRUE);
    DibCanvas canvas(16, 16, RGB(255, 255, 255));
    EXPECT_TRUE(themes.DrawThemedCheckBox(CDC::FromHandle(canvas.dc()), CRect(0, 0, 16, 16), FALSE, 1, FALSE, FALSE));
    ASSERT_EQ(1u, g_draws.size());
    EXPECT_EQ(4, g_draws[0].nState);  // drawn as a disabled unchecked box
    EXPECT_GT(canvas.Count(RGB(109, 109, 109)), 0);
    EXPECT_EQ(0, canvas.Count(RGB(20, 20, 20)));
}

// The maximize-button bitmap of the window theme, eight rows of 4 x 4 pixels,
// each row one colour, as the theme hands it out.
HBITMAP g_hStripBitmap = NULL;
int g_nStripBitmapCalls = 0;

COLORREF StripRowColor(int nRow) { return RGB(30 + 25 * nRow, 220 - 25 * nRow, 60 + 10 * nRow); }

HBITMAP MakeStripBitmap() {
    return OpaqueBitmap(4, 32, [](int, int y) { return StripRowColor(y / 4); });
}

HRESULT WINAPI SpyThemeBitmap(HTHEME, int nPart, int nState, int nProp, ULONG dwFlags, HBITMAP* phBitmap) {
    g_nStripBitmapCalls++;
    // The maximize button (part 17), state 0, its DIB data (property 2), directly.
    if (nPart != 17 || nState != 0 || nProp != 2 || dwFlags != 1 || g_hStripBitmap == NULL) return E_FAIL;
    *phBitmap = g_hStripBitmap;
    return S_OK;
}

// The row (0-7) whose colour, laid over black with the given opacity, the
// pixel shows; -1 when none or more than one does.
int RowOfPixel(COLORREF clr, int nOpacity) {
    int nFound = -1;
    for (int nRow = 0; nRow < 8; nRow++) {
        const COLORREF c = StripRowColor(nRow);
        if (abs(GetRValue(c) * nOpacity / 255 - GetRValue(clr)) <= 3 &&
            abs(GetGValue(c) * nOpacity / 255 - GetGValue(clr)) <= 3 &&
            abs(GetBValue(c) * nOpacity / 255 - GetBValue(clr)) <= 3) {
            if (nFound != -1) return -1;
            nFound = nRow;
        }
    }
    return nFound;
}

// Strip buttons are the rows of the window theme's maximize-button bitmap,
// drawn as their 2-pixel corners only, with the opacity of the state.
TEST(ThemeAccessPresent, StripButtonRowsAndOpacity) {
    const auto savedBitmapEntry = g_QelGlobalData.pfnGetThemeBitmap;
    g_QelGlobalData.pfnGetThemeBitmap = SpyThemeBitmap;
    g_hStripBitmap = NULL;
    g_nStripBitmapCalls = 0;
    {
        SpyThemes themes;
        DibCanvas canvas(20, 20, RGB(0, 0, 0));
        CDC* pDC = CDC::FromHandle(canvas.dc());

        // No bitmap: FALSE, and the renderer made on that first call stays
        // empty: later calls answer FALSE without asking again.
        EXPECT_FALSE(themes.DrawThemedStripButton(pDC, CRect(0, 0, 20, 20), FALSE, FALSE, TRUE, TRUE));
        EXPECT_EQ(1, g_nStripBitmapCalls);
        g_hStripBitmap = MakeStripBitmap();
        EXPECT_FALSE(themes.DrawThemedStripButton(pDC, CRect(0, 0, 20, 20), FALSE, FALSE, TRUE, TRUE));
        EXPECT_EQ(1, g_nStripBitmapCalls);
        EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(0, 0));

        // A theme change drops the renderer; the next call builds it anew.
        themes.OpenThemes();
        EXPECT_FALSE(themes.HasStripRenderer());

        struct Case {
            BOOL bPressed, bHot, bActive, bEnabled;
            int nRow, nOpacity;
        };
        const Case cases[] = {
            {FALSE, FALSE, FALSE, FALSE, 7, 120}, {TRUE, TRUE, TRUE, FALSE, 7, 120},
            {TRUE, FALSE, FALSE, TRUE, 3, 198},   {FALSE, TRUE, TRUE, TRUE, 2, 198},
            {FALSE, TRUE, FALSE, TRUE, 0, 198},   {FALSE, FALSE, TRUE, TRUE, 1, 198},
            {FALSE, FALSE, FALSE, TRUE, 0, 198},
        };
        for (const Case& c : cases) {
            canvas.Fill(RGB(0, 0, 0));
            EXPECT_TRUE(
                themes.DrawThemedStripButton(pDC, CRect(2, 2, 18, 18), c.bPressed, c.bHot, c.bActive, c.bEnabled));
            // The corners carry the row; the middle of the edges and the
            // centre stay as they were.
            EXPECT_EQ(c.nRow, RowOfPixel(canvas.Pixel(2, 2), c.nOpacity)) << "row " << c.nRow;
            EXPECT_EQ(c.nRow, RowOfPixel(canvas.Pixel(17, 17), c.nOpacity)) << "row " << c.nRow;
            EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(10, 10));
            EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(10, 2));
            EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(1, 1));
        }
        EXPECT_EQ(2, g_nStripBitmapCalls);
    }
    g_QelGlobalData.pfnGetThemeBitmap = savedBitmapEntry;
    ::DeleteObject(g_hStripBitmap);
    g_hStripBitmap = NULL;
}

}  // namespace
