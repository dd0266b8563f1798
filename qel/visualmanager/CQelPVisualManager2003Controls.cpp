// CQelPVisualManager2003: combo boxes, check boxes and radio buttons (which
// the console's look draws through the Windows-theme slots 9 and 10 that the
// flat looks override), the control border, header controls and row-chart
// header cells, the status-bar pane borders, progress and size box, pressed
// and hot borders, the show-all menu item, the two-tone gradient and the
// framed bar rectangle.
//
// The Windows visual style is asked through the look's colour source, so
// that a test can play any scheme (or none) on Wine.
#include <algorithm>

#include "CQelPDrawManager.h"
#include "CQelPHeaderCtrl.h"
#include "CQelPMenuImages.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPVisualManager2003.h"
#include "QelGlobalData.h"
#include "QelLookColors.h"
#include "QelNoColor.h"
#include "QelThemeParts.h"
#include "QelToolbarButtonKinds.h"

namespace {

const int kBorderColorProperty = 3801;  // TMT_BORDERCOLOR

}  // namespace

// ---------------------------------------------------------------------------
// Check boxes, radio buttons and themed combo parts (slots 196, 197, 224, 225)

void CQelPVisualManager2003::OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nCheck, BOOL bHighlighted, BOOL bPressed,
                                              BOOL bEnabled) {
    if (!DrawThemedCheckBox(pDC, rect, bHighlighted, nCheck, bEnabled, bPressed))
        CQelPVisualManagerXP::OnDrawCheckBoxEx(pDC, rect, nCheck, bHighlighted, bPressed, bEnabled);
}

void CQelPVisualManager2003::OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed,
                                               BOOL bEnabled) {
    if (!DrawThemedRadioButton(pDC, rect, bHighlighted, bOn, bEnabled, bPressed))
        CQelPVisualManagerXP::OnDrawRadioButton(pDC, rect, bOn, bHighlighted, bPressed, bEnabled);
}

BOOL CQelPVisualManager2003::OnDrawThemedComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                                         BOOL bHighlighted) {
    return DrawThemedComboDropButton(pDC, rect, bDisabled, bPressed, bHighlighted);
}

BOOL CQelPVisualManager2003::OnDrawThemedComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                                     BOOL bHighlighted) {
    return DrawThemedComboBorder(pDC, rect, bDisabled, bPressed, bHighlighted);
}

// ---------------------------------------------------------------------------
// Combo boxes and the control border (slots 41, 42, 200)

void CQelPVisualManager2003::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                   BOOL bIsHighlighted, CQelPToolbarComboBoxButton* pButton) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerXP::OnDrawComboDropButton(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bFlat = pButton != NULL && pButton->m_bFlat;
    if (bDisabled)
        pDC->FillSolidRect(rect, gd.clrBtnFace);
    else if (bIsDropped || bIsHighlighted) {
        OnFillHighlightedArea(pDC, rect, bIsDropped ? &brHighlightPressed : &brHighlight, NULL);
        // A flat combo frames the whole button; on any other a line along the
        // left edge joins the button to the field.
        if (g_bDrawOnGlass) {
            CQelPDrawManager dm(*pDC);
            if (bFlat)
                dm.DrawRect(rect, QelNoColor, clrMenuItemBorder);
            else
                dm.DrawLine(rect.left, rect.top, rect.left, rect.bottom, clrMenuItemBorder);
        } else if (bFlat)
            pDC->Draw3dRect(rect, clrMenuItemBorder, clrMenuItemBorder);
        else
            pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), clrMenuItemBorder);
    } else {
        CQelPDrawManager dm(*pDC);
        dm.FillGradient(rect, clrToolBarGradientDark, clrToolBarGradientLight, TRUE);
        if (!bFlat) {
            if (g_bDrawOnGlass)
                dm.DrawRect(rect, QelNoColor, gd.clrWindow);
            else
                pDC->Draw3dRect(rect, gd.clrWindow, gd.clrWindow);
        }
    }
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowDown, rect,
                                  bDisabled ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageBlack);
}

