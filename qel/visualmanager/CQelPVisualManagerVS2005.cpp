// CQelPVisualManagerVS2005: construction, the retuned colour model and the
// auto-hide outline. Its bars and captions are drawn in
// CQelPVisualManagerVS2010Bars.cpp, its tabs in CQelPVisualManagerVS2005Tabs.cpp
// and its highlighted areas in CQelPVisualManagerHighlightedAreas.cpp.
#include "CQelPDrawManager.h"
#include "CQelPVisualManagerVS2005.h"
#include "QelGlobalData.h"
#include "QelLookColors.h"
#include "QelNoColor.h"
#include "QelThemeParts.h"
#include "QelVisualManagerNeighbours.h"

IMPLEMENT_DYNCREATE(CQelPVisualManagerVS2005, CQelPVisualManager2003)

using namespace QelLookColors;

CQelPVisualManagerVS2005::CQelPVisualManagerVS2005() {
    clrComboBorder = QelNoColor;
    nVS2005ColorScheme = -1;

    m_bAlwaysFillTabs = TRUE;  // the active tab window is filled
    m_b3DTabOutline = FALSE;
    m_bLookFlag = TRUE;
    bConnectMenuToParent = TRUE;
    bMenuButtonShadow = FALSE;

    // This look and every look built on it dock with the smart-docking
    // markers; the theme switch put the plain outline mode back before the
    // look was created.
    QelVisualManagerNeighbours::SelectSmartDocking(0);
    QelVisualManagerNeighbours::UseSideBySideAutoHideButtons();

    // Docking panes of this line show their caption's menu button.
    QelVisualManagerNeighbours::ShowPaneMenuButtons(TRUE);
}

CQelPVisualManagerVS2005::~CQelPVisualManagerVS2005() {}

void CQelPVisualManagerVS2005::OnUpdateSystemColors() {
    typedef QelThemeColorSource TS;
    QelGlobalData& gd = g_QelGlobalData;

    const BOOL bKeepOnEntry = bKeepColorScheme;
    clrPressedButtonBorder = QelNoColor;
    nVS2005ColorScheme = AskColorScheme();
    if (nVS2005ColorScheme != 3) bKeepColorScheme = FALSE;

    // The two menu brushes that the highlighted areas of the blue and olive
    // schemes fill with (CQelPVisualManagerHighlightedAreas.cpp).
    auto makeMenuBrushes = [this]() {
        if (IsFlatColorDisplay()) {
            MakeSolidBrush(brMenuButtonDropped, Pct(clrBarBackground, 107));
            MakeSolidBrush(brMenuItemPressed, ThemeSysColor(TS::Window, COLOR_HIGHLIGHT));
        } else {
            MakeSolidBrush(brMenuButtonDropped, clrBarBackground);
            MakeSolidBrush(brMenuItemPressed, clrHighlightPressed);
        }
    };

    CQelPVisualManager2003::OnUpdateSystemColors();
    // A scheme not kept on entry keeps the 2003 look's colours as they are.
    // The menu brushes are made all the same: the scheme number just asked
    // still selects the fills that use them, and an empty brush would leave
    // a dropped menu button or a pressed checked menu item unpainted.
    if (!bKeepOnEntry) {
        makeMenuBrushes();
        return;
    }

    clrComboBorder = QelNoColor;
    COLORREF clr = 0;
    if (ThemeColor(TS::ComboBox, CP_READONLY, QelThemeAnyState, TMT_BORDERCOLOR, clr)) clrComboBorder = clr;

    if (IsFlatColorDisplay()) {
        const int S = nVS2005ColorScheme;
        const COLORREF B = GetSchemeBaseColor();

        clrCustomizeButtonGradientLight = Mix(clrCustomizeButtonGradientDark, gd.clrThemeFace, 1.5, 1, 1);

        if (S == 1 || S == 2) {
            clrToolBarGradientDark = Pct(clrToolBarGradientDark, 83);
            clrToolBarGradientLight = Mix(B, ThemeSysColor(TS::Window, COLOR_WINDOW), 1.0, 3, 2);
        } else if (!bThemedColorScheme) {
            clrToolBarGradientLight = Mix(clrToolBarGradientLight, gd.clrThemeHilite, 1.05, 1, 1);
        }

        if (S == 1) {
            clrCustomizeButtonGradientDark = Pct(clrCustomizeButtonGradientDark, 90);
            clrCustomizeButtonGradientLight = Pct(clrCustomizeButtonGradientLight, 115);
            clrToolBarBottomLine = Pct(clrToolBarBottomLine, 85);
        } else if (S == 2) {
            clrToolBarBottomLine = Pct(clrToolBarBottomLine, 110);
            clrCustomizeButtonGradientDark = clrToolBarBottomLine;
            clrCustomizeButtonGradientLight = Pct(clrCustomizeButtonGradientLight, 120);
            clrHighlightPressed = gd.clrHilite;
            clrHighlight = Pct(gd.clrHilite, 124);
            clrHighlightChecked = Pct(ThemeSysColor(TS::Window, COLOR_GRADIENTACTIVECAPTION), 98);
            MakeSolidBrush(brHighlight, clrHighlight);
            MakeSolidBrush(brHighlightPressed, clrHighlightPressed);
            MakeSolidBrush(brHighlightChecked, clrHighlightChecked);
            clrHighlightGradientDark = clrHighlightChecked;
            clrHighlightGradientLight = Pct(clrHighlightGradientDark, 120);
        } else if (S != 3) {
            clrToolBarBottomLine = clrToolBarGradientDark;
        }

        if (S == 1 || S == 2) {
            clrBarGradientLight = Pct(clrToolBarGradientLight, 95);
            clrBarGradientDark = Pct(clrBarGradientDark, 97);
        }

        clrToolBarGradientMedium = Mix(clrToolBarGradientDark, clrToolBarGradientLight, 0.92, 1, 2);
        clrPressedButtonBorder = Mix(clrHighlightBorder, gd.clrThemeDkShadow, 0.8, 1, 2);
    }

    makeMenuBrushes();
    penComboBorder.DeleteObject();
    if (clrComboBorder != QelNoColor) penComboBorder.CreatePen(PS_SOLID, 1, clrComboBorder);

    bKeepColorScheme = bKeepOnEntry;
    CQelPVisualManagerXP::clrGripper = gd.clrBtnDkShadow;
    if (IsFlatColorDisplay()) MakeSolidPen(penSeparator, Pct(gd.clrThemeFace, 84));
}

