// The ribbon edit's clear button.
#include "CQelPClearButton.h"
#include "CQelPRibbonEdit.h"
#include "CQelPRibbonEditCtrl.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "qel/QelEditResources.h"

IMPLEMENT_DYNAMIC(CQelPClearButton, CQelPButton)

BEGIN_MESSAGE_MAP(CQelPClearButton, CQelPButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, &CQelPClearButton::OnClicked)
END_MESSAGE_MAP()

CQelPClearButton::CQelPClearButton(CQelPRibbonEdit* pEdit) : m_pEdit(pEdit) {}

CQelPClearButton::~CQelPClearButton() {}

UINT CQelPClearButton::ImageResourceForDisplay() {
    const BOOL bRich = g_QelGlobalData.bHighColorEffects && g_QelGlobalData.nBitsPerPixel >= 16 &&
                       !g_QelGlobalData.IsHighContrastScheme();
    return bRich ? IDB_QELP_EDIT_CLEAR : IDB_QELP_EDIT_CLEAR_LOW;
}

void CQelPClearButton::OnDrawBorder(CDC* pDC, CRect& rectClient, UINT /*uiState*/) {
    const BOOL bHighlightedSaved = m_bHighlighted;
    CQelPRibbonEditCtrl* pEdit = m_pEdit != NULL ? m_pEdit->GetEditCtrl() : NULL;
    if (pEdit != NULL && ::GetFocus() == pEdit->GetSafeHwnd()) m_bHighlighted = TRUE;
    CQelPDrawOnGlass glass(m_bOnGlass);
    CQelPVisualManager::GetInstance()->OnDrawClearButtonBorder(pDC, this, rectClient);
    m_bHighlighted = bHighlightedSaved;
}

BOOL CQelPClearButton::OnClicked() {
    if (m_pEdit == NULL) return FALSE;
    CQelPRibbonEditCtrl* pEdit = m_pEdit->GetEditCtrl();
    if (pEdit != NULL && pEdit->GetSafeHwnd() != NULL) pEdit->SetFocus();
    m_pEdit->SetEditText(L"");
    return TRUE;
}
