// The library's MDI child frame (see the header).
#include <afxext.h>
#include <afxres.h>

#include <algorithm>

#include "CQelPBaseControlBar.h"
#include "CQelPControlBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPSlider.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CQelPMDIChildWnd, CMDIChildWnd)

BOOL CQelPMDIChildWnd::s_bMaximizeMDIChild = TRUE;

namespace {
// The child whose WM_MDIACTIVATE runs: the handling does not re-enter
// itself, while the other child of the same switch is still served.
HWND s_hwndInMDIActivate = NULL;
}  // namespace

BEGIN_MESSAGE_MAP(CQelPMDIChildWnd, CMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_MDIACTIVATE()
    ON_WM_SIZE()
    ON_WM_SIZING()
    ON_WM_GETMINMAXINFO()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_NCACTIVATE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_NCMOUSEMOVE()
    ON_QELP_FRAME_MOUSE_FORWARDERS()  // the hit test and caption tracking of the frame implementation
    ON_WM_NCRBUTTONUP()
    ON_WM_ERASEBKGND()
    ON_WM_SHOWWINDOW()
    ON_WM_SYSCOMMAND()
    ON_WM_CLOSE()
    ON_WM_STYLECHANGED()
    ON_MESSAGE(WM_SETTEXT, &CQelPMDIChildWnd::OnSetText)
    ON_MESSAGE(WM_SETICON, &CQelPMDIChildWnd::OnSetIcon)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CQelPMDIChildWnd::OnIdleUpdateCmdUI)
    ON_REGISTERED_MESSAGE(QelM_CHANGEVISUALMANAGER, &CQelPMDIChildWnd::OnChangeVisualManager)
END_MESSAGE_MAP()

CQelPMDIChildWnd::CQelPMDIChildWnd()
    : m_pTabHolder(NULL),
      m_Impl(this),
      m_pMDIFrame(NULL),
      m_bSizeUpdatesSuspended(FALSE),
      m_bLastSizeMaximized(FALSE),
      m_bMinimized(FALSE),
      m_rectNormal(0, 0, 0, 0),
      m_bActive(FALSE),
      m_pHostedPane(NULL),
      m_pRelatedTabGroup(NULL),
      m_bToBeDestroyed(FALSE) {}

CQelPMDIChildWnd::~CQelPMDIChildWnd() {}

CQelPMainClientAreaWnd* CQelPMDIChildWnd::GetClientArea() const {
    return m_pMDIFrame != NULL ? &m_pMDIFrame->m_wndClientArea : NULL;
}

BOOL CQelPMDIChildWnd::IsInTabGroupsMode() const {
    const CQelPMainClientAreaWnd* pClient = GetClientArea();
    return pClient != NULL && pClient->IsMDITabbedGroup();
}

// ---- Queries ------------------------------------------------------------------------------------

CString CQelPMDIChildWnd::GetFrameText() const {
    CString strText;
    GetWindowText(strText);
    return strText;
}

HICON CQelPMDIChildWnd::GetFrameIcon() const {
    HICON hIcon = (HICON)::SendMessageW(m_hWnd, WM_GETICON, ICON_SMALL, 0);
    if (hIcon == NULL) hIcon = (HICON)::GetClassLongPtrW(m_hWnd, GCLP_HICONSM);
    return hIcon;
}

LPCTSTR CQelPMDIChildWnd::GetDocumentName(CObject** ppObj) {
    if (ppObj != NULL) *ppObj = NULL;
    CDocument* pDoc = const_cast<CQelPMDIChildWnd*>(this)->GetActiveDocument();
    if (pDoc == NULL) return NULL;
    return pDoc->GetPathName();
}

void CQelPMDIChildWnd::GetTabInfo(CString& strLabel, CString& strToolTip, HICON& hIcon, BOOL& bOwnIcon) {
    strLabel = GetFrameText();
    strToolTip.Empty();
    CDocument* pDoc = GetActiveDocument();
    if (pDoc != NULL && !pDoc->GetPathName().IsEmpty()) {
        strToolTip = pDoc->GetPathName();
        const int nSlash = std::max(strToolTip.ReverseFind(L'\\'), strToolTip.ReverseFind(L'/'));
        const CString strName = strToolTip.Mid(nSlash + 1);
        if (!strName.IsEmpty()) strLabel = strName;
    }
    hIcon = GetFrameIcon();
    bOwnIcon = FALSE;
}

