// The tabbed pane's shared part (see the header).
#include "CQelPBaseTabWnd.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingCBWrapper.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPSlider.h"
#include "CQelPVisualManager.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNAMIC(CQelPBaseTabbedBar, CQelPDockingControlBar)

BEGIN_MESSAGE_MAP(CQelPBaseTabbedBar, CQelPDockingControlBar)
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_NCDESTROY()
    ON_REGISTERED_MESSAGE(QelM_ONCHANGE_ACTIVE_TAB, &CQelPBaseTabbedBar::OnChangeActiveTab)
END_MESSAGE_MAP()

CQelPBaseTabbedBar::CQelPBaseTabbedBar(BOOL bAutoDestroy)
    : m_bAutoDestroy(bAutoDestroy), m_pTabWnd(NULL), m_bCaptionFollowsTab(TRUE), m_bBeingDestroyed(FALSE) {
    m_dwEnabledAlignment = CBRS_ALIGN_ANY;
}

CQelPBaseTabbedBar::~CQelPBaseTabbedBar() {}

// ---- Tabs ---------------------------------------------------------------------------------------------

int CQelPBaseTabbedBar::GetTabCount() const { return m_pTabWnd != NULL ? m_pTabWnd->GetTabsNum() : 0; }

int CQelPBaseTabbedBar::GetVisibleTabCount() const { return m_pTabWnd != NULL ? m_pTabWnd->GetVisibleTabsNum() : 0; }

BOOL CQelPBaseTabbedBar::IsHideSingleTab() const { return m_pTabWnd != NULL && m_pTabWnd->IsHideSingleTab(); }

BOOL CQelPBaseTabbedBar::AddTab(CWnd* pNewBar, BOOL bVisible, BOOL bSetActive, BOOL bDetachable) {
    if (pNewBar == NULL || m_pTabWnd == NULL) return FALSE;

    if (CQelPBaseTabbedBar* pOther = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pNewBar)) {
        // Two tabbed panes merge: every tab moves here with its state.
        CQelPBaseTabWnd* pOtherTabs = pOther->GetTabWindow();
        if (pOtherTabs != NULL) {
            const BOOL bInMiniFrame = GetParentMiniFrame(TRUE) != NULL;
            const int nCount = pOtherTabs->GetTabsNum();
            for (int i = 0; i < nCount; i++) {
                CWnd* pBar = pOtherTabs->GetTabWnd(i);
                const BOOL bTabVisible = pOtherTabs->IsTabVisible(i);
                const BOOL bTabDetachable = pOtherTabs->IsTabDetachable(i);
                CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pBar);
                if (pPane != NULL) pPane->EnableGripper(FALSE);
                AddTab(pBar, bTabVisible, bTabVisible, bTabDetachable);
                if (pPane != NULL) pPane->m_recentDockInfo.CopyRecentInfo(bInMiniFrame, pOther->m_recentDockInfo);
            }
            pOtherTabs->RemoveAllTabs();
        }
        pOther->DestroyWindow();
        return FALSE;
    }

    if (CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, pNewBar)) {
        CWnd* pOldParent = pBar->GetParent();
        pBar->OnBeforeChangeParent(m_pTabWnd, TRUE);
        pBar->SetParent(m_pTabWnd);
        pBar->OnAfterChangeParent(pOldParent);
        if (CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pBar)) pPane->EnableGripper(FALSE);
    }

    // A pane's own tab label stands before its window text.
    CString strLabel;
    CQelPDockingControlBar* pNewPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pNewBar);
    if (pNewPane != NULL && !pNewPane->GetTabLabel().IsEmpty())
        strLabel = pNewPane->GetTabLabel();
    else
        pNewBar->GetWindowText(strLabel);

    // A visible active tab must not be hidden on its way in.
    const BOOL bHideInactive = m_pTabWnd->m_bHideInactiveWnd;
    if (bVisible && bSetActive) m_pTabWnd->m_bHideInactiveWnd = FALSE;
    const int nBefore = m_pTabWnd->GetTabsNum();
    m_pTabWnd->AddTab(pNewBar, strLabel, (UINT)-1, bDetachable);
    m_pTabWnd->m_bHideInactiveWnd = bHideInactive;

    // The tab window takes no window without a control id.
    const int nTab = m_pTabWnd->GetTabsNum() - 1;
    if (nTab < nBefore) return FALSE;
    const HICON hIcon = (HICON)pNewBar->SendMessage(WM_GETICON, ICON_SMALL, 0);
    m_pTabWnd->SetTabHicon(nTab, hIcon);
    m_pTabWnd->EnableTabDetach(nTab, bDetachable);

    if (!bVisible)
        m_pTabWnd->ShowTab(nTab, FALSE, TRUE, FALSE);
    else if (bSetActive)
        m_pTabWnd->SetActiveTab(nTab);
    return TRUE;
}

