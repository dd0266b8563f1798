// CQelPVisualManagerVS2012: bars, toolbars and their buttons, menu bars and
// popup menus, docking-bar captions and caption buttons, caption bars, tear-off
// and resize bars, mini frames and the status bar. Without the flat-colour
// condition every operation does what the class it names does; the blue style
// (2) takes that path too where a row says so.
#include <algorithm>

#include "CCustomizeButton.h"
#include "CQelPButton.h"
#include "CQelPCalculator.h"
#include "CQelPCalendarBar.h"
#include "CQelPCaptionBar.h"
#include "CQelPCaptionButton.h"
#include "CQelPColorBar.h"
#include "CQelPCustomizeMenuButton.h"
#include "CQelPDockBarRow.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuBar.h"
#include "CQelPMenuImages.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPOutlookBarPane.h"
#include "CQelPPopupWindow.h"
#include "CQelPReBar.h"
#include "CQelPRibbonBackstageView.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPSlider.h"
#include "CQelPStatusBar.h"
#include "CQelPToolBox.h"
#include "CQelPVisualManagerVS2012.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelLookStyles.h"
#include "QelNoColor.h"
#include "QelToolbarButtonKinds.h"

using namespace QelToolbarButtonKinds;
using QelBaseLook::ScopedClipRegion;

namespace {

typedef CQelPDrawManager DM;

BOOL IsFlatVS2012() { return CQelPVisualManagerXP::IsFlatColorDisplay(); }

// The flat drawing of the styles other than blue.
BOOL IsFlatNotBlue() { return IsFlatVS2012() && CQelPVisualManagerVS2012::m_Style != QelVS2012Blue; }

BOOL IsDarkStyle() { return CQelPVisualManagerVS2012::m_Style == QelVS2012Dark; }

// A frame of one colour: Draw3dRect, or on glass a draw-manager outline.
void FrameRect(CDC* pDC, const CRect& rect, COLORREF clr) {
    if (g_bDrawOnGlass) {
        DM dm(*pDC);
        dm.DrawRect(rect, QelNoColor, clr);
    } else {
        pDC->Draw3dRect(rect, clr, clr);
    }
}

// The image column of a menu: menu image width + 2 x the image margin + 2.
int MenuImageColumn(CQelPVisualManager* pLook) {
    CSize sizeImage(0, 0);
    CQelPToolBar::GetMenuImageSize(sizeImage);
    return sizeImage.cx + 2 * pLook->GetMenuImageMargin() + 2;
}

}  // namespace

// ---------------------------------------------------------------------------
// Bar background, gripper and separators (slots 20, 25, 26)

void CQelPVisualManagerVS2012::OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient,
                                                   CRect rectClip, BOOL bNCArea) {
    if (pDC == NULL || pBar == NULL || !IsFlatVS2012()) {
        CQelPVisualManagerXP::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bBlue = m_Style == QelVS2012Blue;

    if (pBar->IsOnGlass()) {
        pDC->FillSolidRect(rectClient, RGB(0, 0, 0));
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPStatusBar)) || pBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonStatusBar))) {
        pDC->FillRect(rectClient, &m_brStatusBar);
        return;
    }
    if (rectClip.IsRectEmpty()) rectClip = rectClient;
    // A ribbon bar showing its backstage view lies under white pages.
    CQelPRibbonBar* pRibbonBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, pBar);
    if (pRibbonBar != NULL && pRibbonBar->IsBackstageViewShown() && UsesWhiteDialogBackground()) {
        pDC->FillRect(rectClip, &m_brEditBack);
        return;
    }

    CWnd* pParent = pBar->GetParent();
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPReBar)) ||
        (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CQelPReBar)))) {
        FillThemedBarBackground(pDC, pBar, rectClient);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPColorBar)) || pBar->IsKindOf(RUNTIME_CLASS(CQelPCalculator))) {
        if (pBar->IsDialogControl()) {
            pDC->FillRect(rectClip, &g_QelGlobalData.brBtnFace);
            return;
        }
        if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CDialog))) {
            QelBaseLook::FillWithBrush(pDC, rectClip, GetDlgBackBrush(pParent));
            return;
        }
        if (bBlue) {
            pDC->FillRect(rectClip, &m_brDlgBack);
            return;
        }
    }
    if (bBlue && pBar->IsKindOf(RUNTIME_CLASS(CQelPCalendarBar))) {
        pDC->FillRect(rectClip, &m_brDlgBack);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar))) {
        if (bBlue)
            CQelPVisualManagerVS2010::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        else
            pDC->FillRect(rectClient, &brMenuLight);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPCaptionBar))) {
        CQelPCaptionBar* pCaptionBar = static_cast<CQelPCaptionBar*>(pBar);
        if (bBlue)
            CQelPVisualManagerVS2010::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        else if (!pCaptionBar->m_bFlatBorder && pCaptionBar->m_clrBarBackground != QelNoColor)
            pDC->FillSolidRect(rectClip, pCaptionBar->m_clrBarBackground);
        else
            pDC->FillRect(rectClip, &g_QelGlobalData.brThemeFace);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBoxPage)) || pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBox)) ||
        pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBoxEx))) {
        pDC->FillRect(rectClip, &m_brControlBack);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPOutlookBarPane))) {
        if (static_cast<CQelPOutlookBarPane*>(pBar)->m_bOwnLook)
            CQelPVisualManagerVS2010::OnFillBarBackground(pDC, pBar, rectClient, rectClip, FALSE);
        else
            pDC->FillSolidRect(rectClip, m_Style == QelVS2012Dark ? gd.clrThemeLight : gd.clrThemeFace);
        return;
    }
    if (pBar->IsDialogControl()) {
        pDC->FillRect(rectClip, &g_QelGlobalData.brBtnFace);
        return;
    }
    // The blue style's auto-hide strips show the VS2010 look's, which fills
    // them through the workspace fill (slot 500).
    if (bBlue && (QelIsKindOfName(pBar, "CQelPAutoHideDockBar") || QelIsKindOfName(pBar, "CQelPAutoHideToolBar"))) {
        CQelPVisualManagerVS2010::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }

    const BOOL bMenuBar = IsMenuBar(pBar);
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBar)) && !bMenuBar && m_clrBarGradient4 != gd.clrThemeFace) {
        CBrush brush(m_clrBarGradient4);
        pDC->FillRect(rectClient, &brush);
    } else {
        pDC->FillRect(rectClient, &g_QelGlobalData.brThemeFace);
    }
    if (bMenuBar && bNCArea && IsOwnerDrawnFrame() && HasFlatMenuBar() && (pBar->GetBarStyle() & CBRS_ALIGN_TOP) != 0) {
        CQelPDockBarRow* pRow = pBar->GetDockBarRow();
        if (pRow != NULL && pRow->GetRowOffset() != 0)
            pDC->FillSolidRect(rectClient.left, rectClient.top, rectClient.Width(), 1, gd.clrThemeShadow);
    }
    if (bBlue && bNCArea && !bMenuBar && pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBar)) && pBar->IsFloating() &&
        pBar->GetParentFrame() != NULL) {
        CRect rectFrame = rectClient;
        rectFrame.DeflateRect(1, 1);
        pDC->Draw3dRect(rectFrame, RGB(220, 224, 236), RGB(220, 224, 236));
    }
}

