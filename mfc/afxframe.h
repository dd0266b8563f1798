// afxframe.h: the frame windows of the class library. Included by <afxwin.h>.
//
// CFrameWnd is a window that frames a view (or, in an MDI frame, the MDI
// client) and the bars around it:
// - LoadFrame creates it from one resource id: the title (the first line of
//   the string resource), the menu, the accelerators (m_hAccelTable) and the
//   class icon; a CCreateContext makes OnCreateClient create the view as
//   pane AFX_IDW_PANE_FIRST.
// - RecalcLayout lays the children out with RepositionBars: every child that
//   answers WM_SIZEPARENT (the control bars) takes its room from the client
//   area, the first pane gets the rest (less the border space negotiated
//   through NegotiateBorderSpace).
// - Commands are routed to the active view (and through it to its document
//   and the document's template), then to the frame, then to the
//   application; menus are updated through the same route when they drop
//   down (disabled when nothing handles them, with m_bAutoMenuEnable).
// - The title is the frame's own title with the active document's title
//   (FWS_ADDTOTITLE), the document first with FWS_PREFIXTITLE; OnUpdateFrameMenu
//   puts the document's or the default menu on the frame; both can be delayed
//   to the next idle time, as can the layout (m_nIdleFlags).
// - Status prompts go to the message bar (the AFX_IDW_STATUS_BAR descendant)
//   as the menu selection changes and through WM_SETMESSAGESTRING.
// - ID_CONTEXT_HELP runs help mode: the next click (or menu command) asks
//   for help on what it hits; help mode is never entered twice.
// - Floating windows owned by a frame keep the frame's caption active while
//   they are active (WF_STAYACTIVE, WM_FLOATSTATUS with FS_SYNCACTIVE).
// The frames carry no OLE in-place activation (no frame hook of a server):
// the in-place frame classes come with the library's OLE frames.
// CMiniFrameWnd is a small-captioned frame for floating windows;
// MFS_SYNCACTIVE gives it the activation look of its owner. CMDIFrameWnd and
// CMDIChildWnd are the frames of the multiple-document interface. CControlBar
// is the base of bars that the frame lays out and shows or hides by command
// (ID_VIEW_TOOLBAR and the like); it docks nowhere.
#pragma once

class CView;
class CDocument;
class CControlBar;
class CDockState;
struct CCreateContext;

// Frame window styles (low word of the window style of the frame classes).
#define FWS_ADDTOTITLE  0x00008000L  // the title shows the active document
#define FWS_PREFIXTITLE 0x00004000L  // the document's name comes first
#define FWS_SNAPTOBARS  0x00002000L

// Mini frame styles.
#define MFS_SYNCACTIVE   0x00000100L  // looks active exactly when its owner does
#define MFS_4THICKFRAME  0x00000200L
#define MFS_THICKFRAME   0x00000400L
#define MFS_MOVEFRAME    0x00000800L
#define MFS_BLOCKSYSMENU 0x00001000L

// Control bar styles (CControlBar::m_dwStyle).
#ifndef CBRS_ALIGN_LEFT
#define CBRS_FLOATING      0x0001
#define CBRS_SIZE_FIXED    0x0002
#define CBRS_SIZE_DYNAMIC  0x0004
#define CBRS_HIDE_INPLACE  0x0008
#define CBRS_TOOLTIPS      0x0010
#define CBRS_FLYBY         0x0020
#define CBRS_FLOAT_MULTI   0x0040
#define CBRS_BORDER_3D     0x0080
#define CBRS_BORDER_LEFT   0x0100
#define CBRS_BORDER_TOP    0x0200
#define CBRS_BORDER_RIGHT  0x0400
#define CBRS_BORDER_BOTTOM 0x0800
#define CBRS_BORDER_ANY    0x0F00
#define CBRS_ALIGN_LEFT    0x1000
#define CBRS_ALIGN_TOP     0x2000
#define CBRS_ALIGN_RIGHT   0x4000
#define CBRS_ALIGN_BOTTOM  0x8000
#define CBRS_ALIGN_ANY     0xF000
#define CBRS_ORIENT_HORZ   (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_ORIENT_VERT   (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)
#define CBRS_GRIPPER       0x00400000
#define CBRS_ALL           0x0040FFFF
#define CBRS_TOP           (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#endif
#ifndef CBRS_BOTTOM
#define CBRS_BOTTOM  (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)
#define CBRS_LEFT    (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_RIGHT   (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_NOALIGN 0x00000000L
#endif

