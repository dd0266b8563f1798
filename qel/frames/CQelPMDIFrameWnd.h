// CQelPMDIFrameWnd: the library's MDI frame window. It embeds the MDI client
// area window (CQelPMainClientAreaWnd), which subclasses the MDI client and
// shows the children as MDI tabs or tab groups, the frame implementation
// (CQelPFrameImpl), through which the visual manager and the docking system
// reach the frame, and a dock manager that lays out the frame's bars: the
// frame's layout is the dock manager's pass along the edges, and the client
// area takes what the bars leave. It lists the open documents in the Window
// menu of its menu bar (after a separator, items from 0xFF00 on, the more
// windows entry replaced by the frame's own windows dialog command when one
// is set), keeps the new child maximized on Window New, swallows keys while
// a tab drags between groups (Esc cancels the drag), converts docking panes
// into tabbed documents and back, shows the MDI tab context menu, and saves
// and loads the MDI tab layout (LoadMDIState, SaveMDIState).
//
// A document can be torn off into a detached frame: an MDI frame of this
// class with its detached flag set, its own client area, tabs and
// accelerators but no menu or toolbars. The main frame's menu bar and
// toolbars serve the detached frame that was active last (their commands
// are routed to it and it comes back to the front afterwards); detached
// frames are saved and restored with the tab layout
// (CQelPMDIFrameWndDetached.cpp). Tabs may be dragged out of a frame when
// its client area's TearOffEnabled is set. An activation while
// m_bInSysKeyUp is set serves the detached frame as a toolbar click does;
// the frame's key filter sets it while Alt or F10 is handled.
//
// Its non-client, activation, keyboard, mouse and bar messages go to the
// frame implementation as in the SDI frame (owner-drawn caption, menu
// mnemonics, user toolbars, the bars menu, the View commands of the bars,
// context help); it also carries the popup menu hooks, full-screen mode and
// the count of the children's taskbar tabs.
#pragma once
#include <afxwin.h>

#include "CQelPDockManager.h"
#include "CQelPFrameImpl.h"
#include "CQelPMainClientAreaWnd.h"

class COleClientItem;
class CQelPBaseControlBar;
class CQelPControlBar;
class CQelPDockingControlBar;
class CQelPMDIChildWnd;
class CQelPPopupMenu;
class CQelPTabWnd;
class CQelPToolBar;
class CQelPToolbarButton;
class CQelPToolbarMenuButton;

