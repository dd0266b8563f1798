// The ribbon progress element's model (see the header).
#include <algorithm>

#include "CQelPRibbonProgressBar.h"

IMPLEMENT_DYNAMIC(CQelPRibbonProgressBar, CQelPBaseRibbonElement)

CQelPRibbonProgressBar::CQelPRibbonProgressBar(UINT nID, int nWidth, int nHeight, BOOL bIsVertical)
    : m_nMin(0),
      m_nMax(100),
      m_nPos(0),
      m_nWidth(nWidth),
      m_nHeight(nHeight),
      m_bInfiniteMode(FALSE),
      m_bIsVertical(bIsVertical) {
    m_nID = nID;
}

CQelPRibbonProgressBar::~CQelPRibbonProgressBar() {}

void CQelPRibbonProgressBar::SetRange(int nMin, int nMax) {
    m_nMin = nMin;
    m_nMax = nMax;
}

void CQelPRibbonProgressBar::SetPos(int nPos, BOOL bRedraw) {
    m_nPos = m_nMin < m_nMax ? std::min<int>(std::max<int>(nPos, m_nMin), m_nMax) : m_nMin;
    // Drawing of the element in a panel comes with the ribbon; a model
    // redraws nothing.
    (void)bRedraw;
}

void CQelPRibbonProgressBar::CalculateChunkRect(const CRect& rectBar, CRect* pChunk) const {
    if (pChunk == NULL) return;
    pChunk->SetRectEmpty();
    if (m_nMin >= m_nMax || rectBar.IsRectEmpty()) return;
    const long long range = (long long)m_nMax - m_nMin;
    const long long offset = (long long)m_nPos - m_nMin;
    *pChunk = rectBar;
    if (!m_bInfiniteMode) {
        if (m_bIsVertical)
            pChunk->top = rectBar.bottom - (int)(rectBar.Height() * offset / range);
        else
            pChunk->right = rectBar.left + (int)(rectBar.Width() * offset / range);
        if (pChunk->IsRectEmpty()) pChunk->SetRectEmpty();
        return;
    }
    // A block a quarter of the bar long whose leading edge runs over the bar
    // and past it as the position goes over the range.
    if (m_bIsVertical) {
        int nBlock = std::max<int>(1, rectBar.Height() / 4);
        int nEdge = rectBar.bottom - (int)((rectBar.Height() + nBlock) * offset / range);
        pChunk->top = std::max<int>((int)rectBar.top, nEdge);
        pChunk->bottom = std::min<int>((int)rectBar.bottom, nEdge + nBlock);
    } else {
        int nBlock = std::max<int>(1, rectBar.Width() / 4);
        int nEdge = rectBar.left + (int)((rectBar.Width() + nBlock) * offset / range);
        pChunk->right = std::min<int>((int)rectBar.right, nEdge);
        pChunk->left = std::max<int>((int)rectBar.left, nEdge - nBlock);
    }
    if (pChunk->IsRectEmpty()) pChunk->SetRectEmpty();
}