void CQelPVisualManagerVS2012::OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorizontal,
                                                CQelPBaseControlBar* pBar) {
    if (pDC == NULL || !IsFlatVS2012()) {
        CQelPVisualManager2003::OnDrawBarGripper(pDC, rectGripper, bHorizontal, pBar);
        return;
    }
    if (rectGripper.Width() < 2 || rectGripper.Height() < 2) return;

    CRect rect = rectGripper;
    BOOL bVertStrip = FALSE;
    if (pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBar))) {
        if (bHorizontal) {
            // A horizontal bar has its gripper at the left end, a vertical strip.
            bVertStrip = TRUE;
            rect.left = rect.CenterPoint().x - 1;
            rect.right = rect.left + 5;
            rect.DeflateRect(0, 2);
        } else {
            rect.top = rect.CenterPoint().y - 1;
            rect.bottom = rect.top + 5;
            rect.DeflateRect(2, 0);
        }
    } else {
        rect.top = rect.CenterPoint().y - 2;
        rect.bottom = rect.top + 5;
    }

    // The strip's length is trimmed to a multiple of 4 plus 1.
    LONG& nStart = bVertStrip ? rect.top : rect.left;
    LONG& nEnd = bVertStrip ? rect.bottom : rect.right;
    const int nRest = (nEnd - nStart) % 4;
    if (nRest != 1) {
        const int nTrim = (nRest + 3) % 4;
        nStart += nTrim / 2;
        nEnd -= nTrim - nTrim / 2;
    }
    if (nEnd <= nStart) return;

    const COLORREF clrOldText = pDC->SetTextColor(m_clrGripperDots);
    const COLORREF clrOldBk = pDC->SetBkColor(m_clrGripperBack);
    CBrush& brush = bVertStrip ? brGripperVert : brGripperHorz;
    CPoint ptOldOrg;
    ::SetBrushOrgEx(pDC->GetSafeHdc(), rect.left % 4, rect.top % 4, &ptOldOrg);
    if (brush.GetSafeHandle() != NULL) {
        brush.UnrealizeObject();
        pDC->FillRect(rect, &brush);
    }
    ::SetBrushOrgEx(pDC->GetSafeHdc(), ptOldOrg.x, ptOldOrg.y, NULL);
    pDC->SetTextColor(clrOldText);
    pDC->SetBkColor(clrOldBk);
}

void CQelPVisualManagerVS2012::OnDrawSeparator(CDC* pDC, CQelPBaseControlBar* pBar, CRect rect, BOOL bHorizontal) {
    // The ribbon status bar parts its panes by its own colours: no line.
    if (IsFlatVS2012() && pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonStatusBar))) return;
    // The backstage view: a line across the middle in the accent, lightened.
    if (IsFlatVS2012() && pDC != NULL && pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonBackstageView))) {
        const int y = (rect.top + rect.bottom) / 2;
        CQelPDrawManager dm(*pDC);
        dm.DrawLine(rect.left, y, rect.right, y, DM::LightenColor(m_clrAccent, 0.2));
        return;
    }
    // Every other bar draws the XP separator. The dark
    // style's separator colour is the face its toolbars are filled with, which
    // would run a toolbar's groups together: a bar other than a popup menu
    // separates them in the shadow colour there.
    const BOOL bDarkToolbar = pDC != NULL && pBar != NULL && IsFlatVS2012() && m_Style == QelVS2012Dark &&
                              !pBar->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar));
    if (!bDarkToolbar) {
        CQelPVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
        return;
    }
    const COLORREF clrSaved = clrSeparatorOverride;
    clrSeparatorOverride = clrSeparator;
    CQelPVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
    clrSeparatorOverride = clrSaved;
}

// ---------------------------------------------------------------------------
// Menus (slots 23, 46, 47, 49, 55, 58, 60-64, 480, 481)

void CQelPVisualManagerVS2012::OnDrawMenuBorder(CDC* pDC, CQelPPopupMenu* pMenu, CRect rect) {
    // Only a menu of a menu bar or of another menu opens its border towards its parent.
    const BOOL bSaved = bConnectMenuToParent;
    if (pMenu != NULL && IsFlatVS2012()) {
        CQelPToolbarMenuButton* pParentButton = pMenu->m_pParentBtn;
        CWnd* pParentBar = pParentButton != NULL ? pParentButton->GetParentWnd() : NULL;
        if (!IsMenuBar(pParentBar) && (pParentBar == NULL || !pParentBar->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar))))
            bConnectMenuToParent = FALSE;
    }
    CQelPVisualManagerXP::OnDrawMenuBorder(pDC, pMenu, rect);
    bConnectMenuToParent = bSaved;
}

void CQelPVisualManagerVS2012::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive) {
    if (pDC == NULL || !IsFlatVS2012()) {
        CQelPVisualManager2003::OnDrawTearOffCaption(pDC, rect, bIsActive);
        return;
    }
    pDC->FillRect(rect, &brBarFace);
    const CQelPGlobalUtils& gu = g_QelGlobalUtils;
    const int nCell = rect.Height() - gu.ScaleByDPI(2);
    if (nCell <= 0) return;
    DM dm(*pDC);
    const COLORREF clr = bIsActive ? m_clrAccent : g_QelGlobalData.clrThemeText;
    int x = rect.CenterPoint().x - 3 * nCell;
    for (int i = 0; i < 7; i++, x += nCell) {
        CRect rectDot(x, rect.top, x + nCell, rect.bottom);
        rectDot.DeflateRect(gu.ScaleByDPI(2), gu.ScaleByDPI(3));
        dm.DrawEllipse(rectDot, clr, QelNoColor);
    }
}

void CQelPVisualManagerVS2012::OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) {
    if (pDC == NULL || !IsFlatVS2012()) {
        CQelPVisualManagerXP::OnDrawMenuResizeBar(pDC, rect, nResizeFlags);
        return;
    }
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    OnDrawResizeGripper(pDC, rect, nResizeFlags, IsDarkStyle() ? g_QelGlobalData.clrThemeText : clrMenuBorder);
}

