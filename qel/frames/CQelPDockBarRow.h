// CQelPDockBarRow: one row of fixed bars on a dock bar: a band across the dock
// bar's full length whose thickness is that of its thickest bar. It places its
// bars one after another along the row, keeps them from overlapping, shrinks
// them when the row is too short and lets them grow back when room returns,
// moves a dragged bar along the row (pushing, pulling back and swapping its
// neighbours) and keeps its thickness and visibility in step with its bars.
//
// Terms: the row is horizontal on a top or bottom dock bar (bars along x),
// vertical otherwise. "Along" and "length" are that axis, "across" and
// "thickness" the other. A counted bar is a visible bar, or any bar while the
// ignore-visibility flag is set. Rectangles are screen coordinates unless
// said otherwise; bars are moved in the dock bar's client coordinates.
// Every bar has a full-size ("home") rectangle (CQelPControlBar::
// StoreFullSizeRect) and a planned rectangle that the refitting pass fills
// before it moves the windows.
//
// Rows are created, stacked, shown, hidden and deleted by their dock bar.
// Auto-hide strips arrange their row spaced apart (ArrangeBars) and read the
// groups of its bars (GetGroupBars); both are in CQelPDockBarRowAutoHide.cpp.
#pragma once
#include <afxwin.h>

class CQelPControlBar;
class CQelPDockBar;

class CQelPDockBarRow : public CObject {
    DECLARE_DYNAMIC(CQelPDockBarRow)
public:
    CQelPDockBarRow(CQelPDockBar* pParentDockBar, int nOffset, int nHeight);
    ~CQelPDockBarRow() override;

    virtual BOOL Create() { return TRUE; }
    // The row rectangle (screen) deflated along the row by each counted bar's
    // length on both sides.
    virtual void GetAvailableRect(CRect& rect) const;
    // The number of counted bars.
    virtual int GetVisibleCount() const;
    // A hidden row: (32767, 0) horizontal, (0, 32767) vertical. Otherwise the
    // counted bars' sizes summed along the row, their maximum across (plus
    // the extra space when not 0).
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // Places the bar in the row: at the rectangle's start when one is given,
    // else at the row's start or (bAddLast) behind the last bar.
    virtual void AddControlBar(CQelPControlBar* pBar, int nDockMethod, LPCRECT lpRect = NULL, BOOL bAddLast = FALSE);
    // Places a bar dragged in from another row: under the cursor for method 1.
    virtual void AddControlBarFromRow(CQelPControlBar* pBar, int nDockMethod);
    // Takes the bar out; the last bar's removal deletes the row.
    virtual void RemoveControlBar(CQelPControlBar* pBar);
    // (CQelPDockBarRowAutoHide.cpp) The counted bars one after another from
    // the row start + nStart, nSpacing apart; a bar that does not start a
    // group touches the bar before it. Auto-hide strips arrange this way.
    virtual void ArrangeBars(int nStart, int nSpacing);
    // A row's own state of one of its bars; FALSE here.
    virtual BOOL QueryBarState(CQelPControlBar* /*pBar*/) { return FALSE; }
    // The thickness grows by nOffset; every bar re-lays out. Answers nOffset.
    virtual int Resize(int nOffset);
    // Moves the row (and its bars) across the dock bar.
    virtual void Move(int nOffset);
    // Arranges the bars after a change of pBar (or of the row with NULL).
    virtual void FitBars(CQelPControlBar* pBar);
    // The dock bar took a new rectangle (its client coordinates); nSizingEdge
    // is a WMSZ_ code or -1.
    virtual void OnResizeDockBar(const CRect& rectNew, int nSizingEdge, BOOL bIncrease, int nAmount);
    virtual BOOL IsEmpty() const { return m_lstControlBars.IsEmpty(); }
    // The row is visible when one of its bars is.
    virtual void UpdateVisibleState(BOOL bDelay);
    virtual void ShowDockBarRow(BOOL bShow, BOOL bDelay);
    virtual BOOL ReplaceControlBar(CQelPControlBar* pBarOld, CQelPControlBar* pBarNew);
    virtual BOOL ShowControlBar(CQelPControlBar* pBar, BOOL bShow, BOOL bDelay);
    virtual void OnBarResized(CQelPControlBar* /*pBar*/) {}
    virtual BOOL IsVisible() const { return m_bVisible; }
    // The row's length less the counted bars' lengths (window or full-size
    // rectangles); negative when they do not fit.
    virtual int GetAvailableLength(BOOL bUseFullSize) const;
    // A bar of the row (counted or not) wants a row of its own.
    virtual BOOL HasExclusiveBar() const;
    virtual void InsertBarSorted(CQelPControlBar* pBar);

    // Drags a bar along the row by the along component of (dx, dy); bSwap
    // lets it jump over a neighbour.
    void MoveControlBar(CQelPControlBar* pBar, int dx, int dy, BOOL bSwap);
    // Moves the bar back inside the rectangle's along span.
    void KeepBarInRect(CQelPControlBar* pBar, const CRect& rect);
    // The bars grow back (or shrink) to use the row's room.
    int StretchBarsToFit();
    // Fits the bars to the row through planned rectangles, then moves them.
    void RefitBarsToRow();
    // bRestore: bars return to their full-size along span; otherwise they
    // record their current full-size rectangle. pBarExclude is left alone.
    void UpdateFullSizeRects(BOOL bRestore, CQelPControlBar* pBarExclude = NULL);
    // The thickness of the thickest bar (counted only, or all).
    int CalcRowThickness(BOOL bCountedOnly) const;
    void RedrawBars();

