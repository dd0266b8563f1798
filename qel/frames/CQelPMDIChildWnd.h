// CQelPMDIChildWnd: the library's MDI child frame. It embeds its own frame
// implementation (CQelPFrameImpl) and dock manager, so that a child can carry
// docking bars of its own and, without tab groups and with an owner-drawing
// visual manager, paint its own caption. It answers the client area
// (CQelPMainClientAreaWnd) with its tab label, icon, colours and document
// name, remembers the tab group that holds its tab, can host a docking pane
// as a tabbed document (AdoptPane; when the child closes, the pane goes back
// to wait with its dock manager), and sizes itself to the MDI client when
// it loses WS_SYSMENU (the tabbed look).
//
// This build carries the above: the child's fields, creation and
// destruction, activation with the client area's tabs, sizing, the tabbed
// and classic looks, the hosted pane, the non-client forwarding and the
// document queries. Its representation as a taskbar tab (the proxy window,
// its registration, the iconic thumbnail and the live preview) is the
// taskbar side of the class, declared in its own block below and built in
// CQelPMDIChildWndTaskbar.cpp; the handlers of WM_CREATE, WM_DESTROY,
// WM_MDIACTIVATE, WM_SETTEXT and WM_STYLECHANGED are where that side joins.
#pragma once
#include <afxwin.h>

#include "CQelPDockManager.h"
#include "CQelPFrameImpl.h"
#include "CQelPMDITabProxyWnd.h"
#include "QelNoColor.h"

class CQelPBaseControlBar;
class CQelPControlBar;
class CQelPDockingControlBar;
class CQelPMDIFrameWnd;
class CQelPTabWnd;
class CQelPToolbarButton;

// The caption bits a child loses for a tab mode and gets back without one.
inline constexpr DWORD QelMDIChildCaptionStyles = WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

class CQelPMDIChildWnd : public CMDIChildWnd {
    DECLARE_DYNCREATE(CQelPMDIChildWnd)
public:
    CQelPMDIChildWnd();
    ~CQelPMDIChildWnd() override;

    // ---- Fields ---------------------------------------------------------------------------
    CWnd* m_pTabHolder;               // the tab window that holds this child's tab while it moves between groups
    CQelPFrameImpl m_Impl;            // the child's implementation object
    CQelPMDIFrameWnd* m_pMDIFrame;    // the library MDI frame of the child (WM_CREATE, moves between frames)
    BOOL m_bSizeUpdatesSuspended;     // WM_SIZE does nothing while set
    CQelPDockManager m_dockManager;   // bars docked inside the child
    BOOL m_bLastSizeMaximized;        // the previous WM_SIZE was SIZE_MAXIMIZED
    BOOL m_bMinimized;                // the last WM_SIZE was SIZE_MINIMIZED
    CRect m_rectNormal;               // rectangle (MDI-client coordinates) before the tabbed look
    BOOL m_bActive;                   // the child is the active MDI child
    CWnd* m_pHostedPane;              // the docking pane hosted as a tabbed document, or NULL
    CQelPTabWnd* m_pRelatedTabGroup;  // the client area's tab group that holds this child's tab
    BOOL m_bToBeDestroyed;            // the child's tab is being removed (WM_MDIDESTROY)