BOOL CQelPBaseTabbedBar::DetachControlBar(CWnd* pBar, int nTabNum, int nDockMethod, BOOL bHide) {
    if (pBar == NULL || m_pTabWnd == NULL) return FALSE;
    CString strText;
    pBar->GetWindowText(strText);
    if (strText.IsEmpty()) {
        CString strLabel;
        if (m_pTabWnd->GetTabLabel(nTabNum, strLabel)) pBar->SetWindowText(strLabel);
    }
    m_pTabWnd->RemoveTab(nTabNum, TRUE);
    if (nDockMethod == 1) m_pTabWnd->SendMessage(WM_LBUTTONUP, 0, 0);

    CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pBar);
    if (pPane != NULL) pPane->StoreRecentTabInfo();

    // A double click sends the pane back: inside its multi-pane floating frame.
    if (nDockMethod == 2 && pPane != NULL) {
        if (CQelPMultiMiniFrameWnd* pMulti = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, GetParentMiniFrame(TRUE))) {
            pMulti->DockBarToRecentPos(pPane);
            return TRUE;
        }
        CQelPMultiMiniFrameWnd* pRecent = DYNAMIC_DOWNCAST(
            CQelPMultiMiniFrameWnd, CWnd::FromHandlePermanent(pPane->m_recentDockInfo.m_hRecentMiniFrame));
        if (GetDefaultSlider() != NULL && pRecent != NULL && ::IsWindow(pRecent->GetSafeHwnd()) &&
            pRecent->AddRecentControlBar(pPane))
            return TRUE;
    }

    CQelPControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPControlBar, pBar);
    if (pControlBar == NULL) return FALSE;
    CRect rect = pControlBar->m_recentDockInfo.m_rectRecentFloatingRect;
    if (nDockMethod == 1) {
        GetWindowRect(&rect);
        if (pPane != NULL) rect.InflateRect(m_nBorderSize + 1, m_nBorderSize + 1);
    }
    pControlBar->FloatControlBar(rect, nDockMethod, !bHide);
    return TRUE;
}

BOOL CQelPBaseTabbedBar::FloatTab(CWnd* pBar, BOOL bHide) {
    if (pBar == NULL || m_pTabWnd == NULL) return FALSE;
    const int nTab = m_pTabWnd->GetTabFromHwnd(pBar->GetSafeHwnd());
    if (nTab < 0) return FALSE;
    m_pTabWnd->DetachTab(0, nTab, bHide);
    return TRUE;
}

BOOL CQelPBaseTabbedBar::RemovePane(CWnd* pBar) {
    if (pBar == NULL || m_pTabWnd == NULL) return FALSE;
    const int nTab = m_pTabWnd->GetTabFromHwnd(pBar->GetSafeHwnd());
    if (nTab < 0 || nTab >= m_pTabWnd->GetTabsNum()) return FALSE;
    m_pTabWnd->RemoveTab(nTab, TRUE);
    if (m_pTabWnd->GetTabsNum() > 0) return TRUE;
    if (!CanDestroyWhenEmpty()) {
        m_pTabWnd->ShowWindow(SW_HIDE);
        return TRUE;
    }
    if (CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE))
        pMiniFrame->RemoveControlBar(this, FALSE, FALSE);
    else
        UndockControlBar(FALSE);
    DestroyWindow();
    return FALSE;
}

void CQelPBaseTabbedBar::RemoveGoingTab(CWnd* pWnd) {
    if (pWnd == NULL || m_pTabWnd == NULL) return;
    const int nTab = m_pTabWnd->GetTabFromHwnd(pWnd->GetSafeHwnd());
    if (nTab < 0) return;
    m_pTabWnd->RemoveTab(nTab, TRUE);
    CloseWhenEmpty();
}

void CQelPBaseTabbedBar::CloseWhenEmpty() {
    if (m_pTabWnd == NULL || m_pTabWnd->GetTabsNum() != 0) return;
    // The tabbed pane may be a grandparent of the window that is going: it
    // closes afterwards instead of inside that window's handling.
    if (CanDestroyWhenEmpty())
        PostMessage(WM_CLOSE);
    else
        m_pTabWnd->ShowWindow(SW_HIDE);
}