// The standard style of a view created by a frame.
#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)

// Help contexts: what WinHelp receives for a command, a resource (a frame's
// or dialog's help id), a prompt, a non-client area and a control.
#define HID_BASE_COMMAND  0x00010000UL
#define HID_BASE_RESOURCE 0x00020000UL
#define HID_BASE_PROMPT   0x00030000UL
#define HID_BASE_NCAREAS  0x00040000UL
#define HID_BASE_CONTROL  0x00050000UL
#define HID_BASE_DISPATCH 0x00060000UL

// The MDI window commands and the ids the MDI client gives its children in
// the window menu.
#define AFX_IDM_WINDOW_FIRST   0xE130
#define AFX_IDM_WINDOW_LAST    0xE13F
#define AFX_IDM_FIRST_MDICHILD 0xFF00

// The status prompts of the idle state and of help mode.
#ifndef AFX_IDS_IDLEMESSAGE
#define AFX_IDS_IDLEMESSAGE 0xE001
#endif
#define AFX_IDS_HELPMODEMESSAGE 0xE002

// What a frame remembers while it shows a print preview (OnSetPreviewMode):
// the pane that the preview hides, the menu and accelerators it takes off,
// the bars it hides (their list, and their ids as the bits of dwStates,
// AFX_CONTROLBAR_MASK), the active view and the focus to give back.
#define AFX_CONTROLBAR_MASK(nIDC) (1UL << ((nIDC)-AFX_IDW_CONTROLBAR_FIRST))
struct CPrintPreviewState {
    UINT nIDMainPane;
    HMENU hMenu;
    DWORD dwStates;
    HWND hWndFocus;
    HACCEL hAccelTable;
    CView* pViewActiveOld;
    CPtrList barsHidden;  // CControlBar* hidden for the preview
    CPrintPreviewState() noexcept
        : nIDMainPane(AFX_IDW_PANE_FIRST),
          hMenu(NULL),
          dwStates(0),
          hWndFocus(NULL),
          hAccelTable(NULL),
          pViewActiveOld(NULL) {}
};

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    static const CRect rectDefault;  // CW_USEDEFAULT position and size

    CFrameWnd() noexcept;
    ~CFrameWnd() override;

    // ---- Creation ------------------------------------------------------------
    // Creates the frame. lpszMenuName names a menu resource for a top-level
    // frame (FALSE when it is missing); pContext reaches OnCreateClient.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CWnd* pParentWnd = NULL, LPCTSTR lpszMenuName = NULL,
                        DWORD dwExStyle = 0, CCreateContext* pContext = NULL);
    // Creates the frame from resource nIDResource: the string's first line is
    // the title, the menu (when there is one: a top-level frame without a
    // menu resource has no menu) becomes m_hMenuDefault, the accelerators
    // m_hAccelTable and the icon the class icon. Without a context the
    // descendants get WM_INITIALUPDATE at once.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL);
    // Creates the context's view class as pane nID; NULL on failure.
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    BOOL IsFrameWnd() const override { return TRUE; }

    // ---- Views, documents, activation ------------------------------------------
    // The frame whose view is active: this one (an MDI frame answers its
    // active child).
    virtual CFrameWnd* GetActiveFrame();
    virtual CDocument* GetActiveDocument();
    CView* GetActiveView() const { return m_pViewActive; }
    // Makes pViewNew the active view (NULL: none); with bNotify the views
    // hear of the change (the new one takes the focus when the frame is
    // active).
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    // Shows the frame (nCmdShow -1: restore it when hidden or iconic) and
    // brings it to the top.
    virtual void ActivateFrame(int nCmdShow = -1);
    // After a document and its views were created in the frame: the first
    // pane becomes the active view, with bMakeVisible the descendants get
    // WM_INITIALUPDATE and the frame is shown (the main window with the
    // application's show command), then the title is updated.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    // Print preview: bPreview TRUE takes the menu, the accelerators and the
    // visible bars off into pState and hides the main pane; FALSE gives them
    // back.
    virtual void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState);
    // A menu is being tracked (its prompt is shown).
    BOOL IsTracking() const;

    // ---- Layout ----------------------------------------------------------------
    // Lays out the bars and the first pane (RepositionBars); ignored while it
    // runs already.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    // The layout is redone at the next idle time.
    void DelayRecalcLayout(BOOL bNotify = TRUE);
    // Border space of an in-place server: borderGet answers the client area
    // the bars leave, borderRequest whether a border fits, borderSet takes the
    // border the first pane leaves free (NULL: none) and answers whether it
    // changed.
    enum BorderCmd { borderGet = 1, borderRequest = 2, borderSet = 3 };
    virtual BOOL NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder);

    // ---- Title -----------------------------------------------------------------
    // With FWS_ADDTOTITLE: the frame's title with the active document's
    // (bAddToTitle) or alone.
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    // "doc - title" with FWS_PREFIXTITLE, else "title - doc"; ":n" follows the
    // document's name when it has several frames (m_nWindow).
    void UpdateFrameTitleForDocument(LPCTSTR lpszDocName);
    void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle; }
    CString GetTitle() const { return m_strTitle; }

    // ---- Menus and accelerators ------------------------------------------------
    // Puts hMenuAlt, else the active document's menu, else m_hMenuDefault on
    // the frame.
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt);
    // The same at the next idle time.
    virtual void DelayUpdateFrameMenu(HMENU hMenuAlt);
    // The accelerators that PreTranslateMessage uses: the active document's,
    // else m_hAccelTable.
    virtual HACCEL GetDefaultAccelerator();
    BOOL LoadAccelTable(LPCTSTR lpszResourceName);

    // ---- Status prompts --------------------------------------------------------
    // The prompt of a command: the string resource of that id up to its first
    // newline; empty when there is none.
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);
    // The window that shows the prompts: the AFX_IDW_STATUS_BAR descendant.
    virtual CWnd* GetMessageBar();

    // ---- Control bars ----------------------------------------------------------
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);
    CControlBar* GetControlBar(UINT nID);
    // Shows or hides a bar and lays out again (bDelay: the bar and the layout
    // change at the next idle time).
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    // The visibility of the frame's bars, and in the profile section
    // lpszProfileName.
    void GetDockState(CDockState& state) const;
    void SetDockState(const CDockState& state);
    void SaveBarState(LPCTSTR lpszProfileName) const;
    void LoadBarState(LPCTSTR lpszProfileName);
    // Floating windows of this frame (owned pop-ups) hear of the frame's
    // activation, enabling and visibility (WM_FLOATSTATUS).
    void NotifyFloatingWindows(DWORD dwFlags);

    // ---- Help ------------------------------------------------------------------
    // Help mode can be entered (no other help mode or menu runs).
    BOOL CanEnterHelpMode();
    void ExitHelpMode();
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;
    void HtmlHelp(DWORD_PTR dwData, UINT nCmd = 0x000F) override;

    // ---- Overrides -------------------------------------------------------------
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Frames delete themselves when their window is gone.
    void PostNcDestroy() override;
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);

    enum IdleFlags { idleMenu = 1, idleTitle = 2, idleNotify = 4, idleLayout = 8 };

    BOOL m_bAutoMenuEnable;      // menu items without a handler are disabled
    HACCEL m_hAccelTable;        // the frame's accelerators (LoadFrame)
    HMENU m_hMenuDefault;        // the frame's own menu (LoadFrame)
    HMENU m_hMenuAlt;            // the menu DelayUpdateFrameMenu asked for
    CString m_strTitle;          // the frame's own title
    int m_nWindow;               // number of this frame among its document's (0: the only one)
    UINT m_nIDHelp;              // help id (LoadFrame's resource id)
    UINT m_nIDTracking;          // prompt being shown for the menu selection
    UINT m_nIDLastMessage;       // prompt shown last
    CView* m_pViewActive;        // the active view, NULL when none
    UINT m_nIdleFlags;           // IdleFlags to carry out at idle time
    BOOL m_bHelpMode;            // help mode runs (ID_CONTEXT_HELP)
    CPtrList m_listControlBars;  // CControlBar* of the frame
    CRect m_rectBorder;          // border space left free around the first pane
    BOOL m_bInRecalcLayout;
    // Print preview ends with this procedure instead of closing the frame.
    void(CALLBACK* m_lpfnCloseProc)(CFrameWnd* pFrameWnd);

