// CQelPGridRow: one line of the grid: an array of items (CQelPGridItem), one
// per column and owned by the row, the row's own state (selection, check
// box, expansion, group role, caller's data, text lines) and the links of
// the row tree (parent row, child rows). Group rows head a run of child
// rows; the grid makes group rows itself when it groups by columns, and a
// program makes its own (CQelPGridCtrl::CreateTextRow, AddSubItem).
//
// The grid keeps every row in its row list; child rows sit in that list right
// after their parent's earlier descendants, and the parent only links them.
// Each layout gives every row its row id (its place in the rows shown, hidden
// rows included) and its rectangles (Reposition).
//
// Extra lines: a row of n text lines is n times as high as a plain row. The
// grid counts the extra lines, sum of (lines - 1), over its rows that are not
// under a collapsed ancestor; the row keeps its own share of that count
// exact as it joins or leaves the grid, moves to another parent, is hidden
// or shown by an ancestor's expansion and is deleted.
//
// What the row carries: its fields, items, tree, expansion, placement,
// archive record, drawing (CQelPGridRowPaint.cpp), hit test, tooltip
// rectangles, and the pass-through of editing, clicks, keys, focus and
// editor colours to its items (CQelPGridRowEdit.cpp).
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPBaseAccessibleObject.h"

class CQelPGridCtrl;
class CQelPGridItem;

// Bits of the row's flag word.
enum QelGridRowFlags : DWORD {
    QelGridRowAutoGroup = 0x100,  // a group row made by the grid's grouping
};

class CQelPGridRow : public CQelPBaseAccessibleObject {
    DECLARE_SERIAL(CQelPGridRow)
    friend class CQelPGridCtrl;

public:
    // A plain row (the first argument is not used: the grid makes the items).
    CQelPGridRow(int nColumnsNum = 0, DWORD_PTR dwData = 0, int nBlockSize = 10);
    // A group row (the text is not stored: a program-made group row shows
    // the text of its one item).
    CQelPGridRow(const CString& strGroupName, DWORD_PTR dwData = 0, int nBlockSize = 10);
    ~CQelPGridRow() override;

    // ---- Virtual operations, in slot order ---------------------------------

    // The grid's filter test for this row.
    virtual BOOL IsFilteredOut();
    // The grid's item factory; NULL without a grid.
    virtual CQelPGridItem* CreateItem(int nRow, int nColumn);
    // FALSE for a NULL item, without a grid or when the item in that column
    // is read only; otherwise the grid decides.
    virtual BOOL CanReplaceItem(int nColumn, CQelPGridItem* pNewItem);
    // Puts the new item in the column's place (the old one is deleted); FALSE
    // for a column outside the row.
    virtual BOOL ReplaceItem(int nColumn, CQelPGridItem* pNewItem, BOOL bRedraw = FALSE, BOOL bRepos = FALSE);
    // Forwards an item's change to the grid's notification.
    virtual void OnItemChanged(CQelPGridItem* pItem, int nRow, int nColumn);

    // Drawing (CQelPGridRowPaint.cpp). The indent area of a grouped row: the
    // set's group colours, else the grid's group (or background) brush, else
    // the look; with bDrawUnderline a group row gets the look's group
    // underline.
    virtual void OnFillLeftOffset(CDC* pDC, CRect rect, BOOL bDrawUnderline);
    // The name of a group row made by grouping (other rows show their items).
    virtual void OnDrawName(CDC* pDC, CRect rect);
    // A preview under the row; asked only while the grid enables previews.
    virtual void OnDrawPreview(CDC* pDC, CRect rect) {}
    virtual void OnDrawExpandBox(CDC* pDC, CRect rect);
    virtual void OnDrawRowMarker(CDC* pDC, CRect rect);
    // Every item with a rectangle, each clipped to itself and the clip given.
    virtual void OnDrawItems(CDC* pDC, CRect rectClip);
    // Printing (CQelPGridRowPrint.cpp). The name of a group row made by
    // grouping, in the print text colour, clipped to the page.
    virtual void OnPrintName(CDC* pDC, CRect rect);
    // The items of the page's columns that meet the page: value and borders.
    virtual void OnPrintItems(CDC* pDC, CRect rect);

