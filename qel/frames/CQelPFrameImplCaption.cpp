// CQelPFrameImpl: the owner-drawn caption, its caption buttons, the non-client
// hit test, activation and painting, the window region, the soft shadow and
// the maximized size of a frame the visual manager paints (see the header).
#include <algorithm>

#include "CQelPCaptionButtonTracking.h"
#include "CQelPDockManager.h"
#include "CQelPFrameCaptionButton.h"
#include "CQelPFrameImpl.h"
#include "CQelPGlobalUtils.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPShadowManager.h"
#include "CQelPToolBar.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"

// The mouse over the caption buttons, on this frame's own tracking state.
static CQelPCaptionButtonTracking CaptionTracking(CQelPFrameImpl& impl) {
    return CQelPCaptionButtonTracking(impl.m_pFrame, impl.m_lstCaptionButtons, impl.m_nHotCaptionButton,
                                      impl.m_nPressedCaptionButton, impl.m_rectInvalidCaption);
}

BOOL CQelPFrameImpl::IsOwnerDrawCaption() const {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    return pVM != NULL && pVM->IsOwnerDrawnFrame() && !m_bInPlaceActive && !m_bHasSysMenuBar;
}

CSize CQelPFrameImpl::GetFrameBorders() const {
    if (m_pFrame == NULL || m_pFrame->GetSafeHwnd() == NULL) return CSize(0, 0);
    if (m_pFrame->IsIconic() || m_pFrame->IsZoomed()) return CSize(0, 0);
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (!g_QelGlobalData.IsDwmCompositionEnabled() && pVM != NULL && pVM->IsOwnerDrawnFrame() && !m_bIsMDIChild)
        return CSize(QelOwnerDrawnFrameBorder, QelOwnerDrawnFrameBorder);
    return g_QelGlobalUtils.GetWindowBorders(m_pFrame);
}

