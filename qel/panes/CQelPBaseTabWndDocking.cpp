// CQelPBaseTabWnd: the tab window inside a tabbed docking pane. Detachable
// plain windows are wrapped into docking panes; a detachable tab floats out
// of its tabbed pane when it is dragged off the strip, double-clicked or
// asked to by the program; and tab states read from a docking layout are
// applied to the panes that exist after the layout was loaded. Every call
// into the docking panes goes through QelTabNeighbours.

#include "CQelPBaseTabWnd.h"
#include "QelTabNeighbours.h"

using namespace QelTabNeighbours;

namespace {

// The mouse has moved far enough from the drag start for a drag to begin.
BOOL MovedBeyondDragRect(CPoint ptStart) {
    static const int cxDrag = ::GetSystemMetrics(SM_CXDRAG);
    static const int cyDrag = ::GetSystemMetrics(SM_CYDRAG);
    CPoint pt;
    ::GetCursorPos(&pt);
    return abs(pt.x - ptStart.x) >= cxDrag || abs(pt.y - ptStart.y) >= cyDrag;
}

}  // namespace

CWnd* CQelPBaseTabWnd::CreateWrapper(CWnd* pWndToWrap, LPCTSTR lpszTabLabel, BOOL bDetachable) {
    if (pWndToWrap == NULL || IsDockingPane(pWndToWrap) || !bDetachable || !m_bEnableWrapping) return pWndToWrap;
    CWnd* pWrapper = QelTabNeighbours::CreateWrapper(m_pDockingBarWrapperRTC, pWndToWrap, lpszTabLabel, this);
    return pWrapper != NULL ? pWrapper : pWndToWrap;
}

