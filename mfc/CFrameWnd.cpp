// CFrameWnd.cpp: the frame window: creation from a resource id, the view
// and document it shows, command routing, layout of bars and pane, title
// and menu updates, status prompts, help mode and the activation look it
// shares with its floating windows (see afxframe.h).
#include "afxwinstate.h"
#include <afxadv.h>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_ACTIVATE()
    ON_WM_NCACTIVATE()
    ON_WM_ENABLE()
    ON_WM_SETFOCUS()
    ON_WM_ERASEBKGND()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_MESSAGE(WM_SETMESSAGESTRING, &CFrameWnd::OnSetMessageString)
    ON_MESSAGE(WM_POPMESSAGESTRING, &CFrameWnd::OnPopMessageString)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_COMMANDHELP, &CFrameWnd::OnCommandHelp)
    ON_MESSAGE(WM_HELPHITTEST, &CFrameWnd::OnHelpHitTest)
    ON_MESSAGE(WM_EXITHELPMODE, &CFrameWnd::OnExitHelpMode)
    ON_COMMAND(ID_CONTEXT_HELP, &CFrameWnd::OnContextHelp)
    ON_UPDATE_COMMAND_UI(ID_CONTEXT_HELP, &CFrameWnd::OnUpdateContextHelp)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, &CFrameWnd::OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CFrameWnd::OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_REBAR, &CFrameWnd::OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_REBAR, &CFrameWnd::OnUpdateControlBarMenu)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() noexcept
    : m_bAutoMenuEnable(TRUE),
      m_hAccelTable(NULL),
      m_hMenuDefault(NULL),
      m_hMenuAlt(NULL),
      m_nWindow(-1),
      m_nIDHelp(0),
      m_nIDTracking(0),
      m_nIDLastMessage(0),
      m_pViewActive(NULL),
      m_nIdleFlags(0),
      m_bHelpMode(FALSE),
      m_rectBorder(0, 0, 0, 0),
      m_bInRecalcLayout(FALSE),
      m_lpfnCloseProc(NULL) {}

CFrameWnd::~CFrameWnd() {
    // Bars that outlive the frame object must not call it back.
    POSITION pos = m_listControlBars.GetHeadPosition();
    while (pos != NULL) {
        CControlBar* pBar = (CControlBar*)m_listControlBars.GetNext(pos);
        if (pBar->m_pDockSite == this) pBar->m_pDockSite = NULL;
    }
}

// ---- Creation ---------------------------------------------------------------------

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursorW(NULL, IDC_ARROW),
                                           (HBRUSH)(COLOR_WINDOW + 1));
    // Document first: "Untitled - Program".
    if (cs.style & FWS_ADDTOTITLE) cs.style |= FWS_PREFIXTITLE;
    // The sunken edge around the client area; a view that has one of its
    // own takes it away again (CreateView).
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return TRUE;
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext) {
    HMENU hMenu = NULL;
    if (lpszMenuName != NULL && !(dwStyle & WS_CHILD)) {
        hMenu = ::LoadMenuW(AfxGetResourceHandle(), lpszMenuName);
        if (hMenu == NULL) {
            PostNcDestroy();
            return FALSE;
        }
    }
    m_strTitle = lpszWindowName;
    int x = rect.left, y = rect.top, cx, cy;
    if (rect.left == CW_USEDEFAULT) {
        // The system places and sizes the frame.
        x = y = cx = cy = CW_USEDEFAULT;
    } else {
        cx = rect.right - rect.left;
        cy = rect.bottom - rect.top;
    }
    HWND hWndParent = pParentWnd->GetSafeHwnd();
    if (!CWnd::CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, cx, cy, hWndParent, hMenu,
                        (LPVOID)pContext)) {
        // The window was not made; the menu is not the window's to destroy.
        if (hMenu != NULL) ::DestroyMenu(hMenu);
        return FALSE;
    }
    return TRUE;
}

LPCTSTR CFrameWnd::GetIconWndClass(DWORD dwDefaultStyle, UINT nIDResource) {
    HICON hIcon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
    if (hIcon == NULL) return NULL;
    // The class this frame would get by default, with the icon.
    CREATESTRUCT cs = {};
    cs.style = dwDefaultStyle;
    PreCreateWindow(cs);
    if (cs.lpszClass == NULL) return NULL;
    WNDCLASSW wndcls = {};
    if (!::GetClassInfoW(AfxGetInstanceHandle(), cs.lpszClass, &wndcls)) return NULL;
    if (wndcls.hIcon == hIcon) return cs.lpszClass;
    return AfxRegisterWndClass(wndcls.style, wndcls.hCursor, wndcls.hbrBackground, hIcon);
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    m_nIDHelp = nIDResource;
    CString strFull;
    if (strFull.LoadString(nIDResource)) AfxExtractSubString(m_strTitle, strFull, 0);
    LPCTSTR lpszClass = GetIconWndClass(dwDefaultStyle, nIDResource);
    // A top-level frame takes the menu of its resource when there is one.
    LPCTSTR lpszMenu = NULL;
    if (!(dwDefaultStyle & WS_CHILD) &&
        ::FindResourceW(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource), RT_MENU) != NULL)
        lpszMenu = MAKEINTRESOURCE(nIDResource);
    CString strTitle = m_strTitle;
    if (!Create(lpszClass, strTitle, dwDefaultStyle, rectDefault, pParentWnd, lpszMenu, 0, pContext))
        return FALSE;  // the frame deleted itself
    m_hMenuDefault = ::GetMenu(m_hWnd);
    LoadAccelTable(MAKEINTRESOURCE(nIDResource));
    if (pContext == NULL) SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

