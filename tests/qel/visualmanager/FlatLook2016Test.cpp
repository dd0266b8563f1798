// The VS2012, 2013 and 2016 looks: styles, accents and the palettes they
// compute, above all the console's theme 25 (2016 look, style 0).
#include "CQelPMenuImages.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelNoColor.h"

using namespace flatlook;

namespace {

struct NamedColor {
    const char* name;
    COLORREF actual;
    COLORREF expected;
};

void ExpectColors(const NamedColor* colors, size_t nCount) {
    for (size_t i = 0; i < nCount; i++) {
        EXPECT_EQ(colors[i].expected, colors[i].actual)
            << colors[i].name << ": expected RGB(" << (int)GetRValue(colors[i].expected) << ","
            << (int)GetGValue(colors[i].expected) << "," << (int)GetBValue(colors[i].expected) << "), got RGB("
            << (int)GetRValue(colors[i].actual) << "," << (int)GetGValue(colors[i].actual) << ","
            << (int)GetBValue(colors[i].actual) << ")";
    }
}

}  // namespace

class FlatLook2016 : public FlatLookTest {};

TEST_F(FlatLook2016, Theme25GivesTheConsolePalette) {
    ASSERT_GT(g_QelGlobalData.nBitsPerPixel, 8) << "the flat looks need a 24/32-bit display";
    CQelPVisualManager2016* pLook = SelectTheme2016(0);
    ASSERT_TRUE(pLook != NULL);
    ASSERT_TRUE(pLook->IsKindOf(RUNTIME_CLASS(CQelPVisualManager2016)));
    EXPECT_EQ(pLook, g_pActiveVisualManager);

    const QelGlobalData& gd = g_QelGlobalData;
    CQelPVisualManager2016& v = *pLook;
    const NamedColor colors[] = {
        // The display record's theme colours.
        {"face", gd.clrThemeFace, RGB(230, 230, 230)},
        {"text", gd.clrThemeText, RGB(70, 70, 70)},
        {"shadow", gd.clrThemeShadow, RGB(205, 205, 205)},
        {"hilite", gd.clrThemeHilite, RGB(253, 253, 253)},
        {"dark shadow", gd.clrThemeDkShadow, RGB(171, 171, 171)},
        {"light", gd.clrThemeLight, RGB(241, 241, 241)},
        {"face brush", BrushColor(g_QelGlobalData.brThemeFace), RGB(230, 230, 230)},
        // Accent and captions.
        {"accent", CQelPVisualManagerVS2012::m_clrAccent, RGB(43, 87, 154)},
        {"caption back", v.m_clrCaptionBack, RGB(43, 87, 154)},
        {"caption brush", BrushColor(v.m_brCaptionBack), RGB(43, 87, 154)},
        {"accent text", v.m_clrAccentText, RGB(13, 100, 200)},
        {"close hot", BrushColor(v.m_brCloseHot), RGB(232, 17, 35)},
        {"close pressed", BrushColor(v.m_brClosePressed), RGB(241, 112, 122)},
        {"caption text", v.m_clrCaptionTextActive, RGB(253, 253, 253)},
        {"caption text inactive", v.m_clrCaptionTextInactive, RGB(205, 205, 205)},
        // ScaleColorPercent(accent, 115) and DarkenColor(accent, 0.1).
        {"caption button hot", v.m_clrCaptionButtonHot, RGB(49, 100, 177)},
        {"caption button pressed", v.m_clrCaptionButtonPressed, RGB(43, 79, 133)},
        // Dialogs and controls.
        {"dialog back", v.m_clrDlgBack, RGB(241, 241, 241)},
        {"dialog brush", BrushColor(v.GetDlgBackBrush(NULL)), RGB(241, 241, 241)},
        {"control back", v.m_clrControlBack, RGB(253, 253, 253)},
        {"control brush", BrushColor(v.m_brControlBack), RGB(253, 253, 253)},
        {"combo back", v.m_clrComboBack, RGB(253, 253, 253)},
        {"control border", v.m_clrControlBorder, RGB(197, 197, 197)},
        {"control border disabled", v.m_clrControlBorderDisabled, RGB(210, 210, 210)},
        {"focus border", v.m_clrFocusBorder, RGB(150, 150, 150)},
        {"separator", v.clrSeparator, RGB(213, 213, 213)},
        {"menu light", v.clrMenuLight, RGB(253, 253, 253)},
        {"ribbon text", v.m_clrRibbonText, RGB(255, 255, 255)},
        {"status bar brush", BrushColor(v.m_brStatusBar), RGB(241, 241, 241)},
        // The hot, pressed and checked fills: DarkenColor(face, 0.025), then
        // DarkenColor(hot, 0.12) and DarkenColor(hot, 0.008).
        {"hot", v.clrHighlight, RGB(224, 224, 224)},
        {"hot brush", BrushColor(v.brHighlight), RGB(224, 224, 224)},
        {"hot border", v.clrHighlightBorder, RGB(224, 224, 224)},
        {"pressed", v.clrHighlightPressed, RGB(197, 197, 197)},
        {"pressed brush", BrushColor(v.brHighlightPressed), RGB(197, 197, 197)},
        {"checked", v.clrHighlightChecked, RGB(222, 222, 222)},
        {"checked brush", BrushColor(v.brHighlightChecked), RGB(222, 222, 222)},
        {"pressed button border", v.clrPressedButtonBorder, RGB(171, 171, 171)},
        // LightenColor(dark shadow, 0.1) of the 2013 layer, kept by style 0.
        {"menu border", v.clrMenuBorder, RGB(188, 188, 188)},
        {"scroll border", v.m_clrScrollBorder, RGB(188, 188, 188)},
        {"scroll border hot", v.m_clrScrollBorderHot, RGB(153, 153, 153)},
        {"bar gradient", v.m_clrBarGradient3, RGB(239, 239, 239)},
        {"dialog buttons area", v.m_clrDlgButtonsArea, RGB(236, 236, 236)},
        {"selection", v.m_clrSelection, RGB(195, 212, 238)},
        {"planner grey", v.m_clrPlannerGrey, RGB(213, 213, 213)},
    };
    ExpectColors(colors, sizeof(colors) / sizeof(colors[0]));

    EXPECT_FALSE(v.IsDarkTheme());
    EXPECT_EQ(RGB(43, 87, 154), v.GetRibbonCaptionColor(NULL));
    EXPECT_FALSE(v.IsStatusBarDark());
    EXPECT_FALSE(v.HasFlatMenuBar());
    EXPECT_FALSE(v.HasFlatMainPanel());
    EXPECT_EQ(&v.m_brCaptionBack, v.GetFrameCaptionBrush(TRUE, FALSE));
    EXPECT_EQ(&v.m_brCaptionBack, v.GetFrameCaptionBrush(FALSE, FALSE));
    EXPECT_EQ(RGB(13, 100, 200), v.GetFrameBorderColor(TRUE));
    EXPECT_EQ(CQelPMenuImages::ImageWhite, v.GetImageStateByStyle(0, TRUE, TRUE));
    EXPECT_EQ(CQelPMenuImages::ImageLtGray, v.GetImageStateByStyle(0, FALSE, TRUE));
    EXPECT_EQ(0, CQelPVisualManager2013::m_Style2013);
    EXPECT_EQ(0, CQelPVisualManagerVS2012::m_Style);
}

