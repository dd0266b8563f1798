// CQelPMultiMiniFrameWnd: the floating frame that holds several docking
// panes at once (panes with bar style 0x40). Its own bar container manager
// lays the panes out in its client area as a dock site would, without a
// default slider: panes dock next to each other inside it, a whole frame
// merges into another one, and the group docks back to the main frame. The
// caption shows the one visible pane's title (that pane then hides its own
// caption) or, with several visible panes, the application's name.
//
// A pane of the frame takes others beside it or as tabs; a tab sent home goes
// back through the frame. ConvertToTabbedDocument makes every visible pane a
// tabbed document of the MDI frame.
//
// A pane that floated in this frame goes back into it (AddRecentControlBar):
// into the node it left, or as a tab of the tabbed pane it was a tab of here
// (StoreRecentTabInfo records that pane's node). A frame left by its last
// pane therefore stays, hidden, while some pane's recent place names one of
// its nodes, and goes when the last such record lets go (or with its owner).
// A saved layout holds only frames that hold a bar. A loaded frame applies
// its layout itself (ApplyLoadedState): its tabbed panes take their saved
// tabs back, its other panes leave where they are and come into it.
#pragma once
#include "CQelPBarContainerManager.h"
#include "CQelPMiniFrameWnd.h"

class CQelPBaseTabbedBar;

class CQelPMultiMiniFrameWnd : public CQelPMiniFrameWnd {
    DECLARE_SERIAL(CQelPMultiMiniFrameWnd)
public:
    CQelPMultiMiniFrameWnd();
    ~CQelPMultiMiniFrameWnd() override;

    BOOL CanBeDockedToBar(const CQelPDockingControlBar* pTarget) const override;
    BOOL CanBeAttached() const override;
    void AddControlBar(CQelPBaseControlBar* pBar) override;
    void RemoveControlBar(CQelPBaseControlBar* pBar, BOOL bDestroy = FALSE, BOOL bNoDelayedDestroy = FALSE) override;
    void ReplaceControlBar(CQelPBaseControlBar* pBarOrg, CQelPBaseControlBar* pBarReplaceWith) override;
    // One visible pane hides its caption; several show theirs.
    virtual void UpdateGrippers();
    BOOL SetPreDockState(int nState, CQelPBaseControlBar* pTarget, int nDockMethod = 1) override;
    void DockToRecentPos() override;
    int HasBar() const override;
    int IsBarVisible() const override;
    CQelPBaseControlBar* GetControlBar() const override;
    CQelPBaseControlBar* GetFirstVisibleBar() const override;
    CString GetCaptionText() override;
    void CalcExpectedDockedRect(CWnd* pWndToDock, CPoint ptMouse, CRect& rectResult, BOOL& bDrawTab,
                                CQelPDockingControlBar** ppTargetBar) override;
    CQelPBaseControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bCheckVisible) override;
    void AdjustLayout() override;
    void OnBarRecalcLayout() override {}
    BOOL SaveState(LPCTSTR lpszProfileName = NULL, UINT uiID = (UINT)-1) override;
    BOOL LoadState(LPCTSTR lpszProfileName = NULL, UINT uiID = (UINT)-1) override;
    void ApplyLoadedState(CQelPDockManager* pDockManager) override;
    virtual void StoreRecentDockInfo(CQelPDockingControlBar* pBar);
    // The pane (a tab of pTabbedBar, a pane of this frame) records the node
    // that holds the tabbed pane, with the tabbed pane.
    virtual void StoreRecentTabInfo(CQelPDockingControlBar* pBar, CQelPDockingControlBar* pTabbedBar);
    virtual void ShowControlBar(CQelPDockingControlBar* pBar, BOOL bShow);
    void RemoveNonValidBars() override;
    void OnSetRollUpTimer() override;
    void OnKillRollUpTimer() override;
    virtual void RefreshPaneFrames();
    void ConvertToTabbedDocument() override;
    virtual BOOL ClearMaximizedPanes();
    void StoreRecentRect() override;
    void HideMiniFrame() override;
    CQelPDockingControlBar* DockControlBarStandard(BOOL& bWasDocked) override;
    // Merges another multi-pane frame into this one; FALSE when merged.
    virtual BOOL DockFrame(CQelPMultiMiniFrameWnd* pDockedFrame, int nDockMethod);
    // Takes a pane dropped onto this frame; FALSE when taken.
    virtual BOOL DockBarAtCursor(CQelPDockingControlBar* pBar);
    // Takes a pane back into the node it floated in last, else into the
    // tabbed pane it was a tab of here; TRUE when taken.
    virtual BOOL AddRecentControlBar(CQelPDockingControlBar* pBar);
    virtual BOOL DockBarToRecentPos(CQelPDockingControlBar* pBar);
    virtual BOOL RegisterBar(CQelPDockingControlBar* pBar);

    CQelPBarContainerManager& GetContainerManager() { return m_barContainerManager; }
    // Base part, then the container manager's part.
    void Serialize(CArchive& ar) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg LRESULT OnCheckEmptyMiniFrame(WPARAM wParam, LPARAM lParam);
    // The mini frame's handling, the descendants told with lParam 0.
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

public:
    // The pane that had the focus last; the frame gives it the focus back.
    void SetLastFocusedBar(HWND hwndBar) { m_hWndLastFocused = hwndBar; }
    HWND GetLastFocusedBar() const { return m_hWndLastFocused; }

protected:
    // The pane takes its place at a node of this frame's tree; alone in the
    // frame, with bFitAlone, the frame takes its recent floating rectangle.
    void AddBarAtRecentNode(CQelPDockingControlBar* pBar, CQelPBarContainer* pNode, BOOL bFitAlone);
    // The handles of the visible panes.
    void CollectVisibleBars(CList<HWND, HWND>& lstBars) const;
    // After loading: the panes whose ids the tabbed pane's node saved come
    // back to it as tabs, from wherever they are now.
    void TakeBackSavedTabs(CQelPDockManager* pDockManager, CQelPBaseTabbedBar* pTabbed);
    // Before the group docks at an edge of the frame: its tree is laid out
    // in the strip of the dock area (inner, or outer with bOuter) it takes.
    void FitTreeToDockArea(CQelPDockManager& manager, DWORD dwAlignment, BOOL bOuter);
    BOOL AnyVisiblePaneRollsUp() const;

    CQelPBarContainerManager m_barContainerManager;
    HWND m_hWndLastFocused;
};
