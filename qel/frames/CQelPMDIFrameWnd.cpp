// The library's MDI frame window (see the header).
#include <afxext.h>
#include <afxole.h>
#include <afxres.h>

#include "CQelPBaseControlBar.h"
#include "CQelPContextMenuManager.h"
#include "CQelPControlBar.h"
#include "CQelPDockingControlBar.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPSlider.h"
#include "CQelPTabWnd.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPWorkspace.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "qel/QelLibraryStrings.h"

IMPLEMENT_DYNCREATE(CQelPMDIFrameWnd, CMDIFrameWnd)

namespace {
// The command of the tab context menu's tabbed-document item.
const UINT kTabbedDocumentCommand = (UINT)-106;
// The system's "More Windows..." entry of the window list.
const UINT kMoreWindowsCommand = AFX_IDM_FIRST_MDICHILD + 9;
}  // namespace

BEGIN_MESSAGE_MAP(CQelPMDIFrameWnd, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_ACTIVATE()
    ON_WM_NCACTIVATE()
    ON_WM_ACTIVATEAPP()
    ON_WM_ENABLE()
    ON_WM_MENUCHAR()
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_NCMOUSEMOVE()
    ON_QELP_FRAME_MOUSE_FORWARDERS()
    ON_WM_SYSCOMMAND()
    ON_WM_EXITSIZEMOVE()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_SETTEXT, &CQelPMDIFrameWnd::OnSetText)
    ON_MESSAGE(WM_DWMCOMPOSITIONCHANGED, &CQelPMDIFrameWnd::OnDwmCompositionChanged)
    ON_MESSAGE(WM_THEMECHANGED, &CQelPMDIFrameWnd::OnThemeOrDpiChanged)
    ON_MESSAGE(0x02E0, &CQelPMDIFrameWnd::OnThemeOrDpiChanged)  // WM_DPICHANGED
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CQelPMDIFrameWnd::OnIdleUpdateCmdUI)
    ON_COMMAND(ID_WINDOW_NEW, &CQelPMDIFrameWnd::OnWindowNew)
    ON_COMMAND(ID_CONTEXT_HELP, &CQelPMDIFrameWnd::OnContextHelp)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, &CQelPMDIFrameWnd::OnViewBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CQelPMDIFrameWnd::OnUpdateViewBar)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, &CQelPMDIFrameWnd::OnViewBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &CQelPMDIFrameWnd::OnUpdateViewBar)
    ON_COMMAND_EX(ID_VIEW_REBAR, &CQelPMDIFrameWnd::OnViewBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_REBAR, &CQelPMDIFrameWnd::OnUpdateViewBar)
    ON_REGISTERED_MESSAGE(QelTOOLBAR_CREATE, &CQelPMDIFrameWnd::OnToolbarCreateNew)
    ON_REGISTERED_MESSAGE(QelTOOLBAR_DELETE, &CQelPMDIFrameWnd::OnToolbarDelete)
    ON_REGISTERED_MESSAGE(QelTOOLBAR_POPUPMENU, &CQelPMDIFrameWnd::OnToolbarContextMenu)
    ON_REGISTERED_MESSAGE(QelM_CHANGEVISUALMANAGER, &CQelPMDIFrameWnd::OnChangeVisualManager)
    ON_REGISTERED_MESSAGE(QelM_POSTSETPREVIEWFRAME, &CQelPMDIFrameWnd::OnPostPreviewFrame)
    ON_REGISTERED_MESSAGE(QelM_ON_AFTER_TASKBAR_ACTIVATE, &CQelPMDIFrameWnd::OnAfterTaskbarActivate)
    ON_REGISTERED_MESSAGE(QelM_ONCHANGE_ACTIVE_TAB, &CQelPMDIFrameWnd::OnChangeActiveTab)
END_MESSAGE_MAP()

CQelPMDIFrameWnd::CQelPMDIFrameWnd()
    : m_hmenuWindow(NULL),
      m_Impl(this),
      m_bContextHelp(FALSE),
      m_bDoSubclass(TRUE),
      m_uiWindowsDlgMenuId(0),
      m_bShowWindowsDlgAlways(FALSE),
      m_bCanConvertControlBarToMDIChild(FALSE),
      m_bLastSizeMaximized(FALSE),
      m_bMinimized(FALSE),
      m_bClosing(FALSE),
      m_bNavigatePanes(TRUE),
      m_bInSysKeyUp(FALSE),
      m_bIsDetached(FALSE),
      m_bEnableGuard(FALSE),
      m_nMDIStateIndex(0),
      m_pPrintPreviewView(NULL) {
    // The desktop window manager asks the children's taskbar proxies for
    // their thumbnails and live previews: its messages are let through.
    if (g_QelGlobalData.bIsWin7Plus) {
        g_QelGlobalData.ChangeWindowMessageFilter(WM_DWMSENDICONICTHUMBNAIL, MSGFLT_ADD);
        g_QelGlobalData.ChangeWindowMessageFilter(WM_DWMSENDICONICLIVEPREVIEWBITMAP, MSGFLT_ADD);
    }
}

CQelPMDIFrameWnd::~CQelPMDIFrameWnd() {}

// ---- Popup menu hooks ----

BOOL CQelPMDIFrameWnd::OnShowPopupMenu(CQelPPopupMenu* pMenuPopup) {
    CQelPFrameImpl::AnnounceMenuPopup(pMenuPopup);
    return TRUE;
}