TEST_F(FlatLook2016, CloseCaptionButtonAndStatusBarOfTheme25) {
    CQelPVisualManager2016* pLook = SelectTheme2016(0);
    DibCanvas canvas(30, 20, RGB(0, 0, 0));
    CDC* pDC = CDC::FromHandle(canvas.dc());

    struct Case {
        int nState;
        COLORREF clrFill;
    };
    const Case cases[] = {{2, RGB(232, 17, 35)}, {1, RGB(241, 112, 122)}};
    for (const Case& c : cases) {
        canvas.Fill(RGB(0, 0, 0));
        pLook->OnDrawFrameCaptionButton(pDC, CRect(0, 0, 30, 20), SC_CLOSE, c.nState, FALSE, TRUE, FALSE, TRUE);
        EXPECT_EQ(c.clrFill, canvas.Pixel(0, 0)) << "state " << c.nState;
        EXPECT_EQ(c.clrFill, canvas.Pixel(29, 19)) << "state " << c.nState;
    }

    // The status bar: a one-pixel frame-coloured line on the left, right and
    // bottom around the status-bar brush.
    canvas.Fill(RGB(0, 0, 0));
    pLook->OnFillStatusBar(pDC, CRect(0, 0, 30, 20), TRUE);
    const COLORREF clrFrame = pLook->GetFrameBorderColor(TRUE);
    EXPECT_EQ(RGB(13, 100, 200), clrFrame);
    EXPECT_EQ(clrFrame, canvas.Pixel(0, 5));
    EXPECT_EQ(clrFrame, canvas.Pixel(29, 5));
    EXPECT_EQ(clrFrame, canvas.Pixel(15, 19));
    EXPECT_EQ(RGB(241, 241, 241), canvas.Pixel(15, 0));
    EXPECT_EQ(RGB(241, 241, 241), canvas.Pixel(1, 18));
}

TEST_F(FlatLook2016, SetStyleMapsTheThreeClassWideStyles) {
    struct Case {
        int nStyle2016, nStyle2013, nStyle;
        BOOL bDark;
    };
    const Case cases[] = {{0, 0, 0, FALSE}, {1, 2, 0, TRUE}, {2, 0, 0, FALSE}, {3, 2, 1, TRUE}};
    for (const Case& c : cases) {
        CQelPVisualManager2016* pLook = SelectTheme2016(c.nStyle2016);
        CQelPVisualManager2016::SetStyle(c.nStyle2016);
        EXPECT_EQ(c.nStyle2016, CQelPVisualManager2016::m_Style2016);
        EXPECT_EQ(c.nStyle2013, CQelPVisualManager2013::m_Style2013) << "style " << c.nStyle2016;
        EXPECT_EQ(c.nStyle, CQelPVisualManagerVS2012::m_Style) << "style " << c.nStyle2016;
        EXPECT_EQ(c.bDark, pLook->IsDarkTheme()) << "style " << c.nStyle2016;
    }
}

TEST_F(FlatLook2016, SetStyleOutsideTheStylesRunsNoColourUpdate) {
    SelectTheme2016(0);
    g_QelGlobalData.clrThemeFace = RGB(1, 2, 3);  // left alone unless an update runs
    CQelPVisualManager2016::SetStyle(4);
    EXPECT_EQ(4, CQelPVisualManager2016::m_Style2016);
    EXPECT_EQ(0, CQelPVisualManager2013::m_Style2013);
    EXPECT_EQ(0, CQelPVisualManagerVS2012::m_Style);
    EXPECT_EQ(RGB(1, 2, 3), g_QelGlobalData.clrThemeFace);
}

TEST_F(FlatLook2016, Themes26To28GiveTheirPalettes) {
    const QelGlobalData& gd = g_QelGlobalData;

    // Theme 26: dark gray.
    CQelPVisualManager2016* pLook = SelectTheme2016(1);
    EXPECT_EQ(RGB(171, 171, 171), gd.clrThemeFace);
    EXPECT_EQ(RGB(38, 38, 38), gd.clrThemeText);
    EXPECT_EQ(RGB(68, 68, 68), pLook->m_clrCaptionBack);
    EXPECT_EQ(RGB(150, 150, 150), pLook->clrHighlight);  // DarkenColor(171, 0.12)
    EXPECT_EQ(RGB(106, 106, 106), pLook->m_clrDlgBack);
    EXPECT_EQ(RGB(43, 87, 154), CQelPVisualManagerVS2012::m_clrAccent);
    EXPECT_EQ(RGB(68, 68, 68), pLook->GetRibbonCaptionColor(NULL));
    EXPECT_EQ(RGB(68, 68, 68), pLook->GetFrameBorderColor(TRUE));
    EXPECT_TRUE(pLook->IsStatusBarDark());

    // Theme 27: the 2013 white style.
    pLook = SelectTheme2016(2);
    EXPECT_EQ(RGB(255, 255, 255), gd.clrThemeFace);
    EXPECT_EQ(RGB(59, 59, 59), gd.clrThemeText);
    EXPECT_EQ(RGB(212, 212, 212), pLook->clrSeparator);
    EXPECT_TRUE(pLook->HasFlatMenuBar());
    EXPECT_TRUE(pLook->HasFlatMainPanel());
    EXPECT_TRUE(pLook->m_brCaptionBack.GetSafeHandle() == NULL);
    EXPECT_EQ(RGB(232, 17, 35), BrushColor(pLook->m_brCloseHot));
    EXPECT_EQ(&g_QelGlobalData.brThemeFace, pLook->GetFrameCaptionBrush(TRUE, FALSE));
    EXPECT_EQ(QelNoColor, pLook->GetRibbonCaptionColor(NULL));

    // Theme 28: black, with the VS2012 dark style and the VS2012 accent.
    pLook = SelectTheme2016(3);
    EXPECT_EQ(1, CQelPVisualManagerVS2012::m_Style);
    EXPECT_EQ(RGB(0, 122, 204), CQelPVisualManagerVS2012::m_clrAccent);
    EXPECT_EQ(RGB(54, 54, 54), gd.clrThemeFace);
    EXPECT_EQ(RGB(233, 233, 233), gd.clrThemeText);
    EXPECT_EQ(RGB(10, 10, 10), pLook->m_clrCaptionBack);
    EXPECT_EQ(RGB(10, 10, 10), BrushColor(pLook->m_brCaptionBack));
    EXPECT_EQ(RGB(48, 48, 48), pLook->m_clrControlBack);  // DarkenColor(54, 0.1)
    EXPECT_EQ(RGB(37, 37, 37), pLook->m_clrDlgBack);
    EXPECT_EQ(RGB(87, 87, 87), pLook->clrHighlight);
    EXPECT_TRUE(pLook->IsDarkTheme());
}

TEST_F(FlatLook2016, The2013LookKeepsItsOwnAccentAndStyles) {
    CQelPVisualManager2013* pLook =
        static_cast<CQelPVisualManager2013*>(Install(RUNTIME_CLASS(CQelPVisualManager2013)));
    const QelGlobalData& gd = g_QelGlobalData;

    // The VS2012 constructor set (0, 122, 204); the 2013 update takes its own table.
    EXPECT_EQ(RGB(43, 87, 154), CQelPVisualManagerVS2012::m_clrAccent);
    EXPECT_EQ(RGB(13, 100, 200), pLook->m_clrAccentText);
    EXPECT_EQ(RGB(255, 255, 255), gd.clrThemeFace);
    EXPECT_EQ(RGB(215, 226, 243), pLook->clrHighlight);  // SetColorLightness(accent, 0.9)

    CQelPVisualManager2013::SetStyle(2);
    EXPECT_EQ(RGB(229, 229, 229), gd.clrThemeFace);
    EXPECT_EQ(RGB(171, 171, 171), pLook->clrSeparator);
    EXPECT_EQ(RGB(171, 171, 171), pLook->clrSeparatorOverride);
    EXPECT_EQ(RGB(128, 128, 128), pLook->m_clrCaptionTextInactive);
    EXPECT_EQ(RGB(51, 51, 51), BrushColor(pLook->m_brStatusBar));

    CQelPVisualManager2013::SetStyle(1);
    EXPECT_EQ(RGB(241, 241, 241), gd.clrThemeFace);
    EXPECT_EQ(RGB(198, 198, 198), pLook->clrSeparator);
    EXPECT_EQ(RGB(177, 177, 177), pLook->m_clrCaptionTextInactive);

    // Queries of the 2013 look on a flat display.
    EXPECT_FALSE(pLook->IsDarkTheme());
    EXPECT_TRUE(pLook->UsesOwnCaptionHeight());
    EXPECT_TRUE(pLook->IsPlannerFlatCaption());
    EXPECT_TRUE(pLook->HasTallBackstageItems());
    EXPECT_FALSE(pLook->UsesGridGroupLine());
    EXPECT_FALSE(pLook->IsMessageBarCloseButtonOutside());
    EXPECT_TRUE(pLook->UsesPropertySheetCustomFont(NULL));
    EXPECT_EQ(2, pLook->GetPlannerWeekBarType());
    EXPECT_TRUE(pLook->GetGridThemeFlag());
    EXPECT_TRUE(pLook->UsesWhiteDialogBackground());
}