protected:
    // Creates the client (OnCreateClient), posts the idle prompt and lays out.
    int OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    // The window class for a frame of resource nIDResource: one with that
    // icon when the resource has one.
    LPCTSTR GetIconWndClass(DWORD dwDefaultStyle, UINT nIDResource);
    // Finds what a help-mode click at point (screen) hits: the help context,
    // 0 for none, -1 for the default help.
    DWORD_PTR HitTestForHelp(POINT point);
    // Updates the command user interface of a dropped-down menu.
    void UpdateMenuItems(CMenu* pMenu);

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPopMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnExitHelpMode(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextHelp();
    afx_msg void OnUpdateContextHelp(CCmdUI* pCmdUI);
    afx_msg BOOL OnBarCheck(UINT nID);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};

// A small-captioned frame for floating windows (palettes, floating bars,
// pop-ups). With MFS_SYNCACTIVE its caption looks active exactly while its
// owner's does: it asks at creation (WM_NCCREATE) and follows the owner's
// WM_FLOATSTATUS notices; the system's own activation changes leave its look
// alone, and while WF_KEEPMINIACTIVE is set it refuses to be deactivated.
class CMiniFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMiniFrameWnd)
public:
    CMiniFrameWnd() noexcept;
    ~CMiniFrameWnd() override;

    // Creates the mini frame (a pop-up owned by pParentWnd unless the style
    // says WS_CHILD); MFS_THICKFRAME and MFS_4THICKFRAME give a sizing frame.
    virtual BOOL Create(LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd = NULL, UINT nID = 0);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    BOOL m_bActive;  // its caption looks active

    // The activation synchronisation for any window that floats like a mini
    // frame and carries MFS_SYNCACTIVE in its style (library floating frames
    // derive from CWnd): the starting look after WM_NCCREATE's default
    // handling, the answer to WM_FLOATSTATUS, and whether WM_NCACTIVATE must
    // refuse a deactivation (WF_KEEPMINIACTIVE).
    static void SyncActiveAtCreate(CWnd* pWnd);
    static LRESULT HandleFloatStatus(CWnd* pWnd, WPARAM wParam);
    static BOOL KeepsMiniActive(const CWnd* pWnd) { return (pWnd->m_nFlags & WF_KEEPMINIACTIVE) != 0; }

