// CQelPWinXPVisualManager: list and combo items, the date-time and browse
// buttons, the calendar's, property list's, tiles' and grid's colours, the
// tab windows' buttons and frame, the grid's sort mark, popup windows and the
// ribbon's panel button, palette icon and check colours in the Windows
// visual style. Each falls back to the XP look (or the plain base look where
// that is its fallback) while the theme class it needs is not open.
#include "CQelPBaseRibbonElement.h"
#include "CQelPBaseTabWnd.h"
#include "CQelPButton.h"
#include "CQelPCalendar.h"
#include "CQelPComboBox.h"
#include "CQelPDateTimeCtrl.h"
#include "CQelPDrawManager.h"
#include "CQelPEdit.h"
#include "CQelPGridCtrl.h"
#include "CQelPListBox.h"
#include "CQelPPopupWindow.h"
#include "CQelPPopupWndButton.h"
#include "CQelPRibbonButton.h"
#include "CQelPTabWnd.h"
#include "CQelPWinXPVisualManager.h"
#include "CQelPWinXPVisualManagerParts.h"
#include "QelCalendarColors.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelPWinUITilesColors.h"
#include "QelP_GRID_COLOR_DATA.h"
#include "QelThemeParts.h"
#include "QelVisualManagerRecords.h"

namespace QelWinXPPanes {

const int kFillColor = 3802;        // TMT_FILLCOLOR
const int kFillColorHint = 3821;    // TMT_FILLCOLORHINT
const int kBorderColorHint = 3822;  // TMT_BORDERCOLORHINT

// Tab windows whose tab style is one of 1, 2, 4 and 5 (flat, OneNote-like,
// VS2005-like) keep the XP look's buttons and frame.
BOOL HasOwnButtonStyle(CQelPBaseTabWnd* pTabWnd) {
    if (CQelPTabWnd* pTabs = DYNAMIC_DOWNCAST(CQelPTabWnd, pTabWnd)) {
        const int nStyle = pTabs->GetTabStyle();
        return nStyle == CQelPTabWnd::STYLE_FLAT || nStyle == CQelPTabWnd::STYLE_FLAT_SHARED_HORZ_SCROLL ||
               nStyle == CQelPTabWnd::STYLE_3D_ONENOTE || nStyle == CQelPTabWnd::STYLE_3D_VS2005;
    }
    return pTabWnd != NULL && (pTabWnd->IsFlatTab() || pTabWnd->IsSlantedTab() || pTabWnd->IsCompactSlantedTab());
}

// The close button in a popup window's caption.
BOOL IsCaptionCloseButton(CQelPPopupWndButton* pButton) {
    return pButton != NULL && pButton->m_bIsCaptionButton && pButton->m_bIsCloseButton;
}

// 4 disabled, 3 pushed while hot or checked, 2 hot, 1 otherwise.
int ButtonWindowState(CQelPButton* pButton) {
    if (pButton->GetSafeHwnd() != NULL && !pButton->IsWindowEnabled()) return 4;
    if ((pButton->IsPushed() && pButton->IsHighlighted()) || pButton->IsChecked()) return 3;
    return pButton->IsHighlighted() ? 2 : 1;
}

}  // namespace QelWinXPPanes

BOOL CQelPWinXPVisualManager::ReadThemeColor(HTHEME hTheme, int nPart, int nState, int nProp, COLORREF& clr) {
    if (hTheme == NULL || m_pfGetThemeColor == NULL) return FALSE;
    COLORREF clrRead = 0;
    if (FAILED(m_pfGetThemeColor(hTheme, nPart, nState, nProp, &clrRead))) return FALSE;
    clr = clrRead;
    return TRUE;
}

// ---------------------------------------------------------------------------
// Date-time and browse buttons

