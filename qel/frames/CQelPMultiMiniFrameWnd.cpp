// The floating frame of several panes (see the header).
#include <algorithm>
#include <cstdint>

#include "CQelPBarContainer.h"
#include "CQelPBaseTabWnd.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPSlider.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_SERIAL(CQelPMultiMiniFrameWnd, CQelPMiniFrameWnd, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CQelPMultiMiniFrameWnd, CQelPMiniFrameWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SIZING()
    ON_WM_GETMINMAXINFO()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETFOCUS()
    ON_REGISTERED_MESSAGE(QelPMSG_CHECKEMPTYMINIFRAME, &CQelPMultiMiniFrameWnd::OnCheckEmptyMiniFrame)
    ON_REGISTERED_MESSAGE(QelM_CHANGEVISUALMANAGER, &CQelPMultiMiniFrameWnd::OnChangeVisualManager)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CQelPMultiMiniFrameWnd::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

namespace {
CQelPDockingControlBar* PaneOf(HWND hwnd) {
    return DYNAMIC_DOWNCAST(CQelPDockingControlBar, CWnd::FromHandlePermanent(hwnd));
}
}  // namespace

CQelPMultiMiniFrameWnd::CQelPMultiMiniFrameWnd() : m_hWndLastFocused(NULL) { m_bIsToolbarFrame = FALSE; }

CQelPMultiMiniFrameWnd::~CQelPMultiMiniFrameWnd() {}

int CQelPMultiMiniFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPMiniFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    m_barContainerManager.Create(this, NULL, NULL);
    return 0;
}

// ---- Panes ------------------------------------------------------------------------------------------

int CQelPMultiMiniFrameWnd::HasBar() const { return (int)m_barContainerManager.ControlBars.GetCount(); }

int CQelPMultiMiniFrameWnd::IsBarVisible() const { return m_barContainerManager.GetVisibleBarCount(); }

CQelPBaseControlBar* CQelPMultiMiniFrameWnd::GetControlBar() const {
    if (CQelPBaseControlBar* pBar = CQelPMiniFrameWnd::GetControlBar()) return pBar;
    if (CQelPBaseControlBar* pBar = m_barContainerManager.GetFirstVisibleBar()) return pBar;
    return m_barContainerManager.GetFirstBar();
}

CQelPBaseControlBar* CQelPMultiMiniFrameWnd::GetFirstVisibleBar() const {
    return m_barContainerManager.GetFirstVisibleBar();
}

CString CQelPMultiMiniFrameWnd::GetCaptionText() {
    CString str;
    if (m_barContainerManager.GetVisibleBarCount() == 1) {
        if (CQelPBaseControlBar* pBar = GetFirstVisibleBar()) pBar->GetWindowText(str);
        return str;
    }
    if (CWinApp* pApp = AfxGetApp()) str = pApp->m_pszAppName;
    return str;
}

BOOL CQelPMultiMiniFrameWnd::CanBeDockedToBar(const CQelPDockingControlBar* pTarget) const {
    if (pTarget == NULL) return FALSE;
    for (POSITION pos = m_barContainerManager.ControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pBar = (CQelPDockingControlBar*)m_barContainerManager.ControlBars.GetNext(pos);
        if (pTarget->CanAcceptBar(pBar) && pBar->CanAcceptBar(pTarget)) return TRUE;
    }
    return FALSE;
}

BOOL CQelPMultiMiniFrameWnd::CanBeAttached() const { return m_barContainerManager.CanBeAttached(); }

void CQelPMultiMiniFrameWnd::AddControlBar(CQelPBaseControlBar* pBar) {
    CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pBar);
    if (pPane != NULL && m_barContainerManager.ControlBars.IsEmpty()) {
        m_barContainerManager.AddControlBar(pPane);
        CQelPMiniFrameWnd::AddControlBar(pBar);
    }
    OnSetRollUpTimer();
}

void CQelPMultiMiniFrameWnd::RemoveControlBar(CQelPBaseControlBar* pBar, BOOL bDestroy, BOOL) {
    if (CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pBar)) {
        m_barContainerManager.RemoveControlBarFromContainer(pPane);
        if (m_barContainerManager.ControlBars.IsEmpty()) {
            CQelPMiniFrameWnd::RemoveControlBar(pBar, FALSE, FALSE);
        } else {
            CQelPMiniFrameWnd::ReplaceControlBar(pBar, m_barContainerManager.GetFirstBar());
        }
    }
    if (bDestroy && m_barContainerManager.ControlBars.IsEmpty()) {
        PostMessage(QelPMSG_CHECKEMPTYMINIFRAME);
        StopRollUpTimer();
        return;
    }
    if (CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pBar))
        if (pPane->GetSafeHwnd() != NULL) pPane->EnableGripper(TRUE);
    if (GetSafeHwnd() == NULL) return;
    UpdateGrippers();
    AdjustLayout();
    SendMessage(WM_NCPAINT);
    OnKillRollUpTimer();
}

