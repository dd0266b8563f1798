// The VS2010 look's bar backgrounds (the menu bar gradient, the patterned
// auto-hide strips, the dark status bars, the white tool boxes) and its
// highlighted areas; and the XP look's auto-hide strip, which the VS2010
// fallback reaches.
#include "CQelPAutoHideDockBar.h"
#include "CQelPAutoHideToolBar.h"
#include "CQelPCustomizeMenuButton.h"
#include "CQelPDrawManager.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPStatusBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManagerVS2010.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelNoColor.h"

using namespace flatlook;

class FlatLookVS2010Bars : public FlatLookTest {};

// The strips that hold auto-hide buttons show the patterned ramp (the bar
// passed as the window, so the ramp lines up with the frame), not the bar
// gradient of the looks below.
TEST_F(FlatLookVS2010Bars, AutoHideStripsShowThePatternedRamp) {
    CQelPVisualManagerVS2010 look;
    CQelPAutoHideDockBar dockBar;
    CQelPAutoHideToolBar toolBar;
    const CRect rect(0, 0, 40, 64);
    CQelPBaseControlBar* bars[] = {&dockBar, &toolBar};
    for (CQelPBaseControlBar* pBar : bars) {
        DibCanvas strip(40, 64, kUntouched), ramp(40, 64, kUntouched), below(40, 64, kUntouched);
        look.OnFillBarBackground(&strip.cdc(), pBar, rect, rect, FALSE);
        look.OnFillPatternBackground(&ramp.cdc(), rect, pBar);
        look.CQelPVisualManagerVS2008::OnFillBarBackground(&below.cdc(), pBar, rect, rect, FALSE);
        EXPECT_TRUE(strip.SameColors(ramp)) << pBar->GetRuntimeClass()->m_lpszClassName;
        EXPECT_FALSE(ramp.SameColors(below)) << "the ramp is not the VS2008 bar";
        // The ramp's bottom band and the pattern's fixed dark blue.
        EXPECT_GT(strip.Count(RGB(73, 100, 143)), 0);
        EXPECT_GT(strip.Count(RGB(54, 73, 105)), 0);
    }
}

// Status bars, the ribbon's too, are the dark blue of the look.
TEST_F(FlatLookVS2010Bars, StatusBarsAreDarkBlue) {
    CQelPVisualManagerVS2010 look;
    CQelPStatusBar statusBar;
    CQelPRibbonStatusBar ribbonStatusBar;
    const CRect rect(0, 0, 50, 20);
    CQelPBaseControlBar* bars[] = {&statusBar, &ribbonStatusBar};
    for (CQelPBaseControlBar* pBar : bars) {
        DibCanvas canvas(50, 20, kUntouched);
        look.OnFillBarBackground(&canvas.cdc(), pBar, rect, rect, FALSE);
        EXPECT_EQ(50 * 20, canvas.Count(RGB(41, 57, 85))) << pBar->GetRuntimeClass()->m_lpszClassName;
    }
}

// In the XP look the auto-hide strip is the light face; at 8 bits per pixel
// the VS2010 look hands its strips to that rule.
TEST_F(FlatLookVS2010Bars, TheXPAutoHideStripIsTheLightFace) {
    CQelPAutoHideDockBar dockBar;
    const CRect rect(0, 0, 30, 30);
    {
        CQelPVisualManagerXP xp;
        DibCanvas canvas(30, 30, kUntouched);
        xp.OnFillBarBackground(&canvas.cdc(), &dockBar, rect, rect, FALSE);
        EXPECT_EQ(30 * 30, canvas.Count(BrushColor(xp.brFaceLight)));
        EXPECT_NE(BrushColor(xp.brFaceLight), g_QelGlobalData.clrBtnFace) << "not the base look's face";
    }
    ScopedDisplay display(8, FALSE);
    CQelPVisualManagerVS2010 look;
    DibCanvas canvas(30, 30, kUntouched);
    look.OnFillBarBackground(&canvas.cdc(), &dockBar, rect, rect, FALSE);
    EXPECT_EQ(30 * 30, canvas.Count(BrushColor(look.brFaceLight)));
}

