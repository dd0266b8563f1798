// CQelPVisualManagerXP: bars, grippers and separators, menus and their
// borders and shadows, toolbar and menu buttons, docking captions and caption
// buttons, caption bars, mini frames and floating toolbars, the command list,
// application bars and the desktop-alert popup. Rows marked "base when low
// colour" draw as the base look at 8 bits per pixel or fewer and under
// either high-contrast scheme.
#include <algorithm>

#include "CCustomizeButton.h"
#include "CQelPButton.h"
#include "CQelPCalculator.h"
#include "CQelPCalendarBar.h"
#include "CQelPCaptionBar.h"
#include "CQelPCaptionButton.h"
#include "CQelPColorBar.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPOutlookBarPane.h"
#include "CQelPReBar.h"
#include "CQelPTaskPaneMiniFrameWnd.h"
#include "CQelPVisualManagerXP.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelToolbarButtonKinds.h"

using namespace QelToolbarButtonKinds;

namespace {

typedef CQelPDrawManager DM;

BOOL IsHighContrast() { return g_QelGlobalData.bIsHighContrastBlack || g_QelGlobalData.bIsHighContrastWhite; }

// A window of a class known by its run-time class name (of the class or a
// base): the bars of the docking and toolbar libraries that a look draws
// without needing anything else of them.
BOOL IsOfClassName(CObject* pObject, const char* pszClassName) {
    if (pObject == NULL) return FALSE;
    for (CRuntimeClass* pClass = pObject->GetRuntimeClass(); pClass != NULL; pClass = pClass->m_pBaseClass) {
        if (pClass->m_lpszClassName != NULL && ::lstrcmpA(pClass->m_lpszClassName, pszClassName) == 0) return TRUE;
    }
    return FALSE;
}

BOOL IsMenuBarWnd(CObject* pObject) { return IsOfClassName(pObject, "CQelPMenuBar"); }

BOOL IsDockingBar(CObject* pObject) { return IsOfClassName(pObject, "CQelPDockingControlBar"); }

// The bar is drawn as a dialog's control, not by the look.
BOOL HasDialogLook(CQelPBaseControlBar* pBar) { return pBar != NULL && pBar->IsDialogControl(); }

// White on a dark highlight (a channel at most 100), else black.
COLORREF TextOnHighlight(COLORREF clrHighlight) {
    return GetRValue(clrHighlight) <= 100 || GetGValue(clrHighlight) <= 100 || GetBValue(clrHighlight) <= 100
               ? RGB(255, 255, 255)
               : RGB(0, 0, 0);
}

// The four bands of a border of the given thicknesses (left, top, right,
// bottom of rectSize) inside rect.
void FillBands(CDC* pDC, const CRect& rect, const CRect& rectSize, CBrush* pBrush) {
    if (rectSize.left > 0) pDC->FillRect(CRect(rect.left, rect.top, rect.left + rectSize.left, rect.bottom), pBrush);
    if (rectSize.top > 0) pDC->FillRect(CRect(rect.left, rect.top, rect.right, rect.top + rectSize.top), pBrush);
    if (rectSize.right > 0)
        pDC->FillRect(CRect(rect.right - rectSize.right, rect.top, rect.right, rect.bottom), pBrush);
    if (rectSize.bottom > 0)
        pDC->FillRect(CRect(rect.left, rect.bottom - rectSize.bottom, rect.right, rect.bottom), pBrush);
}

// The border bands in one brush, then, two pixels inside, narrower bands in
// a second one.
void FillDoubleBands(CDC* pDC, const CRect& rect, const CRect& rectSize, CBrush* pOuter, CBrush* pInner) {
    FillBands(pDC, rect, rectSize, pOuter);
    CRect rectInner = rect;
    rectInner.DeflateRect(2, 2);
    const CRect rectInnerSize(std::max<int>(0, rectSize.left - 2), std::max<int>(0, rectSize.top - 2),
                              std::max<int>(0, rectSize.right - 2), std::max<int>(0, rectSize.bottom - 2));
    FillBands(pDC, rectInner, rectInnerSize, pInner);
}

// The screen rectangle of a window, empty without one.
CRect ScreenRect(CWnd* pWnd) {
    CRect rect(0, 0, 0, 0);
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) pWnd->GetWindowRect(rect);
    return rect;
}

// The screen rectangle of a toolbar button, empty when its bar has no window.
CRect ButtonScreenRect(CQelPToolbarButton* pButton) {
    CRect rect(0, 0, 0, 0);
    CWnd* pParent = pButton != NULL ? pButton->GetParentWnd() : NULL;
    if (pParent == NULL || pParent->GetSafeHwnd() == NULL) return rect;
    rect = pButton->Rect();
    pParent->ClientToScreen(rect);
    return rect;
}

}  // namespace

// ---------------------------------------------------------------------------
// Bar background, border, gripper and separators (slots 20, 22, 25-27)

BOOL CQelPVisualManagerXP::FillGlassOrRebarBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, const CRect& rectClient) {
    if (pBar->IsOnGlass()) {
        pDC->FillSolidRect(rectClient, RGB(0, 0, 0));
        return TRUE;
    }
    CWnd* pParent = pBar->GetParent();
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPReBar)) ||
        (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CQelPReBar)))) {
        FillThemedBarBackground(pDC, pBar, rectClient);
        return TRUE;
    }
    return FALSE;
}

