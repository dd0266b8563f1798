// The floating frame's drag and docking: the caption drag in immediate,
// outline and smart-docking mode, the drop, docking back to the recent
// place, the pre-dock state, Esc and cancel, and the tear-off of a popup
// menu.
#include <algorithm>
#include <cstdint>

#include "CQelPCaptionButton.h"
#include "CQelPControlBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPSmartDockingManager.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "QelGlobalData.h"

// ---- Entering and leaving the drag -----------------------------------------------------------------

void CQelPMiniFrameWnd::EnterDragMode(HWND hWndToDestroyOnRelease) {
    if (m_bCaptured) return;
    // Nothing of an earlier drag's outline (its target, a tab shown) carries over.
    m_dragFrameImpl.ResetState();
    SetCapture();
    if (m_hWndToDestroyOnRelease == NULL) m_hWndToDestroyOnRelease = hWndToDestroyOnRelease;
    m_bCaptured = TRUE;
    OnCapture(TRUE);
    CPoint pt;
    ::GetCursorPos(&pt);
    m_dragFrameImpl.m_ptLast = pt;
    m_ptHot = pt;
    const int nMode = GetDockingMode();
    if ((nMode & QelDockImmediate) && !(nMode & QelDockSmart)) ::SetCursor(::LoadCursorW(NULL, IDC_SIZEALL));
    if (CQelPDockManager* pManager = GetDockManager()) pManager->SortMiniFramesByZOrder();
}

void CQelPMiniFrameWnd::OnCapture(BOOL bOnOff) {
    CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, GetControlBar());
    if (pBar != NULL) pBar->SetDragMode(bOnOff);
    if (bOnOff) return;
    if (m_hWndToDestroyOnRelease != NULL) {
        if (::IsWindow(m_hWndToDestroyOnRelease)) ::DestroyWindow(m_hWndToDestroyOnRelease);
        m_hWndToDestroyOnRelease = NULL;
    }
    if (pBar != NULL && pBar->m_hwndMiniFrameToBeClosed != NULL) {
        if (pBar->m_hwndMiniFrameToBeClosed != m_hWnd && ::IsWindow(pBar->m_hwndMiniFrameToBeClosed))
            ::DestroyWindow(pBar->m_hwndMiniFrameToBeClosed);
        pBar->m_hwndMiniFrameToBeClosed = NULL;
    }
}

void CQelPMiniFrameWnd::EndDragCapture() {
    m_bCaptured = FALSE;
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    OnCapture(FALSE);
}

void CQelPMiniFrameWnd::StoreRecentRect() {
    if (IsMaximized())
        m_rectRecentFloatingRect = m_rectRestore;
    else
        GetWindowRect(&m_rectRecentFloatingRect);
    CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, GetControlBar());
    if (pBar == NULL) return;
    pBar->m_recentDockInfo.m_rectRecentFloatingRect = m_rectRecentFloatingRect;
    CPoint pt;
    ::GetCursorPos(&pt);
    pBar->ScreenToClient(&pt);
    pBar->m_ptClientHotSpot = pt;
}

// ---- Mouse ---------------------------------------------------------------------------------------------

void CQelPMiniFrameWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    if (m_nHot != 0) {
        // A press on a caption button.
        m_nHit = m_nHot;
        if (CQelPCaptionButton* pButton = FindCaptionButton(m_nHit)) {
            pButton->m_bPushed = TRUE;
            RedrawButton(pButton);
        }
        return;
    }
    if (QelActivePopupMenu != NULL && QelActivePopupMenu->GetSafeHwnd() != NULL)
        QelActivePopupMenu->SendMessage(WM_CLOSE);
    m_bBlockMove = FALSE;
    EnterDragMode(NULL);
    StoreRecentRect();
    CQelPBaseControlBar* pBar = GetControlBar();
    // The bar is dragged inside its floating frame.
    if (CQelPControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPControlBar, pBar))
        pControlBar->m_bWasFloatingBeforeMove = TRUE;
    if (pBar != NULL && !pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBar)))
        ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    (void)nFlags;
    (void)point;
}

