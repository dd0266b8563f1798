// The XP, 2003, VS2005, VS2008 and VS2010 looks: construction and the colour
// models the flat line is built on.
#include <cstdlib>
#include <string>

#include "CQelPCaptionButton.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPToolbarMenuButton.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelNoColor.h"
#include "QelVisualManagerRecords.h"

using namespace flatlook;

namespace {

typedef CQelPDrawManager DM;

// A Windows XP visual style with fixed colours: Wine has none.
class FakeScheme : public QelThemeColorSource {
public:
    int nScheme = 1;
    BOOL bExplorerBarOpen = TRUE;
    BOOL bMainWindowThemed = TRUE;
    COLORREF clrSys[32] = {};

    FakeScheme() {
        for (COLORREF& clr : clrSys) clr = RGB(200, 200, 200);
        clrSys[COLOR_WINDOW] = RGB(255, 255, 255);
        clrSys[COLOR_BTNFACE] = RGB(236, 233, 216);
        clrSys[COLOR_BTNSHADOW] = RGB(172, 168, 153);
        clrSys[COLOR_BTNHIGHLIGHT] = RGB(255, 255, 255);
        clrSys[COLOR_3DDKSHADOW] = RGB(113, 111, 100);
        clrSys[COLOR_3DLIGHT] = RGB(241, 239, 226);
        clrSys[COLOR_MENUHILIGHT] = RGB(49, 106, 197);
        clrSys[COLOR_HIGHLIGHT] = RGB(49, 106, 197);
        clrSys[COLOR_GRADIENTACTIVECAPTION] = RGB(61, 149, 255);
    }
    int GetColorScheme() override { return nScheme; }
    BOOL IsMainWindowThemed() override { return bMainWindowThemed; }
    BOOL IsThemeOpen(ThemeClass nClass) override { return nClass != ExplorerBar || bExplorerBarOpen; }
    BOOL GetThemeColor(ThemeClass nClass, int nPart, int nState, int nProp, COLORREF& clr) override {
        // Distinct colours per request, so a test can tell which one was used.
        clr = RGB((nClass * 40 + nPart * 7) & 0xFF, (nState * 30 + 50) & 0xFF, (nProp - 3800) * 9 & 0xFF);
        return TRUE;
    }
    COLORREF GetThemeSysColor(ThemeClass, int nIndex) override { return clrSys[nIndex]; }
};

// Scoped Windows version flag of the display record.
class ScopedVista {
public:
    explicit ScopedVista(BOOL bVista) : m_bSaved(g_QelGlobalData.bIsVistaPlus) {
        g_QelGlobalData.bIsVistaPlus = bVista;
    }
    ~ScopedVista() { g_QelGlobalData.bIsVistaPlus = m_bSaved; }

private:
    BOOL m_bSaved;
};

}  // namespace

class FlatLookChain : public FlatLookTest {};

// ---------------------------------------------------------------------------
// XP

TEST_F(FlatLookChain, XPConstructorSetsTheFlatOptions) {
    CQelPVisualManagerXP look;
    EXPECT_TRUE(look.m_bLook2000);
    EXPECT_EQ(4, look.m_nMenuShadowDepth);
    EXPECT_TRUE(look.m_bMenuFlatLook);
    EXPECT_TRUE(look.m_bImageShadowOnHighlight);
    EXPECT_FALSE(look.m_bEmbossDisabledImages);
    EXPECT_TRUE(look.m_bFadeInactiveImages);
    EXPECT_TRUE(look.m_bMenuItemFlag);
    EXPECT_EQ(1, look.m_nPopupMenuBorderSize);
    EXPECT_FALSE(look.m_bRibbonAppButtonFlag);
    EXPECT_EQ(g_QelGlobalUtils.ScaleByDPI(4), look.m_nVertMargin);
    EXPECT_EQ(0, look.m_nGroupCaptionHeight);
    EXPECT_TRUE(look.bConnectMenuToParent);
    EXPECT_TRUE(look.bMenuButtonShadow);
    EXPECT_EQ(QelNoColor, look.clrPressedButtonBorder);
    EXPECT_EQ(QelNoColor, look.clrSeparatorOverride);
}

TEST_F(FlatLookChain, XPColourModelMixesFromTheHighlight) {
    // A dark highlight (lightness 0.23) and a light one (0.9): the hot fill is
    // 102 % or 91 % of the mix, the border the highlight or 84 % of it.
    struct Case {
        COLORREF face, shadow, highlight;
        COLORREF menuLight, bar, rarelyUsed, faceDark, faceLight, hot, pressed, border, checked, separator, floating,
            gripper, scrollFace;
    };
    const Case cases[] = {
        {RGB(212, 208, 200), RGB(128, 128, 128), RGB(10, 36, 106), RGB(248, 248, 247), RGB(218, 215, 208),
         RGB(204, 202, 195), RGB(116, 114, 110), RGB(236, 232, 224), RGB(179, 186, 208), RGB(155, 161, 180),
         RGB(10, 36, 106), RGB(208, 212, 223), RGB(182, 179, 172), RGB(109, 109, 109), RGB(140, 140, 140),
         RGB(192, 189, 182)},
        {RGB(240, 240, 240), RGB(160, 160, 160), RGB(204, 232, 255), RGB(252, 252, 252), RGB(242, 242, 242),
         RGB(227, 227, 227), RGB(132, 132, 132), RGB(247, 247, 247), RGB(215, 222, 229), RGB(232, 240, 246),
         RGB(171, 194, 214), RGB(244, 248, 252), RGB(206, 206, 206), RGB(136, 136, 136), RGB(176, 176, 176),
         RGB(218, 218, 218)},
    };
    for (const Case& c : cases) {
        const int sysColors[] = {COLOR_BTNFACE,
                                 (int)c.face,
                                 COLOR_BTNSHADOW,
                                 (int)c.shadow,
                                 COLOR_HIGHLIGHT,
                                 (int)c.highlight,
                                 COLOR_WINDOW,
                                 (int)RGB(255, 255, 255),
                                 -1};
        ScopedDisplay display(32, FALSE, sysColors);
        CQelPVisualManagerXP look;
        EXPECT_EQ(c.menuLight, look.clrMenuLight);
        EXPECT_EQ(c.bar, look.clrBarBackground);
        EXPECT_EQ(c.bar, BrushColor(look.brBarBackground));
        EXPECT_EQ(c.rarelyUsed, look.clrMenuRarelyUsed);
        EXPECT_EQ(c.faceDark, look.clrFaceDark);
        EXPECT_EQ(c.faceLight, BrushColor(look.brFaceLight));
        EXPECT_EQ(c.hot, look.clrHighlight);
        EXPECT_EQ(c.pressed, look.clrHighlightPressed);
        EXPECT_EQ(c.border, look.clrHighlightBorder);
        EXPECT_EQ(c.checked, look.clrHighlightChecked);
        EXPECT_EQ(c.separator, look.clrSeparator);
        EXPECT_EQ(c.faceDark, look.clrMenuBorder);
        EXPECT_EQ(c.floating, BrushColor(look.brFloatingBorder));
        EXPECT_EQ(c.gripper, look.clrGripper);
        EXPECT_EQ(c.scrollFace, look.clrScrollButtonFace);
        EXPECT_EQ(c.shadow, look.clrPaneBorder);
        EXPECT_EQ(c.shadow, look.clrScrollButtonBorder);
    }
}

TEST_F(FlatLookChain, XPAtEightBitsUsesSystemColours) {
    ScopedDisplay display(8, FALSE);
    CQelPVisualManagerXP look;
    const QelGlobalData& gd = g_QelGlobalData;
    EXPECT_EQ(gd.clrWindow, look.clrMenuLight);
    EXPECT_EQ(gd.clrBtnFace, look.clrBarBackground);
    EXPECT_EQ(gd.clrBtnDkShadow, look.clrFaceDark);
    EXPECT_EQ(gd.clrBtnFace, look.clrHighlight);
    EXPECT_EQ(gd.clrBtnFace, look.clrHighlightPressed);
    EXPECT_EQ(gd.clrWindow, look.clrHighlightChecked);
    EXPECT_EQ(gd.clrThemeLight, look.clrMenuRarelyUsed);
    EXPECT_EQ(gd.clrBtnShadow, look.clrSeparator);
    EXPECT_EQ(gd.clrBtnDkShadow, look.clrMenuBorder);
    EXPECT_EQ(gd.clrHilite, look.clrHighlightBorder);
    EXPECT_EQ(QelNoColor, look.clrPressedButtonBorder);
}

