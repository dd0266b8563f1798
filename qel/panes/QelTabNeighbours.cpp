// QelTabNeighbours: the tab windows' calls into frames and docking, views and
// toolbars (see the header).
#include "CQelPBaseControlBar.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingCBWrapper.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPTabbedControlBar.h"
#include "CQelPTabbedToolbar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "QelTabNeighbours.h"

namespace QelTabNeighbours {

// --- Control bars ------------------------------------------------------------------

BOOL IsControlBar(CWnd* pWnd) { return DYNAMIC_DOWNCAST(CQelPBaseControlBar, pWnd) != NULL; }
CSize GetBarFixedSize(CWnd* pBar) {
    CQelPBaseControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pBar);
    return pControlBar != NULL ? pControlBar->CalcFixedLayout(FALSE, TRUE) : CSize(0, 0);
}
DWORD GetBarControlStyle(CWnd* pBar) {
    CQelPBaseControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pBar);
    return pControlBar != NULL ? pControlBar->GetControlBarStyle() : 0;
}
void SetBarControlStyle(CWnd* pBar, DWORD dwStyle) {
    if (CQelPBaseControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pBar))
        pControlBar->SetControlBarStyle(dwStyle);
}
BOOL CanBarFloat(CWnd* pBar) {
    CQelPBaseControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pBar);
    return pControlBar != NULL && pControlBar->CanFloat();
}
// The bars have no veto of their own before they float.
BOOL OnBeforeBarFloat(CWnd* pBar, int /*nMethod*/) { return IsControlBar(pBar); }
BOOL IsDockablePane(CWnd* pBar) {
    CQelPBaseControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pBar);
    return pControlBar != NULL && pControlBar->IsDockablePane();
}
int GetBarDockingMode(CWnd* pBar) {
    CQelPBaseControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pBar);
    return pControlBar != NULL ? pControlBar->GetDockingMode() : 0;
}
CWnd* GetParentMiniFrame(CWnd* pBar) {
    CQelPBaseControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pBar);
    return pControlBar != NULL ? (CWnd*)pControlBar->GetParentMiniFrame(TRUE) : NULL;
}
void ShowBar(CWnd* pBar, BOOL bShow, BOOL bActivate) {
    if (pBar->GetSafeHwnd() == NULL) return;
    if (CQelPBaseControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pBar)) {
        pControlBar->ShowControlBar(bShow, FALSE, bActivate);
        return;
    }
    pBar->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}
BOOL IsBarDocked(CWnd* pBar) {
    CQelPBaseControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pBar);
    return pControlBar == NULL || pControlBar->IsDocked();
}

// --- Docking panes and wrappers -------------------------------------------------------

BOOL IsDockingPane(CWnd* pWnd) { return DYNAMIC_DOWNCAST(CQelPDockingControlBar, pWnd) != NULL; }
CWnd* GetWrappedWindow(CWnd* pWnd) {
    CQelPDockingCBWrapper* pWrapper = DYNAMIC_DOWNCAST(CQelPDockingCBWrapper, pWnd);
    return pWrapper != NULL ? pWrapper->GetWrappedWnd() : NULL;
}
CWnd* CreateWrapper(CRuntimeClass* pWrapperClass, CWnd* pWnd, LPCTSTR lpszLabel, CWnd* pTabWnd) {
    if (pWnd->GetSafeHwnd() == NULL || pTabWnd->GetSafeHwnd() == NULL) return NULL;
    CQelPDockingCBWrapper* pWrapper = NULL;
    if (pWrapperClass != NULL) {
        CObject* pObject = pWrapperClass->CreateObject();
        pWrapper = DYNAMIC_DOWNCAST(CQelPDockingCBWrapper, pObject);
        if (pWrapper == NULL) delete pObject;
    }
    if (pWrapper == NULL) pWrapper = new CQelPDockingCBWrapper;
    // Creating the window may record rectangles and sizes of its own in the
    // pane; the wrapper gets back the floating rectangle and the remembered
    // width it had before.
    const CRect rectDefault = pWrapper->m_rectDefault;
    const int nRecentWidth = pWrapper->GetMRUWidth();
    DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    DWORD dwControlBarStyle = QelDefaultDockingPaneStyle;
    if (CQelPBaseControlBar* pBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pWnd)) {
        dwStyle |= pBar->GetBarStyle();
        dwControlBarStyle = pBar->GetControlBarStyle();
    }
    if (!pWrapper->Create(lpszLabel, pTabWnd, rectDefault, TRUE, (UINT)pWnd->GetDlgCtrlID(), dwStyle, 0x20,
                          dwControlBarStyle)) {
        delete pWrapper;
        return NULL;
    }
    pWrapper->EnableGripper(FALSE);
    pWrapper->SetWrappedWnd(pWnd);
    pWrapper->m_recentDockInfo.m_rectRecentFloatingRect = rectDefault;
    pWrapper->SetMRUWidth(nRecentWidth);
    return pWrapper;
}
void ShowPaneCaption(CWnd* pPane, BOOL bShow) {
    if (CQelPDockingControlBar* pDocking = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pPane))
        pDocking->EnableGripper(bShow);
}

// --- Tabbed panes ---------------------------------------------------------------------

