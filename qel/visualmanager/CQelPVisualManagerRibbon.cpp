// CQelPVisualManager: what the base look answers and draws for the ribbon:
// its metrics and queries, the colours of its texts, context categories,
// links and backstage pages, and the plain fills of its background, panel
// captions, menus and galleries. The base draws with the classic theme
// colours of QelGlobalData and the shared menu glyphs.
#include "CQelPBaseRibbonElement.h"
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonRecentFilesList.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelThemeParts.h"

namespace {

// Context category colours 1-7: high colour, then 8 bits or high contrast.
const COLORREF kContextColors[7][2] = {
    {RGB(255, 160, 160), RGB(255, 0, 0)},   {RGB(239, 189, 55), RGB(255, 128, 0)},
    {RGB(253, 229, 27), RGB(255, 255, 0)},  {RGB(113, 190, 89), RGB(0, 255, 0)},
    {RGB(128, 181, 196), RGB(0, 0, 255)},   {RGB(114, 163, 224), RGB(0, 0, 128)},
    {RGB(214, 178, 209), RGB(255, 0, 255)},
};

void FillWith(CDC* pDC, const CRect& rect, CBrush& brush) {
    if (pDC != NULL) pDC->FillRect(rect, &brush);
}

// A glyph centred in the rectangle, first one pixel lower in the grey shadow
// variant, then in the disabled or the black variant.
void DrawShadowedGlyph(CDC* pDC, int nGlyph, CRect rect, BOOL bDisabled) {
    if (pDC == NULL) return;
    CRect rectShadow = rect;
    rectShadow.OffsetRect(0, 1);
    CQelPMenuImages::DrawCentered(pDC, nGlyph, rectShadow, CQelPMenuImages::ImageWhite);
    CQelPMenuImages::DrawCentered(pDC, nGlyph, rect,
                                  bDisabled ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageBlack);
}

}  // namespace

// ---- Queries and metrics ----

BOOL CQelPVisualManager::IsRibbonScenicLook() { return FALSE; }

BOOL CQelPVisualManager::RibbonSlot348() { return FALSE; }

void CQelPVisualManager::AdaptRibbonImageStrip(CQelPToolBarImages* /*pSource*/, CQelPToolBarImages* /*pTarget*/) {}

BOOL CQelPVisualManager::IsRibbonCaptionTextCentered(CQelPRibbonBar* /*pBar*/) { return TRUE; }

int CQelPVisualManager::GetRibbonQuickAccessToolbarOffset() { return 0; }

CSize CQelPVisualManager::GetRibbonButtonsGroupMargin() { return CSize(0, 0); }

int CQelPVisualManager::GetRibbonButtonsGroupBorder() { return 0; }

CSize CQelPVisualManager::GetRibbonMenuImageMargin() { return CSize(14, 5); }

BOOL CQelPVisualManager::UseIconImageInQAT() { return FALSE; }

BOOL CQelPVisualManager::UseIconImageOnTabRow() { return FALSE; }

BOOL CQelPVisualManager::UseIconImageInBackstage() { return FALSE; }

int CQelPVisualManager::GetRibbonPanelMenuBorderSize(CQelPRibbonPanelMenu* /*pMenu*/) { return m_nPopupMenuBorderSize; }

BOOL CQelPVisualManager::HasTallBackstageItems() { return FALSE; }

// No element or no panel: 2; a collapsed panel: 0; a panel of a ribbon in
// the scenic look: 2; otherwise 4.
int CQelPVisualManager::GetRibbonTabSpacing(CQelPBaseRibbonElement* pElement) {
    CQelPRibbonPanel* pPanel = pElement != NULL ? pElement->GetParentPanel() : NULL;
    if (pPanel == NULL) return 2;
    if (pPanel->IsCollapsed()) return 0;
    CQelPRibbonCategory* pCategory = pPanel->GetParentCategory();
    CQelPRibbonBar* pBar = pCategory != NULL ? pCategory->GetParentRibbonBar() : NULL;
    if (pBar != NULL && pBar->IsScenicLook()) return 2;
    return 4;
}

