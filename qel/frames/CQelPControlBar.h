// CQelPControlBar: the bar that docks on a dock bar row, floats in a mini
// frame and goes back where it was: toolbars, the menu bar, status and
// caption bars and every docking pane derive from it. It adds to the base bar
// the border sizes and the gripper that shrink its client area
// (CalcInsideRect), a minimum size, the most recently used floating width,
// the full-size rectangle ("home" size) that dock rows expand and shrink bars
// against (StretchBar), the exclusive-row and group flags, the memory of
// where it was last docked and floating (CQelPRecentDockInfo), docking onto a
// dock bar (DockControlBar, by code or by the rows' immediate drag), the pane
// menu (float, dock, tabbed document, auto-hide, hide) and its registry state
// below "QelControlBars".
//
// CQelPControlBarImpl, the object bars embed for their non-client area, is in
// its own header.
//
// Floating: FloatControlBar puts a docked bar into a mini frame, a double
// click floats it at its recent floating rectangle, an outline drag moves
// the drag outline and at the drop lets the bar's target search decide
// (FindDockTarget: a plain bar names itself and stays; a docking pane docks
// at the target or floats at the outline), and the pane menu's dock item
// sends a floating bar back. When its window goes, a tab leaves its tabbed
// pane and the dock manager and the mini frame forget the bar. Smart docking, auto-hide
// and tabbed documents are the docking pane's (CQelPDockingControlBar); the
// pane menu's auto-hide and tabbed-document items reach them through the
// virtual operations declared here.
#pragma once
#include "CQelPBaseControlBar.h"
#include "CQelPDragFrameImpl.h"
#include "CQelPRecentDockInfo.h"

// The registry section below which bars keep their state.
inline constexpr TCHAR QelControlBarsSection[] = _T("QelControlBars");

class CQelPControlBar : public CQelPBaseControlBar {
    DECLARE_DYNCREATE(CQelPControlBar)
public:
    CQelPControlBar();
    ~CQelPControlBar() override;

