// CQelPAutoHideToolBar: the small control bar on an auto-hide strip
// (CQelPAutoHideDockBar) that carries the button of one auto-hidden pane
// (several when a program adds more). It sizes itself to its buttons, paints
// them, highlights the one under the mouse and, after the hover delay over
// the button of a hidden pane, slides that pane out; a click slides it out or
// in when the dock manager slides on click, and gives the pane the focus.
//
// Toolbars of panes that were tabbed together form a group on their row: the
// first has the first-in-group flag, the last the last-in-group flag, and
// one of them is active in the group at a time.
//
// The dock manager creates a toolbar for a pane that enters auto-hide mode;
// the toolbar owns its buttons; when its last button goes it leaves its strip
// and destroys its window, and the window's destruction deletes the object.
#pragma once
#include "CQelPControlBar.h"

class CQelPAutoHideButton;
class CQelPDockingControlBar;

class CQelPAutoHideToolBar : public CQelPControlBar {
    DECLARE_DYNCREATE(CQelPAutoHideToolBar)
public:
    CQelPAutoHideToolBar();
    ~CQelPAutoHideToolBar() override;

    // A new button of m_pButtonClass for the pane; NULL when that is no
    // auto-hide button, the pane no docking pane, or Create fails.
    CQelPAutoHideButton* AddButton(CWnd* pWndToHide, DWORD dwAlignment);
    // Removes and deletes the pane's button; the last one takes the toolbar
    // off its strip and destroys it (do not touch the object afterwards).
    // FALSE when the pane has no button here.
    BOOL RemoveAutoHideWindow(CQelPDockingControlBar* pAutoHideWnd);
    BOOL RemoveButton(CQelPDockingControlBar* pAutoHideWnd) { return RemoveAutoHideWindow(pAutoHideWnd); }
    // Shows or hides the pane's button, then the toolbar follows its buttons.
    BOOL ShowAutoHideWindow(CQelPDockingControlBar* pAutoHideWnd, BOOL bShow, BOOL bDelay);
    BOOL ShowPaneButton(CQelPDockingControlBar* pAutoHideWnd, BOOL bShow) {
        return ShowAutoHideWindow(pAutoHideWnd, bShow, FALSE);
    }
    // Hidden by its dock bar without a visible button, shown again with one.
    void UpdateVisibility();
    // Every button's pane leaves auto-hide mode (NULL: to its place, else as
    // a tab of pFirstBarInGroup).
    void RestorePanes(CQelPDockingControlBar* pFirstBarInGroup);

    CQelPAutoHideButton* FindButton(CQelPDockingControlBar* pAutoHideWnd) const;
    // The first visible button whose rectangle holds the client point.
    CQelPAutoHideButton* ButtonFromPoint(CPoint pt) const;
    CQelPDockingControlBar* GetFirstPane() const;
    int GetVisibleButtonCount() const;
    const CObList& GetButtons() const { return m_lstAutoHideButtons; }
    CQelPAutoHideButton* GetHighlightedButton() const { return m_pHighlightedButton; }
    BOOL IsHoverPending() const { return m_bReadyToDisplayAHWnd; }
    UINT_PTR GetHoverTimer() const { return m_nDisplayAHWndTimerID; }

    // ---- Overrides -------------------------------------------------------------------
    CSize CalcSize(int nLength, DWORD dwMode) override;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void DoPaint(CDC* pDC) override;
    // Stores the flag; TRUE makes every other bar of the group inactive and
    // re-lays out the strip.
    void SetActiveInGroup(BOOL bActive) override;
    BOOL OnShowControlBarMenu(CPoint) override { return FALSE; }
    BOOL AllowsListing() const override { return FALSE; }
    BOOL IsResizable() const override { return FALSE; }
    BOOL CanFloat() const override { return FALSE; }

    // Milliseconds the mouse rests on a hidden pane's button before it slides out: 400.
    static int m_nHoverDelay;
    // The class of the buttons AddButton makes (CQelPAutoHideButton).
    static CRuntimeClass* m_pButtonClass;

    static constexpr UINT_PTR HoverTimerId = 1;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnNcDestroy();
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void KillHoverTimer();
    // Moves the highlight to the button (NULL: none) and repaints.
    void SetHighlightedButton(CQelPAutoHideButton* pButton);

    CObList m_lstAutoHideButtons;               // owned buttons
    CQelPAutoHideButton* m_pHighlightedButton;  // under the mouse, NULL none
    BOOL m_bReadyToDisplayAHWnd;                // the hover timer runs for a hidden pane's button
    UINT_PTR m_nDisplayAHWndTimerID;            // SetTimer's answer, 0 when none
    BOOL m_bResetSizes;                         // the next CalcSize ignores the row's thickness
    BOOL m_bTracked;                            // mouse-leave tracking runs
};
