// The floating frame's drag and docking: the caption drag in immediate and
// outline mode, the drop, docking back to the recent place, the pre-dock
// state, Esc and cancel, and the tear-off of a popup menu.
#include <algorithm>
#include <cstdint>

#include "CQelPCaptionButton.h"
#include "CQelPControlBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "QelGlobalData.h"

namespace {
const int kDockImmediate = 0x1;
const int kDockOutline = 0x2;
const int kDockSmart = 0x80;

BOOL CtrlHeld() { return (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0; }
}  // namespace

// ---- Entering and leaving the drag -----------------------------------------------------------------

void CQelPMiniFrameWnd::EnterDragMode(HWND hWndToDestroyOnRelease) {
    if (m_bCaptured) return;
    SetCapture();
    if (m_hWndToDestroyOnRelease == NULL) m_hWndToDestroyOnRelease = hWndToDestroyOnRelease;
    m_bCaptured = TRUE;
    OnCapture(TRUE);
    CPoint pt;
    ::GetCursorPos(&pt);
    m_dragFrameImpl.m_ptLast = pt;
    m_ptHot = pt;
    const int nMode = GetDockingMode();
    if ((nMode & kDockImmediate) && !(nMode & kDockSmart)) ::SetCursor(::LoadCursorW(NULL, IDC_SIZEALL));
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
    }
    m_bInDragStep = TRUE;
    const int nMode = GetDockingMode();
    if (!(nMode & kDockImmediate) && (nMode & kDockOutline)) {
        m_dragFrameImpl.OnDragMove(FALSE);
    } else {
        const CPoint ptStart = m_dragFrameImpl.m_ptLast;
        if (CanMove()) {
            CRect rect;
            GetWindowRect(&rect);
            rect.OffsetRect(pt - ptStart);
            SetWindowPos(NULL, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
            m_dragFrameImpl.m_ptLast = pt;
            m_dragFrameImpl.m_rectDrag.OffsetRect(pt - ptStart);
        }
        if (!(nMode & kDockSmart)) ::SetCursor(::LoadCursorW(NULL, IDC_SIZEALL));
        // The dock manager decides after its hover wait whether the frame docks.
        if (CQelPDockManager* pManager = GetDockManager()) {
            HWND hwndSelf = m_hWnd;
            pManager->OnMoveMiniFrame(this);
            if (!::IsWindow(hwndSelf)) {
                m_bInDragStep = FALSE;
                return;
            }
        }
    }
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

void CQelPMiniFrameWnd::OnDrop() {
    EndDragCapture();
    HWND hwndSelf = m_hWnd;
    BOOL bWasDocked = FALSE;
    CQelPDockingControlBar* pDocked = DockControlBar(bWasDocked);
    if (!::IsWindow(hwndSelf)) return;
    if (pDocked != NULL && !bWasDocked) return;
    if (pDocked == NULL && !bWasDocked) {
        m_dragFrameImpl.FinishDragFrame(TRUE);
        return;
    }
    g_QelGlobalUtils.ForceAdjustLayout(GetDockManager());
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
        if (!(nMode & kDockImmediate) && (nMode & kDockOutline)) {
            m_dragFrameImpl.FinishDragFrame(TRUE);
            CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, GetControlBar());
            if (!IsWindowVisible() && pBar != NULL && pBar->GetParent() == this) {
                pBar->DockControlBar(NULL, NULL, 2);
                pBar->ShowWindow(SW_SHOW);
            }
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
    if (!(nMode & kDockImmediate) && (nMode & kDockOutline)) {
        OnCancelMode();
        return;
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
    if (!CanMove()) GetWindowRect(pRect);
}

void CQelPMiniFrameWnd::MoveDragFrame() { m_dragFrameImpl.OnDragMove(FALSE); }

// ---- Docking -------------------------------------------------------------------------------------------

BOOL CQelPMiniFrameWnd::CanDockAtCursor() {
    if (CtrlHeld()) return FALSE;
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
    if (!pPane->IsWindowVisible() && (GetDockingMode() & kDockOutline)) pPane->ShowWindow(SW_SHOWNOACTIVATE);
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
    if (!(nMode & kDockImmediate)) {
        if (!(nMode & (kDockOutline | kDockSmart))) return NULL;
        const CRect rectLast = m_dragFrameImpl.m_rectDrag;
        if (pPane != NULL) m_dragFrameImpl.FinishDragFrame(TRUE);
        const BOOL bInDock = m_bInDock;
        m_bInDock = TRUE;
        HWND hwndSelf = m_hWnd;
        CQelPDockingControlBar* pResult = DockControlBarStandard(bWasDocked);
        m_bInDock = bInDock;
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
    if (m_nPreDockState == 1 && pPane != NULL && m_pPreDockBar != NULL) {
        bWasDocked = pPane->DockControlBar(m_pPreDockBar, NULL, 1);
    } else if (m_nPreDockState == 2 && pPane != NULL && m_pPreDockBar != NULL) {
        bWasDocked = TRUE;
        CQelPDockingControlBar* pTarget = m_pPreDockBar;
        m_nPreDockState = 0;
        m_pPreDockBar = NULL;
        return pPane->AttachToTabWnd(pTarget, 1, TRUE);
    }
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

BOOL CQelPMiniFrameWnd::StartTearOff(CQelPPopupMenu* pMenu) {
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
        if (CWnd* pOwner = pMenu->GetSafeHwnd() != NULL ? pMenu->GetParent() : NULL)
            pOwner->SendMessage(WM_CLOSE);
        else if (pMenu->GetSafeHwnd() != NULL)
            pMenu->SendMessage(WM_CLOSE);
        if (pMainFrame != NULL && pMainFrame->GetSafeHwnd() != NULL) pMainFrame->SetFocus();
        return TRUE;
    }
    if (pMenu->GetSafeHwnd() != NULL) pMenu->ShowWindow(SW_SHOWNOACTIVATE);
    if (CQelPFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPFrameWnd, pMainFrame))
        pFrame->m_Impl.RemoveTearOffToolbar(DYNAMIC_DOWNCAST(CQelPToolBar, pBar));
    if (::IsWindow(hwndBar)) pBar->DestroyWindow();
    delete pBar;
    return FALSE;
}