BOOL CQelPBaseTabWnd::DetachTab(int nMethod, int nTabNum, BOOL bHide) {
    const int iTab = ResolveTabIndex(nTabNum);
    if (iTab < 0 || iTab >= m_iTabsNum) return FALSE;
    CQelPTabInfo* pTab = m_arTabs[iTab];
    CWnd* pBar = pTab->m_pWnd;
    if (!pTab->m_bIsDetachable || !IsControlBar(pBar) || !CanBarFloat(pBar)) return FALSE;
    if (!OnBeforeBarFloat(pBar, nMethod)) return FALSE;
    if (nMethod == 1 && !MovedBeyondDragRect(m_ptDragStart)) return FALSE;
    if (!IsDockablePane(pBar)) return FALSE;

    const int nDockingMode = GetBarDockingMode(pBar);
    const BOOL bOutline = (nDockingMode & 2) != 0;
    CWnd* pParent = GetParent();
    CWnd* pWndToDestroy = NULL;

    if (IsTabbedBar(pParent)) {
        CWnd* pTabbedMiniFrame = GetParentMiniFrame(pParent);
        if (!CanBarFloat(pParent) && GetVisibleTabsNum() <= 1) return FALSE;
        if (IsDockingPane(pBar)) ShowPaneCaption(pBar, TRUE);
        if (bOutline && nMethod == 1) bHide = TRUE;
        if (iTab != m_iActiveTab) pBar->ShowWindow(SW_SHOW);
        DetachFromTabbedBar(pParent, pBar, iTab, nMethod, bHide);
        if (m_iTabsNum == 0) {
            if (pTabbedMiniFrame != NULL) {
                RemoveFromMiniFrame(pTabbedMiniFrame, pParent, TRUE);
            } else if (CanDestroyEmptyTabbedBar(pParent)) {
                pWndToDestroy = pParent;
            } else {
                ShowWindow(SW_HIDE);
            }
        } else if (GetVisibleTabsNum() == 0) {
            ShowBar(pParent, FALSE, FALSE);
        }
        RecalcLayout();
    }

    CWnd* pMiniFrame = GetParentMiniFrame(pBar);
    if (bOutline && nMethod == 1 && pMiniFrame != NULL) {
        if (GetCapture() == this) ReleaseCapture();
        pMiniFrame->SetFocus();
        CWnd* pSite = pParent != NULL ? pParent->GetParent() : NULL;
        if (pSite->GetSafeHwnd() != NULL) pSite->SendMessage(WM_IDLEUPDATECMDUI);
    }
    m_bDragging = FALSE;

    // A tabbed pane left with one tab while single tabs are hidden gives its
    // place to that pane.
    if (m_iTabsNum == 1 && m_bHideSingleTab && IsTabbedBar(pParent)) {
        CRect rectBar;
        pParent->GetWindowRect(rectBar);
        CWnd* pRemaining = m_arTabs[0]->m_pWnd;
        CWnd* pTabbedMiniFrame = GetParentMiniFrame(pParent);
        ReplaceTabbedBar(pParent, pRemaining, pTabbedMiniFrame);
        RemoveTab(0, FALSE);
        ShowPaneCaption(pRemaining, TRUE);
        CWnd* pNewParent = pTabbedMiniFrame != NULL ? pTabbedMiniFrame : GetBarDockSite(pParent);
        if (pNewParent->GetSafeHwnd() != NULL && pRemaining->GetSafeHwnd() != NULL) {
            pRemaining->SetParent(pNewParent);
            pNewParent->ScreenToClient(rectBar);
            pRemaining->SetWindowPos(NULL, rectBar.left, rectBar.top, rectBar.Width(), rectBar.Height(),
                                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
            ShowBar(pRemaining, TRUE, FALSE);
            pParent->ShowWindow(SW_HIDE);
            pNewParent->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        }
        pWndToDestroy = pParent;
    }

    if (nMethod == 1 && pMiniFrame != NULL) {
        if (bOutline) {
            MiniFrameEnterDragMode(pMiniFrame, pWndToDestroy);
            pWndToDestroy = NULL;
        } else if (nDockingMode & 1) {
            pMiniFrame->SetFocus();
        }
    }

    // The tabbed pane holds this window: nothing of it is touched afterwards.
    if (pWndToDestroy != NULL && ::IsWindow(pWndToDestroy->GetSafeHwnd())) pWndToDestroy->DestroyWindow();
    return TRUE;
}

void CQelPBaseTabWnd::ApplyRestoredTabInfo(BOOL bUseTabIndexes) {
    CWnd* pParent = GetParent();

    // Panes the layout put into this tab window but that live elsewhere now.
    for (POSITION pos = m_lstRestoredTabInfo.GetHeadPosition(); pos != NULL;) {
        const CQelPRestoredTabInfo& info = m_lstRestoredTabInfo.GetNext(pos);
        CQelPTabInfo* pTab = NULL;
        FindTabByCtrlID(info.m_nControlBarID, pTab);
        if (pTab != NULL) continue;
        CWnd* pPane = FindDockingPane(this, (UINT)info.m_nControlBarID);
        if (pPane == NULL) continue;
        CWnd* pOtherTabbed = GetTabbedParentBar(pPane);
        if (pOtherTabbed != NULL) {
            pPane->SetParent(pParent);
            RemoveFromTabbedBar(pOtherTabbed, pPane);
            ShowPaneCaption(pPane, TRUE);
            pPane->ShowWindow(SW_SHOW);
        }
        if (IsAutoHidePane(pPane)) LeaveAutoHideMode(pPane);
        CWnd* pMiniFrame = GetParentMiniFrame(pPane);
        if (pMiniFrame != NULL) RemoveFromMiniFrame(pMiniFrame, pPane, FALSE);
        pPane->SetParent(pParent);
        AttachPaneToTabbedBar(pPane, pParent);
    }

    int nVisible = 0, nProcessed = 0, nPosition = 0;
    for (POSITION pos = m_lstRestoredTabInfo.GetHeadPosition(); pos != NULL; nPosition++) {
        const CQelPRestoredTabInfo& info = m_lstRestoredTabInfo.GetNext(pos);
        CQelPTabInfo* pTab = NULL;
        const int iTab = FindTabByCtrlID(info.m_nControlBarID, pTab);
        if (pTab == NULL) continue;
        nProcessed++;
        if (IsRestoreTabState()) {
            pTab->m_strText = info.m_strText;
            pTab->m_clrText = info.m_clrText;
            pTab->m_clrBack = info.m_clrBack;
            pTab->m_bIsDetachable = info.m_bDetachable;
        }
        ShowTab(iTab, info.m_bVisible, FALSE, FALSE);
        if (info.m_bVisible) nVisible++;
        if (bUseTabIndexes && nPosition != iTab) SwapTabs(iTab, nPosition);
        if (nPosition == m_nRestoredActiveTab && pTab->m_pWnd->GetSafeHwnd() != NULL) pTab->m_pWnd->ShowWindow(SW_SHOW);
    }

    if (nVisible > 0) EnsureRestoredActiveTab();
    if (nProcessed == 0 && IsTabbedBar(pParent)) ShowBar(pParent, FALSE, FALSE);
    RecalcLayout();
}
