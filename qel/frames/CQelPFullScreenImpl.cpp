// Full-screen mode of the library main frames (see the header).
#include <afxres.h>
#include <afxwin.h>

#include <algorithm>
#include <shellapi.h>

#include "CQelFullScreenToolbar.h"
#include "CQelPAutoHideDockBar.h"
#include "CQelPAutoHideToolBar.h"
#include "CQelPBarContainerManager.h"
#include "CQelPBaseTabWnd.h"
#include "CQelPDockBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPDropDownToolbarButton.h"
#include "CQelPFrameImpl.h"
#include "CQelPFullScreenImpl.h"
#include "CQelPLocalResource.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPSlider.h"
#include "CQelPTabbedControlBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPWorkspace.h"
#include "QelGlobalData.h"
#include "qel/QelLibraryStrings.h"

namespace {

// Where the bars float hidden while the frame is full screen; the menu bar
// floats out of sight.
const CRect kHiddenFloatRect(300, 200, 500, 500);
const CRect kMenuBarHiddenRect(0, -1024, 0, -1024);

// The restore toolbar: placed at (100, 100) with 100 x 100, then floated
// 100 pixels in from the monitor's top-left corner, 100 pixels square.
const int kToolbarOffset = 100;
const int kToolbarSize = 100;

// Free pixels left on an edge where the taskbar auto-hides.
const int kAutoHideTaskbarGap = 2;

const DWORD kRestoreToolbarStyle =
    WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_HIDE_INPLACE;

const UINT kRedrawFlags = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN;

// An MDI child showing a docking pane as a tabbed document.
BOOL HostsTabbedDocumentPane(CMDIChildWnd* pChild) {
    CQelPMDIChildWnd* pLibraryChild = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, pChild);
    CQelPControlBar* pPane =
        pLibraryChild != NULL ? DYNAMIC_DOWNCAST(CQelPControlBar, pLibraryChild->GetHostedPane()) : NULL;
    return pPane != NULL && pPane->IsTabbedDocument();
}

UINT_PTR AppBarMessage(DWORD dwMessage, APPBARDATA* pData) {
    return QelGlobalData::s_queries.pfnAppBarMessage ? QelGlobalData::s_queries.pfnAppBarMessage(dwMessage, pData)
                                                     : ::SHAppBarMessage(dwMessage, pData);
}

// The library bar's own frame: its top-level frame, or the frame it docks to.
BOOL IsBarOfFrameOrDockSite(CQelPBaseControlBar* pBar, CFrameWnd* pFrame) {
    if (pBar->GetTopLevelFrame() == pFrame) return TRUE;
    return pBar->GetDockSiteFrameWnd() == pFrame;
}

// The pane is a tab of a tabbed pane and its tab is shown.
BOOL IsTabShown(CQelPDockingControlBar* pTab) {
    CQelPBaseTabbedBar* pTabbed = pTab->GetParentTabbedBar();
    CQelPBaseTabWnd* pTabWnd = pTabbed != NULL ? pTabbed->GetTabWindow() : NULL;
    if (pTabWnd == NULL) return FALSE;
    const int iTab = pTabWnd->GetTabFromHwnd(pTab->GetSafeHwnd());
    return iTab >= 0 && pTabWnd->IsTabVisible(iTab);
}

}  // namespace

HMONITOR(WINAPI* CQelPFullScreenImpl::s_pfnMonitorFromRect)(LPCRECT, DWORD) = ::MonitorFromRect;
BOOL(WINAPI* CQelPFullScreenImpl::s_pfnGetMonitorInfo)(HMONITOR, LPMONITORINFO) = ::GetMonitorInfoW;

CQelPFullScreenImpl::CQelPFullScreenImpl(CQelPFrameImpl* pFrameImpl)
    : m_rectFullScreenWindow(0, 0, 0, 0),
      m_pwndFullScreenBar(NULL),
      m_bFullScreen(FALSE),
      m_bShowMenu(FALSE),
      m_bMenuBarWasVisible(FALSE),
      m_rectFramePrev(0, 0, 0, 0),
      m_pImpl(pFrameImpl),
      m_uiFullScreenID((UINT)-1),
      m_bForceDock(TRUE),
      m_bTaskbarCheck(FALSE),
      m_bSwitchingState(FALSE) {}

CQelPFullScreenImpl::~CQelPFullScreenImpl() {}