void CQelPMiniFrameWnd::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_bSkipMouseMove) {
        m_bSkipMouseMove = FALSE;
        return;
    }
    if (m_bCaptured) {
        OnDragStep();
        return;
    }
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    TrackCaptionButtons(ptScreen);
    CWnd::OnMouseMove(nFlags, point);
}

CQelPSmartDockingManager* CQelPMiniFrameWnd::ActiveSmartDocking() const {
    if (!(GetDockingMode() & QelDockSmart)) return NULL;
    CQelPDockManager* pManager = GetDockManager();
    if (pManager == NULL || !pManager->IsSmartDockingShown()) return NULL;
    return pManager->GetSmartDockingManagerPermanent();
}

void CQelPMiniFrameWnd::StartSmartDockingOnFirstMove() {
    if (!(GetDockingMode() & QelDockSmart)) return;
    CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, GetFirstVisibleBar());
    if (pPane == NULL || !(pPane->GetEnabledAlignment() & CBRS_ALIGN_ANY)) return;
    if (CQelPDockManager* pManager = GetDockManager()) pManager->StartSmartDocking(this);
}

BOOL CQelPMiniFrameWnd::ShowSmartDockingTargets(CQelPSmartDockingManager* pSmart, CPoint pt, int nMarker) {
    CQelPDockManager* pManager = GetDockManager();
    CQelPBaseControlBar* pBar = GetFirstVisibleBar();
    if (pManager == NULL || pBar == NULL) return FALSE;
    const DWORD dwBarAlignment = pBar->GetEnabledAlignment() & CBRS_ALIGN_ANY;

    // Over the caption of another floating frame that would take this one's
    // pane as a tab: the tab shows there.
    if (CQelPMiniFrameWnd* pOther = pManager->FindMiniFrameAtPoint(pt, this)) {
        CQelPDockingControlBar* pOtherPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pOther->GetFirstVisibleBar());
        if (pOtherPane != NULL && pOther->HitTest(pt, TRUE) == HTCAPTION && pOtherPane->CanBeAttached() &&
            pBar->CanBeAttached() && pOtherPane->CanAcceptMiniFrame(this) &&
            g_QelGlobalUtils.CanBeInMultiMiniFrame(this) &&
            (pOtherPane->GetEnabledAlignment() & CBRS_ALIGN_ANY) == dwBarAlignment) {
            m_dragFrameImpl.ShowTabPreview(pOtherPane);
            return TRUE;
        }
    }
    CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(
        CQelPDockingControlBar, pManager->ControlBarAtPoint(pt, CQelPDockManager::DockSensitivity, TRUE,
                                                            RUNTIME_CLASS(CQelPDockingControlBar), TRUE, pBar));
    if (pPane != NULL && pPane->GetParentMiniFrame(TRUE) == this) pPane = NULL;
    if (pPane != NULL) {
        // Its caption band or tab strip: the pane would take this one as a tab.
        CRect rectPane;
        pPane->GetWindowRect(&rectPane);
        CRect rectCaption = rectPane;
        rectCaption.bottom = rectCaption.top + pPane->GetCaptionHeight();
        CRect rectTop, rectBottom;
        pPane->GetTabArea(rectTop, rectBottom);
        if ((rectCaption.PtInRect(pt) || rectTop.PtInRect(pt) || rectBottom.PtInRect(pt)) &&
            pPane->CanAcceptBar(pBar) && pBar->CanBeAttached()) {
            m_dragFrameImpl.ShowTabPreview(pPane);
            return TRUE;
        }
        if (pPane->CanAcceptBar(pBar)) {
            // The central group over the pane; its centre joins the pane as a tab.
            const BOOL bTabbed = pPane->CanBeAttached() && pBar->CanBeAttached() &&
                                 (pPane->GetEnabledAlignment() & CBRS_ALIGN_ANY) == dwBarAlignment;
            const DWORD dwMarkers = CQelPDockManager::SmartDockingAllSides ? CBRS_ALIGN_ANY : dwBarAlignment;
            pSmart->PositionCentralGroup(rectPane, bTabbed ? 1 : 0, dwMarkers);
            pSmart->ShowCentralGroup(TRUE, dwMarkers);
        }
        return FALSE;
    }
    const CRect rectInner = pManager->ScreenRect(pManager->InnerDockRect);
    if (rectInner.PtInRect(pt)) {
        // The central group over the view: docking at the inner edges; its
        // centre makes the pane a tabbed document of an MDI frame with tabs.
        CQelPMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, GetOwnerFrame());
        CQelPControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPControlBar, pBar);
        const BOOL bDocument =
            pMDIFrame != NULL && pMDIFrame->AreMDITabs() && pControlBar != NULL && pControlBar->CanBeTabbedDocument();
        pSmart->PositionCentralGroup(rectInner, bDocument ? 1 : 0, dwBarAlignment);
        pSmart->ShowCentralGroup(TRUE, dwBarAlignment);
    } else if (nMarker < QelSDLeft || nMarker > QelSDBottom) {
        pSmart->ShowCentralGroup(FALSE);
    }
    return FALSE;
}

