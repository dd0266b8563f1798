// CQelPGridCellId: where an item of the grid is, by row id (the row's place
// in the current layout, given again by every re-layout) and column index
// (the column's place in the column table, not its display position). The
// selection, find, export and the virtual cache name items with it.
//
// Special values: -1,-1 nothing (the value after construction); -2,-2 the
// whole grid; row -1 with a column: that whole column; a row with column -1:
// that whole row.
#pragma once
#include <windows.h>

struct CQelPGridCellId {
    int m_nRow;     // row id; -1 none, -2 the whole grid
    int m_nColumn;  // column index; -1 the whole row (or none), -2 the whole grid

    CQelPGridCellId() : m_nRow(-1), m_nColumn(-1) {}
    CQelPGridCellId(int nRow, int nColumn) : m_nRow(nRow), m_nColumn(nColumn) {}

    void SetNull() { m_nRow = m_nColumn = -1; }
    BOOL IsNull() const { return m_nRow == -1 && m_nColumn == -1; }
    // The whole grid (-2,-2).
    BOOL IsAll() const { return m_nRow == -2 && m_nColumn == -2; }
    // The whole grid, or at least one of the two values names something.
    BOOL IsValid() const { return IsAll() || m_nRow >= 0 || m_nColumn >= 0; }
    BOOL IsRow() const { return m_nRow >= 0 && m_nColumn == -1; }
    BOOL IsColumn() const { return m_nRow == -1 && m_nColumn >= 0; }

    bool operator==(const CQelPGridCellId& other) const {
        return m_nRow == other.m_nRow && m_nColumn == other.m_nColumn;
    }
    bool operator!=(const CQelPGridCellId& other) const { return !(*this == other); }
};

static_assert(sizeof(CQelPGridCellId) == 8, "two signed 32-bit values");
