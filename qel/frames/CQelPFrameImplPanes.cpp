// CQelPFrameImpl: pane navigation between the view and the docking panes.
#include "CQelPBaseTabWnd.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPFrameImpl.h"

namespace {
// The tabbed pane a view hosts: the view itself when it is one, else the
// first tabbed pane among its descendants; NULL when none.
CQelPBaseTabbedBar* HostedTabbedPane(HWND hwndView) {
    if (CQelPBaseTabbedBar* pPane = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, CWnd::FromHandlePermanent(hwndView)))
        return pPane;
    for (HWND hwnd = ::GetWindow(hwndView, GW_CHILD); hwnd != NULL; hwnd = ::GetWindow(hwnd, GW_HWNDNEXT)) {
        if (CQelPBaseTabbedBar* pPane = HostedTabbedPane(hwnd)) return pPane;
    }
    return NULL;
}

// The tabbed pane's next (previous) visible tab after the active one becomes
// active; FALSE when the active tab is its last (first) visible tab.
BOOL ActivateNeighbourTab(CQelPBaseTabbedBar* pPane, BOOL bPrevious) {
    CQelPBaseTabWnd* pTabs = pPane->GetTabWindow();
    if (pTabs == NULL || pTabs->GetSafeHwnd() == NULL) return FALSE;
    const int nStep = bPrevious ? -1 : 1;
    for (int iTab = pTabs->GetActiveTab() + nStep; iTab >= 0 && iTab < pTabs->GetTabsNum(); iTab += nStep) {
        if (pTabs->IsTabVisible(iTab)) return pTabs->SetActiveTab(iTab);
    }
    return FALSE;
}

// A tabbed pane that the walk enters shows its first visible tab (its last,
// walking backwards), so that its tabs are visited in turn from there.
void ActivateEdgeTab(CQelPBaseTabbedBar* pPane, BOOL bPrevious) {
    CQelPBaseTabWnd* pTabs = pPane->GetTabWindow();
    if (pTabs == NULL || pTabs->GetSafeHwnd() == NULL) return;
    const int nCount = pTabs->GetTabsNum();
    for (int i = 0; i < nCount; i++) {
        const int iTab = bPrevious ? nCount - 1 - i : i;
        if (pTabs->IsTabVisible(iTab)) {
            if (iTab != pTabs->GetActiveTab()) pTabs->SetActiveTab(iTab);
            return;
        }
    }
}

// Whether the window is or contains the focus.
BOOL HoldsFocus(CWnd* pWnd, HWND hFocus) {
    const HWND hwnd = pWnd->GetSafeHwnd();
    return hFocus != NULL && hwnd != NULL && (hFocus == hwnd || ::IsChild(hwnd, hFocus));
}
}  // namespace

void CQelPFrameImpl::NavigatePanes(BOOL bPrevious, CWnd* pDocument) {
    if (m_pDockManager == NULL || m_pFrame == NULL || m_pFrame->GetSafeHwnd() == NULL) return;
    // An open backstage view covers the view and the panes: the focus stays in it.
    if (m_pBackstageView != NULL && m_pBackstageView->GetSafeHwnd() != NULL) return;
    const HWND hFocus = ::GetFocus();
    CArray<CWnd*, CWnd*> candidates;
    // The view takes part only while the focus lies in it: from a pane the
    // walk goes round the panes.
    CWnd* pView = pDocument != NULL ? pDocument : m_pFrame->GetDlgItem(AFX_IDW_PANE_FIRST);
    if (pView != NULL && pView->GetSafeHwnd() != NULL && pView->IsWindowVisible() && HoldsFocus(pView, hFocus))
        candidates.Add(pView);
    for (POSITION pos = m_pDockManager->Bars.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, m_pDockManager->Bars.GetNext(pos));
        // Only panes that take the keyboard's focus are visited (a tabbed
        // pane passes it on to its active tab).
        if (pPane != NULL && pPane->GetSafeHwnd() != NULL && pPane->IsWindowVisible() && pPane->IsWindowEnabled() &&
            pPane->CanFocus())
            candidates.Add(pPane);
    }
    const int nCount = (int)candidates.GetSize();
    if (nCount < 2) return;
    int nFocused = -1;
    for (int i = 0; i < nCount && nFocused < 0; i++) {
        if (HoldsFocus(candidates[i], hFocus)) nFocused = i;
    }
    // A tabbed pane goes through its tabs before the focus leaves it, and so
    // does a view that hosts one.
    if (nFocused >= 0) {
        CQelPBaseTabbedBar* pTabbed = candidates[nFocused] == pView
                                          ? HostedTabbedPane(pView->GetSafeHwnd())
                                          : DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, candidates[nFocused]);
        if (pTabbed != NULL && ActivateNeighbourTab(pTabbed, bPrevious)) {
            if (candidates[nFocused] != pView) pTabbed->SetFocus();
            return;
        }
    }
    int nNext;
    if (nFocused < 0)
        nNext = bPrevious ? nCount - 1 : 0;
    else
        nNext = bPrevious ? (nFocused + nCount - 1) % nCount : (nFocused + 1) % nCount;
    if (CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, candidates[nNext]))
        ActivateEdgeTab(pTabbed, bPrevious);
    candidates[nNext]->SetFocus();
}