BOOL CFrameWnd::LoadAccelTable(LPCTSTR lpszResourceName) {
    if (m_hAccelTable != NULL) return FALSE;  // a frame keeps its first table
    m_hAccelTable = ::LoadAcceleratorsW(AfxGetResourceHandle(), lpszResourceName);
    return m_hAccelTable != NULL;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs) {
    return OnCreateHelper(lpcs, static_cast<CCreateContext*>(lpcs->lpCreateParams));
}

int CFrameWnd::OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
    if ((int)Default() == -1) return -1;
    if (!OnCreateClient(lpcs, pContext)) return -1;
    PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    if (pContext != NULL && pContext->m_pNewViewClass != NULL) {
        if (CreateView(pContext, AFX_IDW_PANE_FIRST) == NULL) return FALSE;
    }
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
    if (pContext == NULL || pContext->m_pNewViewClass == NULL) return NULL;
    if (!pContext->m_pNewViewClass->IsDerivedFrom(RUNTIME_CLASS(CWnd))) return NULL;
    CWnd* pView = static_cast<CWnd*>(pContext->m_pNewViewClass->CreateObject());
    if (pView == NULL) return NULL;
    // A view that fails to come into being deletes itself (PostNcDestroy).
    if (!pView->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext)) return NULL;
    if (pView->GetExStyle() & WS_EX_CLIENTEDGE) ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    return pView;
}

void CFrameWnd::OnDestroy() {
    // The frame's own menu goes with the window; a menu shown in its place
    // (a template's) is left to its owner.
    if (!(GetStyle() & WS_CHILD) && m_hMenuDefault != NULL && ::GetMenu(m_hWnd) != m_hMenuDefault)
        ::SetMenu(m_hWnd, m_hMenuDefault);
    Default();
}

void CFrameWnd::PostNcDestroy() { delete this; }

void CFrameWnd::OnClose() {
    if (m_lpfnCloseProc != NULL) {  // print preview ends instead
        m_lpfnCloseProc(this);
        return;
    }
    HWND hWnd = m_hWnd;
    CDocument* pDocument = GetActiveDocument();
    if (pDocument != NULL && !pDocument->CanCloseFrame(this)) return;
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL && pApp->m_pMainWnd == this) {
        // The main window: every document is asked, then all are closed.
        if (pDocument == NULL && !pApp->SaveAllModified()) return;
        pApp->CloseAllDocuments(FALSE);
        // Closing the documents may have destroyed this frame.
        if (!::IsWindow(hWnd) || CWnd::FromHandlePermanent(hWnd) != this) return;
        pDocument = GetActiveDocument();
    }
    if (pDocument != NULL && pDocument->m_bAutoDelete) {
        // The last frame of the document closes the document (and with it
        // this frame).
        BOOL bOtherFrame = FALSE;
        POSITION pos = pDocument->GetFirstViewPosition();
        while (pos != NULL && !bOtherFrame) {
            CView* pView = pDocument->GetNextView(pos);
            if (pView->GetParentFrame() != this) bOtherFrame = TRUE;
        }
        if (!bOtherFrame) {
            pDocument->OnCloseDocument();
            return;
        }
        pDocument->PreCloseFrame(this);
    }
    DestroyWindow();
}

// ---- Views and activation ------------------------------------------------------------

CFrameWnd* CFrameWnd::GetActiveFrame() { return this; }