TEST_F(FlatLook2016, KeepAccentLeavesTheAccentAlone) {
    CQelPVisualManager2013* pLook =
        static_cast<CQelPVisualManager2013*>(Install(RUNTIME_CLASS(CQelPVisualManager2013)));
    pLook->m_bKeepAccent = TRUE;
    CQelPVisualManagerVS2012::m_clrAccent = RGB(10, 20, 30);
    pLook->OnUpdateSystemColors();
    EXPECT_EQ(RGB(10, 20, 30), CQelPVisualManagerVS2012::m_clrAccent);
}

TEST_F(FlatLook2016, The2013SetStyleLeavesOtherLooksAlone) {
    CQelPVisualManagerVS2012* pLook =
        static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    const COLORREF clrFace = g_QelGlobalData.clrThemeFace;
    CQelPVisualManager2013::SetStyle(1);
    EXPECT_EQ(1, CQelPVisualManager2013::m_Style2013);
    EXPECT_EQ(clrFace, g_QelGlobalData.clrThemeFace);
    EXPECT_EQ(pLook, g_pActiveVisualManager);
}

TEST_F(FlatLook2016, The2013SetStyleCreatesTheDefaultManager) {
    ASSERT_TRUE(g_pActiveVisualManager == NULL);
    CQelPVisualManager2013::SetStyle(1);
    ASSERT_TRUE(g_pActiveVisualManager != NULL);
    EXPECT_EQ(RUNTIME_CLASS(CQelPVisualManager), g_pActiveVisualManager->GetRuntimeClass());
}

TEST_F(FlatLook2016, AccentTableOfTheVS2012Look) {
    struct Case {
        int nIndex;
        COLORREF clr;
    };
    const Case cases[] = {
        {0, RGB(0, 122, 204)},  {1, RGB(160, 80, 0)},  {2, RGB(51, 153, 51)},   {3, RGB(137, 164, 48)},
        {4, RGB(216, 0, 115)},  {5, RGB(240, 150, 9)}, {6, RGB(230, 113, 184)}, {7, RGB(162, 0, 255)},
        {8, RGB(229, 20, 0)},   {9, RGB(0, 171, 169)}, {10, RGB(0, 122, 204)},  {-1, RGB(0, 122, 204)},
        {-2, RGB(0, 122, 204)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.clr, CQelPVisualManagerVS2012::AccentColorFromIndex(c.nIndex)) << "index " << c.nIndex;
}

TEST_F(FlatLook2016, TheVS2012LightStyleDerivesFromTheAccent) {
    CQelPVisualManagerVS2012* pLook =
        static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    const QelGlobalData& gd = g_QelGlobalData;

    EXPECT_EQ(RGB(0, 122, 204), CQelPVisualManagerVS2012::m_clrAccent);
    EXPECT_EQ(RGB(0, 170, 255), pLook->m_clrAccentLight);
    EXPECT_EQ(RGB(0, 140, 234), pLook->m_clrAccentHilite);
    EXPECT_EQ(RGB(0, 91, 153), pLook->m_clrAccentText);
    EXPECT_EQ(RGB(0, 122, 204), pLook->clrHighlightPressed);
    EXPECT_EQ(gd.clrThemeHilite, pLook->m_clrTextOnAccent);
    EXPECT_EQ(RGB(239, 239, 242), gd.clrThemeFace);
    EXPECT_EQ(RGB(231, 232, 236), pLook->clrMenuLight);
    EXPECT_DOUBLE_EQ(0.8, pLook->m_dblDisabledImageLuminance);
    EXPECT_TRUE(pLook->IsStatusBarDark());
    EXPECT_EQ(RGB(0, 122, 204), BrushColor(pLook->m_brStatusBar));
    EXPECT_EQ(gd.clrThemeShadow, BrushColor(pLook->m_brWorkspace));
    EXPECT_FALSE(pLook->IsDarkTheme());
    EXPECT_TRUE(pLook->HasFlatMenuBar());
    EXPECT_EQ(QelNoColor, pLook->GetRibbonCaptionColor(NULL));
}

TEST_F(FlatLook2016, TheVS2012StylesGiveTheirThemeColours) {
    struct Case {
        int nStyle;
        COLORREF face, text, shadow, hilite, dkshadow, light;
    };
    const Case cases[] = {
        {0, RGB(239, 239, 242), RGB(30, 30, 30), RGB(204, 206, 219), RGB(255, 255, 255), RGB(162, 164, 165),
         RGB(254, 254, 254)},
        {1, RGB(45, 45, 48), RGB(241, 241, 241), RGB(120, 120, 120), RGB(104, 104, 104), RGB(190, 190, 190),
         RGB(90, 90, 90)},
        {2, RGB(214, 219, 233), RGB(27, 41, 62), RGB(190, 195, 203), RGB(255, 255, 255), RGB(133, 145, 162),
         RGB(241, 243, 248)},
        {7, RGB(214, 219, 233), RGB(27, 41, 62), RGB(190, 195, 203), RGB(255, 255, 255), RGB(133, 145, 162),
         RGB(241, 243, 248)},
    };
    CQelPVisualManagerVS2012* pLook =
        static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    const QelGlobalData& gd = g_QelGlobalData;
    for (const Case& c : cases) {
        CQelPVisualManagerVS2012::SetStyle(c.nStyle);
        EXPECT_EQ(c.face, gd.clrThemeFace) << "style " << c.nStyle;
        EXPECT_EQ(c.text, gd.clrThemeText) << "style " << c.nStyle;
        EXPECT_EQ(c.shadow, gd.clrThemeShadow) << "style " << c.nStyle;
        EXPECT_EQ(c.hilite, gd.clrThemeHilite) << "style " << c.nStyle;
        EXPECT_EQ(c.dkshadow, gd.clrThemeDkShadow) << "style " << c.nStyle;
        EXPECT_EQ(c.light, gd.clrThemeLight) << "style " << c.nStyle;
        EXPECT_EQ(c.face, BrushColor(g_QelGlobalData.brThemeFace)) << "style " << c.nStyle;
    }

    CQelPVisualManagerVS2012::SetStyle(1);
    EXPECT_TRUE(pLook->IsDarkTheme());
    EXPECT_DOUBLE_EQ(1.1, pLook->m_dblDisabledImageLuminance);
    EXPECT_EQ(RGB(153, 153, 153), pLook->m_clrGlyphGray);

    CQelPVisualManagerVS2012::SetStyle(2);
    EXPECT_EQ(RGB(41, 58, 86), BrushColor(pLook->m_brWorkspace));
    EXPECT_EQ(RGB(255, 240, 208), pLook->clrHighlight);
}

TEST_F(FlatLook2016, TheVS2012SetStyleLeavesOtherLooksAlone) {
    Install(RUNTIME_CLASS(CQelPVisualManager2003));
    const COLORREF clrFace = g_QelGlobalData.clrThemeFace;
    CQelPVisualManagerVS2012::SetStyle(1);
    EXPECT_EQ(1, CQelPVisualManagerVS2012::m_Style);
    EXPECT_EQ(clrFace, g_QelGlobalData.clrThemeFace);
}

TEST_F(FlatLook2016, LowColourAndHighContrastTakeTheSystemColours) {
    struct Case {
        int nBitsPerPixel;
        BOOL bHighContrast;
    };
    const Case cases[] = {{8, FALSE}, {32, TRUE}};
    for (const Case& c : cases) {
        ScopedDisplay display(c.nBitsPerPixel, c.bHighContrast);
        CQelPVisualManager2016* pLook = SelectTheme2016(0);
        const QelGlobalData& gd = g_QelGlobalData;

        // The 2003 rule: the theme colours are the button theme's system colours.
        EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), gd.clrThemeFace);
        EXPECT_EQ(::GetSysColor(COLOR_3DDKSHADOW), gd.clrThemeDkShadow);
        EXPECT_TRUE(pLook->m_brDlgBack.GetSafeHandle() == NULL);
        EXPECT_TRUE(pLook->m_brCaptionBack.GetSafeHandle() == NULL);
        EXPECT_TRUE(pLook->m_brCloseHot.GetSafeHandle() == NULL);
        EXPECT_TRUE(pLook->m_brClosePressed.GetSafeHandle() == NULL);
        EXPECT_EQ(QelNoColor, pLook->GetRibbonCaptionColor(NULL));
        EXPECT_FALSE(pLook->UsesOwnCaptionHeight());
        EXPECT_FALSE(pLook->IsPlannerFlatCaption());
        EXPECT_FALSE(pLook->HasTallBackstageItems());

        // The XP colour model's low-colour case.
        EXPECT_EQ(gd.clrWindow, pLook->clrMenuLight);
        EXPECT_EQ(gd.clrBtnShadow, pLook->clrSeparator);
        if (c.bHighContrast)
            EXPECT_EQ(gd.clrHilite, pLook->clrHighlight);
        else
            EXPECT_EQ(gd.clrBtnFace, pLook->clrHighlight);

        CQelPVisualManager::DestroyInstance();
    }
}