BOOL CQelPMDIFrameWnd::OnClosePopupMenu(CQelPPopupMenu* pMenuPopup) {
    m_Impl.OnClosePopupMenu(pMenuPopup);
    return TRUE;
}

BOOL CQelPMDIFrameWnd::OnDrawMenuImage(CDC* pDC, const CQelPToolbarMenuButton* pMenuButton, const CRect& rectImage) {
    // A detached frame's menus are the main frame's.
    if (m_bIsDetached) {
        CQelPMDIFrameWnd* pMain = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, AfxGetMainWnd());
        if (pMain != NULL && pMain != this && pMain->GetSafeHwnd() != NULL)
            return pMain->OnDrawMenuImage(pDC, pMenuButton, rectImage);
    }
    return m_Impl.OnDrawMenuImage(pDC, pMenuButton, rectImage);
}

BOOL CQelPMDIFrameWnd::OnShowCustomizePane(CQelPPopupMenu* pMenuPane, UINT uiToolbarID) {
    m_Impl.OnShowCustomizePane(pMenuPane, uiToolbarID);
    return TRUE;
}

void CQelPMDIFrameWnd::EnableWindowsDialog(UINT uiMenuId, LPCTSTR lpszMenuText, BOOL bShowAlways) {
    m_uiWindowsDlgMenuId = uiMenuId;
    m_strWindowsDlgMenuText = lpszMenuText != NULL ? lpszMenuText : _T("");
    m_bShowWindowsDlgAlways = bShowAlways;
}

BOOL CQelPMDIFrameWnd::ShowPopupMenu(CQelPPopupMenu* pMenuPopup) {
    if (!m_Impl.OnShowPopupMenu(pMenuPopup)) return FALSE;
    if (pMenuPopup == NULL) return TRUE;
    AppendWindowList(pMenuPopup);
    // A menu that only hosts a dialog opens; any other is the application's
    // to decide (a detached frame's menus are the main frame's).
    if (CQelPFrameImpl::IsDialogMenu(pMenuPopup)) return TRUE;
    CQelPMDIFrameWnd* pMain = m_bIsDetached ? GetMainMDIFrame() : NULL;
    return (pMain != NULL ? pMain : this)->OnShowPopupMenu(pMenuPopup);
}

void CQelPMDIFrameWnd::AppendWindowList(CQelPPopupMenu* pMenuPopup) {
    if (QelCustomizeMode != NULL || m_hmenuWindow == NULL || pMenuPopup->GetHMenu() == NULL) return;
    // A popup with an MDI window command is the Window menu: it lists the
    // children of the frame's window menu.
    BOOL bWindowMenu = FALSE;
    for (int i = 0; i < pMenuPopup->GetMenuItemCount() && !bWindowMenu; i++) {
        const CQelPToolbarButton* pItem = pMenuPopup->GetMenuItem(i);
        bWindowMenu = pItem != NULL && pItem->m_nID >= AFX_IDM_WINDOW_FIRST && pItem->m_nID <= AFX_IDM_WINDOW_LAST;
    }
    if (!bWindowMenu) return;
    BOOL bSeparatorAdded = FALSE;
    BOOL bMoreWindows = FALSE;
    const int nItems = ::GetMenuItemCount(m_hmenuWindow);
    for (int i = 0; i < nItems; i++) {
        const UINT uiID = ::GetMenuItemID(m_hmenuWindow, i);
        if (uiID == (UINT)-1 || uiID < AFX_IDM_FIRST_MDICHILD) continue;
        if (!bSeparatorAdded) {
            pMenuPopup->InsertSeparator();
            bSeparatorAdded = TRUE;
            SendMessage(WM_MDIREFRESHMENU);
        }
        if (uiID == kMoreWindowsCommand) {
            bMoreWindows = TRUE;
            if (m_uiWindowsDlgMenuId != 0) continue;
        }
        WCHAR szText[1025] = {};
        ::GetMenuStringW(m_hmenuWindow, i, szText, 1024, MF_BYPOSITION);
        CQelPToolbarMenuButton button(uiID, NULL, -1, szText);
        if (::GetMenuState(m_hmenuWindow, i, MF_BYPOSITION) & MF_CHECKED) button.m_nStyle |= TBBS_CHECKED;
        pMenuPopup->InsertItem(button);
    }
    if (m_uiWindowsDlgMenuId != 0 && (bMoreWindows || m_bShowWindowsDlgAlways)) {
        if (QelRecentlyUsedMenus) CQelPToolBar::AddAlwaysShownCommand(m_uiWindowsDlgMenuId);
        pMenuPopup->InsertItem(CQelPToolbarMenuButton(m_uiWindowsDlgMenuId, NULL, -1, m_strWindowsDlgMenuText));
    }
}

// ---- Creation --------------------------------------------------------------------------------

BOOL CQelPMDIFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    m_dockManager.SetOwnerFrame(this);
    m_Impl.m_pDockManager = &m_dockManager;
    m_Impl.RestorePosition(cs);
    return CMDIFrameWnd::PreCreateWindow(cs);
}

