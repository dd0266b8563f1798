// The docking pane's tab paths: joining another pane as a tab (making a
// tabbed pane in the target's place when needed), the tabbed pane that holds
// a pane, and the pane's memory of the tabbed pane it was in (see
// CQelPDockingControlBar.h).
#include "CQelPBarContainer.h"
#include "CQelPBarContainerManager.h"
#include "CQelPBaseTabWnd.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingCBWrapper.h"
#include "CQelPDockingControlBar.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPSlider.h"
#include "CQelPTabbedControlBar.h"

// ---- Whether a bar is a tab -------------------------------------------------------------------------------

BOOL CQelPBaseControlBar::IsTabbed() const {
    CWnd* pParent = GetSafeHwnd() != NULL ? GetParent() : NULL;
    return pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CQelPBaseTabWnd));
}

BOOL CQelPControlBar::IsTabbed() const {
    CWnd* pParent = GetSafeHwnd() != NULL ? GetParent() : NULL;
    if (pParent == NULL) return FALSE;
    CWnd* pGrandParent = pParent->GetParent();
    if (pGrandParent == NULL) return FALSE;
    // A tab of a tabbed pane or of a tabbed toolbar.
    if (pParent->IsKindOf(RUNTIME_CLASS(CQelPBaseTabWnd)))
        return pGrandParent->IsKindOf(RUNTIME_CLASS(CQelPBaseTabbedBar)) ||
               QelIsKindOfName(pGrandParent, "CQelPTabbedToolbar");
    // A bar wrapped into a docking pane inside a tab window.
    return pParent->IsKindOf(RUNTIME_CLASS(CQelPDockingCBWrapper)) &&
           pGrandParent->IsKindOf(RUNTIME_CLASS(CQelPBaseTabWnd));
}

// ---- The tabbed pane around a pane ------------------------------------------------------------------------

CQelPBaseTabWnd* CQelPDockingControlBar::GetParentTabWnd() const {
    if (GetSafeHwnd() == NULL) return NULL;
    CWnd* pParent = GetParent();
    if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CQelPDockingCBWrapper))) pParent = pParent->GetParent();
    return DYNAMIC_DOWNCAST(CQelPBaseTabWnd, pParent);
}

CQelPBaseTabbedBar* CQelPDockingControlBar::GetParentTabbedBar() const {
    CQelPBaseTabWnd* pTabWnd = GetParentTabWnd();
    return pTabWnd != NULL ? DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pTabWnd->GetParent()) : NULL;
}

CQelPDockingControlBar* CQelPDockingControlBar::CreateTabbedBar() {
    CRect rect;
    GetWindowRect(&rect);
    CWnd* pParent = GetParent();
    if (pParent != NULL) pParent->ScreenToClient(&rect);
    CRuntimeClass* pRTC = m_pTabbedControlBarRTC;
    CQelPBaseTabbedBar* pTabbed = pRTC != NULL ? DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pRTC->CreateObject()) : NULL;
    if (pTabbed == NULL) return NULL;
    // Made by joining panes: the object goes with its window.
    pTabbed->SetAutoDestroy(TRUE);
    if (!pTabbed->Create(_T(""), pParent, rect, TRUE, (UINT)-1, GetStyle() | 0x40, 0x20, QelDefaultDockingPaneStyle)) {
        delete pTabbed;
        return NULL;
    }
    pTabbed->m_recentDockInfo.m_rectRecentFloatingRect = m_recentDockInfo.m_rectRecentFloatingRect;
    pTabbed->m_recentDockInfo.m_recentSliderInfo.m_rectDockedRect =
        m_recentDockInfo.m_recentSliderInfo.m_rectDockedRect;
    pTabbed->m_recentDockInfo.m_recentMiniFrameInfo.m_rectDockedRect =
        m_recentDockInfo.m_recentMiniFrameInfo.m_rectDockedRect;
    return pTabbed;
}

