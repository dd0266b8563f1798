// The docking pane's auto-hide mode: entering and leaving it, sliding out
// and in (move or resize, step by step on timers 2 and 1), the check that
// slides a shown pane back in (timer 3) and showing while auto-hidden (see
// CQelPDockingControlBar.h).
#include <algorithm>

#include "CQelPAutoHideButton.h"
#include "CQelPAutoHideDockBar.h"
#include "CQelPAutoHideToolBar.h"
#include "CQelPBarContainerManager.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPGlobalUtils.h"
#include "CQelPPopupMenu.h"
#include "CQelPSlider.h"
#include "QelGlobalData.h"

int CQelPDockingControlBar::m_nTimeOutBeforeAutoHide = 700;
int CQelPDockingControlBar::m_nSlideSteps = 12;
int CQelPDockingControlBar::m_nSlideDefaultTimeOut = 1;
int CQelPDockingControlBar::m_nDefaultSlideMode = 1;
BOOL CQelPDockingControlBar::m_bDisableAnimation = FALSE;
BOOL CQelPDockingControlBar::m_bHideInAutoHideMode = FALSE;

namespace {

const UINT kRedrawAll = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME;    // 1413
const UINT kRecalcFrame = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_FRAMECHANGED;  // 47

enum SlideMode { SlideMove = 1, SlideResize = 2 };

BOOL IsHorzAlignment(DWORD dwAlignment) { return (dwAlignment & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0; }

// A window's rectangle in its parent's client coordinates.
CRect RectInParent(CWnd* pWnd) {
    CRect rect(0, 0, 0, 0);
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return rect;
    pWnd->GetWindowRect(&rect);
    if (CWnd* pParent = pWnd->GetParent()) pParent->ScreenToClient(&rect);
    return rect;
}

// The cursor lies over the window or one of its descendants (through the
// window under the cursor and its ancestors).
BOOL IsWindowUnder(HWND hUnder, HWND hWnd) {
    for (HWND h = hUnder; h != NULL; h = ::GetParent(h))
        if (h == hWnd) return TRUE;
    return FALSE;
}

}  // namespace

void CQelPDockingControlBar::SetAutoHideParents(CQelPAutoHideToolBar* pToolBar, CQelPAutoHideButton* pBtn) {
    m_pAutoHideBar = pToolBar;
    m_pAutoHideButton = pBtn;
}

// ---- Entering and leaving ---------------------------------------------------------------------

CQelPAutoHideToolBar* CQelPDockingControlBar::SetAutoHideMode(BOOL bMode, DWORD dwAlignment,
                                                              CQelPAutoHideToolBar* pCurrAutoHideBar, BOOL bUseTimer) {
    if (bMode == m_bAutoHideMode) return pCurrAutoHideBar;
    if (!bMode) {
        CQelPAutoHideDockBar* pStrip =
            m_pAutoHideBar != NULL ? DYNAMIC_DOWNCAST(CQelPAutoHideDockBar, m_pAutoHideBar->GetParentDockBar()) : NULL;
        if (pStrip != NULL)
            pStrip->UnSetAutoHideMode(m_pAutoHideBar);
        else
            LeaveAutoHideMode(NULL);
        return pCurrAutoHideBar;
    }

    CWnd* pDockSite = GetDockSiteFrameWnd();
    CQelPDockManager* pManager = GetDockSiteManager();
    if (pDockSite == NULL || pManager == NULL) return NULL;
    dwAlignment &= CBRS_ALIGN_ANY;
    m_bAutoHideMode = TRUE;
    const CRect rectOld = RectInParent(this);
    StoreRecentDockInfo();
    UndockControlBar(FALSE);

    CQelPSlider* pSlider = CreateDefaultSlider(dwAlignment, pDockSite);
    if (pSlider == NULL) {
        m_bAutoHideMode = FALSE;
        DockControlBar(this, NULL, 2);
        return NULL;
    }
    m_hDefaultSlider = pSlider->GetSafeHwnd();
    pSlider->AutoHideMode = TRUE;
    pSlider->AddControlBar(this);
    SetBarAlignment(dwAlignment);
    pSlider->SetBarAlignment(dwAlignment);

    CQelPAutoHideToolBar* pToolBar = pManager->AutoHideBar(this, pCurrAutoHideBar);
    if (pToolBar == NULL) {
        // No strip for the edge: the pane goes back rather than vanishing
        // without a button to bring it back.
        m_bAutoHideMode = FALSE;
        m_hDefaultSlider = NULL;
        pSlider->RemoveControlBar(this);
        if (::IsWindow(pSlider->GetSafeHwnd()) && pSlider->GetContainerManager() != NULL &&
            pSlider->GetContainerManager()->ControlBars.IsEmpty())
            pSlider->DestroyWindow();
        DockControlBar(this, NULL, 2);
        return NULL;
    }

    if (GetStyle() & WS_VISIBLE) {
        pSlider->RedrawWindow(NULL, NULL, kRedrawAll);
        RedrawWindow(NULL, NULL, kRedrawAll);
        pDockSite->RedrawWindow(rectOld, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    } else {
        ShowWindow(SW_SHOW);
    }
    if (bUseTimer) {
        if (m_nAutoHideCheckTimer != 0) KillTimer(m_nAutoHideCheckTimer);
        m_nAutoHideCheckTimer = SetTimer(AutoHideCheckTimerId, (UINT)m_nTimeOutBeforeAutoHide, NULL);
        Slide(FALSE, TRUE);
        pDockSite->SetFocus();
    } else {
        Slide(FALSE, FALSE);
    }
    CWnd::SetWindowPos(NULL, 0, 0, 0, 0, kRecalcFrame);
    return pToolBar;
}

void CQelPDockingControlBar::ToggleAutoHide() {
    CQelPSlider* pSlider = GetDefaultSlider();
    if (!CanAutoHide() || pSlider == NULL) return;
    SetAutoHideMode(!m_bAutoHideMode, pSlider->GetCurrentAlignment(), NULL, TRUE);
}

BOOL CQelPDockingControlBar::LeaveAutoHideMode(CQelPDockingControlBar* pBarToAttachTo) {
    m_bAutoHideMode = FALSE;
    if (m_nSlideTimer != 0) KillTimer(m_nSlideTimer);
    if (m_nAutoHideCheckTimer != 0) KillTimer(m_nAutoHideCheckTimer);
    m_nSlideTimer = m_nAutoHideCheckTimer = 0;
    m_bIsSliding = m_bIsHiding = FALSE;

    // The toolbar's flag says whether the pane comes back activated; read it
    // first, as removing the pane may delete the toolbar.
    CQelPAutoHideToolBar* pToolBar = m_pAutoHideBar;
    const BOOL bActivate = pToolBar != NULL ? pToolBar->GetActivateOnRestore() : TRUE;
    m_pAutoHideBar = NULL;
    m_pAutoHideButton = NULL;
    if (pToolBar != NULL) pToolBar->RemoveAutoHideWindow(this);  // may delete the toolbar
    m_bRestoring = TRUE;

    CQelPSlider* pSlider = GetDefaultSlider();
    m_hDefaultSlider = NULL;
    if (pSlider != NULL) pSlider->RemoveControlBar(this);

    if (pBarToAttachTo != NULL) {
        AttachToTabWnd(pBarToAttachTo, 3, bActivate);
    } else if (!DockControlBar(this, NULL, 2)) {
        m_bRestoring = FALSE;
        return FALSE;
    }
    if (m_bRestoring) {
        ShowControlBar(TRUE, FALSE, bActivate);
        AdjustLayout();
    }
    m_bRestoring = FALSE;
    return TRUE;
}

void CQelPDockingControlBar::LeaveAutoHideOnDestroy() {
    if (!m_bAutoHideMode) return;
    if (m_nSlideTimer != 0) KillTimer(m_nSlideTimer);
    if (m_nAutoHideCheckTimer != 0) KillTimer(m_nAutoHideCheckTimer);
    m_nSlideTimer = m_nAutoHideCheckTimer = 0;
    m_bIsSliding = m_bIsHiding = FALSE;
    // The toolbar clears these when it goes first (frame destruction).
    CQelPAutoHideToolBar* pToolBar = m_pAutoHideBar;
    m_pAutoHideBar = NULL;
    m_pAutoHideButton = NULL;
    if (pToolBar != NULL && pToolBar->GetSafeHwnd() != NULL) pToolBar->RemoveAutoHideWindow(this);
}

// ---- Showing while auto-hidden --------------------------------------------------------------------

void CQelPDockingControlBar::ShowAutoHidden(BOOL bShow, BOOL bActivate) {
    if (m_pAutoHideBar == NULL) return;
    if (HidesAutoHideButtons()) {
        if (!bShow && (GetStyle() & WS_VISIBLE)) Slide(FALSE, FALSE);
        m_pAutoHideBar->ShowAutoHideWindow(this, bShow, FALSE);
        return;
    }
    m_pAutoHideBar->ShowAutoHideWindow(this, TRUE, FALSE);
    if (bShow && bActivate) {
        SetFocus();
        m_bActive = TRUE;
    }
}

// ---- Sliding ---------------------------------------------------------------------------------------

// The strip of the pane's toolbar in dock-site coordinates; without one, a
// line along the outer dock rectangle's edge of the pane's side.
static CRect StripRectOf(CQelPAutoHideToolBar* pToolBar, CQelPDockManager* pManager, DWORD dwAlignment) {
    CWnd* pStrip = pToolBar != NULL ? (CWnd*)pToolBar->GetParentDockBar() : NULL;
    if (pStrip != NULL && pStrip->GetSafeHwnd() != NULL) return RectInParent(pStrip);
    CRect rect = pManager != NULL ? pManager->GetOuterEdgeBounds() : CRect(0, 0, 0, 0);
    switch (dwAlignment) {
    case CBRS_ALIGN_LEFT: rect.right = rect.left; break;
    case CBRS_ALIGN_RIGHT: rect.left = rect.right; break;
    case CBRS_ALIGN_BOTTOM: rect.top = rect.bottom; break;
    default: rect.bottom = rect.top; break;
    }
    return rect;
}

void CQelPDockingControlBar::Slide(BOOL bSlideOut, BOOL bUseTimer) {
    if (!m_bAutoHideMode || GetSafeHwnd() == NULL) return;
    if (m_nSlideTimer != 0) KillTimer(m_nSlideTimer);
    if (m_nAutoHideCheckTimer != 0) KillTimer(m_nAutoHideCheckTimer);
    m_nSlideTimer = m_nAutoHideCheckTimer = 0;

    const DWORD dwAlignment = GetCurrentAlignment();
    const BOOL bHorz = IsHorzAlignment(dwAlignment);
    CQelPSlider* pSlider = GetDefaultSlider();
    CQelPDockManager* pManager = GetDockSiteManager();
    const CRect rectWindow = RectInParent(this);
    const BOOL bAnimate = bUseTimer && !m_bDisableAnimation && !g_QelGlobalData.bIsRemoteSession;
    if (!bAnimate) m_nSlideStep = bHorz ? rectWindow.Height() : rectWindow.Width();

    if (!bUseTimer) {
        m_rectAutoHide = rectWindow;
        SlideStep(bSlideOut);
        ShowWindow(SW_HIDE);
        if (pSlider != NULL) pSlider->ShowWindow(SW_HIDE);
        return;
    }

    if (bSlideOut && pManager != NULL) {
        pManager->HideAutoHideBars(this);
        if (pSlider != NULL) pManager->AlignAutoHideBar(pSlider, FALSE);
        ShowWindow(SW_SHOWNOACTIVATE);
        if (pSlider != NULL) pSlider->ShowWindow(SW_SHOWNOACTIVATE);
    }
    if (pSlider != NULL)
        ::SetWindowPos(pSlider->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    ::SetWindowPos(GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    if (m_nSlideMode == SlideMove && pManager != NULL) pManager->BringBarsToTop();
    m_nSlideTimer = SetTimer(bSlideOut ? SlideOutTimerId : SlideInTimerId, (UINT)m_nSlideDefaultTimeOut, NULL);

    if (bAnimate) {
        if (m_nSlideMode == SlideMove) {
            const CRect rect = RectInParent(this);
            m_nSlideStep = (bHorz ? rect.Height() : rect.Width()) / m_nSlideSteps;
        } else if (m_nSlideMode == SlideResize) {
            if (!bSlideOut && !m_bIsSliding) m_rectAutoHide = RectInParent(this);
            m_nSlideStep = (bHorz ? m_rectAutoHide.Height() : m_rectAutoHide.Width()) / m_nSlideSteps;
        }
        if (m_nSlideStep < 1) m_nSlideStep = 1;
    }
    m_nSlideStepCount = 0;
    m_bIsSliding = TRUE;
}

void CQelPDockingControlBar::SlideStep(BOOL bSlideOut) {
    CQelPSlider* pSlider = GetDefaultSlider();
    if (!m_bAutoHideMode && pSlider == NULL) return;
    m_nSlideStepCount++;
    CWnd* pDockSite = GetParent();
    const BOOL bRTL = pDockSite != NULL && (pDockSite->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    DWORD dwAlignment = GetCurrentAlignment();
    if (bRTL && (dwAlignment == CBRS_ALIGN_LEFT || dwAlignment == CBRS_ALIGN_RIGHT))
        dwAlignment = dwAlignment == CBRS_ALIGN_LEFT ? CBRS_ALIGN_RIGHT : CBRS_ALIGN_LEFT;
    CRect rectPane = RectInParent(this);
    CRect rectSlider = RectInParent(pSlider);
    const CRect rectStrip = StripRectOf(m_pAutoHideBar, GetDockSiteManager(), GetCurrentAlignment());
    const int nStep = m_nSlideStep;

    if (m_nSlideMode == SlideResize) {
        const int nLimit = IsHorzAlignment(dwAlignment) ? m_rectAutoHide.Height() : m_rectAutoHide.Width();
        const int nSign = bSlideOut ? 1 : -1;
        switch (dwAlignment) {
        case CBRS_ALIGN_LEFT:
            rectPane.right = rectPane.left + std::clamp((int)rectPane.Width() + nSign * nStep, 0, nLimit);
            rectSlider.OffsetRect(rectPane.right - rectSlider.left, 0);
            break;
        case CBRS_ALIGN_TOP:
            rectPane.bottom = rectPane.top + std::clamp((int)rectPane.Height() + nSign * nStep, 0, nLimit);
            rectSlider.OffsetRect(0, rectPane.bottom - rectSlider.top);
            break;
        case CBRS_ALIGN_RIGHT:
            rectPane.left = rectPane.right - std::clamp((int)rectPane.Width() + nSign * nStep, 0, nLimit);
            rectSlider.OffsetRect(rectPane.left - rectSlider.right, 0);
            break;
        default:
            rectPane.top = rectPane.bottom - std::clamp((int)rectPane.Height() + nSign * nStep, 0, nLimit);
            rectSlider.OffsetRect(0, rectPane.top - rectSlider.bottom);
            break;
        }
    } else {
        CSize offset(0, 0);
        switch (dwAlignment) {
        case CBRS_ALIGN_LEFT: offset.cx = bSlideOut ? nStep : -nStep; break;
        case CBRS_ALIGN_TOP: offset.cy = bSlideOut ? nStep : -nStep; break;
        case CBRS_ALIGN_RIGHT: offset.cx = bSlideOut ? -nStep : nStep; break;
        default: offset.cy = bSlideOut ? -nStep : nStep; break;
        }
        rectPane.OffsetRect(offset);
        rectSlider.OffsetRect(offset);
        if (bSlideOut) {
            // The pane ends flush with the strip.
            CSize back(0, 0);
            switch (dwAlignment) {
            case CBRS_ALIGN_LEFT:
                if (rectPane.left > rectStrip.right) back.cx = rectStrip.right - rectPane.left;
                break;
            case CBRS_ALIGN_TOP:
                if (rectPane.top > rectStrip.bottom) back.cy = rectStrip.bottom - rectPane.top;
                break;
            case CBRS_ALIGN_RIGHT:
                if (rectPane.right < rectStrip.left) back.cx = rectStrip.left - rectPane.right;
                break;
            default:
                if (rectPane.bottom < rectStrip.top) back.cy = rectStrip.top - rectPane.bottom;
                break;
            }
            rectPane.OffsetRect(back);
            rectSlider.OffsetRect(back);
        }
    }
    CWnd::SetWindowPos(NULL, rectPane.left, rectPane.top, rectPane.Width(), rectPane.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
    if (pSlider != NULL)
        pSlider->CWnd::SetWindowPos(NULL, rectSlider.left, rectSlider.top, rectSlider.Width(), rectSlider.Height(),
                                    SWP_NOACTIVATE | SWP_NOZORDER);
}

BOOL CQelPDockingControlBar::IsSlideFinished(BOOL bSlideOut) {
    if (!m_bAutoHideMode) return TRUE;
    CWnd* pDockSite = GetParent();
    const BOOL bRTL = pDockSite != NULL && (pDockSite->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    DWORD dwAlignment = GetCurrentAlignment();
    if (bRTL && (dwAlignment == CBRS_ALIGN_LEFT || dwAlignment == CBRS_ALIGN_RIGHT))
        dwAlignment = dwAlignment == CBRS_ALIGN_LEFT ? CBRS_ALIGN_RIGHT : CBRS_ALIGN_LEFT;
    const CRect P = RectInParent(this);
    if (m_nSlideMode == SlideResize) {
        const BOOL bHorz = IsHorzAlignment(dwAlignment);
        const int nNow = bHorz ? P.Height() : P.Width();
        const int nFull = bHorz ? m_rectAutoHide.Height() : m_rectAutoHide.Width();
        return bSlideOut ? nNow >= nFull : nNow < 1;
    }
    const CRect B = StripRectOf(m_pAutoHideBar, GetDockSiteManager(), GetCurrentAlignment());
    switch (dwAlignment) {
    case CBRS_ALIGN_LEFT: return bSlideOut ? P.left >= B.right : B.right >= P.right;
    case CBRS_ALIGN_TOP: return bSlideOut ? P.top >= B.bottom : B.bottom >= P.bottom;
    case CBRS_ALIGN_RIGHT: return bSlideOut ? B.left >= P.right : P.left >= B.left;
    default: return bSlideOut ? B.top >= P.bottom : P.top >= B.top;
    }
}

int CQelPDockingControlBar::CheckAutoHideSlideIn() {
    const HWND hFocus = ::GetFocus();
    if (hFocus != NULL && (hFocus == m_hWnd || ::IsChild(m_hWnd, hFocus))) return 0;
    if (m_bDisableSlideIn || !m_bAutoHideMode || QelActivePopupMenu != NULL) return 0;
    if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL && m_pToolTip->IsWindowVisible()) return 0;

    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    CRect rectButton(0, 0, 0, 0);
    if (m_pAutoHideButton != NULL && m_pAutoHideBar != NULL && m_pAutoHideBar->GetSafeHwnd() != NULL) {
        rectButton = m_pAutoHideButton->GetRect();
        m_pAutoHideBar->ClientToScreen(&rectButton);
    }
    CQelPSlider* pSlider = GetDefaultSlider();
    CRect rectPane, rectSlider(0, 0, 0, 0);
    GetWindowRect(&rectPane);
    if (pSlider != NULL) pSlider->GetWindowRect(&rectSlider);
    CRect rectUnion;
    rectUnion.UnionRect(&rectPane, &rectSlider);
    if (rectUnion.PtInRect(ptCursor) || rectButton.PtInRect(ptCursor)) return 0;

    const HWND hUnder = ::WindowFromPoint(ptCursor);
    if (IsWindowUnder(hUnder, m_hWnd) || (pSlider != NULL && IsWindowUnder(hUnder, pSlider->GetSafeHwnd()))) return 0;
    for (HWND h = hUnder; h != NULL; h = ::GetParent(h)) {
        if (QelIsKindOfName(CWnd::FromHandlePermanent(h), "CQelPInplaceToolTipCtrl")) return 0;
    }
    Slide(FALSE, TRUE);
    return 1;
}

// ---- Timers --------------------------------------------------------------------------------------

BOOL CQelPDockingControlBar::OnAutoHideTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == SlideInTimerId || nIDEvent == SlideOutTimerId) {
        if (!m_bAutoHideMode) return FALSE;
        const BOOL bOut = nIDEvent == SlideOutTimerId;
        m_bIsHiding = !bOut;
        SlideStep(bOut);
        if (IsSlideFinished(bOut)) {
            if (m_nSlideTimer != 0) KillTimer(m_nSlideTimer);
            m_nSlideTimer = 0;
            m_bIsSliding = FALSE;
            m_nSlideStepCount = 0;
            CQelPSlider* pSlider = GetDefaultSlider();
            if (bOut) {
                RedrawWindow(NULL, NULL, kRedrawAll);
                if (pSlider != NULL) pSlider->RedrawWindow(NULL, NULL, RDW_INVALIDATE);
                if (m_nAutoHideCheckTimer != 0) KillTimer(m_nAutoHideCheckTimer);
                m_nAutoHideCheckTimer = SetTimer(AutoHideCheckTimerId, (UINT)m_nTimeOutBeforeAutoHide, NULL);
            } else {
                ShowWindow(SW_HIDE);
                if (pSlider != NULL) pSlider->ShowWindow(SW_HIDE);
            }
        }
        return TRUE;
    }
    if (nIDEvent == AutoHideCheckTimerId) {
        if (!m_bAutoHideMode) return FALSE;
        if (CheckAutoHideSlideIn() != 0) {
            KillTimer(AutoHideCheckTimerId);
            m_nAutoHideCheckTimer = 0;
        }
        return TRUE;
    }
    return FALSE;
}
