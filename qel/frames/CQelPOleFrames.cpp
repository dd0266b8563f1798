// The library's OLE in-place frames and container frame (see the header).
#include <afxpriv.h>

#include "CQelPBaseControlBar.h"
#include "CQelPControlBar.h"
#include "CQelPGlobalUtils.h"
#include "CQelPOleFrames.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolBar.h"
#include "CQelPUserToolsManager.h"
#include "QelRegisteredMessages.h"

CFrameWnd* QelActiveInPlaceFrame = NULL;

// ---- The container frame ---------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CQelPOleCntrFrameWnd, COleCntrFrameWnd)

BEGIN_MESSAGE_MAP(CQelPOleCntrFrameWnd, COleCntrFrameWnd)
    ON_WM_SIZE()
    ON_WM_SIZING()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CQelPOleCntrFrameWnd::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CQelPOleCntrFrameWnd::CQelPOleCntrFrameWnd(COleIPFrameWnd* pInPlaceFrame) : COleCntrFrameWnd(pInPlaceFrame) {}

CQelPOleCntrFrameWnd::~CQelPOleCntrFrameWnd() {
    // The floating frames first, then what is left among the children.
    CList<HWND, HWND> lstWindows;
    for (POSITION pos = m_dockManager.MiniFrames.GetHeadPosition(); pos != NULL;) {
        CWnd* pMiniFrame = (CWnd*)m_dockManager.MiniFrames.GetNext(pos);
        if (pMiniFrame != NULL && pMiniFrame->GetSafeHwnd() != NULL) lstWindows.AddTail(pMiniFrame->GetSafeHwnd());
    }
    for (POSITION pos = lstWindows.GetHeadPosition(); pos != NULL;) {
        HWND hwnd = lstWindows.GetNext(pos);
        if (::IsWindow(hwnd)) ::DestroyWindow(hwnd);
    }
    lstWindows.RemoveAll();
    if (m_hWnd != NULL) {
        for (HWND hwnd = ::GetWindow(m_hWnd, GW_CHILD); hwnd != NULL; hwnd = ::GetWindow(hwnd, GW_HWNDNEXT))
            lstWindows.AddTail(hwnd);
        for (POSITION pos = lstWindows.GetHeadPosition(); pos != NULL;) {
            HWND hwnd = lstWindows.GetNext(pos);
            if (::IsWindow(hwnd) && ::GetParent(hwnd) == m_hWnd) ::DestroyWindow(hwnd);
        }
    }
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
        POSITION posThis = pos;
        CWnd* pBar = (CWnd*)QelAllToolbars.GetNext(pos);
        if (pBar == NULL || !::IsWindow(pBar->GetSafeHwnd())) QelAllToolbars.RemoveAt(posThis);
    }
}

BOOL CQelPOleCntrFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    m_dockManager.SetOwnerFrame(this);
    return COleCntrFrameWnd::PreCreateWindow(cs);
}

void CQelPOleCntrFrameWnd::AdjustDockingLayout(HDWP) {
    COleServerDoc* pDoc = m_pInPlaceFrame != NULL ? m_pInPlaceFrame->m_pActiveDoc : NULL;
    if (pDoc != NULL) pDoc->OnResizeBorder(NULL, m_pInPlaceFrame->m_lpUIWindow, TRUE);
}

