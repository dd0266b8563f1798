// CQelPVisualManager2016: the ribbon in the colourful, dark-grey and black
// styles under the flat-colour condition: the background, panel captions,
// caption text, buttons-group margins, check box and label colours, which
// image sets the quick access toolbar and the tab row show, gallery frames,
// status-bar buttons and check boxes in grey shades, the panel menu bar, the
// image strips whose white turns to a light accent in the colourful style,
// the backstage texts, and the caption band: category tabs and context tabs
// on it, caption buttons, tab-row elements and quick access buttons in the
// caption-button shades (the close button red in every style), tab-row edits
// in the band's colours; categories in popups, check colours, the slider's
// channel line, status-bar links and menu arrows. The white style and low
// colour keep the 2013 rows.
#include "CQelPBaseRibbonElement.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPRibbonBackstageView.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonEdit.h"
#include "CQelPRibbonEditCtrl.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonSlider.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPRibbonTab.h"
#include "CQelPToolBarImages.h"
#include "CQelPVisualManager2016.h"
#include "QelGlobalData.h"
#include "QelLookStyles.h"
#include "QelNoColor.h"

void CQelPVisualManager2016::AdaptRibbonImageStrip(CQelPToolBarImages* pSource, CQelPToolBarImages* pTarget) {
    if (!IsFlatColorDisplay() || m_Style2016 != Qel2016Colorful || pSource == NULL || pTarget == NULL) return;
    pSource->CopyTo(*pTarget);
    pTarget->RecolorImages(RGB(255, 255, 255), CQelPDrawManager::LightenColor(m_clrAccent, 0.05), FALSE);
}

COLORREF CQelPVisualManager2016::OnFillRibbonBackground(CDC* pDC, CWnd* pWnd, CRect rect) {
    if (!IsFlat2016() || (m_Style2016 != Qel2016DarkGray && m_Style2016 != Qel2016Black))
        return CQelPVisualManager2013::OnFillRibbonBackground(pDC, pWnd, rect);
    if (pDC != NULL) {
        CBrush brush(m_Style2016 == Qel2016DarkGray ? g_QelGlobalData.clrThemeText : m_clrCaptionBack);
        pDC->FillRect(rect, &brush);
    }
    return GetRibbonTextColor();
}

// The colourful style writes panel captions in mid grey without a fill.
COLORREF CQelPVisualManager2016::OnFillRibbonPanelCaption(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectCaption) {
    if (IsFlat2016() && m_Style2016 == Qel2016Colorful) return RGB(102, 102, 102);
    return CQelPVisualManagerVS2012::OnFillRibbonPanelCaption(pDC, pPanel, rectCaption);
}

// On the band: white while active, the face colour while not; with the
// backstage view shown in the colourful style the caption stands on the
// light backstage and takes the theme text.
COLORREF CQelPVisualManager2016::GetRibbonCaptionTextColor(CQelPRibbonBar* pBar, BOOL bActive) {
    if (!IsFlat2016()) return CQelPVisualManager2013::GetRibbonCaptionTextColor(pBar, bActive);
    if (m_Style2016 == Qel2016Colorful && pBar != NULL && pBar->IsBackstageViewShown())
        return g_QelGlobalData.clrThemeText;
    return bActive ? RGB(255, 255, 255) : g_QelGlobalData.clrThemeFace;
}

CSize CQelPVisualManager2016::GetRibbonButtonsGroupMargin() { return CSize(2, 4); }

COLORREF CQelPVisualManager2016::GetRibbonCheckBoxTextColor(BOOL bDisabled) {
    if (!IsFlat2016() || (m_Style2016 == Qel2016Colorful && !m_bRibbonEffects))
        return CQelPVisualManager2013::GetRibbonCheckBoxTextColor(bDisabled);
    if (!bDisabled) return g_QelGlobalData.clrBtnHilite;
    return m_Style2016 == Qel2016DarkGray ? g_QelGlobalData.clrThemeLight : clrHighlightPressed;
}

BOOL CQelPVisualManager2016::UseIconImageInQAT() {
    if (!IsFlat2016()) return FALSE;
    return m_Style2016 != Qel2016Colorful || m_bRibbonEffects;
}

BOOL CQelPVisualManager2016::UseIconImageOnTabRow() { return IsFlat2016(); }