// ---- Geometry ------------------------------------------------------------------------------

CRect CQelPFullScreenImpl::GetToolbarFloatRect(const CRect& rectMonitor) {
    const CPoint ptTopLeft(rectMonitor.left + kToolbarOffset, rectMonitor.top + kToolbarOffset);
    return CRect(ptTopLeft, CSize(kToolbarSize, kToolbarSize));
}

CRect CQelPFullScreenImpl::GetFullScreenFrameRect(const CRect& rectFrame, const CRect& rectDocument,
                                                  const CRect& rectMonitor) {
    CRect rect = rectFrame;
    rect.left -= rectDocument.left - rectMonitor.left;
    rect.top -= rectDocument.top - rectMonitor.top;
    rect.right += rectMonitor.right - rectDocument.right;
    rect.bottom += rectMonitor.bottom - rectDocument.bottom;
    return rect;
}

CRect CQelPFullScreenImpl::MonitorRectOf(const CRect& rect) {
    MONITORINFO mi = {sizeof(mi)};
    HMONITOR hMonitor = s_pfnMonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST);
    if (hMonitor != NULL && s_pfnGetMonitorInfo(hMonitor, &mi)) return CRect(mi.rcMonitor);
    CRect rectWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    return rectWork;
}

BOOL CQelPFullScreenImpl::IsMDIFrame(CFrameWnd* pFrame) const {
    return pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd));
}

// MDI frame: the MDI client window; SDI frame: the active view's window, or
// the frame's client area without a view.
CRect CQelPFullScreenImpl::GetDocumentArea(CFrameWnd* pFrame) const {
    CRect rect;
    if (IsMDIFrame(pFrame)) {
        ::GetWindowRect(static_cast<CMDIFrameWnd*>(pFrame)->m_hWndMDIClient, &rect);
        return rect;
    }
    CView* pView = pFrame->GetActiveView();
    if (pView != NULL && pView->GetSafeHwnd() != NULL) {
        pView->GetWindowRect(&rect);
        return rect;
    }
    pFrame->GetClientRect(&rect);
    pFrame->ClientToScreen(&rect);
    return rect;
}

void CQelPFullScreenImpl::KeepAutoHideTaskbarEdges(CRect& rect, const CRect& rectMonitor) {
    static const struct {
        UINT uEdge;
        LONG CRect::*side;
        int nInwards;
    } edges[] = {
        {ABE_BOTTOM, &CRect::bottom, -kAutoHideTaskbarGap},
        {ABE_TOP, &CRect::top, kAutoHideTaskbarGap},
        {ABE_LEFT, &CRect::left, kAutoHideTaskbarGap},
        {ABE_RIGHT, &CRect::right, -kAutoHideTaskbarGap},
    };
    for (const auto& e : edges) {
        APPBARDATA abd = {};
        abd.cbSize = sizeof(abd);
        abd.uEdge = e.uEdge;
        abd.rc = rectMonitor;
        if (AppBarMessage(ABM_GETAUTOHIDEBAR, &abd) == 0) continue;
        APPBARDATA state = {};
        state.cbSize = sizeof(state);
        if (AppBarMessage(ABM_GETSTATE, &state) != ABS_AUTOHIDE) continue;
        rect.*(e.side) += e.nInwards;
    }
}

// ---- Switching ------------------------------------------------------------------------------

void CQelPFullScreenImpl::ShowFullScreen() {
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, m_pImpl != NULL ? m_pImpl->m_pFrame : NULL);
    if (pFrame != NULL) ShowFullScreen(pFrame);
}

void CQelPFullScreenImpl::ShowFullScreen(CFrameWnd* pFrame) {
    if (m_bFullScreen)
        RestoreState(pFrame);
    else
        EnterFullScreen(pFrame);
}

void CQelPFullScreenImpl::RedrawFrame(CFrameWnd* pFrame) const {
    pFrame->SetRedraw(TRUE);
    pFrame->RedrawWindow(NULL, NULL, kRedrawFlags);
}

