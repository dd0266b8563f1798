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
    // A button of the frame itself follows the active state the look keeps
    // for the frame; a button of an MDI child always draws active.
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    m_bFrameActive = TRUE;
    if (m_hwndTarget == NULL && m_pRibbonBar != NULL && m_pRibbonBar->GetSafeHwnd() != NULL)
        m_bFrameActive = pLook->GetNcActiveState(m_pRibbonBar->GetParentFrame());
    pLook->OnDrawRibbonCaptionButton(pDC, this);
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
