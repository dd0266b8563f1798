// CQelPGridHeaderItemInfo: the paint record of one header cell of the grid:
// a column header cell, a row header cell (also the filter bar's row header
// cell) or the select-all corner. The grid fills one on the stack for each
// cell it paints and hands it to its header cell operations
// (CQelPGridCtrl::OnFillHeaderCell, OnDrawHeaderCell), which a derived grid
// may override to draw the cells its own way.
#pragma once
#include <afxwin.h>

class CQelPGridRow;

// Kinds of header cell.
enum QelGridHeaderCellKind {
    QelGridHeaderCellColumn = 1,     // a column header cell
    QelGridHeaderCellRow = 2,        // a row header cell
    QelGridHeaderCellSelectAll = 3,  // the select-all corner
};

// States of a header cell.
enum QelGridHeaderCellState {
    QelGridHeaderCellNormal = 1,
    QelGridHeaderCellHighlighted = 2,
    QelGridHeaderCellPressed = 3,
};

struct CQelPGridHeaderItemInfo {
    int m_nKind;               // QelGridHeaderCellKind
    int m_nState;              // QelGridHeaderCellState
    BOOL m_bSelected;          // drawn selected
    CRect m_rect;              // the cell, client coordinates
    CRect m_rectInnerMargins;  // left, top, right, bottom margins inside the cell
    CRect m_rectOuterMargins;  // margins that widen the cell's clip
    int m_nColumn;             // the column of a column header cell
    CQelPGridRow* m_pRow;      // the row of a row header cell
    int m_nFlags;              // free for a derived grid; the grid does not read it

    CQelPGridHeaderItemInfo()
        : m_nKind(QelGridHeaderCellColumn),
          m_nState(QelGridHeaderCellNormal),
          m_bSelected(FALSE),
          m_rect(0, 0, 0, 0),
          m_rectInnerMargins(0, 0, 0, 0),
          m_rectOuterMargins(0, 0, 0, 0),
          m_nColumn(0),
          m_pRow(NULL),
          m_nFlags(0) {}
};