void CQelPFullScreenImpl::EnterFullScreen(CFrameWnd* pFrame) {
    if (!IsEnabled() || pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return;
    m_bMenuBarWasVisible = FALSE;

    CQelPDockManager* pDockManager = m_pImpl->m_pDockManager;
    if (pDockManager != NULL && pDockManager->PanesHidden) return;
    if (IsMDIFrame(pFrame)) {
        CMDIChildWnd* pChild = static_cast<CMDIFrameWnd*>(pFrame)->MDIGetActive();
        if (pChild != NULL && pChild->GetActiveView() == NULL && !HostsTabbedDocumentPane(pChild)) return;
    }

    pFrame->GetWindowRect(&m_rectFramePrev);
    const CRect rectMonitor = MonitorRectOf(m_rectFramePrev);

    if (CQelPWorkspace* pWorkspace = GetWorkspace()) {
        m_strRegSection = pWorkspace->GetRegistryBase();
        m_bSwitchingState = TRUE;
        pWorkspace->SaveState(m_strRegSection, m_pImpl);
        m_bSwitchingState = FALSE;
    }

    CQelPMenuBar* pMenuBar = m_pImpl->m_pMenuBar;
    if (pMenuBar != NULL && pMenuBar->GetSafeHwnd() != NULL) m_bMenuBarWasVisible = pMenuBar->IsWindowVisible();

    pFrame->SetRedraw(FALSE);
    m_lstHiddenBars.RemoveAll();
    m_lstHiddenTabs.RemoveAll();
    m_lstAutoHidePanes.RemoveAll();
    m_lstAutoHideAlignments.RemoveAll();
    HideAllBars(pFrame);

    CRect rectTarget = GetFullScreenFrameRect(m_rectFramePrev, GetDocumentArea(pFrame), rectMonitor);
    if (m_bTaskbarCheck) KeepAutoHideTaskbarEdges(rectTarget, rectMonitor);
    m_rectFullScreenWindow = rectTarget;

    if (!CreateRestoreToolbar(pFrame, rectMonitor)) {
        pFrame->SetRedraw(TRUE);
        return;
    }

    m_bFullScreen = TRUE;
    pFrame->SetWindowPos(NULL, rectTarget.left, rectTarget.top, rectTarget.Width(), rectTarget.Height(), SWP_NOZORDER);

    if (m_bShowMenu && pMenuBar != NULL && pMenuBar->GetSafeHwnd() != NULL) {
        if (pMenuBar->CanFloat() && pDockManager != NULL) {
            pDockManager->AttachBarToDockSite(pMenuBar);
            if (IsMDIFrame(pFrame) && !m_bForceDock) pMenuBar->FloatControlBar(kHiddenFloatRect);
        }
        pMenuBar->ShowControlBar(TRUE, FALSE, TRUE);
    }

    RedrawFrame(pFrame);
    // An MDI frame fits its client window to what the docking layout left.
    if (CQelPMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pFrame)) pMDIFrame->AdjustClientArea();
}