TEST_F(FlatLook2016, A2013LookOnALowColourDisplayUsesTheGridGroupLine) {
    ScopedDisplay display(8, FALSE);
    CQelPVisualManager2013* pLook =
        static_cast<CQelPVisualManager2013*>(Install(RUNTIME_CLASS(CQelPVisualManager2013)));
    EXPECT_TRUE(pLook->UsesGridGroupLine());
    CQelPVisualManager::DestroyInstance();
}

TEST_F(FlatLook2016, HighContrastSwitchedOnEmptiesThe2016Brushes) {
    CQelPVisualManager2016* pLook = SelectTheme2016(0);
    ASSERT_TRUE(pLook->m_brCaptionBack.GetSafeHandle() != NULL);
    {
        ScopedDisplay display(32, TRUE);
        pLook->OnUpdateSystemColors();
        EXPECT_TRUE(pLook->m_brCaptionBack.GetSafeHandle() == NULL);
        EXPECT_TRUE(pLook->m_brCloseHot.GetSafeHandle() == NULL);
        EXPECT_TRUE(pLook->m_brClosePressed.GetSafeHandle() == NULL);
    }
    pLook->OnUpdateSystemColors();
    EXPECT_EQ(RGB(43, 87, 154), BrushColor(pLook->m_brCaptionBack));
}

TEST_F(FlatLook2016, ConstructingA2013LookResetsTheVS2012Style) {
    CQelPVisualManagerVS2012::m_Style = 1;
    CQelPVisualManager2013 look;
    EXPECT_EQ(0, CQelPVisualManagerVS2012::m_Style);
}

TEST_F(FlatLook2016, RebuildingTheColoursKeepsTheGdiObjectCount) {
    CQelPVisualManager2016* pLook = SelectTheme2016(0);
    ExpectRebuildsKeepGdiObjects(*pLook, 100);
}