BOOL IsTabbedBar(CWnd* pWnd) { return DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pWnd) != NULL; }
BOOL IsTabbedControlBar(CWnd* pWnd) { return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CQelPTabbedControlBar)); }
BOOL UsesTabLabelCaption(CWnd* pTabbedBar) {
    CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pTabbedBar);
    return pTabbed != NULL && pTabbed->IsCaptionFollowsTab();
}
BOOL DetachFromTabbedBar(CWnd* pTabbedBar, CWnd* pPane, int iTab, int nMethod, BOOL bHide) {
    CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pTabbedBar);
    return pTabbed != NULL && pTabbed->DetachControlBar(pPane, iTab, nMethod, bHide);
}
void RemoveFromTabbedBar(CWnd* pTabbedBar, CWnd* pPane) {
    if (CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pTabbedBar)) pTabbed->RemovePane(pPane);
}
BOOL CanDestroyEmptyTabbedBar(CWnd* pTabbedBar) {
    CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pTabbedBar);
    return pTabbed != NULL && pTabbed->CanDestroyWhenEmpty();
}
void ReplaceTabbedBar(CWnd* pTabbedBar, CWnd* pPane, CWnd* /*pMiniFrame*/) {
    CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pTabbedBar);
    CQelPDockingControlBar* pDocking = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pPane);
    if (pTabbed == NULL || pDocking == NULL) return;
    pDocking->SetBarAlignment(pTabbed->GetCurrentAlignment());
    // In a floating frame the frame's own layout takes the pane; docked, the
    // dock manager's list takes it beside the tabbed pane first.
    if (pTabbed->GetParentMiniFrame(TRUE) == NULL) pTabbed->InsertControlBar(pDocking, pTabbed, TRUE);
    pTabbed->ReplaceWith(pDocking, FALSE);
}
CWnd* GetBarDockSite(CWnd* pBar) {
    CQelPBaseControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pBar);
    return pControlBar != NULL ? pControlBar->GetDockSiteFrameWnd() : NULL;
}
void AttachPaneToTabbedBar(CWnd* pPane, CWnd* pTabbedBar) {
    CQelPDockingControlBar* pDocking = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pPane);
    CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pTabbedBar);
    if (pDocking != NULL && pTabbed != NULL) pDocking->AttachToTabWnd(pTabbed, 3, TRUE, NULL);
}
void LeaveAutoHideMode(CWnd* pPane) {
    CQelPDockingControlBar* pDocking = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pPane);
    if (pDocking != NULL && pDocking->IsAutoHideMode())
        pDocking->SetAutoHideMode(FALSE, pDocking->GetCurrentAlignment());
}
BOOL IsAutoHidePane(CWnd* pPane) {
    CQelPBaseControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pPane);
    return pControlBar != NULL && pControlBar->IsAutoHideMode();
}
CWnd* GetTabbedParentBar(CWnd* pPane) {
    CQelPDockingControlBar* pDocking = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pPane);
    return pDocking != NULL ? (CWnd*)pDocking->GetParentTabbedBar() : NULL;
}

// --- Mini frames and the dock manager ---------------------------------------------------

void RemoveFromMiniFrame(CWnd* pMiniFrame, CWnd* pBar, BOOL bDestroy) {
    CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, pMiniFrame);
    CQelPBaseControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pBar);
    if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL && pControlBar != NULL)
        pFrame->RemoveControlBar(pControlBar, bDestroy, FALSE);
}
void MiniFrameEnterDragMode(CWnd* pMiniFrame, CWnd* pWndToDestroy) {
    CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, pMiniFrame);
    if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) pFrame->EnterDragMode(pWndToDestroy->GetSafeHwnd());
}
void SetMiniFrameRollUp(CWnd* pMiniFrame, BOOL bStart) {
    CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, pMiniFrame);
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return;
    if (bStart)
        pFrame->OnSetRollUpTimer();
    else
        pFrame->OnKillRollUpTimer();
}
CWnd* FindDockingPane(CWnd* pWndInFrame, UINT nID) {
    CWnd* pWnd = pWndInFrame;
    while (pWnd != NULL && DYNAMIC_DOWNCAST(CQelPBaseControlBar, pWnd) == NULL) pWnd = pWnd->GetParent();
    CQelPBaseControlBar* pBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pWnd);
    CQelPDockManager* pManager = pBar != NULL ? pBar->GetDockSiteManager() : NULL;
    if (pManager == NULL) return NULL;
    return DYNAMIC_DOWNCAST(CQelPDockingControlBar, pManager->FindBarById(nID, TRUE));
}

// --- Frames and views ----------------------------------------------------------------------

BOOL IsDetachedMDIFrame(CWnd* pFrame) {
    CQelPMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pFrame);
    return pMDIFrame != NULL && pMDIFrame->IsDetached();
}
BOOL IsView(CWnd* pWnd) { return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CView)); }
void SetActiveView(CWnd* pFrame, CWnd* pView) {
    if (pFrame == NULL || !pFrame->IsKindOf(RUNTIME_CLASS(CFrameWnd)) || !IsView(pView)) return;
    static_cast<CFrameWnd*>(pFrame)->SetActiveView(static_cast<CView*>(pView), TRUE);
}
BOOL GetMDIChildFrameIcon(CWnd* pWnd, HICON& hIcon) {
    CQelPMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, pWnd);
    if (pChild == NULL || pChild->GetSafeHwnd() == NULL) return FALSE;
    hIcon = pChild->GetFrameIcon();
    return TRUE;
}

// --- Toolbars ----------------------------------------------------------------------------------

BOOL IsTabbedToolbar(CWnd* pWnd) { return DYNAMIC_DOWNCAST(CQelPTabbedToolbar, pWnd) != NULL; }
BOOL IsCustomizeMode() { return QelCustomizeMode != NULL; }
BOOL HasToolbarButtonData(COleDataObject* pDataObject) {
    return pDataObject != NULL && pDataObject->IsDataAvailable(CQelPToolbarButton::GetClipboardFormat());
}
BOOL CanCreateToolbarButton(COleDataObject* pDataObject) {
    CQelPToolbarButton* pButton = CQelPToolbarButton::CreateFromOleData(pDataObject);
    delete pButton;
    return pButton != NULL;
}

}  // namespace QelTabNeighbours
