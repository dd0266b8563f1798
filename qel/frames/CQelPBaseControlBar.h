// CQelPBaseControlBar: the root of every bar of the library (toolbars, the
// menu bar, status and caption bars, dock bars, docking panes). It holds what
// every bar has: the bar style with its current dock alignment (bits 0xF000),
// the enabled alignments, the control-bar style bits (float, auto-hide,
// resize, close), the visibility remembered across sessions, and the links to
// the frame whose docking system holds it (the dock site) and to the dock bar
// and row it sits in. It creates the bar window, forwards the operations that
// belong to the dock site to that frame's dock manager, paints through the
// visual manager, forwards command and notification messages to its owner
// and keeps its visibility in the registry and the docking layout archive.
//
// A bar hosted in a dialog program (its parent a CDialog, or an application
// desktop bar, that is the thread's main window) sets the process-wide
// bars-in-dialog flag the first time it looks for a dock site and finds none;
// from then on the forwarders do nothing (their yes/no queries answer TRUE)
// and bars do without a docking system.
//
// A floating bar is one whose parent is a library mini frame (a one-bar
// frame or a frame of several panes).
#pragma once
#include <afxwin.h>

#include "CQelPWnd.h"

// The control-bar style bits (the bar's capabilities).
enum QelControlBarStyle : DWORD {
    QelCBRS_FLOAT = 0x1,     // may float
    QelCBRS_AUTOHIDE = 0x2,  // may auto-hide
    QelCBRS_RESIZE = 0x4,    // may be resized
    QelCBRS_CLOSE = 0x8,     // may be closed
};

// The style bits (CBRS_...), layout modes (LM_...) and private messages
// (WM_IDLEUPDATECMDUI, WM_HELPHITTEST) are the class library's.

class CQelPBaseTabWnd;
class CQelPBaseTabbedBar;
class CQelPDockBar;
class CQelPDockBarRow;
class CQelPDockManager;
class CQelPMiniFrameWnd;

class CQelPBaseControlBar : public CQelPWnd {
    DECLARE_DYNAMIC(CQelPBaseControlBar)
public:
    CQelPBaseControlBar();
    ~CQelPBaseControlBar() override;

    using CWnd::MoveWindow;
    using CWnd::SetWindowPos;

