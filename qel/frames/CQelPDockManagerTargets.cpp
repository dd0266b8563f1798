// The dock manager's drag side (see the header): bars and floating frames at
// a point, the target of a drag, the outline rectangle and the hover waits of
// a moved floating frame.
#include <time.h>

#include "CQelPBaseControlBar.h"
#include "CQelPControlBar.h"
#include "CQelPDockBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPSlider.h"
#include "CQelPSmartDockingManager.h"

int CQelPDockManager::DockBarHoverDelay = 200;
int CQelPDockManager::PaneHoverDelay = 220;

namespace {
DWORD RuntimeClockMs() { return (DWORD)((clock() * 1000LL) / CLOCKS_PER_SEC); }
// Bar style bit: the pane may share a floating frame with other panes.
const DWORD kStyleMultiFloat = 0x40;
}  // namespace

DWORD (*CQelPDockManager::HoverClock)() = RuntimeClockMs;

namespace {
BOOL PhysicalCtrlState() { return (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0; }
}  // namespace
BOOL (*QelCtrlKeyState)() = PhysicalCtrlState;

int CQelPDockManager::GetSmartDockingMarker() const {
    if (SmartDocking == NULL || !SmartDocking->IsStarted()) return NoSmartDrag;
    return SmartDocking->GetHighlightedMarker();
}

CRect CQelPDockManager::ScreenRect(const CRect& rectClient) const {
    CRect rect = rectClient;
    if (DockSite != NULL && DockSite->GetSafeHwnd() != NULL) DockSite->ClientToScreen(&rect);
    return rect;
}

CQelPMiniFrameWnd* CQelPDockManager::FindMiniFrameAtPoint(CPoint point, CQelPMiniFrameWnd* pExclude, BOOL bMultiOnly) {
    for (POSITION pos = MiniFrames.GetHeadPosition(); pos != NULL;) {
        CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, MiniFrames.GetNext(pos));
        if (pFrame == NULL || pFrame == pExclude || pFrame->GetSafeHwnd() == NULL || !pFrame->IsWindowVisible())
            continue;
        if (bMultiOnly && !QelIsKindOfName(pFrame, "CQelPMultiMiniFrameWnd")) continue;
        CRect rect;
        pFrame->GetWindowRect(&rect);
        if (rect.PtInRect(point)) return pFrame;
    }
    return NULL;
}

CQelPBaseControlBar* CQelPDockManager::ControlBarAndAlignmentAtPoint(CPoint point, int nSensitivity, DWORD& dwAlignment,
                                                                     CRuntimeClass* pRTCBarType,
                                                                     const CQelPBaseControlBar* pBarToExclude) {
    dwAlignment = 0;
    CQelPBaseControlBar* pBar = ControlBarAtPoint(point, nSensitivity, TRUE, NULL, FALSE, pBarToExclude);
    if (pBar == NULL || (pRTCBarType != NULL && !pBar->IsKindOf(pRTCBarType))) return NULL;
    if (!g_QelGlobalUtils.GetDockAlignmentAtPoint(point, pBar, nSensitivity, this, FALSE, dwAlignment, CBRS_ALIGN_ANY))
        return NULL;
    return pBar;
}

int CQelPDockManager::DetermineDockTarget(CPoint point, int nSensitivity, DWORD dwEnabledAlignment,
                                          CQelPBaseControlBar** ppTarget, const CQelPBaseControlBar* pBarToExclude,
                                          CQelPControlBar* pDraggedBar) {
    // A pane inside a floating frame first, then the docked ones.
    CQelPMiniFrameWnd* pOwnFrame = pDraggedBar != NULL ? pDraggedBar->GetParentMiniFrame(TRUE) : NULL;
    CQelPBaseControlBar* pTarget =
        ControlBarAtPoint(point, nSensitivity, TRUE, RUNTIME_CLASS(CQelPDockingControlBar), TRUE, pBarToExclude);
    if (ppTarget != NULL) *ppTarget = NULL;
    if (pTarget == NULL) {
        CQelPMiniFrameWnd* pFrame = FindMiniFrameAtPoint(point, pOwnFrame, TRUE);
        if (pFrame != NULL && pFrame->IsBarVisible() == 1 && pFrame->HitTest(point, TRUE) == HTCAPTION) {
            if (ppTarget != NULL) *ppTarget = pFrame->GetFirstVisibleBar();
            return 3;
        }
    }
    if (pTarget != NULL) {
        const BOOL bFloating = pTarget->GetParentMiniFrame(TRUE) != NULL;
        const BOOL bAccepted = !bFloating || ((pTarget->GetBarStyle() & kStyleMultiFloat) && pDraggedBar != NULL &&
                                              (pDraggedBar->GetBarStyle() & kStyleMultiFloat));
        if (bAccepted) {
            if (ppTarget != NULL) *ppTarget = pTarget;
            if (!bFloating && !(pTarget->GetCurrentAlignment() & dwEnabledAlignment)) return 0;
            return ((CQelPDockingControlBar*)pTarget)->GetDropArea(point, nSensitivity);
        }
    }
    DWORD dwAlignment = 0;
    BOOL bOuter = FALSE;
    if (IsPointNearDockSite(point, dwAlignment, bOuter) && (dwAlignment & dwEnabledAlignment)) return 2;
    return 0;
}