void CQelPVisualManagerVS2012::OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlighted,
                                                      BOOL bIsPressed, BOOL bIsDisabled) {
    if (pDC == NULL || !IsFlatVS2012()) {
        CQelPVisualManagerXP::OnDrawMenuScrollButton(pDC, rect, bIsScrollDown, bIsHighlighted, bIsPressed, bIsDisabled);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    rect.top--;
    pDC->FillRect(rect, bIsHighlighted ? &brHighlight : &g_QelGlobalData.brThemeFace);
    const COLORREF clrBack = bIsHighlighted ? clrHighlight : gd.clrThemeFace;
    // Scrolling down shows the drop arrow (glyph 0), scrolling up the up arrow.
    const int nGlyph = bIsScrollDown ? CQelPMenuImages::IdArrowDown : CQelPMenuImages::IdArrowUp;
    CQelPMenuImages::DrawCentered(pDC, nGlyph, rect, CQelPMenuImages::GetStateByColor(clrBack, TRUE));
}

void CQelPVisualManagerVS2012::OnHighlightMenuItem(CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect,
                                                   COLORREF& clrText) {
    if (pDC == NULL || !IsFlatVS2012()) {
        CQelPVisualManagerVS2010::OnHighlightMenuItem(pDC, pButton, rect, clrText);
        return;
    }
    if (pButton != NULL && (pButton->m_nStyle & TBBS_DISABLED) != 0) {
        rect.DeflateRect(1, 0);
        FrameRect(pDC, rect, clrSeparatorOverride);
    } else {
        rect.DeflateRect(2, 0);
        OnFillHighlightedArea(pDC, rect, &brHighlight, pButton);
    }
    clrText = GetHighlightedMenuItemTextColor(pButton);
}

COLORREF CQelPVisualManagerVS2012::GetMenuItemTextColor(CQelPToolbarMenuButton* pButton, BOOL bHighlighted,
                                                        BOOL bDisabled) {
    if (!IsFlatVS2012()) return CQelPVisualManager::GetMenuItemTextColor(pButton, bHighlighted, bDisabled);
    return bDisabled ? m_clrTextDisabled : g_QelGlobalData.clrThemeText;
}

BOOL CQelPVisualManagerVS2012::GetMenuImageDrawState(CQelPToolbarMenuButton* pButton, int nValue1, int nValue2,
                                                     BOOL bDisabled) {
    if (!IsFlatNotBlue()) return CQelPVisualManager::GetMenuImageDrawState(pButton, nValue1, nValue2, bDisabled);
    // A bar that keeps its own image states (a bar on glass) is left to the base rule.
    CQelPBaseControlBar* pBar = BarOf(pButton);
    if (pBar != NULL && pBar->IsOnGlass())
        return CQelPVisualManager::GetMenuImageDrawState(pButton, nValue1, nValue2, bDisabled);
    if (bDisabled) return 2;
    return IsChecked(pButton) || IsDarkStyle() ? 3 : 0;
}

void CQelPVisualManagerVS2012::OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rect) {
    if (pDC == NULL || !IsFlatNotBlue()) {
        CQelPVisualManagerVS2008::OnHighlightRarelyUsedMenuItems(pDC, rect);
        return;
    }
    rect.left--;
    rect.right = rect.left + MenuImageColumn(this);
    pDC->FillRect(rect, &brHighlight);
}

void CQelPVisualManagerVS2012::OnFillMenuImageRect(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                   QelButtonState state) {
    if (!IsFlatVS2012()) {
        OnFillButtonInterior(pDC, pButton, rect, state);
        return;
    }
    if (m_Style == QelVS2012Blue && IsChecked(pButton) && pButton->GetImage() >= 0 &&
        !pButton->IsKindOf(RUNTIME_CLASS(CQelPCustomizeMenuButton)))
        OnFillButtonInterior(pDC, pButton, rect, state);
}

void CQelPVisualManagerVS2012::OnDrawMenuImageRectBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                         QelButtonState state) {
    if (pDC == NULL || !IsFlatVS2012()) {
        OnDrawButtonBorder(pDC, pButton, rect, state);
        return;
    }
    if (!IsChecked(pButton)) return;
    if (IsDisabledOutsideCustomize(pButton)) {
        FrameRect(pDC, rect, g_QelGlobalData.clrThemeShadow);
        return;
    }
    if (pButton->GetImage() < 0 || pButton->IsKindOf(RUNTIME_CLASS(CQelPCustomizeMenuButton))) {
        COLORREF clr;
        if ((pButton->m_nStyle & 0x800000) != 0)
            clr = IsDarkStyle() ? RGB(241, 241, 241) : RGB(30, 30, 30);
        else
            clr = IsDarkStyle() ? RGB(153, 153, 153) : RGB(113, 113, 113);
        rect.bottom++;
        FrameRect(pDC, rect, clr);
        rect.DeflateRect(1, 1);
        FrameRect(pDC, rect, clr);
        return;
    }
    FrameRect(pDC, rect, m_Style == QelVS2012Blue ? clrHighlightBorder : clrHighlightPressed);
}

void CQelPVisualManagerVS2012::OnDrawMenuCheck(CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect, BOOL bHighlighted,
                                               BOOL bIsRadio) {
    if (pDC == NULL || !IsFlatVS2012()) {
        CQelPVisualManager::OnDrawMenuCheck(pDC, pButton, rect, bHighlighted, bIsRadio);
        return;
    }
    rect.DeflateRect(0, 1);
    int nVariant;
    if (pButton != NULL && (pButton->m_nStyle & TBBS_DISABLED) != 0)
        nVariant = CQelPMenuImages::ImageLtGray;
    else if (bHighlighted)
        nVariant = IsDarkStyle() ? CQelPMenuImages::ImageLtGray : CQelPMenuImages::ImageDkGray;
    else
        nVariant = CQelPMenuImages::ImageGray;
    CQelPMenuImages::DrawCentered(pDC, bIsRadio ? CQelPMenuImages::IdRadio : CQelPMenuImages::IdCheck, rect, nVariant);
}

int CQelPVisualManagerVS2012::GetShowAllMenuItemsHeight(CDC* pDC, const CSize& sizeDefault) {
    return CQelPVisualManager::GetShowAllMenuItemsHeight(pDC, sizeDefault);
}

void CQelPVisualManagerVS2012::OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int nState) {
    if (pDC == NULL || !IsFlatVS2012()) {
        CQelPVisualManager2003::OnDrawShowAllMenuItems(pDC, rect, nState);
        return;
    }
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowShowAll, rect,
                                  IsDarkStyle() ? CQelPMenuImages::ImageWhite : CQelPMenuImages::ImageBlack);
}

// ---------------------------------------------------------------------------
// Toolbar buttons (slots 50, 52, 53, 67, 74, 75, 131, 132)

