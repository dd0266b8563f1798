// CQelPVisualManagerVS2010: construction, the fixed palette (slots 14 and
// 498), the patterned ramp (slot 500) and the small queries. Dialog controls
// are drawn in CQelPVisualManagerVS2010Dialogs.cpp and
// CQelPVisualManagerVS2010Controls.cpp, bars, tabs, the grid and the ribbon
// in the files named after them.
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPVisualManagerVS2010.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelLastActiveFrame.h"
#include "QelNoColor.h"
#include "QelP_GRID_COLOR_DATA.h"

IMPLEMENT_DYNCREATE(CQelPVisualManagerVS2010, CQelPVisualManagerVS2008)

CQelPVisualManagerVS2010::CQelPVisualManagerVS2010() {
    clrActiveGradientStart = clrActiveGradientMiddle = clrActiveGradientEnd = QelNoColor;
    clrLightFace = clrMenuBarGradientDark = clrMenuBarGradientLight = QelNoColor;
    clrInactiveTabGradientDark = clrInactiveTabGradientLight = QelNoColor;
    clrEditBorder = clrEditBorderDisabled = clrComboFill = clrComboFillDisabled = QelNoColor;
    clrCaptionGradientDark = clrCaptionGradientLight = QelNoColor;
    clrGridSelectionText = clrGridSelectionInactiveText = 0;
    clrMenuGradientEnd = clrAccent = QelNoColor;

    bGripperHighlight = FALSE;
    bConnectMenuToParent = TRUE;

    CQelPVisualManagerVS2010::OnUpdateSystemColors();
}

CQelPVisualManagerVS2010::~CQelPVisualManagerVS2010() {
    // The white glyphs become white again. Without a colour the glyph strip
    // would be copied untinted, and untinted glyphs are black: white marks on
    // dark captions would turn black until the next colour refresh.
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageWhite, RGB(255, 255, 255));
}

// ---------------------------------------------------------------------------
// Slots 14 and 498

