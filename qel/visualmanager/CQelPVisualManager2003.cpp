// CQelPVisualManager2003: construction, the colour model built from the
// Windows colour scheme (slot 14), the display record's theme colours
// (slot 498) and the small queries. Bars, menus and toolbar buttons are
// drawn in CQelPVisualManager2003Bars.cpp, the standard controls in
// CQelPVisualManager2003Controls.cpp, tabs, grids, the planner, the tasks
// pane and the ribbon in the files named after them.
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPVisualManager2003.h"
#include "QelGlobalData.h"
#include "QelLookColors.h"
#include "QelNoColor.h"
#include "QelPlannerLookParts.h"
#include "QelThemeParts.h"
#include "QelVisualManagerRecords.h"

IMPLEMENT_DYNCREATE(CQelPVisualManager2003, CQelPVisualManagerXP)

BOOL CQelPVisualManager2003::bUseGlobalScheme = TRUE;
BOOL CQelPVisualManager2003::bStatusBarLook = TRUE;
BOOL CQelPVisualManager2003::bKeepColorScheme = TRUE;
QelThemeColorSource* CQelPVisualManager2003::m_pThemeColorSource = NULL;

using namespace QelLookColors;

namespace {

// How one bar colour is mixed from the scheme's base colour B: B weighted
// against one of the visual style's system colours, the mixture's lightness
// scaled; a system colour of -1 takes B at 120 % instead.
struct BarMix {
    int nSysColor;        // COLOR_* index of the style's colour; -1: B at 120 %
    double dblLightness;  // lightness scale of the mixture
    int nWeightBase;      // weight of B
    int nWeightSys;       // weight of the system colour
};

// The four bar colours of a scheme, in the order of BarGradientTargets.
struct SchemeBars {
    BarMix mixes[4];
};

// Indexed by the scheme in use: 0 the default mixing (also for no visual
// style and any other style), 1 blue, 2 olive, 3 silver.
const SchemeBars kSchemeBars[] = {
    {{{COLOR_BTNFACE, 0.93, 2, 1}, {COLOR_3DLIGHT, 0.99, 2, 1}, {COLOR_WINDOW, 1.0, 1, 4}, {COLOR_WINDOW, 1.0, 1, 4}}},
    {{{COLOR_BTNFACE, 0.93, 2, 1},
      {COLOR_3DLIGHT, 0.99, 2, 1},
      {COLOR_WINDOW, 1.03, 1, 1},
      {COLOR_WINDOW, 1.03, 1, 1}}},
    {{{-1, 0.0, 0, 0}, {COLOR_BTNFACE, 0.87, 1, 3}, {COLOR_WINDOW, 1.0, 2, 1}, {COLOR_WINDOW, 1.03, 1, 1}}},
    {{{COLOR_BTNFACE, 0.75, 2, 1}, {-1, 0.0, 0, 0}, {COLOR_BTNHIGHLIGHT, 0.98, 1, 1}, {COLOR_WINDOW, 1.03, 1, 1}}},
};

// What a themed scheme fixes of the highlight colours.
struct ThemedScheme {
    BOOL bCustomizeFromBorderHint;      // customize button mixed from the button border hint and B
    double dblCustomizeLightLightness;  // otherwise: lightness of its light colour over the dark one
    BOOL bShadowFromDefaultedButton;    // theme shadow mixed from the defaulted button's accent and B
    int nBottomLinePercent;             // toolbar bottom line: the dark toolbar colour at this %
};

// Indexed by the scheme less one: blue, olive, silver.
const ThemedScheme kThemedSchemes[] = {
    {FALSE, 1.61, TRUE, 50},
    {TRUE, 0.0, TRUE, 50},
    {FALSE, 1.0, FALSE, 80},
};

}  // namespace