HBRUSH CQelPVisualManagerVS2012::GetToolbarEditColors(CQelPToolbarButton* pButton, COLORREF& clrText, COLORREF& clrBk) {
    if (!IsFlatVS2012()) return CQelPVisualManagerVS2010::GetToolbarEditColors(pButton, clrText, clrBk);
    const QelGlobalData& gd = g_QelGlobalData;
    if (pButton != NULL && (pButton->m_nStyle & TBBS_DISABLED) != 0) {
        clrText = m_clrTextDisabled;
        clrBk = gd.clrThemeText;
        return (HBRUSH)g_QelGlobalData.brThemeFace.GetSafeHandle();
    }
    clrText = gd.clrThemeText;
    clrBk = m_clrComboBack;
    return (HBRUSH)brBarBackground.GetSafeHandle();
}

void CQelPVisualManagerVS2012::OnFillButtonInterior(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                    QelButtonState state) {
    if (pDC == NULL || pButton == NULL || !IsFlatVS2012()) {
        CQelPVisualManagerVS2010::OnFillButtonInterior(pDC, pButton, rect, state);
        return;
    }
    // A button that draws itself gets nothing here.
    if (pButton->UsesThemedTextColor()) return;
    // The dark style draws the buttons of a bar in a dialog as that dialog's buttons.
    if (IsDarkStyle() && IsOnDialogControlBar(pButton)) {
        if (state == ButtonsIsRegular) return;
        if (m_hThemeToolBar != NULL) {
            const BOOL bSecond = state == ButtonsIsHighlighted;
            int nThemeState = bSecond ? 2 : 1;
            if ((pButton->m_nStyle & TBBS_DISABLED) != 0)
                nThemeState = 4;
            else if (IsPressed(pButton) && bSecond)
                nThemeState = 3;
            else if (IsChecked(pButton))
                nThemeState = bSecond ? 6 : 5;
            DrawThemePart(m_hThemeToolBar, pDC, 1, nThemeState, &rect);
            return;
        }
        const QelGlobalData& gd = g_QelGlobalData;
        DM dm(*pDC);
        const BOOL bPressed = state == ButtonsIsHighlighted && (IsPressed(pButton) || IsChecked(pButton));
        dm.DrawRect(rect, bPressed ? gd.clrBtnLight : gd.clrBtnFace, bPressed ? gd.clrBtnShadow : gd.clrBtnDkShadow);
        return;
    }
    if (m_Style == QelVS2012Blue && state == ButtonsIsRegular && pButton->IsKindOf(RUNTIME_CLASS(CCustomizeButton)))
        pDC->FillSolidRect(rect, RGB(220, 224, 236));
    CQelPToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pButton);
    // Menu buttons answer FALSE to HasHotBorder (their frame is drawn here or
    // by the menu), so that query does not decide between the rows below; a
    // button whose popup border may not join it (the system-menu button)
    // shows no border of its own.
    if (pMenuButton == NULL || IsOnPopupMenuBar(pButton) || !pMenuButton->CanJoinMenuBorder()) {
        CQelPVisualManagerXP::OnFillButtonInterior(pDC, pButton, rect, state);
        return;
    }
    CWnd* pParent = pButton->GetParentWnd();
    if (IsMenuBar(pParent)) {
        // A title at rest stays as plain as any other button of the look at
        // rest (boxing every title of the bar would frame the whole menu).
        // A hot or open title is boxed open towards its menu; without a menu
        // opened below, above or beside it, it is boxed on every side, the
        // top left open on a menu bar that may stay hidden.
        CQelPPopupMenu* pPopup = OpenPopupOf(pButton);
        if (pPopup == NULL && state == ButtonsIsRegular) {
            CQelPVisualManagerXP::OnFillButtonInterior(pDC, pButton, rect, state);
            return;
        }
        CRect rectInner = rect;
        switch (pPopup != NULL ? pPopup->m_iDropDirection : 0) {
        case 1: rectInner.DeflateRect(1, 1, 1, 0); break;
        case 2: rectInner.DeflateRect(1, 0, 1, 1); break;
        case 3: rectInner.DeflateRect(1, 1, 0, 1); break;
        case 4: rectInner.DeflateRect(0, 1, 1, 1); break;
        default: {
            CQelPMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CQelPMenuBar, pParent);
            const BOOL bKeepTop = pMenuBar != NULL && pMenuBar->CanRemainHidden();
            rectInner.DeflateRect(1, bKeepTop ? 0 : 1, 1, 1);
            break;
        }
        }
        if (g_bDrawOnGlass) {
            DM dm(*pDC);
            dm.DrawRect(rect, QelNoColor, m_clrLightFace);
            dm.DrawRect(rectInner, clrMenuLight, QelNoColor);
        } else {
            pDC->Draw3dRect(rect, clrMenuBorder, clrMenuBorder);
            pDC->FillRect(rectInner, &brMenuLight);
        }
        return;
    }
    rect.DeflateRect(1, 0);
    if (g_bDrawOnGlass) {
        DM dm(*pDC);
        dm.DrawRect(rect, clrHighlightPressed, QelNoColor);
    } else {
        pDC->FillRect(rect, &brHighlightPressed);
    }
}

void CQelPVisualManagerVS2012::OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                  QelButtonState state) {
    if (pDC == NULL || pButton == NULL || !IsFlatVS2012()) {
        CQelPVisualManagerVS2010::OnDrawButtonBorder(pDC, pButton, rect, state);
        return;
    }
    if (pButton->UsesThemedTextColor()) return;
    if (IsDarkStyle() && IsOnDialogControlBar(pButton)) return;
    COLORREF clr = QelNoColor;
    if (IsChecked(pButton)) {
        if (IsDisabledOutsideCustomize(pButton))
            clr = g_QelGlobalData.clrThemeShadow;
        else
            clr = m_Style == QelVS2012Blue ? clrHighlightBorder : m_clrAccentLight;
    } else if (m_Style == QelVS2012Blue && state == ButtonsIsHighlighted) {
        if (pButton->IsKindOf(RUNTIME_CLASS(CCustomizeButton))) return;
        clr = clrHighlightBorder;
    }
    if (clr != QelNoColor) FrameRect(pDC, rect, clr);
}

