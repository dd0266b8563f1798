// The floating frame of a bar (see the header): creation, the hosted bar,
// roll-up, maximize, the shadow, the archive part and the window messages
// that are not the caption's (CQelPMiniFrameWndCaption.cpp) or the drag's
// (CQelPMiniFrameWndDrag.cpp).

#include <algorithm>
#include <cstdint>

#include "CQelPBaseControlBar.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPCaptionButton.h"
#include "CQelPControlBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPOleFrames.h"
#include "CQelPPopupMenu.h"
#include "CQelPShadowManager.h"
#include "CQelPToolBar.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

// Archives name this class with the versionable schema 2.
IMPLEMENT_SERIAL(CQelPMiniFrameWnd, CWnd, VERSIONABLE_SCHEMA | 2)

BOOL CQelPMiniFrameWnd::m_bCaptionLookChanged = FALSE;
CWnd* CQelPMiniFrameWnd::m_pParentWndForLoading = NULL;
int CQelPMiniFrameWnd::m_nRollUpTimerIntervalMs = 250;
int CQelPMiniFrameWnd::m_nCaptionButtonSpacing = 4;
BOOL CQelPMiniFrameWnd::m_bUseShadows = TRUE;
BOOL CQelPMiniFrameWnd::m_bInDragStep = FALSE;
BOOL CQelPMiniFrameWnd::m_bInDock = FALSE;
CList<HWND, HWND> CQelPMiniFrameWnd::m_lstFrames;
CMap<UINT, UINT, HWND, HWND> CQelPMiniFrameWnd::m_mapFloatingBars;

namespace {
CRect NearestWorkArea(const CRect& rect) {
    HMONITOR hMonitor = ::MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST);
    MONITORINFO mi = {sizeof(mi)};
    if (hMonitor != NULL && ::GetMonitorInfoW(hMonitor, &mi)) return CRect(mi.rcWork);
    CRect rectWork;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);
    return rectWork;
}

BOOL IsToolBar(const CWnd* pWnd) { return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CQelPToolBar)); }
}  // namespace

CRect (*CQelPMiniFrameWnd::WorkAreaProvider)(const CRect& rect) = NearestWorkArea;

BEGIN_MESSAGE_MAP(CQelPMiniFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_NCCALCSIZE()
    ON_WM_NCHITTEST()
    ON_WM_NCPAINT()
    ON_WM_NCACTIVATE()
    ON_WM_NCMOUSEMOVE()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_CANCELMODE()
    ON_WM_CHAR()
    ON_WM_MOVING()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_SIZING()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_GETMINMAXINFO()
    ON_WM_SHOWWINDOW()
    ON_WM_TIMER()
    ON_WM_SETCURSOR()
    ON_WM_SETFOCUS()
    ON_WM_MOUSEACTIVATE()
    ON_WM_CONTEXTMENU()
    ON_WM_SETTINGCHANGE()
    ON_WM_EXITSIZEMOVE()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CQelPMiniFrameWnd::OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_FLOATSTATUS, &CQelPMiniFrameWnd::OnFloatStatus)
    ON_REGISTERED_MESSAGE(QelPMSG_CHECKEMPTYMINIFRAME, &CQelPMiniFrameWnd::OnCheckEmptyMiniFrame)
    ON_REGISTERED_MESSAGE(QelM_CHANGEVISUALMANAGER, &CQelPMiniFrameWnd::OnChangeVisualManager)
    ON_REGISTERED_MESSAGE(QelM_UPDATETOOLTIPS, &CQelPMiniFrameWnd::OnUpdateToolTips)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CQelPMiniFrameWnd::OnNeedTipText)
END_MESSAGE_MAP()

CQelPMiniFrameWnd::CQelPMiniFrameWnd()
    : m_bNoDelayedDestroy(FALSE),
      m_rectRestore(0, 0, 0, 0),
      m_nRollDownHeight(0),
      m_nRestoredBarID(0),
      m_bIsToolbarFrame(TRUE),
      m_hWndToDestroyOnRelease(NULL),
      m_nCaptionHeight(0),
      m_lstCaptionButtons(10),
      m_dwCaptionButtons(0),
      m_pToolTip(NULL),
      m_pPreDockBar(NULL),
      m_hEmbeddedBar(NULL),
      m_bCaptured(FALSE),
      m_bBlockMove(FALSE),
      m_ptHot(-1, -1),
      m_nPreDockState(0),
      m_sizeMinTrack(0, 0),
      m_nHit(0),
      m_nHot(0),
      m_bButtonsCaptured(FALSE),
      m_rectRedraw(0, 0, 0, 0),
      m_nMoveTimer(0),
      m_nRollUpTimer(0),
      m_bRolledUp(FALSE),
      m_bPinned(FALSE),
      m_hParentWnd(NULL),
      m_hWndFocusBeforeSize(NULL),
      m_pDockManager(NULL),
      m_rectRecentFloatingRect(0, 0, 100, 100),
      m_pShadow(NULL),
      m_bAutoDelete(FALSE) {
    CalcCaptionHeight();
}

CQelPMiniFrameWnd::~CQelPMiniFrameWnd() {
    for (POSITION pos = m_lstCaptionButtons.GetHeadPosition(); pos != NULL;)
        delete (CQelPCaptionButton*)m_lstCaptionButtons.GetNext(pos);
    m_lstCaptionButtons.RemoveAll();
    delete m_pShadow;
    if (m_pToolTip != NULL) CQelPTooltipManager::DeleteToolTip(m_pToolTip);
}

// ---- Creation -------------------------------------------------------------------------------

BOOL CQelPMiniFrameWnd::Create(LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                               CCreateContext* pContext) {
    return CreateEx(0, lpszWindowName, dwStyle, rect, pParentWnd, pContext);
}

