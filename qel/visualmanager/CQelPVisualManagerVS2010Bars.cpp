// CQelPVisualManagerVS2005, CQelPVisualManagerVS2008 and
// CQelPVisualManagerVS2010: bars, menus and their buttons, docking captions
// and caption buttons, caption bars, mini frames and floating toolbars, the
// status bar, the MDI client area and the desktop-alert caption. In the XP
// fallback (8 bits per pixel or fewer, or a high-contrast scheme) each
// operation draws as the class it names.
#include "CCustomizeButton.h"
#include "CQelPCalculator.h"
#include "CQelPCalendarBar.h"
#include "CQelPCaptionBar.h"
#include "CQelPCaptionButton.h"
#include "CQelPColorBar.h"
#include "CQelPCustomizeMenuButton.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPOutlookBarPane.h"
#include "CQelPPopupWindow.h"
#include "CQelPReBar.h"
#include "CQelPSlider.h"
#include "CQelPStatusBar.h"
#include "CQelPToolBox.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManagerVS2010.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelToolbarButtonKinds.h"

using namespace QelToolbarButtonKinds;
using QelBaseLook::ScopedClipRegion;

namespace {

typedef CQelPDrawManager DM;

BOOL IsFallback() { return !CQelPVisualManagerXP::IsFlatColorDisplay(); }

BOOL HoldsBaseToolBar(CQelPMiniFrameWnd* pFrameWnd) {
    CQelPBaseControlBar* pBar = pFrameWnd != NULL ? pFrameWnd->GetControlBar() : NULL;
    return pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CQelPBaseToolBar));
}

// The image column of a menu: menu image width + 2 x the image margin + 2.
// A menu without an image column (HasImageColumn) gets no gutter at all.
CRect MenuGutter(CQelPVisualManager* pLook, const CRect& rect) {
    CSize sizeImage(0, 0);
    CQelPToolBar::GetMenuImageSize(sizeImage);
    CRect rectGutter = rect;
    rectGutter.right = rectGutter.left + sizeImage.cx + 2 * pLook->GetMenuImageMargin() + 2;
    return rectGutter;
}

// The gutter of a popup menu bar: the menu's image column as wide as the
// bar gives it, a pixel short at each end when the menu has no border of
// its own (its column does not run the full height).
CRect PopupMenuGutter(CQelPPopupMenuBar* pMenuBar, const CRect& rect) {
    CRect rectGutter = rect;
    rectGutter.right = rectGutter.left + pMenuBar->GetImageColumnWidth();
    if (!pMenuBar->IsFullHeightImageColumn()) rectGutter.DeflateRect(0, 1);
    return rectGutter;
}

// A gradient clipped to a round rectangle of corner 3, then a round frame
// of corner 5 in one colour.
void RoundHighlight(CDC* pDC, CRect rect, COLORREF clrStart, COLORREF clrFinish, COLORREF clrMiddle, COLORREF clrEnd,
                    BOOL bSplit, COLORREF clrFrame) {
    {
        ScopedClipRegion clip(pDC);
        CRgn rgn;
        rgn.CreateRoundRectRgn(rect.left, rect.top, rect.right, rect.bottom, 3, 3);
        pDC->SelectClipRgn(&rgn, RGN_AND);
        DM dm(*pDC);
        if (bSplit)
            dm.FillSplitGradient(rect, clrStart, clrFinish, clrMiddle, clrEnd, TRUE, 50);
        else
            dm.FillGradient(rect, clrStart, clrFinish, TRUE);
    }
    CPen pen(PS_SOLID, 1, clrFrame);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    pDC->RoundRect(rect, CPoint(5, 5));
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

}  // namespace

// ---------------------------------------------------------------------------
// VS2005 (slots 26, 29, 32, 133)

void CQelPVisualManagerVS2005::OnDrawSeparator(CDC* pDC, CQelPBaseControlBar* pBar, CRect rect, BOOL bHorizontal) {
    if (pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBar)) &&
        !pBar->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar))) {
        if (bHorizontal)
            rect.DeflateRect(0, rect.Height() / 5);
        else
            rect.DeflateRect(rect.Width() / 5, 0);
    }
    CQelPVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
}

