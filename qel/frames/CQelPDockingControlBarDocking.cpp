// The docking pane's docking paths and its own mouse handling: docking to a
// frame edge, beside another pane, a whole group beside the pane, back to the
// recent place, the drop areas and the caption buttons' press and release
// (see CQelPDockingControlBar.h).
#include <algorithm>

#include "CQelPBarContainer.h"
#include "CQelPBarContainerManager.h"
#include "CQelPBaseTabWnd.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPSlider.h"
#include "CQelPSmartDockingManager.h"
#include "QelStartup.h"

namespace {

// The system drag threshold, read once at start-up: a later change of the
// setting is not seen.
const CSize g_sizeDockingBarDrag QEL_STARTUP(QelStartupDockManager)(::GetSystemMetrics(SM_CXDRAG),
                                                                    ::GetSystemMetrics(SM_CYDRAG));

}  // namespace

// ---- Sliders and frame edges ----------------------------------------------------------------------------

CQelPSlider* CQelPDockingControlBar::CreateDefaultSlider(DWORD dwAlignment, CWnd* pParent, CRuntimeClass* pSliderRTC) {
    CQelPSlider* pSlider = NULL;
    if (pSliderRTC != NULL) {
        pSlider = DYNAMIC_DOWNCAST(CQelPSlider, pSliderRTC->CreateObject());
        if (pSlider != NULL) pSlider->IsDefault = TRUE;
    }
    if (pSlider == NULL) {
        // Of the program's slider class, as the default sliders of a loaded
        // layout are, made a default slider by its reset.
        pSlider = DYNAMIC_DOWNCAST(CQelPSlider, CQelPSlider::SliderClass->CreateObject());
        if (pSlider == NULL) pSlider = new CQelPSlider;
        pSlider->Init(TRUE, NULL);
    }
    const int w = CQelPSlider::DefaultWidth;
    const DWORD dwStyle = WS_VISIBLE | ((dwAlignment & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) ? QelSS_VERT : QelSS_HORZ);
    if (!pSlider->CreateEx(0, dwStyle, CRect(0, 0, w, w), pParent, (UINT)-1, NULL)) {
        delete pSlider;
        return NULL;
    }
    pSlider->SetBarAlignment(dwAlignment & CBRS_ALIGN_ANY);
    return pSlider;
}