void CQelPWinXPVisualManager::OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                                       BOOL bHighlighted, CQelPDateTimeCtrl* pCtrl) {
    if (pDC == NULL || m_hThemeComboBox == NULL) {
        CQelPVisualManagerXP::OnDrawDateTimeDropButton(pDC, rect, bDisabled, bPressed, bHighlighted, pCtrl);
        return;
    }
    // A date-time control with a frame (WS_BORDER) lets the button reach
    // over its top and bottom edge; without one the button keeps clear of
    // the control's left, top and bottom edge. The control is the one given,
    // else the window the device context belongs to.
    if (pCtrl == NULL)
        pCtrl = DYNAMIC_DOWNCAST(CQelPDateTimeCtrl, CWnd::FromHandlePermanent(::WindowFromDC(pDC->GetSafeHdc())));
    if (pCtrl != NULL && pCtrl->GetSafeHwnd() != NULL && (pCtrl->GetStyle() & WS_BORDER) != 0)
        rect.InflateRect(0, 1);
    else
        rect.DeflateRect(1, 1, 0, 1);
    DrawThemePart(m_hThemeComboBox, pDC, CP_DROPDOWNBUTTON,
                  QelWinXPLook::ButtonState(bDisabled, bPressed, bHighlighted), &rect);
}

BOOL CQelPWinXPVisualManager::OnDrawBrowseButton(CDC* pDC, CRect rect, CQelPEdit* pEdit, int nState,
                                                 COLORREF& clrText) {
    if (pDC == NULL || m_hThemeButton == NULL)
        return CQelPVisualManagerXP::OnDrawBrowseButton(pDC, rect, pEdit, nState, clrText);
    rect.InflateRect(0, 1);
    if (pEdit != NULL && pEdit->m_bOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, g_QelGlobalData.clrWindow, QelNoColor);
    } else {
        pDC->FillRect(rect, &g_QelGlobalData.brWindow);
    }
    DrawThemePart(m_hThemeButton, pDC, BP_PUSHBUTTON, nState == 1 ? 3 : nState == 2 ? 2 : 1, &rect);
    return TRUE;
}

// ---------------------------------------------------------------------------
// List and combo items

COLORREF CQelPWinXPVisualManager::OnFillListBoxItem(CDC* pDC, CQelPListBox* pListBox, int nIndex, CRect rect,
                                                    BOOL bIsFocused, BOOL bIsSelected) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (pDC == NULL || m_hThemeMenu == NULL || gd.nBitsPerPixel <= 8)
        return CQelPVisualManagerXP::OnFillListBoxItem(pDC, pListBox, nIndex, rect, bIsFocused, bIsSelected);
    if (!bIsSelected && !bIsFocused) return gd.clrThemeText;
    const BOOL bEnabled = pListBox == NULL || pListBox->IsItemEnabled(nIndex);
    const int nState = bEnabled ? MPI_HOT : MPI_DISABLEDHOT;
    DrawThemePart(m_hThemeMenu, pDC, MENU_POPUPITEM, nState, &rect);
    COLORREF clrText = gd.clrThemeText;
    ReadThemeColor(m_hThemeMenu, MENU_POPUPITEM, nState, QelWinXPLook::kTextColor, clrText);
    return clrText;
}

COLORREF CQelPWinXPVisualManager::OnFillComboBoxItem(CDC* pDC, CQelPComboBox* pComboBox, int nIndex, CRect rect,
                                                     BOOL bIsFocused, BOOL bIsSelected) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (pDC == NULL || m_hThemeMenu == NULL || gd.nBitsPerPixel <= 8)
        return CQelPVisualManagerXP::OnFillComboBoxItem(pDC, pComboBox, nIndex, rect, bIsFocused, bIsSelected);
    if (!bIsSelected && !bIsFocused) {
        pDC->FillRect(rect, const_cast<CBrush*>(&gd.brWindow));
        return gd.clrWindowText;
    }
    DrawThemePart(m_hThemeMenu, pDC, MENU_POPUPITEM, MPI_HOT, &rect);
    COLORREF clrText = gd.clrThemeText;
    ReadThemeColor(m_hThemeMenu, MENU_POPUPITEM, MPI_HOT, QelWinXPLook::kTextColor, clrText);
    return clrText;
}

// ---------------------------------------------------------------------------
// Colour records: calendar, property list, tiles, grid