TEST_F(FlatLookChain, XPGreyFaceStaysGrey) {
    const int sysColors[] = {COLOR_BTNFACE, (int)RGB(255, 255, 255), -1};
    ScopedDisplay display(32, FALSE, sysColors);
    CQelPVisualManagerXP look;
    EXPECT_EQ(RGB(255, 255, 255), BrushColor(look.brFaceLight));
}

TEST_F(FlatLookChain, XPGripperBrushesAndHighlightedArea) {
    CQelPVisualManagerXP look;
    look.CreateGripperBrushes();
    ASSERT_TRUE(look.brGripperHorz.GetSafeHandle() != NULL);
    ASSERT_TRUE(look.brGripperVert.GetSafeHandle() != NULL);

    DibCanvas canvas(8, 8, RGB(0, 0, 0));
    CDC* pDC = CDC::FromHandle(canvas.dc());
    pDC->SetTextColor(RGB(0, 0, 0));
    pDC->SetBkColor(RGB(255, 255, 255));
    pDC->FillRect(CRect(0, 0, 8, 8), &look.brGripperHorz);
    // Rows alternate: every pixel of one row is alike, neighbouring rows differ.
    for (int y = 0; y < 8; y++) {
        for (int x = 1; x < 8; x++) EXPECT_EQ(canvas.Pixel(0, y), canvas.Pixel(x, y));
        if (y > 0) {
            EXPECT_NE(canvas.Pixel(0, y - 1), canvas.Pixel(0, y));
        }
    }

    look.OnFillHighlightedArea(pDC, CRect(2, 2, 6, 6), &look.brHighlight, NULL);
    EXPECT_EQ(look.clrHighlight, canvas.Pixel(3, 3));
}

// ---------------------------------------------------------------------------
// 2003

TEST_F(FlatLookChain, The2003ConstructorSetsItsOptions) {
    CQelPVisualManager2003 look;
    EXPECT_EQ(3, look.m_nMenuShadowDepth);
    EXPECT_EQ(g_QelGlobalUtils.ScaleByDPI(18), look.m_nGroupCaptionHeight);
    EXPECT_EQ(g_QelGlobalUtils.ScaleByDPI(8), look.m_nVertMargin);
    EXPECT_TRUE(look.bGripperHighlight);
    EXPECT_TRUE(look.bTabGradient);
    EXPECT_FALSE(look.m_bImageShadowOnHighlight);
    EXPECT_FALSE(look.m_bFadeInactiveImages);
    EXPECT_TRUE(look.m_bEmbossDisabledImages);
    EXPECT_EQ(RGB(255, 255, 213), look.clrPlannerDefaultBack);
    EXPECT_EQ(g_QelGlobalData.clrThemeDkShadow, look.clrCaptionBarBorder);
    EXPECT_EQ(g_QelGlobalData.clrThemeFace, look.m_clrMenuShadowBase);
}

TEST_F(FlatLookChain, The2003BlueSchemeOnVistaUsesTheFixedAccents) {
    ScopedVista vista(TRUE);
    FakeScheme scheme;
    CQelPVisualManager2003::m_pThemeColorSource = &scheme;
    CQelPVisualManager2003 look;
    const QelGlobalData& gd = g_QelGlobalData;

    EXPECT_EQ(1, look.nWindowsColorScheme);
    EXPECT_TRUE(look.bThemedColorScheme);
    const COLORREF A = RGB(250, 196, 88), C = RGB(228, 93, 61);
    EXPECT_EQ(DM::MixColorsWeighted(A, A, 1.3, 1, 1), look.clrMenuBarHighlight);
    EXPECT_EQ(DM::MixColorsWeighted(A, C, 1.55, 2, 1), look.clrHighlightGradientLight);
    // The same two as numbers, so that a change of the mixing itself shows.
    EXPECT_EQ(RGB(252, 230, 186), look.clrMenuBarHighlight);
    EXPECT_EQ(RGB(248, 230, 213), look.clrHighlightGradientLight);
    EXPECT_EQ(RGB(7, 57, 142), look.clrCustomizeButtonGradientDark);
    EXPECT_EQ(RGB(7, 57, 142), gd.clrThemeDkShadow);
    EXPECT_EQ(RGB(249, 203, 95), look.clrPlannerCaptionFill);
    EXPECT_EQ(RGB(187, 85, 3), look.clrPlannerCaptionBorder);
    EXPECT_EQ(DM::ScaleColorPercent(look.clrToolBarGradientDark, 50), look.clrToolBarBottomLine);

    // The face: the menu highlight mixed with the window colour.
    const COLORREF F = DM::MixColorsWeighted(RGB(49, 106, 197), RGB(255, 255, 255), 1.0, 1, 1);
    EXPECT_EQ(F, gd.clrThemeFace);
    EXPECT_EQ(DM::ScaleColorPercent(F, 130), gd.clrThemeHilite);
    EXPECT_EQ(DM::ScaleColorPercent(F, 110), gd.clrThemeLight);
    EXPECT_EQ(F, BrushColor(g_QelGlobalData.brThemeFace));
    // As numbers: (152, 180, 226) at half the highlight's saturation and full brightness.
    EXPECT_EQ(RGB(213, 229, 255), gd.clrThemeFace);
    EXPECT_EQ(RGB(255, 255, 255), gd.clrThemeHilite);
    EXPECT_EQ(RGB(234, 251, 255), gd.clrThemeLight);
    // The scheme's base colour is the style's menu highlight.
    EXPECT_EQ(RGB(49, 106, 197), look.GetSchemeBaseColor());
}

TEST_F(FlatLookChain, The2003BlueSchemeBeforeVistaReadsTheStyle) {
    ScopedVista vista(FALSE);
    FakeScheme scheme;
    CQelPVisualManager2003::m_pThemeColorSource = &scheme;
    CQelPVisualManager2003 look;

    COLORREF A1 = 0, A2 = 0;
    scheme.GetThemeColor(QelThemeColorSource::Button, 1, 0, 3823, A1);
    scheme.GetThemeColor(QelThemeColorSource::Button, 2, 0, 3823, A2);
    EXPECT_EQ(DM::MixColorsWeighted(A1, A2, 1.3, 1, 1), look.clrMenuBarHighlight);
    EXPECT_EQ(RGB(112, 112, 221), look.clrMenuBarHighlight);  // (47, 50, 207) and (54, 50, 207), lightened
    EXPECT_EQ(DM::ScaleColorPercent(g_QelGlobalData.clrActiveCaption, 60), look.clrCustomizeButtonGradientDark);
}

TEST_F(FlatLookChain, The2003SilverSchemeKeepsItsShadowAndDeeperBottomLine) {
    FakeScheme scheme;
    scheme.nScheme = 3;
    CQelPVisualManager2003::m_pThemeColorSource = &scheme;
    CQelPVisualManager2003 look;
    const QelGlobalData& gd = g_QelGlobalData;
    EXPECT_TRUE(look.bThemedColorScheme);
    EXPECT_EQ(DM::ScaleColorPercent(gd.clrThemeFace, 70), gd.clrThemeShadow);
    EXPECT_EQ(DM::ScaleColorPercent(look.clrToolBarGradientDark, 80), look.clrToolBarBottomLine);
}

TEST_F(FlatLookChain, The2003WithoutKeptSchemeMixesTheDefaultWay) {
    FakeScheme scheme;
    scheme.nScheme = 2;
    CQelPVisualManager2003::m_pThemeColorSource = &scheme;
    CQelPVisualManager2003::bKeepColorScheme = FALSE;
    CQelPVisualManager2003 look;
    EXPECT_EQ(0, look.nWindowsColorScheme);
    EXPECT_FALSE(look.bThemedColorScheme);
    EXPECT_EQ(QelNoColor, look.clrMenuBarHighlight);
    EXPECT_EQ(look.clrHighlight, look.clrHighlightGradientLight);
    EXPECT_EQ(look.clrHighlightPressed, look.clrHighlightGradientDark);
    EXPECT_EQ(RGB(236, 233, 216), g_QelGlobalData.clrThemeFace);  // the button theme's face
}

TEST_F(FlatLookChain, The2003AtEightBitsFillsTheTasksPaneWithTheWindowColour) {
    FakeScheme scheme;
    CQelPVisualManager2003::m_pThemeColorSource = &scheme;
    ScopedDisplay display(8, FALSE);
    CQelPVisualManager2003 look;
    const QelGlobalData& gd = g_QelGlobalData;
    EXPECT_EQ(gd.clrWindow, look.clrTaskPaneGradientDark);
    EXPECT_EQ(gd.clrWindow, look.clrTaskGroupAreaSpecLight);
    EXPECT_EQ(gd.clrThemeFace, look.clrTaskGroupCaptionDark);
    EXPECT_EQ(gd.clrBtnShadow, look.clrTaskGroupBorder);
    EXPECT_EQ(RGB(236, 233, 216), gd.clrThemeFace);
    EXPECT_EQ(RGB(113, 111, 100), gd.clrThemeDkShadow);
}