void CQelPMultiMiniFrameWnd::ReplaceControlBar(CQelPBaseControlBar* pBarOrg, CQelPBaseControlBar* pBarReplaceWith) {
    m_barContainerManager.ReplaceControlBar(DYNAMIC_DOWNCAST(CQelPDockingControlBar, pBarOrg),
                                            DYNAMIC_DOWNCAST(CQelPDockingControlBar, pBarReplaceWith));
    OnSetRollUpTimer();
}

void CQelPMultiMiniFrameWnd::UpdateGrippers() {
    if (GetSafeHwnd() == NULL || !IsWindowVisible()) return;
    if (m_barContainerManager.GetVisibleBarCount() == 1) {
        if (CQelPDockingControlBar* pPane = m_barContainerManager.GetFirstVisibleBar()) pPane->EnableGripper(FALSE);
    } else {
        m_barContainerManager.EnableGrippers(TRUE);
    }
}

void CQelPMultiMiniFrameWnd::CollectVisibleBars(CList<HWND, HWND>& lstBars) const {
    for (POSITION pos = m_barContainerManager.ControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pBar = (CQelPDockingControlBar*)m_barContainerManager.ControlBars.GetNext(pos);
        if (pBar->GetSafeHwnd() != NULL && pBar->IsWindowVisible()) lstBars.AddTail(pBar->GetSafeHwnd());
    }
}

BOOL CQelPMultiMiniFrameWnd::AnyVisiblePaneRollsUp() const {
    for (POSITION pos = m_barContainerManager.ControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pBar = (CQelPDockingControlBar*)m_barContainerManager.ControlBars.GetNext(pos);
        if (pBar->GetSafeHwnd() != NULL && pBar->IsWindowVisible() && (pBar->GetControlBarStyle() & 0x10)) return TRUE;
    }
    return FALSE;
}

void CQelPMultiMiniFrameWnd::OnSetRollUpTimer() {
    if (!AnyVisiblePaneRollsUp()) return;
    StartRollUpTimer();
    if (!(GetCaptionButtonFlags() & QelMFB_PIN)) SetCaptionButtons(GetCaptionButtonFlags() | QelMFB_PIN);
}

void CQelPMultiMiniFrameWnd::OnKillRollUpTimer() {
    if (AnyVisiblePaneRollsUp()) return;
    StopRollUpTimer();
    if (GetCaptionButtonFlags() & QelMFB_PIN) SetCaptionButtons(GetCaptionButtonFlags() & ~QelMFB_PIN);
}

