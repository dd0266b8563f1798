// The dock manager's auto-hide groups (the strips at the frame edges, the
// toolbars of pinned-away panes, placing and hiding the slid-out panes, the
// strips' corner offsets) and its smart-docking markers (see
// CQelPDockManager.h).
#include "CQelPAutoHideDockBar.h"
#include "CQelPAutoHideToolBar.h"
#include "CQelPBarContainerManager.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPSlider.h"
#include "CQelPSmartDockingManager.h"

BOOL CQelPDockManager::SlideOnClick = FALSE;
BOOL CQelPDockManager::SmartDockingAllSides = FALSE;
CRuntimeClass* CQelPDockManager::AutoHideToolBarClass = RUNTIME_CLASS(CQelPAutoHideToolBar);
BOOL CQelPDockManager::ResetSmartDocking = FALSE;

namespace {
const DWORD kStripOrder[] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};

BOOL IsHorz(DWORD dwAlignment) { return (dwAlignment & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0; }
}  // namespace

// ---- Strips --------------------------------------------------------------------------------------

BOOL CQelPDockManager::CreateAutoHideDockBars(DWORD dwAlignment) {
    if (DockSite == NULL || DockSite->GetSafeHwnd() == NULL) return FALSE;
    for (DWORD dwEdge : kStripOrder) {
        if (!(dwAlignment & dwEdge) || FindAutoHideDockBar(dwEdge) != NULL) continue;
        CQelPAutoHideDockBar* pStrip = new CQelPAutoHideDockBar;
        pStrip->m_bAutoDelete = FALSE;  // deleted here when creation fails
        if (!pStrip->Create(dwEdge, CRect(0, 0, 0, 0), DockSite)) {
            delete pStrip;
            return FALSE;
        }
        pStrip->m_bAutoDelete = TRUE;
        // Behind the toolbar dock bars and strips, before the panes.
        POSITION posAfter = Bars.GetHeadPosition();
        while (posAfter != NULL && Bars.GetAt(posAfter)->IsKindOf(RUNTIME_CLASS(CQelPDockBar))) Bars.GetNext(posAfter);
        if (posAfter != NULL)
            Bars.InsertBefore(posAfter, pStrip);
        else
            Bars.AddTail(pStrip);
    }
    return TRUE;
}

CQelPAutoHideDockBar* CQelPDockManager::FindAutoHideDockBar(DWORD dwAlignment) const {
    dwAlignment &= CBRS_ALIGN_ANY;
    for (POSITION pos = Bars.GetTailPosition(); pos != NULL;) {
        CQelPAutoHideDockBar* pStrip = DYNAMIC_DOWNCAST(CQelPAutoHideDockBar, Bars.GetPrev(pos));
        if (pStrip != NULL && pStrip->GetCurrentAlignment() == dwAlignment) return pStrip;
    }
    return NULL;
}

// ---- Toolbars of pinned-away panes --------------------------------------------------------------

