// The library's SDI frame window (see the header).
#include <afxext.h>
#include <afxole.h>
#include <afxres.h>

#include "CQelPBaseControlBar.h"
#include "CQelPControlBar.h"
#include "CQelPFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPOleFrames.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPShadowManager.h"
#include "CQelPToolBar.h"
#include "CQelPUserToolsManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CQelPFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CQelPFrameWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_ACTIVATE()
    ON_WM_ACTIVATEAPP()
    ON_WM_MENUCHAR()
    ON_WM_GETMINMAXINFO()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_NCACTIVATE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_NCMOUSEMOVE()
    ON_QELP_FRAME_MOUSE_FORWARDERS()
    ON_WM_SYSCOMMAND()
    ON_MESSAGE(WM_SETTEXT, &CQelPFrameWnd::OnSetText)
    ON_MESSAGE(WM_DWMCOMPOSITIONCHANGED, &CQelPFrameWnd::OnDwmCompositionChanged)
    ON_MESSAGE(WM_THEMECHANGED, &CQelPFrameWnd::OnThemeOrDpiChanged)
    ON_MESSAGE(0x02E0, &CQelPFrameWnd::OnThemeOrDpiChanged)  // WM_DPICHANGED
    ON_MESSAGE(WM_POWERBROADCAST, &CQelPFrameWnd::OnPowerBroadcast)
    ON_REGISTERED_MESSAGE(QelM_ON_CHANGE_BACKSTAGE_PROP_HIGHLIGHTING, &CQelPFrameWnd::OnBackstagePropHighlighting)
    ON_COMMAND(ID_CONTEXT_HELP, &CQelPFrameWnd::OnContextHelp)
    ON_REGISTERED_MESSAGE(QelTOOLBAR_CREATE, &CQelPFrameWnd::OnToolbarCreateNew)
    ON_REGISTERED_MESSAGE(QelTOOLBAR_DELETE, &CQelPFrameWnd::OnToolbarDelete)
    ON_REGISTERED_MESSAGE(QelM_CHANGEVISUALMANAGER, &CQelPFrameWnd::OnChangeVisualManager)
    ON_REGISTERED_MESSAGE(QelM_POSTSETPREVIEWFRAME, &CQelPFrameWnd::OnPostPreviewFrame)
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

CQelPFrameWnd::CQelPFrameWnd()
    : m_Impl(this),
      m_pPrintPreviewView(NULL),
      m_bLastSizeMaximized(FALSE),
      m_bMinimized(FALSE),
      m_bContextHelp(FALSE),
      m_bClosing(FALSE) {}

CQelPFrameWnd::~CQelPFrameWnd() {}

BOOL CQelPFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    m_dockManager.SetOwnerFrame(this);
    m_Impl.m_pDockManager = &m_dockManager;
    m_Impl.RestorePosition(cs);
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
    const BOOL bRibbonWasVisible = m_Impl.IsRibbonVisible();
    m_dockManager.HideOrRestorePanes(bShow);
    AdjustDockingLayout(NULL);
    m_Impl.RedrawRibbonIfShown(bRibbonWasVisible);
}

void CQelPFrameWnd::RecalcLayout(BOOL bNotify) {
    // Re-entry (a bar sizing itself during the pass) and minimized frames
    // lay out nothing.
    if (m_bInRecalcLayout) return;
    m_Impl.UpdateInPlaceActivation();
    if (IsIconic()) return;
    m_bInRecalcLayout = TRUE;
    if (!m_Impl.IsPrintPreview()) {
        m_dockManager.RelayoutAll(bNotify);
        AdjustClientArea();
    } else if (!m_Impl.PlacePreviewView()) {
        CFrameWnd::RecalcLayout(bNotify);
        AdjustClientArea();
    }
    m_Impl.OnBackstageLayout();
    m_bInRecalcLayout = FALSE;
    m_nIdleFlags &= ~(idleLayout | idleNotify);
}

