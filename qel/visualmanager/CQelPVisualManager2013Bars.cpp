// CQelPVisualManager2013 and CQelPVisualManager2016: bars and toolbar
// buttons, menus, docking-bar and mini-frame captions with their caption
// buttons, the status bar, auto-hide strips and the desktop-alert popup; and
// the VS2013 look's menu images. The console's theme 25 (2016 look, style 0)
// draws its docking panes, menus and toolbars through them.
//
// Without the flat-colour condition each operation does what the class below
// does; the 2016 look leaves style 2 (the 2013 white look) to the 2013 rows
// where a row says so.
#include "CCustomizeButton.h"
#include "CQelPCaptionButton.h"
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPPopupWindow.h"
#include "CQelPReBar.h"
#include "CQelPStatusBar.h"
#include "CQelPVisualManager2016.h"
#include "CQelPVisualManagerVS2013.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelLookStyles.h"
#include "QelNoColor.h"
#include "QelToolbarButtonKinds.h"

using namespace QelToolbarButtonKinds;

namespace {

typedef CQelPDrawManager DM;

BOOL IsFlat() { return CQelPVisualManagerXP::IsFlatColorDisplay(); }

// A checked button that shows an image.
BOOL IsCheckedWithImage(CQelPToolbarButton* pButton) { return IsChecked(pButton) && pButton->GetImage() >= 0; }

// The top-left corner that centres a menu glyph in a rectangle.
CPoint GlyphOrigin(const CRect& rect) {
    const CSize size = CQelPMenuImages::Size();
    return CPoint(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2);
}

// Lit: the mouse is over the caption button or its menu is open, and it is
// enabled.
BOOL IsLit(const CQelPCaptionButton* pButton, BOOL bDisabled) {
    return (pButton->m_bFocused || pButton->m_bDroppedDown) && !bDisabled;
}

}  // namespace

// ---------------------------------------------------------------------------
// 2013: bars and toolbar buttons (slots 25, 35, 53, 67)

void CQelPVisualManager2013::OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorizontal,
                                              CQelPBaseControlBar* pBar) {
    CQelPVisualManager2003::OnDrawBarGripper(pDC, rectGripper, bHorizontal, pBar);
}

COLORREF CQelPVisualManager2013::GetStatusBarPaneTextColor(CQelPStatusBar* pStatusBar,
                                                           const QelStatusBarPaneInfo* pPane) {
    if (IsFlat() && (pPane == NULL || pPane->clrText == QelNoColor) && m_Style2013 == Qel2013DarkGray &&
        m_clrStatusBar == QelNoColor) {
        const BOOL bDisabled = pPane != NULL && (pPane->nStyle & QelPaneDisabled) != 0;
        return bDisabled ? m_clrTextDisabled : RGB(255, 255, 255);
    }
    return CQelPVisualManagerVS2012::GetStatusBarPaneTextColor(pStatusBar, pPane);
}

void CQelPVisualManager2013::OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                QelButtonState state) {
    if (pDC == NULL || pButton == NULL || !IsFlat() || IsOnDialogControlBar(pButton)) {
        CQelPVisualManagerVS2012::OnDrawButtonBorder(pDC, pButton, rect, state);
        return;
    }
    if (!IsChecked(pButton)) return;
    rect.DeflateRect(1, 1);
    const COLORREF clr = IsDisabledOutsideCustomize(pButton) ? g_QelGlobalData.clrThemeShadow : clrHighlightChecked;
    if (g_bDrawOnGlass) {
        DM dm(*pDC);
        dm.DrawRect(rect, QelNoColor, clr);
    } else {
        pDC->Draw3dRect(rect, clr, clr);
    }
}

