// CQelPVisualManagerVS2012: the ribbon under the flat-colour condition: an
// accent background with white text, panels parted by separator lines, the
// check boxes and buttons of the ribbon status bar in shades of its colour
// (or of the accent), the round placeholder image, palette box borders and
// the backstage colours (page texts in the theme text colour, large labels
// in the accent), categories in their own colour outlined open above the
// active tab, tabs filled and outlined while selected or focused, context
// tabs washed in their colour, buttons in the highlight shades, ribbon edits
// in the combo colours with a border by state. Without the condition the
// VS2010 look's rows hold.
#include <algorithm>

#include "CQelPBaseRibbonElement.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCaptionButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonCategoryScroll.h"
#include "CQelPRibbonEdit.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonSlider.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPRibbonTab.h"
#include "CQelPVisualManagerVS2012.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

BOOL IsOnStatusBar(const CQelPBaseRibbonElement* pElement) {
    CWnd* pBar = pElement != NULL ? pElement->GetParentRibbonBar() : NULL;
    return pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonStatusBar));
}

// A one-pixel line with the pen, from (x1, y1) to (x2, y2) exclusive.
void DrawPenLine(CDC* pDC, CPen& pen, int x1, int y1, int x2, int y2) {
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
    pDC->SelectObject(pOldPen);
}

}  // namespace

COLORREF CQelPVisualManagerVS2012::OnFillRibbonBackground(CDC* pDC, CWnd* pWnd, CRect rect) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::OnFillRibbonBackground(pDC, pWnd, rect);
    if (pDC != NULL) pDC->FillRect(rect, &m_brAccent);
    return GetRibbonTextColor();
}

COLORREF CQelPVisualManagerVS2012::GetRibbonTextColor() {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetRibbonTextColor();
    return RGB(255, 255, 255);
}

// A collapsed panel takes the ribbon background; others a separator line at
// their right edge, or along their bottom edge in a vertical category.
COLORREF CQelPVisualManagerVS2012::OnDrawRibbonPanel(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectPanel,
                                                     CRect rectCaption) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::OnDrawRibbonPanel(pDC, pPanel, rectPanel, rectCaption);
    if (pDC == NULL || pPanel == NULL) return g_QelGlobalData.clrThemeText;
    if (pPanel->IsCollapsed()) {
        OnFillRibbonBackground(pDC, NULL, rectPanel);
    } else if (pPanel->GetParentCategory() != NULL && pPanel->GetParentCategory()->IsVertical()) {
        DrawPenLine(pDC, penSeparator, rectPanel.left, rectPanel.bottom - 1, rectPanel.right, rectPanel.bottom - 1);
    } else {
        DrawPenLine(pDC, penSeparator, rectPanel.right - 1, rectPanel.top, rectPanel.right - 1, rectPanel.bottom);
    }
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManagerVS2012::OnFillRibbonPanelCaption(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectCaption) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::OnFillRibbonPanelCaption(pDC, pPanel, rectCaption);
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManagerVS2012::GetRibbonCheckBoxTextColor(BOOL bDisabled) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetRibbonCheckBoxTextColor(bDisabled);
    return bDisabled ? m_clrTextDisabled : g_QelGlobalData.clrThemeText;
}