void CQelPMDIChildWnd::GetWindowsNavigatorInfo(CString& strLabel, CString& strDescription, HICON& hIcon,
                                               BOOL& bOwnIcon) {
    GetWindowText(strLabel);
    strDescription.Empty();
    if (CDocument* pDoc = GetActiveDocument()) strDescription = pDoc->GetPathName();
    hIcon = GetFrameIcon();
    bOwnIcon = FALSE;
}

BOOL CQelPMDIChildWnd::CloseBackstageView() { return m_pMDIFrame != NULL && m_pMDIFrame->CloseBackstageView(); }

// ---- Docking --------------------------------------------------------------------------------------

void CQelPMDIChildWnd::AdjustDockingLayout(HDWP hdwp) {
    if (m_dockManager.InLayout) return;
    m_dockManager.RecalcDockLayout(hdwp);
    AdjustClientArea();
}

BOOL CQelPMDIChildWnd::OnMoveMiniFrame(CWnd* pMiniFrame) { return m_dockManager.OnMoveMiniFrame(pMiniFrame); }

void CQelPMDIChildWnd::AdjustClientArea() {
    CWnd* pTarget = NULL;
    if (m_pHostedPane != NULL && m_pHostedPane->GetSafeHwnd() != NULL && m_pHostedPane->GetParent() == this)
        pTarget = m_pHostedPane;
    else
        pTarget = GetDlgItem(AFX_IDW_PANE_FIRST);
    if (pTarget == NULL || pTarget->GetSafeHwnd() == NULL) return;
    const BOOL bOwnChildren =
        pTarget->IsKindOf(RUNTIME_CLASS(CSplitterWnd)) || pTarget->IsKindOf(RUNTIME_CLASS(CFormView));
    pTarget->ModifyStyle(0, bOwnChildren ? WS_CLIPSIBLINGS : (WS_CLIPCHILDREN | WS_CLIPSIBLINGS));
    CRect rect = m_dockManager.GetClientAreaBounds();
    rect.left += m_rectBorder.left;
    rect.top += m_rectBorder.top;
    rect.right -= m_rectBorder.right;
    rect.bottom -= m_rectBorder.bottom;
    pTarget->SetWindowPos(CWnd::FromHandle(HWND_BOTTOM), rect.left, rect.top, rect.Width(), rect.Height(),
                          SWP_NOACTIVATE);
}

BOOL CQelPMDIChildWnd::AddControlBar(CQelPBaseControlBar* pBar, BOOL bTail) {
    if (pBar == NULL) return FALSE;
    CQelPControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPControlBar, pBar);
    if (pControlBar != NULL && pBar->CanFloat()) {
        pControlBar->SetEnabledAlignment(CBRS_ALIGN_ANY);
        m_dockManager.AttachBarToDockSite(pControlBar, 0, NULL);
        return TRUE;
    }
    return m_dockManager.AddControlBar(pBar, bTail);
}

BOOL CQelPMDIChildWnd::InsertControlBar(CQelPBaseControlBar* pBar, CQelPBaseControlBar* pTarget, BOOL bAfter) {
    return m_dockManager.InsertBarRelativeTo(pBar, pTarget, bAfter);
}

CQelPBaseControlBar* CQelPMDIChildWnd::ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bExactBar,
                                                           CRuntimeClass* pRTCBarType) {
    return m_dockManager.ControlBarAtPoint(point, nSensitivity, bExactBar, pRTCBarType);
}