BOOL CQelPFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (m_Impl.OnFullScreenCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;  // full-screen mode
    if (CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_dockManager.RouteBarCommand(nID, nCode, pExtra, pHandlerInfo);
}

// ---- Messages ---------------------------------------------------------------------------------

void CQelPFrameWnd::OnSize(UINT nType, int cx, int cy) {
    m_Impl.OnFrameSize();
    m_Impl.UpdateCaption();
    m_dockManager.HideOrRestoreMiniFrames(nType != SIZE_MINIMIZED);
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
    QelDestroyFrameChildren(this);
    QelRemoveFromFrameList(this);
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
    if (!m_Impl.ToggleBar(nID)) return FALSE;
    RecalcLayout();
    return TRUE;
}

void CQelPFrameWnd::OnUpdateViewBar(CCmdUI* pCmdUI) {
    if (!m_Impl.UpdateBarCommand(pCmdUI)) pCmdUI->ContinueRouting();
}

LRESULT CQelPFrameWnd::OnToolbarContextMenu(WPARAM, LPARAM) { return TRUE; }
// ---- Popup menu hooks ----

BOOL CQelPFrameWnd::OnShowPopupMenu(CQelPPopupMenu* pMenuPopup) {
    CQelPFrameImpl::AnnounceMenuPopup(pMenuPopup);
    return TRUE;
}

BOOL CQelPFrameWnd::OnClosePopupMenu(CQelPPopupMenu* pMenuPopup) {
    m_Impl.OnClosePopupMenu(pMenuPopup);
    return TRUE;
}

BOOL CQelPFrameWnd::OnDrawMenuImage(CDC* pDC, const CQelPToolbarMenuButton* pMenuButton, const CRect& rectImage) {
    return m_Impl.OnDrawMenuImage(pDC, pMenuButton, rectImage);
}

// ---- Menu bar ----

BOOL CQelPFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    m_Impl.BeginLoadFrame(nIDResource);
    return m_Impl.EndLoadFrame(CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext));
}

BOOL CQelPFrameWnd::ShowPopupMenu(CQelPPopupMenu* pMenuPopup) {
    if (!m_Impl.OnShowPopupMenu(pMenuPopup)) return FALSE;
    if (pMenuPopup == NULL || CQelPFrameImpl::IsDialogMenu(pMenuPopup)) return TRUE;
    return OnShowPopupMenu(pMenuPopup);
}

COleClientItem* CQelPFrameWnd::GetActiveInPlaceItem() { return CQelPFrameImpl::GetActiveInPlaceItemOf(this); }

BOOL CQelPFrameWnd::OnShowCustomizePane(CQelPPopupMenu* pMenuPane, UINT uiToolbarID) {
    m_Impl.OnShowCustomizePane(pMenuPane, uiToolbarID);
    return TRUE;
}

// ---- Creation, closing, activation -----------------------------------------------------------

int CQelPFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    m_Impl.OnFrameCreate(lpCreateStruct);
    OnChangeVisualManager(0, 0);
    return 0;
}

void CQelPFrameWnd::OnClose() {
    // In print preview the close only ends the preview.
    if (m_pPrintPreviewView != NULL) {
        CWnd* pView = m_pPrintPreviewView;
        m_pPrintPreviewView = NULL;
        if (pView->GetSafeHwnd() != NULL) pView->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
        return;
    }
    if (!m_Impl.IsPrintPreview()) m_bClosing = TRUE;
    // An item active in place ends its session first.
    if (COleClientItem* pItem = GetActiveInPlaceItem()) pItem->Close();
    m_Impl.LeaveFullScreenOnClose();  // full-screen mode
    m_Impl.OnCloseFrame();
    CFrameWnd::OnClose();
}

void CQelPFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    // A popup window that holds the user's attention keeps the frame as it is.
    if (CQelPFrameImpl::IsAttentivePopupWindow(pWndOther)) return;
    CFrameWnd::OnActivate(nState, pWndOther, bMinimized);
    m_Impl.OnFrameActivate(nState, bMinimized);
}

void CQelPFrameWnd::OnActivateApp(BOOL bActive, DWORD) {
    Default();
    m_dockManager.HideOrRestoreMiniFrames(bActive);
    m_Impl.OnActivateApp(bActive);
}

LRESULT CQelPFrameWnd::OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu) {
    if (m_Impl.OnMenuChar(nChar)) return (LRESULT)(DWORD)0xFFFF0002;
    return CFrameWnd::OnMenuChar(nChar, nFlags, pMenu);
}

// ---- Size and non-client area ----------------------------------------------------------------

void CQelPFrameWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    if (m_Impl.OnFullScreenGetMinMaxInfo(lpMMI)) return;  // full-screen mode
    m_Impl.OnGetMinMaxInfo(lpMMI);
    Default();
}