namespace {

// The VS2012 look in its styles light, dark, blue and one outside the list (7).
const PaletteRow<CQelPVisualManagerVS2012, 4> kVS2012Palettes[] = {
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrAccentLight),
     {RGB(0, 170, 255), RGB(0, 91, 153), RGB(0, 170, 255), RGB(0, 170, 255)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrAccentHilite),
     {RGB(0, 140, 234), RGB(0, 103, 173), RGB(0, 140, 234), RGB(0, 140, 234)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrAccentText),
     {RGB(0, 91, 153), RGB(0, 170, 255), RGB(0, 91, 153), RGB(0, 91, 153)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrGripperDots),
     {RGB(70, 70, 74), RGB(90, 91, 93), RGB(70, 70, 74), RGB(70, 70, 74)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrTextDisabled),
     {RGB(162, 164, 165), RGB(120, 120, 120), RGB(133, 145, 162), RGB(133, 145, 162)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrTextDimmed),
     {RGB(115, 115, 115), RGB(156, 156, 156), RGB(115, 115, 115), RGB(115, 115, 115)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, clrSeparatorOverride),
     {RGB(204, 206, 219), RGB(45, 45, 48), RGB(190, 195, 203), RGB(190, 195, 203)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, clrBarBackground),
     {RGB(254, 254, 254), RGB(90, 90, 90), RGB(241, 243, 248), RGB(241, 243, 248)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrGripperBack),
     {RGB(239, 239, 242), RGB(45, 45, 48), RGB(214, 219, 233), RGB(214, 219, 233)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrWorkspaceActive),
     {RGB(0, 91, 153), RGB(0, 170, 255), RGB(0, 91, 153), RGB(0, 91, 153)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, clrHighlight),
     {RGB(254, 254, 254), RGB(81, 81, 81), RGB(255, 240, 208), RGB(241, 243, 248)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, clrHighlightPressed),
     {RGB(0, 122, 204), RGB(0, 122, 204), RGB(255, 232, 166), RGB(0, 122, 204)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, clrHighlightChecked),
     {RGB(239, 239, 242), RGB(45, 45, 48), RGB(255, 232, 166), RGB(214, 219, 233)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrHotGradient1),
     {RGB(248, 249, 250), RGB(51, 51, 52), RGB(255, 240, 208), RGB(248, 249, 250)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrHotGradient2),
     {RGB(255, 255, 255), RGB(104, 104, 104), RGB(255, 240, 208), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrHotGradient3),
     {RGB(255, 255, 255), RGB(104, 104, 104), RGB(255, 240, 208), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrHotGradient4),
     {RGB(0, 122, 204), RGB(0, 122, 204), RGB(255, 232, 166), RGB(0, 122, 204)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrHotGradient5),
     {RGB(0, 122, 204), RGB(0, 122, 204), RGB(255, 232, 166), RGB(0, 122, 204)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, clrMenuLight),
     {RGB(231, 232, 236), RGB(27, 27, 27), RGB(208, 215, 236), RGB(233, 236, 238)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrLightFace),
     {RGB(254, 254, 254), RGB(90, 90, 90), RGB(233, 236, 238), RGB(241, 243, 248)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrLightFace2),
     {RGB(254, 254, 254), RGB(90, 90, 90), RGB(233, 236, 238), RGB(241, 243, 248)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, clrPressedButtonBorder),
     {RGB(0, 122, 204), RGB(0, 122, 204), RGB(229, 195, 101), RGB(0, 122, 204)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, clrHighlightBorder),
     {RGB(254, 254, 254), RGB(81, 81, 81), RGB(229, 195, 101), RGB(241, 243, 248)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrDockCaptionGradient1),
     {RGB(255, 243, 207), RGB(255, 243, 207), RGB(255, 240, 208), RGB(255, 243, 207)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrDockCaptionGradient2),
     {RGB(255, 251, 240), RGB(255, 251, 240), RGB(255, 240, 208), RGB(255, 251, 240)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrDockCaptionActive),
     {RGB(0, 122, 204), RGB(0, 122, 204), RGB(255, 240, 208), RGB(0, 122, 204)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrControlBorder),
     {RGB(215, 215, 222), RGB(66, 66, 73), RGB(133, 145, 162), RGB(189, 196, 217)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrControlBorderDisabled),
     {RGB(164, 173, 186), RGB(164, 173, 186), RGB(164, 173, 186), RGB(164, 173, 186)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, clrMenuBorder),
     {RGB(204, 206, 219), RGB(53, 53, 57), RGB(155, 167, 183), RGB(190, 195, 203)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrControlBack),
     {RGB(246, 246, 248), RGB(40, 40, 43), RGB(255, 255, 255), RGB(221, 226, 237)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrDlgBack),
     {RGB(239, 239, 242), RGB(53, 53, 57), RGB(231, 234, 242), RGB(214, 219, 233)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrWorkspace),
     {RGB(204, 206, 219), RGB(90, 90, 90), RGB(77, 96, 130), RGB(190, 195, 203)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrPaneBack),
     {RGB(254, 254, 254), RGB(81, 81, 81), RGB(77, 96, 130), RGB(241, 243, 248)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrTabAreaBorder),
     {RGB(254, 254, 254), RGB(81, 81, 81), RGB(62, 83, 120), RGB(241, 243, 248)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrBarGradient1),
     {RGB(239, 239, 242), RGB(45, 45, 48), RGB(214, 219, 233), RGB(214, 219, 233)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrBarGradient2),
     {RGB(239, 239, 242), RGB(45, 45, 48), RGB(214, 219, 233), RGB(214, 219, 233)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrBarGradient3),
     {RGB(239, 239, 242), RGB(45, 45, 48), RGB(214, 219, 233), RGB(214, 219, 233)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrBarGradient4),
     {RGB(239, 239, 242), RGB(45, 45, 48), RGB(214, 219, 233), RGB(214, 219, 233)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrBarGradientHilite),
     {RGB(255, 255, 255), RGB(104, 104, 104), RGB(255, 255, 255), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, clrSeparator),
     {RGB(204, 206, 219), RGB(120, 120, 120), RGB(190, 195, 203), RGB(190, 195, 203)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrComboBack),
     {RGB(254, 254, 254), RGB(51, 51, 55), RGB(241, 243, 248), RGB(241, 243, 248)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrComboBackDisabled),
     {RGB(239, 239, 242), RGB(45, 45, 48), RGB(214, 219, 233), RGB(214, 219, 233)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrSelection),
     {RGB(188, 228, 255), RGB(0, 91, 153), RGB(188, 228, 255), RGB(188, 228, 255)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrSelectionText),
     {RGB(30, 30, 30), RGB(218, 218, 218), RGB(27, 41, 62), RGB(27, 41, 62)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrSelectionLight),
     {RGB(229, 244, 255), RGB(90, 90, 90), RGB(229, 244, 255), RGB(229, 244, 255)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrSelectionTextLight),
     {RGB(30, 30, 30), RGB(241, 241, 241), RGB(27, 41, 62), RGB(27, 41, 62)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrGridHighlight),
     {RGB(62, 83, 120), RGB(62, 83, 120), RGB(62, 83, 120), RGB(62, 83, 120)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrPlannerToday),
     {RGB(239, 239, 242), RGB(45, 45, 48), RGB(214, 219, 233), RGB(214, 219, 233)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrPlannerGrey),
     {RGB(204, 206, 219), RGB(120, 120, 120), RGB(190, 195, 203), RGB(190, 195, 203)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrPlannerTodayBack),
     {RGB(0, 122, 204), RGB(0, 122, 204), RGB(0, 122, 204), RGB(0, 122, 204)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrPlannerTodayLine),
     {RGB(0, 91, 153), RGB(0, 170, 255), RGB(0, 91, 153), RGB(0, 91, 153)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrRibbonText),
     {RGB(30, 30, 30), RGB(241, 241, 241), RGB(27, 41, 62), RGB(27, 41, 62)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrBarFace),
     {RGB(239, 239, 242), RGB(45, 45, 48), RGB(214, 219, 233), RGB(214, 219, 233)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrGlyphGray),
     {RGB(113, 113, 113), RGB(153, 153, 153), RGB(113, 113, 113), RGB(113, 113, 113)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrTextOnAccent),
     {RGB(255, 255, 255), RGB(241, 241, 241), RGB(27, 41, 62), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrRibbonCategoryBack),
     {RGB(239, 239, 242), RGB(45, 45, 48), RGB(214, 219, 233), RGB(214, 219, 233)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrCaptionTextActive),
     {RGB(30, 30, 30), RGB(241, 241, 241), RGB(27, 41, 62), RGB(27, 41, 62)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrCaptionTextInactive),
     {RGB(162, 164, 165), RGB(190, 190, 190), RGB(133, 145, 162), RGB(133, 145, 162)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrFrameInactive),
     {RGB(204, 206, 219), RGB(53, 53, 57), RGB(155, 167, 183), RGB(190, 195, 203)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrDlgButtonsArea),
     {RGB(225, 225, 231), RGB(90, 90, 90), RGB(186, 194, 215), RGB(200, 206, 224)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrFocusBorder),
     {RGB(0, 122, 204), RGB(0, 122, 204), RGB(0, 122, 204), RGB(0, 122, 204)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrTabBack),
     {RGB(239, 239, 242), RGB(45, 45, 48), RGB(186, 194, 215), RGB(214, 219, 233)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrComboDropButton),
     {RGB(239, 239, 242), RGB(45, 45, 48), RGB(214, 219, 233), RGB(214, 219, 233)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrCaptionButtonPressed),
     {RGB(0, 122, 204), RGB(0, 122, 204), RGB(255, 232, 166), RGB(0, 122, 204)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrCaptionButtonHot),
     {RGB(254, 254, 254), RGB(81, 81, 81), RGB(255, 250, 239), RGB(241, 243, 248)}},
    {MEMBER_COLOR(CQelPVisualManagerVS2012, m_clrSliderTic),
     {RGB(204, 206, 219), RGB(120, 120, 120), RGB(190, 195, 203), RGB(190, 195, 203)}},
};