BOOL CQelPDockingControlBar::DockToFrameWindow(DWORD dwAlignment, LPCRECT lpRect, int, CQelPBaseControlBar*, int,
                                               BOOL bOuterEdge) {
    CWnd* pDockSite = GetDockSiteFrameWnd();
    CQelPDockManager* pManager = GetDockSiteManager();
    if (pDockSite == NULL || pManager == NULL) return FALSE;
    const BOOL bLocked = ::LockWindowUpdate(m_hWnd);
    Reparent(pDockSite, 0);
    if (GetDefaultSlider() != NULL) UndockControlBar(FALSE);

    dwAlignment &= CBRS_ALIGN_ANY;
    CQelPSlider* pSlider = CreateDefaultSlider(dwAlignment, pDockSite);
    if (pSlider == NULL) {
        if (bLocked) ::LockWindowUpdate(NULL);
        ShowWindow(SW_SHOW);
        return FALSE;
    }
    m_hDefaultSlider = pSlider->GetSafeHwnd();

    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CSize sizeMin;
    GetMinSize(sizeMin);
    BOOL bChanged = FALSE;
    if (rectWindow.Width() < sizeMin.cx) {
        rectWindow.right = rectWindow.left + sizeMin.cx;
        bChanged = TRUE;
    }
    if (rectWindow.Height() < sizeMin.cy) {
        rectWindow.bottom = rectWindow.top + sizeMin.cy;
        bChanged = TRUE;
    }
    if (pManager->LimitToDockArea(rectWindow, dwAlignment)) bChanged = TRUE;
    if (bChanged)
        CWnd::SetWindowPos(NULL, 0, 0, rectWindow.Width(), rectWindow.Height(),
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    pSlider->AddControlBar(this);
    if (bOuterEdge) {
        pManager->AddControlBar(pSlider, FALSE, FALSE, TRUE);
        pManager->AddControlBar(this, FALSE, FALSE, TRUE);
    } else {
        AddControlBarToDockSite(this);
        AddControlBarToDockSite(pSlider);
    }
    SetBarAlignment(dwAlignment);
    pSlider->SetBarAlignment(dwAlignment);
    m_recentDockInfo.m_dwRecentAlignment = dwAlignment;
    EnableGripper(TRUE);
    if (lpRect != NULL) {
        const CRect rect(lpRect);
        CWnd::SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height(),
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    if (bLocked) ::LockWindowUpdate(NULL);
    AdjustLayout();
    OnAfterDock(this, NULL, 0);
    return TRUE;
}

BOOL CQelPDockingControlBar::DockToWindow(CQelPDockingControlBar* pTargetWindow, DWORD dwAlignment, LPCRECT) {
    CQelPSlider* pSlider = pTargetWindow != NULL ? pTargetWindow->GetDefaultSlider() : NULL;
    if (pSlider == NULL) {
        ShowWindow(SW_SHOW);
        return FALSE;
    }
    // Without a side the slider refuses the pane (a rectangle alone names
    // none): the pane stays where it is instead of leaving its group first.
    if ((dwAlignment & CBRS_ALIGN_ANY) == 0) {
        ShowWindow(SW_SHOW);
        return FALSE;
    }
    if (GetDefaultSlider() != NULL) UndockControlBar(FALSE);
    if (CWnd* pDockSite = GetDockSiteFrameWnd()) Reparent(pDockSite, 0);
    if (!pSlider->InsertControlBar(this, pTargetWindow, dwAlignment)) return FALSE;
    InsertControlBar(this, pTargetWindow, TRUE);
    m_hDefaultSlider = pSlider->GetSafeHwnd();
    SetBarAlignment(pSlider->GetCurrentAlignment());
    EnableGripper(TRUE);
    CWnd::SetWindowPos(
        NULL, 0, 0, 0, 0,
        SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    AdjustLayout();
    OnAfterDock(this, NULL, 0);
    return TRUE;
}

BOOL CQelPDockingControlBar::MergeContainer(CQelPBarContainerManager& containerManager, BOOL) {
    return MergeContainerAt(containerManager, GetCurrentAlignment());
}

BOOL CQelPDockingControlBar::MergeContainerAt(CQelPBarContainerManager& containerManager, DWORD dwSide) {
    CQelPSlider* pSlider = GetDefaultSlider();
    if (pSlider == NULL) return FALSE;
    CObList lstBars;
    containerManager.CollectVisibleBarsAndSliders(&lstBars, NULL);
    CQelPBaseControlBar* pAfter = this;
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pBar = (CQelPDockingControlBar*)lstBars.GetNext(pos);
        InsertControlBar(pBar, pAfter, TRUE);
        pAfter = pBar;
        pBar->m_hDefaultSlider = pSlider->GetSafeHwnd();
        pBar->SetBarAlignment(GetCurrentAlignment());
    }
    return pSlider->AddContainerManagerNextToBar(this, containerManager, dwSide);
}

void CQelPDockingControlBar::FitToContainer(CQelPSlider* pSlider) {
    if (pSlider == NULL) return;
    CRect rect;
    pSlider->GetRootContainerRect(rect);
    if (rect.IsRectEmpty() && m_bFitToStoredRect) {
        m_bFitToStoredRect = FALSE;
        pSlider->GetRootContainerRect(rect);
        m_bFitToStoredRect = TRUE;
    }
    if (rect.IsRectEmpty()) return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rectInside;
    if (rectInside.IntersectRect(&rectWindow, &rect) && rectInside == rectWindow) return;
    CWnd* pParent = GetParent();
    if (pParent != NULL) pParent->ScreenToClient(&rect);
    CWnd::SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---- Targets -------------------------------------------------------------------------------------------------

int CQelPDockingControlBar::GetDropArea(CPoint point, int nSensitivity) {
    // The centre marker of a smart-docking drag joins the pane as a tab.
    int nSmartMarker = CQelPDockManager::NoSmartDrag;
    if (GetDockingMode() & QelDockSmart) {
        if (CQelPDockManager* pManager = GetDockSiteManager()) nSmartMarker = pManager->GetSmartDockingMarker();
    }
    if (HitTest(point, TRUE) == HTCAPTION || nSmartMarker == QelSDCentralCentre) return 3;
    CRect rectTop, rectBottom;
    GetTabArea(rectTop, rectBottom);
    if (rectTop.PtInRect(point) || rectBottom.PtInRect(point)) return 3;
    CRect rect;
    GetWindowRect(&rect);
    rect.top += GetCaptionHeight() + rectTop.Height();
    rect.bottom -= rectBottom.Height();
    if (nSensitivity == -1) return rect.PtInRect(point) ? 2 : 0;
    // With a sensitivity only the inside of the shrunk rectangle is no target.
    CRect rectInner = rect;
    rectInner.DeflateRect(nSensitivity, nSensitivity);
    return rectInner.PtInRect(point) ? 0 : 2;
}

int CQelPDockingControlBar::GetDockStatusAtCursor(int nSensitivity, CQelPBaseControlBar** ppTarget) {
    if (ppTarget != NULL) *ppTarget = NULL;
    CQelPDockManager* pManager = GetDockSiteManager();
    if (pManager == NULL) return 0;
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    return pManager->DetermineDockTarget(ptCursor, nSensitivity, GetEnabledAlignment(), ppTarget, this, this);
}

CQelPDockingControlBar* CQelPDockingControlBar::FindDockTarget(int* pStatus) {
    CQelPBaseControlBar* pTarget = NULL;
    // A smart-docking drop takes the pane under the cursor wherever it is hit.
    const int nStatus = GetDockStatusAtCursor((GetDockingMode() & QelDockSmart) ? -1 : m_nDockSensitivity, &pTarget);
    CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pTarget);
    if (pPane == this || QelCtrlHeld()) return NULL;
    if (nStatus == 2) {
        // Beside a pane of a floating frame of several panes: that frame takes
        // this pane in, when this pane may share a floating frame.
        CQelPMultiMiniFrameWnd* pMulti =
            pPane != NULL ? DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pPane->GetParentMiniFrame(TRUE)) : NULL;
        if (pMulti != NULL) {
            if (!(GetBarStyle() & CBRS_FLOAT_MULTI)) return NULL;
            // The frame answers FALSE when it took the pane.
            const BOOL bTaken = !pMulti->DockBarAtCursor(this);
            if (pStatus != NULL) *pStatus = bTaken;
            return this;
        }
        const BOOL bDocked = DockControlBar(pPane, NULL, 5);
        if (pStatus != NULL) *pStatus = bDocked;
        return NULL;
    }
    // ---- Joining the pane under the cursor as a tab (CQelPDockingControlBarTabs.cpp) ----
    if (nStatus == 3 && pPane != NULL && pPane->CanAcceptBar(this) && CanBeAttached()) {
        UndockControlBar(FALSE);
        CQelPDockingControlBar* pResult = AttachToTabWnd(pPane, 5, TRUE, NULL);
        if (pStatus != NULL) *pStatus = pResult != NULL;
        return pResult;
    }
    return NULL;
}

BOOL CQelPDockingControlBar::DockToTarget(CQelPBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod) {
    if (pTarget != NULL && pTarget != this && !pTarget->CanAcceptBar(this)) return FALSE;
    if (nDockMethod == 4 && lpRect == NULL) return FALSE;
    m_bPrepareToFloat = FALSE;

    if (nDockMethod == 2 || nDockMethod == 3) {
        CQelPSlider* pSlider = m_recentDockInfo.GetRecentSlider();
        // The tabbed pane this pane was last a tab of: the docked one, or the
        // floating one when the pane was floating when last stored and does
        // not float now (a floating pane going back always docks).
        const BOOL bDockedRecord = !m_bRecentFloatingState || GetParentMiniFrame(TRUE) != NULL;
        CQelPDockingControlBar* pRecentTabbed = m_recentDockInfo.GetRecentTabbedPane(bDockedRecord);
        if (pRecentTabbed == this || pRecentTabbed == GetParentTabbedBar()) pRecentTabbed = NULL;
        ShowWindow(SW_HIDE);
        CWnd* pDockSite = GetDockSiteFrameWnd();
        if (pDockSite != NULL) Reparent(pDockSite, nDockMethod);
        SetBarAlignment(m_recentDockInfo.m_dwRecentAlignment);
        if (pSlider != NULL) m_hDefaultSlider = pSlider->GetSafeHwnd();
        if (pRecentTabbed != NULL) {
            if (AttachToTabWnd(pRecentTabbed, 2, TRUE) != NULL) {
                ShowControlBar(TRUE, FALSE, TRUE);
                AdjustLayout();
                return TRUE;
            }
            // A tabbed pane that did not take the pane leaves it where it
            // stood; it goes back to its recent place as if there were none.
            if (IsTabbed() || GetParent() != pDockSite) return FALSE;
        }
        if (pSlider == NULL) {
            ShowWindow(SW_SHOW);
            const CRect rectRecent = m_recentDockInfo.m_rectRecentDockedRect;
            return DockToFrameWindow(m_recentDockInfo.m_dwRecentAlignment,
                                     lpRect != NULL ? lpRect : (rectRecent.IsRectEmpty() ? NULL : &rectRecent), 1, NULL,
                                     -1, FALSE);
        }
        m_hDefaultSlider = pSlider->GetSafeHwnd();
        EnableGripper(TRUE);
        FitToContainer(pSlider);
        InsertControlBar(this, pSlider, FALSE);
        ShowWindow(SW_SHOW);
        CQelPDockingControlBar* pResult = pSlider->AddRecentControlBar(this);
        if (pResult == this) {
            AdjustLayout();
            return TRUE;
        }
        if (pResult != NULL) pResult->AdjustLayout();
        return FALSE;
    }

    CQelPDockingControlBar* pTargetPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pTarget);
    if (pTargetPane != NULL && pTargetPane != this) {
        if (nDockMethod == 1 || nDockMethod == 5) {
            CPoint ptCursor;
            ::GetCursorPos(&ptCursor);
            DWORD dwAlignment = 0;
            if (!g_QelGlobalUtils.GetDockAlignmentAtPoint(ptCursor, pTargetPane, m_nDockSensitivity, NULL, FALSE,
                                                          dwAlignment, CBRS_ALIGN_ANY, NULL))
                return FALSE;
            return DockToWindow(pTargetPane, dwAlignment, NULL);
        }
        if (lpRect == NULL) return FALSE;
        return DockToWindow(pTargetPane, 0, lpRect);
    }
    if (nDockMethod == 1 || nDockMethod == 5) {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        DWORD dwAlignment = 0;
        BOOL bOuter = FALSE;
        if (IsPointNearDockSite(ptCursor, dwAlignment, bOuter))
            return DockToFrameWindow(dwAlignment, NULL, 1, NULL, -1, bOuter);
    }
    return FALSE;
}

