// CQelPWinXPVisualManager: the window chrome in the Windows visual style:
// bars, toolbar buttons and menu items, system and caption buttons, caption
// bars, mini-frame captions and the status bar. Each element falls back to
// the XP look (or the plain base look where that is its fallback) while the
// theme class it needs is not open.
#include "CQelPBaseControlBar.h"
#include "CQelPBaseToolBar.h"
#include "CQelPCalculator.h"
#include "CQelPCaptionBar.h"
#include "CQelPCaptionButton.h"
#include "CQelPColorBar.h"
#include "CQelPDockingControlBar.h"
#include "CQelPDrawManager.h"
#include "CQelPDropDownToolbarButton.h"
#include "CQelPFrameCaptionButton.h"
#include "CQelPMenuBar.h"
#include "CQelPMenuImages.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPOutlookBarToolBar.h"
#include "CQelPOutlookButton.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPStatusBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPWinXPVisualManager.h"
#include "CQelPWinXPVisualManagerParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelThemeParts.h"
#include "QelVisualManagerRecords.h"

namespace QelWinXPChrome {

BOOL IsOnPopupMenuBar(CQelPToolbarButton* pButton) {
    CWnd* pParent = pButton != NULL ? pButton->GetParentWnd() : NULL;
    return pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar));
}

}  // namespace QelWinXPChrome

BOOL CQelPWinXPVisualManager::IsDisplayCapable() {
    const QelGlobalData& gd = g_QelGlobalData;
    return gd.nBitsPerPixel > 8 && !gd.IsHighContrastScheme();
}

// ---------------------------------------------------------------------------
// Bars

void CQelPWinXPVisualManager::OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                                  BOOL bNCArea) {
    if (pDC == NULL || pBar == NULL) {
        CQelPVisualManagerXP::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    // A bar on glass lets the glass show through.
    if (pBar->IsOnGlass()) {
        pDC->FillSolidRect(rectClient, RGB(0, 0, 0));
        return;
    }
    const BOOL bStatusBar =
        pBar->IsKindOf(RUNTIME_CLASS(CQelPStatusBar)) || pBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonStatusBar));
    if (bStatusBar && m_hThemeStatusBar != NULL) {
        DrawThemePart(m_hThemeStatusBar, pDC, QelThemeAnyPart, QelThemeAnyState, &rectClient);
        return;
    }
    if (m_pfDrawThemeBackground == NULL || m_hThemeRebar == NULL || pBar->IsDialogControl() ||
        pBar->IsKindOf(RUNTIME_CLASS(CQelPColorBar)) || pBar->IsKindOf(RUNTIME_CLASS(CQelPCalculator))) {
        CQelPVisualManagerXP::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    if (CQelPCaptionBar* pCaptionBar = DYNAMIC_DOWNCAST(CQelPCaptionBar, pBar)) {
        // A caption bar with a colour of its own keeps it; so does one whose
        // rebar or tooltip background the theme fails to draw.
        if (pCaptionBar->m_clrBarBackground == QelNoColor) {
            CRect rectRebar = rectClient;
            rectRebar.InflateRect(2, 2);
            if (DrawThemePartChecked(m_hThemeRebar, pDC, QelThemeAnyPart, QelThemeAnyState, &rectRebar) &&
                DrawThemePartChecked(m_hThemeToolTip, pDC, TTP_STANDARD, QelThemeAnyState, &rectClient))
                return;
        }
        CQelPVisualManagerXP::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    // A palette torn off a drop-down button is a rebar of its own size.
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPDropDownToolBar))) {
        DrawThemePart(m_hThemeRebar, pDC, QelThemeAnyPart, QelThemeAnyState, &rectClient);
        return;
    }
    if (CQelPPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pBar)) {
        // A bar with a background of its own takes the XP look's menu brush.
        if (pMenuBar->m_bWindowBackground)
            pDC->FillRect(rectClient, &brMenuLight);
        else
            OnFillPopupMenuBackground(pDC, rectClient);
        if (m_hThemeMenu != NULL && pMenuBar->HasImageColumn()) {
            CRect rectGutter(rectClient.left, rectClient.top, rectClient.left + pMenuBar->GetImageColumnWidth(),
                             rectClient.bottom);
            // A column drawn the bar's full height keeps its own size.
            if (!pMenuBar->IsFullHeightImageColumn()) {
                rectGutter.DeflateRect(0, 1);
                rectGutter.right += 2;
            }
            DrawThemePart(m_hThemeMenu, pDC, MENU_POPUPGUTTER, QelThemeAnyState, &rectGutter);
        }
        return;
    }
    FillThemedBarBackground(pDC, pBar, rectClient);
}

