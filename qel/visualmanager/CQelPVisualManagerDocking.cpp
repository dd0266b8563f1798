// CQelPVisualManager, docking area (slots 29-33, 76-78, 206-211, 229-231):
// the captions of docking panes with their caption, scroll and system
// buttons, the buttons of auto-hidden panes on the frame edges and the
// colours of the smart-docking markers.
#include "CQelPCaptionButton.h"
#include "CQelPMenuImages.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

COLORREF CQelPVisualManager::OnFillDockingBarCaption(CDC* pDC, CQelPDockingControlBar* /*pBar*/, BOOL bActive,
                                                     CRect rectCaption, CRect /*rectButtons*/) {
    QelGlobalData& gd = g_QelGlobalData;
    if (pDC != NULL) {
        CBrush br(bActive ? gd.clrActiveCaption : gd.clrInactiveCaption);
        pDC->FillRect(rectCaption, &br);
    }
    return bActive ? gd.clrCaptionText : gd.clrInactiveCaptionText;
}

void CQelPVisualManager::OnDrawCaptionText(CDC* pDC, CQelPDockingControlBar* /*pBar*/, BOOL /*bActive*/,
                                           const CString& strTitle, CRect rectCaption) {
    if (pDC == NULL) return;
    pDC->DrawText(strTitle, rectCaption, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

BOOL CQelPVisualManager::QueryCaptionLook(int /*nValue*/) { return TRUE; }

// The glyph is the given one, or the button's own for the caption's
// orientation; a button without a glyph (-1) keeps its fill and frames.
void CQelPVisualManager::OnDrawCaptionButton(CDC* pDC, CQelPCaptionButton* pButton, BOOL /*bActive*/, BOOL bHorizontal,
                                             BOOL bMaximized, BOOL bDisabled, int nImageId) {
    if (pDC == NULL || pButton == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    CRect rect = pButton->GetRect();

    CRect rectFill = rect;
    rectFill.DeflateRect(1, 1);
    pDC->FillRect(rectFill, &gd.brThemeFace);

    const BOOL bPushedIn = pButton->m_bPushed && (pButton->m_bFocused || pButton->m_bDroppedDown);
    const int nGlyph = nImageId != -1 ? nImageId : pButton->GetIconID(bHorizontal, bMaximized);
    if (nGlyph >= 0 && nGlyph < CQelPMenuImages::IdGlyphCount) {
        CRect rectImage = rect;
        if (bPushedIn) rectImage.OffsetRect(1, 1);
        const int nVariant =
            bDisabled ? CQelPMenuImages::ImageGray : CQelPMenuImages::GetStateByColor(gd.clrThemeFace, TRUE);
        CQelPMenuImages::DrawCentered(pDC, nGlyph, rectImage, nVariant);
    }

    if (bDisabled) return;
    if (bPushedIn) {
        pDC->Draw3dRect(rect, gd.clrThemeDkShadow, gd.clrThemeLight);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, gd.clrThemeDkShadow, gd.clrThemeHilite);
    } else if (!m_bLook2000) {
        pDC->Draw3dRect(rect, gd.clrThemeLight, gd.clrThemeDkShadow);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeShadow);
    } else if (pButton->m_bFocused || pButton->m_bPushed || pButton->m_bDroppedDown) {
        pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeShadow);
    }
}

// The system's own caption buttons: close, minimize and restore; any other
// command draws nothing.
void CQelPVisualManager::OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle,
                                                BOOL /*bHighlighted*/) {
    if (pDC == NULL) return;
    UINT uiState = 0;
    switch (uiSystemCommand) {
    case SC_CLOSE: uiState = DFCS_CAPTIONCLOSE; break;
    case SC_MINIMIZE: uiState = DFCS_CAPTIONMIN; break;
    case SC_RESTORE: uiState = DFCS_CAPTIONRESTORE; break;
    default: return;
    }
    if (nStyle & TBBS_DISABLED) uiState |= DFCS_INACTIVE;
    if (nStyle & TBBS_PRESSED) uiState |= DFCS_PUSHED;
    pDC->DrawFrameControl(rect, DFC_CAPTION, uiState);
}

int CQelPVisualManager::GetDockingCaptionExtraHeight() { return 0; }

COLORREF CQelPVisualManager::GetActiveCaptionGradientColor(int /*nValue*/) {
    return g_QelGlobalData.clrActiveCaptionGradient;
}

void CQelPVisualManager::OnDrawDockingBarScrollButton(CDC* pDC, CQelPCaptionButton* pButton) {
    OnDrawCaptionButton(pDC, pButton, FALSE, FALSE, FALSE, FALSE, -1);
}

BOOL CQelPVisualManager::QueryAutoHideLook() { return FALSE; }

void CQelPVisualManager::OnFillAutoHideButton(CDC* pDC, CRect rect, CQelPAutoHideButton* /*pButton*/) {
    if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
}

// One strip per side whose size is positive, each inside the bounds.
void CQelPVisualManager::OnDrawAutoHideButtonBorder(CDC* pDC, CRect rectBounds, CRect rectBorderSize,
                                                    CQelPAutoHideButton* pButton) {
    if (pDC == NULL) return;
    const COLORREF clr = GetAutoHideButtonBorderColor(pButton);
    const COLORREF clrOldBk = pDC->GetBkColor();
    const COLORREF clrOldText = pDC->GetTextColor();
    const CRect& r = rectBounds;
    if (rectBorderSize.left > 0) pDC->FillSolidRect(CRect(r.left, r.top, r.left + rectBorderSize.left, r.bottom), clr);
    if (rectBorderSize.top > 0) pDC->FillSolidRect(CRect(r.left, r.top, r.right, r.top + rectBorderSize.top), clr);
    if (rectBorderSize.right > 0)
        pDC->FillSolidRect(CRect(r.right - rectBorderSize.right, r.top, r.right, r.bottom), clr);
    if (rectBorderSize.bottom > 0)
        pDC->FillSolidRect(CRect(r.left, r.bottom - rectBorderSize.bottom, r.right, r.bottom), clr);
    pDC->SetTextColor(clrOldText);
    pDC->SetBkColor(clrOldBk);
}

COLORREF CQelPVisualManager::GetAutoHideButtonTextColor(CQelPAutoHideButton* /*pButton*/) {
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManager::GetAutoHideButtonBorderColor(CQelPAutoHideButton* /*pButton*/) {
    return g_QelGlobalData.clrThemeShadow;
}

int CQelPVisualManager::GetAutoHideButtonMargin() { return 0; }

void CQelPVisualManager::GetSmartDockingColors(COLORREF& clrBaseGroupBackground, COLORREF& clrBaseGroupBorder) {
    clrBaseGroupBackground = g_QelGlobalData.clrThemeFace;
    clrBaseGroupBorder = g_QelGlobalData.clrThemeShadow;
}

COLORREF CQelPVisualManager::GetSmartDockingHighlightColor(CQelPSmartDockingMarker* /*pMarker*/) {
    return g_QelGlobalData.clrActiveCaption;
}

int CQelPVisualManager::GetSmartDockingStyle() { return 1; }
