// CQelPGridCtrl: the grid control window of the library: rows of items
// (cells) under a header of columns, with an optional row header at the
// left, a group-by box above the header, a filter bar under the header and
// a vertical and a horizontal library scroll bar (child windows 2 and 3).
//
// Rows (CQelPGridRow) hold one item (CQelPGridItem) per column of the column
// table (CQelPGridColumnsInfo). The grid owns every row of its row list; a
// row's id is its place among the rows as the last layout placed them (hidden
// rows included), so ids are 0, 1, 2, ... in display order after every
// layout and a caller that keeps ids across an insertion or removal fetches
// them again after the next layout. While no row changed since the last
// layout, GetRow answers from an index of the placed rows.
//
// Row operations with recalc set post QelM_GRID_ADJUST_LAYOUT (0, 0) to the
// grid itself, once until it is handled, so that a batch of additions is
// laid out once; the other notifications go to the owner window, else to the
// parent (GetOwner).
//
// Virtual mode: the grid holds no rows of its own but a row count; it makes a
// row (one item per column) the first time the row is needed, asking the row
// data callback or, without one, the owner (WM_NOTIFY, code LVN_GETDISPINFOW,
// a QelP_GRID_VIRTUAL_DATA record per request) for the row and each item, and
// keeps it in a page cache of at most five pages of 150 rows
// (CQelPGridCache), so that a million rows cost what a screenful costs. Row
// ids are row indexes; rows are placed at data top - 1 + index x row height -
// vertical position, and the vertical position is always a whole number of
// rows.
//
// Sources: CQelPGridCtrl.cpp (construction, creation, rows, columns,
// factories), CQelPGridCtrlLayout.cpp (areas, layout, scrolling, wheel,
// zoom, fonts), CQelPGridCtrlVirtual.cpp (virtual mode and its row
// geometry), CQelPGridCtrlColors.cpp (the colour set, its brushes and pens,
// the colours of data bars and colour scales, the window border, the
// palette calls of a colour item),
// CQelPGridCtrlPaint.cpp (the paint pass, header cells, text drawer, check
// boxes), CQelPGridCtrlSort.cpp (sort and group state, comparisons, the
// rebuild of the display list with its group rows), CQelPGridCtrlSelect.cpp
// (the selection model and its notifications), CQelPGridCtrlNotify.cpp
// (the owner's notifications of clicks and of the column chooser),
// CQelPGridCtrlEdit.cpp (the in-place editing lifecycle),
// CQelPGridCtrlMouse.cpp (hit testing, clicks, drag selection, the click
// and auto-scroll timers, hot header items, cursors), CQelPGridCtrlHeader.cpp
// (header presses and drags, the group-by box as a drop target, column
// resize lines), CQelPGridCtrlKeys.cpp (keys, edit keys, pre-translation),
// CQelPGridCtrlFocus.cpp (focus, settings, the editor's colours, header and
// in-place tips), CQelPGridCtrlFilter.cpp (the filter bar, the column filter
// and the distinct values of a column), CQelPGridCtrlAccess.cpp (the grid as
// an accessible table and its focus event), CQelPGridCtrlState.cpp (the
// columns' state in the registry).
//
// The virtual operations the grid introduces are declared together, in
// their slot order, at the head of the class; the other members are grouped
// by the source file that holds them.
//
// What the grid carries now: its options and state fields, creation and
// destruction, the row and column operations, the factories, the layout with
// scrolling, the mouse wheel and zoom, the fonts, virtual mode with its
// cache, painting (WM_PAINT and WM_PRINTCLIENT draw every area, WM_PRINT
// adds the border and the scroll-bar strips; the
// selection frame is drawn around the one range the selection holds, widened
// to a merged block at its corners),
// sorting and grouping, the selection model (ranges grow over merged
// blocks), the owner's
// notifications, the in-place editing lifecycle (start, end, reasons,
// value taken or refused), the mouse, the keys, header presses and drags
// (click, move, group, ungroup, hide) with column resizing, the floating
// image of a dragged header item, its drop marker and the column chooser
// (CQelPGridCtrlChooser.cpp), the editors' own notifications
// (CQelPGridCtrlEditorNotify.cpp), focus and tips, the HTML and text exports
// (CQelPGridCtrlExport.cpp) and their clipboard blocks
// (CQelPGridCtrlClipboard.cpp), the search (CQelPGridCtrlFind.cpp), the
// filter bar with its edits and clear button, the column filter's callback
// and value records with the value filter's drop-down (a header menu button
// opens it, CQelPGridFilterPopupMenu), the columns' and the chooser's
// registry state, the grid's own accessibility answers with the records rows
// and cells fill (rows and cells answer as accessible objects of their own),
// and printing (fonts, margins, pages and their columns, and the drawing of
// the pages).
// Merged blocks (CQelPGridCtrlMerge.cpp: MergeRange, the block queues of
// layout and painting; the exports write colspan and rowspan), copy, cut and
// paste in the grid's own clipboard format through the transfer object
// (CQelPGridSerializeManager, CQelPGridCtrlTransfer.cpp), the Find dialog
// (CQelPGridCtrlFindDialog.cpp) and drag and drop of ranges
// (CQelPGridCtrlDrag.cpp; every grid window registers a drop target, and a
// press on a selected item arms a drag when SetDragSelection allows it);
// printed pages print merged blocks once, over the block, after the rows.
#pragma once
#include <afxcmn.h>
#include <afxole.h>
#include <afxtempl.h>
#include <afxwin.h>

#include <functional>
#include <memory>

#include "CQelPButton.h"
#include "CQelPGridCache.h"
#include "CQelPGridCellId.h"
#include "CQelPGridColumnsInfo.h"
#include "CQelPGridDataStateIconSet.h"
#include "CQelPGridFilter.h"
#include "CQelPGridHeaderItemInfo.h"
#include "CQelPGridPage.h"
#include "CQelPGridRange.h"
#include "CQelPScrollBar.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolTipCtrl.h"
#include "CQelPWnd.h"
#include "QelP_GRID_COLOR_DATA.h"
#include "QelP_GRID_SEARCH_PARAMS.h"
#include "QelP_GRID_VIRTUAL_DATA.h"

class CPrintInfo;
class CQelPGridItem;
class CQelPGridMergedCells;
class CQelPGridRow;
class CQelPGridSerializeManager;
class CQelPGridFindDlg;
class CQelPGridCtrlDropTarget;
class COleDataObject;
class COleDataSource;
class CQelPGridColumnChooser;
class CQelPGridColumnListBox;
class CQelPGridFilterPopupMenu;
class CQelPHeaderItemDragWnd;
class CQelPHeaderItemDropWnd;

// The owner's row filter of the column filter: TRUE hides the row.
typedef BOOL(CALLBACK* QELP_GRID_FILTER_CALLBACK)(CQelPGridRow* pRow, LPARAM lParam);

// The record of an in-place edit notification (item, row id or -1, column,
// the begin or end reason).
struct QelP_GRID_ITEM_INFO {
    CQelPGridItem* pItem;
    int nRow;
    int nColumn;
    DWORD dwReason;
};

// Bits of the header options; all are set at first.
enum QelGridHeaderFlags : DWORD {
    QelGridHeaderDragMove = 0x1,    // header items are dragged
    QelGridHeaderDragRemove = 0x2,  // a header item dragged out of the header is removed
    QelGridHeaderSort = 0x4,        // a click on a header item changes the sort
    QelGridHeaderSelect = 0x8,      // a click on a header item selects the column
    QelGridHeaderAll = 0xF,
    QelGridHeaderFullSeparators = 0x100,  // the looks draw the separators between header items full height
};

// Bits of the row header options; all are set at first.
enum QelGridRowHeaderFlags : DWORD {
    QelGridRowHeaderSelect = 0x1,
    QelGridRowHeaderDblClick = 0x8,
    QelGridRowHeaderAll = 0xF,
};

// Selection mode bits of SetCurSel; handlers combine them (keys 0x088 and
// 0x108, clicks 0x0A0, 0x120, 0x220, 0x620, a row by pointer 0x08A, a drag
// 0x140).
enum : DWORD {
    GRID_SEL_ALL = 0x001,          // the whole grid
    GRID_SEL_ROW = 0x002,          // the new or extended range spans every visible column
    GRID_SEL_COLUMN = 0x004,       // the new or extended range spans every row
    GRID_SEL_BY_KEY = 0x008,       // a key: the operation comes from the four bits below
    GRID_SEL_ACTIVE_ONLY = 0x010,  // only move the active item onto a selected target
    GRID_SEL_BY_CLICK = 0x020,     // a click: routed as a key
    GRID_SEL_BY_DRAG = 0x040,      // a drag extends the last range
    GRID_SEL_NEW = 0x080,          // drop every range and start one at the target
    GRID_SEL_EXTEND = 0x100,       // the last range from the active item to the target
    GRID_SEL_ADD = 0x200,          // a new range beside the others
    GRID_SEL_TOGGLE = 0x400,       // a selected target leaves the selection
};

// Control ids of the grid's scroll bars.
const UINT QelGridVertScrollBarId = 2;
const UINT QelGridHorzScrollBarId = 3;
// Commands of the grid: the filter bar's clear button, and a new filtering
// pass (the value filter's drop-down sends it when confirmed).
const UINT QelGridFilterBarClearCommand = 101;
const UINT QelGridFilterApplyCommand = 102;

class CQelPGridCtrl : public CQelPWnd {
    DECLARE_DYNAMIC(CQelPGridCtrl)
    friend class CQelPGridRow;
    friend class CQelPGridItem;
    friend class CQelPGridColumnChooser;
    friend class CQelPGridColumnListBox;
    friend class CQelPGridView;

public:
    CQelPGridCtrl();
    ~CQelPGridCtrl() override;

    // ---- Overrides of CWnd -------------------------------------------------------

    // Runs InitControl for a window that existed before (not one that Create
    // is making: its WM_CREATE runs it).
    void PreSubclassWindow() override;
    // SB_HORZ: the horizontal bar, SB_VERT: the vertical bar, each only while
    // its window exists; NULL otherwise.
    CScrollBar* GetScrollBarCtrl(int nBar) const override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // ---- Virtual operations, in slot order ---------------------------------------