TEST_F(FlatLookChain, The2003PlannerShading) {
    CQelPVisualManager2003 look;
    EXPECT_EQ(g_QelGlobalData.clrBtnFace, look.GetPlannerShadedColor(RGB(255, 255, 255)));
    // A grey loses 16 % of its lightness; a fully saturated colour 5 % and
    // 16 % of its hue.
    EXPECT_EQ(RGB(168, 168, 168), look.GetPlannerShadedColor(RGB(201, 201, 201)));
    EXPECT_EQ(RGB(242, 0, 0), look.GetPlannerShadedColor(RGB(255, 0, 0)));
    EXPECT_EQ(RGB(85, 85, 85), CQelPVisualManager2003::ShadePercent(RGB(100, 100, 100), TRUE));
    EXPECT_EQ(RGB(95, 95, 95), CQelPVisualManager2003::ShadePercent(RGB(100, 100, 100), FALSE));
}

TEST_F(FlatLookChain, The2003SmallQueries) {
    FakeScheme scheme;
    scheme.nScheme = 2;
    CQelPVisualManager2003::m_pThemeColorSource = &scheme;
    CQelPVisualManager2003::bKeepColorScheme = FALSE;
    CQelPVisualManager2003 look;
    const QelGlobalData& gd = g_QelGlobalData;

    // The markers ask the scheme anew, whatever the colour model kept.
    EXPECT_EQ(RGB(190, 146, 109), look.GetSmartDockingHighlightColor(NULL));
    scheme.nScheme = 0;
    EXPECT_EQ(gd.clrActiveCaption, look.GetSmartDockingHighlightColor(NULL));

    COLORREF clrBack = 0, clrBorder = 0;
    look.GetSmartDockingColors(clrBack, clrBorder);
    EXPECT_EQ(RGB(228, 228, 228), clrBack);
    EXPECT_EQ(RGB(181, 181, 181), clrBorder);

    QelToolTipParams params;
    params.bRoundedCorners = FALSE;
    params.bDrawSeparator = TRUE;
    EXPECT_TRUE(look.GetToolTipInfo(params, 0));
    EXPECT_TRUE(params.bRoundedCorners);
    EXPECT_FALSE(params.bDrawSeparator);
    EXPECT_EQ(gd.clrThemeHilite, params.clrFill);
    EXPECT_EQ(gd.clrThemeFace, params.clrFillGradient);
    EXPECT_EQ(gd.clrThemeText, params.clrText);
    EXPECT_EQ(gd.clrThemeShadow, params.clrBorder);

    EXPECT_EQ(look.clrHighlightBorder, look.GetPopupWindowBorderColor());
    EXPECT_EQ(gd.clrThemeText, look.GetPopupWindowCaptionTextColor(NULL, TRUE));
    EXPECT_EQ(g_QelGlobalUtils.ScaleByDPI(1), look.GetCustomizeButtonMargin());
}

// Without the global-scheme option the scheme is asked only when the visual
// style themes the main window; otherwise the colours are mixed as for no
// visual style. With the option the scheme is always asked.
TEST_F(FlatLookChain, The2003AsksTheSchemeOnlyForAThemedMainWindowWithoutTheGlobalOption) {
    FakeScheme scheme;
    scheme.nScheme = 2;
    CQelPVisualManager2003::m_pThemeColorSource = &scheme;
    struct Case {
        BOOL bGlobal, bMainWindowThemed;
        int nExpected;
    };
    const Case cases[] = {{FALSE, FALSE, -1}, {FALSE, TRUE, 2}, {TRUE, FALSE, 2}, {TRUE, TRUE, 2}};
    for (const Case& c : cases) {
        CQelPVisualManager2003::bUseGlobalScheme = c.bGlobal;
        scheme.bMainWindowThemed = c.bMainWindowThemed;
        CQelPVisualManager2003 look;
        EXPECT_EQ(c.nExpected, look.nWindowsColorScheme) << c.bGlobal << c.bMainWindowThemed;
        EXPECT_EQ(c.nExpected == 2, look.bThemedColorScheme) << c.bGlobal << c.bMainWindowThemed;
    }
}

// The row chart's colour record: the base record (the alternate rows' colour
// from the base colour's lightness raised to 0.85, less 0.05), then the two
// grid lines in that colour shaded to 85 % and 95 %, the marks in the
// highlight and the dark line in the window frame colour. The XP fallback
// keeps the base record.
TEST_F(FlatLookChain, The2003RowChartColoursShadeTheAlternateRowColour) {
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF kUnset = RGB(1, 2, 3);
    for (COLORREF clrBase : {RGB(0, 0, 200), QelNoColor}) {
        CQelPVisualManager2003 look;
        QelRowChartColors colors, base;
        for (int i = 0; i < 12; i++) colors.clrField[i] = base.clrField[i] = kUnset;
        look.GetRowChartColors(NULL, colors, clrBase);
        look.CQelPVisualManager::GetRowChartColors(NULL, base, clrBase);
        const COLORREF* f = colors.clrField;
        for (int i : {0, 1, 2, 3, 5, 9}) EXPECT_EQ(base.clrField[i], f[i]) << "field " << i + 1;
        EXPECT_EQ(kUnset, f[4]) << "field 5 stays as the caller set it";
        EXPECT_EQ(DM::ScaleColorPercent(f[2], 85), f[6]);
        EXPECT_EQ(DM::ScaleColorPercent(f[2], 95), f[7]);
        EXPECT_EQ(gd.clrWindowFrame, f[8]);
        EXPECT_EQ(gd.clrHilite, f[10]);
        EXPECT_EQ(gd.clrHilite, f[11]);
    }

    ScopedDisplay display(8, FALSE);
    CQelPVisualManager2003 look;
    QelRowChartColors colors, base;
    for (int i = 0; i < 12; i++) colors.clrField[i] = base.clrField[i] = kUnset;
    look.GetRowChartColors(NULL, colors, RGB(0, 0, 200));
    look.CQelPVisualManager::GetRowChartColors(NULL, base, RGB(0, 0, 200));
    for (int i = 0; i < 12; i++) EXPECT_EQ(base.clrField[i], colors.clrField[i]) << "fallback, field " << i + 1;
}

// The separator colour query answers the XP separator colour, and in the XP
// fallback the base look's theme shadow.
TEST_F(FlatLookChain, The2003SeparatorColourQueryFollowsTheFallback) {
    {
        CQelPVisualManager2003 look;
        look.clrSeparator = RGB(9, 8, 7);
        EXPECT_EQ(RGB(9, 8, 7), look.GetImageEditorGridColor());
    }
    ScopedDisplay display(8, FALSE);
    CQelPVisualManager2003 look;
    look.clrSeparator = RGB(9, 8, 7);
    EXPECT_EQ(g_QelGlobalData.clrThemeShadow, look.GetImageEditorGridColor());
}

// ---------------------------------------------------------------------------
// VS2005 and VS2008

TEST_F(FlatLookChain, VS2005MixesTheBlueSchemeTheDefaultWay) {
    FakeScheme scheme;
    CQelPVisualManager2003::m_pThemeColorSource = &scheme;
    CQelPVisualManagerVS2005 look;
    look.OnUpdateSystemColors();
    EXPECT_EQ(1, look.nVS2005ColorScheme);
    EXPECT_EQ(0, look.nWindowsColorScheme);
    EXPECT_FALSE(look.bThemedColorScheme);
    EXPECT_TRUE(CQelPVisualManager2003::bKeepColorScheme);
    EXPECT_EQ(-2, look.GetDockingCaptionExtraHeight());
    EXPECT_TRUE(look.m_bAlwaysFillTabs);
    EXPECT_FALSE(look.bMenuButtonShadow);
}

namespace {

COLORREF PenColor(CPen& pen) {
    LOGPEN lp = {};
    return pen.GetSafeHandle() != NULL && pen.GetLogPen(&lp) ? lp.lopnColor : QelNoColor;
}

}  // namespace

