// The library's OLE in-place frames and container frame (see the header).

#include "CQelPBaseControlBar.h"
#include "CQelPControlBar.h"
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
    if (pView != NULL && m_dockManager.PanesHidden && pView->IsKindOf(RUNTIME_CLASS(CView)) &&
        lstrcmpA(pView->GetRuntimeClass()->m_lpszClassName, "CQelPPrintPreviewView") == 0) {
        const CRect rect = m_dockManager.GetClientAreaBounds();
        pView->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (m_pInPlaceFrame != NULL && m_pInPlaceFrame->GetSafeHwnd() != NULL) m_pInPlaceFrame->RecalcLayout(bNotify);
}

BOOL CQelPOleCntrFrameWnd::OnMoveMiniFrame(CWnd*) { return FALSE; }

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

void CQelPOleIPFrameShared::RestorePrevious() {
    if (QelActiveInPlaceFrame != m_pFrame) return;
    CFrameWnd* pPrevious = DYNAMIC_DOWNCAST(CFrameWnd, CWnd::FromHandlePermanent(m_hwndPrevInPlaceFrame));
    QelActiveInPlaceFrame = (pPrevious != NULL && ::IsWindow(m_hwndPrevInPlaceFrame)) ? pPrevious : NULL;
}

void CQelPOleIPFrameShared::OnActivate(UINT nState, BOOL bDeactivateImpl) {
    if (nState == WA_INACTIVE) {
        if (bDeactivateImpl) m_impl.OnDeactivate();
        if (CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu()) pMenu->SendMessage(WM_CLOSE);
        RestorePrevious();
        return;
    }
    if (nState == WA_CLICKACTIVE) m_pFrame->UpdateWindow();
    if (QelActiveInPlaceFrame != m_pFrame) {
        m_hwndPrevInPlaceFrame = QelActiveInPlaceFrame != NULL ? QelActiveInPlaceFrame->GetSafeHwnd() : NULL;
        QelActiveInPlaceFrame = m_pFrame;
    }
}

void CQelPOleIPFrameShared::OnDestroy() {
    if (CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu()) pMenu->SendMessage(WM_CLOSE);
    RestorePrevious();
    m_impl.OnDeactivate();
    if (m_pFrame->m_hAccelTable != NULL) {
        ::DestroyAcceleratorTable(m_pFrame->m_hAccelTable);
        m_pFrame->m_hAccelTable = NULL;
    }
    m_dock.LayoutEnabled = FALSE;
    CList<HWND, HWND> lstChildren;
    for (HWND hwnd = ::GetWindow(m_pFrame->GetSafeHwnd(), GW_CHILD); hwnd != NULL;
         hwnd = ::GetWindow(hwnd, GW_HWNDNEXT))
        lstChildren.AddTail(hwnd);
    for (POSITION pos = lstChildren.GetHeadPosition(); pos != NULL;) {
        HWND hwnd = lstChildren.GetNext(pos);
        if (::IsWindow(hwnd)) ::DestroyWindow(hwnd);
    }
}

BOOL CQelPOleIPFrameShared::WrapContainer(CFrameWnd* pWndFrame) {
    if (pWndFrame == NULL || pWndFrame->IsKindOf(RUNTIME_CLASS(CQelPOleCntrFrameWnd))) return TRUE;
    CQelPOleCntrFrameWnd* pWrapper = new CQelPOleCntrFrameWnd(m_pFrame);
    const HWND hwnd = pWndFrame->Detach();
    if (m_pFrame->m_pMainFrame == pWndFrame) m_pFrame->m_pMainFrame = NULL;
    delete pWndFrame;
    m_pFrame->m_pMainFrame = pWrapper;
    pWrapper->Attach(hwnd);
    pWrapper->m_dockManager.SetOwnerFrame(pWrapper);
    return TRUE;
}

BOOL CQelPOleIPFrameShared::PreTranslateMessage(MSG* pMsg) {
    switch (pMsg->message) {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
        return m_impl.ProcessMouseClick(pMsg->message, CPoint(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)),
                                        pMsg->hwnd);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: {
        CPoint pt(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
        const HWND hwnd = pMsg->hwnd;
        ::ClientToScreen(hwnd, &pt);
        return m_impl.ProcessMouseClick(pMsg->message, pt, hwnd) || !::IsWindow(hwnd);
    }
    case WM_KEYDOWN: return !CQelPFrameImpl::IsHelpKey(pMsg) && m_impl.ProcessKeyboard((int)pMsg->wParam);
    case WM_MOUSEMOVE: {
        CPoint pt(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
        ::ClientToScreen(pMsg->hwnd, &pt);
        return m_impl.ProcessMouseMove(pt);
    }
    }
    return FALSE;
}

BOOL CQelPOleIPFrameShared::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == 1 && lParam == 0) {
        const UINT uiCmd = LOWORD(wParam);
        CQelPToolBar::CountCommandUse(uiCmd);
        if (m_impl.ProcessKeyboard(VK_ESCAPE)) return TRUE;
        if (g_pUserToolsManager != NULL && g_pUserToolsManager->InvokeTool(uiCmd)) return TRUE;
    }
    return FALSE;
}

// ---- The two in-place frames -------------------------------------------------------------------