CQelPVisualManager2003::CQelPVisualManager2003() {
    nWindowsColorScheme = -1;
    clrBarGradientDark = clrBarGradientLight = QelNoColor;
    clrToolBarGradientDark = clrToolBarGradientLight = clrToolBarGradientMedium = QelNoColor;
    clrToolBarGradientVertLight = clrToolBarGradientVertDark = QelNoColor;
    clrCustomizeButtonGradientDark = clrCustomizeButtonGradientLight = QelNoColor;
    clrToolBarBottomLine = clrBarShade = clrMenuBarHighlight = QelNoColor;
    clrHighlightGradientLight = clrHighlightGradientDark = QelNoColor;
    clrHighlightDnGradientLight = clrHighlightDnGradientDark = QelNoColor;
    clrHighlightCheckedGradientDark = clrHighlightCheckedGradientLight = QelNoColor;
    clrGripper = clrDarkGradientLight = clrDarkGradientDark = QelNoColor;
    clrTaskPaneGradientDark = clrTaskPaneGradientLight = QelNoColor;
    clrTaskGroupCaptionDark = clrTaskGroupCaptionLight = QelNoColor;
    clrTaskGroupCaptionSpecDark = clrTaskGroupCaptionSpecLight = QelNoColor;
    clrTaskGroupAreaLight = clrTaskGroupAreaDark = QelNoColor;
    clrTaskGroupAreaSpecLight = clrTaskGroupAreaSpecDark = clrTaskGroupBorder = QelNoColor;
    clrGridSortArrow = clrPlannerCaptionFill = clrPlannerCaptionBorder = QelNoColor;
    clrPlannerDefaultBack = RGB(255, 255, 0);
    clrCaptionBarBorder = QelNoColor;
    m_clrBarGradient1 = m_clrBarGradient2 = m_clrBarGradient3 = m_clrBarGradient4 = QelNoColor;
    m_clrBarGradientHilite = QelNoColor;
    m_clrHotGradient1 = m_clrHotGradient2 = m_clrHotGradient3 = QelNoColor;
    m_clrHotGradient4 = m_clrHotGradient5 = QelNoColor;
    m_clrPaneBack = m_clrTabAreaBorder = QelNoColor;
    bThemedColorScheme = FALSE;

    m_nMenuShadowDepth = 3;
    // Images keep the plain look: no shadow under hot images, no fading,
    // embossed when disabled.
    m_bImageShadowOnHighlight = FALSE;
    m_bFadeInactiveImages = FALSE;
    m_bEmbossDisabledImages = TRUE;

    m_nVertMargin = g_QelGlobalUtils.ScaleByDPI(8);
    m_nHorzMargin = g_QelGlobalUtils.ScaleByDPI(8);
    m_nGroupVertOffset = g_QelGlobalUtils.ScaleByDPI(8);
    m_nGroupCaptionHeight = g_QelGlobalUtils.ScaleByDPI(18);
    m_nGroupCaptionHorzOffset = g_QelGlobalUtils.ScaleByDPI(3);
    m_nGroupCaptionVertOffset = g_QelGlobalUtils.ScaleByDPI(3);
    m_nTasksIconHorzOffset = g_QelGlobalUtils.ScaleByDPI(8);
    m_nTasksIconVertOffset = g_QelGlobalUtils.ScaleByDPI(5);
    m_nTaskVertOffset = g_QelGlobalUtils.ScaleByDPI(4);

    bGripperHighlight = TRUE;
    bTabGradient = TRUE;

    CQelPVisualManager2003::OnUpdateSystemColors();
}

CQelPVisualManager2003::~CQelPVisualManager2003() {}

// ---------------------------------------------------------------------------
// The visual style

HTHEME CQelPVisualManager2003::ThemeHandle(QelThemeColorSource::ThemeClass nClass) const {
    switch (nClass) {
    case QelThemeColorSource::Window: return m_hThemeWindow;
    case QelThemeColorSource::Button: return m_hThemeButton;
    case QelThemeColorSource::ExplorerBar: return m_hThemeExplorerBar;
    case QelThemeColorSource::ComboBox: return m_hThemeComboBox;
    case QelThemeColorSource::Tab: return m_hThemeTab;
    case QelThemeColorSource::Header: return m_hThemeHeader;
    }
    return NULL;
}

int CQelPVisualManager2003::AskColorScheme() {
    if (m_pThemeColorSource != NULL) return m_pThemeColorSource->GetColorScheme();
    return GetStandardWindowsTheme();
}