BOOL CQelPMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    m_Impl.BeginLoadFrame(nIDResource);
    if (!m_Impl.EndLoadFrame(CMDIFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))) return FALSE;
    // A menu bar took the frame's menu off the window before the class
    // library read it: the frame's default menu (shown when no document is
    // open) is the one the bar holds as its default.
    if (m_Impl.m_pMenuBar != NULL && m_Impl.m_hDefaultMenu != NULL) m_hMenuDefault = m_Impl.m_hDefaultMenu;
    return TRUE;
}

BOOL CQelPMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
    BOOL bCreated = m_bIsDetached ? CreateClient(lpcs, NULL) : CMDIFrameWnd::OnCreateClient(lpcs, pContext);
    if (!bCreated) return FALSE;
    if (m_bDoSubclass && m_wndClientArea.GetSafeHwnd() == NULL) {
        if (!m_wndClientArea.SubclassWindow(m_hWndMDIClient)) return FALSE;
    }
    return TRUE;
}

HMENU CQelPMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar) {
    m_hmenuWindow = CMDIFrameWnd::GetWindowMenuPopup(hMenuBar);
    return m_hmenuWindow;
}

int CQelPMDIFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    m_Impl.OnFrameCreate(lpCreateStruct);
    OnChangeVisualManager(0, 0);
    return 0;
}

void CQelPMDIFrameWnd::OnDestroy() {
    if (m_hAccelTable != NULL) {
        ::DestroyAcceleratorTable(m_hAccelTable);
        m_hAccelTable = NULL;
    }
    m_dockManager.LayoutEnabled = FALSE;
    QelDestroyFrameChildren(this, m_hWndMDIClient);
    QelRemoveFromFrameList(this);
    CMDIFrameWnd::OnDestroy();
}

void CQelPMDIFrameWnd::OnClose() {
    if (m_pPrintPreviewView != NULL) {
        CWnd* pView = m_pPrintPreviewView;
        m_pPrintPreviewView = NULL;
        if (pView->GetSafeHwnd() != NULL) pView->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
        return;
    }
    if (m_bIsDetached && !CanCloseDetachedFrame()) return;
    if (!m_Impl.IsPrintPreview()) {
        m_bClosing = TRUE;
        // An item active in place ends its session first.
        if (COleClientItem* pItem = GetActiveInPlaceItem()) pItem->Close();
    }
    m_Impl.LeaveFullScreenOnClose();  // full-screen mode
    m_Impl.OnCloseFrame();
    const HWND hwnd = m_hWnd;
    CMDIFrameWnd::OnClose();
    // A document that refused to close keeps the frame open.
    if (::IsWindow(hwnd) && CWnd::FromHandlePermanent(hwnd) == this) m_bClosing = FALSE;
}

void CQelPMDIFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    OnActivateDetached(nState, pWndOther->GetSafeHwnd());
    // A popup window that holds the user's attention keeps the frame as it is.
    if (CQelPFrameImpl::IsAttentivePopupWindow(pWndOther)) return;
    CMDIFrameWnd::OnActivate(nState, pWndOther, bMinimized);
    m_Impl.OnFrameActivate(nState, bMinimized);
    // The menu follows the document of the detached frame being served.
    if (nState != WA_INACTIVE && IsDetachingAllowed() && QelCustomizeMode == NULL && GetSafeHwnd() != NULL) {
        CQelPMDIFrameWnd* pMain = m_bIsDetached ? GetMainMDIFrame() : this;
        if (pMain != NULL) pMain->OnUpdateFrameMenu(pMain->GetDetachedDocumentMenu());
    }
}

BOOL CQelPMDIFrameWnd::OnNcActivate(BOOL bActive) {
    OnNcActivateDetached(bActive);
    if (m_Impl.OnNcActivate(bActive)) return TRUE;
    return CMDIFrameWnd::OnNcActivate(bActive);
}

LRESULT CQelPMDIFrameWnd::OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu) {
    if (m_Impl.OnMenuChar(nChar)) return (LRESULT)(DWORD)0xFFFF0002;
    return CMDIFrameWnd::OnMenuChar(nChar, nFlags, pMenu);
}

void CQelPMDIFrameWnd::OnActivateApp(BOOL bActive, DWORD) {
    Default();
    m_dockManager.HideOrRestoreMiniFrames(bActive);
    m_Impl.OnActivateApp(bActive);
}

void CQelPMDIFrameWnd::OnEnable(BOOL bEnable) {
    Default();
    if (m_bEnableGuard) return;
    // The other library MDI frames (detached ones) follow.
    for (POSITION pos = QelFrameList.GetHeadPosition(); pos != NULL;) {
        CQelPMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, QelFrameList.GetNext(pos));
        if (pFrame == NULL || pFrame == this || pFrame->GetSafeHwnd() == NULL) continue;
        pFrame->m_bEnableGuard = TRUE;
        pFrame->EnableWindow(bEnable);
        pFrame->m_bEnableGuard = FALSE;
    }
}

// ---- Layout -----------------------------------------------------------------------------------

void CQelPMDIFrameWnd::AdjustDockingLayout(HDWP hdwp) {
    if (m_dockManager.InLayout) return;
    m_dockManager.RecalcDockLayout(hdwp);
    AdjustClientArea();
    // A server active in place lays its own bars out with the frame's.
    if (HasOleFrameHook()) RecalcLayout();
}

BOOL CQelPMDIFrameWnd::OnMoveMiniFrame(CWnd* pMiniFrame) { return m_dockManager.OnMoveMiniFrame(pMiniFrame); }