int CQelPVisualManager::GetRibbonCategoryTabExtraHeight() { return 3; }

BOOL CQelPVisualManager::RibbonSlot423() { return FALSE; }

BOOL CQelPVisualManager::RibbonSlot424() { return FALSE; }

BOOL CQelPVisualManager::AllowsRibbonScenicCaption() { return TRUE; }

CSize CQelPVisualManager::GetRibbonMenuArrowSize() { return CQelPMenuImages::Size(); }

BOOL CQelPVisualManager::RibbonSlot428() { return FALSE; }

BOOL CQelPVisualManager::RibbonSlot429() { return FALSE; }

BOOL CQelPVisualManager::RibbonSlot431() { return TRUE; }

BOOL CQelPVisualManager::RibbonSlot433() { return FALSE; }

BOOL CQelPVisualManager::RibbonSlot434() { return FALSE; }

BOOL CQelPVisualManager::UsesWhiteDialogBackground() { return TRUE; }

BOOL CQelPVisualManager::UsesTranslucentDisabledKeyTips() { return FALSE; }

void CQelPVisualManager::SetBackstageMode(int nMode) { m_nBackstageMode = nMode; }

void CQelPVisualManager::RibbonSlot440() {}

// ---- Colours ----

COLORREF CQelPVisualManager::GetRibbonTextColor() { return g_QelGlobalData.clrThemeText; }

COLORREF CQelPVisualManager::GetRibbonCaptionTextColor(CQelPRibbonBar* /*pBar*/, BOOL bActive) {
    return GetDialogTextColor(bActive, TRUE);
}

COLORREF CQelPVisualManager::GetRibbonCheckBoxTextColor(BOOL bDisabled) {
    return bDisabled ? GetDisabledTextColor() : QelNoColor;
}

COLORREF CQelPVisualManager::GetRibbonComboTextColor(BOOL bDisabled) { return GetRibbonCheckBoxTextColor(bDisabled); }

COLORREF CQelPVisualManager::GetRibbonContextCategoryColor(int nColorIndex) {
    if (nColorIndex < 1 || nColorIndex > 7) return QelNoColor;
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bLowColor = gd.nBitsPerPixel <= 8 || gd.IsHighContrastScheme();
    return kContextColors[nColorIndex - 1][bLowColor ? 1 : 0];
}

COLORREF CQelPVisualManager::GetRibbonLinkTextColor(CQelPBaseRibbonElement* /*pLink*/, BOOL bHighlighted,
                                                    BOOL bDisabled) {
    if (bDisabled) return GetDisabledTextColor();
    return bHighlighted ? g_QelGlobalData.clrHotLinkText : g_QelGlobalData.clrHotText;
}

COLORREF CQelPVisualManager::GetRibbonLabelTextColor(CQelPBaseRibbonElement* /*pLabel*/) {
    return g_QelGlobalData.clrThemeText;
}

// Backstage pages: the theme text in high contrast, else black.
COLORREF CQelPVisualManager::GetBackstageTextColor() {
    return g_QelGlobalData.IsHighContrastScheme() ? g_QelGlobalData.clrThemeText : RGB(0, 0, 0);
}

COLORREF CQelPVisualManager::GetBackstageLargeLabelTextColor() { return GetBackstageTextColor(); }

// ---- Plain fills ----

COLORREF CQelPVisualManager::OnFillRibbonBackground(CDC* pDC, CWnd* /*pWnd*/, CRect rect) {
    FillWith(pDC, rect, g_QelGlobalData.brThemeFace);
    return GetRibbonTextColor();
}

