// CQelPFrameImpl: pane navigation between the view and the docking panes.
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPFrameImpl.h"

void CQelPFrameImpl::NavigatePanes(BOOL bPrevious, CWnd* pDocument) {
    if (m_pDockManager == NULL || m_pFrame == NULL || m_pFrame->GetSafeHwnd() == NULL) return;
    // An open backstage view covers the view and the panes: the focus stays in it.
    if (m_pBackstageView != NULL && m_pBackstageView->GetSafeHwnd() != NULL) return;
    CArray<CWnd*, CWnd*> candidates;
    CWnd* pView = pDocument != NULL ? pDocument : m_pFrame->GetDlgItem(AFX_IDW_PANE_FIRST);
    if (pView != NULL && pView->GetSafeHwnd() != NULL && pView->IsWindowVisible()) candidates.Add(pView);
    for (POSITION pos = m_pDockManager->Bars.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, m_pDockManager->Bars.GetNext(pos));
        // Only panes that take the keyboard's focus are visited.
        if (pPane != NULL && pPane->GetSafeHwnd() != NULL && pPane->IsWindowVisible() && pPane->IsWindowEnabled() &&
            pPane->CanFocus())
            candidates.Add(pPane);
    }
    const int nCount = (int)candidates.GetSize();
    if (nCount < 2) return;
    HWND hFocus = ::GetFocus();
    int nFocused = -1;
    for (int i = 0; i < nCount && nFocused < 0; i++) {
        const HWND hwnd = candidates[i]->GetSafeHwnd();
        if (hFocus != NULL && (hFocus == hwnd || ::IsChild(hwnd, hFocus))) nFocused = i;
    }
    int nNext;
    if (nFocused < 0)
        nNext = bPrevious ? nCount - 1 : 0;
    else
        nNext = bPrevious ? (nFocused + nCount - 1) % nCount : (nFocused + 1) % nCount;
    candidates[nNext]->SetFocus();
}