void CQelPVisualManager2016::OnDrawRibbonPaletteBorder(CDC* pDC, CQelPBaseRibbonElement* pPalette, CRect rect) {
    if (!IsFlat2016() || pDC == NULL) {
        CQelPVisualManager2013::OnDrawRibbonPaletteBorder(pDC, pPalette, rect);
        return;
    }
    pDC->FillRect(rect, &m_brControlBack);
    pDC->Draw3dRect(rect, m_clrPaletteBorder, m_clrPaletteBorder);
}

void CQelPVisualManager2016::FillGreyStatusElement(CDC* pDC, CQelPBaseRibbonElement* pElement) {
    if (pDC == NULL || pElement == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    if (pElement->IsHighlighted()) {
        pDC->FillSolidRect(pElement->GetRect(), pElement->IsPressed() ? gd.clrThemeDkShadow : gd.clrThemeShadow);
    } else if (pElement->IsChecked()) {
        pDC->FillSolidRect(pElement->GetRect(), gd.clrThemeShadow);
    }
}

COLORREF CQelPVisualManager2016::GreyStatusTextColor() const {
    return m_Style2016 == Qel2016Colorful || m_Style2016 == Qel2016Black ? g_QelGlobalData.clrThemeText : clrMenuLight;
}

// Without a status-bar colour: grey shades by state; the answer the theme
// text (the disabled text colour for a disabled element).
COLORREF CQelPVisualManager2016::OnDrawRibbonCheckBoxFrame(CDC* pDC, CQelPBaseRibbonElement* pCheckBox, CRect rect,
                                                           BOOL bChecked) {
    if (!IsFlat2016() || m_clrStatusBar != QelNoColor || pCheckBox == NULL)
        return CQelPVisualManager2013::OnDrawRibbonCheckBoxFrame(pDC, pCheckBox, rect, bChecked);
    FillGreyStatusElement(pDC, pCheckBox);
    return pCheckBox->IsDisabled() ? m_clrTextDisabled : GreyStatusTextColor();
}

// As the check boxes; a disabled button answers as an enabled one.
COLORREF CQelPVisualManager2016::OnFillRibbonStatusBarButton(CDC* pDC, CQelPBaseRibbonElement* pButton) {
    if (!IsFlat2016() || m_clrStatusBar != QelNoColor || pButton == NULL)
        return CQelPVisualManager2013::OnFillRibbonStatusBarButton(pDC, pButton);
    FillGreyStatusElement(pDC, pButton);
    return GreyStatusTextColor();
}

void CQelPVisualManager2016::OnFillRibbonPanelBackground(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rect) {
    if (IsFlat2016() && m_Style2016 == Qel2016DarkGray && !m_bRibbonEffects) {
        if (pDC != NULL) pDC->FillRect(rect, &m_brDlgBack);
        return;
    }
    if (IsFlat2016()) return;
    CQelPVisualManager2013::OnFillRibbonPanelBackground(pDC, pPanel, rect);
}

void CQelPVisualManager2016::OnFillRibbonPanelMenuBarBackground(CDC* pDC, CWnd* pBar, CRect rect) {
    if (!IsFlat2016() || m_Style2016 != Qel2016Colorful || pDC == NULL) {
        CQelPVisualManager2013::OnFillRibbonPanelMenuBarBackground(pDC, pBar, rect);
        return;
    }
    pDC->FillSolidRect(rect, clrMenuLight);
}

COLORREF CQelPVisualManager2016::GetRibbonLabelTextColor(CQelPBaseRibbonElement* pLabel) {
    if (!IsFlat2016()) return CQelPVisualManager2013::GetRibbonLabelTextColor(pLabel);
    return m_Style2016 == Qel2016Colorful || m_Style2016 == Qel2016Black ? g_QelGlobalData.clrThemeText : clrMenuLight;
}

// Glyph 37 (flag set) or 36 in the element's rectangle: light grey when
// disabled or pressed and lit, else white.
void CQelPVisualManager2016::OnDrawRibbonPanelMenuArrow(CDC* pDC, CQelPBaseRibbonElement* pElement, BOOL bFlag) {
    if (!IsFlat2016() || pDC == NULL || pElement == NULL) {
        CQelPVisualManager2013::OnDrawRibbonPanelMenuArrow(pDC, pElement, bFlag);
        return;
    }
    const BOOL bDim = pElement->IsDisabled() || (pElement->IsPressed() && pElement->IsHighlighted());
    CQelPMenuImages::DrawCentered(pDC, bFlag ? CQelPMenuImages::IdChevronDown : CQelPMenuImages::IdChevronUp,
                                  pElement->GetRect(),
                                  bDim ? CQelPMenuImages::ImageLtGray : CQelPMenuImages::ImageWhite);
}

COLORREF CQelPVisualManager2016::GetBackstageTextColor() {
    if (IsFlat2016() && m_Style2016 == Qel2016DarkGray) return RGB(240, 240, 240);
    return CQelPVisualManager2013::GetBackstageTextColor();
}

COLORREF CQelPVisualManager2016::GetBackstageLargeLabelTextColor() {
    if (IsFlat2016() && m_Style2016 == Qel2016DarkGray) return RGB(240, 240, 240);
    return CQelPVisualManager2013::GetBackstageLargeLabelTextColor();
}

// ---- The caption band: tabs, tab-row elements and context tabs ----

namespace {

// The ribbon element that owns the edit window, or NULL.
CQelPRibbonEdit* EditOwner(CWnd* pEditWnd) {
    CQelPRibbonEditCtrl* pCtrl = DYNAMIC_DOWNCAST(CQelPRibbonEditCtrl, pEditWnd);
    return pCtrl != NULL ? &pCtrl->GetOwnerRibbonEdit() : NULL;
}

BOOL IsBackstageShown(const CQelPBaseRibbonElement* pElement) {
    CQelPRibbonBar* pBar = pElement != NULL ? pElement->GetRibbonBar() : NULL;
    return pBar != NULL && pBar->IsBackstageViewShown();
}

}  // namespace

// The VS2012 tab, then on the band: an inactive tab lit in the accent
// highlight (top and right 2 pixels in), idle tabs in white; an active tab
// with a context colour answers that colour darkened by half (lightened in
// the black style).
COLORREF CQelPVisualManager2016::OnDrawRibbonCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, BOOL bIsActive) {
    COLORREF clrText = CQelPVisualManager2013::OnDrawRibbonCategoryTab(pDC, pTab, bIsActive);
    if (!IsFlat2016() || pTab == NULL) return clrText;
    CQelPRibbonCategory* pCategory = pTab->GetParentCategory();
    CQelPRibbonBar* pBar = pCategory != NULL ? pCategory->GetParentRibbonBar() : NULL;
    const BOOL bMinimized = pBar != NULL && pBar->IsMinimized();
    const BOOL bBlack = m_Style2016 == Qel2016Black;
    if (!bIsActive || (bMinimized && !pTab->IsDroppedDown())) {
        if (pTab->IsHighlighted()) {
            if (pDC != NULL) {
                CRect rect = pTab->GetRect();
                rect.top += 2;
                rect.right -= 2;
                pDC->FillRect(rect, bBlack ? &brHighlight : &m_brAccentHilite);
            }
            return m_Style2016 == Qel2016Colorful ? m_clrAccentLight : RGB(255, 255, 255);
        }
        if (bMinimized && pTab->IsFocused()) return bBlack ? RGB(255, 255, 255) : m_clrAccentText;
        return bBlack ? RGB(180, 180, 180) : RGB(255, 255, 255);
    }
    const COLORREF clrContext =
        pCategory != NULL ? GetRibbonContextCategoryColor(pCategory->GetContextColor()) : QelNoColor;
    if (clrContext == QelNoColor) {
        if (clrText == m_clrAccentText && m_Style2016 == Qel2016DarkGray) return g_QelGlobalData.clrThemeText;
        if (clrText == m_clrAccentText && bBlack) return RGB(255, 255, 255);
        return clrText;
    }
    if (bBlack && !pTab->IsFocused()) return CQelPDrawManager::LightenColor(clrContext, 0.5);
    return CQelPDrawManager::DarkenColor(clrContext, 0.5);
}

