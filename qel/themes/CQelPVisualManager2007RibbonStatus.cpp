// CQelPVisualManager2007: the ribbon's zoom slider, progress bar and key
// tips drawn from the style's "STATUS" and "KEYTIP" images. A slider or
// progress bar on the quick access toolbar is always drawn horizontally.
// Outside the bitmap look each operation is the base's.
#include "CQelPProgressCtrl.h"
#include "CQelPRibbonProgressBar.h"
#include "CQelPRibbonSlider.h"
#include "CQelPVisualManager2007.h"
#include "QelNoColor.h"

namespace {

// Frame of a zoom button or slider thumb: 3 disabled, 2 pressed (a zoom
// button only while also highlighted), 1 highlighted, else 0.
int RibbonSliderPartImage(BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) {
    if (bDisabled) return 3;
    if (bPressed) return bHighlighted ? 2 : 0;
    return bHighlighted ? 1 : 0;
}

// The thumb renderer of a slider: by orientation and the side of its tick
// marks (style bit 8 both sides, bit 4 top or left).
int RibbonSliderThumbRenderer(BOOL bVert, DWORD dwStyle) {
    const int nSide = (dwStyle & 8) != 0 ? 1 : (dwStyle & 4) != 0 ? 2 : 0;
    return (bVert ? 3 : 0) + nSide;
}

// The frame an endless progress bar shows at the position: its share of the
// range times the frame count, within the frames; -1 for a range that has no
// positions.
int RibbonEndlessProgressImage(int nPos, int nMin, int nMax, int nFrames) {
    const double dblSpan = (double)nMax - (double)nMin + 1.0;
    if (dblSpan <= 0.0 || nFrames <= 0) return -1;
    const int nImage = (int)(((double)nPos - (double)nMin) / dblSpan * nFrames);
    return nImage < 0 ? 0 : nImage >= nFrames ? nFrames - 1 : nImage;
}

}  // namespace

void CQelPVisualManager2007::OnDrawRibbonSliderZoomButton(CDC* pDC, CQelPBaseRibbonElement* pSlider, CRect rect,
                                                          BOOL bMinus, BOOL bHighlighted, BOOL bPressed,
                                                          BOOL bDisabled) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnDrawRibbonSliderZoomButton(pDC, pSlider, rect, bMinus, bHighlighted, bPressed,
                                                             bDisabled);
        return;
    }
    CQelPControlRenderer& renderer = bMinus ? m_ctrlRibbonSliderBtnMinus : m_ctrlRibbonSliderBtnPlus;
    renderer.FillInterior(pDC, rect, 1, 1, RibbonSliderPartImage(bHighlighted, bPressed, bDisabled));
}

void CQelPVisualManager2007::OnDrawRibbonSliderChannel(CDC* pDC, CQelPBaseRibbonElement* pSlider, CRect rect) {
    CQelPRibbonSlider* pRibbonSlider = DYNAMIC_DOWNCAST(CQelPRibbonSlider, pSlider);
    if (!IsBitmapLookActive() || pDC == NULL || pRibbonSlider == NULL) {
        CQelPVisualManager2003::OnDrawRibbonSliderChannel(pDC, pSlider, rect);
        return;
    }
    const BOOL bVert = pRibbonSlider->IsVert();
    DrawSeparatorLines(pDC, rect, m_penSeparatorDark, m_penMenuSeparator2, !bVert);

    // The mark at the middle: two pixels along the channel, two more than
    // the channel across it on each side.
    const CPoint ptCenter = rect.CenterPoint();
    const CRect rectMark = bVert ? CRect(rect.left - 2, ptCenter.y - 1, rect.right + 2, ptCenter.y + 1)
                                 : CRect(ptCenter.x - 1, rect.top - 2, ptCenter.x + 1, rect.bottom + 2);
    DrawSeparatorLines(pDC, rectMark, m_penSeparatorDark, m_penMenuSeparator2, bVert);
}

