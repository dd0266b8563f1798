// CQelPVisualManager2003: bars, grippers and separators, menus, toolbar
// buttons and the customize button, docking captions and popup windows. In
// the XP fallback (8 bits per pixel or fewer, or a high-contrast scheme)
// each operation hands over to the XP look unless it says otherwise.
#include <algorithm>

#include "CCustomizeButton.h"
#include "CQelPButton.h"
#include "CQelPCalculator.h"
#include "CQelPCalendarBar.h"
#include "CQelPCaptionBar.h"
#include "CQelPColorBar.h"
#include "CQelPDrawManager.h"
#include "CQelPDropDownToolbarButton.h"
#include "CQelPEdit.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupWindow.h"
#include "CQelPPopupWndButton.h"
#include "CQelPReBar.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPStatusBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolBox.h"
#include "CQelPVisualManager2003.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelThemeParts.h"
#include "QelToolbarButtonKinds.h"

using namespace QelToolbarButtonKinds;

namespace {

typedef CQelPDrawManager DM;

// Clips a device context to a rectangle for a scope; the caller's clip
// region comes back.
class ScopedClip {
public:
    ScopedClip(CDC* pDC, const CRect& rect) : m_clip(pDC) { pDC->IntersectClipRect(rect); }

private:
    QelBaseLook::ScopedClipRegion m_clip;
};

// The shadow line of a docked toolbar's frame (rect in window coordinates):
// along the bottom edge from left + 2, or along the right edge of a vertical
// bar from top + 2, up to where a customize button the look draws begins.
void DrawToolBarBottomLine(CDC* pDC, CQelPToolBar* pToolBar, const CRect& rect, BOOL bHorz, CPen& pen) {
    int nEnd = bHorz ? rect.right : rect.bottom;
    const int nCount = pToolBar->GetCount();
    CQelPToolbarButton* pLast = nCount > 0 ? pToolBar->GetButton(nCount - 1) : NULL;
    if (CQelPVisualManager2003::IsLookDrawnCustomizeButton(pLast) && !pLast->Rect().IsRectEmpty() &&
        pToolBar->GetSafeHwnd() != NULL) {
        CRect rectButton = pLast->Rect();
        CRect rectWindow;
        pToolBar->GetWindowRect(rectWindow);
        pToolBar->ClientToScreen(rectButton);
        rectButton.OffsetRect(-rectWindow.left, -rectWindow.top);
        nEnd = bHorz ? rectButton.left : rectButton.top;
    }
    CPen* pOldPen = pDC->SelectObject(&pen);
    if (bHorz) {
        pDC->MoveTo(rect.left + 2, rect.bottom - 1);
        pDC->LineTo(nEnd, rect.bottom - 1);
    } else {
        pDC->MoveTo(rect.right - 1, rect.top + 2);
        pDC->LineTo(rect.right - 1, nEnd);
    }
    pDC->SelectObject(pOldPen);
}

}  // namespace

// ---------------------------------------------------------------------------
// Gripper (slot 25)

// Rows of 2 x 2 dots every 4 pixels along the grip, centred on its length.
// Only the colour depth switches to the XP gripper: a high-contrast display
// keeps the dots.
void CQelPVisualManager2003::OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorizontal,
                                              CQelPBaseControlBar* pBar) {
    if (pDC == NULL) return;
    if (g_QelGlobalData.nBitsPerPixel <= 8 || (pBar != NULL && pBar->IsDialogControl())) {
        CQelPVisualManagerXP::OnDrawBarGripper(pDC, rectGripper, bHorizontal, pBar);
        return;
    }
    CRect rect = rectGripper;
    if (bHorizontal) {
        rect.left = rect.right - 4;
    } else {
        const int y = (rect.top + rect.bottom) / 2;
        rect.top = y - 1;
        rect.bottom = y + 3;
    }
    CQelPToolBar* pToolBar = DYNAMIC_DOWNCAST(CQelPToolBar, pBar);
    if (pToolBar != NULL) {
        const CSize sizeButton = pToolBar->GetButtonSize();
        const CSize sizeImage = pToolBar->GetImageSize();
        if (bHorizontal) {
            const int nCross = (sizeButton.cy - sizeImage.cy) / 2;
            if (nCross > 0) rect.DeflateRect(0, nCross);
        } else {
            const int nCross = (sizeButton.cx - sizeImage.cx) / 2;
            if (nCross > 0) rect.DeflateRect(nCross, 0);
        }
    }

    const int nLength = bHorizontal ? rect.Height() : rect.Width();
    const int nDots = (nLength - 4) / 4;
    if (nDots <= 0) return;
    const int nFirst = (nLength - 4 * nDots) / 2;
    for (int i = 0; i < nDots; i++) {
        const int nOffset = nFirst + 4 * i;
        const CPoint pt = bHorizontal ? CPoint(rect.left, rect.top + nOffset) : CPoint(rect.left + nOffset, rect.top);
        if (bGripperHighlight) pDC->FillSolidRect(pt.x + 1, pt.y + 1, 2, 2, g_QelGlobalData.clrBtnHilite);
        pDC->FillSolidRect(pt.x, pt.y, 2, 2, clrGripper);
    }
}