void CQelPMDIChildWnd::AdoptPane(CWnd* pPane) {
    if (pPane == NULL || pPane->GetSafeHwnd() == NULL) return;
    m_pHostedPane = pPane;
    if (CQelPControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPControlBar, pPane)) pControlBar->m_bTabbedDocument = TRUE;
    CQelPBaseControlBar* pBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pPane);
    if (pBar != NULL) pBar->OnBeforeChangeParent(this, FALSE);
    if (CQelPDockingControlBar* pDocking = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pPane))
        pDocking->EnableGripper(FALSE);
    pPane->SetParent(this);
    pPane->ShowWindow(SW_SHOW);
    if (pBar != NULL && m_pMDIFrame != NULL) m_pMDIFrame->m_dockManager.RemoveBarFromDockList(pBar, FALSE, TRUE);
    // A pane that waited among the closed documents' panes waits no more.
    if (CQelPDockingControlBar* pWaiting = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pPane))
        if (CQelPDockManager* pManager = pWaiting->GetDockSiteManager()) pManager->RemoveDocumentPane(pWaiting);
    AdjustClientArea();
}

BOOL CQelPMDIChildWnd::HandBackPane(CQelPDockingControlBar* pPane) {
    // The pane's home is its dock site (a document torn off into a detached
    // frame still belongs to the main frame's panes).
    CQelPMDIFrameWnd* pSite = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pPane->GetDockSiteFrameWnd());
    if (pSite == NULL || pSite->GetSafeHwnd() == NULL) pSite = m_pMDIFrame;
    if (pSite == NULL || pSite->GetSafeHwnd() == NULL || pSite->IsClosing()) return FALSE;
    pPane->ShowWindow(SW_HIDE);
    pPane->SetParent(pSite);
    pSite->m_dockManager.RemoveDocumentPane(pPane);
    pSite->m_dockManager.AddDocumentPane(pPane);
    return TRUE;
}

// ---- Frame overrides ---------------------------------------------------------------------------------

BOOL CQelPMDIChildWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The commands are for the detached frame the main frame serves, when
    // that is not this child's own frame.
    CQelPMDIFrameWnd* pDetached = CQelPMDIFrameWnd::GetDetachedOrMDIFrame();
    if (pDetached != NULL && pDetached != GetMDIFrame() && pDetached->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CMDIChildWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_dockManager.RouteBarCommand(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CQelPMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs) {
    m_dockManager.SetOwnerFrame(this);
    m_Impl.m_pDockManager = &m_dockManager;
    return CMDIChildWnd::PreCreateWindow(cs);
}

BOOL CQelPMDIChildWnd::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        // Keys of a shown popup menu are the menu's.
        if (m_pMDIFrame != NULL && CQelPPopupMenu::GetActiveMenu() != NULL) return FALSE;
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && m_pTabHolder != NULL &&
            m_pTabHolder->GetSafeHwnd() != NULL && ::GetCapture() == m_pTabHolder->GetSafeHwnd())
            m_pTabHolder->PostMessage(WM_CANCELMODE);
    }
    return CMDIChildWnd::PreTranslateMessage(pMsg);
}