COLORREF CQelPVisualManager2013::GetToolbarButtonTextColor(CQelPToolbarButton* pButton, QelButtonState state) {
    if (!IsFlat() || pButton == NULL || pButton->UsesThemedTextColor())
        return CQelPVisualManagerVS2012::GetToolbarButtonTextColor(pButton, state);
    CWnd* pParent = pButton->GetParentWnd();
    if (pParent != NULL && state == ButtonsIsRegular) {
        CWnd* pGrandParent = pParent->GetParent();
        if (pParent->IsKindOf(RUNTIME_CLASS(CQelPReBar)) ||
            (pGrandParent != NULL && pGrandParent->IsKindOf(RUNTIME_CLASS(CQelPReBar))))
            return CQelPVisualManagerVS2010::GetToolbarButtonTextColor(pButton, state);
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bDimmed = IsDimmed(pButton);
    if (IsOnDialogControlBar(pButton)) return bDimmed ? gd.clrGrayedText : gd.clrBtnText;
    return bDimmed ? m_clrTextDisabled : gd.clrThemeText;
}

// ---------------------------------------------------------------------------
// 2013: menus (slots 28, 56, 60-63)

COLORREF CQelPVisualManager2013::OnDrawMenuLabel(CDC* pDC, CRect rect) {
    if (!IsFlat()) return CQelPVisualManagerXP::OnDrawMenuLabel(pDC, rect);
    if (pDC != NULL) {
        CBrush brush(g_QelGlobalData.clrThemeShadow);
        pDC->FillRect(rect, &brush);
    }
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManager2013::GetHighlightedMenuItemTextColor(CQelPToolbarMenuButton* pButton) {
    if (!IsFlat()) return CQelPVisualManagerXP::GetHighlightedMenuItemTextColor(pButton);
    return g_QelGlobalData.clrThemeText;
}

BOOL CQelPVisualManager2013::GetMenuImageDrawState(CQelPToolbarMenuButton* pButton, int nValue1, int nValue2,
                                                   BOOL bDisabled) {
    CQelPWnd* pParent = pButton != NULL ? DYNAMIC_DOWNCAST(CQelPWnd, pButton->GetParentWnd()) : NULL;
    if (!IsFlat() || (pParent != NULL && pParent->IsOnGlass()))
        return CQelPVisualManager::GetMenuImageDrawState(pButton, nValue1, nValue2, bDisabled);
    return bDisabled ? 2 : 0;
}

void CQelPVisualManager2013::OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rect) {
    if (pDC == NULL || !IsFlat()) {
        CQelPVisualManagerVS2008::OnHighlightRarelyUsedMenuItems(pDC, rect);
        return;
    }
    CSize sizeImage(0, 0);
    CQelPToolBar::GetMenuImageSize(sizeImage);
    rect.left--;
    rect.right = rect.left + 2 * GetMenuImageMargin() + sizeImage.cx + 2;
    pDC->FillSolidRect(rect, g_QelGlobalData.clrThemeShadow);
}

void CQelPVisualManager2013::OnFillMenuImageRect(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                 QelButtonState state) {
    if (!IsFlat()) {
        CQelPVisualManagerVS2012::OnFillMenuImageRect(pDC, pButton, rect, state);
        return;
    }
    if (pDC != NULL && IsCheckedWithImage(pButton)) pDC->FillRect(rect, &brHighlight);
}

void CQelPVisualManager2013::OnDrawMenuImageRectBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                       QelButtonState state) {
    if (!IsFlat()) {
        CQelPVisualManagerVS2012::OnDrawMenuImageRectBorder(pDC, pButton, rect, state);
        return;
    }
    if (pDC == NULL || !IsCheckedWithImage(pButton)) return;
    const COLORREF clr = IsDisabledOutsideCustomize(pButton) ? g_QelGlobalData.clrThemeShadow : clrHighlightPressed;
    pDC->Draw3dRect(rect, clr, clr);
}

// ---------------------------------------------------------------------------
// 2013: docking captions, caption buttons and mini frames (29, 30, 32, 133, 134, 484)