    // Number of ancestors.
    virtual int GetHierarchyLevel() const;
    // Called before the expanded flag changes; nothing here.
    virtual void OnExpand(BOOL bExpand) {}
    // The texts of the items, each but the last followed by the grid's list
    // separator and a blank.
    virtual CString GetRowText();
    // The caption of a group row made by grouping; "Group" for other group
    // rows, empty for the rest.
    virtual CString GetName();
    // A click on the row outside its items (a group row's caption, for one)
    // on the grid's current row; nothing here.
    virtual void OnClickName(CPoint point) {}

    // Editing (CQelPGridRowEdit.cpp). The item that edits takes its editor's
    // text (update state 1); FALSE when it refuses the text. Outside an edit
    // the grid's current item of this row is reported changed as it stands;
    // TRUE.
    virtual BOOL OnUpdateValue();
    // Opens the editors of the item clicked (the first enabled item whose
    // rectangle holds the point and that opens an editor) or, from the
    // keyboard (NULL), of the grid's current item; FALSE when none opened (a
    // boolean from the keyboard answers TRUE without an editor, a check item
    // FALSE).
    virtual BOOL OnEdit(LPPOINT lptClick);
    // Ends the edit of the item that edits; TRUE.
    virtual BOOL OnEndEdit();
    // A refused value: update state 2.
    virtual void CancelUpdate() { m_nUpdateState = 2; }
    // Whether the edit changed the text: TRUE with no value taken yet
    // (update state 0); FALSE after a refused update or outside an edit;
    // after a taken value, TRUE (and back to state 0) when an editor's text
    // differs from its item's text.
    virtual BOOL IsEditTextChanged();

    // Hooks of two arguments for a derived grid's own use, here and below;
    // nothing in the grid calls them, and they do nothing here.
    virtual void OnRowHookA(WPARAM wParam, LPARAM lParam) {}

    // A click while the row edits goes to the first item whose rectangle holds
    // the point; FALSE otherwise.
    virtual BOOL OnClickValue(UINT uiMsg, CPoint point);
    // A double click on the row: QelM_GRID_ITEM_DBLCLICK (0, the item under
    // the point or NULL) to the grid's owner; a non-zero answer handles it
    // (TRUE), otherwise the item's own double click runs (FALSE without one).
    virtual BOOL OnDblClick(CPoint point);
    virtual void OnRowHookB(WPARAM wParam, LPARAM lParam) {}
    virtual void OnRowHookC(WPARAM wParam, LPARAM lParam) {}
    // A right click outside an edit goes to the item under the point.
    virtual void OnRClickValue(CPoint point, BOOL bSelChanged);
    // The drop-down list's choice and closing go to the grid's current item
    // of this row while it edits (the choice only when it has the list).
    virtual void OnSelectCombo();
    virtual void OnCloseCombo();
    // A typed character goes to the grid's current item when it is one of
    // this row's; FALSE otherwise.
    virtual BOOL PushChar(UINT nChar);

    // The name when it was cut at its last drawing, else empty.
    virtual CString GetNameTooltip();
    // A row offers no value tip of its own.
    virtual CString GetValueTooltip() { return CString(); }
    // Where the name's tip shows: the name rectangle at the row's indent,
    // past the check box when the row has one; empty when nothing is left.
    virtual CRect GetNameTooltipRect();

    // Called after Reposition and Shift with the old rectangle; nothing here.
    virtual void OnPosSizeChanged(CRect rectOld) {}
    // The row became (left) the grid's current row in whole-row single
    // selection; nothing here.
    virtual void OnBecomeCurrent(CQelPGridRow* pPreviousRow) {}
    virtual void OnLoseCurrent(CQelPGridRow* pNewRow) {}

    // The archive record: user data (32 bits), group flag, enabled, allow
    // edit and flags, then the line count when the workspace's data version
    // is 0x18001 or later (without a workspace, or older, a row reads as one
    // line). Items and children are not part of it. Every field is read
    // before any is stored: with bTestOnly, or when the archive ends early
    // (CArchiveException, end of file), the row stays as it was.
    virtual BOOL ReadFromArchive(CArchive& ar, BOOL bTestOnly = FALSE);
    virtual void WriteToArchive(CArchive& ar);
    virtual BOOL CanSelect() const { return TRUE; }
    // The grid's row check boxes option; FALSE without a grid.
    virtual BOOL HasCheckBox() const;
    // A group row with children in a grid that shows expand boxes.
    virtual BOOL HasExpandButton() const;