void CQelPVisualManagerXP::OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                               BOOL bNCArea) {
    if (pDC == NULL || pBar == NULL) {
        CQelPVisualManager::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    if (FillGlassOrRebarBarBackground(pDC, pBar, rectClient)) return;
    const CRect rectFill = rectClip.IsRectEmpty() ? rectClient : rectClip;
    if (IsMenuBarWnd(pBar) ||
        (pBar->IsKindOf(RUNTIME_CLASS(CQelPOutlookBarPane)) && static_cast<CQelPOutlookBarPane*>(pBar)->m_bOwnLook) ||
        pBar->IsKindOf(RUNTIME_CLASS(CQelPCalculator))) {
        CQelPVisualManager::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPColorBar)) && !HasDialogLook(pBar)) {
        CWnd* pParent = pBar->GetParent();
        if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CDialog)))
            QelBaseLook::FillWithBrush(pDC, rectFill, GetDlgBackBrush(pParent));
        else if (static_cast<CQelPColorBar*>(pBar)->m_bPaletteMode)
            pDC->FillRect(rectFill, &brBarBackground);
        else
            pDC->FillRect(rectFill, &brMenuLight);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPCalendarBar))) {
        pDC->FillRect(rectFill, &brMenuLight);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar))) {
        pDC->FillRect(rectFill, &brMenuLight);
        // A menu without an image column (palette menus, drop-down lists) has no gutter.
        CQelPPopupMenuBar* pMenuBar = static_cast<CQelPPopupMenuBar*>(pBar);
        if (!pMenuBar->HasImageColumn()) return;
        CRect rectColumn = rectClient;
        rectColumn.right = rectColumn.left + pMenuBar->GetImageColumnWidth();
        // A pixel short at each end, unless the bar says its column runs the
        // full height (a menu with a border of its own).
        if (!pMenuBar->IsFullHeightImageColumn()) rectColumn.DeflateRect(0, 1);
        pDC->FillRect(rectColumn, &brBarBackground);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBar)) && !HasDialogLook(pBar)) {
        pDC->FillRect(rectFill, &brBarBackground);
        return;
    }
    // The strip along a frame edge that holds the auto-hide buttons.
    if (QelIsKindOfName(pBar, "CQelPAutoHideDockBar")) {
        pDC->FillRect(rectFill, &brFaceLight);
        return;
    }
    CQelPVisualManager::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
}

void CQelPVisualManagerXP::OnDrawBarBorder(CDC* pDC, CQelPBaseControlBar* pBar, CRect& rect) {
    if (pDC == NULL || pBar == NULL || HasDialogLook(pBar)) {
        CQelPVisualManager::OnDrawBarBorder(pDC, pBar, rect);
        return;
    }
    const DWORD dwStyle = pBar->GetBarStyle();
    const COLORREF clr = pBar->IsOnGlass() ? RGB(0, 0, 0) : g_QelGlobalData.clrThemeFace;
    const COLORREF clrOldBk = pDC->GetBkColor();
    if (dwStyle & CBRS_BORDER_LEFT) {
        pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), clr);
        rect.left++;
    }
    if (dwStyle & CBRS_BORDER_TOP) {
        pDC->FillSolidRect(rect.left, rect.top, rect.Width(), 1, clr);
        rect.top++;
    }
    if (dwStyle & CBRS_BORDER_RIGHT) {
        pDC->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), clr);
        rect.right--;
    }
    if (dwStyle & CBRS_BORDER_BOTTOM) {
        pDC->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, clr);
        rect.bottom--;
    }
    pDC->SetBkColor(clrOldBk);
}

void CQelPVisualManagerXP::OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorizontal, CQelPBaseControlBar* pBar) {
    if (pDC == NULL || HasDialogLook(pBar)) {
        CQelPVisualManager::OnDrawBarGripper(pDC, rectGripper, bHorizontal, pBar);
        return;
    }
    if (brGripperHorz.GetSafeHandle() == NULL || brGripperVert.GetSafeHandle() == NULL) CreateGripperBrushes();

    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bDockingBar = IsDockingBar(pBar);
    BOOL bHorzPattern = bHorizontal;
    CRect rectStrip = rectGripper;
    if (bDockingBar) {
        rectStrip.DeflateRect(4, 0);
        bHorzPattern = !bHorizontal;
    } else if (bHorizontal) {
        // A horizontal bar has a vertical strip.
        rectStrip.left = rectGripper.CenterPoint().x - 1;
        rectStrip.right = rectStrip.left + 3;
        rectStrip.DeflateRect(0, 5);
    } else {
        rectStrip.top = rectGripper.CenterPoint().y - 1;
        rectStrip.bottom = rectStrip.top + 3;
        rectStrip.DeflateRect(5, 0);
    }
    const COLORREF clrOldText = pDC->SetTextColor(clrGripper);
    const COLORREF clrOldBk = pDC->SetBkColor(bDockingBar || IsMenuBarWnd(pBar) ? gd.clrThemeFace : clrBarBackground);
    if (!rectStrip.IsRectEmpty()) pDC->FillRect(rectStrip, bHorzPattern ? &brGripperHorz : &brGripperVert);

    if (bDockingBar && pBar->GetSafeHwnd() != NULL) {
        CString strTitle;
        pBar->GetWindowText(strTitle);
        if (!strTitle.IsEmpty()) {
            strTitle = _T(" ") + strTitle + _T(" ");
            pDC->SetTextColor(gd.clrThemeText);
            pDC->SetBkColor(gd.clrThemeFace);
            const int nOldMode = pDC->SetBkMode(OPAQUE);
            CFont* pOldFont =
                pDC->SelectObject(bHorizontal ? &g_QelGlobalData.fontRegular : &g_QelGlobalData.fontVert270);
            CRect rectText = rectGripper;
            if (bHorizontal)
                pDC->DrawText(strTitle, rectText, DT_SINGLELINE | DT_VCENTER);
            else
                pDC->DrawText(strTitle, rectText, DT_SINGLELINE | DT_CENTER | DT_NOCLIP);
            pDC->SelectObject(pOldFont);
            pDC->SetBkMode(nOldMode);
        }
    }
    pDC->SetTextColor(clrOldText);
    pDC->SetBkColor(clrOldBk);
}