// A context tab reaches down to the tab row's bottom in the band's darker
// shade (the dialog colour in the black style) under a 4-pixel band of its
// colour lightened; the answer that light colour.
COLORREF CQelPVisualManager2016::OnDrawRibbonContextCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, CRect rect,
                                                                int nColorIndex) {
    if (!IsFlat2016()) return CQelPVisualManager2013::OnDrawRibbonContextCategoryTab(pDC, pTab, rect, nColorIndex);
    const COLORREF clr = GetRibbonContextCategoryColor(nColorIndex);
    if (clr == QelNoColor) return g_QelGlobalData.clrThemeText;
    const COLORREF clrBand = CQelPDrawManager::LightenColor(clr, 0.1);
    if (pDC != NULL) {
        CQelPRibbonCategory* pCategory = pTab != NULL ? pTab->GetParentCategory() : NULL;
        CQelPRibbonBar* pBar = pCategory != NULL ? pCategory->GetParentRibbonBar() : NULL;
        CRect rectFill = rect;
        if (pBar != NULL) rectFill.bottom += pBar->GetTabRowHeight();
        pDC->FillSolidRect(rectFill, m_Style2016 == Qel2016Black
                                         ? m_clrDlgBack
                                         : CQelPDrawManager::DarkenColor(m_clrCaptionBack, 0.1));
        CRect rectBand = rectFill;
        rectBand.bottom = rectBand.top + g_QelGlobalUtils.ScaleByDPI(4);
        pDC->FillSolidRect(rectBand, clrBand);
    }
    return clrBand;
}