void CQelPMultiMiniFrameWnd::ShowControlBar(CQelPDockingControlBar* pBar, BOOL bShow) {
    m_barContainerManager.OnShowControlBar(pBar, bShow);
    if (bShow) {
        ShowWindow(SW_SHOWNOACTIVATE);
        OnSetRollUpTimer();
    } else if (m_barContainerManager.GetVisibleBarCount() == 0) {
        ShowWindow(SW_HIDE);
        OnKillRollUpTimer();
    }
    UpdateGrippers();
    AdjustLayout();
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CQelPMultiMiniFrameWnd::RefreshPaneFrames() {
    for (POSITION pos = m_barContainerManager.ControlBars.GetHeadPosition(); pos != NULL;) {
        CWnd* pBar = (CWnd*)m_barContainerManager.ControlBars.GetNext(pos);
        if (pBar->GetSafeHwnd() != NULL)
            pBar->SetWindowPos(NULL, 0, 0, 0, 0,
                               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
}

void CQelPMultiMiniFrameWnd::RemoveNonValidBars() { m_barContainerManager.RemoveInvalidBars(); }

BOOL CQelPMultiMiniFrameWnd::ClearMaximizedPanes() {
    BOOL bCleared = FALSE;
    for (POSITION pos = m_barContainerManager.ControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pBar = (CQelPDockingControlBar*)m_barContainerManager.ControlBars.GetNext(pos);
        if (pBar->ClearMaximized()) bCleared = TRUE;
        // The panes on a tabbed pane's tabs were in the frame as well.
        CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pBar);
        CQelPBaseTabWnd* pTabWnd = pTabbed != NULL ? pTabbed->GetTabWindow() : NULL;
        for (int i = 0; pTabWnd != NULL && i < pTabWnd->GetTabsNum(); i++) {
            CQelPControlBar* pTab = DYNAMIC_DOWNCAST(CQelPControlBar, pTabWnd->GetTabWnd(i));
            if (pTab != NULL && pTab->ClearMaximized()) bCleared = TRUE;
        }
    }
    return bCleared;
}

BOOL CQelPMultiMiniFrameWnd::RegisterBar(CQelPDockingControlBar* pBar) {
    RegisterBarId(pBar, TRUE);
    return TRUE;
}

void CQelPMultiMiniFrameWnd::StoreRecentDockInfo(CQelPDockingControlBar* pBar) {
    BOOL bLeft = FALSE;
    CQelPBarContainer* pNode = m_barContainerManager.FindContainer(pBar, bLeft);
    if (pBar != NULL) pBar->m_recentDockInfo.StoreDockInfo(pNode);
}

void CQelPMultiMiniFrameWnd::StoreRecentTabInfo(CQelPDockingControlBar* pBar, CQelPDockingControlBar* pTabbedBar) {
    if (pBar == NULL || pTabbedBar == NULL) return;
    BOOL bLeft = FALSE;
    CQelPBarContainer* pNode = m_barContainerManager.FindContainer(pTabbedBar, bLeft);
    pBar->m_recentDockInfo.StoreDockInfo(pNode, pTabbedBar);
}

void CQelPMultiMiniFrameWnd::StoreRecentRect() {
    if (IsMaximized())
        m_rectRecentFloatingRect = m_rectRestore;
    else
        GetWindowRect(&m_rectRecentFloatingRect);
    for (POSITION pos = m_barContainerManager.ControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pBar = (CQelPDockingControlBar*)m_barContainerManager.ControlBars.GetNext(pos);
        if (pBar->GetSafeHwnd() != NULL && pBar->IsWindowVisible())
            pBar->m_recentDockInfo.m_rectRecentFloatingRect = m_rectRecentFloatingRect;
    }
}

void CQelPMultiMiniFrameWnd::HideMiniFrame() {
    if (!CanClose()) return;
    ShowWindow(SW_HIDE);
    m_barContainerManager.HideAll();
}

void CQelPMultiMiniFrameWnd::ConvertToTabbedDocument() {
    CList<HWND, HWND> lstBars;
    CollectVisibleBars(lstBars);
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;)
        if (CQelPDockingControlBar* pBar = PaneOf(lstBars.GetNext(pos))) pBar->ConvertToTabbedDocument();
    PostMessage(QelPMSG_CHECKEMPTYMINIFRAME);
}

// ---- Layout ------------------------------------------------------------------------------------------

void CQelPMultiMiniFrameWnd::AdjustLayout() {
    if (GetSafeHwnd() == NULL) return;
    CRect rectClient;
    GetClientRect(&rectClient);
    HDWP hdwp = ::BeginDeferWindowPos(20);
    m_barContainerManager.ResizeBarContainers(rectClient, hdwp);
    if (hdwp != NULL) ::EndDeferWindowPos(hdwp);
    if (CQelPControlBar::RespectMinSize) {
        // The tree kept its panes' minimum sizes: the frame grows to hold it.
        CSize sizeMin;
        m_barContainerManager.GetMinSize(sizeMin);
        GrowToClient(CSize(std::max((int)rectClient.Width(), (int)sizeMin.cx),
                           std::max((int)rectClient.Height(), (int)sizeMin.cy)));
    }
}

void CQelPMultiMiniFrameWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    AdjustLayout();
    ArrangeCaptionButtons();
    SendMessage(WM_NCPAINT);
}

void CQelPMultiMiniFrameWnd::OnSizing(UINT fwSide, LPRECT pRect) { CWnd::OnSizing(fwSide, pRect); }

void CQelPMultiMiniFrameWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    CSize sizeMin(0, 0);
    m_barContainerManager.GetMinSize(sizeMin);
    CalcMinSize(sizeMin, lpMMI);
}

void CQelPMultiMiniFrameWnd::CalcExpectedDockedRect(CWnd* pWndToDock, CPoint ptMouse, CRect& rectResult, BOOL& bDrawTab,
                                                    CQelPDockingControlBar** ppTargetBar) {
    rectResult.SetRectEmpty();
    bDrawTab = FALSE;
    if (ppTargetBar != NULL) *ppTargetBar = NULL;
    if (IsRolledUp()) return;
    DWORD dwAlignment = 0;
    CQelPDockingControlBar* pTarget = NULL;
    g_QelGlobalUtils.GetDockingTargetRect(&m_barContainerManager, pWndToDock, ptMouse, rectResult, dwAlignment, pTarget,
                                          bDrawTab);
    if (ppTargetBar != NULL) *ppTargetBar = pTarget;
}

CQelPBaseControlBar* CQelPMultiMiniFrameWnd::ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bCheckVisible) {
    if (bCheckVisible && !IsWindowVisible()) return NULL;
    BOOL bTabArea = FALSE, bCaption = FALSE;
    return m_barContainerManager.ControlBarFromPoint(point, nSensitivity, TRUE, bTabArea, bCaption);
}

// ---- Messages ------------------------------------------------------------------------------------------

