// CQelPVisualManagerScenic: popup menus and their items, bar backgrounds and
// separators, caption bars and their buttons, check boxes and radio buttons,
// the clear button, calculator buttons, list box items, tooltips and the
// grid's group line.
#include <algorithm>

#include "CCustomizeButton.h"
#include "CQelPBaseRibbonElement.h"
#include "CQelPButton.h"
#include "CQelPCalculator.h"
#include "CQelPCalendarBar.h"
#include "CQelPCaptionBar.h"
#include "CQelPColorBar.h"
#include "CQelPDrawManager.h"
#include "CQelPListBox.h"
#include "CQelPMenuBar.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManagerScenic.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// Button flags of a toolbar button.
const UINT kScenicChecked = 0x10000;
const UINT kScenicDisabled = 0x40000;

// A menu item on a popup menu bar (not on a menu bar).
BOOL IsScenicPopupMenuItem(CQelPToolbarButton* pButton) {
    if (pButton == NULL || !pButton->IsKindOf(RUNTIME_CLASS(CQelPToolbarMenuButton))) return FALSE;
    CWnd* pBar = pButton->GetParentWnd();
    return pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar)) &&
           !pBar->IsKindOf(RUNTIME_CLASS(CQelPMenuBar));
}

}  // namespace

// ---------------------------------------------------------------------------
// Menus

void CQelPVisualManagerScenic::OnFillPopupMenuBackground(CDC* pDC, CRect rect) {
    if (!IsStyleActive() || pDC == NULL || brMenuLight.GetSafeHandle() == NULL) {
        CQelPWinXPVisualManager::OnFillPopupMenuBackground(pDC, rect);
        return;
    }
    pDC->FillRect(rect, &brMenuLight);
}

COLORREF CQelPVisualManagerScenic::OnDrawMenuLabel(CDC* pDC, CRect rect) {
    if (!IsStyleActive() || pDC == NULL) return CQelPVisualManagerXP::OnDrawMenuLabel(pDC, rect);
    pDC->FillRect(rect, &brBarBackground);
    DrawSeparatorLines(pDC, CRect(rect.left, rect.bottom - 2, rect.right, rect.bottom), &penSeparator, &m_penSeparator2,
                       TRUE);
    return g_QelGlobalData.clrThemeText;
}

void CQelPVisualManagerScenic::OnHighlightMenuItem(CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect,
                                                   COLORREF& clrText) {
    if (!IsStyleActive() || pDC == NULL || pButton == NULL) {
        CQelPWinXPVisualManager::OnHighlightMenuItem(pDC, pButton, rect, clrText);
        return;
    }
    const BOOL bDisabled = (pButton->m_nStyle & kScenicDisabled) != 0;
    clrText = bDisabled ? m_MenuText.clrDisabled : g_QelGlobalData.clrMenuText;
    m_ctrlMenuHighlighted[bDisabled ? 1 : 0].Draw(pDC, rect, 0);
}

COLORREF CQelPVisualManagerScenic::GetHighlightedMenuItemTextColor(CQelPToolbarMenuButton* pButton) {
    if (!IsStyleActive() || pButton == NULL) return CQelPWinXPVisualManager::GetHighlightedMenuItemTextColor(pButton);
    return (pButton->m_nStyle & kScenicDisabled) != 0 ? m_MenuText.clrDisabled : m_MenuText.clrHighlighted;
}

COLORREF CQelPVisualManagerScenic::GetMenuItemTextColor(CQelPToolbarMenuButton* pButton, BOOL bHighlighted,
                                                        BOOL bDisabled) {
    if (!IsStyleActive()) return CQelPVisualManager::GetMenuItemTextColor(pButton, bHighlighted, bDisabled);
    return bDisabled ? m_MenuText.clrDisabled : m_MenuText.clrNormal;
}

BOOL CQelPVisualManagerScenic::UsesMenuGutter() { return IsStyleActive() || m_bMenuFlatLook || m_hThemeMenu != NULL; }

COLORREF CQelPVisualManagerScenic::GetMenuBackgroundColor() { return CQelPVisualManagerXP::GetMenuBackgroundColor(); }

