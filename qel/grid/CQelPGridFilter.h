// The grid's value filter: one record per filtered column holding the texts
// of the column that pass (or "every text passes"), and the test of a row
// against one record. The grid makes the filter (CQelPGridCtrl::CreateFilter)
// when its owner switches the column filter on and deletes it with itself;
// the records are edited in place by the column's drop-down
// (CQelPGridFilterPopupMenu). Which records hide a row is the owner's
// decision: its row filter callback asks IsRowFilteredOut per record.
//
// QelP_GRID_FILTER_PARAM is one condition of the filter bar (the text typed
// into one column's edit).
#pragma once
#include <afx.h>
#include <afxcoll.h>
#include <afxtempl.h>

class CQelPGridRow;

// One condition of the filter bar.
struct QelP_GRID_FILTER_PARAM {
    int nColumn;        // column index; -1: none
    CString strFilter;  // the column edit's text (lower-cased when the bar ignores case)

    QelP_GRID_FILTER_PARAM() : nColumn(-1) {}
    QelP_GRID_FILTER_PARAM(int column, const CString& filter) : nColumn(column), strFilter(filter) {}
    // A condition without column or text filters nothing.
    BOOL IsEmpty() const { return nColumn == -1 || strFilter.IsEmpty(); }
};

// The value filter of one column (a heap record owned by the filter).
struct QelP_FILTER_COLUMN_INFO {
    int nColumn;            // column index; -1 until set
    CString strFilter;      // kept for the owner; the value test does not read it
    BOOL bAll;              // every text passes
    CStringList lstValues;  // the texts that pass while bAll is off

    QelP_FILTER_COLUMN_INFO() : nColumn(-1), bAll(TRUE), lstValues(10) {}
    // Back to column -1, no text, every text passing, no values.
    void Clear() {
        nColumn = -1;
        strFilter.Empty();
        bAll = TRUE;
        lstValues.RemoveAll();
    }
};

class CQelPGridFilter : public CObject {
public:
    CQelPGridFilter();
    // Frees every record.
    ~CQelPGridFilter() override;
    CQelPGridFilter(const CQelPGridFilter&) = delete;
    CQelPGridFilter& operator=(const CQelPGridFilter&) = delete;

    // ---- Virtual operations, in slot order ----------------------------------

    // The record of the column: the existing one, else a new one (every text
    // passing) that the filter keeps. With the single-column flag set every
    // other record goes first, so at most one column is filtered.
    virtual QelP_FILTER_COLUMN_INFO* GetColumnInfo(int nColumn);
    // TRUE when the record hides the row: never a group row, a row without
    // an item in the record's column or a record that lets every text pass;
    // otherwise exactly when the item's display text is not among the
    // record's values (case-sensitive).
    virtual BOOL IsRowFilteredOut(CQelPGridRow* pRow, QelP_FILTER_COLUMN_INFO* pInfo);

    // ---- Records --------------------------------------------------------------

    // Replaces the column's record by the given one (the filter takes it
    // over; NULL removes the record).
    void SetColumnInfo(int nColumn, QelP_FILTER_COLUMN_INFO* pInfo);
    void RemoveColumnInfo(int nColumn);
    void RemoveAll();
    // The record of the column, NULL when it has none (nothing is made).
    QelP_FILTER_COLUMN_INFO* LookupColumnInfo(int nColumn) const;
    int GetCount() const { return (int)m_mapColumns.GetCount(); }
    // Filter one column at a time.
    void SetSingleColumn(BOOL bSingle) { m_bSingleColumn = bSingle; }
    BOOL IsSingleColumn() const { return m_bSingleColumn; }

protected:
    CMap<int, int, QelP_FILTER_COLUMN_INFO*, QelP_FILTER_COLUMN_INFO*> m_mapColumns;  // records by column (owned)
    BOOL m_bSingleColumn;  // asking for a new column's record drops the others
};