// The close caption button lit in red in every style; edits, caption
// buttons and quick access buttons on the band in the caption-button
// shades; everything else as the VS2012 look fills it.
COLORREF CQelPVisualManager2016::OnFillRibbonButton(CDC* pDC, CQelPRibbonButton* pButton) {
    if (!IsFlatColorDisplay() || pButton == NULL) return CQelPVisualManager2013::OnFillRibbonButton(pDC, pButton);
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bCaptionButton = pButton->IsCaptionButton();
    if (bCaptionButton && pButton->GetID() == SC_CLOSE && pButton->IsHighlighted()) {
        if (pDC != NULL) pDC->FillRect(pButton->GetRect(), pButton->IsPressed() ? &m_brClosePressed : &m_brCloseHot);
        return RGB(255, 255, 255);
    }
    const BOOL bWhite = m_Style2016 == Qel2016White;
    if (CQelPRibbonEdit* pEdit = DYNAMIC_DOWNCAST(CQelPRibbonEdit, pButton)) {
        if (!pEdit->IsTabElement()) return CQelPVisualManager2013::OnFillRibbonButton(pDC, pButton);
        const BOOL bLit = pEdit->IsFocused() || pEdit->IsHighlighted();
        if (bWhite) {
            if (pDC != NULL) pDC->FillSolidRect(pEdit->GetRect(), bLit ? gd.clrThemeShadow : gd.clrThemeFace);
            return gd.clrThemeText;
        }
        if (pDC != NULL) pDC->FillRect(pEdit->GetRect(), bLit ? &m_brCaptionButtonPressed : &m_brCaptionBack);
        return RGB(255, 255, 255);
    }
    if (bWhite || (m_Style2016 == Qel2016Colorful && IsBackstageShown(pButton)))
        return CQelPVisualManager2013::OnFillRibbonButton(pDC, pButton);
    const BOOL bQuickAccess = pButton->IsQATMode() && (m_bRibbonEffects || m_Style2016 == Qel2016Colorful) &&
                              pButton->GetParentMenuBar() == NULL;
    if (!bCaptionButton && !pButton->IsTabElement() && !bQuickAccess)
        return CQelPVisualManager2013::OnFillRibbonButton(pDC, pButton);

    const BOOL bLit =
        ((pButton->IsHighlighted() || pButton->IsDroppedDown()) && !pButton->IsDisabled()) || pButton->IsFocused();
    const BOOL bPressed = pButton->IsPressed() || pButton->IsDroppedDown();
    CRect rectMenu = pButton->IsSplit() ? pButton->GetMenuRect() : CRect(0, 0, 0, 0);
    CRect rectCommand = pButton->GetCommandRect();
    if (pDC != NULL) {
        if (!rectMenu.IsRectEmpty() && pButton->GetLocationInGroup() != 0) {
            rectMenu.DeflateRect(0, 1, 1, 1);
            rectCommand.DeflateRect(1, 1, 0, 1);
        }
        if (!bLit || rectMenu.IsRectEmpty()) {
            if (bLit) {
                pDC->FillRect(pButton->GetRect(), bPressed ? &m_brCaptionButtonPressed : &m_brCaptionButtonHot);
            } else if (pButton->IsChecked()) {
                pDC->FillRect(pButton->GetRect(), &m_brCaptionButtonHot);
            }
        } else if (pButton->IsMenuAreaHighlighted()) {
            pDC->FillRect(rectCommand, pButton->IsPressed() ? &m_brCaptionButtonPressed : &m_brCaptionButtonHot);
            pDC->Draw3dRect(rectMenu, m_clrCaptionButtonHot, m_clrCaptionButtonHot);
        } else if (bPressed) {
            pDC->FillRect(pButton->GetRect(), &m_brCaptionButtonPressed);
        } else {
            pDC->FillRect(rectMenu, &m_brCaptionButtonHot);
            pDC->Draw3dRect(rectCommand, m_clrCaptionButtonHot, m_clrCaptionButtonHot);
        }
    }
    if (bCaptionButton || pButton->IsTabElement()) {
        if (!pButton->IsDisabled()) return gd.clrBtnHilite;
        return m_Style2016 == Qel2016DarkGray ? gd.clrThemeLight : clrHighlightPressed;
    }
    return GetRibbonCheckBoxTextColor(pButton->IsDisabled());
}