void CQelPVisualManagerXP::OnDrawSeparator(CDC* pDC, CQelPBaseControlBar* pBar, CRect rect, BOOL bHorizontal) {
    if (pDC == NULL || HasDialogLook(pBar)) {
        CQelPVisualManager::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
        return;
    }
    const COLORREF clr = clrSeparatorOverride != QelNoColor ? clrSeparatorOverride : clrSeparator;
    CQelPPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pBar);
    CRect rectLine = rect;
    if (bHorizontal) {
        // A horizontal bar separates its buttons with a vertical line.
        rectLine.left = rect.CenterPoint().x;
        rectLine.right = rectLine.left + 1;
        rectLine.DeflateRect(0, 2);
    } else {
        rectLine.top = rect.CenterPoint().y;
        rectLine.bottom = rectLine.top + 1;
        if (pMenuBar != NULL) {
            // Past the bar's image column (none in a bar without one).
            rectLine.left += pMenuBar->GetImageColumnWidth() + GetMenuImageMargin();
        } else {
            rectLine.DeflateRect(2, 0);
        }
    }
    if (rectLine.IsRectEmpty()) return;
    if (g_bDrawOnGlass) {
        DM dm(*pDC);
        dm.DrawRect(rectLine, clr, QelNoColor);
    } else {
        pDC->FillSolidRect(rectLine, clr);
    }
}

COLORREF CQelPVisualManagerXP::GetImageEditorGridColor() { return clrSeparator; }

// ---------------------------------------------------------------------------
// Menus (slots 23, 24, 28, 46, 47, 49, 55-57, 59, 61)

void CQelPVisualManagerXP::OnDrawMenuBorder(CDC* pDC, CQelPPopupMenu* pMenu, CRect rect) {
    if (pDC == NULL) return;
    pDC->Draw3dRect(rect, clrMenuBorder, clrMenuBorder);
    CRect rectInner = rect;
    rectInner.DeflateRect(1, 1);
    pDC->Draw3dRect(rectInner, clrMenuLight, clrMenuLight);
    pDC->FillRect(CRect(rect.left + 1, rect.top + 1, rect.left + 2, rect.bottom - 1), &brBarBackground);

    if (pMenu == NULL || pMenu->GetSafeHwnd() == NULL || g_QelGlobalData.bIsRTL ||
        (pMenu->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        return;
    const CRect rectMenu = ScreenRect(pMenu);
    CQelPToolbarMenuButton* pParentButton = pMenu->m_pParentBtn;
    const CRect rectButton = ButtonScreenRect(pParentButton);
    if (rectButton.IsRectEmpty()) return;

    if (pMenu->GetParentPopupMenu() != NULL) {
        // A submenu: the side that faces the parent item, as high as the item.
        const int nTop = std::max<int>(rectButton.top, rectMenu.top) - rectMenu.top + rect.top;
        const int nBottom = std::min<int>(rectButton.bottom, rectMenu.bottom) - rectMenu.top + rect.top;
        if (nBottom <= nTop) return;
        const BOOL bParentLeft = rectButton.CenterPoint().x < rectMenu.CenterPoint().x;
        const int x = bParentLeft ? rect.left : rect.right - 2;
        pDC->FillRect(CRect(x, nTop, x + 2, nBottom), &brBarBackground);
        return;
    }
    if (!bConnectMenuToParent || !pParentButton->IsMenuOpen()) return;

    // The border opens towards the menu button, on the edge facing it.
    CRect rectLine(0, 0, 0, 0);
    const int nDirection = pMenu->m_iDropDirection;
    if (nDirection == 1 || nDirection == 2) {
        if (rectMenu.Width() + 2 < rectButton.Width() - 2) return;
        const int y = nDirection == 1 ? rectMenu.top : rectMenu.bottom - 1;
        rectLine.SetRect(rectButton.left + 1, y, rectButton.right - 1, y + 1);
    } else if (nDirection == 3 || nDirection == 4) {
        if (rectMenu.Height() + 2 < rectButton.Height() - 2) return;
        const int x = nDirection == 3 ? rectMenu.left : rectMenu.right - 1;
        rectLine.SetRect(x, rectButton.top + 1, x + 1, rectButton.bottom - 1);
    } else {
        return;
    }
    CRect rectMenuGrown = rectMenu, rectButtonGrown = rectButton;
    rectMenuGrown.InflateRect(1, 1);
    rectButtonGrown.InflateRect(1, 1);
    rectLine.IntersectRect(rectLine, rectMenuGrown);
    rectLine.IntersectRect(rectLine, rectButtonGrown);
    if (rectLine.IsRectEmpty()) return;
    rectLine.OffsetRect(rect.left - rectMenu.left, rect.top - rectMenu.top);
    pDC->FillRect(rectLine, &brBarBackgroundAlt);
}

void CQelPVisualManagerXP::OnDrawMenuShadow(CDC* pDC, const RECT& rectMenu, const RECT& rectExclude, int nShadowDepth,
                                            int nMinBrightness, int nMaxBrightness, CBitmap* pBmpSaveBottom,
                                            CBitmap* pBmpSaveRight, BOOL bRightToLeft) {
    if (pDC == NULL) return;
    // The rectangle to keep free of shadow is kept out of the clip.
    QelBaseLook::ScopedClipRegion clip(pDC);
    if (!::IsRectEmpty(&rectExclude)) pDC->ExcludeClipRect(&rectExclude);
    DM dm(*pDC);
    dm.DrawShadow(rectMenu, nShadowDepth, nMinBrightness, nMaxBrightness, pBmpSaveBottom, pBmpSaveRight,
                  m_clrMenuShadowBase, !bRightToLeft);
}

COLORREF CQelPVisualManagerXP::OnDrawMenuLabel(CDC* pDC, CRect rect) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (pDC != NULL) {
        pDC->FillRect(rect, &brBarBackground);
        CRect rectLine = rect;
        rectLine.top = rectLine.bottom - 2;
        pDC->Draw3dRect(rectLine, gd.clrThemeShadow, gd.clrThemeHilite);
    }
    return gd.clrThemeText;
}

void CQelPVisualManagerXP::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    pDC->FillRect(rect, &brMenuLight);
    rect.DeflateRect(g_QelGlobalUtils.ScaleByDPI(1), g_QelGlobalUtils.ScaleByDPI(1));
    if (bIsActive)
        OnFillHighlightedArea(pDC, rect, &brHighlight, NULL);
    else
        pDC->FillRect(rect, &brBarBackground);

    CSize sizeImage(0, 0);
    CQelPToolBar::GetMenuImageSize(sizeImage);
    const int nWidth = 2 * sizeImage.cx > 18 ? 2 * sizeImage.cx : 20;
    CRect rectGrip(rect.CenterPoint().x - nWidth / 2, rect.CenterPoint().y - 1, 0, 0);
    rectGrip.right = rectGrip.left + nWidth;
    rectGrip.bottom = rectGrip.top + 3;
    if (brGripperHorz.GetSafeHandle() == NULL) CreateGripperBrushes();
    const COLORREF clrOldText = pDC->SetTextColor(bIsActive ? gd.clrThemeDkShadow : gd.clrThemeShadow);
    const COLORREF clrOldBk = pDC->SetBkColor(bIsActive ? clrHighlight : clrBarBackground);
    pDC->FillRect(rectGrip, &brGripperHorz);
    pDC->SetTextColor(clrOldText);
    pDC->SetBkColor(clrOldBk);
}