void CQelPVisualManagerScenic::OnDrawMenuCheck(CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect, BOOL bHighlighted,
                                               BOOL bIsRadio) {
    CQelPToolBarImages& marker = bIsRadio ? m_MenuItemMarkerR : m_MenuItemMarkerC;
    if (!IsStyleActive() || pDC == NULL || pButton == NULL || marker.GetCount() == 0) {
        CQelPVisualManager::OnDrawMenuCheck(pDC, pButton, rect, bHighlighted, bIsRadio);
        return;
    }
    const CSize size = marker.GetImageSize();
    CRect rectSource(CPoint(0, 0), size);
    // A disabled item takes the strip's second row.
    if ((pButton->m_nStyle & kScenicDisabled) != 0) rectSource.OffsetRect(0, size.cy);
    if (g_QelGlobalData.bIsRTL) marker.Mirror();
    marker.DrawEx(pDC, rect, 0, 1, 1, rectSource);
    if (g_QelGlobalData.bIsRTL) marker.Mirror();
}

void CQelPVisualManagerScenic::OnDrawMenuBorder(CDC* pDC, CQelPPopupMenu* pMenu, CRect rect) {
    if (!IsStyleActive() || pDC == NULL) {
        CQelPWinXPVisualManager::OnDrawMenuBorder(pDC, pMenu, rect);
        return;
    }
    if (pMenu == NULL) {
        m_ctrlMenuBorder.DrawFrame(pDC, rect, 0);
        return;
    }
    if (CQelPRibbonPanelMenuBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenuBar, pMenu->GetMenuBar())) {
        BOOL bNone = FALSE;
        if (CQelPControlRenderer* pBorder = RibbonMenuBorder(pBar, bNone)) {
            pBorder->DrawFrame(pDC, rect, 0);
            return;
        }
        if (bNone) return;
    }
    // The bar of the highest button up the menu chain: a menu dropped from
    // a toolbar or the menu bar keeps the Windows-theme border.
    CQelPToolbarMenuButton* pOwner = NULL;
    for (CQelPPopupMenu* pLevel = pMenu; pLevel != NULL; pLevel = pLevel->GetParentPopupMenu())
        if (pLevel->GetParentButton() != NULL) pOwner = pLevel->GetParentButton();
    CWnd* pOwnerBar = pOwner != NULL ? pOwner->GetParentWnd() : NULL;
    if (pOwnerBar != NULL && !pOwnerBar->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar))) {
        CQelPWinXPVisualManager::OnDrawMenuBorder(pDC, pMenu, rect);
        return;
    }
    m_ctrlMenuBorder.DrawFrame(pDC, rect, 0);
}

void CQelPVisualManagerScenic::OnDrawMenuImageRectBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                         QelButtonState state) {
    if (IsStyleActive() || GetStyle() == 2)
        OnDrawButtonBorder(pDC, pButton, rect, state);
    else
        CQelPWinXPVisualManager::OnDrawMenuImageRectBorder(pDC, pButton, rect, state);
}

void CQelPVisualManagerScenic::OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) {
    CQelPToolBarImages& grip = nResizeFlags == 1   ? m_MenuResizeGripHV
                               : nResizeFlags == 3 ? m_MenuResizeGripHVT
                                                   : m_MenuResizeGripV;
    if (!IsStyleActive() || pDC == NULL || !m_ctrlMenuResizeBar.IsValid() || grip.GetCount() == 0) {
        CQelPWinXPVisualManager::OnDrawMenuResizeBar(pDC, rect, nResizeFlags);
        return;
    }
    m_ctrlMenuResizeBar.Draw(pDC, rect, 0);
    if (nResizeFlags == 1)
        grip.DrawEx(pDC, rect, 0, 2, 2);
    else if (nResizeFlags == 3)
        grip.DrawEx(pDC, rect, 0, 2, 0);
    else
        grip.DrawEx(pDC, rect, 0, 1, 1);
}