    // ---- Operations added to the child's table, in order -----------------------------------
    // The dock manager's pass (unless one runs), then AdjustClientArea.
    virtual void AdjustDockingLayout(HDWP hdwp = NULL);
    // A floating frame moved: the dock manager decides (FALSE: it docked).
    virtual BOOL OnMoveMiniFrame(CWnd* pMiniFrame);
    // A toolbar button's own tip text from the child (TRUE: strText holds
    // it); the library child leaves it to the toolbar.
    virtual BOOL OnUserToolTip(CQelPToolbarButton* /*pButton*/, CString& /*strText*/) const { return FALSE; }
    // Whether the child's tab is read-only in the strip; no.
    virtual BOOL IsReadOnly() { return FALSE; }
    virtual CString GetFrameText() const;
    // The small icon (WM_GETICON ICON_SMALL, else the class's small icon).
    virtual HICON GetFrameIcon() const;
    // The tab's own background and text colours; QelNoColor for the default.
    virtual COLORREF GetMDITabBkColor() const { return QelNoColor; }
    virtual COLORREF GetMDITabTextColor() const { return QelNoColor; }
    // The child may be shown as a tab; it may be dragged out of its frame.
    virtual BOOL CanShowOnMDITabs() { return TRUE; }
    virtual BOOL CanBeTornOff() { return TRUE; }
    // The tab shows no close button of its own; no.
    virtual BOOL HideTabCloseButton() { return FALSE; }
    // The path name of the active document (NULL without one); *ppObj gets
    // the object an application stores with it, none here.
    virtual LPCTSTR GetDocumentName(CObject** ppObj);
    // Label = window text or the document's file name with extension;
    // tooltip = the path name; icon = GetFrameIcon; own icon = FALSE.
    virtual void GetTabInfo(CString& strLabel, CString& strToolTip, HICON& hIcon, BOOL& bOwnIcon);
    // Whether the window navigator lists the child (TRUE).
    virtual BOOL IsListedInWindowsNavigator() { return TRUE; }
    // The child's entry in the window navigator: label = window text,
    // description = the active document's path name (empty without one),
    // icon = GetFrameIcon, own icon = FALSE.
    virtual void GetWindowsNavigatorInfo(CString& strLabel, CString& strDescription, HICON& hIcon, BOOL& bOwnIcon);
    // TRUE unless the child hosts a docking pane.
    virtual BOOL IsDocumentChild() const { return m_pHostedPane == NULL; }
    virtual BOOL CloseBackstageView();
    // The hosted pane in tabbed-document mode (else the first pane) fills the
    // dock manager's client rectangle, at the bottom of the z-order.
    virtual void AdjustClientArea();

    // ---- Operations used by the frame and the client area ---------------------------------
    // Takes a docking pane in as its tabbed document.
    void AdoptPane(CWnd* pPane);
    CWnd* GetHostedPane() const { return m_pHostedPane; }
    // The hosted pane of a closing document goes back to its dock site,
    // hidden, and waits among the dock manager's document panes; FALSE (the
    // pane stays) while that frame closes.
    BOOL HandBackPane(CQelPDockingControlBar* pPane);
    CQelPTabWnd* GetRelatedTabGroup() const { return m_pRelatedTabGroup; }
    void SetRelatedTabGroup(CQelPTabWnd* pTabGroup) { m_pRelatedTabGroup = pTabGroup; }
    BOOL IsToBeDestroyed() const { return m_bToBeDestroyed; }
    void SetToBeDestroyed(BOOL bSet = TRUE) { m_bToBeDestroyed = bSet; }
    BOOL IsActive() const { return m_bActive; }
    CRect GetNormalRect() const { return m_rectNormal; }
    CQelPMDIFrameWnd* GetOwnerFrame() const { return m_pMDIFrame; }
    void SetOwnerFrame(CQelPMDIFrameWnd* pFrame) { m_pMDIFrame = pFrame; }
    void SuspendSizeUpdates(BOOL bSuspend) { m_bSizeUpdatesSuspended = bSuspend; }
    CQelPDockManager* GetDockManager() { return &m_dockManager; }
    // The child's frame shows tab groups.
    BOOL IsInTabGroupsMode() const;