void CQelPMDIFrameWnd::AdjustClientArea() {
    if (m_hWndMDIClient == NULL) return;
    CRect rect = m_dockManager.GetClientAreaBounds();
    rect.left += m_rectBorder.left;
    rect.top += m_rectBorder.top;
    rect.right -= m_rectBorder.right;
    rect.bottom -= m_rectBorder.bottom;
    if (m_wndClientArea.GetSafeHwnd() != NULL) {
        m_wndClientArea.CalcWindowRect(&rect, 0);
    } else {
        ::SetWindowPos(m_hWndMDIClient, HWND_BOTTOM, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
    }
}

void CQelPMDIFrameWnd::ShowControlBars(BOOL bShow) {
    const BOOL bRibbonWasVisible = m_Impl.IsRibbonVisible();
    m_dockManager.HideOrRestorePanes(bShow);
    AdjustDockingLayout(NULL);
    if (!bShow) AdjustClientArea();
    m_Impl.RedrawRibbonIfShown(bRibbonWasVisible);
}

void CQelPMDIFrameWnd::RecalcLayout(BOOL bNotify) {
    if (m_bInRecalcLayout) return;
    m_Impl.UpdateInPlaceActivation();
    if (IsIconic()) return;
    m_bInRecalcLayout = TRUE;
    if (!m_Impl.IsPrintPreview()) {
        m_dockManager.RelayoutAll(bNotify);
        AdjustClientArea();
    } else if (!m_Impl.PlacePreviewView()) {
        CMDIFrameWnd::RecalcLayout(bNotify);
        AdjustClientArea();
    }
    m_Impl.OnBackstageLayout();
    m_bInRecalcLayout = FALSE;
    m_nIdleFlags &= ~(idleLayout | idleNotify);
}

void CQelPMDIFrameWnd::OnSize(UINT nType, int cx, int cy) {
    if (m_bClosing) {
        CMDIFrameWnd::OnSize(nType, cx, cy);
        return;
    }
    m_Impl.OnFrameSize();
    m_dockManager.HideOrRestoreMiniFrames(nType != SIZE_MINIMIZED);
    const BOOL bRestoreAfterMaximize = nType == SIZE_RESTORED && m_bLastSizeMaximized;
    m_bMinimized = nType == SIZE_MINIMIZED;
    if (nType == SIZE_MINIMIZED || nType == SIZE_MAXIMIZED || bRestoreAfterMaximize) {
        CMDIFrameWnd::OnSize(nType, cx, cy);
        if (nType != SIZE_MINIMIZED) RecalcLayout();
    } else {
        // The bars are placed for the new size first; the class library's
        // layout pass then leaves the bars' own full relayout out (a drag
        // resizes many times; the end of the drag does it once).
        AdjustDockingLayout(NULL);
        const BOOL bRelayoutSuspended = m_dockManager.RelayoutSuspended;
        m_dockManager.RelayoutSuspended = TRUE;
        CMDIFrameWnd::OnSize(nType, cx, cy);
        m_dockManager.RelayoutSuspended = bRelayoutSuspended;
        BOOL bFullWindows = TRUE;
        ::SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &bFullWindows, 0);
        if (!bFullWindows) RecalcLayout();
    }
    if (nType != SIZE_MINIMIZED) m_bLastSizeMaximized = nType == SIZE_MAXIMIZED;
    m_Impl.UpdateCaption();
}

void CQelPMDIFrameWnd::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
    Default();
    if (IsZoomed()) m_Impl.OnWindowPosChanging(lpwndpos);
}

void CQelPMDIFrameWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
    m_Impl.BeforeFrameWindowPosChanged(lpwndpos);
    CMDIFrameWnd::OnWindowPosChanged(lpwndpos);
    m_Impl.AfterFrameWindowPosChanged(lpwndpos);
    // The menu bar and the ribbon show the active child's state.
    m_Impl.OnChangeMDIMaximize();
}

// ---- Non-client area (the frame implementation first) ----

void CQelPMDIFrameWnd::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
    if (!m_Impl.OnNcCalcSize(bCalcValidRects, lpncsp)) Default();
}

void CQelPMDIFrameWnd::OnNcPaint() {
    if (!m_Impl.OnNcPaint()) Default();
}

void CQelPMDIFrameWnd::OnNcMouseMove(UINT nHitTest, CPoint point) {
    m_Impl.OnNcMouseMove(nHitTest, point);
    // A maximized owner-drawn frame cannot be dragged by its caption.
    if (nHitTest == HTCAPTION && IsZoomed() && m_Impl.IsOwnerDrawCaption() && !m_Impl.IsCaptionOnRibbon()) return;
    Default();
}

void CQelPMDIFrameWnd::OnSysCommand(UINT nID, LPARAM lParam) {
    m_Impl.OnSysCommand(nID, lParam);
    CMDIFrameWnd::OnSysCommand(nID, lParam);
}

void CQelPMDIFrameWnd::OnExitSizeMove() {
    RecalcLayout();
    m_dockManager.RelayoutAll();
}

LRESULT CQelPMDIFrameWnd::OnSetText(WPARAM, LPARAM) {
    const LRESULT lResult = Default();
    m_Impl.OnSetText();
    return lResult;
}

LRESULT CQelPMDIFrameWnd::OnDwmCompositionChanged(WPARAM, LPARAM) {
    m_Impl.OnDwmCompositionChanged();
    return 0;
}

