// The dock manager's document panes: panes that were shown as MDI tabbed
// documents and wait, hidden at the dock site, after their document closed
// (see the header).
#include "CQelPBaseTabbedBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMiniFrameWnd.h"

void CQelPDockManager::AddDocumentPane(CQelPDockingControlBar* pBar) { DocumentPanes.AddTail(pBar->GetSafeHwnd()); }

void CQelPDockManager::RemoveDocumentPane(CQelPDockingControlBar* pBar) {
    POSITION pos = DocumentPanes.Find(pBar->GetSafeHwnd());
    if (pos != NULL) DocumentPanes.RemoveAt(pos);
}

CQelPDockingControlBar* CQelPDockManager::DocumentPaneFromHandle(HWND hwnd) {
    if (hwnd == NULL || !::IsWindow(hwnd)) return NULL;
    return DYNAMIC_DOWNCAST(CQelPDockingControlBar, CWnd::FromHandlePermanent(hwnd));
}

void CQelPDockManager::RestoreDocumentPane(CQelPDockingControlBar* pBar) {
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return;
    if (pBar->IsAutoHideMode()) pBar->SetAutoHideMode(FALSE, pBar->GetCurrentAlignment());
    // A tab leaves its tabbed pane, a floating pane its floating frame (an
    // emptied frame closes itself later), a docked one its place.
    // A tab changes parent before it leaves: a tabbed pane emptied by it
    // destroys itself with whatever is still inside it.
    if (CQelPBaseTabbedBar* pTabbed = pBar->GetParentTabbedBar()) {
        if (DockSite != NULL) pBar->SetParent(DockSite);
        pTabbed->RemovePane(pBar);
    } else if (CQelPMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame(TRUE))
        pMiniFrame->RemoveControlBar(pBar);
    else
        pBar->UndockControlBar(TRUE);
    if (DockSite != NULL) pBar->SetParent(DockSite);
    pBar->ShowWindow(SW_HIDE);
    pBar->m_bTabbedDocument = TRUE;
    if (DocumentPanes.Find(pBar->GetSafeHwnd()) == NULL) AddDocumentPane(pBar);
}

void CQelPDockManager::CollectDocumentPanes(CObList& lstPanes) const {
    CQelPMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, DockSite);
    if (pFrame == NULL || pFrame->m_hWndMDIClient == NULL) return;
    for (HWND hwnd = ::GetWindow(pFrame->m_hWndMDIClient, GW_CHILD); hwnd != NULL;
         hwnd = ::GetWindow(hwnd, GW_HWNDNEXT)) {
        CQelPMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, CWnd::FromHandlePermanent(hwnd));
        if (pChild == NULL) continue;
        CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pChild->GetHostedPane());
        if (pPane != NULL && pPane->GetHostingDocument() == pChild) lstPanes.AddTail(pPane);
    }
    for (POSITION pos = DocumentPanes.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pPane = DocumentPaneFromHandle(DocumentPanes.GetNext(pos));
        if (pPane != NULL && lstPanes.Find(pPane) == NULL) lstPanes.AddTail(pPane);
    }
}