BOOL CQelPBaseTabbedBar::ShowPane(CWnd* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate) {
    if (pBar == NULL || m_pTabWnd == NULL) return FALSE;
    const int nTab = m_pTabWnd->GetTabFromHwnd(pBar->GetSafeHwnd());
    const BOOL bResult = m_pTabWnd->ShowTab(nTab, bShow, !bDelay, bActivate);
    const BOOL bAnyVisible = m_pTabWnd->GetVisibleTabsNum() > 0;
    if (bAnyVisible && !(m_pTabWnd->GetStyle() & WS_VISIBLE)) m_pTabWnd->ShowWindow(SW_SHOW);
    const BOOL bWasShowingTab = m_bShowingTab;
    m_bShowingTab = TRUE;
    CQelPDockingControlBar::ShowControlBar(bAnyVisible, bDelay, bActivate);
    m_bShowingTab = bWasShowingTab;
    return bResult;
}

CWnd* CQelPBaseTabbedBar::FindPaneByID(UINT uID) {
    if (m_pTabWnd == NULL) return NULL;
    for (int i = 0; i < m_pTabWnd->GetTabsNum(); i++) {
        CWnd* pWnd = m_pTabWnd->GetTabWnd(i);
        if (pWnd->GetSafeHwnd() != NULL && (UINT)pWnd->GetDlgCtrlID() == uID) return pWnd;
    }
    return NULL;
}

CWnd* CQelPBaseTabbedBar::GetTabPane(int nTab, BOOL bUnwrap) const {
    if (m_pTabWnd == NULL || nTab < 0 || nTab >= m_pTabWnd->GetTabsNum()) return NULL;
    CWnd* pWnd = m_pTabWnd->GetTabWnd(nTab);
    if (bUnwrap) {
        if (CQelPDockingCBWrapper* pWrapper = DYNAMIC_DOWNCAST(CQelPDockingCBWrapper, pWnd))
            return pWrapper->GetWrappedWnd();
    }
    return pWnd;
}

BOOL CQelPBaseTabbedBar::GetFirstVisibleTab(int& nTab) const {
    nTab = -1;
    if (m_pTabWnd == NULL) return FALSE;
    return m_pTabWnd->GetFirstVisibleTab(nTab) != NULL;
}

void CQelPBaseTabbedBar::ApplyLoadedTabState(BOOL bRestoreOrder) {
    if (m_pTabWnd != NULL) m_pTabWnd->ApplyRestoredTabInfo(bRestoreOrder);
}

void CQelPBaseTabbedBar::SerializeTabWindow(CArchive& ar) {
    if (m_pTabWnd != NULL) m_pTabWnd->Serialize(ar);
}

void CQelPBaseTabbedBar::WriteTabIDs(CArchive& ar) {
    if (ar.IsLoading() || m_pTabWnd == NULL) return;
    const int nCount = m_pTabWnd->GetTabsNum();
    if (nCount == 0) return;
    ar << nCount;
    for (int i = 0; i < nCount; i++) {
        CWnd* pWnd = m_pTabWnd->GetTabWnd(i);
        ar << (int)(pWnd->GetSafeHwnd() != NULL ? pWnd->GetDlgCtrlID() : 0);
    }
}

int CQelPBaseTabbedBar::GetPanes(CObList& lstPanes, CRuntimeClass* pRTCFilter) const {
    if (m_pTabWnd == NULL) return 0;
    const int nCount = m_pTabWnd->GetTabsNum();
    for (int i = 0; i < nCount; i++) {
        CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, m_pTabWnd->GetTabWnd(i));
        if (pPane == NULL) continue;
        if (pRTCFilter != NULL && pPane->GetRuntimeClass() != pRTCFilter) continue;
        lstPanes.AddTail(pPane);
    }
    return nCount;
}

void CQelPBaseTabbedBar::RefreshDefaultTabOrder() {
    m_arDefaultTabOrder.RemoveAll();
    if (m_pTabWnd == NULL) return;
    for (int i = 0; i < m_pTabWnd->GetTabsNum(); i++) m_arDefaultTabOrder.Add((UINT)m_pTabWnd->GetTabID(i));
}

// ---- Overrides --------------------------------------------------------------------------------------------

void CQelPBaseTabbedBar::Serialize(CArchive& ar) {
    CQelPDockingControlBar::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (int)m_bAutoDestroy;
    } else {
        int nValue = 0;
        ar >> nValue;
        m_bAutoDestroy = nValue;
    }
}