void CQelPMiniFrameWnd::OnDragStep() {
    CPoint pt;
    ::GetCursorPos(&pt);
    const BOOL bMoved = pt != m_ptHot;
    if (IsMaximized() && bMoved) {
        // A maximized frame restores under the cursor, mid-caption.
        const CPoint ptCaption(m_rectRestore.CenterPoint().x, m_rectRestore.top + m_nCaptionHeight / 2);
        Restore();
        ::SetCursorPos(ptCaption.x, ptCaption.y);
        m_dragFrameImpl.m_ptLast = m_ptHot = ptCaption;
        return;
    }
    if (!m_bBlockMove) {
        if (!bMoved) return;
        m_bBlockMove = TRUE;
        StartSmartDockingOnFirstMove();
    }
    m_bInDragStep = TRUE;
    const int nMode = GetDockingMode();
    CQelPSmartDockingManager* pSmart = ActiveSmartDocking();
    if (pSmart != NULL) pSmart->OnMouseMove(pt);
    if (!(nMode & QelDockImmediate) && (nMode & QelDockOutline)) {
        m_dragFrameImpl.OnDragMove(FALSE);
        m_ptHot = pt;
        m_bInDragStep = FALSE;
        return;
    }
    const BOOL bCtrl = QelCtrlHeld();
    const int nMarker = pSmart != NULL ? pSmart->GetHighlightedMarker() : QelSDNone;
    BOOL bTabShown = FALSE;
    if (pSmart != NULL) {
        // Ctrl keeps the frame floating: the markers step aside meanwhile.
        pSmart->Show(!bCtrl);
        if (!bCtrl) bTabShown = ShowSmartDockingTargets(pSmart, pt, nMarker);
    }
    HWND hwndSelf = m_hWnd;
    if (pSmart != NULL && nMarker != QelSDNone && !bCtrl) {
        // The frame waits where it is while the place marker shows where
        // the highlighted marker would dock it; the drag keeps its start, so
        // the frame catches up with the cursor when it moves again.
        const CPoint ptStart = m_dragFrameImpl.m_ptLast;
        m_dragFrameImpl.OnDragMove(TRUE);
        m_dragFrameImpl.m_ptLast = ptStart;
        CRect rect;
        GetWindowRect(&rect);
        rect.OffsetRect(pt - ptStart);
        m_dragFrameImpl.m_rectDrag = rect;
    } else if (!bTabShown) {
        if (m_dragFrameImpl.m_nInsertedTabID != -1) m_dragFrameImpl.RemoveTabPreview(NULL);
        if (pSmart != NULL) pSmart->HidePlaceMarker();
        // The owner frame's move permission; its dock manager may dock the
        // frame's bar here after its hover wait.
        if (CanMove() && ::IsWindow(hwndSelf)) {
            const CPoint ptStart = m_dragFrameImpl.m_ptLast;
            CRect rect;
            GetWindowRect(&rect);
            rect.OffsetRect(pt - ptStart);
            SetWindowPos(NULL, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
            m_dragFrameImpl.m_ptLast = pt;
            if (!m_dragFrameImpl.m_rectDrag.IsRectEmpty()) m_dragFrameImpl.m_rectDrag = rect;
        }
        if (!::IsWindow(hwndSelf)) {
            m_bInDragStep = FALSE;
            return;
        }
    }
    if (!(nMode & QelDockSmart)) ::SetCursor(::LoadCursorW(NULL, IDC_SIZEALL));
    m_ptHot = pt;
    m_bInDragStep = FALSE;
}

void CQelPMiniFrameWnd::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_nHit != 0) {
        const UINT nHit = m_nHit;
        const BOOL bOver = m_nHot == nHit;
        StopTrackingCaptionButtons();
        if (bOver) OnCaptionButtonAction(nHit);
        return;
    }
    if (m_bCaptured) {
        OnDrop();
        return;
    }
    CWnd::OnLButtonUp(nFlags, point);
}