void CQelPWinXPVisualManager::GetCalendarColors(CQelPCalendar* pCalendar, QelCalendarColors& colors) {
    CQelPVisualManagerXP::GetCalendarColors(pCalendar, colors);
    if (!IsDisplayCapable() || m_clrGroupFill == QelNoColor || m_clrGroupText == QelNoColor) return;
    colors.clrCaption = m_clrGroupFill;
    colors.clrCaptionText = m_clrGroupText;
    if (pCalendar != NULL && pCalendar->GetSafeHwnd() != NULL && !pCalendar->IsWindowEnabled())
        colors.clrCaptionText = g_QelGlobalData.clrGrayedText;
}

COLORREF CQelPWinXPVisualManager::GetPropListGroupColor(QelPropertyList* pPropList) {
    if (m_hThemeToolBar == NULL || g_QelGlobalData.nBitsPerPixel <= 8)
        return CQelPVisualManagerXP::GetPropListGroupColor(pPropList);
    COLORREF clr = 0;
    ReadThemeColor(m_hThemeToolBar, TP_BUTTON, QelThemeAnyState, QelWinXPPanes::kFillColor, clr);
    return clr;
}

COLORREF CQelPWinXPVisualManager::GetPropListGroupTextColor(QelPropertyList* pPropList) {
    if (m_hThemeToolBar == NULL || g_QelGlobalData.nBitsPerPixel <= 8)
        return CQelPVisualManagerXP::GetPropListGroupTextColor(pPropList);
    COLORREF clr = 0;
    ReadThemeColor(m_hThemeToolBar, TP_BUTTON, QelThemeAnyState, QelWinXPLook::kTextColor, clr);
    return clr;
}

void CQelPWinXPVisualManager::OnFillPropListGroup(CDC* pDC, QelPropertyList* pPropList, CRect rect) {
    // A list drawn in the control bars' colours continues the frame's
    // background under its groups.
    if (pDC == NULL || m_hThemeRebar == NULL || pPropList == NULL || !pPropList->bControlBarColors) {
        CQelPVisualManager::OnFillPropListGroup(pDC, pPropList, rect);
        return;
    }
    // Laid out as for a bar: to at least the right and bottom of the list's
    // frame, from the top of the main window's client area (2 pixels above
    // the group without a main window), drawn only inside the group.
    CRect rectRebar = rect;
    rectRebar.top -= 2;
    const HWND hWndList = pPropList->hWnd;
    if (hWndList != NULL && ::IsWindow(hWndList)) {
        CRect rectFrame;
        ::GetWindowRect(hWndList, rectFrame);
        ::MapWindowPoints(NULL, hWndList, (LPPOINT)(LPRECT)rectFrame, 2);
        rectRebar.right = std::max(rectRebar.right, rectFrame.right);
        rectRebar.bottom = std::max(rectRebar.bottom, rectFrame.bottom);
        CWnd* pMain = AfxGetMainWnd();
        if (pMain != NULL && pMain->GetSafeHwnd() != NULL) {
            CRect rectMain;
            ::GetClientRect(pMain->GetSafeHwnd(), rectMain);
            ::MapWindowPoints(pMain->GetSafeHwnd(), hWndList, (LPPOINT)(LPRECT)rectMain, 2);
            rectRebar.top = rectMain.top;
        }
    }
    DrawThemePart(m_hThemeRebar, pDC, QelThemeAnyPart, QelThemeAnyState, &rectRebar, &rect);
}

COLORREF CQelPWinXPVisualManager::OnFillPropListItem(CDC* pDC, QelProperty* pProp, QelPropertyList* pPropList,
                                                     const RECT* pRect, BOOL bSelected) {
    if (m_hThemeMenu == NULL || !bSelected)
        return CQelPVisualManager::OnFillPropListItem(pDC, pProp, pPropList, pRect, bSelected);
    const BOOL bEnabled = pProp == NULL || pProp->bEnabled;
    const int nState = bEnabled ? MPI_HOT : MPI_DISABLEDHOT;
    if (pDC != NULL && pRect != NULL) DrawThemePart(m_hThemeMenu, pDC, MENU_POPUPITEM, nState, pRect);
    if (!bEnabled) return g_QelGlobalData.clrGrayedText;
    COLORREF clr = g_QelGlobalData.clrThemeText;
    ReadThemeColor(m_hThemeMenu, MENU_POPUPITEM, nState, QelWinXPLook::kTextColor, clr);
    return clr;
}

