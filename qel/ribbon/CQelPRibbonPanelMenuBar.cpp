// The ribbon panel menu bar: the panel it shows and clicks on its elements.
#include "CQelPPopupMenu.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"

IMPLEMENT_DYNAMIC(CQelPRibbonPanelMenuBar, CQelPPopupMenuBar)

CQelPRibbonPanelMenuBar::CQelPRibbonPanelMenuBar(CQelPRibbonPanel* pPanel)
    : m_pPanel(pPanel), m_bOwnsPanel(FALSE), m_pCategory(NULL), m_bMenuMode(FALSE), m_bIsDefaultMenuLook(FALSE) {
    if (m_pPanel != NULL) m_bMenuMode = m_pPanel->IsMenuMode();
}

CQelPRibbonPanelMenuBar::CQelPRibbonPanelMenuBar(const CQelPRibbonElementArray& arElements, BOOL bIsDefaultMenuLook)
    : m_pPanel(new CQelPRibbonPanel(arElements)),
      m_bOwnsPanel(TRUE),
      m_pCategory(NULL),
      m_bMenuMode(TRUE),
      m_bIsDefaultMenuLook(bIsDefaultMenuLook) {
    m_pPanel->SetParentMenuBar(this);
    for (int i = 0; i < m_pPanel->GetCount(); ++i) m_pPanel->GetElement(i)->SetParentMenu(this);
}

CQelPRibbonPanelMenuBar::~CQelPRibbonPanelMenuBar() {
    if (m_pPanel == NULL) return;
    // Borrowed elements outlive the bar: they must not point at it.
    for (int i = 0; i < m_pPanel->GetCount(); ++i)
        if (m_pPanel->GetElement(i)->GetParentMenuBar() == this) m_pPanel->GetElement(i)->SetParentMenu(NULL);
    if (m_bOwnsPanel) delete m_pPanel;
}

void CQelPRibbonPanelMenuBar::SetMenuMode(BOOL bSet) {
    m_bMenuMode = bSet;
    if (m_pPanel != NULL) m_pPanel->SetMenuMode(bSet);
}

void CQelPRibbonPanelMenuBar::OnClickElement(CQelPBaseRibbonElement* pElement, CPoint /*point*/) {
    if (pElement == NULL) return;
    // The chain closes first, so that the command runs with no menu open.
    CQelPPopupMenu* pMenu = DYNAMIC_DOWNCAST(CQelPPopupMenu, GetParent());
    if (pMenu != NULL && pMenu->GetSafeHwnd() != NULL) {
        CQelPPopupMenu* pTop = pMenu;
        while (pTop->GetParentPopupMenu() != NULL) pTop = pTop->GetParentPopupMenu();
        pTop->PostMessage(WM_CLOSE);
    }
    pElement->NotifyCommand(TRUE);
}