// A disc ringed twice: green-grey, or the grey text colour when disabled.
void CQelPVisualManagerVS2012::OnDrawDropDownArrow(CDC* pDC, CRect rect, BOOL bDisabled) {
    if (!IsFlatColorDisplay() || pDC == NULL) {
        CQelPVisualManagerVS2010::OnDrawDropDownArrow(pDC, rect, bDisabled);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const CPoint pt = rect.CenterPoint();
    CRect rectCircle(pt.x, pt.y, pt.x + 1, pt.y + 1);
    rectCircle.InflateRect(g_QelGlobalUtils.ScaleByDPI(6), g_QelGlobalUtils.ScaleByDPI(6));
    CQelPDrawManager dm(*pDC);
    dm.DrawEllipse(rectCircle, bDisabled ? gd.clrGrayedText : RGB(207, 223, 219),
                   bDisabled ? gd.clrBtnShadow : RGB(126, 172, 157));
    rectCircle.DeflateRect(1, 1);
    dm.DrawEllipse(rectCircle, QelNoColor, bDisabled ? RGB(192, 192, 192) : RGB(244, 248, 246));
}

// Enabled elements of the status bar in shades of its colour, or of the
// accent without one; the answer is the status bar's text colour.
COLORREF CQelPVisualManagerVS2012::OnDrawRibbonCheckBoxFrame(CDC* pDC, CQelPBaseRibbonElement* pCheckBox, CRect rect,
                                                             BOOL bChecked) {
    if (!IsFlatColorDisplay() || pCheckBox == NULL || pCheckBox->IsDisabled() || !IsOnStatusBar(pCheckBox))
        return CQelPVisualManagerVS2010::OnDrawRibbonCheckBoxFrame(pDC, pCheckBox, rect, bChecked);
    FillStatusBarElement(pDC, pCheckBox, rect);
    return IsStatusBarDark() ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

void CQelPVisualManagerVS2012::FillStatusBarElement(CDC* pDC, CQelPBaseRibbonElement* pElement, CRect rect) {
    if (pDC == NULL || pElement == NULL) return;
    const COLORREF s = m_clrStatusBar;
    if (pElement->IsHighlighted() && !pElement->IsPressed()) {
        pDC->FillSolidRect(rect, s != QelNoColor ? CQelPDrawManager::LightenColor(s, 0.2) : m_clrAccentHilite);
    } else if ((pElement->IsHighlighted() && pElement->IsPressed()) || pElement->IsChecked()) {
        pDC->FillSolidRect(rect, s != QelNoColor ? CQelPDrawManager::DarkenColor(s, 0.1) : m_clrAccentText);
    }
}

COLORREF CQelPVisualManagerVS2012::OnFillRibbonStatusBarButton(CDC* pDC, CQelPBaseRibbonElement* pButton) {
    if (pButton != NULL) FillStatusBarElement(pDC, pButton, pButton->GetRect());
    return IsStatusBarDark() ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

// At rest the face and the theme text (white on a dark status bar); other
// states the VS2010 colours with the accent text for a lit or pressed
// element off a dark status bar.
void CQelPVisualManagerVS2012::GetRibbonCheckColors(CQelPBaseRibbonElement* pElement, BOOL bHighlighted, BOOL bPressed,
                                                    BOOL bDisabled, COLORREF& clrFrame, COLORREF& clrFill) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::GetRibbonCheckColors(pElement, bHighlighted, bPressed, bDisabled, clrFrame, clrFill);
        return;
    }
    const BOOL bOnDarkStatusBar = IsOnStatusBar(pElement) && IsStatusBarDark();
    if (!bHighlighted && !bPressed && !bDisabled) {
        clrFill = g_QelGlobalData.clrThemeFace;
        clrFrame = bOnDarkStatusBar ? RGB(255, 255, 255) : g_QelGlobalData.clrThemeText;
        return;
    }
    CQelPVisualManagerVS2010::GetRibbonCheckColors(pElement, bHighlighted, bPressed, bDisabled, clrFrame, clrFill);
    if ((bHighlighted || bPressed) && !bOnDarkStatusBar) clrFrame = m_clrAccentText;
}

void CQelPVisualManagerVS2012::OnFillRibbonPanelMenuBar(CDC* pDC, CWnd* pBar, CRect rect) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnFillRibbonPanelMenuBar(pDC, pBar, rect);
        return;
    }
    if (pDC != NULL) pDC->FillRect(rect, &m_brControlBack);
}

// A vertical line at the horizontal centre, from the top to one pixel above
// the bottom.
void CQelPVisualManagerVS2012::OnDrawRibbonSeparator(CDC* pDC, CQelPBaseRibbonElement* pSeparator, CRect rect,
                                                     BOOL bHorz) {
    if (!IsFlatColorDisplay() || pDC == NULL) {
        CQelPVisualManagerVS2010::OnDrawRibbonSeparator(pDC, pSeparator, rect, bHorz);
        return;
    }
    const int x = rect.CenterPoint().x;
    // On glass a draw-manager line in the separator colour.
    if (g_bDrawOnGlass) {
        CQelPDrawManager(*pDC).DrawLine(x, rect.top, x, rect.bottom - 1, clrSeparator);
        return;
    }
    DrawPenLine(pDC, penSeparator, x, rect.top, x, rect.bottom - 1);
}

// Lit or checked boxes: an orange frame and a light one inside it.
void CQelPVisualManagerVS2012::OnDrawRibbonColorPaletteBoxBorder(CDC* pDC, CQelPBaseRibbonElement* pColorButton,
                                                                 CRect rect, BOOL bIsHighlighted, BOOL bIsChecked) {
    if (!IsFlatColorDisplay() || pDC == NULL) {
        CQelPVisualManagerVS2010::OnDrawRibbonColorPaletteBoxBorder(pDC, pColorButton, rect, bIsHighlighted,
                                                                    bIsChecked);
        return;
    }
    if (!bIsHighlighted && !bIsChecked) return;
    const COLORREF clrOuter = bIsHighlighted ? RGB(242, 148, 54) : RGB(239, 72, 16);
    pDC->Draw3dRect(rect, clrOuter, clrOuter);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, RGB(255, 226, 148), RGB(255, 226, 148));
}

void CQelPVisualManagerVS2012::OnDrawRibbonPanelSeparator(CDC* pDC, CQelPBaseRibbonElement* pElement, CRect rect,
                                                          BOOL bFlag1, BOOL bFlag2) {
    if (!IsFlatColorDisplay() || pDC == NULL) {
        CQelPVisualManagerVS2010::OnDrawRibbonPanelSeparator(pDC, pElement, rect, bFlag1, bFlag2);
        return;
    }
    const int x = rect.CenterPoint().x;
    DrawPenLine(pDC, penSeparator, x, rect.top, x, rect.bottom);
}

