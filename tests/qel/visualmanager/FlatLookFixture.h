// Shared set-up of the flat look tests: the class-wide look settings and the
// display conditions are process-wide, so every test starts from the
// library's initial values with no active look and leaves them that way.
#pragma once

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "CQelPVisualManager2016.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace flatlook {

// The colour a test canvas starts with, which no slot draws.
const COLORREF kUntouched = RGB(1, 2, 3);

// A colour as "RGB(r,g,b)", so that a failed comparison names both colours.
inline std::string Rgb(COLORREF c) {
    return "RGB(" + std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
           std::to_string(GetBValue(c)) + ")";
}

#define EXPECT_RGB(expected, actual) EXPECT_EQ(flatlook::Rgb(expected), flatlook::Rgb(actual))

// The colour of a solid brush, or CLR_INVALID for an empty one.
inline COLORREF BrushColor(CBrush& brush) {
    LOGBRUSH lb = {};
    if (brush.GetSafeHandle() == NULL || ::GetObject(brush.GetSafeHandle(), sizeof(lb), &lb) == 0) return CLR_INVALID;
    return lb.lbColor;
}

inline COLORREF BrushColor(CBrush* pBrush) { return pBrush != NULL ? BrushColor(*pBrush) : CLR_INVALID; }

// The GDI objects a look owns up to the VS2010 layer, and the display
// record's face brush that every look re-creates.
inline std::vector<CGdiObject*> OwnedGdiObjects(CQelPVisualManagerVS2010& v) {
    return {&v.brGripperHorz,
            &v.brGripperVert,
            &v.brBarBackground,
            &v.brMenuRarelyUsed,
            &v.brMenuLight,
            &v.brBarBackgroundAlt,
            &v.brFaceLight,
            &v.brHighlight,
            &v.brHighlightPressed,
            &v.brHighlightChecked,
            &v.penSeparator,
            &v.penHighlightBorder,
            &v.brFloatingBorder,
            &v.penBottomLine,
            &v.penSeparatorLight,
            &v.brBarFace,
            &v.brToolBarGradientLight,
            &v.penTaskGroupBorder,
            &v.penGridExpandBoxLight,
            &v.penGridExpandBoxDark,
            &v.penPlannerCaptionBorder,
            &v.penComboBorder,
            &v.brMenuButtonDropped,
            &v.brMenuItemPressed,
            &v.brBackPattern,
            &v.brLightFace,
            &v.brStatusBar,
            &v.brComboFillDisabled,
            &v.brWhite,
            &v.brDialogBack,
            &v.brGridSelection,
            &v.brGridSelectionInactive,
            &v.brAutoHideButton,
            &v.m_brThemeShadow,
            &g_QelGlobalData.brThemeFace};
}

inline std::vector<CGdiObject*> OwnedGdiObjects(CQelPVisualManager2016& v) {
    std::vector<CGdiObject*> objects = OwnedGdiObjects(static_cast<CQelPVisualManagerVS2010&>(v));
    const std::vector<CGdiObject*> more = {&v.m_brAccent,           &v.m_brAccentHilite,         &v.m_brFrame,
                                           &v.m_brAccentLight,      &v.m_brRibbonCategoryBack,   &v.m_brControlBack,
                                           &v.m_brCaptionButtonHot, &v.m_brCaptionButtonPressed, &v.m_brCaptionBack,
                                           &v.m_brCloseHot,         &v.m_brClosePressed};
    objects.insert(objects.end(), more.begin(), more.end());
    return objects;
}

// Rebuilds the colours of a look many times and checks that no object is
// left behind: every handle the look held before is either still held or
// deleted. (Wine's GetGuiResources counts nothing, so the count is checked
// only where the system keeps it.)
template <class Look>
void ExpectRebuildsKeepGdiObjects(Look& look, int nRebuilds) {
    look.OnUpdateSystemColors();
    const DWORD dwCountBefore = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    std::vector<CGdiObject*> objects = OwnedGdiObjects(look);
    std::vector<HGDIOBJ> seen;
    for (int i = 0; i < nRebuilds; i++) {
        for (CGdiObject* pObject : objects) {
            if (pObject->GetSafeHandle() != NULL) seen.push_back(pObject->GetSafeHandle());
        }
        look.OnUpdateSystemColors();
    }
    std::set<HGDIOBJ> held;
    for (CGdiObject* pObject : objects) held.insert(pObject->GetSafeHandle());
    int nLeft = 0;
    for (HGDIOBJ h : seen) nLeft += held.count(h) == 0 && ::GetObjectType(h) != 0;
    EXPECT_EQ(0, nLeft) << "objects of earlier rebuilds still alive";
    const DWORD dwCountAfter = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    if (dwCountBefore != 0) {
        EXPECT_EQ(dwCountBefore, dwCountAfter);
    }
}

// Pinned member colours: one row per colour member a colour model writes, one
// column per style (or scheme) of the table, recorded from the models under
// the test prefix's system colours. Every value is written out, so a change to
// any member of any style shows here as a change of the look.
template <class Look, size_t N>
struct PaletteRow {
    const char* name;
    COLORREF (*read)(Look&);
    COLORREF expected[N];
};

#define MEMBER_COLOR(Look, member) #member, [](Look & v) -> COLORREF { return v.member; }
#define GLOBAL_COLOR(Look, member) #member, [](Look&) -> COLORREF { return g_QelGlobalData.member; }

inline std::string RgbText(COLORREF clr) {
    return "RGB(" + std::to_string(GetRValue(clr)) + ", " + std::to_string(GetGValue(clr)) + ", " +
           std::to_string(GetBValue(clr)) + ")";
}