HICON CQelPBaseTabbedBar::GetIcon(BOOL bBig) {
    HICON hIcon = GetSafeHwnd() != NULL ? (HICON)SendMessage(WM_GETICON, bBig, 0) : NULL;
    if (hIcon != NULL) return hIcon;
    if (m_pTabWnd == NULL) return NULL;
    CWnd* pActive = m_pTabWnd->GetActiveWnd();
    if (pActive->GetSafeHwnd() == NULL) return NULL;
    return (HICON)pActive->SendMessage(WM_GETICON, bBig, 0);
}

BOOL CQelPBaseTabbedBar::FloatControlBar(CRect rect, int nDockMethod, bool bShow) {
    if (!CQelPDockingControlBar::FloatControlBar(rect, nDockMethod, bShow)) return FALSE;
    CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE);
    if (pMiniFrame != NULL && m_pTabWnd != NULL)
        pMiniFrame->SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)m_pTabWnd->GetTabHicon(m_pTabWnd->GetActiveTab()));
    return TRUE;
}

void CQelPBaseTabbedBar::RecalcLayout() {
    CQelPDockingControlBar::RecalcLayout();
    if (m_pTabWnd != NULL && m_pTabWnd->GetSafeHwnd() != NULL) m_pTabWnd->RecalcLayout();
}

BOOL CQelPBaseTabbedBar::LoadState(LPCTSTR lpszProfileName, int nBarID, UINT uiIndex) {
    RefreshDefaultTabOrder();
    CQelPDockingControlBar::LoadState(lpszProfileName, nBarID, uiIndex);
    if (m_pTabWnd == NULL || !LoadsTabStates()) return TRUE;
    for (int i = 0; i < m_pTabWnd->GetTabsNum(); i++) {
        if (CQelPBaseControlBar* pBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, m_pTabWnd->GetTabWnd(i)))
            pBar->LoadState(lpszProfileName, nBarID, uiIndex);
    }
    return TRUE;
}

BOOL CQelPBaseTabbedBar::SaveState(LPCTSTR lpszProfileName, int nBarID, UINT uiIndex) {
    CQelPDockingControlBar::SaveState(lpszProfileName, nBarID, uiIndex);
    if (m_pTabWnd == NULL) return TRUE;
    for (int i = 0; i < m_pTabWnd->GetTabsNum(); i++) {
        CQelPBaseControlBar* pBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, m_pTabWnd->GetTabWnd(i));
        if (pBar != NULL && !pBar->SaveState(lpszProfileName, nBarID, uiIndex)) return FALSE;
    }
    return TRUE;
}

BOOL CQelPBaseTabbedBar::DockToTarget(CQelPBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod) {
    const BOOL bInMiniFrame = GetParentMiniFrame(TRUE) != NULL;
    BOOL bReturnable = TRUE;
    if (bInMiniFrame && m_pTabWnd != NULL) {
        for (int i = 0; i < m_pTabWnd->GetTabsNum() && bReturnable; i++) {
            if (!m_pTabWnd->IsTabDetachable(i)) continue;
            CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, m_pTabWnd->GetTabWnd(i));
            if (pPane == NULL) continue;
            if (pPane->m_recentDockInfo.GetRecentContainer(TRUE) == NULL &&
                pPane->m_recentDockInfo.GetRecentTabbedBar(TRUE) == NULL)
                bReturnable = FALSE;
        }
    }
    if (nDockMethod != 2 || !bReturnable || m_pTabWnd == NULL || m_recentDockInfo.GetRecentContainer(bInMiniFrame))
        return CQelPDockingControlBar::DockToTarget(pTarget, lpRect, nDockMethod);

    // The tabs go home one by one.
    ShowControlBar(FALSE, TRUE, FALSE);
    for (int i = m_pTabWnd->GetTabsNum() - 1; i >= 0; i--) {
        CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, m_pTabWnd->GetTabWnd(i));
        if (pPane == NULL || !m_pTabWnd->IsTabVisible(i) || !m_pTabWnd->IsTabDetachable(i)) continue;
        m_pTabWnd->RemoveTab(i, FALSE);
        pPane->EnableGripper(TRUE);
        pPane->StoreRecentTabInfo();
        pPane->DockControlBar(pPane, lpRect, 2);
    }
    if (m_pTabWnd->GetTabsNum() == 0) {
        // A floating pane leaves its frame first, so that the frame does not
        // keep a pane that is gone (the frame then closes when empty).
        if (CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE)) pMiniFrame->RemoveControlBar(this, FALSE, FALSE);
        DestroyWindow();
        return FALSE;
    }
    if (m_pTabWnd->GetVisibleTabsNum() == 0) return TRUE;
    int nFirst = -1;
    if (m_pTabWnd->GetActiveTab() < 0 && GetFirstVisibleTab(nFirst)) m_pTabWnd->SetActiveTab(nFirst);
    m_pTabWnd->RecalcLayout();
    ShowControlBar(TRUE, TRUE, FALSE);
    return CQelPDockingControlBar::DockToTarget(pTarget, lpRect, nDockMethod);
}