void CQelPVisualManagerXP::OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) {
    if (pDC == NULL) return;
    pDC->FillRect(rect, &brBarBackground);
    OnDrawResizeGripper(pDC, rect, nResizeFlags, clrSeparator);
    pDC->Draw3dRect(rect, clrMenuLight, clrMenuLight);
}

void CQelPVisualManagerXP::OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlighted,
                                                  BOOL /*bIsPressed*/, BOOL /*bIsDisabled*/) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    CQelPMenuImages::DrawCentered(pDC, bIsScrollDown ? CQelPMenuImages::IdArrowDown : CQelPMenuImages::IdArrowUp, rect);
    if (!bIsHighlighted) return;
    CPen pen(PS_SOLID, 1, gd.clrThemeShadow);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    pDC->RoundRect(rect, CPoint(2, 2));
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CQelPVisualManagerXP::OnHighlightMenuItem(CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect,
                                               COLORREF& clrText) {
    if (pDC != NULL) {
        rect.DeflateRect(1, 0);
        const BOOL bDisabled = pButton != NULL && (pButton->m_nStyle & TBBS_DISABLED) != 0;
        if (bDisabled)
            pDC->FillRect(rect, &brMenuLight);
        else
            OnFillHighlightedArea(pDC, rect, &brHighlight, pButton);
        FrameHighlight(pDC, rect);
    }
    clrText = GetHighlightedMenuItemTextColor(pButton);
}

COLORREF CQelPVisualManagerXP::GetHighlightedMenuItemTextColor(CQelPToolbarMenuButton* pButton) {
    if (pButton != NULL && (pButton->m_nStyle & TBBS_DISABLED) != 0) return g_QelGlobalData.clrGrayedText;
    return TextOnHighlight(clrHighlight);
}

BOOL CQelPVisualManagerXP::UsesMenuGutter() { return TRUE; }

COLORREF CQelPVisualManagerXP::GetMenuBackgroundColor() { return clrMenuLight; }

void CQelPVisualManagerXP::OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rect) {
    if (pDC == NULL) return;
    CSize sizeImage(0, 0);
    CQelPToolBar::GetMenuImageSize(sizeImage);
    rect.left--;
    rect.right = rect.left + sizeImage.cx + 2 * GetMenuImageMargin() + 2;
    pDC->FillRect(rect, &brMenuRarelyUsed);
}

// ---------------------------------------------------------------------------
// Toolbar and menu buttons (slots 52-54, 67, 68, 73, 488)

// Only pressed and hot buttons are filled (a checked button is drawn in the
// pressed state outside customization); a button that is not an item of a
// popup menu only while the look frames every checked button.
void CQelPVisualManagerXP::OnFillButtonInterior(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                QelButtonState state) {
    if (pDC == NULL || pButton == NULL) return;
    if (state != ButtonsIsPressed && state != ButtonsIsHighlighted) return;
    const BOOL bMenuItem = IsMenuItem(pButton);
    const BOOL bChecked = IsChecked(pButton);
    if (!bMenuItem && !m_bFrameAllCheckedButtons) return;

    CBrush* pBrush = &brHighlight;
    if (!bMenuItem && IsPressed(pButton)) pBrush = &brHighlightPressed;
    if (!bMenuItem && IsDroppedMenuButton(pButton)) {
        ExtendMenuButtonRect(static_cast<CQelPToolbarMenuButton*>(pButton), rect);
        pBrush = &brBarBackground;
    } else if (bChecked) {
        pBrush = state == ButtonsIsHighlighted ? &brHighlightPressed : &brHighlightChecked;
    }
    if (IsMenuButton(pButton) && (pButton->m_nStyle & TBBS_DISABLED) != 0) pBrush = &brMenuLight;
    if (!bChecked) rect.DeflateRect(1, 1);
    OnFillHighlightedArea(pDC, rect, pBrush, pButton);
}