CDocument* CFrameWnd::GetActiveDocument() {
    CView* pView = GetActiveView();
    return pView != NULL ? pView->GetDocument() : NULL;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld) return;
    m_pViewActive = NULL;
    if (pViewOld != NULL && bNotify) pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    // A view that made another one active meanwhile has the last word.
    if (m_pViewActive != NULL) return;
    m_pViewActive = pViewNew;
    if (pViewNew != NULL && bNotify) pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
    if (nCmdShow == -1) {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    if (nCmdShow != -1) ShowWindow(nCmdShow);
    if (nCmdShow != SW_HIDE && nCmdShow != SW_MINIMIZE && nCmdShow != SW_SHOWMINNOACTIVE && nCmdShow != SW_SHOWNA &&
        nCmdShow != SW_SHOWNOACTIVATE) {
        BringWindowToTop();
        HWND hWndPopup = ::GetLastActivePopup(m_hWnd);
        if (hWndPopup != NULL && hWndPopup != m_hWnd) ::BringWindowToTop(hWndPopup);
    }
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) {
    CView* pView = NULL;
    if (GetActiveView() == NULL) {
        CWnd* pWnd = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
        if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CView))) {
            pView = static_cast<CView*>(pWnd);
            SetActiveView(pView, FALSE);
        }
    }
    if (bMakeVisible) {
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
        if (pView != NULL) pView->OnActivateFrame(WA_INACTIVE, this);
        // The main window shows as the program was started.
        int nCmdShow = -1;
        CWinApp* pApp = AfxGetApp();
        if (pApp != NULL && pApp->m_pMainWnd == this) {
            nCmdShow = pApp->m_nCmdShow;
            pApp->m_nCmdShow = -1;  // later frames are shown normally
        }
        ActivateFrame(nCmdShow);
        if (pView != NULL) pView->OnActivateView(TRUE, pView, pView);
    }
    if (pDoc != NULL) pDoc->UpdateFrameCounts();
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    Default();
    CFrameWnd* pTopLevel = (GetStyle() & WS_CHILD) ? this : GetTopLevelFrame();
    if (pTopLevel == NULL) pTopLevel = this;
    // The frame looks active while it, or a floating window of its own that
    // keeps in step with it, is the active window.
    CWnd* pActive = nState == WA_INACTIVE ? pWndOther : this;
    BOOL bStayActive = FALSE;
    if (pActive != NULL) {
        if (pActive->m_hWnd == pTopLevel->m_hWnd)
            bStayActive = TRUE;
        else if (pActive->GetTopLevelFrame() == pTopLevel &&
                 ::SendMessageW(pActive->m_hWnd, WM_FLOATSTATUS, FS_SYNCACTIVE, 0) != 0)
            bStayActive = TRUE;
    }
    pTopLevel->m_nFlags &= ~WF_STAYACTIVE;
    if (bStayActive) pTopLevel->m_nFlags |= WF_STAYACTIVE;
    NotifyFloatingWindows(bStayActive ? FS_ACTIVATE : FS_DEACTIVATE);

    CFrameWnd* pActiveFrame = GetActiveFrame();
    CView* pActiveView = pActiveFrame != NULL ? pActiveFrame->GetActiveView() : NULL;
    if (pActiveView != NULL) {
        if (nState != WA_INACTIVE && !bMinimized) pActiveView->OnActivateView(TRUE, pActiveView, pActiveView);
        pActiveView->OnActivateFrame(nState, this);
    }
}

BOOL CFrameWnd::OnNcActivate(BOOL bActive) {
    if (m_nFlags & WF_STAYACTIVE) bActive = TRUE;
    if (!IsWindowEnabled()) bActive = FALSE;
    return (BOOL)DefWindowProc(WM_NCACTIVATE, bActive, GetCurrentMessage()->lParam);
}

void CFrameWnd::OnEnable(BOOL bEnable) {
    Default();
    // The caption may have to look active again.
    if (bEnable && (m_nFlags & WF_STAYACTIVE)) SendMessage(WM_NCACTIVATE, TRUE);
    NotifyFloatingWindows(bEnable ? FS_ENABLE : FS_DISABLE);
}

namespace {
struct FloatingWindows {
    HWND hWndOwner;
    CArray<HWND, HWND> found;
};

// Top-level windows of the frame's thread owned (at any depth) by the frame.
BOOL CALLBACK CollectFloating(HWND hWnd, LPARAM lParam) {
    FloatingWindows* p = reinterpret_cast<FloatingWindows*>(lParam);
    for (HWND h = ::GetParent(hWnd); h != NULL; h = ::GetParent(h)) {
        if (h == p->hWndOwner) {
            p->found.Add(hWnd);
            break;
        }
    }
    return TRUE;
}
}  // namespace

void CFrameWnd::NotifyFloatingWindows(DWORD dwFlags) {
    CFrameWnd* pParent = (GetStyle() & WS_CHILD) ? this : GetTopLevelFrame();
    if (pParent == NULL) pParent = this;
    if (dwFlags & (FS_ACTIVATE | FS_DEACTIVATE)) {
        BOOL bActive = (dwFlags & FS_ACTIVATE) && pParent->IsWindowEnabled();
        if (bActive && pParent != this) {
            // A floating window of the frame is the active one: it keeps
            // its look while the frame's caption is drawn active.
            m_nFlags |= WF_KEEPMINIACTIVE;
            pParent->SendMessage(WM_NCACTIVATE, TRUE);
            m_nFlags &= ~WF_KEEPMINIACTIVE;
        } else {
            pParent->SendMessage(WM_NCACTIVATE, bActive);
        }
    }
    FloatingWindows floating;
    floating.hWndOwner = pParent->m_hWnd;
    ::EnumThreadWindows(::GetWindowThreadProcessId(pParent->m_hWnd, NULL), CollectFloating,
                        reinterpret_cast<LPARAM>(&floating));
    for (INT_PTR i = 0; i < floating.found.GetSize(); i++)
        if (::IsWindow(floating.found[i])) ::SendMessageW(floating.found[i], WM_FLOATSTATUS, dwFlags, 0);
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd) {
    if (m_pViewActive != NULL)
        m_pViewActive->SetFocus();
    else
        Default();
}