BOOL CQelPFullScreenImpl::CreateRestoreToolbar(CFrameWnd* pFrame, const CRect& rectMonitor) {
    CQelFullScreenToolbar* pBar = new CQelFullScreenToolbar;
    if (!pBar->Create(pFrame, kRestoreToolbarStyle, AFX_IDW_TOOLBAR)) {
        delete pBar;
        return FALSE;
    }
    m_pwndFullScreenBar = pBar;

    CString strButton, strTitle;
    {
        CQelPLocalResource locRes;
        strButton.LoadString(IDS_QELP_FULLSCREEN_CLOSE);
        strTitle.LoadString(IDS_QELP_FULLSCREEN_TITLE);
    }
    pBar->InsertButton(CQelPToolbarButton(m_uiFullScreenID, -1, strButton, FALSE, TRUE));
    pBar->SetEnabledAlignment(0);
    pBar->SetWindowPos(NULL, kToolbarOffset, kToolbarOffset, kToolbarSize, kToolbarSize,
                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    pBar->SetWindowText(strTitle);
    FloatRestoreToolbar(pBar, GetToolbarFloatRect(rectMonitor));
    return TRUE;
}

BOOL CQelPFullScreenImpl::FloatRestoreToolbar(CQelFullScreenToolbar* pBar, const CRect& rectFloat) {
    return pBar->FloatControlBar(rectFloat, 0, true);
}

void CQelPFullScreenImpl::RememberVisibleBar(CWnd* pBar) {
    const HWND hwnd = pBar->GetSafeHwnd();
    // A bar that was hidden when the mode began stays hidden afterwards, also
    // when hiding the others showed it on the way (a tabbed pane left with one
    // tab hands its place to that pane and shows it).
    if (hwnd != NULL && (pBar->GetStyle() & WS_VISIBLE) && m_lstHiddenBars.Find(hwnd) == NULL &&
        m_lstHiddenAtEntry.Find(hwnd) == NULL)
        m_lstHiddenBars.AddTail(hwnd);
}

void CQelPFullScreenImpl::ShowBarsLeftHidden(CFrameWnd* pFrame) {
    BOOL bShown = FALSE;
    // The tabs hidden in their tabbed pane that the loaded state left hidden.
    while (!m_lstHiddenTabs.IsEmpty()) {
        const HWND hwnd = m_lstHiddenTabs.RemoveHead();
        CQelPDockingControlBar* pTab = DYNAMIC_DOWNCAST(CQelPDockingControlBar, CWnd::FromHandlePermanent(hwnd));
        if (pTab == NULL || !::IsWindow(hwnd)) continue;
        CQelPBaseTabbedBar* pTabbed = pTab->GetParentTabbedBar();
        CQelPBaseTabWnd* pTabWnd = pTabbed != NULL ? pTabbed->GetTabWindow() : NULL;
        int iTab = -1;
        for (int i = 0; pTabWnd != NULL && i < pTabWnd->GetTabsNum() && iTab < 0; i++)
            if (pTabWnd->GetTabWnd(i) == pTab) iTab = i;
        if (iTab >= 0 ? pTabWnd->IsTabVisible(iTab) : (pTab->GetStyle() & WS_VISIBLE) != 0) continue;
        pTab->ShowControlBar(TRUE, TRUE, FALSE);
        bShown = TRUE;
    }
    while (!m_lstHiddenBars.IsEmpty()) {
        const HWND hwnd = m_lstHiddenBars.RemoveHead();
        CQelPBaseControlBar* pBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, CWnd::FromHandlePermanent(hwnd));
        if (pBar == NULL || !::IsWindow(hwnd) || (pBar->GetStyle() & WS_VISIBLE)) continue;
        pBar->ShowControlBar(TRUE, TRUE, FALSE);
        bShown = TRUE;
    }
    if (bShown) pFrame->RecalcLayout();
}

BOOL CQelPFullScreenImpl::HideVisibleTabs(CQelPTabbedControlBar* pTabbed) {
    CQelPBaseTabWnd* pTabWnd = pTabbed != NULL ? pTabbed->GetTabWindow() : NULL;
    if (pTabWnd == NULL || pTabWnd->GetSafeHwnd() == NULL) return FALSE;
    const int nTabs = pTabWnd->GetTabsNum();
    CArray<CQelPBaseControlBar*, CQelPBaseControlBar*> visibleTabs;
    for (int i = 0; i < nTabs; i++) {
        if (!pTabWnd->IsTabVisible(i)) continue;
        if (CQelPBaseControlBar* pTab = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pTabWnd->GetTabWnd(i)))
            visibleTabs.Add(pTab);
    }
    if (pTabWnd->GetVisibleTabsNum() >= nTabs) return FALSE;
    for (INT_PTR i = 0; i < visibleTabs.GetSize(); i++) {
        if (m_lstHiddenTabs.Find(visibleTabs[i]->GetSafeHwnd()) == NULL)
            m_lstHiddenTabs.AddTail(visibleTabs[i]->GetSafeHwnd());
        visibleTabs[i]->ShowControlBar(FALSE, FALSE, FALSE);
    }
    return TRUE;
}

void CQelPFullScreenImpl::UnpinAutoHidePane(CQelPDockingControlBar* pPane) {
    m_lstAutoHidePanes.AddTail(pPane->GetSafeHwnd());
    m_lstAutoHideAlignments.AddTail(pPane->GetCurrentAlignment() & CBRS_ALIGN_ANY);
    pPane->SetAutoHideMode(FALSE, CBRS_ALIGN_ANY, NULL, TRUE);
}