    // The text a row preview shows (searched with target 0x20); none here.
    virtual void GetPreviewText(CString& strText) { strText.Empty(); }
    // A right click on the row outside its items on the grid's current row;
    // nothing here.
    virtual void OnRClickName(CPoint point) {}
    virtual void OnRowHookD(WPARAM wParam, LPARAM lParam) {}

    // Rectangles of the row's parts for the row's indent (level x level indent).
    virtual void GetSelectionRect(CRect& rect, int nIndent) const;
    virtual void GetNameRect(CRect& rect, int nIndent) const;
    virtual void GetExpandBoxRect(CRect& rect, int nIndent) const;
    virtual void GetCheckBoxRect(CRect& rect, int nIndent) const;
    // Colours of an in-place editor: the set's text colour; the group brush
    // (group rows) or the background brush with the set's colours; else the
    // first item's answer (NULL without items).
    virtual HBRUSH OnCtlColor(CDC* pDC, UINT nCtlColor);
    // The grid's current item of this row decides whether its edit survives
    // the focus going to pNewWnd; TRUE without one.
    virtual BOOL OnKillFocus(CWnd* pNewWnd);
    // The current item's answer while its editor is open; TRUE otherwise.
    virtual BOOL CanEndEdit();
    virtual BOOL HasValueField() const { return TRUE; }
    // Every ancestor expanded and not filtered out.
    virtual BOOL IsShownAfterFilter();

    // ---- Editing ------------------------------------------------------------------

    int GetUpdateState() const { return m_nUpdateState; }
    // The first item's edit, drop-down list or spin window, only while the
    // row edits; NULL otherwise.
    CWnd* GetInPlaceEdit() const;
    CWnd* GetInPlaceCombo() const;
    CWnd* GetInPlaceSpin() const;
    // What lies under a client point: NULL outside the row; else the row,
    // with area 0 on the expand box, 4 on the check box, 2 on an item (the
    // item and its column given), 1 elsewhere (column -1, no item).
    virtual CQelPGridRow* HitTest(CPoint point, int& nColumn, CQelPGridItem*& pItem, int& nArea);

    // Reads (loading) or writes the archive record.
    void Serialize(CArchive& ar) override;

    // ---- Items ---------------------------------------------------------------

    // Attaches the item, appends it and numbers it by its position.
    void AddItem(CQelPGridItem* pItem);
    CQelPGridItem* GetItem(int nColumn) const;
    int GetItemCount() const { return (int)m_arrRowItems.GetSize(); }

    // ---- Tree and groups -------------------------------------------------------

    // Makes the row a child of this group row: it goes into the grid's row
    // list right after this row's last descendant and joins the grid. FALSE
    // unless this is a group row.
    BOOL AddSubItem(CQelPGridRow* pRow, BOOL bRedraw = TRUE);
    CQelPGridRow* GetParent() const { return m_pParent; }
    CQelPGridRow* GetSubItem(int nIndex) const;
    // The child count, or with bRecursive the number of all descendants.
    int GetSubItemsCount(BOOL bRecursive = FALSE) const;
    // Depth-first search of the descendants for a row id.
    CQelPGridRow* FindSubRow(int nRowId) const;
    // The row is among the descendants.
    BOOL IsParentOf(const CQelPGridRow* pRow) const;
    BOOL AreParentsExpanded() const;
    // The grid's row after this row's descendants has the same parent.
    BOOL HasNextSibling() const;
    // Shows or hides the children; FALSE when the flag already has that value
    // or the row has no children. Lays the grid out again.
    BOOL Expand(BOOL bExpand = TRUE);
    BOOL IsExpanded() const { return m_bExpanded; }

    // ---- Placement in a sorted or grouped display (CQelPGridRowPlace.cpp) -------

