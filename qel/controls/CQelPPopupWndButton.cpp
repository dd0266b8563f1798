// CQelPPopupWndButton: the popup window's caption button (see the header).
#include "CQelPPopupWindow.h"
#include "CQelPPopupWndButton.h"
#include "CQelPVisualManager.h"

IMPLEMENT_DYNAMIC(CQelPPopupWndButton, CQelPButton)

CQelPPopupWndButton::CQelPPopupWndButton()
    : m_pWndPopup(NULL), m_bIsCaptionButton(FALSE), m_bIsCloseButton(FALSE), m_bIsPinButton(FALSE) {}

CQelPPopupWndButton::~CQelPPopupWndButton() {}

void CQelPPopupWndButton::FindPopupWindow() {
    if (m_pWndPopup != NULL || GetSafeHwnd() == NULL) return;
    CWnd* pParent = GetParent();
    if (pParent == NULL) return;
    CWnd* pGrandParent = pParent->GetParent();
    if (pGrandParent != NULL && pGrandParent->IsKindOf(RUNTIME_CLASS(CQelPPopupWindow)))
        m_pWndPopup = static_cast<CQelPPopupWindow*>(pGrandParent);
    else if (pParent->IsKindOf(RUNTIME_CLASS(CQelPPopupWindow)))
        m_pWndPopup = static_cast<CQelPPopupWindow*>(pParent);
}

void CQelPPopupWndButton::OnFillBackground(CDC* pDC, const CRect& rectClient) {
    FindPopupWindow();
    if (m_pWndPopup != NULL && m_pWndPopup->OnFillButton(pDC, this, rectClient)) return;
    CQelPVisualManager::GetInstance()->OnErasePopupWindowButton(pDC, rectClient, this);
}

void CQelPPopupWndButton::OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState) {
    FindPopupWindow();
    if (m_pWndPopup != NULL && m_pWndPopup->OnDrawButtonBorder(pDC, this, rectClient, uiState)) return;
    CQelPVisualManager::GetInstance()->OnDrawPopupWindowButtonBorder(pDC, rectClient, this);
}

void CQelPPopupWndButton::OnDrawContent(CDC* pDC, CRect rect, UINT uiState) {
    FindPopupWindow();
    if ((m_pWndPopup == NULL || !m_pWndPopup->HasCustomColors()) &&
        CQelPVisualManager::GetInstance()->IsOwnerDrawPopupWindowButton(this))
        return;
    CQelPButton::OnDrawContent(pDC, rect, uiState);
}