void CQelPOleCntrFrameWnd::RecalcLayout(BOOL bNotify) {
    AdjustDockingLayout();
    m_dockManager.RecalcDockLayout();
    m_dockManager.RelayoutAll(bNotify);
    CView* pView = m_pInPlaceFrame != NULL ? m_pInPlaceFrame->GetActiveView() : NULL;
    if (pView != NULL && m_dockManager.PanesHidden && QelIsKindOfName(pView, "CQelPPrintPreviewView")) {
        const CRect rect = m_dockManager.GetClientAreaBounds();
        pView->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (m_pInPlaceFrame != NULL && m_pInPlaceFrame->GetSafeHwnd() != NULL) m_pInPlaceFrame->RecalcLayout(bNotify);
}

BOOL CQelPOleCntrFrameWnd::OnMoveMiniFrame(CWnd* pFrame) { return m_dockManager.OnMoveMiniFrame(pFrame); }

BOOL CQelPOleCntrFrameWnd::HideOrRestorePanes(BOOL bRestore) {
    const BOOL bResult = m_dockManager.HideOrRestorePanes(bRestore);
    AdjustDockingLayout();
    return bResult;
}

BOOL CQelPOleCntrFrameWnd::AddControlBar(CQelPBaseControlBar* pBar, BOOL bTail) {
    return m_dockManager.AddControlBar(pBar, bTail, FALSE, FALSE);
}

void CQelPOleCntrFrameWnd::DockControlBar(CQelPControlBar* pBar, UINT nDockBarID, LPCRECT lpRect) {
    m_dockManager.AttachBarToDockSite(pBar, nDockBarID, lpRect);
    AdjustDockingLayout();
}

CQelPBaseControlBar* CQelPOleCntrFrameWnd::ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bExactBar,
                                                               CRuntimeClass* pRTCBarType) {
    return m_dockManager.ControlBarAtPoint(point, nSensitivity, bExactBar, pRTCBarType);
}

BOOL CQelPOleCntrFrameWnd::InsertControlBar(CQelPBaseControlBar* pBar, CQelPBaseControlBar* pTarget, BOOL bAfter) {
    return m_dockManager.InsertBarRelativeTo(pBar, pTarget, bAfter);
}

BOOL CQelPOleCntrFrameWnd::IsPointNearDockBar(CPoint point, DWORD& dwBarAlignment, BOOL& bOuter) {
    return m_dockManager.IsPointNearDockSite(point, dwBarAlignment, bOuter);
}

void CQelPOleCntrFrameWnd::RemoveControlBarFromDockManager(CQelPBaseControlBar* pBar, BOOL bDestroy, BOOL bAdjustLayout,
                                                           BOOL bAutoHide, CQelPBaseControlBar* pBarReplacement) {
    m_dockManager.RemoveBarFromDockList(pBar, bDestroy, bAdjustLayout, bAutoHide, pBarReplacement);
    AdjustDockingLayout();
}

void CQelPOleCntrFrameWnd::OnSize(UINT nType, int, int) {
    Default();
    if (nType != SIZE_MINIMIZED) AdjustDockingLayout();
}

void CQelPOleCntrFrameWnd::OnSizing(UINT, LPRECT pRect) {
    Default();
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (pRect != NULL && CRect(pRect).Size() != rectWindow.Size()) AdjustDockingLayout();
}

LRESULT CQelPOleCntrFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam) {
    CFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
    m_dockManager.BroadcastToFloatingFrames(WM_IDLEUPDATECMDUI, 0, 0);
    for (POSITION pos = m_dockManager.Bars.GetHeadPosition(); pos != NULL;) {
        CWnd* pBar = (CWnd*)m_dockManager.Bars.GetNext(pos);
        if (pBar != NULL && pBar->GetSafeHwnd() != NULL)
            pBar->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, FALSE);
    }
    return 0;
}

// ---- What the in-place frames share ------------------------------------------------------------

template <class TBase, bool bDeactivateAlways>
CQelPOleIPFrameT<TBase, bDeactivateAlways>::CQelPOleIPFrameT()
    : m_Impl(this), m_bContextHelp(FALSE), m_hwndPrevInPlaceFrame(NULL) {
    m_dockManager.SetOwnerFrame(this);
}

template <class TBase, bool bDeactivateAlways>
CQelPOleIPFrameT<TBase, bDeactivateAlways>::~CQelPOleIPFrameT() {}