CRect CQelPFrameImpl::GetCaptionRect() const {
    if (m_pFrame == NULL || m_pFrame->GetSafeHwnd() == NULL) return CRect(0, 0, 0, 0);
    const DWORD dwStyle = m_pFrame->GetStyle();
    // Without either caption bit the frame has no caption, whatever it was
    // created with.
    if (!(dwStyle & WS_CAPTION) && !m_bInPlaceActive) return CRect(0, 0, 0, 0);
    const CSize borders = GetFrameBorders();
    const int nCaptionHeight =
        ::GetSystemMetrics((m_pFrame->GetExStyle() & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
    CRect rectWindow;
    m_pFrame->GetWindowRect(&rectWindow);
    CRect rect(borders.cx, borders.cy, rectWindow.Width() - borders.cx, borders.cy + nCaptionHeight);
    if (m_pFrame->IsIconic()) {
        const int cx = ::GetSystemMetrics(SM_CXDLGFRAME);
        rect.DeflateRect(cx, 0);
        rect.OffsetRect(0, (rectWindow.Height() - rect.Height()) / 2 - rect.top);
    }
    return rect;
}

void CQelPFrameImpl::UpdateCaption() {
    if (!IsOwnerDrawCaption() || m_pFrame == NULL || m_pFrame->GetSafeHwnd() == NULL) return;
    const DWORD dwStyle = m_pFrame->GetStyle();
    if (m_lstCaptionButtons.IsEmpty() && (dwStyle & WS_SYSMENU) &&
        ::IsMenu(::GetSystemMenu(m_pFrame->GetSafeHwnd(), FALSE))) {
        m_lstCaptionButtons.AddTail(new CQelPFrameCaptionButton(QelCaptionHitClose));
        if (dwStyle & WS_MAXIMIZEBOX) m_lstCaptionButtons.AddTail(new CQelPFrameCaptionButton(QelCaptionHitMaximize));
        if (dwStyle & WS_MINIMIZEBOX) m_lstCaptionButtons.AddTail(new CQelPFrameCaptionButton(QelCaptionHitMinimize));
    }
    const CRect rectCaption = GetCaptionRect();
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (!rectCaption.IsRectEmpty() && !pVM->OnUpdateNcButtons(m_pFrame, m_lstCaptionButtons, rectCaption)) {
        CSize size = pVM->GetNcButtonSize(FALSE);
        if (size.cx == 0 && size.cy == 0) size = g_QelGlobalUtils.GetCaptionButtonSize(m_pFrame, SC_CLOSE);
        size.cy = std::min<int>(size.cy, rectCaption.Height() - 2);
        int y = rectCaption.top;
        if (!m_pFrame->IsZoomed()) y += (rectCaption.Height() - size.cy) / 2;
        int x = rectCaption.right - size.cx;
        for (POSITION pos = m_lstCaptionButtons.GetHeadPosition(); pos != NULL;) {
            CQelPFrameCaptionButton* pButton = (CQelPFrameCaptionButton*)m_lstCaptionButtons.GetNext(pos);
            pButton->SetRect(CRect(x, y, x + size.cx, y + size.cy));
            x -= size.cx;
        }
    }
    m_pFrame->SendMessage(QelM_ONAFTERUPDATECAPTION);
    m_pFrame->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_UPDATENOW | RDW_NOCHILDREN | RDW_INVALIDATE);
}

CQelPFrameCaptionButton* CQelPFrameImpl::FindCaptionButton(UINT nHit) const {
    return CaptionTracking(const_cast<CQelPFrameImpl&>(*this)).Find(nHit);
}

void CQelPFrameImpl::RedrawCaptionButton(CQelPFrameCaptionButton* pButton) { CaptionTracking(*this).Redraw(pButton); }

void CQelPFrameImpl::UpdateShadow(BOOL bActive) {
    if (m_pShadowManager == NULL || m_pFrame == NULL || m_pFrame->GetSafeHwnd() == NULL) return;
    const BOOL bStayActive = (m_pFrame->m_nFlags & WF_STAYACTIVE) != 0;
    m_pShadowManager->Show((bActive || bStayActive) && m_pFrame->IsWindowEnabled() && !m_pFrame->IsIconic());
}

// ---- Hit test and tracking ----

UINT CQelPFrameImpl::OnNcHitTest(CPoint ptScreen) {
    if (m_pFrame == NULL || m_pFrame->GetSafeHwnd() == NULL) return 0;
    // A ribbon drawing the caption under composition: the system's caption
    // buttons answer through the composition manager.
    if (IsCaptionOnRibbon() && g_QelGlobalData.IsDwmCompositionEnabled())
        return (UINT)g_QelGlobalData.DwmDefWindowProc(m_pFrame->GetSafeHwnd(), WM_NCHITTEST, 0,
                                                      MAKELPARAM(ptScreen.x, ptScreen.y));
    if (!IsOwnerDrawCaption()) return 0;
    CRect rectWindow;
    m_pFrame->GetWindowRect(&rectWindow);
    const CPoint pt = ptScreen - rectWindow.TopLeft();
    for (POSITION pos = m_lstCaptionButtons.GetHeadPosition(); pos != NULL;) {
        CQelPFrameCaptionButton* pButton = (CQelPFrameCaptionButton*)m_lstCaptionButtons.GetNext(pos);
        if (pButton->GetRect().PtInRect(pt)) return pButton->GetHit();
    }
    const CRect rectCaption = GetCaptionRect();
    if (!rectCaption.PtInRect(pt)) return 0;
    if (!(m_pFrame->GetStyle() & WS_SYSMENU)) return HTCAPTION;
    int cxIcon = ::GetSystemMetrics(SM_CXSMICON) + 2;
    if (m_pFrame->IsZoomed()) cxIcon += g_QelGlobalUtils.GetWindowBorders(m_pFrame).cx;
    if (pt.x < rectCaption.left + cxIcon) return HTSYSMENU;
    return HTCAPTION;
}

void CQelPFrameImpl::ReleaseCaptionTracking() { CaptionTracking(*this).Release(); }

void CQelPFrameImpl::TrackCaptionButtons(CPoint ptScreen) {
    if (!m_bCaptionTrackingOff) CaptionTracking(*this).Track(OnNcHitTest(ptScreen));
}

void CQelPFrameImpl::OnNcMouseMove(UINT, CPoint ptScreen) {
    if (IsOwnerDrawCaption()) TrackCaptionButtons(ptScreen);
}

void CQelPFrameImpl::OnMouseMove(CPoint ptClient) {
    if (!IsOwnerDrawCaption()) return;
    CPoint ptScreen = ptClient;
    m_pFrame->ClientToScreen(&ptScreen);
    TrackCaptionButtons(ptScreen);
}

void CQelPFrameImpl::OnLButtonDown(CPoint) { CaptionTracking(*this).Press(); }

void CQelPFrameImpl::OnLButtonUp(CPoint) {
    if (!IsOwnerDrawCaption() || m_bCaptionTrackingOff) return;
    const int nPressed = m_nPressedCaptionButton;
    if (nPressed != QelCaptionHitClose && nPressed != QelCaptionHitMaximize && nPressed != QelCaptionHitMinimize)
        return;
    const BOOL bOverPressed = m_nHotCaptionButton == nPressed;
    ReleaseCaptionTracking();
    if (!bOverPressed) return;
    switch (nPressed) {
    case QelCaptionHitMaximize:
        m_pFrame->PostMessage(WM_SYSCOMMAND, m_pFrame->IsZoomed() ? SC_RESTORE : SC_MAXIMIZE);
        break;
    case QelCaptionHitMinimize:
        m_pFrame->PostMessage(WM_SYSCOMMAND, m_pFrame->IsIconic() ? SC_RESTORE : SC_MINIMIZE);
        break;
    case QelCaptionHitClose:
        m_pFrame->SendMessageToDescendants(QelM_PRECLOSEFRAME, 0, 0, TRUE, FALSE);
        m_pFrame->PostMessage(WM_SYSCOMMAND, SC_CLOSE);
        break;
    }
}

// ---- Activation and painting ----

BOOL CQelPFrameImpl::OnNcActivate(BOOL bActive) {
    if (m_bInPlaceActive || m_pFrame == NULL || m_pFrame->GetSafeHwnd() == NULL) return FALSE;
    OnRibbonCaptionActivate(bActive);  // the ribbon's key tips, hover and caption state
    if (!m_pFrame->IsWindowVisible()) {
        // A hidden frame paints nothing; the look sets the caption state it
        // keeps for the frame back to inactive.
        if (!m_bLoadingFrame) CQelPVisualManager::GetInstance()->ResetNcActiveState(m_pFrame);
        return FALSE;
    }
    const BOOL bConsumed = CQelPVisualManager::GetInstance()->OnNcActivate(m_pFrame, bActive);
    BOOL bRedrawn = FALSE;
    if (IsCaptionOnRibbon() && m_pRibbonBar->IsWindowVisible()) {
        // The ribbon draws the caption: it repaints itself in the new state.
        m_pRibbonBar->RedrawWindow(m_pRibbonBar->GetCaptionRect(), NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        if (bConsumed) {
            m_pRibbonBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            m_pFrame->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_UPDATENOW | RDW_NOCHILDREN | RDW_INVALIDATE);
        }
        bRedrawn = TRUE;
    }
    if (m_pRibbonStatusBar != NULL && m_pRibbonStatusBar->GetSafeHwnd() != NULL &&
        m_pRibbonStatusBar->IsWindowVisible()) {
        m_pRibbonStatusBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    if (!bRedrawn && !bConsumed && IsOwnerDrawCaption())
        m_pFrame->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_UPDATENOW | RDW_NOCHILDREN | RDW_INVALIDATE);
    UpdateShadow(bActive);
    return bConsumed && !g_QelGlobalData.IsDwmCompositionEnabled();
}

BOOL CQelPFrameImpl::OnNcPaint() {
    if (m_pFrame == NULL || m_pFrame->GetSafeHwnd() == NULL) return FALSE;
    // The display record refreshing its metrics paints no frame.
    if (g_QelGlobalData.bUpdatingMetrics) return FALSE;
    const BOOL bRibbonCaption = IsCaptionOnRibbon() && !g_QelGlobalData.IsDwmCompositionEnabled();
    if (!IsOwnerDrawCaption() && !bRibbonCaption) return FALSE;
    return CQelPVisualManager::GetInstance()->OnNcPaint(m_pFrame, m_lstCaptionButtons, m_rectInvalidCaption);
}

// The borders the system's own non-client calculation takes off a window of
// the frame's current style (its caption not counted).
static CSize SystemBorders(CWnd* pFrame) {
    DWORD dwStyle = pFrame->GetStyle();
    if ((dwStyle & WS_CAPTION) == WS_CAPTION) dwStyle &= ~WS_BORDER;
    CRect rect(0, 0, 100, 100);
    ::AdjustWindowRectEx(&rect, dwStyle & ~WS_VSCROLL & ~WS_HSCROLL, FALSE, pFrame->GetExStyle());
    return CSize(-rect.left, rect.bottom - 100);
}

BOOL CQelPFrameImpl::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp) {
    if (lpncsp == NULL || m_pFrame == NULL || m_pFrame->GetSafeHwnd() == NULL) return FALSE;
    const BOOL bRibbonCaption = IsCaptionOnRibbon();
    const BOOL bComposition = g_QelGlobalData.IsDwmCompositionEnabled();
    const BOOL bZoomed = m_pFrame->IsZoomed();
    CRect rect(lpncsp->rgrc[0]);
    if (bRibbonCaption && bComposition) {
        // The ribbon's caption lies in the client area: only the side and
        // bottom borders stay outside it, and not even those for a maximized
        // or full-screen frame over an auto-hidden taskbar.
        if (!g_QelGlobalData.bTaskbarAutoHideKnown) g_QelGlobalData.UpdateTaskbarAutoHideEdges();
        const BOOL bKeepBorders =
            m_pFrame->IsWindowVisible() && (bZoomed || IsFullScreen()) && g_QelGlobalData.dwTaskbarAutoHideEdges != 0;
        if (!bKeepBorders) {
            const CSize borders = g_QelGlobalUtils.GetWindowBorders(m_pFrame);
            rect.left += borders.cx;
            rect.right -= borders.cx;
            rect.bottom -= borders.cy;
        }
        lpncsp->rgrc[0] = rect;
        return TRUE;
    }
    const BOOL bOwnerDrawn = IsOwnerDrawCaption();
    // A ribbon status bar let into the frame's border takes the bottom border.
    rect.bottom += GetRibbonStatusBarBorder();
    if (bRibbonCaption && !bZoomed && (m_pFrame->GetStyle() & WS_CAPTION) == WS_CAPTION) {
        // The ribbon's caption row stands where the system's caption would:
        // a frame that keeps its caption style keeps only its borders.
        const CSize borders = SystemBorders(m_pFrame);
        rect.DeflateRect(borders.cx, borders.cy);
        if (rect.bottom < rect.top) rect.bottom = rect.top;
        lpncsp->rgrc[0] = rect;
        return TRUE;
    }
    if (bOwnerDrawn && !bRibbonCaption && m_bHasCaption)
        rect.top += ::GetSystemMetrics((m_pFrame->GetExStyle() & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
    if (bOwnerDrawn && !bComposition && !bZoomed) {
        // The system takes its own borders off what is left: widen the
        // rectangle so that the look's three pixels remain on each side.
        const CSize borders = SystemBorders(m_pFrame);
        rect.InflateRect(borders.cx - QelOwnerDrawnFrameBorder, borders.cy - QelOwnerDrawnFrameBorder);
    }
    if (rect.bottom < rect.top) rect.bottom = rect.top;
    lpncsp->rgrc[0] = rect;
    // Only a maximized frame keeps this rectangle as its client area; any
    // other goes on to the system's calculation.
    return bZoomed && (bOwnerDrawn || bRibbonCaption);
}

int CQelPFrameImpl::GetRibbonStatusBarBorder() {
    CQelPRibbonStatusBar* pStatusBar = m_pRibbonStatusBar;
    if (pStatusBar == NULL || pStatusBar->GetSafeHwnd() == NULL) return 0;
    // A visible ribbon status bar the look lets into the border of a frame
    // it draws (not maximized) takes the place of the bottom border.
    int cy = 0;
    if (pStatusBar->IsWindowVisible() && !m_pFrame->IsZoomed() && IsOwnerDrawCaption() &&
        CQelPVisualManager::GetInstance()->IsRibbonStatusBarExtended()) {
        cy = m_bIsOwnerDrawnCaption ? QelOwnerDrawnFrameBorder : g_QelGlobalUtils.GetWindowBorders(m_pFrame).cy;
    }
    const BOOL bBottomFrame = cy > 0;
    if (pStatusBar->IsBottomFrame() != bBottomFrame) {
        pStatusBar->SetBottomFrame(bBottomFrame);
        pStatusBar->RecalcLayout();
    }
    return cy;
}

BOOL CQelPFrameImpl::OnSysCommand(UINT nID, LPARAM) {
    if ((nID & 0xFFF0) == SC_MINIMIZE && m_pShadowManager != NULL) m_pShadowManager->ShowSideWindows(FALSE);
    return FALSE;
}

void CQelPFrameImpl::OnActivateApp(BOOL bActive) {
    if (m_bInPlaceActive || m_pFrame == NULL || m_pFrame->GetSafeHwnd() == NULL) return;
    CQelPVisualManager::GetInstance()->OnActivateApp(m_pFrame, bActive);
    // Leaving the application ends the ribbon's key tips and keyboard mode,
    // without moving the focus.
    if (!bActive && m_pRibbonBar != NULL && m_pRibbonBar->GetSafeHwnd() != NULL && m_pRibbonBar->IsWindowVisible())
        m_pRibbonBar->DeactivateKeyboardFocus(FALSE);
    // Leaving the application takes away the underlines Alt showed, unless
    // the system always shows them.
    if (!bActive && g_QelGlobalData.bShowKeyboardCues && !g_QelGlobalData.bSysKeyboardCues) {
        g_QelGlobalData.bShowKeyboardCues = FALSE;
        CQelPToolBar::RedrawMnemonicButtons();
    }
    if (m_pShadowManager != NULL) m_pShadowManager->Show(bActive && m_pFrame->IsWindowEnabled());
    // The pane navigator does not outlive the application's activation.
    if (m_hwndNavigator != NULL) {
        const HWND hwndNavigator = m_hwndNavigator;
        m_hwndNavigator = NULL;
        if (::IsWindow(hwndNavigator)) ::DestroyWindow(hwndNavigator);
    }
}

// ---- Size and region ----

void CQelPFrameImpl::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
    if (lpwndpos == NULL || m_bChangingStyle || m_bInPlaceActive || m_pFrame == NULL || m_pFrame->GetSafeHwnd() == NULL)
        return;
    const BOOL bRibbon = m_pRibbonBar != NULL && m_pRibbonBar->GetSafeHwnd() != NULL;
    // The ribbon lays itself out for the new size.
    if (!(lpwndpos->flags & SWP_NOSIZE) && bRibbon) m_pRibbonBar->RecalcLayout();
    // A frame with a ribbon lets the look decide on its region as well (the
    // looks round a frame whose ribbon draws the caption).
    if ((!(lpwndpos->flags & SWP_NOSIZE) || (lpwndpos->flags & SWP_FRAMECHANGED)) &&
        (IsOwnerDrawCaption() || bRibbon)) {
        CRect rectWindow;
        m_pFrame->GetWindowRect(&rectWindow);
        m_bChangingStyle = TRUE;
        const BOOL bLayout = m_pDockManager != NULL ? m_pDockManager->LayoutEnabled : FALSE;
        if (m_pDockManager != NULL) m_pDockManager->LayoutEnabled = FALSE;
        m_bWindowRegionSet =
            CQelPVisualManager::GetInstance()->OnSetWindowRegion(m_pFrame, rectWindow.Width(), rectWindow.Height());
        if (m_pDockManager != NULL) m_pDockManager->LayoutEnabled = bLayout;
        m_bChangingStyle = FALSE;
    }
    // An open backstage view follows the ribbon's backstage area.
    OnBackstageLayout();
}

BOOL CQelPFrameImpl::GetMaximizedArea(CRect& rectWork) const {
    if (m_pFrame == NULL || m_pFrame->GetSafeHwnd() == NULL) return FALSE;
    const DWORD dwStyle = m_pFrame->GetStyle();
    const BOOL bRibbonCaption = IsCaptionOnRibbon();
    if ((dwStyle & WS_CAPTION) == WS_CAPTION && (dwStyle & WS_BORDER) && !bRibbonCaption) return FALSE;
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof(wp);
    CRect rectNormal;
    if ((m_pFrame->IsIconic() || m_pFrame->IsZoomed()) && m_pFrame->GetWindowPlacement(&wp))
        rectNormal = wp.rcNormalPosition;
    else
        m_pFrame->GetWindowRect(&rectNormal);
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    HMONITOR hMonitor = s_pfnMonitorFromPoint(rectNormal.CenterPoint(), MONITOR_DEFAULTTONEAREST);
    if (hMonitor != NULL && s_pfnGetMonitorInfo(hMonitor, &mi)) {
        rectWork = mi.rcWork;
        rectWork.OffsetRect(-mi.rcMonitor.left, -mi.rcMonitor.top);
    } else {
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);
    }
    if (bRibbonCaption && g_QelGlobalData.IsDwmCompositionEnabled()) rectWork.OffsetRect(-rectWork.left, -rectWork.top);
    if (!g_QelGlobalData.bTaskbarAutoHideKnown) g_QelGlobalData.UpdateTaskbarAutoHideEdges();
    const DWORD dwEdges = g_QelGlobalData.dwTaskbarAutoHideEdges;
    if (dwEdges & 8) rectWork.bottom -= 2;
    if (dwEdges & 4) rectWork.top += 2;
    if (dwEdges & 2) rectWork.right -= 2;
    if (dwEdges & 1) rectWork.left += 2;
    return TRUE;
}