void CQelPDockingControlBar::OnAfterDock(CQelPBaseControlBar*, LPCRECT, int) {
    if (!CQelPDockManager::RestoringLayout && IsWindowVisible()) SetFocus();
    // A pane docked while it is dragged keeps the cursor as its hot point.
    if (GetDockingMode() & QelDockImmediate) {
        ::GetCursorPos(&m_ptClientHotSpot);
        ScreenToClient(&m_ptClientHotSpot);
    }
    // Docked, a pane is no longer one of the floating bars known by id.
    const UINT nID = (UINT)GetDlgCtrlID();
    if (nID != (UINT)-1 && GetParentMiniFrame(TRUE) == NULL && CQelPMiniFrameWnd::FindFloatingBarById(nID) == this)
        CQelPMiniFrameWnd::RegisterBarId(this, FALSE);
    RecalcScrollSizes();
    CWnd::SetWindowPos(NULL, 0, 0, 0, 0, QelFrameChangeNoActivateFlags);
}

BOOL CQelPDockingControlBar::EnterDragMode(BOOL bChangeHotPoint) {
    m_bPrepareToFloat = TRUE;
    return CQelPControlBar::EnterDragMode(bChangeHotPoint);
}

void CQelPDockingControlBar::StoreRecentDockInfo() {
    // A tab's place is its tabbed pane's.
    if (CQelPBaseTabbedBar* pTabbed = GetParentTabbedBar()) {
        pTabbed->StoreRecentDockInfo();
        return;
    }
    // Floating: the frame records the node the pane floats in.
    if (CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE)) {
        if (CQelPMultiMiniFrameWnd* pMulti = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pMiniFrame))
            pMulti->StoreRecentDockInfo(this);
        else
            m_recentDockInfo.StoreDockInfo(NULL);
        return;
    }
    if (CQelPSlider* pSlider = GetDefaultSlider()) pSlider->StoreRecentDockInfo(this);
    if (GetSafeHwnd() != NULL) {
        CRect rect;
        GetWindowRect(&rect);
        if (CWnd* pParent = GetParent()) pParent->ScreenToClient(&rect);
        m_recentDockInfo.m_rectRecentDockedRect = rect;
        m_rectRecentDocked = rect;
    }
}