BOOL CFrameWnd::OnEraseBkgnd(CDC* pDC) {
    if (m_pViewActive != NULL) return TRUE;  // the view covers the client area
    return (BOOL)Default();
}

void CFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) {
    if (pState == NULL) return;
    BOOL bTopLevel = !(GetStyle() & WS_CHILD);
    if (bPreview) {
        pState->hWndFocus = ::GetFocus();
        pState->pViewActiveOld = m_pViewActive;
        if (bTopLevel) {
            pState->hMenu = ::GetMenu(m_hWnd);
            if (pState->hMenu != NULL) ::SetMenu(m_hWnd, NULL);
            m_nIdleFlags &= ~idleMenu;
        }
        pState->hAccelTable = m_hAccelTable;
        m_hAccelTable = NULL;
        pState->barsHidden.RemoveAll();
        pState->dwStates = 0;
        POSITION pos = m_listControlBars.GetHeadPosition();
        while (pos != NULL) {
            CControlBar* pBar = (CControlBar*)m_listControlBars.GetNext(pos);
            if (pBar->IsVisible()) {
                pBar->ShowWindow(SW_HIDE);
                pBar->m_nStateFlags &= ~(CControlBar::delayShow | CControlBar::delayHide);
                pState->barsHidden.AddTail(pBar);
                UINT nID = (UINT)::GetDlgCtrlID(pBar->m_hWnd);
                if (nID >= AFX_IDW_CONTROLBAR_FIRST && nID < AFX_IDW_CONTROLBAR_FIRST + 32)
                    pState->dwStates |= AFX_CONTROLBAR_MASK(nID);
            }
        }
        // The preview takes the main pane's place.
        HWND hWndPane = ::GetDlgItem(m_hWnd, (int)pState->nIDMainPane);
        if (hWndPane != NULL) {
            ::ShowWindow(hWndPane, SW_HIDE);
            ::SetWindowLongPtrW(hWndPane, GWLP_ID, AFX_IDW_PANE_SAVE);
        }
    } else {
        HWND hWndPane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_SAVE);
        if (hWndPane != NULL) {
            ::SetWindowLongPtrW(hWndPane, GWLP_ID, (LONG_PTR)pState->nIDMainPane);
            ::ShowWindow(hWndPane, SW_SHOW);
        }
        POSITION pos = pState->barsHidden.GetHeadPosition();
        while (pos != NULL) {
            CControlBar* pBar = (CControlBar*)pState->barsHidden.GetNext(pos);
            // Only bars that are still the frame's come back.
            if (m_listControlBars.Find(pBar) != NULL && ::IsWindow(pBar->m_hWnd)) pBar->ShowWindow(SW_SHOWNOACTIVATE);
        }
        pState->barsHidden.RemoveAll();
        m_hAccelTable = pState->hAccelTable;
        if (bTopLevel && pState->hMenu != NULL) ::SetMenu(m_hWnd, pState->hMenu);
        if (pState->pViewActiveOld != NULL && ::IsWindow(pState->pViewActiveOld->m_hWnd))
            SetActiveView(pState->pViewActiveOld, FALSE);
        if (pState->hWndFocus != NULL && ::IsWindow(pState->hWndFocus)) ::SetFocus(pState->hWndFocus);
    }
    RecalcLayout();
}

// ---- Commands --------------------------------------------------------------------------

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The active view (and through it its document) first, then the frame,
    // then the application.
    CView* pView = GetActiveView();
    if (pView != NULL && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != NULL && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT nID = LOWORD(wParam);
    if (lParam == 0 && nID != 0) {
        CFrameWnd* pTop = GetTopLevelFrame();
        if (pTop == NULL) pTop = this;
        if (pTop->m_bHelpMode && nID != ID_CONTEXT_HELP) {
            // In help mode a menu command or accelerator asks for help on
            // the command instead of carrying it out.
            pTop->ExitHelpMode();
            if (!SendMessage(WM_COMMANDHELP, 0, HID_BASE_COMMAND + nID)) SendMessage(WM_COMMAND, ID_DEFAULT_HELP);
            return TRUE;
        }
    }
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
    if (CWnd::PreTranslateMessage(pMsg)) return TRUE;
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        HACCEL hAccel = GetDefaultAccelerator();
        return hAccel != NULL && ::TranslateAcceleratorW(m_hWnd, hAccel, pMsg);
    }
    return FALSE;
}