void CQelPMultiMiniFrameWnd::OnLButtonDblClk(UINT nFlags, CPoint point) {
    CQelPDockManager* pManager = GetDockManager();
    if (pManager == NULL || !(pManager->MaximizeFloatingFrames && pManager->MaximizeOnDoubleClick)) {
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

void CQelPMultiMiniFrameWnd::OnSetFocus(CWnd*) {
    CQelPDockingControlBar* pLast = PaneOf(m_hWndLastFocused);
    if (pLast != NULL && m_barContainerManager.ListsBar(pLast)) {
        pLast->SetFocus();
    } else if (CQelPBaseControlBar* pBar = GetFirstVisibleBar()) {
        if (pBar->CanFocus()) pBar->SetFocus();
    }
    if (CWnd* pOwner = GetOwnerFrame())
        if (pOwner->GetSafeHwnd() != NULL)
            ::SetWindowPos(pOwner->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

LRESULT CQelPMultiMiniFrameWnd::OnChangeVisualManager(WPARAM wParam, LPARAM lParam) {
    CQelPMiniFrameWnd::OnChangeVisualManager(wParam, lParam);
    for (POSITION pos = m_barContainerManager.ControlBars.GetHeadPosition(); pos != NULL;) {
        CWnd* pBar = (CWnd*)m_barContainerManager.ControlBars.GetNext(pos);
        if (pBar->GetSafeHwnd() != NULL)
            pBar->SendMessageToDescendants(QelM_CHANGEVISUALMANAGER, wParam, lParam, TRUE, FALSE);
    }
    return 0;
}

LRESULT CQelPMultiMiniFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
    return CQelPMiniFrameWnd::OnIdleUpdateCmdUI(wParam, 0);
}

LRESULT CQelPMultiMiniFrameWnd::OnCheckEmptyMiniFrame(WPARAM, LPARAM) {
    m_barContainerManager.RemoveInvalidBars();
    if (m_barContainerManager.RootContainer != NULL) m_barContainerManager.RootContainer->CollapseEmptyNodes();
    // A frame without panes goes once no pane's recent place names one of
    // its nodes. While one does, the frame only hides: a docked pane sent
    // back by a double click returns into its old place here and shows the
    // frame again, and the last record to let go of the nodes checks the
    // frame once more. A frame that holds only hidden panes hides too.
    const BOOL bGone = m_barContainerManager.ControlBars.IsEmpty() && m_barContainerManager.GetRefCountTotal() == 0;
    if (bGone || m_barContainerManager.GetVisibleBarCount() == 0) {
        // The drag of the frame ends.
        if (m_bCaptured)
            EndDragCapture();
        else if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
    }
    if (bGone) {
        DestroyWindow();
        return 0;
    }
    if (m_barContainerManager.GetVisibleBarCount() == 0) ShowWindow(SW_HIDE);
    return 0;
}

// ---- Docking --------------------------------------------------------------------------------------------

CQelPDockingControlBar* CQelPMultiMiniFrameWnd::DockControlBarStandard(BOOL& bWasDocked) {
    if (!CanDockAtCursor()) return NULL;
    CList<HWND, HWND> lstBars;
    CollectVisibleBars(lstBars);
    const BOOL bTab = GetDragFrameImpl().m_bDockedAsTab;
    CQelPBaseControlBar* pTarget = GetDragFrameImpl().m_pFinalTarget;
    HWND hwndFocus = ::GetFocus();
    CPoint pt;
    ::GetCursorPos(&pt);
    CQelPDockManager* pManager = GetDockManager();
    CQelPMultiMiniFrameWnd* pOther =
        pManager != NULL ? DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pManager->FindMiniFrameAtPoint(pt, this, TRUE))
                         : NULL;
    if (pOther != NULL)
        bWasDocked = !pOther->DockFrame(this, 5);
    else
        bWasDocked = !SetPreDockState(bTab ? 2 : 1, pTarget, 5);
    if (hwndFocus != NULL && ::IsWindow(hwndFocus)) ::SetFocus(hwndFocus);
    if (bWasDocked) {
        for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
            CQelPDockingControlBar* pBar = PaneOf(lstBars.GetNext(pos));
            if (pBar != NULL) pBar->OnAfterDock(pBar, NULL, 5);
        }
    }
    return NULL;
}

BOOL CQelPMultiMiniFrameWnd::DockFrame(CQelPMultiMiniFrameWnd* pDockedFrame, int nDockMethod) {
    if (pDockedFrame == NULL) return TRUE;
    CQelPBaseControlBar* pFirst = pDockedFrame->GetFirstVisibleBar();
    if (pFirst == NULL || !(pFirst->GetEnabledAlignment() & CBRS_ALIGN_ANY)) return TRUE;
    CQelPDockingControlBar* pTarget = NULL;
    DWORD dwAlignment = CBRS_ALIGN_LEFT;
    BOOL bTabArea = FALSE, bCaption = FALSE;
    if (nDockMethod == 1 || nDockMethod == 5) {
        CPoint pt;
        ::GetCursorPos(&pt);
        if (!g_QelGlobalUtils.FindDockTarget(&m_barContainerManager, pt, pTarget, dwAlignment, bTabArea, bCaption))
            return TRUE;
        if (pTarget == NULL || (dwAlignment == 0 && !bTabArea && !bCaption)) return TRUE;
    }
    if (pTarget == NULL) return TRUE;
    CWnd* pDragged = pFirst;
    if (bTabArea || bCaption) {
        // Over a tab area or a caption the frame's panes join the target as
        // tabs; a tabbed pane hands its tabs over and goes, so its first
        // visible tab carries the drag on.
        if (CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pFirst)) {
            int nTab = -1;
            pDragged = pTabbed->GetFirstVisibleTab(nTab) ? pTabbed->GetTabPane(nTab) : NULL;
        }
        if (!m_barContainerManager.AddContainerManagerAsTabs(pTarget, pDockedFrame->m_barContainerManager)) return TRUE;
    } else {
        CList<HWND, HWND> lstBars;
        pDockedFrame->CollectVisibleBars(lstBars);
        if (!m_barContainerManager.AddContainerManagerNextToBar(pTarget, dwAlignment,
                                                                pDockedFrame->m_barContainerManager, TRUE))
            return TRUE;
        for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
            CQelPDockingControlBar* pBar = PaneOf(lstBars.GetNext(pos));
            if (pBar == NULL) continue;
            pDockedFrame->RegisterBarId(pBar, FALSE);
            RegisterBarId(pBar, TRUE);
        }
    }
    const HWND hwndDragged = pDragged->GetSafeHwnd();
    HWND hwndSource = pDockedFrame->GetSafeHwnd();
    pDockedFrame->SendMessage(QelPMSG_CHECKEMPTYMINIFRAME);
    if (::IsWindow(hwndSource)) {
        const CRect rect = pDockedFrame->GetRecentFloatingRect();
        pDockedFrame->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                                   SWP_NOZORDER | SWP_NOACTIVATE);
    }
    AdjustLayout();
    UpdateGrippers();
    if (nDockMethod == 1 && pDragged != NULL && ::IsWindow(hwndDragged)) {
        // The drag goes on in the pane's new place.
        if (CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, pDragged)) {
            pBar->EnterDragMode(FALSE);
        } else {
            CPoint ptCursor;
            ::GetCursorPos(&ptCursor);
            pDragged->ScreenToClient(&ptCursor);
            pDragged->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptCursor.x, ptCursor.y));
        }
    }
    OnSetRollUpTimer();
    return FALSE;
}