BOOL CQelPMiniFrameWnd::DropAsTabbedDocument() {
    CQelPSmartDockingManager* pSmart = ActiveSmartDocking();
    if (pSmart == NULL || QelCtrlHeld() || pSmart->GetHighlightedMarker() != QelSDCentralCentre) return FALSE;
    CQelPMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, GetOwnerFrame());
    CQelPDockManager* pManager = GetDockManager();
    if (pMDIFrame == NULL || pManager == NULL || !pMDIFrame->AreMDITabs()) return FALSE;
    CPoint pt;
    ::GetCursorPos(&pt);
    if (pManager->FindMiniFrameAtPoint(pt, this) != NULL ||
        pManager->ControlBarAtPoint(pt, 0, TRUE, RUNTIME_CLASS(CQelPDockingControlBar), TRUE, GetControlBar()) != NULL)
        return FALSE;
    ConvertToTabbedDocument();
    m_dragFrameImpl.FinishDragFrame(TRUE);
    pSmart->Stop();
    return TRUE;
}

void CQelPMiniFrameWnd::OnDrop() {
    EndDragCapture();
    // The centre marker over the MDI tabs makes the pane a tabbed document.
    if (DropAsTabbedDocument()) return;
    HWND hwndSelf = m_hWnd;
    BOOL bWasDocked = FALSE;
    CQelPDockingControlBar* pDocked = DockControlBar(bWasDocked);
    if (!::IsWindow(hwndSelf)) return;
    if (pDocked != NULL && !bWasDocked) {
        m_dragFrameImpl.ResetState();
        return;
    }
    if (pDocked == NULL && !bWasDocked) {
        m_dragFrameImpl.FinishDragFrame(TRUE);
        m_dragFrameImpl.ResetState();
        return;
    }
    g_QelGlobalUtils.ForceAdjustLayout(GetDockManager());
    if (::IsWindow(hwndSelf)) m_dragFrameImpl.ResetState();
}

void CQelPMiniFrameWnd::OnLButtonDblClk(UINT nFlags, CPoint point) {
    if (m_nHot != 0) return;
    CQelPDockManager* pManager = GetDockManager();
    const BOOL bMaximizeOptions =
        pManager != NULL && pManager->MaximizeFloatingFrames && pManager->MaximizeOnDoubleClick;
    if (m_bIsToolbarFrame || !bMaximizeOptions) {
        DockToRecentPos();
        return;
    }
    if (IsMaximized())
        Restore();
    else
        Maximize();
    (void)nFlags;
    (void)point;
}

