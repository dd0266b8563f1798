// The ribbon status bar: its list of elements, extended area and
// bottom-frame flag.
#include "CQelPRibbonStatusBar.h"

IMPLEMENT_DYNAMIC(CQelPRibbonStatusBar, CQelPRibbonBar)

CQelPRibbonStatusBar::CQelPRibbonStatusBar() : m_bBottomFrame(FALSE) {}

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
