// The library's SDI frame window (see the header).
#include <afxext.h>
#include <afxres.h>

#include "CQelPBaseControlBar.h"
#include "CQelPControlBar.h"
#include "CQelPFrameWnd.h"
#include "CQelPSlider.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CQelPFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CQelPFrameWnd, CFrameWnd)
    ON_WM_SIZE()
    ON_WM_SIZING()
    ON_WM_DESTROY()
    ON_WM_EXITSIZEMOVE()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CQelPFrameWnd::OnIdleUpdateCmdUI)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, &CQelPFrameWnd::OnViewBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CQelPFrameWnd::OnUpdateViewBar)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, &CQelPFrameWnd::OnViewBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &CQelPFrameWnd::OnUpdateViewBar)
    ON_COMMAND_EX(ID_VIEW_REBAR, &CQelPFrameWnd::OnViewBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_REBAR, &CQelPFrameWnd::OnUpdateViewBar)
    ON_REGISTERED_MESSAGE(QelTOOLBAR_POPUPMENU, &CQelPFrameWnd::OnToolbarContextMenu)
END_MESSAGE_MAP()

CQelPFrameWnd::CQelPFrameWnd() : m_Impl(this), m_bLastSizeMaximized(FALSE), m_bMinimized(FALSE) {}

CQelPFrameWnd::~CQelPFrameWnd() {}

BOOL CQelPFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    m_dockManager.SetOwnerFrame(this);
    m_Impl.m_pDockManager = &m_dockManager;
    return CFrameWnd::PreCreateWindow(cs);
}

// ---- Docking ---------------------------------------------------------------------------------

BOOL CQelPFrameWnd::EnableDocking(DWORD dwDockStyle) { return m_dockManager.EnableDocking(dwDockStyle); }

BOOL CQelPFrameWnd::AddControlBar(CQelPBaseControlBar* pBar, BOOL bTail) {
    return m_dockManager.AddControlBar(pBar, bTail);
}

BOOL CQelPFrameWnd::InsertControlBar(CQelPBaseControlBar* pBar, CQelPBaseControlBar* pTarget, BOOL bAfter) {
    return m_dockManager.InsertBarRelativeTo(pBar, pTarget, bAfter);
}

void CQelPFrameWnd::RemoveControlBarFromDockManager(CQelPBaseControlBar* pBar, BOOL bDestroy, BOOL bAdjustLayout,
                                                    BOOL bAutoHide, CQelPBaseControlBar* pBarReplacement) {
    m_dockManager.RemoveBarFromDockList(pBar, bDestroy, bAdjustLayout, bAutoHide, pBarReplacement);
}

void CQelPFrameWnd::DockControlBar(CQelPControlBar* pBar, UINT nDockBarID, LPCRECT lpRect) {
    m_dockManager.AttachBarToDockSite(pBar, nDockBarID, lpRect);
}

CQelPBaseControlBar* CQelPFrameWnd::FindBarById(UINT nID) { return m_dockManager.FindBarById(nID, TRUE); }

CQelPBaseControlBar* CQelPFrameWnd::ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bExactBar,
                                                        CRuntimeClass* pRTCBarType) {
    return m_dockManager.ControlBarAtPoint(point, nSensitivity, bExactBar, pRTCBarType);
}

void CQelPFrameWnd::ShowControlBar(CQelPBaseControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate) {
    if (pBar != NULL) pBar->ShowControlBar(bShow, bDelay, bActivate);
}

void CQelPFrameWnd::AdjustDockingLayout(HDWP hdwp) {
    if (m_dockManager.InLayout) return;
    m_dockManager.RecalcDockLayout(hdwp);
    AdjustClientArea();
}

void CQelPFrameWnd::AdjustClientArea() {
    CWnd* pPane = GetDlgItem(AFX_IDW_PANE_FIRST);
    if (pPane == NULL || pPane->GetSafeHwnd() == NULL) return;
    CRect rect = m_dockManager.GetClientAreaBounds();
    rect.left += m_rectBorder.left;
    rect.top += m_rectBorder.top;
    rect.right -= m_rectBorder.right;
    rect.bottom -= m_rectBorder.bottom;
    pPane->CalcWindowRect(&rect);
    // A splitter or form keeps its children painting; other panes also clip them.
    const BOOL bOwnChildren = pPane->IsKindOf(RUNTIME_CLASS(CSplitterWnd)) || pPane->IsKindOf(RUNTIME_CLASS(CFormView));
    pPane->ModifyStyle(0, bOwnChildren ? WS_CLIPSIBLINGS : (WS_CLIPCHILDREN | WS_CLIPSIBLINGS));
    pPane->SetWindowPos(CWnd::FromHandle(HWND_BOTTOM), rect.left, rect.top, rect.Width(), rect.Height(),
                        SWP_NOACTIVATE);
}

void CQelPFrameWnd::ShowControlBars(BOOL bShow) {
    m_dockManager.HideOrRestorePanes(bShow);
    AdjustDockingLayout(NULL);
}