void CQelPVisualManagerVS2012::OnFillRibbonBackstageBackground(CDC* pDC, CQelPBaseRibbonElement* pElement, CRect rect,
                                                               BOOL bFlag1, BOOL bFlag2) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnFillRibbonBackstageBackground(pDC, pElement, rect, bFlag1, bFlag2);
        return;
    }
    OnFillRibbonBackground(pDC, NULL, rect);
}

COLORREF CQelPVisualManagerVS2012::GetBackstageTextColor() {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetBackstageTextColor();
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManagerVS2012::GetBackstageLargeLabelTextColor() {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetBackstageLargeLabelTextColor();
    return m_clrAccent;
}

// ---- Categories, tabs, buttons and edits ----

// The category background, outlined with the separator pen open above the
// active tab (from its left + 1 to its right - 2).
void CQelPVisualManagerVS2012::OnDrawRibbonCategory(CDC* pDC, CQelPRibbonCategory* pCategory, CRect rectCategory) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawRibbonCategory(pDC, pCategory, rectCategory);
        return;
    }
    if (pDC == NULL) return;
    pDC->FillRect(rectCategory, &m_brRibbonCategoryBack);
    CRect rectTab(0, 0, 0, 0);
    if (pCategory != NULL && pCategory->IsActive()) rectTab = pCategory->GetTab().GetRect();
    const CRect& r = rectCategory;
    if (rectTab.IsRectEmpty()) {
        DrawPenLine(pDC, penSeparator, r.left, r.top, r.right - 1, r.top);
    } else {
        DrawPenLine(pDC, penSeparator, r.left, r.top, rectTab.left + 1, r.top);
        DrawPenLine(pDC, penSeparator, rectTab.right - 2, r.top, r.right - 1, r.top);
    }
    DrawPenLine(pDC, penSeparator, r.right - 1, r.top, r.right - 1, r.bottom - 1);
    DrawPenLine(pDC, penSeparator, r.right - 1, r.bottom - 1, r.left, r.bottom - 1);
    DrawPenLine(pDC, penSeparator, r.left, r.bottom - 1, r.left, r.top);
}

// A separator at the right when the bar asks for one; an idle tab only its
// text colour; a selected or focused tab filled (the category colour, or the
// highlight while it has the focus) and outlined on three sides.
COLORREF CQelPVisualManagerVS2012::OnDrawRibbonCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, BOOL bIsActive) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::OnDrawRibbonCategoryTab(pDC, pTab, bIsActive);
    const QelGlobalData& gd = g_QelGlobalData;
    if (pDC == NULL || pTab == NULL) return gd.clrThemeText;
    CQelPRibbonCategory* pCategory = pTab->GetParentCategory();
    CQelPRibbonBar* pBar = pCategory != NULL ? pCategory->GetParentRibbonBar() : NULL;
    const BOOL bMinimized = pBar != NULL && pBar->IsMinimized();
    const BOOL bSelected = bIsActive && (!bMinimized || pTab->IsDroppedDown());
    const BOOL bFocused = pTab->IsFocused();
    const BOOL bHighlighted = (pTab->IsHighlighted() || bFocused) && !pTab->IsDroppedDown();
    CRect rect = pTab->GetRect();

    const int nWeight = pBar != NULL ? pBar->GetTabSeparatorOpacity() : 0;
    if (nWeight > 0) {
        const BOOL bDarkStyle = m_Style == 1;
        const int nPercent = bDarkStyle ? std::min(nWeight / 2 + 50, 150) : std::max(100 - nWeight / 2, 10);
        CPen pen(PS_SOLID, 1,
                 CQelPDrawManager::ScaleColorPercent(bDarkStyle ? gd.clrThemeText : gd.clrThemeFace, nPercent));
        DrawPenLine(pDC, pen, rect.right - 1, rect.top + 3, rect.right - 1, rect.bottom);
    }
    if (!bSelected && !bFocused) return bHighlighted ? m_clrAccentText : gd.clrThemeText;

    rect.right -= 2;
    const COLORREF clrContext =
        pCategory != NULL ? GetRibbonContextCategoryColor(pCategory->GetContextColor()) : QelNoColor;
    const COLORREF clrText =
        clrContext != QelNoColor ? CQelPDrawManager::DarkenColor(clrContext, 0.35) : m_clrAccentText;
    COLORREF clrOutline = clrSeparator;
    if (bFocused) {
        CRect rectFill = rect;
        rectFill.bottom++;
        if (clrContext == QelNoColor) {
            OnFillHighlightedArea(pDC, rectFill, &brHighlight, NULL);
            clrOutline = clrHighlightPressed;
        } else {
            CBrush brush(CQelPDrawManager::SetColorLightness(clrContext, 0.9));
            OnFillHighlightedArea(pDC, rectFill, &brush, NULL);
            clrOutline = clrText;
        }
    } else {
        pDC->FillRect(rect, &m_brRibbonCategoryBack);
    }
    CPen pen(PS_SOLID, 1, clrOutline);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(rect.left, rect.bottom);
    pDC->LineTo(rect.left, rect.top);
    pDC->LineTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom);
    pDC->SelectObject(pOldPen);
    return clrText;
}