protected:
    afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpcs);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg LRESULT OnFloatStatus(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

class CMDIChildWnd;

// The frame of the multiple-document interface: its client area is the MDI
// client (pane AFX_IDW_PANE_FIRST) that holds the document frames
// (CMDIChildWnd). Commands go to the active child first; the frame's menu is
// the active child's (its template's shared menu) or the frame's own when no
// child is open, and the children are listed in its Window menu.
class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    CMDIFrameWnd() noexcept;
    ~CMDIFrameWnd() override;

    // Creates the MDI client with pWindowMenu as the menu that lists the
    // children (NULL: none).
    virtual BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu);
    // The Window menu of a menu bar: the last pop-up that holds an MDI window
    // command (AFX_IDM_WINDOW_FIRST..LAST); NULL when none does.
    virtual HMENU GetWindowMenuPopup(HMENU hMenuBar);

    // The active child (NULL when none); *pbMaximized tells whether it is
    // maximized.
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = NULL) const;
    void MDIActivate(CWnd* pWndActivate);
    void MDIIconArrange();
    void MDIMaximize(CWnd* pWnd);
    void MDINext();
    void MDIPrev();
    void MDIRestore(CWnd* pWnd);
    // Puts pFrameMenu on the frame with pWindowMenu as its Window menu;
    // answers the menu it replaced.
    CMenu* MDISetMenu(CMenu* pFrameMenu, CMenu* pWindowMenu);
    void MDITile();
    void MDITile(int nType);
    void MDICascade();
    void MDICascade(int nType);

    CFrameWnd* GetActiveFrame() override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT DefWindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;

    HWND m_hWndMDIClient;  // the MDI client window