void CQelPMiniFrameWnd::OnCancelMode() {
    StopTrackingCaptionButtons();
    if (m_bCaptured) {
        const int nMode = GetDockingMode();
        if (!(nMode & QelDockImmediate) && (nMode & QelDockOutline)) {
            m_dragFrameImpl.FinishDragFrame(TRUE);
            CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, GetControlBar());
            if (!IsWindowVisible() && pBar != NULL && pBar->GetParent() == this) {
                pBar->DockControlBar(NULL, NULL, 2);
                pBar->ShowWindow(SW_SHOW);
            }
        } else if (CQelPSmartDockingManager* pSmart = ActiveSmartDocking()) {
            // The markers go; the frame stays floating where it is.
            m_dragFrameImpl.FinishDragFrame(TRUE);
            pSmart->Stop();
        }
        EndDragCapture();
    }
    CWnd::OnCancelMode();
}

void CQelPMiniFrameWnd::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar != VK_ESCAPE || !m_bCaptured) {
        CWnd::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    const int nMode = GetDockingMode();
    if (!(nMode & QelDockImmediate) && (nMode & QelDockOutline)) {
        OnCancelMode();
        return;
    }
    // The markers of a smart-docking drag go with it.
    if (CQelPSmartDockingManager* pSmart = ActiveSmartDocking()) {
        m_dragFrameImpl.FinishDragFrame(TRUE);
        pSmart->Stop();
    }
    EndDragCapture();
    // A bar torn off a dock site goes back where it was docked.
    CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, GetControlBar());
    if (pBar == NULL || pBar->m_recentDockInfo.m_dwRecentAlignment == 0) return;
    pBar->m_recentDockInfo.m_rectRecentDockedRect = pBar->m_rectRecentDocked;
    pBar->DockControlBar(NULL, NULL, 2);
}

void CQelPMiniFrameWnd::OnMoving(UINT fwSide, LPRECT pRect) {
    CWnd::OnMoving(fwSide, pRect);
    HWND hwndSelf = m_hWnd;
    if (!CanMove() && ::IsWindow(hwndSelf)) GetWindowRect(pRect);
}

void CQelPMiniFrameWnd::MoveDragFrame() { m_dragFrameImpl.OnDragMove(FALSE); }

// ---- Docking -------------------------------------------------------------------------------------------

BOOL CQelPMiniFrameWnd::CanDockAtCursor() {
    if (QelCtrlHeld()) return FALSE;
    CQelPDockManager* pManager = GetDockManager();
    if (pManager == NULL) return TRUE;
    CPoint pt;
    ::GetCursorPos(&pt);
    CRect rect;
    BOOL bDrawTab = FALSE;
    CQelPDockingControlBar* pTarget = NULL;
    pManager->FindDockTargetWhileDragging(this, pt, rect, bDrawTab, &pTarget);
    return !rect.IsRectEmpty() || pTarget != NULL;
}

CQelPDockingControlBar* CQelPMiniFrameWnd::DockControlBarStandard(BOOL& bWasDocked) {
    CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, GetControlBar());
    if (pPane == NULL || !CanDockAtCursor()) return NULL;
    if (!pPane->IsWindowVisible() && (GetDockingMode() & QelDockOutline)) pPane->ShowWindow(SW_SHOWNOACTIVATE);
    int nStatus = 0;
    CQelPDockingControlBar* pResult = pPane->FindDockTarget(&nStatus);
    bWasDocked = nStatus != 0;
    if (pResult == NULL && bWasDocked) pResult = pPane;
    return pResult;
}