    // Puts this row into the list after every row that sorts before it or
    // equal to it on the grid's sort keys (appended without keys).
    void InsertSorted(CList<CQelPGridRow*, CQelPGridRow*>& lst);
    // Puts this row into the list ordered by group keys, then sort keys, under
    // the group rows of its group values, making the ones it lacks.
    void InsertGrouped(CList<CQelPGridRow*, CQelPGridRow*>& lst);
    // Makes the group rows for pRow of the levels after nLevel (all levels
    // without a match), ahead of posBefore (appended when NULL), below the
    // group row of level nLevel that holds the row at posLastMatch, however far
    // above it lies. posBefore moves above the header rows that open the run
    // at it, so that no row comes between a group row and its run. Answers
    // the position of the innermost group row pRow belongs to.
    POSITION AddGroupRows(CList<CQelPGridRow*, CQelPGridRow*>& lst, POSITION& posBefore, POSITION posLastMatch,
                          int nLevel, CQelPGridRow* pRow);
    // The expanded state of the group row nLevelsUp above pRow's group row in
    // the grid's previous grouping; TRUE when there is none.
    BOOL GetPreviousGroupExpanded(CQelPGridRow* pRow, int nLevelsUp);
    // A group row made by the grid's grouping.
    BOOL IsAutoGroup() const { return (m_dwFlags & QelGridRowAutoGroup) != 0; }
    // Makes the grid's group row of one group level for pRow (caption, expanded
    // state of the previous grouping), inserts it ahead of posBefore (appended
    // when NULL) and under pParentGroup; answers its position.
    static POSITION MakeGroupRow(CQelPGridCtrl* pGrid, CList<CQelPGridRow*, CQelPGridRow*>& lst, POSITION posBefore,
                                 CQelPGridRow* pRow, int nLevel, CQelPGridRow* pParentGroup);
    // Links this row under a group row (its child list and its parent).
    void JoinGroup(CQelPGridRow* pGroup);

    // ---- Identity and state ----------------------------------------------------

    CQelPGridCtrl* GetOwnerList() const { return m_pWndList; }
    int GetRowId() const { return m_nIdRow; }
    DWORD_PTR GetData() const { return m_dwData; }
    void SetData(DWORD_PTR dwData) { m_dwData = dwData; }
    BOOL IsGroup() const { return m_bGroup; }
    // Makes the row one that takes sub-rows (AddSubItem), as a group row.
    void AllowSubItems() { m_bGroup = TRUE; }
    DWORD GetFlags() const { return m_dwFlags; }
    BOOL IsEnabled() const { return m_bEnabled; }
    void Enable(BOOL bEnable = TRUE) { m_bEnabled = bEnable; }
    BOOL IsAllowEdit() const { return m_bAllowEdit; }
    void AllowEdit(BOOL bAllow = TRUE) { m_bAllowEdit = bAllow; }
    BOOL IsInPlaceEditing() const { return m_bInPlaceEdit; }
    const CRect& GetRect() const { return m_Rect; }

    // Text lines per row (at least 1); the grid's extra-line count follows.
    int GetLinesNumber() const { return m_nLines; }
    void SetLinesNumber(int nLines);

    void Select(BOOL bSelect = TRUE) { m_bSelected = bSelect; }
    // The grid's current row, or the selected flag set.
    BOOL IsSelected() const;
    int GetCheck() const { return m_nCheck; }
    // Stores the state only when the row has a check box.
    void SetCheck(int nCheck);
    void ToggleCheck();

    // ---- Layout --------------------------------------------------------------

    // Places the row at y (moved below it) and its items in the columns'
    // display order, and takes the grid's next row id.
    void Reposition(int& y);
    // Moves the row and its items (scrolling); items of frozen columns stay
    // where they are on a horizontal move.
    void Shift(int dx, int dy);
    // Invalidates the row, the merged blocks that reach into it from another
    // row, its children and, unless the grid holds painting, updates the
    // window.
    void Redraw();
    // Gives every placed item that has a button its button rectangle and
    // invalidates it.
    void RedrawButtons();

    // ---- Accessibility data (CQelPGridRowAccess.cpp) ---------------------------

