// The ribbon's application button.
#include "CQelPRibbonBar.h"
#include "CQelPRibbonMainButton.h"

IMPLEMENT_DYNCREATE(CQelPRibbonMainButton, CQelPRibbonButton)

CQelPRibbonMainButton::CQelPRibbonMainButton() : m_sizeScenicText(0, 0) {}

BOOL CQelPRibbonMainButton::IsScenic() const {
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonBar);
    return pBar != NULL && pBar->IsScenicLook();
}

BOOL CQelPRibbonMainButton::FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) {
    CQelPRibbonButton::FillAccessibilityData(pOwner, data);
    data.m_strAccName = m_strText.IsEmpty() ? CString(L"Application menu") : m_strText;
    data.m_nAccRole = ROLE_SYSTEM_BUTTONDROPDOWNGRID;
    data.m_bAccState = STATE_SYSTEM_HASPOPUP | STATE_SYSTEM_FOCUSABLE;
    if (IsHighlighted() || IsFocused()) data.m_bAccState |= STATE_SYSTEM_FOCUSED;
    return TRUE;
}

CSize CQelPRibbonMainButton::GetImageSize(BOOL /*bSmall*/) const {
    if (m_sizeScenicText.cx > 0 && m_sizeScenicText.cy > 0) return m_sizeScenicText;
    if (IsScenic() && m_ImageScenic.GetCount() > 0) return m_ImageScenic.GetImageSize();
    return m_Image.GetImageSize();
}

void CQelPRibbonMainButton::OnCalcTextSize(CDC* pDC) {
    m_sizeScenicText = CSize(0, 0);
    if (pDC == NULL || !IsScenic() || m_strScenicText.IsEmpty()) return;
    SIZE size = {0, 0};
    ::GetTextExtentPoint32W(pDC->GetSafeHdc(), m_strScenicText, m_strScenicText.GetLength(), &size);
    m_sizeScenicText = size;
}

BOOL CQelPRibbonMainButton::OnKey(BOOL bIsMenuKey) {
    if (IsDisabled()) return FALSE;
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonBar);
    if (pBar != NULL && pBar->GetKeyTipLevel() == 0) pBar->RemoveAllKeyTips();
    // Without an application menu to open, the button acts as a plain one.
    if (!ShowMainPanel()) return CQelPRibbonButton::OnKey(bIsMenuKey);
    return FALSE;
}

void CQelPRibbonMainButton::OnLButtonDown(CPoint point) {
    if (ShowMainPanel()) return;
    CQelPRibbonButton::OnLButtonDown(point);
}

void CQelPRibbonMainButton::OnLButtonDblClk(CPoint /*point*/) {
    if (IsScenic() || IsDisabled()) return;
    CWnd* pBar = m_pRibbonBar;
    CFrameWnd* pFrame = pBar != NULL && pBar->GetSafeHwnd() != NULL ? pBar->GetParentFrame() : NULL;
    if (pFrame != NULL) pFrame->PostMessage(WM_SYSCOMMAND, SC_CLOSE);
}

BOOL CQelPRibbonMainButton::ShowMainPanel() {
    if (IsDisabled()) return FALSE;
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonBar);
    if (pBar == NULL || pBar->IsBackstageViewShown()) return FALSE;
    // The bar has no application category to open (see the class comment).
    return FALSE;
}
