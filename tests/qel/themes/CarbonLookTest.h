// The Carbon skin as its tests drive it: a class of its own (made by class,
// as the theme switch makes looks) that reads the description the test
// names, counts its recolourings, and the scope that puts the active look,
// the 2007 style selection and the display record back.
#pragma once

#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPVisualManager.h"
#include "CQelPVisualManagerCarbon.h"
#include "DisplayRecordScope.h"
#include "QelGlobalData.h"

class CCarbonUnderTest : public CQelPVisualManagerCarbon {
    DECLARE_DYNCREATE(CCarbonUnderTest)

public:
    // The skin's description the next loads read ("FIX_CARBON" by default).
    static CString s_strStyle;
    CString GetSkinStyleResourceName() const override { return s_strStyle; }
    int Colorizations() const { return m_nColorizations; }
    static int StyleReads() { return m_nStyleReads; }
    static void SetStylePrefix(const CString& str) { m_strStylePrefix = str; }
    static BOOL AutoFreeRes() { return m_bAutoFreeRes; }
    CWnd* NcPaintWnd() const { return m_pNcPaintWnd; }
};

struct CarbonScope {
    CRuntimeClass* pClass = g_pVisualManagerClass;
    CString strStyle = CCarbonUnderTest::s_strStyle;
    ~CarbonScope() {
        CQelPVisualManager2007::ReleaseStyleResources();
        CQelPVisualManager::SetDefaultManager(pClass);
        CCarbonUnderTest::s_strStyle = strStyle;
        g_QelGlobalData.RefreshSystemColors();
    }
};

// Installs the skin under test and answers it (NULL when it is not active).
inline CCarbonUnderTest* InstallCarbon() {
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CCarbonUnderTest));
    return DYNAMIC_DOWNCAST(CCarbonUnderTest, CQelPVisualManager::GetInstance());
}

// Installs the skin, bitmap look on, and puts it and the display record
// (kept by the caller's CarbonScope and DisplayRecordScope) outside the
// bitmap look the way case nCase does: 8 bits per pixel, the black or the
// white high-contrast scheme, no style. NULL when the skin did not come up
// in the bitmap look.
inline CCarbonUnderTest* InstallCarbonOutsideBitmapLook(int nCase) {
    CCarbonUnderTest* pLook = InstallCarbon();
    if (pLook == NULL || !pLook->IsBitmapLookActive()) return NULL;
    if (nCase == 0) g_QelGlobalData.nBitsPerPixel = 8;
    if (nCase == 1) g_QelGlobalData.bIsHighContrastBlack = TRUE;
    if (nCase == 2) g_QelGlobalData.bIsHighContrastWhite = TRUE;
    if (nCase == 3) pLook->ResetStyle();
    return pLook;
}

// The colours of the fixture description FIX_CARBON (tools/glyphs/make_styles.py).
const COLORREF kCarbonBarFace = RGB(60, 60, 60);
const COLORREF kCarbonActiveTitleText = RGB(255, 0, 0);
const COLORREF kCarbonInactiveTitleText = RGB(0, 0, 255);
const COLORREF kCarbonTooltipFill = RGB(100, 0, 0);
const COLORREF kCarbonTooltipGradient = RGB(0, 100, 0);
const COLORREF kCarbonTooltipBorder = RGB(0, 0, 100);
const COLORREF kCarbonLinkHotText = RGB(0, 200, 255);
const COLORREF kCarbonMenuLight = RGB(80, 80, 80);
const COLORREF kCarbonGutter = RGB(0, 0, 120);
const COLORREF kCarbonToolBarTextHighlighted = RGB(255, 255, 0);
// The fixture images' numbers (their rows follow FixtureRow).
enum {
    kCarbonCaptionImage = 105,
    kCarbonLeftImage = 106,
    kCarbonRightImage = 107,
    kCarbonTopBottomImage = 108,
    kCarbonMainImage = 109,
    kCarbonBackImage = 111,
    kCarbonBackCloseImage = 112,
    kCarbonHotImage = 113,
    kCarbonHotCloseImage = 114,
    kCarbonCloseGlyphImage = 115,
    kCarbonMiniCaptionImage = 117,
    kCarbonMiniTopBottomImage = 118,
    kCarbonMiniSysBtnImage = 120,
    kCarbonPopupBorderImage = 121,
    kCarbonStatusBackImage = 122,
};

// A test with the skin installed and its style loaded; the look, the style
// selection and the display record are put back afterwards.
class CarbonLoadedTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_pLook = InstallCarbon();
        ASSERT_NE(nullptr, m_pLook);
        ASSERT_TRUE(m_pLook->IsBitmapLookActive());
    }
    CarbonScope m_scope;
    DisplayRecordScope m_display;
    CCarbonUnderTest* m_pLook = nullptr;
};
