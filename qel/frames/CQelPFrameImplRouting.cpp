// CQelPFrameImpl: the message filter every library frame runs in its
// PreTranslateMessage before the class library's (the SDI frame, the MDI
// frame after its tab drags, the OLE in-place frames). The frames differ
// only in what the filter takes (FrameKind); what the filter leaves goes on
// to the frame's base class. Also the mouse messages the SDI frame and the
// MDI child forward to their implementation.
#include <afxext.h>

#include "CQelPDockManager.h"
#include "CQelPFrameImpl.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPSlider.h"
#include "CQelPSmartDockingManager.h"
#include "CQelPToolBar.h"

namespace {
// The point of a mouse message in screen coordinates.
CPoint ScreenPoint(const MSG* pMsg) {
    CPoint pt(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
    ::ClientToScreen(pMsg->hwnd, &pt);
    return pt;
}

// A slider being dragged (it holds the capture) gives up; TRUE when one did.
BOOL CancelSliderDrag() {
    CWnd* pCapture = CWnd::FromHandlePermanent(::GetCapture());
    if (pCapture == NULL || !pCapture->IsKindOf(RUNTIME_CLASS(CQelPSlider))) return FALSE;
    pCapture->SendMessage(WM_CANCELMODE);
    return TRUE;
}
}  // namespace

BOOL CQelPFrameImpl::CancelSmartDocking() {
    if (m_pDockManager == NULL || !m_pDockManager->IsSmartDockingShown()) return FALSE;
    // The dragged window gives up its drag, which stops the markers; they
    // stop here too, so that no marker outlives an Esc whatever the window
    // did with the cancel.
    m_pDockManager->GetSmartDockingManagerPermanent()->CancelMode();
    if (m_pDockManager->IsSmartDockingShown()) m_pDockManager->GetSmartDockingManagerPermanent()->Stop();
    return TRUE;
}

BOOL CQelPFrameImpl::ProcessRibbonKey(MSG* pMsg) {
    CQelPRibbonBar* pRibbon = m_pRibbonBar;
    if (pRibbon == NULL || pRibbon->GetSafeHwnd() == NULL) return FALSE;
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, m_pFrame);
    const UINT nKey = (UINT)pMsg->wParam;
    const UINT nFlags = (UINT)pMsg->lParam;
    switch (pMsg->message) {
    case WM_KEYDOWN:
        // Ctrl+F1 minimizes and restores a shown ribbon with an active page.
        if (nKey == VK_F1 && (s_pfnGetAsyncKeyState(VK_CONTROL) & 0x8000) != 0 &&
            (s_pfnGetAsyncKeyState(VK_SHIFT) & 0x8000) == 0 && (s_pfnGetAsyncKeyState(VK_MENU) & 0x8000) == 0 &&
            pRibbon->IsWindowVisible() && pRibbon->GetActiveCategory() != NULL) {
            pRibbon->ToggleMinimizeState();
            return TRUE;
        }
        [[fallthrough]];
    case WM_SYSKEYDOWN: return pRibbon->ProcessMenuKey(pFrame, nKey, nFlags);
    case WM_KEYUP:
    case WM_SYSKEYUP: return pRibbon->ProcessMenuKeyUp(pFrame, nKey, nFlags);
    default: return FALSE;
    }
}

