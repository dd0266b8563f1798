// The ribbon progress element (see the header).
#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonProgressBar.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CQelPRibbonProgressBar, CQelPBaseRibbonElement)

namespace {
// The bar lies this far inside the element.
const int kProgressBarInset = 5;

// The DPI growth of a thickness: half of what scaling would add.
int HalfScaledThickness(int nValue) {
    const int nScaled = g_QelGlobalUtils.ScaleByDPI(nValue);
    return nScaled - (nScaled - nValue) / 2;
}
}  // namespace

CQelPRibbonProgressBar::CQelPRibbonProgressBar() : CQelPRibbonProgressBar(0, 100, 22, FALSE) {}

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

BOOL CQelPRibbonProgressBar::FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) {
    CQelPBaseRibbonElement::FillAccessibilityData(pOwner, data);
    data.m_nAccRole = ROLE_SYSTEM_PROGRESSBAR;
    data.m_strAccDefAction.Empty();
    data.m_nAccHit = 0;
    data.m_strAccValue.Format(L"%d", m_nPos);
    return TRUE;
}

CSize CQelPRibbonProgressBar::GetRegularSize(CDC* /*pDC*/) {
    CSize size(m_nWidth, m_nHeight);
    if (m_bIsVertical && IsQATMode()) size = CSize(m_nHeight, m_nWidth);
    if (g_QelGlobalData.bDpiScaling && g_QelGlobalData.dblDpiScale != 1.0) {
        if (IsDrawnVertical())
            size.cx = HalfScaledThickness(size.cx);
        else
            size.cy = HalfScaledThickness(size.cy);
    }
    return size;
}

void CQelPRibbonProgressBar::CopyFrom(const CQelPBaseRibbonElement& src) {
    CQelPBaseRibbonElement::CopyFrom(src);
    const CQelPRibbonProgressBar* pSrc = DYNAMIC_DOWNCAST(CQelPRibbonProgressBar, &src);
    if (pSrc == NULL) return;
    m_nMin = pSrc->m_nMin;
    m_nMax = pSrc->m_nMax;
    m_nPos = pSrc->m_nPos;
    m_nWidth = pSrc->m_nWidth;
    m_nHeight = pSrc->m_nHeight;
    m_bInfiniteMode = pSrc->m_bInfiniteMode;
    m_bIsVertical = pSrc->m_bIsVertical;
}

void CQelPRibbonProgressBar::OnDrawOnList(CDC* pDC, CString strText, int /*nTextOffset*/, CRect rect,
                                          BOOL /*bIsSelected*/, BOOL /*bHighlighted*/) {
    DrawListRowText(pDC, strText, rect);

    // A small half-filled bar at the row's right end.
    CRect rectBar = rect;
    rectBar.left = rectBar.right - 2 * rect.Height();
    CRect rectChunk;
    if (IsDrawnVertical()) {
        rectBar.DeflateRect(rectBar.Width() / 3, 1);
        rectChunk = rectBar;
        rectChunk.top = rectChunk.bottom - rectBar.Height() / 2;
    } else {
        rectBar.DeflateRect(1, rectBar.Height() / 4);
        rectChunk = rectBar;
        rectChunk.right = rectChunk.left + rectBar.Width() / 2;
    }
    rectChunk.DeflateRect(1, 1);
    const int nPos = m_nPos;
    m_nPos = m_nMin + (m_nMax - m_nMin) / 2;
    CQelPVisualManager::GetInstance()->OnDrawRibbonProgressBar(pDC, this, rectBar, rectChunk, FALSE);
    m_nPos = nPos;
}

void CQelPRibbonProgressBar::OnDraw(CDC* pDC) {
    if (m_rect.IsRectEmpty() || m_nMax - m_nMin < 1) return;
    CRect rectBar = m_rect;
    rectBar.DeflateRect(kProgressBarInset, kProgressBarInset);
    CRect rectChunk;
    GetChunkRect(rectBar, rectChunk);
    CQelPVisualManager::GetInstance()->OnDrawRibbonProgressBar(pDC, this, rectBar, rectChunk, m_bInfiniteMode);
}

void CQelPRibbonProgressBar::SetRange(int nMin, int nMax) {
    m_nMin = nMin;
    m_nMax = nMax;
}

void CQelPRibbonProgressBar::SetPos(int nPos, BOOL bRedraw) {
    m_nPos = m_nMin < m_nMax ? std::min<int>(std::max<int>(nPos, m_nMin), m_nMax) : m_nMin;
    if (!bRedraw) return;
    Redraw();
    CWnd* pHost = GetParentWnd();
    if (CQelPPopupMenu::GetActiveMenu() != NULL && pHost != NULL && pHost->GetSafeHwnd() != NULL) {
        // Popup shadows drawn over the bar copy what lies under them.
        CRect rectScreen = m_rect;
        pHost->ClientToScreen(rectScreen);
        CQelPPopupMenu::UpdateAllShadows(rectScreen);
    }
}

CRect CQelPRibbonProgressBar::FilledPart(const CRect& r, BOOL bVertical) const {
    const long long range = (long long)m_nMax - m_nMin;
    const long long offset = (long long)m_nPos - m_nMin;
    CRect chunk = r;
    if (bVertical)
        chunk.top = std::max<int>(r.bottom - (int)(offset * r.Height() / range), r.top);
    else
        chunk.right = std::min<int>(r.left + (int)(offset * r.Width() / range), r.right);
    return chunk;
}

void CQelPRibbonProgressBar::GetChunkRect(const CRect& r, CRect& chunk) const {
    chunk.SetRectEmpty();
    if (m_nMin >= m_nMax || r.Width() <= 0 || r.Height() <= 0) return;
    const BOOL bVertical = IsDrawnVertical();
    if (!m_bInfiniteMode) {
        chunk = FilledPart(r, bVertical);
        return;
    }
    // The chunk follows the position over the range, as the fill does.
    const long long range = (long long)m_nMax - m_nMin;
    const long long offset = (long long)m_nPos - m_nMin;
    chunk = r;
    if (bVertical) {
        const int d = std::min<int>(3 * r.Width(), r.Height() / 3);
        const CRect wide(r.left, r.top - d, r.right, r.bottom + d);
        const int f = wide.bottom - (int)(wide.Height() * offset / range);
        chunk.top = std::max<int>(f - d, r.top);
        chunk.bottom = std::min<int>((int)r.bottom, f);
    } else {
        const int d = std::min<int>(3 * r.Height(), r.Width() / 6);
        const CRect wide(r.left - d, r.top, r.right + d, r.bottom);
        const int left = wide.left + (int)(wide.Width() * offset / range);
        chunk.left = std::max<int>(left, r.left);
        chunk.right = std::min<int>((int)r.right, left + d);
    }
    // Before it enters and after it leaves, nothing of it shows.
    if (chunk.Width() <= 0 || chunk.Height() <= 0) chunk.SetRectEmpty();
}

void CQelPRibbonProgressBar::CalculateChunkRect(const CRect& rectBar, CRect* pChunk) const {
    if (pChunk == NULL) return;
    pChunk->SetRectEmpty();
    if (m_nMin >= m_nMax || rectBar.IsRectEmpty()) return;
    const long long range = (long long)m_nMax - m_nMin;
    const long long offset = (long long)m_nPos - m_nMin;
    if (!m_bInfiniteMode) {
        *pChunk = FilledPart(rectBar, m_bIsVertical);
        if (pChunk->IsRectEmpty()) pChunk->SetRectEmpty();
        return;
    }
    // A block a quarter of the bar long whose leading edge runs over the bar
    // and past it as the position goes over the range.
    *pChunk = rectBar;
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