COLORREF CQelPVisualManagerVS2005::OnFillDockingBarCaption(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive,
                                                           CRect rectCaption, CRect rectButtons) {
    if (IsFallback())
        return CQelPVisualManagerXP::OnFillDockingBarCaption(pDC, pBar, bActive, rectCaption, rectButtons);
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bScheme = nVS2005ColorScheme >= 1 && nVS2005ColorScheme <= 3;
    rectCaption.bottom++;
    if (bActive) {
        if (bScheme) {
            if (pDC != NULL) DM(*pDC).FillGradient(rectCaption, gd.clrHilite, DM::ScaleColorPercent(gd.clrHilite, 130));
            return gd.clrTextHilite;
        }
        if (pDC != NULL) pDC->FillRect(rectCaption, &g_QelGlobalData.brActiveCaption);
        return gd.clrCaptionText;
    }
    if (bScheme) {
        const COLORREF clrFill = DM::ScaleColorPercent(clrBarGradientDark, 87);
        if (pDC != NULL) {
            pDC->FillSolidRect(rectCaption, clrFill);
            pDC->Draw3dRect(rectCaption, gd.clrThemeShadow, gd.clrThemeShadow);
        }
        return GetRValue(clrFill) <= 192 && GetGValue(clrFill) <= 192 && GetBValue(clrFill) <= 192 ? RGB(255, 255, 255)
                                                                                                   : RGB(0, 0, 0);
    }
    if (pDC != NULL) pDC->FillSolidRect(rectCaption, gd.clrInactiveCaption);
    return gd.clrInactiveCaptionText;
}

void CQelPVisualManagerVS2005::OnDrawCaptionButton(CDC* pDC, CQelPCaptionButton* pButton, BOOL bActive,
                                                   BOOL bHorizontal, BOOL bMaximized, BOOL bDisabled, int nImageId) {
    if (pDC == NULL || pButton == NULL || IsFallback()) {
        CQelPVisualManagerXP::OnDrawCaptionButton(pDC, pButton, bActive, bHorizontal, bMaximized, bDisabled, nImageId);
        return;
    }
    const CRect rect = pButton->GetRect();
    const BOOL bFilled = (pButton->m_bFocused || pButton->m_bPushed || pButton->m_bDroppedDown) && !bDisabled;
    if (bFilled) pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    const int nGlyph = nImageId != -1 ? nImageId : pButton->GetIconID(bHorizontal, bMaximized);
    if (nGlyph >= 0) {
        const CSize size = CQelPMenuImages::Size();
        OnDrawCaptionButtonIcon(
            pDC, pButton, (UINT)nGlyph, bActive, bDisabled,
            CPoint(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2));
    }
    if (bFilled) pDC->Draw3dRect(rect, g_QelGlobalData.clrThemeDkShadow, g_QelGlobalData.clrThemeDkShadow);
}

COLORREF CQelPVisualManagerVS2005::OnFillMiniFrameCaption(CDC* pDC, CRect rect, CQelPMiniFrameWnd* pFrameWnd,
                                                          BOOL bActive) {
    if (!HoldsBaseToolBar(pFrameWnd))
        return CQelPVisualManagerXP::OnFillMiniFrameCaption(pDC, rect, pFrameWnd, bActive);
    if (pDC != NULL) pDC->FillRect(rect, &brFloatToolbarBorder);
    return g_QelGlobalData.clrThemeHilite;
}

// ---------------------------------------------------------------------------
// VS2008 (slots 20, 29, 52, 53, 55, 61, 129, 236)

void CQelPVisualManagerVS2008::OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient,
                                                   CRect rectClip, BOOL bNCArea) {
    if (pDC == NULL || pBar == NULL || IsFallback() || bVistaLook || nVS2005ColorScheme != 1 ||
        !pBar->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar)) || pBar->IsKindOf(RUNTIME_CLASS(CQelPColorBar)) ||
        pBar->IsKindOf(RUNTIME_CLASS(CQelPCalculator)) || pBar->IsKindOf(RUNTIME_CLASS(CQelPCalendarBar))) {
        CQelPVisualManagerVS2005::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    if (rectClip.IsRectEmpty()) rectClip = rectClient;
    pDC->FillRect(rectClip, &brMenuLight);
    if (!static_cast<CQelPPopupMenuBar*>(pBar)->HasImageColumn()) return;
    const CRect rectGutter = PopupMenuGutter(static_cast<CQelPPopupMenuBar*>(pBar), rectClient);
    pDC->FillSolidRect(rectGutter, RGB(241, 241, 241));
    CPen* pOldPen = pDC->SelectObject(&penSeparator);
    pDC->MoveTo(rectGutter.right, rectGutter.top);
    pDC->LineTo(rectGutter.right, rectGutter.bottom);
    pDC->SelectObject(pOldPen);
}