    // ---- Overridable operations, in their slot order -----------------------------------
    virtual BOOL GetDragMode() const { return m_bDragMode; }
    virtual void GetMinSize(CSize& size) const { size = m_sizeMin; }
    // The step of a size change by the user (toolbars have their own).
    virtual int GetStepSize() const { return 10; }
    // The bar's place in an ordering of bars; -1: none.
    virtual int GetOrderIndex() const { return -1; }
    // How much the bar may still grow along its row to its full size (0 when
    // it is not smaller), and how much it may shrink to its minimum size.
    virtual int GetAvailableExpandSize() const;
    virtual int GetAvailableStretchSize() const;
    virtual BOOL IsStateFlagClear() const { return !m_bStateFlag; }
    // CopyState, then the two option flags, the minimum size, the recent
    // dock info and rectangle and the recent floating flag of the other bar.
    virtual void CopyBarState(CQelPControlBar* pOrgBar);
    // The customize dialog's list offers the bar.
    virtual BOOL AllowsCustomizeList() const { return TRUE; }
    // The window text.
    virtual void GetBarName(CString& strName) const;
    // An auto-hide toolbar activates the pane it gives back when this is set
    // (the default).
    virtual void SetActivateOnRestore(BOOL bActivate) { m_bActivateOnRestore = bActivate; }
    // A flag derived bars give a meaning; the control bar only keeps it.
    virtual void SetStateFlag(BOOL bSet) { m_bStateFlag = bSet; }
    virtual BOOL GetStateFlag() const { return m_bStateFlag; }
    // The dock bar becomes the bar's parent dock bar and parent window; the
    // bar takes its alignment.
    virtual void SetDockSite(CQelPDockBar* pDockBar, int nDockMethod);
    // OnBeforeDock, DockToTarget (no rectangle, method 1), OnAfterDock with
    // the final target; FALSE when one fails.
    virtual BOOL DockToBar(CQelPBaseControlBar* pTarget);
    // The size the bar takes for a length along it ((0, 0) here).
    virtual CSize CalcSizeForLength(int /*nLength*/, BOOL /*bHorz*/) { return CSize(0, 0); }
    // The window takes the rectangle (screen); unless bIgnoreMinSize, a side
    // below the minimum size grows away from the edge that did not move.
    // sizeStretched answers the change of size.
    virtual void ResizeToRect(CSize& sizeStretched, CRect rect, BOOL bIgnoreMinSize, HDWP& hdwp);
    // Grows (positive) or shrinks the bar along its row at its end, capped
    // by the expand or the shrink room; answers the change made.
    virtual int StretchBar(int nLength, HDWP hdwp);
    // (CQelPControlBarFloating.cpp) The drop at the end of an outline drag:
    // status 0 and the bar itself here.
    virtual CQelPBaseControlBar* FindDockTarget(int* pStatus);
    // Whether the cursor changes the bar's dock state, with the dock bar
    // under the cursor (or NULL) in *ppDockBar. A docked bar leaves its dock
    // bar (non-zero) unless its full-size rectangle still overlaps the dock
    // bar with both edges across it within twice the sensitivity and the
    // cursor is inside the dock bar. A floating bar docks (1) onto a dock bar
    // it may dock to when the cursor is inside it, or near it by up to the
    // sensitivity scaled by how far in from the bar's far edge the cursor
    // holds it.
    virtual int GetDockStatusAtCursor(int nSensitivity, CQelPBaseControlBar** ppDockBar);
    // (CQelPControlBarRestore.cpp) Where a restored layout puts a bar from
    // its own stored state: a bar stored floating is shown or hidden after
    // its stored visibility; any other docks on the outer dock bar of its
    // recent alignment, in its recent row at its recent docked rectangle,
    // and is shown or hidden there after its stored visibility.
    virtual void DockToRecentPosition(CQelPDockManager* pDockManager);
    // Ends a drag: the next button-up ends nothing, the recent dock info is
    // stored and the frame that carried the bar in the drag goes.
    virtual void EndDrag();
    // (CQelPControlBarFloating.cpp) Around floating into a mini frame.
    virtual BOOL OnBeforeFloat(CRect& /*rect*/, int /*nDockMethod*/) { return TRUE; }
    virtual void OnAfterFloat();
    // Creates the bar window: the class registered for "QelPControlBar" when
    // none is given, with WS_CLIPSIBLINGS | WS_CLIPCHILDREN added; the given
    // rectangle becomes the recent docked (and, when not empty, floating)
    // rectangle and the full-size rectangle is stored.
    virtual BOOL Create(LPCTSTR lpszClassName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                        DWORD dwControlBarStyle = QelCBRS_FLOAT | QelCBRS_CLOSE, CCreateContext* pContext = NULL);
    // The size change that turns the window into the rectangle (screen),
    // its width and height raised to the minimum size.
    virtual void CalcResizeDelta(SIZE* pDelta, const CRect& rect) const;
    // The window takes its fixed layout size (not inside a rebar); a bar in a
    // dock row stores its full-size rectangle and, with bNotifyRow, lets the
    // row fit its bars.
    virtual void UpdateSize(BOOL bNotifyRow = TRUE);
    virtual void ToggleAutoHide() {}
    // The close of a bar floating in a mini frame: the frame hides when it may
    // close (docking panes close themselves instead).
    virtual void OnPressCloseButton();
    virtual void ConvertToTabbedDocument(BOOL /*bActivate*/ = TRUE) {}
    // Float, dock, tabbed document, auto-hide, hide at a screen point, with
    // disallowed items greyed (deleted with m_bRemoveDisabledMenuItems);
    // TRUE when the menu was shown.
    virtual BOOL OnShowControlBarMenu(CPoint point);
    virtual BOOL OnBeforeShowControlBarMenu(CMenu& /*menu*/) { return TRUE; }
    virtual BOOL OnAfterShowControlBarMenu(int /*nMenuResult*/) { return TRUE; }
    // A string of the pane menu: a tab of a tabbed pane that a control bar
    // owns asks that bar; else the library's string resource.
    virtual BOOL LoadBarString(UINT nID, CString& str) const;
    virtual void ContinueDrag() { EnterDragMode(FALSE); }
    // The outline of a drag at lpRect, the one at lpRectLast erased (docking
    // panes draw it; nothing here).
    virtual void DrawDragFrame(LPCRECT /*lpRect*/, LPCRECT /*lpRectLast*/) {}
    virtual BOOL OnBeforeDock(CQelPBaseControlBar** ppTarget, LPCRECT lpRect, int nDockMethod);
    // After a dock: pTarget is where the bar ended, the dock bar that holds a
    // bar of the rows (the recent one after a double click).
    virtual void OnAfterDock(CQelPBaseControlBar* /*pTarget*/, LPCRECT /*lpRect*/, int /*nDockMethod*/) {}
    virtual void OnBeforeStretch(int& /*nDelta*/) {}
    virtual void OnAfterStretch(int /*nDelta*/) {}
    virtual void Reparent(CWnd* pNewParent, int nDockMethod);
    virtual void SetDragMode(BOOL bOn) { m_bDragMode = bOn; }
    virtual BOOL DockToTarget(CQelPBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod);
    // Captures the mouse for a drag of a docked bar; FALSE when not docked.
    virtual BOOL EnterDragMode(BOOL bChangeHotPoint);
    // The recent dock bar, row, row index, alignment and docked rectangle
    // take the current ones.
    virtual void StoreRecentDockInfo();