void CQelPVisualManagerScenic::OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                  QelButtonState state) {
    if (!IsStyleActive() || pDC == NULL || pButton == NULL || pButton->IsKindOf(RUNTIME_CLASS(CCustomizeButton))) {
        CQelPWinXPVisualManager::OnDrawButtonBorder(pDC, pButton, rect, state);
        return;
    }
    // While the customization sheet is open the buttons that can be moved
    // show no border, unless an Alt-drag is moving one.
    if (QelIsCustomizeMode() && !CQelPToolBar::m_bAltCustomizing && !pButton->m_bLocked) return;
    if (!IsScenicPopupMenuItem(pButton)) {
        CQelPWinXPVisualManager::OnDrawButtonBorder(pDC, pButton, rect, state);
        return;
    }
    const BOOL bDisabled = (pButton->m_nStyle & kScenicDisabled) != 0;
    if ((pButton->m_nStyle & kScenicChecked) != 0) {
        rect.InflateRect(0, 0, 0, 1);
        m_ctrlMenuItemBack.Draw(pDC, rect, bDisabled ? 1 : 0);
    } else if (state == ButtonsIsPressed || state == ButtonsIsHighlighted) {
        m_ctrlMenuHighlighted[bDisabled ? 1 : 0].Draw(pDC, rect, 0);
    }
}

void CQelPVisualManagerScenic::OnFillButtonInterior(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                    QelButtonState state) {
    if (IsStyleActive() && IsScenicPopupMenuItem(pButton)) return;
    CQelPWinXPVisualManager::OnFillButtonInterior(pDC, pButton, rect, state);
}

// ---------------------------------------------------------------------------
// Bars and separators

// Outside the style a popup menu is the XP look's menu background with a
// line in the XP separator pen at the right edge of its image column, and
// the Windows 8 style's ribbon is white.
BOOL CQelPVisualManagerScenic::FillBarBackgroundOutsideStyle(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient,
                                                             CRect rectClip) {
    if (rectClip.IsRectEmpty()) rectClip = rectClient;
    CQelPPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pBar);
    if (pMenuBar != NULL && !pBar->IsKindOf(RUNTIME_CLASS(CQelPMenuBar))) {
        pDC->FillRect(rectClip, &brMenuLight);
        if (pBar->IsDialogControl() || pBar->IsKindOf(RUNTIME_CLASS(CQelPCalculator)) ||
            pBar->IsKindOf(RUNTIME_CLASS(CQelPColorBar)) || !pMenuBar->HasImageColumn())
            return TRUE;
        // A pixel short at each end unless the bar asks for a full-height column.
        const int x = rectClient.left + pMenuBar->GetImageColumnWidth() + 2;
        const int nInset = pMenuBar->IsFullHeightImageColumn() ? 0 : 1;
        CPen* pOldPen = pDC->SelectObject(&penSeparator);
        pDC->MoveTo(x, rectClient.top + nInset);
        pDC->LineTo(x, rectClient.bottom - nInset);
        pDC->SelectObject(pOldPen);
        return TRUE;
    }
    if (GetStyle() == 2 && pBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonBar)) && !pBar->IsOnGlass()) {
        pDC->FillSolidRect(rectClient, RGB(255, 255, 255));
        return TRUE;
    }
    return FALSE;
}

void CQelPVisualManagerScenic::OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient,
                                                   CRect rectClip, BOOL bNCArea) {
    if (!IsStyleActive() || pDC == NULL || pBar == NULL) {
        if (pDC != NULL && pBar != NULL && FillBarBackgroundOutsideStyle(pDC, pBar, rectClient, rectClip)) return;
        CQelPWinXPVisualManager::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    // A bar on a glass area: black, which the glass shows through.
    if (pBar->IsOnGlass()) {
        pDC->FillSolidRect(rectClient, RGB(0, 0, 0));
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonStatusBar))) {
        if (!DrawThemePart(m_hThemeStatusBar, pDC, 0, 0, rectClient))
            CQelPWinXPVisualManager::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonBar))) {
        CQelPDrawManager(*pDC).FillGradient(rectClient, m_clrBarGradientDark, m_clrBarGradientLight, TRUE);
        return;
    }
    if (CQelPCaptionBar* pCaptionBar = DYNAMIC_DOWNCAST(CQelPCaptionBar, pBar)) {
        const COLORREF clr = pCaptionBar->m_clrBarBackground;
        if (clr == QelNoColor) {
            if (pCaptionBar->IsMessageBarMode())
                pDC->FillRect(rectClip, &g_QelGlobalData.brThemeFace);
            else
                CQelPDrawManager(*pDC).FillGradient(rectClient, m_clrBarGradientDark, RGB(255, 255, 255), TRUE);
        } else {
            const COLORREF clrDark = CQelPDrawManager::ScaleColorPercent(clr, 80);
            CQelPDrawManager(*pDC).FillGradient(rectClient, clr, CQelPDrawManager::ScaleColorPercent(clr, 150), TRUE);
            pDC->Draw3dRect(rectClient, clrDark, clrDark);
        }
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPCalculator))) {
        pDC->FillRect(rectClip, &brBarBackground);
        return;
    }
    CQelPPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pBar);
    if (pMenuBar != NULL && !pBar->IsKindOf(RUNTIME_CLASS(CQelPMenuBar))) {
        OnFillPopupMenuBackground(pDC, rectClip);
        // Colour bars and calendars have no image column.
        if (!pMenuBar->HasImageColumn() || pBar->IsKindOf(RUNTIME_CLASS(CQelPColorBar)) ||
            pBar->IsKindOf(RUNTIME_CLASS(CQelPCalendarBar)))
            return;
        // The image column, a pixel short at each end with the separator
        // right of it, or full height with the separator in its last two
        // pixels when the bar asks for that.
        CRect rectColumn = rectClient;
        rectColumn.right = rectColumn.left + pMenuBar->GetImageColumnWidth() + 2;
        CRect rectSeparator;
        pMenuBar->SplitImageColumn(rectColumn, rectSeparator);
        pDC->FillRect(rectColumn, &brBarBackground);
        DrawSeparator(pDC, rectSeparator, FALSE);
        return;
    }
    CQelPWinXPVisualManager::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
}