COLORREF CQelPVisualManagerVS2008::OnFillDockingBarCaption(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive,
                                                           CRect rectCaption, CRect rectButtons) {
    if (!bVistaLook)
        return CQelPVisualManagerVS2005::OnFillDockingBarCaption(pDC, pBar, bActive, rectCaption, rectButtons);
    const QelGlobalData& gd = g_QelGlobalData;
    rectCaption.bottom++;
    if (pDC != NULL)
        DM(*pDC).FillGradient(rectCaption, bActive ? gd.clrActiveCaptionGradient : gd.clrInactiveCaptionGradient,
                              bActive ? gd.clrActiveCaption : gd.clrInactiveCaption, TRUE);
    return bActive ? gd.clrCaptionText : gd.clrInactiveCaptionText;
}

void CQelPVisualManagerVS2008::OnFillButtonInterior(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                    QelButtonState state) {
    if (pDC == NULL || !IsMenuButton(pButton) || !IsMenuBarOf(pButton->GetParentWnd())) {
        CQelPVisualManagerVS2005::OnFillButtonInterior(pDC, pButton, rect, state);
        return;
    }
    rect.bottom -= 2;
    if (IsDroppedMenuButton(pButton)) {
        pDC->Draw3dRect(rect, clrHighlightBorder, clrHighlightBorder);
        return;
    }
    CQelPVisualManagerVS2005::OnFillButtonInterior(pDC, pButton, rect, state);
}

void CQelPVisualManagerVS2008::OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                  QelButtonState state) {
    if (pDC != NULL && IsMenuButton(pButton) && IsMenuBarOf(pButton->GetParentWnd())) {
        CRect rectFill = rect;
        rectFill.bottom -= 2;
        if (IsDroppedMenuButton(pButton)) {
            if (bVistaLook)
                DM(*pDC).FillGradient(rectFill, DM::ScaleColorPercent(clrHighlight, 85), RGB(255, 255, 255), TRUE);
            else
                OnFillHighlightedArea(pDC, rectFill, &brBarBkgnd, pButton);
        }
        rect.bottom -= 2;
    }
    CQelPVisualManager2003::OnDrawButtonBorder(pDC, pButton, rect, state);
}

void CQelPVisualManagerVS2008::OnHighlightMenuItem(CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect,
                                                   COLORREF& clrText) {
    if (pDC == NULL || IsFallback()) {
        CQelPVisualManagerXP::OnHighlightMenuItem(pDC, pButton, rect, clrText);
        return;
    }
    COLORREF clrStart = clrHighlightGradientDark, clrFinish = clrHighlightGradientLight,
             clrFrame = clrHighlightGradientDark;
    if (nVS2005ColorScheme == 1) {
        clrStart = RGB(193, 210, 238);
        clrFinish = RGB(239, 242, 250);
        clrFrame = RGB(152, 181, 226);
    }
    if (bVistaLook) {
        clrStart = clrHighlight;
        clrFinish = RGB(255, 255, 255);
        clrFrame = clrHighlightPressed;
    }
    // The show-all item at the foot of a short menu keeps its full width.
    if (pButton == NULL || !pButton->IsKindOf(RUNTIME_CLASS(CQelPShowAllButton))) rect.DeflateRect(2, 0);
    RoundHighlight(pDC, rect, clrStart, clrFinish, clrStart, clrFinish, FALSE, clrFrame);
    clrText = GetHighlightedMenuItemTextColor(pButton);
}

void CQelPVisualManagerVS2008::OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rect) {
    if (pDC == NULL || IsFallback() || AskColorScheme() != 1) {
        CQelPVisualManager2003::OnHighlightRarelyUsedMenuItems(pDC, rect);
        return;
    }
    rect.left--;
    CRect rectGutter = MenuGutter(this, rect);
    pDC->FillSolidRect(rectGutter, RGB(225, 225, 225));
}