void CQelPDockingControlBar::UndockControlBar(BOOL bDelay) {
    if (CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE)) {
        // A pane that a floating frame holds leaves it (a tab leaves through
        // its tabbed pane, a pane already replaced in the frame is not in it).
        CQelPMultiMiniFrameWnd* pMulti = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pMiniFrame);
        const BOOL bHeld =
            pMulti != NULL ? pMulti->GetContainerManager().ListsBar(this) : pMiniFrame->GetControlBar() == this;
        if (GetParent() == pMiniFrame && bHeld) pMiniFrame->RemoveControlBar(this, FALSE, FALSE);
        return;
    }
    CQelPSlider* pSlider = GetDefaultSlider();
    m_hDefaultSlider = NULL;
    if (pSlider != NULL) pSlider->RemoveControlBar(this);
    RemoveControlBarFromDockManager(this, FALSE, !bDelay);
    if (!bDelay && !IsFloating()) AdjustLayout();
}

void CQelPDockingControlBar::LeaveMiniFrameOnDestroy() {
    CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE);
    if (pMiniFrame == NULL) return;
    if (GetParent() == pMiniFrame) {
        // The frame forgets the pane (and closes itself, posted, when empty).
        pMiniFrame->RemoveControlBar(this, FALSE, FALSE);
        return;
    }
    // A tab of a floating tabbed pane: its tabbed pane takes care of the tab;
    // only the id map may still name it.
    const UINT nID = (UINT)GetDlgCtrlID();
    if (nID != (UINT)-1 && CQelPMiniFrameWnd::FindFloatingBarById(nID) == this)
        CQelPMiniFrameWnd::RegisterBarId(this, FALSE);
}

