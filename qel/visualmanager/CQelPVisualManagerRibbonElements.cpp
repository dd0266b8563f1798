// CQelPVisualManager: what the base look answers ribbon elements: the
// colours of the edit window inside a ribbon edit element (its background,
// its text and the prompt shown while it is empty), and the backgrounds and
// text colours of buttons groups, labels and elements.
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonMainPanel.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

COLORREF CQelPVisualManager::GetRibbonButtonBackColor(CWnd* /*pEditWnd*/, BOOL bHighlighted, BOOL /*bFlag*/,
                                                      BOOL bDisabled) {
    return bHighlighted && !bDisabled ? g_QelGlobalData.clrWindow : g_QelGlobalData.clrThemeFace;
}

COLORREF CQelPVisualManager::GetRibbonButtonTextColor(CWnd* /*pEditWnd*/, BOOL /*bHighlighted*/, BOOL bDisabled) {
    return bDisabled ? g_QelGlobalData.clrGrayedText : QelNoColor;
}

COLORREF CQelPVisualManager::GetRibbonEditPromptColor(CWnd* /*pEditWnd*/, BOOL /*bHighlighted*/, BOOL /*bDisabled*/) {
    return GetDimmedTextColor();
}

COLORREF CQelPVisualManager::OnDrawRibbonButtonsGroup(CDC* /*pDC*/, CQelPBaseRibbonElement* /*pGroup*/,
                                                      CRect /*rect*/) {
    return QelNoColor;
}

COLORREF CQelPVisualManager::OnDrawRibbonLabel(CDC* /*pDC*/, CQelPBaseRibbonElement* /*pLabel*/, CRect /*rect*/) {
    return QelNoColor;
}

COLORREF CQelPVisualManager::GetRibbonElementTextColor(CQelPBaseRibbonElement* /*pElement*/, BOOL bDisabled) {
    return bDisabled ? GetDisabledTextColor() : QelNoColor;
}

void CQelPVisualManager::OnDrawRibbonMenuFrame(CDC* pDC, CQelPBaseRibbonElement* pElement) {
    if (CQelPRibbonButton* pButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, pElement))
        OnDrawRibbonButtonBorder(pDC, pButton);
}

int CQelPVisualManager::GetRibbonPanelSpacing(CQelPRibbonCategory* pCategory) {
    CQelPRibbonMainPanel* pMain = NULL;
    if (pCategory != NULL && pCategory->GetPanelCount() > 0)
        pMain = DYNAMIC_DOWNCAST(CQelPRibbonMainPanel, pCategory->GetPanel(0));
    if (pMain == NULL) return 2;
    if (pMain->IsBackstageViewMode()) return 0;
    CQelPRibbonBar* pBar = pCategory->GetParentRibbonBar();
    return pBar != NULL && pBar->IsScenicLook() ? 2 : 4;
}