BOOL CQelPMultiMiniFrameWnd::DockBarAtCursor(CQelPDockingControlBar* pBar) {
    if (pBar == NULL) return TRUE;
    CPoint pt;
    ::GetCursorPos(&pt);
    CQelPDockingControlBar* pTarget = NULL;
    DWORD dwAlignment = 0;
    BOOL bTabArea = FALSE, bCaption = FALSE;
    if (!g_QelGlobalUtils.FindDockTarget(&m_barContainerManager, pt, pTarget, dwAlignment, bTabArea, bCaption) ||
        pTarget == NULL || dwAlignment == 0)
        return TRUE;
    pBar->UndockControlBar(TRUE);
    if (CQelPMiniFrameWnd* pOld = pBar->GetParentMiniFrame(TRUE))
        if (pOld != this) pOld->RemoveControlBar(pBar, FALSE, FALSE);
    pBar->SetParent(this);
    if (!m_barContainerManager.InsertControlBar(pBar, pTarget, dwAlignment)) {
        // The tree did not take the pane: rather than stand in this frame
        // with nothing laying it out, it floats in a frame of its own.
        CRect rect;
        pBar->GetWindowRect(&rect);
        if (CWnd* pSite = pBar->GetDockSiteFrameWnd()) pBar->SetParent(pSite);
        pBar->FloatControlBar(rect, 3, true);
        AdjustLayout();
        OnSetRollUpTimer();
        return TRUE;
    }
    RegisterBarId(pBar, TRUE);
    UpdateGrippers();
    AdjustLayout();
    SendMessage(WM_NCPAINT);
    OnSetRollUpTimer();
    if (pBar->CanFocus()) pBar->SetFocus();
    AdjustLayout();
    return FALSE;
}