LRESULT CQelPMDIFrameWnd::OnThemeOrDpiChanged(WPARAM, LPARAM) {
    const LRESULT lResult = Default();
    m_Impl.OnSystemThemeChanged(GetCurrentMessage()->message);
    OnChangeVisualManager(0, 0);
    return lResult;
}

// ---- Bars: user toolbars, the bars menu, the View commands ----

LRESULT CQelPMDIFrameWnd::OnToolbarCreateNew(WPARAM, LPARAM lParam) {
    return (LRESULT)m_Impl.CreateNewToolBar((LPCTSTR)lParam);
}

LRESULT CQelPMDIFrameWnd::OnToolbarDelete(WPARAM, LPARAM lParam) {
    return m_Impl.DeleteToolBar(DYNAMIC_DOWNCAST(CQelPToolBar, (CObject*)lParam));
}

LRESULT CQelPMDIFrameWnd::OnToolbarContextMenu(WPARAM, LPARAM) { return TRUE; }

BOOL CQelPMDIFrameWnd::OnViewBar(UINT nID) {
    if (!m_Impl.ToggleBar(nID)) return FALSE;
    RecalcLayout();
    return TRUE;
}

void CQelPMDIFrameWnd::OnUpdateViewBar(CCmdUI* pCmdUI) {
    if (!m_Impl.UpdateBarCommand(pCmdUI)) pCmdUI->ContinueRouting();
}

LRESULT CQelPMDIFrameWnd::OnPostPreviewFrame(WPARAM, LPARAM) { return 0; }

LRESULT CQelPMDIFrameWnd::OnAfterTaskbarActivate(WPARAM wParam, LPARAM) {
    if (!g_QelGlobalData.bIsWin7Plus) return 0;
    CQelPWorkspace* pWorkspace = GetWorkspace();
    if (pWorkspace != NULL && !pWorkspace->m_bTaskbarInteraction) return 0;
    // Back from a minimized frame the layout is made again.
    if (wParam != 0) {
        AdjustDockingLayout();
        RecalcLayout();
    }
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    for (POSITION pos = m_dockManager.MiniFrames.GetHeadPosition(); pos != NULL;) {
        CWnd* pMiniFrame = DYNAMIC_DOWNCAST(CWnd, m_dockManager.MiniFrames.GetNext(pos));
        if (pMiniFrame != NULL && pMiniFrame->GetSafeHwnd() != NULL)
            pMiniFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    }
    return 0;
}

// ---- Help ----

void CQelPMDIFrameWnd::OnContextHelp() {
    if (m_bContextHelp) return;
    m_bContextHelp = TRUE;
    const BOOL bHelpMode = CanEnterHelpMode();
    if (bHelpMode) CQelPToolBar::SetContextHelpMode(TRUE);
    CMDIFrameWnd::OnContextHelp();
    if (bHelpMode) CQelPToolBar::SetContextHelpMode(FALSE);
    m_bContextHelp = FALSE;
}

void CQelPMDIFrameWnd::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    // The context-help routine asks for help with data 0: it is not started again.
    if (dwData == 0 && m_bContextHelp) return;
    CMDIFrameWnd::WinHelp(dwData, nCmd);
}

void CQelPMDIFrameWnd::HtmlHelp(DWORD_PTR dwData, UINT nCmd) {
    if (dwData == 0 && m_bContextHelp) return;
    CMDIFrameWnd::HtmlHelp(dwData, nCmd);
}

// ---- OLE items ----

COleClientItem* CQelPMDIFrameWnd::GetActiveInPlaceItem() { return CQelPFrameImpl::GetActiveInPlaceItemOf(this); }

BOOL CQelPMDIFrameWnd::NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder) {
    switch (nBorderCmd) {
    case borderGet: {
        CMDIFrameWnd::NegotiateBorderSpace(nBorderCmd, lpRectBorder);
        m_dockManager.RecalcDockLayout();
        *lpRectBorder = m_dockManager.GetClientAreaBounds();
        return TRUE;
    }
    case borderSet: return CMDIFrameWnd::NegotiateBorderSpace(nBorderCmd, lpRectBorder);
    default: return TRUE;
    }
}

void CQelPMDIFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) {
    if (m_wndClientArea.AreMDITabs() && m_wndClientArea.DefaultTabWnd.GetSafeHwnd() != NULL)
        m_wndClientArea.DefaultTabWnd.ShowWindow(bPreview ? SW_HIDE : SW_SHOWNOACTIVATE);
    m_dockManager.ShowFloatingFrames(bPreview);
    // The caller's flag word survives the switch, which resets it.
    const DWORD dwStates = pState != NULL ? pState->dwStates : 0;
    CMDIFrameWnd::OnSetPreviewMode(bPreview, pState);
    if (pState != NULL) pState->dwStates = dwStates;
    AdjustDockingLayout(NULL);
    RecalcLayout();
    CQelPRibbonBar* pRibbon = m_Impl.m_pRibbonBar;
    if (pRibbon != NULL && pRibbon->GetSafeHwnd() != NULL && pRibbon->IsReplaceFrameCaption())
        PostMessage(QelM_POSTSETPREVIEWFRAME, bPreview);
}

// ---- Menu ------------------------------------------------------------------------------------

void CQelPMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt) {
    // The class library hands the menu to the client area, which gives it
    // to OnSetMenu; without the client area in between the bar is fed here.
    CMDIFrameWnd::OnUpdateFrameMenu(hMenuAlt);
    if (m_wndClientArea.GetSafeHwnd() == NULL) m_Impl.OnUpdateFrameMenu(hMenuAlt);
    m_Impl.KeepWindowMenuOff(hMenuAlt);
}

void CQelPMDIFrameWnd::DelayUpdateFrameMenu(HMENU hMenuAlt) {
    OnUpdateFrameMenu(hMenuAlt);
    CMDIFrameWnd::DelayUpdateFrameMenu(hMenuAlt);
}

BOOL CQelPMDIFrameWnd::OnSetMenu(HMENU hmenu) {
    // An item active in place shows its own menu.
    if (GetActiveInPlaceItem() != NULL) return FALSE;
    CQelPRibbonBar* pRibbon = m_Impl.m_pRibbonBar;
    if (pRibbon != NULL && pRibbon->GetSafeHwnd() != NULL && (pRibbon->IsWindowVisible() || IsFullScreen())) {
        if (::GetMenu(m_hWnd) != NULL) ::SetMenu(m_hWnd, NULL);
        pRibbon->SetActiveMDIChild(MDIGetActive());
        return TRUE;
    }
    CQelPMenuBar* pMenuBar = m_Impl.m_pMenuBar;
    if (pMenuBar == NULL) return FALSE;
    if (::GetMenu(m_hWnd) != NULL) ::SetMenu(m_hWnd, NULL);
    // The menu bar shows the menu of the detached frame's document the frame
    // serves, else the given menu, else the default one.
    HMENU hmenuShow = GetDetachedDocumentMenu();
    if (hmenuShow == NULL) hmenuShow = hmenu != NULL ? hmenu : m_Impl.m_hDefaultMenu;
    pMenuBar->CreateFromMenu(hmenuShow, FALSE);
    return TRUE;
}

// ---- Commands ------------------------------------------------------------------------------

BOOL CQelPMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (m_Impl.OnFullScreenCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;  // full-screen mode
    // The commands are for the detached frame this frame serves.
    CQelPMDIFrameWnd* pDetached = GetDetachedOrMDIFrame();
    if (pDetached != NULL && pDetached != this && pDetached->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (CMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_dockManager.RouteBarCommand(nID, nCode, pExtra, pHandlerInfo);
}

void CQelPMDIFrameWnd::OnWindowNew() {
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pActive = MDIGetActive(&bMaximized);
    if (pActive != NULL && bMaximized) pActive->ShowWindow(SW_RESTORE);
    CMDIFrameWnd::OnWindowNew();
    if (pActive != NULL && ::IsWindow(pActive->GetSafeHwnd()))
        pActive->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE);
    CMDIChildWnd* pNew = MDIGetActive();
    if (pNew != NULL && bMaximized) pNew->ShowWindow(SW_SHOWMAXIMIZED);
}

LRESULT CQelPMDIFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam) {
    OnIdleUpdateDetached();
    CMDIFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
    m_dockManager.BroadcastToBars(WM_IDLEUPDATECMDUI, wParam, lParam);
    return 0;
}

LRESULT CQelPMDIFrameWnd::OnChangeVisualManager(WPARAM wParam, LPARAM lParam) {
    if (GetSafeHwnd() == NULL) return 0;
    m_dockManager.BroadcastToBars(QelM_CHANGEVISUALMANAGER, wParam, lParam);
    m_dockManager.BroadcastToFloatingFrames(QelM_CHANGEVISUALMANAGER, wParam, lParam);
    m_Impl.OnChangeVisualManager();
    m_Impl.SendToBackstageView(QelM_CHANGEVISUALMANAGER, wParam, lParam);
    return 0;
}

LRESULT CQelPMDIFrameWnd::OnChangeActiveTab(WPARAM wParam, LPARAM lParam) {
    // A tab of the MDI tabs strip activates its child.
    if ((CQelPTabWnd*)lParam != &m_wndClientArea.DefaultTabWnd || m_wndClientArea.UpdatesSuspended) return 0;
    CWnd* pWnd = m_wndClientArea.DefaultTabWnd.GetTabWnd((int)wParam);
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL && MDIGetActive() != pWnd) MDIActivate(pWnd);
    return 0;
}

void CQelPMDIFrameWnd::CancelCapture(CWnd* pWnd) {
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) pWnd->SendMessage(WM_CANCELMODE);
}

BOOL CQelPMDIFrameWnd::PreTranslateTabDrag(MSG* pMsg) {
    CQelPTabWnd* pDragging = m_wndClientArea.GetSafeHwnd() != NULL ? m_wndClientArea.GetDraggingTabWnd() : NULL;
    switch (pMsg->message) {
    case WM_KEYDOWN:
        if (pDragging != NULL) {
            if (pMsg->wParam == VK_ESCAPE) pDragging->SendMessage(WM_CANCELMODE);
            return TRUE;
        }
        if (pMsg->wParam == VK_F4 && (::GetKeyState(VK_CONTROL) & 0x8000)) {
            CWnd* pCapture = CWnd::GetCapture();
            if (pCapture != NULL) CancelCapture(pCapture);
        }
        return FALSE;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_CONTEXTMENU: return pDragging != NULL;
    default: return FALSE;
    }
}