int CQelPVisualManagerVS2005::GetDockingCaptionExtraHeight() { return -2; }
int CQelPVisualManagerVS2005::GetMDITabsStyle() { return 1; }

int CQelPVisualManagerVS2005::GetDockingTabStyle() { return 3; }

BOOL CQelPVisualManagerVS2005::HasOutlookWndBorder() { return FALSE; }

int CQelPVisualManagerVS2005::GetAutoHideButtonOutline(CRect rect, DWORD dwAlignment, LPPOINT& pPoints) {
    const DWORD dwSide = dwAlignment & 0xF000;
    const BOOL bLeft = dwSide == 0x1000, bTop = dwSide == 0x2000, bRight = dwSide == 0x4000;

    int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    if (bLeft) R--;
    if (bTop) B--;

    // The shape is built lying down for the left and right sides.
    int x0, y0, x1, y1;
    if (bLeft || bRight) {
        x0 = 0;
        y0 = 0;
        x1 = B - T;
        y1 = R - L;
    } else {
        x0 = L;
        y0 = T;
        x1 = R;
        y1 = B;
    }
    const int xr = x1 - 1;

    const POINT shape[6] = {{xr, y0}, {xr, y1 - 2}, {x1 - 3, y1}, {x0 + 2, y1}, {x0, y1 - 2}, {x0, y0}};

    pPoints = new POINT[6];
    for (int i = 0; i < 6; i++) {
        POINT pt = shape[i];
        if (bLeft)
            pt = {L + shape[i].y, T + shape[i].x};
        else if (bRight)
            pt = {R - shape[i].y, T + shape[i].x};
        else if (bTop)
            pt.y = y0 + y1 - shape[i].y;
        pPoints[i] = pt;
    }
    return 6;
}

COLORREF CQelPVisualManagerVS2005::GetPropListGroupColor(QelPropertyList* pPropList) {
    return CQelPVisualManager::GetPropListGroupColor(pPropList);
}

BOOL CQelPVisualManagerVS2005::GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) {
    return CQelPVisualManagerXP::GetGridColorTheme(pGrid, colors);
}
