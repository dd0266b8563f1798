// The ribbon bar's tooltips: what a library tooltip shows of an element, and
// the last command whose tip was shown; the opening of a pinned file.
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPToolTipCtrl.h"

BOOL CQelPRibbonBar::IsTrackedCommand(CQelPBaseRibbonElement* pElement) {
    if (!m_bTrackCommands) return FALSE;
    CQelPRibbonButton* pButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, pElement);
    if (pButton == NULL) return FALSE;
    if (!m_lstTrackedCommands.IsEmpty() && m_lstTrackedCommands.Find(pButton->GetID()) == NULL) return FALSE;
    return !pButton->GetToolTipText().IsEmpty();
}

void CQelPRibbonBar::SetLastCommandFromElement(CQelPBaseRibbonElement* pElement) {
    m_nLastCommandID = IsTrackedCommand(pElement) ? pElement->GetID() : 0;
}

void CQelPRibbonBar::FillToolTip(CToolTipCtrl* pToolTip, CQelPBaseRibbonElement* pElement, CPoint ptLocation) {
    CQelPToolTipCtrl* pTip = DYNAMIC_DOWNCAST(CQelPToolTipCtrl, pToolTip);
    if (pTip == NULL) return;
    if (m_bToolTipDescriptions && pElement != NULL) pTip->SetDescription(pElement->GetDescription());
    pTip->AttachRibbonButton(pElement, IsTrackedCommand(pElement) ? (LPCTSTR)m_strCommandHint : NULL);
    pTip->m_nFixedWidthRegular = m_nToolTipWidthRegular;
    pTip->m_nFixedWidthWithImage = m_nToolTipWidthLarge;
    if (ptLocation != CPoint(-1, -1)) pTip->PinLocation(ptLocation.x, ptLocation.y);
}

BOOL CQelPRibbonBar::ActivatesTabsDirectly() const {
    return m_bActivatesTabsDirectly || IsKindOf(RUNTIME_CLASS(CQelPRibbonStatusBar));
}

void CQelPRibbonBar::OpenPinnedFile(CString& strPath) {
    if (CWinApp* pApp = AfxGetApp()) pApp->OpenDocumentFile(strPath);
}