BOOL CQelPMiniFrameWnd::CreateEx(DWORD dwStyleEx, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                                 CWnd* pParentWnd, CCreateContext*) {
    dwStyle |= WS_POPUP | MFS_SYNCACTIVE;
    if (pParentWnd != NULL && pParentWnd->GetSafeHwnd() != NULL && (pParentWnd->GetExStyle() & WS_EX_LAYOUTRTL))
        dwStyleEx |= WS_EX_LAYOUTRTL;
    m_hParentWnd = pParentWnd != NULL ? pParentWnd->GetSafeHwnd() : NULL;
    const CString strClass = g_QelGlobalData.RegisterWindowClass(_T("QelPMiniFrame"));
    m_bAutoDelete = FALSE;
    if (!CWnd::CreateEx(dwStyleEx, strClass, lpszWindowName, dwStyle, rect, pParentWnd, 0)) return FALSE;
    m_bAutoDelete = TRUE;
    if (pParentWnd != NULL) {
        CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, pParentWnd);
        CQelPDockManager* pManager = GetDockManager();
        if (pFrame == NULL || pManager == NULL) return FALSE;
        pManager->AddMiniFrame(this);
    }
    m_dragFrameImpl.Init(this);
    return TRUE;
}

CQelPDockManager* CQelPMiniFrameWnd::GetDockManager() const {
    if (m_pDockManager != NULL) return m_pDockManager;
    CWnd* pOwner = CWnd::FromHandlePermanent(m_hParentWnd);
    return pOwner != NULL ? g_QelGlobalUtils.GetDockManager(pOwner) : NULL;
}

void CQelPMiniFrameWnd::PostNcDestroy() {
    if (m_bAutoDelete) delete this;
}

LRESULT CQelPMiniFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE: {
        const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
        if (lResult) CMiniFrameWnd::SyncActiveAtCreate(this);
        return lResult;
    }
    case WM_NCDESTROY:
        // A drag or button tracking in progress ends with the window as a
        // cancel ends it: its outline or smart-docking markers go.
        OnCancelMode();
        if (::GetCapture() == m_hWnd) ::ReleaseCapture();
        break;
    default: break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CQelPMiniFrameWnd::OnFloatStatus(WPARAM wParam, LPARAM) {
    return CMiniFrameWnd::HandleFloatStatus(this, wParam);
}

int CQelPMiniFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (m_lstFrames.Find(m_hWnd) == NULL) m_lstFrames.AddTail(m_hWnd);
    CQelPTooltipManager::CreateToolTip(m_pToolTip, this, QelTooltipMiniFrame);
    return 0;
}

void CQelPMiniFrameWnd::OnDestroy() {
    // A drag ends with the window: the capture goes first; the rest of the
    // drag (its outline or markers) ends in WM_NCDESTROY's cancel handling.
    if (m_bCaptured && ::GetCapture() == m_hWnd) ::ReleaseCapture();
    KillTimer(MoveTimerId);
    KillTimer(RollUpTimerId);
    m_nMoveTimer = m_nRollUpTimer = 0;
    if (CQelPDockManager* pManager = GetDockManager()) pManager->RemoveMiniFrame(this);
    if (POSITION pos = m_lstFrames.Find(m_hWnd)) m_lstFrames.RemoveAt(pos);
    CQelPTooltipManager::DeleteToolTip(m_pToolTip);
    DeleteShadow();
    CWnd::OnDestroy();
}

// ---- The hosted bar ----------------------------------------------------------------------------

CQelPBaseControlBar* CQelPMiniFrameWnd::GetControlBar() const {
    return DYNAMIC_DOWNCAST(CQelPBaseControlBar, CWnd::FromHandlePermanent(m_hEmbeddedBar));
}

CQelPBaseControlBar* CQelPMiniFrameWnd::GetFirstVisibleBar() const { return IsBarVisible() ? GetControlBar() : NULL; }

int CQelPMiniFrameWnd::HasBar() const { return GetControlBar() != NULL ? 1 : 0; }

int CQelPMiniFrameWnd::IsBarVisible() const {
    return m_hEmbeddedBar != NULL && ::IsWindow(m_hEmbeddedBar) &&
                   (::GetWindowLongW(m_hEmbeddedBar, GWL_STYLE) & WS_VISIBLE) != 0
               ? 1
               : 0;
}

int CQelPMiniFrameWnd::GetDockingMode() const {
    CQelPBaseControlBar* pBar = GetControlBar();
    return pBar != NULL ? pBar->GetDockingMode() : CQelPDockManager::GetDockingMode();
}

CString CQelPMiniFrameWnd::GetCaptionText() {
    CString str;
    if (CQelPBaseControlBar* pBar = GetControlBar()) pBar->GetWindowText(str);
    return str;
}

BOOL CQelPMiniFrameWnd::CanBeDockedToBar(const CQelPDockingControlBar* pTarget) const {
    CQelPBaseControlBar* pBar = GetControlBar();
    return pTarget != NULL && pBar != NULL && pTarget->CanAcceptBar(pBar);
}

BOOL CQelPMiniFrameWnd::CanBeAttached() const {
    CQelPBaseControlBar* pBar = GetControlBar();
    return pBar != NULL && pBar->CanBeAttached();
}

BOOL CQelPMiniFrameWnd::IsCursorOverFrame() const {
    CPoint pt;
    ::GetCursorPos(&pt);
    CRect rect;
    GetWindowRect(&rect);
    if (!rect.PtInRect(pt)) return FALSE;
    return ::WindowFromPoint(pt) == m_hWnd;
}