    // ---- Overridable operations, in their slot order -----------------------------
    // The current alignment is top or bottom.
    virtual BOOL IsHorizontal() const { return (GetCurrentAlignment() & CBRS_ORIENT_HORZ) != 0; }
    // FALSE only for a bar that floats alone in a mini frame.
    virtual BOOL IsDocked() const;
    // The bar's parent is a tab window (CQelPDockingControlBarTabs.cpp).
    virtual BOOL IsTabbed() const;
    virtual BOOL IsFloating() const { return !IsDocked(); }
    // Set while an MDI child hosts the bar as a tabbed document.
    virtual BOOL IsTabbedDocument() const { return m_bTabbedDocument; }
    // TRUE: the dock manager lays the bar out along the frame's edges (panes);
    // FALSE: the bar goes onto a dock bar row.
    virtual BOOL DocksAsPane() const { return TRUE; }
    virtual BOOL IsVisible() const;
    // The dock manager inserts a new bar before the first bar answering TRUE.
    virtual BOOL IsInsertBeforeTarget() const { return CanFloat(); }
    virtual BOOL CanAcceptBar(const CQelPBaseControlBar* /*pBar*/) const { return FALSE; }
    virtual BOOL CanDockTo(const CQelPBaseControlBar* /*pDockBar*/) const { return FALSE; }
    virtual BOOL CanBeAttached() const { return FALSE; }
    // The bar may become a tabbed MDI document (docking panes in an MDI frame).
    virtual BOOL CanBeTabbedDocument() const { return FALSE; }
    virtual DWORD GetCurrentAlignment() const { return m_dwStyle & CBRS_ALIGN_ANY; }
    virtual DWORD GetEnabledAlignment() const { return m_dwEnabledAlignment; }
    // The dock site: the frame given at creation; NULL for a bar without one
    // (a bar of a dialog program sets the bars-in-dialog flag here).
    virtual CWnd* GetDockSiteFrameWnd();
    virtual CQelPDockBar* GetParentDockBar() const { return m_pParentDockBar; }
    // The height of the bar's own caption (docking panes draw one); 0 here.
    virtual int GetCaptionHeight() const { return 0; }
    // The bar floats in a frame of several panes (docking panes only).
    virtual BOOL IsInMultiMiniFrame() const { return FALSE; }
    virtual BOOL GetRecentVisibleState() const { return m_bRecentVisibleState; }
    virtual BOOL IsRestoredFromRegistry() const { return m_bIsRestoredFromRegistry; }
    virtual void SetRestoredFromRegistry(BOOL bRestored) { m_bIsRestoredFromRegistry = bRestored; }
    // The own docking mode, else the process-wide one.
    virtual int GetDockingMode() const;
    // The window's icon (WM_GETICON); a grey copy of it while the look
    // recolours images (made once, dropped when the icon changes).
    virtual HICON GetIcon(BOOL bBig);
    virtual DWORD GetBarStyle() const { return m_dwStyle; }
    virtual DWORD GetControlBarStyle() const { return m_dwControlBarStyle; }
    virtual BOOL CanBeClosed() const { return (m_dwControlBarStyle & QelCBRS_CLOSE) != 0; }
    // A tab floats when its tab is detachable; any other bar by its style.
    virtual BOOL CanFloat() const;
    virtual BOOL CanBeResized() const { return (m_dwControlBarStyle & QelCBRS_RESIZE) != 0; }
    virtual BOOL CanAutoHide() const { return (m_dwControlBarStyle & QelCBRS_AUTOHIDE) != 0; }
    // Whether the bar takes the focus when a floating frame of several panes
    // takes it in, or gets the focus with no pane of its own to hand it to.
    virtual BOOL CanFocus() const { return TRUE; }
    virtual BOOL IsAutoHideMode() const { return FALSE; }
    virtual BOOL IsPane() const { return FALSE; }
    // Replaces the alignment bits (0xF000) of the bar style.
    virtual void SetBarAlignment(DWORD dwAlignment);
    virtual void SetBarStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    virtual void SetControlBarStyle(DWORD dwStyle) { m_dwControlBarStyle = dwStyle; }
    virtual void SetEnabledAlignment(DWORD dwAlignment) { m_dwEnabledAlignment = dwAlignment; }
    // Switches the bar's caption (a docking pane's gripper) on or off;
    // nothing here.
    virtual void EnableGripper(BOOL /*bEnable*/) {}
    // A derived bar's notice that its bar style changed; nothing here.
    virtual void OnBarStyleChanged() {}
    // Docks the bar onto a dock bar (nDockMethod as the dock bar takes it);
    // FALSE here.
    virtual BOOL DockControlBar(CQelPBaseControlBar* /*pTarget*/, LPCRECT /*lpRect*/, int /*nDockMethod*/) {
        return FALSE;
    }
    // Floats the bar in a mini frame; FALSE here (no bar of this class floats).
    virtual BOOL FloatControlBar(CRect /*rect*/, int /*nDockMethod*/ = 0, bool /*bShow*/ = true) { return FALSE; }
    // Docks the bar at an edge of its frame (docking panes); FALSE here.
    virtual BOOL DockToFrameWindow(DWORD /*dwAlignment*/, LPCRECT /*lpRect*/ = NULL, int /*nDockMethod*/ = 0,
                                   CQelPBaseControlBar* /*pTargetBar*/ = NULL, int /*nLeftOf*/ = -1,
                                   BOOL /*bOuterEdge*/ = FALSE) {
        return FALSE;
    }
    // A derived bar's notice of a pane's size change; nothing here.
    virtual void OnPaneSizeChanged(int /*nArg*/) {}
    // The bar's size for a length along the bar and a layout mode (LM_...);
    // (0, 0) here.
    virtual CSize CalcSize(int nLength, DWORD dwMode);
    // The dock manager re-lays out everything (nothing here).
    virtual void OnRecalcLayoutNotice() {}
    // The bar's inner layout; nothing here.
    virtual void RecalcLayout() {}
    // A new floating frame for the bar at rect (screen); NULL here (no bar
    // of this class floats).
    virtual CQelPMiniFrameWnd* CreateDefaultMiniFrame(CRect /*rectInitial*/) { return NULL; }
    // A derived bar's notice of a divider moved between panes; nothing here.
    virtual void OnMovePaneDivider(int /*nArg*/) {}
    virtual void OnBeforeChangeParent(CWnd* /*pWndNewParent*/, BOOL /*bDelay*/ = FALSE) {}
    virtual void OnAfterChangeParent(CWnd* /*pWndOldParent*/) {}
    // Shows or hides the bar (and a floating bar's mini frame); without
    // bDelay the layout follows.
    virtual void ShowControlBar(BOOL bShow, BOOL bDelay, BOOL bActivate);
    // The nearest ancestor that is a library mini frame, NULL when docked.
    virtual CQelPMiniFrameWnd* GetParentMiniFrame(BOOL bNoAssert = FALSE) const;
    // The registry value "IsVisible" below "<section path>QelPBaseControlBar-<n>"
    // where n is the bar id (the window id when -1), followed by the index in
    // hex when that is not -1: the numbering of a toolbar's own key.
    // Each answers FALSE when the key cannot be opened (load) or created (save).
    virtual BOOL LoadState(LPCTSTR lpszProfileName = NULL, int nBarID = -1, UINT uiIndex = (UINT)-1);
    virtual BOOL SaveState(LPCTSTR lpszProfileName = NULL, int nBarID = -1, UINT uiIndex = (UINT)-1);
    // Moves to the rectangle (parent coordinates) unless the bar is there.
    virtual HDWP MoveWindow(CRect& rect, BOOL bRepaint, HDWP hdwp);
    // Through DeferWindowPos when hdwp is given (a failed deferral moves at
    // once); answers the new handle, NULL without one.
    virtual HDWP SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags, HDWP hdwp);
    // Takes over another bar's alignments, visibility, dock site, styles and
    // virtual rectangle (a bar that replaces another).
    virtual void CopyState(CQelPBaseControlBar* pOrgBar);
    // Takes the bar off its dock bar (nothing here).
    virtual void UndockControlBar(BOOL /*bDelay*/ = FALSE) {}
    // The command update of the bar's items (nothing here).
    virtual void OnUpdateCmdUI(CWnd* /*pTarget*/, BOOL /*bDisableIfNoHandler*/) {}
    // Asks the frame (QelTOOLBAR_POPUPMENU) and shows its dock manager's
    // bars menu when the frame agrees.
    virtual void OnBarContextMenu(CWnd* pParentFrame, CPoint point);
    // The dock manager hides the bar with the others (print preview).
    virtual BOOL AllowsHideAll() const { return TRUE; }
    // The bars menu lists the bar.
    virtual BOOL AllowsListing() const { return TRUE; }
    // Creates the window; the bar style becomes the style word's bits, the
    // dock site the parent frame. With a bar template set the window is made
    // from that dialog template (its controls included). FALSE when the
    // window cannot be made.
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                          const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwControlBarStyle = 0,
                          CCreateContext* pContext = NULL);
    // The fixed size: 0x7FFF along a stretched dimension, 0 otherwise here.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // Fills the client area through the visual manager.
    virtual void DoPaint(CDC* pDC);
    // The non-client area (docking panes draw caption and buttons); nothing here.
    virtual void DrawNonClient(CDC* /*pDC*/) {}
    // The layout around the bar after a change of its size: the mini frame
    // that holds it, else the dock site's docking layout.
    virtual void AdjustLayout();
    // Selects the bar's own font (WM_SETFONT), else the library's regular
    // font; answers the previous one.
    virtual CFont* SelectDefaultFont(CDC* pDC);

    // ---- Further overridable queries and notices ---------------------------------
    virtual BOOL IsResizable() const { return TRUE; }
    // The bar may be dropped into a tabbed pane as a tab (docking panes and
    // outlook panes).
    virtual BOOL CanJoinTabs() const { return FALSE; }
    // The layout pass may cut the bar to the room that is left.
    virtual BOOL CanBeClampedToDockArea() const { return TRUE; }
    // Whether the bar docks as a docking pane (a tab torn off a tab window
    // may float and dock again); FALSE here.
    virtual BOOL IsDockablePane() const { return FALSE; }
    // The mini frame that held the bar lets it go (its RemoveControlBar);
    // nothing here, derived bars may react.
    virtual void OnRemoveFromMiniFrame(CQelPMiniFrameWnd* /*pMiniFrame*/) {}

    // ---- Other operations --------------------------------------------------------
    void SetDockingMode(int nMode) { m_nDockingMode = nMode; }
    CQelPDockBarRow* GetDockBarRow() const { return m_pDockBarRow; }
    // The tab window the bar is a tab of (also through a tabbed bar or a
    // docking wrapper), with the window that is the tab; NULL when untabbed.
    CQelPBaseTabWnd* GetParentTabWnd(HWND& hwndTab) const;
    // The tabbed bar holding that tab window, NULL when there is none.
    CQelPBaseTabbedBar* GetParentTabbedBar() const;

    // ---- Forwarders to the dock site's dock manager ----------------------------------
    // Each does nothing (a query answers TRUE, a finder NULL) without a dock
    // site or while the bars-in-dialog flag is set.
    void AddControlBarToDockSite(CQelPBaseControlBar* pBar);
    CQelPBaseControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bExactBar,
                                             CRuntimeClass* pRTCBarType);
    // Docks this bar through the dock manager of its dock site, or of the
    // frame it now lies in (bUseStoredDockSite FALSE); nothing for a bar
    // without a dock site.
    void DockToFrame(BOOL bUseStoredDockSite = TRUE);
    BOOL InsertControlBar(CQelPBaseControlBar* pBar, CQelPBaseControlBar* pTarget, BOOL bAfter = TRUE);
    BOOL IsPointNearDockSite(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge);
    void RemoveControlBarFromDockManager(CQelPBaseControlBar* pBar, BOOL bDestroy = TRUE, BOOL bAdjustLayout = FALSE,
                                         BOOL bAutoHide = FALSE, CQelPBaseControlBar* pBarReplacement = NULL);
    // The dock manager of the dock site, NULL without one.
    CQelPDockManager* GetDockSiteManager();

    // ---- State -------------------------------------------------------------------
    // What a saved layout said of the bar's visibility (a rebar band's style).
    void SetRecentVisibleState(BOOL bVisible) { m_bRecentVisibleState = bVisible; }
    // A control of a dialog whose windows do not draw through the look: the
    // parent is a dialog and the bar's visual-manager mode is off.
    BOOL IsDialogControl() const { return m_bInDialog && !IsVisualManagerStyle(); }
    // The docking layout's part: the current alignment and the visibility as
    // two DWORDs; loading ORs the alignment into the bar style.
    void Serialize(CArchive& ar) override;

    // ---- Creation ----------------------------------------------------------------
    // The dialog template CreateEx makes the window from (a resource name or
    // MAKEINTRESOURCE id); NULL: an ordinary window.
    void SetBarTemplate(LPCTSTR lpszTemplateName) { m_lpszBarTemplateName = lpszTemplateName; }
    // The size of the window made from the template.
    CSize GetDialogSize() const { return m_sizeDialog; }

    // Set by owners: a dialog bar then fills its background with the look's
    // themed bar fill instead of its dialog background.
    BOOL m_bDialogPaint;

    // Set once a bar of a dialog program found no dock site.
    static BOOL m_bBarsInDialog;
    // A library frame (SDI, MDI, MDI child, OLE in-place, OLE document
    // in-place or OLE container frame) lays its docking area out again;
    // FALSE, and nothing done, for any other window.
    static BOOL AdjustFrameDockingLayout(CWnd* pFrame);

    // The owner and its parents translate the message (frame accelerators),
    // then the dialog manager takes the input of the bar's controls; a key
    // pressed in the bar window itself stays the bar's, except a Tab that the
    // bar window does not ask for, which moves the focus into its controls.
    // Nothing while the top-level frame is disabled by a modal window.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSetIcon(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // Destroys the grey icon copies.
    void DestroyGrayIcons();
    // A Tab key of the bar window itself that the window does not ask for
    // (WM_GETDLGCODE): the dialog manager moves the focus with it.
    BOOL IsTabForTheDialogManager(MSG* pMsg) const;
    // A handler of the message in the bar's own classes' message maps (the
    // window class's defaults not counted).
    BOOL HasOwnHandler(UINT message) const;
    // The state key of a bar below a section.
    CString StateKey(LPCTSTR lpszSection, LPCTSTR lpszKeyPrefix, LPCTSTR lpszProfileName, int nBarID, UINT uiIndex);

    DWORD m_dwStyleEx;                // extra style word; creation keeps only bit 0x10000000
    DWORD m_dwEnabledAlignment;       // CBRS_ALIGN_ bits the bar may dock to
    DWORD m_dwStyle;                  // CBRS_ bar style; bits 0xF000 are the current alignment
    DWORD m_dwControlBarStyle;        // QelCBRS_ bits
    BOOL m_bRecentVisibleState;       // visibility read from the registry or the layout archive
    BOOL m_bIsRestoredFromRegistry;   // the registry state was read
    CQelPDockBar* m_pParentDockBar;   // the edge dock bar that holds the bar, NULL when none
    CQelPDockBarRow* m_pDockBarRow;   // the row of that dock bar, NULL when none
    CWnd* m_pDockSite;                // the frame whose docking system owns the bar
    BOOL m_bRegisterWithDockManager;  // the bar joins its frame's docking system when created
    CRect m_rectVirtual;              // the bar's extent along its row before stretching
    BOOL m_bInDialog;                 // the parent window is a dialog
public:
    BOOL m_bTabbedDocument;  // the bar is shown as a tabbed MDI document
protected:
    int m_nDockingMode;      // the bar's own docking mode; 0: the process-wide one
    HICON m_hGrayIconSmall;  // grey copies of the small and the big icon, made on demand
    HICON m_hGrayIconBig;
    LPCTSTR m_lpszBarTemplateName;  // a dialog template CreateEx makes the window from, when set
    CSize m_sizeDialog;             // the size of the window made from the template

    friend class CQelPDockBar;
    friend class CQelPDockBarRow;
    friend class CQelPDockManager;
};