COLORREF CQelPVisualManagerVS2008::OnDrawButtonsListItem(CDC* pDC, CRect rect, BOOL bIsSelected) {
    if (pDC == NULL || IsFallback()) return CQelPVisualManager2003::OnDrawButtonsListItem(pDC, rect, bIsSelected);
    rect.left = 0;
    const BOOL bBlue = nVS2005ColorScheme == 1 || bVistaLook;
    if (bIsSelected) {
        COLORREF clrStart = clrHighlightGradientDark, clrFinish = clrHighlightGradientLight,
                 clrFrame = clrHighlightGradientDark;
        if (bBlue) {
            clrStart = RGB(193, 210, 238);
            clrFinish = RGB(239, 243, 250);
            clrFrame = RGB(152, 181, 226);
        }
        if (bVistaLook) {
            clrStart = clrHighlight;
            clrFinish = RGB(255, 255, 255);
            clrFrame = clrHighlightPressed;
        }
        DM(*pDC).FillGradient(rect, clrStart, clrFinish, TRUE);
        pDC->Draw3dRect(rect, clrFrame, clrFrame);
        return GetHighlightedMenuItemTextColor(NULL);
    }
    pDC->FillRect(rect, &brMenuLight);
    CSize sizeImage(0, 0);
    CQelPToolBar::GetMenuImageSize(sizeImage);
    CRect rectGutter = rect;
    rectGutter.right = rectGutter.left + sizeImage.cx + GetMenuImageMargin() + 2;
    if (bBlue) {
        pDC->FillSolidRect(rectGutter, RGB(241, 241, 241));
        CPen* pOldPen = pDC->SelectObject(&penSeparator);
        pDC->MoveTo(rectGutter.right, rectGutter.top);
        pDC->LineTo(rectGutter.right, rectGutter.bottom);
        pDC->SelectObject(pOldPen);
    } else {
        DM(*pDC).FillGradient(rectGutter, clrToolBarGradientLight, clrToolBarGradientDark, FALSE);
    }
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManagerVS2008::OnFillPopupWindowCaption(CDC* pDC, CRect rect, CQelPPopupWindow* pPopupWnd) {
    if (pDC == NULL || pPopupWnd == NULL || pPopupWnd->SmallCaption || IsFallback())
        return CQelPVisualManagerVS2005::OnFillPopupWindowCaption(pDC, rect, pPopupWnd);
    if (pPopupWnd->m_nTail == QelPopupTail_Left) rect.left -= pPopupWnd->m_nTailSize;
    if (pPopupWnd->IsTopTail()) rect.top -= pPopupWnd->m_nTailSize;
    DM(*pDC).FillGradient(rect, clrHighlightDnGradientDark, clrHighlightDnGradientLight, TRUE);
    return g_QelGlobalData.clrThemeText;
}

// ---------------------------------------------------------------------------
// VS2010 (slots 20, 29, 35, 50, 52, 53, 55, 67, 81, 133-135, 236, 445)

void CQelPVisualManagerVS2010::OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient,
                                                   CRect rectClip, BOOL bNCArea) {
    if (pDC == NULL || pBar == NULL) {
        CQelPVisualManagerVS2008::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    if (FillGlassOrRebarBarBackground(pDC, pBar, rectClient)) return;
    if (IsFallback() || pBar->IsKindOf(RUNTIME_CLASS(CQelPColorBar)) ||
        pBar->IsKindOf(RUNTIME_CLASS(CQelPCalculator)) || pBar->IsKindOf(RUNTIME_CLASS(CQelPCalendarBar))) {
        CQelPVisualManagerVS2008::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    if (rectClip.IsRectEmpty()) rectClip = rectClient;
    DM dm(*pDC);
    if (IsMenuBarOf(pBar)) {
        dm.FillGradient(rectClient, clrMenuBarGradientDark, clrMenuBarGradientLight, TRUE);
        return;
    }
    // The auto-hide strips show the patterned ramp of the frame behind them.
    if (QelIsKindOfName(pBar, "CQelPAutoHideDockBar") || QelIsKindOfName(pBar, "CQelPAutoHideToolBar")) {
        OnFillPatternBackground(pDC, rectClient, pBar);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPStatusBar)) || QelIsKindOfName(pBar, "CQelPRibbonStatusBar")) {
        pDC->FillRect(rectClip, &brStatusBar);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBoxPage)) || pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBox)) ||
        pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBoxEx))) {
        pDC->FillRect(rectClip, &brWhite);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar))) {
        dm.FillGradient(rectClient, clrMenuLight, clrMenuGradientEnd, TRUE);
        if (!static_cast<CQelPPopupMenuBar*>(pBar)->HasImageColumn()) return;
        pDC->FillRect(PopupMenuGutter(static_cast<CQelPPopupMenuBar*>(pBar), rectClient), &brLightFace);
        return;
    }
    CQelPVisualManagerVS2008::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
}