    // ---- Control bars inside the child -------------------------------------------------
    BOOL EnableDocking(DWORD dwDockStyle) { return m_dockManager.EnableDocking(dwDockStyle); }
    // A bar that can float gets docking at any side and is attached to the
    // child's dock site; others are listed at the tail.
    BOOL AddControlBar(CQelPBaseControlBar* pBar, BOOL bTail = TRUE);
    BOOL InsertControlBar(CQelPBaseControlBar* pBar, CQelPBaseControlBar* pTarget, BOOL bAfter = TRUE);
    CQelPBaseControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bExactBar,
                                             CRuntimeClass* pRTCBarType);

    // ---- Frame overrides ---------------------------------------------------------------
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void ActivateFrame(int nCmdShow = -1) override;
    // Outside print preview and without a server's item active in place:
    // the dock manager's full relayout, then AdjustClientArea. In print
    // preview with a preview view active, the view fills the docking
    // layout's client rectangle. Otherwise LayOutActiveView.
    void RecalcLayout(BOOL bNotify = TRUE) override;
    // The active child sizes its active view (the pane saved aside in print
    // preview, else the first pane, or the view's splitter) to the client
    // size of the view's frame; a child that is not active, or has no
    // view, runs AdjustClientArea.
    void LayOutActiveView(BOOL bPreview);
    // Print preview: the dock manager hides or shows its bars, the caller's
    // flag word survives the switch, the layouts follow.
    void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

    // The library's MDI option (TRUE): children in the tabbed look show
    // maximized and get their frames recalculated when tab groups end;
    // cleared, activation runs with the MDI client's redraw off.
    static BOOL s_bMaximizeMDIChild;

    // ---- Taskbar tab ----
    // (the taskbar side of the child, CQelPMDIChildWndTaskbar.cpp)
    // Under Windows 7 and later the child is a tab of its own on the
    // taskbar: a hidden proxy window registered as a tab of the MDI frame,
    // for which the desktop window manager asks thumbnails and live previews.
    // Every taskbar and DWM call goes through the display record's bound
    // entry points and does nothing where those are not available.
    CQelPMDITabProxyWnd m_tabProxyWnd;    // the window registered with the taskbar for this child
    BOOL m_bTabRegistered = FALSE;        // registration and tab order succeeded
    BOOL m_bClipThumbnailToChild = TRUE;  // the frame's thumbnail is clipped to this child's window

    // Registers the proxy as a tab before the given child's (NULL: the tab
    // that follows this child in the client area). FALSE without the
    // taskbar-tab condition; TRUE at once when the proxy exists.
    virtual BOOL RegisterTaskbarTab(CQelPMDIChildWnd* pWndBefore = NULL);
    // Unregisters and destroys the proxy; with bCheckFrame the frame's
    // thumbnail clip goes when no child of the frame keeps a tab.
    virtual void UnregisterTaskbarTab(BOOL bCheckFrame = TRUE);
    // The application's own thumbnail or live preview; NULL: the library's.
    virtual HBITMAP OnGetIconicThumbnail(int /*nWidth*/, int /*nHeight*/) { return NULL; }
    virtual HBITMAP OnGetIconicLivePreviewBitmap(BOOL /*bActive*/, CPoint& /*ptLocation*/) { return NULL; }
    // The top-level library MDI frame activates this child and comes to the
    // foreground; the child takes the focus.
    virtual void ActivateTopLevelFrame();
    virtual void OnTaskbarTabActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    virtual int OnTaskbarTabMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    // The taskbar's close on the tab: a modified document is activated first.
    virtual void OnTaskbarTabClose();
    // The window rendered for previews: the first pane (0xE900) among the
    // descendants, or its splitter parent when that is not the child; else
    // the first child window.
    virtual CWnd* GetTaskbarPreviewWnd();
    virtual void SetTaskbarThumbnailClipRect(CRect rect);
    virtual void SetTaskbarTabIcon(HICON hIcon);
    virtual CRect GetTaskbarThumbnailClipRect() const;
    virtual BOOL IsTaskbarTabsSupportEnabled() { return TRUE; }

    // The taskbar-tab condition: the hook, Windows 7 taskbar support, the
    // tabbed look (no WS_SYSMENU) and the workspace's taskbar-tab option.
    BOOL CanUseTaskbarTabs();
    BOOL IsRegisteredWithTaskbarTabs() { return m_tabProxyWnd.GetSafeHwnd() != NULL; }
    void InvalidateIconicBitmaps();
    void SetTaskbarTabActive();
    void SetTaskbarTabOrder(CQelPMDIChildWnd* pWndBefore = NULL);
    void SetTaskbarTabProperties(DWORD dwFlags, BOOL bInvalidate = TRUE);
    // Where the child's handlers join the taskbar side.
    void OnCreateTaskbarTab();
    void OnDestroyTaskbarTab();
    void OnMDIActivateTaskbarTab(BOOL bActivate, CWnd* pDeactivateWnd);
    void OnSetTextTaskbarTab();
    void OnStyleChangedTaskbarTab();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnNcRButtonUp(UINT nHitTest, CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnClose();
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetIcon(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    // Full-screen mode of the owner frame (without MDI tabs and tab groups).
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    DECLARE_MESSAGE_MAP()

    // The client area of the owner frame, NULL without one.
    class CQelPMainClientAreaWnd* GetClientArea() const;
    // Sizes the child to cover the MDI client's client area.
    void CoverMDIClient();
};