void CQelPWinXPVisualManager::GetWinUITilesColors(QelPWinUITilesColors& colors) {
    CQelPVisualManager::GetWinUITilesColors(colors);
    if (m_hThemeToolBar == NULL || g_QelGlobalData.nBitsPerPixel <= 8) return;
    // A colour the theme does not hold reads as black, as the theme's own
    // default would.
    auto read = [this](HTHEME hTheme, int nPart, int nState, int nProp) {
        COLORREF clr = 0;
        ReadThemeColor(hTheme, nPart, nState, nProp, clr);
        return CQelPColor(clr, 1.0);
    };
    colors.brBackground.SetColor(read(m_hThemeComboBox, CP_BACKGROUND, QelThemeAnyState, QelWinXPPanes::kFillColor));
    colors.brOutline.SetColor(read(m_hThemeComboBox, CP_BORDER, QelThemeAnyState, QelWinXPLook::kBorderColor));
    colors.brTileFill.SetColor(read(m_hThemeToolBar, TP_BUTTON, TS_NORMAL, QelWinXPPanes::kFillColorHint));
    colors.clrTileText = read(m_hThemeToolBar, TP_BUTTON, TS_NORMAL, QelWinXPLook::kTextColor);
    colors.clrTileBorder = CQelPColor(g_QelGlobalData.clrThemeShadow, 1.0);
    colors.clrTileBorderHot = CQelPColor(clrHighlightBorder, 1.0);
    colors.clrTileBorderFocused = read(m_hThemeToolBar, TP_BUTTON, TS_CHECKED, QelWinXPPanes::kBorderColorHint);
    colors.brTileHotFill.SetColor(CQelPColor(clrHighlight, 1.0));
}

BOOL CQelPWinXPVisualManager::GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) {
    CQelPVisualManagerXP::GetGridColorTheme(pGrid, colors);
    if (m_hThemeMenu != NULL) {
        COLORREF clrText = colors.m_SelColors.m_clrText;
        ReadThemeColor(m_hThemeMenu, MENU_POPUPITEM, MPI_HOT, QelWinXPLook::kTextColor, clrText);
        for (QelP_GRID_COLOR_DATA::ColorData* pSel : {&colors.m_SelColors, &colors.m_SelInactiveColors}) {
            pSel->m_clrBackground = clrHighlight;
            pSel->m_clrGradient = clrHighlightPressed;
            pSel->m_clrBorder = clrMenuLight;
            pSel->m_clrText = clrText;
        }
    }
    return TRUE;
}

void CQelPWinXPVisualManager::OnDrawGridSortArrow(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bAscending,
                                                  BOOL bFlag) {
    if (pDC == NULL || m_hThemeStatusBar == NULL) {
        CQelPVisualManagerXP::OnDrawGridSortArrow(pGrid, pDC, rect, bAscending, bFlag);
        return;
    }
    // The grid passes the size of its corner mark in place of a sort
    // direction; the gripper is moved up and left by it.
    rect.OffsetRect(-bAscending, -bAscending);
    DrawThemePart(m_hThemeStatusBar, pDC, SP_GRIPPER, QelThemeAnyState, &rect);
}

// ---------------------------------------------------------------------------
// Tab windows' buttons and frame