template <class Look, size_t N, size_t R>
void ExpectPaletteColumn(const PaletteRow<Look, N> (&rows)[R], size_t nColumn, Look& look, const char* pszCase) {
    for (const PaletteRow<Look, N>& row : rows) {
        const COLORREF actual = row.read(look);
        EXPECT_EQ(RgbText(row.expected[nColumn]), RgbText(actual)) << row.name << ", " << pszCase;
    }
}

// Draws a calculator key of each state (idle, pressed, hot) through the look
// and through drawBelow (the body of a look below it, called as
// drawBelow(pDC, rect, nState)) and expects the same pixels.
template <class DrawBelow>
void ExpectCalculatorKeysAsBelow(CQelPVisualManager* pLook, DrawBelow drawBelow) {
    const CRect rect(0, 0, 24, 20);
    for (int nState : {0, 1, 2}) {
        DibCanvas key(24, 20, RGB(1, 2, 3)), below(24, 20, RGB(1, 2, 3));
        EXPECT_TRUE(pLook->OnFillCalculatorButton(&key.cdc(), rect, NULL, nState));
        EXPECT_TRUE(drawBelow(&below.cdc(), rect, nState));
        EXPECT_TRUE(key.SameColors(below)) << "state " << nState;
    }
}

// Display conditions played through the display record's system queries.
struct Display {
    static inline int s_nBitsPerPixel = 32;
    static inline BOOL s_bHighContrastBlack = FALSE;
    // Replaced system colours by index; -1 asks the system.
    static inline COLORREF s_sysColors[32] = {};

    static int BitsPerPixel() { return s_nBitsPerPixel; }
    // High contrast black: 3-D light white and button face black.
    static COLORREF SysColor(int nIndex) {
        if (nIndex >= 0 && nIndex < 32 && s_sysColors[nIndex] != QelNoColor) return s_sysColors[nIndex];
        if (s_bHighContrastBlack) {
            if (nIndex == COLOR_3DLIGHT) return RGB(255, 255, 255);
            if (nIndex == COLOR_BTNFACE) return RGB(0, 0, 0);
        }
        return ::GetSysColor(nIndex);
    }
};

// Scoped display condition: 8 bits per pixel, or a high-contrast scheme.
class ScopedDisplay {
public:
    // sysColors: pairs of (index, colour) ending with index -1.
    ScopedDisplay(int nBitsPerPixel, BOOL bHighContrastBlack, const int* pSysColors = NULL)
        : m_saved(QelGlobalData::s_queries) {
        for (COLORREF& clr : Display::s_sysColors) clr = QelNoColor;
        for (const int* p = pSysColors; p != NULL && p[0] >= 0; p += 2) Display::s_sysColors[p[0]] = (COLORREF)p[1];
        Display::s_nBitsPerPixel = nBitsPerPixel;
        Display::s_bHighContrastBlack = bHighContrastBlack;
        QelGlobalData::s_queries.pfnBitsPerPixel = &Display::BitsPerPixel;
        QelGlobalData::s_queries.pfnSysColor = &Display::SysColor;
        g_QelGlobalData.RefreshSystemColors();
    }
    ~ScopedDisplay() {
        QelGlobalData::s_queries = m_saved;
        g_QelGlobalData.RefreshSystemColors();
    }

private:
    QelGlobalData::SystemQueries m_saved;
};

// Puts the class-wide look values back to their initial state and removes
// any active look before and after each test.
class FlatLookTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() {
        CQelPVisualManager::DestroyInstance();
        g_pVisualManagerClass = NULL;
        CQelPVisualManagerVS2012::m_Style = 0;
        CQelPVisualManagerVS2012::m_AccentIndex = 0;
        CQelPVisualManagerVS2012::m_clrAccent = RGB(0, 122, 204);
        CQelPVisualManagerVS2012::m_StatusBarAccentIndex = -1;
        CQelPVisualManagerVS2012::m_clrStatusBar = QelNoColor;
        CQelPVisualManagerVS2012::m_clrFrameOverride = QelNoColor;
        CQelPVisualManager2013::m_Style2013 = 0;
        CQelPVisualManager2016::m_Style2016 = 0;
        CQelPVisualManager2003::bUseGlobalScheme = TRUE;
        CQelPVisualManager2003::bKeepColorScheme = TRUE;
        CQelPVisualManager2003::m_pThemeColorSource = NULL;
        g_QelGlobalData.RefreshSystemColors();
    }

    // What the application's theme switch does for themes 25-28: the 2016
    // style, then the class installed, then the first paint creates it.
    static CQelPVisualManager2016* SelectTheme2016(int nStyle) {
        CQelPVisualManager2016::SetStyle(nStyle);
        CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2016));
        return static_cast<CQelPVisualManager2016*>(CQelPVisualManager::GetInstance());
    }

    // The same for a look whose class is installed without a style.
    static CQelPVisualManager* Install(CRuntimeClass* pClass) {
        CQelPVisualManager::SetDefaultManager(pClass);
        return CQelPVisualManager::GetInstance();
    }
};

// The console's theme 25 (the 2016 look, style 0) active in every test.
class Theme25Test : public FlatLookTest {
protected:
    void SetUp() override {
        FlatLookTest::SetUp();
        m_pLook = SelectTheme2016(0);
        ASSERT_TRUE(m_pLook != NULL);
    }

    CQelPVisualManager2016* m_pLook = NULL;
};

}  // namespace flatlook