// The caption in the active caption colour while the panel is highlighted,
// else in the inactive one; the answer is the matching caption text colour.
COLORREF CQelPVisualManager::OnFillRibbonPanelCaption(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectCaption) {
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bHighlighted = pPanel != NULL && pPanel->IsPanelHighlighted();
    if (pDC != NULL) pDC->FillSolidRect(rectCaption, bHighlighted ? gd.clrActiveCaption : gd.clrInactiveCaption);
    return bHighlighted ? gd.clrCaptionText : gd.clrInactiveCaptionText;
}

void CQelPVisualManager::RibbonSlot368(CDC* /*pDC*/, CQelPBaseRibbonElement* /*pElement*/, CRect /*rect1*/,
                                       CRect /*rect2*/, int /*nValue1*/, int /*nValue2*/, int /*nValue3*/,
                                       int /*nValue4*/, int /*nValue5*/, int /*nValue6*/, int /*nValue7*/,
                                       int /*nValue8*/) {}

COLORREF CQelPVisualManager::OnFillRibbonMainPanelButton(CDC* pDC, CQelPRibbonButton* pButton) {
    return OnFillRibbonButton(pDC, pButton);
}

void CQelPVisualManager::RibbonSlot376(CDC* pDC, CQelPRibbonButton* pButton) { OnDrawRibbonButtonBorder(pDC, pButton); }

void CQelPVisualManager::OnFillRibbonMainPanel(CDC* pDC, CWnd* /*pPanel*/, CRect rect) {
    FillWith(pDC, rect, g_QelGlobalData.brWindow);
}

void CQelPVisualManager::RibbonSlot395(CDC* /*pDC*/, CQelPBaseRibbonElement* /*pElement*/) {}

void CQelPVisualManager::OnDrawRibbonPaletteBorder(CDC* pDC, CQelPBaseRibbonElement* /*pPalette*/, CRect rect) {
    if (pDC != NULL) pDC->Draw3dRect(rect, g_QelGlobalData.clrThemeShadow, g_QelGlobalData.clrThemeShadow);
}

void CQelPVisualManager::OnFillRibbonPanelBackground(CDC* /*pDC*/, CQelPRibbonPanel* /*pPanel*/, CRect /*rect*/) {}

void CQelPVisualManager::OnFillRibbonPanelMenuBarBackground(CDC* pDC, CWnd* /*pBar*/, CRect rect) {
    FillWith(pDC, rect, g_QelGlobalData.brThemeFace);
}

void CQelPVisualManager::OnFillRibbonPanelMenuBar(CDC* pDC, CWnd* /*pBar*/, CRect rect) {
    FillWith(pDC, rect, g_QelGlobalData.brWindow);
}

void CQelPVisualManager::OnDrawRibbonPanelSeparator(CDC* /*pDC*/, CQelPBaseRibbonElement* /*pElement*/, CRect /*rect*/,
                                                    BOOL /*bFlag1*/, BOOL /*bFlag2*/) {}

void CQelPVisualManager::OnFillRibbonMenuGallery(CDC* pDC, CQelPBaseRibbonElement* /*pGallery*/, CRect rect) {
    if (pDC == NULL) return;
    CQelPDrawManager dm(*pDC);
    dm.DrawRect(rect, g_QelGlobalData.clrThemeShadow, QelNoColor);
}

void CQelPVisualManager::OnFillRibbonBackstageBackground(CDC* /*pDC*/, CQelPBaseRibbonElement* /*pElement*/,
                                                         CRect /*rect*/, BOOL /*bFlag1*/, BOOL /*bFlag2*/) {}

// ---- Glyphs ----

void CQelPVisualManager::OnDrawRibbonPaletteIconImage(CDC* pDC, CQelPBaseRibbonElement* pIcon, int nImage, CRect rect) {
    DrawShadowedGlyph(pDC, nImage, rect, pIcon != NULL && pIcon->IsDisabled());
}

void CQelPVisualManager::OnDrawRibbonCheckMark(CDC* pDC, CRect rect, BOOL /*bDisabled*/) {
    DrawShadowedGlyph(pDC, CQelPMenuImages::IdCheck, rect, FALSE);
}

