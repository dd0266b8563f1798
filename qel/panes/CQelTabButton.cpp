// CQelTabButton: a tab window's navigation button (see the header).
#include "CQelPTabWnd.h"
#include "CQelPVisualManager.h"
#include "CQelTabButton.h"

IMPLEMENT_DYNCREATE(CQelTabButton, CQelPButton)

namespace {

// The button's parent when it is a tab window.
CQelPTabWnd* ParentTabWnd(CWnd* pButton) {
    CWnd* pParent = pButton->GetParent();
    return pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CQelPTabWnd)) ? (CQelPTabWnd*)pParent : NULL;
}

}  // namespace

void CQelTabButton::SetPushed(BOOL bPushed) {
    m_bPushed = bPushed;
    m_bHighlighted = bPushed;
    if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelTabButton::OnFillBackground(CDC* pDC, const CRect& rectClient) {
    CQelPTabWnd* pTabWnd = ParentTabWnd(this);
    CQelPVisualManager::GetInstance()->OnEraseTabsButton(pDC, rectClient, this, pTabWnd);
    if (pTabWnd != NULL) m_nMenuGlyphColor = m_nDisabledMenuGlyphColor = pTabWnd->GetButtonGlyphVariant(this);
}

void CQelTabButton::OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState) {
    CQelPVisualManager::GetInstance()->OnDrawTabsButtonBorder(pDC, rectClient, this, uiState, ParentTabWnd(this));
}