void CQelPWinXPVisualManager::OnEraseTabsButton(CDC* pDC, CRect rect, CQelPButton* pButton, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pButton == NULL || pTabWnd == NULL || !UsesThemedTabs() ||
        QelWinXPPanes::HasOwnButtonStyle(pTabWnd) || pTabWnd->GetSafeHwnd() == NULL || pButton->GetSafeHwnd() == NULL) {
        CQelPVisualManagerXP::OnEraseTabsButton(pDC, rect, pButton, pTabWnd);
        return;
    }
    // The tab strip behind the button, drawn in the button's coordinates.
    CRect rectTabs;
    pTabWnd->GetTabsRect(rectTabs);
    if (pTabWnd->GetLocation() == CQelPBaseTabWnd::LOCATION_BOTTOM) rectTabs.bottom += 2;
    pTabWnd->MapWindowPoints(pButton, rectTabs);
    QelWinXPLook::DcScope keep(pDC);
    CRgn rgn;
    rgn.CreateRectRgnIndirect(rect);
    pDC->SelectClipRgn(&rgn, RGN_AND);
    OnEraseTabsArea(pDC, rectTabs, pTabWnd);
}

BOOL CQelPWinXPVisualManager::OnEraseTabsFrame(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) {
    if (!UsesThemedTabs() || pTabWnd == NULL || QelWinXPPanes::HasOwnButtonStyle(pTabWnd))
        return CQelPVisualManager::OnEraseTabsFrame(pDC, rect, pTabWnd);
    return FALSE;
}

void CQelPWinXPVisualManager::OnDrawTabsButtonBorder(CDC* pDC, CRect& rect, CQelPButton* pButton, UINT uiState,
                                                     CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pButton == NULL || !UsesThemedTabs() || m_hThemeToolBar == NULL) {
        CQelPVisualManagerXP::OnDrawTabsButtonBorder(pDC, rect, pButton, uiState, pTabWnd);
        return;
    }
    if (pButton->GetSafeHwnd() != NULL) g_QelGlobalData.PaintParentBackground(pButton, pDC);
    int nState = QelWinXPPanes::ButtonWindowState(pButton);
    if ((uiState & ODS_DISABLED) != 0) nState = TS_DISABLED;
    DrawThemePart(m_hThemeToolBar, pDC, TP_BUTTON, nState, &rect);
}

// ---------------------------------------------------------------------------
// Popup windows

COLORREF CQelPWinXPVisualManager::OnFillPopupWindowCaption(CDC* pDC, CRect rect, CQelPPopupWindow* pPopupWnd) {
    // A caption with a gripper in a full caption is filled like the window's
    // background by the base look.
    const BOOL bBackgroundCaption = pPopupWnd != NULL && pPopupWnd->CaptionGripper && !pPopupWnd->SmallCaption;
    if (pDC == NULL || m_hThemeWindow == NULL || !IsDisplayCapable() || bBackgroundCaption)
        return CQelPVisualManagerXP::OnFillPopupWindowCaption(pDC, rect, pPopupWnd);
    if (pPopupWnd != NULL) {
        if (pPopupWnd->m_nTail == QelPopupTail_Left)
            rect.left -= pPopupWnd->m_nTailSize;
        else if (pPopupWnd->IsTopTail())
            rect.top -= pPopupWnd->m_nTailSize;
    }
    rect.InflateRect(5, 5);
    QelWinXPLook::DcScope keep(pDC);
    DrawThemePart(m_hThemeWindow, pDC, WP_CAPTION, QelThemeAnyState, &rect);
    return g_QelGlobalData.clrCaptionText;
}

COLORREF CQelPWinXPVisualManager::GetPopupWindowCaptionTextColor(CQelPPopupWindow* pPopupWnd, BOOL bActive) {
    if (m_hThemeButton != NULL && bActive) return g_QelGlobalData.clrThemeText;
    return CQelPVisualManager::GetPopupWindowCaptionTextColor(pPopupWnd, bActive);
}

BOOL CQelPWinXPVisualManager::OnErasePopupWindowButton(CDC* pDC, CRect rect, CWnd* pWndButton) {
    CQelPPopupWndButton* pButton = DYNAMIC_DOWNCAST(CQelPPopupWndButton, pWndButton);
    if (pDC == NULL || pButton == NULL || m_hThemeButton == NULL || QelWinXPPanes::IsCaptionCloseButton(pButton))
        return CQelPVisualManagerXP::OnErasePopupWindowButton(pDC, rect, pWndButton);
    CQelPPopupWindow* pPopup = pButton->m_pWndPopup;
    CRect rectPopup = rect;
    if (pPopup != NULL && pPopup->GetSafeHwnd() != NULL && pButton->GetSafeHwnd() != NULL) {
        pPopup->GetClientRect(rectPopup);
        pPopup->MapWindowPoints(pButton, rectPopup);
    }
    OnFillPopupWindowBackground(pDC, rectPopup);
    return TRUE;
}