BOOL CQelPVisualManager2003::IsMainWindowThemed() {
    if (m_pThemeColorSource != NULL) return m_pThemeColorSource->IsMainWindowThemed();
    if (m_pfGetWindowTheme == NULL) return FALSE;
    CWnd* pMainWnd = AfxGetMainWnd();
    return pMainWnd != NULL && pMainWnd->GetSafeHwnd() != NULL && m_pfGetWindowTheme(pMainWnd->GetSafeHwnd()) != NULL;
}

BOOL CQelPVisualManager2003::IsThemeClassOpen(QelThemeColorSource::ThemeClass nClass) {
    if (m_pThemeColorSource != NULL) return m_pThemeColorSource->IsThemeOpen(nClass);
    return ThemeHandle(nClass) != NULL;
}

BOOL CQelPVisualManager2003::ThemeColor(QelThemeColorSource::ThemeClass nClass, int nPart, int nState, int nProp,
                                        COLORREF& clr) {
    if (m_pThemeColorSource != NULL) {
        if (!m_pThemeColorSource->IsThemeOpen(nClass)) return FALSE;
        COLORREF clrValue = 0;
        if (!m_pThemeColorSource->GetThemeColor(nClass, nPart, nState, nProp, clrValue)) return FALSE;
        clr = clrValue;
        return TRUE;
    }
    HTHEME hTheme = ThemeHandle(nClass);
    if (hTheme == NULL || m_pfGetThemeColor == NULL) return FALSE;
    COLORREF clrValue = 0;
    if (FAILED(m_pfGetThemeColor(hTheme, nPart, nState, nProp, &clrValue))) return FALSE;
    clr = clrValue;
    return TRUE;
}

COLORREF CQelPVisualManager2003::ThemeSysColor(QelThemeColorSource::ThemeClass nClass, int nIndex) {
    if (m_pThemeColorSource != NULL) {
        if (m_pThemeColorSource->IsThemeOpen(nClass)) return m_pThemeColorSource->GetThemeSysColor(nClass, nIndex);
        return ::GetSysColor(nIndex);
    }
    HTHEME hTheme = ThemeHandle(nClass);
    if (hTheme != NULL && m_pfGetThemeSysColor != NULL) return m_pfGetThemeSysColor(hTheme, nIndex);
    return ::GetSysColor(nIndex);
}

// ---------------------------------------------------------------------------
// Slot 14