void CQelPVisualManager2003::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                               BOOL bIsHighlighted, CQelPToolbarComboBoxButton* pButton) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerXP::OnDrawComboBorder(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
        return;
    }
    if (!bDisabled && !bIsDropped && !bIsHighlighted) return;
    rect.DeflateRect(1, 1);
    const COLORREF clr = bDisabled ? g_QelGlobalData.clrBtnShadow : clrMenuItemBorder;
    if (g_bDrawOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, QelNoColor, clr);
    } else
        pDC->Draw3dRect(rect, clr, clr);
}

void CQelPVisualManager2003::OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bOnGlass) {
    COLORREF clrBorder = QelNoColor;
    if (pDC == NULL || !ThemeColor(QelThemeColorSource::ComboBox, 5, 0, kBorderColorProperty, clrBorder)) {
        CQelPVisualManagerXP::OnDrawControlBorder(pDC, rect, pWnd, bOnGlass);
        return;
    }
    DrawControlBorderFrames(pDC, rect, clrBorder, bOnGlass);
}

// ---------------------------------------------------------------------------
// Header controls (slots 138, 139)

void CQelPVisualManager2003::OnDrawHeaderCtrlBorder(CQelPHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                                    BOOL bIsHighlighted) {
    if (pDC == NULL) return;
    if (IsThemeClassOpen(QelThemeColorSource::Header) && m_hThemeHeader != NULL &&
        DrawThemePart(m_hThemeHeader, pDC, HP_HEADERITEM,
                      bIsPressed       ? 3
                      : bIsHighlighted ? 2
                                       : 1,
                      rect))
        return;
    if (pCtrl != NULL && !pCtrl->m_bVisualManagerStyle) {
        CQelPVisualManagerXP::OnDrawHeaderCtrlBorder(pCtrl, pDC, rect, bIsPressed, bIsHighlighted);
        return;
    }
    // Only a hot item is highlighted (pressed: the pressed highlight); a
    // pressed item the mouse has left is drawn as an idle one.
    if (bIsHighlighted) {
        OnFillHighlightedArea(pDC, rect, bIsPressed ? &brHighlightPressed : &brHighlight, NULL);
        pDC->Draw3dRect(rect, clrMenuItemBorder, clrMenuItemBorder);
    } else {
        pDC->FillRect(rect, &brBarBkgnd);
        const COLORREF clr = g_QelGlobalData.clrThemeShadow;
        pDC->Draw3dRect(rect, clr, clr);
    }
}

void CQelPVisualManager2003::OnDrawHeaderCtrlSortArrow(CQelPHeaderCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bIsUp) {
    if (pDC != NULL && IsThemeClassOpen(QelThemeColorSource::Header) && m_hThemeHeader != NULL &&
        g_QelGlobalData.bIsWin7Plus) {
        const int t = 3 * rect.Height();
        CRect rectArrow = rect;
        if (rectArrow.Width() < t / 2) rectArrow.InflateRect(t / 4, 0);
        if (DrawThemePart(m_hThemeHeader, pDC, HP_HEADERSORTARROW, bIsUp ? 1 : 2, rectArrow)) return;
    }
    CQelPVisualManagerXP::OnDrawHeaderCtrlSortArrow(pCtrl, pDC, rect, bIsUp);
}

void CQelPVisualManager2003::OnDrawRowChartHeaderCell(CWnd* pChart, CDC* pDC, const CRect& rect, BOOL bFlag) {
    if (pDC != NULL && IsThemeClassOpen(QelThemeColorSource::Header) && m_hThemeHeader != NULL &&
        DrawThemePart(m_hThemeHeader, pDC, HP_HEADERITEM, 1, rect))
        return;
    CQelPVisualManagerXP::OnDrawRowChartHeaderCell(pChart, pDC, rect, bFlag);
}

// ---------------------------------------------------------------------------
// Status bar, item borders and menus (slots 36, 37, 226, 227, 477, 481)

// The pane part of the status-bar theme; where the option is off or the
// theme is closed, the XP frame comes first (and the themed pane still over
// it while the theme is open). A pane without borders gets no pane part.
void CQelPVisualManager2003::OnDrawStatusBarPaneBorder(CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectPane, UINT nID,
                                                       UINT nStyle) {
    if (pDC == NULL) return;
    if (!bStatusBarLook || m_hThemeStatusBar == NULL)
        CQelPVisualManagerXP::OnDrawStatusBarPaneBorder(pDC, pStatusBar, rectPane, nID, nStyle);
    if (m_hThemeStatusBar != NULL && (nStyle & QelPaneNoBorders) == 0)
        DrawThemePart(m_hThemeStatusBar, pDC, SP_PANE, QelThemeAnyState, &rectPane);
}