BOOL CQelPMiniFrameWnd::IsCursorOutsideUnpinned() const {
    CPoint pt;
    ::GetCursorPos(&pt);
    CRect rect;
    GetWindowRect(&rect);
    return !rect.PtInRect(pt) && !m_bPinned;
}

CQelPBaseControlBar* CQelPMiniFrameWnd::ControlBarFromPoint(CPoint point, int, BOOL bCheckVisible) {
    CQelPBaseControlBar* pBar = GetControlBar();
    if (pBar == NULL) return NULL;
    CRect rect;
    pBar->GetWindowRect(&rect);
    if (!rect.PtInRect(point)) return NULL;
    return (!bCheckVisible || pBar->IsVisible()) ? pBar : NULL;
}

void CQelPMiniFrameWnd::CalcExpectedDockedRect(CWnd*, CPoint, CRect& rectResult, BOOL& bDrawTab,
                                               CQelPDockingControlBar** ppTargetBar) {
    rectResult.SetRectEmpty();
    bDrawTab = FALSE;
    if (ppTargetBar != NULL) *ppTargetBar = NULL;
}

void CQelPMiniFrameWnd::AddControlBar(CQelPBaseControlBar* pBar) {
    if (pBar == NULL) return;
    m_bIsToolbarFrame = IsToolBar(pBar);
    if (m_hEmbeddedBar == pBar->GetSafeHwnd()) return;
    m_hEmbeddedBar = pBar->GetSafeHwnd();
    CString strText;
    pBar->GetWindowText(strText);
    SetWindowText(strText);
    SetIcon(pBar->GetIcon(FALSE), FALSE);
    SetIcon(pBar->GetIcon(TRUE), TRUE);
    RegisterBarId(pBar, TRUE);
    CQelPToolBar* pToolBar = DYNAMIC_DOWNCAST(CQelPToolBar, pBar);
    const BOOL bCustomize = pToolBar != NULL && pToolBar->GetCustomizeButton() != NULL;
    if (pBar->CanBeClosed()) {
        SetCaptionButtons((m_bIsToolbarFrame && bCustomize) ? (QelMFB_CLOSE | QelMFB_OPTIONS) : QelMFB_CLOSE);
    } else if (!m_bIsToolbarFrame) {
        SetCaptionButtons(m_dwCaptionButtons);
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPMenuBar)) && bCustomize) SetCaptionButtons(QelMFB_OPTIONS);
    OnSetRollUpTimer();
}

void CQelPMiniFrameWnd::RemoveControlBar(CQelPBaseControlBar* pBar, BOOL bDestroy, BOOL bNoDelayedDestroy) {
    m_bNoDelayedDestroy = bNoDelayedDestroy;
    if (pBar != NULL) {
        RegisterBarId(pBar, FALSE);
        pBar->OnRemoveFromMiniFrame(this);
        if (pBar->GetSafeHwnd() == m_hEmbeddedBar) m_hEmbeddedBar = NULL;
    }
    OnKillRollUpTimer();
    if (GetControlBar() != NULL || GetSafeHwnd() == NULL) return;
    if (bDestroy)
        DestroyWindow();
    else
        PostMessage(QelPMSG_CHECKEMPTYMINIFRAME);
}

void CQelPMiniFrameWnd::ReplaceControlBar(CQelPBaseControlBar* pBarOrg, CQelPBaseControlBar* pBarReplaceWith) {
    if (pBarOrg != NULL) RegisterBarId(pBarOrg, FALSE);
    if (pBarReplaceWith != NULL) RegisterBarId(pBarReplaceWith, TRUE);
    if (pBarOrg != NULL && pBarOrg->GetSafeHwnd() == m_hEmbeddedBar)
        m_hEmbeddedBar = pBarReplaceWith != NULL ? pBarReplaceWith->GetSafeHwnd() : NULL;
    OnSetRollUpTimer();
}

void CQelPMiniFrameWnd::RemoveNonValidBars() {
    if (m_hEmbeddedBar == NULL) return;
    CWnd* pBar = CWnd::FromHandlePermanent(m_hEmbeddedBar);
    if (pBar == NULL || !::IsWindow(m_hEmbeddedBar)) {
        m_hEmbeddedBar = NULL;
        return;
    }
    // A bar without an id is kept only when it is a tabbed pane that holds tabs.
    CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pBar);
    if (pBar->GetDlgCtrlID() == -1 && (pTabbed == NULL || pTabbed->GetTabCount() == 0)) m_hEmbeddedBar = NULL;
}

LRESULT CQelPMiniFrameWnd::OnCheckEmptyMiniFrame(WPARAM, LPARAM) {
    if (GetControlBar() != NULL) return 0;
    if (m_bNoDelayedDestroy)
        ShowWindow(SW_HIDE);
    else
        DestroyWindow();
    return 0;
}

// ---- The process-wide lists --------------------------------------------------------------------

void CQelPMiniFrameWnd::RegisterBarId(CQelPBaseControlBar* pBar, BOOL bAdd) {
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return;
    const UINT nID = (UINT)pBar->GetDlgCtrlID();
    if (nID != (UINT)-1) {
        if (bAdd)
            m_mapFloatingBars.SetAt(nID, pBar->GetSafeHwnd());
        else
            m_mapFloatingBars.RemoveKey(nID);
        return;
    }
    // A tabbed pane has no id of its own: its tabs float with it and are
    // found by theirs.
    CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pBar);
    if (pTabbed == NULL) return;
    CObList lstTabs;
    pTabbed->GetPanes(lstTabs);
    for (POSITION pos = lstTabs.GetHeadPosition(); pos != NULL;) {
        CQelPBaseControlBar* pTab = DYNAMIC_DOWNCAST(CQelPBaseControlBar, lstTabs.GetNext(pos));
        if (pTab != NULL && pTab->GetDlgCtrlID() != -1) RegisterBarId(pTab, bAdd);
    }
}