// A popup menu's separator starts past the menu images (at the window's left
// edge in a menu without images, past the check and image columns in a
// toolbar's list of buttons; over the whole item in colour, calculator,
// calendar and ribbon panel menus) and reaches the client area's right edge
// when that lies within 50 pixels of the item's right.
CRect CQelPVisualManagerScenic::PopupSeparatorRect(CQelPPopupMenuBar* pMenuBar, CRect rect) {
    // Colour bars, calculators, calendars and ribbon panel menus (unless
    // they ask for an ordinary menu's separators) keep the item's rectangle.
    const CQelPRibbonPanelMenuBar* pRibbonBar = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenuBar, pMenuBar);
    if (pMenuBar->IsKindOf(RUNTIME_CLASS(CQelPColorBar)) || pMenuBar->IsKindOf(RUNTIME_CLASS(CQelPCalculator)) ||
        pMenuBar->IsKindOf(RUNTIME_CLASS(CQelPCalendarBar)) ||
        (pRibbonBar != NULL && !pRibbonBar->HasMenuItemSeparators()))
        return rect;
    SIZE sizeImage = {0, 0};
    CQelPToolBar::GetMenuImageSize(sizeImage);
    const int nMargin = GetMenuImageMargin();
    const int xItem = rect.left;
    rect.left = pMenuBar->HasImageColumn() ? xItem + sizeImage.cx + nMargin + 1 : 0;
    // The list of a toolbar's buttons has a check column before the images.
    CQelPPopupMenu* pParentMenu =
        pMenuBar->GetSafeHwnd() != NULL ? DYNAMIC_DOWNCAST(CQelPPopupMenu, pMenuBar->GetParent()) : NULL;
    if (pParentMenu != NULL && pParentMenu->m_nMenuKind == 0) rect.left = xItem + 3 * nMargin + 2 * sizeImage.cx + 2;
    if (pMenuBar->GetSafeHwnd() != NULL) {
        CRect rectClient;
        pMenuBar->GetClientRect(rectClient);
        if (rectClient.right > rect.right && rectClient.right - rect.right <= 50) rect.right = rectClient.right;
    }
    return rect;
}