void CQelPVisualManager2003::OnUpdateSystemColors() {
    const QelGlobalData& gd = g_QelGlobalData;

    OpenThemes();
    nWindowsColorScheme = FindColorScheme();
    bThemedColorScheme = nWindowsColorScheme >= 1 && nWindowsColorScheme <= 3;

    UpdateThemeFaceColors();
    CQelPVisualManagerXP::OnUpdateSystemColors();

    if (!IsFlatColorDisplay()) {
        UpdateLowColorModel();
        return;
    }

    const COLORREF B = GetSchemeBaseColor();
    UpdateBarGradients(B);

    COLORREF clrSeparatorLine;  // the separator pen's colour
    COLORREF clrPlannerBorder;  // the planner caption border
    if (bThemedColorScheme)
        UpdateThemedHighlights(B, clrSeparatorLine, clrPlannerBorder);
    else
        UpdatePlainHighlights(clrSeparatorLine, clrPlannerBorder);

    // Common part.
    clrHighlightDnGradientDark = clrHighlightCheckedGradientDark = clrHighlightGradientDark;
    clrHighlightCheckedGradientLight = Pct(clrHighlightDnGradientLight, 120);
    MakeSolidBrush(brBarBackground, clrToolBarGradientLight);
    MakeSolidPen(penSeparatorLight, gd.clrThemeHilite);
    MakeSolidBrush(brBarFace, gd.clrThemeFace);
    MakeSolidBrush(brToolBarGradientLight, clrToolBarGradientLight);
    MakeSolidPen(penSeparator, clrSeparatorLine);
    m_clrMenuShadowBase = gd.clrThemeFace;
    clrToolBarGradientMedium = Mix(clrToolBarGradientDark, clrToolBarGradientLight, 0.92, 1, 1);
    MakeSolidPen(penBottomLine, clrToolBarBottomLine);

    UpdateTasksPaneColors();

    MakeSolidPen(penTaskGroupBorder, clrTaskGroupBorder);
    clrTaskHotText = gd.clrHilite;
    MakeSolidPen(penGridExpandBoxLight, Pct(clrToolBarBottomLine, 210));
    MakeSolidPen(penGridExpandBoxDark, Pct(clrToolBarBottomLine, 75));
    clrPlannerDefaultBack = RGB(255, 255, 213);
    clrPlannerCaptionBorder = clrPlannerBorder;
    MakeSolidPen(penPlannerCaptionBorder, clrPlannerCaptionBorder);
    clrScrollButtonFace = clrBarGradientDark;
    clrGridSortArrow = clrHighlightPressed;
    clrCaptionBarBorder = gd.clrThemeDkShadow;

    // The flat looks' bar and hot colours start as this look's gradients.
    m_clrBarGradient1 = clrBarGradientDark;
    m_clrBarGradient2 = clrBarGradientLight;
    m_clrBarGradient3 = clrToolBarGradientDark;
    m_clrBarGradient4 = clrToolBarGradientLight;
    m_clrBarGradientHilite = gd.clrThemeHilite;
    m_clrHotGradient1 = clrHighlightGradientLight;
    m_clrHotGradient2 = m_clrHotGradient3 = clrHighlightGradientDark;
    m_clrHotGradient4 = clrHighlightDnGradientLight;
    m_clrHotGradient5 = clrHighlightDnGradientDark;
    m_clrPaneBack = clrBarGradientLight;
    m_clrTabAreaBorder = clrBarGradientDark;
}

int CQelPVisualManager2003::FindColorScheme() {
    const int nScheme = bUseGlobalScheme || IsMainWindowThemed() ? AskColorScheme() : -1;
    if (!bKeepColorScheme && nScheme != -1) return 0;
    return nScheme;
}

void CQelPVisualManager2003::UpdateLowColorModel() {
    const QelGlobalData& gd = g_QelGlobalData;
    clrTaskPaneGradientDark = clrTaskPaneGradientLight = gd.clrWindow;
    clrTaskGroupAreaLight = clrTaskGroupAreaDark = gd.clrWindow;
    clrTaskGroupAreaSpecLight = clrTaskGroupAreaSpecDark = gd.clrWindow;
    clrTaskGroupCaptionDark = clrTaskGroupCaptionLight = gd.clrThemeFace;
    clrTaskGroupCaptionSpecDark = clrTaskGroupCaptionSpecLight = gd.clrThemeFace;
    clrTaskGroupBorder = gd.clrBtnShadow;
    clrToolBarGradientLight = clrBarGradientLight = gd.clrThemeLight;
    MakeSolidPen(penTaskGroupBorder, clrTaskGroupBorder);
    MakeSolidPen(penGridExpandBoxLight, gd.clrBtnLight);
    MakeSolidPen(penGridExpandBoxDark, gd.clrBtnShadow);
    clrToolBarGradientMedium = gd.clrBtnHilite;
}

void CQelPVisualManager2003::UpdateBarGradients(COLORREF B) {
    const int nScheme = nWindowsColorScheme;
    const SchemeBars& bars = kSchemeBars[nScheme >= 1 && nScheme <= 3 ? nScheme : 0];
    COLORREF* const targets[4] = {&clrToolBarGradientDark, &clrBarGradientDark, &clrToolBarGradientLight,
                                  &clrBarGradientLight};
    for (int i = 0; i < 4; i++) {
        const BarMix& mix = bars.mixes[i];
        *targets[i] = mix.nSysColor < 0 ? Pct(B, 120)
                                        : Mix(B, ThemeSysColor(QelThemeColorSource::Window, mix.nSysColor),
                                              mix.dblLightness, mix.nWeightBase, mix.nWeightSys);
    }
    clrToolBarGradientVertLight = clrToolBarGradientLight;
    clrToolBarGradientVertDark = Pct(clrToolBarGradientDark, 98);
}