// ---- Tabs ----------------------------------------------------------------------------------

void CQelPMDIFrameWnd::EnableMDITabs(BOOL bEnable, BOOL bIcons, int location, BOOL bTabCloseButton, int style,
                                     BOOL bDocumentMenu, BOOL bActiveTabCloseButton) {
    MDITabDefaults options = m_wndClientArea.Options;
    options.ShowIcons = bIcons;
    options.Location = location;
    options.CloseButton = bTabCloseButton;
    options.Style = style;
    options.TabListMenu = bDocumentMenu;
    options.ActiveTabButton = bActiveTabCloseButton;
    m_wndClientArea.EnableMDITabs(bEnable, options);
}

void CQelPMDIFrameWnd::EnableMDITabbedGroups(BOOL bEnable, const MDITabDefaults& options) {
    m_wndClientArea.EnableMDITabbedGroups(bEnable, options);
    if (m_bIsDetached || !IsDetachingAllowed()) return;
    // The detached frames take the main frame's options.
    for (POSITION pos = QelFrameList.GetHeadPosition(); pos != NULL;) {
        CQelPMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, QelFrameList.GetNext(pos));
        if (pFrame != NULL && pFrame != this && pFrame->IsDetached() && pFrame->GetSafeHwnd() != NULL)
            pFrame->PostMessage(QelM_SYNC_FRAME_OPTIONS, 0, (LPARAM)m_hWnd);
    }
}

CQelPTabWnd* CQelPMDIFrameWnd::CreateTabWindowObject() { return new CQelPTabWnd; }

CQelPMDIChildWnd* CQelPMDIFrameWnd::CreateNewWindow(LPCTSTR lpszDocumentName, CObject*) {
    CMDIChildWnd* pResult = NULL;
    if (m_wndClientArea.AreMDITabs() || m_wndClientArea.IsMDITabbedGroup()) {
        // Window New on the active child (the one the layout just opened).
        OnWindowNew();
        pResult = MDIGetActive();
    } else if (lpszDocumentName != NULL && *lpszDocumentName != 0) {
        CWinApp* pApp = AfxGetApp();
        CDocument* pDoc = pApp != NULL ? pApp->OpenDocumentFile(lpszDocumentName) : NULL;
        if (pDoc != NULL) {
            POSITION pos = pDoc->GetFirstViewPosition();
            CView* pView = pos != NULL ? pDoc->GetNextView(pos) : NULL;
            if (pView != NULL) pResult = DYNAMIC_DOWNCAST(CMDIChildWnd, pView->GetParentFrame());
        }
    }
    return DYNAMIC_DOWNCAST(CQelPMDIChildWnd, pResult);
}

BOOL CQelPMDIFrameWnd::OnShowMDITabContextMenu(CPoint point, DWORD dwAllowedItems, BOOL) {
    if (!(dwAllowedItems & 0x10) || g_pContextMenuManager == NULL) return FALSE;
    CString strText;
    strText.LoadString(IDS_QELP_PANE_TABBED_DOCUMENT);
    HMENU hmenu = ::CreatePopupMenu();
    ::AppendMenuW(hmenu, MF_STRING | MF_CHECKED, kTabbedDocumentCommand, strText);
    const HWND hwnd = m_hWnd;
    const UINT uiCmd = g_pContextMenuManager->TrackPopupMenu(hmenu, point.x, point.y, this);
    ::DestroyMenu(hmenu);
    if (uiCmd == kTabbedDocumentCommand && ::IsWindow(hwnd)) {
        CQelPMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, MDIGetActive());
        if (pChild != NULL) TabbedDocumentToControlBar(pChild);
    }
    return TRUE;
}

void CQelPMDIFrameWnd::OnContextMenu(CWnd* pWnd, CPoint point) {
    if (m_wndClientArea.DefaultTabWnd.GetSafeHwnd() == NULL || pWnd == NULL) {
        Default();
        return;
    }
    if (CQelPPopupMenu::GetActiveMenu() != NULL || (::GetAsyncKeyState(VK_LBUTTON) & 0x8000)) return;
    CQelPTabWnd* pTabWnd = NULL;
    if (pWnd->GetSafeHwnd() == m_hWndMDIClient) {
        CPoint ptClient = point;
        ::ScreenToClient(m_hWndMDIClient, &ptClient);
        CWnd* pUnder = CWnd::FromHandle(::ChildWindowFromPoint(m_hWndMDIClient, ptClient));
        if (!m_wndClientArea.IsTabGroup(pUnder)) {
            if (SendMessage(QelTOOLBAR_POPUPMENU, (WPARAM)m_hWnd, MAKELPARAM(point.x, point.y)))
                m_dockManager.ShowBarsPopupMenu(point);
            return;
        }
        pTabWnd = static_cast<CQelPTabWnd*>(pUnder);
    } else if (pWnd == &m_wndClientArea.DefaultTabWnd) {
        pTabWnd = &m_wndClientArea.DefaultTabWnd;
    } else {
        Default();
        return;
    }
    CPoint ptTab = point;
    pTabWnd->ScreenToClient(&ptTab);
    const int iTab = pTabWnd->GetTabFromPoint(ptTab);
    if (iTab < 0) return;
    if (iTab != pTabWnd->GetActiveTab()) pTabWnd->SetActiveTab(iTab);
    CRect rectClose;
    if (pTabWnd->GetTabCloseButton(iTab, rectClose) && rectClose.PtInRect(ptTab)) return;
    CQelPMDIFrameWnd* pMenuFrame = this;
    if (m_bIsDetached && pTabWnd != &m_wndClientArea.DefaultTabWnd) {
        // The application's main window shows a detached frame's tab menu.
        pMenuFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, AfxGetMainWnd());
        if (pMenuFrame == NULL || pMenuFrame->GetSafeHwnd() == NULL) return;
    }
    pMenuFrame->OnShowMDITabContextMenu(point, m_wndClientArea.GetGroupMenuFlags(), FALSE);
}

