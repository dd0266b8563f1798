// The category's scroll buttons (see the header).
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonCategoryScroll.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPVisualManager.h"

IMPLEMENT_DYNCREATE(CQelPRibbonCategoryScroll, CQelPRibbonButton)

CQelPRibbonCategoryScroll::CQelPRibbonCategoryScroll() : m_bIsLeft(FALSE), m_bIsVert(FALSE) {}

CQelPRibbonCategoryScroll::~CQelPRibbonCategoryScroll() {}

BOOL CQelPRibbonCategoryScroll::OnAutoRepeat() {
    if (m_rect.IsRectEmpty() || m_pParent == NULL) return FALSE;
    if (m_bIsVert) return m_pParent->OnScrollVert(m_bIsLeft, 0);
    return m_pParent->OnScrollHorz(m_bIsLeft, 0);
}

void CQelPRibbonCategoryScroll::CopyFrom(const CQelPBaseRibbonElement& src) {
    CQelPRibbonButton::CopyFrom(src);
    const CQelPRibbonCategoryScroll* pSrc = DYNAMIC_DOWNCAST(CQelPRibbonCategoryScroll, &src);
    if (pSrc == NULL) return;
    m_bIsLeft = pSrc->m_bIsLeft;
    m_bIsVert = pSrc->m_bIsVert;
}

void CQelPRibbonCategoryScroll::OnDraw(CDC* pDC) {
    if (!m_rect.IsRectEmpty()) CQelPVisualManager::GetInstance()->OnDrawRibbonCategoryScroll(pDC, this);
}

void CQelPRibbonCategoryScroll::OnMouseMove(CPoint point) {
    const BOOL bHighlighted = !m_rect.IsRectEmpty() && m_rect.PtInRect(point);
    if (bHighlighted == m_bIsHighlighted) return;
    m_bIsHighlighted = bHighlighted;
    // The tip of the window the button stands in goes: the popup's, else the bar's.
    CQelPRibbonBar* pBar = GetRibbonBar();
    if (m_pParentMenu != NULL) {
        m_pParentMenu->PopTooltip();
    } else if (pBar != NULL && pBar->GetToolTipCtrl() != NULL && pBar->GetToolTipCtrl()->GetSafeHwnd() != NULL) {
        pBar->GetToolTipCtrl()->Pop();
    }
    Redraw();
}
