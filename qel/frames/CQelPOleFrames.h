// The library's frames for an OLE server that is in-place active inside a
// container: CQelPOleIPFrameWnd and CQelPOleDocIPFrameWnd embed a frame
// implementation and a dock manager, so that the server keeps the library's
// toolbars, menu bar, popup menus and key and mouse routing in the container;
// the container's frame is wrapped once in a CQelPOleCntrFrameWnd, which
// docks the server's bars and keeps the server document's border space in
// step with them. The process remembers which in-place frame is active
// (QelActiveInPlaceFrame) and gives the role back to the previous one when
// the active one is deactivated or destroyed.
//
// Wine activates no server in place: the container side is the class
// library's narrow stand-in (afxole.h), set up by the server's activation or
// by a test. The two in-place frames differ only in their layout pass and in
// whether deactivation in customization mode reaches the frame
// implementation.
//
// The popup menus ask an in-place frame through the same hooks as the SDI
// and MDI frames (ShowPopupMenuHook, ClosePopupMenuHook, DrawMenuLogoHook,
// TearOffMenuHook), and a moved floating frame is the dock manager's
// (OnMoveMiniFrame).
#pragma once
#include <afxole.h>

#include "CQelPDockManager.h"
#include "CQelPFrameImpl.h"

class CQelPBaseControlBar;
class CQelPControlBar;
class CQelPPopupMenu;
class CQelPToolBar;
class CQelPToolbarMenuButton;

// The in-place frame active in the process, NULL when none.
extern CFrameWnd* QelActiveInPlaceFrame;

class CQelPOleCntrFrameWnd : public COleCntrFrameWnd {
    DECLARE_DYNAMIC(CQelPOleCntrFrameWnd)
public:
    explicit CQelPOleCntrFrameWnd(COleIPFrameWnd* pInPlaceFrame);
    // Destroys the floating frames and the remaining children of the frame,
    // and forgets the toolbars whose windows are gone.
    ~CQelPOleCntrFrameWnd() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void RecalcLayout(BOOL bNotify = TRUE) override;
    // The server document renegotiates its border space on this frame.
    virtual void AdjustDockingLayout(HDWP hdwp = NULL);
    virtual BOOL OnMoveMiniFrame(CWnd* pFrame);
    virtual BOOL HideOrRestorePanes(BOOL bRestore);

    // ---- Docking requests of the bars, forwarded to the dock manager ----
    BOOL AddControlBar(CQelPBaseControlBar* pBar, BOOL bTail = TRUE);
    void DockControlBar(CQelPControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = NULL);
    CQelPBaseControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bExactBar,
                                             CRuntimeClass* pRTCBarType);
    BOOL InsertControlBar(CQelPBaseControlBar* pBar, CQelPBaseControlBar* pTarget, BOOL bAfter = TRUE);
    BOOL IsPointNearDockBar(CPoint point, DWORD& dwBarAlignment, BOOL& bOuter);
    void RemoveControlBarFromDockManager(CQelPBaseControlBar* pBar, BOOL bDestroy = TRUE, BOOL bAdjustLayout = FALSE,
                                         BOOL bAutoHide = FALSE, CQelPBaseControlBar* pBarReplacement = NULL);
    CQelPDockManager* GetDockManager() { return &m_dockManager; }

    CQelPDockManager m_dockManager;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// What the two in-place frames share: TBase is COleIPFrameWnd or
// COleDocIPFrameWnd; with bDeactivateAlways the frame implementation hears of
// a deactivation in customization mode too. Defined once for both frames in
// CQelPOleFrames.cpp; each frame adds its run-time class, its message map and
// its layout pass.
template <class TBase, bool bDeactivateAlways>
class CQelPOleIPFrameT : public TBase {
public:
    CQelPOleIPFrameT();
    ~CQelPOleIPFrameT() override;