void CQelPWinXPVisualManager::OnDrawBarBorder(CDC* pDC, CQelPBaseControlBar* pBar, CRect& rect) {
    CQelPVisualManager::OnDrawBarBorder(pDC, pBar, rect);
}

// ---------------------------------------------------------------------------
// Menus and toolbar buttons

void CQelPWinXPVisualManager::OnDrawMenuBorder(CDC* pDC, CQelPPopupMenu* pMenu, CRect rect) {
    if (m_hThemeWindow != NULL) {
        CQelPVisualManager::OnDrawMenuBorder(pDC, pMenu, rect);
        return;
    }
    // Without the theme a menu always opens its border towards the button
    // it dropped from, whatever the XP option says.
    const BOOL bSaved = bConnectMenuToParent;
    bConnectMenuToParent = TRUE;
    CQelPVisualManagerXP::OnDrawMenuBorder(pDC, pMenu, rect);
    bConnectMenuToParent = bSaved;
}

void CQelPWinXPVisualManager::OnHighlightMenuItem(CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect,
                                                  COLORREF& clrText) {
    if (m_hThemeWindow == NULL) {
        CQelPVisualManagerXP::OnHighlightMenuItem(pDC, pButton, rect, clrText);
        return;
    }
    if (m_hThemeMenu == NULL) {
        CQelPVisualManager::OnHighlightMenuItem(pDC, pButton, rect, clrText);
        return;
    }
    const BOOL bDisabled = pButton != NULL && (pButton->m_nStyle & QelWinXPLook::kDisabled) != 0;
    const int nState = bDisabled ? MPI_DISABLEDHOT : MPI_HOT;
    DrawThemePart(m_hThemeMenu, pDC, MENU_POPUPITEM, nState, &rect);
    clrText = GetHighlightedMenuItemTextColor(pButton);
}

COLORREF CQelPWinXPVisualManager::GetHighlightedMenuItemTextColor(CQelPToolbarMenuButton* pButton) {
    if (m_hThemeMenu != NULL && m_pfGetThemeColor != NULL) {
        const BOOL bDisabled = pButton != NULL && (pButton->m_nStyle & QelWinXPLook::kDisabled) != 0;
        COLORREF clr = 0;
        if (SUCCEEDED(m_pfGetThemeColor(m_hThemeMenu, MENU_POPUPITEM, bDisabled ? MPI_DISABLEDHOT : MPI_HOT,
                                        QelWinXPLook::kTextColor, &clr)))
            return clr;
    }
    if (m_hThemeWindow != NULL) return CQelPVisualManager::GetHighlightedMenuItemTextColor(pButton);
    return CQelPVisualManagerXP::GetHighlightedMenuItemTextColor(pButton);
}

void CQelPWinXPVisualManager::OnDrawMenuImageRectBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                        QelButtonState state) {
    if (m_hThemeMenu != NULL) {
        if (pButton != NULL && (pButton->m_nStyle & QelWinXPLook::kChecked) != 0)
            DrawThemePart(m_hThemeMenu, pDC, MENU_POPUPCHECKBACKGROUND, MCB_NORMAL, &rect);
        return;
    }
    OnDrawButtonBorder(pDC, pButton, rect, state);
}

void CQelPWinXPVisualManager::OnFillButtonInterior(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                   QelButtonState state) {
    // The themed button part draws the whole button in its border.
    if (m_hThemeToolBar != NULL) return;
    CQelPVisualManagerXP::OnFillButtonInterior(pDC, pButton, rect, state);
}