void CQelPVisualManagerXP::OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) {
    if (pDC == NULL || pButton == NULL) return;
    if (state != ButtonsIsPressed && state != ButtonsIsHighlighted) return;
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bMenuItem = IsMenuItem(pButton);

    if (!bMenuItem && IsDroppedMenuButton(pButton)) {
        CQelPToolbarMenuButton* pMenuButton = static_cast<CQelPToolbarMenuButton*>(pButton);
        ExtendMenuButtonRect(pMenuButton, rect);
        if (g_bDrawOnGlass) {
            DM dm(*pDC);
            dm.DrawRect(rect, QelNoColor, clrMenuBorder);
        } else {
            pDC->Draw3dRect(rect, clrMenuBorder, clrMenuBorder);
        }
        CQelPPopupMenu* pPopup = pMenuButton->m_pPopupMenu;
        const BOOL bRTL = gd.bIsRTL || (pPopup != NULL && pPopup->GetSafeHwnd() != NULL &&
                                        (pPopup->GetExStyle() & WS_EX_LAYOUTRTL) != 0);
        // A popup that casts its own shadow (a layered shadow window) needs
        // none from the button.
        const BOOL bOwnShadow = pPopup != NULL && pPopup->GetShadowWnd() != NULL;
        if (bMenuButtonShadow && !bRTL && gd.nBitsPerPixel > 8 && !IsHighContrast() && !bOwnShadow) {
            DM dm(*pDC);
            dm.DrawShadow(rect, m_nMenuShadowDepth, 100, 75, NULL, NULL, m_clrMenuShadowBase);
        }
        return;
    }
    COLORREF clr = clrHighlightBorder;
    if (state == ButtonsIsPressed && !bMenuItem && !IsChecked(pButton) && rect.Width() > 5 && rect.Height() > 6 &&
        clrPressedButtonBorder != QelNoColor)
        clr = clrPressedButtonBorder;
    if (bMenuItem && IsChecked(pButton) && (pButton->m_nStyle & 0x800000) != 0 &&
        clrPressedButtonBorder != QelNoColor) {
        clr = clrPressedButtonBorder;
        rect.bottom++;
    }
    if (g_bDrawOnGlass) {
        DM dm(*pDC);
        dm.DrawRect(rect, QelNoColor, clr);
    } else {
        pDC->Draw3dRect(rect, clr, clr);
    }
}

void CQelPVisualManagerXP::OnDrawMenuButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                  QelButtonState state) {
    if (pDC == NULL || pButton == NULL || state == ButtonsIsRegular) return;
    // The split line of a split menu button: vertical on a horizontal bar.
    if (pButton->m_bHorz) {
        if (g_bDrawOnGlass) {
            DM(*pDC).DrawLine(rect.left, rect.top, rect.left, rect.bottom, clrHighlightBorder);
            return;
        }
        CPen* pOldPen = pDC->SelectObject(&penHighlightBorder);
        pDC->MoveTo(rect.left, rect.top);
        pDC->LineTo(rect.left, rect.bottom);
        pDC->SelectObject(pOldPen);
    } else {
        if (g_bDrawOnGlass) {
            DM(*pDC).DrawLine(rect.left, rect.top, rect.right, rect.top, clrHighlightBorder);
            return;
        }
        CPen* pOldPen = pDC->SelectObject(&penHighlightBorder);
        pDC->MoveTo(rect.left, rect.top);
        pDC->LineTo(rect.right, rect.top);
        pDC->SelectObject(pOldPen);
    }
}

COLORREF CQelPVisualManagerXP::GetToolbarButtonTextColor(CQelPToolbarButton* pButton, QelButtonState state) {
    if (pButton != NULL && !IsHighContrast()) {
        if (pButton->IsKindOf(RUNTIME_CLASS(CQelPOutlookButton)))
            return (pButton->m_nStyle & TBBS_DISABLED) != 0 ? g_QelGlobalData.clrGrayedText
                                                            : g_QelGlobalData.clrThemeText;
        if (state == ButtonsIsHighlighted && (pButton->m_nStyle & (TBBS_CHECKED | TBBS_PRESSED)) != 0)
            return g_QelGlobalData.clrTextHilite;
    }
    return CQelPVisualManager::GetToolbarButtonTextColor(pButton, state);
}

BOOL CQelPVisualManagerXP::HasButtonFrameForState(CQelPToolbarButton* pButton, QelButtonState state) {
    if (pButton != NULL && (pButton->m_nStyle & 0x110000) != 0) return FALSE;
    return state != ButtonsIsPressed && state != ButtonsIsHighlighted;
}

COLORREF CQelPVisualManagerXP::GetImageShadowColor() { return clrHighlight; }

