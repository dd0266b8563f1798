// CQelPFrameImpl: the frame's side of the ribbon's backstage view: the view
// is recorded and placed, the floating windows step aside while it is up,
// and in an MDI frame with tabs it covers the tabs.
#include "CQelPDockManager.h"
#include "CQelPFrameImpl.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMiniFrameWnd.h"

// While a main MDI frame that lets documents detach shows its backstage view
// the detached frames are disabled; each is kept from passing the change on
// to the other frames.
static void EnableDetachedFrames(CWnd* pMainFrame, BOOL bEnable) {
    CQelPMDIFrameWnd* pMain = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pMainFrame);
    if (pMain == NULL || pMain->IsDetached() || !pMain->IsDetachingAllowed()) return;
    for (POSITION pos = QelFrameList.GetHeadPosition(); pos != NULL;) {
        CQelPMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, QelFrameList.GetNext(pos));
        if (pFrame == NULL || !pFrame->IsDetached() || pFrame->GetSafeHwnd() == NULL) continue;
        pFrame->m_bEnableGuard = TRUE;
        pFrame->EnableWindow(bEnable);
        pFrame->m_bEnableGuard = FALSE;
    }
}

void CQelPFrameImpl::OnShowBackstageView(CWnd* pView) {
    m_pBackstageView = pView;
    EnableDetachedFrames(m_pFrame, pView == NULL);
    if (pView != NULL) {
        // The floating windows would stand over the view.
        m_lstBackstageHiddenFloating.RemoveAll();
        for (POSITION pos = m_pDockManager != NULL ? m_pDockManager->MiniFrames.GetHeadPosition() : NULL;
             pos != NULL;) {
            CWnd* pFloating = DYNAMIC_DOWNCAST(CWnd, m_pDockManager->MiniFrames.GetNext(pos));
            if (pFloating == NULL || pFloating->GetSafeHwnd() == NULL || !pFloating->IsWindowVisible()) continue;
            pFloating->ShowWindow(SW_HIDE);
            m_lstBackstageHiddenFloating.AddTail(pFloating->GetSafeHwnd());
        }
        CQelPMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, m_pFrame);
        if (pMDIFrame != NULL && pMDIFrame->m_wndClientArea.DefaultTabWnd.GetSafeHwnd() != NULL &&
            pView->GetSafeHwnd() != NULL)
            ::SetWindowPos(pView->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
        return;
    }
    for (POSITION pos = m_lstBackstageHiddenFloating.GetHeadPosition(); pos != NULL;) {
        const HWND hwnd = m_lstBackstageHiddenFloating.GetNext(pos);
        if (::IsWindow(hwnd)) ::ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    }
    m_lstBackstageHiddenFloating.RemoveAll();
}

void CQelPFrameImpl::PlaceBackstageView(const CRect& rect) {
    if (m_pBackstageView == NULL || m_pBackstageView->GetSafeHwnd() == NULL) return;
    m_pBackstageView->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                                   SWP_NOZORDER | SWP_NOACTIVATE);
    m_pBackstageView->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}