HACCEL CFrameWnd::GetDefaultAccelerator() {
    HACCEL hAccel = m_hAccelTable;
    CDocument* pDoc = GetActiveDocument();
    if (pDoc != NULL) {
        HACCEL hDocAccel = pDoc->GetDefaultAccelerator();
        if (hDocAccel != NULL) hAccel = hDocAccel;
    }
    return hAccel;
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) {
    Default();
    if (bSysMenu || pPopupMenu == NULL) return;  // the system menu is the system's
    UpdateMenuItems(pPopupMenu);
}

void CFrameWnd::UpdateMenuItems(CMenu* pMenu) {
    CCmdUI state;
    state.m_pMenu = pMenu;
    // The menu bar the pop-up drops down from, when it is one of the frame's.
    HMENU hBar = (GetStyle() & WS_CHILD) ? NULL : ::GetMenu(m_hWnd);
    if (hBar != NULL) {
        int nCount = ::GetMenuItemCount(hBar);
        for (int i = 0; i < nCount; i++)
            if (::GetSubMenu(hBar, i) == pMenu->m_hMenu) state.m_pParentMenu = CMenu::FromHandle(hBar);
    }
    state.m_nIndexMax = pMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++) {
        state.m_nID = pMenu->GetMenuItemID((int)state.m_nIndex);
        if (state.m_nID == 0 || state.m_nID == (UINT)-1) continue;  // separators; pop-ups update themselves
        state.m_pSubMenu = NULL;
        // System commands and the MDI child entries are never disabled for
        // want of a handler.
        state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
        // A handler that took items out (without saying where to go on)
        // moves the walk back over them.
        UINT nCount = pMenu->GetMenuItemCount();
        if (nCount < state.m_nIndexMax) {
            int nIndex = (int)state.m_nIndex - (int)(state.m_nIndexMax - nCount);
            while (nIndex >= 0 && nIndex < (int)nCount && pMenu->GetMenuItemID(nIndex) == state.m_nID) nIndex++;
            state.m_nIndex = (UINT)(nIndex - 1);  // the loop steps on
        }
        state.m_nIndexMax = nCount;
    }
}

// ---- Layout -------------------------------------------------------------------------------

void CFrameWnd::RecalcLayout(BOOL bNotify) {
    if (m_bInRecalcLayout) return;
    m_bInRecalcLayout = TRUE;
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder);
    m_bInRecalcLayout = FALSE;
    m_nIdleFlags &= ~(idleLayout | idleNotify);
}

void CFrameWnd::DelayRecalcLayout(BOOL bNotify) { m_nIdleFlags |= idleLayout | (bNotify ? idleNotify : 0); }

void CFrameWnd::OnSize(UINT nType, int cx, int cy) {
    Default();  // an MDI child's sizing needs the system's handling
    if (nType != SIZE_MINIMIZED) RecalcLayout();
}

BOOL CFrameWnd::NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder) {
    switch (nBorderCmd) {
    case borderGet:
        if (lpRectBorder == NULL) return FALSE;
        RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposQuery, lpRectBorder);
        return TRUE;
    case borderRequest: return TRUE;
    case borderSet:
        if (lpRectBorder == NULL) {
            if (m_rectBorder.IsRectNull()) return FALSE;
            m_rectBorder.SetRectEmpty();
            return TRUE;
        }
        if (::EqualRect(&m_rectBorder, lpRectBorder)) return FALSE;
        m_rectBorder = *lpRectBorder;
        return TRUE;
    default: return FALSE;
    }
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
    if (m_nIdleFlags & idleMenu) {
        m_nIdleFlags &= ~idleMenu;
        OnUpdateFrameMenu(m_hMenuAlt);
    }
    if (m_nIdleFlags & idleTitle) OnUpdateFrameTitle(TRUE);
    if (m_nIdleFlags & idleLayout) {
        RecalcLayout((m_nIdleFlags & idleNotify) != 0);
        UpdateWindow();
    }
    if (m_nIDTracking != m_nIDLastMessage) SetMessageText(m_nIDTracking);
    m_nIdleFlags = 0;
    return 0;
}

// ---- Title and menu -----------------------------------------------------------------------

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (!(GetStyle() & FWS_ADDTOTITLE)) return;
    CDocument* pDoc = GetActiveDocument();
    if (bAddToTitle && pDoc != NULL)
        UpdateFrameTitleForDocument(pDoc->GetTitle());
    else
        UpdateFrameTitleForDocument(NULL);
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName) {
    CString strText;
    if (lpszDocName == NULL) {
        strText = m_strTitle;
    } else {
        CString strDoc = lpszDocName;
        if (m_nWindow > 0) strDoc.AppendFormat(L":%d", m_nWindow);
        if (m_strTitle.IsEmpty())
            strText = strDoc;
        else if (GetStyle() & FWS_PREFIXTITLE)
            strText = strDoc + L" - " + m_strTitle;
        else
            strText = m_strTitle + L" - " + strDoc;
    }
    CString strOld;
    GetWindowText(strOld);
    if (strOld != strText) SetWindowText(strText);  // no flicker when unchanged
}

void CFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt) {
    if (GetStyle() & WS_CHILD) return;  // child windows have no menu bar
    if (hMenuAlt == NULL) {
        CDocument* pDoc = GetActiveDocument();
        if (pDoc != NULL) hMenuAlt = pDoc->GetDefaultMenu();
        if (hMenuAlt == NULL) hMenuAlt = m_hMenuDefault;
    }
    if (::GetMenu(m_hWnd) != hMenuAlt) ::SetMenu(m_hWnd, hMenuAlt);
}

void CFrameWnd::DelayUpdateFrameMenu(HMENU hMenuAlt) {
    m_hMenuAlt = hMenuAlt;
    m_nIdleFlags |= idleMenu;
}

// ---- Status prompts ---------------------------------------------------------------------

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const {
    rMessage.Empty();
    CString text;
    if (nID == 0 || !text.LoadString(nID)) return;
    int nl = text.Find(_T('\n'));
    rMessage = nl >= 0 ? text.Left(nl) : text;
}

CWnd* CFrameWnd::GetMessageBar() { return GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE); }

void CFrameWnd::SetMessageText(LPCTSTR lpszText) { SendMessage(WM_SETMESSAGESTRING, 0, (LPARAM)lpszText); }

void CFrameWnd::SetMessageText(UINT nID) { SendMessage(WM_SETMESSAGESTRING, (WPARAM)nID); }

BOOL CFrameWnd::IsTracking() const {
    return m_nIDTracking != 0 && m_nIDTracking != AFX_IDS_HELPMODEMESSAGE && m_nIDTracking != AFX_IDS_IDLEMESSAGE;
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
    UINT nIDLast = m_nIDLastMessage;
    m_nFlags &= ~WF_NOPOPMSG;
    CWnd* pMessageBar = GetMessageBar();
    if (pMessageBar != NULL) {
        CString strMessage;
        LPCTSTR lpsz = L"";
        if (lParam != 0) {
            lpsz = reinterpret_cast<LPCTSTR>(lParam);
        } else if (wParam != 0) {
            UINT nID = (UINT)wParam;
            CFrameWnd* pTop = GetTopLevelFrame();
            if (nID == AFX_IDS_IDLEMESSAGE && pTop != NULL && pTop->m_bHelpMode) nID = AFX_IDS_HELPMODEMESSAGE;
            GetMessageString(nID, strMessage);
            lpsz = strMessage;
        }
        pMessageBar->SetWindowText(lpsz);
        // The frame of the bar (an MDI frame for its child) shows the same.
        CFrameWnd* pBarFrame = pMessageBar->GetParentFrame();
        if (pBarFrame != NULL && pBarFrame != this) {
            pBarFrame->m_nIDLastMessage = (UINT)wParam;
            pBarFrame->m_nIDTracking = (UINT)wParam;
        }
    }
    m_nIDLastMessage = (UINT)wParam;
    m_nIDTracking = (UINT)wParam;
    return nIDLast;
}

LRESULT CFrameWnd::OnPopMessageString(WPARAM wParam, LPARAM lParam) {
    if (m_nFlags & WF_NOPOPMSG) return 0;
    return SendMessage(WM_SETMESSAGESTRING, wParam, lParam);
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu) {
    Default();
    CFrameWnd* pTop = GetTopLevelFrame();
    BOOL bHelpMode = pTop != NULL && pTop->m_bHelpMode;
    if (nFlags == 0xFFFF && hSysMenu == NULL) {
        // The menu closed: back to the idle prompt.
        m_nFlags &= ~WF_NOPOPMSG;
        m_nIDTracking = bHelpMode ? AFX_IDS_HELPMODEMESSAGE : AFX_IDS_IDLEMESSAGE;
        SendMessage(WM_SETMESSAGESTRING, (WPARAM)m_nIDTracking);
        return;
    }
    if (nItemID == 0 || (nFlags & (MF_SEPARATOR | MF_POPUP)))
        m_nIDTracking = 0;
    else if (nItemID >= 0xF000 && nItemID < 0xF1F0)
        m_nIDTracking = 0xEF00 + ((nItemID - 0xF000) >> 4);  // the prompts of the system commands
    else if (nItemID >= AFX_IDM_FIRST_MDICHILD)
        m_nIDTracking = 0xEF1F;  // "activate this window"
    else
        m_nIDTracking = nItemID;
    m_nFlags |= WF_NOPOPMSG;
    if (m_nIDTracking != m_nIDLastMessage) SetMessageText(m_nIDTracking);
}

// ---- Control bars -----------------------------------------------------------------------