void CQelPVisualManager2007::OnDrawRibbonSliderThumb(CDC* pDC, CQelPBaseRibbonElement* pSlider, CRect rect) {
    CQelPRibbonSlider* pRibbonSlider = DYNAMIC_DOWNCAST(CQelPRibbonSlider, pSlider);
    if (!IsBitmapLookActive() || pDC == NULL || pRibbonSlider == NULL) {
        CQelPVisualManager2003::OnDrawRibbonSliderThumb(pDC, pSlider, rect);
        return;
    }
    const int nRenderer = RibbonSliderThumbRenderer(pRibbonSlider->IsVert(), pRibbonSlider->GetStyle());
    const int nImage = pRibbonSlider->IsDisabled()           ? 3
                       : pRibbonSlider->IsThumbPressed()     ? 2
                       : pRibbonSlider->IsThumbHighlighted() ? 1
                                                             : 0;
    m_ctrlRibbonSliderThumb[nRenderer].FillInterior(pDC, rect, 1, 1, nImage);
}

// A dot of a progress control drawn in the look's colours: the ribbon
// progress fill's image over the dot, nothing for an empty dot. Other
// controls, and every control outside the bitmap look, get the base look's
// plain fill (the XP look's flat chunk colour is not this look's).
void CQelPVisualManager2007::OnFillProgressCtrlBar(CDC* pDC, CQelPProgressCtrl* pProgressCtrl, CRect rect,
                                                   int nDotIndex) {
    if (!IsBitmapLookActive() || pDC == NULL || pProgressCtrl == NULL || !pProgressCtrl->m_bVisualManagerStyle) {
        CQelPVisualManager::OnFillProgressCtrlBar(pDC, pProgressCtrl, rect, nDotIndex);
        return;
    }
    if (rect.IsRectEmpty()) return;
    m_ctrlRibbonProgress[RibbonProgressNormal].Draw(pDC, rect, 0);
}

void CQelPVisualManager2007::OnDrawRibbonProgressBar(CDC* pDC, CQelPBaseRibbonElement* pProgress, CRect rectProgress,
                                                     CRect rectChunk, BOOL bInfiniteMode) {
    CQelPRibbonProgressBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonProgressBar, pProgress);
    if (!IsBitmapLookActive() || pDC == NULL || pBar == NULL) {
        CQelPVisualManager2003::OnDrawRibbonProgressBar(pDC, pProgress, rectProgress, rectChunk, bInfiniteMode);
        return;
    }
    const BOOL bVert = pBar->IsVertical() && !pBar->IsQATMode();
    CQelPControlRenderer* parts = bVert ? m_ctrlRibbonProgressVert : m_ctrlRibbonProgress;
    CQelPControlRenderer& back = parts[RibbonProgressBack];
    back.Draw(pDC, rectProgress, 0);
    const CRect& rectCorners = back.GetParams().m_rectCorners;
    CRect rectInner = rectProgress;
    rectInner.left += rectCorners.left;
    rectInner.top += rectCorners.top;
    rectInner.right -= rectCorners.right;
    rectInner.bottom -= rectCorners.bottom;

    const int nMin = pBar->GetRangeMin();
    const int nMax = pBar->GetRangeMax();
    const int nPos = pBar->GetPos();
    if (bInfiniteMode) {
        if (nMax == nMin) return;
        CQelPControlRenderer& endless = parts[RibbonProgressInfinity];
        const int nImage = RibbonEndlessProgressImage(nPos, nMin, nMax, endless.GetFrameCount());
        if (nImage >= 0) endless.Draw(pDC, rectInner, nImage);
        return;
    }

    CRect rectFill;
    rectFill.IntersectRect(rectChunk, rectInner);
    if (rectFill.IsRectEmpty() && nPos == nMin) return;

    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(rectInner);
    if (!bVert) {
        // The fill's image moves with the progress: its right end is the
        // fill's right end.
        const int xEdge = rectFill.IsRectEmpty() ? rectInner.left : rectFill.right;
        if (!rectFill.IsRectEmpty())
            parts[RibbonProgressNormal].Draw(
                pDC, CRect(xEdge - rectInner.Width(), rectInner.top, xEdge, rectInner.bottom), 0);
        CQelPControlRenderer& ext = parts[RibbonProgressNormalExt];
        if (xEdge != rectInner.right)
            ext.Draw(pDC, CRect(xEdge, rectInner.top, xEdge + ext.GetParams().m_rectImage.Width(), rectInner.bottom),
                     0);
    } else if (!rectFill.IsRectEmpty()) {
        const int yEdge = rectFill.top;
        parts[RibbonProgressNormal].Draw(pDC, CRect(rectInner.left, yEdge, rectInner.right, yEdge + rectInner.Height()),
                                         0);
        CQelPControlRenderer& ext = parts[RibbonProgressNormalExt];
        if (yEdge != rectInner.top)
            ext.Draw(pDC, CRect(rectInner.left, yEdge - ext.GetParams().m_rectImage.Height(), rectInner.right, yEdge),
                     0);
    }
    pDC->RestoreDC(nSaved);
}