// The context category's caption rectangle lowered by the caption band onto
// its tabs: a pale wash of its colour with a band 4 pixels high on top; the
// answer (the caption's text colour) its colour darkened.
COLORREF CQelPVisualManagerVS2012::OnDrawRibbonContextCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, CRect rect,
                                                                  int nColorIndex) {
    if (!IsFlatColorDisplay())
        return CQelPVisualManagerVS2010::OnDrawRibbonContextCategoryTab(pDC, pTab, rect, nColorIndex);
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF clr = GetRibbonContextCategoryColor(nColorIndex);
    if (clr == QelNoColor) return gd.clrThemeText;
    if (pDC != NULL) {
        CQelPRibbonCategory* pCategory = pTab != NULL ? pTab->GetParentCategory() : NULL;
        CQelPRibbonBar* pBar = pCategory != NULL ? pCategory->GetParentRibbonBar() : NULL;
        if (pBar != NULL) rect.OffsetRect(0, pBar->GetCaptionHeight());
        pDC->FillSolidRect(rect, m_Style == 1 || m_Style == 2
                                     ? CQelPDrawManager::MixColorsWeighted(clr, gd.clrThemeFace, 1.0, 1, 3)
                                     : CQelPDrawManager::SetColorLightness(clr, 0.97));
        CRect rectBand = rect;
        rectBand.bottom = rectBand.top + g_QelGlobalUtils.ScaleByDPI(4);
        pDC->FillSolidRect(rectBand, IsDarkTheme() ? CQelPDrawManager::DarkenColor(clr, 0.1)
                                                   : CQelPDrawManager::LightenColor(clr, 0.1));
    }
    return CQelPDrawManager::DarkenColor(clr, 0.35);
}

// Edits: the edit part in the combo colours, framed in the shadow. Other
// buttons: nothing at rest; the highlight (pressed, checked) through the
// highlighted-area fill, split buttons by their parts.
COLORREF CQelPVisualManagerVS2012::OnFillRibbonButton(CDC* pDC, CQelPRibbonButton* pButton) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::OnFillRibbonButton(pDC, pButton);
    const QelGlobalData& gd = g_QelGlobalData;
    if (pDC == NULL || pButton == NULL) return QelNoColor;
    // A classic menu item (not a quick access copy, not large) is drawn as a
    // popup-menu row by the button itself: the look fills nothing.
    if (pButton->IsDefaultMenuLook() && !pButton->IsQATMode() && !pButton->IsLargeImage()) return QelNoColor;
    if (CQelPRibbonEdit* pEdit = DYNAMIC_DOWNCAST(CQelPRibbonEdit, pButton)) {
        const CRect rectEdit = pEdit->GetEditBoxRect();
        const COLORREF clrBack = pEdit->IsDisabled() ? m_clrComboBackDisabled : m_clrComboBack;
        if (g_bDrawOnGlass) {
            CQelPDrawManager dm(*pDC);
            dm.DrawRect(rectEdit, clrBack, gd.clrThemeShadow);
        } else {
            pDC->FillSolidRect(rectEdit, clrBack);
            pDC->Draw3dRect(rectEdit, gd.clrThemeShadow, gd.clrThemeShadow);
        }
        return gd.clrThemeText;
    }
    const BOOL bOnStatusBar = IsOnStatusBar(pButton);
    // At rest (a button whose menu is open keeps its pressed fill while the
    // mouse is in the menu): nothing is filled; white text on a dark status
    // bar and for a caption button that keeps its own colours.
    if (!pButton->IsChecked() && !pButton->IsHighlighted() && !pButton->IsFocused() && !pButton->IsDroppedDown()) {
        if (bOnStatusBar) return IsStatusBarDark() ? RGB(255, 255, 255) : QelNoColor;
        if (pButton->IsKindOf(RUNTIME_CLASS(CQelPRibbonCaptionButton)) && pButton->HasOwnColors())
            return RGB(255, 255, 255);
        return QelNoColor;
    }
    CRect rect = pButton->GetRect();
    const CRect rectMenu = pButton->GetMenuRect();
    const BOOL bMenuPart = pButton->HasMenu() && !rectMenu.IsRectEmpty();
    const BOOL bPressed = pButton->IsPressed() || pButton->IsDroppedDown();
    if (!bMenuPart || !pButton->IsMenuAreaHighlighted()) {
        if (bOnStatusBar) return OnFillRibbonStatusBarButton(pDC, pButton);
        CBrush* pBrush = bPressed ? &brHighlightPressed : &brHighlight;
        if (pButton->IsChecked() && !pButton->IsHighlighted()) {
            pBrush = pButton->HasMenu() ? (bPressed ? &brHighlightPressed : &brHighlight) : &brHighlightChecked;
        }
        if (pButton->HasMenu()) rect.DeflateRect(1, 1);
        OnFillHighlightedArea(pDC, rect, pBrush, NULL);
        return bPressed ? m_clrTextOnAccent : QelNoColor;
    }
    const CRect rectCommand = pButton->GetCommandRect();
    CRect rectFramed = rectMenu;
    if (pButton->IsSplit()) {
        OnFillHighlightedArea(pDC, rectMenu, pButton->IsPressed() ? &brHighlightPressed : &brHighlight, NULL);
        rectFramed = rectCommand;
    } else if (bPressed) {
        OnFillHighlightedArea(pDC, rect, &brHighlightPressed, NULL);
        return m_clrTextOnAccent;
    } else {
        OnFillHighlightedArea(pDC, rectCommand, &brHighlight, NULL);
    }
    pDC->Draw3dRect(rectFramed, clrHighlight, clrHighlight);
    return QelNoColor;
}