CQelPBaseControlBar* CQelPMiniFrameWnd::FindFloatingBarById(UINT nID) {
    HWND hwnd = NULL;
    if (!m_mapFloatingBars.Lookup(nID, hwnd)) return NULL;
    return DYNAMIC_DOWNCAST(CQelPBaseControlBar, CWnd::FromHandlePermanent(hwnd));
}

void CQelPMiniFrameWnd::GetFloatingBars(CObList& lstBars, CRuntimeClass* pRTC, BOOL bTabbedContent) {
    for (POSITION pos = m_mapFloatingBars.GetStartPosition(); pos != NULL;) {
        UINT nID = 0;
        HWND hwnd = NULL;
        m_mapFloatingBars.GetNextAssoc(pos, nID, hwnd);
        CQelPBaseControlBar* pBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, CWnd::FromHandlePermanent(hwnd));
        if (pBar == NULL) continue;
        CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pBar);
        if (bTabbedContent && pTabbed != NULL)
            pTabbed->GetPanes(lstBars, pRTC);
        else if (pRTC == NULL || pBar->IsKindOf(pRTC))
            lstBars.AddTail(pBar);
    }
}

void CQelPMiniFrameWnd::RedrawAll() {
    for (POSITION pos = m_lstFrames.GetHeadPosition(); pos != NULL;) {
        HWND hwnd = m_lstFrames.GetNext(pos);
        if (::IsWindow(hwnd))
            ::RedrawWindow(hwnd, NULL, NULL, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
}

// ---- Layout --------------------------------------------------------------------------------------

void CQelPMiniFrameWnd::SizeToContent() {
    CQelPBaseControlBar* pBar = GetControlBar();
    if (pBar == NULL) return;
    const CSize size = pBar->CalcFixedLayout(FALSE, TRUE);
    CRect rectWindow, rectClient;
    GetWindowRect(&rectWindow);
    GetClientRect(&rectClient);
    const CSize sizeNC = rectWindow.Size() - rectClient.Size();
    SetWindowPos(NULL, 0, 0, size.cx + sizeNC.cx, size.cy + sizeNC.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CQelPMiniFrameWnd::AdjustLayout() {
    CQelPBaseControlBar* pBar = GetControlBar();
    if (pBar == NULL || GetSafeHwnd() == NULL) return;
    CRect rectClient;
    GetClientRect(&rectClient);
    CQelPControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPControlBar, pBar);
    const BOOL bGrow = CQelPControlBar::RespectMinSize && pControlBar != NULL;
    if (bGrow) {
        CSize sizeMin;
        pControlBar->GetMinSize(sizeMin);
        rectClient.right = rectClient.left + std::max((int)rectClient.Width(), (int)sizeMin.cx);
        rectClient.bottom = rectClient.top + std::max((int)rectClient.Height(), (int)sizeMin.cy);
    }
    pBar->SetWindowPos(NULL, rectClient.left, rectClient.top, rectClient.Width(), rectClient.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE, NULL);
    pBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    if (bGrow) GrowToClient(rectClient.Size());
}

void CQelPMiniFrameWnd::GrowToClient(CSize sizeClient) {
    CRect rectClient;
    GetClientRect(&rectClient);
    const int dx = std::max(0, (int)(sizeClient.cx - rectClient.Width()));
    const int dy = std::max(0, (int)(sizeClient.cy - rectClient.Height()));
    if (dx == 0 && dy == 0) return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    SetWindowPos(NULL, 0, 0, rectWindow.Width() + dx, rectWindow.Height() + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CQelPMiniFrameWnd::OnBarRecalcLayout() {
    if (CQelPBaseControlBar* pBar = GetControlBar()) pBar->RecalcLayout();
    SizeToContent();
}

void CQelPMiniFrameWnd::MoveMiniFrame(CQelPBaseControlBar*, int dx, int dy) {
    CRect rect;
    GetWindowRect(&rect);
    rect.OffsetRect(dx, dy);
    MoveWindow(&rect, TRUE);
}

void CQelPMiniFrameWnd::CalcMinSize(CSize& sizeBase, MINMAXINFO* lpMMI) {
    CRect rectBorder;
    CalcBorderSize(rectBorder);
    const int cx = std::max((int)sizeBase.cx, GetCaptionButtonsWidth()) + rectBorder.left + rectBorder.right;
    const int cy = m_nCaptionHeight + sizeBase.cy + rectBorder.top + rectBorder.bottom;
    lpMMI->ptMinTrackSize.x = std::max(cx, (int)m_sizeMinTrack.cx);
    lpMMI->ptMinTrackSize.y = std::max(cy, (int)m_sizeMinTrack.cy);
}

void CQelPMiniFrameWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    CSize sizeBar(0, 0);
    if (CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, GetControlBar())) pBar->GetMinSize(sizeBar);
    CalcMinSize(sizeBar, lpMMI);
}

CRect CQelPMiniFrameWnd::WorkArea() const {
    CRect rect;
    GetWindowRect(&rect);
    return WorkAreaProvider(rect);
}

namespace {
// Moves a rectangle (never resizing it) so that at least nMargin pixels of it
// lie on the work area on the side it left.
void MoveOntoWorkArea(CRect& rect, const CRect& rectWork, int nMargin) {
    if (rect.right <= rectWork.left + nMargin) rect.OffsetRect(rectWork.left + nMargin - rect.right, 0);
    if (rect.left >= rectWork.right - nMargin) rect.OffsetRect(rectWork.right - nMargin - rect.left, 0);
    if (rect.top >= rectWork.bottom - nMargin) rect.OffsetRect(0, rectWork.bottom - nMargin - rect.top);
    if (rect.bottom < rectWork.top + nMargin) rect.OffsetRect(0, rectWork.top + nMargin - rect.bottom);
}
}  // namespace

void CQelPMiniFrameWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    if (CQelPBaseControlBar* pBar = GetControlBar()) {
        pBar->RecalcLayout();
        AdjustLayout();
    }
    // A frame sized off the work area (its size changed in place) comes back.
    if (nType != SIZE_MINIMIZED) {
        CRect rect;
        GetWindowRect(&rect);
        CRect rectFitted = rect;
        MoveOntoWorkArea(rectFitted, WorkAreaProvider(rect), 0);
        if (rectFitted != rect)
            SetWindowPos(NULL, rectFitted.left, rectFitted.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ArrangeCaptionButtons();
    SendMessage(WM_NCPAINT);
}

void CQelPMiniFrameWnd::OnSizing(UINT fwSide, LPRECT pRect) {
    CWnd::OnSizing(fwSide, pRect);
    // A rolled-up frame and a tabbed toolbar keep their rectangles.
    if (m_bRolledUp) return;
    if (QelIsKindOfName(GetControlBar(), "CQelPTabbedToolbar")) {
        GetWindowRect(pRect);
        return;
    }
    CQelPToolBar* pToolBar = DYNAMIC_DOWNCAST(CQelPToolBar, GetControlBar());
    if (pToolBar != NULL) SizeToolbarToLength(pToolBar, fwSide, pRect);
}

void CQelPMiniFrameWnd::SizeToolbarToLength(CQelPToolBar* pToolBar, UINT fwSide, LPRECT pRect) {
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rect(pRect);
    const BOOL bHorz = fwSide == WMSZ_LEFT || fwSide == WMSZ_RIGHT;
    if (bHorz ? rect.Width() == rectWindow.Width() : rect.Height() == rectWindow.Height()) return;

    CRect rectBorder;
    CalcBorderSize(rectBorder);
    // The length the toolbar gets: the client width, or the client height
    // below the caption, both without borders; its size now and for the new
    // length, measured alike.
    auto lengthOf = [&](const CRect& r) {
        return bHorz ? r.Width() - rectBorder.left - rectBorder.right
                     : r.Height() - m_nCaptionHeight - rectBorder.top - rectBorder.bottom;
    };
    const DWORD dwMode = bHorz ? 0 : 1;
    const CSize sizeOld = pToolBar->CalcSize(lengthOf(rectWindow), dwMode);
    const CSize sizeNew = pToolBar->CalcSize(lengthOf(rect), dwMode);

    if (sizeNew.cx == sizeOld.cx) {
        rect.left = rectWindow.left;
        rect.right = rectWindow.right;
        if (sizeNew.cy == sizeOld.cy) {
            *pRect = rectWindow;
            return;
        }
    } else if (fwSide == WMSZ_RIGHT) {
        rect.left = rectWindow.left;
        rect.right = rectWindow.right + sizeNew.cx - sizeOld.cx;
    } else {
        rect.right = rectWindow.right;
        rect.left = rectWindow.left - (sizeNew.cx - sizeOld.cx);
    }
    // A height change moves the bottom edge unless the top one is dragged.
    const BOOL bMovesBottom = fwSide == WMSZ_LEFT || fwSide == WMSZ_RIGHT || fwSide == WMSZ_BOTTOM;
    if (sizeNew.cy == sizeOld.cy) {
        rect.top = rectWindow.top;
        rect.bottom = rectWindow.bottom;
    } else if (bMovesBottom) {
        rect.top = rectWindow.top;
        rect.bottom = rectWindow.bottom + sizeNew.cy - sizeOld.cy;
    } else {
        rect.bottom = rectWindow.bottom;
        rect.top = rectWindow.top - (sizeNew.cy - sizeOld.cy);
    }
    *pRect = rect;
    // Without the contents shown while sizing, the frame takes the size now.
    BOOL bFullDrag = TRUE;
    ::SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &bFullDrag, 0);
    if (!bFullDrag) SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CQelPMiniFrameWnd::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
    lpwndpos->flags |= SWP_NOACTIVATE;
    if (!(lpwndpos->flags & SWP_NOMOVE)) {
        CRect rect;
        GetWindowRect(&rect);
        rect.MoveToXY(lpwndpos->x, lpwndpos->y);
        // The frame keeps a caption's height on the work area.
        MoveOntoWorkArea(rect, WorkAreaProvider(rect), m_nCaptionHeight);
        lpwndpos->x = rect.left;
        lpwndpos->y = rect.top;
    }
    CWnd::OnWindowPosChanging(lpwndpos);
}

void CQelPMiniFrameWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
    CWnd::OnWindowPosChanged(lpwndpos);
    if (m_pShadow != NULL) m_pShadow->Reposition();
}

void CQelPMiniFrameWnd::OnShowWindow(BOOL bShow, UINT nStatus) {
    CWnd::OnShowWindow(bShow, nStatus);
    if (bShow)
        CreateShadow(TRUE);
    else
        DeleteShadow();
}

void CQelPMiniFrameWnd::OnSettingChange(UINT uFlags, LPCTSTR lpszSection) {
    CWnd::OnSettingChange(uFlags, lpszSection);
    CalcCaptionHeight();
}

void CQelPMiniFrameWnd::OnExitSizeMove() {
    Default();
    if (m_hWndFocusBeforeSize != NULL && ::IsWindow(m_hWndFocusBeforeSize)) ::SetFocus(m_hWndFocusBeforeSize);
    m_hWndFocusBeforeSize = NULL;
    // A floating toolbar wraps its buttons for the width the user left it;
    // a few pixels off is the border's rounding, not a new width.
    CQelPToolBar* pToolBar = DYNAMIC_DOWNCAST(CQelPToolBar, GetControlBar());
    if (pToolBar == NULL || pToolBar->GetSafeHwnd() == NULL) return;
    CRect rectClient;
    GetClientRect(&rectClient);
    if (abs(pToolBar->GetMRUWidth() - rectClient.Width()) <= 2) return;
    pToolBar->CalcSize(rectClient.Width(), 0);
    pToolBar->AdjustLocations();
    pToolBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CQelPMiniFrameWnd::OnSetFocus(CWnd* pOldWnd) {
    CWnd::OnSetFocus(pOldWnd);
    CQelPBaseControlBar* pBar = GetFirstVisibleBar();
    if (m_bIsToolbarFrame && pOldWnd != NULL) m_hWndFocusBeforeSize = pOldWnd->GetSafeHwnd();
    // The bar takes the focus only when it accepts it; else the frame keeps it.
    if (pBar != NULL && pBar->CanFocus()) pBar->SetFocus();
    if (CWnd* pOwner = CWnd::FromHandle(m_hParentWnd))
        if (pOwner->GetSafeHwnd() != NULL)
            ::SetWindowPos(pOwner->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

int CQelPMiniFrameWnd::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
    if (m_bIsToolbarFrame && IsToolBar(GetControlBar()) && nHitTest != HTCLIENT) {
        ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return MA_NOACTIVATE;
    }
    return CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
}

LRESULT CQelPMiniFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam) {
    const HWND hFocus = ::GetFocus();
    const BOOL bActive = hFocus != NULL && (hFocus == m_hWnd || ::IsChild(m_hWnd, hFocus));
    if (bActive != m_bActive) {
        m_bActive = bActive;
        SendMessage(WM_NCPAINT);
        SetShadowColor();
    }
    SendMessageToDescendants(WM_IDLEUPDATECMDUI, wParam, lParam, TRUE, TRUE);
    return 0;
}

LRESULT CQelPMiniFrameWnd::OnChangeVisualManager(WPARAM wParam, LPARAM lParam) {
    CalcCaptionHeight();
    if (CQelPBaseControlBar* pBar = GetControlBar())
        pBar->SendMessageToDescendants(QelM_CHANGEVISUALMANAGER, wParam, lParam, TRUE, FALSE);
    if (m_pShadow != NULL) {
        DeleteShadow();
        CreateShadow(FALSE);
    }
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return 0;
}

void CQelPMiniFrameWnd::OnClose() {
    // Only a frame its owner lets go is hidden.
    if (CanClose()) HideMiniFrame();
}

BOOL CQelPMiniFrameWnd::CanClose() { return CQelPFrameImpl::AskFrameCloseMiniFrame(GetOwnerFrame(), this); }

void CQelPMiniFrameWnd::HideMiniFrame() {
    ShowWindow(SW_HIDE);
    if (CQelPBaseControlBar* pBar = GetControlBar()) pBar->ShowWindow(SW_HIDE);
}

BOOL CQelPMiniFrameWnd::CanMove() {
    // The owner frame answers through its own move query, so a frame class
    // that overrides it decides; the library frames pass the question to
    // their dock manager, which answers FALSE when it docks the frame's bar
    // (the mouse has rested over a dock place).
    CWnd* pOwner = GetOwnerFrame();
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL) return FALSE;
    if (CQelPMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pOwner))
        return pMDIFrame->OnMoveMiniFrame(this);
    if (CQelPFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPFrameWnd, pOwner)) return pFrame->OnMoveMiniFrame(this);
    if (CQelPMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, pOwner)) return pChild->OnMoveMiniFrame(this);
    if (CQelPOleIPFrameWnd* pIP = DYNAMIC_DOWNCAST(CQelPOleIPFrameWnd, pOwner)) return pIP->OnMoveMiniFrame(this);
    if (CQelPOleDocIPFrameWnd* pDocIP = DYNAMIC_DOWNCAST(CQelPOleDocIPFrameWnd, pOwner))
        return pDocIP->OnMoveMiniFrame(this);
    if (CQelPOleCntrFrameWnd* pCntr = DYNAMIC_DOWNCAST(CQelPOleCntrFrameWnd, pOwner))
        return pCntr->OnMoveMiniFrame(this);
    CQelPDockManager* pManager = GetDockManager();
    return pManager == NULL || pManager->OnMoveMiniFrame(this);
}