void CQelPMDIChildWnd::ActivateFrame(int nCmdShow) {
    CQelPMDIFrameWnd* pFrame = m_pMDIFrame;
    if (!s_bMaximizeMDIChild && pFrame != NULL && pFrame->m_hWndMDIClient != NULL) {
        ::SendMessageW(pFrame->m_hWndMDIClient, WM_SETREDRAW, FALSE, 0);
        CMDIChildWnd::ActivateFrame(nCmdShow);
        ::SendMessageW(pFrame->m_hWndMDIClient, WM_SETREDRAW, TRUE, 0);
        ::RedrawWindow(pFrame->m_hWndMDIClient, NULL, NULL,
                       RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
        return;
    }
    if (IsInTabGroupsMode())
        nCmdShow = SW_SHOWNORMAL;
    else if (!(GetStyle() & WS_SYSMENU))
        nCmdShow = SW_SHOWMAXIMIZED;
    CMDIChildWnd::ActivateFrame(nCmdShow);
}

void CQelPMDIChildWnd::RecalcLayout(BOOL bNotify) {
    if (m_bInRecalcLayout || m_bMinimized) return;
    m_bInRecalcLayout = TRUE;
    const BOOL bPreview = m_Impl.IsPrintPreview();
    // A server's item active in place in the child's document stands for
    // the OLE frame hook: the child then places its view itself.
    const BOOL bInPlaceItem = CQelPFrameImpl::GetActiveInPlaceItemOf(this) != NULL;
    if (!bPreview && !bInPlaceItem) {
        m_dockManager.RelayoutAll(bNotify);
        AdjustClientArea();
    } else if (!bPreview || !m_Impl.PlacePreviewView()) {
        LayOutActiveView(bPreview);
    }
    m_bInRecalcLayout = FALSE;
    m_nIdleFlags &= ~(idleLayout | idleNotify);
}

void CQelPMDIChildWnd::LayOutActiveView(BOOL bPreview) {
    CView* pView = GetActiveView();
    CMDIFrameWnd* pFrame = GetMDIFrame();
    // Without a view, and for a child that is not its frame's active one,
    // the docking layout places the view.
    if (pView == NULL || pView->GetSafeHwnd() == NULL || pFrame == NULL || pFrame->MDIGetActive() != this) {
        AdjustClientArea();
        return;
    }
    CFrameWnd* pViewFrame = pView->GetParentFrame();
    if (pViewFrame == NULL) pViewFrame = this;
    // The pane that holds the view: the view saved aside while a preview
    // shows in its place, else the first pane; failing that the view, or the
    // splitter it lies in.
    CWnd* pTarget = pViewFrame->GetDlgItem(bPreview ? AFX_IDW_PANE_SAVE : AFX_IDW_PANE_FIRST);
    if (pTarget == NULL) {
        pTarget = pView;
        CWnd* pParent = pView->GetParent();
        if (pParent != NULL && pParent != pViewFrame && pParent->IsKindOf(RUNTIME_CLASS(CSplitterWnd)))
            pTarget = pParent;
    }
    CRect rectClient;
    pViewFrame->GetClientRect(&rectClient);
    pTarget->SetWindowPos(NULL, 0, 0, rectClient.Width(), rectClient.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CQelPMDIChildWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) {
    // The application's main MDI frame closes the child's preview in place of itself.
    CQelPFrameImpl::SetPreviewingFrame(DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, AfxGetMainWnd()), this, bPreview);
    m_dockManager.ShowFloatingFrames(bPreview);
    const DWORD dwStates = pState != NULL ? pState->dwStates : 0;
    CMDIChildWnd::OnSetPreviewMode(bPreview, pState);
    if (pState != NULL) pState->dwStates = dwStates;
    AdjustDockingLayout(NULL);
    RecalcLayout();
}

void CQelPMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    const BOOL bRedrawCaption = IsWindowVisible() && !IsZoomed() && m_Impl.IsOwnerDrawCaption();
    CString strBefore;
    if (bRedrawCaption) GetWindowText(strBefore);
    CMDIChildWnd::OnUpdateFrameTitle(bAddToTitle);
    if (bRedrawCaption) {
        CString strAfter;
        GetWindowText(strAfter);
        if (strAfter != strBefore) SendMessage(WM_NCPAINT);
    }
    if (CQelPMainClientAreaWnd* pClient = GetClientArea())
        if (pClient->GetSafeHwnd() != NULL) pClient->UpdateTabs();
}

// ---- Creation and destruction ---------------------------------------------------------------------