void CQelPBaseTabbedBar::StoreRecentDockInfo() {
    if (m_pTabWnd != NULL) {
        for (int i = 0; i < m_pTabWnd->GetTabsNum(); i++) {
            if (CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, m_pTabWnd->GetTabWnd(i)))
                pPane->StoreRecentTabInfo();
        }
    }
    CQelPDockingControlBar::StoreRecentDockInfo();
}

void CQelPBaseTabbedBar::MoveToTabbedDocuments(BOOL bActiveTabOnly) {
    CQelPMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, GetDockSiteFrameWnd());
    if (pFrame == NULL || m_pTabWnd == NULL) return;
    const HWND hWnd = m_hWnd;
    CObList lstPanes;
    if (bActiveTabOnly) {
        CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, m_pTabWnd->GetActiveWnd());
        if (pPane == NULL) return;
        pPane->StoreRecentTabInfo();
        lstPanes.AddTail(pPane);
    } else {
        for (int i = 0; i < m_pTabWnd->GetTabsNum(); i++) {
            CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, m_pTabWnd->GetTabWnd(i));
            if (pPane == NULL || !m_pTabWnd->IsTabVisible(i)) continue;
            pPane->StoreRecentTabInfo();
            lstPanes.AddTail(pPane);
        }
    }
    // The last removal may destroy this pane: nothing of it is touched after
    // its window is gone.
    for (POSITION pos = lstPanes.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pPane = (CQelPDockingControlBar*)lstPanes.GetNext(pos);
        pFrame->ControlBarToTabbedDocument(pPane);
        if (!::IsWindow(hWnd)) break;
        RemovePane(pPane);
    }
    if (::IsWindow(hWnd) && GetTabCount() > 0 && GetVisibleTabCount() == 0) ShowControlBar(FALSE, FALSE, FALSE);
}

void CQelPBaseTabbedBar::OnChangeActiveState() {
    if (m_pTabWnd == NULL) return;
    m_pTabWnd->m_bActiveCaption = m_bActive;
    if (m_pTabWnd->GetSafeHwnd() != NULL && CQelPVisualManager::GetInstance()->RedrawDockingTabsOnActivate())
        m_pTabWnd->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// ---- Messages ---------------------------------------------------------------------------------------------

void CQelPBaseTabbedBar::OnDestroy() {
    m_bBeingDestroyed = TRUE;
    CQelPDockingControlBar::OnDestroy();
}

void CQelPBaseTabbedBar::OnSize(UINT nType, int cx, int cy) {
    CQelPDockingControlBar::OnSize(nType, cx, cy);
    if (m_pTabWnd == NULL || m_pTabWnd->GetSafeHwnd() == NULL) return;
    CRect rectClient;
    GetClientRect(&rectClient);
    m_pTabWnd->SetWindowPos(NULL, 0, 0, rectClient.Width(), rectClient.Height(),
                            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CQelPBaseTabbedBar::OnSetFocus(CWnd* pOldWnd) {
    CQelPDockingControlBar::OnSetFocus(pOldWnd);
    if (m_pTabWnd != NULL && m_pTabWnd->GetSafeHwnd() != NULL) m_pTabWnd->SetFocus();
}

void CQelPBaseTabbedBar::OnNcDestroy() {
    delete m_pTabWnd;
    m_pTabWnd = NULL;
    const BOOL bAutoDestroy = m_bAutoDestroy;
    CQelPDockingControlBar::OnNcDestroy();
    if (bAutoDestroy) delete this;
}

LRESULT CQelPBaseTabbedBar::OnChangeActiveTab(WPARAM wParam, LPARAM) {
    const int nTab = (int)wParam;
    CString strLabel;
    if (m_pTabWnd != NULL && m_pTabWnd->GetTabLabel(nTab, strLabel) && m_bCaptionFollowsTab) SetWindowText(strLabel);
    OnActivateTab(nTab);
    return 0;
}
