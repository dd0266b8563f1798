// CQelPVisualManager, application bar and pop-up window area (slots 221, 222,
// 232-240): the border and caption of a docked application desktop bar, and
// the background, border, caption, texts and buttons of the desktop-alert
// pop-up window.
#include "CQelPGlobalUtils.h"
#include "CQelPPopupWindow.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

namespace {

// The four strips of a border band with the DC's current brush; each side
// only when its size is positive. nShorten leaves that many pixels at both
// ends of every strip.
void PatBorderStrips(CDC* pDC, const CRect& r, const CRect& size, int nShorten) {
    const int w = r.Width() - 2 * nShorten, h = r.Height() - 2 * nShorten;
    if (size.left > 0 && h > 0) pDC->PatBlt(r.left, r.top + nShorten, size.left, h, PATCOPY);
    if (size.top > 0 && w > 0) pDC->PatBlt(r.left + nShorten, r.top, w, size.top, PATCOPY);
    if (size.right > 0 && h > 0) pDC->PatBlt(r.right - size.right, r.top + nShorten, size.right, h, PATCOPY);
    if (size.bottom > 0 && w > 0) pDC->PatBlt(r.left + nShorten, r.bottom - size.bottom, w, size.bottom, PATCOPY);
}

}  // namespace

// The border band in the face colour, and inside its outer 2 pixels the rest
// of the band in the light colour, each inner strip one pixel short at both
// ends so that the corners keep the face colour.
void CQelPVisualManager::OnDrawAppBarBorder(CDC* pDC, CQelPAppBarWnd* /*pAppBarWnd*/, CRect rectBorder,
                                            CRect rectBorderSize) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    CBrush* pOldBrush = pDC->SelectObject(&gd.brBtnFace);
    PatBorderStrips(pDC, rectBorder, rectBorderSize, 0);

    rectBorder.DeflateRect(2, 2);
    const CRect rectInner(rectBorderSize.left - 2, rectBorderSize.top - 2, rectBorderSize.right - 2,
                          rectBorderSize.bottom - 2);
    pDC->SelectObject(&gd.brLight);
    PatBorderStrips(pDC, rectBorder, rectInner, 1);
    pDC->SelectObject(pOldBrush);
}

void CQelPVisualManager::OnDrawAppBarCaption(CDC* pDC, CQelPAppBarWnd* /*pAppBarWnd*/, CRect rect, CString strCaption) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    pDC->FillRect(rect, &gd.brThemeFace);
    const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOldText = pDC->SetTextColor(gd.clrThemeText);
    CFont* pOldFont = pDC->SelectObject(UsesOwnCaptionHeight() ? &gd.fontLarge : &gd.fontBold);
    rect.DeflateRect(g_QelGlobalUtils.ScaleByDPI(4), 0);
    pDC->DrawText(strCaption, rect, DT_SINGLELINE | DT_VCENTER);
    pDC->SelectObject(pOldFont);
    pDC->SetTextColor(clrOldText);
    pDC->SetBkMode(nOldBkMode);
}

void CQelPVisualManager::OnFillPopupWindowBackground(CDC* pDC, CRect rect) {
    if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
}

void CQelPVisualManager::OnDrawPopupWindowBorder(CDC* pDC, CRect rect) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    pDC->Draw3dRect(rect, gd.clrThemeDkShadow, gd.clrThemeDkShadow);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeShadow);
}

COLORREF CQelPVisualManager::GetPopupWindowBorderColor() { return g_QelGlobalData.clrThemeDkShadow; }

// Two rounded outlines: the outer with corners one pixel larger.
void CQelPVisualManager::OnDrawPopupWindowCaption(CDC* pDC, CRect rectCaption, CQelPPopupWindow* /*pPopupWnd*/,
                                                  int nCornerSize) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    CPen penOuter(PS_SOLID, 1, gd.clrThemeShadow);
    CPen penInner(PS_SOLID, 1, gd.clrThemeLight);
    const HGDIOBJ hOldBrush = ::SelectObject(pDC->GetSafeHdc(), ::GetStockObject(NULL_BRUSH));
    CPen* pOldPen = pDC->SelectObject(&penOuter);
    pDC->RoundRect(rectCaption, CPoint(nCornerSize + 1, nCornerSize + 1));
    rectCaption.DeflateRect(1, 1);
    pDC->SelectObject(&penInner);
    pDC->RoundRect(rectCaption, CPoint(nCornerSize, nCornerSize));
    pDC->SelectObject(pOldPen);
    ::SelectObject(pDC->GetSafeHdc(), hOldBrush);
}

// The caption reaches under a pointer triangle on the left (kind 1) or at the
// top (kinds 3-5). A small caption, or one without its gripper, is filled in
// the active caption colour; a full caption with its gripper takes the
// window's background.
COLORREF CQelPVisualManager::OnFillPopupWindowCaption(CDC* pDC, CRect rect, CQelPPopupWindow* pPopupWnd) {
    QelGlobalData& gd = g_QelGlobalData;
    if (pPopupWnd != NULL) {
        if (pPopupWnd->m_nTail == QelPopupTail_Left)
            rect.left -= pPopupWnd->m_nTailSize;
        else if (pPopupWnd->IsTopTail())
            rect.top -= pPopupWnd->m_nTailSize;
    }
    if (pPopupWnd == NULL || !pPopupWnd->CaptionGripper || pPopupWnd->SmallCaption) {
        if (pDC != NULL) pDC->FillRect(rect, &gd.brActiveCaption);
        return gd.clrCaptionText;
    }
    OnFillPopupWindowBackground(pDC, rect);
    return gd.clrThemeText;
}

COLORREF CQelPVisualManager::GetPopupWindowCaptionTextColor(CQelPPopupWindow* /*pPopupWnd*/, BOOL /*bActive*/) {
    return g_QelGlobalData.clrCaptionText;
}

COLORREF CQelPVisualManager::GetPopupWindowTextColor(CQelPPopupWindow* /*pPopupWnd*/) {
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManager::GetPopupWindowLinkTextColor(CQelPPopupWindow* /*pPopupWnd*/, BOOL bIsHover) {
    return bIsHover ? g_QelGlobalData.clrHotLinkText : g_QelGlobalData.clrHotText;
}

BOOL CQelPVisualManager::OnErasePopupWindowButton(CDC* pDC, CRect /*rect*/, CWnd* pWndButton) {
    if (pDC == NULL || pWndButton == NULL) return FALSE;
    return g_QelGlobalData.PaintParentBackground(pWndButton, pDC);
}