    // ---- Auto-hide strips (CQelPDockBarRowAutoHide.cpp) ----
    // The bar's group: from the nearest preceding first-in-group bar up to
    // the next last-in-group bar, appended to lst. Answers the position of
    // the last bar added, NULL when none (no group start before the bar, or
    // the bar is not in the row).
    POSITION GetGroupBars(CQelPControlBar* pBar, CObList& lst);

    int GetRowHeight() const { return m_nRowHeight; }
    int GetRowOffset() const { return m_nRowOffset; }
    DWORD GetRowAlignment() const { return m_dwRowAlignment; }
    BOOL IsHorizontal() const { return (m_dwRowAlignment & 0xA000) != 0; }
    CQelPDockBar* GetDockBar() const { return m_pParentDockBar; }
    // The dock bar's window rectangle with the cross-axis span of the row
    // (screen coordinates).
    CRect GetRowRect() const;
    // The row rectangle in the dock bar's client coordinates, its cross-axis
    // span starting at 0 (only its along-axis span is meant).
    CRect GetRowClientRect() const;
    CObList& GetControlBars() { return m_lstControlBars; }
    // The along-axis end of the list's last bar (dock bar client); 0 when empty.
    int GetLastBarEnd() const;
    CQelPControlBar* GetFirstVisibleBar(BOOL bFromHead) const;
    // How far the bar (NULL: the first or the last) sticks out of the row.
    int GetOverhang(CQelPControlBar* pBar, BOOL bAtStart) const;
    // How far the bar may move: positive forward, negative backward; FALSE
    // when there is no room in the direction.
    BOOL GetMoveLimit(CQelPControlBar* pBar, BOOL bForward, int& nLimit) const;

    BOOL m_bIgnoreVisibility;  // hidden bars count as visible (while a bar docks next to another)
    int m_nExtraSpace;         // added to the thickness of a non-empty row
    int m_nFarSide;            // 1: the extra space lies before the bars across the row

protected:
    BOOL IsCounted(CQelPControlBar* pBar) const;
    // The next counted bar from pos in a direction (pos moves to it).
    CQelPControlBar* NextCounted(POSITION& pos, BOOL bForward) const;
    // The along span of a rectangle.
    int Start(const CRect& rect) const { return IsHorizontal() ? rect.left : rect.top; }
    int End(const CRect& rect) const { return IsHorizontal() ? rect.right : rect.bottom; }
    int Length(const CRect& rect) const { return IsHorizontal() ? rect.Width() : rect.Height(); }
    int Thickness(const CRect& rect) const { return IsHorizontal() ? rect.Height() : rect.Width(); }
    void OffsetAlong(CRect& rect, int nAmount) const;
    CRect BarRect(CQelPControlBar* pBar) const;
    // Moves a bar's window to a screen rectangle.
    void PlaceBar(CQelPControlBar* pBar, const CRect& rectScreen) const;

    // Basic moves of windows.
    void OffsetBar(CQelPControlBar* pBar, int nAmount);
    void SetBarAlongRect(CQelPControlBar* pBar, const CRect& rect);
    // Shifts and overlap fixes act on the windows, or with bPlanned on the
    // planned rectangles of the planning pass.
    CRect RectOf(CQelPControlBar* pBar, BOOL bPlanned) const;
    void MoveAlong(CQelPControlBar* pBar, int nAmount, BOOL bPlanned);
    void ShiftBars(CQelPControlBar* pBar, int nAmount, BOOL bForward, BOOL bPlanned = FALSE);
    void ResolveOverlaps(CQelPControlBar* pBar, BOOL bForward, BOOL bPlanned = FALSE);
    void PullBarsBack(CQelPControlBar* pDragged, int nDelta, BOOL bForward);
    void MoveInRow(const CRect& rectNew, CQelPControlBar* pBar, BOOL bForward, int nDelta, BOOL bSwap);
    void ShrinkCascade(int nDeficit, BOOL bPlanned);

    // The planning pass: the same moves on the planned rectangles.
    void CopyWindowRectsToPlanned();
    int GetPlannedAvailableLength() const;
    int GetPlannedOverhang(CQelPControlBar* pBar, BOOL bAtStart) const;
    int StretchPlannedBar(CQelPControlBar* pBar, int nDelta);
    void FitBarsPlanned();
    void ApplyPlannedRects();

    // The shared body of FitBars on windows (bPlanned FALSE) or plans.
    void FitBarsImpl(CQelPControlBar* pBar, BOOL bPlanned);

    BOOL m_bVisible;                 // the row's visible state
    int m_nRowHeight;                // thickness across the dock bar, pixels
    int m_nRowOffset;                // distance from the dock bar's start across the edge
    CObList m_lstControlBars;        // the bars of the row, ordered along it (not owned)
    DWORD m_dwRowAlignment;          // the dock bar's alignment at creation
    CQelPDockBar* m_pParentDockBar;  // the owning dock bar
};