void CQelPMultiMiniFrameWnd::AddBarAtRecentNode(CQelPDockingControlBar* pBar, CQelPBarContainer* pNode,
                                                BOOL bFitAlone) {
    pBar->SetParent(this);
    RegisterBarId(pBar, TRUE);
    CQelPDockingControlBar* pResult = m_barContainerManager.AddControlBarToRecentContainer(pBar, pNode);
    if (CQelPMiniFrameWnd::GetControlBar() == NULL) CQelPMiniFrameWnd::AddControlBar(pBar);
    if (bFitAlone && m_barContainerManager.GetVisibleBarCount() == 1 &&
        m_barContainerManager.GetFirstVisibleBar() == pBar) {
        const CRect rect = GetRecentFloatingRect();
        SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (pResult != NULL) ShowControlBar(pResult, TRUE);
    OnSetRollUpTimer();
}

BOOL CQelPMultiMiniFrameWnd::AddRecentControlBar(CQelPDockingControlBar* pBar) {
    if (pBar == NULL) return FALSE;
    if (CQelPBarContainer* pNode = pBar->m_recentDockInfo.GetRecentContainer(FALSE)) {
        AddBarAtRecentNode(pBar, pNode, TRUE);
        return TRUE;
    }

    // The node of the tabbed pane the pane was a tab of in this frame.
    CQelPBarContainer* pTabNode = pBar->m_recentDockInfo.GetRecentTabbedBar(FALSE);
    if (pTabNode == NULL || m_barContainerManager.RootContainer == NULL ||
        m_barContainerManager.RootContainer->FindContainer(pTabNode, 3) == NULL)
        return FALSE;
    CQelPDockingControlBar* pTabbed = pBar->m_recentDockInfo.GetRecentTabbedPane(FALSE);
    if (pTabbed != NULL && pTabbed != pBar) {
        // Back as a tab of that pane (a plain pane standing there gets a
        // tabbed pane in its place).
        CQelPDockingControlBar* pHolder = NULL;
        if (pBar->AttachToTabWnd(pTabbed, 2, TRUE, &pHolder) != NULL) {
            RegisterBarId(pBar, TRUE);
            if (pHolder != NULL) ShowControlBar(pHolder, TRUE);
            pBar->ShowControlBar(TRUE, FALSE, TRUE);
            AdjustLayout();
            OnSetRollUpTimer();
            return TRUE;
        }
        // A pane that pane did not take stays out of this frame.
        return FALSE;
    }
    // Nothing stands there any more: the pane takes the tabbed pane's side.
    AddBarAtRecentNode(pBar, pTabNode, FALSE);
    return TRUE;
}

BOOL CQelPMultiMiniFrameWnd::DockBarToRecentPos(CQelPDockingControlBar* pBar) {
    if (pBar == NULL) return FALSE;
    RegisterBarId(pBar, FALSE);
    return pBar->DockControlBar(NULL, NULL, 2);
}

BOOL CQelPMultiMiniFrameWnd::SetPreDockState(int nState, CQelPBaseControlBar* pTarget, int nDockMethod) {
    CQelPDockingControlBar* pTargetPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pTarget);
    if (nState == 0 || (nState == 2 && (pTargetPane == NULL || !pTargetPane->CanBeAttached()))) return TRUE;
    CQelPDockManager* pManager = GetDockManager();
    if (pManager == NULL) return TRUE;

    CList<HWND, HWND> lstBars;
    CollectVisibleBars(lstBars);
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;)
        if (CQelPDockingControlBar* pBar = PaneOf(lstBars.GetNext(pos))) pBar->StoreRecentDockInfo();

    CQelPDockingControlBar* pFirst = m_barContainerManager.GetFirstBar();
    if (pTargetPane != NULL) {
        if (pFirst == NULL || !pTargetPane->CanAcceptBar(pFirst) || !pFirst->CanAcceptBar(pTargetPane)) return TRUE;
        if (m_barContainerManager.ControlBars.GetCount() == 1 && !pFirst->IsWindowVisible() &&
            (pFirst->GetDockingMode() & QelDockOutline))
            pFirst->ModifyStyle(0, WS_VISIBLE);
        if (nState == 2) {
            for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
                CQelPDockingControlBar* pBar = PaneOf(lstBars.GetNext(pos));
                if (pBar == NULL) continue;
                RegisterBarId(pBar, FALSE);
                pBar->AttachToTabWnd(pTargetPane, nDockMethod, TRUE);
            }
            ShowWindow(SW_HIDE);
            const CRect rect = GetRecentFloatingRect();
            SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
            if (IsDragging() && ::GetCapture() == m_hWnd) ::ReleaseCapture();
            SendMessage(QelPMSG_CHECKEMPTYMINIFRAME);
            return FALSE;
        }
        // The group goes on the side of the target under the cursor.
        CPoint pt;
        ::GetCursorPos(&pt);
        DWORD dwSide = 0;
        if (!g_QelGlobalUtils.GetDockAlignmentAtPoint(pt, pTargetPane, CQelPDockManager::DockSensitivity, NULL, FALSE,
                                                      dwSide, CBRS_ALIGN_ANY, NULL))
            return TRUE;
        if (!pTargetPane->MergeContainerAt(m_barContainerManager, dwSide)) return TRUE;
    } else {
        CPoint pt;
        ::GetCursorPos(&pt);
        DWORD dwAlignment = 0;
        BOOL bOuter = FALSE;
        if (!pManager->IsPointNearDockSite(pt, dwAlignment, bOuter)) return TRUE;
        CFrameWnd* pSite = pManager->GetDockSiteFrameWnd();
        CQelPSlider* pSlider = CQelPDockingControlBar::CreateDefaultSlider(dwAlignment & CBRS_ALIGN_ANY, pSite);
        if (pSlider == NULL) return TRUE;
        pSlider->SetBarAlignment(dwAlignment & CBRS_ALIGN_ANY);
        FitTreeToDockArea(*pManager, dwAlignment & CBRS_ALIGN_ANY, bOuter);
        if (bOuter) {
            pManager->AddControlBar(pSlider, FALSE, FALSE, TRUE);
            pSlider->AddContainerManager(m_barContainerManager, TRUE);
        } else {
            pSlider->AddContainerManager(m_barContainerManager, FALSE);
            pManager->AddControlBar(pSlider, TRUE);
        }
    }
    // The common ending.
    HWND hwndSelf = m_hWnd;
    SendMessage(QelPMSG_CHECKEMPTYMINIFRAME);
    if (::IsWindow(hwndSelf)) {
        const CRect rect = GetRecentFloatingRect();
        SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    CQelPDockingControlBar* pDragged = lstBars.IsEmpty() ? NULL : PaneOf(lstBars.GetHead());
    if (nDockMethod == 1 && pDragged != NULL) pDragged->EnterDragMode(FALSE);
    if (pTargetPane != NULL)
        pTargetPane->AdjustLayout();
    else if (pDragged != NULL)
        pDragged->AdjustLayout();
    if (::IsWindow(hwndSelf)) OnSetRollUpTimer();
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;)
        if (CQelPDockingControlBar* pBar = PaneOf(lstBars.GetNext(pos))) pBar->OnAfterDock(pBar, NULL, nDockMethod);
    pManager->RecalcDockLayout();
    return FALSE;
}