// A ribbon edit on the tab row keeps no border.
void CQelPVisualManager2016::OnDrawRibbonButtonBorder(CDC* pDC, CQelPRibbonButton* pButton) {
    if (IsFlatColorDisplay() && pButton != NULL && pButton->IsTabElement() &&
        pButton->IsKindOf(RUNTIME_CLASS(CQelPRibbonEdit)))
        return;
    CQelPVisualManager2013::OnDrawRibbonButtonBorder(pDC, pButton);
}

// The edit window of a tab-row edit sits on the band: its background the
// band (pressed shade while lit), its text white, its prompt light grey.
COLORREF CQelPVisualManager2016::GetRibbonButtonBackColor(CWnd* pEditWnd, BOOL bHighlighted, BOOL bFlag,
                                                          BOOL bDisabled) {
    CQelPRibbonEdit* pOwner = EditOwner(pEditWnd);
    if (!IsFlatColorDisplay() || pOwner == NULL || !pOwner->IsTabElement())
        return CQelPVisualManager2013::GetRibbonButtonBackColor(pEditWnd, bHighlighted, bFlag, bDisabled);
    const BOOL bLit = pOwner->IsFocused() || bHighlighted;
    if (m_Style2016 == Qel2016White) return bLit ? g_QelGlobalData.clrThemeShadow : g_QelGlobalData.clrThemeFace;
    return bLit ? m_clrCaptionButtonPressed : m_clrCaptionBack;
}

COLORREF CQelPVisualManager2016::GetRibbonButtonTextColor(CWnd* pEditWnd, BOOL bHighlighted, BOOL bDisabled) {
    if (!IsFlatColorDisplay())
        return CQelPVisualManager2013::GetRibbonButtonTextColor(pEditWnd, bHighlighted, bDisabled);
    if (pEditWnd == NULL) {
        if (m_Style2016 == Qel2016Colorful && m_bRibbonEffects)
            return bDisabled ? m_clrTextDisabled : g_QelGlobalData.clrThemeText;
        return CQelPVisualManager2013::GetRibbonButtonTextColor(pEditWnd, bHighlighted, bDisabled);
    }
    if (bDisabled) return m_clrTextDisabled;
    CQelPRibbonEdit* pOwner = EditOwner(pEditWnd);
    return pOwner != NULL && pOwner->IsTabElement() ? RGB(255, 255, 255) : g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManager2016::GetRibbonEditPromptColor(CWnd* pEditWnd, BOOL bHighlighted, BOOL bDisabled) {
    CQelPRibbonEdit* pOwner = EditOwner(pEditWnd);
    if (IsFlatColorDisplay() && pOwner != NULL && pOwner->IsTabElement()) return RGB(192, 192, 192);
    return CQelPVisualManager2013::GetRibbonEditPromptColor(pEditWnd, bHighlighted, bDisabled);
}

// ---- Application and default panel buttons, the caption text ----

// Always the VS2012 button (the 2013 look's dark fill is not used).
void CQelPVisualManager2016::OnDrawRibbonMainPanelFrame(CDC* pDC, CQelPRibbonButton* pButton) {
    CQelPVisualManagerVS2012::OnDrawRibbonMainPanelFrame(pDC, pButton);
}

// The button in the style's shade (the shadow in the colourful style, the
// light colour in the others), the image box lighter while lit.
void CQelPVisualManager2016::OnDrawRibbonDefaultPanelButton(CDC* pDC, CQelPBaseRibbonElement* pButton) {
    if (!IsFlat2016() || pDC == NULL || pButton == NULL) {
        CQelPVisualManager2013::OnDrawRibbonDefaultPanelButton(pDC, pButton);
        return;
    }
    // A quick access copy, or a button of a one-row panel (sized and drawn
    // as such a copy), is filled as a ribbon button and shows only its image.
    if (pButton->IsQATMode() || pButton->IsOneRow()) {
        if (CQelPRibbonButton* pRibbonButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, pButton))
            OnFillRibbonButton(pDC, pRibbonButton);
        OnDrawRibbonDefaultPanelButtonImage(pDC, pButton);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    FillDefaultPanelButton(pDC, pButton, m_Style2016 == Qel2016Colorful ? gd.clrThemeShadow : gd.clrThemeLight);
    const BOOL bLit = pButton->IsHighlighted() || pButton->IsDroppedDown();
    COLORREF clrFill, clrFrame = clrMenuBorder;
    if (m_Style2016 == Qel2016Colorful) {
        clrFill = bLit ? gd.clrThemeLight : gd.clrThemeHilite;
    } else if (m_Style2016 == Qel2016Black) {
        clrFill = bLit ? m_clrControlBack : m_clrDlgBack;
    } else {
        clrFill = bLit ? CQelPDrawManager::LightenColor(gd.clrThemeLight, 0.1) : gd.clrThemeHilite;
        if (m_Style2016 == Qel2016DarkGray) clrFrame = gd.clrThemeShadow;
    }
    FrameDefaultPanelImageBox(pDC, pButton, clrFill, clrFrame);
    OnDrawRibbonDefaultPanelButtonImage(pDC, pButton);
}

// ---- Popup categories, check colours, slider channel, links and arrows ----

namespace {

BOOL IsOnRibbonStatusBar(const CQelPBaseRibbonElement* pElement) {
    CWnd* pBar = pElement != NULL ? pElement->GetParentRibbonBar() : NULL;
    return pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonStatusBar));
}

}  // namespace