void CQelPVisualManager2003::UpdateThemedHighlights(COLORREF B, COLORREF& clrSeparatorLine,
                                                    COLORREF& clrPlannerBorder) {
    typedef QelThemeColorSource TS;
    QelGlobalData& gd = g_QelGlobalData;
    const int nScheme = nWindowsColorScheme;
    const ThemedScheme& scheme = kThemedSchemes[nScheme - 1];

    // The hot colours: the accents of the push and radio buttons and the
    // close button's fill; Vista's blue scheme has fixed ones.
    COLORREF A1 = 0, A2 = 0, C = 0;
    if (nScheme == 1 && gd.bIsVistaPlus) {
        A1 = A2 = RGB(250, 196, 88);
        C = RGB(228, 93, 61);
    } else {
        ThemeColor(TS::Button, BP_PUSHBUTTON, QelThemeAnyState, TMT_ACCENTCOLORHINT, A1);
        ThemeColor(TS::Button, BP_RADIOBUTTON, QelThemeAnyState, TMT_ACCENTCOLORHINT, A2);
        ThemeColor(TS::Window, WP_CLOSEBUTTON, QelThemeAnyState, TMT_FILLCOLORHINT, C);
    }

    clrMenuBarHighlight = Mix(A1, A2, 1.3, 1, 1);
    clrHighlightGradientLight = Mix(A1, C, 1.55, 2, 1);
    clrHighlightGradientDark = Mix(A1, A2, 1.03, 2, 1);
    clrHighlightDnGradientLight = Mix(A1, C, 1.03, 1, 2);

    COLORREF clrButtonBorderHint = 0;
    ThemeColor(TS::Button, BP_RADIOBUTTON, QelThemeAnyState, TMT_BORDERCOLORHINT, clrButtonBorderHint);
    MakeSolidBrush(brFloatingBorder, Mix(clrButtonBorderHint, B, 0.84, 1, 4));

    COLORREF D = 0;
    ThemeColor(TS::Button, BP_PUSHBUTTON, PBS_DEFAULTED, TMT_ACCENTCOLORHINT, D);
    if (scheme.bCustomizeFromBorderHint) {
        clrCustomizeButtonGradientDark = Mix(clrButtonBorderHint, B, 0.63, 1, 3);
        clrCustomizeButtonGradientLight = Mix(D, B, 1.2, 1, 3);
    } else {
        clrCustomizeButtonGradientDark = gd.bIsVistaPlus ? RGB(7, 57, 142) : Pct(gd.clrActiveCaption, 60);
        clrCustomizeButtonGradientLight =
            Mix(clrCustomizeButtonGradientDark, B, scheme.dblCustomizeLightLightness, 3, 1);
    }

    gd.clrThemeDkShadow = clrCustomizeButtonGradientDark;
    if (scheme.bShadowFromDefaultedButton) gd.clrThemeShadow = Mix(D, B, 1.4, 1, 3);

    clrToolBarBottomLine = Pct(clrToolBarGradientDark, scheme.nBottomLinePercent);
    clrBarShade = Pct(clrToolBarGradientLight, 92);
    clrGripper = Pct(clrToolBarGradientVertDark, 40);
    clrSeparatorLine = Pct(clrToolBarGradientVertDark, 81);
    clrHighlightBorder = clrGripper;
    MakeSolidPen(penHighlightBorder, clrHighlightBorder);
    clrMenuBorder = Pct(B, 80);
    clrDarkGradientDark = clrCustomizeButtonGradientDark;
    clrDarkGradientLight = clrCustomizeButtonGradientLight;
    clrPlannerCaptionFill = RGB(249, 203, 95);
    clrPlannerBorder = RGB(187, 85, 3);
    clrMenuLight = CQelPDrawManager::ScaleColorChannels(gd.clrWindow, 0.96, 0.96, 0.96);
    MakeSolidBrush(brMenuLight, clrMenuLight);
}