void CQelPVisualManagerXP::ExtendMenuButtonRect(CQelPToolbarMenuButton* pButton, CRect& rect) {
    CQelPPopupMenu* pPopup = pButton != NULL ? pButton->m_pPopupMenu : NULL;
    if (pPopup == NULL || pPopup->GetSafeHwnd() == NULL) return;
    const CRect rectPopup = ScreenRect(pPopup);

    if (pButton->IsKindOf(RUNTIME_CLASS(CCustomizeButton))) {
        CQelPBaseControlBar* pBar = BarOf(pButton);
        if (pBar != NULL && pBar->GetSafeHwnd() != NULL) {
            CRect rectScreen = rect;
            pBar->ClientToScreen(rectScreen);
            if (pBar->IsHorizontal()) {
                rectScreen.top = rectPopup.top;
                rectScreen.bottom = rectPopup.bottom;
            } else {
                rectScreen.bottom++;
                rectScreen.left = rectPopup.left;
                rectScreen.right = rectPopup.right;
            }
            CRect rectCommon;
            if (!rectCommon.IntersectRect(rectScreen, rectPopup)) return;
        }
    }
    switch (pPopup->m_iDropDirection) {
    case 1: rect.bottom += rectPopup.Width() < rect.Width() ? 1 : 4; break;
    case 2: rect.top -= rectPopup.Width() < rect.Width() ? 1 : 4; break;
    case 3: rect.right += rectPopup.Height() < rect.Height() ? 1 : 4; break;
    case 4: rect.left -= rectPopup.Height() < rect.Height() ? 1 : 4; break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// Docking captions, caption buttons and system buttons (slots 29, 32, 33, 77, 78)

COLORREF CQelPVisualManagerXP::OnFillDockingBarCaption(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive,
                                                       CRect rectCaption, CRect rectButtons) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (pDC == NULL) return CQelPVisualManager::OnFillDockingBarCaption(pDC, pBar, bActive, rectCaption, rectButtons);
    CPen pen(PS_SOLID, 1, bActive ? gd.clrThemeLight : gd.clrThemeShadow);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(bActive ? &g_QelGlobalData.brActiveCaption : &g_QelGlobalData.brThemeFace);
    if (bActive) rectCaption.InflateRect(1, 1);
    pDC->RoundRect(rectCaption, CPoint(2, 2));
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    return bActive ? gd.clrCaptionText : gd.clrThemeText;
}

void CQelPVisualManagerXP::OnDrawCaptionButton(CDC* pDC, CQelPCaptionButton* pButton, BOOL bActive, BOOL bHorizontal,
                                               BOOL bMaximized, BOOL bDisabled, int nImageId) {
    if (pDC == NULL || pButton == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManager::OnDrawCaptionButton(pDC, pButton, bActive, bHorizontal, bMaximized, bDisabled, nImageId);
        return;
    }
    const CRect rect = pButton->GetRect();
    if (!bDisabled) {
        CBrush* pBrush = NULL;
        if (pButton->m_bPushed && pButton->m_bFocused)
            pBrush = &brHighlightPressed;
        else if (pButton->m_bPushed || pButton->m_bFocused)
            pBrush = &brHighlight;
        if (pBrush != NULL) {
            OnFillHighlightedArea(pDC, rect, pBrush, NULL);
            const COLORREF clr = g_QelGlobalData.clrThemeDkShadow;
            pDC->Draw3dRect(rect, clr, clr);
        }
    }
    const int nGlyph = nImageId != -1 ? nImageId : pButton->GetIconID(bHorizontal, bMaximized);
    if (nGlyph < 0) return;
    const CSize size = CQelPMenuImages::Size();
    OnDrawCaptionButtonIcon(pDC, pButton, (UINT)nGlyph, bActive, bDisabled,
                            CPoint(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2));
}

void CQelPVisualManagerXP::OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle,
                                                  BOOL bHighlighted) {
    if (pDC == NULL || IsHighContrast()) {
        CQelPVisualManager::OnDrawMenuSystemButton(pDC, rect, uiSystemCommand, nStyle, bHighlighted);
        return;
    }
    int nGlyph;
    switch (uiSystemCommand) {
    case SC_MINIMIZE: nGlyph = CQelPMenuImages::IdMinimize; break;
    case SC_CLOSE: nGlyph = CQelPMenuImages::IdClose; break;
    case SC_RESTORE: nGlyph = CQelPMenuImages::IdRestore; break;
    default: return;
    }
    const BOOL bDisabled = (nStyle & TBBS_DISABLED) != 0;
    int nVariant = bDisabled ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageBlack;
    if (bHighlighted && !bDisabled) {
        const BOOL bPressed = (nStyle & TBBS_PRESSED) != 0;
        OnFillHighlightedArea(pDC, rect, bPressed ? &brHighlightPressed : &brHighlight, NULL);
        FrameHighlight(pDC, rect);
        nVariant = CQelPMenuImages::GetStateByColor(bPressed ? clrHighlightPressed : clrHighlight, TRUE);
    }
    CQelPMenuImages::DrawCentered(pDC, nGlyph, rect, nVariant);
}

COLORREF CQelPVisualManagerXP::GetActiveCaptionGradientColor(int nValue) {
    return nValue != 0 ? clrHighlightPressed : clrHighlight;
}

void CQelPVisualManagerXP::OnDrawDockingBarScrollButton(CDC* pDC, CQelPCaptionButton* pButton) {
    if (pDC == NULL || pButton == NULL) return;
    const CRect rect = pButton->GetRect();
    const BOOL bPressed = pButton->m_bPushed, bHot = pButton->m_bFocused;
    COLORREF clrFill = clrScrollButtonFace;
    if (bPressed) {
        OnFillHighlightedArea(pDC, rect, &brHighlightPressed, NULL);
        clrFill = clrHighlightPressed;
    } else if (bHot) {
        OnFillHighlightedArea(pDC, rect, &brHighlight, NULL);
        clrFill = clrHighlight;
    } else {
        pDC->FillSolidRect(rect, clrScrollButtonFace);
    }
    const int nGlyph = pButton->GetIconID(TRUE);
    if (nGlyph >= 0) CQelPMenuImages::DrawCentered(pDC, nGlyph, rect, CQelPMenuImages::GetStateByColor(clrFill, TRUE));
    COLORREF clrFrame = clrScrollButtonBorder;
    if (bHot || bPressed) clrFrame = clrPressedButtonBorder != QelNoColor ? clrPressedButtonBorder : clrHighlightBorder;
    pDC->Draw3dRect(rect, clrFrame, clrFrame);
}

