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

// The bar a window stands for: itself, or a floating frame's first bar.
CQelPBaseControlBar* BarOf(CWnd* pWnd) {
    if (CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, pWnd)) return pFrame->GetControlBar();
    return DYNAMIC_DOWNCAST(CQelPBaseControlBar, pWnd);
}

DWORD AlignmentOf(const CQelPBaseControlBar* pBar) { return pBar->GetCurrentAlignment() & CBRS_ALIGN_ANY; }

CSize MinSizeOf(CWnd* pWnd) {
    CSize size(0, 0);
    if (CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, pWnd)) pBar->GetMinSize(size);
    return size;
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
    CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(
        CQelPDockingControlBar,
        pManager->ControlBarAtPoint(point, kSensitivity, TRUE, RUNTIME_CLASS(CQelPDockingControlBar), TRUE));
    if (pPane == NULL) return TRUE;
    // The caption first, then the tab area: both take the pane as it is.
    if (pPane->HitTest(point, TRUE) == HTCAPTION) {
        bCaption = TRUE;
        pTarget = pPane;
        return TRUE;
    }
    if (pPane->GetDropArea(point, kSensitivity) == 3) {
        bTabArea = TRUE;
        pTarget = pPane;
        return TRUE;
    }
    // An ordinary hit counts only at an edge of the pane.
    dwAlignment = 0;
    if (GetDockAlignmentAtPoint(point, pPane, kSensitivity, pManager, FALSE, dwAlignment, CBRS_ALIGN_ANY))
        pTarget = pPane;
    return TRUE;
}

BOOL CQelPGlobalUtils::GetDockingTargetRect(CQelPBarContainerManager* pManager, CWnd* pDragged, CPoint point,
                                            CRect& rect, DWORD& dwAlignment, CQelPDockingControlBar*& pTarget,
                                            BOOL& bDrawTab) {
    rect.SetRectEmpty();
    pTarget = NULL;
    bDrawTab = FALSE;
    dwAlignment = 0;
    if ((::GetAsyncKeyState(VK_CONTROL) & 0x8000) || pManager == NULL || pDragged == NULL) return FALSE;
    CQelPDockingControlBar* pFound = NULL;
    BOOL bTabArea = FALSE, bCaption = FALSE;
    FindDockTarget(pManager, point, pFound, dwAlignment, bTabArea, bCaption);
    if (pFound == NULL) return FALSE;

    // A control bar joins a floating pane only at the same alignment, and a
    // docked one only at an alignment that pane allows.
    CQelPBaseControlBar* pBar = BarOf(pDragged);
    const BOOL bTargetFloating = pFound->GetParentMiniFrame(TRUE) != NULL;
    if (pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CQelPControlBar))) {
        if (bTargetFloating ? AlignmentOf(pBar) != AlignmentOf(pFound)
                            : (AlignmentOf(pBar) & pFound->GetEnabledAlignment()) == 0)
            return FALSE;
    }
    const BOOL bTab = bTabArea || bCaption;
    if (bTab) {
        // Over the caption or the tab area the dragged window becomes a tab.
        // A floating target already asked for equal alignments above. A
        // dragged bar floats with the floating alignment (top), never the
        // side a docked target stands at: asking for equal alignments here
        // would refuse a floating pane as a tab of every docked pane but
        // those at the top.
        if (!pFound->CanBeAttached() || !CanBeAttached(pDragged) || pBar == NULL) return FALSE;
    }
    CQelPBaseControlBar* pDraggedBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pDragged);
    CQelPMiniFrameWnd* pDraggedFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, pDragged);
    if ((bTargetFloating && !CanFloatMulti(pDragged)) || (pDraggedBar != NULL && !pFound->CanAcceptBar(pDraggedBar)) ||
        pDragged == pFound || (pDraggedFrame != NULL && pBar == pFound))
        return FALSE;
    // At an edge the dragged bar must be allowed at that side, unless docking
    // by any alignment is allowed process-wide.
    if (!bTab && (pBar == NULL || ((pBar->GetEnabledAlignment() & dwAlignment & CBRS_ALIGN_ANY) == 0 &&
                                   !CQelPDockManager::SmartDockingAllSides)))
        return FALSE;

    // The rectangle the target's group gives the dragged window: at an edge
    // the part the split would cut off for it (its own width or height, at
    // most half the target's, at least its minimum size); as a tab the whole
    // target. A caption or tab-area hit finds no side (dwAlignment stays 0),
    // so neither the side test above nor a split at that side can apply to
    // it: asking for them would take back every tab drop the hit offers.
    CRect rectTarget;
    pFound->GetWindowRect(&rectTarget);
    if (bTab) {
        rect = rectTarget;
    } else {
        CWnd* pSized = pBar != NULL ? (CWnd*)pBar : pDragged;
        CRect rectInsert, rectSlider;
        pSized->GetWindowRect(&rectInsert);
        DWORD dwSliderStyle = 0;
        CQelPBarContainerManager::CalcRects(rectTarget, rectInsert, rectSlider, dwSliderStyle, dwAlignment,
                                            MinSizeOf(pFound), MinSizeOf(pSized));
        rect = rectInsert;
    }
    pTarget = pFound;
    bDrawTab = bTab;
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
    CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, pWnd);
    CQelPBaseControlBar* pBar =
        pFrame != NULL ? pFrame->GetFirstVisibleBar() : DYNAMIC_DOWNCAST(CQelPBaseControlBar, pWnd);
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