void CQelPFrameImpl::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    CRect rectWork;
    if (lpMMI == NULL || !GetMaximizedArea(rectWork)) return;
    lpMMI->ptMaxPosition = rectWork.TopLeft();
    lpMMI->ptMaxSize.x = rectWork.Width();
    lpMMI->ptMaxSize.y = rectWork.Height();
    // A ribbon drawing the caption without composition keeps the system's
    // smallest tracking size.
    if (IsCaptionOnRibbon() && !g_QelGlobalData.IsDwmCompositionEnabled()) {
        lpMMI->ptMinTrackSize.x = ::GetSystemMetrics(SM_CXMINTRACK);
        lpMMI->ptMinTrackSize.y = ::GetSystemMetrics(SM_CYMINTRACK);
    }
}

void CQelPFrameImpl::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
    CRect rectWork;
    if (lpwndpos == NULL || !GetMaximizedArea(rectWork)) return;
    lpwndpos->cx = std::min<int>(lpwndpos->cx, rectWork.Width());
    lpwndpos->cy = std::min<int>(lpwndpos->cy, rectWork.Height());
}

// ---- Look changes ----

void CQelPFrameImpl::OnChangeVisualManager() {
    if (m_pFrame == NULL || m_pFrame->GetSafeHwnd() == NULL) return;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    g_QelGlobalData.SetNcRenderingPolicy(m_pFrame->GetSafeHwnd(), pVM->IsDwmCompositionEnabled());

    // The soft shadow: only for top-level frames the look paints.
    const BOOL bChild = (m_pFrame->GetStyle() & WS_CHILD) != 0;
    if (!pVM->IsOwnerDrawnFrame() || m_bIsMDIChild || bChild || m_bHasSysMenuBar || m_bInPlaceActive) {
        delete m_pShadowManager;
        m_pShadowManager = NULL;
        if (!g_QelGlobalData.bUseShadowManager) g_QelGlobalUtils.EnableWindowShadow(m_pFrame, FALSE);
    } else if (g_QelGlobalData.bUseShadowManager) {
        delete m_pShadowManager;
        m_pShadowManager = new CQelPShadowManager(m_pFrame, (m_pFrame->GetStyle() & WS_THICKFRAME) != 0);
        m_pShadowManager->Create();
    } else {
        g_QelGlobalUtils.EnableWindowShadow(m_pFrame, TRUE);
    }

    // A ribbon that draws the caption lays itself out for the new look; under
    // composition the system keeps the frame, and only the flags change.
    if (IsCaptionOnRibbon()) {
        m_pRibbonBar->RecalcLayout();
        if (g_QelGlobalData.IsDwmCompositionEnabled()) {
            m_bIsOwnerDrawnFrame = IsOwnerDrawCaption();
            m_bIsOwnerDrawnCaption = pVM->IsOwnerDrawnCaption();
            return;
        }
    }
    const BOOL bWasOwnerDrawn = m_bIsOwnerDrawnFrame;
    const BOOL bOwnerDrawn = IsOwnerDrawCaption();
    const BOOL bMaximized = m_pFrame->IsZoomed();
    const DWORD dwStyle = m_pFrame->GetStyle();
    if (bOwnerDrawn) {
        if (m_bHasBorder && !m_bIsMDIChild && (dwStyle & WS_BORDER)) {
            m_bChangingStyle = TRUE;
            m_pFrame->ModifyStyle(WS_BORDER, 0, SWP_FRAMECHANGED);
            m_bChangingStyle = FALSE;
        }
        CRect rectWindow;
        m_pFrame->GetWindowRect(&rectWindow);
        m_bChangingStyle = TRUE;
        m_bWindowRegionSet = pVM->OnSetWindowRegion(m_pFrame, rectWindow.Width(), rectWindow.Height());
        m_bChangingStyle = FALSE;
        if (bMaximized && !bWasOwnerDrawn) {
            // The system recomputes the maximized size on a new maximize.
            m_pFrame->ShowWindow(pVM->IsOwnerDrawnCaption() ? SW_RESTORE : SW_MINIMIZE);
            m_pFrame->ShowWindow(SW_MAXIMIZE);
        }
    } else {
        // The client area of the owner-drawn frame, before the system's
        // frame comes back (screen coordinates).
        CRect rectClientBefore;
        m_pFrame->GetClientRect(&rectClientBefore);
        m_pFrame->ClientToScreen(&rectClientBefore);
        if (m_bHasBorder && !m_bIsMDIChild && !(dwStyle & WS_BORDER)) {
            m_bChangingStyle = TRUE;
            m_pFrame->ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED);
            m_bChangingStyle = FALSE;
        }
        if (m_bWindowRegionSet) {
            m_pFrame->SetWindowRgn(NULL, TRUE);
            m_bWindowRegionSet = FALSE;
        }
        // Every look without owner drawing gives the frame a new non-client
        // calculation, whatever the look before it did.
        CRect rectWindow;
        m_pFrame->GetWindowRect(&rectWindow);
        if (bMaximized) {
            // The client the look showed stays where it was: the window
            // grows around it by the system's borders and, with WS_CAPTION,
            // the system's caption (counted in once).
            CRect rectNew = rectClientBefore;
            m_pFrame->CalcWindowRect(&rectNew, CWnd::adjustBorder);
            // A maximized MDI child is placed in its MDI client's coordinates.
            CWnd* pParent = (m_pFrame->GetStyle() & WS_CHILD) ? m_pFrame->GetParent() : NULL;
            if (pParent != NULL) pParent->ScreenToClient(&rectNew);
            m_pFrame->SetWindowPos(NULL, rectNew.left, rectNew.top, rectNew.Width(), rectNew.Height(),
                                   SWP_NOZORDER | SWP_NOACTIVATE);
        } else {
            // Windows recomputes the frame only on a size change.
            const UINT uiFlags = SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE;
            m_pFrame->SetWindowPos(NULL, 0, 0, rectWindow.Width() + 1, rectWindow.Height() + 1, uiFlags);
            m_pFrame->SetWindowPos(NULL, 0, 0, rectWindow.Width(), rectWindow.Height(), uiFlags);
        }
        while (!m_lstCaptionButtons.IsEmpty()) delete m_lstCaptionButtons.RemoveHead();
    }
    m_bIsOwnerDrawnFrame = bOwnerDrawn;
    m_bIsOwnerDrawnCaption = pVM->IsOwnerDrawnCaption();
    UpdateCaption();
}
