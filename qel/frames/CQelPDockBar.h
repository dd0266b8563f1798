// CQelPDockBar: the strip along one edge of a frame's client area on which
// fixed bars (toolbars, the menu bar, other control bars that are not
// resizable panes) are docked in rows (CQelPDockBarRow). The frame's dock
// manager creates one per edge; the dock bar stacks its rows from the frame
// edge inwards, grows and shrinks across its edge as rows are added, removed,
// shown, hidden or resized (its thickness is always the sum of its visible
// rows' thicknesses) and asks its frame to re-lay out the docking area
// whenever its own size changed. A right or bottom dock bar grows inwards:
// its outer edge stays at the frame edge.
//
// Dock methods: 1 by the mouse (the cursor picks the row), 2 back to the
// bar's recent place, 4 into a rectangle or the recent row (also while a
// layout is restored); any other value docks into a new row at the far end.
//
// The dock bar is created hidden as a zero-thickness strip and shown when
// the first bar docks. A dock bar deletes itself after WM_NCDESTROY (unless
// m_bAutoDelete was cleared: one that is not on the heap); it owns its rows,
// never its bars. A bar
// dragged off the dock bar floats in a mini frame (CQelPMiniFrameWnd) and
// leaves its row.
#pragma once
#include "CQelPBaseControlBar.h"

class CQelPControlBar;
class CQelPDockBarRow;

// The control ids of the four dock bars.
enum QelDockBarId : UINT {
    QelDockBarTop = 0xE81B,
    QelDockBarLeft = 0xE81C,
    QelDockBarRight = 0xE81D,
    QelDockBarBottom = 0xE81E,
};

class CQelPDockBar : public CQelPBaseControlBar {
    DECLARE_DYNCREATE(CQelPDockBar)
public:
    CQelPDockBar();
    ~CQelPDockBar() override;

    // The base bar's window creation (a dock bar made by hand, without rows).
    using CQelPBaseControlBar::CreateEx;