#define QELP_OLE_IP_FRAME_COMMON(Class, Base, bDeactivateAlways) \
    BEGIN_MESSAGE_MAP(Class, Base) \
        ON_WM_ACTIVATE() \
        ON_WM_CLOSE() \
        ON_WM_DESTROY() \
        ON_WM_MENUCHAR() \
        ON_MESSAGE(WM_IDLEUPDATECMDUI, &Class::OnIdleUpdateCmdUI) \
        ON_REGISTERED_MESSAGE(QelTOOLBAR_CREATE, &Class::OnToolbarCreateNew) \
        ON_REGISTERED_MESSAGE(QelTOOLBAR_DELETE, &Class::OnToolbarDelete) \
        ON_REGISTERED_MESSAGE(QelTOOLBAR_POPUPMENU, &Class::OnToolbarContextMenu) \
    END_MESSAGE_MAP() \
\
    Class::Class() : m_Impl(this), m_bContextHelp(FALSE), m_shared(this, m_Impl, m_dockManager) { \
        m_dockManager.SetOwnerFrame(this); \
    } \
    Class::~Class() {} \
\
    BOOL Class::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) { \
        m_Impl.m_nIDDefaultResource = nIDResource; \
        m_Impl.LoadLargeIconsOption(); \
        return CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext); \
    } \
    BOOL Class::PreCreateWindow(CREATESTRUCT& cs) { \
        m_Impl.m_pDockManager = &m_dockManager; \
        m_Impl.m_bStorePlacement = FALSE; \
        return Base::PreCreateWindow(cs); \
    } \
    BOOL Class::PreTranslateMessage(MSG* pMsg) { \
        if (m_shared.PreTranslateMessage(pMsg)) return TRUE; \
        return Base::PreTranslateMessage(pMsg); \
    } \
    BOOL Class::OnCommand(WPARAM wParam, LPARAM lParam) { \
        if (m_shared.OnCommand(wParam, lParam)) return TRUE; \
        if (QelCustomizeMode != NULL) return FALSE; \
        return Base::OnCommand(wParam, lParam); \
    } \
    BOOL Class::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) { \
        if (Base::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE; \
        return m_dockManager.RouteBarCommand(nID, nCode, pExtra, pHandlerInfo); \
    } \
    BOOL Class::OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd*) { return m_shared.WrapContainer(pWndFrame); } \
    void Class::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) { \
        Base::OnActivate(nState, pWndOther, bMinimized); \
        m_shared.OnActivate(nState, (bDeactivateAlways) || QelCustomizeMode == NULL); \
    } \
    void Class::OnClose() { \
        m_Impl.OnCloseFrame(); \
        Base::OnClose(); \
    } \
    void Class::OnDestroy() { \
        m_shared.OnDestroy(); \
        Base::OnDestroy(); \
    } \
    LRESULT Class::OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu) { \
        if (m_Impl.OnMenuChar(nChar)) return (LRESULT)(DWORD)0xFFFF0002; \
        return Base::OnMenuChar(nChar, nFlags, pMenu); \
    } \
    LRESULT Class::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam) { \
        CFrameWnd::OnIdleUpdateCmdUI(wParam, lParam); \
        m_dockManager.BroadcastToBars(WM_IDLEUPDATECMDUI, wParam, lParam); \
        if (CQelPOleCntrFrameWnd* pCntr = DYNAMIC_DOWNCAST(CQelPOleCntrFrameWnd, m_pMainFrame)) \
            if (pCntr->GetSafeHwnd() != NULL) pCntr->SendMessage(WM_IDLEUPDATECMDUI, wParam, lParam); \
        return 0; \
    } \
    LRESULT Class::OnToolbarCreateNew(WPARAM, LPARAM lParam) { \
        return (LRESULT)m_Impl.CreateNewToolBar((LPCTSTR)lParam); \
    } \
    LRESULT Class::OnToolbarDelete(WPARAM, LPARAM lParam) { \
        return m_Impl.DeleteToolBar(DYNAMIC_DOWNCAST(CQelPToolBar, (CObject*)lParam)); \
    } \
    LRESULT Class::OnToolbarContextMenu(WPARAM, LPARAM) { return TRUE; }

IMPLEMENT_DYNCREATE(CQelPOleIPFrameWnd, COleIPFrameWnd)
QELP_OLE_IP_FRAME_COMMON(CQelPOleIPFrameWnd, COleIPFrameWnd, FALSE)

void CQelPOleIPFrameWnd::AdjustDockingLayout(HDWP hdwp) { m_dockManager.RecalcDockLayout(hdwp); }

void CQelPOleIPFrameWnd::RecalcLayout(BOOL bNotify) {
    const BOOL bInside = m_bInsideRecalc;
    COleIPFrameWnd::RecalcLayout(bNotify);
    if (bInside) return;
    m_dockManager.RecalcDockLayout();
    m_dockManager.RelayoutAll(bNotify);
}

IMPLEMENT_DYNCREATE(CQelPOleDocIPFrameWnd, COleDocIPFrameWnd)
QELP_OLE_IP_FRAME_COMMON(CQelPOleDocIPFrameWnd, COleDocIPFrameWnd, TRUE)

void CQelPOleDocIPFrameWnd::AdjustDockingLayout(HDWP hdwp) { m_dockManager.RecalcDockLayout(hdwp); }

void CQelPOleDocIPFrameWnd::RecalcLayout(BOOL bNotify) {
    const BOOL bInside = m_bInsideRecalc;
    COleDocIPFrameWnd::RecalcLayout(bNotify);
    if (bInside) return;
    m_dockManager.RelayoutAll(bNotify);
}