protected:
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnMDIRefreshMenu(WPARAM wParam, LPARAM lParam);
    afx_msg void OnWindowNew();
    afx_msg BOOL OnMDIWindowCmd(UINT nID);
    afx_msg void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};

// A document frame inside an MDI frame. It shows its template's shared menu
// and accelerators (SetHandles) while it is the active child, and is
// destroyed through the MDI client (MDIDestroy).
class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    CMDIChildWnd() noexcept;
    ~CMDIChildWnd() override;

    // Creates the child in pParentWnd's MDI client (NULL: the main window),
    // hidden; a WS_VISIBLE style shows and activates it.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                        DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                        CMDIFrameWnd* pParentWnd = NULL, CCreateContext* pContext = NULL);
    // The menu and accelerators of a child come from the context's
    // CMultiDocTemplate; the title from the resource's string.
    BOOL LoadFrame(UINT nIDResource,
                   DWORD dwDefaultStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;
    CMDIFrameWnd* GetMDIFrame() const;
    void SetHandles(HMENU hMenu, HACCEL hAccel);

    void MDIDestroy();
    void MDIActivate();
    void MDIMaximize();
    void MDIRestore();

    BOOL DestroyWindow() override;
    // Shows the child maximized when the active child is, and activates it.
    void ActivateFrame(int nCmdShow = -1) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    // The menu of an activation change: the document's or shared menu when
    // bActivate, the frame's default menu when the last child goes
    // (pActivateWnd NULL), else only the window list is refreshed.
    virtual void OnUpdateFrameMenu(BOOL bActivate, CWnd* pActivateWnd, HMENU hMenuAlt);
    void OnUpdateFrameMenu(HMENU hMenuAlt) override { OnUpdateFrameMenu(TRUE, this, hMenuAlt); }
    CWnd* GetMessageBar() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT DefWindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;

    HMENU m_hMenuShared;  // the template's menu shown while this child is active

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    DECLARE_MESSAGE_MAP()
};

// The base of bars that a frame lays out: a bar aligned to a side
// (CBRS_ALIGN_...) takes its CalcFixedLayout size there when the frame asks
// (WM_SIZEPARENT), registers with its parent frame while it exists, and
// updates its items at idle time through OnUpdateCmdUI with the frame as
// target. Bars float and dock nowhere.
class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar() noexcept;
    ~CControlBar() override;

    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle) { m_dwStyle = dwStyle & CBRS_ALL; }
    // Visible, counting a show or hide that waits for the next layout.
    BOOL IsVisible() const;
    BOOL IsFloating() const { return FALSE; }
    CFrameWnd* GetDockingFrame() const { return m_pDockSite; }
    // Shows or hides the bar at the frame's next layout or idle time.
    void DelayShow(BOOL bShow);
    // The size the bar wants: the base answers the whole length along a
    // stretched side (32767) and nothing across.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    virtual CSize CalcDynamicLayout(int nLength, DWORD dwMode);
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;
    void PostNcDestroy() override;

    enum StateFlags { delayHide = 1, delayShow = 2 };
    BOOL m_bAutoDelete;      // the object is deleted with its window
    DWORD m_dwStyle;         // CBRS_ styles
    UINT m_nStateFlags;      // StateFlags
    CFrameWnd* m_pDockSite;  // the frame the bar registered with

    // Carries out a pending DelayShow; answers the window style it leads to.
    DWORD RecalcDelayShow(AFX_SIZEPARENTPARAMS* lpLayout);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// CalcDynamicLayout modes.
#define LM_STRETCH  0x01
#define LM_HORZ     0x02
#define LM_MRUWIDTH 0x04
#define LM_HORZDOCK 0x08
#define LM_VERTDOCK 0x10
#define LM_LENGTHY  0x20
#define LM_COMMIT   0x40