void CQelPMultiMiniFrameWnd::FitTreeToDockArea(CQelPDockManager& manager, DWORD dwAlignment, BOOL bOuter) {
    // The group takes a strip of the dock area along the edge, as thick as
    // the group is across it (within the dock manager's share for panes).
    CRect rectGroup;
    m_barContainerManager.GetWindowRect(rectGroup);
    if (rectGroup.IsRectEmpty()) return;
    CRect rect = manager.ScreenRect(bOuter ? manager.GetOuterEdgeBounds() : manager.GetClientAreaBounds());
    switch (dwAlignment) {
    case CBRS_ALIGN_LEFT: rect.right = rect.left + rectGroup.Width(); break;
    case CBRS_ALIGN_RIGHT: rect.left = rect.right - rectGroup.Width(); break;
    case CBRS_ALIGN_TOP: rect.bottom = rect.top + rectGroup.Height(); break;
    default: rect.top = rect.bottom - rectGroup.Height(); break;
    }
    manager.LimitToDockArea(rect, dwAlignment);
    // The tree is laid out while its panes are still this frame's children.
    ScreenToClient(&rect);
    HDWP hdwp = NULL;
    m_barContainerManager.ResizeBarContainers(rect, hdwp);
}

void CQelPMultiMiniFrameWnd::DockToRecentPos() {
    if (IsMaximized()) Restore();
    CList<HWND, HWND> lstBars;
    CollectVisibleBars(lstBars);
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;)
        if (CQelPDockingControlBar* pBar = PaneOf(lstBars.GetNext(pos))) pBar->StoreRecentDockInfo();
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pBar = PaneOf(lstBars.GetNext(pos));
        if (pBar == NULL) continue;
        RegisterBarId(pBar, FALSE);
        pBar->DockControlBar(NULL, NULL, 2);
    }
    g_QelGlobalUtils.ForceAdjustLayout(GetDockManager());
    if (GetSafeHwnd() != NULL) SendMessage(QelPMSG_CHECKEMPTYMINIFRAME);
}

// ---- State ------------------------------------------------------------------------------------------------

BOOL CQelPMultiMiniFrameWnd::SaveState(LPCTSTR lpszProfileName, UINT uiID) {
    for (POSITION pos = m_barContainerManager.ControlBars.GetHeadPosition(); pos != NULL;)
        ((CQelPDockingControlBar*)m_barContainerManager.ControlBars.GetNext(pos))
            ->SaveState(lpszProfileName, (int)uiID, (UINT)-1);
    return TRUE;
}

BOOL CQelPMultiMiniFrameWnd::LoadState(LPCTSTR lpszProfileName, UINT uiID) {
    for (POSITION pos = m_barContainerManager.ControlBars.GetHeadPosition(); pos != NULL;)
        ((CQelPDockingControlBar*)m_barContainerManager.ControlBars.GetNext(pos))
            ->LoadState(lpszProfileName, (int)uiID, (UINT)-1);
    return TRUE;
}

void CQelPMultiMiniFrameWnd::Serialize(CArchive& ar) {
    CQelPMiniFrameWnd::Serialize(ar);
    m_barContainerManager.Serialize(ar);
}

void CQelPMultiMiniFrameWnd::TakeBackSavedTabs(CQelPDockManager* pDockManager, CQelPBaseTabbedBar* pTabbed) {
    BOOL bLeft = FALSE;
    CQelPBarContainer* pNode = m_barContainerManager.FindContainer(pTabbed, bLeft);
    CList<UINT, UINT>* pIDs = pNode != NULL ? pNode->GetTabIDList(pTabbed) : NULL;
    if (pIDs == NULL || pDockManager == NULL) return;
    for (POSITION pos = pIDs->GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pTab =
            DYNAMIC_DOWNCAST(CQelPDockingControlBar, pDockManager->FindBarById(pIDs->GetNext(pos), TRUE));
        if (pTab == NULL || pTab->GetSafeHwnd() == NULL || pTab == pTabbed || pTab->GetParentTabbedBar() == pTabbed)
            continue;
        if (pTab->IsAutoHideMode()) pTab->SetAutoHideMode(FALSE, pTab->GetCurrentAlignment());
        // A tab elsewhere comes out into this frame; a docked pane floats
        // first, so that its place lets it go.
        if (!pTab->LeaveTabsAndAutoHide(this) && pTab->GetParentMiniFrame(TRUE) == NULL)
            pTab->FloatControlBar(CRect(0, 0, 10, 10), 3, false);
        CQelPMiniFrameWnd* pOld = pTab->GetParentMiniFrame(TRUE);
        pTab->AttachToTabWnd(pTabbed, 3, FALSE, NULL);
        if (pOld != NULL && pOld != this && ::IsWindow(pOld->GetSafeHwnd()))
            pOld->PostMessage(QelPMSG_CHECKEMPTYMINIFRAME);
    }
}