void CQelPVisualManager::OnDrawRibbonRadioMark(CDC* pDC, CRect rect, BOOL /*bDisabled*/) {
    DrawShadowedGlyph(pDC, CQelPMenuImages::IdRadio, rect, FALSE);
}

void CQelPVisualManager::OnDrawRibbonMenuArrow(CDC* pDC, CQelPBaseRibbonElement* pElement, int nImage, CRect rect) {
    DrawShadowedGlyph(pDC, nImage, rect, pElement != NULL && pElement->IsDisabled());
}

// ---- Frames, separators and checks ----

// A raised frame around a file's pin under the mouse, else around a
// highlighted item.
void CQelPVisualManager::OnDrawRibbonRecentFileButtonBorder(CDC* pDC, CQelPBaseRibbonElement* pButton) {
    if (pDC == NULL || pButton == NULL || !pButton->IsHighlighted()) return;
    CQelPRecentFileButton* pFile = DYNAMIC_DOWNCAST(CQelPRecentFileButton, pButton);
    const CRect rect = pFile != NULL && pFile->IsPinHighlighted() ? pFile->GetPinRect() : pButton->GetRect();
    pDC->Draw3dRect(rect, g_QelGlobalData.clrThemeHilite, g_QelGlobalData.clrThemeShadow);
}

void CQelPVisualManager::OnDrawRibbonMenuCheckFrame(CDC* pDC, CQelPBaseRibbonElement* /*pButton*/, CRect rect) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    pDC->FillRect(rect, &g_QelGlobalData.brBtnFace);
    pDC->Draw3dRect(rect, gd.clrBtnShadow, gd.clrBtnHilite);
}

void CQelPVisualManager::OnDrawRibbonMainPanelBorder(CDC* pDC, CWnd* /*pPanel*/, CRect rect) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeShadow);
    rect.InflateRect(1, 1);
    pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeHilite);
}

void CQelPVisualManager::OnDrawRibbonMainPanelSeparator(CDC* pDC, CQelPBaseRibbonElement* /*pSeparator*/, CRect rect) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    pDC->FillRect(rect, &g_QelGlobalData.brBtnFace);
    rect.left += 2;
    pDC->Draw3dRect(rect, gd.clrBtnShadow, gd.clrBtnHilite);
}

// Highlighted boxes only: sunken on the side the state presses in.
COLORREF CQelPVisualManager::OnDrawRibbonCheckBoxFrame(CDC* pDC, CQelPBaseRibbonElement* pCheckBox, CRect rect,
                                                       BOOL bChecked) {
    if (pDC == NULL || pCheckBox == NULL || !pCheckBox->IsHighlighted()) return QelNoColor;
    const QelGlobalData& gd = g_QelGlobalData;
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, pCheckBox->IsPressed() ? gd.clrThemeShadow : gd.clrThemeHilite,
                    bChecked ? gd.clrThemeHilite : gd.clrThemeShadow);
    return QelNoColor;
}

void CQelPVisualManager::GetRibbonCheckColors(CQelPBaseRibbonElement* /*pElement*/, BOOL bHighlighted, BOOL bPressed,
                                              BOOL bDisabled, COLORREF& clrFrame, COLORREF& clrFill) {
    const QelGlobalData& gd = g_QelGlobalData;
    clrFrame = bDisabled ? gd.clrThemeShadow : gd.clrThemeDkShadow;
    if (bHighlighted && bPressed) {
        clrFill = gd.clrThemeShadow;
    } else {
        clrFill = bHighlighted ? gd.clrThemeHilite : gd.clrThemeFace;
    }
}

// A sunken edge, or on glass an outline in the button shadow colour.
void CQelPVisualManager::OnDrawRibbonSeparator(CDC* pDC, CQelPBaseRibbonElement* /*pSeparator*/, CRect rect,
                                               BOOL /*bHorz*/) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    if (g_bDrawOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, QelNoColor, gd.clrBtnShadow);
        return;
    }
    pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeHilite);
}