// The dark-grey style fills a category shown in a popup in the menu colour.
void CQelPVisualManager2016::OnDrawRibbonCategoryInMenu(CDC* pDC, CQelPRibbonCategory* pCategory, CRect rectCategory) {
    if (!IsFlat2016() || m_Style2016 != Qel2016DarkGray || pDC == NULL) {
        CQelPVisualManager::OnDrawRibbonCategoryInMenu(pDC, pCategory, rectCategory);
        return;
    }
    pDC->FillSolidRect(rectCategory, clrMenuLight);
}

// The VS2012 colours, then by style and place: the highlight fill while hot;
// quick access elements (with ribbon effects) and others in their shades.
void CQelPVisualManager2016::GetRibbonCheckColors(CQelPBaseRibbonElement* pElement, BOOL bHighlighted, BOOL bPressed,
                                                  BOOL bDisabled, COLORREF& clrFrame, COLORREF& clrFill) {
    CQelPVisualManager2013::GetRibbonCheckColors(pElement, bHighlighted, bPressed, bDisabled, clrFrame, clrFill);
    const BOOL bOnStatusBar = IsOnRibbonStatusBar(pElement);
    if (!IsFlat2016() || (bOnStatusBar && m_clrStatusBar != QelNoColor)) return;
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bHot = bHighlighted || bPressed;
    if (bHot) clrFill = clrHighlight;
    if (pElement != NULL && pElement->IsQATMode() && m_bRibbonEffects) {
        if (m_Style2016 == Qel2016Colorful) {
            clrFrame = bHot ? gd.clrBtnHilite : gd.clrThemeShadow;
        } else {
            clrFrame = clrFill = bHot ? m_clrAccentLight : gd.clrThemeFace;
        }
        return;
    }
    if (m_Style2016 == Qel2016Colorful) {
        clrFrame = bHot ? gd.clrThemeText : gd.clrThemeDkShadow;
    } else if (m_Style2016 == Qel2016Black) {
        clrFrame = clrFill = bHot ? m_clrAccentText : gd.clrThemeText;
    } else if (bOnStatusBar) {
        clrFrame = clrFill = bHot ? m_clrAccentLight : gd.clrThemeFace;
    } else {
        clrFrame = clrFill = bHot ? m_clrAccent : gd.clrThemeDkShadow;
    }
}