COLORREF CQelPVisualManagerVS2010::OnFillDockingBarCaption(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive,
                                                           CRect rectCaption, CRect rectButtons) {
    if (IsFallback())
        return CQelPVisualManagerVS2008::OnFillDockingBarCaption(pDC, pBar, bActive, rectCaption, rectButtons);
    rectCaption.bottom++;
    if (bActive) {
        if (pDC != NULL)
            DM(*pDC).FillSplitGradient(rectCaption, clrActiveGradientStart, clrActiveGradientMiddle,
                                       clrActiveGradientEnd, clrActiveGradientEnd, TRUE, 50);
        return g_QelGlobalData.clrThemeText;
    }
    if (pDC != NULL) DM(*pDC).FillGradient(rectCaption, clrCaptionGradientDark, clrCaptionGradientLight, TRUE);
    return RGB(255, 255, 255);
}

COLORREF CQelPVisualManagerVS2010::GetStatusBarPaneTextColor(CQelPStatusBar* pStatusBar,
                                                             const QelStatusBarPaneInfo* pPane) {
    if (IsFallback() || (pPane != NULL && pPane->clrText != QelNoColor))
        return CQelPVisualManager::GetStatusBarPaneTextColor(pStatusBar, pPane);
    return pPane != NULL && (pPane->nStyle & QelPaneDisabled) != 0 ? g_QelGlobalData.clrGrayedText : RGB(255, 255, 255);
}

HBRUSH CQelPVisualManagerVS2010::GetToolbarEditColors(CQelPToolbarButton* pButton, COLORREF& clrText, COLORREF& clrBk) {
    if (IsFallback()) return CQelPVisualManager::GetToolbarEditColors(pButton, clrText, clrBk);
    if (IsDisabledOutsideCustomize(pButton)) {
        clrText = g_QelGlobalData.clrBtnDkShadow;
        clrBk = clrComboFillDisabled;
        return (HBRUSH)brComboFillDisabled.GetSafeHandle();
    }
    clrText = RGB(0, 0, 0);
    clrBk = RGB(255, 255, 255);
    return (HBRUSH)brWhite.GetSafeHandle();
}

void CQelPVisualManagerVS2010::OnFillButtonInterior(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                    QelButtonState state) {
    // A menu-bar button is drawn whole by its border.
    if (!IsFallback() && IsMenuButton(pButton) && IsMenuBarOf(pButton->GetParentWnd())) return;
    CQelPVisualManagerVS2008::OnFillButtonInterior(pDC, pButton, rect, state);
}