void CQelPVisualManager2003::OnDrawStatusBarProgress(CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectProgress,
                                                     int nTotal, int nCurrent, COLORREF clrBar, COLORREF clrBarDest,
                                                     COLORREF clrText, BOOL bShowText) {
    if (!DrawThemedStatusBarProgress(pDC, pStatusBar, rectProgress, nTotal, nCurrent, clrBar, clrBarDest, clrText,
                                     bShowText))
        CQelPVisualManagerXP::OnDrawStatusBarProgress(pDC, pStatusBar, rectProgress, nTotal, nCurrent, clrBar,
                                                      clrBarDest, clrText, bShowText);
}

// The size box of the scroll-bar theme (its state 2 is the mirrored grip);
// without that theme the plain look's grip.
void CQelPVisualManager2003::OnDrawStatusBarSizeBox(CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectSizeBox) {
    const int kSizeBoxPart = 10;  // SBP_SIZEBOX
    if (pDC != NULL && m_hThemeScrollBar != NULL &&
        DrawThemePart(m_hThemeScrollBar, pDC, kSizeBoxPart, g_QelGlobalData.bIsRTL ? 2 : 1, &rectSizeBox))
        return;
    CQelPVisualManager::OnDrawStatusBarSizeBox(pDC, pStatusBar, rectSizeBox);
}

// A hot item takes the hot fill, a pressed one the checked fill; an idle item
// is left to its own background.
BOOL CQelPVisualManager2003::OnFillCheckedItem(CDC* pDC, CRect rect, const QelHotPressedItem* pItem) {
    if (pDC != NULL && pItem != NULL && (pItem->bHot || pItem->bPressed))
        OnFillHighlightedArea(pDC, rect, pItem->bPressed ? &brHighlightChecked : &brHighlight, NULL);
    return TRUE;
}

BOOL CQelPVisualManager2003::OnDrawPressedHotBorder(CDC* pDC, const RECT* pRect, const QelHotPressedItem* pItem,
                                                    int /*nValue*/) {
    if (pDC != NULL && pRect != NULL && pItem != NULL && (pItem->bHot || pItem->bPressed))
        pDC->Draw3dRect(pRect, clrMenuItemBorder, clrMenuItemBorder);
    return TRUE;
}

BOOL CQelPVisualManager2003::ShiftsPressedButtonContent() { return FALSE; }

void CQelPVisualManager2003::OnFillTwoToneGradient(CDC* pDC, CRect rect, COLORREF clr, double dblFraction) {
    if (pDC == NULL || IsXPFallback()) {
        CQelPVisualManagerXP::OnFillTwoToneGradient(pDC, rect, clr, dblFraction);
        return;
    }
    dblFraction = std::max(0.0, std::min(1.0, dblFraction));
    CRect rectUpper = rect, rectLower = rect;
    rectUpper.bottom = rectLower.top = rect.top + (int)(rect.Height() * dblFraction);
    // The tones as single-precision fractions.
    const double dblLight = (double)0.3f, dblLighter = (double)0.15f, dblDark = (double)0.2f;
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(rectUpper, CQelPDrawManager::InterpolateColor(clr, RGB(255, 255, 255), dblLight),
                    CQelPDrawManager::InterpolateColor(clr, RGB(255, 255, 255), dblLighter), TRUE);
    dm.FillGradient(rectLower, CQelPDrawManager::InterpolateColor(clr, RGB(0, 0, 0), dblDark), clr, TRUE);
}

void CQelPVisualManager2003::OnFillBarFramedRect(CDC* pDC, CRect rect) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    if (gd.bIsHighContrastBlack || gd.bIsHighContrastWhite) {
        pDC->FillRect(rect, &brBarBkgnd);
    } else {
        CBrush brush(clrToolBarGradientLight);
        pDC->FillRect(rect, &brush);
    }
    pDC->Draw3dRect(rect, clrMenuBorder, clrMenuBorder);
}

