// CQelPPopupWndButton: the popup window's caption button (see the header).
#include "CQelPPopupWindow.h"
#include "CQelPPopupWndButton.h"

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