// A checked toolbar item is filled with the hot colour off glass (the
// checked colour is only used on glass); a pressed one in the pressed brush.
TEST_F(FlatLookVS2010Bars, CheckedItemsTakeTheHotColourOffGlass) {
    CQelPVisualManagerVS2010 look;
    CQelPToolBar toolbar;
    CQelPToolbarButton button(100, 0, NULL, FALSE, TRUE);
    button.OnParentChanged(&toolbar);
    const CRect rect(0, 0, 20, 20);
    DibCanvas checked(20, 20, kUntouched);
    look.OnFillHighlightedArea(&checked.cdc(), rect, &look.brHighlightChecked, &button);
    EXPECT_EQ(20 * 20, checked.Count(RGB(255, 239, 187)));
    DibCanvas pressed(20, 20, kUntouched);
    look.OnFillHighlightedArea(&pressed.cdc(), rect, &look.brHighlightPressed, &button);
    EXPECT_EQ(20 * 20, pressed.Count(RGB(255, 232, 166)));
}

namespace {

// One colour of the VS2010 palette: the value the look gives it whatever the
// Windows colour scheme is.
struct PaletteEntry {
    const char* pszName;
    COLORREF (*read)(CQelPVisualManagerVS2010&);
    COLORREF clrExpected;
};

#define VS2010_MEMBER(member, r, g, b) \
    { \
#member, [](CQelPVisualManagerVS2010 & v) -> COLORREF { return v.member; }, RGB(r, g, b) \
    }
#define VS2010_BRUSH(member, r, g, b) \
    { \
#member, [](CQelPVisualManagerVS2010 & v) -> COLORREF { return BrushColor(v.member); }, RGB(r, g, b) \
    }

const PaletteEntry kVS2010Palette[] = {
    // The look's own fields.
    VS2010_MEMBER(clrActiveGradientStart, 255, 243, 207),
    VS2010_MEMBER(clrActiveGradientMiddle, 255, 251, 240),
    VS2010_MEMBER(clrActiveGradientEnd, 255, 236, 181),
    VS2010_MEMBER(clrLightFace, 233, 236, 238),
    VS2010_BRUSH(brLightFace, 233, 236, 238),
    VS2010_BRUSH(brStatusBar, 41, 57, 85),
    VS2010_MEMBER(clrMenuBarGradientDark, 174, 185, 205),
    VS2010_MEMBER(clrMenuBarGradientLight, 202, 211, 226),
    VS2010_MEMBER(clrInactiveTabGradientDark, 76, 92, 116),
    VS2010_MEMBER(clrInactiveTabGradientLight, 107, 117, 121),
    VS2010_MEMBER(clrEditBorder, 133, 145, 162),
    VS2010_MEMBER(clrEditBorderDisabled, 164, 173, 186),
    VS2010_MEMBER(clrComboFill, 241, 243, 248),
    VS2010_MEMBER(clrComboFillDisabled, 213, 220, 232),
    VS2010_BRUSH(brComboFillDisabled, 213, 220, 232),
    VS2010_BRUSH(brWhite, 255, 255, 255),
    VS2010_MEMBER(clrCaptionGradientDark, 62, 83, 120),
    VS2010_MEMBER(clrCaptionGradientLight, 77, 96, 130),
    VS2010_BRUSH(brDialogBack, 188, 199, 216),
    VS2010_BRUSH(brGridSelection, 173, 195, 232),
    VS2010_MEMBER(clrGridSelectionText, 0, 0, 0),
    VS2010_BRUSH(brGridSelectionInactive, 202, 213, 242),
    VS2010_MEMBER(clrGridSelectionInactiveText, 0, 0, 0),
    VS2010_BRUSH(brAutoHideButton, 75, 94, 129),
    VS2010_MEMBER(clrMenuGradientEnd, 233, 236, 238),
    // The XP highlight and menu colours.
    VS2010_MEMBER(clrHighlight, 255, 239, 187),
    VS2010_BRUSH(brHighlight, 255, 239, 187),
    VS2010_MEMBER(clrHighlightPressed, 255, 232, 166),
    VS2010_BRUSH(brHighlightPressed, 255, 232, 166),
    VS2010_MEMBER(clrHighlightChecked, 255, 232, 166),
    VS2010_BRUSH(brHighlightChecked, 255, 232, 166),
    VS2010_MEMBER(clrMenuLight, 208, 215, 236),
    VS2010_BRUSH(brMenuLight, 208, 215, 236),
    VS2010_MEMBER(clrHighlightBorder, 229, 195, 101),
    VS2010_MEMBER(clrPressedButtonBorder, 229, 195, 101),
    VS2010_MEMBER(clrSeparator, 133, 145, 162),
    VS2010_MEMBER(clrMenuBorder, 149, 149, 149),
    VS2010_MEMBER(clrMenuSeparator, 190, 195, 203),
    VS2010_BRUSH(brBarBackground, 188, 199, 216),
    // The 2003 highlight and bar colours.
    VS2010_MEMBER(clrMenuBarHighlight, 255, 232, 166),
    VS2010_MEMBER(clrHighlightGradientLight, 255, 250, 235),
    VS2010_MEMBER(clrHighlightGradientDark, 255, 236, 181),
    VS2010_MEMBER(clrHighlightDnGradientDark, 255, 250, 235),
    VS2010_MEMBER(clrHighlightDnGradientLight, 255, 250, 235),
    VS2010_MEMBER(clrToolBarGradientLight, 188, 199, 216),
    VS2010_MEMBER(clrToolBarGradientDark, 188, 199, 216),
    VS2010_MEMBER(clrToolBarGradientVertLight, 188, 199, 216),
    VS2010_MEMBER(clrToolBarGradientVertDark, 188, 199, 216),
    VS2010_MEMBER(clrBarGradientLight, 156, 170, 193),
    VS2010_MEMBER(clrBarGradientDark, 156, 170, 193),
    VS2010_MEMBER(clrCustomizeButtonGradientDark, 213, 220, 232),
    VS2010_MEMBER(clrCustomizeButtonGradientLight, 213, 220, 232),
    VS2010_MEMBER(clrToolBarBottomLine, 213, 220, 232),
    VS2010_BRUSH(brToolBarGradientLight, 188, 199, 216),
    VS2010_MEMBER(clrGripper, 96, 114, 140),
    VS2010_MEMBER(clrDarkGradientDark, 62, 83, 120),
    VS2010_MEMBER(clrDarkGradientLight, 77, 96, 130),
    // The VS2005 brushes.
    VS2010_BRUSH(brMenuItemPressed, 255, 252, 244),
    // The base manager's selection colours and the dialog buttons area.
    VS2010_MEMBER(m_clrSelection, 173, 195, 232),
    VS2010_MEMBER(m_clrSelectionText, 0, 0, 0),
    VS2010_MEMBER(m_clrSelectionLight, 202, 213, 242),
    VS2010_MEMBER(m_clrSelectionTextLight, 0, 0, 0),
    VS2010_MEMBER(clrAccent, 62, 83, 120),
    VS2010_BRUSH(m_brThemeShadow, 54, 73, 105),
};

}  // namespace