// ---- Tabbed documents -------------------------------------------------------------------------

CQelPMDIChildWnd* CQelPMDIFrameWnd::ControlBarToTabbedDocument(CQelPDockingControlBar* pBar) {
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return NULL;
    CQelPMDIChildWnd* pChild = pBar->CreateTabbedDocumentChild();
    if (pChild == NULL) return NULL;
    HICON hIcon = (HICON)pBar->SendMessage(WM_GETICON, ICON_SMALL, 0);
    const CString strClass = AfxRegisterWndClass(CS_DBLCLKS, NULL, (HBRUSH)(COLOR_BTNFACE + 1), hIcon);
    CString strTitle;
    pBar->GetWindowText(strTitle);
    if (!pChild->Create(strClass, strTitle, 0x50CF8000, CFrameWnd::rectDefault, this)) return NULL;
    pChild->SetTitle(strTitle);
    pChild->SetWindowText(strTitle);
    pChild->AdoptPane(pBar);
    return pChild;
}

BOOL CQelPMDIFrameWnd::TabbedDocumentToControlBar(CQelPMDIChildWnd* pChild) {
    if (pChild == NULL || pChild->GetHostedPane() == NULL) return FALSE;
    CQelPDockingControlBar* pBar = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pChild->GetHostedPane());
    if (pBar != NULL && pBar->GetSafeHwnd() != NULL) {
        pBar->ShowWindow(SW_HIDE);
        pBar->SetParent(this);
        pChild->m_pHostedPane = NULL;
        pBar->m_bTabbedDocument = FALSE;
        pBar->EnableGripper(TRUE);
        pBar->RestoreRecentDocking();
    }
    pChild->SendMessage(WM_CLOSE);
    return TRUE;
}

// ---- Docking pass-throughs --------------------------------------------------------------------

BOOL CQelPMDIFrameWnd::AddControlBar(CQelPBaseControlBar* pBar, BOOL bTail) {
    return m_dockManager.AddControlBar(pBar, bTail);
}

BOOL CQelPMDIFrameWnd::InsertControlBar(CQelPBaseControlBar* pBar, CQelPBaseControlBar* pTarget, BOOL bAfter) {
    return m_dockManager.InsertBarRelativeTo(pBar, pTarget, bAfter);
}

void CQelPMDIFrameWnd::DockControlBar(CQelPControlBar* pBar, UINT nDockBarID, LPCRECT lpRect) {
    m_dockManager.AttachBarToDockSite(pBar, nDockBarID, lpRect);
}

void CQelPMDIFrameWnd::RemoveControlBarFromDockManager(CQelPBaseControlBar* pBar, BOOL bDestroy, BOOL bAdjustLayout,
                                                       BOOL bAutoHide, CQelPBaseControlBar* pBarReplacement) {
    m_dockManager.RemoveBarFromDockList(pBar, bDestroy, bAdjustLayout, bAutoHide, pBarReplacement);
}

CQelPBaseControlBar* CQelPMDIFrameWnd::ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bExactBar,
                                                           CRuntimeClass* pRTCBarType) {
    return m_dockManager.ControlBarAtPoint(point, nSensitivity, bExactBar, pRTCBarType);
}

BOOL CQelPMDIFrameWnd::IsPointNearDockBar(CPoint point, DWORD& dwBarAlignment, BOOL& bOuter) {
    return m_dockManager.IsPointNearDockSite(point, dwBarAlignment, bOuter);
}

void CQelPMDIFrameWnd::ShowControlBar(CQelPBaseControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate) {
    if (pBar != NULL) pBar->ShowControlBar(bShow, bDelay, bActivate);
}

// ---- Tab layout ----------------------------------------------------------------------------

BOOL CQelPMDIFrameWnd::LoadMDIState(LPCTSTR lpszProfileName) {
    if (!m_wndClientArea.LoadState(lpszProfileName, m_nMDIStateIndex, FALSE)) return FALSE;
    if (IsDetachingAllowed()) LoadDetachedFrames(lpszProfileName);
    return TRUE;
}

BOOL CQelPMDIFrameWnd::SaveMDIState(LPCTSTR lpszProfileName) {
    if (m_bIsDetached) return TRUE;
    if (!m_wndClientArea.SaveState(lpszProfileName, m_nMDIStateIndex, FALSE)) return FALSE;
    if (IsDetachingAllowed()) SaveDetachedFrames(lpszProfileName);
    return TRUE;
}

// ---- Maximized size (full-screen mode first) ----

void CQelPMDIFrameWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    if (m_Impl.OnFullScreenGetMinMaxInfo(lpMMI)) return;
    m_Impl.OnGetMinMaxInfo(lpMMI);
    Default();
}
