// CQelPFrameWnd: the library's SDI frame window. It embeds the frame
// implementation (CQelPFrameImpl), through which the visual manager and the
// docking system reach the frame's ribbon bar and region options, and a dock
// manager (CQelPDockManager) that lays out the frame's bars: the frame's
// layout is the dock manager's pass along the edges, and the first pane
// (AFX_IDW_PANE_FIRST) takes what the bars leave.
//
// This build carries the frame, its implementation object, its docking side
// (bars, layout, sizing, the view-bar commands) and the popup menu hooks
// (show, close, logo, tear-off, menu images). The frame issues complete it
// with the menu bar, the non-client painting and print preview.
#pragma once
#include <afxwin.h>

#include "CQelPDockManager.h"
#include "CQelPFrameImpl.h"

class CQelPBaseControlBar;
class CQelPControlBar;
class CQelPDockingControlBar;
class CQelPPopupMenu;
class CQelPToolBar;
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
    // Whether a popup menu may open; an accepted menu becomes the active one.
    virtual BOOL ShowPopupMenuHook(CQelPPopupMenu* pMenuPopup);
    // A popup menu is being destroyed.
    virtual BOOL ClosePopupMenuHook(CQelPPopupMenu* pMenuPopup);
    // Draws a menu's logo band; nothing here.
    virtual void DrawMenuLogoHook(CDC* pDC, CQelPPopupMenu* pMenu, const CRect& rectLogo) {}
    // Accepts (TRUE) a toolbar torn off a menu.
    virtual BOOL TearOffMenuHook(CQelPPopupMenu* pMenuPopup, CQelPToolBar* pBar) { return TRUE; }
    // Draws the image of a menu item; FALSE without a ribbon bar.
    virtual BOOL OnDrawMenuImage(CDC* pDC, const CQelPToolbarMenuButton* pMenuButton, const CRect& rectImage);

    // ---- Menu bar ----
    // After the frame is made, a frame with a window menu gets its menu bar
    // (the frame implementation makes it; the menu moves onto the bar).
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;

    // ---- Open popup menus (CQelPFrameImplMenus.cpp) ----
    // The keys of an open popup menu go to it before anything else.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- Docking panes (CQelPFrameWndPanes.cpp) ----
    // A pane's close button asks the frame first; FALSE keeps the pane.
    virtual BOOL OnCloseDockingBar(CQelPDockingControlBar* /*pBar*/) { return TRUE; }
    BOOL m_bNavigatePanes = TRUE;  // ID_NEXT_PANE / ID_PREV_PANE cycle the focus through view and panes

protected:
    // Accelerator commands ID_NEXT_PANE (0xE150) and ID_PREV_PANE (0xE151)
    // move the focus between the view and the visible docking panes.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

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
};