// With the scheme not kept on entry the VS2005 look stops after the 2003
// look's set-up: the gripper and separator stay as that set-up made them.
TEST_F(FlatLookChain, VS2005WithoutAKeptSchemeStopsAfterThe2003SetUp) {
    FakeScheme scheme;
    CQelPVisualManager2003::m_pThemeColorSource = &scheme;
    CQelPVisualManager2003::bKeepColorScheme = FALSE;
    CQelPVisualManagerVS2005 look;
    CQelPVisualManager2003 plain;
    look.OnUpdateSystemColors();
    plain.OnUpdateSystemColors();
    EXPECT_FALSE(CQelPVisualManager2003::bKeepColorScheme);
    ASSERT_NE(g_QelGlobalData.clrBtnDkShadow, plain.CQelPVisualManagerXP::clrGripper);
    EXPECT_EQ(plain.CQelPVisualManagerXP::clrGripper, look.CQelPVisualManagerXP::clrGripper);
    EXPECT_EQ(PenColor(plain.penSeparator), PenColor(look.penSeparator));
    CQelPVisualManager2003::bKeepColorScheme = TRUE;
}

TEST_F(FlatLookChain, VS2005KeepsTheSilverScheme) {
    FakeScheme scheme;
    scheme.nScheme = 3;
    CQelPVisualManager2003::m_pThemeColorSource = &scheme;
    CQelPVisualManagerVS2005 look;
    look.OnUpdateSystemColors();
    EXPECT_EQ(3, look.nWindowsColorScheme);
    EXPECT_TRUE(look.bThemedColorScheme);
    COLORREF clrBorder = 0;
    scheme.GetThemeColor(QelThemeColorSource::ComboBox, 5, 0, 3801, clrBorder);
    EXPECT_EQ(clrBorder, look.clrComboBorder);
    EXPECT_TRUE(look.penComboBorder.GetSafeHandle() != NULL);
}

TEST_F(FlatLookChain, VS2005AutoHideOutlineCutsTheFarCorners) {
    CQelPVisualManagerVS2005 look;
    struct Case {
        DWORD dwAlign;
        POINT pts[6];
    };
    const CRect rect(10, 20, 40, 30);
    const Case cases[] = {
        // Bottom: as built, cut corners at the bottom edge.
        {0x8000, {{39, 20}, {39, 28}, {37, 30}, {12, 30}, {10, 28}, {10, 20}}},
        // Top: mirrored, cut corners at the top edge (bottom reduced by 1).
        {0x2000, {{39, 29}, {39, 22}, {37, 20}, {12, 20}, {10, 22}, {10, 29}}},
        // Left: lying down (right reduced by 1), cut corners at the left edge.
        {0x1000, {{10, 29}, {37, 29}, {39, 27}, {39, 22}, {37, 20}, {10, 20}}},
    };
    for (const Case& c : cases) {
        LPPOINT pPoints = NULL;
        ASSERT_EQ(6, look.GetAutoHideButtonOutline(rect, c.dwAlign, pPoints));
        for (int i = 0; i < 6; i++) {
            EXPECT_EQ(c.pts[i].x, pPoints[i].x) << "align " << std::hex << c.dwAlign << " point " << i;
            EXPECT_EQ(c.pts[i].y, pPoints[i].y) << "align " << std::hex << c.dwAlign << " point " << i;
        }
        delete[] pPoints;
    }
}

// The olive scheme: the bars take the scheme tint and the highlights move to
// the system highlight and the active caption's gradient colour.
TEST_F(FlatLookChain, VS2005RetunesTheOliveScheme) {
    FakeScheme scheme;
    scheme.nScheme = 2;
    CQelPVisualManager2003::m_pThemeColorSource = &scheme;
    CQelPVisualManagerVS2005 look;
    look.OnUpdateSystemColors();
    const QelGlobalData& gd = g_QelGlobalData;
    ASSERT_EQ(2, look.nVS2005ColorScheme);

    EXPECT_RGB(gd.clrHilite, look.clrHighlightDn);
    EXPECT_RGB(DM::ScaleColorPercent(gd.clrHilite, 124), look.clrHighlight);
    const COLORREF clrChecked = DM::ScaleColorPercent(RGB(61, 149, 255), 98);
    EXPECT_RGB(clrChecked, look.clrHighlightChecked);
    EXPECT_RGB(look.clrHighlight, BrushColor(look.brHighlight));
    EXPECT_RGB(look.clrHighlightDn, BrushColor(look.brHighlightDn));
    EXPECT_RGB(clrChecked, BrushColor(look.brHighlightChecked));
    EXPECT_RGB(clrChecked, look.clrHighlightGradientDark);
    EXPECT_RGB(DM::ScaleColorPercent(clrChecked, 120), look.clrHighlightGradientLight);
    EXPECT_RGB(look.clrToolBarBottomLine, look.clrCustomizeButtonGradientDark);

    const COLORREF clrLight = DM::MixColorsWeighted(look.GetSchemeBaseColor(), RGB(255, 255, 255), 1.0, 3, 2);
    EXPECT_RGB(clrLight, look.clrToolBarGradientLight);
    EXPECT_RGB(DM::ScaleColorPercent(clrLight, 95), look.clrBarGradientLight);
    EXPECT_RGB(DM::MixColorsWeighted(look.clrToolBarGradientDark, clrLight, 0.92, 1, 2), look.clrToolBarGradientMedium);
}

// The brushes and pens every rebuild sets outside the fallback, here with the
// blue scheme.
TEST_F(FlatLookChain, VS2005RebuildsItsMenuBrushesAndSeparatorPen) {
    FakeScheme scheme;
    CQelPVisualManager2003::m_pThemeColorSource = &scheme;
    CQelPVisualManagerVS2005 look;
    look.OnUpdateSystemColors();
    const QelGlobalData& gd = g_QelGlobalData;
    ASSERT_EQ(1, look.nVS2005ColorScheme);

    EXPECT_RGB(RGB(49, 106, 197), BrushColor(look.brMenuItemPressed));
    EXPECT_RGB(DM::ScaleColorPercent(look.clrBarBkgnd, 107), BrushColor(look.brMenuButtonDropped));
    EXPECT_RGB(DM::MixColorsWeighted(look.clrMenuItemBorder, gd.clrThemeDkShadow, 0.8, 1, 2),
               look.clrPressedButtonBorder);
    EXPECT_RGB(gd.clrBtnDkShadow, look.CQelPVisualManagerXP::clrGripper);
    LOGPEN lp = {};
    ASSERT_NE(0, ::GetObject(look.penSeparator.GetSafeHandle(), sizeof(lp), &lp));
    EXPECT_RGB(DM::ScaleColorPercent(gd.clrThemeFace, 84), lp.lopnColor);
    EXPECT_RGB(DM::ScaleColorPercent(look.clrToolBarGradientLight, 95), look.clrBarGradientLight);
}

// The docking caption: a highlight gradient (active) or a darkened bar colour
// framed in the shadow (inactive) under the XP schemes, the system caption
// colours under any other; the fill reaches one row below the caption.
TEST_F(FlatLookChain, VS2005DockingCaptionFollowsTheScheme) {
    const QelGlobalData& gd = g_QelGlobalData;
    for (int nScheme : {1, 3, 0}) {
        for (BOOL bActive : {TRUE, FALSE}) {
            SCOPED_TRACE("scheme " + std::to_string(nScheme) + (bActive ? " active" : " inactive"));
            FakeScheme scheme;
            scheme.nScheme = nScheme;
            CQelPVisualManager2003::m_pThemeColorSource = &scheme;
            CQelPVisualManagerVS2005 look;
            look.OnUpdateSystemColors();
            ASSERT_EQ(nScheme, look.nVS2005ColorScheme);

            DibCanvas canvas(40, 20, kUntouched);
            const COLORREF clrText =
                look.OnFillDockingBarCaption(&canvas.cdc(), NULL, bActive, CRect(0, 0, 40, 10), CRect());
            EXPECT_NE(kUntouched, canvas.Pixel(20, 10)) << "the row below the caption is filled";
            EXPECT_EQ(kUntouched, canvas.Pixel(20, 11));

            const BOOL bXPScheme = nScheme >= 1;
            if (bActive && bXPScheme) {
                const COLORREF clrEnd = DM::ScaleColorPercent(gd.clrHilite, 130);
                // A gradient between the two colours, one at each end (within a step).
                auto isClose = [](COLORREF a, COLORREF b) {
                    return abs(GetRValue(a) - GetRValue(b)) <= 6 && abs(GetGValue(a) - GetGValue(b)) <= 6 &&
                           abs(GetBValue(a) - GetBValue(b)) <= 6;
                };
                const COLORREF clrTop = canvas.Pixel(20, 0), clrBottom = canvas.Pixel(20, 10);
                EXPECT_TRUE((isClose(clrTop, gd.clrHilite) && isClose(clrBottom, clrEnd)) ||
                            (isClose(clrTop, clrEnd) && isClose(clrBottom, gd.clrHilite)))
                    << Rgb(clrTop) << " " << Rgb(clrBottom);
                EXPECT_RGB(gd.clrTextHilite, clrText);
            } else if (bActive) {
                EXPECT_RGB(gd.clrActiveCaption, canvas.Pixel(20, 5));
                EXPECT_RGB(gd.clrCaptionText, clrText);
            } else if (bXPScheme) {
                const COLORREF clrFill = DM::ScaleColorPercent(look.clrBarGradientDark, 87);
                EXPECT_RGB(clrFill, canvas.Pixel(20, 5));
                EXPECT_RGB(gd.clrThemeShadow, canvas.Pixel(0, 5));
                EXPECT_RGB(gd.clrThemeShadow, canvas.Pixel(20, 10));
                const BOOL bDark = GetRValue(clrFill) <= 192 && GetGValue(clrFill) <= 192 && GetBValue(clrFill) <= 192;
                EXPECT_RGB(bDark ? RGB(255, 255, 255) : RGB(0, 0, 0), clrText);
            } else {
                EXPECT_RGB(gd.clrInactiveCaption, canvas.Pixel(20, 5));
                EXPECT_RGB(gd.clrInactiveCaptionText, clrText);
            }
        }
    }
}

