// Shared set-up of the base look drawing tests: a plain visual manager built
// with UxTheme absent (so every slot takes its plain fallback), the display
// pinned to known system colours at 32 bits per pixel, and spies that stand
// in for the theme entry points where a test checks the themed branch by
// part and state.
#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPVisualManager.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace baselook {

// System colours of the pinned display, all different so that a pixel tells
// which colour a slot used.
constexpr COLORREF Face = RGB(200, 200, 200);
constexpr COLORREF Shadow = RGB(128, 128, 128);
constexpr COLORREF DkShadow = RGB(64, 64, 64);
constexpr COLORREF Light = RGB(230, 230, 230);
constexpr COLORREF Hilite = RGB(255, 255, 255);
constexpr COLORREF Text = RGB(20, 20, 20);
constexpr COLORREF Window = RGB(250, 250, 240);
constexpr COLORREF WindowText = RGB(5, 5, 5);
constexpr COLORREF GrayText = RGB(109, 109, 109);
constexpr COLORREF Highlight = RGB(0, 0, 170);
constexpr COLORREF HighlightText = RGB(255, 255, 254);
// The colour a test canvas starts with, which no slot draws.
constexpr COLORREF Back = RGB(1, 2, 3);

// A high-contrast black scheme (white 3-D light, black face) with a black window.
inline const int* HighContrastBlackColors() {
    static const int colors[] = {COLOR_WINDOW, (int)RGB(0, 0, 0), -1};
    return colors;
}

inline const int* PinnedSysColors() {
    static const int colors[] = {COLOR_BTNFACE,
                                 (int)Face,
                                 COLOR_BTNSHADOW,
                                 (int)Shadow,
                                 COLOR_3DDKSHADOW,
                                 (int)DkShadow,
                                 COLOR_3DLIGHT,
                                 (int)Light,
                                 COLOR_BTNHIGHLIGHT,
                                 (int)Hilite,
                                 COLOR_BTNTEXT,
                                 (int)Text,
                                 COLOR_WINDOW,
                                 (int)Window,
                                 COLOR_WINDOWTEXT,
                                 (int)WindowText,
                                 COLOR_GRAYTEXT,
                                 (int)GrayText,
                                 COLOR_HIGHLIGHT,
                                 (int)Highlight,
                                 COLOR_HIGHLIGHTTEXT,
                                 (int)HighlightText,
                                 -1};
    return colors;
}

// One DrawThemeBackground call as a spy saw it.
struct PartCall {
    HTHEME hTheme;
    int nPart;
    int nState;
    RECT rect;
};

struct ThemeSpy {
    static inline std::vector<PartCall> calls;
    static inline COLORREF clrThemeColor = QelNoColor;  // what GetThemeColor reports
    static inline SIZE sizePart = {0, 0};               // what GetThemePartSize reports

    static HRESULT WINAPI Draw(HTHEME h, HDC, int nPart, int nState, const RECT* pRect, const RECT*) {
        calls.push_back({h, nPart, nState, pRect != NULL ? *pRect : RECT{}});
        return S_OK;
    }
    static HRESULT WINAPI Color(HTHEME, int, int, int, COLORREF* pColor) {
        if (clrThemeColor == QelNoColor) return E_FAIL;
        *pColor = clrThemeColor;
        return S_OK;
    }
    static HRESULT WINAPI PartSize(HTHEME, HDC, int, int, LPCRECT, THEMESIZE, SIZE* pSize) {
        *pSize = sizePart;
        return S_OK;
    }
    static void Reset() {
        calls.clear();
        clrThemeColor = QelNoColor;
        sizePart = SIZE{0, 0};
    }
};

// The plain look with UxTheme absent; a test may open one theme class with a
// made-up handle and the spies as entry points.
class PlainLook : public CQelPVisualManager {
public:
    static std::unique_ptr<PlainLook> Make() {
        LPCTSTR saved = m_lpszUxThemeModule;
        m_lpszUxThemeModule = _T("qel-no-such-uxtheme.dll");
        std::unique_ptr<PlainLook> p(new PlainLook);
        m_lpszUxThemeModule = saved;
        return p;
    }
    ~PlainLook() override { ForgetThemes(); }