void CQelPVisualManagerVS2010::OnUpdateSystemColors() {
    CQelPVisualManagerVS2008::OnUpdateSystemColors();

    if (!IsFlatColorDisplay()) {
        brDialogBack.DeleteObject();
        return;
    }

    // The dot pattern: zero bits show the band colour, one bits the dark blue.
    static const WORD pattern[8] = {0xDD, 0xDD, 0x77, 0x77, 0xDD, 0xDD, 0x77, 0x77};
    brBackPattern.DeleteObject();
    {
        CBitmap bmp;
        if (bmp.CreateBitmap(8, 8, 1, 1, pattern)) brBackPattern.CreatePatternBrush(&bmp);
    }

    // Pale yellow highlights.
    clrHighlight = RGB(255, 239, 187);
    MakeSolidBrush(brHighlight, clrHighlight);
    clrHighlightPressed = RGB(255, 232, 166);
    MakeSolidBrush(brHighlightPressed, clrHighlightPressed);
    clrHighlightChecked = RGB(255, 232, 166);
    MakeSolidBrush(brHighlightChecked, clrHighlightChecked);

    clrMenuBarHighlight = RGB(255, 232, 166);
    clrHighlightGradientLight = RGB(255, 250, 235);
    clrHighlightGradientDark = RGB(255, 236, 181);
    clrHighlightDnGradientDark = clrHighlightDnGradientLight = RGB(255, 250, 235);

    clrMenuLight = RGB(208, 215, 236);
    clrHighlightBorder = RGB(229, 195, 101);
    MakeSolidPen(penHighlightBorder, clrHighlightBorder);
    clrPressedButtonBorder = RGB(229, 195, 101);
    MakeSolidBrush(brMenuLight, clrMenuLight);

    // Blue-grey toolbars and bars.
    clrToolBarGradientLight = clrToolBarGradientDark = RGB(188, 199, 216);
    clrToolBarGradientVertLight = clrToolBarGradientVertDark = RGB(188, 199, 216);
    clrBarGradientLight = clrBarGradientDark = RGB(156, 170, 193);
    clrCustomizeButtonGradientDark = clrCustomizeButtonGradientLight = RGB(213, 220, 232);
    clrToolBarBottomLine = RGB(213, 220, 232);
    MakeSolidBrush(brBarBackground, clrToolBarGradientLight);
    MakeSolidBrush(brToolBarGradientLight, clrToolBarGradientLight);
    clrToolBarGradientMedium =
        CQelPDrawManager::MixColorsWeighted(clrToolBarGradientDark, clrToolBarGradientLight, 0.92, 1, 1);
    MakeSolidPen(penBottomLine, clrToolBarBottomLine);

    MakeSolidBrush(brMenuButtonDropped, clrBarBackground);
    MakeSolidBrush(brMenuItemPressed, RGB(255, 252, 244));

    clrSeparator = RGB(133, 145, 162);
    MakeSolidPen(penSeparator, clrSeparator);
    clrMenuBorder = RGB(149, 149, 149);

    // This look's own palette, with the writes to the bases in between.
    clrActiveGradientStart = RGB(255, 243, 207);
    clrActiveGradientMiddle = RGB(255, 251, 240);
    clrActiveGradientEnd = clrHighlightGradientDark;
    clrLightFace = RGB(233, 236, 238);
    MakeSolidBrush(brLightFace, clrLightFace);
    MakeSolidBrush(brStatusBar, RGB(41, 57, 85));
    clrMenuBarGradientDark = RGB(174, 185, 205);
    clrMenuBarGradientLight = RGB(202, 211, 226);
    clrInactiveTabGradientDark = RGB(76, 92, 116);
    clrInactiveTabGradientLight = RGB(107, 117, 121);
    clrEditBorder = clrSeparator;
    clrEditBorderDisabled = RGB(164, 173, 186);
    clrComboFill = RGB(241, 243, 248);
    clrComboFillDisabled = RGB(213, 220, 232);
    MakeSolidBrush(brComboFillDisabled, clrComboFillDisabled);
    MakeSolidBrush(brWhite, RGB(255, 255, 255));
    clrCaptionGradientDark = RGB(62, 83, 120);
    clrCaptionGradientLight = RGB(77, 96, 130);
    MakeSolidBrush(brDialogBack, clrToolBarGradientLight);
    clrGridSelectionText = 0;
    clrGridSelectionInactiveText = 0;
    clrMenuGradientEnd = RGB(233, 236, 238);
    clrGripper = RGB(96, 114, 140);
    clrSeparatorOverride = RGB(190, 195, 203);
    clrDarkGradientDark = clrCaptionGradientDark;
    clrDarkGradientLight = clrCaptionGradientLight;

    CQelPMenuImages::SetColor(CQelPMenuImages::ImageWhite, RGB(206, 212, 221));

    m_clrSelection = RGB(173, 195, 232);
    m_clrSelectionText = 0;
    m_clrSelectionLight = RGB(202, 213, 242);
    m_clrSelectionTextLight = 0;
    MakeSolidBrush(brGridSelection, m_clrSelection);
    MakeSolidBrush(brGridSelectionInactive, m_clrSelectionLight);
    clrAccent = clrCaptionGradientDark;
    MakeSolidBrush(brAutoHideButton, RGB(75, 94, 129));
    MakeSolidBrush(m_brThemeShadow, RGB(54, 73, 105));
}

void CQelPVisualManagerVS2010::UpdateThemeFaceColors() {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2008::UpdateThemeFaceColors();
        return;
    }
    QelGlobalData& gd = g_QelGlobalData;
    gd.clrThemeFace = RGB(240, 240, 240);
    gd.clrThemeShadow = RGB(160, 160, 160);
    gd.clrThemeHilite = RGB(255, 255, 255);
    gd.clrThemeDkShadow = RGB(120, 120, 120);
    gd.clrThemeLight = RGB(245, 245, 245);
    MakeSolidBrush(gd.brThemeFace, gd.clrThemeFace);
}

