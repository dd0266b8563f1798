// CQelPVisualManager2013: the ribbon under the flat-colour condition: the
// dark-grey style's background, wider menu image margins, gallery frames in
// the palette border colour, flat gallery glyphs and key tips in a solid box
// with an upper-cased key, the dark-grey style's idle application button,
// gallery buttons framed by state and, in the dark-grey style without a
// status-bar colour, checked status-bar elements in black.
// Without the condition the VS2012 rows hold.
#include "CQelPBaseRibbonElement.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPRibbonBackstageView.h"
#include "CQelPRibbonButton.h"
#include "CQelPVisualManager2013.h"
#include "QelGlobalData.h"
#include "QelLookStyles.h"
#include "QelNoColor.h"

COLORREF CQelPVisualManager2013::OnFillRibbonBackground(CDC* pDC, CWnd* pWnd, CRect rect) {
    if (!IsFlatColorDisplay() || m_Style2013 != Qel2013DarkGray)
        return CQelPVisualManagerVS2012::OnFillRibbonBackground(pDC, pWnd, rect);
    if (pDC != NULL) {
        CBrush brush(RGB(51, 51, 51));
        pDC->FillRect(rect, &brush);
    }
    return GetRibbonTextColor();
}

CSize CQelPVisualManager2013::GetRibbonMenuImageMargin() { return g_QelGlobalUtils.ScaleSizeByDPI(14, 7); }

void CQelPVisualManager2013::OnDrawRibbonPaletteIconImage(CDC* pDC, CQelPBaseRibbonElement* pIcon, int nImage,
                                                          CRect rect) {
    if (!IsFlatColorDisplay() || pDC == NULL) {
        CQelPVisualManagerVS2012::OnDrawRibbonPaletteIconImage(pDC, pIcon, nImage, rect);
        return;
    }
    const BOOL bDisabled = pIcon != NULL && pIcon->IsDisabled();
    CQelPMenuImages::DrawCentered(pDC, nImage, rect,
                                  bDisabled ? CQelPMenuImages::ImageLtGray : CQelPMenuImages::ImageBlack);
}

void CQelPVisualManager2013::OnDrawRibbonPaletteBorder(CDC* pDC, CQelPBaseRibbonElement* pPalette, CRect rect) {
    if (!IsFlatColorDisplay() || pDC == NULL) {
        CQelPVisualManagerVS2012::OnDrawRibbonPaletteBorder(pDC, pPalette, rect);
        return;
    }
    pDC->Draw3dRect(rect, m_clrPaletteBorder, m_clrPaletteBorder);
}

// A solid box, yellow in a dark look, else dark grey, with the key upper-cased
// in black or white.
void CQelPVisualManager2013::OnDrawRibbonKeyTip(CDC* pDC, CQelPBaseRibbonElement* pElement, CRect rect,
                                                CString strTip) {
    if (!IsFlatColorDisplay() || pDC == NULL) {
        CQelPVisualManagerVS2012::OnDrawRibbonKeyTip(pDC, pElement, rect, strTip);
        return;
    }
    const BOOL bDark = IsDarkTheme();
    CBrush brush(bDark ? RGB(255, 215, 51) : RGB(82, 82, 82));
    pDC->FillRect(rect, &brush);
    CString strKey = strTip;
    strKey.MakeUpper();
    const COLORREF clrOld = pDC->SetTextColor(bDark ? RGB(0, 0, 0) : RGB(255, 255, 255));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(strKey, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
}

// The dark style's idle application button: near black, its top 2 pixels
// down and its right 2 pixels in; every other case the VS2012 button.
void CQelPVisualManager2013::OnDrawRibbonMainPanelFrame(CDC* pDC, CQelPRibbonButton* pButton) {
    if (!IsFlatColorDisplay() || m_Style2013 != Qel2013DarkGray || pDC == NULL || pButton == NULL ||
        pButton->IsDisabled() || pButton->IsHighlighted() || pButton->IsPressed() || pButton->IsFocused() ||
        pButton->IsDroppedDown()) {
        CQelPVisualManagerVS2012::OnDrawRibbonMainPanelFrame(pDC, pButton);
        return;
    }
    CRect rect = pButton->GetRect();
    rect.top += 2;
    rect.right -= 2;
    pDC->FillSolidRect(rect, RGB(51, 51, 51));
}

// The button fill, then a frame in the palette border, or in the hot palette
// border while lit, open or focused.
void CQelPVisualManager2013::OnDrawRibbonPaletteIcon(CDC* pDC, CQelPBaseRibbonElement* pIcon) {
    if (!IsFlatColorDisplay() || pDC == NULL || pIcon == NULL) {
        CQelPVisualManagerVS2012::OnDrawRibbonPaletteIcon(pDC, pIcon);
        return;
    }
    if (CQelPRibbonButton* pButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, pIcon)) OnFillRibbonButton(pDC, pButton);
    const BOOL bLit = pIcon->IsHighlighted() || pIcon->IsDroppedDown() || pIcon->IsFocused();
    const COLORREF clrFrame = pIcon->IsDisabled() || !bLit ? m_clrPaletteBorder : m_clrPaletteBorderHot;
    pDC->Draw3dRect(pIcon->GetRect(), clrFrame, clrFrame);
}

// The dark-grey style without a status-bar colour marks a checked element at
// rest in black; the answer is white (the disabled text when disabled).
BOOL CQelPVisualManager2013::FillsCheckedStatusElementBlack(const CQelPBaseRibbonElement* pElement) const {
    return IsFlatColorDisplay() && m_Style2013 == Qel2013DarkGray && m_clrStatusBar == QelNoColor && pElement != NULL &&
           pElement->IsChecked() && !pElement->IsHighlighted() && !pElement->IsPressed();
}

COLORREF CQelPVisualManager2013::OnDrawRibbonCheckBoxFrame(CDC* pDC, CQelPBaseRibbonElement* pCheckBox, CRect rect,
                                                           BOOL bChecked) {
    if (!FillsCheckedStatusElementBlack(pCheckBox))
        return CQelPVisualManagerVS2012::OnDrawRibbonCheckBoxFrame(pDC, pCheckBox, rect, bChecked);
    if (pDC != NULL) pDC->FillSolidRect(pCheckBox->GetRect(), RGB(0, 0, 0));
    return pCheckBox->IsDisabled() ? m_clrTextDisabled : RGB(255, 255, 255);
}

COLORREF CQelPVisualManager2013::OnFillRibbonStatusBarButton(CDC* pDC, CQelPBaseRibbonElement* pButton) {
    if (!FillsCheckedStatusElementBlack(pButton))
        return CQelPVisualManagerVS2012::OnFillRibbonStatusBarButton(pDC, pButton);
    if (pDC != NULL) pDC->FillSolidRect(pButton->GetRect(), RGB(0, 0, 0));
    return pButton->IsDisabled() ? m_clrTextDisabled : RGB(255, 255, 255);
}

void CQelPVisualManager2013::OnDrawSeparator(CDC* pDC, CQelPBaseControlBar* pBar, CRect rect, BOOL bHorizontal) {
    if (pDC != NULL && pBar != NULL && IsFlatColorDisplay() && m_Style2013 == Qel2013DarkGray &&
        pBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonBackstageView))) {
        pDC->FillSolidRect(rect.left, (rect.top + rect.bottom) / 2, rect.Width(), 1, RGB(91, 91, 91));
        return;
    }
    CQelPVisualManagerVS2012::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
}