    // The row header width for the screen (0 becomes 30, DPI-scaled); while
    // printing, the print row header width (that width, or 30, in printer
    // pixels).
    virtual void RecalcRowHeaderWidth();
    // Zoomed fonts, layout, edit metrics.
    virtual void RecalcFontsAndLayout();
    // A new value filter (a plain CQelPGridFilter here).
    virtual CQelPGridFilter* CreateFilter();
    // The distinct display texts of a column's items over every row (or the
    // rows shown after filtering), sorted ordinally when asked; answers how
    // many. 0 in virtual mode.
    virtual int GetColumnValueList(int nColumn, CStringList& lstValues, BOOL bSorted, BOOL bShownRowsOnly);
    // A column edit's text became the column's condition; filters again when
    // the condition changed.
    virtual void SetColumnFilterText(int nColumn, const CString& strText);
    // Empties every edit of the bar (command 101) and filters once.
    virtual void ClearFilterBar();
    virtual void SetFilterBarFocus(int nColumn);
    // Focuses the bar edit of the previous or next visible column.
    virtual void MoveFilterBarFocus(BOOL bPrevious);
    // Sorts by the column (alone unless bAdd with multiple sort on): clears
    // the selection and rebuilds the display when the window exists.
    virtual void SetSortColumn(int nColumn, BOOL bAscending = TRUE, BOOL bAdd = FALSE);
    // A header click with header option QelGridHeaderSort: not sorted ->
    // ascending -> descending -> ascending again, or (multiple sort) not
    // sorted.
    virtual void ToggleSortColumn(int nColumn);
    // TRUE when any column carries a sort direction.
    virtual BOOL IsGrouping() const;
    // The sorted-column highlight option (items of sort columns drawn in the
    // look's sorted-column colours).
    virtual BOOL GetItemDrawOption() const { return m_bHighlightSortedColumn; }
    virtual CQelPGridColumnsInfo& GetColumnsInfo() { return m_Columns; }
    virtual const CQelPGridColumnsInfo& GetColumnsInfo() const { return m_Columns; }
    // Removes every row (and empties the cache), then lays out.
    virtual void RemoveAll();
    // The one selection change (CQelPGridCtrlSelect.cpp): selects, extends,
    // adds or toggles ranges at the item by the mode bits (GRID_SEL_...); mode
    // 0, an invalid item, or a grid without a visible column or a row clears
    // the selection. Tells the owner QelM_GRID_SEL_CHANGED (0, grid) when the
    // window exists. FALSE when nothing was done: the item repeats the last
    // selected one without a change bit, the bits name no operation, or the
    // new range is listed already.
    virtual BOOL SetCurSel(CQelPGridCellId idItem, DWORD dwSelMode = 0, BOOL bRedraw = TRUE);
    // Scrolls the row (expanding its ancestors when asked) and the active item
    // into view.
    virtual void EnsureVisible(CQelPGridRow* pRow, BOOL bExpandParents = FALSE);
    // The palette of the active colour item closed: the item forgets it,
    // shows its button released and gives the focus to its edit.
    virtual void ResetColorItemPopup();
    // A colour was chosen in the palette of the active colour item (before
    // the palette closes): the item takes it; a changed colour is reported
    // through the row and renews the item's text; an open edit shows it.
    virtual void SetCurColorItemColor(COLORREF color);
    virtual void DeleteAllColumns();
    // Sends QelM_GRID_ITEM_CHANGED (control id, an item-changed record) to
    // the owner.
    virtual void OnItemChanged(CQelPGridItem* pItem, int nRow, int nColumn);
    // A drag of selected ranges is about to start: QelM_GRID_BEGINDRAG
    // (control id, MAKELONG(x, y)); TRUE when the owner takes it over.
    virtual BOOL OnBeginDrag(CPoint point);
    // Registers the class "QelPGridCtrl..." (CS_DBLCLKS) and makes the child window.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // A group row with one disabled text item.
    virtual CQelPGridRow* CreateTextRow(LPCTSTR lpszText);
    // A row with one item per column.
    virtual CQelPGridRow* CreateRow(int nColumns);
    virtual CQelPGridRow* CreateRowObject();
    // A caption row (CQelPGridCaptionRow) showing the text across the grid.
    virtual CQelPGridRow* CreateCaptionRow(LPCTSTR lpszCaption);
    // A row of nLines text lines (at least 1) with one item per column.
    virtual CQelPGridRow* CreateMultiLineRow(int nLines);
    // An item of the column's class (the registered one, else the default
    // one, else CQelPGridItem); NULL when the class does not make an item or
    // the item refuses OnCreate.
    virtual CQelPGridItem* CreateItem(int nRow, int nColumn);
    virtual BOOL CanReplaceItem(int nRow, int nColumn, CRuntimeClass* pNewRTC) { return TRUE; }
    // Called after the rows were placed or moved; nothing here.
    virtual void OnRowsRepositioned() {}
    // The active row changed in whole-row single selection; nothing here.
    virtual void OnCurRowChanged(CQelPGridRow* pNewRow, CQelPGridRow* pOldRow) {}
    // Starts editing the row: at the item under the point, or (NULL) the
    // active item. FALSE when a running edit refuses to end or nothing opens.
    virtual BOOL EditItem(CQelPGridRow* pRow, LPPOINT lptClick = NULL);
    // Takes the active row's edited value and, when it is taken, passes the
    // point (client) to the active item's button.
    virtual void ForwardEditInput(int x, int y);
    // Ends the active row's edit (CQelPGridCtrlEdit.cpp), taking the edited
    // value when asked; FALSE when the value was refused and the edit goes
    // on. TRUE when nothing is edited.
    virtual BOOL EndEditItem(BOOL bUpdateData = TRUE);
    // The check before an edited value is taken; TRUE here.
    virtual BOOL ValidateItemData(CQelPGridRow* pRow) { return TRUE; }
    // One row of the paint pass; FALSE ends the rows loop (the row lies below
    // the clip).
    virtual BOOL OnDrawRow(CDC* pDC, CQelPGridRow* pRow);
    // Sets the rectangle's bottom from its top: the height of the rows shown.
    virtual void GetRowsTotalRect(CRect& rect);
    // The layout of every area (CQelPGridCtrlLayout.cpp).
    virtual void AdjustLayout();
    virtual BOOL IsRowPreviewEnabled() const { return FALSE; }
    // A band of a derived grid's own beside the rows; none here.
    virtual CRect GetExtraAreaRect() const { return CRect(); }
    // The base height when grouped or without row header, else 0: the extra
    // left offset of the rows.
    virtual int GetRowIndent() const;
    // Group column count times the level indent.
    virtual int GetGroupsIndent() const;
    // The indent of one hierarchy level: the base height.
    virtual int GetLevelIndent() const { return m_nBaseHeight; }
    virtual int GetGroupLevelIndent() const { return m_nBaseHeight; }
    // A hook of two arguments for a derived grid's own use; nothing in the
    // grid calls it, and it does nothing here.
    virtual void OnGridHookA(WPARAM wParam, LPARAM lParam) {}
    // Another such hook.
    virtual void OnGridHookB(WPARAM wParam, LPARAM lParam) {}
    // A query of two arguments for a derived grid's own use; nothing in the
    // grid asks it, and it answers TRUE here.
    virtual BOOL IsGridOptionOn(WPARAM wParam, LPARAM lParam) { return TRUE; }
    virtual void CreatePrintFonts(CDC* pDC, CPrintInfo* pInfo);
    virtual void DeletePrintFonts(CDC* pDC, CPrintInfo* pInfo);
    // One page of the job (pInfo->m_nCurPage) in pInfo's drawing rectangle.
    virtual void PrintPage(CDC* pDC, CPrintInfo* pInfo);
    // Take the page header's and footer's room off the drawing rectangle.
    virtual void ApplyPageHeader(CDC* pDC, CPrintInfo* pInfo);
    virtual void ApplyPageFooter(CDC* pDC, CPrintInfo* pInfo);
    // Half an inch of the printer on every side.
    virtual void GetPageMargins(CRect& rectMargins, CDC* pDC, CPrintInfo* pInfo);
    // Resets the print state for the rows a..b (in either order), the
    // columns shown, page 1, and points pInfo's m_lpUserData at the record.
    virtual void OnBeginPrinting(CPrintInfo* pInfo, int nFirstRow, int nLastRow);
    // Print heights and areas in pInfo's drawing rectangle; the page count.
    virtual int OnPreparePrintLayout(CDC* pDC, CPrintInfo* pInfo);
    // Places the rows of the current page and fills the job's record for it.
    virtual void OnPreparePrintPage(CDC* pDC, CPrintInfo* pInfo);
    // Bands of rows cut into column slices; the page count.
    virtual int Paginate(CDC* pDC, CPrintInfo* pInfo);
    // Appends one page per slice of the band's columns; the slice count.
    virtual int CalcPageColumns(CQelPGridPage& page, const CRect& rectPage);
    virtual BOOL IsPageBreakColumn(int nColumn) { return FALSE; }
    // A column wider than the rest of a page may be cut there (the print
    // page break option, on at first).
    virtual BOOL GetPrintColumnSplit(int nColumn) { return m_bPrintColumnSplit; }
    // One row's indent strip, name and items; FALSE when the page is full.
    virtual BOOL PrintRow(CDC* pDC, CPrintInfo* pInfo, CQelPGridRow* pRow);
    // TRUE would hide a column when it is grouped.
    virtual BOOL IsHideGroupedColumn(int nColumn) { return FALSE; }
    // Whether the column may be dragged away from the header: header options
    // bit QelGridHeaderDragRemove for every column.
    virtual BOOL CanRemoveColumnByDrag(int nColumn) { return (m_dwHeaderFlags & QelGridHeaderDragRemove) != 0; }
    virtual BOOL CanMoveColumn(int nNewPos, int nOldPos) { return TRUE; }
    virtual BOOL CanHideColumn(int nColumn) { return TRUE; }
    // Read objects of the clipboard's data blocks: a row (its id the index),
    // an item (its creation check passed, else NULL); an item put in a row's
    // column (FALSE when the row refuses it; nothing placed in preview), or
    // appended as the row's next item.
    virtual CQelPGridRow* LoadRow(CArchive& ar, int nRowId);
    virtual CQelPGridItem* LoadItem(CArchive& ar, int nRowId, int nColumn);
    virtual BOOL LoadRowItem(CArchive& ar, CQelPGridRow* pRow, int nColumn, BOOL bPreview);
    virtual BOOL LoadNewRowItem(CArchive& ar, CQelPGridRow* pRow, int nColumn, BOOL bPreview);
    virtual CQelPGridSerializeManager* CreateSerializeManager();
    // The drop target's calls (the grid window registers one when it is
    // made): enter sets the drag-over state; over previews the drop at the
    // point and answers its effect (Ctrl: copy, else move; none when the
    // data cannot land there), updating the drop marks; drop places the
    // data and ends the drag state; a point within a row height of the rows'
    // edges scrolls one line (answers 0).
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    virtual DROPEFFECT OnDragScroll(DWORD dwKeyState, CPoint point);
    // The key of a grid's state: the workspace's section path for
    // "QelPGrids", the profile, then "QelPGrid-<id>"; empty without a
    // workspace or an application registry key.
    virtual void GetRegistrySection(CString& strSection, LPCTSTR lpszProfile, int nId);
    // Reads them back and lays out. FALSE, and nothing changed, when the key
    // is missing, the column count differs or an entry names no column,
    // names one twice or gives a direction other than 1 or -1.
    virtual BOOL LoadState(LPCTSTR lpszProfile, int nId);
    // Writes the columns' visibility, widths, display order, sort priority,
    // groups and sort directions and the column chooser's rectangle and
    // flags; FALSE when the key cannot be made or a value cannot be written.
    virtual BOOL SaveState(LPCTSTR lpszProfile, int nId);
    // Whether the grid may be exported; always.
    virtual BOOL CanExport() const { return TRUE; }
    // Appends the HTML table of a range ("<TABLE BORDER=1>" with a header
    // row of its column names and a row for every row with items in it;
    // texts and names escaped), each line ended by CRLF.
    virtual void ExportRangeToHTML(CString& strOut, const CQelPGridRange& range, DWORD dwFlags);
    // The whole grid: every visible column and every row of the display.
    virtual void ExportToHTML(CString& strOut, DWORD dwFlags);
    // Appends one table row with every item of the row.
    virtual void ExportRowToHTML(CQelPGridRow* pRow, CString& strOut, DWORD dwFlags);
    // "&", "<" and ">" become entities.
    virtual void EscapeHTML(CString& strText);
    virtual void ExportToText(CString& strOut, DWORD dwFlags);
    // Appends the text of a range: one line a row (CRLF between lines, none
    // after the last), the items joined by the separator; with 0x1000 the
    // column names come first.
    virtual void ExportRangeToText(CString& strOut, const CQelPGridRange& range, DWORD dwFlags);
    // Quotes a text so that it reads back whole: CSV (0x1) doubles quotes and
    // encloses a text holding ';', ',', '"', a line break or the separator;
    // tab-separated (0x2) does so only for a text holding a tab, a line
    // break or a quote.
    virtual void QuoteText(CString& strText, DWORD dwFlags);
    // The separator of the flags: the export separator (0x1), a tab (0x2),
    // else none.
    virtual CString& GetExportSeparator(CString& strOut, DWORD dwFlags);
    // Copy, then the selected rows deleted (rows format) or the selected
    // items cleared without a question.
    virtual BOOL Cut(DWORD dwFlags = (DWORD)-1);
    // Puts the last selected range on the clipboard as HTML (flag 0x10) and
    // text (0x1 CSV, 0x2 tab-separated; the HTML source without them), and
    // every selected range in the grid's own format. -1: the HTML copy flags
    // with 0x12. FALSE when nothing can be copied or the clipboard cannot be
    // had.
    virtual BOOL Copy(DWORD dwFlags = (DWORD)-1);
    // Pastes the clipboard's block of the grid's format with its top-left at
    // the active item, after a test pass that places nothing; the real pass
    // stops at the first range that fails, keeping the ranges before it.
    // FALSE while read only, editing, in virtual mode or without such a
    // block.
    virtual BOOL Paste();
    // Empties the items of the selected ranges one after the other (asking
    // once, 17147, when asked to and an item holds a value); FALSE at the
    // first range that cannot be cleared (the ranges before it stay
    // cleared) and when nothing is selected.
    virtual BOOL ClearSelectedItems(BOOL bAsk = TRUE);
    // Removes the rows of the selected ranges; FALSE when none was removed.
    virtual BOOL DeleteSelectedRows();
    virtual BOOL CanCut();
    virtual BOOL CanCopy();
    virtual BOOL CanPaste();
    virtual BOOL CanDelete();
    // The same answer from a second slot.
    virtual BOOL CanDelete() const;
    // The OK/Cancel questions before clearing (17147) and before pasting
    // over values (17148); TRUE for OK.
    virtual BOOL ConfirmClearItems(CQelPGridItem* pItem);
    virtual BOOL ConfirmReplaceItems(CQelPGridItem* pItem);
    // The last selected range (the whole grid without a selection) as HTML,
    // on the clipboard as "HTML Format" and as text; FALSE when empty or the
    // clipboard cannot be had.
    virtual BOOL CopyAsHTML();
    // The same as text with the text copy flags and CSV.
    virtual BOOL CopyAsText();
    // Opens the grid's modeless Find dialog (findOnly FALSE: Find and
    // Replace) with the last search text and flags, or focuses the one
    // open; FALSE when its window cannot be made.
    virtual BOOL OpenFindDialog(BOOL bFindOnly = TRUE);
    // Posts WM_CLOSE to the open dialog (the grid's WM_DESTROY does).
    virtual void CloseFindDialog();
    // One search with the Find dialog's flags (FR_DOWN, FR_WHOLEWORD,
    // FR_MATCHCASE; FR_REPLACE and FR_REPLACEALL find nothing) and the scope
    // bits (0x1 by columns, 0x2 whole cell, 0x10 items, 0x20 preview texts)
    // from the cell after the active one; the match is selected, scrolled
    // into view and reported. FALSE in virtual mode and without a match.
    virtual BOOL Search(const CString& strText, DWORD dwFindFlags, DWORD dwScope);
    // The dialog object is made and its window not yet: the text it opens
    // with may be changed. Nothing here.
    virtual void OnFindDialogCreated(CString& strText) {}
    // No match: QelM_GRID_FIND_RESULT (control id, {0, -1, -1, text}).
    virtual void OnFindResult(LPCTSTR lpszText);
    // A match: selected (0x088), scrolled into view, QelM_GRID_FIND_RESULT
    // (control id, {0, row, column, text}).
    virtual void OnFindItemFound(LPCTSTR lpszText, int nRow, int nColumn);
    // Every item of every row is told to refresh after the colours changed
    // (SetColorTheme); answers the row count.
    virtual int RefreshAllItems();
    virtual BOOL IsUpdateLocked() const { return FALSE; }
    // The initial values of the options and state (a derived grid may call it
    // again to reset them).
    virtual void InitDefaults();
    // Window set-up after creation or subclassing.
    virtual void InitControl();
    // Makes the brushes and pens of the colour set again (a colour left to
    // the look makes no brush; the line pens then take the button face, or
    // the theme shadow in a high-contrast scheme) and takes the look's
    // sorted-column colour (CQelPGridCtrlColors.cpp).
    virtual void UpdateColors();
    // Deletes the brushes and pens of the colour set.
    virtual void CleanUpColors();
    // Measures the base height with the grid font (CQelPGridCtrlLayout.cpp);
    // while printing, the print row heights instead.
    virtual void RecalcRowHeight();
    // The background of the rows: the set's background brush, else the look.
    virtual void OnFillBackground(CDC* pDC, CRect rect);
    // Fills a selected item and answers its text colour: the inactive or
    // active selection group of the set, else the selection brush, else the
    // look's fill.
    virtual COLORREF OnFillSelectedItem(CDC* pDC, const CRect& rect);
    // The strip left of the first column (group indent, expand box, row
    // marker); nothing in a high-contrast scheme.
    virtual void OnFillLeftOffset(CDC* pDC, CRect rect, CQelPGridRow* pRow, BOOL bDrawEdge);
    // The row id is even (alternate row colours).
    virtual BOOL IsRowIdEven(const CQelPGridCellId& id) const { return (id.m_nRow & 1) == 0; }
    // The whole paint pass into one off-screen buffer (WM_PAINT, WM_PRINTCLIENT).
    virtual void OnDraw(CDC* pDC);
    // The rows area: the empty-grid or no-match text, or the grid lines and rows.
    virtual void OnDrawList(CDC* pDC);
    virtual void OnDrawGroupByBox(CDC* pDC, CRect rect);
    virtual void OnDrawHeader(CDC* pDC);
    virtual void OnDrawSortArrow(CDC* pDC, CRect rect, BOOL bAscending);
    virtual void OnFillHeaderBackground(CDC* pDC, CRect rect);
    // One column header cell (called back by the column table).
    virtual void OnDrawHeaderItem(CDC* pDC, CRect rect, int nColumn);
    // A header text colour; QelNoColor when bSkip (group-by box items) or
    // when neither the set nor the look gives one. pContent is the
    // description an item is drawn from (OnDrawHeaderItemContent), NULL for
    // the column table's items and the row numbers; the base reads neither
    // it nor the column.
    virtual COLORREF GetHeaderTextColor(BOOL bSelected, BOOL bSkip, int nColumn,
                                        const CQelPGridHeaderItemContent* pContent = NULL);
    virtual void OnFillRowHeaderBackground(CDC* pDC, CRect rect);
    virtual void OnDrawRowHeaderItem(CDC* pDC, CQelPGridRow* pRow);
    virtual void OnDrawSelectAllArea(CDC* pDC);
    virtual void OnDrawRowNumber(CDC* pDC, CQelPGridRow* pRow, CRect rect, BOOL bSelected, BOOL bPressed);
    virtual void OnDrawTreeLines(CDC* pDC, CQelPGridRow* pRow, CRect rect);
    // The row header cell of the filter bar and the bar's lines.
    virtual void OnDrawFilterBar(CDC* pDC);
    virtual void OnFillTopStrip(CDC* pDC);
    virtual void OnFillBottomStrip(CDC* pDC);
    virtual void OnDrawSelectionBorder(CDC* pDC);
    virtual void OnDrawDropMarker(CDC* pDC);
    // The two drop marks: the frame where dropped items would land and the
    // line where dropped rows would go.
    virtual void OnDrawDropFrame(CDC* pDC);
    // Draws a check box in the rectangle (horizontal alignment 0 left, 1
    // right, else centred; vertical 0x10 top, 0x40 bottom, else centred) at
    // the grid's zoom, square; the rectangle returns the box drawn.
    virtual void DrawCheckBox(CDC* pDC, CRect& rect, int nState, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled,
                              int nHorzAlign, int nVertAlign);
    // Draws one header item from a description instead of the column table:
    // its background (the group-by box item's border, or OnDrawHeaderItem),
    // image, menu button or sort arrow and text; nothing of the grid calls
    // it. Answers (and stores in the description) whether the text was cut;
    // FALSE when no text is drawn.
    virtual BOOL OnDrawHeaderItemContent(CDC* pDC, CRect rect, CQelPGridHeaderItemContent* pContent);
    // Prints one header item the way the column table prints a column's
    // (CQelPGridColumnsInfo::PrintColumn): its text in the print text colour,
    // the sort glyph of its column's sort state in a square at the right, and
    // every edge of the whole item that lies in the part shown. Nothing in
    // the grid calls it (the page header has the column table print its
    // items); it is there for a derived grid that prints header items of its
    // own.
    virtual void OnPrintHeaderItem(const QelP_GRID_PRINT_HEADER_ITEM& print);
    virtual void OnDrawHeaderCell(CDC* pDC, CQelPGridHeaderItemInfo& info);
    virtual void OnFillHeaderCell(CDC* pDC, CQelPGridHeaderItemInfo& info);
    virtual void GetHeaderItemMargins(CRect& rectInner, CRect& rectOuter, const CQelPGridHeaderItemInfo& info);
    // The frame around the one selected range (and its clip); empty when no
    // frame is shown.
    virtual CRect GetSelectionBorderRect();
    // No page header or footer here.
    virtual BOOL GetPageHeaderRect(CDC* pDC, CPrintInfo* pInfo, CRect& rect) { return FALSE; }
    virtual BOOL GetPageFooterRect(CDC* pDC, CPrintInfo* pInfo, CRect& rect) { return FALSE; }
    // Area rectangles of the layout (NULL DC: the screen, in the client
    // rectangle) and of the printed page (the printer DC: the print
    // lengths, in the page rectangle; no filter bar).
    virtual CRect GetGroupByBoxRect(CDC* pPrintDC, const CRect& rectClient);
    virtual CRect GetHeaderRect(CDC* pPrintDC, const CRect& rectClient);
    virtual CRect GetFilterBarRect(CDC* pPrintDC, const CRect& rectClient);
    virtual CRect GetRowHeaderRect(CDC* pPrintDC, const CRect& rectClient);
    virtual CRect GetSelectAllRect(CDC* pPrintDC, const CRect& rectClient);
    virtual CRect GetListRect(CDC* pPrintDC, const CRect& rectClient);
    // The nine print colours (text black, lines grey, backgrounds white).
    virtual void InitPrintColors();
    virtual void PrintHeader(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintRowHeaderCell(CDC* pDC, CPrintInfo* pInfo, CQelPGridRow* pRow);
    virtual void PrintSelectAllArea(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintRowHeaderItem(CDC* pDC, CPrintInfo* pInfo, CQelPGridRow* pRow, CRect rect);
    virtual void PrintRows(CDC* pDC, CPrintInfo* pInfo);
    // The clipboard keys and Ctrl+A, Delete of the active item's edit
    // control; TRUE when the key was one of them.
    virtual BOOL OnInplaceEditKey(UINT nKey);
    // A press in the data area also finds the column borders on the header's
    // line.
    virtual BOOL IsClickActivating() { return TRUE; }
    // A row's check box was clicked: QelM_GRID_ROW_CHECKBOX_CLICK (control
    // id, row); unless the owner answers non-zero the check box toggles and
    // the row is redrawn.
    virtual void OnRowCheckBoxClick(CQelPGridRow* pRow);
    // A column's header check box was clicked: QelM_GRID_HEADERCHECKBOX_CLICK
    // (control id, column); unless the owner answers non-zero the header
    // check state is negated and the grid redrawn.
    virtual void OnHeaderCheckBoxClick(int nColumn);
    // A double click on a column border in the header; nothing here.
    virtual void OnRowHeaderHit(int nColumn) {}
    // A click on a header item: QelM_GRID_COLUMN_CLICK (control id, column).
    virtual void OnColumnClick(int nColumn);
    // A right click on a header item; nothing here.
    virtual void OnColumnHeaderHit(int nColumn) {}
    // The tip of a header item: the column's name when its text is cut.
    virtual void GetHeaderItemToolTip(int nColumn, int x, int y, CString& strText);
    // The test a row asks when it decides whether it is shown: the filter
    // bar's, then the owner's row filter callback while the column filter is
    // on (CQelPGridCtrlFilter.cpp). TRUE hides the row.
    virtual BOOL IsRowFilteredOut(CQelPGridRow* pRow);
    // The column filter's switch, the same for every column: while it is on
    // every header item shows a menu button.
    virtual BOOL IsFilterCallbackOn(int nColumn) const;
    // The header image of a column's menu button: 1 ascending, 2 descending,
    // else 0; -1 when the grid's own strip has no such image.
    virtual int GetSortImageIndex(int nColumn, BOOL bWithSortState);
    virtual void OnDrawHeaderImage(CDC* pDC, CRect rectButton, int nColumn, BOOL bWithSortState);
    // A click on a header item's menu button: QelM_GRID_COLUMN_BTN_CLICK
    // (control id, column).
    virtual void OnHeaderMenuButtonClick(int nColumn, CRect rectButton);
    // The button part of a header item: empty unless the column has a filter
    // button, else the right end of the item, one header button wide.
    virtual CRect GetHeaderButtonRect(CRect rectItem, int nColumn);
    // The tip of a header button; empty here.
    virtual void GetHeaderButtonToolTip(int nColumn, CString& strText) { strText.Empty(); }
    // The select-all corner was clicked: everything is selected.
    virtual void OnSelectAllAreaClick() { SelectAll(TRUE); }
    // A press on a header item (QelGridColumnArea): check box, menu button,
    // else a header press that may become a drag, or a column selection.
    virtual void OnHeaderClick(int nColumn, CPoint point, int nArea);
    // A press on a row header cell.
    virtual void OnRowHeaderClick(CQelPGridRow* pRow, CPoint point, CRect rectCell);
    virtual void OnRowHeaderSelect(CQelPGridRow* pRow, CPoint point, CRect rectCell);
    virtual void OnRowHeaderClickHook(CQelPGridRow* pRow, CRect rectCell) {}
    // A double click on a row header cell goes to the row.
    virtual void OnRowHeaderDblClick(CQelPGridRow* pRow, CPoint point, CRect rectCell);
    // Orders two items: by value when both hold the same numeric, date,
    // boolean or text type (unsigned types as unsigned), otherwise by their
    // texts code unit by code unit, and two empty texts by their images.
    virtual int CompareItems(CQelPGridItem* pItem1, CQelPGridItem* pItem2);
    // Orders two rows on one column in its sort direction (a group column
    // without one ascending); rows of a hierarchy keep their order when no
    // column is grouped.
    virtual int CompareRows(CQelPGridRow* pRow1, CQelPGridRow* pRow2, int nColumn);
    // Orders two rows on a group column: by their group keys when the grid
    // gives them, else as CompareRows.
    virtual int CompareRowsByColumn(CQelPGridRow* pRow1, CQelPGridRow* pRow2, int nColumn);
    // Orders two rows on the key set of the rebuild that runs (0 outside one).
    virtual int CompareBySortColumns(CQelPGridRow* pRow1, CQelPGridRow* pRow2);
    virtual BOOL CanGroupByColumn(int nColumn) { return TRUE; }
    // "Column: text" for the group rows of rows grouped by their items.
    virtual CString GetGroupRowText(int nColumn, CQelPGridItem* pItem);
    // The group key of a row in a column; -1 (none) here: rows are grouped
    // by their items' texts.
    virtual int GetRowSortKey(CQelPGridRow* pRow, int nColumn) { return -1; }
    // The caption of the group rows of a group key; empty here.
    virtual CString GetGroupCaption(int nSortKey, int nColumn) { return CString(); }
    // The text of a group row made by grouping (its first item's); TRUE when
    // it is not empty.
    virtual BOOL GetGroupRowValueText(CQelPGridRow* pRow, CString& strText);
    // The row id plus one; empty for a row without an id.
    virtual CString GetRowNumberText(CQelPGridRow* pRow);
    virtual void ReleaseMouseCapture() { ::ReleaseCapture(); }
    // An edit starts on the first click (the option of the same name).
    virtual BOOL AllowsClickEdit() const { return m_bClickEdit; }
    // No edit starts while the grid is read only.
    virtual BOOL IsEditable() const { return !m_bReadOnly; }
    // Hooks around scrolling (new position, old position); nothing here.
    virtual void OnBeforeVScroll(int nNewPos, int nOldPos) {}
    virtual void OnBeforeHScroll(int nNewPos, int nOldPos) {}
    virtual void OnAfterVScroll(int nNewPos, int nOldPos) {}
    virtual void OnAfterHScroll(int nNewPos, int nOldPos) {}
    // An item's editor was made / is going: QelM_GRID_ITEM_BEGININPLACEEDIT
    // is sent to the owner with the grid's item-info record, and
    // QelM_GRID_ITEM_ENDINPLACEEDIT posted (control id, a record of its own
    // that stays valid after later edits and after the grid is gone), then
    // both reasons are cleared.
    virtual void OnBeginInplaceEdit(CQelPGridItem* pItem);
    virtual void OnEndInplaceEdit(CQelPGridItem* pItem);
    // A third hook of two arguments for a derived grid's own use; nothing in
    // the grid calls it, and it does nothing here.
    virtual void OnGridHookC(WPARAM wParam, LPARAM lParam) {}
    // Shift+Space, Ctrl+Space and Ctrl+')' toggle rather than type.
    virtual BOOL IsToggleKey(UINT nChar) const;
    // A typed character starts an edit unless it toggles, or is Escape or Tab.
    virtual BOOL CanBeginEditByChar(UINT nChar) const;
    // Enter (without Shift and Ctrl), Escape and F4 end an edit.
    virtual BOOL IsEditEndKey(UINT nKey) const;
    // A key while the row is edited (from PreTranslateMessage); TRUE when the
    // grid took it.
    virtual BOOL HandleEditKey(CQelPGridRow* pRow, MSG* pMsg);
    // How an edit started for a reason selects its text (4: all, 1: the
    // start, 2: after the end, 0: as it is).
    virtual DWORD GetEditSelectionFlags(CQelPGridItem* pItem, DWORD dwReason) const;
    virtual void SetEditSelection(DWORD dwFlags);
    // The GoToNextItem flags that follow an edit ended for a reason (for a
    // derived grid that moves on after an edit).
    virtual DWORD GetSelectModeFromReason(CQelPGridItem* pItem, DWORD dwReason) const;
    // An item without a value is about to make its editor: the base gives it
    // an empty text value; FALSE: the item makes no editor.
    virtual BOOL CreateEditValue(int nRow, int nColumn, CQelPGridItem* pItem);
    // Called before SetCurSel changes anything; nothing here.
    virtual void OnSelChangingHook() {}
    // Send the range record to the owner (WM_NOTIFY -100 before, -101 after
    // a range is marked or unmarked); the second also redraws the headers.
    virtual void OnSelectionChanging(const CQelPGridRange& range, BOOL bSelect);
    virtual BOOL OnSelectionChanged(const CQelPGridRange& range, BOOL bSelect);
    // Called when the columns were laid out anew; nothing here.
    virtual void OnColumnsLayoutChanged() {}
    // The column chooser was hidden: QelM_GRID_ON_HIDE_COLUMNCHOOSER (0, 0).
    virtual void OnHideColumnChooser();
    // The base height, for any column: the least width of a resizable column.
    virtual int GetBaseHeight(int nColumn = -1) const { return m_nBaseHeight; }
    // A width the grid gives a column whose own width is off; -1: none.
    virtual int GetColumnWidthOverride(int nColumn) const { return -1; }
    // The bar hides the row: a group row when every sub-row is hidden, any
    // other row when an item fails its column's condition. FALSE while no
    // condition is set.
    virtual BOOL IsRowFilteredByBar(CQelPGridRow* pRow);
    // TRUE (the item fails) when the condition text does not occur in the
    // item's current display text (lower-cased when the bar ignores case).
    virtual BOOL MatchFilterBarText(CQelPGridItem* pItem, int nColumn, const CString& strFilter);
    // Refreshes every row's visibility and lays out (not while the bar is
    // being cleared).
    virtual void ApplyFilterBar(int nColumn);
    virtual CWnd* CreateFilterBarEdit(int nColumn, LPCTSTR lpszPrompt);
    // Places the filter bar's clear button and edits.
    virtual void LayoutFilterBar();
    // The grid's font to every bar edit.
    virtual void SetFilterBarFonts();
    // Gives every bar edit its colours: the look's (none of its own) while
    // the grid's colours follow the look, else the header's background and
    // text; and tells it whether the look draws it. Runs with every colour
    // set the grid takes and for new edits.
    virtual void SetFilterBarColors();
    // The walk from the cell after (row, column) (both negative: the active
    // item) to the end of the grid; the first cell after the last one is
    // row 0's first.
    virtual BOOL Find(CQelPGridCellId* pFound, int nRow, int nColumn, QelP_GRID_SEARCH_PARAMS* pParams);
    virtual BOOL SearchRows(CQelPGridRow* pRow, int* pnColumn, int nStartColumn, QelP_GRID_SEARCH_PARAMS* pParams);
    virtual BOOL SearchColumn(int nColumn, int* pnRow, int nStartRow, QelP_GRID_SEARCH_PARAMS* pParams);
    virtual BOOL MatchItem(CQelPGridItem* pItem, QelP_GRID_SEARCH_PARAMS* pParams);
    virtual BOOL MatchText(CQelPGridRow* pRow, int* pnPos, int nStart, QelP_GRID_SEARCH_PARAMS* pParams);
    // Fills the request from the flags; answers the by-columns bit.
    virtual BOOL GetSearchFlags(QelP_GRID_SEARCH_PARAMS* pParams, DWORD dwFindFlags, DWORD dwScope);
    // The active row and cell changed (every SetCurSel ends here): raises
    // EVENT_OBJECT_FOCUS for OBJID_CLIENT with their child id while the
    // library's accessibility support is on; a repeated cell raises nothing.
    virtual void NotifyAccessibleFocus(CQelPGridRow* pRow, CQelPGridItem* pItem);
    // The group column whose group-by box item holds the point; -1: none.
    virtual int HitTestGroupByBox(CPoint point, CRect* pRectItem = NULL);
    // The group-list position a column dropped at the point takes, with the
    // drop marker's point; -1 outside the group-by box.
    virtual int GetGroupByBoxInsertPos(CPoint point, CPoint* pMarker = NULL);
    // The row whose row header cell holds the point (row headers shown);
    // the cell is the row's rectangle between the row header's edges.
    virtual CQelPGridRow* HitTestRowHeader(CPoint point, CRect* pRectCell = NULL);
    // The point lies on the selection frame's 2-px rim.
    virtual BOOL HitTestSelectionFrame(CPoint point);
    // The selection frame option is on and whole rows are not selected.
    virtual BOOL CanShowSelectionFrame() const { return m_bShowSelectionBorder && !m_bWholeRowSel; }
    // Draws the text of an item or a header item and answers TRUE when it did
    // not fit: a multi-line text is cut after its last whole line (with "..."
    // when the format asks for an ellipsis); a single-line text wider than the
    // rectangle is drawn from its start whatever its alignment. bAsIs draws
    // the text with the format as given and answers FALSE.
    virtual BOOL DrawItemText(CDC* pDC, CString strText, CRect rect, UINT uiFormat, const CRect* pClip = NULL,
                              BOOL bAsIs = FALSE);
    virtual CFont* SelectGridFont(CDC* pDC);
    // The lines of a column resize at x (client); x < 0 ends them.
    virtual void DrawResizeFrame(int x);
    // The column's width as shown after the column table's clamp; FALSE when
    // the width is refused. Lays the columns and the filter bar out again.
    virtual BOOL SetColumnWidth(int nColumn, int nWidth);
    // Shows (or hides) the in-place tooltip for a clipped text under the
    // point (client); called for every move without a button down.
    virtual void OnUpdateToolTip(CPoint point);
    // Places the rows (rebuilding the display after a change) and gives them ids.
    virtual void RepositionRows();
    // Moves the rows by (dx, dy) (scrolling).
    virtual void ShiftRows(int dx, int dy);
    // Fills the display list from the row list in the order of the sort keys,
    // with group rows heading every run of rows of equal group values
    // (CQelPGridCtrlSort.cpp). Rows equal on every key keep their order on
    // both paths (the sorted array and the one-by-one placement); without any
    // key the display takes the rows in their own order.
    virtual void BuildGroups();
    virtual void CreateFonts();
    virtual void CreateZoomedFonts();
    virtual void DeleteFonts();
    // Left and right margins and the vertical offset of an in-place edit.
    virtual void CalcEditMetrics();
    // A press on a header item (or a group-by box item) starts to be
    // tracked: only with the physical left button down and header option
    // 0x1 (or 0x4 for a press on the header itself).
    virtual BOOL StartHeaderDrag(int nColumn, CRect rectItem, BOOL bFromGroupByBox, BOOL bFromChooser);
    // The tracked press moved (screen point): past the drag distance it is
    // a drag; sets the cursor.
    virtual BOOL OnHeaderDragMove(CPoint ptScreen);
    // The tracked press ends (client point); with bDrop the column is
    // clicked, moved, grouped, ungrouped or hidden by where it ends.
    virtual BOOL StopHeaderDrag(int x, int y, BOOL bDrop);
    // Arms a drag at the pressed point (the mouse starts it past 5 pixels).
    virtual BOOL BeginDragItems(CPoint point);
    // Drags the selected ranges (an OLE drag of the grid's own block) from
    // the armed point; a move that another window took clears the source.
    // FALSE when nothing could be dragged.
    virtual BOOL DoDragItems(CPoint point);
    virtual void EndDragItems();
    // Empties the drop frame without a redraw.
    virtual void ClearDropFrame();
    virtual BOOL OnDragOverItems(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual BOOL OnDropItems(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    // A drag selection starts when the physical left (swapped: right)
    // button is down: the grid takes the capture.
    virtual BOOL StartMouseSelect();
    // Extends the drag selection to the point (clamped into the data area),
    // scrolling one line near an edge.
    virtual BOOL OnMouseSelectMove(CPoint point);
    virtual void StopMouseSelect();
    // Virtual mode (CQelPGridCtrlVirtual.cpp).
    virtual BOOL OnGetVirtualData(QelP_GRID_VIRTUAL_DATA* pData);
    virtual CQelPGridRow* CreateVirtualRow(int nRowIndex);
    virtual CQelPGridRow* CreateVirtualRowObject(QelP_GRID_VIRTUAL_DATA* pData);
    virtual CQelPGridItem* CreateVirtualItem(QelP_GRID_VIRTUAL_DATA* pData);

    // The grid's further virtual operations.
    // An item made its in-place editor (pWndEdit, NULL when it could make
    // none); nothing here.
    virtual void OnInplaceEditCreated(CQelPGridItem* pItem, CWnd* pWndEdit) {}
    // A grid that looks like a tree control: the looks give its background
    // and text the tree control's colours. FALSE for the grid itself.
    virtual BOOL IsTreeLook() const { return FALSE; }

    // ---- In-place editing (CQelPGridCtrlEdit.cpp) -------------------------------------

    // The reason the next in-place edit starts for, with 0x1000 for Shift and
    // 0x2000 for Ctrl.
    BOOL SetBeginEditReason(DWORD dwReason, BOOL bShift = FALSE, BOOL bCtrl = FALSE);
    DWORD GetBeginEditReason() const { return m_dwBeginEditReason; }
    DWORD GetEndEditReason() const { return m_dwEndEditReason; }
    // The offset that centres an in-place edit in a row.
    int GetEditTopMargin() const { return m_nEditTopMargin; }
    // The left margin of a single-line edit in the grid font.
    int GetEditLeftMargin() const { return m_nEditLeftMargin; }

    // ---- Selection (CQelPGridCtrlSelect.cpp) -----------------------------------------

    // Marks (or unmarks) the items of a range in every row it holds, between
    // the notifications before and after.
    BOOL SelectRange(const CQelPGridRange& range, BOOL bSelect = TRUE, BOOL bRedraw = TRUE);

    // Every row and visible column; redraws the window when asked.
    BOOL SelectAll(BOOL bRedraw = TRUE);
    BOOL SelectRow(int nRowId, BOOL bRedraw = TRUE);
    BOOL SelectColumn(int nColumn, BOOL bRedraw = TRUE);
    // The row as a whole-row range; NULL clears the selection.
    BOOL SetCurSelRow(CQelPGridRow* pRow, BOOL bRedraw = TRUE);
    int GetSelectionCount() const { return (int)m_lstSel.GetCount(); }
    BOOL GetSelection(int nIndex, CQelPGridRange& range) const;
    // A range holds the item (by the display positions of its columns).
    BOOL IsItemInRange(const CQelPGridRange& range, const CQelPGridCellId& id) const;
    BOOL IsItemSelected(const CQelPGridCellId& id) const;
    // A range holds the row (across every visible column when asked).
    BOOL IsRowSelected(int nRowId, BOOL bAllColumns = TRUE) const;
    // Sends WM_NOTIFY with the record (its header filled with the grid's
    // window, control id and the code) to the owner; its reply, else 0.
    LRESULT SendNotifyRecord(NMHDR* pHdr, int nCode);
    // Cuts the ranges so that no two hold the same row; FALSE (the list
    // unchanged) when a range has a negative or inverted row span.
    BOOL NormalizeSelectionRanges();
    // Widens a range to the other one (a range with a negative value becomes
    // a copy of it); columns only when the other names both.
    static void UnionRange(CQelPGridRange* pRange, const CQelPGridRange* pOther);

    // ---- Sorting and grouping (CQelPGridCtrlSort.cpp) --------------------------------

    // Removes the column's sort direction and marks the rows changed (no
    // layout).
    void RemoveSortColumn(int nColumn);
    // Groups by the column at that place of the group list (see
    // CQelPGridColumnsInfo::InsertGroupColumn) and lays out; -1 changes
    // nothing.
    int InsertGroupColumn(int nPos, int nColumn);
    // Ungroups the column and lays out; TRUE either way.
    BOOL RemoveGroupColumn(int nColumn);
    BOOL HasGroupColumns() const { return GetColumnsInfo().GetGroupColumnCount() > 0; }
    BOOL IsMultipleSort() const { return GetColumnsInfo().IsMultipleSort(); }
    // The key set of the rebuild that runs; FALSE outside one.
    BOOL GetSortKeysCache(int*& pKeys, int& nCount, int& nGroupCount) const;
    // Rebuilds sort an array of rows (TRUE, the default) or place the rows one
    // by one.
    void EnableSortWithArray(BOOL bEnable = TRUE) { m_bUseQuickSort = bEnable; }

    // ---- Mouse (CQelPGridCtrlMouse.cpp) ----------------------------------------------

    // The row under a client point (inside the data area, or anywhere with
    // bOutside): the identifier (row id, item column; column -1 off the
    // items), the item and the row's hit area (0 expand box, 1 the row off
    // its items, 2 an item, 4 the check box). Nothing hit: -1,-1, NULL.
    CQelPGridRow* HitTest(CPoint point, CQelPGridCellId& id, CQelPGridItem*& pItem, int* pnArea = NULL,
                          BOOL bOutside = FALSE);
    // A click handed to the active item: starts its edit (reason 0x8000)
    // when allowed, then presses its button or runs its click handler.
    BOOL DoItemClick(CQelPGridItem* pItem, UINT uiMsg, CPoint point, BOOL bChanged, BOOL bOnButton);

    // ---- Header presses, drags and column resizing (CQelPGridCtrlHeader.cpp) ----------

    // A header item is pressed or dragged.
    BOOL IsHeaderDragging() const { return m_nDraggedColumn >= 0; }
    // A column border is being dragged.
    BOOL IsResizingColumn() const { return m_bTracking; }

    // ---- Keys (CQelPGridCtrlKeys.cpp) -------------------------------------------------

    // Moves the active item by arrow keys sent to the grid (Shift and Ctrl
    // count as up meanwhile): 0x004/0x008 left/right, 0x001/0x002 up/down,
    // 0x010/0x020 left/right wrapping to the previous/next row (with 0x001
    // or 0x002 naming that row), 0x040/0x080 then the first/last visible
    // column, 0x100/0x200 up/down without an active item, 0x400/0x800 Home
    // and End. TRUE when the active item changed.
    BOOL GoToNextItem(DWORD dwFlags);
    // Routes key and mouse messages to the tooltips and the in-place editor.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- Focus, settings and tips (CQelPGridCtrlFocus.cpp) ---------------------------

    // Invalidates the range's rectangle with a pixel around it.
    void InvalidateRange(const CQelPGridRange& range);

    // The cursors of the grid: the library's own where its resources hold
    // them, else the system's of the same meaning.
    enum GridCursorKind { GridCursorResizeColumn, GridCursorNoDrop, GridCursorRemoveColumn, GridCursorMove };
    static HCURSOR GetGridCursor(GridCursorKind nKind);

    // ---- Platform seams (tests replace them) --------------------------------------------

    // Reads the physical keys and buttons (Shift, Ctrl, the mouse buttons).
    static SHORT(WINAPI* s_pfnGetAsyncKeyState)(int nVirtKey);
    // The beep of a refused edit.
    static BOOL(WINAPI* s_pfnMessageBeep)(UINT uType);

    // ---- Virtual-mode row geometry (CQelPGridCtrlVirtual.cpp) ----------------------

    // The rectangle of a virtual row by index; empty outside the rows.
    CRect GetVirtualRowRect(int nIndex) const;
    // The item of virtual mode under a client point: (row index, column) with
    // area 2, (row index, -1) with area 1 in the row's left offset, (-1, -1)
    // outside the rows.
    CQelPGridCellId HitTestVirtual(CPoint point, int* pnArea = NULL);

    // ---- Rows ----------------------------------------------------------------------

    // Appends the row (it joins the grid with its sub-rows); answers its first
    // id (count - 1). Works in every mode.
    int AddRow(CQelPGridRow* pRow, BOOL bRecalc = TRUE);
    // After the row at the position (appended when there is none); -1 in
    // virtual mode.
    int InsertRowAfter(int nPos, CQelPGridRow* pRow, BOOL bRecalc = TRUE);
    // Before the row at the position (at the head when there is none); -1 in
    // virtual mode.
    int InsertRowBefore(int nPos, CQelPGridRow* pRow, BOOL bRecalc = TRUE);
    // Removes and deletes the row at a position of the row list. The
    // selection and every pointer the grid keeps to the row or its items let
    // go of it, the row leaves the display at once and its sub-rows stay in
    // the grid without a parent.
    BOOL RemoveRowAt(POSITION pos, BOOL bRecalc = TRUE);
    // FALSE for NULL, a group row made by grouping or a row not in the list.
    BOOL RemoveRow(CQelPGridRow* pRow, BOOL bRecalc = TRUE);
    // Removes the rows named by position, then those named by pointer,
    // without layout; answers how many. 0 in virtual mode.
    int RemoveRows(CList<POSITION, POSITION>& lstPositions, CList<CQelPGridRow*, CQelPGridRow*>& lstRows);
    // The row of that id; NULL when none has it.
    CQelPGridRow* GetRow(int nRowId);
    // Rows of the row list (and the group rows made by grouping when asked).
    int GetRowCount(BOOL bIncludeAutoGroups = FALSE) const;
    // The rows of the display (or of the list), only those shown when asked;
    // the virtual row count in virtual mode.
    int GetVisibleRowCount(BOOL bVisibleOnly);
    int GetVisibleRowCountInRange(int nFrom, int nTo, BOOL bVisibleOnly);
    // Attaches the row and gives it one item per column.
    void SetupRowItems(CQelPGridRow* pRow, int nColumns);

    // ---- Columns ---------------------------------------------------------------------

    int GetColumnCount(BOOL bVisibleOnly = FALSE) const { return GetColumnsInfo().GetColumnCount(bVisibleOnly); }
    CString GetColumnName(int nColumn) const;
    int GetColumnAlign(int nColumn) const { return GetColumnsInfo().GetColumnItemAlign(nColumn); }
    int GetColumnOrderArray(int* pArray, int nCount) const {
        return GetColumnsInfo().GetColumnOrderArray(pArray, nCount);
    }
    BOOL IsColumnTextHidden(int nColumn) const { return GetColumnsInfo().IsColumnTextHidden(nColumn); }
    // Inserts a column into the table (see CQelPGridColumnsInfo::InsertColumn)
    // and gives every row an item for it; answers its index.
    int InsertColumn(int nPos, LPCTSTR lpszName, int nWidth, int iImage = -1);
    // Deletes a column and every row's item of it; FALSE for an invalid index.
    BOOL DeleteColumn(int nColumn);

    // ---- Options of the layout --------------------------------------------------------

    void EnableHeader(BOOL bEnable = TRUE, DWORD dwFlags = QelGridHeaderAll);
    BOOL IsHeaderEnabled() const { return m_bHeader; }
    DWORD GetHeaderFlags() const { return m_dwHeaderFlags; }
    // The select-all corner's marker.
    void EnableHeaderSelectAllMarker(BOOL bEnable = TRUE) { m_bHeaderSelectAllMarker = bEnable; }
    BOOL IsHeaderSelectAllMarkerEnabled() const { return m_bHeaderSelectAllMarker; }
    // Header items may be dragged.
    void EnableDragHeaderItems(BOOL bEnable = TRUE) { m_bDragHeaderItems = bEnable; }
    BOOL IsDragHeaderItemsEnabled() const { return m_bDragHeaderItems; }
    // The row header column (its width unscaled; 0: 30, DPI-scaled).
    void EnableRowHeader(BOOL bEnable = TRUE, DWORD dwFlags = QelGridRowHeaderAll, int nWidth = 0);
    BOOL IsRowHeaderEnabled() const { return m_bRowHeader; }
    void EnableGroupByBox(BOOL bEnable = TRUE);
    BOOL IsGroupByBoxEnabled() const { return m_bGroupByBox; }
    // Which scroll bars take room (the horizontal one always, when asked).
    void EnableScrollBars(BOOL bVert = TRUE, BOOL bHorz = TRUE, BOOL bHorzAlways = FALSE);
    // The column that draws the row hierarchy; -1: the first visible one.
    void SetTreeColumn(int nColumn);
    int GetTreeColumn() const { return m_nTreeColumn; }
    BOOL HasVariableRowHeights() const { return m_bVariableRowHeight; }
    // The style of both scroll bars (CQelPScrollBar's styles; 0 the system
    // look); redraws the bars and the grid.
    void SetScrollBarsStyle(int nStyle);
    int GetScrollBarsStyle() const { return m_nScrollBarStyle; }

    // ---- Range geometry ---------------------------------------------------------------

    // The client rectangle over the corners of a range: the items (and their
    // buttons) of its left and right columns in its top and bottom rows; with
    // bWithRowParts a group row counts whole and an item row adds the part
    // left of its items where the row marker is drawn. Empty when neither row
    // exists.
    CRect GetRangeRect(const CQelPGridRange& range, BOOL bWithRowParts = TRUE);

    // ---- Merged blocks (CQelPGridCtrlMerge.cpp) -----------------------------------------

    // Merges the items of a range (columns as column indexes, shown between
    // the two columns' display positions; rows as row ids) into one block
    // shown as one cell by its main item, the item at the top row and the
    // first of the range's columns on screen. FALSE, nothing changed, in
    // virtual mode, for a range with a negative value or of one item, and
    // when a row or an item of the range is missing or already merged.
    BOOL MergeRange(const CQelPGridRange& range, BOOL bRedraw = TRUE);
    // Takes apart every block that has an item in the range (all its items
    // leave it); FALSE when none had.
    BOOL UnmergeRange(const CQelPGridRange& range, BOOL bRedraw = TRUE);
    // A merged item was placed or moved with a non-empty rectangle: the first
    // item of its block inside the data area (the print data area while
    // printing) anchors the block, whose rectangle UpdateMergedRects computes.
    void OnMergedItemPlaced(RECT rectItem, CQelPGridItem* pItem);
    // Computes the rectangle of every block anchored in the placement pass.
    void UpdateMergedRects();
    // The rectangle of a block from its anchor item: the anchor's rectangle
    // grown by the heights of the block's rows above and below it and the
    // widths of its columns left and right of it (printed widths while
    // printing). Empty when the anchor's row or item is missing or not placed.
    CRect CalcMergedRect(CRect& rectOut, const CQelPGridRange& range, const CQelPGridCellId& idAnchor);
    // The row drawing (or printing) met an item of a block: the block is
    // queued to be drawn once after the rows.
    void QueueMergedItem(CQelPGridItem* pItem);
    // Draws every queued block once by its main item over its whole
    // rectangle, clipped to the paint's clip, the data area, below the filter
    // bar and right of the frozen columns unless it starts among them.
    void DrawMergedBlocks(CDC* pDC);
    // An item leaves its block: the pass queues forget it.
    void ForgetMergedItem(CQelPGridItem* pItem);
    // The range of the block of an item; FALSE outside a block.
    BOOL GetMergedRange(CQelPGridItem* pItem, CQelPGridRange& range) const;
    // Grows a range (every value 0 or more) until every block that has an
    // item in it lies inside it whole; TRUE when it grew.
    BOOL ExtendRangeToMergedCells(CQelPGridRange& range);
    // The items queued for the next rectangle update and for drawing.
    const CList<CQelPGridItem*, CQelPGridItem*>& GetPendingMergedItems() const { return m_lstMergedPending; }
    const CList<CQelPGridItem*, CQelPGridItem*>& GetMergedItemsToDraw() const { return m_lstMergedToDraw; }

    // ---- Colours (CQelPGridCtrlColors.cpp) -----------------------------------------------

    // Takes the colour set: makes the brushes and pens, gives both scroll
    // bars the set's scroll-bar colours (style 4) or, when its first value is
    // QelNoColor, the grid's scroll-bar style, and redraws when asked. Both
    // ways of copying give the same set.
    void SetColorTheme(const QelP_GRID_COLOR_DATA& theme, BOOL bRedraw = TRUE, BOOL bCopyByFields = FALSE);
    const QelP_GRID_COLOR_DATA& GetColorTheme() const { return m_ColorData; }
    // Takes a default set, filled by the look when asked (the colours then
    // follow the look, and are taken again at its change when bReapplyOnChange
    // is set); with bSetScrollBarStyle the scroll bars take the look's style
    // (1), or the system's (0).
    void SetVisualManagerColorTheme(BOOL bUseVisualManager, BOOL bRedraw = TRUE, BOOL bReapplyOnChange = FALSE,
                                    BOOL bSetScrollBarStyle = FALSE);
    // The colour group of a column's cells (not owned; NULL removes it); the
    // group of column -1 serves every column without one of its own.
    void SetColumnColors(int nColumn, QelP_GRID_COLOR_DATA::ColorData* pColors);
    QelP_GRID_COLOR_DATA::ColorData* GetColumnColors(int nColumn) const;
    // The state icon set of a column's cells, found the same way.
    void SetColumnIconSet(int nColumn, CQelPGridDataStateIconSet* pIconSet);
    CQelPGridDataStateIconSet* GetColumnIconSet(int nColumn) const;
    // Text colour of a group row (selected or not), QelNoColor: the DC's.
    COLORREF GetGroupTextColor(BOOL bSelected) const;
    // The colour of a value (0..100; beyond clamped) on the colour scale.
    COLORREF GetColorScaleColor(int nValue, BOOL bSelected) const;
    // Draws the data bar of a cell of the column in the rectangle.
    void DrawDataBar(CDC* pDC, const CRect& rectBar, int nColumn);
    COLORREF GetSortedColumnColor() const { return m_clrSortedColumn; }
    // The grid's own sorted-column colour, from which the look derives the
    // sorted column's background (QelNoColor: the look's default).
    void SetOwnSortedColumnColor(COLORREF clr) {
        m_clrOwnSortedColumn = clr;
        UpdateColors();
    }
    COLORREF GetOwnSortedColumnColor() const { return m_clrOwnSortedColumn; }
    // The caption row's own line colours: the vertical line at its end and
    // the lines along its top and bottom (QelNoColor: the look's).
    void SetCaptionRowLineColors(COLORREF clrVertLine, COLORREF clrHorzLine) {
        m_clrCaptionRowVertLine = clrVertLine;
        m_clrCaptionRowHorzLine = clrHorzLine;
    }
    COLORREF GetCaptionRowVertLineColor() const { return m_clrCaptionRowVertLine; }
    COLORREF GetCaptionRowHorzLineColor() const { return m_clrCaptionRowHorzLine; }
    // The grid shows its items greyed (their text in the look's shadow).
    void SetGreyed(BOOL bGreyed) { m_bGreyed = bGreyed; }
    BOOL IsGreyed() const { return m_bGreyed; }

    // ---- Zoom ---------------------------------------------------------------------------

    // Zooms to the scale clamped to the zoom range, keeping the point (data
    // area coordinates; 0,0: none) in place, and tells the owner
    // QelM_GRID_SCALE_CHANGED (0, grid) when asked, answering its reply. An
    // unchanged scale does nothing.
    LRESULT SetZoomScale(double dblScale, BOOL bNotify = TRUE, int nAnchorX = 0, int nAnchorY = 0);
    double GetZoomScale() const { return m_dblZoomScale; }
    // The zoom range (both 1.0 at first, so that zooming does nothing until
    // the range is widened); the current scale is brought into it.
    void SetZoomScaleRange(double dblMin, double dblMax);
    double GetMinZoomScale() const { return m_dblMinZoomScale; }
    double GetMaxZoomScale() const { return m_dblMaxZoomScale; }

    // ---- Virtual mode ---------------------------------------------------------------------

    // Switches virtual mode on or off (the rows of either mode are removed)
    // with the row data callback and its parameter (NULL: the owner answers).
    void EnableVirtualMode(BOOL bEnable = TRUE, QELP_GRID_CALLBACK pCallback = NULL, LPARAM lParam = 0);
    BOOL IsVirtualMode() const { return m_bVirtualMode; }
    // The number of rows in virtual mode; a smaller count frees the cached
    // rows past the new end (and the selection that names them). Lays out.
    void SetVirtualRowCount(int nCount);
    int GetVirtualRowCount() const { return m_nVirtualRows; }
    // The row of the index (made on first use); NULL for a negative index or
    // an unanswered request.
    CQelPGridRow* GetVirtualRow(int nRowIndex);
    const CQelPGridCache& GetCache() const { return m_CachedItems; }

    // ---- Fonts --------------------------------------------------------------------------

    // The default font: the stock DEFAULT_GUI_FONT.
    static HFONT GetDefaultFont();
    // The zoomed bold (underline) font when asked and it exists, else the bold
    // (underline) font.
    CFont* GetBoldFont(BOOL bZoomed = TRUE);
    CFont* GetUnderlineFont(BOOL bZoomed = TRUE);

    // ---- Layout and state read by rows, items and the column table ---------------------

    const CRect& GetListArea() const { return m_rectList; }
    const CRect& GetHeaderArea() const { return m_rectHeader; }
    const CRect& GetRowHeaderArea() const { return m_rectRowHeader; }
    const CRect& GetSelectAllArea() const { return m_rectSelectAllArea; }
    const CRect& GetFilterBarArea() const { return m_rectFilterBar; }
    int GetGroupByBoxHeight() const { return m_nGroupByBoxHeight; }
    int GetRowHeight() const { return m_nRowHeight; }
    int GetLargeRowHeight() const { return m_nLargeRowHeight; }
    // Width of the button part of a header item (and of a row's check box).
    int GetButtonWidth() const { return m_nButtonWidth; }
    int GetRowHeaderWidth() const { return m_nRowHeaderWidth; }
    int GetVertScrollPos() const { return m_nVertScrollOffset; }
    int GetHorzScrollPos() const { return m_nHorzScrollOffset; }
    int GetFirstVisibleRow() const { return m_nFirstVisibleItem; }
    // The active item identifier and the cached active row.
    CQelPGridCellId GetCurSelItemID() const { return m_idActive; }
    CQelPGridRow* GetCurSel();
    // The active item: in virtual mode the item of the row (the active row
    // when NULL) at the active column, else the cached active item; NULL
    // when there is none.
    CQelPGridItem* GetCurSelItem(CQelPGridRow* pRow = NULL);
    // The grid's TRUE and FALSE texts and its list separator.
    const CString& GetBooleanText(BOOL bValue) const { return bValue ? m_strTrue : m_strFalse; }
    WCHAR GetListDelimiter() const { return m_cListDelimeter; }
    BOOL IsReadOnly() const { return m_bReadOnly; }
    // No editing, pasting, cutting or clearing.
    void SetReadOnly(BOOL bReadOnly = TRUE) { m_bReadOnly = bReadOnly; }
    BOOL HasRowCheckBoxes() const { return m_bRowCheckBoxes; }
    BOOL IsExpandBoxShown() const { return m_bShowExpandBoxes; }
    BOOL IsPrinting() const { return m_bIsPrinting; }
    // A selected range holds the column (between its two columns' display
    // positions), over every row when asked.
    BOOL IsColumnSelected(int nColumn, BOOL bAllRows = FALSE) const;
    // A range holds every row in use (group rows counted) and every visible
    // column.
    BOOL IsAllSelected() const;
    // The column that draws the row hierarchy and carries the indents: the
    // tree column, else the first visible one.
    int GetTreeColumnIndex() const;
    // Empty-grid and no-match texts (none at first: nothing is drawn).
    void SetEmptyGridText(const CString& strText) { m_strEmptyGridText = strText; }
    void SetFilteredOutText(const CString& strText) { m_strFilteredOutText = strText; }
    // The images of the header menu buttons (not owned; NULL: the grid's own
    // strip, empty at first).
    void SetHeaderImages(CQelPToolBarImages* pImages) { m_pHeaderImages = pImages; }
    // The images of items (not owned).
    void SetImages(CQelPToolBarImages* pImages) { m_pImages = pImages; }
    CQelPToolBarImages* GetImages() const { return m_pImages; }
    BOOL IsFocused() const { return m_bFocused; }
    BOOL IsFixedGroupRows() const { return m_bFixedGroupRows; }
    // The column whose header item (or group-by box item) is pressed or
    // dragged; -1: none.
    int GetTrackedHeaderColumn() const { return m_nDraggedColumn; }
    // The pressed header item has moved into a drag.
    BOOL IsHeaderDragShown() const { return m_bHeaderDragShown; }
    // The header items' image list (not owned; NULL: none).
    CImageList* GetHeaderImageList() const { return m_pImagesHeader; }
    void SetHeaderImageList(CImageList* pImages) { m_pImagesHeader = pImages; }
    BOOL IsTrimTextLeft() const { return m_bTrimTextLeft; }
    BOOL IsWholeRowSel() const { return m_bWholeRowSel; }
    // The header item being drawn is the one under the mouse (the looks'
    // hot fill).
    BOOL IsHeaderCellHighlighted() const { return m_bDrawingHotHeaderCell; }
    // The looks draw a line between header rows (along each header item's
    // top); off at first.
    void SetHeaderRowLines(BOOL bLines) { m_bHeaderRowLines = bLines; }
    BOOL HasHeaderRowLines() const { return m_bHeaderRowLines; }
    // The size of the grid's corner marks (the select-all triangle): its
    // header button width.
    int GetCornerSize() const { return m_nButtonWidth; }
    // The header press being tracked started in the group-by box or the
    // column chooser.
    BOOL IsPressFromOutsideHeader() const { return m_bDragFromGroupByBox || m_bDragFromChooser; }

    // The reason the running edit ends for (with 0x1000 for Shift, 0x2000
    // for Ctrl): stored only while the active row is edited and no reason is
    // stored yet, so the first request wins; FALSE otherwise.
    BOOL SetEndEditReason(DWORD dwReason, BOOL bShift = FALSE, BOOL bCtrl = FALSE);
    // The zoomed length of a length (rounded up).
    int Zoomed(int nValue) const;

    // ---- The column chooser and the header drag windows (CQelPGridCtrlChooser.cpp) --------

    // Shows the column chooser (made on first use at the grid's top right,
    // 100 x 100 before its list sizes it, unless a rectangle was stored) or
    // hides it; the themed flag draws its list through the look. The visible
    // flag is also set by LoadState, and the grid's next paint then shows the
    // chooser; a chooser whose window cannot be made clears it.
    void ShowColumnChooser(BOOL bShow = TRUE, BOOL bThemed = FALSE);
    BOOL IsColumnChooserVisible() const { return m_bColumnChooserVisible; }
    BOOL IsColumnChooserThemed() const { return m_bColumnChooserThemed; }
    CQelPGridColumnChooser* GetColumnChooser() const { return m_pColumnChooser; }
    // Refills the chooser's list with the hidden columns (index order).
    void UpdateColumnChooser();
    // The chooser's last window rectangle (screen; empty: never shown).
    const CRect& GetColumnChooserRect() const { return m_rectColumnChooser; }
    void SetColumnChooserRect(const CRect& rect) { m_rectColumnChooser = rect; }
    // The text of a chooser without hidden columns (empty: string 17106).
    void SetColumnChooserEmptyText(const CString& strText) { m_strColumnChooserEmptyText = strText; }
    const CString& GetColumnChooserEmptyText() const { return m_strColumnChooserEmptyText; }
    // Shows the drop marker centred on a screen point (made on first use).
    void ShowDropMarker(int x, int y);
    // The floating image of a dragged header item and the drop marker; NULL
    // outside a header drag.
    CQelPHeaderItemDragWnd* GetHeaderDragWnd() const { return m_pWndHeaderDrag; }
    CQelPHeaderItemDropWnd* GetHeaderDropWnd() const { return m_pWndHeaderDrop; }
    // The font set with WM_SETFONT; NULL: none.
    HFONT GetGridFontHandle() const { return m_hFont; }
    // The header press being tracked started in the group-by box.
    BOOL IsDragFromGroupByBox() const { return m_bDragFromGroupByBox; }

    // ---- HTML and text export (CQelPGridCtrlExport.cpp) ------------------------------------

    // Export flags.
    enum : DWORD {
        QelGridExportCSV = 0x0001,          // text: the export separator, texts quoted where needed
        QelGridExportTab = 0x0002,          // text: tab-separated (without 0x1)
        QelGridExportHTML = 0x0010,         // a copy puts HTML on the clipboard
        QelGridExportTextColor = 0x0100,    // HTML: an item's own text colour as a style
        QelGridExportBackColor = 0x0200,    // HTML: an item's own background colour as a style
        QelGridExportColumnNames = 0x1000,  // text: a first line of column names
    };
    // Calls back for each visible column of the range in display order, from
    // whichever of its two columns comes first to the other.
    void ForEachColumnInRange(const CQelPGridRange& range, const std::function<void(int)>& onColumn);
    // Visits the rows of the range by display index (virtual mode: every row
    // of the span, fetched through the cache), skipping filtered rows: the
    // row start, each item of the column span, the row end.
    void ForEachItemInRange(const CQelPGridRange& range, const std::function<void(CQelPGridRow*)>& onRowStart,
                            const std::function<void(CQelPGridRow*)>& onRowEnd,
                            const std::function<void(CQelPGridItem*, int)>& onItem);
    // The range of the whole grid (every visible column, every display row:
    // rows 0 .. -1 without rows); FALSE when no column is shown.
    BOOL GetWholeGridRange(CQelPGridRange& range);
    // The separator of CSV text (";" at first), the flags of an HTML copy
    // (0x300) and of a text copy (0x1000), and the columns left out of every
    // export.
    void SetExportSeparatorText(const CString& strSeparator) { m_strExportSeparator = strSeparator; }
    const CString& GetExportSeparatorText() const { return m_strExportSeparator; }
    void SetHTMLCopyFlags(DWORD dwFlags) { m_dwCopyFormat = dwFlags; }
    DWORD GetHTMLCopyFlags() const { return m_dwCopyFormat; }
    void SetTextCopyFlags(DWORD dwFlags) { m_dwTextCopyFormat = dwFlags; }
    DWORD GetTextCopyFlags() const { return m_dwTextCopyFormat; }
    void ExcludeColumnFromExport(int nColumn, BOOL bExclude = TRUE);
    BOOL IsColumnExcludedFromExport(int nColumn) const { return m_lstExcludedColumns.Find(nColumn) != NULL; }

    // ---- The clipboard's HTML and text (CQelPGridCtrlClipboard.cpp) -----------------------

    // Puts the HTML (length in characters) on the open clipboard as "HTML
    // Format" (UTF-8 with its offsets header); NULL on failure.
    HGLOBAL CopyHTMLToClipboard(LPCTSTR lpszHTML, int nLength);
    // The UTF-8 bytes of a CF_HTML block for the fragment (what
    // CopyHTMLToClipboard puts, without its terminating zero).
    static CStringA MakeClipboardHTML(LPCTSTR lpszFragment, int nLength);
    // Puts the text on the open clipboard as CF_UNICODETEXT; NULL on failure.
    HGLOBAL CopyTextToClipboard(LPCTSTR lpszText, int nLength);

    // ---- Copy, cut and paste in the grid's own format (CQelPGridCtrlTransfer.cpp) ---------

    // The grid's transfer object (made by CreateSerializeManager when the
    // window is set up, or when it is first needed before; owned by the
    // grid).
    CQelPGridSerializeManager* GetSerializeManager();
    // Stores the selection in the grid's format on the open clipboard; the
    // block's handle, NULL on failure.
    HGLOBAL CopyToInternalFormat(BOOL bCut);
    // Pastes a data object's block of the grid's format at (row, column).
    BOOL PasteFromDataObject(COleDataObject* pDataObject, int nRow, int nColumn, BOOL bUpdate);
    // Removes every row of the selected ranges with its sub-rows; the count.
    int RemoveSelectedRows(BOOL bRelayout);
    // Whether every item of the range may be emptied or replaced: FALSE for
    // a disabled or read-only item, an item of a merged block, or a Cancel
    // to the one question (asked when bAsk and an item holds a value, once
    // for all ranges sharing *pbAnswered). Changes nothing.
    BOOL CanClearRange(const CQelPGridRange& range, BOOL bAsk, BOOL* pbAnswered, BOOL bPasteQuestion);
    // Empties every item of the range after the same checks.
    BOOL ClearRange(const CQelPGridRange& range, BOOL bUpdate, BOOL bAsk, BOOL* pbAnswered);
    // The rows and items of a range in display order (row ids from top to
    // bottom, the columns shown between its two); FALSE, visiting nothing
    // more, when the callback answers FALSE.
    BOOL ForEachCellInRange(const CQelPGridRange& range, const std::function<BOOL(CQelPGridItem*)>& onItem);
    // The row at a place of the row list (valid before the next layout too);
    // NULL past its end.
    CQelPGridRow* GetRowAtIndex(int nIndex);

    // ---- Find (CQelPGridCtrlFind.cpp) -------------------------------------------------------

    // The cell after (or before) a cell in search order, wrapping at the ends.
    CQelPGridCellId GetNextSearchPosition(int nRow, int nColumn, BOOL bForward, BOOL bByColumns);
    BOOL IsCellInGrid(const CQelPGridCellId& id);
    // A request of the Find dialog ("commdlg_FindReplace"): its text and
    // flags become the process-wide last search, which is run (no match is
    // reported) and the dialog keeps the focus; a closing dialog's request
    // does nothing. Without a dialog the last search of any grid is repeated
    // and the grid takes the focus.
    LRESULT OnFindReplace(WPARAM wParam, LPARAM lParam);
    // The last search text, Find dialog flags (FR_DOWN at first) and scope
    // (0x10 at first), shared by every grid of the process.
    static CString& LastSearchText();
    static DWORD& LastFindFlags();
    static DWORD& LastSearchScope();
    static void ResetSearchMemory();

    // ---- The Find dialog (CQelPGridCtrlFindDialog.cpp) ---------------------------------------

    CQelPGridFindDlg* GetFindDialog() const { return m_pFindDlg; }
    // The dialog object goes (its destructor): the grid lets go of it.
    void ForgetFindDialog(CQelPGridFindDlg* pDlg);

    // ---- Drag and drop of ranges (CQelPGridCtrlDrag.cpp) ------------------------------------

    // Rows format: 1 (after) below the row's middle, else 0 (before); 2 for
    // items.
    int GetDropInsertMode(CPoint point, const CQelPGridCellId& id, CQelPGridRow* pRow);
    void UpdateDropFrame();
    void UpdateDropLine();
    void HideDropFrame();
    void HideDropLine();
    // A press on a selected item (bItems) or on the selection frame
    // (bBorder) arms a range drag.
    void SetDragSelection(BOOL bItems, BOOL bBorder = FALSE) {
        m_bDragSelection = bItems;
        m_bDragSelectionBorder = bBorder;
    }
    BOOL IsDraggingItems() const { return m_bDraggingItems; }
    BOOL IsDragOver() const { return m_bDragOver; }
    BOOL IsDragPending() const { return m_bDragPending; }
    BOOL IsRowDrag() const { return m_bRowDrag; }
    CQelPGridCellId GetDragSource() const { return m_idDragSource; }
    CQelPGridCellId GetDropItem() const { return m_idDropItem; }
    DROPEFFECT GetLastDropEffect() const { return m_dropEffect; }
    int GetInsertMode() const { return m_nDropInsertMode; }
    const CRect& GetDropFrameRect() const { return m_rectDropFrame; }
    const CRect& GetDropLineRect() const { return m_rectDropLine; }
    // The drag loop: NULL runs COleDataSource::DoDragDrop, which needs real
    // input; tests put a function that drives the targets themselves.
    typedef DROPEFFECT (*DragDropFunction)(COleDataSource* pSource, DWORD dwEffects);
    static DragDropFunction& DragDropSeam();
    // ---- Filter bar and value filter (CQelPGridCtrlFilter.cpp) ---------------------------

    // Switches the filter bar on (one search edit per column with the prompt,
    // the clear button, command 101) or off (edits, button and conditions go);
    // lays out and filters again.
    void EnableFilterBar(BOOL bEnable = TRUE, LPCTSTR lpszPrompt = NULL);
    BOOL IsFilterBarEnabled() const { return m_bFilterBar; }
    // The bar compares lower-cased texts (on at first).
    void SetFilterBarIgnoreCase(BOOL bIgnoreCase) { m_bFilterBarIgnoreCase = bIgnoreCase; }
    BOOL IsFilterBarIgnoreCase() const { return m_bFilterBarIgnoreCase; }
    // Switches the column filter on or off: the owner's row filter callback
    // (TRUE hides a row) with its parameter, the value filter (made by
    // CreateFilter on first use, kept until the grid goes), the header menu
    // drop-down with an optional menu resource above the value list, and the
    // command the drop-down's OK sends (0: 102, a new filtering pass). Lays out.
    void EnableColumnFilter(BOOL bEnable, QELP_GRID_FILTER_CALLBACK pfnCallback = NULL, LPARAM lParam = 0,
                            BOOL bFilterMenu = TRUE, UINT nMenuResId = 0, UINT nApplyCommand = 0);
    BOOL IsColumnFilterEnabled() const { return m_bFilterCallback; }
    BOOL IsFilterMenuEnabled() const { return m_bFilterMenu; }
    UINT GetFilterMenuResId() const { return m_nFilterMenuResId; }
    // The command the drop-down's OK sends: the owner's, else 102.
    UINT GetFilterApplyCommand() const {
        return m_nFilterApplyCommand != 0 ? m_nFilterApplyCommand : QelGridFilterApplyCommand;
    }
    // The value filter (NULL until the column filter made it).
    CQelPGridFilter* GetFilter() const { return m_pFilter.get(); }
    // The bar's conditions, one per column with a non-empty edit.
    const CList<QelP_GRID_FILTER_PARAM, const QelP_GRID_FILTER_PARAM&>& GetFilterBarConditions() const {
        return m_lstFilterBarParams;
    }
    // The column whose bar edit had the focus last; -1: none.
    int GetFilterBarFocus() const { return m_nFocusedFilter; }
    // Some column of the filter bar holds a text.
    BOOL HasFilterBarText() const;

    // Opens the value filter's drop-down of a column (CQelPGridFilterPopupMenu)
    // with the menu's items above the value list: for the record given, else
    // the column's record of the value filter (NULL without a value filter);
    // the values given, else the column's distinct texts, sorted; at (x, y)
    // in screen coordinates, or under the column's header menu button for
    // (-1, -1). The drop-down deletes itself when it closes.
    CQelPGridFilterPopupMenu* ShowFilterMenu(HMENU hMenu, UINT nApplyCommand, int nColumn,
                                             QelP_FILTER_COLUMN_INFO* pInfo, const CStringList& lstValues, int x = -1,
                                             int y = -1);
    // Focuses the column's bar edit (the grid when the edit is hidden) and
    // scrolls the column into view.
    void FocusFilterBarEdit(int nColumn);

    // ---- Printing: print state and pagination (CQelPGridCtrlPrint.cpp) ---------------------
    //
    // A print driver (the grid view) calls OnBeginPrinting with the row
    // range, sets the printing flag and the printer DC (BeginPrintJob), makes
    // the print fonts, gives the job's drawing rectangle less the margins and
    // asks OnPreparePrintLayout for the page count, then PrintPage for each
    // page (CQelPGridCtrlPrintPage.cpp: the group-by box, the header, the
    // select-all corner, the rows with their row header cells, each row and
    // item printing itself); EndPrintJob puts the screen layout back.

    void SetPrintColumnSplit(BOOL bSplit) { m_bPrintColumnSplit = bSplit; }
    // The job's printing flag and printer DC; EndPrintJob clears both and
    // lays the grid out for the screen again.
    void BeginPrintJob(CDC* pPrintDC);
    void EndPrintJob();
    // Print colours by their place (0..8); QelNoColor before InitPrintColors.
    enum PrintColorIndex {
        PrintHeaderLine = 1,  // pen of the header cells and the group-by box
        PrintHeaderBack = 2,  // fill of the header cells and the group-by box
        PrintGroupLine = 3,   // band under a large row without a value field
        PrintIndentFill = 5,  // the indent strip of the rows
        PrintRowBack = 6,     // fill of a row without a value field
        PrintGridLine = 7,    // the rows' grid lines
        PrintText = 8,        // text of the page
    };
    COLORREF GetPrintColor(int nIndex) const { return nIndex >= 0 && nIndex < 9 ? m_clrPrint[nIndex] : QelNoColor; }
    int GetPrintPageCount() const { return (int)m_arrPrintPages.GetSize(); }
    const CQelPGridPage& GetPrintPage(int nIndex) const { return m_arrPrintPages[nIndex]; }
    const QelP_GRID_PRINT_INFO& GetPrintInfo() const { return m_PrintInfo; }
    int GetPrintRowHeight() const { return m_nPrintRowHeight; }
    const CRect& GetPrintListArea() const { return m_rectPrintList; }
    HFONT GetPrintFont(BOOL bBold) const { return bBold ? m_hPrintFontBold : m_hPrintFont; }
    // The pen of the vertical grid lines (items frame their swatches with it).
    CPen& GetVertLinePen() { return m_penVLine; }

    // ---- Printing: the pages (CQelPGridCtrlPrintPage.cpp) ------------------------------

    // The print areas and lengths of the job (printer pixels).
    const CRect& GetPrintHeaderArea() const { return m_rectPrintHeader; }
    const CRect& GetPrintRowHeaderArea() const { return m_rectPrintRowHeader; }
    const CRect& GetPrintSelectAllArea() const { return m_rectPrintSelectAll; }
    int GetPrintLargeRowHeight() const { return m_nPrintLargeRowHeight; }
    int GetPrintExpandBoxSize() const { return m_nPrintExpandBoxSize; }
    int GetPrintOffsetX() const { return m_nPrintOffsetX; }
    int GetPrintOffsetY() const { return m_nPrintOffsetY; }
    // The row id the next row placed for printing takes (and moves on).
    int TakePrintRowId() { return m_nPrintRowCounter++; }
    // A column's printed width (the tree column with its indents).
    int GetPrintColumnWidth(int nColumn) const { return PrintColumnWidth(nColumn); }
    // A screen length in printer pixels.
    int PrintLengthX(int nValue) const { return PrintScaledX(nValue); }

    // ---- Accessibility (CQelPGridCtrlAccess.cpp) -----------------------------------------

    // The grid is a table whose children are its rows (child id = row id +
    // 1; none in virtual mode; the display list's rows while sorted or
    // grouped); the focus event names the active cell, or on a sorted or
    // grouped grid the active row, by an id above 500000 that only the last
    // event's id answers.
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    // Answered by the window's standard accessible object; E_INVALIDARG
    // without one.
    HRESULT accSelect(long flagsSelect, VARIANT varChild) override;
    // Fills the grid's record for a child id: a row (1 .. 500000), or the
    // cell or row of the last focus event (its id); FALSE otherwise.
    BOOL OnSetAccData(long lVal) override;
    // Rows and cells are named by their texts instead of "Row n" and "Row n,
    // Column m" (off at first).
    void SetAccValueNames(BOOL bValueNames) { m_bAccValueNames = bValueNames; }
    BOOL IsAccValueNames() const { return m_bAccValueNames; }
    // The child id of the last focus event; -1 before the first.
    int GetAccFocusChildId() const { return m_nAccChildId; }
    // The row header cells show row numbers.
    BOOL IsLineNumbersEnabled() const { return m_bLineNumbers; }

    // ---- Column state in the registry (CQelPGridCtrlState.cpp) ----------------------------

    // The themed flag the registry state keeps (ShowColumnChooser takes it
    // from its argument).
    void SetColumnChooserThemed(BOOL bThemed) { m_bColumnChooserThemed = bThemed; }

protected:
    // The editors' focus losses (edit and date-time id 1: EN_KILLFOCUS,
    // BN_KILLFOCUS; list id 32766: CBN_KILLFOCUS, list closed, CBN_SELENDOK).
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // An editor lost the focus to hWndNewFocus: the edit ends for 0x10004
    // with the value unless (bGridKeeps) the focus stays in the grid or its
    // child windows; a refused value takes the focus back into the editor.
    void EndEditOnEditorFocusLoss(CQelPGridRow* pRow, CQelPGridItem* pItem, HWND hWndNewFocus, BOOL bGridKeeps);
    // Destroys the drag and drop windows and forgets them.
    void DestroyHeaderDragWindows();
    // Destroys the column chooser's window (the chooser deletes itself and
    // lets go of the grid) with the drag windows: the grid's window goes.
    void DestroyColumnChooser();
    // Hides the drop marker when it exists.
    void HideDropMarker();
    // The drop marker is shown.
    BOOL IsDropMarkerShown() const;
    // Moves the drag window so that it is centred on the point (screen)
    // with its bottom 6 pixels below it, shown; repainted when the
    // over-drop-zone flag changed from the one given.
    void MoveHeaderDragWnd(CPoint ptScreen, BOOL bWasOverDropZone);
    // The point (screen) lies in the visible column chooser.
    BOOL IsOverColumnChooser(CPoint ptScreen) const;

    // ---- Messages ---------------------------------------------------------------------
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg LRESULT OnSetFontMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFontMsg(WPARAM wParam, LPARAM lParam);
    afx_msg void OnAdjustLayoutCommand();
    afx_msg LRESULT OnAdjustLayoutMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSysColorChange();
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    // WM_PRINT: the border (PRF_NONCLIENT), then, in client coordinates, the
    // background, the strips the scroll bars stand on and the client area
    // (PRF_CLIENT), then the shown child windows (PRF_CHILDREN). The default
    // handling may leave the border out and print the client area at the
    // window's origin.
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnCancelMode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg BOOL OnToolTipNeedText(UINT nId, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    // Two nested one-pixel frames in the set's border colour on the window
    // rectangle (window DC coordinates).
    void DrawOwnBorder(CDC* pDC, CRect rectWindow) const;

    // ---- Steps ------------------------------------------------------------------------

    // Paint steps (CQelPGridCtrlPaint.cpp).
    // Selects a clip rectangle (client coordinates) as the DC's clip region.
    void SelectClipRect(CDC* pDC, const CRect& rect);
    // Selects the list clip of the current pass again.
    void SelectListClip(CDC* pDC);
    // The corner square between the two scroll bars.
    void FillScrollBarsCorner(CDC* pDC, const CRect& rectClient);
    // Fills a rectangle of the scroll-bar area as the corner is filled.
    void FillScrollBarArea(CDC* pDC, const CRect& rect);
    // The empty-grid or no-match text; FALSE when there is none to show.
    BOOL DrawEmptyListText(CDC* pDC);
    // The vertical grid lines of the rows area.
    void DrawVerticalGridLines(CDC* pDC);
    // Walks the rows shown from the first visible one, drawing each.
    void DrawListRows(CDC* pDC);
    // The prompt of an empty group-by box, and the items of its group columns.
    void DrawGroupByBoxPrompt(CDC* pDC, CRect rect);
    void DrawGroupByBoxItems(CDC* pDC, CRect rect);
    // The rectangles of the group-by box items as drawn (the grid font
    // selected into the DC), with their columns, outermost group first.
    void GetGroupByBoxItemRects(CDC* pDC, const CRect& rect, CArray<CRect, CRect&>& arrRects,
                                CArray<int, int>& arrColumns);
    // The header strip of images of the column menu buttons.
    CQelPToolBarImages* HeaderImageStrip() { return m_pHeaderImages != NULL ? m_pHeaderImages : &m_ImagesHeader; }
    // The row is not scrolled horizontally.
    BOOL IsRowFixed(const CQelPGridRow* pRow) const;
    // The corner rectangle of a selection range (item, else row).
    CRect SelectionCornerRect(int nRow, int nColumn, BOOL bFirstCorner);

    // Posts QelM_GRID_ADJUST_LAYOUT to the grid unless one waits or there is
    // no window.
    void PostAdjustLayout();
    // Sets rows-changed and, with recalc, posts the layout.
    void OnRowsChanged(BOOL bRecalc);
    // Sets rows-changed and lays out at once when the window exists (a sort
    // or group change).
    void RebuildAfterSortChange();
    // The key set of the column table: group columns first (answers the
    // key count; the first group-count keys are the group keys).
    int CollectSortKeys(CArray<int, int>& arrKeys) const;
    // The array path of BuildGroups: the rows sorted stably on the key set,
    // then each run of equal group values headed by its group rows.
    void BuildGroupsFromArray(int* pKeys, int nKeys);
    // The level of the first group key on which two neighbouring rows differ;
    // the group count when they agree on every one.
    int FirstDifferingGroupLevel(CQelPGridRow* pPrev, CQelPGridRow* pRow);
    // Attaches a row to the grid (with its sub-rows).
    void AttachRow(CQelPGridRow* pRow);
    // Gives a row just put into the row list its first id, brings its
    // sub-rows after it and marks the rows changed; answers the id.
    int JoinRowList(CQelPGridRow* pRow, int nRowId, BOOL bRecalc);
    // Puts the row's descendants that are not in the row list yet right
    // after it, parents before their children.
    void InsertSubRowsAfter(CQelPGridRow* pRow);
    // Every pointer of the selection, the editing and the display that names
    // the row or one of its items lets go of it.
    void ForgetRow(CQelPGridRow* pRow);
    // DeleteGroupRows modes: 0 deletes them, 1 sets them aside as spare rows,
    // 2 deletes the spare rows only.
    void DeleteGroupRows(int nMode);
    // Deletes the ranges, the group rows and every row, then the fonts and colours.
    void DestroyContents();
    // The list the rows are placed from: the display list while sorting or
    // grouping, else the row list.
    CList<CQelPGridRow*, CQelPGridRow*>& PlacementList();
    BOOL IsSortedOrGrouped() const { return IsGrouping() || m_Columns.GetGroupColumnCount() > 0; }
    // The control id, 0 without a window.
    int GetDlgCtrlIdOrZero() const;
    // Sends a message to the owner (else the parent); 0 when there is none.
    LRESULT NotifyOwner(UINT message, WPARAM wParam, LPARAM lParam);
    // Marks the row's items of the range, in display order from the first
    // of its two columns met to the other one, and the row itself.
    void SelectRowItems(CQelPGridRow* pRow, const CQelPGridRange& range, BOOL bSelect, BOOL bRedraw = FALSE);

    // Selection steps (CQelPGridCtrlSelect.cpp).
    // The bounds a selection change works in: first and last visible column
    // in display order and the last row id in use (-1 each when none).
    struct SelectionBounds {
        int nFirstColumn;
        int nLastColumn;
        int nLastRow;
        BOOL IsSet() const { return nFirstColumn >= 0 && nLastColumn >= 0 && nLastRow >= 0; }
    };
    SelectionBounds GetSelectionBounds();
    // The last row id in use: the rows shown, group rows counted (virtual
    // mode: the row count) minus one.
    int GetLastRowId() const;
    // Unmarks and deletes every range.
    void ClearRanges(BOOL bUnmark, BOOL bRedraw);
    // A range at the item (row-wide, column-wide or the item).
    CQelPGridRange MakeItemRange(const CQelPGridCellId& id, BOOL bRowWide, BOOL bColumnWide,
                                 const SelectionBounds& bounds) const;
    BOOL AddOrExtendRange(const CQelPGridCellId& id, DWORD dwMode, BOOL bNew, BOOL bRedraw,
                          const SelectionBounds& bounds);
    BOOL UnselectItemFromRanges(const CQelPGridCellId& id, DWORD dwMode, BOOL bRedraw, const SelectionBounds& bounds);
    // The cached active and last rows and items from the two identifiers.
    void RefreshSelectionPointers();
    // The row and item an identifier names (-2,-2: the first or, for the
    // last end, the last row).
    CQelPGridRow* SelectionRowOf(const CQelPGridCellId& id, BOOL bLastEnd);
    CQelPGridItem* SelectionItemOf(CQelPGridRow* pRow, const CQelPGridCellId& id, BOOL bLastEnd);

    // Layout steps (CQelPGridCtrlLayout.cpp).
    void RecalcScrollBars();
    CRect GetTopAreaRect() const;
    CRect GetBottomAreaRect() const;
    // Vertical and horizontal scrolling to a new position by a scroll code;
    // nThumbPos is the position of SB_THUMBPOSITION and SB_THUMBTRACK.
    void ScrollVert(UINT nSBCode, int nThumbPos);
    void ScrollHorz(UINT nSBCode, int nThumbPos);
    // The vertical scroll is ignored (header drag or resize, mouse selection).
    BOOL IsScrollBlocked() const;
    // In virtual mode a position becomes a whole number of rows.
    int RoundVirtualPos(int nPos, int nPage, int nRange) const;
    void EnsureColumnVisible(int nColumn);
    // Scrolls horizontally so that the rectangle of an item (or column)
    // lies inside the data area right of the frozen columns.
    void EnsureRectVisible(const CRect& rect, int nColumn);
    // The place of a row index in virtual mode (top of the row).
    int VirtualRowTop(int nRowIndex) const;
    // Marks the first visible row while rows are placed.
    void NoteFirstVisible(const CQelPGridRow* pRow, int nIndex);

    // Mouse steps (CQelPGridCtrlMouse.cpp).
    // Shift and Ctrl as the handlers count them (the ignore flags of a
    // synthetic move make a held key count as up).
    BOOL IsShiftPressed() const;
    BOOL IsCtrlPressed() const;
    // The physical key or button is down now.
    static BOOL IsKeyDownNow(int nVirtKey);
    // The left button (the right one when the buttons are swapped) is down
    // now, or was down when the message being handled was sent.
    static BOOL IsPrimaryButtonDown();
    // The selection mode of a click: new, extend or add (with toggle for
    // Ctrl when Ctrl-click toggles), or 0 for no identifier.
    DWORD ClickSelectMode(const CQelPGridCellId& id) const;
    // SetCurSel with the hint item and the defer-update flag set around it.
    BOOL SelectByPointer(const CQelPGridCellId& id, DWORD dwMode, CQelPGridItem* pHint);
    // Before a column moves, hides or is grouped by a header drop: the
    // active item is selected anew and the hint item forgotten. (The layout
    // pass of the changed rows that follows starts the selection afresh.)
    void ReselectActiveItem();
    // A column border at the point (its y moved onto the header's line for a
    // press in the data area when asked); -1 when none.
    int HitTestColumnBorder(CPoint point, BOOL bFromDataArea);
    // Closes the 200 ms click window and forgets the press point.
    void CloseClickWindow();
    // Ends a column resize without applying a width.
    void CancelColumnResize();
    // Clears the hot header item and button; TRUE when one was set.
    BOOL ResetHotHeader();
    // The resize's width at x: from the tracked column's left edge.
    int ResizeWidthAt(int x) const;
    // The left edge of the tracked column (client), indents included.
    int TrackedColumnLeft() const;

    // A popup menu of the library is shown and the grid is not inside it:
    // the wheel and the tips leave it alone (CQelPGridCtrlLayout.cpp).
    BOOL IsPopupMenuShownOutside() const;
    // The group-by box items as drawn, with the box's rectangle; FALSE
    // without a group-by box (CQelPGridCtrlHeader.cpp).
    BOOL MeasureGroupByBoxItems(CRect& rectBox, CArray<CRect, CRect&>& arrRects, CArray<int, int>& arrColumns);
    // The header press ends (StopHeaderDrag under the wait cursor).
    BOOL StopHeaderDragAt(int x, int y, BOOL bDrop);

    // Key steps (CQelPGridCtrlKeys.cpp).
    // Where a move starts: the last selected end when extending, else the
    // active end (rows of virtual mode fetched from the cache).
    struct MoveBase {
        CQelPGridCellId id;
        CQelPGridRow* pRow = NULL;
        CQelPGridItem* pItem = NULL;
    };
    MoveBase GetMoveBase(BOOL bExtending);
    // Shift extends the selection (not in single selection).
    BOOL IsExtending() const;
    // The keys being handled come from GoToNextItem.
    BOOL IsWalkingItems() const;
    // The row (and item) of the rows under a client point, wherever it lies.
    CQelPGridRow* ProbeRowAt(CPoint point, CQelPGridCellId& id, CQelPGridItem*& pItem);
    // A row's rectangle (a virtual row's by its id).
    CRect RowRectOf(CQelPGridRow* pRow, int nRowId) const;
    // Where a key move leaves an item from: its merged block's rectangle
    // when it has one placed, else rectDefault (the item's or its row's).
    static CRect MoveEdgesOf(const CQelPGridItem* pItem, const CRect& rectDefault);
    CQelPGridRow* GetRowOfId(int nRowId);
    // SetCurSel with the hint item, and the defer-update flag when asked.
    BOOL SelectByKey(const CQelPGridCellId& id, DWORD dwMode, CQelPGridItem* pHint, BOOL bDefer);
    void MoveHorizontally(BOOL bRight);
    void MoveVertically(BOOL bDown);
    void MoveByPage(BOOL bDown);
    void JumpToEnd(BOOL bEnd);
    // Rows whose bottom lies in the data area from the first visible one.
    int RowsWithBottomInList();
    // The row id reached counting nCount shown rows from a row (it counts first).
    int CountShownRowsFrom(int nRowId, int nCount, BOOL bForward);
    BOOL StartEditByKey(CQelPGridRow* pRow, DWORD dwReason);
    // Ends the edit for a key's reason; a refused value beeps. TRUE when it ended.
    BOOL EndEditByKey(DWORD dwReason, BOOL bUpdate);
    // A mouse message while the row is edited: to the spin, the editor, or
    // an outside click that ends the edit (eaten when the edit goes on).
    BOOL RouteEditMouseMessage(CQelPGridRow* pRow, MSG* pMsg);

    // ---- Fields, in declared order -----------------------------------------------------
    BOOL m_bHeader;                            // the column header is laid out
    DWORD m_dwHeaderFlags;                     // QelGridHeaderFlags
    BOOL m_bHeaderSelectAllMarker;             // the select-all corner shows its marker
    BOOL m_bRowHeader;                         // the row header column is laid out
    DWORD m_dwRowHeaderFlags;                  // QelGridRowHeaderFlags
    BOOL m_bGroupByBox;                        // the group-by box is laid out above the header
    BOOL m_bVirtualMode;                       // rows are made on demand and kept in the cache
    int m_nVirtualRows;                        // number of rows in virtual mode
    int m_nExtraLinesTotal;                    // sum of (lines - 1) over the rows not under a collapsed ancestor
    int m_nExtraLinesCounted;                  // the same over the rows of the last visible-row count
    QELP_GRID_CALLBACK m_pfnCallback;          // row data callback of virtual mode
    LPARAM m_lParamCallback;                   // its parameter
    CQelPGridCache m_CachedItems;              // the rows of virtual mode
    CQelPInplaceToolTipCtrl m_InPlaceToolTip;  // shows clipped texts
    CToolTipCtrl* m_pToolTip;                  // made by the tooltip manager (kind QelTooltipGrid)
    CString m_strTrue;                         // text of TRUE values ("True")
    CString m_strFalse;                        // text of FALSE values ("False")
    WCHAR m_cListDelimeter;                    // separator of multi-value texts (',')
    CString m_strEmptyGridText;                // shown when the grid has no row
    CQelPScrollBar m_wndScrollVert;            // control id 2
    CQelPScrollBar m_wndScrollHorz;            // control id 3
    BOOL m_bVertScrollBar;                     // the vertical bar takes room when needed
    BOOL m_bHorzScrollBar;                     // the horizontal bar takes room when needed
    BOOL m_bHorzScrollBarAlways;               // room for the horizontal bar even when nothing scrolls
    float m_fWheelAccumulator;                 // fraction of a line the wheel scrolled and the grid did not
    int m_nWheelStep;                          // wheel lines from which the wheel scrolls by position (50; -1: never)
    BOOL m_bFixedGroupRows;                    // group rows do not scroll horizontally
    CFont m_fontZoomed;                        // zoomed regular font (empty at zoom 1)
    CFont m_fontZoomedBold;                    // zoomed bold font
    CFont m_fontBold;                          // bold font
    CFont m_fontZoomedUnderline;               // zoomed underline font
    CFont m_fontUnderline;                     // underline font
    double m_dblZoomScale;                     // current zoom
    double m_dblMinZoomScale;                  // zoom range
    double m_dblMaxZoomScale;
    int m_nEditLeftMargin;                // left margin of a single-line edit in the grid font
    int m_nEditRightMargin;               // right margin of that edit
    int m_nEditTopMargin;                 // offset that centres an edit in a row
    BOOL m_bTrimTextLeft;                 // leading blanks are trimmed before single-line text drawing
    int m_nLeftItemBorderOffset;          // previous row's left-offset edge while rows are painted
    CImageList* m_pImagesHeader;          // images of header items (not owned)
    CQelPToolBarImages* m_pImages;        // images of items (not owned)
    CQelPToolBarImages* m_pHeaderImages;  // header button images; NULL: the own strip below
    CQelPToolBarImages m_ImagesHeader;    // own header button images
    // Filter-bar images: image 0 marks the bar's row-header cell while no
    // column has a filter text. Empty unless a derived grid loads it.
    CQelPToolBarImages m_ImagesFilter;
    int m_nGroupByBoxHeight;  // set by the layout
    CRect m_rectList;         // data area (rows)
    CRect m_rectClip;         // clip of the current paint
    CRgn m_rgnClip;           // clip regions of painting
    CRgn m_rgnClipRow;
    CRgn m_rgnClipItem;
    CRect m_rectHeader;                              // header area
    CRect m_rectRowHeader;                           // row header area
    CRect m_rectSelectAllArea;                       // select-all corner
    CRect m_rectFilterBar;                           // filter bar area
    int m_nBaseHeight;                               // text height plus a margin above and below
    int m_nRowHeight;                                // height of a row (of one line)
    int m_nLargeRowHeight;                           // height of a group row
    BOOL m_bVariableRowHeight;                       // rows taller than the row height add to the scroll range
    int m_nRowHeaderWidth;                           // unscaled; 0 becomes 30, DPI-scaled, at the first layout
    int m_nButtonWidth;                              // header button width
    int m_nTopAreaHeight;                            // band between the header and the rows
    int m_nBottomAreaHeight;                         // band below the rows
    CQelPGridColumnsInfo m_Columns;                  // the column table
    int m_nTreeColumn;                               // column that draws the row hierarchy; -1: the first visible
    int m_nVertScrollOffset;                         // vertical position
    int m_nVertScrollTotal;                          // vertical range
    int m_nVertScrollPage;                           // vertical page
    int m_nHorzScrollOffset;                         // horizontal position
    int m_nHorzScrollTotal;                          // horizontal range
    int m_nHorzScrollPage;                           // horizontal page
    int m_nFirstVisibleItem;                         // index of the first row that reaches the data area; -1: none
    CRect m_rectTrackHeader;                         // resize frame of a header item
    CRect m_rectTrackHeaderPrev;                     // its previous place
    BOOL m_bTracking;                                // a column border is being dragged
    int m_nTrackColumn;                              // the column being resized
    BOOL m_bMouseTracked;                            // mouse-leave tracking runs
    BOOL m_bUpdateItemData;                          // cleared while an edit ends without taking its value
    BOOL m_bEnterToEdit;                             // Enter in an item's open edit moves into the editor
    DWORD m_dwBeginEditReason;                       // reason of the current in-place edit start
    DWORD m_dwEndEditReason;                         // reason of its end
    QelP_GRID_ITEM_INFO m_ItemInfo;                  // lParam of the in-place edit notifications
    int m_nRowsBlockSize;                            // growth step of every new row's item array (10)
    CList<CQelPGridRow*, CQelPGridRow*> m_lstItems;  // every row in insertion order (owned)
    CList<CQelPGridRow*, CQelPGridRow*> m_lstTerminalItems;        // display: rows in sorted or grouped order
    CList<CQelPGridRow*, CQelPGridRow*> m_lstAutoGroups;           // group rows made by grouping (owned)
    CMap<int, int, CRuntimeClass*, CRuntimeClass*> m_mapItemsRTC;  // item class per column
    CRuntimeClass* m_pDefaultItemRTC;                              // item class of the other columns
    CList<CQelPGridRange*, CQelPGridRange*> m_lstSel;              // selection ranges (owned)
    CQelPGridCellId m_idActive;                                    // active item
    CQelPGridCellId m_idLastSel;                                   // last selected item
    CQelPGridRow* m_pSelRow;                                       // active row (NULL in virtual mode)
    CQelPGridItem* m_pSelItem;                                     // active item
    CQelPGridRow* m_pLastSelRow;                                   // last selected row
    CQelPGridItem* m_pLastSelItem;                                 // last selected item
    CRect m_rectSelFrame;                                          // selection frame
    CRect m_rectSelFrameClip;                                      // its clip
    CQelPGridItem* m_pSetSelItem;                                  // the item a caller found under the mouse or the key
    BOOL m_bMouseSelecting;                                        // a drag selection owns the capture
    BOOL m_bClickPending;                                          // the 200 ms click window (timer 1) is open
    CPoint m_ptClickOnce;                                          // where the button went down; (-1,-1): none
    BOOL m_bChangedByClick;                                        // the press hit another item than the last one
    BOOL m_bRowHeaderDrag;                                         // the drag selection started on a row header
    BOOL m_bColumnHeaderDrag;                                      // the drag selection started on a header item
    BOOL m_bHeaderDragShown;                                       // the header press moved into a drag
    BOOL m_bDrawingHotHeaderCell;                                  // the header cell being drawn is the hot one
    BOOL m_bHeaderRowLines;                                        // the looks draw lines between header rows
    CPoint m_ptHeaderDragStart;                                    // the header press point (screen)
    BOOL m_bSelectingStarted;                                      // the drag selection scrolls
    BOOL m_bRebuildTerminalItems;                                  // rows changed: the next layout rebuilds the display
    BOOL m_bNoUpdateWindow;                                        // a selection change does not repaint at once
    BOOL m_bInAdjustLayout;                                        // a layout runs
    BOOL m_bPostAdjustLayout;                                      // a QelM_GRID_ADJUST_LAYOUT waits
    BOOL m_bIgnoreShiftBtn;                                        // a pressed Shift counts as not pressed
    BOOL m_bIgnoreCtrlBtn;                                         // a pressed Ctrl counts as not pressed
    BOOL m_bFocused;                                               // the grid has the keyboard focus
    COLORREF m_clrGroup;                                           // group colour of painting
    COLORREF m_clrSortedColumn;                                    // sorted column colour
    COLORREF m_clrOwnSortedColumn;       // own sorted-column colour the look derives it from, QelNoColor: none
    COLORREF m_clrCaptionRowVertLine;    // caption row's own vertical line colour, QelNoColor: the look's
    COLORREF m_clrCaptionRowHorzLine;    // caption row's own top and bottom line colour, QelNoColor: the look's
    BOOL m_bGreyed;                      // items shown greyed
    int m_nScrollBarStyle;               // style of both scroll bars (CQelPScrollBar::ScrollBarStyle)
    BOOL m_bReadOnly;                    // no editing, pasting, cutting or clearing
    BOOL m_bShowSelectionBorder;         // a frame around a single selected range
    BOOL m_bClickEdit;                   // an edit starts on the first click
    BOOL m_bFlatGroups;                  // group rows drawn without the selection fill
    BOOL m_bIsNotDialog;                 // the parent is not a dialog
    BOOL m_bLiveResize;                  // a column follows the pointer while its border is dragged
    BOOL m_bSingleSel;                   // one range at most
    BOOL m_bWholeRowSel;                 // whole rows are selected
    BOOL m_bInvertSelOnCtrl;             // Ctrl-click toggles
    BOOL m_bClearSelOnEmptyClick;        // a click on no item clears the selection
    BOOL m_bSelectOnCheckBoxClick;       // a click on a row check box selects the row
    BOOL m_bHighlightSortedColumn;       // sort columns drawn in the sorted-column look
    BOOL m_bFocusRect;                   // focus rectangle on the current row (whole-row selection)
    BOOL m_bShowInPlaceToolTip;          // clipped texts shown in the in-place tooltip
    BOOL m_bRowMarker;                   // the current row shows a row marker
    BOOL m_bLineNumbers;                 // row header cells show row numbers
    BOOL m_bFillLeftOffset;              // the strip left of the first column is filled
    BOOL m_bHighlightActiveItem;         // the current cell is highlighted like the others
    BOOL m_bDrawFocusFrame;              // a frame around a current cell that is not highlighted
    BOOL m_bGridItemBorders;             // items draw their own borders
    BOOL m_bUseQuickSort;                // sorting through the sortable row array
    BOOL m_bGridLines;                   // grid lines are drawn
    BOOL m_bTreeLines;                   // hierarchy lines in the left offset
    BOOL m_bShowExpandBoxes;             // group rows show their expand boxes
    BOOL m_bRowCheckBoxes;               // rows show a check box
    BOOL m_bAlternateRows;               // items take the even or odd colours by row id
    BOOL m_bFullCellHighlight;           // a selected cell is highlighted whole
    QelP_GRID_COLOR_DATA m_ColorData;    // the colour set
    BOOL m_bReapplyVisualManagerColors;  // the visual manager's colours are taken again when it changes
    CBrush m_brBackground;               // brushes and pens of the colour set
    CBrush m_brGroupBackground;
    CBrush m_brSelBackground;
    CPen m_penHLine;
    CPen m_penVLine;
    CPen m_penTreeLine;
    CPen m_penDrag;                       // drop marker of a dragged header item
    BOOL m_bIsPrinting;                   // a print job is being rendered
    CDC* m_pPrintDC;                      // its printer DC
    BOOL m_bDragHeaderItems;              // header items may be moved
    int m_nDraggedColumn;                 // header column pressed or dragged; -1: none
    CRect m_rectDragHeader;               // the pressed item's rectangle (screen)
    BOOL m_bDragFromGroupByBox;           // the drag started in the group-by box
    BOOL m_bDragFromChooser;              // the drag started in the column chooser
    BOOL m_bDragSelection;                // pressing on a selected item arms a range drag
    BOOL m_bDragSelectionBorder;          // pressing on the selection frame arms a range drag
    BOOL m_bFilterCallback;               // the column filter is on
    BOOL m_bFilterBar;                    // the filter bar is shown
    int m_nFocusedFilter;                 // filter-bar column that has the focus; -1: none
    CQelPButton m_btnFilterClear;         // the filter bar's clear button (window made with the filter bar)
    BOOL m_bFilteringActive;              // the filter hides every row (set by the layout)
    CString m_strFilteredOutText;         // shown instead of the empty-grid text while filtering
    CString m_strExportSeparator;         // text export separator (";")
    DWORD m_dwCopyFormat;                 // copy format (0x300)
    DWORD m_dwTextCopyFormat;             // text copy format (0x1000)
    CQelPGridRow* m_pAccRow;              // accessible focus row
    CQelPGridItem* m_pAccItem;            // accessible focus item
    int m_nAccChildId;                    // accessible focus child id; -1: none
    CQelPToolBarImages m_imagesCheckBox;  // check box images, 14 x 14 (bitmap 17303)
    CMap<int, int, CQelPGridDataStateIconSet*, CQelPGridDataStateIconSet*> m_mapIconSets;  // state icons per column
    CMap<int, int, QelP_GRID_COLOR_DATA::ColorData*, QelP_GRID_COLOR_DATA::ColorData*> m_mapColumnColors;
    BOOL m_bAccValueNames;  // accessibility names rows and items by their texts
    int m_nRowCounter;      // numbers the rows while they are placed
    int m_nLastCountedRow;
    CList<CQelPGridRow*, CQelPGridRow*> m_lstSpareRows;  // group rows set aside while the display is rebuilt
    int* m_pSortKeys;                                    // current key set (only while the display is rebuilt)
    int m_nSortKeys;                                     // its key count
    int m_nGroupKeys;                                    // its group key count

    // The rows as the last layout placed them, by row id (valid while no row
    // changed since: m_bRowIndexValid).
    CArray<CQelPGridRow*, CQelPGridRow*> m_arrRowsById;
    BOOL m_bRowIndexValid;
    // Create is making the window (its WM_CREATE runs InitControl).
    BOOL m_bCreating;
    // Row indexes whose virtual row is being made: an owner that asks for the
    // same row again while it answers gets no row instead of a loop.
    CArray<int, int> m_arrVirtualRowsInProgress;

    // The column chooser and the header drag windows.
    CQelPHeaderItemDragWnd* m_pWndHeaderDrag = NULL;  // floating image of a dragged header item
    CQelPHeaderItemDropWnd* m_pWndHeaderDrop = NULL;  // drop marker arrows
    CQelPGridColumnChooser* m_pColumnChooser = NULL;  // made on first show; deletes itself with its window
    CRect m_rectColumnChooser;                        // its last window rectangle (screen), empty at first
    BOOL m_bColumnChooserVisible = FALSE;             // the chooser is shown
    CString m_strColumnChooserEmptyText;              // text of an empty chooser; empty: string 17106
    BOOL m_bColumnChooserThemed = FALSE;              // the last themed flag given to ShowColumnChooser

    // Export.
    CList<int, int> m_lstExcludedColumns;  // columns left out of every export
    // ---- Merged blocks (CQelPGridCtrlMerge.cpp) ----
    // Grows a range (display positions of its columns) by a block's range.
    void UniteWithBlock(CQelPGridRange& range, const CQelPGridRange& block) const;
    // The block of the item at an identifier (NULL outside a block).
    CQelPGridMergedCells* MergedCellsAt(const CQelPGridCellId& id);
    CList<CQelPGridItem*, CQelPGridItem*> m_lstMergedPending;  // anchors of blocks whose rectangle is due
    CList<CQelPGridItem*, CQelPGridItem*> m_lstMergedToDraw;   // items of blocks met by the drawing pass
    BOOL m_bHasMergedCells = FALSE;  // an item was ever merged (the selection looks for blocks)
    // ---- Transfer (CQelPGridCtrlTransfer.cpp) ----
    CQelPGridSerializeManager* m_pSerializeManager = NULL;  // the transfer object (owned)
    BOOL m_bCutPending = FALSE;                             // the last own-format copy was a cut
    // ---- The Find dialog (CQelPGridCtrlFindDialog.cpp) ----
    CQelPGridFindDlg* m_pFindDlg = NULL;  // the open Find dialog (deletes itself with its window); NULL: none
    // ---- Drag and drop of ranges (CQelPGridCtrlDrag.cpp) ----
    void RegisterDropTarget();
    void RevokeDropTarget();
    // The pointer moved past the drag distance from the armed point.
    BOOL IsDragStartMove(CPoint point) const;
    CQelPGridCtrlDropTarget* m_pDropTarget = NULL;  // registered with the window (owned)
    BOOL m_bDraggingItems = FALSE;                  // this grid is the drag source
    BOOL m_bDragOver = FALSE;                       // a drag is over this grid
    BOOL m_bDragPending = FALSE;                    // a press armed a drag
    CPoint m_ptDragStart{-1, -1};                   // where it was armed
    BOOL m_bRowDrag = FALSE;                        // the drag started on a row header
    CQelPGridCellId m_idDragSource;                 // where the drag started
    CQelPGridCellId m_idDropItem;                   // the item under the pointer
    DROPEFFECT m_dropEffect = 0;                    // the effect of the last drag-over
    int m_nDropInsertMode = 2;                      // rows: 0 before, 1 after; 2 items
    CRect m_rectDropFrame{0, 0, 0, 0};              // where dropped items would land
    CRect m_rectDropLine{0, 0, 0, 0};               // where dropped rows would go
    // ---- Filter state (CQelPGridCtrlFilter.cpp) ----
    afx_msg void OnFilterBarClearCommand();
    // The drop-down of a header menu button's column, while the column
    // filter and its menu are on: the menu resource's first sub-menu (an
    // empty menu without one) above the column's values.
    void OpenFilterMenu(int nColumn);
    // Makes the missing bar edits (columns added since) and the clear button.
    void MakeFilterBarControls();
    CString m_strFilterBarPrompt;                          // prompt of the bar's edits
    QELP_GRID_FILTER_CALLBACK m_pfnFilterCallback = NULL;  // the owner's row filter; TRUE hides a row
    LPARAM m_lParamFilterCallback = 0;                     // its parameter
    std::unique_ptr<CQelPGridFilter> m_pFilter;            // the value filter (owned)
    BOOL m_bFilterMenu = FALSE;                            // the header menu button opens the drop-down
    UINT m_nFilterMenuResId = 0;                           // menu shown above the value list; 0: none
    UINT m_nFilterApplyCommand = 0;                        // the drop-down's OK command; 0: 102
    BOOL m_bFilterBarIgnoreCase = TRUE;                    // the bar compares lower-cased texts
    BOOL m_bSuppressFilterBar = FALSE;                     // the bar is being cleared: no filtering pass
    CList<QelP_GRID_FILTER_PARAM, const QelP_GRID_FILTER_PARAM&> m_lstFilterBarParams{10};  // the bar's conditions
    // A header menu and its three command ids, for a derived grid; the grid
    // itself opens no header menu.
    CMenu* m_pHeaderMenu = NULL;
    int m_nHeaderMenuIds[3] = {0, 0, 0};

    // ---- Print state (CQelPGridCtrlPrint.cpp) ----
    // Printer LOGPIXELSX or Y over the screen's, of a length.
    int PrintScaledX(int nValue) const;
    int PrintScaledY(int nValue) const;
    // The print lengths of the rows and the items (RecalcRowHeight's print
    // branch), measured in the print font.
    void RecalcPrintRowHeights();
    // The DC is the job's printer DC (the printing flag is set).
    BOOL IsPrintDC(CDC* pDC) const { return m_bIsPrinting && pDC != NULL && (pDC == m_pPrintDC || pDC->IsPrinting()); }
    // A column's printed width (the tree column with the indents).
    int PrintColumnWidth(int nColumn) const;
    // The print height of a row of the list (0: it takes no room).
    int PrintRowHeight(CQelPGridRow* pRow);
    HFONT m_hPrintFont = NULL;          // regular print font in use
    HFONT m_hPrintFontBold = NULL;      // bold print font in use
    HFONT m_hPrintFontMade = NULL;      // the regular one CreatePrintFonts made (deleted by DeletePrintFonts)
    HFONT m_hPrintFontBoldMade = NULL;  // the bold one it made
    COLORREF m_clrPrint[9] = {QelNoColor, QelNoColor, QelNoColor, QelNoColor, QelNoColor,
                              QelNoColor, QelNoColor, QelNoColor, QelNoColor};  // the print colours
    BOOL m_bPrintColumnSplit = TRUE;                              // a wide column may be cut at a page edge
    CArray<CQelPGridPage, const CQelPGridPage&> m_arrPrintPages;  // pages of the last pagination
    int m_nPrintRowHeight = 0;                                    // printer pixels
    int m_nPrintLargeRowHeight = 0;                               // group and caption rows
    int m_nPrintGroupByBoxHeight = 0;
    int m_nPrintRowHeaderWidth = 0;
    int m_nPageHeaderHeight = 0;
    int m_nPageFooterHeight = 0;
    CRect m_rectPrintHeader{0, 0, 0, 0};
    CRect m_rectPrintRowHeader{0, 0, 0, 0};
    CRect m_rectPrintSelectAll{0, 0, 0, 0};
    CRect m_rectPrintList{0, 0, 0, 0};
    int m_nPrintOffsetY = 0;                             // height of the rows printed before the page
    int m_nPrintOffsetX = 0;                             // the slice's offset into the columns
    CPrintInfo* m_pPrintInfo = NULL;                     // the job's
    QelP_GRID_PRINT_INFO m_PrintInfo = MakePrintInfo();  // the job's record (m_lpUserData)
    int m_nPrintRowCounter = -1;                         // row ids handed out while rows are placed for printing
    int m_nPrintItemHeight = 0;                          // header and group-by box items
    int m_nPrintExpandBoxSize = 0;
    CQelPGridCache m_PrintCache;  // the virtual rows made for printing (emptied by OnBeginPrinting)
    static QelP_GRID_PRINT_INFO MakePrintInfo() {
        QelP_GRID_PRINT_INFO info;
        info.Reset();
        return info;
    }

    // ---- Accessibility (CQelPGridCtrlAccess.cpp) ----
    int m_nAccFocusRowId = -1;  // row id of the last focus event (virtual rows are fetched again by it)
    // Row of the last focus event; a client's hit test moves the focus row,
    // not the row the event's id describes.
    CQelPGridRow* m_pAccFocusEventRow = NULL;
};