// The VS2010 palette is fixed: under the default mixing and under each
// Windows colour scheme every colour it names is the same.
TEST_F(FlatLookVS2010Bars, PaletteIsTheSameUnderEveryWindowsScheme) {
    class Scheme : public QelThemeColorSource {
    public:
        int nScheme = -1;
        int GetColorScheme() override { return nScheme; }
        BOOL IsThemeOpen(ThemeClass) override { return TRUE; }
        BOOL GetThemeColor(ThemeClass, int nPart, int nState, int, COLORREF& clr) override {
            clr = RGB(30 + nPart * 9, 60 + nState * 11, 150);
            return TRUE;
        }
        COLORREF GetThemeSysColor(ThemeClass, int nIndex) override { return ::GetSysColor(nIndex); }
    } scheme;
    for (int nScheme : {-1, 0, 1, 2, 3}) {
        scheme.nScheme = nScheme;
        CQelPVisualManager2003::m_pThemeColorSource = nScheme >= 0 ? &scheme : NULL;
        CQelPVisualManagerVS2010 look;
        for (const PaletteEntry& e : kVS2010Palette)
            EXPECT_EQ(Rgb(e.clrExpected), Rgb(e.read(look))) << e.pszName << ", scheme " << nScheme;
        // The menu button dropped down is the XP bar colour; the toolbar's
        // middle colour the mixture of its two (equal) gradient colours.
        EXPECT_EQ(look.clrBarBackground, BrushColor(look.brMenuButtonDropped)) << "scheme " << nScheme;
        EXPECT_EQ(CQelPDrawManager::MixColorsWeighted(RGB(188, 199, 216), RGB(188, 199, 216), 0.92, 1, 1),
                  look.clrToolBarGradientMedium);
        // The theme colours of the display record are the fixed greys. A
        // scheme that stays themed through the VS2005 set-up (silver) has the
        // 2003 set-up then give the dark shadow the scheme's customize-button
        // colour, so the two shadows are checked where no scheme is themed.
        const QelGlobalData& gd = g_QelGlobalData;
        EXPECT_EQ(RGB(240, 240, 240), gd.clrThemeFace);
        EXPECT_EQ(RGB(240, 240, 240), BrushColor(const_cast<CBrush&>(gd.brThemeFace)));
        EXPECT_EQ(RGB(255, 255, 255), gd.clrThemeHilite);
        EXPECT_EQ(RGB(245, 245, 245), gd.clrThemeLight);
        if (nScheme < 2) {
            EXPECT_EQ(RGB(160, 160, 160), gd.clrThemeShadow) << "scheme " << nScheme;
            EXPECT_EQ(RGB(120, 120, 120), gd.clrThemeDkShadow) << "scheme " << nScheme;
        }
        CQelPVisualManager2003::m_pThemeColorSource = NULL;
    }
}