CQelPDockingControlBar* CQelPMiniFrameWnd::DockControlBar(BOOL& bWasDocked) {
    bWasDocked = FALSE;
    const int nMode = GetDockingMode();
    CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, GetControlBar());
    CQelPDockManager* pManager = GetDockManager();
    if (pManager == NULL) return NULL;
    CQelPSmartDockingManager* pSmart = ActiveSmartDocking();
    if (!(nMode & QelDockImmediate) || pSmart != NULL) {
        if (!(nMode & (QelDockOutline | QelDockSmart))) return NULL;
        const CRect rectLast = m_dragFrameImpl.m_rectDrag;
        if (pPane != NULL) m_dragFrameImpl.FinishDragFrame(TRUE);
        const BOOL bInDock = m_bInDock;
        m_bInDock = TRUE;
        HWND hwndSelf = m_hWnd;
        CQelPDockingControlBar* pResult = DockControlBarStandard(bWasDocked);
        m_bInDock = bInDock;
        if (pSmart != NULL) pSmart->Stop();
        if (CFrameWnd* pSite = pManager->GetDockSiteFrameWnd())
            if (pSite->GetSafeHwnd() != NULL) pSite->RecalcLayout();
        pManager->RecalcDockLayout();
        if (!::IsWindow(hwndSelf)) return pResult;
        if (!rectLast.IsRectEmpty() && (pResult == NULL || pResult->GetParent() == this) && !bWasDocked) {
            SetWindowPos(NULL, rectLast.left, rectLast.top, rectLast.Width(), rectLast.Height(),
                         SWP_NOZORDER | SWP_NOCOPYBITS | SWP_NOACTIVATE);
            if (!IsWindowVisible() && IsBarVisible()) ShowWindow(SW_SHOWNOACTIVATE);
        }
        return pResult;
    }
    if (m_nPreDockState == 1 && pPane != NULL) {
        // Without a target pane the pane docks at the frame edge under the cursor.
        bWasDocked = pPane->DockControlBar(m_pPreDockBar, NULL, 1);
    } else if (m_nPreDockState == 2 && pPane != NULL && m_pPreDockBar != NULL) {
        bWasDocked = TRUE;
        if (pSmart != NULL) pSmart->Stop();
        CQelPDockingControlBar* pTarget = m_pPreDockBar;
        m_nPreDockState = 0;
        m_pPreDockBar = NULL;
        return pPane->AttachToTabWnd(pTarget, 1, TRUE);
    }
    if (pSmart != NULL) pSmart->Stop();
    m_nPreDockState = 0;
    m_pPreDockBar = NULL;
    return pPane;
}

BOOL CQelPMiniFrameWnd::SetPreDockState(int nState, CQelPBaseControlBar* pTarget, int) {
    if (nState == 0) return TRUE;
    CQelPDockingControlBar* pTargetPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pTarget);
    if (nState == 2) {
        if (pTargetPane == NULL || !pTargetPane->CanBeAttached()) return FALSE;
        if (pTargetPane->GetParentMiniFrame(TRUE) != NULL) return FALSE;
        CQelPBaseControlBar* pBar = GetControlBar();
        if (pBar == NULL || !pTargetPane->CanAcceptBar(pBar)) return FALSE;
    }
    const BOOL bWasDragging = m_bCaptured;
    if (bWasDragging) EndDragCapture();
    m_nPreDockState = nState;
    m_pPreDockBar = pTargetPane;
    BOOL bWasDocked = FALSE;
    CQelPDockingControlBar* pResult = DockControlBar(bWasDocked);
    if (pResult != NULL && pResult->GetSafeHwnd() != NULL) {
        pResult->AdjustLayout();
        if (bWasDragging) pResult->EnterDragMode(FALSE);
    }
    return FALSE;
}

void CQelPMiniFrameWnd::DockToRecentPos() {
    if (IsMaximized()) Restore();
    CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, GetControlBar());
    if (pBar == NULL || !(pBar->GetEnabledAlignment() & CBRS_ALIGN_ANY)) return;
    StoreRecentRect();
    CQelPDockManager* pManager = GetDockManager();
    if (pBar->DockControlBar(NULL, NULL, 2)) g_QelGlobalUtils.ForceAdjustLayout(pManager);
}

// ---- Tear-off -------------------------------------------------------------------------------------------