CQelPDockingControlBar* CQelPDockingControlBar::AttachToTabWnd(CQelPDockingControlBar* pTarget, int nDockMethod,
                                                               BOOL bSetActive,
                                                               CQelPDockingControlBar** ppTabbedControlBar) {
    if (ppTabbedControlBar != NULL) *ppTabbedControlBar = NULL;
    if (pTarget == NULL || pTarget == this || !pTarget->CanBeAttached() || !CanBeAttached() ||
        !pTarget->CanAcceptBar(this))
        return NULL;

    CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pTarget);
    if (pTabbed == NULL) pTabbed = pTarget->GetParentTabbedBar();

    BOOL bPlaced = FALSE;
    CRect rectPlace;
    if (pTabbed == NULL) {
        // A tabbed pane takes the target's place; the target is its first tab.
        pTarget->StoreRecentDockInfo();
        pTarget->GetWindowRect(&rectPlace);
        if (CWnd* pTargetParent = pTarget->GetParent()) pTargetParent->ScreenToClient(&rectPlace);
        bPlaced = TRUE;
        pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pTarget->CreateTabbedBar());
        if (pTabbed == NULL) return NULL;
        pTarget->InsertControlBar(pTabbed, pTarget, TRUE);
        if (!pTarget->ReplaceWith(pTabbed, FALSE)) {
            // The object deletes itself with its window.
            if (pTarget->GetParentMiniFrame(TRUE) == NULL)
                pTarget->RemoveControlBarFromDockManager(pTabbed, TRUE);
            else
                pTabbed->DestroyWindow();
            return NULL;
        }
        pTabbed->SetEnabledAlignment(pTarget->GetEnabledAlignment());
        pTabbed->SetBarAlignment(pTarget->GetCurrentAlignment());
        pTarget->UndockControlBar(TRUE);
        pTabbed->AddTab(pTarget, TRUE, bSetActive, TRUE);
        pTarget->EnableGripper(FALSE);
    }

    if (ppTabbedControlBar != NULL) *ppTabbedControlBar = pTabbed;

    // A pane still standing in a group leaves it first.
    CQelPSlider* pOwnSlider = GetDefaultSlider();
    if (pOwnSlider != NULL && pOwnSlider->GetContainerManager() != NULL &&
        pOwnSlider->GetContainerManager()->ListsBar(this))
        UndockControlBar(TRUE);

    // A tab stands in no list of the dock manager and has no group.
    if (CQelPDockManager* pManager = GetDockSiteManager()) {
        if (pManager->Bars.Find(this) != NULL) pManager->RemoveBarFromDockList(this, FALSE, FALSE, FALSE);
    }
    EnableGripper(FALSE);
    CQelPBaseControlBar* pDockTarget = pTabbed;
    OnBeforeDock(&pDockTarget, NULL, nDockMethod);
    CWnd* pOldParent = GetParent();
    OnBeforeChangeParent(pTabbed, TRUE);
    Reparent(pTabbed, nDockMethod);
    const BOOL bAdded = pTabbed->AddTab(this, TRUE, bSetActive, TRUE);
    if (bAdded) {
        ClearDefaultSlider();
        OnAfterChangeParent(pOldParent);
        OnAfterDock(pTabbed, NULL, nDockMethod);
    }

    if (bPlaced) {
        pTabbed->CWnd::SetWindowPos(NULL, rectPlace.left, rectPlace.top, rectPlace.Width(), rectPlace.Height(),
                                    SWP_NOZORDER | SWP_NOACTIVATE);
        if (bAdded) AdjustLayout();
    }
    pTabbed->RecalcLayout();
    // Only a pane that was added counts as attached.
    return bAdded ? this : NULL;
}

void CQelPDockingControlBar::GetTabInfo(CString& strLabel, CString& strToolTip, HICON& hIcon, BOOL& bOwnIcon) {
    GetWindowText(strLabel);
    strToolTip.Empty();
    hIcon = GetIcon(FALSE);
    bOwnIcon = FALSE;
}

void CQelPDockingControlBar::StoreRecentTabInfo() {
    CQelPBaseTabbedBar* pTabbed = GetParentTabbedBar();
    if (pTabbed == NULL) return;
    // A floating tabbed pane's node is its multi-pane frame's to record.
    if (CQelPMiniFrameWnd* pMiniFrame = pTabbed->GetParentMiniFrame(TRUE)) {
        if (CQelPMultiMiniFrameWnd* pMulti = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pMiniFrame))
            pMulti->StoreRecentTabInfo(this, pTabbed);
        return;
    }
    CQelPSlider* pSlider = pTabbed->GetDefaultSlider();
    if (pSlider == NULL) return;
    BOOL bLeft = FALSE;
    CQelPBarContainer* pNode = pSlider->FindContainer(pTabbed, bLeft);
    m_recentDockInfo.StoreDockInfo(pNode, pTabbed);
}