// A highlighted menu item is narrowed by two pixels on each side, except an
// item of a quick customize list, which keeps the menu's full width.
TEST_F(FlatLookVS2010Bars, AQuickCustomizeItemIsHighlightedAcrossTheFullWidth) {
    CQelPVisualManagerVS2010* pLook =
        static_cast<CQelPVisualManagerVS2010*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2010)));
    ASSERT_TRUE(pLook != NULL);
    const CRect rect(0, 0, 60, 20);
    CQelPToolbarMenuButton item(101, NULL, -1, _T("Item"));
    CQelPCustomizeMenuButton customize(102, NULL, -1, _T("Customize"));
    DibCanvas narrow(60, 20, kUntouched), full(60, 20, kUntouched);
    COLORREF clrText = QelNoColor;
    pLook->OnHighlightMenuItem(&narrow.cdc(), &item, rect, clrText);
    pLook->OnHighlightMenuItem(&full.cdc(), &customize, rect, clrText);
    EXPECT_RGB(kUntouched, narrow.Pixel(1, 10)) << "two pixels left free";
    EXPECT_NE(Rgb(kUntouched), Rgb(narrow.Pixel(2, 10)));
    EXPECT_NE(Rgb(kUntouched), Rgb(full.Pixel(0, 10))) << "the full width";
    EXPECT_NE(Rgb(kUntouched), Rgb(full.Pixel(59, 10)));
}

// Toolbar button text: grayed for a disabled button outside customize mode;
// in customize mode only a button that cannot be customized is grayed, a
// disabled one that can be is not.
TEST_F(FlatLookVS2010Bars, ButtonTextInCustomizeModeFollowsTheEditableQuery) {
    CQelPVisualManagerVS2010* pLook =
        static_cast<CQelPVisualManagerVS2010*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2010)));
    ASSERT_TRUE(pLook != NULL);
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPToolbarButton disabled(101, -1, _T("Disabled"));
    disabled.m_nStyle |= TBBS_DISABLED;
    ASSERT_TRUE(disabled.IsCustomizable());
    const auto state = CQelPVisualManager::ButtonsIsRegular;
    EXPECT_RGB(gd.clrGrayedText, pLook->GetToolbarButtonTextColor(&disabled, state));
    CWnd* pSaved = QelCustomizeMode;
    CWnd sheet;
    QelCustomizeMode = &sheet;
    const COLORREF clrInCustomize = pLook->GetToolbarButtonTextColor(&disabled, state);
    QelCustomizeMode = pSaved;
    EXPECT_RGB(gd.clrBtnText, clrInCustomize) << "editable: not grayed in customize mode";
    ASSERT_NE(gd.clrBtnText, gd.clrGrayedText);
}