// ---------------------------------------------------------------------------
// Slot 500: the patterned ramp

COLORREF CQelPVisualManagerVS2010::PatternBandColor(int i) {
    return RGB((73 * (64 - i) + 32 * i) >> 6, (100 * (64 - i) + 44 * i) >> 6, (143 * (64 - i) + 65 * i) >> 6);
}

// The bands are clipped to rect within the caller's clip region, which the
// device context gets back afterwards; its background and text colours stay
// those of the last band painted and of the pattern.
void CQelPVisualManagerVS2010::OnFillPatternBackground(CDC* pDC, CRect rect, CWnd* pWnd) {
    if (pDC == NULL) return;

    QelBaseLook::ScopedClipRegion clip(pDC);
    pDC->IntersectClipRect(rect);

    // The ramp's extent: the client area of the frame last activated (else
    // of the window's top-level frame) as tall as the work area, so that it
    // does not move with a child window and floating windows share it.
    int y0 = rect.top, y1 = rect.bottom;
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) {
        CWnd* pLastFrame = QelLastActiveFrame();
        HWND hFrame = pLastFrame != NULL ? pLastFrame->GetSafeHwnd() : ::GetAncestor(pWnd->GetSafeHwnd(), GA_ROOT);
        if (hFrame != NULL) {
            RECT rcFrame;
            ::GetClientRect(hFrame, &rcFrame);
            ::MapWindowPoints(hFrame, pWnd->GetSafeHwnd(), (LPPOINT)&rcFrame, 2);
            const RECT& rcWork = g_QelGlobalData.rcWorkArea;
            y0 = rcFrame.top;
            y1 = y0 + (rcWork.bottom - rcWork.top) + 10;
        }
    }

    for (int i = 0; i < 64; i++) {
        const int nBandTop = y1 - (((y1 - y0) * (i + 1)) >> 6);
        const int nBandBottom = y1 - (((y1 - y0) * i) >> 6);
        if (nBandTop >= nBandBottom || nBandBottom < rect.top || nBandTop > rect.bottom) continue;
        pDC->SetBkColor(PatternBandColor(i));
        pDC->SetTextColor(RGB(54, 73, 105));
        CRect rectBand(rect.left, nBandTop, rect.right, nBandBottom);
        pDC->FillRect(rectBand, &brBackPattern);
    }
}

// ---------------------------------------------------------------------------
// Small queries

COLORREF CQelPVisualManagerVS2010::GetDisabledTextColor() {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2008::GetDisabledTextColor();
    return RGB(140, 140, 140);
}

int CQelPVisualManagerVS2010::GetDockingCaptionExtraHeight() { return 3; }

int CQelPVisualManagerVS2010::GetDockingTabStyle() { return 0; }

CSize CQelPVisualManagerVS2010::GetButtonExtraBorder() { return CSize(0, 2); }

int CQelPVisualManagerVS2010::GetSmartDockingStyle() {
    if (g_QelGlobalData.pfnSetLayeredWindowAttributes != NULL && IsFlatColorDisplay()) return 3;
    return CQelPVisualManagerVS2008::GetSmartDockingStyle();
}

COLORREF CQelPVisualManagerVS2010::GetGridGroupByBoxLineColor() { return g_QelGlobalData.clrThemeDkShadow; }

COLORREF CQelPVisualManagerVS2010::GetMDIClientBackColor(CWnd* pWndClient) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2008::GetMDIClientBackColor(pWndClient);
    return RGB(73, 100, 143);
}

COLORREF CQelPVisualManagerVS2010::GetPrintPreviewBackColor(CWnd* pView) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2008::GetPrintPreviewBackColor(pView);
    return RGB(0x49, 0x64, 0x8F);
}

BOOL CQelPVisualManagerVS2010::UsesOwnerDrawSeparator(CWnd* /*pWndStatic*/) { return IsFlatColorDisplay(); }

CRect CQelPVisualManagerVS2010::GetMenuButtonMargins() { return CRect(4, 2, 0, 3); }

