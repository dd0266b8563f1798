// The ribbon's caption buttons.
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCaptionButton.h"
#include "CQelPVisualManager.h"

IMPLEMENT_DYNCREATE(CQelPRibbonCaptionButton, CQelPRibbonButton)

CQelPRibbonCaptionButton::CQelPRibbonCaptionButton(UINT uiCmdID, HWND hwndMDIChild)
    : m_hwndTarget(hwndMDIChild), m_bFrameActive(FALSE) {
    m_nID = uiCmdID;
}

CSize CQelPRibbonCaptionButton::GetRegularSize(CDC* /*pDC*/) {
    return CSize(::GetSystemMetrics(SM_CXMENUSIZE) + m_sizeExtra.cx,
                 ::GetSystemMetrics(SM_CYMENUSIZE) + m_sizeExtra.cy);
}

void CQelPRibbonCaptionButton::OnDraw(CDC* pDC) {
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonBar);
    m_bFrameActive = pBar == NULL || pBar->IsFrameActive();
    CQelPVisualManager::GetInstance()->OnDrawRibbonCaptionButton(pDC, this);
}

BOOL CQelPRibbonCaptionButton::OnLButtonUp(CPoint /*point*/) {
    if (!IsHighlighted() || !IsPressed()) return FALSE;
    HWND hwndTarget = m_hwndTarget;
    if (hwndTarget == NULL && m_pRibbonBar != NULL && m_pRibbonBar->GetSafeHwnd() != NULL) {
        CFrameWnd* pFrame = m_pRibbonBar->GetParentFrame();
        hwndTarget = pFrame != NULL ? pFrame->GetSafeHwnd() : NULL;
    }
    if (hwndTarget != NULL) ::PostMessage(hwndTarget, WM_SYSCOMMAND, m_nID, 0);
    SetPressed(FALSE);
    return TRUE;
}