    // ---- Further overridable operations ------------------------------------------------
    // A suspended bar makes its dock bar ignore context menus; FALSE unless
    // set.
    virtual BOOL IsSuspended() const { return m_bSuspended; }
    // Stores the active-in-group flag (an auto-hide toolbar also makes the
    // other bars of its group inactive).
    virtual void SetActiveInGroup(BOOL bActive) { m_bActiveInGroup = bActive; }
    // (CQelPControlBarFloating.cpp) Where a double click, the pane menu or
    // Esc puts the bar back.
    virtual BOOL DockToRecentPos();

    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, DWORD dwControlBarStyle = QelCBRS_FLOAT | QelCBRS_CLOSE,
                  CCreateContext* pContext = NULL) override;

    // ---- Docking ----------------------------------------------------------------------
    // A tab of a tabbed pane's or a tabbed toolbar's tab window, or a bar
    // wrapped into a docking pane that is such a tab
    // (CQelPDockingControlBarTabs.cpp).
    BOOL IsTabbed() const override;
    // A fixed bar goes onto a dock bar row.
    BOOL DocksAsPane() const override { return FALSE; }
    // The target is a dock bar of an enabled alignment.
    BOOL CanDockTo(const CQelPBaseControlBar* pDockBar) const override;
    // OnBeforeDock, DockToTarget, OnAfterDock; FALSE when one fails.
    BOOL DockControlBar(CQelPBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod) override;
    // Leaves the dock bar; without bDelay the layout follows.
    void UndockControlBar(BOOL bDelay = FALSE) override;
    // A bar in a dock row records its full-size rectangle; a bar in a mini
    // frame (not as a tab) lets the frame lay it out again.
    void RecalcLayout() override;
    void OnBeforeChangeParent(CWnd* pWndNewParent, BOOL bDelay = FALSE) override;
    void OnAfterChangeParent(CWnd* pWndOldParent) override;
    // The window rectangle in the dock bar's (or dock site's) client coordinates.
    void GetRecentDockedRect();
    // Moves the window across its dock bar (vertically on a top or bottom one).
    void MoveByAlignment(DWORD dwAlignment, int nOffset);
    // A horizontal bar on a dock bar goes back to its full-size rectangle
    // when the layout direction changes; the library's right-to-left flag
    // takes the new direction.
    void OnChangeRTL(BOOL bRTL) override;

    // ---- Sizes ---------------------------------------------------------------------
    void SetMinSize(const CSize& size) { m_sizeMin = size; }
    // Shrinks a rectangle by the borders the bar style asks for (one pixel
    // each), the border sizes (swapped for a vertical bar) and the gripper
    // (7 pixels before the content) of a docked bar.
    void CalcInsideRect(CRect& rect, BOOL bHorz) const;
    // The border sizes (left, top, right, bottom) and whether the non-client
    // area shows the parent's background.
    void SetBorders(int cxLeft = 0, int cyTop = 0, int cxRight = 0, int cyBottom = 0, BOOL bTransparent = FALSE);
    void SetBorders(LPCRECT lpRect, BOOL bTransparent = FALSE);
    CRect GetBorders() const { return CRect(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder); }
    BOOL IsTransparentNonClient() const { return m_bTransparentNC; }

    // ---- The full-size ("home") rectangle --------------------------------------------
    // Records the window's origin (parent client coordinates) with the size
    // of the fixed layout.
    void StoreFullSizeRect();
    // Records the origin with a given size.
    void SetFullSize(int cx, int cy);
    // The full-size rectangle in screen coordinates.
    CRect GetFullSizeRect() const;
    // The full-size rectangle as kept (parent client coordinates).
    CRect GetSavedRect() const { return m_rectSavedDockedRect; }
    // Moves the full-size rectangle (dx counts from the right in a
    // right-to-left parent of a horizontal bar), or gives it a new size.
    void OffsetVirtualRect(int dx, int dy);
    void SetVirtualRectSize(int cx, int cy);
    // Whether the bar starts after a point (screen) along its dock bar: its
    // full-size rectangle, or its window with bWindow; TRUE without a dock bar.
    BOOL IsLeftOf(CPoint pt, BOOL bWindow = FALSE) const;

    // ---- State ---------------------------------------------------------------------
    void SetSuspended(BOOL bSuspended) { m_bSuspended = bSuspended; }
    // Two options derived bars read; kept and copied here.
    BOOL m_bFirstOption;
    BOOL m_bSecondOption;
    // The registry values of "<section path>QelPControlBar-<n>[<hex>]" (numbered
    // as the base bar's key) below
    // "QelControlBars" (ID, RectRecentFloat, RectRecentDocked,
    // RecentFrameAlignment, RecentRowIndex, IsFloating, MRUWidth, PinState,
    // IsMaximized), then the base bar's state, which decides the answer.
    BOOL LoadState(LPCTSTR lpszProfileName = NULL, int nBarID = -1, UINT uiIndex = (UINT)-1) override;
    BOOL SaveState(LPCTSTR lpszProfileName = NULL, int nBarID = -1, UINT uiIndex = (UINT)-1) override;
    // Forgets that the bar's last mini frame was maximized; TRUE when it was.
    BOOL ClearMaximized() {
        const BOOL bWas = m_bMaximized;
        m_bMaximized = FALSE;
        return bWas;
    }

    // ---- Pane menu -------------------------------------------------------------------
    // Greys the item (deletes it with m_bRemoveDisabledMenuItems).
    static void RemoveMenuItem(CMenu& menu, UINT uiCmd);
    // Disallowed pane menu items are deleted instead of greyed.
    static BOOL m_bRemoveDisabledMenuItems;
    // A bar that floats loses its window region (off by default).
    static BOOL m_bDropRegionOnFloat;
    // Floating frames grow to their panes' minimum sizes while this is on;
    // it is off but while a tabbed pane changes its auto-hide mode, when
    // the panes that leave its tabs must keep their room.
    static BOOL RespectMinSize;

    BOOL DoesAllowSiblingBars() const { return !m_bExclusiveRow; }
    int GetMRUWidth() const { return m_nMRUWidth; }
    void SetMRUWidth(int nWidth) { m_nMRUWidth = nWidth; }

    BOOL m_bExclusiveRow;  // the bar takes a dock row of its own
    BOOL m_bFirstInGroup;  // group flags of the bars of one row
    BOOL m_bLastInGroup;
    BOOL m_bActiveInGroup;
    BOOL GetActivateOnRestore() const { return m_bActivateOnRestore; }
    BOOL m_bActivateOnRestore;
    CQelPRecentDockInfo m_recentDockInfo;  // where it was docked and floating last
    CRect m_rectRecentDocked;              // the recent docked rectangle (registry value RectRecentDocked)
    BOOL m_bRecentFloatingState;           // it was floating when last stored
    CPoint m_ptClientHotSpot;              // the cursor's offset in the bar while it is dragged
    CRect m_rectPlanned;                   // scratch rectangle of the dock row's planning (screen)

    // ---- Floating (CQelPControlBarFloating.cpp) -------------------------------------------
    // Floats a docked bar into a new mini frame at rect (screen); method 1
    // (mouse drag) keeps the hot point under the cursor and lets the frame
    // carry the drag on. TRUE also when there is nothing to do.
    BOOL FloatControlBar(CRect rect, int nDockMethod = 0, bool bShow = true) override;
    // A new frame of the mini-frame class at rect, owned by the bar's frame.
    CQelPMiniFrameWnd* CreateDefaultMiniFrame(CRect rectInitial) override;

    CQelPDragFrameImpl& GetDragFrameImpl() { return m_dragFrameImpl; }
    int GetPinState() const { return m_nPinState; }

    CRuntimeClass* m_pMiniFrameRTC;      // class of the floating frame; CQelPMiniFrameWnd
    HWND m_hwndMiniFrameToBeClosed;      // the frame that carried the bar in a drag; destroyed when it ends
    BOOL m_bWasFloatingBeforeMove;       // the last button-down went on to (or was on) the mini frame
    CQelPDragFrameImpl m_dragFrameImpl;  // the outline of an outline drag

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    afx_msg void OnDestroy();
    afx_msg void OnNcDestroy();

    // The rectangle a bar is created at (screen): its recent docked place
    // while it has none, and its recent floating place when not empty.
    void RememberCreationRect(const CRect& rectScreen);
    // Ends a drag without dropping (Esc, WM_CANCELMODE): the outline of an
    // outline drag goes, and so does the frame that carried the bar.
    void CancelDrag();
    void DestroyMovingFrame();
    // An outline drag has drawn its outline.
    BOOL IsOutlineShown() const;
    // The drop of an outline drag: the target under the cursor takes the
    // bar (FindDockTarget), or the bar floats at the outline's rectangle
    // (screen) unless the target is the bar itself.
    void DropAtOutline(const CRect& rectOutline);
    // Where a dock through DockToTarget ended: the dock bar that now holds a
    // bar of the rows, else the target given.
    CQelPBaseControlBar* FinalDockTarget(CQelPBaseControlBar* pTarget) const;

    int m_cxLeftBorder;  // border sizes, pixels
    int m_cxRightBorder;
    int m_cyTopBorder;
    int m_cyBottomBorder;
    BOOL m_bTransparentNC;        // the non-client area shows the parent's background
    int m_cxDefaultGap;           // spacing used by derived toolbars
    int m_nMRUWidth;              // the width the bar had when last floating and sized by the user
    CRect m_rectSavedDockedRect;  // the full-size rectangle, parent client coordinates
    UINT m_nID;                   // the id given at creation
    CSize m_sizeMin;              // minimum size
    int m_nPinState;              // pin state of the mini frame it was last in
    BOOL m_bMaximized;            // the mini frame it was last in was maximized
    CRect m_rectDragImmediate;    // window rectangle at the start of a drag, moved along (screen)
    BOOL m_bCaptured;             // a drag holds the capture
    BOOL m_bDragMode;             // SetDragMode
    BOOL m_bIgnoreButtonUp;       // the next WM_LBUTTONUP ends nothing
    CPoint m_ptLastCursor;        // the cursor at the last drag step (screen)
    BOOL m_bStateFlag;            // SetStateFlag
    BOOL m_bSuspended;            // SetSuspended
    // Kept for derived bars; the control bar itself reads none of them.
    BYTE m_byReservedFlag;
    int m_nReservedCount;
    BYTE* m_pDerivedBuffer;  // a derived bar's buffer (new[]), deleted with the bar
};