    // Theme classes a test can open (made-up handles, never passed to UxTheme).
    enum SpyTheme { Button, TrackBar, ToolTip, TextStyle, TaskDialog, Rebar, Progress };
    HTHEME OpenSpyTheme(SpyTheme which) {
        HTHEME h = (HTHEME)(UINT_PTR)(0x7100 + which);
        Handle(which) = h;
        m_pfDrawThemeBackground = ThemeSpy::Draw;
        m_pfGetThemeColor = ThemeSpy::Color;
        m_pfGetThemePartSize = ThemeSpy::PartSize;
        return h;
    }
    BOOL CustomCheckMark() const { return m_bCustomCheckMark; }
    void SetCustomCheckMark(BOOL b) { m_bCustomCheckMark = b; }
    HTHEME ButtonTheme() const { return m_hThemeButton; }

private:
    PlainLook() : CQelPVisualManager(TRUE) {}
    HTHEME& Handle(SpyTheme which) {
        switch (which) {
        case Button: return m_hThemeButton;
        case TrackBar: return m_hThemeTrackBar;
        case ToolTip: return m_hThemeToolTip;
        case TextStyle: return m_hThemeTextStyle;
        case Rebar: return m_hThemeRebar;
        case Progress: return m_hThemeProgress;
        default: return m_hThemeTaskDialog;
        }
    }
    void ForgetThemes() {
        m_hThemeButton = m_hThemeTrackBar = m_hThemeToolTip = m_hThemeTextStyle = m_hThemeTaskDialog = m_hThemeRebar =
            m_hThemeProgress = NULL;
    }
};

// Base of the tests: no active look, the display pinned, a plain look, spies reset.
class BaseLookTest : public flatlook::FlatLookTest {
protected:
    void SetUp() override {
        flatlook::FlatLookTest::SetUp();
        ThemeSpy::Reset();
        m_pDisplay.reset(new flatlook::ScopedDisplay(32, FALSE, PinnedSysColors()));
        m_pLook = PlainLook::Make();
        WarmUpMenuGlyphs();
        m_savedGlass = g_bDrawOnGlass;
        g_bDrawOnGlass = FALSE;
    }
    void TearDown() override {
        g_bDrawOnGlass = m_savedGlass;
        m_pLook.reset();
        m_pDisplay.reset();
        ThemeSpy::Reset();
        flatlook::FlatLookTest::TearDown();
    }
    // Under Wine the first menu glyph drawn after the glyph strips were
    // cleared and loaded again (each display change does that) leaves no
    // pixel, from the second test of a program on; a fault of the image
    // strips, not of the looks. One glyph drawn here first keeps the glyph
    // checks of these tests about the looks.
    static void WarmUpMenuGlyphs() {
        DibCanvas canvas(16, 16);
        CQelPMenuImages::DrawCentered(CDC::FromHandle(canvas.dc()), CQelPMenuImages::IdCheck, CRect(0, 0, 16, 16));
    }

    // Pins the display again (8 bits per pixel or a high-contrast scheme).
    void PinDisplay(int nBitsPerPixel, BOOL bHighContrastBlack) {
        m_pDisplay.reset();
        m_pDisplay.reset(new flatlook::ScopedDisplay(
            nBitsPerPixel, bHighContrastBlack, bHighContrastBlack ? HighContrastBlackColors() : PinnedSysColors()));
        m_pLook->OnUpdateSystemColors();
        WarmUpMenuGlyphs();
    }

    // Pins the display with the button text black and the other colours as
    // pinned above. The menu glyph strips take the button text colour for
    // their black when they load, and their tinted variants recolour black:
    // only with a black button text do the variants differ, so a test that
    // tells glyph variants apart pins this display.
    void PinDisplayWithBlackButtonText() {
        std::vector<int> colors;
        for (const int* p = PinnedSysColors(); p[0] >= 0; p += 2) {
            colors.push_back(p[0]);
            colors.push_back(p[0] == COLOR_BTNTEXT ? (int)RGB(0, 0, 0) : p[1]);
        }
        colors.push_back(-1);
        m_pDisplay.reset();
        m_pDisplay.reset(new flatlook::ScopedDisplay(32, FALSE, colors.data()));
        m_pLook->OnUpdateSystemColors();
        WarmUpMenuGlyphs();
    }

    // The canvas's memory DC as the device context the slots draw into.
    static CDC* Dc(DibCanvas& canvas) { return &canvas.cdc(); }

    std::unique_ptr<flatlook::ScopedDisplay> m_pDisplay;
    std::unique_ptr<PlainLook> m_pLook;
    BOOL m_savedGlass = FALSE;
};

}  // namespace baselook