// Edits: framed in the disabled text, the focus border (lit, open, focused)
// or the control border. Other buttons: a checked one that is lit (or every
// checked one with flat borders) framed by its state.
void CQelPVisualManagerVS2012::OnDrawRibbonButtonBorder(CDC* pDC, CQelPRibbonButton* pButton) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawRibbonButtonBorder(pDC, pButton);
        return;
    }
    if (pDC == NULL || pButton == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    COLORREF clrFrame;
    CRect rect = pButton->GetRect();
    if (CQelPRibbonEdit* pEdit = DYNAMIC_DOWNCAST(CQelPRibbonEdit, pButton)) {
        if (pEdit->IsDisabled()) {
            clrFrame = m_clrTextDisabled;
        } else if (pEdit->IsHighlighted() || pEdit->IsDroppedDown() || pEdit->IsFocused()) {
            clrFrame = m_clrFocusBorder;
        } else {
            clrFrame = m_clrControlBorder;
        }
        rect = pEdit->GetEditBoxRect();
    } else {
        if (!(pButton->IsHighlighted() || m_bFlatRibbonBorders) || !pButton->IsChecked()) return;
        if (pButton->IsDisabled()) {
            clrFrame = gd.clrThemeShadow;
        } else {
            clrFrame = pButton->IsHighlighted() ? clrHighlightPressed : m_clrAccent;
        }
    }
    if (g_bDrawOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, QelNoColor, clrFrame);
    } else {
        pDC->Draw3dRect(rect, clrFrame, clrFrame);
    }
}

COLORREF CQelPVisualManagerVS2012::GetRibbonButtonBackColor(CWnd* pEditWnd, BOOL bHighlighted, BOOL bFlag,
                                                            BOOL bDisabled) {
    if (!IsFlatColorDisplay())
        return CQelPVisualManagerVS2010::GetRibbonButtonBackColor(pEditWnd, bHighlighted, bFlag, bDisabled);
    return bDisabled ? m_clrComboBackDisabled : m_clrComboBack;
}

COLORREF CQelPVisualManagerVS2012::GetRibbonButtonTextColor(CWnd* pEditWnd, BOOL bHighlighted, BOOL bDisabled) {
    if (!IsFlatColorDisplay())
        return CQelPVisualManagerVS2010::GetRibbonButtonTextColor(pEditWnd, bHighlighted, bDisabled);
    if (bDisabled) return m_clrTextDisabled;
    if (IsDarkTheme()) return g_QelGlobalData.clrThemeText;
    return CQelPVisualManagerVS2010::GetRibbonButtonTextColor(pEditWnd, bHighlighted, bDisabled);
}

// ---- Application and default panel buttons ----

// The button 2 pixels taller and 2 narrower: the shadow when disabled, the
// accent highlight while lit, focused or open, else the accent where the
// look has a flat main panel; a focused button framed in the light accent one
// pixel in (its bottom a pixel lower while its menu is closed).
void CQelPVisualManagerVS2012::OnDrawRibbonMainPanelFrame(CDC* pDC, CQelPRibbonButton* pButton) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawRibbonMainPanelFrame(pDC, pButton);
        return;
    }
    if (pDC == NULL || pButton == NULL) return;
    CRect rect = pButton->GetRect();
    rect.top -= 2;
    rect.right -= 2;
    if (pButton->IsDisabled()) {
        pDC->FillSolidRect(rect, g_QelGlobalData.clrThemeShadow);
        return;
    }
    if (pButton->IsHighlighted() || pButton->IsFocused() || pButton->IsDroppedDown()) {
        pDC->FillRect(rect, &m_brAccentHilite);
    } else if (HasFlatMainPanel()) {
        pDC->FillRect(rect, &m_brAccent);
    }
    if (pButton->IsFocused()) {
        CRect rectFocus = rect;
        rectFocus.DeflateRect(1, 1);
        if (!pButton->IsDroppedDown()) rectFocus.bottom++;
        pDC->Draw3dRect(rectFocus, m_clrAccentLight, m_clrAccentLight);
    }
}

// The label centred on one line (upper-cased where the look asks) in near
// white, grey when disabled.
void CQelPVisualManagerVS2012::OnDrawRibbonApplicationButtonText(CDC* pDC, CQelPRibbonButton* pButton) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawRibbonApplicationButtonText(pDC, pButton);
        return;
    }
    if (pDC == NULL || pButton == NULL) return;
    CString strText = pButton->GetText();
    if (QueryElementLook()) strText.MakeUpper();
    const COLORREF clrOld = pDC->SetTextColor(pButton->IsDisabled() ? RGB(128, 128, 128) : RGB(253, 253, 253));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pButton->DoDrawText(pDC, strText, pButton->GetRect(), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
}