// ---------------------------------------------------------------------------
// Caption bars and the command list (slots 80, 82, 83, 129, 130)

void CQelPVisualManagerXP::OnDrawCaptionBarBackground(CDC* pDC, CQelPCaptionBar* pBar, CRect rect) {
    if (pDC == NULL) return;
    const BOOL bOwnColor = pBar != NULL && pBar->m_clrBarBackground != QelNoColor;
    const COLORREF clr = bOwnColor ? pBar->m_clrBarBackground : ::GetSysColor(COLOR_INFOBK);
    pDC->FillSolidRect(rect, clr);
    const COLORREF clrFrame = bOwnColor ? DM::ScaleColorPercent(clr, 80) : g_QelGlobalData.clrThemeShadow;
    pDC->Draw3dRect(rect, clrFrame, clrFrame);
}

COLORREF CQelPVisualManagerXP::OnFillCaptionBarButton(CDC* pDC, CQelPCaptionBar* pBar, CRect rect, BOOL bPressed,
                                                      BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDownArrow,
                                                      BOOL bIsSysButton) {
    if (bDisabled) return QelNoColor;
    if (bPressed || bHighlighted) {
        // The menu-item highlight on a temporary menu button.
        CQelPToolbarMenuButton button;
        COLORREF clrText = QelNoColor;
        if (pDC != NULL) OnHighlightMenuItem(pDC, &button, rect, clrText);
        return clrText;
    }
    if (pBar != NULL && pBar->IsMessageBarMode()) {
        if (pDC != NULL) {
            pDC->FillRect(rect, &brMenuLight);
            FrameHighlight(pDC, rect);
        }
        return g_QelGlobalData.clrThemeText;
    }
    return CQelPVisualManager::OnFillCaptionBarButton(pDC, pBar, rect, bPressed, bHighlighted, bDisabled,
                                                      bHasDropDownArrow, bIsSysButton);
}

void CQelPVisualManagerXP::OnDrawCaptionBarButtonBorder(CDC* /*pDC*/, CQelPCaptionBar* /*pBar*/, CRect /*rect*/,
                                                        BOOL /*bPressed*/, BOOL /*bHighlighted*/, BOOL /*bDisabled*/,
                                                        BOOL /*bHasDropDownArrow*/, BOOL /*bIsSysButton*/) {}

COLORREF CQelPVisualManagerXP::OnDrawButtonsListItem(CDC* pDC, CRect rect, BOOL bIsSelected) {
    if (pDC == NULL) return CQelPVisualManager::OnDrawButtonsListItem(pDC, rect, bIsSelected);
    if (bIsSelected) {
        if (m_bFrameAllCheckedButtons) rect.left = 0;
        OnFillHighlightedArea(pDC, rect, &brHighlight, NULL);
        FrameHighlight(pDC, rect);
        return TextOnHighlight(clrHighlight);
    }
    pDC->FillRect(rect, &brMenuLight);
    CSize sizeImage(0, 0);
    CQelPToolBar::GetMenuImageSize(sizeImage);
    CRect rectColumn = rect;
    rectColumn.right = rectColumn.left + sizeImage.cx + GetMenuImageMargin() + 2;
    pDC->FillRect(rectColumn, &brBarBackground);
    return g_QelGlobalData.clrThemeText;
}

void CQelPVisualManagerXP::OnDrawCommandListMenuArrow(CDC* pDC, CRect rect, BOOL /*bIsSelected*/) {
    if (pDC == NULL) return;
    const CSize size = CQelPMenuImages::Size();
    CRect rectGlyph = rect;
    rectGlyph.left = rect.right - size.cx;
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowRightLarge, rectGlyph,
                                  CQelPMenuImages::GetStateByColor(clrHighlight, TRUE));
    const BOOL bLight =
        GetRValue(clrHighlight) >= 128 && GetGValue(clrHighlight) >= 128 && GetBValue(clrHighlight) >= 128;
    const int x = rectGlyph.left - 1;
    pDC->FillSolidRect(x, rect.top + 2, 1, rect.Height() - 4, bLight ? RGB(0, 0, 0) : RGB(255, 255, 255));
}

// ---------------------------------------------------------------------------
// Mini frames, floating toolbars and application bars (slots 133-135, 221)

COLORREF CQelPVisualManagerXP::OnFillMiniFrameCaption(CDC* pDC, CRect rect, CQelPMiniFrameWnd* pFrameWnd,
                                                      BOOL bActive) {
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPBaseControlBar* pBar = pFrameWnd != NULL ? pFrameWnd->GetControlBar() : NULL;
    if (pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CQelPBaseToolBar))) {
        if (pDC != NULL) pDC->FillRect(rect, &brFloatingBorder);
        return gd.clrThemeHilite;
    }
    if (pFrameWnd != NULL && pFrameWnd->IsKindOf(RUNTIME_CLASS(CQelPTaskPaneMiniFrameWnd))) {
        if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
        return gd.clrThemeText;
    }
    if (pDC != NULL)
        pDC->FillRect(rect, bActive ? &g_QelGlobalData.brActiveCaption : &g_QelGlobalData.brInactiveCaption);
    return bActive ? gd.clrCaptionText : gd.clrInactiveCaptionText;
}