COLORREF CQelPVisualManagerVS2012::GetToolbarButtonTextColor(CQelPToolbarButton* pButton, QelButtonState state) {
    if (!IsFlatVS2012() || pButton == NULL || pButton->IsKindOf(RUNTIME_CLASS(CQelPOutlookButton)) ||
        (m_Style == QelVS2012Blue && !pButton->UsesThemedTextColor()))
        return CQelPVisualManagerVS2010::GetToolbarButtonTextColor(pButton, state);
    CWnd* pParent = pButton->GetParentWnd();
    if (state == ButtonsIsRegular && pParent != NULL &&
        (pParent->IsKindOf(RUNTIME_CLASS(CQelPReBar)) ||
         (pParent->GetParent() != NULL && pParent->GetParent()->IsKindOf(RUNTIME_CLASS(CQelPReBar)))))
        return CQelPVisualManagerVS2010::GetToolbarButtonTextColor(pButton, state);

    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bDimmed = IsDimmed(pButton);
    if (IsOnDialogControlBar(pButton)) return bDimmed ? gd.clrGrayedText : gd.clrBtnText;
    if (bDimmed) return m_clrTextDisabled;
    if (pButton->UsesThemedTextColor()) {
        // A button that draws itself in the look's text colours.
        if (state == ButtonsIsPressed) return IsDarkStyle() ? m_clrAccentLight : m_clrAccentText;
        if (state == ButtonsIsHighlighted) return IsDarkStyle() ? m_clrAccentText : m_clrAccentHilite;
        return gd.clrThemeText;
    }
    if ((IsPressed(pButton) || IsChecked(pButton)) && !IsMenuBar(pParent))
        return IsDarkStyle() ? gd.clrThemeText : gd.clrThemeHilite;
    if ((pButton->m_nStyle & TBBS_INDETERMINATE) != 0 && !IsChecked(pButton)) return m_clrAccentText;
    return gd.clrThemeText;
}

COLORREF CQelPVisualManagerVS2012::GetDisabledTextColor() {
    if (!IsFlatVS2012()) return CQelPVisualManager::GetDisabledTextColor();
    return m_clrTextDisabled;
}

COLORREF CQelPVisualManagerVS2012::GetDimmedTextColor() {
    if (!IsFlatVS2012()) return CQelPVisualManager::GetDimmedTextColor();
    return m_clrTextDimmed;
}

CSize CQelPVisualManagerVS2012::GetButtonExtraBorder() {
    if (!IsFlatVS2012()) return CQelPVisualManagerVS2010::GetButtonExtraBorder();
    return CSize(0, 0);
}

CSize CQelPVisualManagerVS2012::GetCaptionButtonExtraBorder() {
    if (!IsFlatVS2012()) return CQelPVisualManagerVS2010::GetCaptionButtonExtraBorder();
    return CSize(0, 0);
}

// ---------------------------------------------------------------------------
// Docking captions and caption buttons (slots 29, 30, 32, 76, 77, 484)

COLORREF CQelPVisualManagerVS2012::OnFillDockingBarCaption(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive,
                                                           CRect rectCaption, CRect rectButtons) {
    if (!IsFlatNotBlue())
        return CQelPVisualManagerVS2010::OnFillDockingBarCaption(pDC, pBar, bActive, rectCaption, rectButtons);
    rectCaption.bottom++;
    if (bActive) {
        if (pDC != NULL) pDC->FillRect(rectCaption, &m_brAccent);
        return RGB(255, 255, 255);
    }
    if (pDC != NULL) pDC->FillRect(rectCaption, &g_QelGlobalData.brThemeFace);
    return g_QelGlobalData.clrThemeText;
}

