// CQelPFrameImpl: the pane navigator popup (CQelPWindowsNavigator) opened
// over an MDI frame with Ctrl+Tab.
#include <afxwin.h>

#include "CQelPFrameImpl.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPPopupWindow.h"
#include "CQelPWindowsNavigator.h"

BOOL CQelPFrameImpl::ShowNavigator(BOOL bBackwards) {
    CWnd* pFrame = m_bSecondaryFrame ? AfxGetMainWnd() : m_pFrame;
    if (DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pFrame) == NULL || pFrame->GetSafeHwnd() == NULL) return FALSE;
    CQelPFrameImpl* pImpl = CQelPFrameImpl::FromFrame(pFrame);
    if (pImpl == NULL) return FALSE;
    if (pImpl->IsMenuBarFocused()) pFrame->SetFocus();
    if (pImpl->m_hwndNavigator != NULL && ::IsWindow(pImpl->m_hwndNavigator)) return TRUE;

    pImpl->m_bNavigatorBackwards = bBackwards;
    CQelPPopupWindow* pHost = new CQelPPopupWindow;
    // The library's popup has no animation kind of the navigator's own: it shows at once.
    pHost->AnimationType = CQelPPopupWindow::AnimationNone;
    pHost->Transparency = 255;
    pHost->AutoCloseTime = 0;
    pHost->HasCloseButton = FALSE;
    if (!pHost->ShowWithDialog(pFrame, CQelPWindowsNavigator::kTemplateId, NULL, CPoint(-2, -2),
                               RUNTIME_CLASS(CQelPWindowsNavigator))) {
        delete pHost;
        return FALSE;
    }
    pImpl->m_hwndNavigator = pHost->GetSafeHwnd();
    return TRUE;
}

BOOL CQelPFrameImpl::PassKeyToNavigator(int nKey) {
    if (m_hwndNavigator == NULL) return FALSE;
    if (!::IsWindow(m_hwndNavigator)) {
        m_hwndNavigator = NULL;
        return FALSE;
    }
    CQelPPopupWindow* pHost = DYNAMIC_DOWNCAST(CQelPPopupWindow, CWnd::FromHandlePermanent(m_hwndNavigator));
    CQelPPopupDlg* pDialog = pHost != NULL ? pHost->GetContentDialog() : NULL;
    if (pDialog != NULL && pDialog->GetSafeHwnd() != NULL)
        pDialog->SendMessage(WM_KEYDOWN, (WPARAM)nKey);
    else
        ::SendMessage(m_hwndNavigator, WM_KEYDOWN, (WPARAM)nKey, 0);
    return TRUE;
}

BOOL CQelPFrameImpl::OpenNavigatorByKeys(int nKey, BYTE fVirt) {
    if (nKey != VK_TAB || !m_bNavigatorEnabled || m_uiNavigatorCmd != 0) return FALSE;
    if (fVirt != FCONTROL && fVirt != (FCONTROL | FSHIFT)) return FALSE;
    return ShowNavigator((fVirt & FSHIFT) != 0);
}

BOOL CQelPFrameImpl::OpenNavigatorByCommand(UINT uiCmd) {
    if (!m_bNavigatorEnabled || uiCmd == 0) return FALSE;
    if (uiCmd != m_uiNavigatorCmd && uiCmd != m_uiNavigatorBackCmd) return FALSE;
    ShowNavigator(uiCmd == m_uiNavigatorBackCmd);
    return TRUE;
}

void CQelPFrameImpl::CopyNavigatorSettings(const CQelPFrameImpl& source) {
    m_bNavigatorEnabled = source.m_bNavigatorEnabled;
    m_uiNavigatorCmd = source.m_uiNavigatorCmd;
    m_uiNavigatorBackCmd = source.m_uiNavigatorBackCmd;
}
