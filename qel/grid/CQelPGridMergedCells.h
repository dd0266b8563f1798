// CQelPGridMergedCells: the record that the items of a merged block share.
// A block is a rectangle of items shown as one cell: its main item (at the
// top row and the left column of the range) draws the block over its whole
// rectangle, and every other item of the block is covered.
//
// The record is reference counted: CQelPGridItem::SetMergedRange adds a
// reference and releasing one drops it; the record deletes itself when the
// count reaches zero while its delete switch is on (the grid's MergeRange
// makes records that way). The anchor and the two flags are the grid's
// working state during one placement or drawing pass (CQelPGridCtrlMerge.cpp).
#pragma once
#include <afxwin.h>

#include "CQelPGridRange.h"

class CQelPGridMergedCells {
public:
    // A record of the range (columns as column indexes, rows as row ids),
    // with no reference yet.
    explicit CQelPGridMergedCells(const CQelPGridRange& range, BOOL bDeleteAtZero = TRUE)
        : m_range(range), m_bDeleteAtZero(bDeleteAtZero) {}
    virtual ~CQelPGridMergedCells() {}
    CQelPGridMergedCells(const CQelPGridMergedCells&) = delete;
    CQelPGridMergedCells& operator=(const CQelPGridMergedCells&) = delete;

    void AddRef() { m_nRefCount++; }
    // Drops a reference; the record deletes itself at zero when its switch
    // is on (the caller's pointer is then gone).
    void Release() {
        if (m_nRefCount > 0) m_nRefCount--;
        if (m_nRefCount == 0 && m_bDeleteAtZero) delete this;
    }
    int GetRefCount() const { return m_nRefCount; }

    // The block's rectangle (client coordinates, or printer coordinates
    // while the grid prints); empty until the grid computed it.
    CRect m_rect{0, 0, 0, 0};
    // Left column, top row id, right column, bottom row id; the main item is
    // at (top, left).
    CQelPGridRange m_range;
    // The first item of the block placed in the current pass.
    int m_nAnchorRow = -1;
    int m_nAnchorColumn = -1;
    // An anchor is set and the rectangle is still to be computed.
    BOOL m_bAnchored = FALSE;
    // The block was placed or queued in the current pass and is not drawn yet.
    BOOL m_bToDraw = FALSE;

private:
    int m_nRefCount = 0;
    BOOL m_bDeleteAtZero;
};