// ---------------------------------------------------------------------------
// Bar background, border and separators (slots 20, 22, 26)

void CQelPVisualManager2003::OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                                 BOOL bNCArea) {
    if (pDC == NULL || pBar == NULL) {
        CQelPVisualManagerXP::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    if (FillGlassOrRebarBarBackground(pDC, pBar, rectClient)) return;
    if (IsXPFallback() || pBar->IsDialogControl() || pBar->IsKindOf(RUNTIME_CLASS(CQelPColorBar)) ||
        pBar->IsKindOf(RUNTIME_CLASS(CQelPCalculator)) || pBar->IsKindOf(RUNTIME_CLASS(CQelPCalendarBar))) {
        CQelPVisualManagerXP::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    // A status bar (with the status-bar look on) and a ribbon status bar take
    // the status-bar theme's background while that theme is open.
    if (m_hThemeStatusBar != NULL && ((pBar->IsKindOf(RUNTIME_CLASS(CQelPStatusBar)) && bStatusBarLook) ||
                                      pBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonStatusBar)))) {
        DrawThemePart(m_hThemeStatusBar, pDC, 0, QelThemeAnyState, &rectClient);
        return;
    }
    if (rectClip.IsRectEmpty()) rectClip = rectClient;
    DM dm(*pDC);
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPCaptionBar))) {
        CQelPCaptionBar* pCaptionBar = static_cast<CQelPCaptionBar*>(pBar);
        const COLORREF clr = pCaptionBar->m_clrBarBackground;
        if (pCaptionBar->IsMessageBarMode())
            dm.FillGradient(rectClient, clrBarGradientDark, clrBarGradientLight, FALSE);
        else if (clr == QelNoColor)
            dm.FillGradient(rectClient, clrDarkGradientDark, clrDarkGradientLight, TRUE);
        else
            dm.FillGradient(rectClient, clr, DM::ScaleColorPercent(clr, 150), TRUE);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar))) {
        pDC->FillRect(rectClip, &brMenuLight);
        // A menu without an image column (palette menus, drop-down lists) has no gutter.
        CQelPPopupMenuBar* pMenuBar = static_cast<CQelPPopupMenuBar*>(pBar);
        if (!pMenuBar->HasImageColumn()) return;
        CRect rectGutter = rectClient;
        rectGutter.right = rectGutter.left + pMenuBar->GetImageColumnWidth();
        // A pixel short at each end when the menu has no border of its own
        // (its column does not run the full height).
        if (!pMenuBar->IsFullHeightImageColumn()) rectGutter.DeflateRect(0, 1);
        dm.FillGradient(rectGutter, clrToolBarGradientLight, clrToolBarGradientDark, FALSE, 35);
        return;
    }
    const BOOL bHorz = (pBar->GetCurrentAlignment() & CBRS_ORIENT_HORZ) != 0;
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBar)) && !IsMenuBarOf(pBar)) {
        CQelPToolBar* pToolBar = static_cast<CQelPToolBar*>(pBar);
        // A docked toolbar's frame: its two top corner pixels stay unpainted,
        // rounding the bar, and a shadow line runs along its far edge.
        // A drop-down toolbar paints its non-client area as its client area.
        const BOOL bFrame =
            bNCArea && !pToolBar->IsFloating() && !pToolBar->IsKindOf(RUNTIME_CLASS(CQelPDropDownToolBar));
        // A toolbar standing in a popup menu shows the menu's background
        // behind it, which the corner pixels then keep.
        BOOL bInMenu = FALSE;
        if (bFrame) {
            ScopedClip clip(pDC, rectClient);
            bInMenu = FillPopupMenuBehindToolBar(pDC, pToolBar);
        }
        {
            ScopedClip clip(pDC, rectClient);
            if (bFrame) {
                pDC->ExcludeClipRect(rectClient.left, rectClient.top, rectClient.left + 1, rectClient.top + 1);
                pDC->ExcludeClipRect(rectClient.right - 1, rectClient.top, rectClient.right, rectClient.top + 1);
            }
            if (bHorz)
                dm.FillGradient(rectClient, clrToolBarGradientDark, clrToolBarGradientLight, TRUE, 25);
            else
                dm.FillGradient(rectClient, clrToolBarGradientVertLight, clrToolBarGradientVertDark, FALSE, 25);
        }
        if (bFrame && !bInMenu) {
            // The two corner pixels the gradient leaves show what lies behind
            // the bar, its parent's background, not what the screen last held.
            // One erase of the parent, clipped to both pixels at once.
            const int nSaved = pDC->SaveDC();
            pDC->IntersectClipRect(rectClient.left, rectClient.top, rectClient.right, rectClient.top + 1);
            pDC->ExcludeClipRect(rectClient.left + 1, rectClient.top, rectClient.right - 1, rectClient.top + 1);
            g_QelGlobalData.PaintParentBackground(pToolBar, pDC);
            pDC->RestoreDC(nSaved);
        }
        if (bFrame) DrawToolBarBottomLine(pDC, pToolBar, rectClient, bHorz, penBottomLine);
        FillCustomizeSegment(pDC, pToolBar, rectClient, bNCArea, bHorz);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBoxPage)) || pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBox)) ||
        pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBoxEx))) {
        dm.FillGradient(rectClient, clrBarGradientLight, clrBarGradientDark, FALSE);
        return;
    }
    // Bars side by side share one gradient across the work area.
    CRect rectGradient = rectClient;
    rectGradient.right = rectGradient.left + (g_QelGlobalData.rcWorkArea.right - g_QelGlobalData.rcWorkArea.left) + 10;
    ScopedClip clip(pDC, rectClient);
    dm.FillGradient(rectGradient, clrBarGradientDark, clrBarGradientLight, FALSE);
}