// The dark-grey and black styles draw the channel as one line through the
// middle (vertical for a vertical slider off the quick access toolbar).
void CQelPVisualManager2016::OnDrawRibbonSliderChannel(CDC* pDC, CQelPBaseRibbonElement* pSlider, CRect rect) {
    if (!IsFlat2016() || (m_Style2016 != Qel2016DarkGray && m_Style2016 != Qel2016Black) || pDC == NULL) {
        CQelPVisualManager2013::OnDrawRibbonSliderChannel(pDC, pSlider, rect);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPRibbonSlider* pRibbonSlider = DYNAMIC_DOWNCAST(CQelPRibbonSlider, pSlider);
    const BOOL bQAT = pSlider != NULL && pSlider->IsQATMode();
    COLORREF clr = gd.clrThemeDkShadow;
    if (IsOnRibbonStatusBar(pSlider) || (bQAT && m_bRibbonEffects))
        clr = m_Style2016 == Qel2016DarkGray ? gd.clrThemeFace : gd.clrThemeText;
    CQelPDrawManager dm(*pDC);
    if (pRibbonSlider != NULL && (pRibbonSlider->GetStyle() & 2) != 0 && !bQAT) {
        const int x = (rect.left + rect.right) / 2;
        dm.DrawLine(x, rect.top, x, rect.bottom, clr);
    } else {
        const int y = (rect.top + rect.bottom) / 2;
        dm.DrawLine(rect.left, y, rect.right, y, clr);
    }
}

// Enabled links of a status bar without a colour of its own: light accents
// in the dark-grey and black styles, the accent text in the colourful one.
COLORREF CQelPVisualManager2016::GetRibbonLinkTextColor(CQelPBaseRibbonElement* pLink, BOOL bHighlighted,
                                                        BOOL bDisabled) {
    if (!IsFlat2016() || bDisabled || m_clrStatusBar != QelNoColor || !IsOnRibbonStatusBar(pLink))
        return CQelPVisualManager2013::GetRibbonLinkTextColor(pLink, bHighlighted, bDisabled);
    if (m_Style2016 == Qel2016DarkGray || m_Style2016 == Qel2016Black)
        return bHighlighted ? CQelPDrawManager::DarkenColor(m_clrAccentLight, 0.1) : m_clrAccentLight;
    return bHighlighted ? m_clrAccentHilite : m_clrAccentText;
}

// An element keeping its own colours draws the VS2012 arrow. Otherwise the
// glyph centred: light grey when disabled in the colourful style, grey in the
// others; white for an element drawing its alternative images, a quick
// access button outside a panel menu while the band is coloured (ribbon
// effects or the dark grey style) and a tab-row element; else dark grey.
void CQelPVisualManager2016::OnDrawRibbonMenuArrow(CDC* pDC, CQelPBaseRibbonElement* pElement, int nImage, CRect rect) {
    if (!IsFlat2016() || pDC == NULL || pElement == NULL || pElement->HasOwnColors()) {
        CQelPVisualManager2013::OnDrawRibbonMenuArrow(pDC, pElement, nImage, rect);
        return;
    }
    int nVariant = CQelPMenuImages::ImageDkGray;
    if (pElement->IsDisabled()) {
        nVariant = m_Style2016 == Qel2016Colorful ? CQelPMenuImages::ImageLtGray : CQelPMenuImages::ImageGray;
    } else {
        CQelPRibbonPanel* pPanel = pElement->GetParentPanel();
        const BOOL bQuickAccess = pElement->IsQATMode() && (m_bRibbonEffects || m_Style2016 == Qel2016DarkGray) &&
                                  (pPanel == NULL || !pPanel->IsMenuMode());
        if (pElement->IsDrawImageAsIcon() || bQuickAccess || pElement->IsTabElement())
            nVariant = CQelPMenuImages::ImageWhite;
    }
    CQelPMenuImages::DrawCentered(pDC, nImage, rect, nVariant);
}

void CQelPVisualManager2016::OnDrawSeparator(CDC* pDC, CQelPBaseControlBar* pBar, CRect rect, BOOL bHorizontal) {
    if (pDC != NULL && pBar != NULL && IsFlatColorDisplay() &&
        (m_Style2016 == Qel2016DarkGray || m_Style2016 == Qel2016Black) &&
        pBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonBackstageView))) {
        pDC->FillSolidRect(rect.left, (rect.top + rect.bottom) / 2, rect.Width(), 1, m_clrControlBorder);
        return;
    }
    CQelPVisualManager2013::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
}