void CQelPWinXPVisualManager::OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                 QelButtonState state) {
    if (m_hThemeToolBar == NULL || pButton == NULL) {
        CQelPVisualManagerXP::OnDrawButtonBorder(pDC, pButton, rect, state);
        return;
    }
    const BOOL bMenuButton = pButton->IsKindOf(RUNTIME_CLASS(CQelPToolbarMenuButton));
    if (bMenuButton && QelWinXPChrome::IsOnPopupMenuBar(pButton) && state != ButtonsIsPressed &&
        state != ButtonsIsHighlighted)
        return;
    CWnd* pParent = pButton->GetParentWnd();
    if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CQelPOutlookBarToolBar))) rect.DeflateRect(0, 2);

    const UINT nStyle = pButton->m_nStyle;
    const BOOL bHighlighted = state == ButtonsIsHighlighted;
    int nState = TS_NORMAL;
    if ((nStyle & QelWinXPLook::kDisabled) != 0)
        nState = TS_DISABLED;
    else if ((nStyle & QelWinXPLook::kPressed) != 0 && bHighlighted)
        nState = TS_PRESSED;
    else if ((nStyle & QelWinXPLook::kChecked) != 0)
        nState = bHighlighted ? TS_HOTCHECKED : TS_CHECKED;
    else if (bHighlighted) {
        nState = TS_HOT;
        if (bMenuButton && pButton->IsMenuOpen()) {
            nState = TS_PRESSED;
            rect.bottom--;
        }
    }
    DrawThemePart(m_hThemeToolBar, pDC, TP_BUTTON, nState, &rect);
}

void CQelPWinXPVisualManager::OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle,
                                                     BOOL bHighlighted) {
    if (m_hThemeWindow == NULL) {
        CQelPVisualManagerXP::OnDrawMenuSystemButton(pDC, rect, uiSystemCommand, nStyle, bHighlighted);
        return;
    }
    int nPart = 0;
    switch (uiSystemCommand) {
    case SC_MINIMIZE: nPart = WP_MDIMINBUTTON; break;
    case SC_CLOSE: nPart = WP_MDICLOSEBUTTON; break;
    case SC_RESTORE: nPart = WP_MDIRESTOREBUTTON; break;
    default: return;
    }
    int nState = 1;
    if ((nStyle & QelWinXPLook::kDisabled) != 0)
        nState = 4;
    else if ((nStyle & QelWinXPLook::kPressed) != 0)
        nState = bHighlighted ? 3 : 1;
    else
        nState = bHighlighted ? 2 : 1;
    DrawThemePart(m_hThemeWindow, pDC, nPart, nState, &rect);
}

// ---------------------------------------------------------------------------
// Captions

COLORREF CQelPWinXPVisualManager::OnFillMiniFrameCaption(CDC* pDC, CRect rect, CQelPMiniFrameWnd* pFrameWnd,
                                                         BOOL bActive) {
    if (m_hThemeWindow == NULL) return CQelPVisualManager::OnFillMiniFrameCaption(pDC, rect, pFrameWnd, bActive);
    return g_QelGlobalData.clrCaptionText;
}

void CQelPWinXPVisualManager::OnDrawCaptionButton(CDC* pDC, CQelPCaptionButton* pButton, BOOL bActive, BOOL bHorizontal,
                                                  BOOL bMaximized, BOOL bDisabled, int nImageId) {
    if (m_hThemeToolBar == NULL || pButton == NULL || pDC == NULL) {
        CQelPVisualManagerXP::OnDrawCaptionButton(pDC, pButton, bActive, bHorizontal, bMaximized, bDisabled, nImageId);
        return;
    }
    const BOOL bVista = g_QelGlobalData.bIsVistaPlus;
    const BOOL bHot = pButton->m_bFocused;
    int nState = 1;
    if (bDisabled)
        nState = 4;
    else if (pButton->m_bPushed)
        nState = bHot ? 3 : 1;
    else
        nState = bHot ? 2 : 1;

    // Buttons of a frame's own caption belong to the frame window.
    const BOOL bOwnerWindow = pButton->IsKindOf(RUNTIME_CLASS(CQelPFrameCaptionButton));
    CRect rect = pButton->GetRect();
    if (bOwnerWindow) {
        rect.bottom -= 3;
        rect.right -= 2;
    }
    if (pButton->m_clrForeground == QelNoColor) {
        const UINT nHit = pButton->m_nHit;
        // The pin: the caller passes the auto-hide (unpinned) state as maximized.
        if (nHit == 9 && !bVista && m_hThemeExplorerBar != NULL) {
            DrawThemePart(m_hThemeExplorerBar, pDC, EBP_HEADERPIN, bMaximized ? nState + 3 : nState, &rect);
            return;
        }
        if (nHit == 19 || nHit == 20) {
            if (!bVista && !bOwnerWindow && m_hThemeExplorerBar != NULL) {
                DrawThemePart(m_hThemeExplorerBar, pDC, EBP_HEADERCLOSE, nState, &rect);
                return;
            }
            if (m_hThemeWindow != NULL) {
                if (!bOwnerWindow) rect.DeflateRect(1, 2);
                DrawThemePart(m_hThemeWindow, pDC, WP_SMALLCLOSEBUTTON, nState, &rect);
                return;
            }
        }
    }
    if (!bVista && !bOwnerWindow) rect.DeflateRect(1, 2);
    DrawThemePart(m_hThemeToolBar, pDC, TP_BUTTON, nState, &rect);

    const int nGlyph = nImageId != -1                           ? nImageId
                       : pButton->m_clrForeground == QelNoColor ? pButton->GetIconID(bHorizontal, bMaximized)
                                                                : -1;
    if (nGlyph < 0) return;
    const CSize size = CQelPMenuImages::Size();
    OnDrawCaptionButtonIcon(pDC, pButton, (UINT)nGlyph, bActive, bDisabled,
                            CPoint(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2));
}