void CQelPFrameWnd::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
    Default();
    if (IsZoomed()) m_Impl.OnWindowPosChanging(lpwndpos);
}

void CQelPFrameWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
    m_Impl.BeforeFrameWindowPosChanged(lpwndpos);
    Default();
    m_Impl.AfterFrameWindowPosChanged(lpwndpos);
}

BOOL CQelPFrameWnd::OnNcActivate(BOOL bActive) {
    if (m_Impl.OnNcActivate(bActive)) return TRUE;
    return CFrameWnd::OnNcActivate(bActive);
}

void CQelPFrameWnd::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
    if (!m_Impl.OnNcCalcSize(bCalcValidRects, lpncsp)) Default();
}

void CQelPFrameWnd::OnNcPaint() {
    if (!m_Impl.OnNcPaint()) Default();
}

void CQelPFrameWnd::OnNcMouseMove(UINT nHitTest, CPoint point) {
    m_Impl.OnNcMouseMove(nHitTest, point);
    // A maximized owner-drawn frame cannot be dragged by its caption.
    if (nHitTest == HTCAPTION && IsZoomed() && m_Impl.IsOwnerDrawCaption() && !m_Impl.IsCaptionOnRibbon()) return;
    Default();
}

void CQelPFrameWnd::OnSysCommand(UINT nID, LPARAM lParam) {
    m_Impl.OnSysCommand(nID, lParam);
    CFrameWnd::OnSysCommand(nID, lParam);
}

LRESULT CQelPFrameWnd::OnSetText(WPARAM, LPARAM) {
    const LRESULT lResult = Default();
    m_Impl.OnSetText();
    return lResult;
}

// ---- Library messages --------------------------------------------------------------------------

LRESULT CQelPFrameWnd::OnToolbarCreateNew(WPARAM, LPARAM lParam) {
    return (LRESULT)m_Impl.CreateNewToolBar((LPCTSTR)lParam);
}

LRESULT CQelPFrameWnd::OnToolbarDelete(WPARAM, LPARAM lParam) {
    return m_Impl.DeleteToolBar(DYNAMIC_DOWNCAST(CQelPToolBar, (CObject*)lParam));
}

LRESULT CQelPFrameWnd::OnChangeVisualManager(WPARAM wParam, LPARAM lParam) {
    if (GetSafeHwnd() == NULL) return 0;
    m_dockManager.BroadcastToBars(QelM_CHANGEVISUALMANAGER, wParam, lParam);
    m_dockManager.BroadcastToFloatingFrames(QelM_CHANGEVISUALMANAGER, wParam, lParam);
    m_Impl.OnChangeVisualManager();
    m_Impl.SendToBackstageView(QelM_CHANGEVISUALMANAGER, wParam, lParam);
    m_Impl.SendMessageToViews(QelM_CHANGEVISUALMANAGER, wParam, lParam);
    return 0;
}

LRESULT CQelPFrameWnd::OnPostPreviewFrame(WPARAM, LPARAM) { return 0; }

LRESULT CQelPFrameWnd::OnDwmCompositionChanged(WPARAM, LPARAM) {
    m_Impl.OnDwmCompositionChanged();
    return 0;
}

LRESULT CQelPFrameWnd::OnThemeOrDpiChanged(WPARAM, LPARAM) {
    const LRESULT lResult = Default();
    m_Impl.OnSystemThemeChanged(GetCurrentMessage()->message);
    OnChangeVisualManager(0, 0);
    return lResult;
}

LRESULT CQelPFrameWnd::OnPowerBroadcast(WPARAM wParam, LPARAM) {
    const LRESULT lResult = Default();
    // Back from suspend the display record binds its entry points again.
    if (wParam == PBT_APMRESUMESUSPEND) g_QelGlobalData.Resume();
    return lResult;
}

LRESULT CQelPFrameWnd::OnBackstagePropHighlighting(WPARAM, LPARAM) {
    m_Impl.SendToBackstageView(WM_CANCELMODE, 0, 0);
    return 0;
}

// ---- Keys, commands, help ----------------------------------------------------------------------

BOOL CQelPFrameWnd::PreTranslateMessage(MSG* pMsg) {
    const CQelPFrameImpl::FrameRoute route = m_Impl.PreTranslateFrameMessage(pMsg, CQelPFrameImpl::MainFrame);
    if (route != CQelPFrameImpl::RouteOn) return route == CQelPFrameImpl::RouteTaken;
    return CFrameWnd::PreTranslateMessage(pMsg);
}