void CQelPVisualManagerVS2010::OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                  QelButtonState state) {
    if (pDC == NULL || IsFallback() || !IsMenuButton(pButton) || pButton->IsKindOf(RUNTIME_CLASS(CCustomizeButton)) ||
        IsOnPopupMenuBar(pButton)) {
        CQelPVisualManagerVS2008::OnDrawButtonBorder(pDC, pButton, rect, state);
        return;
    }
    if (state != ButtonsIsPressed && state != ButtonsIsHighlighted) return;
    CQelPToolbarMenuButton* pMenuButton = static_cast<CQelPToolbarMenuButton*>(pButton);
    const BOOL bDropped = IsDroppedMenuButton(pButton);
    if (IsMenuBarOf(pButton->GetParentWnd())) {
        CQelPPopupMenu* pPopup = pMenuButton->m_pPopupMenu;
        if (bConnectMenuToParent && bDropped && pPopup != NULL) {
            switch (pPopup->m_iDropDirection) {
            case 1: rect.left++, rect.top++, rect.bottom += 2; break;
            case 2: rect.left++, rect.top -= 2, rect.bottom--; break;
            case 3: rect.left++, rect.top++, rect.right += 2, rect.bottom--; break;
            case 4: rect.left -= 2, rect.top++, rect.right--, rect.bottom--; break;
            default: break;
            }
        } else {
            rect.DeflateRect(1, 1);
        }
        {
            ScopedClipRegion clip(pDC);
            CRgn rgn;
            rgn.CreateRoundRectRgn(rect.left, rect.top, rect.right, rect.bottom, 3, 3);
            pDC->SelectClipRgn(&rgn, RGN_AND);
            if (!bDropped) {
                DM(*pDC).FillSplitGradient(rect, clrHighlightGradientLight, clrHighlightGradientLight,
                                           clrHighlightGradientDark, clrHighlightGradientDark, TRUE, 50);
            } else if (g_bDrawOnGlass) {
                DM(*pDC).DrawRect(rect, clrLightFace, QelNoColor);
            } else {
                pDC->FillRect(rect, &brLightFace);
            }
        }
        rect.left--;
        rect.top--;
        CPen pen(PS_SOLID, 1, bDropped ? clrMenuBorder : clrHighlightBorder);
        CPen* pOldPen = pDC->SelectObject(&pen);
        CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
        pDC->RoundRect(rect, CPoint(5, 5));
        pDC->SelectObject(pOldBrush);
        pDC->SelectObject(pOldPen);
        return;
    }
    if (!bDropped) {
        CQelPVisualManagerVS2008::OnDrawButtonBorder(pDC, pButton, rect, state);
        return;
    }
    ExtendMenuButtonRect(pMenuButton, rect);
    OnFillHighlightedArea(pDC, rect, &brHighlightDn, pButton);
}

void CQelPVisualManagerVS2010::OnHighlightMenuItem(CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect,
                                                   COLORREF& clrText) {
    if (pDC == NULL || IsFallback()) {
        CQelPVisualManagerVS2008::OnHighlightMenuItem(pDC, pButton, rect, clrText);
        return;
    }
    // A quick customize list's item keeps its full width.
    if (pButton == NULL || !pButton->IsKindOf(RUNTIME_CLASS(CQelPCustomizeMenuButton))) rect.DeflateRect(2, 0);
    RoundHighlight(pDC, rect, clrActiveGradientStart, clrActiveGradientMiddle, clrActiveGradientEnd,
                   clrActiveGradientEnd, TRUE, clrHighlightBorder);
    clrText = GetHighlightedMenuItemTextColor(pButton);
}

COLORREF CQelPVisualManagerVS2010::GetToolbarButtonTextColor(CQelPToolbarButton* pButton, QelButtonState state) {
    if (IsFallback() || pButton == NULL || pButton->IsKindOf(RUNTIME_CLASS(CQelPOutlookButton)))
        return CQelPVisualManagerXP::GetToolbarButtonTextColor(pButton, state);
    // Disabled: the style bit outside customize mode; in customize mode a
    // button that cannot be customized, whatever its bit.
    const BOOL bDisabled = IsCustomizeMode() ? !pButton->IsCustomizable() : (pButton->m_nStyle & TBBS_DISABLED) != 0;
    return bDisabled ? g_QelGlobalData.clrGrayedText : g_QelGlobalData.clrBtnText;
}

void CQelPVisualManagerVS2010::OnDrawCaptionBarBorder(CDC* pDC, CQelPCaptionBar* pBar, CRect rect,
                                                      COLORREF clrBarBorder, BOOL bFlatBorder) {
    if (pDC == NULL || IsFallback() || clrBarBorder != QelNoColor ||
        (pBar != NULL && (pBar->m_clrBarBackground != QelNoColor || pBar->IsMessageBarMode()))) {
        CQelPVisualManagerVS2008::OnDrawCaptionBarBorder(pDC, pBar, rect, clrBarBorder, bFlatBorder);
        return;
    }
    DM(*pDC).FillGradient(rect, clrDarkGradientDark, clrDarkGradientLight, TRUE);
    if (!bFlatBorder) pDC->Draw3dRect(rect, clrBarGradientLight, clrToolBarBottomLine);
}

