// CQelPGridColumnsInfo: the grid's column table, one object embedded in every
// CQelPGridCtrl (GetColumnsInfo). It owns the column records and keeps the
// display order, the sort directions, the group columns and the sort
// priority; it works out the column widths (zoomed, or stretched to the data
// area's width), the columns' rectangles in the header and the column under
// a point.
//
// Columns are named by their column index (the place of the record in the
// table); a display position is a place among the visible columns as shown.
// An empty display order means that the visible columns are shown in index
// order. The sort map, the group list, the display order and the sort
// priority hold column indexes: InsertColumn and DeleteColumn renumber them.
//
// The table asks its owner grid for the zoom, the indents, the header area,
// the horizontal scroll position and the header button; without an owner
// those give 1, 0 or an empty rectangle. Accessors answer an index outside
// the table with: width 0, name NULL, image -1, alignment 0, not visible,
// text not hidden, single-line, text not cut, no filter edit, and fixed width
// (so a column outside the table can never be resized); setters answer FALSE
// and position queries -1.
//
// The printing of a header item is in CQelPGridColumnsInfoPrint.cpp
// (PrintColumn).
#pragma once
#include <afx.h>
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPGridColumnsItem.h"

class CQelPGridCtrl;

// Areas of a header hit (HitTestColumn).
enum QelGridColumnArea {
    QelGridColumnAreaItem = 0,      // the header item
    QelGridColumnAreaBorder = 1,    // its right border, within the tolerance
    QelGridColumnAreaButton = 2,    // its header button
    QelGridColumnAreaCheckBox = 3,  // the header check box (first displayed column)
};

class CQelPGridColumnsInfo : public CObject {
    // The header drag window switches the group-by box look on around its
    // own drawing of the dragged column.
    friend class CQelPHeaderItemDragWnd;

public:
    CQelPGridColumnsInfo();
    ~CQelPGridColumnsInfo() override;
    CQelPGridColumnsInfo(const CQelPGridColumnsInfo&) = delete;
    CQelPGridColumnsInfo& operator=(const CQelPGridColumnsInfo&) = delete;

    // ---- Virtual operations ----------------------------------------------------

    // The table is never archived: its state goes to the registry.
    void Serialize(CArchive& ar) override {}
    // Called after DeleteAllColumns, InsertColumn, DeleteColumn, MoveColumn,
    // SetColumnVisible and the grid's registry load; nothing here.
    virtual void OnColumnsChanged() {}

    // ---- Columns ---------------------------------------------------------------

    // Inserts a column at the index (appends when nPos is -1 or not below the
    // count); columns from that index on move up by one in every index the
    // table keeps. Answers the new column's index.
    int InsertColumn(int nPos, LPCTSTR lpszName, int nWidth, int iImage = -1, int nItemAlign = 0, int nHeaderAlign = 0,
                     BOOL bVisible = TRUE, BOOL bFixedWidth = FALSE, BOOL bMultiLineHeader = FALSE,
                     BOOL bOwnWidth = TRUE);
    // Deletes a column; the column leaves the sort map, the group list, the
    // display order and the sort priority, and the columns after it move down
    // by one in each. FALSE for an invalid index.
    BOOL DeleteColumn(int nColumn);
    // Deletes every column record and empties every collection.
    void DeleteAllColumns();
    int GetColumnCount(BOOL bVisibleOnly = FALSE) const;
    BOOL IsValidColumn(int nColumn) const { return nColumn >= 0 && nColumn < m_arrColumns.GetSize(); }
    // The column's record; NULL for an invalid index.
    CQelPGridColumnsItem* GetColumn(int nColumn) const;

    // ---- Display walk and positions --------------------------------------------

    // One step of a walk in display order; the cursor starts at 0. -1 when no
    // column is left.
    int GetNextColumn(int& nCursor) const;
    // Where a walk ends.
    int GetEndPos() const;
    int GetFirstVisibleColumn() const;
    int GetLastVisibleColumn() const;
    // Display position of a visible column; -1 otherwise.
    int GetColumnPos(int nColumn) const;
    // The column at a display position; -1 outside 0..visible count - 1.
    int GetColumnAtPos(int nPos) const;
    // Writes up to nCount visible columns (-1: the column count) in display
    // order; answers how many.
    int GetColumnOrderArray(int* pArray, int nCount = -1) const;
    // Moves a visible column to a display position; a position at or beyond
    // the visible count places it last. FALSE for a hidden or invalid column.
    BOOL MoveColumn(int nPos, int nColumn);
    BOOL IsColumnVisible(int nColumn) const;
    // Shows or hides a column (a shown column goes to the end of a display
    // order); FALSE for an invalid index.
    BOOL SetColumnVisible(int nColumn, BOOL bVisible);

    // ---- Widths ----------------------------------------------------------------