// A quick access copy or a one-row panel button: the button fill and its
// image. Otherwise the button less its right pixel in the shadow when open, a
// little lighter while lit; the image box (the large image 10 pixels down, centred, 5 pixels around)
// in the face colour, framed; then the image and text.
void CQelPVisualManagerVS2012::OnDrawRibbonDefaultPanelButton(CDC* pDC, CQelPBaseRibbonElement* pButton) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawRibbonDefaultPanelButton(pDC, pButton);
        return;
    }
    if (pDC == NULL || pButton == NULL) return;
    // A quick access copy and a button of a one-row panel show only their
    // image on the ribbon button fill, without the panel button's image box.
    if (pButton->IsQATMode() || pButton->IsOneRow()) {
        if (CQelPRibbonButton* pRibbonButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, pButton))
            OnFillRibbonButton(pDC, pRibbonButton);
        OnDrawRibbonDefaultPanelButtonImage(pDC, pButton);
        return;
    }
    const BOOL bLit = pButton->IsHighlighted() || pButton->IsDroppedDown();
    FillDefaultPanelButton(pDC, pButton, g_QelGlobalData.clrThemeShadow);
    const COLORREF clrFrame = m_Style == 1 && bLit ? m_clrAccentText : clrMenuBorder;
    FrameDefaultPanelImageBox(pDC, pButton, g_QelGlobalData.clrThemeFace, clrFrame);
    OnDrawRibbonDefaultPanelButtonImage(pDC, pButton);
}

void CQelPVisualManagerVS2012::FillDefaultPanelButton(CDC* pDC, CQelPBaseRibbonElement* pButton, COLORREF clr) {
    CRect rect = pButton->GetRect();
    rect.right--;
    if (pButton->IsDroppedDown()) {
        pDC->FillSolidRect(rect, clr);
    } else if (pButton->IsHighlighted() || pButton->IsFocused()) {
        pDC->FillSolidRect(rect, CQelPDrawManager::ScaleColorPercent(clr, 103));
    }
}

void CQelPVisualManagerVS2012::FrameDefaultPanelImageBox(CDC* pDC, CQelPBaseRibbonElement* pButton, COLORREF clrFill,
                                                         COLORREF clrFrame) {
    const CRect rect = pButton->GetRect();
    const CSize sizeImage = pButton->GetImageSize(FALSE);
    CRect rectBox(CPoint((rect.left + rect.right) / 2 - sizeImage.cx / 2, rect.top + 10), sizeImage);
    rectBox.InflateRect(5, 5);
    pDC->FillSolidRect(rectBox, clrFill);
    pDC->Draw3dRect(rectBox, clrFrame, clrFrame);
}

// ---- Scroll and launch buttons, slider, progress bar, arrows ----

// The button a pixel taller: the highlight while lit, else the face; the
// arrow of the scroll direction (left and right exchanged right to left);
// framed in the lit accent or the menu border.
void CQelPVisualManagerVS2012::OnDrawRibbonCategoryScroll(CDC* pDC, CQelPBaseRibbonElement* pScroll) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawRibbonCategoryScroll(pDC, pScroll);
        return;
    }
    if (pDC == NULL || pScroll == NULL) return;
    CRect rect = pScroll->GetRect();
    rect.bottom++;
    const BOOL bHot = pScroll->IsHighlighted();
    if (bHot) {
        OnFillHighlightedArea(pDC, rect, &brHighlight, NULL);
    } else {
        pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    }
    const int nGlyph = QelBaseLook::RibbonCategoryScrollGlyph(pScroll);
    CQelPMenuImages::DrawCentered(pDC, nGlyph, rect, CQelPMenuImages::ImageBlack);
    const COLORREF clrFrame = bHot ? m_clrAccentHilite : clrMenuBorder;
    pDC->Draw3dRect(rect, clrFrame, clrFrame);
}

// The button fill, the launch glyph (dark grey in a dark look or grey when
// disabled, readable on the pressed fill, the lit black while lit), then the
// border.
void CQelPVisualManagerVS2012::OnDrawRibbonLaunchButton(CDC* pDC, CQelPBaseRibbonElement* pButton,
                                                        CQelPRibbonPanel* pPanel) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawRibbonLaunchButton(pDC, pButton, pPanel);
        return;
    }
    CQelPRibbonButton* pRibbonButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, pButton);
    if (pDC == NULL || pRibbonButton == NULL) return;
    OnFillRibbonButton(pDC, pRibbonButton);
    int nVariant = CQelPMenuImages::ImageBlack;
    if (pButton->IsDisabled()) {
        nVariant = IsDarkTheme() ? CQelPMenuImages::ImageDkGray : CQelPMenuImages::ImageLtGray;
    } else if ((pButton->IsHighlighted() && pButton->IsPressed()) || pButton->IsDroppedDown()) {
        nVariant = CQelPMenuImages::GetStateByColor(clrHighlightPressed, TRUE);
    } else if (pButton->IsHighlighted()) {
        nVariant = CQelPMenuImages::ImageBlack2;
    }
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdLaunchArrow, pButton->GetRect(), nVariant);
    OnDrawRibbonButtonBorder(pDC, pRibbonButton);
}