class CQelPMDIFrameWnd : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CQelPMDIFrameWnd)
public:
    CQelPMDIFrameWnd();
    ~CQelPMDIFrameWnd() override;

    // ---- Fields ------------------------------------------------------------------------
    CQelPMainClientAreaWnd m_wndClientArea;  // subclasses the MDI client; tabs and groups
    HMENU m_hmenuWindow;                     // the Window popup of the current frame menu
    CQelPFrameImpl m_Impl;                   // the frame's implementation object
    CQelPDockManager m_dockManager;          // the frame's docking engine
    BOOL m_bContextHelp;                     // the frame's context-help command runs
    BOOL m_bDoSubclass;                      // the MDI client is subclassed after creation
    UINT m_uiWindowsDlgMenuId;               // command of the windows dialog item (0: none)
    CString m_strWindowsDlgMenuText;         // its text
    BOOL m_bShowWindowsDlgAlways;            // the item even without a more windows entry
    BOOL m_bCanConvertControlBarToMDIChild;  // docking panes may become tabbed documents
    BOOL m_bLastSizeMaximized;               // the previous WM_SIZE was SIZE_MAXIMIZED
    BOOL m_bMinimized;                       // the last WM_SIZE was SIZE_MINIMIZED
    BOOL m_bClosing;                         // WM_CLOSE came outside print preview; cleared when refused
    BOOL m_bNavigatePanes;                   // ID_NEXT_PANE / ID_PREV_PANE cycle the focus
    BOOL m_bInSysKeyUp;                      // the implementation handles WM_SYSKEYUP
    BOOL m_bIsDetached;                      // a detached MDI frame
    BOOL m_bEnableGuard;                     // WM_ENABLE does not spread to the other frames
    int m_nMDIStateIndex;                    // n of "%sMDIClientArea-%d"
    CWnd* m_pPrintPreviewView;               // the child in print preview whose preview WM_CLOSE ends

    // ---- Operations added to the frame's table ----------------------------------------------
    virtual void AdjustDockingLayout(HDWP hdwp = NULL);
    // A floating frame moved: the dock manager decides (FALSE: it docked).
    virtual BOOL OnMoveMiniFrame(CWnd* pMiniFrame);
    // The tab context menu at a screen point; TRUE when one was shown.
    virtual BOOL OnShowMDITabContextMenu(CPoint point, DWORD dwAllowedItems, BOOL bTabDrop);
    virtual CQelPTabWnd* CreateTabWindowObject();
    // A detached frame (see the detached-frame block below).
    virtual CQelPMDIFrameWnd* CreateDetachedFrame(CQelPMDIChildWnd* pChild, const CRect& rect);
    virtual BOOL AttachMDIChild(CQelPMDIChildWnd* pChild);
    virtual CQelPMDIChildWnd* ControlBarToTabbedDocument(CQelPDockingControlBar* pBar);
    virtual BOOL TabbedDocumentToControlBar(CQelPMDIChildWnd* pChild);
    virtual BOOL AreTabbedDocumentsAllowed() const { return m_bCanConvertControlBarToMDIChild; }
    // The menu bar takes the frame menu: TRUE when it did.
    virtual BOOL OnSetMenu(HMENU hmenu);
    virtual BOOL OnShowCustomizePane(CQelPPopupMenu* pMenuPane, UINT uiToolbarID);
    virtual BOOL OnDrawMenuImage(CDC* pDC, const CQelPToolbarMenuButton* pMenuButton, const CRect& rectImage);
    // ---- Tooltips of toolbar buttons ----
    // A frame may give a toolbar button its own tip text (TRUE: strText holds
    // it) or fill a button's tool entry itself (TRUE: pTI is filled); the
    // library frame leaves both to the toolbar (FALSE).
    virtual BOOL OnUserToolTip(CQelPToolbarButton* /*pButton*/, CString& /*strText*/) const { return FALSE; }
    virtual BOOL OnMenuButtonToolHitTest(CQelPToolbarButton* /*pButton*/, TOOLINFO* /*pTI*/) { return FALSE; }
    // Hooks of the client area: erasing its background, its style change.
    virtual BOOL OnEraseMDIClientBackground(CDC* pDC) { return FALSE; }
    virtual void OnUpdateMDIClientStyle(int nStyleType, LPSTYLESTRUCT lpStyleStruct) {}
    // ---- Floating frames and docking panes: their close asks first; FALSE keeps them ----
    virtual BOOL OnCloseMiniFrame(class CQelPMiniFrameWnd* /*pMiniFrame*/) { return TRUE; }
    virtual BOOL OnCloseDockingBar(class CQelPDockingControlBar* /*pBar*/) { return TRUE; }
    // Hides the bars that can be closed, or shows them again (hiding also
    // lays out the client area again); a ribbon shown again is redrawn.
    virtual void ShowControlBars(BOOL bShow);
    // The client area's layout in the dock manager's client rectangle less
    // the frame's border space.
    virtual void AdjustClientArea();
    // Hook of the client area's layout in MDI-tabs mode: the client window
    // moved from rectOld to rectNew (both in this frame's client coordinates).
    virtual void AdjustClientArea(const CRect& /*rectOld*/, const CRect& /*rectNew*/) {}
    virtual HICON OnGetDocumentIcon(LPCTSTR lpszPath) { return CQelPFrameImpl::GetFileIcon(lpszPath); }
    virtual BOOL LoadMDIState(LPCTSTR lpszProfileName);
    virtual BOOL SaveMDIState(LPCTSTR lpszProfileName);
    // The application opens a document window for a saved tab; NULL here.
    // A detached frame asks the application's main window and takes the
    // new child in.
    virtual CQelPMDIChildWnd* CreateDocumentWindow(LPCTSTR lpszDocumentName, CObject* pObj);
    // A further window on a document: Window New with tabs, else the
    // application opens the document.
    virtual CQelPMDIChildWnd* CreateNewWindow(LPCTSTR lpszDocumentName, CObject* pObj);
    virtual void CancelCapture(CWnd* pWnd);

    // ---- Popup menu hooks (the frame implementation does the work) ----
    // Whether a popup menu may open (the popup menus ask through this):
    // ShowPopupMenu.
    virtual BOOL ShowPopupMenuHook(CQelPPopupMenu* pMenuPopup) { return ShowPopupMenu(pMenuPopup); }
    // A popup menu is being destroyed (the popup menus tell through this):
    // OnClosePopupMenu.
    virtual BOOL ClosePopupMenuHook(CQelPPopupMenu* pMenuPopup) { return OnClosePopupMenu(pMenuPopup); }
    // The application's say before a popup menu opens (a detached frame's
    // menus are the main frame's to decide): the accessibility event of a
    // menu popping up; TRUE.
    virtual BOOL OnShowPopupMenu(CQelPPopupMenu* pMenuPopup);
    // A popup menu is being destroyed: the accessibility menu-end events, a
    // focused menu bar back to normal, its parent the shown menu again and
    // the dock manager's bars menu forgotten; TRUE.
    virtual BOOL OnClosePopupMenu(CQelPPopupMenu* pMenuPopup);
    // Draws a menu's logo band; nothing here.
    virtual void DrawMenuLogoHook(CDC* pDC, CQelPPopupMenu* pMenu, const CRect& rectLogo) {}
    // Accepts (TRUE) a toolbar torn off a menu.
    virtual BOOL TearOffMenuHook(CQelPPopupMenu* pMenuPopup, CQelPToolBar* pBar) { return TRUE; }

    // ---- Operations used by the library ----------------------------------------------------
    void EnableMDITabs(BOOL bEnable = TRUE, BOOL bIcons = TRUE, int location = CQelPBaseTabWnd::LOCATION_TOP,
                       BOOL bTabCloseButton = FALSE, int style = CQelPTabWnd::STYLE_3D_SCROLLED,
                       BOOL bDocumentMenu = FALSE, BOOL bActiveTabCloseButton = FALSE);
    void EnableMDITabbedGroups(BOOL bEnable, const MDITabDefaults& options);
    BOOL AreMDITabs() const { return m_wndClientArea.AreMDITabs(); }
    // The ribbon's backstage view opens (pView) or closes (NULL): the
    // implementation records it; while it is open, a main frame that lets
    // documents detach keeps its detached frames disabled (each without
    // passing the change on to the other frames).
    void SetBackstageView(CWnd* pView);
    // Posts WM_CLOSE to the open backstage view; TRUE when there was one.
    BOOL CloseBackstageView() {
        CWnd* pView = m_Impl.m_pBackstageView;
        if (pView == NULL || pView->GetSafeHwnd() == NULL) return FALSE;
        pView->PostMessage(WM_CLOSE);
        return TRUE;
    }
    BOOL IsMDITabbedGroup() const { return m_wndClientArea.IsMDITabbedGroup(); }
    // Appends a windows dialog item (command, text) to the window list.
    void EnableWindowsDialog(UINT uiMenuId, LPCTSTR lpszMenuText, BOOL bShowAlways = FALSE);
    // Docking panes may become tabbed documents.
    void EnableTabbedDocuments(BOOL bEnable = TRUE) { m_bCanConvertControlBarToMDIChild = bEnable; }
    // Shows (TRUE) a popup menu: the frame implementation, the window list of
    // a Window menu; a menu that only hosts a dialog opens, any other asks
    // the OnShowPopupMenu hook (the main frame's for a detached frame).
    BOOL ShowPopupMenu(CQelPPopupMenu* pMenuPopup);
    // The OLE item in-place active in the active view's document; NULL
    // without an active child or view, for a preview view and for a
    // document that is no OLE document.
    virtual COleClientItem* GetActiveInPlaceItem();
    // An OLE item of the active document is active in place: its server's
    // frame takes part in this frame's layout (the frame is hooked).
    BOOL HasOleFrameHook() { return CQelPFrameImpl::GetActiveInPlaceItemOf(this) != NULL; }
    BOOL IsInContextHelp() const { return m_bContextHelp; }
    BOOL IsClosing() const { return m_bClosing; }
    BOOL IsDetached() const { return m_bIsDetached; }
    CQelPDockManager* GetDockManager() { return &m_dockManager; }

    // ---- Docking ---------------------------------------------------------------------------
    BOOL EnableDocking(DWORD dwDockStyle) { return m_dockManager.EnableDocking(dwDockStyle); }
    BOOL AddControlBar(CQelPBaseControlBar* pBar, BOOL bTail = TRUE);
    BOOL InsertControlBar(CQelPBaseControlBar* pBar, CQelPBaseControlBar* pTarget, BOOL bAfter = TRUE);
    void RemoveControlBarFromDockManager(CQelPBaseControlBar* pBar, BOOL bDestroy = TRUE, BOOL bAdjustLayout = FALSE,
                                         BOOL bAutoHide = FALSE, CQelPBaseControlBar* pBarReplacement = NULL);
    void DockControlBar(CQelPControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = NULL);
    CQelPBaseControlBar* FindBarById(UINT nID) { return m_dockManager.FindBarById(nID, TRUE); }
    CQelPBaseControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bExactBar,
                                             CRuntimeClass* pRTCBarType);
    // The dock manager's drag hit tests: near a dock site (alignment and
    // whether on its outer edge), near an edge of the frame.
    BOOL IsPointNearDockBar(CPoint point, DWORD& dwBarAlignment, BOOL& bOuter);
    void ShowControlBar(CQelPBaseControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate);

    // ---- Frame overrides ---------------------------------------------------------------------
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;
    void RecalcLayout(BOOL bNotify = TRUE) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    HMENU GetWindowMenuPopup(HMENU hMenuBar) override;
    void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override;
    BOOL NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder) override;
    // The class library's update, then a visible menu bar or ribbon keeps the
    // frame from a window menu (an in-place active item keeps hMenuAlt).
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;
    void DelayUpdateFrameMenu(HMENU hMenuAlt) override;
    // A help request with data 0 while the frame's context help runs does
    // not start it again.
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;
    void HtmlHelp(DWORD_PTR dwData, UINT nCmd = 0x000F) override;

    // ---- Message filter (CQelPFrameImplRouting.cpp) ----
    // The MDI tab drags first, then the frame implementation's filter of the
    // main frames (popup menus, keys, clicks, Esc), then the class library.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // While a tab drags between groups every key is swallowed (Esc cancels
    // the drag); Ctrl+F4 first cancels a capture. TRUE when the message is
    // consumed.
    BOOL PreTranslateTabDrag(MSG* pMsg);

    // ---- Taskbar tabs of the children (CQelPMDIChildWndTaskbar.cpp) ----
    // The number of MDI children of the client whose taskbar tab is registered.
    int CountTaskbarTabs() const;

    // ---- Pane navigator (the frame implementation opens it) ----
    // Ctrl+Tab opens the window navigator over the frame; with commands given,
    // the accelerators of those commands open it instead (the backward one
    // backwards).
    void EnableWindowsNavigator(BOOL bEnable = TRUE, UINT uiCmd = 0, UINT uiBackCmd = 0) {
        m_Impl.m_bNavigatorEnabled = bEnable;
        m_Impl.m_uiNavigatorCmd = uiCmd;
        m_Impl.m_uiNavigatorBackCmd = uiBackCmd;
    }

    // ---- Accelerator commands (CQelPMDIFrameWndCommands.cpp) ----
    // The navigator's commands, ID_NEXT_PANE / ID_PREV_PANE from the active
    // child, the command-use count and user tools; then the frame's routing.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // ---- Full-screen mode (the frame implementation's companion does the work) ----
    // Enables the mode with its command (the frame routes it, and Esc, to
    // ShowFullScreen).
    void EnableFullScreenMode(UINT uiFullScreenCmdId) { m_Impl.m_FullScreenMgr.SetFullScreenID(uiFullScreenCmdId); }
    // The menu bar stays visible in full-screen mode (docked, or floating
    // with bDock FALSE).
    void EnableFullScreenMainMenu(BOOL bEnableMenu, BOOL bDock = TRUE) {
        m_Impl.m_FullScreenMgr.ShowMenuBar(bEnableMenu);
        m_Impl.m_FullScreenMgr.DockMenuBar(bDock);
    }
    void ShowFullScreen() { m_Impl.m_FullScreenMgr.ShowFullScreen(this); }
    BOOL IsFullScreen() const { return m_Impl.IsFullScreen(); }

    // ---- Detached frames (CQelPMDIFrameWndDetached.cpp) ----
    // CreateDetachedFrame(child, rect): with tab groups on, a new detached
    // frame (class "QelPDetachedMDIFrame...", style 0x06CF8000, this frame's
    // title, small icon and a copy of its accelerators) at rect (empty: the
    // child's rectangle), the child moved into it; this frame resets itself
    // when it was emptied. AttachMDIChild(child): with tab groups on, moves a
    // child of another library MDI frame into this one.
    //
    // The detached frame whose document the main frame's commands are for:
    // set when the main frame is activated from it by a click on a toolbar
    // or by Alt/F10, forgotten at the next idle time or after the command.
    static HWND s_hwndRememberedDetached;
    // The detached frame whose non-client area was activated last (none
    // once the main frame is).
    static HWND s_hwndActiveDetached;
    // The remembered, else the active detached frame; NULL when none or gone.
    static CQelPMDIFrameWnd* GetDetachedOrMDIFrame();
    // The main frame the detached frames belong to: the application's main
    // window when it is a library MDI frame that is not detached, else the
    // first such frame of the frame list; NULL when there is none.
    static CQelPMDIFrameWnd* GetMainMDIFrame();
    // Brings the remembered detached frame to the front and forgets it.
    static void ReactivateDetachedFrame();
    // Tabs may be dragged out of this frame (the client area's tear-off option).
    BOOL IsDetachingAllowed() const { return m_wndClientArea.TearOffEnabled; }
    // The shared menu of the document of the active child of the remembered
    // (else active) detached frame, when that frame is not this one; NULL.
    HMENU GetDetachedDocumentMenu();
    // When no tab window of the client holds a tab, a "QelPMDIDummy" child is
    // made, activated and closed at once and the menu bar falls back to the
    // default menu.
    void ResetIfEmpty();
    // Takes the options of another frame: the navigator settings, the
    // tear-off option and the tab groups with their options.
    void CopyFrameOptions(CQelPMDIFrameWnd* pSource);
    // The main frame writes its detached frames' layouts under indexes 1,
    // 2, ... (stale indexes removed) and restores them.
    BOOL SaveDetachedFrames(LPCTSTR lpszProfileName);
    BOOL LoadDetachedFrames(LPCTSTR lpszProfileName);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A command of the main frame while a detached frame is remembered goes to
    // that frame first (which comes back to the front afterwards); TRUE when
    // it handled the command.
    BOOL RouteCommandToDetachedFrame(WPARAM wParam, LPARAM lParam);

protected:
    // A popup menu of a Window menu lists the children of the frame's window
    // menu (see the source).
    void AppendWindowList(CQelPPopupMenu* pMenuPopup);
    // A detached frame asks its documents before it closes; FALSE when one
    // refuses.
    BOOL CanCloseDetachedFrame();
    void OnActivateDetached(UINT nState, HWND hwndOther);
    void OnNcActivateDetached(BOOL bActive);
    void OnIdleUpdateDetached();
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnExitSizeMove();
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDwmCompositionChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnThemeOrDpiChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarCreateNew(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarDelete(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarContextMenu(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPostPreviewFrame(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAfterTaskbarActivate(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextHelp();
    afx_msg BOOL OnViewBar(UINT nID);
    afx_msg void OnUpdateViewBar(CCmdUI* pCmdUI);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg void OnWindowNew();
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeActiveTab(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
