// CQelPVisualManagerXP, item strip: without a colour of their own, marked
// items, arrow buttons and menu buttons are drawn as the look's split-button
// parts (slot 486), and texts, arrows and the overflow glyph of marked items
// are black (texts and arrows only above 8 bits per pixel, where the split
// parts are light in high contrast too; at 8 bits they keep the system
// colours).
#include "CQelPVisualManagerXP.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelVisualManagerRecords.h"

namespace {

BOOL IsMarkedXPStripState(UINT nState) {
    return (nState & (QelItemStripSelected | QelItemStripHot | QelItemStripOtherSideHot)) != 0;
}

// More than 8 bits per pixel, in any colour scheme.
BOOL IsAboveEightBits() { return g_QelGlobalData.nBitsPerPixel > 8; }

// The colour of a marked item's text or glyph when none is given: black.
COLORREF XPStripForeground(COLORREF clr, UINT nState, BOOL bBlack) {
    if (clr != QelNoColor || !IsMarkedXPStripState(nState) || !bBlack) return clr;
    return RGB(0, 0, 0);
}

}  // namespace

void CQelPVisualManagerXP::OnFillItemStripItem(CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect, UINT nState,
                                               COLORREF clrFill) {
    if (clrFill != QelNoColor) {
        CQelPVisualManager::OnFillItemStripItem(pDC, pStrip, pItem, rect, nState, clrFill);
        return;
    }
    OnDrawItemStripSplitButton(pDC, pStrip, rect, nState);
}

void CQelPVisualManagerXP::OnDrawItemStripItemText(CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect, UINT nState,
                                                   COLORREF clrText) {
    CQelPVisualManager::OnDrawItemStripItemText(pDC, pStrip, pItem, rect, nState,
                                                XPStripForeground(clrText, nState, IsAboveEightBits()));
}

// The arrow part of a split item shows hot whenever either part is.
void CQelPVisualManagerXP::OnFillItemStripArrowButton(CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect, UINT nState,
                                                      COLORREF clrFill) {
    if (clrFill != QelNoColor) {
        CQelPVisualManager::OnFillItemStripArrowButton(pDC, pStrip, pItem, rect, nState, clrFill);
        return;
    }
    OnDrawItemStripSplitButton(pDC, pStrip, rect, nState == QelItemStripOtherSideHot ? QelItemStripHot : nState);
}

void CQelPVisualManagerXP::OnDrawItemStripArrow(CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect, UINT nState,
                                                COLORREF clr) {
    CQelPVisualManager::OnDrawItemStripArrow(pDC, pStrip, pItem, rect, nState,
                                             XPStripForeground(clr, nState, IsAboveEightBits()));
}

void CQelPVisualManagerXP::OnFillItemStripMenuButton(CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect, UINT nState,
                                                     COLORREF clrFill) {
    if (clrFill != QelNoColor) {
        CQelPVisualManager::OnFillItemStripMenuButton(pDC, pStrip, pItem, rect, nState, clrFill);
        return;
    }
    OnDrawItemStripSplitButton(pDC, pStrip, rect, nState);
}

void CQelPVisualManagerXP::OnDrawItemStripOverflow(CDC* pDC, CWnd* pStrip, CRect rect, UINT nState, COLORREF clr) {
    CQelPVisualManager::OnDrawItemStripOverflow(pDC, pStrip, rect, nState, XPStripForeground(clr, nState, TRUE));
}