void CFrameWnd::AddControlBar(CControlBar* pBar) {
    if (pBar != NULL && m_listControlBars.Find(pBar) == NULL) m_listControlBars.AddTail(pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar) {
    POSITION pos = m_listControlBars.Find(pBar);
    if (pos != NULL) m_listControlBars.RemoveAt(pos);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) {
    if (nID == 0) return NULL;
    POSITION pos = m_listControlBars.GetHeadPosition();
    while (pos != NULL) {
        CControlBar* pBar = (CControlBar*)m_listControlBars.GetNext(pos);
        if (pBar->m_hWnd != NULL && (UINT)::GetDlgCtrlID(pBar->m_hWnd) == nID) return pBar;
    }
    return NULL;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay) {
    if (pBar == NULL || pBar->m_hWnd == NULL) return;
    if (bDelay) {
        pBar->DelayShow(bShow);
        DelayRecalcLayout();
        return;
    }
    pBar->m_nStateFlags &= ~(CControlBar::delayShow | CControlBar::delayHide);
    pBar->SetWindowPos(
        NULL, 0, 0, 0, 0,
        SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    RecalcLayout();
}

BOOL CFrameWnd::OnBarCheck(UINT nID) {
    CControlBar* pBar = GetControlBar(nID);
    if (pBar == NULL) return FALSE;  // not this frame's: routing goes on
    ShowControlBar(pBar, !pBar->IsVisible(), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
    CControlBar* pBar = GetControlBar(pCmdUI->m_nID);
    if (pBar == NULL) {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(pBar->IsVisible());
}

void CFrameWnd::GetDockState(CDockState& state) const {
    state.Clear();
    state.m_sizeScreen = CSize(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    POSITION pos = m_listControlBars.GetHeadPosition();
    while (pos != NULL) {
        CControlBar* pBar = (CControlBar*)m_listControlBars.GetNext(pos);
        if (pBar->m_hWnd == NULL) continue;
        CControlBarInfo* pInfo = new CControlBarInfo;
        pInfo->m_nBarID = (UINT)::GetDlgCtrlID(pBar->m_hWnd);
        pInfo->m_bVisible = pBar->IsVisible();
        pInfo->m_bHorz = (pBar->m_dwStyle & CBRS_ORIENT_HORZ) != 0;
        CRect rect;
        pBar->GetWindowRect(&rect);
        ::MapWindowPoints(NULL, m_hWnd, (LPPOINT)&rect, 2);
        pInfo->m_pointPos = rect.TopLeft();
        state.m_arrBarInfo.Add(pInfo);
    }
}

void CFrameWnd::SetDockState(const CDockState& state) {
    BOOL bChanged = FALSE;
    for (INT_PTR i = 0; i < state.m_arrBarInfo.GetSize(); i++) {
        CControlBarInfo* pInfo = (CControlBarInfo*)state.m_arrBarInfo[i];
        CControlBar* pBar = GetControlBar(pInfo->m_nBarID);
        if (pBar == NULL || !pBar->IsVisible() == !pInfo->m_bVisible) continue;  // bars that are gone are passed over
        pBar->m_nStateFlags &= ~(CControlBar::delayShow | CControlBar::delayHide);
        pBar->ShowWindow(pInfo->m_bVisible ? SW_SHOWNOACTIVATE : SW_HIDE);
        bChanged = TRUE;
    }
    if (bChanged) RecalcLayout();
}

void CFrameWnd::SaveBarState(LPCTSTR lpszProfileName) const {
    CDockState state;
    GetDockState(state);
    state.SaveState(lpszProfileName);
}

void CFrameWnd::LoadBarState(LPCTSTR lpszProfileName) {
    CDockState state;
    if (state.LoadState(lpszProfileName)) SetDockState(state);
}

// ---- Help --------------------------------------------------------------------------------

BOOL CFrameWnd::CanEnterHelpMode() {
    CFrameWnd* pTop = GetTopLevelFrame();
    if (pTop == NULL) pTop = this;
    return !pTop->m_bHelpMode && !m_bHelpMode && ::LoadCursorW(NULL, IDC_HELP) != NULL;
}

void CFrameWnd::ExitHelpMode() {
    CFrameWnd* pTop = GetTopLevelFrame();
    if (pTop == NULL) pTop = this;
    if (!pTop->m_bHelpMode) return;
    pTop->m_bHelpMode = FALSE;
    if (::GetCapture() == pTop->m_hWnd) ::ReleaseCapture();
    pTop->PostMessage(WM_EXITHELPMODE);  // wakes the help loop
}

LRESULT CFrameWnd::OnExitHelpMode(WPARAM, LPARAM) {
    m_bHelpMode = FALSE;
    return 0;
}

void CFrameWnd::OnUpdateContextHelp(CCmdUI* pCmdUI) {
    CFrameWnd* pTop = GetTopLevelFrame();
    pCmdUI->SetCheck(pTop != NULL && pTop->m_bHelpMode);
}

LRESULT CFrameWnd::OnHelpHitTest(WPARAM, LPARAM) {
    // A frame with a help id answers for everything inside it that does not
    // answer for itself.
    return m_nIDHelp != 0 ? (LRESULT)(HID_BASE_RESOURCE + m_nIDHelp) : 0;
}

LRESULT CFrameWnd::OnCommandHelp(WPARAM, LPARAM lParam) {
    if (lParam == 0) {
        if (IsTracking())
            lParam = HID_BASE_COMMAND + m_nIDTracking;
        else if (m_nIDHelp != 0)
            lParam = HID_BASE_RESOURCE + m_nIDHelp;
    }
    if (lParam == 0) return FALSE;
    WinHelp((DWORD_PTR)lParam);
    return TRUE;
}

DWORD_PTR CFrameWnd::HitTestForHelp(POINT point) {
    HWND hWnd = ::WindowFromPoint(point);
    if (hWnd == NULL || (hWnd != m_hWnd && !::IsChild(m_hWnd, hWnd))) return 0;  // outside: no help
    // The non-client areas of the frame have help of their own.
    if (hWnd == m_hWnd) {
        LRESULT nHit = ::SendMessageW(m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
        if (nHit != HTCLIENT && nHit > 0) return HID_BASE_NCAREAS + (DWORD_PTR)nHit;
    }
    // The first window from the one hit up to the frame that answers.
    for (HWND h = hWnd; h != NULL; h = ::GetParent(h)) {
        POINT pt = point;
        ::ScreenToClient(h, &pt);
        DWORD_PTR dwContext = (DWORD_PTR)::SendMessageW(h, WM_HELPHITTEST, 0, MAKELPARAM(pt.x, pt.y));
        if (dwContext != 0) return dwContext;
        if (h == m_hWnd) break;
    }
    return (DWORD_PTR)-1;  // the default help
}

void CFrameWnd::OnContextHelp() {
    // Help mode belongs to the top-level frame, and runs once at a time.
    CFrameWnd* pTop = GetTopLevelFrame();
    if (pTop != NULL && pTop != this) {
        pTop->OnContextHelp();
        return;
    }
    if (!CanEnterHelpMode()) return;
    HWND hWnd = m_hWnd;
    HCURSOR hHelpCursor = ::LoadCursorW(NULL, IDC_HELP);
    m_bHelpMode = TRUE;
    SetCapture();
    // Losing the mouse ends help mode, when it was had.
    BOOL bCaptured = ::GetCapture() == m_hWnd;
    ::SetCursor(hHelpCursor);
    SetMessageText(AFX_IDS_HELPMODEMESSAGE);
    DWORD_PTR dwContext = 0;
    MSG msg;
    while (m_bHelpMode) {
        if (!::GetMessageW(&msg, NULL, 0, 0)) {
            AfxPostQuitMessage((int)msg.wParam);  // the outer loop ends too
            break;
        }
        if (!::IsWindow(hWnd)) return;  // the frame is gone, and this object with it
        switch (msg.message) {
        case WM_KEYDOWN:
            if (msg.wParam == VK_ESCAPE) {
                m_bHelpMode = FALSE;
                continue;
            }
            break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN: {
            POINT pt = msg.pt;
            if (!(GetStyle() & WS_CHILD) && ::SendMessageW(m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)) == HTMENU) {
                // A click on the menu bar opens the menu: the command chosen
                // there comes back as a request for help (OnCommand).
                ::ReleaseCapture();
                ::SendMessageW(m_hWnd, WM_NCLBUTTONDOWN, HTMENU, MAKELPARAM(pt.x, pt.y));
                if (!::IsWindow(hWnd)) return;
                if (m_bHelpMode) {
                    SetCapture();
                    bCaptured = ::GetCapture() == m_hWnd;
                    ::SetCursor(hHelpCursor);
                }
                continue;
            }
            dwContext = HitTestForHelp(pt);
            m_bHelpMode = FALSE;
            continue;
        }
        case WM_MOUSEMOVE:
        case WM_NCMOUSEMOVE: ::SetCursor(hHelpCursor); continue;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP: continue;  // eaten while help mode runs
        default: break;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
        if (!::IsWindow(hWnd)) return;
        // Another window took the mouse away: help mode ends.
        if (m_bHelpMode && bCaptured && ::GetCapture() != m_hWnd) m_bHelpMode = FALSE;
    }
    m_bHelpMode = FALSE;
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    // A wake-up left behind must not end the next help mode.
    while (::PeekMessageW(&msg, m_hWnd, WM_EXITHELPMODE, WM_EXITHELPMODE, PM_REMOVE)) {}
    SetMessageText(AFX_IDS_IDLEMESSAGE);
    if (dwContext == (DWORD_PTR)-1)
        SendMessage(WM_COMMAND, ID_DEFAULT_HELP);
    else if (dwContext != 0)
        WinHelp(dwContext);
}

void CFrameWnd::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    // Help mode ends when help is shown.
    ExitHelpMode();
    CWnd::WinHelp(dwData, nCmd);
}

void CFrameWnd::HtmlHelp(DWORD_PTR dwData, UINT nCmd) {
    ExitHelpMode();
    CWnd::HtmlHelp(dwData, nCmd);
}
