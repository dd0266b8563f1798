// CQelPVisualManager2016: the ribbon in the colourful, dark-grey and black
// styles under the flat-colour condition: the background, panel captions,
// caption text, buttons-group margins, check box and label colours, which
// image sets the quick access toolbar and the tab row show, gallery frames,
// status-bar buttons and check boxes in grey shades, the panel menu bar, the
// image strips whose white turns to a light accent in the colourful style,
// and the backstage texts. The white style and low colour keep the 2013 rows.
#include "CQelPBaseRibbonElement.h"
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPToolBarImages.h"
#include "CQelPVisualManager2016.h"
#include "QelGlobalData.h"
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

COLORREF CQelPVisualManager2016::GetRibbonCaptionTextColor(CQelPRibbonBar* pBar, BOOL bActive) {
    if (!IsFlat2016()) return CQelPVisualManager2013::GetRibbonCaptionTextColor(pBar, bActive);
    return bActive ? RGB(255, 255, 255) : g_QelGlobalData.clrThemeFace;
}

CSize CQelPVisualManager2016::GetRibbonButtonsGroupMargin() { return CSize(2, 4); }

COLORREF CQelPVisualManager2016::GetRibbonCheckBoxTextColor(BOOL bDisabled) {
    if (!IsFlat2016() || (m_Style2016 == Qel2016Colorful && !m_bRibbonEffects))
        return CQelPVisualManager2013::GetRibbonCheckBoxTextColor(bDisabled);
    if (!bDisabled) return g_QelGlobalData.clrBtnHilite;
    return m_Style2016 == Qel2016DarkGray ? g_QelGlobalData.clrThemeLight : clrHighlightPressed;
}

BOOL CQelPVisualManager2016::IsRibbonQuickAccessToolbarImageShown(CQelPBaseRibbonElement* /*pElement*/) {
    if (!IsFlat2016()) return FALSE;
    return m_Style2016 != Qel2016Colorful || m_bRibbonEffects;
}

BOOL CQelPVisualManager2016::IsRibbonTabRowImageShown(CQelPBaseRibbonElement* /*pElement*/) { return IsFlat2016(); }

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

// Glyph 37 (flag set) or 36: light grey when disabled or pressed and lit,
// else white.
void CQelPVisualManager2016::OnDrawRibbonPanelMenuArrow(CDC* pDC, CRect rect, BOOL bFlag, BOOL bDisabled,
                                                        BOOL bHighlighted) {
    if (!IsFlat2016() || pDC == NULL) {
        CQelPVisualManager2013::OnDrawRibbonPanelMenuArrow(pDC, rect, bFlag, bDisabled, bHighlighted);
        return;
    }
    CQelPMenuImages::DrawCentered(pDC, bFlag ? CQelPMenuImages::IdChevronDown : CQelPMenuImages::IdChevronUp, rect,
                                  bDisabled ? CQelPMenuImages::ImageLtGray : CQelPMenuImages::ImageWhite);
}

COLORREF CQelPVisualManager2016::GetBackstageTextColor() {
    if (IsFlat2016() && m_Style2016 == Qel2016DarkGray) return RGB(240, 240, 240);
    return CQelPVisualManager2013::GetBackstageTextColor();
}

COLORREF CQelPVisualManager2016::GetBackstageLargeLabelTextColor() {
    if (IsFlat2016() && m_Style2016 == Qel2016DarkGray) return RGB(240, 240, 240);
    return CQelPVisualManager2013::GetBackstageLargeLabelTextColor();
}