void CQelPVisualManager2007::OnDrawRibbonKeyTip(CDC* pDC, CQelPBaseRibbonElement* pElement, CRect rect,
                                                CString strTip) {
    if (!IsBitmapLookActive() || pDC == NULL || !m_ctrlRibbonKeyTip.IsValid()) {
        CQelPVisualManager2003::OnDrawRibbonKeyTip(pDC, pElement, rect, strTip);
        return;
    }
    m_ctrlRibbonKeyTip.Draw(pDC, rect, 0);
    // Upper case as the user's locale has it.
    if (!strTip.IsEmpty()) ::CharUpperBuff(strTip.GetBuffer(), strTip.GetLength());
    strTip.ReleaseBuffer();
    const BOOL bDisabled = pElement != NULL && pElement->IsDisabled();
    const COLORREF clrOld = pDC->SetTextColor(bDisabled ? m_clrRibbonKeyTipTextDisabled : m_clrRibbonKeyTipText);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(strTip, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
}

int CQelPVisualManager2007::GetRibbonStatusPaneImage(BOOL bPressed, BOOL bHot, BOOL bChecked) {
    return ((bPressed && bHot) || (bChecked && !bHot)) ? 1 : 0;
}

COLORREF CQelPVisualManager2007::OnFillRibbonStatusBarPane(CDC* pDC, CQelPRibbonStatusBar* pBar,
                                                           CQelPBaseRibbonElement* pPane) {
    if (!IsBitmapLookActive() || pPane == NULL)
        return CQelPVisualManager2003::OnFillRibbonStatusBarPane(pDC, pBar, pPane);
    const BOOL bHot = pPane->IsHighlighted() || pPane->IsFocused();
    const BOOL bChecked = pPane->IsChecked();
    if (pDC != NULL && (bHot || bChecked)) {
        CRect rect = pPane->GetRect();
        rect.DeflateRect(1, 1);
        m_ctrlRibbonBtnStatusPane.Draw(pDC, rect, GetRibbonStatusPaneImage(pPane->IsPressed(), bHot, bChecked));
    }
    if (pPane->IsDisabled())
        return IsInRibbonStatusBarExtendedArea(pBar, pPane) ? m_clrExtenedStatusBarTextDisabled
                                                            : m_clrStatusBarTextDisabled;
    return bHot ? m_clrToolBarBtnTextHighlighted : m_clrStatusBarText;
}

COLORREF CQelPVisualManager2007::GetRibbonStatusBarTextColor(CQelPRibbonStatusBar* pBar) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::GetRibbonStatusBarTextColor(pBar);
    return m_clrStatusBarText;
}