template <class TBase, bool bDeactivateAlways>
BOOL CQelPOleIPFrameT<TBase, bDeactivateAlways>::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                                                           CCreateContext* pContext) {
    m_Impl.m_nIDDefaultResource = nIDResource;
    m_Impl.LoadLargeIconsOption();
    return CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

template <class TBase, bool bDeactivateAlways>
BOOL CQelPOleIPFrameT<TBase, bDeactivateAlways>::PreCreateWindow(CREATESTRUCT& cs) {
    m_Impl.m_pDockManager = &m_dockManager;
    m_Impl.m_bStorePlacement = FALSE;
    return TBase::PreCreateWindow(cs);
}

template <class TBase, bool bDeactivateAlways>
BOOL CQelPOleIPFrameT<TBase, bDeactivateAlways>::PreTranslateMessage(MSG* pMsg) {
    const CQelPFrameImpl::FrameRoute route = m_Impl.PreTranslateFrameMessage(pMsg, CQelPFrameImpl::InPlaceFrame);
    if (route != CQelPFrameImpl::RouteOn) return route == CQelPFrameImpl::RouteTaken;
    return TBase::PreTranslateMessage(pMsg);
}

template <class TBase, bool bDeactivateAlways>
BOOL CQelPOleIPFrameT<TBase, bDeactivateAlways>::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == 1 && lParam == 0 && m_Impl.ProcessAcceleratorCommand(LOWORD(wParam))) return TRUE;
    if (QelCustomizeMode != NULL) return FALSE;
    return TBase::OnCommand(wParam, lParam);
}

template <class TBase, bool bDeactivateAlways>
BOOL CQelPOleIPFrameT<TBase, bDeactivateAlways>::OnCmdMsg(UINT nID, int nCode, void* pExtra,
                                                          AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (TBase::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_dockManager.RouteBarCommand(nID, nCode, pExtra, pHandlerInfo);
}

template <class TBase, bool bDeactivateAlways>
BOOL CQelPOleIPFrameT<TBase, bDeactivateAlways>::OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd*) {
    if (pWndFrame == NULL || pWndFrame->IsKindOf(RUNTIME_CLASS(CQelPOleCntrFrameWnd))) return TRUE;
    CQelPOleCntrFrameWnd* pWrapper = new CQelPOleCntrFrameWnd(this);
    const HWND hwnd = pWndFrame->Detach();
    if (this->m_pMainFrame == pWndFrame) this->m_pMainFrame = NULL;
    delete pWndFrame;
    this->m_pMainFrame = pWrapper;
    pWrapper->Attach(hwnd);
    pWrapper->m_dockManager.SetOwnerFrame(pWrapper);
    return TRUE;
}

template <class TBase, bool bDeactivateAlways>
void CQelPOleIPFrameT<TBase, bDeactivateAlways>::AdjustDockingLayout(HDWP hdwp) {
    m_dockManager.RecalcDockLayout(hdwp);
}

template <class TBase, bool bDeactivateAlways>
BOOL CQelPOleIPFrameT<TBase, bDeactivateAlways>::OnMoveMiniFrame(CWnd* pMiniFrame) {
    return m_dockManager.OnMoveMiniFrame(pMiniFrame);
}

template <class TBase, bool bDeactivateAlways>
void CQelPOleIPFrameT<TBase, bDeactivateAlways>::RestorePrevious() {
    if (QelActiveInPlaceFrame != this) return;
    CFrameWnd* pPrevious = DYNAMIC_DOWNCAST(CFrameWnd, CWnd::FromHandlePermanent(m_hwndPrevInPlaceFrame));
    QelActiveInPlaceFrame = (pPrevious != NULL && ::IsWindow(m_hwndPrevInPlaceFrame)) ? pPrevious : NULL;
}

template <class TBase, bool bDeactivateAlways>
void CQelPOleIPFrameT<TBase, bDeactivateAlways>::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    TBase::OnActivate(nState, pWndOther, bMinimized);
    if (nState == WA_INACTIVE) {
        if (bDeactivateAlways || QelCustomizeMode == NULL) m_Impl.OnDeactivate();
        if (CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu()) pMenu->SendMessage(WM_CLOSE);
        RestorePrevious();
        return;
    }
    if (nState == WA_CLICKACTIVE) this->UpdateWindow();
    if (QelActiveInPlaceFrame != this) {
        m_hwndPrevInPlaceFrame = QelActiveInPlaceFrame != NULL ? QelActiveInPlaceFrame->GetSafeHwnd() : NULL;
        QelActiveInPlaceFrame = this;
    }
}

template <class TBase, bool bDeactivateAlways>
void CQelPOleIPFrameT<TBase, bDeactivateAlways>::OnClose() {
    m_Impl.OnCloseFrame();
    TBase::OnClose();
}