// The 2013 look in its styles white, light gray, dark gray and one outside the list (3).
const PaletteRow<CQelPVisualManager2013, 4> k2013Palettes[] = {
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrAccentLight),
     {RGB(215, 226, 243), RGB(215, 226, 243), RGB(215, 226, 243), RGB(215, 226, 243)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrAccentHilite),
     {RGB(49, 100, 177), RGB(49, 100, 177), RGB(49, 100, 177), RGB(49, 100, 177)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrAccentText),
     {RGB(13, 100, 200), RGB(13, 100, 200), RGB(13, 100, 200), RGB(13, 100, 200)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrGripperDots),
     {RGB(162, 162, 162), RGB(198, 198, 198), RGB(171, 171, 171), RGB(171, 171, 171)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrTextDisabled),
     {RGB(162, 162, 162), RGB(198, 198, 198), RGB(171, 171, 171), RGB(171, 171, 171)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrTextDimmed),
     {RGB(115, 115, 115), RGB(115, 115, 115), RGB(115, 115, 115), RGB(115, 115, 115)}},
    {MEMBER_COLOR(CQelPVisualManager2013, clrSeparatorOverride),
     {RGB(212, 212, 212), RGB(198, 198, 198), RGB(171, 171, 171), RGB(197, 197, 197)}},
    {MEMBER_COLOR(CQelPVisualManager2013, clrBarBackground),
     {RGB(255, 255, 255), RGB(250, 250, 250), RGB(243, 243, 243), RGB(243, 243, 243)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrGripperBack),
     {RGB(255, 255, 255), RGB(241, 241, 241), RGB(229, 229, 229), RGB(229, 229, 229)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrWorkspaceActive),
     {RGB(32, 65, 115), RGB(32, 65, 115), RGB(32, 65, 115), RGB(32, 65, 115)}},
    {MEMBER_COLOR(CQelPVisualManager2013, clrHighlight),
     {RGB(215, 226, 243), RGB(215, 226, 243), RGB(215, 226, 243), RGB(215, 226, 243)}},
    {MEMBER_COLOR(CQelPVisualManager2013, clrHighlightPressed),
     {RGB(170, 191, 223), RGB(170, 191, 223), RGB(170, 191, 223), RGB(170, 191, 223)}},
    {MEMBER_COLOR(CQelPVisualManager2013, clrHighlightChecked),
     {RGB(198, 213, 236), RGB(198, 213, 236), RGB(198, 213, 236), RGB(198, 213, 236)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrHotGradient1),
     {RGB(215, 226, 243), RGB(215, 226, 243), RGB(215, 226, 243), RGB(215, 226, 243)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrHotGradient2),
     {RGB(215, 226, 243), RGB(215, 226, 243), RGB(215, 226, 243), RGB(215, 226, 243)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrHotGradient3),
     {RGB(215, 226, 243), RGB(215, 226, 243), RGB(215, 226, 243), RGB(215, 226, 243)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrHotGradient4),
     {RGB(170, 191, 223), RGB(170, 191, 223), RGB(170, 191, 223), RGB(170, 191, 223)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrHotGradient5),
     {RGB(170, 191, 223), RGB(170, 191, 223), RGB(170, 191, 223), RGB(170, 191, 223)}},
    {MEMBER_COLOR(CQelPVisualManager2013, clrMenuLight),
     {RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrLightFace),
     {RGB(255, 255, 255), RGB(250, 250, 250), RGB(243, 243, 243), RGB(243, 243, 243)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrLightFace2),
     {RGB(255, 255, 255), RGB(250, 250, 250), RGB(243, 243, 243), RGB(243, 243, 243)}},
    {MEMBER_COLOR(CQelPVisualManager2013, clrPressedButtonBorder),
     {RGB(43, 87, 154), RGB(43, 87, 154), RGB(43, 87, 154), RGB(43, 87, 154)}},
    {MEMBER_COLOR(CQelPVisualManager2013, clrHighlightBorder),
     {RGB(255, 255, 255), RGB(250, 250, 250), RGB(243, 243, 243), RGB(243, 243, 243)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrDockCaptionGradient1),
     {RGB(255, 243, 207), RGB(255, 243, 207), RGB(255, 243, 207), RGB(255, 243, 207)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrDockCaptionGradient2),
     {RGB(255, 251, 240), RGB(255, 251, 240), RGB(255, 251, 240), RGB(255, 251, 240)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrDockCaptionActive),
     {RGB(43, 87, 154), RGB(43, 87, 154), RGB(43, 87, 154), RGB(43, 87, 154)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrControlBorder),
     {RGB(171, 171, 171), RGB(171, 171, 171), RGB(171, 171, 171), RGB(171, 171, 171)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrControlBorderDisabled),
     {RGB(210, 210, 210), RGB(210, 210, 210), RGB(210, 210, 210), RGB(210, 210, 210)}},
    {MEMBER_COLOR(CQelPVisualManager2013, clrMenuBorder),
     {RGB(178, 178, 178), RGB(217, 217, 217), RGB(188, 188, 188), RGB(188, 188, 188)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrControlBack),
     {RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrDlgBack),
     {RGB(255, 255, 255), RGB(250, 250, 250), RGB(243, 243, 243), RGB(243, 243, 243)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrWorkspace),
     {RGB(238, 238, 238), RGB(230, 230, 230), RGB(197, 197, 197), RGB(197, 197, 197)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrPaneBack),
     {RGB(255, 255, 255), RGB(250, 250, 250), RGB(243, 243, 243), RGB(243, 243, 243)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrTabAreaBorder),
     {RGB(255, 255, 255), RGB(250, 250, 250), RGB(243, 243, 243), RGB(243, 243, 243)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrBarGradient1),
     {RGB(255, 255, 255), RGB(241, 241, 241), RGB(229, 229, 229), RGB(229, 229, 229)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrBarGradient2),
     {RGB(255, 255, 255), RGB(241, 241, 241), RGB(229, 229, 229), RGB(229, 229, 229)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrBarGradient3),
     {RGB(255, 255, 255), RGB(241, 241, 241), RGB(229, 229, 229), RGB(229, 229, 229)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrBarGradient4),
     {RGB(255, 255, 255), RGB(241, 241, 241), RGB(229, 229, 229), RGB(229, 229, 229)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrBarGradientHilite),
     {RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2013, clrSeparator),
     {RGB(212, 212, 212), RGB(198, 198, 198), RGB(171, 171, 171), RGB(197, 197, 197)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrComboBack),
     {RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrComboBackDisabled),
     {RGB(255, 255, 255), RGB(241, 241, 241), RGB(229, 229, 229), RGB(229, 229, 229)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrSelection),
     {RGB(195, 212, 238), RGB(195, 212, 238), RGB(195, 212, 238), RGB(195, 212, 238)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrSelectionText),
     {RGB(59, 59, 59), RGB(30, 30, 30), RGB(30, 30, 30), RGB(30, 30, 30)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrSelectionLight),
     {RGB(235, 240, 249), RGB(235, 240, 249), RGB(235, 240, 249), RGB(235, 240, 249)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrSelectionTextLight),
     {RGB(59, 59, 59), RGB(30, 30, 30), RGB(30, 30, 30), RGB(30, 30, 30)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrGridHighlight),
     {RGB(59, 59, 59), RGB(30, 30, 30), RGB(30, 30, 30), RGB(30, 30, 30)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrPlannerToday),
     {RGB(205, 230, 247), RGB(205, 230, 247), RGB(205, 230, 247), RGB(205, 230, 247)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrPlannerGrey),
     {RGB(212, 212, 212), RGB(198, 198, 198), RGB(171, 171, 171), RGB(197, 197, 197)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrPlannerTodayBack),
     {RGB(153, 200, 233), RGB(153, 200, 233), RGB(153, 200, 233), RGB(153, 200, 233)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrPlannerTodayLine),
     {RGB(153, 200, 233), RGB(153, 200, 233), RGB(153, 200, 233), RGB(153, 200, 233)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrRibbonText),
     {RGB(102, 102, 102), RGB(102, 102, 102), RGB(102, 102, 102), RGB(102, 102, 102)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrBarFace),
     {RGB(255, 255, 255), RGB(241, 241, 241), RGB(229, 229, 229), RGB(229, 229, 229)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrGlyphGray),
     {RGB(113, 113, 113), RGB(113, 113, 113), RGB(113, 113, 113), RGB(113, 113, 113)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrTextOnAccent),
     {RGB(59, 59, 59), RGB(30, 30, 30), RGB(30, 30, 30), RGB(30, 30, 30)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrRibbonCategoryBack),
     {RGB(255, 255, 255), RGB(250, 250, 250), RGB(243, 243, 243), RGB(243, 243, 243)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrCaptionTextActive),
     {RGB(68, 68, 68), RGB(68, 68, 68), RGB(68, 68, 68), RGB(68, 68, 68)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrCaptionTextInactive),
     {RGB(177, 177, 177), RGB(177, 177, 177), RGB(128, 128, 128), RGB(177, 177, 177)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrFrameInactive),
     {RGB(131, 131, 131), RGB(131, 131, 131), RGB(131, 131, 131), RGB(131, 131, 131)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrDlgButtonsArea),
     {RGB(249, 249, 249), RGB(244, 244, 244), RGB(238, 238, 238), RGB(238, 238, 238)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrFocusBorder),
     {RGB(43, 87, 154), RGB(43, 87, 154), RGB(43, 87, 154), RGB(43, 87, 154)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrTabBack),
     {RGB(249, 249, 249), RGB(244, 244, 244), RGB(238, 238, 238), RGB(238, 238, 238)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrComboDropButton),
     {RGB(255, 255, 255), RGB(241, 241, 241), RGB(229, 229, 229), RGB(229, 229, 229)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrCaptionButtonPressed),
     {RGB(170, 191, 223), RGB(170, 191, 223), RGB(170, 191, 223), RGB(170, 191, 223)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrCaptionButtonHot),
     {RGB(215, 226, 243), RGB(215, 226, 243), RGB(215, 226, 243), RGB(215, 226, 243)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrSliderTic),
     {RGB(162, 162, 162), RGB(198, 198, 198), RGB(171, 171, 171), RGB(171, 171, 171)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrPaletteBorder),
     {RGB(238, 238, 238), RGB(230, 230, 230), RGB(197, 197, 197), RGB(197, 197, 197)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrPaletteBorderHot),
     {RGB(43, 87, 154), RGB(43, 87, 154), RGB(43, 87, 154), RGB(43, 87, 154)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrPlannerCaptionText),
     {RGB(59, 59, 59), RGB(30, 30, 30), RGB(30, 30, 30), RGB(30, 30, 30)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrPlannerCaptionTextSel),
     {RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrPlannerCaptionBarText),
     {RGB(59, 59, 59), RGB(30, 30, 30), RGB(30, 30, 30), RGB(30, 30, 30)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrPlannerCaptionBarTextToday),
     {RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2013, m_clrPlannerAppointmentText),
     {RGB(59, 59, 59), RGB(30, 30, 30), RGB(30, 30, 30), RGB(30, 30, 30)}},
};