void CQelPVisualManagerVS2012::OnDrawCaptionText(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive,
                                                 const CString& strTitle, CRect rectCaption) {
    if (pDC == NULL || !IsFlatVS2012()) {
        CQelPVisualManager::OnDrawCaptionText(pDC, pBar, bActive, strTitle, rectCaption);
        return;
    }
    CRect rectText = rectCaption;
    pDC->DrawText(strTitle, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    if (m_Style == QelVS2012Blue) return;

    // The space right of the text, half a text height away, shows the gripper dots.
    CRect rectCalc = rectCaption;
    pDC->DrawText(strTitle, rectCalc, DT_SINGLELINE | DT_VCENTER | DT_CALCRECT);
    CRect rectGripper = rectCaption;
    rectGripper.left = std::min(rectCalc.right, rectCaption.right) + rectCalc.Height() / 2;
    if (rectGripper.Width() < 11) return;

    const COLORREF clrDots = m_clrGripperDots, clrBack = m_clrGripperBack;
    if (bActive) {
        m_clrGripperDots = IsDarkStyle() ? m_clrAccentText : m_clrAccentLight;
        m_clrGripperBack = m_clrAccent;
    }
    OnDrawBarGripper(pDC, rectGripper, TRUE, NULL);
    m_clrGripperDots = clrDots;
    m_clrGripperBack = clrBack;
}

void CQelPVisualManagerVS2012::OnDrawCaptionButton(CDC* pDC, CQelPCaptionButton* pButton, BOOL bActive,
                                                   BOOL bHorizontal, BOOL bMaximized, BOOL bDisabled, int nImageId) {
    if (pDC == NULL || pButton == NULL || !IsFlatNotBlue()) {
        CQelPVisualManagerVS2005::OnDrawCaptionButton(pDC, pButton, bActive, bHorizontal, bMaximized, bDisabled,
                                                      nImageId);
        return;
    }
    const CRect rect = pButton->GetRect();
    const BOOL bFocused = pButton->m_bFocused;
    const BOOL bLit = (pButton->m_bPushed || bFocused) && !bDisabled;
    const BOOL bDark = IsDarkStyle();
    if (bFocused && bLit) {
        if (bActive)
            pDC->FillSolidRect(rect, bDark ? m_clrAccentLight : m_clrAccentText);
        else
            pDC->FillRect(rect, &m_brAccent);
    } else if (bFocused || bLit) {
        if (bActive)
            pDC->FillSolidRect(rect, bDark ? m_clrAccentText : m_clrAccentLight);
        else
            pDC->FillRect(rect, &brHighlight);
    }

    const int nGlyph = nImageId != -1 ? nImageId : pButton->GetIconID(bHorizontal, bMaximized);
    if (nGlyph < 0) return;
    const CSize sizeGlyph = CQelPMenuImages::Size();
    const CPoint ptImage(rect.left + (rect.Width() - sizeGlyph.cx) / 2, rect.top + (rect.Height() - sizeGlyph.cy) / 2);
    OnDrawCaptionButtonIcon(pDC, pButton, nGlyph, bActive, bDisabled, ptImage);
}

void CQelPVisualManagerVS2012::OnDrawCaptionButtonIcon(CDC* pDC, CQelPCaptionButton* pButton, UINT nGlyph, BOOL bActive,
                                                       BOOL bDisabled, CPoint ptImage) {
    if (pDC == NULL || !IsFlatNotBlue()) {
        CQelPVisualManagerXP::OnDrawCaptionButtonIcon(pDC, pButton, nGlyph, bActive, bDisabled, ptImage);
        return;
    }
    int nVariant;
    if (bDisabled)
        nVariant = CQelPMenuImages::ImageGray;
    else if (bActive)
        nVariant = CQelPMenuImages::ImageWhite;
    else if (!IsDarkStyle() && pButton != NULL && pButton->m_bFocused && pButton->m_bPushed)
        nVariant = CQelPMenuImages::ImageWhite;
    else
        nVariant = IsDarkStyle() ? CQelPMenuImages::ImageLtGray : CQelPMenuImages::ImageBlack;
    CQelPMenuImages::Draw(pDC, (int)nGlyph, ptImage, nVariant);
}

int CQelPVisualManagerVS2012::GetDockingCaptionExtraHeight() {
    if (!IsFlatVS2012()) return CQelPVisualManagerVS2010::GetDockingCaptionExtraHeight();
    return 3;
}

COLORREF CQelPVisualManagerVS2012::GetActiveCaptionGradientColor(int nValue) {
    return CQelPVisualManager2003::GetActiveCaptionGradientColor(nValue);
}

// ---------------------------------------------------------------------------
// Status bar (slots 34, 35)

void CQelPVisualManagerVS2012::OnDrawStatusBarPaneBorder(CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectPane, UINT nID,
                                                         UINT nStyle) {
    if (!IsFlatVS2012()) CQelPVisualManager2003::OnDrawStatusBarPaneBorder(pDC, pStatusBar, rectPane, nID, nStyle);
}

COLORREF CQelPVisualManagerVS2012::GetStatusBarPaneTextColor(CQelPStatusBar* pStatusBar,
                                                             const QelStatusBarPaneInfo* pPane) {
    if (!IsFlatVS2012() || (pPane != NULL && pPane->clrText != QelNoColor))
        return CQelPVisualManagerVS2010::GetStatusBarPaneTextColor(pStatusBar, pPane);
    const BOOL bDisabled = pPane != NULL && (pPane->nStyle & QelPaneDisabled) != 0;
    const COLORREF clrStatus = m_clrStatusBar != QelNoColor ? m_clrStatusBar : m_clrAccent;
    const double dblLuma = 0.587 * GetGValue(clrStatus) + 0.299 * GetRValue(clrStatus) + 0.114 * GetBValue(clrStatus);
    if (dblLuma < 165) return bDisabled ? DM::LightenColor(clrStatus, 0.5) : RGB(255, 255, 255);
    return bDisabled ? m_clrTextDisabled : 0;
}

// ---------------------------------------------------------------------------
// Caption bars and the command list (slots 79-83, 129)

COLORREF CQelPVisualManagerVS2012::GetCaptionBarTextColor(CQelPCaptionBar* pBar) {
    if (!IsFlatNotBlue()) return CQelPVisualManager::GetCaptionBarTextColor(pBar);
    return g_QelGlobalData.clrThemeText;
}

void CQelPVisualManagerVS2012::OnDrawCaptionBarBackground(CDC* pDC, CQelPCaptionBar* pBar, CRect rect) {
    if (pDC == NULL || !IsFlatNotBlue() || (pBar != NULL && pBar->m_clrBarBackground != QelNoColor)) {
        CQelPVisualManagerXP::OnDrawCaptionBarBackground(pDC, pBar, rect);
        return;
    }
    pDC->FillRect(rect, &brMenuLight);
    pDC->Draw3dRect(rect, clrMenuBorder, clrMenuBorder);
}

void CQelPVisualManagerVS2012::OnDrawCaptionBarBorder(CDC* pDC, CQelPCaptionBar* pBar, CRect rect,
                                                      COLORREF clrBarBorder, BOOL bFlatBorder) {
    if (pDC == NULL || !IsFlatNotBlue() || clrBarBorder != QelNoColor || pBar == NULL || pBar->IsDialogControl()) {
        CQelPVisualManagerVS2010::OnDrawCaptionBarBorder(pDC, pBar, rect, clrBarBorder, bFlatBorder);
        return;
    }
    if (!pBar->m_bFlatBorder && pBar->m_clrBarBackground != QelNoColor)
        pDC->FillSolidRect(rect, pBar->m_clrBarBackground);
    else
        pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
}

COLORREF CQelPVisualManagerVS2012::OnFillCaptionBarButton(CDC* pDC, CQelPCaptionBar* pBar, CRect rect, BOOL bPressed,
                                                          BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDownArrow,
                                                          BOOL bIsSysButton) {
    if (pDC == NULL || !IsFlatNotBlue())
        return CQelPVisualManagerXP::OnFillCaptionBarButton(pDC, pBar, rect, bPressed, bHighlighted, bDisabled,
                                                            bHasDropDownArrow, bIsSysButton);
    if (bDisabled) return QelNoColor;
    // Black on a light fill, white on a dark one.
    auto textOn = [](COLORREF clr) -> COLORREF {
        return GetRValue(clr) > 100 && GetGValue(clr) > 100 && GetBValue(clr) > 100 ? RGB(0, 0, 0) : RGB(255, 255, 255);
    };
    if (bPressed) {
        OnFillHighlightedArea(pDC, rect, &brHighlightPressed, NULL);
        return textOn(clrHighlightPressed);
    }
    if (bHighlighted) {
        OnFillHighlightedArea(pDC, rect, &brHighlight, NULL);
        return textOn(clrHighlight);
    }
    if (!bIsSysButton) pDC->FillRect(rect, &brMenuLight);
    return g_QelGlobalData.clrThemeText;
}

void CQelPVisualManagerVS2012::OnDrawCaptionBarButtonBorder(CDC* pDC, CQelPCaptionBar* pBar, CRect rect, BOOL bPressed,
                                                            BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDownArrow,
                                                            BOOL bIsSysButton) {
    if (pDC == NULL || !IsFlatNotBlue()) {
        CQelPVisualManagerXP::OnDrawCaptionBarButtonBorder(pDC, pBar, rect, bPressed, bHighlighted, bDisabled,
                                                           bHasDropDownArrow, bIsSysButton);
        return;
    }
    if (bHighlighted && bPressed && bIsSysButton && clrPressedButtonBorder != QelNoColor) {
        pDC->Draw3dRect(rect, clrPressedButtonBorder, clrPressedButtonBorder);
        return;
    }
    if (!bHighlighted && bIsSysButton) return;
    pDC->Draw3dRect(rect, g_QelGlobalData.clrThemeDkShadow, g_QelGlobalData.clrThemeDkShadow);
}

COLORREF CQelPVisualManagerVS2012::OnDrawButtonsListItem(CDC* pDC, CRect rect, BOOL bIsSelected) {
    if (pDC == NULL || !IsFlatVS2012()) return CQelPVisualManagerVS2008::OnDrawButtonsListItem(pDC, rect, bIsSelected);
    const QelGlobalData& gd = g_QelGlobalData;
    rect.left = 0;
    if (!bIsSelected) {
        pDC->FillRect(rect, &m_brControlBack);
        return gd.clrThemeText;
    }
    if (m_Style == QelVS2012Blue) {
        pDC->FillSolidRect(rect, clrHighlight);
        pDC->Draw3dRect(rect, clrHighlightBorder, clrHighlightBorder);
        return gd.clrThemeText;
    }
    pDC->FillRect(rect, &m_brAccent);
    pDC->Draw3dRect(rect, RGB(255, 255, 255), RGB(255, 255, 255));
    return RGB(255, 255, 255);
}

// ---------------------------------------------------------------------------
// Mini frames (slots 133, 134)

COLORREF CQelPVisualManagerVS2012::OnFillMiniFrameCaption(CDC* pDC, CRect rect, CQelPMiniFrameWnd* pFrameWnd,
                                                          BOOL bActive) {
    if (!IsFlatNotBlue()) return CQelPVisualManagerVS2010::OnFillMiniFrameCaption(pDC, rect, pFrameWnd, bActive);
    if (!bActive || HoldsToolBar(pFrameWnd)) {
        if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
        return g_QelGlobalData.clrThemeText;
    }
    if (pDC != NULL) pDC->FillRect(rect, &m_brAccent);
    return RGB(255, 255, 255);
}

void CQelPVisualManagerVS2012::OnDrawMiniFrameBorder(CDC* pDC, CQelPMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                                     CRect rectBorderSize) {
    if (pDC == NULL || !IsFlatNotBlue()) {
        CQelPVisualManagerVS2010::OnDrawMiniFrameBorder(pDC, pFrameWnd, rectBorder, rectBorderSize);
        return;
    }
    // The interior is kept out of the fill, and the caller's clip comes back.
    ScopedClipRegion clip(pDC);
    ExcludeMiniFrameInterior(pDC, rectBorder, rectBorderSize);
    // The accent ring goes with the accent caption of slot 133: an active
    // frame that shows its caption as such (one not holding a toolbar).
    const BOOL bActive = pFrameWnd != NULL && pFrameWnd->m_bActive;
    if (bActive && !HoldsToolBar(pFrameWnd)) {
        pDC->FillRect(rectBorder, &m_brAccent);
    } else {
        pDC->FillRect(rectBorder, &g_QelGlobalData.brThemeFace);
        const COLORREF clr = g_QelGlobalData.clrThemeDkShadow;
        pDC->Draw3dRect(rectBorder, clr, clr);
    }
}

// ---------------------------------------------------------------------------
// Shared tests of the bar rows

BOOL CQelPVisualManagerVS2012::IsMenuBar(CWnd* pWnd) {
    // The frame's menu bar is a toolbar of its own class in the toolbar
    // library; it is known by its run-time class name so that a look needs
    // nothing else of it.
    if (pWnd == NULL) return FALSE;
    for (CRuntimeClass* pClass = pWnd->GetRuntimeClass(); pClass != NULL; pClass = pClass->m_pBaseClass) {
        if (pClass->m_lpszClassName != NULL && ::lstrcmpA(pClass->m_lpszClassName, "CQelPMenuBar") == 0) return TRUE;
    }
    return FALSE;
}

BOOL CQelPVisualManagerVS2012::HoldsToolBar(CQelPMiniFrameWnd* pFrameWnd) {
    if (pFrameWnd == NULL) return FALSE;
    CQelPBaseControlBar* pBar = pFrameWnd->GetControlBar();
    return pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CQelPBaseToolBar));
}