// A caption button that is hot, pushed or dropped is filled with the face and
// framed in the dark shadow; one at rest or disabled is not.
TEST_F(FlatLookChain, VS2005CaptionButtonIsFilledOnlyWhenInUse) {
    const QelGlobalData& gd = g_QelGlobalData;
    struct Case {
        const char* name;
        BOOL bHot, bPushed, bDropped, bDisabled, bFilled;
    };
    const Case cases[] = {{"hot", TRUE, FALSE, FALSE, FALSE, TRUE},
                          {"pushed", FALSE, TRUE, FALSE, FALSE, TRUE},
                          {"dropped", FALSE, FALSE, TRUE, FALSE, TRUE},
                          {"at rest", FALSE, FALSE, FALSE, FALSE, FALSE},
                          {"hot, disabled", TRUE, FALSE, FALSE, TRUE, FALSE}};
    CQelPVisualManagerVS2005 look;
    look.OnUpdateSystemColors();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPCaptionButton button(HTCLOSE);
        button.Move(CPoint(2, 2));
        button.m_bFocused = c.bHot;
        button.m_bPushed = c.bPushed;
        button.m_bDroppedDown = c.bDropped;
        const CRect rect = button.GetRect();
        ASSERT_GT(rect.Width(), 4);
        DibCanvas canvas(rect.right + 4, rect.bottom + 4, kUntouched);
        look.OnDrawCaptionButton(&canvas.cdc(), &button, TRUE, TRUE, FALSE, c.bDisabled, -1);
        EXPECT_EQ(c.bFilled ? gd.clrThemeDkShadow : kUntouched, canvas.Pixel(rect.left, rect.top + 1));
        EXPECT_EQ(c.bFilled ? gd.clrThemeDkShadow : kUntouched, canvas.Pixel(rect.right - 1, rect.bottom - 2));
        EXPECT_EQ(c.bFilled ? gd.clrThemeFace : kUntouched, canvas.Pixel(rect.left + 1, rect.top + 1));
    }
}

// The toolbox frame of the tasks pane is one shadow-coloured line.
TEST_F(FlatLookChain, VS2005TasksPaneBorderIsTheShadow) {
    CQelPVisualManagerVS2005 look;
    look.OnUpdateSystemColors();
    DibCanvas canvas(20, 20, kUntouched);
    const CRect rect(2, 2, 18, 18);
    look.OnDrawTasksPaneBorder(&canvas.cdc(), &rect);
    EXPECT_RGB(g_QelGlobalData.clrThemeShadow, canvas.Pixel(2, 10));
    EXPECT_RGB(g_QelGlobalData.clrThemeShadow, canvas.Pixel(17, 10));
    EXPECT_RGB(g_QelGlobalData.clrThemeShadow, canvas.Pixel(10, 17));
    EXPECT_EQ(kUntouched, canvas.Pixel(10, 10));
    EXPECT_EQ(kUntouched, canvas.Pixel(1, 10));
}

TEST_F(FlatLookChain, VS2008TakesTheVistaBarColoursFromTheExplorerBar) {
    ScopedVista vista(TRUE);
    FakeScheme scheme;
    CQelPVisualManager2003::m_pThemeColorSource = &scheme;
    CQelPVisualManagerVS2008 look;
    EXPECT_TRUE(look.bVistaLook);
    COLORREF clrLight = 0, clrDark = 0;
    scheme.GetThemeColor(QelThemeColorSource::ExplorerBar, 0, 0, 3805, clrLight);
    scheme.GetThemeColor(QelThemeColorSource::ExplorerBar, 0, 0, 3811, clrDark);
    EXPECT_EQ(clrLight, look.clrToolBarGradientLight);
    EXPECT_EQ(clrDark, look.clrToolBarGradientDark);
    EXPECT_EQ(clrLight, BrushColor(look.brToolBarGradientLight));
    EXPECT_EQ(::GetSysColor(COLOR_MENU), look.clrMenuLight);
    EXPECT_FALSE(look.bConnectMenuToParent);
    EXPECT_EQ(CRect(4, 2, 0, 2), look.GetMenuButtonMargins());

    scheme.bExplorerBarOpen = FALSE;
    look.OnUpdateSystemColors();
    EXPECT_FALSE(look.bVistaLook);
}

// A highlighted menu item is a rounded light-blue gradient (blue scheme) two
// pixels in from each side; the menu's show-all item keeps its full width.
TEST_F(FlatLookChain, VS2008MenuHighlightIsInsetExceptForTheShowAllItem) {
    CQelPVisualManagerVS2008 look;
    look.bVistaLook = FALSE;
    look.nVS2005ColorScheme = 1;
    const COLORREF clrFrame = RGB(152, 181, 226);
    const CRect rect(10, 5, 90, 25);
    {
        CQelPToolbarMenuButton item;
        DibCanvas canvas(100, 30, kUntouched);
        COLORREF clrText = kUntouched;
        look.OnHighlightMenuItem(&canvas.cdc(), &item, rect, clrText);
        EXPECT_EQ(kUntouched, canvas.Pixel(10, 15));
        EXPECT_EQ(kUntouched, canvas.Pixel(11, 15));
        EXPECT_RGB(clrFrame, canvas.Pixel(12, 15));
        EXPECT_RGB(clrFrame, canvas.Pixel(87, 15));
        EXPECT_EQ(kUntouched, canvas.Pixel(88, 15));
        EXPECT_NE(kUntouched, clrText);
    }
    {
        CQelPShowAllButton showAll;
        DibCanvas canvas(100, 30, kUntouched);
        COLORREF clrText = kUntouched;
        look.OnHighlightMenuItem(&canvas.cdc(), &showAll, rect, clrText);
        EXPECT_RGB(clrFrame, canvas.Pixel(10, 15));
        EXPECT_RGB(clrFrame, canvas.Pixel(89, 15));
        EXPECT_EQ(kUntouched, canvas.Pixel(9, 15));
    }
}