    // ---- Overridable operations ----------------------------------------------------------
    // A control bar of the dock bar is suspended (its context menus are
    // ignored while it is).
    virtual BOOL HasSuspendedBar() const;
    virtual CQelPDockBarRow* CreateRow(CQelPDockBar* pParentDockBar, int nOffset, int nHeight);
    // Docks a bar (already a child of this dock bar) by a dock method;
    // lpRect (screen) is the place asked for, or NULL.
    virtual void DockControlBar(CQelPControlBar* pBar, int nDockMethod, LPCRECT lpRect = NULL);
    // Docks pBar 10 pixels before pBarExisting in its row; FALSE when that
    // bar is on no row of this dock bar.
    virtual BOOL DockControlBarLeftOf(CQelPControlBar* pBar, CQelPControlBar* pBarExisting);
    virtual void RemoveControlBar(CQelPBaseControlBar* pBar);
    // An immediate drag step of a docked bar: it floats when the drag takes
    // it off the dock bar (the bar's GetDockStatusAtCursor), else it moves
    // along its row, or to a new or another row when the drag takes it
    // across. Answers TRUE when the bar left the dock bar.
    virtual BOOL MoveBarByOffset(CQelPControlBar* pBar, DWORD dwFlags, int dx, int dy);
    virtual void OnInsertRow(POSITION pos);
    virtual void OnRemoveRow(POSITION pos, BOOL bForce);
    // The row changes its thickness; the rows behind it follow. Answers the
    // change (0 for a hidden row).
    virtual int ResizeRow(CQelPDockBarRow* pRow, int nDelta);
    virtual void OnShowRow(POSITION pos, BOOL bShow);
    // A hook for derived dock bars: a row, its offset and thickness and a
    // flag. The dock bar itself does nothing here and calls it nowhere.
    virtual void OnRowHook(CQelPDockBarRow* /*pRow*/, int /*nOffset*/, int /*nThickness*/, BOOL /*bFlag*/) {}
    // Fits the rows to a new client rectangle (the frame's layout pass).
    virtual void RepositionBars(const CRect& rectNewClientArea);
    virtual void StoreFullSizeRects();
    virtual BOOL ShowControlBar(CQelPBaseControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate);
    // The first docked bar whose window contains the screen point.
    virtual CQelPBaseControlBar* ControlBarFromPoint(CPoint pt);
    // The frame re-lays out its docking area.
    virtual void AdjustDockingLayout();
    virtual UINT GetDockBarID() const { return m_nDockBarID; }
    // Moves the dock bar (rectangle in the parent's client coordinates).
    virtual BOOL MoveDockBar(const CWnd* pWndInsertAfter, const CRect& rect, UINT nFlags);
    virtual BOOL Create(DWORD dwAlignment, const RECT& rect, CFrameWnd* pParent, DWORD dwControlBarStyle = 0,
                        CCreateContext* pContext = NULL);
    virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwAlignment, const RECT& rect, CFrameWnd* pParent,
                          DWORD dwControlBarStyle = 0, CCreateContext* pContext = NULL);

    // ---- Overrides -----------------------------------------------------------------------
    // Takes fixed bars only (a resizable bar is a pane and is refused).
    BOOL CanAcceptBar(const CQelPBaseControlBar* pBar) const override;
    BOOL IsResizable() const override { return FALSE; }
    // A dock bar (an auto-hide one too) leaves WM_GETOBJECT to the system's object.
    BOOL AcceptsAccObject() override { return FALSE; }
    BOOL DocksAsPane() const override { return FALSE; }
    // The rows fit their bars; answers the window's size after that.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    // Every docked bar hears of the layout change.
    void OnRecalcLayoutNotice() override;

    // ---- Rows ------------------------------------------------------------------------------
    // A new row before pos (NULL: at the end); the dock bar grows by its thickness.
    CQelPDockBarRow* AddRow(POSITION posRow, int nHeight);
    // Shrinks the dock bar by a visible row, then deletes the row.
    void RemoveRow(CQelPDockBarRow* pRow);
    void ShowRow(CQelPDockBarRow* pRow, BOOL bShow, BOOL bAdjustLayout);
    // Makes the row nNewThickness thick; refuses (answers 0) below what its
    // bars need. Answers the change.
    virtual int ResizeRowTo(CQelPDockBarRow* pRow, int nNewThickness, BOOL bAdjustLayout = TRUE);
    // Moves the dock bar's inner edge by nOffset (its thickness changes).
    void ResizeDockBarByOffset(int nOffset, BOOL bAdjustLayout = TRUE);
    CQelPDockBarRow* FindRowByBar(const CQelPBaseControlBar* pBar) const;
    // The visible row under a screen point; bBefore tells whether the point
    // lies before the dock bar (above or left of it).
    CQelPDockBarRow* RowFromPoint(CPoint pt, BOOL& bBefore) const;
    CQelPDockBarRow* RowFromClientPoint(int x, int y) const;
    // The next visible row from pos (NULL: from the head or the tail); pos
    // is left on it.
    CQelPDockBarRow* GetNextVisibleRow(POSITION& pos, BOOL bForward) const;
    // The row's index in the row list; 0 for NULL or a row not in it.
    int GetRowIndex(const CQelPDockBarRow* pRow) const;
    // Exchanges two rows that are neighbours among the visible rows.
    void SwapRows(CQelPDockBarRow* pRowA, CQelPDockBarRow* pRowB);
    // The docked bar with a control id (a rebar's child with it).
    CQelPBaseControlBar* FindBarByID(UINT nID) const;

    const CObList& GetControlBars() const { return m_lstControlBars; }
    const CObList& GetRows() const { return m_lstDockBarRows; }
    // The thickness of the dock bar's window across its edge.
    int GetThickness() const;

    BOOL m_bAutoDelete;  // the object goes with its window (TRUE; cleared for one that is not on the heap)

protected:
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
    // The object goes with its window when m_bAutoDelete is set.
    void PostNcDestroy() override;

    // The position of a row in the row list; a row that is not there is an
    // internal error.
    POSITION RowPosition(const CQelPDockBarRow* pRow) const;

    CObList m_lstControlBars;  // the docked bars in docking order (not owned)
    CObList m_lstDockBarRows;  // the rows from the frame edge inwards (owned)
    UINT m_nDockBarID;         // the window's control id (QelDockBarId)
};