COLORREF CQelPVisualManager2013::OnFillDockingBarCaption(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive,
                                                         CRect rectCaption, CRect rectButtons) {
    if (!IsFlat())
        return CQelPVisualManagerVS2012::OnFillDockingBarCaption(pDC, pBar, bActive, rectCaption, rectButtons);
    rectCaption.bottom++;
    if (pDC != NULL) pDC->FillRect(rectCaption, &g_QelGlobalData.brThemeFace);
    return bActive ? m_clrAccentText : g_QelGlobalData.clrThemeText;
}

void CQelPVisualManager2013::OnDrawCaptionText(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive,
                                               const CString& strTitle, CRect rectCaption) {
    if (pDC == NULL || !IsFlat()) {
        CQelPVisualManagerVS2012::OnDrawCaptionText(pDC, pBar, bActive, strTitle, rectCaption);
        return;
    }
    pDC->DrawText(strTitle, rectCaption, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

void CQelPVisualManager2013::OnDrawCaptionButton(CDC* pDC, CQelPCaptionButton* pButton, BOOL bActive, BOOL bHorizontal,
                                                 BOOL bMaximized, BOOL bDisabled, int nImageId) {
    if (pDC == NULL || pButton == NULL || !IsFlat()) {
        CQelPVisualManagerVS2012::OnDrawCaptionButton(pDC, pButton, bActive, bHorizontal, bMaximized, bDisabled,
                                                      nImageId);
        return;
    }
    const CRect rect = pButton->GetRect();
    const BOOL bLit = IsLit(pButton, bDisabled);
    const BOOL bDark = IsDarkTheme();
    if (pButton->m_bPushed && bLit)
        pDC->FillRect(rect, bDark ? &m_brCaptionButtonPressed : &brHighlightPressed);
    else if (pButton->m_bPushed || bLit)
        pDC->FillRect(rect, bDark ? &m_brCaptionButtonHot : &brHighlight);
    DrawCaptionButtonGlyph(pDC, pButton, bActive, bHorizontal, bMaximized, bDisabled, nImageId);
}

void CQelPVisualManager2013::DrawCaptionButtonGlyph(CDC* pDC, CQelPCaptionButton* pButton, BOOL bActive,
                                                    BOOL bHorizontal, BOOL bMaximized, BOOL bDisabled, int nImageId) {
    int nGlyph = nImageId;
    if (nGlyph == -1) nGlyph = pButton->GetIconID(bHorizontal, bMaximized);
    if (nGlyph == -1) return;
    OnDrawCaptionButtonIcon(pDC, pButton, (UINT)nGlyph, bActive, bDisabled, GlyphOrigin(pButton->GetRect()));
}

void CQelPVisualManager2013::OnDrawCaptionButtonIcon(CDC* pDC, CQelPCaptionButton* pButton, UINT nGlyph, BOOL bActive,
                                                     BOOL bDisabled, CPoint ptImage) {
    if (pDC == NULL || !IsFlat()) {
        CQelPVisualManagerVS2012::OnDrawCaptionButtonIcon(pDC, pButton, nGlyph, bActive, bDisabled, ptImage);
        return;
    }
    int nVariant = CQelPMenuImages::ImageBlack;
    if (bDisabled)
        nVariant = CQelPMenuImages::ImageGray;
    else if (pButton != NULL && (pButton->m_bPushed || pButton->m_bFocused || pButton->m_bDroppedDown))
        nVariant = CQelPMenuImages::ImageBlack2;
    CQelPMenuImages::Draw(pDC, (int)nGlyph, ptImage, nVariant);
}

COLORREF CQelPVisualManager2013::OnFillMiniFrameCaption(CDC* pDC, CRect rect, CQelPMiniFrameWnd* pFrameWnd,
                                                        BOOL bActive) {
    if (!IsFlat()) return CQelPVisualManagerVS2012::OnFillMiniFrameCaption(pDC, rect, pFrameWnd, bActive);
    if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    return HoldsToolBar(pFrameWnd) || !bActive ? g_QelGlobalData.clrThemeText : m_clrAccentText;
}

void CQelPVisualManager2013::OnDrawMiniFrameBorder(CDC* pDC, CQelPMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                                   CRect rectBorderSize) {
    if (pDC == NULL || !IsFlat()) {
        CQelPVisualManagerVS2012::OnDrawMiniFrameBorder(pDC, pFrameWnd, rectBorder, rectBorderSize);
        return;
    }
    DrawFlatMiniFrameBorder(pDC, pFrameWnd, rectBorder, rectBorderSize);
}

// The whole border rectangle in the face, the caption and the client area
// left to be painted over by the frame; the clip left out first is the
// rectangle from twice the border's left and top to the origin, nothing for
// the border rectangle a frame passes (it starts at the origin). The frame's
// painting keeps no clip region of its own, which is removed at the end.
// The border sizes are not used.
void CQelPVisualManager2013::DrawFlatMiniFrameBorder(CDC* pDC, CQelPMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                                     CRect /*rectBorderSize*/) {
    const CRect rectExclude(2 * rectBorder.left, 2 * rectBorder.top, 0, 0);
    if (!rectExclude.IsRectEmpty()) pDC->ExcludeClipRect(rectExclude);
    pDC->FillRect(rectBorder, &g_QelGlobalData.brThemeFace);
    const BOOL bActive = pFrameWnd != NULL && pFrameWnd->GetSafeHwnd() != NULL && pFrameWnd->m_bActive;
    const COLORREF clr = bActive ? m_clrAccent : clrMenuBorder;
    pDC->Draw3dRect(rectBorder, clr, clr);
    pDC->SelectClipRgn(NULL);
}

// ---------------------------------------------------------------------------
// 2016: bars, menus and toolbar buttons (slots 35, 28, 47, 67)

COLORREF CQelPVisualManager2016::GetStatusBarPaneTextColor(CQelPStatusBar* pStatusBar,
                                                           const QelStatusBarPaneInfo* pPane) {
    if (IsFlat2016() && (pPane == NULL || pPane->clrText == QelNoColor) && m_clrStatusBar == QelNoColor) {
        if (pPane != NULL && (pPane->nStyle & QelPaneDisabled) != 0) return m_clrTextDisabled;
        return GetDlgTextColor(pStatusBar);
    }
    return CQelPVisualManager2013::GetStatusBarPaneTextColor(pStatusBar, pPane);
}

COLORREF CQelPVisualManager2016::OnDrawMenuLabel(CDC* pDC, CRect rect) {
    if (!IsFlat2016()) return CQelPVisualManager2013::OnDrawMenuLabel(pDC, rect);
    if (pDC != NULL) {
        COLORREF clr = RGB(235, 235, 235);
        if (m_Style2016 == Qel2016DarkGray)
            clr = RGB(225, 225, 225);
        else if (m_Style2016 == Qel2016Black)
            clr = RGB(74, 74, 74);
        CBrush brush(clr);
        pDC->FillRect(rect, &brush);
    }
    return g_QelGlobalData.clrThemeText;
}

void CQelPVisualManager2016::OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) {
    if (pDC == NULL || !IsFlat2016()) {
        CQelPVisualManagerVS2012::OnDrawMenuResizeBar(pDC, rect, nResizeFlags);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    pDC->FillSolidRect(rect, m_Style2016 == Qel2016Black ? gd.clrThemeFace : gd.clrThemeLight);
    OnDrawResizeGripper(pDC, rect, nResizeFlags, gd.clrThemeText);
}

COLORREF CQelPVisualManager2016::GetToolbarButtonTextColor(CQelPToolbarButton* pButton, QelButtonState state) {
    if (IsFlat() && pButton != NULL && pButton->UsesThemedTextColor() && m_Style2016 == Qel2016Black) {
        if (IsDimmed(pButton)) return m_clrTextDisabled;
        if (state == ButtonsIsPressed) return m_clrAccent;
        if (state == ButtonsIsHighlighted) return m_clrAccentText;
        return g_QelGlobalData.clrThemeText;
    }
    return CQelPVisualManager2013::GetToolbarButtonTextColor(pButton, state);
}

// ---------------------------------------------------------------------------
// 2016: docking captions, caption buttons and mini frames (29, 32, 133, 134, 484)

COLORREF CQelPVisualManager2016::OnFillDockingBarCaption(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive,
                                                         CRect rectCaption, CRect rectButtons) {
    if (!IsFlat() || m_Style2016 != Qel2016DarkGray)
        return CQelPVisualManager2013::OnFillDockingBarCaption(pDC, pBar, bActive, rectCaption, rectButtons);
    rectCaption.bottom++;
    if (pDC != NULL) pDC->FillRect(rectCaption, &g_QelGlobalData.brThemeFace);
    return bActive ? m_clrAccent : g_QelGlobalData.clrThemeShadow;
}

// The close button under the mouse is red with a white cross in every style.
void CQelPVisualManager2016::OnDrawCaptionButton(CDC* pDC, CQelPCaptionButton* pButton, BOOL bActive, BOOL bHorizontal,
                                                 BOOL bMaximized, BOOL bDisabled, int nImageId) {
    if (pDC == NULL || pButton == NULL || !IsFlat()) {
        CQelPVisualManager2013::OnDrawCaptionButton(pDC, pButton, bActive, bHorizontal, bMaximized, bDisabled,
                                                    nImageId);
        return;
    }
    const CRect rect = pButton->GetRect();
    const BOOL bLit = IsLit(pButton, bDisabled);
    if ((bLit || (pButton->m_bPushed && !bDisabled)) &&
        pButton->GetIconID(bHorizontal, bMaximized) == CQelPMenuImages::IdClose) {
        pDC->FillRect(rect, pButton->m_bPushed && bLit ? &m_brClosePressed : &m_brCloseHot);
        CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdClose, rect, CQelPMenuImages::ImageWhite);
        return;
    }
    if (m_Style2016 == Qel2016White) {
        CQelPVisualManager2013::OnDrawCaptionButton(pDC, pButton, bActive, bHorizontal, bMaximized, bDisabled,
                                                    nImageId);
        return;
    }
    if (m_Style2016 == Qel2016Black) {
        CQelPVisualManagerXP::OnDrawCaptionButton(pDC, pButton, bActive, bHorizontal, bMaximized, bDisabled, nImageId);
        return;
    }
    const BOOL bColourful = m_Style2016 == Qel2016Colorful;
    if (pButton->m_bPushed && bLit) {
        if (bColourful) {
            CBrush brush(DM::DarkenColor(m_clrAccentLight, 0.1));
            pDC->FillRect(rect, &brush);
        } else {
            pDC->FillRect(rect, &m_brAccent);
        }
    } else if (pButton->m_bPushed || bLit) {
        pDC->FillRect(rect, bColourful ? &m_brAccentLight : &m_brAccentHilite);
    }
    DrawCaptionButtonGlyph(pDC, pButton, bActive, bHorizontal, bMaximized, bDisabled, nImageId);
}

void CQelPVisualManager2016::OnDrawCaptionButtonIcon(CDC* pDC, CQelPCaptionButton* pButton, UINT nGlyph, BOOL bActive,
                                                     BOOL bDisabled, CPoint ptImage) {
    if (pDC == NULL || !IsFlat() || m_Style2016 != Qel2016DarkGray) {
        CQelPVisualManager2013::OnDrawCaptionButtonIcon(pDC, pButton, nGlyph, bActive, bDisabled, ptImage);
        return;
    }
    int nVariant = CQelPMenuImages::ImageBlack;
    if (bDisabled)
        nVariant = CQelPMenuImages::ImageLtGray;
    else if (pButton != NULL && (pButton->m_bPushed || pButton->m_bFocused || pButton->m_bDroppedDown))
        nVariant = CQelPMenuImages::ImageWhite;
    CQelPMenuImages::Draw(pDC, (int)nGlyph, ptImage, nVariant);
}

COLORREF CQelPVisualManager2016::OnFillMiniFrameCaption(CDC* pDC, CRect rect, CQelPMiniFrameWnd* pFrameWnd,
                                                        BOOL bActive) {
    if (!IsFlat() || m_Style2016 != Qel2016DarkGray)
        return CQelPVisualManager2013::OnFillMiniFrameCaption(pDC, rect, pFrameWnd, bActive);
    if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    return HoldsToolBar(pFrameWnd) || !bActive ? g_QelGlobalData.clrThemeShadow : m_clrAccent;
}

void CQelPVisualManager2016::OnDrawMiniFrameBorder(CDC* pDC, CQelPMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                                   CRect rectBorderSize) {
    if (pDC == NULL || !IsFlat() || m_Style2016 != Qel2016DarkGray) {
        CQelPVisualManager2013::OnDrawMiniFrameBorder(pDC, pFrameWnd, rectBorder, rectBorderSize);
        return;
    }
    DrawFlatMiniFrameBorder(pDC, pFrameWnd, rectBorder, rectBorderSize);
}

// ---------------------------------------------------------------------------
// 2016: the desktop-alert popup (slots 236-239)

COLORREF CQelPVisualManager2016::OnFillPopupWindowCaption(CDC* pDC, CRect rect, CQelPPopupWindow* pPopupWnd) {
    const COLORREF clrText = CQelPVisualManager2013::OnFillPopupWindowCaption(pDC, rect, pPopupWnd);
    if (!IsFlat2016()) return clrText;
    return GetDlgTextColor(pPopupWnd);
}

COLORREF CQelPVisualManager2016::GetPopupWindowCaptionTextColor(CQelPPopupWindow* pPopupWnd, BOOL bActive) {
    if (!IsFlat2016()) return CQelPVisualManager2013::GetPopupWindowCaptionTextColor(pPopupWnd, bActive);
    return GetDlgTextColor(pPopupWnd);
}

COLORREF CQelPVisualManager2016::GetPopupWindowTextColor(CQelPPopupWindow* pPopupWnd) {
    if (!IsFlat2016()) return g_QelGlobalData.clrThemeText;
    return GetDlgTextColor(pPopupWnd);
}

COLORREF CQelPVisualManager2016::GetPopupWindowLinkTextColor(CQelPPopupWindow* pPopupWnd, BOOL bIsHover) {
    if (IsFlat() && m_Style2016 == Qel2016DarkGray)
        return bIsHover ? DM::DarkenColor(m_clrAccentLight, 0.1) : m_clrAccentLight;
    return CQelPVisualManager2013::GetPopupWindowLinkTextColor(pPopupWnd, bIsHover);
}

// ---------------------------------------------------------------------------
// VS2013: menu images (slots 62, 63)

void CQelPVisualManagerVS2013::OnFillMenuImageRect(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                   QelButtonState state) {
    if (!IsFlat()) {
        CQelPVisualManagerVS2012::OnFillMenuImageRect(pDC, pButton, rect, state);
        return;
    }
    if (pDC == NULL || !IsChecked(pButton) || (pButton->m_nStyle & TBBS_DISABLED) != 0 ||
        pButton->IsKindOf(RUNTIME_CLASS(CCustomizeButton)))
        return;
    if (state == ButtonsIsHighlighted && m_Style != QelVS2012Dark) return;
    if (pButton->GetImage() < 0) {
        rect.DeflateRect(1, 1);
        pDC->FillSolidRect(
            rect, state == ButtonsIsHighlighted ? DM::LightenColor(clrHighlight, 0.1) : g_QelGlobalData.clrThemeFace);
        return;
    }
    OnFillButtonInterior(pDC, pButton, rect, state);
}

void CQelPVisualManagerVS2013::OnDrawMenuImageRectBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                         QelButtonState state) {
    if (IsFlat() && (pButton == NULL || pButton->GetImage() < 0)) return;
    CQelPVisualManagerVS2012::OnDrawMenuImageRectBorder(pDC, pButton, rect, state);
}