void CQelPVisualManager::OnDrawRibbonColorPaletteBoxBorder(CDC* pDC, CQelPBaseRibbonElement* /*pColorButton*/,
                                                           CRect rect, BOOL bIsHighlighted, BOOL bIsChecked) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    if (bIsHighlighted) {
        pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeShadow);
    } else if (bIsChecked) {
        pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeHilite);
    }
}

// Glyph 37 (flag set) or 36 in the element's rectangle, in one variant: grey
// when disabled, black when highlighted, white when the look asks for light
// panel-menu arrows (slot 424), else black.
void CQelPVisualManager::OnDrawRibbonPanelMenuArrow(CDC* pDC, CQelPBaseRibbonElement* pElement, BOOL bFlag) {
    if (pDC == NULL || pElement == NULL) return;
    int nVariant = CQelPMenuImages::ImageBlack;
    if (pElement->IsDisabled()) {
        nVariant = CQelPMenuImages::ImageLtGray;
    } else if (!pElement->IsHighlighted() && RibbonSlot424()) {
        nVariant = CQelPMenuImages::ImageWhite;
    }
    CQelPMenuImages::DrawCentered(pDC, bFlag ? CQelPMenuImages::IdChevronDown : CQelPMenuImages::IdChevronUp,
                                  pElement->GetRect(), nVariant);
}

// ---- Key tips ----

// The info colours, or the tooltip theme's background and colours when the
// theme is open (the disabled key takes the theme's text shadow colour); the key in upper case, then a frame in the
// border colour.
void CQelPVisualManager::OnDrawRibbonKeyTip(CDC* pDC, CQelPBaseRibbonElement* pElement, CRect rect, CString strTip) {
    if (pDC == NULL) return;
    COLORREF clrText = ::GetSysColor(COLOR_INFOTEXT);
    COLORREF clrDisabled = g_QelGlobalData.clrBtnShadow;
    COLORREF clrBorder = ::GetSysColor(COLOR_INFOTEXT);
    if (m_pfDrawThemeBackground != NULL && m_hThemeToolTip != NULL) {
        CRect rectTheme = rect;
        rectTheme.InflateRect(2, 2);
        m_pfDrawThemeBackground(m_hThemeToolTip, pDC->GetSafeHdc(), TTP_STANDARD, QelThemeAnyState, rectTheme, NULL);
        if (m_pfGetThemeColor != NULL) {
            m_pfGetThemeColor(m_hThemeToolTip, TTP_STANDARD, QelThemeAnyState, TMT_TEXTCOLOR, &clrText);
            m_pfGetThemeColor(m_hThemeToolTip, TTP_STANDARD, QelThemeAnyState, TMT_TEXTSHADOWCOLOR, &clrDisabled);
            m_pfGetThemeColor(m_hThemeToolTip, TTP_STANDARD, QelThemeAnyState, TMT_EDGELIGHTCOLOR, &clrBorder);
        }
    } else {
        ::FillRect(pDC->GetSafeHdc(), rect, ::GetSysColorBrush(COLOR_INFOBK));
    }
    CString strKey = strTip;
    strKey.MakeUpper();
    const COLORREF clrOld = pDC->SetTextColor(pElement != NULL && pElement->IsDisabled() ? clrDisabled : clrText);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(strKey, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
    pDC->Draw3dRect(rect, clrBorder, clrBorder);
}

// ---- The ribbon status bar's panes ----

COLORREF CQelPVisualManager::OnFillRibbonStatusBarPane(CDC* /*pDC*/, CQelPRibbonStatusBar* /*pBar*/,
                                                       CQelPBaseRibbonElement* /*pPane*/) {
    return QelNoColor;
}

COLORREF CQelPVisualManager::GetRibbonStatusBarTextColor(CQelPRibbonStatusBar* /*pBar*/) {
    return g_QelGlobalData.clrThemeText;
}