void CQelPVisualManager2003::UpdatePlainHighlights(COLORREF& clrSeparatorLine, COLORREF& clrPlannerBorder) {
    const QelGlobalData& gd = g_QelGlobalData;
    clrMenuBarHighlight = QelNoColor;
    clrHighlightGradientLight = clrHighlight;
    clrHighlightGradientDark = clrHighlightPressed;
    clrHighlightDnGradientLight = Pct(clrHighlight, 120);
    clrCustomizeButtonGradientDark = gd.clrThemeShadow;
    clrCustomizeButtonGradientLight = Mix(gd.clrThemeShadow, gd.clrThemeFace, 1.0, 1, 1);
    clrToolBarBottomLine = Pct(clrToolBarGradientDark, 75);
    clrBarShade = gd.clrThemeLight;
    clrGripper = clrDarkGradientLight = clrSeparatorLine = gd.clrThemeShadow;
    clrDarkGradientDark = gd.clrThemeDkShadow;
    clrPlannerCaptionFill = clrHighlight;
    clrPlannerBorder = clrHighlightBorder;
}

void CQelPVisualManager2003::UpdateTasksPaneColors() {
    typedef QelThemeColorSource TS;
    const QelGlobalData& gd = g_QelGlobalData;

    if (bThemedColorScheme && IsThemeClassOpen(TS::ExplorerBar)) {
        const int nAny = QelThemeAnyState;
        ThemeColor(TS::ExplorerBar, QelThemeAnyPart, nAny, TMT_GRADIENTCOLOR1, clrTaskPaneGradientLight);
        ThemeColor(TS::ExplorerBar, QelThemeAnyPart, nAny, TMT_GRADIENTCOLOR2, clrTaskPaneGradientDark);
        ThemeColor(TS::ExplorerBar, EBP_NORMALGROUPBACKGROUND, nAny, TMT_FILLCOLOR, clrTaskGroupCaptionDark);
        ThemeColor(TS::ExplorerBar, EBP_SPECIALGROUPHEAD, nAny, TMT_FILLCOLOR, clrTaskGroupCaptionSpecDark);
        clrTaskGroupCaptionSpecLight = clrTaskGroupCaptionDark;
        if (ThemeColor(TS::ExplorerBar, EBP_NORMALGROUPBACKGROUND, nAny, TMT_FILLCOLOR, clrTaskGroupAreaLight))
            clrTaskGroupAreaDark = clrTaskGroupAreaLight;
        if (ThemeColor(TS::ExplorerBar, EBP_SPECIALGROUPBACKGROUND, nAny, TMT_FILLCOLORHINT, clrTaskGroupAreaSpecLight))
            clrTaskGroupAreaSpecDark = clrTaskGroupAreaSpecLight;
        if (ThemeColor(TS::ExplorerBar, EBP_NORMALGROUPBACKGROUND, nAny, TMT_BORDERCOLOR, clrTaskGroupBorder))
            clrTaskGroupCaptionLight = clrTaskGroupBorder;
        if (nWindowsColorScheme == 1 && gd.bIsVistaPlus) {
            clrTaskPaneGradientDark = clrBarGradientDark;
            clrTaskPaneGradientLight = clrBarGradientLight;
            clrTaskGroupCaptionSpecDark = clrToolBarGradientDark;
            clrTaskGroupCaptionSpecLight = clrToolBarGradientLight;
        }
    } else {
        clrTaskPaneGradientDark = clrTaskGroupCaptionDark = clrBarGradientDark;
        clrTaskPaneGradientLight = clrTaskGroupCaptionLight = clrToolBarGradientLight;
        clrTaskGroupCaptionSpecDark = Mix(clrCustomizeButtonGradientDark, Pct(gd.clrThemeShadow, 125), 1.0, 1, 1);
        clrTaskGroupCaptionSpecLight = clrCustomizeButtonGradientLight;
        clrTaskGroupAreaLight = clrTaskGroupAreaDark = clrToolBarGradientLight;
        clrTaskGroupAreaSpecLight = clrTaskGroupAreaSpecDark = clrToolBarGradientLight;
        clrTaskGroupBorder = clrToolBarGradientLight;
    }
}

// ---------------------------------------------------------------------------
// Slot 498: the display record's theme colours

