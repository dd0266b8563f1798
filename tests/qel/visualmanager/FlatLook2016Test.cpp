// The VS2012, 2013 and 2016 looks: styles, accents and the palettes they
// compute, above all the console's theme 25 (2016 look, style 0).
#include "FlatLookFixture.h"

#include "CQelPMenuImages.h"
#include "DibCanvas.h"
#include "QelNoColor.h"

using namespace flatlook;

namespace {

struct NamedColor
{
    const char* name;
    COLORREF actual;
    COLORREF expected;
};

void ExpectColors(const NamedColor* colors, size_t nCount)
{
    for (size_t i = 0; i < nCount; i++)
    {
        EXPECT_EQ(colors[i].expected, colors[i].actual)
            << colors[i].name << ": expected RGB(" << (int)GetRValue(colors[i].expected) << ","
            << (int)GetGValue(colors[i].expected) << "," << (int)GetBValue(colors[i].expected) << "), got RGB("
            << (int)GetRValue(colors[i].actual) << "," << (int)GetGValue(colors[i].actual) << ","
            << (int)GetBValue(colors[i].actual) << ")";
    }
}

}  // namespace

class FlatLook2016 : public FlatLookTest
{
};

TEST_F(FlatLook2016, Theme25GivesTheConsolePalette)
{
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

TEST_F(FlatLook2016, CloseCaptionButtonAndStatusBarOfTheme25)
{
    CQelPVisualManager2016* pLook = SelectTheme2016(0);
    DibCanvas canvas(30, 20, RGB(0, 0, 0));
    CDC* pDC = CDC::FromHandle(canvas.dc());

    struct Case
    {
        int nState;
        COLORREF clrFill;
    };
    const Case cases[] = {{2, RGB(232, 17, 35)}, {1, RGB(241, 112, 122)}};
    for (const Case& c : cases)
    {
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

TEST_F(FlatLook2016, SetStyleMapsTheThreeClassWideStyles)
{
    struct Case
    {
        int nStyle2016, nStyle2013, nStyle;
        BOOL bDark;
    };
    const Case cases[] = {{0, 0, 0, FALSE}, {1, 2, 0, TRUE}, {2, 0, 0, FALSE}, {3, 2, 1, TRUE}};
    for (const Case& c : cases)
    {
        CQelPVisualManager2016* pLook = SelectTheme2016(c.nStyle2016);
        CQelPVisualManager2016::SetStyle(c.nStyle2016);
        EXPECT_EQ(c.nStyle2016, CQelPVisualManager2016::m_Style2016);
        EXPECT_EQ(c.nStyle2013, CQelPVisualManager2013::m_Style2013) << "style " << c.nStyle2016;
        EXPECT_EQ(c.nStyle, CQelPVisualManagerVS2012::m_Style) << "style " << c.nStyle2016;
        EXPECT_EQ(c.bDark, pLook->IsDarkTheme()) << "style " << c.nStyle2016;
    }
}

TEST_F(FlatLook2016, SetStyleOutsideTheStylesRunsNoColourUpdate)
{
    SelectTheme2016(0);
    g_QelGlobalData.clrThemeFace = RGB(1, 2, 3);  // left alone unless an update runs
    CQelPVisualManager2016::SetStyle(4);
    EXPECT_EQ(4, CQelPVisualManager2016::m_Style2016);
    EXPECT_EQ(0, CQelPVisualManager2013::m_Style2013);
    EXPECT_EQ(0, CQelPVisualManagerVS2012::m_Style);
    EXPECT_EQ(RGB(1, 2, 3), g_QelGlobalData.clrThemeFace);
}

TEST_F(FlatLook2016, Themes26To28GiveTheirPalettes)
{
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

TEST_F(FlatLook2016, The2013LookKeepsItsOwnAccentAndStyles)
{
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
    EXPECT_TRUE(pLook->IsPlannerCaptionSplit());
    EXPECT_TRUE(pLook->RibbonSlot413());
    EXPECT_FALSE(pLook->UsesGridGroupLine());
    EXPECT_FALSE(pLook->HasCaptionBarRoundBorder());
    EXPECT_TRUE(pLook->UsesPropertySheetCustomFont(NULL));
    EXPECT_EQ(2, pLook->GetPlannerMonthOption());
    EXPECT_TRUE(pLook->GetGridColorThemeFlag());
    EXPECT_TRUE(pLook->UsesWhiteDialogBackground());
}

TEST_F(FlatLook2016, KeepAccentLeavesTheAccentAlone)
{
    CQelPVisualManager2013* pLook =
        static_cast<CQelPVisualManager2013*>(Install(RUNTIME_CLASS(CQelPVisualManager2013)));
    pLook->m_bKeepAccent = TRUE;
    CQelPVisualManagerVS2012::m_clrAccent = RGB(10, 20, 30);
    pLook->OnUpdateSystemColors();
    EXPECT_EQ(RGB(10, 20, 30), CQelPVisualManagerVS2012::m_clrAccent);
}

TEST_F(FlatLook2016, The2013SetStyleLeavesOtherLooksAlone)
{
    CQelPVisualManagerVS2012* pLook =
        static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    const COLORREF clrFace = g_QelGlobalData.clrThemeFace;
    CQelPVisualManager2013::SetStyle(1);
    EXPECT_EQ(1, CQelPVisualManager2013::m_Style2013);
    EXPECT_EQ(clrFace, g_QelGlobalData.clrThemeFace);
    EXPECT_EQ(pLook, g_pActiveVisualManager);
}

TEST_F(FlatLook2016, The2013SetStyleCreatesTheDefaultManager)
{
    ASSERT_TRUE(g_pActiveVisualManager == NULL);
    CQelPVisualManager2013::SetStyle(1);
    ASSERT_TRUE(g_pActiveVisualManager != NULL);
    EXPECT_EQ(RUNTIME_CLASS(CQelPVisualManager), g_pActiveVisualManager->GetRuntimeClass());
}

TEST_F(FlatLook2016, AccentTableOfTheVS2012Look)
{
    struct Case
    {
        int nIndex;
        COLORREF clr;
    };
    const Case cases[] = {
        {0, RGB(0, 122, 204)},  {1, RGB(160, 80, 0)},   {2, RGB(51, 153, 51)},  {3, RGB(137, 164, 48)},
        {4, RGB(216, 0, 115)},  {5, RGB(240, 150, 9)},  {6, RGB(230, 113, 184)}, {7, RGB(162, 0, 255)},
        {8, RGB(229, 20, 0)},   {9, RGB(0, 171, 169)},  {10, RGB(0, 122, 204)}, {-1, RGB(0, 122, 204)},
        {-2, RGB(0, 122, 204)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.clr, CQelPVisualManagerVS2012::AccentColorFromIndex(c.nIndex)) << "index " << c.nIndex;
}

TEST_F(FlatLook2016, TheVS2012LightStyleDerivesFromTheAccent)
{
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

TEST_F(FlatLook2016, TheVS2012StylesGiveTheirThemeColours)
{
    struct Case
    {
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
    for (const Case& c : cases)
    {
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

TEST_F(FlatLook2016, TheVS2012SetStyleLeavesOtherLooksAlone)
{
    Install(RUNTIME_CLASS(CQelPVisualManager2003));
    const COLORREF clrFace = g_QelGlobalData.clrThemeFace;
    CQelPVisualManagerVS2012::SetStyle(1);
    EXPECT_EQ(1, CQelPVisualManagerVS2012::m_Style);
    EXPECT_EQ(clrFace, g_QelGlobalData.clrThemeFace);
}

TEST_F(FlatLook2016, LowColourAndHighContrastTakeTheSystemColours)
{
    struct Case
    {
        int nBitsPerPixel;
        BOOL bHighContrast;
    };
    const Case cases[] = {{8, FALSE}, {32, TRUE}};
    for (const Case& c : cases)
    {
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
        EXPECT_FALSE(pLook->IsPlannerCaptionSplit());
        EXPECT_FALSE(pLook->RibbonSlot413());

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

TEST_F(FlatLook2016, A2013LookOnALowColourDisplayUsesTheGridGroupLine)
{
    ScopedDisplay display(8, FALSE);
    CQelPVisualManager2013* pLook =
        static_cast<CQelPVisualManager2013*>(Install(RUNTIME_CLASS(CQelPVisualManager2013)));
    EXPECT_TRUE(pLook->UsesGridGroupLine());
    CQelPVisualManager::DestroyInstance();
}

TEST_F(FlatLook2016, HighContrastSwitchedOnEmptiesThe2016Brushes)
{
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

TEST_F(FlatLook2016, ConstructingA2013LookResetsTheVS2012Style)
{
    CQelPVisualManagerVS2012::m_Style = 1;
    CQelPVisualManager2013 look;
    EXPECT_EQ(0, CQelPVisualManagerVS2012::m_Style);
}

TEST_F(FlatLook2016, RebuildingTheColoursKeepsTheGdiObjectCount)
{
    CQelPVisualManager2016* pLook = SelectTheme2016(0);
    ExpectRebuildsKeepGdiObjects(*pLook, 100);
}
