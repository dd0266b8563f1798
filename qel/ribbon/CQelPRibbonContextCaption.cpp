// The caption of a group of context categories (see the header).
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonContextCaption.h"
#include "CQelPRibbonTab.h"
#include "CQelPVisualManager.h"
#include "QelTextColorScope.h"

IMPLEMENT_DYNCREATE(CQelPRibbonContextCaption, CQelPRibbonButton)

CQelPRibbonContextCaption::CQelPRibbonContextCaption(LPCTSTR lpszName, UINT uiContextID, int nColor)
    : m_uiContextID(uiContextID), m_nColor(nColor) {
    if (lpszName != NULL) m_strText = lpszName;
}

CSize CQelPRibbonContextCaption::GetRegularSize(CDC* pDC) {
    // The bar gives the caption the width of its tabs; this is the text's.
    const CSize size = pDC != NULL ? pDC->GetTextExtent(RemoveMnemonics(m_strText)) : CSize(0, 0);
    return CSize(size.cx + 8, size.cy + 4);
}

CQelPRibbonTab* CQelPRibbonContextCaption::GetFirstTab() const {
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonBar);
    if (pBar == NULL || m_rect.IsRectEmpty()) return NULL;
    for (int i = 0; i < pBar->GetCategoryCount(); ++i) {
        CQelPRibbonCategory* pCategory = pBar->GetCategory(i);
        if (pCategory->GetContextID() != m_uiContextID) continue;
        CQelPRibbonTab& tab = pCategory->GetTab();
        // The caption marks the first run of its context: the first shown tab at or right of its left edge.
        if (!tab.GetRect().IsRectEmpty() && tab.GetRect().right > m_rect.left) return &tab;
    }
    return NULL;
}

void CQelPRibbonContextCaption::OnDraw(CDC* pDC) {
    if (pDC == NULL || m_rect.IsRectEmpty()) return;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    // The look's caption text colour; QelNoColor keeps the DC's.
    QelTextColorScope color(pDC, pLook->OnDrawRibbonContextCategoryTab(pDC, GetFirstTab(), m_rect, m_nColor));
    pLook->OnDrawRibbonContextCategoryCaption(pDC, this, m_rect, m_strText);
}

BOOL CQelPRibbonContextCaption::OnLButtonUp(CPoint /*point*/) {
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonBar);
    if (pBar == NULL) return FALSE;
    for (int i = 0; i < pBar->GetCategoryCount(); ++i) {
        CQelPRibbonCategory* pCategory = pBar->GetCategory(i);
        if (pCategory->GetContextID() != m_uiContextID || pCategory->GetTab().GetRect().IsRectEmpty()) continue;
        pBar->SetActiveCategory(pCategory);
        return TRUE;
    }
    return FALSE;
}