void CQelPWinXPVisualManager::OnDrawCaptionBarBorder(CDC* pDC, CQelPCaptionBar* pBar, CRect rect, COLORREF clrBarBorder,
                                                     BOOL bFlatBorder) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (pDC == NULL || gd.IsHighContrastScheme() || m_hThemeRebar == NULL) {
        CQelPVisualManager::OnDrawCaptionBarBorder(pDC, pBar, rect, clrBarBorder, bFlatBorder);
        return;
    }
    if (clrBarBorder == QelNoColor)
        DrawThemePart(m_hThemeRebar, pDC, QelThemeAnyPart, QelThemeAnyState, &rect);
    else
        pDC->FillSolidRect(rect, clrBarBorder);
    if (!bFlatBorder) pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeShadow);
}

COLORREF CQelPWinXPVisualManager::GetCaptionBarTextColor(CQelPCaptionBar* pBar) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (gd.IsHighContrastScheme() || pBar == NULL || pBar->IsMessageBarMode() || m_hThemeToolTip == NULL ||
        m_pfGetThemeColor == NULL || pBar->m_clrBarBackground != QelNoColor)
        return CQelPVisualManager::GetCaptionBarTextColor(pBar);
    COLORREF clr = 0;
    if (SUCCEEDED(m_pfGetThemeColor(m_hThemeToolTip, TTP_STANDARD, QelThemeAnyState, QelWinXPLook::kTextColor, &clr)))
        return clr;
    return gd.clrThemeText;
}

// ---------------------------------------------------------------------------
// Status bar

void CQelPWinXPVisualManager::OnDrawStatusBarPaneBorder(CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectPane, UINT nID,
                                                        UINT nStyle) {
    if (m_hThemeStatusBar == NULL) {
        CQelPVisualManagerXP::OnDrawStatusBarPaneBorder(pDC, pStatusBar, rectPane, nID, nStyle);
        return;
    }
    if ((nStyle & QelPaneNoBorders) == 0) DrawThemePart(m_hThemeStatusBar, pDC, SP_PANE, QelThemeAnyState, &rectPane);
}

void CQelPWinXPVisualManager::OnDrawStatusBarProgress(CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectProgress,
                                                      int nTotal, int nCurrent, COLORREF clrBar, COLORREF clrBarDest,
                                                      COLORREF clrText, BOOL bShowText) {
    if (DrawThemedStatusBarProgress(pDC, pStatusBar, rectProgress, nTotal, nCurrent, clrBar, clrBarDest, clrText,
                                    bShowText))
        return;
    CQelPVisualManagerXP::OnDrawStatusBarProgress(pDC, pStatusBar, rectProgress, nTotal, nCurrent, clrBar, clrBarDest,
                                                  clrText, bShowText);
}