CSize CQelPVisualManagerVS2012::GetRibbonButtonsGroupMargin() {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetRibbonButtonsGroupMargin();
    return CSize(0, 0);
}

int CQelPVisualManagerVS2012::GetRibbonPanelMenuBorderSize(CQelPRibbonPanelMenu* pMenu) {
    if (IsFlatColorDisplay() && pMenu != NULL && pMenu->IsBorderless()) return 0;
    return CQelPVisualManagerVS2010::GetRibbonPanelMenuBorderSize(pMenu);
}

BOOL CQelPVisualManagerVS2012::UseIconImageInBackstage() {
    return IsFlatColorDisplay() && CQelPDrawManager::IsLightColor(GetRibbonTextColor());
}

COLORREF CQelPVisualManagerVS2012::OnDrawRibbonButtonsGroup(CDC* pDC, CQelPBaseRibbonElement* pGroup, CRect rect) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::OnDrawRibbonButtonsGroup(pDC, pGroup, rect);
    return QelNoColor;
}

// A minus (zoom out) or plus (zoom in) sign ScaleByDPI(7) long in two-pixel
// strokes, centred, in the check text colour of the state; no circle.
void CQelPVisualManagerVS2012::OnDrawRibbonSliderZoomButton(CDC* pDC, CQelPBaseRibbonElement* pSlider, CRect rect,
                                                            BOOL bZoomOut, BOOL bHighlighted, BOOL bPressed,
                                                            BOOL bDisabled) {
    if (!IsFlatColorDisplay() || pDC == NULL) {
        CQelPVisualManagerVS2010::OnDrawRibbonSliderZoomButton(pDC, pSlider, rect, bZoomOut, bHighlighted, bPressed,
                                                               bDisabled);
        return;
    }
    COLORREF clrText = QelNoColor, clrBack = QelNoColor;
    GetRibbonCheckColors(pSlider, bHighlighted, bPressed, bDisabled, clrText, clrBack);
    const int nLength = g_QelGlobalUtils.ScaleByDPI(7);
    const CPoint pt = rect.CenterPoint();
    const int x1 = pt.x - nLength / 2, y1 = pt.y - nLength / 2;
    CQelPDrawManager dm(*pDC);
    dm.DrawLine(x1, pt.y - 1, x1 + nLength - 1, pt.y - 1, clrText);
    dm.DrawLine(x1, pt.y, x1 + nLength - 1, pt.y, clrText);
    if (!bZoomOut) {
        dm.DrawLine(pt.x - 1, y1, pt.x - 1, y1 + nLength - 1, clrText);
        dm.DrawLine(pt.x, y1, pt.x, y1 + nLength - 1, clrText);
    }
}

// The slider control's channel: a line through its middle, upright for a
// vertical slider (style bit 2 outside the quick access toolbar, whose copy
// lies flat), disabled or not: a disabled vertical slider drawn with a
// channel across it would be plainly wrong.
void CQelPVisualManagerVS2012::OnDrawRibbonSliderChannel(CDC* pDC, CQelPBaseRibbonElement* pSlider, CRect rect) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawRibbonSliderChannel(pDC, pSlider, rect);
        return;
    }
    CQelPRibbonSlider* pRibbonSlider = DYNAMIC_DOWNCAST(CQelPRibbonSlider, pSlider);
    const BOOL bVert = pRibbonSlider != NULL && pRibbonSlider->IsVert();
    OnDrawSliderChannel(pDC, NULL, bVert, rect, g_bDrawOnGlass);
}

void CQelPVisualManagerVS2012::OnDrawRibbonSliderThumb(CDC* pDC, CQelPBaseRibbonElement* pSlider, CRect rect) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawRibbonSliderThumb(pDC, pSlider, rect);
        return;
    }
    if (pSlider == NULL) return;
    CQelPRibbonSlider* pRibbonSlider = DYNAMIC_DOWNCAST(CQelPRibbonSlider, pSlider);
    OnDrawSliderThumb(pDC, NULL, rect, pSlider->IsHighlighted(), pSlider->IsPressed(), pSlider->IsDisabled(),
                      pRibbonSlider != NULL && pRibbonSlider->IsVert(), FALSE, FALSE, g_bDrawOnGlass);
}