// A buttons-list item: highlighted, a gradient framed in light blue under the
// blue scheme, in the highlight colours with the Vista look and in the 2003
// highlight gradient under any other scheme; at rest the menu colour with a
// flat grey gutter (blue scheme) or the toolbar gradient (other schemes). The
// item always starts at the left edge.
TEST_F(FlatLookChain, VS2008ButtonsListItemFollowsTheScheme) {
    CQelPVisualManagerVS2008 look;
    struct Case {
        const char* name;
        int nScheme;
        BOOL bVista;
        COLORREF clrFrame;
        COLORREF clrStart;
    };
    const Case cases[] = {{"blue", 1, FALSE, RGB(152, 181, 226), RGB(193, 210, 238)},
                          {"olive", 2, FALSE, look.clrHighlightGradientDark, look.clrHighlightGradientDark},
                          {"olive, Vista", 2, TRUE, look.clrHighlightDn, look.clrHighlight}};
    auto isClose = [](COLORREF a, COLORREF b) {
        return abs(GetRValue(a) - GetRValue(b)) <= 6 && abs(GetGValue(a) - GetGValue(b)) <= 6 &&
               abs(GetBValue(a) - GetBValue(b)) <= 6;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        look.nVS2005ColorScheme = c.nScheme;
        look.bVistaLook = c.bVista;

        DibCanvas selected(80, 30, kUntouched);
        look.OnDrawButtonsListItem(&selected.cdc(), CRect(10, 0, 70, 24), TRUE);
        EXPECT_RGB(c.clrFrame, selected.Pixel(0, 12)) << "the frame starts at the left edge";
        EXPECT_RGB(c.clrFrame, selected.Pixel(69, 12));
        EXPECT_EQ(kUntouched, selected.Pixel(70, 12));
        const COLORREF clrTop = selected.Pixel(30, 1), clrBottom = selected.Pixel(30, 22);
        EXPECT_TRUE(isClose(clrTop, c.clrStart) || isClose(clrBottom, c.clrStart)) << Rgb(clrTop) << Rgb(clrBottom);

        DibCanvas rest(80, 30, kUntouched);
        EXPECT_RGB(g_QelGlobalData.clrThemeText, look.OnDrawButtonsListItem(&rest.cdc(), CRect(10, 0, 70, 24), FALSE));
        EXPECT_RGB(BrushColor(look.brMenuLight), rest.Pixel(65, 12));
        const BOOL bGreyGutter = c.nScheme == 1 || c.bVista;
        EXPECT_EQ(bGreyGutter, rest.Pixel(1, 12) == RGB(241, 241, 241)) << Rgb(rest.Pixel(1, 12));
    }
}

// Rarely used menu items: under the blue scheme (asked at the call) their
// gutter is a flat light grey; under the olive scheme the 2003 gradient.
TEST_F(FlatLookChain, VS2008RarelyUsedItemsGutterUnderTheBlueScheme) {
    FakeScheme scheme;
    CQelPVisualManager2003::m_pThemeColorSource = &scheme;
    CQelPVisualManagerVS2008 look;
    for (int nScheme : {1, 2}) {
        SCOPED_TRACE(nScheme);
        scheme.nScheme = nScheme;
        DibCanvas canvas(120, 30, kUntouched);
        look.OnHighlightRarelyUsedMenuItems(&canvas.cdc(), CRect(10, 0, 110, 20));
        EXPECT_EQ(nScheme == 1, canvas.Pixel(10, 10) == RGB(225, 225, 225)) << Rgb(canvas.Pixel(10, 10));
        EXPECT_NE(kUntouched, canvas.Pixel(10, 10));
        EXPECT_EQ(kUntouched, canvas.Pixel(105, 10)) << "only the gutter";
    }
}

// With the Vista look the docking caption is a gradient from the display
// record's caption gradient colour to its caption colour, one row taller.
TEST_F(FlatLookChain, VS2008VistaDockingCaptionIsTheCaptionGradient) {
    QelGlobalData& gd = g_QelGlobalData;
    CQelPVisualManagerVS2008 look;
    look.bVistaLook = TRUE;
    gd.clrActiveCaptionGradient = RGB(200, 20, 20);
    gd.clrActiveCaption = RGB(20, 20, 200);
    gd.clrInactiveCaptionGradient = RGB(20, 200, 20);
    gd.clrInactiveCaption = RGB(200, 200, 20);
    for (BOOL bActive : {TRUE, FALSE}) {
        SCOPED_TRACE(bActive ? "active" : "inactive");
        DibCanvas canvas(40, 20, kUntouched);
        const COLORREF clrText =
            look.OnFillDockingBarCaption(&canvas.cdc(), NULL, bActive, CRect(0, 0, 40, 10), CRect());
        EXPECT_RGB(bActive ? gd.clrCaptionText : gd.clrInactiveCaptionText, clrText);
        EXPECT_NE(kUntouched, canvas.Pixel(20, 10));
        EXPECT_EQ(kUntouched, canvas.Pixel(20, 11));
        const COLORREF clrFrom = bActive ? gd.clrActiveCaptionGradient : gd.clrInactiveCaptionGradient;
        const COLORREF clrTo = bActive ? gd.clrActiveCaption : gd.clrInactiveCaption;
        auto isClose = [](COLORREF a, COLORREF b) {
            return abs(GetRValue(a) - GetRValue(b)) <= 20 && abs(GetGValue(a) - GetGValue(b)) <= 20 &&
                   abs(GetBValue(a) - GetBValue(b)) <= 20;
        };
        const COLORREF clrTop = canvas.Pixel(20, 0), clrBottom = canvas.Pixel(20, 10);
        EXPECT_TRUE((isClose(clrTop, clrFrom) && isClose(clrBottom, clrTo)) ||
                    (isClose(clrTop, clrTo) && isClose(clrBottom, clrFrom)))
            << Rgb(clrTop) << " " << Rgb(clrBottom);
    }
}

// ---------------------------------------------------------------------------
// VS2010

TEST_F(FlatLookChain, VS2010OverwritesTheModelWithItsPalette) {
    CQelPVisualManagerVS2010* pLook =
        static_cast<CQelPVisualManagerVS2010*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2010)));
    const CQelPVisualManagerVS2010& v = *pLook;
    const QelGlobalData& gd = g_QelGlobalData;

    EXPECT_EQ(RGB(240, 240, 240), gd.clrThemeFace);
    EXPECT_EQ(RGB(160, 160, 160), gd.clrThemeShadow);
    EXPECT_EQ(RGB(255, 255, 255), gd.clrThemeHilite);
    EXPECT_EQ(RGB(120, 120, 120), gd.clrThemeDkShadow);
    EXPECT_EQ(RGB(245, 245, 245), gd.clrThemeLight);

    EXPECT_EQ(RGB(255, 239, 187), v.clrHighlight);
    EXPECT_EQ(RGB(255, 232, 166), v.clrHighlightPressed);
    EXPECT_EQ(RGB(255, 232, 166), v.clrHighlightChecked);
    EXPECT_EQ(RGB(255, 232, 166), v.clrMenuBarHighlight);
    EXPECT_EQ(RGB(188, 199, 216), v.clrToolBarGradientLight);
    EXPECT_EQ(RGB(156, 170, 193), v.clrBarGradientDark);
    EXPECT_EQ(RGB(96, 114, 140), v.clrGripper);
    EXPECT_EQ(RGB(133, 145, 162), v.clrSeparator);
    EXPECT_EQ(RGB(133, 145, 162), v.clrEditBorder);
    EXPECT_EQ(RGB(149, 149, 149), v.clrMenuBorder);
    EXPECT_EQ(RGB(229, 195, 101), v.clrHighlightBorder);
    EXPECT_EQ(RGB(208, 215, 236), v.clrMenuLight);
    EXPECT_EQ(RGB(190, 195, 203), v.clrMenuSeparator);
    EXPECT_EQ(RGB(213, 220, 232), v.m_clrBarLine);
    EXPECT_EQ(RGB(62, 83, 120), v.m_clrMiniFrameCaption);
    EXPECT_EQ(RGB(77, 96, 130), v.m_clrMiniFrameBorder);
    EXPECT_EQ(RGB(255, 243, 207), v.m_clrDockCaptionGradient1);
    EXPECT_EQ(RGB(255, 251, 240), v.m_clrDockCaptionGradient2);
    EXPECT_EQ(RGB(173, 195, 232), v.m_clrSelection);
    EXPECT_EQ(RGB(202, 213, 242), v.m_clrSelectionLight);
    EXPECT_EQ(RGB(62, 83, 120), v.clrAccent);
    EXPECT_EQ(RGB(54, 73, 105), BrushColor(pLook->m_brThemeShadow));
    EXPECT_EQ(RGB(41, 57, 85), BrushColor(pLook->brStatusBar));
    EXPECT_EQ(RGB(255, 255, 255), BrushColor(pLook->m_brEditBack));
    EXPECT_EQ(RGB(188, 199, 216), BrushColor(pLook->GetDlgBackBrush(NULL)));
    EXPECT_FALSE(v.bGripperHighlight);
    EXPECT_TRUE(v.bConnectMenuToParent);

    EXPECT_EQ(RGB(140, 140, 140), pLook->GetDisabledTextColor());
    EXPECT_EQ(3, pLook->GetDockingCaptionExtraHeight());
    EXPECT_EQ(0, pLook->GetDockingTabStyle());
    EXPECT_EQ(CSize(0, 2), pLook->GetButtonExtraBorder());
    EXPECT_EQ(CRect(4, 2, 0, 3), pLook->GetMenuButtonMargins());
    EXPECT_EQ(RGB(73, 100, 143), pLook->GetMDIClientBackColor(NULL));
    EXPECT_EQ(RGB(120, 120, 120), pLook->GetGridGroupByBoxLineColor());
    EXPECT_TRUE(pLook->UsesOwnerDrawSeparator(NULL));
    EXPECT_TRUE(CQelPVisualManager2003::bKeepColorScheme);
}