void CQelPDockingControlBar::OnBeforeChangeParent(CWnd* pWndNewParent, BOOL bDelay) {
    if (pWndNewParent != NULL && pWndNewParent->IsKindOf(RUNTIME_CLASS(CMDIChildWnd))) {
        // Becoming a tabbed document: the pane remembers where it was and
        // leaves its dock site, or its floating frame, which then goes.
        StoreRecentDockInfo();
        CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE);
        if (pMiniFrame != NULL && GetParent() == pMiniFrame)
            pMiniFrame->RemoveControlBar(this, FALSE, FALSE);
        else if (pMiniFrame == NULL)
            UndockControlBar(bDelay);
    } else if (pWndNewParent != NULL && (pWndNewParent->IsKindOf(RUNTIME_CLASS(CQelPMiniFrameWnd)) ||
                                         pWndNewParent->IsKindOf(RUNTIME_CLASS(CQelPBaseTabWnd)))) {
        UndockControlBar(bDelay);
    }
    CQelPControlBar::OnBeforeChangeParent(pWndNewParent, bDelay);
}

void CQelPDockingControlBar::DrawDragFrame(LPCRECT lpRect, LPCRECT lpRectLast) {
    CQelPDragFrameImpl::XorRect(lpRect, 1, lpRectLast, 1);
}

void CQelPDockingControlBar::OnAfterChangeParent(CWnd* pWndOldParent) {
    CQelPControlBar::OnAfterChangeParent(pWndOldParent);
    // The frame of several panes it left lays out the one that remains.
    if (CQelPMultiMiniFrameWnd* pOld = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pWndOldParent))
        if (pOld->GetSafeHwnd() != NULL && pOld->HasBar() == 1) pOld->AdjustLayout();
    // A pane that floats now is found by its id.
    if (GetParentMiniFrame(TRUE) != NULL) CQelPMiniFrameWnd::RegisterBarId(this);
}

// ---- Mouse -----------------------------------------------------------------------------------------------------

