// CQelPVisualManagerVS2008: construction, the Vista-look bar colours and the
// small queries. Its bars and menus are drawn in
// CQelPVisualManagerVS2010Bars.cpp, its tabs in CQelPVisualManagerVS2008Tabs.cpp.
#include "CQelPDrawManager.h"
#include "CQelPVisualManagerVS2008.h"
#include "QelGlobalData.h"
#include "QelP_GRID_COLOR_DATA.h"
#include "QelThemeParts.h"

IMPLEMENT_DYNCREATE(CQelPVisualManagerVS2008, CQelPVisualManagerVS2005)

CQelPVisualManagerVS2008::CQelPVisualManagerVS2008() {
    bConnectMenuToParent = FALSE;
    bMenuButtonShadow = FALSE;
    bVistaLook = FALSE;
    CQelPVisualManagerVS2008::OnUpdateSystemColors();
}

CQelPVisualManagerVS2008::~CQelPVisualManagerVS2008() {}

void CQelPVisualManagerVS2008::OnUpdateSystemColors() {
    typedef QelThemeColorSource TS;

    bVistaLook = g_QelGlobalData.bIsVistaPlus && IsThemeClassOpen(TS::ExplorerBar) && IsFlatColorDisplay();

    CQelPVisualManagerVS2005::OnUpdateSystemColors();

    if (!bVistaLook || (m_pThemeColorSource == NULL && m_pfGetThemeColor == NULL)) return;

    clrMenuLight = ::GetSysColor(COLOR_MENU);
    MakeSolidBrush(brMenuLight, clrMenuLight);

    ThemeColor(TS::ExplorerBar, QelThemeAnyPart, QelThemeAnyState, TMT_EDGEHIGHLIGHTCOLOR, clrToolBarGradientLight);
    ThemeColor(TS::ExplorerBar, QelThemeAnyPart, QelThemeAnyState, TMT_GRADIENTCOLOR2, clrToolBarGradientDark);

    clrBarGradientDark =
        CQelPDrawManager::MixColorsWeighted(clrToolBarGradientDark, clrToolBarGradientLight, 1.0, 2, 1);
    clrBarGradientLight = clrToolBarGradientVertLight = clrToolBarGradientLight;
    clrToolBarGradientVertDark = CQelPDrawManager::ScaleColorPercent(clrToolBarGradientDark, 98);
    clrCustomizeButtonGradientDark = clrBarGradientDark;
    clrCustomizeButtonGradientLight = clrToolBarGradientDark;
    clrToolBarBottomLine = CQelPDrawManager::ScaleColorPercent(clrToolBarGradientDark, 85);
    clrToolBarGradientMedium =
        CQelPDrawManager::MixColorsWeighted(clrToolBarGradientDark, clrToolBarGradientLight, 0.92, 1, 1);

    MakeSolidBrush(brBarBackground, clrToolBarGradientLight);
    MakeSolidBrush(brToolBarGradientLight, clrToolBarGradientLight);
    MakeSolidPen(penBottomLine, clrToolBarBottomLine);
    MakeSolidPen(penGridExpandBoxLight, CQelPDrawManager::ScaleColorPercent(clrToolBarBottomLine, 210));
    MakeSolidPen(penGridExpandBoxDark, CQelPDrawManager::ScaleColorPercent(clrToolBarBottomLine, 75));
}

int CQelPVisualManagerVS2008::GetMDITabsStyle() { return 4; }

BOOL CQelPVisualManagerVS2008::IsTabHoverTracked() { return TRUE; }

BOOL CQelPVisualManagerVS2008::QueryMDITabsOption() { return FALSE; }

int CQelPVisualManagerVS2008::GetSmartDockingStyle() {
    if (g_QelGlobalData.bIsVistaPlus && g_QelGlobalData.pfnSetLayeredWindowAttributes != NULL && IsFlatColorDisplay()) {
        return 2;
    }
    return 1;
}

CRect CQelPVisualManagerVS2008::GetMenuButtonMargins() { return CRect(4, 2, 0, 2); }

// The grid in the menu colours: window-coloured even rows, menu-coloured odd
// rows, the hot fill for the selection and the group colour for group rows
// and grid lines.
BOOL CQelPVisualManagerVS2008::GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2005::GetGridColorTheme(pGrid, colors);

    const QelGlobalData& gd = g_QelGlobalData;
    colors.m_EvenColors.m_clrBackground = gd.clrWindow;
    colors.m_EvenColors.m_clrText = gd.clrWindowText;
    colors.m_OddColors.m_clrBackground = clrMenuLight;
    colors.m_OddColors.m_clrText = gd.clrThemeText;
    colors.m_SelColors.m_clrBackground = clrHighlight;
    colors.m_SelColors.m_clrBorder = clrHighlightBorder;
    const BOOL bDarkHighlight =
        GetRValue(clrHighlight) < 101 || GetGValue(clrHighlight) < 101 || GetBValue(clrHighlight) < 101;
    colors.m_SelColors.m_clrText = bDarkHighlight ? RGB(255, 255, 255) : RGB(0, 0, 0);
    const COLORREF clrGroup = GetGridGroupBackColor(pGrid);
    colors.m_GroupColors.m_clrBackground = clrGroup;
    colors.m_clrHorzLine = clrGroup;
    colors.m_clrVertLine = clrGroup;
    colors.m_GroupColors.m_clrText = gd.clrThemeText;
    return TRUE;
}