COLORREF CQelPVisualManagerVS2010::OnFillMiniFrameCaption(CDC* pDC, CRect rect, CQelPMiniFrameWnd* pFrameWnd,
                                                          BOOL bActive) {
    if (IsFallback()) return CQelPVisualManagerVS2005::OnFillMiniFrameCaption(pDC, rect, pFrameWnd, bActive);
    if (!bActive || HoldsBaseToolBar(pFrameWnd)) {
        if (pDC != NULL) DM(*pDC).FillGradient(rect, clrCaptionGradientDark, clrCaptionGradientLight, TRUE);
        return RGB(255, 255, 255);
    }
    if (pDC != NULL)
        DM(*pDC).FillSplitGradient(rect, clrActiveGradientStart, clrActiveGradientMiddle, clrActiveGradientEnd,
                                   clrActiveGradientEnd, TRUE, 50);
    return g_QelGlobalData.clrThemeText;
}

// The interior (the border rectangle deflated by the border sizes) is kept
// out of the fill, and the caller's clip region comes back.
void CQelPVisualManagerVS2010::OnDrawMiniFrameBorder(CDC* pDC, CQelPMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                                     CRect rectBorderSize) {
    if (pDC == NULL || IsFallback()) {
        CQelPVisualManagerXP::OnDrawMiniFrameBorder(pDC, pFrameWnd, rectBorder, rectBorderSize);
        return;
    }
    ScopedClipRegion clip(pDC);
    CRect rectInner = rectBorder;
    rectInner.DeflateRect(rectBorderSize.left, rectBorderSize.top, rectBorderSize.right, rectBorderSize.bottom);
    if (!rectInner.IsRectEmpty()) pDC->ExcludeClipRect(rectInner);
    DM(*pDC).FillGradient(rectBorder, clrCaptionGradientDark, clrCaptionGradientLight, TRUE);
}

void CQelPVisualManagerVS2010::OnDrawFloatingToolbarBorder(CDC* pDC, CQelPBaseToolBar* pToolBar, CRect rectBorder,
                                                           CRect rectBorderSize) {
    if (IsFallback()) {
        CQelPVisualManagerXP::OnDrawFloatingToolbarBorder(pDC, pToolBar, rectBorder, rectBorderSize);
        return;
    }
    OnDrawMiniFrameBorder(pDC, NULL, rectBorder, rectBorderSize);
}

COLORREF CQelPVisualManagerVS2010::OnFillPopupWindowCaption(CDC* pDC, CRect rect, CQelPPopupWindow* pPopupWnd) {
    if (pDC == NULL || pPopupWnd == NULL || pPopupWnd->SmallCaption || IsFallback())
        return CQelPVisualManagerVS2008::OnFillPopupWindowCaption(pDC, rect, pPopupWnd);
    if (pPopupWnd->m_nTail == QelPopupTail_Left) rect.left -= pPopupWnd->m_nTailSize;
    if (pPopupWnd->IsTopTail()) rect.top -= pPopupWnd->m_nTailSize;
    DM(*pDC).FillGradient(rect, clrMenuLight, clrMenuGradientEnd, TRUE);
    return g_QelGlobalData.clrThemeText;
}

BOOL CQelPVisualManagerVS2010::OnEraseMDIClientArea(CDC* pDC, CRect rect) {
    if (pDC == NULL || IsFallback()) return FALSE;
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd == NULL || !pMainWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) return FALSE;
    HWND hClient = NULL;
    for (HWND hChild = ::GetWindow(pMainWnd->GetSafeHwnd(), GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        char szClass[16] = {};
        if (::GetClassNameA(hChild, szClass, sizeof(szClass)) > 0 && ::lstrcmpiA(szClass, "MDICLIENT") == 0) {
            hClient = hChild;
            break;
        }
    }
    OnFillPatternBackground(pDC, rect, hClient != NULL ? CWnd::FromHandle(hClient) : NULL);
    return TRUE;
}

// The splitter between panes shows the patterned ramp of the frame (of no
// window for an auto-hide splitter).
void CQelPVisualManagerVS2010::OnDrawSlider(CDC* pDC, CQelPSlider* pSlider, CRect rect, BOOL bAutoHideMode) {
    if (pDC == NULL || IsFallback()) {
        CQelPVisualManager::OnDrawSlider(pDC, pSlider, rect, bAutoHideMode);
        return;
    }
    OnFillPatternBackground(pDC, rect, bAutoHideMode ? NULL : pSlider);
}