void CQelPVisualManager2003::UpdateThemeFaceColors() {
    typedef QelThemeColorSource TS;
    QelGlobalData& gd = g_QelGlobalData;

    if (!IsFlatColorDisplay() || !bThemedColorScheme) {
        gd.clrThemeFace = ThemeSysColor(TS::Button, COLOR_BTNFACE);
        gd.clrThemeShadow = ThemeSysColor(TS::Button, COLOR_BTNSHADOW);
        gd.clrThemeHilite = ThemeSysColor(TS::Button, COLOR_BTNHIGHLIGHT);
        gd.clrThemeDkShadow = ThemeSysColor(TS::Button, COLOR_3DDKSHADOW);
        gd.clrThemeLight = ThemeSysColor(TS::Button, COLOR_3DLIGHT);
    } else {
        const COLORREF B = GetSchemeBaseColor();
        COLORREF F;
        if (nWindowsColorScheme == 2) {
            F = Mix(Pct(B, 120), Mix(B, ThemeSysColor(TS::Window, COLOR_WINDOW), 1.0, 2, 1), 1.0, 2, 1);
        } else if (nWindowsColorScheme == 3) {
            F = Pct(Mix(Mix(B, ThemeSysColor(TS::Window, COLOR_BTNFACE), 0.75, 2, 1),
                        Mix(B, ThemeSysColor(TS::Window, COLOR_WINDOW), 1.03, 1, 1), 1.0, 1, 1),
                    95);
        } else {
            F = Mix(ThemeSysColor(TS::Window, COLOR_MENUHILIGHT), ThemeSysColor(TS::Window, COLOR_WINDOW), 1.0, 1, 1);
        }
        gd.clrThemeFace = F;
        gd.clrThemeShadow = Pct(F, 70);
        gd.clrThemeHilite = Pct(F, 130);
        gd.clrThemeDkShadow = Pct(F, 50);
        gd.clrThemeLight = Pct(F, 110);
    }

    MakeSolidBrush(gd.brThemeFace, gd.clrThemeFace);
}

// ---------------------------------------------------------------------------
// Own slots 491-497

COLORREF CQelPVisualManager2003::GetSchemeBaseColor() {
    if (bThemedColorScheme && IsThemeClassOpen(QelThemeColorSource::Window))
        return ThemeSysColor(QelThemeColorSource::Window, COLOR_MENUHILIGHT);
    return g_QelGlobalData.clrThemeFace;
}

COLORREF CQelPVisualManager2003::GetMenuBarHighlightColor() { return clrMenuBarHighlight; }

COLORREF CQelPVisualManager2003::GetPlannerShadedColor(COLORREF clr) {
    if (clr == RGB(255, 255, 255)) return g_QelGlobalData.clrBtnFace;
    double H, S, L;
    CQelPDrawManager::RgbToHls(clr, &H, &S, &L);
    if (S == 1.0) return CQelPDrawManager::HlsToRgb(H * 0.84, L * 0.95, S);
    return CQelPDrawManager::HlsToRgb(H, L * 0.84, S);
}

COLORREF CQelPVisualManager2003::GetPlannerBackColor(CQelPPlannerView* pView) {
    return QelPlannerLook::PlannerColorOf(pView, clrPlannerDefaultBack);
}

COLORREF CQelPVisualManager2003::GetPlannerWorkingColor(CQelPPlannerView* pView) { return GetPlannerBackColor(pView); }

COLORREF CQelPVisualManager2003::GetPlannerNonWorkingColor(CQelPPlannerView* pView) {
    return GetPlannerShadedColor(GetPlannerWorkingColor(pView));
}

COLORREF CQelPVisualManager2003::ShadePercent(COLORREF clr, BOOL bDark) { return Pct(clr, bDark ? 85 : 95); }

// ---------------------------------------------------------------------------
// Small queries

BOOL CQelPVisualManager2003::QueryTabbedPaneOption() { return FALSE; }

BOOL CQelPVisualManager2003::QueryHoverTracking() { return TRUE; }

BOOL CQelPVisualManager2003::IsWindowsThemeUsed() { return IsThemeClassOpen(QelThemeColorSource::Window); }