void CQelPWinXPVisualManager::OnDrawStatusBarSizeBox(CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectSizeBox) {
    if (pDC != NULL && m_hThemeStatusBar != NULL) {
        DrawThemePart(m_hThemeStatusBar, pDC, SP_GRIPPER, QelThemeAnyState, &rectSizeBox);
        return;
    }
    if (pDC != NULL && m_hThemeScrollBar != NULL) {
        CWnd* pMain = AfxGetMainWnd();
        const BOOL bRTL = g_QelGlobalData.bIsRTL || (pMain != NULL && pMain->GetSafeHwnd() != NULL &&
                                                     (pMain->GetExStyle() & WS_EX_LAYOUTRTL) != 0);
        DrawThemePart(m_hThemeScrollBar, pDC, SBP_SIZEBOX, bRTL ? 2 : 1, &rectSizeBox);
        return;
    }
    CQelPVisualManager::OnDrawStatusBarSizeBox(pDC, pStatusBar, rectSizeBox);
}

// ---------------------------------------------------------------------------
// Grippers and separators

void CQelPWinXPVisualManager::OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorizontal,
                                               CQelPBaseControlBar* pBar) {
    if (pDC == NULL || pBar == NULL || m_hThemeRebar == NULL) {
        CQelPVisualManagerXP::OnDrawBarGripper(pDC, rectGripper, bHorizontal, pBar);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    QelWinXPLook::DcScope keep(pDC);
    pDC->SetTextColor(gd.clrBtnShadow);
    const COLORREF clrOldBk = pDC->SetBkColor(gd.clrBtnFace);

    // A docking pane's gripper runs across its caption, the other way round.
    CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pBar);
    if (pPane != NULL) bHorizontal = !bHorizontal;

    CRect rectStrip = rectGripper;
    if (bHorizontal) {
        rectStrip.DeflateRect(0, 2);
        rectStrip.OffsetRect(2, 0);
        rectStrip.right = rectStrip.left + 6;
    } else {
        rectStrip.DeflateRect(2, 0);
        rectStrip.OffsetRect(0, 2);
        rectStrip.bottom = rectStrip.top + 6;
    }
    DrawThemePart(m_hThemeRebar, pDC, bHorizontal ? RP_GRIPPER : RP_GRIPPERVERT, QelThemeAnyState, &rectStrip);

    if (pPane != NULL && pPane->GetSafeHwnd() != NULL) {
        CString strTitle;
        pPane->GetWindowText(strTitle);
        if (!strTitle.IsEmpty()) {
            strTitle = _T(" ") + strTitle + _T(" ");
            CFont* pOldFont = pDC->SelectObject(CQelPMenuBar::GetMenuFont(bHorizontal));
            pDC->SetTextColor(gd.clrBtnText);
            pDC->SetBkMode(TRANSPARENT);
            CRect rectText = rectGripper;
            if (bHorizontal)
                pDC->DrawText(strTitle, rectText, DT_SINGLELINE | DT_VCENTER);
            else
                pDC->DrawText(strTitle, rectText, DT_SINGLELINE | DT_CENTER | DT_NOCLIP);
            pDC->SelectObject(pOldFont);
        }
    }
    pDC->SetBkColor(clrOldBk);
}

void CQelPWinXPVisualManager::OnDrawSeparator(CDC* pDC, CQelPBaseControlBar* pBar, CRect rect, BOOL bHorizontal) {
    if (pDC == NULL || pBar == NULL || pBar->IsDialogControl()) {
        CQelPVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
        return;
    }
    CQelPPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pBar);
    CQelPRibbonPanelMenuBar* pPanelBar = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenuBar, pBar);
    BOOL bMenuSeparator = pMenuBar != NULL;
    BOOL bAcrossMenu = TRUE;  // from the image column to the client's right edge
    if (pPanelBar != NULL) {
        if (pPanelBar->GetPaletteButton() != NULL)
            bAcrossMenu = FALSE;
        else if (!pPanelBar->IsMenuMode())
            bMenuSeparator = FALSE;
    }
    if (bMenuSeparator) {
        if (m_hThemeMenu == NULL) {
            CQelPVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
            return;
        }
        CRect rectBand = rect;
        rectBand.top = rect.CenterPoint().y - 3;
        rectBand.bottom = (rectBand.top + rect.bottom) / 2 + 3;
        if (bAcrossMenu) {
            CRect rectClient = rect;
            if (pMenuBar->GetSafeHwnd() != NULL) pMenuBar->GetClientRect(rectClient);
            if (pMenuBar->HasImageColumn()) rectBand.left = rectClient.left + pMenuBar->GetImageColumnWidth();
            rectBand.right = rectClient.right;
        }
        DrawThemePart(m_hThemeMenu, pDC, MENU_POPUPSEPARATOR, QelThemeAnyState, &rectBand);
        return;
    }
    if (m_hThemeToolBar == NULL) {
        CQelPVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonStatusBar)) && pBar->GetSafeHwnd() != NULL) {
        CRect rectClient;
        pBar->GetClientRect(rectClient);
        rect.top = rectClient.top;
        rect.bottom = rectClient.bottom;
    }
    if (bHorizontal && rect.Width() < 2) rect.right++;
    DrawThemePart(m_hThemeToolBar, pDC, bHorizontal ? TP_SEPARATOR : TP_SEPARATORVERT, QelThemeAnyState, &rect);
}