CQelPAutoHideToolBar* CQelPDockManager::AutoHideBar(CQelPDockingControlBar* pBar, CQelPAutoHideToolBar* pToolBar) {
    if (pBar == NULL) return NULL;
    const DWORD dwAlignment = pBar->GetCurrentAlignment();
    CQelPAutoHideDockBar* pStrip = FindAutoHideDockBar(dwAlignment);
    if (pStrip == NULL) return NULL;

    const BOOL bNew = pToolBar == NULL;
    if (bNew) {
        CObject* pObject = AutoHideToolBarClass != NULL ? AutoHideToolBarClass->CreateObject() : NULL;
        pToolBar = DYNAMIC_DOWNCAST(CQelPAutoHideToolBar, pObject);
        if (pToolBar == NULL || !pToolBar->Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), DockSite, 1, 0)) {
            delete pObject;
            return NULL;
        }
    }
    pToolBar->SetEnabledAlignment(CBRS_ALIGN_ANY);
    pToolBar->AddButton(pBar, dwAlignment);
    if (bNew) {
        if (!(pStrip->GetStyle() & WS_VISIBLE)) pStrip->ShowWindow(SW_SHOW);
        pStrip->DockControlBar(pToolBar, 4, NULL);
    }
    RecalcDockLayout();
    if (CQelPSlider* pSlider = pBar->GetDefaultSlider()) {
        AddControlBar(pSlider, TRUE, TRUE);
        AlignAutoHideBar(pSlider, TRUE);
        ::SetWindowPos(pSlider->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    }
    ::SetWindowPos(pBar->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    return pToolBar;
}

void CQelPDockManager::AlignAutoHideBar(CQelPSlider* pDefaultSlider, BOOL bIsVisible) {
    if (pDefaultSlider == NULL || pDefaultSlider->GetSafeHwnd() == NULL || DockSite == NULL) return;
    const DWORD dwAlignment = pDefaultSlider->GetCurrentAlignment();
    const BOOL bHorz = IsHorz(dwAlignment);
    CRect rectOuter = OuterDockRect;
    DockSite->ClientToScreen(&rectOuter);

    if (bIsVisible) {
        const CSize size = pDefaultSlider->CalcFixedLayout(FALSE, bHorz);
        CRect rect(0, 0, bHorz ? 0 : size.cx, bHorz ? size.cy : 0);
        AlignToWorkRect(rect, rectOuter, dwAlignment, TRUE);
        HDWP hdwp = NULL;
        pDefaultSlider->RepositionBars(rect, hdwp);
        return;
    }

    CQelPBarContainerManager* pManager = pDefaultSlider->GetContainerManager();
    CQelPDockingControlBar* pPane = pManager != NULL ? pManager->GetFirstBar() : NULL;
    CRect rectSlider, rectPane(0, 0, 0, 0);
    pDefaultSlider->GetWindowRect(&rectSlider);
    if (pPane != NULL && pPane->GetSafeHwnd() != NULL) pPane->GetWindowRect(&rectPane);
    // Along the outer dock rectangle's side, the slider's outer edge on it.
    CSize shift(0, 0);
    switch (dwAlignment) {
    case CBRS_ALIGN_LEFT: shift.cx = rectOuter.left - rectSlider.left; break;
    case CBRS_ALIGN_TOP: shift.cy = rectOuter.top - rectSlider.top; break;
    case CBRS_ALIGN_RIGHT: shift.cx = rectOuter.right - rectSlider.right; break;
    default: shift.cy = rectOuter.bottom - rectSlider.bottom; break;
    }
    rectSlider.OffsetRect(shift);
    rectPane.OffsetRect(shift);
    if (bHorz) {
        rectSlider.left = rectPane.left = rectOuter.left;
        rectSlider.right = rectPane.right = rectOuter.right;
    } else {
        rectSlider.top = rectPane.top = rectOuter.top;
        rectSlider.bottom = rectPane.bottom = rectOuter.bottom;
    }
    DockSite->ScreenToClient(&rectSlider);
    DockSite->ScreenToClient(&rectPane);
    pDefaultSlider->CWnd::SetWindowPos(NULL, rectSlider.left, rectSlider.top, rectSlider.Width(), rectSlider.Height(),
                                       SWP_NOZORDER | SWP_NOACTIVATE);
    if (pPane != NULL && pPane->GetSafeHwnd() != NULL) {
        pPane->CWnd::SetWindowPos(NULL, rectPane.left, rectPane.top, rectPane.Width(), rectPane.Height(),
                                  SWP_NOZORDER | SWP_NOACTIVATE);
        pPane->RecalcLayout();
    }
}

CQelPDockingControlBar* CQelPDockManager::FirstAutoHidePane(CObject* pEntry) {
    CQelPSlider* pSlider = DYNAMIC_DOWNCAST(CQelPSlider, pEntry);
    CQelPBarContainerManager* pGroup = pSlider != NULL ? pSlider->GetContainerManager() : NULL;
    CQelPDockingControlBar* pPane = pGroup != NULL ? pGroup->GetFirstBar() : NULL;
    return pPane != NULL && pPane->GetSafeHwnd() != NULL ? pPane : NULL;
}

void CQelPDockManager::HideAutoHideBars(CQelPDockingControlBar* pBarToExclude, BOOL bImmediately) {
    for (POSITION pos = AutoHideBars.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pPane = FirstAutoHidePane(AutoHideBars.GetNext(pos));
        if (pPane == NULL || pPane == pBarToExclude) continue;
        if (pPane->GetStyle() & WS_VISIBLE) pPane->Slide(FALSE, !bImmediately);
    }
}

void CQelPDockManager::CalcAutoHideDockBarOffsets(CQelPAutoHideDockBar* pA) {
    if (pA == NULL || pA->GetSafeHwnd() == NULL) return;
    // A right-to-left frame lays its left strip out at the right of the
    // screen: the rectangles are mirrored so that the rules' left and right
    // are the strips' own.
    const BOOL bRTL = DockSite != NULL && DockSite->GetSafeHwnd() != NULL && (DockSite->GetExStyle() & WS_EX_LAYOUTRTL);
    auto rectOf = [bRTL](CWnd* pStrip) {
        CRect rect;
        pStrip->GetWindowRect(&rect);
        if (bRTL) rect = CRect(-rect.right, rect.top, -rect.left, rect.bottom);
        return rect;
    };
    const CRect a = rectOf(pA);
    const DWORD dwA = pA->GetCurrentAlignment();
    for (POSITION pos = Bars.GetHeadPosition(); pos != NULL;) {
        CQelPAutoHideDockBar* pB = DYNAMIC_DOWNCAST(CQelPAutoHideDockBar, Bars.GetNext(pos));
        if (pB == NULL || pB == pA || pB->GetSafeHwnd() == NULL) continue;
        const DWORD dwB = pB->GetCurrentAlignment();
        if (IsHorz(dwA) == IsHorz(dwB)) continue;
        const CRect b = rectOf(pB);
        if (b.IsRectEmpty()) continue;
        if (dwA == CBRS_ALIGN_LEFT && dwB == CBRS_ALIGN_TOP) {
            if (a.top == b.bottom) pB->m_nStartOffset = a.Width();
            if (a.right == b.left) pA->m_nStartOffset = b.Height();
        } else if (dwA == CBRS_ALIGN_TOP && dwB == CBRS_ALIGN_RIGHT) {
            if (a.right == b.left) pB->m_nStartOffset = a.Height();
            if (a.bottom == b.top) pA->m_nEndOffset = b.Width();
        } else if (dwA == CBRS_ALIGN_RIGHT && dwB == CBRS_ALIGN_BOTTOM) {
            if (a.bottom == b.top) pB->m_nEndOffset = a.Width();
            if (a.left == b.right) pA->m_nEndOffset = a.Width();
        } else if (dwA == CBRS_ALIGN_LEFT && dwB == CBRS_ALIGN_BOTTOM) {
            if (a.bottom == b.top) pB->m_nStartOffset = a.Width();
            if (a.right == b.left) pA->m_nEndOffset = b.Height();
        }
    }
}

// ---- Smart docking ------------------------------------------------------------------------------

CQelPSmartDockingManager* CQelPDockManager::GetSmartDockingManager() {
    if (ResetSmartDocking) {
        delete SmartDocking;
        SmartDocking = NULL;
        ResetSmartDocking = FALSE;
    }
    if (SmartDocking == NULL && DockSite != NULL) {
        CRuntimeClass* pClass = QelSmartDockingParams.m_pRTCDockingManager;
        CObject* pObject = pClass != NULL ? pClass->CreateObject() : NULL;
        SmartDocking = DYNAMIC_DOWNCAST(CQelPSmartDockingManager, pObject);
        if (SmartDocking == NULL) {
            delete pObject;
            SmartDocking = new CQelPSmartDockingManager;
        }
        SmartDocking->Create(DockSite);
    }
    return SmartDocking;
}

void CQelPDockManager::StartSmartDocking(CWnd* pDraggedWnd) {
    CQelPSmartDockingManager* pSmart = GetSmartDockingManager();
    if (pSmart == NULL) return;
    pSmart->SetDockingArea(OuterDockRect);
    pSmart->Start(pDraggedWnd);
}

BOOL CQelPDockManager::IsSmartDockingShown() const { return SmartDocking != NULL && SmartDocking->IsStarted(); }
