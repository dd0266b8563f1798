// The global utilities' dock-target helpers for floating frames (see the header).
#include "CQelPBarContainerManager.h"
#include "CQelPBaseControlBar.h"
#include "CQelPControlBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPSmartDockingManager.h"

namespace {
const DWORD kStyleMultiFloat = 0x40;
const int kSensitivity = 15;

// The bar a window stands for: itself, or a floating frame's bar.
CQelPBaseControlBar* BarOf(CWnd* pWnd) {
    if (CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, pWnd)) return pFrame->GetFirstVisibleBar();
    return DYNAMIC_DOWNCAST(CQelPBaseControlBar, pWnd);
}

// The part of the target's rectangle at its edge under the point: half of it.
CRect HalfAt(const CRect& rectTarget, DWORD dwAlignment) {
    CRect rect = rectTarget;
    switch (dwAlignment & CBRS_ALIGN_ANY) {
    case CBRS_ALIGN_LEFT: rect.right = rect.left + rect.Width() / 2; break;
    case CBRS_ALIGN_RIGHT: rect.left = rect.right - rect.Width() / 2; break;
    case CBRS_ALIGN_TOP: rect.bottom = rect.top + rect.Height() / 2; break;
    default: rect.top = rect.bottom - rect.Height() / 2; break;
    }
    return rect;
}
}  // namespace

BOOL CQelPGlobalUtils::FindDockTarget(CQelPBarContainerManager* pManager, CPoint point,
                                      CQelPDockingControlBar*& pTarget, DWORD& dwAlignment, BOOL& bTabArea,
                                      BOOL& bCaption) {
    pTarget = NULL;
    bTabArea = bCaption = FALSE;
    if (pManager == NULL) return FALSE;
    pTarget = pManager->ControlBarFromPoint(point, kSensitivity, TRUE, bTabArea, bCaption);
    if (pTarget == NULL || bTabArea || bCaption) return TRUE;
    // An ordinary hit counts only at an edge of the pane.
    dwAlignment = 0;
    if (!GetDockAlignmentAtPoint(point, pTarget, kSensitivity, NULL, FALSE, dwAlignment, CBRS_ALIGN_ANY))
        pTarget = NULL;
    return TRUE;
}

BOOL CQelPGlobalUtils::FindDockTarget(CQelPDockManager* pManager, CPoint point, CQelPDockingControlBar*& pTarget,
                                      DWORD& dwAlignment, BOOL& bTabArea, BOOL& bCaption) {
    pTarget = NULL;
    bTabArea = bCaption = FALSE;
    if (pManager == NULL) return FALSE;
    pTarget = DYNAMIC_DOWNCAST(CQelPDockingControlBar,
                               pManager->ControlBarAndAlignmentAtPoint(point, kSensitivity, dwAlignment,
                                                                       RUNTIME_CLASS(CQelPDockingControlBar)));
    if (pTarget == NULL) return FALSE;
    bCaption = pTarget->HitTest(point, TRUE) == HTCAPTION;
    return TRUE;
}

BOOL CQelPGlobalUtils::GetDockingTargetRect(CQelPBarContainerManager* pManager, CWnd* pDragged, CPoint point,
                                            CRect& rect, DWORD& dwAlignment, CQelPDockingControlBar*& pTarget,
                                            BOOL& bDrawTab) {
    rect.SetRectEmpty();
    pTarget = NULL;
    bDrawTab = FALSE;
    if ((::GetAsyncKeyState(VK_CONTROL) & 0x8000) || pManager == NULL) return FALSE;
    CQelPBaseControlBar* pBar = BarOf(pDragged);
    BOOL bTabArea = FALSE, bCaption = FALSE;
    dwAlignment = CBRS_ALIGN_ANY;
    if (!FindDockTarget(pManager, point, pTarget, dwAlignment, bTabArea, bCaption) || pTarget == NULL) {
        pTarget = NULL;
        return FALSE;
    }
    if (pTarget == pBar || (pBar != NULL && !pTarget->CanAcceptBar(pBar))) {
        pTarget = NULL;
        return FALSE;
    }
    CRect rectTarget;
    pTarget->GetWindowRect(&rectTarget);
    if (bTabArea || bCaption) {
        // Only a window that can be attached becomes a tab of the target.
        if (!pTarget->CanBeAttached() || !CanBeAttached(pDragged)) {
            pTarget = NULL;
            return FALSE;
        }
        bDrawTab = TRUE;
        rect = rectTarget;
        return TRUE;
    }
    rect = HalfAt(rectTarget, dwAlignment);
    return TRUE;
}

BOOL CQelPGlobalUtils::CanBeAttached(CWnd* pWnd) const {
    // A floating frame answers for itself (a multi-pane frame for all its panes).
    if (CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, pWnd)) return pFrame->CanBeAttached();
    CQelPBaseControlBar* pBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pWnd);
    return pBar != NULL && pBar->CanBeAttached();
}

BOOL CQelPGlobalUtils::CanFloatMulti(CWnd* pWnd) const {
    CQelPBaseControlBar* pBar = NULL;
    if (CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, pWnd))
        pBar = pFrame->GetControlBar();
    else
        pBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pWnd);
    if (pBar == NULL || !pBar->IsKindOf(RUNTIME_CLASS(CQelPControlBar))) return FALSE;
    // A bar already floating with others keeps doing so, whatever its style.
    if (DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pBar->GetParentMiniFrame(TRUE)) != NULL) return TRUE;
    return (pBar->GetBarStyle() & kStyleMultiFloat) != 0;
}

BOOL CQelPGlobalUtils::CanBeInMultiMiniFrame(CWnd* pWnd) const {
    CQelPBaseControlBar* pBar = BarOf(pWnd);
    if (pBar == NULL) return FALSE;
    if (pBar->IsTabbed() && QelIsKindOfName(pBar->GetParentMiniFrame(TRUE), "CQelPMultiMiniFrameWnd")) return TRUE;
    return (pBar->GetBarStyle() & kStyleMultiFloat) != 0;
}

BOOL CQelPGlobalUtils::GetSmartDockingAlignment(CWnd* pBar, CQelPDockManager* pDockManager, BOOL bOuterEdge,
                                                DWORD& dwAlignment) const {
    dwAlignment = 0;
    if (pDockManager == NULL && pBar != NULL && pBar->GetSafeHwnd() != NULL)
        pDockManager = const_cast<CQelPGlobalUtils*>(this)->GetDockManager(pBar->GetParent());
    if (pDockManager == NULL) return FALSE;
    const int nMarker = pDockManager->GetSmartDockingMarker();
    if (nMarker == CQelPDockManager::NoSmartDrag) return FALSE;
    const int nFirst = bOuterEdge ? QelSDLeft : QelSDCentralLeft;
    if (nMarker >= nFirst && nMarker <= nFirst + 3) dwAlignment = CQelPSmartDockingManager::AlignmentOfMarker(nMarker);
    return TRUE;
}