void CQelPVisualManagerScenic::OnDrawSeparator(CDC* pDC, CQelPBaseControlBar* pBar, CRect rect, BOOL bHorizontal) {
    if (!IsStyleActive() || pDC == NULL || pBar == NULL || pBar->IsDialogControl()) {
        CQelPVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
        return;
    }
    const BOOL bPanelMenu = pBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonPanelMenuBar));
    if ((pBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonBar)) || (bPanelMenu && bHorizontal)) &&
        m_PanelSeparator.GetCount() > 0) {
        CRect rectImage = rect;
        const int nWidth = m_PanelSeparator.GetImageSize().cx;
        if (rectImage.Width() < nWidth) rectImage.left = rectImage.right - nWidth;
        m_PanelSeparator.DrawEx(pDC, rectImage, 0, 1, 1);
        return;
    }
    CQelPPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pBar);
    if (pMenuBar != NULL && !pBar->IsKindOf(RUNTIME_CLASS(CQelPMenuBar))) {
        DrawSeparator(pDC, PopupSeparatorRect(pMenuBar, rect), TRUE);
        return;
    }
    if (bHorizontal) {
        // A bar laid out horizontally: an upright line, a fifth shorter at each end.
        rect.DeflateRect(0, rect.Height() / 5);
        DrawSeparatorLines(pDC, rect, &penSeparator, &m_penSeparator2, FALSE);
    } else {
        rect.DeflateRect(rect.Width() / 5, 0);
        DrawSeparatorLines(pDC, rect, &penSeparator, &m_penSeparator2, TRUE);
    }
}

// ---------------------------------------------------------------------------
// Caption bars

COLORREF CQelPVisualManagerScenic::GetCaptionBarTextColor(CQelPCaptionBar* pBar) {
    if (!IsStyleActive()) return CQelPWinXPVisualManager::GetCaptionBarTextColor(pBar);
    return g_QelGlobalData.clrThemeText;
}

void CQelPVisualManagerScenic::OnDrawCaptionBarBackground(CDC* pDC, CQelPCaptionBar* pBar, CRect rect) {
    if (!IsStyleActive()) CQelPVisualManagerXP::OnDrawCaptionBarBackground(pDC, pBar, rect);
}

COLORREF CQelPVisualManagerScenic::OnFillCaptionBarButton(CDC* pDC, CQelPCaptionBar* pBar, CRect rect, BOOL bPressed,
                                                          BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDownArrow,
                                                          BOOL bIsSysButton) {
    if (!IsStyleActive() || pDC == NULL || pBar == NULL || !pBar->IsMessageBarMode() ||
        pBar->m_clrBarBackground == QelNoColor)
        return CQelPVisualManagerXP::OnFillCaptionBarButton(pDC, pBar, rect, bPressed, bHighlighted, bDisabled,
                                                            bHasDropDownArrow, bIsSysButton);
    const COLORREF clr = pBar->m_clrBarBackground;
    const COLORREF clrTop = CQelPDrawManager::ScaleColorPercent(clr, bPressed ? 100 : bHighlighted ? 150 : 120);
    const COLORREF clrBottom = CQelPDrawManager::ScaleColorPercent(clr, bPressed ? 95 : bHighlighted ? 200 : 180);
    const COLORREF clrBorder = CQelPDrawManager::ScaleColorPercent(clr, 80);
    if (bIsSysButton && !bHighlighted) return clrBorder;

    CRgn rgn;
    rgn.CreateRoundRectRgn(rect.left, rect.top, rect.right, rect.bottom, 3, 3);
    pDC->SelectClipRgn(&rgn);
    CQelPDrawManager(*pDC).FillGradient(rect, clrBottom, clrTop, TRUE);
    pDC->SelectClipRgn(NULL);
    CPen pen(PS_SOLID, 1, clrBorder);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = (CBrush*)pDC->SelectStockObject(HOLLOW_BRUSH);
    pDC->RoundRect(rect, CPoint(5, 5));
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    // The caption bar passes its text buttons' disabled state in the sixth
    // argument; a set flag asks for the bar's own text colour.
    if (bDisabled && (bPressed || !bIsSysButton)) return pBar->m_clrBarText;
    return bIsSysButton && !bPressed ? 0 : QelNoColor;
}

void CQelPVisualManagerScenic::OnDrawCaptionBarButtonBorder(CDC* pDC, CQelPCaptionBar* pBar, CRect rect, BOOL bPressed,
                                                            BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDownArrow,
                                                            BOOL bIsSysButton) {
    if (IsStyleActive() && pBar != NULL && pBar->IsMessageBarMode() && pBar->m_clrBarBackground != QelNoColor) return;
    CQelPVisualManagerXP::OnDrawCaptionBarButtonBorder(pDC, pBar, rect, bPressed, bHighlighted, bDisabled,
                                                       bHasDropDownArrow, bIsSysButton);
}

// ---------------------------------------------------------------------------
// Check boxes and radio buttons