BOOL CQelPFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // F1 over a ribbon command whose tip is shown asks for that command's help.
    if (LOWORD(wParam) == ID_HELP && m_Impl.OnHelpKey()) return TRUE;
    if (OnPaneNavigationCommand(wParam, lParam)) return TRUE;
    // Commands of accelerators (code 1, no control).
    if (HIWORD(wParam) == 1 && lParam == 0 && m_Impl.ProcessAcceleratorCommand(LOWORD(wParam))) return TRUE;
    if (QelCustomizeMode != NULL) return FALSE;
    return CFrameWnd::OnCommand(wParam, lParam);
}

void CQelPFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) {
    // The top-level library frame (the active in-place frame, when one is)
    // closes the preview in place of itself.
    CQelPFrameImpl::SetPreviewingFrame(QelActiveInPlaceFrame != NULL ? QelActiveInPlaceFrame : GetTopLevelFrame(), this,
                                       bPreview);
    m_dockManager.ShowFloatingFrames(bPreview);
    if (m_Impl.m_pShadowManager != NULL) m_Impl.m_pShadowManager->Show(FALSE);
    // The caller's flag word survives the switch, which resets it.
    const DWORD dwStates = pState != NULL ? pState->dwStates : 0;
    CFrameWnd::OnSetPreviewMode(bPreview, pState);
    if (pState != NULL) pState->dwStates = dwStates;
    m_Impl.UpdateShadow(TRUE);
    AdjustDockingLayout();
    RecalcLayout();
    CQelPRibbonBar* pRibbon = m_Impl.m_pRibbonBar;
    if (pRibbon != NULL && pRibbon->GetSafeHwnd() != NULL && pRibbon->IsReplaceFrameCaption())
        PostMessage(QelM_POSTSETPREVIEWFRAME, bPreview);
}

BOOL CQelPFrameWnd::NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder) {
    switch (nBorderCmd) {
    case borderGet:
        CFrameWnd::NegotiateBorderSpace(nBorderCmd, lpRectBorder);
        if (lpRectBorder != NULL) *lpRectBorder = m_dockManager.GetClientAreaBounds();
        return TRUE;
    case borderSet: return CFrameWnd::NegotiateBorderSpace(nBorderCmd, lpRectBorder);
    default: return TRUE;
    }
}

void CQelPFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    // A caption the ribbon draws is repainted by the ribbon (WM_SETTEXT).
    if (!m_Impl.IsOwnerDrawCaption() || !IsWindowVisible() || m_Impl.IsCaptionOnRibbon()) {
        CFrameWnd::OnUpdateFrameTitle(bAddToTitle);
        return;
    }
    CString strBefore, strAfter;
    GetWindowText(strBefore);
    CFrameWnd::OnUpdateFrameTitle(bAddToTitle);
    GetWindowText(strAfter);
    if (strBefore != strAfter) SendMessage(WM_NCPAINT);
}

void CQelPFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt) {
    CFrameWnd::OnUpdateFrameMenu(hMenuAlt);
    // A visible menu bar or ribbon takes the place of the window menu.
    m_Impl.KeepWindowMenuOff(hMenuAlt);
}

void CQelPFrameWnd::DelayUpdateFrameMenu(HMENU hMenuAlt) {
    OnUpdateFrameMenu(hMenuAlt);
    CFrameWnd::DelayUpdateFrameMenu(hMenuAlt);
}

void CQelPFrameWnd::OnContextHelp() {
    if (m_bContextHelp) return;
    m_bContextHelp = TRUE;
    const BOOL bHelpMode = CanEnterHelpMode();
    if (bHelpMode) CQelPToolBar::SetContextHelpMode(TRUE);
    CFrameWnd::OnContextHelp();
    if (bHelpMode) CQelPToolBar::SetContextHelpMode(FALSE);
    m_bContextHelp = FALSE;
}

void CQelPFrameWnd::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    // The context-help routine asks for help with data 0: it is not started again.
    if (dwData == 0 && m_bContextHelp) return;
    CFrameWnd::WinHelp(dwData, nCmd);
}

void CQelPFrameWnd::HtmlHelp(DWORD_PTR dwData, UINT nCmd) {
    if (dwData == 0 && m_bContextHelp) return;
    CFrameWnd::HtmlHelp(dwData, nCmd);
}