CQelPFrameImpl::FrameRoute CQelPFrameImpl::PreTranslateFrameMessage(MSG* pMsg, FrameKind kind) {
    const BOOL bMainFrame = kind == MainFrame;
    // The keys of an open popup menu go to it before anything else; a key
    // the menu passed on to the focused window goes on from here.
    BOOL bKeyGoesOn = FALSE;
    if (ProcessMenuMessage(pMsg, &bKeyGoesOn)) return RouteTaken;
    if (bKeyGoesOn) return RouteOn;
    // Alt+F4 closes the frame even while the backstage view is open.
    if (bMainFrame && pMsg->message == WM_SYSKEYDOWN && pMsg->wParam == VK_F4 && m_pRibbonBar != NULL &&
        m_pRibbonBar->GetSafeHwnd() != NULL && m_pRibbonBar->IsBackstageViewOpen())
        return RouteOn;
    if (bMainFrame && ProcessRibbonKey(pMsg)) return RouteTaken;
    switch (pMsg->message) {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
        // Non-client points are screen points already.
        return ProcessMouseClick(pMsg->message, CPoint(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)),
                                 pMsg->hwnd)
                   ? RouteTaken
                   : RouteOn;

    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        if (bMainFrame) return RouteOn;
        [[fallthrough]];
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: {
        // A click that destroyed its window is taken as well.
        const HWND hwnd = pMsg->hwnd;
        return ProcessMouseClick(pMsg->message, ScreenPoint(pMsg), hwnd) || !::IsWindow(hwnd) ? RouteTaken : RouteOn;
    }

    case WM_MOUSEMOVE: return ProcessMouseMove(ScreenPoint(pMsg)) ? RouteTaken : RouteOn;

    case WM_KEYDOWN: {
        if (IsHelpKey(pMsg)) return RouteOn;
        const BOOL bEscape = pMsg->wParam == VK_ESCAPE;
        if (bEscape && CancelSmartDocking()) return RouteTaken;
        BOOL bProcessAccel = TRUE;
        if (ProcessKeyboard((int)pMsg->wParam, bMainFrame ? &bProcessAccel : NULL)) return RouteTaken;
        if (bMainFrame && bEscape && (ProcessFullScreenEscape() || CancelSliderDrag())) return RouteTaken;
        return bProcessAccel ? RouteOn : RouteDropped;
    }

    case WM_SYSKEYDOWN:
    case WM_CONTEXTMENU: {
        if (!bMainFrame) return RouteOn;
        CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu();
        if (pMsg->message == WM_SYSKEYDOWN) {
            if (pMenu == NULL) CancelToolbarButtons();
            if (!m_bMnemonicsShown) {
                m_bMnemonicsShown = TRUE;
                CQelPToolBar::RedrawMnemonicButtons();
            }
            // Alt or F10 closes an open popup menu.
            if (pMenu != NULL && (pMsg->wParam == VK_MENU || pMsg->wParam == VK_F10)) {
                pMenu->SendMessage(WM_CLOSE);
                return RouteTaken;
            }
        }
        return ProcessKeyboard(pMsg->message == WM_CONTEXTMENU ? 0 : (int)pMsg->wParam) ? RouteTaken : RouteOn;
    }

    case WM_SYSKEYUP: {
        if (!bMainFrame) return RouteOn;
        m_bMnemonicsShown = FALSE;
        // An MDI frame activated while Alt or F10 is handled (the menu bar
        // takes the focus) serves the detached frame the keys came from.
        CQelPMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, m_pFrame);
        const HWND hwndFrame = m_pFrame->GetSafeHwnd();
        const BOOL bWasInSysKeyUp = pMDIFrame != NULL && pMDIFrame->m_bInSysKeyUp;
        if (pMDIFrame != NULL) pMDIFrame->m_bInSysKeyUp = TRUE;
        const BOOL bTaken = ProcessSysKeyUp(pMsg->wParam, pMsg->lParam);
        if (pMDIFrame != NULL && CWnd::FromHandlePermanent(hwndFrame) == pMDIFrame)
            pMDIFrame->m_bInSysKeyUp = bWasInSysKeyUp;
        return bTaken ? RouteTaken : RouteOn;
    }

    case WM_MOUSEWHEEL:
        if (!bMainFrame) return RouteOn;
        return ProcessMouseWheel(pMsg->wParam, pMsg->lParam) ? RouteTaken : RouteOn;

    default: return RouteOn;
    }
}

// ---- Detached frames and the hidden menu bar ----

CQelPMDIFrameWnd* CQelPFrameImpl::GetDetachedOrMDIFrame() { return CQelPMDIFrameWnd::GetDetachedOrMDIFrame(); }

CQelPMenuBar* CQelPFrameImpl::GetHiddenMenuBar() const {
    if (m_pMenuBar == NULL || m_pMenuBar->GetSafeHwnd() == NULL || !m_pMenuBar->CanRemainHidden()) return NULL;
    if ((m_pMenuBar->GetStyle() & WS_VISIBLE) || IsFullScreen() || IsPrintPreview()) return NULL;
    return m_pMenuBar;
}

void CQelPFrameImpl::ShowHiddenMenuBar(CQelPMenuBar* pMenuBar) {
    pMenuBar->ShowControlBar(TRUE, FALSE, TRUE);
    pMenuBar->SetFocus();
    pMenuBar->m_bShownTemporarily = TRUE;
}

// ---- The frames' mouse forwarders ----

LRESULT CQelPFrameImpl::OnForwardedMouseMessage(UINT nMsg, CPoint pt) {
    switch (nMsg) {
    case WM_NCHITTEST:
        if (const UINT nHit = OnNcHitTest(pt)) return (LRESULT)nHit;
        break;
    case WM_MOUSEMOVE: OnMouseMove(pt); break;
    case WM_LBUTTONDOWN: OnLButtonDown(pt); break;
    case WM_LBUTTONUP: OnLButtonUp(pt); break;
    default: break;
    }
    return m_pFrame->Default();
}

// ---- The frames' PreTranslateMessage ----

BOOL CQelPMDIFrameWnd::PreTranslateMessage(MSG* pMsg) {
    if (PreTranslateTabDrag(pMsg)) return TRUE;  // MDI tab drags (CQelPMDIFrameWnd.cpp)
    const CQelPFrameImpl::FrameRoute route = m_Impl.PreTranslateFrameMessage(pMsg, CQelPFrameImpl::MainFrame);
    if (route != CQelPFrameImpl::RouteOn) return route == CQelPFrameImpl::RouteTaken;
    return CMDIFrameWnd::PreTranslateMessage(pMsg);
}