// The chevron's segment at the bar's end: its rectangle extended to the
// window's far edge and across the bar's thickness (so into the bar's
// border), worked out in window coordinates in both passes so that the
// non-client and the client part make one segment. The border it reaches
// into is stored as the chevron's extra size, by which the chevron's own
// redraw and border grow. Drawn at rest, hot or pressed (its menu open) with
// the look's glyphs; the chevron then draws no glyphs of its own (the button
// fill clears its flag).
void CQelPVisualManager2003::FillCustomizeSegment(CDC* pDC, CQelPToolBar* pToolBar, const CRect& rectBar, BOOL bNCArea,
                                                  BOOL bHorz) {
    const int nCount = pToolBar->GetCount();
    CQelPToolbarButton* pLast = nCount > 0 ? pToolBar->GetButton(nCount - 1) : NULL;
    if (!IsLookDrawnCustomizeButton(pLast) || pLast->Rect().IsRectEmpty() || pToolBar->GetSafeHwnd() == NULL) return;
    CCustomizeButton* pChevron = static_cast<CCustomizeButton*>(pLast);

    CRect rectWindow;
    pToolBar->GetWindowRect(rectWindow);
    CPoint ptClient(0, 0);
    pToolBar->ClientToScreen(&ptClient);
    const CSize sizeBorder(ptClient.x - rectWindow.left, ptClient.y - rectWindow.top);
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);

    CRect rectSegment = pChevron->Rect();
    rectSegment.OffsetRect(sizeBorder.cx, sizeBorder.cy);
    if (bHorz) {
        rectSegment.right = rectWindow.right;
        rectSegment.top = rectWindow.top;
        rectSegment.bottom = rectWindow.bottom;
    } else {
        rectSegment.bottom = rectWindow.bottom;
        rectSegment.left = rectWindow.left;
        rectSegment.right = rectWindow.right;
    }
    if (!bNCArea) rectSegment.OffsetRect(-sizeBorder.cx, -sizeBorder.cy);
    pChevron->m_sizeExtra = sizeBorder;

    const int iChevron = nCount - 1;
    const BOOL bPressed = (pChevron->m_nStyle & TBBS_PRESSED) != 0 || pChevron->IsMenuOpen();
    const BOOL bHot = !bPressed && pToolBar->IsButtonHighlighted(iChevron);
    ScopedClip clip(pDC, rectBar);
    OnDrawCustomizeButton(pDC, rectSegment, bHorz, bPressed || bHot, pChevron->GetCustomizeCmdId() > 0,
                          !pChevron->GetInvisibleButtons().IsEmpty());
}

// The background of the popup menu a toolbar stands in, painted for the
// menu's whole client area through a window origin at the toolbar's place in
// the menu, so that the toolbar's device context receives the part behind it.
// FALSE when the toolbar's parent is not a popup menu.
BOOL CQelPVisualManager2003::FillPopupMenuBehindToolBar(CDC* pDC, CQelPToolBar* pToolBar) {
    CWnd* pParent = pToolBar->GetSafeHwnd() != NULL ? pToolBar->GetParent() : NULL;
    CQelPPopupMenu* pMenu = DYNAMIC_DOWNCAST(CQelPPopupMenu, pParent);
    if (pMenu == NULL || pMenu->GetMenuBar() == NULL) return FALSE;
    CRect rectMenu;
    pMenu->GetClientRect(&rectMenu);
    CRect rectBar;
    pToolBar->GetWindowRect(&rectBar);
    pMenu->ScreenToClient(&rectBar);
    const CPoint ptOrg = pDC->OffsetWindowOrg(rectBar.left, rectBar.top);
    OnFillBarBackground(pDC, pMenu->GetMenuBar(), rectMenu, rectMenu, FALSE);
    pDC->SetWindowOrg(ptOrg);
    return TRUE;
}