BOOL CQelPMiniFrameWnd::StartTearOff(CQelPPopupMenu* pMenu, BOOL bKeepBar) {
    CQelPBaseControlBar* pBar = GetControlBar();
    if (pBar == NULL || pMenu == NULL || pMenu->GetSafeHwnd() == NULL) return FALSE;
    pMenu->ShowWindow(SW_HIDE);
    if (CQelPToolbarMenuButton* pParentButton = pMenu->GetParentButton()) {
        if (CWnd* pParentWnd = pParentButton->GetParentWnd()) {
            CRect rect = pParentButton->Rect();
            rect.InflateRect(4, 4);
            pParentWnd->RedrawWindow(&rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        }
    }
    MSG msg;
    while (::PeekMessageW(&msg, NULL, WM_PAINT, WM_PAINT, PM_REMOVE)) ::DispatchMessageW(&msg);
    const HWND hwndCapture = ::GetCapture();
    if (hwndCapture != NULL && hwndCapture != pBar->GetSafeHwnd()) return FALSE;

    pBar->SetCapture();
    CRect rectFrame;
    GetWindowRect(&rectFrame);
    const CPoint ptStart(rectFrame.CenterPoint().x, rectFrame.top + 5);
    ::SetCursorPos(ptStart.x, ptStart.y);
    const CSize sizeOffset = ptStart - rectFrame.TopLeft();

    BOOL bAccepted = FALSE, bDone = FALSE;
    HWND hwndBar = pBar->GetSafeHwnd();
    while (!bDone && ::GetCapture() == hwndBar) {
        if (!::GetMessageW(&msg, NULL, 0, 0)) {
            ::PostQuitMessage((int)msg.wParam);
            break;
        }
        switch (msg.message) {
        case WM_MOUSEMOVE: {
            CPoint pt;
            ::GetCursorPos(&pt);
            SetWindowPos(NULL, pt.x - sizeOffset.cx, pt.y - sizeOffset.cy, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        }
        case WM_LBUTTONUP:
            bAccepted = TRUE;
            bDone = TRUE;
            break;
        case WM_RBUTTONDOWN: bDone = TRUE; break;
        case WM_KEYDOWN:
            if (msg.wParam == VK_ESCAPE) {
                bDone = TRUE;
                break;
            }
            ::DispatchMessageW(&msg);
            break;
        default: ::DispatchMessageW(&msg); break;
        }
    }
    if (::GetCapture() == hwndBar) ::ReleaseCapture();

    CWnd* pMainFrame = CWnd::FromHandle(m_hParentWnd);
    if (bAccepted) {
        // The whole menu closes: its first popup takes the submenus with it.
        // (Only menus close here: the window that owns the first popup is a
        // frame or a bar that stays.)
        CQelPPopupMenu* pTop = pMenu->GetSafeHwnd() != NULL ? pMenu : NULL;
        while (pTop != NULL && pTop->GetParentPopupMenu() != NULL) pTop = pTop->GetParentPopupMenu();
        if (pTop != NULL) pTop->SendMessage(WM_CLOSE);
        if (pMainFrame != NULL && pMainFrame->GetSafeHwnd() != NULL) pMainFrame->SetFocus();
        return TRUE;
    }
    if (pMenu->GetSafeHwnd() != NULL) pMenu->ShowWindow(SW_SHOWNOACTIVATE);
    // A bar the user had before this tear-off is the user's: it stays.
    if (bKeepBar) return FALSE;
    if (CQelPFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPFrameWnd, pMainFrame))
        pFrame->m_Impl.RemoveTearOffToolbar(DYNAMIC_DOWNCAST(CQelPToolBar, pBar));
    else if (CQelPMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pMainFrame))
        pMDIFrame->m_Impl.RemoveTearOffToolbar(DYNAMIC_DOWNCAST(CQelPToolBar, pBar));
    if (::IsWindow(hwndBar)) pBar->DestroyWindow();
    delete pBar;
    return FALSE;
}
