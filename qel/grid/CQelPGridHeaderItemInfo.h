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

// The description of one header item that CQelPGridCtrl::OnDrawHeaderItemContent
// draws: what the column table otherwise takes from a column, given by the
// caller instead. The drawing fills m_bTextCut.
struct CQelPGridHeaderItemContent {
    CString m_strText;         // the text
    int m_nImage;              // index in the grid's header image list; -1: none
    DWORD m_dwAlign;           // 0x1 right, 0x2 centre, else left
    BOOL m_bMultiLine;         // the text wraps at words
    int m_nColumn;             // the column (its sort state, menu button and attributes)
    int m_nArrowMargin;        // inset of the sort arrow's square
    int m_nTextMargin;         // room left and right of the text
    BOOL m_bGroupByBox;        // an item of the group-by box
    BOOL m_bKeepImagePlace;    // the image stays at the left whatever the alignment
    BOOL m_bHonourTextHidden;  // the column's text-hidden attribute counts
    BOOL m_bNoImage;
    BOOL m_bNoSortArrow;
    BOOL m_bNoMenuButton;
    BOOL m_bFreeSpace;  // the header space right of the last column
    BOOL m_bTextCut;    // out: the text did not fit

    CQelPGridHeaderItemContent()
        : m_nImage(-1),
          m_dwAlign(0),
          m_bMultiLine(FALSE),
          m_nColumn(-1),
          m_nArrowMargin(0),
          m_nTextMargin(0),
          m_bGroupByBox(FALSE),
          m_bKeepImagePlace(FALSE),
          m_bHonourTextHidden(FALSE),
          m_bNoImage(FALSE),
          m_bNoSortArrow(FALSE),
          m_bNoMenuButton(FALSE),
          m_bFreeSpace(FALSE),
          m_bTextCut(FALSE) {}
};

// The record of one header item that CQelPGridCtrl::OnPrintHeaderItem
// prints: the printer DC, the whole item and the part of it the page shows
// (printer coordinates), and the item itself (its text, alignment, word
// wrap, and the column whose sort state it shows).
struct QelP_GRID_PRINT_HEADER_ITEM {
    CDC* pDC;
    CRect rectItem;
    CRect rectClip;
    const CQelPGridHeaderItemContent* pItem;
};