void CQelPMiniFrameWnd::OnContextMenu(CWnd*, CPoint point) {
    if (QelCustomizeMode != NULL || m_bCaptured || QelActivePopupMenu != NULL) return;
    StopTrackingCaptionButtons();
    CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, GetFirstVisibleBar());
    if (pBar == NULL) return;
    if (pBar->OnShowControlBarMenu(point)) return;
    CRect rectCaption;
    GetCaptionRect(rectCaption);
    CPoint ptWindow = point;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    ptWindow.Offset(-rectWindow.left, -rectWindow.top);
    if (rectCaption.PtInRect(ptWindow)) {
        if (CWnd* pFrame = pBar->GetDockSiteFrameWnd()) pBar->OnBarContextMenu(pFrame, point);
    }
}

// ---- Roll-up and maximize ---------------------------------------------------------------------

void CQelPMiniFrameWnd::StartRollUpTimer() {
    if (m_nRollUpTimer == 0) m_nRollUpTimer = SetTimer(RollUpTimerId, (UINT)m_nRollUpTimerIntervalMs, NULL);
}

void CQelPMiniFrameWnd::StopRollUpTimer() {
    if (m_nRollUpTimer != 0) KillTimer(RollUpTimerId);
    m_nRollUpTimer = 0;
}

void CQelPMiniFrameWnd::OnSetRollUpTimer() {
    CQelPBaseControlBar* pBar = GetControlBar();
    if (pBar == NULL || !(pBar->GetControlBarStyle() & 0x10)) return;
    StartRollUpTimer();
    SetCaptionButtons(m_dwCaptionButtons | QelMFB_PIN);
}