void CQelPFullScreenImpl::PinAutoHidePanesAgain() {
    while (!m_lstAutoHidePanes.IsEmpty()) {
        const HWND hwnd = m_lstAutoHidePanes.RemoveHead();
        const DWORD dwAlignment = m_lstAutoHideAlignments.RemoveHead();
        // The pane is not shown again as a plain pane afterwards.
        if (POSITION posHidden = m_lstHiddenBars.Find(hwnd)) m_lstHiddenBars.RemoveAt(posHidden);
        CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, CWnd::FromHandlePermanent(hwnd));
        if (pPane == NULL || !::IsWindow(hwnd) || pPane->IsAutoHideMode()) continue;
        if (pPane->GetParentMiniFrame(TRUE) != NULL || pPane->GetDefaultSlider() == NULL)
            pPane->DockToFrameWindow(dwAlignment);
        pPane->SetAutoHideMode(TRUE, dwAlignment, NULL, FALSE);
    }
    m_lstAutoHideAlignments.RemoveAll();
}

void CQelPFullScreenImpl::HidePane(CQelPDockingControlBar* pPane) {
    if (pPane->IsAutoHideMode()) UnpinAutoHidePane(pPane);
    if (CQelPBaseTabbedBar* pTabbed = pPane->GetParentTabbedBar()) {
        // A tab leaves its tabbed pane on its own (an emptied tabbed pane
        // goes); it comes back with the reloaded state, else it is shown
        // again where that state put it.
        if (IsTabShown(pPane) && m_lstHiddenTabs.Find(pPane->GetSafeHwnd()) == NULL)
            m_lstHiddenTabs.AddTail(pPane->GetSafeHwnd());
        // It floats where the other panes float: a tab floats out of its
        // pane at its recent floating rectangle.
        pPane->m_recentDockInfo.m_rectRecentFloatingRect = kHiddenFloatRect;
        pTabbed->FloatTab(pPane, TRUE);
    } else {
        RememberVisibleBar(pPane);
    }
    // A tab that could not leave its pane is only hidden in it.
    if (pPane->GetParentTabbedBar() == NULL && pPane->CanFloat()) pPane->FloatControlBar(kHiddenFloatRect, 0, false);
    pPane->ShowControlBar(FALSE, FALSE, FALSE);
}

void CQelPFullScreenImpl::HideAllBars(CFrameWnd* pFrame) {
    CQelPDockManager* pDockManager = m_pImpl != NULL ? m_pImpl->m_pDockManager : NULL;
    if (pDockManager == NULL || pFrame == NULL) return;

    // Every bar of the frame, the auto-hidden panes and the panes in tabs
    // included. Hiding changes what the dock manager lists (tabs leave their
    // panes, emptied tabbed panes go, panes float): the bars are taken by
    // window first and looked up again one by one.
    CObList lstBars;
    pDockManager->CollectBars(lstBars, TRUE, NULL, TRUE);
    CList<HWND, HWND> lstWindows;
    m_lstHiddenAtEntry.RemoveAll();
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CQelPBaseControlBar* pBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, lstBars.GetNext(pos));
        if (pBar == NULL || pBar->GetSafeHwnd() == NULL) continue;
        lstWindows.AddTail(pBar->GetSafeHwnd());
        if (!pBar->IsVisible()) m_lstHiddenAtEntry.AddTail(pBar->GetSafeHwnd());
    }
    for (POSITION pos = lstWindows.GetHeadPosition(); pos != NULL;) {
        const HWND hwnd = lstWindows.GetNext(pos);
        CQelPBaseControlBar* pBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, CWnd::FromHandlePermanent(hwnd));
        if (pBar == NULL || !::IsWindow(hwnd)) continue;
        if (pBar->IsKindOf(RUNTIME_CLASS(CQelPAutoHideDockBar)) || pBar->IsKindOf(RUNTIME_CLASS(CQelPAutoHideToolBar)))
            continue;
        if (CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pBar)) {
            if (pPane->IsTabbedDocument()) continue;
            // A tabbed pane that already hides a tab hides the others too;
            // its tabs then leave it as every other pane does.
            if (HideVisibleTabs(DYNAMIC_DOWNCAST(CQelPTabbedControlBar, pPane))) continue;
            HidePane(pPane);
            continue;
        }
        RememberVisibleBar(pBar);
        pBar->ShowControlBar(FALSE, FALSE, FALSE);
    }

    const CObList& lstToolbars = CQelPToolBar::GetAllToolbars();
    for (POSITION pos = lstToolbars.GetHeadPosition(); pos != NULL;) {
        CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, lstToolbars.GetNext(pos));
        if (pBar == NULL || pBar->GetSafeHwnd() == NULL) continue;
        if (CWnd::FromHandlePermanent(pBar->GetSafeHwnd()) != pBar || !IsBarOfFrameOrDockSite(pBar, pFrame)) continue;
        if (pBar->IsKindOf(RUNTIME_CLASS(CQelPDropDownToolBar))) continue;
        if (pBar->IsKindOf(RUNTIME_CLASS(CQelPMenuBar))) {
            RememberVisibleBar(pBar);
            if (pBar->CanFloat()) pBar->FloatControlBar(kMenuBarHiddenRect, 0, false);
            pBar->ShowControlBar(FALSE, FALSE, FALSE);
            continue;
        }
        CWnd* pParent = pBar->GetParent();
        if (pParent != NULL &&
            (pParent->IsKindOf(RUNTIME_CLASS(CQelPDockBar)) || pParent->IsKindOf(RUNTIME_CLASS(CQelPMiniFrameWnd)))) {
            RememberVisibleBar(pBar);
            if (pBar->CanFloat()) pBar->FloatControlBar(kHiddenFloatRect, 0, false);
            pBar->ShowControlBar(FALSE, FALSE, FALSE);
        }
    }
}