void CQelPMultiMiniFrameWnd::ApplyLoadedState(CQelPDockManager* pDockManager) {
    if (m_barContainerManager.ControlBars.IsEmpty()) {
        PostMessage(QelPMSG_CHECKEMPTYMINIFRAME);
        return;
    }
    // Tabbed panes take back the panes their nodes remembered as tabs; one
    // left without tabs is set aside. Every other pane leaves a tab or
    // auto-hide mode and floats, so that its old place lets it go.
    CObList lstPanes;
    lstPanes.AddTail(&m_barContainerManager.ControlBars);
    CObList lstEmptyTabbed;
    for (POSITION pos = lstPanes.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pBar = (CQelPDockingControlBar*)lstPanes.GetNext(pos);
        if (pBar->GetSafeHwnd() == NULL) continue;
        if (CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pBar)) {
            TakeBackSavedTabs(pDockManager, pTabbed);
            if (pTabbed->GetTabCount() == 0) {
                lstEmptyTabbed.AddTail(pTabbed);
                continue;
            }
            pTabbed->GetTabWindow()->SetActiveTab(0);
            pTabbed->RecalcLayout();
            continue;
        }
        if (!pBar->CanFloat()) continue;
        pBar->LeaveTabsAndAutoHide(pBar->GetDockSiteFrameWnd());
        if (pBar->GetParentMiniFrame(TRUE) == NULL) {
            CRect rect;
            pBar->GetWindowRect(&rect);
            pBar->FloatControlBar(rect, 3, false);
        }
    }
    for (POSITION pos = lstEmptyTabbed.GetHeadPosition(); pos != NULL;) {
        CQelPBaseTabbedBar* pTabbed = (CQelPBaseTabbedBar*)lstEmptyTabbed.GetNext(pos);
        RemoveControlBar(pTabbed, FALSE, TRUE);
        if (::IsWindow(pTabbed->GetSafeHwnd())) pTabbed->DestroyWindow();
    }
    if (GetSafeHwnd() == NULL) return;
    for (POSITION pos = m_barContainerManager.ControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pBar = (CQelPDockingControlBar*)m_barContainerManager.ControlBars.GetNext(pos);
        if (pBar->GetSafeHwnd() == NULL) continue;
        // The floating frame that got the pane gives it up to this one.
        CQelPMiniFrameWnd* pOld = pBar->GetParentMiniFrame(TRUE);
        if (pOld != NULL && pOld != this) pOld->RemoveControlBar(pBar, FALSE, FALSE);
        pBar->SetParent(this);
        // Its place in this frame is the one the layout stored.
        const CRect rectDocked = pBar->m_recentDockInfo.m_rectRecentDockedRect;
        if (!rectDocked.IsRectEmpty())
            pBar->CWnd::SetWindowPos(NULL, rectDocked.left, rectDocked.top, rectDocked.Width(), rectDocked.Height(),
                                     SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    int nPanes = 0;
    for (POSITION pos = m_barContainerManager.ControlBars.GetHeadPosition(); pos != NULL; nPanes++) {
        CQelPDockingControlBar* pBar = (CQelPDockingControlBar*)m_barContainerManager.ControlBars.GetNext(pos);
        pBar->ShowWindow(pBar->GetRecentVisibleState() ? SW_SHOWNOACTIVATE : SW_HIDE);
        RegisterBarId(pBar, TRUE);
    }
    if (nPanes == 0) {
        SendMessage(QelPMSG_CHECKEMPTYMINIFRAME);
        return;
    }
    // The frame keeps the caption buttons it was saved with: the first pane
    // lends it its title and icons, or, among several, becomes the hosted bar
    // (adding it as a bar would set the buttons a new frame gets).
    CQelPDockingControlBar* pFirst = m_barContainerManager.GetFirstBar();
    if (nPanes < 2) {
        CString strTitle;
        pFirst->GetWindowText(strTitle);
        SetWindowText(strTitle);
        SetIcon(pFirst->GetIcon(FALSE), FALSE);
        SetIcon(pFirst->GetIcon(TRUE), TRUE);
    } else {
        m_hEmbeddedBar = pFirst->GetSafeHwnd();
    }
    OnSetRollUpTimer();
    SetCaptionButtons(GetCaptionButtonFlags());
    AdjustLayout();
}