// The 2016 look in its styles colourful, dark gray, white, black and one outside the list (4).
const PaletteRow<CQelPVisualManager2016, 5> k2016Palettes[] = {
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrAccentLight),
     {RGB(215, 226, 243), RGB(155, 183, 227), RGB(215, 226, 243), RGB(204, 234, 254), RGB(155, 183, 227)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrAccentHilite),
     {RGB(49, 100, 177), RGB(49, 100, 177), RGB(49, 100, 177), RGB(0, 103, 173), RGB(49, 100, 177)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrAccentText),
     {RGB(13, 100, 200), RGB(32, 65, 115), RGB(13, 100, 200), RGB(0, 170, 255), RGB(13, 100, 200)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrGripperDots),
     {RGB(171, 171, 171), RGB(48, 48, 48), RGB(162, 162, 162), RGB(98, 98, 98), RGB(162, 162, 162)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrTextDisabled),
     {RGB(171, 171, 171), RGB(142, 142, 142), RGB(162, 162, 162), RGB(134, 134, 134), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrTextDimmed),
     {RGB(115, 115, 115), RGB(115, 115, 115), RGB(115, 115, 115), RGB(151, 151, 151), RGB(115, 115, 115)}},
    {MEMBER_COLOR(CQelPVisualManager2016, clrSeparatorOverride),
     {RGB(212, 212, 212), RGB(227, 227, 227), RGB(212, 212, 212), RGB(72, 72, 72), RGB(227, 227, 227)}},
    {MEMBER_COLOR(CQelPVisualManager2016, clrBarBackground),
     {RGB(241, 241, 241), RGB(153, 153, 153), RGB(255, 255, 255), RGB(72, 72, 72), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrGripperBack),
     {RGB(230, 230, 230), RGB(171, 171, 171), RGB(255, 255, 255), RGB(54, 54, 54), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrWorkspaceActive),
     {RGB(32, 65, 115), RGB(32, 65, 115), RGB(32, 65, 115), RGB(0, 170, 255), RGB(32, 65, 115)}},
    {MEMBER_COLOR(CQelPVisualManager2016, clrHighlight),
     {RGB(224, 224, 224), RGB(150, 150, 150), RGB(215, 226, 243), RGB(87, 87, 87), RGB(224, 224, 224)}},
    {MEMBER_COLOR(CQelPVisualManager2016, clrHighlightPressed),
     {RGB(197, 197, 197), RGB(139, 139, 139), RGB(170, 191, 223), RGB(72, 72, 72), RGB(208, 208, 208)}},
    {MEMBER_COLOR(CQelPVisualManager2016, clrHighlightChecked),
     {RGB(222, 222, 222), RGB(148, 148, 148), RGB(198, 213, 236), RGB(24, 24, 24), RGB(222, 222, 222)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrHotGradient1),
     {RGB(224, 224, 224), RGB(205, 205, 205), RGB(215, 226, 243), RGB(87, 87, 87), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrHotGradient2),
     {RGB(224, 224, 224), RGB(150, 150, 150), RGB(215, 226, 243), RGB(87, 87, 87), RGB(224, 224, 224)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrHotGradient3),
     {RGB(224, 224, 224), RGB(150, 150, 150), RGB(215, 226, 243), RGB(87, 87, 87), RGB(224, 224, 224)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrHotGradient4),
     {RGB(197, 197, 197), RGB(170, 191, 223), RGB(170, 191, 223), RGB(148, 206, 244), RGB(170, 191, 223)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrHotGradient5),
     {RGB(197, 197, 197), RGB(170, 191, 223), RGB(170, 191, 223), RGB(148, 206, 244), RGB(170, 191, 223)}},
    {MEMBER_COLOR(CQelPVisualManager2016, clrMenuLight),
     {RGB(253, 253, 253), RGB(240, 240, 240), RGB(255, 255, 255), RGB(54, 54, 54), RGB(240, 240, 240)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrLightFace),
     {RGB(241, 241, 241), RGB(153, 153, 153), RGB(255, 255, 255), RGB(72, 72, 72), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrLightFace2),
     {RGB(241, 241, 241), RGB(153, 153, 153), RGB(255, 255, 255), RGB(72, 72, 72), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, clrPressedButtonBorder),
     {RGB(171, 171, 171), RGB(48, 48, 48), RGB(43, 87, 154), RGB(98, 98, 98), RGB(162, 162, 162)}},
    {MEMBER_COLOR(CQelPVisualManager2016, clrHighlightBorder),
     {RGB(224, 224, 224), RGB(150, 150, 150), RGB(255, 255, 255), RGB(87, 87, 87), RGB(224, 224, 224)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrDockCaptionGradient1),
     {RGB(255, 243, 207), RGB(255, 243, 207), RGB(255, 243, 207), RGB(255, 243, 207), RGB(255, 243, 207)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrDockCaptionGradient2),
     {RGB(255, 251, 240), RGB(255, 251, 240), RGB(255, 251, 240), RGB(255, 251, 240), RGB(255, 251, 240)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrDockCaptionActive),
     {RGB(43, 87, 154), RGB(43, 87, 154), RGB(43, 87, 154), RGB(0, 122, 204), RGB(43, 87, 154)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrControlBorder),
     {RGB(197, 197, 197), RGB(106, 106, 106), RGB(171, 171, 171), RGB(106, 106, 106), RGB(106, 106, 106)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrControlBorderDisabled),
     {RGB(210, 210, 210), RGB(144, 144, 144), RGB(210, 210, 210), RGB(97, 97, 97), RGB(144, 144, 144)}},
    {MEMBER_COLOR(CQelPVisualManager2016, clrMenuBorder),
     {RGB(188, 188, 188), RGB(171, 171, 171), RGB(178, 178, 178), RGB(98, 98, 98), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrControlBack),
     {RGB(253, 253, 253), RGB(212, 212, 212), RGB(255, 255, 255), RGB(48, 48, 48), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrDlgBack),
     {RGB(241, 241, 241), RGB(106, 106, 106), RGB(255, 255, 255), RGB(37, 37, 37), RGB(106, 106, 106)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrWorkspace),
     {RGB(205, 205, 205), RGB(68, 68, 68), RGB(238, 238, 238), RGB(72, 72, 72), RGB(238, 238, 238)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrPaneBack),
     {RGB(241, 241, 241), RGB(153, 153, 153), RGB(255, 255, 255), RGB(64, 64, 64), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrTabAreaBorder),
     {RGB(241, 241, 241), RGB(153, 153, 153), RGB(255, 255, 255), RGB(64, 64, 64), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrBarGradient1),
     {RGB(230, 230, 230), RGB(171, 171, 171), RGB(255, 255, 255), RGB(54, 54, 54), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrBarGradient2),
     {RGB(230, 230, 230), RGB(171, 171, 171), RGB(255, 255, 255), RGB(54, 54, 54), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrBarGradient3),
     {RGB(239, 239, 239), RGB(184, 184, 184), RGB(255, 255, 255), RGB(48, 48, 48), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrBarGradient4),
     {RGB(239, 239, 239), RGB(184, 184, 184), RGB(255, 255, 255), RGB(48, 48, 48), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrBarGradientHilite),
     {RGB(253, 253, 253), RGB(212, 212, 212), RGB(255, 255, 255), RGB(67, 67, 67), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, clrSeparator),
     {RGB(213, 213, 213), RGB(153, 153, 153), RGB(212, 212, 212), RGB(72, 72, 72), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrComboBack),
     {RGB(253, 253, 253), RGB(212, 212, 212), RGB(255, 255, 255), RGB(67, 67, 67), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrComboBackDisabled),
     {RGB(230, 230, 230), RGB(171, 171, 171), RGB(255, 255, 255), RGB(54, 54, 54), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrSelection),
     {RGB(195, 212, 238), RGB(195, 212, 238), RGB(195, 212, 238), RGB(178, 224, 255), RGB(195, 212, 238)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrSelectionText),
     {RGB(70, 70, 70), RGB(218, 218, 218), RGB(59, 59, 59), RGB(218, 218, 218), RGB(59, 59, 59)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrSelectionLight),
     {RGB(235, 240, 249), RGB(235, 240, 249), RGB(235, 240, 249), RGB(229, 244, 255), RGB(235, 240, 249)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrSelectionTextLight),
     {RGB(70, 70, 70), RGB(38, 38, 38), RGB(59, 59, 59), RGB(233, 233, 233), RGB(59, 59, 59)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrGridHighlight),
     {RGB(70, 70, 70), RGB(38, 38, 38), RGB(59, 59, 59), RGB(233, 233, 233), RGB(59, 59, 59)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrPlannerToday),
     {RGB(205, 230, 247), RGB(205, 230, 247), RGB(205, 230, 247), RGB(205, 230, 247), RGB(205, 230, 247)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrPlannerGrey),
     {RGB(213, 213, 213), RGB(153, 153, 153), RGB(212, 212, 212), RGB(72, 72, 72), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrPlannerTodayBack),
     {RGB(153, 200, 233), RGB(153, 200, 233), RGB(153, 200, 233), RGB(153, 200, 233), RGB(153, 200, 233)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrPlannerTodayLine),
     {RGB(153, 200, 233), RGB(153, 200, 233), RGB(153, 200, 233), RGB(153, 200, 233), RGB(153, 200, 233)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrRibbonText),
     {RGB(255, 255, 255), RGB(255, 255, 255), RGB(102, 102, 102), RGB(255, 255, 255), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrBarFace),
     {RGB(230, 230, 230), RGB(171, 171, 171), RGB(255, 255, 255), RGB(54, 54, 54), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrGlyphGray),
     {RGB(113, 113, 113), RGB(113, 113, 113), RGB(113, 113, 113), RGB(153, 153, 153), RGB(113, 113, 113)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrTextOnAccent),
     {RGB(70, 70, 70), RGB(38, 38, 38), RGB(59, 59, 59), RGB(233, 233, 233), RGB(59, 59, 59)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrRibbonCategoryBack),
     {RGB(241, 241, 241), RGB(178, 178, 178), RGB(255, 255, 255), RGB(54, 54, 54), RGB(178, 178, 178)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrCaptionTextActive),
     {RGB(253, 253, 253), RGB(212, 212, 212), RGB(68, 68, 68), RGB(233, 233, 233), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrCaptionTextInactive),
     {RGB(205, 205, 205), RGB(153, 153, 153), RGB(177, 177, 177), RGB(163, 163, 163), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrFrameInactive),
     {RGB(131, 131, 131), RGB(131, 131, 131), RGB(131, 131, 131), RGB(131, 131, 131), RGB(131, 131, 131)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrDlgButtonsArea),
     {RGB(236, 236, 236), RGB(149, 149, 149), RGB(249, 249, 249), RGB(70, 70, 70), RGB(249, 249, 249)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrFocusBorder),
     {RGB(150, 150, 150), RGB(68, 68, 68), RGB(43, 87, 154), RGB(140, 140, 140), RGB(238, 238, 238)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrTabBack),
     {RGB(236, 236, 236), RGB(149, 149, 149), RGB(249, 249, 249), RGB(70, 70, 70), RGB(249, 249, 249)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrComboDropButton),
     {RGB(230, 230, 230), RGB(171, 171, 171), RGB(255, 255, 255), RGB(54, 54, 54), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrCaptionButtonPressed),
     {RGB(43, 79, 133), RGB(48, 48, 48), RGB(170, 191, 223), RGB(70, 70, 70), RGB(162, 162, 162)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrCaptionButtonHot),
     {RGB(49, 100, 177), RGB(100, 100, 100), RGB(215, 226, 243), RGB(100, 100, 100), RGB(100, 100, 100)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrSliderTic),
     {RGB(171, 171, 171), RGB(48, 48, 48), RGB(162, 162, 162), RGB(98, 98, 98), RGB(162, 162, 162)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrPaletteBorder),
     {RGB(205, 205, 205), RGB(153, 153, 153), RGB(238, 238, 238), RGB(72, 72, 72), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrPaletteBorderHot),
     {RGB(43, 87, 154), RGB(68, 68, 68), RGB(43, 87, 154), RGB(64, 64, 64), RGB(238, 238, 238)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrPlannerCaptionText),
     {RGB(70, 70, 70), RGB(38, 38, 38), RGB(59, 59, 59), RGB(233, 233, 233), RGB(59, 59, 59)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrPlannerCaptionTextSel),
     {RGB(253, 253, 253), RGB(212, 212, 212), RGB(255, 255, 255), RGB(233, 233, 233), RGB(255, 255, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrPlannerCaptionBarText),
     {RGB(70, 70, 70), RGB(38, 38, 38), RGB(59, 59, 59), RGB(54, 54, 54), RGB(59, 59, 59)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrPlannerCaptionBarTextToday),
     {RGB(253, 253, 253), RGB(38, 38, 38), RGB(255, 255, 255), RGB(54, 54, 54), RGB(59, 59, 59)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrPlannerAppointmentText),
     {RGB(70, 70, 70), RGB(38, 38, 38), RGB(59, 59, 59), RGB(54, 54, 54), RGB(59, 59, 59)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrScrollBorderHot),
     {RGB(153, 153, 153), RGB(48, 48, 48), RGB(255, 255, 255), RGB(48, 48, 48), RGB(162, 162, 162)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrScrollBorder),
     {RGB(188, 188, 188), RGB(87, 87, 87), RGB(255, 255, 255), RGB(67, 67, 67), RGB(87, 87, 87)}},
    {MEMBER_COLOR(CQelPVisualManager2016, m_clrCaptionBack),
     {RGB(43, 87, 154), RGB(68, 68, 68), RGB(255, 255, 255), RGB(10, 10, 10), RGB(238, 238, 238)}},
};

}  // namespace

