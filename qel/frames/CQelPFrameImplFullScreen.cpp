// CQelPFrameImpl: the frames' routing of full-screen mode to the full-screen
// companion (CQelPFullScreenImpl).
#include "CQelPFrameImpl.h"

BOOL CQelPFrameImpl::ProcessFullScreenEscape() {
    if (!m_FullScreenMgr.IsFullScreen() || IsPrintPreview() || m_pFrame == NULL) return FALSE;
    m_pFrame->SendMessage(WM_COMMAND, (WPARAM)m_FullScreenMgr.GetFullScreenID());
    return TRUE;
}

BOOL CQelPFrameImpl::OnFullScreenCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (!m_FullScreenMgr.IsEnabled() || nID != m_FullScreenMgr.GetFullScreenID()) return FALSE;
    if (nCode == (int)CN_UPDATE_COMMAND_UI) {
        CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra);
        if (pCmdUI == NULL) return FALSE;
        pCmdUI->Enable(TRUE);
        pCmdUI->SetCheck(m_FullScreenMgr.IsFullScreen());
        return TRUE;
    }
    if (nCode != CN_COMMAND) return FALSE;
    // A query for the handler only learns that there is one.
    if (pHandlerInfo == NULL) m_FullScreenMgr.ShowFullScreen();
    return TRUE;
}

BOOL CQelPFrameImpl::OnFullScreenGetMinMaxInfo(MINMAXINFO* lpMMI) {
    if (!m_FullScreenMgr.IsFullScreen()) return FALSE;
    m_FullScreenMgr.OnGetMinMaxInfo(lpMMI);
    return TRUE;
}

void CQelPFrameImpl::LeaveFullScreenOnClose() {
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, m_pFrame);
    if (pFrame != NULL && m_FullScreenMgr.IsFullScreen()) m_FullScreenMgr.RestoreState(pFrame);
}