void CQelPVisualManager2003::OnDrawBarBorder(CDC* pDC, CQelPBaseControlBar* pBar, CRect& rect) {
    if (IsXPFallback() || (pBar != NULL && pBar->IsDialogControl()))
        CQelPVisualManagerXP::OnDrawBarBorder(pDC, pBar, rect);
}

void CQelPVisualManager2003::OnDrawSeparator(CDC* pDC, CQelPBaseControlBar* pBar, CRect rect, BOOL bHorizontal) {
    // A ribbon status bar's separator is the status-bar theme's gripper part
    // while that theme is open.
    if (pDC != NULL && !IsXPFallback() && pBar != NULL && !pBar->IsDialogControl() &&
        pBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonStatusBar)) && m_hThemeStatusBar != NULL) {
        rect.InflateRect(1, 5);
        DrawThemePart(m_hThemeStatusBar, pDC, 1, QelThemeAnyState, &rect);
        return;
    }
    if (pDC == NULL || IsXPFallback() || pBar == NULL || pBar->IsDialogControl() ||
        pBar->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar)) || !pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBar))) {
        CQelPVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    if (bHorizontal) {
        const int r = rect.Height() / 5;
        const int x = rect.left + rect.Width() / 2;
        if (g_bDrawOnGlass) {
            DM dm(*pDC);
            dm.DrawLine(x - 1, rect.top + r, x - 1, rect.bottom - r - 1, clrSeparator);
            dm.DrawLine(x, rect.top + r + 1, x, rect.bottom - r, gd.clrThemeHilite);
            return;
        }
        CPen* pOldPen = pDC->SelectObject(&penSeparator);
        pDC->MoveTo(x - 1, rect.top + r);
        pDC->LineTo(x - 1, rect.bottom - r - 1);
        pDC->SelectObject(&penSeparatorLight);
        pDC->MoveTo(x, rect.top + r + 1);
        pDC->LineTo(x, rect.bottom - r);
        pDC->SelectObject(pOldPen);
    } else {
        const int r = rect.Width() / 5;
        const int y = rect.top + rect.Height() / 2;
        if (g_bDrawOnGlass) {
            DM dm(*pDC);
            dm.DrawLine(rect.left + r, y - 1, rect.right - r - 1, y - 1, clrSeparator);
            dm.DrawLine(rect.left + r + 1, y, rect.right - r, y, gd.clrThemeHilite);
            return;
        }
        CPen* pOldPen = pDC->SelectObject(&penSeparator);
        pDC->MoveTo(rect.left + r, y - 1);
        pDC->LineTo(rect.right - r - 1, y - 1);
        pDC->SelectObject(&penSeparatorLight);
        pDC->MoveTo(rect.left + r + 1, y);
        pDC->LineTo(rect.right - r, y);
        pDC->SelectObject(pOldPen);
    }
}

// ---------------------------------------------------------------------------
// Menus (slots 23, 46, 61, 129)

void CQelPVisualManager2003::OnDrawMenuBorder(CDC* pDC, CQelPPopupMenu* pMenu, CRect rect) {
    // A menu of the customize button never opens its border towards it.
    const BOOL bSaved = bConnectMenuToParent;
    if (pMenu != NULL && pMenu->m_pParentBtn != NULL && pMenu->m_pParentBtn->IsKindOf(RUNTIME_CLASS(CCustomizeButton)))
        bConnectMenuToParent = FALSE;
    CQelPVisualManagerXP::OnDrawMenuBorder(pDC, pMenu, rect);
    bConnectMenuToParent = bSaved;
}

void CQelPVisualManager2003::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive) {
    if (pDC == NULL || IsXPFallback()) {
        CQelPVisualManagerXP::OnDrawTearOffCaption(pDC, rect, bIsActive);
        return;
    }
    const CRect rectGripper = rect;
    pDC->FillRect(rect, &brMenuLight);
    rect.DeflateRect(g_QelGlobalUtils.ScaleByDPI(1), g_QelGlobalUtils.ScaleByDPI(1));
    if (bIsActive) {
        OnFillHighlightedArea(pDC, rect, &brHighlight, NULL);
        rect.DeflateRect(g_QelGlobalUtils.ScaleByDPI(1), 0);
    } else {
        pDC->FillRect(rect, &brBarFace);
    }
    OnDrawBarGripper(pDC, rectGripper, FALSE, NULL);
    if (bIsActive) pDC->Draw3dRect(rectGripper, clrMenuBorder, clrMenuBorder);
}