    CQelPFrameImpl m_Impl;
    CQelPDockManager m_dockManager;
    BOOL m_bContextHelp;

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // The container's frame is wrapped in a CQelPOleCntrFrameWnd (once).
    BOOL OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd* pWndDoc) override;
    // The dock manager follows print preview; the caller's flag word is kept.
    void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override;
    // A help request with data 0 while the frame's context help runs does
    // not start it again.
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;
    void HtmlHelp(DWORD_PTR dwData, UINT nCmd = 0x000F) override;
    virtual void AdjustDockingLayout(HDWP hdwp = NULL);
    // A floating frame of the frame moved: the dock manager decides whether
    // it docks (FALSE: it docked).
    virtual BOOL OnMoveMiniFrame(CWnd* pMiniFrame);
    // Whether a floating frame of the frame may close; yes.
    virtual BOOL OnCloseMiniFrame(class CQelPMiniFrameWnd* /*pMiniFrame*/) { return TRUE; }
    // Whether a docking pane's close button may close it; yes.
    virtual BOOL OnCloseDockingBar(class CQelPDockingControlBar* /*pBar*/) { return TRUE; }
    // Hides the bars that can be closed, or shows them again.
    virtual void ShowControlBars(BOOL bShow);
    HWND GetPreviousInPlaceFrame() const { return m_hwndPrevInPlaceFrame; }
    BOOL IsInContextHelp() const { return m_bContextHelp; }

    // ---- Docking requests of the bars, forwarded to the dock manager ----
    BOOL AddControlBar(CQelPBaseControlBar* pBar, BOOL bTail = TRUE);
    void DockControlBar(CQelPControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = NULL);
    CQelPBaseControlBar* FindBarById(UINT nID);
    CQelPBaseControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bExactBar,
                                             CRuntimeClass* pRTCBarType);
    BOOL InsertControlBar(CQelPBaseControlBar* pBar, CQelPBaseControlBar* pTarget, BOOL bAfter = TRUE);
    BOOL IsPointNearDockBar(CPoint point, DWORD& dwBarAlignment, BOOL& bOuter);
    void RemoveControlBarFromDockManager(CQelPBaseControlBar* pBar, BOOL bDestroy = TRUE, BOOL bAdjustLayout = FALSE,
                                         BOOL bAutoHide = FALSE, CQelPBaseControlBar* pBarReplacement = NULL);

    // ---- Popup menus (the frame implementation does the work) ----
    // The hooks the popup menus call (through CQelPFrameImpl): whether a
    // menu may open (ShowPopupMenu), a menu is being destroyed
    // (OnClosePopupMenu), the menu's logo band (nothing here), a bar torn
    // off a menu (accepted).
    virtual BOOL ShowPopupMenuHook(CQelPPopupMenu* pMenuPopup) { return ShowPopupMenu(pMenuPopup); }
    virtual BOOL ClosePopupMenuHook(CQelPPopupMenu* pMenuPopup) { return OnClosePopupMenu(pMenuPopup); }
    virtual void DrawMenuLogoHook(CDC* /*pDC*/, CQelPPopupMenu* /*pMenu*/, const CRect& /*rectLogo*/) {}
    virtual BOOL TearOffMenuHook(CQelPPopupMenu* /*pMenuPopup*/, CQelPToolBar* /*pBar*/) { return TRUE; }
    // FALSE when the frame implementation refuses the menu, else the hook.
    BOOL ShowPopupMenu(CQelPPopupMenu* pMenuPopup);
    // Hook before a popup menu is shown; TRUE.
    virtual BOOL OnShowPopupMenu(CQelPPopupMenu* /*pMenuPopup*/) { return TRUE; }
    // Fills the customize pane of a toolbar; TRUE.
    virtual BOOL OnShowCustomizePane(CQelPPopupMenu* pMenuPane, UINT uiToolbarID);
    // A popup menu is being destroyed: it is forgotten as the active menu.
    virtual BOOL OnClosePopupMenu(CQelPPopupMenu* pMenuPopup);
    // Draws the image of a menu item; FALSE.
    virtual BOOL OnDrawMenuImage(CDC* /*pDC*/, const CQelPToolbarMenuButton* /*pMenuButton*/,
                                 const CRect& /*rectImage*/) {
        return FALSE;
    }

protected:
    afx_msg void OnContextHelp();
    afx_msg BOOL OnViewBar(UINT nID);
    afx_msg void OnUpdateViewBar(CCmdUI* pCmdUI);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarCreateNew(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarDelete(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarContextMenu(WPARAM wParam, LPARAM lParam);

    // This frame stops being the active in-place frame: the previous one,
    // when it still exists, becomes it again.
    void RestorePrevious();

    HWND m_hwndPrevInPlaceFrame;  // the in-place frame active before this one
};

class CQelPOleIPFrameWnd : public CQelPOleIPFrameT<COleIPFrameWnd, false> {
    DECLARE_DYNCREATE(CQelPOleIPFrameWnd)
public:
    void RecalcLayout(BOOL bNotify = TRUE) override;

protected:
    DECLARE_MESSAGE_MAP()
};

class CQelPOleDocIPFrameWnd : public CQelPOleIPFrameT<COleDocIPFrameWnd, true> {
    DECLARE_DYNCREATE(CQelPOleDocIPFrameWnd)
public:
    void RecalcLayout(BOOL bNotify = TRUE) override;

protected:
    DECLARE_MESSAGE_MAP()
};