void CQelPVisualManager2003::OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int nState) {
    if (pDC != NULL && IsFlatColorDisplay()) {
        const int s = rect.Height();
        CRect rectCircle(rect.left + (rect.Width() - s) / 2, rect.top, 0, rect.bottom);
        rectCircle.right = rectCircle.left + s;
        rectCircle.DeflateRect(1, 1);
        CQelPDrawManager dm(*pDC);
        dm.DrawEllipse(rectCircle, clrMenuLight, clrToolBarGradientDark);
    }
    CQelPVisualManagerXP::OnDrawShowAllMenuItems(pDC, rect, nState);
}

// ---------------------------------------------------------------------------
// Highlighted areas (slot 490)

// A gradient of the scheme's highlight colours, in the direction of the
// button (horizontal without one). A menu item gets the menu-bar highlight
// colour when the look has one, else a single colour of its gradient; a
// dropped menu button outside a menu a toolbar-coloured gradient. What has
// no gradient is the XP fill with the brush.
void CQelPVisualManager2003::OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CQelPToolbarButton* pButton) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerXP::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
        return;
    }
    const BOOL bHorz = pButton != NULL ? pButton->m_bHorz : TRUE;
    BOOL bMenuItem = FALSE;
    COLORREF clrStart = QelNoColor, clrFinish = QelNoColor;
    if (QelToolbarButtonKinds::IsMenuItem(pButton)) {
        if (pBrush == &brHighlight && clrMenuBarHighlight != QelNoColor) {
            pDC->FillSolidRect(rect, clrMenuBarHighlight);
            return;
        }
        bMenuItem = TRUE;
    } else if (QelToolbarButtonKinds::IsDroppedMenuButton(pButton)) {
        clrStart = QelLookColors::Pct(clrToolBarGradientDark, bThemedColorScheme ? 101 : 120);
        clrFinish = QelLookColors::Pct(clrToolBarGradientLight, 110);
    }
    if (bThemedColorScheme) {
        if (pBrush == &brHighlight) {
            clrStart = clrHighlightGradientDark;
            clrFinish = bMenuItem ? clrHighlightGradientDark : clrHighlightGradientLight;
        } else if (pBrush == &brHighlightPressed) {
            clrStart = bMenuItem ? clrHighlightDnGradientLight : clrHighlightDnGradientDark;
            clrFinish = clrHighlightDnGradientLight;
        } else if (pBrush == &brHighlightChecked) {
            clrStart = bMenuItem ? clrHighlightCheckedGradientDark : clrHighlightCheckedGradientLight;
            clrFinish = clrHighlightCheckedGradientDark;
        }
    }
    if (clrStart == QelNoColor || clrFinish == QelNoColor) {
        CQelPVisualManagerXP::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
        return;
    }
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(rect, clrStart, clrFinish, bHorz);
}

// ---------------------------------------------------------------------------
// Property list (slots 173-175)

// A property of a list drawn in the look's colours: selected on the hot
// fill, else on the theme face; a disabled one in the greyed text.
COLORREF CQelPVisualManager2003::OnFillPropListItem(CDC* pDC, QelProperty* pProp, QelPropertyList* pPropList,
                                                    const RECT* pRect, BOOL bSelected) {
    if (IsXPFallback() || pPropList == NULL || !QelPropListFollowsLook(pPropList))
        return CQelPVisualManagerXP::OnFillPropListItem(pDC, pProp, pPropList, pRect, bSelected);
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bEnabled = pProp == NULL || pProp->bEnabled;
    if (bSelected) {
        if (pDC != NULL && pRect != NULL) OnFillHighlightedArea(pDC, CRect(pRect), &brHighlight, NULL);
        return bEnabled ? GetHighlightedMenuItemTextColor(NULL) : gd.clrGrayedText;
    }
    if (pDC != NULL && pRect != NULL) pDC->FillRect(pRect, const_cast<CBrush*>(&gd.brThemeFace));
    return bEnabled ? gd.clrThemeText : gd.clrGrayedText;
}

// The group rows keep the base look's colours (the theme or button face and
// dark shadow), in every display.
COLORREF CQelPVisualManager2003::GetPropListGroupColor(QelPropertyList* pPropList) {
    return CQelPVisualManager::GetPropListGroupColor(pPropList);
}

COLORREF CQelPVisualManager2003::GetPropListGroupTextColor(QelPropertyList* pPropList) {
    return CQelPVisualManager::GetPropListGroupTextColor(pPropList);
}
