// CQelPVisualManager, status bar, progress and caption bar area (slots 34-40,
// 79-89): status bar pane borders and text colours, the status bar's
// progress pane and size box, the library's progress control, and the text
// colour, background, border, buttons and metrics of the caption (message)
// bar.
#include <algorithm>

#include "CQelPCaptionBar.h"
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPProgressCtrl.h"
#include "CQelPVisualManager.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

using namespace QelBaseLook;

namespace {

// The right edge of the filled part of a progress pane for nCurrent of
// nTotal (nTotal > 0, 0 <= nCurrent <= nTotal): never past the pane.
int ProgressFillRight(const CRect& rect, int nTotal, int nCurrent) {
    return rect.left + (int)((LONGLONG)rect.Width() * nCurrent / nTotal);
}

}  // namespace

void CQelPVisualManager::OnDrawStatusBarPaneBorder(CDC* pDC, CQelPStatusBar* /*pStatusBar*/, CRect rectPane,
                                                   UINT /*nID*/, UINT nStyle) {
    if (pDC == NULL || (nStyle & QelPaneNoBorders) != 0) return;
    const QelGlobalData& gd = g_QelGlobalData;
    if (nStyle & QelPanePopOut)
        pDC->Draw3dRect(rectPane, gd.clrThemeHilite, gd.clrThemeShadow);
    else
        pDC->Draw3dRect(rectPane, gd.clrThemeShadow, gd.clrThemeHilite);
}

COLORREF CQelPVisualManager::GetStatusBarPaneTextColor(CQelPStatusBar* /*pStatusBar*/,
                                                       const QelStatusBarPaneInfo* pPane) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (pPane == NULL) return gd.clrBtnText;
    if (pPane->nStyle & QelPaneDisabled) return gd.clrGrayedText;
    return pPane->clrText == QelNoColor ? gd.clrBtnText : pPane->clrText;
}

// The fill never leaves rectProgress: the current value is clamped to
// 0..nTotal, a total of 0 or less draws nothing, and the width product is
// taken in 64 bits. The percentage is that of the clamped value.
void CQelPVisualManager::OnDrawStatusBarProgress(CDC* pDC, CQelPStatusBar* /*pStatusBar*/, CRect rectProgress,
                                                 int nTotal, int nCurrent, COLORREF clrBar, COLORREF clrBarDest,
                                                 COLORREF clrText, BOOL bShowText) {
    if (pDC == NULL || nTotal <= 0) return;
    const QelGlobalData& gd = g_QelGlobalData;
    nCurrent = std::max(0, std::min(nCurrent, nTotal));

    CRect rectFill = rectProgress;
    rectFill.right = ProgressFillRight(rectProgress, nTotal, nCurrent);

    if (clrBarDest == QelNoColor) {
        CBrush br(clrBar);
        pDC->FillRect(rectFill, &br);
    } else {
        CQelPDrawManager dm(*pDC);
        dm.FillGradient(rectFill, clrBar, clrBarDest, FALSE);
    }

    if (!bShowText) return;

    CString strText;
    strText.Format(_T("%d%%"), (int)((LONGLONG)nCurrent * 100 / nTotal));
    const UINT uiFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    // The text is drawn transparently (the mode comes back at the end): in
    // the DC's opaque mode each pass would cover the bar under the text with
    // a box of the DC's background colour.
    const COLORREF clrOldText = pDC->SetTextColor(gd.clrThemeText);
    const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(strText, rectProgress, uiFormat);

    // Over the filled part the same text again in the bar's text colour, so
    // that the colour changes exactly where the fill ends.
    {
        ScopedClipRegion clip(pDC);
        pDC->IntersectClipRect(rectFill);
        pDC->SetTextColor(clrText == QelNoColor ? gd.clrTextHilite : clrText);
        pDC->DrawText(strText, rectProgress, uiFormat);
    }

    pDC->SetBkMode(nOldBkMode);
    pDC->SetTextColor(clrOldText);
}

void CQelPVisualManager::OnDrawStatusBarSizeBox(CDC* pDC, CQelPStatusBar* /*pStatusBar*/, CRect rectSizeBox) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    CFont* pOldFont = pDC->SelectObject(&gd.fontMarlett);
    const UINT uiOldAlign = pDC->SetTextAlign(TA_RIGHT | TA_BOTTOM);
    const COLORREF clrOldText = pDC->SetTextColor(gd.clrThemeShadow);

    // Marlett's "o" is the size grip; "x" its mirror image for right-to-left.
    const WCHAR szGrip[] = {gd.bIsRTL ? L'x' : L'o', 0};
    ::ExtTextOutW(pDC->GetSafeHdc(), rectSizeBox.right, rectSizeBox.bottom, ETO_CLIPPED, rectSizeBox, szGrip, 1, NULL);

    pDC->SetTextColor(clrOldText);
    pDC->SetTextAlign(uiOldAlign);
    pDC->SelectObject(pOldFont);
}

BOOL CQelPVisualManager::IsOwnerDrawnChildCaption() { return FALSE; }