void CQelPMDIChildWnd::CoverMDIClient() {
    HWND hwndClient = ::GetParent(m_hWnd);
    if (hwndClient == NULL) return;
    CRect rectClient;
    ::GetClientRect(hwndClient, &rectClient);
    CRect rectAdjusted = rectClient;
    ::AdjustWindowRectEx(&rectAdjusted, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(NULL, rectAdjusted.left, rectAdjusted.top, rectAdjusted.Width(), rectAdjusted.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

int CQelPMDIChildWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    m_pMDIFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, GetMDIFrame());
    m_Impl.m_bHasBorder = (lpCreateStruct->style & WS_BORDER) != 0;
    m_Impl.m_bHasCaption = (lpCreateStruct->style & WS_CAPTION) != 0;
    if (!(lpCreateStruct->style & WS_SYSMENU) && m_pMDIFrame != NULL && m_pMDIFrame->m_hWndMDIClient != NULL) {
        // The tabbed look: the creation rectangle is the normal one; the
        // child covers the client unless tab groups lay it out.
        HWND hwndClient = m_pMDIFrame->m_hWndMDIClient;
        ::SendMessageW(hwndClient, WM_SETREDRAW, FALSE, 0);
        m_rectNormal =
            CRect(CPoint(lpCreateStruct->x, lpCreateStruct->y), CSize(lpCreateStruct->cx, lpCreateStruct->cy));
        if (!IsInTabGroupsMode()) CoverMDIClient();
        ::SendMessageW(hwndClient, WM_SETREDRAW, TRUE, 0);
    }
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (m_pMDIFrame != NULL && m_pMDIFrame->m_Impl.IsPrintPreview()) m_pMDIFrame->SendMessage(WM_CLOSE);
    QelAddToFrameList(this);
    OnCreateTaskbarTab();  // taskbar tab
    PostMessage(QelM_CHANGEVISUALMANAGER);
    return 0;
}

void CQelPMDIChildWnd::OnDestroy() {
    OnDestroyTaskbarTab();  // taskbar tab
    if (m_pMDIFrame != NULL && m_pMDIFrame->GetSafeHwnd() != NULL) {
        if (m_pMDIFrame->m_Impl.IsPrintPreview()) m_pMDIFrame->SendMessage(WM_CLOSE);
        CloseBackstageView();
    }
    if (m_pHostedPane != NULL && ::IsWindow(m_pHostedPane->GetSafeHwnd()) && m_pHostedPane->GetParent() == this) {
        // The pane goes back to wait at its dock site unless that frame closes.
        if (CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, m_pHostedPane))
            HandBackPane(pPane);
    }
    m_pHostedPane = NULL;
    QelRemoveFromFrameList(this);
    // The child's floating frames are owned by the top-level frame: they go
    // with the child (each leaves the list as it goes).
    CArray<HWND, HWND> floating;
    for (POSITION pos = m_dockManager.MiniFrames.GetHeadPosition(); pos != NULL;) {
        CWnd* pMiniFrame = DYNAMIC_DOWNCAST(CWnd, m_dockManager.MiniFrames.GetNext(pos));
        if (pMiniFrame != NULL && pMiniFrame->GetSafeHwnd() != NULL) floating.Add(pMiniFrame->GetSafeHwnd());
    }
    for (INT_PTR i = 0; i < floating.GetSize(); i++)
        if (::IsWindow(floating[i])) ::DestroyWindow(floating[i]);
    m_dockManager.LayoutEnabled = FALSE;
    for (HWND hwnd = ::GetWindow(m_hWnd, GW_CHILD); hwnd != NULL;) {
        HWND hwndNext = ::GetWindow(hwnd, GW_HWNDNEXT);
        ::DestroyWindow(hwnd);
        hwnd = hwndNext;
    }
    m_pTabHolder = NULL;
    CMDIChildWnd::OnDestroy();
}

// ---- Activation and size ----------------------------------------------------------------------------

// ---- The ribbon that replaces the frame's caption shows the active child's buttons ----
namespace {
void HandChildButtonsToRibbon(CQelPMDIFrameWnd* pMDIFrame) {
    CQelPRibbonBar* pRibbon = pMDIFrame != NULL ? pMDIFrame->m_Impl.m_pRibbonBar : NULL;
    if (pRibbon == NULL || pRibbon->GetSafeHwnd() == NULL || pMDIFrame->m_hWndMDIClient == NULL) return;
    // The active child's state counts, whichever child changed (a child
    // restored while another comes up maximized leaves the buttons to that one).
    const HWND hwndActive = (HWND)::SendMessage(pMDIFrame->m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0);
    CWnd* pActive = hwndActive != NULL ? CWnd::FromHandle(hwndActive) : NULL;
    pRibbon->SetMaximizeMode(hwndActive != NULL && ::IsZoomed(hwndActive), pActive);
    pRibbon->SetActiveMDIChild(pActive);
}
}  // namespace

void CQelPMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) {
    m_dockManager.HideOrRestoreMiniFrames(bActivate);
    m_bActive = bActivate;
    if (s_hwndInMDIActivate == m_hWnd) return;
    const HWND hwndOuter = s_hwndInMDIActivate;
    s_hwndInMDIActivate = m_hWnd;
    CMDIChildWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    if (bActivate && pActivateWnd != NULL) {
        if (CQelPMainClientAreaWnd* pClient = GetClientArea())
            if (pClient->GetSafeHwnd() != NULL) pClient->SetActiveTab(pActivateWnd->GetSafeHwnd());
    }
    OnMDIActivateTaskbarTab(bActivate, pDeactivateWnd);  // taskbar tab
    // A server active in place in the frame's document lays its bars out
    // with the frame's: the frame's layout and look are made again.
    if (bActivate && m_pMDIFrame != NULL && m_pMDIFrame->GetSafeHwnd() != NULL &&
        (m_pMDIFrame->m_dockManager.IsOleContainerMode() || m_pMDIFrame->HasOleFrameHook())) {
        g_QelGlobalUtils.ForceAdjustLayout(&m_pMDIFrame->m_dockManager);
        m_pMDIFrame->SendMessage(QelM_CHANGEVISUALMANAGER);
    }
    HandChildButtonsToRibbon(m_pMDIFrame);  // ribbon caption
    // The application hears that a detached frame it serves has an active document.
    if (bActivate && m_pMDIFrame != NULL && m_pMDIFrame == CQelPMDIFrameWnd::GetDetachedOrMDIFrame()) {
        CWnd* pMain = AfxGetMainWnd();
        if (pMain != NULL && pMain->GetSafeHwnd() != NULL && pMain != m_pMDIFrame)
            pMain->PostMessage(QelM_ON_ACTIVATE_MDI_TEAR_OFF_FRAME, 1, (LPARAM)m_pMDIFrame);
    }
    if (!bActivate && m_pMDIFrame != NULL && m_pMDIFrame->m_Impl.IsPrintPreview())
        PostMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    s_hwndInMDIActivate = hwndOuter;
}

void CQelPMDIChildWnd::OnSize(UINT nType, int cx, int cy) {
    if (m_bSizeUpdatesSuspended) return;
    InvalidateIconicBitmaps();  // taskbar tab
    m_bMinimized = nType == SIZE_MINIMIZED;
    if (m_Impl.IsOwnerDrawCaption()) {
        if (!IsInTabGroupsMode()) {
            CRect rectWindow;
            GetWindowRect(&rectWindow);
            WINDOWPOS wndpos = {};
            wndpos.hwnd = m_hWnd;
            wndpos.cx = rectWindow.Width();
            wndpos.cy = rectWindow.Height();
            wndpos.flags = SWP_FRAMECHANGED;
            m_Impl.OnWindowPosChanged(&wndpos);
        } else {
            SetWindowRgn(NULL, TRUE);
        }
    }
    const BOOL bRestoreAfterMaximize = nType == SIZE_RESTORED && m_bLastSizeMaximized;
    if (nType == SIZE_MINIMIZED || nType == SIZE_MAXIMIZED || bRestoreAfterMaximize) {
        CMDIChildWnd::OnSize(nType, cx, cy);
        if (nType != SIZE_MINIMIZED) RecalcLayout();
        // A server active in place may have taken the child's frame while it
        // was maximized; the classic child gets it back.
        if (bRestoreAfterMaximize && CQelPFrameImpl::GetActiveInPlaceItemOf(this) != NULL && m_pMDIFrame != NULL &&
            !m_pMDIFrame->AreMDITabs() && !m_pMDIFrame->IsMDITabbedGroup())
            ModifyStyle(0, WS_OVERLAPPEDWINDOW);
        m_bLastSizeMaximized = nType == SIZE_MAXIMIZED;
        HandChildButtonsToRibbon(m_pMDIFrame);  // ribbon caption
    } else {
        m_dockManager.LayoutEnabled = FALSE;
        CMDIChildWnd::OnSize(nType, cx, cy);
        m_dockManager.LayoutEnabled = TRUE;
        AdjustDockingLayout(NULL);
    }
    m_Impl.UpdateCaption();
}