// On the status bar or in a dark look the bar in the light accent first; the
// chunk a pixel in, in the accent; framed in the hilite colour on the status
// bar, else the dark shadow.
void CQelPVisualManagerVS2012::OnDrawRibbonProgressBar(CDC* pDC, CQelPBaseRibbonElement* pProgress, CRect rectProgress,
                                                       CRect rectChunk, BOOL bInfiniteMode) {
    if (!IsFlatColorDisplay() || pDC == NULL) {
        CQelPVisualManagerVS2010::OnDrawRibbonProgressBar(pDC, pProgress, rectProgress, rectChunk, bInfiniteMode);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bOnStatusBar = IsOnStatusBar(pProgress);
    const COLORREF clrFrame = bOnStatusBar ? gd.clrThemeHilite : gd.clrBtnDkShadow;
    CQelPDrawManager dm(*pDC);
    if (bOnStatusBar || IsDarkTheme()) {
        if (g_bDrawOnGlass) {
            dm.DrawRect(rectProgress, m_clrAccentLight, QelNoColor);
        } else {
            pDC->FillSolidRect(rectProgress, m_clrAccentLight);
        }
    }
    if (!rectChunk.IsRectEmpty()) {
        rectChunk.DeflateRect(1, 1);
        if (g_bDrawOnGlass) {
            dm.DrawRect(rectChunk, m_clrAccent, QelNoColor);
        } else {
            pDC->FillSolidRect(rectChunk, m_clrAccent);
        }
    }
    if (g_bDrawOnGlass) {
        dm.DrawRect(rectProgress, QelNoColor, clrFrame);
    } else {
        pDC->Draw3dRect(rectProgress, clrFrame, clrFrame);
    }
}

// Links on a dark status bar in shades of its colour (or of the highlight
// without one); other links in the accent shades. Disabled links, and every
// link while the status bar is light, take the VS2010 colours.
COLORREF CQelPVisualManagerVS2012::GetRibbonLinkTextColor(CQelPBaseRibbonElement* pLink, BOOL bHighlighted,
                                                          BOOL bDisabled) {
    if (!IsFlatColorDisplay() || bDisabled || !IsStatusBarDark())
        return CQelPVisualManagerVS2010::GetRibbonLinkTextColor(pLink, bHighlighted, bDisabled);
    const BOOL bDark = IsDarkTheme();
    if (IsOnStatusBar(pLink)) {
        const COLORREF s = m_clrStatusBar;
        if (s != QelNoColor) {
            const COLORREF clr = CQelPDrawManager::SetColorLightness(s, 0.97);
            return bHighlighted ? CQelPDrawManager::DarkenColor(clr, 0.1) : clr;
        }
        if (!bDark) return bHighlighted ? m_clrAccentLight : clrHighlight;
        if (bHighlighted) return clrHighlight;
        return m_clrAccentText;
    }
    if (bDark && bHighlighted) return m_clrAccent;
    if (!bDark && !bHighlighted) return m_clrAccentHilite;
    return m_clrAccentText;
}

int CQelPVisualManagerVS2012::GetRibbonCategoryTabExtraHeight() {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetRibbonCategoryTabExtraHeight();
    return 3;
}

// Glyph 37 (flag set) or 36 in the element's rectangle: light grey when
// disabled, white while pressed and lit, the lit black while lit, else black.
void CQelPVisualManagerVS2012::OnDrawRibbonPanelMenuArrow(CDC* pDC, CQelPBaseRibbonElement* pElement, BOOL bFlag) {
    if (!IsFlatColorDisplay() || pDC == NULL || pElement == NULL) {
        CQelPVisualManagerVS2010::OnDrawRibbonPanelMenuArrow(pDC, pElement, bFlag);
        return;
    }
    int nVariant = CQelPMenuImages::ImageBlack;
    if (pElement->IsDisabled()) {
        nVariant = CQelPMenuImages::ImageLtGray;
    } else if (pElement->IsHighlighted()) {
        nVariant = pElement->IsPressed() ? CQelPMenuImages::ImageWhite : CQelPMenuImages::ImageBlack2;
    }
    CQelPMenuImages::DrawCentered(pDC, bFlag ? CQelPMenuImages::IdChevronDown : CQelPMenuImages::IdChevronUp,
                                  pElement->GetRect(), nVariant);
}

// The glyph once, without the base look's shadow copy: dark grey in a dark
// look or light grey when disabled; white while the element is lit; on the
// pressed colour while it is pressed with its menu or dropped down; else
// black.
void CQelPVisualManagerVS2012::OnDrawRibbonMenuArrow(CDC* pDC, CQelPBaseRibbonElement* pElement, int nImage,
                                                     CRect rect) {
    if (!IsFlatColorDisplay() || pDC == NULL || pElement == NULL) {
        CQelPVisualManagerVS2010::OnDrawRibbonMenuArrow(pDC, pElement, nImage, rect);
        return;
    }
    int nVariant = CQelPMenuImages::ImageBlack;
    if (pElement->IsDisabled()) {
        nVariant = IsDarkTheme() ? CQelPMenuImages::ImageDkGray : CQelPMenuImages::ImageLtGray;
    } else if (pElement->IsHighlighted()) {
        nVariant = CQelPMenuImages::ImageWhite;
    } else if ((pElement->IsPressed() && pElement->HasMenu()) || pElement->IsDroppedDown()) {
        nVariant = CQelPMenuImages::GetStateByColor(clrHighlightPressed, TRUE);
    }
    CQelPMenuImages::DrawCentered(pDC, nImage, rect, nVariant);
}