CBrush* CQelPVisualManagerVS2010::GetDlgBackBrush(CWnd* pDlg) {
    if (brDialogBack.GetSafeHandle() != NULL) return &brDialogBack;
    return CQelPVisualManagerVS2008::GetDlgBackBrush(pDlg);
}

COLORREF CQelPVisualManagerVS2010::GetAutoHideButtonTextColor(CQelPAutoHideButton* pButton) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2008::GetAutoHideButtonTextColor(pButton);
    return RGB(255, 255, 255);
}

// A selected tree item is filled with the pale hot gradient colour while its
// tree has the focus and with the theme shadow otherwise; -1 leaves the
// system colours to the tree.
COLORREF CQelPVisualManagerVS2010::GetTreeControlFillColor(CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                                           BOOL bIsDisabled) {
    if (!IsFlatColorDisplay() || !bIsSelected) return QelNoColor;
    return bIsFocused ? clrHighlightGradientDark : g_QelGlobalData.clrThemeShadow;
}

COLORREF CQelPVisualManagerVS2010::GetTreeControlTextColor(CQelPTreeCtrl* /*pTreeCtrl*/, BOOL bIsSelected,
                                                           BOOL /*bIsFocused*/, BOOL /*bIsDisabled*/) {
    if (IsFlatColorDisplay() && bIsSelected) return g_QelGlobalData.clrThemeText;
    return QelNoColor;
}

COLORREF CQelPVisualManagerVS2010::GetGridGroupBackColor(CQelPGridCtrl* /*pGrid*/) { return clrLightFace; }

// Group rows of the grid get no separating line in this look.
COLORREF CQelPVisualManagerVS2010::OnDrawGridGroupLine(CDC* pDC, int x1, int x2, int y) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2008::OnDrawGridGroupLine(pDC, x1, x2, y);
    return QelNoColor;
}

void CQelPVisualManagerVS2010::GetRibbonCheckColors(CQelPBaseRibbonElement* pElement, BOOL bHighlighted, BOOL bPressed,
                                                    BOOL bDisabled, COLORREF& clrFrame, COLORREF& clrFill) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2008::GetRibbonCheckColors(pElement, bHighlighted, bPressed, bDisabled, clrFrame, clrFill);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    if (bDisabled) {
        clrFrame = gd.clrThemeShadow;
        return;
    }
    clrFrame = gd.clrThemeDkShadow;
    if (bHighlighted && bPressed)
        clrFill = clrHighlightPressed;
    else if (bHighlighted)
        clrFill = clrHighlight;
    else
        clrFill = gd.clrThemeFace;
}

// Ribbon labels stand on the dark blue bars of this look.
COLORREF CQelPVisualManagerVS2010::GetRibbonLabelTextColor(CQelPBaseRibbonElement* pLabel) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2008::GetRibbonLabelTextColor(pLabel);
    return RGB(255, 255, 255);
}

// The VS2008 grid colours, with the selection copied into the selected
// header set and light odd rows.
BOOL CQelPVisualManagerVS2010::GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) {
    const BOOL bResult = CQelPVisualManagerVS2008::GetGridColorTheme(pGrid, colors);
    if (!IsFlatColorDisplay()) return bResult;

    const QelGlobalData& gd = g_QelGlobalData;
    colors.m_HeaderSelColors.m_clrBackground = colors.m_SelColors.m_clrBackground;
    colors.m_HeaderSelColors.m_clrGradient = colors.m_SelColors.m_clrGradient;
    colors.m_HeaderSelColors.m_clrBorder = colors.m_SelColors.m_clrBorder;
    colors.m_HeaderSelColors.m_clrText = colors.m_SelColors.m_clrText;
    colors.m_OddColors.m_clrBackground = gd.clrThemeLight;
    colors.m_OddColors.m_clrText = gd.clrThemeText;
    colors.m_GroupSelColors.m_clrText = gd.clrThemeText;
    return TRUE;
}