void CQelPMDIChildWnd::OnSizing(UINT fwSide, LPRECT pRect) {
    CRect rectOld;
    GetWindowRect(&rectOld);
    Default();
    if (CRect(pRect).Size() != rectOld.Size()) AdjustDockingLayout(NULL);
}

void CQelPMDIChildWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    Default();
    CQelPMDIFrameWnd* pFrame = m_pMDIFrame;
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL || !pFrame->IsFullScreen()) return;
    if (pFrame->AreMDITabs() || pFrame->IsMDITabbedGroup()) return;
    pFrame->m_Impl.m_FullScreenMgr.OnGetChildMinMaxInfo(lpMMI);
}

void CQelPMDIChildWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
    if (lpwndpos->flags & SWP_FRAMECHANGED) {
        if (!IsInTabGroupsMode())
            m_Impl.OnWindowPosChanged(lpwndpos);
        else
            SetWindowRgn(NULL, FALSE);
    }
    Default();
    // A child shown or hidden gets or loses its tab.
    if (lpwndpos->flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) {
        if (CQelPMainClientAreaWnd* pClient = GetClientArea())
            if (pClient->GetSafeHwnd() != NULL) pClient->UpdateTabs();
    }
}

// ---- Non-client area ------------------------------------------------------------------------------

BOOL CQelPMDIChildWnd::OnNcActivate(BOOL bActive) {
    BOOL bResult;
    if (m_Impl.OnNcActivate(bActive)) {
        SetRedraw(FALSE);
        bResult = CMDIChildWnd::OnNcActivate(bActive);
        SetRedraw(TRUE);
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    } else {
        bResult = CMDIChildWnd::OnNcActivate(bActive);
    }
    InvalidateIconicBitmaps();  // taskbar tab
    return bResult;
}

void CQelPMDIChildWnd::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
    if (!IsInTabGroupsMode() && !IsZoomed() && m_Impl.IsOwnerDrawCaption() && !(GetStyle() & WS_BORDER))
        lpncsp->rgrc[0].top += ::GetSystemMetrics(SM_CYCAPTION);
    Default();
}

void CQelPMDIChildWnd::OnNcPaint() {
    if (!IsInTabGroupsMode() && !IsZoomed() && m_Impl.IsOwnerDrawCaption() && m_Impl.OnNcPaint()) return;
    Default();
}

void CQelPMDIChildWnd::OnNcMouseMove(UINT nHitTest, CPoint point) {
    m_Impl.OnNcMouseMove(nHitTest, point);
    Default();
}

void CQelPMDIChildWnd::OnNcRButtonUp(UINT nHitTest, CPoint point) {
    if (nHitTest == HTCAPTION && m_pHostedPane != NULL && !IsZoomed()) {
        if (CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, m_pHostedPane)) {
            pBar->OnShowControlBarMenu(point);
            return;
        }
    }
    Default();
}

BOOL CQelPMDIChildWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CQelPMDIChildWnd::OnShowWindow(BOOL bShow, UINT nStatus) {
    CMDIChildWnd::OnShowWindow(bShow, nStatus);
    if (bShow && !IsInTabGroupsMode() && !IsZoomed() && m_Impl.IsOwnerDrawCaption() && !(GetStyle() & WS_BORDER) &&
        GetActiveDocument() == NULL) {
        // The owner-drawn caption is laid out by one size change.
        CRect rect;
        GetWindowRect(&rect);
        SetWindowPos(NULL, 0, 0, rect.Width() + 1, rect.Height(), SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    }
}

void CQelPMDIChildWnd::OnSysCommand(UINT nID, LPARAM lParam) {
    if ((nID & 0xFFF0) == SC_KEYMENU && (::GetSystemMenu(m_hWnd, FALSE) == NULL || !(GetStyle() & WS_SYSMENU))) return;
    CMDIChildWnd::OnSysCommand(nID, lParam);
}

void CQelPMDIChildWnd::OnClose() {
    // A child in a detached frame closes with that frame as the routing
    // frame; the class library's close finds it through the parent chain.
    CMDIChildWnd::OnClose();
}

LRESULT CQelPMDIChildWnd::OnSetText(WPARAM, LPARAM) {
    const LRESULT lResult = Default();
    if (CQelPMainClientAreaWnd* pClient = GetClientArea())
        if (pClient->GetSafeHwnd() != NULL) pClient->UpdateTabs();
    m_Impl.OnSetText();
    OnSetTextTaskbarTab();  // taskbar tab
    return lResult;
}

LRESULT CQelPMDIChildWnd::OnSetIcon(WPARAM, LPARAM) {
    const LRESULT lResult = Default();
    if (CQelPMainClientAreaWnd* pClient = GetClientArea())
        if (pClient->GetSafeHwnd() != NULL) pClient->UpdateTabs();
    return lResult;
}

LRESULT CQelPMDIChildWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam) {
    CMDIChildWnd::OnIdleUpdateCmdUI(wParam, lParam);
    m_dockManager.BroadcastToBars(WM_IDLEUPDATECMDUI, wParam, lParam);
    return 0;
}