    // The owner's override when it gives one (0 or more), else the stored width.
    int GetColumnBaseWidth(int nColumn) const;
    // The width as shown: the stretched width in stretch mode, else the
    // zoomed width of a visible column (0 for a hidden one).
    int GetColumnWidth(int nColumn) const;
    // Takes a width as shown and stores it unzoomed (in stretch mode the
    // columns shown after it give or take the room).
    BOOL SetColumnWidth(int nColumn, int nWidth);
    // The least width of a resizable column: the owner's base height.
    int GetMinColumnWidth(int nColumn) const;
    BOOL IsColumnFixedWidth(int nColumn) const;
    BOOL CanResizeColumn(int nColumn) const { return !IsColumnFixedWidth(nColumn); }
    // Limits of an interactive resize in stretch mode.
    BOOL GetStretchWidthRange(int nColumn, int& nMinWidth, int& nMaxWidth) const;
    // Clamps a width the user drags to.
    BOOL CheckColumnWidth(int nColumn, int& nWidth) const;
    // Computes the total width and, in stretch mode, each column's width for
    // the available width; only the columns shown after nFromColumn stretch
    // (-1: all of them).
    void RecalcLayout(int nAvailableWidth, int nFromColumn = -1);
    void RecalcFrozenWidth();
    // A valid column whose display position is below the frozen count.
    BOOL IsColumnFrozen(int nColumn) const;
    int GetTotalWidth() const { return m_nTotalWidth; }
    int GetFrozenWidth() const { return m_nFrozenWidth; }

    // ---- Column attributes -------------------------------------------------------

    LPCTSTR GetColumnName(int nColumn) const;
    int GetColumnImage(int nColumn) const;
    BOOL IsColumnTextHidden(int nColumn) const;
    int GetColumnItemAlign(int nColumn) const;
    int GetHeaderAlign(int nColumn) const;
    BOOL IsHeaderMultiLine(int nColumn) const;
    BOOL IsHeaderTextCut(int nColumn) const;
    BOOL SetHeaderTextCut(int nColumn, BOOL bCut);
    CWnd* GetFilterEdit(int nColumn) const;

    // ---- Sort directions and groups ------------------------------------------------

    // 1 ascending, -1 descending, 0 not sorted.
    int GetSortState(int nColumn) const;
    // Sorts by the column (alone unless bAdd with multiple sort on). FALSE,
    // and nothing changed, for an invalid index.
    BOOL SetSortColumn(int nColumn, BOOL bAscending = TRUE, BOOL bAdd = FALSE);
    BOOL RemoveSortColumn(int nColumn);
    int GetSortColumnCount() const;
    // The one sorted column; -1 with multiple sort on or none sorted.
    int GetSortColumn() const;
    // The keys of sorting and grouping: the group columns, then the sorted
    // columns by priority, display order and index. Answers how many.
    int GetSortColumnsArray(int* pKeys, int nCount = -1) const;
    int GetGroupColumnCount() const { return (int)m_lstGroupingColumns.GetCount(); }
    int GetGroupColumn(int nPos) const;
    int GetGroupColumnPos(int nColumn) const;
    BOOL IsGroupColumn(int nColumn) const { return GetGroupColumnPos(nColumn) >= 0; }
    // Inserts a group column before the entry at nPos (appends at nPos =
    // count); an earlier entry of the column goes. -1, and nothing changed,
    // for an invalid column or a position with no entry.
    int InsertGroupColumn(int nPos, int nColumn);
    BOOL RemoveGroupColumn(int nColumn);
    // The sort priority (the registry state of the columns fills it).
    void SetSortPriority(const CArray<int, int>& arrPriority) { m_arrSortPriority.Copy(arrPriority); }

    // ---- Header geometry and state -------------------------------------------------

    // The column's header rectangle in client coordinates; a column index at
    // or above the count gives the free space right of the last column.
    void GetColumnRect(int nColumn, CRect& rect) const;
    // The column under a client point of the header, -1 when none; the area
    // (QelGridColumnArea) is written when asked.
    int HitTestColumn(int x, int y, BOOL bDividerOnly = FALSE, int nTolerance = 0, int* pnArea = NULL) const;
    void SetHeaderCheckState(int nState);
    int GetHeaderCheckState() const { return m_nHeaderCheckState; }
    int GetHighlightedColumn() const { return m_nHighlightedItem; }
    void SetHighlightedColumn(int nColumn) { m_nHighlightedItem = nColumn; }
    int GetHighlightedButtonColumn() const { return m_nHighlightedItemBtn; }
    void SetHighlightedButtonColumn(int nColumn) { m_nHighlightedItemBtn = nColumn; }
    void SetOwner(CQelPGridCtrl* pOwner) { m_pWndList = pOwner; }
    CQelPGridCtrl* GetOwnerGrid() const { return m_pWndList; }
    // The header cell drawing drew the classic 3-D border (the pressed look
    // of a tracked column is then left to that border).
    void SetBorderDrawn(BOOL bDrawn) { m_bDrawingBorder = bDrawn; }

    // ---- Drawing (CQelPGridColumnsInfoPaint.cpp) ---------------------------------------