BOOL CQelPVisualManager2003::IsFlatHighlight() const {
    return clrHighlightGradientLight == clrHighlightGradientDark &&
           clrHighlightDnGradientLight == clrHighlightDnGradientDark;
}

COLORREF CQelPVisualManager2003::GetActiveCaptionGradientColor(int nValue) {
    return nValue ? clrHighlightDnGradientDark : clrHighlightGradientDark;
}

COLORREF CQelPVisualManager2003::GetWindowBackColor() {
    return ThemeSysColor(QelThemeColorSource::Window, COLOR_WINDOW);
}

void CQelPVisualManager2003::GetSmartDockingColors(COLORREF& clrBaseGroupBackground, COLORREF& clrBaseGroupBorder) {
    if (!IsFlatColorDisplay()) {
        clrBaseGroupBackground = g_QelGlobalData.clrThemeFace;
        clrBaseGroupBorder = g_QelGlobalData.clrThemeShadow;
        return;
    }
    clrBaseGroupBackground = RGB(228, 228, 228);
    clrBaseGroupBorder = RGB(181, 181, 181);
}

COLORREF CQelPVisualManager2003::GetSmartDockingHighlightColor(CQelPSmartDockingMarker* /*pMarker*/) {
    // The scheme is asked anew: the markers show the Windows scheme even when
    // the colour model was told not to keep it.
    if (IsFlatColorDisplay()) {
        switch (AskColorScheme()) {
        case 1: return RGB(61, 123, 241);
        case 2: return RGB(190, 146, 109);
        case 3: return RGB(134, 130, 169);
        }
    }
    return g_QelGlobalData.clrActiveCaption;
}

COLORREF CQelPVisualManager2003::GetPopupWindowBorderColor() { return clrHighlightBorder; }

COLORREF CQelPVisualManager2003::GetPopupWindowCaptionTextColor(CQelPPopupWindow* pPopupWnd, BOOL bActive) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerXP::GetPopupWindowCaptionTextColor(pPopupWnd, bActive);
    return g_QelGlobalData.clrThemeText;
}

BOOL CQelPVisualManager2003::GetToolTipInfo(QelToolTipParams& params, UINT nType) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerXP::GetToolTipInfo(params, (UINT)-1);

    const QelGlobalData& gd = g_QelGlobalData;
    params.bDrawIcon = TRUE;
    params.bDrawDescription = TRUE;
    params.bRoundedCorners = TRUE;
    params.bBoldLabel = TRUE;
    params.bDrawSeparator = FALSE;
    params.clrFill = gd.clrThemeHilite;
    params.clrFillGradient = gd.clrThemeFace;
    params.clrText = gd.clrThemeText;
    params.clrBorder = gd.clrThemeShadow;
    return TRUE;
}

int CQelPVisualManager2003::GetCustomizeButtonMargin() { return g_QelGlobalUtils.ScaleByDPI(1); }

int CQelPVisualManager2003::GetShowAllMenuItemsHeight(CDC* pDC, const CSize& sizeDefault) {
    return CQelPVisualManagerXP::GetShowAllMenuItemsHeight(pDC, sizeDefault) + 4;
}

COLORREF CQelPVisualManager2003::GetImageEditorGridColor() {
    if (!IsFlatColorDisplay()) return CQelPVisualManager::GetImageEditorGridColor();
    return clrSeparator;
}

void CQelPVisualManager2003::GetRowChartColors(CWnd* pChart, QelRowChartColors& colors, COLORREF clrBase) {
    CQelPVisualManagerXP::GetRowChartColors(pChart, colors, clrBase);
    if (!IsFlatColorDisplay()) return;
    const QelGlobalData& gd = g_QelGlobalData;
    COLORREF* f = colors.clrField;
    f[6] = ShadePercent(f[2], TRUE);
    f[7] = ShadePercent(f[2], FALSE);
    f[10] = f[11] = gd.clrHilite;
    f[8] = gd.clrWindowFrame;
}

BOOL CQelPVisualManager2003::IsHighlightGradientFlat() {
    return clrHighlightGradientLight == clrHighlightGradientDark &&
           clrHighlightDnGradientLight == clrHighlightDnGradientDark;
}