void CQelPVisualManagerXP::OnDrawMiniFrameBorder(CDC* pDC, CQelPMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                                 CRect rectBorderSize) {
    if (pDC == NULL || pFrameWnd == NULL || !pFrameWnd->IsKindOf(RUNTIME_CLASS(CQelPTaskPaneMiniFrameWnd))) {
        CQelPVisualManager::OnDrawMiniFrameBorder(pDC, pFrameWnd, rectBorder, rectBorderSize);
        return;
    }
    FillDoubleBands(pDC, rectBorder, rectBorderSize, &brFloatingBorder, &g_QelGlobalData.brLight);
}

void CQelPVisualManagerXP::OnDrawFloatingToolbarBorder(CDC* pDC, CQelPBaseToolBar* /*pToolBar*/, CRect rectBorder,
                                                       CRect rectBorderSize) {
    if (pDC == NULL) return;
    FillDoubleBands(pDC, rectBorder, rectBorderSize, &brFloatingBorder, &g_QelGlobalData.brThemeFace);
}

void CQelPVisualManagerXP::OnDrawAppBarBorder(CDC* pDC, CQelPAppBarWnd* /*pAppBarWnd*/, CRect rectBorder,
                                              CRect rectBorderSize) {
    if (pDC == NULL) return;
    FillDoubleBands(pDC, rectBorder, rectBorderSize, &brFloatingBorder,
                    IsDarkTheme() ? &g_QelGlobalData.brThemeFace : &g_QelGlobalData.brLight);
}

// ---------------------------------------------------------------------------
// Auto-hide buttons, classic buttons and smart docking (slots 209, 216, 229)

COLORREF CQelPVisualManagerXP::GetAutoHideButtonTextColor(CQelPAutoHideButton* /*pButton*/) {
    return g_QelGlobalData.clrBtnDkShadow;
}

BOOL CQelPVisualManagerXP::OnDrawClassicButton(CDC* pDC, CRect rect, CWnd* pWndOwner, int nState, int nValue) {
    if (pDC == NULL || nValue == 0)
        return CQelPVisualManager::OnDrawClassicButton(pDC, rect, pWndOwner, nState, nValue);
    // A button of the edit-box kind.
    if (nState == 1) {
        OnFillHighlightedArea(pDC, rect, &brHighlightPressed, NULL);
        FrameHighlight(pDC, rect);
        pDC->SetTextColor(g_QelGlobalData.clrWindowText);
    } else if (nState == 2) {
        OnFillHighlightedArea(pDC, rect, &brHighlight, NULL);
        FrameHighlight(pDC, rect);
    } else {
        pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
        const COLORREF clr = g_QelGlobalData.clrThemeHilite;
        pDC->Draw3dRect(rect, clr, clr);
    }
    return TRUE;
}

void CQelPVisualManagerXP::GetSmartDockingColors(COLORREF& clrBaseGroupBackground, COLORREF& clrBaseGroupBorder) {
    clrBaseGroupBackground = clrBarBackground;
    clrBaseGroupBorder = clrMenuBorder;
}

// ---------------------------------------------------------------------------
// The desktop-alert popup (slots 232-235, 240)

void CQelPVisualManagerXP::OnFillPopupWindowBackground(CDC* pDC, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManager::OnFillPopupWindowBackground(pDC, rect);
        return;
    }
    pDC->FillRect(rect, &brMenuLight);
}

void CQelPVisualManagerXP::OnDrawPopupWindowBorder(CDC* pDC, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManager::OnDrawPopupWindowBorder(pDC, rect);
        return;
    }
    pDC->Draw3dRect(rect, clrMenuBorder, clrMenuBorder);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, clrMenuLight, clrMenuLight);
}

COLORREF CQelPVisualManagerXP::GetPopupWindowBorderColor() {
    return !IsFlatColorDisplay() ? g_QelGlobalData.clrThemeDkShadow : clrMenuBorder;
}

void CQelPVisualManagerXP::OnDrawPopupWindowCaption(CDC* pDC, CRect rectCaption, CQelPPopupWindow* /*pPopupWnd*/,
                                                    int nCornerSize) {
    if (pDC == NULL) return;
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    CPen penOuter(PS_SOLID, 1, clrMenuBorder);
    CPen* pOldPen = pDC->SelectObject(&penOuter);
    pDC->RoundRect(rectCaption, CPoint(nCornerSize, nCornerSize));
    CPen penInner(PS_SOLID, 1, clrMenuLight);
    pDC->SelectObject(&penInner);
    rectCaption.DeflateRect(1, 1);
    pDC->RoundRect(rectCaption, CPoint(nCornerSize, nCornerSize));
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}

BOOL CQelPVisualManagerXP::OnErasePopupWindowButton(CDC* pDC, CRect rect, CWnd* pWndButton) {
    CQelPButton* pButton = DYNAMIC_DOWNCAST(CQelPButton, pWndButton);
    if (pDC == NULL || pButton == NULL || !IsFlatColorDisplay())
        return CQelPVisualManager::OnErasePopupWindowButton(pDC, rect, pWndButton);
    if (pButton->m_bPushed && pButton->m_bHighlighted)
        pDC->FillSolidRect(rect, clrHighlightPressed);
    else if (pButton->m_bPushed || pButton->m_bHighlighted)
        pDC->FillSolidRect(rect, clrHighlight);
    else
        g_QelGlobalData.PaintParentBackground(pButton, pDC);
    return TRUE;
}