BOOL CQelPDockManager::FindDockTargetWhileDragging(CWnd* pDragged, CPoint point, CRect& rectExpected, BOOL& bDrawTab,
                                                   CQelPDockingControlBar** ppTarget) {
    rectExpected.SetRectEmpty();
    bDrawTab = FALSE;
    if (ppTarget != NULL) *ppTarget = NULL;
    if (QelCtrlHeld() || DockSite == NULL || DockSite->GetSafeHwnd() == NULL) return FALSE;

    CQelPMiniFrameWnd* pDraggedFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, pDragged);
    CQelPBaseControlBar* pDraggedBar =
        pDraggedFrame != NULL ? pDraggedFrame->GetControlBar() : DYNAMIC_DOWNCAST(CQelPBaseControlBar, pDragged);
    if (CQelPMiniFrameWnd* pFrame = FindMiniFrameAtPoint(point, pDraggedFrame, TRUE)) {
        pFrame->CalcExpectedDockedRect(pDragged, point, rectExpected, bDrawTab, ppTarget);
        if (!rectExpected.IsRectEmpty()) return TRUE;
    }
    CQelPDockingControlBar* pPane =
        DYNAMIC_DOWNCAST(CQelPDockingControlBar,
                         ControlBarAtPoint(point, 15, TRUE, RUNTIME_CLASS(CQelPDockingControlBar), TRUE, pDraggedBar));
    if (pPane != NULL && pPane->GetDefaultSlider() != NULL && pPane != pDraggedBar) {
        if (pDraggedBar == NULL || !pPane->CanAcceptBar(pDraggedBar)) return FALSE;
        // The pane's group gives the place, with or without the smart-docking
        // markers: the part of the pane the split would cut off for the
        // dragged window at the edge under the cursor, or the whole pane for
        // a tab. The outline then shows where the drop puts the window.
        DWORD dwAlignment = 0;
        CQelPDockingControlBar* pTarget = NULL;
        pPane->GetDefaultSlider()->GetDockingTargetRect(pDragged, point, rectExpected, dwAlignment, pTarget, bDrawTab);
        if (ppTarget != NULL) *ppTarget = pTarget;
        return !rectExpected.IsRectEmpty();
    }
    DWORD dwAlignment = 0;
    BOOL bOuter = FALSE;
    if (!IsPointNearDockSite(point, dwAlignment, bOuter)) return FALSE;
    if (pDraggedBar == NULL || !(pDraggedBar->GetEnabledAlignment() & dwAlignment & CBRS_ALIGN_ANY)) return FALSE;
    CRect rect = ScreenRect(bOuter ? OuterDockRect : InnerDockRect);
    CRect rectDragged;
    pDragged->GetWindowRect(&rectDragged);
    // A right-to-left frame lays a bar docked at its left out at the right
    // of the screen, and the other way round: the strip stands where the
    // drop puts the bar.
    DWORD dwSide = dwAlignment & CBRS_ALIGN_ANY;
    if ((DockSite->GetExStyle() & WS_EX_LAYOUTRTL) && (dwSide & CBRS_ORIENT_VERT))
        dwSide = dwSide == CBRS_ALIGN_LEFT ? CBRS_ALIGN_RIGHT : CBRS_ALIGN_LEFT;
    switch (dwSide) {
    case CBRS_ALIGN_LEFT: rect.right = rect.left + rectDragged.Width(); break;
    case CBRS_ALIGN_RIGHT: rect.left = rect.right - rectDragged.Width(); break;
    case CBRS_ALIGN_TOP: rect.bottom = rect.top + rectDragged.Height(); break;
    default: rect.top = rect.bottom - rectDragged.Height(); break;
    }
    LimitToDockArea(rect, dwAlignment);
    rectExpected = rect;
    return TRUE;
}