template <class TBase, bool bDeactivateAlways>
void CQelPOleIPFrameT<TBase, bDeactivateAlways>::OnDestroy() {
    if (CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu()) pMenu->SendMessage(WM_CLOSE);
    RestorePrevious();
    m_Impl.OnDeactivate();
    if (this->m_hAccelTable != NULL) {
        ::DestroyAcceleratorTable(this->m_hAccelTable);
        this->m_hAccelTable = NULL;
    }
    m_dockManager.LayoutEnabled = FALSE;
    CList<HWND, HWND> lstChildren;
    for (HWND hwnd = ::GetWindow(this->GetSafeHwnd(), GW_CHILD); hwnd != NULL; hwnd = ::GetWindow(hwnd, GW_HWNDNEXT))
        lstChildren.AddTail(hwnd);
    for (POSITION pos = lstChildren.GetHeadPosition(); pos != NULL;) {
        HWND hwnd = lstChildren.GetNext(pos);
        if (::IsWindow(hwnd)) ::DestroyWindow(hwnd);
    }
    TBase::OnDestroy();
}

template <class TBase, bool bDeactivateAlways>
LRESULT CQelPOleIPFrameT<TBase, bDeactivateAlways>::OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu) {
    if (m_Impl.OnMenuChar(nChar)) return (LRESULT)(DWORD)0xFFFF0002;
    return TBase::OnMenuChar(nChar, nFlags, pMenu);
}

template <class TBase, bool bDeactivateAlways>
LRESULT CQelPOleIPFrameT<TBase, bDeactivateAlways>::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam) {
    CFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
    m_dockManager.BroadcastToBars(WM_IDLEUPDATECMDUI, wParam, lParam);
    if (CQelPOleCntrFrameWnd* pCntr = DYNAMIC_DOWNCAST(CQelPOleCntrFrameWnd, this->m_pMainFrame))
        if (pCntr->GetSafeHwnd() != NULL) pCntr->SendMessage(WM_IDLEUPDATECMDUI, wParam, lParam);
    return 0;
}

template <class TBase, bool bDeactivateAlways>
LRESULT CQelPOleIPFrameT<TBase, bDeactivateAlways>::OnToolbarCreateNew(WPARAM, LPARAM lParam) {
    return (LRESULT)m_Impl.CreateNewToolBar((LPCTSTR)lParam);
}

template <class TBase, bool bDeactivateAlways>
LRESULT CQelPOleIPFrameT<TBase, bDeactivateAlways>::OnToolbarDelete(WPARAM, LPARAM lParam) {
    return m_Impl.DeleteToolBar(DYNAMIC_DOWNCAST(CQelPToolBar, (CObject*)lParam));
}

template <class TBase, bool bDeactivateAlways>
LRESULT CQelPOleIPFrameT<TBase, bDeactivateAlways>::OnToolbarContextMenu(WPARAM, LPARAM) {
    return TRUE;
}

template <class TBase, bool bDeactivateAlways>
void CQelPOleIPFrameT<TBase, bDeactivateAlways>::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) {
    m_dockManager.ShowFloatingFrames(bPreview);
    const DWORD dwStates = pState != NULL ? pState->dwStates : 0;
    TBase::OnSetPreviewMode(bPreview, pState);
    if (pState != NULL) pState->dwStates = dwStates;
    this->RecalcLayout();
}

template <class TBase, bool bDeactivateAlways>
void CQelPOleIPFrameT<TBase, bDeactivateAlways>::OnContextHelp() {
    if (m_bContextHelp) return;
    m_bContextHelp = TRUE;
    const BOOL bHelpMode = this->CanEnterHelpMode();
    if (bHelpMode) CQelPToolBar::SetContextHelpMode(TRUE);
    TBase::OnContextHelp();
    if (bHelpMode) CQelPToolBar::SetContextHelpMode(FALSE);
    m_bContextHelp = FALSE;
}

template <class TBase, bool bDeactivateAlways>
void CQelPOleIPFrameT<TBase, bDeactivateAlways>::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    if (dwData == 0 && m_bContextHelp) return;
    TBase::WinHelp(dwData, nCmd);
}

template <class TBase, bool bDeactivateAlways>
void CQelPOleIPFrameT<TBase, bDeactivateAlways>::HtmlHelp(DWORD_PTR dwData, UINT nCmd) {
    if (dwData == 0 && m_bContextHelp) return;
    TBase::HtmlHelp(dwData, nCmd);
}