// The split line between a bar menu button's face and its arrow: over the
// strip grown by 2, the toolbar separator when the last argument is set (the
// menu button passes it for its upright strip beside the arrow), else the
// vertical bar's separator; the XP look's while TOOLBAR is not open. A split
// item of a popup menu keeps the XP look's separator: it hands over its
// whole arrow cell with its highlight and disabled flags, and a toolbar
// separator stretched over that cell would paint out the arrow's ground.
void CQelPWinXPVisualManager::OnDrawMenuButtonSeparator(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                        BOOL bHorizontal, BOOL bSplitter) {
    CQelPToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pButton);
    if (pDC == NULL || m_hThemeToolBar == NULL || (pMenuButton != NULL && pMenuButton->m_bMenuMode)) {
        CQelPVisualManagerXP::OnDrawMenuButtonSeparator(pDC, pButton, rect, bHorizontal, bSplitter);
        return;
    }
    rect.InflateRect(2, 2);
    DrawThemePart(m_hThemeToolBar, pDC, bSplitter ? TP_SEPARATOR : TP_SEPARATORVERT, QelThemeAnyState, &rect);
}

int CQelPWinXPVisualManager::GetMenuPopupOffset() { return 1; }

// ---------------------------------------------------------------------------
// Menu extras, the buttons list and toolbar text

void CQelPWinXPVisualManager::OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rect) {
    if (pDC == NULL || m_hThemeWindow == NULL) {
        CQelPVisualManagerXP::OnHighlightRarelyUsedMenuItems(pDC, rect);
        return;
    }
    CSize sizeImage(0, 0);
    CQelPToolBar::GetMenuImageSize(sizeImage);
    rect.left--;
    rect.right = rect.left + 2 * GetMenuImageMargin() + sizeImage.cx + 1;
    CQelPDrawManager dm(*pDC);
    dm.HighlightRect(rect, 94);
}

void CQelPWinXPVisualManager::OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) {
    if (pDC == NULL) return;
    OnFillHighlightedArea(pDC, rect, &brBarBackground, NULL);
    OnDrawResizeGripper(pDC, rect, nResizeFlags, g_QelGlobalData.clrThemeDkShadow);
    pDC->Draw3dRect(rect, clrMenuLight, clrMenuLight);
}

COLORREF CQelPWinXPVisualManager::GetToolbarButtonTextColor(CQelPToolbarButton* pButton, QelButtonState state) {
    if (m_hThemeToolBar != NULL && !(pButton != NULL && pButton->IsKindOf(RUNTIME_CLASS(CQelPOutlookButton))))
        return CQelPVisualManager::GetToolbarButtonTextColor(pButton, state);
    return CQelPVisualManagerXP::GetToolbarButtonTextColor(pButton, state);
}

COLORREF CQelPWinXPVisualManager::OnDrawButtonsListItem(CDC* pDC, CRect rect, BOOL bIsSelected) {
    if (pDC == NULL || m_hThemeWindow == NULL)
        return CQelPVisualManagerXP::OnDrawButtonsListItem(pDC, rect, bIsSelected);
    const QelGlobalData& gd = g_QelGlobalData;
    pDC->FillRect(rect, CBrush::FromHandle(::GetSysColorBrush(COLOR_MENU)));
    if (!bIsSelected) return gd.clrMenuText;
    pDC->FillRect(rect, const_cast<CBrush*>(&gd.brHilite));
    pDC->Draw3dRect(rect, gd.clrMenuText, gd.clrMenuText);
    return gd.clrTextHilite;
}