BOOL CQelPVisualManagerScenic::DrawThemedCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nCheck, BOOL bEnabled,
                                                  BOOL bPressed) {
    if (!IsStyleActive() || pDC == NULL || !m_ctrlCheckBox.IsValid())
        return CQelPWinXPVisualManager::DrawThemedCheckBox(pDC, rect, bHighlighted, nCheck, bEnabled, bPressed);
    nCheck = std::max(0, std::min(nCheck, 2));
    // With the library's own check mark a checked box is drawn empty and
    // stretched to the rectangle, and the mark is drawn over it.
    const BOOL bCustomMark = m_bCustomCheckMark && nCheck == 1;
    int nImage = (bCustomMark ? 0 : nCheck) * 4;
    if (!bEnabled)
        nImage += 3;
    else if (bPressed)
        nImage += bHighlighted ? 2 : 0;
    else if (bHighlighted)
        nImage += 1;
    const int nStretch = m_bCustomCheckMark ? 3 : 1;
    if (g_QelGlobalData.bIsRTL) m_ctrlCheckBox.Mirror();
    m_ctrlCheckBox.FillInterior(pDC, rect, nStretch, nStretch, nImage);
    if (g_QelGlobalData.bIsRTL) m_ctrlCheckBox.Mirror();
    if (bCustomMark) {
        CRect rectMark = rect;
        rectMark.DeflateRect(rect.Width() / 3, rect.Height() / 3);
        const QelGlobalData& gd = g_QelGlobalData;
        CQelPDrawManager(*pDC).DrawCheckMark(rectMark, bEnabled ? gd.clrThemeText : gd.clrGrayedText,
                                             (int)(m_dblCheckMarkWidth + 0.5));
    }
    return TRUE;
}

BOOL CQelPVisualManagerScenic::DrawThemedRadioButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked,
                                                     BOOL bEnabled, BOOL bPressed) {
    if (!IsStyleActive() || pDC == NULL || !m_ctrlRadioButton.IsValid())
        return CQelPWinXPVisualManager::DrawThemedRadioButton(pDC, rect, bHighlighted, bChecked, bEnabled, bPressed);
    int nImage = bChecked ? 4 : 0;
    if (!bEnabled)
        nImage += 3;
    else if (bPressed)
        nImage += bHighlighted ? 2 : 0;
    else if (bHighlighted)
        nImage += 1;
    if (g_QelGlobalData.bIsRTL) m_ctrlRadioButton.Mirror();
    m_ctrlRadioButton.FillInterior(pDC, rect, 1, 1, nImage);
    if (g_QelGlobalData.bIsRTL) m_ctrlRadioButton.Mirror();
    return TRUE;
}

CSize CQelPVisualManagerScenic::GetCheckBoxSize() {
    if (!IsStyleActive() || !m_ctrlCheckBox.IsValid()) return CQelPVisualManager::GetCheckBoxSize();
    return m_ctrlCheckBox.GetParams().m_rectImage.Size() + CSize(2, 2);
}

void CQelPVisualManagerScenic::OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nCheck, BOOL bHighlighted, BOOL bPressed,
                                                BOOL bEnabled) {
    if ((IsStyleActive() && m_ctrlCheckBox.IsValid()) || m_hThemeButton != NULL) {
        if (DrawThemedCheckBox(pDC, rect, bHighlighted, nCheck, bEnabled, bPressed)) return;
    }
    CQelPVisualManager::OnDrawCheckBoxEx(pDC, rect, nCheck, bHighlighted, bPressed, bEnabled);
}

void CQelPVisualManagerScenic::OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed,
                                                 BOOL bEnabled) {
    if ((IsStyleActive() && m_ctrlRadioButton.IsValid()) || m_hThemeButton != NULL) {
        if (DrawThemedRadioButton(pDC, rect, bHighlighted, bOn, bEnabled, bPressed)) return;
    }
    CQelPVisualManager::OnDrawRadioButton(pDC, rect, bOn, bHighlighted, bPressed, bEnabled);
}

// ---------------------------------------------------------------------------
// Controls