void CQelPDockingControlBar::OnLButtonDown(UINT nFlags, CPoint point) {
    if (m_nHot != 0) {
        // A press on a caption or scroll button.
        SetFocus();
        m_nHit = m_nHot;
        if (CQelPCaptionButton* pButton = FindCaptionButton(m_nHit)) {
            pButton->m_bPushed = TRUE;
            RedrawCaptionButton(pButton);
        }
        if (QelIsScrollHit(m_nHit)) SetTimer(ScrollTimerId, (UINT)m_nScrollTimerPeriod, NULL);
        return;
    }
    CWnd* pChild = GetWindow(GW_CHILD);
    if (pChild != NULL && pChild->GetWindow(GW_HWNDNEXT) == NULL) pChild->SetFocus();
    if (!m_bAutoHideMode && !IsTabbed()) {
        if (CanFloat()) m_bPrepareToFloat = TRUE;
        CQelPControlBar::OnLButtonDown(nFlags, point);
    }
    SetFocus();
}

void CQelPDockingControlBar::OnLButtonUp(UINT nFlags, CPoint point) {
    m_bPrepareToFloat = FALSE;
    if (m_nHit != 0) {
        const UINT nHit = m_nHit;
        const BOOL bOverPressed = m_nHot == nHit;
        StopCaptionButtonsTracking();
        if (bOverPressed && !QelIsScrollHit(nHit)) OnCaptionButtonReleased(nHit);
        return;
    }
    CQelPControlBar::OnLButtonUp(nFlags, point);
}

void CQelPDockingControlBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
    if (QelIsScrollHit(m_nHot)) {
        const DWORD dwBefore = ScrollState();
        switch (m_nHot) {
        case QelHTSCROLLUP: OnScrollClient(0x06FF); break;
        case QelHTSCROLLDOWN: OnScrollClient(0x07FF); break;
        case QelHTSCROLLLEFT: OnScrollClient(0xFF06); break;
        default: OnScrollClient(0xFF07); break;
        }
        AfterScroll(dwBefore);
        RecalcFrame();
        return;
    }
    if (m_nHot != 0) {
        Default();
        return;
    }
    if (m_bAutoHideMode) {
        Default();
        return;
    }
    m_bPrepareToFloat = FALSE;
    // A tab acts for its tabbed pane.
    if (CQelPBaseTabbedBar* pTabbed = GetParentTabbedBar()) {
        EndDrag();
        pTabbed->GoBackOnDoubleClick(nFlags, point);
        return;
    }
    GoBackOnDoubleClick(nFlags, point);
}

void CQelPDockingControlBar::GoBackOnDoubleClick(UINT nFlags, CPoint point) {
    // In a multi-pane floating frame: back to the docked place.
    if (CQelPMultiMiniFrameWnd* pMulti = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, GetParentMiniFrame(TRUE))) {
        EndDrag();
        pMulti->DockBarToRecentPos(this);
        return;
    }
    if (GetDefaultSlider() == NULL) {
        EndDrag();
        return;
    }
    // Docked: back into the multi-pane floating frame it came from, at its
    // node there or into the tabbed pane it was a tab of.
    CQelPMultiMiniFrameWnd* pRecent =
        DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, CWnd::FromHandlePermanent(m_recentDockInfo.m_hRecentMiniFrame));
    if (pRecent != NULL && ::IsWindow(m_recentDockInfo.m_hRecentMiniFrame) &&
        (m_recentDockInfo.GetRecentContainer(FALSE) != NULL || m_recentDockInfo.GetRecentTabbedBar(FALSE) != NULL)) {
        CRect rectFloat = m_recentDockInfo.m_rectRecentFloatingRect;
        if (!OnBeforeFloat(rectFloat, 2)) return;
        EndDrag();
        UndockControlBar(FALSE);
        const HWND hWnd = m_hWnd;
        // Asked now: the pane may not outlive its return into the frame.
        const BOOL bFocus = CanFocus();
        if (!pRecent->AddRecentControlBar(this)) {
            // The frame has no place for it any more: it floats as usual.
            if (::IsWindow(hWnd) && GetParentMiniFrame(TRUE) == NULL) CQelPControlBar::OnLButtonDblClk(nFlags, point);
            return;
        }
        if (::IsWindow(hWnd)) OnAfterFloat();
        if (bFocus) pRecent->SetFocus();
        return;
    }
    CQelPControlBar::OnLButtonDblClk(nFlags, point);
}

BOOL CQelPDockingControlBar::m_bFloatFromWindowRect = TRUE;

