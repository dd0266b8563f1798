// The caption of a group of context categories (see the header).
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonContextCaption.h"
#include "CQelPVisualManager.h"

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

void CQelPRibbonContextCaption::OnDraw(CDC* pDC) {
    if (pDC == NULL || m_rect.IsRectEmpty()) return;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    const COLORREF clrFill = pLook->GetRibbonContextCategoryColor(m_nColor);
    if (clrFill != QelNoColor) pDC->FillSolidRect(m_rect, clrFill);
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
