// The tabbed pane's auto-hide mode: pinning it away pins its tabs away one
// by one into a group of auto-hide toolbars (see CQelPBaseTabbedBar.h).
#include "CQelPAutoHideDockBar.h"
#include "CQelPAutoHideToolBar.h"
#include "CQelPBaseTabWnd.h"
#include "CQelPBaseTabbedBar.h"

CQelPAutoHideToolBar* CQelPBaseTabbedBar::SetAutoHideMode(BOOL bMode, DWORD dwAlignment,
                                                          CQelPAutoHideToolBar* pCurrAutoHideBar, BOOL bUseTimer) {
    if (!bMode || m_pTabWnd == NULL)
        return CQelPDockingControlBar::SetAutoHideMode(bMode, dwAlignment, pCurrAutoHideBar, bUseTimer);

    const int nActive = m_pTabWnd->GetActiveTab();
    // The panes that leave the tabs keep their minimum sizes meanwhile.
    struct RespectMinSizeScope {
        BOOL bWas = CQelPControlBar::RespectMinSize;
        RespectMinSizeScope() { CQelPControlBar::RespectMinSize = TRUE; }
        ~RespectMinSizeScope() { CQelPControlBar::RespectMinSize = bWas; }
    } respectMinSize;
    ShowControlBar(FALSE, TRUE, FALSE);

    // The visible detachable panes leave their tabs, last to first, so that
    // the list runs in tab order; every other tab stays.
    CWnd* pDockSite = GetDockSiteFrameWnd();
    CList<CQelPDockingControlBar*, CQelPDockingControlBar*> panes;
    CQelPDockingControlBar* pActivePane = NULL;
    for (int nTab = m_pTabWnd->GetTabsNum() - 1; nTab >= 0; nTab--) {
        if (!m_pTabWnd->IsTabVisible(nTab) || !m_pTabWnd->IsTabDetachable(nTab)) continue;
        CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, m_pTabWnd->GetTabWnd(nTab));
        if (pPane == NULL) continue;
        m_pTabWnd->RemoveTab(nTab, FALSE);
        pPane->EnableGripper(TRUE);
        pPane->StoreRecentTabInfo();
        CWnd* pOldParent = pPane->GetParent();
        if (pDockSite != NULL) {
            pPane->OnBeforeChangeParent(pDockSite, FALSE);
            pPane->SetParent(pDockSite);
            pPane->SetOwner(pDockSite);
            pPane->OnAfterChangeParent(pOldParent);
        }
        panes.AddHead(pPane);
        if (nTab == nActive) pActivePane = pPane;
    }

    // Each pane pins itself away; the toolbars form one group.
    CQelPAutoHideToolBar* pLastToolBar = NULL;
    BOOL bAnyActive = FALSE;
    for (POSITION pos = panes.GetHeadPosition(); pos != NULL;) {
        const BOOL bFirst = pos == panes.GetHeadPosition();
        CQelPDockingControlBar* pPane = panes.GetNext(pos);
        const BOOL bLast = pos == NULL;
        CQelPAutoHideToolBar* pToolBar =
            pPane->SetAutoHideMode(TRUE, dwAlignment, NULL, pPane == pActivePane ? bUseTimer : FALSE);
        // The toolbar of the list's last pane (NULL when it gave none).
        pLastToolBar = pToolBar;
        if (pToolBar == NULL) continue;
        pToolBar->m_bFirstInGroup = bFirst;
        pToolBar->m_bLastInGroup = bLast;
        pToolBar->m_bActiveInGroup = pPane == pActivePane;
        bAnyActive = bAnyActive || pToolBar->m_bActiveInGroup;
    }
    if (pLastToolBar != NULL) {
        if (!bAnyActive) pLastToolBar->m_bActiveInGroup = TRUE;
        if (CQelPDockBar* pStrip = pLastToolBar->GetParentDockBar()) pStrip->RepositionBars(CRect(0, 0, 0, 0));
    }

    CQelPAutoHideToolBar* pResult = pCurrAutoHideBar;
    if (m_pTabWnd->GetTabsNum() > 0 && m_pTabWnd->GetVisibleTabsNum() > 0) {
        if (m_pTabWnd->GetActiveTab() < 0) {
            int nFirst = -1;
            if (GetFirstVisibleTab(nFirst)) m_pTabWnd->SetActiveTab(nFirst);
        }
        m_pTabWnd->RecalcLayout();
        ShowControlBar(TRUE, TRUE, FALSE);
        pResult = CQelPDockingControlBar::SetAutoHideMode(bMode, dwAlignment, pCurrAutoHideBar, bUseTimer);
    } else {
        // Every tab left, or none of those that stayed is visible: the pane stays hidden.
        ShowControlBar(FALSE, TRUE, FALSE);
    }
    if (pResult != NULL) pResult->UpdateVisibility();
    return pResult;
}