void CQelPVisualManagerVS2012::ExcludeMiniFrameInterior(CDC* pDC, const CRect& rectBorder,
                                                        const CRect& rectBorderSize) {
    CRect rectInner = rectBorder;
    rectInner.DeflateRect(rectBorderSize.left, rectBorderSize.top, rectBorderSize.right, rectBorderSize.bottom);
    if (!rectInner.IsRectEmpty()) pDC->ExcludeClipRect(rectInner);
}

// ---------------------------------------------------------------------------
// The desktop-alert popup (slots 232-236, 239, 240)

void CQelPVisualManagerVS2012::OnFillPopupWindowBackground(CDC* pDC, CRect rect) {
    if (pDC == NULL || !IsFlatVS2012()) {
        CQelPVisualManagerVS2010::OnFillPopupWindowBackground(pDC, rect);
        return;
    }
    pDC->FillRect(rect, &m_brDlgBack);
}

void CQelPVisualManagerVS2012::OnDrawPopupWindowBorder(CDC* pDC, CRect rect) {
    if (pDC == NULL || !IsFlatVS2012()) {
        CQelPVisualManagerVS2010::OnDrawPopupWindowBorder(pDC, rect);
        return;
    }
    pDC->Draw3dRect(rect, m_clrAccent, m_clrAccent);
}

COLORREF CQelPVisualManagerVS2012::GetPopupWindowBorderColor() {
    return IsFlatVS2012() ? m_clrAccent : g_QelGlobalData.clrThemeDkShadow;
}