BOOL CQelPDockManager::OnMoveMiniFrame(CWnd* pWnd) {
    if (QelCtrlHeld()) return TRUE;
    CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, pWnd);
    if (pFrame == NULL) return TRUE;

    CRect rectFrame;
    pFrame->GetWindowRect(&rectFrame);
    const int nMargin = pFrame->GetCaptionHeight();
    CRect rectDelta(nMargin, nMargin, nMargin, nMargin);
    CRect rectFitted = rectFrame;
    g_QelGlobalUtils.AdjustRectToWorkArea(rectFitted, &rectDelta);
    if (rectFitted != rectFrame)
        pFrame->SetWindowPos(NULL, rectFitted.left, rectFitted.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    CPoint pt;
    ::GetCursorPos(&pt);
    CQelPBaseControlBar* pBar = pFrame->GetControlBar();

    // Merging into a multi-pane frame after the hover wait; while the
    // smart-docking markers show, they decide instead.
    const BOOL bSmart = IsSmartDockingShown();
    if (pBar == NULL || (!bSmart && pBar->IsKindOf(RUNTIME_CLASS(CQelPDockingControlBar)) &&
                         (pBar->GetBarStyle() & kStyleMultiFloat))) {
        CQelPMiniFrameWnd* pTarget = FindMiniFrameAtPoint(pt, pFrame, TRUE);
        if (pTarget != NULL) {
            if (LastMergeTarget == NULL) {
                LastMergeTarget = pTarget;
                DragTicks = HoverClock();
                return TRUE;
            }
            if (LastMergeTarget != pTarget) {
                LastMergeTarget = pTarget;
                DragTicks = HoverClock();
                return TRUE;
            }
            if ((int)(HoverClock() - DragTicks) <= PaneHoverDelay) return TRUE;
            LastMergeTarget = NULL;
            CQelPMultiMiniFrameWnd* pMultiTarget = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pTarget);
            if (pMultiTarget == NULL) return TRUE;
            // A frame of several panes hands over its tree; a frame of one
            // pane hands over that pane.
            if (CQelPMultiMiniFrameWnd* pMultiFrame = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pFrame))
                return pMultiTarget->DockFrame(pMultiFrame, 1);
            CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pBar);
            return pPane != NULL ? pMultiTarget->DockBarAtCursor(pPane) : TRUE;
        }
        LastMergeTarget = NULL;
    }

    CQelPControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPControlBar, pBar);
    if (pControlBar == NULL || !(pControlBar->GetEnabledAlignment() & CBRS_ALIGN_ANY)) return TRUE;
    CQelPBaseControlBar* pTarget = NULL;
    int nStatus = pControlBar->GetDockStatusAtCursor(15, &pTarget);
    if (pTarget == pBar) {
        pTarget = NULL;
        nStatus = 0;
    }
    // A dock bar and a pane (or no target) make the frame rest there first;
    // any other target takes it at once.
    const BOOL bWaits = pTarget == NULL || pTarget->IsKindOf(RUNTIME_CLASS(CQelPDockBar)) ||
                        pTarget->IsKindOf(RUNTIME_CLASS(CQelPDockingControlBar));
    if ((pTarget != NULL || nStatus == 2) && !bSmart && bWaits) {
        const int nDelay =
            pTarget != NULL && pTarget->IsKindOf(RUNTIME_CLASS(CQelPDockBar)) ? DockBarHoverDelay : PaneHoverDelay;
        if (pTarget != LastDragTarget || nStatus != LastDragStatus) {
            LastDragTarget = pTarget;
            LastDragStatus = nStatus;
            DragTicks = HoverClock();
            pFrame->SetMoveTimer((UINT)nDelay);
            return TRUE;
        }
        if ((int)(HoverClock() - DragTicks) < nDelay) return TRUE;
    }
    LastDragTarget = NULL;
    LastDragStatus = 0;
    DragTicks = HoverClock();
    pFrame->KillMoveTimer();

    if (nStatus == 1 && pTarget != NULL) {
        // The frame's move ends; its bar docks onto the target. A dock that
        // fails leaves the frame floating as the last case does.
        pFrame->SetPreDockState(0, NULL, 0);
        HWND hwndFrame = pFrame->GetSafeHwnd();
        if (pControlBar->DockControlBar(pTarget, NULL, 1)) {
            // The frame's move ends with its bar gone.
            if (::IsWindow(hwndFrame) && pFrame->GetControlBar() == NULL) pFrame->DestroyWindow();
            return FALSE;
        }
        return pFrame->SetPreDockState(0, pTarget, 0);
    }
    // The frame docks itself, so that a frame of several panes docks them all.
    if (nStatus == 2 && !bSmart) return pFrame->SetPreDockState(1, pTarget, 1);
    if (nStatus == 3 && !bSmart) {
        const BOOL bResult = pFrame->SetPreDockState(2, pTarget, 1);
        RecalcDockLayout();
        return bResult;
    }
    return pFrame->SetPreDockState(0, pTarget, 0);
}

void CQelPDockManager::SortMiniFramesByZOrder() {
    if (MiniFrames.IsEmpty()) return;
    CWnd* pFirst = (CWnd*)MiniFrames.GetHead();
    if (pFirst == NULL || pFirst->GetSafeHwnd() == NULL) return;
    CObList lstSorted;
    for (HWND hwnd = ::GetWindow(pFirst->GetSafeHwnd(), GW_HWNDFIRST); hwnd != NULL;
         hwnd = ::GetWindow(hwnd, GW_HWNDNEXT)) {
        CWnd* pWnd = CWnd::FromHandlePermanent(hwnd);
        if (pWnd != NULL && MiniFrames.Find(pWnd) != NULL) lstSorted.AddTail(pWnd);
    }
    if (lstSorted.GetCount() != MiniFrames.GetCount()) return;
    MiniFrames.RemoveAll();
    MiniFrames.AddTail(&lstSorted);
}