void CQelPWinXPVisualManager::OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CQelPPopupWndButton* pButton) {
    if (pDC == NULL || pButton == NULL) {
        CQelPVisualManagerXP::OnDrawPopupWindowButtonBorder(pDC, rect, pButton);
        return;
    }
    const int nState = QelWinXPPanes::ButtonWindowState(pButton);
    if (QelWinXPPanes::IsCaptionCloseButton(pButton) && m_hThemeWindow != NULL) {
        DrawThemePart(m_hThemeWindow, pDC, WP_SMALLCLOSEBUTTON, nState, &rect);
        return;
    }
    if (m_hThemeButton == NULL) {
        CQelPVisualManagerXP::OnDrawPopupWindowButtonBorder(pDC, rect, pButton);
        return;
    }
    if (pButton->GetSafeHwnd() != NULL) g_QelGlobalData.PaintParentBackground(pButton, pDC);
    DrawThemePart(m_hThemeButton, pDC, BP_PUSHBUTTON, nState, &rect);
}

BOOL CQelPWinXPVisualManager::IsOwnerDrawPopupWindowButton(CQelPPopupWndButton* pButton) {
    if (m_hThemeWindow != NULL && QelWinXPPanes::IsCaptionCloseButton(pButton)) return TRUE;
    return CQelPVisualManagerXP::IsOwnerDrawPopupWindowButton(pButton);
}

// ---------------------------------------------------------------------------
// Ribbon

void CQelPWinXPVisualManager::OnDrawRibbonDefaultPanelButton(CDC* pDC, CQelPBaseRibbonElement* pButton) {
    if (pDC == NULL || pButton == NULL || m_hThemeButton == NULL || !pButton->IsHighlighted() || pButton->IsPressed()) {
        CQelPVisualManagerXP::OnDrawRibbonDefaultPanelButton(pDC, pButton);
        return;
    }
    const int nState = pButton->IsDroppedDown() ? 3 : 2;
    const CRect rect = pButton->GetRect();
    DrawThemePart(m_hThemeButton, pDC, BP_PUSHBUTTON, nState, &rect);
    OnDrawRibbonDefaultPanelButtonImage(pDC, pButton);
}

void CQelPWinXPVisualManager::OnDrawRibbonPaletteIcon(CDC* pDC, CQelPBaseRibbonElement* pIcon) {
    CQelPRibbonButton* pButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, pIcon);
    if (pDC == NULL || pButton == NULL) {
        CQelPVisualManagerXP::OnDrawRibbonPaletteIcon(pDC, pIcon);
        return;
    }
    OnFillRibbonButton(pDC, pButton);
    const COLORREF clrShadow = g_QelGlobalData.clrThemeShadow;
    const CRect rect = pIcon->GetRect();
    if (pIcon->IsDisabled() || (!pIcon->IsHighlighted() && !pIcon->IsDroppedDown() && !pIcon->IsFocused()))
        pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), clrShadow);
    else
        pDC->Draw3dRect(rect, clrShadow, clrShadow);
}

void CQelPWinXPVisualManager::GetRibbonCheckColors(CQelPBaseRibbonElement* /*pElement*/, BOOL bHighlighted,
                                                   BOOL bPressed, BOOL bDisabled, COLORREF& clrFrame,
                                                   COLORREF& clrFill) {
    const QelGlobalData& gd = g_QelGlobalData;
    clrFrame = bDisabled ? gd.clrBtnShadow : gd.clrBtnDkShadow;
    if (bHighlighted && bPressed)
        clrFill = gd.clrBtnShadow;
    else if (bHighlighted)
        clrFill = gd.clrBtnHilite;
    else
        clrFill = gd.clrBtnFace;
}