BOOL CQelPDockingControlBar::IsDocked() const {
    CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE);
    if (pMiniFrame == NULL) return TRUE;
    const int nCount =
        pMiniFrame->IsKindOf(RUNTIME_CLASS(CQelPMultiMiniFrameWnd)) ? pMiniFrame->IsBarVisible() : pMiniFrame->HasBar();
    return nCount != 1;
}

CQelPMiniFrameWnd* CQelPDockingControlBar::CreateDefaultMiniFrame(CRect rectInitial) {
    if ((GetBarStyle() & CBRS_FLOAT_MULTI) && m_pMiniFrameRTC == RUNTIME_CLASS(CQelPMiniFrameWnd))
        m_pMiniFrameRTC = RUNTIME_CLASS(CQelPMultiMiniFrameWnd);
    return CQelPControlBar::CreateDefaultMiniFrame(rectInitial);
}

BOOL CQelPDockingControlBar::OnBeforeFloat(CRect& rect, int nDockMethod) {
    const BOOL bResult = CQelPControlBar::OnBeforeFloat(rect, nDockMethod);
    if (nDockMethod == 1) m_bPrepareToFloat = FALSE;
    return bResult;
}

void CQelPDockingControlBar::OnMouseMove(UINT nFlags, CPoint point) {
    const int nMode = GetDockingMode();
    if ((nMode & 0x1) && !m_bCaptionButtonsCaptured) {
        const BOOL bHeld = (nFlags & (::GetSystemMetrics(SM_SWAPBUTTON) ? MK_RBUTTON : MK_LBUTTON)) != 0;
        const BOOL bCapture = ::GetCapture() == m_hWnd;
        if ((m_bCaptured && !bCapture) || (!m_bCaptured && bCapture) || !bHeld) {
            if (bCapture) ::ReleaseCapture();
            m_bCaptured = FALSE;
            m_bPrepareToFloat = FALSE;
            m_bReadyToFloat = FALSE;
            SetDragMode(FALSE);
            KillTimer(ScrollTimerId);
        }
        if (m_bPrepareToFloat) {
            CRect rectWindow;
            GetWindowRect(&rectWindow);
            CPoint ptScreen = point;
            ClientToScreen(&ptScreen);
            if (rectWindow.PtInRect(ptScreen)) m_bReadyToFloat = TRUE;
            CPoint ptCursor;
            ::GetCursorPos(&ptCursor);
            const CPoint ptDelta = ptCursor - m_ptLastCursor;
            m_rectVirtual.OffsetRect(ptDelta);
            m_ptLastCursor = ptCursor;
            // Nothing happens within the drag threshold around the hot point.
            if (abs(point.x - m_ptClientHotSpot.x) <= g_sizeDockingBarDrag.cx &&
                abs(point.y - m_ptClientHotSpot.y) <= g_sizeDockingBarDrag.cy)
                return;
            if (!m_bReadyToFloat) return;
            CQelPDockManager* pManager = GetDockSiteManager();
            // A tab leaves its tab window the way a tab dragged off the strip does.
            if (CQelPBaseTabWnd* pTabWnd = DYNAMIC_DOWNCAST(CQelPBaseTabWnd, GetParent())) {
                m_bPrepareToFloat = FALSE;
                m_bReadyToFloat = FALSE;
                pTabWnd->DetachTab(1, pTabWnd->GetTabFromHwnd(m_hWnd), FALSE);
                if (pManager != NULL) g_QelGlobalUtils.ForceAdjustLayout(pManager);
                return;
            }
            CRect rectFloat = m_recentDockInfo.m_rectRecentFloatingRect;
            if (m_bFloatFromWindowRect) {
                rectFloat = rectWindow;
                rectFloat.InflateRect(m_nBorderSize + 1, m_nBorderSize + 1);
            }
            FloatControlBar(rectFloat, 1, true);
            if (pManager != NULL) g_QelGlobalUtils.ForceAdjustLayout(pManager);
            m_bPrepareToFloat = FALSE;
            m_bReadyToFloat = FALSE;
            return;
        }
    } else if (!(nMode & 0x1) && (nMode & 0x2) && m_bPrepareToFloat && !m_bCaptionButtonsCaptured) {
        CQelPControlBar::OnMouseMove(nFlags, point);
        return;
    }
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    TrackCaptionButtons(ptScreen);
}