void CQelPMiniFrameWnd::OnKillRollUpTimer() {
    CQelPBaseControlBar* pBar = GetControlBar();
    if (pBar != NULL && (pBar->GetControlBarStyle() & 0x10)) return;
    StopRollUpTimer();
    if (m_dwCaptionButtons & QelMFB_PIN) SetCaptionButtons(m_dwCaptionButtons & ~QelMFB_PIN);
}

void CQelPMiniFrameWnd::CheckRollState() {
    CQelPDockManager* pManager = GetDockManager();
    if (pManager != NULL && pManager->UpdatesLocked) return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (m_bRolledUp) {
        if (!IsCursorOverFrame()) return;
        SetWindowPos(NULL, 0, 0, rectWindow.Width(), m_nRollDownHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_bRolledUp = FALSE;
        return;
    }
    if (!IsCursorOutsideUnpinned()) return;
    CRect rectClient;
    GetClientRect(&rectClient);
    m_nRollDownHeight = rectWindow.Height();
    m_bRolledUp = TRUE;
    SetWindowPos(NULL, 0, 0, rectWindow.Width(), rectWindow.Height() - rectClient.Height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CQelPMiniFrameWnd::Maximize() {
    CQelPCaptionButton* pButton = FindCaptionButton(QelMFHT_MAXIMIZE);
    if (pButton == NULL) return;
    GetWindowRect(&m_rectRestore);
    pButton->m_nHit = QelMFHT_RESTORE;
    const CRect rectWork = WorkAreaProvider(m_rectRestore);
    SetWindowPos(NULL, rectWork.left, rectWork.top, rectWork.Width(), rectWork.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    UpdateTooltips(TRUE);
}

void CQelPMiniFrameWnd::Restore() {
    if (m_rectRestore.IsRectEmpty()) return;
    if (CQelPCaptionButton* pButton = FindCaptionButton(QelMFHT_RESTORE)) pButton->m_nHit = QelMFHT_MAXIMIZE;
    const CRect rect = m_rectRestore;
    m_rectRestore.SetRectEmpty();
    SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    UpdateTooltips(TRUE);
}

void CQelPMiniFrameWnd::OnTimer(UINT_PTR nIDEvent) {
    switch (nIDEvent) {
    case MoveTimerId:
        if (CQelPDockManager* pManager = GetDockManager()) pManager->OnMoveMiniFrame(this);
        return;
    case RollUpTimerId: CheckRollState(); return;
    default: CWnd::OnTimer(nIDEvent); return;
    }
}

void CQelPMiniFrameWnd::SetMoveTimer(UINT nElapse) {
    KillMoveTimer();
    m_nMoveTimer = SetTimer(MoveTimerId, nElapse, NULL);
}

void CQelPMiniFrameWnd::KillMoveTimer() {
    if (m_nMoveTimer != 0) KillTimer(MoveTimerId);
    m_nMoveTimer = 0;
}

// ---- Shadow -----------------------------------------------------------------------------------

CQelPMiniFrameWnd::ShadowLook CQelPMiniFrameWnd::GetShadowLook(BOOL bToolbarFrame) {
    if (bToolbarFrame) return ShadowLook{CSize(4, 4), -1, 75, 0.0, 0.0};
    return ShadowLook{CSize(6, 6), -1, 255, 0.0, 0.65};
}

void CQelPMiniFrameWnd::CreateShadow(BOOL bShow) {
    if (m_pShadow != NULL || !m_bUseShadows || !g_QelGlobalData.bUseShadowManager) return;
    if (!CQelPVisualManager::GetInstance()->UsesFrameShadows()) return;
    const ShadowLook look = GetShadowLook(m_bIsToolbarFrame);
    m_pShadow = new CQelPShadowManager(this, FALSE);
    if (!m_pShadow->Create(&look.size, look.nMinTransparency, look.nMaxTransparency, look.dblSharpness,
                           look.dblColorFactor)) {
        delete m_pShadow;
        m_pShadow = NULL;
        return;
    }
    SetShadowColor();
    if (bShow) {
        m_pShadow->Show(TRUE);
        m_pShadow->Reposition();
    }
}

void CQelPMiniFrameWnd::SetShadowColor() {
    if (m_pShadow == NULL) return;
    m_pShadow->UpdateShadow((!m_bActive || m_bIsToolbarFrame) ? RGB(192, 192, 192) : QelNoColor);
}

void CQelPMiniFrameWnd::DeleteShadow() {
    delete m_pShadow;
    m_pShadow = NULL;
}

// ---- State --------------------------------------------------------------------------------------

BOOL CQelPMiniFrameWnd::SaveState(LPCTSTR lpszProfileName, UINT uiID) {
    if (IsMaximized()) Restore();
    CQelPBaseControlBar* pBar = GetControlBar();
    return pBar != NULL ? pBar->SaveState(lpszProfileName, (int)uiID, (UINT)-1) : TRUE;
}

BOOL CQelPMiniFrameWnd::LoadState(LPCTSTR lpszProfileName, UINT uiID) {
    CQelPBaseControlBar* pBar = GetControlBar();
    return pBar != NULL ? pBar->LoadState(lpszProfileName, (int)uiID, (UINT)-1) : TRUE;
}

void CQelPMiniFrameWnd::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        CRect rect;
        if (IsMaximized())
            rect = m_rectRestore;
        else
            GetWindowRect(&rect);
        if (m_bRolledUp) rect.bottom = rect.top + m_nRollDownHeight;
        CQelPBaseControlBar* pBar = GetControlBar();
        ar << (DWORD)GetStyle();
        ar << (int32_t)rect.left << (int32_t)rect.top << (int32_t)rect.right << (int32_t)rect.bottom;
        ar << (int32_t)IsWindowVisible();
        ar << (int32_t)(pBar != NULL ? pBar->GetDlgCtrlID() : 0);
        ar << (DWORD)m_dwCaptionButtons;
        ar << (int32_t)m_bPinned;
        return;
    }
    DWORD dwStyle = 0;
    int32_t l = 0, t = 0, r = 0, b = 0, nVisible = 0, nBarID = 0, nPinned = 0;
    DWORD dwButtons = 0;
    ar >> dwStyle >> l >> t >> r >> b >> nVisible >> nBarID >> dwButtons >> nPinned;
    m_nRestoredBarID = nBarID;
    m_dwCaptionButtons = dwButtons;
    m_bPinned = nPinned;
    CRect rect(l, t, r, b);
    if (!Create(_T(""), dwStyle & ~WS_VISIBLE, rect, m_pParentWndForLoading)) AfxThrowArchiveException(0);
    const CRect rectWork = WorkAreaProvider(rect);
    CRect rectMeet;
    if (!rectMeet.IntersectRect(&rect, &rectWork)) {
        WINDOWPLACEMENT wp = {sizeof(wp)};
        if (GetWindowPlacement(&wp)) SetWindowPlacement(&wp);
        // The window placement alone does not always bring a frame back on
        // screen: one that still meets no work area moves inside the nearest.
        CRect rectNow;
        GetWindowRect(&rectNow);
        const CRect rectWorkNow = WorkAreaProvider(rectNow);
        if (!rectMeet.IntersectRect(&rectNow, &rectWorkNow)) {
            CRect rectNew = rectNow;
            if (rectNew.right > rectWorkNow.right) rectNew.OffsetRect(rectWorkNow.right - rectNew.right, 0);
            if (rectNew.left < rectWorkNow.left) rectNew.OffsetRect(rectWorkNow.left - rectNew.left, 0);
            if (rectNew.bottom > rectWorkNow.bottom) rectNew.OffsetRect(0, rectWorkNow.bottom - rectNew.bottom);
            if (rectNew.top < rectWorkNow.top) rectNew.OffsetRect(0, rectWorkNow.top - rectNew.top);
            SetWindowPos(NULL, rectNew.left, rectNew.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (nVisible && (dwStyle & WS_VISIBLE)) ShowWindow(SW_SHOWNOACTIVATE);
    m_hParentWnd = m_pParentWndForLoading != NULL ? m_pParentWndForLoading->GetSafeHwnd() : NULL;
}

namespace {
// A pane on a tab of a docked tabbed pane, by its id (the dock manager's
// lookup does not look into docked tabbed panes).
CQelPBaseControlBar* DockedTabForLoadedFrame(CQelPDockManager* pDockManager, UINT nID) {
    for (POSITION pos = pDockManager->Bars.GetHeadPosition(); pos != NULL;) {
        CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pDockManager->Bars.GetNext(pos));
        CWnd* pTab = pTabbed != NULL && pTabbed->GetSafeHwnd() != NULL ? pTabbed->FindPaneByID(nID) : NULL;
        if (pTab != NULL) return DYNAMIC_DOWNCAST(CQelPBaseControlBar, CWnd::FromHandlePermanent(pTab->GetSafeHwnd()));
    }
    return NULL;
}
}  // namespace

void CQelPMiniFrameWnd::ApplyLoadedState(CQelPDockManager* pDockManager) {
    CQelPBaseControlBar* pFound = NULL;
    if (pDockManager != NULL) {
        pFound = pDockManager->FindBarById((UINT)m_nRestoredBarID, TRUE);
        // A pane that an earlier layout left on a tab floats from there.
        if (pFound == NULL) pFound = DockedTabForLoadedFrame(pDockManager, (UINT)m_nRestoredBarID);
    }
    CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, pFound);
    if (pBar == NULL || !pBar->CanFloat() || pBar->GetSafeHwnd() == NULL) {
        DestroyWindow();
        return;
    }
    // A pane loaded as floating may still sit on a tab or be pinned away
    // from an earlier layout: it leaves either first.
    if (CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pBar))
        pPane->LeaveTabsAndAutoHide(pPane->GetDockSiteFrameWnd());
    CQelPMiniFrameWnd* pOld = pBar->GetParentMiniFrame(TRUE);
    if (pOld == NULL) {
        CRect rect;
        pBar->GetWindowRect(&rect);
        pBar->FloatControlBar(rect, 3, false);
        pOld = pBar->GetParentMiniFrame(TRUE);
    }
    if (pOld != NULL && pOld != this) pOld->RemoveControlBar(pBar, FALSE, FALSE);
    pBar->SetParent(this);
    AddControlBar(pBar);
    ::SetWindowPos(pBar->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    AdjustLayout();
    SizeToContent();
    pBar->ShowWindow(pBar->GetRecentVisibleState() ? SW_SHOWNOACTIVATE : SW_HIDE);
    SetCaptionButtons(m_dwCaptionButtons);
}

void CQelPMiniFrameWnd::ConvertToTabbedDocument() {
    if (CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, GetFirstVisibleBar()))
        pPane->ConvertToTabbedDocument();
    PostMessage(QelPMSG_CHECKEMPTYMINIFRAME);
}
