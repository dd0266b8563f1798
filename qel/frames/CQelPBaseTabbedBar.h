// CQelPBaseTabbedBar: a docking pane whose whole client area is a tab window
// (CQelPBaseTabWnd) whose tabs hold other panes, or any other windows. It
// comes into being when a pane is dropped onto another pane (the docking
// pane's AttachToTabWnd), and then docks, floats and takes its place in the
// split tree like every other docking pane.
//
// The class holds what every tabbed pane shares: adding panes as tabs
// (merging two tabbed panes as well), taking them out again (a tab dragged
// away or floated by the program, the tabs sent home by a double click),
// showing and hiding tabs with the pane following, the caption following the
// active tab, and the tabbed pane's part of the docking layout (the tab ids,
// the tab window's record) and of the registry state. It is abstract: the
// concrete class (CQelPTabbedControlBar) creates the tab window and supplies
// the tab area.
//
// Pinning the pane away pins its visible detachable tabs away one by one
// into a group of auto-hide toolbars (CQelPBaseTabbedBarAutoHide.cpp).
// Floating, a tab sent home by a double click goes back into its multi-pane
// floating frame, and an emptied tabbed pane leaves its floating frame
// before it goes. In an MDI frame the tabs become tabbed documents
// (MoveToTabbedDocuments).
#pragma once
#include <afxtempl.h>

#include "CQelPDockingControlBar.h"

class CQelPBaseTabWnd;

class CQelPBaseTabbedBar : public CQelPDockingControlBar {
    DECLARE_DYNAMIC(CQelPBaseTabbedBar)
public:
    explicit CQelPBaseTabbedBar(BOOL bAutoDestroy = FALSE);
    ~CQelPBaseTabbedBar() override;

    // ---- Tabs --------------------------------------------------------------------------
    // The tab strip's area: the concrete tabbed panes (which make the tab
    // window) give it; this class has none.
    void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const override = 0;
    virtual CQelPBaseTabWnd* GetTabWindow() const { return m_pTabWnd; }
    virtual int GetTabCount() const;
    virtual int GetVisibleTabCount() const;
    virtual BOOL IsHideSingleTab() const;
    // TRUE: the pane is destroyed when its last tab leaves; FALSE: only the
    // tab window hides.
    virtual BOOL CanDestroyWhenEmpty() const { return TRUE; }
    // TRUE: LoadState also loads the state of every tab's bar.
    virtual BOOL LoadsTabStates() const { return TRUE; }
    // Adds a window as a tab; a tabbed pane given here hands over all its
    // tabs (with their visibility and detachability), is destroyed and the
    // answer is FALSE. A control bar is moved into the tab window.
    virtual BOOL AddTab(CWnd* pNewBar, BOOL bVisible = TRUE, BOOL bSetActive = TRUE, BOOL bDetachable = TRUE);
    // Takes a tab out: the pane goes back to its multi-pane floating frame
    // (method 2) or floats (method 1: at this pane's rectangle grown by the
    // border + 1; else at its recent floating rectangle). FALSE for a window
    // that is not a control bar.
    virtual BOOL DetachControlBar(CWnd* pBar, int nTabNum, int nDockMethod, BOOL bHide);
    // The tab window detaches the window's tab by the program; FALSE when the
    // window is not a tab.
    virtual BOOL FloatTab(CWnd* pBar, BOOL bHide = FALSE);
    // Removes the pane's tab; with no tab left the pane leaves its place and
    // is destroyed (answer FALSE) unless CanDestroyWhenEmpty says otherwise.
    virtual BOOL RemovePane(CWnd* pBar);
    // The tab of a window that is being destroyed goes; with no tab left the
    // pane closes (posted, not inside that window's destruction) or only
    // hides its tab window when it must not be destroyed empty.
    void RemoveGoingTab(CWnd* pWnd);
    void CloseWhenEmpty();
    // Shows or hides the pane's tab; the tabbed pane shows itself while any
    // tab is visible.
    virtual BOOL ShowPane(CWnd* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate);
    virtual CWnd* FindPaneByID(UINT uID);
    // The window of a tab, NULL out of range; bUnwrap looks inside a docking wrapper.
    virtual CWnd* GetTabPane(int nTab, BOOL bUnwrap = FALSE) const;
    virtual BOOL GetFirstVisibleTab(int& nTab) const;
    virtual void ApplyLoadedTabState(BOOL bRestoreOrder);
    virtual void SerializeTabWindow(CArchive& ar);
    // The tab count and the control id of every tab's window (storing only).
    virtual void WriteTabIDs(CArchive& ar);
    virtual void SetCaptionFollowsTab(BOOL bFollow = TRUE) { m_bCaptionFollowsTab = bFollow; }
    virtual BOOL IsCaptionFollowsTab() const { return m_bCaptionFollowsTab; }
    // Appends the docking pane of every tab (of exactly that class when one
    // is given); answers the number of tabs.
    virtual int GetPanes(CObList& lstPanes, CRuntimeClass* pRTCFilter = NULL) const;
    virtual void OnActivateTab(int /*nNewTab*/) {}