void CQelPVisualManager2003::OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rect) {
    if (pDC == NULL || IsXPFallback()) {
        CQelPVisualManagerXP::OnHighlightRarelyUsedMenuItems(pDC, rect);
        return;
    }
    CSize sizeImage(0, 0);
    CQelPToolBar::GetMenuImageSize(sizeImage);
    rect.left--;
    rect.right = rect.left + sizeImage.cx + 2 * GetMenuImageMargin() + 2;
    DM dm(*pDC);
    dm.FillGradient(rect, clrMenuRarelyUsed, clrToolBarGradientDark, FALSE);
}

COLORREF CQelPVisualManager2003::OnDrawButtonsListItem(CDC* pDC, CRect rect, BOOL bIsSelected) {
    if (pDC == NULL || IsXPFallback()) return CQelPVisualManagerXP::OnDrawButtonsListItem(pDC, rect, bIsSelected);
    if (bIsSelected) {
        rect.left = 0;
        const COLORREF clrFill = clrMenuBarHighlight != QelNoColor ? clrMenuBarHighlight : clrHighlight;
        pDC->FillSolidRect(rect, clrFill);
        pDC->Draw3dRect(rect, clrHighlightBorder, clrHighlightBorder);
        return GetRValue(clrFill) <= 100 || GetGValue(clrFill) <= 100 || GetBValue(clrFill) <= 100 ? RGB(255, 255, 255)
                                                                                                   : RGB(0, 0, 0);
    }
    pDC->FillRect(rect, &brMenuLight);
    CSize sizeImage(0, 0);
    CQelPToolBar::GetMenuImageSize(sizeImage);
    CRect rectGutter = rect;
    rectGutter.right = rectGutter.left + sizeImage.cx + GetMenuImageMargin() + 2;
    DM dm(*pDC);
    dm.FillGradient(rectGutter, clrToolBarGradientLight, clrToolBarGradientDark, FALSE);
    return g_QelGlobalData.clrThemeText;
}

// ---------------------------------------------------------------------------
// Toolbar buttons and the customize button (slots 52, 53, 69, 70, 492)

void CQelPVisualManager2003::OnFillButtonInterior(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                  QelButtonState state) {
    // A chevron the look draws lies on the segment the bar's background
    // painted, the look's glyphs in it (its border redraws it when hot or
    // pressed): nothing here, and the chevron's own glyphs are left out.
    if (IsLookDrawnCustomizeButton(pButton)) {
        static_cast<CCustomizeButton*>(pButton)->m_bDefaultDraw = FALSE;
        return;
    }
    CQelPVisualManagerXP::OnFillButtonInterior(pDC, pButton, rect, state);
}

void CQelPVisualManager2003::OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                QelButtonState state) {
    if (pDC == NULL || !IsLookDrawnCustomizeButton(pButton)) {
        CQelPVisualManagerXP::OnDrawButtonBorder(pDC, pButton, rect, state);
        return;
    }
    CCustomizeButton* pCustomize = static_cast<CCustomizeButton*>(pButton);
    CQelPToolBar* pToolBar = pCustomize->GetParentToolbar();
    const BOOL bHorz = pToolBar == NULL || pToolBar->IsHorizontal();
    if (pToolBar != NULL && pToolBar->GetSafeHwnd() != NULL) {
        CRect rectBar;
        pToolBar->GetClientRect(rectBar);
        if (bHorz)
            rect.right = rectBar.right;
        else
            rect.bottom = rectBar.bottom;
    }
    CSize sizeExtra(0, 0);
    pCustomize->GetExtraSize(sizeExtra);
    rect.InflateRect(sizeExtra);
    OnDrawCustomizeButton(pDC, rect, bHorz, state != ButtonsIsRegular, pCustomize->GetCustomizeCmdId() > 0,
                          !pCustomize->GetInvisibleButtons().IsEmpty());
    pCustomize->m_sizeExtra = CSize(0, 0);
}

COLORREF CQelPVisualManager2003::GetDisabledImageColor() { return clrToolBarGradientMedium; }

BOOL CQelPVisualManager2003::HasRoundToolbarCorners(CQelPBaseToolBar* pToolBar) { return !IsMenuBarOf(pToolBar); }

// ---------------------------------------------------------------------------
// Docking captions and caption bars (slots 29, 81)

COLORREF CQelPVisualManager2003::OnFillDockingBarCaption(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive,
                                                         CRect rectCaption, CRect rectButtons) {
    if (IsXPFallback())
        return CQelPVisualManagerXP::OnFillDockingBarCaption(pDC, pBar, bActive, rectCaption, rectButtons);
    if (pDC != NULL) {
        DM dm(*pDC);
        dm.FillGradient(rectCaption, bActive ? clrHighlightGradientDark : clrToolBarGradientDark,
                        bActive ? clrHighlightGradientLight : clrToolBarGradientLight, TRUE);
    }
    return g_QelGlobalData.clrThemeText;
}