template <class TBase, bool bDeactivateAlways>
void CQelPOleIPFrameT<TBase, bDeactivateAlways>::PlacePreviewView() {
    if (!m_dockManager.BarsHidden) return;
    CView* pView = this->GetActiveView();
    if (pView == NULL || pView->GetSafeHwnd() == NULL || !pView->IsKindOf(RUNTIME_CLASS(CPreviewView))) return;
    const CRect rect = m_dockManager.GetClientAreaBounds();
    pView->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
}

template <class TBase, bool bDeactivateAlways>
void CQelPOleIPFrameT<TBase, bDeactivateAlways>::ShowControlBars(BOOL bShow) {
    m_dockManager.HideOrRestorePanes(bShow);
    AdjustDockingLayout(NULL);
}

template <class TBase, bool bDeactivateAlways>
BOOL CQelPOleIPFrameT<TBase, bDeactivateAlways>::OnViewBar(UINT nID) {
    CQelPBaseControlBar* pBar = m_dockManager.FindBarById(nID, TRUE);
    if (pBar == NULL) return FALSE;
    pBar->ShowControlBar(!pBar->IsVisible(), FALSE, TRUE);
    this->RecalcLayout();
    return TRUE;
}

template <class TBase, bool bDeactivateAlways>
void CQelPOleIPFrameT<TBase, bDeactivateAlways>::OnUpdateViewBar(CCmdUI* pCmdUI) {
    CQelPBaseControlBar* pBar = m_dockManager.FindBarById(pCmdUI->m_nID, TRUE);
    if (pBar == NULL) {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(pBar->IsVisible());
}

template <class TBase, bool bDeactivateAlways>
BOOL CQelPOleIPFrameT<TBase, bDeactivateAlways>::AddControlBar(CQelPBaseControlBar* pBar, BOOL bTail) {
    return m_dockManager.AddControlBar(pBar, bTail);
}

template <class TBase, bool bDeactivateAlways>
void CQelPOleIPFrameT<TBase, bDeactivateAlways>::DockControlBar(CQelPControlBar* pBar, UINT nDockBarID,
                                                                LPCRECT lpRect) {
    m_dockManager.AttachBarToDockSite(pBar, nDockBarID, lpRect);
    AdjustDockingLayout();
}

template <class TBase, bool bDeactivateAlways>
CQelPBaseControlBar* CQelPOleIPFrameT<TBase, bDeactivateAlways>::FindBarById(UINT nID) {
    return m_dockManager.FindBarById(nID, TRUE);
}

template <class TBase, bool bDeactivateAlways>
CQelPBaseControlBar* CQelPOleIPFrameT<TBase, bDeactivateAlways>::ControlBarFromPoint(CPoint point, int nSensitivity,
                                                                                     BOOL bExactBar,
                                                                                     CRuntimeClass* pRTCBarType) {
    return m_dockManager.ControlBarAtPoint(point, nSensitivity, bExactBar, pRTCBarType);
}

template <class TBase, bool bDeactivateAlways>
BOOL CQelPOleIPFrameT<TBase, bDeactivateAlways>::InsertControlBar(CQelPBaseControlBar* pBar,
                                                                  CQelPBaseControlBar* pTarget, BOOL bAfter) {
    return m_dockManager.InsertBarRelativeTo(pBar, pTarget, bAfter);
}

template <class TBase, bool bDeactivateAlways>
BOOL CQelPOleIPFrameT<TBase, bDeactivateAlways>::IsPointNearDockBar(CPoint point, DWORD& dwBarAlignment, BOOL& bOuter) {
    return m_dockManager.IsPointNearDockSite(point, dwBarAlignment, bOuter);
}

template <class TBase, bool bDeactivateAlways>
void CQelPOleIPFrameT<TBase, bDeactivateAlways>::RemoveControlBarFromDockManager(CQelPBaseControlBar* pBar,
                                                                                 BOOL bDestroy, BOOL bAdjustLayout,
                                                                                 BOOL bAutoHide,
                                                                                 CQelPBaseControlBar* pBarReplacement) {
    m_dockManager.RemoveBarFromDockList(pBar, bDestroy, bAdjustLayout, bAutoHide, pBarReplacement);
}

template <class TBase, bool bDeactivateAlways>
BOOL CQelPOleIPFrameT<TBase, bDeactivateAlways>::ShowPopupMenu(CQelPPopupMenu* pMenuPopup) {
    if (!m_Impl.OnShowPopupMenu(pMenuPopup)) return FALSE;
    if (pMenuPopup == NULL || CQelPFrameImpl::IsDialogMenu(pMenuPopup)) return TRUE;
    return OnShowPopupMenu(pMenuPopup);
}

template <class TBase, bool bDeactivateAlways>
BOOL CQelPOleIPFrameT<TBase, bDeactivateAlways>::OnShowCustomizePane(CQelPPopupMenu* pMenuPane, UINT uiToolbarID) {
    m_Impl.OnShowCustomizePane(pMenuPane, uiToolbarID);
    return TRUE;
}

template <class TBase, bool bDeactivateAlways>
BOOL CQelPOleIPFrameT<TBase, bDeactivateAlways>::OnClosePopupMenu(CQelPPopupMenu* pMenuPopup) {
    m_Impl.OnClosePopupMenu(pMenuPopup);
    return TRUE;
}

template class CQelPOleIPFrameT<COleIPFrameWnd, false>;
template class CQelPOleIPFrameT<COleDocIPFrameWnd, true>;

// ---- The two in-place frames -------------------------------------------------------------------

// The message map of an in-place frame (the handlers are the shared ones).
#define QELP_OLE_IP_FRAME_MESSAGE_MAP(Class, Base) \
    BEGIN_MESSAGE_MAP(Class, Base) \
        ON_WM_ACTIVATE() \
        ON_WM_CLOSE() \
        ON_WM_DESTROY() \
        ON_WM_MENUCHAR() \
        ON_MESSAGE(WM_IDLEUPDATECMDUI, &Class::OnIdleUpdateCmdUI) \
        ON_REGISTERED_MESSAGE(QelTOOLBAR_CREATE, &Class::OnToolbarCreateNew) \
        ON_REGISTERED_MESSAGE(QelTOOLBAR_DELETE, &Class::OnToolbarDelete) \
        ON_REGISTERED_MESSAGE(QelTOOLBAR_POPUPMENU, &Class::OnToolbarContextMenu) \
        ON_COMMAND(ID_CONTEXT_HELP, &Class::OnContextHelp) \
        ON_COMMAND_EX(ID_VIEW_TOOLBAR, &Class::OnViewBar) \
        ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &Class::OnUpdateViewBar) \
        ON_COMMAND_EX(ID_VIEW_STATUS_BAR, &Class::OnViewBar) \
        ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &Class::OnUpdateViewBar) \
        ON_COMMAND_EX(ID_VIEW_REBAR, &Class::OnViewBar) \
        ON_UPDATE_COMMAND_UI(ID_VIEW_REBAR, &Class::OnUpdateViewBar) \
    END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(CQelPOleIPFrameWnd, COleIPFrameWnd)
QELP_OLE_IP_FRAME_MESSAGE_MAP(CQelPOleIPFrameWnd, COleIPFrameWnd)

void CQelPOleIPFrameWnd::RecalcLayout(BOOL bNotify) {
    const BOOL bInside = m_bInsideRecalc;
    COleIPFrameWnd::RecalcLayout(bNotify);
    if (bInside) return;
    m_dockManager.RecalcDockLayout();
    m_dockManager.RelayoutAll(bNotify);
    PlacePreviewView();
}

IMPLEMENT_DYNCREATE(CQelPOleDocIPFrameWnd, COleDocIPFrameWnd)
QELP_OLE_IP_FRAME_MESSAGE_MAP(CQelPOleDocIPFrameWnd, COleDocIPFrameWnd)

void CQelPOleDocIPFrameWnd::RecalcLayout(BOOL bNotify) {
    const BOOL bInside = m_bInsideRecalc;
    COleDocIPFrameWnd::RecalcLayout(bNotify);
    if (bInside) return;
    m_dockManager.RelayoutAll(bNotify);
    PlacePreviewView();
}