void CQelPFullScreenImpl::RestoreState(CFrameWnd* pFrame) {
    if (!IsEnabled() || pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return;
    // Outside full-screen mode there is no rectangle from before to go back
    // to: moving there would put the frame at an empty rectangle.
    if (!m_bFullScreen) return;

    if (m_pwndFullScreenBar != NULL) {
        CQelPMiniFrameWnd* pMiniFrame = m_pwndFullScreenBar->GetParentMiniFrame(TRUE);
        if (pMiniFrame != NULL && pMiniFrame->GetSafeHwnd() != NULL)
            pMiniFrame->DestroyWindow();
        else if (m_pwndFullScreenBar->GetSafeHwnd() != NULL)
            m_pwndFullScreenBar->DestroyWindow();
        delete m_pwndFullScreenBar;
        m_pwndFullScreenBar = NULL;
    }
    m_bFullScreen = FALSE;

    pFrame->SetWindowPos(NULL, m_rectFramePrev.left, m_rectFramePrev.top, m_rectFramePrev.Width(),
                         m_rectFramePrev.Height(), SWP_NOZORDER);
    pFrame->SetRedraw(FALSE);
    if (CQelPWorkspace* pWorkspace = GetWorkspace()) {
        pWorkspace->m_bLoadUserToolbars = FALSE;
        m_bSwitchingState = TRUE;
        pWorkspace->LoadState(m_strRegSection, m_pImpl);
        m_bSwitchingState = FALSE;
    }
    PinAutoHidePanesAgain();
    ShowBarsLeftHidden(pFrame);
    RedrawFrame(pFrame);

    CQelPMenuBar* pMenuBar = m_pImpl->m_pMenuBar;
    if (pMenuBar != NULL && pMenuBar->GetSafeHwnd() != NULL) {
        if (!m_bShowMenu && m_bMenuBarWasVisible) {
            pMenuBar->ShowControlBar(TRUE, FALSE, FALSE);
            if (pMenuBar->IsFloating()) pFrame->SetFocus();
        }
        if (pMenuBar->CanRemainHidden()) pMenuBar->ShowControlBar(FALSE, FALSE, FALSE);
    }
    m_pImpl->UpdateCaption();
    m_pImpl->UpdateShadow(::GetActiveWindow() == pFrame->GetSafeHwnd());
}

void CQelPFullScreenImpl::OnGetMinMaxInfo(MINMAXINFO* lpMMI) const {
    if (lpMMI == NULL) return;
    const CSize size = m_rectFullScreenWindow.Size();
    lpMMI->ptMaxSize.x = lpMMI->ptMaxTrackSize.x = size.cx;
    lpMMI->ptMaxSize.y = lpMMI->ptMaxTrackSize.y = size.cy;
    lpMMI->ptMaxPosition = m_rectFullScreenWindow.TopLeft();
}

void CQelPFullScreenImpl::OnGetChildMinMaxInfo(MINMAXINFO* lpMMI) const {
    if (lpMMI == NULL || !m_bFullScreen) return;
    const CSize size = m_rectFullScreenWindow.Size();
    lpMMI->ptMaxTrackSize.x = std::max<LONG>(lpMMI->ptMaxTrackSize.x, size.cx);
    lpMMI->ptMaxTrackSize.y = std::max<LONG>(lpMMI->ptMaxTrackSize.y, size.cy);
}