void CQelPVisualManagerScenic::OnDrawClearButtonBorder(CDC* pDC, CQelPButton* pButton, CRect rect) {
    if (!IsStyleActive() || pDC == NULL || pButton == NULL) {
        CQelPVisualManagerXP::OnDrawClearButtonBorder(pDC, pButton, rect);
        return;
    }
    CQelPDrawManager(*pDC).DrawRect(rect, m_clrEdit[EditNormal], QelNoColor);
    if (pButton->IsHighlighted() && m_ctrlComboBoxBtn.IsValid()) {
        rect.InflateRect(0, 1);
        m_ctrlComboBoxBtn.Draw(pDC, rect, pButton->IsPressed() ? 2 : 1);
    }
}

BOOL CQelPVisualManagerScenic::OnFillCalculatorButton(CDC* pDC, CRect rect, CObject* pButton, int nState) {
    // A calculator of a dialog that does not draw through the look keeps the
    // Windows-theme keys.
    CQelPToolbarButton* pKey = DYNAMIC_DOWNCAST(CQelPToolbarButton, pButton);
    CQelPBaseControlBar* pCalculator =
        pKey != NULL ? DYNAMIC_DOWNCAST(CQelPBaseControlBar, pKey->GetParentWnd()) : NULL;
    if (!IsStyleActive() || pDC == NULL || !m_ctrlBtnGroup[GroupSingle].IsValid() ||
        (pCalculator != NULL && pCalculator->IsDialogControl()))
        return CQelPWinXPVisualManager::OnFillCalculatorButton(pDC, rect, pButton, nState);
    m_ctrlBtnGroup[GroupSingle].Draw(pDC, rect, nState == 1 ? 2 : nState == 2 ? 1 : 0);
    return TRUE;
}

COLORREF CQelPVisualManagerScenic::GetCalculatorButtonTextColor(BOOL bIsUserCommand, int nCommand) {
    if (!IsStyleActive()) return CQelPVisualManager::GetCalculatorButtonTextColor(bIsUserCommand, nCommand);
    return m_PanelCaptionText.clrNormal;
}

COLORREF CQelPVisualManagerScenic::GetRibbonElementTextColor(CQelPBaseRibbonElement* pElement, BOOL bDisabled) {
    if (!IsStyleActive()) return CQelPVisualManager::GetRibbonElementTextColor(pElement, bDisabled);
    return bDisabled ? m_ButtonText.clrDisabled : m_ButtonText.clrNormal;
}

COLORREF CQelPVisualManagerScenic::OnFillListBoxItem(CDC* pDC, CQelPListBox* pListBox, int nIndex, CRect rect,
                                                     BOOL bIsFocused, BOOL bIsSelected) {
    CQelPControlRenderer& renderer = m_ctrlBtnNormal[0];
    if (!IsStyleActive() || pDC == NULL || !renderer.IsValid() ||
        rect.Height() < renderer.GetParams().m_rectImage.Height())
        return CQelPWinXPVisualManager::OnFillListBoxItem(pDC, pListBox, nIndex, rect, bIsFocused, bIsSelected);
    rect.DeflateRect(0, 1);
    renderer.Draw(pDC, rect, bIsSelected && bIsFocused ? 1 : bIsSelected ? 2 : 0);
    return g_QelGlobalData.clrThemeText;
}

BOOL CQelPVisualManagerScenic::GetToolTipInfo(QelToolTipParams& params, UINT nType) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (!IsStyleActive()) {
        params.bDrawIcon = TRUE;
        params.bDrawDescription = TRUE;
        params.bRoundedCorners = TRUE;
        params.bBoldLabel = TRUE;
        params.bDrawSeparator = FALSE;
        params.clrFill = RGB(255, 255, 255);
        params.clrFillGradient = clrHighlight;
        params.clrText = gd.clrThemeText;
        params.clrBorder = gd.clrThemeDkShadow;
        return TRUE;
    }
    if (m_bToolTipParams) {
        params = m_ToolTipParams;
        return TRUE;
    }
    return CQelPWinXPVisualManager::GetToolTipInfo(params, nType);
}

COLORREF CQelPVisualManagerScenic::OnDrawGridGroupLine(CDC* pDC, int x1, int x2, int y) {
    if (GetStyle() == 2) return g_QelGlobalData.bIsHighContrastBlack ? g_QelGlobalData.clrBtnText : QelNoColor;
    if (IsStyleActive()) return QelNoColor;
    return CQelPVisualManager::OnDrawGridGroupLine(pDC, x1, x2, y);
}