    // Draws one header item (or, for nColumn = the column count, the free
    // header space right of the last column): the cell through the grid, the
    // header check box, the column image, the menu button or sort arrow and
    // the name through the grid's text drawer; group-by box items draw their
    // cell through the look.
    virtual void DrawColumn(CDC* pDC, int nColumn, CRect rect, int nTextMargin, int nArrowMargin, BOOL bIsPrinting,
                            BOOL bNoSortArrow, BOOL bIsGroupByBox);
    // A header item on paper (CQelPGridColumnsInfoPrint.cpp): the name in the
    // print text colour, the sort glyph, and the item's left edge in the
    // current pen; all clipped to rectClip.
    virtual void PrintColumn(CDC* pDC, int nColumn, CRect rectItem, CRect rectClip);
    // The column's name when its header text was cut at the last drawing.
    virtual BOOL GetColumnToolTip(int nColumn, int x, int y, CString& strText);

    // ---- Owner-facing settings (each lays the grid out again) ---------------------

    void EnableHeaderCheckBox(BOOL bEnable = TRUE);
    BOOL IsHeaderCheckBoxEnabled() const { return m_bHeaderCheckBox; }
    void EnableAutoSize(BOOL bEnable = TRUE);
    BOOL IsAutoSize() const { return m_bAutoSize; }
    // Several sorted columns at once (the next SetSortColumn of a single
    // column removes the others).
    void EnableMultipleSort(BOOL bEnable = TRUE);
    BOOL IsMultipleSort() const { return m_bMultipleSort; }
    // The first nCount displayed columns do not scroll horizontally (0 or
    // less: none).
    void SetFrozenColumns(int nCount);
    int GetFrozenColumns() const { return m_nFreezeColumns; }

    // ---- Filter-bar edits and the registry state (CQelPGridColumnsInfoState.cpp) -------

    // Gives the column its filter-bar edit (the table owns it; NULL destroys
    // and deletes the one it had). FALSE for an invalid index.
    BOOL SetFilterEdit(int nColumn, CWnd* pEdit);
    // The collections the grid's registry state writes and reads.
    const CArray<int, int>& GetColumnOrder() const { return m_arrColumnOrder; }
    const CArray<int, int>& GetSortPriority() const { return m_arrSortPriority; }
    const CList<int, int>& GetGroupColumns() const { return m_lstGroupingColumns; }
    const CMap<int, int, int, int>& GetSortColumns() const { return m_mapSortColumn; }
    // Takes a state read back whole: per column index its visibility and
    // stored width, then the display order, sort priority, group list and
    // sort directions. The caller checked every entry (CQelPGridCtrl::LoadState).
    void SetState(const CArray<int, int>& arrVisible, const CArray<int, int>& arrWidths,
                  const CArray<int, int>& arrOrder, const CArray<int, int>& arrPriority,
                  const CList<int, int>& lstGroups, const CMap<int, int, int, int>& mapSort);

protected:
    // The owner's zoom (1 without an owner) and zoomed length (rounded up).
    double Zoom() const;
    int Zoomed(int nValue) const;
    // The owner's groups indent plus its extra left offset (0 without an owner).
    int Indent() const;
    // The width RecalcLayout counts for a column: stored or base width.
    int NaturalWidth(const CQelPGridColumnsItem* pColumn, int nColumn) const;
    // Renumbers every kept index: indexes at or above nFrom move by nDelta
    // (a deleted column's entries are removed first).
    void ShiftColumnIndexes(int nFrom, int nDelta);
    // Lays the owner grid out again when it has a window.
    void AdjustOwnerLayout();

    // ---- Fields, in declared order -----------------------------------------
    CArray<CQelPGridColumnsItem*, CQelPGridColumnsItem*> m_arrColumns;  // the records (owned)
    CMap<int, int, int, int> m_mapSortColumn;                           // column -> 1 ascending, -1 descending
    CList<int, int> m_lstGroupingColumns;                               // group columns, outermost first
    CArray<int, int> m_arrColumnOrder;                                  // visible columns as shown; empty: index order
    CArray<int, int> m_arrSortPriority;  // sorted columns in key order (the registry state fills it)
    BOOL m_bHeaderCheckBox;              // a check box left of the first displayed header item
    int m_nHeaderCheckState;             // its state
    BOOL m_bAutoSize;                    // columns stretched to the data area's width
    int m_nTotalWidth;                   // computed: all columns with the indents
    BOOL m_bMultipleSort;                // several columns may carry a direction
    int m_nFreezeColumns;                // frozen displayed columns; 0 or less: none
    int m_nFrozenWidth;                  // computed: width of the frozen columns with the indents
    BOOL m_bGroupByBoxLook;  // group-by box items show image and header alignment (on only while the drag window draws)
    int m_nHighlightedItem;  // header item under the mouse; -1: none
    int m_nHighlightedItemBtn;  // column whose header button is under the mouse
    CQelPGridCtrl* m_pWndList;  // the owner grid
    BOOL m_bDrawingBorder;      // the header cell drawing drew the classic 3-D border
};