void CQelPDockingControlBar::LeaveTabbedBarOnDestroy() {
    CQelPBaseTabbedBar* pTabbed = GetParentTabbedBar();
    if (pTabbed == NULL || pTabbed->IsBeingDestroyed()) return;
    CQelPBaseTabWnd* pTabWnd = pTabbed->GetTabWindow();
    CWnd* pTabParent = GetParent();
    const int nTab = pTabWnd != NULL ? pTabWnd->GetTabFromHwnd(m_hWnd) : -1;
    if (nTab < 0) return;
    // A wrapper's wrapped window is the wrapper's own business.
    if (pTabParent != pTabWnd) return;
    pTabbed->RemoveGoingTab(this);
}

BOOL CQelPDockingControlBar::LeaveTabsAndAutoHide(CWnd* pNewParent) {
    if (GetSafeHwnd() == NULL) return FALSE;
    BOOL bChanged = FALSE;
    CQelPBaseTabbedBar* pTabbed = GetParentTabbedBar();
    CQelPBaseTabWnd* pTabWnd = pTabbed != NULL ? pTabbed->GetTabWindow() : NULL;
    const int nTab = pTabWnd != NULL ? pTabWnd->GetTabFromHwnd(m_hWnd) : -1;
    if (nTab >= 0 && GetParent() == pTabWnd) {
        pTabWnd->RemoveTab(nTab, FALSE);
        SetParent(pNewParent);
        EnableGripper(TRUE);
        ShowWindow(SW_SHOWNOACTIVATE);
        pTabbed->CloseWhenEmpty();
        bChanged = TRUE;
    }
    if (IsAutoHideMode()) {
        SetAutoHideMode(FALSE, GetCurrentAlignment());
        bChanged = TRUE;
    }
    return bChanged;
}

void CQelPDockingControlBar::MoveToTabbedDocuments(BOOL bActiveTabOnly) {
    if (CQelPBaseTabbedBar* pTabbed = GetParentTabbedBar()) pTabbed->MoveToTabbedDocuments(bActiveTabOnly);
}

void CQelPDockingControlBar::ConvertToTabbedDocument(BOOL bActivate) {
    // A pane that waits among the dock manager's document panes is a
    // tabbed document without a document: it gets a new one.
    if (IsAutoHideMode() || GetHostingDocument() != NULL) return;
    CQelPMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, GetDockSiteFrameWnd());
    if (pFrame == NULL) return;
    if (CQelPTabbedControlBar* pTabbed = DYNAMIC_DOWNCAST(CQelPTabbedControlBar, GetParentTabbedBar())) {
        pTabbed->ConvertToTabbedDocument(bActivate);
        return;
    }
    pFrame->ControlBarToTabbedDocument(this);
}

// ---- Tabbed documents -------------------------------------------------------------------------------------

BOOL CQelPDockingControlBar::CanBeTabbedDocument() const {
    if (IsAutoHideMode()) return FALSE;
    CQelPMDIFrameWnd* pFrame =
        DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, const_cast<CQelPDockingControlBar*>(this)->GetDockSiteFrameWnd());
    return pFrame != NULL && pFrame->AreTabbedDocumentsAllowed();
}

CQelPMDIChildWnd* CQelPDockingControlBar::GetHostingDocument() const {
    if (GetSafeHwnd() == NULL) return NULL;
    CQelPMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
    return pChild != NULL && pChild->GetHostedPane() == this ? pChild : NULL;
}

BOOL CQelPDockingControlBar::ShowTabbedDocument(BOOL bShow) {
    if (!IsTabbedDocument()) return FALSE;
    CQelPMDIChildWnd* pChild = GetHostingDocument();
    if (bShow) {
        if (pChild == NULL) ConvertToTabbedDocument(TRUE);
        // Outside an MDI frame nothing takes the pane: it stays where it is.
        if (GetHostingDocument() != NULL) ShowWindow(SW_SHOW);
    } else if (pChild != NULL) {
        // The document's destruction hands the pane back to the dock manager.
        pChild->SendMessage(WM_CLOSE);
    }
    return TRUE;
}

void CQelPDockingControlBar::LeaveTabbedDocumentOnDestroy() {
    if (CQelPDockManager* pManager = GetDockSiteManager()) pManager->RemoveDocumentPane(this);
    CQelPMDIChildWnd* pChild = GetHostingDocument();
    if (pChild == NULL) return;
    // The document must not hand a dying pane back; it closes once this
    // destruction is over.
    pChild->m_pHostedPane = NULL;
    pChild->PostMessage(WM_CLOSE);
}