TEST_F(FlatLook2016, TheVS2012StylesGiveTheirPinnedMemberColours) {
    const int styles[] = {0, 1, 2, 7};
    for (size_t i = 0; i < 4; i++) {
        Reset();
        CQelPVisualManagerVS2012::m_Style = styles[i];
        CQelPVisualManagerVS2012* pLook =
            static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
        ExpectPaletteColumn(kVS2012Palettes, i, *pLook, ("style " + std::to_string(styles[i])).c_str());
    }
}

TEST_F(FlatLook2016, The2013StylesGiveTheirPinnedMemberColours) {
    const int styles[] = {0, 1, 2, 3};
    for (size_t i = 0; i < 4; i++) {
        Reset();
        CQelPVisualManager2013::m_Style2013 = styles[i];
        CQelPVisualManager2013* pLook =
            static_cast<CQelPVisualManager2013*>(Install(RUNTIME_CLASS(CQelPVisualManager2013)));
        ExpectPaletteColumn(k2013Palettes, i, *pLook, ("style " + std::to_string(styles[i])).c_str());
    }
}

TEST_F(FlatLook2016, The2016StylesGiveTheirPinnedMemberColours) {
    const int styles[] = {0, 1, 2, 3, 4};
    for (size_t i = 0; i < 5; i++) {
        Reset();
        CQelPVisualManager2016* pLook = SelectTheme2016(styles[i]);
        ExpectPaletteColumn(k2016Palettes, i, *pLook, ("style " + std::to_string(styles[i])).c_str());
    }
}
