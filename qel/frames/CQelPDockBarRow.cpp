// A row of a dock bar (see the header).
#include "CQelPControlBar.h"
#include "CQelPDockBar.h"
#include "CQelPDockBarRow.h"

IMPLEMENT_DYNAMIC(CQelPDockBarRow, CObject)

CQelPDockBarRow::CQelPDockBarRow(CQelPDockBar* pParentDockBar, int nOffset, int nHeight)
    : m_bVisible(TRUE),
      m_nRowHeight(nHeight),
      m_nRowOffset(nOffset),
      m_lstControlBars(10),
      m_dwRowAlignment(pParentDockBar != NULL ? pParentDockBar->GetCurrentAlignment() : 0),
      m_pParentDockBar(pParentDockBar) {}

CQelPDockBarRow::~CQelPDockBarRow() {}

int CQelPDockBarRow::Resize(int nOffset) {
    m_nRowHeight += nOffset;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, m_lstControlBars.GetNext(pos));
        if (pBar != NULL) pBar->RecalcLayout();
    }
    return nOffset;
}

CRect CQelPDockBarRow::GetRowRect() const {
    CRect rect(0, 0, 0, 0);
    if (m_pParentDockBar == NULL || m_pParentDockBar->GetSafeHwnd() == NULL) return rect;
    m_pParentDockBar->GetWindowRect(&rect);
    if (IsHorizontal()) {
        rect.top += m_nRowOffset;
        rect.bottom = rect.top + m_nRowHeight;
    } else {
        rect.left += m_nRowOffset;
        rect.right = rect.left + m_nRowHeight;
    }
    return rect;
}

CRect CQelPDockBarRow::GetRowClientRect() const {
    CRect rect = GetRowRect();
    if (m_pParentDockBar == NULL || m_pParentDockBar->GetSafeHwnd() == NULL) return rect;
    m_pParentDockBar->ScreenToClient(&rect);
    if (IsHorizontal()) {
        rect.top -= m_nRowOffset;
        rect.bottom = rect.top + m_nRowHeight;
    } else {
        rect.left -= m_nRowOffset;
        rect.right = rect.left + m_nRowHeight;
    }
    return rect;
}