// The VS2010 line hands out no control-colour brush: a caller keeps its own
// default instead of a handle that is no brush.
TEST_F(FlatLookChain, VS2010LineHandsOutNoControlColourBrush) {
    for (CRuntimeClass* pClass : {RUNTIME_CLASS(CQelPVisualManagerVS2010), RUNTIME_CLASS(CQelPVisualManager2016)}) {
        CQelPVisualManager* pLook = Install(pClass);
        ASSERT_TRUE(pLook != NULL);
        EXPECT_TRUE(pLook->GetCtlColorBrush() == NULL) << pClass->m_lpszClassName;
        CQelPVisualManager::DestroyInstance();
    }
}

TEST_F(FlatLookChain, VS2010AtEightBitsDropsOnlyTheDialogBrush) {
    ScopedDisplay display(8, FALSE);
    CQelPVisualManagerVS2010 look;
    EXPECT_TRUE(look.brDialogBack.GetSafeHandle() == NULL);
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), g_QelGlobalData.clrThemeFace);
    EXPECT_FALSE(look.UsesOwnerDrawSeparator(NULL));
}

TEST_F(FlatLookChain, VS2010RampRunsFromBlueToNearBlackByItsFormula) {
    // The formula at band 63 gives RGB(32, 44, 66); that is the top colour.
    EXPECT_EQ(RGB(73, 100, 143), CQelPVisualManagerVS2010::PatternBandColor(0));
    EXPECT_EQ(RGB(32, 44, 66), CQelPVisualManagerVS2010::PatternBandColor(63));

    CQelPVisualManagerVS2010 look;
    DibCanvas canvas(8, 64, RGB(255, 0, 255));
    CDC* pDC = CDC::FromHandle(canvas.dc());
    look.OnFillPatternBackground(pDC, CRect(0, 0, 8, 64), NULL);

    // One band per row: row y shows band 63 - y between the dark blue dots.
    for (int y = 0; y < 64; y++) {
        const COLORREF clrBand = CQelPVisualManagerVS2010::PatternBandColor(63 - y);
        int nBand = 0, nDots = 0;
        for (int x = 0; x < 8; x++) {
            const COLORREF clr = canvas.Pixel(x, y);
            if (clr == clrBand)
                nBand++;
            else if (clr == RGB(54, 73, 105))
                nDots++;
        }
        EXPECT_EQ(8, nBand + nDots) << "row " << y;
        EXPECT_EQ(6, nBand) << "row " << y;
    }
    // The device context keeps the colours of the last band painted (the
    // top one) and of the pattern's dots.
    EXPECT_EQ(CQelPVisualManagerVS2010::PatternBandColor(63), pDC->GetBkColor());
    EXPECT_EQ(RGB(54, 73, 105), pDC->GetTextColor());
}

TEST_F(FlatLookChain, VS2010RampOverAShortRectangleKeepsItsPlaceInTheRamp) {
    CQelPVisualManagerVS2010 look;
    DibCanvas canvas(8, 10, RGB(255, 0, 255));
    CDC* pDC = CDC::FromHandle(canvas.dc());
    look.OnFillPatternBackground(pDC, CRect(0, 0, 8, 10), NULL);
    // 64 bands over ten rows: most bands are empty; the bottom row is the
    // first band that reaches a whole pixel (band 6), the top row band 63.
    struct Row {
        int y, nBand;
    };
    const Row rows[] = {{9, 6}, {0, 63}};
    for (const Row& r : rows) {
        int nBandPixels = 0;
        for (int x = 0; x < 8; x++)
            nBandPixels += canvas.Pixel(x, r.y) == CQelPVisualManagerVS2010::PatternBandColor(r.nBand);
        EXPECT_EQ(6, nBandPixels) << "row " << r.y;
    }
}

TEST_F(FlatLookChain, ConstructionEndsInOneFullUpdate) {
    CQelPVisualManagerVS2010 look;
    const COLORREF before[] = {look.clrHighlight,
                               look.clrToolBarGradientMedium,
                               look.clrBarShade,
                               look.clrTaskPaneGradientDark,
                               look.clrGridSortArrow,
                               look.clrMenuBorder,
                               g_QelGlobalData.clrThemeFace,
                               BrushColor(look.brMenuItemPressed)};
    look.OnUpdateSystemColors();
    const COLORREF after[] = {look.clrHighlight,
                              look.clrToolBarGradientMedium,
                              look.clrBarShade,
                              look.clrTaskPaneGradientDark,
                              look.clrGridSortArrow,
                              look.clrMenuBorder,
                              g_QelGlobalData.clrThemeFace,
                              BrushColor(look.brMenuItemPressed)};
    for (size_t i = 0; i < sizeof(before) / sizeof(before[0]); i++) EXPECT_EQ(before[i], after[i]) << "value " << i;
    EXPECT_TRUE(CQelPVisualManager2003::bKeepColorScheme);
}

TEST_F(FlatLookChain, RebuildingTheColoursKeepsTheGdiObjectCount) {
    CQelPVisualManagerVS2010 look;
    ExpectRebuildsKeepGdiObjects(look, 100);
}

