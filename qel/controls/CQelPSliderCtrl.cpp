// CQelPSliderCtrl: the flags, colour and selection rectangle the looks read.
#include <algorithm>

#include "CQelPSliderCtrl.h"

IMPLEMENT_DYNAMIC(CQelPSliderCtrl, CSliderCtrl)

CQelPSliderCtrl::CQelPSliderCtrl() : m_clrSelection(QelNoColor) {}

CQelPSliderCtrl::~CQelPSliderCtrl() {}

CRect CQelPSliderCtrl::GetSelectionRect() const {
    CRect rectSel(0, 0, 0, 0);
    if (GetSafeHwnd() == NULL) return rectSel;

    int nSelStart = 0, nSelEnd = 0;
    GetSelection(nSelStart, nSelEnd);
    int nMin = 0, nMax = 0;
    GetRange(nMin, nMax);
    nSelStart = std::max(nSelStart, nMin);
    nSelEnd = std::min(nSelEnd, nMax);
    if (nSelEnd <= nSelStart || nMax <= nMin) return rectSel;

    // The channel runs from the thumb centre at the minimum to the thumb
    // centre at the maximum; the selection maps linearly onto it.
    CRect rectChannel;
    GetChannelRect(rectChannel);
    CRect rectThumb;
    GetThumbRect(rectThumb);
    const BOOL bVert = (GetStyle() & TBS_VERT) != 0;
    if (bVert) {
        // The system reports a vertical channel with its axes swapped.
        rectChannel = CRect(rectChannel.top, rectChannel.left, rectChannel.bottom, rectChannel.right);
        const int nHalf = rectThumb.Height() / 2;
        const int nFrom = rectChannel.top + nHalf;
        const int nSpan = std::max(0, rectChannel.Height() - 2 * nHalf);
        rectSel = rectChannel;
        rectSel.top = nFrom + MulDiv(nSpan, nSelStart - nMin, nMax - nMin);
        rectSel.bottom = nFrom + MulDiv(nSpan, nSelEnd - nMin, nMax - nMin);
    } else {
        const int nHalf = rectThumb.Width() / 2;
        const int nFrom = rectChannel.left + nHalf;
        const int nSpan = std::max(0, rectChannel.Width() - 2 * nHalf);
        rectSel = rectChannel;
        rectSel.left = nFrom + MulDiv(nSpan, nSelStart - nMin, nMax - nMin);
        rectSel.right = nFrom + MulDiv(nSpan, nSelEnd - nMin, nMax - nMin);
    }
    return rectSel;
}