void CQelPVisualManager::OnFillProgressCtrlBar(CDC* pDC, CQelPProgressCtrl* pProgressCtrl, CRect rect,
                                               int /*nDotIndex*/) {
    if (pDC == NULL) return;
    COLORREF clrBar = pProgressCtrl != NULL ? pProgressCtrl->m_clrBar : QelNoColor;
    if (clrBar == QelNoColor) {
        clrBar = pProgressCtrl != NULL && pProgressCtrl->m_bVisualManagerStyle ? g_QelGlobalData.clrHilite
                                                                               : ::GetSysColor(COLOR_HIGHLIGHT);
    }
    if (pProgressCtrl != NULL && pProgressCtrl->m_bOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, clrBar, QelNoColor);
    } else {
        pDC->FillSolidRect(rect, clrBar);
    }
}

COLORREF CQelPVisualManager::GetProgressCtrlBarColor(CQelPProgressCtrl* /*pProgressCtrl*/) { return RGB(0, 128, 0); }

namespace {

BOOL IsMessageBar(const CQelPCaptionBar* pBar) { return pBar != NULL && pBar->IsMessageBarMode(); }

}  // namespace

// A message bar follows the system's info-tip text colour whatever the look
// made of the theme colours.
COLORREF CQelPVisualManager::GetCaptionBarTextColor(CQelPCaptionBar* pBar) {
    if (g_QelGlobalData.IsHighContrastScheme()) return g_QelGlobalData.clrThemeText;
    if (IsMessageBar(pBar)) return ::GetSysColor(COLOR_INFOTEXT);
    return g_QelGlobalData.clrWindow;
}

// The bar's own colour with a frame of it at 80 %, or the info-tip
// background inside two 3-D frames.
void CQelPVisualManager::OnDrawCaptionBarBackground(CDC* pDC, CQelPCaptionBar* pBar, CRect rect) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    const COLORREF clrBar = pBar != NULL ? pBar->m_clrBarBackground : QelNoColor;
    if (clrBar == QelNoColor) {
        ::FillRect(pDC->GetSafeHdc(), rect, ::GetSysColorBrush(COLOR_INFOBK));
        pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeHilite);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeShadow);
        return;
    }
    pDC->FillSolidRect(rect, clrBar);
    const COLORREF clrFrame = CQelPDrawManager::ScaleColorPercent(clrBar, 80);
    pDC->Draw3dRect(rect, clrFrame, clrFrame);
}

COLORREF CQelPVisualManager::OnFillCaptionBarButton(CDC* pDC, CQelPCaptionBar* pBar, CRect rect, BOOL /*bPressed*/,
                                                    BOOL /*bHighlighted*/, BOOL bDisabled, BOOL /*bHasDropDownArrow*/,
                                                    BOOL /*bIsSysButton*/) {
    if (!IsMessageBar(pBar)) return QelNoColor;
    if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    return bDisabled ? g_QelGlobalData.clrGrayedText : g_QelGlobalData.clrThemeText;
}

void CQelPVisualManager::OnDrawCaptionBarButtonBorder(CDC* pDC, CQelPCaptionBar* pBar, CRect rect, BOOL bPressed,
                                                      BOOL bHighlighted, BOOL /*bDisabled*/, BOOL /*bHasDropDownArrow*/,
                                                      BOOL /*bIsSysButton*/) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    if (bPressed)
        pDC->Draw3dRect(rect, gd.clrThemeDkShadow, gd.clrThemeHilite);
    else if (bHighlighted || IsMessageBar(pBar))
        pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeDkShadow);
}

void CQelPVisualManager::OnDrawCaptionBarBorder(CDC* pDC, CQelPCaptionBar* /*pBar*/, CRect rect, COLORREF clrBarBorder,
                                                BOOL bFlatBorder) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    if (clrBarBorder == QelNoColor) {
        pDC->FillRect(rect, &gd.brThemeFace);
    } else {
        CBrush br(clrBarBorder);
        pDC->FillRect(rect, &br);
    }
    if (!bFlatBorder) pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeShadow);
}

void CQelPVisualManager::OnDrawCaptionBarCloseButton(CDC* pDC, CQelPCaptionBar* /*pBar*/, CRect rect,
                                                     BOOL /*bIsPressed*/, BOOL /*bIsHighlighted*/, BOOL /*bIsDisabled*/,
                                                     COLORREF clrBackground) {
    if (pDC == NULL) return;
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdClose, rect,
                                  CQelPMenuImages::GetStateByColor(clrBackground, FALSE));
}

BOOL CQelPVisualManager::UsesOwnCaptionHeight() { return FALSE; }

int CQelPVisualManager::GetMessageBarMargin() { return 4; }

BOOL CQelPVisualManager::QueryGridRowLook() { return TRUE; }

BOOL CQelPVisualManager::IsMessageBarCloseButtonOutside() { return TRUE; }

int CQelPVisualManager::GetCaptionBarTextMargin() { return 8; }
