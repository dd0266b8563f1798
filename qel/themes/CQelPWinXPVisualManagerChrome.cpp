// CQelPWinXPVisualManager: the window chrome in the Windows visual style:
// bars, toolbar buttons and menu items, system and caption buttons, caption
// bars, mini-frame captions and the status bar. Each element falls back to
// the XP look (or the plain base look where that is its fallback) while the
// theme class it needs is not open.
#include "CQelPBaseControlBar.h"
#include "CQelPCaptionBar.h"
#include "CQelPCaptionButton.h"
#include "CQelPColorBar.h"
#include "CQelPDrawManager.h"
#include "CQelPFrameCaptionButton.h"
#include "CQelPMenuImages.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPOutlookBarToolBar.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPStatusBar.h"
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
        pBar->IsKindOf(RUNTIME_CLASS(CQelPColorBar))) {
        CQelPVisualManagerXP::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    if (CQelPCaptionBar* pCaptionBar = DYNAMIC_DOWNCAST(CQelPCaptionBar, pBar)) {
        // A caption bar with a colour of its own keeps it.
        if (pCaptionBar->m_clrBarBackground == QelNoColor && m_hThemeToolTip != NULL) {
            CRect rectRebar = rectClient;
            rectRebar.InflateRect(2, 2);
            DrawThemePart(m_hThemeRebar, pDC, QelThemeAnyPart, QelThemeAnyState, &rectRebar);
            DrawThemePart(m_hThemeToolTip, pDC, TTP_STANDARD, QelThemeAnyState, &rectClient);
            return;
        }
        CQelPVisualManagerXP::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    if (CQelPPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pBar)) {
        OnFillPopupMenuBackground(pDC, rectClient);
        if (m_hThemeMenu != NULL && pMenuBar->HasImageColumn()) {
            CRect rectGutter(rectClient.left, rectClient.top, rectClient.left + pMenuBar->GetImageColumnWidth(),
                             rectClient.bottom);
            rectGutter.DeflateRect(0, 1);
            rectGutter.right += 2;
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
    CQelPVisualManagerXP::OnDrawMenuBorder(pDC, pMenu, rect);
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