namespace {

// The 2003 look over a played visual style: no style (-1), another style (0),
// blue on Vista, blue before Vista, olive and silver; the last rows are the
// display record's theme colours the look writes.
const PaletteRow<CQelPVisualManager2003, 6> k2003Palettes[] = {
    {MEMBER_COLOR(CQelPVisualManager2003, clrToolBarGradientDark),
     {RGB(225, 220, 194), RGB(225, 220, 194), RGB(134, 173, 231), RGB(134, 173, 231), RGB(58, 127, 236),
      RGB(75, 132, 219)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrBarGradientDark),
     {RGB(239, 237, 220), RGB(239, 237, 220), RGB(159, 191, 240), RGB(159, 191, 240), RGB(175, 197, 217),
      RGB(58, 127, 236)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrToolBarGradientLight),
     {RGB(255, 255, 254), RGB(255, 255, 254), RGB(227, 237, 255), RGB(227, 237, 255), RGB(177, 207, 255),
      RGB(203, 223, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrBarGradientLight),
     {RGB(255, 255, 254), RGB(255, 255, 254), RGB(227, 237, 255), RGB(227, 237, 255), RGB(227, 237, 255),
      RGB(227, 237, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrToolBarGradientVertLight),
     {RGB(255, 255, 254), RGB(255, 255, 254), RGB(227, 237, 255), RGB(227, 237, 255), RGB(177, 207, 255),
      RGB(203, 223, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrToolBarGradientVertDark),
     {RGB(220, 215, 190), RGB(220, 215, 190), RGB(131, 169, 226), RGB(131, 169, 226), RGB(56, 124, 231),
      RGB(73, 129, 214)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrMenuBarHighlight),
     {RGB(255, 255, 255), RGB(255, 255, 255), RGB(252, 230, 186), RGB(112, 112, 221), RGB(112, 112, 221),
      RGB(112, 112, 221)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrHighlightGradientLight),
     {RGB(193, 224, 253), RGB(193, 224, 253), RGB(248, 230, 213), RGB(153, 141, 226), RGB(153, 141, 226),
      RGB(153, 141, 226)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrHighlightGradientDark),
     {RGB(167, 194, 220), RGB(167, 194, 220), RGB(250, 199, 97), RGB(55, 56, 208), RGB(55, 56, 208), RGB(55, 56, 208)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrHighlightDnGradientLight),
     {RGB(231, 255, 255), RGB(231, 255, 255), RGB(229, 125, 70), RGB(99, 50, 194), RGB(99, 50, 194), RGB(99, 50, 194)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrHighlightDnGradientDark),
     {RGB(167, 194, 220), RGB(167, 194, 220), RGB(250, 199, 97), RGB(55, 56, 208), RGB(55, 56, 208), RGB(55, 56, 208)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrHighlightCheckedGradientDark),
     {RGB(167, 194, 220), RGB(167, 194, 220), RGB(250, 199, 97), RGB(55, 56, 208), RGB(55, 56, 208), RGB(55, 56, 208)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrHighlightCheckedGradientLight),
     {RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 150, 84), RGB(118, 60, 232), RGB(118, 60, 232),
      RGB(118, 60, 232)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrCustomizeButtonGradientDark),
     {RGB(172, 168, 153), RGB(172, 168, 153), RGB(7, 57, 142), RGB(30, 90, 150), RGB(30, 57, 124), RGB(7, 57, 142)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrCustomizeButtonGradientLight),
     {RGB(236, 232, 214), RGB(236, 232, 214), RGB(125, 167, 236), RGB(153, 191, 232), RGB(82, 151, 212),
      RGB(28, 92, 197)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrToolBarBottomLine),
     {RGB(168, 165, 145), RGB(168, 165, 145), RGB(67, 86, 115), RGB(67, 86, 115), RGB(29, 63, 118), RGB(60, 105, 175)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrBarShade),
     {RGB(241, 239, 226), RGB(241, 239, 226), RGB(208, 218, 234), RGB(208, 218, 234), RGB(162, 190, 234),
      RGB(186, 205, 234)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrGripper),
     {RGB(172, 168, 153), RGB(172, 168, 153), RGB(52, 67, 90), RGB(52, 67, 90), RGB(22, 49, 92), RGB(29, 51, 85)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrHighlightBorder),
     {RGB(48, 150, 250), RGB(48, 150, 250), RGB(52, 67, 90), RGB(52, 67, 90), RGB(22, 49, 92), RGB(29, 51, 85)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrMenuBorder),
     {RGB(129, 128, 118), RGB(129, 128, 118), RGB(39, 84, 157), RGB(39, 84, 157), RGB(39, 84, 157), RGB(39, 84, 157)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrDarkGradientDark),
     {RGB(113, 111, 100), RGB(113, 111, 100), RGB(7, 57, 142), RGB(30, 90, 150), RGB(30, 57, 124), RGB(7, 57, 142)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrDarkGradientLight),
     {RGB(172, 168, 153), RGB(172, 168, 153), RGB(125, 167, 236), RGB(153, 191, 232), RGB(82, 151, 212),
      RGB(28, 92, 197)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrPlannerCaptionFill),
     {RGB(193, 224, 253), RGB(193, 224, 253), RGB(249, 203, 95), RGB(249, 203, 95), RGB(249, 203, 95),
      RGB(249, 203, 95)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrPlannerCaptionBorder),
     {RGB(48, 150, 250), RGB(48, 150, 250), RGB(187, 85, 3), RGB(187, 85, 3), RGB(187, 85, 3), RGB(187, 85, 3)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrMenuLight),
     {RGB(252, 251, 249), RGB(252, 251, 249), RGB(245, 245, 245), RGB(245, 245, 245), RGB(245, 245, 245),
      RGB(245, 245, 245)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrToolBarGradientMedium),
     {RGB(255, 244, 205), RGB(255, 244, 205), RGB(170, 204, 255), RGB(170, 204, 255), RGB(116, 171, 254),
      RGB(141, 186, 255)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrTaskPaneGradientDark),
     {RGB(239, 237, 220), RGB(239, 237, 220), RGB(159, 191, 240), RGB(80, 50, 99), RGB(80, 50, 99), RGB(80, 50, 99)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrTaskPaneGradientLight),
     {RGB(255, 255, 254), RGB(255, 255, 254), RGB(227, 237, 255), RGB(80, 50, 90), RGB(80, 50, 90), RGB(80, 50, 90)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrTaskGroupCaptionDark),
     {RGB(239, 237, 220), RGB(239, 237, 220), RGB(115, 50, 18), RGB(115, 50, 18), RGB(115, 50, 18), RGB(115, 50, 18)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrTaskGroupCaptionLight),
     {RGB(255, 255, 254), RGB(255, 255, 254), RGB(115, 50, 9), RGB(115, 50, 9), RGB(115, 50, 9), RGB(115, 50, 9)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrTaskGroupCaptionSpecDark),
     {RGB(215, 210, 191), RGB(215, 210, 191), RGB(134, 173, 231), RGB(164, 50, 18), RGB(164, 50, 18),
      RGB(164, 50, 18)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrTaskGroupCaptionSpecLight),
     {RGB(236, 232, 214), RGB(236, 232, 214), RGB(227, 237, 255), RGB(115, 50, 18), RGB(115, 50, 18),
      RGB(115, 50, 18)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrTaskGroupAreaLight),
     {RGB(255, 255, 254), RGB(255, 255, 254), RGB(115, 50, 18), RGB(115, 50, 18), RGB(115, 50, 18), RGB(115, 50, 18)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrTaskGroupAreaDark),
     {RGB(255, 255, 254), RGB(255, 255, 254), RGB(115, 50, 18), RGB(115, 50, 18), RGB(115, 50, 18), RGB(115, 50, 18)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrTaskGroupAreaSpecLight),
     {RGB(255, 255, 254), RGB(255, 255, 254), RGB(143, 50, 189), RGB(143, 50, 189), RGB(143, 50, 189),
      RGB(143, 50, 189)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrTaskGroupAreaSpecDark),
     {RGB(255, 255, 254), RGB(255, 255, 254), RGB(143, 50, 189), RGB(143, 50, 189), RGB(143, 50, 189),
      RGB(143, 50, 189)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrTaskGroupBorder),
     {RGB(255, 255, 254), RGB(255, 255, 254), RGB(115, 50, 9), RGB(115, 50, 9), RGB(115, 50, 9), RGB(115, 50, 9)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrScrollButtonFace),
     {RGB(239, 237, 220), RGB(239, 237, 220), RGB(159, 191, 240), RGB(159, 191, 240), RGB(175, 197, 217),
      RGB(58, 127, 236)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrGridSortArrow),
     {RGB(167, 194, 220), RGB(167, 194, 220), RGB(166, 194, 221), RGB(166, 194, 221), RGB(158, 189, 221),
      RGB(163, 193, 221)}},
    {MEMBER_COLOR(CQelPVisualManager2003, clrCaptionBarBorder),
     {RGB(113, 111, 100), RGB(113, 111, 100), RGB(7, 57, 142), RGB(30, 90, 150), RGB(30, 57, 124), RGB(7, 57, 142)}},
    {MEMBER_COLOR(CQelPVisualManager2003, m_clrMenuShadowBase),
     {RGB(236, 233, 216), RGB(236, 233, 216), RGB(213, 229, 255), RGB(213, 229, 255), RGB(127, 177, 255),
      RGB(185, 207, 242)}},
    {GLOBAL_COLOR(CQelPVisualManager2003, clrThemeFace),
     {RGB(236, 233, 216), RGB(236, 233, 216), RGB(213, 229, 255), RGB(213, 229, 255), RGB(127, 177, 255),
      RGB(185, 207, 242)}},
    {GLOBAL_COLOR(CQelPVisualManager2003, clrThemeText),
     {RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0)}},
    {GLOBAL_COLOR(CQelPVisualManager2003, clrThemeShadow),
     {RGB(172, 168, 153), RGB(172, 168, 153), RGB(122, 175, 222), RGB(122, 175, 222), RGB(122, 175, 222),
      RGB(129, 144, 169)}},
    {GLOBAL_COLOR(CQelPVisualManager2003, clrThemeHilite),
     {RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(165, 230, 255),
      RGB(240, 255, 255)}},
    {GLOBAL_COLOR(CQelPVisualManager2003, clrThemeDkShadow),
     {RGB(113, 111, 100), RGB(113, 111, 100), RGB(7, 57, 142), RGB(30, 90, 150), RGB(30, 57, 124), RGB(7, 57, 142)}},
    {GLOBAL_COLOR(CQelPVisualManager2003, clrThemeLight),
     {RGB(241, 239, 226), RGB(241, 239, 226), RGB(234, 251, 255), RGB(234, 251, 255), RGB(139, 194, 255),
      RGB(203, 227, 255)}},
};

}  // namespace

TEST_F(FlatLookChain, The2003SchemesGiveTheirPinnedMemberColours) {
    struct Case {
        int nScheme;
        BOOL bVista;
        const char* pszName;
    };
    const Case cases[] = {{-1, TRUE, "no style"},          {0, TRUE, "other style"}, {1, TRUE, "blue on Vista"},
                          {1, FALSE, "blue before Vista"}, {2, TRUE, "olive"},       {3, TRUE, "silver"}};
    for (size_t i = 0; i < 6; i++) {
        ScopedVista vista(cases[i].bVista);
        FakeScheme scheme;
        scheme.nScheme = cases[i].nScheme;
        CQelPVisualManager2003::m_pThemeColorSource = &scheme;
        CQelPVisualManager2003 look;
        ExpectPaletteColumn(k2003Palettes, i, look, cases[i].pszName);
        CQelPVisualManager2003::m_pThemeColorSource = NULL;
    }
}
