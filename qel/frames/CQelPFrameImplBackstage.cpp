// CQelPFrameImpl: the frame's side of the ribbon's backstage view: the view
// is recorded and placed, the floating windows step aside while it is up,
// and in an MDI frame with tabs it covers the tabs. (The MDI frame's own
// SetBackstageView also disables its detached frames meanwhile.)
#include "CQelPDockManager.h"
#include "CQelPFrameImpl.h"
#include "CQelPMDIFrameWnd.h"

void CQelPFrameImpl::SetBackstageView(CWnd* pView) {
    m_pBackstageView = pView;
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
