// The frame implementation's docking layout steps: the dock manager saves,
// loads and applies the layout under the frame's resource id.
#include "CQelPDockManager.h"
#include "CQelPFrameImpl.h"

BOOL CQelPFrameImpl::LoadDockingLayout(LPCTSTR lpszProfileName) {
    if (m_pDockManager == NULL || !m_bLoadDockState) return FALSE;
    return m_pDockManager->LoadState(lpszProfileName, m_nIDDefaultResource);
}

BOOL CQelPFrameImpl::SaveDockingLayout(LPCTSTR lpszProfileName) {
    if (m_pDockManager == NULL) return FALSE;
    return m_pDockManager->SaveState(lpszProfileName, m_nIDDefaultResource);
}

void CQelPFrameImpl::SetDockingLayout() {
    if (m_pDockManager != NULL) m_pDockManager->ApplyLoadedState();
}
