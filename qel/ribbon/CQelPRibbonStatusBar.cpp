// The ribbon status bar: its list of elements, extended area and
// bottom-frame flag and the backstage view's mark.
#include "CQelPRibbonStatusBar.h"

IMPLEMENT_DYNAMIC(CQelPRibbonStatusBar, CQelPRibbonBar)

CQelPRibbonStatusBar::CQelPRibbonStatusBar()
    : m_bBottomFrame(FALSE), m_bTemporarilyHidden(FALSE), m_bShowWhenBack(FALSE) {}

CQelPRibbonStatusBar::~CQelPRibbonStatusBar() {}

BOOL CQelPRibbonStatusBar::IsListedElement(const CQelPBaseRibbonElement* pElement) const {
    for (INT_PTR i = 0; i < m_arListedElements.GetSize(); i++)
        if (m_arListedElements[i] == pElement) return TRUE;
    return FALSE;
}

BOOL CQelPRibbonStatusBar::GetExtendedArea(CRect& rect) const {
    rect.SetRectEmpty();
    return FALSE;
}

BOOL CQelPRibbonStatusBar::IsVisible() const {
    return m_bTemporarilyHidden ? m_bShowWhenBack : CQelPRibbonBar::IsVisible();
}

void CQelPRibbonStatusBar::ShowControlBar(BOOL bShow, BOOL bDelay, BOOL bActivate) {
    // Hidden by the backstage view: the request is kept and applied when the
    // view gives the bar back.
    if (m_bTemporarilyHidden) {
        m_bShowWhenBack = bShow;
        return;
    }
    CQelPRibbonBar::ShowControlBar(bShow, bDelay, bActivate);
}