void CQelPMDIChildWnd::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct) {
    Default();
    if (nStyleType == GWL_STYLE) OnStyleChangedTaskbarTab();  // taskbar tab
    if (nStyleType != GWL_STYLE || m_pMDIFrame == NULL || m_pMDIFrame->m_hWndMDIClient == NULL) return;
    const DWORD dwChanged = lpStyleStruct->styleOld ^ lpStyleStruct->styleNew;
    if (!(dwChanged & WS_SYSMENU)) return;
    HWND hwndClient = m_pMDIFrame->m_hWndMDIClient;
    const BOOL bGroups = IsInTabGroupsMode();
    if (!(lpStyleStruct->styleNew & WS_SYSMENU)) {
        // The tabbed look.
        if (!m_bMinimized && !(lpStyleStruct->styleOld & WS_MAXIMIZE)) {
            CRect rect;
            GetWindowRect(&rect);
            ::MapWindowPoints(NULL, hwndClient, (LPPOINT)&rect, 2);
            m_rectNormal = rect;
        }
        const LONG_PTR exStyle = ::GetWindowLongPtrW(hwndClient, GWL_EXSTYLE);
        if (exStyle & WS_EX_CLIENTEDGE) {
            ::SetWindowLongPtrW(hwndClient, GWL_EXSTYLE, exStyle & ~WS_EX_CLIENTEDGE);
            ::SetWindowPos(hwndClient, NULL, 0, 0, 0, 0,
                           SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (!bGroups) CoverMDIClient();
    } else {
        // The classic look.
        if (bGroups) return;
        const LONG_PTR exStyle = ::GetWindowLongPtrW(hwndClient, GWL_EXSTYLE);
        if (!(exStyle & WS_EX_CLIENTEDGE)) {
            ::SetWindowLongPtrW(hwndClient, GWL_EXSTYLE, exStyle | WS_EX_CLIENTEDGE);
            ::SetWindowPos(hwndClient, NULL, 0, 0, 0, 0,
                           SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        // An owner-drawn child takes the look's region for the size it
        // returns to; any other child keeps no region.
        if (!IsZoomed()) {
            if (m_Impl.IsOwnerDrawCaption())
                CQelPVisualManager::GetInstance()->OnSetWindowRegion(this, m_rectNormal.Width(), m_rectNormal.Height());
            else
                SetWindowRgn(NULL, TRUE);
        }
        if (!m_rectNormal.IsRectEmpty())
            SetWindowPos(NULL, m_rectNormal.left, m_rectNormal.top, m_rectNormal.Width(), m_rectNormal.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

LRESULT CQelPMDIChildWnd::OnChangeVisualManager(WPARAM wParam, LPARAM lParam) {
    if (GetSafeHwnd() == NULL) return 0;
    if (!IsInTabGroupsMode()) {
        m_Impl.OnChangeVisualManager();
        // The look paints the caption of an owner-drawn child itself: it
        // shows the activation the child has.
        CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
        if (m_Impl.IsOwnerDrawCaption() && !g_QelGlobalData.IsDwmCompositionEnabled() && pVM != NULL)
            pVM->OnNcActivate(this, m_bActive);
    }
    m_Impl.SendMessageToViews(QelM_CHANGEVISUALMANAGER, wParam, lParam);
    return 0;
}
