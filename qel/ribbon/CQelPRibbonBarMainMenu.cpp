// The ribbon bar's application menu: its main category, the search of
// elements by name, and the frame's veto before the menu opens.
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonMainPanel.h"
#include "QelRegisteredMessages.h"

namespace {

// The main category: one main panel, outside the tab row.
class MainCategory : public CQelPRibbonCategory {
public:
    MainCategory(CQelPRibbonBar* pBar, LPCTSTR lpszName) : CQelPRibbonCategory(pBar, lpszName) {}
    CQelPRibbonMainPanel* AdoptMainPanel() {
        CQelPRibbonMainPanel* pPanel = new CQelPRibbonMainPanel;
        pPanel->SetParentCategory(this);
        m_arPanels.Add(pPanel);
        return pPanel;
    }
};

}  // namespace

CQelPRibbonMainPanel* CQelPRibbonBar::AddMainCategory(LPCTSTR lpszName) {
    delete m_pMainCategory;
    MainCategory* pCategory = new MainCategory(this, lpszName);
    m_pMainCategory = pCategory;
    return pCategory->AdoptMainPanel();
}

void CQelPRibbonBar::GetElementsByName(LPCTSTR lpszName, CQelPRibbonElementArray& arr, DWORD dwFlags) {
    arr.RemoveAll();
    if (lpszName == NULL || *lpszName == 0) return;
    CQelPRibbonCategory* arSpecial[] = {m_pMainCategory, m_pSecondAppCategory};
    for (CQelPRibbonCategory* pCategory : arSpecial)
        if (pCategory != NULL) pCategory->GetElementsByName(lpszName, arr, dwFlags);
    for (INT_PTR i = 0; i < m_arCategories.GetSize(); ++i)
        if (m_arCategories[i] != m_pSecondAppCategory) m_arCategories[i]->GetElementsByName(lpszName, arr, dwFlags);
    m_TabElements.GetElementsByName(lpszName, arr);
}

BOOL CQelPRibbonBar::OnBeforeShowMainPanel() {
    CFrameWnd* pFrame = GetSafeHwnd() != NULL ? GetParentFrame() : NULL;
    if (pFrame == NULL) return TRUE;
    return pFrame->SendMessage(QelM_ON_BEFORE_RIBBON_MAIN_PANEL, 0, (LPARAM)this) == 0;
}
