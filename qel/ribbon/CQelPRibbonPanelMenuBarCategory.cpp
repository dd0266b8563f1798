// The ribbon panel menu bar of a minimized ribbon's category popup, the
// menu-bar mode of the quick access overflow, and the key tips a popup made
// in key-tip mode shows on its first command update.
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonTab.h"
#include "CQelPVisualManager.h"

CQelPRibbonPanelMenuBar::CQelPRibbonPanelMenuBar(CQelPRibbonCategory* pSource, CSize size) : CQelPRibbonPanelMenuBar() {
    // The bar shows the category, no panel.
    delete m_pPanel;
    m_pPanel = NULL;
    m_bOwnsPanel = FALSE;
    m_sizeCategory = size;
    if (pSource == NULL) return;
    m_pRibbonBar = pSource->GetParentRibbonBar();
    m_pCategory = DYNAMIC_DOWNCAST(CQelPRibbonCategory, pSource->GetRuntimeClass()->CreateObject());
    if (m_pCategory == NULL) return;
    m_bOwnsCategory = TRUE;
    m_pCategory->CopyFrom(*pSource);
    m_pCategory->SetParentMenuBar(this);
    CQelPRibbonElementArray arElements;
    m_pCategory->GetElements(arElements);
    for (INT_PTR i = 0; i < arElements.GetSize(); ++i) arElements[i]->SetParentMenu(this);
}

CScrollBar* CQelPRibbonPanelMenuBar::GetVertScrollBar() {
    return m_wndPaletteScrollBar.GetSafeHwnd() != NULL ? &m_wndPaletteScrollBar : NULL;
}

CSize CQelPRibbonPanelMenuBar::CalcCategorySize() { return m_sizeCategory; }

void CQelPRibbonPanelMenuBar::AdjustCategoryLocations(CDC* pDC, const CRect& rectClient) {
    m_pCategory->SetRect(rectClient);
    m_pCategory->RecalcLayout(pDC);
}

void CQelPRibbonPanelMenuBar::DrawCategory(CDC* pDC, const CRect& rectClient) {
    CRect rectFrame = rectClient;
    rectFrame.InflateRect(3, 3);
    CQelPVisualManager::GetInstance()->OnDrawRibbonCategory(pDC, m_pCategory, rectFrame);
    m_pCategory->OnDraw(pDC);
}

void CQelPRibbonPanelMenuBar::ReleaseCategoryTab() {
    if (m_pRibbonBar == NULL || GetShownCategory() == NULL) return;
    CQelPRibbonCategory* pActive = m_pRibbonBar->GetActiveCategory();
    if (pActive == NULL) return;
    CQelPRibbonTab& tab = pActive->GetTab();
    tab.SetHighlighted(FALSE);
    tab.SetPressed(FALSE);
    if (m_pRibbonBar->GetSafeHwnd() == NULL || tab.GetRect().IsRectEmpty()) return;
    CRect rect = tab.GetRect();
    rect.InflateRect(1, 1);
    m_pRibbonBar->RedrawWindow(rect);
}

void CQelPRibbonPanelMenuBar::ShowKeyTipsOnFirstUpdate(BOOL bDisableIfNoHandler) {
    if (!bDisableIfNoHandler || !m_bShowKeyTipsOnFirstUpdate || m_pRibbonBar == NULL) return;
    m_bShowKeyTipsOnFirstUpdate = FALSE;
    if (m_pRibbonBar->GetSafeHwnd() == NULL) return;
    if (m_pPanel != NULL) {
        if (m_pPanel->GetDroppedDown() == NULL) m_pRibbonBar->EnterKeyTipLevel(m_pPanel, FALSE);
    } else if (m_pCategory != NULL) {
        m_pRibbonBar->EnterKeyTipLevel(m_pCategory, FALSE);
    }
    CQelPPopupMenu::UpdateAllShadows();
}