// ---------------------------------------------------------------------------
// Floating borders and docking captions

void CQelPWinXPVisualManager::DrawSmallCaptionFrame(CDC* pDC, CRect rectBorder) {
    const QelGlobalData& gd = g_QelGlobalData;
    DrawThemePart(m_hThemeWindow, pDC, WP_SMALLCAPTION, QelThemeAnyState, &rectBorder);
    pDC->Draw3dRect(rectBorder, gd.clrThemeFace, gd.clrThemeDkShadow);
    rectBorder.DeflateRect(1, 1);
    pDC->Draw3dRect(rectBorder, gd.clrThemeHilite, gd.clrThemeShadow);
}

void CQelPWinXPVisualManager::OnDrawFloatingToolbarBorder(CDC* pDC, CQelPBaseToolBar* pToolBar, CRect rectBorder,
                                                          CRect rectBorderSize) {
    if (pDC == NULL || m_hThemeWindow == NULL) {
        CQelPVisualManager::OnDrawFloatingToolbarBorder(pDC, pToolBar, rectBorder, rectBorderSize);
        return;
    }
    DrawSmallCaptionFrame(pDC, rectBorder);
}

void CQelPWinXPVisualManager::OnDrawMiniFrameBorder(CDC* pDC, CQelPMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                                    CRect rectBorderSize) {
    if (pDC == NULL || m_hThemeWindow == NULL) {
        CQelPVisualManager::OnDrawMiniFrameBorder(pDC, pFrameWnd, rectBorder, rectBorderSize);
        return;
    }
    DrawSmallCaptionFrame(pDC, rectBorder);
}

COLORREF CQelPWinXPVisualManager::OnFillDockingBarCaption(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive,
                                                          CRect rectCaption, CRect rectButtons) {
    if (pDC == NULL || m_hThemeExplorerBar == NULL || m_pfGetThemeColor == NULL)
        return CQelPVisualManagerXP::OnFillDockingBarCaption(pDC, pBar, bActive, rectCaption, rectButtons);
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPDrawManager dm(*pDC);
    if (gd.bIsVistaPlus) {
        if (bActive)
            dm.FillGradient(rectCaption, gd.clrActiveCaptionGradient, gd.clrActiveCaption, TRUE);
        else
            dm.FillGradient(rectCaption, gd.clrInactiveCaptionGradient, gd.clrInactiveCaption, TRUE);
        return bActive ? gd.clrCaptionText : gd.clrInactiveCaptionText;
    }
    DrawThemePart(m_hThemeExplorerBar, pDC, EBP_HEADERBACKGROUND, QelThemeAnyState, &rectCaption);
    COLORREF clrText = gd.clrInactiveCaptionText;
    COLORREF clr = 0;
    if (SUCCEEDED(m_pfGetThemeColor(m_hThemeExplorerBar, EBP_HEADERBACKGROUND, QelThemeAnyState,
                                    QelWinXPLook::kTextColor, &clr)))
        clrText = clr;
    if (bActive) {
        const BOOL bDarkText = GetRValue(clrText) <= 100 || GetGValue(clrText) <= 100 || GetBValue(clrText) <= 100;
        dm.HighlightRect(rectCaption, bDarkText ? 110 : 80);
    }
    return clrText;
}

void CQelPWinXPVisualManager::OnDrawCaptionButtonIcon(CDC* pDC, CQelPCaptionButton* pButton, UINT nGlyph, BOOL bActive,
                                                      BOOL bDisabled, CPoint ptImage) {
    if (pDC != NULL && m_hThemeButton != NULL && pButton != NULL && pButton->m_bFocused) {
        CQelPMenuImages::Draw(pDC, (int)nGlyph, ptImage, CQelPMenuImages::ImageBlack);
        return;
    }
    CQelPVisualManagerXP::OnDrawCaptionButtonIcon(pDC, pButton, nGlyph, bActive, bDisabled, ptImage);
}