    // The tab ids in tab order, taken just before the stored state is applied.
    const CArray<UINT, UINT>& GetDefaultTabOrder() const { return m_arDefaultTabOrder; }
    void RefreshDefaultTabOrder();

    // ---- Overrides of the docking pane ----------------------------------------------------
    // The docking pane's part, then the auto-destroy flag (int32).
    void Serialize(CArchive& ar) override;
    // The pane's icon, else the active tab's.
    virtual HICON GetIcon(BOOL bBig);
    BOOL FloatControlBar(CRect rect, int nDockMethod = 0, bool bShow = true) override;
    void RecalcLayout() override;
    BOOL LoadState(LPCTSTR lpszProfileName = NULL, int nBarID = -1, UINT uiIndex = (UINT)-1) override;
    BOOL SaveState(LPCTSTR lpszProfileName = NULL, int nBarID = -1, UINT uiIndex = (UINT)-1) override;
    // Method 2 of a floating pane without a recent docked place of its own
    // sends the tabs home one by one (see the source).
    BOOL DockToTarget(CQelPBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod) override;
    // Every tab's pane remembers its tab place, then the pane's own place.
    void StoreRecentDockInfo() override;
    // The tab window draws its active tab with the pane's active caption.
    void OnChangeActiveState() override;
    // The active tab's pane (bActiveTabOnly) or the pane of every visible
    // tab becomes a tabbed document of the MDI frame; nothing in another
    // frame. A pane left with hidden tabs only hides.
    void MoveToTabbedDocuments(BOOL bActiveTabOnly = FALSE) override;
    BOOL IsAutoDestroy() const { return m_bAutoDestroy; }

    // ---- Auto-hide (CQelPBaseTabbedBarAutoHide.cpp) ----
    // The tabs go first, each on a toolbar of one group (first-in-group on
    // the first tab's, last-in-group on the last one's, active-in-group on
    // the active tab's); the pane itself follows only while tabs stayed.
    CQelPAutoHideToolBar* SetAutoHideMode(BOOL bMode, DWORD dwAlignment, CQelPAutoHideToolBar* pCurrAutoHideBar = NULL,
                                          BOOL bUseTimer = TRUE) override;
    void SetAutoDestroy(BOOL bAutoDestroy) { m_bAutoDestroy = bAutoDestroy; }
    // The pane's window is being destroyed (its tabs go with it).
    BOOL IsBeingDestroyed() const { return m_bBeingDestroyed; }

protected:
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnNcDestroy();
    afx_msg LRESULT OnChangeActiveTab(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL m_bAutoDestroy;                     // the object deletes itself after its window
    CQelPBaseTabWnd* m_pTabWnd;              // owned; created by the concrete class
    BOOL m_bCaptionFollowsTab;               // the window text follows the active tab's label
    BOOL m_bBeingDestroyed;                  // WM_DESTROY reached the pane
    CArray<UINT, UINT> m_arDefaultTabOrder;  // tab ids in tab order (see RefreshDefaultTabOrder)
};