void CQelPFrameWnd::RecalcLayout(BOOL) {
    if (m_bInRecalcLayout) return;
    if (IsIconic()) return;
    m_bInRecalcLayout = TRUE;
    m_dockManager.RelayoutAll();
    AdjustClientArea();
    m_bInRecalcLayout = FALSE;
    m_nIdleFlags &= ~(idleLayout | idleNotify);
}

BOOL CQelPFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_dockManager.RouteBarCommand(nID, nCode, pExtra, pHandlerInfo);
}

// ---- Messages ---------------------------------------------------------------------------------

void CQelPFrameWnd::OnSize(UINT nType, int cx, int cy) {
    const BOOL bRestoreAfterMaximize = nType == SIZE_RESTORED && m_bLastSizeMaximized;
    m_bMinimized = nType == SIZE_MINIMIZED;
    if (nType == SIZE_MINIMIZED || nType == SIZE_MAXIMIZED || bRestoreAfterMaximize) {
        CFrameWnd::OnSize(nType, cx, cy);
        if (nType != SIZE_MINIMIZED) RecalcLayout();
    } else {
        // The frame's own layout runs with the dock manager frozen; the
        // docking layout follows once.
        m_dockManager.LayoutEnabled = FALSE;
        CFrameWnd::OnSize(nType, cx, cy);
        m_dockManager.LayoutEnabled = TRUE;
        AdjustDockingLayout(NULL);
    }
    if (nType != SIZE_MINIMIZED) m_bLastSizeMaximized = nType == SIZE_MAXIMIZED;
}

void CQelPFrameWnd::OnSizing(UINT, LPRECT) {
    Default();
    AdjustDockingLayout(NULL);
}

void CQelPFrameWnd::OnDestroy() {
    if (m_hAccelTable != NULL) {
        ::DestroyAcceleratorTable(m_hAccelTable);
        m_hAccelTable = NULL;
    }
    m_dockManager.LayoutEnabled = FALSE;
    // Every child but the sliders first, the sliders last (their panes ask
    // them on the way out).
    CList<HWND, HWND> lstSliders;
    CList<HWND, HWND> lstOthers;
    for (HWND hwnd = ::GetWindow(m_hWnd, GW_CHILD); hwnd != NULL; hwnd = ::GetWindow(hwnd, GW_HWNDNEXT)) {
        if (DYNAMIC_DOWNCAST(CQelPSlider, CWnd::FromHandlePermanent(hwnd)) != NULL)
            lstSliders.AddTail(hwnd);
        else
            lstOthers.AddTail(hwnd);
    }
    for (POSITION pos = lstOthers.GetHeadPosition(); pos != NULL;) {
        HWND hwnd = lstOthers.GetNext(pos);
        if (::IsWindow(hwnd)) ::DestroyWindow(hwnd);
    }
    for (POSITION pos = lstSliders.GetHeadPosition(); pos != NULL;) {
        HWND hwnd = lstSliders.GetNext(pos);
        if (::IsWindow(hwnd)) ::DestroyWindow(hwnd);
    }
    CFrameWnd::OnDestroy();
}

LRESULT CQelPFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam) {
    CFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
    m_dockManager.BroadcastToBars(WM_IDLEUPDATECMDUI, wParam, lParam);
    return 0;
}

void CQelPFrameWnd::OnExitSizeMove() {
    RecalcLayout();
    m_dockManager.RelayoutAll();
}

BOOL CQelPFrameWnd::OnViewBar(UINT nID) {
    CQelPBaseControlBar* pBar = m_dockManager.FindBarById(nID, TRUE);
    if (pBar == NULL) return FALSE;
    pBar->ShowControlBar(!pBar->IsVisible(), FALSE, TRUE);
    RecalcLayout();
    return TRUE;
}

void CQelPFrameWnd::OnUpdateViewBar(CCmdUI* pCmdUI) {
    CQelPBaseControlBar* pBar = m_dockManager.FindBarById(pCmdUI->m_nID, TRUE);
    if (pBar == NULL) {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(pBar->IsVisible());
}

LRESULT CQelPFrameWnd::OnToolbarContextMenu(WPARAM, LPARAM) { return TRUE; }
// ---- Popup menu hooks ----

BOOL CQelPFrameWnd::ShowPopupMenuHook(CQelPPopupMenu* pMenuPopup) { return m_Impl.OnShowPopupMenu(pMenuPopup); }

BOOL CQelPFrameWnd::ClosePopupMenuHook(CQelPPopupMenu* pMenuPopup) {
    m_Impl.OnClosePopupMenu(pMenuPopup);
    return TRUE;
}

BOOL CQelPFrameWnd::OnDrawMenuImage(CDC* pDC, const CQelPToolbarMenuButton* pMenuButton, const CRect& rectImage) {
    return m_Impl.OnDrawMenuImage(pDC, pMenuButton, rectImage);
}

// ---- Menu bar ----

BOOL CQelPFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    if (!CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext)) return FALSE;
    m_Impl.CreateAutoMenuBar();
    return TRUE;
}