void CQelPVisualManager2003::OnDrawCaptionBarBorder(CDC* pDC, CQelPCaptionBar* pBar, CRect rect, COLORREF clrBarBorder,
                                                    BOOL bFlatBorder) {
    if (pDC == NULL || IsXPFallback()) {
        CQelPVisualManagerXP::OnDrawCaptionBarBorder(pDC, pBar, rect, clrBarBorder, bFlatBorder);
        return;
    }
    if (clrBarBorder != QelNoColor) {
        CBrush brush(clrBarBorder);
        pDC->FillRect(rect, &brush);
    } else {
        pDC->FillRect(
            rect, pBar != NULL && pBar->IsDialogControl() ? &g_QelGlobalData.brBtnFace : &g_QelGlobalData.brThemeFace);
    }
    if (!bFlatBorder) pDC->Draw3dRect(rect, clrBarGradientLight, clrToolBarBottomLine);
}

// ---------------------------------------------------------------------------
// Calculator keys (slots 212, 213)

BOOL CQelPVisualManager2003::OnFillCalculatorButton(CDC* pDC, CRect rect, CObject* pButton, int nState) {
    if (pDC == NULL || IsXPFallback()) return CQelPVisualManagerXP::OnFillCalculatorButton(pDC, rect, pButton, nState);
    DM dm(*pDC);
    if (nState == 1 || nState == 2) {
        OnFillHighlightedArea(pDC, rect, nState == 1 ? &brHighlightPressed : &brHighlight, NULL);
        pDC->Draw3dRect(rect, clrToolBarGradientDark, clrToolBarGradientDark);
        return TRUE;
    }
    CQelPToolbarButton* pToolbarButton = DYNAMIC_DOWNCAST(CQelPToolbarButton, pButton);
    CQelPBaseControlBar* pBar = BarOf(pToolbarButton);
    if (pBar != NULL && pBar->IsDialogControl()) {
        dm.FillGradient(rect, g_QelGlobalData.clrBtnFace, g_QelGlobalData.clrBtnHilite, TRUE);
        pDC->Draw3dRect(rect, g_QelGlobalData.clrBtnShadow, g_QelGlobalData.clrBtnShadow);
    } else {
        dm.FillGradient(rect, clrToolBarGradientDark, clrToolBarGradientLight, TRUE);
        pDC->Draw3dRect(rect, clrToolBarGradientDark, clrToolBarGradientDark);
    }
    return TRUE;
}

BOOL CQelPVisualManager2003::OnDrawCalculatorDisplay(CDC* pDC, CRect rect, CQelPCalculator* pCalculator) {
    if (pDC == NULL || IsXPFallback()) return CQelPVisualManagerXP::OnDrawCalculatorDisplay(pDC, rect, pCalculator);
    pDC->FillRect(rect, &g_QelGlobalData.brWindow);
    pDC->Draw3dRect(rect, clrToolBarGradientDark, clrToolBarGradientDark);
    return TRUE;
}

// ---------------------------------------------------------------------------
// The desktop-alert popup (slots 232, 233, 235, 236, 240, 241)

void CQelPVisualManager2003::OnFillPopupWindowBackground(CDC* pDC, CRect rect) {
    if (pDC == NULL || IsXPFallback()) {
        CQelPVisualManagerXP::OnFillPopupWindowBackground(pDC, rect);
        return;
    }
    DM dm(*pDC);
    dm.FillGradient(rect, clrBarGradientDark, clrBarGradientLight, TRUE);
}

void CQelPVisualManager2003::OnDrawPopupWindowBorder(CDC* pDC, CRect rect) {
    if (pDC == NULL || IsXPFallback()) {
        CQelPVisualManagerXP::OnDrawPopupWindowBorder(pDC, rect);
        return;
    }
    pDC->Draw3dRect(rect, clrHighlightBorder, clrHighlightBorder);
}

