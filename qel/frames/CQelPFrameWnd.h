// CQelPFrameWnd: the library's SDI frame window. It embeds the frame
// implementation (CQelPFrameImpl), to which it forwards its activation,
// keyboard, mouse and non-client messages first, and a dock manager
// (CQelPDockManager) that lays out the frame's bars: the frame's layout is
// the dock manager's pass along the edges, and the first pane
// (AFX_IDW_PANE_FIRST) takes what the bars leave. LoadFrame restores the
// workspace state of the frame (placement, bars, user-defined and torn-off
// toolbars), WM_CLOSE saves it; the frame draws its own caption when the
// visual manager paints frames.
//
// A close in print preview ends the preview (m_pPrintPreviewView); context help never re-enters itself; full-screen
// mode, a ribbon with its backstage view and an OLE item active in place in
// the frame's view are followed through the frame implementation.
#pragma once
#include <afxwin.h>

#include "CQelPDockManager.h"
#include "CQelPFrameImpl.h"

class COleClientItem;
class CQelPBaseControlBar;
class CQelPControlBar;
class CQelPDockingControlBar;
class CQelPPopupMenu;
class CQelPToolBar;
class CQelPToolbarButton;
class CQelPToolbarMenuButton;

class CQelPFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CQelPFrameWnd)
public:
    CQelPFrameWnd();
    ~CQelPFrameWnd() override;

    CQelPFrameImpl m_Impl;           // the frame's implementation object
    CQelPDockManager m_dockManager;  // the frame's docking engine

    // ---- Docking ------------------------------------------------------------------------
    // Creates the dock bars of the alignments asked for (CBRS_ALIGN_...).
    BOOL EnableDocking(DWORD dwDockStyle);
    // Adds a bar to the dock manager's list (at the tail by default).
    BOOL AddControlBar(CQelPBaseControlBar* pBar, BOOL bTail = TRUE);
    BOOL InsertControlBar(CQelPBaseControlBar* pBar, CQelPBaseControlBar* pTarget, BOOL bAfter = TRUE);
    void RemoveControlBarFromDockManager(CQelPBaseControlBar* pBar, BOOL bDestroy = TRUE, BOOL bAdjustLayout = FALSE,
                                         BOOL bAutoHide = FALSE, CQelPBaseControlBar* pBarReplacement = NULL);
    // Docks a fixed bar on the dock bar with that id (0: the first that
    // takes it), at lpRect (screen) when given.
    void DockControlBar(CQelPControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = NULL);
    // A bar of the frame by control id (floating bars included).
    CQelPBaseControlBar* FindBarById(UINT nID);
    CQelPBaseControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bExactBar,
                                             CRuntimeClass* pRTCBarType);
    void ShowControlBar(CQelPBaseControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate);
    // The dock manager's pass (unless one runs), then AdjustClientArea.
    virtual void AdjustDockingLayout(HDWP hdwp = NULL);
    // A floating frame of the frame moved: the dock manager decides whether
    // it docks (FALSE: it docked).
    virtual BOOL OnMoveMiniFrame(CWnd* pMiniFrame) { return m_dockManager.OnMoveMiniFrame(pMiniFrame); }
    // The first pane takes the dock manager's client rectangle less the
    // frame's border space, at the bottom of the z-order.
    virtual void AdjustClientArea();
    // Hides the bars that can be closed, or shows them again.
    virtual void ShowControlBars(BOOL bShow);
    CQelPDockManager* GetDockManager() { return &m_dockManager; }

    void RecalcLayout(BOOL bNotify = TRUE) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // ---- Popup menu hooks (the frame implementation does the work) ----
    // Whether a popup menu may open (the popup menus ask through this):
    // ShowPopupMenu.
    virtual BOOL ShowPopupMenuHook(CQelPPopupMenu* pMenuPopup) { return ShowPopupMenu(pMenuPopup); }
    // A popup menu is being destroyed (the popup menus tell through this):
    // OnClosePopupMenu.
    virtual BOOL ClosePopupMenuHook(CQelPPopupMenu* pMenuPopup) { return OnClosePopupMenu(pMenuPopup); }
    // The application's say before a popup menu opens: the accessibility
    // event of a menu popping up; TRUE.
    virtual BOOL OnShowPopupMenu(CQelPPopupMenu* pMenuPopup);
    // A popup menu is being destroyed: the accessibility menu-end events, a
    // focused menu bar back to normal, its parent the shown menu again and
    // the dock manager's bars menu forgotten; TRUE.
    virtual BOOL OnClosePopupMenu(CQelPPopupMenu* pMenuPopup);
    // Draws a menu's logo band; nothing here.
    virtual void DrawMenuLogoHook(CDC* pDC, CQelPPopupMenu* pMenu, const CRect& rectLogo) {}
    // Accepts (TRUE) a toolbar torn off a menu.
    virtual BOOL TearOffMenuHook(CQelPPopupMenu* pMenuPopup, CQelPToolBar* pBar) { return TRUE; }
    // Draws the image of a menu item; FALSE without a ribbon bar.
    virtual BOOL OnDrawMenuImage(CDC* pDC, const CQelPToolbarMenuButton* pMenuButton, const CRect& rectImage);
    // ---- Tooltips of toolbar buttons ----
    // A frame may give a toolbar button its own tip text (TRUE: strText holds
    // it) or fill a button's tool entry itself (TRUE: pTI is filled); the
    // library frame leaves both to the toolbar (FALSE).
    virtual BOOL OnUserToolTip(CQelPToolbarButton* /*pButton*/, CString& /*strText*/) const { return FALSE; }
    virtual BOOL OnMenuButtonToolHitTest(CQelPToolbarButton* /*pButton*/, TOOLINFO* /*pTI*/) { return FALSE; }

    // ---- Menu bar ----
    // The workspace state of the frame is loaded after the class library
    // made the frame; a frame with a window menu then gets its menu bar
    // (the frame implementation makes it; the menu moves onto the bar).
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;

    // ---- Frame overrides ----
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override;
    BOOL NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;
    void DelayUpdateFrameMenu(HMENU hMenuAlt) override;
    // A help request with data 0 while the frame's context help runs does
    // not start it again.
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;
    void HtmlHelp(DWORD_PTR dwData, UINT nCmd = 0x000F) override;

    // Shows (TRUE) a popup menu: FALSE when the frame implementation refuses
    // it; a menu that only hosts a dialog opens; any other asks the
    // OnShowPopupMenu hook.
    BOOL ShowPopupMenu(CQelPPopupMenu* pMenuPopup);
    // The OLE item in-place active in the active view's document; NULL
    // without an active view, for a preview view and for a document that is
    // no OLE document.
    virtual COleClientItem* GetActiveInPlaceItem();
    // Fills the customize pane of a toolbar.
    virtual BOOL OnShowCustomizePane(CQelPPopupMenu* pMenuPane, UINT uiToolbarID);
    // The shell icon of a document path (the caller owns it).
    virtual HICON OnGetDocumentIcon(LPCTSTR lpszPath) { return CQelPFrameImpl::GetFileIcon(lpszPath); }
    // The docking layout is loaded with the workspace state (TRUE) or not.
    void EnableLoadDockState(BOOL bEnable = TRUE) { m_Impl.m_bLoadDockState = bEnable; }
    BOOL IsClosing() const { return m_bClosing; }
    BOOL IsInContextHelp() const { return m_bContextHelp; }

    // The frame in print preview whose preview WM_CLOSE ends (this frame,
    // or the active in-place frame's), NULL outside preview.
    CWnd* m_pPrintPreviewView;

    // ---- Docking panes (CQelPFrameWndPanes.cpp) ----
    // A pane's close button asks the frame first; FALSE keeps the pane.
    virtual BOOL OnCloseDockingBar(CQelPDockingControlBar* /*pBar*/) { return TRUE; }
    // ---- Floating frames: a floating frame's close asks first; FALSE keeps it open ----
    virtual BOOL OnCloseMiniFrame(class CQelPMiniFrameWnd* /*pMiniFrame*/) { return TRUE; }
    BOOL m_bNavigatePanes = TRUE;  // ID_NEXT_PANE / ID_PREV_PANE cycle the focus through view and panes
    // Accelerator commands ID_NEXT_PANE (0xE150) and ID_PREV_PANE (0xE151)
    // move the focus between the view and the visible docking panes; TRUE
    // when the command was one of them.
    BOOL OnPaneNavigationCommand(WPARAM wParam, LPARAM lParam);

    // ---- Full-screen mode (the frame implementation's companion does the work) ----
    // Enables the mode with its command (the frame routes it, and Esc, to
    // ShowFullScreen).
    void EnableFullScreenMode(UINT uiFullScreenCmdId) { m_Impl.m_FullScreenMgr.SetFullScreenID(uiFullScreenCmdId); }
    // The menu bar stays visible in full-screen mode.
    void EnableFullScreenMainMenu(BOOL bEnableMenu) { m_Impl.m_FullScreenMgr.ShowMenuBar(bEnableMenu); }
    void ShowFullScreen() { m_Impl.m_FullScreenMgr.ShowFullScreen(this); }
    BOOL IsFullScreen() const { return m_Impl.IsFullScreen(); }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnClose();
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarCreateNew(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarDelete(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPostPreviewFrame(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDwmCompositionChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnThemeOrDpiChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPowerBroadcast(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBackstagePropHighlighting(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextHelp();

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg void OnExitSizeMove();
    afx_msg BOOL OnViewBar(UINT nID);
    afx_msg void OnUpdateViewBar(CCmdUI* pCmdUI);
    afx_msg LRESULT OnToolbarContextMenu(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL m_bLastSizeMaximized;  // the previous WM_SIZE was SIZE_MAXIMIZED
    BOOL m_bMinimized;          // the last WM_SIZE was SIZE_MINIMIZED
    BOOL m_bContextHelp;        // the frame's context-help command runs
    BOOL m_bClosing;            // WM_CLOSE came outside print preview
};