void CQelPVisualManagerVS2012::OnDrawPopupWindowCaption(CDC* pDC, CRect rectCaption, CQelPPopupWindow* pPopupWnd,
                                                        int nCornerSize) {
    if (pDC == NULL || !IsFlatVS2012()) {
        CQelPVisualManagerVS2010::OnDrawPopupWindowCaption(pDC, rectCaption, pPopupWnd, nCornerSize);
        return;
    }
    CPen pen(PS_SOLID, 1, m_clrAccent);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    pDC->RoundRect(rectCaption, CPoint(nCornerSize + 1, nCornerSize + 1));
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

COLORREF CQelPVisualManagerVS2012::OnFillPopupWindowCaption(CDC* pDC, CRect rect, CQelPPopupWindow* pPopupWnd) {
    if (!IsFlatVS2012()) return CQelPVisualManagerVS2010::OnFillPopupWindowCaption(pDC, rect, pPopupWnd);
    const QelGlobalData& gd = g_QelGlobalData;
    if (pDC == NULL) return gd.clrThemeText;
    // The fill reaches over the band of a tail beside or above the caption;
    // the gripper dots stay in the caption itself.
    const CRect rectCaption = rect;
    if (pPopupWnd != NULL) {
        if (pPopupWnd->m_nTail == QelPopupTail_Left) rect.left -= pPopupWnd->m_nTailSize;
        if (pPopupWnd->IsTopTail()) rect.top -= pPopupWnd->m_nTailSize;
    }
    pDC->FillRect(rect, &m_brDlgBack);
    if (pPopupWnd != NULL && pPopupWnd->SmallCaption && pPopupWnd->CaptionGripper) {
        // Seven dots one caption height apart, centred in the caption.
        const int nStep = rectCaption.Height();
        const int nDot = std::min<int>(g_QelGlobalUtils.ScaleByDPI(3), nStep);
        const COLORREF clr = IsDarkTheme() ? m_clrAccentLight : m_clrAccent;
        DM dm(*pDC);
        int x = rectCaption.CenterPoint().x - 3 * nStep - nDot / 2;
        const int y = rectCaption.CenterPoint().y - nDot / 2;
        for (int i = 0; i < 7; i++, x += nStep) dm.DrawEllipse(CRect(x, y, x + nDot, y + nDot), clr, QelNoColor);
    }
    return gd.clrThemeText;
}

COLORREF CQelPVisualManagerVS2012::GetPopupWindowLinkTextColor(CQelPPopupWindow* pPopupWnd, BOOL bIsHover) {
    if (!IsFlatVS2012()) return CQelPVisualManagerVS2010::GetPopupWindowLinkTextColor(pPopupWnd, bIsHover);
    return bIsHover ? m_clrAccentText : m_clrAccent;
}

BOOL CQelPVisualManagerVS2012::OnErasePopupWindowButton(CDC* pDC, CRect rect, CWnd* pWndButton) {
    CQelPButton* pButton = DYNAMIC_DOWNCAST(CQelPButton, pWndButton);
    if (pDC == NULL || pButton == NULL || !IsFlatVS2012())
        return CQelPVisualManagerVS2010::OnErasePopupWindowButton(pDC, rect, pWndButton);
    if (pButton->m_bHighlighted) {
        OnFillHighlightedArea(pDC, rect, pButton->IsPressed() ? &brHighlightPressed : &brHighlight, NULL);
        return TRUE;
    }
    CWnd* pParent = pButton->GetSafeHwnd() != NULL ? pButton->GetParent() : NULL;
    if (pParent == NULL) {
        OnFillPopupWindowBackground(pDC, rect);
        return TRUE;
    }
    CRect rectParent;
    pParent->GetClientRect(rectParent);
    pParent->MapWindowPoints(pButton, rectParent);
    OnFillPopupWindowBackground(pDC, rectParent);
    return TRUE;
}

// ---------------------------------------------------------------------------
// Sliders, smart docking, the MDI client area and the workspace (slots 168,
// 231, 445, 446, 499, 500)

void CQelPVisualManagerVS2012::OnDrawSlider(CDC* pDC, CQelPSlider* pSlider, CRect rect, BOOL bAutoHideMode) {
    if (pDC == NULL || !IsFlatNotBlue()) {
        CQelPVisualManagerVS2010::OnDrawSlider(pDC, pSlider, rect, bAutoHideMode);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const DWORD dwStyle = pSlider != NULL ? pSlider->GetBarStyle() : 0;
    if ((dwStyle & 0x5000) == 0 && rect.Height() <= 4 * rect.Width()) {
        pDC->FillSolidRect(rect, gd.clrThemeShadow);
        return;
    }
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    CRect rectStrip = rect;
    rectStrip.left = (rect.left + rect.right) / 2 - 1;
    rectStrip.right = (rectStrip.left + rect.right) / 2 + 1;
    ScopedClipRegion clip(pDC);
    pDC->IntersectClipRect(rectStrip);
    CRect rectGradient = rectStrip;
    // The application's main frame, else the slider's own frame: sliders in
    // floating frames shade along with those of the main frame.
    CWnd* pFrame = NULL;
    if (pSlider != NULL && pSlider->GetSafeHwnd() != NULL) {
        pFrame = AfxGetMainWnd();
        if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) pFrame = pSlider->GetParentFrame();
    }
    if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) {
        CRect rectFrame;
        pFrame->GetClientRect(rectFrame);
        pFrame->MapWindowPoints(pSlider, rectFrame);
        rectGradient.top = rectFrame.top;
        rectGradient.bottom = rectGradient.top + (gd.rcWorkArea.bottom - gd.rcWorkArea.top) + 10;
    }
    DM dm(*pDC);
    dm.FillSplitGradient(rectGradient, gd.clrThemeShadow, gd.clrThemeFace, gd.clrThemeFace, gd.clrThemeShadow, TRUE,
                         50);
}

int CQelPVisualManagerVS2012::GetSmartDockingStyle() {
    if (g_QelGlobalData.pfnSetLayeredWindowAttributes == NULL || !IsFlatVS2012())
        return CQelPVisualManagerVS2008::GetSmartDockingStyle();
    return m_Style == QelVS2012Blue ? 3 : 4;
}

BOOL CQelPVisualManagerVS2012::OnEraseMDIClientArea(CDC* pDC, CRect rect) {
    if (pDC == NULL || !IsFlatNotBlue()) return CQelPVisualManagerVS2010::OnEraseMDIClientArea(pDC, rect);
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd == NULL || !pMainWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) return FALSE;
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    return TRUE;
}

COLORREF CQelPVisualManagerVS2012::GetMDIClientBackColor(CWnd* pWndClient) {
    return CQelPVisualManager::GetMDIClientBackColor(pWndClient);
}

// The outline is built lying at the top and turned to the button's side;
// with the cut-corner buttons of the VS2005 line it is theirs.
int CQelPVisualManagerVS2012::GetAutoHideButtonOutline(CRect rect, DWORD dwAlignment, LPPOINT& pPoints) {
    if (bRoundedAutoHideButtons) return CQelPVisualManagerVS2005::GetAutoHideButtonOutline(rect, dwAlignment, pPoints);
    const DWORD dwSide = dwAlignment & 0xF000;
    if (dwSide == 0x1000) rect.right--;
    if (dwSide == 0x2000) rect.bottom--;
    const BOOL bSideways = dwSide == 0x1000 || dwSide == 0x4000;
    const CRect rectWork = bSideways ? CRect(0, 0, rect.Height(), rect.Width()) : rect;
    pPoints = new POINT[4];
    const POINT corners[4] = {{rectWork.right - 1, rectWork.top},
                              {rectWork.right - 1, rectWork.bottom},
                              {rectWork.left, rectWork.bottom},
                              {rectWork.left, rectWork.top}};
    for (int i = 0; i < 4; i++) {
        POINT pt = corners[i];
        if (bSideways) {
            const int x = pt.x;
            pt.x = dwSide == 0x4000 ? rect.right - pt.y : rect.left + pt.y;
            pt.y = rect.top + x;
        } else if (dwSide == 0x8000) {
            pt.y = rect.top + rect.bottom - pt.y;
        }
        pPoints[i] = pt;
    }
    return 4;
}

void CQelPVisualManagerVS2012::OnFillPatternBackground(CDC* pDC, CRect rect, CWnd* pWnd) {
    if (pDC == NULL || !IsFlatVS2012()) {
        CQelPVisualManagerVS2010::OnFillPatternBackground(pDC, rect, pWnd);
        return;
    }
    // The workspace brush: the workspace colour, or the blue style's own
    // RGB(41,58,86) (the colour update makes it so).
    pDC->FillRect(rect, &m_brWorkspace);
}