void CQelPVisualManager2003::OnDrawPopupWindowCaption(CDC* pDC, CRect rectCaption, CQelPPopupWindow* pPopupWnd,
                                                      int nCornerSize) {
    if (pDC == NULL || IsXPFallback()) {
        CQelPVisualManagerXP::OnDrawPopupWindowCaption(pDC, rectCaption, pPopupWnd, nCornerSize);
        return;
    }
    CPen pen(PS_SOLID, 1, clrHighlightBorder);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    pDC->RoundRect(rectCaption, CPoint(nCornerSize + 1, nCornerSize + 1));
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

COLORREF CQelPVisualManager2003::OnFillPopupWindowCaption(CDC* pDC, CRect rect, CQelPPopupWindow* pPopupWnd) {
    if (IsXPFallback()) return CQelPVisualManagerXP::OnFillPopupWindowCaption(pDC, rect, pPopupWnd);
    const COLORREF clrText = g_QelGlobalData.clrThemeText;
    if (pDC == NULL || pPopupWnd == NULL) return clrText;
    if (pPopupWnd->m_nTail == QelPopupTail_Left) rect.left -= pPopupWnd->m_nTailSize;
    if (pPopupWnd->IsTopTail()) rect.top -= pPopupWnd->m_nTailSize;
    DM dm(*pDC);
    if (!pPopupWnd->SmallCaption) {
        dm.FillGradient(rect, clrToolBarGradientDark, clrToolBarGradientLight, TRUE);
    } else if (pPopupWnd->CaptionGripper) {
        dm.FillGradient(rect, clrDarkGradientDark, clrDarkGradientLight, TRUE);
        const CPoint ptCentre = rect.CenterPoint();
        OnDrawBarGripper(pDC, CRect(ptCentre.x - 20, ptCentre.y - 4, ptCentre.x + 20, ptCentre.y + 2), FALSE, NULL);
    } else {
        pDC->FillSolidRect(rect, clrBarGradientLight);
    }
    return clrText;
}

BOOL CQelPVisualManager2003::OnErasePopupWindowButton(CDC* pDC, CRect rect, CWnd* pWndButton) {
    CQelPButton* pButton = DYNAMIC_DOWNCAST(CQelPButton, pWndButton);
    if (pDC == NULL || pButton == NULL || IsXPFallback())
        return CQelPVisualManagerXP::OnErasePopupWindowButton(pDC, rect, pWndButton);
    if (pButton->m_bPushed && pButton->m_bHighlighted)
        pDC->FillSolidRect(
            rect, clrHighlightDnGradientLight != QelNoColor ? clrHighlightDnGradientLight : clrHighlightPressed);
    else if (pButton->m_bPushed || pButton->m_bHighlighted)
        pDC->FillSolidRect(rect, clrMenuBarHighlight != QelNoColor ? clrMenuBarHighlight : clrHighlight);
    else
        g_QelGlobalData.PaintParentBackground(pButton, pDC);
    return TRUE;
}

void CQelPVisualManager2003::OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CQelPPopupWndButton* pButton) {
    if (pDC == NULL || pButton == NULL || IsXPFallback()) {
        CQelPVisualManagerXP::OnDrawPopupWindowButtonBorder(pDC, rect, pButton);
        return;
    }
    if (pButton->m_bPushed || pButton->m_bHighlighted) pDC->Draw3dRect(rect, clrHighlightBorder, clrHighlightBorder);
}

// ---------------------------------------------------------------------------
// Shared tests

BOOL CQelPVisualManager2003::IsXPFallback() { return !CQelPVisualManagerXP::IsFlatColorDisplay(); }

BOOL CQelPVisualManager2003::IsMenuBarOf(CWnd* pWnd) {
    if (pWnd == NULL) return FALSE;
    for (CRuntimeClass* pClass = pWnd->GetRuntimeClass(); pClass != NULL; pClass = pClass->m_pBaseClass) {
        if (pClass->m_lpszClassName != NULL && ::lstrcmpA(pClass->m_lpszClassName, "CQelPMenuBar") == 0) return TRUE;
    }
    return FALSE;
}

// A customize button the look draws: its toolbar is not on a rebar and it
// draws its own background.
BOOL CQelPVisualManager2003::IsLookDrawnCustomizeButton(CQelPToolbarButton* pButton) {
    CCustomizeButton* pCustomize = DYNAMIC_DOWNCAST(CCustomizeButton, pButton);
    return pCustomize != NULL && !IsXPFallback() && !pCustomize->m_bIsPipeStyle;
}

// ---------------------------------------------------------------------------
// The customize button's end segment (slot 492) and the edit browse button (483)