    // Describes the row in the record: name "Row <id + 1>" (its value with the
    // grid's value-names option), value and description from its name or
    // texts, role ROLE_SYSTEM_ROW, state (focusable and selectable; selected
    // and focused; expanded or collapsed for a group row; invisible when
    // filtered out; read only when disabled or a group row without values)
    // and its rectangle on the screen with the row header. FALSE without a
    // grid window.
    virtual BOOL OnSetAccData(CWnd* pGrid, QelAccessibilityData& data);
    using CQelPBaseAccessibleObject::OnSetAccData;
    BOOL SetAccData(CWnd* pParent, QelAccessibilityData& data) override { return OnSetAccData(pParent, data); }
    // Fills the row's record for a child: 1 is the row header while the grid
    // shows one, the items follow (child k is item k - 2 with a row header,
    // k - 1 without). FALSE outside the items or without a grid window.
    virtual BOOL OnSetAccDataForChild(int nChild);
    // The row as an accessible object: child 0 is the row itself, then the
    // row header (no object of its own) and the items (their own objects).
    HRESULT get_accParent(IDispatch** ppdispParent) override;
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;

protected:
    // Reposition while the grid prints (CQelPGridRowPrint.cpp): printer
    // pixels from the print data area, the print row ids.
    void RepositionForPrint(int& y);
    // The expand box on paper: a square on the print scale's grid, framed
    // and barred in the print text colour.
    void PrintExpandBox(CDC* pDC, CRect rect);

    // The fields of the row's archive record, read in full before the row
    // takes any (CQelPGridRowArchive.cpp); derived rows read their own
    // fields after it the same way.
    struct ArchiveRecord {
        DWORD dwData = 0;
        DWORD dwGroup = 0;
        DWORD dwEnabled = 0;
        DWORD dwAllowEdit = 0;
        DWORD dwFlags = 0;
        LONG nLines = 1;  // 1 when the record has no line count
    };
    // Reads the record; a short archive raises the end-of-file exception.
    static void ReadArchiveRecord(CArchive& ar, ArchiveRecord& record);
    // The row takes a record read in full.
    void TakeArchiveRecord(const ArchiveRecord& record);

    void Init();
    void ClearFlags() { m_dwFlags = 0; }
    // The grid's current item when it is one of this row's; NULL otherwise.
    CQelPGridItem* CurrentItemOfRow() const;
    // Attaches the row (and its children) to the grid.
    void SetOwner(CQelPGridCtrl* pWndList);
    // Moves the row under another parent (NULL: none).
    void SetParent(CQelPGridRow* pParent);
    // Lines beyond the first.
    int ExtraLines() const { return m_nLines > 1 ? m_nLines - 1 : 0; }
    // Makes the row's share of the grid's extra-line count match its state:
    // counted while it belongs to a grid and no ancestor is collapsed.
    void UpdateExtraLinesShare();
    // The same for the row and every descendant.
    void UpdateExtraLinesShareTree();
    // The last row of the grid's row list that belongs to this row's subtree
    // (the row itself when it has no descendants in the list).
    POSITION FindLastDescendantPos() const;

    // ---- Fields, in declared order -----------------------------------------
    CArray<CQelPGridItem*, CQelPGridItem*> m_arrRowItems;  // one item per column (owned)
    CQelPGridCtrl* m_pWndList;                             // owning grid
    DWORD_PTR m_dwData;                                    // caller's data
    CRect m_Rect;                                          // grid client coordinates, set by Reposition
    int m_nUpdateState;       // 0 nothing pending, 1 an edited value was taken, 2 the update was refused
    BOOL m_bInPlaceEdit;      // an item of the row has an in-place editor open
    BOOL m_bGroup;            // a group row
    BOOL m_bExpanded;         // children are shown
    BOOL m_bSelected;         // selected (the grid's selection marks it)
    int m_nCheck;             // state of the row check box
    BOOL m_bEnabled;          // FALSE: read-only for editing, keys and accessibility
    BOOL m_bAllowEdit;        // FALSE hides the caret of the in-place edit
    DWORD m_dwFlags;          // QelGridRowFlags
    BOOL m_bNameIsTruncated;  // the last draw of the name did not fit
    CQelPGridRow* m_pParent;  // parent (group) row
    CList<CQelPGridRow*, CQelPGridRow*> m_lstSubItems;  // child rows, in order
    BOOL m_bOwnsChildren;                               // the destructor deletes the children (nothing sets it)
    int m_nMultiLineChildren;                           // children with more than one line
    int m_nIdRow;                                       // place in the grid's current layout; -1 before the first
    int m_nLines;                                       // text lines per row
    BOOL m_bExtraLinesCounted;                          // the row's extra lines are in the grid's count
};