void CQelPVisualManager2003::OnDrawCustomizeButton(CDC* pDC, CRect rect, BOOL bIsHorz, BOOL bIsHighlighted,
                                                   BOOL bDrawMenuArrow, BOOL bDrawMoreButtons) {
    if (pDC == NULL || rect.IsRectEmpty()) return;
    const COLORREF clrStart = bIsHighlighted ? clrHighlightGradientDark : clrCustomizeButtonGradientDark;
    const COLORREF clrFinish = bIsHighlighted ? clrHighlightGradientLight : clrCustomizeButtonGradientLight;
    {
        QelBaseLook::ScopedClipRegion clip(pDC);
        const LONG L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
        POINT points[6];
        if (bIsHorz) {
            const POINT horz[6] = {{L, T}, {L + 2, T + 1}, {L + 3, B - 3}, {L, B}, {R, B}, {R, T}};
            std::copy(horz, horz + 6, points);
        } else {
            const POINT vert[6] = {{L, T}, {L + 3, T + 2}, {R - 3, T + 3}, {R, T}, {R, B}, {L, B}};
            std::copy(vert, vert + 6, points);
        }
        CRgn rgn;
        rgn.CreatePolygonRgn(points, 6, WINDING);
        pDC->SelectClipRgn(&rgn, RGN_AND);
        DM(*pDC).FillGradient(rect, clrStart, clrFinish, bIsHorz);
    }

    CRect rectInner = rect;
    if (bIsHorz) {
        rectInner.InflateRect(0, -2);
        rectInner.left += 2;
    } else {
        rectInner.InflateRect(-2, 0);
        rectInner.top += 2;
    }
    const int M = GetCustomizeButtonMargin();
    CSize G = CQelPMenuImages::Size();
    if (CQelPToolBar::LargeIcons) G = CSize(G.cx * 2, G.cy * 2);

    // A box shrunk to the glyph size, centred; the glyph in white one pixel
    // down and right, then in the base variant.
    auto drawGlyph = [&](CRect rectBox, int nGlyph) {
        rectBox.left += (rectBox.Width() - G.cx) / 2;
        rectBox.top += (rectBox.Height() - G.cy) / 2;
        CQelPMenuImages::Draw(pDC, nGlyph, CPoint(rectBox.left + 1, rectBox.top + 1), CQelPMenuImages::ImageWhite);
        CQelPMenuImages::Draw(pDC, nGlyph, rectBox.TopLeft());
    };
    if (bDrawMenuArrow) {
        CRect rectBox = rectInner;
        if (bIsHorz) {
            rectBox.top = rectInner.bottom - 2 * M - G.cy;
        } else {
            rectBox.left = rectInner.right - 2 * M - G.cx;
            rectBox.top = rectInner.top + 1;
        }
        drawGlyph(rectBox, bIsHorz ? CQelPMenuImages::IdCustomizeArrowDown : CQelPMenuImages::IdCustomizeArrowLeft);
    }
    if (bDrawMoreButtons) {
        CRect rectBox = rectInner;
        if (bIsHorz) {
            rectBox.bottom = rectInner.top + G.cy + 2 * M;
        } else {
            rectBox.right = rectInner.left + G.cx + 2 * M;
            rectBox.top = rectInner.top + 1;
        }
        drawGlyph(rectBox,
                  bIsHorz ? CQelPMenuImages::IdCustomizeMoreButtonsHorz : CQelPMenuImages::IdCustomizeMoreButtonsVert);
    }
}

BOOL CQelPVisualManager2003::OnDrawBrowseButton(CDC* pDC, CRect rect, CQelPEdit* pEdit, int nState, COLORREF& clrText) {
    if (pDC == NULL || IsXPFallback())
        return CQelPVisualManagerXP::OnDrawBrowseButton(pDC, rect, pEdit, nState, clrText);
    const BOOL bPressed = nState == 1, bHighlighted = nState == 2;
    // An edit that does not draw in the look's colours shows the visual
    // style's push button.
    if (pEdit != NULL && !pEdit->m_bVisualManagerStyle && IsThemeClassOpen(QelThemeColorSource::Button) &&
        m_hThemeButton != NULL) {
        const int kPushButtonPart = 1;
        const BOOL bDisabled = pEdit->GetSafeHwnd() != NULL && !pEdit->IsWindowEnabled();
        const int nThemeState = bDisabled ? 4 : bHighlighted ? 2 : bPressed ? 3 : 1;
        pDC->FillRect(rect, &g_QelGlobalData.brWindow);
        DrawThemePart(m_hThemeButton, pDC, kPushButtonPart, nThemeState, &rect);
        return TRUE;
    }
    if (pEdit != NULL && pEdit->m_bOnGlass) {
        CRect rectGrown(rect.left, rect.top - 1, rect.right + 1, rect.bottom + 1);
        COLORREF clrFill = clrToolBarGradientDark, clrBorder = g_QelGlobalData.clrThemeHilite;
        if (bPressed) {
            clrFill = clrHighlightDnGradientDark;
            clrBorder = clrToolBarGradientDark;
        } else if (bHighlighted) {
            clrFill = clrHighlightGradientDark;
            clrBorder = clrToolBarGradientDark;
        }
        DM(*pDC).DrawRect(rectGrown, clrFill, clrBorder);
        return TRUE;
    }
    if (bPressed || bHighlighted) {
        OnFillHighlightedArea(pDC, rect, bPressed ? &brHighlightPressed : &brHighlight, NULL);
        pDC->Draw3dRect(rect, clrHighlightBorder, clrHighlightBorder);
    } else {
        DM(*pDC).FillGradient(rect, clrToolBarGradientDark, clrToolBarGradientLight, TRUE);
    }
    return TRUE;
}
